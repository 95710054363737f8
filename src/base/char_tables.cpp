#include "base/char_tables.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

#include "base/char_tables_data.inc"

// Code points below this bound are answered by a byte table built at compile time from the ranges.
constexpr uint32_t kSmallTableSize = 0x800;

constexpr std::array<uint8_t, kSmallTableSize> makeSmallTable() {
  std::array<uint8_t, kSmallTableSize> table{};
  for (const CodePointRange &range : kAssignedCodePointRanges) {
    if (range.start >= kSmallTableSize) break;
    for (uint32_t cp = range.start; cp <= range.end && cp < kSmallTableSize; ++cp) table[cp] = 1;
  }
  return table;
}

constexpr std::array<uint8_t, kSmallTableSize> kSmallTable = makeSmallTable();

constexpr bool rangesAreSorted() {
  for (size_t i = 0; i < std::size(kAssignedCodePointRanges); ++i) {
    const CodePointRange &r = kAssignedCodePointRanges[i];
    if (r.start > r.end) return false;
    if (i > 0 && kAssignedCodePointRanges[i - 1].end + 1 >= r.start) return false;
  }
  return true;
}
static_assert(rangesAreSorted(), "the ranges must be ascending, disjoint and not adjacent");

std::u16string_view nameOf(const NamedCharacterReference &ref) { return ref.name; }

} // namespace

std::span<const NamedCharacterReference> namedCharacterReferences() { return kNamedCharacterReferences; }

std::span<const char16_t *const> legacyCharacterReferenceNames() { return kLegacyCharacterReferenceNames; }

const char16_t *lookupNamedCharacterReference(std::u16string_view name) {
  // std::u16string_view compares by code unit, the order of the table.
  const auto *begin = std::begin(kNamedCharacterReferences);
  const auto *end = std::end(kNamedCharacterReferences);
  const auto *it = std::lower_bound(begin, end, name,
                                    [](const NamedCharacterReference &ref, std::u16string_view key) {
                                      return nameOf(ref) < key;
                                    });
  return it != end && nameOf(*it) == name ? it->text : nullptr;
}

const char16_t *lookupNamedCharacterReference(const char16_t *name) {
  return name ? lookupNamedCharacterReference(std::u16string_view(name)) : nullptr;
}

std::span<const CodePointRange> assignedCodePointRanges() { return kAssignedCodePointRanges; }

bool isAssignedCodePoint(uint32_t codePoint) {
  if (codePoint < kSmallTableSize) return kSmallTable[codePoint] != 0;
  const auto *end = std::end(kAssignedCodePointRanges);
  // The first range that ends at or after the code point is the only one that can hold it.
  const auto *it = std::lower_bound(std::begin(kAssignedCodePointRanges), end, codePoint,
                                    [](const CodePointRange &r, uint32_t cp) { return r.end < cp; });
  return it != end && it->start <= codePoint;
}

bool isUnicodeNoncharacter(uint32_t codePoint) {
  if (codePoint >= 0xFDD0 && codePoint <= 0xFDEF) return true;
  return codePoint <= 0x10FFFF && (codePoint & 0xFFFE) == 0xFFFE;
}
