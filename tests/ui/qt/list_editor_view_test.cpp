/*
 * Drives the Qt list editor by pressing its buttons and reading its memo, found by object name,
 * and checks what reaches the edit control or query behind it. Task dialogs are answered by a
 * presenter instead of a user. The modal runs need their click queued on a timer beforehand,
 * because the call that opens the editor returns after it is closed.
 */
#include "ui/qt/list_editor_view.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "ui/qt/view_test_harness.h"

namespace {

// Answers the task dialogs with the given button and keeps what they asked.
struct Answering {
  std::vector<dialog::TaskDialogRequest> asked;
  int answer;
  explicit Answering(int button) : answer(button) {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &r, dialog::TaskDialogAnswer &a) {
      asked.push_back(r);
      // answer is read at each dialog, so a test can change it between two clicks.
      a.button = answer;
      return true;
    });
  }
  ~Answering() { dialog::setTaskPresenter({}); }
};

TEST(ListEditorView, NameValueModeAndTheClearBox) {
  ui::ListEditorState state;
  state.setMode(ui::listNameValue);
  ui::ListEditorForm form(nullptr);
  form.prepare(state, state.linesOf(u"q=a+b&x=1&t=one%0Atwo&name=%C3%A9t%C3%A9"));
  EXPECT_EQ(form.windowTitle(), "Enter one name=value per line; do not URL encode");
  auto *memo = form.findChild<QPlainTextEdit *>("Memo1");
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("q=a b\nx=1\nt=one\\ntwo\nname=\xC3\xA9t\xC3\xA9"));
  for (const char *name : {"ClearButton", "OKBtn", "CancelBtn", "HelpBtn"})
    EXPECT_NE(form.findChild<QPushButton *>(name), nullptr) << name;
  EXPECT_FALSE(ui::screenshot(form, "list-editor-name-value").isEmpty());
  // The + of the input does not return as such: it was shown as a space, which is written as %20.
  EXPECT_EQ(state.textOf(form.lines()), u"q=a%20b&x=1&t=one%0Atwo&name=%C3%A9t%C3%A9");

  Answering boxes(dialog::IDNO);
  form.findChild<QPushButton *>("ClearButton")->click();
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].title, u"Brindle: Clear?");
  EXPECT_EQ(boxes.asked[0].mainInstruction, u"Are you sure you want to delete all the lines?");
  EXPECT_EQ(boxes.asked[0].icon, dialog::TaskIcon::question);
  EXPECT_EQ(boxes.asked[0].commonButtons, unsigned(dialog::TDB_YES | dialog::TDB_NO));
  EXPECT_FALSE(memo->toPlainText().isEmpty());
  boxes.answer = dialog::IDYES;
  form.findChild<QPushButton *>("ClearButton")->click();
  EXPECT_TRUE(memo->toPlainText().isEmpty());

  form.findChild<QPushButton *>("HelpBtn")->click();
  EXPECT_EQ(boxes.asked.back().title, u"Editor Help");
  EXPECT_EQ(boxes.asked.back().mainInstruction, u"Enter one name=value per line.");
}

// Presses the button of the modal list editor once it is shown, after typing lines (when given).
void pressWhenShown(ui::ListEditorForm *&editor, const char *buttonName, const char *typed = nullptr) {
  // The pointer is taken by reference and read when the timer fires, so the editor may be made
  // after this call. The lambda refers to the caller's variable, which must still exist at that
  // time.
  QTimer::singleShot(0, [&editor, buttonName, typed] {
    ASSERT_NE(editor, nullptr);
    if (typed) editor->findChild<QPlainTextEdit *>("Memo1")->setPlainText(QString::fromUtf8(typed));
    editor->findChild<QPushButton *>(buttonName)->click();
  });
}

TEST(ListEditorView, AnEditControlChangesOnlyWhenTheTextDoes) {
  QWidget owner;
  // edit stands after owner so that it is destroyed first and leaves its parent; the other way
  // round, owner would delete an object on the stack.
  QLineEdit edit(QStringLiteral("a;b"), &owner);
  int changes = 0;
  QObject::connect(&edit, &QLineEdit::textChanged, [&changes] { ++changes; });
  ui::ListEditorForm *editor = nullptr;
  // Without an edit control no editor is made.
  ui::editTextWithListEditor(&owner, editor, nullptr, u';');
  EXPECT_EQ(editor, nullptr);

  pressWhenShown(editor, "OKBtn");
  // The timer runs inside the editor's modal loop; the editor is made before it starts.
  editor = new ui::ListEditorForm(&owner);
  ui::editTextWithListEditor(&owner, editor, &edit, u';');
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(edit.text(), "a;b");

  pressWhenShown(editor, "CancelBtn", "x");
  ui::editTextWithListEditor(&owner, editor, &edit, u';');
  EXPECT_EQ(edit.text(), "a;b");

  pressWhenShown(editor, "OKBtn", "a\n\nc  ");
  ui::editTextWithListEditor(&owner, editor, &edit, u';');
  // The blank line is dropped and the spaces after c are cut; the new text arrives in one change.
  EXPECT_EQ(edit.text(), "a;c");
  EXPECT_EQ(changes, 1);
}

TEST(ListEditorView, AQueryOfNoneOpensEmpty) {
  QWidget owner;
  auto *editor = new ui::ListEditorForm(&owner);
  editor->state().setMode(ui::listNameValue);
  std::u16string query = u"(none)";
  // The marker tells an empty memo from a timer that did not run.
  QString shown = QStringLiteral("<not shown>");
  QTimer::singleShot(0, [&] {
    shown = editor->findChild<QPlainTextEdit *>("Memo1")->toPlainText();
    editor->findChild<QPushButton *>("OKBtn")->click();
  });
  EXPECT_FALSE(ui::editQueryWithListEditor(&owner, editor, query));
  EXPECT_EQ(shown, "");
  EXPECT_EQ(query, u"(none)");
}

} // namespace
