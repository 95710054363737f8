// StructureStore: building the element tree from the markup checker's items, the per-name counts, the searches
// and the lists of style and custom element names. The listing is in structure_print.cpp.
#include "engine/core/structure_store.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>
#include <utility>

#include "base/error_info.h"
#include "base/xml_writer.h"
#include "engine/core/message_report.h"
#include "engine/core/msg_record.h"
#include "engine/core/val_engine.h"
#include "engine/values/email_address.h"
#include "platform/text.h"

namespace {

// The node's element name as a view (empty for a node that is not a named element).
std::u16string_view nameOf(const KZNodeClass *node) { return node ? node->elementNameView() : std::u16string_view(); }

// The sizes are compared first, which lets the loop index both views by the same i.
bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (u16::toLower(a[i]) != u16::toLower(b[i])) return false;
  return true;
}

// "asp:Button" begins with "asp:", but "asp" is too short; the size test comes first so that equal
// lengths are compared.
bool beginsNoCase(std::u16string_view name, std::u16string_view prefix) {
  return name.size() >= prefix.size() && equalsNoCase(name.substr(0, prefix.size()), prefix);
}

// The bits of StructureNode::inside an element named name adds for itself.
uint8_t insideBitsOf(std::u16string_view name) {
  // Gives only the element's own bit; makeElement adds those of its ancestors. svg and math must
  // match as whole names, while a server control is known by its prefix, so "asp:Label" has a bit
  // and "svgs" has none.
  if (equalsNoCase(name, u"svg")) return StructureNode::insideSvg;
  if (equalsNoCase(name, u"math")) return StructureNode::insideMath;
  if (beginsNoCase(name, u"asp:") || beginsNoCase(name, u"telerik:")) return StructureNode::insideServerControl;
  return 0;
}

// Whether the children of an element named name (as spelt) take the content model of the element around it.
bool passesContentModel(std::u16string_view name) {
  // The answer may depend on the spelling. The count entry keeps it for the entry's own spelling,
  // and makeElement asks again for an element that is spelt otherwise.
  return values::isTransparentElementName(name) || values::isValidCustomElementName(name);
}

// The setText options of a text kind (5 to 8).
uint32_t textOptionsOf(int32_t kind) {
  switch (kind) {
  case StructureItem::comment: return 3;
  case StructureItem::processingInstruction: return 4;
  case StructureItem::otherText: return 24;
  default: return 0;
  }
}

} // namespace

StructureStore::StructureStore(ValEngine *engine, ErrorInfo *errors) : owner(engine), errorTarget(errors) {}

// The elements go first: they may read their names in the count entries.
StructureStore::~StructureStore() { clear(0); }

// Starts a new tree in the same store. The name entries stay, with their numbers and their opening
// and closing counts, which go on adding up; what belongs to the old tree is emptied.
bool StructureStore::reset(ErrorInfo *errors) {
  // Also brings the array back to its first length, should addToCounter have made it longer.
  typeCounters = IntStore(typeCounterCount, 0);
  errorTarget = errors;
  styleTexts.clear();
  flags = 0;
  clear(0);
  records_.clear();
  deepDepths_.clear();
  contentModelParents_.clear();
  // These pointers lead to elements of the old tree. Left in place, nearestOpenElement and
  // lastElementNamed would hand out nodes that are gone.
  for (uint64_t i = 0; i < nameCounts_.size(); ++i) {
    TagNameCount &entry = nameCounts_[i];
    entry.openTop = nullptr;
    entry.lastElement = nullptr;
    entry.lastElementImplied = 0;
  }
  lastExplicitElements_.clear();
  childNames_.clear();
  // One counter serves all stores and is atomic, so no two resets in the process share a
  // generation, even on different threads. A generation noted before a reset therefore differs
  // from the one after it.
  static std::atomic<uint64_t> resets{0};
  generation_ = ++resets;
  spellingSlots_.clear();
  leftOpenCounts_.clear();
  addAttributeString(rootAttributeName, u"");
  // The store is itself the root node, so this means that no element is open. It is not the same
  // as a null current node, with which start tags are only counted and no elements are made.
  currentNode = this;
  lastNode = nullptr;
  return true;
}

// Adds change, which may be negative, to the number of marked elements below element. The element
// must have a record, because its reserved index is the place in leftOpenCounts_, which grows on
// first use. holdsLeftOpen follows the count, so that the record alone tells whether there is
// anything to look up.
void StructureStore::addLeftOpenBelow(const KZNodeClass *element, StructureNode &record, int32_t change) {
  if (change == 0) return;
  const auto index = static_cast<uint32_t>(element->reservedIndex());
  leftOpenCounts_.growTo(uint64_t{index} + 1);
  int32_t &count = leftOpenCounts_[index];
  count += change;
  record.holdsLeftOpen = count != 0;
}

// The array grows to fit the kind: with 5 counters, kind 7 makes it 8 long and sets the last to 1.
// A kind must not be negative.
void StructureStore::addToCounter(int64_t kind) {
  if (typeCounters.count <= kind) typeCounters.resize(kind + 1, 0);
  ++typeCounters[kind];
}

// -1 means that there is no such counter, which keeps it apart from a kind counted 0 times.
int64_t StructureStore::getTypeCounter(int64_t index) const {
  if (index < 0 || index >= typeCounters.count) return -1;
  return typeCounters[index];
}

// --- building -----------------------------------------------------------------------------------------------------

StructureStore::MadeElement StructureStore::makeElement(const StrStoreEx &name, bool doNotEnter, bool implied) {
  // A current node without a record counts as depth 0, so the new element gets depth 1; below a
  // parent at depth 3 it gets 4.
  const StructureNode *parentRecord = recordOf(currentNode);
  const int64_t depth = parentRecord ? int64_t{depthIn(*parentRecord, currentNode)} + 1 : 1;
  int64_t number = -1;
  bool speltAsEntry = false;
  TagNameCount &count = countEntryOf(name.view(), &number, &speltAsEntry);
  // The count entries stay as long as the store (and so longer than its elements) and never change their names: an
  // element spelt as its entry reads its name there.
  const std::u16string_view spelt = name.view();
  // The entry's name is passed only when the units agree. Names are counted ignoring case, so an
  // element written "DIV" may belong to the entry "div" and must keep its own spelling.
  KZNodeClass *element = currentNode->appendChildElement(name, speltAsEntry ? countName(count).c_str() : nullptr);
  StructureNode &record = records_.emplace_back();
  // The parent's bits are carried down, so isInSvg and its companions read one record instead of
  // climbing. A g inside an svg has the svg bit from its parent, and the svg element itself has it
  // too.
  record.inside = ((parentRecord ? parentRecord->inside : 0) | count.insideBits) & 0x7;
  // Records are added in the order of the elements, and this position becomes the element's
  // reserved index. It is also the key to deepDepths_, leftOpenCounts_ and spellingSlots_, so a
  // record must not be moved or removed before the next reset.
  const uint64_t index = records_.size() - 1;
  // The new element is an element of either form, so its reserved index reads back as stored: kept here, it is not
  // read from the node again.
  const int32_t reserved = storedIndex(static_cast<int64_t>(index));
  element->setReservedIndex(reserved);
  record.setDepthAndNameCount(depth, number);
  // A depth too large for the record is kept aside under the same index. deepDepthOf relies on
  // this entry and reads it without a check.
  if (depth > StructureNode::maxKeptDepth && index <= INT32_MAX) {
    deepDepths_.growTo(index + 1);
    deepDepths_[index] = static_cast<int32_t>(depth);
  }
  if (implied) element->flags |= KZNodeClass::implied | closedByImpliedEnd;
  // Saves the explicit element once per run of implied ones. After an explicit p1 and the implied
  // p2 and p3, p1 is saved when p2 is made; at p3 the mark is already set, so p2 does not replace
  // it. The next explicit element clears the mark.
  if (implied && !count.lastElementImplied && number >= 0 && number <= UINT32_MAX) {
    // The element made before was not implied (or there was none): it stays the last explicit one.
    lastExplicitElements_[static_cast<uint32_t>(number)] = count.lastElement;
    count.lastElementImplied = 1;
  } else if (!implied) {
    count.lastElementImplied = 0;
  }
  count.lastElement = element;
  // An element that is not entered gets no place among the open ones, and the current node stays
  // its parent. The pending mark makes the next add finish its spelling scope, since closeByEndTag
  // will not do so for it.
  if (doNotEnter) {
    flags |= pendingClose;
  } else {
    // The climb from the new element stops at it, or goes on as the climb from its parent, which is kept.
    const KZNodeClass *start = element;
    // contentModelParent must be asked before the current node changes, as its answer here is the
    // one for the parent.
    if (speltAsEntry ? count.passesContentModel : passesContentModel(spelt)) start = contentModelParent();
    if (reserved >= 0) {
      if (contentModelParents_.size() < static_cast<uint64_t>(depth))
        contentModelParents_.growTo(static_cast<uint64_t>(depth));
      // One slot for each depth of the open chain. An element at depth 3 that passes the content
      // model on repeats the slot of depth 2; another puts itself there. A slot deeper than the
      // current node may be out of date, but it is written again before an element is entered at
      // that depth.
      contentModelParents_[static_cast<uint64_t>(depth - 1)] = const_cast<KZNodeClass *>(start);
    }
    currentNode = element;
    // The open elements of one name form a chain from the innermost, openTop, outwards through
    // openBelow. It is linked only for an element whose index could be kept, since the chain is
    // followed through records.
    if (reserved >= 0) {
      record.openBelow = count.openTop;
      count.openTop = element;
    }
  }
  lastNode = element;
  // Past INT32_MAX elements the caller gets no record, in step with the index that the node can
  // hold.
  return {element, index <= INT32_MAX ? &record : nullptr, &count, number};
}

// Called when something other than an end tag arrives while an element that must be empty is
// current. The error is placed at that element, which is then left, so that the new item goes to
// its parent.
void StructureStore::applyMustBeEmpty() {
  KZNodeClass *element = currentNode;
  // Without an engine there is nowhere to report to, but the element is left all the same.
  if (owner) {
    const std::u16string_view name = nameOf(element);
    StrStore text(u"The \"");
    text.appendUnicodeString(name).appendText(u"\" element must be empty. It must be self-closing (<");
    text.appendUnicodeString(name).appendText(u"/>), or have a start tag immediately followed by its end tag (<");
    text.appendUnicodeString(name).appendText(u"></").appendUnicodeString(name).appendText(u">).");
    Location where;
    element->getLocation(where);
    reportMessage(*owner, MessageReport(MsgRecord::typeError, text.c_str(), -1, &where));
  }
  // leaveTo also takes the element out of the chain of its name; setting currentNode alone would
  // leave it there as open.
  leaveTo(element->parent ? element->parent : this);
}

// Takes one item of the markup into the tree. Returns the node made or closed, or null when the
// item led to neither, for instance an end tag that matches nothing.
KZNodeClass *StructureStore::add(StructureItem &item) {
  item.node = nullptr;
  item.record = nullptr;
  // Text and comments count as content here as much as start tags do. An end tag is let through,
  // so that a start tag followed at once by its end tag raises no error.
  if (currentNode && (currentNode->flags & mustBeEmpty) && item.kind != StructureItem::endTag) applyMustBeEmpty();
  // The scope of an element that was not entered ends only when the next item comes, so a spelling
  // slot set on it after its start tag was added is still found.
  if (flags & pendingClose) {
    flags &= ~pendingClose;
    if (lastNode && lastNode->isElement) restoreSpellingScope(lastNode);
  }
  const bool isImplied = (item.itemFlags & StructureItem::implied) != 0;
  // A static object, so that the reference below stays valid for an item without a name, which is
  // treated as having an empty one.
  static const StrStoreEx noName;
  const StrStoreEx &name = item.name ? *item.name : noName;
  switch (item.kind) {
  case StructureItem::startTag:
  case StructureItem::impliedStartTag: {
    addToCounter(item.kind);
    // Without a current node only the name is counted, and the item gets neither node nor record.
    if (!currentNode) {
      lastNode = nullptr;
      countStartTag(name.view(), isImplied, true);
      break;
    }
    // The element's record and count entry come from making it: neither is looked up again.
    const bool doNotEnter = item.slot == 0 && item.endTagRule == StructureItem::emptyElement;
    // An item with slot 0 and the emptyElement rule is not entered, so what follows becomes its
    // sibling and not its child.
    const MadeElement made = makeElement(name, doNotEnter, isImplied);
    countIn(*made.count, made.number, isImplied);
    // Added to the flags, not assigned, because makeElement may already have set the implied ones.
    made.element->flags |= static_cast<uint16_t>(item.elementFlags);
    if (made.record && item.slot >= 0 && item.slot < 2)
      made.record->endTagRules[item.slot] = static_cast<int16_t>(item.endTagRule);
    item.node = made.element;
    item.record = made.record;
    break;
  }
  case StructureItem::characterReference:
    addToCounter(item.kind);
    break;
  case StructureItem::endTag:
  {
    // Implied end tags are counted here too, unlike in the closing count of the name below.
    addToCounter(item.kind);
    // An element given by the caller is spelt as the end tag ignoring case: its record's entry is the end tag's.
    StructureNode *closesRecord = item.closes ? recordOf(item.closes) : nullptr;
    const int64_t number =
        closesRecord && closesRecord->nameCount() >= 0 ? closesRecord->nameCount() : findName(name.view());
    // Counted whether or not an element is then closed, so a second </p> after one p still raises
    // the count. An end tag whose name has no entry does not create one.
    if (!isImplied && number >= 0) countOne(nameCounts_[static_cast<size_t>(number)].closeCount);
    if (currentNode) item.node = closeByEndTag(item, number, closesRecord);
    // An end tag ends the state without a current node: from here on, start tags make elements
    // again, below the root.
    if (!currentNode) currentNode = this;
    break;
  }
  case StructureItem::text:
  case StructureItem::comment:
  case StructureItem::processingInstruction:
  case StructureItem::otherText:
    if (currentNode) addTextNode(item);
    break;
  default:
    break;
  }
  return item.node;
}

// Entries are shared by all spellings of a name, so equal numbers mean equal names ignoring case.
// The texts are compared only for a node whose record gives no number.
bool StructureStore::isNamed(const KZNodeClass *node, int64_t number, std::u16string_view name) const {
  const StructureNode *record = recordOf(node);
  if (record && record->nameCount() >= 0) return record->nameCount() == number;
  return equalsNoCase(nameOf(node), name);
}

// Finds the element that an end tag closes, closes it and moves the current node to its parent.
// When nothing matches, it returns null and the tree, the current node and the chains stay as they
// were.
KZNodeClass *StructureStore::closeByEndTag(const StructureItem &item, int64_t number, StructureNode *closesRecord) {
  if (!item.name) return nullptr;
  const bool isImplied = (item.itemFlags & StructureItem::implied) != 0;
  // The end location: implied, the start of the name when it has locations, else none; else the name's location.
  Location end;
  const bool hasEnd = !isImplied || item.name->hasLocationData();
  if (hasEnd) item.name->getStartLocation(end);
  // The nearest element of that name at or above the current node; the root is no element of the document.
  // The usual end tag closes the current element, which the caller then gives with its record: no climb, and the
  // record is not looked up again.
  KZNodeClass *match = currentNode;
  StructureNode *matchRecord = nullptr;
  if (item.closes != currentNode) {
    while (match && match != this && !isNamed(match, number, item.name->view())) match = match->parent;
    // Having reached the root, the end tag has no open element to close.
    if (!match || match == this) return nullptr;
    matchRecord = recordOf(match);
  } else {
    if (match == this) return nullptr;
    matchRecord = closesRecord;
  }
  const uint32_t closeOptions = isImplied ? 1u : (item.itemFlags & StructureItem::endTagPresent) ? 2u : 0u;
  // The store's element spelt exactly as the end tag is closed at once; any other is matched by the tree's rule.
  KZNodeClass *closed = match;
  // "DIV" closed by "DIV" takes the direct way; "div" closed by "DIV" goes through closeAncestor,
  // which may settle on another element than match or on none, so the record is then looked up
  // again if needed.
  const std::u16string_view matchName = nameOf(match), endName = item.name->view();
  if (matchRecord && matchName.size() == endName.size() &&
      sameUnits(matchName.data(), endName.data(), endName.size())) {
    match->closeElement(hasEnd ? &end : nullptr, closeOptions);
  } else {
    closed = match->closeAncestor(*item.name, hasEnd ? &end : nullptr, closeOptions);
    if (!closed) return nullptr;
    matchRecord = closed == match ? matchRecord : recordOf(closed);
  }
  if (closed == currentNode && matchRecord) {
    // Closing the current element leaves it alone: leaveTo's climb for one element, with its record at hand.
    leaveOpen(closed, matchRecord);
    currentNode = closed->parent ? closed->parent : this;
  } else {
    // Closing an outer element leaves all those inside it. In div > p > b with b current, </div>
    // takes b, p and div out of their chains, and the parent of div becomes current.
    leaveTo(closed->parent ? closed->parent : this);
  }
  // (An element without a record holds no spelling slot.)
  if (matchRecord && matchRecord->hasSpellingSlot) restoreSpellingScope(closed);
  return closed;
}

void StructureStore::addTextNode(StructureItem &item) {
  auto node = std::make_unique<KZNodeClass>();
  uint32_t options = textOptionsOf(item.kind);
  if (item.textFlags & 1) options |= 0x20;
  node->setText(item.name, options);
  // The pointer is released only after the node has been appended, so an exception from
  // appendChild still frees it.
  currentNode->appendChild(node.get());
  item.node = node.release();
}

// Makes an element without an item. Unlike add, it touches no type counter and does not deal with
// a pending close or an element that must be empty. With count false the name's counts stay as
// they are, though its entry is still created if it is new.
KZNodeClass *StructureStore::addElement(const StrStoreEx &name, bool implied, bool doNotEnter, bool count) {
  if (!currentNode) {
    countStartTag(name.view(), implied, count);
    return nullptr;
  }
  const MadeElement made = makeElement(name, doNotEnter, implied);
  if (count) countIn(*made.count, made.number, implied);
  return made.element;
}

// --- per-name counts ------------------------------------------------------------------------------------------------

int64_t StructureStore::findName(std::u16string_view name) const {
  // Goes from the cheapest way to the dearest: the name found last, the recent slot for this name,
  // then the hash index. Only the last ignores case, and what it finds is remembered for the next
  // call. -1 means that the name has no entry.
  if (const int64_t last = lastNameIf(name); last >= 0) return last;
  const size_t slot = recentSlotOf(name);
  if (const int64_t recent = recentNameIf(name, slot); recent >= 0) return lastNameFound_ = recent;
  const int64_t number = findIndexedName(name, nameHash(name));
  if (number < 0) return -1;
  lastNameFound_ = number;
  // The number is kept plus one, and the limit keeps that sum within 32 bits.
  if (number < UINT32_MAX) recentNames_[slot] = static_cast<uint32_t>(number + 1);
  return lastNameFound_;
}

// Tries one slot after another from the hash's first, going round at the end. A slot holding 0 is
// free, which is why number 0 is stored as 1. The loop needs a free slot to end, which the load
// limit in insert provides.
void StructureStore::NumberIndex::place(size_t hash, uint32_t number) {
  const size_t size = numbers.size();
  size_t at = firstSlot(hash);
  while (numbers[at]) at = at + 1 == size ? 0 : at + 1;
  numbers[at] = number + 1;
  tags[at] = tagOf(hash);
}

template <class HashOf> void StructureStore::NumberIndex::insert(size_t hash, int64_t number, HashOf hashOf) {
  // Numbers must come in order without gaps, since growing the table puts back exactly 0 to used -
  // 1. Once a number is refused for being too high, the later ones are refused too.
  if (number < 0 || number >= maxIndexed || static_cast<size_t>(number) != used) return;
  // Keeps the table at most two thirds full: with 64 slots the 43rd name makes it grow, as 43 * 3
  // = 129 exceeds 128. The sizes run 64, 96, 128, 192 and so on.
  if ((used + 1) * 3 > numbers.size() * 2) {
    // The old tables go first: the numbers in them are 0 .. used - 1, whose hashes the records give. A power of two
    // grows by a half, the size between by a third (to the next power of two).
    const size_t old = numbers.size();
    const size_t size = old == 0 ? 64 : (old & (old - 1)) == 0 ? old + old / 2 : old + old / 3;
    // Swapping with an empty vector gives the memory back, which clear() would not do, so the old
    // and new tables are not held at the same time.
    std::vector<uint32_t>().swap(numbers);
    std::vector<uint8_t>().swap(tags);
    numbers.assign(size, 0);
    tags.assign(size, 0);
    for (size_t known = 0; known < used; ++known)
      place(hashOf(static_cast<int64_t>(known)), static_cast<uint32_t>(known));
  }
  place(hash, static_cast<uint32_t>(number));
  ++used;
}

// Copies a name into the pool and returns its place: the block number in the high bits and the
// offset of the first unit in the low ones. In a fresh block "div" takes five units (the length 3,
// the three letters and the closing null) and has the offset 1; a "p" after it has the offset 6.
uint32_t StructureStore::pooledName(std::u16string_view name) {
  // The name's length goes before its units (TagNameCount::pooledNameLength).
  const size_t front = name.size() >= TagNameCount::longNameLength ? 3 : 1;
  const size_t need = front + name.size() + 1;
  // A name never spans two blocks. What is left of the current one stays unused, and a name longer
  // than a block gets one of its own size. Blocks already made do not move, so pointers and views
  // to names stay valid as the pool grows.
  if (need > namePoolLeft_) {
    if (namePool_.size() >= maxNamePoolBlocks) throw std::bad_alloc();
    const size_t size = std::max(need, namePoolBlock);
    namePool_.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
    namePoolNext_ = namePool_.back().get();
    namePoolLeft_ = size;
  }
  char16_t *units = namePoolNext_ + front;
  if (front == 1) {
    units[-1] = static_cast<char16_t>(name.size());
  } else {
    // A long name has its length in two 16-bit halves before a mark: a kept length of 70000 is
    // stored as 4464 and 1, since 65536 + 4464 = 70000.
    const uint32_t kept = keptNameLength(PooledName{units, name.size()});
    units[-3] = static_cast<char16_t>(kept & 0xffff);
    units[-2] = static_cast<char16_t>(kept >> 16);
    units[-1] = TagNameCount::longNameLength;
  }
  std::copy(name.begin(), name.end(), units);
  units[name.size()] = u'\0';
  namePoolNext_ += need;
  namePoolLeft_ -= need;
  const size_t block = namePool_.size() - 1;
  // The offset is that of the name's first unit, not of the length before it, so a reader finds
  // the length by stepping back.
  return static_cast<uint32_t>(block << namePoolBlockBits | static_cast<size_t>(units - namePool_[block].get()));
}

// The names are compared ignoring case, so nameHash must give the same hash for two names that
// differ only in case, or they would get separate entries.
int64_t StructureStore::findIndexedName(std::u16string_view name, size_t hash) const {
  return nameIndex_.find(hash, [&](int64_t number) {
    return NoCaseWordEqual()(countName(nameCounts_[static_cast<uint64_t>(number)]).view(), name);
  });
}

// Finds the entry of a name or makes one, so it always has an entry to return. The number is the
// position in nameCounts_ and stays the name's own from then on, across resets too. spelt tells
// whether the entry has the very same units.
TagNameCount &StructureStore::countEntryOf(std::u16string_view name, int64_t *number, bool *spelt) {
  // The entries found by the very units (the last one, the recent ones) and a new one are spelt as name.
  if (spelt) *spelt = true;
  if (const int64_t last = lastNameIf(name); last >= 0) {
    if (number) *number = last;
    return nameCounts_[static_cast<size_t>(last)];
  }
  const size_t slot = recentSlotOf(name);
  if (const int64_t recent = recentNameIf(name, slot); recent >= 0) {
    lastNameFound_ = recent;
    if (number) *number = recent;
    return nameCounts_[static_cast<size_t>(recent)];
  }
  const size_t hash = nameHash(name);
  int64_t index = findIndexedName(name, hash);
  if (index < 0) {
    index = static_cast<int64_t>(nameCounts_.size());
    // The markup checker records a custom name before it counts the element: the entry takes the name's copy.
    TagNameCount &entry = nameCounts_.emplace_back();
    if (!hasOwnCustomNames() || !adoptOwnCustomName(entry, index, name)) entry.namePlace = pooledName(name);
    // Both answers are worked out once for the name and then read for each element that has it.
    entry.insideBits = insideBitsOf(name) & 0x7;
    entry.passesContentModel = passesContentModel(name) ? 1 : 0;
    nameIndex_.insert(hash, index, [&](int64_t known) {
      return nameHash(countName(nameCounts_[static_cast<uint64_t>(known)]).view());
    });
    // A new name may belong anywhere in the sorted list, which is rebuilt when next asked for.
    sortedNamesValid_ = false;
  } else if (spelt) {
    // Found ignoring case: spelt as the entry only when the units agree.
    const std::u16string_view known = countName(nameCounts_[static_cast<uint64_t>(index)]).view();
    *spelt = known.size() == name.size() && sameUnits(known.data(), name.data(), name.size());
  }
  lastNameFound_ = index;
  if (index < UINT32_MAX) recentNames_[slot] = static_cast<uint32_t>(index + 1);
  if (number) *number = index;
  return nameCounts_[static_cast<size_t>(index)];
}

int64_t StructureStore::countStartTag(std::u16string_view name, bool implied, bool count) {
  int64_t number = -1;
  TagNameCount &entry = countEntryOf(name, &number);
  if (count) countIn(entry, number, implied);
  return number;
}

void StructureStore::leaveOpen(KZNodeClass *node, const StructureNode *record) {
  // Without a number in a record the name is looked up, and a name that was never counted has no
  // chain to leave.
  int64_t number = record ? record->nameCount() : -1;
  if (number < 0) {
    number = findName(nameOf(node));
    if (number < 0) return;
  }
  // Nearly always the innermost open element of its name; else it is unlinked where it stands. Only an element with
  // a record is linked.
  TagNameCount &entry = nameCounts_[static_cast<size_t>(number)];
  KZNodeClass *const below = record ? record->openBelow.get() : nullptr;
  if (entry.openTop == node) {
    entry.openTop = below;
    return;
  }
  // Where the chain is d3, d2, d1 and d2 leaves, d3 is linked to d1. A node that is not in the
  // chain changes nothing.
  for (KZNodeClass *outer = entry.openTop; outer;) {
    StructureNode *outerRecord = recordOf(outer);
    KZNodeClass *const next = outerRecord->openBelow;
    if (next == node) {
      outerRecord->openBelow = below;
      return;
    }
    outer = next;
  }
}

// Takes the elements from the current node up to target, target itself excluded, out of their
// chains. It neither closes them nor gives them an end place. target should be the current node or
// one above it; otherwise every open element up to the root is left.
void StructureStore::leaveTo(KZNodeClass *target) {
  for (KZNodeClass *node = currentNode; node && node != target && node != this; node = node->parent)
    if (node->isElement) leaveOpen(node, recordOf(node));
  currentNode = target;
}

KZNodeClass *StructureStore::nearestOpenElement(std::u16string_view name) const {
  return nearestOpenElementOf(findName(name));
}

// The chain runs from the inside out, so the first one shallow enough is the nearest. With open
// elements of the name at depths 7, 5 and 2 and a maxDepth of 5, it is the one at 5.
KZNodeClass *StructureStore::nearestOpenElement(std::u16string_view name, int32_t maxDepth) const {
  const int64_t number = findName(name);
  if (number < 0) return nullptr;
  for (KZNodeClass *open = nameCounts_[static_cast<size_t>(number)].openTop; open; open = recordOf(open)->openBelow)
    if (depthOf(open) <= maxDepth) return open;
  return nullptr;
}

// Elements start at depth 1, so 0 stands for a node without a record.
int32_t StructureStore::depthOf(const KZNodeClass *node) const {
  const StructureNode *record = recordOf(node);
  return record ? depthIn(*record, node) : 0;
}

int32_t StructureStore::deepDepthOf(const KZNodeClass *node) const {
  // Only an element whose record holds no depth comes here, and each such element has its entry.
  return deepDepths_[static_cast<uint32_t>(node->reservedIndex())];
}

// Sorts the numbers and leaves the entries where they are, as the records refer to entries by
// number. Names counted in the order p, a, div give 1, 2, 0.
void StructureStore::rebuildSortedNames() const {
  sortedNames_.resize(nameCounts_.size());
  for (size_t i = 0; i < sortedNames_.size(); ++i) sortedNames_[i] = static_cast<uint32_t>(i);
  std::sort(sortedNames_.begin(), sortedNames_.end(), [this](uint32_t a, uint32_t b) {
    return u16::compareNoCase(countName(nameCounts_[static_cast<size_t>(a)]).c_str(),
                              countName(nameCounts_[static_cast<size_t>(b)]).c_str()) < 0;
  });
  sortedNamesValid_ = true;
}

// The index is a place in the sorted list, not the number of a name.
const TagNameCount *StructureStore::tagCountAt(int64_t index) const {
  const int64_t number = tagCountNumberAt(index);
  return number < 0 ? nullptr : &nameCounts_[static_cast<size_t>(number)];
}

uint32_t StructureStore::tagUseCountAt(int64_t index) const {
  const TagNameCount *entry = tagCountAt(index);
  if (!entry) return 0;
  // Added up in 64 bits, so that two large counts do not wrap around; the result is cut to 32 bits
  // at the end.
  uint64_t uses = uint64_t{entry->openCount} + entry->impliedCount;
  // The entry's implied count stops at this value, and the uses beyond it are in moreImplied_. A
  // count that has just reached it has nothing there yet, and nothing is added.
  if (entry->impliedCount == TagNameCount::maxKeptImplied) {
    const int64_t number = tagCountNumberAt(index);
    const auto more = number >= 0 && number <= UINT32_MAX ? moreImplied_.find(static_cast<uint32_t>(number))
                                                         : moreImplied_.end();
    if (more != moreImplied_.end()) uses += more->second;
  }
  return static_cast<uint32_t>(std::min<uint64_t>(uses, UINT32_MAX));
}

void StructureStore::countMoreImplied(int64_t number) {
  if (number >= 0 && number <= UINT32_MAX) countOne(moreImplied_[static_cast<uint32_t>(number)]);
}

// An index out of range gives -1. Counting a new name can shift the sorted list, so an index must
// not be kept over such a change.
int64_t StructureStore::tagCountNumberAt(int64_t index) const {
  if (index < 0 || index >= tagCountSize()) return -1;
  if (!sortedNamesValid_) rebuildSortedNames();
  return sortedNames_[static_cast<size_t>(index)];
}

// --- questions --------------------------------------------------------------------------------------------------

bool StructureStore::isInSvg() const {
  // The current element counts as well, so the answer is already true directly inside svg. Without
  // a record, as when there is no element to ask about, it is false.
  const StructureNode *record = recordOf(currentNode);
  return record && (record->inside & StructureNode::insideSvg);
}

bool StructureStore::isInMath() const {
  const StructureNode *record = recordOf(currentNode);
  return record && (record->inside & StructureNode::insideMath);
}

// True inside svg or math; a server control does not count.
bool StructureStore::isInListedAncestor() const {
  const StructureNode *record = recordOf(currentNode);
  return record && (record->inside & (StructureNode::insideSvg | StructureNode::insideMath));
}

bool StructureStore::isInServerControl() const {
  const StructureNode *record = recordOf(currentNode);
  return record && (record->inside & StructureNode::insideServerControl);
}

// Gives the element whose content model applies to a child added now: the current one, or the
// nearest above it that does not pass its model on. makeElement worked this out on entering, so no
// climb is needed.
const KZNodeClass *StructureStore::contentModelParent() const {
  if (!currentNode || currentNode == this) return currentNode;
  const StructureNode *record = recordOf(currentNode);
  const int32_t depth = record ? depthIn(*record, currentNode) : 0;
  // Where no slot was kept for the current node, the node itself is the answer.
  if (depth < 1 || static_cast<uint64_t>(depth) > contentModelParents_.size()) return currentNode;
  return contentModelParents_[static_cast<uint64_t>(depth - 1)];
}

// --- elements left open -------------------------------------------------------------------------------------------

void StructureStore::markLeftOpen(const std::vector<KZNodeClass *> &chain) {
  // The chain must run from the innermost element outwards, each one an ancestor of the one
  // before, because a single climb meets them in that order.
  if (chain.empty()) return;
  int32_t below = 0; // the elements marked so far, all below the node climbed to
  size_t next = 0;
  for (KZNodeClass *up = chain.front(); up && up != this; up = up->parent) {
    StructureNode *record = recordOf(up);
    // The count is added before the element itself is marked, so it does not include itself. For a
    // > b > c with c and a in the chain, c gets nothing, b gets 1, a gets 1, and the nodes above a
    // get 2.
    if (record) addLeftOpenBelow(up, *record, below);
    if (next < chain.size() && up == chain[next]) {
      ++next;
      // An element already marked is in the counts of its ancestors and must not be added again.
      if (record && !record->leftOpen) {
        record->leftOpen = 1;
        ++below;
      }
    }
  }
}

// Finds the next marked element, going down only where the counts say there is one. An outer
// element comes before those inside it, and a later child before an earlier one. Without clear()
// in between, the next call gives the same element again.
KZNodeClass *StructureStore::LeftOpenWalk::next() {
  // Below the element cleared last while it holds marked elements; else settled and from node anew.
  found_ = nullptr;
  const KZNodeClass *at = node_;
  if (!cleared_.empty()) {
    const StructureNode *last = store_.recordOf(cleared_.back());
    if (last && store_.leftOpenBelow(cleared_.back(), *last) > 0) at = cleared_.back();
    else settle();
  }
  const StructureNode *start = store_.recordOf(at);
  if (!start || store_.leftOpenBelow(at, *start) <= 0) return nullptr;
  for (;;) {
    const KZNodeClass *down = nullptr;
    // Children without a record are skipped, since they can carry neither mark nor count.
    for (uint64_t i = at->childCount(); i-- > 0;) {
      KZNodeClass *child = at->childAt(i);
      StructureNode *record = child && child->isElement ? store_.recordOf(child) : nullptr;
      if (!record) continue;
      if (record->leftOpen) {
        found_ = child;
        return child;
      }
      if (store_.leftOpenBelow(child, *record) > 0) {
        down = child;
        break;
      }
    }
    // The count promised a marked element, but no child with a record leads to it, so the walk
    // ends.
    if (!down) return nullptr;
    at = down;
  }
}

// Removes the mark of the element found last; a second call does nothing. The counts above it are
// left too high for now and are put right together in settleCleared, which saves a climb for each
// element.
void StructureStore::LeftOpenWalk::clear() {
  StructureNode *record = found_ ? store_.recordOf(found_) : nullptr;
  if (!record || !record->leftOpen) return;
  record->leftOpen = 0;
  cleared_.push_back(found_);
  found_ = nullptr;
}

void StructureStore::LeftOpenWalk::settleCleared() {
  // One climb from the innermost: every node above a cleared element counts one less per cleared element below it.
  int32_t below = 0;
  // Needs at least one cleared element. They lie on one line from the outermost to the innermost,
  // since next() goes on below the last one cleared, so the list is read from its end while
  // climbing.
  size_t next = cleared_.size();
  for (KZNodeClass *up = cleared_.back(); up && up != &store_; up = up->parent) {
    StructureNode *record = store_.recordOf(up);
    // The reverse of markLeftOpen: with a and c cleared in a > b > c, b and a lose 1 each and the
    // nodes above a lose 2.
    if (record) store_.addLeftOpenBelow(up, *record, -below);
    if (next > 0 && up == cleared_[next - 1]) {
      --next;
      ++below;
    }
  }
  cleared_.clear();
}

// --- the last element of a name ----------------------------------------------------------------------------------

KZNodeClass *StructureStore::lastElementNamed(const StrStore &name, bool explicitOnly) {
  // Without a last node there is no answer at all, not even the root.
  if (!lastNode) return nullptr;
  const int64_t number = findName(name.view());
  KZNodeClass *found = nullptr;
  if (number >= 0) {
    const TagNameCount &entry = nameCounts_[static_cast<size_t>(number)];
    found = entry.lastElement;
    // The newest element was implied, so the one saved before that run of implied ones is taken.
    // It may be null when the name had no explicit element before.
    if (explicitOnly && entry.lastElementImplied) {
      const auto kept = lastExplicitElements_.find(static_cast<uint32_t>(number));
      found = kept != lastExplicitElements_.end() ? kept->second.get() : nullptr;
    }
    // An element made explicit and marked implied later: the search decides.
    if (found && explicitOnly && (found->flags & KZNodeClass::implied))
      return findPrecedingElement(lastNode, name, 8);
  }
  // The store itself, as the root node, is the last candidate.
  if (!found && equalsNoCase(nameOf(this), name.view()) && !(explicitOnly && (KZNodeClass::flags & KZNodeClass::implied)))
    found = this;
  return found;
}

// Keeps an index for each parent, so that a child is examined only once: after 100 children and 3
// new ones, a call looks at the 3. This holds as long as children are only added at the end. The
// index is keyed by the parent's address, which is why reset must empty it.
KZNodeClass *StructureStore::lastChildNamed(const KZNodeClass *parent, std::u16string_view name) {
  if (!parent) return nullptr;
  const int64_t number = findName(name);
  if (number < 0) return nullptr;
  ChildNames &index = childNames_[parent];
  const uint64_t count = parent->childCount();
  for (; index.indexed < count; ++index.indexed) {
    KZNodeClass *child = parent->childAt(index.indexed);
    if (!child || !child->isElement) continue;
    const StructureNode *record = recordOf(child);
    const int64_t childNumber = record && record->nameCount() >= 0 ? record->nameCount() : findName(nameOf(child));
    // A later child replaces an earlier one of the same name, which leaves the last.
    if (childNumber >= 0) index.lastByName[childNumber] = child;
  }
  const auto found = index.lastByName.find(number);
  return found == index.lastByName.end() ? nullptr : found->second;
}

// --- spelling scopes ------------------------------------------------------------------------------------------------

void StructureStore::restoreSpellingScope(KZNodeClass *node) {
  StructureNode *record = recordOf(node);
  if (!record || !record->hasSpellingSlot) return;
  const auto found = spellingSlots_.find(static_cast<uint32_t>(node->reservedIndex()));
  const int32_t list = found == spellingSlots_.end() ? -1 : found->second;
  if (found != spellingSlots_.end()) spellingSlots_.erase(found);
  // The slot is removed before the list is selected, so a scope is restored once however often
  // this is called for the node.
  record->hasSpellingSlot = 0;
  // Without a kept list, or without an engine, the current word list stays.
  if (list >= 0 && owner) owner->selectSpellingWordList(list);
}

// -1 means that no list is kept. The bit in the record spares the lookup for elements without one.
int32_t StructureStore::spellingSlot(const KZNodeClass *node) const {
  const StructureNode *record = recordOf(node);
  if (!record || !record->hasSpellingSlot) return -1;
  const auto found = spellingSlots_.find(static_cast<uint32_t>(node->reservedIndex()));
  return found == spellingSlots_.end() ? -1 : found->second;
}

// Keeps the word list to be selected when the element is closed; a negative list removes what was
// kept. Fails only for a node without a record, as the slot is filed under the record's index.
bool StructureStore::setSpellingSlot(const KZNodeClass *node, int32_t list) {
  StructureNode *record = recordOf(node);
  if (!record) return false;
  const auto key = static_cast<uint32_t>(node->reservedIndex());
  if (list < 0) {
    spellingSlots_.erase(key);
    record->hasSpellingSlot = 0;
  } else {
    spellingSlots_[key] = list;
    record->hasSpellingSlot = 1;
  }
  return true;
}

// --- style and custom element names -------------------------------------------------------------------------------

int64_t StructureStore::customEntryOf(std::u16string_view name) const {
  const int64_t number = findName(name);
  // customOrder_ holds either an entry number or an index marked with the ownCustomName bit, so a
  // number that reaches that bit cannot be told apart there and is not used.
  if (number < 0 || number >= int64_t{ownCustomName}) return -1;
  const std::u16string_view known = countName(nameCounts_[static_cast<uint64_t>(number)]).view();
  // findName ignores case, but custom names are kept by exact spelling: "my-Box" does not match an
  // entry "my-box" and gets a record of its own.
  return known.size() == name.size() && sameUnits(known.data(), name.data(), name.size()) ? number : -1;
}

int64_t StructureStore::ownCustomNameOf(std::u16string_view name) const {
  // The newest name is not in ownCustomIndex_ yet, so it has to be compared by itself.
  if (newestOwnCustomName_ != noOwnCustomName) {
    const std::u16string_view newest = pooledAt(ownCustomNames_[newestOwnCustomName_].namePlace).view();
    if (newest.size() == name.size() && sameUnits(newest.data(), name.data(), name.size()))
      return newestOwnCustomName_;
  }
  if (ownCustomIndex_.empty()) return -1;
  const auto found = ownCustomIndex_.find(name);
  return found == ownCustomIndex_.end() ? -1 : int64_t{found->second};
}

// Moves a custom name recorded before its element into the new count entry. The entry takes over
// the text already in the pool, the use count goes to customUses_, and the record becomes free for
// another name.
bool StructureStore::adoptOwnCustomName(TagNameCount &entry, int64_t number, std::u16string_view name) {
  const int64_t found = ownCustomNameOf(name);
  if (found < 0) return false;
  const auto index = static_cast<uint32_t>(found);
  const OwnCustomName &own = ownCustomNames_[index];
  entry.namePlace = own.namePlace;
  if (number >= int64_t{ownCustomName}) return true; // the record stays the name's
  const auto at = static_cast<uint32_t>(number);
  if (customUses_.size() <= at) customUses_.growTo(uint64_t{at} + 1);
  customUses_[at] = own.useCount;
  // The name keeps its place in the order of first appearance; only what that place refers to
  // changes from the record to the entry.
  customOrder_[own.place] = at;
  if (index == newestOwnCustomName_) newestOwnCustomName_ = noOwnCustomName;
  else ownCustomIndex_.erase(pooledAt(own.namePlace).view());
  freeOwnCustomNames_.push_back(index);
  return true;
}

// Counts one use of a custom name in one of three places: at the count entry with the same
// spelling, in the name's own record, or in a new record when neither exists.
void StructureStore::addCustomElement(const StrStoreEx &name) {
  const std::u16string_view text = name.view();
  if (const int64_t number = customEntryOf(text); number >= 0) {
    const auto at = static_cast<uint32_t>(number);
    if (customUses_.size() <= at) customUses_.growTo(uint64_t{at} + 1);
    uint32_t &uses = customUses_[at];
    // A use count of 0 means that the name has an entry but is not listed as custom yet, so it
    // takes its place in the order with its first use.
    if (uses == 0) customOrder_.emplace_back() = at;
    countOne(uses);
  } else if (const int64_t found = ownCustomNameOf(text); found >= 0) {
    countOne(ownCustomNames_[static_cast<size_t>(found)].useCount);
  } else {
    uint32_t index = 0;
    // A record freed by adoptOwnCustomName is used again before the list is made longer.
    if (!freeOwnCustomNames_.empty()) {
      index = freeOwnCustomNames_.back();
      freeOwnCustomNames_.pop_back();
    } else {
      index = static_cast<uint32_t>(ownCustomNames_.size());
      ownCustomNames_.emplace_back();
    }
    OwnCustomName &own = ownCustomNames_[index];
    own.namePlace = pooledName(text);
    own.useCount = 1;
    own.place = static_cast<uint32_t>(customOrder_.size());
    customOrder_.emplace_back() = ownCustomName | index;
    // The previous newest name enters the map only now. A name adopted right after it was recorded
    // never gets there, which saves an insertion and a removal. The keys are views into the pool
    // and need its blocks to stay in place.
    if (newestOwnCustomName_ != noOwnCustomName)
      ownCustomIndex_.emplace(pooledAt(ownCustomNames_[newestOwnCustomName_].namePlace).view(),
                              newestOwnCustomName_);
    newestOwnCustomName_ = index;
  }
  // Once a location with a line is held, later names leave it alone.
  if (firstCustomElement.line <= 0) name.getStartLocation(firstCustomElement);
}

// Looks for the exact spelling and gives 0 for a name that was never recorded as custom, even if
// elements of that name were counted.
uint32_t StructureStore::customElementUses(std::u16string_view name) const {
  if (customOrder_.empty()) return 0;
  if (const int64_t number = customEntryOf(name); number >= 0)
    return static_cast<uint64_t>(number) < customUses_.size() ? customUses_[static_cast<uint64_t>(number)] : 0;
  const int64_t own = ownCustomNameOf(name);
  return own >= 0 ? ownCustomNames_[static_cast<size_t>(own)].useCount : 0;
}

// The index must be within customOrder_, which is in order of first appearance. With the bit set,
// the rest is the index of an own record: ownCustomName | 3 leads to ownCustomNames_[3]. Without
// it, the value is the number of a count entry.
StructureStore::CustomElement StructureStore::customElementAt(int64_t index) const {
  const uint32_t kept = customOrder_[static_cast<uint64_t>(index)];
  if (kept & ownCustomName) {
    const OwnCustomName &own = ownCustomNames_[kept & ~ownCustomName];
    return CustomElement{pooledAt(own.namePlace), own.useCount};
  }
  return CustomElement{countName(nameCounts_[kept]), customUses_[kept]};
}
