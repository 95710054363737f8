#include "base/encoding_decode.h"

#include "base/encoding_check.h"
#include "base/str_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

// The text the code-page decoder gives for the whole of bytes (the reference).
std::u16string decodedWhole(const std::string &bytes, int32_t codePage) {
  StrStore out;
  out.setStringFromCodePageValue(bytes.data(), static_cast<int64_t>(bytes.size()), codePage,
                                 StrStore::codePageMarkSkipped);
  return std::u16string(out.view());
}

std::u16string decodedInOneBlock(const std::string &bytes, int32_t codePage) {
  StrStore out(u"old");
  EXPECT_TRUE(decodeDocumentBytes(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), codePage, out));
  return std::u16string(out.view());
}

TEST(DecodeDocumentBytes, AgreesWithTheDecoder) {
  const std::string cases[] = {
      "",
      "plain ASCII\r\nline two\n",
      "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 end",      // two, three and four bytes
      "ab\xE2\x82",                                          // cut off at the end
      "ab\xE2\x82z",                                         // cut off before ASCII
      "\xC0\xAF \xE0\x80\xAF \xED\xA0\x80 \xF4\x90\x80\x80", // overlong, surrogate, beyond U+10FFFF
      "\x80\x81\xBF \xFE\xFF \xF8\x88\x80\x80\x80",          // stray continuations and bytes never used
      "\xC3\xA9\xC3\xA9\xC3\x28\xC3\xA9",                    // a broken sequence among good ones
      std::string("nul\0inside", 10),
      "\xEF\xBB\xBFmark kept when not skipped",
      "\x80\x81\x8D\x8F\x90\x9D\xA0\xE9\xFF", // Windows-1252 bytes: not UTF-8
  };
  for (int32_t page : {65001, 0}) {
    for (const std::string &bytes : cases) {
      EXPECT_EQ(decodedInOneBlock(bytes, page), decodedWhole(bytes, page)) << page << " " << bytes;
    }
  }
}

TEST(DecodeDocumentBytes, AgreesWithTheDecoderOnRandomBytes) {
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> ascii(0, 3); // one byte in four is ASCII
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    for (int i = 0; i < 64; ++i) bytes.push_back(static_cast<char>(ascii(random) == 0 ? 'a' : byte(random)));
    for (int32_t page : {65001, 0}) {
      ASSERT_EQ(decodedInOneBlock(bytes, page), decodedWhole(bytes, page)) << page << " round " << round;
    }
  }
}

// Long ASCII stretches are widened many bytes at a time: a sequence wherever it stands among them decodes alike.
TEST(DecodeDocumentBytes, AgreesWithTheDecoderAroundLongAsciiStretches) {
  for (size_t k = 0; k < 40; ++k) {
    const std::string bytes = std::string(k, 'a') + "\xC3\xA9" + std::string(k, 'b') + "\x80" + std::string(k + 17, 'c');
    for (int32_t page : {65001, 0}) {
      ASSERT_EQ(decodedInOneBlock(bytes, page), decodedWhole(bytes, page)) << page << " at " << k;
    }
  }
}

// The file load skips its own check of the bytes when the decoder found them well formed: the two must agree on
// every text, or a broken document would load without its encoding problem.
TEST(DecodeDocumentBytes, WellFormedAgreesWithTheCheck) {
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> byte(0x80, 0xFF);
  std::uniform_int_distribution<int> ascii(0, 2);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    for (int i = 0; i < 24; ++i) bytes.push_back(static_cast<char>(ascii(random) == 0 ? 'a' : byte(random)));
    if (round % 2) bytes = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80" + bytes.substr(0, round % 4);
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    StrStore out;
    bool wellFormed = !(round % 3); // overwritten
    ASSERT_TRUE(decodeDocumentBytes(data, bytes.size(), 65001, out, &wellFormed));
    ASSERT_EQ(wellFormed, checkUtf8Sequence(data, bytes.size(), nullptr, nullptr) == 0) << "round " << round;
  }
}

TEST(DecodeDocumentBytes, OtherCodePagesAreLeftToTheDecoder) {
  for (int32_t page : {932, 1252}) {
    StrStore out(u"kept");
    EXPECT_FALSE(decodeDocumentBytes(reinterpret_cast<const unsigned char *>("x"), 1, page, out)) << page;
    EXPECT_EQ(out.view(), u"kept");
  }
}

} // namespace
