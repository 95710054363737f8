// StrStore: comparison, tests, search and replacement.
#include "base/exception.h"
#include "base/str_store.h"
#include "base/str_store_edit.h"
#include "base/text_search.h"
#include "platform/regex16.h"
#include "platform/text.h"

#include <string>
#include <utility>

namespace {

inline bool sameUnit(char16_t a, char16_t b, bool caseSensitive) {
  return a == b || (!caseSensitive && u16::toLower(a) == u16::toLower(b));
}

// True when the n units at text equal the n units of find.
bool matchesAt(const char16_t *text, const char16_t *find, size_t n, bool caseSensitive) {
  for (size_t i = 0; i < n; ++i)
    if (!sameUnit(text[i], find[i], caseSensitive)) return false;
  return true;
}

// Index of the first occurrence of the n units of find in text[from, length), or -1.
int64_t findIn(const char16_t *text, size_t length, size_t from, const char16_t *find, size_t n, bool caseSensitive) {
  if (n == 0 || n > length) return -1;
  for (size_t i = from; i + n <= length; ++i)
    if (matchesAt(text + i, find, n, caseSensitive)) return static_cast<int64_t>(i);
  return -1;
}

// Index of the last occurrence of the n units of find in text[0, length), or -1.
int64_t findLastIn(const char16_t *text, size_t length, const char16_t *find, size_t n, bool caseSensitive) {
  if (n == 0 || n > length) return -1;
  for (size_t i = length - n + 1; i-- > 0;)
    if (matchesAt(text + i, find, n, caseSensitive)) return static_cast<int64_t>(i);
  return -1;
}

inline bool isListEnd(const char16_t *entry) { return !entry || !*entry; }

// The replacement engine behind replace, replaceNoCase and replaceFrom: scans s from start on and rebuilds it in a
// fresh block at the first match. Flag 1 stops after one replacement, flag 2 after two; flag 4 keeps the old
// capacity when it is larger than the estimate.
int64_t replaceOccurrences(StrStore &s, const char16_t *find, size_t findLength, const char16_t *with,
                           size_t withLength, bool caseSensitive, uint64_t start, uint32_t flags) {
  if (findLength == 0 || s.length == 0 || start >= s.length) return 0;
  const char16_t *text = s.string;
  size_t length = static_cast<size_t>(s.length);
  StrStore result(0, size_t{0});
  int64_t count = 0;
  size_t copied = 0; // units of the old text already in result
  for (size_t i = static_cast<size_t>(start); i + findLength <= length;) {
    if (!matchesAt(text + i, find, findLength, caseSensitive)) {
      ++i;
      continue;
    }
    if (count == 0) {
      size_t estimate = length + withLength - findLength + 1;
      if ((flags & 4) && s.capacity > estimate) estimate = static_cast<size_t>(s.capacity);
      result.reserve(estimate);
    }
    result.appendChars(text + copied, i - copied);
    result.appendChars(with, withLength);
    i += findLength;
    copied = i;
    ++count;
    if ((flags & 1) && count >= 1) break;
    if ((flags & 2) && count >= 2) break;
  }
  if (count == 0) return 0;
  result.appendChars(text + copied, length - copied);
  s = std::move(result);
  return count;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Comparison and tests

bool StrStore::equalsNoCase(const StrStore &other) const {
  return length == other.length && matchesAt(c_str(), other.c_str(), static_cast<size_t>(length), false);
}

bool StrStore::equalsTextNoCase(const char16_t *text) const {
  if (!text) return false;
  return u16::length(text) == length && matchesAt(c_str(), text, static_cast<size_t>(length), false);
}

bool StrStore::equalsOneOfNoCase(const char16_t *const *list) const {
  return ::isInListNoCase(c_str(), list);
}

bool StrStore::beginsWithNoCase(const char16_t *prefix) const {
  if (!prefix) return false;
  size_t n = u16::length(prefix);
  return n <= length && matchesAt(c_str(), prefix, n, false);
}

bool StrStore::containsChar(char16_t unit) const {
  for (uint64_t i = 0; i < length; ++i)
    if (string[i] == unit) return true;
  return false;
}

bool StrStore::isAllWhitespace() const {
  if (length == 0) return false;
  for (uint64_t i = 0; i < length; ++i)
    if (!u16::isSpace(string[i])) return false;
  return true;
}

bool StrStore::isDoubleQuoted() const { return length > 1 && string[0] == u'"' && string[length - 1] == u'"'; }

bool StrStore::isQuoted() const {
  return length > 1 && (string[0] == u'"' || string[0] == u'\'') && string[length - 1] == string[0];
}

bool StrStore::getTrimmedBounds(const char16_t **first, const char16_t **last, bool htmlSpace) const {
  auto isWhite = [htmlSpace](char16_t c) { return htmlSpace ? u16::isHtmlSpace(c) : u16::isSpace(c); };
  const char16_t *text = c_str();
  size_t b = 0, e = static_cast<size_t>(length);
  while (b < e && isWhite(text[b])) ++b;
  while (e > b && isWhite(text[e - 1])) --e;
  if (first) *first = text + (b < e ? b : length);
  if (last) *last = b < e ? text + e - 1 : text + length;
  return b > 0 || e < length;
}

bool isAllDigits(const char16_t *text) {
  if (!text) return false;
  for (; *text; ++text)
    if (!u16::isDigit(*text)) return false;
  return true;
}

bool findPrefixInList(const char16_t *text, const char16_t *const *list, int64_t *index) {
  if (index) *index = -1;
  if (!text || !list) return false;
  for (int64_t i = 0; !isListEnd(list[i]); ++i) {
    size_t n = u16::length(list[i]);
    if (u16::compareN(text, list[i], n) == 0) {
      if (index) *index = i;
      return true;
    }
  }
  return false;
}

int64_t findLast(const char16_t *text, const char16_t *needle, int flags) {
  if (!text || !needle || !*text || !*needle) return -1;
  return findLastIn(text, u16::length(text), needle, u16::length(needle), (flags & 2) != 0);
}

// ---------------------------------------------------------------------------------------------------------------
// Replacement and insertion

int64_t StrStore::replace(const char16_t *find, const char16_t *with) {
  if (!find || !with) return 0;
  return replaceOccurrences(*this, find, u16::length(find), with, u16::length(with), true, 0, 0);
}

int64_t StrStore::replaceNoCase(const char16_t *find, const char16_t *with, bool caseSensitive, uint32_t flags) {
  if (!find || !with) return 0;
  return replaceOccurrences(*this, find, u16::length(find), with, u16::length(with), caseSensitive, 0, flags);
}

int64_t StrStore::replaceFrom(const StrStore &find, const StrStore &with, bool caseSensitive, uint64_t start,
                              uint32_t flags) {
  return replaceOccurrences(*this, find.c_str(), static_cast<size_t>(find.length), with.c_str(),
                            static_cast<size_t>(with.length), caseSensitive, start, flags);
}

int64_t StrStore::replaceFrom(const char16_t *find, const char16_t *with, bool caseSensitive, uint64_t start,
                              uint32_t flags) {
  if (!find || !with) return 0;
  return replaceOccurrences(*this, find, u16::length(find), with, u16::length(with), caseSensitive, start, flags);
}

int64_t StrStore::replaceLastNoCase(const char16_t *find, const char16_t *with) {
  if (!find || !*find) return -1;
  if (length == 0) return 0;
  size_t findLength = u16::length(find);
  int64_t at = findLastIn(string, static_cast<size_t>(length), find, findLength, false);
  if (at < 0) return 0;
  size_t i = static_cast<size_t>(at);
  size_t withLength = u16::length(with);
  StrStore result(0, static_cast<size_t>(length) - findLength + withLength + 1);
  result.appendChars(string, i);
  result.appendChars(with, withLength);
  result.appendChars(string + i + findLength, static_cast<size_t>(length) - i - findLength);
  *this = std::move(result);
  return 1;
}

int64_t StrStore::replaceChar(char16_t from, char16_t to) {
  int64_t count = 0;
  for (uint64_t i = 0; i < length; ++i) {
    if (string[i] == from) {
      string[i] = to;
      ++count;
    }
  }
  return count;
}

int64_t StrStore::replaceMarkedSpans(const char16_t *startMarker, const char16_t *endMarker,
                                     const char16_t *replacement) {
  if (!startMarker || !endMarker || !replacement || !*startMarker || !*endMarker || length == 0) return 0;
  size_t startLength = u16::length(startMarker), endLength = u16::length(endMarker);
  size_t replacementLength = u16::length(replacement);
  size_t total = static_cast<size_t>(length);
  StrStore result(0, size_t{0});
  int64_t count = 0;
  size_t copied = 0;
  for (;;) {
    int64_t open = findIn(string, total, copied, startMarker, startLength, true);
    if (open < 0) break;
    int64_t close = findIn(string, total, static_cast<size_t>(open) + startLength, endMarker, endLength, true);
    if (close < 0) break;
    if (count == 0) result.reserve(total + 1);
    result.appendChars(string + copied, static_cast<size_t>(open) - copied);
    result.appendChars(replacement, replacementLength);
    copied = static_cast<size_t>(close) + endLength;
    ++count;
  }
  if (count == 0) return 0;
  result.appendChars(string + copied, total - copied);
  *this = std::move(result);
  return count;
}

int64_t StrStore::insert(const char16_t *text, uint64_t position) {
  size_t n = u16::length(text);
  if (n == 0 || position > length) return 0;
  size_t at = static_cast<size_t>(position);
  StrStore result(0, static_cast<size_t>(length) + n + 1);
  result.appendChars(string, at);
  result.appendChars(text, n);
  result.appendChars(string + at, static_cast<size_t>(length) - at);
  *this = std::move(result);
  return static_cast<int64_t>(n);
}

int64_t StrStore::insertAfterNoCase(const char16_t *text, const char16_t *find) {
  if (!find || !*find || length == 0) return 0;
  size_t findLength = u16::length(find);
  int64_t at = findIn(string, static_cast<size_t>(length), 0, find, findLength, false);
  if (at < 0) return 0;
  return insert(text, static_cast<uint64_t>(at) + findLength);
}

const char16_t *StrStore::doubleQuotes(const char16_t *source) {
  if (!source) return nullptr;
  size_t n = u16::length(source);
  size_t quotes = 0;
  for (size_t i = 0; i < n; ++i)
    if (source[i] == u'"') ++quotes;
  if (quotes == 0) return source;
  StrStore result(0, n + quotes + 1);
  for (size_t i = 0; i < n; ++i) {
    result.string[result.length++] = source[i];
    if (source[i] == u'"') result.string[result.length++] = u'"';
  }
  result.string[result.length] = 0;
  *this = std::move(result);
  return string;
}

int64_t StrStore::regexReplace(const StrStore &pattern, const StrStore &replacement, uint32_t flags) {
  unsigned options = 0;
  if (flags & 1) options |= regex16::ignoreCase;
  if (flags & 2) options |= regex16::multiLine;
  if (flags & 4) options |= regex16::singleLine;
  regex16::Pattern compiled(pattern.view(), options);
  if (!compiled.valid()) throw Exception(u"StrStore::regexReplace(): " + compiled.error());
  std::u16string out;
  long count = compiled.replaceAll(view(), replacement.view(), out);
  if (count < 0) throw Exception(u"StrStore::regexReplace(): bad replacement text");
  if (count > 0) setStringAndStringLength(out.data(), static_cast<int64_t>(out.size()));
  return count;
}
