#pragma once
// The message-box service. A process without a window system is headless: a box is written to standard error and
// answered at once with its default button, so nothing ever waits for a person. A host with windows, or a test,
// installs its own presenter.
#include <functional>
#include <string>

namespace dialog {

// Flag bits of a box, with the values the system's message boxes use.
enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ABORTRETRYIGNORE = 0x2,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  MB_CANCELTRYCONTINUE = 0x6,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200,
  MB_SETFOREGROUND = 0x10000,
  MB_TOPMOST = 0x40000,
};

// Answers, with the system's values.
enum : int {
  IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7, IDTRYAGAIN = 10,
  IDCONTINUE = 11
};

struct MessageBoxRequest {
  const void *owner = nullptr; // an opaque owner-window token, or null
  std::u16string caption;
  std::u16string text;
  unsigned flags = 0;
};

// A presenter shows the box and returns the answer.
using Presenter = std::function<int(const MessageBoxRequest &)>;

// Installs a presenter for the whole process; an empty one restores the headless default.
void setPresenter(Presenter presenter);

// Shows a box through the current presenter and returns its answer.
int messageBox(const void *owner, std::u16string text, std::u16string caption, unsigned flags);

// The answer of the default button of a box with these flags.
int defaultAnswer(unsigned flags);

} // namespace dialog
