// Searching, list membership, pattern matching and character-class questions on wide texts and StrStore.
#include "base/exception.h"
#include "base/str_store.h"
#include "base/text_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A character outside the Basic Multilingual Plane: two units.
#define PAIR u"\U0001F600"

const char16_t *const kNames[] = {u"div", u"Span", u"p", u""};
const char16_t *const kEmptyFirst[] = {u"", u"div", u""};

std::string show(const char16_t *s) { return s ? std::string(s, s + std::char_traits<char16_t>::length(s)) : "(null)"; }

TEST(TextSearch, FindUnitFastAgreesWithFindAtEveryPlaceAndLength) {
  // Every length up to three blocks of eight, the unit at each place (and twice, and nowhere), from each start.
  for (size_t length = 0; length <= 24; ++length) {
    for (size_t place = 0; place <= length; ++place) {
      std::u16string text(length, u'a');
      if (place < length) text[place] = u'&';
      if (place + 3 < length) text[place + 3] = u'&';
      for (size_t from = 0; from <= length; ++from) {
        const std::u16string_view view(text);
        ASSERT_EQ(findUnitFast(view, u'&', from), view.find(u'&', from))
            << "length " << length << ", place " << place << ", from " << from;
      }
    }
  }
  // A unit whose lanes differ from the wanted one's only in the other byte is not taken for it.
  const std::u16string near(20, u'\u2600');
  EXPECT_EQ(findUnitFast(near, u'\u0026'), std::u16string_view::npos);
  EXPECT_EQ(findUnitFast(near, u'\u2626'), std::u16string_view::npos);
}

TEST(TextSearch, FindEx) {
  struct Case {
    const char16_t *text, *needle;
    int flags;
    int64_t expected;
  };
  const Case cases[] = {
      {u"abcabc", u"bc", 0, 1},
      {u"abcabc", u"BC", 0, -1},
      {u"abcabc", u"BC", 4, 1},
      {u"abcabc", u"bc", 2, 4},
      {u"abcabc", u"ab", 2, -1},
      {u"abcabc", u"BC", 2 | 4, 4},
      {u"ab", u"xab", 2, -1}, // a needle longer than the text never gives a negative start
      {u"abc", u"", 0, 0},
      {u"abc", u"", 2, 3},
      {u"", u"", 0, 0},
      {u"", u"a", 0, -1},
      {nullptr, u"a", 0, -1},
      {u"a", nullptr, 0, -1},
      {PAIR u"x" PAIR u"y", u"y", 0, 5},
      {PAIR u"x", u"x", 2, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text) + " / " + show(c.needle) + " flags " + std::to_string(c.flags));
    EXPECT_EQ(findEx(c.text, c.needle, c.flags), c.expected);
  }
  StrStore s(u"Hello World");
  EXPECT_EQ(s.find(u"world", 4), 6);
  EXPECT_EQ(s.find(u"world", 0), -1);
  EXPECT_EQ(StrStore(0, size_t{0}).find(u"", 0), 0);
}

TEST(TextSearch, FindNoCase) {
  EXPECT_EQ(findNoCase(u"Hello ÄRGER", u"ärger"), 6);
  EXPECT_EQ(findTextNoCase(u"Hello ÄRGER", u"ärger"), 6);
  EXPECT_EQ(findNoCase(u"abc", u"d"), -1);
  // A first unit outside ASCII whose lower case is an ASCII letter (the Kelvin sign) begins a match too.
  EXPECT_EQ(findNoCase(u"x\u212Aelvin", u"KELVIN"), 1);
  EXPECT_EQ(findNoCase(u"xkelvin", u"\u212Aelvin"), 1);
  EXPECT_EQ(findNoCase(nullptr, u""), -1);
  EXPECT_EQ(findNoCase(u"", nullptr), -1);
  EXPECT_EQ(findNoCaseA("Hello World", "WORLD"), 6);
  EXPECT_EQ(findNoCaseA("Hello", "x"), -1);
  EXPECT_EQ(findNoCaseA(nullptr, "x"), -1);
}

TEST(TextSearch, FindFromAPosition) {
  struct Case {
    const char16_t *text, *needle;
    uint64_t start, n;
    bool noCase;
    int64_t expected;
  };
  const Case cases[] = {
      {u"abcabc", u"abc", 0, 0, false, 0},
      {u"abcabc", u"abc", 1, 0, false, 3},
      {u"abcabc", u"ABC", 1, 0, false, -1},
      {u"abcabc", u"ABC", 1, 0, true, 3},
      // A needle that begins with a unit other than a letter: its places, the later of two, a match that ends the
      // text and one that would run past it.
      {u"x-//W3C -//w3c//DTD", u"-//W3C//dtd", 0, 0, true, 8},
      {u"-a-A", u"-a", 1, 0, true, 2},
      {u"ab-C", u"-c", 0, 0, true, 2},
      {u"abc-", u"-x", 0, 0, true, -1},
      // One that begins with a letter: either case, not a unit above 0x7F whose low byte is the letter's (U+0141,
      // U+0161); i and k also as the units whose lower case they are (U+0130, the Kelvin sign).
      {u"\u0141\u0161xAbC", u"abc", 0, 0, true, 3},
      {u"bBb", u"Bb", 1, 0, true, 1},
      {u"\u0130x ix", u"Ix", 0, 0, true, 0},
      {u"s\u212Ak", u"kk", 0, 0, true, 1},
      {u"abcabc", u"abx", 1, 2, false, 3},  // only the first two units of the needle count
      {u"abcab", u"ab", 1, 5, false, 3},    // a length beyond the needle: the match must end the text
      {u"abcabc", u"ab", 1, 5, false, -1},
      {u"abc", u"", 3, 0, false, -1},       // start at the terminator, even for an empty needle
      {u"abc", u"", 2, 0, false, 2},
      {u"abc", u"c", 9, 0, false, -1},      // start beyond the text
      {nullptr, u"a", 0, 0, false, -1},
      {u"a", nullptr, 0, 0, true, -1},
      {PAIR PAIR u"z", u"z", 1, 0, false, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text) + " / " + show(c.needle) + " from " + std::to_string(c.start));
    EXPECT_EQ(c.noCase ? findFromNoCase(c.text, c.needle, c.start, c.n) : findFrom(c.text, c.needle, c.start, c.n),
              c.expected);
  }

  EXPECT_EQ(findNoCaseFrom(u"xAbxab", StrStore(u"ab"), 2), 4);
  EXPECT_EQ(findNoCaseFrom(u"xAbxab", StrStore(u"ab"), 6), -1);
  EXPECT_EQ(findNoCaseFrom(u"xAbxab", StrStore(0, size_t{0}), 0), -1); // a needle without storage

  EXPECT_EQ(findFromA("abcabc", "bc", 2, 0), 4);
  EXPECT_EQ(findFromA("abcabc", "BC", 0, 0), -1);
  EXPECT_EQ(findFromA("abc", "", 3, 0), -1);
}

TEST(TextSearch, FindAnyNoCaseFromGivesTheEarliestEntryThatOccurs) {
  struct Case {
    const char16_t *text;
    std::vector<const char16_t *> list;
    uint64_t start;
    int64_t expected;
  };
  const Case cases[] = {
      {u"abcx", {u"x", u"a", u""}, 0, 3}, // x is the earlier entry, though a stands earlier in the text
      {u"abcx", {u"q", u"A", u""}, 0, 0},
      {u"abcA", {u"q", u"A", u""}, 1, 3},
      {u"abc", {u"q", u""}, 0, -1},
      {u"abc", {u"", u"a", u""}, 0, -1},   // an empty first entry ends the list
      {u"abc", {u"c", u""}, 3, -1},        // from the terminator
      {u"", {u"a", u""}, 0, -1},
      {PAIR u"b", {u"B", u""}, 0, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text));
    EXPECT_EQ(StrStore(c.text).findAnyNoCaseFrom(c.list.data(), c.start), c.expected);
  }
  EXPECT_EQ(StrStore(u"abc").findAnyNoCaseFrom(nullptr, 0), -1);
}

TEST(TextSearch, SingleUnits) {
  const char16_t text[] = u"a.b.c";
  EXPECT_EQ(findChar(text, u'.'), text + 1);
  EXPECT_EQ(findChar(text, u'x'), nullptr);
  EXPECT_EQ(findChar(text, 0), text + 5);
  EXPECT_EQ(findChar(static_cast<const char16_t *>(nullptr), u'a'), nullptr);
  EXPECT_EQ(findLastCharPointer(text, u'.'), text + 3);
  EXPECT_EQ(findLastCharPointer(text, 0), text + 5);
  EXPECT_EQ(findLastCharPointer(text, u'x'), nullptr);

  struct Case {
    uint64_t start;
    int64_t expected;
  };
  for (const Case &c : {Case{0, 1}, Case{2, 3}, Case{4, -1}, Case{9, -1}}) {
    SCOPED_TRACE(c.start);
    EXPECT_EQ(findCharFrom(text, u'.', c.start), c.expected);
  }
  EXPECT_EQ(findCharFrom(nullptr, u'.', 0), -1);

  EXPECT_EQ(countChar(text, u'.'), 2);
  EXPECT_EQ(countChar(u"", u'.'), 0);
  EXPECT_EQ(countChar(nullptr, u'.'), 0);
  EXPECT_EQ(countChar(PAIR PAIR, u"\U0001F600"[0]), 2); // high surrogates

  EXPECT_EQ(StrStore(u"a.b.c").findLastChar(u'.'), 3);
  EXPECT_EQ(StrStore(u"abc").findLastChar(u'.'), -1);
  EXPECT_EQ(StrStore(0, size_t{0}).findLastChar(u'.'), -1);
  EXPECT_EQ(StrStore(PAIR u".").findLastChar(u'.'), 2);
  EXPECT_TRUE(StrStore(u"abc").containsEitherChar(u'x', u'c'));
  EXPECT_FALSE(StrStore(u"abc").containsEitherChar(u'x', u'y'));
}

TEST(TextSearch, Endings) {
  struct Case {
    const char16_t *text, *ending;
    bool exact, noCase;
  };
  const Case cases[] = {
      {u"index.HTML", u".HTML", true, true},  {u"index.HTML", u".html", false, true},
      {u"index.html", u"y.html", false, false}, {u"abc", u"", true, true},
      {u"", u"a", false, false},               {nullptr, u"", false, false},
      {u"abc", nullptr, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text) + " / " + show(c.ending));
    EXPECT_EQ(textEndsWith(c.text, c.ending), c.exact);
    EXPECT_EQ(endsWithNoCase(c.text, c.ending), c.noCase);
    if (c.text) {
      EXPECT_EQ(StrStore(c.text).endsWith(c.ending), c.exact);
      EXPECT_EQ(StrStore(c.text).endsWithNoCase(c.ending), c.noCase);
    }
  }
  EXPECT_TRUE(textEndsWithChar(u"ab", u'b'));
  EXPECT_FALSE(textEndsWithChar(u"ab", u'a'));
  EXPECT_FALSE(textEndsWithChar(u"", 0));
  EXPECT_FALSE(textEndsWithChar(nullptr, u'a'));

  const char16_t *const endings[] = {u".gif", u".HTM", u".html", u""};
  uint64_t index = 99;
  EXPECT_TRUE(endsWithAnyNoCase(u"page.htm", endings, &index));
  EXPECT_EQ(index, 1u);
  EXPECT_TRUE(endsWithAnyNoCase(u"page.html", endings, nullptr));
  index = 99;
  EXPECT_FALSE(endsWithAnyNoCase(u"page.txt", endings, &index));
  EXPECT_EQ(index, 99u);
  EXPECT_FALSE(endsWithAnyNoCase(nullptr, endings, &index));
}

TEST(TextSearch, Beginnings) {
  EXPECT_TRUE(beginsWithNoCaseAfterSpace(u" \t\r\n\fDOCTYPE html", u"doctype", 7));
  EXPECT_TRUE(beginsWithNoCaseAfterSpace(u"  docs", u"doctype", 3));
  EXPECT_FALSE(beginsWithNoCaseAfterSpace(u"\vdoctype", u"doctype", 7)); // VT is no HTML white space
  EXPECT_FALSE(beginsWithNoCaseAfterSpace(nullptr, u"a", 1));
  EXPECT_FALSE(beginsWithNoCaseAfterSpace(u"a", nullptr, 1));

  const char16_t *const prefixes[] = {u"http:", u"HTTPS:", u"ftp", u""};
  EXPECT_TRUE(isPrefixedByListNoCase(u"https://x", prefixes));
  EXPECT_FALSE(isPrefixedByListNoCase(u"mailto:x", prefixes));
  EXPECT_FALSE(isPrefixedByListNoCase(nullptr, prefixes));
  EXPECT_FALSE(isPrefixedByListNoCase(u"ftp", kEmptyFirst));

  struct Case {
    const char16_t *text;
    int flags;
    bool found;
    int64_t index;
  };
  const Case cases[] = {
      {u"FTP.example", 0, true, 2},
      {u"FTP.example", 1, false, -1}, // with flag 1 the prefix must end a word
      {u"ftp", 1, true, 2},
      {u"ftp rest", 1, true, 2},
      {u"ftp\trest", 1, true, 2},
      {u"gopher", 0, false, -1},
      {nullptr, 0, false, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text) + " flags " + std::to_string(c.flags));
    int64_t index = 99;
    EXPECT_EQ(findPrefixInListNoCase(c.text, prefixes, &index, c.flags), c.found);
    EXPECT_EQ(index, c.index);
  }
  EXPECT_TRUE(findPrefixInListNoCase(u"http:", prefixes, nullptr, 1));
}

TEST(TextSearch, ListMembership) {
  struct Case {
    const char16_t *text;
    const char16_t *const *list;
    int64_t exact, noCase;
  };
  const Case cases[] = {
      {u"div", kNames, 0, 0},
      {u"span", kNames, -1, 1},
      {u"Span", kNames, 1, 1},
      {u"P", kNames, -1, 2},
      {u"pre", kNames, -1, -1},
      {u"", kNames, -1, -1},         // the empty text is where the list ends, not an entry
      {u"div", kEmptyFirst, -1, -1}, // an empty first entry makes an empty list
      {u"", kEmptyFirst, -1, -1},
      {nullptr, kNames, -1, -1},
      {u"div", nullptr, -1, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text));
    EXPECT_EQ(findInList(c.text, c.list), c.exact);
    EXPECT_EQ(findInListNoCase(c.text, c.list), c.noCase);
    EXPECT_EQ(isInList(c.text, c.list), c.exact >= 0);
    EXPECT_EQ(isInListNoCase(c.text, c.list), c.noCase >= 0);
    EXPECT_EQ(findInListNoCaseEntry(c.text, c.list), c.noCase >= 0 ? c.list[c.noCase] : nullptr);
    const char16_t *entry = u"stale";
    EXPECT_EQ(lookupInListNoCase(c.text, c.list, &entry), c.noCase >= 0);
    EXPECT_EQ(entry, c.noCase >= 0 ? c.list[c.noCase] : nullptr);
    if (c.text) {
      EXPECT_EQ(StrStore(c.text).isInListNoCase(c.list), c.noCase >= 0);
    }
  }
  EXPECT_FALSE(StrStore(0, size_t{0}).isInListNoCase(kNames));

  uint64_t count = 99;
  EXPECT_TRUE(findInListCountNoCase(&count, u"SPAN", kNames));
  EXPECT_EQ(count, 1u);
  EXPECT_FALSE(findInListCountNoCase(&count, u"pre", kNames));
  EXPECT_EQ(count, 3u); // the whole list
  EXPECT_FALSE(findInListCountNoCase(&count, u"div", kEmptyFirst));
  EXPECT_EQ(count, 0u);

  // A list ended by a null pointer holds the empty text as an ordinary entry.
  const char16_t *const nullEnded[] = {u"a", u"", u"B", nullptr};
  EXPECT_TRUE(isInNullListNoCase(u"b", nullEnded));
  EXPECT_TRUE(isInNullListNoCase(u"", nullEnded));
  EXPECT_FALSE(isInNullListNoCase(u"c", nullEnded));
  EXPECT_FALSE(isInNullListNoCase(nullptr, nullEnded));
}

TEST(TextSearch, PatternInList) {
  const char16_t *const pieces[] = {u"script", u"Style", u""};
  struct Case {
    const char16_t *text;
    const char16_t *const *list;
    int flags;
    int64_t expected;
  };
  const Case cases[] = {
      {u"a style tag", pieces, 0, 1},   {u"a style tag", pieces, 1, 0}, {u"a style tag", pieces, 2, 1},
      {u"a style tag", pieces, 3, -1},  {u"a Style tag", pieces, 3, 1}, {u"SCRIPTS", pieces, 2, 0},
      {u"none", pieces, 2, -1},         {u"none", nullptr, 2, -2},      {u"none", nullptr, 0, 0},
      {nullptr, pieces, 2, -1},         {u"div", kEmptyFirst, 2, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text) + " flags " + std::to_string(c.flags));
    EXPECT_EQ(findPatternInList(c.text, c.list, c.flags), c.expected);
  }
}

TEST(TextSearch, CommaList) {
  struct Case {
    const char16_t *list, *value;
    int flags;
    int64_t expected;
  };
  const Case cases[] = {
      {u"a,b", u"b", 1, 2},        // the index of ",b," in ",a,b,"
      {u"a,b", u"b", 0, -1},       // flag 1 is required
      {u"a,b", u"b", 2, -1},
      {u"a,b", u"a", 1, 0},
      {u"A,B", u"b", 1, 2},
      {u"ab,b", u"b", 1, 3},
      {u"ab,abc", u"b", 1, -1},
      {u"a, b", u"b", 1, -1},      // blanks stay part of the items
      {u"a, b", u" b", 1, 2},
      {u"a,b", u" b", 1, -1},      // a value with a leading blank is not found
      {u"", u"", 1, -1},           // an empty list
      {u"a,,b", u"", 1, 2},
      {u"a,b,c", u"b,c", 1, 2},
      {PAIR u",x", u"x", 1, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.list) + " / " + show(c.value) + " flags " + std::to_string(c.flags));
    EXPECT_EQ(isInCommaList(StrStore(c.list), StrStore(c.value), c.flags), c.expected);
  }
  EXPECT_EQ(isInCommaList(StrStore(0, size_t{0}), StrStore(u"a"), 1), -1);
}

TEST(TextSearch, Words) {
  struct Case {
    const char16_t *text, *word;
    bool expected;
  };
  const Case cases[] = {
      {u"foo bar", u"foo", true},
      {u"bar FOO", u"foo", true},
      {u"bar\u00A0foo", u"foo", true}, // system white space, not only HTML's
      {u"food", u"foo", false},
      {u"xfoo", u"foo", false},
      {u"say \"foo\" now", u"foo", true},
      {u"\"foo\"", u"foo", true},
      {u"food \"foo\"", u"foo", true}, // the first occurrence fails, a later one stands in quotes
      {u"foo\"", u"foo", true},        // the start of text stands for the opening quote
      {u"\"foo bar", u"foo", false},  // a quote before needs a quote (or the end) after
      {u"\"foox", u"foo", false},
      {u"foo", u"", false},
      {nullptr, u"foo", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text) + " / " + show(c.word));
    EXPECT_EQ(containsWordNoCase(c.text, c.word), c.expected);
  }

  struct ItemCase {
    const char16_t *text, *item;
    char16_t delimiter;
    int64_t expected;
  };
  const ItemCase items[] = {
      {u"a|B|c", u"b", u'|', 2}, {u"ab|b", u"b", u'|', 3}, {u"abc", u"b", u'|', -1},
      {u"b", u"B", u'|', 0},     {nullptr, u"b", u'|', -1}, {u"a b", u"b", u' ', 2},
  };
  for (const ItemCase &c : items) {
    SCOPED_TRACE(show(c.text) + " / " + show(c.item));
    EXPECT_EQ(findDelimitedItem(c.text, c.item, c.delimiter, 0), c.expected);
    EXPECT_EQ(findDelimitedItem(c.text, c.item, c.delimiter, 1), c.expected);
  }

  struct CountCase {
    const char16_t *text;
    int64_t words;
  };
  for (const CountCase &c : {CountCase{u"one two  three", 3}, CountCase{u"  lead\vtrail\u2003 ", 2},
                             CountCase{u"", 0}, CountCase{nullptr, 0}, CountCase{u" \t ", 0}}) {
    SCOPED_TRACE(show(c.text));
    EXPECT_EQ(countWords(c.text), c.words);
  }
}

TEST(TextSearch, MatchPattern) {
  struct Case {
    const char16_t *text, *pattern;
    int flags;
    bool expected;
  };
  const Case cases[] = {
      {u"a.htm.htm", u"*.htm", 0, true},
      {u"a.HTM", u"*.htm", 0, true},
      {u"a.HTM", u"*.htm", 1, false},    // flag 1: case-sensitive
      {u"a.html", u"*.htm", 0, false},
      {u"xab", u"ab*", 0, false},
      {u"abab", u"ab*", 0, true},
      {u"", u"**", 0, true},
      {u"anything", u"**", 0, true},
      {u"", u"*", 0, true},
      {u"x", u"*", 0, true},
      {u"", u"", 0, true},
      {u"x", u"", 0, false},
      {u"", nullptr, 0, true},
      {u"x", nullptr, 0, false},
      {u"xaby", u"*ab*", 0, true},
      {u"xy", u"*ab*", 0, false},
      {u"xaby", u"ab", 0, true},         // without stars and flag 2: anywhere
      {u"xaby", u"ab", 2, false},        // flag 2: equality
      {u"AB", u"ab", 2, true},
      {u"AB", u"ab", 3, false},
      {u"a*b", u"*a*b", 0, true},        // only one star is taken off each end
      {PAIR u".gif", u"*.GIF", 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text) + " ~ " + show(c.pattern) + " flags " + std::to_string(c.flags));
    EXPECT_EQ(StrStore(c.text).matchPattern(c.pattern, 0, c.flags), c.expected);
  }
  // A pattern length cuts the pattern: "ab*" of "ab*xyz".
  EXPECT_TRUE(StrStore(u"abc").matchPattern(u"ab*xyz", 3, 0));
  EXPECT_FALSE(StrStore(u"abc").matchPattern(u"ab*xyz", -1, 0));
  EXPECT_TRUE(StrStore(0, size_t{0}).matchPattern(u"**", 0, 0));
}

TEST(TextSearch, WhiteSpaceClassesStayApart) {
  struct Case {
    const char16_t *text;
    int flags;
    bool expected;
  };
  const Case hasCases[] = {
      {u"\tab", 1, true},   {u"ab\t", 1, false},  {u"ab\t", 2, true},    {u"\vab", 1, false}, // VT is not HTML's
      {u"a b", 4, true},    {u"a\tb", 4, false},  {u"a\vb", 8, true},    {u"a\u2003b", 8, true},
      {u"ab", 15, false},   {u"", 15, false},     {u"a\tb", 1 | 2, false}, {u"a\tb", 8, true},
  };
  for (const Case &c : hasCases) {
    SCOPED_TRACE(show(c.text) + " flags " + std::to_string(c.flags));
    EXPECT_EQ(StrStore(c.text).hasWhiteSpace(c.flags), c.expected);
  }

  const Case kindCases[] = {
      {u"\fab", 1, true},  {u"\vab", 1, false}, {u"ab\r", 2, true},    {u"a\tb", 3, false},
      {u"a b", 3, true},   {u"a\nb", 4, true},  {u"a\vb", 4, false},   {u" ab\t", 5, false}, // only at the ends
      {u" a b ", 5, true}, {u"a\t\nb", 5, true}, {u"a\vb", 5, false},  {u"a b", 6, false},
      {u"a b", 0, false},  {u"", 4, false},     {u"\t", 5, false},
  };
  for (const Case &c : kindCases) {
    SCOPED_TRACE(show(c.text) + " kind " + std::to_string(c.flags));
    EXPECT_EQ(StrStore(c.text).checkWhiteSpace(c.flags), c.expected);
  }

  EXPECT_TRUE(containsHtmlSpace(StrStore(u"a\fb")));
  EXPECT_FALSE(containsHtmlSpace(StrStore(u"a\vb\u00A0")));
  EXPECT_EQ(firstNonSpaceChar(StrStore(u" \v\u00A0x y")), u'x');
  EXPECT_EQ(lastNonSpaceChar(StrStore(u"x y\u2003\v ")), u'y');
  EXPECT_EQ(firstNonSpaceChar(StrStore(u" \t")), 0);
  EXPECT_EQ(lastNonSpaceChar(StrStore(0, size_t{0})), 0);
}

TEST(TextSearch, CharacterClasses) {
  EXPECT_TRUE(containsLetter(u"12é"));
  EXPECT_FALSE(containsLetter(u"12-3"));
  EXPECT_FALSE(containsLetter(nullptr));
  EXPECT_TRUE(containsDigit(u"ab7"));
  EXPECT_FALSE(containsDigit(u"ab\u0663")); // an Arabic-Indic digit is not one of 0 to 9
  EXPECT_FALSE(containsDigit(nullptr));
  EXPECT_EQ(firstLetter(u"12 ab", 0), u'a');
  EXPECT_EQ(firstLetter(u"12 ab", 1), u'A');
  EXPECT_EQ(firstLetter(u"12 ", 1), 0);
  EXPECT_EQ(firstLetter(nullptr, 1), 0);

  EXPECT_TRUE(isPrintableAscii(StrStore(u" ~az")));
  EXPECT_TRUE(isPrintableAscii(StrStore(u"")));
  EXPECT_FALSE(isPrintableAscii(StrStore(u"a\tb")));
  EXPECT_FALSE(isPrintableAscii(StrStore(u"caf\u00E9")));
  EXPECT_FALSE(isPrintableAscii(StrStore(u"\x7F")));

  EXPECT_TRUE(StrStore(u"abC").hasUpperCase());
  EXPECT_FALSE(StrStore(u"abc\u00C9").hasUpperCase()); // ASCII only
  for (const char16_t *t : {u"a\"b", u"a&b", u"a<b", u"a>b"}) EXPECT_TRUE(StrStore(t).needsHtmlEscape()) << show(t);
  EXPECT_FALSE(StrStore(u"a'b").needsHtmlEscape());
}

TEST(TextSearch, NamesAndAddresses) {
  struct Case {
    const char16_t *text;
    bool schema, fileName;
  };
  const Case cases[] = {
      {u"http://schema.org/Person", true, false},
      {u"https://schema.org", true, false},
      {u"HTTP://schema.org/", false, false},
      {u"https://example.org/Person", false, false},
      {u"photo.JPEG", false, true},
      {u"page.html", false, true},
      {u"pagehtml", false, false},
      {u"report.docx", false, false},
      {u"", false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text));
    EXPECT_EQ(StrStore(c.text).isSchemaOrgUrl(), c.schema);
    EXPECT_EQ(StrStore(c.text).looksLikeFileName(), c.fileName);
  }

  StrStore name(u"Title");
  const char16_t *title = u"Title";
  const char16_t *matched = nullptr;
  EXPECT_TRUE(matchesName(name, title, true, &matched));
  EXPECT_EQ(matched, title);
  matched = nullptr;
  EXPECT_FALSE(matchesName(name, u"title", true, &matched));
  EXPECT_EQ(matched, nullptr);
  EXPECT_TRUE(matchesName(name, u"TITLE", false, nullptr));
  EXPECT_FALSE(matchesName(name, nullptr, false, &matched));

  StrStore any(u"Some Text Here");
  const char16_t *const pieces[] = {u"xyz", u"TEXT", u""};
  EXPECT_TRUE(any.containsAnyNoCase(pieces));
  EXPECT_FALSE(any.containsAnyNoCase(kEmptyFirst));
  EXPECT_FALSE(any.containsAnyNoCase(nullptr));
}

TEST(TextSearch, EqualsNoCaseTrimmed) {
  struct Case {
    const char16_t *text, *other;
    bool expected;
  };
  const Case cases[] = {
      {u"  Value\t", u"value", true},
      {u"\u00A0Value\v", u"VALUE", true}, // system white space at the ends
      {u"Value", u" value", false},       // the argument is not trimmed
      {u"   ", u"", true},
      {u"", nullptr, true},
      {u"a b", u"A B", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.text) + " / " + show(c.other));
    StrStore s(c.text);
    EXPECT_EQ(s.equalsNoCaseTrimmed(c.other), c.expected);
    EXPECT_EQ(std::u16string(s.view()), std::u16string(c.text)); // the string itself is unchanged
  }
}

TEST(TextSearch, RegularExpressions) {
  StrStore text(u"first line\nSecond line");
  struct Case {
    const char16_t *pattern;
    uint64_t flags;
    bool regex, regexEx;
  };
  const Case cases[] = {
      {u"line$", 0, true, true},
      {u"^second", 0, false, false},
      {u"^second", 1, false, false},
      {u"^second", 1 | 2, false, true},
      {u"line.Second", 0, false, false},
      {u"line.Second", 4, false, true},
      {u"x*", 0, false, true}, // only an empty match: "not empty" is set for matchesRegex alone
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.pattern) + " flags " + std::to_string(c.flags));
    EXPECT_EQ(text.matchesRegex(StrStore(c.pattern)), c.regex);
    EXPECT_EQ(text.matchesRegexEx(StrStore(c.pattern), c.flags), c.regexEx);
  }
  EXPECT_TRUE(StrStore(u"a" PAIR u"b").matchesRegex(StrStore(u"a.b"))); // a pair is one character to the engine
  EXPECT_THROW(text.matchesRegex(StrStore(u"(unclosed")), Exception);
  EXPECT_THROW(text.matchesRegexEx(StrStore(u"[z-a]"), 0), Exception);
}

TEST(TextSearch, Histograms) {
  int32_t counts[256];
  std::fill(counts, counts + 256, 7);
  charHistogram(counts, u"aab\u0100" PAIR);
  EXPECT_EQ(counts[u'a'], 2);
  EXPECT_EQ(counts[u'b'], 1);
  EXPECT_EQ(std::count(counts, counts + 256, 0), 254); // units from 256 up are not counted

  struct Case {
    const char16_t *reference, *candidate;
    int64_t expected;
  };
  const Case cases[] = {
      {u"color", u"color", 5},      // a word against its own histogram gives its length
      {u"colour", u"colour", 6},
      {u"color", u"colr", 4 - 1},   // four shared, one missing
      {u"ab", u"xy", -4},
      {u"ab\u0100", u"ab\u0101", 2}, // units above 255 play no part
      {u"", u"", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(show(c.reference) + " / " + show(c.candidate));
    int32_t reference[256];
    charHistogram(reference, c.reference);
    EXPECT_EQ(histogramSimilarity(reference, c.candidate), c.expected);
  }
}

TEST(TextSearch, CountComparators) {
  std::vector<CountedText> items;
  items.push_back({StrStore(u"beta"), 2});
  items.push_back({StrStore(u"Alpha"), 2});
  items.push_back({StrStore(u"gamma"), 1});
  items.push_back({StrStore(u"delta"), 3});
  auto order = [&](int (*compare)(const CountedText *, const CountedText *)) {
    std::vector<const CountedText *> p;
    for (const CountedText &i : items) p.push_back(&i);
    std::sort(p.begin(), p.end(), [&](const CountedText *a, const CountedText *b) { return compare(a, b) < 0; });
    std::u16string names;
    for (const CountedText *i : p) names += std::u16string(i->text.view()) + u" ";
    return names;
  };
  EXPECT_EQ(order(compareByCountThenText), u"gamma Alpha beta delta ");
  EXPECT_EQ(order(compareByCountDescThenText), u"delta Alpha beta gamma ");
  EXPECT_EQ(compareByCountThenText(&items[0], &items[0]), 0);
}

} // namespace
