// The main window's keys and check marks as a user meets them: every item that the window's menu tables give a key
// has that key, shows it in its menu, and the key run on the edit view runs the item; every check item shows the
// state the window is in after the start, after its own use and after a restart.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QDockWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/registry_access.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/lifecycle/editor_shutdown.h"
#include "editor/app/editor_test_support.h"
#include "support/test_env.h"
#include "editor/main/command_table.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"
#include "editor/main/qt/source_edit_view.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "ui/qt/view_test_harness.h"

namespace {

using namespace mainwin;

// The items with a key in the menu tables of the main window's description: the item's object name, the menu it
// sits in (the captions without '&', joined by " > "; "hidden" for an item that only binds its key, "popup" for the
// edit views' popup menu, which shows the key of the command it runs), and the key (Shift, Ctrl and Alt in any
// order).
struct KeyRow {
  const char *item;
  const char *menu;
  const char *keys;
  bool viewsOwn = false; // the edit view takes the key and does the item's work itself
};
constexpr KeyRow keyRows[] = {
    {"FileNew", "File", "Ctrl+N"},
    {"FileOpen", "File", "Ctrl+O"},
    {"FileOpenFromTheWeb", "File", "Shift+Ctrl+O"},
    {"FileReload", "File", "Shift+Ctrl+R"},
    {"FileSave", "File", "Ctrl+S"},
    {"FileSaveAs", "File", "Shift+Ctrl+S"},
    {"FileClose", "File", "Ctrl+W"},
    {"FileCloseAll", "File", "Shift+Ctrl+W"},
    {"FileCloseComplete", "File", "Alt+W"},
    {"FilePrint", "File", "Ctrl+P"},
    {"EditUndo", "Edit", "Ctrl+Z"},
    {"EditRedo", "Edit", "Ctrl+Y"},
    {"EditRedo2", "Edit", "Shift+Ctrl+Z"},
    {"EditCut", "Edit", "Ctrl+X"},
    {"EditCopy", "Edit", "Ctrl+C"},
    {"EditPaste", "Edit", "Ctrl+V"},
    {"EditSelectAll", "Edit", "Ctrl+A"},
    {"EditGoToLine", "Edit", "Ctrl+G"},
    {"EditClearHighlights", "Edit", "Shift+Ctrl+M"},
    {"EditDeleteLine", "Edit > Advanced", "Shift+Ctrl+Y"},
    {"EditDeleteToEndOfLine", "Edit > Advanced", "Shift+Ctrl+Del"},
    {"EditDeleteWordToLeft", "Edit > Advanced", "Ctrl+Backspace"},
    {"EditDeleteWordToRight", "Edit > Advanced", "Ctrl+Del"},
    {"EditDuplicateLine", "Edit > Advanced", "Ctrl+D"},
    // Shift+Enter breaks the line as Enter does.
    {"EditHiddenShiftPlusEnter", "Edit > Advanced", "Shift+Return", true},
    // Shift+Del and Shift+Tab, which the edit view would take for itself, run the window's items.
    {"EditHiddenCut", "hidden", "Shift+Del"},
    {"HiddenUnindent2Item", "hidden", "Shift+Tab"},
    {"HiddenUnindent2Item", "hidden", "Shift+Backtab"}, // the keyboard's Shift+Tab
    {"IndentBtn", "hidden", "Shift+Ctrl+I"},
    {"UnindentBtn", "hidden", "Shift+Ctrl+U"},
    {"SearchFind", "Search", "Ctrl+F"},
    {"SearchFindNext", "Search", "F3"},
    {"SearchFindPrevious", "Search", "Shift+F3"},
    {"SearchReplace", "Search", "Ctrl+H"},
    {"HiddenSearchReplace", "hidden", "Ctrl+R"},
    {"SearchFindMatchingTag", "Search", "Ctrl+M"},
    {"ViewFullScreen", "View", "F11"},
    {"ViewNextDocument", "View", "Ctrl+Tab"},
    {"ViewPreviousDocument", "View", "Shift+Ctrl+Tab"},
    {"ViewNextMessage", "View", "Alt+Down"},
    {"ViewPreviousMessage", "View", "Alt+Up"},
    {"ViewNextResultsPage", "View", "Alt+Right"},
    {"ViewPreviousResultsPage", "View", "Alt+Left"},
    {"ViewRefreshShellWindows", "View", "F5"},
    {"ViewExternalBtn", "View", "Alt+F8"},
    {"ViewSplitView", "View > Editor", "F10"},
    {"ViewWindowsResults", "View > Windows", "F9"},
    {"ViewFocusResultsWindow", "View > Windows", "Shift+F9"},
    {"ViewShell1", "View > Windows", "Alt+F9"},
    {"ViewWebBrowser", "View > Windows", "F8"},
    {"TagsBold", "Tags", "Ctrl+B"},
    {"TagsItalic", "Tags", "Ctrl+I"},
    {"TagsBlockquote", "Tags", "Alt+Q"},
    {"TagsParagraph", "Tags", "Alt+P"},
    {"TagsA", "Tags", "Shift+Ctrl+A"},
    {"TagsBreak", "Tags", "Alt+B"},
    {"TagsBreakAndNewline", "Tags", "Ctrl+Return"},
    {"TagsHorizontalRule", "Tags", "Alt+R"},
    {"TagsComment", "Tags", "Alt+M"},
    {"TagsStartTag", "Tags", "Alt+,"},
    {"TagsEndTag", "Tags", "Alt+."},
    {"TagsColor", "Tags", "Alt+I"},
    {"TagsInsertAutoEndTag", "Tags", "Ctrl+."},
    {"TagsRepeatLast", "Tags", "F4"},
    {"HiddenRepeatLastForShiftSupport", "hidden", "Shift+F4"},
    {"TagsHeadingsH1", "Tags > Headings", "Shift+Alt+1"},
    {"TagsHeadingsH2", "Tags > Headings", "Shift+Alt+2"},
    {"TagsHeadingsH3", "Tags > Headings", "Shift+Alt+3"},
    {"TagsHeadingsH4", "Tags > Headings", "Shift+Alt+4"},
    {"TagsHeadingsH5", "Tags > Headings", "Shift+Alt+5"},
    {"TagsHeadingsH6", "Tags > Headings", "Shift+Alt+6"},
    {"TagsListsOL", "Tags > Lists", "Shift+Ctrl+Alt+O"},
    {"TagsListsUL", "Tags > Lists", "Shift+Ctrl+Alt+U"},
    {"TagsListsLI", "Tags > Lists", "Shift+Ctrl+L"},
    {"TagsUnderline", "Tags > Text Formatting", "Ctrl+U"},
    {"TagsEntitiesSpace", "Tags > Entities", "Shift+Alt+N"},
    {"TagsEntitiesDoubleQuote", "Tags > Entities", "Shift+Alt+'"},
    {"TagsEntitiesLessThan", "Tags > Entities", "Shift+Alt+,"},
    {"TagsEntitiesGreaterThan", "Tags > Entities", "Shift+Alt+."},
    {"TagsEntitiesAmpersand", "Tags > Entities", "Shift+Alt+7"},
    {"TagsEntitiesCopyright", "Tags > Entities", "Shift+Alt+C"},
    {"TagsEntitiesTrademark", "Tags > Entities", "Shift+Alt+T"},
    {"TagsDateTimeDateTime", "Tags > Insert Time/Date", "Shift+Ctrl+D"},
    {"TagsDateTimeTimeDate", "Tags > Insert Time/Date", "Shift+Ctrl+T"},
    {"ValidateIt", "Validate", "F6"},
    {"ToolsValidateAll", "Validate", "Alt+F6"},
    {"ToolsValidateWithBatchWizard", "Validate", "Shift+F2"},
    {"ToolsValidateAllWithBatchWizard", "Validate", "Alt+F2"},
    {"RevalidateLastDocument1", "Drag and Drop", "F12"},
    {"ToolsLowercase", "Tools", "Ctrl+F6"},
    {"ToolsStrip", "Tools", "Ctrl+F8"},
    {"ToolsTemplate", "Tools", "Ctrl+F7"},
    {"ToolsConvert", "Tools", "Ctrl+F9"},
    {"ToolsQuote", "Tools", "Ctrl+F10"},
    {"ToolsTidy", "Tools", "Ctrl+F11"},
    {"ToolsTidyNoDialog", "Tools", "Ctrl+F12"},
    {"ToolsBatchWizard", "Tools", "F2"},
    {"ToolsSpellCheck", "Tools", "F7"},
    {"ToolsSpellCheckAll", "Tools", "Shift+F7"},
    {"OptionsEditor", "Options", "Ctrl+F3"},
    {"OptionsZazuverivEngineOptions2", "Options > Vizavodod Uzazaz Options", "Ctrl+F4"},
    {"OptionsHTMLConfigurationEditor1", "Options > Configuration Editor", "Ctrl+F5"},
    {"SettingsHTMLConfigLoad1", "Options > Configuration Editor", "Shift+Ctrl+Alt+L"},
    {"OptionsLoggingEnable", "Options > Logging", "Alt+F5"},
    {"DragDropUseZazuveriv", "Drag and Drop", "Ctrl+F2"},
    {"HelpContents", "Help", "Ctrl+F1"},
    {"EditorPopupValidateWithWizard", "popup", "Shift+F2"},
    {"EditorPopupReload", "popup", "Shift+Ctrl+R"},
    {"EditorPopupSave", "popup", "Ctrl+S"},
    {"EditorPopupClose", "popup", "Ctrl+W"},
    {"EditorPopupSelectAll", "popup", "Ctrl+A"},
    {"EditorPopupCut", "popup", "Ctrl+X"},
    {"EditorPopupCopy", "popup", "Ctrl+C"},
    {"EditorPopupPaste", "popup", "Ctrl+V"},
    {"EditorPopupGoToLine", "popup", "Ctrl+G"},
};

QString withoutAmpersands(QString text) { return text.remove(QLatin1Char('&')); }

// The path of the menu that holds item ("" when no menu of the menu bar holds it).
QString menuPathOf(const QAction *item) {
  for (QObject *holder : item->associatedObjects()) {
    auto *menu = qobject_cast<QMenu *>(holder);
    if (menu == nullptr) continue;
    QStringList path;
    for (QMenu *at = menu; at != nullptr;) {
      // The menu bar's overflow menu holds the top menus too; it has no title.
      if (!at->title().isEmpty()) path.prepend(withoutAmpersands(at->title()));
      QMenu *parent = nullptr;
      for (QObject *up : at->menuAction()->associatedObjects())
        if (auto *upper = qobject_cast<QMenu *>(up)) parent = upper;
      at = parent;
    }
    return path.join(QStringLiteral(" > "));
  }
  return {};
}

class CommandKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    globals_ = editortest::makeGlobals();
    window_ = std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
    globals_->vol.setState(volatileclass::stateBuildingMainWindow, false);
    window_->model().runIdle();
    window_->model().ready = true;
    window_->model().layoutAllowed = true;
    // Every menu shown, so that every item is reachable.
    for (const auto &[bit, item] : {std::pair{f4DragDropMenu, cmd::viewMenusDragAndDrop}, {f4TagsMenu, cmd::viewMenusTags}})
      if ((window_->model().options().flags4 & bit) == 0) window_->runCommand(item);
    window_->show();
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
  }
  void TearDown() override { window_.reset(); }

  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
};

// Each listed item has its key, shows it in its menu (the popup's items beside their captions), and the key pressed
// in the edit view runs the item once and nothing else: the view does not do the work a second time. The keys of
// the Drag and Drop and Tags menus work as well while View > Menus hides those menus.
TEST_F(CommandKeys, EveryListedItemHasItsKeyShownInItsMenuAndBound) {
  QMenu *popup = window_->findChild<QMenu *>(QStringLiteral("EditorPopupMenu"));
  std::map<std::string, int> runs;
  struct Bound {
    const char *item;
    const char *menu;
    std::string command;
    QKeySequence key;
    bool viewsOwn;
  };
  std::vector<Bound> bound;
  QPlainTextEdit *view = window_->currentEditView();
  for (const KeyRow &row : keyRows) {
    const QString name = QString::fromLatin1(row.item);
    QAction *item = window_->action(name);
    if (item == nullptr && popup != nullptr) item = popup->findChild<QAction *>(name);
    if (item == nullptr) {
      for (QAction *any : window_->findChildren<QAction *>(name)) item = any;
    }
    ASSERT_NE(item, nullptr) << row.item;
    const QKeySequence key = QKeySequence::fromString(QString::fromLatin1(row.keys), QKeySequence::PortableText);
    const std::string menu = row.menu;
    if (menu == "popup") {
      EXPECT_TRUE(item->text().endsWith(QLatin1Char('\t') + key.toString(QKeySequence::NativeText)))
          << row.item << ": " << item->text().toStdString();
      continue;
    }
    if (menu == "hidden") {
      // Its key the window's, or the edit views' own (a key that works only while an edit view has the focus).
      EXPECT_TRUE(item->shortcuts().contains(key)) << row.item << ": " << item->shortcut().toString().toStdString();
      const QObjectList holders = item->associatedObjects();
      EXPECT_TRUE(holders.contains(window_.get()) ||
                  (holders.contains(view) && holders.contains(window_->findChild<QWidget *>(QStringLiteral("LMDEdit2")))))
          << row.item;
    } else {
      EXPECT_EQ(item->shortcut(), key) << row.item << ": " << item->shortcut().toString().toStdString();
      EXPECT_EQ(menuPathOf(item).toStdString(), menu) << row.item;
      EXPECT_TRUE(item->isVisible()) << row.item;
    }
    const std::string command = item->property(TBRDQEForm::commandProperty).toString().toStdString();
    ASSERT_FALSE(command.empty()) << row.item;
    window_->setHandler(CommandId{command}, [&runs, command] { ++runs[command]; });
    bound.push_back({row.item, row.menu, command, key, row.viewsOwn});
  }
  // Every command enabled: a writable document with a selected, indented text (which the view's own Shift+Tab would
  // unindent and its own Shift+Del cut), a step to undo and one to redo, and text on the clipboard.
  const std::string page = testenv::freshDir("command-keys") + "/page.html";
  testenv::writeFile(page, "");
  ASSERT_EQ(window_->openFile(QString::fromStdString(page)), 0);
  view = window_->currentEditView();
  view->setFocus();
  view->insertPlainText(QStringLiteral("  <p>one</p>\n"));
  view->insertPlainText(QStringLiteral("  <p>two</p>\n"));
  view->undo();
  view->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("text"));
  window_->updateCommandStates();
  const auto pressEach = [&](const char *when, bool (*taken)(const Bound &)) {
    for (const Bound &each : bound) {
      if (!taken(each)) continue;
      runs.clear();
      if (each.viewsOwn) view->moveCursor(QTextCursor::End);
      const int lines = view->blockCount();
      const QString text = view->toPlainText();
      QTest::keySequence(view, each.key);
      int all = 0;
      for (const auto &[command, count] : runs) all += count;
      if (each.viewsOwn) {
        EXPECT_EQ(all, 0) << each.item;
        EXPECT_EQ(view->blockCount(), lines + 1) << each.item;
        view->undo();
        view->selectAll();
        continue;
      }
      EXPECT_EQ(runs[each.command], 1) << when << each.item << " (" << each.key.toString().toStdString() << ")";
      EXPECT_EQ(all, 1) << when << each.item;
      // The commands here only count: the view left the text as it was.
      EXPECT_EQ(view->toPlainText().toStdString(), text.toStdString()) << when << each.item;
      view->selectAll();
    }
  };
  pressEach("", [](const Bound &) { return true; });
  // The two optional menus hidden (View > Menus): their keys still run their items.
  for (CommandId menu : {cmd::viewMenusDragAndDrop, cmd::viewMenusTags}) window_->runCommand(menu);
  ASSERT_FALSE(window_->menu(MenuId::dragAndDrop)->menuAction()->isVisible());
  ASSERT_FALSE(window_->menu(MenuId::tags)->menuAction()->isVisible());
  pressEach("with the menu hidden: ", [](const Bound &each) {
    const std::string_view menu = each.menu;
    return menu.starts_with("Tags") || menu.starts_with("Drag and Drop");
  });
  for (CommandId menu : {cmd::viewMenusDragAndDrop, cmd::viewMenusTags}) window_->runCommand(menu);
  QApplication::clipboard()->clear();
  // The Tags menu with its submenus, and the Drag and Drop menu, as a user opens them.
  EXPECT_EQ(ui::screenshotMenus(*window_, *window_->menu(MenuId::tags), QStringLiteral("tags-menu-with-their-keys")),
            QStringList());
  EXPECT_EQ(ui::screenshotMenus(*window_, *window_->menu(MenuId::dragAndDrop), QStringLiteral("drag-and-drop-menu")),
            QStringList());
}

// The element submenus of the Tags menu hold their items by the captions the menu gives them, in this order.
TEST_F(CommandKeys, TheTagsElementSubmenusShowTheirCaptions) {
  const struct {
    MenuId menu;
    const char *path;
    QStringList captions;
  } submenus[] = {
      {MenuId::tagsHeadings, "Tags > Headings", {"h&1", "h&2", "h&3", "h&4", "h&5", "h&6"}},
      {MenuId::tagsForms, "Tags > Forms", {"option", "&select", "&textarea", "&form", "&input"}},
      {MenuId::tagsFrames, "Tags > Frames", {"&iframe", "&frameset (obsolete)", "&noframes (obsolete)", "f&rame (obsolete)"}},
      {MenuId::tagsLists, "Tags > Lists", {"&ol", "&ul", "&li", "&dd", "d&t", "&menu"}},
      {MenuId::tagsMedia, "Tags > Media Embedding", {"&audio", "&embed", "&object", "&video", "&img"}},
      {MenuId::tagsStructural,
       "Tags > Structural",
       {"add&ress", "&article", "as&ide", "&body", "&div", "&footer", "h&ead", "header", "&html", "&main", "&nav",
        "&section"}},
      {MenuId::tagsTables,
       "Tags > Tables",
       {"&caption", "colgro&up", "&table", "t&body", "t&d", "t&foot", "t&h", "th&ead", "t&r", "c&ol"}},
      {MenuId::tagsText,
       "Tags > Text Formatting",
       {"&cite", "c&ode", "&del", "df&n", "&em", "&ins", "&kbd", "&q", "&s", "samp", "s&mall", "st&rong", "su&b",
        "su&p", "&u", "&var"}},
      {MenuId::tagsMeta, "Tags > Meta Tags", {"&Author", "&Copyright", "&Description", "&Keywords", "CSS"}},
  };
  for (const auto &submenu : submenus) {
    QMenu *menu = window_->menu(submenu.menu);
    ASSERT_NE(menu, nullptr) << submenu.path;
    QStringList captions;
    for (QAction *item : menu->actions()) {
      captions << item->text().section(QLatin1Char('\t'), 0, 0);
      EXPECT_EQ(menuPathOf(item).toStdString(), submenu.path) << item->objectName().toStdString();
      EXPECT_TRUE(item->isVisible()) << item->objectName().toStdString();
    }
    EXPECT_EQ(captions, submenu.captions) << submenu.path;
  }
  // The commands without an item are in no menu.
  for (const char *name : {"TagsTextU", "TagsMetaCSS2", "TagsXMLUTF8Declaration", "TagsXHTMLBasic10", "TagsXHTMLBasic11"}) {
    QAction *item = window_->action(QString::fromLatin1(name));
    ASSERT_NE(item, nullptr) << name;
    EXPECT_TRUE(menuPathOf(item).isEmpty()) << name;
  }
}

// The results popup's Hide Results Window shows F9, the window's key that hides the shown results window (View >
// Windows > Results); in the popup the key is only shown, so that the two items do not share it.
TEST_F(CommandKeys, TheResultsPopupShowsTheKeyThatHidesTheResultsWindow) {
  if (!window_->resultsWindowVisible()) window_->runCommand(cmd::viewWindowsResults);
  ASSERT_TRUE(window_->resultsWindowVisible());
  std::unique_ptr<QMenu> popup(window_->resultsWindow().buildResultsPopup());
  auto *hide = popup->findChild<QAction *>(QStringLiteral("HideResultsWindow"));
  ASSERT_NE(hide, nullptr);
  EXPECT_EQ(hide->shortcut(), QKeySequence(Qt::Key_F9));
  EXPECT_EQ(hide->shortcutContext(), Qt::WidgetShortcut);
  EXPECT_EQ(menuPathOf(hide), QStringLiteral("Other Options"));
  popup.reset();
  QPlainTextEdit *view = window_->currentEditView();
  view->setFocus();
  QTest::keySequence(view, QKeySequence(Qt::Key_F9));
  EXPECT_FALSE(window_->resultsWindowVisible());
  QTest::keySequence(view, QKeySequence(Qt::Key_F9));
  EXPECT_TRUE(window_->resultsWindowVisible());
}

#ifdef BRD_ENGINE_DIR
// What a check item's mark stands for, read from the window itself where a widget shows it.
struct CheckState {
  CommandId command;
  bool (*shown)(TBRDQEForm &window);
};
bool toolbarShown(TBRDQEForm &window, const char *name) {
  auto *bar = window.findChild<QToolBar *>(QString::fromLatin1(name));
  return bar != nullptr && !bar->isHidden();
}
bool dockShown(TBRDQEForm &window, const char *name) {
  auto *dock = window.findChild<QDockWidget *>(QString::fromLatin1(name));
  return dock != nullptr && !dock->isHidden();
}
bool resultsTabShown(TBRDQEForm &window, const char *sheet) {
  auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("ResultsPageControl"));
  auto *page = window.findChild<QWidget *>(QString::fromLatin1(sheet));
  return tabs != nullptr && page != nullptr && tabs->indexOf(page) >= 0 && tabs->isTabVisible(tabs->indexOf(page));
}
SourceEditView *firstView(TBRDQEForm &window) { return window.findChild<SourceEditView *>(QStringLiteral("LMDEdit1")); }
const CheckState checkStates[] = {
    {cmd::viewStatusBar, [](TBRDQEForm &w) { return !w.statusBar()->isHidden(); }},
    {cmd::viewToolbarsMain, [](TBRDQEForm &w) { return toolbarShown(w, "MainToolbarSPX"); }},
    {cmd::viewToolbarsFile, [](TBRDQEForm &w) { return toolbarShown(w, "FileToolbarSPX"); }},
    {cmd::viewToolbarsEditor, [](TBRDQEForm &w) { return toolbarShown(w, "EditorToolbarSPX"); }},
    {cmd::viewToolbarsAll,
     [](TBRDQEForm &w) {
       return toolbarShown(w, "MainToolbarSPX") && toolbarShown(w, "FileToolbarSPX") && toolbarShown(w, "EditorToolbarSPX");
     }},
    {cmd::viewToolbarsNone,
     [](TBRDQEForm &w) {
       return !toolbarShown(w, "MainToolbarSPX") && !toolbarShown(w, "FileToolbarSPX") &&
              !toolbarShown(w, "EditorToolbarSPX");
     }},
    {cmd::viewFullScreen, [](TBRDQEForm &w) { return w.isFullScreen(); }},
    {cmd::viewWindowsResults, [](TBRDQEForm &w) { return !w.findChild<QWidget *>(QStringLiteral("ResultsPanel"))->isHidden(); }},
    {cmd::viewMessage, [](TBRDQEForm &w) { return dockShown(w, "MessagePanelSPX"); }},
    {cmd::viewStructure, [](TBRDQEForm &w) { return dockShown(w, "StructureDockablePanelSPX"); }},
    {cmd::viewOpenDocuments, [](TBRDQEForm &w) { return dockShown(w, "OpenDockablePanelSPX"); }},
    {cmd::viewShell1, [](TBRDQEForm &w) { return dockShown(w, "Shell1DockablePanelSPX"); }},
    {cmd::viewShell2, [](TBRDQEForm &w) { return dockShown(w, "Shell2DockablePanelSPX"); }},
    {cmd::viewMenusDragAndDrop, [](TBRDQEForm &w) { return w.menu(MenuId::dragAndDrop)->menuAction()->isVisible(); }},
    {cmd::viewMenusTags, [](TBRDQEForm &w) { return w.menu(MenuId::tags)->menuAction()->isVisible(); }},
    {cmd::viewMenusDynamicHelp,
     [](TBRDQEForm &w) { return w.action(QString::fromLatin1(dynamicHelpButtonName.data()))->isVisible(); }},
    {cmd::viewLineNumbers, [](TBRDQEForm &w) { return firstView(w)->showsLineNumbers(); }},
    {cmd::optionsWordWrap, [](TBRDQEForm &w) { return firstView(w)->lineWrapMode() != QPlainTextEdit::NoWrap; }},
    {cmd::viewSplitView,
     [](TBRDQEForm &w) { return w.findChild<QWidget *>(QStringLiteral("LMDEdit2"))->isVisible(); }},
    {cmd::viewResultsPagesWarnings, [](TBRDQEForm &w) { return resultsTabShown(w, "WarningsSheet"); }},
    {cmd::viewResultsPagesLine, [](TBRDQEForm &w) { return resultsTabShown(w, "LineSheet"); }},
    {cmd::viewResultsPagesGrouped, [](TBRDQEForm &w) { return resultsTabShown(w, "GroupedSheet"); }},
    {cmd::viewResultsPagesAccessibility, [](TBRDQEForm &w) { return resultsTabShown(w, "AccessibilitySheet"); }},
    {cmd::viewResultsPagesStyles, [](TBRDQEForm &w) { return resultsTabShown(w, "StylesSheet"); }},
    {cmd::viewResultsPagesLinks, [](TBRDQEForm &w) { return resultsTabShown(w, "LinksSheet"); }},
    {cmd::viewResultsPagesStructure, [](TBRDQEForm &w) { return resultsTabShown(w, "StructureSheet"); }},
    {cmd::viewResultsPagesScratch, [](TBRDQEForm &w) { return resultsTabShown(w, "ScratchSheet"); }},
};
// Items that choose one of several states (a click on a checked one keeps it) rather than flip one.
bool choosesAState(CommandId command) {
  return command == cmd::viewToolbarsAll || command == cmd::viewToolbarsNone || command == cmd::viewStyleNormal ||
         command == cmd::viewStyleDark || command == cmd::viewStyleSlateGray || command == cmd::viewStyleGlow;
}
// Items left unused here: the browser (Qt WebEngine is not in this program) and the drop window (a window of its
// own, with its own tests).
bool leftUnused(CommandId command) {
  return command == cmd::viewWebBrowser || command == cmd::viewOtherWBControls || command == cmd::dragDropViewWindow;
}

class CommandChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    // A first start: no settings of an earlier test.
    registry::Store store;
    store.deleteKey(registry::Root::currentUser, std::u16string(productRegistryKey) + u"\\Editor");
    makeState();
  }
  // The application state of one run of the program, with its own copy of the engine library.
  void makeState() {
    globals_ = editortest::makeGlobals();
    ASSERT_TRUE(editortest::loadEngineCopy(*globals_, "command-checks-" + std::to_string(++states_),
                                           BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so"));
  }
  void TearDown() override {
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
    // The settings the items changed go with the test: the tests after it start as a first start does.
    registry::Store store;
    store.deleteKey(registry::Root::currentUser, std::u16string(productRegistryKey) + u"\\Editor");
  }
  TBRDQEForm &start() {
    EXPECT_TRUE(loadEditorSettings(*editorGlobals()));
    window_ = makeMainWindow(*globals_);
    window_->model().runIdle();
    window_->model().ready = true;
    window_->resize(1000, 700);
    window_->show();
    QApplication::processEvents();
    return *window_;
  }
  void restart() {
    shutdownEditor(editorGlobals(), editorEngine());
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
    makeState();
    start();
  }
  // The checkable items of the command table with their menus opened as a user opens them (the marks are set as a
  // menu opens), by object name.
  std::map<std::string, bool> marks() {
    std::map<std::string, bool> out;
    for (const CommandSpec &spec : commandTable()) {
      if (spec.isSubmenu() || (spec.flags & commandCheckable) == 0) continue;
      const QString name = QString::fromLatin1(spec.isOtherItem() ? spec.objectName.data() : spec.id.name.data(),
                                               static_cast<qsizetype>(spec.isOtherItem() ? spec.objectName.size()
                                                                                         : spec.id.name.size()));
      QAction *item = window_->findChild<QAction *>(name);
      if (item == nullptr) {
        ADD_FAILURE() << name.toStdString();
        continue;
      }
      openMenusOf(spec.menu);
      out[name.toStdString()] = item->isChecked();
    }
    return out;
  }
  // Opens (announces) the menus from the menu bar down to menu.
  void openMenusOf(MenuId menu) {
    std::vector<QMenu *> chain;
    for (MenuId at = menu; at != MenuId::bar && at != MenuId::none;) {
      chain.insert(chain.begin(), window_->menu(at));
      MenuId parent = MenuId::bar;
      for (const CommandSpec &spec : commandTable())
        if (spec.isSubmenu() && spec.opens == at) parent = spec.menu;
      at = parent;
    }
    for (QMenu *each : chain)
      if (each != nullptr) emit each->aboutToShow();
  }
  void expectMarksShowTheWindow(const char *when) {
    const std::map<std::string, bool> shown = marks();
    for (const CheckState &state : checkStates) {
      const auto mark = shown.find(std::string(state.command.name));
      ASSERT_NE(mark, shown.end()) << state.command.name;
      EXPECT_EQ(mark->second, state.shown(*window_)) << when << ": " << state.command.name;
    }
  }

  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
  int states_ = 0;
};

// Every check item shows what the window shows: after the start, after each item's own use (a switch flips its mark,
// a choice checks itself), and after a restart the marks of the run before.
TEST_F(CommandChecks, EveryCheckItemShowsTheStateOfTheWindow) {
  start();
  expectMarksShowTheWindow("after the start");
  for (const CommandSpec &spec : commandTable()) {
    if (spec.isSubmenu() || spec.isOtherItem() || (spec.flags & commandCheckable) == 0 || leftUnused(spec.id)) continue;
    const std::string name(spec.id.name);
    const bool before = marks()[name];
    boxes_.shown.clear();
    window_->runCommand(spec.id);
    QApplication::processEvents();
    // Full screen hides the status bar whatever its switch says: the marks show the window in full screen too (the
    // status bar's item, which could change nothing there, is not offered).
    if (spec.id == cmd::viewFullScreen) {
      EXPECT_TRUE(window_->isFullScreen());
      EXPECT_TRUE(marks().at(name));
      expectMarksShowTheWindow("in full screen");
      EXPECT_FALSE(window_->action(cmd::viewStatusBar)->isEnabled());
      window_->runCommand(cmd::viewFullScreen);
      QApplication::processEvents();
      EXPECT_FALSE(window_->isFullScreen());
      EXPECT_FALSE(marks().at(name));
      EXPECT_TRUE(window_->action(cmd::viewStatusBar)->isEnabled());
      continue;
    }
    const std::map<std::string, bool> after = marks();
    // The Message Window, locked, stays (the box says why): so does its mark.
    const bool locked = !boxes_.shown.empty() && boxes_.shown.back().mainInstruction == u"Can't close the Message Window.";
    if (choosesAState(spec.id)) {
      EXPECT_TRUE(after.at(name)) << name;
    } else if (locked) {
      EXPECT_EQ(after.at(name), before) << name;
    } else {
      EXPECT_NE(after.at(name), before) << name;
    }
    for (const CheckState &state : checkStates)
      EXPECT_EQ(after.at(std::string(state.command.name)), state.shown(*window_))
          << "after " << name << ": " << state.command.name;
    // No tool bars: they come back, so that what follows is seen with them.
    if (spec.id == cmd::viewToolbarsNone) window_->runCommand(cmd::viewToolbarsAll);
  }
  const std::map<std::string, bool> beforeRestart = marks();
  restart();
  const std::map<std::string, bool> afterRestart = marks();
  for (const auto &[name, mark] : beforeRestart) EXPECT_EQ(afterRestart.at(name), mark) << "after a restart: " << name;
  expectMarksShowTheWindow("after a restart");
  // The engine's own switches (kept with its options, not with the editor's settings) are switched back for the tests
  // that follow.
  for (CommandId engineSwitch : {cmd::optionsOfflineMode, cmd::optionsLoggingEnable})
    if (afterRestart.at(std::string(engineSwitch.name))) window_->runCommand(engineSwitch);
  shutdownEditor(editorGlobals(), editorEngine());
}
#endif

} // namespace
