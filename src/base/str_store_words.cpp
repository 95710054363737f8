// StrStore: appending and prepending with separators, cutting, quotes, case counting, words and option texts.
#include "base/exception.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "platform/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

namespace {

bool isQuoteUnit(char16_t c) { return c == u'"' || c == u'\''; }

// Sets s to the units [begin, end) of text, which may be s's own text.
void assignPart(StrStore &s, const char16_t *begin, const char16_t *end) {
  StrStore part;
  part.appendChars(begin, static_cast<size_t>(end - begin));
  s = std::move(part);
}

// The next random 16-bit value of the process's generator, seeded once.
char16_t randomUnit() {
  static std::mutex lock;
  static std::mt19937 engine{std::random_device{}()};
  std::lock_guard<std::mutex> guard(lock);
  return static_cast<char16_t>(engine() & 0xFFFF);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Appending and prepending

StrStore &StrStore::appendWord(const char16_t *text) {
  if (!text || !*text) return *this;
  if (length > 0 && text[0] != u' ' && string[length - 1] != u' ') appendChar(u' ');
  return appendText(text);
}

StrStore &StrStore::appendWord(const StrStore &text) {
  if (&text == this) {
    StrStore copy(text);
    return appendWord(copy);
  }
  if (text.length == 0) return *this;
  if (length > 0 && text.string[0] != u' ' && string[length - 1] != u' ') appendChar(u' ');
  return appendChars(text.string, static_cast<size_t>(text.length));
}

StrStore &StrStore::appendWithSeparator(char16_t unit, const StrStore &other) {
  if (other.length == 0) return *this;
  StrStore copy(other); // other may be this string
  if (length > 0) {
    appendChar(unit);
    appendChar(u' ');
  }
  return appendStore(copy);
}

StrStore &StrStore::appendCommaSeparated(const StrStore &other) {
  if (other.length == 0) return *this;
  StrStore copy(other);
  if (length > 0 && !(length >= 2 && string[length - 2] == u',' && string[length - 1] == u' ')) appendText(u", ");
  return appendStore(copy);
}

StrStore &StrStore::prepend(const char16_t *text) {
  if (!text || !*text) return *this;
  size_t n = u16::length(text);
  StrStore joined(0, static_cast<size_t>(length) + n + 1 + 32);
  joined.appendChars(text, n);
  joined.appendChars(c_str(), static_cast<size_t>(length));
  return *this = std::move(joined);
}

StrStore &StrStore::prependWord(const char16_t *text) {
  if (!text || !*text) return *this;
  size_t n = u16::length(text);
  bool blank = length > 0 && !u16::isHtmlSpace(string[0]) && !u16::isHtmlSpace(text[n - 1]);
  StrStore joined(0, static_cast<size_t>(length) + n + (blank ? 1 : 0) + 1 + 32);
  joined.appendChars(text, n);
  if (blank) joined.appendChar(u' ');
  joined.appendChars(c_str(), static_cast<size_t>(length));
  return *this = std::move(joined);
}

// ---------------------------------------------------------------------------------------------------------------
// Cutting and removing

int64_t StrStore::cutAtChar(char16_t unit) {
  for (uint64_t i = 0; i < length; ++i) {
    if (string[i] == unit) {
      length = i;
      string[i] = 0;
      return static_cast<int64_t>(i);
    }
  }
  return -1;
}

int64_t StrStore::cutAtCharEx(char16_t unit, int flags) {
  if (unit == 0) return -1;
  uint64_t i = 0;
  if (flags & 1)
    while (i < length && string[i] == unit) ++i;
  for (; i < length; ++i) {
    if (string[i] == unit) {
      length = (flags & 2) ? i + 1 : i;
      string[length] = 0;
      return static_cast<int64_t>(i);
    }
  }
  return -1;
}

int64_t StrStore::removeSuffixNoCase(const char16_t *suffix, int64_t n) {
  if (!suffix) return 0;
  if (n < 0) n = static_cast<int64_t>(u16::length(suffix));
  if (n < 1 || static_cast<uint64_t>(n) > length) return 0;
  std::u16string_view ending(suffix, static_cast<size_t>(n));
  if (!viewEndsWith(view(), ending, true)) return 0;
  length -= static_cast<uint64_t>(n);
  string[length] = 0;
  return n;
}

int64_t StrStore::removeSuffixNoCase(const char16_t *suffix) { return removeSuffixNoCase(suffix, -1); }

int64_t StrStore::removeSuffixNoCase(const StrStore &suffix) {
  StrStore copy(suffix); // suffix may be this string
  return removeSuffixNoCase(copy.c_str(), static_cast<int64_t>(copy.length));
}

bool StrStore::eraseRange(uint64_t first, int64_t end) {
  uint64_t stop = (end < 0 || static_cast<uint64_t>(end) > length) ? length : static_cast<uint64_t>(end);
  if (first > length || (end >= 0 && static_cast<uint64_t>(end) < first)) return false;
  if (first == length || first == stop) return true;
  std::memmove(string + first, string + stop, static_cast<size_t>(length - stop + 1) * sizeof(char16_t));
  length -= stop - first;
  return true;
}

StrStore &StrStore::setSubstring(const StrStore &source, uint64_t first, int64_t last) {
  return source.getRange(*this, first, last);
}

StrStore &StrStore::setFirstLine(const char16_t *text) {
  if (!text) text = u"";
  const char16_t *end = text;
  while (*end && *end != u'\r' && *end != u'\n') ++end;
  assignPart(*this, text, end);
  return *this;
}

StrStore &StrStore::initBeforeParen(const char16_t *text) {
  const char16_t *paren = findChar(text, u'(');
  if (!paren) {
    clear();
    return *this;
  }
  assignPart(*this, text, paren);
  return *this;
}

bool StrStore::extractBetween(StrStore &out, const StrStore &startMarker, const StrStore &endMarker,
                              int flags) const {
  out.clear();
  if (startMarker.length == 0 || endMarker.length == 0) return false;
  int64_t start = viewFind(view(), startMarker.view(), 0, (flags & 1) != 0);
  if (start < 0) return false;
  size_t from = static_cast<size_t>(start) + static_cast<size_t>(startMarker.length);
  int64_t end = viewFind(view(), endMarker.view(), from, false);
  if (end < 0) return false;
  StrStore part;
  part.appendChars(string + from, static_cast<size_t>(end) - from);
  out = std::move(part); // out may be this string or a marker
  return true;
}

bool StrStore::unquote() {
  if (length == 0) return false;
  bool leading = isQuoteUnit(string[0]);
  bool trailing = isQuoteUnit(string[length - 1]);
  if (!leading && !trailing) return false;
  if (length == 1) {
    clear();
    return true;
  }
  uint64_t begin = leading ? 1 : 0;
  uint64_t end = trailing ? length - 1 : length;
  assignPart(*this, string + begin, string + end);
  return true;
}

bool StrStore::unquoteMatching() { return removeQuotes(); }

int64_t StrStore::swapCase() {
  int64_t changed = 0;
  for (uint64_t i = 0; i < length; ++i) {
    char16_t c = string[i];
    char16_t swapped = u16::isUpper(c) ? u16::toLower(c) : u16::isLower(c) ? u16::toUpper(c) : c;
    if (swapped != c) {
      string[i] = swapped;
      ++changed;
    }
  }
  return changed;
}

int64_t StrStore::toLowerCounting() {
  int64_t upper = 0;
  for (uint64_t i = 0; i < length; ++i) {
    if (u16::isUpper(string[i])) ++upper;
    string[i] = u16::toLower(string[i]);
  }
  return upper;
}

int64_t StrStore::toUpperCounting() {
  int64_t lower = 0;
  for (uint64_t i = 0; i < length; ++i) {
    if (u16::isLower(string[i])) ++lower;
    string[i] = u16::toUpper(string[i]);
  }
  return lower;
}

void StrStore::wipe() {
  if (capacity) {
    // Volatile stores: the overwrite must not be dropped because the block is freed right after it.
    volatile char16_t *units = string;
    for (uint64_t i = 0; i < capacity; ++i) units[i] = randomUnit();
    std::free(string);
  }
  string = nullptr;
  length = 0;
  capacity = 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Words and option texts

StrStore &StrStore::splitFirstWord(StrStore &source, int flags) {
  StrStore text(&source); // source may be this string
  clear();
  text.trim();
  const char16_t *begin = text.c_str();
  const char16_t *end = begin;
  bool inQuote = false;
  for (; *end; ++end) {
    char16_t c = *end;
    if ((flags & 2) && c == u'"') {
      if (inQuote) {
        ++end; // the closing quote ends the word
        break;
      }
      inQuote = true;
      continue;
    }
    if (u16::isSpace(c) && !(inQuote && c == u' ')) break;
  }
  const char16_t *wordBegin = begin;
  const char16_t *wordEnd = end;
  if ((flags & 4) && *begin == u'"') {
    wordBegin = begin + 1;
    wordEnd = wordBegin;
    while (*wordEnd && *wordEnd != u'"') ++wordEnd;
  }
  appendChars(wordBegin, static_cast<size_t>(wordEnd - wordBegin));
  if (flags & 1) source.setStringAndStringLength(end, static_cast<int64_t>(text.length) - (end - begin));
  return *this;
}

bool StrStore::valueAfterKeywordNoCase(StrStore &out, const char16_t *keyword) const {
  out.clear();
  if (!keyword || !*keyword) return false;
  int64_t at = findNoCase(c_str(), keyword);
  if (at < 0) return false;
  const char16_t *p = c_str() + at + u16::length(keyword);
  while (*p && !u16::isSpace(*p)) ++p;
  while (*p && u16::isSpace(*p)) ++p;
  const char16_t *begin = p;
  if (*p == u'"') {
    begin = ++p;
    while (*p && *p != u'"') ++p;
  } else {
    while (*p && !u16::isSpace(*p)) ++p;
  }
  StrStore value;
  value.appendChars(begin, static_cast<size_t>(p - begin));
  out = std::move(value);
  return true;
}

int StrStore::removeOption(const char16_t *name, int flags) {
  if (!name || !*name) return 1;
  int64_t at = findNoCase(c_str(), name);
  if (at < 0) return 1;
  const char16_t *text = c_str();
  size_t frontEnd = static_cast<size_t>(at);
  if (frontEnd > 0 && text[frontEnd - 1] == u'"') --frontEnd;
  const char16_t *p = text + at;
  while (*p && !u16::isSpace(*p)) ++p;
  while (*p && u16::isSpace(*p)) ++p;
  if (!(flags & 1)) {
    if (*p == u'"') {
      ++p;
      while (*p && *p != u'"') ++p;
      if (*p) ++p;
    } else {
      while (*p && !u16::isSpace(*p)) ++p;
    }
  }
  if (frontEnd == 0 || u16::isSpace(text[frontEnd - 1]))
    while (*p && u16::isSpace(*p)) ++p;
  StrStore result;
  result.appendChars(text, frontEnd);
  result.appendText(p);
  *this = std::move(result);
  return 2;
}

int StrStore::setOptionFlag(const char16_t *name, bool value, bool defaultValue) {
  removeOption(name, 0);
  if (value && defaultValue) return 1;
  if (!value && !defaultValue) return 2;
  if (length > 0) appendChar(u' ');
  appendText(name);
  appendText(value ? u" 1" : u" 0");
  return 3;
}

// ---------------------------------------------------------------------------------------------------------------
// Diagnostics

void StrStore::printLine() const {
  std::string line = u16::toUtf8(view());
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void StrStore::printLineNoFlush() const {
  std::string line = u16::toUtf8(view());
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}
