#include "editor/main/qt/main_form_editing.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/main/qt/main_form.h"
#include "editor/main/qt/source_edit_view.h"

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
