// Encoding checks of a document's bytes.
//
// What is checked depends on the code page the bytes claim:
//
//   code page                                            test                        problem
//   1251 to 1258 (not 1250), 20127,                      a 0 byte anywhere           NULL bytes (binary data)
//     28591 to 28606 (not 28602)
//   1200, 1201                                           odd size, else a 0 unit     odd length / NULL characters
//   12000, 12001                                         size not a multiple of 4,   UTF-32 length / NULL characters
//                                                          else a 0 unit
//   65001, 3                                             checkUtf8Sequence           position, rule and a dump
//   0 (ANSI, which is UTF-8)                             a 0 byte anywhere, then     NULL bytes, or as 65001
//                                                          checkUtf8Sequence
//   any other                                            none
#include "base/encoding_check.h"

#include "base/charsets.h"
#include "base/error_info.h"
#include "base/exception.h"
#include "base/memory_stream.h"
#include "base/str_store.h"
#include "platform/codepage.h"
#include "platform/text.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// ---------------------------------------------------------------------------------------------------------------
// EncodingCheck

EncodingCheck::~EncodingCheck() = default;

MemoryStream *EncodingCheck::getStream() {
  if (data) return nullptr;
  if (givenStream) return givenStream;
  if (!ownedStream && fileName) {
    ownedStream = std::make_unique<MemoryStream>();
    ownedStream->loadFromFile(fileName);
  }
  return ownedStream.get();
}

const unsigned char *EncodingCheck::getData() {
  if (data) return data;
  MemoryStream *stream = getStream();
  return stream ? stream->memory() : nullptr;
}

uint64_t EncodingCheck::getSize() {
  if (data) return size;
  MemoryStream *stream = getStream();
  return stream ? stream->size() : 0;
}

const void *StreamOrData::rewoundStreamOrData() {
  if (stream) {
    stream->setPosition(0);
    return stream;
  }
  return data;
}

// ---------------------------------------------------------------------------------------------------------------
// NUL tests

bool containsNulUnitOfWidth(const void *bytes, uint64_t n, unsigned width) {
  const auto *b = static_cast<const unsigned char *>(bytes);
  if (!b) return false;
  if (width == 1) return n > 0 && std::memchr(b, 0, n) != nullptr;
  for (uint64_t i = 0; i < n; ++i) {
    const unsigned char *unit = b + i * width;
    bool zero = true;
    for (unsigned k = 0; k < width && zero; ++k) zero = unit[k] == 0;
    if (zero) return true;
  }
  return false;
}

bool containsNulByte(const void *bytes, uint64_t n) {
  return containsNulUnitOfWidth(bytes, n, 1);
}

bool containsNulUnit(const char16_t *units, uint64_t n) {
  if (!units) return false;
  for (uint64_t i = 0; i < n; ++i) {
    if (units[i] == 0) return true;
  }
  return false;
}

bool containsNulUnit32(const uint32_t *units, uint64_t n) {
  if (!units) return false;
  for (uint64_t i = 0; i < n; ++i) {
    if (units[i] == 0) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------------------
// UTF-8

namespace {

// The rule for the lead bytes first..last: the number of follow bytes, the range of the second byte (later follow
// bytes are always 80 to BF) and the message for each way the sequence can break (see checkUtf8Sequence).
struct Utf8LeadRule {
  unsigned char first;
  unsigned char last;
  int follow;
  unsigned char secondLow;
  unsigned char secondHigh;
  const char16_t *cutOff;
  const char16_t *bad[3]; // bad 2nd, 3rd and 4th byte
};

// The ranges are those of the Unicode standard's table of well-formed UTF-8 byte sequences.
// clang-format off
const Utf8LeadRule kUtf8LeadRules[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF, u"After a first byte between C2 and DF, expecting a 2nd byte.",
     {u"After a first byte between C2 and DF, expecting a 2nd byte between 80 and BF", nullptr, nullptr}},
    {0xE0, 0xE0, 2, 0xA0, 0xBF, u"After a first byte of E0, expecting two following bytes.",
     {u"After a first byte of E0, expecting a 2nd byte between A0 and BF.",
      u"After a first byte of E0, expecting a 3nd byte between 80 and BF.", nullptr}},
    {0xE1, 0xEC, 2, 0x80, 0xBF, u"After a first byte between E1 and EC, expecting two following bytes.",
     {u"After a first byte between E1 and EC, expecting the 2nd byte between 80 and BF.",
      u"After a first byte between E1 and EC, expecting the 3rd byte between 80 and BF.", nullptr}},
    {0xED, 0xED, 2, 0x80, 0x9F, u"After a first byte of ED, expecting two following bytes.",
     {u"After a first byte of ED, expecting 2nd byte between 80 and 9F.",
      u"After a first byte of ED, expecting 3rd byte between 80 and BF.", nullptr}},
    {0xEE, 0xEF, 2, 0x80, 0xBF, u"After a first byte between EE and EF, two following bytes.",
     {u"After a first byte between EE and EF, expecting 2nd byte between 80 and BF.",
      u"After a first byte between EE and EF, expecting 3rd byte between 80 and BF.", nullptr}},
    {0xF0, 0xF0, 3, 0x90, 0xBF, u"After a first byte of F0, expecting three following bytes.",
     {u"After a first byte of F0, expecting 2nd byte between 90 and BF.",
      u"After a first byte of F0, expecting 3rd byte between 80 and BF.",
      u"After a first byte of F0, expecting 4th byte between 80 and BF."}},
    {0xF1, 0xF3, 3, 0x80, 0xBF, u"After a first byte of F1, F2, or F3, expecting three following bytes.",
     {u"After a first byte of F1, F2, or F3, expecting a 2nd byte between 80 and BF.",
      u"After a first byte of F1, F2, or F3, expecting a 3rd byte between 80 and BF.",
      u"After a first byte of F1, F2, or F3, expecting a 4th byte between 80 and BF."}},
    {0xF4, 0xF4, 3, 0x80, 0x8F, u"After a first byte of F4, expecting three following bytes.",
     {u"After a first byte of F4, expecting 2nd byte between 80 and 8F.",
      u"After a first byte of F4, expecting 3rd byte between 80 and BF.",
      u"After a first byte of F4, expecting 4th byte between 80 and BF."}},
};
// clang-format on

const char16_t kBadLeadByte[] = u"Expecting bytes in the following ranges: 00..7F C2..F4.";

const Utf8LeadRule *leadRule(unsigned char lead) {
  for (const Utf8LeadRule &rule : kUtf8LeadRules) {
    if (lead >= rule.first && lead <= rule.last) return &rule;
  }
  return nullptr;
}

// True when the 8 bytes at p are all below 0x80.
bool allAscii8(const unsigned char *p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

} // namespace

uint64_t checkUtf8Sequence(const unsigned char *bytes, uint64_t n, const char16_t **message, int32_t *count) {
  if (message) *message = nullptr;
  if (count) *count = 0;
  if (!bytes) return 0;

  auto report = [&](uint64_t at, const char16_t *text, int32_t examined) {
    if (message) *message = text;
    if (count) *count = examined;
    return at + 1;
  };

  uint64_t i = 0;
  while (i < n) {
#if defined(__SSE2__)
    if (n - i >= 16 && _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i))) == 0) {
      i += 16; // sixteen ASCII bytes, tested at once
      continue;
    }
#endif
    if (n - i >= 8 && allAscii8(bytes + i)) {
      i += 8;
      continue;
    }
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const Utf8LeadRule *rule = leadRule(lead);
    if (!rule) return report(i, kBadLeadByte, 1);
    if (n - i - 1 < static_cast<uint64_t>(rule->follow)) return report(i, rule->cutOff, 1);
    const unsigned char second = bytes[i + 1];
    if (second < rule->secondLow || second > rule->secondHigh) return report(i, rule->bad[0], 2);
    for (int k = 2; k <= rule->follow; ++k) {
      const unsigned char follow = bytes[i + k];
      if (follow < 0x80 || follow > 0xBF) return report(i, rule->bad[k - 1], k + 1);
    }
    i += 1 + rule->follow;
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------------------------
// The checks

namespace {

const char16_t kNulBytes[] = u"The document contains one or more NULL bytes.";
const char16_t kNulCharacters[] = u"The document contains one or more NULL characters.";
const char16_t kUtf16OddLength[] = u"The UTF-16 document contains an odd number of bytes.";
const char16_t kUtf32Length[] = u"The UTF-32 document has a number of bytes that is not evenly divisible by 4.";
const char16_t kUtf8Heading[] = u"UTF-8 encoding problem found. ";
const char16_t kGeneralProblem[] = u"There appears to be a problem with this document's encoding.";
const char16_t kGzipped[] = u" It looks like this document is gzipped (is it gzipped twice?).";
const char16_t kPossibleBinary[] = u"Possible binary data detected instead of ";

// The 8-bit code pages in which a 0 byte can only be binary data.
bool refusesNulBytes(int32_t codePage) {
  return codePage == 0 || (codePage >= 1251 && codePage <= 1258) || codePage == 20127 ||
         (codePage >= 28591 && codePage <= 28606 && codePage != 28602);
}

void setProblem(EncodingCheck &check, const StrStore &text) {
  if (!check.errors) check.errors = std::make_unique<ErrorInfo>();
  check.errors->setError(ErrorInfo::textOnly, text);
}

void setProblem(EncodingCheck &check, const char16_t *text) { setProblem(check, StrStore(text)); }

// The UTF-8 problem text: heading, position, rule and a dump of up to 10 bytes from the bad one.
StrStore utf8ProblemText(const EncodingCheck &check, const unsigned char *bytes, uint64_t n, uint64_t position,
                         const char16_t *rule) {
  StrStore text;
  if (!(check.flags & EncodingCheck::noHeading)) text.appendText(kUtf8Heading);
  text.appendText(u"Found bad byte(s) at position ");
  text.appendUInt64(position);
  text.appendText(u" (0x");
  text.appendFormattedNumber(position, u"%llX");
  text.appendText(u").");
  if (rule && *rule) {
    text.appendChar(u' ');
    text.appendText(rule);
  }
  if (position >= 1 && position <= n) {
    const uint64_t first = position - 1;
    const uint64_t end = n - first < 10 ? n : first + 10;
    text.appendText(u" 10 bytes starting at position ");
    text.appendUInt64(position);
    text.appendChar(u':');
    for (uint64_t i = first; i < end; ++i) {
      text.appendChar(u' ');
      text.appendFormattedNumber(bytes[i], u"%02llX");
    }
    text.appendText(u" (");
    for (uint64_t i = first; i < end; ++i) {
      const char16_t unit = bytes[i];
      text.appendChar(unit != 0 && u16::isPrint(unit) ? unit : u'.');
    }
    text.appendText(u").");
  }
  return text;
}

// Decodes UTF-8 (malformed sequences become U+FFFD) and encodes the result again into repairedStream. True when
// that gave at least one byte.
bool repairUtf8(EncodingCheck &check, const unsigned char *bytes, uint64_t n) {
  std::u16string units;
  std::string repaired;
  try {
    codepage::decode(65001, bytes, static_cast<size_t>(n), units);
    codepage::encode(65001, units, repaired);
  } catch (const std::bad_alloc &) {
    throw EOutOfMemoryError(u"reportDocumentEncodingProblem()");
  }
  check.repairedStream = std::make_unique<MemoryStream>();
  check.repairedStream->write(repaired.data(), repaired.size());
  check.repairedStream->setPosition(0);
  return !repaired.empty();
}

} // namespace

bool detectEncodingProblems(EncodingCheck &check) {
  check.resultFlags = 0;
  if (check.errors) check.errors->clear();
  const unsigned char *bytes = check.getData();
  const uint64_t n = check.getSize();
  const int32_t codePage = check.codePage;

  if (refusesNulBytes(codePage)) {
    if (containsNulUnitOfWidth(bytes, n, 1)) {
      check.resultFlags |= EncodingCheck::foundNul;
      setProblem(check, kNulBytes);
      return false;
    }
    if (codepage::resolve(codePage) != 65001) return true; // the ANSI code page goes on to the UTF-8 test
  }
  if (codePage == 1200 || codePage == 1201 || codePage == 12000 || codePage == 12001) {
    const unsigned width = codePage == 1200 || codePage == 1201 ? 2 : 4;
    if (n % width != 0) {
      setProblem(check, width == 2 ? kUtf16OddLength : kUtf32Length);
      return false;
    }
    if (!containsNulUnitOfWidth(bytes, n / width, width)) return true;
    check.resultFlags |= EncodingCheck::foundNul;
    setProblem(check, kNulCharacters);
    return false;
  }
  if (codepage::resolve(codePage) == 65001) {
    const char16_t *rule = nullptr;
    const uint64_t position = checkUtf8Sequence(bytes, n, &rule, nullptr);
    if (position == 0) return true;
    setProblem(check, utf8ProblemText(check, bytes, n, position, rule));
    return false;
  }
  return true;
}

bool reportDocumentEncodingProblem(EncodingCheck &check) {
  if (detectEncodingProblems(check)) return true;
  const unsigned char *bytes = check.getData();
  const uint64_t n = check.getSize();
  if (check.codePage == 65001 && (check.flags & EncodingCheck::repairUtf8) && repairUtf8(check, bytes, n)) {
    return true;
  }

  StrStore text;
  if (n >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B) {
    text.appendText(kGeneralProblem);
    text.appendText(kGzipped);
  } else {
    if (check.errors && check.errors->hasError() && check.errors->text) {
      text.appendStore(*check.errors->text);
    } else {
      text.appendText(kGeneralProblem);
    }
    // A code page without a charset name gets no note: there is nothing it could name.
    const char16_t *charset = charsetNameFromCodePage(check.codePage);
    if (charset && containsNulUnitOfWidth(bytes, n, 1)) {
      text.appendChar(u' ');
      text.appendText(kPossibleBinary);
      text.appendText(charset);
      text.appendChar(u'.');
    }
  }
  setProblem(check, text);
  return false;
}
