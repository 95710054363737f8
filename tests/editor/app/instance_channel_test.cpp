// The start of a second editor while one runs: the hand-over of its command line, the question whether to run
// another instance, the stop while an engine window is open, and "-x".
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "base/file_associations.h"
#include "base/registry_access.h"
#include "editor/app/lifecycle/association_removal.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/program/startup_steps.h"
#include "editor/app/lifecycle/instance_channel.h"
#include "editor_test_support.h"
#include "platform/dialog.h"
#include "platform/editor_channel.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "support/fake_channel_endpoint.h"
#include "support/test_env.h"

namespace {

using editorchannel::Entry;

using FakeEndpoint = testenv::FakeChannelEndpoint;

// Keeps one inner vector per received frame, in arrival order, so a comparison with the result
// checks how entries are grouped into frames as well as their order. The other fields of a frame,
// such as its message, are dropped.
std::vector<std::vector<Entry>> entriesOf(const std::vector<editorchannel::Received> &frames) {
  std::vector<std::vector<Entry>> out;
  for (const editorchannel::Received &frame : frames) out.push_back(frame.entries);
  return out;
}

// The expected frame that asks the running editor to come forward: a single entry whose value is
// empty. It follows the files when there are any and is otherwise the whole hand-over.
const std::vector<Entry> bringToFront{{u"-BringToFront", u""}};

TEST(SecondStart, TwoFilesGoInOneFrameThenBringToFrontAndTheStartEndsWithSeven) {
  const std::string folder = testenv::freshDir("second_start_files");
  // Relative names must arrive as absolute paths under the starting process's folder, so the test
  // moves into a fresh one. The working directory belongs to the whole process, hence the saved
  // path and the change back at the end.
  char before[4096];
  ASSERT_NE(::getcwd(before, sizeof before), nullptr);
  ASSERT_EQ(::chdir(folder.c_str()), 0);
  const std::u16string where = u16::fromUtf8(folder);
  auto globals = editortest::makeGlobals();
  editortest::BoxRecorder boxes;
  // The endpoint plays the running editor, so it has to be listening before the hand-over is
  // tried; finish() then yields what it received.
  FakeEndpoint editor(editorchannel::editorAddress(u""));
  ASSERT_TRUE(editor.listening());
  // The quotes keep the name with a space as one argument: two names give two "-open" entries, the
  // second ending in "/my b.html" without quotes.
  globals->commandLine.setString(u"a.html \"my b.html\"");
  EXPECT_EQ(handOverToRunningEditor(*globals), exitHandedOver);
  const std::vector<std::vector<Entry>> frames = entriesOf(editor.finish());
  const std::vector<Entry> files{{u"-open", where + u"/a.html"}, {u"-open", where + u"/my b.html"}};
  EXPECT_EQ(frames, (std::vector<std::vector<Entry>>{files, bringToFront}));
  EXPECT_TRUE(boxes.shown.empty()) << "a start with a command line asks nothing";
  ASSERT_EQ(::chdir(before), 0);
}

TEST(SecondStart, WithoutCommandLineTheQuestionDecides) {
  // An answer of 0 means that no reply is queued because no box is expected. An exitCode of -1
  // means that this start carries on as an editor of its own.
  struct Case {
    bool questionOn;
    int answer;
    int32_t exitCode;
    bool handedOver; // "-BringToFront" reached the running editor
  };
  // Answering No hands over, answering Yes sends nothing and lets this start go on, and with the
  // question off the hand-over happens without a box.
  const Case cases[] = {
      {true, dialog::IDNO, exitHandedOver, true},
      {true, dialog::IDYES, -1, false},
      {false, 0, exitHandedOver, true},
  };
  for (const Case &c : cases) {
    auto globals = editortest::makeGlobals();
    globals->earlyFlags.flags2V45 = c.questionOn ? askRunAnotherInstance : 0;
    editortest::BoxRecorder boxes;
    if (c.answer != 0) boxes.answers.push_back(c.answer);
    FakeEndpoint editor(editorchannel::editorAddress(u""));
    EXPECT_EQ(handOverToRunningEditor(*globals), c.exitCode) << c.answer;
    const std::vector<std::vector<Entry>> frames = entriesOf(editor.finish());
    // For Yes the expected list has no frames at all, which differs from one frame without
    // entries.
    EXPECT_EQ(frames, c.handedOver ? std::vector<std::vector<Entry>>{bringToFront} : std::vector<std::vector<Entry>>{})
        << c.answer;
    // With the question off there is no recorded box, so the checks on its texts below must not be
    // reached.
    if (!c.questionOn) {
      EXPECT_TRUE(boxes.shown.empty());
      continue;
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    const editortest::ShownBox &box = boxes.shown[0];
    EXPECT_EQ(box.title, u"Brindle: Run Another Instance?");
    EXPECT_EQ(box.mainInstruction, u"Run another instance?");
    EXPECT_EQ(box.content,
              u"Another instance of Brindle is already running.\n\nNote that running another instance is not "
              u"recommended due to potential conflicts among running instances when changing program options and/or "
              u"disabling/enabling flags.\n\nDo you still want to run another instance?");
    EXPECT_EQ(box.footer, u"This question can be disabled in the 'Startup' page at 'Options > Editor Options'.");
  }
}

TEST(SecondStart, NoRunningEditorMeansThisOneRunsAndAMessageWindowNameIsItsOwnEditor) {
  auto globals = editortest::makeGlobals();
  editortest::BoxRecorder boxes;
  globals->commandLine.setString(u"a.html");
  EXPECT_EQ(handOverToRunningEditor(*globals), -1);
  // A start without msgwindow takes any running editor; one with a name only the editor of that name.
  FakeEndpoint named(editorchannel::editorAddress(u"Second"));
  globals->vol.messageWindowName = std::make_unique<StrStore>(u"Other");
  EXPECT_EQ(handOverToRunningEditor(*globals), -1);
  globals->vol.messageWindowName.reset();
  EXPECT_EQ(handOverToRunningEditor(*globals), exitHandedOver);
  // Both frames come from the last call: the command line still holds a.html, so its file entry
  // goes first and "-BringToFront" second. The try under "Other" added nothing.
  EXPECT_EQ(named.finish().size(), 2u);
}

TEST(SecondStart, ACommandLineTooLongForAFrameShowsABoxAndEndsWithOne) {
  auto globals = editortest::makeGlobals();
  editortest::BoxRecorder boxes;
  FakeEndpoint editor(editorchannel::editorAddress(u""));
  // One argument of 100000 UTF-16 units takes 200000 bytes, more than a frame accepts. The start
  // must then fail as a whole, without sending even "-BringToFront".
  globals->commandLine.setString(std::u16string(100000, u'x').c_str());
  EXPECT_EQ(handOverToRunningEditor(*globals), exitCannotHandOver);
  EXPECT_TRUE(editor.finish().empty()) << "nothing was handed over";
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].content, editor::commandLineTooLong);
}

TEST(SecondStart, AnOpenEngineWindowStopsTheStartWithTenAndComesForward) {
  editorchannel::Address options;
  options.windowClass = std::u16string(editorchannel::optionsDialogClass);
  options.caption = std::u16string(editorchannel::optionsDialogCaption);
  editorchannel::Address configuration;
  configuration.windowClass = std::u16string(editorchannel::configurationEditorClass);
  configuration.caption = std::u16string(editorchannel::configurationEditorCaption);
  // Each window is tried alone, since either one is enough to stop the start.
  for (const editorchannel::Address &address : {options, configuration}) {
    auto globals = editortest::makeGlobals();
    editortest::BoxRecorder boxes;
    // Checked before the endpoint exists, so the stop further down can only come from the window
    // opened next.
    EXPECT_EQ(checkEngineWindowsOpen(), -1);
    FakeEndpoint window(address);
    // Starts as the opposite of the expected value, so the check proves that the call sets it.
    bool stop = false;
    EXPECT_EQ(runStartupSteps(*globals, stop), exitEngineWindowOpen);
    EXPECT_TRUE(stop);
    const std::vector<editorchannel::Received> frames = window.finish();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].message, editorchannel::raiseMessage) << "the open window is brought forward";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, u"Brindle: Close Window First");
    EXPECT_EQ(boxes.shown[0].mainInstruction, u"Please close window.");
    EXPECT_EQ(boxes.shown[0].content,
              u"Before running Brindle, both the options dialog box and Configuration Editor must be closed.");
  }
}

TEST(SecondStart, ALeadingXRemovesTheAssociationsSilentlyAndEndsWithSix) {
  for (const char16_t *line : {u"-x", u"-X"}) {
    auto globals = editortest::makeGlobals();
    editortest::BoxRecorder boxes;
    globals->commandLine.setString(line);
    bool stop = false;
    EXPECT_EQ(runStartupSteps(*globals, stop), exitAssociationsRemoved);
    EXPECT_TRUE(stop);
    // The switch is consumed and must not be queued as if it were a file to open.
    EXPECT_TRUE(globals->vol.commandQueue.empty());
    // No box: neither a result box nor, on a fresh profile, the one of program values missing from the settings.
    EXPECT_TRUE(boxes.shown.empty());
    StrStore editorName;
    EXPECT_TRUE(readRegistryStringRaw(u"EditorEXE-x64", editorName, false, RegistryRoot::currentUser,
                                      productRegistryKey));
    EXPECT_EQ(editorName.view(), u"brd260");
  }
  // "-x.html" is a file.
  auto globals = editortest::makeGlobals();
  globals->commandLine.setString(u"-x.html");
  // Starts true here because this start must go on: runStartupSteps has to clear it, and it
  // reports going on with 0, not the -1 of handOverToRunningEditor.
  bool stop = true;
  EXPECT_EQ(runStartupSteps(*globals, stop), 0);
  EXPECT_FALSE(stop);
  ASSERT_EQ(globals->vol.commandQueue.size(), 1u);
  EXPECT_EQ(globals->vol.commandQueue.at(0).command, u"-x.html");
}

TEST(EditorAssociations, TheMenuRemovalSaysHowItWent) {
  auto globals = editortest::makeGlobals();
  writeRegistryStringRaw(u"InstallDirV260-x64", u"/opt/brindle", RegistryRoot::currentUser, productRegistryKey);
  writeRegistryStringRaw(u"EditorEXE-x64", u"brd260", RegistryRoot::currentUser, productRegistryKey);
  writeRegistryStringRaw(u"ZazuverivEXE-x64", u"promptworker", RegistryRoot::currentUser, productRegistryKey);
  editortest::BoxRecorder boxes;
  // Nothing was registered for this user: not every removal succeeds.
  EXPECT_FALSE(removeEditorFileAssociations(nullptr, true));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Status");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Not all associations removed.");
  // Emptied so that the next count covers the second removal alone.
  boxes.shown.clear();
  // Gives every extension in the verb table a class entry for this user, so each removal finds
  // something and the overall result turns true.
  for (const assoc::ShellVerb &verb : assoc::shellVerbs())
    writeRegistryStringRaw(u"", u"Brindle.x", RegistryRoot::currentUser,
                           u"Software\\Classes\\" + std::u16string(verb.extension));
  EXPECT_TRUE(removeEditorFileAssociations(nullptr, true));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Success");
  EXPECT_EQ(boxes.shown[0].content, u"The Brindle file associations were successfully removed from the registry.");
  boxes.shown.clear();
  // The second argument governs the box: with false the outcome is told by the return value alone.
  EXPECT_TRUE(removeEditorFileAssociations(nullptr, false));
  EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
