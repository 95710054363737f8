#pragma once
// Questions asked of wide C strings (NUL-terminated UTF-16) without changing them: where a piece occurs, how a text
// begins or ends, whether a word is in a list of names, which kind of white space it holds.
//
// Conventions of every function here unless its comment says otherwise:
// - Indexes and counts are code-unit positions from 0 (a surrogate pair counts two); "not found" is -1.
// - A null text counts as an empty text.
// - "NoCase" compares unit by unit after lower-casing both sides (u16::compareNoCase).
// - HTML white space is TAB, LF, FF, CR and space (u16::isHtmlSpace); "white space" alone is the system class
//   (u16::isSpace), which also holds VT and the other Unicode spaces.
// - A string list is an array of text pointers ended by an empty text (a pointer to u""), not by a null pointer;
//   a null list holds no entries.
// - Nothing allocates.
#include "base/str_store.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// --- on counted texts (views may hold NUL units; they are compared like any other) ----------------------------

// Whether one of the four units at p is unit: a 16-bit lane of the word is 0 after the exclusive or only for unit,
// and only a lane that is 0 borrows from its top bit before a lane below it did.
inline bool fourUnitsHold(const char16_t *p, char16_t unit) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  word ^= unit * 0x0001000100010001ULL;
  return ((word - 0x0001000100010001ULL) & ~word & 0x8000800080008000ULL) != 0;
}

// The index of the first unit at or after from in text (npos when there is none), eight or four units tested at a
// time: for the searches of one unit that run over whole texts.
inline size_t findUnitFast(std::u16string_view text, char16_t unit, size_t from = 0) {
  const size_t n = text.size();
  const char16_t *s = text.data();
#if defined(__SSE2__)
  // Eight units a compare while they last, then four.
  if (from + 8 <= n) {
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(unit));
    do {
      const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + from));
      const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted)));
      if (hits) return from + static_cast<size_t>(std::countr_zero(hits) >> 1);
      from += 8;
    } while (from + 8 <= n);
  }
#endif
  while (from + 4 <= n && !fourUnitsHold(s + from, unit)) from += 4;
  for (; from < n; ++from)
    if (s[from] == unit) return from;
  return std::u16string_view::npos;
}

// Index of the first occurrence of needle in text at or after start, ignoring case when noCase; -1 when absent or
// when start lies beyond the text (an empty needle is found at start).
int64_t viewFind(std::u16string_view text, std::u16string_view needle, size_t start, bool noCase);
// True when text begins with prefix.
bool viewBeginsWith(std::u16string_view text, std::u16string_view prefix, bool noCase);
// True when text ends with ending.
bool viewEndsWith(std::u16string_view text, std::u16string_view ending, bool noCase);
// True when both texts have the same length and equal units.
bool viewEquals(std::u16string_view a, std::u16string_view b, bool noCase);

// --- finding a piece --------------------------------------------------------------------------------------------

// Index of the first occurrence of needle in text; -1 when absent or when text or needle is null. Flag 4 ignores
// case; flag 2 counts only an occurrence that ends the text (the result is then length(text) - length(needle)).
int64_t findEx(const char16_t *text, const char16_t *needle, int flags);
// Index of the first case-insensitive occurrence; -1 when absent or when either side is null.
int64_t findNoCase(const char16_t *text, const char16_t *needle);
// The same as findNoCase.
int64_t findTextNoCase(const char16_t *text, const char16_t *needle);
// Index of the first occurrence at or after start of the first n units of needle (n = 0: the whole needle; an n
// beyond the needle also compares its terminator, so the match must end the text). -1 when absent, when either side
// is null or when start is at or beyond the end of text.
int64_t findFrom(const char16_t *text, const char16_t *needle, uint64_t start, uint64_t n);
// findFrom ignoring case.
int64_t findFromNoCase(const char16_t *text, const char16_t *needle, uint64_t start, uint64_t n);
// Index of the first case-insensitive occurrence of needle's text at or after start (comparing needle.length
// units); -1 when absent, when needle has no storage or when start is at or beyond the end of text.
int64_t findNoCaseFrom(const char16_t *text, const StrStore &needle, uint64_t start);
// findFrom on 8-bit texts.
int64_t findFromA(const char *text, const char *needle, uint64_t start, uint64_t n);
// findNoCase on 8-bit texts (ASCII letters fold).
int64_t findNoCaseA(const char *text, const char *needle);
// Pointer to the first occurrence of unit (unit 0 finds the terminator); null when absent or text is null.
const char16_t *findChar(const char16_t *text, char16_t unit);
inline char16_t *findChar(char16_t *text, char16_t unit) {
  return const_cast<char16_t *>(findChar(static_cast<const char16_t *>(text), unit));
}
// Index of unit at or after start (unit 0 finds the terminator); -1 when absent or start lies beyond the end.
int64_t findCharFrom(const char16_t *text, char16_t unit, uint64_t start);
// Pointer to the last occurrence of unit (unit 0 finds the terminator); null when absent or text is null.
const char16_t *findLastCharPointer(const char16_t *text, char16_t unit);
inline char16_t *findLastCharPointer(char16_t *text, char16_t unit) {
  return const_cast<char16_t *>(findLastCharPointer(static_cast<const char16_t *>(text), unit));
}
// Number of occurrences of unit before the terminator.
int64_t countChar(const char16_t *text, char16_t unit);

// --- beginnings and endings -------------------------------------------------------------------------------------

// True when text ends with ending (case-sensitive); false when either is null.
bool textEndsWith(const char16_t *text, const char16_t *ending);
// textEndsWith ignoring case.
bool endsWithNoCase(const char16_t *text, const char16_t *ending);
// True when the last unit of text is unit; false for a null or empty text.
bool textEndsWithChar(const char16_t *text, char16_t unit);
// True at the first entry of list that ends text ignoring case; its list index goes to *index (index may be null).
// A null text matches nothing.
bool endsWithAnyNoCase(const char16_t *text, const char16_t *const *list, uint64_t *index);
// Skips the leading HTML white space of text, then compares n units with prefix ignoring case (an n beyond the
// prefix also compares its terminator). False when either is null.
bool beginsWithNoCaseAfterSpace(const char16_t *text, const char16_t *prefix, uint64_t n);
// True when text begins, ignoring case, with one of the entries of list.
bool isPrefixedByListNoCase(const char16_t *text, const char16_t *const *list);
// Looks for the first entry of list that is a case-insensitive prefix of text; with flag 1 the unit after the
// prefix must also be the end of text or HTML white space. The entry's index, or -1, goes to *index when index is
// given. Returns whether one was found.
bool findPrefixInListNoCase(const char16_t *text, const char16_t *const *list, int64_t *index, int flags);

// --- membership in lists ----------------------------------------------------------------------------------------

// Index of the entry equal to text (case-sensitive); -1 when none or when text or list is null.
int64_t findInList(const char16_t *text, const char16_t *const *list);
// findInList ignoring case.
int64_t findInListNoCase(const char16_t *text, const char16_t *const *list);
// True when an entry equals text (case-sensitive).
bool isInList(const char16_t *text, const char16_t *const *list);
// True when an entry equals text ignoring case.
bool isInListNoCase(const char16_t *text, const char16_t *const *list);
// isInListNoCase for a list ended by a null pointer (an empty entry is an ordinary entry there); a null text
// matches nothing.
bool isInNullListNoCase(const char16_t *text, const char16_t *const *list);
// True when an entry equals text ignoring case; *count (when given) receives the number of entries before the match,
// or the number of entries of the whole list when none matches.
bool findInListCountNoCase(uint64_t *count, const char16_t *text, const char16_t *const *list);
// The entry equal to text ignoring case; null when none.
const char16_t *findInListNoCaseEntry(const char16_t *text, const char16_t *const *list);
// As findInListNoCaseEntry, the entry also going to *entry (set to null first; entry may be null). Returns whether
// one was found.
bool lookupInListNoCase(const char16_t *text, const char16_t *const *list, const char16_t **entry);
// Looks for the first entry whose text occurs in text: case-sensitive with flag 1, ignoring case without it. With
// flag 2 returns that entry's index, -1 when none and -2 when list is null; without flag 2 returns 1 when one was
// found, else 0.
int64_t findPatternInList(const char16_t *text, const char16_t *const *list, int flags);
// Index of ",value," in ",list," ignoring case: the position in list of the first comma-separated item equal to
// value. -1 when absent, when list is empty or when flag 1 is not given. Blanks around the commas stay part of the
// items.
int64_t isInCommaList(const StrStore &list, const StrStore &value, int flags);
// True when the first case-insensitive occurrence of word stands at the start of text or after white space and is
// followed by the end or white space; otherwise true when some occurrence has a double quote (or the start) before
// it and a double quote (or the end) after it. False for an empty word.
bool containsWordNoCase(const char16_t *text, const char16_t *word);
// Index of the first case-insensitive occurrence of item that has delimiter (or the start) before it and delimiter
// (or the end) after it; -1 when none or when text or item is null. flags is not used.
int64_t findDelimitedItem(const char16_t *text, const char16_t *item, char16_t delimiter, int flags);
// Compares name with text: equal case-sensitively when exact, else ignoring case. On a match *matched (when given)
// receives text. A null text matches nothing.
bool matchesName(const StrStore &name, const char16_t *text, bool exact, const char16_t **matched);

// --- character classes ------------------------------------------------------------------------------------------

// True when the string holds HTML white space.
bool containsHtmlSpace(const StrStore &s);
// True when text holds a letter (u16::isAlpha).
bool containsLetter(const char16_t *text);
// True when text holds one of 0 to 9.
bool containsDigit(const char16_t *text);
// True when every unit of the string is in 32..126 (true for an empty string).
bool isPrintableAscii(const StrStore &s);
// The first unit of the string that is not white space; 0 when there is none.
char16_t firstNonSpaceChar(const StrStore &s);
// The last unit of the string that is not white space; 0 when there is none.
char16_t lastNonSpaceChar(const StrStore &s);
// The first letter of text, upper-cased with flag 1; 0 when there is none.
char16_t firstLetter(const char16_t *text, int flags);
// Number of runs of units that are not white space.
int64_t countWords(const char16_t *text);

// --- similarity and ordering ------------------------------------------------------------------------------------

// Clears counts and counts every unit of text below 256 by its code; higher units are not counted.
void charHistogram(int32_t counts[256], const char16_t *text);
// Builds the histogram of text and returns the sum over the 256 codes of min(reference, text) minus
// |reference - text|: the length of a word compared with its own histogram, negative for very different words.
int64_t histogramSimilarity(const int32_t reference[256], const char16_t *text);

// A text with a count, as sorted by the comparators below.
struct CountedText {
  StrStore text;
  uint64_t count = 0;
};
// Sort comparator: the smaller count first; equal counts by text ignoring case. Negative, zero or positive.
int compareByCountThenText(const CountedText *a, const CountedText *b);
// Sort comparator: the larger count first; equal counts by text ignoring case.
int compareByCountDescThenText(const CountedText *a, const CountedText *b);
