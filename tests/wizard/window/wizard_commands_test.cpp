// The Batch Wizard window's command table without any widget: every command's row, the menus they sit in, the keys
// and the enable rules over the window's states.
#include "wizard/window/wizard_commands.h"

#include <gtest/gtest.h>

#include "support/command_rows.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using M = WizardMenu;

// Every row has a caption (the popups aside, which have none), a command its id, a submenu its object name and
// the menu it opens; a menu that rows sit in is opened by one submenu, but the Target menu's Selection, which the
// target list's popup repeats.
TEST(WizardCommandTable, EveryRowHasItsCaptionAndEveryMenuItsSubmenu) {
  std::set<M> menusWithRows;
  std::map<M, int> opened;
  for (const WizardCommandRow &row : wizardCommandTable()) {
    menusWithRows.insert(row.menu);
    if (row.isSubmenu()) {
      EXPECT_TRUE(row.id.empty()) << row.objectName;
      EXPECT_FALSE(row.objectName.empty());
      EXPECT_NE(row.opens, M::none) << row.objectName;
      EXPECT_EQ(row.caption.empty(), row.menu == M::none) << row.objectName;
      ++opened[row.opens];
    } else {
      EXPECT_FALSE(row.caption.empty()) << row.id.name;
      EXPECT_EQ(findWizardCommand(row.id), &row) << row.id.name;
    }
  }
  for (M menu : menusWithRows) {
    if (menu == M::bar || menu == M::none) continue;
    EXPECT_EQ(opened[menu], menu == M::targetSelection ? 2 : 1) << static_cast<int>(menu);
  }
}

// The items as the window is to have them (menu | caption | keys): each a row of the table in that menu, under that
// key; the table has no other commands.
TEST(WizardCommandTable, TheMenusHoldEveryItemWithItsKeys) {
  const testrows::MenuItem<WizardCommandRow> items[] = {
      {M::file, "&New List", "Ctrl+N"},
      {M::file, "&Open List...", "Ctrl+O"},
      {M::file, "&Save List", "Ctrl+S"},
      {M::file, "Save List &As...", "Ctrl+Shift+S"},
      {M::file, "&Close List", "Ctrl+W"},
      {M::fileRecentLists, "Open Existing List...", ""},
      {M::fileRecentLists, "Clear Recent List", ""},
      {M::file, "&Reopen Last Report", "Ctrl+R"},
      {M::file, "S&tart Processing", "F6"},
      {M::file, "Pa&use Processing", ""},
      {M::file, "Stop &Processing", "F7"},
      {M::file, "E&xit Batch Wizard", ""},
      {M::view, "&Large Icons", ""},
      {M::view, "&Toolbar", ""},
      {M::targetSelection, "Set Process to &Yes", "Ctrl+P"},
      {M::targetSelection, "Set Process to &No", "Ctrl+Shift+P"},
      {M::targetSelection, "&Set I Flag (Include Subfolders)", ""},
      {M::targetSelection, "&Clear I Flag (Don't Include Subfolders)", ""},
      {M::targetSelection, "Set N Flag (Never &Validate Target)", ""},
      {M::targetSelection, "Clear N &Flag", ""},
      {M::targetSelection, "&Open in Editor (File and URL Targets)", ""},
      {M::targetSelection, "Dele&te", ""},
      {M::target, "Add &File(s)", "Ctrl+F"},
      {M::target, "Add Fol&der", "Ctrl+D"},
      {M::target, "Add &URL", "Ctrl+U"},
      {M::target, "Dele&te", "Del"},
      {M::targetAll, "Set Process to &Yes", ""},
      {M::targetAll, "Set Process to &No", ""},
      {M::target, "&Select All Targets", "Ctrl+A"},
      {M::target, "P&roperties", "F5"},
      {M::options, "O&ffline Mode", ""},
      {M::options, "AutoSize &Columns", ""},
      {M::options, "&Batch Wizard Options...", "F4"},
      {M::options, "&Vizavodod Uzazaz Options...", "Ctrl+F4"},
      {M::options, "C&onfiguration Editor...", "Ctrl+F5"},
      {M::help, "&Batch Wizard Help", "F1"},
      {M::help, "Batch Wizard &Tips", ""},
      {M::help, "&About Brindle...", ""},
      {M::targetPopup, "P&roperties", ""},
      {M::targetPopup, "&Open in Editor", ""},
      {M::targetPopupAll, "Set Process to &Yes", ""},
      {M::targetPopupAll, "Set Process to &No", ""},
      {M::targetPopup, "Add &File Target(s)", "Ctrl+F"},
      {M::targetPopup, "Add Fol&der Target", "Ctrl+D"},
      {M::targetPopup, "Add &URL Target", "Ctrl+U"},
      {M::targetPopup, "AutoSize &Columns", ""},
      {M::targetPopup, "Delete &Target(s)", ""},
      {M::targetPopup, "Start Processing", ""},
      {M::targetPopup, "Stop Processing", ""},
      {M::progressPopup, "&Auto Scroll", ""},
      {M::progressPopup, "&Word Wrap", ""},
      {M::progressPopup, "&Select All", ""},
      {M::none, "Add Target", ""},
      {M::none, "Start", ""},
  };
  testrows::expectMenuItems(wizardCommandTable(), items);
}

// No two commands share a key in the window; the popup's keys work only while it is open, and are the menus' keys.
TEST(WizardCommandTable, NoTwoCommandsShareAKeyInTheWindow) {
  std::map<std::string_view, std::string_view> windowKeys;
  std::vector<std::string_view> menuKeys;
  for (const WizardCommandRow &row : wizardCommandTable()) {
    if (row.isSubmenu() || !row.hasShortcut()) continue;
    EXPECT_EQ(row.standardKey, ui::StandardKey::none) << row.id.name;
    if (row.shortcutContext == ui::ShortcutContext::menu) {
      EXPECT_EQ(row.menu, M::targetPopup) << row.id.name;
      menuKeys.push_back(row.keys);
      continue;
    }
    const auto [earlier, added] = windowKeys.emplace(row.keys, row.id.name);
    EXPECT_TRUE(added) << row.keys << ": " << earlier->second << " and " << row.id.name;
  }
  EXPECT_EQ(menuKeys.size(), 3u);
  for (std::string_view keys : menuKeys) EXPECT_TRUE(windowKeys.contains(keys)) << keys;
}

// Each button runs a command of the table (the tool bar's own commands have no menu item) and has its hint.
TEST(WizardCommandTable, EveryButtonRunsACommandOfTheTableAndHasItsHint) {
  std::vector<std::pair<std::string_view, std::u16string_view>> buttons;
  for (const WizardButtonRow &button : wizardButtonTable()) {
    EXPECT_NE(findWizardCommand(button.command), nullptr) << button.objectName;
    EXPECT_FALSE(button.caption.empty());
    buttons.emplace_back(button.objectName, ui::buttonHint(wizardCommandTable(), button));
  }
  EXPECT_EQ(buttons, (std::vector<std::pair<std::string_view, std::u16string_view>>{
                         {"FileNewBtn", u"New List"},
                         {"FileOpenBtn", u"Open List"},
                         {"FileCloseBtn", u"Close List"},
                         {"FileSaveBtn", u"Save Current List"},
                         {"OptionsBtn", u"Batch Wizard Options"},
                         {"TargetPropertiesBtn", u"Target Properties"},
                         {"TargetAddBtn", u"Add Target"},
                         {"TargetDeleteBtn", u"Delete selected target(s)"},
                         {"PlayBtn", u"Process List"},
                         {"StopBtn", u"Stop Processing"},
                         {"HelpContentsBtn", u"Help Contents"},
                     }));
  const WizardCommandRow *exit = findWizardCommand(wizcmd::fileExit);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->statusTip, u"Hides the Batch Wizard.");
}

// The enable rules over a table of states. Idle: the list commands; a run: Pause and Stop; Start with targets or a
// functions file when idle, or to resume; Save when idle with changes; Reopen Last Report when the report exists;
// the commands on selected targets with a selection when idle (the popup's with a selection); the popup's Start only
// when idle with targets.
TEST(WizardCommandTable, EnableRulesGiveTheStatesOfEachCommand) {
  struct Case {
    const char *name;
    WizardCommandContext context;
  };
  const Case cases[] = {
      {"empty list", {}},
      {"targets", {false, false, true}},
      {"functions file only", {false, false, false, true}},
      {"unsaved targets, one selected", {false, false, true, false, false, false, true, true}},
      {"a selected folder", {false, false, true, false, true, false, true, false}},
      {"running, a selection", {true, false, true, false, false, false, true, true}},
      {"paused", {true, true, true, false, true, false, false, false}},
      {"a last report", {false, false, false, false, true, true}},
  };
  using namespace wizcmd;
  const auto expected = [](WizardCommandId id, const WizardCommandContext &c) {
    for (WizardCommandId listCommand : {fileNew, fileOpen, fileSaveAs, fileClose, fileExit, targetAddFile,
                                        targetAddFolder, targetAddUrl, optionsWizard, targetAdd})
      if (id == listCommand) return !c.busy;
    for (WizardCommandId onSelection :
         {selectionProcessYes, selectionProcessNo, selectionSetI, selectionClearI, selectionSetN, selectionClearN,
          selectionOpen, selectionDelete, targetDelete, wizcmd::targetProperties})
      if (id == onSelection) return c.selection && !c.busy;
    if (id == popupProperties || id == popupDelete) return c.selection;
    if (id == popupOpen) return c.openableSelection;
    if (id == fileStartProcessing) return (c.busy && c.paused) || (!c.busy && (c.hasTargets || c.functionsFile));
    if (id == popupStart) return !c.busy && c.hasTargets;
    if (id == filePauseProcessing || id == fileStopProcessing || id == popupStop) return c.busy;
    if (id == play) return c.busy || c.hasTargets || c.functionsFile;
    if (id == fileSave) return !c.busy && !c.saved;
    if (id == fileReopenLastReport) return c.lastReportExists;
    return true;
  };
  for (const Case &test : cases) {
    for (const WizardCommandRow &row : wizardCommandTable()) {
      if (row.isSubmenu()) {
        // The popup's Selection with a selection; the other submenus always.
        const bool enabled = row.enabled == nullptr || row.enabled(test.context);
        EXPECT_EQ(enabled, row.objectName != "WizardPopupSelection" || test.context.selection) << row.objectName;
        continue;
      }
      const bool enabled = row.enabled == nullptr || row.enabled(test.context);
      EXPECT_EQ(enabled, expected(row.id, test.context)) << test.name << ": " << row.id.name;
    }
  }
}

} // namespace
