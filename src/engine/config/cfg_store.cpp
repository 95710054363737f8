// The configuration store: life and reset, entry addressing and accessors, display names, the attribute cache, the
// order of the tables, adding entries, expanded attribute lists and the error box.
#include "engine/config/cfg_store.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <vector>

#include "base/error_info.h"
#include "base/exception.h"
#include "base/task_dialog.h"
#include "engine/config/config_ids.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace {

// Stands in for a file name in a new store and again after clear(), so a non-empty fileName is no
// sign that a configuration was read.
constexpr const char16_t *kNoFileLoaded = u"(no configuration file loaded)";
constexpr const char16_t *kFullValidationMode = u"Full (all message types)";
constexpr const char16_t *kTokenizeCaption = u"Error Tokenizing a Tag Name Program";
constexpr size_t kDisplayNameBuffer = 112;

// The default font families, in the order they are listed; each is put at the front of the list, so the list ends
// with the first.
constexpr const char16_t *kDefaultFontFamilies[] = {
    u"arial",         u"arial black",   u"arial narrow", u"comic sans ms",  u"courier",     u"courier new",
    u"cursive",       u"emoji",         u"fangsong",     u"fantasy",        u"georgia",     u"helvetica",
    u"impact",        u"math",          u"monospace",    u"sans-serif",     u"serif",       u"symbol",
    u"system-ui",     u"tahoma",        u"times",        u"times new roman", u"trebuchet ms", u"ui-monospace",
    u"ui-rounded",    u"ui-sans-serif", u"ui-serif",     u"verdana"};

// The units that end a name in the style-sheet lexers (besides NUL).
constexpr char kNameEndChars[] = "\"#$'()*+,./:;<=>[\\]^{|}~";

// One unit under the fixed simple case fold of the table order.
inline char16_t foldUnit(char16_t c) { return u16::toLower(c); }

// Where an attribute id stands in the order of expanded lists: an existing attribute by its position in table 1
// (so the list is in attribute-name order); an id without an entry after all of them, by id.
int64_t attributeOrderKey(const CfgStore &store, int32_t id) {
  // The map turns an id into a table position, with -1 for an id that has no entry. Both tests are
  // needed: the id must lie inside the map, and the position it yields must lie inside the table.
  const IntStore &map = store.idMaps[CfgStore::tableAttributes];
  if (id >= 0 && id < map.count) {
    int32_t position = map[id];
    if (position >= 0 && position < store.count(CfgStore::tableAttributes)) return position;
  }
  // Adding 2^32 puts these keys above any 32-bit position, even for a negative id: id -1 gives
  // 4294967295, still more than the largest position, 2147483647.
  return (int64_t{1} << 32) + id;
}

// Inserts id into result (kept in attributeOrderKey order) unless it is there.
void insertAttributeId(const CfgStore &store, IntStore &result, int32_t id) {
  // Two different ids have different keys, so a bisection by key ends exactly where an equal id
  // would stand, and one comparison there is enough to find a duplicate.
  const int64_t key = attributeOrderKey(store, id);
  int64_t lo = 0, hi = result.count;
  while (lo < hi) {
    int64_t mid = lo + (hi - lo) / 2;
    if (attributeOrderKey(store, result.data[mid]) < key) lo = mid + 1;
    else hi = mid;
  }
  if (lo < result.count && result.data[lo] == id) return;
  // The append only makes room at the end; the loop then moves the tail up by one and id takes the
  // gap. With keys 2, 5, 9 and a new key 7, lo is 2: 9 moves to index 3 and the new id lands at
  // index 2.
  result.append(id);
  for (int64_t i = result.count - 1; i > lo; --i) result.data[i] = result.data[i - 1];
  result.data[lo] = id;
}

} // namespace

// --- EntryParams ----------------------------------------------------------------------------------------------------

void EntryParams::set(int32_t categoryId, uint32_t kindWord, int32_t int0, int32_t int1, int32_t int2, int32_t int3) {
  category = categoryId;
  kind = kindWord;
  ints[0] = int0;
  ints[1] = int1;
  ints[2] = int2;
  ints[3] = int3;
  // -1 asks addEntry to pick a free id. A caller that wants a certain id must therefore assign
  // requestedId after this call. The integers from index 4 on are not touched here.
  requestedId = -1;
}

// Cuts the text to nameCapacity - 1 units so that the closing NUL fits. A null text gives an empty
// name.
void EntryParams::setName(const char16_t *text) {
  size_t n = 0;
  if (text)
    while (n < nameCapacity - 1 && text[n]) {
      name[n] = text[n];
      ++n;
    }
  name[n] = 0;
}

// --- TagStore -------------------------------------------------------------------------------------------------------

TagStore::TagStore() : ints(intCount, -1) {}

// The name scan stops at nameCapacity - 1 units even if no NUL turns up. Negative integers in
// params are not copied: the entry keeps -1, which stands for "not set".
TagStore::TagStore(const EntryParams &params) : ints(intCount, -1), kind(params.kind), category(params.category) {
  size_t n = 0;
  while (n < EntryParams::nameCapacity - 1 && params.name[n]) ++n;
  name.assign(params.name, n);
  for (int k = 0; k < EntryParams::intCount; ++k)
    if (params.ints[k] >= 0) ints[k] = params.ints[k];
}

// Programs and the display name are caches built from the entry's own strings, name and id;
// clear() drops the same two before it resets those fields.
TagStore::~TagStore() {
  dropPrograms();
  dropDisplayName();
}

// Reading past the end extends the array with -1 up to k, which is why this method and
// CfgStore::getItemInt are not const. The caller gets -1 for a negative index and for a value not
// set.
int32_t TagStore::getInt(int64_t k) {
  if (k < 0) return -1;
  if (k >= ints.count) {
    ints.resize(k + 1, -1);
    return -1;
  }
  return ints[k];
}

// Unlike getInt, this refuses an index of intCount or more. It refuses negative values too, so a
// value once set cannot be turned back into -1 here; clear() does that.
bool TagStore::setInt(int64_t k, int32_t value) {
  if (k < 0 || k >= intCount || value < 0) return false;
  if (k >= ints.count) ints.resize(k + 1, -1);
  ints[k] = value;
  return true;
}

bool TagStore::setStringStore(const char16_t *text, int64_t k) {
  // A bad index throws here, whereas tokenizeProgram and dropProgram quietly ignore one.
  if (k < 0 || k >= stringCount) throw Exception(u"TagStore::setStringStore(): index too big");
  // An unchanged text keeps the program already tokenized from it. The length is compared as well
  // because the comparison of NUL-terminated text would stop at a NUL inside the stored string.
  if (text && u16::compare(text, strings[k].c_str()) == 0 && u16::length(text) == strings[k].length) return true;
  strings[k].setString(text);
  // The program at index k was tokenized from the string just replaced; dropping it makes the next
  // tokenizeProgram(k) start from the new text.
  dropProgram(k);
  return true;
}

// Gives a buffer to the strings that have none and leaves the others alone, so calling it again
// does no harm. addEntry calls it once the entry stands in the table.
void TagStore::ensureStrings() {
  for (StrStore &s : strings)
    if (!s.string) s.reserve(StrStore::defaultCapacity);
}

// On a bad index the list is not moved from, so the caller still holds it after false.
bool TagStore::moveStore(int64_t k, IntStore &&list) {
  if (k < 0 || k >= listCount) return false;
  lists[k] = std::move(list);
  return true;
}

// Tokenizes string k on the first request and hands out the kept program afterwards. The pointer
// is good until dropProgram(k), a changed string k, or the end of the entry.
KZProgramStore *TagStore::tokenizeProgram(int64_t k) {
  if (k < 0 || k >= stringCount) return nullptr;
  if (programs[k]) return programs[k].get();
  StrStoreEx source;
  source.setStringAndStringLength(strings[k].c_str(), static_cast<int64_t>(strings[k].length));
  // The program is stored before it is tokenized, so a failed one is kept as well: later calls
  // return it with its error and do not tokenize the same text again.
  programs[k] = std::make_unique<KZProgramStore>();
  KZProgramStore *program = programs[k].get();
  program->tokenize(&source, 0);
  if (program->errorInfo && program->errorInfo->hasError()) {
    // The error stays in the program for the interpreter to report; the caption says where it came from.
    StrStore text(kTokenizeCaption);
    text.append(u": ");
    if (program->errorInfo->text) text.appendStore(*program->errorInfo->text);
    // The error code stays as it was; just the text gets the caption in front. The new text is put
    // together in a separate string first, because setError replaces the text it is built from.
    program->errorInfo->setError(program->errorInfo->code, text);
  }
  return program;
}

void TagStore::dropProgram(int64_t k) {
  if (k < 0 || k >= stringCount) return;
  programs[k].reset();
}

void TagStore::dropPrograms() {
  for (int k = 0; k < stringCount; ++k) dropProgram(k);
}

// The text is made on the first call and kept until dropDisplayName(), so the choice of suffix is
// made at that moment. An entry "div" with id 7 gives "div (0007)"; a group "core" with id 12
// gives "core (0012) GROUP" when the suffix is allowed.
const StrStoreSmall &TagStore::displayName(bool groupSuffixAllowed) {
  if (!cachedDisplayName) {
    char16_t buffer[kDisplayNameBuffer];
    const char16_t *format = (kind == CfgStore::kindGroup && groupSuffixAllowed) ? u"%s (%04u) GROUP" : u"%s (%04u)";
    u16::format(buffer, kDisplayNameBuffer, format, name.c_str(), static_cast<unsigned>(id));
    cachedDisplayName = std::make_unique<StrStoreSmall>();
    cachedDisplayName->setString(buffer);
  }
  return *cachedDisplayName;
}

void TagStore::dropDisplayName() {
  cachedDisplayName.reset();
}

// Brings the entry back to the state of a default-constructed one: no id, no kind, integers at -1.
// Code that still holds its program pointers or display name must fetch them again.
void TagStore::clear() {
  dropPrograms();
  dropDisplayName();
  for (StrStore &s : strings) s.clear();
  for (IntStore &list : lists) list = IntStore();
  name.setString(nullptr);
  ints = IntStore(intCount, -1);
  id = -1;
  kind = 0;
  category = 0;
}

// --- TagAttributeInfo -----------------------------------------------------------------------------------------------

TagAttributeInfo::TagAttributeInfo() = default;

// Linear probing from the slot that the hash selects. A slot packs some hash bits above a position
// plus one, so zero can mean "free" and ends the search. Needs the slots made by indexNames(); a
// record with no attributes has none to probe.
int64_t TagAttributeInfo::findName(std::u16string_view name, size_t hash) const {
  const uint64_t hashBits = hashBitsOf(hash);
  const uint64_t positionMask = (uint64_t{1} << positionBits) - 1;
  for (size_t at = hash & nameMask; nameSlots[at]; at = (at + 1) & nameMask) {
    const uint64_t slot = nameSlots[at];
    // Differing hash bits rule a slot out without touching the attribute's name. Equal bits prove
    // nothing yet, so the names are still compared.
    if ((slot & ~positionMask) != hashBits) continue;
    const uint64_t position = (slot & positionMask) - 1;
    if (NoCaseWordEqual()(attributes[position]->name.view(), name)) return static_cast<int64_t>(position);
  }
  return -1;
}

// Builds the name table anew from the attribute list, so it must run after the last attribute has
// been added. An empty list is left without a table.
void TagAttributeInfo::indexNames() {
  nameSlots.reset();
  nameMask = 0;
  positionBits = 0;
  duplicateNames = 0;
  if (attributes.inarray == 0) return;
  // A power of two lets a mask replace the division, and at least twice as many slots as names
  // leaves free ones, without which a probe for an unknown name would not end. Five attributes
  // give 16 slots, mask 15.
  size_t slots = 4;
  while (slots < 2 * attributes.inarray) slots *= 2;
  nameSlots = std::make_unique<uint32_t[]>(slots);
  nameMask = slots - 1;
  // Enough low bits to hold the position plus one. With five attributes that is 3 bits for the
  // values 1 to 5. This and nameMask must be set before the loop, since findName reads both.
  positionBits = static_cast<uint8_t>(std::bit_width(attributes.inarray));
  for (uint64_t i = 0; i < attributes.inarray; ++i) {
    const std::u16string_view name = attributes[i]->name.view();
    const size_t hash = hashOf(name);
    // Of several attributes with the same name the first stays findable. The later ones get no
    // slot and are reported through duplicateNames, but they remain in the attribute list.
    if (findName(name, hash) >= 0) {
      duplicateNames = 1;
      continue;
    }
    size_t at = hash & nameMask;
    while (nameSlots[at]) at = (at + 1) & nameMask;
    nameSlots[at] = static_cast<uint32_t>(hashBitsOf(hash) | (i + 1));
  }
}

void TagAttributeInfo::clear() {
  attributes.clear();
  nameSlots.reset();
  nameMask = 0;
  positionBits = 0;
  duplicateNames = 0;
  flags = 0;
  // Empty is the starting state; getTagAttributeInfo sets this to 0 with the first attribute it
  // adds.
  noAttributes = 1;
  attributeFlags = 0;
}

// --- CfgStore: life -------------------------------------------------------------------------------------------------

namespace {
// Atomic because registration and the construction of a store may happen on different threads.
std::atomic<CfgAreaStateMaker> g_cfgAreaStateMaker{nullptr};
} // namespace

// Takes effect for stores constructed from now on. A store asks for the maker once, in its
// constructor, and an existing one is not updated.
void registerCfgAreaStateMaker(CfgAreaStateMaker maker) { g_cfgAreaStateMaker.store(maker); }

CfgStore::CfgStore(const void *optionBlock) : options(optionBlock), fileName(kNoFileLoaded) {
  // The pointer is loaded once into a local, so the one tested is the one called even if another
  // maker is registered meanwhile.
  if (CfgAreaStateMaker maker = g_cfgAreaStateMaker.load()) cssReference = maker();
  htmlCategories[0] = -1;
  // NUL is entered by hand because the loop below stops at it. The cast in the loop keeps the
  // table index from going negative where char is signed.
  nameEndChars[0] = 1;
  for (const char *p = kNameEndChars; *p; ++p) nameEndChars[static_cast<unsigned char>(*p)] = 1;
  // The second table is the first one plus white space, so the copy has to come after the loop
  // that fills the first.
  std::memcpy(nameEndOrSpaceChars, nameEndChars, sizeof nameEndChars);
  for (unsigned char c : {'\t', '\n', '\f', '\r', ' '}) nameEndOrSpaceChars[c] = 1;
  attributeCache.reserve(700);
  flagDescriptions.reserve(flagSlotCount);
  resetLists();
  rebuildHtmlCategories();
}

CfgStore::~CfgStore() {
  dropAllPrograms(); // before the interpreter goes: its function cursor shares the tokens of program type 9
}

// Empties the store for another configuration. Programs and cached attribute records go before the
// tables, because the records point at table entries. The id maps, name indexes and free-id hints
// must go together with their tables: a leftover of any of them would name entries that no longer
// exist.
void CfgStore::clear(bool /*destroyEntries*/) {
  dropAllPrograms();
  attributeCache.clear();
  for (StrStore &name : userFunctionFileNames) name.clear();
  userFunctionText.clear();
  for (int t = 0; t < tableCount; ++t) {
    tables[t].clear();
    tables[t].shrinkArrayLength();
    idMaps[t] = IntStore();
    nameIndexes[t].clear();
    freeIdHints[t] = 0;
    builtOutOfOrder[t] = false;
  }
  building = false;
  saved = 1;
  // A fresh stamp, so that a result remembered under the old one is not taken for a result of the
  // emptied store.
  changeStamp = nextChangeStamp();
  // The strings are cleared directly and not through setNamedString; the programs built from them
  // were already dropped above.
  for (StrStore &s : namedStrings) s.clear();
  // An emptied list of active categories counts as an unsaved change, so it overrides the saved =
  // 1 set above. Without active categories the store stays marked as saved.
  if (activeCategories.count) {
    activeCategories = IntStore();
    saved = 0;
  }
  extraActiveCategories = nullptr;
  // Must follow the reset of activeCategories, from which the flags are derived.
  rebuildFlaggedPositions();
  fileName.setString(kNoFileLoaded);
  resetLists();
  loaded = 0;
  formatVersion = formatVersion10;
  rebuildHtmlCategories();
}

void CfgStore::resetLists() {
  clearNameCache();
  extraMediaTypesA.reset();
  extraMediaTypesB.reset();
  spareIntegers = IntStore();
  flagDescriptions.clear();
  validationModes.clear();
  // Added right after the list is emptied, so the full mode is number 0 and the modes that
  // setProgramSource appends follow from 1.
  validationModes.add(kFullValidationMode, StringArrayStore::atEnd);
  fontFamilies.clear();
  for (const char16_t *family : kDefaultFontFamilies) fontFamilies.add(family, 0);
  list11.clear();
  recommendedDoctypes.clear();
  doctypeDeclarations.clear();
}

void CfgStore::dropEventFunctionLists() {
  for (TagFunctionList *list : {&endTagFunctions, &startTagFunctions, &startTagPreFunctions, &endTagPreFunctions})
    list->reset();
  // These indexes hold positions in the lists dropped above, so the two must go together; a
  // position kept here could later point into a newly built list.
  for (TagFunctionIndex &index : tagFunctionIndexes) index.clear();
  for (NumberFunctionList *list : {&messageIdFunctions, &attributeIdFunctions, &attributeValueIdFunctions})
    list->reset();
}

void CfgStore::dropAllPrograms() {
  // The interpreter's function cursor shares the tokens of program type 9: it must not outlive them.
  if (interpreter) interpreter->setFunctionProgram(nullptr);
  for (std::unique_ptr<KZProgramStore> &program : programTypes) program.reset();
  // The event lists are derived from program type 9 and hold function names taken from it, so they
  // are dropped along with it.
  dropEventFunctionLists();
}

// --- addressing -----------------------------------------------------------------------------------------------------

int64_t CfgStore::count(int table) const {
  return isValidTable(table) ? static_cast<int64_t>(tables[table].inarray) : 0;
}

// Turns either way of addressing into a checked position. An id without an entry maps to -1 and
// fails the last test like any position out of range. If id 7 stands at position 2 of three
// entries, (byId, 7) gives 2; an unknown indexKind gives -1.
int64_t CfgStore::resolvePosition(int table, int indexKind, int64_t index) const {
  if (!isValidTable(table) || index < 0) return -1;
  int64_t position;
  if (indexKind == byPosition) position = index;
  else if (indexKind == byId) position = idMaps[table][index];
  else return -1;
  return position >= 0 && position < count(table) ? position : -1;
}

// The pointer belongs to the table. Entries keep their address when others are inserted or the
// table is sorted, but their position changes, so an id is the better thing to remember.
TagStore *CfgStore::getEntry(int table, int indexKind, int64_t index) const {
  int64_t position = resolvePosition(table, indexKind, index);
  return position < 0 ? nullptr : tables[table][static_cast<uint64_t>(position)];
}

TagStore *CfgStore::entryAt(int table, int64_t position) const {
  if (!isValidTable(table) || position < 0 || position >= count(table)) return nullptr;
  return tables[table][static_cast<uint64_t>(position)];
}

TagStore *CfgStore::entryById(int table, int64_t id) const { return getEntry(table, byId, id); }

// --- accessors ------------------------------------------------------------------------------------------------------

const StrStoreSmall &CfgStore::name(int table, int indexKind, int64_t index) const {
  int64_t position = resolvePosition(table, indexKind, index);
  // A missing entry is an ordinary case and yields a shared empty name, while a null slot inside
  // the table breaks an invariant and throws.
  if (position < 0) return emptyName;
  TagStore *entry = tables[table][static_cast<uint64_t>(position)];
  if (!entry) throw Exception(config_ids::nullNameSlot);
  return entry->name;
}

int64_t CfgStore::getItemId(int table, int isPosition, int64_t index) const {
  TagStore *entry = getEntry(table, isPosition ? byPosition : byId, index);
  return entry ? entry->id : -1;
}

// -1 for a missing entry differs from every kind, so an id without an entry is not taken for a
// group by the attribute expansion.
int64_t CfgStore::getItemKind(int table, int indexKind, int64_t index) const {
  TagStore *entry = getEntry(table, indexKind, index);
  return entry ? static_cast<int64_t>(entry->kind) : -1;
}

int32_t CfgStore::getItemInt(int table, int indexKind, int64_t index, int64_t k) {
  TagStore *entry = getEntry(table, indexKind, index);
  // The caller cannot tell a missing entry from an integer that is not set: both give -1.
  return entry ? entry->getInt(k) : -1;
}

bool CfgStore::setItemInt(int table, int indexKind, int64_t index, int64_t k, int32_t value) {
  TagStore *entry = getEntry(table, indexKind, index);
  // A refused value returns before markChanged(), so the store keeps its saved state and stamp. An
  // accepted one marks the store changed even if it equals the old value.
  if (!entry || !entry->setInt(k, value)) return false;
  markChanged();
  return true;
}

bool CfgStore::setItemCategory(int table, int indexKind, int64_t index, int32_t categoryId) {
  TagStore *entry = getEntry(table, indexKind, index);
  if (!entry) return false;
  entry->category = categoryId;
  markChanged();
  return true;
}

// Points at the live string. A change made through it neither drops the program tokenized from the
// string nor marks the store changed; setTagStringStore takes care of both.
StrStore *CfgStore::getTagStringStore(int table, int indexKind, int64_t index, int64_t k) const {
  if (k < 0 || k >= TagStore::stringCount) return nullptr;
  TagStore *entry = getEntry(table, indexKind, index);
  return entry ? &entry->strings[k] : nullptr;
}

const char16_t *CfgStore::getTagStringStoreText(int table, int indexKind, int64_t index, int64_t k) const {
  StrStore *s = getTagStringStore(table, indexKind, index, k);
  return s ? s->c_str() : nullptr;
}

bool CfgStore::setTagStringStore(int table, int indexKind, int64_t index, int64_t k, const char16_t *text) {
  TagStore *entry = getEntry(table, indexKind, index);
  if (!entry) return false;
  // Compared before the text is stored, because afterwards the old one is gone. Setting an equal
  // text leaves the store unmarked.
  if (k >= 0 && k < TagStore::stringCount && text &&
      !(u16::length(text) == entry->strings[k].length && u16::compare(text, entry->strings[k].c_str()) == 0))
    markChanged();
  // An index out of range is first shown to the user; the call below then throws for it.
  if (k < 0 || k >= TagStore::stringCount || !text)
    showCfgStoreError(-1, u"setTagStringStore", u"TagStore::getStringStore() failed");
  return entry->setStringStore(text, k);
}

IntStore *CfgStore::getItemStore(int table, int indexKind, int64_t index, int64_t k) const {
  TagStore *entry = getEntry(table, indexKind, index);
  // Throws where the other accessors return null, so callers such as expandAttributeGroup can
  // dereference the result without a test.
  if (!entry || k < 0 || k >= TagStore::listCount) throw Exception(config_ids::noItemStore);
  return &entry->lists[k];
}

const StrStoreSmall &CfgStore::getDisplayName(int table, int indexKind, int64_t index) const {
  static const StrStoreSmall missing(config_ids::missingDisplayName,
                                     config_ids::missingDisplayName + config_ids::missingDisplayNameLength - 1);
  TagStore *entry = getEntry(table, indexKind, index);
  // Just the attribute table allows the GROUP suffix. An entry belongs to one table, so the text
  // cached by its first call also fits the later ones made here.
  return entry ? entry->displayName(table == tableAttributes) : missing;
}

void CfgStore::joinDisplayNames(StrStore &out, int table, const IntStore &ids, uint32_t separated) const {
  out.clear();
  for (int64_t i = 0; i < ids.count; ++i) {
    // Bit 0 of separated selects the comma. Ids 3 and 7 named a and b give "a (0003), b (0007)"
    // with it and "a (0003) b (0007)" without. An id that has no entry adds the text for a missing
    // name.
    if (i > 0) out.append((separated & 1) ? u", " : u" ");
    const StrStoreSmall &display = getDisplayName(table, byId, ids[i]);
    out.appendChars(display.c_str(), static_cast<size_t>(display.length));
  }
}

// Returns the attribute record of a tag, building it on first use and keeping it by tag id. Null
// is returned for a negative id alone; an unknown tag gets an empty record, so callers need no
// special case for it.
TagAttributeInfo *CfgStore::getTagAttributeInfo(int64_t tagId) {
  if (tagId < 0) return nullptr;
  if (tagId >= idMaps[tableTags].count) {
    // No tag can have this id; an empty record without caching (the cache is indexed by id).
    noTagAttributes.clear();
    // One record shared by all ids beyond the map, emptied on each such call. It is not private to
    // the caller.
    return &noTagAttributes;
  }
  const auto slot = static_cast<uint64_t>(tagId);
  if (slot < attributeCache.allocated && attributeCache[slot]) return attributeCache[slot];

  const int64_t position = resolvePosition(tableTags, byId, tagId);
  // Bring the expanded list up to date first: expanding drops the tag's cached record.
  if (position >= 0) expandTagAttributes(position, false);
  auto *info = new TagAttributeInfo();
  // Cached before it is filled, so an id inside the map that has no entry keeps its empty record
  // too and is not looked up again.
  attributeCache.setPointer(info, slot, true);
  if (position < 0) return info;
  const IntStore &expanded = entryAt(tableTags, position)->lists[3];
  // Sized once: a record is kept for every tag a document uses, for as long as the configuration.
  info->attributes.reserve(static_cast<uint64_t>(expanded.count));
  for (int64_t i = 0; i < expanded.count; ++i) {
    TagStore *attribute = entryById(tableAttributes, expanded[i]);
    // Ids without an entry are skipped, so a position in the record's attribute list can be
    // smaller than the position of the same id in list 3.
    if (!attribute) continue;
    info->attributes.add(attribute);
    info->noAttributes = 0;
    if (attribute->kind == kindIgnoreAll) info->flags |= TagAttributeInfo::hasIgnoreAll;
    if (attribute->kind == kindIgnoreUnknown) info->flags |= TagAttributeInfo::hasIgnoreUnknown;
    if (attribute->getInt(0) == 3 || attribute->getInt(1) == 1)
      info->attributeFlags |= TagAttributeInfo::hasRequiredOrWarned;
  }
  // Comes last because the table is sized by the final count and stores positions in the finished
  // list.
  info->indexNames();
  return info;
}

// Forgets the record of one tag; the next getTagAttributeInfo builds it again. Record pointers
// fetched earlier should not be used across this call.
void CfgStore::dropTagAttributeInfo(int64_t tagId) {
  if (tagId < 0) return;
  const auto slot = static_cast<uint64_t>(tagId);
  if (slot < attributeCache.allocated && attributeCache[slot]) attributeCache.setPointer(nullptr, slot, false);
}

void CfgStore::dropAllTagAttributeInfo() { attributeCache.clear(); }

bool CfgStore::hasUserTags() const {
  for (uint64_t i = 0; i < tables[tableTags].inarray; ++i)
    if (tables[tableTags][i] && tables[tableTags][i]->kind == kindOrdinary) return true;
  return false;
}

// Replaces the contents of out with the ids in table order, skipping null slots.
void CfgStore::collectIds(IntStore &out, const PointerArrayManagerT<TagStore> &list) {
  out = IntStore();
  for (uint64_t i = 0; i < list.extent(); ++i)
    if (list[i]) out.append(list[i]->id);
}

// --- order ----------------------------------------------------------------------------------------------------------

int CfgStore::compareNames(const char16_t *a, int64_t aLength, const char16_t *b, int64_t bLength) {
  const int64_t n = std::min(aLength, bLength);
  for (int64_t i = 0; i < n; ++i) {
    char16_t ca = a[i], cb = b[i];
    // Equal units need no folding, which spares the call for most of a common prefix. Units that
    // differ are compared again after folding, so "Abc" and "abc" come out as equal.
    if (ca == cb) continue;
    ca = foldUnit(ca);
    cb = foldUnit(cb);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // When one name is the start of the other, the shorter sorts first: "ab" comes before "abc".
  return aLength < bLength ? -1 : (aLength > bLength ? 1 : 0);
}

// Ids are unique in a table, so two different entries do not compare as equal. Entries with names
// equal but for case thus form a run in ascending id order, which unindexName depends on.
int CfgStore::compareEntries(const TagStore *a, const TagStore *b) {
  int order = compareNames(a->name.c_str(), a->name.length, b->name.c_str(), b->name.length);
  if (order) return order;
  return a->id < b->id ? -1 : (a->id > b->id ? 1 : 0);
}

int64_t CfgStore::findRunStart(int table, const char16_t *name, int64_t length) const {
  if (!isValidTable(table) || !name) return -1;
  if (length < 0) length = static_cast<int64_t>(u16::length(name));
  const NameIndex &index = nameIndexes[table];
  const auto found = index.find(std::u16string_view(name, static_cast<size_t>(length)));
  // The index holds the id of the run's first entry, not its position, so insertions and sorting
  // do not invalidate it. The current position comes from the id map.
  return found == index.end() ? -1 : resolvePosition(table, byId, found->second);
}

// --- the name index -------------------------------------------------------------------------------------------------

size_t CfgStore::FoldedNameHash::operator()(std::u16string_view name) const noexcept {
  // Must fold in the same way as compareNames: names that compare as equal have to get equal
  // hashes, or a lookup would miss them.
  uint64_t hash = 14695981039346656037ull; // FNV-1a over the folded units
  for (char16_t c : name) hash = (hash ^ foldUnit(c)) * 1099511628211ull;
  return static_cast<size_t>(hash);
}

CfgStore::FoldedName::FoldedName(std::u16string_view text) : name(text), hash(FoldedNameHash{}(text)) {}

bool CfgStore::FoldedNameEqual::operator()(std::u16string_view a, std::u16string_view b) const noexcept {
  // Folding maps one unit to one unit, so names of different length cannot be equal and the cheap
  // size test may come first.
  return a.size() == b.size() &&
         compareNames(a.data(), static_cast<int64_t>(a.size()), b.data(), static_cast<int64_t>(b.size())) == 0;
}

// Keeps the smallest id of a name, which is the first of its run in table order. If "p" is indexed
// with id 4, adding 9 changes nothing and adding 2 replaces 4. The entry must have its id by then.
void CfgStore::indexName(int table, const TagStore &entry) {
  NameIndex &index = nameIndexes[table];
  const auto [slot, added] = index.try_emplace(FoldedName(entry.name.view()), entry.id);
  if (!added && entry.id < slot->second) slot->second = entry.id;
}

// Has to run while the entry still stands at position in a sorted table: both its name and its
// successor are read from there.
void CfgStore::unindexName(int table, int64_t position) {
  const TagStore *entry = entryAt(table, position);
  if (!entry) return;
  NameIndex &index = nameIndexes[table];
  const auto found = index.find(entry->name.view());
  if (found == index.end() || found->second != entry->id) return; // not the first of its run
  // The run is in ascending id order: its next entry, if any, follows at once.
  const TagStore *next = entryAt(table, position + 1);
  if (next && compareNames(next->name.c_str(), next->name.length, entry->name.c_str(), entry->name.length) == 0)
    found->second = next->id;
  else
    index.erase(found);
}

void CfgStore::rebuildNameIndex(int table) {
  if (!isValidTable(table)) return;
  // The entries may come in any order, since indexName keeps the smallest id of a name whichever
  // arrives first. The positions below count() must hold no null slots.
  nameIndexes[table].clear();
  for (int64_t position = 0; position < count(table); ++position) indexName(table, *entryAt(table, position));
}

int64_t CfgStore::findInsertPosition(int table, const TagStore *entry) const {
  if (!isValidTable(table) || !entry) return -1;
  const PointerArrayManagerT<TagStore> &entries = tables[table];
  int64_t lo = 0, hi = count(table);
  // An entry that sorts after the last one (a table built in order) is placed without a bisection.
  if (hi > 0 && compareEntries(entries[static_cast<uint64_t>(hi - 1)], entry) < 0) return hi;
  // Finds the first entry that does not sort before the new one. With a, c, e and a new d: mid 1
  // is c, so lo becomes 2; mid 2 is e, so hi becomes 2, and d goes to position 2.
  while (lo < hi) {
    const int64_t mid = lo + (hi - lo) / 2;
    if (compareEntries(entries[static_cast<uint64_t>(mid)], entry) < 0) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

// Checks the order in one pass first and returns false if nothing had to move, in which case the
// id map is left alone. True tells the caller that positions noted earlier are out of date.
bool CfgStore::sortTableIfNeeded(int table) {
  if (!isValidTable(table)) return false;
  PointerArrayManagerT<TagStore> &entries = tables[table];
  const uint64_t n = entries.inarray;
  bool sorted = true;
  for (uint64_t i = 1; i < n && sorted; ++i)
    if (compareEntries(entries[i - 1], entries[i]) > 0) sorted = false;
  if (sorted) return false;
  // The sort exchanges the pointers in the array and not the entries, so TagStore pointers held
  // elsewhere stay good.
  auto **first = reinterpret_cast<TagStore **>(entries.data);
  std::sort(first, first + n, [](const TagStore *a, const TagStore *b) { return compareEntries(a, b) < 0; });
  IntStore &map = idMaps[table];
  // Positions are rewritten from scratch: ids that have no entry stay at -1, and the map is
  // already long enough because addEntry extended it for each id it took.
  for (int64_t i = 0; i < map.count; ++i) map[i] = -1;
  for (uint64_t i = 0; i < n; ++i) map[entries[i]->id] = static_cast<int32_t>(i);
  return true;
}

// --- adding entries -------------------------------------------------------------------------------------------------

namespace {

// Room in an id map for count ids. The map takes an id per added entry: it grows by a factor, not by the few
// elements that an append or a resize of its own would add (one move of the whole map every few entries).
void reserveIds(IntStore &map, int64_t count) {
  if (map.capacity >= count) return;
  // Grows by half plus 16, or to count if that is more: a map with room for 100 ids that needs 101
  // gets room for 166.
  map.kzrealloc_exact_aux(std::max<int64_t>(count, map.capacity + map.capacity / 2 + 16));
}

} // namespace

// Finds an id but does not reserve it: its map slot stays -1 until addEntry fills it, so two calls
// in a row give the same id. Code that frees an id below the hint must lower the hint, or that id
// is not found again.
int64_t CfgStore::allocateId(int table) {
  if (!isValidTable(table)) return -1;
  IntStore &map = idMaps[table];
  // No id below the hint is free: the scan resumes there, so ids handed out one after another cost O(1) each.
  int64_t &hint = freeIdHints[table];
  // A hint outside the map, for example after the map was shortened, sends the scan back to the
  // start.
  if (hint < 0 || hint > map.count) hint = 0;
  while (hint < map.count && map.data[hint] != -1) ++hint;
  if (hint < map.count) return hint;
  // Ids are kept as 32-bit integers, so the map must not grow beyond that range; -1 reports that
  // no id is left.
  if (map.count >= INT32_MAX) return -1;
  reserveIds(map, map.count + 1);
  map.append(-1);
  return hint = map.count - 1;
}

namespace {

// The slots the entry array of a table keeps ahead of its count: the array grows by a factor, not by one slot per
// insertion, so that adding entry after entry does not move the array each time.
void reserveForInsertion(PointerArrayManagerT<TagStore> &entries) {
  const uint64_t needed = PointerArrayManagerT<TagStore>::growthTarget(entries.inarray);
  if (entries.allocated < needed) entries.reserve(PointerArrayManagerT<TagStore>::growthTarget(needed));
}

// The id map after an insertion at position: the entries behind it moved up by one. Walks those entries when they
// are few (an append costs nothing), else passes once over the map.
void shiftIdMap(IntStore &map, const PointerArrayManagerT<TagStore> &entries, int64_t position) {
  const int64_t count = static_cast<int64_t>(entries.inarray);
  // Weighs four entry visits against one pass over the map. With 1000 entries and 1000 ids, an
  // insertion at 900 walks 99 entries, while one at 500 (2000 > 1000) takes the pass.
  if ((count - position) * 4 <= map.count) {
    for (int64_t p = position + 1; p < count; ++p)
      map.data[entries[static_cast<uint64_t>(p)]->id] = static_cast<int32_t>(p);
    return;
  }
  const int32_t from = static_cast<int32_t>(position);
  int32_t *slots = map.data;
  // Free ids hold -1 and from is at least 0, so they are not raised. The new entry's own slot must
  // still be -1 here; the caller fills it afterwards.
  for (int64_t i = 0; i < map.count; ++i) slots[i] += slots[i] >= from ? 1 : 0;
}

} // namespace

// Adds an entry and returns its id, or -1 if it is refused. The table, its id map and its name
// index are brought up to date together, since lookups by id and by name go through the last two.
int64_t CfgStore::addEntry(int table, const EntryParams &params) {
  if (!isValidTable(table)) return -1;
  IntStore &map = idMaps[table];
  int64_t id = params.requestedId;
  if (id == -1) {
    id = allocateId(table);
  } else if (id < 0 || id >= INT32_MAX || (id < map.count && map[id] != -1)) {
    // A negative or taken id would break the id map; refused.
    return -1;
  }
  if (id < 0) return -1;

  auto owned = std::make_unique<TagStore>(params);
  // Set before the position is sought, because the id decides the order among equal names.
  owned->id = static_cast<int32_t>(id);
  // Building: an entry that does not sort last goes last for now (no bisection once the table is out of order);
  // finishBuilding sorts the table once.
  int64_t position = building && builtOutOfOrder[table] ? count(table) : findInsertPosition(table, owned.get());
  // With a and c in the table, adding b finds position 1, below the count of 2: the table is
  // flagged and b goes to position 2. Later entries then go straight to the end.
  if (building && position < count(table)) {
    builtOutOfOrder[table] = true;
    position = count(table);
  }
  // The insertion comes before the changes to the id map slots and the name index, so a failure
  // leaves those consistent and owned deletes the entry.
  try {
    reserveForInsertion(tables[table]);
    if (!tables[table].insertAt(owned.get(), static_cast<uint64_t>(position))) return -1;
  } catch (...) {
    return -1;
  }
  TagStore *entry = owned.release(); // the table owns it now
  // A requested id may lie well past the end of the map; the ids in between become free ones with
  // -1.
  if (id >= map.count) {
    reserveIds(map, id + 1);
    map.resize(id + 1, -1);
  }
  // Must come before the new entry's slot is filled: a full pass over the map would otherwise
  // raise that slot by one as well.
  shiftIdMap(map, tables[table], position);
  map[id] = static_cast<int32_t>(position);
  indexName(table, *entry);
  entry->ensureStrings();
  // The list of HTML categories is derived from this table. While building it is left stale and
  // made once in finishBuilding.
  if (table == tableCategories && !building) rebuildHtmlCategories();
  markChanged();
  return id;
}

// Until finishBuilding a table may be out of order. Lookup by id still works, but equal names need
// not be neighbours, and positions may change at the end.
void CfgStore::beginBuilding() { building = true; }

void CfgStore::finishBuilding() {
  if (!building) return;
  building = false;
  for (int t = 0; t < tableCount; ++t) {
    // Tables whose entries arrived in order are skipped, so they cost nothing here.
    if (!builtOutOfOrder[t]) continue;
    builtOutOfOrder[t] = false;
    sortTableIfNeeded(t); // the name index holds no positions: it stays as it is
  }
  // After the sorting, because the category ids are taken in table order and the list has a
  // limited length.
  rebuildHtmlCategories();
  markChanged();
}

int64_t CfgStore::addEntryEx(int table, const char16_t *name, int64_t requestedId, uint32_t kind, int32_t int0,
                             int32_t int1, int32_t category) {
  EntryParams params;
  params.setName(name);
  params.set(category, kind, int0, int1, -1, -1);
  // Zero is stored, while the -1 passed for integers 2 and 3 leaves those unset. Integer 5 at 0
  // tells expandTagAttributes that a tag's expanded list has yet to be made.
  params.ints[4] = params.ints[5] = params.ints[6] = 0;
  // After set(), which puts requestedId back to -1.
  params.requestedId = requestedId;
  return addEntry(table, params);
}

int64_t CfgStore::addBuiltinEntry(int table, const char16_t *name, int64_t requestedId, uint32_t kind, int32_t int0,
                                  int32_t int1, int32_t category) {
  // The two integers are narrowed to a signed byte first, so 255 becomes -1 and, being negative,
  // leaves the integer unset.
  return addEntryEx(table, name, requestedId, kind, static_cast<int8_t>(int0), static_cast<int8_t>(int1), category);
}

// --- expanded attribute lists ---------------------------------------------------------------------------------------

bool CfgStore::expandTagAttributes(int64_t position, bool force) {
  TagStore *tag = entryAt(tableTags, position);
  if (!tag) return false;
  // Integer 5 at 1 means that list 3 matches list 2. Code that changes list 2 or the members of a
  // group must reset it or pass force, or the old expansion stays in use.
  if (!force && tag->getInt(5) == 1) return true;
  IntStore result;
  IntStore visited;
  const IntStore &attributes = tag->lists[2];
  for (int64_t i = 0; i < attributes.count; ++i) {
    const int32_t id = attributes[i];
    // Groups are replaced by their members and do not appear in the result themselves. The visited
    // list is shared by the tag's whole list, so a group reached in two ways is expanded once.
    if (getItemKind(tableAttributes, byId, id) == kindGroup) expandAttributeGroup(result, visited, id);
    else insertAttributeId(*this, result, id);
  }
  // The result is built apart and moved in when complete, so an exception during the expansion
  // leaves the old list in place.
  tag->moveStore(3, std::move(result));
  tag->setInt(5, 1);
  // The cached record was made from the old list 3, so it goes once the new list is in.
  dropTagAttributeInfo(tag->id);
  return true;
}

void CfgStore::expandAttributeGroup(IntStore &result, IntStore &visited, int64_t groupId) {
  // Depth first over the groups with a work list instead of recursion: nesting depth is data, not code. Each group
  // is expanded once (visited), so circular groups end.
  std::vector<int64_t> pending{groupId};
  while (!pending.empty()) {
    const int64_t current = pending.back();
    pending.pop_back();
    // The range is tested before the cast, as a wider value would be cut to some other id. With G1
    // = [a, G2, b] and G2 = [G1, c], G1 is pushed a second time by G2 and dropped here; the result
    // holds a, b and c.
    if (current < INT32_MIN || current > INT32_MAX || visited.contains(static_cast<int32_t>(current))) continue;
    visited.append(static_cast<int32_t>(current));
    const IntStore &members = *getItemStore(tableAttributes, byId, current, 0);
    // Members are pushed in reverse so that they are taken in list order.
    for (int64_t i = members.count - 1; i >= 0; --i) {
      const int32_t member = members[i];
      if (getItemKind(tableAttributes, byId, member) == kindGroup) pending.push_back(member);
      else insertAttributeId(*this, result, member);
    }
  }
}

// Expands the tags in table order. Without force, those already marked as expanded cost just the
// check of integer 5.
bool CfgStore::refreshTagAttributeLists(bool force) {
  for (int64_t position = 0; position < count(tableTags); ++position)
    if (!expandTagAttributes(position, force)) return false;
  return true;
}

// --- active categories, cache and state -----------------------------------------------------------------------------

void CfgStore::rebuildFlaggedPositions() {
  // A table of flags by category id, made from activeCategories and to be rebuilt after that list
  // changes. Ids outside 0 to activeFlagCount - 1 set no flag.
  std::memset(activeFlags, 0, sizeof activeFlags);
  for (int64_t i = 0; i < activeCategories.count; ++i) {
    const int32_t id = activeCategories[i];
    if (id >= 0 && id < activeFlagCount) activeFlags[id] = 1;
  }
}

bool CfgStore::isCategoryActiveUnflagged(int64_t categoryId) const {
  if (categoryId >= INT32_MIN && categoryId <= INT32_MAX &&
      isIntInList(static_cast<int32_t>(categoryId), extraActiveCategories))
    return true;
  // A category of kind kindAllCategories counts as active without being in a list. An id beyond
  // the map has no category and is turned away first.
  if (categoryId < 0 || categoryId >= idMaps[tableCategories].count) return false;
  const TagStore *category = entryById(tableCategories, categoryId);
  return category && category->kind == kindAllCategories;
}

// For changes that can affect names or entries: it empties the name cache as well.
// markCategoriesChanged leaves that cache alone and just notes the unsaved state and a new stamp.
void CfgStore::markChanged() {
  clearNameCache();
  markCategoriesChanged();
}

void CfgStore::markCategoriesChanged() {
  saved = 0;
  changeStamp = nextChangeStamp();
}

namespace {
// Shared by every store so that a stamp never names two states, of one store or of two.
std::atomic<uint64_t> lastChangeStamp{0};
} // namespace

// fetch_add returns the value before the addition, so the first stamp is 1. Relaxed order is
// enough because the counter has to give distinct numbers and does not guard other data.
uint64_t CfgStore::nextChangeStamp() { return lastChangeStamp.fetch_add(1, std::memory_order_relaxed) + 1; }

void CfgStore::rebuildHtmlCategories() {
  int taken = 0;
  const PointerArrayManagerT<TagStore> &categories = tables[tableCategories];
  for (uint64_t i = 0; i < categories.inarray && taken < htmlCategoryMax; ++i) {
    const TagStore *category = categories[i];
    if (!category) continue;
    std::u16string_view name = category->name.view();
    // substr shortens itself for names under four units, so short names are no problem. The match
    // respects case: "HTML 5" is taken, "html" is not.
    if (name.substr(0, 4) == u"HTML" || name == u"Style Sheets") htmlCategories[taken++] = category->id;
  }
  // The -1 closes the list for its readers, so the array needs room for htmlCategoryMax ids and
  // one more. Matching categories beyond that limit are left out.
  htmlCategories[taken] = -1;
}

// --- error box ------------------------------------------------------------------------------------------------------

int showCfgStoreError(int code, const char16_t *function, const char16_t *text) {
  // The code is not part of the message; it is handed back unchanged, so a caller can report and
  // return an error in one statement.
  StrStore content(u"Brindle CfgStore class error in function or function call for ");
  content.appendText(function);
  content.append(u"(): ");
  content.appendText(text);
  KZTaskDialogMBW(nullptr, content.c_str(), u"Brindle Error", dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR,
                  u"Error!", nullptr);
  return code;
}
