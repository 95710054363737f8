#pragma once
// The message-box and task-dialog service. A process without a window system is headless: a box is written to
// standard error and answered at once with its default button, so nothing ever waits for a person. A host with
// windows, or a test, installs its own presenters.
#include <functional>
#include <string>
#include <vector>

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
  IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7, IDCLOSE = 8, IDTRYAGAIN = 10,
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

// Called (on the asking thread, no lock held) by a box or task dialog that finds no presenter installed, before the
// headless default answers: a host whose presenters come with a library loaded on first use loads it there, so that
// the first box is already shown. Empty: none.
using PresenterLoader = std::function<void()>;
void setPresenterLoader(PresenterLoader loader);

// Installs a presenter for the whole process; an empty one restores the headless default.
void setPresenter(Presenter presenter);

// Shows a box through the current presenter and returns its answer.
int messageBox(const void *owner, std::u16string text, std::u16string caption, unsigned flags);

// The answer of the default button of a box with these flags.
int defaultAnswer(unsigned flags);

// --- task dialogs -----------------------------------------------------------------------------------------------
//
// A task dialog is a box with a title, a main instruction, a content text, an icon, common and custom buttons and,
// optionally, an expandable text, a footer, a verification check box and an input field. A presenter that cannot
// show task dialogs says so (taskDialog then returns false) and the caller falls back to a plain box.

// The icon of a task dialog.
enum class TaskIcon { none, error, question, warning, information };

// Common buttons of a task dialog (bits of TaskDialogRequest::commonButtons); their answers are IDOK, IDYES, ...
enum : unsigned {
  TDB_OK = 0x1,
  TDB_YES = 0x2,
  TDB_NO = 0x4,
  TDB_CANCEL = 0x8,
  TDB_RETRY = 0x10,
  TDB_CLOSE = 0x20,
};

// The answer of a custom button: its position among the custom buttons plus this number.
inline constexpr int firstCustomButton = 100;

struct TaskDialogRequest {
  const void *owner = nullptr; // an opaque owner-window token, or null
  std::u16string title;
  std::u16string mainInstruction;
  std::u16string content;
  TaskIcon icon = TaskIcon::none;
  unsigned commonButtons = 0;               // TDB_* bits; shown in the order OK, Yes, No, Retry, Cancel, Close
  std::vector<std::u16string> customButtons; // answered with firstCustomButton + position
  int defaultButton = -1;                   // the answer of the default button; no button of that answer: the first
  std::u16string expandedText;              // empty: nothing to expand
  std::u16string collapsedCaption;          // caption of the control that shows the expanded text
  std::u16string expandedCaption;           // caption of the control that hides it
  std::u16string footer;
  TaskIcon footerIcon = TaskIcon::none;
  std::u16string verificationText;          // empty: no check box
  bool verificationChecked = false;
  bool hyperlinks = false;                  // texts may carry <a href="...">...</a> links
  bool commandLinks = false;                // custom buttons are shown as command links
  bool progressMarquee = false;
  bool cancellable = false;                 // Escape and the close box answer IDCANCEL
  bool topmost = false;
  bool foreground = false;
  bool hasInput = false;                    // an input field is shown
  int inputType = 0;                        // kind of input field (0 one line, 1 several lines, 8 password, ...)
  std::u16string inputText;                 // initial text of the input field
};

struct TaskDialogAnswer {
  int button = 0;                   // the answer of the pressed button
  bool verificationChecked = false; // final state of the verification check box
  std::u16string inputText;         // the text of the input field
};

// Shows a task dialog and fills answer; false when the presenter cannot show task dialogs.
using TaskPresenter = std::function<bool(const TaskDialogRequest &, TaskDialogAnswer &)>;

// Installs a task-dialog presenter for the whole process; an empty one restores the headless default, which writes
// the dialog's texts to standard error and answers at once with the default button (verification box and input
// text as given).
void setTaskPresenter(TaskPresenter presenter);

// Shows a task dialog through the current presenter. False (answer untouched) when the presenter cannot show it.
bool taskDialog(const TaskDialogRequest &request, TaskDialogAnswer &answer);

// The answers of the request's buttons in the order they are shown: the custom buttons, then the common ones.
std::vector<int> taskButtons(const TaskDialogRequest &request);

// The answer of the default button: defaultButton when a button answers so, else the first button's (IDOK when the
// request has no button at all).
int defaultTaskAnswer(const TaskDialogRequest &request);

} // namespace dialog
