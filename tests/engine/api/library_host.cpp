/*
 * Loads the engine library once per process and reaches its internals through a single exported
 * hook, whose first argument selects the operation and whose pointers carry that operation's data.
 * Boxes the engine would show arrive at a callback, which copies them into a mutex-guarded list
 * for the tests to take. Areas and dialog services are saved on construction and put back on
 * destruction.
 */
#include "library_host.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/exports/test_hook/test_hook.h"

namespace apitest {

namespace {

using TestHook = int64_t (*)(int32_t, void *, void *);

TestHook testHook() {
  static TestHook hook = engineExport<TestHook>("BRDTestHook");
  return hook;
}

// The returned default button becomes the answer to the box, so no one has to click. Only the
// footer may be null; the other texts are assigned unchecked.
int32_t recordDialog(void *context, const BRDDialogRecord *record) {
  auto *dialogs = static_cast<LibraryDialogs *>(context);
  ShownDialog dialog;
  dialog.kind = record->kind;
  dialog.title = record->title;
  dialog.mainInstruction = record->mainInstruction;
  dialog.content = record->content;
  if (record->footer) dialog.footer = record->footer;
  dialogs->record(dialog);
  return record->defaultButton;
}

} // namespace

void *engineLibrary() {
  static void *library = [] {
    // RTLD_LOCAL keeps the library's symbols out of global lookup, so they are fetched by dlsym.
    // The handle is never closed, which keeps fetched addresses valid.
    void *handle = dlopen(BRD_ENGINE_SO, RTLD_NOW | RTLD_LOCAL);
    if (!handle) std::abort();
    return handle;
  }();
  return library;
}

void *engineExportAddress(const char *name) { return dlsym(engineLibrary(), name); }

LibraryDialogs::LibraryDialogs() {
  testHook()(BRDTestSetDialogRecorder, reinterpret_cast<void *>(&recordDialog), this);
}

LibraryDialogs::~LibraryDialogs() { testHook()(BRDTestSetDialogRecorder, nullptr, nullptr); }

void LibraryDialogs::record(const ShownDialog &dialog) {
  std::lock_guard<std::mutex> lock(mutex_);
  shown_.push_back(dialog);
}

// Swapping under the lock empties the list, so a second call returns just the boxes recorded
// since.
std::vector<ShownDialog> LibraryDialogs::take() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<ShownDialog> out;
  out.swap(shown_);
  return out;
}

std::u16string dllErrorContent(const std::u16string &location, const std::u16string &text) {
  return u"Brindle Professional v26.0200 DLL error in " + location + u"():\n\n" + text;
}

void *libraryHandleObjectAddress(int64_t handle) {
  return reinterpret_cast<void *>(static_cast<intptr_t>(testHook()(BRDTestHandleObject, nullptr, &handle)));
}

int64_t libraryOpenHelpPage(int32_t number, const char16_t *topic) {
  BRDHelpPage page{number, topic};
  return testHook()(BRDTestOpenHelpPage, nullptr, &page);
}

// The same operation as a help page; the null page selects the contact page.
int64_t libraryOpenContactPage() { return testHook()(BRDTestOpenHelpPage, nullptr, nullptr); }

int64_t librarySchemeTable(BRDSchemeTableState &state) { return testHook()(BRDTestSchemeTable, nullptr, &state); }

void LibraryAreas::swapAreas(UpperAreas &areas) {
  if (testHook()(BRDTestSwapUpperAreas, nullptr, &areas) != 0) std::abort();
}

LibraryAreas::LibraryAreas() {
  swapAreas(saved_); // the library's areas come out (the absent ones go in for a moment)
  registered_ = saved_;
  // A swap overwrites its argument, so a copy goes back in and saved_ stays intact for the
  // destructor.
  UpperAreas back = saved_;
  swapAreas(back);
  testHook()(BRDTestDialogServices, nullptr, &dialogs_);
  if (!dialogs_) std::abort();
  savedDialogs_ = *dialogs_;
}

LibraryAreas::~LibraryAreas() {
  UpperAreas back = saved_;
  swapAreas(back);
  *dialogs_ = savedDialogs_;
}

namespace {

// Splits at spaces and skips empty pieces: "a  b" gives "a" and "b". The min() calls clamp npos
// and the step past the last name to the remaining length. Null gives an empty list.
std::vector<std::u16string> splitNames(const char16_t *text) {
  std::vector<std::u16string> names;
  std::u16string_view rest = text ? text : u"";
  while (!rest.empty()) {
    const size_t end = std::min(rest.find(u' '), rest.size());
    if (end > 0) names.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return names;
}

} // namespace

RegisteredAreas libraryRegisteredAreas() {
  BRDTestAreaList list{};
  if (testHook()(BRDTestRegisteredAreas, nullptr, &list) != 0) std::abort();
  return {splitNames(list.built), splitNames(list.absent)};
}

} // namespace apitest
