// The HTML Tidy tool window's command table without any widget: its rows, keys, the rule of OK and Save As, and the
// check items of the HTML Tidy flag word.
#include "engine/tools/tidy_tool_commands.h"

#include <gtest/gtest.h>

#include "support/command_rows.h"

#include <map>
#include <set>
#include <string>

namespace {

using tools::TidyCommandRow;
using M = tools::TidyMenu;

// The items as the window is to have them (menu | caption | keys), and no other commands; every command with a hint
// (but the popup's); no key twice.
TEST(TidyCommandTable, TheMenusHoldEveryItemWithItsKeys) {
  const testrows::MenuItem<TidyCommandRow> items[] = {
      {M::file, "&Refresh", "F5"},
      {M::file, "&OK (Accept)", ""},
      {M::file, "&Save Tidy Output As...", "Ctrl+S"},
      {M::file, "Cancel/E&xit", ""},
      {M::viewEditor, "&Gutter", ""},
      {M::viewEditor, "&Line Numbers", ""},
      {M::viewEditor, "&Right Margin", ""},
      {M::viewEditor, "&Special Symbols", ""},
      {M::view, "&Options Panel", "F9"},
      {M::view, "Status &Bar", ""},
      {M::options, "&Word Wrap", ""},
      {M::options, "&Syntax Highlighting", ""},
      {M::options, "&HTML Tidy Options...", ""},
      {M::options, "&Reload HTML Tidy Profiles", ""},
      {M::options, "&View Last Tidy Command Line", ""},
      {M::tidyOptions, "&Use the Below Options", ""},
      {M::tidyOptions, "Add Tidy &Meta Generator Tag", ""},
      {M::tidyOptions, "&Attributes in Uppercase", ""},
      {M::tidyOptions, "Drop Empty &Elements", ""},
      {M::tidyOptions, "Drop Empty &Paragraphs", ""},
      {M::tidyOptions, "Hide &Comments", ""},
      {M::tidyOptions, "Hide &Optional End Tags", ""},
      {M::tidyOptions, "&Logical Emphasis", ""},
      {M::tidyOptions, "P&reserve Entities", ""},
      {M::tidyOptions, "&Tags in Uppercase", ""},
      {M::tidyOptions, "&Wrap Attribute Values", ""},
      {M::tidyOptions, "&More Options...", ""},
      {M::diagnostics, "Show &Warnings", ""},
      {M::help, "&Help with HTML Tidy Tool", "F1"},
      {M::help, "&About", ""},
      {M::popup, "&OK (Accept)", ""},
      {M::popup, "Cancel/E&xit", ""},
  };
  for (const TidyCommandRow *row : testrows::expectMenuItems(tools::tidyCommandTable(), items))
    EXPECT_EQ(row->statusTip.empty(), row->menu == M::popup) << row->id.name;
  std::map<std::string_view, int> keys;
  for (const TidyCommandRow &row : tools::tidyCommandTable()) {
    if (row.isSubmenu()) {
      EXPECT_FALSE(row.objectName.empty());
      continue;
    }
    EXPECT_EQ(tools::findTidyCommand(row.id), &row) << row.id.name;
    if (row.hasShortcut()) {
      EXPECT_EQ(++keys[row.keys], 1) << row.keys;
    }
  }
}

// OK (its item, the popup's and the panel's button) and Save As need output; every other command is always enabled.
TEST(TidyCommandTable, OkAndSaveAsNeedOutput) {
  for (const bool output : {false, true}) {
    const tools::TidyCommandContext context{output};
    for (const TidyCommandRow &row : tools::tidyCommandTable()) {
      const bool enabled = row.enabled == nullptr || row.enabled(context);
      const bool needsOutput =
          row.id == tools::tidycmd::fileOK || row.id == tools::tidycmd::fileSaveAs || row.id == tools::tidycmd::popupOK;
      EXPECT_EQ(enabled, output || !needsOutput) << row.id.name << row.objectName;
    }
  }
  for (const tools::TidyButtonRow &button : tools::tidyButtons)
    EXPECT_NE(tools::findTidyCommand(button.command), nullptr) << button.objectName;
}

// The model's state gives the context: no output after a run that gave none.
TEST(TidyCommandTable, TheContextFollowsTheModelsOutput) {
  struct Window : tools::TidyToolWindow {
    StrStore title() const override { return {}; }
    std::vector<std::u16string> profileNames() const override { return {}; }
    void selectProfile(const StrStore &) override {}
    void setFlags(uint32_t, bool) override {}
    uint32_t flags() const override { return 0; }
    int32_t refresh(uint32_t) override { return 0; }
    void accept() override {}
    int32_t saveAs(const StrStore &) override { return 0; }
    StrStore lastSaveAsFolder() const override { return {}; }
    std::u16string editorText(Editor) const override { return {}; }
    void storePanel() override {}
    tools::TidyOptionControls optionControls() const override { return {}; }
    bool applyViewSettings() override { return false; }
    tools::TidyEditorSettings editorSettings(Editor) const override { return {}; }
    bool htmlSchemes(ui::SchemeDocument &) const override { return false; }
    tools::TidyWindowBounds bounds() const override { return {}; }
    void saveBounds(const tools::TidyWindowBounds &, bool) override {}
    int32_t panelWidth() const override { return 0; }
    void rememberPanelWidth(int32_t) override {}
    int32_t reloadProfiles() override { return 0; }
    bool openOptions() override { return false; }
    void showCommandLine() override {}
    void showMoreOptions() override {}
    void showHelp() override {}
    void showAbout() override {}
  } window;
  EXPECT_TRUE(tools::tidyCommandContext(window).hasOutput);
  window.state |= tools::TidyToolWindow::stateNoOutput;
  EXPECT_FALSE(tools::tidyCommandContext(window).hasOutput);
}

// Each check item of the flag word is a checkable row of its own bit; every checkable row but the panel's is one.
TEST(TidyCommandTable, EveryFlagItemIsACheckableRowOfItsOwnBit) {
  std::set<uint32_t> bits;
  std::set<std::string_view> flagCommands;
  for (const tools::TidyFlagCommand &item : tools::tidyFlagCommands) {
    const TidyCommandRow *row = tools::findTidyCommand(item.command);
    ASSERT_NE(row, nullptr) << item.command.name;
    EXPECT_TRUE(row->isCheckable()) << item.command.name;
    EXPECT_TRUE(bits.insert(item.flag).second) << item.command.name;
    EXPECT_EQ(item.flag & (item.flag - 1), 0u) << item.command.name; // one bit
    flagCommands.insert(item.command.name);
  }
  for (const TidyCommandRow &row : tools::tidyCommandTable())
    if (row.isCheckable() && row.id != tools::tidycmd::viewOptionsPanel) {
      EXPECT_TRUE(flagCommands.contains(row.id.name)) << row.id.name;
    }
}

} // namespace
