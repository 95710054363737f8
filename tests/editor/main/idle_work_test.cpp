/*
 * Drives the main window's model through idle calls and timer ticks made by hand, and checks what
 * reaches a host that records it. The first idle call makes the model ready and reopens the stored
 * documents, so tests of later behaviour spend one call on that first. Later idle calls work off
 * queued commands and disk checks and renew command states. Time comes from the fixture's own
 * clock, so intervals are tested without waiting.
 */
#include <algorithm>

#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/main_window_ids.h"
#include "main_window_fixture.h"
#include "platform/system_info.h"
#include "ui/editor_control_ops.h"

namespace mainwin_test {
namespace {

using namespace mainwin;

class IdleWork : public MainWindowTest {
 protected:
  // The base SetUp is not called by itself once overridden. It runs first, so the options below
  // are set on a prepared model, and |= keeps the bits that are already there.
  void SetUp() override {
    MainWindowTest::SetUp();
    model.options().optionsFlags40 |= opt40ReopenLastDocuments;
    model.layoutAllowed = true;
    model.mode |= modeSettingsRead;
  }
};

// The two names differ only in case and are both opened, so they count as different files. The
// second idle call starts the quit timer and reopens nothing again.
TEST_F(IdleWork, TheFirstIdleCallReopensTheLastDocuments) {
  storeLastOpenFiles({u"/site/index.html", u"/site/Index.html"});
  model.runIdle();
  EXPECT_TRUE(model.ready);
  EXPECT_EQ(host.opened, (std::vector<std::u16string>{u"/site/index.html", u"/site/Index.html"}));
  EXPECT_TRUE(host.fiveMinuteTimerOn);
  EXPECT_FALSE(host.quitTimerOn);
  model.runIdle();
  EXPECT_TRUE(host.quitTimerOn);
  EXPECT_EQ(host.opened.size(), 2u);
}

// The quit is accepted before the model is ready and is carried out at the first idle call, ahead
// of the reopening; ready therefore stays false.
TEST_F(IdleWork, AQuitBeforeTheFirstIdleCallClosesWithoutReopening) {
  storeLastOpenFiles({u"/site/index.html"});
  EXPECT_TRUE(model.receiveCommand({std::u16string(cmdQuit), u"", 0}, sysinfo::currentUserId()));
  model.runIdle();
  EXPECT_EQ(host.closes, 1);
  EXPECT_TRUE(host.lastCloseWasQuit);
  EXPECT_TRUE(host.opened.empty());
  EXPECT_FALSE(model.ready);
}

// The timer closes the window only once a quit has been received. No idle call comes between the
// command and the tick, so receiving it must already have recorded the quit.
TEST_F(IdleWork, TheQuitTimerClosesWithoutAnIdleCall) {
  model.runIdle();
  model.runIdle();
  ASSERT_TRUE(host.quitTimerOn);
  model.timer1Timer();
  EXPECT_EQ(host.closes, 0);
  model.receiveCommand({std::u16string(cmdQuit), u"", 0}, sysinfo::currentUserId());
  model.timer1Timer();
  EXPECT_EQ(host.closes, 1);
  EXPECT_TRUE(host.lastCloseWasQuit);
}

TEST_F(IdleWork, CommandsOfAnotherUserAreRefused) {
  // Any id that differs from the current user's would do.
  const uint32_t other = sysinfo::currentUserId() + 1;
  EXPECT_FALSE(model.receiveCommand({std::u16string(cmdQuit), u"", 0}, other));
  EXPECT_FALSE(model.receiveCommand({std::u16string(cmdOpen), u"/tmp/a.html", 0}, other));
  EXPECT_EQ(model.mode & modeQuit, 0u);
  EXPECT_TRUE(model.queue().empty());
}

// The name holds quotes and a blank before -Quit. Joined into a command line and split again it
// would yield a quit command, so the command and its argument have to travel as separate fields.
TEST_F(IdleWork, AFileNameArgumentStaysOneArgument) {
  model.runIdle();
  const std::u16string name = u"/tmp/x\" -Quit \"y.lst";
  ASSERT_TRUE(model.receiveCommand({u"-b0x", name, 0}, sysinfo::currentUserId()));
  model.runIdle();
  ASSERT_EQ(host.commands.size(), 1u);
  EXPECT_EQ(host.commands[0].command, u"-b0x");
  EXPECT_EQ(host.commands[0].argument, name);
  EXPECT_EQ(model.mode & modeQuit, 0u);
}

// The tips command is added last but runs first because of queueFront. The word -quit sets the
// mode bit and does not reach the host, while a word that merely contains -Quit after a folder is
// a file to open. That leaves two commands.
TEST_F(IdleWork, TheApplicationsQueuedCommandLineIsRunAsCommandsAndOpenEntries) {
  model.runIdle();
  for (std::u16string_view word : {u"-quit", u"/tmp/-Quit.html"}) host.queue.queueWord(word);
  host.queue.queueCommand(cmdShowStartupTips, u"", queueInternal | editor::queueFront);
  model.runIdle();
  EXPECT_NE(model.mode & modeQuit, 0u) << "a command is known whatever its case";
  ASSERT_EQ(host.commands.size(), 2u);
  EXPECT_EQ(host.commands[0].command, cmdShowStartupTips);
  EXPECT_EQ(host.commands[1].command, cmdOpen);
  EXPECT_EQ(host.commands[1].argument, u"/tmp/-Quit.html");
  EXPECT_TRUE(host.queue.empty());
}

// The pausing command itself still runs, so two commands arrive and b.html stays queued. The stop
// holds for that one drain; the next idle call goes on without being told to.
TEST_F(IdleWork, ACommandThatStopsTheDrainLeavesTheRestForTheNextIdleCall) {
  model.runIdle();
  host.onCommand = [this](const QueuedCommand &command) {
    if (command.command == u"-PAUSE") model.stopDraining();
  };
  for (std::u16string_view word : {u"a.html", u"-PAUSE", u"b.html"}) host.queue.queueWord(word);
  model.runIdle();
  ASSERT_EQ(host.commands.size(), 2u);
  EXPECT_EQ(host.queue.size(), 1u);
  model.runIdle();
  ASSERT_EQ(host.commands.size(), 3u);
  EXPECT_EQ(host.commands[2].argument, u"b.html");
}

// A Batch Wizard whose window processes a job.
class BusyWizard : public BatchWizardSeam {
 public:
  bool windowExists() const override { return true; }
  bool isBusy() const override { return true; }
  void queueCommand(const editor::QueuedCommand &entry) override { queued.push_back(editor::entryText(entry)); }
  // Compares entries by their text, the same form queueCommand stores, so an entry that was
  // already handed over is recognised.
  bool holdsCommand(const editor::QueuedCommand &entry) const override {
    return std::find(queued.begin(), queued.end(), editor::entryText(entry)) != queued.end();
  }
  std::vector<std::u16string> queued;
};

// Five words become three entries: -b2x takes the next word as its argument, quoted because of the
// blank, and the second a.html is dropped as a duplicate. The host itself runs nothing.
TEST_F(IdleWork, WhileTheBatchWizardIsBusyItsQueueGetsTheEntriesInOrder) {
  model.runIdle();
  BusyWizard wizard;
  setBatchWizard(&wizard);
  for (std::u16string_view word : {u"-b2x", u"/tmp/my list.lst", u"a.html", u"a.html", u"-BringToFront"})
    host.queue.queueWord(word);
  model.runIdle();
  // The wizard is a local object, so the pointer has to be taken back before the test ends.
  setBatchWizard(nullptr);
  EXPECT_TRUE(host.commands.empty());
  EXPECT_TRUE(host.queue.empty());
  EXPECT_EQ(wizard.queued, (std::vector<std::u16string>{u"-b2x \"/tmp/my list.lst\"", u"a.html",
                                                         u"-BringToFront"}));
}

TEST_F(IdleWork, TheFindHistoryIsWrittenAtEveryOtherFiveMinuteTick) {
  model.runIdle();
  model.searchHistory.add(u"<table", 0);
  for (uint64_t tick = 1; tick <= 6; ++tick) {
    // Deleting the key before each tick makes its presence proof that this very tick wrote it.
    // Ticks 2, 4 and 6 write although the history does not change in between.
    deleteKey(keySearchStrings);
    model.fiveMinuteTimerTimer();
    EXPECT_EQ(keyExists(keySearchStrings), tick % 2 == 0) << "tick " << tick;
  }
}

// The documents queued for the check for changes on disk are checked one per idle call, the last first, with
// reloads walked after a Reload All and no prompts offered (0x24); not while input waits; a closed one is left out.
TEST_F(IdleWork, QueuedDocumentsAreCheckedOnDiskOnePerIdleCall) {
  model.runIdle();
  fileinfoclass first(nullptr), second(nullptr), third(nullptr);
  model.queueDiskChecks({&first, &second, &third});
  model.forgetDiskCheck(&second);
  // The call made while input waits checks nothing and loses nothing. Of the three calls that
  // follow, the first takes third, the next takes first, and the last finds the list empty.
  host.pendingInput = true;
  model.runIdle();
  EXPECT_TRUE(host.diskChecks.empty());
  host.pendingInput = false;
  model.runIdle();
  model.runIdle();
  model.runIdle();
  ASSERT_EQ(host.diskChecks.size(), 2u);
  EXPECT_EQ(host.diskChecks[0], (std::pair<const fileinfoclass *, uint32_t>{&third, 0x24u}));
  EXPECT_EQ(host.diskChecks[1], (std::pair<const fileinfoclass *, uint32_t>{&first, 0x24u}));
  EXPECT_EQ(model.pendingDiskChecks(), 0u);
}

// Every five-minute tick asks the window to keep its scratch pads (which it does only when they are kept in files,
// were loaded and changed).
TEST_F(IdleWork, EveryFiveMinuteTickKeepsTheScratchPads) {
  model.runIdle();
  for (int tick = 1; tick <= 3; ++tick) {
    model.fiveMinuteTimerTimer();
    EXPECT_EQ(host.scratchSaves, tick);
  }
  // During shutdown a tick no longer saves, so the count stays at 3.
  model.shuttingDown = true;
  model.fiveMinuteTimerTimer();
  EXPECT_EQ(host.scratchSaves, 3);
}

TEST_F(IdleWork, CommandStatesAreRenewedAtMostEverySixHundredMilliseconds) {
  model.runIdle();
  EXPECT_EQ(host.commandStateUpdates, 1);
  // The steps add up to 599 ms since the first update, one short of the limit; the extra
  // millisecond below makes it 600 and brings the second update.
  for (uint64_t step : {uint64_t{100}, uint64_t{200}, uint64_t{299}}) {
    nowMs += step;
    model.runIdle();
  }
  EXPECT_EQ(host.commandStateUpdates, 1);
  nowMs += 1;
  model.runIdle();
  EXPECT_EQ(host.commandStateUpdates, 2);
}

TEST_F(IdleWork, EveryFifthIdleCallRenewsWhatWaitedForIt) {
  for (int call = 1; call <= 12; ++call) {
    model.runIdle();
    // Integer division gives the expected count: 0 up to call 4, 1 from call 5 and 2 from call 10.
    // The first idle call counts too.
    EXPECT_EQ(host.everyFifthCalls, call / 5) << "call " << call;
  }
}

// The document without a name is not among those reopened. Saving the same list again does not
// restore the deleted key, so the comparison is with what was last saved and not with the
// registry; a shorter list is written again.
TEST_F(IdleWork, TheOpenDocumentsAreStoredOnlyWhenChanged) {
  host.documents = {{u"/site/a.html", 1252, false, u""}, {u"/site/A.html", 0, false, u""}, {u"", 0, true, u"x"}};
  model.saveLastOpenFiles(0);
  ASSERT_TRUE(keyExists(keyLastOpenFiles));
  model.runIdle();
  EXPECT_EQ(host.opened, (std::vector<std::u16string>{u"/site/a.html", u"/site/A.html"}));
  deleteKey(keyLastOpenFiles);
  model.saveLastOpenFiles(0);
  EXPECT_FALSE(keyExists(keyLastOpenFiles));
  host.documents.pop_back();
  host.documents.pop_back();
  model.saveLastOpenFiles(0);
  EXPECT_TRUE(keyExists(keyLastOpenFiles));
}

} // namespace
} // namespace mainwin_test
