// The generated character tables: named references, legacy names and the ranges of assigned code points.
#include "base/char_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::u16string_view textOf(const char16_t *p) { return p ? std::u16string_view(p) : u"(null)"; }

TEST(CharTables, NamedReferencesAreSortedOnceEach) {
  auto refs = namedCharacterReferences();
  ASSERT_EQ(refs.size(), 2125u);
  for (size_t i = 1; i < refs.size(); ++i) {
    EXPECT_LT(std::u16string_view(refs[i - 1].name), std::u16string_view(refs[i].name)) << i;
  }
  for (const NamedCharacterReference &ref : refs) {
    EXPECT_EQ(textOf(lookupNamedCharacterReference(ref.name)), std::u16string_view(ref.text));
    EXPECT_FALSE(std::u16string_view(ref.name).ends_with(u';'));
  }
}

TEST(CharTables, LegacyNamesHaveTheirTwinsInTheTable) {
  auto legacy = legacyCharacterReferenceNames();
  ASSERT_EQ(legacy.size(), 106u);
  for (size_t i = 1; i < legacy.size(); ++i) EXPECT_LT(std::u16string_view(legacy[i - 1]), legacy[i]);
  for (const char16_t *name : legacy) EXPECT_NE(lookupNamedCharacterReference(name), nullptr);
  EXPECT_EQ(std::u16string_view(legacy.front()), u"AElig");
  EXPECT_EQ(std::u16string_view(legacy.back()), u"yuml");
}

TEST(CharTables, LookupNamedCharacterReference) {
  struct Case {
    const char16_t *name;
    const char16_t *text; // null: not found
  };
  const Case cases[] = {
      {u"AElig", u"\u00C6"},
      {u"AMP", u"&"},
      {u"amp", u"&"},
      {u"zwnj", u"\u200C"},
      {u"nbsp", u"\u00A0"},
      {u"Afr", u"\U0001D504"},             // outside the BMP: a surrogate pair
      {u"NotEqualTilde", u"\u2242\u0338"}, // two code points
      {u"Tab", u"\t"},
      {u"amp;", nullptr},
      {u"Amp", nullptr},
      {u"ampx", nullptr},
      {u"", nullptr},
      {u"A", nullptr},     // before the first name of its first unit
      {u"zzzz", nullptr},  // after the last name
      {u"1amp", nullptr},  // a first unit no name begins with
      {u"\u00E9", nullptr}, // outside ASCII
      {nullptr, nullptr},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(textOf(lookupNamedCharacterReference(c.name)), textOf(c.text)) << std::string(c.name ? "" : "null");
  }
  EXPECT_EQ(textOf(lookupNamedCharacterReference(std::u16string_view(u"ampersand", 3))), u"&");
}

TEST(CharTables, AssignedRangesHaveTheExpectedShape) {
  auto ranges = assignedCodePointRanges();
  ASSERT_EQ(ranges.size(), 736u);
  const CodePointRange first[] = {{0x9, 0xA}, {0xC, 0xD}, {0x20, 0x7E}, {0xA0, 0x377}};
  const CodePointRange last[] = {{0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ranges[i].start, first[i].start);
    EXPECT_EQ(ranges[i].end, first[i].end);
  }
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ranges[ranges.size() - 3 + i].start, last[i].start);
    EXPECT_EQ(ranges[ranges.size() - 3 + i].end, last[i].end);
  }
}

// Every range border, on both sides: the byte table below U+0800 and the search above it agree with the ranges.
TEST(CharTables, IsAssignedCodePointFollowsTheRanges) {
  for (const CodePointRange &r : assignedCodePointRanges()) {
    EXPECT_TRUE(isAssignedCodePoint(r.start)) << std::hex << r.start;
    EXPECT_TRUE(isAssignedCodePoint(r.end)) << std::hex << r.end;
    EXPECT_FALSE(isAssignedCodePoint(r.start - 1)) << std::hex << r.start - 1;
    EXPECT_FALSE(isAssignedCodePoint(r.end + 1)) << std::hex << r.end + 1;
  }
}

TEST(CharTables, IsAssignedCodePoint) {
  struct Case {
    uint32_t cp;
    bool assigned;
  };
  const Case cases[] = {
      {0x00, false},     {0x08, false},    {0x09, true},     {0x0A, true},     {0x0B, false},
      {0x0C, true},      {0x0D, true},     {0x0E, false},    {0x20, true},     {0x7E, true},
      {0x7F, false},     {0x80, false},    {0x9F, false},    {0xA0, true},     {0x377, true},
      {0x378, false},    {0x7FF, true},    {0x800, true},    {0x4E00, true},   {0xD800, false},
      {0xDFFF, false},   {0xE000, false},  {0xFDD0, false},  {0xFFFD, true},   {0xFFFE, false},
      {0x1F600, true},   {0xF0000, false}, {0xE0001, true},  {0xE0002, false}, {0xE01EF, true},
      {0xE01F0, false},  {0x10FFFF, false}, {0x110000, false}, {0xFFFFFFFF, false},
      {0x0870, true},  {0x1FAE0, true}, {0x20C1, true}, // assigned in Unicode 14.0 and 17.0: the table is 17.0
      {0x20C2, false},
  };
  for (const Case &c : cases) EXPECT_EQ(isAssignedCodePoint(c.cp), c.assigned) << std::hex << c.cp;
}

TEST(CharTables, IsUnicodeNoncharacter) {
  struct Case {
    uint32_t cp;
    bool noncharacter;
  };
  const Case cases[] = {
      {0xFDCF, false},  {0xFDD0, true},    {0xFDEF, true},      {0xFDF0, false},     {0xFFFD, false},
      {0xFFFE, true},   {0xFFFF, true},    {0x1FFFE, true},     {0x1FFFF, true},     {0x20000, false},
      {0x10FFFE, true}, {0x10FFFF, true},  {0x11FFFE, false},   {0xFFFFFFFF, false}, {0x0, false},
  };
  for (const Case &c : cases) EXPECT_EQ(isUnicodeNoncharacter(c.cp), c.noncharacter) << std::hex << c.cp;
}

} // namespace
