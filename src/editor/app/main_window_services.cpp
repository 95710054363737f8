#include "editor/app/main_window_services.h"

#include "editor/app/fileinfoclass.h"
#include "ui/editor_control_ops.h"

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

void MainWindowServices::gotoEditOffset(ui::EditorControl *view, int64_t offset) {
  if (!view) return;
  view->select(offset, offset);
  view->scrollToCursor();
}
