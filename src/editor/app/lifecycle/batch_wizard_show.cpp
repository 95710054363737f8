/*
 * Brings up the Batch Wizard through its seam, creating the window first when there is none.
 * Whether this call created it then decides the minimised start and the loading of the last target
 * list, so a window that was already open keeps its list. The globals are optional: without them
 * only the logging and the start state are skipped.
 */
#include "editor/app/lifecycle/batch_wizard_show.h"

#include "base/debug_log.h"
#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/main_window_services.h"

void ShowBatchWizard(const void * /*sender*/, uint32_t flags) {
  BatchWizardSeam &wizard = batchWizard();
  EditorGlobals *globals = editorGlobals();
  bool created = false;
  if (!wizard.windowExists()) {
    if (globals && (globals->config.debugLogFlags & GlobalConfigClass::debugLogOn))
      DebugLog(globals->config, u"ShowBatchWizard(): attempting to create Batch Wizard form");
    if (!wizard.createWindow()) {
      showNotBuiltBox(u"the Batch Wizard's window");
      return;
    }
    created = true;
    if (globals) globals->vol.setState(volatileclass::stateBatchWizardCreated, true);
  }
  if (flags & (batchwizardflag::handOver | batchwizardflag::fromEditor)) wizard.setWindowFlags(batchwizardflag::windowFlag);
  if (wizard.isMinimised()) wizard.restoreWindow();
  if (created && globals && globals->vol.hasState(volatileclass::stateMinimized))
    wizard.showWindowMinimised();
  else
    wizard.showWindow();
  if (created && !(flags & batchwizardflag::handOver)) wizard.loadLastTargetList();
}
