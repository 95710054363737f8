// The lexical checks of style text (comments, strings, escapes, numbers), ignore regions, and the value text check
// with its url() notes and links, through the CSS checker of an engine with a message list.
#include <gtest/gtest.h>

#include <cmath>

#include "base/exception.h"

#include "css_text_fixture.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_value_text.h"
#include "engine/rules/interpreter.h"

namespace {

using csstest::utf8;

class StyleTextChecks : public csstest::CssText {
protected:
  // Reads every token of text in value mode, quietly or not; the token texts.
  std::vector<std::string> tokens(std::u16string_view text) { return lexTexts(text, 9); }
  // The value text check of a url() at the start of text (quoted argument allowed, URL checks, no object).
  bool checkUrl(std::u16string_view text, uint32_t *status = nullptr, StyleToken *argument = nullptr) {
    StyleText cursor(source(text));
    return checkStyleValueText(&engine, nullptr, cursor, u"url", nullptr, argument, nullptr, status, 0x2C);
  }
  // Reads back what the check stored in one of the interpreter's script arrays. A missing array or
  // element gives "(none)", so a test fails with a readable text instead of following a null
  // pointer.
  std::string link(int64_t index, const char16_t *array = u"links") {
    VarStore *links = engine.interpreter->variables.find(std::u16string_view(array));
    if (!links || !links->arrayElement(index)) return "(none)";
    return utf8(links->arrayElement(index)->stringView());
  }
};

TEST_F(StyleTextChecks, NestedCommentWarningThreePerRun) {
  // Four comments contain a second start marker, one more than the limit, so the fourth must stay
  // silent. The tokens show that each comment still ends at its first end marker.
  EXPECT_EQ(tokens(u"/* a /* b */ x /* c /* d */ y /*/* e */ z /* /* */"), (std::vector<std::string>{"x", "y", "z"}));
  const auto nested = withId(2004060300);
  ASSERT_EQ(nested.size(), 3u);
  EXPECT_EQ(utf8(nested[0]->text.view()),
            "Found what looks like the start of a nested comment. Nested comments are invalid and can cause "
            "problems. This message is displayed up to 3 times.");
  EXPECT_EQ(nested[0]->location.column, 6);
  EXPECT_EQ(nested[0]->type, MsgRecord::typeWarning);
}

TEST_F(StyleTextChecks, UnclosedCommentAndDoubleSlash) {
  StyleText text(source(u"/* a"));
  StyleLexProblem unclosed;
  StyleToken comment;
  // An unclosed comment still counts as skipped: the call succeeds and the cursor goes to the end,
  // 4. The problem covers only the two characters of the start marker.
  EXPECT_TRUE(checker().lexer.skipComments(&comment, text, &unclosed, 0));
  EXPECT_EQ(unclosed.error, StyleLexError::unclosedComment);
  EXPECT_EQ(unclosed.offset, 0u);
  EXPECT_EQ(unclosed.length, 2u);
  EXPECT_EQ(text.position, 4u);
  EXPECT_EQ(utf8(comment.text()), "/* a");
  ASSERT_EQ(fresh().size(), 1u);
  EXPECT_EQ(fresh()[0]->number, 346);
  forget();
  StyleText quiet(source(u"a /* b"));
  // Starting after the "a", the call passes the space. The offset 2 is counted from the start of
  // the text, not from the cursor, which would give 1.
  quiet.position = 1;
  // 0x4 suppresses the message only; the problem is still filled in for the caller.
  EXPECT_TRUE(checker().lexer.skipComments(nullptr, quiet, &unclosed, 0x4));
  EXPECT_EQ(unclosed.error, StyleLexError::unclosedComment);
  EXPECT_EQ(unclosed.offset, 2u);
  EXPECT_TRUE(fresh().empty());

  forget();
  StyleText slashes(source(u"// note"));
  // Two slashes are no CSS comment, so nothing is read, but the hint is given.
  EXPECT_FALSE(checker().lexer.scanComment(nullptr, slashes, nullptr, 0));
  ASSERT_EQ(fresh().size(), 1u);
  EXPECT_EQ(utf8(fresh()[0]->text.view()),
            "Trying to specify a comment? In CSS, to specify a comment, use only the /* comment */ format.");
  forget();
  StyleText scheme(source(u"a: url(ftp://x)"));
  scheme.position = 10;
  EXPECT_FALSE(checker().lexer.scanComment(nullptr, scheme, nullptr, 0));
  EXPECT_TRUE(fresh().empty());
}

TEST_F(StyleTextChecks, IgnoreRegionsEndAtTheNearestEndMarker) {
  // Either end marker closes a region, whichever kind opened it. The region ends before b, and the
  // leftover end marker is then read as an ordinary comment.
  EXPECT_EQ(tokens(u"/*brdignore*/ a /*/brdignore*/ b /*/qnbignore*/"), (std::vector<std::string>{"b"}));
  EXPECT_EQ(tokens(u"/*qnbignore*/ a /*/brdignore*/ b"), (std::vector<std::string>{"b"}));
  EXPECT_EQ(tokens(u"10px /*qnbignore*/ some words /*/qnbignore*/"), (std::vector<std::string>{"10px"}));
  // A start marker without an end marker: the rest is read after the marker on the next call.
  StyleText text(source(u"/*qnbignore*/ a b"));
  // The marker is 2 + 9 + 2 = 13 characters long, so only the marker is passed and "a b" stays
  // readable.
  EXPECT_TRUE(checker().lexer.skipComments(text, 0));
  EXPECT_EQ(text.position, 13u);
  EXPECT_TRUE(fresh().empty());
}

TEST_F(StyleTextChecks, BadEscapeReportedOncePerPlace) {
  // Reading the same text twice meets the same bad escape at the same place, which must give one
  // message and not two.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(tokens(u"a\\\nb"), (std::vector<std::string>{"a\\", "b"}));
  const auto bad = withId(2014010201);
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_EQ(bad[0]->location.line, 1);
  EXPECT_EQ(bad[0]->location.column, 2);
  EXPECT_EQ(bad[0]->location.length, 1);
  // 0xD is the 9 of the other reads plus 0x4. This escape stands at column 3, a new place, so only
  // the quiet bit keeps the count at 1.
  EXPECT_EQ(lexTexts(u"x \\\n", 0xD).size(), 2u); // quiet
  EXPECT_EQ(withId(2014010201).size(), 1u);
}

TEST_F(StyleTextChecks, StringStatus) {
  // 9 is none of the statuses expected below, so a call that leaves it unwritten is noticed.
  uint32_t status = 9;
  StyleText open(source(u"\"abc"));
  StyleLexProblem unclosed;
  // On an unclosed string the cursor stays at 0, so the caller can decide how to go on. The
  // problem's offset 1 is the character after the mark, which becomes column 2 in the message.
  EXPECT_FALSE(checker().lexer.c_str(nullptr, open, &status, 0, &unclosed));
  EXPECT_EQ(status, 1u);
  EXPECT_EQ(open.position, 0u);
  EXPECT_EQ(unclosed.error, StyleLexError::unclosedString);
  EXPECT_EQ(unclosed.offset, 1u);
  EXPECT_EQ(unclosed.length, 1u);
  EXPECT_TRUE(withId(2014102000).empty()); // the caller reports it
  reportStyleLexProblem(checker(), open, unclosed);
  ASSERT_EQ(withId(2014102000).size(), 1u);
  EXPECT_EQ(withId(2014102000)[0]->location.column, 2);
  StyleText empty(source(u"'' x"));
  StyleToken out;
  // The problem object still holds the unclosed string from above; a successful read has to reset
  // it, as the check two lines down shows.
  EXPECT_TRUE(checker().lexer.c_str(&out, empty, &status, 0, &unclosed));
  EXPECT_EQ(status, 2u);
  EXPECT_FALSE(unclosed);
  EXPECT_EQ(empty.position, 2u);
  StyleText last(source(u" 'a'"));
  EXPECT_TRUE(checker().lexer.c_str(&out, last, &status, 0, nullptr));
  EXPECT_EQ(status, 4u);
  EXPECT_EQ(utf8(out.text()), "a");
  StyleText none(source(u"x"));
  // With flag 1 a text that begins with no quotation mark is a plain false; without it the same
  // text is a caller's error and throws.
  EXPECT_FALSE(checker().lexer.c_str(nullptr, none, &status, 1, nullptr));
  EXPECT_THROW(checker().lexer.c_str(nullptr, none, &status, 0, nullptr), Exception);
}

TEST_F(StyleTextChecks, Numbers) {
  struct Case {
    const char16_t *text;
    bool read;
    double value;
    uint64_t set;    // flags that must be set
    uint64_t clear;  // flags that must be clear
    uint32_t after;  // the read position afterwards
  };
  // The e of "1em" has no digits after it, so it is no exponent and reading stops at 1, before the
  // unit. "1e999" is too large and becomes the largest finite double. In the last row 2 spaces, 7
  // comment characters, a space and the digit make 11. A failed read leaves the cursor at 0.
  const Case cases[] = {
      {u"-0", true, 0, 0x800 | 0x4, 0x2, 2},
      {u"1e3", true, 1000, 0x8000 | 0x1000, 0, 3},
      {u"1em", true, 1, 0x8000 | 0x4000, 0x1000, 1},
      {u".5", true, 0.5, 0x8 | 0x4000, 0x800, 2},
      {u"-2 px", true, -2, 0x2 | 0x100 | 0x1000, 0x4000, 2},
      {u"761", true, 761, 0x2000 | 0x1000, 0x4000, 3},
      {u"1e999", true, 1.7976931348623157e308, 0x1000, 0, 5},
      {u"abc", false, 0, 0x40, 0, 0},
      {u"  /* c */ 5", true, 5, 0x1, 0, 11},
  };
  for (const Case &c : cases) {
    StyleText text(source(c.text));
    double value = -1;
    uint64_t flags = 0;
    StyleToken number;
    EXPECT_EQ(checker().lexer.scanNumber(&number, &value, text, &flags, 0), c.read) << utf8(c.text);
    // After a failed read only the flags and the position are checked; nothing is promised about
    // the value.
    if (c.read) {
      EXPECT_DOUBLE_EQ(value, c.value) << utf8(c.text);
    }
    EXPECT_EQ(flags & c.set, c.set) << utf8(c.text);
    EXPECT_EQ(flags & c.clear, 0u) << utf8(c.text);
    EXPECT_EQ(text.position, c.after) << utf8(c.text);
  }
  EXPECT_TRUE(fresh().empty());
  // A point with no digit after it is still read as a number and sets 0x8, as ".5" does, but it
  // brings a message placed on the point.
  StyleText dot(source(u"1."));
  uint64_t flags = 0;
  EXPECT_TRUE(checker().lexer.scanNumber(nullptr, nullptr, dot, &flags, 0));
  EXPECT_NE(flags & 0x8, 0u);
  ASSERT_EQ(fresh().size(), 1u);
  EXPECT_EQ(fresh()[0]->number, 360);
  EXPECT_EQ(fresh()[0]->location.column, 2);
  setMessageIds(true); // the digit-count warning carries its id only then
  StyleText digits(source(u"1234567px"));
  EXPECT_TRUE(checker().lexer.scanNumber(nullptr, nullptr, digits, &flags, 0x8));
  ASSERT_EQ(withId(2022122100).size(), 1u);
  EXPECT_EQ(utf8(withId(2022122100)[0]->text.view()),
            "Possibly too many digits (7). Ensure that this is correct, necessary, and/or as desired. This message is "
            "displayed up to 5 times.");
  StyleText more(source(u"5 x"));
  EXPECT_TRUE(checker().lexer.scanNumber(nullptr, nullptr, more, &flags, 1));
  EXPECT_NE(flags & 0x80, 0u);
}

TEST_F(StyleTextChecks, UnquotedUrlWithASpace) {
  setMessageIds(true);
  StyleToken argument;
  uint32_t status = 0;
  EXPECT_TRUE(checkUrl(u"url(a b.png)", &status, &argument));
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(utf8(argument.text()), "a b.png");
  const auto escape = withId(2015052701);
  ASSERT_EQ(escape.size(), 1u);
  EXPECT_EQ(escape[0]->location.column, 6); // the space
  EXPECT_EQ(withId(2016053100).size(), 1u);
  // The link and its kind are stored under the same index in two arrays, and the text keeps its
  // unescaped space.
  EXPECT_EQ(link(0), "a b.png");
  EXPECT_EQ(link(0, u"linkstypes"), "CSS url()");
}

TEST_F(StyleTextChecks, UrlNotes) {
  EXPECT_TRUE(checkUrl(u"url()"));
  ASSERT_EQ(withId(2022061100).size(), 1u);
  EXPECT_EQ(utf8(withId(2022061100)[0]->text.view()), "Missing URL in url().");
  forget();
  // A bare fragment and a quoted URL bring no note, even with spaces inside the parentheses.
  EXPECT_TRUE(checkUrl(u"url(#frag)"));
  EXPECT_TRUE(checkUrl(u"url( \"a.png\" )"));
  EXPECT_TRUE(fresh().empty());
  // The leading spaces put the URL at four different columns, so a limit by place alone would
  // allow four notes. Three shows that the note is also limited by number.
  for (const char16_t *text : {u"url(b.png)", u" url(b.png)", u"  url(b.png)", u"   url(b.png)", u"url(b.png)"})
    EXPECT_TRUE(checkUrl(text));
  EXPECT_EQ(withId(2016053100).size(), 3u);
  // Typographic quotation marks do not quote in CSS: they become part of the URL, which gets a
  // note of its own.
  EXPECT_TRUE(checkUrl(u"url(\u2018c.png\u2019)"));
  EXPECT_EQ(withId(2023080200).size(), 1u);
  EXPECT_TRUE(checkUrl(u"url(data:image/png;base64,AAAA)"));
  EXPECT_EQ(withId(2014010801).size(), 1u);
}

TEST_F(StyleTextChecks, ValueTextWalk) {
  uint32_t status = 0;
  StyleText text(source(u"url(\"a\" b)"));
  // The result says that the function was recognized, not that its text is valid: the stray b
  // gives a message and status bits while the call still returns true.
  EXPECT_TRUE(checkStyleValueText(&engine, nullptr, text, u"url", nullptr, nullptr, nullptr, &status, 0x24));
  EXPECT_EQ(status, 0x18u);
  ASSERT_EQ(fresh().size(), 1u);
  EXPECT_EQ(fresh()[0]->number, 351);
  forget();
  // White space before the parenthesis is reported, but the call is still read as url().
  StyleText space(source(u"url (\"a\")"));
  EXPECT_TRUE(checkStyleValueText(&engine, nullptr, space, u"url", nullptr, nullptr, nullptr, &status, 0x24));
  ASSERT_EQ(fresh().size(), 1u);
  EXPECT_EQ(fresh()[0]->number, 349);
  forget();
  StyleText open(source(u"url(\"a"));
  // Unlike a direct call of c_str, this check reports the unclosed string itself.
  EXPECT_TRUE(checkStyleValueText(&engine, nullptr, open, u"url", nullptr, nullptr, nullptr, &status, 0x24));
  EXPECT_EQ(status, 0x2Cu);
  EXPECT_EQ(withId(2014102000).size(), 1u);
  forget();
  StyleText rgb(source(u"rgb(1, 2"));
  EXPECT_TRUE(checkStyleValueText(&engine, nullptr, rgb, u"rgb", nullptr, nullptr, nullptr, &status, 0x20));
  ASSERT_EQ(fresh().size(), 1u);
  EXPECT_EQ(utf8(fresh()[0]->text.view()),
            "Cannot find the right parenthesis for rgb(). Check for mismatched and missing parentheses and other "
            "syntax errors.");
  forget();
  // The quick rejection and a name that only begins a longer name.
  StyleText other(source(u"xyz(1)"));
  const uint32_t start = 0;
  EXPECT_FALSE(checkStyleValueText(&engine, nullptr, other, u"rgb", &start, nullptr, nullptr, nullptr, 0x20));
  StyleText longer(source(u"urlx(a)"));
  // The whole name has to match: "urlx" begins with "url" but is another function, so it is
  // refused without a message.
  EXPECT_FALSE(checkStyleValueText(&engine, nullptr, longer, u"url", nullptr, nullptr, nullptr, &status, 0x20));
  EXPECT_TRUE(fresh().empty());
  StyleText bare(source(u"url"));
  // The bare name is refused as well, but here the missing parenthesis is reported and noted in
  // the status.
  EXPECT_FALSE(checkStyleValueText(&engine, nullptr, bare, u"url", nullptr, nullptr, nullptr, &status, 0x20));
  EXPECT_EQ(status, 0x2u);
  ASSERT_EQ(fresh().size(), 1u);
  EXPECT_EQ(fresh()[0]->number, 353);
  // A quiet group walk steps over the quotation marks one by one.
  forget();
  StyleText group(source(u"(a \"b\" c) d"));
  uint32_t end = 0;
  // The empty name selects a plain group. The reported end, 8, is the index of the closing
  // parenthesis itself, so the d after it is not touched.
  EXPECT_TRUE(checkStyleValueText(&engine, nullptr, group, u"", nullptr, nullptr, &end, nullptr, 0x820));
  EXPECT_EQ(end, 8u);
  EXPECT_TRUE(fresh().empty());
}

TEST_F(StyleTextChecks, UrlDataArgumentHoldsItsSemicolon) {
  // The semicolon inside the unquoted argument must not end the token, or a data URL would fall
  // into two pieces.
  EXPECT_EQ(tokens(u"url(data:image/png;base64,AAAA) x"),
            (std::vector<std::string>{"url(data:image/png;base64,AAAA)", "x"}));
}

} // namespace

namespace {

class TrailingText : public csstest::CssText {
protected:
  // Places the cursor where a caller stands after reading a value and returns what the check makes
  // of the rest; 0 means that nothing counts as extra.
  int32_t check(std::u16string_view text, uint32_t from, uint32_t flags) {
    StyleText cursor(source(text));
    cursor.position = from;
    return checker().lexer.checkNoExtraText(nullptr, cursor, nullptr, nullptr, flags);
  }
};

TEST_F(TrailingText, CommentsIgnoreRegionsAndWhiteSpaceLeaveNothing) {
  EXPECT_EQ(check(u"red /* c */", 3, 1), 0);
  EXPECT_EQ(check(u"10px /*qnbignore*/ some words /*/qnbignore*/", 4, 1), 0);
  // The region is closed by the other kind of end marker, and the spaces after it do not count
  // either.
  EXPECT_EQ(check(u"10px /*brdignore*/ x /*/qnbignore*/  ", 4, 1), 0);
  EXPECT_EQ(check(u"a   ", 1, 1), 0);
  EXPECT_TRUE(fresh().empty());
  StyleText cursor(source(u"x"));
  EXPECT_EQ(checker().lexer.checkNoExtraText(nullptr, cursor, nullptr, nullptr, 0), 1);
  EXPECT_EQ(checker().lexer.checkNoExtraText(nullptr, cursor, nullptr, nullptr, 2), 0);
}

TEST_F(TrailingText, ExtraTextIsReported) {
  // 4 is the position just after "10px". Two spaces are passed, so the message stands at column 7,
  // and its quotation leaves out the trailing space.
  EXPECT_EQ(check(u"10px  foo ", 4, 1), 3);
  ASSERT_EQ(fresh().size(), 1u);
  EXPECT_EQ(fresh()[0]->number, 383);
  EXPECT_EQ(fresh()[0]->location.column, 7);
  EXPECT_NE(utf8(fresh()[0]->text.view()).find("\"foo\""), std::string::npos);
  forget();
  EXPECT_EQ(check(u"10px foo", 4, 0x83), 1); // boolean form, no message
  EXPECT_TRUE(fresh().empty());
  StyleText one(source(u" 1"));
  EXPECT_TRUE(checker().lexer.hasExtraText(one, 0x80));
}

TEST_F(TrailingText, MissingSemicolonHint) {
  StrStore message(u"Found it.");
  // Spaces around the property name and before the colon do not hide the declaration. The hint is
  // added after the existing sentence, with a space between.
  EXPECT_TRUE(checker().lexer.appendMissingSemicolonHint(nullptr, message, u" color : red", false));
  EXPECT_EQ(utf8(message.view()),
            "Found it. Is the previous declaration missing the ending semicolon? This appears to be a CSS property or "
            "declaration.");
  StrStore top(u"x");
  // "top" is refused in this mode, and "colour" is not a CSS property. On false the message must
  // stay as it was.
  EXPECT_FALSE(checker().lexer.appendMissingSemicolonHint(nullptr, top, u"top: 0", true));
  EXPECT_FALSE(checker().lexer.appendMissingSemicolonHint(nullptr, top, u"colour: red", true));
  EXPECT_EQ(utf8(top.view()), "x");
}

} // namespace

namespace {

class TextCursors : public csstest::CssText {};

TEST_F(TextCursors, FunctionCallsAndNumberHints) {
  // Leading space, letter case and a space before the parenthesis are all accepted, but "rgba"
  // must not pass for "rgb".
  EXPECT_TRUE(isFunctionCallAt(StyleText(source(u"  RGB (1)")), u"rgb"));
  EXPECT_FALSE(isFunctionCallAt(StyleText(source(u"rgba(1)")), u"rgb"));
  StrStore message(u"Bad.");
  // The hint needs a unit that stands apart from its number, and it quotes the unit as written,
  // "PX". A unit alone gets it as well; "10px", where the two touch, does not.
  EXPECT_TRUE(checker().lexer.appendMissingNumberHint(message, u"10 PX"));
  EXPECT_EQ(utf8(message.view()), "Bad. If this value should be a length, then a number should immediately precede "
                                   "\"PX\", with no whitespace between the number and the unit.");
  StrStore alone;
  EXPECT_TRUE(checker().lexer.appendMissingNumberHint(alone, u"px"));
  StrStore none;
  EXPECT_FALSE(checker().lexer.appendMissingNumberHint(none, u"10px"));
}

} // namespace
