// The typed tests of numbers, percentages and lengths: what they accept, the flags they describe a token with, the
// value errors they leave in the value, the SVG rules for units, and the out-of-range wording.
#include <gtest/gtest.h>

#include "engine/css/style_value_range.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;

// The error number tells how the text fails: 332 for a number without a percent sign, 333 for a
// space before the sign, 335 for text after it and 384 where no number is found. Trailing white
// space is accepted, but not a word after it. An accepted row leaves no error, read as 0, and sets
// the Accepted flag.
TEST_F(ValueTest, PercentageTest) {
  const struct {
    const char16_t *text;
    bool accepted;
    int32_t error;
  } rows[] = {
      {u"50%", true, 0},    {u"50% ", true, 0},  {u"-0%", true, 0},   {u"50 %", false, 333},
      {u"50%x", false, 335}, {u"50% x", false, 335}, {u"50px", false, 332}, {u"50", false, 332},
      {u"%", false, 384},   {u"abc", false, 384},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(msgtest::utf8(row.text));
    StyleObject object(&engine);
    StyleToken token(row.text);
    uint64_t flags = 0;
    EXPECT_EQ(checker().isStylePercentage(&object, token, nullptr, &flags, 1), row.accepted);
    EXPECT_EQ(firstPending(object), row.error);
    EXPECT_EQ((object.stateFlags & StyleObject::Accepted) != 0, row.accepted);
  }
  StyleToken negativeZero(u"-0%");
  uint64_t flags = 0;
  // The value may be null: the answer and the flags still come out. For -0% that is 0x800 set and
  // 0x2 clear.
  EXPECT_TRUE(checker().isStylePercentage(nullptr, negativeZero, nullptr, &flags, 1));
  EXPECT_TRUE(flags & 0x800);
  EXPECT_FALSE(flags & 0x2);
}

// One value serves all the calls. Reading 384 after the earlier 338 shows that an old error does
// not stay first in line.
TEST_F(ValueTest, NumberTest) {
  StyleObject object(&engine);
  StyleToken five(u"5"), fiveSpace(u"5 "), fivePx(u"5px"), exponent(u"1e3"), letter(u"x");
  double found = 0;
  uint32_t flags = 0;
  EXPECT_TRUE(checker().isStyleNumber(&object, five, &found, nullptr, 1));
  EXPECT_EQ(found, 5);
  EXPECT_TRUE(checker().isStyleNumber(&object, fiveSpace, nullptr, nullptr, 1));
  EXPECT_TRUE(checker().isStyleNumber(&object, exponent, &found, &flags, 1));
  EXPECT_EQ(found, 1000);
  // The exponent form is worked out, 1e3 as 1000, and the flag 0x8000 is set for it.
  EXPECT_TRUE(flags & 0x8000);
  EXPECT_FALSE(checker().isStyleNumber(&object, fivePx, nullptr, nullptr, 1));
  EXPECT_EQ(firstPending(object), 338);
  // The recorded text is what is left after the number: 5 is read and px remains.
  EXPECT_EQ(firstPendingText(object), "px");
  EXPECT_FALSE(checker().isStyleNumber(&object, letter, nullptr, nullptr, 1));
  EXPECT_EQ(firstPending(object), 384);
  // Without a value nothing is recorded; the answer is the same.
  StyleToken again(u"5px");
  EXPECT_FALSE(checker().isStyleNumber(nullptr, again, nullptr, nullptr, 1));
}

// Zero needs no unit in any of its forms, while a bare 10 gets error 330. For 328 the recorded
// text is what follows a complete unit: 10pxx leaves x after px, and 10qq leaves the second q
// because the first is the CSS unit Q. The recorded column reads "(none)" where there is no error
// and is empty where the error has no text.
TEST_F(ValueTest, LengthTestOfOneToken) {
  const struct {
    const char16_t *text;
    bool accepted;
    int32_t error;
    const char *recorded;
  } rows[] = {
      {u"10px", true, 0, "(none)"},  {u"1.5em", true, 0, "(none)"},  {u"0", true, 0, "(none)"},
      {u"-0", true, 0, "(none)"},    {u"0.0", true, 0, "(none)"},     {u"10", false, 330, ""},
      {u"10%", false, 325, "%"},     {u"10 px", false, 326, ""}, {u"10pxx", false, 328, "x"},
      {u"10qq", false, 328, "q"},    {u"10CQW", false, 325, "CQW"},   {u"10cqw", true, 0, "(none)"},
      {u"10Cqw", true, 0, "(none)"}, {u"10vmin", true, 0, "(none)"},  {u"px", false, 384, ""},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(msgtest::utf8(row.text));
    StyleObject object(&engine);
    StyleToken token(row.text);
    EXPECT_EQ(checker().isStyleLength(&object, &token, 0, nullptr, 1), row.accepted);
    EXPECT_EQ(firstPending(object), row.error);
    EXPECT_EQ(firstPendingText(object), row.recorded);
    // The flag says that the test ran and not that it passed, so it is set for the refused rows
    // too.
    EXPECT_TRUE(object.stateFlags & StyleObject::LengthTested);
  }
}

// Here 10 and px are two tokens, unlike the single token "10 px" in the test above, yet the error
// is the same 326. The test moves the cursor on from 1 to 2 so that px is not read again as a
// value of its own.
TEST_F(ValueTest, ANumberBeforeItsUnitTokenConsumesIt) {
  StyleObject &object = value(u"width", u"10 px");
  ASSERT_EQ(object.tokenCountOf(), 2u);
  object.cursor = 1; // the matcher took 10
  EXPECT_FALSE(checker().isStyleLength(&object, &object.tokens[0], 0, nullptr, 1));
  EXPECT_EQ(firstPending(object), 326);
  EXPECT_EQ(object.cursor, 2u); // past px
}

// With the option 5 a bare 10 is a length, where the option 1 gives error 330. PX is accepted as
// well but brings a message, while rem is refused with 325.
TEST_F(ValueTest, SvgAttributeLengths) {
  StyleToken plain(u"10"), px(u"10px"), upper(u"10PX"), rem(u"10rem");
  StyleObject object(&engine);
  EXPECT_TRUE(checker().isStyleLength(&object, &plain, 0, nullptr, 5));
  EXPECT_TRUE(checker().isStyleLength(&object, &px, 0, nullptr, 5));
  // This has to come before 10PX, whose message is the first one stored.
  EXPECT_TRUE(store->messages.empty());
  EXPECT_TRUE(checker().isStyleLength(&object, &upper, 0, nullptr, 5));
  const MsgRecord *lowercase = only(2021111100);
  ASSERT_NE(lowercase, nullptr);
  EXPECT_EQ(text(lowercase), "SVG requires that unit identifiers be lowercase here. Use \"px\" instead of \"PX\".");
  ASSERT_NE(lowercase->category, nullptr);
  EXPECT_EQ(msgtest::utf8(lowercase->category->view()), "SVG");
  EXPECT_FALSE(checker().isStyleLength(&object, &rem, 0, nullptr, 5));
  EXPECT_EQ(firstPending(object), 325);
  EXPECT_EQ(firstPendingText(object), "rem");
  // The engine's SVG attribute depth has the same effect as the option.
  styleCheckerOf(engine).svgContextDepth = 1;
  StyleToken remAgain(u"10rem");
  // The option is back to 1, so the depth is what brings the SVG rules in here.
  EXPECT_FALSE(checker().isStyleLength(&object, &remAgain, 0, nullptr, 1));
  styleCheckerOf(engine).svgContextDepth = 0;
}

// The call gets only the inner value and a token of its own; the parent pointer is the link by
// which the outer value is marked.
TEST_F(ValueTest, ViewportUnitsMarkEveryEnclosingValue) {
  StyleObject &outer = value(u"width", u"calc(10vw)");
  StyleObject inner(&engine);
  inner.parent = &outer;
  inner.contextFlags |= StyleObject::Nested;
  StyleToken token(u"10vw");
  EXPECT_TRUE(checker().isStyleLength(&inner, &token, 0, nullptr, 1));
  EXPECT_TRUE(inner.contextFlags & StyleObject::ViewportUnitSeen);
  EXPECT_TRUE(outer.contextFlags & StyleObject::ViewportUnitSeen);
}

// The formatters only word the message and do not test the number: 3 is called invalid even with a
// minimum of -0.5 and no maximum. The caller must have found it out of range first. Each call
// replaces what the store held before.
TEST_F(ValueTest, OutOfRangeWording) {
  StyleToken percent(u"150%");
  StyleValueRange range;
  range.flags = StyleValueRange::hasMinimum | StyleValueRange::hasMaximum;
  range.minimum = 0;
  range.maximum = 100;
  StrStore out;
  range.formatPercentageMessage(out, percent);
  EXPECT_EQ(msgtest::utf8(out.view()), "The value \"150%\" is invalid. This value must be a percentage greater than or "
                                       "equal to 0% and less than or equal to 100%.");
  // Bounds are shown without their fraction: 0.5 as 0 and 2.5 as 2, and further down -0.5 as 0.
  range.minimum = 0.5;
  range.maximum = 2.5;
  StyleToken number(u"3");
  range.formatNumberMessage(out, number);
  EXPECT_EQ(msgtest::utf8(out.view()), "The value \"3\" is invalid. This value must be a number between 0 and 2.");
  // With only one bound the wording changes from "between" to "greater or equal to", and the other
  // flag changes the noun.
  range.flags = StyleValueRange::hasMinimum | StyleValueRange::integerOrFloat;
  range.minimum = -0.5;
  range.formatNumberMessage(out, number);
  EXPECT_EQ(msgtest::utf8(out.view()),
            "The value \"3\" is invalid. This value must be an integer or floating point number greater or equal to 0.");
  // The flags alone decide which bounds count. The minimum and maximum still hold numbers here,
  // but with no flag set the second sentence is left out.
  range.flags = 0;
  range.formatPercentageMessage(out, percent);
  EXPECT_EQ(msgtest::utf8(out.view()), "The value \"150%\" is invalid.");
}

} // namespace
