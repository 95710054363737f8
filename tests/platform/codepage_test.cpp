// Code-page conversions, the user's number conventions and system error texts.
#include "platform/codepage.h"
#include "platform/locale_numbers.h"
#include "platform/system_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::u16string decoded(int32_t codePage, const std::string &bytes, bool strict = false) {
  std::u16string out;
  EXPECT_TRUE(codepage::decode(codePage, bytes.data(), bytes.size(), out, strict).ok) << codePage;
  return out;
}

std::string encoded(int32_t codePage, std::u16string_view text) {
  std::string out;
  EXPECT_TRUE(codepage::encode(codePage, text, out, true).ok) << codePage;
  return out;
}

TEST(Codepage, RoundTripsPerCodePage) {
  struct Case {
    int32_t codePage;
    std::u16string text;
    std::string bytes;
  };
  const Case cases[] = {
      {0, u"A\u00E9\u4F8B", "A\xC3\xA9\xE4\xBE\x8B"},                // the ANSI code page is UTF-8
      {3, u"\u20AC\U0001F600", "\xE2\x82\xAC\xF0\x9F\x98\x80"},       // so is the thread's
      {1252, u"\u20AC\u0081\u008D\u008F\u0090\u009D\u0178\u00FF", "\x80\x81\x8D\x8F\x90\x9D\x9F\xFF"},
      {1250, u"\u0141\u00F3d\u017A", "\xA3\xF3\x64\x9F"},
      {1251, u"\u0416\u0436", "\xC6\xE6"},
      {1253, u"\u03A9", "\xD9"},
      {1254, u"\u011F", "\xF0"},
      {1255, u"\u05D0", "\xE0"},
      {1256, u"\u0627", "\xC7"},
      {1257, u"\u0161", "\xF0"},
      {1258, u"\u20AB", "\xFE"},
      {437, u"\u00C7\u2591", "\x80\xB0"},
      {850, u"\u00C7\u00D8", "\x80\x9D"},
      {874, u"\u0E01", "\xA1"},
      {20127, u"Az~", "Az~"},
      {20866, u"\u0416", "\xF6"},
      {28591, u"\u0080\u00FF", "\x80\xFF"},
      {28592, u"\u0141", "\xA3"},
      {28595, u"\u0416", "\xB6"},
      {28597, u"\u03A9", "\xD9"},
      {28599, u"\u011F", "\xF0"},
      {28605, u"\u20AC", "\xA4"},
      {932, u"\u3042\uFF71A", "\x82\xA0\xB1\x41"},
      {936, u"\u4E2D", "\xD6\xD0"},
      {949, u"\uAC00", "\xB0\xA1"},
      {950, u"\u4E2D", "\xA4\xA4"},
      {50220, u"A\u3042", std::string("A\x1B$B$\"\x1B(B")},
      {51932, u"\u3042", "\xA4\xA2"},
      {51949, u"\uAC00", "\xB0\xA1"},
      {54936, u"\u20AC\U00010000", std::string("\xA2\xE3\x90\x30\x81\x30")},
      {65000, u"A\u20AC", "A+IKw-"},
      {65001, u"\u20AC\U0001F600", "\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {1200, u"A\U0001F600", std::string("A\0\x3D\xD8\x00\xDE", 6)},
      {1201, u"A\U0001F600", std::string("\0A\xD8\x3D\xDE\x00", 6)},
      {12000, u"A\U0001F600", std::string("A\0\0\0\x00\xF6\x01\x00", 8)},
      {12001, u"A\U0001F600", std::string("\0\0\0A\x00\x01\xF6\x00", 8)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.codePage);
    EXPECT_TRUE(codepage::isKnown(c.codePage));
    EXPECT_EQ(decoded(c.codePage, c.bytes, true), c.text);
    EXPECT_EQ(encoded(c.codePage, c.text), c.bytes);
  }
}

TEST(Codepage, EveryCodePageOfTheTableRoundTrips) {
  const int32_t pages[] = {0,     1,     2,     3,     37,    437,   500,   708,   720,   737,   775,   850,
                           852,   855,   857,   858,   860,   861,   862,   863,   864,   865,   866,   869,
                           870,   874,   875,   932,   936,   949,   950,   1026,  1047,  1140,  1149,  1200,
                           1201,  1250,  1258,  10000, 10006, 10007, 10029, 10081, 12000, 12001, 20127, 20866,
                           20932, 20936, 21866, 28591, 28600, 28601, 28603, 28604, 28605, 38598, 50220, 50221,
                           50222, 50225, 50227, 50229, 51932, 51936, 51949, 52936, 54936, 57002, 57011, 65000,
                           65001};
  for (int32_t page : pages) {
    SCOPED_TRACE(page);
    ASSERT_NE(codepage::converterName(page), nullptr);
    EXPECT_EQ(decoded(page, encoded(page, u"Az09 .")), u"Az09 .") << codepage::converterName(page);
  }
}

TEST(Codepage, UnknownCodePagesFail) {
  for (int32_t page : {42, 1361, 28602, 99999, -1, -99999}) {
    SCOPED_TRACE(page);
    EXPECT_FALSE(codepage::isKnown(page));
    EXPECT_EQ(codepage::converterName(page), nullptr);
    std::u16string text = u"old";
    errno = 0;
    EXPECT_FALSE(codepage::decode(page, "A", 1, text).ok);
    EXPECT_EQ(text, u"");
    EXPECT_EQ(errno, EINVAL);
    std::string bytes = "old";
    EXPECT_FALSE(codepage::encode(page, u"A", bytes).ok);
    EXPECT_EQ(bytes, "");
  }
}

TEST(Codepage, DecodeReplacesOrRefusesInvalidSequences) {
  struct Case {
    int32_t codePage;
    std::string bytes;
    std::u16string replaced; // without strict
    size_t errorOffset;      // with strict
  };
  const Case cases[] = {
      {65001, "A\xC3(", u"A\uFFFD(", 1},
      {65001, "AB\xE2\x82", u"AB\uFFFD", 2},                    // cut off by the end
      {65001, "\xED\xA0\x80Z", u"\uFFFD\uFFFD\uFFFDZ", 0},      // an encoded surrogate
      {65001, "ok\xC0\x80", u"ok\uFFFD\uFFFD", 2},              // an overlong form
      {65001, "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", 0}, // beyond U+10FFFF
      {0, "caf\xE9!", u"caf\uFFFD!", 3},                       // Latin-1 is not text in the ANSI code page
      {932, "A\x82", u"A\uFFFD", 1},
      {20127, "a\x80", u"a\uFFFD", 1},
      {1200, std::string("A\0B", 3), u"A\uFFFD", 2},            // an odd byte count
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.codePage);
    SCOPED_TRACE(c.bytes);
    std::u16string out;
    codepage::DecodeResult lenient = codepage::decode(c.codePage, c.bytes.data(), c.bytes.size(), out);
    EXPECT_TRUE(lenient.ok);
    EXPECT_TRUE(lenient.replaced);
    EXPECT_EQ(out, c.replaced);

    errno = 0;
    codepage::DecodeResult strict = codepage::decode(c.codePage, c.bytes.data(), c.bytes.size(), out, true);
    EXPECT_FALSE(strict.ok);
    EXPECT_EQ(strict.errorOffset, c.errorOffset);
    EXPECT_EQ(out, u"");
    EXPECT_EQ(errno, EILSEQ);
  }
}

TEST(Codepage, DecodeKeepsMarksAndCountsDoubleByteCharactersOnce) {
  EXPECT_EQ(decoded(65001, "\xEF\xBB\xBF" "A"), u"\uFEFFA");
  EXPECT_EQ(decoded(1200, std::string("\xFF\xFE" "A\0", 4)), u"\uFEFFA");
  EXPECT_EQ(decoded(932, "\x82\xA0").size(), 1u);
  std::u16string out = u"old";
  EXPECT_TRUE(codepage::decode(65001, nullptr, 0, out).ok);
  EXPECT_EQ(out, u"");
}

TEST(Codepage, EncodeUsesTheDefaultCharacterOrRefuses) {
  struct Case {
    int32_t codePage;
    std::u16string text;
    std::string replaced; // without strict
    size_t errorOffset;   // with strict
  };
  const Case cases[] = {
      {1252, u"A\u0100B", "A?B", 1},
      {1252, u"\u4E2D", "?", 0},
      {932, u"x\uAC00", "x?", 1},
      {37, u"A\u4E2D", "\xC1\x6F", 1},  // the EBCDIC question mark
      {20127, u"caf\u00E9", "caf?", 3},
      {65001, u"A\xD800" u"B", "A\xEF\xBF\xBD" "B", 1}, // a lone high surrogate
      {65001, u"AB\xDC00", "AB\xEF\xBF\xBD", 2},          // a lone low surrogate
      {65001, u"AB\xD800", "AB\xEF\xBF\xBD", 2},          // a high surrogate at the end
      {0, u"A\xD800" u"B", "A\xEF\xBF\xBD" "B", 1},     // the ANSI code page has no default character either
      {1200, u"\xDC00", "\xFD\xFF", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.codePage);
    std::string out;
    codepage::EncodeResult lenient = codepage::encode(c.codePage, c.text, out);
    EXPECT_TRUE(lenient.ok);
    EXPECT_TRUE(lenient.usedDefaultChar);
    EXPECT_EQ(out, c.replaced);

    errno = 0;
    codepage::EncodeResult strict = codepage::encode(c.codePage, c.text, out, true);
    EXPECT_FALSE(strict.ok);
    EXPECT_EQ(strict.errorOffset, c.errorOffset);
    EXPECT_EQ(out, "");
    EXPECT_EQ(errno, EILSEQ);
  }
  std::string out;
  codepage::EncodeResult plain = codepage::encode(1252, u"plain", out);
  EXPECT_TRUE(plain.ok);
  EXPECT_FALSE(plain.usedDefaultChar);
}

TEST(Codepage, LongTextsOutgrowTheFirstBuffer) {
  std::u16string text;
  for (int i = 0; i < 5000; ++i) text += u"\u4E2D\U0001F600";
  std::string utf8 = encoded(65001, text);
  EXPECT_EQ(utf8.size(), 5000u * 7);
  EXPECT_EQ(decoded(65001, utf8), text);
  std::string utf32 = encoded(12000, text);
  EXPECT_EQ(decoded(12000, utf32), text);
}

// ---------------------------------------------------------------------------------------------------------------
// Number conventions

TEST(LocaleNumbers, FormatIntegerFollowsTheConventions) {
  localenumbers::NumberConventions plain; // groups of 3, ",", "-" in front
  localenumbers::NumberConventions dotted;
  dotted.thousandsSeparator = u".";
  localenumbers::NumberConventions ungrouped;
  ungrouped.grouping = 0;
  localenumbers::NumberConventions four;
  four.grouping = 4;
  four.thousandsSeparator = u"'";
  struct Case {
    const localenumbers::NumberConventions &c;
    int64_t value;
    std::u16string text;
  };
  const Case cases[] = {
      {plain, 0, u"0"},
      {plain, 999, u"999"},
      {plain, 1000, u"1,000"},
      {plain, 1234567, u"1,234,567"},
      {plain, -1234, u"-1,234"},
      {plain, INT64_MIN, u"-9,223,372,036,854,775,808"},
      {plain, INT64_MAX, u"9,223,372,036,854,775,807"},
      {dotted, 1234567, u"1.234.567"},
      {ungrouped, -1234567, u"-1234567"},
      {four, 123456789, u"1'2345'6789"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(localenumbers::formatInteger(c.value, c.c), c.text) << c.value;
  }

  localenumbers::NumberConventions sign = plain;
  const std::u16string orders[] = {u"(1,234)", u"-1,234", u"- 1,234", u"1,234-", u"1,234 -"};
  for (int order = 0; order < 5; ++order) {
    sign.negativeOrder = order;
    EXPECT_EQ(localenumbers::formatInteger(-1234, sign), orders[order]) << order;
    EXPECT_EQ(localenumbers::formatInteger(1234, sign), u"1,234") << order;
  }
}

TEST(LocaleNumbers, LocalesGiveTheirSeparators) {
  struct Case {
    const char *locale;
    std::u16string positive; // 1234567
    std::u16string negative; // -1234
  };
  const Case cases[] = {
      {"en_US", u"1,234,567", u"-1,234"},
      {"de_DE", u"1.234.567", u"-1.234"},
      {"fr_FR", u"1\u202F234\u202F567", u"-1\u202F234"},
      {"de_CH", u"1\u2019234\u2019567", u"-1\u2019234"},
      {"hi_IN", u"1,234,567", u"-1,234"}, // only the first group size counts
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.locale);
    localenumbers::NumberConventions conventions;
    ASSERT_TRUE(localenumbers::readNumberConventions(c.locale, conventions));
    EXPECT_EQ(localenumbers::formatInteger(1234567, conventions), c.positive);
    EXPECT_EQ(localenumbers::formatInteger(-1234, conventions), c.negative);
  }
  localenumbers::NumberConventions de;
  ASSERT_TRUE(localenumbers::readNumberConventions("de_DE", de));
  EXPECT_EQ(de.decimalSeparator, u",");
  EXPECT_EQ(de.grouping, 3);
  EXPECT_TRUE(de.leadingZero);
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment : public testing::Test {
protected:
  void SetUp() override {
    for (const char *name : kNames) {
      const char *value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
      else unsetenv(kNames[i]);
    }
  }
  static constexpr const char *kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, UserLocaleComesFromTheEnvironment) {
  EXPECT_EQ(localenumbers::userNumericLocale(), "en_US");
  setenv("LANG", "C", 1);
  EXPECT_EQ(localenumbers::userNumericLocale(), "en_US");
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(localenumbers::userNumericLocale(), "fr_FR");
  setenv("LC_NUMERIC", "de_CH@euro", 1);
  EXPECT_EQ(localenumbers::userNumericLocale(), "de_CH");
  setenv("LC_ALL", "", 1); // empty values do not count
  EXPECT_EQ(localenumbers::userNumericLocale(), "de_CH");
  setenv("LC_ALL", "POSIX", 1);
  EXPECT_EQ(localenumbers::userNumericLocale(), "en_US");
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  localenumbers::NumberConventions conventions;
  ASSERT_TRUE(localenumbers::readNumberConventions(localenumbers::userNumericLocale(), conventions));
  EXPECT_EQ(localenumbers::formatInteger(1234567, conventions), u"1.234.567");
}

// ---------------------------------------------------------------------------------------------------------------
// System errors

TEST(SystemError, TextsOfErrorNumbers) {
  std::u16string text;
  EXPECT_TRUE(syserror::errorText(ENOENT, text));
  EXPECT_EQ(text, u"No such file or directory");
  for (int32_t code : {-1, 100000}) {
    text = u"old";
    EXPECT_FALSE(syserror::errorText(code, text)) << code;
    EXPECT_EQ(text, u"");
  }
  syserror::setLastError(EACCES);
  EXPECT_EQ(syserror::lastError(), EACCES);
  EXPECT_EQ(errno, EACCES);
}

} // namespace
