// The value layer's small helpers: token tests, the token after a token, the @page descriptor values and the
// <calc-sum> element.
#include <gtest/gtest.h>

#include "base/exception.h"
#include "engine/css/css_functions.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

TEST(StyleTokenTests, AutoNoneAndIntegers) {
  EXPECT_TRUE(StyleToken(u"AUTO").isAuto());
  EXPECT_FALSE(StyleToken(u"autos").isAuto());
  EXPECT_TRUE(StyleToken(u"none").isNone());
  EXPECT_TRUE(StyleToken(u"-12").isInteger());
  EXPECT_TRUE(StyleToken(u"  7").isInteger());
  EXPECT_FALSE(StyleToken(u"7px").isInteger());
  EXPECT_FALSE(StyleToken(u"1.5").isInteger());
  EXPECT_TRUE(StyleToken(u"3").isPositiveInteger());
  for (const char16_t *text : {u"0", u"+3", u"3px"}) EXPECT_FALSE(StyleToken(text).isPositiveInteger()) << utf8(text);
  int32_t flags = 0;
  EXPECT_TRUE(StyleToken(u"+3").isPositiveInteger(&flags));
  EXPECT_EQ(flags & 1, 1);
  EXPECT_TRUE(StyleToken(u"3px").isPositiveInteger(&flags));
  EXPECT_EQ(flags & 2, 2);
  EXPECT_FALSE(StyleToken(u"0").isPositiveInteger(&flags));
  EXPECT_FALSE(StyleToken(u"Auto").differsNoCase(StyleToken(u"aUTO")));
  EXPECT_TRUE(StyleToken(u"auto").differsNoCase(StyleToken(u"autos")));
  StyleToken var(u"var(--x)"), custom(u"--f(1)"), calc(u"calc(1px)");
  EXPECT_TRUE(var.isSubstitutionFunction());
  EXPECT_TRUE(custom.isSubstitutionFunction());
  EXPECT_FALSE(calc.isSubstitutionFunction());
}

TEST_F(ValueTest, AQuotedAutoIsNoKeyword) {
  StyleObject &object = value(u"width", u"\"auto\" AUTO");
  EXPECT_FALSE(object.tokens[0].isAuto());
  EXPECT_TRUE(object.tokens[1].isAuto());
  EXPECT_EQ(object.getValueToken(&object.tokens[0]), &object.tokens[1]);
  EXPECT_EQ(object.getValueToken(&object.tokens[1]), nullptr);
  StyleToken elsewhere(u"x");
  EXPECT_EQ(object.getValueToken(&elsewhere), &object.tokens[0]);
  EXPECT_EQ(object.getTokenCount(), 2u);
  StyleObject fresh(&engine);
  EXPECT_THROW(fresh.getValueToken(nullptr), Exception);
}

TEST_F(ValueTest, PageDescriptorValues) {
  struct Case {
    ValueCheckCallback check;
    const char16_t *text;
    bool ok;
    uint64_t cursor;
  } cases[] = {
      {matchBleedValue, u"auto", true, 1},
      {matchBleedValue, u"3mm", true, 1},
      {matchBleedValue, u"10%", false, 0},
      {matchMarksValue, u"none", true, 1},
      {matchMarksValue, u"crop cross", true, 2},
      {matchMarksValue, u"cross crop", true, 2},
      {matchMarksValue, u"crop crop", true, 1},
      {matchMarksValue, u"foo", false, 0},
      {matchPageOrientationValue, u"rotate-left", true, 1},
      {matchPageOrientationValue, u"left", false, 0},
      {matchCalcSumItem, u"1px + 2px", true, 3},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(u"bleed", c.text);
    EXPECT_EQ(c.check(object), c.ok) << utf8(c.text);
    EXPECT_EQ(object.cursor, c.cursor) << utf8(c.text);
  }
}

} // namespace
