// The editor's closing sequence: the wait for running link checks under a fixed clock, the forced shutdown, and a
// close refused while the Batch Wizard is busy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/lifecycle/editor_shutdown.h"
#include "editor/app/common/main_window_services.h"
#include "editor_test_support.h"
#include "platform/clock.h"
#include "platform/dialog.h"

namespace {

// The engine as the closing sequence sees it: a number of running link checks and the flag word it sets.
struct FakeEngineState {
  // Reported as the engine's answer for id 16002. Setting it above zero is what makes
  // waitForLinkChecks have something to wait for.
  int64_t linkChecks = 0;
  // With the default the fake clock never gets this far, so the link checks stay active until the
  // wait gives up or is answered with Yes.
  uint64_t linkChecksEndAtMs = UINT64_MAX; // the link checks end on their own at this tick
  // Each entry is id, mask and set joined by single blanks, so QNBSetFlag2(26000, 64, 1) is kept
  // as "26000 64 1", the form hasFlagCall compares with.
  std::vector<std::string> flagCalls;
  // Zero lets the closing go on; the value 1 makes canCloseEditor refuse, unless a quit was
  // requested.
  int configurationCloseAnswer = 0;
  int writeToRegistryCalls = 0;
};
// The lambdas in fakeEngine capture nothing and reach their state through this object. It outlives
// a single test, so SetUp has to reset it.
FakeEngineState engineState;
// Apart from SetUp, only RecordingWindow::pumpEvents moves this clock. Time stands still while no
// one waits for events.
uint64_t fakeTick = 0;

uint64_t fakeTickCount() { return fakeTick; }

EngineApi fakeEngine() {
  EngineApi api;
  api.QNBGetInteger3EZ = [](int32_t id) -> int64_t {
    if (id != 16002) return 0;
    // The count drops to zero at the end tick itself: with 2 checks, a start at 1000000 and an end
    // at 1003000, tick 1002999 still gives 2 and tick 1003000 gives 0.
    return fakeTick >= engineState.linkChecksEndAtMs ? 0 : engineState.linkChecks;
  };
  api.QNBSetFlag2 = [](int32_t id, int32_t mask, int32_t set) -> int32_t {
    engineState.flagCalls.push_back(std::to_string(id) + " " + std::to_string(mask) + " " + std::to_string(set));
    return 0;
  };
  api.QNBHTMLConfiguration = [](int64_t, int64_t, int32_t) -> int32_t { return engineState.configurationCloseAnswer; };
  api.QNBWriteToRegistry = [](int64_t, int64_t, int64_t) -> int64_t {
    ++engineState.writeToRegistryCalls;
    return 0;
  };
  api.QNBFreeHandle = [](int64_t, int32_t) -> int64_t { return 0; };
  api.QNBSetInteger3 = [](int32_t, int64_t) -> int64_t { return 0; };
  return api;
}

// A main window that records its status texts and lets the clock run while it waits for events.
class RecordingWindow : public MainWindowServices {
 public:
  void setStatusBarText(std::u16string_view text, uint32_t flags) override {
    status.emplace_back(text);
    statusFlags.push_back(flags);
  }
  int32_t messageBox(std::u16string_view, std::u16string_view, uint32_t, std::u16string_view,
                     TaskDialogParams *) override {
    return 0;
  }
  fileinfoclass *getCurrentFileInfo() override { return nullptr; }
  bool isActiveForm() const override { return true; }
  // The whole allowance counts as spent, so a wait of ten minutes takes no real time. It also
  // means a limit is noticed up to one pump late, which the tests allow for. Without this step a
  // wait on the fake clock would never reach its limits.
  void pumpEvents(uint32_t maxMs) override { fakeTick += maxMs; }
  // The flags are kept in call order, since the tests check both the values and the sequence. The
  // answer 0 lets the closing carry on to its next step.
  int32_t closeAllFiles(uint32_t flags) override {
    closeFlags.push_back(flags);
    return 0;
  }
  void hideWindow() override { hidden = true; }
  void shutdownWork(ShutdownWork work) override { works.push_back(work); }

  std::vector<std::u16string> status;
  std::vector<uint32_t> statusFlags;
  std::vector<uint32_t> closeFlags;
  std::vector<ShutdownWork> works;
  bool hidden = false;
};

// Stands for a wizard that never finishes, so a close has to be refused for as long as it is
// registered. The shown mark tells whether the refusal also brought up its window.
class BusyWizard : public BatchWizardSeam {
 public:
  bool windowExists() const override { return true; }
  bool isBusy() const override { return true; }
  void showWindow() override { shown = true; }
  bool shown = false;
};

class ShutdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // gtest builds a new fixture for each test, but namespace variables keep their values, so
    // counts and flag calls of the previous test would still be here.
    engineState = FakeEngineState();
    // The tests work with differences from this start value, never with the tick itself.
    fakeTick = 1000000;
    sysclock::setTickSource(&fakeTickCount);
    setEditorEngine(fakeEngine());
    globals_ = editortest::makeGlobals();
    // Static, so that the address stored in the globals stays valid after SetUp has returned.
    static int library;
    globals_->vol.engineLibrary = &library; // counts as loaded; every call goes to the fake table
    globals_->vol.configHandle = 5;
    setMainWindowServices(&window_);
  }
  void TearDown() override {
    setMainWindowServices(nullptr);
    // A test's wizard is a local of its body and has ended by now, so its pointer is taken out
    // before the globals are destroyed.
    setBatchWizard(nullptr);
    // The globals go while the fake engine and the fake clock are still installed, so whatever
    // their destruction calls lands in the fakes.
    globals_.reset();
    setEditorEngine(EngineApi());
    sysclock::setTickSource(nullptr);
  }

  // Records the tick of each question and answers it from answers.
  struct Questions {
    std::vector<uint64_t> at;
  };

  std::unique_ptr<EditorGlobals> globals_;
  RecordingWindow window_;
};

// Compares the whole text, so the mask and the set value must match as well as the id.
bool hasFlagCall(const char *call) {
  for (const std::string &c : engineState.flagCalls)
    if (c == call) return true;
  return false;
}

// The fake link checks never end here, so the wait can finish only by giving up. Two questions
// answered No must not force anything.
TEST_F(ShutdownTest, AskedAtFiveAndSixtySecondsAndNoTwiceWaitsTenMinutes) {
  engineState.linkChecks = 3;
  editortest::BoxRecorder boxes;
  boxes.answers = {dialog::IDNO, dialog::IDNO};
  const uint64_t start = fakeTick;
  std::vector<uint64_t> askedAt;
  // This presenter notes the time of each question and fills boxes.shown itself. It answers No
  // directly and does not read boxes.answers.
  dialog::setTaskPresenter([&](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    askedAt.push_back(fakeTick - start);
    boxes.shown.push_back({request.title, request.mainInstruction, request.content, request.footer, 0});
    answer.button = dialog::IDNO;
    return true;
  });
  waitForLinkChecks(editorEngine());
  ASSERT_EQ(askedAt.size(), 2u);
  // The clock moves in steps of one pump, so a question appears on the first pass after its limit:
  // later than the limit, but by no more than linkCheckPumpMs. The same window is used for the
  // second question and for giving up.
  EXPECT_GT(askedAt[0], linkCheckFirstQuestionMs);
  EXPECT_LE(askedAt[0], linkCheckFirstQuestionMs + linkCheckPumpMs);
  EXPECT_GT(askedAt[1], linkCheckSecondQuestionMs);
  EXPECT_LE(askedAt[1], linkCheckSecondQuestionMs + linkCheckPumpMs);
  const uint64_t waited = fakeTick - start;
  EXPECT_GT(waited, linkCheckGiveUpMs);
  EXPECT_LE(waited, linkCheckGiveUpMs + linkCheckPumpMs);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Force Shutdown?");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Do you want to force a shutdown?");
  EXPECT_EQ(boxes.shown[0].content,
            u"Some link checker threads are still active.\n\nDo you want to force a shutdown anyway? If 'No', then "
            u"Brindle will continue waiting for up to 10 minutes.");
  EXPECT_EQ(boxes.shown[0].footer,
            u"In most cases, it should be OK to force a shutdown while link checker threads are still active.");
  // This is the call that a Yes produces in the next test; running out of time must not make it.
  EXPECT_FALSE(hasFlagCall("26000 64 1"));
  ASSERT_FALSE(window_.status.empty());
  EXPECT_EQ(window_.status[0], u"<blink><b>Stopping link check</b> before exiting...</blink>");
  EXPECT_EQ(window_.statusFlags[0], 0x28u);
}

// The fake goes on reporting one active check after the Yes. That the wait still ends within a
// pump of the first question shows that the answer ends it, not the count.
TEST_F(ShutdownTest, YesForcesTheLinkChecksDownAndEndsTheWait) {
  engineState.linkChecks = 1;
  editortest::BoxRecorder boxes;
  boxes.answers = {dialog::IDYES};
  const uint64_t start = fakeTick;
  waitForLinkChecks(editorEngine());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(hasFlagCall("26000 64 1"));
  EXPECT_LE(fakeTick - start, linkCheckFirstQuestionMs + linkCheckPumpMs);
}

TEST_F(ShutdownTest, LinkChecksThatEndBeforeFiveSecondsAskNothing) {
  engineState.linkChecks = 2;
  // Three seconds after the start, and so before the first question is due.
  engineState.linkChecksEndAtMs = fakeTick + 3000;
  editortest::BoxRecorder boxes;
  waitForLinkChecks(editorEngine());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_GE(fakeTick, engineState.linkChecksEndAtMs);
}

TEST_F(ShutdownTest, AClosingWithoutLinkChecksSavesAndAbortsLinkChecks) {
  editortest::BoxRecorder boxes;
  EXPECT_TRUE(editorCloseQuery(editorGlobals(), editorEngine()));
  EXPECT_TRUE(boxes.shown.empty());
  // The abort flag is set even though no link check is running; its mask is 1, while the forced
  // shutdown uses 64.
  EXPECT_TRUE(hasFlagCall("26000 1 1"));
  // Two passes over the files in this order. The second one comes only after the first has
  // returned 0.
  EXPECT_EQ(window_.closeFlags, (std::vector<uint32_t>{24, 11}));
  EXPECT_TRUE(window_.hidden);
  EXPECT_EQ(globals_->vol.shuttingDown, 1);
  EXPECT_EQ(engineState.writeToRegistryCalls, 1);
  ASSERT_FALSE(window_.works.empty());
  // The works are recorded in call order, so this checks that the document states are destroyed as
  // the last step.
  EXPECT_EQ(window_.works.back(), MainWindowServices::ShutdownWork::destroyDocumentStates);
}

TEST_F(ShutdownTest, TheEngineConfigurationMayRefuseTheClose) {
  engineState.configurationCloseAnswer = 1;
  EXPECT_FALSE(canCloseEditor(editorGlobals(), editorEngine()));
  // A refused close leaves the editor running, so the shutdown mark must not have been set on the
  // way.
  EXPECT_EQ(globals_->vol.shuttingDown, 0);
}

TEST_F(ShutdownTest, ABusyBatchWizardRefusesTheCloseWithItsBox) {
  BusyWizard wizard;
  setBatchWizard(&wizard);
  editortest::BoxRecorder boxes;
  EXPECT_FALSE(canCloseEditor(editorGlobals(), editorEngine()));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Batch Wizard is Processing.");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Brindle: The Batch Wizard is still processing.");
  EXPECT_EQ(boxes.shown[0].content,
            u"The Batch Wizard is processing. Before exiting, the Batch Wizard must finish.\n\nPlease stop the Batch "
            u"Wizard processing if you still want to exit.");
  EXPECT_TRUE(wizard.shown);
  // The wizard is asked before any file is closed; otherwise a refused close would already have
  // cost the user open files.
  EXPECT_TRUE(window_.closeFlags.empty());
}

// The close is still refused, but a quit shows no box and does not wait for an answer. One status
// text takes its place.
TEST_F(ShutdownTest, WhenQuitWasRequestedABusyBatchWizardGetsOnlyTheStatusText) {
  BusyWizard wizard;
  setBatchWizard(&wizard);
  globals_->vol.stateFlags |= volatileclass::stateQuit;
  editortest::BoxRecorder boxes;
  EXPECT_FALSE(canCloseEditor(editorGlobals(), editorEngine()));
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_EQ(window_.status.size(), 1u);
  EXPECT_EQ(window_.status[0], u"Quit signal received--waiting for Batch Wizard to finish before exiting...");
  EXPECT_EQ(window_.statusFlags[0], 8u);
}

TEST_F(ShutdownTest, AQuitClosesWithoutQuestions) {
  globals_->vol.stateFlags |= volatileclass::stateQuit;
  // In an ordinary close this value refuses, so the true result below proves that the question was
  // skipped.
  engineState.configurationCloseAnswer = 1; // never asked
  EXPECT_TRUE(canCloseEditor(editorGlobals(), editorEngine()));
  EXPECT_EQ(window_.status[0], u"Quit signal received--exiting--unsaved changes will be lost.");
  // An ordinary close starts with 24; a quit passes 26, which adds the bit of value 2.
  EXPECT_EQ(window_.closeFlags, (std::vector<uint32_t>{26}));
}

// The fixture registers no wizard, so this is the answer the closing sequence gets when nobody has
// called setBatchWizard.
TEST_F(ShutdownTest, TheDefaultBatchWizardIsNeverBusy) {
  EXPECT_FALSE(isBatchWizardBusy());
}

} // namespace
