#pragma once
// The named variables of the rule language.
//
// ValueClass: one variable, a VarStore followed by its name (without the leading "$" that programs write).
//
// SymbolValueStore: the table of variables of one interpreter or one job handle.
// - 26 lists by the first unit of the name: a-z / A-Z go to lists 0 to 25; any other first unit and the empty name
//   go to list 25. Each list is sorted by code units and holds a name once; comparisons are case-sensitive.
// - A cache of 2048 slots remembers, for each hash of a name, the entry last found under it: a repeated lookup costs
//   one hash and one comparison. The cache is only a hint; the lists are the truth. Removing entries clears the slots
//   that point to them.
// - A slot table numbers the entries in the order they were made, so that a program token can keep the slot its
//   name resolved to (findCached): a later reference costs no hash and no search. A memo is only a hint: it is used
//   when its slot holds an entry and that entry has the name, which is then the store's variable of that name (a
//   store holds a name once). So a memo made in another store is taken where that store numbered the name the same
//   way (the next job's store, made by the same programs in the same order), and a memo of a slot that a clear, a
//   removal or the table's compaction gave to another name, or of no slot of this store, is found by name again.
// - A handle names an entry by place: list number * 0x1000000 + position in the list. It stays valid only until the
//   next insertion or removal in that list.
// - Wide-text names with a length take exactly that many units (length 0: measured to the terminator).
// - Operations wrap exceptions raised inside them into a new Exception whose text starts with their own id
//   (rethrowWrapped). Absent names are not errors: lookups give null, false or -1.
// - Pending values: the store's owner may keep the values of some variables outside the store for a while (the
//   links a run records, kept in a compact record of their own) and mark those entries pending. Before the store
//   hands out a pending entry (a lookup, a memo, a handle), copies one (a copy, merge) or removes one, it has the
//   owner write the values in (PendingValues::settle), so that every reader sees them where they belong; clearing
//   or destroying the store tells the owner to forget them instead (PendingValues::drop).
// - No lock: one thread at a time.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_small.h"
#include "engine/rules/var_store.h"

class ValueClass : public VarStore {
public:
  StrStoreSmall name;
  uint32_t slot = 0; // its place in the slot table of the store that holds it (SymbolValueStore::findCached)
  bool pending = false; // the store's owner still holds values of it (SymbolValueStore::setPending); never copied

  ValueClass() = default;
  // A variable of that name and an undefined value.
  explicit ValueClass(std::u16string_view variableName);
  // The same name and a copy of the value (VarStore::operator=).
  ValueClass(const ValueClass &other);
  ValueClass &operator=(const ValueClass &) = delete;

  // Integer and float: their number text (written into the text object); null for every other kind, strings
  // included.
  StrStore *toStrStore() { return numberText(); }
};

// The owner of a store's pending values (see the top of this file).
class PendingValues {
public:
  // Writes the pending values into their variables and unmarks their entries; the store no longer names the owner.
  virtual void settle() = 0;
  // Forgets the pending values: the store is being emptied or destroyed.
  virtual void drop() = 0;

protected:
  ~PendingValues() = default;
};

class SymbolValueStore {
public:
  static constexpr int listCount = 26;
  static constexpr uint32_t cacheSlots = 2048;
  static constexpr int64_t notFound = -1000000001;

  PointerArrayManagerT<ValueClass> lists[listCount]; // owning, sorted by code units

  // The entry the cache remembers at a slot (cacheSlotOf), or null.
  ValueClass *cachedAt(uint32_t slot) const {
    return (cacheSet_[slot / 64] >> (slot % 64) & 1) != 0 ? cache_[slot] : nullptr;
  }

  // 26 empty lists, an empty cache.
  SymbolValueStore();
  // Every list copied with a copy of each entry; an empty cache.
  SymbolValueStore(const SymbolValueStore &other);
  SymbolValueStore &operator=(const SymbolValueStore &) = delete;
  // Frees the lists from the last to the first with their entries.
  ~SymbolValueStore();

  // The list a name belongs to (see the top of this file).
  static int listOf(std::u16string_view name);
  // The cache slot of a name: the lookup3 hash of its UTF-16 units (little-endian bytes, initial value 0) & 0x7FF.
  static uint32_t cacheSlotOf(std::u16string_view name);

  // --- lookup ----------------------------------------------------------------------------------------------------

  // The variable of that name, or null (also for a null name). A hit is remembered in the cache.
  ValueClass *find(const StrStore *name);
  ValueClass *find(const char16_t *name, size_t length);
  ValueClass *find(std::u16string_view name);
  // As find / findOrAdd (create), with memo (a program token's resolvedSlot) remembering where the name was found:
  // while the variable keeps its slot, a repeated lookup with the same memo is one comparison of the name, without
  // hash or search. memo is read and written atomically (tokens are shared between threads).
  ValueClass *findCached(std::u16string_view name, std::atomic<uint64_t> &memo, bool create);
  // As find; a missing name is added as a new undefined variable. A null name raises Exception
  // "2011041209: Exception: 2012051808".
  ValueClass *findOrAdd(const char16_t *name, size_t length);
  ValueClass *findOrAdd(const StrStore &name);
  ValueClass *findOrAdd(std::u16string_view name);
  // Where a missing name would go, as find found it (list -1: not found out): addAt adds the name there without
  // looking for it again.
  struct NamePlace {
    uint32_t cacheSlot = 0;
    int list = -1;
    uint64_t at = 0;
  };
  // find, which on a miss also tells where the name would go (place; list -1 when the name was found).
  ValueClass *findPlaced(std::u16string_view name, NamePlace &place);
  // findOrAdd of a name that findPlaced did not find, at the place it gave (found again by name when the store was
  // changed around that place since).
  ValueClass *addAt(std::u16string_view name, const NamePlace &place);
  // True with the list number and the position of the name; false with position notFound when absent; a null name
  // gives false and sets nothing.
  bool findPosition(const char16_t *name, int &list, int64_t &position) const;

  // --- filling and removing ------------------------------------------------------------------------------------

  // When the entry's name exists here, its value is assigned from the entry; otherwise a copy of the entry is
  // inserted at its place. The cache is not touched.
  void addValueClass(const ValueClass &entry);
  // addValueClass for every entry of other, list by list from list 0, each in order. Returns this store.
  SymbolValueStore &merge(const SymbolValueStore &other);
  // Removes the variable of that name (nothing when absent or null).
  void remove(const char16_t *name);
  // Removes every variable and empties the cache.
  void clear();
  // Shrinks every variable's text block to its text and every list's slots to its count.
  void compact();

  // --- reading and writing by name -----------------------------------------------------------------------------

  // A string's text object, an integer's or float's number text; null when missing or of another kind.
  StrStore *getString(const char16_t *name);
  // The same as a wide text (the empty text for a string without block); null when missing or of another kind.
  const char16_t *getStringValue(const char16_t *name);
  // -1 when the variable is missing; otherwise its integer reading (VarStore::toInt).
  int64_t getInteger(const char16_t *name);
  // The variable (created when missing) becomes a string holding a copy of text.
  void setString(const char16_t *name, const StrStore &text);
  // The variable (created when missing) becomes a string that takes text's block; text is left empty.
  void setStringTaking(const char16_t *name, StrStore &text);
  // The variable (created when missing) becomes a string holding a copy of text; a null text does nothing.
  void setStringValue(const char16_t *name, const char16_t *text);
  // A string variable with a text object hands its block to target (target's old block is freed) and keeps the
  // empty text; otherwise target is emptied (its block kept) and no variable changes.
  void takeString(const char16_t *name, StrStore &target);
  // The variable (created when missing) becomes that integer.
  void setInteger(const char16_t *name, int64_t value);
  // True when the variable is missing or empty: undefined, a string with an empty text, integer 0, float 0.0, an
  // array of size 0. Node pointers, sets, locations and functions are never empty.
  bool isEmptyValue(const char16_t *name);
  bool isEmptyValue(const StrStore &name);

  // --- pending values ------------------------------------------------------------------------------------------

  // Names the owner of the entries marked pending (null: none). An owner named before is neither settled nor told.
  void setPending(PendingValues *owner) { pending_ = owner; }
  PendingValues *pendingOwner() const { return pending_; }
  // Has the owner write its pending values in (nothing when there are none).
  void settlePending() const {
    if (PendingValues *owner = pending_) {
      pending_ = nullptr;
      owner->settle();
    }
  }

  // --- handles -----------------------------------------------------------------------------------------------------

  // The handle of a variable; -1 when the name is null or absent.
  int32_t getHandle(const char16_t *name);
  // The size of the array a variable holds; 0 when it is not an array; -1 for a bad handle.
  int64_t getArrayCountByHandle(int32_t handle) const;
  // Element n of an array variable (which must exist), or index 0 of any other defined variable, read as an integer
  // (VarStore::toInt). False for a bad handle or a missing element.
  bool getElementIntegerByHandle(int32_t handle, int64_t n, int32_t &out) const;
  bool getElementIntegerByHandle(int32_t handle, int64_t n, int64_t &out) const;
  // The same addressing: a string gives its text object, an integer or float its number text; null otherwise.
  StrStore *getElementTextByHandle(int32_t handle, int64_t n);

private:
  std::vector<ValueClass *> slots_; // the slot table: every entry once, at its slot; null for a removed entry
  uint32_t emptySlots_ = 0;         // null slots of the table
  bool cacheEmpty_ = true;          // no slot of the cache was set since it was last emptied: clear leaves it alone
  // The cache: a slot is read only where its bit in cacheSet_ is set, so making or emptying the store clears the
  // 256 bytes of bits and never the 16 KB of slots.
  ValueClass *cache_[cacheSlots];
  uint64_t cacheSet_[cacheSlots / 64] = {};
  mutable PendingValues *pending_ = nullptr; // the owner of the entries marked pending, or null
  // Where names were last found, by the address of the name's units: the code that asks for a variable by name asks
  // with the same literal (or the same token's text) again and again, and a hit here needs no hash. A hint checked
  // like a token's memo (findCached), so an address that now holds another name is never taken for a hit.
  struct AddressMemo {
    const char16_t *units = nullptr;
    uint64_t memo = 0; // as a token's memo
  };
  static constexpr uint32_t addressMemoSlots = 64;
  AddressMemo addressMemo_[addressMemoSlots];
  // The address memo of the slot of name's units.
  AddressMemo &addressMemoOf(std::u16string_view name);

  // Gives the entry the next slot of the table.
  void addSlot(ValueClass *entry);
  // Empties the entry's slot; compacts the table when most of it is empty.
  void dropSlot(const ValueClass *entry);
  // An empty slot table.
  void resetSlots();
  // The entry a handle names, or null for a bad handle.
  ValueClass *entryOfHandle(int32_t handle) const;
  // The position of the first entry of list whose name is not below name.
  static uint64_t lowerBound(const PointerArrayManagerT<ValueClass> &list, std::u16string_view name);
  // The position of name in its list, or notFound.
  int64_t positionOf(int list, std::u16string_view name) const;
  // The lookup without the exception wrapping; create adds a missing name.
  ValueClass *lookup(std::u16string_view name, bool create, NamePlace *place = nullptr);
  // The cache slot set to entry.
  void cacheAt(uint32_t slot, ValueClass *entry);
  // The entry a memo names when its slot holds an entry of that name; null otherwise.
  ValueClass *entryOfMemo(uint64_t memo, std::u16string_view name) const;
  // An entry about to be handed out, its pending values written in first.
  ValueClass *handedOut(ValueClass *entry) const {
    if (entry && entry->pending) settlePending();
    return entry;
  }
  // Tells the owner of pending values to forget them.
  void dropPending();
};
