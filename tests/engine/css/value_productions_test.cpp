// The grammar productions the property checkers share, on values under check: positions through their grammar
// trees, the box-alignment positions, display, sizes, float and cursor images.
#include <gtest/gtest.h>

#include <vector>

#include "engine/css/css_value_checks.h"
#include "engine/css/value_fixture.h"

namespace {

// Runs single value productions on style objects built from a property name and a value text, then
// checks three things: the returned answer, how far the cursor moved over the tokens, and which
// messages were recorded. value() builds the object, the production advances its cursor, and
// withId(), only() and fresh() read the messages. Recorded messages add up within a test, so a
// later count includes what earlier calls reported unless forget() comes between. Flags that
// change an answer are set on the object or the engine before the production is called.
class ValueProductions : public csstest::ValueTest {
protected:
  // Whether the production accepts the value, and how many tokens are left after it.
  bool accepts(ValueCheckCallback production, std::u16string_view name, std::u16string_view text,
               uint64_t *left = nullptr) {
    StyleObject &object = value(name, text);
    const bool result = production(object);
    // The rest is counted after the call for both outcomes. For "left top 10px" the production
    // takes two of three tokens, which leaves 1; a refused value keeps its whole count.
    if (left) *left = object.tokenCount() - object.cursor;
    // A refusing production must put the cursor back to the first token, because a caller may try
    // another alternative from there. Every refusal that goes through this helper is checked for
    // it.
    if (!result) {
      EXPECT_EQ(object.cursor, 0u) << msgtest::utf8(text);
    }
    return result;
  }
};

TEST_F(ValueProductions, PositionTreesTakeTheLongestForm) {
  struct Case {
    ValueCheckCallback production;
    const char16_t *text;
    bool matches;
    uint64_t left;
  };
  // The rows pin where a production stops, not just its answer. "left 10px top 20px" is taken
  // whole as four tokens, while "left top 10px" is still a match but ends after the two keywords.
  // The quoted "left" is a string token, not a keyword, so it is refused and its one token
  // remains.
  const Case cases[] = {
      {StyleObject::matchPosition, u"left 10px top 20px", true, 0},
      {StyleObject::matchPosition, u"top left", true, 0},
      {StyleObject::matchPosition, u"center center", true, 0},
      {StyleObject::matchPosition, u"10px", true, 0},
      {StyleObject::matchPosition, u"10px top", true, 0},
      {StyleObject::matchPosition, u"right top", true, 0},
      {StyleObject::matchPosition, u"left top 10px", true, 1},
      {StyleObject::matchPosition, u"\"left\"", false, 1},
      {StyleObject::matchBgPosition, u"right 10% bottom", true, 0},
      {StyleObject::matchBgPosition, u"center 20px", true, 0},
      {StyleObject::matchBgPosition, u"bottom", true, 0},
      {StyleObject::matchBgPosition, u"left 5px top 5px", true, 0},
  };
  for (const Case &c : cases) {
    // None of the rows expects 99, so a count that accepts() failed to write would show up as a
    // mismatch.
    uint64_t left = 99;
    EXPECT_EQ(accepts(c.production, u"object-position", c.text, &left), c.matches) << msgtest::utf8(c.text);
    EXPECT_EQ(left, c.left) << msgtest::utf8(c.text);
  }
}

// A lone "first" is accepted with an explaining message in the normal case, but refused without
// one when the object is quiet. The answer itself therefore depends on the context flag, not only
// the reporting.
TEST_F(ValueProductions, BaselinePositionExplainsALoneFirst) {
  StyleObject &first = value(u"align-items", u"first");
  EXPECT_TRUE(StyleObject::matchBaselinePosition(first));
  const MsgRecord *m = only(2023030703);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Expected \"first baseline\" here (the \"baseline\" keyword is missing).");

  StyleObject &quiet = value(u"align-items", u"first");
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_FALSE(StyleObject::matchBaselinePosition(quiet));
  // The count is still 1, from the first object; the quiet call added nothing.
  EXPECT_EQ(withId(2023030703).size(), 1u);

  // Keywords match whatever their case, but not when they are quoted.
  EXPECT_TRUE(accepts(StyleObject::matchBaselinePosition, u"align-items", u"LAST BASELINE"));
  EXPECT_FALSE(accepts(StyleObject::matchBaselinePosition, u"align-items", u"\"baseline\""));
}

TEST_F(ValueProductions, SelfAndContentPositionsRefuseLeftWithAnError) {
  EXPECT_FALSE(accepts(StyleObject::matchSelfPosition, u"align-items", u"left"));
  EXPECT_EQ(withId(2022121101).size(), 1u);
  // The content position has its own message id, separate from the one for the self position, so
  // the two counts do not mix.
  EXPECT_FALSE(accepts(StyleObject::matchContentPosition, u"align-content", u"right"));
  EXPECT_EQ(withId(2022121102).size(), 1u);
  EXPECT_FALSE(accepts(StyleObject::matchContentPosition, u"justify-content", u"left"));
  EXPECT_TRUE(accepts(StyleObject::matchSelfPosition, u"align-self", u"self-end"));
}

TEST_F(ValueProductions, DisplayForms) {
  struct Case {
    const char16_t *text;
    bool matches;
  };
  // The order of the keywords is free: "block flow" and "flow block" both match, and list-item may
  // stand before or after its companions. A quoted keyword is refused like an unknown one.
  const Case cases[] = {
      {u"block flow", true},   {u"flow block", true},      {u"inline flex", true},    {u"list-item", true},
      {u"block list-item", true}, {u"list-item flow-root", true}, {u"inline flow list-item", true},
      {u"contents", true},     {u"table-cell", true},      {u"-webkit-flex", true},   {u"-ms-grid", true},
      {u"inline-grid", true},  {u"blocky", false},         {u"\"block\"", false},
  };
  for (const Case &c : cases) {
    uint64_t left = 99;
    EXPECT_EQ(accepts(StyleObject::matchDisplay, u"display", c.text, &left), c.matches) << msgtest::utf8(c.text);
    // The rest is compared for accepted values only; for refused ones accepts() has already
    // checked that the cursor is at 0.
    if (c.matches) {
      EXPECT_EQ(left, 0u) << msgtest::utf8(c.text);
    }
  }
  EXPECT_TRUE(fresh().empty()); // none of these takes a note without the legacy option or accessibility checking
}

TEST_F(ValueProductions, OldFlexboxValueOncePerRunOrEveryTimeWhenStrict) {
  // Three accepted calls must leave one note, so the limit applies to the message and never to the
  // answer.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(accepts(StyleObject::matchDisplay, u"display", u"-moz-box"));
  const auto notes = withId(2016110400);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(text(notes[0]).find("obsolete 2009 flexbox syntax"), std::string::npos);
  EXPECT_NE(text(notes[0]).find("This message is displayed only once."), std::string::npos);

  engine.runFlags |= 0x1; // standards-compliant mode: every time, its own id, no display limit
  EXPECT_TRUE(accepts(StyleObject::matchDisplay, u"display", u"-moz-box"));
  EXPECT_TRUE(accepts(StyleObject::matchDisplay, u"display ", u"-moz-box"));
  const auto strict = withId(2016110414);
  EXPECT_EQ(strict.size(), 2u);
  for (const MsgRecord *m : strict) EXPECT_EQ(text(m).find("This message is displayed"), std::string::npos);
  // Takes back the bit set above, so that the engine is not left in the strict mode.
  engine.runFlags &= ~0x1u;
}

TEST_F(ValueProductions, SizingKeywordsAndFunctions) {
  EXPECT_TRUE(accepts(StyleObject::matchSizingValue, u"width", u"intrinsic"));
  EXPECT_EQ(withId(2014092600).size(), 1u);
  EXPECT_TRUE(accepts(StyleObject::matchSizingValue, u"height", u"intrinsic"));
  EXPECT_EQ(withId(2014092602).size(), 1u);
  // Four accepted values give three notes, one under the first id and two under the second. The
  // order of the names matters, because the shared counter is used up before the last one.
  for (const char16_t *name : {u"width", u"height", u"block-size", u"inline-size"})
    EXPECT_TRUE(accepts(StyleObject::matchSizingValue, name, u"stretch"));
  EXPECT_EQ(withId(2021030900).size(), 1u);
  EXPECT_EQ(withId(2021030901).size(), 2u); // one counter for all: the fourth gets no note
  EXPECT_TRUE(accepts(StyleObject::matchSizingValue, u"width", u"50%"));
  EXPECT_TRUE(accepts(StyleObject::matchSizingValue, u"width", u"fit-content(10px)"));
  EXPECT_TRUE(accepts(StyleObject::matchSizingValue, u"inline-size", u"anchor-size(width)"));
  // The same text passes for inline-size and fails for flex-basis, so the production also looks at
  // the property name of the object.
  EXPECT_FALSE(accepts(StyleObject::matchSizingValue, u"flex-basis", u"anchor-size(width)"));
}

TEST_F(ValueProductions, FloatValues) {
  EXPECT_FALSE(accepts(StyleObject::matchFloat, u"float", u"center"));
  EXPECT_TRUE(accepts(StyleObject::matchFloat, u"float", u"footnote"));
  // Neither the refused "center" nor the accepted "footnote" reports anything; this has to be
  // checked before the logical values below add their note.
  EXPECT_TRUE(fresh().empty());
  EXPECT_TRUE(accepts(StyleObject::matchFloat, u"float", u"inline-start"));
  EXPECT_TRUE(accepts(StyleObject::matchFloat, u"float", u"inline-end"));
  // The two logical values share one note: the second call is accepted without another.
  EXPECT_EQ(withId(2020091800).size(), 1u);
}

} // namespace

namespace {

class BackgroundLayers : public csstest::ValueTest {
protected:
  // The value as the comma-separated list of layers of background; the tokens left after it.
  uint64_t layers(std::u16string_view text, bool *matched = nullptr) {
    StyleObject &object = value(u"background", text);
    // The matcher works through its fields, which must all be set before match(). It holds a
    // pointer to the style object and moves that object's cursor, which is why the rest can be
    // read from the object afterwards.
    StyleListMatcher list;
    list.mode = 1;
    list.minCount = 1;
    list.elementCheck = StyleObject::matchBackgroundLayer;
    list.styleObject = &object;
    const bool result = list.match();
    if (matched) *matched = result;
    return object.tokenCount() - object.cursor;
  }
};

TEST_F(BackgroundLayers, AFullFinalLayer) {
  bool matched = false;
  // The colour stands in the last layer, where it is allowed, so all tokens are taken and the
  // error about layers after the final one stays away.
  EXPECT_EQ(layers(u"url(a.png) no-repeat left top / cover fixed red", &matched), 0u);
  EXPECT_TRUE(matched);
  EXPECT_TRUE(withId(2019070601).empty());
}

TEST_F(BackgroundLayers, AColourClosesTheListOfLayers) {
  // The colour makes the first layer the final one, so the comma that follows it is the place of
  // the error. The answer and the rest are not examined here, only the message.
  layers(u"red, url(a.png)");
  const MsgRecord *m = only(2019070601);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Additional background layers (which start at this comma) must not be specified after the "
                     "<final-bg-layer> layer (the only layer that may contain a <'background-color'> value). The "
                     "<final-bg-layer> has a <'background-color'> that has been defined as \"red\".");
  // Columns count from 1: "background" takes 1 to 10, the colon 11, the blank 12, "red" 13 to 15,
  // and the comma 16.
  EXPECT_EQ(m->location.column, 16); // "background: red," : the comma
  ASSERT_TRUE(m->category);
  EXPECT_EQ(csstest::utf8(m->category->view()), "Bad Property Value");
}

TEST_F(BackgroundLayers, RepeatedComponentsAreNamedAndTheLayerAccepted) {
  struct Case {
    const char16_t *text;
    int32_t id;
  };
  // Each row repeats or misplaces one kind of component and has its own id. A layer may name two
  // boxes, so the box row needs three to go too far; in the last row the size stands without a
  // position and slash before it.
  const Case cases[] = {
      {u"url(a.png) url(b.png)", 2023031304},
      {u"repeat-x no-repeat", 2023031303},
      {u"fixed scroll", 2023031305},
      {u"border-box padding-box content-box", 2023031307},
      {u"url(a.png) cover", 2023031309},
  };
  for (const Case &c : cases) {
    bool matched = false;
    EXPECT_EQ(layers(c.text, &matched), 0u) << csstest::utf8(c.text);
    EXPECT_TRUE(matched) << csstest::utf8(c.text);
    EXPECT_EQ(withId(c.id).size(), 1u) << csstest::utf8(c.text);
  }
  // Here the slash is followed by something that is not a size. Only the message is checked, not
  // whether the layer matched.
  layers(u"left top / foo");
  EXPECT_EQ(withId(2023031301).size(), 1u);
}

} // namespace

namespace {

class SmallValues : public csstest::ValueTest {};

TEST_F(SmallValues, AlphaValueRangesAndForms) {
  struct Case {
    const char16_t *text;
    bool matches;
    int32_t note; // 0: none
  };
  // Numbers above 1 and percentages above 100% are still accepted, but each form has its own note:
  // 1.5 gives 2022111102 and 150% gives 2022111103. Quoted numbers and unknown words are refused.
  const Case cases[] = {
      {u"0.5", true, 0},         {u"1.5", true, 2022111102}, {u"150%", true, 2022111103},
      {u"50%", true, 0},         {u"calc(0.5)", true, 0},    {u"\"0.5\"", false, 0},
      {u"half", false, 0},
  };
  for (const Case &c : cases) {
    // Drops the records of the row before, so that the counts below belong to this row alone.
    forget();
    StyleObject &object = value(u"opacity", c.text);
    EXPECT_EQ(StyleObject::matchAlphaValue(object), c.matches) << csstest::utf8(c.text);
    if (c.note) {
      EXPECT_EQ(withId(c.note).size(), 1u) << csstest::utf8(c.text);
    }
    EXPECT_TRUE(withId(2022111101).empty()) << csstest::utf8(c.text); // without the legacy option
  }
}

// The answer is true in all three cases; only the report changes. A plain object gets the error,
// one in a supports condition gets the other id, and a quiet one gets nothing, so the error count
// stays at 1 to the end.
TEST_F(SmallValues, LanguageCodeErrorIsAWarningInSupports) {
  StyleObject &bad = value(u"lang", u"xx_yy");
  EXPECT_TRUE(StyleObject::matchLanguageCode(bad));
  const MsgRecord *error = only(2020052202);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(text(error), "The \":lang()\" pseudo-class appears to specify an invalid or unrecognized language code "
                         "\"xx_yy\".");
  StyleObject &supports = value(u"lang", u"xx_zz");
  supports.stateFlags |= StyleObject::SupportsCondition;
  EXPECT_TRUE(StyleObject::matchLanguageCode(supports));
  EXPECT_EQ(withId(2021081105).size(), 1u);
  EXPECT_EQ(withId(2020052202).size(), 1u);
  StyleObject &quiet = value(u"lang", u"xx_ww");
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_TRUE(StyleObject::matchLanguageCode(quiet));
  EXPECT_EQ(withId(2020052202).size(), 1u);
}

} // namespace

namespace {

class UnitCase : public csstest::ValueTest {};

TEST_F(UnitCase, TimeUnitInCapitalsIsNotedAtTheUnit) {
  StyleObject &object = value(u"transition-duration", u"10MS");
  uint32_t flags = 0;
  EXPECT_TRUE(checker().isStyleTime(&object, object.tokens[0], &flags, 1, 0));
  const MsgRecord *m = only(2021091302);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Capital letters are valid here but not recommended. Use \"ms\" instead. This message is "
                     "displayed up to 3 times.");
  // "transition-duration" fills columns 1 to 19, the colon 20, the blank 21, and "10" 22 and 23,
  // so the unit starts at 24. The position is that of the unit, not of the number.
  EXPECT_EQ(m->location.column, 24); // "transition-duration: 10MS": the M
  StyleObject &lower = value(u"transition-duration", u"10ms");
  EXPECT_TRUE(checker().isStyleTime(&lower, lower.tokens[0], &flags, 1, 0));
  EXPECT_EQ(withId(2021091302).size(), 1u);
}

} // namespace

namespace {

class OneLineProductions : public csstest::ValueTest {};

TEST_F(OneLineProductions, AcceptedWholeValues) {
  struct Case {
    ValueCheckCallback production;
    const char16_t *name;
    const char16_t *text;
    bool whole; // matched with nothing left
  };
  const Case cases[] = {
      {StyleObject::matchPageSizeValue, u"size", u"A4 landscape", true},
      {StyleObject::matchPageSizeValue, u"size", u"landscape A4", true},
      {StyleObject::matchPageSizeValue, u"size", u"210mm 297mm", true},
      {StyleObject::matchPageSizeValue, u"size", u"auto", true},
      {StyleObject::matchPageSizeValue, u"size", u"A4 A4", false},
      {StyleObject::matchPointerEventsKeyword, u"pointer-events", u"visiblepainted", true},
      {StyleObject::matchHyphenateLimit, u"hyphenate-limit-chars", u"auto", true},
      {StyleObject::matchShadowLengths, u"box-shadow", u"1px 2px 3px 4px", true},
      {StyleObject::matchShadowLengths, u"box-shadow", u"1px", false},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(c.name, c.text);
    const bool matched = c.production(object);
    // The match and the end of the tokens are tested together, so a false row does not say which
    // of them failed. "A4 A4" and "1px" may be refused or merely not taken to the end.
    EXPECT_EQ(matched && object.cursor == object.tokenCount(), c.whole) << csstest::utf8(c.text);
  }
}

} // namespace

namespace {

class EasingCalls : public csstest::ValueTest {};

// cubic-bezier() and steps() are taken only when the function text check finds the call with its parentheses in
// order; the arguments of a call so found are checked (and reported) as before, and a call that is not well formed
// gets no argument errors (only the parenthesis error of the value's first function test).
TEST_F(EasingCalls, CallsMustBeWellFormed) {
  constexpr int32_t noRightParenthesis = 2019070606;
  struct Case {
    const char16_t *text;
    bool matched;
    std::vector<int32_t> msgids; // the ids of the messages, in order
  };
  // The ids are compared as a whole list, so an extra message, a missing one or a changed order
  // fails the row. The value 1.5 lies outside the 0 to 1 range of an x coordinate and gives two
  // messages, though the call still matches.
  const Case cases[] = {
      {u"ease-in", true, {}},
      {u"cubic-bezier(0.1, 0.7, 1, 0.1)", true, {}},
      {u"CUBIC-BEZIER(0,0,1,1)", true, {}},
      {u"steps(4, jump-end)", true, {}},
      {u"cubic-bezier(0, 0, 1)", true, {2024040200}}, // well formed: its checker reports the missing argument
      {u"cubic-bezier(1.5, 0, 0.5, 1)", true, {-1, 2014120500}},
      {u"cubic-bezier((0,0,1,1)", false, {noRightParenthesis}}, // an unbalanced parenthesis: not a call
      {u"steps((2)", false, {noRightParenthesis}},
      {u"'steps(2)'", false, {}}, // a string is no call, whatever it says
      {u"\"cubic-bezier(0,0,1,1)\"", false, {}},
      {u"cubic-bezier (0,0,1,1)", false, {}},
      {u"-webkit-cubic-bezier(0,0,1,1)", false, {}},
  };
  for (const Case &c : cases) {
    forget();
    StyleObject &object = value(u"transition-timing-function", c.text);
    EXPECT_EQ(StyleObject::matchEasingFunction(object), c.matched) << csstest::utf8(c.text);
    // A call with all its arguments is one token, so a match moves the cursor by exactly 1 even
    // for cubic-bezier() with four numbers.
    EXPECT_EQ(object.cursor, c.matched ? 1u : 0u) << csstest::utf8(c.text);
    std::vector<int32_t> ids;
    for (const MsgRecord *m : fresh()) ids.push_back(m->msgid);
    EXPECT_EQ(ids, c.msgids) << csstest::utf8(c.text);
  }
}

} // namespace

namespace {

class BorderImageAndAxes : public csstest::ValueTest {};

TEST_F(BorderImageAndAxes, AxisPositions) {
  StyleObject &x = value(u"background-position-x", u"right 10px");
  EXPECT_TRUE(StyleObject::matchBackgroundPositionAxis(x));
  EXPECT_EQ(x.cursor, 2u);
  EXPECT_EQ(withId(2020093002).size(), 1u);
  // The axis comes from the property name: "left" belongs to the horizontal axis and is refused
  // for y, while "center" serves both.
  StyleObject &y = value(u"background-position-y", u"left");
  EXPECT_FALSE(StyleObject::matchBackgroundPositionAxis(y));
  StyleObject &center = value(u"background-position-y", u"center");
  EXPECT_TRUE(StyleObject::matchBackgroundPositionAxis(center));
}

TEST_F(BorderImageAndAxes, WebkitBackgroundClipTextGivesOnlyTheAccessibilityNote) {
  // Both settings must be in place before the production runs. The test then asks for exactly one
  // message of any id, so another note on this value would fail it.
  setFlag(1021, 0x100000, true);
  setFlag(1035, 1, false); // without WCAG 2.0
  StyleObject &clip = value(u"-webkit-background-clip", u"text");
  EXPECT_TRUE(StyleObject::matchBackgroundClipValue(clip));
  const auto all = fresh();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->msgid, 2023021704);
}

} // namespace
