#pragma once
// The task dialog and the plain box as a Qt window: title, icon, main instruction, content, an expandable text,
// input field, verification check box, the buttons (custom ones answer 100 up) and a footer with its icon. The
// buttons come from ui/task_dialog_buttons.h; the widgets carry object names for tests and screenshots:
// "IconImg", "MainInstructionLbl", "ContentLbl", "ExpandBtn", "ExpandedLbl", "InputEdt", "VerificationChk",
// "FooterIconImg", "FooterLbl" and the buttons' own names ("OKBtn", "CustomBtn100", ...).
#include <QDialog>

#include <vector>

#include "platform/dialog.h"
#include "ui/task_dialog_buttons.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace ui {

class TaskDialogView : public QDialog {
public:
  TaskDialogView(const dialog::TaskDialogRequest &request, const std::vector<TaskButton> &buttons, int defaultAnswer,
                 QWidget *parent = nullptr);

  // The answer: the pressed button's (the default one's until a button is pressed), the check box and the input.
  dialog::TaskDialogAnswer answer() const;

protected:
  void reject() override;

private:
  void answerWith(int answer);

  int answer_;
  bool cancellable_;
  QCheckBox *verification_ = nullptr;
  QLineEdit *input_ = nullptr;
  QPlainTextEdit *inputLines_ = nullptr;
};

// Shows the task dialog modally and fills answer. True.
bool showTaskDialog(const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer);

// Shows the plain box modally; its answer.
int showMessageBox(const dialog::MessageBoxRequest &request);

} // namespace ui
