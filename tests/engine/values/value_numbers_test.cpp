// At-rule kinds, vendor prefixes, the number parser, image formats, clock values and the date-time order.
#include "engine/values/value_numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "base/str_store_small.h"
#include "engine/values/date_time.h"
#include "engine/values/named_colours.h"
#include "platform/text.h"

namespace {

// Checks small lookups and parsers one by one: at-rule kinds, vendor prefixes, numbers, image
// formats, clock values, date-time order and colour names. The tests share no state, and most walk
// a table of inputs with the expected answers. Many of the inputs sit right at a boundary, such as
// a name followed by one more character or a null text, because the answer for "not recognized"
// differs between the functions: 0, 10, 255 or a null pointer.
TEST(AtRules, KindsAndNames) {
  const struct {
    const char16_t *text;
    int32_t kind;
  } lookups[] = {{u"media screen", 26}, {u"mediax", 0},         {u"MEDIA", 26},    {u"bottom-left-corner", 43},
                 {u"bottom-left\tx", 42}, {u"starting-style", 52}, {u"", 0},        {nullptr, 0},
                 {u"viewport", 56},     {u"font-face{", 0}};
  for (const auto &c : lookups) EXPECT_EQ(values::lookupAtRuleKind(c.text), c.kind);
  StrStore out(u"old");
  EXPECT_EQ(values::appendAtRuleName(out, 53).view(), u"starting-style");
  EXPECT_EQ(values::appendAtRuleName(out, 4, 1).view(), u"-moz-");
  EXPECT_EQ(values::appendAtRuleName(out, 4, 24).view(), u"-moz-keyframes");
  EXPECT_EQ(values::appendAtRuleName(out, 11, 24).view(), u"keyframes");
}

// A known prefix moves rest past its second dash: "-moz-x" gives 4 with rest at 5. An unknown one
// gives 10 and leaves rest at the start, so "-foo-bar" stays whole. A dash followed by a digit is
// no prefix, so "-2px" gives 0.
TEST(VendorPrefixes, Numbers) {
  const struct {
    const char16_t *text;
    int32_t prefix;
    size_t restAt;
  } cases[] = {{u"-2px", 0, 0},         {u"-foo-bar", 10, 0},    {u"-MS-filter", 5, 4}, {u"-m", 10, 0},
               {u"-moz-x", 4, 5},       {u"-webkit-box", 8, 8},  {u"-wap-a", 7, 5},     {u"-xv-a", 9, 4},
               {u"color", 0, 0},        {u"-apple-a", 1, 7},     {u"-o-x", 6, 3},       {u"-epub-x", 2, 6},
               {u"-khtml-x", 3, 7}};
  for (const auto &c : cases) {
    const char16_t *rest = nullptr;
    EXPECT_EQ(values::vendorPrefixId(c.text, &rest), c.prefix) << u16::toUtf8(c.text);
    EXPECT_EQ(rest, c.text + c.restAt) << u16::toUtf8(c.text);
  }
  // With a null text there is nothing to point into, so rest must keep what the caller had in it.
  const char16_t *rest = u"unchanged";
  EXPECT_EQ(values::vendorPrefixId(nullptr, &rest), 0);
  EXPECT_EQ(std::u16string_view(rest), u"unchanged");
  // The leading dash may be there or not. Text without a known prefix gives 10 here, where
  // vendorPrefixId gives 0 for text that has no dash.
  EXPECT_EQ(values::vendorPrefixIdNoDash(u"-moz-x"), 4);
  EXPECT_EQ(values::vendorPrefixIdNoDash(u"moz-x"), 4);
  EXPECT_EQ(values::vendorPrefixIdNoDash(u"ms-x"), 5);
  EXPECT_EQ(values::vendorPrefixIdNoDash(u"x"), 10);
  EXPECT_EQ(values::vendorPrefixIdNoDash(nullptr), 0);
  // Indexed by prefix number. The bits do not follow the numbers: 4 (-moz-) has 0x8, not 1 shifted
  // by 4. The unknown prefix 10 has no bit, and neither has a number below 0.
  const uint32_t bits[] = {0x1, 0x80, 0x400, 0x4, 0x8, 0x10, 0x20, 0x100, 0x40, 0x200, 0};
  for (int32_t n = 0; n <= 10; ++n) EXPECT_EQ(values::vendorPrefixBit(n), bits[n]) << n;
  EXPECT_EQ(values::vendorPrefixBit(-1), 0u);
}

// The flags only narrow what is accepted, except 2 and 4, which relax others. 1 wants the whole
// text used up, and 2 then allows white space at the end. 8 refuses a leading '+', a dot without
// digits and an exponent without digits; 4 allows the '+' again. 0x10 refuses white space in
// front, and 0x20 refuses the '+'.
TEST(FloatingPointNumbers, FlagsDecide) {
  const struct {
    const char16_t *text;
    int32_t flags;
    bool answer;
    // Written on failure too, with what was read up to that point: "5px" under flag 1 fails with
    // 5. Where no digit was read only the sign is left, giving 1 or -1.
    double value;
  } cases[] = {
      {u" 12.5e-1", 0, true, 1.25},
      {u" 12.5e-1", 0x10, false, 1.0},
      {u"+3", 0, true, 3},
      {u"+3", 8, false, 3},
      {u"+3", 4 | 8, true, 3},
      {u"+3", 0x20, false, 3},
      {u"1.", 0, true, 1},
      {u"1.", 8, false, 1},
      {u".5", 0, true, 0.5},
      {u"-.5", 0, true, -0.5},
      {u"-2.25", 0, true, -2.25},
      {u"5px", 0, true, 5},
      {u"5px", 1, false, 5},
      {u"5 ", 1, false, 5},
      {u"5 ", 1 | 2, true, 5},
      {u"5", 1, true, 5},
      {u"1.x", 1, false, 1},
      {u"1. ", 1 | 2, true, 1},
      {u"1.x", 0, true, 1},
      {u"2e3", 1 | 8, true, 2000},
      {u"2E+3", 1, true, 2000},
      {u"2e", 8, false, 2},
      {u"2em", 0, true, 2},
      {u"2em", 1, false, 2},
      {u"e5", 0, false, 1},
      {u"-", 0, false, -1},
      {u"", 0, false, 1},
      {u".x", 0, false, 1},
      {u"100000000000000000000", 1, true, 1e20},
  };
  for (const auto &c : cases) {
    // No row expects -99, so a parser that did not write the value would be noticed.
    double value = -99;
    EXPECT_EQ(values::parseFloatingPointNumber(&value, c.text, c.flags), c.answer)
        << u16::toUtf8(c.text) << " flags " << c.flags;
    EXPECT_DOUBLE_EQ(value, c.value) << u16::toUtf8(c.text) << " flags " << c.flags;
  }
  double value = 0;
  EXPECT_FALSE(values::parseFloatingPointNumber(&value, nullptr, 0));
  double result = 0;
  values::NumberParseState state;
  state.result = &result;
  state.text = u"7.5 rest";
  // 0x2F is 0x20 + 8 + 4 + 2 + 1. Bit 1 makes the parse fail because "rest" is left over, and the
  // cursor then stands right after 7.5, before the space that bit 2 would have allowed.
  state.flags = 0x2F;
  EXPECT_FALSE(values::runNumberParse(state));
  EXPECT_EQ(std::u16string_view(state.cursor), u" rest");
}

// Extensions and media types share one numbering, and 255 means not recognized, also for empty and
// null input. Several spellings lead to one number: jpeg and jfif both give 4, whose name is
// "JPG".
TEST(ImageFormats, ExtensionsAndMediaTypes) {
  EXPECT_EQ(values::classifyImageExtension(StrStore(u"JPEG")), 4);
  EXPECT_EQ(values::classifyImageExtension(StrStore(u"jfif")), 4);
  EXPECT_EQ(values::classifyImageExtension(StrStore(u"webp")), 5);
  EXPECT_EQ(values::classifyImageExtension(StrStore(u"jpx")), 255);
  EXPECT_EQ(values::classifyImageExtension(StrStore()), 255);
  EXPECT_EQ(values::classifyImageMediaType(u"IMAGE/PNG"), 2);
  EXPECT_EQ(values::classifyImageMediaType(u"image/vnd.microsoft.icon"), 9);
  EXPECT_EQ(values::classifyImageMediaType(u"image/tiff-fx"), 7);
  EXPECT_EQ(values::classifyImageMediaType(u"image/heic"), 255);
  EXPECT_EQ(values::classifyImageMediaType(u""), 255);
  EXPECT_EQ(values::classifyImageMediaType(nullptr), 255);
  EXPECT_EQ(std::u16string_view(values::imageTypeName(4)), u"JPG");
  EXPECT_EQ(std::u16string_view(values::imageTypeName(51)), u"WAV");
  // A number without a name gives an empty string and not null, so the result can be used as text
  // directly.
  EXPECT_EQ(std::u16string_view(values::imageTypeName(6)), u"");
}

// With colons, minutes and seconds need two digits and must stay below 60, while hours may have
// one: "1:30:00" passes and "1:30" does not. A count may have a fraction and a unit, but needs
// digits on both sides of the dot. Units are matched by case, and "m" alone is none of them.
TEST(ClockValues, FullPartialAndTimecount) {
  const struct {
    const char16_t *text;
    bool valid;
  } cases[] = {{u"02:30:03", true}, {u"50:00.10", true}, {u"3.5h", true},   {u"45min", true},  {u"30s", true},
               {u"12ms", true},     {u"12", true},       {u"1:30:00", true}, {u" 12s ", true}, {u"02:60", false},
               {u"1:30", false},    {u"5.", false},      {u"3.5H", false},   {u"1:2:3:4", false}, {u"", false},
               {u".5s", false},     {u"10:00:60", false}, {u"12m", false},   {u"00:00.", false}};
  for (const auto &c : cases) EXPECT_EQ(values::isClockValue(std::u16string_view(c.text)), c.valid) << u16::toUtf8(c.text);
}

// compareDateTime answers "is the first earlier than the second", so two false answers in both
// directions mean equal. The five-hour offset set on one side must not change that.
TEST(DateTimeOrder, OffsetIgnored) {
  values::DateTimeFields a, b;
  a.year = b.year = 2024;
  a.timeZoneHours = 5;
  EXPECT_FALSE(values::compareDateTime(a, b));
  EXPECT_FALSE(values::compareDateTime(b, a));
  b.second = 1;
  EXPECT_TRUE(values::compareDateTime(a, b));
  a.second = 1;
  // a now stands at 1.5 seconds and b at 1, so b is the earlier one.
  a.fraction = 0.5;
  EXPECT_TRUE(values::compareDateTime(b, a));
  // A larger month outweighs the fraction that put a later before.
  b.month = 1;
  EXPECT_TRUE(values::compareDateTime(a, b));
}

// Names match in either case, and the value comes back as six digits without '#'. Unknown and null
// names both give a null pointer, which callers must test before using the text.
TEST(NamedColours, HexValues) {
  EXPECT_EQ(std::u16string_view(values::namedColorHexValue(u"AliceBlue")), u"F0F8FF");
  EXPECT_EQ(std::u16string_view(values::namedColorHexValue(u"rebeccapurple")), u"663399");
  EXPECT_EQ(values::namedColorHexValue(u"notacolour"), nullptr);
  EXPECT_EQ(values::namedColorHexValue(nullptr), nullptr);
}

} // namespace
