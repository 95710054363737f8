// The lexical problems of style text through the engine library with the default configuration: unclosed strings
// in values, selectors and at-rule preludes, bad escapes before a line end, a form feed and the end of the sheet,
// unclosed comments at the end and in the middle, nested comments and "//", and unclosed parentheses. Each sheet's
// messages are pinned whole and in their order, since the lexical ones come from readers that other checks share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

// The class adds nothing to its base, which supplies sheet(); it only gives these tests a suite
// name of their own.
class LexicalProblems : public csstest::SheetMessages {};

// Builds the text for either quotation mark, as sheets with both kinds are listed. The message is
// placed on the character after the opening mark, with length 1, not on the mark itself. In p {
// content: "abc the mark is at column 14 and the message at column 15. The same holds inside
// attribute selectors, at-rule preludes and url(), so a change in one reader that moves the
// position shows up against the others.
std::u16string unclosedString(std::u16string_view mark) {
  return u"Found a quoted string with a start quotation mark (" + std::u16string(mark) +
         u") but the matching end quotation mark was not found. Is it missing or misplaced?";
}
// The argument is either a function name such as rgb() or the words "this function". An unclosed
// rgb() brings both messages: in p { color: rgb(1, 2, 3; } the first stands at column 12, on the
// name, and the second at column 15, on the parenthesis. An unclosed calc() or url() brings only
// the second. With nested parentheses the outer one is named: in calc(1px + (2px * 3) the inner
// pair is closed, so the message points at column 16, the parenthesis of calc.
std::u16string rightParenthesis(std::u16string_view what) {
  return u"Cannot find the right parenthesis for " + std::u16string(what) +
         u". Check for mismatched and missing parentheses and other syntax errors.";
}
const std::u16string badEscape =
    u"Bad escaped character? An escaped character is usually represented by a backslash character ('\\') followed "
    u"by 1 to 6 hexadecimal digits followed by an optional space character.";
const std::u16string unclosedComment =
    u"Cannot find the end of this comment. It should be closed with the \"*/\" characters. The correct format for a "
    u"style sheet comment is \"/* comment */\" (without the quotes).";
const std::u16string nestedComment = u"Found what looks like the start of a nested comment. Nested comments are "
                                     u"invalid and can cause problems. This message is displayed up to 3 times.";
// Points at the left brace, column 3 in these sheets, and comes first in each list that has it. It
// appears when the text runs out inside the block, as when the right brace is swallowed by an
// unclosed comment. An unclosed parenthesis does not swallow the brace: p { color: rgb(1, 2, 3; }
// has no such message, but the same text cut off after the 3 does.
const std::u16string unclosedBlock = u"Cannot find the matching right (end) curly brace ('}') for this block. Is the "
                                     u"right curly brace missing, misplaced, or commented out?";
// The hint sits on the word color, hence its length of 5, and does not need a valid value: the
// sheet with red and a stray backslash gets it as well. That makes it a marker of how far reading
// went. In p { content: "abc; color: red } it stands at column 20, which shows that the unclosed
// string ends at the semicolon and the next declaration is read as usual.
const std::u16string backgroundHint =
    u"When a foreground color is defined, consider also defining a background color (by using the \"background\" or "
    u"\"background-color\" property). This message is displayed up to 5 times.";
// Belongs to the sheet as a whole, so line, column and length are -1. It stands after the messages
// that have a position.
const std::u16string detected = u"[Info] CSS document detected.";

// One input with its full result. A new sheet needs all of its messages listed, including hints
// and information, or the size comparison fails.
struct Sheet {
  const char16_t *css;
  // Type 1 is an error, 2 a warning, 3 information, and 4 a hint or tip. A length of -1 occurs
  // where a message has a position but no extent, as in the @media sheet whose block is missing:
  // its 39 characters end before column 40, where both block messages stand.
  std::vector<Msg> expected; // every message of the sheet in its order: type, id, line, column, length, text
};

// Compares the six fields exactly. A -1 is an ordinary value here and not a wildcard, so an
// expected id of -1 matches only a message that carries no other id.
bool sameMessages(const std::vector<Msg> &got, const std::vector<Msg> &expected) {
  // The sizes come first because the loop indexes both lists with the same i.
  if (got.size() != expected.size()) return false;
  for (size_t i = 0; i < got.size(); ++i) {
    const Msg &a = got[i];
    const Msg &b = expected[i];
    if (a.type != b.type || a.id != b.id || a.line != b.line || a.column != b.column || a.length != b.length ||
        a.text != b.text)
      return false;
  }
  return true;
}

// The order is part of the expectation and does not follow the columns: in the @import sheet
// column 10 comes before column 9. Sorting either list before the comparison would hide a change
// in the order in which the readers report.
TEST_F(LexicalProblems, EachSheetsMessagesInOrder) {
  // Some lists show what is read after the problem. The unclosed @import string is read on as a
  // selector, which brings the type selector error at column 9 and the class warning at column 12;
  // the @charset sheet has no such messages. In the sheet with // the two slashes start no
  // comment, so the x at column 20 is taken for a declaration without a colon. An unclosed calc()
  // adds two value errors when the sheet ends there, but none when the right brace follows.
  const std::vector<Sheet> sheets = {
      {u"p { content: \"abc; color: red }",
       {
           {1, -1, 1, 5, 7,
            u"The value of the \"content\" property is invalid. This value can be \"normal | none | [ "
            u"<content-replacement> | <content-list> ] [/ <alt-text> ]? | <element()>\"."},
           {1, 2014102000, 1, 15, 1, unclosedString(u"\"")},
           {4, 1020715167, 1, 20, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p {\n  content: 'abc\n}\nq { top: 0 }",
       {
           {1, -1, 2, 3, 7,
            u"The value of the \"content\" property is invalid. This value can be \"normal | none | [ "
            u"<content-replacement> | <content-list> ] [/ <alt-text> ]? | <element()>\"."},
           {1, 2014102000, 2, 13, 1, unclosedString(u"'")},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"a[title=\"x] { color: red }",
       {
           {1, -1, 1, 2, 8,
            u"Could not find the end bracket (']') for the attribute selector. Is it missing or misplaced?"},
           {1, 2014102000, 1, 10, 1, unclosedString(u"\"")},
           {4, 1020715167, 1, 15, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"@import \"x.css;\np { color: red }",
       {
           {1, 2026012949, 1, 1, 7, u"The @import at-rule has invalid syntax."},
           {1, 2014102000, 1, 10, 1, unclosedString(u"\"")},
           {1, 2024020900, 1, 9, 2, u"This type selector (element name) is invalid."},
           {2, 115, 1, 12, 4,
            u"It is recommended (but not required) that class selectors begin with a letter and contain only letters "
            u"(A-Z, a-z), numbers (0-9), underscores (_), and the hyphen character (-)."},
           {4, 1020715167, 2, 5, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"@charset \"utf-8;\np { color: red }",
       {
           {1, 2026012948, 1, 1, 8,
            u"This @charset syntax is invalid. Is the charset specified and enclosed in double quotes?"},
           {1, 2014102000, 1, 11, 1, unclosedString(u"\"")},
           {4, 1020715167, 2, 5, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"@media screen and \"x { p { color: red } }",
       {
           {1, 2019022502, 1, 15, 3, u"Missing or invalid <media-condition-without-or> after \"and\"."},
           {1, 2014102000, 1, 20, 1, unclosedString(u"\"")},
           {4, 1020715167, 1, 28, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { color: red\\\n}",
       {
           {1, -1, 1, 5, 5, u"This part of the property value is invalid: \"\\\". It should be removed or corrected."},
           {1, -1, 1, 5, 5, u"The value of the \"color\" property is invalid. This value can be \"<color>\"."},
           {1, 2014010201, 1, 15, 1, badEscape},
           {4, 1020715167, 1, 5, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { color: red }\n/* note",
       {
           {4, 1020715167, 1, 5, 5, backgroundHint},
           {1, -1, 2, 1, 2, unclosedComment},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { color: /* red; }\nq { top: 0 }",
       {
           {1, 2019070613, 1, 3, 1, unclosedBlock},
           {1, -1, 1, 5, 5, u"The \"color\" property is missing a value. This value can be \"<color>\"."},
           {1, -1, 1, 12, 2, unclosedComment},
           {4, 1020715167, 1, 5, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p /* x { color: red }",
       {
           {1, -1, 1, 3, 2, unclosedComment},
           {4, 1020715167, 1, 10, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"@media screen /* x { p { color: red } }",
       {
           {1, -1, 1, 15, 2, unclosedComment},
           {1, 2019070612, 1, 40, -1,
            u"Expected a right curly brace ('}') to end a block for @media here. Is it missing or misplaced?"},
           {1, 2019070609, 1, 40, -1,
            u"Expected a left curly brace ('{') to start a block for @media here. Is the block missing or misplaced? "
            u"The @media at-rule has the following syntax: @media <media-query-list> { <stylesheet> }."},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"/* a /* b */ p { color: red }",
       {
           {2, 2004060300, 1, 6, 2, nestedComment},
           {4, 1020715167, 1, 18, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
           {3, 2017111800, -1, -1, -1, u"[Info] Congratulations! No errors were found (but there is 1 warning)."},
       }},
      {u"p { color: rgb(1, 2, 3; }",
       {
           {1, 2019070606, 1, 12, 1, rightParenthesis(u"rgb()")},
           {1, 2019070606, 1, 15, 1, rightParenthesis(u"this function")},
           {4, 1020715167, 1, 5, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { width: calc(1px + (2px * 3) }",
       {
           {1, 2019070606, 1, 16, 1, rightParenthesis(u"this function")},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { background: url(a.png }",
       {
           {1, -1, 1, 5, 10, u"Expected a number around here instead of \"url(a.png\"."},
           {1, -1, 1, 5, 10,
            u"The value of the \"background\" shorthand property is invalid. This value can be \"<bg-layer>#? , "
            u"<final-bg-layer>\"."},
           {1, 2019070606, 1, 20, 1, rightParenthesis(u"this function")},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { color: red; // x\n}",
       {
           {1, 2026012945, 1, 17, 2,
            u"Trying to specify a comment? In CSS, to specify a comment, use only the /* comment */ format."},
           {1, 2022100401, 1, 20, -1,
            u"Bad CSS declaration; cannot find the colon separating the property name from its value."},
           {4, 1020715167, 1, 5, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { color: red\\\f}",
       {
           {1, -1, 1, 5, 5, u"This part of the property value is invalid: \"\\\". It should be removed or corrected."},
           {1, -1, 1, 5, 5, u"The value of the \"color\" property is invalid. This value can be \"<color>\"."},
           {1, 2014010201, 1, 15, 1, badEscape},
           {4, 1020715167, 1, 5, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { color: r\\",
       {
           {1, 2019070613, 1, 3, 1, unclosedBlock},
           {1, -1, 1, 5, 5, u"The value of the \"color\" property is invalid. This value can be \"<color>\"."},
           {1, 2014010201, 1, 13, 1, badEscape},
           {4, 1020715167, 1, 5, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { font-family: a\\\n b\\\n }",
       {
           {1, -1, 1, 5, 11,
            u"The value of the \"font-family\" property is invalid. This value can be \"[ <font-family-name> | "
            u"<generic-font-family> ]#\"."},
           {2, 2011101806, 1, 18, 3,
            u"The font family name \"a\\ \" contains one or more space characters but is not quoted. If this is more "
            u"than one font name then there may be one or more missing commas. This message is displayed up to 3 "
            u"times."},
           {2, 2021091000, 1, 18, 6,
            u"A generic font family name should usually be specified as the last font family name but no generic "
            u"font family was specified. This message is displayed up to 10 times."},
           {1, 2014010201, 2, 3, 1, badEscape},
           {1, -1, 2, 2, 2, u"This part of the property value is invalid (or contains an error): \"b\\\"."},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { margin: 1px\\\n 2px\\\n }",
       {
           {1, -1, 1, 5, 6,
            u"The \"1px\\  2px\\\" value contains a number but no percent character (%). If this value is a percent, "
            u"then the percent character needs to be used."},
           {1, -1, 1, 5, 6,
            u"The value of the \"margin\" shorthand property is invalid. This value can be \"<'margin-top'>{1,4}\"."},
           {1, 2014010201, 2, 5, 1, badEscape},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"@font-face { font-family: a\\\n; src: url(a.woff) }",
       {
           {2, 2021030100, 1, 1, 10,
            u"The @font-face at-rule is missing a \"font-display\" descriptor. Visit "
            u"https://www.w3.org/TR/css-fonts-4/#font-display-desc for more information. This message is displayed "
            u"up to 3 times."},
           {1, -1, 1, 14, 11,
            u"The value of the \"font-family\" descriptor is invalid. This value can be \"<font-family-name>\"."},
           {1, 2014010201, 1, 28, 1, badEscape},
           {4, 2016053100, 2, 12, 6,
            u"It is recommended that URLs be enclosed in single or double quotes. This message is displayed up to 3 "
            u"times."},
           {4, 2009120300, 2, 8, 11,
            u"When using downloadable fonts, be sure that font usage complies with the font's licensing terms. Many "
            u"commercial fonts do not allow web downloading. This message is displayed only once."},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { background: url(\"a.png) }",
       {
           {1, 2015052701, 1, 21, 1,
            u"Using the legacy <url> syntax (with the URL not in quotation marks) means that parenthesis, whitespace "
            u"characters, single quotes, and double quotes in a URL must be escaped with a backslash. This message "
            u"is displayed for the first character in an unquoted URL that must be escaped but isn't."},
           {1, 2019070605, 1, 21, 1,
            u"The value for \"url\" contains a misplaced quotation character. If this character is actually part of "
            u"a valid value, then the entire value should be enclosed in double or single quotes."},
           {1, 2014102000, 1, 22, 1, unclosedString(u"\"")},
           {4, 2016053100, 1, 21, 6,
            u"It is recommended that URLs be enclosed in single or double quotes. This message is displayed up to 3 "
            u"times."},
           {4, 2013090609, 1, 17, 11,
            u"[Tip] Keep any downloaded background images to a minimum because they decrease performance and "
            u"increase data transfer. This message is displayed only once."},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { color: rgb(1, 2, 3",
       {
           {1, 2019070613, 1, 3, 1, unclosedBlock},
           {1, 2019070606, 1, 12, 1, rightParenthesis(u"rgb()")},
           {1, 2019070606, 1, 15, 1, rightParenthesis(u"this function")},
           {4, 1020715167, 1, 5, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { content: \"abc",
       {
           {1, 2019070613, 1, 3, 1, unclosedBlock},
           {1, -1, 1, 5, 7,
            u"The value of the \"content\" property is invalid. This value can be \"normal | none | [ "
            u"<content-replacement> | <content-list> ] [/ <alt-text> ]? | <element()>\"."},
           {1, 2014102000, 1, 15, 1, unclosedString(u"\"")},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { width: calc(1px + 2px",
       {
           {1, 2019070613, 1, 3, 1, unclosedBlock},
           {1, -1, 1, 5, 5, u"Expected a number around here instead of \"calc(1px + 2px\"."},
           {1, -1, 1, 5, 5,
            u"The value of the \"width\" property is invalid. This value can be \"auto | <box-size> | "
            u"<anchor-size()>\"."},
           {1, 2019070606, 1, 16, 1, rightParenthesis(u"this function")},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p:not([title=\"x]) { color: red }",
       {
           {1, -1, 1, 7, 8,
            u"Could not find the end bracket (']') for the attribute selector. Is it missing or misplaced?"},
           {1, 2014102000, 1, 15, 1, unclosedString(u"\"")},
           {4, 1020715167, 1, 21, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { color: red }\n/* a /* b",
       {
           {4, 1020715167, 1, 5, 5, backgroundHint},
           {1, -1, 2, 1, 2, unclosedComment},
           {2, 2004060300, 2, 6, 2, nestedComment},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { color: red } /* x",
       {
           {1, -1, 1, 18, 2, unclosedComment},
           {4, 1020715167, 1, 5, 5, backgroundHint},
           {3, 2002072600, -1, -1, -1, detected},
       }},
      {u"p { grid-template-areas: \"a b\" \"c d }",
       {
           {1, 2014102000, 1, 33, 1, unclosedString(u"\"")},
           {3, 2002072600, -1, -1, -1, detected},
       }},
  };
  // EXPECT_TRUE lets the loop go on after a mismatch, so one run shows all the sheets that
  // changed.
  for (const Sheet &s : sheets) {
    const auto messages = sheet(s.css);
    // The comparison yields only true or false, so the sheet and the full list it really produced
    // are printed for comparing by hand.
    EXPECT_TRUE(sameMessages(messages, s.expected)) << u16::toUtf8(s.css) << "\n" << markuptest::describe(messages);
  }
}

} // namespace
