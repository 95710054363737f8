// Base64, percent escapes, backslash escapes, the binary string writer and text protection.
#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/error_info.h"
#include "base/str_store.h"
#include "base/str_store_small.h"
#include "base/text_encodings.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

// A string holding exactly these units (NUL units included).
StrStore make(const std::u16string &units) {
  StrStore s;
  s.setStringAndStringLength(units.data(), static_cast<int64_t>(units.size()));
  return s;
}

std::string narrow(const char16_t *s) {
  std::string out;
  for (; s && *s; ++s) out += static_cast<char>(*s);
  return out;
}

// The text of the error held, or "" for none; frees the holder.
std::u16string takeError(ErrorInfo *&error) {
  std::u16string message;
  if (error) {
    EXPECT_EQ(error->code, ErrorInfo::textOnly);
    StrStore s;
    error->getText(s);
    message = text(s);
  }
  delete error;
  error = nullptr;
  return message;
}

// ---------------------------------------------------------------------------------------------------------------
// Base64

TEST(TextEncodings, CheckBase64) {
  struct Case {
    const char16_t *text;
    int flags;
    bool valid;
    const char16_t *message;
  };
  const Case cases[] = {
      {u"", 0, true, u""},
      {u"QUJD", 0, true, u""},
      {u"QUI=", 0, true, u""},
      {u"QQ==", 0, true, u""},
      {u"a+/9", 0, true, u""},
      {u"Q===", 0, false, u"invalid base64 string"},
      {u"====", 0, false, u"invalid base64 string"},
      {u"QU=I", 0, false, u"invalid base64 string"},
      {u"QU*I", 0, false, u"invalid base64 string"},
      {u"QUJD\nQQ=", 0, false, u"invalid base64 string"},
      {u"QUJDR", 0, false, u"base64 string length is 5 but it must be a multiple of 4"},
      {u"QUJDR", 2, false, u"base64 string length (excluding whitespace) is 5 but it must be a multiple of 4"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(narrow(c.text));
    StrStore s(c.text);
    ErrorInfo *error = nullptr;
    EXPECT_EQ(s.checkBase64(&error, c.flags), c.valid);
    EXPECT_EQ(takeError(error), c.message);
    EXPECT_EQ(s.checkBase64(nullptr, c.flags), c.valid); // without a holder nothing is reported
  }

  // A second error is chained to the first.
  ErrorInfo *error = nullptr;
  StrStore(u"abc").checkBase64(&error, 0);
  StrStore(u"ab*=").checkBase64(&error, 0);
  EXPECT_EQ(takeError(error), u"base64 string length is 3 but it must be a multiple of 4; invalid base64 string");
}

TEST(TextEncodings, IsValidBase64RemovesWhiteSpaceOnRequest) {
  struct Case {
    const char16_t *text;
    int flags;
    bool valid;
    const char16_t *message;
  };
  const Case cases[] = {
      {u"QUJD\r\nRUZH", 1, true, u""},
      {u"QUJD\r\nRUZH", 0, false, u"base64 string length is 10 but it must be a multiple of 4"},
      {u" QUJD RUZH\t", 1, true, u""},
      {u"QUJD\nRUZ", 1, false, u"base64 string length (excluding whitespace) is 7 but it must be a multiple of 4"},
      {u"QUJD\nRU*H", 1, false, u"invalid base64 string"},
      {u"QUJD", 1, true, u""},
  };
  for (const Case &c : cases) {
    StrStore s(c.text);
    ErrorInfo *error = nullptr;
    EXPECT_EQ(s.isValidBase64(&error, c.flags), c.valid);
    EXPECT_EQ(takeError(error), c.message);
    EXPECT_EQ(text(s), c.text); // the string itself is not changed
  }
}

TEST(TextEncodings, Base64DecodeSizesAndFailures) {
  uint64_t size = 99;
  unsigned char *bytes = base64Decode("QUJDRA==", 8, &size);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes), size), "ABCD");
  std::free(bytes);

  bytes = base64Decode("QUJDREU=", 8, &size);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes), size), "ABCDE");
  std::free(bytes);

  bytes = base64Decode("", 0, &size);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(size, 0u);
  std::free(bytes);

  EXPECT_EQ(base64Decode("QUJ", 3, &size), nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(base64Decode(nullptr, 4, &size), nullptr);
}

TEST(TextEncodings, Base64RoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (size_t n = 0; n <= 10; ++n) {
    for (const std::string &bytes : {all.substr(0, n), all.substr(256 - n), std::string(n, '\xFF')}) {
      const std::string encoded = base64Encode(bytes.data(), bytes.size());
      EXPECT_EQ(encoded.size(), (n + 2) / 3 * 4);
      EXPECT_TRUE(StrStore(encoded.c_str()).checkBase64(nullptr, 0)) << encoded;
      uint64_t size = 0;
      unsigned char *decoded = base64Decode(encoded.data(), encoded.size(), &size);
      ASSERT_NE(decoded, nullptr);
      EXPECT_EQ(std::string(reinterpret_cast<char *>(decoded), size), bytes);
      std::free(decoded);
    }
  }
  EXPECT_EQ(base64Encode("Man", 3), "TWFu");
  EXPECT_EQ(base64Encode(all.data(), all.size()).substr(0, 8), "AAECAwQF");
}

TEST(TextEncodings, Base64DecodesFromManyThreadsAndAfterShutdown) {
  const std::string original = "concurrent data: addresses";
  const std::string encoded = base64Encode(original.data(), original.size());
  std::vector<std::thread> threads;
  std::vector<int> good(8, 0);
  for (size_t t = 0; t < good.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        uint64_t size = 0;
        unsigned char *decoded = base64Decode(encoded.data(), encoded.size(), &size);
        if (decoded && std::string(reinterpret_cast<char *>(decoded), size) == original) ++good[t];
        std::free(decoded);
      }
    });
  }
  for (std::thread &t : threads) t.join();
  for (int n : good) EXPECT_EQ(n, 200);

  freeBase64Table();
  uint64_t size = 0;
  unsigned char *decoded = base64Decode("QQ==", 4, &size);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded[0], 'A');
  std::free(decoded);
}

// ---------------------------------------------------------------------------------------------------------------
// Percent escapes

TEST(TextEncodings, DecodePercentByteAndBadEscapes) {
  struct Case {
    const char16_t *unit;
    uint32_t byte;
    uint64_t consumed;
  };
  const Case cases[] = {
      {u"%41", 0x41, 2}, {u"%e9x", 0xE9, 2}, {u"%00", 0, 2},   {u"+", 32, 0},    {u"%4", 0, 0},
      {u"%G1", 0, 0},    {u"%", 0, 0},       {u"a", 0, 0},     {nullptr, 0, 0},
  };
  for (const Case &c : cases) {
    uint64_t consumed = 99;
    EXPECT_EQ(decodePercentByte(c.unit, &consumed), c.byte);
    EXPECT_EQ(consumed, c.consumed);
  }

  struct Count {
    const char16_t *text;
    int64_t bad;
  };
  const Count counts[] = {{u"a%20b", 0}, {u"%", 1}, {u"%2", 1}, {u"%zz%41%", 2}, {u"", 0}, {u"%%41", 1}};
  for (const Count &c : counts) EXPECT_EQ(StrStore(c.text).countBadPercentEscapes(), c.bad) << narrow(c.text);
}

TEST(TextEncodings, UrlDecode) {
  struct Case {
    const char16_t *text;
    int flags;
    int64_t result;
    const char16_t *after;
  };
  const Case cases[] = {
      {u"a%20b", 0, 0, u"a b"},
      {u"abc", 0, 1, u"abc"},
      {u"abc", 2, 0, u"abc"},
      {u"caf%C3%A9", 0, 0, u"caf\u00E9"},
      {u"%E6%97%A5x", 0, 0, u"\u65E5x"},
      {u"%F0%9F%98%80", 2, 4, u"\U0001F600"},
      {u"a+b", 0, 0, u"a b"},
      {u"a+b", 1, 1, u"a+b"},
      {u"a+b%21", 1 | 2, 1, u"a+b!"},
      {u"%41%42", 2, 2, u"AB"},
      {u"%41", 4, 1, u"A"},
      {u"100%", 0, 1, u"100%"},
      {u"100%25", 0, 0, u"100%"},
      {u"%zz%41", 0, 0, u"%zzA"},
      {u"%zz%41", 4, 0, u"%zz%41"},
      {u"%C3", 0, 0, u"\uFFFD"},
      {u"%C3x%A9", 0, 0, u"\uFFFDx\uFFFD"},
      {u"\u65E5%20", 4, 0, u"\u65E5%20"},
      {u"QUJD%3D", 8 | 2, 1, u"QUJD="},
      {u"QUJD%2A", 8, 0, u"QUJD%2A"},
      {u"QU%0AJD", 8, 0, u"QU%0AJD"},
      {u"QU%0AJD", 8 | 16, 0, u"QU\nJD"},
      {u"", 0, 1, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(narrow(c.text));
    SCOPED_TRACE(c.flags);
    StrStore s(c.text);
    EXPECT_EQ(s.urlDecode(c.flags), c.result);
    EXPECT_EQ(text(s), c.after);
  }
}

TEST(TextEncodings, UrlDecodeKeepsCharactersThatAreNotEscapes) {
  // Characters written as they are stay as they are, beside decoded escapes.
  struct Case {
    const char16_t *text;
    const char16_t *after;
  };
  const Case cases[] = {
      {u"\u00E9%21", u"\u00E9!"},
      {u"\u65E5%20\u672C", u"\u65E5 \u672C"},
      {u"\U0001F600+%41", u"\U0001F600 A"},
  };
  for (const Case &c : cases) {
    StrStore s(c.text);
    EXPECT_EQ(s.urlDecode(0), 0);
    EXPECT_EQ(text(s), c.after);
  }
}

TEST(TextEncodings, UrlEncode) {
  struct Case {
    const char16_t *text;
    int flags;
    const char16_t *encoded;
  };
  const Case cases[] = {
      {u" ", 0, u"+"},
      {u" ", 1, u"%20"},
      {u"\u00E9", 0, u"%C3%A9"},
      {u"\u65E5", 0, u"%E6%97%A5"},
      {u"\U0001F600", 0, u"%F0%9F%98%80"},
      {u"a-b.c_d~e09AZ", 0, u"a-b.c_d~e09AZ"},
      {u"a/b?c=d&e+f%", 0, u"a%2Fb%3Fc%3Dd%26e%2Bf%25"},
      {u"\n", 0, u"%0A"},
      {u"", 0, u""},
      {nullptr, 0, u""},
  };
  for (const Case &c : cases) {
    StrStore s(u"previous");
    EXPECT_EQ(text(s.urlEncode(c.text, c.flags)), c.encoded);
  }

  // Every text comes back through urlDecode, with either form of the blank.
  for (const char16_t *original : {u"a b+c", u"100% \u00FCber \u65E5\u672C", u"\U0001F600 ~-._", u"%41"}) {
    for (int flags : {0, 1}) {
      StrStore s;
      s.urlEncode(original, flags);
      s.urlDecode(0);
      EXPECT_EQ(text(s), original);
    }
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Backslash escapes

TEST(TextEncodings, DecodeEscapes) {
  struct Case {
    const char16_t *text;
    int flag;
    const char16_t *after;
  };
  const Case cases[] = {
      {u"a\\nb", 0, u"a\nb"},
      {u"\\q", 0, u"\\q"},
      {u"\\\\", 0, u"\\"},
      {u"\\\\n", 0, u"\\n"},
      {u"\\\"\\'", 0, u"\"'"},
      {u"\\a\\b\\f\\r\\t", 0, u"\a\b\f\r\t"},
      {u"x\\", 0, u"x\\"},
      {u"\\q\\n", 0, u"\\q\n"},
      {u"\\n\\\\\\'\\\"", 1, u"\\n\\'\\\""},
      {u"", 0, u""},
  };
  for (const Case &c : cases) {
    StrStore s(c.text);
    s.decodeEscapes(c.flag);
    EXPECT_EQ(text(s), c.after) << narrow(c.text);
  }

  // Without an escape the text is not rebuilt.
  StrStore plain(u"no \\escape here");
  const char16_t *block = plain.string;
  plain.decodeEscapes(0);
  EXPECT_EQ(plain.string, block);

  EXPECT_EQ(escapeLetterValue(u'n'), u'\n');
  EXPECT_EQ(escapeLetterValue(u'a'), 7);
  EXPECT_EQ(escapeLetterValue(u'"'), u'"');
  EXPECT_EQ(escapeLetterValue(u'q'), 0);
  EXPECT_EQ(escapeLetterValue(u'N'), 0);
}

TEST(TextEncodings, UnescapeBackslashes) {
  struct Case {
    const char16_t *text;
    const char16_t *after;
  };
  const Case cases[] = {
      {u"\\41 b", u"Ab"},
      {u"\\41b", u"\u041B"},
      {u"\\41\tB", u"AB"},
      {u"\\41  B", u"A B"},
      {u"\\1F600x", u"\U0001F600x"},
      {u"\\110000", u"\uFFFD"},
      {u"\\D800", u"\uFFFD"},
      {u"\\0000411", u"A1"},
      {u"a\\\nb", u"a\\\nb"},
      {u"a\\", u"a\\"},
      {u"\\:", u":"},
      {u"\\\\", u"\\"},
      {u"\\g", u"g"},
      {u"plain", u"plain"},
  };
  for (const Case &c : cases) {
    StrStore s(c.text);
    s.unescapeBackslashes();
    EXPECT_EQ(text(s), c.after) << narrow(c.text);
  }
}

TEST(TextEncodings, AppendJsonString) {
  struct Case {
    const char16_t *text;
    const char16_t *appended;
  };
  const Case cases[] = {
      {u"a\tb\n\r\"\\", u"\"a\\tb\\n\\r\\\"\\\\\""},
      {u"\x01/\u00E9", u"\"\x01/\u00E9\""},
      {u"", u"\"\""},
      {nullptr, u"\"\""},
  };
  for (const Case &c : cases) {
    StrStore s(u"x=");
    s.appendJsonString(c.text);
    EXPECT_EQ(text(s), u"x=" + std::u16string(c.appended));
  }
}

// ---------------------------------------------------------------------------------------------------------------
// The binary string writer

// A temporary file that closes itself.
struct TempFile {
  std::FILE *file = std::tmpfile();
  ~TempFile() {
    if (file) std::fclose(file);
  }
  std::string bytes() {
    std::fflush(file);
    std::rewind(file);
    std::string out;
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, n);
    std::rewind(file);
    return out;
  }
};

TEST(TextEncodings, WriteStringBinaryBytes) {
  struct Case {
    std::u16string data;
    bool withKind;
    std::string bytes;
  };
  const Case cases[] = {
      {u"", true, std::string("\x02\0\0\0\0\0\0\0", 8)},
      {u"", false, std::string("\0\0\0\0", 4)},
      {u"AB", true, std::string("\x02\0\0\0\x02\0\0\0A\0B\0", 12)},
      {u"\u20AC", false, std::string("\x01\0\0\0\xAC\x20", 6)},
  };
  for (const Case &c : cases) {
    TempFile out;
    ASSERT_NE(out.file, nullptr);
    EXPECT_TRUE(writeStringBinary(out.file, c.data.data(), static_cast<uint32_t>(c.data.size()), c.withKind));
    EXPECT_EQ(out.bytes(), c.bytes);
  }
}

TEST(TextEncodings, WriteStringBinaryReadsBack) {
  const std::u16string texts[] = {u"", u"h\u00E9llo \U0001F600", std::u16string(u"nul\0inside", 10),
                                  std::u16string(70000, u'\u4E2D')};
  for (bool withKind : {true, false}) {
    TempFile out;
    ASSERT_NE(out.file, nullptr);
    for (const std::u16string &t : texts)
      ASSERT_TRUE(writeStringBinary(out.file, t.data(), static_cast<uint32_t>(t.size()), withKind));
    std::fflush(out.file);
    std::rewind(out.file);
    FileByteReader in(out.file);
    for (const std::u16string &t : texts) {
      StrStore s(u"previous");
      ASSERT_TRUE(s.load(in, true, withKind));
      EXPECT_EQ(text(s), t);
    }
    StrStore end;
    EXPECT_FALSE(end.load(in, true, withKind)); // nothing more was written
  }

  // The short-string reader reads the same form.
  TempFile out;
  ASSERT_TRUE(writeStringBinary(out.file, u"token", 5, true));
  const std::string bytes = out.bytes();
  MemoryByteReader in(bytes.data(), bytes.size());
  StrStoreSmall small;
  ASSERT_TRUE(small.load(in, true, true));
  EXPECT_EQ(small.view(), u"token");
}

TEST(TextEncodings, WriteStringBinaryReportsAFailedWrite) {
  const std::string path = testenv::freshDir("binary-writer") + "/read-only";
  testenv::writeFile(path, "");
  std::FILE *file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(writeStringBinary(file, u"abc", 3, true));
  EXPECT_FALSE(writeStringBinary(file, u"abc", 3, false));
  std::fclose(file);
  EXPECT_FALSE(writeStringBinary(nullptr, u"abc", 3, true));

  TempFile out;
  EXPECT_FALSE(writeStringBinary(out.file, nullptr, 3, false)); // a count without data
  EXPECT_TRUE(writeStringBinary(out.file, nullptr, 0, false));
}

// ---------------------------------------------------------------------------------------------------------------
// Text protection

TEST(TextEncodings, ScrambleTextRoundTrip) {
  const std::u16string secrets[] = {u"p\u00E4ssw\u00F6rd \U0001F600", u"x", std::u16string(u"a\0b", 3),
                                    std::u16string(1, u'\xD800') /* a lone surrogate comes back too */};
  for (const std::u16string &secret : secrets) {
    StrStore s = make(secret);
    ASSERT_EQ(text(s), secret);
    ASSERT_TRUE(s.scrambleText());
    const std::u16string scrambled = text(s);
    EXPECT_NE(scrambled, secret);
    if (secret.size() > 3) { // a short one may occur by chance
      EXPECT_EQ(scrambled.find(secret), std::u16string::npos);
    }

    StrStore again = make(secret);
    ASSERT_TRUE(again.scrambleText());
    EXPECT_NE(text(again), scrambled); // a fresh nonce every time

    ASSERT_TRUE(s.unscramble());
    EXPECT_EQ(text(s), secret);
  }

  StrStore empty;
  EXPECT_TRUE(empty.scrambleText());
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_TRUE(empty.unscramble());
  EXPECT_TRUE(empty.isEmpty());
}

TEST(TextEncodings, UnscrambleRefusesOtherTexts) {
  StrStore s(u"proxy-password");
  ASSERT_TRUE(s.scrambleText());
  const std::u16string scrambled = text(s);

  // A changed character in the middle of the protected form.
  std::u16string changed = scrambled;
  char16_t &unit = changed[changed.size() / 2];
  unit = unit == u'A' ? u'B' : u'A';

  for (const std::u16string &other : {std::u16string(u"proxy-password"), changed, scrambled.substr(0, 7),
                                      scrambled.substr(0, scrambled.size() - 4), scrambled + u"="}) {
    StrStore t = make(other);
    EXPECT_FALSE(t.unscramble());
    EXPECT_EQ(text(t), other); // unchanged
  }
}

} // namespace
