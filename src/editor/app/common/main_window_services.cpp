/*
 * Keeps the one pointer through which the application layer reaches the main window, and holds the
 * helpers built on it. The pointer is not owned: installing another window or null destroys
 * nothing.
 */
#include "editor/app/common/main_window_services.h"

#include <string>

#include "ui/editor_control_ops.h"

namespace {

// Returns a reference to the static, so the getter and the setter work on the same pointer, null
// until one is installed.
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
  const uint32_t flags = windowflags::boxInformation | windowflags::boxNoStatusCopy;
  window->messageBox(text, u"Brindle: Feature Not Available", flags, u"Feature not yet available.", nullptr);
}

void MainWindowServices::gotoEditOffset(ui::EditorControl *view, int64_t offset) {
  if (!view) return;
  view->moveCursorIntoView(offset);
}
