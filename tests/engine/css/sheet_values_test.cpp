// Property values of style sheet documents through the engine library with the default configuration: values that
// call substitution functions, grid track repetitions, comma lists, negative delays, shorthands and the texts of
// their invalid-value messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"
#include "platform/text.h"

namespace {

using markuptest::Msg;

class SheetValues : public csstest::CssCheck {
protected:
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  // The errors of a sheet holding one rule with the declaration.
  std::vector<Msg> errorsOf(std::u16string_view declaration) {
    std::vector<Msg> errors;
    for (Msg &m : sheet(u"a { " + std::u16string(declaration) + u"; }"))
      if (m.type == 1) errors.push_back(std::move(m));
    return errors;
  }
  // The errors of a sheet holding one complete @font-face rule with the declaration.
  std::vector<Msg> fontFaceErrorsOf(std::u16string_view declaration) {
    std::vector<Msg> errors;
    for (Msg &m : sheet(u"@font-face { font-family: a; src: url(\"a.woff2\"); font-display: swap; " +
                        std::u16string(declaration) + u" }"))
      if (m.type == 1) errors.push_back(std::move(m));
    return errors;
  }
  // The declaration gives no error when valid, some error when not.
  void expectValidity(std::u16string_view declaration, bool valid) {
    SCOPED_TRACE(u16::toUtf8(declaration));
    const auto errors = errorsOf(declaration);
    EXPECT_EQ(errors.empty(), valid) << markuptest::describe(errors);
  }
  // The declaration gives no error when error is null, else an error whose text begins with it.
  void expectError(std::u16string_view declaration, const char16_t *error) {
    SCOPED_TRACE(u16::toUtf8(declaration));
    const auto errors = errorsOf(declaration);
    EXPECT_TRUE(markuptest::containing(errors, u"Internal error").empty()) << markuptest::describe(errors);
    if (!error)
      EXPECT_TRUE(errors.empty()) << markuptest::describe(errors);
    else
      EXPECT_TRUE(markuptest::hasMessage(errors, {1, -1, -1, -1, -1, error})) << markuptest::describe(errors);
  }
};

struct ValidityCase {
  const char16_t *declaration;
  bool valid;
};

struct ErrorCase {
  const char16_t *declaration;
  const char16_t *error; // the beginning of an error expected, or null for none
};

// Whatever property holds it, a value that calls var() inside another function is not checked against the
// property's grammar; the functions it calls still are.
TEST_F(SheetValues, SubstitutionInsideAFunctionIsNotCheckedAgainstTheGrammar) {
  const ErrorCase cases[] = {
      {u"color: rgba(var(--c), .5)", nullptr},
      {u"border-color: rgba(var(--c), .5)", nullptr},
      {u"border-color: rgba(var(--bs-primary-rgb), var(--bs-border-opacity)) !important", nullptr},
      {u"box-shadow: 0 0 0 .25rem rgba(var(--c), .25)", nullptr},
      {u"outline: 1px solid rgb(var(--c) / 50%)", nullptr},
      {u"background: linear-gradient(rgba(var(--c), .5), transparent)", nullptr},
      {u"transform: scale(calc(2 - var(--s, 1)), var(--s, 1))", nullptr},
      {u"transform: scale(var(--x, 1.15), calc(2 - var(--x, 1.15)))", nullptr},
      {u"text-shadow: 0 0 2px hsl(var(--h) 50% 50%)", nullptr},
      {u"margin: var(foo) 5px", u"Error found in var() function"},
      {u"border-color: rgba(var(--c), .5) foo(1)", u"Invalid or unknown CSS function foo()."},
      {u"transform: scale(var(--s)) rotate(10px)", u"The rotate() syntax is invalid."},
  };
  for (const ErrorCase &c : cases) expectError(c.declaration, c.error);
}

// A track list may hold one auto-fill or auto-fit repeat() among fixed sizes; the plain track list has none.
TEST_F(SheetValues, AutoRepeatInTrackLists) {
  const ValidityCase cases[] = {
      {u"grid-template-columns: repeat(auto-fit, minmax(12rem, 1fr))", true},
      {u"grid-template-columns: [a] 100px repeat(auto-fill, 50px) [b]", true},
      {u"grid-template-columns: repeat(auto-fill, 10px) repeat(2, 10px)", true},
      {u"grid-template-rows: repeat(auto-fill, minmax(100px, auto))", true},
      {u"grid-template: repeat(auto-fill, 10px) / 1fr", true},
      {u"grid: auto-flow / repeat(auto-fill, minmax(10em, 1fr))", true},
      {u"grid-template-columns: repeat(2, 1fr) 10px", true},
      // An auto repeat holds fixed sizes only, comes once, and keeps the other repeats fixed.
      {u"grid-template-columns: repeat(auto-fill, 1fr)", false},
      {u"grid-template-columns: repeat(auto-fill, 10px) repeat(auto-fit, 10px)", false},
      {u"grid-template-columns: repeat(auto-fill, 10px) repeat(2, 1fr)", false},
      {u"grid-template-columns: repeat(foo, 1fr)", false},
  };
  for (const ValidityCase &c : cases) expectValidity(c.declaration, c.valid);
}

// After subgrid come line names and repeat()s of line names: a count or auto-fill, then one or more names.
TEST_F(SheetValues, SubgridLineNamesMayRepeat) {
  const ValidityCase cases[] = {
      {u"grid-template-columns: subgrid [a] [b c]", true},
      {u"grid-template-columns: subgrid repeat(2, [a b]) [c]", true},
      {u"grid-template-rows: subgrid [x] repeat(auto-fill, [y] [z])", true},
      {u"grid-template-columns: subgrid repeat(0, [a])", false},
      {u"grid-template-columns: subgrid repeat(2, 10px)", false},
      {u"grid-template-columns: subgrid repeat(auto-fit, [a])", false},
      {u"grid-template-columns: subgrid 10px", false},
  };
  for (const ValidityCase &c : cases) expectValidity(c.declaration, c.valid);
}

// background-clip takes a comma list of boxes, as background-origin does; its prefixed forms take one keyword.
TEST_F(SheetValues, BackgroundClipIsACommaList) {
  const ValidityCase cases[] = {
      {u"background-clip: border-box, padding-box", true},
      {u"background-clip: text, border-box, content-box", true},
      {u"background-origin: border-box, padding-box", true},
      {u"-webkit-background-clip: text", true},
      {u"background-clip: border-box padding-box", false},
      {u"background-clip: border-box,", false},
      {u"background-clip: foo", false},
      {u"-webkit-background-clip: padding, border", false},
  };
  for (const ValidityCase &c : cases) expectValidity(c.declaration, c.valid);
}

// A delay may be negative, a duration may not; a negative time where none is allowed has a message of its own.
TEST_F(SheetValues, NegativeTimes) {
  const ErrorCase cases[] = {
      {u"animation-delay: -10s", nullptr},
      {u"animation-delay: 1s, -250ms", nullptr},
      {u"animation: spin 1s -2s", nullptr},
      {u"transition-delay: -1s", nullptr},
      {u"animation-duration: -1s", u"This time value cannot be negative here."},
      {u"animation-delay: 2", u"The \"2\" value contains a number but has no label"},
  };
  for (const ErrorCase &c : cases) expectError(c.declaration, c.error);
}

// The grammar an invalid-value message shows is the one the value is checked with: a value written after it passes.
TEST_F(SheetValues, InvalidValueMessagesShowTheCheckedGrammar) {
  struct Case {
    const char16_t *invalid;
    const char16_t *shown; // part of the invalid value's message
    const char16_t *valid; // a value the shown grammar allows
  };
  const Case cases[] = {
      {u"vertical-align: first",
       u"\"baseline | sub | super | top | text-top | middle | bottom | text-bottom | <length-percentage>\"",
       u"vertical-align: -10%"},
      {u"voice-pitch: 100Hz absolute", u"\"x-low | low | medium | high | x-high | <number> | <percentage>\"",
       u"voice-pitch: x-high"},
      {u"color: color-mix(red, blue)",
       u"color-mix( <color-interpolation-method> , [ <color> && <percentage [0,100]>? ]#{2} )",
       u"color: color-mix(in oklch longer hue, red 20%, blue)"},
      {u"background-clip: border-box padding-box", u"\"<bg-clip>#\"", u"background-clip: text, border-box"},
      {u"animation-delay: 1s 2s", u"\"<time>#\"", u"animation-delay: -1s, 250ms"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.invalid));
    const auto invalid = errorsOf(c.invalid);
    EXPECT_FALSE(markuptest::containing(invalid, c.shown).empty()) << markuptest::describe(invalid);
    const auto valid = errorsOf(c.valid);
    EXPECT_TRUE(valid.empty()) << markuptest::describe(valid);
  }
}

// list-style takes its three components in any order, none as the image or as the type; a background layer takes
// no string for any component.
TEST_F(SheetValues, ListStyleAndBackgroundComponents) {
  const ValidityCase cases[] = {
      {u"list-style: none url(x.png) inside", true},
      {u"list-style: inside none url(x.png)", true},
      {u"list-style: url(x.png) none", true},
      {u"list-style: none none", true},
      {u"list-style: none disc", true},
      {u"list-style: none url(x.png) none", false},
      {u"list-style: url(x.png) url(y.png)", false},
      {u"list-style: disc none url(x.png)", false},
      {u"background: red", true},
      {u"background: url(a.png) no-repeat \"red\"", false},
      {u"background: \"red\"", false},
      {u"background: \"a.png\"", false},
      {u"background-color: \"red\"", false},
  };
  for (const ValidityCase &c : cases) expectValidity(c.declaration, c.valid);
}

// font-variant takes normal, none, or its groups each at most once in any order; font-language-override takes normal
// or an OpenType language tag, whose fault is told by its one error.
TEST_F(SheetValues, FontVariantAndLanguageOverrideValues) {
  const ValidityCase cases[] = {
      {u"font-variant: normal", true},
      {u"font-variant: none", true},
      {u"font-variant: small-caps", true},
      {u"font-variant: common-ligatures no-contextual small-caps oldstyle-nums slashed-zero", true},
      {u"font-variant: super jis04 ruby historical-forms styleset(a) all-petite-caps", true},
      {u"font-variant: SMALL-CAPS text", true},
      {u"font-variant: foo", false},
      {u"font-variant: small-caps small-caps", false},
      {u"font-variant: small-caps petite-caps", false},
      {u"font-variant: sub super", false},
      {u"font-variant: text emoji", false},
      {u"font-variant: none small-caps", false},
      {u"font-variant: \"small-caps\"", false},
      {u"font-variant: 12px", false},
      {u"font-language-override: normal", true},
      {u"font-language-override: \"DEU\"", true},
      {u"font-language-override: \"TRK \"", true},
      {u"font-language-override: deu", false},
      {u"font-language-override: 1", false},
      {u"font-language-override: \"DEU\" \"TRK\"", false},
  };
  for (const ValidityCase &c : cases) expectValidity(c.declaration, c.valid);
  for (const auto &errors :
       {errorsOf(u"font-language-override: \"deu\""), fontFaceErrorsOf(u"font-language-override: \"deu\"")}) {
    ASSERT_EQ(errors.size(), 1u) << markuptest::describe(errors);
    EXPECT_TRUE(markuptest::hasMessage(
        errors, {1, 2020070807, 1, -1, 5,
                 u"Expected a <string> value here that is a three or four letter case-sensitive OpenType language "
                 u"system tag. This <string> does not appear to meet the requirements."}))
        << markuptest::describe(errors);
  }
}

// An emoji keyword in font-variant is noted for its limited support, at the keyword, at most three times.
TEST_F(SheetValues, FontVariantEmojiKeywordIsNoted) {
  const auto messages = sheet(u"p { font-variant: small-caps emoji }\nb { font-variant: text }\n"
                              u"i { font-variant: unicode }\nq { font-variant: emoji }");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2023032802, 1, 30, 5,
                 u"Setting \"font-variant-emoji\" (which was done by using the keyword \"emoji\") has very limited "
                 u"support and may invalidate the entire declaration in browsers that don't support it. This message "
                 u"is displayed up to 3 times.",
                 u"General Compatibility"}))
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(messages, {2, 2023032802, -1, -1, -1}), 3u) << markuptest::describe(messages);
}

// The @font-face descriptors named after font properties are checked: font-variant and font-language-override as
// the properties, font-stretch and font-width as one or two widths (a range), the settings with the properties'
// grammars; CSS-wide keywords are no descriptor values.
TEST_F(SheetValues, FontFaceDescriptorsOfFontPropertyNames) {
  const ValidityCase cases[] = {
      {u"font-variant: small-caps", true},
      {u"font-variant: common-ligatures tabular-nums", true},
      {u"font-variant: foo", false},
      {u"font-stretch: auto", true},
      {u"font-stretch: condensed", true},
      {u"font-stretch: 75% 125%", true},
      {u"font-stretch: normal ultra-expanded", true},
      {u"font-stretch: foo", false},
      {u"font-stretch: 50% 60% 70%", false},
      {u"font-stretch: 10px", false},
      {u"font-stretch: inherit", false},
      {u"font-width: expanded", true},
      {u"font-width: 50% 200%", true},
      {u"font-width: bar", false},
      {u"font-width: -5%", false},
      {u"font-feature-settings: \"smcp\" 1, \"kern\"", true},
      {u"font-feature-settings: normal", true},
      {u"font-feature-settings: foo", false},
      {u"font-feature-settings: inherit", false},
      {u"font-variation-settings: \"wght\" 400", true},
      {u"font-variation-settings: \"wght\"", false},
      {u"font-variation-settings: foo", false},
      {u"font-language-override: \"DEU\"", true},
      {u"font-language-override: deu", false},
  };
  for (const ValidityCase &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.declaration));
    const auto errors = fontFaceErrorsOf(c.declaration);
    EXPECT_EQ(errors.empty(), c.valid) << markuptest::describe(errors);
  }
}

} // namespace
