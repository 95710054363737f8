/*
 * Checks the u16 helpers against literal inputs and expected results: comparing, character
 * classes, number parsing, printf-style formatting and conversion to and from UTF-8. The tests
 * share no data, so their order does not matter; the one that switches the process locale puts it
 * back itself. Larger sets of inputs sit in tables walked by a loop, and since the checks are
 * EXPECT macros, a failing row does not stop the rows after it.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdint>

namespace {

TEST(Text, CompareAndCase) {
  // A null string counts as empty: its length is 0 and it equals u"".
  EXPECT_EQ(u16::length(nullptr), 0u);
  EXPECT_EQ(u16::compare(nullptr, u""), 0);
  EXPECT_LT(u16::compare(u"abc", u"abd"), 0);
  EXPECT_EQ(u16::compareN(u"abcx", u"abcy", 3), 0);
  EXPECT_EQ(u16::compareNoCase(u"ÄBC", u"äbc"), 0);
  EXPECT_NE(u16::compareNoCase(u"abc", u"abd"), 0);
  EXPECT_EQ(u16::compareNoCaseN(u"HELLOx", u"hello", 5), 0);
  EXPECT_EQ(u16::toUpper(u'ß'), u'ß'); // no single-unit upper case
  EXPECT_EQ(u16::toUpper(u'é'), u'É');
  // Half of a surrogate pair has no case and comes back unchanged.
  EXPECT_EQ(u16::toLower(0xD800), 0xD800);
}

TEST(Text, Classes) {
  // The classes reach past ASCII: 0x0663, an Arabic-Indic digit, is a digit, and 0x3000 is a space
  // though not an HTML one. A lone surrogate counts as printable.
  struct Case {
    char16_t c;
    bool space, html, alpha, digit, print;
  } cases[] = {
      {u' ', true, true, false, false, true},   {u'\v', true, false, false, false, false},
      {0x00A0, true, false, false, false, true}, {0x3000, true, false, false, false, true},
      {u'é', false, false, true, false, true},  {0x0663, false, false, false, true, true},
      {0x0085, true, false, false, false, false}, {0xD83D, false, false, false, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.c));
    EXPECT_EQ(u16::isSpace(c.c), c.space);
    EXPECT_EQ(u16::isHtmlSpace(c.c), c.html);
    EXPECT_EQ(u16::isAlpha(c.c), c.alpha);
    EXPECT_EQ(u16::isDigit(c.c), c.digit);
    EXPECT_EQ(u16::isPrint(c.c), c.print);
  }
}

TEST(Text, NumbersSaturateLikeA32BitLong) {
  // `used` is the distance from the start to the end pointer, so skipped spaces, sign and prefix
  // count: "  42xyz" uses 4. Digits past the limit are still consumed, "0xg" stops after its 0,
  // and "abc" leaves the end at the start.
  struct Case {
    const char16_t *in;
    int base;
    int32_t value;
    size_t used;
  } cases[] = {
      {u"  42xyz", 10, 42, 4},          {u"-17", 10, -17, 3},
      {u"2147483647", 10, 2147483647, 10}, {u"2147483648", 10, INT32_MAX, 10},
      {u"-2147483648", 10, INT32_MIN, 11}, {u"-99999999999999999999", 10, INT32_MIN, 21},
      {u"0x1F", 16, 31, 4},             {u"0x1F", 0, 31, 4},
      {u"017", 0, 15, 3},               {u"abc", 10, 0, 0},
      {u"0xg", 16, 0, 1},               {u"\u3000 5", 10, 5, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.in));
    const char16_t *end = nullptr;
    EXPECT_EQ(u16::toLong(c.in, &end, c.base), c.value);
    EXPECT_EQ(static_cast<size_t>(end - c.in), c.used);
  }
  // One above the maximum clamps here and for toULong; the toUInt64 input is exactly the maximum.
  EXPECT_EQ(u16::toInt64(u"9223372036854775808", nullptr, 10), INT64_MAX);
  EXPECT_EQ(u16::toUInt64(u"18446744073709551615", nullptr, 10), UINT64_MAX);
  EXPECT_EQ(u16::toULong(u"4294967296", nullptr, 10), UINT32_MAX);
  EXPECT_EQ(u16::toInt(nullptr), 0);
  const char16_t *end = nullptr;
  EXPECT_DOUBLE_EQ(u16::toDouble(u" 2.5e1px", &end), 25.0);
  EXPECT_EQ(*end, u'p');
}

TEST(Text, FormatIgnoresTheProcessLocale) {
  // A host may switch its locale to one with a decimal comma; the texts keep the point.
  const char *previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string that the query returned.
  std::string saved = previous ? previous : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(u16::formatString(u"%lf|%.2f", 1.5, 2.0), u"1.500000|2.00");
  std::setlocale(LC_NUMERIC, saved.c_str());

  // %s takes UTF-16 while %hs and %S take UTF-8. A * reads its width from the arguments, so 4, 1
  // gives "   1"; an unknown %q and a final lone % are copied as they stand.
  struct Case {
    std::u16string got, expected;
  } cases[] = {
      {u16::formatString(u"%d %u %lld %llu", -1, 3000000000u, -5LL, 5ULL), u"-1 3000000000 -5 5"},
      {u16::formatString(u"%04X %02x %llx %I64d", 0xab, 0x5, 0xffffffffffULL, 7LL), u"00AB 05 ffffffffff 7"},
      {u16::formatString(u"[%5s|%-5s|%.2s]", u"ab", u"cd", u"efgh"), u"[   ab|cd   |ef]"},
      {u16::formatString(u"%c%hs%S", u'é', "ü", "x"), u"éüx"},
      {u16::formatString(u"%s", static_cast<const char16_t *>(nullptr)), u"(null)"},
      {u16::formatString(u"100%% %q %"), u"100% %q %"},
      {u16::formatString(u"%*d|%-*d|%.3d", 4, 1, 3, 2, 7), u"   1|2  |007"},
  };
  for (const Case &c : cases) EXPECT_EQ(c.got, c.expected);

  char16_t small[4];
  // The result is the full length, 6, although only three digits and the terminator fit.
  EXPECT_EQ(u16::format(small, 4, u"%d", 123456), 6u);
  EXPECT_EQ(std::u16string(small), u"123");
}

TEST(Text, Utf8Boundaries) {
  EXPECT_EQ(u16::fromUtf8("a\xC3\xA9\xF0\x9F\x98\x80"), u"aé\U0001F600");
  EXPECT_EQ(u16::fromUtf8("\xC3"), u"\uFFFD");
  // These three bytes give a single U+FFFD, whereas the overlong pair below gives one for each
  // byte.
  EXPECT_EQ(u16::fromUtf8("\xED\xA0\x80x"), u"\uFFFDx"); // an encoded surrogate
  EXPECT_EQ(u16::fromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD"); // overlong
  EXPECT_EQ(u16::toUtf8(u"é\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
  const char16_t lone[] = {u'a', 0xD800, u'b', 0};
  // The literal is split so that the b is not read as another digit of the \xBD escape.
  EXPECT_EQ(u16::toUtf8(lone), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(u16::toUtf8(static_cast<const char16_t *>(nullptr)), "");
  // ASCII before, between and after the other units; a pair cut by the end; only ASCII; nothing.
  EXPECT_EQ(u16::toUtf8(u"abc\u00e9d\U0001F600ef"), "abc\xC3\xA9" "d\xF0\x9F\x98\x80" "ef");
  const char16_t cut[] = {u'x', u'y', 0xD83D, 0};
  EXPECT_EQ(u16::toUtf8(cut), "xy\xEF\xBF\xBD");
  EXPECT_EQ(u16::toUtf8(u"plain ASCII text\x7f"), "plain ASCII text\x7f");
  EXPECT_EQ(u16::toUtf8(std::u16string_view()), "");
  // The first character that needs three bytes, then the last that fits in two.
  EXPECT_EQ(u16::toUtf8(u"\u0800\u07ff"), "\xE0\xA0\x80\xDF\xBF");
}

} // namespace
