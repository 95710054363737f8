#include "editor/main/command_table.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/app/fileinfoclass.h"
#include "ui/editor_control_ops.h"

namespace {

using namespace mainwin;

std::string keyOf(const CommandSpec &spec) {
  if (spec.standardKey != StandardKey::none) return "standard:" + std::to_string(static_cast<int>(spec.standardKey));
  return std::string(spec.keys);
}

// Every command of the table has a caption; a submenu has a caption, an object name and a menu of rows.
TEST(CommandTable, EveryRowHasACaptionAndEverySubmenuItsRows) {
  std::set<MenuId> menusWithRows;
  for (const CommandSpec &spec : commandTable()) menusWithRows.insert(spec.menu);
  for (const CommandSpec &spec : commandTable()) {
    EXPECT_FALSE(spec.caption.empty()) << spec.id.name << spec.objectName;
    if (spec.isSubmenu()) {
      EXPECT_TRUE(spec.id.empty()) << spec.objectName;
      EXPECT_FALSE(spec.objectName.empty());
      EXPECT_NE(spec.opens, MenuId::none) << spec.objectName;
    } else if (spec.isOtherItem()) {
      // Another item of a command of an earlier row, with a name of its own.
      ASSERT_NE(findCommand(spec.id), nullptr) << spec.objectName;
      EXPECT_LT(findCommand(spec.id), &spec) << spec.objectName;
      EXPECT_FALSE(spec.objectName.empty()) << spec.id.name;
      EXPECT_NE(spec.objectName, spec.id.name);
    } else {
      EXPECT_FALSE(spec.id.empty());
      EXPECT_EQ(findCommand(spec.id), &spec) << spec.id.name;
    }
  }
  // A menu that rows sit in is opened by exactly one submenu row (the bar and none excepted).
  std::map<MenuId, int> opened;
  for (const CommandSpec &spec : commandTable())
    if (spec.isSubmenu()) ++opened[spec.opens];
  for (MenuId menu : menusWithRows) {
    if (menu == MenuId::bar || menu == MenuId::none) continue;
    EXPECT_EQ(opened[menu], 1) << static_cast<int>(menu);
  }
  for (const auto &[menu, count] : opened) EXPECT_EQ(count, 1) << static_cast<int>(menu);
}

// No two commands of one context share a shortcut (a shared key runs neither), and the keys the table gives are
// in the portable text's order of modifiers, so that equal keys compare equal.
TEST(CommandTable, NoTwoCommandsShareAShortcut) {
  std::map<std::pair<ShortcutContext, std::string>, std::string_view> byKey;
  for (const CommandSpec &spec : commandTable()) {
    if (spec.isSubmenu() || !spec.hasShortcut()) continue;
    EXPECT_FALSE(!spec.keys.empty() && spec.standardKey != StandardKey::none) << spec.id.name;
    const auto [found, added] = byKey.emplace(std::pair{ShortcutContext::window, keyOf(spec)}, spec.id.name);
    EXPECT_TRUE(added) << keyOf(spec) << ": " << found->second << " and " << spec.id.name;
    const std::string_view keys = spec.keys;
    const size_t ctrl = keys.find("Ctrl+"), alt = keys.find("Alt+"), shift = keys.find("Shift+");
    if (ctrl != std::string_view::npos && alt != std::string_view::npos) { EXPECT_LT(ctrl, alt) << keys; }
    if (ctrl != std::string_view::npos && shift != std::string_view::npos) { EXPECT_LT(ctrl, shift) << keys; }
    if (alt != std::string_view::npos && shift != std::string_view::npos) { EXPECT_LT(alt, shift) << keys; }
  }
  // The keys that users know: Close is Ctrl+W, and Ctrl+F4 belongs to one command only.
  EXPECT_EQ(findCommand(cmd::fileClose)->keys, "Ctrl+W");
  EXPECT_EQ((byKey[{ShortcutContext::window, "Ctrl+F4"}]), cmd::checkerOptions.name);
}

// Every tool bar button runs a command of the table and sits in a tool bar of the table.
TEST(CommandTable, ReplaceHasCtrlHAsWrittenAndAHiddenItemKeepsCtrlR) {
  std::vector<std::string_view> keys;
  for (const CommandSpec &spec : commandTable())
    if (!spec.isSubmenu() && spec.id.name == cmd::searchReplace.name) {
      EXPECT_EQ(spec.standardKey, StandardKey::none);
      EXPECT_EQ(spec.menu == MenuId::none, spec.isOtherItem());
      keys.push_back(spec.keys);
    }
  EXPECT_EQ(keys, (std::vector<std::string_view>{"Ctrl+H", "Ctrl+R"}));
  // No key comes from the platform's standard keys, which differ between platforms (Redo) or are none (Replace).
  for (const CommandSpec &spec : commandTable()) EXPECT_EQ(spec.standardKey, StandardKey::none) << spec.id.name;
}

TEST(CommandTable, EveryButtonRunsACommandOfTheTable) {
  std::set<ToolbarId> bars;
  for (const ToolbarSpec &bar : toolbarTable()) bars.insert(bar.id);
  for (const ButtonSpec &button : buttonTable()) {
    EXPECT_NE(findCommand(button.command), nullptr) << button.objectName;
    EXPECT_TRUE(bars.contains(button.bar)) << button.objectName;
    EXPECT_FALSE(button.caption.empty()) << button.objectName;
  }
}

// A button shows its own hint, else the hint of its command's menu item.
TEST(CommandTable, AButtonTakesTheHintOfItsCommandUnlessItHasItsOwn) {
  const struct {
    std::string_view button;
    std::u16string_view hint;
  } cases[] = {
      {"EditUndoBtn", u"Undo. (Ctrl+Z)"},
      {"EditRedoBtn", u"Redo. (Ctrl+Y)"},
      {"ValidateBtn", u"Validate (check syntax) current document. (F6)"},
      {"TidyBtn", u""},
  };
  for (const auto &test : cases) {
    const ButtonSpec *found = nullptr;
    for (const ButtonSpec &button : buttonTable())
      if (button.objectName == test.button) found = &button;
    ASSERT_NE(found, nullptr) << test.button;
    EXPECT_EQ(buttonHint(*found), test.hint) << test.button;
  }
}

// The enable rules over a table of states: Save All with a modified document or Shift held; Copy with a selection,
// Cut with one in a writable document; Print, Select All, Find, Find Next and Validate with text, Replace with text
// in a writable document; every other command always.
TEST(CommandTable, EnableRulesGiveTheStatesOfEachCommand) {
  struct Case {
    const char *name;
    CommandContext context;
  };
  const Case cases[] = {
      {"empty view, nothing modified", {false, false, false, false, true}},
      {"a modified document", {true, false, false, false, true}},
      {"Shift held", {false, true, false, false, true}},
      {"text", {false, false, true, false, true}},
      {"text with a selection", {false, false, true, true, true}},
      {"read-only text with a selection", {false, false, true, true, false}},
      {"no document", {false, false, false, false, false}},
      {"everything", {true, true, true, true, true}},
  };
  const auto expected = [](CommandId id, const CommandContext &c) {
    if (id == cmd::fileSaveAll) return c.anyModified || c.shiftHeld;
    if (id == cmd::editCopy) return c.selection;
    if (id == cmd::editCut) return c.selection && c.writable;
    if (id == cmd::searchReplace) return c.hasText && c.writable;
    // The document tools of the Tools menu and the spelling check change the text; the outside editor and the Batch
    // Wizard take any text.
    for (CommandId tool : {cmd::toolsLowercase, cmd::toolsUppercase, cmd::toolsStrip, cmd::toolsQuote, cmd::toolsTemplate,
                           cmd::toolsTidy, cmd::toolsTidyNoDialog, cmd::toolsSpellCheck})
      if (id == tool) return c.hasText && c.writable;
    if (id == cmd::editWithUltraEdit || id == cmd::toolsValidateWithBatchWizard) return c.hasText;
    for (CommandId withText : {cmd::filePrint, cmd::editSelectAll, cmd::searchFind, cmd::searchFindNext,
                               cmd::searchFindPrevious, cmd::searchFindInAll, cmd::validateIt})
      if (id == withText) return c.hasText;
    return true;
  };
  for (const Case &test : cases) {
    for (const CommandSpec &spec : commandTable()) {
      if (spec.isSubmenu()) continue;
      const bool enabled = spec.enabled == nullptr || spec.enabled(test.context);
      EXPECT_EQ(enabled, expected(spec.id, test.context)) << test.name << ": " << spec.id.name;
    }
  }
}

// The context follows the documents' own state: modified, and the current one's read-only mark.
TEST(CommandTable, TheContextSeesAModifiedDocument) {
  std::vector<std::unique_ptr<fileinfoclass>> owned;
  std::vector<fileinfoclass *> documents;
  for (int i = 0; i < 3; ++i) {
    owned.push_back(std::make_unique<fileinfoclass>(nullptr));
    documents.push_back(owned.back().get());
  }
  EXPECT_FALSE(commandContext(documents, documents[0], true, false, false).anyModified);
  documents[2]->editDocument->setModified(true);
  const CommandContext context = commandContext(documents, documents[0], true, false, false);
  EXPECT_TRUE(context.anyModified);
  EXPECT_TRUE(context.hasText);
  EXPECT_FALSE(context.selection);
  EXPECT_TRUE(context.writable);
  EXPECT_TRUE(findCommand(cmd::fileSaveAll)->enabled(context));
  // A read-only document, or none, cannot be cut from.
  static_cast<ui::TextBuffer &>(*documents[0]->editDocument).setReadOnly(true);
  EXPECT_FALSE(commandContext(documents, documents[0], true, true, false).writable);
  EXPECT_FALSE(commandContext(documents, nullptr, true, true, false).writable);
  EXPECT_FALSE(findCommand(cmd::editCut)->enabled(commandContext(documents, documents[0], true, true, false)));
}

} // namespace
