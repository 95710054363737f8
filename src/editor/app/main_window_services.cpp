#include "editor/app/main_window_services.h"

#include <string>

#include "ui/editor_control_ops.h"

namespace {

MainWindowServices *&installedMainWindow() {
  static MainWindowServices *window = nullptr;
  return window;
}

} // namespace

MainWindowServices *mainWindowServices() { return installedMainWindow(); }

void setMainWindowServices(MainWindowServices *window) { installedMainWindow() = window; }

void showNotBuiltBox(std::u16string_view what) {
  MainWindowServices *window = mainWindowServices();
  if (!window) return;
  const std::u16string text = u"This feature is not yet implemented: " + std::u16string(what) + u".";
  // 0x102: the information icon, the text not copied to the status bar.
  window->messageBox(text, u"Brindle: Feature Not Available", 0x102, u"Feature not yet available.", nullptr);
}

void MainWindowServices::gotoEditOffset(ui::EditorControl *view, int64_t offset) {
  if (!view) return;
  view->select(offset, offset);
  view->scrollToCursor();
}
