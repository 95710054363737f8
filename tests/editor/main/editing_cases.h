/*
 * Runs the editing model on small marked texts and compares the resulting text, caret, status
 * lines and undo with the expected ones. A case builds a Bench, which joins a view from the maker
 * with a recording Host, the options and the model. load puts the marked text into the view, the
 * case sets its options and calls the model, and marked turns the result back into the same
 * notation. The model reaches the window through the Host, whose records are checked afterwards.
 * runAllCases covers every table that can use a plain view; runReadOnlyCase needs a Bench prepared
 * by its caller.
 */
#pragma once
// The editing model's case tables, run against any edit view: the in-memory one (editing_model_test.cpp) and the
// Qt one (qt/source_edit_view_test.cpp) must give the same text, caret and undo.
//
// Texts carry the caret as "|" and, for a selection, its anchor as "^"; breaks are LF (the view's units).
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "editor/main/editing_model.h"
#include "ui/editor_control_ops.h"

namespace editing_cases {

// A fresh view with an empty text.
using ViewMaker = std::function<std::unique_ptr<ui::EditorControl>()>;

// gtest prints UTF-8 strings readably in a failure, and they compare directly with plain literals.
inline std::string narrow(std::u16string_view text) { return u16::toUtf8(text); }

// Puts a marked text into the view.
inline void load(ui::EditorControl &view, std::u16string_view marked) {
  std::u16string text;
  // -1 stands for a mark that is not there. Without "|" the caret goes to offset 0, and without
  // "^" the anchor joins the caret, which selects nothing.
  int64_t anchor = -1, cursor = -1;
  for (char16_t unit : marked) {
    // Marks are not added to the text, so its length so far is the mark's offset: "x ^word| y"
    // becomes "x word y" with anchor 2 and caret 6. A case text therefore cannot contain either
    // character itself.
    if (unit == u'|') cursor = static_cast<int64_t>(text.size());
    else if (unit == u'^') anchor = static_cast<int64_t>(text.size());
    else text.push_back(unit);
  }
  view.setText(text);
  if (cursor < 0) cursor = 0;
  view.select(anchor < 0 ? cursor : anchor, cursor);
}

// The view's text with its caret and anchor marked.
inline std::u16string marked(const ui::EditorControl &view) {
  std::u16string text = view.textRange(0, view.characterCount());
  const auto cursor = static_cast<size_t>(view.cursorOffset()), anchor = static_cast<size_t>(view.anchorOffset());
  // The mark further back goes in first so that it does not shift the other's offset. With caret 2
  // and anchor 6, "^" is inserted at 6 and then "|" at 2; with the anchor in front, "^" comes
  // last. When both are equal only "|" appears.
  if (anchor != cursor && anchor > cursor) text.insert(anchor, u"^");
  text.insert(cursor, u"|");
  if (anchor != cursor && anchor < cursor) text.insert(anchor, u"^");
  return text;
}

// The window as the model sees it. Questions are answered from fields that a test sets beforehand,
// and notifications are collected in lists for checking afterwards.
class Host : public mainwin::EditingHost {
 public:
  // Borrowed from the Bench, and null until its constructor body has run.
  ui::EditorControl *view = nullptr;
  // False makes activeEditView return null while currentEditView still returns the view, so the
  // two can be told apart.
  bool viewActive = true;
  std::vector<std::u16string> status, boxes, tips;
  std::vector<uint32_t> statusFlags;
  std::vector<std::string> reruns;
  std::vector<uint32_t> layoutRefreshes, statusRefreshes;
  std::map<int64_t, std::pair<int64_t, int64_t>> structurePlaces; // structure line: document line and column
  std::vector<int64_t> markedStructureOffsets;
  std::vector<bool> messageLineRenewals;
  int32_t sounds = 0, beeps = 0, wrapApplied = 0, colourDialogs = 0;
  uint32_t colour = 0xFF0000;
  bool colourChosen = true;
  mainwin::GoToLineAnswer goTo;
  int64_t goToLines = -1; // the line count the last Go To Line question showed
  std::set<std::u16string> noEndTag{u"br", u"hr", u"img", u"input", u"meta", u"link"};
  // Lets a repeated command really act on the model, so that a test can see what the repetition
  // records.
  std::function<void(const std::string &)> rerun;

  ui::EditorControl *activeEditView() override { return viewActive ? view : nullptr; }
  ui::EditorControl *currentEditView() override { return view; }
  void setStatusBarText(std::u16string_view text, uint32_t flags) override {
    // Text and flags are added together; entries with the same index belong to one call.
    status.emplace_back(text);
    statusFlags.push_back(flags);
  }
  void messageBox(std::u16string_view text, std::u16string_view, uint32_t, std::u16string_view) override {
    boxes.emplace_back(text);
  }
  void playKeySound() override { ++sounds; }
  void beep() override { ++beeps; }
  void refreshLayout(uint32_t flags) override { layoutRefreshes.push_back(flags); }
  void renewMessageLines(bool shown) override { messageLineRenewals.push_back(shown); }
  void refreshStatusPanels(uint32_t flags) override { statusRefreshes.push_back(flags); }
  bool currentDocumentHasResults() override { return !structurePlaces.empty(); }
  int64_t structurePlace(int64_t structureLine, bool column) override {
    // A structure line without an entry gives 0 for both the line and the column.
    const auto found = structurePlaces.find(structureLine);
    return found == structurePlaces.end() ? 0 : column ? found->second.second : found->second.first;
  }
  void markStructureLine(ui::EditorControl *, int64_t offset) override { markedStructureOffsets.push_back(offset); }
  void showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) override {
    // A tip is recorded only if the caller's word has the bit set; a null word records nothing.
    // The bit itself is left as it is.
    if (flagWord && (*flagWord & bit)) tips.emplace_back(text);
  }
  // The commands the window no longer has, by their handlers' names.
  std::set<std::string> goneCommands;
  bool runRepeatedCommand(const std::string &command) override {
    // A command that is gone returns false and leaves no trace in reruns. Commands exist unless
    // listed as gone, whereas inserter items exist only if listed.
    if (goneCommands.count(command)) return false;
    reruns.push_back(command);
    if (rerun) rerun(command);
    return true;
  }
  // The inserter entries that still exist, by key; a re-run one records itself again, as the window's does.
  std::set<std::string> inserterItems;
  bool runRepeatedInserterItem(const std::string &key) override {
    if (!inserterItems.count(key)) return false;
    reruns.push_back(key);
    if (rerun) rerun(key);
    return true;
  }
  int64_t endTagAnswer(std::u16string_view name) override {
    std::u16string lower(name);
    // Lowers ASCII letters only, to match the lower-case names in the set: "BR" becomes "br" and
    // gives 0. Any name outside the set gives 1, even if it is no known element.
    for (char16_t &unit : lower) unit = static_cast<char16_t>(unit >= u'A' && unit <= u'Z' ? unit + 32 : unit);
    return noEndTag.count(lower) ? 0 : 1;
  }
  bool chooseColour(uint32_t &rgb) override {
    ++colourDialogs;
    // The colour is written even when the answer is false, so a caller has to look at the result
    // before using it.
    rgb = colour;
    return colourChosen;
  }
  mainwin::GoToLineAnswer askGoToLine(int64_t lines) override {
    goToLines = lines;
    return goTo;
  }
  // Measured on the view's real text instead of being a setting, so the word wrap case can test
  // the limit with actual lines.
  bool currentDocumentHasLongLines() override { return ui::maxEditLineLength(view) >= mainwin::longLineLength; }
  void applyWordWrap() override { ++wrapApplied; }
  // back() on an empty vector is undefined, hence the empty string when there was no status yet.
  std::u16string lastStatus() const { return status.empty() ? std::u16string() : status.back(); }
};

// One model over one fresh view.
struct Bench {
  // The order of the members matters: the model is built from references to host and options, so
  // both have to exist before it and outlive it. The view comes first and is destroyed last.
  // host.view is set after the model is built.
  std::unique_ptr<ui::EditorControl> view;
  Host host;
  mainwin::WindowOptions options;
  mainwin::EditingModel model{host, options};
  explicit Bench(const ViewMaker &make) : view(make()) { host.view = view.get(); }
};

// Types text one character at a time, each followed by the after-command hook.
inline void typeText(Bench &b, std::u16string_view text) {
  for (char16_t unit : text) {
    // The character is already in the view when the hook runs, since the hook looks at the text
    // typed so far. Units go in singly, so the typed texts should not contain surrogate pairs.
    b.view->insertAtCursor(std::u16string(1, unit));
    b.model.afterCommand(b.view.get(), mainwin::ViewCommand::character, unit);
  }
}

// start and end surround the selection, flags is the last argument of insertTextAround, and
// upperCase switches the option for upper-case tags on.
struct InsertionCase {
  const char *what;
  const char16_t *before;
  const char16_t *start, *end;
  uint32_t flags;
  bool upperCase;
  const char16_t *after;
};

inline void runInsertionCases(const ViewMaker &make) {
  // The rows show what the flag bits do: 1 adds a new line after the start text, 2 keeps the case
  // of the tags, 0x8 adds a space after the end text and 0x80 one before the start text. CR LF in
  // an inserted text becomes a single LF in the view. In the list case the selection "a\nb\n"
  // shrinks to "a\nb", and its final break ends up behind "</ul>".
  const InsertionCase cases[] = {
      {"no selection: the caret between the tags", u"ab|cd", u"<b>", u"</b>", 0, false, u"ab<b>|</b>cd"},
      {"a word selected left to right", u"x ^word| y", u"<b>", u"</b>", 0, false, u"x <b>^word|</b> y"},
      {"a word selected right to left", u"x |word^ y", u"<b>", u"</b>", 0, false, u"x <b>|word^</b> y"},
      {"an empty end text replaces the selection", u"a^bc|d", u"&nbsp;", u"", 2, false, u"a&nbsp;|d"},
      {"uppercase option without keep-case", u"|", u"<a href=\"", u"\"></a>", 0, true, u"<A HREF=\"|\"></A>"},
      {"uppercase option with keep-case", u"|", u"<a href=\"", u"\"></a>", 2, true, u"<a href=\"|\"></a>"},
      {"an end text with a break keeps the final break after it", u"^a\nb\n|c", u"<ul>\r\n", u"\r\n</ul>", 0,
       false, u"<ul>\n^a\nb|\n</ul>\nc"},
      {"a start text with a break keeps the indentation before it", u"^  a|", u"<div>\r\n", u"</div>", 0, false,
       u"  <div>\n  ^a|</div>"} /* the new line repeats the indentation */,
      {"a space before the start text after a letter", u"ab|", u"x", u"", 0x80, false, u"ab x|"},
      {"a space after the end text before a letter", u"|b", u"\"", u"\"", 0x8, false, u"\"|\" b"},
      {"a new line after the start text", u"|", u"<br>", u"", 1, false, u"<br>\n|"},
  };
  for (const InsertionCase &c : cases) {
    SCOPED_TRACE(c.what);
    Bench b(make);
    load(*b.view, c.before);
    // Kept without marks, because undo is checked for the text and not for the caret.
    const std::u16string original = b.view->textRange(0, b.view->characterCount());
    b.options.optionsFlags40 = c.upperCase ? mainwin::htmlUpperCaseTags : 0;
    b.model.insertTextAround(c.start, c.end, nullptr, c.flags);
    EXPECT_EQ(narrow(marked(*b.view)), narrow(c.after));
    // One sound for the whole insertion, although start and end are two pieces of text.
    EXPECT_EQ(b.host.sounds, 1);
    // Start text, end text, spaces and breaks have to be grouped, or a single undo would leave
    // part of them behind.
    b.view->undo();
    EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), narrow(original)) << "one undo step";
  }
}

inline void runPerLineAndReadOnlyCases(const ViewMaker &make) {
  {
    Bench b(make);
    load(*b.view, u"^a\n\nc|");
    // The pair goes around each selected line that has text; the empty middle line stays empty.
    // Afterwards the caret stands behind the last line and nothing is selected.
    const mainwin::LinePair pair{u"<li>", u"</li>"};
    b.model.insertTextAround(u"", u"", &pair, 0);
    EXPECT_EQ(narrow(marked(*b.view)), narrow(u"<li>a</li>\n\n<li>c</li>|"));
  }
  {
    Bench b(make);
    load(*b.view, u"ab|");
    b.host.viewActive = false;
    b.model.insertTextAround(u"<b>", u"</b>", nullptr, 0);
    EXPECT_EQ(narrow(marked(*b.view)), "ab|") << "no active edit view: nothing";
    // A view that is not active is passed over silently, in contrast to a read-only one, which
    // gets a message box.
    EXPECT_TRUE(b.host.boxes.empty());
  }
}

// Read-only views are made by the caller (each back-end has its own switch).
inline void runReadOnlyCase(Bench &b) {
  // The caller's Bench must hold "ab|" in a read-only view, with no message box shown yet and
  // nothing to undo.
  b.model.insertTextAround(u"<b>", u"</b>", nullptr, 0);
  ASSERT_EQ(b.host.boxes.size(), 1u);
  EXPECT_EQ(narrow(b.host.boxes[0]), "Document is read only. Cannot insert text.");
  EXPECT_EQ(narrow(marked(*b.view)), "ab|");
  // The line command reports failure through its result; only the insertion is checked for a
  // message.
  EXPECT_FALSE(b.model.lineCommand(mainwin::LineCommand::deleteLine));
  EXPECT_EQ(narrow(marked(*b.view)), "ab|");
  // Neither attempt may leave even an empty undo step.
  EXPECT_FALSE(b.view->canUndo());
}

// The options sit in three different flag words, so a case gives each word separately and leaves
// the others at 0.
struct TypingCase {
  const char *what;
  const char16_t *before; // then typed
  const char16_t *typed;
  uint32_t flags3, flags4, flags5;
  const char16_t *after;
};

inline void runTypingCases(const ViewMaker &make) {
  constexpr uint32_t endTags = mainwin::f3AutotypeEndTags, complete = mainwin::f4AutocompleteEndTags,
                     quotes = mainwin::f5AutotypeEndQuotes;
  // The text in after includes what was typed. For "<a href=\"" the model adds the second quote
  // and leaves the caret between the two; after "(" it adds a quote and a parenthesis.
  const TypingCase cases[] = {
      {"</ after an em start tag completes its name", u"|", u"<em>x</", 0, complete, 0, u"<em>x</em>|"},
      {"> after a start tag with an attribute types its end tag", u"|", u"<p class=\"a\">", endTags, 0, 0,
       u"<p class=\"a\">|</p>"},
      {"> after a self-closing br types nothing", u"|", u"<br/>", endTags, 0, 0, u"<br/>|"},
      {"> after a hyphenated name types nothing", u"|", u"<my-el>", endTags, 0, 0, u"<my-el>|"},
      {"> after an upper-case name types an upper-case end tag", u"|", u"<DIV>", endTags, 0, 0, u"<DIV>|</DIV>"},
      {"a quote after = is doubled", u"|", u"<a href=\"", 0, 0, quotes, u"<a href=\"|\""},
      {"a quote after ( gets its parenthesis", u"|", u"f(\"", 0, 0, quotes, u"f(\"|\")"},
      {"a quote after a letter stays single", u"|", u"ab\"", 0, 0, quotes, u"ab\"|"},
      {"the options off: nothing typed", u"|", u"<em>x</", 0, 0, 0, u"<em>x</|"},
  };
  for (const TypingCase &c : cases) {
    SCOPED_TRACE(c.what);
    Bench b(make);
    load(*b.view, c.before);
    // Set before typing starts, since the hook reads the options at every character.
    b.options.flags3 = c.flags3;
    b.options.flags4 = c.flags4;
    b.options.flags5 = c.flags5;
    typeText(b, c.typed);
    EXPECT_EQ(narrow(marked(*b.view)), narrow(c.after));
  }
}

// Also used for the auto end tag table, where a null status means that no status text is expected.
struct MatchCase {
  const char *what;
  const char16_t *before;
  const char16_t *status; // the last status text
  const char16_t *after;  // the caret afterwards
};

inline void runMatchingCases(const ViewMaker &make) {
  const MatchCase cases[] = {
      {"f(a(b)) after the last )", u"f(a(b))|", u"Found possible matching character.", u"f|(a(b))"},
      {"a ) in a block comment is passed over", u"f( /* ) */ x)|", u"Found possible matching character.",
       u"f|( /* ) */ x)"},
      {"a ) in a string is counted", u"f(\")\" x)|", u"Can't find matching character for ')'.",
       u"f(\")\" x|)"},
      {"an opening ( with no closing one", u"|(a", u"Can't find another '(' character - reached end of document.",
       u"|(a"},
      {"://  is no comment going forwards", u"|(http://x) y", u"Found possible matching character.",
       u"(http://x|) y"},
      {"a ( after // on an earlier line is passed over backwards", u"(\nx // (\ny)|",
       u"Found possible matching character.", u"|(\nx // (\ny)"},
      {"an apostrophe finds the next one", u"|'a(b'", u"Found matching character.", u"'a(b|'"},
      {"a comment opening finds its end", u"|<!-- a -->", u"Found possible match.", u"<!-- a |-->"},
      {"nested divs: one skipped element", u"<div><div>x</div></d|iv>",
       u"Found possible matching start tag <div> - skipped 1 contained \"div\" element.",
       u"<|div><div>x</div></div>"},
      {"a start tag finds its end tag", u"<p|>a<p>b</p></p>",
       u"Found possible matching end tag </p> - skipped 1 contained \"p\" element.", u"<p>a<p>b</p></|p>"},
      {"a self-closing br", u"a<b|r/>", u"This tag has no end tag. It is in the form <br ... />", u"a<b|r/>"},
      {"plain text with no tag before it", u"hello wo|rld",
       u"Can't find tag (or character) to search for. Check cursor location.", u"hello wo|rld"},
  };
  for (const MatchCase &c : cases) {
    SCOPED_TRACE(c.what);
    Bench b(make);
    load(*b.view, c.before);
    b.model.findMatchingTag();
    EXPECT_EQ(narrow(b.host.lastStatus()), narrow(c.status));
    EXPECT_EQ(narrow(marked(*b.view)), narrow(c.after));
  }
}

inline void runAutoEndTagCases(const ViewMaker &make) {
  // Closed elements and those without an end tag are passed over backwards until an open one is
  // found: in "<p>text<br>" the br is skipped and p is closed. The "<b" inside the script must not
  // be taken for a tag. Right after "</" only the rest of the end tag is added.
  const MatchCase cases[] = {
      {"after a list start tag and a closed item", u"<ul><li>x</li>|", nullptr, u"<ul><li>x</li></ul>|"},
      {"after a paragraph, text and a br", u"<p>text<br>|", nullptr, u"<p>text<br></p>|"},
      {"a closed script is passed over", u"<div><script>if (a<b) x();</script>|", nullptr,
       u"<div><script>if (a<b) x();</script></div>|"},
      {"inside a start tag", u"<p cl|ass=\"a\">", u"The caret cannot be in a tag when auto-inserting end tags.",
       u"<p cl|ass=\"a\">"},
      {"right after </", u"<em>x</|", nullptr, u"<em>x</em>|"},
      {"nothing open", u"<p>x</p>|", u"Unable to auto-insert end tag. Can a valid end tag be here?", u"<p>x</p>|"},
  };
  for (const MatchCase &c : cases) {
    SCOPED_TRACE(c.what);
    Bench b(make);
    load(*b.view, c.before);
    b.model.insertAutoEndTag("TagsInsertAutoEndTagClick", 0);
    // A successful insertion must leave the status bar alone, so a null status is compared with an
    // empty text.
    EXPECT_EQ(narrow(b.host.lastStatus()), c.status ? narrow(c.status) : "");
    EXPECT_EQ(narrow(marked(*b.view)), narrow(c.after));
  }
}

inline void runEditCommandCases(const ViewMaker &make) {
  {
    SCOPED_TRACE("typed text");
    Bench b(make);
    typeText(b, u"abc");
    // Navigation ends the run of typed text, so only the "d" typed afterwards is remembered out of
    // "abcd".
    b.model.afterCommand(b.view.get(), mainwin::ViewCommand::navigate, 0);
    typeText(b, u"d");
    EXPECT_EQ(narrow(b.model.typedText()), "d");
    typeText(b, u"e");
    // Only the hook is called and nothing is deleted in the view: the model shortens its own
    // record from "de" to "d".
    b.model.afterCommand(b.view.get(), mainwin::ViewCommand::backspace, 0);
    EXPECT_EQ(narrow(b.model.typedText()), "d");
    b.model.afterCommand(b.view.get(), mainwin::ViewCommand::textChange, 0);
    EXPECT_EQ(narrow(b.model.typedText()), "d") << "pasting keeps it";
  }
  {
    SCOPED_TRACE("Toggle Bookmark 3 twice");
    Bench b(make);
    load(*b.view, u"ab|c\ndef");
    b.model.toggleBookmark(3);
    EXPECT_TRUE(b.host.status.empty());
    // Offset 5 lies between "d" and "e" on the second line. The second toggle is at another place,
    // so it moves bookmark 3 from 2 to 5 instead of just removing it.
    ui::gotoEditOffset(b.view.get(), 5, ui::gotoClearSelection);
    b.model.toggleBookmark(3);
    EXPECT_EQ(narrow(b.host.lastStatus()), "Deleted old bookmark.");
    EXPECT_EQ(b.view->bookmarkOffset(3), 5);
    ui::gotoEditOffset(b.view.get(), 0, ui::gotoClearSelection);
    b.model.gotoBookmark(3);
    EXPECT_EQ(b.view->cursorOffset(), 5);
    b.view->select(0, 0);
    // Two units inserted in front of the bookmark shift it from 5 to 7.
    b.view->insertAtCursor(u"xy");
    EXPECT_EQ(b.view->bookmarkOffset(3), 7) << "the bookmark moves with its text";
  }
  {
    SCOPED_TRACE("Go to Line/Char");
    Bench b(make);
    load(*b.view, u"1\n2 line\n3\n4\n5\n6\n7\n8\n9\n|10");
    b.host.goTo = {true, u"11", u""};
    b.model.goToLine();
    ASSERT_EQ(b.host.boxes.size(), 1u);
    EXPECT_EQ(narrow(b.host.boxes[0]), "Valid line numbers are 1 to 10.");
    EXPECT_EQ(narrow(marked(*b.view)), narrow(u"1\n2 line\n3\n4\n5\n6\n7\n8\n9\n|10"));
    // A position past the end of the line is cut to the line's end without a message.
    b.host.goTo = {true, u"2", u"999"};
    b.model.goToLine();
    EXPECT_EQ(narrow(marked(*b.view)).substr(0, 10), "1\n2 line|\n");
    b.host.goTo = {true, u"", u"3"};
    b.model.goToLine();
    EXPECT_EQ(narrow(marked(*b.view)).substr(0, 10), "1\n2 |line\n");
    EXPECT_EQ(b.host.boxes.size(), 1u);
    b.host.goTo = {true, u"", u"x"};
    b.model.goToLine();
    EXPECT_EQ(narrow(b.host.boxes.back()), "You've entered an invalid character position.");
    // Character positions count UTF-16 units: an astral character before the position is two of them.
    load(*b.view, u"\U0001F600ab\n|x");
    // Position 4 has three units before it: two for the astral character and one for "a".
    b.host.goTo = {true, u"1", u"4"};
    b.model.goToLine();
    EXPECT_EQ(narrow(marked(*b.view)), narrow(u"\U0001F600a|b\nx"));
    // A final line break ends the last line: no empty line after it is counted.
    load(*b.view, u"a\nb\n|");
    b.host.goTo = {true, u"3", u""};
    b.model.goToLine();
    EXPECT_EQ(b.host.goToLines, 2);
    EXPECT_EQ(narrow(b.host.boxes.back()), "Valid line numbers are 1 to 2.");
    load(*b.view, u"|a");
    b.model.goToLine();
    EXPECT_EQ(b.host.goToLines, 1);
  }
  {
    SCOPED_TRACE("Tab on a selection with Use Tab Character");
    Bench b(make);
    load(*b.view, u"^a\nb\nc|");
    b.options.flags40 = mainwin::f40UseTabCharacter;
    mainwin::ViewCommand command = mainwin::ViewCommand::tab;
    // False means that the model has done the work and the view must not run its own Tab. True
    // lets the view continue with command, which the model may have replaced.
    EXPECT_FALSE(b.model.beforeCommand(b.view.get(), command, false));
    EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), "\ta\n\tb\n\tc");
    b.view->undo();
    EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), "a\nb\nc") << "one step";
    b.options.flags40 = 0;
    b.options.flags4 = mainwin::f4SmartIndent;
    load(*b.view, u"^a\nb|");
    // Set again before each call, because it is passed by reference and may come back changed.
    command = mainwin::ViewCommand::tab;
    EXPECT_TRUE(b.model.beforeCommand(b.view.get(), command, true));
    EXPECT_EQ(command, mainwin::ViewCommand::unindentToPrevious) << "Shift+Tab on a selection unindents";
    load(*b.view, u"a|");
    command = mainwin::ViewCommand::tab;
    EXPECT_TRUE(b.model.beforeCommand(b.view.get(), command, false));
    EXPECT_EQ(command, mainwin::ViewCommand::tab) << "no selection: the view's own Tab";
  }
  {
    SCOPED_TRACE("an extremely long line keeps word wrap on");
    Bench b(make);
    // One unit decides: a line of 34701 is refused and one of 34700 is accepted.
    b.view->setText(std::u16string(34701, u'x'));
    b.options.flags40 = mainwin::f40WordWrap;
    b.model.wordWrapClick(true);
    EXPECT_EQ(narrow(b.host.lastStatus()),
              "Can't turn word wrap off because the document contains extremely long line(s).");
    EXPECT_EQ(b.host.statusFlags.back(), mainwin::statusRefused);
    // A refusal must leave the option on, otherwise option and view would disagree.
    EXPECT_EQ(b.options.flags40, mainwin::f40WordWrap);
    b.view->setText(std::u16string(34700, u'x'));
    b.model.wordWrapClick(true);
    EXPECT_EQ(b.options.flags40, 0u);
    // Applied once in total, so the refused click did not touch the layout.
    EXPECT_EQ(b.host.wrapApplied, 1);
  }
}

// The first lines of the view's folds, as "0,3".
inline std::string foldedLines(const ui::EditorControl &view) {
  std::string lines;
  // Lines count from 0, and a fold inside another folded one is listed too, which is why Fold All
  // gives "0,1,2,3,7,9".
  for (int64_t line = 0; line < view.lineCount(); ++line)
    if (view.isFolded(line)) lines += (lines.empty() ? "" : ",") + std::to_string(line);
  return lines;
}

inline void runFoldCases(const ViewMaker &make) {
  // Folds: html 0-11, body 1-11, div 2-5, p 3-4, ul 7-8, script 9-10; the br, the div in the comment and the "<" in
  // the script fold nothing.
  const std::u16string page = u"<html>\n<body class=\"a>b\">\n<div>\n<p>a<br>\nb</p>\n</div>\n<!-- <div>\n"
                              u"--> <ul><li>x</li>\n</UL>\n<script>if (a<b)\n</script>\n</body></html>";
  using mainwin::FoldCommand;
  const struct {
    const char *what;
    int caretLine;
    bool allFoldedFirst;
    FoldCommand command;
    const char *folded;
    int beeps;
  } cases[] = {
      {"Fold All", 0, false, FoldCommand::foldAll, "0,1,2,3,7,9", 0},
      {"Fold All Top Folds", 0, false, FoldCommand::foldAllTop, "0", 0},
      {"Unfold All", 0, true, FoldCommand::unfoldAll, "", 0},
      {"Unfold All Top Folds", 0, true, FoldCommand::unfoldAllTop, "1,2,3,7,9", 0},
      {"Fold Current Top inside p", 4, false, FoldCommand::foldCurrentTop, "3", 0},
      {"Fold Current Top on the start line of p", 3, false, FoldCommand::foldCurrentTop, "3", 0},
      {"Fold All Here in body", 6, false, FoldCommand::foldAllHere, "2,3,7,9", 0},
      {"Fold Tops Here in body", 6, false, FoldCommand::foldTopsHere, "2,7,9", 0},
      {"Unfold All Here in body", 6, true, FoldCommand::unfoldAllHere, "0,1", 0},
      {"Unfold Tops Here in body", 6, true, FoldCommand::unfoldTopsHere, "0,1,3", 0},
      {"Fold Tops Here in p holds nothing", 4, false, FoldCommand::foldTopsHere, "", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Bench b(make);
    b.view->setText(page);
    b.view->select(b.view->lineStart(c.caretLine), b.view->lineStart(c.caretLine));
    // Unfolding needs something folded first; the beeps counted below cover both commands.
    if (c.allFoldedFirst) b.model.foldCommand(FoldCommand::foldAll);
    b.model.foldCommand(c.command);
    EXPECT_EQ(foldedLines(*b.view), c.folded);
    EXPECT_EQ(b.host.beeps, c.beeps);
  }
  {
    SCOPED_TRACE("Fold Current Top outside every fold");
    Bench b(make);
    load(*b.view, u"<p>a</p>\nb|\n<div>\n</div>");
    b.model.foldCommand(FoldCommand::foldCurrentTop);
    EXPECT_EQ(foldedLines(*b.view), "");
    EXPECT_EQ(b.host.beeps, 1);
  }
}

inline void runLineCommandCases(const ViewMaker &make) {
  using mainwin::LineCommand;
  // Deleting the last line takes the break before it, so "a\nbc" becomes "a" and not "a\n".
  // Deleting a word to the left first takes the blanks next to the caret and then the word. The
  // new line repeats the two leading spaces of the line it breaks.
  const struct {
    const char *what;
    LineCommand command;
    const char16_t *before, *after;
  } cases[] = {
      {"delete a middle line", LineCommand::deleteLine, u"a\nb|c\nd", u"a\n|d"},
      {"delete the last line", LineCommand::deleteLine, u"a\nb|c", u"a|"},
      {"delete the only line", LineCommand::deleteLine, u"a|b", u"|"},
      {"delete to the line end", LineCommand::deleteToLineEnd, u"ab|cd\ne", u"ab|\ne"},
      {"delete a word to the left", LineCommand::deleteWordLeft, u"one two|", u"one |"},
      {"delete blanks and a word to the left", LineCommand::deleteWordLeft, u"one two  |x", u"one |x"},
      {"delete punctuation to the left", LineCommand::deleteWordLeft, u"<a href=\"|", u"<a href|"},
      {"delete the break to the left at a line start", LineCommand::deleteWordLeft, u"a\n|b", u"a|b"},
      {"delete a word and its blanks to the right", LineCommand::deleteWordRight, u"|one  two", u"|two"},
      {"delete the break to the right at a line end", LineCommand::deleteWordRight, u"a|\nb", u"a|b"},
      {"duplicate a line above it", LineCommand::duplicateLine, u"a\nb|c\nd", u"a\nbc\nb|c\nd"},
      {"Shift+Enter breaks the line", LineCommand::newLine, u"  ab|c", u"  ab\n  |c"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Bench b(make);
    load(*b.view, c.before);
    EXPECT_TRUE(b.model.lineCommand(c.command));
    EXPECT_EQ(narrow(marked(*b.view)), narrow(c.after));
    b.view->undo();
    std::string before = narrow(c.before);
    // Only the caret mark is removed, which is enough because no text in this table has an anchor
    // mark.
    std::erase(before, '|');
    EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), before) << "one undo step";
  }
}

// Every table.
inline void runAllCases(const ViewMaker &make) {
  // The tables share no state, since every case builds its own Bench, so their order does not
  // matter. The read-only case is not among them and has to be called separately.
  runInsertionCases(make);
  runPerLineAndReadOnlyCases(make);
  runTypingCases(make);
  runMatchingCases(make);
  runAutoEndTagCases(make);
  runEditCommandCases(make);
  runFoldCases(make);
  runLineCommandCases(make);
}

} // namespace editing_cases
