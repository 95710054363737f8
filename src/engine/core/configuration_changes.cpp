// The notes of what a run changed in its configuration, and putting it back.
#include "engine/core/configuration_changes.h"

#include <algorithm>

#include "engine/config/cfg_store.h"

void ConfigurationChanges::noteSaved(const CfgStore &configuration) {
  if (savedNoted_) return;
  savedNoted_ = true;
  saved_ = configuration.saved;
}

void ConfigurationChanges::noteHostFlags(const CfgStore &configuration) {
  noteSaved(configuration);
  if (hostFlagsNoted_) return;
  hostFlagsNoted_ = true;
  hostFlags_ = configuration.hostFlags;
}

void ConfigurationChanges::noteCategories(const CfgStore &configuration) {
  noteSaved(configuration);
  if (categoriesNoted_) return;
  categoriesNoted_ = true;
  activeCategories_ = configuration.activeCategories;
  extraActiveCategories_ = configuration.extraActiveCategories;
}

void ConfigurationChanges::noteTagInteger(CfgStore &configuration, int64_t position, int64_t k) {
  noteSaved(configuration);
  const bool known = std::any_of(integers_.begin(), integers_.end(),
                                 [&](const EntryInteger &e) { return e.position == position && e.k == k; });
  if (known) return;
  integers_.push_back({position, k, configuration.getItemInt(CfgStore::tableTags, CfgStore::byPosition, position, k)});
}

void ConfigurationChanges::noteEntryString(const CfgStore &configuration, int table, int64_t position, int64_t k) {
  noteSaved(configuration);
  const bool known = std::any_of(strings_.begin(), strings_.end(), [&](const EntryString &e) {
    return e.table == table && e.position == position && e.k == k;
  });
  if (known) return;
  const char16_t *text = configuration.getTagStringStoreText(table, CfgStore::byPosition, position, k);
  EntryString entry{table, position, k, text != nullptr, StrStore()};
  entry.text.setString(text);
  strings_.push_back(std::move(entry));
}

void ConfigurationChanges::noteSlotString(const CfgStore &configuration, int flagNumber) {
  noteSaved(configuration);
  const bool known =
      std::any_of(slots_.begin(), slots_.end(), [&](const SlotString &s) { return s.flagNumber == flagNumber; });
  if (known) return;
  const char16_t *text = configuration.getSlotString(flagNumber);
  SlotString slot{flagNumber, text != nullptr, StrStore()};
  slot.text.setString(text);
  slots_.push_back(std::move(slot));
}

bool ConfigurationChanges::any() const { return savedNoted_; }

void ConfigurationChanges::restore(CfgStore &configuration) {
  if (!savedNoted_) return;
  // Later notes of one item cannot exist, so the order of putting back does not matter.
  for (const SlotString &s : slots_) configuration.setSlotString(s.flagNumber, s.present ? s.text.c_str() : u"");
  for (const EntryString &e : strings_)
    if (e.present) configuration.setTagStringStore(e.table, CfgStore::byPosition, e.position, e.k, e.text.c_str());
  // Written into the entry itself: an integer that was not set (-1) is one that setItemInt refuses.
  for (const EntryInteger &e : integers_)
    if (TagStore *entry = configuration.entryAt(CfgStore::tableTags, e.position); entry && e.k < entry->ints.count)
      entry->ints[e.k] = e.value;
  if (hostFlagsNoted_) configuration.hostFlags = hostFlags_;
  if (categoriesNoted_) {
    configuration.activeCategories = activeCategories_;
    configuration.extraActiveCategories = extraActiveCategories_;
    configuration.rebuildFlaggedPositions();
    configuration.clearNameCache();
  }
  configuration.saved = saved_;
  *this = ConfigurationChanges();
}
