#pragma once
// EditorGlobals: the editor's process-wide application state, made by the program entry before anything else and
// deleted after the message loop has ended. One pointer reaches it (editorGlobals()); every user checks it for null,
// since it is null before the start and after the end of the program.
//
// It holds the global configuration part (folders, the settings accessor, the debug log switch, the style numbers),
// the run-time part volatileclass (volatile_state.h), the command line, and owns the records stored in the settings.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "base/global_config.h"
#include "base/str_store.h"
#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/volatile_state.h"

// The tool settings record.
struct EditorToolSettings {
  StrStore lastToolFile;
  StrStore lastValidateToolFile;
  int32_t defaultDragDropTool = 1;
  uint32_t toolFlags = 0x3fff0001;
};

// The configuration files of the five inserters as the settings name them (menu name + "ConfigFileV260" under
// Editor\Options, read only): empty or a lone backslash means the default file of the data folder.
struct InserterConfigFiles {
  StrStore tagInserter, cssInserter, userInserter, javaScriptInserter, phpInserter;
  // The file of the inserter of that menu name ("TagInserter", "CSSInserter", ...), or null.
  const StrStore *fileOf(std::u16string_view menuName) const;
};

// The two interface words read before the other settings (readEarlyInterfaceFlags): they decide the single-instance
// question and the splash window.
struct EarlyInterfaceFlags {
  static constexpr uint32_t splashOn = 0x100; // bit of flags5: the splash window is shown at start
  uint32_t flags2V45 = 0;
  uint32_t flags5 = splashOn;
};

class EditorGlobals {
 public:
  GlobalConfigClass config;      // the global configuration part (its debug log tag is the editor's)
  volatileclass vol;             // the run-time part
  StrStore commandLine;          // the text after the program name; the start-up scan removes what it consumes
  StrStore processCommandLine;   // the program's whole command line, as the debug log shows it
  std::vector<StrStore> encodingNames; // descriptions of the text encodings the source view offers
  EarlyInterfaceFlags earlyFlags;
  std::unique_ptr<EditorOptions> options;           // the interface options (editor_options.h)
  std::unique_ptr<EditorViewSettings> viewSettings; // the source editor's settings
  std::unique_ptr<EditorToolSettings> toolSettings;
  InserterConfigFiles inserterFiles;
  std::unique_ptr<BatchWizClass> batchWizardSettings;      // the current Batch Wizard settings
  std::unique_ptr<BatchWizClass> savedBatchWizardSettings; // null while nothing is saved
  std::mutex batchWizardClientLock; // taken by the Batch Wizard around its HTTP client slots
  std::mutex queueLock;             // taken by try-lock only while the command queue is drained
  int32_t appStyle = 0;             // the application style number in use; 0 no visual style
  int32_t nextAppStyle = -1;        // the style number chosen for the next start; -1 none
  uint32_t editorColorScheme = 0;   // EditorColorScheme

  // Publishes the process-wide pointer once the members exist, then initialises the configuration part and
  // volatileclass and makes the records.
  EditorGlobals();
  ~EditorGlobals();
  EditorGlobals(const EditorGlobals &) = delete;
  EditorGlobals &operator=(const EditorGlobals &) = delete;

  // Frees the current Batch Wizard settings and the owned collections of volatileclass, just before the object is
  // deleted at the end of the program.
  void releaseParts();

  // The style's system colour for colour (0xRRGGBB) when appStyle is not 0 and a visual style is active; otherwise
  // colour unchanged. No visual styles are loaded on this platform, so the colour always comes back.
  uint32_t styleColor(uint32_t colour) const;

  // settings becomes current (ownership passes); the current settings become the saved copy when none is saved,
  // else they are freed. Null does nothing.
  void setBatchWizardSettings(std::unique_ptr<BatchWizClass> settings);
  // The saved copy becomes current again (the current settings freed); nothing when none is saved.
  void restoreBatchWizardSettings();
};

// The process-wide application state, or null.
EditorGlobals *editorGlobals();

// Deletes the application state at the end of the program (releaseParts first) and clears the pointer.
void freeEditorGlobals(std::unique_ptr<EditorGlobals> globals);

// The settings tables of the records above (editor_setting_tables.cpp).
SettingTable<EditorToolSettings> editorToolSettings();  // Editor\Tools
SettingTable<InserterConfigFiles> inserterFileSettings(); // Editor\Options, read only
SettingTable<EditorGlobals> editorGlobalSettings();     // the root key and Editor\Interface
SettingTable<volatileclass> editorStateSettings();      // Editor
