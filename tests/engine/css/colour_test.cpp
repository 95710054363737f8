// The colour test and the colour-function checks: what is a colour, the value errors left for the declaration, the
// colour recorded for a valid value, and the messages and notes of rgb(), hsl() and the modern functions.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "base/exception.h"

#include "engine/api/settings_flags.h"
#include "engine/css/css_messages.h"
#include "engine/css/style_colour_check.h"
#include "engine/css/value_fixture.h"
#include "engine/markup/markup_ids.h"

namespace {

// Feeds single values to the colour test and reads the outcome in three places: the returned
// answer, the errors left pending on the style object, and the colour kept in the checker.
// Messages collect in the store for the length of a test, so checks either use running totals or
// call forget() and look at since() and fresh(). The test of a value goes through a declaration
// built by value(), which is why expected columns count the property name as well.
class Colour : public csstest::ValueTest {
protected:
  // The colour test of the first token of "name: text".
  bool test(std::u16string_view text, uint32_t options = 1, std::u16string_view name = u"color") {
    StyleObject &object = value(name, text);
    // Kept so that a test can look at the pending errors and state flags afterwards. The next call
    // replaces it.
    last = &object;
    StyleToken *token = object.tokenAtCursor();
    // Empty text has no token and counts as no colour, without the checker being called.
    if (!token) return false;
    uint32_t flags = 0;
    return checker().isStyleColor(&object, *token, &flags, options);
  }
  // A test that must pass and leave a colour (lastColorValue) behind.
  int32_t colourOf(std::u16string_view text) {
    // A marker that none of the expected colours equals, so a test that passes without setting the
    // colour is noticed. A result of -1 means a valid value for which no fixed colour was worked
    // out.
    checker().lastColorValue = 0x123456;
    EXPECT_TRUE(test(text)) << msgtest::utf8(text);
    return checker().lastColorValue;
  }
  void legacy(bool on) { setFlag(settings::outputFlags, settings::showLegacy, on); }
  // Searches all messages of the test, including those from before the last forget(), and gives
  // null when there is none.
  const MsgRecord *first(int32_t id) const {
    const auto found = withId(id);
    return found.empty() ? nullptr : found[0];
  }
  // Gives an empty string for a missing message or category, so that a comparison fails in place
  // of a crash.
  static std::string category(const MsgRecord *m) { return m && m->category ? msgtest::utf8(m->category->view()) : ""; }
  // The messages with that id stored since the last forget.
  std::vector<const MsgRecord *> since(int32_t id) const { return CssText::withId(id); }
  StyleObject *last = nullptr;
};

TEST_F(Colour, HexNamedAndSystemColours) {
  const struct {
    const char16_t *text;
    bool accepted;
    int32_t error;
    const char *rest;
  } rows[] = {
      {u"#fff", true, 0, ""},
      {u"#ffff", true, 0, ""},
      {u"#ffffff", true, 0, ""},
      {u"#ffffffff", true, 0, ""},
      {u"#ff", false, 345, ""},
      {u"#fffff", false, 345, ""},
      {u"#FFOOOO", false, 344, ""},
      {u"#", false, 345, ""},
      {u"red", true, 0, ""},
      {u"RED", true, 0, ""},
      {u"rebeccapurple", true, 0, ""},
      {u"ButtonFace", true, 0, ""},
      {u"buttonface", true, 0, ""},
      {u"Canvas", true, 0, ""},
      {u"-webkit-link", true, 0, ""},
      {u"GrayText", true, 0, ""},
      {u"reds", false, 343, "s"},
      {u"transparentx", false, 343, "x"},
      {u"currentcolorx", false, 343, "x"},
      {u"transparent", true, 0, ""},
      {u"-moz-mac-accentdarkestshadow", true, 0, ""},
      {u"12px", false, 342, ""},
  };
  // Reading the codes from the rows: 345 goes with a wrong number of hex digits, 344 with a right
  // number but a wrong character (the letter O in "#FFOOOO"), 343 with an unknown word and 342
  // with something that is no word.
  for (const auto &row : rows) {
    SCOPED_TRACE(msgtest::utf8(row.text));
    EXPECT_EQ(test(row.text), row.accepted);
    EXPECT_EQ(firstPending(*last), row.error);
    // Only this error carries a remainder. For "reds" the known name "red" is matched first and
    // "s" is left over.
    if (row.error == 343) {
      EXPECT_EQ(firstPendingText(*last), row.rest);
    }
    // The flag on the object must agree with the returned answer in every row.
    EXPECT_EQ((last->stateFlags & StyleObject::Accepted) != 0, row.accepted);
  }
}

TEST_F(Colour, RecordsTheColourOfValidValuesOnly) {
  checker().keepColourList = true;
  // The extra option bit selects where the colour is recorded, here the foreground and below the
  // background. "#abc" is stored with each digit doubled, as AABBCC.
  EXPECT_TRUE(test(u"#abc", 1 | 0x100000));
  EXPECT_EQ(checker().recordedForeground, 0xAABBCC);
  EXPECT_TRUE(test(u"red", 1 | 0x200000));
  EXPECT_EQ(checker().recordedBackground, 0xFF0000);
  const size_t kept = checker().colourList.size();
  // A refused value must change neither the list nor the foreground recorded earlier.
  EXPECT_FALSE(test(u"#FFOOOO", 1 | 0x100000));
  EXPECT_EQ(checker().colourList.size(), kept); // no colour recorded
  EXPECT_EQ(checker().recordedForeground, 0xAABBCC);
  EXPECT_TRUE(test(u"rgb(0 0 0)", 1));
  EXPECT_EQ(checker().colourList.back().value, 0);
  // The value is valid, but neither red nor blue is taken as its colour: the last entry still
  // reads 0.
  EXPECT_TRUE(test(u"light-dark(red, blue)", 1));
  EXPECT_EQ(checker().colourList.back().value, 0);
}

// Nothing in if() tells what type it yields, so the property has to decide. It passes for
// background-color and is an unknown word for width.
TEST_F(Colour, AnUntypedIfCountsOnlyInAColourProperty) {
  EXPECT_TRUE(test(u"if(media(print): red; else: blue)", 1, u"background-color"));
  EXPECT_FALSE(test(u"if(media(print): red; else: blue)", 1, u"width"));
  EXPECT_EQ(firstPending(*last), 343);
}

TEST_F(Colour, TheRgbaHexNote) {
  // The last digit is the alpha: "c" doubles to CC, which is 204 of 255, or 0.80. With "f" the
  // colour is opaque, and the note below recommends forms without alpha.
  EXPECT_TRUE(test(u"#f00c", 1 | 0x1000000));
  const MsgRecord *note = only(2016060100);
  ASSERT_NE(note, nullptr);
  EXPECT_NE(text(note).find("However, consider using rgba(255,0,0,0.80) instead (for even wider support)."),
            std::string::npos)
      << text(note);
  forget();
  EXPECT_TRUE(test(u"#f00f", 1 | 0x1000000));
  ASSERT_EQ(since(2016060100).size(), 1u);
  EXPECT_NE(text(since(2016060100)[0]).find("consider using rgb(255,0,0), #FF0000, or #F00 instead"),
            std::string::npos);
  EXPECT_TRUE(test(u"#f00c", 1));
  EXPECT_EQ(withId(2016060100).size(), 2u); // without the option, no note
}

TEST_F(Colour, RgbValues) {
  EXPECT_EQ(colourOf(u"rgb(255,0,0)"), 0xFF0000);
  EXPECT_EQ(colourOf(u"rgb(255 0 0)"), 0xFF0000);
  // Percentages round and plain numbers lose their fraction: 50% of 255 is 127.5 and gives 0x80,
  // while the number 127.5 below gives 0x7F.
  EXPECT_EQ(colourOf(u"rgb(50%,50%,50%)"), 0x808080);
  EXPECT_EQ(colourOf(u"rgb(100%,0%,0%)"), 0xFF0000);
  EXPECT_EQ(colourOf(u"rgb(127.5, 0, 0)"), 0x7F0000);
  // This value and the three after it are valid, but their colour is not computed, not even for
  // the simple relative form or the calc() of two constants.
  EXPECT_EQ(colourOf(u"rgb(none 50% 0)"), -1);
  EXPECT_EQ(colourOf(u"rgb(from red r g b)"), -1);
  EXPECT_EQ(colourOf(u"rgb(sibling-index() 0 0)"), -1);
  EXPECT_EQ(colourOf(u"rgb(calc(1 + 2) 2 3)"), -1);
}

TEST_F(Colour, RgbOutOfRange) {
  // A number out of range is reported and brought to the nearest limit, so 300 counts as 255 and
  // -5 below as 0. The value stays valid.
  EXPECT_EQ(colourOf(u"rgb(300,0,0)"), 0xFF0000);
  const MsgRecord *range = only(2019091010);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(text(range),
            "Expected a number in the range of 0 to 255 (inclusive) here but found out-of-range number 300.");
  EXPECT_EQ(range->location.column, 12); // "color: rgb(" is 11 units
  EXPECT_EQ(range->location.length, 3);
  forget();
  EXPECT_EQ(colourOf(u"rgb(-5,0,0)"), 0x000000);
  ASSERT_EQ(since(2019091010).size(), 1u);
  EXPECT_NE(text(since(2019091010)[0]).find("number -5."), std::string::npos);
  EXPECT_EQ(colourOf(u"rgb(120%, 0%, 0%)"), 0xFF0000);
  EXPECT_EQ(withId(2019091011).size(), 1u);

  // Quiet: invalid and silent.
  const size_t before = store->messages.size();
  // Calls the checker directly, because test() would build a new object without the flag. The same
  // value that passes with a message above is refused here, and the 7 in lastColorValue must
  // survive.
  StyleObject &quiet = value(u"color", u"rgb(300,0,0)");
  quiet.contextFlags |= StyleObject::Quiet;
  uint32_t flags = 0;
  checker().lastColorValue = 7;
  EXPECT_FALSE(checker().isStyleColor(&quiet, *quiet.tokenAtCursor(), &flags, 1));
  EXPECT_EQ(checker().lastColorValue, 7);
  EXPECT_EQ(store->messages.size(), before);
}

TEST_F(Colour, RgbSyntaxErrors) {
  const struct {
    const char16_t *text;
    int32_t id;
  } rows[] = {
      {u"rgb(255, 50%, 0)", 2019070618},  {u"rgb()", 2019070618},
      {u"rgb(255, 0)", 2019070618},       {u"rgba()", 2019090901},
      {u"rgb(255 0)", 2019091600},        {u"rgb(255, 0, 0, 0.5, 1)", 2019070618},
      {u"rgb(from red r g)", 2024070400},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(msgtest::utf8(row.text));
    // Several rows share one message id, so the count of 1 holds only if each row starts afresh.
    forget();
    // A refused value must leave the colour of the last valid one in place. 7 serves as that
    // earlier colour.
    checker().lastColorValue = 7;
    EXPECT_FALSE(test(row.text));
    EXPECT_EQ(checker().lastColorValue, 7);
    EXPECT_EQ(since(row.id).size(), 1u);
  }
  forget();
  EXPECT_FALSE(test(u"rgb(255, 50%, 0)"));
  ASSERT_EQ(since(2019070618).size(), 1u);
  const MsgRecord *legacy = since(2019070618)[0];
  ASSERT_NE(legacy, nullptr);
  EXPECT_EQ(text(legacy).rfind("The legacy syntax for rgb() is \"rgb(\" followed by a comma-separated list of three "
                               "integers or three percentages followed by ')'. Most modern browsers also accept",
                               0),
            0u);
  EXPECT_EQ(legacy->location.column, 12); // the argument text
  // var() in the arguments: no syntax error from the colour check.
  forget();
  // The value is not accepted as it stands, but the count of arguments means nothing before
  // substitution, so no syntax message is given.
  EXPECT_FALSE(test(u"rgb(var(--a) 0)"));
  EXPECT_TRUE(since(2019070618).empty());
}

TEST_F(Colour, RgbNotes) {
  EXPECT_TRUE(test(u"rgba(255,0,0,1)"));
  const MsgRecord *opaque = only(2016053101);
  ASSERT_NE(opaque, nullptr);
  EXPECT_EQ(opaque->type, MsgRecord::typeMessage);
  EXPECT_EQ(text(opaque),
            "The rgba() color value has an alpha channel value of 1 (fully opaque). When the alpha value is 1 and "
            "transparency is not needed, it is recommended that rgb(255,0,0), #FF0000, or #F00 be used instead for "
            "improved backward compatibility, smaller file size, and better readability. This message is displayed "
            "up to 3 times.");
  // Three per run (each value at another column, so that no two are one repeated message).
  std::u16string spaced = u"rgba(255,0,0,1)";
  // Each round adds a space in front and so moves the value one column on. Together with the first
  // value there are four uses, and the note stops at three.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(test(spaced = u" " + spaced));
  EXPECT_EQ(withId(2016053101).size(), 3u);
  spaced = u"hsla(120,100%,50%,1)";
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(test(spaced = u" " + spaced));
  EXPECT_EQ(withId(2016053102).size(), 3u); // hsl() keeps its own three

  // With the alpha left out the note offers two forms, not three: 008000 has no short form,
  // because 80 is not a doubled digit.
  EXPECT_TRUE(test(u"rgba(0,128,0)"));
  EXPECT_NE(text(only(2019091007)).find("recommended that rgb(0,128,0) or #008000 be used"), std::string::npos);
}

TEST_F(Colour, LegacyRgbNotesInOrder) {
  EXPECT_TRUE(test(u"rgb(0 0 0 / 50%)"));
  EXPECT_TRUE(since(2019091009).empty()); // without the legacy option
  legacy(true);
  // Clears the record of the first run, so the exact set below holds only what the legacy option
  // adds.
  forget();
  EXPECT_TRUE(test(u"rgb(0 0 0 / 50%)"));
  std::set<int32_t> ids;
  for (const MsgRecord *m : fresh()) ids.insert(m->msgid);
  EXPECT_EQ(ids, (std::set<int32_t>{2019091009, 2019090900, 2019091201}));
  const MsgRecord *percent = first(2019091009);
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->location.length, 3); // "50%"
  forget();
  EXPECT_TRUE(test(u"rgb(from red r g b / 50%)"));
  // The total is still the 1 from the value before, which shows that the relative form added none.
  EXPECT_EQ(withId(2019091201).size(), 1u); // none for relative syntax
}

TEST_F(Colour, ArgumentMessages) {
  EXPECT_FALSE(test(u"rgb(1 2, 3)"));
  const MsgRecord *comma = only(2019091200);
  ASSERT_NE(comma, nullptr);
  EXPECT_EQ(text(comma), "Found a comma where space-separated values are expected. Do not mix comma-separated and "
                         "space-separated values.");
  // "color: rgb(" takes 11 columns and "1 2" the next three, which puts the comma at 15.
  EXPECT_EQ(comma->location.column, 15);
  EXPECT_EQ(comma->location.length, 1);

  EXPECT_FALSE(test(u"rgb(from nonsense r g b)"));
  const MsgRecord *from = only(2024070300);
  ASSERT_NE(from, nullptr);
  EXPECT_EQ(text(from), "Expected a valid <color> value after \"from\".");
  // The message points at the word "from" and not at the bad colour after it.
  EXPECT_EQ(from->location.column, 12);
  EXPECT_EQ(from->location.length, 4);

  EXPECT_FALSE(test(u"rgb(1 2 3 0.5)"));
  EXPECT_EQ(text(only(2019091300)), "Expected a '/' then alpha value here. This text should be removed or corrected.");
  // Only the message matters here, so the answer is not checked. The solidus promises an alpha
  // value that does not follow.
  test(u"rgb(1 2 3 / )");
  const MsgRecord *slash = only(2019091301);
  ASSERT_NE(slash, nullptr);
  EXPECT_EQ(slash->location.column, 18); // the solidus
  EXPECT_EQ(slash->location.length, 1);

  EXPECT_TRUE(test(u"hwb(120, 50%, 50%)")); // reported at each comma, and parsed on
  EXPECT_EQ(withId(2020041710).size(), 2u);
  test(u"rgb(1, 2, none)");
  EXPECT_EQ(withId(2023041803).size(), 1u);
}

TEST_F(Colour, HslValues) {
  EXPECT_EQ(colourOf(u"hsl(120, 100%, 50%)"), 0x00FF00);
  EXPECT_EQ(colourOf(u"hsl(120 100 50)"), 0x00FF00);
  // Hues wrap around: -120 is the same as 240, which is blue. Half a turn below is 180 degrees,
  // cyan.
  EXPECT_EQ(colourOf(u"hsl(-120,100%,50%)"), 0x0000FF);
  EXPECT_EQ(colourOf(u"hsl(0.5turn 100% 50%)"), 0x00FFFF);
  EXPECT_EQ(colourOf(u"hsl(none 100% 50%)"), -1);
  // In the comma form saturation and lightness need a percent sign, though the space-separated
  // form above takes bare numbers. Percentages over 100 are refused too and not cut to the limit.
  EXPECT_FALSE(test(u"hsl(120, 100, 50%)"));
  EXPECT_FALSE(test(u"hsl(120, 150%, 50%)"));
  EXPECT_EQ(withId(2019091000).size(), 2u);
  EXPECT_FALSE(test(u"hsl(120deg, 100, 50%)"));
  EXPECT_EQ(withId(2019091602).size(), 1u);
}

TEST_F(Colour, HslaNotes) {
  // Two separate notes are due: one for the old name hsla, one for the missing alpha value. The
  // set shows that nothing else is said.
  EXPECT_TRUE(test(u"hsla(120,100%,50%)"));
  std::set<int32_t> ids;
  for (const MsgRecord *m : fresh()) ids.insert(m->msgid);
  EXPECT_EQ(ids, (std::set<int32_t>{2025050902, 2019091004}));
  const MsgRecord *alias = first(2025050902);
  EXPECT_EQ(text(alias), "Use hsl() instead of the legacy alias hsla(). This message is displayed up to 3 times.");
  EXPECT_EQ(category(alias), "Legacy");
  EXPECT_NE(text(first(2019091004)).find("recommended that hsl(120,100%,50%), rgb(0,255,0), #00FF00, or #0F0 be used"),
            std::string::npos);
}

TEST_F(Colour, HueUnitNote) {
  legacy(true);
  EXPECT_TRUE(test(u"hsl(-0.25turn 50% 50%)"));
  // A quarter turn back is -90 degrees, and adding 360 gives the 270 that is offered.
  EXPECT_NE(text(only(2019091601)).find("For example, use \"270\" instead of \"-0.25turn\"."), std::string::npos);
  EXPECT_TRUE(test(u"lch(50 20 30deg)"));
  EXPECT_EQ(withId(2019091601).size(), 1u); // not for lch()
}

TEST_F(Colour, ModernFunctions) {
  // An axis value far out of range brings a note, but the value stays valid and has no computed
  // colour.
  EXPECT_EQ(colourOf(u"lab(50 200 0)"), -1);
  const MsgRecord *a = only(2023042401);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->location.column, 15);
  EXPECT_EQ(colourOf(u"lab(50 128% 0)"), -1);
  EXPECT_EQ(withId(2023042401).size(), 1u);
  EXPECT_EQ(colourOf(u" lab(50 129% 0)"), -1); // at another column: not a repeat of the first
  EXPECT_EQ(withId(2023042401).size(), 2u);
  EXPECT_EQ(withId(2020041711).size(), 1u); // the lab() note once

  // The pair of values fixes the limit: 230 passes without a note and 231 gets one.
  EXPECT_EQ(colourOf(u"lch(50 230 30)"), -1);
  EXPECT_TRUE(withId(2023042400).empty());
  EXPECT_EQ(colourOf(u"lch(50 231 30)"), -1);
  EXPECT_EQ(withId(2023042400).size(), 1u);

  // Lightness at or beyond its ends decides the colour alone: above 1 it is white, with a note,
  // and 0 is black. In between, as with 50%, no colour is computed.
  EXPECT_EQ(colourOf(u"oklab(1.2 0 0)"), 0xFFFFFF);
  EXPECT_EQ(withId(2023041600).size(), 1u);
  EXPECT_EQ(colourOf(u"oklab(0 0 0)"), 0);
  EXPECT_EQ(colourOf(u"oklab(50% 0 0)"), -1);
  EXPECT_EQ(colourOf(u"oklch(0.5 130% 30)"), -1);
  EXPECT_EQ(withId(2023041604).size(), 1u);

  EXPECT_EQ(colourOf(u"hwb(0 0% 0%)"), 0xFF0000);
  // Whiteness and blackness add up to 120%, so the hue drops out and a grey of 60/120 is left,
  // which is 127.5 rounded up to 0x80.
  EXPECT_EQ(colourOf(u"hwb(0 60% 60%)"), 0x808080);
  EXPECT_EQ(colourOf(u"hwb(from red h w b)"), -1);
  // A bare number beside a percentage is refused, and so is a percentage over 100 in the next
  // line.
  EXPECT_FALSE(test(u"hwb(120 30 20%)"));
  EXPECT_FALSE(test(u"hwb(120 30% 120%)"));

  EXPECT_EQ(colourOf(u"color(display-p3 1 0.5 0)"), -1);
  EXPECT_EQ(colourOf(u"color(display-p3 50% 0 0)"), -1);
  EXPECT_EQ(colourOf(u"color(from red srgb r g b)"), -1);
  EXPECT_EQ(colourOf(u"color(from red xyz x y z)"), -1);
  // The channel letters have a meaning only after "from", so the same arguments pass above with an
  // origin and fail here without one.
  EXPECT_FALSE(test(u"color(srgb r g b)"));
  // An unknown colour space is only noted. The value itself is accepted, without a colour.
  EXPECT_EQ(colourOf(u"color(foo 1 0 0)"), -1);
  EXPECT_EQ(withId(2023041702).size(), 1u);
  EXPECT_EQ(colourOf(u"color('srgb' 1 0 0)"), -1); // a quoted name names no colour space either
  ASSERT_EQ(withId(2023041702).size(), 2u);
  EXPECT_EQ(withId(2023041702)[1]->location.length, 6); // over its quotation marks
  forget();
  EXPECT_FALSE(test(u"color()"));
  EXPECT_EQ(since(2023041701).size(), 1u);
}

TEST_F(Colour, ModernSyntaxErrors) {
  checker().lastColorValue = 7;
  // Negative lightness is an error for lab() and lch(), unlike the axis values out of range, which
  // are only noted. The last colour is left alone.
  EXPECT_FALSE(test(u"lab(-5 0 0)"));
  EXPECT_EQ(checker().lastColorValue, 7);
  EXPECT_EQ(withId(2020041712).size(), 1u);
  EXPECT_FALSE(test(u"lch(-5% 20 30)"));
  EXPECT_EQ(withId(2020041707).size(), 1u);
  EXPECT_FALSE(test(u"lab(from red l a)"));
  EXPECT_EQ(text(only(2024070502)),
            "The modern syntax for lab() is lab( [from <color>]? [<percentage> | <number> | none] [<percentage> | "
            "<number> | none] [<percentage> | <number> | none] [ / [<alpha-value> | none] ]? ).");
  // Without message ids on, the grammar errors carry none.
  setMessageIds(false);
  forget();
  EXPECT_FALSE(test(u"lab(-5 0 0)"));
  // With the ids off a search by id would find nothing, so the single message is taken from
  // fresh().
  ASSERT_EQ(fresh().size(), 1u);
  EXPECT_EQ(fresh()[0]->msgid, -1);
}

TEST_F(Colour, AttributeModeRequestFlags) {
  legacy(true);
  // Checks a value as an attribute would have it, through checkCssValue and without a declaration
  // built by the fixture.
  const auto attribute = [&](const char16_t *text) {
    StrStoreEx value;
    value.setString(text);
    EXPECT_TRUE(checker().checkCssValue(StyleSheetChecker::ValueTest::rgb, u"rgb", value, 0x8220));
  };
  forget();
  attribute(u"rgb(0 0 0 / 50%)");
  // Without this the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(fresh().empty());
  for (const MsgRecord *m : fresh()) EXPECT_EQ(m->sourceFlags & 1, 0u) << m->msgid;

  // The color(), oklab() and oklch() notes keep request flags 3.
  forget();
  const StyleSource &source = this->source(u"oklab(0.5 0 0)");
  // The arguments without the parentheses: "oklab(" is 6 units long, and the closing one stands at
  // 13.
  StyleToken arguments(source, 6, 13);
  EXPECT_TRUE(checkColourFunctionText(engine, nullptr, u"oklab", arguments, 0, 0x8000));
  const MsgRecord *note = only(2022101803);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->sourceFlags & 1, 1u);
}

TEST_F(Colour, HugeNumbersEndAtOnce) {
  // The hue has to be reduced in one step. Taking 360 off again and again would never end, since a
  // double of that size does not change when 360 is subtracted.
  EXPECT_TRUE(test(u"hsl(1e300deg 0% 0%)"));
  EXPECT_TRUE(test(u"hsl(1e999 0% 0%)")); // the number reads as the largest double
  EXPECT_EQ(colourOf(u"rgb(99999999999999999999,0,0)"), 0xFF0000);
}

TEST_F(Colour, NotationHelpers) {
  ColourValueText red;
  red.colour = 0xFF0000;
  EXPECT_EQ(msgtest::utf8(formatColourValue(red).view()), "rgb(255,0,0), #FF0000, or #F00");
  ColourValueText green;
  // The conversion takes saturation and lightness as fractions from 0 to 1, while the fields set
  // below hold percentages for the text.
  green.colour = hslToRgbValue(120, 1, 0.5);
  green.hue = 120;
  green.saturation = 100;
  green.lightness = 50;
  green.formatFlags = 0x48;
  green.hslValid = true;
  EXPECT_EQ(msgtest::utf8(formatColourValue(green).view()), "hsl(120,100%,50%), rgb(0,255,0), #00FF00, or #0F0");
  // At lightness 0 the result is black whatever the hue, even one this large.
  EXPECT_EQ(hslToRgbValue(1e300, 0, 0), 0);
  double hue = -120;
  // The hue is changed in place: -120 becomes 240. Infinity has no remainder, so the call below
  // answers false.
  EXPECT_TRUE(normaliseHue(hue));
  EXPECT_EQ(hue, 240);
  double infinite = HUGE_VAL;
  EXPECT_FALSE(normaliseHue(infinite));
}

TEST_F(Colour, ExceptionsNameTheirChecker) {
  const StyleSource &source = this->source(u"lab(1 2 3)");
  StyleToken arguments(source, 4, 9);
  ColourFunctionCheck check(engine, nullptr, u"lab", arguments, 0, 0);
  try {
    // 6 is no known kind of check. The exception text begins with a number that tells which
    // checker threw it.
    check.checkChannelRange(0, CssMessage::labARange, 6);
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(msgtest::utf8(e.message()), "2023041503: bad checktype");
  }
}

} // namespace

namespace {

TEST_F(Colour, NestedOriginsAreBounded) {
  std::u16string text;
  // Each level opens one more origin colour, 200 deep, so an unbounded check would recurse as deep
  // as the text asks.
  for (int i = 0; i < 200; ++i) text += u"rgb(from ";
  text += u"red";
  for (int i = 0; i < 200; ++i) text += u" r g b)";
  EXPECT_FALSE(test(text)); // ends, with the deepest origins taken as no colour
  // The depth counter must be back at 0 however the check ended. If it were not, later colours
  // would start part of the way to the limit, and the modest nesting below could fail.
  EXPECT_EQ(checker().colourNesting, 0u);
  EXPECT_TRUE(test(u"rgb(from rgb(from red r g b) r g b)"));
}

} // namespace

namespace {

TEST_F(Colour, TransparentAndMozillaNotes) {
  EXPECT_TRUE(test(u"transparent", 1 | 0x400000));
  EXPECT_TRUE(withId(2009100102).empty()); // only with the legacy option
  legacy(true);
  EXPECT_TRUE(test(u"transparent", 1 | 0x400000));
  // The added space gives the value another column, so the single note is due to the once-per-run
  // rule and not to the merging of equal messages.
  EXPECT_TRUE(test(u" transparent", 1 | 0x400000));
  ASSERT_EQ(withId(2009100102).size(), 1u); // once per run
  EXPECT_EQ(text(withId(2009100102)[0]).rfind("[610] The \"transparent\" value is a standard CSS3 color value", 0), 0u);
  EXPECT_TRUE(test(u"-moz-use-text-color", 1 | 0x1000000));
  const MsgRecord *moz = only(2014011500);
  ASSERT_NE(moz, nullptr);
  EXPECT_EQ(category(moz), "Deprecated");
  EXPECT_NE(text(moz).find("It is recommended that \"currentcolor\" be used instead."), std::string::npos);
}

} // namespace

namespace {

TEST_F(Colour, ColourNameNotesInAStyleSheet) {
  legacy(true);
  EXPECT_TRUE(test(u"lightgray"));
  const MsgRecord *note = only(markupids::idCssLightgray);
  ASSERT_NE(note, nullptr);
  // "color: " takes seven columns, so the name starts at 8, and the length covers the nine letters
  // of "lightgray".
  EXPECT_EQ(note->location.column, 8);
  EXPECT_EQ(note->location.length, 9);
}

} // namespace
