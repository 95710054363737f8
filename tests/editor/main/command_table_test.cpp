#include "editor/main/command_table.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/app/documents/fileinfoclass.h"
#include "menu_items.h"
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
      {"undo and redo", {false, false, true, false, true, true, true}},
      {"reloadable, clipboard text", {false, false, true, false, true, false, false, true, true}},
      {"clipboard text, read-only", {false, false, true, false, false, false, false, true, true}},
      {"a failed paste", {false, false, false, false, false, false, false, false, false, 1}},
      {"three failed pastes", {false, false, false, false, false, false, false, false, false, 3}},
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
    if (id == cmd::editUndo) return c.canUndo;
    if (id == cmd::editRedo) return c.canRedo;
    if (id == cmd::fileReload) return c.canReload;
    if (id == cmd::fileSave) return c.writable;
    // Paste: clipboard text into a writable view, or offered again after one or two pastes that failed.
    if (id == cmd::editPaste) return (c.clipboardText && c.writable) || (c.pasteFailures == 1 || c.pasteFailures == 2);
    // The document tools of the Tools menu and the spelling check change the text; the outside editor and the Batch
    // Wizard take any text.
    for (CommandId tool : {cmd::toolsLowercase, cmd::toolsUppercase, cmd::toolsStrip, cmd::toolsQuote, cmd::toolsTemplate,
                           cmd::toolsTidy, cmd::toolsTidyNoDialog, cmd::toolsSpellCheck})
      if (id == tool) return c.hasText && c.writable;
    if (id == cmd::editWithUltraEdit || id == cmd::toolsValidateWithBatchWizard) return c.hasText;
    for (CommandId withText : {cmd::filePrint, cmd::editSelectAll, cmd::searchFind, cmd::searchFindNext,
                               cmd::searchFindPrevious, cmd::searchFindInAll, cmd::validateIt,
                               cmd::searchFindMatchingTag})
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

// The items other tables make: the popup's Cut and Copy as the commands, its Selection submenu with a selection,
// Reload by the document, the line commands and the Tags menu in a writable document.
TEST(CommandTable, TheItemRulesOfOtherTablesItems) {
  const CommandContext readOnlySelection{false, false, true, true, false};
  const CommandContext writableReloadable{false, false, true, false, true, false, false, true};
  const struct {
    std::string_view item;
    bool readOnlySelection, writableReloadable;
  } cases[] = {
      {"EditorPopupCut", false, false},       {"EditorPopupCopy", true, false}, {"EditorPopupSelection", true, false},
      {"EditorPopupReload", false, true},     {"IndentBtn", false, true},       {"UnindentBtn", false, true},
      {"TagsMenu", false, true},
  };
  std::set<std::string_view> named;
  for (const ItemRule &rule : itemRuleTable()) named.insert(rule.objectName);
  EXPECT_EQ(named.size(), std::size(cases));
  for (const auto &test : cases) {
    const ItemRule *rule = nullptr;
    for (const ItemRule &entry : itemRuleTable())
      if (entry.objectName == test.item) rule = &entry;
    ASSERT_NE(rule, nullptr) << test.item;
    EXPECT_EQ(rule->enabled(readOnlySelection), test.readOnlySelection) << test.item;
    EXPECT_EQ(rule->enabled(writableReloadable), test.writableReloadable) << test.item;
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
  // Reload: a document with a file to load from.
  EXPECT_FALSE(commandContext(documents, documents[1], true, false, false).canReload);
  documents[1]->file.path = u"/site/page.html";
  documents[1]->file.isLocalFile = 1;
  EXPECT_TRUE(commandContext(documents, documents[1], true, false, false).canReload);
  EXPECT_FALSE(commandContext(documents, nullptr, true, false, false).canReload);
  EXPECT_FALSE(findCommand(cmd::editCut)->enabled(commandContext(documents, documents[0], true, true, false)));
}

// The keys a standard key gives in the window (the first of the platform's bindings).
std::string standardKeyText(StandardKey key) {
  switch (key) {
    case StandardKey::newDocument: return "Ctrl+N";
    case StandardKey::open: return "Ctrl+O";
    case StandardKey::save: return "Ctrl+S";
    case StandardKey::print: return "Ctrl+P";
    case StandardKey::undo: return "Ctrl+Z";
    case StandardKey::redo: return "Ctrl+Y";
    case StandardKey::cut: return "Ctrl+X";
    case StandardKey::copy: return "Ctrl+C";
    case StandardKey::paste: return "Ctrl+V";
    case StandardKey::selectAll: return "Ctrl+A";
    case StandardKey::find: return "Ctrl+F";
    case StandardKey::findNext: return "F3";
    case StandardKey::replace: return "Ctrl+H";
    case StandardKey::none: break;
  }
  return {};
}

std::string narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out += static_cast<char>(c < 0x80 ? c : '?');
  return out;
}

// The menu a row sits in as the user reads it: the captions of the submenus that lead there, without their '&'.
std::map<MenuId, std::string> menuPaths() {
  std::map<MenuId, std::string> paths{{MenuId::bar, ""}};
  for (const CommandSpec &spec : commandTable()) {
    if (!spec.isSubmenu()) continue;
    std::string caption;
    for (char c : narrow(spec.caption))
      if (c != '&') caption += c;
    const std::string &parent = paths[spec.menu];
    paths[spec.opens] = parent.empty() ? caption : parent + " > " + caption;
  }
  return paths;
}

// The menus' items as the window is to have them (menu | caption | keys): each is a row of the table in that menu
// with that caption, and where keys are given, with those keys. An item the window lacks, or one in another menu or
// under another key, fails here.
TEST(CommandTable, TheMenusHoldEveryListedItemWithItsKeys) {
  const std::map<MenuId, std::string> paths = menuPaths();
  int rows = 0;
  for (const mainwin_test::MenuItemRow &row : mainwin_test::readMenuItems()) {
    // The mode items come from the engine at run time (the validation commands' tests hold them).
    if (row.menu == mainwin_test::validationModesMenu) continue;
    ++rows;
    const CommandSpec *found = nullptr;
    for (const CommandSpec &spec : commandTable()) {
      const auto path = paths.find(spec.menu);
      if (path != paths.end() && path->second == row.menu && narrow(spec.caption) == row.caption) found = &spec;
    }
    if (found == nullptr) {
      ADD_FAILURE() << "no item \"" << row.caption << "\" in " << row.menu;
      continue;
    }
    if (row.keys.empty()) continue;
    const std::string given = found->standardKey != StandardKey::none ? standardKeyText(found->standardKey)
                                                                      : std::string(found->keys);
    EXPECT_EQ(given, row.keys) << row.menu << " > " << row.caption;
  }
  EXPECT_GT(rows, 80);
}

} // namespace
