#pragma once
// The buttons of a task dialog or message box as a window shows them: caption, answer and the object name a view
// gives the button. One table serves the task dialogs and the plain boxes (platform/dialog.h).
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace ui {

struct TaskButton {
  std::u16string caption;    // with "&" before the access key
  int answer = 0;            // dialog::IDOK, ..., or firstCustomButton + position
  std::u16string objectName; // "OKBtn", "CancelBtn", ..., "CustomBtn100", ...
  bool operator==(const TaskButton &) const = default;
};

// The request's buttons in the order they are shown: the custom ones, then the common ones.
std::vector<TaskButton> taskDialogButtons(const dialog::TaskDialogRequest &request);

// The buttons of a plain box with these flags (dialog::MB_*).
std::vector<TaskButton> messageBoxButtons(unsigned flags);

// The icon of a plain box with these flags.
dialog::TaskIcon messageBoxIcon(unsigned flags);

// A plain box as a task dialog request: caption as the title, text as the content, icon and owner.
dialog::TaskDialogRequest taskRequestOfMessageBox(const dialog::MessageBoxRequest &request);

} // namespace ui
