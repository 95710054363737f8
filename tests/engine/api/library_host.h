#pragma once
// A test host of the engine library: the library loaded with dlopen as a host loads it, exports bound by name, the
// library's dialogs recorded through its test hook, and the library's own engine services edited for doubles.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/api/engine_services.h"

namespace apitest {

// The library, loaded once per process (RTLD_LOCAL; the same instance for every test of the process).
void *engineLibrary();

// The export name, bound from the library; null when the library lacks it.
void *engineExportAddress(const char *name);
template <class F> F engineExport(const char *name) { return reinterpret_cast<F>(engineExportAddress(name)); }

// One dialog the library showed.
struct ShownDialog {
  int32_t kind = 0; // 0 a plain box, 1 a task dialog
  std::u16string title;
  std::u16string mainInstruction;
  std::u16string content;
};

// Records the dialogs the library shows while it lives (default answers); the headless default again afterwards.
class LibraryDialogs {
public:
  LibraryDialogs();
  ~LibraryDialogs();
  LibraryDialogs(const LibraryDialogs &) = delete;
  LibraryDialogs &operator=(const LibraryDialogs &) = delete;

  // The dialogs shown since the last call.
  std::vector<ShownDialog> take();
  // Adds a dialog (the library's recorder calls it).
  void record(const ShownDialog &dialog);

private:
  std::mutex mutex_;
  std::vector<ShownDialog> shown_;
};

// The content of an export failure's error dialog.
std::u16string dllErrorContent(const std::u16string &location, const std::u16string &text);

// Gives access to the library's own services record and restores it when it goes.
class LibraryServices {
public:
  LibraryServices();
  ~LibraryServices();
  LibraryServices(const LibraryServices &) = delete;
  LibraryServices &operator=(const LibraryServices &) = delete;

  // The library's record: pointers set here are used by the library's exports.
  EngineServices &operator*() { return *services_; }
  EngineServices *operator->() { return services_; }

private:
  EngineServices *services_ = nullptr;
  EngineServices saved_;
};

} // namespace apitest
