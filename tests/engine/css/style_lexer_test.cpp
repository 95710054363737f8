// The CSS lexer's token table: where tokens begin and end in the value mode and the sheet parser's modes, strings,
// comments, escapes and function calls kept whole.
#include <gtest/gtest.h>

#include "css_text_fixture.h"
#include "engine/css/style_lexer.h"

namespace {

using csstest::utf8;
using Texts = std::vector<std::string>;

// One row of the token table: the text is read from its start to the end of the tokens under one
// set of flags, and the token texts must match in number and order. An empty list means that the
// read yields no token at all.
struct LexCase {
  const char16_t *text;
  // Mode bits, combined by OR: 9 is 0x8 | 0x1, and 0xD adds 0x4 to that.
  uint32_t flags;
  Texts tokens;
};

class StyleLexer : public csstest::CssText {};

// The same characters split differently by mode. With 9, a comma or colon is a token of its own,
// while other modes end the read at a delimiter: 0x10 gives only "a" for "a > b+c", and 0x4000
// stops before the brace but keeps the space in front of it.
TEST_F(StyleLexer, TokenTable) {
  const LexCase cases[] = {
      {u"1px solid rgb(0, 0, 0)", 9, {"1px", "solid", "rgb(0, 0, 0)"}},
      {u"a, b", 9, {"a", ",", "b"}},
      {u"#fff", 9, {"#fff"}},
      {u"a#b", 9, {"a", "#b"}},
      {u"10px/2", 9, {"10px", "/", "2"}},
      {u"*/", 9, {"*/"}},
      {u"abc\"d", 9, {"abc\"d"}},
      {u"a:b;c", 9, {"a", ":", "b", ";", "c"}},
      {u"f(a (b) c) e", 9, {"f(a (b) c)", "e"}},
      {u"f(\"c)\" d) e", 9, {"f(\"c)\" d)", "e"}}, // a leading string argument is read whole
      {u"f(a \"c)\" d", 0x5, {"f(a \"c)", "\"", "d"}}, // later quotation marks are single units
      {u"( a )", 9, {"(", "a", ")"}},
      {u"a /* x */ b/**/c", 9, {"a", "b", "c"}},
      {u"", 9, {}},
      {u"  /* only */  ", 9, {}},
      {u"*a", 9, {"*", "a"}},
      {u"screen and (color) {", 0x4000, {"screen and (color) "}},
      {u"a (b, c) , d", 0x20, {"a (b, c)"}},
      {u"a > b+c", 0x10, {"a"}},
      {u"div.x:hover", 0x100, {"div"}},
      {u"~=x", 0x80, {"~="}},
      {u"min-width: 10px) and", 0x10000, {"min-width: 10px"}},
      {u"a<b", 0x90000, {"a"}},
      {u"hover(x y).z", 0x1000, {"hover(x y)"}},
      {u"a.b c", 0x8000, {"a.b", "c"}},
      {u"/* c */a b", 0x100000 | 9, {"/* c */a", "b"}},
  };
  for (const LexCase &c : cases) EXPECT_EQ(lexTexts(c.text, c.flags), c.tokens) << utf8(c.text) << " " << c.flags;
  // No row may leave a message behind, not even the one with the unpaired quotation mark.
  EXPECT_TRUE(fresh().empty());
}

TEST_F(StyleLexer, StringsAndTheirKinds) {
  // The marks are not part of a string's text; the kind alone tells which mark enclosed it.
  const std::vector<csstest::LexedToken> tokens = lex(u"'x' y \"z\"", 9);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].text, "x");
  EXPECT_EQ(tokens[0].kind, apostropheStyleString);
  EXPECT_EQ(tokens[1].text, "y");
  EXPECT_EQ(tokens[1].kind, otherStyleToken);
  EXPECT_EQ(tokens[2].text, "z");
  EXPECT_EQ(tokens[2].kind, quotedStyleString);
  // Without flag 0x8 a quotation mark is an ordinary unit.
  EXPECT_EQ(lexTexts(u"'x'", 1), (Texts{"'x'"}));
}

TEST_F(StyleLexer, TokenFieldsAndReadPosition) {
  StyleSource &text = source(u"a  /* c */ \"q\" rgb(1)");
  StyleText cursor(text);
  StyleToken token;
  StyleLexResult lexed;
  ASSERT_TRUE(checker().lexer.getNextToken(token, cursor, &lexed, 9));
  EXPECT_EQ(token.startChar, 0u);
  EXPECT_EQ(token.tokenFlags & StyleToken::precededBySpace, 0u);
  // The cursor stops right behind the token; the spaces and the comment at offsets 1 to 10 are
  // left for the next read.
  EXPECT_EQ(cursor.position, 1u);
  ASSERT_TRUE(checker().lexer.getNextToken(token, cursor, &lexed, 9));
  EXPECT_EQ(utf8(token.text()), "q");
  EXPECT_EQ(lexed.kind, quotedStyleString);
  EXPECT_TRUE(token.isQuoted());
  EXPECT_NE(token.textFlags & StyleToken::doubleQuoted, 0u);
  EXPECT_EQ(token.startIndex, 10); // after the comment
  // The opening mark is at offset 11, so the text starts at 12. The cursor ends at 14, past the
  // closing mark at 13.
  EXPECT_EQ(token.startChar, 12u);
  EXPECT_NE(token.tokenFlags & StyleToken::precededBySpace, 0u);
  EXPECT_NE(token.tokenFlags & StyleToken::notFunctionCall, 0u);
  EXPECT_EQ(cursor.position, 14u);
  const Location where = token.location(); // widened over the marks
  // Columns count from 1: the mark at offset 11 is column 12, and the length of 3 covers q with
  // both marks.
  EXPECT_EQ(where.column, 12);
  EXPECT_EQ(where.length, 3);
  ASSERT_TRUE(checker().lexer.getNextToken(token, cursor, &lexed, 9));
  EXPECT_EQ(utf8(token.text()), "rgb(1)");
  EXPECT_TRUE(token.isFunction());
  // At the end of the text the read fails and also empties the token, so nothing of "rgb(1)"
  // remains in it.
  EXPECT_FALSE(checker().lexer.getNextToken(token, cursor, &lexed, 9));
  EXPECT_EQ(lexed.kind, otherStyleToken);
  EXPECT_TRUE(token.isEmpty());
}

TEST_F(StyleLexer, AnEscapeStaysInsideItsToken) {
  StyleText cursor(source(u"a: \\31 0px b"));
  // Offset 3 is the backslash, so the read starts directly at the escape.
  cursor.position = 3;
  StyleToken token;
  ASSERT_TRUE(checker().lexer.getNextToken(token, cursor, nullptr, 9));
  EXPECT_EQ(utf8(token.text()), "\\31 0px");
  token.unescape();
  EXPECT_EQ(utf8(token.text()), "10px");
  // Index 1 of "10px" is the 0, which stands at offset 7 of the source, thus column 8. The escape
  // took four units, its closing space included, yet became one character.
  EXPECT_EQ(token.locationAt(1, 1).column, 8); // the 0 keeps its column
  EXPECT_TRUE(fresh().empty());
}

TEST_F(StyleLexer, UnclosedStringYieldsNoToken) {
  StyleText cursor(source(u"'abc"));
  StyleToken token;
  StyleLexResult lexed;
  EXPECT_FALSE(checker().lexer.getNextToken(token, cursor, &lexed, 9));
  EXPECT_EQ(lexed.kind, unclosedStyleString);
  ASSERT_EQ(withId(2014102000).size(), 1u);
  EXPECT_EQ(utf8(withId(2014102000)[0]->text.view()),
            "Found a quoted string with a start quotation mark (') but the matching end quotation mark was not "
            "found. Is it missing or misplaced?");
  // Drops the message of the first read, so that the check after the quiet read sees only what
  // that read adds.
  forget();
  EXPECT_TRUE(lex(u"'abc", 0xD).empty()); // quiet
  EXPECT_TRUE(withId(2014102000).empty());
}

TEST_F(StyleLexer, UnclosedGroupRunsToTheEnd) {
  // With the parenthesis never closed, the space after the comma does not split the token, and the
  // whole rest is returned along with one message.
  EXPECT_EQ(lexTexts(u"rgb(1, 2", 9), (Texts{"rgb(1, 2"}));
  EXPECT_EQ(fresh().size(), 1u);
  forget();
  // Quiet: url(, rgb(, hsl( and hwb( still count as found; another name goes on after its '('.
  EXPECT_EQ(lexTexts(u"url(a b", 0xD), (Texts{"url(a b"}));
  EXPECT_EQ(lexTexts(u"foo(a b", 0xD), (Texts{"foo(a", "b"}));
  EXPECT_TRUE(fresh().empty());
}

// The first lexical problem of a read is handed back with its place, quiet or not; a quiet read reports nothing.
TEST_F(StyleLexer, FirstProblemHandedBackWithItsPlace) {
  struct Case {
    const char16_t *text;
    uint32_t flags;
    StyleLexError error;
    // Counted from 0 in the source. For an unclosed string it is the unit after the opening mark
    // (mark at 2, offset 3 in the first row); for a comment, group or escape it is where the
    // opener itself starts, such as 3 for the parenthesis of "rgb(1, 2".
    uint32_t offset;
    uint32_t length;
  };
  const Case cases[] = {
      {u"  'abc", 9, StyleLexError::unclosedString, 3, 1},
      {u"\"a", 0xD, StyleLexError::unclosedString, 1, 1},
      {u"ab\\\n\\", 9, StyleLexError::badEscape, 2, 1},
      {u"x\\", 0xD, StyleLexError::badEscape, 1, 1},
      {u"a /* b", 11, StyleLexError::none, 0, 0}, // the comment ends the token: the next read finds it
      {u" /* b", 9, StyleLexError::unclosedComment, 1, 2},
      {u"/* a */ /* b", 0xD, StyleLexError::unclosedComment, 8, 2},
      {u"rgb(1, 2", 9, StyleLexError::unclosedGroup, 3, 1},
      {u"url(a b", 0xD, StyleLexError::unclosedGroup, 3, 1},
      {u"a(\"b", 9, StyleLexError::none, 0, 0},
      {u"a\\62 c", 9, StyleLexError::none, 0, 0},
  };
  for (const Case &c : cases) {
    forget();
    StyleText cursor(source(c.text));
    StyleToken token;
    StyleLexResult lexed;
    // The return value is not checked because the rows differ in it: an unclosed string gives no
    // token, an unclosed group does.
    checker().lexer.getNextToken(token, cursor, &lexed, c.flags);
    EXPECT_EQ(lexed.problem.error, c.error) << utf8(c.text);
    // Rows without an error carry zeros as their place, which are not compared.
    if (c.error != StyleLexError::none) {
      EXPECT_EQ(lexed.problem.offset, c.offset) << utf8(c.text);
      EXPECT_EQ(lexed.problem.length, c.length) << utf8(c.text);
    }
    if ((c.flags & style_lex::quiet) != 0) {
      EXPECT_TRUE(fresh().empty()) << utf8(c.text);
    }
  }
}

// Nesting depth must not cost call depth: the closed text has 100000 levels and must come back as
// one token of 200001 units.
TEST_F(StyleLexer, DeepNestingIsOneTokenWithoutRecursion) {
  std::u16string deep = u"f";
  for (int i = 0; i < 100000; ++i) deep += u'(';
  for (int i = 0; i < 100000; ++i) deep += u')';
  const Texts tokens = lexTexts(deep, 9);
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].size(), deep.size());
  // The same depth without any closing parenthesis still gives one token, and one message for the
  // whole group instead of one per level.
  std::u16string open = u"f";
  for (int i = 0; i < 100000; ++i) open += u'(';
  EXPECT_EQ(lexTexts(open, 9).size(), 1u);
  EXPECT_EQ(fresh().size(), 1u); // one missing-parenthesis error
}

} // namespace
