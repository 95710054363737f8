// Encoding detection: the declared-charset scanner, the code-page helpers and FileStore's decision and decoding.
//
// FileStore::setStringFromCodePage decides in this order (the first that answers wins):
//   1. a byte-order mark (UTF-8, UTF-32 little- or big-endian when the size is a multiple of 4, UTF-16 big-endian,
//      UTF-16 little-endian); it sets encodingFlags bit 0. FF FE 00 00 is read as the UTF-32 mark, not as the UTF-16
//      mark and a 0 unit, unless the size does not fit UTF-32;
//   2. the code page the caller asked for; 65001 is final, any other may still be replaced by step 4;
//   3. without a requested code page and with loadDeclaredCharset: the charset the document declares;
//   4. unless loadNoUtf16Guess, for an even number of bytes: the UTF-16 guess (base/utf16_guess.h), a reverse
//      result meaning big-endian;
//   5. the fallback code page of the request; 0 (ANSI) becomes 65001 with loadDefaultUtf8.
// The ANSI code page 0 is UTF-8 (platform/codepage.h): its bytes are checked for 0 bytes and as UTF-8, and a problem
// is reported as bad ANSI text; the code page stays 0.
#include "base/encoding_detect.h"
#include "base/charsets.h"
#include "base/encoding_decode.h"
#include "base/encoding_check.h"
#include "base/error_ids.h"
#include "base/error_info.h"
#include "base/file_store.h"
#include "base/memory_stream.h"
#include "base/unicode_helpers.h"
#include "base/utf16_guess.h"
#include "platform/codepage.h"
#include "platform/file_open.h"
#include "platform/text.h"

#include <bit>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr uint64_t kScanLimit = 1024;       // bytes looked at by the file and stream scanners
constexpr uint64_t kMetaCharsetWindow = 32; // bytes behind "charset=" that may hold the name

bool hasUtf8Mark(const unsigned char *b, uint64_t n) { return n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF; }
bool hasUtf16BEMark(const unsigned char *b, uint64_t n) { return n >= 2 && b[0] == 0xFE && b[1] == 0xFF; }
bool hasUtf16LEMark(const unsigned char *b, uint64_t n) { return n >= 2 && b[0] == 0xFF && b[1] == 0xFE; }
bool hasUtf32LEMark(const unsigned char *b, uint64_t n) {
  return n >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0;
}
bool hasUtf32BEMark(const unsigned char *b, uint64_t n) {
  return n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF;
}

bool isAsciiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigitByte(unsigned char c) { return c >= '0' && c <= '9'; }
unsigned char lowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// True when the bytes p..end begin with word (exact case or ignoring ASCII case).
bool startsWith(const unsigned char *p, const unsigned char *end, const char *word, bool ignoreCase) {
  const size_t n = std::strlen(word);
  if (static_cast<size_t>(end - p) < n) return false;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char a = p[i];
    const unsigned char b = static_cast<unsigned char>(word[i]);
    if (ignoreCase ? lowerAscii(a) != lowerAscii(b) : a != b) return false;
  }
  return true;
}

// The first place in p..end where word begins, ignoring ASCII case; null when it does not occur.
const unsigned char *findNoCase(const unsigned char *p, const unsigned char *end, const char *word) {
  const unsigned char first = lowerAscii(static_cast<unsigned char>(word[0]));
  for (; p < end; ++p) {
    if (lowerAscii(*p) == first && startsWith(p, end, word, true)) return p;
  }
  return nullptr;
}

// The name of an XML declaration's encoding (on its first line only) as [first, last); false when there is none.
bool xmlDeclarationEncoding(const unsigned char *p, const unsigned char *end, const unsigned char *&first,
                            const unsigned char *&last) {
  const unsigned char *close = nullptr; // the '?' of "?>"
  for (const unsigned char *q = p + 5; q < end; ++q) {
    const unsigned char c = *q;
    if (c == 0 || c == '\n' || c == '\r' || c == '>') return false;
    if (c == '?') {
      if (q + 1 >= end || q[1] != '>') return false;
      close = q;
      break;
    }
  }
  if (!close) return false;
  const unsigned char *at = findNoCase(p, close, "encoding");
  if (!at) return false;
  const unsigned char *q = at + 8;
  while (q < close && *q != '"' && *q != '\'') ++q;
  if (q >= close) return false;
  const unsigned char quote = *q++;
  const unsigned char *start = q;
  while (q < close && *q != quote) ++q;
  if (q >= close) return false;
  first = start;
  last = q;
  return true;
}

// The name of an "@charset" rule at p (double quotes only, on one line) as [first, last); false when there is none.
bool charsetRuleName(const unsigned char *p, const unsigned char *end, const unsigned char *&first,
                     const unsigned char *&last) {
  if (!startsWith(p, end, "@charset", false)) return false;
  const unsigned char *q = p + 8;
  for (; q < end && *q != '"'; ++q) {
    if (*q == 0 || *q == '\n' || *q == '\r') return false;
  }
  if (q >= end) return false;
  const unsigned char *start = ++q;
  for (; q < end && *q != '"'; ++q) {
    if (*q == 0 || *q == '\n' || *q == '\r') return false;
  }
  if (q >= end) return false;
  first = start;
  last = q;
  return true;
}

// The charset of the first meta element that has one ("<meta" ... "charset=") as [first, last); false when there is
// none.
bool metaCharsetName(const unsigned char *p, const unsigned char *end, const unsigned char *&first,
                     const unsigned char *&last) {
  const unsigned char *meta = findNoCase(p, end, "<meta");
  if (!meta) return false;
  const unsigned char *at = findNoCase(meta, end, "charset=");
  if (!at) return false;
  const unsigned char *q = at + 8;
  const unsigned char *windowEnd = static_cast<uint64_t>(end - q) > kMetaCharsetWindow ? q + kMetaCharsetWindow : end;
  while (q < windowEnd && isAsciiSpace(*q)) ++q;
  if (q >= windowEnd) return false;
  if (*q == '"' || *q == '\'') {
    ++q;
  } else if (!isAsciiLetter(*q)) {
    return false;
  }
  const unsigned char *start = q;
  while (q < windowEnd && (isAsciiLetter(*q) || isAsciiDigitByte(*q) || *q == '-' || *q == '.' || *q == '_')) ++q;
  first = start;
  last = q;
  return true;
}

// Where the bytes p..end (no 0 byte among them) declare their charset, whatever the name.
bool findDeclaration(const unsigned char *p, const unsigned char *end, int32_t documentKind,
                     const unsigned char *&first, const unsigned char *&last, DeclaredCharsetKind &kind) {
  while (p < end && isAsciiSpace(*p)) ++p;
  if (startsWith(p, end, "<?xml", false)) {
    kind = DeclaredCharsetKind::xmlDeclaration;
    return xmlDeclarationEncoding(p, end, first, last);
  }
  if (documentKind != 1 && !startsWith(p, end, "<!DOCTYPE ", true) && !startsWith(p, end, "<html", true) &&
      !startsWith(p, end, "<?php", true)) {
    kind = DeclaredCharsetKind::charsetRule;
    return charsetRuleName(p, end, first, last);
  }
  kind = DeclaredCharsetKind::metaElement;
  return metaCharsetName(p, end, first, last);
}

// Steps after the mark tests: the declared charset of the bytes p..end (no 0 byte among them).
bool scanDeclaredCharset(const unsigned char *p, const unsigned char *end, CodePageInfo &info, int32_t documentKind) {
  const unsigned char *first = nullptr, *last = nullptr;
  DeclaredCharsetKind kind;
  if (!findDeclaration(p, end, documentKind, first, last, kind)) return false;

  const std::u16string wide(first, last); // bytes as Latin-1: only ASCII names can match
  if (!isUsableDeclaredCharset(wide.c_str(), &info.flags)) return false;
  const int32_t page = codePageFromEncodingLabel(wide.c_str());
  if (page < 0) return false;
  if (page == 1200 || page == 1201 || page == 12000 || page == 12001) {
    // Another label of UTF-16 or UTF-32 ("unicode", "ucs-2"): bytes that hold it are not in that encoding.
    info.flags |= CodePageInfo::declaredUnicodeIgnored;
    return false;
  }
  info.setCodePage(page);
  return true;
}

// The end of the bytes to scan: n bytes, or up to the terminator for n = 0; never beyond the first 0 byte.
const unsigned char *scanEnd(const unsigned char *bytes, uint64_t n) {
  if (n == 0) return bytes + std::strlen(reinterpret_cast<const char *>(bytes));
  const void *nul = std::memchr(bytes, 0, static_cast<size_t>(n));
  return nul ? static_cast<const unsigned char *>(nul) : bytes + n;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The charset scanner

bool detectDeclaredCharset(const unsigned char *bytes, uint64_t n, CodePageInfo *info, int32_t documentKind,
                           int32_t *markKind, uint32_t flags) {
  if (markKind) *markKind = 0;
  if (!bytes) return false;
  CodePageInfo scratch;
  CodePageInfo &record = info ? *info : scratch;

  if (hasUtf8Mark(bytes, n)) {
    record.setCodePage(65001);
    if (markKind) *markKind = markUtf8;
    return true;
  }
  if (hasUtf16BEMark(bytes, n)) {
    record.setCodePage(1201);
    if (markKind) *markKind = markUtf16BE;
    return true;
  }
  if (hasUtf16LEMark(bytes, n)) {
    record.setCodePage(1200);
    if (markKind) *markKind = markUtf16LE;
    return true;
  }
  if (markKind) *markKind = markNone;

  if (n > 0 && (flags & declaredBytesAreUtf16)) {
    // Read the units little-endian, whatever the machine.
    char16_t units[1024];
    const uint64_t count = n / 2 < 1024 ? n / 2 : 1024;
    for (uint64_t i = 0; i < count; ++i) units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    record.setCodePage(looksLikeUtf16LE(units, count) ? 1200 : 1201);
    return true;
  }
  return scanDeclaredCharset(bytes, scanEnd(bytes, n), record, documentKind);
}

CodePageInfo detectCharsetOfBuffer(const unsigned char *bytes, uint64_t n, int32_t documentKind) {
  CodePageInfo info;
  if (!detectDeclaredCharset(bytes, n, &info, documentKind, nullptr, 0)) info.codePage = -1;
  info.fallback = 0;
  info.flags = 0;
  return info;
}

bool findDeclaredCharsetName(const unsigned char *bytes, uint64_t n, int32_t documentKind, DeclaredCharsetName &out) {
  if (!bytes || hasUtf8Mark(bytes, n) || hasUtf16BEMark(bytes, n) || hasUtf16LEMark(bytes, n)) return false;
  const unsigned char *first = nullptr, *last = nullptr;
  if (!findDeclaration(bytes, scanEnd(bytes, n), documentKind, first, last, out.kind)) return false;
  out.offset = static_cast<uint64_t>(first - bytes);
  out.length = static_cast<uint64_t>(last - first);
  return true;
}

CodePageInfo detectCharsetOfFile(const char16_t *path, int32_t documentKind, int32_t *markKind, uint32_t flags) {
  CodePageInfo info;
  if (markKind) *markKind = 0;
  if (!path || !*path) return info;
  std::FILE *file = fileio::openFile(path, "r", nullptr);
  if (!file) return info;
  unsigned char buffer[kScanLimit + 1] = {};
  const size_t got = std::fread(buffer, 1, kScanLimit, file);
  std::fclose(file);
  if (got == 0 || !detectDeclaredCharset(buffer, got, &info, documentKind, markKind, flags)) info.codePage = -1;
  return info;
}

CodePageInfo detectCharsetOfStream(MemoryStream *stream, int32_t *markKind, uint32_t flags) {
  CodePageInfo info;
  if (markKind) *markKind = 0;
  if (!stream || stream->size() < 1) return info;
  const uint64_t n = stream->size() < kScanLimit ? stream->size() : kScanLimit;
  if (!detectDeclaredCharset(stream->memory(), n, &info, 0, markKind, flags)) info.codePage = -1;
  return info;
}

bool isUsableDeclaredCharset(const char16_t *name, int32_t *flags) {
  if (!name) return false;
  if (u16::compareNoCase(name, u"utf-8") == 0) return true;
  if (u16::compareNoCaseN(name, u"utf", 3) != 0) return true;
  for (const char16_t *unusable : {u"utf-16", u"utf-32", u"utf16", u"utf32"}) {
    if (u16::compareNoCaseN(name, unusable, u16::length(unusable)) == 0) {
      if (flags) *flags |= CodePageInfo::declaredUnicodeIgnored;
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Code-page helpers

int32_t codePageToBomKind(int32_t codePage, int32_t *out) {
  int32_t kind = 0;
  if (codePage == 1200) kind = markUtf16LE;
  if (codePage == 1201) kind = markUtf16BE;
  if (codePage == 65001) kind = markUtf8;
  if (out) *out = kind;
  return kind;
}

bool isUnicodeCodePage(int32_t codePage) {
  codePage = codepage::resolve(codePage);
  return codePage == 1200 || codePage == 1201 || codePage == 12000 || codePage == 12001 || codePage == 65000 ||
         codePage == 65001;
}

int32_t bomLengthForCodePage(int32_t codePage, const unsigned char *bytes, uint64_t n) {
  if (!bytes || n < 2) return 0;
  if (codePage == 1200 && hasUtf16LEMark(bytes, n)) return 2;
  if (codePage == 1201 && hasUtf16BEMark(bytes, n)) return 2;
  if (codePage == 65001 && hasUtf8Mark(bytes, n)) return 3;
  if (codePage == 12000 && hasUtf32LEMark(bytes, n)) return 4;
  if (codePage == 12001 && hasUtf32BEMark(bytes, n)) return 4;
  return 0;
}

// ---------------------------------------------------------------------------------------------------------------
// FileStore: the decision and the decoding

bool FileStore::checkUtf16Bytes(const void *bytes, uint64_t byteCount, uint32_t flags) {
  if (byteCount % 2 != 0) {
    setError(baseid::utf16OddBytes, u"UTF-16 document contains an odd number of bytes");
    return true;
  }
  if ((flags & loadRefuseBinary) && containsNulUnitOfWidth(bytes, byteCount / 2, 2)) {
    setError(baseid::utf16Binary, u"stream is binary (or encoding issue)");
    return true;
  }
  return false;
}

bool FileStore::checkNoNulBytes(const void *bytes, uint64_t byteCount) {
  if (!containsNulByte(bytes, byteCount)) return false;
  setError(baseid::binaryData, u"stream is binary (or encoding issue)");
  return true;
}

int32_t FileStore::setStringFromCodePage(const void *bytes, uint64_t n, const CodePageRequest *request,
                                         uint32_t flags) {
  if (!bytes || n < 2) return loadFailed;
  const auto *data = static_cast<const unsigned char *>(bytes);
  const uint64_t size = n - 2;
  const CodePageRequest asked = request ? *request : CodePageRequest{};
  CodePageInfo record{asked.fallback, 0, 0};
  bool decided = false; // the UTF-16 guess is not asked

  int32_t mark = 0;
  if (hasUtf8Mark(data, size)) {
    mark = 65001;
  } else if (size % 4 == 0 && hasUtf32LEMark(data, size)) {
    mark = 12000;
  } else if (size % 4 == 0 && hasUtf32BEMark(data, size)) {
    mark = 12001;
  } else if (hasUtf16BEMark(data, size)) {
    mark = 1201;
  } else if (hasUtf16LEMark(data, size)) {
    mark = 1200;
  }
  if (mark) {
    encodingFlags |= encodingHadBom;
    record = CodePageInfo{mark, asked.fallback, 0};
    decided = true;
  } else if (asked.codePage >= 0) {
    record = CodePageInfo{asked.codePage, asked.fallback, 0};
    decided = asked.codePage == 65001;
  } else if (flags & loadDeclaredCharset) {
    // The scan stops at the end of the data or its first 0 byte, whichever comes first.
    decided = scanDeclaredCharset(data, scanEnd(data, size == 0 ? 1 : size), record, documentKind);
  }
  if (!decided && size % 2 == 0 && !(flags & loadNoUtf16Guess)) {
    const uint32_t passed =
        guessUtf16(data, size, utf16Ascii | utf16Statistics | utf16ReverseAscii | utf16ReverseStatistics);
    if (passed) record.setCodePage((passed & (utf16ReverseAscii | utf16ReverseStatistics)) ? 1201 : 1200);
  }
  if ((flags & loadDefaultUtf8) && record.codePage == 0) record.setCodePage(65001);

  detachLinesFromText(); // the lines stay as they are while text is decoded anew
  decodeProblem.reset();
  text.dropLocations();
  const int32_t result = decodeInto(data, size, record.codePage, record, flags);
  if (result != 1) return result;
  codePage = record.codePage;
  if (flags & loadCollapseCrCrLf) {
    if (decodeProblem) {
      // Each CR CR LF before the problem's place takes two units less.
      const std::u16string_view before = text.view().substr(0, static_cast<size_t>(decodeProblem->offset));
      for (size_t at = before.find(u"\r\r\n"); at != std::u16string_view::npos; at = before.find(u"\r\r\n", at + 3))
        decodeProblem->offset -= 2;
    }
    text.replace(u"\r\r\n", u"\r");
  }
  return 1;
}

namespace {

// Sets out to the given number of units of UTF-16 bytes (big-endian when bigEndian), every one of them: a 0 unit is
// part of the text, as in the other encodings.
void setUtf16Units(StrStore &out, const unsigned char *bytes, uint64_t units, bool bigEndian) {
  out.setStringLength(static_cast<size_t>(units + 1));
  if (units == 0) return;
  std::memcpy(out.string, bytes, static_cast<size_t>(units * 2));
  if (bigEndian != (std::endian::native == std::endian::big)) swapByteOrder16(out.string, static_cast<size_t>(units));
}

int32_t clampLength(uint64_t length) { return length > INT32_MAX ? INT32_MAX : static_cast<int32_t>(length); }

// The number of UTF-16 units that n bytes of well-formed UTF-8 decode to.
uint64_t utf16LengthOfUtf8(const unsigned char *bytes, uint64_t n) {
  uint64_t units = 0;
  for (uint64_t i = 0; i < n; ++i) {
    const unsigned char b = bytes[i];
    if (b < 0x80 || b >= 0xC0) ++units;
    if (b >= 0xF0) ++units; // a supplementary character: a surrogate pair
  }
  return units;
}

} // namespace

bool FileStore::checkCodePageText(const unsigned char *data, uint64_t size, int32_t page) {
  EncodingCheck check;
  check.data = data;
  check.size = size;
  check.codePage = page;
  check.flags = EncodingCheck::allowNul; // 0 bytes and units are refused as binary data, or are text
  if (detectEncodingProblems(check)) return true;
  setError(baseid::badEncodedText, *check.errors->text);
  return false;
}

int32_t FileStore::decodeInto(const unsigned char *data, uint64_t size, int32_t page, const CodePageInfo &record,
                              uint32_t flags) {
  const bool refuseBinary = (flags & loadRefuseBinary) && size > 0;
  const bool checkProblems = !(flags & loadSkipEncodingChecks);

  if (page == 65001 || page == 0) {
    if (refuseBinary && checkNoNulBytes(data, size)) return loadFailed;
    const uint64_t skip = page == 65001 && hasUtf8Mark(data, size) ? 3 : 0;
    // The text is decoded aside first: for UTF-8 the check of the bytes is then needed only when the decoder met a
    // sequence that is not well formed (the ANSI code page is checked for 0 bytes as well). A failed check leaves
    // the text as it was.
    StrStore decoded;
    bool wellFormed = false;
    decodeDocumentBytes(data + skip, size - skip, page, decoded, &wellFormed);
    if (checkProblems && !(page == 65001 && wellFormed)) {
      EncodingCheck check;
      check.data = data + skip;
      check.size = size - skip;
      check.codePage = page;
      if (!reportDocumentEncodingProblem(check)) {
        if (page == 0 && (flags & loadReadBadText) && !(check.resultFlags & EncodingCheck::foundNul)) {
          // Read as a browser reads it: the bad sequences are U+FFFD already; the problem stays with the text.
          decodeProblem = std::make_unique<DecodeProblem>();
          decodeProblem->code = baseid::badAnsi;
          decodeProblem->text = *check.errors->text;
          const uint64_t position = checkUtf8Sequence(check.data, check.size, nullptr, nullptr);
          decodeProblem->offset = utf16LengthOfUtf8(check.data, position > 0 ? position - 1 : 0);
        } else {
          setError(page == 65001 ? baseid::badUtf8 : baseid::badAnsi, *check.errors->text);
          return loadFailed;
        }
      }
    }
    static_cast<StrStore &>(text) = std::move(decoded);
    state[0] = page == 0 ? clampLength(size) : clampLength(text.length);
    return 1;
  }

  if (page == 1200 || page == 1201) {
    if (checkUtf16Bytes(data, size, flags)) return loadFailed;
    const uint64_t skip = bomLengthForCodePage(page, data, size);
    if (checkProblems && !checkCodePageText(data + skip, size - skip, page)) return loadFailed;
    const uint64_t units = (size - skip) / 2;
    state[0] = clampLength(units);
    setUtf16Units(text, data + skip, units, page == 1201);
    return 1;
  }

  const bool utf32 = page == 12000 || page == 12001;
  if (refuseBinary && !utf32 && checkNoNulBytes(data, size)) return loadFailed;
  if (refuseBinary && utf32 && containsNulUnitOfWidth(data, size / 4, 4)) {
    setError(baseid::binaryData, u"stream is binary (or encoding issue)");
    return loadFailed;
  }
  const uint64_t skip = utf32 ? bomLengthForCodePage(page, data, size) : 0;
  if (checkProblems && !checkCodePageText(data + skip, size - skip, page)) return loadFailed;
  const int64_t decoded =
      text.setStringFromCodePage(data + skip, static_cast<int64_t>(size - skip), &record.codePage, 0);
  state[0] = clampLength(text.length);
  if (decoded < 0) {
    StrStore message(u"setStringFromCodePage() failed in loadWholeFile(), document encoding error or unsupported "
                     u"codepage ");
    message.appendInt(page);
    message.appendChar(u'?');
    setError(baseid::decoderFailed, message);
    return loadFailed;
  }
  return 1;
}
