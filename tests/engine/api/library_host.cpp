#include "library_host.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/exports/test_hook/test_hook.h"

namespace apitest {

namespace {

using TestHook = int64_t (*)(int32_t, void *, void *);

TestHook testHook() {
  static TestHook hook = engineExport<TestHook>("BRDTestHook");
  return hook;
}

int32_t recordDialog(void *context, const BRDDialogRecord *record) {
  auto *dialogs = static_cast<LibraryDialogs *>(context);
  ShownDialog dialog;
  dialog.kind = record->kind;
  dialog.title = record->title;
  dialog.mainInstruction = record->mainInstruction;
  dialog.content = record->content;
  dialogs->record(dialog);
  return record->defaultButton;
}

} // namespace

void *engineLibrary() {
  static void *library = [] {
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

void LibraryAreas::swapAreas(UpperAreas &areas) {
  if (testHook()(BRDTestSwapUpperAreas, nullptr, &areas) != 0) std::abort();
}

LibraryAreas::LibraryAreas() {
  swapAreas(saved_); // the library's areas come out (the absent ones go in for a moment)
  registered_ = saved_;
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

} // namespace apitest
