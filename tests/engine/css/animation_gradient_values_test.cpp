// The animation productions and the linear-gradient arguments on values under check: the fixed order of the
// <single-animation> components, the keyword-like name warnings, and the quiet trials of the gradient arguments.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/value_fixture.h"
#include "engine/values/css_property_names.h"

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
  ASSERT_TRUE(object.matchKeyframesName());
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
  EXPECT_EQ(checker().incrementCounter(CssCounter::css_linear_gradient_multi_pos_compat_msgcount), 1);
  EXPECT_EQ(checker().incrementCounter(CssCounter::css_linear_gradient_color_hint_compat_msgcount), 1);
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(arguments(u"linear-gradient", values[i]).checkLinearGradientArgs(), verdicts[i])
        << msgtest::utf8(values[i]);
  // The loud trials counted their note (the probe above had taken the first count).
  EXPECT_EQ(checker().incrementCounter(CssCounter::css_linear_gradient_multi_pos_compat_msgcount), 3);
}

TEST_F(AnimationGradientValues, TransformListTakesCommasInAnSvgAttribute) {
  const StyleSource list = StyleSource::unplaced(u"rotate(45deg), scale(2)");
  EXPECT_TRUE(checker().checkAttributePropertyValue(u"transform", list, 0x8));
  const StyleSource spaced = StyleSource::unplaced(u"rotate(45deg) scale(2)");
  EXPECT_TRUE(checker().checkAttributePropertyValue(u"transform", spaced, 0));
  EXPECT_FALSE(checker().checkAttributePropertyValue(u"transform", list, StyleObject::Quiet));
}

TEST_F(AnimationGradientValues, WordSpacingNoteSetAsideGivesItsCountBack) {
  engine.setSettingsFlag(1021, 0x100000, true); // accessibility checking, without WCAG 2.1: a note of type 64
  engine.setSettingsFlag(1035, 1, false);
  engine.setSettingsFlag(1035, 512, false);
  const ValueCheckCallback check = css_checkers::checkerOf(values::cssPropertyIdOf(u"word-spacing"));
  ASSERT_NE(check, nullptr);
  engine.setSettingsFlag(1001, 0x400, false); // the store sets messages of type 64 aside
  forget();
  ASSERT_TRUE(check(value(u"word-spacing", u"0.5em")));
  ASSERT_TRUE(check(value(u"word-spacing", u"1em")));
  EXPECT_TRUE(withId(2024081901).empty());
  engine.setSettingsFlag(1001, 0x400, true);
  ASSERT_TRUE(check(value(u"word-spacing", u"2em")));
  const auto shown = withId(2024081901);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(text(shown[0]).find("Ensure that this value \"2em\" does not make text difficult to read."),
            std::string::npos);
}

TEST_F(AnimationGradientValues, LegacyRadialArguments) {
  EXPECT_TRUE(
      arguments(u"-moz-radial-gradient", u"center, circle closest-side, red, blue").matchLegacyRadialGradientArgs());
  EXPECT_TRUE(
      arguments(u"-webkit-radial-gradient", u"50% 50%, ellipse cover, red 10%, blue").matchLegacyRadialGradientArgs());
  EXPECT_FALSE(arguments(u"-webkit-radial-gradient", u"red").matchLegacyRadialGradientArgs());
}

} // namespace
