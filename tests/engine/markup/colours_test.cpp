// Colour texts, colour keyword families and the contrast measures.
#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "engine/markup/colour_contrast.h"
#include "engine/markup/named_colours.h"
#include "engine/values/named_colours.h"
#include "platform/text.h"

namespace {

// A result of -1 means the text is no colour. Zero can't serve for that, because "#000000" is
// black and gives 0.
TEST(ParseColorValue, ReadsHashFormsAndNamedColours) {
  struct Case {
    const char16_t *text;
    int32_t value;
  };
  // Three digits are doubled one by one (#abc gives 0xAABBCC) and six are taken as they stand,
  // while four or five are refused. White space is skipped before the colour but not after it, so
  // "red " gives -1.
  const Case cases[] = {
      {u"  #abc", 0xAABBCC},     {u"##ABCDEF", 0xABCDEF},  {u"#abcd", -1},          {u"#ggg", -1},
      {u"RebeccaPurple", 0x663399}, {u"red ", -1},         {u"red", 0xFF0000},      {u"\t\nwhite", 0xFFFFFF},
      {u"#000000", 0},           {u"#", -1},               {u"", -1},               {u"#0O0", -1},
      {u"aliceblue", 0xF0F8FF},  {u"YellowGreen", 0x9ACD32}, {u"notacolour", -1},   {u"#12345", -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.text));
    EXPECT_EQ(markup::parseColorValue(c.text), c.value);
  }
  EXPECT_EQ(markup::parseColorValue(nullptr), -1);
}

TEST(ColourNames, ListsAnswerIgnoringCase) {
  EXPECT_TRUE(markup::isHtml4ColorName(u"Fuchsia"));
  EXPECT_FALSE(markup::isHtml4ColorName(u"orange"));
  EXPECT_TRUE(values::isCssNamedColor(u"LightGoldenRodYellow"));
  EXPECT_TRUE(values::isCssNamedColor(u"rebeccapurple"));
  // The whole name has to match: the beginning of "lightgoldenrodyellow" is not enough.
  EXPECT_FALSE(values::isCssNamedColor(u"lightgoldenrod"));
  EXPECT_TRUE(markup::isCssSystemColor(u"threedface"));
  EXPECT_TRUE(markup::isCssSystemColor(u"CanvasText"));
  EXPECT_FALSE(markup::isCssSystemColor(u"red"));
  EXPECT_EQ(values::namedColorValue(u"GRAY"), 0x808080);
  EXPECT_EQ(values::namedColorValue(u"grey"), 0x808080);
}

TEST(ContrastMeasures, GiveTheFiguresOfTheMessages) {
  EXPECT_DOUBLE_EQ(markup::colorBrightness(0xFFFFFF), 255.0);
  // Yellow is white without blue, so the gap is the blue share alone; the cast drops its fraction.
  EXPECT_EQ(static_cast<int>(markup::colorBrightness(0xFFFFFF) - markup::colorBrightness(0xFFFF00)), 29);
  // The differences of the three channels are added up: only blue differs here, and black to white
  // gives 3 * 255 = 765.
  EXPECT_EQ(markup::colorDifference(0xFFFFFF, 0xFFFF00), 255);
  EXPECT_EQ(markup::colorDifference(0, 0xFFFFFF), 765);
  // The -1 of an unreadable colour must not be measured by its low 24 bits, which would read as
  // white.
  EXPECT_DOUBLE_EQ(markup::colorBrightness(-1), 0.0);
  struct Case {
    int32_t a, b;
    const char16_t *shown;
  };
  // Swapping the two colours leaves the ratio unchanged, and equal colours give the lowest one, 1.
  const Case cases[] = {{0x777777, 0xFFFFFF, u"4.48"}, {0, 0xFFFFFF, u"21"}, {0xFFFFFF, 0, u"21"},
                        {0x808080, 0x808080, u"1"}};
  for (const Case &c : cases) {
    StrStore shown;
    markup::appendContrastRatio(shown, markup::contrastRatio(c.a, c.b));
    EXPECT_EQ(shown.view(), std::u16string_view(c.shown)) << std::hex << c.a << " on " << c.b;
  }
  // Ratios are rounded to two decimals, not cut (7.049 gives 7.05), and trailing zeros of the
  // fraction go, though 10 keeps its own.
  const struct {
    double ratio;
    const char16_t *shown;
  } formats[] = {{4.5, u"4.5"}, {3.0, u"3"}, {4.477, u"4.48"}, {7.049, u"7.05"}, {10.0, u"10"}};
  for (const auto &f : formats) {
    StrStore shown;
    markup::appendContrastRatio(shown, f.ratio);
    EXPECT_EQ(shown.view(), std::u16string_view(f.shown)) << f.ratio;
  }
}

} // namespace
