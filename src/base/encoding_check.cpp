// Encoding checks of a document's bytes.
//
// What is checked depends on the code page the bytes claim:
//
//   code page                                            test                        problem
//   1251 to 1258 (not 1250), 20127,                      a 0 byte anywhere, then     NULL bytes (binary data), or
//     28591 to 28606 (not 28602)                           as any other              as any other
//   1200, 1201                                           odd size, else a 0 unit,    odd length / NULL characters /
//                                                          else a lone surrogate     the unit, its position, a dump
//   12000, 12001                                         size not a multiple of 4,   UTF-32 length / NULL characters /
//                                                          else a 0 unit, else a     the unit, its position, a dump
//                                                          unit that is no code point
//   65001, 3                                             checkUtf8Sequence           position, rule and a dump
//   0 (ANSI, which is UTF-8)                             a 0 byte anywhere, then     NULL bytes, or as 65001
//                                                          checkUtf8Sequence
//   any other code page with a conversion                bytes that are no character position and a dump
//                                                          of the code page
//   a code page without a conversion                     none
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
const char16_t kHeadingEnd[] = u" encoding problem found. ";
const char16_t kHighSurrogateAlone[] =
    u"A high surrogate (D800 to DBFF) must be followed by a low surrogate (DC00 to DFFF).";
const char16_t kLowSurrogateAlone[] = u"A low surrogate (DC00 to DFFF) must follow a high surrogate (D800 to DBFF).";
const char16_t kNoCodePoint[] =
    u"A 32-bit unit must be a Unicode code point up to 10FFFF that is not a surrogate (D800 to DFFF).";
const char16_t kNoCharacter[] = u"The bytes there are no character of ";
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

// Appends " 10 bytes starting at position P: XX XX ... (chars)." for the bytes from the 1-based position on (up to
// 10, not beyond the data); nothing when the position lies outside the data.
void appendByteDump(StrStore &text, const unsigned char *bytes, uint64_t n, uint64_t position) {
  if (position < 1 || position > n) return;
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

// The problem text of a bad sequence: heading (the encoding's name and " encoding problem found. "), "Found bad
// byte(s)" or "Found a bad 16-bit unit" and the like at the position, the rule broken and a dump of up to 10 bytes
// from there.
StrStore sequenceProblemText(const EncodingCheck &check, const char16_t *encoding, const char16_t *found,
                             const unsigned char *bytes, uint64_t n, uint64_t position, const char16_t *rule) {
  StrStore text;
  if (!(check.flags & EncodingCheck::noHeading)) text.appendText(encoding).appendText(kHeadingEnd);
  text.appendText(found);
  text.appendText(u" at position ");
  text.appendUInt64(position);
  text.appendText(u" (0x");
  text.appendFormattedNumber(position, u"%llX");
  text.appendText(u").");
  if (rule && *rule) {
    text.appendChar(u' ');
    text.appendText(rule);
  }
  appendByteDump(text, bytes, n, position);
  return text;
}

// The UTF-8 problem text: heading, position, rule and a dump of up to 10 bytes from the bad one.
StrStore utf8ProblemText(const EncodingCheck &check, const unsigned char *bytes, uint64_t n, uint64_t position,
                         const char16_t *rule) {
  return sequenceProblemText(check, u"UTF-8", u"Found bad byte(s)", bytes, n, position, rule);
}

// The name of a code page in problem texts: its canonical charset name, else its charset name, else "code page N".
StrStore codePageName(int32_t codePage) {
  StrStore name;
  if (const char *canonical = canonicalCharsetName(codePage)) {
    for (const char *c = canonical; *c; ++c) name.appendChar(static_cast<char16_t>(*c));
  } else if (const char16_t *charset = charsetNameFromCodePage(codePage)) {
    name.appendText(charset);
  } else {
    name.appendText(u"code page ");
    name.appendInt(codePage);
  }
  return name;
}

// The 1-based byte position of the first UTF-16 unit of the n / 2 units (big-endian when bigEndian) that is a lone
// surrogate, with its rule; 0 when there is none.
uint64_t findLoneSurrogate(const unsigned char *bytes, uint64_t n, bool bigEndian, const char16_t **rule) {
  const uint64_t units = n / 2;
  auto unitAt = [&](uint64_t i) -> uint32_t {
    const unsigned char a = bytes[2 * i], b = bytes[2 * i + 1];
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  for (uint64_t i = 0; i < units; ++i) {
    const uint32_t unit = unitAt(i);
    if (unit < 0xD800 || unit > 0xDFFF) continue;
    if (unit >= 0xDC00) {
      *rule = kLowSurrogateAlone;
      return 2 * i + 1;
    }
    if (i + 1 < units && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
      ++i;
      continue;
    }
    *rule = kHighSurrogateAlone;
    return 2 * i + 1;
  }
  return 0;
}

// The 1-based byte position of the first of the n / 4 UTF-32 units (big-endian when bigEndian) that is no Unicode
// scalar value (above 10FFFF or a surrogate); 0 when there is none.
uint64_t findBadUtf32Unit(const unsigned char *bytes, uint64_t n, bool bigEndian) {
  for (uint64_t i = 0; i + 4 <= n; i += 4) {
    const unsigned char *b = bytes + i;
    const uint32_t unit = bigEndian ? (uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3])
                                    : (uint32_t{b[3]} << 24 | uint32_t{b[2]} << 16 | uint32_t{b[1]} << 8 | b[0]);
    if (unit > 0x10FFFF || (unit >= 0xD800 && unit <= 0xDFFF)) return i + 1;
  }
  return 0;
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

  const bool nulIsText = (check.flags & EncodingCheck::allowNul) != 0;
  if (!nulIsText && refusesNulBytes(codePage) && containsNulUnitOfWidth(bytes, n, 1)) {
    check.resultFlags |= EncodingCheck::foundNul;
    setProblem(check, kNulBytes);
    return false;
  }
  if (codePage == 1200 || codePage == 1201 || codePage == 12000 || codePage == 12001) {
    const bool utf16 = codePage == 1200 || codePage == 1201;
    const unsigned width = utf16 ? 2 : 4;
    if (n % width != 0) {
      setProblem(check, utf16 ? kUtf16OddLength : kUtf32Length);
      return false;
    }
    if (!nulIsText && containsNulUnitOfWidth(bytes, n / width, width)) {
      check.resultFlags |= EncodingCheck::foundNul;
      setProblem(check, kNulCharacters);
      return false;
    }
    if (!bytes) return true;
    const bool bigEndian = codePage == 1201 || codePage == 12001;
    const char16_t *rule = kNoCodePoint;
    const uint64_t position = utf16 ? findLoneSurrogate(bytes, n, bigEndian, &rule) : findBadUtf32Unit(bytes, n, bigEndian);
    if (position == 0) return true;
    setProblem(check, sequenceProblemText(check, utf16 ? u"UTF-16" : u"UTF-32",
                                          utf16 ? u"Found a bad 16-bit unit" : u"Found a bad 32-bit unit", bytes, n,
                                          position, rule));
    return false;
  }
  if (codepage::resolve(codePage) == 65001) {
    const char16_t *rule = nullptr;
    const uint64_t position = checkUtf8Sequence(bytes, n, &rule, nullptr);
    if (position == 0) return true;
    setProblem(check, utf8ProblemText(check, bytes, n, position, rule));
    return false;
  }
  if (!bytes || n == 0 || !codepage::isKnown(codePage)) return true;
  // Every other code page: the first sequence that is no character of it (one its decoder would have replaced).
  std::u16string decoded;
  codepage::DecodeResult result;
  try {
    result = codepage::decode(codePage, bytes, static_cast<size_t>(n), decoded, true);
  } catch (const std::bad_alloc &) {
    throw EOutOfMemoryError(u"detectEncodingProblems()");
  }
  if (result.ok) return true;
  const StrStore name = codePageName(codePage);
  StrStore rule(kNoCharacter);
  rule.appendStore(name).appendChar(u'.');
  setProblem(check, sequenceProblemText(check, name.c_str(), u"Found bad byte(s)", bytes, n, result.errorOffset + 1,
                                        rule.c_str()));
  return false;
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
