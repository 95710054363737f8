// Validating documents and running tools: the job each operation builds (job type, parser type, flags, the text and
// the name), what the result does to the document (taken, or its new text with the old state as the undo step), the
// status texts, raw bytes handed to a job, repeating the last validation, and a validation through the built engine
// with its default configuration.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/documents/validate_document.h"
#include "editor/app/common/command_queue.h"
#include "editor_test_support.h"
#include "job_engine_fake.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"

namespace {

using editortest::FakeJob;
using editortest::JobEngineFake;

// A main window with one document tab: it records status texts and boxes, keeps the cursor, and takes a tool's new
// version of its document.
class ToolWindow : public MainWindowServices {
public:
  // Registers the object as the one set of window services, so the code under test reaches it
  // without being handed a pointer. The destructor sets null again, so two of these must not live
  // at the same time: the first to go would unregister the other.
  ToolWindow() { setMainWindowServices(this); }
  ~ToolWindow() override { setMainWindowServices(nullptr); }

  // Texts are appended in call order, so the tests read back() for the latest one and compare the
  // whole vector where the order or number matters.
  void setStatusBarText(std::u16string_view text, uint32_t) override { statusTexts.emplace_back(text); }
  int32_t messageBox(std::u16string_view text, std::u16string_view title, uint32_t, std::u16string_view instruction,
                     TaskDialogParams *) override {
    // Each box is stored as text, title, instruction, in that order; the tests index them as [0],
    // [1] and [2]. Nothing is shown, and the answer is 1 whatever was asked.
    boxes.push_back({std::u16string(text), std::u16string(title), std::u16string(instruction)});
    return 1;
  }
  fileinfoclass *getCurrentFileInfo() override { return current.get(); }
  bool isActiveForm() const override { return true; }
  int32_t screenCursor() const override { return cursor; }
  // Keeps the present value and also a log of each change, so a test can tell a cursor that was
  // set and put back from one that was never touched.
  void setScreenCursor(int32_t value) override {
    cursor = value;
    cursorsSet.push_back(value);
  }
  void showValidationSummary(fileinfoclass *document) override { summaries.push_back(document); }
  // Only the current document has a view. For another document the answer is null, so no selection
  // can be found for it.
  ui::EditorControl *mainEditViewOf(fileinfoclass *document) override {
    return document == current.get() ? view : nullptr;
  }
  std::unique_ptr<fileinfoclass> exchangeDocumentState(fileinfoclass &old,
                                                       std::unique_ptr<fileinfoclass> replacement) override {
    // Guards against swapping out a state that is no longer shown. The replacement was passed by
    // value, so it is destroyed when this returns null.
    if (&old != current.get()) return nullptr;
    // Ownership of the old state goes to the caller, which can keep it as the undo step. The
    // object itself does not move, so a raw pointer taken before the swap still names the old
    // state.
    std::unique_ptr<fileinfoclass> previous = std::move(current);
    current = std::move(replacement);
    return previous;
  }

  std::unique_ptr<fileinfoclass> current;
  // Not owned: a test points it at a local buffer, which has to exist for as long as a run may ask
  // for the view.
  ui::EditorControl *view = nullptr;
  int32_t cursor = 0;
  std::vector<int32_t> cursorsSet;
  std::vector<std::u16string> statusTexts;
  std::vector<std::vector<std::u16string>> boxes;
  // Raw pointers kept only to compare identity; they are never followed here.
  std::vector<fileinfoclass *> summaries;
};

// Builds a document outside any window. An empty path leaves isLocalFile at 0, which is how the
// tests make an untitled document; any other path sets it to 1, though no file need exist there.
std::unique_ptr<fileinfoclass> documentWith(std::u16string_view text, std::u16string path = {}) {
  auto document = std::make_unique<fileinfoclass>(nullptr);
  document->editDocument->setText(text);
  document->file.path = std::move(path);
  document->file.isLocalFile = document->file.path.empty() ? 0 : 1;
  return document;
}

class ValidateDocumentTest : public testing::Test {
protected:
  void SetUp() override {
    globals = editortest::makeGlobals();
    globals->vol.configHandle = 1;
    // The names the fake engine gives for the tool job types. They come back in the status texts,
    // so job type 1 must be listed for "Quick Lowercase Tags Tool did not change anything." to be
    // formed.
    engine.jobTypeNames = {{1, u"Quick Lowercase Tags Tool"}, {11, u"Quick Quote Attribute Values Tool"},
                           {13, u"HTML Tidy Tool (no dialog)"}};
  }
  // Ends the globals while the fake engine and the window still exist, instead of leaving it to
  // the order in which the members are destroyed.
  void TearDown() override { globals.reset(); }

  // A run that gives a result handle with the given tool flags (3000) and output lines.
  void runGives(uint32_t toolFlags, std::vector<std::u16string> lines, int64_t quoted = -1) {
    // The lambda runs long after runGives has returned, so it copies the flags, lines and count.
    // It answers handle 600, which keeps these results apart from handle 500 that the fake gives
    // by default.
    engine.run = [this, toolFlags, lines, quoted](FakeJob &) {
      editortest::FakeResult &result = engine.results[600];
      result.flagWords[3000] = toolFlags;
      result.setLines(lines);
      // With the default of -1 the field stays unset; a count of 0 or more is written as the
      // number of quoted values.
      if (quoted >= 0) result.fields[{15016, 0}] = quoted;
      return int64_t{600};
    };
  }

  JobEngineFake engine;
  std::unique_ptr<EditorGlobals> globals;
  ToolWindow window;
};

TEST_F(ValidateDocumentTest, TheJobTypeFollowsTheKindAndTheParserType) {
  struct Case {
    int32_t kind, parserType, jobType;
  };
  // With parser type -1 the document kind picks the job type: kind 42 gives 21. With -2 the kind
  // no longer counts: 42, 11 and 1 all give 8. The last row has an unknown kind, -1, with an
  // explicit parser type 3, and falls to 6.
  const Case cases[] = {{0, -1, 6},  {1, -1, 6},  {11, -1, 10}, {13, -1, 14}, {38, -1, 19}, {39, -1, 20},
                        {42, -1, 21}, {43, -1, 22}, {42, -2, 8}, {11, -2, 8},  {1, -2, 8},   {-1, 3, 6}};
  for (const Case &row : cases) {
    auto document = documentWith(u"x");
    document->documentOptions.documentKind = row.kind;
    ASSERT_EQ(validateDocument(editorGlobals(), document.get(), row.parserType, validateflags::quiet), 0) << row.kind;
    EXPECT_EQ(engine.lastJob().integers.at(5001), row.jobType) << row.kind << " " << row.parserType;
  }
}

TEST_F(ValidateDocumentTest, ADocumentHandsItsLinesNameAndFlagsAndTakesTheResult) {
  // The text mixes a CR LF end, plain LF ends, an empty line and a last line without an end. It
  // must arrive as four lines, with the empty one kept, or the line numbers in the results would
  // shift.
  auto document = documentWith(u"<p>one\r\ntwo\n\nfour", u"/work/page.html");
  // The parser type is set on the document, and parserTypeOwn is passed below, so the 4 found in
  // job integer 5004 can only have come from the document.
  document->setParserType(4);
  ASSERT_EQ(validateDocument(editorGlobals(), document.get(), parserTypeOwn, validateflags::modeMenuNote), 0);
  const FakeJob &job = engine.lastJob();
  EXPECT_EQ(job.lines, (std::vector<std::u16string>{u"<p>one", u"two", u"", u"four"}));
  EXPECT_EQ(job.strings.at(8000), u"/work/page.html");
  EXPECT_EQ(job.integers.at(5004), 4);
  EXPECT_EQ(job.integers.at(5011), 3);
  // The mask limits the check to the three named bits; other bits of the word may be set without
  // failing the test. Flag word 2002 below is compared whole.
  EXPECT_EQ(job.flagWords.at(2000) & (0x4000 | 0x8000 | 8192), 0x4000u | 0x8000u | 8192u);
  EXPECT_EQ(job.flagWords.at(2002), 32u);
  // The fake hands out 100 for the first job and 500 as its default result. The document takes
  // over the result handle, so validateDocument frees the job alone.
  EXPECT_EQ(document->results.handle, 500);
  EXPECT_EQ(engine.timesFreed(100), 1u); // the job
  EXPECT_EQ(engine.timesFreed(500), 0u); // the result stays with the document
  // This remembered name is what revalidateLastDocument works from later.
  EXPECT_EQ(globals->toolSettings->lastValidateToolFile.view(), u"/work/page.html");
  EXPECT_EQ(window.statusTexts, (std::vector<std::u16string>{u"Validating /work/page.html..."}));
  EXPECT_EQ(window.summaries, (std::vector<fileinfoclass *>{document.get()}));
  // The hourglass while the job ran, the old cursor after.
  EXPECT_EQ(window.cursorsSet, (std::vector<int32_t>{MainWindowServices::hourglassCursor, 0}));
}

TEST_F(ValidateDocumentTest, OnlyTheSelectionWhenTheOptionIsOnAndTheViewHasOne) {
  window.current = documentWith(u"zero\none two\nthree\nfour");
  ui::TextBuffer view;
  view.setText(u"zero\none two\nthree\nfour");
  // Counting each line break as one character, offset 9 is the t of "two" (line index 1, column 4)
  // and 16 is just past "thr".
  view.select(9, 16); // "two\nthr"
  window.view = &view;
  // The selection alone is not enough: this option bit has to be on as well.
  globals->options->flags5 |= 0x800000;
  ASSERT_EQ(validateDocument(editorGlobals(), window.current.get(), 2, validateflags::quiet), 0);
  const FakeJob &job = engine.lastJob();
  // The zero-based index of the line on which the selection starts.
  EXPECT_EQ(job.integers.at(5014), 1);
  ASSERT_EQ(job.lines.size(), 3u);
  // The four characters before the selection, "one ", become four spaces, and the line above
  // becomes an empty one. A fault found in "two" therefore still has the line and column it has in
  // the full document.
  EXPECT_EQ(job.lines[1], u"    two");
  EXPECT_EQ(job.lines[2], u"thr");
  EXPECT_EQ(job.flagWords.at(2002) & 512, 512u);
  // The document remembers that its results cover a part only, since the results themselves look
  // like those of a full run.
  EXPECT_TRUE(window.current->flags & fileinfoclass::flagSelectionOnly);
  EXPECT_TRUE(window.current->flags & fileinfoclass::flagResultFlag4);
  // Without the option the whole text goes.
  globals->options->flags5 &= ~0x800000u;
  // The view still has its selection, so the four lines sent now show that the option decides.
  ASSERT_EQ(validateDocument(editorGlobals(), window.current.get(), 2, validateflags::quiet), 0);
  EXPECT_EQ(engine.lastJob().lines.size(), 4u);
}

TEST_F(ValidateDocumentTest, TheSelectionKeepsItsLineAndColumnFlagsThreeHandTheWholeText) {
  ui::TextBuffer document;
  document.setText(u"zero\none\ntwo\nthree four\nfive");
  ui::TextBuffer view;
  view.setText(u"zero\none\ntwo\nthree four\nfive");
  // "zero", "one" and "two" with their breaks take offsets 0 to 12, so "three four" starts at 13
  // and offset 17 is its column 4. "five" starts at 24, so the end at 26 takes in "fi".
  view.select(17, 26); // line index 3, column 4: "e four\nfi"
  const struct {
    uint32_t flags;
    std::vector<std::u16string> lines;
    int64_t firstLine; // -1: not set
  } cases[] = {
      {1, {u"", u"", u"", u"    e four", u"fi"}, 3},
      {3, {u"zero", u"one", u"two", u"three four", u"five"}, -1},
      {0, {u"zero", u"one", u"two", u"three four", u"five"}, -1},
  };
  for (const auto &c : cases) {
    // A new job for each case: the first one sets integer 5014, and a value left over would break
    // the check that the later cases never set it.
    engine.jobs[100] = FakeJob{};
    setJobTextFromEditDocument(editorEngine(), &document, &view, 100, nullptr, c.flags);
    const FakeJob &job = engine.jobs[100];
    EXPECT_EQ(job.lines, c.lines) << c.flags;
    if (c.firstLine >= 0) {
      EXPECT_EQ(job.integers.at(5014), c.firstLine);
    } else {
      EXPECT_EQ(job.integers.count(5014), 0u) << c.flags;
    }
  }
}

TEST_F(ValidateDocumentTest, FailuresGiveTheirCodesAndFreeTheJob) {
  // Without a document and without file mode there is nothing to validate, and the call ends
  // before a job is made.
  EXPECT_EQ(validateDocument(editorGlobals(), nullptr, -1, 0), -7);
  EXPECT_TRUE(engine.jobs.empty());
  auto document = documentWith(u"x");
  // A negative number in place of a result handle means that the run failed. The job is freed all
  // the same, and the document keeps -1 as its result handle.
  engine.run = [](FakeJob &) { return int64_t{-3}; };
  EXPECT_EQ(validateDocument(editorGlobals(), document.get(), -1, 0), -3);
  EXPECT_EQ(window.statusTexts.back(), u"Validation failed.");
  EXPECT_EQ(engine.timesFreed(100), 1u);
  EXPECT_EQ(document->results.handle, -1);
  // The fake now refuses the job type, so the failure comes after the job exists but before it
  // runs. Job handles count up, so this second job is 101, and it too has to be freed on the early
  // way out.
  engine.refusedInteger = 5001;
  EXPECT_EQ(validateDocument(editorGlobals(), document.get(), -1, validateflags::quiet), -2);
  EXPECT_EQ(engine.timesFreed(101), 1u);
  // The cursor is back at its first value after the failures as well.
  EXPECT_EQ(window.cursor, 0);
}

TEST_F(ValidateDocumentTest, FileModeValidatesThePendingFileAndFreesTheResult) {
  // In file mode the document argument is null and the name is taken from here.
  globals->vol.pendingFileName.setString(u"/work/dropped.html");
  ASSERT_EQ(validateDocument(editorGlobals(), nullptr, -1, validateflags::fileMode | validateflags::noSummary), 0);
  const FakeJob &job = engine.lastJob();
  EXPECT_EQ(job.strings.at(8000), u"/work/dropped.html");
  // The results file goes to the private temporary folder, never beside the document.
  std::u16string temporary;
  ASSERT_TRUE(folders::privateTempFolder(temporary));
  EXPECT_EQ(job.strings.at(8001), temporary + u"/dropped.html.val");
  EXPECT_EQ(job.flagWords.at(2000) & (16 | 2048 | 2), 16u | 2048u | 2u);
  // The job carries the file's name and no text of its own.
  EXPECT_TRUE(job.lines.empty());
  // With no document to take over the result, validateDocument has to free it itself; compare the
  // document case, where handle 500 is not freed.
  EXPECT_EQ(engine.timesFreed(500), 1u);
  EXPECT_TRUE(window.summaries.empty());
  EXPECT_EQ(globals->toolSettings->lastValidateToolFile.view(), u"/work/dropped.html");
}

TEST_F(ValidateDocumentTest, RevalidatingFindsTheLastDocumentWithAFile) {
  // Nothing has been validated yet, so the call explains itself in a box, returns 1 and makes no
  // job.
  EXPECT_EQ(revalidateLastDocument(editorGlobals()), 1);
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0][0], u"There is no previous document to validate. Please validate a document first.");
  EXPECT_EQ(window.boxes[0][1], u"Brindle: No Previous Document");
  EXPECT_EQ(window.boxes[0][2], u"Validate a document first.");
  EXPECT_TRUE(engine.jobs.empty());

  auto saved = documentWith(u"a", u"/work/saved.html");
  auto untitled = documentWith(u"b");
  ASSERT_EQ(validateDocument(editorGlobals(), saved.get(), -1, validateflags::quiet), 0);
  // The untitled document is validated last but has no file, so it must not replace saved.html as
  // the file to repeat.
  ASSERT_EQ(validateDocument(editorGlobals(), untitled.get(), -1, validateflags::quiet), 0);
  EXPECT_EQ(engine.lastJob().strings.at(8000), u"[Untitled]");
  EXPECT_EQ(revalidateLastDocument(editorGlobals()), 0);
  EXPECT_EQ(engine.lastJob().strings.at(8000), u"/work/saved.html");
  // "/saved.html.val" has 15 characters, so finding it at size minus 15 shows that the path ends
  // with it, whatever the temporary folder is called.
  EXPECT_EQ(engine.lastJob().strings.at(8001).rfind(u"/saved.html.val"),
            engine.lastJob().strings.at(8001).size() - 15);
  EXPECT_EQ(engine.lastJob().strings.at(8001).find(u"/work/"), std::u16string::npos);
  // The same bit is set in the file mode test: the repeat goes by the file name and not through
  // the open document.
  EXPECT_EQ(engine.lastJob().flagWords.at(2000) & 16, 16u);
  EXPECT_EQ(window.boxes.size(), 1u);
}

// The engine's viewer did not open the results file (result flag 3000 bit 0x40000000): the editor opens it as a
// document of its own; a viewer that opened, or a results file that is not there, leaves the editor as it was.
TEST_F(ValidateDocumentTest, AResultsFileThatNoViewerOpenedIsOpenedInTheEditor) {
  std::u16string temporary;
  ASSERT_TRUE(folders::privateTempFolder(temporary));
  const std::u16string output = temporary + u"/viewed.html.val";
  const std::string outputPath = u16::toUtf8(output);
  const struct {
    uint32_t resultFlags;
    // Both conditions are needed: the flag without a written file, or a written file without the
    // flag, queues nothing.
    bool written;
    bool opened;
  } cases[] = {{0x40000000u, true, true}, {0, true, false}, {0x40000000u, false, false}};
  for (const auto &c : cases) {
    // The third case relies on the file being absent, so whatever the case before it wrote must go
    // first.
    std::remove(outputPath.c_str());
    if (c.written) testenv::writeFile(outputPath, "page.html(1): error\n");
    // The lambda holds c by reference, so it may run only within the same pass of the loop; each
    // pass installs a new one.
    engine.run = [&](FakeJob &) {
      engine.results[500].flagWords[3000] = c.resultFlags;
      return int64_t{500};
    };
    // Without this the open command queued by the first case would still be there and fail the two
    // that expect an empty queue.
    globals->vol.commandQueue.clear();
    globals->vol.pendingFileName.setString(u"/work/viewed.html");
    ASSERT_EQ(validateDocument(editorGlobals(), nullptr, 0, validateflags::fileMode), 0);
    EXPECT_EQ(engine.lastJob().strings.at(8001), output);
    if (c.opened) {
      ASSERT_EQ(globals->vol.commandQueue.size(), 1u);
      // The results file is not opened on the spot: an open command with its path is queued for
      // the editor to carry out.
      EXPECT_EQ(globals->vol.commandQueue.at(0).command, editor::cmdOpen);
      EXPECT_EQ(globals->vol.commandQueue.at(0).argument, output);
    } else {
      EXPECT_TRUE(globals->vol.commandQueue.empty()) << c.resultFlags << " " << c.written;
    }
  }
  std::remove(outputPath.c_str());
}

TEST_F(ValidateDocumentTest, AToolThatChangesNothingLeavesTheDocumentAndItsHistory) {
  window.current = documentWith(u"<P>Same</P>", u"/work/same.html");
  fileinfoclass *before = window.current.get();
  // The result holds the same text as the document and carries tool flags 16, where the runs that
  // change something carry 0.
  runGives(16, {u"<P>Same</P>"});
  EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 1, toolflags::replaceText), 0);
  // The same address means that no exchange of states took place, so the user gets no empty undo
  // step.
  EXPECT_EQ(window.current.get(), before);
  EXPECT_FALSE(before->undoState);
  EXPECT_EQ(before->editDocument->lineText(0), u"<P>Same</P>");
  EXPECT_EQ(window.statusTexts.back(), u"Quick Lowercase Tags Tool did not change anything.");
  EXPECT_EQ(engine.lastJob().strings.at(8000), u"/work/same.html");
  // A tool's result is only read, never kept by the document, so both the result and the job are
  // freed once.
  EXPECT_EQ(engine.timesFreed(600), 1u);
  EXPECT_EQ(engine.timesFreed(100), 1u);
}

TEST_F(ValidateDocumentTest, AToolThatChangesTheTextMakesANewVersionWithTheOldAsItsUndoStep) {
  window.current = documentWith(u"<P>One</P>\n<B>two</B>", u"/work/tags.html");
  fileinfoclass *before = window.current.get();
  runGives(0, {u"<p>One</p>", u"<b>two</b>"});
  EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 1, toolflags::replaceText), 0);
  fileinfoclass *after = window.current.get();
  ASSERT_NE(after, before);
  // The old state is now owned by the new one through undoState, which is why before can still be
  // read below.
  EXPECT_EQ(after->undoState.get(), before);
  // The name of the change is stored on the old state, the one an undo returns to.
  EXPECT_EQ(before->edit.majorChangeText, u"Quick Lowercase Tags Tool");
  EXPECT_EQ(after->editDocument->lineText(0), u"<p>One</p>");
  EXPECT_EQ(after->editDocument->lineText(1), u"<b>two</b>");
  EXPECT_EQ(after->file.path, u"/work/tags.html");
  // The new version keeps the path but differs from what was saved, so it has to count as
  // modified.
  EXPECT_TRUE(after->isModified());
  EXPECT_EQ(before->editDocument->lineText(0), u"<P>One</P>");
  EXPECT_EQ(window.statusTexts.back(), u"Quick Lowercase Tags Tool processing completed successfully.");
  // Four runs keep the current state and three earlier ones.
  for (int run = 0; run < 3; ++run) EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 1, toolflags::replaceText), 0);
  int depth = 0;
  // Follows the undo links from the newest state back. The first run and the three in the loop
  // would give a depth of 4 if older states were kept without limit.
  for (fileinfoclass *state = window.current->undoState.get(); state; state = state->undoState.get()) ++depth;
  EXPECT_EQ(depth, 3);
}

TEST_F(ValidateDocumentTest, QuotingValuesCountsThemWithTheRightWord) {
  window.current = documentWith(u"<p class=a>");
  // The count comes from result field 15016 and picks the wording: 3 gives "values", 1 gives
  // "value".
  for (const auto &[count, text] : {std::pair<int64_t, std::u16string>{3, u"3 attribute values quoted or changed."},
                                    {1, u"1 attribute value quoted or changed."}}) {
    runGives(0, {u"<p class=\"a\">"}, count);
    EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 11, 0), 0);
    EXPECT_EQ(window.statusTexts.back(), text);
  }
}

TEST_F(ValidateDocumentTest, TheTidyToolsAskOnlyForADocumentThatIsNotHtml) {
  window.current = documentWith(u"body { }");
  window.current->documentOptions.documentKind = -1; // not known yet: counts as HTML
  EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 13, 0), 0);
  EXPECT_TRUE(engine.shownMessages.empty());
  // A known kind that is not HTML brings up the question. The answer 0 stops the tool: it returns
  // 1 and reports that nothing was done.
  window.current->documentOptions.documentKind = 11;
  engine.displayMessageAnswer = 0;
  EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 13, 0), 1);
  EXPECT_EQ(engine.shownMessages, (std::vector<int32_t>{34003}));
  EXPECT_EQ(window.statusTexts.back(), u"Processing not done.");
  engine.displayMessageAnswer = 1;
  // The quiet flag does not suppress the question. It is asked a second time here and answered
  // with 1, so the run goes on; the total of 2 below includes this one.
  EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 13, toolflags::quiet), 0);
  EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 1, 0), 0); // other tools never ask
  EXPECT_EQ(engine.shownMessages.size(), 2u);
}

TEST_F(ValidateDocumentTest, ToolFailuresAndProcessingErrors) {
  // The window has no current document yet.
  EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 1, 0), -5);
  window.current = documentWith(u"x");
  engine.run = [this](FakeJob &) {
    // The run itself succeeds and gives a result, but its flag word 3001 reports a processing
    // error. That gives -7 and a text that names the tool.
    engine.results[600].flagWords[3001] = 2;
    return int64_t{600};
  };
  EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 1, 0), -7);
  EXPECT_EQ(window.statusTexts.back(), u"Quick Lowercase Tags Tool processing encountered an error.");
  // Here there is no result at all. The engine's -2 comes back as -3, so callers must not read the
  // return value as the engine's own code.
  engine.run = [](FakeJob &) { return int64_t{-2}; };
  EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 1, 0), -3);
  EXPECT_EQ(window.statusTexts.back(), u"Processing not done.");
}

TEST_F(ValidateDocumentTest, AToolOnAnEditDocumentReplacesItsLines) {
  ui::TextBuffer document(ui::EditorControl::Kind::document);
  document.setText(u"a\\b\nc");
  runGives(0, {u"a/b", u"c"});
  const std::u16string name = u"/work/mapped.html";
  // Works on the bare edit buffer: no window document is involved, the lines are replaced in place
  // and the name is handed to the job only as text.
  EXPECT_EQ(runToolOnEditDocument(0, &document, &name, 16), 0);
  EXPECT_EQ(engine.lastJob().lines, (std::vector<std::u16string>{u"a\\b", u"c"}));
  EXPECT_EQ(engine.lastJob().strings.at(8000), name);
  EXPECT_EQ(document.lineText(0), u"a/b");
  EXPECT_EQ(document.lineCount(), 2);
  EXPECT_EQ(engine.timesFreed(600), 1u);
}

// Raw bytes: the mark, the declared charset and the code page of the decoding.
struct BytesCase {
  const char *name;
  std::vector<unsigned char> bytes;
  // Null means that no charset was declared, which is not the same as declaring one.
  const char16_t *charset;
  int32_t codePage;  // job integer 5008, -1 not set
  // In the rows below 1 goes with a UTF-8 mark, 2 with FE FF, 4 with FF FE and 8 with no mark.
  uint32_t markBit;  // job flag word 2003
  std::vector<std::u16string> lines;
};

TEST_F(ValidateDocumentTest, RawBytesAreDecodedByMarkAndCharset) {
  // A declared charset can overrule the mark: in the first row FF FE is skipped and reported as 4,
  // yet the rest is read as UTF-8, so C3 A9 becomes one character. For UTF-16 without a mark a
  // space decides the byte order: 20 00 means little-endian, and with no space found big-endian is
  // taken. CR LF, a lone CR and a lone LF each end a line.
  const std::vector<BytesCase> cases = {
      {"FF FE declared utf-8: UTF-8 from byte 2", {0xFF, 0xFE, 'a', 0xC3, 0xA9, '\n', 'b'}, u"utf-8", 65001, 4,
       {u"a\u00E9", u"b"}},
      {"utf-16 little-endian with mark", {0xFF, 0xFE, 'h', 0, 'i', 0, '\r', 0, '\n', 0, 'x', 0}, u"UTF-16", 1200, 4,
       {u"hi", u"x"}},
      {"utf-16 big-endian with mark", {0xFE, 0xFF, 0, 'h', 0, 'i'}, u"utf-16", 1201, 2, {u"hi"}},
      {"utf-16 without mark, a space: little-endian", {'a', 0, ' ', 0, 'b', 0}, u"utf-16", 1200, 8, {u"a b"}},
      {"utf-16 without mark, no space: big-endian", {0, 'a', 0, 'b'}, u"utf-16", 1201, 8, {u"ab"}},
      {"UTF-8 mark, no charset", {0xEF, 0xBB, 0xBF, 'o', 'k', '\r', 'n'}, nullptr, 65001, 1, {u"ok", u"n"}},
      {"declared latin-1", {'c', 0xE9}, u"iso-8859-1", 28591, 8, {u"c\u00E9"}},
      {"nothing declared: ANSI, no code page", {'p', 'l', 'a', 'i', 'n'}, nullptr, -1, 8, {u"plain"}},
  };
  for (const BytesCase &row : cases) {
    SCOPED_TRACE(row.name);
    engine.jobs.clear();
    engine.jobs[7];
    // An old line is put in first to show that the new text replaces the job's lines and is not
    // added to them.
    engine.jobs[7].lines = {u"old"};
    setJobDocumentText(row.bytes, 7, row.charset, 0);
    const FakeJob &job = engine.jobs[7];
    EXPECT_EQ(job.integers.at(5000), 2);
    // The fake records only what was set, so -1 here means that no code page was given to the job.
    EXPECT_EQ(job.integers.count(5008) ? job.integers.at(5008) : -1, row.codePage);
    EXPECT_EQ(job.flagWords.at(2003), row.markBit);
    EXPECT_EQ(job.lines, row.lines);
  }
  engine.jobs.clear();
  // Empty bytes and a negative job handle are both accepted quietly, and the cleared job map stays
  // empty.
  setJobDocumentText({}, 7, nullptr, 0);
  setJobDocumentText(std::vector<unsigned char>{'a'}, -1, nullptr, 0);
  EXPECT_TRUE(engine.jobs.empty());
}

#ifdef BRD_ENGINE_DIR
// The built engine library with its default configuration. An engine that was shut down in this process does not
// start again, so the suite loads its own copy of the library once and keeps it for its tests.
class ShippedEngineValidation : public testing::Test {
protected:
  static void SetUpTestSuite() {
    // The globals come first because loading the engine copy needs them.
    shared = editortest::makeGlobals();
    loaded = editortest::loadEngineCopy(*shared, "editor-validate-engine", BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so");
  }
  static void TearDownTestSuite() {
    shared.reset();
    // Puts an empty set of engine calls in place, so that nothing run later in the process goes on
    // using this copy.
    setEditorEngine(EngineApi());
  }
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against an
    // engine that did not load.
    ASSERT_TRUE(loaded);
    globals = shared.get();
    // The globals are shared by the whole suite, so an option bit set by one test would otherwise
    // still be on in the next.
    globals->options->flags5 = 0;
    globals->options->flags2V45 = 0;
  }
  void TearDown() override { window.current.reset(); }
  // Reads the test file as UTF-8 and gives the document its full path, so it counts as a local
  // file.
  std::unique_ptr<fileinfoclass> fixture(const char *name) {
    const std::string path = std::string(BRD_TEST_DATA) + "/" + name;
    return documentWith(u16::fromUtf8(testenv::readFile(path)), u16::fromUtf8(path));
  }

  static inline std::unique_ptr<EditorGlobals> shared;
  static inline bool loaded = false;
  editortest::BoxRecorder boxes;
  EditorGlobals *globals = nullptr;
  ToolWindow window;
};

TEST_F(ShippedEngineValidation, TwoKnownFaultsGiveOneErrorAndOneWarning) {
  auto document = fixture("two-faults.html");
  ASSERT_EQ(validateDocument(editorGlobals(), document.get(), parserTypeOwn, 0), 0);
  ASSERT_GE(document->results.handle, 0);
  EXPECT_EQ(document->importResults(8), 0);
  const IntStore &summary = document->results.messages.summary;
  // The number of imported messages is checked against the engine's own count, so a message lost
  // on import shows up here.
  EXPECT_EQ(summary[summaryentry::messages], editorEngine().QNBGetIntegerEZ(document->results.handle, 6003));
  EXPECT_EQ(summary[summaryentry::errors], 1);
  EXPECT_EQ(summary[summaryentry::warnings], 1);
  std::vector<const EditorMessage *> errors, warnings;
  for (const auto &message : document->results.messages.items) {
    if (message->type == messagetype::error) errors.push_back(message.get());
    if (message->type == messagetype::warning) warnings.push_back(message.get());
    // The main-list rule: a message without category and source is in the main list; one with a category is
    // there only when an option says so (none does by default).
    const bool plain = message->category.empty() && !(message->source & 3);
    EXPECT_EQ(message->inMainList != 0, plain) << u16::toUtf8(message->text);
  }
  ASSERT_EQ(errors.size(), 1u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(errors[0]->text, u"The <img> element requires the \"alt\" attribute.");
  EXPECT_EQ(errors[0]->line, 7);
  EXPECT_EQ(errors[0]->typeName, u"Error");
  EXPECT_EQ(warnings[0]->line, 8);
  EXPECT_EQ(warnings[0]->typeName, u"Warning");
  // The error has no category and is in the main list; the warning is filed under its category.
  EXPECT_EQ(summary[summaryentry::mainFirst], 1);
  EXPECT_EQ(errors[0]->inMainList, 1);
  // The entries one past each first index count the warnings. Adding the main and the grouped
  // count shows that the warning is counted once, in one list or the other.
  EXPECT_EQ(summary[summaryentry::mainFirst + 1] + summary[summaryentry::groupedFirst + 1], 1);
  EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : u16::toUtf8(boxes.shown[0].content));
}

// The structure text of a result outlives the job that made it (the job is freed after the validation): the
// engine answers its listing of the document's elements.
TEST_F(ShippedEngineValidation, TheStructureTextIsReadAfterTheJobHasGone) {
  auto document = fixture("two-faults.html");
  ASSERT_EQ(validateDocument(editorGlobals(), document.get(), parserTypeOwn, 0), 0);
  ASSERT_GE(document->results.handle, 0);
  ASSERT_EQ(document->readStructureText(), 0);
  EXPECT_NE(document->results.structureText.find(u"<html>"), std::u16string::npos)
      << u16::toUtf8(document->results.structureText);
  EXPECT_NE(document->results.structureText.find(u"<img />"), std::u16string::npos);
  // Read once per result; a new result is read anew.
  const std::u16string first = document->results.structureText;
  EXPECT_EQ(document->readStructureText(), 0);
  EXPECT_EQ(document->results.structureText, first);
  // Clearing the results must drop the cached text too, or the next result would show the
  // structure of the last one.
  document->clearResults(fileinfoclass::clearClear);
  EXPECT_TRUE(document->results.structureText.empty());
}

TEST_F(ShippedEngineValidation, ErrorsAlwaysInTheMainListTakeACategorisedError) {
  // An obsolete element is an error filed under a category: out of the main list unless errors always go there.
  auto document = fixture("categorised-error.html");
  // The same document is validated twice, with the option off and then on, so only the flag can
  // explain the different list.
  for (const uint32_t flags5 : {0u, 0x2000000u}) {
    globals->options->flags5 = flags5;
    ASSERT_EQ(validateDocument(editorGlobals(), document.get(), parserTypeOwn, validateflags::quiet), 0);
    document->importMessages();
    const EditorMessage *obsolete = nullptr;
    for (const auto &message : document->results.messages.items)
      if (message->type == messagetype::error && !message->category.empty()) obsolete = message.get();
    // Looked up anew in each pass, since the messages belong to the results of that run.
    ASSERT_NE(obsolete, nullptr);
    EXPECT_EQ(obsolete->inMainList, flags5 ? 1 : 0);
    ASSERT_EQ(document->results.categories.size() > 0, true);
  }
}

TEST_F(ShippedEngineValidation, OrdinaryWordsAreNotCalledMisspelled) {
  // The editor has no spell checker of its own yet: the engine's dictionaries check the words.
  auto document = fixture("page.html");
  ASSERT_EQ(validateDocument(editorGlobals(), document.get(), parserTypeOwn, validateflags::quiet), 0);
  document->importMessages();
  // Without this an empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(document->results.messages.items.empty());
  for (const auto &message : document->results.messages.items)
    EXPECT_EQ(message->text.find(u"misspelled words"), std::u16string::npos) << u16::toUtf8(message->text);
}

TEST_F(ShippedEngineValidation, AToolRunReportsThatItChangedNothing) {
  window.current = fixture("two-faults.html");
  fileinfoclass *before = window.current.get();
  // The same outcome as with the fake, but here the real engine has to report that the text needed
  // no change.
  EXPECT_EQ(runToolOnDocument(editorGlobals(), 0, 1, toolflags::replaceText), 0);
  EXPECT_EQ(window.current.get(), before);
  EXPECT_FALSE(before->undoState);
  // back() on an empty vector is undefined, so the test stops here if no status text came.
  ASSERT_FALSE(window.statusTexts.empty());
  EXPECT_EQ(window.statusTexts.back(), u"Quick Lowercase Tags Tool did not change anything.");
}
#endif

} // namespace

namespace {

// A page's links resolve against its base element: a relative base against the page's own place, an absolute one as
// it is.
TEST_F(ShippedEngineValidation, TheLinksOfAPageResolveAgainstItsBaseElement) {
  // An empty folder whose path is known only at run time, which is why the expected addresses are
  // put together from it.
  const std::string folder = testenv::freshDir("editor-base");
  const struct {
    const char *base;
    std::string expected;
  } cases[] = {{"sub/", folder + "/sub/below.html"},
               {"https://example.test/x/", "https://example.test/x/below.html"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.base);
    const std::string path = folder + "/based.html";
    const std::string text = std::string("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                                         "<title>B</title>\n<base href=\"") +
                             c.base + "\">\n</head>\n<body>\n<p><a href=\"below.html\">below</a></p>\n</body>\n</html>\n";
    // The page is also written to disk under the path that the document carries; that path is the
    // starting point for the relative base. "sub/" against folder/based.html gives folder/sub/,
    // and the link then ends in sub/below.html.
    testenv::writeFile(path, text);
    auto document = documentWith(u16::fromUtf8(text), u16::fromUtf8(path));
    ASSERT_EQ(validateDocument(editorGlobals(), document.get(), parserTypeOwn, 0), 0);
    ASSERT_GE(document->results.handle, 0);
    document->importResults(1);
    ASSERT_TRUE(document->results.links);
    // Only the anchor counts as a link; the href of the base element adds no entry. The check also
    // protects the access to entry 0 below.
    ASSERT_EQ(document->results.links->entries.size(), 1u);
    EXPECT_EQ(u16::toUtf8(document->results.links->entries[0]->link.absoluteUrl), c.expected);
  }
}

} // namespace
