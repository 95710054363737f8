#include "base/text_search.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

using View = std::u16string_view;

// A terminated text as a view; null reads as empty.
View viewOf(const char16_t *s) { return s ? View(s, u16::length(s)) : View(); }

// The same, with the terminator counted as the view's last unit.
View viewWithTerminator(const char16_t *s) {
  static const char16_t empty[] = u"";
  if (!s) s = empty;
  return View(s, u16::length(s) + 1);
}

bool sameUnit(char16_t a, char16_t b, bool noCase) {
  return a == b || (noCase && u16::toLower(a) == u16::toLower(b));
}

bool unitsEqual(const char16_t *a, const char16_t *b, size_t n, bool noCase) {
  for (size_t i = 0; i < n; ++i) {
    if (!sameUnit(a[i], b[i], noCase)) return false;
  }
  return true;
}

// True when the list has an entry at i (the list ends at an empty text; a null pointer ends it too).
bool hasEntry(const char16_t *const *list, size_t i) { return list[i] && list[i][0]; }

// findFrom and findFromNoCase: n = 0 takes the whole needle, an n below its length a prefix of it, and a larger n
// the needle with its terminator, so that the match has to end the text.
int64_t findFromImpl(const char16_t *text, const char16_t *needle, uint64_t start, uint64_t n, bool noCase) {
  if (!text || !needle) return -1;
  View t = viewOf(text);
  if (start >= t.size()) return -1;
  View nd = viewOf(needle);
  if (n != 0 && n < nd.size()) {
    nd = nd.substr(0, static_cast<size_t>(n));
  } else if (n > nd.size()) {
    nd = viewWithTerminator(needle);
    t = viewWithTerminator(text);
  }
  return viewFind(t, nd, static_cast<size_t>(start), noCase);
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

int64_t findInNarrow(std::string_view text, std::string_view needle, size_t start, bool noCase) {
  if (start > text.size() || needle.size() > text.size() - start) return -1;
  const size_t last = text.size() - needle.size();
  for (size_t i = start; i <= last; ++i) {
    size_t k = 0;
    while (k < needle.size() &&
           (noCase ? asciiLower(text[i + k]) == asciiLower(needle[k]) : text[i + k] == needle[k])) {
      ++k;
    }
    if (k == needle.size()) return static_cast<int64_t>(i);
  }
  return -1;
}

// Index of the first case-insensitive occurrence of item with delimiter (or the start) before it and delimiter (or
// the end) after it; -1 when none.
int64_t findDelimited(View text, View item, char16_t delimiter) {
  for (int64_t p = viewFind(text, item, 0, true); p >= 0; p = viewFind(text, item, static_cast<size_t>(p) + 1, true)) {
    const size_t at = static_cast<size_t>(p), end = at + item.size();
    if ((at == 0 || text[at - 1] == delimiter) && (end == text.size() || text[end] == delimiter)) return p;
  }
  return -1;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Counted texts

int64_t viewFind(View text, View needle, size_t start, bool noCase) {
  if (start > text.size() || needle.size() > text.size() - start) return -1;
  if (!noCase) {
    size_t at = text.find(needle, start);
    return at == View::npos ? -1 : static_cast<int64_t>(at);
  }
  if (needle.empty()) return static_cast<int64_t>(start);
  // The first unit is compared inline, its lower case taken once: most places of a text begin no match.
  const char16_t first = needle.front(), lowerFirst = u16::toLower(first);
  const size_t last = text.size() - needle.size();
  const bool asciiLetter = (first | 0x20) >= u'a' && (first | 0x20) <= u'z';
  if (first < 0x80 && !asciiLetter) {
    // An ASCII unit that is no letter is the lower case of itself alone: its places are found as they are.
    const View head = text.substr(0, last + 1);
    for (size_t i = head.find(first, start); i != View::npos; i = head.find(first, i + 1))
      if (unitsEqual(text.data() + i + 1, needle.data() + 1, needle.size() - 1, true)) return static_cast<int64_t>(i);
    return -1;
  }
  if (asciiLetter && lowerFirst != u'i' && lowerFirst != u'k') {
    // An ASCII letter but i and k (the lower case of U+0130 and of the Kelvin sign) is the lower case of its two
    // ASCII forms alone: a unit is one of them when it is with bit 0x20 set.
    for (size_t i = start; i <= last; ++i)
      if ((text[i] | 0x20) == lowerFirst && unitsEqual(text.data() + i + 1, needle.data() + 1, needle.size() - 1, true))
        return static_cast<int64_t>(i);
    return -1;
  }
  for (size_t i = start; i <= last; ++i) {
    const char16_t unit = text[i];
    if (unit != first && u16::toLower(unit) != lowerFirst) continue;
    if (unitsEqual(text.data() + i + 1, needle.data() + 1, needle.size() - 1, true)) return static_cast<int64_t>(i);
  }
  return -1;
}

bool viewBeginsWith(View text, View prefix, bool noCase) {
  return prefix.size() <= text.size() && unitsEqual(text.data(), prefix.data(), prefix.size(), noCase);
}

bool viewEndsWith(View text, View ending, bool noCase) {
  return ending.size() <= text.size() &&
         unitsEqual(text.data() + (text.size() - ending.size()), ending.data(), ending.size(), noCase);
}

bool viewEquals(View a, View b, bool noCase) {
  return a.size() == b.size() && unitsEqual(a.data(), b.data(), a.size(), noCase);
}

// ---------------------------------------------------------------------------------------------------------------
// Finding a piece

int64_t findEx(const char16_t *text, const char16_t *needle, int flags) {
  if (!text || !needle) return -1;
  const bool noCase = flags & 4;
  View t = viewOf(text), nd = viewOf(needle);
  if (flags & 2) {
    if (!viewEndsWith(t, nd, noCase)) return -1;
    return static_cast<int64_t>(t.size() - nd.size());
  }
  return viewFind(t, nd, 0, noCase);
}

int64_t findNoCase(const char16_t *text, const char16_t *needle) {
  if (!text || !needle) return -1;
  return viewFind(viewOf(text), viewOf(needle), 0, true);
}

int64_t findTextNoCase(const char16_t *text, const char16_t *needle) { return findNoCase(text, needle); }

int64_t findFrom(const char16_t *text, const char16_t *needle, uint64_t start, uint64_t n) {
  return findFromImpl(text, needle, start, n, false);
}

int64_t findFromNoCase(const char16_t *text, const char16_t *needle, uint64_t start, uint64_t n) {
  return findFromImpl(text, needle, start, n, true);
}

int64_t findNoCaseFrom(const char16_t *text, const StrStore &needle, uint64_t start) {
  if (!text || !needle.string) return -1;
  View t = viewOf(text);
  if (start >= t.size()) return -1;
  return viewFind(t, needle.view(), static_cast<size_t>(start), true);
}

int64_t findFromA(const char *text, const char *needle, uint64_t start, uint64_t n) {
  if (!text || !needle) return -1;
  std::string_view t(text), nd(needle);
  if (start >= t.size()) return -1;
  if (n != 0 && n < nd.size()) {
    nd = nd.substr(0, static_cast<size_t>(n));
  } else if (n > nd.size()) {
    nd = std::string_view(needle, nd.size() + 1);
    t = std::string_view(text, t.size() + 1);
  }
  return findInNarrow(t, nd, static_cast<size_t>(start), false);
}

int64_t findNoCaseA(const char *text, const char *needle) {
  if (!text || !needle) return -1;
  return findInNarrow(text, needle, 0, true);
}

const char16_t *findChar(const char16_t *text, char16_t unit) {
  if (!text) return nullptr;
  for (;; ++text) {
    if (*text == unit) return text;
    if (!*text) return nullptr;
  }
}

int64_t findCharFrom(const char16_t *text, char16_t unit, uint64_t start) {
  if (!text) return -1;
  View t = viewOf(text);
  if (start > t.size()) return -1;
  if (unit == 0) return static_cast<int64_t>(t.size());
  size_t at = t.find(unit, static_cast<size_t>(start));
  return at == View::npos ? -1 : static_cast<int64_t>(at);
}

const char16_t *findLastCharPointer(const char16_t *text, char16_t unit) {
  if (!text) return nullptr;
  const char16_t *last = nullptr;
  for (;; ++text) {
    if (*text == unit) last = text;
    if (!*text) return last;
  }
}

int64_t countChar(const char16_t *text, char16_t unit) {
  if (!text || unit == 0) return 0;
  View t = viewOf(text);
  return static_cast<int64_t>(std::count(t.begin(), t.end(), unit));
}

// ---------------------------------------------------------------------------------------------------------------
// Beginnings and endings

bool textEndsWith(const char16_t *text, const char16_t *ending) {
  return text && ending && viewEndsWith(viewOf(text), viewOf(ending), false);
}

bool endsWithNoCase(const char16_t *text, const char16_t *ending) {
  return text && ending && viewEndsWith(viewOf(text), viewOf(ending), true);
}

bool textEndsWithChar(const char16_t *text, char16_t unit) {
  View t = viewOf(text);
  return !t.empty() && t.back() == unit;
}

bool endsWithAnyNoCase(const char16_t *text, const char16_t *const *list, uint64_t *index) {
  if (!text || !list) return false;
  View t = viewOf(text);
  for (size_t i = 0; hasEntry(list, i); ++i) {
    if (viewEndsWith(t, viewOf(list[i]), true)) {
      if (index) *index = i;
      return true;
    }
  }
  return false;
}

bool beginsWithNoCaseAfterSpace(const char16_t *text, const char16_t *prefix, uint64_t n) {
  if (!text || !prefix) return false;
  while (u16::isHtmlSpace(*text)) ++text;
  return u16::compareNoCaseN(text, prefix, static_cast<size_t>(n)) == 0;
}

bool isPrefixedByListNoCase(const char16_t *text, const char16_t *const *list) {
  return findPrefixInListNoCase(text, list, nullptr, 0);
}

bool findPrefixInListNoCase(const char16_t *text, const char16_t *const *list, int64_t *index, int flags) {
  if (index) *index = -1;
  if (!text || !list) return false;
  View t = viewOf(text);
  for (size_t i = 0; hasEntry(list, i); ++i) {
    View entry = viewOf(list[i]);
    if (!viewBeginsWith(t, entry, true)) continue;
    if ((flags & 1) && entry.size() < t.size() && !u16::isHtmlSpace(t[entry.size()])) continue;
    if (index) *index = static_cast<int64_t>(i);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Membership in lists

namespace {

int64_t indexInList(const char16_t *text, const char16_t *const *list, bool noCase) {
  if (!text || !list) return -1;
  View t = viewOf(text);
  for (size_t i = 0; hasEntry(list, i); ++i) {
    if (viewEquals(t, viewOf(list[i]), noCase)) return static_cast<int64_t>(i);
  }
  return -1;
}

} // namespace

int64_t findInList(const char16_t *text, const char16_t *const *list) { return indexInList(text, list, false); }

int64_t findInListNoCase(const char16_t *text, const char16_t *const *list) { return indexInList(text, list, true); }

bool isInList(const char16_t *text, const char16_t *const *list) { return indexInList(text, list, false) >= 0; }

bool isInListNoCase(const char16_t *text, const char16_t *const *list) { return indexInList(text, list, true) >= 0; }

bool isInNullListNoCase(const char16_t *text, const char16_t *const *list) {
  if (!text || !list) return false;
  View t = viewOf(text);
  for (size_t i = 0; list[i]; ++i) {
    if (viewEquals(t, viewOf(list[i]), true)) return true;
  }
  return false;
}

bool findInListCountNoCase(uint64_t *count, const char16_t *text, const char16_t *const *list) {
  uint64_t i = 0;
  bool found = false;
  if (list) {
    View t = viewOf(text);
    for (; hasEntry(list, i); ++i) {
      if (text && viewEquals(t, viewOf(list[i]), true)) {
        found = true;
        break;
      }
    }
  }
  if (count) *count = i;
  return found;
}

const char16_t *findInListNoCaseEntry(const char16_t *text, const char16_t *const *list) {
  int64_t i = indexInList(text, list, true);
  return i >= 0 ? list[i] : nullptr;
}

bool lookupInListNoCase(const char16_t *text, const char16_t *const *list, const char16_t **entry) {
  if (entry) *entry = nullptr;
  const char16_t *found = findInListNoCaseEntry(text, list);
  if (entry) *entry = found;
  return found != nullptr;
}

int64_t findPatternInList(const char16_t *text, const char16_t *const *list, int flags) {
  const bool wantIndex = flags & 2;
  if (!list) return wantIndex ? -2 : 0;
  if (text) {
    View t = viewOf(text);
    for (size_t i = 0; hasEntry(list, i); ++i) {
      if (viewFind(t, viewOf(list[i]), 0, !(flags & 1)) >= 0) return wantIndex ? static_cast<int64_t>(i) : 1;
    }
  }
  return wantIndex ? -1 : 0;
}

int64_t isInCommaList(const StrStore &list, const StrStore &value, int flags) {
  if (!(flags & 1) || list.isEmpty()) return -1;
  // ",value," stands at index p of ",list," exactly when value stands at p of list between commas or the ends.
  return findDelimited(list.view(), value.view(), u',');
}

bool containsWordNoCase(const char16_t *text, const char16_t *word) {
  if (!text || !word || !*word) return false;
  View t = viewOf(text), w = viewOf(word);
  int64_t first = viewFind(t, w, 0, true);
  if (first < 0) return false;
  auto boundedBy = [&](size_t at, auto isBound) {
    const size_t end = at + w.size();
    return (at == 0 || isBound(t[at - 1])) && (end == t.size() || isBound(t[end]));
  };
  if (boundedBy(static_cast<size_t>(first), u16::isSpace)) return true;
  auto isQuote = [](char16_t c) { return c == u'"'; };
  for (int64_t p = first; p >= 0; p = viewFind(t, w, static_cast<size_t>(p) + 1, true)) {
    if (boundedBy(static_cast<size_t>(p), isQuote)) return true;
  }
  return false;
}

int64_t findDelimitedItem(const char16_t *text, const char16_t *item, char16_t delimiter, int /*flags*/) {
  if (!text || !item) return -1;
  return findDelimited(viewOf(text), viewOf(item), delimiter);
}

bool matchesName(const StrStore &name, const char16_t *text, bool exact, const char16_t **matched) {
  if (!text || !viewEquals(name.view(), viewOf(text), !exact)) return false;
  if (matched) *matched = text;
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Character classes

bool containsHtmlSpace(const StrStore &s) {
  View t = s.view();
  return std::any_of(t.begin(), t.end(), u16::isHtmlSpace);
}

bool containsLetter(const char16_t *text) {
  View t = viewOf(text);
  return std::any_of(t.begin(), t.end(), u16::isAlpha);
}

bool containsDigit(const char16_t *text) {
  View t = viewOf(text);
  return std::any_of(t.begin(), t.end(), u16::isAsciiDigit);
}

bool isPrintableAscii(const StrStore &s) {
  View t = s.view();
  return std::all_of(t.begin(), t.end(), [](char16_t c) { return c >= 32 && c <= 126; });
}

char16_t firstNonSpaceChar(const StrStore &s) {
  for (char16_t c : s.view()) {
    if (!u16::isSpace(c)) return c;
  }
  return 0;
}

char16_t lastNonSpaceChar(const StrStore &s) {
  View t = s.view();
  for (size_t i = t.size(); i > 0; --i) {
    if (!u16::isSpace(t[i - 1])) return t[i - 1];
  }
  return 0;
}

char16_t firstLetter(const char16_t *text, int flags) {
  for (char16_t c : viewOf(text)) {
    if (u16::isAlpha(c)) return (flags & 1) ? u16::toUpper(c) : c;
  }
  return 0;
}

int64_t countWords(const char16_t *text) {
  int64_t words = 0;
  bool inWord = false;
  for (char16_t c : viewOf(text)) {
    const bool white = u16::isSpace(c);
    if (!white && !inWord) ++words;
    inWord = !white;
  }
  return words;
}

// ---------------------------------------------------------------------------------------------------------------
// Similarity and ordering

void charHistogram(int32_t counts[256], const char16_t *text) {
  std::fill(counts, counts + 256, 0);
  for (char16_t c : viewOf(text)) {
    if (c < 256) ++counts[c];
  }
}

int64_t histogramSimilarity(const int32_t reference[256], const char16_t *text) {
  int32_t counts[256];
  charHistogram(counts, text);
  int64_t score = 0;
  for (int i = 0; i < 256; ++i) {
    const int64_t a = reference[i], b = counts[i];
    score += std::min(a, b) - std::llabs(a - b);
  }
  return score;
}

int compareByCountThenText(const CountedText *a, const CountedText *b) {
  if (a->count != b->count) return a->count < b->count ? -1 : 1;
  return u16::compareNoCase(a->text.c_str(), b->text.c_str());
}

int compareByCountDescThenText(const CountedText *a, const CountedText *b) {
  if (a->count != b->count) return a->count > b->count ? -1 : 1;
  return u16::compareNoCase(a->text.c_str(), b->text.c_str());
}
