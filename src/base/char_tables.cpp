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

constexpr size_t kNamedReferenceCount = std::size(kNamedCharacterReferences);

// The length of each name, counted once at compile time.
constexpr std::array<uint8_t, kNamedReferenceCount> makeNameLengths() {
  std::array<uint8_t, kNamedReferenceCount> lengths{};
  for (size_t i = 0; i < kNamedReferenceCount; ++i) {
    size_t n = 0;
    while (kNamedCharacterReferences[i].name[n]) ++n;
    lengths[i] = static_cast<uint8_t>(n);
  }
  return lengths;
}
constexpr std::array<uint8_t, kNamedReferenceCount> kNameLengths = makeNameLengths();

// A reference ("&" NAME ";") is never shorter than its text, so that a text can be decoded where it stands: every
// name has two units or more and every text at most four.
constexpr bool referencesFitInPlace() {
  for (size_t i = 0; i < kNamedReferenceCount; ++i) {
    size_t n = 0;
    while (kNamedCharacterReferences[i].text[n]) ++n;
    if (kNameLengths[i] < 2 || n > 4) return false;
  }
  return true;
}
static_assert(referencesFitInPlace(), "a named reference must take at least as many units as its text");

// The names are sorted by code unit, so those that begin with an ASCII unit c are the entries from kFirstOfUnit[c] up
// to kFirstOfUnit[c + 1]; a lookup searches only them.
constexpr std::array<uint16_t, 129> makeFirstOfUnit() {
  std::array<uint16_t, 129> first{};
  size_t at = 0;
  for (size_t c = 0; c < 128; ++c) {
    first[c] = static_cast<uint16_t>(at);
    while (at < kNamedReferenceCount && kNamedCharacterReferences[at].name[0] == c) ++at;
  }
  first[128] = static_cast<uint16_t>(at);
  return first;
}
constexpr std::array<uint16_t, 129> kFirstOfUnit = makeFirstOfUnit();
static_assert(kFirstOfUnit[128] == kNamedReferenceCount, "every name begins with an ASCII unit");

std::u16string_view nameOf(size_t index) { return {kNamedCharacterReferences[index].name, kNameLengths[index]}; }

} // namespace

std::span<const NamedCharacterReference> namedCharacterReferences() { return kNamedCharacterReferences; }

std::span<const char16_t *const> legacyCharacterReferenceNames() { return kLegacyCharacterReferenceNames; }

const char16_t *lookupNamedCharacterReference(std::u16string_view name) {
  if (name.empty() || name[0] >= 128) return nullptr;
  // Bisection among the names of the same first unit; std::u16string_view compares by code unit, the table's order.
  size_t low = kFirstOfUnit[name[0]], high = kFirstOfUnit[name[0] + 1];
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (nameOf(middle) < name) low = middle + 1;
    else high = middle;
  }
  return low < kFirstOfUnit[name[0] + 1] && nameOf(low) == name ? kNamedCharacterReferences[low].text : nullptr;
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
