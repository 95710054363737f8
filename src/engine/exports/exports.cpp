// The library's entry and exit, and the test hook.
#include "engine/exports/exports.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/engine_services.h"
#include "engine/exports/export_guard.h"
#include "platform/dialog.h"

namespace {

// Set by an exit handler: the process is ending, so the library's exit does not tear the engine down (the
// process's other static objects may be gone already).
std::atomic<bool> g_processExiting{false};

void markProcessExiting() { g_processExiting.store(true); }

__attribute__((constructor)) void libraryLoaded() {
  engineRecordModule(reinterpret_cast<const void *>(&libraryLoaded));
  std::atexit(markProcessExiting);
}

// When the library is unloaded while the process goes on, the engine is shut down without waiting. While link
// checks still run on their threads the state is left alone: those threads use it.
__attribute__((destructor)) void libraryUnloaded() {
  if (g_processExiting.load()) return;
  EngineGlobals *globals = engineGlobals();
  if (globals && globals->runningLinkChecks.load() > 0) return;
  try {
    engineShutdown(ShutdownWait::never);
  } catch (...) {
  }
}

// The dialogs of the engine go to the recorder.
void installRecorder(BRDDialogRecorder recorder, void *context) {
  if (!recorder) {
    dialog::setPresenter(nullptr);
    dialog::setTaskPresenter(nullptr);
    return;
  }
  dialog::setPresenter([recorder, context](const dialog::MessageBoxRequest &request) {
    BRDDialogRecord record{};
    record.kind = 0;
    record.type = request.flags;
    record.title = request.caption.c_str();
    record.mainInstruction = u"";
    record.content = request.text.c_str();
    record.footer = u"";
    record.expandedText = u"";
    record.defaultButton = dialog::defaultAnswer(request.flags);
    return static_cast<int>(recorder(context, &record));
  });
  dialog::setTaskPresenter([recorder, context](const dialog::TaskDialogRequest &request,
                                               dialog::TaskDialogAnswer &answer) {
    std::vector<int32_t> buttons;
    for (int button : dialog::taskButtons(request)) buttons.push_back(button);
    BRDDialogRecord record{};
    record.kind = 1;
    record.title = request.title.c_str();
    record.mainInstruction = request.mainInstruction.c_str();
    record.content = request.content.c_str();
    record.footer = request.footer.c_str();
    record.expandedText = request.expandedText.c_str();
    record.icon = static_cast<int32_t>(request.icon);
    record.footerIcon = static_cast<int32_t>(request.footerIcon);
    record.buttons = buttons.data();
    record.buttonCount = static_cast<int32_t>(buttons.size());
    record.defaultButton = dialog::defaultTaskAnswer(request);
    int32_t button = recorder(context, &record);
    if (button < 0) return false;
    answer.button = button;
    answer.verificationChecked = request.verificationChecked;
    answer.inputText = request.inputText;
    return true;
  });
}

} // namespace

BRD_EXPORT int64_t BRDTestHook(int32_t operation, void *function, void *context) {
  return runExport(u"BRDTestHook", -1, [&]() -> int64_t {
    switch (operation) {
    case BRDTestSetDialogRecorder:
      installRecorder(reinterpret_cast<BRDDialogRecorder>(function), context);
      return 0;
    case BRDTestShutDown:
      engineShutdown();
      return 0;
    case BRDTestEditServices:
      if (!function) return -1;
      reinterpret_cast<void (*)(EngineServices &, void *)>(function)(engineServices(), context);
      return 0;
    default:
      return -1;
    }
  });
}
