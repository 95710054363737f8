// StrStore: substrings, cutting, trimming, spacing, filters, case, quotes and markup removal.
#include "base/str_store.h"
#include "base/str_store_edit.h"
#include "platform/text.h"
#include "platform/unicode_norm.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace {

inline void moveUnits(char16_t *to, const char16_t *from, size_t n) {
  if (n) std::memmove(to, from, n * sizeof(char16_t));
}

// Cuts s to its first n units (n at most its length).
void cutTo(StrStore &s, uint64_t n) {
  s.length = n;
  if (s.capacity) s.string[n] = 0;
}

// Keeps the units [b, e) of s in place.
void keepUnits(StrStore &s, size_t b, size_t e) {
  if (b > 0) moveUnits(s.string, s.string + b, e - b);
  cutTo(s, e - b);
}

// out becomes the n units at p with trailing NULs dropped; p may lie inside out's own text.
void assignUnits(StrStore &out, const char16_t *p, size_t n) {
  while (n && !p[n - 1]) --n;
  if (out.string && p >= out.string && p < out.string + out.capacity) {
    moveUnits(out.string, p, n);
    cutTo(out, n);
    return;
  }
  out.clear();
  out.appendChars(p, n);
}

// Keeps the units for which keep() holds, in order.
template <class Keep> void keepIf(StrStore &s, Keep keep) {
  size_t w = 0;
  for (size_t i = 0; i < s.length; ++i)
    if (keep(s.string[i])) s.string[w++] = s.string[i];
  cutTo(s, w);
}

// Removes the units for which white() holds at the chosen ends; returns how many went.
template <class White> size_t trimEnds(StrStore &s, White white, bool left, bool right) {
  size_t b = 0, e = static_cast<size_t>(s.length);
  if (left)
    while (b < e && white(s.string[b])) ++b;
  if (right)
    while (e > b && white(s.string[e - 1])) --e;
  size_t removed = static_cast<size_t>(s.length) - (e - b);
  if (removed) keepUnits(s, b, e);
  return removed;
}

inline bool isSpaceOrTab(char16_t c) { return c == u' ' || c == u'\t'; }
inline bool isLatinLetter(char16_t c) { return c >= 0x00C0 && c <= 0x017F; }

// a + b, held within the range of int64_t.
int64_t addSaturated(int64_t a, int64_t b) {
  int64_t sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Substrings and cutting

StrStore &StrStore::getSubString(StrStore &out, int64_t start, int64_t count, int newlineMode) const {
  if (&out == this && start == 0) {
    if (count >= 0 && static_cast<uint64_t>(count) < length) cutTo(out, static_cast<uint64_t>(count));
    return out;
  }
  bool toEnd = count < 0;
  if (start < 0) {
    if (!toEnd) count = addSaturated(count, start); // a count that becomes negative copies nothing
    start = 0;
  }
  size_t n = 0;
  if (static_cast<uint64_t>(start) < length && (toEnd || count > 0)) {
    uint64_t available = length - static_cast<uint64_t>(start);
    n = static_cast<size_t>(toEnd || static_cast<uint64_t>(count) > available ? available
                                                                               : static_cast<uint64_t>(count));
  }
  if (n == 0) {
    out.clear();
  } else {
    assignUnits(out, string + start, n);
  }
  if (newlineMode == 1) {
    keepIf(out, [](char16_t c) { return c != u'\r' && c != u'\n'; });
  } else if (newlineMode == 2) {
    size_t w = 0;
    for (size_t i = 0; i < out.length; ++i) {
      char16_t c = out.string[i];
      if (c == u'\r' && i + 1 < out.length && out.string[i + 1] == u'\n') ++i;
      out.string[w++] = (c == u'\r' || c == u'\n') ? u' ' : c;
    }
    cutTo(out, w);
  }
  return out;
}

StrStore &StrStore::getRange(StrStore &out, uint64_t first, int64_t last) const {
  if (first >= length || (last >= 0 && static_cast<uint64_t>(last) < first)) {
    out.clear();
    return out;
  }
  uint64_t end = (last < 0 || static_cast<uint64_t>(last) >= length) ? length - 1 : static_cast<uint64_t>(last);
  assignUnits(out, string + first, static_cast<size_t>(end - first + 1));
  return out;
}

StrStore &StrStore::getRangePrintable(StrStore &out, uint64_t first, int64_t last) const {
  getRange(out, first, last);
  out.removeNonPrintable();
  return out;
}

StrStore &StrStore::getMarkedExcerpt(StrStore &out, int64_t start, int64_t count) const {
  StrStore result, piece;
  result.appendStore(getSubString(piece, addSaturated(start, -40), 40, 2));
  result.appendText(u" [[[ ");
  result.appendStore(getSubString(piece, start, count, 2));
  result.appendText(u" ]]] ");
  result.appendStore(getSubString(piece, addSaturated(start, count), 40, 2));
  result.removeNonPrintable();
  out = std::move(result);
  return out;
}

void StrStore::shortenWithEllipsis(int64_t n) {
  uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  if (magnitude >= length) return;
  if (n >= 4) {
    cutTo(*this, magnitude - 3);
    appendText(u"...");
  } else if (n <= -4) {
    uint64_t keep = magnitude - 3;
    StrStore result(0, static_cast<size_t>(magnitude) + 1);
    result.appendText(u"...");
    result.appendChars(string + length - keep, static_cast<size_t>(keep));
    *this = std::move(result);
  } else {
    cutTo(*this, magnitude);
  }
}

int64_t StrStore::removeLeft(int64_t n, uint32_t flags) {
  if (n <= 0 || length == 0) return 0;
  uint64_t count = static_cast<uint64_t>(n);
  int64_t removed = 0;
  if (flags & 4) {
    if (count >= length) {
      removed = static_cast<int64_t>(length);
      clear();
    } else {
      size_t rest = static_cast<size_t>(length - count);
      StrStore fresh(0, std::max(rest + 1, defaultCapacity));
      fresh.appendChars(string + count, rest);
      *this = std::move(fresh);
      removed = static_cast<int64_t>(count);
    }
  } else if (flags & 1) {
    uint64_t k = count < length ? count : length;
    cutTo(*this, length - k);
    removed = static_cast<int64_t>(k);
  }
  if (flags & 2) {
    size_t run = 0;
    while (run < length && (string[run] == u' ' || string[run] == u'|')) ++run;
    if (run > 0 && run < length) {
      keepUnits(*this, run, static_cast<size_t>(length));
      removed += static_cast<int64_t>(run);
    }
  }
  return removed;
}

int64_t StrStore::removePrefixNoCase(const char16_t *prefix, int64_t count) {
  size_t prefixLength = u16::length(prefix);
  size_t n = (count < 0 || static_cast<uint64_t>(count) > prefixLength) ? prefixLength : static_cast<size_t>(count);
  if (n == 0 || n > length || u16::compareNoCaseN(string, prefix, n) != 0) return 0;
  keepUnits(*this, n, static_cast<size_t>(length));
  return static_cast<int64_t>(n);
}

// ---------------------------------------------------------------------------------------------------------------
// Trimming and spacing

void StrStore::trim() { trimEnds(*this, u16::isSpace, true, true); }

bool StrStore::trimLeft() { return trimEnds(*this, u16::isSpace, true, false) > 0; }

uint64_t StrStore::trimRight() { return trimEnds(*this, u16::isSpace, false, true) > 0 ? length : 0; }

bool StrStore::trimHtmlSpace() { return trimEnds(*this, u16::isHtmlSpace, true, true) > 0; }

bool StrStore::trimRightHtmlSpace() { return trimEnds(*this, u16::isHtmlSpace, false, true) > 0; }

void StrStore::trimSpaceTab() { trimEnds(*this, isSpaceOrTab, true, true); }

void StrStore::trimRightSpaceTab() { trimEnds(*this, isSpaceOrTab, false, true); }

void StrStore::normalizeSpace() {
  if (length == 0) return;
  if (u16::isHtmlSpace(string[0]) || u16::isHtmlSpace(string[length - 1])) trim();
  for (uint64_t i = 0; i + 1 < length; ++i) {
    if (u16::isHtmlSpace(string[i]) && u16::isHtmlSpace(string[i + 1])) {
      collapseHtmlSpace();
      return;
    }
  }
}

void StrStore::collapseHtmlSpace() {
  size_t w = 0;
  for (size_t i = 0; i < length;) {
    if (u16::isHtmlSpace(string[i])) {
      while (i < length && u16::isHtmlSpace(string[i])) ++i;
      string[w++] = u' ';
    } else {
      string[w++] = string[i++];
    }
  }
  cutTo(*this, w);
}

void StrStore::collapseSpaces(uint32_t flags) {
  size_t w = 0;
  for (size_t i = 0; i < length;) {
    char16_t c = string[i];
    if ((flags & 1) && (c == u'"' || c == u'\'')) {
      // A quoted part runs to the same quote or to the end and is copied as it stands.
      string[w++] = string[i++];
      while (i < length && string[i] != c) string[w++] = string[i++];
      if (i < length) string[w++] = string[i++];
    } else if (u16::isSpace(c)) {
      while (i < length && u16::isSpace(string[i])) ++i;
      if (!(flags & 2)) string[w++] = u' ';
    } else {
      string[w++] = string[i++];
    }
  }
  cutTo(*this, w);
}

void StrStore::newlinesToSpaces() {
  size_t w = 0;
  for (size_t i = 0; i < length; ++i) {
    if (string[i] == u'\n' && i + 1 < length && string[i + 1] == u'\n') ++i;
    string[w++] = string[i] == u'\n' ? u' ' : string[i];
  }
  cutTo(*this, w);
}

// ---------------------------------------------------------------------------------------------------------------
// Filters and case

void StrStore::keepLetters() { keepIf(*this, [](char16_t c) { return u16::isAlpha(c) || isLatinLetter(c); }); }

void StrStore::keepLettersDigits() {
  keepIf(*this, [](char16_t c) { return u16::isAlpha(c) || u16::isDigit(c) || isLatinLetter(c); });
}

bool StrStore::isLetterEx(char16_t unit, uint32_t flags) {
  return u16::isAlpha(unit) || ((flags & 1) && isLatinLetter(unit));
}

void StrStore::keepLettersEx(uint32_t flags) {
  keepIf(*this, [flags](char16_t c) { return isLetterEx(c, flags); });
}

void StrStore::keepDigits() {
  for (uint64_t i = 0; i < length; ++i) {
    if (!u16::isDigit(string[i])) {
      keepIf(*this, u16::isAsciiDigit);
      return;
    }
  }
}

void StrStore::removeNonPrintable() { keepIf(*this, u16::isPrint); }

int64_t StrStore::stripTags() {
  int64_t tags = 0;
  size_t w = 0;
  for (size_t i = 0; i < length;) {
    if (string[i] != u'<') {
      string[w++] = string[i++];
      continue;
    }
    ++tags;
    char16_t quote = 0;
    size_t j = i + 1;
    for (; j < length; ++j) {
      char16_t c = string[j];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == u'"' || c == u'\'') {
        quote = c;
      } else if (c == u'>') {
        break;
      }
    }
    i = j < length ? j + 1 : static_cast<size_t>(length); // an unterminated tag runs to the end
  }
  cutTo(*this, w);
  return tags;
}

void StrStore::capitalizeFirst(uint32_t flags) {
  if (flags & 1) {
    if (length && u16::isAlpha(string[0])) string[0] = u16::toUpper(string[0]);
    return;
  }
  for (uint64_t i = 0; i < length; ++i) {
    if (u16::isAlpha(string[i])) {
      string[i] = u16::toUpper(string[i]);
      return;
    }
  }
}

void StrStore::titleCase() {
  for (size_t i = 0; i < length;) {
    if (u16::isSpace(string[i])) {
      ++i;
      continue;
    }
    bool letterWord = u16::isAlpha(string[i]);
    if (letterWord) string[i] = u16::toUpper(string[i]);
    for (++i; i < length && !u16::isSpace(string[i]); ++i)
      if (letterWord && u16::isAlpha(string[i])) string[i] = u16::toLower(string[i]);
  }
}

bool StrStore::normalize(const StrStore &source, int form) {
  std::u16string result;
  if (!unicode::normalize(source.view(), static_cast<unicode::NormForm>(form), result)) {
    clear();
    return false;
  }
  setStringAndStringLength(result.data(), static_cast<int64_t>(result.size()));
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Quotes

bool StrStore::extractQuoted() {
  if (length <= 1 || string[0] != u'"') return false;
  for (size_t i = 1; i < length; ++i) {
    if (string[i] == u'"') {
      keepUnits(*this, 1, i);
      return true;
    }
  }
  return false;
}

bool StrStore::removeQuotes() {
  if (!isQuoted()) return false;
  keepUnits(*this, 1, static_cast<size_t>(length) - 1);
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Markup

bool parseAttribute(const char16_t **text, StrStore &name, StrStore &value, bool *end) {
  if (end) *end = false;
  if (!text || !*text) return false;
  const char16_t *p = *text;
  auto skipSpace = [&p] {
    while (u16::isHtmlSpace(*p)) ++p;
  };
  skipSpace();
  if (*p == u'>') {
    if (end) *end = true;
    *text = p + 1;
    return false;
  }
  const char16_t *nameStart = p;
  while (*p && !u16::isHtmlSpace(*p) && *p != u'=' && *p != u'>') ++p;
  const char16_t *nameEnd = p;
  skipSpace();
  if (*p != u'=') {
    *text = p;
    return false;
  }
  ++p;
  skipSpace();
  if (*p != u'"' && *p != u'\'') {
    *text = p;
    return false;
  }
  char16_t quote = *p++;
  const char16_t *valueStart = p;
  while (*p && *p != quote) ++p;
  if (!*p) {
    *text = p;
    return false;
  }
  name.setStringAndStringLength(nameStart, nameEnd - nameStart);
  value.setStringAndStringLength(valueStart, p - valueStart);
  *text = p + 1;
  return true;
}

namespace {

inline bool opensComment(const char16_t *p) { return p[0] == u'<' && p[1] == u'!' && p[2] == u'-' && p[3] == u'-'; }

} // namespace

void MarkupStripState::strip() {
  if (!pos) return;
  // Units are read at r and written at w (w never passes r); removing a tag moves w back to its start.
  char16_t *r = pos, *w = pos;
  if (tagStart || inComment) tagStart = pos; // a tag or comment carried over from the last piece
  while (*r) {
    char16_t c = *r;
    if (inComment) {
      if (c == u'-' && r[1] == u'-' && r[2] == u'>') {
        r += 3;
        w = tagStart;
        tagStart = nullptr;
        inComment = false;
        changed = true;
      } else {
        *w++ = *r++;
      }
    } else if (tagStart) {
      if (inQuote) {
        if (c == quote) {
          inQuote = false;
          quote = u'x';
        }
        *w++ = *r++;
      } else if (c == u'"' || c == u'\'') {
        inQuote = true;
        quote = c;
        *w++ = *r++;
      } else if (c == u'>') {
        ++r;
        w = tagStart;
        tagStart = nullptr;
        changed = true;
      } else if (opensComment(r)) {
        inComment = true; // the comment continues the open tag
        for (int k = 0; k < 4; ++k) *w++ = *r++;
      } else if (c == u'<') {
        ++r; // the tag so far goes, up to and with this '<'; the tag goes on
        w = tagStart;
      } else {
        *w++ = *r++;
      }
    } else if (c == u'<') {
      tagStart = w;
      if (opensComment(r)) {
        inComment = true;
        for (int k = 0; k < 4; ++k) *w++ = *r++;
      } else {
        *w++ = *r++;
      }
    } else {
      *w++ = *r++;
    }
  }
  if (tagStart) w = tagStart; // the open tag or comment is cut off here and continues in the next piece
  *w = 0;
  pos = w;
}
