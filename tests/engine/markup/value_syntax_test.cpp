// The MathML length and the small value tests of the attribute value kinds.
#include <gtest/gtest.h>

#include "engine/markup/value_syntax.h"
#include "engine/values/value_numbers.h"
#include "platform/text.h"

namespace {

// A row with ok set to false lists 0 as its flags only as filler, because flags are compared for
// accepted texts alone. Units and names are matched by exact case: 2px and thinmathspace pass, 2EM
// and Thinmathspace do not.
TEST(ValueSyntax, MathMLLength) {
  const struct {
    const char16_t *text;
    bool ok;
    uint32_t flags;
  } cases[] = {
      {u"-.5em", true, 0},       {u"12", true, markup::mathmlUnitless}, {u"3.25", true, markup::mathmlUnitless},
      {u"50%", true, 0},         {u"2px", true, 0},                     {u"negativethinmathspace", true, 0},
      {u"thinmathspace", true, 0}, {u".", false, 0},                    {u"2EM", false, 0},
      {u"2 em", false, 0},       {u"2emx", false, 0},                   {u"", false, 0},
      {u"Thinmathspace", false, 0},
  };
  for (const auto &c : cases) {
    // Starts at 99 so that a parse which succeeds without writing the flags fails the rows that
    // expect 0.
    uint32_t flags = 99;
    EXPECT_EQ(markup::parseMathMLLength(c.text, &flags), c.ok) << u16::toUtf8(c.text);
    if (c.ok) {
      EXPECT_EQ(flags, c.flags) << u16::toUtf8(c.text);
    }
  }
}

TEST(ValueSyntax, SmallValueTests) {
  double value = 0;
  EXPECT_TRUE(markup::parseFloatValue(u" -1.5e3 ", false, &value));
  EXPECT_DOUBLE_EQ(value, -1500.0);
  // The second argument decides whether a leading plus is accepted. The result pointer may be null
  // when only the verdict matters.
  EXPECT_FALSE(markup::parseFloatValue(u"+1", false, nullptr));
  EXPECT_TRUE(markup::parseFloatValue(u"+1", true, nullptr));
  EXPECT_FALSE(markup::parseFloatValue(u"1.", true, nullptr));
  EXPECT_TRUE(markup::parsePercentageValue(u" 12.5% "));
  EXPECT_FALSE(markup::parsePercentageValue(u"12"));
  EXPECT_EQ(markup::countNumberList(u"1, 2 3", 0), 3);
  // With 2 as the second argument, two numbers count as 2 but three give 0, not a count cut down
  // to 2. With 0, three numbers still return 3.
  EXPECT_EQ(markup::countNumberList(u"1 2", 2), 2);
  EXPECT_EQ(markup::countNumberList(u"1 2 3", 2), 0);
  // An empty item, between commas or after the last one, makes the whole result 0 instead of the
  // count of the good numbers.
  EXPECT_EQ(markup::countNumberList(u"1,,2", 0), 0);
  EXPECT_EQ(markup::countNumberList(u"1,", 0), 0);
  EXPECT_TRUE(values::isClockValue(u"02:30.5"));
  EXPECT_TRUE(values::isClockValue(u"1:02:30"));
  EXPECT_TRUE(values::isClockValue(u"3.5min"));
  EXPECT_FALSE(values::isClockValue(u"2:3"));
  EXPECT_FALSE(values::isClockValue(u"5 days"));
  EXPECT_TRUE(markup::isMimeTypeText(u"text/html; charset=utf-8"));
  EXPECT_TRUE(markup::isMimeTypeText(u"image/svg+xml"));
  EXPECT_FALSE(markup::isMimeTypeText(u"text"));
  EXPECT_FALSE(markup::isMimeTypeText(u" text/html"));
  EXPECT_FALSE(markup::isMimeTypeText(u"text/html "));
  // The view covers the nine units of text/html while its buffer runs on with a space and x, so
  // the check has to stop at the view's length and not look for a terminator.
  EXPECT_TRUE(markup::isMimeTypeText(std::u16string_view(u"text/html x").substr(0, 9)));
  // The first flag admits a list separated by spaces, the second a token that begins with a digit.
  // Doubled and trailing spaces pass in a list, but a leading space or an empty text fails even
  // with both flags set.
  EXPECT_TRUE(markup::isIdTokenList(u"nav-main", false, false));
  EXPECT_FALSE(markup::isIdTokenList(u"2col", false, false));
  EXPECT_TRUE(markup::isIdTokenList(u"2col", false, true));
  EXPECT_FALSE(markup::isIdTokenList(u"a b", false, true));
  EXPECT_TRUE(markup::isIdTokenList(u"a b", true, false));
  EXPECT_TRUE(markup::isIdTokenList(u"a  b ", true, false));
  EXPECT_FALSE(markup::isIdTokenList(u" a", true, true));
  EXPECT_FALSE(markup::isIdTokenList(u"", true, true));
  EXPECT_TRUE(markup::equalsNoCaseView(u"RGB(", u"rgb("));
}

} // namespace
