/*
 * Turns the Batch Wizard's commands into changes of the target list and its options, runs a job on
 * its own thread and shows the progress. goProcess builds the job and starts the thread,
 * progressTimerTick shows what the run has left for display, and runEnded releases the job once
 * the thread has marked its end. runControlFlags carries pause and stop from the window to the
 * run, and runFinished_ carries the end back. Edits mark the list unsaved, and askSaveTargetList
 * must agree before a list is replaced or the window closes. The totals are copied out of the job
 * before it goes, because the statistics are shown afterwards.
 */
#include "wizard/window/batch_wizard_window.h"

#include "base/date_time_text.h"
#include "base/global_config.h"
#include "host/engine_api.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/sleep.h"
#include "platform/text.h"
#include "wizard/core/job_run.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/target_list_file.h"
#include "wizard/window/wizard_options_model.h"

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <thread>

namespace {

constexpr const char16_t *windowTitle = u"Batch Wizard - Brindle Zir";
constexpr size_t paneLineLimit = 11000;
// The notice in drainLines spells this number out as text, so the two have to change together.
constexpr size_t paneLinesDropped = 1000;
constexpr size_t droppedFilesAsked = 1000;
constexpr size_t droppedFilesSlow = 200;
constexpr size_t recentListLimit = 15;
constexpr int32_t engineLinkCount = 16001;    // the links in the engine's link cache
constexpr int32_t engineLinksFinished = 16012; // the links whose check has finished
// Milliseconds between two reads of the engine's link counts; showProgress works from the cached
// counts in between.
constexpr uint64_t linkReadInterval = 5000;

// The tools for which the link checking setting means something. For the others the panel shows
// NA, the confirm box names no report format, and an ordinary run ends without statistics.
bool linkCapable(int32_t tool) { return tool == 1 || tool == 7 || tool == 8; }

std::u16string number(int64_t value) { return u16::fromUtf8(std::to_string(value)); }

// The text is lowered before the search, so the literal has to stay in lower case: "50% Complete"
// matches.
bool containsPercentComplete(const std::u16string &text) {
  return u16::lowered(text).find(u"% complete") != std::u16string::npos;
}

// A dialog that cannot be shown is answered with the request's default, so callers get a usable
// button in either case.
int taskAnswer(dialog::TaskDialogRequest &request) {
  dialog::TaskDialogAnswer answer;
  if (!dialog::taskDialog(request, answer)) return dialog::defaultTaskAnswer(request);
  return answer.button;
}

void errorBox(const char16_t *title, const char16_t *instruction, const char16_t *text, dialog::TaskIcon icon) {
  dialog::TaskDialogRequest request;
  request.title = title;
  request.mainInstruction = instruction;
  request.content = text;
  request.icon = icon;
  request.commonButtons = dialog::TDB_OK;
  taskAnswer(request);
}

// Closing the box counts as no, like any result other than the Yes button.
bool yes(const std::u16string &text, const std::u16string &caption) {
  return dialog::messageBox(nullptr, text, caption, dialog::MB_YESNO | dialog::MB_ICONQUESTION) == dialog::IDYES;
}

// Moves the name to the front, so the newest list comes first and no name appears twice. Names are
// compared exactly, letter case included. The name must not be a reference into recentLists, since
// the erase would shift it before it is inserted.
void addRecent(BatchWizClass &options, const StrStore &name) {
  if (name.isEmpty()) return;
  auto &recent = options.recentLists;
  recent.erase(std::remove_if(recent.begin(), recent.end(), [&](const StrStore &s) { return s.view() == name.view(); }),
               recent.end());
  recent.insert(recent.begin(), name);
  if (recent.size() > recentListLimit) recent.resize(recentListLimit);
}

// Returns list.size() for a target that is not in the list; commandContext relies on that to
// recognize a stale pointer. Only pointers are compared, so the target itself is never touched.
size_t rowOf(BatchWizTargetList &list, const BatchWizTargetClass *target) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list.at(i) == target) return i;
  return list.size();
}

} // namespace

// The list file comes before the title and the message window before both: "a.lst" with a message
// window named "X" gives "(X) a.lst - Batch Wizard - Brindle Zir".
std::u16string batchWizardCaption(const StrStore &listFile, const std::u16string &messageWindow, uint32_t flags) {
  std::u16string text;
  if (!(flags & captionflag::withoutListFile) && !listFile.isEmpty()) text.append(listFile.view()).append(u" - ");
  text.append(windowTitle);
  if (!messageWindow.empty()) text = u"(" + messageWindow + u") " + text;
  return text;
}

BatchWizardWindow::BatchWizardWindow(BatchWizardState &state, BatchWizTargetList &list, BatchWizardView &view)
    : state_(state), list_(list), view_(view) {
  // A state that already carries list options keeps them; only a fresh one gets the defaults.
  if (!state_.currentList) syncOptionsPage(optionspage::newOptions);
  // The callback holds this window's address in a state that the window does not own, which is why
  // the destructor clears it.
  state_.windowBusy = [this] { return busy(); };
  echo = [](const std::u16string &line) {
    const std::string bytes = u16::toUtf8(line) + "\n";
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // Flushed line by line, so a program reading the output through a pipe sees each line as it is
    // written.
    std::fflush(stdout);
  };
  pane_.push_back({u"When a Batch Wizard job is run, its progress is displayed here.", 0});
  pane_.push_back({u"Right-click to display some options, like word wrapping.", 0});
}

// The run's thread uses the job, the list and this window, so the window may not go before the run
// has ended.
BatchWizardWindow::~BatchWizardWindow() {
  if (job_) {
    // Stop is set before pause is cleared: a paused run that wakes must already find the stop, or
    // it would go on working for a moment.
    runControlFlags.fetch_or(jobrun::stop);
    runControlFlags.fetch_and(~jobrun::pause);
    job_->stopFeeding();
    waitForRun();
  }
  state_.windowBusy = nullptr;
}

// --- caption, status and panel ----------------------------------------------------------------------------------------

std::u16string BatchWizardWindow::caption(uint32_t flags) const {
  return batchWizardCaption(state_.options.currentListFile, messageWindowName, flags);
}

void BatchWizardWindow::setCaption(uint32_t flags) {
  lastCaption_ = caption(flags);
  view_.setCaption(lastCaption_);
}

// One bit takes effect per call, the first in the order tested here: listCount together with saved
// shows the target count. Without a known bit the old text stays.
void BatchWizardWindow::updateStatusBar(uint32_t flags) {
  std::u16string text;
  if (flags & statusbar::listCount) {
    const size_t n = list_.size();
    view_.setTargetListCaption(u"Target List (" + number(static_cast<int64_t>(n)) + u")");
    text = number(static_cast<int64_t>(n)) + (n == 1 ? u" target." : u" targets.");
  } else if (flags & statusbar::processing) {
    text = u"Processing targets... please wait...";
    view_.setProgressBar(0, false);
  } else if (flags & statusbar::complete) {
    text = u"Processing complete.";
    view_.setProgressBar(100, false); // a complete run reads 100 %
    // The statistics come from totals_, so keepTotals must have run first, as it does in runEnded.
    view_.setInfoPanel(statisticsText(), false);
  } else if (flags & statusbar::saved) {
    text = u"Target list saved.";
  } else if (flags & statusbar::aborting) {
    text = u"Aborting target list processing... please wait...";
  }
  if (!text.empty()) {
    statusText_ = text;
    view_.setStatusText(text);
  }
}

std::u16string BatchWizardWindow::subtypeInForce() const {
  const BatchWizClass &o = state_.options;
  // A validation type that the engine does not offer leaves the engine's full validation in force, which the
  // options dialog shows in its place.
  return o.findJobSubtype(engine) == -1 ? std::u16string(wizOptFullSubtype) : std::u16string(o.jobsubtype.view());
}

std::u16string BatchWizardWindow::infoPanelText() const {
  const BatchWizClass &o = state_.options;
  std::u16string tool(o.toolName(false).view());
  if (o.tool == 1 && !o.jobsubtype.isEmpty()) tool += u" (" + subtypeInForce() + u")";
  std::u16string text = u"<b>Tool:</b> " + tool + u", <b>Link Checking:</b> ";
  text += linkCapable(o.tool) ? ((o.flags & bwflags::linkChecking) ? u"Enabled" : u"Disabled") : u"NA";
  if (list_.empty())
    text += std::u16string(u" / <a href=\"") + productWebSite + u"brindle/help/index.html?wizard_main.htm\">Online Batch "
                                                                 u"Wizard Help</a>";
  return text;
}

// toolText wins when both bits are given. The status text goes to the status line rather than the
// panel, and is ignored when no text is passed.
void BatchWizardWindow::updateInfoPanel(const std::u16string *text, uint32_t flags) {
  if (flags & infopanel::toolText)
    view_.setInfoPanel(infoPanelText(), true);
  else if ((flags & infopanel::statusText) && text)
    view_.setStatusText(*text);
}

// --- list commands ----------------------------------------------------------------------------------------------------

void BatchWizardWindow::markModified() {
  // askSaveTargetList asks only while saved is false. The commands are refreshed because their
  // context reports the saved state.
  list_.saved = false;
  view_.commandsChanged();
}

// An empty vector leaves the saved state alone but still refreshes the rows and the count.
void BatchWizardWindow::addTargets(const std::vector<StrStore> &texts, uint16_t how) {
  for (const StrStore &text : texts) insertTarget(nullptr, &list_, &text, nullptr, how, &state_.options);
  if (!texts.empty()) markModified();
  view_.rowsChanged();
  updateStatusBar(statusbar::listCount);
}

void BatchWizardWindow::dropFiles(const std::vector<StrStore> &paths) {
  const size_t n = paths.size();
  // A single dropped .lst file, in any letter case, is opened as the target list. Among several
  // files it is added as a target like the others.
  if (n == 1 && paths[0].view().size() >= 4 && u16::lowered(paths[0].view()).ends_with(u".lst")) {
    openTargetList(&paths[0], openlist::named, nullptr);
    return;
  }
  // The question comes from 1001 files on; exactly 1000 are added without asking.
  if (n > droppedFilesAsked &&
      !yes(u"You dropped " + number(static_cast<int64_t>(n)) +
               u" files onto the Batch Wizard. Are you sure you want to add all these as targets?",
           u"Brindle Batch Wizard: Add " + number(static_cast<int64_t>(n)) + u" targets?"))
    return;
  std::u16string status = u"Adding targets from list of " + number(static_cast<int64_t>(n)) + u" dropped files.";
  if (n > droppedFilesSlow) status += u" This could take awhile.";
  statusText_ = status;
  view_.setStatusText(status);
  // Paths longer than 4096 units are left out here, before any target is made from them.
  std::vector<StrStore> kept;
  for (const StrStore &path : paths)
    if (path.length <= 4096) kept.push_back(path);
  addTargets(kept, inserthow::file | inserthow::sorted | inserthow::subfolderRule | inserthow::unsortedView);
  // addTargets ends by writing the target count to the status line, so the text about the dropped
  // files is put back.
  statusText_ = status;
  view_.setStatusText(status);
}

void BatchWizardWindow::deleteSelected() {
  const std::vector<BatchWizTargetClass *> selected = view_.selectedTargets();
  if (selected.empty()) {
    errorBox(u"Brindle: First Select Targets to Delete", u"Please select targets to delete.",
             u"You must first select the targets to delete.", dialog::TaskIcon::error);
    return;
  }
  dialog::TaskDialogRequest request;
  const std::u16string n = number(static_cast<int64_t>(selected.size()));
  if (selected.size() == 1) {
    request.title = u"Brindle: Delete Target?";
    request.mainInstruction = u"Delete the selected target?";
    request.content = u"Are you sure that you want to delete the selected target?";
  } else {
    request.title = u"Brindle: Delete " + n + u" Selected Targets?";
    request.mainInstruction = u"Delete the " + n + u" selected targets?";
    request.content = u"Are you sure that you want to delete the " + n +
                      u" selected targets? This operation cannot be undone.";
  }
  request.icon = dialog::TaskIcon::question;
  request.footer = u"This operation cannot be undone.";
  request.footerIcon = dialog::TaskIcon::warning;
  request.customButtons = {u"&Delete", u"Do&n't Delete"};
  // Closing the box or any answer other than Delete leaves the list untouched.
  if (taskAnswer(request) != dialog::firstCustomButton) return;
  // The row must be looked up while the target still exists in the list; after the loop it could
  // no longer be found.
  const size_t first = rowOf(list_, selected.front());
  // take hands over the ownership and reset destroys the target at once. From here on the pointers
  // in selected dangle, and the view may hold the same ones until rowsChanged.
  for (BatchWizTargetClass *target : selected) list_.take(target).reset();
  markModified();
  view_.rowsChanged();
  // Selects the row that moved up into the gap, or the last one. With five targets and rows 3 and
  // 4 (0-based) deleted, first is 3 and three targets remain, so min(3, 2) selects row 2.
  if (!list_.empty()) view_.selectRow(std::min(first, list_.size() - 1));
  updateStatusBar(statusbar::listCount);
}

// Several bits may come in one call. Where a set and a clear bit for the same flag meet, the clear
// one is applied later and wins.
void BatchWizardWindow::selectionCommand(uint32_t flags) {
  const std::vector<BatchWizTargetClass *> selected = view_.selectedTargets();
  bool changed = false;
  for (BatchWizTargetClass *target : selected) {
    const uint32_t before = target->targetflags;
    uint32_t after = before;
    if (flags & selectioncommand::processYes) after |= targetflag::process;
    if (flags & selectioncommand::processNo) after &= ~targetflag::process;
    // The subfolder bits apply to folders only, so in a mixed selection the files and addresses
    // keep their flags.
    if (target->isFolder() && (flags & selectioncommand::setSubfolders)) after |= targetflag::includeSubfolders;
    if (target->isFolder() && (flags & selectioncommand::clearSubfolders)) after &= ~targetflag::includeSubfolders;
    if (flags & selectioncommand::setNeverValidate) after |= targetflag::neverValidate;
    if (flags & selectioncommand::clearNeverValidate) after &= ~targetflag::neverValidate;
    if (flags & selectioncommand::openInEditor) view_.openInEditor(*target);
    // Comparing the flags first keeps the list saved when a command changes nothing; opening in
    // the editor alone is no change either.
    if (after != before) {
      target->targetflags = after;
      changed = true;
    }
  }
  if (changed) {
    markModified();
    view_.rowsChanged();
  }
}

// Repeating a choice that already holds for all targets leaves the list saved, as in
// selectionCommand.
void BatchWizardWindow::allTargets(bool process) {
  bool changed = false;
  for (size_t i = 0; i < list_.size(); ++i) {
    BatchWizTargetClass &target = *list_.at(i);
    const uint32_t after =
        process ? (target.targetflags | targetflag::process) : (target.targetflags & ~targetflag::process);
    if (after != target.targetflags) {
      target.targetflags = after;
      changed = true;
    }
  }
  if (changed) {
    markModified();
    view_.rowsChanged();
  }
}

// Returns 0 when the caller may go on (nothing to save, saved now, or Don't Save) and 1 when it
// must stop.
int32_t BatchWizardWindow::askSaveTargetList() {
  if (list_.saved) return 0;
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: Save Batch Wizard Target List?";
  request.mainInstruction = u"Save the Batch Wizard target list?";
  request.icon = dialog::TaskIcon::question;
  request.customButtons = {u"&Save", u"Do&n't Save"};
  request.commonButtons = dialog::TDB_CANCEL;
  request.footer = u"Changes will be lost if not saved.";
  const int answer = taskAnswer(request);
  // Custom buttons are numbered from firstCustomButton in the order of the vector, so the second
  // one, Don't Save, is one higher.
  if (answer == dialog::firstCustomButton + 1) return 0;
  if (answer != dialog::firstCustomButton) return 1;
  // A save that fails or is given up counts as Cancel, so the changes are not lost by the caller
  // replacing the list.
  return saveList(false, chooseListFile) == 0 ? 0 : 1;
}

// After this the list has no file name, so the next plain Save asks for one.
void BatchWizardWindow::newList() {
  if (askSaveTargetList() == 1) return;
  list_.clear();
  // Without the store bit the call also shows the new defaults on the options page.
  syncOptionsPage(optionspage::newOptions);
  state_.options.currentListFile.clear();
  list_.saved = true;
  view_.rowsChanged();
  view_.showPage(1);
  setCaption();
  updateStatusBar(statusbar::listCount);
  view_.commandsChanged();
}

// Returns -3 while a job runs, -2 when the last list was already reopened once, 1 when there is
// nothing to open or the user keeps the current list, and -1 when a named list did not load. An
// open without a name returns 0 even when no list was loaded.
int32_t BatchWizardWindow::openTargetList(const StrStore *path, uint32_t flags, const ListFileChooser &choose) {
  if (busy()) return -3;
  BatchWizClass &o = state_.options;
  if (flags & openlist::reopenLast) {
    if (windowFlags & wizardwindow::lastListReopened) return -2;
    // Set before the attempt, so a list that fails to open is not tried again by a later reopen
    // request.
    windowFlags |= wizardwindow::lastListReopened;
    o.currentListFile = o.lastOpenListFile;
    if (o.currentListFile.isEmpty()) return 1;
  }
  if (((flags & openlist::named) && (!path || path->isEmpty())) || askSaveTargetList() == 1) return 1;
  // A copy goes into the call and is read back after it, so the options take the name only once
  // the list has loaded.
  StrStore name = (flags & openlist::named) ? *path : o.currentListFile;
  const uint32_t how =
      (flags & (openlist::reopenLast | openlist::named)) ? listfilehow::askWhenUnnamed : listfilehow::alwaysAsk;
  const ListFileChooser &chooser = choose ? choose : chooseListFile;
  int32_t result = openTargetListFile(state_, list_, name, how, chooser);
  if (result == 0) {
    o.currentListFile = name;
    o.lastOpenListFile = name;
    addRecent(o, name);
  } else if (flags & openlist::named) {
    // With the name cleared, a later Save asks for a file instead of writing over the one that did
    // not load.
    o.currentListFile.clear();
    result = -1;
  } else {
    result = 0;
  }
  // The view is refreshed after a failure too, so it shows the list and options as the attempt
  // left them.
  view_.rowsChanged();
  setCaption();
  updateStatusBar(statusbar::listCount);
  updateInfoPanel(nullptr, infopanel::toolText);
  syncOptionsPage(0);
  view_.commandsChanged();
  return result;
}

int32_t BatchWizardWindow::saveList(bool saveAs, const ListFileChooser &choose) {
  // Edits on the options page live only in the view until they are stored, so they must be fetched
  // before the file is written. This may mark the list modified; a successful save clears that
  // again.
  syncOptionsPage(optionspage::store);
  StrStore name = state_.options.currentListFile;
  const int32_t result =
      saveTargetListFile(state_, list_, name, saveAs ? listfilehow::alwaysAsk : listfilehow::askWhenUnnamed,
                         choose ? choose : chooseListFile);
  if (result == 0) {
    // The list saved is the one the next start of the window reopens.
    state_.options.currentListFile = name;
    state_.options.lastOpenListFile = name;
    addRecent(state_.options, name);
    list_.saved = true;
    updateStatusBar(statusbar::saved);
  }
  setCaption();
  view_.commandsChanged();
  return result;
}

// Has three uses: newOptions replaces the list's options with defaults and shows them, store
// copies the page into the options, and 0 shows the options on the page.
void BatchWizardWindow::syncOptionsPage(uint32_t flags) {
  if (flags & optionspage::newOptions) {
    state_.currentList = std::make_unique<batchwizclass2>();
    state_.currentList->htmlreportscripts.setString(u"(default)");
    // listOptions is a plain pointer into currentList, so it must be set again whenever
    // currentList is replaced.
    state_.options.listOptions = state_.currentList.get();
  }
  if (flags & optionspage::store) {
    // The nested call carries no store bit, so it shows the defaults and returns without coming
    // back here.
    if (!state_.currentList) syncOptionsPage(optionspage::newOptions);
    const ListOptionsPage page = view_.readListOptions();
    batchwizclass2 &list = *state_.currentList;
    bool modified = false;
    // Assigns only on a difference, so storing an untouched page, as each save and each confirmed
    // start does, leaves the list unmodified.
    auto put = [&](StrStore &field, const StrStore &value) {
      if (field.view() == value.view()) return;
      field = value;
      modified = true;
    };
    put(list.htmlreportfilename, page.reportFile);
    put(list.htmlreportscripts, page.reportScripts);
    put(list.htmlreportcssfilename, page.styleSheet);
    put(list.functionsfilename, page.functions);
    put(list.bwofilename, page.bwo);
    put(list.veofilename, page.veo);
    put(list.htmlreportfooterfilename, page.footer);
    put(list.cistrings, page.caseInsensitive);
    put(list.processonlystrings, page.processOnly);
    put(list.checkonlylinkstrings, page.checkOnlyLinks);
    put(list.excludestrings, page.exclude);
    put(list.excludelinkstrings, page.excludeLinks);
    // The same rule for one bit of optionflags: the other bits keep their values, and only a real
    // change counts as a modification.
    auto bit = [&](uint32_t mask, bool on) {
      const uint32_t after = on ? (list.optionflags | mask) : (list.optionflags & ~mask);
      if (after != list.optionflags) modified = true;
      list.optionflags = after;
    };
    bit(listoptionflags::noMediaTypeCheck, page.disableMediaTypeCheck);
    bit(listoptionflags::ignoreQueries, page.ignoreQueries);
    bit(listoptionflags::dontCrawlNoFollow, page.dontCrawlNoFollow);
    if (modified) markModified();
    return;
  }
  ListOptionsPage page;
  if (const batchwizclass2 *list = state_.currentList.get()) {
    // The values are matched by position, so their order must follow the members of
    // ListOptionsPage. Swapped texts would still compile.
    page = {list->htmlreportfilename, list->htmlreportscripts, list->htmlreportcssfilename, list->functionsfilename,
            list->bwofilename,        list->veofilename,       list->htmlreportfooterfilename, list->cistrings,
            list->processonlystrings, list->checkonlylinkstrings, list->excludestrings, list->excludelinkstrings};
    page.disableMediaTypeCheck = (list->optionflags & listoptionflags::noMediaTypeCheck) != 0;
    page.ignoreQueries = (list->optionflags & listoptionflags::ignoreQueries) != 0;
    page.dontCrawlNoFollow = (list->optionflags & listoptionflags::dontCrawlNoFollow) != 0;
  } else {
    page.reportScripts.setString(u"(default)");
  }
  view_.showListOptions(page);
}

// --- processing -------------------------------------------------------------------------------------------------------

bool BatchWizardWindow::busy() const { return job_ != nullptr || (windowFlags & wizardwindow::processing); }

// One control with three meanings: it starts when no job exists, pauses a running job and resumes
// a paused one. playCaption names the same three cases.
void BatchWizardWindow::startClicked(bool fromStartControl) {
  if (!job_) {
    goProcess(fromStartControl, nullptr, 0);
  } else if (!paused()) {
    pauseClicked();
  } else {
    // The pause bit is still set here, so the bar is told outright to show itself as running.
    view_.setProgressBar(static_cast<int>(progressPosition_), false);
    addProgressLine(u"Resuming...", progressflag::plain | progressflag::flushNow | progressflag::statusText);
    runControlFlags.fetch_and(~jobrun::pause);
  }
  view_.commandsChanged();
}

void BatchWizardWindow::pauseClicked() {
  if (!job_ || !(windowFlags & wizardwindow::processing)) return;
  if (paused()) {
    statusText_ = u"Already paused. Start processing to resume.";
    // This message is shown in place of a second request; resuming goes through startClicked.
    view_.setStatusText(statusText_);
  } else if (runControlFlags.load() & jobrun::linkPhase) {
    addProgressLine(u"Sorry, can't pause a link check.",
                    progressflag::plain | progressflag::flushNow | progressflag::statusText);
  } else {
    // This only asks for the pause. The run sees the flag through its own pointer to it, hence the
    // text "Pausing..." and not "Paused".
    runControlFlags.fetch_or(jobrun::pause);
    statusText_ = u"Pausing...";
    view_.setStatusText(statusText_);
    view_.setProgressBar(static_cast<int>(progressPosition_), true);
  }
  view_.commandsChanged();
}

void BatchWizardWindow::stopClicked() {
  // The run waits while the question is asked (a link check cannot wait), and goes on after No as it was.
  const uint32_t before = runControlFlags.load();
  // True only if this call sets the pause itself. When the user had paused before, holds is false
  // and answering No leaves that pause in place.
  const bool holds = job_ && !(before & (jobrun::pause | jobrun::linkPhase));
  if (holds) runControlFlags.fetch_or(jobrun::pause);
  if (!yes(u"Are you sure you want to stop processing?", u"Brindle Batch Wizard: Stop Processing?")) {
    if (holds) runControlFlags.fetch_and(~jobrun::pause);
    return;
  }
  // As in the destructor, stop goes in before pause comes out, so a waiting run cannot resume in
  // between.
  runControlFlags.fetch_or(jobrun::stop);
  runControlFlags.fetch_and(~jobrun::pause);
  updateStatusBar(statusbar::aborting);
  if (job_ && (windowFlags & wizardwindow::processing)) job_->stopFeeding();
}

// Loops so that the box appears again, with its text built anew, after an options dialog was used.
// The page is stored on each turn, so the job starts with what the user last saw.
bool BatchWizardWindow::confirmJob(bool fromStartControl) {
  for (;;) {
    syncOptionsPage(optionspage::store);
    // Starts from elsewhere store the page but see no box.
    if (!fromStartControl) return true;
    const BatchWizClass &o = state_.options;
    dialog::TaskDialogRequest request;
    request.title = u"Brindle: Confirm Job";
    request.mainInstruction = u"Please confirm this job.";
    request.icon = dialog::TaskIcon::question;
    request.verificationText = u"S&how this dialog";
    request.verificationChecked = confirmJobs;
    request.commandLinks = true;
    request.customButtons = {u"&Start processing now", u"Change &job or link checking setting",
                             u"Check or change &Batch Wizard Options", u"Check or change &Vizavodod Uzazaz Options"};
    std::u16string text = u"Job: " + std::u16string(o.toolName(false).view());
    if (o.tool == 1) text += u" (" + (o.jobsubtype.isEmpty() ? std::u16string() : subtypeInForce()) + u")";
    const bool capable = linkCapable(o.tool);
    text += u"\nLink checking: ";
    text += capable ? ((o.flags & bwflags::linkChecking) ? u"Enabled" : u"Disabled") : u"(not relevant)";
    text += u"\nReport format: ";
    text += capable ? ((o.flags & bwflags::multiplePageReport) ? u"HTML(*), multi-page" : u"HTML(*), single-page")
                    : u"(no report generated for this job type)";
    request.content = text;
    dialog::TaskDialogAnswer answer;
    // When the box could not be shown, the default answer is used and confirmJobs keeps its value,
    // since there is no check mark to read.
    if (!dialog::taskDialog(request, answer)) answer.button = dialog::defaultTaskAnswer(request);
    else confirmJobs = answer.verificationChecked;
    // The cases follow the order of customButtons. Cancel or closing the box falls to the default
    // and gives up the start.
    switch (answer.button - dialog::firstCustomButton) {
    case 0: return true;
    case 1: view_.showOptionsDialog(wizardoptionsat::toolPage); break;
    case 2: view_.showOptionsDialog(0); break;
    case 3: view_.showOptionsDialog(wizardoptionsat::engineOptions); break;
    default: return false;
    }
  }
}

// Starts a job on the target list, or on the given open documents when openDocuments is set. A
// call while a job runs, or with that bit but no documents, does nothing.
void BatchWizardWindow::goProcess(bool fromStartControl, const std::vector<OpenEditorDocument> *documents,
                                  uint32_t flags) {
  if (((flags & batchrun::openDocuments) && !documents) || busy()) return;
  // Comes before the questions, so the confirm box describes the options that the job will really
  // use.
  applyPendingBWO(state_);
  // Holding Shift brings the confirm box back for one start after the user has switched it off.
  if (!(flags & batchrun::openDocuments) && (confirmJobs || view_.shiftHeld()) && !confirmJob(fromStartControl)) return;
  // Asked after confirmJob, because storing the options page there can change the functions files.
  if (!(flags & batchrun::openDocuments) && !confirmFunctions()) return;
  view_.showPage(2);
  // Set before the job exists, so busy() is already true during the view calls below and a second
  // start is refused.
  windowFlags |= wizardwindow::processing;
  const size_t cleared = pane_.size();
  pane_.clear();
  view_.paneChanged(cleared, false, 0);
  updateStatusBar(statusbar::processing);
  setOverallProgress(0, progressmode::reset);
  enableForProcessing(true);
  linksTotalCache = linksCheckedCache = 0;
  const uint64_t now = sysclock::tickCountMs();
  // Set back further than the 5000 ms read interval, so the first progress display reads the link
  // counts at once. A tick count below 11000 would wrap around in the unsigned subtraction, so it
  // starts from 0 instead.
  linksReadTick = now < 11000 ? 0 : now - 11000;
  // Removes a stop or pause left over from earlier, before the new job gets its pointer to the
  // flags.
  runControlFlags.store(0);
  job_ = std::make_unique<BatchWizardJobClass>();
  BatchWizardJobClass &job = *job_;
  job.runControlFlags = &runControlFlags;
  job.progressSink = this;
  job.mainThread = mainThread;
  job.reportCompiler = reportCompiler;
  job.engine = engine;
  job.queueEditorCommand = queueEditorCommand;
  if (documents) job.handOverDocumentResults = [this] { handOverDocumentResults(); };
  job.debugLine = state_.debugLine;
  job.setUp(state_.options, state_.currentList.get());
  if (makeHooks) job.hooks = makeHooks(job);
  if (documents) {
    // The window keeps its own copy, so the run does not depend on the caller's vector lasting.
    documents_ = *documents;
    job.runFlags |= batchrun::openDocuments;
    BatchWizTargetClass::fromDocuments(job, documents_);
  }
  // Must be cleared before the thread starts; a value left over from the last run would let the
  // timer end this one at its first tick.
  runFinished_.store(false);
  thread_ = std::make_unique<TBatchJobThread>(job, list_);
  // The run's thread marks its end for the timer, which then hands the window back to the user.
  std::thread([this, control = thread_.get()] {
    control->Execute();
    // Must stay the thread's last use of the window and of control. As soon as it is true,
    // runEnded may destroy the job and the thread object, and the destructor may finish.
    runFinished_.store(true);
  }).detach();
  view_.setProgressTimer(true);
  view_.commandsChanged();
}

void BatchWizardWindow::handOverDocumentResults() {
  if (!job_) return;
  BatchWizTargetList &targets = job_->temporaryList;
  for (size_t i = 0; i < targets.size(); ++i) {
    BatchWizTargetClass &target = *targets.at(i);
    // A negative handle means there is no result, or that it was handed over already, so a
    // repeated call passes nothing twice.
    if (!target.document || target.resultHandle < 0) continue;
    const int64_t result = target.resultHandle;
    // The target gives up the handle before the document takes it, so at no moment do both hold
    // it.
    target.resultHandle = -1;
    target.document->takeResult(result);
  }
}

// Asks once for each pair of list file and functions files, for as long as this window exists. A
// list without functions files needs no question.
bool BatchWizardWindow::confirmFunctions() {
  const batchwizclass2 *list = state_.currentList.get();
  if (!list || list->functionsfilename.isEmpty()) return true;
  // The list's name is part of the key, so the same functions files named by another list are
  // asked about again, and so is a changed set in the same list.
  const std::u16string key =
      std::u16string(state_.options.currentListFile.view()) + u"\n" + std::u16string(list->functionsfilename.view());
  if (std::find(confirmedFunctions_.begin(), confirmedFunctions_.end(), key) != confirmedFunctions_.end()) return true;
  dialog::TaskDialogRequest request;
  request.title = u"Brindle Batch Wizard: Run User Functions?";
  request.mainInstruction = u"Run the user functions of this target list?";
  std::u16string files(list->functionsfilename.view());
  std::replace(files.begin(), files.end(), u';', u'\n');
  request.content = u"The target list names these functions files, whose functions run during the job:\n\n" + files;
  request.icon = dialog::TaskIcon::warning;
  request.commonButtons = dialog::TDB_YES | dialog::TDB_NO;
  // No is the default button, so pressing Enter does not run the functions.
  request.defaultButton = dialog::IDNO;
  if (taskAnswer(request) != dialog::IDYES) return false;
  confirmedFunctions_.push_back(key);
  return true;
}

void BatchWizardWindow::startRequestedFromOutside() {
  if (busy()) return;
  std::u16string name(state_.options.currentListFile.view());
  if (name.empty()) name = u"(untitled)";
  if (!yes(u"Start processing the target list " + name + u"?", u"Brindle Batch Wizard: Start Processing?")) return;
  // The question above takes the place of the confirm box, which a start with false does not show.
  // confirmFunctions still asks.
  goProcess(false, nullptr, 0);
}

// Tries the report of the last run first, then the file that the options name now, and shows the
// box only when neither exists.
void BatchWizardWindow::reopenLastReport(const std::function<void(const StrStore &)> &open) {
  BatchWizClass &o = state_.options;
  auto exists = [](const StrStore &name) { return !name.isEmpty() && std::filesystem::is_regular_file(u16::toUtf8(name.view())); };
  if (exists(o.lastReportFile)) {
    open(o.lastReportFile);
    return;
  }
  const StrStore effective = o.getOptionString(optionstring::reportFile | optionstring::effective);
  if (exists(effective)) {
    open(effective);
    return;
  }
  o.setLastReportFile(effective);
  errorBox(u"Brindle: Report File Does Not Exist", u"Can't open report file.",
           (u"Can't open the report file \"" + std::u16string(effective.view()) + u"\".").c_str(),
           dialog::TaskIcon::information);
}

void BatchWizardWindow::enableForProcessing(bool busyNow) {
  if (busyNow) {
    state_.options.stateFlags |= bwstate::busy;
    view_.showPage(2);
  } else {
    state_.options.stateFlags &= ~bwstate::busy;
    applyPendingBWO(state_);
    view_.setProgressTimer(false);
    view_.rowsChanged();
  }
  view_.commandsChanged();
  // Called last, when the view is settled. runEnded has released the job and cleared the
  // processing bit by then, so busy() is false inside the callback.
  if (!busyNow && processingEnded) processingEnded();
}

// Brings the run's output to the window: the run leaves lines and progress requests in the job,
// and each tick shows them. The end of the run is noticed here too.
void BatchWizardWindow::progressTimerTick() {
  if (!job_) return;
  if (runFinished_.load()) {
    runEnded();
    return;
  }
  job_->flushProgressLines();
  showRequestedProgress();
}

void BatchWizardWindow::showRequestedProgress() {
  const WindowRequests requests = job_->windowRequests();
  if (!requests.overallWaiting) return;
  // The bar and the caption take the request's mode: a completed run shows 100 %, not the request's value.
  const uint32_t mode = requests.overallMode ? static_cast<uint32_t>(requests.overallMode) : progressmode::set;
  setOverallProgress(requests.overallPercent, mode);
  // Sets the caption a second time, now with the pause mark and the link counts where they apply.
  showProgress(requests.overallPercent, job_->doneTargets.load(), 0, mode);
}

// Copies the numbers out while the job still exists. They are matched by position, so their order
// must follow the members of Totals. The last one decides whether statisticsText shows statistics
// at all.
void BatchWizardWindow::keepTotals() {
  if (!job_) return;
  const BatchWizardJobClass &job = *job_;
  totals_ = {job.targetsWithErrors,
             job.totalErrors,
             job.targetsWithWarnings,
             job.totalWarnings,
             job.cleanTargets,
             job.processedCount,
             job.runStartTick,
             sysclock::tickCountMs(),
             static_cast<int64_t>(job.temporaryList.size()),
             linkCapable(job.tool) || (job.runFlags & batchrun::openDocuments)};
}

// To be called only once runFinished_ is true, since it destroys what the thread works on. The
// last lines, the last progress request and the totals are taken from the job before it is
// released. Without a job it does nothing.
void BatchWizardWindow::runEnded() {
  if (!job_) return;
  job_->flushProgressLines();
  showRequestedProgress(); // the run's last request, its completion
  keepTotals();
  job_.reset();
  thread_.reset();
  windowFlags &= ~wizardwindow::processing;
  runControlFlags.fetch_and(~(jobrun::pause | jobrun::stop));
  setCaption();
  enableForProcessing(false);
  // An options file named while the run went is applied now that the wizard is idle.
  applyPendingBWO(state_);
  updateStatusBar(statusbar::complete);
  view_.scrollPaneToEnd();
}

// pumpEvents may run the timer tick, which can end the run by itself. That is why job_ is tested
// on each turn, and why the final runEnded call may find nothing left to do.
void BatchWizardWindow::waitForRun() {
  while (job_ && !runFinished_.load()) {
    if (pumpEvents)
      pumpEvents();
    else
      timing::sleepMilliseconds(10);
  }
  runEnded();
}

WizardCommandContext BatchWizardWindow::commandContext() const {
  WizardCommandContext c;
  c.busy = busy();
  c.paused = c.busy && paused();
  c.hasTargets = !list_.empty();
  c.functionsFile = state_.currentList && !state_.currentList->functionsfilename.isEmpty();
  c.saved = list_.saved;
  c.lastReportExists = (state_.options.stateFlags & bwstate::lastReportExists) != 0;
  // The view's rows may still name targets just taken from the list (their rows are drawn again next).
  for (const BatchWizTargetClass *target : view_.selectedTargets()) {
    if (rowOf(list_, target) == list_.size()) continue;
    c.selection = true;
    // One file, address or empty target makes the whole selection openable; folders alone do not.
    c.openableSelection = c.openableSelection || target->isFile() || target->isUrl() || target->target.isEmpty();
  }
  return c;
}

std::u16string BatchWizardWindow::playCaption() const {
  if (!busy()) return u"Start";
  return paused() ? u"Resume" : u"Pause";
}

// While a job runs the window refuses to close without asking anything.
bool BatchWizardWindow::canClose() {
  if (busy()) return false;
  return askSaveTargetList() != 1;
}

// --- the progress pane --------------------------------------------------------------------------------------------------

std::u16string BatchWizardWindow::prepareProgressLine(std::u16string text, uint32_t flags) {
  if (text.empty()) text = u"No message.";
  // The prefix goes in before the time, so a stamped line reads time, "User: ", text.
  if (flags & progressflag::userLine) text = u"User: " + text;
  std::u16string stamp;
  const sysclock::LocalTime now = sysclock::localNow();
  StrStore when;
  appendDateTimePicture(when, now, u"yyyy'-'MM'-'dd");
  when.appendChar(u' ');
  appendDateTimePicture(when, now, u"HH':'mm':'ss");
  stamp = std::u16string(when.view()) + u": ";
  const bool stamped = (state_.options.flags2 & bwflags2::timestampLines) != 0;
  if (stamped) text = stamp + text;
  // Echoed lines carry the time even when the pane's lines do not. A text that already has its
  // stamp is echoed as it is, so the time never appears twice.
  if ((flags & (progressflag::error | progressflag::standardOutput)) && echo) echo(stamped ? text : stamp + text);
  return text;
}

void BatchWizardWindow::addProgressLine(std::u16string text, uint32_t flags) {
  // Hidden lines leave before prepareProgressLine, so they are not echoed either.
  if (flags & progressflag::hidden) return;
  text = prepareProgressLine(std::move(text), flags);
  if (flags & progressflag::statusText) view_.setStatusText(text);
  int kind = 0;
  if (flags & progressflag::error) {
    kind = 1;
    // Makes an error important as well, so the block below also enters it in the job's list of
    // important messages.
    flags |= progressflag::important;
  } else if (flags & progressflag::notice) {
    kind = 3;
  }
  bool replaced = false;
  if (flags & progressflag::replacePercent) {
    // Looks back past empty lines to the last line with text, and only at that one. After "10%
    // complete", a new "20% complete" takes over its row; if another message came in between, the
    // new line is appended.
    for (size_t i = pane_.size(); i-- > 0;) {
      if (pane_[i].text.empty()) continue;
      if (containsPercentComplete(pane_[i].text)) {
        pane_[i] = {text, kind};
        replaced = true;
      }
      break;
    }
  }
  if (!replaced) pane_.push_back({text, kind});
  view_.paneChanged(0, replaced, replaced ? 0 : 1);
  // A line of the window's own that is important goes to the job's list (the job collects its own lines).
  if ((flags & progressflag::important) && !(flags & progressflag::neverImportant) && job_ &&
      !(flags & progressflag::drained)) {
    // Waits at most 250 ms, so a run that holds the lock cannot freeze the window. On a timeout
    // the line is missing from the job's list but still stands in the pane.
    std::unique_lock<std::timed_mutex> hold(job_->importantLock, std::chrono::milliseconds(250));
    if (hold.owns_lock()) {
      job_->importantMessages.emplace_back(text);
      if (flags & progressflag::error) ++job_->importantErrorCount;
    }
  }
  // Drained lines do not scroll one by one; drainLines scrolls once after the whole batch.
  if ((flags & progressflag::flushNow) && !(flags & progressflag::drained)) view_.scrollPaneToEnd();
}

void BatchWizardWindow::drainLines(const ProgressLine *lines, size_t count) {
  for (size_t i = 0; i < count; ++i)
    addProgressLine(std::u16string(lines[i].text.view()), lines[i].flags | progressflag::drained);
  // Checked once per batch, so the pane may pass the limit for a moment. A pane of 11001 lines
  // shrinks to 10001, and the notice makes it 10002.
  if (pane_.size() > paneLineLimit) {
    pane_.erase(pane_.begin(), pane_.begin() + static_cast<std::ptrdiff_t>(paneLinesDropped));
    view_.paneChanged(paneLinesDropped, false, 0);
    addProgressLine(u"Deleted first 1000 lines of progress history.", progressflag::plain);
  }
  if (windowFlags & wizardwindow::autoScroll) view_.scrollPaneToEnd();
}

void BatchWizardWindow::showLines(const ProgressLine *lines, size_t count) { drainLines(lines, count); }

// The first mode bit in this order decides: at position 40, advance with 5 gives 45, while
// complete gives 100 whatever the value. Without a mode bit it returns -1, and the bar and the
// stored position stay.
int64_t BatchWizardWindow::moveProgressBar(int64_t value, uint32_t flags) {
  int64_t p = -1;
  if (flags & progressmode::reset)
    p = 0;
  else if (flags & progressmode::advance)
    p = progressPosition_ + value;
  else if (flags & progressmode::set)
    p = value;
  else if (flags & progressmode::complete)
    p = 100;
  if (p >= 0) {
    progressPosition_ = p;
    view_.setProgressBar(static_cast<int>(p), paused());
  }
  return p;
}

void BatchWizardWindow::setOverallProgress(int64_t value, uint32_t flags) {
  const int64_t p = moveProgressBar(value, flags);
  if (flags & progressmode::barOnly) return;
  // A finished run gets the window's normal caption back, and a result of -1 leaves the caption
  // alone.
  if (p >= 100)
    setCaption();
  else if (p >= 0)
    view_.setCaption(u"Overall: " + number(p) + u"% Complete");
}

void BatchWizardWindow::showProgress(int64_t value, int64_t done, int64_t total, uint32_t flags) {
  if (!job_) return;
  const int64_t e = moveProgressBar(value, flags);
  if (flags & progressmode::barOnly) return;
  const uint32_t control = runControlFlags.load();
  const bool pausedNow = (control & jobrun::pause) != 0;
  if (flags & progressmode::reportPages) {
    // A total of 0 leaves the caption unchanged and avoids a division by zero. The share is
    // rounded down: 3 of 8 pages reads "37% [3<>8]".
    if (total != 0) {
      std::u16string text = u"Report Pages: " + number(done * 100 / total) +
                            u"% [" + number(done) + u"<>" + number(total) + u"]";
      if (pausedNow) text += u" (Paused)";
      view_.setCaption(text);
    }
    return;
  }
  if (e >= 100) {
    setCaption();
    return;
  }
  std::u16string text;
  if (!(flags & progressmode::noOverall)) {
    text = u"Overall: " + number(e);
    text += (flags & progressmode::counts) ? u"% [" + number(done) + u"<>" + number(total) + u"]" : u"% Complete";
  }
  int64_t linkcheck = 0;
  if (jobIntegerValue(jobValue(*job_, u"linkcheck"), linkcheck) && linkcheck != 0) {
    const uint64_t now = sysclock::tickCountMs();
    // Progress can be shown far more often than the link counts are worth reading, so the engine
    // is asked only when more than five seconds have passed since the last read.
    if (now - linksReadTick > linkReadInterval && engine.api) {
      const int64_t totalLinks = engine.api->QNBGetInteger3EZ(engineLinkCount);
      const int64_t finished = engine.api->QNBGetInteger3EZ(engineLinksFinished);
      // A negative answer keeps the count read before.
      if (totalLinks >= 0) linksTotalCache = totalLinks;
      if (finished >= 0) linksCheckedCache = finished;
      linksReadTick = now;
    }
    // A total of 0 would divide by zero, so the links part waits for a known total. 50 of 200
    // links read "Links: 25% [50<>200]".
    if (linksTotalCache > 0 && linksCheckedCache >= 0) {
      if (!text.empty()) text += u"; ";
      text += u"Links: " +
              number(linksCheckedCache * 100 / linksTotalCache) + u"% [" +
              number(linksCheckedCache) + u"<>" + number(linksTotalCache) + u"]";
    }
  }
  // The link phase cannot be paused, so a pause bit set in it is not shown.
  if (pausedNow && !(control & jobrun::linkPhase)) text += u" (Paused)";
  view_.setCaption(text);
  // Only captions with counts are echoed, and only when done passes the job's next threshold. The
  // threshold is advanced even when no echo is set.
  if ((flags & progressmode::counts) && advanceStdoutThreshold(*job_, done) && echo) echo(text);
}

std::u16string BatchWizardWindow::statisticsText() const {
  const Totals &t = totals_;
  if (!t.shown) return infoPanelText();
  auto colour = [this](const char16_t *dark, const char16_t *light, const std::u16string &text) {
    return u"<font color=\"#" + std::u16string(lightStatisticsColours ? light : dark) + u"\">" + text + u"</font>";
  };
  auto duration = [](uint64_t ms) {
    // Rounds to the nearest second: 3725400 ms gives 3725 seconds, shown as 1:02:05.
    const uint64_t seconds = (ms + 500) / 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%llu:%02d:%02d", static_cast<unsigned long long>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return u16::fromUtf8(text);
  };
  std::u16string clean = number(t.clean);
  // Without processed documents there is no share to compute. 7 clean ones of 8 read "7 (87.5%)".
  if (t.processed != 0) {
    char share[32];
    std::snprintf(share, sizeof share, "%.1f", static_cast<double>(t.clean) / static_cast<double>(t.processed) * 100.0);
    clean += u" (" + u16::fromUtf8(share) + u"%)";
  }
  const uint64_t elapsed = t.endTick - t.startTick;
  std::u16string time = duration(elapsed);
  // Below 100 processed documents no estimate is shown. After that it is the average time per
  // document multiplied by those left: 200 done in 60000 ms with a total of 300 gives 300 ms for
  // each of 100, shown as 0:00:30.
  if (t.processed >= 100) {
    const double estimate = static_cast<double>(elapsed) / static_cast<double>(t.processed) *
                            static_cast<double>(t.percentTotal - static_cast<int64_t>(t.processed));
    // When more documents were processed than the total counts, the signed difference makes the
    // estimate negative and it is left out.
    if (estimate >= 0) time += u" / " + duration(static_cast<uint64_t>(estimate)) + u" (est)";
  }
  return std::u16string(u"<a href=\"") + productWebSite + u"brindle/stats.html\">Stats:</a> <b>Docs w/errors: " +
         colour(u"800000", u"ffcccb", number(t.withErrors) + u" (" + number(t.errors) + u")") +
         u"; Docs w/warnings: " + colour(u"8b8000", u"ffffe0", number(t.withWarnings) + u" (" + number(t.warnings) + u")") +
         u"; Docs (clean): " + colour(u"006400", u"90ee90", clean) + u"; Time: " + colour(u"000080", u"add8e6", time) +
         u"</b>";
}
