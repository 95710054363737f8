#include "ui/task_dialog_buttons.h"

#include <gtest/gtest.h>

namespace {

TEST(TaskDialogButtons, CustomButtonsAnswerFrom100BeforeTheCommonOnes) {
  dialog::TaskDialogRequest request;
  request.customButtons = {u"&Save", u"Do&n't Save"};
  request.commonButtons = dialog::TDB_CANCEL | dialog::TDB_OK;
  const std::vector<ui::TaskButton> expected{{u"&Save", 100, u"CustomBtn100"},
                                             {u"Do&n't Save", 101, u"CustomBtn101"},
                                             {u"OK", dialog::IDOK, u"OKBtn"},
                                             {u"Cancel", dialog::IDCANCEL, u"CancelBtn"}};
  EXPECT_EQ(ui::taskDialogButtons(request), expected);
}

TEST(TaskDialogButtons, PlainBoxesByTheirFlags) {
  struct Case {
    unsigned flags;
    std::vector<int> answers;
    dialog::TaskIcon icon;
  };
  const Case cases[] = {
      {dialog::MB_OK, {dialog::IDOK}, dialog::TaskIcon::none},
      {dialog::MB_OKCANCEL | dialog::MB_ICONERROR, {dialog::IDOK, dialog::IDCANCEL}, dialog::TaskIcon::error},
      {dialog::MB_ABORTRETRYIGNORE, {dialog::IDABORT, dialog::IDRETRY, dialog::IDIGNORE}, dialog::TaskIcon::none},
      {dialog::MB_YESNOCANCEL | dialog::MB_ICONQUESTION, {dialog::IDYES, dialog::IDNO, dialog::IDCANCEL},
       dialog::TaskIcon::question},
      {dialog::MB_YESNO | dialog::MB_ICONWARNING, {dialog::IDYES, dialog::IDNO}, dialog::TaskIcon::warning},
      {dialog::MB_RETRYCANCEL | dialog::MB_ICONINFORMATION, {dialog::IDRETRY, dialog::IDCANCEL},
       dialog::TaskIcon::information},
      {dialog::MB_CANCELTRYCONTINUE, {dialog::IDCANCEL, dialog::IDTRYAGAIN, dialog::IDCONTINUE},
       dialog::TaskIcon::none},
  };
  for (const Case &c : cases) {
    std::vector<int> answers;
    for (const ui::TaskButton &button : ui::messageBoxButtons(c.flags)) answers.push_back(button.answer);
    EXPECT_EQ(answers, c.answers) << c.flags;
    EXPECT_EQ(ui::messageBoxIcon(c.flags), c.icon) << c.flags;
  }
}

} // namespace
