#include "base/unicode_helpers.h"

#include "base/str_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(UnicodeHelpers, DecodeUtf16CodePoint) {
  int32_t count = -1;
  EXPECT_EQ(decodeUtf16CodePoint(u"A", &count), 0x41u);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(decodeUtf16CodePoint(u"\U0001F600", &count), 0x1F600u);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(decodeUtf16CodePoint(u"\U0010FFFF", &count), 0x10FFFFu);
  EXPECT_EQ(count, 2);
  // A high surrogate that no low surrogate follows stands alone and never swallows the next character.
  const char16_t lone[] = {0xD83D, u'A', 0};
  EXPECT_EQ(decodeUtf16CodePoint(lone, &count), 0xD83Du);
  EXPECT_EQ(count, 1);
  const char16_t atEnd[] = {0xD83D, 0};
  EXPECT_EQ(decodeUtf16CodePoint(atEnd, &count), 0xD83Du);
  EXPECT_EQ(count, 1);
  const char16_t lowFirst[] = {0xDE00, 0xD83D, 0};
  EXPECT_EQ(decodeUtf16CodePoint(lowFirst, &count), 0xDE00u);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(decodeUtf16CodePoint(nullptr, &count), 0u);
  EXPECT_EQ(count, 0);
}

TEST(UnicodeHelpers, ReplaceUnassignedCodePoints) {
  const char16_t units[] = {u'a',   0x0001, u'\t',  0xFFFE, 0xD800, u'x', 0xD83D,
                            0xDE00, 0xE000, 0xFDD0, 0x0378, 0xDC00, 0};
  StrStore text(units);
  int64_t count = -1;
  EXPECT_EQ(text.replaceUnassignedCodePoints(&count), 7);
  EXPECT_EQ(count, 7);
  const char16_t expected[] = {u'a', u'?', u'\t', u'?', u'?', u'x', 0xD83D, 0xDE00, u'?', u'?', u'?', u'?', 0};
  EXPECT_EQ(text.view(), std::u16string_view(expected));

  StrStore clean(u"caf\u00E9 \u20AC");
  EXPECT_EQ(clean.replaceUnassignedCodePoints(nullptr), 0);
  EXPECT_EQ(clean.view(), u"caf\u00E9 \u20AC");
  StrStore empty;
  EXPECT_EQ(empty.replaceUnassignedCodePoints(&count), 0);
  EXPECT_EQ(count, 0);
}

TEST(UnicodeHelpers, NormalizedNfc) {
  EXPECT_TRUE(isNormalizedNfc(u"", 0));
  EXPECT_TRUE(isNormalizedNfc(u"", -1));
  EXPECT_TRUE(isNormalizedNfc(u"caf\u00E9", -1));
  EXPECT_FALSE(isNormalizedNfc(u"cafe\u0301", -1));
  EXPECT_TRUE(isNormalizedNfc(u"cafe\u0301", 4)); // only the part before the combining accent
  EXPECT_FALSE(isNormalizedNfc(nullptr, 3));
}

TEST(UnicodeHelpers, LooksLikeUtf16LE) {
  EXPECT_TRUE(looksLikeUtf16LE(u"a b", 3));
  EXPECT_FALSE(looksLikeUtf16LE(u"a b", 1));
  EXPECT_FALSE(looksLikeUtf16LE(u"\u2000\u2020", 2));
  EXPECT_FALSE(looksLikeUtf16LE(nullptr, 3));
  std::u16string late(1500, u'x');
  late[1200] = u' ';
  EXPECT_FALSE(looksLikeUtf16LE(late.data(), late.size())); // only the first 1024 units count
  late[1000] = u' ';
  EXPECT_TRUE(looksLikeUtf16LE(late.data(), late.size()));
}

TEST(UnicodeHelpers, Utf8BufferIsReused) {
  char *buffer = nullptr;
  uint64_t capacity = 0;
  const char16_t lone[] = {u'a', 0xD800, u'b', 0};
  EXPECT_EQ(wideToUtf8Buffer(lone, &buffer, &capacity, -1, 0), 5);
  EXPECT_STREQ(buffer, "a\xEF\xBF\xBD"
                       "b");
  EXPECT_EQ(capacity, 4u * 3 + 1025);

  const char *first = buffer;
  EXPECT_EQ(wideToUtf8Buffer(u"\u00E9\u20AC\U0001F600", &buffer, &capacity, -1, 0), 9);
  EXPECT_STREQ(buffer, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(buffer, first); // large enough: no new buffer

  EXPECT_EQ(wideToUtf8Buffer(u"abc", &buffer, &capacity, 2, 0), 2);
  EXPECT_STREQ(buffer, "ab");
  std::free(buffer);

  buffer = nullptr;
  capacity = 0;
  EXPECT_EQ(wideToUtf8Buffer(u"abcd", &buffer, &capacity, -1, byteBufferTight), 4);
  EXPECT_EQ(capacity, 17u);
  StrStore text(u"\u00E9t\u00E9");
  EXPECT_EQ(text.toUtf8Buffer(&buffer, &capacity, 0), 5);
  EXPECT_STREQ(buffer, "\xC3\xA9t\xC3\xA9");
  std::free(buffer);

  EXPECT_EQ(wideToUtf8Buffer(nullptr, &buffer, &capacity, -1, 0), -1);
}

TEST(UnicodeHelpers, ConvertWideCharToMultiByte) {
  char *buffer = nullptr;
  uint64_t capacity = 0;
  EXPECT_EQ(StrStore::convertWideCharToMultiByte(u"caf\u00E9 \u20AC", &buffer, 1252, &capacity, -1, 0), 6);
  EXPECT_EQ(std::string(buffer, 6), "caf\xE9 \x80");
  EXPECT_EQ(buffer[6], 0);
  EXPECT_EQ(capacity, 6u + 1026);

  // A character the code page lacks becomes '?'.
  EXPECT_EQ(StrStore::convertWideCharToMultiByte(u"\u4E2D!", &buffer, 1252, &capacity, -1, 0), 2);
  EXPECT_STREQ(buffer, "?!");
  EXPECT_EQ(StrStore::convertWideCharToMultiByte(u"\u65E5\u672C", &buffer, 932, &capacity, -1, 0), 4);
  EXPECT_EQ(std::string(buffer, 4), "\x93\xFA\x96\x7B");
  EXPECT_EQ(StrStore::convertWideCharToMultiByte(u"", &buffer, 1252, &capacity, -1, 0), 0);
  std::free(buffer);

  buffer = nullptr;
  capacity = 0;
  EXPECT_EQ(StrStore::convertWideCharToMultiByte(u"abcdef", &buffer, 1252, &capacity, 3, 1), 3);
  EXPECT_EQ(capacity, 5u);
  std::free(buffer);

  buffer = nullptr;
  EXPECT_EQ(StrStore::convertWideCharToMultiByte(u"a", &buffer, -1, &capacity, -1, 0), -4);
  EXPECT_EQ(StrStore::convertWideCharToMultiByte(nullptr, &buffer, 1252, &capacity, -1, 0), -1);
  EXPECT_EQ(StrStore::convertWideCharToMultiByte(u"a", &buffer, 4711, &capacity, -1, 0), -2);
  EXPECT_EQ(buffer, nullptr);
}

TEST(UnicodeHelpers, AsciiHostName) {
  StrStore host(u"b\u00FCcher.example");
  EXPECT_TRUE(host.toAsciiHostName(true));
  EXPECT_EQ(host.view(), u"xn--bcher-kva.example");

  StrStore underscore(u"a_b.example");
  EXPECT_FALSE(underscore.toAsciiHostName(true));
  EXPECT_EQ(underscore.view(), u"a_b.example");
  EXPECT_TRUE(underscore.toAsciiHostName(false));

  StrStore empty;
  EXPECT_FALSE(empty.toAsciiHostName(false));
}

TEST(UnicodeHelpers, NamedReferencesByText) {
  EXPECT_EQ(std::u16string(findNamedCharacterReferenceName(u"&")), u"AMP");
  EXPECT_EQ(std::u16string(findNamedCharacterReferenceName(u"\u00C6")), u"AElig");
  EXPECT_EQ(findNamedCharacterReferenceName(u"no such text"), nullptr);
  EXPECT_EQ(findNamedCharacterReferenceName(nullptr), nullptr);

  StrStore out(u"old");
  EXPECT_EQ(listNamedCharacterReferences(out, u"&"), 2);
  EXPECT_EQ(out.view(), u"\"&AMP;\", \"&amp;\"");
  EXPECT_EQ(listNamedCharacterReferences(out, u"\u200C"), 1);
  EXPECT_EQ(out.view(), u"\"&zwnj;\"");
  EXPECT_EQ(listNamedCharacterReferences(out, u"none"), 0);
  EXPECT_TRUE(out.isEmpty());
}

} // namespace
