// Unicode helpers: code points, normalisation test, UTF-16 guess, byte buffers and named-reference look-ups.
#include "base/unicode_helpers.h"

#include "base/char_tables.h"
#include "base/exception.h"
#include "base/str_store.h"
#include "platform/codepage.h"
#include "platform/idn.h"
#include "platform/text.h"
#include "platform/unicode_norm.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Makes sure *buffer holds at least needed bytes: a smaller (or missing) one is freed and replaced by one of
// needed + slack bytes. Raises EOutOfMemoryError with the failure text when none can be had.
void ensureByteBuffer(char **buffer, uint64_t *capacity, uint64_t needed, uint64_t slack, const char16_t *failure) {
  if (*buffer && *capacity >= needed) return;
  std::free(*buffer);
  *buffer = nullptr;
  *capacity = 0;
  const uint64_t size = needed + slack;
  if (size < needed || size > SIZE_MAX) throw EOutOfMemoryError(failure);
  *buffer = static_cast<char *>(std::malloc(static_cast<size_t>(size)));
  if (!*buffer) throw EOutOfMemoryError(failure);
  *capacity = size;
}

// The number of units to convert: count, or the length to the terminator for -1 (any negative count).
uint64_t unitCount(const char16_t *text, int64_t count) {
  return count < 0 ? u16::length(text) : static_cast<uint64_t>(count);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Code points and normalisation

uint32_t decodeUtf16CodePoint(const char16_t *units, int32_t *count) {
  if (!units) {
    if (count) *count = 0;
    return 0;
  }
  if (isHighSurrogate(units[0]) && isLowSurrogate(units[1])) {
    if (count) *count = 2;
    return 0x10000 + ((static_cast<uint32_t>(units[0]) & 0x3FF) << 10) + (static_cast<uint32_t>(units[1]) & 0x3FF);
  }
  if (count) *count = 1;
  return units[0];
}

bool isNormalizedNfc(const char16_t *text, int64_t length) {
  if (length == 0) return true;
  if (!text) return false;
  const std::u16string_view view(text, static_cast<size_t>(unitCount(text, length)));
  if (view.empty()) return true;
  std::u16string normalized;
  if (!unicode::normalize(view, unicode::NormForm::nfc, normalized)) return false;
  return normalized == view;
}

bool looksLikeUtf16LE(const char16_t *units, uint64_t n) {
  if (!units) return false;
  const uint64_t limit = n < 1024 ? n : 1024;
  for (uint64_t i = 0; i < limit; ++i) {
    if (units[i] == 0x0020) return true;
  }
  return false;
}

int64_t StrStore::replaceUnassignedCodePoints(int64_t *count) {
  int64_t replaced = 0;
  for (uint64_t i = 0; i < length; ++i) {
    const char16_t unit = string[i];
    if (isHighSurrogate(unit) && i + 1 < length && isLowSurrogate(string[i + 1])) {
      ++i; // a valid pair stays as it is
      continue;
    }
    const bool loneSurrogate = unit >= 0xD800 && unit <= 0xDFFF;
    if (loneSurrogate || !isAssignedCodePoint(unit) || isUnicodeNoncharacter(unit)) {
      string[i] = u'?';
      ++replaced;
    }
  }
  if (count) *count = replaced;
  return replaced;
}

// ---------------------------------------------------------------------------------------------------------------
// Host names

bool StrStore::toAsciiHostName(bool strict) {
  constexpr size_t kMaxUnits = 1024;
  std::u16string ascii;
  if (!idn::toAscii(view(), strict, ascii) || ascii.size() > kMaxUnits) return false;
  setStringAndStringLength(ascii.data(), static_cast<int64_t>(ascii.size()));
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Reusable byte buffers

int64_t StrStore::convertWideCharToMultiByte(const char16_t *text, char **buffer, int32_t codePage, uint64_t *capacity,
                                             int64_t count, uint32_t flags) {
  if (codePage < 0) return -4;
  if (!text || !buffer || !capacity) return -1;
  const char16_t *failure = u"StrStore::convertWideCharToMultiByte()";
  const std::u16string_view units(text, static_cast<size_t>(unitCount(text, count)));
  // The converted bytes go through a scratch string of the thread, which keeps its room between calls.
  thread_local std::string scratch;
  codepage::EncodeResult result;
  try {
    result = codepage::encode(codePage, units, scratch);
  } catch (const std::bad_alloc &) {
    throw EOutOfMemoryError(failure);
  }
  if (!result.ok) return -2;
  const uint64_t needed = scratch.size();
  ensureByteBuffer(buffer, capacity, needed + 2, (flags & byteBufferTight) ? 0 : 1024, failure);
  if (needed > 0) std::memcpy(*buffer, scratch.data(), needed);
  (*buffer)[needed] = 0;
  return static_cast<int64_t>(needed);
}

int64_t wideToUtf8Buffer(const char16_t *text, char **buffer, uint64_t *capacity, int64_t count, uint32_t flags) {
  if (!text || !buffer || !capacity) return -1;
  const uint64_t n = unitCount(text, count);
  if (n > (UINT64_MAX - 1025) / 4) throw EOutOfMemoryError(u"wideToUtf8Buffer()");
  // No unit gives more than 3 bytes, and a pair gives 4 for its two units.
  ensureByteBuffer(buffer, capacity, 4 * n + 1, (flags & byteBufferTight) ? 0 : 1024, u"wideToUtf8Buffer()");
  auto *out = reinterpret_cast<unsigned char *>(*buffer);
  uint64_t w = 0;
  for (uint64_t i = 0; i < n; ++i) {
    uint32_t cp = text[i];
    if (cp < 0x80) {
      out[w++] = static_cast<unsigned char>(cp);
      continue;
    }
    if (cp < 0x800) {
      out[w++] = static_cast<unsigned char>(0xC0 | (cp >> 6));
      out[w++] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
      continue;
    }
    if (isHighSurrogate(static_cast<char16_t>(cp)) && i + 1 < n && isLowSurrogate(text[i + 1])) {
      cp = 0x10000 + ((cp & 0x3FF) << 10) + (static_cast<uint32_t>(text[++i]) & 0x3FF);
      out[w++] = static_cast<unsigned char>(0xF0 | (cp >> 18));
      out[w++] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
      out[w++] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
      out[w++] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
      continue;
    }
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD; // a lone surrogate
    out[w++] = static_cast<unsigned char>(0xE0 | (cp >> 12));
    out[w++] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
    out[w++] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
  }
  out[w] = 0;
  return static_cast<int64_t>(w);
}

int64_t StrStore::toUtf8Buffer(char **buffer, uint64_t *capacity, uint32_t flags) const {
  return wideToUtf8Buffer(c_str(), buffer, capacity, static_cast<int64_t>(length), flags);
}

// ---------------------------------------------------------------------------------------------------------------
// Named character references by replacement text

const char16_t *findNamedCharacterReferenceName(const char16_t *text) {
  if (!text) return nullptr;
  const std::u16string_view wanted(text);
  for (const NamedCharacterReference &ref : namedCharacterReferences()) {
    if (wanted == ref.text) return ref.name;
  }
  return nullptr;
}

int64_t listNamedCharacterReferences(StrStore &out, const char16_t *text) {
  out.clear();
  if (!text) return 0;
  const std::u16string_view wanted(text);
  int64_t listed = 0;
  const char16_t *previous = nullptr;
  for (const NamedCharacterReference &ref : namedCharacterReferences()) {
    if (wanted != ref.text) continue;
    if (previous && u16::compare(previous, ref.name) == 0) continue;
    if (listed > 0) out.appendText(u", ");
    out.appendText(u"\"&");
    out.appendText(ref.name);
    out.appendText(u";\"");
    previous = ref.name;
    ++listed;
  }
  return listed;
}
