// Small function argument productions: rect() with commas and its note, ray() sizes, palette-mix() items,
// linear() stops and a nested function taken by name.
#include <gtest/gtest.h>

#include "engine/css/css_functions.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

TEST_F(ValueTest, RectWithCommasIsAcceptedWithItsNoteThreeTimes) {
  // Each at a place of its own (the note is located at the name).
  const char16_t *names[] = {u"clip", u"shape", u"clip-rect", u"offset-path"};
  // The offsets may be lengths, auto or a unitless zero. The values can repeat because the
  // property names differ in length, which already puts every rect at a column of its own.
  const char16_t *values[] = {u"1px, 2px, 3px, 4px", u"auto, auto, 10px, 0", u"1px, 2px, 3px, 4px",
                              u"1px, 2px, 3px, 4px"};
  // All four passes must be accepted and read to the end, commas included. Only the note is
  // limited, so the count after the loop is 3 and not 4.
  for (int i = 0; i < 4; ++i) {
    const char16_t *text = values[i];
    StyleObject &object = value(names[i], text);
    EXPECT_TRUE(object.checkRectCommaSyntax()) << utf8(text);
    EXPECT_EQ(object.cursor, object.tokens.size());
  }
  EXPECT_EQ(withId(2024040303).size(), 3u);
  EXPECT_EQ(text(withId(2024040303)[0])
                .rfind("This rect(top, right, bottom, left) syntax (with commas) is "
                       "deprecated/obsolete and should be avoided.",
                       0),
            0u);
  StyleObject &three = value(u"clip", u"1px, 2px, 3px");
  // Four offsets are required. With three the cursor returns to 0 instead of stopping after the
  // part that was read.
  EXPECT_FALSE(three.checkRectCommaSyntax());
  EXPECT_EQ(three.cursor, 0u);
  StyleObject &quiet = value(u"clip", u"1px, 2px, 3px, 5px");
  // A quiet check still accepts the form and leaves the number of notes as it was.
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_TRUE(quiet.checkRectCommaSyntax());
  EXPECT_EQ(withId(2024040303).size(), 3u);
}

TEST_F(ValueTest, RaySizesArePlainWords) {
  // The same letters are tried as a word and as a string; the production looks at the kind of
  // token and not just its text.
  StyleObject &sides = value(u"offset-path", u"sides");
  EXPECT_TRUE(sides.matchRaySize());
  StyleObject &quoted = value(u"offset-path", u"\"sides\"");
  EXPECT_FALSE(quoted.matchRaySize());
}

TEST_F(ValueTest, PaletteMixItems) {
  // The percentage may stand on either side of the palette or be left out. 150% is accepted here
  // too, so this production decides on the form and not on the range.
  for (const char16_t *text : {u"light 30%", u"30% light", u"--brand 50%", u"normal", u"light 150%"}) {
    StyleObject &object = value(u"font-palette", text);
    EXPECT_TRUE(matchPaletteMixItem(object)) << utf8(text);
    EXPECT_EQ(object.cursor, object.tokens.size()) << utf8(text);
  }
  StyleObject &alone = value(u"font-palette", u"30%");
  // A percentage without a palette is no item. It was read before the failure, so the cursor has
  // to be put back.
  EXPECT_FALSE(matchPaletteMixItem(alone));
  EXPECT_EQ(alone.cursor, 0u);
}

TEST_F(ValueTest, LinearStops) {
  // A stop is one number with up to two percentages, which may also come first. Each form must be
  // consumed completely.
  for (const char16_t *text : {u"0.5", u"0.5 25%", u"0.5 25% 75%", u"25% 0.5"}) {
    StyleObject &object = value(u"transition-timing-function", text);
    EXPECT_TRUE(matchLinearStop(object)) << utf8(text);
    EXPECT_EQ(object.cursor, object.tokens.size()) << utf8(text);
  }
  StyleObject &noNumber = value(u"transition-timing-function", u"25% 75%");
  // Two percentages without the number fail, and both are given back.
  EXPECT_FALSE(matchLinearStop(noNumber));
  EXPECT_EQ(noNumber.cursor, 0u);
}

TEST_F(ValueTest, AFunctionTakenByName) {
  StyleObject &object = value(u"width", u"calc(1px) x");
  EXPECT_TRUE(object.matchFunctionNamed(u"calc"));
  EXPECT_EQ(object.cursor, 1u);
  // The function token now carries the type of its result, a length for calc(1px), so a caller can
  // treat it like a plain length.
  EXPECT_EQ(object.tokens[0].valueType, styleTypeLength);
  // The cursor has moved on to x, so the same call fails: it looks only at the current token and
  // does not search.
  EXPECT_FALSE(object.matchFunctionNamed(u"calc"));
}

} // namespace
