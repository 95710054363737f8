/*
 * Decides whether the editor may close and then takes it down. A close query runs canCloseEditor,
 * which asks the Batch Wizard, the engine's configuration and the open files in turn; any refusal
 * keeps the editor running. Once all agree it calls shutdownEditor, which gathers window state,
 * waits for link checks and writes the settings. An interactive close asks the user, while a quit,
 * marked by a state flag, skips most questions.
 */
#include "editor/app/lifecycle/editor_shutdown.h"

#include "base/registry_access.h"
#include "base/task_dialog.h"
#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/common/main_window_services.h"
#include "platform/clock.h"
#include "platform/dialog.h"

namespace {

using Work = MainWindowServices::ShutdownWork;

// Looks the main window up on every call, so a step is skipped when the window does not exist or
// has gone since the previous one.
void mainWindowWork(Work work) {
  if (MainWindowServices *window = mainWindowServices()) window->shutdownWork(work);
}

void statusText(const char16_t *text, uint32_t flags) {
  if (MainWindowServices *window = mainWindowServices()) window->setStatusBarText(text, flags);
}

int64_t runningLinkChecks(const EngineApi &api) {
  // An engine without this export counts as having no running checks, so nothing waits for it.
  return api.QNBGetInteger3EZ ? api.QNBGetInteger3EZ(editor::runningLinkChecks) : 0;
}

// The question of the link-check wait: true when the user forces the shutdown.
bool askForceShutdown() {
  TaskDialogParams params;
  params.setFooter(u"In most cases, it should be OK to force a shutdown while link checker threads are still active.",
                   4);
  const int32_t answer = KZTaskDialogMBW(
      nullptr,
      u"Some link checker threads are still active.\n\nDo you want to force a shutdown anyway? If 'No', then "
      u"Brindle will continue waiting for up to 10 minutes.",
      u"Brindle: Force Shutdown?", dialog::MB_YESNO | dialog::MB_ICONQUESTION | dialog::MB_SETFOREGROUND,
      u"Do you want to force a shutdown?", &params);
  // Any answer other than Yes, such as closing the box, means to go on waiting.
  return answer == dialog::IDYES;
}

} // namespace

bool editorCloseQuery(EditorGlobals *globals, const EngineApi &engine) {
  const bool mayClose = canCloseEditor(globals, engine);
  if (mayClose) {
    // Reached only after canCloseEditor has agreed; a refused close leaves the window as it was.
    if (MainWindowServices *window = mainWindowServices()) window->hideWindow();
  }
  return mayClose;
}

bool editorCloseQuery(EditorGlobals *globals, const EngineApi &engine, bool quit) {
  // Must come before the query, because canCloseEditor reads the quit flag to choose its path. The
  // flags are added to the others and are not taken back when the close is refused.
  if (quit && globals) globals->vol.stateFlags |= volatileclass::stateQuit | volatileclass::stateQuietStart;
  return editorCloseQuery(globals, engine);
}

bool canCloseEditor(EditorGlobals *globals, const EngineApi &api) {
  mainWindowWork(Work::closeTipWindow);
  // Without globals or a loaded engine library the close is allowed at once, and shutdownEditor is
  // not called.
  if (!globals || !globals->vol.isLibraryLoaded()) return true;
  volatileclass &state = globals->vol;
  mainWindowWork(Work::freeDownloads);
  const bool quit = state.hasState(volatileclass::stateQuit);
  BatchWizardSeam &wizard = batchWizard();
  if (quit) {
    // A quit does not interrupt a busy wizard: it refuses this close with a status text instead of
    // a box, so the close has to be requested again later.
    if (isBatchWizardBusy()) {
      statusText(u"Quit signal received--waiting for Batch Wizard to finish before exiting...",
                 windowflags::statusNotice);
      return false;
    }
    statusText(u"Quit signal received--exiting--unsaved changes will be lost.", windowflags::statusError);
  }
  if (isBatchWizardBusy()) {
    wizard.showWindow();
    KZTaskDialogMBW(nullptr,
                    u"The Batch Wizard is processing. Before exiting, the Batch Wizard must finish.\n\nPlease stop "
                    u"the Batch Wizard processing if you still want to exit.",
                    u"Brindle: Batch Wizard is Processing.",
                    dialog::MB_OK | dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND,
                    u"Brindle: The Batch Wizard is still processing.", nullptr);
    return false;
  }
  api.QNBSetFlag2(editor::engineFlags, editor::engineAbortLinkChecks, 1);
  if (!quit) {
    // An answer of 1 means that the user wants to stay, here as in the target list question and
    // the file closing below.
    if (api.QNBHTMLConfiguration(state.ownerWindow, state.configHandle, editor::mayCloseConfiguration) == 1)
      return false;
    if (wizard.windowExists()) {
      if (wizard.askSaveTargetList() == 1) return false;
      wizard.exitWindow();
    }
  }
  mainWindowWork(Work::takeEditorFont);
  MainWindowServices *window = mainWindowServices();
  // Files are closed before shutdownEditor, so a cancelled save still leaves a running editor. A
  // quit makes just this one pass; an interactive close records the open files and makes a second
  // one.
  if (window && window->closeAllFiles(quit ? 26 : 24) == 1) return false;
  if (!quit && window) {
    window->saveLastOpenFiles();
    if (window->closeAllFiles(11) == 1) return false;
  }
  shutdownEditor(globals, api);
  return true;
}

void waitForLinkChecks(const EngineApi &api) {
  if (runningLinkChecks(api) <= 0) return;
  statusText(u"<blink><b>Stopping link check</b> before exiting...</blink>",
             windowflags::statusNotice | windowflags::statusMarkup);
  // Elapsed time is measured from here and never restarted, so time spent in a question box counts
  // towards the later limits.
  const uint64_t start = sysclock::tickCountMs();
  int questions = 0;
  while (runningLinkChecks(api) > 0) {
    if (MainWindowServices *window = mainWindowServices()) window->pumpEvents(linkCheckPumpMs);
    const uint64_t elapsed = sysclock::tickCountMs() - start;
    // At most two questions are asked. The first limit asks only while none has been asked, the
    // second while fewer than two have. If the first box stays open past the second limit, the
    // next round asks again at once.
    if ((elapsed > linkCheckFirstQuestionMs && questions == 0) ||
        (elapsed > linkCheckSecondQuestionMs && questions < 2)) {
      ++questions;
      if (askForceShutdown()) {
        api.QNBSetFlag2(editor::engineFlags, editor::engineForceLinkCheckShutdown, 1);
        return;
      }
      // Goes back to the running count first, since the checks may have ended while the box was
      // open.
      continue;
    }
    // Gives up without setting the force flag; shutdown then continues although checks may still
    // be running.
    if (elapsed > linkCheckGiveUpMs) return;
  }
}

void shutdownEditor(EditorGlobals *globals, const EngineApi &api) {
  if (!globals) return;
  volatileclass &state = globals->vol;
  MainWindowServices *window = mainWindowServices();
  mainWindowWork(Work::takePlacement);
  // The window stays visible while link checks run, so that the wait's status text can be seen.
  // The placement is taken before it is hidden.
  if (window && runningLinkChecks(api) <= 0) window->hideWindow();
  mainWindowWork(Work::saveToolBars);
  mainWindowWork(Work::savePanelStates);
  // Set before waitForLinkChecks, which pumps events: receiveChannelText refuses texts from other
  // starts once this is set.
  state.shuttingDown = 1;
  mainWindowWork(Work::destroyDeferredDocuments);
  mainWindowWork(Work::detachDocuments);
  waitForLinkChecks(api);
  mainWindowWork(Work::saveViews);
  mainWindowWork(Work::keepLayout);
  if (globals->options && (globals->options->flags3 & editorflags::forgetWebPasswords))
    deleteStoredWebCredentials(globals->config.registry.get(),
                               reinterpret_cast<const void *>(static_cast<intptr_t>(state.ownerWindow)), 2, 0);
  // A quit does not ask about the wizard's target list in canCloseEditor, so a window that is
  // still there is saved and freed here.
  if (batchWizard().windowExists()) batchWizard().saveAndFree();
  mainWindowWork(Work::saveRecentLists);
  mainWindowWork(Work::keepSplitters);
  // Comes after the steps that collect placement, tool bars, views and recent lists, so that
  // whatever they leave in the globals is written too.
  saveEditorSettings(*globals);
  // The engine's configuration is written separately from the editor's settings, and only with a
  // valid handle and a bound export.
  if (state.configHandle >= 0 && api.QNBWriteToRegistry) api.QNBWriteToRegistry(state.ownerWindow, state.configHandle, 0);
  mainWindowWork(Work::destroyDocumentStates);
}
