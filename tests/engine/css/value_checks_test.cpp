// The values the engine asks the CSS checker about: attribute values tested as a length, a percentage or a url()
// value, and the property-name question.
#include <gtest/gtest.h>

#include "engine/css/value_fixture.h"
#include "engine/values/css_property_names.h"

namespace {

using csstest::ValueTest;
using Kind = StyleSheetChecker::ValueTest;

TEST_F(ValueTest, AttributeValuesAsLengthsPercentagesAndUrls) {
  const struct {
    Kind test;
    const char16_t *text;
    uint32_t flags;
    bool accepted;
  } rows[] = {
      {Kind::length, u"10px", 0, true},        {Kind::length, u" 0 ", 0, true},
      {Kind::length, u"10", 0, false},         {Kind::length, u"10px 2px", 0, false},
      {Kind::length, u"10", 4, true},          {Kind::length, u"10rem", 4, false},
      {Kind::percentage, u"50%", 0, true},     {Kind::percentage, u"50", 0, false},
      {Kind::url, u"url(a.png)", 0, true},     {Kind::url, u"url(\"a b.png\")", 0, true},
      {Kind::url, u"a.png", 0, false},         {Kind::url, u"url(a.png) x", 0, false},
      {Kind::angle, u"90deg", 0, true},        {Kind::angle, u"90", 0, false},
      {Kind::angle, u"90dog", 0, false},       {Kind::color, u"anything", 0, false},
      {Kind::color, u"#0f0", 0, true},         {Kind::color, u"hsl(120 100% 50%)", 0, true},
      {Kind::rgb, u"rgb(1,2,3)", 0x8220, true}, {Kind::rgb, u"rgb(1,2)", 0x8220, false},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(msgtest::utf8(row.text));
    StrStoreEx located;
    located.setString(row.text);
    EXPECT_EQ(checker().checkCssValue(row.test, u"width", located, row.flags), row.accepted);
  }
}

// Markup marks the attribute value of an SVG element it checks as a property value (countedSvgContext): only while
// that check runs do the value checks stand in the SVG attribute context, where rotate() takes plain numbers.
TEST_F(ValueTest, AnSvgAttributeValueIsCheckedInTheSvgContextOnlyWhileItRuns) {
  StrStoreEx located;
  located.setString(u"rotate(45 10 10)");
  const uint32_t svgAttribute = 8 | StyleSheetChecker::countedSvgContext;
  const int32_t numbersWithoutUnits = 2014112514;
  checker().checkCssValue(Kind::property, u"transform", located, svgAttribute);
  EXPECT_TRUE(withId(numbersWithoutUnits).empty());
  EXPECT_EQ(checker().svgContextDepth, 0);
  // The SVG bit alone (as the checkAttributeValue builtin gives it) is not the counted context.
  checker().checkCssValue(Kind::property, u"transform", located, 8);
  EXPECT_EQ(withId(numbersWithoutUnits).size(), 1u);
}

TEST_F(ValueTest, ThePropertyNameQuestion) {
  EXPECT_TRUE(values::isCssPropertyName(u"Color", 0));
  EXPECT_FALSE(values::isCssPropertyName(u"fill", 0));
  EXPECT_TRUE(values::isCssPropertyName(u"fill", values::propertyNameAllowExcluded));
  EXPECT_FALSE(values::isCssPropertyName(u"", 0));
  EXPECT_EQ(values::lookupCssPropertyId(nullptr, u"border-radius-topleft", 0), 0);
  EXPECT_EQ(values::lookupCssPropertyId(nullptr, u"border-radius-topleft", 4), 134);
  EXPECT_FALSE(values::isCssPropertyName(u"-moz-fill", 1));
  EXPECT_TRUE(values::isCssPropertyName(u"-moz-fill", 3));
}

} // namespace
