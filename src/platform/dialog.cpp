#include "platform/dialog.h"

#include "platform/text.h"

#include <cstdio>
#include <mutex>

namespace dialog {

namespace {

std::mutex g_mutex;
Presenter g_presenter;
TaskPresenter g_taskPresenter;
PresenterLoader g_loader;

int headless(const MessageBoxRequest &request) {
  std::string line = u16::toUtf8(request.caption) + ": " + u16::toUtf8(request.text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  return defaultAnswer(request.flags);
}

// The headless task dialog: its texts go to standard error, the default button answers.
bool headlessTask(const TaskDialogRequest &request, TaskDialogAnswer &answer) {
  std::string text = u16::toUtf8(request.title) + ": " + u16::toUtf8(request.mainInstruction);
  if (!request.content.empty()) text += "\n" + u16::toUtf8(request.content);
  if (!request.expandedText.empty()) text += "\n" + u16::toUtf8(request.expandedText);
  if (!request.footer.empty()) text += "\n" + u16::toUtf8(request.footer);
  text += "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  answer.button = defaultTaskAnswer(request);
  answer.verificationChecked = request.verificationChecked;
  answer.inputText = request.inputText;
  return true;
}

// The presenter of slot, after the loader ran once when none was installed.
template <class P> P presenterOf(const P &slot) {
  PresenterLoader loader;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (slot) return slot;
    loader = g_loader;
  }
  if (loader) loader();
  std::lock_guard<std::mutex> lock(g_mutex);
  return slot;
}

} // namespace

void setPresenterLoader(PresenterLoader loader) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_loader = std::move(loader);
}

int defaultAnswer(unsigned flags) {
  static const int buttons[][3] = {
      {IDOK, IDOK, IDOK},               {IDOK, IDCANCEL, IDCANCEL},   {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL},          {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL},
      {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
  };
  unsigned type = flags & 0xF;
  unsigned which = (flags >> 8) & 0xF;
  if (type > 6) type = 0;
  if (which > 2) which = 0;
  return buttons[type][which];
}

void setPresenter(Presenter presenter) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_presenter = std::move(presenter);
}

int messageBox(const void *owner, std::u16string text, std::u16string caption, unsigned flags) {
  MessageBoxRequest request{owner, std::move(caption), std::move(text), flags};
  const Presenter presenter = presenterOf(g_presenter);
  return presenter ? presenter(request) : headless(request);
}

void setTaskPresenter(TaskPresenter presenter) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_taskPresenter = std::move(presenter);
}

bool taskDialog(const TaskDialogRequest &request, TaskDialogAnswer &answer) {
  const TaskPresenter presenter = presenterOf(g_taskPresenter);
  return presenter ? presenter(request, answer) : headlessTask(request, answer);
}

std::vector<int> taskButtons(const TaskDialogRequest &request) {
  std::vector<int> answers;
  for (size_t i = 0; i < request.customButtons.size(); ++i) answers.push_back(firstCustomButton + static_cast<int>(i));
  static const struct {
    unsigned bit;
    int answer;
  } common[] = {{TDB_OK, IDOK},         {TDB_YES, IDYES},       {TDB_NO, IDNO},
                {TDB_RETRY, IDRETRY},   {TDB_CANCEL, IDCANCEL}, {TDB_CLOSE, IDCLOSE}};
  for (const auto &button : common) {
    if (request.commonButtons & button.bit) answers.push_back(button.answer);
  }
  return answers;
}

int defaultTaskAnswer(const TaskDialogRequest &request) {
  std::vector<int> answers = taskButtons(request);
  if (answers.empty()) return IDOK;
  for (int answer : answers) {
    if (answer == request.defaultButton) return answer;
  }
  return answers.front();
}

} // namespace dialog
