/*
 * Holds the current token and the parts of its tag, and recycles their memory from one token to
 * the next. A new tag starts with resetTag, which resets the part array; create then hands out
 * parts by number and the find functions look them up by name. Parts of earlier tags stay in the
 * array, so partCount is what separates live parts from leftovers. A generation counter ties the
 * lazily built name index to the names: a name changed without namesChanged leaves larger tags
 * searched through an outdated index.
 */
#include "engine/markup/token_record.h"

#include "base/location_runs.h"
#include "engine/config/cfg_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

namespace {

// Reserved sizes of the texts, in units.
constexpr size_t tokenTextReserve = 2048;
constexpr size_t workTextReserve = 256;
constexpr size_t nameReserve = 32;
constexpr uint64_t tokenListReserve = 64;

bool equalsNoCase(const StrStore &text, const char16_t *name, uint64_t length) {
  // Unequal lengths are settled first, and two empty names match before either pointer is read.
  if (text.length != length) return false;
  if (length == 0) return true;
  // Most names of one length already differ in their first unit.
  const char16_t *own = text.c_str();
  if (own && name && own[0] != name[0] && u16::toLower(own[0]) != u16::toLower(name[0])) return false;
  return u16::compareNoCaseN(own, name, length) == 0;
}

// A hash of a name that names equal ignoring case share (the units as the comparison above folds them).
uint64_t nameHash(const char16_t *name, uint64_t length) {
  uint64_t hash = 14695981039346656037ull;
  // The folding has to agree with equalsNoCase: if two names that compare equal hashed
  // differently, findIndexed could probe past the entry it is looking for.
  for (uint64_t i = 0; i < length; ++i) hash = (hash ^ u16::toLower(name[i])) * 1099511628211ull;
  return hash;
}

} // namespace

// --- TagDis -----------------------------------------------------------------------------------------------------

TagDis::TagDis(int64_t number, ValEngine *owner) : partNumber(number), engine(owner) { name.reserve(nameReserve); }

TagDis::~TagDis() = default;

// The members a part holds only after unusual tags (a rewritten name, unknown references): freed out of line.
void TagDis::dropRareMembers() {
  nameAsWritten.reset();
  // Assigning a fresh vector gives up the block, where clear() would keep the capacity and send
  // every later reset of this part through here again.
  unknownReferences = std::vector<ReferenceSpan>();
}

// Engine and owner are not touched here; TagDisArray::create sets both after the call.
void TagDis::reset(int64_t number) {
  if (nameAsWritten || unknownReferences.capacity()) [[unlikely]]
    dropRareMembers();
  checkListA.count = 0;
  consideredValueIds.count = 0;
  unknownReferenceCount = 0;
  checkText.clear();
  partNumber = number;
  reportedMessages.count = 0;
  name.clear(true);
  value.clear(true);
  decodedValue.clear(true);
  valueCopy_.clear();
  valueTextInPlace_ = false;
  flags = 0;
  serverSideState = -1;
  quoteKind = 0;
  validated = 0;
  valueChecked = 0;
  spareByte = 0;
  hasValue = 0;
  valueWithoutReferences = 0;
  messageNumber = 85;
}

void TagDis::releaseLongValue() {
  for (StrStoreEx *text : {&value, &decodedValue}) {
    if (text->capacity <= longTextUnits) continue;
    text->clear(true);
    text->unAllocate(0);
  }
  if (valueCopy_.capacity > longTextUnits) valueCopy_.unAllocate(0);
}

void TagDis::noteReportedMessage(int32_t n) {
  if (!reportedMessages.contains(n)) reportedMessages.append(n);
}

bool TagDis::isBlankValue() const {
  // A missing value is not blank, whereas an empty one is: the loop then has nothing to test and
  // the result is true.
  if (!hasValue) return false;
  for (uint64_t i = 0; i < value.length; ++i)
    if (!u16::isHtmlSpace(value.c_str()[i])) return false;
  return true;
}

Location TagDis::valueLocation(int mode) const {
  Location out;
  if (hasValue && value.hasLocationData()) {
    value.getLocation(out, int64_t{0}, mode);
    // With value="" there are no characters to span, so a length of 0 or 1 is widened to cover the
    // quotes.
    if (valueText().length == 0 && (quoteKind == doubleQuoted || quoteKind == singleQuoted) && out.length <= 1)
      out.length = 2; // the two quotes of an empty quoted value
    return out;
  }
  if (name.runs) {
    name.getLocation(out, int64_t{0}, mode);
  } else if (name.stateFlags & StrStoreEx::hasStartLocation) {
    out = name.startLocation;
    // A start location without a usable length takes the length of the name, or -1 when the name
    // is empty too.
    if (out.length < 1) out.length = name.length > 0 ? static_cast<int64_t>(name.length) : -1;
  }
  return out;
}

Location TagDis::getValueLocation() const { return valueLocation(StrStoreEx::locationSpan); }

// --- TagDisArray --------------------------------------------------------------------------------------------------

TagDisArray::TagDisArray() {
  workText.reserve(workTextReserve);
  part0 = new TagDis(0, nullptr);
  parts.setPointer(part0, 0, true);
  partCount = 1;
}

TagDisArray::~TagDisArray() = default;

void TagDisArray::reset() {
  // This runs before partCount is cleared, since partCount bounds the loop to the parts the
  // finished tag used.
  for (int64_t i = 0; i < partCount; ++i)
    if (TagDis *p = part(i)) p->releaseLongValue();
  namesChanged();
  partCount = 0;
  partCountCopy = 0;
  // The work text is left as it is: its user empties it before writing it.
  words[0] = words[1] = words[2] = 0;
  flags = 0;
  inlineStyleSource = nullptr;
  structureElement = nullptr;
  structureRecord = nullptr;
  ariaRole = -1;
}

TagDis *TagDisArray::create(int64_t n) {
  // Negative numbers are refused as well. The check comes before any change, so the parts and
  // partCount are intact when the exception leaves.
  if (n > maxPart || n < 0) {
    if (engine) engine->runFlags |= ValEngine::runAbort;
    throw TooManyTagDis_Exception();
  }
  TagDis *existing = part(n);
  if (existing) [[likely]] {
    existing->reset(n);
    existing->engine = engine;
  } else {
    existing = addPart(n);
  }
  existing->owner = this;
  if (n == 0) part0 = existing;
  // The count only grows between resets: with partCount 2, create(3) makes it 4, and creating part
  // 1 again leaves it at 4.
  if (n + 1 > partCount) partCount = n + 1;
  namesChanged();
  return existing;
}

TagDis *TagDisArray::addPart(int64_t n) {
  TagDis *made = new TagDis(n, engine);
  parts.setPointer(made, static_cast<uint64_t>(n), true);
  return made;
}

TagDis *TagDisArray::findIndexed(const char16_t *name, uint64_t length) const {
  if (indexedGeneration_ != nameGeneration_) {
    // The slot count stays a power of two, so that slots - 1 works as a mask, and at least twice
    // partCount: 17 parts get 64 slots, 33 get 128. At least half the slots therefore stay empty,
    // which is what ends the probe loops.
    size_t slots = 64;
    while (slots < static_cast<size_t>(partCount) * 2) slots *= 2;
    nameIndex_.assign(slots, 0);
    // Going up in part order lets the first of several duplicate attributes claim the slot. Part 0
    // is left out, which frees the value 0 to mean an empty slot.
    for (int64_t i = 1; i < partCount; ++i) {
      const TagDis *p = part(i);
      if (!p) continue;
      size_t slot = nameHash(p->name.c_str(), p->name.length) & (slots - 1);
      bool seen = false;
      for (; nameIndex_[slot] != 0; slot = (slot + 1) & (slots - 1)) {
        const TagDis *other = part(nameIndex_[slot]);
        if (equalsNoCase(other->name, p->name.c_str(), p->name.length)) {
          seen = true; // the first part of a name stays the one found
          break;
        }
      }
      if (!seen) nameIndex_[slot] = static_cast<int32_t>(i);
    }
    indexedGeneration_ = nameGeneration_;
  }
  const size_t mask = nameIndex_.size() - 1;
  for (size_t slot = nameHash(name, length) & mask; nameIndex_[slot] != 0; slot = (slot + 1) & mask) {
    TagDis *p = part(nameIndex_[slot]);
    if (equalsNoCase(p->name, name, length)) return p;
  }
  return nullptr;
}

TagDis *TagDisArray::findAttribute(const char16_t *name, int64_t length, int64_t before) const {
  if (length < 0) return nullptr;
  if (partCount > indexedFrom) {
    TagDis *first = findIndexed(name, static_cast<uint64_t>(length));
    // The index knows only the first part of a name, and that is enough: if its number is not
    // below before, no later duplicate's is. For a name at parts 3 and 9, before = 5 gives part 3
    // and before = 3 gives null.
    return first && first->partNumber < before ? first : nullptr;
  }
  const int64_t end = before < partCount ? before : partCount;
  for (int64_t i = 1; i < end; ++i) {
    TagDis *p = part(i);
    if (p && equalsNoCase(p->name, name, static_cast<uint64_t>(length))) return p;
  }
  return nullptr;
}

int64_t TagDisArray::findAttributeStore(const StrStore &name) const {
  if (partCount < 2) return 0;
  const TagDis *p = findAttribute(name.c_str(), name.length);
  // 0 can stand for "not found" because the search starts at part 1.
  return p ? p->partNumber : 0;
}

// --- TokenRecord --------------------------------------------------------------------------------------------------

TokenRecord::TokenRecord() {
  candidates.reserve(tokenListReserve);
  sameCaseCandidates.reserve(tokenListReserve);
  rejected.reserve(tokenListReserve);
  text.reserve(tokenTextReserve);
}

TokenRecord::~TokenRecord() = default;

void TokenRecord::attachEngine(ValEngine *engine) {
  tagParts.engine = engine;
  // The loop runs over the allocated slots, not partCount, so parts left over from earlier tags
  // get the engine too.
  for (int64_t i = 0; i < static_cast<int64_t>(tagParts.parts.allocated); ++i)
    if (TagDis *p = tagParts.part(i)) p->engine = engine;
}

void TokenRecord::keepRuns() {
  text.runs->assignFrom(*text.runs, 0);
  // The move leaves the text without runs, the state in which lendRuns hands the block back.
  spareRuns_ = std::move(text.runs);
}

void TokenRecord::clearToken() {
  clearText();
  kind = kindMarkup;
  scannerFlags = 0;
}

void TokenRecord::lendRuns() {
  if (!text.runs && spareRuns_) text.runs = std::move(spareRuns_);
}

// The candidate lists, noAttributesWarning, unknownMark and tagEntrySlot keep their values here.
void TokenRecord::resetTag() {
  tagWord = 0;
  endTagMode = 0xff;
  tagByte = 0;
  elementReported = 0;
  unknownOrInactive = 0;
  attributesUnchecked = 0;
  unknownAttributesAllowed = 0;
  usedAttributesWithMessage.count = 0;
  failedAttributesWithMessage.count = 0;
  tagParts.reset();
}

bool TokenRecord::hasAttribute(const char16_t *name) const {
  return tagParts.findAttribute(name, static_cast<int64_t>(u16::length(name))) != nullptr;
}
