#pragma once
// The small text steps the header checkers share, over views of the line (no copy): trimming, cutting into pieces,
// digits, quotes, lists of names and the two ways findings are joined in a message.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/values/ascii_names.h"
#include "platform/text.h"

namespace http_headers {

inline std::u16string_view trimmed(std::u16string_view text) {
  while (!text.empty() && u16::isHtmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && u16::isHtmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Calls each(piece) for every piece of text cut at separator, trimmed; empty pieces included.
template <class Each> void forEachPiece(std::u16string_view text, char16_t separator, Each each) {
  for (;;) {
    const size_t at = text.find(separator);
    each(trimmed(text.substr(0, at)));
    if (at == std::u16string_view::npos) return;
    text.remove_prefix(at + 1);
  }
}

// The same, where a separator inside double- or single-quoted text does not cut (withSingle: single quotes count).
template <class Each>
void forEachQuotedPiece(std::u16string_view text, char16_t separator, bool withSingle, Each each) {
  size_t start = 0;
  char16_t open = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size()) {
      const char16_t c = text[i];
      if (open) {
        if (c == open) open = 0;
        continue;
      }
      if (c == u'"' || (withSingle && c == u'\'')) {
        open = c;
        continue;
      }
      if (c != separator) continue;
    }
    each(trimmed(text.substr(start, i - start)));
    start = i + 1;
  }
}

// Whether text is only the decimal digits 0-9 (the empty text is).
inline bool allDigits(std::u16string_view text) {
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// A decimal number of digits only; one too large for 64 bits counts as the largest value.
inline int64_t decimalNumber(std::u16string_view digits) {
  int64_t number = 0;
  for (char16_t c : digits) {
    const int64_t digit = c - u'0';
    if (number > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::numeric_limits<int64_t>::max();
    number = number * 10 + digit;
  }
  return number;
}

// Whether text has two units or more and begins and ends with the same quote (double, or also single).
inline bool enclosedInQuotes(std::u16string_view text, bool withSingle) {
  if (text.size() < 2 || text.front() != text.back()) return false;
  return text.front() == u'"' || (withSingle && text.front() == u'\'');
}

// Whether text equals one of the names, ignoring case.
template <size_t N> bool isOneOf(std::u16string_view text, const std::u16string_view (&names)[N]) {
  for (std::u16string_view one : names)
    if (ascii_names::equalsNoCase(text, one)) return true;
  return false;
}

// The directives of one header met so far, by bit: the second of a kind is reported, once.
struct SeenDirectives {
  uint32_t seen = 0;
  uint32_t reported = 0;
  // Marks bit seen; true when it had been seen and was not yet reported (it counts as reported from then on).
  bool repeated(uint32_t bit) {
    const bool again = (seen & bit) && !(reported & bit);
    if (again) reported |= bit;
    seen |= bit;
    return again;
  }
  void mark(uint32_t bit) { seen |= bit; }
  bool has(uint32_t bit) const { return (seen & bit) != 0; }
};

// Quoted-joined: the entry in double quotes, ", " before it unless the list is empty.
inline void appendQuotedEntry(StrStore &list, std::u16string_view entry) {
  if (!list.isEmpty()) list.appendText(u", ");
  list.appendChar(u'"').appendUnicodeString(entry).appendChar(u'"');
}

// Comma-joined: ", " before the entry unless the list is empty or the entry is (StrStore::appendCommaSeparated).
inline void appendCommaEntry(StrStore &list, std::u16string_view entry) {
  if (entry.empty()) return;
  if (!list.isEmpty() && !list.view().ends_with(u", ")) list.appendText(u", ");
  list.appendUnicodeString(entry);
}

// The names quoted-joined in the "or" form (joinList): "a" or "b"; "a", "b" or "c".
template <size_t N> StrStore orList(const std::u16string_view (&names)[N]) {
  StringArrayStore entries;
  for (std::u16string_view one : names) entries.add(StrStore(one.size() + 1, one), StringArrayStore::atEnd);
  StrStore list;
  joinList(entries, list, joinOr);
  return list;
}

} // namespace http_headers
