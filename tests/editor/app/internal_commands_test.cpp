// The table of internal commands: which words are commands, what each asks of the window and the Batch Wizard, and
// how the command line's words reach the queue.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/lifecycle/editor_startup.h"
#include "editor/app/lifecycle/instance_channel.h"
#include "editor/app/lifecycle/internal_commands.h"
#include "editor_app_doubles.h"
#include "editor_test_support.h"
#include "platform/system_info.h"
#include "fake_clock.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using editor::QueuedCommand;

// Records every call as a short line.
class RecordingWindow : public editor::InternalCommandHost {
 public:
  // Status texts go to their own list, so a test can compare the exact order of actions without
  // wording mixed in between.
  std::vector<std::u16string> calls;
  std::vector<std::u16string> statusTexts;
  // The flag word that tipFlags() hands back. A test sets bits here before it runs a command whose
  // tip depends on them.
  uint32_t tips = 0;
  bool linksTab = false;
  bool activeDocument = true;

  EditorGlobals *appState() const override { return editorGlobals(); }
  void bringToFront() override { calls.push_back(u"front"); }
  void restoreFocus() override { calls.push_back(u"focus"); }
  void openEngineOptions(int32_t page) override { calls.push_back(u"engineOptions " + num(page)); }
  void openConfigurationEditor() override { calls.push_back(u"configurationEditor"); }
  void openEditorOptions(int32_t page) override { calls.push_back(u"editorOptions " + num(page)); }
  void checkForUpdates(uint32_t flags) override { calls.push_back(u"updates " + num(static_cast<int32_t>(flags))); }
  void checkFileChangedOnDisk() override { calls.push_back(u"disk"); }
  void checkFileChangedOnDiskStepwise() override { calls.push_back(u"diskStepwise"); }
  void fileExit() override { calls.push_back(u"exit"); }
  void findNext() override { calls.push_back(u"findNext"); }
  void viewWebBrowser() override { calls.push_back(u"browser"); }
  void maximiseWebBrowserPanel() override { calls.push_back(u"browserMax"); }
  void toggleWebBrowser(int32_t flags) override { calls.push_back(u"browserToggle " + num(flags)); }
  void showStartupTip() override { calls.push_back(u"startupTip"); }
  // Only the bit is kept, not the tip's text, so an expectation such as "tip 4" says which tip was
  // shown and stays valid when the wording changes.
  void showInterfaceTip(std::u16string_view, uint32_t bit) override {
    calls.push_back(u"tip " + num(static_cast<int32_t>(bit)));
  }
  uint32_t tipFlags() const override { return tips; }
  // Answers true every time, so a command that asks takes the same branch in every test.
  bool chooseFirst() override { return true; }
  // The text is copied into the list because a view need not outlive the call.
  void showStatus(std::u16string_view text, uint32_t) override { statusTexts.emplace_back(text); }
  void importEngineOptions(std::u16string_view file) override { calls.push_back(u"veo " + std::u16string(file)); }
  void removeFileAssociations() override { calls.push_back(u"removeAssociations"); }
  bool hasActiveDocument() const override { return activeDocument; }
  bool linksTabActive() const override { return linksTab; }
  void refreshLinksTabImage(uint32_t flags) override { calls.push_back(u"linksImage " + num(static_cast<int32_t>(flags))); }
  void rebuildLinksResults(uint32_t flags) override { calls.push_back(u"linksResults " + num(static_cast<int32_t>(flags))); }
  void updateLinkCheckButtons() override { calls.push_back(u"linkButtons"); }

  static std::u16string num(int32_t value) { return u16::fromUtf8(std::to_string(value)); }
};

// A Batch Wizard whose window exists.
class RecordingWizard : public BatchWizardSeam {
 public:
  std::vector<std::u16string> calls;
  std::vector<std::u16string> queued;
  // 5 differs from the tools 1 to 3 that the batch commands in the table select, so a 5 after a
  // command shows that it left the tool alone.
  int32_t currentTool = 5;
  bool busy = false;

  bool windowExists() const override { return true; }
  bool isBusy() const override { return busy; }
  void showWindow() override {}
  // Entries are stored as the text entryText() makes of them, and holdsCommand() compares the same
  // text. Two entries therefore count as equal when their texts are equal.
  void queueCommand(const editor::QueuedCommand &entry) override { queued.push_back(editor::entryText(entry)); }
  bool holdsCommand(const editor::QueuedCommand &entry) const override {
    for (const std::u16string &text : queued)
      if (text == editor::entryText(entry)) return true;
    return false;
  }
  int32_t tool() const override { return currentTool; }
  void setTool(int32_t tool) override { currentTool = tool; }
  // Answers 0 for every file. With that answer the "-b" forms without "x" go on to
  // startProcessing(), which the table expects as "open" followed by "start".
  int32_t openTargetList(std::u16string_view file, uint32_t) override {
    calls.push_back(u"open " + std::u16string(file));
    return 0;
  }
  void startProcessing() override { calls.push_back(u"start"); }
  void openOptions() override { calls.push_back(u"options"); }
  void setBWOfile(std::u16string_view file) override { calls.push_back(u"bwo " + std::u16string(file)); }
};

// Gives each test fresh doubles and a command table built on them. gtest makes a new fixture
// object for every test, so recorded calls and the link check's last progress do not carry over
// from one test to the next.
class InternalCommandsTest : public testing::Test {
 protected:
  void SetUp() override { setBatchWizard(&wizard); }
  // The global wizard pointer refers to a member of this fixture. It has to be cleared before the
  // fixture is destroyed, or it would dangle between tests.
  void TearDown() override { setBatchWizard(nullptr); }

  // Builds the queue entry directly and bypasses the command queue, so what a word does is tested
  // apart from how words are paired with their arguments.
  editor::commandOutcome_t run(std::u16string_view command, std::u16string_view argument = {}) {
    return commands.run(QueuedCommand{std::u16string(command), std::u16string(argument), 0});
  }

  RecordingWindow window;
  RecordingWizard wizard;
  // Must stay declared after the two doubles: members are initialised in order of declaration and
  // destroyed in reverse, so both doubles exist for the whole life of this object.
  editor::InternalCommands commands{window, wizard};
};

// One row of the table. Both call lists are compared whole and in order, so an empty list means
// that no call at all may happen.
struct WordCase {
  const char16_t *command;
  const char16_t *argument;
  editor::commandOutcome_t outcome;
  std::vector<std::u16string> windowCalls;
  std::vector<std::u16string> wizardCalls;
  int32_t tool; // the wizard's tool afterwards (5 before)
};

// Runs each word alone and checks four things: the outcome, the calls on the window, the calls on
// the wizard and the wizard's tool.
TEST_F(InternalCommandsTest, EachWordHasItsOutcome) {
  using namespace editor;
  // In the batch words a digit picks the tool: 2 and 3 select themselves, 0 keeps the 5, and no
  // digit or "A" gives 1. A final "x" opens the list without starting it, so draining goes on with
  // commandDone; without "x" the run starts and draining stops. "-b" with no list still sets tool
  // 1 but opens nothing. Names such as "-backup.html" and "-12" only begin like commands and must
  // not be recognised. Case counts for some words: "-SearchNext" is a command, "-searchnext" is
  // not.
  const WordCase cases[] = {
      {u"-b2x", u"list.lst", commandDone, {}, {u"open list.lst"}, 2},
      {u"-b", u"list.lst", commandStopDraining, {}, {u"open list.lst", u"start"}, 1},
      {u"-b0x", u"list.lst", commandDone, {}, {u"open list.lst"}, 5},
      {u"-b3", u"list.lst", commandStopDraining, {}, {u"open list.lst", u"start"}, 3},
      {u"-BA", u"list.lst", commandStopDraining, {}, {u"open list.lst", u"start"}, 1},
      {u"-b", u"", commandDone, {}, {}, 1},
      {u"-backup.html", u"", commandNotRecognised, {}, {}, 5},
      {u"-5", u"", commandNotRecognised, {}, {}, 5},
      {u"-a.html", u"", commandNotRecognised, {}, {}, 5},
      {u"-6", u"", commandDone, {}, {}, 5},
      {u"-1", u"", commandDone, {u"front", u"engineOptions 1", u"focus"}, {}, 5},
      {u"-2", u"", commandDone, {u"front", u"configurationEditor", u"focus"}, {}, 5},
      {u"-3", u"", commandDone, {u"focus"}, {u"options"}, 5},
      {u"-4", u"", commandDone, {u"front", u"editorOptions 0", u"focus"}, {}, 5},
      {u"-12", u"", commandNotRecognised, {}, {}, 5},
      {u"-quit", u"", commandQuit, {}, {}, 5},
      {u"-QuitNow", u"", commandQuit, {}, {}, 5},
      {u"-Qui", u"", commandNotRecognised, {}, {}, 5},
      {u"-SearchNext", u"", commandDone, {u"findNext"}, {}, 5},
      {u"-searchnext", u"", commandNotRecognised, {}, {}, 5},
      {u"-PAUSE", u"", commandStopDraining, {}, {}, 5},
      {u"-bringtofront", u"", commandDone, {u"front"}, {}, 5},
      {u"-veofile", u"opts.veo", commandDone, {u"veo opts.veo"}, {}, 5},
      {u"-bwofile", u"opts.bwo", commandDone, {}, {u"bwo opts.bwo"}, 5},
      {u"-CheckForUpdates2", u"", commandDone, {u"updates 0"}, {}, 5},
      {u"-CheckForFileTimeChangeEx", u"", commandDone, {u"diskStepwise"}, {}, 5},
      {u"-EditorOptionsOpenFileTypesPage", u"", commandDone, {u"editorOptions 1"}, {}, 5},
      {u"-WBClickWorkFlag4", u"", commandDone, {u"browserToggle 4"}, {}, 5},
      {u"-wbclickworkflag4", u"", commandNotRecognised, {}, {}, 5},
      {u"-IFACETIPFLAGRESULTSMESSAGETAB", u"", commandDone, {u"tip 4"}, {}, 5},
      {u"-X", u"", commandDone, {u"removeAssociations"}, {}, 5},
      {u"-", u"", commandNotRecognised, {}, {}, 5},
  };
  for (const WordCase &c : cases) {
    // All rows share one fixture, so calls and tool are reset first; otherwise a row would also
    // see what the rows before it recorded.
    window.calls.clear();
    wizard.calls.clear();
    wizard.currentTool = 5;
    // The label names the failing row. The checks use EXPECT rather than ASSERT so that one bad
    // row does not hide the rest.
    const std::string label = u16::toUtf8(c.command) + " " + u16::toUtf8(c.argument);
    EXPECT_EQ(run(c.command, c.argument), c.outcome) << label;
    EXPECT_EQ(window.calls, c.windowCalls) << label;
    EXPECT_EQ(wizard.calls, c.wizardCalls) << label;
    EXPECT_EQ(wizard.currentTool, c.tool) << label;
  }
}

TEST_F(InternalCommandsTest, OptionsFileCommandsSayWhatTheyImport) {
  run(u"-veofile", u"/tmp/my opts.veo");
  // ASSERT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(window.statusTexts.size(), 1u);
  EXPECT_EQ(window.statusTexts[0], u"Importing VEO file \"/tmp/my opts.veo\".");
  // The count staying at 1 shows that the empty argument produced no second text.
  run(u"-veofile", u"");
  EXPECT_EQ(window.statusTexts.size(), 1u) << "without a file nothing is imported";
}

TEST_F(InternalCommandsTest, TheIntegratedBrowserAndPhpTipsFollowTheirBits) {
  run(u"-IFACETIPFLAGINTEGRATEDBROWSER");
  run(u"-IFACETIPFLAGPHPSYNTAXCHECK");
  // Two commands ran but only one tip is expected: with no bits set the browser command shows tip
  // 256 and the PHP command shows nothing.
  EXPECT_EQ(window.calls, (std::vector<std::u16string>{u"tip 256"})) << "both bits clear";
  window.calls.clear();
  // With its own bit set, each command shows the tip of that bit: 64 for the browser and 0x4000,
  // which is 16384, for PHP.
  window.tips = 64 | 0x4000;
  run(u"-IFACETIPFLAGINTEGRATEDBROWSER");
  run(u"-IFACETIPFLAGPHPSYNTAXCHECK");
  EXPECT_EQ(window.calls, (std::vector<std::u16string>{u"tip 64", u"tip 16384"}));
}

// Walks one instance through a whole check, so the order of the steps matters: each step depends
// on the time and percentage of the last refresh before it.
TEST_F(InternalCommandsTest, LinkCheckProgressRefreshesTheLinksTabAtMostEveryTwoSeconds) {
  // Time comes from this clock and moves only through setTicks(), so the 2000 ms limit is tested
  // without waiting.
  editortest::FakeClock clock(10000);
  EXPECT_EQ(run(u"-LinkCheckMessage", u"30"), editor::commandDone);
  EXPECT_EQ(window.calls, (std::vector<std::u16string>{u"linksImage 6"}));
  EXPECT_EQ(commands.lastProgress(), 30);
  EXPECT_EQ(window.statusTexts.back(), u"Checking links... 30%");

  window.calls.clear();
  editortest::setTicks(11000);
  run(u"-LinkCheckMessage", u"40");
  EXPECT_TRUE(window.calls.empty()) << "within 2000 ms only the status text changes";
  EXPECT_EQ(window.statusTexts.back(), u"Checking links... 40%");
  // lastProgress() is the percentage of the last refresh, not of the last message: 40 reached the
  // status bar, but the value is still 30.
  EXPECT_EQ(commands.lastProgress(), 30);

  // 3000 ms have passed since the refresh at 10000, so time no longer holds the refresh back. Only
  // the small change, 50 - 30 = 20, does.
  editortest::setTicks(13000);
  run(u"-LinkCheckMessage", u"50");
  EXPECT_TRUE(window.calls.empty()) << "a change of 20 is too small outside the Links tab";
  window.linksTab = true;
  // The same percentage at the same tick now refreshes, because the Links tab is active and the
  // size of the change no longer matters.
  run(u"-LinkCheckMessage", u"50");
  EXPECT_EQ(window.calls, (std::vector<std::u16string>{u"linksImage 6"}));
  EXPECT_EQ(commands.lastProgress(), 50);

  window.calls.clear();
  // 101 lies past the last percentage and marks the end. It comes at the same tick as the refresh
  // before it and still gets through, so the final result is not held back by the 2000 ms limit.
  // The progress goes back to 0 for the next check.
  run(u"-LinkCheckMessage", u"101");
  EXPECT_EQ(window.calls, (std::vector<std::u16string>{u"linksImage 2", u"linksResults 42", u"linkButtons"}));
  EXPECT_EQ(window.statusTexts.back(), u"Checking links... completed.");
  EXPECT_EQ(commands.lastProgress(), 0);
}

TEST(CommandLineWords, NamesToOpenBecomePathsAndAddressesStay) {
  // The folder at the start is remembered because the working folder belongs to the whole process;
  // the last line of the test returns to it so that later tests are not affected.
  char before[4096];
  ASSERT_NE(::getcwd(before, sizeof before), nullptr);
  ASSERT_EQ(::chdir(testenv::freshDir("names_to_open").c_str()), 0);
  char here[4096];
  // The folder is read back from the system rather than taken from freshDir(), since getcwd()
  // gives the path without symbolic links and the expected paths must match that form.
  ASSERT_NE(::getcwd(here, sizeof here), nullptr);
  const std::u16string folder = u16::fromUtf8(here);
  struct Case {
    std::u16string name;
    std::u16string path;
  };
  const Case cases[] = {
      {u"file:///tmp/a.html", u"/tmp/a.html"},
      {u"file:/tmp/a.html", u"/tmp/a.html"},
      {u"FILE:////srv/b.css", u"/srv/b.css"},
      {u"https://127.0.0.1/x", u"https://127.0.0.1/x"},
      {u"HTTP://127.0.0.1/y", u"HTTP://127.0.0.1/y"},
      {u"/abs/c.html", u"/abs/c.html"},
      {u"-a.html", folder + u"/-a.html"},
      {u"sub/d.html", folder + u"/sub/d.html"},
  };
  for (const Case &c : cases) EXPECT_EQ(editor::pathToOpen(c.name), c.path) << u16::toUtf8(c.name);
  // A command line handed to a running editor in another folder names its files by their full paths.
  const std::vector<editorchannel::Entry> expected{{u"-open", folder + u"/a.html"},
                                                   {u"-open", folder + u"/my b.html"},
                                                   {u"-b2x", folder + u"/l.lst"},
                                                   {u"-LinkCheckMessage", u"40"},
                                                   {u"-open", u"https://127.0.0.1/"}};
  // The quoted name stays one word. The list after "-b2x" is a file and gets the folder, while the
  // 40 after "-LinkCheckMessage" is a value and must pass unchanged.
  EXPECT_EQ(handOverEntries(u"a.html \"my b.html\" -b2x l.lst -LinkCheckMessage 40 https://127.0.0.1/"), expected);
  // A file of this folder whose name begins with "-" is that file, by its full path; a command stays a command.
  testenv::writeFile(u16::toUtf8(folder) + "/-notes.html", "<!DOCTYPE html>\n<title>Notes</title>\n");
  // Only "-notes.html" exists in the folder, so it alone becomes an "-open" entry. "-missing.html"
  // has the same shape but no file, and is passed on as a command word without an argument.
  const std::vector<editorchannel::Entry> dashed{{u"-open", folder + u"/-notes.html"}, {u"-BringToFront", u""},
                                                 {u"-missing.html", u""}};
  EXPECT_EQ(handOverEntries(u"-notes.html -BringToFront -missing.html"), dashed);
  ASSERT_EQ(::chdir(before), 0);
}

// The queue remembers between calls whether the last command still waits for its argument, so the
// words have to be fed in order.
TEST(CommandLineWords, ArgumentCommandsTakeTheNextWord) {
  editor::CommandQueue queue;
  for (std::u16string_view word : {u"-b2x", u"list.lst", u"-backup.html", u"-veofile", u"o.veo", u"a.html",
                                   u"-LinkCheckMessage", u"40", u"-bwofile"})
    queue.queueWord(word);
  // "-bwofile" is still waiting here. Ending the line closes it with an empty argument; without
  // this call "next.html" would become its argument instead of a file to open.
  queue.endLine();
  queue.queueWord(u"next.html");
  struct Expected {
    const char16_t *command;
    const char16_t *argument;
  };
  // Ten words give seven entries: three commands each took the word after them. "-backup.html"
  // takes none, so "-veofile" after it starts an entry of its own.
  const Expected expected[] = {{u"-b2x", u"list.lst"},   {u"-backup.html", u""},    {u"-veofile", u"o.veo"},
                               {u"-open", u"a.html"},    {u"-LinkCheckMessage", u"40"}, {u"-bwofile", u""},
                               {u"-open", u"next.html"}};
  // The sizes must match before the loop, which indexes both sequences by the same number.
  ASSERT_EQ(queue.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(queue.at(i).command, expected[i].command) << i;
    EXPECT_EQ(queue.at(i).argument, expected[i].argument) << i;
  }
}

} // namespace

namespace {

TEST(ChannelTexts, AReceivedFrameIsQueuedAsItsEntriesAndAnotherUsersFrameIsRefused) {
  auto globals = editortest::makeGlobals();
  editor::CommandQueue &queue = globals->vol.commandQueue;
  // Builds the frame as if it had been received, so the test needs no real connection and can
  // choose the sender's user id freely.
  const auto frame = [](std::vector<editorchannel::Entry> entries, uint32_t uid) {
    editorchannel::Received received;
    received.message = editorchannel::commandMessage;
    received.uid = uid;
    received.entries = std::move(entries);
    return received;
  };
  // One more than the current user's id is certain to be a different id. The frame is refused as a
  // whole, and the queue stays empty.
  EXPECT_FALSE(receiveChannelFrame(*globals, frame({{u"-Quit", u""}}, sysinfo::currentUserId() + 1)));
  EXPECT_TRUE(queue.empty());
  // A file whose name holds quotation marks and begins with "-" stays a file.
  ASSERT_TRUE(receiveChannelFrame(*globals, frame({{u"-open", u"a.html"},
                                         {u"-open", u"-x \"y\".html"},
                                         {u"-debuglog", u""},
                                         {u"-b0x", u"list.lst"}},
                                        sysinfo::currentUserId())));
  // Four entries came in but three are queued: "-debuglog" takes effect on receipt, as the flag
  // checked below shows, and leaves no entry behind.
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue.at(0).argument, u"a.html");
  EXPECT_EQ(queue.at(1).command, u"-open");
  EXPECT_EQ(queue.at(1).argument, u"-x \"y\".html");
  EXPECT_EQ(queue.at(2).command, u"-b0x");
  EXPECT_EQ(queue.at(2).argument, u"list.lst");
  EXPECT_NE(globals->config.debugLogFlags & GlobalConfigClass::debugLogOn, 0u) << "-debuglog switches the log on";
  // A quit from another program says so in the status bar.
  {
    // The window lives only in this block, so it records just the texts shown for the quit frame.
    editortest::RecordingMainWindow window;
    ASSERT_TRUE(receiveChannelFrame(*globals, frame({{u"-quit", u""}}, sysinfo::currentUserId())));
    EXPECT_EQ(window.statusTexts, std::vector<std::u16string>{u"Quit signal received."});
  }
  // Once shutdown has begun even the current user's own frame is refused, so no file is queued in
  // an editor that is closing.
  globals->vol.shuttingDown = 1;
  EXPECT_FALSE(receiveChannelFrame(*globals, frame({{u"-open", u"c.html"}}, sysinfo::currentUserId())));
}

} // namespace
