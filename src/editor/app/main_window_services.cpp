#include "editor/app/main_window_services.h"

namespace {

MainWindowServices *&installedMainWindow() {
  static MainWindowServices *window = nullptr;
  return window;
}

} // namespace

MainWindowServices *mainWindowServices() { return installedMainWindow(); }

void setMainWindowServices(MainWindowServices *window) { installedMainWindow() = window; }
