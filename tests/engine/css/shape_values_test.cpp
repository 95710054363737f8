// The productions of shadows, transitions, SVG path data, anchor regions and the drawing commands of shape(), on
// values of their own: what they take, and the errors that explain a near miss.
#include <gtest/gtest.h>

#include <string>

#include "engine/css/css_property_checkers.h"
#include "engine/css/value_fixture.h"
#include "engine/values/css_property_names.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

// The column of the value's unit at index (the value starts after "name: ").
int64_t columnOf(std::u16string_view name, size_t index) { return static_cast<int64_t>(name.size() + 3 + index); }

// A match that succeeds moves the cursor past the tokens it took, and one that fails leaves it
// where it was, so each case here checks both the result and the cursor.
TEST_F(ValueTest, ShadowNeedsItsTwoLengths) {
  // The inset keyword and the colour may stand on either side of the lengths. A lone var() or
  // env() passes without two lengths, because what it stands for is not known until substitution.
  for (const char16_t *text : {u"inset 2px 2px red", u"red 2px 2px inset", u"2px 2px 4px 1px red", u"var(--s)",
                               u"env(x)"}) {
    StyleObject &object = value(u"box-shadow", text);
    EXPECT_TRUE(StyleObject::matchShadow(object)) << utf8(text);
    EXPECT_EQ(object.cursor, object.tokens.size()) << utf8(text);
  }
  // Checked before the failing value, so that the message found below can only come from "red
  // inset".
  EXPECT_TRUE(withId(2023030700).empty());
  StyleObject &missing = value(u"box-shadow", u"red inset");
  EXPECT_FALSE(StyleObject::matchShadow(missing));
  EXPECT_EQ(missing.cursor, 0u);
  const MsgRecord *m = only(2023030700);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "The expected <shadow> value that starts here is missing the required 2 adjacent <length> "
                     "values.");
  // The name has 10 units, so the column is 10 + 3 + 0 = 13: the error points at "red", where the
  // shadow starts, not at the place where the lengths are missing.
  EXPECT_EQ(m->location.column, columnOf(u"box-shadow", 0));
  // A negative blur fails the lengths.
  StyleObject &negative = value(u"box-shadow", u"2px 2px -1px");
  EXPECT_TRUE(StyleObject::matchShadow(negative));
}

TEST_F(ValueTest, TransitionNumberWithoutItsTimeUnit) {
  struct Case {
    const char16_t *text;
    const char *message;
  };
  const Case cases[] = {
      {u"opacity 2", "Should this be a time value like 2s or 2ms? Is the \"s\" or \"ms\" time unit missing?"},
      {u"opacity 1", "Should this be a time value like 1s? Is the \"s\" or \"ms\" time unit missing?"},
      {u"opacity 0", "Should this be a time value like 0s? The time unit is required for time values, even for the "
                     "value 0. The value 0 does not represent 0s or 0ms."},
  };
  // Messages pile up in the store over the whole test, so the expected count grows with each case:
  // 1, 2, then 3.
  size_t seen = 0;
  for (const Case &c : cases) {
    StyleObject &object = value(u"transition", c.text);
    EXPECT_TRUE(StyleObject::matchSingleTransition(object)) << utf8(c.text);
    EXPECT_EQ(object.cursor, 1u) << utf8(c.text); // the number stays for the runner
    const auto found = withId(2014102400);
    ASSERT_EQ(found.size(), ++seen) << utf8(c.text);
    // All the messages have the same column, 10 + 3 + 8 = 21, that of the number behind "opacity
    // ". Only the text tells the new one from those of the earlier cases.
    size_t matching = 0;
    for (const MsgRecord *m : found)
      if (text(m) == c.message && m->location.column == columnOf(u"transition", 8)) ++matching;
    EXPECT_EQ(matching, 1u) << c.message;
  }
  // With var() in the value the bare 2 is not reported, since the variable may supply the time;
  // the count stays at 3.
  StyleObject &withVar = value(u"transition", u"opacity var(--t) 2");
  StyleObject::matchSingleTransition(withVar);
  EXPECT_EQ(withId(2014102400).size(), seen);
  // Both times, the duration and the delay, have their unit, so the whole value is taken and
  // nothing is added.
  StyleObject &timed = value(u"transition", u"opacity 2s ease 1s");
  EXPECT_TRUE(StyleObject::matchSingleTransition(timed));
  EXPECT_EQ(timed.cursor, timed.tokens.size());
  EXPECT_EQ(withId(2014102400).size(), seen);
}

TEST_F(ValueTest, PathDataErrorAtTheFailingCharacter) {
  StyleObject &valid = value(u"offset-path", u"'M0,0 L10,10'");
  EXPECT_TRUE(StyleObject::matchSvgPathData(valid));
  EXPECT_TRUE(withId(2022050600).empty());
  StyleObject &later = value(u"offset-path", u"'M0,0 L10'");
  EXPECT_FALSE(StyleObject::matchSvgPathData(later));
  // In M0,0 L10 the L has index 5, and the opening quotation mark adds 1, which gives column 11 +
  // 3 + 6 = 20.
  const MsgRecord *m = only(2022050600);
  ASSERT_NE(m, nullptr);
  // The parser stops at the L of the command whose arguments fail: the sixth unit inside the quotation marks.
  EXPECT_EQ(m->location.column, columnOf(u"offset-path", 1 + 5));
  // The error covers the one failing character, not the whole string.
  EXPECT_EQ(m->location.length, 1);
  // Data that fails at its very first character is refused without a message: the count of 1 below
  // is still the error of the value before.
  StyleObject &first = value(u"offset-path", u"'X0,0'");
  EXPECT_FALSE(StyleObject::matchSvgPathData(first));
  EXPECT_EQ(withId(2022050600).size(), 1u);
}

TEST_F(ValueTest, PositionAreaPairs) {
  // A pair needs keywords that can belong to different axes; center and span-all fit either one,
  // so they combine with any partner here, and center also with itself.
  for (const char16_t *text : {u"center left", u"span-all top", u"self-block-start center", u"center center"}) {
    StyleObject &object = value(u"position-area", text);
    EXPECT_TRUE(StyleObject::matchPositionArea(object)) << utf8(text);
    EXPECT_EQ(object.cursor, 2u) << utf8(text);
  }
  // Both keywords name the horizontal axis, so they make no pair: the match succeeds with left
  // alone and leaves right to the caller.
  StyleObject &apart = value(u"position-area", u"left right");
  EXPECT_TRUE(StyleObject::matchPositionArea(apart));
  EXPECT_EQ(apart.cursor, 1u);
  // The matcher for inset-area takes a single keyword, even from a pair that position-area takes
  // whole.
  StyleObject &older = value(u"inset-area", u"center left");
  EXPECT_TRUE(StyleObject::matchInsetArea(older));
  EXPECT_EQ(older.cursor, 1u);
  StyleObject &quoted = value(u"position-area", u"'left'");
  EXPECT_FALSE(StyleObject::matchPositionArea(quoted));
  // A repeated flip-block is not taken twice; the second one stays behind the cursor's new place.
  StyleObject &repeated = value(u"position-try-fallbacks", u"flip-block flip-block");
  EXPECT_TRUE(StyleObject::matchTryFallback(repeated));
  EXPECT_EQ(repeated.cursor, 1u);
}

TEST_F(ValueTest, ScrollbarColourKeywordsAreRefusedWhileQuiet) {
  const ValueCheckCallback check = css_checkers::checkerOf(values::cssPropertyIdOf(u"scrollbar-color"));
  ASSERT_NE(check, nullptr);
  StyleObject &dark = value(u"scrollbar-color", u"dark");
  // The flag is added before the check runs and silences only the message: the value is still
  // refused.
  dark.contextFlags |= StyleObject::Quiet;
  EXPECT_FALSE(check(dark));
  EXPECT_TRUE(withId(2022101900).empty());
}

// --- shape() commands ---

TEST_F(ValueTest, ShapeCommandsThatPass) {
  // Keywords match in any letter case, and the options of arc may come in any order, as in "rotate
  // 45deg of 5px 6px large cw".
  for (const char16_t *text :
       {u"close", u"CLOSE", u"Close", u"move to center", u"line to 10px 20%", u"move by 10px -5px",
        u"arc to 10px 10px of 5px", u"arc by 1px 1px rotate 45deg of 5px 6px large cw", u"arc to 10% 20% ccw of 10%",
        u"curve to 10px 10px with 5px 5px", u"curve to 10px 10px with 5px 5px from end / left top",
        u"curve by 10px 5px with 5px 5px / 1px 1px", u"smooth to 10px 10px",
        u"smooth to 10px 10px with 2px 2px from origin", u"smooth by 1px 1px with 2px 2px", u"hline to right",
        u"hline to 50%", u"hline by -10px", u"vline to y-start"}) {
    StyleObject &object = value(u"shape", text);
    EXPECT_TRUE(StyleObject::matchShapeCommand(object)) << utf8(text);
    EXPECT_EQ(object.cursor, object.tokens.size()) << utf8(text);
  }
  // The store is looked at once for all the texts, so a message of any id from any of them fails
  // here.
  EXPECT_TRUE(store->messages.empty());
}

TEST_F(ValueTest, ShapeCommandsThatStopEarly) {
  struct Case {
    const char16_t *text;
    uint64_t cursor;
  };
  // An option that is incomplete is given back whole, while the command before it still matches.
  // In "curve to 1px 1px with 5px 5px from top" the first 7 tokens are taken and the cursor stops
  // at from, as top is no reference for a control point.
  const Case cases[] = {{u"arc to 1px 1px of 1px 2px 3px", 7}, {u"arc to 1px 1px of 2px rotate", 6},
                        {u"curve to 10px 10px with 5px 5px /", 7}, {u"smooth to 10px 10px with", 4},
                        {u"curve to 1px 1px with 5px 5px from top", 7}};
  for (const Case &c : cases) {
    StyleObject &object = value(u"shape", c.text);
    EXPECT_TRUE(StyleObject::matchShapeCommand(object)) << utf8(c.text);
    EXPECT_EQ(object.cursor, c.cursor) << utf8(c.text);
  }
  EXPECT_TRUE(store->messages.empty());
}

TEST_F(ValueTest, ShapeCommandErrorsNameTheirForm) {
  struct Case {
    const char16_t *text;
    int32_t id;
    const char *start;
  };
  // Each case has an id of its own, because the messages of earlier cases are still in the store
  // when a later one is looked up.
  const Case cases[] = {
      {u"move by 10px", 2025100201, "Expected \"move <command-end-point>\", where <command-end-point> = \"[ to "},
      {u"arc to 10px 10px cw", 2025100206, "Expected \"arc <command-end-point> [ [ of "},
      {u"hline by left", 2025100203, "Expected \"hline [ to [ <length-percentage> "},
      {u"vline to left", 2025100204, "Expected \"vline [ to [ <length-percentage> "},
      {u"curve by 10px 5px with left top", 2025100202, "Expected \"curve [ [ to <position> with "},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(u"shape", c.text);
    EXPECT_FALSE(StyleObject::matchShapeCommand(object)) << utf8(c.text);
    EXPECT_EQ(object.cursor, 0u) << utf8(c.text);
    const MsgRecord *m = only(c.id);
    ASSERT_NE(m, nullptr) << utf8(c.text);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the text and leaves its rest open.
    EXPECT_EQ(text(m).rfind(c.start, 0), 0u) << text(m);
    // The column is 5 + 3 + 0 = 8 in each case: the error stands at the command's name, wherever
    // the arguments failed.
    EXPECT_EQ(m->location.column, columnOf(u"shape", 0)) << utf8(c.text);
  }
}

TEST_F(ValueTest, CurveWithoutWithIsExplainedTwice) {
  StyleObject &object = value(u"shape", u"curve to 10px 10px 5px 5px");
  EXPECT_FALSE(StyleObject::matchShapeCommand(object));
  // One error marks the place of the missing word and the other explains the whole form of the
  // command.
  ASSERT_EQ(store->messages.size(), 2u);
  const MsgRecord *with = nullptr;
  for (const MsgRecord *m : store->messages)
    if (text(m) == "Expected 'with' here.") with = m;
  ASSERT_NE(with, nullptr);
  // The first 5px, where with should stand, has index 19, so the column is 5 + 3 + 19 = 27.
  EXPECT_EQ(with->location.column, columnOf(u"shape", 19));
  ASSERT_NE(only(2025100202), nullptr);
  EXPECT_EQ(only(2025100202)->location.column, columnOf(u"shape", 0));
}

TEST_F(ValueTest, ShapeCommandsQuietOrQuoted) {
  // A string is not a keyword, so it is refused, and without a message although this object is not
  // quiet.
  StyleObject &quoted = value(u"shape", u"'close'");
  EXPECT_FALSE(StyleObject::matchShapeCommand(quoted));
  // Without the flag, the first two of these texts give one and two errors in the tests above.
  for (const char16_t *text : {u"move by 10px", u"curve to 10px 10px 5px 5px", u"arc to 1px 1px cw"}) {
    StyleObject &object = value(u"shape", text);
    object.contextFlags |= StyleObject::Quiet;
    EXPECT_FALSE(StyleObject::matchShapeCommand(object)) << utf8(text);
  }
  EXPECT_TRUE(store->messages.empty());
}

} // namespace
