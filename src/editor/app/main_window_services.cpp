#include "editor/app/main_window_services.h"

#include "editor/app/fileinfoclass.h"

namespace {

MainWindowServices *&installedMainWindow() {
  static MainWindowServices *window = nullptr;
  return window;
}

} // namespace

MainWindowServices *mainWindowServices() { return installedMainWindow(); }

void setMainWindowServices(MainWindowServices *window) { installedMainWindow() = window; }

std::unique_ptr<fileinfoclass> MainWindowServices::exchangeDocumentState(fileinfoclass &,
                                                                         std::unique_ptr<fileinfoclass>) {
  return nullptr;
}
