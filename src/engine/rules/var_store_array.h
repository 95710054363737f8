#pragma once
// The container payloads of VarStore (var_store.h): the array with optional member names (type 101) and the set of
// texts (types 102 and 103).
//
// VarStoreArray:
// - Slot n of `elements` holds element n or null (an empty slot). `size` is one more than the highest index ever
//   stored; slots from size on are always empty. The slot list grows geometrically, so appending is amortised O(1).
// - `names` (null until the first name) lists the member names in the order they were added; each names one
//   element, a name is unique within its array and no two names share an element. A new name always names a new
//   element at the end (index size), so the names are in the order of their elements' indexes, which keyOfElement
//   searches by halving. The keys are held by value, their names' units in blocks of the list's own
//   (VarStoreNames): a name costs its key and its units, no block of its own.
// - `locations` (null unless the array was read with locations) keeps a source place per element, beside it.
// - Past a few names a hash index (name -> position of the key) makes lookups by name O(1); it is a cache of
//   `names`, which stays the truth (dropNameIndex frees it, the next lookup makes it again).
// - Past a few elements the searches by element text keep a value index: the first position of each element text,
//   case-sensitive and ignoring case, each over the positions 0 .. covered - 1. The first search of each kind makes
//   its table, later ones take in the positions appended since, and every access that may change an element below covered (the
//   non-const accessors) drops it. It is a cache too: a search through it gives the index a scan gives.
//
// VarStoreSet: an ordered set of owned texts, ordered by code units (wcscmp order) or ignoring case (each unit
// lower-cased, then by code units). Two texts equal under the set's order are one member; a case-insensitive set
// keeps the first form it was given. Texts are compared up to their first NUL unit.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/unit_blocks.h"
#include "engine/rules/var_store.h"

// One member name of an array: its units (kept by the array's VarStoreNames) and the element it names.
struct VarStoreKey {
  const char16_t *nameUnits = nullptr;
  uint32_t nameLength = 0;
  uint32_t element = 0; // the index of the element it names

  std::u16string_view nameView() const { return {nameUnits, nameLength}; }
  int64_t index() const { return element; }
};
static_assert(sizeof(VarStoreKey) == 16, "a member name's key is a pointer, a length and an index");

// The member names of an array: the keys in the order of adding, and the units of their names in blocks that never
// move (UnitBlocks), so a key's units stay where they are while names are added. Removing the last key gives its
// units back when they are the last ones kept.
class VarStoreNames {
public:
  // The hash of a name as the name index places it.
  static uint32_t hashOf(std::u16string_view name);

  VarStoreNames();
  // A copy with the same keys in the same order, their units in one block.
  VarStoreNames(const VarStoreNames &other);
  VarStoreNames &operator=(const VarStoreNames &) = delete;

  uint64_t count() const { return keys_.size(); }
  const VarStoreKey &operator[](uint64_t i) const { return keys_[i]; }
  const VarStoreKey &back() const { return keys_.back(); }
  const VarStoreKey *begin() const { return keys_.data(); }
  const VarStoreKey *end() const { return keys_.data() + keys_.size(); }
  // Appends a key naming element index; returns it. A name longer than 2^32 - 1 units, an index from 2^32 - 1 on
  // or a name past 2^32 - 2 names raises Exception "2026123101".
  const VarStoreKey &add(std::u16string_view name, int64_t index);

private:
  std::vector<VarStoreKey> keys_;
  UnitBlocks units_; // the units of the names
};
static_assert(sizeof(VarStoreNames) == 88, "the member names of an array: the keys and the blocks of their units");

struct VarStoreNameIndex;  // the hash index of a large array's names (var_store_array.cpp)
struct VarStoreValueIndex; // the hash index of a large array's element texts (var_store_array.cpp)

struct VarStoreArray {
  // Number of names from which the hash index is kept.
  static constexpr uint64_t nameIndexThreshold = 8;
  // Number of element positions from which a search keeps the value index.
  static constexpr int64_t valueIndexThreshold = 16;

  PointerArrayManagerT<VarStore> elements;                 // owning; slot n holds element n
  std::unique_ptr<VarStoreNames> names;                   // null until the first name
  int64_t size = 0;
  // Null while there are few names, and after dropNameIndex until the next lookup by name.
  mutable std::unique_ptr<VarStoreNameIndex> nameIndex;
  // The places of the elements of an array read with locations (LocatedVarStore, var_store_json.h): slot n the
  // place of element n. Null while no element has a place; copied with the array; removing an element removes its
  // place.
  std::unique_ptr<PointerArrayManagerT<Location>> locations;
  // The value index of the searches (see the head of this file); null while the array is small or after a change.
  mutable std::unique_ptr<VarStoreValueIndex> valueIndex;

  // An empty array without names.
  VarStoreArray();
  // A deep copy: every element cloned (empty slots stay empty), the size, the names with their indexes. Nested
  // arrays are copied level after level, not by recursion, so any depth fits on the stack.
  VarStoreArray(const VarStoreArray &other);
  VarStoreArray &operator=(const VarStoreArray &) = delete;
  // Frees every element, every name and both lists; nested arrays too, level after level without recursion.
  ~VarStoreArray();

  // Element n, or null when n is outside 0 .. size - 1 or the slot is empty. The non-const form lets the caller
  // change the element, so it drops the value index when that covers n.
  const VarStore *at(int64_t n) const;
  VarStore *at(int64_t n);
  // Element n (n >= 0), created undefined in an empty slot; the size becomes n + 1 when n is not below it. Drops
  // the value index when that covers n (an append does not).
  VarStore &elementAt(int64_t n);
  // The first position from start on whose element text (a string's text, a number's number text) equals needle,
  // case-sensitive or ignoring case (u16::toLower unit by unit); -1 when none. Through the value index once the
  // array has valueIndexThreshold positions.
  int64_t findText(std::u16string_view needle, int64_t start, bool caseSensitive) const;

  // The place of element n, or null when it has none.
  const Location *locationAt(int64_t n) const;
  // The place record of element n (n >= 0), created unknown (all fields -1) when missing.
  Location &locationRecordAt(int64_t n);

  // The number of member names.
  uint64_t nameCount() const { return names ? names->count() : 0; }
  // Name i in the order of adding (i below nameCount()).
  const VarStoreKey &nameAt(uint64_t i) const { return (*names)[i]; }
  // The key of a member name, or null. Keys are held by value: the pointer holds until the next name is added.
  const VarStoreKey *findName(std::u16string_view name) const;
  // The element index of a member name; a new name gets index size, a new undefined element there and size + 1.
  int64_t findOrAddName(std::u16string_view name);
  // The key that names element n, or null (the same hold as findName's).
  const VarStoreKey *keyOfElement(int64_t n) const;
  // Frees the hash index of the names (up to 16 bytes a name); the next lookup by name makes it again.
  // For an array whose names were looked up while it was filled and seldom afterwards.
  void dropNameIndex();

private:
  // An array of a copy whose elements are still to be copied from its source.
  struct PendingCopy {
    const VarStoreArray *source;
    VarStoreArray *target;
  };
  // Copies the size, the names and the elements of other into this new array; an element that is an array is made
  // an empty array and listed in pending to be filled from its source.
  void copyLevel(const VarStoreArray &other, std::vector<PendingCopy> &pending);
  // Moves the payload of every element that is an array into pending (the element becomes undefined).
  void takeNestedArrays(std::vector<std::unique_ptr<VarStoreArray>> &pending);
  // Builds the hash index from the names when there are enough of them and it is missing.
  void buildNameIndex() const;
  // Drops the value index when it covers position n.
  void changing(int64_t n);
};

class VarStoreSet {
public:
  // The order of a set: code units, or code units after lower-casing each unit. Transparent over terminated texts.
  struct Order {
    using is_transparent = void;
    bool caseSensitive = true;
    int compare(const char16_t *a, const char16_t *b) const;
    bool operator()(const StrStore *a, const StrStore *b) const { return compare(a->c_str(), b->c_str()) < 0; }
    bool operator()(const StrStore *a, const char16_t *b) const { return compare(a->c_str(), b) < 0; }
    bool operator()(const char16_t *a, const StrStore *b) const { return compare(a, b->c_str()) < 0; }
  };
  using Members = std::set<StrStore *, Order>;

  // An empty set of the given order.
  explicit VarStoreSet(bool caseSensitive);
  VarStoreSet(const VarStoreSet &) = delete;
  VarStoreSet &operator=(const VarStoreSet &) = delete;
  // Frees every member text.
  ~VarStoreSet();

  bool caseSensitive() const { return members.key_comp().caseSensitive; }
  uint64_t size() const { return members.size(); }
  Members::const_iterator begin() const { return members.begin(); }
  Members::const_iterator end() const { return members.end(); }

  // The member equal to text under the order, or null (a null text reads as empty).
  const StrStore *find(const char16_t *text) const;
  // Inserts a copy of text unless an equal member is present; returns whether it inserted.
  bool insertCopy(const StrStore &text);
  // Takes ownership of text (a value's text object, var_store_texts.h) unless an equal member is present; returns
  // whether it did (when not, the caller still owns text).
  bool insertOwned(StrStore *text);

private:
  Members members;
};
