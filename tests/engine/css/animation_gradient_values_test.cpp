// The animation productions and the linear-gradient arguments on values under check: the fixed order of the
// <single-animation> components, the keyword-like name warnings, and the quiet trials of the gradient arguments.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/css/value_fixture.h"

namespace {

class AnimationGradientValues : public csstest::ValueTest {
protected:
  // The arguments of a function call "name(arguments" (the value runs to the end of the text).
  StyleObject &arguments(std::u16string_view name, std::u16string_view text) {
    std::u16string document(name);
    document += u"(";
    document += text;
    return valueIn(document, 0, static_cast<uint32_t>(name.size()), static_cast<uint32_t>(name.size() + 1));
  }
};

TEST_F(AnimationGradientValues, SingleAnimationComponentsInTheirOrder) {
  struct Case {
    const char16_t *value;
    uint64_t taken;
  };
  const Case cases[] = {{u"1s 2s linear infinite alternate both running foo extra", 8},
                        {u"-1s foo", 2},
                        {u"none none", 2},
                        {u"foo bar", 1}};
  for (const Case &c : cases) {
    StyleObject &object = value(u"animation", c.value);
    EXPECT_TRUE(StyleObject::matchSingleAnimation(object)) << msgtest::utf8(c.value);
    EXPECT_EQ(object.cursor, c.taken) << msgtest::utf8(c.value);
  }
}

TEST_F(AnimationGradientValues, SecondLinearIsTheNameWithItsWarning) {
  StyleObject &object = value(u"animation", u"linear linear 1s");
  ASSERT_TRUE(StyleObject::matchSingleAnimation(object));
  EXPECT_EQ(object.cursor, 3u);
  const auto warnings = withId(2022081800);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0]->type, 2);
  EXPECT_NE(text(warnings[0]).find("Accepting \"linear\" as a <keyframes-name>/<custom-ident>."), std::string::npos);
  EXPECT_EQ(warnings[0]->location.column, 19);
}

TEST_F(AnimationGradientValues, QuotedKeywordNameWarns) {
  StyleObject &object = value(u"animation-name", u"\"infinite\"");
  ASSERT_TRUE(StyleObject::matchAnimationNameOrNone(object));
  EXPECT_EQ(withId(2023041402).size(), 1u);
}

TEST_F(AnimationGradientValues, QuietGradientTrialsGiveTheSameVerdictsSilently) {
  engine.setSettingsFlag(1001, 0x800, true); // the legacy notes, whose counters a quiet trial leaves alone
  // (A hue method after a rectangular space is the one thing a quiet trial leaves to its caller: not here.)
  const char16_t *values[] = {u"left, red, blue",
                              u"to left right, red, blue",
                              u"in hsl shorter hue, red, blue",
                              u"red 10% 20%, blue",
                              u"red, 50%",
                              u"red,",
                              u"red, 10%, blue",
                              u"red, blue"};
  std::vector<bool> verdicts;
  forget();
  for (const char16_t *text : values) {
    StyleObject &quiet = arguments(u"linear-gradient", text);
    quiet.contextFlags |= StyleObject::Quiet;
    verdicts.push_back(quiet.checkLinearGradientArgs());
  }
  EXPECT_TRUE(fresh().empty());
  EXPECT_EQ(checker().incrementCounter(u"css_linear_gradient_multi_pos_compat_msgcount"), 1);
  EXPECT_EQ(checker().incrementCounter(u"css_linear_gradient_color_hint_compat_msgcount"), 1);
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(arguments(u"linear-gradient", values[i]).checkLinearGradientArgs(), verdicts[i])
        << msgtest::utf8(values[i]);
  // The loud trials counted their note (the probe above had taken the first count).
  EXPECT_EQ(checker().incrementCounter(u"css_linear_gradient_multi_pos_compat_msgcount"), 3);
}

TEST_F(AnimationGradientValues, TransformListTakesCommasInAnSvgAttribute) {
  StrStoreEx list;
  list.setString(u"rotate(45deg), scale(2)");
  EXPECT_TRUE(checker().checkAttributePropertyValue(u"transform", list, 0x8));
  StrStoreEx spaced;
  spaced.setString(u"rotate(45deg) scale(2)");
  EXPECT_TRUE(checker().checkAttributePropertyValue(u"transform", spaced, 0));
  EXPECT_FALSE(checker().checkAttributePropertyValue(u"transform", list, StyleObject::Quiet));
}

TEST_F(AnimationGradientValues, LegacyRadialArguments) {
  EXPECT_TRUE(
      arguments(u"-moz-radial-gradient", u"center, circle closest-side, red, blue").matchLegacyRadialGradientArgs());
  EXPECT_TRUE(
      arguments(u"-webkit-radial-gradient", u"50% 50%, ellipse cover, red 10%, blue").matchLegacyRadialGradientArgs());
  EXPECT_FALSE(arguments(u"-webkit-radial-gradient", u"red").matchLegacyRadialGradientArgs());
}

} // namespace
