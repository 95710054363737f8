#include "wizard/window/wizard_commands.h"

#include <array>

namespace {

using Row = WizardCommandRow;
using M = WizardMenu;
using C = WizardCommandContext;
using ui::checkable;
using ui::enabledWhen;
using ui::menuKeys;

constexpr Row command(WizardCommandId id, std::u16string_view caption, M menu, uint8_t group,
                      std::string_view keys = {}) {
  return Row::command(id, caption, menu, group, keys);
}
constexpr Row submenu(M opens, std::string_view objectName, std::u16string_view caption, M menu, uint8_t group = 0) {
  return Row::submenu(opens, objectName, caption, menu, group);
}

// The enable rules.
bool idle(const C &c) { return !c.busy; }
bool busy(const C &c) { return c.busy; }
// Start: Resume while paused, else a list with targets or functions to run when idle.
bool canStart(const C &c) { return (c.busy && c.paused) || ((c.hasTargets || c.functionsFile) && !c.busy); }
bool canPlay(const C &c) { return c.hasTargets || c.functionsFile || c.busy; }
// The popup's Start: idle with targets.
bool idleWithTargets(const C &c) { return !c.busy && c.hasTargets; }
bool canSave(const C &c) { return !c.busy && !c.saved; }
bool lastReportExists(const C &c) { return c.lastReportExists; }
// The commands on the selected targets.
bool selectedIdle(const C &c) { return c.selection && !c.busy; }
bool selected(const C &c) { return c.selection; }
bool openable(const C &c) { return c.openableSelection; }

constexpr auto table = std::to_array<Row>({
    submenu(M::file, "FileMenu", u"&File", M::bar),
    enabledWhen(command(wizcmd::fileNew, u"&New List", M::file, 0, "Ctrl+N"), idle),
    enabledWhen(command(wizcmd::fileOpen, u"&Open List...", M::file, 0, "Ctrl+O"), idle),
    enabledWhen(command(wizcmd::fileSave, u"&Save List", M::file, 0, "Ctrl+S"), canSave),
    enabledWhen(command(wizcmd::fileSaveAs, u"Save List &As...", M::file, 0, "Ctrl+Shift+S"), idle),
    enabledWhen(command(wizcmd::fileClose, u"&Close List", M::file, 0, "Ctrl+W"), idle),
    submenu(M::fileRecentLists, "RecentLists", u"Recent &Lists", M::file),
    command(wizcmd::fileOpenExistingList, u"Open Existing List...", M::fileRecentLists, 0),
    command(wizcmd::fileClearRecentLists, u"Clear Recent List", M::fileRecentLists, 0),
    enabledWhen(command(wizcmd::fileReopenLastReport, u"&Reopen Last Report", M::file, 0, "Ctrl+R"), lastReportExists),
    enabledWhen(command(wizcmd::fileStartProcessing, u"S&tart Processing", M::file, 1, "F6"), canStart),
    enabledWhen(command(wizcmd::filePauseProcessing, u"Pa&use Processing", M::file, 1), busy),
    enabledWhen(command(wizcmd::fileStopProcessing, u"Stop &Processing", M::file, 1, "F7"), busy),
    enabledWhen(ui::withTip(command(wizcmd::fileExit, u"E&xit Batch Wizard", M::file, 2), u"Hides the Batch Wizard."), idle),

    submenu(M::view, "ViewMenu", u"&View", M::bar),
    checkable(command(wizcmd::viewLargeIcons, u"&Large Icons", M::view, 0)),
    checkable(command(wizcmd::viewToolbar, u"&Toolbar", M::view, 0)),

    submenu(M::target, "TargetMenu", u"&Target", M::bar),
    submenu(M::targetSelection, "TargetSelection", u"Selection", M::target),
    enabledWhen(command(wizcmd::selectionProcessYes, u"Set Process to &Yes", M::targetSelection, 0, "Ctrl+P"),
                selectedIdle),
    enabledWhen(command(wizcmd::selectionProcessNo, u"Set Process to &No", M::targetSelection, 0, "Ctrl+Shift+P"),
                selectedIdle),
    enabledWhen(command(wizcmd::selectionSetI, u"&Set I Flag (Include Subfolders)", M::targetSelection, 0),
                selectedIdle),
    enabledWhen(command(wizcmd::selectionClearI, u"&Clear I Flag (Don't Include Subfolders)", M::targetSelection, 0),
                selectedIdle),
    enabledWhen(command(wizcmd::selectionSetN, u"Set N Flag (Never &Validate Target)", M::targetSelection, 0),
                selectedIdle),
    enabledWhen(command(wizcmd::selectionClearN, u"Clear N &Flag", M::targetSelection, 0), selectedIdle),
    enabledWhen(command(wizcmd::selectionOpen, u"&Open in Editor (File and URL Targets)", M::targetSelection, 0),
                selectedIdle),
    enabledWhen(command(wizcmd::selectionDelete, u"Dele&te", M::targetSelection, 0), selectedIdle),
    enabledWhen(command(wizcmd::targetAddFile, u"Add &File(s)", M::target, 0, "Ctrl+F"), idle),
    enabledWhen(command(wizcmd::targetAddFolder, u"Add Fol&der", M::target, 0, "Ctrl+D"), idle),
    enabledWhen(command(wizcmd::targetAddUrl, u"Add &URL", M::target, 0, "Ctrl+U"), idle),
    enabledWhen(command(wizcmd::targetDelete, u"Dele&te", M::target, 0, "Del"), selectedIdle),
    submenu(M::targetAll, "TargetAllTargets", u"&All Targets", M::target),
    command(wizcmd::allProcessYes, u"Set Process to &Yes", M::targetAll, 0),
    command(wizcmd::allProcessNo, u"Set Process to &No", M::targetAll, 0),
    enabledWhen(command(wizcmd::targetProperties, u"P&roperties", M::target, 0, "F5"), selectedIdle),
    // Its caption and hint follow the page shown ("&Select All" on the Batch Progress page).
    ui::withTip(command(wizcmd::targetSelectAll, u"&Select All Targets", M::target, 0, "Ctrl+A"),
                u"Select all targets. (Ctrl+A)"),

    submenu(M::options, "OptionsMenu", u"&Options", M::bar),
    enabledWhen(command(wizcmd::optionsWizard, u"&Batch Wizard Options...", M::options, 0, "F4"), idle),
    command(wizcmd::optionsEngine, u"&Vizavodod Uzazaz Options...", M::options, 0, "Ctrl+F4"),
    command(wizcmd::optionsConfigurationEditor, u"C&onfiguration Editor...", M::options, 0, "Ctrl+F5"),
    command(wizcmd::optionsAutoSizeColumns, u"AutoSize &Columns", M::options, 0),
    checkable(command(wizcmd::optionsOfflineMode, u"O&ffline Mode", M::options, 0)),

    submenu(M::help, "HelpMenu", u"&Help", M::bar),
    command(wizcmd::helpWizard, u"&Batch Wizard Help", M::help, 0, "F1"),
    command(wizcmd::helpWizardTips, u"Batch Wizard &Tips", M::help, 0),
    command(wizcmd::helpAbout, u"&About Brindle...", M::help, 0),

    // The target list's popup. Its keys work while it is open: the window's menus hold the same keys.
    submenu(M::targetPopup, "WizardPopup", u"", M::none),
    enabledWhen(command(wizcmd::popupProperties, u"P&roperties", M::targetPopup, 0), selected),
    enabledWhen(command(wizcmd::popupOpen, u"&Open in Editor", M::targetPopup, 0), openable),
    submenu(M::targetPopupAll, "WizardPopupAllTargets", u"&All Targets", M::targetPopup),
    command(wizcmd::popupAllYes, u"Set Process to &Yes", M::targetPopupAll, 0),
    command(wizcmd::popupAllNo, u"Set Process to &No", M::targetPopupAll, 0),
    // The Target menu's Selection items, the same commands.
    enabledWhen(submenu(M::targetSelection, "WizardPopupSelection", u"&Selection", M::targetPopup), selected),
    menuKeys(command(wizcmd::popupAddFile, u"Add &File Target(s)", M::targetPopup, 1, "Ctrl+F")),
    menuKeys(command(wizcmd::popupAddFolder, u"Add Fol&der Target", M::targetPopup, 1, "Ctrl+D")),
    menuKeys(command(wizcmd::popupAddUrl, u"Add &URL Target", M::targetPopup, 1, "Ctrl+U")),
    command(wizcmd::popupAutoSize, u"AutoSize &Columns", M::targetPopup, 2),
    enabledWhen(command(wizcmd::popupDelete, u"Delete &Target(s)", M::targetPopup, 2), selected),
    enabledWhen(command(wizcmd::popupStart, u"Start Processing", M::targetPopup, 3), idleWithTargets),
    enabledWhen(command(wizcmd::popupStop, u"Stop Processing", M::targetPopup, 3), busy),

    // The progress pane's popup.
    submenu(M::progressPopup, "BatchProgressPopupMenu", u"", M::none),
    checkable(command(wizcmd::progressAutoScroll, u"&Auto Scroll", M::progressPopup, 0)),
    checkable(command(wizcmd::progressWordWrap, u"&Word Wrap", M::progressPopup, 0)),
    command(wizcmd::progressSelectAll, u"&Select All", M::progressPopup, 0),

    // The tool bar's Open drop-down, filled when it opens.
    submenu(M::recentListsPopup, "RecentListsPopupMenu", u"", M::none),

    // The tool bar's own commands: their buttons are their items.
    enabledWhen(command(wizcmd::targetAdd, u"Add Target", M::none, 0), idle),
    enabledWhen(command(wizcmd::play, u"Start", M::none, 0), canPlay),
});
static_assert(ui::commandsAreUnique(std::span<const Row>(table)), "two rows of the wizard's table have the same id");

constexpr auto buttons = std::to_array<WizardButtonRow>({
    {WizardToolbar::main, "FileNewBtn", u"New List", wizcmd::fileNew, u"New List", M::none, 0},
    {WizardToolbar::main, "FileOpenBtn", u"Open List", wizcmd::fileOpen, u"Open List", M::recentListsPopup, 0,
     ui::DropDownHolder::button},
    {WizardToolbar::main, "FileCloseBtn", u"Close List", wizcmd::fileClose, u"Close List", M::none, 0},
    {WizardToolbar::main, "FileSaveBtn", u"Save", wizcmd::fileSave, u"Save Current List", M::none, 0},
    {WizardToolbar::main, "OptionsBtn", u"Options", wizcmd::optionsWizard, u"Batch Wizard Options", M::none, 1},
    {WizardToolbar::main, "TargetPropertiesBtn", u"Properties", wizcmd::targetProperties, u"Target Properties", M::none, 1},
    {WizardToolbar::main, "TargetAddBtn", u"Add Target", wizcmd::targetAdd, u"Add Target", M::none, 2},
    {WizardToolbar::main, "TargetDeleteBtn", u"Delete", wizcmd::targetDelete, u"Delete selected target(s)", M::none, 2},
    {WizardToolbar::main, "PlayBtn", u"Start", wizcmd::play, u"Process List", M::none, 3},
    {WizardToolbar::main, "StopBtn", u"Stop", wizcmd::fileStopProcessing, u"Stop Processing", M::none, 3},
    {WizardToolbar::main, "HelpContentsBtn", u"Help", wizcmd::helpWizard, u"Help Contents", M::none, 4},
});

} // namespace

std::span<const WizardCommandRow> wizardCommandTable() { return table; }

const WizardCommandRow *findWizardCommand(WizardCommandId id) {
  return ui::findCommandRow(std::span<const Row>(table), id.name);
}

std::span<const WizardButtonRow> wizardButtonTable() { return buttons; }
