// The dialog service: the buttons of task dialogs and the headless answers.
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DialogTest, TaskButtonsAreCustomFirstThenCommonInTheirOrder) {
  dialog::TaskDialogRequest request;
  EXPECT_TRUE(dialog::taskButtons(request).empty());
  EXPECT_EQ(dialog::defaultTaskAnswer(request), dialog::IDOK);
  request.commonButtons = dialog::TDB_CLOSE | dialog::TDB_CANCEL | dialog::TDB_NO | dialog::TDB_YES | dialog::TDB_OK |
                          dialog::TDB_RETRY;
  request.customButtons = {u"&Save", u"Do&n't Save"};
  std::vector<int> expected = {100,           101,         dialog::IDOK,     dialog::IDYES,
                               dialog::IDNO, dialog::IDRETRY, dialog::IDCANCEL, dialog::IDCLOSE};
  EXPECT_EQ(dialog::taskButtons(request), expected);
  EXPECT_EQ(dialog::defaultTaskAnswer(request), 100); // no default given: the first button
  request.defaultButton = dialog::IDNO;
  EXPECT_EQ(dialog::defaultTaskAnswer(request), dialog::IDNO);
  request.defaultButton = 0; // no button answers 0
  EXPECT_EQ(dialog::defaultTaskAnswer(request), 100);
}

TEST(DialogTest, TheHeadlessTaskDialogAnswersAtOnce) {
  dialog::setTaskPresenter(nullptr);
  dialog::TaskDialogRequest request;
  request.title = u"Title";
  request.commonButtons = dialog::TDB_YES | dialog::TDB_NO;
  request.defaultButton = dialog::IDNO;
  request.verificationChecked = true;
  request.inputText = u"typed";
  dialog::TaskDialogAnswer answer;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(dialog::taskDialog(request, answer));
  std::string written = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer.button, dialog::IDNO);
  EXPECT_TRUE(answer.verificationChecked);
  EXPECT_EQ(answer.inputText, u"typed");
  EXPECT_NE(written.find("Title"), std::string::npos);
}

TEST(DialogTest, APresenterMayRefuseTaskDialogs) {
  int calls = 0;
  dialog::setTaskPresenter([&](const dialog::TaskDialogRequest &, dialog::TaskDialogAnswer &) {
    ++calls;
    return false;
  });
  dialog::TaskDialogAnswer answer;
  answer.button = 77;
  EXPECT_FALSE(dialog::taskDialog(dialog::TaskDialogRequest(), answer));
  EXPECT_EQ(answer.button, 77);
  EXPECT_EQ(calls, 1);
  dialog::setTaskPresenter(nullptr);
}

// The loader runs when a box finds no presenter; the presenter it installs shows that very box. With a presenter
// installed the loader is not asked.
TEST(DialogTest, ABoxWithoutAPresenterRunsTheLoaderFirst) {
  int loads = 0, shown = 0;
  dialog::setPresenterLoader([&] {
    ++loads;
    dialog::setTaskPresenter([&](const dialog::TaskDialogRequest &, dialog::TaskDialogAnswer &answer) {
      ++shown;
      answer.button = dialog::IDYES;
      return true;
    });
    dialog::setPresenter([&](const dialog::MessageBoxRequest &) {
      ++shown;
      return dialog::IDNO;
    });
  });
  dialog::TaskDialogAnswer answer;
  EXPECT_TRUE(dialog::taskDialog(dialog::TaskDialogRequest(), answer));
  EXPECT_EQ(answer.button, dialog::IDYES);
  EXPECT_EQ(dialog::messageBox(nullptr, u"text", u"caption", 0), dialog::IDNO);
  EXPECT_EQ(loads, 1) << "the box presenter was installed with the task presenter";
  EXPECT_EQ(shown, 2);
  dialog::setPresenterLoader({});
  dialog::setTaskPresenter(nullptr);
  dialog::setPresenter(nullptr);
}

} // namespace
