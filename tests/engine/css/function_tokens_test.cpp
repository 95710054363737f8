// Function-token productions, the white-space note, <dashed-ident>, plain custom identifiers and the token pass
// after a value check (unchecked function tokens and type notes).
#include <gtest/gtest.h>

#include "engine/css/css_functions.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

// A whole function, name, parentheses and arguments, is one token, so a match moves the cursor
// from 0 to 1. A failed match has to leave the cursor at 0, because the next production is tried
// from the same token.
TEST_F(ValueTest, MatchFunctionTakesAFunctionOfThatName) {
  for (const char16_t *text : {u"var(--x)", u"VAR(--x)"}) {
    StyleObject &object = value(u"width", text);
    EXPECT_TRUE(object.matchFunction(u"var")) << utf8(text);
    EXPECT_EQ(object.cursor, 1u);
    EXPECT_TRUE(object.tokens[0].tokenFlags & 0x20000u) << utf8(text); // dispatched
  }
  // These lack a parenthesis, only share the first letters of the name, or hold the function text
  // inside a string.
  for (const char16_t *text : {u"var", u"variable(1)", u"\"var(--x)\""}) {
    StyleObject &object = value(u"width", text);
    EXPECT_FALSE(object.matchFunction(u"var")) << utf8(text);
    EXPECT_EQ(object.cursor, 0u);
  }
  constexpr const char16_t *names[] = {u"counter", u"counters", u""};
  StyleObject &object = value(u"content", u"counters(a, \".\")");
  EXPECT_TRUE(object.matchFunctionIn(names));
}

TEST_F(ValueTest, WhiteSpaceBeforeAParenthesis) {
  StyleObject &object = value(u"width", u"calc (1px)");
  // The note looks at what follows the name, so the cursor is set as if the name token had just
  // been read.
  object.cursor = 1;
  object.noteSpaceBeforeParenthesis(&object.tokens[0], u"calc", 0);
  const MsgRecord *m = only(2026012929);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "If using the calc() function, there must not be any whitespace between the function name and "
                     "the left parenthesis.");
  // The message spans "calc (": four letters, the space and the parenthesis.
  EXPECT_EQ(m->location.length, 6);
  StyleObject &other = value(u"width", u"calc 1px");
  other.cursor = 1;
  other.noteSpaceBeforeParenthesis(&other.tokens[0], u"calc", 0);
  // The store still holds the first note, so a count of 1 shows that the second call, with a
  // number after the space, added none.
  EXPECT_EQ(withId(2026012929).size(), 1u);
}

TEST_F(ValueTest, DashedIdentifiers) {
  // Two hyphens with no name behind them are not accepted.
  StyleObject &bare = value(u"anchor-name", u"--");
  EXPECT_FALSE(bare.matchDashedIdent(1));
  StyleObject &a = value(u"anchor-name", u"--a");
  EXPECT_TRUE(a.matchDashedIdent(1));
  StyleObject &ident = value(u"anchor-name", u"ident(--a)");
  EXPECT_TRUE(ident.matchDashedIdent(0));
  StyleObject &plain = value(u"anchor-name", u"a");
  EXPECT_FALSE(plain.matchDashedIdent(0));
  EXPECT_EQ(plain.cursor, 0u);
}

TEST_F(ValueTest, TheTypeNoteOfATokenOfAnotherType) {
  StyleObject &zero = value(u"transition-delay", u"0");
  // Both types are set by hand, since no production has run here to fill them in.
  zero.tokens[0].expectedValueType = styleTypeTime;
  zero.tokens[0].valueType = styleTypeNumber;
  checker().checkFunctionTokens(zero);
  const MsgRecord *m = only(2026012930);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Should this be (or resolve to) a <time> instead of a <number>? Use 0s for 0 seconds.");

  StyleObject &calc = value(u"opacity", u"calc(1px)");
  // Only the expected type is set; the pass works out the length itself from the 1px argument.
  calc.tokens[0].expectedValueType = styleTypeNumber;
  checker().checkFunctionTokens(calc); // the calc() is checked and typed first, then compared
  // The note about the zero above is still in the store, hence two. Their order is left open, so
  // the text is looked for in both.
  const auto found = withId(2026012930);
  ASSERT_EQ(found.size(), 2u);
  const bool first = text(found[0]) == "Should this function resolve to a <number> instead of a <length>?";
  const bool second = text(found[1]) == "Should this function resolve to a <number> instead of a <length>?";
  EXPECT_TRUE(first || second);
}

TEST_F(ValueTest, TheTokenPassChecksEachFunctionOnceAndReportsUnknownOnes) {
  StyleObject &object = value(u"width", u"calc(1px) foo(1) calc(2px)");
  // The flag makes the pass skip this token, which is why its valueType is still 0 at the end
  // while the first calc() became a length.
  object.tokens[2].tokenFlags |= function_token::argumentsExamined; // already checked with messages
  checker().checkFunctionTokens(object);
  // The second pass must not report foo() again.
  checker().checkFunctionTokens(object);
  ASSERT_EQ(store->messages.size(), 1u);
  EXPECT_EQ(text(store->messages[0]), "Invalid or unknown CSS function foo().");
  EXPECT_EQ(object.tokens[0].valueType, styleTypeLength);
  EXPECT_EQ(object.tokens[2].valueType, 0);
}

} // namespace
