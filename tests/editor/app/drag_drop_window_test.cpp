// Files dropped on the drag-and-drop window, without the window: the action bits, the default-tool dialog, the
// tool and then the validation of each file, the question after a failure, the wait between validated files on a
// fake clock, Cancel, and the paths that are refused; the default-tool dialog's choice; then the built engine
// library running the tool and the validation on real files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/app/windows/drag_drop_tool_choice.h"
#include "editor/app/windows/drag_drop_window.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/windows/parser_options.h"
#include "editor_test_support.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// A window that records what the queue does and runs its steps when the test says, on a clock of its own.
struct RecordingHost : DropQueueHost {
  std::vector<std::string> steps;
  std::vector<uint64_t> delays;
  std::vector<uint64_t> takenAt;
  uint64_t clock = 0;
  bool scheduled = false;
  bool dialogAnswer = true;
  int dialogs = 0;
  std::u16string failValidation;
  bool noWait = false;

  bool chooseDefaultTool() override {
    ++dialogs;
    return dialogAnswer;
  }
  void showProgress(std::u16string_view text) override {
    steps.push_back("progress " + u16::toUtf8(text));
    takenAt.push_back(clock);
  }
  void schedule(uint64_t delayMs) override {
    delays.push_back(delayMs);
    scheduled = true;
  }
  void finished() override { steps.push_back("finished"); }
  int32_t runTool(const std::u16string &path, int32_t jobType) override {
    steps.push_back("tool " + std::to_string(jobType) + " " + u16::toUtf8(path));
    return 0;
  }
  int32_t validate(const std::u16string &path) override {
    steps.push_back("validate " + u16::toUtf8(path));
    return path == failValidation ? -3 : 0;
  }
  bool noWaitBetweenValidations() override { return noWait; }
  // Runs the scheduled steps, the clock moving by each delay.
  void runAll(DropQueue &queue) {
    while (scheduled) {
      scheduled = false;
      clock += delays.back();
      queue.processNext();
    }
  }
};

class DropQueueTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = testenv::freshDir("drop-queue");
    for (const char *name : {"a.html", "b.html", "c.html"}) testenv::writeFile(folder + "/" + name, "<P>x</P>");
  }
  std::u16string at(const char *name) const { return u16::fromUtf8(folder + "/" + name); }
  std::vector<std::u16string> three() const { return {at("a.html"), at("b.html"), at("c.html")}; }

  std::string folder;
  editortest::BoxRecorder boxes;
  RecordingHost host;
  DropQueue queue{host};
  EditorToolSettings tools;
};

TEST_F(DropQueueTest, BothActionsRunTheToolOnEachFileAndThenValidateIt) {
  tools.toolFlags = 0;
  tools.defaultDragDropTool = 1;
  ASSERT_TRUE(queue.drop({at("a.html"), at("b.html")}, dropUseTool | dropUseValidator, tools));
  host.runAll(queue);
  const std::string a = folder + "/a.html", b = folder + "/b.html";
  EXPECT_EQ(host.steps, (std::vector<std::string>{"progress [1<>2] a.html", "tool 1 " + a, "validate " + a,
                                                  "progress [2<>2] b.html", "tool 1 " + b, "validate " + b,
                                                  "finished"}));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(queue.busy());
}

TEST_F(DropQueueTest, AFailureAsksWhetherToGoOnExceptOnTheLastFile) {
  tools.toolFlags = 0;
  // The second of three fails: the question, answered No, ends the files.
  host.failValidation = at("b.html");
  boxes.answers = {dialog::IDNO};
  ASSERT_TRUE(queue.drop(three(), dropUseValidator, tools));
  host.runAll(queue);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Error Using Zazuveriv On Dropped File");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Continue processing?");
  EXPECT_EQ(boxes.shown[0].content, u"An error occurred attempting to validate the document \"" + at("b.html") +
                                        u"\".\n\nDo you want to continue processing the rest of the dropped files?");
  EXPECT_EQ(host.steps.back(), "finished");
  EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "validate " + folder + "/c.html"), 0);

  // Yes goes on to the third.
  host.steps.clear();
  boxes.shown.clear();
  boxes.answers = {dialog::IDYES};
  ASSERT_TRUE(queue.drop(three(), dropUseValidator, tools));
  host.runAll(queue);
  EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "validate " + folder + "/c.html"), 1);

  // The last one fails: the error box without the question.
  host.steps.clear();
  boxes.shown.clear();
  host.failValidation = at("c.html");
  ASSERT_TRUE(queue.drop(three(), dropUseValidator, tools));
  host.runAll(queue);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Error Using Zazuveriv On Dropped File");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Error validating document.");
  EXPECT_EQ(boxes.shown[0].content, u"An error occurred attempting to validate the document \"" + at("c.html") + u"\".");
}

TEST_F(DropQueueTest, NoActionSaysSoAndTheDialogOnlyForTheTool) {
  EXPECT_FALSE(queue.drop(three(), 0, tools));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Drag And Drop Action Not Specified");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Need to specify drag and drop action.");
  EXPECT_TRUE(host.steps.empty());

  // The tool settings ask for the dialog, but only the validator is on: no dialog.
  tools.toolFlags = toolFlagAskDropTool;
  ASSERT_TRUE(queue.drop({at("a.html")}, dropUseValidator, tools));
  EXPECT_EQ(host.dialogs, 0);
  host.runAll(queue);
  // The tool action without a tool (-1) says so once and takes no file.
  boxes.shown.clear();
  host.steps.clear();
  tools.toolFlags = 0;
  tools.defaultDragDropTool = -1;
  EXPECT_FALSE(queue.drop(three(), dropUseTool | dropUseValidator, tools));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: No Default Tool");
  EXPECT_TRUE(host.steps.empty());
  tools.defaultDragDropTool = 1;
  tools.toolFlags = toolFlagAskDropTool;
  // With the tool it is shown; cancelled, nothing is done.
  host.steps.clear();
  host.dialogAnswer = false;
  EXPECT_FALSE(queue.drop({at("a.html")}, dropUseTool | dropUseValidator, tools));
  EXPECT_EQ(host.dialogs, 1);
  EXPECT_TRUE(host.steps.empty());
}

TEST_F(DropQueueTest, AHundredFilesAreTakenFifteenHundredMillisecondsApartAndCancelStopsTheRest) {
  tools.toolFlags = 0;
  std::vector<std::u16string> files(100, at("a.html"));
  ASSERT_TRUE(queue.drop(files, dropUseValidator, tools));
  host.runAll(queue);
  ASSERT_EQ(host.takenAt.size(), 100u);
  for (size_t i = 0; i < host.takenAt.size(); ++i) EXPECT_EQ(host.takenAt[i], i * dropValidationIntervalMs) << i;
  // Each file is its own step: between two the window's events run (the host schedules the next).
  EXPECT_EQ(host.delays.size(), 100u);

  // The tool alone does not wait; nor does validation when the engine's flag says so.
  host.delays.clear();
  ASSERT_TRUE(queue.drop({at("a.html"), at("b.html")}, dropUseTool, tools));
  host.runAll(queue);
  EXPECT_EQ(host.delays, (std::vector<uint64_t>{0, 0}));
  host.delays.clear();
  host.noWait = true;
  ASSERT_TRUE(queue.drop({at("a.html"), at("b.html")}, dropUseValidator, tools));
  host.runAll(queue);
  EXPECT_EQ(host.delays, (std::vector<uint64_t>{0, 0}));
  host.noWait = false;

  // Cancel after the third file: the rest is left.
  host.steps.clear();
  host.takenAt.clear();
  ASSERT_TRUE(queue.drop(files, dropUseValidator, tools));
  EXPECT_FALSE(queue.drop(files, dropUseValidator, tools)); // busy
  for (int i = 0; i < 3; ++i) {
    host.scheduled = false;
    queue.processNext();
  }
  queue.cancel();
  EXPECT_FALSE(queue.busy());
  EXPECT_EQ(host.takenAt.size(), 3u);
  EXPECT_EQ(host.steps.back(), "finished");
}

TEST_F(DropQueueTest, AFolderAFifoAndADeviceAreRefusedWithTheirReason) {
  const std::string fifo = folder + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::u16string path;
    const char16_t *reason;
  };
  const Case cases[] = {
      {u16::fromUtf8(folder), u"it is a folder"},
      {u16::fromUtf8(fifo), u"it is a named pipe (FIFO)"},
      {u"/dev/null", u"it is a device"},
      {at("missing.html"), u"it does not exist"},
      {at("a.html"), u""},
  };
  for (const Case &c : cases) EXPECT_EQ(dropRefusalReason(c.path), c.reason) << u16::toUtf8(c.path);

  tools.toolFlags = 0;
  boxes.answers = {dialog::IDYES, dialog::IDYES};
  ASSERT_TRUE(queue.drop({u16::fromUtf8(folder), u16::fromUtf8(fifo), u"/dev/null"}, dropUseTool | dropUseValidator,
                         tools));
  host.runAll(queue);
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Dropped Item Refused");
  EXPECT_NE(boxes.shown[0].content.find(u"(it is a folder)"), std::u16string::npos);
  EXPECT_NE(boxes.shown[1].content.find(u"(it is a named pipe (FIFO))"), std::u16string::npos);
  EXPECT_EQ(boxes.shown[2].mainInstruction, u"Dropped item refused.");
  EXPECT_NE(boxes.shown[2].content.find(u"(it is a device)"), std::u16string::npos);
  // Neither the tool nor the validator saw them.
  for (const std::string &step : host.steps) EXPECT_EQ(step.rfind("tool", 0), std::string::npos) << step;
  for (const std::string &step : host.steps) EXPECT_EQ(step.rfind("validate", 0), std::string::npos) << step;
}

TEST(DragDropToolChoice, TheStoredToolSelectsItsItemAndOkStoresTheChoice) {
  ASSERT_EQ(dropToolItems().size(), 8u);
  EXPECT_EQ(dropToolItems()[2].jobType, 11);
  EditorToolSettings stored;
  stored.defaultDragDropTool = 6; // not offered
  stored.toolFlags = 0x3fff0001;
  {
    DragDropToolChoice choice(stored);
    EXPECT_EQ(choice.selectedItem(), -1);
    EXPECT_TRUE(choice.askOnDrop());
    choice.setAskOnDrop(false);
    EXPECT_EQ(stored.toolFlags, 0x3fff0001u); // the copy only, until OK
    choice.accept(stored);
    EXPECT_EQ(stored.defaultDragDropTool, -1);
    EXPECT_EQ(stored.toolFlags, 0x3fff0000u);
  }
  stored.defaultDragDropTool = 13;
  DragDropToolChoice choice(stored);
  EXPECT_EQ(choice.selectedItem(), 7);
  choice.selectItem(3);
  EditorToolSettings untouched = stored;
  EXPECT_EQ(untouched.defaultDragDropTool, 13); // Cancel: nothing copied
  choice.accept(stored);
  EXPECT_EQ(stored.defaultDragDropTool, 3);
}

TEST(ParserOptionFields, TheEntryShowsAndTakesItsTextsAndSwitches) {
  ui::ParserSchemeEntry entry;
  entry.description.setString(u"CSS");
  entry.fileExtensions.setString(u"css");
  entry.parserFlags = ui::ParserSchemeEntry::defaultFlags;
  ParserOptionFields fields = parserOptionFields(entry);
  EXPECT_EQ(fields.caption, u"Edit Options for CSS Documents");
  EXPECT_EQ(fields.fileExtensions, u"css");
  EXPECT_EQ(fields.delimiters, ui::ParserSchemeEntry::defaultDelimiters);
  EXPECT_TRUE(fields.highlighting);
  EXPECT_FALSE(fields.liveSpelling);
  fields.fileExtensions = u"css,scss";
  fields.delimiters = u";:";
  fields.highlighting = false;
  fields.liveSpelling = true;
  applyParserOptionFields(fields, entry);
  EXPECT_EQ(entry.fileExtensions.view(), u"css,scss");
  EXPECT_EQ(entry.delimiters.view(), u";:");
  EXPECT_EQ(entry.parserFlags & ui::ParserSchemeEntry::highlighting, 0u);
  EXPECT_NE(entry.parserFlags & ui::ParserSchemeEntry::liveSpelling, 0u);
  EXPECT_EQ(entry.parserFlags | ui::ParserSchemeEntry::highlighting | ui::ParserSchemeEntry::liveSpelling,
            ui::ParserSchemeEntry::defaultFlags | ui::ParserSchemeEntry::liveSpelling);
}

#ifdef BRD_ENGINE_DIR
// The built engine library: the tool (type 1, tag case) changes each dropped file, and the validation that follows
// reads the changed file; a file the engine cannot read fails its validation.
TEST(DroppedFilesOnTheEngine, TheToolChangesEachFileTheValidationReadsItAndAFailureAsksToGoOn) {
  auto globals = editortest::makeGlobals();
  ASSERT_TRUE(editortest::loadEngineCopy(*globals, "editor-drop-engine", BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so"));
  editortest::BoxRecorder boxes;
  const std::string folder = testenv::freshDir("drop-engine");
  const std::string page = "<!DOCTYPE html>\n<HTML lang=\"en\"><HEAD><TITLE>t</TITLE></HEAD><BODY><P>Text</P></BODY></HTML>\n";
  testenv::writeFile(folder + "/one.html", page);
  testenv::writeFile(folder + "/two.html", page);
  struct EngineHost : RecordingHost {
    std::vector<std::string> seen;
    int32_t runTool(const std::u16string &path, int32_t jobType) override {
      return DropQueueHost::runTool(path, jobType);
    }
    int32_t validate(const std::u16string &path) override {
      // (The unreadable file is only counted.)
      seen.push_back(path.rfind(u"/proc/", 0) == 0 ? std::string() : testenv::readFile(u16::toUtf8(path)));
      return DropQueueHost::validate(path);
    }
  } host;
  DropQueue queue(host);
  EditorToolSettings tools;
  tools.toolFlags = 0;
  tools.defaultDragDropTool = 1;
  ASSERT_TRUE(queue.drop({u16::fromUtf8(folder + "/one.html"), u16::fromUtf8(folder + "/two.html")},
                         dropUseTool | dropUseValidator, tools));
  // A file-mode validation of the default configuration opens its report with the desktop's opener: while the files
  // run, the opener found is one that opens nothing.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  const std::string programs = testenv::freshDir("drop-programs");
  testenv::writeFile(programs + "/xdg-open", "#!/bin/sh\nexit 0\n");
  ASSERT_EQ(::chmod((programs + "/xdg-open").c_str(), 0755), 0);
  ::setenv("PATH", programs.c_str(), 1);
  host.runAll(queue);
  ::setenv("PATH", path.c_str(), 1);
  const std::string lowered =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body><p>Text</p></body></html>\n";
  EXPECT_EQ(testenv::readFile(folder + "/one.html"), lowered);
  EXPECT_EQ(testenv::readFile(folder + "/two.html"), lowered);
  EXPECT_EQ(host.seen, (std::vector<std::string>{lowered, lowered}));
  EXPECT_EQ(host.steps.back(), "finished");
  EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : u16::toUtf8(boxes.shown[0].content));
  EXPECT_EQ(globals->vol.pendingFileName.view(), u16::fromUtf8(folder + "/two.html"));

  // A file the engine cannot read (a regular file whose reading fails): its box, then the question while files
  // follow; answered Yes the third is validated. The same failure on the last file shows the error box alone.
  const std::u16string unreadable = u"/proc/self/mem";
  ASSERT_EQ(dropRefusalReason(unreadable), u"");
  const auto run = [&](std::vector<std::u16string> files) {
    boxes.shown.clear();
    host.seen.clear();
    ASSERT_TRUE(queue.drop(std::move(files), dropUseValidator, tools));
    ::setenv("PATH", programs.c_str(), 1);
    host.runAll(queue);
    ::setenv("PATH", path.c_str(), 1);
  };
  boxes.answers = {dialog::IDOK, dialog::IDYES};
  run({u16::fromUtf8(folder + "/one.html"), unreadable, u16::fromUtf8(folder + "/two.html")});
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_NE(boxes.shown[0].content.find(u"error loading the job source document"), std::u16string::npos)
      << u16::toUtf8(boxes.shown[0].content);
  EXPECT_EQ(boxes.shown[1].title, u"Brindle: Error Using Zazuveriv On Dropped File");
  EXPECT_EQ(boxes.shown[1].mainInstruction, u"Continue processing?");
  ASSERT_EQ(host.seen.size(), 3u);
  EXPECT_EQ(host.seen[2], lowered);

  boxes.answers = {dialog::IDOK};
  run({u16::fromUtf8(folder + "/one.html"), u16::fromUtf8(folder + "/two.html"), unreadable});
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].title, u"Brindle: Error Using Zazuveriv On Dropped File");
  EXPECT_EQ(boxes.shown[1].mainInstruction, u"Error validating document.");
  EXPECT_EQ(boxes.shown[1].content, u"An error occurred attempting to validate the document \"/proc/self/mem\".");
  globals.reset();
  setEditorEngine(EngineApi());
}
#endif

} // namespace
