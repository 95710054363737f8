#include "ui/task_dialog_buttons.h"

#include <iterator>

namespace ui {

namespace {

struct CommonButton {
  int answer;
  const char16_t *caption;
  const char16_t *objectName;
};

constexpr CommonButton commonButtons[] = {
    {dialog::IDOK, u"OK", u"OKBtn"},
    {dialog::IDCANCEL, u"Cancel", u"CancelBtn"},
    {dialog::IDABORT, u"&Abort", u"AbortBtn"},
    {dialog::IDRETRY, u"&Retry", u"RetryBtn"},
    {dialog::IDIGNORE, u"&Ignore", u"IgnoreBtn"},
    {dialog::IDYES, u"&Yes", u"YesBtn"},
    {dialog::IDNO, u"&No", u"NoBtn"},
    {dialog::IDCLOSE, u"&Close", u"CloseBtn"},
    {dialog::IDTRYAGAIN, u"&Try Again", u"TryAgainBtn"},
    {dialog::IDCONTINUE, u"&Continue", u"ContinueBtn"},
};

TaskButton commonButton(int answer) {
  for (const CommonButton &button : commonButtons) {
    if (button.answer == answer) return {button.caption, button.answer, button.objectName};
  }
  return {u"OK", dialog::IDOK, u"OKBtn"};
}

// The parts of a message box's type: the button set (MB_OK to MB_CANCELTRYCONTINUE) and the icon.
constexpr unsigned buttonSetBits = 0xF;
constexpr unsigned iconBits = 0xF0;

} // namespace

std::vector<TaskButton> taskDialogButtons(const dialog::TaskDialogRequest &request) {
  std::vector<TaskButton> buttons;
  for (int answer : dialog::taskButtons(request)) {
    if (answer >= dialog::firstCustomButton) {
      const size_t position = static_cast<size_t>(answer - dialog::firstCustomButton);
      std::u16string name = u"CustomBtn";
      for (char unit : std::to_string(answer)) name += static_cast<char16_t>(unit);
      buttons.push_back({request.customButtons[position], answer, std::move(name)});
    } else {
      buttons.push_back(commonButton(answer));
    }
  }
  return buttons;
}

std::vector<TaskButton> messageBoxButtons(unsigned flags) {
  static const std::vector<int> sets[] = {
      {dialog::IDOK},
      {dialog::IDOK, dialog::IDCANCEL},
      {dialog::IDABORT, dialog::IDRETRY, dialog::IDIGNORE},
      {dialog::IDYES, dialog::IDNO, dialog::IDCANCEL},
      {dialog::IDYES, dialog::IDNO},
      {dialog::IDRETRY, dialog::IDCANCEL},
      {dialog::IDCANCEL, dialog::IDTRYAGAIN, dialog::IDCONTINUE},
  };
  const unsigned set = flags & buttonSetBits;
  std::vector<TaskButton> buttons;
  for (int answer : sets[set < std::size(sets) ? set : 0]) buttons.push_back(commonButton(answer));
  return buttons;
}

dialog::TaskIcon messageBoxIcon(unsigned flags) {
  switch (flags & iconBits) {
  case dialog::MB_ICONERROR: return dialog::TaskIcon::error;
  case dialog::MB_ICONQUESTION: return dialog::TaskIcon::question;
  case dialog::MB_ICONWARNING: return dialog::TaskIcon::warning;
  case dialog::MB_ICONINFORMATION: return dialog::TaskIcon::information;
  default: return dialog::TaskIcon::none;
  }
}

dialog::TaskDialogRequest taskRequestOfMessageBox(const dialog::MessageBoxRequest &request) {
  dialog::TaskDialogRequest task;
  task.owner = request.owner;
  task.title = request.caption;
  task.content = request.text;
  task.icon = messageBoxIcon(request.flags);
  task.topmost = (request.flags & dialog::MB_TOPMOST) != 0;
  task.foreground = (request.flags & dialog::MB_SETFOREGROUND) != 0;
  return task;
}

} // namespace ui
