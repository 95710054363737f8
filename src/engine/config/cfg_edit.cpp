// Editing the configuration: deleting entries, editing id lists, activating categories, the "Clean Configuration"
// command and the analyses the editor shows.
//
// Every change clears the name cache and marks the configuration unsaved (markChanged). Changing a tag's attribute
// list (list 2) makes its expanded list stale and drops its attribute record; changing a group's member list (list 0
// of a table-1 entry of kind 100) makes every tag's expanded list stale and empties the attribute cache.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/exception.h"
#include "base/task_dialog.h"
#include "engine/config/cfg_store.h"
#include "platform/dialog.h"

namespace {

// The size of the work tables of the unused-entry analyses: ids 0 to 9998 are analysed, larger ones are not.
constexpr int32_t kWorkTableSize = 9999;

constexpr int kRangeValid = 0;      // tag list: the tag's valid range
constexpr int kRangeInvalid = 1;    // tag list: the tag's invalid range
constexpr int kTagAttributes = 2;   // tag list: the tag's attributes and groups
constexpr int kTagExpanded = 3;     // tag list: the expanded attribute list
constexpr int kMembersOrValues = 0; // attribute list: a group's members, an attribute's values
constexpr int kExpandedUpToDate = 5; // tag integer: list 3 is up to date

constexpr int32_t kCategoryBuiltin = 0;   // the category given to built-in entries of a deleted category
constexpr int32_t kCategoryUndefined = 1; // the category "(undefined)" of a new configuration

constexpr const char16_t *kCleaningCaption = u"Brindle: Cleaning Results";

bool inWorkTable(int64_t id) { return id >= 0 && id < kWorkTableSize; }

// The kind of the category entry of entry (table 3, by id), or -1 when there is none.
int64_t categoryKindOf(const CfgStore &store, const TagStore &entry) {
  return store.getItemKind(CfgStore::tableCategories, CfgStore::byId, entry.category);
}

// Calls step for each position of the table until it answers false; true when every step answered true.
template <class Step> bool forEachPosition(const CfgStore &store, int table, Step step) {
  for (int64_t position = 0; position < store.count(table); ++position)
    if (!step(position)) return false;
  return true;
}

// Shows a task dialog with the owner passed in the dialog parameters too.
int32_t showBox(const void *owner, const char16_t *content, const char16_t *caption, uint32_t type,
                const char16_t *mainInstruction) {
  TaskDialogParams params;
  params.ownerWindow = owner;
  params.useOwnerWindow = 1;
  return KZTaskDialogMBW(owner, content, caption, type, mainInstruction, &params);
}

} // namespace

// --- deleting -------------------------------------------------------------------------------------------------------

bool CfgStore::deleteEntry(int table, int indexKind, int64_t index) {
  finishBuilding();
  const int64_t position = resolvePosition(table, indexKind, index);
  if (position < 0) return false;
  const int32_t deletedId = entryAt(table, position)->id;
  unindexName(table, position);
  freeIdHints[table] = std::min<int64_t>(freeIdHints[table], deletedId);
  tables[table].removeAt(static_cast<uint64_t>(position)); // the table owns and deletes the entry
  changeStamp = nextChangeStamp();
  IntStore &map = idMaps[table];
  for (int64_t i = 0; i < map.count; ++i) {
    if (map[i] == position) map[i] = -1;
    else if (map[i] > position) --map[i];
  }

  // References to the deleted id. Every occurrence goes: ids are reused by later additions, so a reference left
  // behind would come to name another entry.
  auto removeEverywhere = [&](int listTable, int64_t k, auto wanted) {
    for (int64_t p = 0; p < count(listTable); ++p) {
      TagStore *entry = entryAt(listTable, p);
      if (!wanted(*entry)) continue;
      while (removeFromItemStore(listTable, byPosition, p, k, deletedId, nullptr)) {
      }
    }
  };
  auto any = [](const TagStore &) { return true; };
  switch (table) {
  case tableTags:
    removeEverywhere(tableTags, kRangeValid, any);
    removeEverywhere(tableTags, kRangeInvalid, any);
    dropTagAttributeInfo(deletedId); // the id may be given to a new tag
    break;
  case tableAttributes:
    removeEverywhere(tableTags, kTagAttributes, any);
    removeEverywhere(tableAttributes, kMembersOrValues, [](const TagStore &e) { return e.kind == kindGroup; });
    dropAllTagAttributeInfo(); // the records may point at the deleted attribute
    break;
  case tableValues: removeEverywhere(tableAttributes, kMembersOrValues, any); break;
  case tableCategories:
    removeFlaggedPosition(deletedId);
    for (int t = 0; t < tableCount; ++t)
      for (int64_t p = 0; p < count(t); ++p) {
        TagStore *entry = entryAt(t, p);
        if (entry->category != deletedId) continue;
        entry->category = entry->kind == kindOrdinary ? kCategoryUndefined : kCategoryBuiltin;
        markChanged();
      }
    break;
  default: break;
  }

  tables[table].shrinkArrayLength();
  if (table == tableCategories) rebuildHtmlCategories();
  markChanged();
  return true;
}

// --- id lists -------------------------------------------------------------------------------------------------------

namespace {

// Makes what depends on list k of the entry at position stale (see the file comment). False when setting a tag's
// integer 5 fails.
bool invalidateAfterListChange(CfgStore &store, int table, int64_t position, int64_t k) {
  TagStore *entry = store.entryAt(table, position);
  if (table == CfgStore::tableTags && k == kTagAttributes) {
    if (!entry->setInt(kExpandedUpToDate, 0)) return false;
    store.dropTagAttributeInfo(entry->id);
  } else if (table == CfgStore::tableAttributes && entry->kind == CfgStore::kindGroup && k == kMembersOrValues) {
    for (int64_t p = 0; p < store.count(CfgStore::tableTags); ++p)
      store.entryAt(CfgStore::tableTags, p)->setInt(kExpandedUpToDate, 0);
    store.dropAllTagAttributeInfo();
  }
  return true;
}

} // namespace

bool CfgStore::addToItemStore(int table, int indexKind, int64_t index, int64_t k, int32_t value,
                              IntStore::Compare compare) {
  const int64_t position = resolvePosition(table, indexKind, index);
  if (position < 0 || k < 0 || k >= TagStore::listCount) return false;
  entryAt(table, position)->lists[k].insertSorted(value, compare);
  markChanged();
  return invalidateAfterListChange(*this, table, position, k);
}

bool CfgStore::removeFromItemStore(int table, int indexKind, int64_t index, int64_t k, int32_t value,
                                   IntStore::Compare compare) {
  const int64_t position = resolvePosition(table, indexKind, index);
  if (position < 0 || k < 0 || k >= TagStore::listCount) return false;
  const bool removed = entryAt(table, position)->lists[k].removeSorted(value, compare);
  if (removed) markChanged();
  return invalidateAfterListChange(*this, table, position, k) && removed;
}

// --- active categories ----------------------------------------------------------------------------------------------

bool CfgStore::addFlaggedPosition(int64_t categoryId, IntStore::Compare compare) {
  if (inWorkTable(categoryId) && activeFlags[categoryId]) return true;
  if (!getEntry(tableCategories, byId, categoryId)) return false;
  activeCategories.insertSorted(static_cast<int32_t>(categoryId), compare);
  if (categoryId < activeFlagCount) activeFlags[categoryId] = 1;
  markCategoriesChanged();
  return true;
}

void CfgStore::removeFlaggedPosition(int64_t categoryId, IntStore::Compare compare) {
  if (categoryId < INT32_MIN || categoryId > INT32_MAX) return;
  if (!activeCategories.removeSorted(static_cast<int32_t>(categoryId), compare)) return;
  if (inWorkTable(categoryId)) activeFlags[categoryId] = 0;
  markCategoriesChanged();
}

// --- cleaning -------------------------------------------------------------------------------------------------------

int64_t CfgStore::deleteUndefinedCats(int table) {
  int64_t deleted = 0;
  for (int64_t position = 0; position < count(table);) {
    const TagStore *entry = entryAt(table, position);
    if (entry->kind != kindOrdinary || categoryKindOf(*this, *entry) != kindUndefinedCategory) {
      ++position;
      continue;
    }
    if (!deleteEntry(table, byPosition, position))
      throw Exception(u"CfgStore::deleteUndefinedCats(): deleteTag() failed");
    ++deleted;
  }
  return deleted;
}

int CfgStore::clean(const void *owner) {
  const char16_t *content =
      u"This function will remove all nonbuilt-in tag names, attributes, attribute values, and entities that are "
      u"assigned to an undefined category. It will also remove all nonbuilt-in attributes and attribute values that "
      u"are not assigned to any tag name or attribute.\n\n"
      u"This function is useful when you wish to permanently remove a category from the configuration and then "
      u"minimize the configuration's size and maximize its performance by eliminating unnecessary entries.\n\n"
      u"Are you sure you wish to clean the configuration?";
  if (showBox(owner, content, u"Brindle: Clean Configuration?",
              dialog::MB_SETFOREGROUND | dialog::MB_ICONQUESTION | dialog::MB_YESNO,
              u"Clean configuration?") != dialog::IDYES)
    return 0;

  int64_t counts[tableCount] = {};
  for (int t = tableTags; t <= tableEntities; ++t) counts[t] = deleteUndefinedCats(t);
  uint64_t tags = static_cast<uint64_t>(counts[tableTags]), attributes = static_cast<uint64_t>(counts[tableAttributes]),
           values = static_cast<uint64_t>(counts[tableValues]), entities = static_cast<uint64_t>(counts[tableEntities]);

  // A failed deletion of an attribute ends the attributes; the values are still cleaned.
  bool failed = false;
  IntStore unused;
  findUnusedAttributes(unused);
  for (int64_t i = 0; i < unused.count; ++i) {
    const int64_t kind = getItemKind(tableAttributes, byId, unused[i]);
    if (kind != kindOrdinary && kind < kindGroup) continue;
    if (!deleteEntry(tableAttributes, byId, unused[i])) {
      failed = true;
      break;
    }
    ++attributes;
  }
  findUnusedValues(unused);
  for (int64_t i = 0; i < unused.count; ++i) {
    if (getItemKind(tableValues, byId, unused[i]) != kindOrdinary) continue;
    if (!deleteEntry(tableValues, byId, unused[i])) {
      failed = true;
      break;
    }
    ++values;
  }

  if (failed) {
    showBox(owner, u"A serious error has occurred and the cleaning has failed.", kCleaningCaption,
            dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR, u"Error!");
    return 0;
  }
  StrStore result;
  result.appendUInt64(tags).append(u" tag names deleted, ");
  result.appendUInt64(attributes).append(u" attributes deleted, ");
  result.appendUInt64(values).append(u" attribute values deleted, and ");
  result.appendUInt64(entities).append(u" entities deleted.");
  showBox(owner, result.c_str(), kCleaningCaption, dialog::MB_SETFOREGROUND | dialog::MB_ICONINFORMATION,
          u"Success!");
  return 1;
}

// --- analyses -------------------------------------------------------------------------------------------------------

void CfgStore::findUnusedAttributes(IntStore &out) {
  refreshTagAttributeLists(false);
  std::vector<int32_t> work(kWorkTableSize, -1);
  for (int64_t p = 0; p < count(tableAttributes); ++p) {
    const int32_t id = entryAt(tableAttributes, p)->id;
    if (inWorkTable(id)) work[id] = 0;
  }
  for (int64_t p = 0; p < count(tableTags); ++p) {
    const TagStore *tag = entryAt(tableTags, p);
    for (int k : {kTagExpanded, kTagAttributes})
      for (int64_t i = 0; i < tag->lists[k].count; ++i)
        if (inWorkTable(tag->lists[k][i])) work[tag->lists[k][i]] = 1;
  }
  // Members of used groups are used, also through groups inside groups.
  for (bool changed = true; changed;) {
    changed = false;
    for (int64_t p = 0; p < count(tableAttributes); ++p) {
      const TagStore *group = entryAt(tableAttributes, p);
      if (group->kind != kindGroup || !inWorkTable(group->id) || work[group->id] != 1) continue;
      const IntStore &members = group->lists[kMembersOrValues];
      for (int64_t i = 0; i < members.count; ++i)
        if (inWorkTable(members[i]) && work[members[i]] != 1) {
          work[members[i]] = 1;
          changed = true;
        }
    }
  }
  out = IntStore();
  for (int32_t id = 0; id < kWorkTableSize; ++id)
    if (work[id] == 0) out.append(id);
}

void CfgStore::findUnusedValues(IntStore &out) {
  std::vector<int32_t> work(kWorkTableSize, -1);
  for (int64_t p = 0; p < count(tableValues); ++p) {
    const int32_t id = entryAt(tableValues, p)->id;
    if (inWorkTable(id)) work[id] = 0;
  }
  for (int64_t p = 0; p < count(tableAttributes); ++p) {
    const IntStore &values = entryAt(tableAttributes, p)->lists[kMembersOrValues];
    for (int64_t i = 0; i < values.count; ++i)
      if (inWorkTable(values[i])) work[values[i]] = 1;
  }
  out = IntStore();
  for (int32_t id = 0; id < kWorkTableSize; ++id)
    if (work[id] == 0) out.append(id);
}

void CfgStore::findTagsUsingAttribute(int32_t attributeId, IntStore &out) const {
  for (int64_t p = 0; p < count(tableTags); ++p) {
    const TagStore *tag = entryAt(tableTags, p);
    if (tag->lists[kTagAttributes].contains(attributeId) && !out.contains(tag->id)) out.append(tag->id);
  }
}

void CfgStore::findGroupsContaining(int32_t attributeId, IntStore &out) const {
  for (int64_t p = 0; p < count(tableAttributes); ++p) {
    const TagStore *group = entryAt(tableAttributes, p);
    if (group->kind == kindGroup && group->lists[kMembersOrValues].contains(attributeId) && !out.contains(group->id))
      out.append(group->id);
  }
}

void CfgStore::findUndefinedCategoryEntries(IntStore &out, int table) const {
  out = IntStore();
  for (int64_t p = 0; p < count(table); ++p) {
    const TagStore *entry = entryAt(table, p);
    if (table == tableAttributes && entry->kind == kindGroup) continue;
    if (categoryKindOf(*this, *entry) == kindUndefinedCategory) out.append(entry->id);
  }
}

void CfgStore::findEntriesWithEmptyStore(IntStore &out, int table, int64_t k) {
  out = IntStore();
  if (k < 0 || k >= TagStore::listCount) return;
  for (int64_t p = 0; p < count(table); ++p) {
    if (table == tableTags && k == kTagExpanded) expandTagAttributes(p, false);
    const TagStore *entry = entryAt(table, p);
    if (entry->lists[k].count == 0) out.append(entry->id);
  }
}

void CfgStore::reportUndefinedCategories(StrStore &out, int table) const {
  const char16_t *word = table == tableAttributes ? u"attributes" : table == tableValues ? u"attribute values" : u"";
  IntStore ids;
  findUndefinedCategoryEntries(ids, table);
  if (ids.count == 0) {
    out.append(u"GOOD: There are no ").appendText(word).append(u" with undefined categories.");
    return;
  }
  StrStore capitalized(word);
  capitalized.capitalizeFirst(1);
  StrStore names;
  joinDisplayNames(names, table, ids, 1);
  out.append(u"CHECK: ").appendStore(capitalized).append(u" with undefined categories: ").appendStore(names);
}

void CfgStore::showUndefinedCategoryEntries(const void *owner, int table, const char16_t *caption,
                                            const char16_t *noneText) {
  IntStore ids;
  findUndefinedCategoryEntries(ids, table);
  StrStore content;
  if (ids.count) joinDisplayNames(content, table, ids, 0);
  showBox(owner, ids.count ? content.c_str() : noneText, caption,
          dialog::MB_SETFOREGROUND | dialog::MB_ICONINFORMATION, u"");
}

void CfgStore::showEntriesWithEmptyStore(const void *owner, int table, int64_t k, const char16_t *caption,
                                         const char16_t *noneText) {
  IntStore ids;
  findEntriesWithEmptyStore(ids, table, k);
  StrStore content;
  if (ids.count) joinDisplayNames(content, table, ids, 0);
  showBox(owner, ids.count ? content.c_str() : noneText, caption,
          dialog::MB_SETFOREGROUND | dialog::MB_ICONINFORMATION, u"");
}
