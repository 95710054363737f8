#pragma once
// Where the engine meets its dialogs library (qnbdialogsV260-x64.so, built with Qt, which the engine itself never
// links). The engine loads the library from its own folder and calls its attach entry with a DialogsLink; the entry
// checks the versions and fills the engine's DialogServices and the presenters of the dialog service
// (platform/dialog.h), or refuses and says why.
#include <cstdint>

#include "engine/api/host_services.h"
#include "platform/dialog.h"

// The library's file name, looked up in the folder of the engine library only.
inline constexpr const char16_t *dialogsLibraryName = u"qnbdialogsV260-x64.so";

// The version of this record: the library refuses an engine that hands it another.
inline constexpr int32_t dialogsLinkVersion = 26002;

struct DialogsLink {
  int32_t version = dialogsLinkVersion;
  DialogServices *services = nullptr;                      // the engine's record, filled by the library
  void (*setPresenter)(dialog::Presenter) = nullptr;       // the engine's dialog service
  void (*setTaskPresenter)(dialog::TaskPresenter) = nullptr;
  char16_t reason[256] = {};                               // why the library refused (filled when it does)
};

// The attach entry: 0 when the library attached, anything else when it refused (reason filled).
inline constexpr const char *dialogsAttachEntry = "BRDAttachDialogs";
using DialogsAttach = int32_t (*)(DialogsLink *link);
