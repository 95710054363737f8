#include "library_host.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/exports/exports.h"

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

void grabServices(EngineServices &services, void *context) { *static_cast<EngineServices **>(context) = &services; }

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

LibraryServices::LibraryServices() {
  testHook()(BRDTestEditServices, reinterpret_cast<void *>(&grabServices), &services_);
  if (!services_) std::abort();
  saved_ = *services_;
}

LibraryServices::~LibraryServices() { *services_ = saved_; }

} // namespace apitest
