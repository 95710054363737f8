// Arrays with member names and sets of texts: the payloads and the VarStore operations on them.
#include "engine/rules/var_store_array.h"
#include "engine/rules/rules_ids.h"
#include "engine/rules/var_store_texts.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <functional>
#include <vector>

#include "base/exception.h"
#include "base/no_case_words.h"
#include "base/open_slots.h"
#include "base/text_search.h"
#include "engine/rules/var_store_numbers.h"
#include "platform/text.h"

using namespace rules_ids;

using namespace var_store_numbers;

// --- VarStoreArray -------------------------------------------------------------------------------------------------

// The units of the first block of an array's names, and the most a later block takes (a longer name gets a block
// of its own length).
constexpr size_t firstNameBlockUnits = 64;
constexpr size_t largestNameBlockUnits = 32768;

uint32_t VarStoreNames::hashOf(std::u16string_view name) {
  const uint64_t h = std::hash<std::u16string_view>{}(name);
  return static_cast<uint32_t>(h ^ (h >> 32));
}

VarStoreNames::VarStoreNames() : units_(firstNameBlockUnits, largestNameBlockUnits) {}

VarStoreNames::VarStoreNames(const VarStoreNames &other) : VarStoreNames() {
  size_t units = 0;
  for (const VarStoreKey &key : other.keys_) units += key.nameLength;
  units_.reserve(units);
  keys_.reserve(other.keys_.size());
  for (const VarStoreKey &key : other.keys_) {
    VarStoreKey copy = key;
    copy.nameUnits = units_.keep(key.nameView());
    keys_.push_back(copy);
  }
}

const VarStoreKey &VarStoreNames::add(std::u16string_view name, int64_t index) {
  // The length, the index and the name index's slots are 32 bits (the slots hold a position plus one).
  if (name.size() > UINT32_MAX || index < 0 || index >= int64_t{UINT32_MAX} || keys_.size() >= UINT32_MAX - 1)
    throw Exception(failLongKey);
  VarStoreKey key;
  key.nameUnits = units_.keep(name);
  key.nameLength = static_cast<uint32_t>(name.size());
  key.element = static_cast<uint32_t>(index);
  keys_.push_back(key);
  return keys_.back();
}

// The hash index of a large array's names: 32-bit slots holding the position of a key plus one (0: empty), open
// addressing probed linearly from the name's hash (VarStoreNames::hashOf, made again where a key is placed), at
// most half full (doubled when it would be more). The keys' names stay unchanged while they are listed.
struct VarStoreNameIndex {
  std::vector<uint32_t> slots; // a power of two in size, or none
  size_t used = 0;

  void reserve(size_t n) {
    size_t size = minimumSize;
    while (size < n * 2) size *= 2;
    if (size > slots.size()) regrow(size, nullptr);
  }
  // Lists the key at position (the last one of names).
  void add(const VarStoreNames &names, uint64_t position) {
    if ((used + 1) * 2 > slots.size()) regrow(std::max(minimumSize, slots.size() * 2), &names);
    place(names, position);
    ++used;
  }
  // The position of the key named name, whose hash is hash; -1 when none.
  int64_t find(const VarStoreNames &names, std::u16string_view name, uint32_t hash) const {
    if (slots.empty()) return -1;
    const size_t mask = slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint32_t slot = slots[i];
      if (slot == 0) return -1;
      if (names[slot - 1].nameView() == name) return slot - 1;
    }
  }

private:
  static constexpr size_t minimumSize = 16;
  static size_t homeOf(const VarStoreKey &key) { return VarStoreNames::hashOf(key.nameView()); }
  void place(const VarStoreNames &names, uint64_t position) {
    const size_t mask = slots.size() - 1;
    size_t at = homeOf(names[position]) & mask;
    while (slots[at]) at = (at + 1) & mask;
    slots[at] = static_cast<uint32_t>(position + 1);
  }
  void regrow(size_t size, const VarStoreNames *names) {
    std::vector<uint32_t> old(size, 0);
    old.swap(slots);
    if (!names) return; // reserved before any key is listed
    for (uint32_t slot : old)
      if (slot) place(*names, slot - 1);
  }
};

// The first position of each element text by the hash of the text, over the positions 0 .. covered - 1: one table
// compares exactly, the other ignoring case (NoCaseWordMap's hash, which lower-cases as the case-insensitive
// comparison does); each is made by the first search of its kind. A hash names the first position of any text with
// that hash; a search compares that element with its needle and, in the rare case of two texts sharing a hash, goes
// on with a scan from there. The slots lie in one block (open addressing, linear probing, at most half full), so
// taking in a position allocates nothing of its own.
class FirstPositionTable {
public:
  int64_t covered = 0;

  // The position kept for hash; -1 when none.
  int64_t find(uint64_t hash) const {
    if (slots_.empty()) return -1;
    for (size_t i = hash & mask();; i = (i + 1) & mask()) {
      const Slot &slot = slots_[i];
      if (slot.position < 0) return -1;
      if (slot.hash == hash) return slot.position;
    }
  }
  // Keeps position for hash unless the hash already has one.
  void add(uint64_t hash, int64_t position) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    for (size_t i = hash & mask();; i = (i + 1) & mask()) {
      Slot &slot = slots_[i];
      if (slot.position < 0) {
        slot = {hash, position};
        ++used_;
        return;
      }
      if (slot.hash == hash) return;
    }
  }

private:
  struct Slot {
    uint64_t hash = 0;
    int64_t position = -1; // -1: empty
  };
  size_t mask() const { return slots_.size() - 1; }
  void grow() {
    regrowOpenSlots(slots_, slots_.empty() ? 64 : slots_.size() * 2,
                    [](const Slot &slot) { return slot.position >= 0; });
  }

  std::vector<Slot> slots_; // a power of two in size, or none
  size_t used_ = 0;
};

struct VarStoreValueIndex {
  FirstPositionTable exact;
  FirstPositionTable folded;
};

// Arrays nest without bound (a program builds one level per index of a chain or per round of a loop), so copying
// and freeing walk the levels with a list of pending arrays instead of one stack frame per level.

VarStoreArray::VarStoreArray() = default; // here, where the name index is a complete type

VarStoreArray::VarStoreArray(const VarStoreArray &other) {
  std::vector<PendingCopy> pending;
  copyLevel(other, pending);
  while (!pending.empty()) {
    const PendingCopy next = pending.back();
    pending.pop_back();
    next.target->copyLevel(*next.source, pending);
  }
}

void VarStoreArray::copyLevel(const VarStoreArray &other, std::vector<PendingCopy> &pending) {
  size = other.size;
  if (other.size > 0) {
    elements.reserve(static_cast<uint64_t>(other.size));
    for (int64_t i = 0; i < other.size; ++i) {
      const VarStore *element = other.at(i);
      if (!element) continue;
      // An array element is placed empty (as assignment makes it) and filled later from the list.
      auto copy = std::make_unique<VarStore>();
      if (element->isArray())
        copy->setType(VarStore::typeArray);
      else
        *copy = *element;
      VarStore *placed = copy.release();
      elements.setPointer(placed, static_cast<uint64_t>(i), false);
      if (placed->isArray()) pending.push_back({element->array, placed->array});
    }
  }
  if (other.locations) locations = std::make_unique<PointerArrayManagerT<Location>>(*other.locations);
  if (other.names) {
    names = std::make_unique<VarStoreNames>(*other.names);
    buildNameIndex();
  }
}

VarStoreArray::~VarStoreArray() {
  // The arrays inside this one are taken out of their elements and freed here, level after level, each after its
  // own inner arrays were taken out: no destructor below this one meets a nested array.
  std::vector<std::unique_ptr<VarStoreArray>> pending;
  takeNestedArrays(pending);
  while (!pending.empty()) {
    std::unique_ptr<VarStoreArray> next = std::move(pending.back());
    pending.pop_back();
    next->takeNestedArrays(pending);
  }
}

void VarStoreArray::takeNestedArrays(std::vector<std::unique_ptr<VarStoreArray>> &pending) {
  for (int64_t i = 0; i < size; ++i) {
    VarStore *element = at(i);
    if (!element || !element->isArray()) continue;
    pending.emplace_back(element->array);
    element->array = nullptr;
    element->type = VarStore::typeUndefined;
  }
}

const VarStore *VarStoreArray::at(int64_t n) const {
  if (n < 0 || n >= size || static_cast<uint64_t>(n) >= elements.allocated) return nullptr;
  return elements[static_cast<uint64_t>(n)];
}

VarStore *VarStoreArray::at(int64_t n) {
  if (n < 0 || n >= size || static_cast<uint64_t>(n) >= elements.allocated) return nullptr;
  changing(n);
  return elements[static_cast<uint64_t>(n)];
}

void VarStoreArray::changing(int64_t n) {
  if (valueIndex && (n < valueIndex->exact.covered || n < valueIndex->folded.covered)) valueIndex.reset();
}

VarStore &VarStoreArray::elementAt(int64_t n) {
  changing(n);
  uint64_t slot = static_cast<uint64_t>(n);
  if (slot >= elements.allocated)
    elements.reserve(std::max(slot + 1, PointerArrayCore::growthTarget(elements.allocated)));
  VarStore *element = elements[slot];
  if (!element) {
    element = new VarStore();
    elements.setPointer(element, slot, false);
  }
  if (n >= size) size = n + 1;
  return *element;
}

const Location *VarStoreArray::locationAt(int64_t n) const {
  if (!locations || n < 0 || static_cast<uint64_t>(n) >= locations->allocated) return nullptr;
  return (*locations)[static_cast<uint64_t>(n)];
}

Location &VarStoreArray::locationRecordAt(int64_t n) {
  if (!locations) locations = std::make_unique<PointerArrayManagerT<Location>>();
  const uint64_t slot = static_cast<uint64_t>(n);
  if (slot >= locations->allocated)
    locations->reserve(std::max(slot + 1, PointerArrayCore::growthTarget(locations->allocated)));
  Location *place = (*locations)[slot];
  if (!place) {
    place = new Location();
    locations->setPointer(place, slot, false);
  }
  return *place;
}

const VarStoreKey *VarStoreArray::findName(std::u16string_view name) const {
  if (!names) return nullptr;
  if (!nameIndex && names->count() >= nameIndexThreshold) buildNameIndex(); // dropped: made again
  if (nameIndex) {
    const int64_t position = nameIndex->find(*names, name, VarStoreNames::hashOf(name));
    return position < 0 ? nullptr : &(*names)[static_cast<uint64_t>(position)];
  }
  for (const VarStoreKey &key : *names)
    if (key.nameView() == name) return &key;
  return nullptr;
}

int64_t VarStoreArray::findOrAddName(std::u16string_view name) {
  if (const VarStoreKey *key = findName(name)) return key->index();
  if (!names) names = std::make_unique<VarStoreNames>();
  const int64_t index = names->add(name, size).index();
  if (nameIndex)
    nameIndex->add(*names, names->count() - 1);
  else
    buildNameIndex();
  elementAt(index);
  return index;
}

const VarStoreKey *VarStoreArray::keyOfElement(int64_t n) const {
  if (!names) return nullptr;
  // Name n names element n when the names were given in the elements' order (each names one element); otherwise
  // the names, ordered by their elements' indexes, are searched by halving.
  if (n >= 0 && static_cast<uint64_t>(n) < names->count() && (*names)[static_cast<uint64_t>(n)].index() == n)
    return &(*names)[static_cast<uint64_t>(n)];
  const auto before = [](const VarStoreKey &key, int64_t wanted) { return key.index() < wanted; };
  const VarStoreKey *found = std::lower_bound(names->begin(), names->end(), n, before);
  return found != names->end() && found->index() == n ? found : nullptr;
}

void VarStoreArray::dropNameIndex() { nameIndex.reset(); }

void VarStoreArray::buildNameIndex() const {
  if (nameIndex || !names || names->count() < nameIndexThreshold) return;
  nameIndex = std::make_unique<VarStoreNameIndex>();
  nameIndex->reserve(names->count());
  for (uint64_t i = 0; i < names->count(); ++i) nameIndex->add(*names, i);
}

// --- VarStoreSet ---------------------------------------------------------------------------------------------------

int VarStoreSet::Order::compare(const char16_t *a, const char16_t *b) const {
  return caseSensitive ? u16::compare(a, b) : u16::compareNoCase(a, b);
}

VarStoreSet::VarStoreSet(bool caseSensitive) : members(Order{caseSensitive}) {}

VarStoreSet::~VarStoreSet() {
  for (StrStore *member : members) freeValueText(member);
}

const StrStore *VarStoreSet::find(const char16_t *text) const {
  auto found = members.find(text ? text : u"");
  return found == members.end() ? nullptr : *found;
}

bool VarStoreSet::insertCopy(const StrStore &text) {
  if (members.find(text.c_str()) != members.end()) return false;
  members.insert(newValueText(&text));
  return true;
}

bool VarStoreSet::insertOwned(StrStore *text) { return members.insert(text).second; }

// --- VarStore: arrays ----------------------------------------------------------------------------------------------

namespace {

// The text of an element as the searches read it: a string's text, a number's number text; false for other kinds
// and empty slots. buf holds the number text.
bool elementText(const VarStore *element, char16_t *buf, std::u16string_view &out) {
  if (!element) return false;
  switch (element->type) {
  case VarStore::typeString: out = element->stringView(); return true;
  case VarStore::typeInteger: out = formatInteger(buf, element->integer); return true;
  case VarStore::typeFloat: out = formatFloat(buf, element->number); return true;
  default: return false;
  }
}

// The index of the first element from start on whose text equals needle; -1 when none.
int64_t scanElements(const VarStoreArray &items, std::u16string_view needle, int64_t start, bool caseSensitive) {
  char16_t buf[numberBufferSize];
  for (int64_t i = std::max<int64_t>(start, 0); i < items.size; ++i) {
    std::u16string_view candidate;
    if (!elementText(items.at(i), buf, candidate)) continue;
    if (viewEquals(candidate, needle, !caseSensitive)) return i;
  }
  return -1;
}

uint64_t exactHash(std::u16string_view text) { return std::hash<std::u16string_view>()(text); }
// (the word table's hash: it folds four ASCII units at a time; equal texts ignoring case hash alike, as u16::toLower
// folds them)
uint64_t foldedHash(std::u16string_view text) { return NoCaseWordMap<const VarStore>::hashOf(text); }

int64_t searchElements(const VarStoreArray &items, std::u16string_view needle, int64_t start, bool caseSensitive) {
  return items.findText(needle, start, caseSensitive);
}

} // namespace

int64_t VarStoreArray::findText(std::u16string_view needle, int64_t start, bool caseSensitive) const {
  if (start < 0) start = 0;
  if (size < valueIndexThreshold) return scanElements(*this, needle, start, caseSensitive);
  if (!valueIndex) valueIndex = std::make_unique<VarStoreValueIndex>();
  FirstPositionTable &table = caseSensitive ? valueIndex->exact : valueIndex->folded;
  if (table.covered < size) {
    char16_t buf[numberBufferSize];
    for (int64_t i = table.covered; i < size; ++i) {
      std::u16string_view text;
      if (!elementText(at(i), buf, text)) continue;
      table.add(caseSensitive ? exactHash(text) : foldedHash(text), i);
    }
    table.covered = size;
  }
  const int64_t first = table.find(caseSensitive ? exactHash(needle) : foldedHash(needle));
  if (first < 0) return -1;
  // The first position of the needle's hash: the answer when it holds the needle and lies at or after start.
  if (first >= start) {
    char16_t buf[numberBufferSize];
    std::u16string_view text;
    if (elementText(at(first), buf, text) && viewEquals(text, needle, !caseSensitive)) return first;
    return scanElements(*this, needle, first + 1, caseSensitive);
  }
  return scanElements(*this, needle, start, caseSensitive);
}

VarStoreArray &VarStore::ensureArray() {
  if (type != typeArray) setType(typeArray);
  return *array;
}

int64_t VarStore::arraySize() const { return type == typeArray ? array->size : 0; }

const VarStore *VarStore::arrayElement(int64_t n) const {
  return type == typeArray ? static_cast<const VarStoreArray *>(array)->at(n) : nullptr;
}

VarStore *VarStore::arrayElement(int64_t n) { return type == typeArray ? array->at(n) : nullptr; }

VarStore &VarStore::arrayElementAt(int64_t n) { return ensureArray().elementAt(n); }

VarStore *VarStore::elementAtCreate(int64_t n) {
  if (n < 0) return nullptr;
  return &arrayElementAt(n);
}

int64_t VarStore::addKey(const char16_t *name, size_t length) {
  if (!name) throw Exception(failNullKey);
  if (length == 0) length = u16::length(name);
  return findOrAddKey(std::u16string_view(name, length));
}

int64_t VarStore::findOrAddKey(const StrStore &name) { return findOrAddKey(name.view()); }

int64_t VarStore::findOrAddKey(std::u16string_view name) { return ensureArray().findOrAddName(name); }

bool VarStore::findKey(const StrStore &name, int64_t &index) const {
  if (type != typeArray) return false;
  const VarStoreKey *key = array->findName(name.view());
  if (!key) return false;
  index = key->index();
  return true;
}

bool VarStore::indexOfKeyText(const char16_t *name, size_t length, int64_t &index) const {
  if (!name || type != typeArray) return false;
  if (length == 0) length = u16::length(name);
  const VarStoreKey *key = array->findName(std::u16string_view(name, length));
  if (!key) return false;
  index = key->index();
  return true;
}

VarStore *VarStore::elementForKey(const VarStore &key, uint32_t flags) {
  if (key.type != typeString) return nullptr;
  std::u16string_view name = key.stringView();
  if (name.empty() && !(flags & allowEmptyKey)) return nullptr;
  // The key's text survives the change to an array: a type change keeps the text object, and a key inside an
  // array that this value already is stays where it is.
  VarStoreArray &items = ensureArray();
  return &items.elementAt(items.findOrAddName(name));
}

StrStore *VarStore::arrayStringAt(const char16_t *source, const char16_t *name, size_t length) {
  ensureArray();
  int64_t index = addKey(name, length);
  VarStore *element = array->at(index);
  if (!element) return nullptr;
  element->setString(source);
  return element->text;
}

bool VarStore::setMemberInteger(const char16_t *name, size_t length, int64_t value) {
  ensureArray();
  int64_t index = addKey(name, length);
  VarStore *element = array->at(index);
  if (!element) return false;
  element->setInteger(value);
  return true;
}

int64_t VarStore::arrayPushString(const StrStore &source) {
  VarStoreArray &items = ensureArray();
  int64_t index = items.size;
  if (&source == text) { // the old text object of a value that just became an array
    StrStore copy(source);
    items.elementAt(index).setString(copy);
  } else {
    items.elementAt(index).setString(source);
  }
  return index;
}

int64_t VarStore::arraySearch(const char16_t *needle, int64_t start, bool caseSensitive) const {
  if (type != typeArray || !needle || array->size == 0) return -1;
  try {
    return searchElements(*array, std::u16string_view(needle, u16::length(needle)), start, caseSensitive);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapArraySearch, e);
  }
}

int64_t VarStore::arrayIndexOf(const StrStore &needle, int64_t start, bool caseSensitive) const {
  return arrayIndexOf(needle.view(), start, caseSensitive);
}

int64_t VarStore::arrayIndexOf(std::u16string_view needle, int64_t start, bool caseSensitive) const {
  if (type != typeArray || array->size == 0) return -1;
  try {
    return searchElements(*array, needle, start, caseSensitive);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapArrayIndexOf, e);
  }
}

int64_t VarStore::countMatches(const StrStore &needle, int64_t start, bool caseSensitive) const {
  if (type != typeArray) return 0;
  try {
    int64_t count = 0;
    for (int64_t i = searchElements(*array, needle.view(), start, caseSensitive); i >= 0;
         i = searchElements(*array, needle.view(), i + 1, caseSensitive)) {
      ++count;
    }
    return count;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapCountMatches, e);
  }
}

int64_t VarStore::countMatchesNoCase(const StrStore &needle) const {
  switch (type) {
  case typeString: return viewEquals(stringView(), needle.view(), true) ? 1 : 0;
  case typeArray: return countMatches(needle, 0, false);
  case typeSetCase:
  case typeSetNoCase: return set->find(needle.c_str()) ? 1 : 0;
  default: return 0;
  }
}

bool VarStore::hasValue(const StrStore *needle, bool caseSensitive) const {
  if (!needle) return false;
  if (type == typeArray) return arrayIndexOf(*needle, 0, caseSensitive) >= 0;
  if (isSet()) return !needle->isEmpty() && set->find(needle->c_str()) != nullptr;
  return false;
}

void VarStore::trimElements(int mode) {
  if (type != typeArray || (mode != trimWhiteSpace && mode != trimHtmlSpace)) return;
  // An explicit stack of the arrays being walked, with the next index of each: arrays nest as deep as a program
  // makes them, and the walk takes no stack per level.
  struct Frame {
    VarStoreArray *items;
    int64_t next;
  };
  std::vector<Frame> stack{{array, 0}};
  while (!stack.empty()) {
    Frame &top = stack.back();
    if (top.next >= top.items->size) {
      stack.pop_back();
      continue;
    }
    VarStore *element = top.items->at(top.next++);
    if (!element) continue;
    if (element->type == typeString && element->text) {
      if (mode == trimWhiteSpace)
        element->text->trim();
      else
        element->text->trimHtmlSpace();
    } else if (element->type == typeArray) {
      stack.push_back({element->array, 0});
    }
  }
}

bool VarStore::nestedDeeperThan(uint32_t levels) const {
  if (type != typeArray || !array) return false;
  // The open arrays of the walk, each with the index of its next element.
  struct Open {
    const VarStoreArray *items;
    int64_t next;
  };
  std::vector<Open> open{{array, 0}};
  while (!open.empty()) {
    if (open.size() > levels) return true;
    Open &top = open.back();
    if (top.next >= top.items->size) {
      open.pop_back();
      continue;
    }
    const VarStore *item = top.items->at(top.next++);
    if (item && item->type == typeArray && item->array) open.push_back({item->array, 0});
  }
  return false;
}

// --- VarStore: sets ------------------------------------------------------------------------------------------------

void VarStore::addToSet(const StrStore &member) {
  if (member.isEmpty() || !isSet()) return;
  set->insertCopy(member);
}

const StrStore *VarStore::findInSet(const StrStore &needle) const {
  if (!isSet()) return nullptr;
  return set->find(needle.c_str());
}

void VarStore::moveIntoSet(VarStore &operand) {
  if (!isSet() || operand.type != typeString || !operand.text || operand.text->isEmpty()) return;
  if (set->find(operand.text->c_str())) return;
  set->insertOwned(operand.text);
  operand.text = nullptr;
  operand.type = typeUndefined;
}
