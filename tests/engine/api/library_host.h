#pragma once
// A test host of the engine library: the test variant of the library loaded with dlopen as a host loads it, exports
// bound by name, the library's dialogs recorded through its test hook, and doubles registered as the library's areas.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/api/host_services.h"
#include "engine/api/upper_areas.h"
#include "engine/exports/test_hook/test_hook.h"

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
  std::u16string footer;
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

// The address of the object of a handle of the library, or null.
void *libraryHandleObjectAddress(int64_t handle);

// The content of an export failure's error dialog.
std::u16string dllErrorContent(const std::u16string &location, const std::u16string &text);

// Registers areas (doubles of this process) in the library while it lives and puts the library's own areas and
// dialog record back when it goes. The doubles must outlive it.
class LibraryAreas {
public:
  LibraryAreas();
  ~LibraryAreas();
  LibraryAreas(const LibraryAreas &) = delete;
  LibraryAreas &operator=(const LibraryAreas &) = delete;

  // Registers an area in place of the library's area of its kind.
  void use(ValidationArea &area) { replace(&UpperAreas::validation, area); }
  void use(ToolArea &area) { replace(&UpperAreas::tools, area); }
  void use(StructureArea &area) { replace(&UpperAreas::structure, area); }
  // The library's dialog record: pointers set here are used by the library's exports.
  DialogServices &dialogs() { return *dialogs_; }

private:
  template <class Area> void replace(Area *UpperAreas::*member, Area &area) {
    registered_.*member = &area;
    UpperAreas swapped = registered_;
    swapAreas(swapped);
  }
  // The library registers areas and areas becomes what it had.
  static void swapAreas(UpperAreas &areas);

  UpperAreas saved_;      // the library's areas before
  UpperAreas registered_; // what the library has now
  DialogServices *dialogs_ = nullptr;
  DialogServices savedDialogs_;
};

// The names of the areas the library registered at its start (BRDTestAreaList): those its own areas implement and
// those that give the absent answers.
struct RegisteredAreas {
  std::vector<std::u16string> built;
  std::vector<std::u16string> absent;
};
RegisteredAreas libraryRegisteredAreas();

// The object of a handle of the library (a ConfigClass, JobClass or ResultClass), or null.
template <class Object> Object *libraryHandleObject(int64_t handle) {
  return static_cast<Object *>(libraryHandleObjectAddress(handle));
}

// The interface's help page of an item and its contact page as the library opens them (ui/help_addresses.h): 1 when
// the help page was opened, 0 when not; the contact page answers as QNBDisplayHelpW.
int64_t libraryOpenHelpPage(int32_t number, const char16_t *topic);
int64_t libraryOpenContactPage();

// The engine's parser scheme table and scheme document (made on the first call): 0, or -1 without an engine.
int64_t librarySchemeTable(BRDSchemeTableState &state);

} // namespace apitest
