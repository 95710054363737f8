// The Batch Wizard window's model: caption, list commands, dropped files, the control of a run (start, pause,
// resume, stop, confirmation) and the progress pane, over a recording view; runs through the engine library that
// ./run loads.
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/loaded_engine.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/target_list_file.h"
#include "wizard/core/wizard_test_support.h"
#include "wizard/window/batch_wizard_window.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace {

using wizardtest::DialogRecorder;

// Whether the command's rule enables it in the window's present state.
bool enabled(const BatchWizardWindow &window, WizardCommandId id) {
  // An id that finds no row fails the test with its name and then counts as disabled, so the
  // helper reads nothing through a null row. A row without a rule of its own counts as enabled.
  const WizardCommandRow *row = findWizardCommand(id);
  EXPECT_NE(row, nullptr) << id.name;
  return row != nullptr && (row->enabled == nullptr || row->enabled(window.commandContext()));
}

// Stands in for the form. The setters keep the last value they were given, so a test sees the
// window's newest state and not its history. The notifications about the pane, the rows and the
// commands are dropped, because the tests read those from the window itself, through paneLines and
// commandContext.
struct RecordingView : BatchWizardView {
  std::u16string caption, status, info, listCaption;
  int page = 0;
  int bar = 0;
  bool barPaused = false;
  // Positions in the list and not pointers, so after a deletion they may name another target or a
  // row past the end.
  std::vector<size_t> selected; // rows
  // Not owned. It has to be set before a row is selected, since selectedTargets reads through it
  // without a null test.
  BatchWizTargetList *list = nullptr;
  // Serves as the page's fields in both directions: what the window shows lands here, and a test
  // that writes here acts as a user who edits the page.
  ListOptionsPage options;
  bool shift = false;
  std::vector<uint32_t> optionsOpened;
  bool timer = false;

  void setCaption(const std::u16string &text) override { caption = text; }
  void setStatusText(const std::u16string &text) override { status = text; }
  void setInfoPanel(const std::u16string &html, bool) override { info = html; }
  void setProgressBar(int position, bool paused) override { bar = position, barPaused = paused; }
  void showPage(int p) override { page = p; }
  void setTargetListCaption(const std::u16string &text) override { listCaption = text; }
  void paneChanged(size_t, bool, size_t) override {}
  void scrollPaneToEnd() override {}
  void commandsChanged() override {}
  void rowsChanged() override {}
  std::vector<BatchWizTargetClass *> selectedTargets() override {
    std::vector<BatchWizTargetClass *> out;
    // Rows past the end are skipped, so the result can be shorter than the selection, for example
    // when the last row has just been deleted.
    for (size_t row : selected)
      if (row < list->size()) out.push_back(list->at(row));
    return out;
  }
  // Replaces the whole selection, so a test can compare it with exactly one row.
  void selectRow(size_t row) override { selected = {row}; }
  void showListOptions(const ListOptionsPage &page) override { options = page; }
  ListOptionsPage readListOptions() override { return options; }
  void openInEditor(const BatchWizTargetClass &) override {}
  // Answers as if the dialog had been accepted. The recorded value tells at which page the window
  // opened it.
  bool showOptionsDialog(uint32_t openAt) override {
    optionsOpened.push_back(openAt);
    return true;
  }
  bool shiftHeld() const override { return shift; }
  void setProgressTimer(bool running) override { timer = running; }
};

// The window's thread: work handed from a run's threads waits in a queue until the test's thread runs it.
struct QueuedMainThread : MainThread {
  // Guards the queue and also the done flags that its entries point to, which one thread sets and
  // another reads.
  std::mutex lock;
  // Both pointers lead into the stack frame of the runSynchronously call that queued them. They
  // stay valid because that call returns only after its flag is set.
  std::deque<std::pair<const std::function<void()> *, bool *>> work;
  // Blocks the calling thread until pump has run the job on the test's thread. Called from the
  // thread that pumps, it would wait forever, as nothing else empties the queue.
  void runSynchronously(const std::function<void()> &job) override {
    bool done = false;
    {
      std::lock_guard<std::mutex> hold(lock);
      work.emplace_back(&job, &done);
    }
    for (;;) {
      {
        // Held just for this look at the flag and released before the sleep, or pump could not
        // take the lock to set the flag.
        std::lock_guard<std::mutex> hold(lock);
        if (done) return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Runs the waiting jobs in the order they came and returns once the queue is empty. Jobs queued
  // meanwhile are run in the same call.
  void pump() {
    for (;;) {
      std::pair<const std::function<void()> *, bool *> next;
      {
        // The lock covers taking the entry but not running it, so other threads can queue work
        // while a job runs.
        std::lock_guard<std::mutex> hold(lock);
        if (work.empty()) break;
        next = work.front();
        work.pop_front();
      }
      (*next.first)();
      // The flag is set after the job has returned. From then on the waiting thread may leave its
      // frame, so neither pointer of the entry may be used again.
      std::lock_guard<std::mutex> hold(lock);
      *next.second = true;
    }
    // Gives the run's threads time to work and keeps a caller that pumps in a loop from spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
};

// Builds the window's model over the recording view, with the test's thread as the window's
// thread. The state and the list are shared with the window: tests change them directly and expect
// it to follow. No engine is bound until a test calls useEngine.
class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = testenv::freshDir("wizard-window");
    state_.options.setDefaults();
    view_.list = &list_;
    window_ = std::make_unique<BatchWizardWindow>(state_, list_, view_);
    // Goes together with pumpEvents below: the run's threads queue their work in thread_, and the
    // window's own waiting empties that queue. With one of the two missing, a run that hands work
    // over would hang.
    window_->mainThread = &thread_;
    window_->pumpEvents = [this] { thread_.pump(); };
    window_->echo = [this](const std::u16string &line) { echoed_.push_back(line); };
  }
  // Members are destroyed in reverse order, so echoed_ would go before window_. Ending the window
  // here keeps the echo function's target alive for as long as the window can call it.
  void TearDown() override { window_.reset(); }

  // Creates the folders in the name too, so "site/p0.html" works at once, and returns the full
  // path. The default text is a small complete page.
  std::string file(const std::string &name, const std::string &text = "<!DOCTYPE html><html lang=\"en\"><head><meta "
                                                                      "charset=\"utf-8\"><title>T</title></head><body>"
                                                                      "<p>x</p></body></html>\n") {
    const std::string path = dir_ + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    testenv::writeFile(path, text);
    return path;
  }
  // For tests that run a job or ask which validation types exist. The others do without an engine,
  // which also decides the type name they see.
  void useEngine() {
    ASSERT_TRUE(wizardtest::loadedEngine().bound);
    window_->engine.api = &wizardtest::loadedEngine().api;
    window_->engine.configHandle = wizardtest::loadedEngine().config;
  }
  // Compares whole lines, so a line with anything added, such as a time stamp, does not match.
  bool paneHas(const std::u16string &text) const {
    for (const PaneLine &line : window_->paneLines())
      if (line.text == text) return true;
    return false;
  }

  std::string dir_;
  BatchWizardState state_;
  BatchWizTargetList list_;
  RecordingView view_;
  QueuedMainThread thread_;
  std::unique_ptr<BatchWizardWindow> window_;
  std::vector<std::u16string> echoed_;
};

TEST_F(WindowTest, TheCaptionNamesTheListAndTheMessageWindow) {
  EXPECT_EQ(window_->caption(), u"Batch Wizard - Brindle Zir");
  // The window has no call to tell it of the new file: the caption is put together from the
  // options when asked for.
  state_.options.currentListFile = StrStore(u"/srv/lists/site.lst");
  EXPECT_EQ(window_->caption(), u"/srv/lists/site.lst - Batch Wizard - Brindle Zir");
  // The flag leaves the path out although a list file is still set.
  EXPECT_EQ(window_->caption(captionflag::withoutListFile), u"Batch Wizard - Brindle Zir");
  window_->messageWindowName = u"test";
  EXPECT_EQ(window_->caption(), u"(test) /srv/lists/site.lst - Batch Wizard - Brindle Zir");
}

// The counts sit on both sides of two limits: 1,001 is the first to ask, 201 the first to be
// called slow. At 1,000 there is no question, but the remark still appears.
TEST_F(WindowTest, DroppedFilesAskAboveAThousandAndSayWhenItTakesAwhile) {
  struct Case {
    size_t count;
    bool asks;
    bool slow;
  } cases[] = {{1001, true, true}, {1000, false, true}, {201, false, true}, {200, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    DialogRecorder boxes;
    // Set for each case, but it matters for 1,001 alone, the one case that shows a box.
    boxes.answer = dialog::IDNO;
    list_.clear();
    std::vector<StrStore> paths;
    // None of these files is created. The list still grows by the full count, so a drop does not
    // depend on the files being there.
    for (size_t i = 0; i < c.count; ++i) paths.emplace_back(u16::fromUtf8(dir_ + "/d" + std::to_string(i) + ".html"));
    window_->dropFiles(paths);
    EXPECT_EQ(!boxes.shown.empty(), c.asks);
    if (c.asks) {
      EXPECT_EQ(boxes.shown[0].title, u"Brindle Batch Wizard: Add 1001 targets?");
      EXPECT_EQ(list_.size(), 0u); // answered No
      continue;
    }
    EXPECT_EQ(list_.size(), c.count);
    // The remark is tested at the end of the status because other text comes before it.
    EXPECT_EQ(view_.status.ends_with(u" This could take awhile."), c.slow) << u16::toUtf8(view_.status);
  }
  // One dropped list file opens as the list.
  BatchWizTargetList other;
  StrStore page(u16::fromUtf8(file("in-list.html")));
  insertTarget(nullptr, &other, &page, nullptr, inserthow::file | inserthow::sorted, &state_.options);
  // The upper-case extension checks that a list file is recognised whatever the case of its
  // letters.
  const StrStore listFile(u16::fromUtf8(dir_ + "/Sites.LST"));
  ASSERT_EQ(writeTargetListFile(state_, other, listFile), 0);
  list_.clear();
  // An emptied list marked as saved has no changes to ask about when another list opens over it.
  list_.saved = true;
  window_->dropFiles({listFile});
  ASSERT_EQ(list_.size(), 1u);
  EXPECT_EQ(list_.at(0)->target.view(), page.view());
  EXPECT_EQ(state_.options.currentListFile.view(), listFile.view());
}

TEST_F(WindowTest, SelectionCommandsAndDeletion) {
  window_->addTargets({StrStore(u16::fromUtf8(file("a.html"))), StrStore(u16::fromUtf8(dir_))},
                      inserthow::sorted | inserthow::noDuplicateTest | inserthow::file);
  ASSERT_EQ(list_.size(), 2u);
  // The folder is the second row or the first: find it.
  list_.at(0)->targetflags = (list_.at(0)->targetflags & ~targetflag::kindBits) | targetflag::folder;
  // The bit starts cleared on both rows, so finding it later proves that the command set it. Row
  // 0, made a folder above, gains it, while row 1 is selected too and stays without.
  list_.at(0)->targetflags &= ~targetflag::includeSubfolders;
  list_.at(1)->targetflags &= ~targetflag::includeSubfolders;
  view_.selected = {0, 1};
  window_->selectionCommand(selectioncommand::setSubfolders);
  EXPECT_TRUE(list_.at(0)->targetflags & targetflag::includeSubfolders);
  EXPECT_FALSE(list_.at(1)->targetflags & targetflag::includeSubfolders);
  EXPECT_FALSE(list_.saved);
  {
    DialogRecorder boxes;
    // With no selection the window explains what to do first. That nothing was deleted shows
    // below, where removing one of the two targets leaves one.
    view_.selected.clear();
    window_->deleteSelected();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, u"Brindle: First Select Targets to Delete");
  }
  {
    DialogRecorder boxes;
    boxes.answer = dialog::firstCustomButton; // "&Delete"
    // Row 1 is the last of two. After its deletion that row no longer exists, so the selection has
    // to move back to row 0.
    view_.selected = {1};
    window_->deleteSelected();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].instruction, u"Delete the selected target?");
    EXPECT_EQ(list_.size(), 1u);
    EXPECT_EQ(view_.selected, std::vector<size_t>{0}); // the new last row
  }
}

// The context of the commands' rules follows the list, its options, the report and the selection; a selected row
// whose target was just taken from the list counts no more.
TEST_F(WindowTest, TheCommandContextFollowsTheListTheReportAndTheSelection) {
  WizardCommandContext context = window_->commandContext();
  EXPECT_FALSE(context.busy || context.hasTargets || context.selection || context.lastReportExists);
  EXPECT_TRUE(context.saved);
  window_->addTargets({StrStore(u16::fromUtf8(file("a.html"))), StrStore(u16::fromUtf8(dir_))}, inserthow::file);
  ASSERT_EQ(list_.size(), 2u);
  view_.selected = {1};
  context = window_->commandContext();
  EXPECT_TRUE(context.hasTargets);
  EXPECT_FALSE(context.saved);
  EXPECT_TRUE(context.selection);
  // Taken from the target itself, so the check holds whether this row is the file or the folder.
  EXPECT_EQ(context.openableSelection, list_.at(1)->isFile() || list_.at(1)->isUrl());
  view_.selected = {0};
  EXPECT_TRUE(window_->commandContext().openableSelection);
  // Setting the flag is enough: no report is written here, and the command to reopen it is enabled
  // all the same.
  state_.options.stateFlags |= bwstate::lastReportExists;
  EXPECT_TRUE(window_->commandContext().lastReportExists);
  EXPECT_TRUE(enabled(*window_, wizcmd::fileReopenLastReport));
  // The view still names the row of a target taken from the list.
  const std::vector<BatchWizTargetClass *> before = view_.selectedTargets();
  // Hands back fixed pointers and does not look rows up, which lets it go on naming a target that
  // has left the list. RecordingView could not, as it reads the list anew on each call.
  struct StaleView : RecordingView {
    std::vector<BatchWizTargetClass *> stale;
    std::vector<BatchWizTargetClass *> selectedTargets() override { return stale; }
  } stale;
  stale.list = &list_;
  BatchWizardWindow other(state_, list_, stale);
  stale.stale = before;
  EXPECT_TRUE(other.commandContext().selection);
  // Takes the target out and destroys it, so the view's pointer now dangles. The window may
  // compare it with the list's entries but must not read through it.
  list_.take(before[0]).reset();
  EXPECT_FALSE(other.commandContext().selection);
  EXPECT_FALSE(enabled(other, wizcmd::targetProperties));
  state_.currentList->functionsfilename.setString(u"functions.cfg");
  EXPECT_TRUE(other.commandContext().functionsFile);
}

TEST_F(WindowTest, ARunStartsPausesResumesAndEnds) {
  useEngine();
  for (int i = 0; i < 6; ++i) file("site/p" + std::to_string(i) + ".html");
  window_->addTargets({StrStore(u16::fromUtf8(dir_ + "/site"))}, inserthow::folder | inserthow::sorted);
  ASSERT_EQ(list_.size(), 1u);
  EXPECT_TRUE(enabled(*window_, wizcmd::fileStartProcessing));
  int handedBack = 0; // the editor takes back the commands it diverted, once the window is no longer busy
  // Busy has to be over by the time this is called, or the editor would get its commands back
  // while the window still refuses them.
  window_->processingEnded = [&] {
    EXPECT_FALSE(window_->busy());
    ++handedBack;
  };
  // One button does three things: it starts when idle, pauses a run and resumes a paused one. The
  // caption names what the next click will do, hence "Pause" straight after a start.
  window_->startClicked(true);
  EXPECT_EQ(view_.page, 2);
  EXPECT_EQ(window_->playCaption(), u"Pause");
  EXPECT_FALSE(enabled(*window_, wizcmd::fileNew));
  EXPECT_FALSE(window_->canClose()); // refused while busy
  window_->startClicked(true);
  EXPECT_EQ(window_->playCaption(), u"Resume");
  EXPECT_EQ(view_.status, u"Pausing...");
  window_->startClicked(true);
  EXPECT_TRUE(paneHas(u"Resuming..."));
  EXPECT_EQ(window_->playCaption(), u"Pause");
  window_->startClicked(true);
  EXPECT_EQ(window_->playCaption(), u"Resume");
  window_->startClicked(true); // resume, and let it end
  // Pausing and resuming hand nothing back: after two pauses the count is still 0, and the end of
  // the run brings it to exactly 1.
  EXPECT_EQ(handedBack, 0);
  window_->waitForRun();
  EXPECT_EQ(handedBack, 1);
  EXPECT_EQ(view_.bar, 100); // complete
  EXPECT_EQ(window_->runningJob(), nullptr);
  EXPECT_EQ(window_->playCaption(), u"Start");
  EXPECT_EQ(view_.status, u"Processing complete.");
  EXPECT_TRUE(paneHas(u"Processing complete.")) << window_->paneLines().size();
  // A target without results holds -1 here, so another value shows that the run wrote its counts
  // to the list.
  EXPECT_NE(list_.at(0)->errors, -1); // the results came back into the list
  DialogRecorder boxes;
  // Custom buttons are numbered upwards from firstCustomButton, so adding 1 picks the second.
  boxes.answer = dialog::firstCustomButton + 1; // "Do&n't Save" the new list
  EXPECT_TRUE(window_->canClose());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].instruction, u"Save the Batch Wizard target list?");
}

TEST_F(WindowTest, PauseIsRefusedDuringALinkCheckAndStopAsksFirst) {
  useEngine();
  file("one/p.html");
  window_->addTargets({StrStore(u16::fromUtf8(dir_ + "/one"))}, inserthow::folder | inserthow::sorted);
  window_->startClicked(true);
  // Pretends that the link check has begun, without needing one. The flags are shared with the
  // run's threads, so the bit is added and later removed atomically, leaving the other bits alone.
  window_->runControlFlags.fetch_or(jobrun::linkPhase);
  window_->pauseClicked();
  EXPECT_TRUE(paneHas(u"Sorry, can't pause a link check."));
  window_->runControlFlags.fetch_and(~jobrun::linkPhase);
  {
    // The run is held while the question is open, and goes on after No.
    uint32_t whileAsked = 0;
    std::vector<std::u16string> asked;
    // Called from inside the box, so it reads the flags while the question is open. Reading them
    // after stopClicked would miss the temporary pause.
    auto record = [&](const std::u16string &text) {
      asked.push_back(text);
      whileAsked = window_->runControlFlags.load();
    };
    // Both kinds of box get a presenter, so the question is caught whichever way it is shown.
    dialog::setPresenter([&](const dialog::MessageBoxRequest &request) {
      record(request.text);
      return dialog::IDNO;
    });
    dialog::setTaskPresenter([&](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &reply) {
      record(request.content);
      reply.button = dialog::IDNO;
      return true;
    });
    window_->stopClicked();
    // The presenters refer to variables of this block and have to be removed before it ends.
    dialog::setPresenter(nullptr);
    dialog::setTaskPresenter(nullptr);
    ASSERT_EQ(asked, std::vector<std::u16string>{u"Are you sure you want to stop processing?"});
    EXPECT_TRUE(whileAsked & jobrun::pause);
    // After No neither bit may be left: a remaining pause would hold the run, and waitForRun below
    // would not end.
    EXPECT_FALSE(window_->runControlFlags.load() & (jobrun::stop | jobrun::pause));
  }
  {
    DialogRecorder boxes;
    boxes.answer = dialog::IDYES;
    window_->stopClicked();
    EXPECT_EQ(view_.status, u"Aborting target list processing... please wait...");
  }
  // Yes merely asks the run to stop. Its threads still have to finish, and until then the job
  // exists.
  window_->waitForRun();
  EXPECT_EQ(window_->runningJob(), nullptr);
}

// A list saved under a new name is the one the window reopens next time, and the newest of the recent lists.
TEST_F(WindowTest, ASavedAsListIsTheOneReopenedNextTime) {
  file("saved/p.html");
  window_->addTargets({StrStore(u16::fromUtf8(dir_ + "/saved"))}, inserthow::folder | inserthow::sorted);
  const std::string name = dir_ + "/saved-as.lst";
  // The function takes the place of the file dialog: it receives whether the dialog is for saving,
  // fills in the name and returns true for a name chosen. A result of 0 means that the list was
  // written.
  ASSERT_EQ(window_->saveList(true, [&](bool save, StrStore &fileName) {
    EXPECT_TRUE(save);
    fileName = StrStore(u16::fromUtf8(name));
    return true;
  }),
            0);
  EXPECT_EQ(state_.options.lastOpenListFile.view(), u16::fromUtf8(name));
  // Has to hold before front() is called, which is undefined on an empty container.
  ASSERT_FALSE(state_.options.recentLists.empty());
  EXPECT_EQ(state_.options.recentLists.front().view(), u16::fromUtf8(name));
}

// The window names the validation type that a run uses: one the engine does not offer leaves its full validation.
TEST_F(WindowTest, TheToolNamesTheValidationTypeInForce) {
  useEngine();
  EXPECT_EQ(state_.options.jobsubtype.view(), u"Errors only"); // the default, which the engine does not offer
  EXPECT_EQ(window_->subtypeInForce(), u"Full (all message types)");
  EXPECT_NE(window_->infoPanelText().find(u"<b>Tool:</b> Validate (Full (all message types)),"), std::u16string::npos);
  window_->engine.api = nullptr; // nothing to ask: the option as it stands
  EXPECT_EQ(window_->subtypeInForce(), u"Errors only");
}

TEST_F(WindowTest, ShiftOnStartConfirmsAndTheToolChoiceComesBackToTheConfirmation) {
  file("c/p.html");
  window_->addTargets({StrStore(u16::fromUtf8(dir_ + "/c"))}, inserthow::folder | inserthow::sorted);
  // Shift held during the click brings up the confirmation. No engine is bound in this test, since
  // the job is turned down before it would need one.
  view_.shift = true;
  view_.options.reportFile = StrStore(u"/tmp/unsaved.html"); // an edit of the page, not saved in a list
  // The answers are used up in order, one for each box, so there must be as many as the boxes
  // expected.
  std::vector<int> answers = {dialog::firstCustomButton + 1, -1}; // change the tool, then close the dialog
  std::vector<std::u16string> instructions, texts;
  dialog::setTaskPresenter([&](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &reply) {
    instructions.push_back(request.mainInstruction);
    texts.push_back(request.content);
    reply.button = answers[instructions.size() - 1];
    // Hands the check box back as it was shown, so the answer changes nothing but the button.
    reply.verificationChecked = request.verificationChecked;
    return true;
  });
  window_->startClicked(true);
  dialog::setTaskPresenter(nullptr);
  // Two boxes for one click: after the tool page closes, the confirmation is shown again and does
  // not go straight on to the run.
  ASSERT_EQ(instructions.size(), 2u);
  EXPECT_EQ(instructions[0], u"Please confirm this job.");
  EXPECT_EQ(texts[0], u"Job: Validate (Errors only)\nLink checking: Disabled\nReport format: HTML(*), multi-page");
  EXPECT_EQ(view_.optionsOpened, std::vector<uint32_t>{wizardoptionsat::toolPage});
  EXPECT_EQ(window_->runningJob(), nullptr); // closed without a choice: no run
  // The page's edit reached the list although no run followed, so the options are read before the
  // question is asked.
  EXPECT_EQ(state_.currentList->htmlreportfilename.view(), u"/tmp/unsaved.html");
  // An empty list disables Start.
  list_.clear();
  EXPECT_FALSE(enabled(*window_, wizcmd::fileStartProcessing));
}

TEST_F(WindowTest, TheProgressPaneReplacesPercentLinesMarksErrorsAndKeepsElevenThousandLines) {
  // The capitals here and the small letters in the next line show that the percent text is matched
  // whatever its case. The second line takes the place of the first.
  window_->addProgressLine(u"Report pages are 10% COMPLETE [1<>4]...", progressflag::plain);
  window_->addProgressLine(u"Report pages are 50% complete [2<>4]...",
                           progressflag::replacePercent | progressflag::plain);
  ASSERT_FALSE(window_->paneLines().empty());
  EXPECT_EQ(window_->paneLines().back().text, u"Report pages are 50% complete [2<>4]...");
  const size_t before = window_->paneLines().size();
  window_->addProgressLine(u"Another line", progressflag::plain);
  window_->addProgressLine(u"Not after a percent line", progressflag::replacePercent);
  // Both lines were added: the replacing flag has an effect only when the last line is a percent
  // line, and "Another line" is not.
  EXPECT_EQ(window_->paneLines().size(), before + 2);
  // An error line: dark red, echoed once with one time stamp even with time stamps on.
  state_.options.flags2 |= 0x200000;
  window_->addProgressLine(u"A failure", progressflag::error);
  EXPECT_EQ(window_->paneLines().back().kind, 1);
  // A size of 1 also shows that the plain lines before this one were not echoed.
  ASSERT_EQ(echoed_.size(), 1u);
  // Found at the size less the length of the text, so the echoed line ends with it.
  EXPECT_EQ(echoed_[0].find(u": A failure"), echoed_[0].size() - std::u16string(u": A failure").size());
  // The first and the last ": " are the same one, so there is a single stamp. A second stamp would
  // bring a second separator.
  EXPECT_EQ(echoed_[0].find(u": "), echoed_[0].rfind(u": "));
  state_.options.flags2 &= ~0x200000u;
  // Draining: 11,001 lines keep 10,002; 11,000 keep all.
  for (size_t total : {size_t{11000}, size_t{11001}}) {
    SCOPED_TRACE(total);
    window_ = std::make_unique<BatchWizardWindow>(state_, list_, view_);
    // A new window may already hold lines. Taking them off the total makes the pane reach exactly
    // 11,000 or 11,001.
    const size_t start = window_->paneLines().size();
    std::vector<ProgressLine> lines(total - start);
    for (ProgressLine &line : lines) line.text = StrStore(u"x"), line.flags = 0x1;
    window_->showLines(lines.data(), lines.size());
    // One line over the limit shortens the pane by 999 lines, from 11,001 to 10,002. That leaves
    // room for 998 more before 11,000 is passed again, so a long run does not cut at each new
    // line.
    EXPECT_EQ(window_->paneLines().size(), total == 11001 ? 10002u : 11000u);
  }
}

TEST_F(WindowTest, AListsFunctionsFilesAreConfirmedOnItsFirstRunAndAStartFromOutsideAsks) {
  useEngine();
  file("f/p.html");
  window_->addTargets({StrStore(u16::fromUtf8(dir_ + "/f"))}, inserthow::folder | inserthow::sorted);
  // Two files in one string, parted by a semicolon. The question lists them one to a line.
  state_.currentList->functionsfilename = StrStore(u"/lists/a.cfg;/lists/b.cfg");
  {
    DialogRecorder boxes;
    boxes.answer = dialog::IDNO;
    window_->startClicked(true);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].instruction, u"Run the user functions of this target list?");
    EXPECT_NE(boxes.shown[0].text.find(u"/lists/a.cfg\n/lists/b.cfg"), std::u16string::npos);
    EXPECT_EQ(window_->runningJob(), nullptr);
  }
  {
    DialogRecorder boxes;
    boxes.answer = dialog::IDYES;
    window_->startClicked(true);
    // The No before was not remembered, so the question comes again. This Yes is, as the next
    // block shows.
    EXPECT_EQ(boxes.shown.size(), 1u);
    ASSERT_NE(window_->runningJob(), nullptr);
    window_->waitForRun();
  }
  {
    DialogRecorder boxes; // the same list and files: no question again
    window_->startClicked(true);
    EXPECT_TRUE(boxes.shown.empty());
    window_->waitForRun();
  }
  {
    DialogRecorder boxes;
    boxes.answer = dialog::IDNO;
    // A request from outside has its own question, even though the functions of this list were
    // already agreed to.
    window_->startRequestedFromOutside();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, u"Brindle Batch Wizard: Start Processing?");
    EXPECT_EQ(window_->runningJob(), nullptr);
  }
}

} // namespace
