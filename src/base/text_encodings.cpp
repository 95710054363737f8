// Base64, percent escapes, backslash escapes and text protection; the StrStore members of that family.
#include "base/text_encodings.h"

#include "base/char_refs.h"
#include "base/error_info.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "platform/data_protect.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The alphabet position of each byte; 0 for '=' and every byte outside the alphabet. Built by the compiler, so there
// is nothing to build at run time and nothing for threads to race on.
constexpr std::array<unsigned char, 256> kBase64Values = [] {
  std::array<unsigned char, 256> values{};
  for (unsigned char i = 0; i < 64; ++i) values[static_cast<unsigned char>(kBase64Alphabet[i])] = i;
  return values;
}();

int hexDigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

bool isUnreservedByte(unsigned char b) {
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
         b == '_' || b == '~';
}

// The marker that opens a protected text; its units are outside the base64 alphabet that follows it.
constexpr char16_t kProtectedMarker[] = u"~prot1~";
constexpr size_t kProtectedMarkerLength = sizeof(kProtectedMarker) / sizeof(char16_t) - 1;

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Base64

bool isBase64Char(char16_t unit) {
  return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9') ||
         unit == u'+' || unit == u'/';
}

unsigned char *base64Decode(const char *data, uint64_t length, uint64_t *size) {
  if (size) *size = 0;
  if (length % 4 != 0 || (!data && length != 0)) return nullptr;
  uint64_t n = length / 4 * 3;
  if (length && data[length - 1] == '=') {
    --n;
    if (data[length - 2] == '=') --n;
  }
  auto *block = static_cast<unsigned char *>(std::malloc(n ? n : 1));
  if (!block) return nullptr;
  const auto *in = reinterpret_cast<const unsigned char *>(data);
  uint64_t stored = 0;
  for (uint64_t i = 0; i < length; i += 4) {
    const uint32_t v = uint32_t{kBase64Values[in[i]]} << 18 | uint32_t{kBase64Values[in[i + 1]]} << 12 |
                       uint32_t{kBase64Values[in[i + 2]]} << 6 | uint32_t{kBase64Values[in[i + 3]]};
    for (int shift = 16; shift >= 0 && stored < n; shift -= 8) block[stored++] = static_cast<unsigned char>(v >> shift);
  }
  if (size) *size = n;
  return block;
}

void freeBase64Table() {}

std::string base64Encode(const void *data, size_t n) {
  const auto *in = static_cast<const unsigned char *>(data);
  std::string out;
  out.reserve((n + 2) / 3 * 4);
  for (size_t i = 0; i < n; i += 3) {
    const size_t left = n - i;
    const uint32_t v = uint32_t{in[i]} << 16 | (left > 1 ? uint32_t{in[i + 1]} << 8 : 0) | (left > 2 ? in[i + 2] : 0);
    out += kBase64Alphabet[v >> 18 & 63];
    out += kBase64Alphabet[v >> 12 & 63];
    out += left > 1 ? kBase64Alphabet[v >> 6 & 63] : '=';
    out += left > 2 ? kBase64Alphabet[v & 63] : '=';
  }
  return out;
}

bool StrStore::isValidBase64(ErrorInfo **errors, int flags) const {
  if ((flags & 1) && containsHtmlSpace(*this)) {
    StrStore compact(*this);
    compact.collapseSpaces(2);
    return compact.checkBase64(errors, flags | 2);
  }
  return checkBase64(errors, flags);
}

bool StrStore::checkBase64(ErrorInfo **errors, int flags) const {
  if (length % 4 != 0) {
    if (errors) {
      StrStore message(flags & 2 ? u"base64 string length (excluding whitespace)" : u"base64 string length");
      message.append(u" is ").appendUInt64(length).append(u" but it must be a multiple of 4");
      ErrorInfo::addErrorText(errors, message);
    }
    return false;
  }
  uint64_t i = 0;
  while (i < length && isBase64Char(string[i])) ++i;
  if (i == length) return true;
  uint64_t padding = i;
  while (padding < length && string[padding] == u'=') ++padding;
  if (padding == length && (padding - i == 1 || padding - i == 2)) return true;
  ErrorInfo::addErrorText(errors, u"invalid base64 string");
  return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Percent escapes

uint32_t decodePercentByte(const char16_t *unit, uint64_t *consumed) {
  if (consumed) *consumed = 0;
  if (!unit) return 0;
  if (*unit == u'+') return 32;
  if (*unit != u'%') return 0;
  const int high = hexDigitValue(unit[1]);
  if (high < 0) return 0;
  const int low = hexDigitValue(unit[2]);
  if (low < 0) return 0;
  if (consumed) *consumed = 2;
  return static_cast<uint32_t>(high * 16 + low);
}

int64_t StrStore::countBadPercentEscapes() const {
  int64_t bad = 0;
  for (uint64_t i = 0; i < length; ++i) {
    if (string[i] == u'%' && (hexDigitValue(string[i + 1]) < 0 || hexDigitValue(string[i + 2]) < 0)) ++bad;
  }
  return bad;
}

int64_t StrStore::urlDecode(int flags) {
  const bool plusIsEscape = !(flags & 1);
  if (!containsChar(u'%') && !(plusIsEscape && containsChar(u'+'))) return (flags & 2) ? 0 : 1;

  // The decoded text is built in decoded: each run of escapes gives bytes that are read as UTF-8, every other unit
  // is taken over as it is.
  StrStore decoded(0, static_cast<size_t>(length + 1));
  std::string bytes;
  int64_t escapes = 0;
  bool runAtStart = false;
  auto flushBytes = [&] {
    if (bytes.empty()) return;
    StrStore piece(0, 0);
    piece.setStringFromCodePageValue(bytes.data(), static_cast<int64_t>(bytes.size()), 65001,
                                     runAtStart ? 0u : static_cast<uint32_t>(codePageMarkSkipped));
    decoded.appendChars(piece.c_str(), static_cast<size_t>(piece.length));
    bytes.clear();
  };

  for (uint64_t i = 0; i < length;) {
    const char16_t c = string[i];
    if (c == u'%' || (c == u'+' && plusIsEscape)) {
      uint64_t used;
      const uint32_t byte = decodePercentByte(string + i, &used);
      if (c == u'+' || used) {
        if ((flags & 8) && !(isBase64Char(static_cast<char16_t>(byte)) || byte == '=' ||
                             ((flags & 16) && u16::isHtmlSpace(static_cast<char16_t>(byte)))))
          return false;
        if (bytes.empty()) runAtStart = i == 0;
        bytes += static_cast<char>(byte);
        ++escapes;
        i += 1 + used;
        continue;
      }
      if (flags & 4) return false; // a '%' without two hexadecimal digits
    } else if (c >= 256 && (flags & 4)) {
      return false;
    }
    flushBytes();
    decoded.appendChars(string + i, 1);
    ++i;
  }
  flushBytes();

  if (escapes) *this = std::move(decoded);
  if (flags & 2) return escapes;
  if (flags & 4) return true;
  return escapes == 0;
}

StrStore &StrStore::urlEncode(const char16_t *text, int flags) {
  clear();
  if (!text || !*text) return *this;
  static const char16_t hex[] = u"0123456789ABCDEF";
  std::u16string encoded;
  for (unsigned char b : u16::toUtf8(text)) {
    if (isUnreservedByte(b)) {
      encoded += static_cast<char16_t>(b);
    } else if (b == ' ' && !(flags & 1)) {
      encoded += u'+';
    } else {
      encoded += u'%';
      encoded += hex[b >> 4];
      encoded += hex[b & 15];
    }
  }
  return setStringAndStringLength(encoded.data(), static_cast<int64_t>(encoded.size()));
}

// ---------------------------------------------------------------------------------------------------------------
// Backslash escapes

char16_t escapeLetterValue(char16_t unit) {
  switch (unit) {
  case u'"': return u'"';
  case u'\'': return u'\'';
  case u'\\': return u'\\';
  case u'a': return 7;
  case u'b': return 8;
  case u'f': return 12;
  case u'n': return 10;
  case u'r': return 13;
  case u't': return 9;
  default: return 0;
  }
}

void StrStore::decodeEscapes(int flag) {
  // The value of the escape whose letter is unit, 0 when it is none.
  auto value = [flag](char16_t unit) -> char16_t {
    if (flag == 1) return unit == u'\\' || unit == u'\'' ? unit : 0;
    return escapeLetterValue(unit);
  };
  uint64_t first = 0;
  while (first + 1 < length && !(string[first] == u'\\' && value(string[first + 1]))) ++first;
  if (first + 1 >= length) return;

  std::u16string out(string, static_cast<size_t>(first));
  for (uint64_t i = first; i < length;) {
    const char16_t decoded = string[i] == u'\\' && i + 1 < length ? value(string[i + 1]) : 0;
    if (decoded) {
      out += decoded;
      i += 2;
    } else {
      out += string[i++];
    }
  }
  setStringAndStringLength(out.data(), static_cast<int64_t>(out.size()));
}

void StrStore::unescapeBackslashes() {
  if (!containsChar(u'\\')) return;
  const std::u16string copy(view());
  clear();
  const char16_t *p = copy.c_str();
  const char16_t *const end = p + copy.size();
  while (p < end) {
    if (*p != u'\\') {
      appendChars(p++, 1);
      continue;
    }
    const char16_t next = p[1];
    if (p + 1 == end || next == u'\n' || next == u'\f' || next == u'\r' || next == 0) {
      appendChars(p++, 1); // kept as a backslash
    } else if (hexDigitValue(next) >= 0) {
      appendCodePoint(readCssEscape(p));
    } else {
      appendChars(p + 1, 1);
      p += 2;
    }
  }
}

StrStore &StrStore::appendJsonString(const char16_t *text) {
  appendChar(u'"');
  if (text) {
    const char16_t *run = text;
    const char16_t *p = text;
    for (; *p; ++p) {
      const char16_t *escape = nullptr;
      switch (*p) {
      case u'\t': escape = u"\\t"; break;
      case u'\n': escape = u"\\n"; break;
      case u'\r': escape = u"\\r"; break;
      case u'"': escape = u"\\\""; break;
      case u'\\': escape = u"\\\\"; break;
      default: continue;
      }
      appendChars(run, static_cast<size_t>(p - run));
      appendChars(escape, 2);
      run = p + 1;
    }
    appendChars(run, static_cast<size_t>(p - run));
  }
  return appendChar(u'"');
}

// ---------------------------------------------------------------------------------------------------------------
// Text protection

bool StrStore::scrambleText() {
  if (length == 0) return true;
  // The units, little-endian, are protected as they are, so that any text comes back unchanged.
  std::string plain;
  plain.reserve(static_cast<size_t>(length) * 2);
  for (uint64_t i = 0; i < length; ++i) {
    plain += static_cast<char>(string[i] & 0xFF);
    plain += static_cast<char>(string[i] >> 8);
  }
  std::string sealed;
  const bool ok = dataprotect::protect(plain, sealed);
  std::fill(plain.begin(), plain.end(), '\0');
  if (!ok) return false;
  const std::string body = base64Encode(sealed.data(), sealed.size());
  std::u16string protectedText(kProtectedMarker);
  protectedText.append(body.begin(), body.end());
  setStringAndStringLength(protectedText.data(), static_cast<int64_t>(protectedText.size()));
  return true;
}

bool StrStore::unscramble() {
  if (length == 0) return true;
  if (length <= kProtectedMarkerLength || !view().starts_with(kProtectedMarker)) return false;
  const StrStore body(c_str() + kProtectedMarkerLength);
  if (body.length != length - kProtectedMarkerLength || !body.checkBase64(nullptr, 0)) return false;
  const std::string ascii(body.view().begin(), body.view().end()); // base64 units are ASCII
  uint64_t size = 0;
  unsigned char *sealed = base64Decode(ascii.data(), ascii.size(), &size);
  if (!sealed) return false;
  std::string plain;
  const bool ok = dataprotect::unprotect(std::string_view(reinterpret_cast<char *>(sealed), size), plain);
  std::free(sealed);
  if (!ok || plain.size() % 2 != 0) return false;
  std::u16string units(plain.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(plain[2 * i]) |
                                     static_cast<unsigned char>(plain[2 * i + 1]) << 8);
  }
  std::fill(plain.begin(), plain.end(), '\0');
  setStringAndStringLength(units.data(), static_cast<int64_t>(units.size()));
  return true;
}
