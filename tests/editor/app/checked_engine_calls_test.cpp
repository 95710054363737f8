#include "editor/app/lifecycle/checked_engine_calls.h"

#include <gtest/gtest.h>

#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/windows/drag_drop_window.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/state/editor_globals.h"
#include "editor_app_doubles.h"
#include "support/test_env.h"

using editortest::FakeEngine;
using editortest::RecordingMainWindow;
using editortest::TaskDialogRecorder;

namespace {

TEST(CheckedEngineCallsTest, FreeingNoHandleCallsNothingAndAnswersZero) {
  FakeEngine engine;
  RecordingMainWindow window;
  EXPECT_EQ(checkedQNBFreeHandle(-1, 0), 0);
  EXPECT_EQ(engine.count("QNBFreeHandle"), 0u);
  EXPECT_TRUE(window.boxes.empty());
}

TEST(CheckedEngineCallsTest, AFailedFreeThroughTheVariableShowsItsBoxAndLeavesMinusOne) {
  FakeEngine engine;
  RecordingMainWindow window;
  engine.freeResult = -2;
  int64_t handle = 12;
  EXPECT_EQ(checkedQNBFreeHandleRef(handle, 0), -2);
  EXPECT_EQ(handle, -1);
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0].text, u"QNBFreeHandle() failed.");
  EXPECT_EQ(window.boxes[0].title, u"Brindle: QNBFreeHandle() Failed");
  // Through the main window with flag 1, so the text reaches the status bar too; the footer offers the contact page.
  EXPECT_EQ(window.boxes[0].flags, 1u);
  EXPECT_NE(window.boxes[0].footer.find(u"contactus.php?s=Bug/Need+Assistance"), std::u16string::npos);
  EXPECT_NE(window.boxes[0].footer.find(u">contact Tarnwick Works LLC</a>"), std::u16string::npos);
}

TEST(CheckedEngineCallsTest, AFailedRunShowsTheJobsErrorTextOnlyWhenThereIsOne) {
  struct Row {
    std::u16string errorText;
    std::u16string shown;
  };
  const Row rows[] = {
      {u"", u"QNBRunJob() failed."},
      {u"the tool failed", u"QNBRunJob() failed.\n\nthe tool failed"},
  };
  for (const Row &row : rows) {
    FakeEngine engine;
    RecordingMainWindow window;
    engine.runJobResult = -7;
    engine.strings[{30, 8007}] = row.errorText;
    EXPECT_EQ(checkedQNBRunJob(0, 20, 30, 0), -7);
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].text, row.shown);
    EXPECT_EQ(window.boxes[0].title, u"Brindle: QNBRunJob() Failed");
  }
}

TEST(CheckedEngineCallsTest, WithSeveralBitsTheHighestBoxIsShown) {
  FakeEngine engine;
  RecordingMainWindow window;
  EXPECT_EQ(reportEngineCallError(engineErrorSetInteger | engineErrorSetStringW, -1), 0);
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0].text, u"QNBSetStringW() failed.");
  EXPECT_EQ(window.boxes[0].title, u"Brindle: QNBSetStringW() Failed");
}

TEST(CheckedEngineCallsTest, NoKnownBitShowsNothing) {
  FakeEngine engine;
  RecordingMainWindow window;
  TaskDialogRecorder dialogs;
  EXPECT_EQ(reportEngineCallError(0x400, -1), 0);
  EXPECT_TRUE(window.boxes.empty());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(CheckedEngineCallsTest, WhenTheMainWindowIsNotActiveTheBoxIsATaskDialog) {
  FakeEngine engine;
  RecordingMainWindow window(false);
  TaskDialogRecorder dialogs;
  engine.setResult = -3;
  EXPECT_EQ(checkedQNBSetFlag(20, 1001, 1, 1), -3);
  EXPECT_TRUE(window.boxes.empty());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const dialog::TaskDialogRequest &box = dialogs.shown[0];
  EXPECT_EQ(box.title, u"Brindle: QNBSetFlag() Failed");
  EXPECT_EQ(box.mainInstruction, u"Function failure.");
  EXPECT_EQ(box.content, u"QNBSetFlag() failed.");
  EXPECT_EQ(box.icon, dialog::TaskIcon::error);
  EXPECT_TRUE(box.foreground);
  EXPECT_TRUE(box.hyperlinks);
  EXPECT_EQ(box.footerIcon, dialog::TaskIcon::information);
}

// Each wrapper passes a success through without a box and shows its own box for a failure.
TEST(CheckedEngineCallsTest, EachWrapperShowsItsOwnBoxOnAFailure) {
  struct Row {
    const char *name;
    int64_t (*call)();
    std::u16string title;
  };
  const Row rows[] = {
      {"QNBGetFlag", [] { return int64_t{checkedQNBGetFlag(20, 1001, 1)}; }, u"Brindle: QNBGetFlag() Failed"},
      {"QNBSetInteger", [] { return int64_t{checkedQNBSetInteger(20, 5002, 3)}; },
       u"Brindle: QNBSetInteger() Failed"},
      {"QNBSetStringW", [] { return int64_t{checkedQNBSetStringW(20, 8001, u"x")}; },
       u"Brindle: QNBSetStringW() Failed"},
      {"QNBSetString3W", [] { return checkedQNBSetString3W(17006, u"x"); }, u"Brindle: QNBSetString3() Failed"},
      {"QNBSetFlag", [] { return int64_t{checkedQNBSetFlag(20, 1001, 1, 0)}; }, u"Brindle: QNBSetFlag() Failed"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    FakeEngine engine;
    RecordingMainWindow window;
    EXPECT_EQ(row.call(), 0);
    EXPECT_TRUE(window.boxes.empty());
    engine.setResult = -3;
    engine.setString3Result = -3;
    EXPECT_EQ(row.call(), -3);
    EXPECT_EQ(engine.count(row.name), 2u);
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].title, row.title);
  }
}

TEST(CheckedEngineCallsTest, ANewHandleIsAlwaysAJobHandleAndAFailureAnswersMinusOne) {
  FakeEngine engine;
  RecordingMainWindow window;
  EXPECT_EQ(checkedQNBGetNewHandle(2 | 4), 17);
  EXPECT_EQ(engine.last("QNBGetNewHandle")->handle, 2);
  engine.newHandleResult = -3;
  EXPECT_EQ(checkedQNBGetNewHandle(2), -1);
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0].title, u"Brindle: QNBGetNewHandle() Failed");
  // No kind at all fails the same way without asking the engine.
  const size_t asked = engine.count("QNBGetNewHandle");
  EXPECT_EQ(checkedQNBGetNewHandle(8), -1);
  EXPECT_EQ(engine.count("QNBGetNewHandle"), asked);
  EXPECT_EQ(window.boxes.size(), 2u);
}

TEST(CheckedEngineCallsTest, TheCodePageGoesToAJobOnlyAndANegativeOneAsMinusOne) {
  FakeEngine engine;
  setEngineCodePage(-1, 1252);
  EXPECT_EQ(engine.count("QNBSetInteger"), 0u);
  setEngineCodePage(30, -5);
  ASSERT_EQ(engine.count("QNBSetInteger"), 1u);
  EXPECT_EQ(engine.last("QNBSetInteger")->id, 5008);
  EXPECT_EQ(engine.last("QNBSetInteger")->owner, -1); // the value
}

TEST(CheckedEngineCallsTest, TheConfigurationEditorIsOwnedByTheChosenWindowOrByNone) {
  struct Row {
    uint32_t choice;
    int64_t owner;
  };
  struct BatchWizardWindow : BatchWizardSeam {
    bool windowExists() const override { return true; }
    int64_t windowToken() const override { return 200; }
  } batchWizardWindow;
  FakeEngine engine;
  RecordingMainWindow window;
  window.token = 100;
  setBatchWizard(&batchWizardWindow);
  setDragDropWindowToken(0); // the drag-and-drop window is closed
  const Row rows[] = {{0, 100}, {1, 200}, {3, 200}, {2, 0}};
  for (const Row &row : rows) {
    EXPECT_EQ(getDialogOwnerHandle(row.choice), row.owner) << row.choice; // the Batch Wizard's even while the main window is active
    openConfigurationEditor(4, row.choice);
    EXPECT_EQ(engine.last("QNBOpenConfigurationEditor")->owner, row.owner) << row.choice;
    EXPECT_EQ(engine.last("QNBOpenConfigurationEditor")->id, 4);
  }
  EXPECT_TRUE(window.boxes.empty());
  engine.dialogResult = -2;
  EXPECT_EQ(openConfigurationEditor(0, 0), -2);
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0].text, u"The Configuration Editor could not be opened.");
  EXPECT_EQ(window.boxes[0].title, u"Brindle: Error Opening Configuration Editor");
  setBatchWizard(nullptr);
}

TEST(CheckedEngineCallsTest, TheOptionsDialogKeepsTheBusyCountersRaisedWhileItIsOpen) {
  FakeEngine engine;
  RecordingMainWindow window;
  static int32_t busyDuring;
  busyDuring = 0;
  engine.duringDialog = [] {
    busyDuring = static_cast<RecordingMainWindow *>(mainWindowServices())->busy;
  };
  openZazuverivOptions(100, 8);
  EXPECT_EQ(busyDuring, 1);
  EXPECT_EQ(window.busy, 0);
  EXPECT_EQ(engine.last("QNBOpenZazuverivOptions")->owner, 100);
  EXPECT_EQ(engine.last("QNBOpenZazuverivOptions")->id, 8);
}

// Without its window (no dialogs library, or one that refused) the engine answers -3: one box says so.
TEST(CheckedEngineCallsTest, AnOptionsWindowThatCannotBeOpenedIsSaidInOneBox) {
  FakeEngine engine;
  RecordingMainWindow window;
  for (int32_t answer : {0, 2, -3}) {
    SCOPED_TRACE(answer);
    window.boxes.clear();
    engine.dialogResult = answer;
    openZazuverivOptions(100, 0);
    ASSERT_EQ(window.boxes.size(), answer == -3 ? 1u : 0u);
  }
  EXPECT_EQ(window.boxes[0].title, u"Brindle: Options Window Not Opened");
  EXPECT_EQ(window.boxes[0].mainInstruction, u"The Vizavodod Uzazaz Options window could not be opened.");
  EXPECT_NE(window.boxes[0].text.find(u"debug log"), std::u16string::npos);
  EXPECT_EQ(window.boxes[0].flags, 0x101u);
}

TEST(CheckedEngineCallsTest, AMissingLogFileIsSaidInTheMainWindow) {
  RecordingMainWindow window;
  const std::string folder = testenv::freshDir("logfile");
  testenv::writeFile(folder + "/engine.log", "log");
  const std::u16string folderName(folder.begin(), folder.end()); // an ASCII path
  EXPECT_TRUE(checkLogFileExists(folderName + u"/engine.log"));
  EXPECT_TRUE(checkLogFileExists(folderName));
  EXPECT_TRUE(window.boxes.empty());
  EXPECT_FALSE(checkLogFileExists(folderName + u"/missing.log"));
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0].text, u"There is currently no log file on disk.");
  EXPECT_EQ(window.boxes[0].title, u"Brindle: No Log File On Disk");
  EXPECT_EQ(window.boxes[0].mainInstruction, u"No log file.");
  EXPECT_EQ(window.boxes[0].flags, 2u);
}

TEST(CheckedEngineCallsTest, ABadCallInsideTheEditorNamesTheFunction) {
  TaskDialogRecorder dialogs;
  EXPECT_EQ(QNBError(-5, u"selectTab", 1), -5);
  EXPECT_EQ(QNBError(-6, u"selectTab", 0), -6);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].content,
            u"Brindle error in function or function call for selectTab(): nullptr passed for needed parameter");
  EXPECT_EQ(dialogs.shown[0].title, u"Brindle Error");
  EXPECT_EQ(dialogs.shown[0].mainInstruction, u"Error in function or function call.");
  EXPECT_EQ(dialogs.shown[1].content, u"Brindle error in function or function call for QNBError(): internal error "
                                      u"in QNBError(); an error generated another error");
}

TEST(CheckedEngineCallsTest, AConfigurationThatDoesNotLoadIsReportedNamingItsFile) {
  FakeEngine engine;
  RecordingMainWindow window;
  auto globals = std::make_unique<EditorGlobals>();
  int dummyLibrary = 0;
  globals->vol.engineLibrary = &dummyLibrary; // bound: the fake table is in place
  globals->vol.engineVersion = volatileclass::lowestEngineVersion;
  engine.htmlConfigurationResult = -5;
  engine.strings[{17, 7000}] = u"/home/user/brindleV260.cfg";
  // The first use of the configuration handle makes it; the handle is kept although its file did not load.
  EXPECT_EQ(editorConfigHandle(), 17);
  EXPECT_EQ(globals->vol.configHandle, 17);
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0].title, u"Brindle: Error Opening Configuration File");
  EXPECT_EQ(window.boxes[0].text.rfind(u"There was an error opening the configuration file "
                                       u"\"/home/user/brindleV260.cfg\". The configuration could not be loaded.\n\n",
                                       0),
            0u);
  EXPECT_NE(window.boxes[0].text.find(u"'Config File' page of the Vizavodod Uzazaz Options."), std::u16string::npos);
  // Later uses take the kept handle.
  EXPECT_EQ(editorConfigHandle(), 17);
  EXPECT_EQ(engine.count("QNBGetNewHandle"), 1u);
  freeEditorGlobals(std::move(globals));
}

} // namespace
