// The notes of what a run changed in its configuration, and putting it back.
#include "engine/core/configuration_changes.h"

#include <algorithm>

#include "engine/config/cfg_store.h"

// Each other note method calls this first, so savedNoted_ also tells whether anything was noted at
// all; restore relies on that to return early.
void ConfigurationChanges::noteSaved(const CfgStore &configuration) {
  if (savedNoted_) return;
  savedNoted_ = true;
  saved_ = configuration.saved;
}

// The flag is separate from the value because 0 is a possible state of the host flags and could
// not mean "not noted".
void ConfigurationChanges::noteHostFlags(const CfgStore &configuration) {
  noteSaved(configuration);
  if (hostFlagsNoted_) return;
  hostFlagsNoted_ = true;
  hostFlags_ = configuration.hostFlags;
}

// The two category fields are noted and put back as a pair. For the extra categories only the
// pointer is kept, so the array behind it has to stay alive and unchanged until restore.
void ConfigurationChanges::noteCategories(const CfgStore &configuration) {
  noteSaved(configuration);
  if (categoriesNoted_) return;
  categoriesNoted_ = true;
  activeCategories_ = configuration.activeCategories;
  extraActiveCategories_ = configuration.extraActiveCategories;
}

// Position and k together name the item. If a run changes one integer from 4 to 7 and then to 9,
// the second call finds the pair and returns, so restore writes 4. Entries must not move in
// between, as restore goes by position.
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
  // Null means the entry has no such string; present records this, apart from the text itself.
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

namespace {

// The list that target of setProgramSource adds to; null for a program source, or for a list not made yet.
StringArrayStore *listOfTarget(CfgStore &configuration, int target) {
  // Only 17 and 18 are held through owning pointers and can give null here; the other listed
  // targets are members of the configuration and always have an address.
  switch (target) {
  case 1: return &configuration.validationModes;
  case 2: return &configuration.doctypeDeclarations;
  case 10: return &configuration.fontFamilies;
  case 11: return &configuration.list11;
  case 13: return &configuration.nsgmlsDoctypes;
  case 14: return &configuration.knownXmlDoctypes;
  case 15: return &configuration.knownXmlMarkers;
  case 17: return configuration.extraMediaTypesA.get();
  case 18: return configuration.extraMediaTypesB.get();
  case 20: return &configuration.recommendedDoctypes;
  default: return nullptr;
  }
}

// The program source that target writes (3-7: sources 0-4, 19: source 0), or -1.
int sourceOfTarget(int target) {
  // Target 5, for example, gives source 2.
  if (target >= 3 && target <= 7) return target - 3;
  return target == 19 ? 0 : -1;
}

} // namespace

void ConfigurationChanges::noteProgramSource(const CfgStore &configuration, int target) {
  noteSaved(configuration);
  const bool known =
      std::any_of(sources_.begin(), sources_.end(), [&](const SavedSource &s) { return s.target == target; });
  if (known) return;
  SavedSource saved{target, true, {}};
  // The source test comes first because listOfTarget returns null for program sources too, which
  // would then pass for a list not made yet. The const_cast serves only to share the helper with
  // restore; the list is just read here.
  if (const int source = sourceOfTarget(target); source >= 0) {
    saved.texts.push_back(configuration.programSources[source]);
  } else if (const StringArrayStore *list = listOfTarget(const_cast<CfgStore &>(configuration), target)) {
    for (uint64_t i = 0; i < list->count(); ++i) saved.texts.push_back(list->textAt(i));
  } else {
    // Differs from a list that exists but is empty: restore drops the list object for the former
    // and merely clears it for the latter.
    saved.present = false;
  }
  sources_.push_back(std::move(saved));
}

void ConfigurationChanges::noteExcludedKeywords(const CfgStore &configuration) {
  noteSaved(configuration);
  if (keywordsNoted_) return;
  keywordsNoted_ = true;
  keywords_ = configuration.excludedKeywords;
}

// The last statement resets this object to its initial state, so it can serve the next run, and a
// second call without new notes changes nothing.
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
  for (const SavedSource &saved : sources_) {
    if (const int source = sourceOfTarget(saved.target); source >= 0) {
      configuration.setSourceText(source, saved.texts.front().c_str(), source);
    } else if (!saved.present) {
      (saved.target == 17 ? configuration.extraMediaTypesA : configuration.extraMediaTypesB).reset();
    } else if (StringArrayStore *list = listOfTarget(configuration, saved.target)) {
      // Without clearing first, the noted texts would be added behind those the run left.
      list->clear();
      for (const StrStore &text : saved.texts)
        list->add(text.c_str(), StringArrayStore::atEnd | StringArrayStore::noTrim | StringArrayStore::allowEmpty);
    }
  }
  // Each guard matters: without a note the member holds only its default, and writing that would
  // wipe the configuration's own value.
  if (keywordsNoted_) configuration.excludedKeywords = keywords_;
  if (hostFlagsNoted_) configuration.hostFlags = hostFlags_;
  if (categoriesNoted_) {
    configuration.activeCategories = activeCategories_;
    configuration.extraActiveCategories = extraActiveCategories_;
    // Has to follow both assignments, so that the rebuild sees the restored categories and not
    // those of the run.
    configuration.rebuildFlaggedPositions();
  }
  // Written after all the setters above, so the noted mark stands whatever they do to it.
  configuration.saved = saved_;
  *this = ConfigurationChanges();
}
