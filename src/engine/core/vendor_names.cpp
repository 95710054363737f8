// The vendor-prefixed names of a document (see vendor_names.h) and the engine's operations on them.
#include "engine/core/vendor_names.h"

#include "engine/core/val_engine.h"
#include "platform/text.h"

namespace {

// The vendor prefixes in vendor order (vendor = position + 1).
constexpr std::u16string_view vendorPrefixes[] = {u"apple-", u"epub-", u"khtml-", u"moz-", u"ms-",
                                                  u"o-",     u"wap-",  u"webkit-", u"xv-"};
// The nine prefixes above take the numbers 1 to 9, so 10 is the first free one. A prefix added to
// the array would get 10 itself, so this number has to move along with the array.
constexpr int32_t unknownVendor = 10;

// The prefix a kind of name must begin with; empty for a kind that is not recorded.
std::u16string_view kindPrefix(int32_t kind) {
  if (kind == 0) return u"x-";
  if (kind >= 2 && kind <= 4) return u"-";
  return {};
}

} // namespace

// Expects the leading "x-" or "-" to be cut off already: "webkit-box" gives 8, while "-webkit-box"
// matches no prefix and gives 10.
int32_t vendorPrefixIdNoDash(std::u16string_view name) {
  int32_t vendor = 1;
  for (std::u16string_view prefix : vendorPrefixes) {
    if (beginsWordNoCase(name, prefix)) return vendor;
    ++vendor;
  }
  return unknownVendor;
}

bool VendorNameTable::record(std::u16string_view name, int32_t kind) {
  const std::u16string_view prefix = kindPrefix(kind);
  // Kinds 1, below 0 and above 4 have an empty prefix and end here, which also keeps the slot
  // number below in range: at most 4 + 5 x 10 = 54.
  if (prefix.empty() || !beginsWordNoCase(name, prefix)) return false;
  // For "-webkit-box" under kind 3 the vendor is 8, so the slot is 3 + 5 x 8 = 43.
  const int32_t slot = kind + kinds * vendorPrefixIdNoDash(name.substr(prefix.size()));
  std::unique_ptr<StringArrayStore> &list = lists_[slot];
  if (!list) list = std::make_unique<StringArrayStore>();
  if (index_[slot].contains(name)) return true;
  int64_t added = -1;
  StrStore text;
  text.setStringAndStringLength(name.data(), static_cast<int64_t>(name.size()));
  list->add(std::move(text), StringArrayStore::atEnd, &added);
  if (added < 0) return false;
  // The set holds views, so it must be given the text stored in the list; the caller's name may be
  // gone by the next lookup.
  index_[slot].insert(list->textAt(static_cast<uint64_t>(added)).view());
  return true;
}

void VendorNameTable::collect(StringArrayStore &out, int32_t kind) const {
  out.clear();
  if (kind < 0 || kind >= kinds) return;
  StrStore entry;
  for (int32_t vendor = 0; vendor < vendors; ++vendor) {
    const StringArrayStore *names = lists_[kind + kinds * vendor].get();
    if (!names) continue;
    for (uint64_t i = 0; i < names->count(); ++i) {
      entry.clear();
      if (kind == 2) entry.appendText(u"::");
      entry.appendStore(names->textAt(i));
      out.add(entry, StringArrayStore::atEnd);
    }
  }
}

void VendorNameTable::clear() {
  for (int32_t slot = 0; slot < slots; ++slot) {
    lists_[slot].reset();
    index_[slot].clear();
  }
}

bool ValEngine::recordVendorPrefixedName(const StrStore &name, int32_t kind) {
  if (!vendorNames.record(name.view(), kind)) return false;
  // In standards mode the name is still recorded, though the result is false; false therefore does
  // not mean that the name is missing from the table.
  return !(runFlags & runStandardsMode);
}

void ValEngine::collectVendorPrefixedNames(StringArrayStore &out, int32_t kind) const {
  vendorNames.collect(out, kind);
}
