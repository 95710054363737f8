// KZNodeClass: building, copying, comparing, changing and freeing trees; the attribute record and its value rule.
#include "base/kz_node.h"

#include "base/error_info.h"
#include "base/exception.h"
#include "base/file_store.h"
#include "base/large_block.h"
#include "base/location_runs.h"
#include "base/str_store_ex.h"
#include "base/text_search.h"
#include "platform/text.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

// --- NodeAttribute ------------------------------------------------------------------------------------------------

namespace {

// Arrays of child slots of up to this many slots come from the block pool, larger ones from the C allocator.
constexpr uint64_t pooledChildSlots = blockpool::maxBlockSize / sizeof(NodeLink);

// A location field in 32 bits (values beyond the range are kept as the nearest one).
int32_t narrow(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The parts of rare fields of nodes or element records, kept beside the trees by their owner's address. An owner
// marks that it has one, so that the owners without (nearly all) never look here. Trees on several threads share the
// table, so every step takes its lock; a part does not move while it exists.
template <class Part> class RareParts {
public:
  // The one table of this kind of part; made on first use and kept to the end of the process, so that trees freed at
  // exit still find it.
  static RareParts &table() {
    static auto *parts = new RareParts();
    return *parts;
  }
  // The owner's part, made when missing.
  Part &make(const void *owner) {
    std::lock_guard lock(mutex_);
    std::unique_ptr<Part> &part = parts_[owner];
    if (!part) part = std::make_unique<Part>();
    return *part;
  }
  // The owner's part, or null.
  Part *find(const void *owner) const {
    std::lock_guard lock(mutex_);
    auto found = parts_.find(owner);
    return found == parts_.end() ? nullptr : found->second.get();
  }
  // The part of from (when it has one) becomes to's; the part itself does not move.
  void move(const void *from, const void *to) {
    std::lock_guard lock(mutex_);
    auto found = parts_.find(from);
    if (found == parts_.end()) return;
    std::unique_ptr<Part> part = std::move(found->second);
    parts_.erase(found);
    parts_[to] = std::move(part);
  }
  // Frees the owner's part (outside the lock: freeing it takes no other part).
  void drop(const void *owner) noexcept {
    std::unique_ptr<Part> part;
    {
      std::lock_guard lock(mutex_);
      auto found = parts_.find(owner);
      if (found == parts_.end()) return;
      part = std::move(found->second);
      parts_.erase(found);
    }
  }

private:
  mutable std::mutex mutex_;
  std::unordered_map<const void *, std::unique_ptr<Part>> parts_;
};

} // namespace

const char16_t *NodeAttribute::value() {
  if (valueState == noValue || !text) return nullptr;
  char16_t *stored = text + nameLength + 1;
  if (valueState == rawValue) {
    valueState = finalValue;
    std::u16string_view raw(stored, valueLength);
    if (raw.find(u'&') != std::u16string_view::npos) {
      StrStore decoded(0, raw.size() + 1);
      decoded.appendChars(raw.data(), raw.size());
      decoded.decodeEntities(0);
      // A character reference never decodes to more units than it takes, so the decoded text fits in place.
      if (decoded.length <= valueLength) {
        std::copy_n(decoded.c_str(), decoded.length, stored);
        stored[decoded.length] = 0;
        valueLength = static_cast<uint32_t>(decoded.length);
      }
    }
  }
  return stored;
}

std::u16string_view NodeAttribute::valueView() {
  const char16_t *v = value();
  return v ? std::u16string_view(v, valueLength) : std::u16string_view();
}

Location NodeAttribute::location() const {
  Location at;
  at.line = line;
  at.column = column;
  at.length = locationLength;
  return at;
}

void NodeAttribute::setLocation(const Location &at) {
  line = narrow(at.line);
  column = narrow(at.column);
  locationLength = narrow(at.length);
}

// Both values by the value rule: equal texts, or both absent.
static bool attributeValuesEqual(NodeAttribute &a, NodeAttribute &b) {
  if (!a.hasValue() || !b.hasValue()) return !a.hasValue() && !b.hasValue();
  return a.valueView() == b.valueView();
}

// The location of a located name: its first character's (with per-character locations), else its whole-text location
// (a length of 0 or less replaced by the text's length, -1 for an empty text), else unknown.
static Location nameLocation(const StrStoreEx &name) {
  Location at;
  if (name.runs) {
    name.getLocation(at, int64_t{0}, StrStoreEx::locationOfRun);
  } else if (name.stateFlags & StrStoreEx::hasStartLocation) {
    at = name.startLocation;
    if (at.length <= 0) at.length = name.length ? static_cast<int64_t>(name.length) : -1;
  }
  return at;
}

// Whether an entry of that name declares a namespace: "xmlns" (a lowercase x first, the rest in any case), alone or
// followed by ':' and a prefix of at least one character.
static bool declaresNamespace(std::u16string_view name) {
  if (name.size() < 5 || name[0] != u'x' || u16::compareNoCaseN(name.data(), u"xmlns", 5) != 0) return false;
  return name.size() == 5 || (name[5] == u':' && name.size() > 6);
}

// An end tag's location in three 32-bit fields, the length above noEndTag, which tells that none is stored (at null).
static void storeEndTag(int32_t &line, int32_t &column, int32_t &length, const Location *at) {
  line = at ? narrow(at->line) : -1;
  column = at ? narrow(at->column) : -1;
  length = at ? std::max(narrow(at->length), NodeNameElement::noEndTag + 1) : NodeNameElement::noEndTag;
}

// The fields of a compact element's end-tag bits (NodeNameElement::endTagBits).
namespace endtagbits {
constexpr uint64_t stateMask = 3;
constexpr unsigned lengthShift = 2;
constexpr unsigned columnShift = 10;
constexpr unsigned lineShift = 27;
constexpr int64_t lengthLimit = int64_t{1} << (columnShift - lengthShift);
constexpr int64_t columnLimit = int64_t{1} << (lineShift - columnShift);
constexpr int64_t lineLimit = int64_t{1} << (48 - lineShift);
} // namespace endtagbits

// The bits of an end tag counted from the name's place; false when they cannot hold it. (The places they hold
// lie within 32 bits, where storeEndTag keeps them as they are.)
static bool packEndTag(const NodeNameElement &name, const Location &at, uint64_t &bits) {
  using namespace endtagbits;
  if (name.line < 0 || at.line < name.line || at.line > INT32_MAX || at.column > INT32_MAX || at.length < 0 ||
      at.length >= lengthLimit)
    return false;
  // (Unsigned differences: exact, as the first is at least the second.)
  const uint64_t lines = static_cast<uint64_t>(at.line) - static_cast<uint64_t>(int64_t{name.line});
  if (lines >= static_cast<uint64_t>(lineLimit)) return false;
  const int64_t base = lines == 0 ? int64_t{name.column} : 0;
  if (at.column < base) return false;
  const uint64_t from = static_cast<uint64_t>(at.column) - static_cast<uint64_t>(base);
  if (from >= static_cast<uint64_t>(columnLimit)) return false;
  bits = NodeNameElement::endTagPacked | static_cast<uint64_t>(at.length) << lengthShift | from << columnShift |
         lines << lineShift;
  return true;
}

static Location unpackEndTag(const NodeNameElement &name, uint64_t bits) {
  using namespace endtagbits;
  const auto lines = static_cast<int64_t>(bits >> lineShift);
  const auto from = static_cast<int64_t>((bits >> columnShift) & (columnLimit - 1));
  Location at;
  at.line = name.line + lines;
  at.column = lines == 0 ? name.column + from : from;
  at.length = static_cast<int64_t>((bits >> lengthShift) & (lengthLimit - 1));
  return at;
}

static std::optional<Location> storedEndTag(int32_t line, int32_t column, int32_t length) {
  if (length == NodeNameElement::noEndTag) return std::nullopt;
  Location at;
  at.line = line;
  at.column = column;
  at.length = length;
  return at;
}

// --- element data -------------------------------------------------------------------------------------------------

// An entry array: size records and, after them, room for units text units when the text block shares its
// allocation (the records' alignment holds for char16_t). freeEntries gives it back. The allocation begins with a
// header that keeps its size, so that an array of an ordinary element (a few attributes) is a block of the pool,
// taken and given back without the heap, and a larger one comes from the heap.
namespace {
struct EntryArrayHeader {
  size_t bytes; // the whole allocation, header included
};
static_assert(sizeof(EntryArrayHeader) % alignof(NodeAttribute) == 0);
} // namespace

static NodeAttribute *allocateEntries(uint32_t size, uint64_t units) {
  const size_t bytes = sizeof(EntryArrayHeader) + size * sizeof(NodeAttribute) + units * sizeof(char16_t);
  void *raw = bytes <= blockpool::maxBlockSize ? blockpool::allocate(bytes) : ::operator new(bytes);
  auto *header = ::new (raw) EntryArrayHeader{bytes};
  return std::uninitialized_value_construct_n(reinterpret_cast<NodeAttribute *>(header + 1), size) - size;
}

static void freeEntries(NodeAttribute *array) {
  if (!array) return;
  EntryArrayHeader *header = reinterpret_cast<EntryArrayHeader *>(array) - 1;
  const size_t bytes = header->bytes;
  if (bytes <= blockpool::maxBlockSize)
    blockpool::release(header, bytes);
  else
    ::operator delete(header);
}

// Copies the texts of the first count entries to target one after another, in entry order, and points the entries
// at their copies; returns the units used.
static uint32_t gatherTexts(NodeAttribute *entries, uint32_t count, char16_t *target) {
  uint32_t used = 0;
  for (uint32_t i = 0; i < count; ++i) {
    NodeAttribute &entry = entries[i];
    if (!entry.text) continue;
    const uint32_t size = entry.nameLength + 1 + (entry.hasValue() ? entry.valueLength + 1 : 0);
    std::copy_n(entry.text, size, target + used);
    entry.text = target + used;
    used += size;
  }
  return used;
}

NodeElementData::NodeElementData() = default;

NodeElementData::~NodeElementData() {
  if (capacity > 1) freeEntries(entryArray_);
  if (textCapacity > inlineTextUnits && !textInEntryArray_) delete[] textBlock_;
  if (hasRarePart_) RareParts<Rare>::table().drop(this);
}

NodeElementData::Rare &NodeElementData::rare() {
  Rare &part = RareParts<Rare>::table().make(this);
  hasRarePart_ = 1;
  return part;
}

NodeElementData::Rare *NodeElementData::findRare() const {
  return hasRarePart_ ? RareParts<Rare>::table().find(this) : nullptr;
}

PointerArrayManagerT<NodeNamespace> *NodeElementData::namespaces() const {
  const Rare *part = findRare();
  return part ? part->namespaces.get() : nullptr;
}

const StrStore *NodeElementData::nameString() {
  if (!count) return nullptr;
  std::unique_ptr<StrStore> &string = rare().nameString;
  if (!string) {
    string = std::make_unique<StrStore>(0, size_t{0});
    string->setStringAndStringLength(attributes()[0].text, attributes()[0].nameLength);
  }
  return string.get();
}

void NodeElementData::addNamespace(std::unique_ptr<NodeNamespace> declaration) {
  std::unique_ptr<PointerArrayManagerT<NodeNamespace>> &list = rare().namespaces;
  if (!list) list = std::make_unique<PointerArrayManagerT<NodeNamespace>>(true);
  list->add(declaration.get());
  declaration.release();
}

std::optional<Location> NodeElementData::endTagLocation() const {
  return storedEndTag(endTagLine_, endTagColumn_, endTagLength_);
}

void NodeElementData::setEndTagLocation(const Location *at) { storeEndTag(endTagLine_, endTagColumn_, endTagLength_, at); }

void NodeElementData::takeRarePart(const void *owner) {
  RareParts<Rare>::table().move(owner, this);
  hasRarePart_ = 1;
}

void NodeElementData::reserve(uint64_t entries, uint64_t units) {
  if (count + entries > maxEntries) throw std::length_error("too many attribute entries");
  const bool moreEntries = count + entries > capacity;
  const bool moreText = textLength + units > textCapacity;
  // Both made at once (as the reader reserves an element's attributes): one allocation holds them.
  if (moreEntries && moreText && count + entries > 1 && textLength + units > inlineTextUnits)
    return resizeTogether(static_cast<uint32_t>(count + entries), textLength + units);
  if (moreEntries) resizeEntries(static_cast<uint32_t>(count + entries));
  if (moreText) rebuildText(textLength + units);
}

void NodeElementData::resizeValueStrings(uint32_t size) {
  if (Rare *part = findRare(); part && part->valueStrings) {
    auto strings = std::make_unique<std::unique_ptr<StrStore>[]>(std::max<uint32_t>(size, 1));
    std::move(part->valueStrings.get(), part->valueStrings.get() + count, strings.get());
    part->valueStrings = std::move(strings);
  }
}

void NodeElementData::resizeEntries(uint32_t size) {
  // A text block in the array's allocation moves to a block of its own first, as the array is given back.
  if (textInEntryArray_) rebuildText(textCapacity);
  // One entry lives in the data itself; more go to an array of their own, which takes the inline record's room.
  if (size > 1) {
    NodeAttribute *array = allocateEntries(size, 0);
    std::copy_n(attributes(), count, array);
    if (capacity > 1) freeEntries(entryArray_);
    entryArray_ = array;
  } else if (capacity > 1) {
    NodeAttribute *array = entryArray_;
    std::construct_at(&inlineEntry_, count ? array[0] : NodeAttribute());
    freeEntries(array);
  }
  resizeValueStrings(size);
  capacity = std::max<uint32_t>(size, 1) & maxEntries;
}

void NodeElementData::resizeTogether(uint32_t size, uint64_t units) {
  if (units > maxTextUnits) throw std::length_error("too many attribute text units");
  // The old array and block are given back only once the records and texts have left them (a record or text kept
  // in the data itself is overwritten by the new places).
  NodeAttribute *oldArray = capacity > 1 ? entryArray_ : nullptr;
  char16_t *oldBlock = textCapacity > inlineTextUnits && !textInEntryArray_ ? textBlock_ : nullptr;
  NodeAttribute *array = allocateEntries(size, units);
  auto *target = reinterpret_cast<char16_t *>(array + size);
  std::copy_n(attributes(), count, array);
  const uint32_t used = gatherTexts(array, count, target);
  entryArray_ = array;
  textBlock_ = target;
  freeEntries(oldArray);
  delete[] oldBlock;
  resizeValueStrings(size);
  capacity = size & maxEntries;
  textLength = used;
  textCapacity = static_cast<uint32_t>(units) & maxTextUnits;
  textInEntryArray_ = 1;
}

void NodeElementData::rebuildText(uint64_t units) {
  if (units > maxTextUnits) throw std::length_error("too many attribute text units");
  // A first text that fits in the data itself (an element name of up to seven units) has nothing to move.
  if (textCapacity == 0 && units <= inlineTextUnits) {
    textCapacity = inlineTextUnits;
    return;
  }
  // A short text lives in the data itself; when it is already there, the texts are gathered in a scratch block first
  // (an entry's text need not lie in entry order, so moving them in place could overwrite one). A block of its own
  // takes the inline text's room, so the old block is kept aside until the texts have left it.
  char16_t scratch[inlineTextUnits];
  char16_t *oldBlock = textCapacity > inlineTextUnits && !textInEntryArray_ ? textBlock_ : nullptr;
  std::unique_ptr<char16_t[]> block;
  char16_t *target = textCapacity == inlineTextUnits ? scratch : inlineText_;
  if (units > inlineTextUnits) {
    block = std::make_unique<char16_t[]>(units);
    target = block.get();
  }
  NodeAttribute *entries = attributes();
  const uint32_t used = gatherTexts(entries, count, target);
  if (target == scratch) {
    std::copy_n(scratch, used, inlineText_);
    for (uint32_t i = 0; i < count; ++i)
      if (entries[i].text) entries[i].text = inlineText_ + (entries[i].text - scratch);
    target = inlineText_;
  }
  delete[] oldBlock;
  if (block) textBlock_ = block.release();
  textLength = used;
  textCapacity = target == inlineText_ ? inlineTextUnits : static_cast<uint32_t>(units) & maxTextUnits;
  textInEntryArray_ = 0;
}

uint32_t NodeElementData::append(std::u16string_view name, const char16_t *value, size_t valueSize, uint8_t state,
                                 uint8_t flags, const Location &at) {
  const uint64_t units = name.size() + 1 + (value ? valueSize + 1 : 0);
  // Growth by half again keeps adding one entry at a time linear; the reader reserves exactly, so that its entries
  // find their room made.
  if (count >= capacity || textLength + units > textCapacity)
    reserve(count < capacity ? 0 : std::max<uint64_t>(1, capacity / 2),
            textLength + units <= textCapacity ? units : std::max<uint64_t>(units, textCapacity / 2));
  char16_t *place = textBlock() + textLength;
  std::copy_n(name.data(), name.size(), place);
  place[name.size()] = 0;
  NodeAttribute &entry = attributes()[count];
  entry = NodeAttribute();
  entry.text = place;
  entry.nameLength = static_cast<uint32_t>(name.size());
  if (value) {
    std::copy_n(value, valueSize, place + name.size() + 1);
    place[name.size() + 1 + valueSize] = 0;
    entry.valueLength = static_cast<uint32_t>(valueSize);
    entry.valueState = state;
  }
  entry.entryFlags = flags;
  entry.setLocation(at);
  textLength += static_cast<uint32_t>(units);
  return count++;
}

void NodeElementData::replaceValue(uint32_t index, const char16_t *value, size_t valueSize, uint8_t state) {
  if (Rare *part = findRare(); part && part->valueStrings) part->valueStrings[index].reset();
  NodeAttribute &entry = attributes()[index];
  if (!value) {
    entry.valueState = NodeAttribute::noValue;
    entry.valueLength = 0;
    return;
  }
  // The entry's text moves to the end of the block (its old place is given back by the next rebuild).
  const uint64_t units = entry.nameLength + 1 + valueSize + 1;
  if (textLength + units > textCapacity) rebuildText(textLength + std::max<uint64_t>(units, textCapacity / 2));
  char16_t *place = textBlock() + textLength;
  std::copy_n(entry.text, entry.nameLength + 1, place);
  std::copy_n(value, valueSize, place + entry.nameLength + 1);
  place[entry.nameLength + 1 + valueSize] = 0;
  entry.text = place;
  entry.valueLength = static_cast<uint32_t>(valueSize);
  entry.valueState = state;
  textLength += static_cast<uint32_t>(units);
}

void NodeElementData::remove(uint32_t index) {
  NodeAttribute *entries = attributes();
  std::copy(entries + index + 1, entries + count, entries + index);
  Rare *part = findRare();
  std::unique_ptr<StrStore> *strings = part ? part->valueStrings.get() : nullptr;
  if (strings) std::move(strings + index + 1, strings + count, strings + index);
  --count;
  if (strings) strings[count].reset();
  PointerArrayManagerT<NodeNamespace> *namespaces = this->namespaces();
  if (!namespaces) return;
  for (uint64_t i = 0; i < namespaces->inarray;) {
    NodeNamespace *declaration = (*namespaces)[i];
    if (declaration && declaration->attributeIndex == index) {
      namespaces->removeAt(i);
      continue;
    }
    if (declaration && declaration->attributeIndex > index) --declaration->attributeIndex;
    ++i;
  }
}

void NodeElementData::shrink() {
  if (capacity > count) resizeEntries(count);
  uint64_t used = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const NodeAttribute &entry = attributes()[i];
    if (entry.text) used += entry.nameLength + 1 + (entry.hasValue() ? entry.valueLength + 1 : 0);
  }
  if (used < textCapacity) rebuildText(used);
}

const StrStore *NodeElementData::valueString(uint32_t index) {
  NodeAttribute &entry = attributes()[index];
  const char16_t *value = entry.value();
  if (!value) return nullptr;
  std::unique_ptr<std::unique_ptr<StrStore>[]> &strings = rare().valueStrings;
  if (!strings) strings = std::make_unique<std::unique_ptr<StrStore>[]>(capacity);
  std::unique_ptr<StrStore> &string = strings[index];
  if (!string) {
    string = std::make_unique<StrStore>(0, size_t{0});
    string->setStringAndStringLength(value, entry.valueLength);
  }
  return string.get();
}

// --- kind data ----------------------------------------------------------------------------------------------------

size_t NodeTextData::blockSize() const {
  if (state & fullForm) return sizeof(NodeTextData);
  return sizeof(NodeTextData) + runCount() * sizeof(ShortRun) + (size_t{length_} + 1) * sizeof(char16_t);
}

namespace {

bool fits32(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

bool fits32(const Location &at) { return fits32(at.line) && fits32(at.column) && fits32(at.length); }

} // namespace

bool NodeTextData::fitsShort(const StrStoreEx &text, bool final) {
  if (text.attachments || text.length > UINT32_MAX) return false;
  if (!final && findUnitFast(text.view(), u'&') != std::u16string_view::npos) return false;
  if (text.stateFlags & StrStoreEx::hasStartLocation ? !fits32(text.startLocation) : text.startLocation != Location())
    return false;
  if (!text.runs) return true;
  // The runs are made again by appending them in order: the extent must be the one that gives.
  const LocationRuns &runs = *text.runs;
  if (runs.empty() || runs.extent() != runs[runs.count() - 1].position + 1 || runs.count() > maxShortRuns)
    return false;
  for (size_t i = 0; i < runs.count(); ++i)
    if (runs[i].position > UINT32_MAX || !fits32(runs[i].location)) return false;
  return true;
}

NodeTextData *NodeTextData::makeShort(const StrStoreEx &text) {
  const std::u16string_view view = text.view();
  const size_t runCount = text.runs ? text.runs->count() : 0;
  const size_t size = sizeof(NodeTextData) + runCount * sizeof(ShortRun) + (view.size() + 1) * sizeof(char16_t);
  auto *data = new (blockpool::allocate(size)) NodeTextData();
  // A text that fits holds no '&' unless it is final: its raw text is its text.
  data->state = rawSet | rawFinal | static_cast<uint32_t>(runCount) << 8;
  data->length_ = static_cast<uint32_t>(view.size());
  if (text.stateFlags & StrStoreEx::hasStartLocation) {
    data->state |= startKnown;
    data->start_.line = static_cast<int32_t>(text.startLocation.line);
    data->start_.column = static_cast<int32_t>(text.startLocation.column);
    data->start_.locationLength = static_cast<int32_t>(text.startLocation.length);
  }
  if (text.runs) {
    for (size_t i = 0; i < runCount; ++i) {
      const LocationRuns::Run &run = (*text.runs)[i];
      data->shortRuns()[i] = {static_cast<uint32_t>(run.position), static_cast<int32_t>(run.location.line),
                              static_cast<int32_t>(run.location.column), static_cast<int32_t>(run.location.length)};
    }
  }
  std::copy(view.begin(), view.end(), data->units());
  data->units()[view.size()] = u'\0';
  return data;
}

NodeTextData *NodeTextData::makeFull(StrStoreEx &&text, bool final) {
  auto full = std::make_unique<Full>();
  full->raw = std::move(text);
  auto *data = new (blockpool::allocate(sizeof(NodeTextData))) NodeTextData();
  data->state = rawSet | fullForm | (final ? rawFinal : 0u);
  data->setFull(full.release());
  return data;
}

NodeTextData *NodeTextData::make() {
  // The short form without units: its block holds the terminator.
  auto *data = new (blockpool::allocate(sizeof(NodeTextData) + sizeof(char16_t))) NodeTextData();
  data->units()[0] = u'\0';
  return data;
}

NodeTextData *NodeTextData::make(const StrStoreEx &text, bool final) {
  if (fitsShort(text, final)) return makeShort(text);
  return makeFull(StrStoreEx(text, StrStore::exact), final);
}

NodeTextData *NodeTextData::make(StrStoreEx &&text, bool final) {
  if (fitsShort(text, final)) return makeShort(text);
  return makeFull(std::move(text), final);
}

void NodeTextData::destroy(NodeTextData *data) noexcept {
  if (!data) return;
  const size_t size = data->blockSize();
  if (data->state & fullForm) delete data->full();
  data->~NodeTextData();
  blockpool::release(data, size);
}

std::u16string_view NodeTextData::rawView() const {
  if (state & fullForm) return full()->raw.view();
  return {units(), length_};
}

void NodeTextData::copyRawText(StrStoreEx &out) const {
  if (state & fullForm) {
    out = full()->raw;
    return;
  }
  out.clear(true);
  if (!(state & rawSet)) return;
  out.setStringAndStringLength(units(), length_);
  if (state & startKnown) {
    out.startLocation = Location{start_.locationLength, start_.line, start_.column};
    out.stateFlags = static_cast<uint8_t>(out.stateFlags | StrStoreEx::hasStartLocation);
  }
  for (uint32_t i = 0; i < runCount(); ++i) {
    const ShortRun &run = shortRuns()[i];
    out.setLocationAt(run.position, Location{run.length, run.line, run.column});
  }
}

std::u16string_view NodeTextData::decodedView() {
  if (!(state & fullForm) || (state & rawFinal)) return rawView();
  Full &part = *full();
  if (part.decoded) return part.decoded->view();
  if (part.raw.containsChar(u'&')) {
    auto decoded = std::make_unique<StrStore>(static_cast<const StrStore &>(part.raw));
    decoded->decodeEntities(0);
    part.decoded = std::move(decoded);
    return part.decoded->view();
  }
  state |= rawFinal;
  return rawView();
}

void NodeTextData::shrinkToFit() {
  if (!(state & fullForm)) return;
  full()->raw.shrinkToFit();
  if (full()->decoded) full()->decoded->shrinkToFit();
}

// --- NodeChildren ---------------------------------------------------------------------------------------------------

uint64_t NodeChildren::append(KZNodeClass *child) {
  const uint32_t link = blockpool::cellLink(child);
  if (!word_.value()) {
    word_ = NodeLink::fromValue(link);
    child->indexInParent = 0;
    return 0;
  }
  if (!isList()) {
    KZNodeClass *last = chained(word_.value());
    uint64_t count = 1;
    for (; last->indexInParent; ++count) last = chained(static_cast<uint32_t>(last->indexInParent));
    if (count < chainLimit) {
      last->indexInParent = static_cast<int32_t>(link);
      child->indexInParent = 0;
      return count;
    }
    chainToList();
  }
  List *children = list();
  if (children->count == children->capacity) {
    if (children->count == UINT32_MAX) throw EOutOfMemoryError(u"KZNodeClass::appendChild()");
    const uint64_t count = children->count;
    resizeArray(count < pooledChildSlots ? std::min<uint64_t>(count * 2, pooledChildSlots)
                                         : std::min<uint64_t>(PointerArrayCore::growthTarget(count), UINT32_MAX));
  }
  children->slots()[children->count] = NodeLink::fromValue(link);
  child->indexInParent = KZNodeClass::storedIndex(children->count);
  return children->count++;
}

void NodeChildren::chainToList() {
  List *made = new (blockpool::allocateCell()) List();
  made->count = 0;
  made->capacity = inlineSlots;
  for (uint32_t link = word_.value(); link;) {
    KZNodeClass *child = chained(link);
    made->inSlots[made->count] = NodeLink::fromValue(link);
    link = static_cast<uint32_t>(child->indexInParent);
    child->indexInParent = static_cast<int32_t>(made->count++);
  }
  word_ = NodeLink::fromValue(blockpool::cellLink(made) | nodelinks::outsideBit);
}

void NodeChildren::removeAt(uint64_t index) {
  if (!isList()) {
    KZNodeClass *first = chained(word_.value());
    if (index == 0) {
      word_ = NodeLink::fromValue(static_cast<uint32_t>(first->indexInParent));
      return;
    }
    KZNodeClass *before = first;
    for (uint64_t i = 1; i < index; ++i) before = chained(static_cast<uint32_t>(before->indexInParent));
    before->indexInParent = chained(static_cast<uint32_t>(before->indexInParent))->indexInParent;
    return;
  }
  List *children = list();
  NodeLink *slots = children->slots();
  std::memmove(&slots[index], &slots[index + 1], (children->count - index - 1) * sizeof(NodeLink));
  --children->count;
}

NodeLink NodeChildren::takeLast() {
  if (!isList()) {
    if (!word_.value()) return nullptr;
    KZNodeClass *first = chained(word_.value());
    if (!first->indexInParent) {
      const NodeLink only = word_;
      word_ = nullptr;
      return only;
    }
    KZNodeClass *before = first;
    while (KZNodeClass *next = chained(static_cast<uint32_t>(before->indexInParent))) {
      if (!next->indexInParent) break;
      before = next;
    }
    const uint32_t last = static_cast<uint32_t>(before->indexInParent);
    before->indexInParent = 0;
    return NodeLink::fromValue(last);
  }
  List *children = list();
  if (children->count == 0) return nullptr;
  --children->count;
  return children->slots()[children->count];
}

void NodeChildren::shrink() {
  if (!isList()) return;
  List *children = list();
  const uint32_t count = children->count;
  NodeLink *slots = children->slots();
  if (count <= chainLimit && std::none_of(slots, slots + count, [](NodeLink slot) { return !slot.value(); })) {
    // The children become a chain, each linking the next.
    for (uint32_t i = 0; i < count; ++i)
      chained(slots[i].value())->indexInParent = i + 1 < count ? static_cast<int32_t>(slots[i + 1].value()) : 0;
    const NodeLink first = count ? slots[0] : NodeLink(nullptr);
    release();
    word_ = first;
  } else if (children->capacity > pooledChildSlots && children->count < children->capacity) {
    resizeArray(std::max<uint64_t>(children->count, pooledChildSlots + 1));
  }
}

namespace {

// Frees an array of more than pooledChildSlots slots; out of line, so that freeing the common small lists stays
// short where it is inlined.
[[gnu::noinline, gnu::cold]] void releaseLargeSlotArray(NodeLink *array, uint64_t capacity) noexcept {
  largeblock::release(array, static_cast<size_t>(capacity) * sizeof(NodeLink));
}

// Frees an array of capacity child slots.
void releaseSlotArray(NodeLink *array, uint64_t capacity) noexcept {
  if (capacity <= pooledChildSlots) {
    blockpool::release(array, static_cast<size_t>(capacity) * sizeof(NodeLink));
  } else {
    releaseLargeSlotArray(array, capacity);
  }
}

} // namespace

void NodeChildren::release() noexcept {
  if (isList()) {
    List *children = list();
    if (children->capacity > inlineSlots) releaseSlotArray(children->array, children->capacity);
    blockpool::releaseCell(children);
  }
  word_ = nullptr;
}

void NodeChildren::resizeArray(uint64_t capacity) {
  List *children = list();
  const size_t bytes = static_cast<size_t>(capacity) * sizeof(NodeLink);
  const bool hadArray = children->capacity > inlineSlots;
  NodeLink *grown = nullptr;
  if (capacity <= pooledChildSlots) {
    grown = static_cast<NodeLink *>(blockpool::allocate(bytes));
  } else if (hadArray && children->capacity > pooledChildSlots) {
    // A large array grows in place or moves without a copy once it is a mapping (base/large_block.h).
    grown = static_cast<NodeLink *>(
        largeblock::resize(children->array, static_cast<size_t>(children->capacity) * sizeof(NodeLink), bytes));
    if (!grown) throw EOutOfMemoryError(u"KZNodeClass::appendChild()");
    children->array = grown;
    children->capacity = static_cast<uint32_t>(capacity);
    return;
  } else {
    grown = static_cast<NodeLink *>(largeblock::allocate(bytes));
    if (!grown) throw EOutOfMemoryError(u"KZNodeClass::appendChild()");
  }
  std::memcpy(grown, children->slots(), children->count * sizeof(NodeLink));
  if (hadArray) releaseSlotArray(children->array, children->capacity);
  children->array = grown;
  children->capacity = static_cast<uint32_t>(capacity);
}

// --- links to nodes outside the cells ---------------------------------------------------------------------------------

KZNodeClass **nodelinks::chunks[nodelinks::chunkLimit];

namespace {

// The table of parents outside the cells: entries by number (in nodelinks::chunks), the free entries, and the entry
// of each registered node. Made on first use and kept to the end of the process, so that nodes destroyed at exit
// still find it.
class OutsideParents {
public:
  static OutsideParents &table() {
    static auto *parents = new OutsideParents();
    return *parents;
  }
  // The entry of node, made when missing.
  uint32_t entryOf(const KZNodeClass *node) {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(node);
    if (found != entries_.end()) return found->second;
    uint32_t entry;
    if (!free_.empty()) {
      entry = free_.back();
      free_.pop_back();
    } else {
      if (next_ == nodelinks::chunkLimit << nodelinks::chunkBits) throw std::bad_alloc();
      entry = next_++;
      KZNodeClass **&chunk = nodelinks::chunks[entry >> nodelinks::chunkBits];
      if (!chunk) chunk = new KZNodeClass *[size_t{1} << nodelinks::chunkBits]();
    }
    entries_.emplace(node, entry);
    nodelinks::chunks[entry >> nodelinks::chunkBits][entry & ((uint32_t{1} << nodelinks::chunkBits) - 1)] =
        const_cast<KZNodeClass *>(node);
    return entry;
  }
  // Forgets node's entry.
  void drop(const KZNodeClass *node) noexcept {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(node);
    if (found == entries_.end()) return;
    const uint32_t entry = found->second;
    nodelinks::chunks[entry >> nodelinks::chunkBits][entry & ((uint32_t{1} << nodelinks::chunkBits) - 1)] = nullptr;
    entries_.erase(found);
    free_.push_back(entry);
  }

private:
  std::mutex mutex_;
  std::unordered_map<const KZNodeClass *, uint32_t> entries_;
  std::vector<uint32_t> free_;
  uint32_t next_ = 0;
};

// The cell that this thread's last new of a node took, until the node's constructor claims it. Read and written for
// every node: the initial-exec TLS model makes that a plain load and store (8 bytes of the loader's static TLS reserve).
[[gnu::tls_model("initial-exec")]] constinit thread_local const void *freshCell = nullptr;

} // namespace

uint32_t KZNodeClass::outsideLink() const {
  // A child's parent link names this node already (nearly always, as nodes get their children by appendChild).
  if (outsideEntry_ && !children.empty()) {
    if (const KZNodeClass *first = children[0]; first && NodeLink::decode(first->parent.value()) == this)
      return first->parent.value();
  }
  const uint32_t entry = OutsideParents::table().entryOf(this);
  const_cast<KZNodeClass *>(this)->outsideEntry_ = 1;
  return entry | nodelinks::outsideBit;
}

// --- KZNodeClass: construction and destruction ----------------------------------------------------------------------

void *KZNodeClass::operator new(size_t size) {
  if (size != sizeof(KZNodeClass)) return blockpool::allocate(size);
  void *cell = blockpool::allocateCell();
  freshCell = cell;
  return cell;
}

void KZNodeClass::operator delete(void *block, size_t size) noexcept {
  if (size != sizeof(KZNodeClass)) {
    blockpool::release(block, size);
  } else {
    blockpool::releaseCell(block);
  }
}

KZNodeClass::KZNodeClass() {
  // A node is a cell when operator new has just taken its place.
  if (freshCell == this) {
    inCell_ = 1;
    freshCell = nullptr;
  }
}

KZNodeClass::~KZNodeClass() {
  deleteChildren(); // without recursion per level; the members free the rest
  freeKindData();
  dropRare();
  if (outsideEntry_) OutsideParents::table().drop(this);
}

void KZNodeClass::deleteChildren() noexcept {
  if (children.empty()) return;
  // Take the subtree apart from the bottom: step down through the last child of each level, detaching it from its
  // list, and delete a node only once it has no children left. Every deleted node is childless, so no destructor
  // recurses, and the walk needs no memory of its own (the parent links lead back up). A child that has no children
  // is deleted where it is met, without a step down and back.
  // Below this node the walk keeps the link of the current node, which its children's parent links get.
  // The cells go back to the pool together, when the walk ends.
  blockpool::CellBatch cells;
  KZNodeClass *current = this;
  uint32_t currentLink = 0;
  while (true) {
    KZNodeClass *child = nullptr;
    while (!current->children.empty()) {
      const uint32_t childLink = current->children.takeLast().value();
      if (!childLink) continue;
      KZNodeClass *taken = NodeLink::decode(childLink);
      if (taken->children.empty()) {
        deleteChildless(taken, cells);
        continue;
      }
      if (current != this) {
        taken->parent = NodeLink::fromValue(currentLink);
      } else if (taken->parent != this) {
        taken->parent = this;
      }
      child = taken;
      currentLink = childLink;
      break;
    }
    if (child) {
      current = child;
      continue;
    }
    current->children.release();
    if (current == this) break;
    KZNodeClass *up = current->parent;
    currentLink = current->parent.value();
    current->parent = nullptr;
    deleteChildless(current, cells);
    current = up;
  }
}

void KZNodeClass::deleteChildless(KZNodeClass *node, blockpool::CellBatch &cells) noexcept {
  if (node->hasRarePart_ | node->outsideEntry_) {
    delete node;
    return;
  }
  // A compact element whose name the tree's user keeps and a text in the node's word hold nothing of their own; a
  // text in a block holds only that block.
  if (node->kind == kindText) {
    if (node->elementForm_ == textInBlock) NodeTextData::destroy(static_cast<NodeTextData *>(node->kindData));
  } else if (node->kind != kindElement || (node->elementForm_ & (compactElement | compactRarePart | keptNameElement)) !=
                                              (compactElement | keptNameElement)) {
    node->freeKindData();
  }
  // The child list is empty and the node has no part of its own left: nothing of its destructor remains to be run.
  cells.add(node, node->pairCell_);
}

void KZNodeClass::freeKindData() noexcept {
  switch (kind) {
  case kindText:
    if (elementForm_ == textInBlock) NodeTextData::destroy(static_cast<NodeTextData *>(kindData));
    break;
  case kindTextLines: delete static_cast<NodeTextLinesData *>(kindData); break;
  case kindElement:
    if (elementForm_ & compactElement)
      releaseCompact();
    else
      delete static_cast<NodeElementData *>(kindData);
    break;
  default: break;
  }
  kindData = nullptr;
  kind = kindEmpty;
  isElement = 0;
  elementForm_ = 0;
}

// --- single texts kept in the node's word --------------------------------------------------------------------------

namespace {

// The units of every blank-line text (KZNodeClass::blankCountLimit of them): a space for the line break and up to
// blankUnitCount - 1 spaces after it, read from the end so that the terminator follows.
constexpr uint64_t blankUnitCount = 256;
struct BlankUnits {
  char16_t units[blankUnitCount + 1];
  constexpr BlankUnits() : units() {
    for (uint64_t i = 0; i < blankUnitCount; ++i) units[i] = u' ';
    units[blankUnitCount] = u'\0';
  }
};
constexpr BlankUnits blankUnits;

} // namespace

bool KZNodeClass::setTextInWord(const StrStoreEx &text, bool final) {
  if (text.attachments || text.length == 0 || !(text.stateFlags & StrStoreEx::hasStartLocation)) return false;
  const Location &at = text.startLocation;
  if (at.length != 1 || at.line < 0 || at.column < 0) return false;
  const std::u16string_view units = text.view();
  uint64_t word = 0;
  uint8_t form = textInBlock;
  if (!text.runs) {
    // As in the short form, a text that may need decoding keeps a block.
    if (units.size() != 1 || at.line >= unitLineLimit || at.column >= unitColumnLimit || (!final && units[0] == u'&'))
      return false;
    const auto place = static_cast<uint64_t>(at.line) << unitColumnBits | static_cast<uint64_t>(at.column);
    word = uint64_t{units[0]} | place << 32; // the unit, its terminator, the place
    form = textUnitInWord;
  } else {
    const LocationRuns &runs = *text.runs;
    const uint64_t blanks = units.size() - 1;
    if (blanks == 0 || blanks >= blankCountLimit || at.line >= blankLineLimit || at.column >= blankColumnLimit ||
        runs.count() != 1 || runs[0].position != 1 || runs.extent() != 2)
      return false;
    const Location &next = runs[0].location;
    if (next.length != static_cast<int64_t>(blanks) || next.line != at.line + 1 || next.column != 1) return false;
    if (units.find_first_not_of(u' ') != std::u16string_view::npos) return false;
    word = blanks | static_cast<uint64_t>(at.column) << blankCountBits |
           static_cast<uint64_t>(at.line) << (blankCountBits + blankColumnBits);
    form = textBlankLine;
  }
  if (kind != kindEmpty) freeKindData(); // a new node (nearly every caller's) holds none
  setTextWord(word);
  kind = kindText;
  elementForm_ = form & 7u;
  return true;
}

uint64_t KZNodeClass::textWord() const {
  return uint64_t{inlineUnits_[0]} | uint64_t{inlineUnits_[1]} << 16 | uint64_t{inlineUnits_[2]} << 32 |
         uint64_t{inlineUnits_[3]} << 48;
}

void KZNodeClass::setTextWord(uint64_t word) {
  for (char16_t &part : inlineUnits_) {
    part = static_cast<char16_t>(word & 0xFFFF);
    word >>= 16;
  }
}

Location KZNodeClass::wordTextStart() const {
  const uint64_t word = textWord();
  if (elementForm_ == textUnitInWord) {
    const uint64_t place = word >> 32;
    return Location{1, static_cast<int64_t>(place >> unitColumnBits),
                    static_cast<int64_t>(place & (unitColumnLimit - 1))};
  }
  return Location{1, static_cast<int64_t>(word >> (blankCountBits + blankColumnBits)),
                  static_cast<int64_t>(word >> blankCountBits & (blankColumnLimit - 1))};
}

uint64_t KZNodeClass::wordTextLength() const {
  return elementForm_ == textUnitInWord ? 1 : (textWord() & (blankCountLimit - 1)) + 1;
}

NodeTextData *KZNodeClass::expandText() const {
  auto *self = const_cast<KZNodeClass *>(this);
  StrStoreEx text;
  getLocatedText(text);
  NodeTextData *data = NodeTextData::make(text, true);
  self->elementForm_ = textInBlock;
  self->kindData = data;
  return data;
}

bool KZNodeClass::textMayHaveRunAtUnitOne() const {
  if (elementForm_ == textInBlock) return textData()->mayHaveRunAtUnitOne();
  return elementForm_ == textBlankLine;
}

std::u16string_view KZNodeClass::rawTextViewOf() const {
  if (kind != kindText) return {};
  switch (elementForm_) {
  case textUnitInWord: return {inlineUnits_, 1};
  case textBlankLine: {
    static_assert(blankUnitCount == blankCountLimit);
    const uint64_t length = wordTextLength();
    return {blankUnits.units + blankUnitCount - length, length};
  }
  default: return static_cast<const NodeTextData *>(kindData)->rawView();
  }
}

// --- the compact form of elements -----------------------------------------------------------------------------------

KZNodeClass *KZNodeClass::makeInPair() {
  void *cell = blockpool::allocateCellPair();
  freshCell = cell;
  auto *node = ::new (cell) KZNodeClass();
  node->pairCell_ = 1;
  return node;
}

void KZNodeClass::makeNameElement(std::u16string_view name, const Location &at) {
  if (pairCell_) {
    makeCompactElement(name, at);
  } else {
    setKind(kindElement);
    static_cast<NodeElementData *>(kindData)->append(name, nullptr, 0, NodeAttribute::noValue,
                                                     NodeAttribute::nameOnly, at);
  }
}

void KZNodeClass::makeCompactElement(std::u16string_view name, const Location &at, const char16_t *keptName) {
  if (kind != kindEmpty) freeKindData(); // a new node (nearly every caller's) holds none
  const char16_t *text = keptName;
  if (!keptName) {
    auto *units = static_cast<char16_t *>(blockpool::allocate(NodeNameElement::ownNameBlockSize(name.size())));
    std::copy(name.begin(), name.end(), units);
    units[name.size()] = 0;
    text = units;
  }
  auto *data = ::new (reinterpret_cast<char *>(this) + sizeof(KZNodeClass)) NodeNameElement();
  data->line = narrow(at.line);
  data->column = narrow(at.column);
  kindData = const_cast<char16_t *>(text);
  kind = kindElement;
  isElement = 1;
  elementForm_ = keptName ? compactElement | keptNameElement : compactElement;
  // The location length as the entry record keeps it (in 32 bits).
  const int32_t length = narrow(at.length);
  uint32_t code = NodeNameElement::placeLengthInRarePart;
  if (length >= -1 && length <= NodeNameElement::placeLengthLimit) {
    code = static_cast<uint32_t>(length + 1);
  } else {
    RareParts<NodeElementData::Rare>::table().make(data).compactNameLength = length;
    elementForm_ |= compactRarePart;
  }
  data->lengthWord = static_cast<uint16_t>(code << NodeNameElement::nameLengthBits | name.size());
}

Location KZNodeClass::compactNameLocation(const NodeNameElement &compact) const {
  Location at;
  at.line = compact.line;
  at.column = compact.column;
  const uint32_t code = compact.placeLengthCode();
  at.length = code != NodeNameElement::placeLengthInRarePart
                  ? int64_t{code} - 1
                  : RareParts<NodeElementData::Rare>::table().find(&compact)->compactNameLength;
  return at;
}

void KZNodeClass::releaseCompact() noexcept {
  NodeNameElement *data = compactData();
  if (elementForm_ & compactRarePart) RareParts<NodeElementData::Rare>::table().drop(data);
  if (!(elementForm_ & keptNameElement))
    blockpool::release(kindData, NodeNameElement::ownNameBlockSize(data->nameLength()));
  data->~NodeNameElement();
  kindData = nullptr;
}

void KZNodeClass::storeCompactEndTag(NodeNameElement &compact, const Location *at) {
  uint64_t bits = NodeNameElement::endTagNone;
  if (at && !packEndTag(compact, *at, bits)) {
    int32_t line, column, length;
    storeEndTag(line, column, length, at);
    Location &kept = RareParts<NodeElementData::Rare>::table().make(&compact).compactEndTag;
    elementForm_ |= compactRarePart;
    kept.line = line;
    kept.column = column;
    kept.length = length;
    bits = NodeNameElement::endTagInRarePart;
  }
  compact.setEndTagBits(bits);
}

NodeElementData *KZNodeClass::expandElement(uint64_t entries, uint64_t units) const {
  auto *self = const_cast<KZNodeClass *>(this);
  NodeNameElement *compact = compactData();
  auto data = std::make_unique<NodeElementData>();
  const std::u16string_view name = compactName(*compact);
  if (entries) data->reserve(1 + entries, name.size() + 1 + units);
  data->append(name, nullptr, 0, NodeAttribute::noValue, NodeAttribute::nameOnly, compactNameLocation(*compact));
  data->reserved = compact->reserved;
  data->secondFlags = compact->secondFlags;
  if (std::optional<Location> endTag = endTagLocation()) data->setEndTagLocation(&*endTag);
  if (elementForm_ & compactRarePart) data->takeRarePart(compact);
  self->elementForm_ = self->elementForm_ & (7u & ~uint32_t{compactRarePart});
  self->releaseCompact();
  self->kindData = data.release();
  self->elementForm_ = 0;
  return static_cast<NodeElementData *>(kindData);
}

uint32_t KZNodeClass::secondFlags() const {
  if (const NodeNameElement *compact = compactData()) return compact->secondFlags;
  return kind == kindElement ? static_cast<const NodeElementData *>(kindData)->secondFlags : 0;
}

void KZNodeClass::setSecondFlags(uint32_t bits) {
  if (NodeNameElement *compact = compactData())
    compact->secondFlags = bits;
  else if (kind == kindElement)
    static_cast<NodeElementData *>(kindData)->secondFlags = bits;
}

void KZNodeClass::setReservedIndex(int32_t index) {
  if (NodeNameElement *compact = compactData())
    compact->reserved = index;
  else if (kind == kindElement)
    static_cast<NodeElementData *>(kindData)->reserved = index;
}

std::optional<Location> KZNodeClass::endTagLocation() const {
  if (const NodeNameElement *compact = compactData()) {
    const uint64_t bits = compact->endTagBits();
    switch (bits & endtagbits::stateMask) {
    case NodeNameElement::endTagPacked: return unpackEndTag(*compact, bits);
    case NodeNameElement::endTagInRarePart:
      return RareParts<NodeElementData::Rare>::table().find(compact)->compactEndTag;
    default: return std::nullopt;
    }
  }
  return kind == kindElement ? static_cast<const NodeElementData *>(kindData)->endTagLocation() : std::nullopt;
}

// --- kind data access -------------------------------------------------------------------------------------------

const StrStore *KZNodeClass::elementName() const {
  if (NodeNameElement *compact = compactData()) {
    std::unique_ptr<StrStore> &string = RareParts<NodeElementData::Rare>::table().make(compact).nameString;
    const_cast<KZNodeClass *>(this)->elementForm_ |= compactRarePart;
    if (!string) {
      string = std::make_unique<StrStore>(0, size_t{0});
      string->setStringAndStringLength(static_cast<const char16_t *>(kindData), compact->nameLength());
    }
    return string.get();
  }
  NodeElementData *e = elementData();
  if (!e || !e->count) return nullptr;
  return e->nameString();
}

std::u16string_view KZNodeClass::elementNameView() const {
  if (const NodeNameElement *compact = compactData()) return compactName(*compact);
  NodeElementData *e = elementData();
  return e && e->count ? e->attributes()[0].name() : std::u16string_view();
}

Location KZNodeClass::nameEntryLocation() const {
  if (const NodeNameElement *compact = compactData()) return compactNameLocation(*compact);
  const NodeElementData *e = kind == kindElement ? static_cast<const NodeElementData *>(kindData) : nullptr;
  return e && e->count ? e->attributes()[0].location() : Location();
}

std::u16string_view KZNodeClass::entryNameAt(uint64_t index) const {
  if (const NodeNameElement *compact = compactData()) return compactName(*compact);
  const NodeAttribute *record = attributeAt(index);
  return record ? record->name() : std::u16string_view();
}

uint64_t KZNodeClass::attributeCount() const {
  if (compactData()) return 1;
  NodeElementData *e = elementData();
  return e ? e->count : 0;
}

NodeAttribute *KZNodeClass::attributeAt(uint64_t index) const {
  NodeElementData *e = elementData();
  return e && e->count ? &e->attributes()[index] : nullptr;
}

// --- text lines -----------------------------------------------------------------------------------------------------

NodeTextLinesData::NodeTextLinesData() = default;
NodeTextLinesData::~NodeTextLinesData() = default;

void NodeTextLinesData::setBlankLines(std::u16string_view joined, bool lastOpen) {
  store.reset();
  blankLines = StrStoreSmall();
  if (!joined.empty()) blankLines.setStringRange(joined.data(), joined.data() + joined.size() - 1);
  compact = true;
  lastLineOpen = lastOpen;
}

void NodeTextLinesData::addBlankLinesTo(FileStore &target) const {
  // As FileStore::readUntilCharInto fills its target: cleared first, each line added closed but the last one, which
  // is added open when it was open.
  target.clear();
  const uint64_t count = lineCount();
  LineWalk walk;
  std::u16string_view line;
  while (nextLine(walk, line)) {
    const bool open = walk.index == count && lastLineOpen;
    target.addLineUnits(line, open ? uint32_t{FileStore::addKeepOpen} : 0u);
  }
}

FileStore &NodeTextLinesData::lines() {
  if (!store) {
    auto made = std::make_unique<FileStore>();
    if (compact) addBlankLinesTo(*made);
    store = std::move(made);
    if (compact) {
      compact = false;
      lastLineOpen = false;
      blankLines = StrStoreSmall();
    }
  }
  return *store;
}

uint64_t NodeTextLinesData::lineCount() const {
  if (store) return store->lines.inarray;
  if (!compact) return 0;
  uint64_t count = 1;
  for (char16_t unit : blankLines.view()) count += unit == u'\n' ? 1 : 0;
  return count;
}

bool NodeTextLinesData::isLastLineOpen() const { return store ? store->isLastLineOpen() : compact && lastLineOpen; }

bool NodeTextLinesData::nextLine(LineWalk &walk, std::u16string_view &line) const {
  if (store) {
    if (walk.index >= store->lines.inarray) return false;
    line = store->lines.line(walk.index++).view();
    return true;
  }
  const std::u16string_view joined = blankLines.view();
  if (!compact || walk.offset > joined.size()) return false;
  const size_t end = std::min(joined.find(u'\n', walk.offset), joined.size());
  line = joined.substr(walk.offset, end - walk.offset);
  walk.offset = end + 1;
  ++walk.index;
  return true;
}

void NodeTextLinesData::getTextWithLoc(StrStoreEx &out) const {
  if (store || !compact) {
    if (store) {
      store->getTextWithLoc(out, 0);
    } else {
      FileStore().getTextWithLoc(out, 0);
    }
    return;
  }
  FileStore made;
  addBlankLinesTo(made);
  made.getTextWithLoc(out, 0);
}

void NodeTextLinesData::copyFrom(const NodeTextLinesData &other) {
  if (&other == this) return;
  if (other.compact) {
    setBlankLines(other.blankLines.view(), other.lastLineOpen);
    return;
  }
  compact = false;
  lastLineOpen = false;
  blankLines = StrStoreSmall();
  store = std::make_unique<FileStore>();
  if (other.store) {
    store->copyFrom(*other.store);
  } else {
    store->copyFrom(FileStore());
  }
}

bool NodeTextLinesData::sameLines(const NodeTextLinesData &other) const {
  if (&other == this) return true;
  if (lineCount() != other.lineCount()) return false;
  LineWalk walk, otherWalk;
  std::u16string_view line, otherLine;
  while (nextLine(walk, line) && other.nextLine(otherWalk, otherLine)) {
    if (line != otherLine) return false;
  }
  return true;
}

FileStore *KZNodeClass::textLines() const {
  NodeTextLinesData *data = textLinesData();
  return data ? &data->lines() : nullptr;
}

// --- creation, kind and name ----------------------------------------------------------------------------------------

void KZNodeClass::setKind(uint32_t newKind) {
  if (newKind > kindDropped) return;
  freeKindData();
  switch (newKind) {
  case kindText: kindData = NodeTextData::make(); break;
  case kindTextLines: kindData = new NodeTextLinesData(); break;
  case kindElement: kindData = new NodeElementData(); break;
  default: break;
  }
  kind = static_cast<uint8_t>(newKind);
  isElement = newKind == kindElement ? 1 : 0;
}

void KZNodeClass::ensureKind(uint32_t newKind) {
  if (kind != newKind) setKind(newKind);
}

NodeElementData &KZNodeClass::makeElement() {
  if (kind != kindElement) setKind(kindElement);
  return *elementData();
}

void KZNodeClass::setElementName(const StrStore &name) { addAttributeNameOnly(name.view()); }

KZNodeClass *KZNodeClass::appendChildElement(const StrStoreEx &name, const char16_t *keptName) {
  // An empty name (a tag name of two quotation marks) is still the first entry: the node is an element, and the
  // attributes added later follow its name.
  // A name that declares a namespace (see addAttributeEntry) needs the full form.
  const std::u16string_view text = name.view();
  std::unique_ptr<KZNodeClass> node;
  if (!text.empty() && text.size() <= NodeNameElement::maxNameUnits && !declaresNamespace(text)) {
    node.reset(makeInPair());
    node->makeCompactElement(text, nameLocation(name), keptName);
  } else if (text.empty()) {
    node = std::make_unique<KZNodeClass>();
    node->makeElement().append({}, nullptr, 0, NodeAttribute::noValue, NodeAttribute::nameOnly, nameLocation(name));
  } else {
    node = std::make_unique<KZNodeClass>();
    node->addAttributeEntry(text, nullptr, 0, NodeAttribute::noValue, NodeAttribute::nameOnly, nameLocation(name));
  }
  appendChild(node.get());
  return node.release();
}

KZNodeClass *KZNodeClass::getOrAddChildElement(const char16_t *name, uint32_t options) {
  if ((options & 1) && name) {
    std::u16string_view wanted(name);
    for (uint64_t i = 0; i < childCount(); ++i) {
      KZNodeClass *child = childAt(i);
      if (child && child->attributeCount() && child->elementNameView() == wanted) return child;
    }
  }
  auto node = std::make_unique<KZNodeClass>();
  if (name) node->setElementName(StrStore(name));
  appendChild(node.get());
  return node.release();
}

void KZNodeClass::setText(const StrStoreEx *text, uint32_t options) {
  // The new data is made before the old is freed, as the text may belong to the kind data that it replaces.
  if (!text || !setTextInWord(*text, false))
    setTextData(text ? NodeTextData::make(*text, false) : NodeTextData::make(StrStoreEx(), false));
  if (options & 0x20) flags |= significant;
  if (options & 1) {
    flags |= comment;
    if (options & 2) {
      flags |= commentWithMarkup;
      if (rawTextView().starts_with(u"!--#")) flags |= significant;
    }
  }
  if (options & 4) flags |= markupText;
  if (options & 8) {
    flags |= cdata;
    if (options & 0x10) flags |= cdataWithMarkup;
  }
}

void KZNodeClass::setRawText(StrStoreEx &&text, bool final) {
  if (!setTextInWord(text, final)) setTextData(NodeTextData::make(std::move(text), final));
}

void KZNodeClass::setTextData(NodeTextData *data) {
  if (kind != kindEmpty) freeKindData(); // a new node (nearly every caller's) holds none
  kindData = data;
  kind = kindText;
}

void KZNodeClass::setTextLines(const StrStore &text) {
  auto copy = std::make_unique<StrStore>(text);
  setKind(kindTextLines);
  StrStore *handed = copy.release();
  textLines()->addLine(&handed, 4);
}

// --- children -------------------------------------------------------------------------------------------------------

int64_t KZNodeClass::appendChild(KZNodeClass *child) {
  if (!child->inCell_) throw std::invalid_argument("KZNodeClass::appendChild(): a child is made by new");
  const int64_t index = static_cast<int64_t>(children.append(child));
  child->parent = this;
  return index;
}

int64_t KZNodeClass::indexOfChild(KZNodeClass *child) const {
  if (!child) return -1;
  if (children.isChain()) {
    // The sibling words are links here: the walk counts.
    int64_t index = 0;
    for (KZNodeClass *at = childAt(0);; at = NodeLink::decode(static_cast<uint32_t>(at->indexInParent)), ++index) {
      if (at == child) return index;
      if (!at->indexInParent) return -1;
    }
  }
  const uint64_t count = childCount();
  int64_t stored = child->indexInParent;
  if (stored >= 0 && static_cast<uint64_t>(stored) < count && childAt(stored) == child) return stored;
  for (uint64_t i = 0; i < count; ++i) {
    if (childAt(i) == child) {
      child->indexInParent = storedIndex(static_cast<int64_t>(i));
      return static_cast<int64_t>(i);
    }
  }
  return -1;
}

void KZNodeClass::removeChild(KZNodeClass *child) {
  int64_t index = indexOfChild(child);
  if (index < 0) return;
  children.removeAt(static_cast<uint64_t>(index));
  delete child;
  if (children.isChain()) return;
  for (uint64_t i = static_cast<uint64_t>(index); i < childCount(); ++i) {
    if (KZNodeClass *later = childAt(i)) later->indexInParent = storedIndex(static_cast<int64_t>(i));
  }
}

void KZNodeClass::removeFromParent(KZNodeClass *node, uint32_t options) {
  if (!node || !node->parent) return;
  if ((options & 1) && node->isElement && node->attributeCount() > 2) return;
  node->parent->removeChild(node);
}

void KZNodeClass::removeChildElements(const char16_t *name) {
  if (!name) return;
  std::u16string_view wanted(name);
  uint64_t i = 0;
  while (i < childCount()) {
    KZNodeClass *child = childAt(i);
    if (child && child->attributeCount() && child->elementNameView() == wanted) {
      removeChild(child);
    } else {
      ++i;
    }
  }
}

// --- attributes -----------------------------------------------------------------------------------------------------

void KZNodeClass::addAttributeEntry(std::u16string_view name, const char16_t *value, size_t valueSize, uint8_t state,
                                    uint8_t entryFlags, const Location &at) {
  if (name.empty()) return;
  NodeElementData &element = makeElement();
  const uint32_t index = element.append(name, value, valueSize, state, entryFlags, at);

  if (!declaresNamespace(name)) return;
  const std::u16string_view prefix = name.size() == 5 ? std::u16string_view() : name.substr(6);
  auto declaration = std::make_unique<NodeNamespace>();
  declaration->attributeIndex = index;
  declaration->prefix.assign(prefix.data(), prefix.size());
  NodeAttribute &record = element.attributes()[index];
  if (record.hasValue()) {
    std::u16string_view text = record.valueView();
    declaration->name.assign(text.data(), text.size());
  }
  element.addNamespace(std::move(declaration));
}

void KZNodeClass::addAttributeNameOnly(std::u16string_view name) {
  addAttributeEntry(name, nullptr, 0, NodeAttribute::noValue, NodeAttribute::nameOnly, Location());
}

void KZNodeClass::reserveAttributes(uint64_t entries, uint64_t units) {
  // A compact element is moved into its data with the room at once, so that its name is not placed twice.
  if (kind == kindElement && (elementForm_ & compactElement))
    expandElement(entries, units);
  else
    makeElement().reserve(entries, units);
}

void KZNodeClass::addAttributeString(const char16_t *name, const char16_t *value) {
  addAttributeEntry(name ? std::u16string_view(name) : std::u16string_view(), value, value ? u16::length(value) : 0,
                    NodeAttribute::finalValue, 0, Location());
}

void KZNodeClass::addAttributeStrStore(const char16_t *name, const StrStore &value) {
  addAttributeEntry(name ? std::u16string_view(name) : std::u16string_view(), value.c_str(), value.length,
                    NodeAttribute::finalValue, 0, Location());
}

void KZNodeClass::addAttributeInt(const char16_t *name, int64_t value) {
  StrStore text{0, size_t{0}};
  text.appendInt64(value);
  addAttributeEntry(name ? std::u16string_view(name) : std::u16string_view(), text.c_str(), text.length,
                    NodeAttribute::rawValue, 0, Location());
}

void KZNodeClass::addAttributeRaw(const StrStore &name, const StrStore &value) {
  addAttributeEntry(name.view(), value.c_str(), value.length, NodeAttribute::rawValue, 0, Location());
}

void KZNodeClass::addAttributeLocated(const StrStoreEx &name, const StrStoreEx &value) {
  addAttributeEntry(name.view(), value.c_str(), value.length, NodeAttribute::rawValue, 0, nameLocation(name));
}

bool KZNodeClass::removeAttribute(const char16_t *name) {
  NodeAttribute *found = findAttributeByName(name, 1);
  if (!found) return false;
  NodeElementData &element = *elementData();
  element.remove(static_cast<uint32_t>(found - element.attributes()));
  return true;
}

void KZNodeClass::setAttribute(const char16_t *name, const char16_t *value, uint32_t options) {
  if (NodeAttribute *found = findAttributeByName(name, 1)) {
    NodeElementData &element = *elementData();
    element.replaceValue(static_cast<uint32_t>(found - element.attributes()), value,
                         value ? u16::length(value) : 0, NodeAttribute::finalValue);
  } else if (options & 1) {
    addAttributeString(name, value);
  }
}

// --- errors ---------------------------------------------------------------------------------------------------------

KZNodeClass::Rare &KZNodeClass::rare() {
  Rare &part = RareParts<Rare>::table().make(this);
  hasRarePart_ = 1;
  return part;
}

KZNodeClass::Rare *KZNodeClass::findRare() const {
  return hasRarePart_ ? RareParts<Rare>::table().find(this) : nullptr;
}

void KZNodeClass::dropRare() noexcept {
  if (!hasRarePart_) return;
  RareParts<Rare>::table().drop(this);
  hasRarePart_ = 0;
}

ErrorInfo *KZNodeClass::errors() const {
  const Rare *part = findRare();
  return part ? part->errors.get() : nullptr;
}

const char16_t *KZNodeClass::directText() const {
  const Rare *part = findRare();
  return part ? part->directText.get() : nullptr;
}

void KZNodeClass::clearErrors() {
  if (Rare *part = findRare()) part->errors.reset();
}

void KZNodeClass::setDirectText(std::unique_ptr<char16_t[]> text) { rare().directText = std::move(text); }

void KZNodeClass::addError(int32_t code, const char16_t *text) {
  std::unique_ptr<ErrorInfo> &errors = rare().errors;
  if (!errors) errors = std::make_unique<ErrorInfo>();
  errors->addError(code, text);
}

void KZNodeClass::addError(int32_t code, const StrStore &text) { addError(code, text.c_str()); }

void KZNodeClass::addErrors(const ErrorInfo *other) {
  if (!other || !other->hasError()) return;
  std::unique_ptr<ErrorInfo> &errors = rare().errors;
  if (!errors) errors = std::make_unique<ErrorInfo>();
  errors->addError(*other);
}

// --- whole nodes ----------------------------------------------------------------------------------------------------

void KZNodeClass::copyOwnData(const KZNodeClass &source) {
  if (const ErrorInfo *from = source.errors()) rare().errors = std::make_unique<ErrorInfo>(*from);
  flags = source.flags;
  setKind(source.kind);
  switch (source.kind) {
  case kindElement: {
    if (const NodeNameElement *compact = source.compactData()) {
      makeNameElement(source.compactName(*compact), source.compactNameLocation(*compact));
      break;
    }
    NodeElementData *from = source.elementData();
    if (!from->count) break;
    NodeElementData &to = *elementData();
    to.reserve(from->count, from->textLength);
    for (uint32_t i = 0; i < from->count; ++i) {
      const NodeAttribute &record = from->attributes()[i];
      std::u16string_view value = record.storedValue();
      to.append(record.name(), record.hasValue() ? value.data() : nullptr, value.size(), record.valueState,
                record.entryFlags, record.location());
    }
    break;
  }
  case kindTextLines: textLinesData()->copyFrom(*source.textLinesData()); break;
  case kindText:
    if (source.hasRawText()) {
      StrStoreEx raw;
      source.getLocatedText(raw);
      setRawText(std::move(raw), false);
    }
    break;
  default: break;
  }
  setSecondFlags(source.secondFlags());
}

void KZNodeClass::copyFrom(const KZNodeClass &source) {
  if (&source == this) return;
  clear(4);
  // Each frame copies one node: first its children, one by one and each fully, then its own data.
  struct Frame {
    const KZNodeClass *from;
    KZNodeClass *to;
    uint64_t next;
  };
  if (source.directText()) throw Exception(directTextCopyError);
  std::vector<Frame> stack{{&source, this, 0}};
  while (!stack.empty()) {
    Frame &top = stack.back();
    if (top.next < top.from->childCount()) {
      const KZNodeClass *child = top.from->childAt(top.next++);
      if (!child) continue;
      // A compact element's copy is one too, in a pair of its own.
      std::unique_ptr<KZNodeClass> node(child->compactData() ? makeInPair() : new KZNodeClass());
      KZNodeClass *target = top.to;
      target->appendChild(node.get());
      KZNodeClass *copy = node.release();
      if (child->directText()) throw Exception(directTextCopyError);
      stack.push_back({child, copy, 0});
      continue;
    }
    top.to->copyOwnData(*top.from);
    stack.pop_back();
  }
}

void KZNodeClass::clear(uint32_t options) {
  freeKindData();
  flags = 0;
  deleteChildren();
  dropRare();
  if (options & 4) {
    // A node still among its parent's chained children keeps its sibling word, which the chain goes on through.
    if (!parent || !parent->children.isChain()) indexInParent = -1;
    parent = nullptr;
  }
}

bool KZNodeClass::equals(const KZNodeClass &other) const {
  if (&other == this) return true;
  if (kind != other.kind) return false;
  switch (kind) {
  case kindText: {
    if (!hasRawText() || !other.hasRawText()) return !hasRawText() && !other.hasRawText();
    return rawTextView() == other.rawTextView();
  }
  case kindTextLines: return textLinesData()->sameLines(*other.textLinesData());
  case kindElement: {
    if ((attributeCount() == 0) != (other.attributeCount() == 0)) return false;
    if (elementNameView() != other.elementNameView()) return false;
    uint64_t count = attributeCount();
    if (count != other.attributeCount()) return false;
    for (uint64_t i = 1; i < count; ++i) {
      NodeAttribute *record = attributeAt(i);
      if (record && !other.findEqualAttribute(*record)) return false;
    }
    return true;
  }
  default: return true;
  }
}

KZNodeClass *KZNodeClass::findEqualSibling() const {
  if (!parent) return nullptr;
  for (uint64_t i = 0; i < parent->childCount(); ++i) {
    KZNodeClass *sibling = parent->childAt(i);
    if (sibling && sibling != this && sibling->equals(*this)) return sibling;
  }
  return nullptr;
}

NodeAttribute *KZNodeClass::findEqualAttribute(NodeAttribute &record) const {
  for (uint64_t i = 1; i < attributeCount(); ++i) {
    NodeAttribute *candidate = attributeAt(i);
    if (!candidate || candidate->name() != record.name()) continue;
    if (attributeValuesEqual(*candidate, record)) return candidate;
  }
  return nullptr;
}

void KZNodeClass::shrinkOwnData() {
  children.shrink();
  if (ErrorInfo *errors = this->errors(); errors && errors->text) errors->text->shrinkToFit();
  switch (kind) {
  case kindText:
    if (elementForm_ == textInBlock) textData()->shrinkToFit();
    break;
  case kindTextLines:
    if (textLinesData()->store) textLinesData()->store->shrinkToFit();
    break;
  case kindElement: {
    if (compactData()) break; // made to measure
    NodeElementData &element = *elementData();
    if (PointerArrayManagerT<NodeNamespace> *namespaces = element.namespaces()) namespaces->shrinkArrayLength();
    element.shrink();
    break;
  }
  default: break;
  }
}

void KZNodeClass::shrinkToFit() {
  std::vector<KZNodeClass *> pending{this};
  while (!pending.empty()) {
    KZNodeClass *node = pending.back();
    pending.pop_back();
    node->shrinkOwnData();
    for (uint64_t i = 0; i < node->childCount(); ++i) {
      if (KZNodeClass *child = node->childAt(i)) pending.push_back(child);
    }
  }
}

KZNodeClass *KZNodeClass::closeAncestor(const StrStore &name, const Location *endTag, uint32_t options) {
  for (KZNodeClass *node = this; node; node = node->parent) {
    const std::u16string_view nodeName = node->elementNameView();
    if (!node->isElement || !node->attributeCount() || !viewEquals(nodeName, name.view(), true)) continue;
    node->closeElement(endTag, options);
    return node;
  }
  return nullptr;
}

void KZNodeClass::closeElement(const Location *endTag, uint32_t options) {
  if (options & 1) {
    flags |= closedByImpliedEnd;
  } else if (options & 2) {
    flags = static_cast<uint16_t>((flags & ~uint32_t{closedByImpliedEnd}) | closedByEndTag);
  }
  if (NodeNameElement *compact = compactData()) {
    storeCompactEndTag(*compact, endTag);
  } else {
    elementData()->setEndTagLocation(endTag);
  }
}
