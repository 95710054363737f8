#pragma once
// The vendor-specific names a document uses: attribute names that begin with "x-" and CSS names that begin with
// "-", recorded per vendor and per kind of name so that programs can report the vendor extensions at the end of the
// document. The table has a slot per kind and vendor (slot = kind + 5 x vendor; kinds 0 attributes, 2 to 4 CSS
// names, kind 1 unused; vendors 0 to 11, of which 1 to 10 are filled). Each slot is a list of names, made on first
// use, that holds a name once ignoring case; a hash index per slot makes the test O(1).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/string_array.h"
#include "engine/core/word_statistics.h"

// The vendor number of a name by its vendor prefix (the text that follows the "x-" or "-" of the name), ignoring
// case: 1 apple-, 2 epub-, 3 khtml-, 4 moz-, 5 ms-, 6 o-, 7 wap-, 8 webkit-, 9 xv-, 10 no known vendor prefix.
int32_t vendorPrefixIdNoDash(std::u16string_view name);

class VendorNameTable {
public:
  static constexpr int32_t kinds = 5;
  static constexpr int32_t vendors = 12;
  static constexpr int32_t slots = 60;

  // Records name under kind (see ValEngine::recordVendorPrefixedName); whether it was recorded or was there.
  bool record(std::u16string_view name, int32_t kind);
  // out is emptied and receives the names of one kind, vendor by vendor, each at the end; kind 2 names get "::"
  // in front.
  void collect(StringArrayStore &out, int32_t kind) const;
  // The list of a slot, or null when nothing was recorded there.
  const StringArrayStore *list(int32_t slot) const { return slot >= 0 && slot < slots ? lists_[slot].get() : nullptr; }
  // Deletes every list.
  void clear();

private:
  std::array<std::unique_ptr<StringArrayStore>, slots> lists_;
  std::array<NoCaseWordSet, slots> index_; // views of the names of lists_[slot]
};
