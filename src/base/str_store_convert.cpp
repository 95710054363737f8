// StrStore: conversions from and to other encodings, number texts, system error texts and the reader of the binary
// string form.
#include "base/byte_reader.h"
#include "base/exception.h"
#include "base/str_store.h"
#include "base/unicode_conv.h"
#include "platform/codepage.h"
#include "platform/locale_numbers.h"
#include "platform/system_error.h"
#include "platform/text.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Decodes n bytes of 8-bit text in the ANSI code page into units, ended at the first NUL of the result. False when
// the conversion failed. A failed allocation raises EOutOfMemoryError with the given message.
bool fromAnsi(const char *text, size_t n, std::u16string &units, const char16_t *failure) {
  bool ok;
  try {
    ok = codepage::decode(codepage::ansi, text, n, units).ok;
  } catch (const std::bad_alloc &) {
    throw EOutOfMemoryError(failure);
  }
  size_t nul = units.find(u'\0');
  if (nul != std::u16string::npos) units.resize(nul);
  return ok;
}

// How many units or bytes load reads before it grows the target again: the target grows with the data that
// actually arrives, never by more than it already holds (and at least this step).
constexpr size_t kLoadStep = size_t{1} << 16;

// Reads n bytes into out, growing it as the bytes arrive; false on a short read.
bool readGrowing(ByteReader &in, std::string &out, size_t n) {
  out.clear();
  while (out.size() < n) {
    size_t have = out.size();
    size_t want = std::min(n - have, std::max(kLoadStep, have));
    out.resize(have + want);
    size_t got = in.read(out.data() + have, want);
    if (got < want) return false;
  }
  return true;
}

struct UserNumberData {
  bool ok = false;
  localenumbers::NumberConventions conventions;
};

// The number conventions of the user's locale, read on first use and kept for the process.
const UserNumberData &userNumberData() {
  static const UserNumberData data = [] {
    UserNumberData d;
    d.ok = localenumbers::readNumberConventions(localenumbers::userNumericLocale(), d.conventions);
    return d;
  }();
  return data;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// 8-bit text

StrStore::StrStore(const char *text) : string(nullptr) { setStringAndStringLength(text, -1); }

StrStore &StrStore::setStringAndStringLength(const char *text, int64_t length) {
  if (!text || !*text || length == 0) {
    clear();
    return *this;
  }
  size_t n = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
  std::u16string units;
  if (!fromAnsi(text, n, units, u"StrStore::setStringAndStringLength()")) {
    throw Exception(u"StrStore::setStringAndStringLength(): needed<0");
  }
  return setStringAndStringLength(units.c_str(), static_cast<int64_t>(units.size()));
}

StrStore &StrStore::setStringAndStringLength(std::nullptr_t, int64_t length) {
  return setStringAndStringLength(static_cast<const char16_t *>(nullptr), length);
}

StrStore &StrStore::appendA(const char *text, int64_t n) {
  if (!text || !*text || n == 0) return *this;
  size_t count = n < 0 ? std::strlen(text) : static_cast<size_t>(n);
  std::u16string units;
  if (!fromAnsi(text, count, units, u"StrStore::appendA()") || units.empty()) return *this;
  return append(units.c_str(), static_cast<int64_t>(units.size()));
}

StrStore &StrStore::setStringRangeA(const char *start, const char *end) {
  size_t n = 0;
  if (start) {
    if (!end) n = std::strlen(start);
    else if (end >= start) n = static_cast<size_t>(end - start) + 1;
  }
  clear();
  if (n <= shortTextMax) shrinkForShortText(n);
  if (n == 0 || !*start) return *this;
  return appendA(start, static_cast<int64_t>(n));
}

// ---------------------------------------------------------------------------------------------------------------
// Code pages

uint32_t StrStore::codePageConversionFlags(int32_t codePage, uint32_t requested) {
  if (codePage == 54936 || codepage::resolve(codePage) == 65001) return requested == 8 ? 8 : 0;
  if (codePage == 42 || codePage == 65000 || (codePage >= 57002 && codePage <= 57011)) return 0;
  if (codePage >= 50220 && codePage <= 50229 && codePage != 50223 && codePage != 50224 && codePage != 50226 &&
      codePage != 50228) {
    return 0;
  }
  return requested;
}

int64_t StrStore::setStringFromCodePage(const void *bytes, int64_t count, const int32_t *codePage, uint32_t flags) {
  const auto *data = static_cast<const unsigned char *>(bytes);
  if (!(flags & codePageMarkSkipped) && data && count > 2 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
    return setStringFromCodePage(data + 3, count - 3, codePage, flags | codePageMarkSkipped);
  }
  if (!data || count <= 0) {
    if (!(flags & codePageAppend)) clear();
    return static_cast<int64_t>(length);
  }

  const int32_t page = codePage ? *codePage : -1;
  // The precomposed flag (1) is asked for; only "invalid characters are errors" (8) changes what the decoder does.
  const bool strict = (codePageConversionFlags(page, 1) & 8) != 0;
  std::u16string units;
  codepage::DecodeResult decoded;
  try {
    decoded = codepage::decode(page, data, static_cast<size_t>(count), units, strict);
  } catch (const std::bad_alloc &) {
    throw EOutOfMemoryError(u"StrStore::setStringFromCodePage()");
  }
  if (!codepage::isKnown(page) || (decoded.ok && units.empty())) {
    // Nothing to decode with, or nothing decoded.
    clear();
    return -1;
  }
  if (!decoded.ok) {
    setStringAndStringLength(static_cast<const char *>(bytes), count);
    return -1;
  }

  if (flags & codePageAppend) {
    append(units.c_str(), static_cast<int64_t>(units.size()));
    return static_cast<int64_t>(length);
  }
  const size_t n = units.size();
  if (n >= SIZE_MAX / sizeof(char16_t) - 1) throw EOutOfMemoryError(u"StrStore::setStringFromCodePage()");
  auto *block = static_cast<char16_t *>(std::malloc((n + 1) * sizeof(char16_t)));
  if (!block) throw EOutOfMemoryError(u"StrStore::setStringFromCodePage()");
  std::memcpy(block, units.data(), n * sizeof(char16_t));
  block[n] = 0;
  adoptBuffer(block, n);
  return static_cast<int64_t>(length);
}

int64_t StrStore::setStringFromCodePageValue(const void *bytes, int64_t count, int32_t codePage, uint32_t flags) {
  return setStringFromCodePage(bytes, count, &codePage, flags);
}

int64_t StrStore::setStringFromUtf8(const void *bytes, int64_t count, uint32_t flags) {
  return setStringFromCodePageValue(bytes, count, 65001, flags);
}

// ---------------------------------------------------------------------------------------------------------------
// UTF-8 output

std::string UnicodeConvStd::toUtf8(std::u16string_view text) {
  if (text.empty()) return {};
  if (text.size() > static_cast<size_t>(INT_MAX)) {
    throw std::overflow_error("Input size is too long: size_t-length doesn't fit into int.");
  }
  std::string out;
  if (!codepage::encode(65001, text, out, true).ok) {
    throw UnicodeConversionException("Can't get result UTF-8 string length (WideCharToMultiByte failed).",
                                     static_cast<uint32_t>(syserror::lastError()), 0);
  }
  return out;
}

void toUtf8String(const char16_t *text, std::string &out) {
  if (!text || !*text) {
    out.clear();
    return;
  }
  try {
    out = UnicodeConvStd::toUtf8(text);
  } catch (...) {
    out = "*** Exception ***";
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Numbers

StrStore &StrStore::appendGroupedNumber(int64_t value) {
  const UserNumberData &data = userNumberData();
  if (!data.ok) return appendInt64(value);
  std::u16string text;
  try {
    text = localenumbers::formatInteger(value, data.conventions);
  } catch (const std::bad_alloc &) {
    throw EOutOfMemoryError(u"StrStore::appendGroupedNumber()");
  }
  if (text.empty() || text.size() >= 128) return appendInt64(value); // the text must fit 128 units
  return append(text.c_str(), static_cast<int64_t>(text.size()));
}

StrStore &StrStore::setFormattedDouble(double value, const char16_t *format) {
  char16_t buffer[64];
  buffer[0] = 0;
  if (format) u16::format(buffer, 64, format, value);
  return setString(buffer);
}

// ---------------------------------------------------------------------------------------------------------------
// System error texts

StrStore &StrStore::getErrorString(uint32_t code) {
  clear();
  std::u16string text;
  if (code > static_cast<uint32_t>(INT32_MAX) || !syserror::errorText(static_cast<int32_t>(code), text)) {
    return setString(u"StrStore::getErrorString(): FormatMessage() failed");
  }
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, u"\r\n") == 0) text.resize(text.size() - 2);
  return setStringAndStringLength(text.c_str(), static_cast<int64_t>(text.size()));
}

StrStore &StrStore::appendLastError() {
  const int32_t code = syserror::lastError();
  StrStore message(0, 0);
  message.getErrorString(static_cast<uint32_t>(code));
  if (length) append(u"; ");
  append(u"GetLastError() returned ");
  appendInt(code);
  append(u": \"");
  appendStore(message);
  return appendChar(u'"');
}

// ---------------------------------------------------------------------------------------------------------------
// Binary string form

bool StrStore::load(ByteReader &in, bool limit, bool header) {
  uint32_t kind = 2;
  if (header) {
    if (!in.readU32(kind) || (kind != 1 && kind != 2)) return false;
  }
  uint32_t count;
  if (!in.readU32(count)) return false;
  if (limit && count > binaryStringLimit) return false;

  if (kind == 1) {
    // 8-bit text in the ANSI code page.
    clear();
    if (count == 0) {
      if (!string) reserve(1);
      return true;
    }
    std::string bytes;
    bool complete;
    try {
      complete = readGrowing(in, bytes, count);
    } catch (const std::bad_alloc &) {
      throw EOutOfMemoryError(u"StrStore::load(): string is nullptr");
    }
    if (!complete) return false;
    setStringAndStringLength(bytes.c_str(), static_cast<int64_t>(count));
    return true;
  }

  // UTF-16: the units are read straight into the block, which grows as they arrive and ends at exactly count + 1
  // units when it was smaller.
  const size_t n = count;
  clear();
  if (n == 0) return true;
  size_t got = 0;
  while (got < n) {
    size_t want = std::min(n - got, std::max(kLoadStep, got));
    if (capacity < got + want + 1) {
      length = got; // the units read so far stay in place
      resizeBlockOrEmpty(got + want + 1, u"StrStore::load(): string is nullptr");
    }
    if (!in.readBytes(string + got, want * sizeof(char16_t))) {
      clear();
      return false;
    }
    if constexpr (std::endian::native == std::endian::big) {
      for (size_t i = got; i < got + want; ++i) string[i] = static_cast<char16_t>(string[i] << 8 | string[i] >> 8);
    }
    got += want;
  }
  length = n;
  string[n] = 0;
  return true;
}
