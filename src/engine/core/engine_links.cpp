// The links of a run: the program arrays they are recorded in, the index that finds a recorded link, and
// ValEngine::addLink.
#include "engine/core/engine_links.h"

#include <exception>
#include <functional>

#include "base/exception.h"
#include "engine/core/document_checkers.h"
#include "engine/core/val_engine.h"
#include "engine/core/word_statistics.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_array.h"
#include "platform/text.h"

// --- the arrays ----------------------------------------------------------------------------------------------------

namespace {

// The names with their lengths, measured once.
static_assert(LinkArrays::count == 9, "one name per array");
// Indexed by the Array value, as memos_ is, so the enumerators, LinkArrays::names and this list
// must keep one order. If count is raised and no entry is added here, the last view is silently
// empty.
constexpr std::u16string_view arrayNames[LinkArrays::count] = {
    LinkArrays::names[0], LinkArrays::names[1], LinkArrays::names[2], LinkArrays::names[3], LinkArrays::names[4],
    LinkArrays::names[5], LinkArrays::names[6], LinkArrays::names[7], LinkArrays::names[8]};

} // namespace

// Links still waiting are written out here, so the variable store must outlive an armed object.
// Where they must not be written, forget() has to come first.
LinkArrays::~LinkArrays() {
  if (armed_) variables_->settlePending();
}

// The memos hold lookups made in one particular store and the pending links belong to it too. On a
// change of store both are dealt with before variables_ is replaced.
void LinkArrays::bind(SymbolValueStore &variables) {
  if (variables_ != &variables) {
    if (armed_) variables_->settlePending();
    for (auto &memo : memos_) memo.store(0);
  }
  variables_ = &variables;
  // Called for its effect: each variable is created if need be and made an array, which is the
  // state arm() asks for before links may wait.
  for (int which = 0; which < count; ++which) array(static_cast<Array>(which));
}

// Gives the variable without settling, unlike array(). The callers in this code have already
// settled, so they see the true sizes.
ValueClass &LinkArrays::entry(Array which) {
  ValueClass *variable = variables_->findCached(arrayNames[which], memos_[which], true);
  if (!variable->isArray()) variable->setType(VarStore::typeArray);
  return *variable;
}

// Pending links are written before the array is handed out, so the caller sees its real size and
// elements. Links recorded later may wait again, so ask anew instead of holding on to the
// reference.
VarStore &LinkArrays::array(Array which) {
  if (armed_) variables_->settlePending();
  return entry(which);
}

// Going through array() writes the pending links before the arrays are emptied; otherwise they
// would turn up later in the cleared arrays. The LinkIndex is not touched here.
void LinkArrays::clear() {
  if (!variables_) return;
  for (int which = 0; which < count; ++which) array(static_cast<Array>(which)).setUndefined();
}

// Lets go of the store but keeps its links: what is pending is written first. bind() is needed
// before the arrays are used again.
void LinkArrays::reset() {
  if (armed_) variables_->settlePending();
  variables_ = nullptr;
  for (auto &memo : memos_) memo.store(0);
}

// The counterpart of reset() that throws pending links away. The store's owner entry is taken back
// only if it still names this object, so another owner's pending values are not disturbed.
void LinkArrays::forget() {
  if (armed_) {
    if (variables_->pendingOwner() == this) variables_->setPending(nullptr);
    drop();
  }
  variables_ = nullptr;
  for (auto &memo : memos_) memo.store(0);
}

// --- pending links ---------------------------------------------------------------------------------------------------

namespace {

void setInteger(VarStore &array, int64_t index, int64_t value) { array.array->elementAt(index).setInteger(value); }

} // namespace

// Starts a batch of waiting links. On false nothing is marked and armed_ stays unset, so record()
// writes the link directly.
bool LinkArrays::arm() {
  // Another owner's pending values go in first: the store names one owner.
  variables_->settlePending();
  // Links wait only while every array they are written to is there as an array: making or retyping one is left to
  // the link that is written at once.
  for (int at = 0; at < writtenCount; ++at) {
    const Array which = written[at];
    ValueClass *variable = variables_->findCached(arrayNames[which], memos_[which], false);
    if (!variable || !variable->isArray()) return false;
    entries_[at] = variable;
  }
  // Marking waits until all arrays have passed the test above, so a failed attempt leaves no
  // variable marked as pending.
  for (ValueClass *marked : entries_) marked->pending = true;
  // Needs the links array as the first of the written ones: its size is the index the first
  // waiting link will get. With 12 links present, pending_[0] becomes link 12.
  firstIndex_ = entries_[0]->array->size;
  variables_->setPending(this);
  armed_ = true;
  return true;
}

// Appends one link across the parallel arrays. The index is the size of the links array, read
// before the first elementAt() lengthens it, and serves for the other arrays too. A part that is
// null leaves its array without a value at that index, so the rest stay aligned. No links may be
// pending except those settle() is writing, or indexes already given out would be taken twice.
void LinkArrays::write(std::u16string_view text, std::u16string_view type, int32_t flags, const Location *place,
                       const std::u16string_view *mediaType, const std::u16string_view *comment) {
  VarStore &linkArray = entry(links);
  const int64_t index = linkArray.array->size;
  linkArray.array->elementAt(index).setString(text);
  entry(types).array->elementAt(index).setString(type);
  setInteger(entry(LinkArrays::flags), index, flags);
  if (place) {
    setInteger(entry(line), index, place->line);
    setInteger(entry(column), index, place->column);
  }
  if (mediaType) entry(expectedMediaType).array->elementAt(index).setString(*mediaType);
  if (comment) entry(comments).array->elementAt(index).setString(*comment);
}

// The pointer comes without a length, so each pending record stores the length beside it. It holds
// until emptyRecord() clears the texts.
const char16_t *LinkArrays::keep(std::u16string_view text) { return texts_.keep(text); }

// Returns the index the link has, or will have, in the links array, whether it is written now or
// waits. Callers can therefore index it or attach a comment at once.
int64_t LinkArrays::record(std::u16string_view text, std::u16string_view type, int32_t flags, const Location *place,
                           const std::u16string_view *mediaType) {
  // The sum of the texts is tested, not each alone, so every text kept below is sure to be within
  // the block limit.
  const size_t units = text.size() + type.size() + (mediaType ? mediaType->size() : 0);
  // none marks a link without extras, so positions in extras_ must stay below it. arm() comes last
  // because it has effects: it settles another owner's values and marks the variables.
  if (direct_ || units > textBlockUnits || pending_.size() >= none || extras_.size() >= none ||
      (!armed_ && !arm())) {
    VarStore &linkArray = array(links); // pending links first
    const int64_t index = linkArray.array->size;
    write(text, type, flags, place, mediaType);
    return index;
  }
  PendingLink &link = pending_.emplace_back();
  link.text = keep(text);
  link.textLength = static_cast<uint32_t>(text.size());
  // Links of one document come in a handful of types: a type kept lately is shared.
  link.type = nullptr;
  for (const std::u16string_view recent : recentTypes_) {
    // An empty type matches an unused slot, whose data() is null; link.type then stays null and
    // the text is kept in the usual way below.
    if (recent.size() == type.size() && std::equal(recent.begin(), recent.end(), type.begin())) {
      link.type = recent.data();
      break;
    }
  }
  if (!link.type) {
    link.type = keep(type);
    // The slots are reused in a ring, so a new type replaces the one stored longest ago. Sharing
    // the pointer works because all kept texts are dropped together.
    recentTypes_[nextRecentType_++ % std::size(recentTypes_)] = std::u16string_view(link.type, type.size());
  }
  link.typeLength = static_cast<uint32_t>(type.size());
  link.flags = flags;
  link.extra = none;
  if (place || mediaType) {
    link.extra = static_cast<uint32_t>(extras_.size());
    PendingExtra &extra = extras_.emplace_back();
    extra.hasComment = false;
    extra.hasPlace = place != nullptr;
    if (place) {
      extra.line = place->line;
      extra.column = place->column;
    }
    extra.hasMediaType = mediaType != nullptr;
    if (mediaType) {
      extra.mediaType = keep(*mediaType);
      extra.mediaTypeLength = static_cast<uint32_t>(mediaType->size());
    }
  }
  // With firstIndex_ 12 and this the third waiting link, the result is 12 + 3 - 1 = 14. settle()
  // writes in the same order, which makes the promised index come true.
  return firstIndex_ + static_cast<int64_t>(pending_.size()) - 1;
}

// Takes an index that record() returned. With firstIndex_ 12 and three links waiting, index 13 is
// pending_[1], while index 9 gives -3 and goes to the written array. A second comment for the same
// link replaces the first.
void LinkArrays::recordComment(int64_t index, std::u16string_view comment) {
  const int64_t at = index - firstIndex_;
  if (!armed_ || at < 0 || at >= static_cast<int64_t>(pending_.size()) || comment.size() > textBlockUnits ||
      extras_.size() >= none) {
    array(comments).arrayElementAt(index).setString(comment); // pending links first
    return;
  }
  PendingLink &link = pending_[static_cast<uint64_t>(at)];
  if (link.extra == none) {
    link.extra = static_cast<uint32_t>(extras_.size());
    PendingExtra &extra = extras_.emplace_back();
    // This link had neither a place nor a media type. settle() goes by these flags, so they must
    // say so when the extra is made only for a comment.
    extra.hasPlace = false;
    extra.hasMediaType = false;
  }
  PendingExtra &extra = extras_[link.extra];
  extra.comment = keep(comment);
  extra.commentLength = static_cast<uint32_t>(comment.size());
  extra.hasComment = true;
}

// Writes the waiting links in the order they were recorded. armed_, the owner entry and the marks
// are cleared first, so that access to the arrays during the writing does not start settling
// again.
void LinkArrays::settle() {
  if (!armed_) return;
  armed_ = false;
  if (variables_->pendingOwner() == this) variables_->setPending(nullptr);
  for (ValueClass *&marked : entries_) {
    marked->pending = false;
    marked = nullptr;
  }
  for (uint64_t i = 0; i < pending_.size(); ++i) {
    const PendingLink &link = pending_[i];
    Location place;
    const Location *placed = nullptr;
    std::u16string_view mediaType, comment;
    const std::u16string_view *typed = nullptr, *commented = nullptr;
    // Parts that were not recorded keep their null pointers, which tells write() to leave those
    // arrays alone.
    if (link.extra != none) {
      const PendingExtra &extra = extras_[link.extra];
      if (extra.hasPlace) {
        place.line = extra.line;
        place.column = extra.column;
        placed = &place;
      }
      if (extra.hasMediaType) {
        mediaType = std::u16string_view(extra.mediaType, extra.mediaTypeLength);
        typed = &mediaType;
      }
      if (extra.hasComment) {
        comment = std::u16string_view(extra.comment, extra.commentLength);
        commented = &comment;
      }
    }
    write(std::u16string_view(link.text, link.textLength), std::u16string_view(link.type, link.typeLength),
          link.flags, placed, typed, commented);
  }
  // Must come after the loop, as the views passed to write() point into the kept texts.
  emptyRecord();
}

// Ends the batch without writing, so indexes already returned for these links no longer stand for
// anything. The store's owner entry is left to the caller, as forget() does it.
void LinkArrays::drop() {
  if (!armed_) return;
  armed_ = false;
  for (ValueClass *&marked : entries_) {
    marked->pending = false;
    marked = nullptr;
  }
  emptyRecord();
}

// recentTypes_ has to be emptied along with texts_: its views point into those texts, and a later
// link would otherwise share a type that is gone.
void LinkArrays::emptyRecord() {
  pending_.clear();
  extras_.clear();
  texts_.clearKeepingFirst();
  for (std::u16string_view &recent : recentTypes_) recent = {};
  nextRecentType_ = 0;
}

// --- the argument record -------------------------------------------------------------------------------------------

LinkArgs::LinkArgs() = default;
LinkArgs::~LinkArgs() = default;

// The bit in parts decides whether the place counts, not the pointer. The Location object is
// allocated once and filled again on later calls.
void LinkArgs::setPlace(int64_t line, int64_t column) {
  if (!location) location = std::make_unique<Location>();
  location->length = -1;
  location->line = line;
  location->column = column;
  parts |= hasLocation;
}

// The value is always set as a string, which addLink() requires before it records a media type.
void LinkArgs::setExpectedMediaType(std::u16string_view text) {
  if (!expectedMediaType) expectedMediaType = std::make_unique<VarStore>();
  expectedMediaType->setString(text);
  parts |= hasMediaType;
}

// Tries the explicit place first, unless its line is negative, then partIndex, then the engine's
// tag position. With partIndex 0 and tagPosition 240 the markup checker is asked about 240; if
// neither is above 0, the result is a default Location.
Location LinkArgs::getLocation(const ValEngine &engine) const {
  if ((parts & hasLocation) && location && location->line >= 0) return *location;
  const int64_t index = partIndex > 0 ? partIndex : engine.tagPosition;
  if (index > 0) return documentCheckers().markup->tagPartValueLocation(engine, index);
  return Location();
}

// --- the index -----------------------------------------------------------------------------------------------------

namespace {

// Folds both halves of the hash into 32 bits. Different texts can share a result, so find()
// compares the texts themselves.
uint32_t linkHash(std::u16string_view text) {
  const uint64_t hash = std::hash<std::u16string_view>()(text);
  return static_cast<uint32_t>(hash ^ (hash >> 32));
}

// A missing element or one that is not a string reads as empty. The view points into the element,
// so it must be used before the element changes.
std::u16string_view elementText(const VarStore &array, int64_t index) {
  const VarStore *element = array.isArray() ? array.array->at(index) : nullptr;
  return element && element->isString() ? element->stringView() : std::u16string_view();
}

// Whether the element of "links_flags" at index carries a local status (bit 0x1): a string is read as a decimal
// number, a float truncated; any other kind has no status.
bool hasLocalStatus(const VarStore &flags, int64_t index) {
  const VarStore *element = flags.isArray() ? flags.array->at(index) : nullptr;
  if (!element) return false;
  int64_t word = 0;
  switch (element->type) {
  case VarStore::typeInteger: word = element->integer; break;
  case VarStore::typeFloat: word = static_cast<int64_t>(element->number); break;
  case VarStore::typeString: word = element->text ? u16::toLong(element->text->c_str(), nullptr, 10) : 0; break;
  default: return false;
  }
  // A float of 3.9 becomes 3 and has the status; the string "2" becomes 2 and does not.
  return (word & LinkArgs::alreadyRecorded) != 0;
}

} // namespace

// Returns the slot that holds this hash or the free one where it belongs, stepping on past slots
// of other hashes. The table size must be a power of two for the mask, and one slot must be free
// or the search would not end. With 64 slots, hash 130 starts at 130 & 63 = 2 and goes on to 3 if
// 2 is taken.
uint64_t LinkIndex::slotOf(uint32_t hash) const {
  const uint64_t mask = slots_.size() - 1;
  uint64_t at = hash & mask;
  while (slots_[at].last != none && slots_[at].hash != hash) at = (at + 1) & mask;
  return at;
}

// Slots are placed anew because the mask changes: hash 70 starts at 6 among 64 slots and at 70
// among 128. The chains in links_ refer to positions there and need no change.
void LinkIndex::grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot());
  for (const Slot &slot : old)
    if (slot.last != none) slots_[slotOf(slot.hash)] = slot;
}

void LinkIndex::add(std::u16string_view text, int64_t index) {
  // Indexes and positions are kept in 32 bits: a link past them (an array of over four thousand million slots) is
  // left out of the index rather than recorded under a wrong index.
  if (index < 0 || index >= none || links_.size() >= none) return;
  // Keeps the table at most three quarters full: 64 slots hold 48 hashes, and the next add doubles
  // them. An empty table grows to 64 here. This must precede the reference to a slot, since
  // growing replaces the vector.
  if ((hashes_ + 1) * 4 > slots_.size() * 3) grow();
  const uint32_t hash = linkHash(text);
  Slot &slot = slots_[slotOf(hash)];
  const uint32_t added = static_cast<uint32_t>(links_.size());
  const uint32_t at = static_cast<uint32_t>(index);
  if (slot.last == none) {
    // The first link of a hash points to itself. Chains are rings: the slot stores the last link,
    // and that link's next is the first, so both ends are reached without a walk.
    links_.emplace_back() = Link{at, added};
    slot = Slot{hash, added};
    ++hashes_;
    return;
  }
  const uint32_t last = slot.last;
  const uint32_t first = links_[last].next;
  // Links are recorded with growing indexes and join the end of their chain; an index below the chain's last (the
  // program started its arrays again) is put in its place, so that the chain stays in increasing order.
  if (links_[last].index <= at) {
    // An equal index also ends up here, so adding the same index twice gives two entries in the
    // chain.
    links_.emplace_back() = Link{at, first};
    links_[last].next = added;
    slot.last = added;
    return;
  }
  if (at < links_[first].index) { // a new first element: the last one leads to it
    links_.emplace_back() = Link{at, first};
    links_[last].next = added;
    return;
  }
  // The last index is known to be above the new one, so the walk stops before it goes round. In a
  // chain 3, 8, 20 a new 10 stops at 8 and goes in between 8 and 20.
  uint32_t before = first;
  while (links_[links_[before].next].index <= at) before = links_[before].next;
  const uint32_t after = links_[before].next;
  links_.emplace_back() = Link{at, after};
  links_[before].next = added;
}

// Returns the lowest index whose text in the array is equal now, or -1. With flags given, links
// that have a status are passed over: if a text stands at 4 and 9 and 4 has its status, the result
// is 9. Pending links must be settled first, as the texts are read from the arrays.
int64_t LinkIndex::find(std::u16string_view text, const VarStore &links, const VarStore *flags) const {
  // slotOf() cannot work on an empty table, which is the state before the first add and after
  // clear().
  if (slots_.empty()) return -1;
  const Slot &slot = slots_[slotOf(linkHash(text))];
  if (slot.last == none) return -1;
  for (uint32_t at = links_[slot.last].next;; at = links_[at].next) {
    const int64_t index = links_[at].index;
    if (elementText(links, index) == text && !(flags && hasLocalStatus(*flags, index))) return index;
    if (at == slot.last) return -1;
  }
}

void LinkIndex::clear() {
  slots_.clear();
  links_.clear();
  hashes_ = 0;
}

// --- recording -----------------------------------------------------------------------------------------------------

namespace {

// The result is a view into the same characters, so it lasts only as long as they do. A text of
// nothing but space gives an empty view.
std::u16string_view trimHtmlSpace(std::u16string_view text) {
  size_t start = 0, end = text.size();
  while (start < end && u16::isHtmlSpace(text[start])) ++start;
  while (end > start && u16::isHtmlSpace(text[end - 1])) --end;
  return text.substr(start, end - start);
}

// Whether a data: address holds a document that is validated on its own (HTML, CSS, SVG).
bool isCheckableDataDocument(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r' || text[i] == u' ')) ++i;
  text.remove_prefix(i);
  if (!beginsWordNoCase(text, u"data:")) return false;
  // Removes the five characters of "data:", so that "data:text/css,..." is compared from
  // "text/css" on.
  text.remove_prefix(5);
  return beginsWordNoCase(text, u"text/html") || beginsWordNoCase(text, u"text/css") || beginsWordNoCase(text, u"image/svg+xml");
}

// The parts of addLink that few links take, out of the way of the usual one.

// The status of a recorded link (found by text), instead of a new link.
[[gnu::cold, gnu::noinline]] void storeLinkStatus(ValEngine &engine, const LinkArgs &link, std::u16string_view text,
                                                  int32_t storedFlags) {
  // When no recorded link with this text is still without a status, the new status is dropped.
  const int64_t index = engine.findLinkForStatus(text, link.flags);
  if (index < 0) return;
  LinkArrays &arrays = engine.linkArrays;
  setInteger(arrays.array(LinkArrays::statusInt), index, 3);
  if (link.statusText) arrays.array(LinkArrays::statusString).array->elementAt(index).setString(link.statusText);
  // Replaces the flags stored when the link was recorded. If alreadyRecorded is among the new
  // ones, the next status for the same text goes to the next link that has it.
  setInteger(arrays.array(LinkArrays::flags), index, storedFlags);
}

// A same-document fragment link's text with its place, kept for the end of the document.
[[gnu::cold, gnu::noinline]] void keepFragmentText(ValEngine &engine, const LinkArgs &link, std::u16string_view text) {
  auto fragment = link.locatedText ? std::make_unique<StrStoreEx>(*link.locatedText) : std::make_unique<StrStoreEx>();
  if (!link.locatedText) fragment->setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  // A place given explicitly overrides the start that came along with a copied located text.
  if ((link.parts & LinkArgs::hasLocation) && link.location) {
    fragment->startLocation = *link.location;
    fragment->stateFlags |= StrStoreEx::hasStartLocation;
  }
  engine.locatedTexts.add(fragment.release());
}

} // namespace

int64_t ValEngine::findLinkForStatus(std::u16string_view text, int32_t flags) {
  if (!linkArrays.bound()) return -1;
  // Asking for the array writes the pending links. The index already lists them, but their texts
  // would read as missing until then.
  VarStore &links = linkArrays.array(LinkArrays::links);
  const VarStore &flagArray = linkArrays.array(LinkArrays::flags);
  // With statusFragment set, "top" is looked up as "#top" and an empty text as "#"; a text that
  // already begins with "#" is used as it is.
  if ((flags & LinkArgs::statusFragment) && (text.empty() || text.front() != u'#')) {
    StrStore fragment(u"#");
    fragment.append(text.data(), static_cast<int64_t>(text.size()));
    return linkIndex.find(fragment.view(), links, &flagArray);
  }
  return linkIndex.find(text, links, &flagArray);
}

// A string gives the answer of addLink(). An array gives 3 whatever became of its elements, and a
// value of any other kind gives 1.
int32_t ValEngine::addLinkValues(LinkArgs &link) {
  if (!link.value) return 1;
  const VarStore &value = *link.value;
  if (value.isString()) {
    const std::u16string_view view = value.stringView();
    StrStore text;
    text.setStringAndStringLength(view.data(), static_cast<int64_t>(view.size()));
    link.text = &text;
    const int32_t answer = addLink(link);
    // The text is local to this block, so the link must not go on pointing to it.
    link.text = nullptr;
    return answer;
  }
  if (!value.isArray()) return 1;
  // The value may be one of the link arrays, and the walk sees what it records: the links are written at once.
  struct Direct {
    LinkArrays &arrays;
    bool was;
    explicit Direct(LinkArrays &on) : arrays(on), was(on.direct()) { arrays.setDirect(true); }
    // Restores the earlier setting on every way out, also when addLink() throws.
    ~Direct() { arrays.setDirect(was); }
  } direct(linkArrays);
  // Arrays inside arrays are walked with an explicit stack (no recursion on the program's nesting).
  struct Level {
    const VarStore *array;
    int64_t next;
  };
  std::vector<Level> stack{{&value, 0}};
  StrStore text;
  while (!stack.empty()) {
    Level &level = stack.back();
    // The size is read on every round because a recorded link can lengthen the very array being
    // walked.
    if (!level.array->array || level.next >= level.array->array->size) {
      stack.pop_back();
      continue;
    }
    // The position moves on before a nested array is pushed, since push_back() can move the levels
    // and leave this reference invalid. The array ["a", ["b", "c"], "d"] is taken in the order a,
    // b, c, d.
    const VarStore *element = level.array->array->at(level.next++);
    if (!element) continue;
    if (element->isArray()) {
      stack.push_back({element, 0});
    } else if (element->isString()) {
      const std::u16string_view view = element->stringView();
      text.setStringAndStringLength(view.data(), static_cast<int64_t>(view.size()));
      link.text = &text;
      addLink(link);
    }
  }
  link.text = nullptr;
  return 3;
}

// Returns 1 when there is no text, 2 when the text contains server-side code and 0 otherwise. A
// new link goes to the arrays and then to the index; one with alreadyRecorded set only updates a
// link that is there.
int32_t ValEngine::addLink(LinkArgs &link) {
  try {
    if (!link.text || link.text->isEmpty()) return 1;
    const DocumentCheckers &checkers = documentCheckers();
    if (checkers.markup->containsServerSideCode(*this, link.text->view(), ServerCodePlace::anywhere)) return 2;
    const std::u16string_view text = trimHtmlSpace(link.text->view());
    if (text.empty()) return 1;
    if (!linkArrays.bound()) linkArrays.bind(interpreter->variables);
    checkers.markup->checkLinkText(*this, link, text);
    const int32_t storedFlags = link.flags & LinkArgs::storedFlags;

    if (link.flags & LinkArgs::alreadyRecorded) {
      storeLinkStatus(*this, link, text, storedFlags);
    } else {
      // While the links of a tag are being filled in, a text already noted counts as done. This
      // return also skips the data document check at the end.
      if (fillingTagLinks && tagLinkTexts.holds(text)) return 0;
      tagLinkTexts.note(text);
      const Location *place = (link.parts & LinkArgs::hasLocation) ? link.location.get() : nullptr;
      std::u16string_view mediaType;
      const bool typed =
          (link.parts & LinkArgs::hasMediaType) && link.expectedMediaType && link.expectedMediaType->isString();
      if (typed) mediaType = link.expectedMediaType->stringView();
      const int64_t index =
          linkArrays.record(text, link.typeText.view(), storedFlags, place, typed ? &mediaType : nullptr);
      // The index can be entered although the link may still be waiting, because record() returns
      // its final position.
      linkIndex.add(text, index);
      ++linkCount;
      if ((link.parts & LinkArgs::keepFragment) && text.front() == u'#') keepFragmentText(*this, link, text);
    }

    // Reached both for new links and for statuses. The untrimmed text will do, as the test skips
    // leading white space itself.
    if ((link.flags & LinkArgs::checkDataDocument) && isCheckableDataDocument(link.text->view()))
      checkers.links->queueDataDocument(*this, link);
    return 0;
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041124: ", caught);
  }
}
