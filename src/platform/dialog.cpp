#include "platform/dialog.h"

#include "platform/text.h"

#include <cstdio>
#include <mutex>

namespace dialog {

namespace {

std::mutex g_mutex;
Presenter g_presenter;

int headless(const MessageBoxRequest &request) {
  std::string line = u16::toUtf8(request.caption) + ": " + u16::toUtf8(request.text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  return defaultAnswer(request.flags);
}

} // namespace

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
  Presenter presenter;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    presenter = g_presenter;
  }
  return presenter ? presenter(request) : headless(request);
}

} // namespace dialog
