// The start-up steps that the first idle calls run: reopening the last documents, the quit timer, the one-time
// notices, and the offer of the copies a quit left.
#include "base/registry_access.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "editor/main/open_document.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace mainwin {

namespace {

// The path from the root of the key below the product's key.
std::u16string editorKeyPath(std::u16string_view below) {
  // The path begins with a backslash and has another between the product's key and below.
  std::u16string path = u"\\";
  path += productRegistryKey;
  path += u"\\";
  path += below;
  return path;
}

constexpr std::u16string_view elevatedNotice =
    u"\n*** Running With Administrator Rights ***\n\nBrindle is running as the system administrator (root). This is "
    u"not normal.\n\nIt may have been caused by starting it with sudo or from another program that runs as root.\n\n"
    u"It may cause settings and file history to be different than expected.";

} // namespace

// Runs the first idle step. The last documents are reopened before the recovery copies are
// offered, and both come before the tab controls and the caption are brought up to date, so these
// reflect whatever was opened.
void MainWindowModel::goFirstTimeIdleStuff() {
  host_.closeSplash();
  if ((options_.flags40 & f40Maximised) != 0) host_.setWindowState(stateMaximised);
  ready = true;
  startTick_ = sysclock::tickCountMs();
  // The flag keeps a repeated call from adding the button twice.
  if (!dynamicHelpAdded_) {
    dynamicHelpAdded_ = true;
    host_.addDynamicHelpButton();
  }
  if ((options_.optionsFlags40 & opt40ReopenLastDocuments) != 0) reopenLastDocuments();
  offerRecoveryCopies();
  host_.updateTabControls();
  host_.setSplashStatus(u"Finishing up...");
  loadSearchHistory();
  host_.setCaption(buildTitleBarText());
  host_.enableFiveMinuteTimer();
  // Replaces the tick taken above, so time spent reopening documents or waiting for the recovery
  // answer does not count from here on.
  startTick_ = sysclock::tickCountMs();
}

// Guards against a document that brings the program down. The registry value is "1" while
// documents are being opened and "0" afterwards. If the program ends in between, the next start
// finds "1", resets it and opens nothing, and the start after that tries again.
void MainWindowModel::reopenLastDocuments() {
  RegistryAccess access;
  const std::u16string editorPath = editorKeyPath(keyEditor);
  StrStore reopening;
  if (access.openKey(editorPath, true)) access.readString(valueReopeningLastDocs, reopening);
  // A key that cannot be opened leaves the text empty, which counts as no problem last time. This
  // return comes before busyCount_ is raised, so there is nothing to undo.
  if (reopening.view() == u"1") {
    access.writeString(valueReopeningLastDocs, u"0");
    status_.setStatusBarText(u"Not reopening documents because of a possible problem last time.", statusError);
    return;
  }
  // Paired with the decrement at the end; a return added between the two would leave the count
  // raised.
  ++busyCount_;
  host_.setSplashStatus(u"Reopening last open documents...");
  StringArrayStore list;
  list.readRegistry(&access, RegistryRoot::currentUser, editorKeyPath(keyLastOpenFiles), StringArrayStore::allEntries,
                    0);
  const uint64_t n = list.count();
  // Decided once, so that the cursor is reset exactly when it was set.
  const bool busyCursor = n >= busyCursorDocuments;
  if (n > 0) {
    if (busyCursor) host_.setBusyCursor(true);
    status_.setStatusBarText(u16::formatString(u"Reopening %llu last opened %ls...",
                                               static_cast<unsigned long long>(n), n == 1 ? u"document" : u"documents"),
                             statusSuccess);
  }
  // The mark must be written before the first document is opened, or a crash there would go
  // unnoticed. The list was read through the same access object, so the editor key is opened again
  // first.
  if (access.openKey(editorPath, true)) access.writeString(valueReopeningLastDocs, u"1");
  for (uint64_t i = 0; i < n; ++i) {
    // Column 0 of the entry holds the code page. Any negative value is passed on as -1; others go
    // through unchanged.
    const int32_t codePage = list.getValue(static_cast<int64_t>(i), 0);
    const int32_t result = host_.openDocument(list.textAt(i).view(), codePage < 0 ? -1 : codePage, reopenRequestFlags);
    // Leaves the remaining documents closed but still runs the lines below, so a cancelled
    // reopening is not taken for a crash at the next start.
    if (result == openStopped || result == openCancelled) break;
  }
  if (access.openKey(editorPath, true)) access.writeString(valueReopeningLastDocs, u"0");
  host_.selectFirstTabs();
  if (n > 0) status_.setStatusBarText(u"Done reopening documents.", 0);
  if (busyCursor) host_.setBusyCursor(false);
  --busyCount_;
}

// Asks once for all copies together; without copies no question appears.
void MainWindowModel::offerRecoveryCopies() {
  std::vector<RecoveryDocument> copies = readRecoveryCopies();
  if (copies.empty()) return;
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: Recover Documents?";
  request.mainInstruction = u"Reopen the documents that had unsaved changes?";
  request.content = u16::formatString(
      u"The program was told to quit while %llu %ls unsaved changes. Copies of %ls were kept.",
      static_cast<unsigned long long>(copies.size()), copies.size() == 1 ? u"document had" : u"documents had",
      copies.size() == 1 ? u"it" : u"them");
  request.icon = dialog::TaskIcon::question;
  // The order matters: the first button is answered as firstCustomButton and means reopen.
  request.customButtons = {u"&Reopen", u"&Not Now"};
  request.defaultButton = dialog::firstCustomButton;
  request.foreground = true;
  dialog::TaskDialogAnswer answer;
  // When the task dialog cannot be shown, a plain Yes/No box asks the same question. Yes becomes
  // the first custom button and any other answer the second, so the test below serves both ways of
  // asking.
  if (!dialog::taskDialog(request, answer)) {
    answer.button = dialog::messageBox(nullptr, request.mainInstruction + u"\n\n" + request.content, request.title,
                                       dialog::MB_YESNO | dialog::MB_ICONQUESTION) == dialog::IDYES
                        ? dialog::firstCustomButton
                        : dialog::firstCustomButton + 1;
  }
  // Not now: the copies stay for the next start.
  if (answer.button != dialog::firstCustomButton) return;
  // The copies are discarded only after the loop has handed each one to the host. If the program
  // ends during the loop, they have not yet been discarded here.
  for (const RecoveryDocument &copy : copies) host_.openRecoveredDocument(copy);
  discardRecoveryCopies();
}

// With f5MessageLinesWithResults set, the message lines also need f40ResultsWindow; with it clear,
// the results window does not matter. Closing turns them off in either case.
bool messageLinesActive(const WindowOptions &options, bool closing) {
  return (options.optionsFlags40 & opt40MessageLines) != 0 && !closing &&
         ((options.flags5 & f5MessageLinesWithResults) == 0 || (options.flags40 & f40ResultsWindow) != 0);
}

// Gathers the window's options from two records, the editor options and the view settings. A
// record that is absent leaves its fields at their defaults. keepWindowOptions writes the same
// fields back, so a field added here must be added there too, or its changes are lost.
WindowOptions windowOptionsOf(const EditorGlobals &globals) {
  WindowOptions options;
  if (const EditorOptions *stored = globals.options.get()) {
    options.flags40 = stored->flags40;
    options.flags2V45 = stored->flags2V45;
    options.flags3 = stored->flags3;
    options.flags4 = stored->flags4;
    options.flags5 = stored->flags5;
    options.flags6 = stored->flags6;
    options.tipFlags = stored->tipFlags;
    options.tipFlags2 = stored->tipFlags2;
    options.horzSplit1Position = stored->horzSplit1Position;
  }
  if (globals.viewSettings) options.optionsFlags40 = globals.viewSettings->flags;
  return options;
}

// The reverse of windowOptionsOf. An absent record is skipped, not created, so its values are not
// kept.
void keepWindowOptions(const WindowOptions &options, EditorGlobals &globals) {
  if (EditorOptions *stored = globals.options.get()) {
    stored->flags40 = options.flags40;
    stored->flags2V45 = options.flags2V45;
    stored->flags3 = options.flags3;
    stored->flags4 = options.flags4;
    stored->flags5 = options.flags5;
    stored->flags6 = options.flags6;
    // The tip window of the start keeps its "show tips at start-up" bit in the stored record itself.
    stored->tipFlags = (options.tipFlags & ~tipsAtStartup) | (stored->tipFlags & tipsAtStartup);
    stored->tipFlags2 = options.tipFlags2;
    stored->horzSplit1Position = options.horzSplit1Position;
  }
  if (globals.viewSettings) globals.viewSettings->flags = options.optionsFlags40;
}

// The first-run state is inverted: modeSettingsRead is set when this is not the first run. A first
// run started minimised therefore gives modeStartMinimised alone.
uint32_t startModeOf(const EditorGlobals &globals) {
  const volatileclass &state = globals.vol;
  uint32_t mode = 0;
  if (!state.hasState(volatileclass::stateFirstRun)) mode |= modeSettingsRead;
  if (state.hasState(volatileclass::stateQuietStart)) mode |= modeQuietStart;
  if (state.hasState(volatileclass::stateMinimized)) mode |= modeStartMinimised;
  return mode;
}

void MainWindowModel::goSecondTimeIdleStuff() {
  host_.saveWindowPlacement();
  host_.enableQuitTimer();
  // Without modeSettingsRead this is a first run, so the tips are shown; they go through the
  // command queue instead of being opened inside the idle call.
  if ((mode & modeSettingsRead) == 0) queue_.queueCommand(cmdShowStartupTips, u"", queueInternal);
  if ((options_.flags40 & f40BrowserEnabled) != 0 && (mode & modeQuietStart) == 0) {
    status_.setStatusBarText(u"Navigating to location with web browser...", 0);
    host_.navigateBrowserStartPage();
  }
  // Comes last, after the window placement has been saved.
  if ((mode & modeStartMinimised) != 0) host_.minimiseApplication();
}

void MainWindowModel::goThirdTimeIdleStuff() {}

void MainWindowModel::go5TimeIdleStuff() {
  interfaceFlags |= ifStartupSettled;
  // Toolbars can be dragged unless f4LockToolbars is set.
  host_.allowToolbarDragging((options_.flags4 & f4LockToolbars) == 0);
}

void MainWindowModel::go10TimeIdleStuff() {
  // A quiet start never shows the notice, and the host is then not even asked about its rights.
  // The result is stored because the notice may have to wait: showElevatedNoticeWhenFree leaves it
  // pending while a modal window is open, and a later call shows it.
  elevatedNoticePending_ = (mode & modeQuietStart) == 0 && host_.runningElevated();
  showElevatedNoticeWhenFree();
  host_.runQuickUpdateCheck();
}

void MainWindowModel::showElevatedNoticeWhenFree() {
  // The idle steps also run while a modal window waits: the notice would open as a second modal window over it.
  if (!elevatedNoticePending_ || host_.modalWindowOpen()) return;
  // Cleared before the tip opens, so that a call arriving while the tip is up does not show it
  // again. showTip gets the address of tipFlags2, so a change it makes there lands in options_.
  elevatedNoticePending_ = false;
  host_.showTip(elevatedNotice, &options_.tipFlags2, tipElevated);
}

} // namespace mainwin
