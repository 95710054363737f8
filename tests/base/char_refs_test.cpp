// Character references, escapes, quoted literals, style-sheet escapes, hexadecimal digits and XML name units.
#include "base/char_refs.h"
#include "base/str_store.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

std::u16string text(const StrStore &s) { return std::u16string(s.view()); }
std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

// --- decoding ---------------------------------------------------------------------------------------------------

TEST(CharRefs, DecodeEntities) {
  struct Case {
    std::u16string in;
    uint32_t flags;
    std::u16string out;
    int64_t result;
  };
  const Case cases[] = {
      {u"no references here", 0, u"no references here", 1},
      {u"no references here", 2, u"no references here", 0},
      {u"no references here", 0x10, u"no references here", 0},
      {u"AT&T & co", 0, u"AT&T & co", 1},            // bare ampersands
      {u"a &amp; b", 0, u"a & b", 0},
      {u"&lt;p&gt;", 0x10, u"<p>", 2},
      {u"&#38;&#x26;&#X26;", 0x10, u"&&&", 3},
      {u"&amp;amp;", 0, u"&amp;", 0},                // decoded once
      {u"&#x1F600;", 0, u"\U0001F600", 0},
      {u"&#xD800;", 0, u"\uFFFD", 0},
      {u"&#1114112;&#99999999999999;", 0x10, u"\uFFFD\uFFFD", 2},
      {u"&nbsp;", 0, u"\u00A0", 0},
      {u"&nbsp;", 8, u" ", 0},
      {u"&#160;", 8, u"\u00A0", 0},                  // only the named reference becomes a space
      {u"&#0;", 2, u"&#0;", 1},
      {u"&#38 ;", 2, u"&#38 ;", 1},
      {u"&#1 &#1 &amp &#1-;&lt;", 0x12, u"&#1 &#1 &amp &#1-;<", 4}, // no ';' behind the run: not decoded
      {u"&copy 2024", 2, u"&copy 2024", 1},          // a legacy name without ';' is a reference start
      {u"&copy; &unknown; &lt;", 2, u"\u00A9 &unknown; <", 1},
      {u"&copy; &unknown; &lt;", 0x10, u"\u00A9 &unknown; <", 2},
      {u"&copy; &unknown; &lt;", 0x12, u"\u00A9 &unknown; <", 1},
      {u"&eacute;&lt;", 0x22, u"&eacute;<", 1},      // 0x20: only the basic names
      {u"&AMP;&amp;", 0x20, u"&AMP;&", 0},
      {std::u16string(u"&amp;\0&lt;", 10), 0x10, std::u16string(u"&\0<", 3), 2},
      // the shortest references of the longest texts, between plain units and references left as they are
      {u"x&Afr;y&#9;&nGt;z", 0x10, u"x\U0001D504y\t\u226B\u20D2z", 3},
      {u"&unknown;&lt;&bogus;&#x10000;.", 0x12, u"&unknown;<&bogus;\U00010000.", 2},
      {u"&lt;&gt;&lt;&gt;&lt;&gt;&lt;&gt;&lt;&gt;&lt;&gt;&lt;&gt;&lt;&gt;&lt;&gt;", 0, u"<><><><><><><><><>", 0},
  };
  for (const Case &c : cases) {
    StrStore s(c.in);
    EXPECT_EQ(s.decodeEntities(c.flags), c.result) << utf8(c.in) << " flags " << c.flags;
    EXPECT_EQ(text(s), c.out) << utf8(c.in) << " flags " << c.flags;
    EXPECT_EQ(s.c_str()[s.length], 0) << utf8(c.in) << " flags " << c.flags;
  }
}

TEST(CharRefs, DecodeEntity) {
  struct Case {
    const char16_t *in; // the text behind the '&'
    uint32_t flags;
    bool ok;
    std::u16string appended;
    uint64_t length;
    bool invalid;
  };
  const Case cases[] = {
      {u"amp;rest", 0, true, u"&", 4, false},
      {u"AMP;", 0, true, u"&", 4, false},
      {u"NotEqualTilde;", 0, true, u"\u2242\u0338", 14, false},
      {u"amp", 0, false, u"", 0, false},
      {u";", 0, false, u"", 0, false},
      {u"amp x;", 0, false, u"", 0, false},
      {u"#65;", 0, true, u"A", 4, false},
      {u"#x41;", 0x80, true, u"A", 5, false},
      {u"#X41;", 0x80, false, u"", 0, false},
      {u"#X41;", 0, true, u"A", 5, false},
      {u"#x;", 0, false, u"", 0, false},
      {u"#;", 0, false, u"", 0, false},
      {u"#0;", 0, false, u"", 0, false},
      {u"#x4G;", 0, false, u"", 0, false},
      {u"#6a;", 0, false, u"", 0, false},
      {u"#13;", 0, true, u"\r", 4, false},
      // flag 0x40: forbidden controls, noncharacters and unassigned code points are refused
      {u"#13;", 0x40, false, u"", 0, true},
      {u"#9;", 0x40, true, u"\t", 3, false},
      {u"#12;", 0x40, true, u"\f", 4, false},
      {u"#11;", 0x40, false, u"", 0, true},
      {u"#127;", 0x40, false, u"", 0, true},
      {u"#x9F;", 0x40, false, u"", 0, true},
      {u"#xA0;", 0x40, true, u"\u00A0", 5, false},
      {u"#x378;", 0x40, false, u"", 0, true},
      {u"#xD800;", 0x40, false, u"", 0, true},
      {u"#xE000;", 0x40, false, u"", 0, true},
      {u"#xFDD0;", 0x40, false, u"", 0, true},
      {u"#xFFFF;", 0x40, false, u"", 0, true},
      {u"#x110000;", 0x40, false, u"", 0, true},
      {u"#x1F600;", 0x40, true, u"\U0001F600", 8, false},
      // flag 1: the five basic names only, case-sensitive
      {u"apos;", 1, true, u"'", 5, false},
      {u"quot;", 1, true, u"\"", 5, false},
      {u"AMP;", 1, false, u"", 0, false},
      {u"copy;", 1, false, u"", 0, false},
      {u"#169;", 1, true, u"\u00A9", 5, false},
      {u"nbsp;", 8, true, u" ", 5, false},
      {u"nbsp;", 0, true, u"\u00A0", 5, false},
  };
  for (const Case &c : cases) {
    StrStore s(u"x");
    uint64_t length = 0;
    bool invalid = false;
    EXPECT_EQ(s.decodeEntity(c.in, &length, c.flags, &invalid), c.ok) << utf8(c.in) << " flags " << c.flags;
    EXPECT_EQ(text(s), u"x" + c.appended) << utf8(c.in);
    EXPECT_EQ(length, c.length) << utf8(c.in);
    EXPECT_EQ(invalid, c.invalid) << utf8(c.in);
  }
  StrStore s;
  EXPECT_FALSE(s.decodeEntity(nullptr, nullptr, 0));
  EXPECT_TRUE(s.decodeEntity(u"lt;", nullptr, 0, nullptr));
  EXPECT_EQ(text(s), u"<");
}

// The search for the ';' stops at the first unit that cannot belong to a reference: texts without terminator,
// cut just behind that unit, are read no further (the sanitizer build checks every read).
TEST(CharRefs, DecodeEntityReadsNoFurtherThanTheReference) {
  const std::u16string_view cases[] = {u"#1 ", u"amp ", u"#x4G-", u"a-", u"#38&", u"copy\n"};
  for (std::u16string_view c : cases) {
    auto cut = std::make_unique<char16_t[]>(c.size());
    std::copy(c.begin(), c.end(), cut.get());
    StrStore s(u"x");
    uint64_t length = 0;
    EXPECT_FALSE(s.decodeEntity(cut.get(), &length, 0)) << utf8(c);
    EXPECT_EQ(text(s), u"x") << utf8(c);
  }
}

TEST(CharRefs, IsBareAmpersand) {
  struct Case {
    const char16_t *text;
    bool bare;
    long end; // offset of the end pointer
  };
  const Case cases[] = {
      {u"&", true, 0},          {u"& b", true, 0},        {u"&;", true, 0},        {u"&T", true, 1},
      {u"&xyz ", true, 3},      {u"&1ab", true, 3},       {u"&l", true, 1},        {u"&Amp", true, 3},
      {u"&#", false, 0},        {u"&amp;", false, 3},     {u"&T;", false, 1},      {u"&copy2024", false, 8},
      {u"&ampx", false, 4},     {u"&lt", false, 2},       {u"&LT=", false, 2},     {u"&nbspx ", false, 5},
  };
  for (const Case &c : cases) {
    const char16_t *end = nullptr;
    EXPECT_EQ(isBareAmpersand(c.text, &end), c.bare) << utf8(c.text);
    EXPECT_EQ(end - c.text, c.end) << utf8(c.text);
  }
  const char16_t *at = nullptr;
  const char16_t *sample = u"AT&T & co &amp; more";
  EXPECT_TRUE(findCharacterReference(sample, &at));
  EXPECT_EQ(at - sample, 10);
  EXPECT_FALSE(findCharacterReference(u"AT&T & co", &at));
  EXPECT_FALSE(findCharacterReference(nullptr, &at));
}

TEST(CharRefs, LookupAndMatchNames) {
  const char16_t *t = nullptr;
  EXPECT_TRUE(StrStore::lookupEntity(StrStore(u"nbsp"), &t, 0));
  EXPECT_EQ(std::u16string_view(t), u"\u00A0");
  EXPECT_TRUE(StrStore::lookupEntity(StrStore(u"nbsp"), &t, 8));
  EXPECT_EQ(std::u16string_view(t), u" ");
  EXPECT_TRUE(StrStore::lookupEntity(StrStore(u"AMP"), &t, 8));
  EXPECT_EQ(std::u16string_view(t), u"&");
  EXPECT_FALSE(StrStore::lookupEntity(StrStore(u"amp;"), &t, 0));

  uint64_t length = 0;
  char16_t unit = 0;
  EXPECT_TRUE(matchEntityName(u"amp", u'&', u"amp;x", &length, &unit));
  EXPECT_EQ(length, 4u);
  EXPECT_EQ(unit, u'&');
  EXPECT_FALSE(matchEntityName(u"amp", u'&', u"amp x", &length, &unit));
  EXPECT_FALSE(matchEntityName(u"amp", u'&', u"am", &length, &unit));
  EXPECT_FALSE(matchEntityName(nullptr, u'&', u"amp;", &length, &unit));
}

TEST(CharRefs, DecodeBasicEntities) {
  const StrStore source(u"a &amp; &lt;b&gt; &quot;c&quot; &apos;");
  StrStore *made = nullptr;
  StrStore *result = StrStore::decodeBasicEntities(&made, source, 0x17);
  std::unique_ptr<StrStore> owner(made);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(result, made);
  EXPECT_EQ(text(*made), u"a & <b> &quot;c&quot; &apos;");
  EXPECT_EQ(text(source), u"a &amp; &lt;b&gt; &quot;c&quot; &apos;");

  StrStore target(u"old");
  StrStore *holder = &target;
  EXPECT_EQ(StrStore::decodeBasicEntities(&holder, source, 8), &target);
  EXPECT_EQ(text(target), u"a &amp; &lt;b&gt; \"c\" &apos;");
  EXPECT_EQ(StrStore::decodeBasicEntities(&holder, StrStore(u"&AMP; &Lt;"), 0xF), &target);
  EXPECT_EQ(text(target), u"&AMP; &Lt;"); // case-sensitive

  StrStore *none = nullptr;
  EXPECT_EQ(StrStore::decodeBasicEntities(&none, source, 1), nullptr);
  EXPECT_EQ(StrStore::decodeBasicEntities(nullptr, source, 0x11), nullptr);
}

// --- encoding ---------------------------------------------------------------------------------------------------

TEST(CharRefs, HtmlEscape) {
  struct Case {
    uint32_t flags;
    std::u16string out;
    int64_t count;
  };
  const std::u16string source = u"<a title=\"x\">Tom & Jerry's</a>";
  const Case cases[] = {
      {0, u"&lt;a title=&quot;x&quot;&gt;Tom &amp; Jerry's&lt;/a&gt;", 7},
      {2, u"<a title=&quot;x&quot;>Tom &amp; Jerry's</a>", 3},
      {0xA, u"&lt;a title=&quot;x&quot;>Tom &amp; Jerry's&lt;/a>", 5},
      {4, u"&lt;a title=\"x\"&gt;Tom &amp; Jerry's&lt;/a&gt;", 5},
      {0x10, u"&lt;a title=&quot;x&quot;&gt;Tom &amp; Jerry&#39;s&lt;/a&gt;", 8},
      {0x30, u"&lt;a title=&quot;x&quot;&gt;Tom &amp; Jerry&apos;s&lt;/a&gt;", 8},
      {0x14, u"&lt;a title=\"x\"&gt;Tom &amp; Jerry's&lt;/a&gt;", 5},
  };
  for (const Case &c : cases) {
    StrStore s(u"previous");
    int64_t count = -1;
    s.htmlEscape(StrStore(source), &count, c.flags);
    EXPECT_EQ(text(s), c.out) << "flags " << c.flags;
    EXPECT_EQ(count, c.count) << "flags " << c.flags;
  }
  StrStore s(u"plain");
  int64_t count = -1;
  EXPECT_EQ(text(s.htmlEscape(StrStore(u"plain text"), &count, 0)), u"plain text");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(text(s.htmlEscape(StrStore(), nullptr, 0)), u"");
  StrStore self(u"1 < 2 & 3");
  EXPECT_EQ(text(self.htmlEscape(self, nullptr, 0)), u"1 &lt; 2 &amp; 3");
}

TEST(CharRefs, EscapesRoundTrip) {
  const char16_t *samples[] = {u"", u"plain", u"<a href=\"x?a=1&b=2\">it's</a>", u"&amp; &lt; &#38;",
                               u"\u00A0\u00E9\U0001F600"};
  for (const char16_t *sample : samples) {
    for (uint32_t flags : {0u, 0x10u, 0x30u}) {
      StrStore s;
      s.htmlEscape(StrStore(sample), nullptr, flags);
      s.decodeEntities(0);
      EXPECT_EQ(text(s), sample) << utf8(sample) << " flags " << flags;
    }
    for (uint32_t flags : {0u, 2u}) { // flag 1 would keep a literal '&'
      StrStore s;
      s.encodeNumericReferences(StrStore(sample), nullptr, flags);
      s.decodeEntities(0);
      EXPECT_EQ(text(s), sample) << utf8(sample) << " flags " << flags;
    }
  }
}

TEST(CharRefs, EncodeNumericReferences) {
  struct Case {
    std::u16string in;
    uint32_t flags;
    std::u16string out;
    int64_t count;
  };
  const Case cases[] = {
      {u"a\u00E9\U0001F600", 3, u"a&#xe9;&#x1f600;", 2},
      {u"a\u00E9\U0001F600", 1, u"a&#233;&#128512;", 2},
      {u"a\u00E9\U0001F600", 2, u"&#x61;&#xe9;&#x1f600;", 3},
      {u"a\u00E9\U0001F600", 0, u"&#97;&#233;&#128512;", 3},
      {u"\xD800x\xDC00", 1, u"&#55296;x&#56320;", 2}, // lone surrogates stay units
      {u"", 0, u"", 0},
  };
  for (const Case &c : cases) {
    StrStore s(u"previous");
    int64_t count = -1;
    s.encodeNumericReferences(StrStore(c.in), &count, c.flags);
    EXPECT_EQ(text(s), c.out) << "flags " << c.flags;
    EXPECT_EQ(count, c.count);
    EXPECT_GE(s.capacity, 2048u);
  }
  StrStore self(u"\u00E9t\u00E9");
  self.encodeNumericReferences(self, nullptr, 1);
  EXPECT_EQ(text(self), u"&#233;t&#233;");
}

TEST(CharRefs, AppendCodePoint) {
  struct Case {
    uint32_t cp;
    std::u16string appended;
  };
  const Case cases[] = {
      {0, u""},           {0x41, u"A"},        {0xFFFF, u"\xFFFF"},           {0xD800, u"\uFFFD"},
      {0xDFFF, u"\uFFFD"}, {0x10000, u"\U00010000"}, {0x10FFFF, u"\U0010FFFF"}, {0x110000, u"\uFFFD"},
      {0xFFFFFFFF, u"\uFFFD"},
  };
  for (const Case &c : cases) {
    StrStore s(u"x");
    s.appendCodePoint(c.cp);
    EXPECT_EQ(text(s), u"x" + c.appended) << std::hex << c.cp;
  }
}

// --- backslash escapes and quoted literals ----------------------------------------------------------------------

TEST(CharRefs, AddEscapes) {
  const std::u16string source = u"a\\b\"c/d\n\t\r\b\f\a\x01";
  struct Case {
    int mode;
    std::u16string out;
  };
  const Case cases[] = {
      {0, u"a\\\\b\\\"c\\/d\\n\\t\\r\\b\\f\a\x01"},
      {1, u"a\\\\b\"c/d\\n\\t\\r\\b\\f\\a\x01"},
      {2, u"a\\\\b\"c/d\\n\\t\\r\\b\\f\a\x01"},
  };
  for (const Case &c : cases) {
    StrStore s(source);
    EXPECT_EQ(text(s.addEscapes(c.mode)), c.out) << "mode " << c.mode;
  }
  StrStore plain(u"nothing to escape");
  EXPECT_EQ(text(plain.addEscapes(0)), u"nothing to escape");
}

TEST(CharRefs, ParseQuotedString) {
  struct Case {
    const char16_t *text;
    bool strict;
    bool ok;
    std::u16string out;
    uint32_t errors;
    long end; // offset of the end pointer, -1 for null
  };
  const Case cases[] = {
      {u"  \"abc\" rest", true, true, u"abc", 0, 7},
      {u"\"\"", true, true, u"", 0, 2},
      {u"\"\\\"\\/\\\\\\b\\f\\n\\r\\t\"", true, true, u"\"/\\\b\f\n\r\t", 0, 18},
      {u"\"\\u0041\\u00e9\\u0000!\"", true, true, u"A\u00E9!", 0, 21},
      {u"\"\\u12345\"", true, true, u"\u12345", 0, 9},
      {u"abc", true, false, u"", 0, -1},
      {u"", true, false, u"", 0, -1},
      {u"\"a\tb\"", true, false, u"a", 1, 2},
      {u"\"a\x85\"", false, false, u"a", 1, 2},
      {u"\"abc", true, false, u"abc", 1, 4},
      {u"\"a\\xb\"", true, false, u"a", 2, 2},
      {u"\"a\\xb\"", false, true, u"a\\xb", 0, 6},
      {u"\"a\\u12\"", false, false, u"a", 2, 2},
      {u"\"a\\", false, false, u"a\\", 1, 3},
  };
  for (const Case &c : cases) {
    StrStore out(u"previous");
    const char16_t *end = u"";
    uint32_t errors = 99;
    EXPECT_EQ(parseQuotedString(&out, c.text, &end, &errors, c.strict), c.ok) << utf8(c.text);
    EXPECT_EQ(text(out), c.out) << utf8(c.text);
    EXPECT_EQ(errors, c.errors) << utf8(c.text);
    EXPECT_EQ(end ? end - c.text : -1, c.end) << utf8(c.text);
  }
  // Without an out string an unknown escape always fails.
  uint32_t errors = 0;
  EXPECT_FALSE(parseQuotedString(nullptr, u"\"a\\xb\"", nullptr, &errors, false));
  EXPECT_EQ(errors, kQuotedStringBadEscape);
  EXPECT_TRUE(parseQuotedString(nullptr, u"\"a\\nb\"", nullptr, nullptr, true));
  EXPECT_FALSE(parseQuotedString(nullptr, nullptr, nullptr, nullptr, true));
}

TEST(CharRefs, AddEscapesThenParseRoundTrip) {
  const char16_t *samples[] = {u"", u"plain", u"a\\b\"c/d", u"line\nnext\ttab\rcr\bbs\fff", u"\u00E9\U0001F600"};
  for (const char16_t *sample : samples) {
    StrStore escaped(sample);
    escaped.addEscapes(0);
    std::u16string literal = u"\"" + text(escaped) + u"\"";
    StrStore back;
    ASSERT_TRUE(parseQuotedString(&back, literal.c_str(), nullptr, nullptr, true)) << utf8(sample);
    EXPECT_EQ(text(back), sample);
  }
}

TEST(CharRefs, IsJsonPlainChar) {
  for (char16_t c : {u'a', u' ', u'~', char16_t(0xA0), char16_t(0x2028), char16_t(0xFFFF)}) {
    EXPECT_TRUE(isJsonPlainChar(c)) << int(c);
  }
  for (char16_t c : {u'"', u'\\', char16_t(0), char16_t(0x1F), char16_t(0x7F), char16_t(0x9F)}) {
    EXPECT_FALSE(isJsonPlainChar(c)) << int(c);
  }
}

// --- style-sheet escapes ----------------------------------------------------------------------------------------

TEST(CharRefs, ReadCssEscape) {
  struct Case {
    const char16_t *text;
    uint32_t value;
    long consumed;
  };
  const Case cases[] = {
      {u"\\41 x", 0x41, 4},    {u"\\41x", 0x41, 3},        {u"\\1234567", 0x123456, 7}, {u"\\00e9\r\n", 0xE9, 6},
      {u"\\10FFFF", 0x10FFFF, 7}, {u"\\0", 0, 2},           {u"\\g", u'g', 2},           {u"\\ ", u' ', 2},
      {u"\\", 0xFFFD, 1},
  };
  for (const Case &c : cases) {
    const char16_t *p = c.text;
    EXPECT_EQ(readCssEscape(p), c.value) << utf8(c.text);
    EXPECT_EQ(p - c.text, c.consumed) << utf8(c.text);
    const char16_t *end = nullptr;
    EXPECT_EQ(readCssEscapeAt(c.text, &end), c.value);
    EXPECT_EQ(end - c.text, c.consumed);
  }
  const char16_t *end = nullptr;
  EXPECT_TRUE(isCssEscape(u"\\41 b", &end));
  EXPECT_EQ(*end, u'b');
  EXPECT_TRUE(isCssEscape(u"\\\t", &end));
  for (const char16_t *no : {u"\\", u"\\\n", u"\\\f", u"\\\r", u"a"}) EXPECT_FALSE(isCssEscape(no, &end));
  EXPECT_FALSE(isCssEscape(nullptr, &end));
}

// --- hexadecimal digits -----------------------------------------------------------------------------------------

TEST(CharRefs, ParseHexNumber) {
  struct Case {
    const char16_t *text;
    uint32_t flags;
    bool ok;
    int64_t count;
    uint32_t kind;
  };
  const Case cases[] = {
      {u"#abcd", 0x90, false, 4, 2},
      {u"#abc", 0x90, true, 3, 2},
      {u"abc", 0x90, true, 3, 0},
      {u"abc", 0x200, false, 0, 0},
      {u"#a0B0c0", 0x20A, true, 6, 2},
      {u"#a0b0c0 ", 0x20A, false, 6, 2},
      {u"a0b0c", 8, false, 5, 0},
      {u"1o2O33", 0, true, 6, 1},
      {u"1o2O33", 0x20, false, 6, 1},
      {u"1o2O33", 1, true, 1, 0},
      {u"1o2O33", 3, false, 1, 0},
      {u"##a0b0c0", 4, true, 6, 2},
      {u"#a0b0c0", 4, false, 0, 0},
      {u"abc", 0x40, false, 3, 0},
      {u"abc", 0x140, true, 3, 2},
      {u"#", 0x10, false, 0, 2},
      {u"xyz", 0, false, 0, 0},
      {u"", 0, false, 0, 0},
      {nullptr, 0, false, 0, 0},
  };
  for (const Case &c : cases) {
    int64_t count = -1;
    uint32_t kind = 99;
    const std::string name = (c.text ? utf8(c.text) : "null") + " flags " + std::to_string(c.flags);
    EXPECT_EQ(parseHexNumber(c.text, &count, &kind, c.flags), c.ok) << name;
    EXPECT_EQ(count, c.count) << name;
    EXPECT_EQ(kind, c.kind) << name;
  }
}

// --- XML names --------------------------------------------------------------------------------------------------

TEST(CharRefs, XmlNameCharacters) {
  for (char16_t c : {u'a', u'Z', u':', u'_', u'-', u'.', u'0', u'9', char16_t(0xB7), char16_t(0xC0), char16_t(0x300),
                     char16_t(0x37F), char16_t(0x203F), char16_t(0x3001), char16_t(0xFFFD)}) {
    EXPECT_TRUE(isXmlNameChar(c)) << std::hex << int(c);
  }
  for (char16_t c : {u' ', u'/', u'>', char16_t(0xD7), char16_t(0xF7), char16_t(0x37E), char16_t(0x2000),
                     char16_t(0x3000), char16_t(0xD800), char16_t(0xDFFF), char16_t(0xE000), char16_t(0xFFFE)}) {
    EXPECT_FALSE(isXmlNameChar(c)) << std::hex << int(c);
  }
  for (char16_t c : {char16_t(0xC0), char16_t(0x37F), char16_t(0x200C), char16_t(0x3001), char16_t(0xFDF0)}) {
    EXPECT_TRUE(isXmlNameStartCharNonAscii(c)) << std::hex << int(c);
  }
  for (char16_t c : {u'a', u'_', u'-', char16_t(0xB7), char16_t(0x300), char16_t(0x203F), char16_t(0x3000)}) {
    EXPECT_FALSE(isXmlNameStartCharNonAscii(c)) << std::hex << int(c);
  }
}

TEST(CharRefs, IsXmlNameFollowedBySpace) {
  struct Case {
    const char16_t *text;
    bool result;
  };
  const Case cases[] = {
      {u"div class", true}, {u"div\tx", true}, {u"div\n", true},  {u"x:y-z.1 ", true},   {u":x\r", true},
      {u"\u00E9t\u00E9 ", true}, {u"div", false}, {u"div/", false}, {u"div\f", false}, {u"1div ", false},
      {u"-x ", false},      {u"\u00B7x ", false}, {u" div", false}, {u"", false},        {nullptr, false},
  };
  for (const Case &c : cases) EXPECT_EQ(isXmlNameFollowedBySpace(c.text), c.result) << utf8(c.text ? c.text : u"");
}

} // namespace
