// The font productions (family names, absolute weights, unicode ranges, OpenType feature and variation items), the
// <ratio> and the counter-style bounds pair, on values of their own.
#include <gtest/gtest.h>

#include <string>

#include "engine/css/css_value_checks.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;

// Whether the production accepted the whole value.
bool wholeValue(StyleObject &object, bool (*production)(StyleObject &)) {
  // The production runs first because it moves the cursor; the && then compares the moved cursor
  // with the token count. A production that accepts just the start of a value therefore gives
  // false here, as does one that refuses it.
  return production(object) && object.cursor == object.tokenCountOf();
}

TEST_F(ValueTest, UnicodeRanges) {
  // A range and whether the production must take it to its last token. The refused forms are
  // expected to fail without the order message that is looked for after the loop.
  struct Case {
    const char16_t *text;
    bool accepted;
  };
  const Case cases[] = {
      {u"U+0025-00FF", true}, {u"u+4??", true},      {u"U+10FFFF", true},  {u"U+0-7F", true},
      {u"U+????", true},      {u"U+1?????", true},   {u"U+?????", true},   {u"U+110000", false},
      {u"U+1234567", false},  {u"U+4???????", false}, {u"U+4?5", false},   {u"U+0-7?", false},
      {u"U+-7F", false},      {u"U+2?????", false},  {u"U+", false},       {u"x+12", false},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(u"unicode-range", c.text);
    EXPECT_EQ(wholeValue(object, StyleObject::matchUnicodeRange), c.accepted) << msgtest::utf8(c.text);
  }
  // Messages add up over the loop, so this must come before the backwards range below. It shows
  // that a malformed or too large range is refused without being taken for one in the wrong order.
  EXPECT_TRUE(withId(2020070605).empty());
  // A range that ends before it starts is reported and refused.
  StyleObject &backwards = value(u"unicode-range", u"U+00FF-0025");
  EXPECT_FALSE(StyleObject::matchUnicodeRange(backwards));
  // A refusal leaves the cursor where it was, so a caller can try another production on the same
  // token.
  EXPECT_EQ(backwards.cursor, 0u);
  EXPECT_EQ(text(only(2020070605)), "The end codepoint must be greater than or equal to the start codepoint.");
}

TEST_F(ValueTest, AbsoluteFontWeights) {
  // The store is not emptied between cases, so rangeErrors is a total and the order of the rows
  // matters. A row inserted among the reported ones shifts the totals of the rows after it.
  struct Case {
    const char16_t *property;
    const char16_t *text;
    bool accepted;
    size_t rangeErrors; // the running count of the range error
  };
  // Out of range and refused are different results. 1001 is taken and reported, bringing the total
  // from 0 to 1, whereas +5 and 1e3 are refused silently for their notation, although 5 and 1000
  // lie within the range. Under the font property a 0 is neither taken as a weight nor reported,
  // so the total stays at 4.
  const Case cases[] = {
      {u"font-weight", u"1000", true, 0}, {u"font-weight", u"1", true, 0},     {u"font-weight", u"bold", true, 0},
      {u"font-weight", u"NORMAL", true, 0}, {u"font-weight", u"+5", false, 0}, {u"font-weight", u"1e3", false, 0},
      {u"font-weight", u"\"400\"", false, 0}, {u"font-weight", u"1001", true, 1}, {u"font-weight", u"0.5", true, 2},
      {u"font-weight", u"-5", true, 3},   {u"font-weight", u"0", true, 4},     {u"font", u"0", false, 4},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(c.property, c.text);
    EXPECT_EQ(wholeValue(object, StyleObject::matchFontWeightAbsolute), c.accepted) << msgtest::utf8(c.text);
    // Comparing the whole total also catches an accepted row that adds a message it should not.
    EXPECT_EQ(withId(2020070301).size(), c.rangeErrors) << msgtest::utf8(c.text);
  }
  EXPECT_EQ(text(withId(2020070301).front()),
            "Expected a <number> value here that is greater than or equal to 1 and less than or equal to 1000.");
  // A quiet trial refuses the number out of range without a message.
  StyleObject &quiet = value(u"font-weight", u"1001");
  // The flag is set on the value before the production runs. It turns the accepted and reported
  // 1001 of the table into a plain refusal.
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_FALSE(StyleObject::matchFontWeightAbsolute(quiet));
  // Still the four errors of the table: 1001, 0.5, -5 and 0. The quiet attempt added none.
  EXPECT_EQ(withId(2020070301).size(), 4u);
}

// A family name is one string or a run of identifiers, so the unquoted form must consume three
// tokens to count as whole. A lone CSS-wide keyword such as inherit is no family name, and neither
// is a dimension.
TEST_F(ValueTest, FamilyNames) {
  EXPECT_TRUE(wholeValue(value(u"font-family", u"\"Times New Roman\""), StyleObject::matchFamilyName));
  EXPECT_TRUE(wholeValue(value(u"font-family", u"Times New Roman"), StyleObject::matchFamilyName));
  EXPECT_FALSE(StyleObject::matchFamilyName(value(u"font-family", u"inherit")));
  EXPECT_FALSE(StyleObject::matchFamilyName(value(u"font-family", u"12px")));
}

TEST_F(ValueTest, FeatureTagsAreWarnedOncePerTag) {
  // The two liga values differ only in the number, which shows that the warning is remembered by
  // tag and not by the text of the value. Nothing is cleared between the rounds, so the messages
  // of all three can be counted together afterwards.
  for (const char16_t *text : {u"\"liga\" 0", u"\"liga\" 1", u"\"smcp\""}) {
    StyleObject &object = value(u"font-feature-settings", text);
    EXPECT_TRUE(wholeValue(object, StyleObject::matchFontFeatureSettings)) << msgtest::utf8(text);
  }
  const auto replaced = withId(2023072405);
  // An ASSERT, because the two elements are indexed next and a shorter list must end the test
  // here.
  ASSERT_EQ(replaced.size(), 2u); // liga once, smcp once
  // The two texts are joined so that the checks below do not depend on which tag was reported
  // first.
  std::string both = text(replaced[0]) + text(replaced[1]);
  EXPECT_NE(both.find("The feature tag \"liga\" should not be used here. Use a higher-level replacement property "
                      "instead. This message is displayed only once."),
            std::string::npos);
  EXPECT_NE(both.find("\"smcp\""), std::string::npos);
  // Both tags are registered, so the message for unknown tags must stay away.
  EXPECT_TRUE(withId(2018090402).empty());
}

TEST_F(ValueTest, FeatureTagForms) {
  // Here accepted and reported go together: most rows are taken to the end and still give one
  // message. Only a value whose tag cannot be read at all, such as 1234, is refused.
  struct Case {
    const char16_t *text;
    bool accepted;
    int32_t id; // the one message of the case (0: none)
  };
  // The registered character variants run from cv01 to cv99, so cv00 has the right shape and still
  // counts as unknown, while ss01 is a registered tag. The words on and off stand for 1 and 0 and
  // give no message of their own here.
  const Case cases[] = {
      {u"liga 1", true, 2023040600},      // unquoted: reported, read as quoted
      {u"\"lig\"", true, 2020070608},     // not four characters
      {u"\"xyzw\" 1", true, 2018090402},  // not a registered tag
      {u"\"cv00\"", true, 2018090402},
      {u"\"kern\" -1", true, 2026012924}, // a negative value
      {u"\"kern\" on, \"ss01\" off", true, 0},
      {u"1234", false, 0},                // digits are no tag
      {u"normal", true, 0},
  };
  for (const Case &c : cases) {
    // Each case starts with an empty store, so the count of 1 below belongs to this row alone.
    store->clear();
    StyleObject &object = value(u"font-feature-settings", c.text);
    EXPECT_EQ(wholeValue(object, StyleObject::matchFontFeatureSettings), c.accepted) << msgtest::utf8(c.text);
    // For id 0 the acceptance is the whole check; what messages such a row may leave is not
    // examined.
    if (c.id == 0) continue;
    EXPECT_EQ(withId(c.id).size(), 1u) << msgtest::utf8(c.text);
  }
}

TEST_F(ValueTest, VariationAxes) {
  // The settings production takes the comma list to its end, and an axis value may have a
  // fraction. The checks after it call the production for a single axis item directly.
  EXPECT_TRUE(wholeValue(value(u"font-variation-settings", u"\"wght\" 400, \"wdth\" 75.5"),
                         StyleObject::matchFontVariationSettings));
  StyleObject &alone = value(u"font-variation-settings", u"\"wght\"");
  // A tag with nothing after it and a tag followed by the wrong kind of token fail alike but have
  // separate messages, 2020070603 and 2020070604. Both refusals are reported by the item
  // production itself.
  EXPECT_FALSE(StyleObject::matchVariationAxisValue(alone));
  EXPECT_EQ(alone.cursor, 0u);
  EXPECT_EQ(text(only(2020070603)), "Expected a <number> value after this <opentype-tag> value.");
  StyleObject &word = value(u"font-variation-settings", u"\"wght\" bold");
  EXPECT_FALSE(StyleObject::matchVariationAxisValue(word));
  const MsgRecord *bad = only(2020070604);
  ASSERT_NE(bad, nullptr);
  // "font-variation-settings: " is 25 characters long, so column 26 is the opening quotation mark
  // of the tag and not the word bold that caused the error.
  EXPECT_EQ(bad->location.column, 26); // at the tag
}

TEST_F(ValueTest, Ratios) {
  // The cursor counts tokens. White space is not counted, and a function with its arguments is one
  // token, so 16 / 9 ends at 3 and calc(4 / 3) at 1.
  struct Case {
    const char16_t *text;
    bool accepted;
    uint64_t cursor;
  };
  // In 16 / auto the slash has no number after it, so only the 16 is taken and the cursor stays
  // before the slash. A first term of zero or less is refused with the cursor at 0, even when a
  // valid second term follows.
  const Case cases[] = {
      {u"16 / 9", true, 3}, {u"1.5", true, 1},      {u"calc(4 / 3)", true, 1}, {u"16 / auto", true, 1},
      {u"0 / 9", false, 0}, {u"-1", false, 0},      {u"auto", false, 0},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(u"aspect-ratio", c.text);
    EXPECT_EQ(object.matchRatio(), c.accepted) << msgtest::utf8(c.text);
    EXPECT_EQ(object.cursor, c.cursor) << msgtest::utf8(c.text);
  }
  // The single terms (1.5, calc() alone, 16 before auto) get the warning.
  EXPECT_EQ(withId(2021090700).size(), 3u);
  StyleObject &zero = value(u"aspect-ratio", u"16 / 0");
  // A zero second term is treated differently from a zero first term: the whole ratio is consumed,
  // with an error, instead of being refused.
  EXPECT_TRUE(zero.matchRatio());
  EXPECT_EQ(zero.cursor, 3u);
  const MsgRecord *m = only(2026012940);
  ASSERT_NE(m, nullptr);
  // rfind with position 0 can match only at the very start, so a result of 0 means that the text
  // begins with this sentence; more may follow it.
  EXPECT_EQ(text(m).rfind("Expected a positive number here for a valid <ratio>.", 0), 0u);
  EXPECT_EQ(m->location.column, 20); // the 0
  // A quiet trial takes the 16 alone.
  StyleObject &quiet = value(u"aspect-ratio", u"16 / 0");
  // With the flag set the zero after the slash is not reported. The production falls back to the
  // single term and leaves the slash and the 0 unread.
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_TRUE(quiet.matchRatio());
  EXPECT_EQ(quiet.cursor, 1u);
  EXPECT_EQ(withId(2026012940).size(), 1u);
}

TEST_F(ValueTest, CounterRangeBounds) {
  // The errors column is a running total, as the store is not emptied between rows. Only the
  // return value is checked here, not how far the cursor went.
  struct Case {
    const char16_t *text;
    bool accepted;
    size_t errors; // the running count of the bounds error
  };
  // Equal digit counts make the two long pairs hard: 99...99 is above 99...98, so the positive
  // pair is an error, but with minus signs -99...99 is the lower number and the total stays at 1.
  // In 10 5 the shorter text is the smaller number although it sorts later as text. A single bound
  // is refused without a message.
  const Case cases[] = {
      {u"5 10", true, 0},
      {u"infinite 5", true, 0},
      {u"5 infinite", true, 0},
      {u"-3 -2", true, 0},
      {u"99999999999999999999999 99999999999999999999998", true, 1}, // beyond 64 bits, compared as texts
      {u"-99999999999999999999999 -99999999999999999999998", true, 1},
      {u"10 5", true, 2},
      {u"5", false, 2},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(u"range", c.text);
    EXPECT_EQ(StyleObject::matchCounterRangePair(object), c.accepted) << msgtest::utf8(c.text);
    EXPECT_EQ(withId(2026012914).size(), c.errors) << msgtest::utf8(c.text);
  }
  StyleObject &backwards = value(u"range", u"10 5");
  // The last reported row of the table was this same value, so its error is already stored.
  // Emptying the store leaves exactly one message for the lookup below.
  store->clear();
  EXPECT_TRUE(StyleObject::matchCounterRangePair(backwards));
  EXPECT_EQ(text(only(2026012914)),
            "The lower bound (10) must not be higher than the upper bound (5). If it is then the entire \"range\" "
            "descriptor is invalid and will be ignored.");
  StyleObject &quiet = value(u"range", u"10 5");
  quiet.contextFlags |= StyleObject::Quiet;
  // Bounds in the wrong order are accepted with an error when messages may be given, but refused
  // when quiet. The cursor then goes back to the start, although both bounds had to be read to
  // compare them.
  EXPECT_FALSE(StyleObject::matchCounterRangePair(quiet));
  EXPECT_EQ(quiet.cursor, 0u);
}

// The font shorthand run as its property's checker would: the production, then the whole value taken.
bool fontValue(StyleObject &object) { return StyleObject::matchFontShorthand(object); }

TEST_F(ValueTest, FontShorthandParts) {
  // A value with a missing part can still be accepted: 12px alone returns true with an error. Of
  // these rows only bold serif, which has no size at all, is refused, so the id must be looked at
  // as well as the result.
  struct Case {
    const char16_t *text;
    bool accepted;
    int32_t id; // the one error expected (0: none)
  };
  const Case cases[] = {
      {u"12px serif", true, 0},
      {u"italic bold 12px/1.5 \"A B\", serif", true, 0},
      {u"menu", true, 0},
      {u"12px", true, 2026012927},   // only a size: at the declaration
      {u"bold 12px", true, 2026012928},
      {u"bold serif", false, 2026012925},
      {u"12px/ serif", true, 2026012926},
  };
  for (const Case &c : cases) {
    store->clear();
    StyleObject &object = value(u"font", c.text);
    EXPECT_EQ(fontValue(object), c.accepted) << msgtest::utf8(c.text);
    size_t errors = 0;
    // Each comparison adds 0 or 1, so this counts the messages whose id lies in the block of the
    // four missing-part errors. A row that gives two of them, or the wrong one, fails; other
    // messages are ignored.
    for (const MsgRecord *m : store->messages) errors += m->msgid >= 2026012925 && m->msgid <= 2026012928;
    EXPECT_EQ(errors, c.id ? 1u : 0u) << msgtest::utf8(c.text);
    if (c.id) {
      EXPECT_EQ(withId(c.id).size(), 1u) << msgtest::utf8(c.text);
    }
  }
  store->clear();
  // This local hides the fixture's method of the same name, which is why the lookups below are
  // written with this->.
  StyleObject &only = value(u"font", u"12px");
  fontValue(only);
  const MsgRecord *m = this->only(2026012927);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "This value appears to contain only a <'font-size'> value. Should this property be \"font-size\" "
                     "instead of \"font\"? If not then add the required <'font-family'> value, which must appear last.");
  EXPECT_EQ(m->location.column, 1); // the declaration's name
  StyleObject &slash = value(u"font", u"12px/ serif");
  store->clear();
  EXPECT_TRUE(fontValue(slash));
  ASSERT_NE(this->only(2026012926), nullptr);
  // "font: " takes six columns and 12px the next four, so the slash stands in column 11.
  EXPECT_EQ(this->only(2026012926)->location.column, 11); // at the "/"
  EXPECT_EQ(slash.cursor, 1u);                             // the rest is extra text
  // With a substitution function in the value nothing is said about missing parts.
  store->clear();
  // The result is dropped on purpose: var() may supply the missing family, so only the absence of
  // the four errors matters.
  fontValue(value(u"font", u"12px var(--f)"));
  for (int32_t id : {2026012925, 2026012926, 2026012927, 2026012928}) EXPECT_TRUE(withId(id).empty()) << id;
}

TEST_F(ValueTest, TheAmbiguousNormalIsNotedPerPart) {
  StyleObject &object = value(u"font", u"normal normal 12px serif");
  EXPECT_TRUE(fontValue(object));
  const auto notes = withId(2014011001);
  // Each normal is given to the next part not yet filled, style first and variant second, so two
  // words give two notes in that order. The ASSERT guards the indexing below.
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_NE(text(notes[0]).find("'font-style'"), std::string::npos);
  EXPECT_NE(text(notes[1]).find("'font-variant'"), std::string::npos);
  // font-weight's normal is no ambiguity outside the shorthand.
  StyleObject &weight = value(u"font-weight", u"normal");
  EXPECT_TRUE(StyleObject::matchFontWeightAbsolute(weight));
  // The total is unchanged from the shorthand above, so the single property added no note.
  EXPECT_EQ(withId(2014011001).size(), 2u);
  StyleObject &twice = value(u"font", u"bold bold 12px serif");
  EXPECT_TRUE(fontValue(twice));
}

TEST_F(ValueTest, FontSizes) {
  // An id of 0 means that messages are not examined for the row. A refused word can have a message
  // of its own, as big does, while bigger is reported and still accepted.
  struct Case {
    const char16_t *text;
    bool accepted;
    int32_t id;
  };
  const Case cases[] = {{u"math", true, 0},       {u"xxx-large", true, 2021090803}, {u"big", false, 2021090900},
                        {u"bigger", true, 2021090901}, {u"-1px", false, 0},       {u"larger", true, 0},
                        {u"120%", true, 0}};
  for (const Case &c : cases) {
    store->clear();
    StyleObject &object = value(u"font-size", c.text);
    // A negative length must be refused and a percentage taken. The cursor test makes a partly
    // read value count as refused.
    EXPECT_EQ(StyleObject::matchFontSize(object) && object.cursor == object.tokenCountOf(), c.accepted)
        << msgtest::utf8(c.text);
    if (c.id) {
      EXPECT_EQ(withId(c.id).size(), 1u) << msgtest::utf8(c.text);
    }
  }
}

// A family list as the font-family checker runs it: the seen names emptied, then a comma list of items.
bool familyList(ValueTest &, StyleObject &object) {
  // The checker remembers family names between calls. Without this, a name used by an earlier
  // value would be noted as a duplicate in the next one.
  object.getStyleChecker()->clearFamilyNamesSeen();
  StyleListMatcher list;
  list.mode = 1;
  // An empty list must not match.
  list.minCount = 1;
  // One item is checked at a time; the item check also compares the name with those seen before it
  // in this list, which is how duplicates are found.
  list.elementCheck = [](StyleObject &o) { return o.matchFontFamilyItem(); };
  list.styleObject = &object;
  // The list may match and stop early, for instance at a token that belongs to no item, so the end
  // of the value is required too.
  return list.match() && object.cursor == object.tokenCountOf();
}

TEST_F(ValueTest, FontFamilyItems) {
  struct Case {
    const char16_t *text;
    bool accepted;
    int32_t id;   // a note expected once (0: none of the family notes)
  };
  // Duplicates are found without regard to case (Arial, arial), and a repeated generic name has a
  // note of its own, except for monospace twice, which is a common way to keep the normal font
  // size. A quoted "serif" is noted because the quotes make it an ordinary family name instead of
  // the generic one.
  const Case cases[] = {
      {u"Times New Roman, serif", true, 2011101806}, {u"\"serif\"", true, 2021090805},
      {u"Arial, arial", true, 2021090903},           {u"monospace, monospace", true, 0},
      {u"serif, serif", true, 2021090902},           {u"fixed", true, 2017021600},
      {u"bold", false, 0},                           {u"Font1", true, 2021090806},
  };
  // Every row is tested against all six ids, so a row fails if its own note is missing and also if
  // another family note appears beside it.
  const int32_t familyNotes[] = {2011101806, 2021090805, 2021090903, 2021090902, 2017021600, 2021090806};
  for (const Case &c : cases) {
    store->clear();
    StyleObject &object = value(u"font-family", c.text);
    EXPECT_EQ(familyList(*this, object), c.accepted) << msgtest::utf8(c.text);
    for (int32_t id : familyNotes)
      EXPECT_EQ(withId(id).size(), id == c.id ? 1u : 0u) << msgtest::utf8(c.text) << " " << id;
  }
  // A quoted name and the same name unquoted (written with other white space) are one name.
  store->clear();
  // The quoted name has two spaces and the unquoted one a single space. They must be reduced to
  // the same form before the comparison, or the duplicate would go unnoticed.
  familyList(*this, value(u"font-family", u"\"Foo  Bar\", Foo Bar"));
  EXPECT_EQ(withId(2021090903).size(), 1u);
}

TEST_F(ValueTest, TheFamilyWhiteSpaceNoteIsGivenThreeTimes) {
  // Each list a little further right, so that no two notes stand at one place.
  std::u16string text = u"Times New Roman, serif";
  // Five lists ask for the note and three get it, so the last two passes test the limit.
  for (int i = 0; i < 5; ++i) {
    familyList(*this, value(u"font-family", text));
    // The added space moves the name one column to the right for the next pass.
    text.insert(0, u" ");
  }
  EXPECT_EQ(withId(2011101806).size(), 3u);
  // The local string named text hides the fixture's method, so the call is qualified.
  const std::string first = ValueTest::text(withId(2011101806).front());
  EXPECT_EQ(first.rfind("The font family name \"Times New Roman\" contains one or more space characters but is not "
                        "quoted. If this is more than one font name then there may be one or more missing commas.",
                        0),
            0u);
}

// The ligature, numeric, East Asian and alternates productions read keywords as long as each
// belongs to a group not yet used, in whatever order they come. The cursor tells how many were
// taken, and a true result does not mean the whole value was read.
TEST_F(ValueTest, FontVariantGroups) {
  // Each group once: the second common-ligatures keyword is left for the caller.
  StyleObject &twice = value(u"font-variant-ligatures", u"common-ligatures no-common-ligatures");
  EXPECT_TRUE(StyleObject::matchFontVariantLigatures(twice));
  EXPECT_EQ(twice.cursor, 1u);
  StyleObject &two = value(u"font-variant-ligatures", u"no-contextual discretionary-ligatures");
  EXPECT_TRUE(StyleObject::matchFontVariantLigatures(two));
  // The keywords belong to different groups, so both are consumed.
  EXPECT_EQ(two.cursor, 2u);
  EXPECT_TRUE(StyleObject::matchFontVariantCaps(value(u"font-variant-caps", u"titling-caps")));
  EXPECT_TRUE(StyleObject::matchFontVariantCaps(value(u"font-variant-caps", u"SMALL-CAPS")));
  // Keywords match without regard to case, as in the line above, but a string with the same
  // letters is no keyword.
  EXPECT_FALSE(StyleObject::matchFontVariantCaps(value(u"font-variant-caps", u"\"small-caps\"")));
  StyleObject &numeric = value(u"font-variant-numeric", u"ordinal tabular-nums slashed-zero lining-nums");
  EXPECT_TRUE(StyleObject::matchFontVariantNumeric(numeric));
  EXPECT_EQ(numeric.cursor, 4u);
  StyleObject &eastAsian = value(u"font-variant-east-asian", u"ruby jis04 full-width");
  EXPECT_TRUE(StyleObject::matchFontVariantEastAsian(eastAsian));
  // One keyword from each of three groups: ruby, a character form and a width.
  EXPECT_EQ(eastAsian.cursor, 3u);
  StyleObject &alternates = value(u"font-variant-alternates", u"historical-forms swash(a) styleset(b, c)");
  EXPECT_TRUE(StyleObject::matchFontVariantAlternates(alternates));
  // swash(a) and styleset(b, c) count as one token each, the comma being inside the function.
  EXPECT_EQ(alternates.cursor, 3u);
  // normal belongs to no group, so this production refuses it on its own.
  EXPECT_FALSE(StyleObject::matchFontVariantNumeric(value(u"font-variant-numeric", u"normal")));
}

} // namespace
