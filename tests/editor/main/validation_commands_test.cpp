// The main window's validation commands, results navigation, results popup and checker switches, run against the
// built engine library with its default configuration; the answers an engine gives only in odd cases come from a
// small table of fakes.
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/documents/message_export.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/wizard_documents.h"
#include "menu_items.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"
#include "validation_support.h"

using namespace mainwin;

namespace mainwin_test {
namespace {

#ifdef BRD_ENGINE_DIR

// An engine that was shut down in this process does not start again: the program loads its copy once.
constexpr uint32_t errorsAlwaysInMain = 0x2000000;

// Fixture for the tests against the built library. The globals, the load result and the table of
// engine functions are static and serve the whole suite, so a change to the engine's configuration
// carries over to later tests; model, window and dialogs are new for each test.
class ShippedEngineWindow : public MainWindowTest {
 protected:
  static void SetUpTestSuite() {
    // The library is copied into a fresh folder, and the program folder must name that folder
    // before loadEngineLibrary is called.
    const std::string folder = testenv::freshDir("main-window-validate-engine");
    std::filesystem::copy_file(BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so", folder + "/qnbvalidatorV260-x64.so");
    shared = std::make_unique<EditorGlobals>();
    shared->config.programFolder.setString(u16::fromUtf8(folder).c_str());
    // A load counts only with a configuration handle as well, and a negative handle is a failure.
    // The outcome is just recorded here; SetUp turns it into a test failure.
    loaded = shared->vol.loadEngineLibrary(0, 0) == volatileclass::loadOk && shared->vol.getConfigHandle() >= 0;
    // Kept as a copy so that SetUp and TearDown can put the real functions back whatever a test
    // installed.
    if (loaded) engine = editorEngine();
  }
  static void TearDownTestSuite() {
    // The globals are destroyed while the engine's functions are still installed; the empty table
    // takes their place afterwards.
    shared.reset();
    setEditorEngine(EngineApi());
  }
  void SetUp() override {
    MainWindowTest::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so without a loaded engine no
    // test goes on to call it.
    ASSERT_TRUE(loaded);
    setEditorEngine(engine);
    // Errors and warnings always in the Main list, so that it holds both messages of the fixture.
    shared->options->flags5 = errorsAlwaysInMain;
    // The shared options outlive a test, so bits set by an earlier one are cleared here.
    shared->options->flags2V45 = 0;
    // Commands do nothing while the model is not ready, as the tests that set this to false show.
    model.ready = true;
    model.layoutAllowed = true;
    // Set by hand because the window is built before the navigation object that refers to it.
    window.navigation = &navigation;
  }
  void TearDown() override {
    // Besides undoing what a test installed, this leaves the real table in place for the next
    // test, whose members call editorEngine() in their initialisers, before its SetUp runs.
    setEditorEngine(engine);
    MainWindowTest::TearDown();
  }

  // The messages of the Main list.
  std::vector<EditorMessage *> mainMessages() const {
    std::vector<EditorMessage *> list;
    // A row without a message stays in as a null pointer, so an index in the result is also the
    // row's index in the list. The pointers are borrowed from the rows and are good only while the
    // results exist.
    for (const auto &row : window.resultViews.mainList.rows) list.push_back(row.message);
    return list;
  }

  static inline std::unique_ptr<EditorGlobals> shared;
  static inline bool loaded = false;
  static inline EngineApi engine;
  TickingDialogs boxes;
  ValidationWindow window;
  // Members are initialised in the order they are declared, so window must stand before
  // validation, and both before navigation and popup, which are given them.
  ValidationCommands validation{model, window, editorEngine()};
  ResultsNavigation navigation{model, window, validation};
  ResultsPopup popup{model, window, validation, editorEngine()};
};

TEST_F(ShippedEngineWindow, F6ShowsTheSummaryAndShowsTheHiddenResultsWindow) {
  window.openFixture("error-and-warning.html");
  // The results window has to start hidden, or the checks below would not show that the run opened
  // it.
  ASSERT_EQ(model.options().flags40 & f40ResultsWindow, 0u);
  EXPECT_EQ(validation.validateCurrent(), validateRan);
  // validateRan says just that a run took place; lastRun() tells how it went. Zero is a good run
  // here, while a failed one leaves a negative number with the same validateRan.
  EXPECT_EQ(validation.lastRun(), 0);
  validation.showValidationSummary();
  EXPECT_TRUE(host.panelHolds(u"1 error, 1 warning, 0 messages, 0 comments.")) << u16::toUtf8(host.panels.back());
  // The option bit and the host's actual state are checked separately, since the bit can be set
  // without the layout having been updated.
  EXPECT_NE(model.options().flags40 & f40ResultsWindow, 0u);
  EXPECT_TRUE(host.resultsVisible);
  // The Main list holds the error of line 3 and the warning of line 7.
  std::vector<int64_t> lines;
  // A row without a message becomes -1, so it shows up as a mismatch in the comparison below
  // instead of a null dereference.
  for (const EditorMessage *message : mainMessages()) lines.push_back(message ? message->line : -1);
  EXPECT_EQ(lines, (std::vector<int64_t>{3, 7}));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ShippedEngineWindow, EmptyDocumentsAskOrSayWhyAndAreNotValidated) {
  // Blanks, tabs and line ends alone count as an empty document, although the text is not of zero
  // length.
  window.open(u"  \n\t\n   \n");
  // The answers are given before the command runs, because the box is answered inside
  // validateCurrent. Yes leads to one open dialog.
  boxes.answers = {dialog::IDYES};
  EXPECT_EQ(validation.validateCurrent(), validateEmptyDocument);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Open a document now?");
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Open Document Now?");
  EXPECT_EQ(window.openDialogs, 1);
  // Without the question when the caller says so.
  EXPECT_EQ(validation.ValidateIt(nullptr, modeDefault, vcCurrent | vcNoOpenQuestion), validateEmptyDocument);
  EXPECT_EQ(boxes.shown.size(), 1u);

  // The blank document is remembered because opening the next one makes that current. With a
  // second document that has text, the blank one gets a plain "Empty Document" box in place of the
  // question.
  fileinfoclass *blank = window.current;
  window.open(u"<p>text</p>");
  window.current = blank;
  EXPECT_EQ(validation.validateCurrent(), validateEmptyDocument);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].title, u"Brindle: Empty Document");
  // A results handle of -1 means the document has no results, so no run was made for it.
  EXPECT_EQ(blank->results.handle, -1);

  boxes.answers = {dialog::IDOK};
  // The current document is the blank one, which leaves nothing to check: a box says so and no
  // batch run is started.
  validation.validateWithBatchWizard(1);
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[2].mainInstruction, u"No checkable documents");
  EXPECT_TRUE(window.batchRuns.empty());
  // An argument the command does not know is a programming error and throws, unlike an empty
  // document, which gets a box.
  EXPECT_THROW(validation.validateWithBatchWizard(3), std::logic_error);
}

// The documents the Batch Wizard is handed: each gives the run its kind, its settings and the text the editor holds,
// and takes the run's result (the current one into the Results window); a document closed since answers nothing and
// the result handed to it is freed.
TEST_F(ShippedEngineWindow, TheBatchWizardsDocumentsGiveTheirTextAndTakeTheirResults) {
  // The page is opened second and so becomes the current document; the refresh count further down
  // depends on that.
  fileinfoclass *other = window.open(u"<p>other</p>", u"other.html");
  fileinfoclass *page = window.open(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n"
                                    u"<p>One</p></p>\n</body></html>\n");
  // The documents come back in the order they were given, page first, although other was opened
  // first.
  const std::vector<OpenEditorDocument> handed = wizardDocuments(window, {page, other});
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[0].fileName.view(), std::u16string_view(page->file.path));
  EditorDocumentSource &source = *handed[0].document;
  EXPECT_EQ(source.documentKind(), page->getFileType());
  EXPECT_EQ(source.validationType(), -1);
  const EngineApi &api = editorEngine();
  // This job handle belongs to the test, which uses it for both runs and frees it at the end. The
  // result handles are separate and pass to takeResult.
  const int64_t job = api.QNBGetNewHandle(2);
  ASSERT_GE(job, 0);
  // The source fills the job in two steps, settings and then text, and each reports by its return
  // value whether the document was still there.
  EXPECT_TRUE(source.setJobSettings(job));
  EXPECT_TRUE(source.feedText(job));
  const char16_t *third = api.QNBGetString2W(job, 10000, 2);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(std::u16string(third), u"<p>One</p></p>") << "the third line of the text";
  api.QNBSetInteger(job, 5001, 6);
  api.QNBSetInteger(job, 5000, 2);
  const int64_t result = api.QNBRunJob(0, shared->vol.getConfigHandle(), job, 0);
  ASSERT_GE(result, 0);
  // Read just before takeResult, so that the difference of one below can come from that call
  // alone.
  const int32_t refreshesBefore = window.refreshes;
  source.takeResult(result);
  // The document now holds the very handle it was handed, so the test must not free it.
  EXPECT_EQ(page->results.handle, result);
  EXPECT_EQ(window.refreshes, refreshesBefore + 1) << "the current document's results are shown";
  // The one item counted is what the unmatched </p> gives.
  EXPECT_EQ(api.QNBGetIntegerEZ(page->results.handle, 6000), 1);

  // The other document closed: no answers, and its result is freed rather than taken.
  EditorDocumentSource &closed = *handed[1].document;
  // Erasing the entry destroys the document while handed[1] still has its source. From here each
  // call has to notice that the document is gone instead of reading it; the pointer is used for
  // comparison only.
  std::erase_if(window.documents, [other](const auto &document) { return document.get() == other; });
  EXPECT_EQ(closed.documentKind(), -1);
  EXPECT_FALSE(closed.setJobSettings(job));
  EXPECT_FALSE(closed.feedText(job));
  // The closed source added nothing to the job, which still holds the page's settings and text, so
  // it can run again and give a second result to hand over.
  const int64_t second = api.QNBRunJob(0, shared->vol.getConfigHandle(), job, 0);
  ASSERT_GE(second, 0);
  closed.takeResult(second);
  // A freed handle answers with a negative number instead of a count, which is how the test sees
  // that the result was not kept.
  EXPECT_LT(api.QNBGetIntegerEZ(second, 6000), 0) << "the handle is freed";
  api.QNBFreeHandle(job, 0);
}

TEST_F(ShippedEngineWindow, ValidateAllCountsAndReports) {
  window.openFixture("one-error.html");
  window.openFixture("one-warning.html");
  // The same fixture is opened twice and counts as two documents: 1 with an error and 2 with a
  // warning make the 3 validated below.
  fileinfoclass *third = window.openFixture("one-warning.html");
  window.open(u"notes", u"notes.txt", 0); // not checkable
  // Opening the notes made them current. With the third document put back in front, the check of
  // window.current below shows that the run over all documents returns to where it began.
  window.current = third;
  // With this option off the counts go to a panel and no box is shown.
  model.options().flags4 &= ~f4ValidateAllDialog;
  ValidateAllCounts counts = validation.validateAllDocuments();
  EXPECT_EQ(counts.validated, 3u);
  EXPECT_EQ(counts.notCheckable, 1u);
  // The wording follows the number: "1 document" but "3 documents".
  EXPECT_TRUE(host.panelHolds(u"Validate All Results: 3 documents validated, 1 document can't be validated, 1 document "
                              u"with errors, 2 documents with warnings."))
      << u16::toUtf8(host.panels.back());
  EXPECT_EQ(window.current, third);
  EXPECT_TRUE(boxes.shown.empty());

  // The dialog instead, and clearing its check box turns it off for the next run.
  window.documents.pop_back();
  model.options().flags4 |= f4ValidateAllDialog;
  // The tick stands for the state the user leaves the box's check box in; false clears the dialog
  // option, as the check of flags4 below shows.
  boxes.ticks = {false};
  counts = validation.validateAllDocuments();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Validate All Results");
  // The first four lines count documents and the totals line counts messages: one fixture with 1
  // error and two with 1 warning each give 1 and 2.
  EXPECT_EQ(boxes.shown[0].content,
            u"3 documents validated\n0 documents can't be validated\n1 document with errors\n2 documents with "
            u"warnings\n---\nTotals: 1 errors, 2 warnings");
  EXPECT_EQ(model.options().flags4 & f4ValidateAllDialog, 0u);
  // Emptied so that the text found below must come from the next run.
  host.panels.clear();
  validation.validateAllDocuments();
  // Still the one box from before: the cleared option sent this run's counts to the panel.
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(host.panelHolds(u"Validate All Results: 3 documents validated, 0 documents can't be validated, 1 "
                              u"document with errors, 2 documents with warnings."));
}

TEST_F(ShippedEngineWindow, ArrowKeysClicksAndDoubleClicksGoToTheMessage) {
  window.openFixture("error-and-warning.html");
  validation.validateCurrent();
  ASSERT_EQ(mainMessages().size(), 2u);
  ui::EditorControl &text = *window.current->editDocument;
  // The arrow key's selection moves the caret to line 3.
  window.selectRow(resultspage::main, 0);
  EXPECT_EQ(window.caretLine(), 3);
  // The click that follows within 750 ms does not move it again.
  text.select(0, 0);
  // The test's clock stands at 749 ms after the selection, the last millisecond at which a click
  // is still taken as part of it.
  nowMs += 749;
  navigation.resultsViewClick(resultspage::main, clickSingle);
  EXPECT_EQ(window.caretLine(), 1);
  EXPECT_EQ(window.focusCount, 0);
  // After 750 ms it does; a double click also focuses the editor.
  nowMs += 1;
  navigation.resultsViewClick(resultspage::main, clickDouble);
  EXPECT_EQ(window.caretLine(), 3);
  EXPECT_EQ(window.focusCount, 1);
  // A single click focuses only with "Single Click Focus".
  model.options().flags2V45 |= f2SingleClickFocus;
  // No time has passed since the double click, yet this click acts: the wait counts from the
  // selection in the list and not from an earlier click.
  navigation.resultsViewClick(resultspage::main, clickSingle);
  EXPECT_EQ(window.focusCount, 2);
}

TEST_F(ShippedEngineWindow, NextAndPreviousMessage) {
  window.openFixture("error-and-warning.html");
  validation.validateCurrent();
  ASSERT_EQ(mainMessages().size(), 2u);
  // Next from the last item wraps to the first.
  window.selected[resultspage::main] = 1;
  navigation.gotoMessage(gotoflag::command);
  EXPECT_EQ(window.selected[resultspage::main], 0);
  EXPECT_EQ(window.caretLine(), 3);
  // Errors and warnings only, from the last of them with an item without a message after it: nothing moves.
  window.resultViews.mainList.rows.push_back({});
  window.selected[resultspage::main] = 1;
  navigation.gotoMessage(gotoflag::errorsAndWarnings);
  EXPECT_EQ(window.selected[resultspage::main], 1);
  window.resultViews.mainList.rows.pop_back();
  // Previous with nothing selected takes the last.
  window.selected[resultspage::main] = -1;
  // Moves the clock well past the 750 ms that follow a selection.
  nowMs += 1000;
  navigation.previousMessage();
  EXPECT_EQ(window.selected[resultspage::main], 1);
  EXPECT_EQ(window.caretLine(), 7);
  // A page without a list goes back to Main.
  window.front = resultspage::links;
  navigation.gotoMessage(gotoflag::command);
  EXPECT_EQ(window.front, resultspage::main);
  // An empty list says so.
  window.resultViews.mainList.rows.clear();
  navigation.gotoMessage(gotoflag::command);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: No Messages");
}

// Previous Message steps back over the messages about the whole document (no line: going to one starts a text
// search) to the nearest earlier message with a place, after the first the last such message.
TEST_F(ShippedEngineWindow, PreviousMessageStepsOverMessagesWithoutAPlace) {
  window.openFixture("error-and-warning.html");
  validation.validateCurrent();
  ASSERT_EQ(mainMessages().size(), 2u);
  // A local object whose address goes into the rows. The list must let go of it before the test
  // ends, which is why the rows are cleared at the bottom.
  EditorMessage wholeDocument;
  wholeDocument.type = messagetype::warning;
  wholeDocument.line = -1;
  std::vector<MessageListRow> &rows = window.resultViews.mainList.rows;
  MessageListRow wholeDocumentRow;
  wholeDocumentRow.message = &wholeDocument;
  rows.insert(rows.begin(), wholeDocumentRow);
  rows.push_back(wholeDocumentRow);
  // Rows 1 and 2 are the ones with a place. From 2 the step goes to 1; from 1 it passes row 0,
  // wraps, passes row 3 and ends at 2. From 3, from 0 and from no selection it ends at 2 as well.
  const struct {
    int32_t selected, expected;
  } cases[] = {{1, 2}, {2, 1}, {-1, 2}, {3, 2}, {0, 2}};
  for (const auto &test : cases) {
    window.selected[resultspage::main] = test.selected;
    // Each case starts more than 750 ms after the one before, so that no step falls into the
    // waiting time of the last selection.
    nowMs += 1000;
    navigation.previousMessage();
    EXPECT_EQ(window.selected[resultspage::main], test.expected) << test.selected;
    EXPECT_EQ(window.caretLine(), test.expected == 1 ? 3 : 7) << test.selected;
  }
  // A list of messages without a place: the item before, or the last.
  rows.erase(rows.begin() + 1, rows.begin() + 3);
  window.selected[resultspage::main] = 1;
  navigation.previousMessage();
  EXPECT_EQ(window.selected[resultspage::main], 0);
  // From row 0 there is nothing before, so the step wraps to row 1 even though that message has no
  // place either.
  window.selected[resultspage::main] = 0;
  navigation.previousMessage();
  EXPECT_EQ(window.selected[resultspage::main], 1);
  // The remaining rows point to the local message, so they go before it does.
  rows.clear();
}

TEST_F(ShippedEngineWindow, NavigationWithoutResultsValidatesInstead) {
  fileinfoclass *document = window.openFixture("error-and-warning.html");
  // The document was opened but not validated, so its handle is still -1 and the command makes the
  // run itself; a handle of 0 or more proves it.
  navigation.gotoMessage(gotoflag::command);
  EXPECT_GE(document->results.handle, 0);
}

TEST_F(ShippedEngineWindow, ACssPageWithoutStyleMessagesGivesWayToMain) {
  window.openFixture("error-and-warning.html");
  // The CSS page is put in front before the run. The fixture has no style messages, so that page
  // would be empty afterwards.
  window.front = resultspage::css;
  validation.validateCurrent();
  EXPECT_EQ(window.front, resultspage::main);
}

TEST_F(ShippedEngineWindow, TabsCloseButtonAndTheMessageWindowLock) {
  // "All Tabs" leaves Warnings as it was; hiding the tab in front brings Main forward.
  model.options().flags5 = 0;
  navigation.showAllTabs();
  EXPECT_FALSE(window.tabVisible[resultspage::warnings]);
  EXPECT_TRUE(window.tabVisible[resultspage::grouped]);
  EXPECT_TRUE(window.tabVisible[resultspage::line]);
  window.front = resultspage::grouped;
  // The tab is both visible and in front, so switching it off must also choose another page; Main
  // is the one that cannot be hidden.
  navigation.toggleResultsTab(resultspage::grouped);
  EXPECT_FALSE(window.tabVisible[resultspage::grouped]);
  EXPECT_EQ(window.front, resultspage::main);

  // The close button hides the whole window.
  model.options().flags40 |= f40ResultsWindow;
  // Setting the bit does not show anything by itself; updateLayout brings the host into line with
  // the options.
  model.updateLayout(0);
  ASSERT_TRUE(host.resultsVisible);
  navigation.resultsPageControlClose();
  EXPECT_FALSE(host.resultsVisible);
  EXPECT_EQ(model.options().flags40 & f40ResultsWindow, 0u);

  // A locked Message Window stays unless the lock is disabled in the box.
  model.options().flags3 |= f3MessageWindowA | f3MessageWindowB;
  // One tick for each of the two boxes: the first leaves the lock on and the window open, the
  // second disables the lock and closes it.
  boxes.ticks = {false, true};
  navigation.viewMessageClick();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Can't Close");
  EXPECT_EQ(boxes.shown[0].verificationText, u"Disable the lock and close the Message Window");
  EXPECT_NE(model.options().flags3 & f3MessageWindowA, 0u);
  navigation.viewMessageClick();
  EXPECT_EQ(model.options().flags3 & (f3MessageWindowA | f3MessageWindowB), 0u);
}

// View > Windows: F9 shows and hides the results window with the current document's results, "&Hide Results
// Window" hides it and gives the edit view the focus, and none of them does anything before the window is ready.
TEST_F(ShippedEngineWindow, TheResultsWindowCommandsShowAndHideIt) {
  model.ready = false;
  // Before the window is ready the command neither changes the option nor refreshes the results.
  validation.viewWindowsResultsClick();
  EXPECT_EQ(model.options().flags40 & f40ResultsWindow, 0u);
  EXPECT_EQ(window.refreshes, 0);
  model.ready = true;
  validation.viewWindowsResultsClick();
  EXPECT_NE(model.options().flags40 & f40ResultsWindow, 0u);
  EXPECT_TRUE(host.resultsVisible);
  // Showing the window refreshes the results once, so that it does not open with an old list.
  EXPECT_EQ(window.refreshes, 1);
  validation.viewWindowsResultsClick();
  EXPECT_FALSE(host.resultsVisible);
  // Shows the window a third time, so that the hide command below has something to hide.
  validation.viewWindowsResultsClick();
  const int32_t focused = window.focusCount;
  navigation.hideResultsWindowClick();
  EXPECT_FALSE(host.resultsVisible);
  EXPECT_EQ(window.focusCount, focused + 1);
  // A second call on the hidden window tells this command from the F9 one, which would show it
  // again.
  navigation.hideResultsWindowClick();
  EXPECT_FALSE(host.resultsVisible) << "hiding never shows it";
}

// Next and Previous Results Window Tab step over the shown tabs in their order and wrap at both ends; with the
// results window hidden they show it instead. The Scratch tab has its switch like the others.
TEST_F(ShippedEngineWindow, TheResultsTabStepsSkipHiddenTabsAndWrap) {
  model.options().flags40 &= ~f40ResultsWindow;
  window.front = resultspage::main;
  // The window is hidden, so the first step is spent on showing it and the page in front stays.
  navigation.stepResultsPage(1);
  EXPECT_NE(model.options().flags40 & f40ResultsWindow, 0u);
  EXPECT_EQ(window.front, resultspage::main) << "the window was only shown";

  // Eleven entries, all hidden, then five switched on: the steps below must pass over the other
  // six.
  window.tabVisible.assign(11, false);
  for (int32_t page : {resultspage::main, resultspage::errors, resultspage::css, resultspage::scratch,
                       resultspage::response})
    window.tabVisible[static_cast<size_t>(page)] = true;
  // Forward the shown tabs run main, errors, css, scratch, response and back to main. Backward
  // from main wraps to response, and from css the step lands on errors.
  const struct {
    int32_t from, direction, to;
  } steps[] = {
      {resultspage::main, 1, resultspage::errors},      {resultspage::errors, 1, resultspage::css},
      {resultspage::css, 1, resultspage::scratch},      {resultspage::scratch, 1, resultspage::response},
      {resultspage::response, 1, resultspage::main},    {resultspage::main, -1, resultspage::response},
      {resultspage::css, -1, resultspage::errors},
  };
  for (const auto &step : steps) {
    window.front = step.from;
    navigation.stepResultsPage(step.direction);
    EXPECT_EQ(window.front, step.to) << step.from << " " << step.direction;
  }
  // While the model is not ready a step changes nothing, even with the window shown and other tabs
  // to go to.
  model.ready = false;
  window.front = resultspage::main;
  navigation.stepResultsPage(1);
  EXPECT_EQ(window.front, resultspage::main);
  model.ready = true;

  model.options().flags3 &= ~f3ScratchTab;
  EXPECT_FALSE(resultsTabShown(model.options(), resultspage::scratch));
  // The switch has to change two things together: the option bit, which resultsTabShown reads, and
  // the visibility of the tab itself.
  navigation.toggleResultsTab(resultspage::scratch);
  EXPECT_NE(model.options().flags3 & f3ScratchTab, 0u);
  EXPECT_TRUE(window.tabVisible[resultspage::scratch]);
  EXPECT_TRUE(resultsTabShown(model.options(), resultspage::scratch));
  EXPECT_TRUE(resultsTabShown(model.options(), resultspage::main)) << "always shown";
}

// The results popup's own commands: the checker options at the Flags page (the CSS flags while the CSS tab is in
// front) or the Message Filters page; Refresh View and Clear Results, each giving the edit view the focus.
TEST_F(ShippedEngineWindow, TheResultsPopupsOptionsRefreshAndClearCommands) {
  // The page in front decides which options page opens; the window records the pages in order,
  // which gives the three numbers compared below.
  popup.flagOptionsClick(resultspage::main);
  popup.flagOptionsClick(resultspage::css);
  popup.messageFilterOptionsClick();
  EXPECT_EQ(window.optionPages, (std::vector<int32_t>{optionsPageFlags, optionsPageCssFlags, optionsPageMessageFilters}));
  model.ready = false;
  popup.flagOptionsClick(resultspage::main);
  popup.messageFilterOptionsClick();
  // Both counts are taken here and used to the end: first to show that a refresh does nothing
  // while not ready, later as the base for the focus counts.
  const int32_t refreshes = window.refreshes, focused = window.focusCount;
  navigation.refreshViewClick();
  EXPECT_EQ(window.optionPages.size(), 3u);
  EXPECT_EQ(window.refreshes, refreshes);
  model.ready = true;

  fileinfoclass *document = window.openFixture("error-and-warning.html");
  validation.validateCurrent();
  ASSERT_GE(document->results.handle, 0);
  navigation.refreshViewClick();
  // Greater rather than one more, because the validation in between refreshes the view too.
  EXPECT_GT(window.refreshes, refreshes);
  EXPECT_EQ(window.focusCount, focused + 1);
  navigation.clearResultsClick();
  EXPECT_EQ(document->results.handle, -1);
  // Two commands, two focus changes: the validation itself added none.
  EXPECT_EQ(window.focusCount, focused + 2);
}

TEST_F(ShippedEngineWindow, FlagItemsGoOnTopOfTheMessageOptions) {
  EditorMessage message;
  // Each of the two values names a flag, 5 and 12, and each flag gives a pair of items in the
  // submenu.
  message.value15005 = 5;
  message.value15014 = 12;
  PopupItems submenu(2);
  submenu[0].caption = u"Change &Message Type to";
  submenu[1].caption = u"&Disable using Message ID";
  // The second pass stands for opening the same menu again. Items from the first opening must be
  // replaced, or the count would grow from 7.
  for (int opening = 0; opening < 2; ++opening) {
    insertFlagItems(submenu, message);
    std::vector<std::u16string> captions;
    for (const PopupItem &item : submenu) captions.push_back(item.kind == PopupItem::separator ? u"-" : item.caption);
    // Two items for each of the two flags, one separator and the two items that were there: 4 + 1
    // + 2 = 7.
    ASSERT_EQ(captions.size(), 7u);
    EXPECT_TRUE(captions[0].find(u"Flag 5 (currently") != std::u16string::npos);
    EXPECT_EQ(captions[1], u"What Does Flag 5 do?");
    EXPECT_TRUE(captions[2].find(u"Flag 12 (currently") != std::u16string::npos);
    EXPECT_EQ(captions[3], u"What Does Flag 12 do?");
    EXPECT_EQ(captions[4], u"-");
    EXPECT_EQ(captions[5], u"Change &Message Type to");
  }
  // The state the engine has decides between Enable and Disable.
  const bool on = editorEngine().QNBGetFlag(editorConfigHandle(), engineid::tagProgramFlag, 5) > 0;
  // The item offers the opposite of the present state, so a flag that is on gets the disable
  // action.
  EXPECT_EQ(submenu[0].action, on ? PopupAction::disableFlag : PopupAction::enableFlag);
}

TEST_F(ShippedEngineWindow, LinkItemsAreNotDuplicated) {
  PopupItems menu(1);
  menu[0].caption = u"&Message Options && Filters";
  // On the second pass the four items added before, three links and a separator, are taken out
  // first, so the size is again 1 + 4 = 5.
  for (int opening = 0; opening < 2; ++opening) {
    EXPECT_TRUE(insertLinkItems(menu, u"door.png", 3, false));
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_EQ(menu[0].caption, u"Open Link in &Editor");
    EXPECT_EQ(menu[3].kind, PopupItem::separator);
  }
  // An inline item has no link to open. The call adds nothing and still removes the items left
  // from the last opening, which brings the menu back to its single own item.
  EXPECT_FALSE(insertLinkItems(menu, u"[inline]", 3, true));
  EXPECT_EQ(menu.size(), 1u);
}

TEST_F(ShippedEngineWindow, MessageFiltersAreEngineCalls) {
  window.openFixture("error-and-warning.html");
  validation.validateCurrent();
  EditorMessage *error = mainMessages().at(1); // the warning has an id
  ASSERT_GE(error->messageId, 1);
  const int64_t config = editorConfigHandle();
  bool enabled = false;
  // The hint also sets enabled, which tells whether the menu can offer filters for this message.
  EXPECT_EQ(popup.messageOptionsHint(error, enabled), u"This message's ID is " + u16::fromUtf8(std::to_string(error->messageId)) + u".");
  EXPECT_TRUE(enabled);
  // Disabled by id: the item is checked; clicking it enables the id again.
  ASSERT_EQ(editorEngine().QNBSetInteger2(config, engineid::messageIdEnabled, error->messageId, 0), 0);
  MessageOptionsState state = popup.messageOptionsState(*error);
  EXPECT_TRUE(state.disableByIdChecked);
  // The present check mark is passed in, and the command does the opposite: checked means
  // disabled, so the click sets the id's value back to 1.
  popup.disableUsingMessageId(*error, state.disableByIdChecked);
  EXPECT_EQ(editorEngine().QNBGetInteger2EZ(config, engineid::messageIdEnabled, error->messageId), 1);
  EXPECT_FALSE(popup.messageOptionsState(*error).disableByIdChecked);
  // The note comes once per run.
  popup.changeMessageType(error->messageId, 5);
  // Two changes have been made by now, one to the id and one to the type, and they share a single
  // note.
  EXPECT_EQ(window.notes.size(), 1u);
  EXPECT_EQ(popup.messageOptionsHint(nullptr, enabled), hintNoMessageId);
  EXPECT_FALSE(enabled);
}

TEST_F(ShippedEngineWindow, EnablingAFlagAndNotRevalidating) {
  fileinfoclass *document = window.openFixture("error-and-warning.html");
  const int64_t config = editorConfigHandle();
  constexpr int32_t flag = 7;
  // Switched off first, whatever state the configuration had, so that the command has something to
  // enable.
  ASSERT_GE(editorEngine().QNBSetFlag(config, engineid::tagProgramFlag, flag, 0), 0);
  // The first answer confirms the change, the second declines to validate again.
  boxes.answers = {dialog::IDYES, dialog::IDNO};
  popup.enableFlag(flag);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Enable Flag?");
  EXPECT_EQ(boxes.shown[1].mainInstruction, u"Flag 7 has been enabled.");
  EXPECT_GT(editorEngine().QNBGetFlag(config, engineid::tagProgramFlag, flag), 0);
  // The answer No leaves the document without results, although the flag itself was changed.
  EXPECT_EQ(document->results.handle, -1);
  EXPECT_EQ(window.focusCount, 1);
  // Already enabled: only the box.
  popup.enableFlag(flag);
  EXPECT_EQ(boxes.shown.back().title, u"Brindle: Flag Already Enabled");
  // Yes validates.
  boxes.answers = {dialog::IDYES, dialog::IDYES};
  popup.disableFlag(flag);
  EXPECT_GE(document->results.handle, 0);
}

TEST_F(ShippedEngineWindow, SavingMessagesAsXmlOpensATabWithTheExportAndSaveAsThatACancelLeavesUnwritten) {
  fileinfoclass *document = window.openFixture("error-and-warning.html");
  ASSERT_EQ(validation.validateCurrent(), validateRan);
  // The export goes into a new tab and Save As is then offered for it. It is cancelled here, so
  // the tab stays while nothing is written.
  popup.exportMessages(document, exportSave | exportXml);
  EXPECT_EQ(window.exportTabs, (std::vector<std::u16string>{u"messageexport.xml"}));
  EXPECT_EQ(window.saveAsCount, 1);
  EXPECT_TRUE(window.savedText.empty());
  const fileinfoclass &tab = *window.documents.back();
  EXPECT_EQ(tab.documentOptions.documentKind, 22);
  const std::u16string text = tab.editDocument->textRange(0, tab.editDocument->characterCount());
  // rfind with position 0 can match only at the very start, so it serves as a "begins with" test
  // here and in the tests below.
  EXPECT_EQ(text.rfind(u"<?xml", 0), 0u) << u16::toUtf8(text);
  EXPECT_NE(text.find(u"<documentlist"), std::u16string::npos);
  // Saving and copying are separate ways out: a saved export leaves the clipboard alone.
  EXPECT_TRUE(window.clipboard.empty());
}

TEST_F(ShippedEngineWindow, CopyingMessagesPutsEachExportFormOnTheClipboard) {
  fileinfoclass *document = window.openFixture("error-and-warning.html");
  ASSERT_EQ(validation.validateCurrent(), validateRan);
  // The heading carries the document's path and runs up to the number of the first message, so
  // comparing it also proves that the list follows directly.
  const std::u16string head = u"Zazuveriv message export for \"" + document->file.path +
                              u"\":\r\nGenerated by Brindle Professional 2026/v26.0200 "
                              u"(https://www.tarnwickworks.example/)\n\n\r\n1. ";
  struct Case {
    uint32_t flags;
    std::u16string_view begins;
    std::u16string_view holds;
  };
  const Case cases[] = {
      {0, head, u"\n\n\r\n2. "},
      {0x2, u"<?xml", u"<documentlist"},
      {0x20, u"linenum,charnum,charlength,type,group,category,msgid,msgtext\r\n", u"\r\n7,"},
  };
  for (const Case &item : cases) {
    window.clipboard.clear();
    popup.copyMessages(document, item.flags);
    SCOPED_TRACE(item.flags);
    EXPECT_EQ(window.clipboard.rfind(item.begins, 0), 0u) << u16::toUtf8(window.clipboard);
    EXPECT_NE(window.clipboard.find(item.holds), std::u16string::npos) << u16::toUtf8(window.clipboard);
  }
  // One for each of the three copies, as copying the whole list gives the edit view the focus.
  EXPECT_EQ(window.focusCount, 3);
  // The text form names each message's type, line and character.
  popup.copyMessages(document, 0);
  const std::vector<EditorMessage *> messages = mainMessages();
  ASSERT_EQ(messages.size(), 2u);
  const EditorMessage &error = *messages[0];
  std::u16string first = u"1. " + error.typeName + u" in line 3";
  if (error.character > 0) first += u" at character " + u16::fromUtf8(std::to_string(error.character));
  EXPECT_NE(window.clipboard.find(u"\r\n" + first + u": "), std::u16string::npos) << u16::toUtf8(window.clipboard);
}

TEST_F(ShippedEngineWindow, CopyingTheSelectedMessageTakesTheCurrentOneAsTextOnly) {
  fileinfoclass *document = window.openFixture("error-and-warning.html");
  ASSERT_EQ(validation.validateCurrent(), validateRan);
  // A current message that is not one of the document's copies nothing.
  EditorMessage stranger;
  stranger.typeName = u"Error";
  document->results.currentMessage = &stranger;
  popup.copyMessages(document, messageexport::currentOnly);
  EXPECT_TRUE(window.clipboard.empty());
  const std::vector<EditorMessage *> messages = mainMessages();
  ASSERT_EQ(messages.size(), 2u);
  document->results.currentMessage = messages[1];
  popup.copyMessages(document, messageexport::currentOnly);
  // The text starts with the message's type, so this form has neither the heading nor the number
  // of the full list.
  EXPECT_EQ(window.clipboard.rfind(messages[1]->typeName + u" in line 7", 0), 0u) << u16::toUtf8(window.clipboard);
  EXPECT_EQ(window.clipboard.back(), u'\n');
  // The first line end found is also the last character, which means the copy is exactly one line.
  EXPECT_EQ(window.clipboard.find(u"\n"), window.clipboard.size() - 1);
  // Unlike copying the whole list, this leaves the focus where it was.
  EXPECT_EQ(window.focusCount, 0);
}

TEST_F(ShippedEngineWindow, AnExportWithoutResultsIsTheHeadingOnlyAndNoEngineForm) {
  // An empty path makes the heading say "[Untitled]".
  fileinfoclass *document = window.open(u"<p>never validated</p>", u"");
  // Old content in the list shows that an export replaces what is there and does not append to it.
  std::vector<std::u16string> lines{u"left over"};
  EXPECT_EQ(exportDocumentMessages(*document, &lines, 0), 1);
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"Zazuveriv message export for \"[Untitled]\":",
                                                generatorBanner() + u"\n\n"}));
  // The XML and comma-separated forms need a result to be made from. Without one they return 0,
  // and the list is emptied rather than left with the heading of the call before.
  EXPECT_EQ(exportDocumentMessages(*document, &lines, messageexport::xml), 0);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(exportDocumentMessages(*document, &lines, messageexport::csv), 0);
  // Without a list to fill there is nothing to do, and the answer is 0 even for the text form,
  // which otherwise returns 1.
  EXPECT_EQ(exportDocumentMessages(*document, nullptr, 0), 0);
}

// A configuration file that cannot be loaded: the engine says so in its box (headless here, so on standard error)
// and the editor goes on with the configuration handle it has, its options as they were, validating as before.
TEST_F(ShippedEngineWindow, AConfigurationThatFailsToLoadLeavesTheConfigurationInForceWithTheEnginesMessage) {
  constexpr int32_t fileToLoad = 7010;        // configuration string: the file the next load reads
  constexpr int32_t loadNamedFile = 0x2000;   // configuration command: load that file
  constexpr int32_t reportTheLoad = 0x200;    // with its success or error box
  const int64_t config = editorConfigHandle();
  const CheckerSwitch *css = nullptr;
  for (const CheckerSwitch &item : checkerSwitches()) {
    if (item.name == u"OptionsEnableCSSChecking") css = &item;
  }
  ASSERT_NE(css, nullptr);
  CheckerOptions options(model, editorEngine());
  // A switch set by hand acts as a marker: if the failed load reset the options, the later check
  // that it is still off could catch it.
  options.setSwitch(*css, false);
  const std::string folder = testenv::freshDir("bad-configuration");
  testenv::writeFile(folder + "/corrupt.cfg", "this is not a configuration file\n");
  // Two ways to fail: a file that is there but has the wrong content, and one that does not exist.
  // Both must end alike.
  for (const char *name : {"/corrupt.cfg", "/missing.cfg"}) {
    SCOPED_TRACE(name);
    ASSERT_GE(editorEngine().QNBSetStringW(config, fileToLoad, u16::fromUtf8(folder + name).c_str()), 0);
    // The capture covers the one command, so the text belongs to this load. It has to be ended
    // before the next pass can start another.
    testing::internal::CaptureStderr();
    const int32_t result = options.configurationCommand(0, loadNamedFile | reportTheLoad);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LT(result, 0);
    EXPECT_NE(said.find("Brindle: Error Loading Configuration File: An error occurred loading the configuration."),
              std::string::npos)
        << said;
    // The same handle as before the load: the configuration in force was not replaced.
    EXPECT_EQ(editorConfigHandle(), config);
    EXPECT_FALSE(options.switchOn(*css));
    window.openFixture("error-and-warning.html");
    // A full run after each failed load shows that the configuration still works, and its counts
    // are those of the F6 test.
    ASSERT_EQ(validation.validateCurrent(), validateRan);
    validation.showValidationSummary();
    EXPECT_TRUE(host.panelHolds(u"1 error, 1 warning, 0 messages, 0 comments.")) << u16::toUtf8(host.panels.back());
  }
  // The engine reported the error by itself, so nothing came through the editor's own dialogs.
  EXPECT_TRUE(boxes.shown.empty());
  // The configuration is shared by the suite, so the switch is turned back on for the tests that
  // follow.
  options.setSwitch(*css, true);
}

TEST_F(ShippedEngineWindow, CheckerSwitchesAreConfigurationFlags) {
  // Returns a reference to an item in the list, so it relies on checkerSwitches() giving a list
  // that outlives the call. An unknown name throws, which fails the test at once.
  const auto find = [](std::u16string_view name) -> const CheckerSwitch & {
    for (const CheckerSwitch &item : checkerSwitches()) {
      if (item.name == name) return item;
    }
    throw std::logic_error("no such switch");
  };
  CheckerOptions options(model, editorEngine());
  const CheckerSwitch &css = find(u"OptionsEnableCSSChecking");
  // Switched on first, so that switching it off is a real change whatever the state was.
  options.setSwitch(css, true);
  ASSERT_TRUE(options.switchOn(css));
  options.setSwitch(css, false);
  EXPECT_FALSE(options.switchOn(css));
  // Reads the flag from the engine itself, to show that the switch is stored there and not merely
  // remembered by CheckerOptions.
  EXPECT_EQ(editorEngine().QNBGetFlag(editorConfigHandle(), 1022, 0x1), 0);
  options.setSwitch(css, true);

  const CheckerSwitch &extended = find(u"OptionsEnableExtendedMessages");
  const CheckerSwitch &filters = find(u"OptionsEnableMessageFilters");
  // Extended messages and message filters must not disturb each other: turning the first on and
  // off leaves the second as it was, tried with the filters on and with them off.
  for (const bool filtersOn : {true, false}) {
    options.setSwitch(filters, filtersOn);
    options.setSwitch(extended, true);
    options.setSwitch(extended, false);
    EXPECT_FALSE(options.switchOn(extended));
    EXPECT_EQ(options.switchOn(filters), filtersOn);
  }

  model.options().flags2V45 |= f2AutoLinkCheck;
  // Brings the checker online first, so that the toggles below go offline and online in a known
  // order.
  if (options.offlineMode()) options.toggleOfflineMode();
  EXPECT_FALSE(options.toggleOfflineMode()); // going offline
  EXPECT_TRUE(options.offlineMode());
  // True asks the caller to check links. It needs both the return to online and the automatic link
  // check option.
  EXPECT_TRUE(options.toggleOfflineMode()); // going online checks the links
  model.options().flags2V45 &= ~f2AutoLinkCheck;
  // Goes offline once more. The next toggle comes back online with the option off, so it asks for
  // no link check.
  options.toggleOfflineMode();
  EXPECT_FALSE(options.toggleOfflineMode());
}

#endif // BRD_ENGINE_DIR

// --- odd engine answers -------------------------------------------------------------------------------------------

struct OddEngine {
  // The fakes are lambdas without captures, so what they answer has to sit in static members. That
  // state survives a test, which is why the fixture's SetUp sets every one of them back.
  static inline int64_t modeCount = 0;
  static inline std::vector<std::u16string> modeNames;
  static inline int32_t lintFlag = 0;
  static inline int64_t configState = 0;
  static inline int64_t defaultMode = -1;
  static inline std::vector<int32_t> jobTypes;
  // The handle a run returns. Zero or more stands for a result; a test sets it negative to make
  // the run fail.
  static inline int64_t runResult = 900;
  static inline std::map<int64_t, int64_t> counts; // result 6000 and 6001 by result handle
  // Builds a fresh table with just the functions the tests need filled in. The answers are looked
  // up at each call, so a test can change them after the table is installed.
  static EngineApi table() {
    EngineApi api;
    api.QNBGetIntegerEZ = [](int64_t handle, int32_t id) -> int64_t {
      if (id == engineid::validationModeCount) return modeCount;
      if (id == engineid::configurationState) return configState;
      // A handle without an entry counts as zero messages; asking count() first keeps the lookup
      // from adding an entry.
      if (id == 6000 || id == 6001) return counts.count(handle) ? counts[handle] : 0;
      return 0;
    };
    api.QNBGetString2W = [](int64_t, int32_t id, int64_t index) -> const char16_t * {
      // An unknown id or an index outside the names gives an empty string and not null, the same
      // as a mode without a name.
      if (id != 11000 || index < 0 || static_cast<size_t>(index) >= modeNames.size()) return u"";
      return modeNames[static_cast<size_t>(index)].c_str();
    };
    api.QNBGetFlag = [](int64_t, int32_t id, int32_t) -> int32_t { return id == 1032 ? lintFlag : 0; };
    api.QNBGetInteger4EZW = [](int64_t, int32_t, const char16_t *) -> int64_t { return defaultMode; };
    api.QNBGetNewHandle = [](int32_t) -> int64_t { return 50; };
    api.QNBSetInteger = [](int64_t, int32_t id, int32_t value) -> int32_t {
      // Notes the type of each job in order, which lets a test see both how many jobs were set up
      // and of which kind.
      if (id == 5001) jobTypes.push_back(value);
      return 0;
    };
    api.QNBSetFlag = [](int64_t, int32_t, int32_t, int32_t) -> int32_t { return 0; };
    api.QNBSetStringW = [](int64_t, int32_t, const char16_t *) -> int32_t { return 0; };
    api.QNBRunJob = [](int64_t, int64_t, int64_t, int32_t) -> int64_t { return runResult; };
    api.QNBFreeHandle = [](int64_t handle, int32_t) -> int64_t { return handle; };
    api.QNBGetStringW = [](int64_t, int32_t) -> const char16_t * { return u"run failed"; };
    return api;
  }
};

// Fixture for the fakes: it loads no library, and each test gets its own globals.
class OddEngineWindow : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    globals_ = std::make_unique<EditorGlobals>();
    // Set directly in place of a load, as a valid handle is needed for the commands to see a
    // configuration.
    globals_->vol.configHandle = 1;
    OddEngine::modeCount = 0;
    OddEngine::modeNames.clear();
    OddEngine::lintFlag = 0;
    OddEngine::configState = 0;
    OddEngine::defaultMode = -1;
    OddEngine::jobTypes.clear();
    OddEngine::runResult = 900;
    OddEngine::counts.clear();
    setEditorEngine(OddEngine::table());
    model.ready = true;
  }
  void TearDown() override {
    // The documents may still hold result handles, so they are destroyed while the fakes are
    // installed, before the empty table and before the globals go.
    window.documents.clear();
    setEditorEngine(EngineApi());
    globals_.reset();
    MainWindowTest::TearDown();
  }
  std::vector<std::u16string> captions(const std::vector<ModeItem> &items) const {
    std::vector<std::u16string> list;
    for (const ModeItem &item : items) list.push_back(item.kind == ModeItem::separator ? u"-" : item.caption);
    return list;
  }

  std::unique_ptr<EditorGlobals> globals_;
  TickingDialogs boxes;
  ValidationWindow window;
  // This initialiser runs before SetUp, so editorEngine() is called here before the table of fakes
  // is installed.
  ValidationCommands validation{model, window, editorEngine()};
};

TEST_F(OddEngineWindow, ModeItemsFollowTheConfiguration) {
  // With no mode or a single one there is nothing to choose between, so both counts give the same
  // four fixed rows.
  for (const int64_t count : {int64_t{0}, int64_t{1}}) {
    OddEngine::modeCount = count;
    EXPECT_EQ(captions(validation.validationModeItems()),
              (std::vector<std::u16string>{u"Use &Default Validation Mode", u"Set Default &Validation Mode", u"-",
                                           u"Full (all message types)"}));
  }
  OddEngine::modeCount = 12;
  // The position in this list is the mode's number: 1 is "Errors only", 3 the lint mode, and the
  // loop adds 4 to 11. Numbers 0 and 2 have no name.
  OddEngine::modeNames = {u"", u"Errors only", u"", u"JavaScript Lint messages only"};
  for (int32_t j = 4; j < 12; ++j) OddEngine::modeNames.push_back(u"Mode " + u16::fromUtf8(std::to_string(j)));
  OddEngine::configState = 1;
  // The 14 rows are the 4 fixed ones, the 9 named modes 1 and 4 to 11, and the link check at the
  // end.
  std::vector<ModeItem> items = validation.validationModeItems();
  // The empty name and the JavaScript Lint mode (its messages off) are not offered.
  ASSERT_EQ(items.size(), 4u + 9u + 1u);
  EXPECT_EQ(items[4].caption, u"Errors only");
  // The key follows the mode's number and not its row: mode 1 has Alt+2 and mode 8, in row 9, has
  // Alt+9. From mode 9 on there is none.
  EXPECT_EQ(items[4].shortcut, u"Alt+2");
  EXPECT_EQ(items[11].caption, u"Mode 10");
  EXPECT_EQ(items[11].value, 10);
  EXPECT_EQ(items[11].shortcut, u"");
  EXPECT_EQ(items[10].shortcut, u"");
  EXPECT_EQ(items[10].value, 9);
  EXPECT_EQ(items[9].shortcut, u"Alt+9");
  // This row appears with configurationState at 1; in the loop above, with 0, it was absent.
  EXPECT_EQ(items.back().caption, u"&Link check only");
  EXPECT_FALSE(items.back().checked);
  EXPECT_TRUE(items[0].checked);
  // With lint messages on, mode 3 is offered and takes row 5, so the later modes each move down by
  // one.
  OddEngine::lintFlag = 1;
  items = validation.validationModeItems();
  EXPECT_EQ(items[5].caption, u"JavaScript Lint messages only");
  EXPECT_EQ(validation.defaultModeItems()[1].caption, u"Errors only");

  // No stored default marks Full.
  const std::vector<ModeItem> defaults = validation.defaultModeItems();
  EXPECT_EQ(defaults[0].caption, u"Full (all message types)");
  // The fake's -1 for the stored default is also the value of the Full row, which is why that one
  // is checked.
  EXPECT_EQ(defaults[0].value, -1);
  EXPECT_TRUE(defaults[0].checked);
}

// The Validate menu's fixed mode items are those the menus list, with their keys.
TEST_F(OddEngineWindow, TheModeItemsAreTheListedOnesWithTheirKeys) {
  OddEngine::modeCount = 1;
  OddEngine::configState = 1;
  const std::vector<ModeItem> items = validation.validationModeItems();
  int rows = 0;
  for (const MenuItemRow &row : readMenuItems()) {
    if (row.menu != validationModesMenu) continue;
    ++rows;
    const ModeItem *found = nullptr;
    for (const ModeItem &item : items)
      if (u16::toUtf8(item.caption) == row.caption) found = &item;
    ASSERT_NE(found, nullptr) << row.caption;
    // A listed row without keys is compared by its caption alone.
    if (!row.keys.empty()) { EXPECT_EQ(u16::toUtf8(found->shortcut), row.keys) << row.caption; }
  }
  // Without this count the loop would also pass if the list had no row for the menu.
  EXPECT_EQ(rows, 4);
}

TEST_F(OddEngineWindow, LinkCheckOnlyValidatesLinksThenDefaultAgain) {
  OddEngine::configState = 1;
  fileinfoclass *document = window.open(u"<p><a href=\"x.html\">x</a></p>");
  validation.validationModeItemClick(modeLinksOnly);
  // The link check goes to the engine as a job of type 8, and it is the only job set up so far.
  EXPECT_EQ(OddEngine::jobTypes, (std::vector<int32_t>{8}));
  EXPECT_EQ(window.linkChecks, (std::vector<uint32_t>{9}));
  // The choice is stored with the document, so what the next F6 makes of it matters.
  EXPECT_EQ(document->getParserType(), modeLinksOnly);
  // The stored -2 means the default at the next F6: a validation job again.
  validation.validateCurrent();
  EXPECT_EQ(OddEngine::jobTypes.size(), 2u);
  EXPECT_NE(OddEngine::jobTypes[1], 8);
}

TEST_F(OddEngineWindow, AFailedRunLeavesTheResultsWindowHiddenAndCountsAsFailed) {
  OddEngine::runResult = -1;
  window.open(u"<p>one</p>");
  // The run took place, so the return value is the same as for a good one; the failure shows in
  // lastRun().
  EXPECT_EQ(validation.validateCurrent(), validateRan);
  EXPECT_LT(validation.lastRun(), 0);
  EXPECT_EQ(model.options().flags40 & f40ResultsWindow, 0u);
  EXPECT_FALSE(host.resultsVisible);
  window.open(u"<p>two</p>");
  boxes.shown.clear();
  const ValidateAllCounts counts = validation.validateAllDocuments();
  EXPECT_EQ(counts.validated, 0u);
  // Both documents are of a checkable kind, but a failed run is counted here as well: 0 validated
  // and 2 not.
  EXPECT_EQ(counts.notCheckable, 2u);
}

TEST_F(OddEngineWindow, GivenDocuments) {
  // vcGiven promises a document, so a null pointer is a programming error and throws.
  EXPECT_THROW(validation.ValidateIt(nullptr, modeDefault, vcGiven), std::logic_error);
  fileinfoclass *document = window.open(u"<p>one</p>");
  // The current document goes the F6 road (its results shown) unless the caller says otherwise.
  validation.ValidateIt(document, modeDefault, vcGiven);
  EXPECT_NE(model.options().flags40 & f40ResultsWindow, 0u);
  // Cleared so that the second call can be seen to leave the results window hidden.
  model.options().flags40 = 0;
  validation.ValidateIt(document, modeDefault, vcGiven | vcEvenIfCurrent);
  EXPECT_EQ(model.options().flags40 & f40ResultsWindow, 0u);
  // Both calls did set up a job; they differ only in whether the results are brought up.
  EXPECT_EQ(OddEngine::jobTypes.size(), 2u);
}

} // namespace
} // namespace mainwin_test
