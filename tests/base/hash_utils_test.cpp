#include "base/hash_utils.h"

#include "base/str_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string md5Text(const std::string &bytes) {
  StrStore out;
  md5HexDigest(out, bytes.data(), bytes.size(), 0);
  std::string text;
  for (char16_t c : out.view()) text += static_cast<char>(c);
  return text;
}

// A pattern of the given length, for the lengths around the padding boundaries.
std::string pattern(size_t n) {
  std::string bytes;
  for (size_t i = 0; i < n; ++i) bytes += static_cast<char>((i * 7 + 3) & 255);
  return bytes;
}

TEST(HashUtilsMd5, TestSuiteOfTheRfc) {
  const struct {
    const char *message;
    const char *digest;
  } rows[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto &row : rows) EXPECT_EQ(md5Text(row.message), row.digest) << row.message;
}

TEST(HashUtilsMd5, LengthsAroundThePadding) {
  const struct {
    size_t length;
    const char *digest;
  } rows[] = {
      {55, "52c0e574e1198de5fe3f8f11440dcb1b"},  {56, "46c9907fc908ee68b1e7b8e71286a518"},
      {63, "a62f6d59e837867693f042f5b8f5a236"},  {64, "7160b8fb5e9e4023d549c3971fbaeead"},
      {65, "70bd662e7aefbda85a0f7244167b7897"},  {1000, "10046f077f2082ac19676b8079f1cb1a"},
  };
  for (const auto &row : rows) EXPECT_EQ(md5Text(pattern(row.length)), row.digest) << row.length;
}

TEST(HashUtilsMd5, StateWordsAreTheDigestInMemoryOrder) {
  uint32_t state[4];
  computeMd5("", 0, state);
  EXPECT_EQ(state[0], 0xd98c1dd4u);
  EXPECT_EQ(state[1], 0x04b2008fu);
  EXPECT_EQ(state[2], 0x980980e9u);
  EXPECT_EQ(state[3], 0x7e42f8ecu);
  uint32_t fromNull[4];
  computeMd5(nullptr, 10, fromNull);
  EXPECT_EQ(std::memcmp(state, fromNull, sizeof state), 0);
}

TEST(HashUtilsMd5, AppendFlagAndNullBytes) {
  StrStore out(u"key=");
  md5HexDigest(out, "abc", 3, md5Append);
  EXPECT_EQ(out.view(), u"key=900150983cd24fb0d6963f7d28e17f72");
  md5HexDigest(out, "abc", 3, 0);
  EXPECT_EQ(out.view(), u"900150983cd24fb0d6963f7d28e17f72");
  md5HexDigest(out, nullptr, 3, md5Append);
  EXPECT_EQ(out.length, 32u);
  md5HexDigest(out, nullptr, 3, 0);
  EXPECT_TRUE(out.isEmpty());
}

TEST(HashUtilsLookup3, KnownValues) {
  const char *text = "Four score and seven years ago";
  EXPECT_EQ(lookup3Hash("", 0, 0), 0xdeadbeefu);
  EXPECT_EQ(lookup3Hash("", 0, 0xdeadbeef), 0xbd5b7ddeu);
  EXPECT_EQ(lookup3Hash(text, 30, 0), 0x17770551u);
  EXPECT_EQ(lookup3Hash(text, 30, 1), 0xcd628161u);
  EXPECT_EQ(lookup3Hash(nullptr, 5, 0), 0xdeadbeefu);
}

TEST(HashUtilsLookup3, AddressDoesNotMatter) {
  alignas(8) char buffer[64];
  const std::string bytes = pattern(40);
  for (size_t length = 0; length <= 40; ++length) {
    std::memcpy(buffer, bytes.data(), length);
    const uint32_t aligned = lookup3Hash(buffer, length, 7);
    for (size_t offset = 1; offset < 4; ++offset) {
      std::memcpy(buffer + offset, bytes.data(), length);
      EXPECT_EQ(lookup3Hash(buffer + offset, length, 7), aligned) << length << " at " << offset;
    }
  }
}

} // namespace
