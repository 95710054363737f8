// Number and value-syntax scanners, the integer readers and writers; StrStore's number members (parseIntList,
// parseIntListLoose, formatByteSize).
#include "base/value_syntax.h"

#include "base/int_store.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_edit.h"
#include "base/text_search.h"
#include "platform/text.h"

namespace {

bool isDigit09(char16_t c) { return c >= u'0' && c <= u'9'; }

const char16_t *skipHtmlSpace(const char16_t *p) {
  while (u16::isHtmlSpace(*p)) ++p;
  return p;
}

const char16_t *skipDigits(const char16_t *p) {
  while (isDigit09(*p)) ++p;
  return p;
}

// The value of a run of decimal digits, saturating at the largest 64-bit value.
int64_t runValue(const char16_t *run) { return u16::toInt64(run, nullptr, 10); }

// A run of digits whose value is zero.
bool allZeros(const char16_t *run, const char16_t *end) {
  for (; run < end; ++run) {
    if (*run != u'0') return false;
  }
  return true;
}

// Stores the flags for the caller (when wanted) and passes the answer through.
bool answer(int32_t *out, int32_t flags, bool result) {
  if (out) *out = flags;
  return result;
}

// The style-sheet length units that parseNumberText recognises behind a number.
const char16_t *const kCssLengthUnits[] = {u"em", u"ex", u"px", u"in", u"cm", u"mm", u"pt", u"pc", u""};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Integer readers

bool parseInt64(int64_t *value, const char16_t *text, int32_t *flags) {
  int32_t found = 0;
  if (!text) return answer(flags, found, false);
  const char16_t *p = skipHtmlSpace(text);
  bool minus = false;
  if (*p == u'+') {
    found |= 1;
    ++p;
  } else if (*p == u'-') {
    found |= 4;
    minus = true;
    ++p;
  }
  if (!isDigit09(*p)) return answer(flags, found, false);
  const char16_t *run = p;
  p = skipDigits(p);
  if (p - run >= 6) found |= kLongDigitRun;
  if (*p) found |= 2;
  if (value) {
    const int64_t magnitude = runValue(run);
    *value = minus ? -magnitude : magnitude;
  }
  return answer(flags, found, true);
}

bool parseNumber(int64_t *value, const char16_t *text, int32_t *flags, const char16_t **end, int options) {
  int32_t found = 0;
  if (end) *end = nullptr;
  if (!text) return answer(flags, found, false);
  const char16_t *p = skipHtmlSpace(text);
  if (*p == u'+' && flags) {
    found |= 1;
    ++p;
  }
  if (!isDigit09(*p)) return answer(flags, found, false);
  const char16_t *run = p;
  p = skipDigits(p);
  if (p - run >= 6) found |= kLongDigitRun;
  if (*p && !((options & 1) && *skipHtmlSpace(p) == 0)) found |= 2;
  if (value) *value = runValue(run);
  if (end) *end = p;
  if (!flags && !end) return !(found & 2);
  return answer(flags, found, true);
}

int64_t parseLeadingInt(const char16_t *text, const char16_t **end) {
  if (end) *end = text;
  if (!text) return 0;
  const char16_t *p = text;
  while (u16::isSpace(*p)) ++p;
  if (*p == u'+' || *p == u'-') ++p;
  p = skipDigits(p);
  if (end) *end = p;
  return u16::toInt64(text, nullptr, 10);
}

bool parseSignedIntWithSuffix(int64_t *value, const char16_t *text, const char16_t **end, int options) {
  if (end) *end = nullptr;
  if (!text) return false;
  const char16_t *p = text;
  const bool minus = *p == u'-';
  if (*p == u'+' || *p == u'-') ++p;
  if (!isDigit09(*p)) return false;
  const char16_t *run = p;
  p = skipDigits(p);
  if (!(options & 1) && !*p) return false;
  if (value) {
    const int64_t magnitude = runValue(run);
    *value = minus ? -magnitude : magnitude;
  }
  if (end) *end = p;
  return true;
}

int64_t StrStore::parseIntList(IntStore &list) const {
  list.count = 0;
  if (length == 0) return -1;
  const char16_t *p = c_str();
  const char16_t *const textEnd = p + length;

  // Reads one number and the comma behind it.
  auto next = [&p](int32_t &number) {
    const char16_t *after;
    number = u16::toLong(p, &after, 10);
    if (after == p || *after != u',') return false;
    p = after + 1;
    return true;
  };

  int32_t number;
  if (!next(number) || number != 1) return -1;
  int32_t n;
  if (!next(n) || n < 0) return -1;
  for (int32_t i = 0; i < n; ++i) {
    if (!next(number)) return -1;
    list.append(number);
  }
  return p == textEnd ? n : -1;
}

int64_t StrStore::parseIntListLoose(IntStore &list) const {
  list.count = 0;
  const char16_t *p = c_str();
  for (;;) {
    while (*p == u',' || u16::isHtmlSpace(*p)) ++p;
    if (!isDigit09(*p) && !(*p == u'-' && isDigit09(p[1]))) break;
    const char16_t *after;
    list.append(u16::toLong(p, &after, 10));
    p = after;
  }
  return list.count;
}

// ---------------------------------------------------------------------------------------------------------------
// Number and value-syntax tests

bool isZeroNumber(const char16_t *text, int options, int32_t *flags) {
  int32_t found = 0;
  if (options & 16) options |= 1 | 2 | 4 | 8 | 32;
  const char16_t *p = text ? text : u"";
  if (options & 4) p = skipHtmlSpace(p);
  if ((options & 2) && (*p == u'+' || *p == u'-')) ++p;

  int64_t zeros = 0;
  while (*p == u'0') {
    ++p;
    ++zeros;
  }
  if (zeros >= 2) found |= kLongDigitRun;
  if ((options & 8) && *p == u'.' && p[1] == u'0') {
    ++p;
    while (*p == u'0') {
      ++p;
      ++zeros;
    }
  }
  if (zeros == 0 || (!(options & 1) && zeros != 1)) return answer(flags, found, false);

  if ((options & 32) && (*p == u'e' || *p == u'E')) {
    const char16_t *q = p + 1;
    if (*q == u'-') ++q;
    if (isDigit09(*q)) p = skipDigits(q);
  }
  if (options & 64) {
    while (u16::isAlpha(*p)) ++p;
  }
  if (options & 4) p = skipHtmlSpace(p);
  return answer(flags, found, *p == 0);
}

bool parseSignedNumberText(const char16_t *text, int options, int32_t *flags) {
  int32_t found = 0;
  if (!text || (*text != u'+' && *text != u'-')) return answer(flags, found, false);
  const char16_t *run = text + 1;
  const char16_t *p = skipDigits(run);
  const int64_t n = p - run;
  if (n > 1 && *run == u'0') found |= 1;
  if (n >= 6) found |= kLongDigitRun;
  if (n == 0 || *p || allZeros(run, p)) return answer(flags, found, false);
  if (options & 1) {
    const int64_t value = runValue(run);
    if (value < 1 || value > 6) return answer(flags, found, false);
  }
  return answer(flags, found, true);
}

bool parseNumberText(const char16_t *text, int options, int32_t *flags, StrStore *unit) {
  int32_t found = 0;
  if (!text) return answer(flags, found, false);
  const char16_t *run = text;
  const char16_t *p = skipDigits(run);
  const int64_t n = p - run;
  if (n == 0) return answer(flags, found, false);
  if (n > 1 && *run == u'0') found |= 1;
  if (*p) {
    if ((options & 4) && isInListNoCase(p, kCssLengthUnits)) {
      found |= 4;
      if (unit) unit->setString(p);
    }
    return answer(flags, found, false);
  }
  if (allZeros(run, p)) return answer(flags, found, false);
  if ((options & 2) && (found & 1)) return answer(flags, found, false);
  if (options & 1) {
    const int64_t value = runValue(run);
    if (value < 1 || value > 7) return answer(flags, found, false);
    found |= 2;
  }
  if (n >= 6) found |= kLongDigitRun;
  return answer(flags, found, true);
}

bool checkPercentage(const char16_t *text, int options, int32_t *flags) {
  int32_t found = 0;
  if (!text) return answer(flags, found, false);
  const char16_t *p = text;
  if (*p == u'-') {
    if (!(options & (2 | 4))) return answer(flags, found, false);
    ++p;
  } else if (options & 2) {
    return answer(flags, found, false);
  }

  const char16_t *intRun = p;
  p = skipDigits(p);
  const char16_t *intEnd = p;
  const char16_t *significant = intRun;
  while (significant < intEnd && *significant == u'0') ++significant;
  if (intEnd - significant >= 4) found |= 2;

  const char16_t *fracRun = p;
  if (*p == u'.') {
    if (!isDigit09(p[1])) return answer(flags, found, false);
    fracRun = p + 1;
    p = skipDigits(fracRun);
    found |= 1;
  }
  if (intEnd == intRun && !(found & 1)) return answer(flags, found, false);
  if (*p != u'%' || p[1] != 0) return answer(flags, found, false);
  if (found & 1) {
    const bool zero = allZeros(intRun, intEnd) && allZeros(fracRun, p);
    return answer(flags, found, zero || (options & 1));
  }
  return answer(flags, found, true);
}

bool isMultiLength(const char16_t *text, int32_t *flags) {
  int32_t found = 0;
  const size_t n = u16::length(text);
  if (n == 0 || text[n - 1] != u'*') return answer(flags, found, false);
  if (n == 1) return answer(flags, found, true);
  const char16_t *run = text;
  const char16_t *runEnd = text + n - 1;
  if (skipDigits(run) != runEnd) return answer(flags, found, false);
  if (runEnd - run > 1 && *run == u'0') found |= 1;
  if (runEnd - run >= 6) found |= kLongDigitRun;
  return answer(flags, found, !allZeros(run, runEnd));
}

bool isNegativeNumber(const char16_t *text) {
  if (!text) return false;
  const char16_t *p = skipHtmlSpace(text);
  // Any count of zeros is still zero here: "-0.0" and "-00" are not negative.
  return *p == u'-' && !isZeroNumber(p + 1, 1 | 8 | 32 | 64, nullptr);
}

bool isNameTokenText(const char16_t *text, int options) {
  const size_t n = u16::length(text);
  if (n == 0 || ((options & 1) && n != 1)) return false;
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    if (!u16::isAlpha(c) && !u16::isDigit(c) && c != u'-' && c != u'.' && c != u':' && c != u'_') return false;
  }
  return true;
}

bool isUnquotedValueText(const char16_t *text, int options) {
  const size_t n = u16::length(text);
  if (n == 0 || ((options & 1) && n != 1)) return false;
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    if (u16::isHtmlSpace(c) || c == u'"' || c == u'\'' || c == u'<' || c == u'=' || c == u'>' || c == u'`')
      return false;
  }
  return true;
}

bool isHashDelimitedName(const char16_t *text) {
  const size_t n = u16::length(text);
  return n >= 3 && text[0] == u'#' && u16::isAlpha(text[1]) && text[n - 1] == u'#';
}

bool isMatchingQuoted(const char16_t *text) {
  const size_t n = u16::length(text);
  return n >= 2 && (text[0] == u'\'' || text[0] == u'"') && text[n - 1] == text[0];
}

bool isUpperCaseCode(const StrStore &s) {
  if (s.length < 3 || s.length > 4) return false;
  uint64_t n = s.length;
  while (n > 0 && u16::isSpace(s.string[n - 1])) --n;
  if (n < 3) return false;
  for (uint64_t i = 0; i < n; ++i) {
    if (s.string[i] < u'A' || s.string[i] > u'Z') return false;
  }
  return true;
}

bool isUnicodeRangeHex(const char16_t *text, int options) {
  if (!text) return false;
  const char16_t *p = text;
  uint32_t value = 0;
  int digits = 0;
  for (; digits < 6 && u16::isXDigit(*p); ++digits, ++p) {
    value = value * 16 + static_cast<uint32_t>(isDigit09(*p) ? *p - u'0' : (*p | 0x20) - u'a' + 10);
  }
  int wildcards = 0;
  if (options & 1) {
    for (; digits + wildcards < 6 && *p == u'?'; ++wildcards, ++p) {
    }
  }
  if (*p || digits + wildcards == 0 || wildcards > 5) return false;
  if (digits == 6 && value >= 0x110000) return false;
  if (wildcards == 5 && digits == 1 && text[0] != u'0' && text[0] != u'1') return false;
  return true;
}

bool checkTextKind(const char16_t *text, int kind) {
  const char16_t *p = text ? text : u"";
  auto nameUnit = [](char16_t c) { return u16::isAlpha(c) || u16::isDigit(c) || c == u'-'; };
  switch (kind) {
  case 1:
  case 3:
    if (!u16::isAlpha(*p)) return true;
    for (++p; *p; ++p) {
      if (!nameUnit(*p) && !(kind == 3 && u16::isHtmlSpace(*p))) return true;
    }
    return false;
  case 2:
    return isAllDigits(p);
  case 4:
    for (;;) {
      if (!u16::isAlpha(*p)) return true;
      for (++p; nameUnit(*p); ++p) {
      }
      if (!*p) return false;
      if (!u16::isHtmlSpace(*p)) return true;
      p = skipHtmlSpace(p);
    }
  default:
    return false;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// The configurable number scanner

int32_t parseNumberEx(const char16_t *text, uint32_t flags, const char16_t **end) {
  if (end) *end = nullptr;
  const bool codes = flags & numberErrorCodes;
  auto fail = [codes](numberExCode_t code) { return codes ? static_cast<int32_t>(code) : 0; };
  if (!text) return fail(numberNullText);

  const char16_t *p = text;
  if (flags & numberSkipLeadingSpace) p = skipHtmlSpace(p);

  const char16_t *number = p; // the number with its sign, for the value of a percentage
  bool sign = false;
  bool minus = false;
  if (*p == u'-') {
    if (!(flags & (numberMinusAllowed | numberMinusRequired))) return fail(numberInvalid);
    sign = minus = true;
    ++p;
  } else if (*p == u'+') {
    if (!(flags & numberPlusAllowed)) return fail(numberInvalid);
    sign = true;
    ++p;
  }
  if ((flags & numberMinusRequired) && !minus) return fail(numberMissingMinus);

  // The body: digits with at most one '.'; a sign inside it is an error of its own.
  bool digit = false;
  bool point = false;
  for (;; ++p) {
    if (isDigit09(*p)) {
      digit = true;
    } else if (*p == u'-' && (digit || sign || point)) {
      return fail(numberMisplacedMinus);
    } else if (*p == u'+' && (digit || sign || point)) {
      return fail(numberMisplacedPlus);
    } else if (*p == u'.' && (flags & (numberFractionAllowed | numberFractionRequired))) {
      if (point) return fail(numberSecondPoint);
      if (!isDigit09(p[1])) return fail(numberPointWithoutDigit);
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return fail(numberNoDigit);
  if ((flags & numberFractionRequired) && !point) return fail(numberMissingFraction);

  if ((flags & numberExponent) && (*p == u'e' || *p == u'E')) {
    const char16_t *q = p + 1;
    if (*q == u'+' || *q == u'-') ++q;
    if (isDigit09(*q)) p = skipDigits(q);
  }

  bool percent = false;
  if ((flags & (numberPercentAllowed | numberPercentRequired)) && *p == u'%') {
    percent = true;
    ++p;
  } else if (flags & numberPercentRequired) {
    return fail(numberMissingPercent);
  }

  if (flags & numberSkipTrailingSpace) p = skipHtmlSpace(p);
  if (*p && !(flags & numberTextAfter)) return fail(numberTextFollows);

  if (end) *end = p;
  if (!codes) return 1;
  if (percent && (flags & numberReportAbove100)) {
    const double value = u16::toDouble(number, nullptr);
    if (value > 100.0) return numberAbove100;
  }
  return numberValid;
}

// ---------------------------------------------------------------------------------------------------------------
// Number texts

char16_t *formatInt64(int64_t value, char16_t *buffer) {
  buffer[decimalUnits(value, buffer)] = 0;
  return buffer;
}

char16_t *formatUInt64(uint64_t value, char16_t *buffer) {
  buffer[decimalUnits(value, buffer)] = 0;
  return buffer;
}

int lineBreakLength(int kind) {
  if (kind == 0) return 0;
  return kind == 3 ? 2 : 1;
}

StrStore &StrStore::formatByteSize(uint64_t bytes) {
  char16_t buffer[kNumberBufferUnits];
  if (bytes < 1000) {
    u16::format(buffer, kNumberBufferUnits, u"%llu B", static_cast<unsigned long long>(bytes));
    return setString(buffer);
  }
  static const char16_t *const units[] = {u" KB", u" MB", u" GB"};
  float size = static_cast<float>(bytes) / 1024.0f;
  int unit = 0;
  while (size >= 1000.0f && unit < 2) {
    size /= 1024.0f;
    ++unit;
  }
  u16::format(buffer, kNumberBufferUnits, u"%.2f%s", static_cast<double>(size), units[unit]);
  return setString(buffer);
}

StrStore &StrStore::appendNumberPair(const Location &location) {
  return appendInt64(location.line).appendChar(u':').appendInt64(location.column);
}
