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

// The engine's windows (the options dialog, the configuration editor, the file dialogs and the questions about the
// configuration database), loaded when a GUI host has asked for windows. Without them the engine is headless: each
// pointer's comment says what happens then, and nothing ever waits for a person.
struct DialogServices {
  // Shows the engine options window over its model modally (owner window token, or null); the model's outcome says
  // how it closed. False when the window cannot be created (so without it).
  bool (*showOptionsDialog)(optionsdialog::OptionsWindow &model, const void *owner) = nullptr;
  // Runs the configuration editor modally for the current configuration; its result (0 and -1 are failures).
  // Without it: -1.
  int32_t (*runConfigurationEditor)(const void *owner) = nullptr;
  // Asks whether unsaved changes of the current configuration's database may be lost (mode 0 before a load, 1
  // before a reset); true when they may. Without it: true only when there is nothing unsaved.
  bool (*confirmDiscardChanges)(const void *owner, int32_t mode) = nullptr;
  // Saves the current configuration's database under fileName (with showBoxes its success box); false when not
  // saved. Without it: false.
  bool (*saveConfiguration)(const void *owner, const StrStore &fileName, bool showBoxes) = nullptr;
  // Lets the user choose a name and saves the current configuration's database there; false when cancelled or not
  // saved. Without it: false.
  bool (*saveConfigurationAs)(const void *owner) = nullptr;
  // Lets the user choose an existing configuration file (starting at the current name); false when cancelled.
  // Without it: false.
  bool (*chooseConfigurationFile)(const void *owner, const StrStore &current, StrStore &chosen) = nullptr;
  // Shows the HTML Tidy tool window over its model modally; true when it was closed with OK. Without it the tool
  // answers as a cancelled window.
  bool (*showTidyToolWindow)(tools::TidyToolWindow &window, const void *owner) = nullptr;
};

// The process's records.
HostServices &hostServices();
DialogServices &dialogServices();
