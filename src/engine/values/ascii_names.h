#pragma once
// The comparisons of names that the value checkers share: ASCII letters compared without their case, every other
// unit as it is (the names of policies, properties and vocabularies are ASCII).
#include <cstddef>
#include <string_view>

namespace ascii_names {

constexpr char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

inline bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

inline bool beginsNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

// Orders text against a name written in lower case, text read as if lower-cased: negative, 0 or positive.
constexpr int compareLowered(std::u16string_view text, std::u16string_view lowerName) {
  const size_t n = text.size() < lowerName.size() ? text.size() : lowerName.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t a = lower(text[i]);
    if (a != lowerName[i]) return a < lowerName[i] ? -1 : 1;
  }
  return text.size() == lowerName.size() ? 0 : (text.size() < lowerName.size() ? -1 : 1);
}

// Whether a list of lower-case names is in strictly ascending order (for the static_asserts of the tables).
constexpr bool isSortedList(const std::u16string_view *names, size_t n) {
  for (size_t i = 1; i < n; ++i)
    if (!(names[i - 1] < names[i])) return false;
  return true;
}

// The index of text in a sorted list of lower-case names, ignoring the case of text; -1 when it is not there.
constexpr int findSorted(const std::u16string_view *names, size_t n, std::u16string_view text) {
  size_t low = 0, high = n;
  while (low < high) {
    const size_t middle = (low + high) / 2;
    const int order = compareLowered(text, names[middle]);
    if (order == 0) return static_cast<int>(middle);
    if (order < 0) high = middle;
    else low = middle + 1;
  }
  return -1;
}

inline bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
inline bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace ascii_names
