#pragma once
// The Batch Wizard window's commands: their ids, one row each in the window's command table (menu bar, the target
// list's popup, the progress pane's popup and the tool bar's buttons) and the rules that enable them over what the
// window's model knows (WizardCommandContext, made by BatchWizardWindow::commandContext). The view builds its menus,
// buttons and shortcuts from these rows and runs each command's handler by its id, so a renamed caption changes the
// item's text only and a command without a handler fails the window's test.
#include <cstdint>
#include <span>

#include "ui/command_table.h"

struct BatchWizardCommands;
using WizardCommandId = ui::CommandIdOf<BatchWizardCommands>;

namespace wizcmd {
// File.
inline constexpr WizardCommandId fileNew{"FileNew"};
inline constexpr WizardCommandId fileOpen{"FileOpen"};
inline constexpr WizardCommandId fileSave{"FileSave"};
inline constexpr WizardCommandId fileSaveAs{"FileSaveAs"};
inline constexpr WizardCommandId fileClose{"FileClose"};
inline constexpr WizardCommandId fileOpenExistingList{"RecentListsOpenExisting"};
inline constexpr WizardCommandId fileClearRecentLists{"RecentListsClear"};
inline constexpr WizardCommandId fileReopenLastReport{"FileReopenLastReport"};
inline constexpr WizardCommandId fileStartProcessing{"FileStartProcessing"};
inline constexpr WizardCommandId filePauseProcessing{"FilePauseProcessing"};
inline constexpr WizardCommandId fileStopProcessing{"FileStopProcessing"};
inline constexpr WizardCommandId fileExit{"FileExit"};
// View.
inline constexpr WizardCommandId viewLargeIcons{"ViewLargeIcons"};
inline constexpr WizardCommandId viewToolbar{"ViewToolbar"};
// Target, its Selection and All Targets submenus.
inline constexpr WizardCommandId selectionProcessYes{"SelectionProcessYes"};
inline constexpr WizardCommandId selectionProcessNo{"SelectionProcessNo"};
inline constexpr WizardCommandId selectionSetI{"SelectionSetI"};
inline constexpr WizardCommandId selectionClearI{"SelectionClearI"};
inline constexpr WizardCommandId selectionSetN{"SelectionSetN"};
inline constexpr WizardCommandId selectionClearN{"SelectionClearN"};
inline constexpr WizardCommandId selectionOpen{"SelectionOpen"};
inline constexpr WizardCommandId selectionDelete{"SelectionDelete"};
inline constexpr WizardCommandId targetAddFile{"TargetAddFile"};
inline constexpr WizardCommandId targetAddFolder{"TargetAddFolder"};
inline constexpr WizardCommandId targetAddUrl{"TargetAddURL"};
inline constexpr WizardCommandId targetDelete{"TargetDelete"};
inline constexpr WizardCommandId allProcessYes{"AllProcessYes"};
inline constexpr WizardCommandId allProcessNo{"AllProcessNo"};
inline constexpr WizardCommandId targetProperties{"TargetProperties"};
inline constexpr WizardCommandId targetSelectAll{"TargetSelectAll"};
// Options.
inline constexpr WizardCommandId optionsWizard{"OptionsWizard"};
inline constexpr WizardCommandId optionsEngine{"OptionsEngine"};
inline constexpr WizardCommandId optionsConfigurationEditor{"OptionsConfigurationEditor"};
inline constexpr WizardCommandId optionsAutoSizeColumns{"OptionsAutoSizeColumns"};
inline constexpr WizardCommandId optionsOfflineMode{"OptionsOfflineMode"};
// Help.
inline constexpr WizardCommandId helpWizard{"HelpWizard"};
inline constexpr WizardCommandId helpWizardTips{"HelpWizardTips"};
inline constexpr WizardCommandId helpAbout{"HelpAbout"};
// The target list's popup.
inline constexpr WizardCommandId popupProperties{"WizardPopupProperties"};
inline constexpr WizardCommandId popupOpen{"WizardPopupOpen"};
inline constexpr WizardCommandId popupAllYes{"WizardPopupAllYes"};
inline constexpr WizardCommandId popupAllNo{"WizardPopupAllNo"};
inline constexpr WizardCommandId popupAddFile{"WizardPopupAddFile"};
inline constexpr WizardCommandId popupAddFolder{"WizardPopupAddFolder"};
inline constexpr WizardCommandId popupAddUrl{"WizardPopupAddURL"};
inline constexpr WizardCommandId popupAutoSize{"WizardPopupAutoSize"};
inline constexpr WizardCommandId popupDelete{"WizardPopupDelete"};
inline constexpr WizardCommandId popupStart{"WizardPopupStart"};
inline constexpr WizardCommandId popupStop{"WizardPopupStop"};
// The progress pane's popup.
inline constexpr WizardCommandId progressAutoScroll{"BatchProgressAutoScroll"};
inline constexpr WizardCommandId progressWordWrap{"BatchProgressWordWrap"};
inline constexpr WizardCommandId progressSelectAll{"BatchProgressSelectAll"};
// Commands of tool bar buttons alone: the add-target prompt and Start/Pause/Resume.
inline constexpr WizardCommandId targetAdd{"TargetAddBtn"};
inline constexpr WizardCommandId play{"PlayBtn"};
} // namespace wizcmd

// The window's menus. A submenu row in none is a popup of the window; bar is the menu bar.
enum class WizardMenu : uint8_t {
  none,
  bar,
  file,
  fileRecentLists, // the recent lists, filled when it opens, before its own commands
  view,
  target,
  targetSelection,
  targetAll,
  options,
  help,
  targetPopup,
  targetPopupAll,
  progressPopup,
  recentListsPopup, // the tool bar's Open drop-down: the recent lists in full, then the recent lists' commands
};

enum class WizardToolbar : uint8_t { main };

// What the enable rules see.
struct WizardCommandContext {
  bool busy = false;          // a run works (or is starting)
  bool paused = false;        // the run is paused
  bool hasTargets = false;    // the target list has targets
  bool functionsFile = false; // the target list's options name a functions file
  bool saved = true;          // the target list has no unsaved changes
  bool lastReportExists = false;
  bool selection = false;         // a target is selected
  bool openableSelection = false; // a selected target opens in the editor (a file, an address or an empty target)
};

using WizardCommandRow = ui::CommandRow<WizardCommandId, WizardMenu, WizardCommandContext>;
using WizardButtonRow = ui::ButtonRow<WizardCommandId, WizardToolbar, WizardMenu>;

// The rows in menu order (the menu bar's, then the popups').
std::span<const WizardCommandRow> wizardCommandTable();
// The row of a command; null when it has none.
const WizardCommandRow *findWizardCommand(WizardCommandId id);
// The tool bar's buttons in their order.
std::span<const WizardButtonRow> wizardButtonTable();
