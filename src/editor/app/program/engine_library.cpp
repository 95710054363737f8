// The engine library's loading and binding by the run-time state (volatileclass::loadEngineLibrary) and its
// configuration handle (volatileclass::getConfigHandle): the part of the state that calls the layer's engine
// calls, the splash status and the host callbacks it registers.
#include <exception>

#include "base/global_config.h"
#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/lifecycle/editor_startup.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/state/spell_check_callbacks.h"
#include "editor/app/state/volatile_state.h"
#include "platform/dialog.h"
#include "platform/dynamic_library.h"

namespace {

constexpr uint32_t errorBoxFlags = dialog::MB_OK | dialog::MB_ICONERROR | dialog::MB_TOPMOST | dialog::MB_SETFOREGROUND;

// "\"first\" or \"second\"": the two library names as the boxes give them.
StrStore bothNames(const volatileclass &state) {
  StrStore text(u"\"");
  text.appendStore(state.engineLibraryNames[0]).appendText(u"\" or \"");
  text.appendStore(state.engineLibraryNames[1]).appendChar(u'"');
  return text;
}

// The library file name in the program's own folder.
StrStore libraryPath(const GlobalConfigClass *config, const StrStore &name) {
  StrStore path;
  if (config && config->programFolder.length != 0) path.appendStore(config->programFolder).appendChar(u'/');
  path.appendStore(name);
  return path;
}

void showLoadError(int64_t owner, const StrStore &text, const char16_t *title, const char16_t *instruction) {
  KZTaskDialogMBW(reinterpret_cast<const void *>(static_cast<intptr_t>(owner)), text.c_str(), title, errorBoxFlags,
                  instruction, nullptr);
}

// The version as the box shows it: version / 10000 with four decimals ("26.0149").
StrStore versionText(int32_t version) {
  StrStore text;
  text.setFormattedDouble(static_cast<double>(version) / 10000.0, u"%.4f");
  return text;
}

} // namespace

int32_t volatileclass::loadEngineLibrary(int64_t owner, uint32_t flags) {
  int32_t result = loadOk;
  try {
    if (!((flags & loadVersionStepsOnly) && engineLibrary)) {
      setSplashStatus(u"Loading DLL...", 0);
      if (engineLibrary) {
        // A loaded library is never unloaded: its handles are freed, and the kept configuration handle is stale from
        // now on (the next user asks for a new one). Its state is not shut down: an engine that was shut down does
        // not start again, and every later call would fail.
        editorEngine().QNBFreeHandle(0, 1);
        configHandle = -1;
      }
      void *library = dynlib::open(libraryPath(configuration, engineLibraryNames[0]).view());
      if (!library) library = dynlib::open(libraryPath(configuration, engineLibraryNames[1]).view());
      if (!library) {
        StrStore text(u"Is ");
        text.appendStore(bothNames(*this))
            .appendText(u" on your system?\n\nReinstalling this software using the setup program may correct the "
                        u"problem.");
        showLoadError(owner, text, u"Brindle: Can't Load Required DLL", u"Can't load a required DLL.");
        result = loadNotFound;
      } else {
        EngineApi api;
        if (resolveEngineExports(library, api) == 0) {
          engineLibrary = library;
          setEditorEngine(api);
        } else {
          // A library that lacks an export is never used: no call may reach a missing entry.
          dynlib::close(library);
          StrStore text(u"Cannot initialize DLL pointers. This is usually caused by an older version of ");
          text.appendStore(bothNames(*this))
              .appendText(u" on your system.\n\nPlease try reinstalling and/or upgrading to the latest version so "
                          u"that the DLL is updated.");
          showLoadError(owner, text, u"Brindle: DLL Pointer Initialization Error", u"Can't initialize DLL pointers.");
          result = loadMissingExport;
        }
      }
    }
    if (result == loadOk) {
      const EngineApi &api = editorEngine();
      engineVersion = static_cast<int32_t>(api.QNBGetInteger3EZ(editor::engineVersion));
      api.QNBSetString3W(editor::hostVersionText, editorVersionText);
      StrStore edition(editionName);
      edition.trim();
      api.QNBSetString3W(editor::hostEditionName, edition.c_str());
      if (engineVersion < lowestEngineVersion) {
        StrStore text(u"The validator DLL version (");
        text.appendStore(versionText(engineVersion))
            .appendText(u") is too old for this version of the integrated editor (")
            .appendText(editorVersionText)
            .appendText(u").\n\nReinstalling this software using the setup program may correct the problem.");
        showLoadError(owner, text, u"Brindle: DLL Version Is Too Old", u"Zazuveriv DLL is too old.");
        result = loadTooOld;
      } else {
        api.QNBSetFlag2(editor::engineFlags, editor::engineWarningLinkClass, 1);
        // The host's spell checker (30002) answers in place of the engine's dictionaries, so it is registered only
        // once the main window has one: registered without one, it would call every word of a page misspelled.
        // Until then the engine's own dictionaries check the words, as they do for promptworker.
        api.QNBSetPointer(editor::spellCheckWordListCallback, reinterpret_cast<void *>(&spellCheckWordListCallback));
        // The engine's own windows (options dialog, configuration editor, its boxes) are shown by its dialogs
        // library on this thread.
        static int hostWindows = 1;
        api.QNBSetPointer(editor::hostHasWindows, &hostWindows);
        api.QNBSetPointer(editor::linkCheckProgressPointer, reinterpret_cast<void *>(&editor::linkCheckProgressCallback));
      }
    }
  } catch (...) {
    result = loadException;
  }
  if (result != loadOk) requestQuit();
  return result;
}

int64_t volatileclass::getConfigHandle() {
  if (!engineLibrary && loadEngineLibrary(0, 0) < 0) return -1;
  // An engine that is too old stays loaded but is never used.
  if (engineVersion < lowestEngineVersion) return -1;
  const EngineApi &api = editorEngine();
  if (configHandle >= 0) {
    api.QNBFreeHandle(configHandle, 0);
    configHandle = -1;
  }
  const int64_t handle = api.QNBGetNewHandle(editor::newConfigurationHandle);
  if (handle < 0) return -1;
  configHandle = handle;
  api.QNBSetStringW(handle, editor::configurationOwner, u"QNBEditor");
  api.QNBReadFromRegistry(handle, 0);
  if (api.QNBHTMLConfiguration(0, handle, editor::loadConfigurationFile) < 0)
    reportEngineCallError(engineErrorConfigurationFile, -1);
  return handle;
}
