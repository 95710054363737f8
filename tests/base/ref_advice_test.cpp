// The newer-reference table, the advice built from it and the measuring of a reference.
#include "base/char_tables.h"
#include "base/ref_advice.h"
#include "base/str_store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

TEST(RefAdvice, Table) {
  std::span<const NewerReference> table = newerReferenceTable();
  ASSERT_EQ(table.size(), 1879u);
  EXPECT_EQ(std::u16string(table[0].name), u"abreve");
  EXPECT_EQ(std::u16string(table[0].codePoints), u"U+00103");
  EXPECT_EQ(std::u16string(table.data()[table.size()].name), u""); // the end row

  // Every row is a named reference of HTML with the same characters; six names stand twice.
  std::set<std::u16string> names;
  int twice = 0;
  for (const NewerReference &row : table) {
    SCOPED_TRACE(std::string(row.name, row.name + std::u16string_view(row.name).size()));
    const char16_t *replacement = lookupNamedCharacterReference(row.name);
    ASSERT_NE(replacement, nullptr);
    std::u16string expected;
    for (const char16_t *p = replacement; *p;) {
      char32_t cp = *p++;
      if (cp >= 0xD800 && cp < 0xDC00) cp = 0x10000 + ((cp - 0xD800) << 10) + (*p++ - 0xDC00);
      if (!expected.empty()) expected += u' ';
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "U+%05X", static_cast<unsigned>(cp));
      expected += std::u16string(buffer, buffer + std::string_view(buffer).size());
    }
    EXPECT_EQ(std::u16string(row.codePoints), expected);
    EXPECT_TRUE(isKnownEntityName(row.name, nullptr)); // the search finds every row
    if (!names.insert(row.name).second) ++twice;
  }
  EXPECT_EQ(twice, 6);
  EXPECT_EQ(names.size(), 1873u);
  // Names that HTML 4.01 defines are not in it.
  for (const char16_t *old : {u"amp", u"nbsp", u"Aacute", u"hellip", u"euro", u"thetasym"})
    EXPECT_EQ(names.count(old), 0u);
}

TEST(RefAdvice, SuggestEntityReplacement) {
  struct Case {
    const char16_t *name;
    const char16_t *expected;
  };
  const std::vector<Case> cases = {
      {u"abreve", u"For better compatibility, consider using \"&#259;\" or \"&#x103;\" instead."},
      {u"acE", u"For better compatibility, consider using \"&#8766;&#819;\" or \"&#x223E;&#x333;\" instead."},
      {u"AMP", u"For better compatibility, consider using \"&#38;\" or \"&#x26;\" instead."},
      {u"Afr", u"For better compatibility, consider using \"&#120068;\" or \"&#x1D504;\" instead."},
      {u"Tab", u"For better compatibility, consider using \"&#9;\" or \"&#x9;\" instead."},
      {u"amp", u""},   // HTML 4.01 has it
      {u"ABREVE", u""}, // names are case-sensitive
      {u"", u""},
  };
  for (const Case &c : cases) {
    StrStore out(u"old");
    EXPECT_EQ(text(suggestEntityReplacement(out, StrStore(c.name))), c.expected);
  }
}

TEST(RefAdvice, IsKnownEntityName) {
  EXPECT_TRUE(isKnownEntityName(u"abreve", nullptr));
  EXPECT_TRUE(isKnownEntityName(u"Abreve", nullptr));
  const char16_t *match = nullptr;
  EXPECT_FALSE(isKnownEntityName(u"ABREVE", &match));
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(std::u16string(match), u"abreve");
  match = nullptr;
  EXPECT_FALSE(isKnownEntityName(u"nbsp", &match));
  EXPECT_EQ(match, nullptr);
  EXPECT_FALSE(isKnownEntityName(nullptr, &match));
}

TEST(RefAdvice, ScanReferenceName) {
  struct Case {
    const char16_t *text;
    uint64_t start;
    int flags;
    bool found;
    uint64_t end;
    int64_t length;
  };
  const std::vector<Case> cases = {
      {u"a &abreve; b", 2, 0, true, 9, 8},
      {u"a &abreve b", 2, 0, true, 8, 7},
      {u"&x-1.y;", 0, 0, true, 6, 7},
      {u"&#x1D504;", 0, 0, true, 8, 9},
      {u"&#X1f;z", 0, 0, true, 5, 6},
      {u"&#259;", 0, 0, true, 5, 6},
      {u"&#25x9;", 0, 0, true, 3, 4},      // the decimal digits end at the x
      {u"&#25x9;", 0, 4, true, 6, 7},      // loose: every hexadecimal digit, '#' and x belongs
      {u"&x1F;", 0, 2, true, 4, 5},        // x without '#'
      {u"&12;", 0, 2, true, 3, 4},
      {u"&12;", 0, 0, false, 0, 0},
      {u"abreve;", 0, 1, true, 6, 8},      // at the name: one more
      {u"& x", 0, 0, false, 0, 0},
      {u"&", 0, 0, false, 0, 0},
      {u"&", 5, 0, false, 5, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text, c.text + std::u16string_view(c.text).size()) + " flags " +
                 std::to_string(c.flags));
    uint64_t end = 99;
    int64_t length = 99;
    EXPECT_EQ(scanReferenceName(c.text, c.start, &end, &length, c.flags), c.found);
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(length, c.length);
  }
  uint64_t end = 0;
  EXPECT_TRUE(scanReferenceName(u"&lt;", 0, &end, nullptr, 0));
  EXPECT_EQ(end, 3u);
}

// Within a text of a given length, which need not end with a 0: nothing beyond it is read.
TEST(RefAdvice, ScanReferenceNameStopsAtTheEndOfTheText) {
  struct Case {
    std::u16string_view text;
    uint64_t start;
    bool found;
    uint64_t end;
    int64_t length;
  };
  const Case cases[] = {
      {std::u16string_view(u"&lt;", 3), 0, true, 2, 3},        // the ';' lies beyond the text
      {std::u16string_view(u"&#x41;", 3), 0, true, 2, 3},      // the hexadecimal digits too
      {std::u16string_view(u"&#x41;", 2), 0, true, 1, 2},      // a '#' alone
      {std::u16string_view(u"a &amp; b &", 11), 10, false, 10, 0},
      {std::u16string_view(u"a &amp; b &", 11), 12, false, 12, 0},
  };
  for (const Case &c : cases) {
    uint64_t end = 99;
    int64_t length = 99;
    EXPECT_EQ(scanReferenceName(c.text, c.start, &end, &length, 0), c.found) << c.start;
    EXPECT_EQ(end, c.end) << c.start;
    EXPECT_EQ(length, c.length) << c.start;
  }
}

} // namespace
