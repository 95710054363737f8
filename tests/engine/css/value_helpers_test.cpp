// The value layer's small helpers: token tests, the @page descriptor values and the <calc-sum> element.
#include <gtest/gtest.h>

#include "engine/css/css_functions.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

// Leading spaces and a minus sign still make an integer; a unit or a fraction does not. A call
// whose name starts with two dashes counts as a substitution just like var(), while calc() does
// not.
TEST(StyleTokenTests, IntegersAndSubstitutions) {
  EXPECT_TRUE(StyleToken(u"-12").isInteger());
  EXPECT_TRUE(StyleToken(u"  7").isInteger());
  EXPECT_FALSE(StyleToken(u"7px").isInteger());
  EXPECT_FALSE(StyleToken(u"1.5").isInteger());
  StyleToken var(u"var(--x)"), custom(u"--f(1)"), calc(u"calc(1px)");
  EXPECT_TRUE(var.isSubstitutionFunction());
  EXPECT_TRUE(custom.isSubstitutionFunction());
  EXPECT_FALSE(calc.isSubstitutionFunction());
}

// The cursor column tells how many tokens were taken, and a refusal leaves it at 0. It carries
// what the answer alone hides: "crop crop" matches but takes only one token, so the repeated word
// is left for the caller to find.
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
    // The property name is the same for each row because the matchers are called directly and are
    // not looked up by it.
    StyleObject &object = value(u"bleed", c.text);
    EXPECT_EQ(c.check(object), c.ok) << utf8(c.text);
    EXPECT_EQ(object.cursor, c.cursor) << utf8(c.text);
  }
}

} // namespace
