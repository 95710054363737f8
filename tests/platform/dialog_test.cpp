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

} // namespace
