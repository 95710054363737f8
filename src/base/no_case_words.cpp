#include "base/no_case_words.h"

#include <cstdint>

#include "platform/text.h"

size_t NoCaseWordHash::operator()(std::u16string_view word) const noexcept {
  uint64_t hash = 1469598103934665603ull; // FNV-1a over the lower-cased units
  for (char16_t unit : word) {
    hash ^= static_cast<uint16_t>(u16::toLower(unit));
    hash *= 1099511628211ull;
  }
  return static_cast<size_t>(hash);
}

bool NoCaseWordEqual::operator()(std::u16string_view a, std::u16string_view b) const noexcept {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && u16::toLower(a[i]) != u16::toLower(b[i])) return false;
  return true;
}
