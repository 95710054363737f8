// StrStore conversions: 8-bit texts, code pages, UTF-8 output, number and error texts, and the binary string form.
#include "base/byte_reader.h"
#include "base/exception.h"
#include "base/str_store.h"
#include "base/unicode_conv.h"
#include "platform/locale_numbers.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Runs tables of byte inputs through the 8-bit setters, the code page decoders and the binary
// loader, and checks the resulting text, length, capacity and terminator. Many cases start from a
// string that already holds text, which separates a call that replaces it from one that appends,
// clears or leaves it alone. For the binary form, small helpers build the byte image, which a
// reader over memory or over a file then hands to load(). The remaining tests cover the way out to
// UTF-8, where unpaired surrogates raise, and the number and error texts.
std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

// ---------------------------------------------------------------------------------------------------------------
// 8-bit text

TEST(StrStoreConvert, EightBitTextIsUtf8) {
  // A length of -1 means measure up to the NUL. Any other length is an upper bound in bytes, and a
  // NUL before it still ends the text.
  struct Case {
    const char *name;
    const char *bytes;
    int64_t length;
    std::u16string text;
  };
  // Bytes that form no valid sequence become U+FFFD instead of failing the call: a lone E9 before
  // a space gives one, a stray 80 gives one, and C3 A9 cut after its first byte gives one. For a
  // null pointer the count of 5 is ignored.
  const Case cases[] = {
      {"measured", "caf\xC3\xA9", -1, u"caf\u00E9"},
      {"three and four bytes", "\xE4\xBE\x8B \xF0\x9F\x98\x80", -1, u"\u4F8B \U0001F600"},
      {"not UTF-8", "caf\xE9 \x80", -1, u"caf\uFFFD \uFFFD"},
      {"counted inside a sequence", "\xC3\xA9", 1, u"\uFFFD"},
      {"counted", "abcdef", 3, u"abc"},
      {"ends at NUL", "ab\0cd", 5, u"ab"},
      {"empty", "", -1, u""},
      {"zero length", "abc", 0, u""},
      {"null", nullptr, 5, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The old text makes the rows that expect an empty result meaningful: a setter that simply
    // returned would leave "previous" behind.
    StrStore s(u"previous");
    s.setStringAndStringLength(c.bytes, c.length);
    EXPECT_EQ(text(s), c.text);
    EXPECT_EQ(s.string[s.length], 0);
  }
}

TEST(StrStoreConvert, EightBitConstructor) {
  // The literal is split because a hex escape takes every hex digit that follows, so the final e
  // would become part of \x9F. Seven bytes decode to five units, and the terminator makes the
  // capacity 6.
  StrStore s("Gr\xC3\xBC\xC3\x9F" "e");
  EXPECT_EQ(text(s), u"Gr\u00FC\u00DFe");
  EXPECT_EQ(s.capacity, 6u); // as the setter: exactly the length and the terminator

  // The cast selects the 8-bit constructor. Its null result has no storage at all, not even the
  // waiting block that the bare null below receives.
  StrStore empty(static_cast<const char *>(nullptr));
  EXPECT_EQ(empty.length, 0u);
  EXPECT_EQ(empty.string, nullptr);

  StrStore wide(nullptr); // a bare null still means the wide constructor: its default block waits
  EXPECT_EQ(wide.length, 0u);
  EXPECT_EQ(wide.string, StrStore::lazyText);
  wide.appendChar(u'x');
  EXPECT_EQ(wide.capacity, StrStore::defaultCapacity);
}

TEST(StrStoreConvert, AppendA) {
  struct Case {
    const char *name;
    const char *bytes;
    int64_t n;
    std::u16string text;
  };
  // The count is in bytes and is again cut at a NUL: three bytes of a, NUL, b append a single
  // unit. Null, empty and zero-count input leave the prefix untouched.
  const Case cases[] = {
      {"measured", "xyz\xC2\xA9", -1, u"pre:xyz\u00A9"},
      {"first bytes", "xyz", 2, u"pre:xy"},
      {"ends at NUL", "a\0b", 3, u"pre:a"},
      {"empty", "", -1, u"pre:"},
      {"null", nullptr, -1, u"pre:"},
      {"zero count", "xyz", 0, u"pre:"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StrStore s(u"pre:");
    s.appendA(c.bytes, c.n);
    EXPECT_EQ(text(s), c.text);
  }
}

TEST(StrStoreConvert, SetStringRangeA) {
  // Split for the same reason: d, e and f are hex digits. The two bytes of the accented letter sit
  // at offsets 3 and 4, so "def" starts at offset 5.
  const char bytes[] = "abc\xC3\xA9" "def";
  struct Case {
    const char *name;
    const char *start;
    const char *end;
    std::u16string text;
  };
  // The end pointer is inclusive, so equal pointers give one unit and bytes + 1 to bytes + 4 gives
  // four bytes but three units. A null end reads on to the terminator.
  const Case cases[] = {
      {"inclusive", bytes + 1, bytes + 4, u"bc\u00E9"},
      {"one byte", bytes, bytes, u"a"},
      {"null end", bytes + 5, nullptr, u"def"},
      {"end before start", bytes + 2, bytes + 1, u""},
      {"null start", nullptr, bytes, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StrStore s(u"previous");
    s.setStringRangeA(c.start, c.end);
    EXPECT_EQ(text(s), c.text);
  }

  StrStore big;
  big.reserve(4096);
  // Setting a short text into an oversized block also gives memory back: the 4096 units are
  // exchanged for a block of the reduced capacity.
  big.setStringRangeA(bytes, bytes + 2);
  EXPECT_EQ(text(big), u"abc");
  EXPECT_EQ(big.capacity, StrStore::reducedCapacity);
}

TEST(StrStoreConvert, NullTextStillPicksTheWideSetter) {
  StrStore s(u"abc");
  // A bare nullptr converts equally well to either pointer type, so this call compiles only while
  // the overloads settle the choice. The count of 4 is ignored, and the string ends up empty but
  // with storage.
  s.setStringAndStringLength(nullptr, 4);
  EXPECT_EQ(s.length, 0u);
  EXPECT_NE(s.string, nullptr);
}

// ---------------------------------------------------------------------------------------------------------------
// Code pages

TEST(StrStoreConvert, SetStringFromCodePage) {
  // The result is the length of the whole string after the call, not the number of units added, or
  // -1 on failure.
  struct Case {
    const char *name;
    std::string bytes;
    int32_t codePage;
    uint32_t flags;
    int64_t result;
    std::u16string text;
  };
  // Appending three units to the eight of "previous" returns 11, and appending nothing returns 8.
  // A failure clears the text even when appending. Input that holds only a UTF-8 mark is a success
  // with 0 units, while an escape sequence that decodes to nothing is a failure with -1. The mark
  // is three bytes long and is dropped before decoding, so the five bytes for page 1200 leave two,
  // which is one unit.
  const Case cases[] = {
      {"UTF-8", "\xE2\x82\xAC\xF0\x9F\x98\x80", 65001, 0, 3, u"\u20AC\U0001F600"},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", 65001, 0, 0, u""},
      {"mark skipped whatever the code page", "\xEF\xBB\xBF" "A", 1252, 0, 1, u"A"},
      {"mark of two bytes is data", "\xEF\xBB", 1252, 0, 2, u"\u00EF\u00BB"},
      {"mark kept when already skipped", "\xEF\xBB\xBF" "A", 1252, StrStore::codePageMarkSkipped, 4,
       u"\u00EF\u00BB\u00BF" "A"},
      {"mark before UTF-16", std::string("\xEF\xBB\xBF" "A\0", 5), 1200, 0, 1, u"A"},
      {"ANSI", "\x80", 1252, 0, 1, u"\u20AC"},
      {"code page 0 is ANSI, UTF-8", "\xE2\x82\xAC", 0, 0, 1, u"\u20AC"},
      {"NULs kept", std::string("A\0B", 3), 1252, 0, 3, std::u16string(u"A\0B", 3)},
      {"Shift_JIS", "\x82\xA0", 932, 0, 1, u"\u3042"},
      {"UTF-16BE", std::string("\0A\0B", 4), 1201, 0, 2, u"AB"},
      {"UTF-32LE", std::string("A\0\0\0", 4), 12000, 0, 1, u"A"},
      {"invalid UTF-8 replaced", "a\xFF" "b", 65001, 0, 3, u"a\uFFFDb"},
      {"append", "xyz", 1252, StrStore::codePageAppend, 11, u"previous" "xyz"},
      {"empty input", "", 65001, 0, 0, u""},
      {"empty input, append", "", 65001, StrStore::codePageAppend, 8, u"previous"},
      {"unknown code page", "abc", 42, 0, -1, u""},
      {"unknown code page, append", "abc", 99999, StrStore::codePageAppend, -1, u""},
      {"nothing decoded", "\x1B(B", 50220, 0, -1, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StrStore s(u"previous");
    // The page number is passed by address. A null address is refused with -1, as the next test
    // shows.
    int32_t page = c.codePage;
    EXPECT_EQ(s.setStringFromCodePage(c.bytes.data(), static_cast<int64_t>(c.bytes.size()), &page, c.flags),
              c.result);
    EXPECT_EQ(text(s), c.text);
    // The rows that expect an empty text do not settle whether a block remains, so the terminator
    // is checked only where there is storage.
    if (s.string) {
      EXPECT_EQ(s.string[s.length], 0);
    }
  }
}

TEST(StrStoreConvert, CodePageValueAndUtf8Forms) {
  StrStore s;
  // This form takes the page by value. Byte A4 is the euro sign in page 28605, while in Latin-1 it
  // is the general currency sign.
  EXPECT_EQ(s.setStringFromCodePageValue("\xA4", 1, 28605, 0), 1);
  EXPECT_EQ(text(s), u"\u20AC");
  EXPECT_EQ(s.setStringFromUtf8("h\xC3\xA9", 3), 2);
  EXPECT_EQ(text(s), u"h\u00E9");
  EXPECT_EQ(s.capacity, 3u); // the decoded block is taken over

  // A null input counts as empty whatever its length says: the result is 0, not -1, and the old
  // text goes.
  EXPECT_EQ(s.setStringFromUtf8(nullptr, 5), 0);
  EXPECT_EQ(text(s), u"");
  s.setString(u"kept");
  // A negative length does not mean "measure" here, unlike in setStringAndStringLength(). Nothing
  // is appended, and the 4 returned is the length of "kept".
  EXPECT_EQ(s.setStringFromUtf8("abc", -1, StrStore::codePageAppend), 4);
  // Without a page the call fails, and the failure clears "kept" just as an unknown page does.
  EXPECT_EQ(s.setStringFromCodePage("abc", 3, nullptr, 0), -1);
  EXPECT_EQ(text(s), u"");
}

TEST(StrStoreConvert, CodePageConversionFlags) {
  struct Case {
    int32_t codePage;
    uint32_t requested;
    uint32_t accepted;
  };
  // A request is accepted whole or turned into 0, never reduced: 65001 accepts 8, but 9 becomes 0
  // and not 8. Neighbouring pages fix the borders, such as 50219 against 50220, 50222 against
  // 50223 and 57011 against 57012.
  const Case cases[] = {
      {1252, 1, 1},   {932, 9, 9},     {65001, 8, 8},   {65001, 9, 0},   {65001, 1, 0},   {0, 1, 0},
      {3, 8, 8},      {54936, 8, 8},
      {54936, 1, 0},  {65000, 8, 0},   {42, 1, 0},      {50220, 1, 0},   {50222, 1, 0},   {50223, 1, 1},
      {50224, 1, 1},  {50225, 1, 0},   {50226, 1, 1},   {50227, 1, 0},   {50228, 1, 1},   {50229, 1, 0},
      {57002, 1, 0},  {57011, 1, 0},   {57012, 1, 1},   {50219, 1, 1},   {1200, 1, 1},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(StrStore::codePageConversionFlags(c.codePage, c.requested), c.accepted)
        << c.codePage << " " << c.requested;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// UTF-8 output

TEST(StrStoreConvert, ToUtf8) {
  EXPECT_EQ(UnicodeConvStd::toUtf8(u""), "");
  // The last character is a surrogate pair in UTF-16 and must come out as one sequence of four
  // bytes, not as two of three bytes.
  EXPECT_EQ(UnicodeConvStd::toUtf8(u"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");

  // A surrogate without its partner is tried at the end, at the start and in the middle. Decoding
  // replaces bad input with U+FFFD, but this direction raises.
  for (std::u16string bad : {std::u16string(u"a\xD800"), std::u16string(u"\xDC00z"), std::u16string(u"x\xD800y")}) {
    try {
      UnicodeConvStd::toUtf8(bad);
      ADD_FAILURE() << "no exception";
    } catch (const UnicodeConvStd::UnicodeConversionException &e) {
      EXPECT_STREQ(e.what(), "Can't get result UTF-8 string length (WideCharToMultiByte failed).");
      EXPECT_EQ(e.errorCode(), static_cast<uint32_t>(EILSEQ));
      EXPECT_EQ(e.direction(), 0u);
    }
  }

  // The length is refused before a unit is read.
  const char16_t unit = u'a';
  try {
    // 2147483648 is one more than the largest 32-bit int, the smallest length that must be
    // refused. The view covers one real unit, so any read beyond it would leave the variable.
    UnicodeConvStd::toUtf8(std::u16string_view(&unit, size_t{2147483648u}));
    ADD_FAILURE() << "no exception";
  } catch (const std::overflow_error &e) {
    EXPECT_STREQ(e.what(), "Input size is too long: size_t-length doesn't fit into int.");
  }
}

// The wrapper turns the exception that toUtf8() raises for an unpaired surrogate into a marker
// text. Null and empty input both clear the output.
TEST(StrStoreConvert, ToUtf8String) {
  std::string out = "old";
  toUtf8String(u"\u00E9", out);
  EXPECT_EQ(out, "\xC3\xA9");
  toUtf8String(nullptr, out);
  EXPECT_EQ(out, "");
  // The null case has just emptied the output, so it is filled again; otherwise the check for the
  // empty text would pass without any work done.
  out = "old";
  toUtf8String(u"", out);
  EXPECT_EQ(out, "");
  toUtf8String(u"a\xD800", out);
  EXPECT_EQ(out, "*** Exception ***");
}

// ---------------------------------------------------------------------------------------------------------------
// Numbers and error texts

TEST(StrStoreConvert, AppendGroupedNumberUsesTheUserLocale) {
  // Separators and grouping depend on the machine, so the expected text is built from the same
  // user conventions instead of being written out.
  localenumbers::NumberConventions user;
  ASSERT_TRUE(localenumbers::readNumberConventions(localenumbers::userNumericLocale(), user));
  // INT64_MIN has no positive counterpart in 64 bits, so a formatter that simply negates its value
  // would overflow on it.
  for (int64_t value : {int64_t{0}, int64_t{999}, int64_t{1234567}, int64_t{-98765}, INT64_MIN}) {
    StrStore s(u"n=");
    s.appendGroupedNumber(value);
    EXPECT_EQ(text(s), u"n=" + localenumbers::formatInteger(value, user)) << value;
  }
}

TEST(StrStoreConvert, SetFormattedDouble) {
  StrStore s(u"old");
  s.setFormattedDouble(1.5, u"%.2f");
  EXPECT_EQ(text(s), u"1.50");
  // The format asks for 100 zero-padded characters, of which 63 are kept. A null format afterwards
  // gives an empty text and does not keep the old one.
  s.setFormattedDouble(2.0, u"%0100.1f"); // cut to 63 units
  EXPECT_EQ(s.length, 63u);
  s.setFormattedDouble(1.0, nullptr);
  EXPECT_EQ(text(s), u"");
}

TEST(StrStoreConvert, GetErrorString) {
  StrStore s(u"old");
  s.getErrorString(2);
  EXPECT_EQ(text(s), u"No such file or directory");
  // This is the HRESULT form of error 2. It is not reduced to 2 but gets the fallback text, like a
  // number that has no message.
  s.getErrorString(0x80070002u);
  EXPECT_EQ(text(s), u"StrStore::getErrorString(): FormatMessage() failed");
  s.getErrorString(100000);
  EXPECT_EQ(text(s), u"StrStore::getErrorString(): FormatMessage() failed");
}

TEST(StrStoreConvert, AppendLastError) {
  StrStore s;
  // errno is set directly before the call because library calls in between may change it. For the
  // same reason the second string is built before its errno is set.
  errno = ENOENT;
  s.appendLastError();
  EXPECT_EQ(text(s), u"GetLastError() returned 2: \"No such file or directory\"");

  // Text already in the string is separated from the message by a semicolon and a space; the empty
  // string above gets no separator.
  StrStore t(u"open failed");
  errno = 100000;
  t.appendLastError();
  EXPECT_EQ(text(t), u"open failed; GetLastError() returned 100000: \"StrStore::getErrorString(): FormatMessage() "
                     u"failed\"");
}

// ---------------------------------------------------------------------------------------------------------------
// Binary string form

void putU32(std::string &out, uint32_t v) {
  // The low byte goes first whatever the byte order of the host: 3 becomes 03 00 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

// One string in the binary form: the kind (when not negative), the count and the data as given.
std::string binary(int64_t kind, uint32_t count, const std::string &data) {
  // The count is written as given and never compared with the data, which lets a case promise more
  // units than it supplies.
  std::string out;
  if (kind >= 0) putU32(out, static_cast<uint32_t>(kind));
  putU32(out, count);
  return out + data;
}

// Units are written one by one without looking at surrogates, so half a pair can be put into the
// data as well.
std::string utf16le(std::u16string_view units) {
  std::string out;
  for (char16_t u : units) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  }
  return out;
}

TEST(StrStoreConvert, LoadBinaryStrings) {
  // Exactly as long as the limit allows. The rows around it add one to the count to cross the
  // border.
  const std::u16string big(StrStore::binaryStringLimit, u'x');
  // The limit and header flags go straight to load(): the first refuses counts above
  // binaryStringLimit, the second says whether a kind precedes the count.
  struct Case {
    const char *name;
    std::string bytes;
    bool limit;
    bool header;
    bool result;
    std::u16string text; // "previous" when the string must stay as it was
  };
  // Kind 1 counts bytes of UTF-8 and kind 2 counts UTF-16 units, so five bytes of "café" give four
  // units. A bad kind, a cut header or a count above the limit fails before the text is touched
  // and leaves "previous". Data that ends too early fails later and leaves the string empty. The
  // first row keeps six bytes, three units, and its lone high surrogate is loaded unchanged.
  const Case cases[] = {
      {"UTF-16 with kind", binary(2, 3, utf16le(u"h\u00E9\U0001F600").substr(0, 6)), true, true, true, u"h\u00E9\xD83D"},
      {"UTF-16 without kind", binary(-1, 2, utf16le(u"ok")), false, false, true, u"ok"},
      {"surrogate pair", binary(2, 2, utf16le(u"\U0001F600")), false, true, true, u"\U0001F600"},
      {"8-bit", binary(1, 5, "caf\xC3\xA9"), true, true, true, u"caf\u00E9"},
      {"8-bit ends at NUL", binary(1, 3, std::string("a\0b", 3)), true, true, true, u"a"},
      {"empty UTF-16", binary(2, 0, ""), true, true, true, u""},
      {"empty 8-bit", binary(1, 0, ""), true, true, true, u""},
      {"kind 0", binary(0, 1, "a"), false, true, false, u"previous"},
      {"kind 3", binary(3, 1, utf16le(u"a")), false, true, false, u"previous"},
      {"at the limit", binary(2, StrStore::binaryStringLimit, utf16le(big)), true, true, true, big},
      {"above the limit", binary(2, StrStore::binaryStringLimit + 1, utf16le(big) + "x"), true, true, false,
       u"previous"},
      {"8-bit above the limit", binary(1, StrStore::binaryStringLimit + 1, "x"), true, true, false, u"previous"},
      {"above the limit allowed", binary(-1, StrStore::binaryStringLimit + 1, utf16le(big + u"y")), false, false,
       true, big + u"y"},
      {"truncated kind", std::string("\x02\x00", 2), false, true, false, u"previous"},
      {"truncated count", std::string("\x02\x00\x00\x00\x05\x00", 6), false, true, false, u"previous"},
      {"truncated units", binary(2, 3, utf16le(u"ab") + "c"), false, true, false, u""},
      {"truncated 8-bit", binary(1, 5, "abc"), false, true, false, u""},
      {"huge count, little data", binary(-1, 0xFFFFFFFFu, utf16le(u"abc")), false, false, false, u""},
      {"huge 8-bit count", binary(1, 0xFFFFFFFFu, "abc"), false, true, false, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StrStore s(u"previous");
    MemoryByteReader in(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(s.load(in, c.limit, c.header), c.result);
    EXPECT_EQ(text(s), c.text);
    if (s.string) {
      EXPECT_EQ(s.string[s.length], 0);
    }
    // Nothing is allocated for data that is not there.
    EXPECT_LT(s.capacity, 2 * c.bytes.size() + 200000);
  }
}

TEST(StrStoreConvert, LoadGrowsToExactlyTheCount) {
  // Starting with capacity 0 shows the exact growth: three units and the terminator make 4.
  StrStore s(0, 0);
  std::string bytes = binary(2, 3, utf16le(u"abc"));
  MemoryByteReader in(bytes.data(), bytes.size());
  ASSERT_TRUE(s.load(in, true, true));
  EXPECT_EQ(s.capacity, 4u);

  std::u16string large(300000, u'z');
  // A different last unit reveals a load that loses or repeats something at the very end of the
  // long data.
  large[299999] = u'!';
  bytes = binary(-1, 300000, utf16le(large));
  MemoryByteReader inLarge(bytes.data(), bytes.size());
  ASSERT_TRUE(s.load(inLarge, false, false));
  EXPECT_EQ(text(s), large);
  EXPECT_EQ(s.capacity, 300001u);

  StrStore roomy(0, 100);
  MemoryByteReader again(bytes.data(), 8 + 10); // header-less count 300000, then too few units
  // Of the 18 bytes passed, 4 are the count and 14 hold seven units, far short of 300000. The load
  // fails, and neither "x" nor the partial data may remain.
  roomy.setString(u"x");
  EXPECT_FALSE(roomy.load(again, false, false));
  EXPECT_EQ(roomy.length, 0u);
}

// Reads the strings of bytes one after the other, as the file readers do, and checks what each load gives.
void readSequence(ByteReader &in) {
  StrStore s;
  // Each load must consume exactly its own bytes, or the next one would take its kind from the
  // wrong place.
  EXPECT_TRUE(s.load(in, true, true));
  EXPECT_EQ(text(s), u"on");
  EXPECT_TRUE(s.load(in, true, true));
  EXPECT_EQ(text(s), u"two");
  EXPECT_TRUE(s.load(in, true, true));
  EXPECT_EQ(text(s), u"");
  EXPECT_FALSE(s.load(in, true, true));  // kind 9: the count behind it stays unread
  EXPECT_TRUE(s.load(in, true, false));  // that count, 0
  EXPECT_FALSE(s.load(in, true, false)); // the end
}

TEST(StrStoreConvert, LoadReadsConsecutiveStrings) {
  const std::string bytes =
      binary(2, 2, utf16le(u"on")) + binary(1, 3, "two") + binary(2, 0, "") + binary(9, 0, "");
  {
    SCOPED_TRACE("memory");
    MemoryByteReader in(bytes.data(), bytes.size());
    readSequence(in);
    EXPECT_EQ(in.remaining(), 0u);
  }
  {
    SCOPED_TRACE("file");
    std::string path = testenv::freshDir("binary-strings") + "/strings.bin";
    testenv::writeFile(path, bytes);
    std::FILE *file = std::fopen(path.c_str(), "rb");
    // FileByteReader accepts a null file and simply reads nothing, so a failed open has to stop
    // the test here.
    ASSERT_NE(file, nullptr);
    FileByteReader in(file);
    readSequence(in);
    // The file is closed by the test while the reader still exists, so the reader must not close
    // it as well.
    std::fclose(file);
  }
}

TEST(StrStoreConvert, ByteReaders) {
  const char data[] = "\x01\x02\x03\x04\x05";
  // The size is 5 although the array holds a sixth byte, the literal's terminator, which must not
  // be read.
  MemoryByteReader in(data, 5);
  uint32_t v = 0;
  EXPECT_TRUE(in.readU32(v));
  EXPECT_EQ(v, 0x04030201u);
  EXPECT_EQ(in.position(), 4u);
  char rest[4];
  // Asking for four bytes with one left returns that one as a short read, whereas readU32() fails
  // unless it gets all four.
  EXPECT_EQ(in.read(rest, 4), 1u);
  EXPECT_FALSE(in.readU32(v));

  // A null pointer counts as no data, whatever size is given with it.
  MemoryByteReader none(nullptr, 10);
  EXPECT_EQ(none.remaining(), 0u);
  FileByteReader closed(nullptr);
  EXPECT_EQ(closed.read(rest, 4), 0u);
}

} // namespace
