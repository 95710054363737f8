// The content value after its keywords and the items of the counter properties, on values of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/css/css_value_checks.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;

TEST_F(ValueTest, ContentValues) {
  // The keyword is tried in both cases and also in quotes, where it is an ordinary string. The
  // other values mix strings, functions and quote keywords in one list.
  for (const char16_t *text : {u"\"a\" counter(x) attr(title) open-quote", u"url(\"a.png\")", u"contents", u"CONTENTS",
                               u"\"contents\"", u"no-close-quote \"b\" counters(c, \".\")"}) {
    StyleObject &object = value(u"content", text);
    EXPECT_TRUE(object.matchContentValue()) << msgtest::utf8(text);
    // A true result alone doesn't show that the whole value was read, as the quiet trial in the
    // next test returns true with tokens left over.
    EXPECT_EQ(object.cursor, object.tokenCountOf()) << msgtest::utf8(text);
  }
  EXPECT_FALSE(value(u"content", u"12px").matchContentValue());
  // The refusal of 12px adds no message either: here the matcher only answers false.
  EXPECT_TRUE(store->messages.empty());
}

TEST_F(ValueTest, ContentAlternativeText) {
  StyleObject &good = value(u"content", u"\"x\" / \"alt text\"");
  EXPECT_TRUE(good.matchContentValue());
  EXPECT_EQ(good.cursor, good.tokenCountOf());
  // Well-formed alternative text still gets one note, under a different id from the error below.
  EXPECT_EQ(withId(2020072401).size(), 1u);
  // A bad alternative text is reported at "/" and the value still accepted.
  StyleObject &bad = value(u"content", u"\"x\" / 5");
  EXPECT_TRUE(bad.matchContentValue());
  const MsgRecord *m = only(2020072400);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Expected alt text after the '/' in the following syntax: \"[ <string> | <counter> | <attr()> ]+\".");
  // The column counts the property name and ": " before the value: "content: " takes 9 characters
  // and "/" is the fifth of the value, which gives 14.
  EXPECT_EQ(m->location.column, 14);
  // A quiet trial stops before "/".
  StyleObject &quiet = value(u"content", u"\"x\" / 5");
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_TRUE(quiet.matchContentValue());
  EXPECT_EQ(quiet.cursor, 1u);
}

TEST_F(ValueTest, StringOrAttrReports) {
  StyleObject &number = value(u"counters", u"c, 1");
  // Steps past "c" and the comma, so the match starts at the second argument.
  number.cursor = 2;
  EXPECT_FALSE(number.matchStringOrAttr(2));
  EXPECT_EQ(text(only(2026012942)), "Expected a <string> value here.");
  StyleObject &end = value(u"counters", u"c,");
  // Here the same position is the end of the tokens. With nothing to point at, the message says
  // "after here" and has another id.
  end.cursor = 2;
  EXPECT_FALSE(end.matchStringOrAttr(2));
  EXPECT_EQ(text(only(2026012941)), "Expected a <string> value after here.");
  StyleObject &attr = value(u"content", u"attr(title)");
  // The argument decides whether attr() is taken: 0 refuses it and 1 accepts it. Both calls use
  // one object, so the refusal must leave the cursor where it was.
  EXPECT_FALSE(attr.matchStringOrAttr(0));
  EXPECT_TRUE(attr.matchStringOrAttr(1));
}

} // namespace

namespace {

using csstest::ValueTest;

// The arguments of a function as a list of elements (the way its checker runs them).
bool commaList(StyleObject &object, ValueCheckCallback element) {
  StyleListMatcher list;
  list.mode = 1;
  list.minCount = 1;
  list.elementCheck = element;
  // The list works on the caller's object, not a copy, so the caller can read from its cursor how
  // far the match came.
  list.styleObject = &object;
  return list.match();
}

TEST_F(ValueTest, FontTechnologies) {
  for (const char16_t *text : {u"color-COLRv1", u"VARIATIONS", u"incremental", u"color-colrv1", u"features-aat"}) {
    StyleObject &object = value(u"tech", text);
    EXPECT_TRUE(StyleObject::matchFontTech(object)) << msgtest::utf8(text);
  }
  EXPECT_TRUE(store->messages.empty());
  // An unknown word: an error in @font-face, a warning in @supports; both taken.
  StyleObject &face = value(u"tech", u"foo");
  EXPECT_TRUE(StyleObject::matchFontTech(face));
  EXPECT_EQ(text(only(2024052902)), "Invalid or unknown font technology \"foo\".");
  StyleObject &supports = value(u"font-tech", u" foo");
  // Must be set before the match, because this state selects the warning's id instead of the one
  // used for @font-face.
  supports.stateFlags |= StyleObject::SupportsCondition;
  EXPECT_TRUE(StyleObject::matchFontTech(supports));
  ASSERT_NE(only(2024032001), nullptr);
  EXPECT_EQ(only(2024032001)->type, 2);
  StyleObject &quoted = value(u"tech", u"\"variations\"");
  // The quoted word is a known technology, yet it is reported for being a string and still taken.
  EXPECT_TRUE(StyleObject::matchFontTech(quoted));
  EXPECT_EQ(text(only(2024052903)), "Expected a keyword here, not a <string>.");
  StyleObject &quiet = value(u"tech", u"foo");
  quiet.contextFlags |= StyleObject::Quiet;
  // A quiet trial can't report the unknown word, so it fails instead of taking it.
  EXPECT_FALSE(StyleObject::matchFontTech(quiet));
}

TEST_F(ValueTest, ImageSetOptionsKeepResolutionsUnique) {
  std::vector<std::u16string> resolutions;
  // Options are matched one by one, so the resolutions already seen live in this shared list. The
  // checker holds a pointer to a local vector, which is why it is cleared before the test ends.
  checker().imageSetResolutions = &resolutions;
  StyleObject &object = value(u"image-set", u"\"a.png\" 2x, \"b.png\" 2dppx, \"c.png\" type(\"image/png\") 3x");
  EXPECT_TRUE(commaList(object, StyleObject::matchImageSetOption));
  EXPECT_EQ(object.cursor, object.tokenCountOf());
  const auto repeated = withId(-1);
  // 2x and 2dppx are the same resolution in two units, so the second option repeats the first,
  // while 3x is new. The message quotes the unit as written.
  ASSERT_EQ(repeated.size(), 1u);
  EXPECT_EQ(text(repeated[0]), "Every image within an image-set() must have a unique resolution but \"2dppx\" is not "
                               "unique (this resolution has already been used).");
  EXPECT_EQ(repeated[0]->location.column, 32); // at 2dppx
  checker().imageSetResolutions = nullptr;
  // A nested image-set() is reported; the option fails unless an image follows.
  StyleObject &nested = value(u"image-set", u"image-set(\"a.png\" 1x)");
  EXPECT_FALSE(StyleObject::matchImageSetOption(nested));
  EXPECT_EQ(withId(2022061000).size(), 1u);
}

} // namespace
