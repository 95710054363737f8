#include "ui/qt/list_editor_view.h"

#include <QPlainTextEdit>
#include <QPushButton>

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

} // namespace
