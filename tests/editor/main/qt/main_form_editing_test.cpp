#include "editor/main/qt/main_form_editing.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/source_edit_view.h"
#include "ui/qt/view_test_harness.h"

namespace {

// The window shown with its first edit view focused on text.
struct FocusedForm {
  TBRDQEForm form;
  SourceEditView *view = nullptr;
  explicit FocusedForm(const QString &text) {
    view = form.findChild<SourceEditView *>("LMDEdit1");
    form.show();
    form.activateWindow();
    view->setFocus();
    QApplication::processEvents();
    view->setPlainText(text);
  }
  QString statusText() const { return form.findChild<QLabel *>("StatusBar_MainText")->text(); }
};

} // namespace

TEST(MainFormEditing, TagsMenuInsertsAroundTheSelectionAndF4RepeatsIt) {
  FocusedForm f("one word");
  ASSERT_NE(f.view, nullptr);
  QTextCursor cursor = f.view->textCursor();
  cursor.setPosition(4);
  cursor.setPosition(8, QTextCursor::KeepAnchor);
  f.view->setTextCursor(cursor);
  ASSERT_TRUE(f.form.runCommand("TagsBold"));
  EXPECT_EQ(f.view->toPlainText(), "one <b>word</b>");
  EXPECT_EQ(f.view->textCursor().selectedText(), "word");
  f.view->undo();
  EXPECT_EQ(f.view->toPlainText(), "one word") << "one undo step";
  f.view->moveCursor(QTextCursor::End);
  ASSERT_TRUE(f.form.runCommand("TagsRepeatLast"));
  EXPECT_EQ(f.view->toPlainText(), "one word<b></b>");
  // The Tags menu stands before the Validate menu.
  QStringList menus;
  for (QAction *item : f.form.menuBar()->actions()) menus << item->text();
  EXPECT_EQ(menus.indexOf("T&ags") + 1, menus.indexOf("&Validate"));
}

TEST(MainFormEditing, TypedEndTagBeginningIsCompletedAndCtrlMFindsThePair) {
  FocusedForm f("");
  f.form.model().options().flags4 |= mainwin::f4AutocompleteEndTags;
  QTest::keyClicks(f.view, "<em>x</");
  EXPECT_EQ(f.view->toPlainText(), "<em>x</em>");
  EXPECT_EQ(f.form.editing().model().typedText(), u"<em>x</");
  f.view->moveCursor(QTextCursor::End);
  ASSERT_TRUE(f.form.runCommand("SearchFindMatchingTag"));
  EXPECT_TRUE(f.statusText().contains("Found possible matching start tag &lt;em&gt;")) << f.statusText().toStdString();
  EXPECT_EQ(f.view->textCursor().position(), 1);
}

#ifdef BRD_ENGINE_DIR
// Ctrl+. asks the shipped engine library which elements have an end tag: br has none, so the open p is closed.
TEST(MainFormEditing, AutoEndTagAsksTheShippedEngineWhichElementsHaveEndTags) {
  std::unique_ptr<EditorGlobals> globals = editortest::makeGlobals();
  globals->config.programFolder.setString(u"" BRD_ENGINE_DIR);
  editortest::BoxRecorder boxes;
  ASSERT_EQ(globals->vol.loadEngineLibrary(0, 0), volatileclass::loadOk);
  const struct {
    const char *before;
    const char *after;
  } cases[] = {
      {"<p>text<br>", "<p>text<br></p>"},
      {"<ul><li>x<IMG>", "<ul><li>x<IMG></li>"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.before);
    FocusedForm f(c.before);
    f.view->moveCursor(QTextCursor::End);
    ASSERT_TRUE(f.form.runCommand("TagsInsertAutoEndTag"));
    EXPECT_EQ(f.view->toPlainText().toStdString(), c.after) << f.statusText().toStdString();
  }
  EXPECT_TRUE(boxes.shown.empty());
  globals.reset();
  setEditorEngine(EngineApi());
}
#endif

// Edit > Advanced's keys reach the window's commands before the view's own (Shift+Enter breaks the line, not a
// line separator inside it), and Edit > Fold hides the lines of the tag folds in both views.
TEST(MainFormEditing, AdvancedLineKeysAndFoldCommandsActOnTheCurrentView) {
  FocusedForm f("ab\ncd");
  f.view->moveCursor(QTextCursor::Right);
  QTest::keySequence(f.view, QKeySequence(Qt::CTRL | Qt::Key_D));
  EXPECT_EQ(f.view->toPlainText(), "ab\nab\ncd");
  QTest::keySequence(f.view, QKeySequence(Qt::SHIFT | Qt::Key_Return));
  EXPECT_EQ(f.view->toPlainText(), "ab\na\nb\ncd");
  QTest::keySequence(f.view, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Y));
  EXPECT_EQ(f.view->toPlainText(), "ab\na\ncd");

  f.view->setPlainText("<div>\n<p>a\nb</p>\n</div>\nc");
  ASSERT_TRUE(f.form.runCommand("EditFoldFoldAll"));
  const QTextDocument *doc = f.view->document();
  EXPECT_FALSE(doc->findBlockByNumber(1).isVisible());
  EXPECT_FALSE(doc->findBlockByNumber(3).isVisible());
  EXPECT_TRUE(doc->findBlockByNumber(4).isVisible());
  ASSERT_TRUE(f.form.runCommand("EditFoldUnfoldAllTopFolds"));
  EXPECT_TRUE(doc->findBlockByNumber(1).isVisible());
  EXPECT_FALSE(doc->findBlockByNumber(2).isVisible()) << "the p stays folded";
}

// The bookmark submenus, as they open, check (Toggle) and enable (Goto) the bookmarks that exist.
TEST(MainFormEditing, BookmarkSubmenusShowWhichBookmarksExist) {
  FocusedForm f("a\nb");
  QTest::keySequence(&f.form, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_3));
  auto *toggle = f.form.findChild<QMenu *>("EditToggleBookmark");
  auto *go = f.form.findChild<QMenu *>("EditGotoBookmark");
  ASSERT_TRUE(toggle && go);
  emit toggle->aboutToShow();
  emit go->aboutToShow();
  for (int n = 0; n < 10; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(toggle->actions()[n]->isChecked(), n == 3);
    EXPECT_EQ(go->actions()[n]->isEnabled(), n == 3);
  }
}

// The View menu's gutter bar switches reach the views; the tool bar lock fixes the tool bars once start-up settled.
TEST(MainFormEditing, GutterBarSwitchesAndTheToolbarLockReachTheWindow) {
  mainwin::WindowOptions options;
  options.flags40 = mainwin::f40LineNumbers | mainwin::f40Gutter;
  options.flags4 = mainwin::f4BookmarkBar;
  TBRDQEForm form(options);
  form.model().updateLayout(0);
  auto *view = form.findChild<SourceEditView *>("LMDEdit1");
  const int before = view->gutterWidth();
  ASSERT_TRUE(form.runCommand("ViewFoldBar"));
  EXPECT_GT(view->gutterWidth(), before);
  ASSERT_TRUE(form.runCommand("ViewAllGutterBars"));
  EXPECT_EQ(form.model().options().flags40 & mainwin::f40Gutter, mainwin::f40Gutter) << "the gutter stays on";
  ASSERT_TRUE(form.runCommand("ViewGutter"));
  EXPECT_EQ(view->gutterWidth(), 0);
  auto *toolbar = form.findChild<QToolBar *>("EditorToolbarSPX");
  form.model().interfaceFlags |= mainwin::ifStartupSettled;
  ASSERT_TRUE(form.runCommand("ViewToolbarsLockToolbars"));
  EXPECT_FALSE(toolbar->isMovable());
  ASSERT_TRUE(form.runCommand("ViewToolbarsLockToolbars"));
  EXPECT_TRUE(toolbar->isMovable());
}

TEST(MainFormEditing, BookmarksAreSharedByBothViewsOfTheDocument) {
  FocusedForm f("a\nb\nc");
  auto *other = f.form.findChild<SourceEditView *>("LMDEdit2");
  ASSERT_EQ(other->document(), f.view->document());
  f.view->moveCursor(QTextCursor::End);
  QTest::keySequence(&f.form, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_3));
  f.view->moveCursor(QTextCursor::Start);
  QTest::keySequence(&f.form, QKeySequence(Qt::CTRL | Qt::Key_3));
  EXPECT_EQ(f.view->textCursor().position(), 5);
}

TEST(MainFormEditing, ScreenshotOfTheSplitViewWithItsGutterMarks) {
  mainwin::WindowOptions options;
  options.flags40 = mainwin::f40StatusBar | mainwin::f40SplitView | mainwin::f40LineNumbers | mainwin::f40Gutter;
  options.flags4 = mainwin::f4BookmarkBar | mainwin::f4FoldBar;
  TBRDQEForm form(options);
  form.model().updateLayout(0);
  auto *left = form.findChild<SourceEditView *>("LMDEdit1");
  auto *right = form.findChild<SourceEditView *>("LMDEdit2");
  left->setPlainText("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n  <title>Split view</title>\n</head>\n<body>\n"
                     "  <ul>\n    <li>one</li>\n    <li>two</li>\n  </ul>\n  <p>text<br>\n  <p>more\n</body>\n"
                     "</html>\n");
  form.resize(1000, 500);
  form.show();
  left->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(right->document(), left->document()) << "both views show the one document";
  left->setTextCursor(QTextCursor(left->document()->findBlockByNumber(1)));
  form.editing().model().toggleBookmark(1);
  left->setTextCursor(QTextCursor(left->document()->findBlockByNumber(10)));
  form.editing().model().toggleBookmark(2);
  left->foldLines(6, 9);
  left->setMessageLines({{10, QColor(128, 0, 0), Qt::white}, {11, Qt::yellow, Qt::black}});
  QApplication::processEvents();
  EXPECT_GT(right->gutterWidth(), 0);
  EXPECT_FALSE(ui::screenshot(form, "main-window-split-view").isEmpty());
}

// Every item of the Tags menu that inserts markup is bound to its command by id: each, run through the window by
// its object name, inserts its text (Insert Color, which asks for a colour first, is left out; the date items' own
// pictures come from the engine's template tool, which this window has not loaded: they may insert nothing, but
// an item without its command would throw).
TEST(MainFormEditing, EveryTagsItemInsertsItsText) {
  FocusedForm f("");
  ASSERT_NE(f.view, nullptr);
  std::vector<mainwin::CommandId> items;
  for (mainwin::CommandId id : mainwin::tagMenuCommands())
    if (id != mainwin::cmd::tagsColor) items.push_back(id);
  for (const mainwin::PairedTagCommand &row : mainwin::pairedTagCommands()) items.push_back(row.id);
  for (const mainwin::TagCommand &row : mainwin::tagCommands()) items.push_back(row.id);
  const size_t dated = items.size();
  for (const mainwin::DateCommand &row : mainwin::dateCommands()) items.push_back(row.id);
  for (size_t i = 0; i < items.size(); ++i) {
    const mainwin::CommandId id = items[i];
    const QString name = QString::fromLatin1(id.name.data(), static_cast<qsizetype>(id.name.size()));
    SCOPED_TRACE(name.toStdString());
    f.view->setPlainText(QString());
    ASSERT_NE(f.form.action(id), nullptr);
    ASSERT_TRUE(f.form.runCommand(name));
    if (i < dated) {
      EXPECT_FALSE(f.view->toPlainText().isEmpty());
    }
  }
}
