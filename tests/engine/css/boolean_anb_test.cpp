// Boolean expressions over a test, the and/or mixing error, the position error after "at", the SVG font note and
// the An+B notation.
#include <gtest/gtest.h>

#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

// Expressions and notations are matched directly on the tokens of one value, without a style sheet
// around them. value() turns a text into a StyleObject, a matcher moves that object's cursor, and
// the tests compare the result, the cursor and the messages stored since the last forget().
// matchBooleanExpr() is handed this function as its leaf test: it accepts the keyword "x" and
// nothing else, so the handling of "and", "or", "not" and parentheses is what decides the rest.
bool testX(StyleObject &object) { return object.matchKeyword(u"x"); }

class BooleanTest : public ValueTest {
protected:
  // Reads one expression from "text"; the cursor afterwards.
  bool expr(std::u16string_view text, uint64_t *cursor = nullptr, bool quiet = false) {
    StyleObject &object = value(u"width", text);
    // Has to be set before matching starts: it suppresses the messages and also changes how some
    // faulty chains and groups end.
    if (quiet) object.contextFlags |= StyleObject::Quiet;
    last = &object;
    const bool ok = object.matchBooleanExpr(testX);
    // Written on failure too, so a test can check that a failed match went back to the start.
    if (cursor) *cursor = object.cursor;
    return ok;
  }
  // The object of the latest expr() call, null before the first one. Tests read its tokens to
  // compare places, so it must be read before the next call replaces it.
  StyleObject *last = nullptr;
};

TEST_F(BooleanTest, ExpressionsAreReadWhole) {
  for (const char16_t *text :
       {u"x", u"not x", u"x and x and x", u"x or x", u"(x and x) or x", u"not (x)", u"(x and x) and not (x)"}) {
    uint64_t cursor = 0;
    EXPECT_TRUE(expr(text, &cursor)) << utf8(text);
    // The last text is left out because its chain stops early; its cursor is checked separately
    // after the loop.
    if (std::u16string_view(text) != u"(x and x) and not (x)") {
      EXPECT_EQ(cursor, last->tokens.size()) << utf8(text);
    }
    EXPECT_TRUE(fresh().empty()) << utf8(text);
  }
  // and cannot be followed by "not": the chain stops before it and the cursor stays on the and.
  uint64_t cursor = 0;
  EXPECT_TRUE(expr(u"(x and x) and not (x)", &cursor));
  // Parentheses are tokens of their own: "(", "x", "and", "x", ")" are 0 to 4, so 5 is the second
  // "and".
  EXPECT_EQ(cursor, 5u);
  EXPECT_FALSE(expr(u"y"));
  EXPECT_EQ(last->cursor, 0u);
}

TEST_F(BooleanTest, MixingAndWithOrIsAnErrorAtTheSecondWord) {
  struct Case {
    const char16_t *text;
    const char *message;
    int32_t id;
  } cases[] = {{u"x and x or x", "Expected \"and\" instead of \"or\" here.", 2025093001},
               {u"x or x and x", "Expected \"or\" instead of \"and\" here.", 2025093000}};
  for (const Case &c : cases) {
    // Without this the messages of the previous case would still be counted, and the check for
    // exactly one would fail.
    forget();
    uint64_t cursor = 0;
    EXPECT_TRUE(expr(c.text, &cursor));
    EXPECT_EQ(cursor, 4u); // on the last x
    const auto found = fresh();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(text(found[0]), c.message);
    EXPECT_EQ(found[0]->msgid, c.id);
    // The tokens are x, and, x, or, x, so index 3 is the second word, the one that differs from
    // the first. It is reported and then passed over, and the match still succeeds.
    EXPECT_EQ(found[0]->location.column, last->tokens[3].location().column);
  }
  // Quiet: the same chain, no message, the or left at the cursor.
  forget();
  uint64_t cursor = 0;
  EXPECT_TRUE(expr(u"x and x or x", &cursor, true));
  EXPECT_EQ(cursor, 3u);
  EXPECT_TRUE(fresh().empty());
}

TEST_F(BooleanTest, ChainsAndGroupsAtTheirEdges) {
  uint64_t cursor = 0;
  EXPECT_TRUE(expr(u"not x and x", &cursor));
  EXPECT_EQ(cursor, 2u); // no chain after a negated group
  // An "and" with no operand after it is given back, and the "x" alone counts as the match.
  EXPECT_TRUE(expr(u"x and", &cursor));
  EXPECT_EQ(cursor, 1u); // back on the and
  forget();
  EXPECT_TRUE(expr(u"(x and x", &cursor));
  EXPECT_FALSE(fresh().empty()); // the missing parenthesis
  forget();
  // Quiet turns the missing parenthesis into a failure with the cursor back at 0, so a caller can
  // try another reading. With messages on, the same text is reported and accepted.
  EXPECT_FALSE(expr(u"(x and x", &cursor, true));
  EXPECT_EQ(cursor, 0u);
  EXPECT_TRUE(fresh().empty());
}

TEST_F(BooleanTest, DeepGroupsStopAtTheNestingBoundWithoutHarm) {
  std::u16string text;
  for (int i = 0; i < 50000; ++i) text += u"( ";
  text += u"x";
  for (int i = 0; i < 50000; ++i) text += u" )";
  // Text after the deep group shows that the group is skipped up to its matching parenthesis and
  // that the chain goes on behind it.
  text += u" and x";
  uint64_t cursor = 0;
  EXPECT_TRUE(expr(text, &cursor));
  EXPECT_EQ(cursor, last->tokens.size());
  EXPECT_EQ(withId(2026121901).size(), 1u);
  // A depth left above 0 would count against every later value on the same checker.
  EXPECT_EQ(checker().functionDepth, 0u);
}

TEST_F(BooleanTest, ThePositionErrorAfterAt) {
  StyleObject &ended = value(u"shape-outside", u"10px at");
  // The cursor is set by hand, because no matcher has run. At 2 it is past the last token, so the
  // error can point no further than the "at" itself; in the second value a token is left at 2, and
  // both the wording and the place move to "foo".
  ended.cursor = 2;
  ended.reportExpectedPositionAfterAt(&ended.tokens[1], 2020090800);
  const MsgRecord *m = only(2020090800);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Expected a valid <position> after 'at'.");
  EXPECT_EQ(m->location.column, ended.tokens[1].location().column);
  EXPECT_TRUE(ended.contextFlags & StyleObject::ArgumentErrorReported);

  StyleObject &more = value(u"shape-outside", u"10px at foo bar");
  more.cursor = 2;
  more.reportExpectedPositionAfterAt(&more.tokens[1], 2020090801);
  m = only(2020090801);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Expected a valid <position> after 'at', with possible error around here or after.");
  EXPECT_EQ(m->location.column, more.tokens[2].location().column);
}

TEST_F(BooleanTest, TheSvgFontNoteIsGivenOnce) {
  StyleObject &a = value(u"src", u"url(a.svg) format(\"svg\")");
  a.noteSvgFont(a.tokens[1]);
  StyleObject &b = value(u"src", u"url(b.svg)");
  b.noteSvgFont(b.tokens[0]);
  // The two calls come from different values and places, so the single message is a limit on the
  // note itself. In the next line, rfind() with position 0 tests for a prefix.
  ASSERT_EQ(withId(2019031400).size(), 1u);
  EXPECT_EQ(text(withId(2019031400)[0]).rfind("SVG fonts are deprecated and have poor browser support.", 0), 0u);
}

TEST_F(BooleanTest, AnPlusB) {
  // The second argument 0 lets "odd" and "even" through. Spaces and comments may surround the sign
  // between the two parts, and letter case does not matter.
  for (const char16_t *text : {u"2n+1", u"2n + 1", u"-n+3", u"n", u"-n", u"+5", u"-2n-1", u"3N-2", u"odd", u"EVEN",
                               u"  2n+1 ", u"n/**/+/**/1", u"5", u"-3", u"+07"})
    EXPECT_TRUE(checker().checkAnPlusB(text, 0)) << utf8(text);
  // A space may not split "2n" or part a leading sign from its number, the second part needs a
  // sign, and both parts must be integers.
  for (const char16_t *text : {u"", u"2 n", u"n 1", u"2n+", u"+ 5", u"- n", u"1.5", u"2n+1.5", u"2n 1"})
    EXPECT_FALSE(checker().checkAnPlusB(text, 0)) << utf8(text);
  // With 1 as the second argument the two keywords are refused, while the notation itself still
  // passes.
  EXPECT_FALSE(checker().checkAnPlusB(u"odd", 1));
  EXPECT_FALSE(checker().checkAnPlusB(u"even", 1));
  EXPECT_TRUE(checker().checkAnPlusB(u"2n", 1));
}

} // namespace
