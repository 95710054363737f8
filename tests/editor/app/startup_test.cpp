// The editor's start-up scan of the command line, its debug-log option and the splash decision; the application
// state's own operations.
#include <gtest/gtest.h>

#include "base/debug_log.h"
#include "base/registry_access.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/spell_check_callbacks.h"
#include "editor/app/lifecycle/editor_startup.h"
#include "editor/app/program/startup_steps.h"
#include "editor_test_support.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// Checks how the command line is taken apart at start-up and how the application state behaves
// afterwards. The path for arguments is takeProgramArguments, then prescanCommandLine, which takes
// out the options it handles and sets state flags, then queueCommandLine, which turns the rest
// into queue entries. A table covers the scan, and separate tests cover quoting, the debug log and
// the exit codes of the start-up steps. The remaining tests deal with saved wizard settings,
// cached engine answers, spelling callbacks, the life of the global pointer and a temporary folder
// that cannot be made. The state comes from makeGlobals and is reachable through editorGlobals
// until it is freed.
constexpr uint32_t quiet = volatileclass::stateQuietStart;
constexpr uint32_t minimized = volatileclass::stateMinimized;

// One row of the scan table: a command line and all that the scan should leave behind. A null
// messageWindow means that no name is stored, which is different from an empty one.
struct PrescanCase {
  const char16_t *line;
  const char16_t *rest;          // the command line after the scan
  uint32_t flags;                // the state flags the scan sets (of quiet and minimised)
  const char16_t *optionsFile;   // the options file name afterwards
  const char16_t *messageWindow; // the message window name, or null for none
  bool debugLog;
};

// Several rows mark a boundary. The -b and -b3 options set the quiet flag but stay in the line,
// while -bx is not recognised. An empty window name and "BRD Editor Message Window" both leave no
// name stored. An -inifile without a value is taken out and the default options file stays.
const PrescanCase prescanCases[] = {
    {u"-minimize -quietstart a.html", u"a.html", quiet | minimized, u"brdoptions.ini", nullptr, false},
    {u"a.html -QuietStart", u"a.html", quiet, u"brdoptions.ini", nullptr, false},
    {u"-inifile 'my opts.ini' x", u"x", 0, u"my opts.ini", nullptr, false},
    {u"-inifile \"other.ini\" -msgwindow Second y.html", u"y.html", 0, u"other.ini", u"Second", false},
    {u"-msgwindow \"BRD Editor Message Window\" z", u"z", 0, u"brdoptions.ini", nullptr, false},
    {u"-msgwindow \"\" z", u"z", 0, u"brdoptions.ini", nullptr, false},
    {u"-inifile", u"", 0, u"brdoptions.ini", nullptr, false},
    {u"-b3 list.txt", u"-b3 list.txt", quiet, u"brdoptions.ini", nullptr, false},
    {u"-b list.txt", u"-b list.txt", quiet, u"brdoptions.ini", nullptr, false},
    {u"-bx list.txt", u"-bx list.txt", 0, u"brdoptions.ini", nullptr, false},
    {u"page.html -debuglog", u"page.html", 0, u"brdoptions.ini", nullptr, true},
    // Only leading options take a value; a later -inifile stays for the instance's command queue.
    {u"a.html -inifile b.ini", u"a.html -inifile b.ini", 0, u"brdoptions.ini", nullptr, false},
    // Whole words only.
    {u"-minimized.html", u"-minimized.html", 0, u"brdoptions.ini", nullptr, false},
};

TEST(PrescanCommandLine, LeavesWhatTheInstanceNeedsAndSetsTheStartFlags) {
  for (const PrescanCase &c : prescanCases) {
    // New globals for each row, so that flags, file names and the debug-log setting of one row
    // cannot reach the next.
    auto globals = editortest::makeGlobals();
    globals->commandLine.setString(c.line);
    const uint32_t before = globals->vol.stateFlags;
    prescanCommandLine(*globals);
    const std::string line = u16::toUtf8(c.line);
    EXPECT_EQ(globals->commandLine.view(), std::u16string_view(c.rest)) << line;
    // The state starts with stateBuildingMainWindow already set. Masking with the earlier value
    // leaves just the bits this scan has added, so the row need not list that one.
    EXPECT_EQ(globals->vol.stateFlags & ~before, c.flags) << line;
    EXPECT_EQ(globals->vol.optionsFileName.view(), std::u16string_view(c.optionsFile)) << line;
    if (c.messageWindow) {
      // Must stop the test when there is no name, because the next line dereferences it.
      ASSERT_TRUE(globals->vol.messageWindowName) << line;
      EXPECT_EQ(globals->vol.messageWindowName->view(), std::u16string_view(c.messageWindow)) << line;
    } else {
      EXPECT_FALSE(globals->vol.messageWindowName) << line;
    }
    EXPECT_EQ((globals->config.debugLogFlags & GlobalConfigClass::debugLogOn) != 0, c.debugLog) << line;
    // Follows what is left, not what was typed: "-inifile" alone leaves an empty rest and gives 0.
    EXPECT_EQ(globals->vol.commandLinePresent, c.rest[0] ? 1 : 0) << line;
    // splashWanted takes no argument and so depends on shared state that the scan has just set.
    // Minimising turns the splash off; a quiet start alone does not, as the row "a.html
    // -QuietStart" shows.
    EXPECT_EQ(splashWanted(), (c.flags & minimized) == 0) << line;
  }
}

// Arguments arrive already split, and that split must survive being joined into one line, scanned
// and queued. Otherwise "my page.html" would be opened as two files.
TEST(PrescanCommandLine, ArgumentsWithBlanksStayOneWord) {
  auto globals = editortest::makeGlobals();
  takeProgramArguments(*globals, {u"brd260", u"-msgwindow", u"BRD Editor Message Window", u"-inifile", u"my opts.ini",
                        u"my page.html", u"b.html", u"-BringToFront"});
  // This copy is joined with plain blanks and gets no quotation marks, so it cannot be split into
  // the same words again. The scan works on commandLine instead.
  EXPECT_EQ(globals->processCommandLine.view(),
            u"brd260 -msgwindow BRD Editor Message Window -inifile my opts.ini my page.html b.html -BringToFront");
  prescanCommandLine(*globals);
  // The name passed is the one that counts as the default, so none is stored although it reached
  // the scan as one word.
  EXPECT_FALSE(globals->vol.messageWindowName);
  EXPECT_EQ(globals->vol.optionsFileName.view(), u"my opts.ini");
  // Only the name with a blank is put in quotation marks; the options and their values have been
  // taken out.
  EXPECT_EQ(globals->commandLine.view(), u"\"my page.html\" b.html -BringToFront");
  queueCommandLine(*globals);
  // The files are open entries with the name as their argument; the command is a command.
  const editor::CommandQueue &queue = globals->vol.commandQueue;
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue.at(0).command, editor::cmdOpen);
  EXPECT_EQ(queue.at(0).argument, u"my page.html");
  EXPECT_EQ(queue.at(1).command, editor::cmdOpen);
  EXPECT_EQ(queue.at(1).argument, u"b.html");
  EXPECT_EQ(queue.at(2).command, u"-BringToFront");
  EXPECT_EQ(queue.at(2).argument, u"");
}

// Names that hold quotation marks stay one word each, whatever marks and blanks they hold.
TEST(PrescanCommandLine, NamesWithQuotationMarksStayOneWord) {
  // The names cover marks inside a word, marks around part of a name, an apostrophe with a blank,
  // and a mark without a partner. Each needs its own treatment when the line is put together and
  // split again.
  auto globals = editortest::makeGlobals();
  const std::vector<std::u16string> names{u"say \"hi\" there.html", u"\"quoted\".html", u"it's mine.html",
                                          u"a\"b.html"};
  // The program's own name comes first and must not turn up in the queue, which is why the sizes
  // compared below are equal.
  std::vector<std::u16string> arguments{u"brd260"};
  arguments.insert(arguments.end(), names.begin(), names.end());
  takeProgramArguments(*globals, arguments);
  prescanCommandLine(*globals);
  queueCommandLine(*globals);
  const editor::CommandQueue &queue = globals->vol.commandQueue;
  // The rebuilt line is printed on failure, since a wrong count comes from the way it was quoted
  // or split.
  ASSERT_EQ(queue.size(), names.size()) << u16::toUtf8(globals->commandLine.view());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(queue.at(i).command, editor::cmdOpen);
    EXPECT_EQ(queue.at(i).argument, names[i]);
  }
}

TEST(PrescanCommandLine, TheDebugLogGoesToThePrivateFolderWithTheCommandLine) {
  auto globals = editortest::makeGlobals();
  // Both lines are set by hand because takeProgramArguments is not called here. They differ by the
  // program name, so the log checks can tell them apart.
  globals->commandLine.setString(u"-debuglog page.html");
  globals->processCommandLine.setString(u"brd260 -debuglog page.html");
  prescanCommandLine(*globals);
  const std::string path = u16::toUtf8(getDebugLogPath(globals->config));
  ASSERT_FALSE(path.empty());
  // Searching backwards from position 0 can match only at the start, so this means that the path
  // begins with the test's own folder.
  EXPECT_EQ(path.rfind(testenv::root(), 0), 0u) << path;
  const std::string log = testenv::readFile(path);
  // Written by the scan itself, so the log is already enabled when the option has been handled.
  EXPECT_NE(log.find("(Editor): -debuglog option used to enable debug logging"), std::string::npos) << log;
  EXPECT_NE(log.find("GetCommandLineW(): brd260 -debuglog page.html"), std::string::npos) << log;
  EXPECT_NE(log.find("cmdlineargs: -debuglog page.html"), std::string::npos) << log;
}

// A received command goes through the same option handling. The result says whether the word was
// found, and the word is removed from the text so that it is not taken for a file name.
TEST(PrescanCommandLine, ADebugLogWordInAReceivedCommandIsTakenOutAndNotOpened) {
  auto globals = editortest::makeGlobals();
  StrStore received(u"-debuglog");
  EXPECT_TRUE(handleDebugLogOption(*globals, received));
  EXPECT_EQ(received.view(), u"");
  EXPECT_NE(globals->config.debugLogFlags & GlobalConfigClass::debugLogOn, 0);
  // The option's text inside a longer name is no match, so a file called like this can still be
  // opened.
  StrStore plain(u"my-debuglog.html");
  EXPECT_FALSE(handleDebugLogOption(*globals, plain));
}

TEST(StartupSteps, ExitCodeZeroForARunAndOneWhenTheSettingsCannotBeRead) {
  {
    auto globals = editortest::makeGlobals();
    // Preset to the opposite of the expected value, so the test fails if runStartupSteps leaves it
    // untouched. The second half does the same with false.
    bool stop = true;
    EXPECT_EQ(runStartupSteps(*globals, stop), 0);
    EXPECT_FALSE(stop);
  }
  auto globals = editortest::makeGlobals();
  // Without the registry object the settings cannot be read, which has to end the start with exit
  // code 1.
  globals->config.registry.reset();
  bool stop = false;
  EXPECT_EQ(runStartupSteps(*globals, stop), 1);
  EXPECT_TRUE(stop);
}

TEST(EditorGlobalsState, BatchWizardSettingsSavedOnceAndRestored) {
  auto globals = editortest::makeGlobals();
  // Kept as a bare pointer to compare identity: the saved settings must be the same object, not an
  // equal copy.
  BatchWizClass *original = globals->batchWizardSettings.get();
  ASSERT_NE(original, nullptr);
  auto first = std::make_unique<BatchWizClass>();
  first->tool = 1;
  // The first replacement moves the original into the saved slot.
  globals->setBatchWizardSettings(std::move(first));
  auto second = std::make_unique<BatchWizClass>();
  second->tool = 2;
  // The slot is already taken, so the settings with tool 1 are dropped and the original stays
  // saved. Saving again here would lose it.
  globals->setBatchWizardSettings(std::move(second));
  EXPECT_EQ(globals->batchWizardSettings->tool, 2);
  EXPECT_EQ(globals->savedBatchWizardSettings.get(), original);
  // Null is ignored, so the current settings are never replaced by nothing.
  globals->setBatchWizardSettings(nullptr);
  EXPECT_EQ(globals->batchWizardSettings->tool, 2);
  globals->restoreBatchWizardSettings();
  EXPECT_EQ(globals->batchWizardSettings.get(), original);
  // Restoring hands the saved object back and empties the slot, which makes a later replacement
  // save again.
  EXPECT_EQ(globals->savedBatchWizardSettings, nullptr);
  // Without a saved copy nothing changes.
  globals->restoreBatchWizardSettings();
  EXPECT_EQ(globals->batchWizardSettings.get(), original);
}

TEST(EditorGlobalsState, PanelPromptsAndStyleColour) {
  // Prompts exist for 1 to 3; the values on either side, 0 and 4, give an empty text and not a
  // null pointer.
  EXPECT_EQ(std::u16string_view(getEmptyPanelPrompt(0)), u"");
  EXPECT_EQ(std::u16string_view(getEmptyPanelPrompt(4)), u"");
  EXPECT_EQ(std::u16string_view(getEmptyPanelPrompt(1)),
            u"Validate the document (F6 or click here) to see the messages.");
  EXPECT_EQ(std::u16string_view(getEmptyPanelPrompt(2)),
            u"Validate the document (F6 or click here) to extract the links.");
  EXPECT_EQ(std::u16string_view(getEmptyPanelPrompt(3)),
            u"Validate the document (F6 or click here) to see the structure.");
  auto globals = editortest::makeGlobals();
  globals->appStyle = 0;
  // With style 0 the colour passes through unchanged.
  EXPECT_EQ(globals->styleColor(0x123456), 0x123456u);
}

// Stands outside the test because the engine lambda captures nothing. The test sets it to zero
// before it counts.
int httpsQuestions = 0;

TEST(EditorGlobalsState, HttpsSupportIsAskedOnce) {
  auto globals = editortest::makeGlobals();
  EngineApi api;
  api.QNBGetInteger3EZ = [](int32_t id) -> int64_t {
    if (id == 16011) ++httpsQuestions;
    return id == 16011 ? 1 : 0;
  };
  setEditorEngine(api);
  httpsQuestions = 0;
  EXPECT_TRUE(isHttpsSupportAvailable(globals->vol));
  // The second call has to be answered from what the first one stored in the state, so the
  // engine's count stays at 1.
  EXPECT_TRUE(isHttpsSupportAvailable(globals->vol));
  EXPECT_EQ(httpsQuestions, 1);
  setEditorEngine(EngineApi());
}

// Without a spell checker the callbacks still have to answer. The listed codes give 0, deleting a
// word gives -1 as a failure, and the word list is null.
TEST(EditorGlobalsState, SpellingCallbacksAnswerAsWithoutASpellChecker) {
  const int32_t codes[] = {spellWordTest, spellReset, spellSecondWordOperation, spellCheckText, spellSessionEnd,
                           spellNextWord, spellCheckTextFlag2, spellFirstCounter, spellSecondCounter,
                           spellClearWordList, spellWordListCount, spellAddWord, spellHasWord, 3};
  for (int32_t code : codes) EXPECT_EQ(spellCheckHostCallback(u"word", code, 0), 0) << code;
  EXPECT_EQ(spellCheckHostCallback(u"word", spellDeleteWord, 0), -1);
  EXPECT_EQ(spellCheckWordListCallback(1, 0), nullptr);
}

TEST(EditorGlobalsState, ThePointerLivesWithTheStateAndTheQueueIsReplacedByQuit) {
  // Holds only if earlier tests have released their globals, since the pointer is shared by the
  // whole process.
  EXPECT_EQ(editorGlobals(), nullptr);
  auto globals = editortest::makeGlobals();
  EXPECT_EQ(editorGlobals(), globals.get());
  EXPECT_EQ(globals->vol.stateFlags, volatileclass::stateBuildingMainWindow);
  EXPECT_EQ(globals->vol.configHandle, -1);
  EXPECT_FALSE(globals->vol.temporaryFolder.isEmpty());
  globals->vol.queueCommand(editor::cmdOpen, u"a.html");
  globals->vol.queueCommand(u"-BringToFront");
  // Quitting drops the two commands queued before it, leaving a single cmdQuit. The file a.html is
  // therefore not opened on the way out.
  globals->vol.requestQuit();
  ASSERT_EQ(globals->vol.commandQueue.size(), 1u);
  EXPECT_EQ(globals->vol.commandQueue.at(0).command, editor::cmdQuit);
  EXPECT_TRUE(globals->vol.hasState(volatileclass::stateFatal));
  // Freeing the state also clears the shared pointer, so later callers see null and not a released
  // object.
  freeEditorGlobals(std::move(globals));
  EXPECT_EQ(editorGlobals(), nullptr);
}

} // namespace

namespace {

TEST(EditorGlobalsState, ATemporaryFolderThatCannotBeMadeIsReportedOnce) {
  const std::string dir = testenv::freshDir("editor-temp");
  testenv::writeFile(dir + "/file", "x");
  const char *saved = std::getenv("TMPDIR");
  // Copied at once, because the text returned by getenv may no longer be valid after setenv has
  // changed the variable.
  const std::string savedValue = saved ? saved : "";
  // A folder cannot be made below a file.
  setenv("TMPDIR", (dir + "/file").c_str(), 1);
  // Must exist before makeGlobals, since the box is shown while the globals are being built.
  editortest::BoxRecorder boxes;
  {
    auto globals = editortest::makeGlobals();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, u"Brindle: Temporary Folder Does Not Exist");
    const std::u16string instruction = boxes.shown[0].mainInstruction;
    // The folder name in between depends on the machine, so only the start and the end of the text
    // are compared.
    EXPECT_EQ(instruction.rfind(u"The temporary folder \"", 0), 0u);
    EXPECT_TRUE(instruction.ends_with(u"\" does not exist."));
    EXPECT_EQ(boxes.shown[0].content, u"This may cause miscellaneous problems and should be fixed.");
  }
  // Runs after the globals of the inner block are gone. A variable that was not set is removed
  // again, because an empty TMPDIR is not the same as none.
  if (saved) setenv("TMPDIR", savedValue.c_str(), 1);
  else unsetenv("TMPDIR");
}

} // namespace
