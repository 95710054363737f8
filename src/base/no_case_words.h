#pragma once
// Hash and equality of words compared ignoring case (unit by unit after lower-casing, u16::toLower), for hash tables
// keyed by names and words.
#include <cstddef>
#include <string_view>

struct NoCaseWordHash {
  using is_transparent = void; // texts of any string type look up a table keyed by one
  size_t operator()(std::u16string_view word) const noexcept;
};
struct NoCaseWordEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const noexcept;
};
