// The checkers of the CSS functions through the dispatcher: the math functions and their type errors, the anchor
// and substitution functions, the colour, filter, gradient and image functions, the shapes and transforms, and the
// counter, selector-argument, var(), url() and repeat() checkers.
#include <gtest/gtest.h>

#include <string>

#include "engine/config/cfg_store.h"
#include "engine/css/css_functions.h"
#include "engine/css/css_ref_store.h"
#include "engine/css/style_checker.h"
#include "engine/css/value_fixture.h"
#include "engine/rules/interpreter.h"
#include "platform/clock.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

// A plain function, because the clock takes its source as a function pointer. Only the year is
// set; the other fields keep their defaults.
sysclock::LocalTime year2026() {
  sysclock::LocalTime at;
  at.year = 2026;
  return at;
}
sysclock::LocalTime year2027() {
  sysclock::LocalTime at;
  at.year = 2027;
  return at;
}

// Runs one function token at a time through the checker's dispatcher. Results are read from the
// messages stored since the last forget(), so a test can dispatch many values in a row without
// emptying the store. The clock is held at 2026 because some support notes end in 2027, and the
// tests would otherwise depend on the day they are run.
class FunctionCheckers : public ValueTest {
protected:
  void SetUp() override {
    ValueTest::SetUp();
    // Set after the base fixture is ready. A test about 2027 replaces the source itself and must
    // also reset the time the engine has already taken.
    sysclock::setLocalTimeSource(&year2026);
  }
  void TearDown() override {
    // The source is global to the clock, so it is put back before the base is torn down; the tests
    // that run next would otherwise inherit the year.
    sysclock::setLocalTimeSource(nullptr);
    ValueTest::TearDown();
  }
  // The first token of "width: text" dispatched; the stored messages since the last call.
  void dispatch(std::u16string_view text, const char16_t *context = nullptr, std::u16string_view name = u"width") {
    // Marks the present end of the messages before the value is built, so that whatever the
    // dispatch adds counts as new.
    forget();
    StyleObject &object = value(name, text);
    last = &object;
    // tokens[0] is used next, so an empty value must stop here. The ASSERT macros can only be used
    // in a function that returns nothing, and they leave this helper, not the calling test.
    ASSERT_FALSE(object.tokens.empty());
    // The result is expected to be true for invalid arguments as well: it does not tell whether
    // the function was valid. That can be read only from the messages.
    EXPECT_TRUE(checker().checkFunctionToken(object, object.tokens[0], context, 0)) << utf8(text);
  }
  // The same with state flags and a context kind given to the value first (20: @font-face).
  void dispatchWith(std::u16string_view text, std::u16string_view name, uint32_t stateFlags, uint8_t contextKind = 0) {
    forget();
    StyleObject &object = value(name, text);
    // The flags are added to those the value already has, and both settings are made before the
    // check because the checkers read them.
    object.stateFlags |= stateFlags;
    object.contextKind = contextKind;
    last = &object;
    ASSERT_FALSE(object.tokens.empty());
    EXPECT_TRUE(checker().checkFunctionToken(object, object.tokens[0], nullptr, 0)) << utf8(text);
  }
  // The messages with that id since the last dispatch.
  std::vector<const MsgRecord *> withId(int32_t id) const { return CssText::withId(id); }
  // Looks at the messages since the last dispatch only. For totals over a whole test, call
  // ValueTest::withId, which the method above hides.
  bool reported(int32_t id) const { return !withId(id).empty(); }
  // The texts of the messages since the last dispatch.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const MsgRecord *m : fresh()) out.push_back(text(m));
    return out;
  }
  // True when one of the new texts contains the wanted part. It serves the tests that do not rely
  // on an id.
  bool said(const std::string &wanted) const {
    for (const std::string &t : texts())
      if (t.find(wanted) != std::string::npos) return true;
    return false;
  }
  void legacy(bool on) { setFlag(1001, 0x800, on); }
  // The checker keeps the extra-information option once read: it reads it again.
  void extra(bool on) {
    setFlag(1001, 512, on);
    // -1 stands for not yet read. Without this reset a change of the option after the first read
    // would have no effect.
    checker().extraInformationOption = -1;
  }
  // Points to the value of the latest dispatch, so a test can look at its token types and flags
  // afterwards or dispatch it again.
  StyleObject *last = nullptr;
};

// A function value and whether it must be reported invalid with the id its name is registered with.
struct Verdict {
  const char16_t *value;
  // An id of the function itself; errors in the details of an argument may come under other ids.
  int32_t invalidId;
  // False means only that invalidId is absent. The function may still give notes, warnings or more
  // specific errors.
  bool invalid;
};

TEST_F(FunctionCheckers, ArgumentListsAreAcceptedOrRefused) {
  // Rows come in pairs where a small change decides: rotate(0) passes as a unitless zero but
  // rotate(45) needs a unit, and cubic-bezier(1.5, ...) fails because an x value must lie between
  // 0 and 1. The -moz- and -webkit- gradients take the older order, position before shape, which
  // the unprefixed radial-gradient() refuses. Some rows are accepted with a message of another
  // kind, such as sqrt(4px) or shape() without the comma after its starting point.
  const Verdict cases[] = {
      {u"mod(1px)", 2023042708, true},
      {u"mod(5px, 2px)", 2023042708, false},
      {u"log(8, 2)", 2023042712, false},
      {u"log(8, 2, 3)", 2023042712, true},
      {u"pow(2, 3)", 2023042717, false},
      {u"pow(2px, 3)", 2023042717, true},
      {u"steps(4, jump-end)", 2014120503, false},
      {u"steps(0)", 2014120503, true},
      {u"steps(2.5)", 2014120503, true},
      {u"round(up, 10px, 3px)", 2023042705, false},
      {u"max(1px)", 2020081305, false},
      {u"anchor(--a)", 2024060302, true},
      {u"anchor(top --a)", 2024060302, false},
      {u"anchor(top, 10px)", 2024060302, false},
      {u"anchor(top 10px)", 2024060302, true},
      {u"blur(-2px)", 2014112605, true},
      {u"blur(2px)", 2014112605, false},
      {u"brightness(150%)", 2014112606, false},
      {u"hue-rotate(0)", 2014112612, false},
      {u"hue-rotate(1)", 2014112612, true},
      {u"drop-shadow(red)", 2014112613, true},
      {u"drop-shadow(2px 2px red)", 2014112613, false},
      {u"color-mix(red, blue)", 2022041500, true},
      {u"color-mix(in srgb, red 40%, blue)", 2022041500, false},
      {u"light-dark(white)", 2024040201, true},
      {u"element(#hero)", 2018112102, false},
      {u"element(hero)", 2018112102, true},
      {u"circle(50% at center)", 2014112500, false},
      {u"ellipse(10px)", 2014112502, true},
      {u"inset(1px 2px 3px 4px 5px)", 2014112400, true},
      {u"inset(1px round 5px 10% / 2px)", 2014112400, false},
      {u"xywh(0 0 10px 20px round 5px)", 2024040300, false},
      {u"rect(10px auto 20% 0 round 1px 2px 3px 4px 5px)", 2014112604, true},
      {u"matrix(1, 0, 0, 1, 0, 0)", 2014112517, false},
      {u"matrix(1 0 0 1 0 0)", 2014112517, true},
      {u"cubic-bezier(1.5, 0, 0.5, 1)", 2014120500, true},
      {u"scroll-button(*)", 2025062701, false},
      {u"scroll-button(up)", 2025062701, false},
      {u"scroll-button(sideways)", 2025062701, true},
      {u"inset-area(top left)", 2024060303, false},
      {u"inset-area(none)", 2024060303, false},
      {u"inset-area(10px)", 2024060303, true},
      {u"anchored(fallback: --a)", 2025121601, false},
      {u"rotate(45)", 2014112514, true},
      {u"rotate(0)", 2014112514, false},
      {u"translate3d(1px, 2px, 3%)", 2014112516, true},
      {u"counter(chapter upper-roman)", 2016100304, true},
      {u"counter(chapter, upper-roman)", 2016100304, false},
      {u"counters(c, \".\")", 2016100306, false},
      {u"nth-col(even)", 2024031204, true},
      {u"nth-col(2n)", 2024031204, false},
      {u"nth-child(2n+1)", 2024031101, false},
      {u"part(a b)", 2020051203, false},
      {u"part(a, b)", 2020051203, true},
      {u"var(--a, 10px)", 2014112513, false},
      {u"reversed(none)", 2022051100, true},
      {u"symbols(\"*\")", 2021090208, true},
      {u"symbols(cyclic \"*\" \"+\")", 2021090208, false},
      {u"leader(dotted)", 2016100300, false},
      {u"leader(dashed)", 2016100300, true},
      {u"dir(up)", 2020051806, true},
      {u"local(Times New Roman)", 2020070606, false},
      {u"heading(1, 2)", 2025111201, false},
      {u"picker(select)", 2025062705, false},
      {u"picker(dropdown)", 2025062705, true},
      {u"rect(10px auto 20% 0)", 2014112604, false},
      {u"rect(10px, auto, 20px, 0)", 2014112604, false},
      {u"rect(10px, auto, 20%, 0)", 2014112604, true}, // the comma form takes lengths and auto only
      {u"rect(10px 20px 30px)", 2014112604, true},
      {u"xywh(0 0 -10px 20px)", 2024040300, true},
      {u"ray(closest-side)", 2020050700, true},
      {u"ray(45deg closest-side contain at center)", 2020050700, false},
      {u"radial-gradient(circle 10px at center, red, blue)", 2014120203, false},
      {u"radial-gradient(20%, red, blue)", 2014120203, true},
      {u"-moz-radial-gradient(center, circle closest-side, red, blue)", 2014120203, false},
      {u"-webkit-radial-gradient(50% 50%, ellipse cover, red 10%, blue)", 2014120203, false},
      {u"-webkit-radial-gradient(red, blue)", 2014120203, false},
      {u"-moz-radial-gradient(left 10px top 20px, circle, red, blue)", 2014120203, false},
      {u"-webkit-radial-gradient(top top, red, blue)", 2014120203, true},
      {u"-webkit-radial-gradient(circle farthest-side center, red, blue)", 2014120203, false},
      {u"-webkit-radial-gradient(closest-side 10px 10px, red, blue)", 2014120203, false},
      {u"-webkit-radial-gradient(red)", 2014120203, true},
      {u"-webkit-radial-gradient(circle, red 10% 20%, blue)", 2014120203, true},
      {u"-moz-repeating-radial-gradient(contain, red, blue)", 2014120204, false},
      {u"radial-gradient(center, circle closest-side, red, blue)", 2014120203, true},
      {u"sqrt(4px)", 2023042718, false},
      {u"superellipse(-infinity)", 2025091800, false},
      {u"where()", 2020052204, true},
      {u"where(.a)", 2020052204, false},
      {u"lang(en)", 2024080500, false},
      {u"supports(display: grid)", 2022071506, false},
      {u"style(--x: 1)", 2022120605, false},
      {u"if(style(--x: 1): red; else: blue)", 2025092600, false},
      {u"expression(anything)", 2026021200, false},
      {u"env(safe-area-inset-top,)", 2019052200, false},
      {u"format(woff2)", 2019031200, false},
      {u"format('woff2')", 2019031200, false},
      {u"format(foo)", 2019031200, true},
      {u"format('foo')", 2019031200, false},
      {u"format()", 2019031201, true},
      {u"font-format(foo)", 2024031306, false},
      {u"font-format('anything')", 2024031306, false},
      {u"tech(color-COLRv1, VARIATIONS, incremental)", 2023041004, false},
      {u"tech(color-colrv1)", 2023041004, false},
      {u"tech(color-COLRv1 variations)", 2023041004, true},
      {u"font-tech(palettes)", 2024031308, false},
      {u"shape(from 0 0, line to 10px 10px, close)", 2025100101, false},
      {u"shape(evenodd from center, move by 10px -5px, arc to 10px 10px of 5px, hline to right)", 2025100101,
       false},
      {u"shape(from 0 0 line to 10px 10px)", 2025100101, false},
      {u"shape(0 0, line to 10px 10px)", 2025100101, true},
      {u"shape(from 0 0,)", 2025100101, true},
      {u"shape(from 0 0, move by 10px)", 2025100101, true},
      {u"dynamic-range-limit-mix(standard 30%, no-limit 70%)", 2026032002, false},
      {u"dynamic-range-limit-mix(40% constrained, no-limit 60%, standard 10%)", 2026032002, false},
      {u"dynamic-range-limit-mix(standard 30%)", 2026032002, true},
      {u"dynamic-range-limit-mix(standard, no-limit 50%)", 2026032002, true},
      {u"dynamic-range-limit-mix(high 30%, no-limit 70%)", 2026032002, true},
  };
  for (const Verdict &c : cases) {
    dispatch(c.value);
    // Compares in both directions: the id must be present for an invalid row and absent for a
    // valid one.
    EXPECT_EQ(reported(c.invalidId), c.invalid) << utf8(c.value);
  }
}

// --- math -------------------------------------------------------------------------------------------------------------

TEST_F(FunctionCheckers, AWronglyTypedTrigonometricArgumentIsReportedOnce) {
  dispatch(u"sin(10px)");
  const auto found = fresh();
  // Exactly one message: the type error takes the place of the general invalid-arguments error and
  // does not come on top of it.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(text(found[0]), "The sin() function requires a <number> or <angle> but a <length> was provided.");
  EXPECT_EQ(found[0]->msgid, 2025061001);
  EXPECT_FALSE(reported(2023042600));

  dispatch(u"acos(0.5)");
  EXPECT_TRUE(fresh().empty());
  // The result type is written to the function token. acos() takes a number but gives an angle, so
  // an outer check must see the angle.
  EXPECT_EQ(last->tokens[0].valueType, styleTypeAngle);
}

TEST_F(FunctionCheckers, ExpTypeErrorCarriesItsIdOnlyWithMessageIds) {
  dispatch(u"exp(2px)");
  EXPECT_TRUE(reported(2025061004));
  // With ids switched off a message is stored with -1, so it can no longer be found by id and the
  // test has to go through all new messages. The text is the same either way.
  setMessageIds(false);
  dispatch(u"exp(3px)");
  ASSERT_EQ(fresh().size(), 1u);
  EXPECT_EQ(fresh()[0]->msgid, -1);
  EXPECT_EQ(text(fresh()[0]), "The exp() function requires a <number> but a <length> was provided.");
}

TEST_F(FunctionCheckers, CalcOfAStringIsReportedAtTheString) {
  dispatch(u"calc(\"a\")");
  const auto found = withId(2025060900);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(text(found[0]), "The calc() function is numbers-based and does not operate on strings.");
  EXPECT_EQ(found[0]->location.column, 13); // the quotation mark after "width: calc("
  // Unlike the wrong type in sin(), a string gives two messages: the specific one at the string
  // and the general one for calc().
  EXPECT_TRUE(reported(2014121100));
}

// The accessibility notes of calc() font sizes (WCAG 2.0 and 2.1, AA) and of scaling (AAA). The sink of this
// fixture sets WCAG notes aside, so their counts tell.
TEST_F(FunctionCheckers, CalcFontSizesAndScalingAreNotedForAccessibility) {
  // Reads the counter that the interpreter keeps for a note. A counter that was never created
  // reads as 0, so a note that has not been given needs no special case.
  const auto count = [this](const char16_t *name) {
    VarStore *v = engine.interpreter->variables.find(std::u16string_view(name));
    return v ? v->toInt() : 0;
  };
  setFlag(1021, 0x100000, true);
  setFlag(1035, 1, true);
  setFlag(1035, 512, true);
  setFlag(1035, 4, true);
  dispatch(u"calc(12px + 2px)", nullptr, u"font-size");
  EXPECT_EQ(count(u"css_calc_func_WCAG20_144_msgcount"), 1);
  // The rem in the sum makes the size relative, so it is not counted. The next call has fixed
  // sizes but is not a font size. The count after both must still be 1.
  dispatch(u"calc(1rem + 2px)", nullptr, u"font-size");
  dispatch(u"calc(12px + 2px)", nullptr, u"width");
  EXPECT_EQ(count(u"css_calc_func_WCAG20_144_msgcount"), 1);

  dispatch(u"scale(2)", nullptr, u"transform");
  EXPECT_EQ(count(u"css_scale_func_WCAG21_233_msgcount"), 0); // AAA is off
  // With this last setting the AAA notes are on as well. The earlier scale(2) was not counted, so
  // the three calls below bring the count to exactly 3.
  setFlag(1035, 8, true);
  for (const char16_t *value : {u"scale(2)", u"scaleX(2)", u"scale3d(1, 2, 3)"}) dispatch(value, nullptr, u"transform");
  EXPECT_EQ(count(u"css_scale_func_WCAG21_233_msgcount"), 3);
}

TEST_F(FunctionCheckers, ClampNoneIsNotedOnceAndAccepted) {
  dispatch(u"clamp(none, 10px, 100px)");
  // none is allowed as a bound of clamp(): it gives a note, while the invalid-arguments error
  // stays away.
  EXPECT_FALSE(reported(2020081300));
  EXPECT_EQ(withId(2025051600).size(), 1u);
}

TEST_F(FunctionCheckers, RandomNeedsASumAfterItsSecondComma) {
  // The comma at the end promises a third sum. The result is one explanation in words and two
  // errors with ids, the second being the general one for random().
  dispatch(u"random(1px, 2px,)");
  EXPECT_TRUE(said("Expected <calc-sum> value after comma."));
  EXPECT_TRUE(reported(2026032102));
  EXPECT_TRUE(reported(2026032100));
  dispatch(u"random(1px, 2deg)");
  EXPECT_TRUE(said("The type of the first <calc-sum> (<length>) does not match the type of the second <calc-sum> "
                   "(<angle>)."));
  // Types that do not match are reported on their own; the argument list is still well formed, so
  // the general error is absent.
  EXPECT_FALSE(reported(2026032100));
}

// --- anchor and substitution --------------------------------------------------------------------------------------

TEST_F(FunctionCheckers, TheAnchorAndRectNotesEndIn2027UnlessLegacyIsOn) {
  sysclock::setLocalTimeSource(&year2027);
  // The engine keeps the local time it took for the run. Setting this to 0 makes it ask the clock
  // again; otherwise a year taken earlier could still be in use.
  engine.runLocalTimeTaken = 0;
  dispatch(u"anchor(top)");
  EXPECT_FALSE(reported(2024060301));
  dispatch(u"rect(1px 2px 3px 4px)");
  EXPECT_FALSE(reported(2024040302));
  // The legacy option brings both notes back although the year is past their end, so the end date
  // and the option have to be tested together.
  legacy(true);
  dispatch(u"anchor(top)");
  EXPECT_EQ(withId(2024060301).size(), 1u);
  dispatch(u"rect(1px 2px 3px 4px)");
  EXPECT_EQ(withId(2024040302).size(), 1u);
}

TEST_F(FunctionCheckers, EnvironmentVariableNames) {
  dispatch(u"env(SAFE-AREA-INSET-TOP)");
  // The known names are in lower case, and the capitals earn a warning and not an error.
  EXPECT_EQ(withId(2019052204).size(), 1u);
  EXPECT_EQ(withId(2019052204)[0]->type, MsgRecord::typeWarning);

  dispatch(u"env(safe-area-inset-top)");
  EXPECT_TRUE(fresh().empty());

  dispatch(u"env(titlebar-area-x)");
  EXPECT_EQ(withId(2024070800).size(), 1u);
  // This second message about the same variable needs the legacy option, which is off until
  // further down.
  EXPECT_FALSE(reported(2022042404));
  dispatch(u"env(titlebar-area-x)");
  // The support note is given once a run, so the same call stays silent the second time.
  EXPECT_FALSE(reported(2024070800));

  legacy(true);
  dispatch(u"env(titlebar-area-x)");
  EXPECT_TRUE(reported(2022042404));

  dispatch(u"env(safe-area-inset-top 1px)");
  EXPECT_TRUE(reported(2019052206));
  // Missing the comma before the fallback gives the specific error and the general one together.
  EXPECT_TRUE(reported(2019052200));
}

TEST_F(FunctionCheckers, AttrTypeSyntaxTypesTheAttrToken) {
  dispatch(u"attr(data-x type(<length> | <percentage>))", nullptr, u"content");
  // The two alternatives of the type() syntax are merged into one type on the attr() token: a
  // length or a percentage becomes length-percentage. A surrounding check can then accept attr()
  // wherever that type fits.
  EXPECT_EQ(last->tokens[0].valueType, styleTypeLengthPercentage);
  EXPECT_FALSE(reported(2014120900));

  dispatch(u"attr(data-x px)", nullptr, u"content");
  // A bare unit gives a type as well, px meaning a length.
  EXPECT_EQ(last->tokens[0].valueType, styleTypeLength);

  dispatch(u"attr(data-x type(<foo>))", nullptr, u"content");
  EXPECT_TRUE(reported(2021090304));
}

// --- colours, filters, gradients, images ----------------------------------------------------------------------------

TEST_F(FunctionCheckers, ColorMixPercentageOutOfRangeIsReported) {
  dispatch(u"color-mix(in srgb, red 150%, blue)");
  // The form of the mix is right, so only the percentage is reported, with its value in the text.
  EXPECT_FALSE(reported(2022041500));
  EXPECT_TRUE(said("150%"));
}

// The nested rgb() is tried as a colour by the mix item and dispatched again by the token pass after the value:
// each of its errors is reported once, and the valid nested form gives nothing at all.
TEST_F(FunctionCheckers, ANestedColourFunctionIsReportedOnce) {
  dispatch(u"color-mix(in srgb, rgb(300 0 0 / 2) 40%, blue)", nullptr, u"color");
  // The 300, the mixed syntax and the alpha value each have an id, and each must be counted
  // exactly once in spite of the two passes over rgb().
  for (const int32_t id : {2019091010, 2019091301, 2019091600}) EXPECT_EQ(withId(id).size(), 1u) << id;
  EXPECT_EQ(withId(2019091010)[0]->location.column, 31); // the 300 after "color: color-mix(in srgb, rgb("
  // The failed nested colour also makes the mix invalid, so the outer error is expected besides
  // the three inner ones.
  EXPECT_TRUE(reported(2022041500));
  dispatch(u"color-mix(in srgb, rgb(30 0 0 / 0.5) 40%, hsl(120 50% 50%))", nullptr, u"color");
  EXPECT_TRUE(fresh().empty());
}

// The colour functions with checkers of their own are checked where a colour is tried, each once: an invalid one
// nested in another function is reported at its own name, and the outer function stays valid.
TEST_F(FunctionCheckers, NestedColourFunctionsWithCheckersAreReportedOnce) {
  // The column is where the nested function's name begins. For the first row "color: " has 7
  // characters and "color-mix(in srgb, " has 19, so the inner name starts at 27.
  struct Case {
    const char16_t *value;
    int32_t id;
    int32_t column;
  } cases[] = {
      {u"color-mix(in srgb, color-mix(red, blue) 40%, blue)", 2022041500, 27},
      {u"color-mix(in srgb, light-dark(red) 40%, blue)", 2024040201, 27},
      {u"drop-shadow(1px 1px color-mix(red, blue))", 2022041500, 28},
      {u"contrast-color(contrast-color(1px))", 2025093004, 23},
  };
  for (const Case &c : cases) {
    dispatch(c.value, nullptr, u"color");
    // In the first and last rows the inner and outer function share a name and therefore an id. A
    // count of 1 shows that the outer one did not report itself too.
    ASSERT_EQ(withId(c.id).size(), 1u) << utf8(c.value);
    EXPECT_EQ(withId(c.id)[0]->location.column, c.column) << utf8(c.value);
  }
}

TEST_F(FunctionCheckers, ConicFromWithoutAnAngleIsReportedWithoutExtraText) {
  dispatch(u"conic-gradient(from red, blue)");
  const auto found = fresh();
  // Just the message about the angle and the general one for the gradient. A third message about
  // the unread red would be a repetition.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(text(withId(2020090701)[0]), "Expected a valid <angle> after 'from', with possible error around here or "
                                         "after.");
  EXPECT_TRUE(reported(2018041803));
}

TEST_F(FunctionCheckers, ImageSetResolutionsMustBeUnique) {
  dispatch(u"image-set(url(a.png) 1x, url(b.png) 1x)");
  EXPECT_TRUE(said("Every image within an image-set() must have a unique resolution but \"1x\" is not unique (this "
                   "resolution has already been used)."));
  // The same two images with different resolutions, to show that the message depends on the
  // repeated 1x.
  dispatch(u"image-set(url(a.png) 1x, url(b.png) 2x)");
  EXPECT_FALSE(said("unique resolution"));
}

TEST_F(FunctionCheckers, DynamicRangeLimitMixIsNotedAndRangeChecked) {
  // Each level adds up to 100 by itself: 20 and 80 inside, 30 and 70 outside. The nested mix
  // stands where a keyword could stand.
  dispatch(u"dynamic-range-limit-mix(standard 30%, dynamic-range-limit-mix(no-limit 20%, constrained 80%) 70%)",
           nullptr, u"dynamic-range-limit");
  EXPECT_EQ(withId(2026032003).size(), 2u); // the outer function's and the nested one's
  EXPECT_FALSE(reported(2026032002));
  // 130% is read as a percentage first and then reported for its range, with its value in the
  // text.
  dispatch(u"dynamic-range-limit-mix(standard 130%, no-limit 70%)", nullptr, u"dynamic-range-limit");
  EXPECT_TRUE(said("130%"));
}

TEST_F(FunctionCheckers, ContrastColorNotesAccessibilityOnlyWhenAskedEvenQuietly) {
  dispatch(u"contrast-color(red)", nullptr, u"color");
  // The note depends on the accessibility option set on the next line, so the plain call gives
  // none.
  EXPECT_FALSE(reported(2025093006));
  setFlag(1021, 0x100000, true);
  // The quiet flag has to be set between building the value and checking it, which dispatch() does
  // not allow, so its steps are written out here.
  forget();
  StyleObject &quiet = value(u"color", u"contrast-color(blue)");
  quiet.contextFlags |= StyleObject::Quiet;
  checker().checkFunctionToken(quiet, quiet.tokens[0], nullptr, 0);
  ASSERT_EQ(withId(2025093006).size(), 1u);
  EXPECT_EQ(text(withId(2025093006)[0]).rfind("Note that there is no guarantee that colors returned using the "
                                              "constrast-color() function will be accessible.",
                                              0),
            0u);
  EXPECT_FALSE(reported(2025093002)); // the support note is not given quietly
  // One note came from the quiet check and the loop asks for three more, each at a column of its
  // own because the names differ in length. The total of 3 shows that the limit holds and that the
  // quiet one counted towards it.
  for (const char16_t *name : {u"a", u"bb", u"ccc"}) dispatch(u"contrast-color(red)", nullptr, name);
  EXPECT_EQ(ValueTest::withId(2025093006).size(), 3u);
}

// --- shapes and transforms ---------------------------------------------------------------------------------------

TEST_F(FunctionCheckers, CircleAtWithoutAPositionIsReported) {
  dispatch(u"circle(at)");
  // The at without a position has an error of its own, and the general error for circle() is
  // expected with it.
  EXPECT_TRUE(reported(2020090800));
  EXPECT_TRUE(reported(2014112500));
}

TEST_F(FunctionCheckers, ShapeIsNotedUntil2027AndReportsItsCommands) {
  dispatch(u"shape(from 0 0 line to 1px 1px)", nullptr, u"clip-path");
  ASSERT_EQ(withId(2025100102).size(), 1u);
  EXPECT_EQ(text(withId(2025100102)[0]), "The shape() function is gaining support but may not yet be widely "
                                         "supported. This message is displayed only once.");
  EXPECT_TRUE(said("comma")); // the missing comma after the position
  // A missing comma after the starting point is reported but does not make the function invalid.
  EXPECT_FALSE(reported(2025100101));
  dispatch(u"shape(from 0 0, move by 10px)", nullptr, u"clip-path");
  // by needs two coordinates and has only one, so the command itself is reported.
  EXPECT_EQ(withId(2025100201).size(), 1u); // the move command's own error
  EXPECT_FALSE(reported(2025100102));       // once a run
}

TEST_F(FunctionCheckers, TheShapeNoteEndsIn2027UnlessLegacyIsOn) {
  sysclock::setLocalTimeSource(&year2027);
  // Makes the engine take the time again, now from the 2027 source.
  engine.runLocalTimeTaken = 0;
  dispatch(u"shape(from 0 0, close)", nullptr, u"clip-path");
  EXPECT_TRUE(fresh().empty());
  legacy(true);
  dispatch(u"shape(from 0 0, close)", nullptr, u"clip-path");
  // The legacy option overrides the end date. The silent call before it did not use up the note
  // that is given once a run.
  EXPECT_EQ(withId(2025100102).size(), 1u);
}

// The round part of the basic shapes is a border-radius value, with its own checks.
TEST_F(FunctionCheckers, TheRoundPartIsABorderRadiusValue) {
  // The negative radius is tried both as the only radius and after the slash, since the two radius
  // lists are read separately.
  for (const char16_t *value : {u"inset(1px round -5px)", u"rect(0 0 1px 1px round 2px / -5px)"}) {
    dispatch(value, nullptr, u"clip-path");
    EXPECT_TRUE(said("This \"-5px\" function value cannot be negative.")) << utf8(value);
  }
  // Four radii before the slash and one after it is a complete border-radius value, so neither a
  // negative-value error nor the general error may appear.
  dispatch(u"xywh(0 0 1px 1px round 1px 2px 3px 4px / 5%)", nullptr, u"clip-path");
  EXPECT_FALSE(said("negative"));
  EXPECT_FALSE(reported(2024040300));
}

TEST_F(FunctionCheckers, PolygonWithTwoVerticesIsNoted) {
  // Two vertices enclose no area, which is valid syntax and therefore a warning; three are enough
  // to end it.
  dispatch(u"polygon(0 0, 10px 0)");
  EXPECT_EQ(withId(2019092005).size(), 1u);
  EXPECT_EQ(withId(2019092005)[0]->type, MsgRecord::typeWarning);
  dispatch(u"polygon(0 0, 10px 0, 5px 5px)");
  EXPECT_FALSE(reported(2019092005));
}

TEST_F(FunctionCheckers, TwoDimensionalFunctionsWithThreeDArgumentsGetTheSuggestion) {
  usePrograms(u"");
  // Put in place before the first dispatch, as the suggested sentences are expected from the first
  // case on.
  configuration->cssReference = makeCssRefStore();
  // Each value has the argument count of the three-dimensional function: 16 for matrix3d() and 3
  // for the other two.
  struct Case {
    const char16_t *value;
    int32_t id;
    const char *sentence;
  } cases[] = {
      {u"matrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)", 2014112517,
       "The matrix() syntax is invalid. Should this function be matrix3d() instead?"},
      {u"translate(1px, 2px, 3px)", 2014112515,
       "The translate() syntax is invalid. Should this function be translate3d() instead?"},
      {u"scale(1, 2, 3)", 2014112601, "The scale() syntax is invalid. Should this function be scale3d() instead?"},
  };
  for (const Case &c : cases) {
    dispatch(c.value, nullptr, u"transform");
    ASSERT_EQ(withId(c.id).size(), 1u) << utf8(c.value);
    EXPECT_EQ(text(withId(c.id)[0]), c.sentence);
  }
  dispatch(u"matrix(1 0 0 1 0 0)", nullptr, u"transform");
  ASSERT_EQ(withId(2014112517).size(), 1u);
  // With six arguments and no commas the syntax is invalid too, but the count does not fit
  // matrix3d(), so the suggestion must be left out.
  EXPECT_EQ(text(withId(2014112517)[0]).find("matrix3d"), std::string::npos);
}

TEST_F(FunctionCheckers, RotateTakesNumbersInSvgAttributes) {
  // Marks the value as coming from an SVG attribute, where rotate() takes bare numbers and an
  // optional centre point.
  styleCheckerOf(engine).svgContextDepth = 1;
  dispatch(u"rotate(45 10 10)", nullptr, u"transform");
  EXPECT_FALSE(reported(2014112514));
  // Back to plain CSS. The same unitless 45 needs an angle unit again.
  styleCheckerOf(engine).svgContextDepth = 0;
  dispatch(u"rotate(45)", nullptr, u"transform");
  EXPECT_TRUE(reported(2014112514));
}

TEST_F(FunctionCheckers, FixedSizeMinmaxNeedsALengthSide) {
  // The context given with the call picks the stricter rule: at least one side must be a fixed
  // size. auto with 1fr has none, while 100px with 1fr has one.
  dispatch(u"minmax(auto, 1fr)", u"grid-fixed-size");
  EXPECT_TRUE(reported(2018091303));
  dispatch(u"minmax(100px, 1fr)", u"grid-fixed-size");
  EXPECT_FALSE(reported(2018091303));
}

// --- counters, selectors, var(), url(), repeat() ---------------------------------------------------------------------

TEST_F(FunctionCheckers, NthChildOfWithoutASelectorList) {
  dispatch(u"nth-child(odd of)");
  ASSERT_EQ(withId(2024031206).size(), 1u);
  EXPECT_EQ(text(withId(2024031206)[0]), "Missing selector list after \"of\".");
  // The text before "of" is valid, so the specific message stands alone and the general one for
  // nth-child() is left out.
  EXPECT_FALSE(reported(2024031101));
}

TEST_F(FunctionCheckers, AFillRuleInPathIsForClipPathOnly) {
  dispatch(u"path(evenodd, 'M0 0 L10 10')", nullptr, u"clip-path");
  EXPECT_TRUE(fresh().empty());
  dispatch(u"path(evenodd, 'M0 0')", nullptr, u"offset-path");
  ASSERT_EQ(withId(2024070200).size(), 1u);
  EXPECT_EQ(text(withId(2024070200)[0]), "Invalid use of <fill-rule> here.");
  // The misplaced fill rule is reported by itself and path() is not called invalid as well. The
  // unquoted path data below does get the general error.
  EXPECT_FALSE(reported(2020050701));
  dispatch(u"path(M0 0)", nullptr, u"offset-path");
  EXPECT_TRUE(reported(2020050701));
}

TEST_F(FunctionCheckers, TypeOutsideAttrNamesAnImageMediaType) {
  dispatch(u"type(\"text/html\")");
  ASSERT_EQ(withId(2021090400).size(), 1u);
  EXPECT_EQ(text(withId(2021090400)[0]), "The media type (MIME type) \"text/html\" is not a recognized image type.");
  // The call has the right form and only the media type is wrong, so the error for the type()
  // syntax must stay away.
  EXPECT_FALSE(reported(2021090304));
  dispatch(u"type(\"image/png\")");
  EXPECT_TRUE(fresh().empty());
}

TEST_F(FunctionCheckers, RenamedAndObsoleteFunctionsAreErrorsThatKeepTheirArguments) {
  dispatch(u"color-contrast(red vs blue, white)");
  ASSERT_EQ(withId(2025093003).size(), 1u);
  EXPECT_EQ(withId(2025093003)[0]->type, MsgRecord::typeError);
  // The old name is the error; the arguments are still checked and must not be reported as
  // invalid.
  EXPECT_FALSE(reported(2022041503));
  dispatch(u"expression(document.body.clientWidth)");
  ASSERT_EQ(withId(2026021201).size(), 1u);
  EXPECT_EQ(withId(2026021201)[0]->type, MsgRecord::typeError);
  // The content of expression() is script and not CSS, so the whole value is marked and later
  // checks can leave it alone.
  EXPECT_NE(last->stateFlags & StyleObject::NotCheckable, 0u);
}

TEST_F(FunctionCheckers, ALanguageListIsNoted) {
  // Two languages are valid and get the note; a single one does not.
  dispatch(u"lang(en, fr)");
  EXPECT_EQ(withId(2024080600).size(), 1u);
  dispatch(u"lang(en)");
  EXPECT_FALSE(reported(2024080600));
}

TEST_F(FunctionCheckers, NestedCalcSizeStopsAtTheDepthBound) {
  std::u16string value;
  // Builds 40 openings, closes the innermost one with "auto, 1px)" and then adds 39 more endings,
  // so all brackets match. The only thing out of the ordinary is the depth.
  for (int i = 0; i < 40; ++i) value += u"calc-size(";
  value += u"auto, 1px)";
  for (int i = 1; i < 40; ++i) value += u", 1px)";
  dispatch(value);
  // Once for the whole value, even though more levels may lie beyond the bound.
  EXPECT_EQ(withId(2026121901).size(), 1u);
}

TEST_F(FunctionCheckers, VarNamesMustBeCustomPropertyNames) {
  // The three names fail or pass for different reasons: a lacks the two dashes, -- has nothing
  // after them, and the string gets neither of these two messages.
  dispatch(u"var(a)");
  EXPECT_TRUE(reported(2016052303));
  dispatch(u"var(--)");
  EXPECT_TRUE(reported(2016052305));
  dispatch(u"var(\"--a\")");
  EXPECT_FALSE(reported(2016052303));
  EXPECT_FALSE(reported(2016052305));
}

TEST_F(FunctionCheckers, RepeatFormsByContext) {
  // The context selects the grammar for the same text. A 1fr track is refused where every track
  // must be of fixed size and accepted in an ordinary track list.
  dispatch(u"repeat(3, 10px 1fr)", u"grid-fixed-repeat");
  EXPECT_TRUE(reported(2018091304));
  dispatch(u"repeat(3, 10px 1fr)", u"grid-track-repeat");
  EXPECT_FALSE(reported(2018091702));
  // auto-fill and line names belong to the automatic form, which is tried with its own context and
  // error id.
  dispatch(u"repeat(auto-fill, [a] 10px)", u"grid-auto-repeat");
  EXPECT_FALSE(reported(2018091305));
  // A repeat count must be at least 1.
  dispatch(u"repeat(0, 10px)", u"grid-track-repeat");
  EXPECT_TRUE(reported(2018091702));
}

TEST_F(FunctionCheckers, AnSvgFontSourceIsNotedOnce) {
  dispatchWith(u"url(font.svg#x)", u"src", 0, 20);
  EXPECT_EQ(withId(2019031400).size(), 1u);
  // The second SVG source is still recorded as a link, as the array check below shows, but the
  // note is not given again.
  dispatchWith(u"url(other.svg)", u"src", 0, 20);
  EXPECT_FALSE(reported(2019031400));
  VarStore *types = engine.interpreter->variables.find(std::u16string_view(u"linkstypes"));
  ASSERT_NE(types, nullptr);
  // Element 1 belongs to the second url(), so it must exist before the types are compared.
  ASSERT_NE(types->arrayElement(1), nullptr);
  EXPECT_EQ(utf8(types->arrayElement(0)->stringView()), "@font-face src url()");
  // Outside @font-face src an SVG image is no font.
  dispatchWith(u"url(picture.svg)", u"background-image", 0, 1);
  types = engine.interpreter->variables.find(std::u16string_view(u"linkstypes")); // reached again, as a reader does
  ASSERT_NE(types, nullptr);
  ASSERT_NE(types->arrayElement(2), nullptr);
  // Index 2 follows the two font sources: links of all kinds go into one list, in the order in
  // which they were dispatched.
  EXPECT_EQ(utf8(types->arrayElement(2)->stringView()), "background-image url()");
}

TEST_F(FunctionCheckers, UrlRecordsOneLinkAtItsArgument) {
  dispatch(u"url(#frag)", nullptr, u"background-image");
  // A second dispatch of the same token records nothing more.
  checker().checkFunctionToken(*last, last->tokens[0], nullptr, 0);
  VarStore *links = engine.interpreter->variables.find(std::u16string_view(u"links"));
  ASSERT_NE(links, nullptr);
  ASSERT_NE(links->arrayElement(0), nullptr);
  EXPECT_EQ(utf8(links->arrayElement(0)->stringView()), "#frag");
  // An empty second place proves that the repeated dispatch did not record the link again.
  EXPECT_EQ(links->arrayElement(1), nullptr);
  VarStore *columns = engine.interpreter->variables.find(std::u16string_view(u"links_char"));
  ASSERT_NE(columns, nullptr);
  ASSERT_NE(columns->arrayElement(0), nullptr);
  EXPECT_EQ(columns->arrayElement(0)->toInt(), 23); // "background-image: url(" is 22 units long
}

// --- fonts ------------------------------------------------------------------------------------------------------------

TEST_F(FunctionCheckers, FormatKeywordsAndStrings) {
  dispatch(u"format(woff2)", nullptr, u"src");
  ASSERT_EQ(withId(2023041003).size(), 1u);
  EXPECT_EQ(text(withId(2023041003)[0]), "Although keywords are preferred here, consider putting the keyword \"woff2\" "
                                         "in quotes for improved backward compatibility. This message is displayed up "
                                         "to 3 times.");
  EXPECT_EQ(withId(2023041003)[0]->location.column, 13); // "src: format(" is 12 units long
  // This keyword gets no advice to use quotes, unlike woff2 above.
  dispatch(u"format(embedded-opentype)", nullptr, u"src");
  EXPECT_TRUE(fresh().empty());
  dispatch(u"format('woff2-variations')", nullptr, u"src");
  EXPECT_TRUE(fresh().empty());

  dispatch(u"format('svg')", nullptr, u"src");
  // Two separate matters in one argument: the format itself, and the quotes around a name that
  // should be a keyword.
  EXPECT_EQ(withId(2019031400).size(), 1u); // SVG fonts are deprecated
  ASSERT_EQ(withId(2024082001).size(), 1u);
  EXPECT_EQ(text(withId(2024082001)[0]), "Remove the quotes so that \"svg\" is a keyword and not a string.");
  EXPECT_EQ(withId(2024082001)[0]->type, MsgRecord::typeWarning);

  // The long list of recognized strings belongs to the extra information, so the option is
  // switched on before the unknown string is tried.
  extra(true);
  dispatch(u"format('foo')", nullptr, u"src");
  ASSERT_EQ(withId(2024052900).size(), 1u);
  EXPECT_EQ(text(withId(2024052900)[0]),
            "Keywords (not strings) are preferred here but some strings are valid. However, this string is not a "
            "recognized valid string. The recognized strings are: \"woff2\", \"woff\", \"truetype\", \"opentype\", "
            "\"collection\", \"woff2-variations\", \"woff-variations\", \"truetype-variations\", and "
            "\"opentype-variations\". This message is displayed up to 3 times.");
  // An unknown string remains valid syntax. An unknown keyword is invalid, as format(foo) in the
  // table of verdicts shows.
  EXPECT_FALSE(reported(2019031200));
}

TEST_F(FunctionCheckers, FormatNotesStopAfterThree) {
  // Four places (a message repeated at one place is stored once).
  for (const char16_t *name : {u"a", u"bb", u"ccc", u"dddd"}) dispatch(u"format(woff)", nullptr, name);
  // The fourth call was the last dispatch and gave nothing new.
  EXPECT_FALSE(reported(2023041003));
  // Counts over the whole test, which shows that the first three calls did give their notes.
  EXPECT_EQ(ValueTest::withId(2023041003).size(), 3u);
}

TEST_F(FunctionCheckers, FontFormatWarnsOfAnUnknownFormatAndNotesSupportsOnce) {
  extra(true);
  dispatchWith(u"font-format(foo)", u"font-format", 0);
  ASSERT_EQ(withId(2024032000).size(), 1u);
  EXPECT_EQ(text(withId(2024032000)[0]),
            "Invalid or unknown font format \"foo\". Expected one of: \"collection\", \"embedded-opentype\", "
            "\"opentype\", \"svg\", \"truetype\", \"woff\", and \"woff2\".");
  EXPECT_EQ(withId(2024032000)[0]->type, MsgRecord::typeWarning);
  EXPECT_FALSE(reported(2024031310)); // not in a supports condition, no legacy option

  // The supports note needs both the legacy option and a value marked as a supports condition.
  // Above, neither was present.
  legacy(true);
  dispatchWith(u"font-format(woff2)", u"font-format", StyleObject::SupportsCondition);
  EXPECT_EQ(withId(2024031310).size(), 1u);
  dispatchWith(u"font-format(woff2)", u"font-format", StyleObject::SupportsCondition);
  // The same call again is completely silent, so the note is given once and woff2 causes no other
  // message.
  EXPECT_TRUE(fresh().empty());
}

TEST_F(FunctionCheckers, TechNotesAndReportsItsKeywords) {
  legacy(true);
  // One unknown keyword and one quoted known one, so that each problem can be counted by its own
  // id.
  dispatchWith(u"tech(foo, 'color-SVG')", u"src", 0, 20);
  const auto unknown = withId(2024052902);
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(text(unknown[0]), "Invalid or unknown font technology \"foo\".");
  EXPECT_EQ(unknown[0]->type, MsgRecord::typeError);
  EXPECT_EQ(withId(2024052903).size(), 1u); // the quoted technology
  ASSERT_EQ(withId(2023041005).size(), 1u);
  EXPECT_EQ(text(withId(2023041005)[0]), "The tech() and font-tech() functions are gaining support but may not yet be "
                                         "widely supported. This message is displayed only once.");
  // Unknown or quoted technologies are reported one by one; the list as such is well formed, so
  // tech() is not called invalid.
  EXPECT_FALSE(reported(2023041004));
  dispatchWith(u"tech(variations)", u"src", 0, 20);
  // The support note was used up by the first call, and a valid technology has nothing else to
  // report.
  EXPECT_TRUE(fresh().empty());

  // In a supports condition: warnings, and the supports note instead of the tech note.
  dispatchWith(u"font-tech(foo)", u"font-tech", StyleObject::SupportsCondition);
  EXPECT_EQ(withId(2024032001).size(), 1u);
  // An unknown technology in a condition is only a warning under another id, since asking whether
  // something is supported is what the condition is for. In @font-face the same word is an error.
  EXPECT_EQ(withId(2024032001)[0]->type, MsgRecord::typeWarning);
  EXPECT_EQ(withId(2024031310).size(), 1u);
}

TEST_F(FunctionCheckers, AnUnknownTechnologyListsTheKnownOnesWithExtraInformation) {
  // Only the ending of the message depends on this option: the first sentence is the same without
  // it, as the test before this one shows.
  extra(true);
  dispatchWith(u"tech(foo)", u"src", 0, 20);
  ASSERT_EQ(withId(2024052902).size(), 1u);
  EXPECT_EQ(text(withId(2024052902)[0]),
            "Invalid or unknown font technology \"foo\". Expected one of: \"color-COLRv0\", \"color-COLRv1\", "
            "\"color-SVG\", \"color-sbix\", \"color-CBDT\", \"features-opentype\", \"features-aat\", "
            "\"features-graphite\", \"incremental-patch\", \"incremental-range\", \"incremental-auto\", "
            "\"variations\", and \"palettes\".");
}

TEST_F(FunctionCheckers, TheTechNoteWantsTheLegacyOption) {
  // The same valid call as in the earlier test, but with the legacy option left off, so not even
  // the support note may appear.
  dispatchWith(u"tech(variations)", u"src", 0, 20);
  EXPECT_TRUE(fresh().empty());
}

} // namespace
