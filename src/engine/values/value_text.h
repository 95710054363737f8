#pragma once
// Small text comparisons that the value checkers share: each unit lower-cased on its own (simple case mapping), no
// copy of either text.
#include <string_view>

#include "platform/text.h"

namespace values {

inline bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (u16::toLower(a[i]) != u16::toLower(b[i])) return false;
  return true;
}

inline bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

} // namespace values
