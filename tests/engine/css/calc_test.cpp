// calc() expressions: the type of a sum by the type algebra, the messages about invalid operations and their places,
// parentheses, constants, quiet trials, and calc() as a function value whose token takes the type.
#include <gtest/gtest.h>

#include <string>

#include "engine/css/css_functions.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

// Matches the text between the parentheses of a math function as one sum and checks the type it
// gets, where the cursor ends and which messages are stored. sum() builds the value, marks it as
// function arguments and keeps it in "last"; at() then relates a message to a token of that value.
// Tests that look at several texts call forget() between them, because fresh() and the helpers
// built on it see everything stored since then. The last tests go through checkFunctionToken()
// instead, where calc() is a token of a larger value.
class CalcTest : public ValueTest {
protected:
  // The arguments "text" of a math function, parsed as one <calc-sum>.
  bool sum(std::u16string_view text, int32_t *type = nullptr, bool quiet = false) {
    StyleObject &object = value(u"width", text);
    // The text has no function around it, so the flag tells the matcher that these tokens are
    // arguments.
    object.stateFlags |= StyleObject::FunctionArguments;
    if (quiet) object.contextFlags |= StyleObject::Quiet;
    last = &object;
    // Starting at -1 keeps "never set" apart from 0, which is a real result: a sum without a known
    // type.
    int32_t found = -1;
    const bool ok = object.matchCalcSum(found);
    if (type) *type = found;
    return ok;
  }
  // The one error or warning stored since the last forget (null when there is not exactly one).
  const MsgRecord *one() const {
    const auto found = fresh();
    return found.size() == 1 ? found[0] : nullptr;
  }
  // Whether m is located at the token at index of the last value.
  bool at(const MsgRecord *m, size_t index) const {
    // A null message gives false, so the result of one() can be passed on unchecked. The index
    // refers to the value of the latest sum(), not to objects a test has made with value() itself.
    if (!m || index >= last->tokens.size()) return false;
    const Location where = last->tokens[index].location();
    return m->location.line == where.line && m->location.column == where.column;
  }
  // The messages with that id stored since the last forget.
  std::vector<const MsgRecord *> freshWithId(int32_t id) const { return CssText::withId(id); }
  StyleObject *last = nullptr;
};

TEST_F(CalcTest, TheTypeOfASum) {
  struct Case {
    const char16_t *text;
    // Type 0 is no failure: these sums match, are read whole and give no message. It stands for a
    // type that is not settled here, as with var(), whose value is unknown. A percentage beside a
    // length gives a length. Operand order can matter: "50% * 2" has a type and "2 * 50%" has
    // none.
    int32_t type;
  } cases[] = {
      {u"1px + 2%", styleTypeLength},        {u"2% + 1px", styleTypeLength},    {u"10% + 20%", 0},
      {u"1px + 2px", styleTypeLength},       {u"50% * 2", styleTypePercentage}, {u"2 * 50%", 0},
      {u"1px / 2", styleTypeLength},         {u"2 * 3 + 4", styleTypeNumber},   {u"90deg - 1rad", styleTypeAngle},
      {u"(1px + 2px) * 3", styleTypeLength}, {u"e * pi", styleTypeNumber},      {u"2s + 10ms", styleTypeTime},
      {u"2px + var(--gap, 1px)", 0},         {u"min(1px, 2%) * 2", 0},
  };
  for (const Case &c : cases) {
    forget();
    int32_t type = -1;
    EXPECT_TRUE(sum(c.text, &type)) << utf8(c.text);
    EXPECT_EQ(type, c.type) << utf8(c.text);
    EXPECT_TRUE(fresh().empty()) << utf8(c.text);
    EXPECT_EQ(last->cursor, last->tokens.size()) << utf8(c.text);
  }
}

// A type error is no syntax error: the match succeeds, and type 0 tells the caller that the result
// cannot be relied on.
TEST_F(CalcTest, IncompatibleOperandsAreReportedAtTheOperatorAndTheParseGoesOn) {
  int32_t type = -1;
  EXPECT_TRUE(sum(u"1px + 2", &type));
  EXPECT_EQ(type, 0);
  const MsgRecord *m = one();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Incompatible operand types in calc() function: <length> and <number>");
  EXPECT_EQ(m->msgid, 2025061000);
  EXPECT_TRUE(at(m, 1));

  forget();
  // Two lengths in different units are compatible, so the first operator passes and the sum is
  // still a length when it meets "3s". The tokens are 1px, -, 2em, +, 3s, which puts the error on
  // index 3.
  EXPECT_TRUE(sum(u"1px - 2em + 3s", &type));
  m = one();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Incompatible mixing of units in calc() function: <length> and <time>");
  EXPECT_TRUE(at(m, 3));

  forget();
  // "1 + 2px" is reported and leaves type 0. Adding "3px" to an unknown type is not checked again,
  // so one mistake gives one message.
  EXPECT_TRUE(sum(u"1 + 2px + 3px", &type));
  EXPECT_EQ(type, 0);
  EXPECT_EQ(fresh().size(), 1u);
}

TEST_F(CalcTest, ProductsAndDivisions) {
  int32_t type = -1;
  // The units cancel, so the result is a number. That is valid, but older browsers refuse it,
  // hence a note and no error.
  EXPECT_TRUE(sum(u"10px / 2px", &type));
  EXPECT_EQ(type, styleTypeNumber);
  ASSERT_EQ(freshWithId(2025100302).size(), 1u);
  EXPECT_EQ(text(freshWithId(2025100302)[0])
                .rfind("Some browsers (especially older ones like pre-Chrome 140 browsers) may "
                       "only support dividing by a unitless number.",
                       0),
            0u);

  forget();
  EXPECT_TRUE(sum(u" 10px / 2s", &type)); // another place: the note is no repeat
  EXPECT_EQ(type, 0);
  auto found = fresh();
  // The compatibility note and the error are independent: length by time is a division by
  // something with a unit and also has no valid type.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(freshWithId(2025100302).size(), 1u);
  EXPECT_EQ(text(freshWithId(-1).at(0)), "Invalid <calc-product> operation (<length> / <time>).");

  forget();
  EXPECT_TRUE(sum(u"1px * 2px", &type));
  EXPECT_EQ(type, 0);
  found = fresh();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(text(found[0]),
            "Invalid <calc-product> operation (<length> * <length>): multiplication requires at least one unitless "
            "<number>.");

  forget();
  // A percentage may stand for a length, so this division also yields a number.
  EXPECT_TRUE(sum(u"50% / 1px", &type));
  EXPECT_EQ(type, styleTypeNumber);
}

TEST_F(CalcTest, DivisionByZero) {
  // Each at a place of its own (a repeated message at one place is set aside by the message list).
  struct Case {
    const char16_t *text;
    // The division still gets its type, as if the divisor were not zero: a length over a number
    // stays a length, and a length over a length is a number.
    int32_t type;
  } cases[] = {{u"1px / 0", styleTypeLength}, {u" 1px / 0.0", styleTypeLength}, {u"  1px / 0px", styleTypeNumber}};
  for (const Case &c : cases) {
    const char16_t *text = c.text;
    forget();
    int32_t type = -1;
    EXPECT_TRUE(sum(text, &type)) << utf8(text);
    EXPECT_EQ(type, c.type) << utf8(text);
    const auto found = freshWithId(2017050506);
    ASSERT_EQ(found.size(), 1u) << utf8(text);
    EXPECT_EQ(this->text(found[0]), "Invalid <calc-product> operation: division by 0");
    // Index 2 is the divisor, so the message points at the zero and not at the '/'.
    EXPECT_TRUE(at(found[0], 2));
  }
  forget();
  // A zero percentage is not reported as a division by zero.
  EXPECT_TRUE(sum(u"1px / 0%"));
  EXPECT_TRUE(freshWithId(2017050506).empty());
}

TEST_F(CalcTest, MissingOperandsAndParentheses) {
  struct Case {
    const char16_t *text;
    const char *message;
    // The token the first message must point at. When the text ends too early it is the last token
    // read, as with the '+' in "1px +" or the "2px" in "(1px + 2px". When something unsuitable
    // follows, it is that token, such as "foo" or "3px", and the wording changes from "after here"
    // to "here".
    size_t token;
  } cases[] = {
      {u"1px +", "Error found in calc() function: expected a valid <calc-product> after '+'.", 1},
      {u"1px + foo",
       "Error found in calc() function: expected a valid <calc-product> after '+', with possible error around here or "
       "after.",
       2},
      {u"2 * foo",
       "Error found in calc() function: expected a valid <calc-value> after '*', with possible error around here or "
       "after.",
       2},
      {u"(1px + 2px", "Expected a right parenthesis after here (is it missing or misplaced?).", 3},
      {u"(1px + 2px 3px", "Expected a right parenthesis here (is it missing or misplaced?).", 4},
      {u"()", "Expected a valid <calc-sum> after this left parenthesis.", 0},
  };
  for (const Case &c : cases) {
    forget();
    // Unlike incompatible types, a missing operand or parenthesis makes the match fail. More
    // messages may follow, so only the first is compared.
    EXPECT_FALSE(sum(c.text)) << utf8(c.text);
    const auto found = fresh();
    ASSERT_FALSE(found.empty()) << utf8(c.text);
    EXPECT_EQ(text(found[0]), c.message) << utf8(c.text);
    EXPECT_TRUE(at(found[0], c.token)) << utf8(c.text);
  }
}

TEST_F(CalcTest, Constants) {
  int32_t type = -1;
  // "nan" is accepted as a number in spite of the message; the other constants may be written in
  // any letter case without one.
  EXPECT_TRUE(sum(u"nan", &type));
  EXPECT_EQ(type, styleTypeNumber);
  const MsgRecord *m = one();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "All constants are case-insensitive except for NaN. Should this be NaN instead?");
  EXPECT_EQ(m->msgid, 2024051403);
  for (const char16_t *text : {u"NaN", u"PI", u"-Infinity"}) {
    forget();
    EXPECT_TRUE(sum(text, &type)) << utf8(text);
    EXPECT_TRUE(fresh().empty()) << utf8(text);
  }
  // Channel keywords only where relative colour syntax allows them; size only inside calc-size().
  EXPECT_FALSE(sum(u"r + 10"));
  StyleObject &channels = value(u"width", u"r + 10");
  // The flag has to be on the object before matching, and sum() has no parameter for it, so the
  // value is built by hand. The same text fails without it, two lines above.
  channels.contextFlags |= 0x800000;
  EXPECT_TRUE(channels.matchCalcSum(type));
  EXPECT_FALSE(sum(u"size * 2"));
}

// A quiet trial is used to find out what a loud run would do, so both must agree even on faulty
// input. The texts cover sums that match with a complaint and sums that fail.
TEST_F(CalcTest, AQuietSumHasTheSameTypesAndCursorsAndNoMessage) {
  for (const char16_t *text : {u"1px + 2", u"nan", u"1px / 0", u"10px / 2s", u"(1px + 2px 3px", u"1px + foo"}) {
    int32_t loudType = -1, quietType = -1;
    const bool loud = sum(text, &loudType);
    // Saved now because the next sum() makes "last" point at another object.
    const uint64_t loudCursor = last->cursor;
    forget();
    const bool silent = sum(text, &quietType, true);
    EXPECT_EQ(loud, silent) << utf8(text);
    EXPECT_EQ(loudType, quietType) << utf8(text);
    EXPECT_EQ(loudCursor, last->cursor) << utf8(text);
    EXPECT_TRUE(fresh().empty()) << utf8(text);
  }
}

TEST_F(CalcTest, CalcIsAFunctionValueWhoseTokenTakesTheType) {
  for (const char16_t *text : {u"calc(1px + 2%)", u"-webkit-calc(1px)", u"CALC(1px * 2)", u"calc(calc(1px) + 2px)"}) {
    StyleObject &object = value(u"width", text);
    EXPECT_TRUE(checker().checkFunctionToken(object, object.tokens[0], nullptr, 0)) << utf8(text);
    // The type found for the inside is written to the function token, so code that looks at the
    // value afterwards can treat calc(1px + 2%) like a plain length. The nested calc() in the last
    // text depends on this.
    EXPECT_EQ(object.tokens[0].valueType, styleTypeLength) << utf8(text);
  }
  // An invalid calc() is reported by the runner with the calc() id.
  forget();
  StyleObject &bad = value(u"width", u"calc(1px +)");
  // The return value is not checked here; what matters is that the failure inside ends in a
  // message about the function.
  checker().checkFunctionToken(bad, bad.tokens[0], nullptr, 0);
  EXPECT_FALSE(withId(2014121100).empty());
  // Empty parentheses: the no-arguments error.
  StyleObject &empty = value(u"width", u"calc()");
  // With no tokens inside there is no sum to match, so this case has an id of its own.
  checker().checkFunctionToken(empty, empty.tokens[0], nullptr, 0);
  EXPECT_FALSE(withId(2014121101).empty());
}

TEST_F(CalcTest, DeepParenthesesStopAtTheNestingBoundWithoutHarm) {
  std::u16string text;
  // Far more levels than the nesting bound allows. Following each one with a nested call could
  // exhaust the stack, so the matcher has to give up early and skip the rest of the group.
  const int depth = 100000;
  for (int i = 0; i < depth; ++i) text += u"( ";
  text += u"1px";
  for (int i = 0; i < depth; ++i) text += u" )";
  text += u" + 2px";
  int32_t type = -1;
  EXPECT_TRUE(sum(text, &type));
  // Adding "2px" to the untyped group gives neither a type nor a complaint, the same rule as in "1
  // + 2px + 3px".
  EXPECT_EQ(type, 0); // the unchecked group has no type
  EXPECT_EQ(last->cursor, last->tokens.size());
  EXPECT_EQ(freshWithId(2026121901).size(), 1u);
  // Every level entered has to be left again, also when the bound is hit, or later functions on
  // this checker would start with less room.
  EXPECT_EQ(checker().functionDepth, 0u);
}

} // namespace
