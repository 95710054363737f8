// SymbolValueStore: the named variables of the rule language, in 26 sorted lists with a lookup cache.
#include "engine/rules/rules_ids.h"
#include "engine/rules/symbol_values.h"

#include <bit>
#include <memory>
#include <utility>

#include "base/exception.h"
#include "base/hash_utils.h"
#include "engine/rules/var_store_array.h"
#include "platform/text.h"

using namespace rules_ids;

// --- ValueClass ------------------------------------------------------------------------------------------------------

ValueClass::ValueClass(std::u16string_view variableName) {
  name.assign(variableName.data(), variableName.size());
}

// The copy keeps its default slot 0 and unset pending mark, so whoever puts it into a list must
// call addSlot to give it a number of its own.
ValueClass::ValueClass(const ValueClass &other) : VarStore(other), name(other.name) {}

// --- hashing and placing names -----------------------------------------------------------------------------------

namespace {

std::u16string_view measured(const char16_t *name, size_t length) {
  // Length 0 means "measure it", so a counted text without a terminator must not arrive here with
  // length 0.
  return std::u16string_view(name, length ? length : u16::length(name));
}

// Inserts entry at position at of entries, which owns it from then on; when the list cannot take it the entry is
// freed and EOutOfMemoryError(failAddVariable) is thrown.
// An insertion raises the list's room to the growth target of its count; when the room falls short, it is raised to
// the target of that target, so that the next insertions fit without a new block each.
ValueClass *insertOwned(PointerArrayManagerT<ValueClass> &entries, uint64_t at, std::unique_ptr<ValueClass> entry) {
  if (const uint64_t target = PointerArrayCore::growthTarget(entries.inarray); entries.allocated < target)
    entries.reserve(PointerArrayCore::growthTarget(target));
  // The unique_ptr stays the owner until insertAt has succeeded; releasing it earlier would leak
  // the entry when the exception is thrown.
  if (!entries.insertAt(entry.get(), at)) throw EOutOfMemoryError(failAddVariable);
  return entry.release();
}

} // namespace

// Case is folded only to choose the list: "Width" and "width" both go to list 22 but stay two
// variables, because the search inside the list compares exact units. List 25 mixes the z names
// with those that begin with a digit, an underscore or another unit.
int SymbolValueStore::listOf(std::u16string_view name) {
  char16_t c = name.empty() ? 0 : name[0];
  if (c >= u'a' && c <= u'z') return c - u'a';
  if (c >= u'A' && c <= u'Z') return c - u'A';
  return 25;
}

uint32_t SymbolValueStore::cacheSlotOf(std::u16string_view name) {
  static_assert(std::endian::native == std::endian::little, "names are hashed as little-endian UTF-16 bytes");
  const uint8_t *bytes = reinterpret_cast<const uint8_t *>(name.data());
  // The mask replaces a modulo, which holds only while cacheSlots is a power of two.
  return lookup3Hash(bytes, name.size() * sizeof(char16_t), 0) & (cacheSlots - 1);
}

// --- the slot table --------------------------------------------------------------------------------------------------

namespace {

// A memo: the slot + 1 (0 names no slot).
uint64_t memoOf(uint32_t slot) { return static_cast<uint64_t>(slot) + 1; }

// Compaction of the slot table starts when it holds more than this many empty slots and they are the majority.
constexpr uint32_t compactionThreshold = 64;

} // namespace

// An entry's slot is its index in slots_. The table does not own the entries, so each one put into
// a list must be numbered here once and taken out with dropSlot before it is freed.
void SymbolValueStore::addSlot(ValueClass *entry) {
  entry->slot = static_cast<uint32_t>(slots_.size());
  slots_.push_back(entry);
}

void SymbolValueStore::dropSlot(const ValueClass *entry) {
  // An entry that its slot does not point back to is ignored, so neither another entry's slot nor
  // the empty count is disturbed.
  if (entry->slot >= slots_.size() || slots_[entry->slot] != entry) return;
  slots_[entry->slot] = nullptr;
  ++emptySlots_;
  // Both conditions must hold before the table is packed: 65 empty slots of 129 start it (130 >
  // 129), 65 of 130 do not, and 64 never do. This keeps the cost of renumbering rare in relation
  // to removals.
  if (emptySlots_ <= compactionThreshold || emptySlots_ * 2 <= slots_.size()) return;
  std::erase(slots_, nullptr);
  emptySlots_ = 0;
  // Packing keeps the order but moves later entries down, so memos made before may now name
  // another entry or none. The name check in entryOfMemo is what makes that harmless.
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->slot = static_cast<uint32_t>(i);
}

void SymbolValueStore::resetSlots() {
  slots_.clear();
  emptySlots_ = 0;
}

ValueClass *SymbolValueStore::entryOfMemo(uint64_t memo, std::u16string_view name) const {
  // A memo made in another store (another job's, with the same programs) or before the slot table changed is as
  // good a hint as any: the entry is taken only when it has the name, and names are unique in a store.
  if (memo == 0 || memo > slots_.size()) return nullptr;
  // Memo 1 names slot 0, so a memo equal to slots_.size() names the last slot and rightly passes
  // the check above.
  const uint64_t slot = memo - 1;
  ValueClass *entry = slots_[slot];
  if (!entry) return nullptr;
  // The length first, then the address (a name asked with the entry's own text), then the units, inline: a memo hit
  // costs no call.
  const std::u16string_view held = entry->name.view();
  if (held.size() != name.size()) return nullptr;
  if (held.data() == name.data()) return handedOut(entry);
  return sameUnits(held.data(), name.data(), held.size()) ? handedOut(entry) : nullptr;
}

namespace {

// The lookup of findCached when the memo names no entry: found (or added) by name, and the memo made to name it.
// Out of line, so that a memo hit runs without the lookup's frame.
[[gnu::noinline]] ValueClass *findAndRemember(SymbolValueStore &store, std::u16string_view name,
                                              std::atomic<uint64_t> &memo, bool create) {
  ValueClass *entry = create ? store.findOrAdd(name) : store.find(name);
  // Relaxed order is enough: the memo is a plain number that entryOfMemo checks against this
  // store's own table, and no other data is published through it.
  if (entry) memo.store(memoOf(entry->slot), std::memory_order_relaxed);
  return entry;
}

} // namespace

ValueClass *SymbolValueStore::findCached(std::u16string_view name, std::atomic<uint64_t> &memo, bool create) {
  // create plays no part on a hit; it matters only once the memo has failed and the name is looked
  // up.
  if (ValueClass *entry = entryOfMemo(memo.load(std::memory_order_relaxed), name)) return entry;
  return findAndRemember(*this, name, memo, create);
}

// --- life cycle ------------------------------------------------------------------------------------------------------

SymbolValueStore::SymbolValueStore() = default;

SymbolValueStore::SymbolValueStore(const SymbolValueStore &other) {
  // Values the owner still holds are not in the entries yet, so copying before settling would lose
  // them in the new store.
  other.settlePending();
  for (int k = 0; k < listCount; ++k) {
    const PointerArrayManagerT<ValueClass> &from = other.lists[k];
    lists[k].reserve(from.inarray);
    for (uint64_t i = 0; i < from.inarray; ++i) {
      // Copies are numbered list by list and not in the order the source made its entries, so a
      // slot here can differ from the one in other. A memo from the source that does not fit is
      // resolved again by name.
      auto copy = std::make_unique<ValueClass>(*from[i]);
      lists[k].add(copy.get());
      addSlot(copy.release()); // the list owns it
    }
  }
}

SymbolValueStore::~SymbolValueStore() {
  // The owner is told before any entry is freed, so drop() still runs while the entries exist.
  dropPending();
  for (int k = listCount; k-- > 0;) lists[k].clear();
}

// --- lookup ----------------------------------------------------------------------------------------------------------

uint64_t SymbolValueStore::lowerBound(const PointerArrayManagerT<ValueClass> &list, std::u16string_view name) {
  // Binary search over the half-open range low to high. With "ba", "bd", "bf" and the name "be":
  // middle 1 holds "bd", which is below, so low becomes 2; middle 2 holds "bf", so high becomes 2
  // and the result is 2, the place where "be" belongs. An empty list gives 0, and a name above all
  // others gives the count.
  uint64_t low = 0;
  uint64_t high = list.inarray;
  while (low < high) {
    uint64_t middle = low + (high - low) / 2;
    if (list[middle]->name.view() < name) low = middle + 1;
    else high = middle;
  }
  return low;
}

// Searches the list directly, without reading or filling the cache and address memos and without
// settling pending values.
int64_t SymbolValueStore::positionOf(int list, std::u16string_view name) const {
  const PointerArrayManagerT<ValueClass> &entries = lists[list];
  uint64_t at = lowerBound(entries, name);
  if (at < entries.inarray && entries[at]->name.view() == name) return static_cast<int64_t>(at);
  return notFound;
}

SymbolValueStore::AddressMemo &SymbolValueStore::addressMemoOf(std::u16string_view name) {
  const auto address = reinterpret_cast<uintptr_t>(name.data());
  // Units lie at even addresses, so the lowest bit is shifted away, and higher bits are mixed in
  // to spread the names. Address 0x1000 gives 0x800 ^ 0x20 = 0x820, and the mask leaves slot 32.
  // The mask needs addressMemoSlots to be a power of two.
  return addressMemo_[((address >> 1) ^ (address >> 7)) & (addressMemoSlots - 1)];
}

void SymbolValueStore::cacheAt(uint32_t slot, ValueClass *entry) {
  cache_[slot] = entry;
  // The pointer counts only once its bit is set: slot 130 is bit 2 of word 2.
  cacheSet_[slot / 64] |= uint64_t{1} << (slot % 64);
  cacheEmpty_ = false;
}

// Tries the cheapest route first: the address memo, then the hash cache, then the binary search in
// the name's list. A success by the later routes refreshes the address memo, so the next request
// with the same units stops at the first step. A miss without create changes no list and no hint.
ValueClass *SymbolValueStore::lookup(std::u16string_view name, bool create, NamePlace *place) {
  AddressMemo &byAddress = addressMemoOf(name);
  // An unused address memo has null units and memo 0, so even a name with null data that matches
  // here is refused by entryOfMemo.
  if (byAddress.units == name.data()) {
    if (ValueClass *entry = entryOfMemo(byAddress.memo, name)) return entry;
  }
  ValueClass *entry = nullptr;
  uint32_t slot = cacheSlotOf(name);
  ValueClass *hit = cachedAt(slot);
  // Different names can share a cache slot, so the name is compared before the hit counts; on a
  // mismatch the list is searched and the slot is taken over by the entry found.
  if (hit && hit->name.view() == name) {
    entry = hit;
  } else {
    int list = listOf(name);
    PointerArrayManagerT<ValueClass> &entries = lists[list];
    uint64_t at = lowerBound(entries, name);
    if (at < entries.inarray && entries[at]->name.view() == name) {
      entry = entries[at];
    } else {
      if (!create) {
        if (place) *place = NamePlace{slot, list, at};
        return nullptr;
      }
      // The entry goes into its list before it is numbered, so a failed insertion leaves no slot
      // pointing to a freed entry. It must be numbered before the address memo below is made from
      // its slot.
      entry = insertOwned(entries, at, std::make_unique<ValueClass>(name));
      addSlot(entry);
    }
    cacheAt(slot, entry);
  }
  byAddress.units = name.data();
  byAddress.memo = memoOf(entry->slot);
  return handedOut(entry);
}

ValueClass *SymbolValueStore::findPlaced(std::u16string_view name, NamePlace &place) {
  // Resetting first ensures that a name that is found leaves list at -1, even when the caller
  // reuses an old place.
  place = NamePlace{};
  try {
    return lookup(name, false, &place);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapFindVariable, e);
  }
}

// place must come from findPlaced for this same name: its cacheSlot is used as given, while remove
// clears only the slot computed from the name.
ValueClass *SymbolValueStore::addAt(std::u16string_view name, const NamePlace &place) {
  try {
    // A place with list -1 never equals a real list, so it ends in the ordinary lookup, which
    // finds or adds the name.
    if (place.list != listOf(name)) return lookup(name, true);
    PointerArrayManagerT<ValueClass> &entries = lists[place.list];
    // The place still holds while its neighbours enclose the name: nothing of that list was added or removed
    // around it since (otherwise the name is looked for again, and may have been added meanwhile).
    const uint64_t at = place.at;
    // For "bc" at position 1 between "ba" and "bd" the place holds. If "bc" was added there
    // meanwhile, it is not below itself, the test fails, and lookup returns the existing entry
    // instead of making a duplicate.
    if (at > entries.inarray || (at > 0 && !(entries[at - 1]->name.view() < name)) ||
        (at < entries.inarray && !(name < entries[at]->name.view())))
      return lookup(name, true);
    ValueClass *entry = insertOwned(entries, at, std::make_unique<ValueClass>(name));
    addSlot(entry);
    cacheAt(place.cacheSlot, entry);
    AddressMemo &byAddress = addressMemoOf(name);
    byAddress.units = name.data();
    byAddress.memo = memoOf(entry->slot);
    return entry;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapFindOrAddVariable, e);
  }
}

ValueClass *SymbolValueStore::find(const StrStore *name) {
  if (!name) return nullptr;
  try {
    return lookup(name->view(), false);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapFindOrAddVariable, e);
  }
}

ValueClass *SymbolValueStore::find(const char16_t *name, size_t length) {
  if (!name) return nullptr;
  try {
    return lookup(measured(name, length), false);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapFindVariable, e);
  }
}

ValueClass *SymbolValueStore::find(std::u16string_view name) {
  try {
    return lookup(name, false);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapFindVariable, e);
  }
}

ValueClass *SymbolValueStore::findOrAdd(const char16_t *name, size_t length) {
  try {
    // Thrown inside the try so that it passes through rethrowWrapped like any other failure of
    // this method.
    if (!name) throw Exception(failNullVariableName);
    return lookup(measured(name, length), true);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapFindOrAddVariable, e);
  }
}

ValueClass *SymbolValueStore::findOrAdd(const StrStore &name) { return findOrAdd(name.view()); }

ValueClass *SymbolValueStore::findOrAdd(std::u16string_view name) {
  try {
    return lookup(name, true);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapFindOrAddVariable, e);
  }
}

bool SymbolValueStore::findPosition(const char16_t *name, int &list, int64_t &position) const {
  if (!name) return false;
  try {
    std::u16string_view key = measured(name, 0);
    // list is set even when the name turns out to be absent; only a null name leaves both results
    // untouched.
    list = listOf(key);
    position = positionOf(list, key);
    return position != notFound;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapFindPosition, e);
  }
}

// --- filling and removing ------------------------------------------------------------------------------------------

void SymbolValueStore::addValueClass(const ValueClass &entry) {
  try {
    std::u16string_view name = entry.name.view();
    int list = listOf(name);
    PointerArrayManagerT<ValueClass> &entries = lists[list];
    uint64_t at = lowerBound(entries, name);
    // Only the value part is assigned to an existing variable. Its name and slot stay, so pointers
    // and memos to it remain good.
    if (at < entries.inarray && entries[at]->name.view() == name) {
      *static_cast<VarStore *>(entries[at]) = entry;
      return;
    }
    // The insertion shifts positions but does not move the entry objects, so cached pointers stay
    // valid while handles into this list may not.
    addSlot(insertOwned(entries, at, std::make_unique<ValueClass>(entry)));
  } catch (const std::exception &e) {
    rethrowWrapped(wrapAddValueClass, e);
  }
}

SymbolValueStore &SymbolValueStore::merge(const SymbolValueStore &other) {
  // Merging a store into itself would change nothing, so it is left out before any settling.
  if (&other == this) return *this;
  try {
    // Settling may add variables to other, so it has to happen before its lists are walked.
    other.settlePending();
    for (int k = 0; k < listCount; ++k) {
      for (uint64_t i = 0; i < other.lists[k].inarray; ++i) addValueClass(*other.lists[k][i]);
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapMergeVariables, e);
  }
  return *this;
}

void SymbolValueStore::remove(const char16_t *name) {
  if (!name) return;
  try {
    std::u16string_view key = measured(name, 0);
    int list = listOf(key);
    int64_t at = positionOf(list, key);
    if (at == notFound) return;
    ValueClass *entry = lists[list][static_cast<uint64_t>(at)];
    if (entry->pending) {
      // The owner must write its values in while the entry still exists; the search is then
      // repeated because the position found before may have shifted.
      settlePending();
      at = positionOf(list, key); // settling may have added variables
      if (at == notFound) return;
      entry = lists[list][static_cast<uint64_t>(at)];
    }
    uint32_t slot = cacheSlotOf(key);
    // The bit is cleared only when the slot remembers this very entry, as another name with the
    // same hash slot may have taken it over. The address memos need no clearing: they hold slot
    // numbers, not pointers, and are checked through the slot table.
    if (cachedAt(slot) == entry) cacheSet_[slot / 64] &= ~(uint64_t{1} << (slot % 64));
    // Must come before removeAt, which frees the entry whose slot is read here.
    dropSlot(entry);
    lists[list].removeAt(static_cast<uint64_t>(at));
  } catch (const std::exception &e) {
    rethrowWrapped(wrapRemoveVariable, e);
  }
}

void SymbolValueStore::dropPending() {
  if (PendingValues *owner = pending_) {
    // Cleared before the call, so a call back into the store during drop() finds no owner left to
    // settle or to tell again.
    pending_ = nullptr;
    owner->drop();
  }
}

void SymbolValueStore::clear() {
  dropPending();
  // The slot table holds bare pointers to the entries, so it is emptied together with the lists;
  // memos kept by tokens then find no slot, or one that is checked by name.
  resetSlots();
  for (int k = 0; k < listCount; ++k) lists[k].clear();
  if (cacheEmpty_) return; // a new store, or one cleared and not looked into since
  std::memset(cacheSet_, 0, sizeof cacheSet_);
  cacheEmpty_ = true;
}

void SymbolValueStore::compact() {
  // Settled first, so that texts the owner writes in are shrunk as well.
  settlePending();
  for (int k = 0; k < listCount; ++k) {
    for (uint64_t i = 0; i < lists[k].inarray; ++i) {
      StrStore *text = lists[k][i]->text;
      // One unit beyond the text is allowed for: a text of 10 units in a block of 11 is left
      // alone, in a block of 12 it is shrunk.
      if (text && text->capacity > text->length + 1) text->shrinkToFit();
    }
    lists[k].shrinkArrayLength();
  }
}

// --- reading and writing by name -----------------------------------------------------------------------------------

StrStore *SymbolValueStore::getString(const char16_t *name) {
  ValueClass *entry = find(name, 0);
  if (!entry) return nullptr;
  // ValueClass::toStrStore hides the base method and gives null for strings, so the call has to
  // name VarStore explicitly.
  if (entry->type == VarStore::typeString) return &entry->VarStore::toStrStore();
  return entry->toStrStore();
}

const char16_t *SymbolValueStore::getStringValue(const char16_t *name) {
  StrStore *text = getString(name);
  return text ? text->c_str() : nullptr;
}

int64_t SymbolValueStore::getInteger(const char16_t *name) {
  ValueClass *entry = find(name, 0);
  // A result of -1 does not tell a missing variable from one that holds -1.
  return entry ? entry->toInt() : -1;
}

void SymbolValueStore::setString(const char16_t *name, const StrStore &text) { findOrAdd(name, 0)->setString(text); }

void SymbolValueStore::setStringTaking(const char16_t *name, StrStore &text) {
  ValueClass *entry = findOrAdd(name, 0);
  entry->resetString() = std::move(text);
}

void SymbolValueStore::setStringValue(const char16_t *name, const char16_t *text) {
  // Returns before findOrAdd, so a null text does not create the variable either.
  if (!text) return;
  findOrAdd(name, 0)->setString(text);
}

void SymbolValueStore::takeString(const char16_t *name, StrStore &target) {
  ValueClass *entry = find(name, 0);
  // Uses find and not findOrAdd, so taking from a missing name does not create it.
  if (!entry || entry->type != VarStore::typeString || !entry->text) {
    target.clear();
    return;
  }
  target = std::move(*entry->text);
}

void SymbolValueStore::setInteger(const char16_t *name, int64_t value) { findOrAdd(name, 0)->setInteger(value); }

namespace {

bool isEmpty(const VarStore *value) {
  if (!value) return true;
  switch (value->type) {
  case VarStore::typeUndefined: return true;
  case VarStore::typeString: return !value->text || value->text->isEmpty();
  case VarStore::typeInteger: return value->integer == 0;
  // -0.0 compares equal to 0.0 and counts as empty; a NaN does not.
  case VarStore::typeFloat: return value->number == 0.0;
  case VarStore::typeArray: return value->arraySize() == 0;
  default: return false;
  }
}

} // namespace

bool SymbolValueStore::isEmptyValue(const char16_t *name) { return isEmpty(find(name, 0)); }

bool SymbolValueStore::isEmptyValue(const StrStore &name) { return isEmpty(find(&name)); }

// --- handles ---------------------------------------------------------------------------------------------------------

int32_t SymbolValueStore::getHandle(const char16_t *name) {
  if (!name) return -1;
  try {
    std::u16string_view key = measured(name, 0);
    int list = listOf(key);
    int64_t at = positionOf(list, key);
    if (at == notFound) return -1;
    // The list number sits above the low 24 bits: list 2, position 5 gives 0x2000005. The highest
    // list, 25, begins at 0x19000000, so a handle stays positive and cannot be confused with -1.
    // Positions must stay below 0x1000000 for the two parts to be separable.
    return static_cast<int32_t>(static_cast<uint32_t>(list) * 0x1000000u + static_cast<uint32_t>(at));
  } catch (const std::exception &e) {
    rethrowWrapped(wrapGetHandle, e);
  }
}

ValueClass *SymbolValueStore::entryOfHandle(int32_t handle) const {
  uint32_t bits = static_cast<uint32_t>(handle);
  // The failure value -1 splits into list 255, which is beyond the 26 lists and gives null, so a
  // result of getHandle can be passed on unchecked.
  uint32_t list = bits >> 24;
  uint64_t position = bits & 0xFFFFFFu;
  if (list >= listCount || position >= lists[list].allocated) return nullptr;
  return handedOut(lists[list][position]);
}

int64_t SymbolValueStore::getArrayCountByHandle(int32_t handle) const {
  const ValueClass *entry = entryOfHandle(handle);
  if (!entry) return -1;
  return entry->arraySize();
}

namespace {

// The value a handle and an element index address: element n of an array (which must exist), or index 0 of any
// other defined value.
VarStore *addressed(ValueClass *entry, int64_t n) {
  if (!entry) return nullptr;
  if (entry->type == VarStore::typeArray) return entry->arrayElement(n);
  // A single value acts like an array of one element, so callers need not ask which kind it is; an
  // undefined variable has no element at all.
  if (n == 0 && entry->type != VarStore::typeUndefined) return entry;
  return nullptr;
}

} // namespace

bool SymbolValueStore::getElementIntegerByHandle(int32_t handle, int64_t n, int64_t &out) const {
  try {
    const VarStore *value = addressed(entryOfHandle(handle), n);
    if (!value) return false;
    out = value->toInt();
    return true;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapElementIntegerByHandle, e);
  }
}

bool SymbolValueStore::getElementIntegerByHandle(int32_t handle, int64_t n, int32_t &out) const {
  // Read into a wide local first, so out keeps its old value when the element is missing.
  int64_t wide = 0;
  if (!getElementIntegerByHandle(handle, n, wide)) return false;
  // Only the low 32 bits are kept: 0x100000001 comes out as 1. Callers that need the full range
  // use the 64-bit overload.
  out = static_cast<int32_t>(wide);
  return true;
}

StrStore *SymbolValueStore::getElementTextByHandle(int32_t handle, int64_t n) {
  try {
    VarStore *value = addressed(entryOfHandle(handle), n);
    if (!value) return nullptr;
    if (value->type == VarStore::typeString) return &value->toStrStore();
    // The number text is written into the variable's own text object, so the result belongs to the
    // variable and must not be freed by the caller.
    return value->numberText();
  } catch (const std::exception &e) {
    rethrowWrapped(wrapElementTextByHandle, e);
  }
}
