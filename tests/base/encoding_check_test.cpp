/*
 * Checks how document bytes are tested against their declared code page and how problems are
 * worded. The lowest layer finds the first malformed UTF-8 sequence; detectEncodingProblems
 * chooses a check by code page and stores its message and flags in the EncodingCheck;
 * reportDocumentEncodingProblem builds on that with hints about gzip or binary data and an
 * optional repair. Bytes can come from memory, a given stream or a file, with memory taking
 * precedence. Positions in results and messages count from 1, so 0 is free to mean that nothing
 * was found.
 */
#include "base/encoding_check.h"

#include "base/error_info.h"
#include "base/memory_stream.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes a std::string so that NUL bytes survive, provided the string was built with an explicit
// length.
std::vector<unsigned char> bytesOf(const std::string &s) { return std::vector<unsigned char>(s.begin(), s.end()); }

// Neither the error object nor its text has to exist, so both are tested first. An empty result
// stands for "nothing reported", which lets passing and failing rows share one comparison.
std::u16string errorText(const EncodingCheck &check) {
  if (!check.errors || !check.errors->text) return u"";
  return std::u16string(check.errors->text->view());
}

// The position is that of the sequence's first byte, not of the byte that breaks it, and is 0 for
// well-formed input. The count tells which byte of the sequence broke the rule: 2 for a bad second
// byte, 4 for a bad fourth. It is 1 when the first byte is wrong or the text ends too early, and 0
// when all is well.
struct Utf8Case {
  std::string bytes;
  uint64_t position;
  const char16_t *message;
  int32_t count;
};

TEST(EncodingCheckUtf8, FirstMalformedSequence) {
  // Some first bytes narrow the range of the second. E0 80 and F0 8F would be overlong forms, ED
  // A0 would encode a surrogate, and F4 90 would lie above 10FFFF. These rows fail at the second
  // byte although it is an ordinary continuation byte elsewhere. In "ab\xE2\x82" the text ends
  // inside the sequence that starts at 3, so 3 is reported.
  const Utf8Case cases[] = {
      {"plain ASCII text", 0, nullptr, 0},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", 0, nullptr, 0},
      {"\xC3\x28", 1, u"After a first byte between C2 and DF, expecting a 2nd byte between 80 and BF", 2},
      {"ab\xC3", 3, u"After a first byte between C2 and DF, expecting a 2nd byte.", 1},
      {"ab\xE2\x82", 3, u"After a first byte between E1 and EC, expecting two following bytes.", 1},
      {"\xE2\x28\xA1", 1, u"After a first byte between E1 and EC, expecting the 2nd byte between 80 and BF.", 2},
      {"\xE2\x82\x28", 1, u"After a first byte between E1 and EC, expecting the 3rd byte between 80 and BF.", 3},
      {"\xE0\x80\x80", 1, u"After a first byte of E0, expecting a 2nd byte between A0 and BF.", 2},
      {"\xE0\xA0\x41", 1, u"After a first byte of E0, expecting a 3nd byte between 80 and BF.", 3},
      {"\xE0\xA0", 1, u"After a first byte of E0, expecting two following bytes.", 1},
      {"\xED\xA0\x80", 1, u"After a first byte of ED, expecting 2nd byte between 80 and 9F.", 2},
      {"\xED\x9F\xC0", 1, u"After a first byte of ED, expecting 3rd byte between 80 and BF.", 3},
      {"\xEE\x80", 1, u"After a first byte between EE and EF, two following bytes.", 1},
      {"\xEF\xC0\x80", 1, u"After a first byte between EE and EF, expecting 2nd byte between 80 and BF.", 2},
      {"\xF0\x8F\x80\x80", 1, u"After a first byte of F0, expecting 2nd byte between 90 and BF.", 2},
      {"\xF0\x90\x80\x41", 1, u"After a first byte of F0, expecting 4th byte between 80 and BF.", 4},
      {"x\xF1\x80", 2, u"After a first byte of F1, F2, or F3, expecting three following bytes.", 1},
      {"\xF2\x80\x7F\x80", 1, u"After a first byte of F1, F2, or F3, expecting a 3rd byte between 80 and BF.", 3},
      {"\xF4\x90\x80\x80", 1, u"After a first byte of F4, expecting 2nd byte between 80 and 8F.", 2},
      {"\xF4\x8F\x80", 1, u"After a first byte of F4, expecting three following bytes.", 1},
      {"\xC0\x80", 1, u"Expecting bytes in the following ranges: 00..7F C2..F4.", 1},
      {"ok \x80", 4, u"Expecting bytes in the following ranges: 00..7F C2..F4.", 1},
      {"\xF5\x80\x80\x80", 1, u"Expecting bytes in the following ranges: 00..7F C2..F4.", 1},
      // Past the eight-byte fast path and with a NUL byte, which is well-formed.
      {std::string("0123456789abcdef\0ghij", 21) + "\xFF", 22,
       u"Expecting bytes in the following ranges: 00..7F C2..F4.", 1},
  };
  for (const Utf8Case &c : cases) {
    const std::vector<unsigned char> bytes = bytesOf(c.bytes);
    // Preset to values that no result uses, so the test also proves that a success writes null and
    // 0 instead of leaving the variables alone.
    const char16_t *message = u"unset";
    int32_t count = -1;
    EXPECT_EQ(checkUtf8Sequence(bytes.data(), bytes.size(), &message, &count), c.position) << c.bytes;
    EXPECT_EQ(message ? std::u16string(message) : u"(null)", c.message ? std::u16string(c.message) : u"(null)")
        << c.bytes;
    EXPECT_EQ(count, c.count) << c.bytes;
  }
  // Null data is accepted even with a size, and both out-parameters may be null.
  EXPECT_EQ(checkUtf8Sequence(nullptr, 5, nullptr, nullptr), 0u);
}

// ASCII is passed over many bytes at a time: a bad byte is found wherever it stands in a long ASCII text.
TEST(EncodingCheckUtf8, ABadByteIsFoundAtEveryPlace) {
  for (size_t k = 0; k < 40; ++k) {
    // Before the FF stand k letters, the two bytes of a valid character and k more letters, so its
    // 1-based position is 2k + 3; for k = 5 that is 13. Varying k moves both special places
    // through each offset of a block.
    const std::vector<unsigned char> bytes = bytesOf(std::string(k, 'a') + "\xC3\xA9" + std::string(k, 'b') + "\xFF" +
                                                     std::string(20, 'c'));
    EXPECT_EQ(checkUtf8Sequence(bytes.data(), bytes.size(), nullptr, nullptr), 2 * k + 3) << k;
  }
}

// A null text marks a row that passes. The result flag reports NUL bytes or NUL characters and
// stays 0 for other failures, such as an odd length or malformed UTF-8.
struct ProblemCase {
  int32_t codePage;
  std::string bytes;
  bool passes;
  const char16_t *text;
  int32_t resultFlags;
};

TEST(EncodingCheckProblems, ByCodePage) {
  // The explicit length is needed, because the constructor from a plain literal would stop at the
  // NUL and leave "ab".
  const std::string nul("ab\0c", 4);
  // Not every code page refuses a NUL byte: 1252 and 28591 do, 1250, 932 and 65001 do not. For
  // UTF-16 and UTF-32 whole units count, so 61 00 00 62 passes as the units 0061 and 6200. In the
  // last row 26 letters precede the bad byte, giving position 27 (0x1B). At most ten bytes are
  // listed, and unprintable ones appear as '.'.
  const ProblemCase cases[] = {
      {0, nul, false, u"The document contains one or more NULL bytes.", 1},
      {1252, nul, false, u"The document contains one or more NULL bytes.", 1},
      {1251, nul, false, u"The document contains one or more NULL bytes.", 1},
      {20127, nul, false, u"The document contains one or more NULL bytes.", 1},
      {28591, nul, false, u"The document contains one or more NULL bytes.", 1},
      {28606, nul, false, u"The document contains one or more NULL bytes.", 1},
      {1250, nul, true, nullptr, 0},
      {28602, nul, true, nullptr, 0},
      {932, nul, true, nullptr, 0},
      {1252, "abc", true, nullptr, 0},
      {1200, std::string("a\0b\0c\0d", 7), false, u"The UTF-16 document contains an odd number of bytes.", 0},
      {1201, std::string("\0a\0\0", 4), false, u"The document contains one or more NULL characters.", 1},
      {1200, std::string("a\0\0b", 4), true, nullptr, 0}, // zero bytes, but no zero unit
      {12000, std::string("a\0\0\0b\0", 6), false,
       u"The UTF-32 document has a number of bytes that is not evenly divisible by 4.", 0},
      {12001, std::string("\0\0\0a\0\0\0\0", 8), false, u"The document contains one or more NULL characters.", 1},
      {12000, std::string("a\0\0\0", 4), true, nullptr, 0},
      {65001, nul, true, nullptr, 0},
      {65001, "\xC3\x28", false,
       u"UTF-8 encoding problem found. Found bad byte(s) at position 1 (0x1). After a first byte between C2 and DF, "
       u"expecting a 2nd byte between 80 and BF 10 bytes starting at position 1: C3 28 (\u00C3().",
       0},
      {65001, "abcdefghijklmnopqrstuvwxyz\x80\x01\x7F" "0123456789", false,
       u"UTF-8 encoding problem found. Found bad byte(s) at position 27 (0x1B). Expecting bytes in the following "
       u"ranges: 00..7F C2..F4. 10 bytes starting at position 27: 80 01 7F 30 31 32 33 34 35 36 (...0123456).",
       0},
  };
  for (const ProblemCase &c : cases) {
    // The check is given just a pointer to these bytes, so the vector has to outlive its use.
    const std::vector<unsigned char> bytes = bytesOf(c.bytes);
    EncodingCheck check;
    check.data = bytes.data();
    check.size = bytes.size();
    check.codePage = c.codePage;
    // Starts with a stale bit to prove that flags from an earlier run do not survive.
    check.resultFlags = 8; // cleared by the check
    EXPECT_EQ(detectEncodingProblems(check), c.passes) << c.codePage;
    EXPECT_EQ(check.resultFlags, c.resultFlags) << c.codePage;
    if (c.passes) {
      // A pass may leave the error object missing or present but empty, so callers should ask
      // hasError and not just test the pointer.
      EXPECT_TRUE(!check.errors || !check.errors->hasError()) << c.codePage;
    } else {
      ASSERT_NE(check.errors, nullptr);
      EXPECT_EQ(check.errors->code, ErrorInfo::textOnly);
      EXPECT_EQ(errorText(check), c.text) << c.codePage;
    }
  }
}

// Every encoding gets the check that UTF-8 has: the first unit that is not text of the encoding, named with its
// 1-based byte position, the rule it breaks and the bytes from there.
TEST(EncodingCheckProblems, TheFirstBadUnitOfEveryEncodingIsNamed) {
  struct Case {
    int32_t codePage;
    std::string bytes;
    const char16_t *text; // null: the bytes pass
  };
  // Units are read in the byte order of the code page. 00 D8 is a high surrogate in 1200, while
  // 1201 has DC 00 for a low one. The pair 3D D8 00 DE passes as D83D DE00, and a high surrogate
  // at the very end fails like one followed by a letter. In 12000 the bytes 00 00 11 00 make
  // 110000, the first value above the limit; in 12001 00 10 FF FF is the limit itself and passes.
  const Case cases[] = {
      {20127, "caf\xE9 na\xEFve", u"US-ASCII encoding problem found. Found bad byte(s) at position 4 (0x4). The bytes "
                                 u"there are no character of US-ASCII. 10 bytes starting at position 4: E9 20 6E 61 EF "
                                 u"76 65 (\u00E9 na\u00EFve)."},
      {20127, "plain", nullptr},
      {28591, "caf\xE9", nullptr}, // every byte is a Latin-1 character
      {1252, "\x93quoted\x94", nullptr},
      {932, "\x82\xA0ok", nullptr}, // a well-formed Shift_JIS character
      {932, "ab\x82", u"Shift_JIS encoding problem found. Found bad byte(s) at position 3 (0x3). The bytes there are no "
                      u"character of Shift_JIS. 10 bytes starting at position 3: 82 (.)."},
      {866, "ok", nullptr}, // a code page without a charset name
      {1200, std::string("h\0e\0\0\xD8l\0l\0o\0", 12),
       u"UTF-16 encoding problem found. Found a bad 16-bit unit at position 5 (0x5). A high surrogate (D800 to DBFF) "
       u"must be followed by a low surrogate (DC00 to DFFF). 10 bytes starting at position 5: 00 D8 6C 00 6C 00 6F 00 "
       u"(.\u00D8l.l.o.)."},
      {1201, std::string("\0a\xDC\0", 4),
       u"UTF-16 encoding problem found. Found a bad 16-bit unit at position 3 (0x3). A low surrogate (DC00 to DFFF) "
       u"must follow a high surrogate (D800 to DBFF). 10 bytes starting at position 3: DC 00 (\u00DC.)."},
      {1200, std::string("=\xD8\0\xDE", 4), nullptr}, // a surrogate pair (U+1F600)
      {1200, std::string("a\0\x3D\xD8", 4),
       u"UTF-16 encoding problem found. Found a bad 16-bit unit at position 3 (0x3). A high surrogate (D800 to DBFF) "
       u"must be followed by a low surrogate (DC00 to DFFF). 10 bytes starting at position 3: 3D D8 (=\u00D8)."},
      {12000, std::string("a\0\0\0\0\0\x11\0", 8),
       u"UTF-32 encoding problem found. Found a bad 32-bit unit at position 5 (0x5). A 32-bit unit must be a Unicode "
       u"code point up to 10FFFF that is not a surrogate (D800 to DFFF). 10 bytes starting at position 5: 00 00 11 00 "
       u"(....)."},
      {12001, std::string("\0\0\xD8\0", 4),
       u"UTF-32 encoding problem found. Found a bad 32-bit unit at position 1 (0x1). A 32-bit unit must be a Unicode "
       u"code point up to 10FFFF that is not a surrogate (D800 to DFFF). 10 bytes starting at position 1: 00 00 D8 00 "
       u"(..\u00D8.)."},
      {12001, std::string("\0\x10\xFF\xFF", 4), nullptr},
      // UTF-8 read as UTF-32: 92 bytes make 23 units, none of them a code point.
      {12000, std::string(92, 'a'),
       u"UTF-32 encoding problem found. Found a bad 32-bit unit at position 1 (0x1). A 32-bit unit must be a Unicode "
       u"code point up to 10FFFF that is not a surrogate (D800 to DFFF). 10 bytes starting at position 1: 61 61 61 61 "
       u"61 61 61 61 61 61 (aaaaaaaaaa)."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.codePage);
    const std::vector<unsigned char> bytes = bytesOf(c.bytes);
    EncodingCheck check;
    check.data = bytes.data();
    check.size = bytes.size();
    check.codePage = c.codePage;
    EXPECT_EQ(detectEncodingProblems(check), c.text == nullptr);
    EXPECT_EQ(errorText(check), c.text ? c.text : u"");
    // The same object is checked again without the heading. Its text must now begin with "Found ",
    // which also shows that a new run replaces the earlier message instead of adding to it.
    check.flags = EncodingCheck::noHeading;
    if (c.text) {
      EXPECT_FALSE(detectEncodingProblems(check));
      EXPECT_EQ(errorText(check).rfind(u"Found ", 0), 0u) << u16::toUtf8(errorText(check));
    }
  }
}

TEST(EncodingCheckProblems, HeadingCanBeLeftOut) {
  // The sequence starts at byte 3 and is cut off there. Dropping the heading removes the first
  // sentence alone; position, rule and byte list stay the same.
  const std::vector<unsigned char> bytes = bytesOf("ab\xE2\x82");
  EncodingCheck check;
  check.data = bytes.data();
  check.size = bytes.size();
  check.codePage = 65001;
  check.flags = EncodingCheck::noHeading;
  EXPECT_FALSE(detectEncodingProblems(check));
  EXPECT_EQ(errorText(check), u"Found bad byte(s) at position 3 (0x3). After a first byte between E1 and EC, "
                              u"expecting two following bytes. 10 bytes starting at position 3: E2 82 (\u00E2.).");
}

// A row here always describes a failure; the case that passes is tested separately below the loop.
struct ReportCase {
  int32_t codePage;
  std::string bytes;
  const char16_t *text;
};

TEST(EncodingCheckReport, FinalSentence) {
  // The order of the tests matters. The gzip signature is looked for ahead of the other findings,
  // otherwise 8B would be named as bad UTF-8 and the NUL as binary data. The hint about binary
  // data needs both a NUL and a charset name, so code page 0 goes without it. In the last row it
  // follows a UTF-8 error, although a NUL alone does not fail under 65001.
  const ReportCase cases[] = {
      // A gzip signature is named, never the position of the bad byte.
      {65001, std::string("\x1F\x8B\x08\0rest", 8),
       u"There appears to be a problem with this document's encoding. It looks like this document is gzipped (is it "
       u"gzipped twice?)."},
      {0, std::string("\x1F\x8B\x08\0rest", 8),
       u"There appears to be a problem with this document's encoding. It looks like this document is gzipped (is it "
       u"gzipped twice?)."},
      {1252, std::string("a\0b", 3),
       u"The document contains one or more NULL bytes. Possible binary data detected instead of windows-1252."},
      // The ANSI code page has no charset name to offer.
      {0, std::string("a\0b", 3), u"The document contains one or more NULL bytes."},
      {65001, std::string("\x80\0", 2),
       u"UTF-8 encoding problem found. Found bad byte(s) at position 1 (0x1). Expecting bytes in the following ranges: "
       u"00..7F C2..F4. 10 bytes starting at position 1: 80 00 (..). Possible binary data detected instead of utf-8."},
  };
  for (const ReportCase &c : cases) {
    const std::vector<unsigned char> bytes = bytesOf(c.bytes);
    EncodingCheck check;
    check.data = bytes.data();
    check.size = bytes.size();
    check.codePage = c.codePage;
    EXPECT_FALSE(reportDocumentEncodingProblem(check));
    ASSERT_NE(check.errors, nullptr);
    EXPECT_EQ(check.errors->code, ErrorInfo::textOnly);
    EXPECT_EQ(errorText(check), c.text) << c.codePage;
  }

  // Clean UTF-8 gets no final sentence, and the call returns true.
  const std::vector<unsigned char> fine = bytesOf("fine");
  EncodingCheck check;
  check.data = fine.data();
  check.size = fine.size();
  check.codePage = 65001;
  EXPECT_TRUE(reportDocumentEncodingProblem(check));
}

TEST(EncodingCheckReport, RepairsUtf8) {
  // Holds two faults of different kinds: C3 followed by a byte that cannot continue it, and a
  // three-byte sequence cut off by the end.
  const std::vector<unsigned char> bytes = bytesOf("a\xC3\x28z\xE2\x82");
  EncodingCheck check;
  check.data = bytes.data();
  check.size = bytes.size();
  check.codePage = 65001;
  check.flags = EncodingCheck::repairUtf8;
  // With the repair flag set, malformed input counts as a success, because the caller can go on
  // with the repaired stream.
  EXPECT_TRUE(reportDocumentEncodingProblem(check));
  ASSERT_NE(check.repairedStream, nullptr);
  // The size is passed along, since the stream's memory need not end with a NUL.
  const std::string repaired(reinterpret_cast<const char *>(check.repairedStream->memory()),
                             check.repairedStream->size());
  // C3 becomes EF BF BD and the '(' after it is kept, as it is valid by itself. The cut-off E2 82
  // becomes one replacement, not two. The result has 1 + 3 + 2 + 3 = 9 bytes.
  EXPECT_EQ(repaired, "a\xEF\xBF\xBD(z\xEF\xBF\xBD");
  // A second repair replaces the first stream.
  EXPECT_TRUE(reportDocumentEncodingProblem(check));
  // Would be 18 if the second run had appended to the first stream.
  EXPECT_EQ(check.repairedStream->size(), repaired.size());
}

TEST(EncodingCheckSources, StreamsAndFiles) {
  MemoryStream given;
  // The length is given because the NUL in the middle would end the text otherwise.
  given.write("x\0y", 3);
  EncodingCheck fromStream;
  fromStream.givenStream = &given;
  fromStream.codePage = 1252;
  EXPECT_EQ(fromStream.getSize(), 3u);
  // A given stream is handed back as it is, not as a copy, so reading through the check moves the
  // caller's own stream.
  EXPECT_EQ(fromStream.getStream(), &given);
  EXPECT_FALSE(detectEncodingProblems(fromStream));
  EXPECT_EQ(fromStream.resultFlags, EncodingCheck::foundNul);

  const std::string dir = testenv::freshDir("encoding-check");
  testenv::writeFile(dir + "/doc.txt", "\xC3\xA9t\xC3\xA9");
  const std::u16string path = u16::fromUtf8(dir + "/doc.txt");
  EncodingCheck fromFile;
  fromFile.fileName = path.c_str();
  fromFile.codePage = 65001;
  // Asking for the size is what loads the file: ownedStream is filled afterwards. The five bytes
  // are two for each accented letter and one for the 't'.
  EXPECT_EQ(fromFile.getSize(), 5u);
  ASSERT_NE(fromFile.ownedStream, nullptr);
  EXPECT_TRUE(detectEncodingProblems(fromFile));

  // Data takes precedence over every stream.
  const unsigned char data[] = {'o', 'k'};
  // Set on the same object while its file stream is still there. From now on no stream is
  // returned, and the data pointer comes back unchanged.
  fromFile.data = data;
  fromFile.size = 2;
  EXPECT_EQ(fromFile.getStream(), nullptr);
  EXPECT_EQ(fromFile.getData(), data);

  const std::u16string missing = u16::fromUtf8(dir + "/missing.txt");
  EncodingCheck noFile;
  noFile.fileName = missing.c_str();
  EXPECT_EQ(noFile.getSize(), 0u);
  EXPECT_EQ(noFile.getData(), nullptr);
  // A file that cannot be read gives size 0 and null data, and the check then passes because there
  // is nothing to find fault with. A caller that must notice a missing file has to test for it
  // separately.
  EXPECT_TRUE(detectEncodingProblems(noFile));

  EncodingCheck nothing;
  EXPECT_EQ(nothing.getStream(), nullptr);
  EXPECT_EQ(nothing.getSize(), 0u);

  // Moved away from the start on purpose, so that the later position of 0 proves the rewind.
  given.setPosition(2);
  StreamOrData pair;
  pair.stream = &given;
  EXPECT_EQ(pair.rewoundStreamOrData(), &given);
  EXPECT_EQ(given.position(), 0u);
  pair.stream = nullptr;
  pair.data = data;
  // Without a stream the result is the data pointer itself. The caller has to know which of the
  // two it set, since the returned address does not tell.
  EXPECT_EQ(pair.rewoundStreamOrData(), data);
}

// The length limits the search and no terminator is needed: the zero is the third element, so a
// length of 2 must not see it. A null pointer gives false even with a length above 0.
TEST(EncodingCheckNul, Containers) {
  const unsigned char bytes[] = {1, 2, 0, 3};
  EXPECT_TRUE(containsNulByte(bytes, 4));
  EXPECT_FALSE(containsNulByte(bytes, 2));
  EXPECT_FALSE(containsNulByte(nullptr, 4));
  EXPECT_FALSE(containsNulByte(bytes, 0));
  const char16_t units[] = {u'a', u'b', 0};
  EXPECT_TRUE(containsNulUnit(units, 3));
  EXPECT_FALSE(containsNulUnit(units, 2));
  EXPECT_FALSE(containsNulUnit(nullptr, 3));
  // The low half of 0x10000 is zero, so the comparison must cover all 32 bits; looking at 16 at a
  // time would report a NUL in the first unit.
  const uint32_t wide[] = {0x10000, 0};
  EXPECT_TRUE(containsNulUnit32(wide, 2));
  EXPECT_FALSE(containsNulUnit32(wide, 1));
  EXPECT_FALSE(containsNulUnit32(nullptr, 2));
}

} // namespace
