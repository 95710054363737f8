// The results views of a document over fake results: the validate prompt and empty captions, what each list takes,
// the Line column, the sorts, the Line list, the category markers, the empty tree, keyword lists; bookmarks over a
// text buffer; the message details and the searches of going to a message; placing many messages; focus-line
// records under a fake clock and the inserter lookup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/app/common/editor_message.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/state/focus_line_timers.h"
#include "editor/app/state/inserter_items.h"
#include "editor/app/common/message_views.h"
#include "editor_app_doubles.h"
#include "editor_test_support.h"
#include "fake_clock.h"
#include "job_engine_fake.h"
#include "ui/editor_control_ops.h"

namespace {

using editortest::FakeResult;

// A main window with results views, an edit view and a record of its searches.
class ViewsWindow : public editortest::RecordingMainWindow {
public:
  // The document code reaches its window through these overrides, so each test reads what was
  // filled, searched or forgotten straight from the public members.
  ResultsViews *resultsViews() override { return &views; }
  ui::EditorControl *mainEditViewOf(fileinfoclass *document) override {
    return document ? document->editDocument.get() : nullptr;
  }
  // The pattern and its flags go into two parallel vectors, so entry i of searches and entry i of
  // searchFlags belong to the same search. Nothing is searched in a text.
  void searchText(EditorMessage *, std::u16string_view, std::u16string_view pattern, uint32_t flags) override {
    searches.emplace_back(pattern);
    searchFlags.push_back(flags);
  }
  void forgetResults(fileinfoclass *document) override { forgotten.push_back(document); }
  ResultsViews views;
  std::vector<fileinfoclass *> forgotten;
  std::vector<std::u16string> searches;
  std::vector<uint32_t> searchFlags;
};

// Fixture for the tests of a document's results. The usual order is to add messages with result(),
// call validate() to import them, then fill views or place bookmarks. Messages added after
// validate() reach the document only with another import.
class MessageViewsTest : public testing::Test {
protected:
  void SetUp() override {
    globals = editortest::makeGlobals();
    globals->options->flags2V45 = 0; // CSS, accessibility and grouped messages only in their trees
    globals->options->flags5 = 0;    // the details show the message alone
    document = std::make_unique<fileinfoclass>(nullptr);
    document->editDocument->setText(u"line one\nline two is longer\nthree\n");
  }
  // Looks the result up anew on each call, so it also works after engine.results.clear(). A
  // reference kept across that clear would dangle.
  FakeResult &result() { return engine.results[60]; }
  // The handle 60 has to be the key that result() uses, or the import would not see the messages
  // the test has added.
  void validate() {
    document->setResultHandle(60, 0);
    document->importMessages();
  }
  // Picks one column as plain texts so that a whole list can be compared at once: 0 is the type, 1
  // the line, and every other value the text.
  std::vector<std::u16string> column(const MessageListView &view, int which) const {
    std::vector<std::u16string> texts;
    for (const MessageListRow &row : view.rows) texts.push_back(which == 0 ? row.type : which == 1 ? row.line : row.text);
    return texts;
  }

  // Members are destroyed from the last to the first, so the document goes while the window, the
  // globals and the engine still exist. Keep it declared after them.
  editortest::JobEngineFake engine;
  std::unique_ptr<EditorGlobals> globals;
  ViewsWindow window;
  std::unique_ptr<fileinfoclass> document;
};

TEST_F(MessageViewsTest, WithoutAResultEveryViewShowsThePromptAndTheCaptionsAreEmpty) {
  ResultsViews &views = window.views;
  EXPECT_EQ(document->fillMessageList(&views.mainList, 0), fillresult::notValidated);
  EXPECT_EQ(document->fillMessageList(&views.errorsList, fillflag::errors), fillresult::notValidated);
  EXPECT_EQ(document->fillLineMessageList(&views.lineList, 0), fillresult::notValidated);
  // Forcing a fill does not get past the missing result: each kind still answers notValidated.
  for (int32_t kind : {treekind::grouped, treekind::accessibility, treekind::css})
    EXPECT_EQ(document->fillMessageTree(&views.groupedTree, kind, fillflag::force), fillresult::notValidated);
  EXPECT_TRUE(views.mainList.showsPrompt);
  EXPECT_TRUE(views.lineList.showsPrompt);
  EXPECT_TRUE(views.groupedTree.showsPrompt);
  // Both answers come although there is no result either, so an unknown kind and a null view are
  // reported ahead of notValidated.
  EXPECT_EQ(document->fillMessageTree(&views.cssTree, 3, 0), fillresult::unknownKind);
  EXPECT_EQ(document->fillMessageList(nullptr, 0), fillresult::noView);

  const ResultsTabCaptions tabs = document->updateResultsTabCaptions();
  const char16_t *expected[] = {u"Main ()", u"Errors ()", u"Warnings ()", u"Grouped ()", u"Access ()", u"CSS ()"};
  for (size_t i = 0; i < resultstab::count; ++i) {
    EXPECT_EQ(tabs.captions[i], expected[i]);
    EXPECT_EQ(tabs.images[i], severityimage::nothing);
  }
  EXPECT_EQ(tabs.lineImage, -1);
}

// The four messages are chosen so that each differs in where it belongs: one plain error, one with
// the css source, one with a category and one plain message. The severity lists cut across that
// split, so a message can show up in two places.
TEST_F(MessageViewsTest, TheMainListTakesMainListMessagesAndErrorsAndWarningsTakeTheirWholeType) {
  result().addMessage(1, 1, 0, u"general error");
  result().addMessage(1, 2, messagesource::css, u"css error");
  result().addMessage(2, 2, 0, u"grouped warning", u"Obsolete");
  result().addMessage(4, 3, 0, u"general message");
  validate();
  ResultsViews &views = window.views;
  ASSERT_EQ(document->fillMessageList(&views.mainList, 0), fillresult::filled);
  // The css error and the warning with a category are left out here, since with flags2V45 at 0
  // they belong to their trees only.
  EXPECT_EQ(column(views.mainList, 2), (std::vector<std::u16string>{u"general error", u"general message"}));
  document->fillMessageList(&views.errorsList, fillflag::errors);
  EXPECT_EQ(column(views.errorsList, 2), (std::vector<std::u16string>{u"general error", u"css error"}));
  document->fillMessageList(&views.warningsList, fillflag::warnings);
  EXPECT_EQ(column(views.warningsList, 2), (std::vector<std::u16string>{u"grouped warning"}));
  EXPECT_EQ(views.mainList.rows[0].image, severityimage::error);
  EXPECT_EQ(views.mainList.rows[1].line, u"3");
  EXPECT_FALSE(views.mainList.showsPrompt);
  // The same document again is left alone; a changed line count fills again.
  EXPECT_EQ(document->fillMessageList(&views.mainList, 0), fillresult::unchanged);
  // The text drops from several lines to one, which is enough for a refill without
  // fillflag::force.
  document->editDocument->setText(u"one line only");
  EXPECT_EQ(document->fillMessageList(&views.mainList, 0), fillresult::filled);

  // The counts overlap. Main 2, Grouped 1 and CSS 1 add up to the four messages, while Errors 2
  // and Warnings 1 count by type, so the css error is in both Errors and CSS.
  const ResultsTabCaptions tabs = document->updateResultsTabCaptions();
  EXPECT_EQ(tabs.captions[resultstab::main], u"Main (2)");
  EXPECT_EQ(tabs.captions[resultstab::errors], u"Errors (2)");
  EXPECT_EQ(tabs.captions[resultstab::warnings], u"Warnings (1)");
  EXPECT_EQ(tabs.captions[resultstab::grouped], u"Grouped (1)");
  EXPECT_EQ(tabs.captions[resultstab::css], u"CSS (1)");
  // Main holds an error and a message, and its tab takes the image of the worse one.
  EXPECT_EQ(tabs.images[resultstab::main], severityimage::error);
  EXPECT_EQ(tabs.images[resultstab::grouped], severityimage::warning);
  EXPECT_EQ(tabs.images[resultstab::warnings], severityimage::warning);
  EXPECT_EQ(tabs.images[resultstab::accessibility], severityimage::nothing);
}

// Checks both sides of the limit: 9999 leaves the column as it is, 10000 has it fitted.
TEST_F(MessageViewsTest, ALineOf10000OrMoreWidensTheLineColumn) {
  result().addMessage(1, 9999, 0, u"short line");
  validate();
  document->fillMessageList(&window.views.mainList, 0);
  EXPECT_FALSE(window.views.mainList.lineColumnFitted);
  // Both sides have to be emptied, the engine's result and the document's imported messages, so
  // that only the 10000 line remains for the second fill.
  engine.results.clear();
  document->clearResults(fileinfoclass::clearClear);
  result().addMessage(1, 10000, 0, u"long line");
  validate();
  // The list was already filled for this document and the text has not changed, so the fill is
  // forced to be sure the new messages are taken.
  document->fillMessageList(&window.views.mainList, fillflag::force);
  EXPECT_TRUE(window.views.mainList.lineColumnFitted);
}

TEST_F(MessageViewsTest, SortingByTypeAndByLine) {
  result().addMessage(3, 4, 0, u"a comment");
  result().addMessage(2, 0, 0, u"a warning without line");
  result().addMessage(4, 2, 0, u"a message");
  result().addMessage(1, 12, 0, u"an error");
  result().addMessage(9, 3, 0, u"of no known type");
  validate();
  MessageListView &list = window.views.mainList;
  document->fillMessageList(&list, 0);
  EXPECT_EQ(list.sortArrowColumn, -1); // import order
  document->sortMessageList(&list, listcolumn::type, 1);
  // The order is by severity, neither by name nor by number: Message has type 4 and still comes
  // before Comment with type 3. The unknown type comes first.
  EXPECT_EQ(column(list, 0), (std::vector<std::u16string>{u"", u"Error", u"Warning", u"Message", u"Comment"}));
  EXPECT_TRUE(list.sortArrowUp);
  document->sortMessageList(&list, listcolumn::line, 1);
  // Lines compare as numbers, so 12 follows 4, where a text sort would put it before 2. The row
  // without a line is last here and first when descending.
  EXPECT_EQ(column(list, 1), (std::vector<std::u16string>{u"2", u"3", u"4", u"12", u""}));
  document->sortMessageList(&list, listcolumn::line, 1); // the same column again: descending
  EXPECT_EQ(column(list, 1), (std::vector<std::u16string>{u"", u"12", u"4", u"3", u"2"}));
  EXPECT_FALSE(list.sortArrowUp);
  // The sort state is the document's: another list fills in that order.
  document->fillMessageList(&window.views.warningsList, fillflag::warnings);
  // This list was never sorted itself, yet it shows the arrow at the Line column.
  EXPECT_EQ(window.views.warningsList.sortArrowColumn, listcolumn::line);
}

TEST_F(MessageViewsTest, TheLineListShowsTheCaretLineOrItsPlaceholder) {
  result().addMessage(1, 2, 0, u"on two");
  result().addMessage(2, 2, messagesource::css, u"css on two", u"Colours");
  validate();
  MessageListView &list = window.views.lineList;
  document->editDocument->select(0, 0); // line 1
  ASSERT_EQ(document->fillLineMessageList(&list, 0), fillresult::filled);
  ASSERT_EQ(list.rows.size(), 1u);
  EXPECT_EQ(list.rows[0].type, u"Message");
  EXPECT_EQ(list.rows[0].line, u"1");
  EXPECT_EQ(list.rows[0].text, u"No messages for this line.");
  EXPECT_EQ(list.rows[0].image, severityimage::message);
  // The placeholder row has no message behind it. Code that takes a message from a row of this
  // list has to allow for null.
  EXPECT_EQ(list.rows[0].message, nullptr);
  EXPECT_EQ(window.views.details, u"No messages for this line.\n---");

  document->editDocument->select(12, 12); // line 2
  ASSERT_EQ(document->fillLineMessageList(&list, 0), fillresult::filled);
  // Unlike the main list, this one also takes css messages, and puts their source and category in
  // front of the text.
  EXPECT_EQ(column(list, 2), (std::vector<std::u16string>{u"on two", u"(CSS > Colours) css on two"}));
  EXPECT_EQ(window.views.details, u"on two\n---");
  EXPECT_EQ(document->fillLineMessageList(&list, 0), fillresult::unchanged);
}

// The number in idx follows the type: an error gives 0, a warning 1 and a comment 3. Alpha gets
// its worst message first and Beta, in the second half, gets it last, so both orders of arrival
// are covered.
TEST_F(MessageViewsTest, ACategoryShowsTheMarkerOfItsWorstMessage) {
  result().addMessage(1, 1, 0, u"first error", u"Alpha");
  result().addMessage(3, 1, 0, u"then a comment", u"Alpha");
  result().addMessage(3, 1, 0, u"first a comment", u"Beta");
  validate();
  MessageTreeView &tree = window.views.groupedTree;
  ASSERT_EQ(document->fillMessageTree(&tree, treekind::grouped, 0), fillresult::filled);
  ASSERT_EQ(tree.nodes.size(), 2u);
  // The comment that came after the error has not lowered the category's marker from 0 to 3.
  EXPECT_EQ(tree.nodes[0].text, u"<img src=\"idx:0\"> <b>Alpha</b>");
  EXPECT_EQ(tree.nodes[1].text, u"<img src=\"idx:3\"> <b>Beta</b>");
  ASSERT_EQ(tree.nodes[0].children.size(), 2u);
  EXPECT_EQ(tree.nodes[0].children[1].text, u"<img src=\"idx:3\"> then a comment");
  EXPECT_EQ(tree.nodes[0].category, nullptr);

  // A worse message later replaces the comment marker.
  engine.results.clear();
  document->clearResults(fileinfoclass::clearClear);
  result().addMessage(3, 1, 0, u"comment", u"Beta");
  result().addMessage(2, 1, 0, u"warning <b>", u"Beta");
  validate();
  document->fillMessageTree(&tree, treekind::grouped, fillflag::force);
  EXPECT_EQ(tree.nodes[0].text, u"<img src=\"idx:1\"> <b>Beta</b>");
  // Node texts are markup, so the angle brackets of a message have to be escaped, or its text
  // would be read as a tag.
  EXPECT_EQ(tree.nodes[0].children[1].text, u"<img src=\"idx:1\"> warning &lt;b&gt;");
}

TEST_F(MessageViewsTest, AnEmptyTreeSaysSo) {
  result().addMessage(1, 1, 0, u"general");
  validate();
  MessageTreeView &tree = window.views.cssTree;
  // The only message has neither source nor category and so belongs to the main list. The css tree
  // still counts as filled and holds a single node that says it is empty.
  ASSERT_EQ(document->fillMessageTree(&tree, treekind::css, 0), fillresult::filled);
  ASSERT_EQ(tree.nodes.size(), 1u);
  EXPECT_EQ(tree.nodes[0].text, u"<img src=\"idx:4\"> <b>No messages here</b>");
  std::u16string marker;
  appendMessageTypeMarker(marker, severityimage::nothing, 120);
  EXPECT_EQ(marker, u"<font color=\"#c0c0c0\">\u25A0</font> ");
  appendMessageTypeMarker(marker, 5, 96);
  // The string still held the square from the call before, and now it is empty: with 5 the
  // function clears what was there instead of adding to it.
  EXPECT_EQ(marker, u"");
}

TEST(EditorMessageKeywords, AKeywordDensityTextYieldsItsWordsInTurn) {
  // The same text with and without a bracketed prefix, as the words have to be found in both.
  for (const char16_t *text : {u"Keyword density: brindle (4.2%), loom (1.0%). More text follows.",
                               u"[Page] Keyword density: brindle (4.2%), loom (1.0%). More text follows."}) {
    EditorMessage message;
    message.text = text;
    EXPECT_TRUE(message.checkKeywordDensity());
    std::vector<std::u16string> seen;
    // Three draws from a list of two words show that the cursor wraps round to the first word.
    for (int i = 0; i < 3; ++i) {
      const std::u16string *word = message.nextKeyword(message.searchList, message.searchCursor);
      ASSERT_NE(word, nullptr);
      seen.push_back(*word);
    }
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"brindle", u"loom", u"brindle"}));
  }
  EditorMessage other;
  other.text = u"Keywords: none here";
  EXPECT_FALSE(other.checkKeywordDensity());
  // With no words in the list the result is null, so callers have to check before they use the
  // word.
  EXPECT_EQ(other.nextKeyword(other.keywordList, other.keywordCursor), nullptr);
}

// Follows two messages through an insertion above them and then the deletion of the first one's
// line. The order matters: bookmarks are placed, the text changes, contentsChange reports it, and
// only then are the message lines read back from the bookmarks.
TEST_F(MessageViewsTest, BookmarksFollowEditsAndTheEngineLearnsTheNewLine) {
  result().addMessage(1, 2, 0, u"on two");
  result().addMessage(2, 3, 0, u"on three");
  validate();
  document->placeMessageBookmarks(0);
  ASSERT_EQ(document->results.messages.items[0]->bookmarkNumber, 0);
  // A line typed above the messages.
  ui::EditorControl &text = *document->editDocument;
  text.select(0, 0);
  text.insertAtCursor(u"new\n");
  // Reports the edit as position 0, nothing removed and 4 characters added, the length of the
  // typed text with its line break. The bookmarks move by these numbers.
  document->results.messageBookmarks.contentsChange(0, 0, 4);
  document->updateMessageLinesFromBookmarks();
  EXPECT_EQ(document->results.messages.items[0]->line, 3);
  EXPECT_EQ(document->results.messages.items[0]->lineText, u"3");
  // One set for each of the two messages, as both lines moved: 2 to 3 and 3 to 4.
  ASSERT_EQ(engine.indexedSets.size(), 2u);
  EXPECT_EQ(engine.indexedSets[0].id, 15001);
  // The engine counts messages from 1, while items counts from 0.
  EXPECT_EQ(engine.indexedSets[0].index, 1);
  EXPECT_EQ(engine.indexedSets[0].value, 3);
  EXPECT_EQ(engine.indexedSets[1].value, 4);
  document->fillMessageList(&window.views.mainList, fillflag::force);
  EXPECT_EQ(window.views.mainList.rows[0].line, u"3");

  // The message's line deleted: "line two is longer\n" now starts at 13.
  const int64_t start = text.lineStart(2);
  // The added 1 takes the line break along: 18 + 1 = 19 characters go, so no empty line stays
  // behind.
  const int64_t length = static_cast<int64_t>(text.lineText(2).size()) + 1;
  text.setText(text.textRange(0, start) + text.textRange(start + length, text.characterCount()));
  document->results.messageBookmarks.contentsChange(start, length, 0);
  document->updateMessageLinesFromBookmarks();
  // A message whose line is gone stays in the list, but loses its line, its line text and its
  // bookmark, and the engine is told -1.
  EXPECT_EQ(document->results.messages.items[0]->line, -1);
  EXPECT_EQ(document->results.messages.items[0]->bookmarkNumber, -1);
  EXPECT_EQ(document->results.messages.items[0]->lineText, u"");
  ASSERT_EQ(engine.indexedSets.size(), 4u);
  EXPECT_EQ(engine.indexedSets[2].index, 1);
  EXPECT_EQ(engine.indexedSets[2].value, -1);
  EXPECT_EQ(engine.indexedSets[3].value, 3);
  // The second message moves back from 4 to 3, because one whole line above it was removed.
  EXPECT_EQ(document->results.messages.items[1]->line, 3);
}

TEST_F(MessageViewsTest, OverTheBookmarkLimitMessagesGetNoneAndTheBoxComesOnce) {
  // Bookmark numbers start at 0 and 10000 is still given out, so 10001 messages get one. The
  // message at index 10001 is the first without.
  for (int i = 0; i < 10002; ++i) result().addMessage(1, 1, 0, u"many");
  validate();
  const size_t boxesBefore = window.boxes.size();
  document->placeMessageBookmarks(0);
  EXPECT_EQ(document->results.messages.items[10000]->bookmarkNumber, 10000);
  EXPECT_EQ(document->results.messages.items[10001]->bookmarkNumber, -1);
  ASSERT_EQ(window.boxes.size(), boxesBefore + 1);
  EXPECT_EQ(window.boxes.back().title, u"Brindle: Maximum Number of Bookmarks Exceeded");
  EXPECT_EQ(window.boxes.back().mainInstruction, u"Too many bookmarks.");
  // Placing again runs into the same limit but shows no second box.
  document->placeMessageBookmarks(0);
  EXPECT_EQ(window.boxes.size(), boxesBefore + 1);
}

TEST_F(MessageViewsTest, ManyMessagesOutsideTheDocumentArePlacedAtOnce) {
  // 10,000 messages, 2,000 of them beyond the text's end (the last line's start is taken for those) and 500 whose
  // character runs past the text.
  std::u16string text;
  for (int i = 0; i < 8000; ++i) text += u"some text on a line\n";
  document->editDocument->setText(text);
  for (int i = 0; i < 10000; ++i) result().addMessage(1, i < 8000 ? i + 1 : 9000 + i, 0, u"placed");
  validate();
  document->placeMessageBookmarks(0);
  // A line outside the text does not cost a message its bookmark: the last one gets its number
  // like the others.
  EXPECT_EQ(document->results.messages.items[9999]->bookmarkNumber, 9999);
  EXPECT_EQ(document->results.messages.items[9999]->character, -1);
}

TEST_F(MessageViewsTest, GoingToAMessageSelectsUpToItsLineEnd) {
  globals->options->flags2V45 |= 0x2000; // select the marked text
  result().addMessage(1, 2, 0, u"runs past its line");
  result().fields[{15002, 1}] = 15; // "line two is longer": from "longer"
  result().fields[{15003, 1}] = 40;
  validate();
  document->placeMessageBookmarks(0);
  document->goToMessage(document->results.messages.items[0].get(), 0);
  const ui::EditorControl &text = *document->editDocument;
  // Columns count from 1 and offsets from 0, so 15 becomes 14, added to the line's start at 9. The
  // selection ends at 9 + 18 = 27, just before the line break.
  EXPECT_EQ(text.anchorOffset(), 9 + 14);
  EXPECT_EQ(text.cursorOffset(), 9 + 18);
  EXPECT_EQ(document->results.currentMessage, document->results.messages.items[0].get());
}

// Cleared results leave no trace: the window's views forget the document and its lines are no longer marked.
TEST_F(MessageViewsTest, ClearedResultsAreForgottenByTheViewsAndUnmarkTheirLines) {
  globals->viewSettings->flags |= viewflags::markMessageLines | viewflags::markErrorLines;
  result().addMessage(1, 2, 0, u"an error");
  validate();
  document->applyMessageLineStyles();
  // Makes sure the line was marked at all, as otherwise the 0 after clearing would prove nothing.
  ASSERT_NE(document->getLineMarkerValue(2), 0);
  // Drops what the steps before may have recorded, so that the comparison at the end sees just the
  // calls made by clearResults: exactly one.
  window.forgotten.clear();
  document->clearResults(fileinfoclass::clearClear | fileinfoclass::clearKeepHandle);
  EXPECT_EQ(document->getLineMarkerValue(2), 0);
  EXPECT_EQ(window.forgotten, std::vector<fileinfoclass *>{document.get()});
}

TEST_F(MessageViewsTest, AKeywordMessageSearchesEachWordInTurn) {
  result().addMessage(4, 1, 0, u"Keywords: alpha, beta, gamma. End.");
  result().fields[{15015, 1}] = 2004012800;
  validate();
  EditorMessage &message = *document->results.messages.items[0];
  // Each start takes the next word, and the message itself keeps the place. With three words the
  // fourth start is back at alpha. The text after the full stop is not taken as a keyword.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(document->startMessageSearch(message));
  EXPECT_EQ(window.searches, (std::vector<std::u16string>{keywordSearchPattern(u"alpha"), keywordSearchPattern(u"beta"),
                                                          keywordSearchPattern(u"gamma"),
                                                          keywordSearchPattern(u"alpha")}));
  EXPECT_EQ(window.searchFlags[0], 11u);
  // The status bar names the bare word, although the search runs with the pattern built from it.
  EXPECT_EQ(window.statusTexts.back(), u"Searching for \"alpha\". Press F3 to find the next match (if any).");
  EditorMessage plain;
  plain.text = u"An ordinary message";
  EXPECT_FALSE(document->startMessageSearch(plain));
}

TEST_F(MessageViewsTest, TheDetailsListTheOtherMessagesOfTheLine) {
  // With this bit set the details go on with the other messages of the same line and a closing
  // count. The last check clears it again and gets the message alone.
  globals->options->flags5 |= 0x2000;
  result().addMessage(1, 2, 0, u"the first");
  result().addMessage(2, 2, messagesource::css, u"a style", u"Colours");
  result().addMessage(4, 2, 0, u"a general one");
  result().addMessage(4, 3, 0, u"alone");
  validate();
  // The count includes the message asked for, so two others make 3. The css message is marked by
  // its source only, without its category.
  EXPECT_EQ(document->messageDetailsText(*document->results.messages.items[0]),
            u"the first\n---\n(Styles) a style\n---\na general one\n---\n3 messages for line 2");
  EXPECT_EQ(document->messageDetailsText(*document->results.messages.items[3]), u"alone\n---\n1 message for line 3");
  globals->options->flags5 &= ~0x2000u;
  EXPECT_EQ(document->messageDetailsText(*document->results.messages.items[3]), u"alone\n---");
}

// --- focus-line records ---------------------------------------------------------------------------------------

class FocusLineTimersTest : public testing::Test {
protected:
  // Replaces the list's three links to the outside. Timers are only recorded and never fire by
  // themselves, so a test calls timerDue when it wants one to run.
  void SetUp() override {
    globals = editortest::makeGlobals();
    globals->viewSettings->editorFocusTime = 500;
    view.setText(u"one\ntwo\nthree\n");
    list.timerHost = [this](FocusLineTimer *record, uint32_t interval) { timers.emplace_back(record, interval); };
    list.repaint = [this](ui::EditorControl *, int64_t offset) { repainted.push_back(offset); };
    list.documentOf = [this](ui::EditorControl *) -> const void * { return shownDocument; };
  }
  // Moves the fake clock to an absolute time. ticks starts at 1000 like the clock below, and the
  // two have to start alike or the first advance would jump by the difference.
  void advance(uint64_t ms) {
    ticks += ms;
    editortest::setTicks(ticks);
  }
  uint64_t ticks = 1000;
  editortest::FakeClock clock{1000};
  std::unique_ptr<EditorGlobals> globals;
  ui::TextBuffer view;
  FocusLineTimerList list;
  std::vector<std::pair<FocusLineTimer *, uint32_t>> timers;
  std::vector<int64_t> repainted;
  // The address of the view serves merely as an identity for the document. Tests change it to make
  // the view show something else.
  const void *shownDocument = &view;
};

TEST_F(FocusLineTimersTest, TwoMovesLeaveOneRecordThatTheNextPaintPurgesAfterItsTimer) {
  // Offset 4 is the start of "two", the line with index 1 that findByLine is asked for below.
  list.add(&view, 4, 0x00FFFF);
  advance(100);
  list.add(&view, 4, 0x00FFFF);
  // The second add for the same line leaves one record and not two.
  EXPECT_EQ(list.size(), 1u);
  FocusLineTimer *record = list.findByLine(&view, 1);
  ASSERT_NE(record, nullptr);
  list.start(*record);
  list.start(*record); // only once
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_EQ(timers[0].second, 500u);
  advance(300); // fires early: waits the rest
  list.timerDue(record);
  EXPECT_TRUE(repainted.empty());
  ASSERT_EQ(timers.size(), 2u);
  // The record was renewed and started at 1100 and the clock is at 1400, so 300 of the 500 ms are
  // over and a new timer is asked for the remaining 200.
  EXPECT_EQ(timers[1].second, 200u);
  advance(200);
  list.timerDue(record);
  EXPECT_EQ(repainted, (std::vector<int64_t>{4}));
  EXPECT_EQ(list.findByLine(&view, 1), nullptr);
  // The size is read after findByLine, so the test leaves open which of timerDue and the lookup
  // drops the record. Do not use the record pointer from here on.
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(FocusLineTimersTest, ClosingRemovesRecordsAndAnotherDocumentIsNotRepainted) {
  list.add(&view, 0, 1);
  list.add(&view, 8, 1);
  // Two records were in the list, so the 0 returned reads as the number left, not the number
  // removed.
  EXPECT_EQ(list.removeByDocument(&view), 0u);
  FocusLineTimer *record = list.add(&view, 8, 1);
  list.start(*record);
  shownDocument = nullptr; // the view shows another document now
  // The full time passes, so the missing repaint comes from the changed document and not from a
  // timer that fired early.
  advance(500);
  list.timerDue(record);
  EXPECT_TRUE(repainted.empty());
  list.add(&view, 0, 1);
  EXPECT_EQ(list.removeByView(&view), 0u);
}

TEST(InserterLookup, OnlyFlag1FindsAnInserterByItsKind) {
  std::vector<std::unique_ptr<InserterClass>> inserters;
  // Each std::pair here deduces a plain pointer for the name, so both entries have the same type
  // although the literals differ in length.
  for (const auto &[kind, name] : {std::pair{1, u"HTML"}, std::pair{2, u"CSS"}}) {
    inserters.push_back(std::make_unique<InserterClass>());
    inserters.back()->kindBit = kind;
    inserters.back()->name = name;
  }
  // An inserter of kind 2 exists, yet without the flag the lookup gives null.
  EXPECT_EQ(InserterClass::findEntryById(&inserters, 2, 0), nullptr);
  ASSERT_NE(InserterClass::findEntryById(&inserters, 2, 1), nullptr);
  EXPECT_EQ(InserterClass::findEntryById(&inserters, 2, 1)->name, u"CSS");
  EXPECT_EQ(InserterClass::findEntryById(&inserters, 4096, 1), nullptr);
  // A missing list is allowed and gives null, the same answer as for a kind that is not in the
  // list.
  EXPECT_EQ(InserterClass::findEntryById(nullptr, 1, 1), nullptr);
}

} // namespace
