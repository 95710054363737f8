// The vendor-prefixed names a run records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/val_engine.h"
#include "engine/core/vendor_names.h"

namespace {

// Files vendor-prefixed names through an engine's recording call, then reads them back by table
// slot or by kind. Recording picks a slot from the name's kind and the vendor its prefix gives;
// collecting gathers one kind's names over the vendors into a single list. The helper puts a stale
// entry into the output list first, so a test that compares its result exactly also shows that
// collecting replaces what the list held.
std::vector<std::u16string> collected(const ValEngine &engine, int32_t kind) {
  StringArrayStore out;
  out.add(u"stale", StringArrayStore::atEnd);
  engine.collectVendorPrefixedNames(out, kind);
  std::vector<std::u16string> texts;
  for (uint64_t i = 0; i < out.count(); ++i) texts.emplace_back(out.textAt(i).view());
  return texts;
}

TEST(VendorNames, VendorNumbersByPrefix) {
  struct Case {
    const char16_t *name;
    int32_t vendor;
  };
  // The prefix is matched in any case (EPUB-type gives 2) and has to end at a dash, so mozbox gets
  // 10, the number for unknown prefixes, as does the empty name.
  const Case cases[] = {{u"apple-pay", 1}, {u"EPUB-type", 2}, {u"khtml-x", 3}, {u"Moz-box", 4}, {u"ms-grid", 5},
                        {u"o-link", 6},    {u"wap-input", 7}, {u"webkit-x", 8}, {u"xv-voice", 9}, {u"foo", 10},
                        {u"mozbox", 10},   {u"", 10}};
  for (const Case &c : cases) EXPECT_EQ(vendorPrefixIdNoDash(c.name), c.vendor) << static_cast<int>(c.vendor);
}

TEST(VendorNames, NamesAreRecordedBySlotOfKindAndVendor) {
  struct Case {
    const char16_t *name;
    int32_t kind;
    bool recorded;
    int32_t slot; // kind + 5 x vendor
  };
  // X-Moz-Thing of kind 0 has vendor 4 and lands in slot 0 + 5 x 4 = 20. A slot of -1 equals no
  // index, so the loop then expects a single-entry list nowhere.
  const Case cases[] = {
      {u"X-Moz-Thing", 0, true, 0 + 5 * 4}, {u"x-custom", 0, true, 0 + 5 * 10}, {u"data-x", 0, false, -1},
      {u"-moz-border", 3, true, 3 + 5 * 4}, {u"-webkit-box", 2, true, 2 + 5 * 8}, {u"-foo-bar", 4, true, 4 + 5 * 10},
      {u"-moz-border", 1, false, -1},       {u"moz-border", 3, false, -1},        {u"x-moz", 5, false, -1},
  };
  for (const Case &c : cases) {
    ValEngine engine;
    EXPECT_EQ(engine.recordVendorPrefixedName(StrStore(c.name), c.kind), c.recorded) << static_cast<int>(c.kind);
    for (int32_t slot = 0; slot < VendorNameTable::slots; ++slot) {
      const StringArrayStore *list = engine.vendorNames.list(slot);
      EXPECT_EQ(list != nullptr && list->count() == 1, slot == c.slot) << slot;
    }
  }
}

TEST(VendorNames, StandardsModeAnswersZeroButStillRecords) {
  ValEngine engine;
  engine.runFlags |= ValEngine::runStandardsMode;
  EXPECT_FALSE(engine.recordVendorPrefixedName(StrStore(u"x-ms-acceleratorkey"), 0));
  EXPECT_EQ(collected(engine, 0).size(), 1u);
}

TEST(VendorNames, CollectingByKind) {
  ValEngine engine;
  for (const char16_t *name : {u"-moz-appearance", u"-webkit-appearance", u"-MOZ-APPEARANCE", u"-apple-x"})
    engine.recordVendorPrefixedName(StrStore(name), 3);
  engine.recordVendorPrefixedName(StrStore(u"-moz-selection"), 2);
  engine.recordVendorPrefixedName(StrStore(u"x-webkit-speech"), 0);
  // The result is ordered by text, not by recording: -apple-x came last and stands first.
  EXPECT_EQ(collected(engine, 3), // one name is there once, ignoring case
            (std::vector<std::u16string>{u"-apple-x", u"-moz-appearance", u"-webkit-appearance"}));
  // Names of kind 2 come back with two colons in front, though they are recorded without them.
  EXPECT_EQ(collected(engine, 2), (std::vector<std::u16string>{u"::-moz-selection"}));
  EXPECT_EQ(collected(engine, 0), (std::vector<std::u16string>{u"x-webkit-speech"}));
  EXPECT_TRUE(collected(engine, 1).empty());
  engine.resetCollectedLists();
  EXPECT_TRUE(collected(engine, 3).empty());
}

} // namespace
