// Find and replace over documents held in memory: the dialogs answer from a script, the tab row is a list of texts.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/main/find_replace.h"
#include "main_window_fixture.h"

namespace {

using namespace mainwin;
using namespace mainwin_test;

// Keeps one document's text and a selection as two offsets. Edits leave the offsets alone, so the
// selection a test reads after a replace is the one FindReplace set through select, or the one the
// test put there.
struct MemoryView : SearchView {
  std::u16string content;
  size_t selStart = 0, selEnd = 0;
  bool locked = false;
  std::u16string text() const override { return content; }
  size_t selectionStart() const override { return selStart; }
  size_t selectionEnd() const override { return selEnd; }
  void select(size_t start, size_t end, bool) override {
    selStart = start;
    selEnd = end;
  }
  // The count is end - start in unsigned arithmetic, so end must not be below start. A start past
  // the end of the text makes std::u16string::replace throw.
  void replaceRange(size_t start, size_t end, std::u16string_view with) override {
    content.replace(start, end - start, with);
  }
  bool readOnly() const override { return locked; }
};

// One edit view over a row of documents: selecting a document puts its text in the view.
struct ScriptedDialog {
  // The tests fill these fields by position, as {action, text, replacement, options}, so their
  // order must stay as it is.
  DialogAction action = DialogAction::find;
  std::u16string text;
  std::u16string replacement;
  uint32_t options = 0;
};

// Selecting a document copies the view's text back into texts and then loads the new one. Until
// that happens the entry of the current document in texts is stale, so a test that compares texts
// after an edit has to select a document first.
class SearchHost : public FindReplaceHost {
public:
  std::vector<std::u16string> texts;
  // Matches or replacements reported per document; -1 means nothing was reported since load, which
  // differs from a reported 0.
  std::vector<int32_t> counts;
  std::vector<int32_t> visits; // every selection, in order
  int32_t current = 0;
  MemoryView view;
  std::deque<ScriptedDialog> script;
  std::vector<std::u16string> captions;
  bool shift = false;
  bool openDocsVisible = true;
  int32_t changedMarks = 0;

  // Needs at least one document, because texts[0] goes into the view. The selection, visits,
  // captions and script are not reset, so a test that loads twice has to deal with what the first
  // round left.
  void load(std::vector<std::u16string> documents) {
    texts = std::move(documents);
    counts.assign(texts.size(), -1);
    current = 0;
    view.content = texts[0];
  }
  SearchView *focusedSearchView() override { return &view; }
  SearchView *currentSearchView() override { return &view; }
  SearchView *otherSearchView(SearchView *) override { return nullptr; }
  void focusCurrentView() override {}
  // Stands in for the dialog by taking the next scripted step. The caption is recorded before the
  // script is looked at, so a dialog that ends up cancelled still counts as shown.
  DialogAction runSearchDialog(bool, std::u16string_view caption, SearchView &target,
                               SearchDialogOptions &options) override {
    captions.emplace_back(caption);
    // An empty script acts as Cancel; it also keeps front() from being called on an empty deque,
    // which is undefined.
    if (script.empty()) return DialogAction::cancel;
    ScriptedDialog step = script.front();
    script.pop_front();
    target.args.text = step.text;
    target.args.replacement = step.replacement;
    // The wholeText and newSearch bits stay as the caller set them, and all other option bits come
    // from the script. A test therefore cannot turn those two off by leaving them out of its step.
    options.options = (options.options & (searchopt::wholeText | searchopt::newSearch)) | step.options;
    return step.action;
  }
  int32_t documentCount() override { return static_cast<int32_t>(texts.size()); }
  int32_t currentDocumentIndex() override { return current; }
  void selectDocument(int32_t index, uint32_t) override {
    // The view's text must be stored while current still names the old document; after the next
    // line it would overwrite the text of the new one. Selecting the current document again is
    // allowed and simply stores and reloads its text.
    texts[current] = view.content;
    current = index;
    view.content = texts[index];
    view.selStart = view.selEnd = 0;
    visits.push_back(index);
  }
  int32_t lastVisibleTabIndex() override { return static_cast<int32_t>(texts.size()) - 1; }
  void setDocumentCount(int32_t index, int32_t count, bool) override { counts[index] = count; }
  int32_t documentCount(int32_t index) override { return counts[index]; }
  // Index 0 gives doc1 and index 1 gives doc2, the name expected in the replace message. One
  // character is added to u'1', so the result is a digit for indexes 0 to 8.
  std::u16string documentName(int32_t index) override { return u"doc" + std::u16string(1, static_cast<char16_t>(u'1' + index)); }
  void markChangedSinceValidation(int32_t) override { ++changedMarks; }
  void rebuildOpenDocumentsList() override {}
  bool openDocumentsWindowVisible() override { return openDocsVisible; }
  void showOpenDocumentsWindow() override {}
  bool shiftHeld() override { return shift; }
  void showTip(std::u16string_view, uint32_t *, uint32_t) override {}
};

class FindReplaceTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Set by hand because these tests make no idle call, which is what sets it in the idle tests.
    model.ready = true;
  }
  // Runs the queued "-SearchNext" commands as the window does.
  void drainSearchNext() {
    // One round empties the whole queue and makes one search step, however many entries were
    // waiting. The step may queue the next one, so the loop ends when a step queues nothing.
    while (!host.queue.empty()) {
      host.queue.clear();
      find.findNextClick(false);
    }
  }
  // Looks through the boxes collected since dialogs.shown was last cleared, so a box from an
  // earlier step also counts.
  bool shown(std::u16string_view instruction) const {
    for (const auto &box : dialogs.shown)
      if (box.mainInstruction == instruction) return true;
    return false;
  }
  // Declared before find because members are constructed in this order and find is given this
  // host.
  SearchHost search;
  FindReplace find{model, search};
};

// Checks the matcher without a window. In the backward row the matches start at 0, 4 and 8; from 8
// the one at 4 ends at 7 and is taken, while the one at 8 would end at 11. In the next row the
// match ends at 3, past the starting point 2, so there is none.
TEST(FindMatch, PlainWordsRegexAndBackward) {
  size_t s = 0, e = 0;
  struct Case {
    std::u16string_view text, pattern;
    uint32_t options;
    size_t from;
    bool found;
    size_t start;
  } cases[] = {
      {u"a.b a.b", u"a.b", searchopt::caseSensitive, 0, true, 0},
      {u"axb a.b", u"a.b", searchopt::caseSensitive, 0, true, 4}, // the dot is plain text
      {u"axb a.b", u"a.b", searchopt::regex, 0, true, 0},         // the dot matches any character
      {u"Cat cat", u"cat", searchopt::caseSensitive, 0, true, 4},
      {u"Cat cat", u"cat", 0, 0, true, 0},
      {u"concat cat", u"cat", searchopt::wholeWords, 0, true, 7},
      {u"cat cat cat", u"cat", searchopt::backward, 8, true, 4}, // the last one ending before the cursor
      {u"cat", u"cat", searchopt::backward, 2, false, 0},
      {u"a(b", u"(", searchopt::regex, 0, false, 0}, // a bad pattern finds nothing
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.pattern.begin(), c.pattern.end()));
    ASSERT_EQ(findMatch(c.text, c.from, c.pattern, c.options, s, e), c.found);
    // The start is compared for successful rows only; the 0 in the failing rows is a filler.
    if (c.found) { EXPECT_EQ(s, c.start); }
  }
  std::u16string out;
  EXPECT_EQ(replaceAllMatches(u"a$b a$b", u"a$b", u"$1x", 0, out), 2);
  EXPECT_EQ(out, u"$1x $1x"); // without substitution the replacement is literal
  // The regexSubstitution option is what makes $1 stand for the first group; the call above passes
  // no options, so there both the pattern and the replacement are plain text.
  EXPECT_EQ(replaceAllMatches(u"ab ab", u"(a)b", u"<$1>", searchopt::regex | searchopt::regexSubstitution, out), 2);
  EXPECT_EQ(out, u"<a> <a>");
}

// The script is empty, so the dialog is cancelled at once and exactly one caption is recorded.
TEST_F(FindReplaceTest, F3WithAnEmptySearchTextOpensTheFindDialog) {
  search.load({u"one two"});
  find.findNextClick(false);
  ASSERT_EQ(search.captions.size(), 1u);
  EXPECT_EQ(search.captions[0], u"Find Text");
}

// The matches start at 0, 2, 4 and 6. The dialog finds 0 and two F3 steps reach 4; Shift+F3 goes
// to 2 and then 0, and a plain F3 turns round again and finds 2.
TEST_F(FindReplaceTest, ShiftF3TwiceReversesOnceThenGoesOnBackwards) {
  search.load({u"x x x x"});
  search.script.push_back({DialogAction::find, u"x", {}, searchopt::caseSensitive});
  find.findClick(false);
  find.findNextClick(false);
  find.findNextClick(false);
  ASSERT_EQ(search.view.selStart, 4u);
  host.panels.clear();
  find.findNextClick(true);
  EXPECT_TRUE(host.panelHolds(u"Reversing direction; now going backwards."));
  EXPECT_EQ(search.view.selStart, 2u);
  // The earlier message has to go, or the check that the second backward step announces nothing
  // would find it.
  host.panels.clear();
  find.findNextClick(true);
  EXPECT_FALSE(host.panelHolds(u"Reversing direction"));
  EXPECT_EQ(search.view.selStart, 0u);
  find.findNextClick(false);
  EXPECT_TRUE(host.panelHolds(u"Reversing direction; now going forwards."));
  EXPECT_EQ(search.view.selStart, 2u);
}

TEST_F(FindReplaceTest, FindInAllWithoutAMatchVisitsEveryDocumentOnceAndReselectsTheStart) {
  search.load({u"alpha", u"beta", u"gamma"});
  search.selectDocument(1, 0);
  // The selection made for the setup was recorded as well and would spoil the expected order.
  search.visits.clear();
  search.script.push_back({DialogAction::find, u"zeta", {}, 0});
  find.findClick(true);
  drainSearchNext();
  EXPECT_EQ(search.captions[0], u"Find in All Open Documents");
  // The run starts at the first document although the second was current, and the last 1 is the
  // return to where the user was.
  EXPECT_EQ(search.visits, (std::vector<int32_t>{0, 1, 2, 1}));
  EXPECT_TRUE(shown(u"Search string not found in any document."));
  EXPECT_EQ(search.current, 1);
  EXPECT_EQ(search.counts, (std::vector<int32_t>{0, 0, 0}));
  // With the run over, -1 marks that no start document is held any more.
  EXPECT_EQ(find.findAllStartDocument, -1);
}

// Follows one run over three documents. The first F3 leaves document 0, finds nothing in document
// 1 and stops at offset 0 of document 2. The next finds the second match there, and the one after
// it ends the run and returns to document 0.
TEST_F(FindReplaceTest, FindInAllStopsAtAMatchAndF3GoesOnThroughTheDocuments) {
  search.load({u"alpha", u"no", u"alpha alpha"});
  search.script.push_back({DialogAction::find, u"alpha", {}, 0});
  find.findClick(true);
  EXPECT_EQ(search.current, 0);
  find.findNextClick(false); // no second match in the first document: on to the next ones
  drainSearchNext();
  EXPECT_EQ(search.current, 2);
  EXPECT_EQ(search.view.selStart, 0u);
  find.findNextClick(false);
  find.findNextClick(false);
  drainSearchNext();
  EXPECT_EQ(search.counts, (std::vector<int32_t>{1, 0, 2}));
  EXPECT_TRUE(shown(u"Find in all open documents is complete (the last document was searched)."));
  EXPECT_EQ(search.current, 0);
}

TEST_F(FindReplaceTest, ReplaceInAllWithTheContinueMessagesOffPromptsOnlyWithShift) {
  for (const bool shift : {false, true}) {
    SCOPED_TRACE(shift);
    // Boxes from the pass without Shift would otherwise be counted in the pass with it.
    dialogs.shown.clear();
    search.load({u"a cat", u"cat cat", u"dog"});
    search.shift = shift;
    model.options().flags3 &= ~f3ReplaceContinueMessage;
    dialogs.answers = {dialog::IDYES, dialog::IDYES};
    search.script.push_back({DialogAction::replaceAll, u"cat", u"dog", 0});
    find.replaceAllOpenClick();
    // Writes the view's text back into texts, so that the comparison sees the last edit too.
    search.selectDocument(0, 0);
    EXPECT_EQ(search.texts, (std::vector<std::u16string>{u"a dog", u"dog dog", u"dog"}));
    EXPECT_EQ(search.counts, (std::vector<int32_t>{1, 2, 0}));
    int prompts = 0;
    for (const auto &box : dialogs.shown)
      if (box.title == u"Brindle: Continue to Next Document?" || box.title == u"Brindle: Last Document Replace Results")
        ++prompts;
    // With Shift the two titles together come to 3 for the three documents visited.
    EXPECT_EQ(prompts, shift ? 3 : 0);
    // The totals follow from the counts 1, 2 and 0: three replacements in two documents, and one
    // document without any.
    EXPECT_EQ(find.lastReplaceAllSummary, u"3 open documents\n3 visited documents\n2 documents with replacements\n"
                                          u"1 document with no replacements\n3 total replacements");
    EXPECT_TRUE(shown(u"The replace results are..."));
  }
  EXPECT_TRUE(host.panelHolds(u"2 replacements made in \"doc2\"."));
}

// Starts in the second document, where x is at offset 4. The next F3 moves on to the third and
// finds x at 6. One more F3 has nowhere further to go and asks before it wraps round.
TEST_F(FindReplaceTest, SearchContinuesToTheNextDocumentAndAsksAtTheLast) {
  model.options().optionsFlags40 |= opt40SearchContinues;
  search.load({u"one", u"two x", u"three x"});
  search.selectDocument(1, 0);
  search.script.push_back({DialogAction::find, u"x", {}, 0});
  find.findClick(false);
  EXPECT_EQ(search.view.selStart, 4u);
  find.findNextClick(false); // none left here: on into the next document
  drainSearchNext();
  EXPECT_EQ(search.current, 2);
  EXPECT_EQ(search.view.selStart, 6u);
  dialogs.answers = {dialog::IDYES};
  find.findNextClick(false); // the last document: the question, then the first document from its start
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().title, u"Brindle: Continue Searching?");
  EXPECT_EQ(search.current, 0);
  // The search of the first document is only queued at this point; the test leaves it undrained.
  EXPECT_EQ(host.queue.size(), 1u);
}

// No step is scripted, so the first dialog returns Cancel. The run then ends without a summary,
// which is why viewing the results afterwards has nothing to show.
TEST_F(FindReplaceTest, CancellingTheFirstReplaceDialogTouchesNoOtherDocument) {
  search.load({u"cat", u"cat"});
  find.replaceAllOpenClick();
  EXPECT_TRUE(host.panelHolds(u"Replace in all open documents canceled."));
  EXPECT_EQ(search.texts[1], u"cat");
  EXPECT_TRUE(find.lastReplaceAllSummary.empty());
  find.viewLastReplaceAllResults();
  EXPECT_TRUE(shown(u"No results available."));
}

TEST_F(FindReplaceTest, ReplaceReportsTheSingularInABoxAndZeroInTheStatusBar) {
  search.load({u"one cat"});
  search.script.push_back({DialogAction::replaceAll, u"cat", u"dog", 0});
  find.replaceClick();
  EXPECT_EQ(search.view.content, u"one dog");
  EXPECT_TRUE(shown(u"Replace results."));
  EXPECT_TRUE(host.panelHolds(u"1 replacement made."));
  search.script.push_back({DialogAction::cancel, {}, {}, 0});
  find.replaceClick();
  EXPECT_TRUE(host.panelHolds(u"Replace canceled."));
  // A read-only view gets a message of its own. The script is empty here, so a dialog that was
  // opened would have ended in the cancel message instead.
  search.view.locked = true;
  find.replaceClick();
  EXPECT_TRUE(host.panelHolds(u"Cannot do this with a read-only document or view."));
}

// Replace All over the whole text leaves the caret where it was (so the view stays there), within the new text.
TEST_F(FindReplaceTest, ReplaceAllLeavesTheCaretWhereItWas) {
  // The caret keeps its numeric offset, not its place beside a letter. The text shrinks from 22 to
  // 16 characters: offset 12 still fits and stays, while 22 is cut to 16, the new end.
  const struct {
    const char *name;
    size_t selStart, selEnd;
    const char16_t *after;
    size_t caret;
  } cases[] = {
      {"caret in the middle", 12, 12, u"a\na\nthe caret\na\n", 12},
      {"caret at the end, past the shorter text", 22, 22, u"a\na\nthe caret\na\n", 16},
  };
  for (const auto &test : cases) {
    search.load({u"cat\ncat\nthe caret\ncat\n"});
    search.view.selStart = test.selStart;
    search.view.selEnd = test.selEnd;
    search.script.push_back({DialogAction::replaceAll, u"cat", u"a", 0});
    find.replaceClick();
    EXPECT_EQ(search.view.content, test.after) << test.name;
    EXPECT_EQ(search.view.selStart, test.caret) << test.name;
    EXPECT_EQ(search.view.selEnd, test.caret) << test.name;
  }
}

// In this text cat covers offsets 3 to 6 with letters on both sides, so the word pattern fails
// until wordRetry lets the search run again without the word limits.
TEST_F(FindReplaceTest, AWordSearchFoundOnlyInsideALongerWordIsFoundByTheRetry) {
  search.load({u"concatenate"});
  EXPECT_FALSE(find.searchText(u"\\bcat\\b", searchtextflag::regex));
  EXPECT_TRUE(find.searchText(u"\\bcat\\b", searchtextflag::fresh | searchtextflag::regex | searchtextflag::wordRetry));
  EXPECT_EQ(search.view.selStart, 3u);
  EXPECT_EQ(search.view.selEnd, 6u);
  // With the caret back at 0 the match at 3 lies ahead again. The pattern below has \b at its end
  // only, and the failure shows that such a pattern gets no retry.
  search.view.selStart = search.view.selEnd = 0;
  EXPECT_FALSE(find.searchText(u"cat\\b", searchtextflag::fresh | searchtextflag::regex | searchtextflag::wordRetry));
}

// The same text searched again goes on from the current match, from offset 0 to 9, instead of
// finding the first one again.
TEST_F(FindReplaceTest, ARepeatedProgrammaticSearchFindsTheNextOccurrence) {
  search.load({u"a.html b a.html"});
  EXPECT_TRUE(find.searchText(u"a.html", 0));
  EXPECT_EQ(search.view.selStart, 0u);
  EXPECT_TRUE(find.searchText(u"a.html", 0));
  EXPECT_EQ(search.view.selStart, 9u);
  search.view.selStart = search.view.selEnd = 0;
  EXPECT_FALSE(find.searchText(u"A.HTML", 0)); // case-sensitive without flag 4
  EXPECT_TRUE(find.searchText(u"A.HTML", searchtextflag::fresh | searchtextflag::ignoreCase));
}

TEST_F(FindReplaceTest, HistoriesKeepTheMostRecentFirstAndClearOnYes) {
  std::vector<std::u16string> history;
  // The second a does not add a third entry; it moves the existing one to the front.
  for (const auto *text : {u"a", u"b", u"a"}) FindReplace::remember(history, text);
  EXPECT_EQ(history, (std::vector<std::u16string>{u"a", u"b"}));
  find.searchHistory = {u"x"};
  find.replaceHistory = {u"y"};
  // Two questions are asked, the find history first and the replace history second, and the
  // answers are used in that order. YES then NO below therefore empties the find history alone.
  dialogs.answers = {dialog::IDNO, dialog::IDNO};
  find.clearHistories();
  EXPECT_TRUE(host.panelHolds(u"Nothing cleared."));
  dialogs.answers = {dialog::IDYES, dialog::IDNO};
  find.clearHistories();
  EXPECT_TRUE(find.searchHistory.empty());
  EXPECT_EQ(find.replaceHistory.size(), 1u);
  EXPECT_TRUE(host.panelHolds(u"Cleared find history."));
}

} // namespace
