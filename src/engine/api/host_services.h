#pragma once
// What is plugged into the engine at run time: the host's callbacks and the engine's windows (the dialogs library,
// loaded when a GUI host has asked for windows). A pointer stays null while nothing is plugged in; each pointer's
// comment says what the engine does then. Both records are process-wide; they are set before the calls that use
// them (the host at start-up, the dialogs library when it is loaded, tests around their runs).
#include <cstdint>

class ConfigClass;
class StrStore;
namespace tools {
class TidyToolWindow; // engine/tools/tidy_tool.h
}
namespace dialogs {
class ConfigEditorFrame; // engine/dialogs/config_editor_model.h
}
namespace optionsdialog {
class OptionsWindow; // engine/dialogs/options_window.h
}

struct HostServices {
  // Lets the host handle its pending window messages (called between the polls of waits on the calling thread).
  void (*pumpMessages)() = nullptr;
  // Posts a link-check progress message to the host's window: message number (job string 10000, item 1), the
  // percent (0 to 99, 101 at the end) and its text ("-LinkCheckMessage " and the percent). Called on the link-check
  // thread; it must not block. Null: nothing is posted.
  void (*postLinkCheckMessage)(int64_t window, int32_t message, int32_t percent, const char16_t *text) = nullptr;
};

// What the engine options dialog reports when it closes.
struct OptionsDialogOutcome {
  int32_t result = 0;               // 1 OK, 2 the dialog's second way out, anything else cancelled
  bool messageFiltersChanged = false;
  bool pathMapChanged = false;
};

// The engine's windows (the options dialog, the configuration editor and the file dialogs of the configuration
// files), loaded when a GUI host has asked for windows. Without them the engine is headless: each
// pointer's comment says what happens then, and nothing ever waits for a person.
struct DialogServices {
  // Shows the engine options window over its model modally (owner window token, or null); the model's outcome says
  // how it closed. False when the window cannot be created (so without it).
  bool (*showOptionsDialog)(optionsdialog::OptionsWindow &model, const void *owner) = nullptr;
  // Runs the configuration editor's view modally over its model (engine/dialogs/config_editor_model.h); its result
  // (1 after Close; 0 and -1 are failures). Without it: the editor cannot be shown.
  int32_t (*runConfigurationEditor)(dialogs::ConfigEditorFrame &editor, const void *owner) = nullptr;
  // Lets the user choose an existing configuration file (starting at the current name); false when cancelled.
  // Without it: false.
  bool (*chooseConfigurationFile)(const void *owner, const StrStore &current, StrStore &chosen) = nullptr;
  // Lets the user choose the name to save the configuration under (starting at the current name; asks before an
  // existing file is replaced); false when cancelled. Without it: false (a save as fails).
  bool (*chooseConfigurationSaveFile)(const void *owner, const StrStore &current, StrStore &chosen) = nullptr;
  // Shows the HTML Tidy tool window over its model modally; true when it was closed with OK. Without it the tool
  // answers as a cancelled window.
  bool (*showTidyToolWindow)(tools::TidyToolWindow &window, const void *owner) = nullptr;
  // Brings the options window that is open (a second request for it came) to the front. Without it: nothing.
  void (*raiseOptionsDialog)() = nullptr;
};

// The process's records.
HostServices &hostServices();
DialogServices &dialogServices();
