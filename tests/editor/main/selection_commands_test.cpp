/*
 * Runs the commands that rewrite selected text: conversions, line operations, removals, sorting,
 * enclosing in an element and indenting. Each test puts text into a view, runs a command through
 * SelectionBench and compares the text, the status message and, in places, the undo and repeat
 * state. The fake selection host supplies the Shift key and the element name and records what it
 * was asked. Most cases are table rows, and each row gets a new bench so that undo steps and
 * messages do not mix.
 */
#include "editor/main/selection_commands.h"

#include <gtest/gtest.h>

#include "editing_cases.h"
#include "editor/app/state/editor_utilities.h"
#include "ui/editor_control_ops.h"

using namespace editing_cases;

namespace {

// Takes the place of the keyboard and the dialogs. Tests set shift, answer and typed before a
// command and read asked, indents and helps after it.
struct FakeSelectionHost : mainwin::SelectionHost {
  bool shift = false;
  bool answer = true;
  std::u16string typed;
  std::vector<std::u16string> asked;
  std::vector<std::pair<bool, bool>> indents; // unindent, smart
  int helps = 0;
  bool shiftHeld() override { return shift; }
  bool askElementName(std::u16string &element) override {
    // The text passed in is the proposal shown to the user, so it is recorded before the answer
    // overwrites it. On a cancel it stays as it was.
    asked.push_back(element);
    if (answer) element = typed;
    return answer;
  }
  void viewIndent(ui::EditorControl *, bool unindent, bool smart) override { indents.emplace_back(unindent, smart); }
  void showSelectionHelp() override { ++helps; }
};

// Joins the general bench with the selection commands. Members are built in the order they are
// declared, so the host and the flags must stand before commands, which is constructed from them.
// Tests change the flags later and the commands act on the new values.
struct SelectionBench : Bench {
  FakeSelectionHost selectionHost;
  uint32_t flags40 = 0, flags4 = 0;
  mainwin::SelectionCommands commands{host, selectionHost, model, flags40, flags4};
  SelectionBench() : Bench([] { return std::make_unique<ui::TextBuffer>(); }) {}
};

using mainwin::TextConversion;

} // namespace

// In the table ^ and | enclose the selection, before and after the command. Each row therefore
// also checks that the result stays selected and that the text around it is untouched.
TEST(SelectionCommandsTest, ConversionTable) {
  struct Case {
    const char *what;
    TextConversion conversion;
    const char16_t *before;
    bool shift;
    const char16_t *after;
    const char16_t *message;
  };
  const Case cases[] = {
      {"lowercase", TextConversion::lowercase, u"^ABC def|", false, u"^abc def|", u"3 characters changed to lowercase."},
      {"lowercase without capitals keeps the selection", TextConversion::lowercase, u"x ^abc| y", false, u"x ^abc| y",
       u"No characters were changed to lowercase."},
      {"uppercase of one letter", TextConversion::uppercase, u"^a|", false, u"^A|", u"1 character changed to uppercase."},
      {"invert case", TextConversion::invertCase, u"^aB1|", false, u"^Ab1|", u"2 characters inverted."},
      {"capitalize leaves words that begin with a non-letter", TextConversion::capitalizeWords,
       u"^hELLO wORLD 'quoted' 2nd|", false, u"^Hello World 'quoted' 2nd|",
       u"Each word of the selected text was capitalized."},
      {"capitalize without a change", TextConversion::capitalizeWords, u"^Ab|", false, u"^Ab|",
       u"No characters were changed."},
      {"markup characters to entities", TextConversion::toEntities, u"^a<b>&c|", false, u"^a&lt;b&gt;&amp;c|",
       u"3 characters changed to entities."},
      {"an existing entity is escaped again", TextConversion::toEntities, u"^&amp;|", false, u"^&amp;amp;|",
       u"1 character changed to entities."},
      {"all to decimal references", TextConversion::toReferences, u"^\u00e9|", false, u"^&#233;|",
       u"1 character was changed to a character reference."},
      {"all to hexadecimal references with Shift", TextConversion::toReferences, u"^\u00e9|", true, u"^&#xe9;|",
       u"1 character was changed to a character reference."},
      {"a pair of surrogates is one reference", TextConversion::toReferences, u"^\U0001F600a|", false,
       u"^&#128512;&#97;|", u"2 characters were changed to character references."},
      {"non-ASCII only leaves ASCII", TextConversion::nonAsciiToReferences, u"^abc|", false, u"^abc|",
       u"No characters were changed to character references."},
      {"references to characters", TextConversion::referencesToChars, u"^&lt;&#65;|", false, u"^<A|",
       u"2 character references were changed to characters."},
      {"tags removed, a quoted > inside", TextConversion::removeTags, u"^<a title='x>y'>link</a>|", false, u"^link|",
       u"2 tags removed."},
      {"no tags", TextConversion::removeTags, u"^text|", false, u"^text|", u"No tags removed."},
      {"URL encode", TextConversion::urlEncode, u"^a b/\u00e9|", false, u"^a%20b%2F%C3%A9|", u"URL encode complete."},
      {"URL decode", TextConversion::urlDecode, u"^a+b%20c|", false, u"^a b c|", u"URL decode complete."},
      {"NFC of a decomposed letter", TextConversion::normalizeNfc, u"^e\u0301|", false, u"^\u00e9|",
       u"Normalization successful."},
      {"NFC text is left alone", TextConversion::normalizeNfc, u"^\u00e9|", false, u"^\u00e9|",
       u"Already normalized; no change."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SelectionBench b;
    load(*b.view, c.before);
    b.selectionHost.shift = c.shift;
    // Taken after loading, so the later comparison shows what the command itself added to the undo
    // stack.
    const bool undoBefore = b.view->canUndo();
    b.commands.convert("Sender", c.conversion);
    EXPECT_EQ(narrow(marked(*b.view)), narrow(c.after));
    EXPECT_EQ(narrow(b.host.lastStatus()), narrow(c.message));
    // A conversion that found nothing to change still reports with the success flag.
    EXPECT_EQ(b.host.statusFlags.back(), mainwin::statusSuccess);
    if (std::u16string_view(c.before) == c.after) {
      EXPECT_EQ(b.view->canUndo(), undoBefore) << "nothing to undo";
    } else {
      // One undo must bring back the entire text, however many characters were changed. The
      // markers are not part of the document, so they are stripped before comparing.
      b.view->undo();
      std::u16string plain;
      for (char16_t unit : std::u16string_view(c.before))
        if (unit != u'^' && unit != u'|') plain += unit;
      EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), narrow(plain)) << "one undo step";
    }
    // The sender is remembered for repeating even when the text did not change.
    EXPECT_EQ(b.model.repeatMemory().item, "Sender");
  }
}

// With nothing selected the case conversion is silent and is not remembered, while the two URL
// commands answer with a message of their own.
TEST(SelectionCommandsTest, EmptySelectionAndRepeatOfTheHexadecimalBase) {
  SelectionBench b;
  load(*b.view, u"ab|");
  b.commands.convert("LowerClick", TextConversion::lowercase);
  EXPECT_TRUE(b.host.status.empty());
  EXPECT_TRUE(b.model.repeatMemory().item.empty()) << "an empty selection is not remembered";
  b.commands.convert("Enc", TextConversion::urlEncode);
  EXPECT_EQ(narrow(b.host.lastStatus()), "Nothing to URL encode.");
  b.commands.convert("Dec", TextConversion::urlDecode);
  EXPECT_EQ(narrow(b.host.lastStatus()), "Nothing to URL decode.");

  // F4 repeats the reference conversion in the base it ran with, Shift or not.
  b.host.rerun = [&](const std::string &) { b.commands.convert("ConvertToReferencesClick", TextConversion::toReferences); };
  load(*b.view, u"^\u00e9|");
  b.selectionHost.shift = true;
  b.commands.convert("ConvertToReferencesClick", TextConversion::toReferences);
  // Shift is released before the repeat. If the base were read from the key again, the result
  // would be the decimal &#233; and not &#xe9;.
  b.selectionHost.shift = false;
  load(*b.view, u"^\u00e9|");
  b.model.repeatLast();
  EXPECT_EQ(narrow(marked(*b.view)), "^&#xe9;|");

  // A read-only document is not rewritten.
  load(*b.view, u"^ABC|");
  // The cast holds because SelectionBench creates its view as a TextBuffer.
  static_cast<ui::TextBuffer &>(*b.view).setReadOnly(true);
  const size_t shown = b.host.status.size();
  b.commands.convert("LowerClick", TextConversion::lowercase);
  EXPECT_EQ(narrow(marked(*b.view)), "^ABC|");
  // The refusal is silent too: no message is added.
  EXPECT_EQ(b.host.status.size(), shown);
}

TEST(SelectionCommandsTest, LineOperationTableKeepsEachDocumentsLineEnds) {
  using namespace mainwin::lineflags;
  struct Case {
    const char *what;
    const char16_t *text; // breaks as LF; the whole text is selected
    const char16_t *argument;
    uint32_t flags;
    const char16_t *after;
    const char16_t *message;
  };
  const Case cases[] = {
      {"li over two lines with the final break", u"a\nb\n", u"li", enclose, u"<li>a</li>\n<li>b</li>\n",
       u"2 out of 2 lines enclosed."},
      {"an empty line stays and is not counted", u"a\n\nb", u"li", enclose, u"<li>a</li>\n\n<li>b</li>",
       u"2 out of 3 lines enclosed."},
      {"a custom element with attributes", u"x\n", u" span class=\"x\" ", enclose,
       u"<span class=\"x\">x</span>\n", u"1 out of 1 line enclosed."},
      {"br in HTML", u"<!DOCTYPE html>\na", u"br", endInBreak, u"<!DOCTYPE html><br>\na<br>",
       u"2 out of 2 lines affected."},
      {"br after an XHTML doctype on line 2", u"<?xml version=\"1.0\"?>\n<!DOCTYPE html xhtml>\na",
       u"br", endInBreak, u"<?xml version=\"1.0\"?><br />\n<!DOCTYPE html xhtml><br />\na<br />",
       u"3 out of 3 lines affected."},
      {"unindent width 4: four of six spaces, or one tab", u"      a\n\t\tb\nc\n", u"", unindent,
       u"  a\n\tb\nc\n", u"2 out of 3 lines affected."},
      {"indent with a tab", u"a\n\nb\n", u"\t", prefix, u"\ta\n\n\tb\n", u"2 out of 3 lines affected."},
      {"trim ends, nothing to trim", u"a\nb", u"", prefix | trimEnd, u"a\nb", u"0 out of 2 lines affected."},
      {"trim both", u"  a \n b", u"", prefix | trimBoth, u"a\nb", u"2 out of 2 lines affected."},
      {"trim starts", u"  a \n b", u"", prefix | trimStart, u"a \nb", u"2 out of 2 lines affected."},
  };
  // Each case runs once with LF and once with CR LF. The pairs hold the literals as pointers, so
  // both have the same type although the texts differ in length.
  for (const auto &[separator, endText] : {std::pair{ui::LineEnd::lf, u"\n"}, std::pair{ui::LineEnd::crlf, u"\r\n"}}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.what) + (separator == ui::LineEnd::crlf ? " (CR LF)" : " (LF)"));
      SelectionBench b;
      b.commands.tabWidth = 4;
      std::u16string text;
      // The table is written with LF; here each break becomes the ending under test. The expected
      // text is widened in the same way below.
      for (char16_t unit : std::u16string_view(c.text)) {
        if (unit == u'\n') text += endText;
        else text += unit;
      }
      b.view->setText(text);
      b.view->setSeparator(separator);
      b.view->selectAll();
      b.commands.processSelectedLines(nullptr, c.argument, c.flags);
      std::u16string expected;
      for (char16_t unit : std::u16string_view(c.after)) {
        if (unit == u'\n') expected += endText;
        else expected += unit;
      }
      // Compared with the real line ends, since an operation that wrote LF into a CR LF document
      // would otherwise pass.
      EXPECT_EQ(narrow(b.view->textWithLineEnds()), narrow(expected));
      EXPECT_EQ(narrow(b.host.lastStatus()), narrow(c.message));
    }
  }
}

TEST(SelectionCommandsTest, EachLineKeepsItsOwnEndInAMixedDocument) {
  SelectionBench b;
  b.view->setText(u"x\r\na\r\nb\nc\r\nz");
  b.view->setSeparator(ui::LineEnd::lf);
  // Counted with each break as one unit, x is 0, a is 2, b is 4, c is 6 and z is 8. The range 2 to
  // 8 thus stops just before z.
  b.view->select(2, 8); // "a", "b" and "c" with their breaks (a break is one unit)
  b.commands.processSelectedLines(nullptr, u"p", mainwin::lineflags::enclose);
  // The separator is set to LF, yet the lines that had CR LF keep it: the break comes from the
  // line and not from the document setting.
  EXPECT_EQ(narrow(b.view->textWithLineEnds()), "x\r\n<p>a</p>\r\n<p>b</p>\n<p>c</p>\r\nz");
  EXPECT_EQ(narrow(b.host.lastStatus()), "3 out of 3 lines enclosed.");
}

TEST(SelectionCommandsTest, RemovalsAndSorts) {
  using mainwin::LineRemoval;
  struct Case {
    const char *what;
    LineRemoval removal;
    const char16_t *text;
    const char16_t *after;
    const char16_t *message;
  };
  // Five breaks in a row shrink to two, so 3 are removed. Removing all blank lines counts 2 after
  // a and 1 after b. Duplicates are compared with case, so A survives beside a, and empty lines
  // are not taken as duplicates. Joining leaves the last break in place, so three lines lose only
  // 2.
  const Case cases[] = {
      {"five breaks leave two", LineRemoval::extraBlankLines, u"a\n\n\n\n\nb", u"a\n\nb", u"3 blank lines removed."},
      {"no extra blank lines", LineRemoval::extraBlankLines, u"a\n\nb", u"a\n\nb", u"No blank lines removed."},
      {"all blank lines", LineRemoval::allBlankLines, u"a\n\n\nb\n\nc", u"a\nb\nc", u"3 blank lines removed."},
      {"double breaks become single", LineRemoval::doubleLineBreaks, u"a\n\nb\n\nc", u"a\nb\nc",
       u"2 blank lines removed."},
      {"duplicates: case counts, empty lines stay", LineRemoval::duplicateLines, u"a\nA\na\n\n\n", u"a\nA\n\n\n",
       u"1 duplicate line removed."},
      {"no duplicates", LineRemoval::duplicateLines, u"a\nb", u"a\nb", u"0 duplicate lines removed."},
      {"join keeps the last break", LineRemoval::lineBreaks, u"a\nb\nc\n", u"a b c\n",
       u"2 line breaks removed (changed to spaces)."},
      {"nothing to join", LineRemoval::lineBreaks, u"abc", u"abc", u"No line breaks removed."},
      {"all white space", LineRemoval::whitespace, u"a b\t\nc", u"abc", u"Whitespace characters removed."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SelectionBench b;
    b.view->setText(c.text);
    b.view->selectAll();
    // Worked out from the table row, so each row without an effect is also checked for leaving no
    // undo step and no modified mark.
    const bool unchanged = std::u16string_view(c.text) == c.after;
    b.commands.remove("RemoveClick", c.removal);
    EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), narrow(c.after));
    EXPECT_EQ(narrow(b.host.lastStatus()), narrow(c.message));
    if (unchanged) {
      EXPECT_FALSE(b.view->canUndo()) << "a command that changes nothing leaves the undo stack alone";
      EXPECT_FALSE(b.view->isModified());
    }
  }

  SelectionBench b;
  b.view->setText(u"b\na\nC\n");
  b.view->selectAll();
  // The order ignores case: descending gives C, b, a, where a comparison by code unit would put C
  // last.
  b.commands.sortLines("SortClick", sortflags::descending);
  EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), "C\nb\na\n");
  EXPECT_EQ(narrow(b.host.lastStatus()), "3 lines sorted.");
  // There is no new selectAll, so this sort starts from what the first one left selected.
  b.commands.sortLines("SortClick", 0);
  EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), "a\nb\nC\n");
}

TEST(SelectionCommandsTest, CustomElementIndentAndUnindent) {
  SelectionBench b;
  b.view->setText(u"x\ny");
  b.view->selectAll();
  // Canceling reports it but remembers nothing, so there is no command to repeat afterwards.
  b.selectionHost.answer = false;
  b.commands.encloseInCustomElement("CustomClick");
  EXPECT_EQ(narrow(b.host.lastStatus()), "Canceled.");
  EXPECT_TRUE(b.model.repeatMemory().item.empty());

  b.selectionHost.answer = true;
  b.selectionHost.typed = u"span class=\"x\"";
  b.commands.encloseInCustomElement("CustomClick");
  // The typed text goes whole into the opening tag, while the closing tag has just the name. Both
  // lines are enclosed.
  EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), "<span class=\"x\">x</span>\n<span class=\"x\">y</span>");
  EXPECT_EQ(narrow(b.commands.lastCustomElement()), "span class=\"x\"");
  // Shift with a last element asks nothing; without Shift the question starts with it.
  b.view->setText(u"z");
  b.view->selectAll();
  b.selectionHost.shift = true;
  b.commands.encloseInCustomElement("CustomClick");
  // Still 2: the canceled question and the answered one. The call with Shift used the last element
  // without asking.
  EXPECT_EQ(b.selectionHost.asked.size(), 2u);
  EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), "<span class=\"x\">z</span>");
  b.selectionHost.shift = false;
  b.commands.encloseInCustomElement("CustomClick");
  ASSERT_EQ(b.selectionHost.asked.size(), 3u);
  EXPECT_EQ(narrow(b.selectionHost.asked.back()), "span class=\"x\"");

  // Indent: the tab option with a selection prefixes a TAB, otherwise the view's own (smart) indent.
  b.view->setText(u"a\nb");
  b.view->selectAll();
  // Only smart indent is on, so the work is passed to the view. The fake records the request and
  // leaves the text alone, which is why the next step still starts from "a\\nb".
  b.flags4 = mainwin::f4SmartIndent;
  b.commands.indent();
  ASSERT_EQ(b.selectionHost.indents.size(), 1u);
  EXPECT_EQ(b.selectionHost.indents[0], std::make_pair(false, true));
  b.flags40 = mainwin::f40UseTabCharacter;
  b.commands.indent();
  EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), "\ta\n\tb");
  b.commands.unindent(false);
  // With false the command changes nothing; the same call with true below removes one tab from
  // each line.
  EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), "\ta\n\tb") << "Shift+Tab outside the views";
  b.commands.unindent(true);
  EXPECT_EQ(narrow(b.view->textRange(0, b.view->characterCount())), "a\nb");
}
