// The run state of the built-in checks and the summaries of closed elements.
#include "engine/checks/checks_run.h"

#include <string_view>
#include <utility>
#include <vector>

#include "base/hash_utils.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/no_case_words.h"
#include "engine/checks/structure_support.h"
#include "engine/core/area_slot.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {

struct NamedBit {
  std::u16string_view name;
  uint32_t bit;
};

// blockLevelNames sorted, with their bits, and section, math and svg after them.
constexpr NamedBit sortedBlockNames[] = {
    {u"address", 1u << 0}, {u"blockquote", 1u << 1}, {u"center", 1u << 2}, {u"dir", 1u << 3},
    {u"div", 1u << 4},     {u"dl", 1u << 5},         {u"fieldset", 1u << 6}, {u"form", 1u << 7},
    {u"h1", 1u << 8},      {u"h2", 1u << 9},         {u"h3", 1u << 10},    {u"h4", 1u << 11},
    {u"h5", 1u << 12},     {u"h6", 1u << 13},        {u"isindex", 1u << 14}, {u"math", 1u << 24},
    {u"menu", 1u << 15},
    {u"noframes", 1u << 16}, {u"noscript", 1u << 17}, {u"ol", 1u << 18},    {u"p", 1u << 19},
    {u"pre", 1u << 20},    {u"section", sectionBit}, {u"svg", 1u << 25}, {u"table", 1u << 21},
    {u"ul", 1u << 22}};
static_assert(std::size(sortedBlockNames) == std::size(blockLevelNames) + 3);
static_assert([] {
  for (size_t i = 1; i < std::size(sortedBlockNames); ++i)
    if (!(sortedBlockNames[i - 1].name < sortedBlockNames[i].name)) return false;
  return true;
}());

// The slot of the element of record index reserved (KZNodeClass::reservedIndex), grown to; null without an index.
ElementSummary *slotOf(ChecksRun &run, int32_t reserved) {
  if (reserved < 0) return nullptr;
  const auto index = static_cast<size_t>(reserved);
  run.summaries.growTo(index + 1);
  return &run.summaries[index];
}

// The summary made for the element of record index reserved, or null when none was made (an index past the table's
// end has none): the table grows only where a summary is stored.
const ElementSummary *madeSummary(const ChecksRun &run, int32_t reserved) {
  if (reserved < 0 || static_cast<uint64_t>(reserved) >= run.summaries.size()) return nullptr;
  const ElementSummary &kept = run.summaries[static_cast<uint64_t>(reserved)];
  return kept.made ? &kept : nullptr;
}

} // namespace

KZNodeClass *currentElementNode(InterpreterW &in) {
  const TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  if (parts.structureElement) return parts.structureElement;
  const StructureStore *structure = in.engine->structure();
  return structure ? structure->currentNode : nullptr;
}

KZNodeClass *nextElement(const KZNodeClass &root, KZNodeClass *node) {
  if (KZNodeClass *child = node->getNextChild(0, 1)) return child;
  for (KZNodeClass *at = node; at && at != &root; at = at->parent)
    if (KZNodeClass *sibling = at->getNextSibling(1)) return sibling;
  return nullptr;
}

bool TextSet::contains(std::u16string_view text) const {
  if (slots_.empty()) return false;
  return slots_[slotOf(text, hashUnitWords(text))] != 0;
}

bool TextSet::insert(std::u16string_view text) {
  if ((entries_.size() + 1) * 4 > slots_.size() * 3) grow();
  const size_t hash = hashUnitWords(text);
  const size_t slot = slotOf(text, hash);
  if (slots_[slot] != 0) return false;
  entries_.push_back({units_.size(), text.size(), hash});
  units_.insert(units_.end(), text.begin(), text.end());
  slots_[slot] = static_cast<uint32_t>(entries_.size());
  return true;
}

size_t TextSet::slotOf(std::u16string_view text, size_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t held = slots_[slot];
    if (held == 0) return slot;
    const Entry &entry = entries_[held - 1];
    if (entry.hash == hash && entry.length == text.size() &&
        sameUnits(units_.data() + entry.offset, text.data(), text.size()))
      return slot;
  }
}

void TextSet::grow() {
  if (slots_.empty()) {
    // Room for the members the first table holds, so that a small document's set grows its lists no more.
    entries_.reserve(48);
    units_.reserve(512);
  }
  std::vector<uint32_t> slots(slots_.empty() ? 64 : slots_.size() * 2, 0);
  const size_t mask = slots.size() - 1;
  for (size_t i = 0; i < entries_.size(); ++i) {
    size_t slot = entries_[i].hash & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = static_cast<uint32_t>(i + 1);
  }
  slots_.swap(slots);
}

ChecksRun &checksRunOf(ValEngine &engine) {
  if (!engine.checksRun) engine.checksRun = makeAreaSlot<ChecksRun>();
  return *engine.checksRun;
}

const std::vector<DocumentElements::Entry> &DocumentElements::of(const StructureStore &tree) {
  if (tree_ == &tree && generation_ == tree.generation() && last_ == tree.lastNode &&
      elementsMade_ == tree.recordCount())
    return entries_;
  tree_ = &tree;
  generation_ = tree.generation();
  last_ = tree.lastNode;
  elementsMade_ = tree.recordCount();
  entries_.clear();
  // Nearly every element of the tree has a record: room for that many entries.
  entries_.reserve(static_cast<size_t>(elementsMade_));
  stack_.clear();
  open_.clear();
  const auto foreign = [](const KZNodeClass &element) -> uint32_t { return isForeignSubtreeRoot(element) ? 1 : 0; };
  stack_.push_back({&tree, tree.children.cursor()});
  while (!stack_.empty()) {
    Frame &top = stack_.back();
    if (top.node->children.atEnd(top.children)) {
      stack_.pop_back();
      if (!open_.empty() && stack_.size() == open_.size()) {
        entries_[open_.back()].subtreeEnd = static_cast<uint32_t>(entries_.size());
        open_.pop_back();
      }
      continue;
    }
    const KZNodeClass *child = top.node->children.take(top.children);
    if (!child || !child->isElement) continue;
    const auto position = static_cast<uint32_t>(entries_.size());
    entries_.push_back({child, position + 1, foreignNames_.of(&tree, *child, foreign) != 0});
    if (child->children.empty()) continue;
    open_.push_back(position);
    stack_.push_back({child, child->children.cursor()});
  }
  return entries_;
}

uint32_t blockLevelBit(const KZNodeClass &node) {
  if (!node.isElement) return 0;
  const auto end = std::end(sortedBlockNames);
  const auto found = findFoldedName(std::begin(sortedBlockNames), end, node.elementNameView());
  return found == end ? 0 : found->bit;
}

namespace {

// What a node that is not an element adds to its parent's text content as getTextContent options 37 reads it.
enum class Piece : uint8_t { none, text, marked };

Piece pieceOf(const KZNodeClass &node) {
  if (node.flags & KZNodeClass::significant) return Piece::marked;
  if (node.flags & KZNodeClass::comment) return Piece::none;
  if (node.kind == KZNodeClass::kindText) return node.rawTextView().empty() ? Piece::none : Piece::text;
  if (node.kind == KZNodeClass::kindTextLines) return node.textLinesData()->lineCount() ? Piece::text : Piece::none;
  return Piece::none;
}

// Whether the decoded text of a text node holds a unit that isSpace does not take. The units before the first '&'
// decode as written, so the raw text answers unless its first unit beyond the spaces is an '&': only then is the text
// decoded.
template <class IsSpace> bool decodedHoldsBeyond(const KZNodeClass &node, IsSpace isSpace) {
  for (char16_t c : node.rawTextView()) {
    if (isSpace(c)) continue;
    if (c != u'&') return true;
    for (char16_t d : node.getDecodedText())
      if (!isSpace(d)) return true;
    return false;
  }
  return false;
}

bool isHtmlSpaceUnit(char16_t c) { return u16::isHtmlSpace(c); }
bool isSpaceUnit(char16_t c) { return u16::isSpace(c); }

// Whether a text node's decoded text holds a unit that is not HTML white space (text lines: read as written).
bool beyondHtmlSpace(const KZNodeClass &node) {
  const auto beyond = [](std::u16string_view text) {
    for (char16_t c : text)
      if (!u16::isHtmlSpace(c)) return true;
    return false;
  };
  if (node.kind == KZNodeClass::kindText) return decodedHoldsBeyond(node, isHtmlSpaceUnit);
  const NodeTextLinesData &lines = *node.textLinesData();
  NodeTextLinesData::LineWalk walk;
  std::u16string_view line;
  while (lines.nextLine(walk, line))
    if (beyond(line)) return true;
  return false;
}

// Whether a piece of text (not marked, not a comment) has text content as KZNodeClass::hasTextContent with options 3
// reads it: a unit of its decoded text that is not white space by the system's class.
bool pieceHoldsText(const KZNodeClass &node) {
  if (node.kind == KZNodeClass::kindText && node.childCount() == 0) return decodedHoldsBeyond(node, isSpaceUnit);
  return node.hasTextContent(3);
}

// pieceEndIsSpace for text lines (not made by a document's reader).
bool linesEndIsSpace(const KZNodeClass &piece, bool last) {
  StrStore lines;
  piece.getPlainText(lines);
  const std::u16string_view text = lines.view();
  return !text.empty() && u16::isSpace(last ? text.back() : text.front());
}

// Whether a reference may stand at the end of raw (a text that is not empty), the only place where decoding may
// change the last unit: a reference is '&', letters, digits and '#', then ';', and never holds another's '&'.
bool mayEndWithReference(std::u16string_view raw) {
  if (raw.back() != u';') return false;
  const auto inReference = [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'#';
  };
  size_t body = raw.size() - 1;
  while (body > 0 && inReference(raw[body - 1])) --body;
  return body > 0 && raw[body - 1] == u'&';
}

// The first (or last) unit of a piece of text content, decoded, is white space (an empty piece has none).
bool pieceEndIsSpace(const KZNodeClass &piece, bool last) {
  if (piece.flags & KZNodeClass::significant) return false; // read as "{text}"
  if (piece.kind != KZNodeClass::kindText) return linesEndIsSpace(piece, last);
  // The unit at that end is the raw text's unless a reference stands there (which the text's own decoding, when it
  // has one, then tells): most texts are not decoded for this.
  const std::u16string_view raw = piece.rawTextView();
  if (raw.empty()) return false;
  if (last ? !mayEndWithReference(raw) : raw.front() != u'&') return u16::isSpace(last ? raw.back() : raw.front());
  const std::u16string_view text = piece.getDecodedText();
  return !text.empty() && u16::isSpace(last ? text.back() : text.front());
}

// The bit of the summary walk for an element's name: blockLevelBit, with innerBlockBit for an inner block of the
// misnesting check.
constexpr uint32_t innerBlockBit = 1u << (blockLevelNameCount + 3);
static_assert((innerBlockBit & (blockLevelMask | sectionBit | foreignRootBits)) == 0);
uint32_t summaryBit(const KZNodeClass &node) {
  const uint32_t bit = blockLevelBit(node);
  return node.isElement && isInnerBlockName(node.elementNameView()) ? bit | innerBlockBit : bit;
}

// Adds what a closed child's summary tells to its parent's (the child comes after what the parent holds so far).
void addChild(SummaryFrame &frame, uint32_t bit, const ElementSummary &below) {
  ElementSummary &sum = frame.sum;
  sum.blockNames |= below.blockNames;
  sum.holdsText = sum.holdsText || below.holdsText;
  sum.textBeyondHtmlSpace = sum.textBeyondHtmlSpace || below.textBeyondHtmlSpace;
  sum.markedText = sum.markedText || below.markedText;
  sum.innerBlockBelow = sum.innerBlockBelow || below.innerBlockBelow;
  sum.linkBlockBelow = sum.linkBlockBelow || (!(bit & foreignRootBits) && below.linkBlockBelow);
  if (below.hasTextPiece) {
    if (!sum.hasTextPiece) sum.hasTextPiece = true, sum.beginsWithSpace = below.beginsWithSpace;
    sum.endsWithSpace = below.endsWithSpace;
    frame.lastPieceAfter = 0;
  }
}

// Adds a child that is not an element: the child the walk of frame has just passed.
void addNode(SummaryFrame &frame, const KZNodeClass &node) {
  ElementSummary &sum = frame.sum;
  const Piece piece = pieceOf(node);
  if (piece == Piece::none) {
    if (!sum.holdsText && node.hasTextContent(3)) sum.holdsText = true;
    return;
  }
  if (!sum.hasTextPiece) sum.hasTextPiece = true, sum.beginsWithSpace = pieceEndIsSpace(node, false);
  frame.lastPieceAfter = frame.children.index; // its last unit is read when the element is done
  if (piece == Piece::marked) {
    sum.holdsText = sum.textBeyondHtmlSpace = sum.markedText = true;
    return;
  }
  if (sum.textBeyondHtmlSpace && sum.holdsText) return;
  const bool text = !sum.holdsText && pieceHoldsText(node);
  if (text) sum.holdsText = true;
  // A unit that is not white space by the system's class is not HTML white space either.
  if (!sum.textBeyondHtmlSpace) sum.textBeyondHtmlSpace = text || beyondHtmlSpace(node);
}

} // namespace

ChecksRun &runWithSummaries(ValEngine &engine, const StructureStore *tree) {
  ChecksRun &run = checksRunOf(engine);
  const uint64_t generation = tree ? tree->generation() : 0;
  if (run.summariesGeneration != generation) {
    run.summaries.clear();
    run.summariesGeneration = generation;
  }
  return run;
}

ElementSummary summaryOf(ValEngine &engine, const KZNodeClass &element) {
  const StructureStore *tree = engine.structure();
  return summaryIn(runWithSummaries(engine, tree), tree, element);
}

ElementSummary summaryIn(ChecksRun &run, const StructureStore *tree, const KZNodeClass &element) {
  const int32_t reserved = element.reservedIndex();
  if (const ElementSummary *kept = madeSummary(run, reserved)) return *kept;
  const auto start = [](const KZNodeClass *node, int32_t index, uint32_t bit) {
    SummaryFrame frame{node, node->children.cursor(), bit, index, {}, 0};
    frame.sum.made = true;
    frame.sum.holdsText = (node->flags & KZNodeClass::significant) != 0;
    return frame;
  };
  std::vector<SummaryFrame> &stack = run.summaryStack;
  stack.clear();
  stack.push_back(start(&element, reserved, 0)); // (the bit of the element asked about is not used)
  ElementSummary answer;
  while (!stack.empty()) {
    SummaryFrame &top = stack.back();
    if (!top.node->children.atEnd(top.children)) {
      const KZNodeClass *child = top.node->children.take(top.children);
      if (!child) continue;
      if (!child->isElement) {
        addNode(top, *child);
        continue;
      }
      const uint32_t bit = run.blockBits.of(tree, *child, summaryBit);
      top.sum.blockNames |= bit & blockLevelMask; // section, math and svg are not kept
      if (bit & innerBlockBit) top.sum.innerBlockBelow = true;
      if (bit & linkBlockMask) top.sum.linkBlockBelow = true;
      const int32_t index = child->reservedIndex();
      if (const ElementSummary *kept = madeSummary(run, index)) {
        addChild(top, bit, *kept);
        continue;
      }
      stack.push_back(start(child, index, bit));
      continue;
    }
    ElementSummary done = top.sum;
    if (top.lastPieceAfter) done.endsWithSpace = pieceEndIsSpace(*top.node->childAt(top.lastPieceAfter - 1), true);
    const uint32_t bit = top.bit;
    const int32_t doneIndex = top.reserved;
    stack.pop_back();
    if (ElementSummary *slot = slotOf(run, doneIndex)) *slot = done;
    if (stack.empty())
      answer = done;
    else
      addChild(stack.back(), bit, done);
  }
  return answer;
}

const ElementSummary *keptSummary(const ChecksRun &run, const KZNodeClass &element) {
  return madeSummary(run, element.reservedIndex());
}

const KZNodeClass *firstTextPiece(const KZNodeClass &element) {
  // Depth first, in document order, with a stack of the elements entered and their next child.
  std::vector<std::pair<const KZNodeClass *, uint64_t>> stack{{&element, 0}};
  while (!stack.empty()) {
    auto &[node, next] = stack.back();
    if (next == node->childCount()) {
      stack.pop_back();
      continue;
    }
    const KZNodeClass *child = node->childAt(next++);
    if (!child) continue;
    if (child->isElement)
      stack.emplace_back(child, 0);
    else if (pieceOf(*child) != Piece::none)
      return child;
  }
  return nullptr;
}

uint32_t blockNamesBelow(ValEngine &engine, const KZNodeClass &element) {
  return summaryOf(engine, element).blockNames & blockLevelMask;
}

const KZNodeClass *firstBlockBelow(ValEngine &engine, const KZNodeClass &element, uint32_t bit) {
  if (!(blockNamesBelow(engine, element) & bit)) return nullptr;
  // Down the first child that is of the name or holds one; every element passed has its summary by now.
  const KZNodeClass *node = &element;
  for (;;) {
    const KZNodeClass *next = nullptr;
    for (uint64_t i = 0; i < node->childCount() && !next; ++i) {
      const KZNodeClass *child = node->childAt(i);
      if (!child || !child->isElement) continue;
      if (blockLevelBit(*child) == bit) return child;
      if (blockNamesBelow(engine, *child) & bit) next = child;
    }
    if (!next) return nullptr;
    node = next;
  }
}

namespace {

// The value of the attribute named name ignoring case (by the value rule), read in place; empty without one.
std::u16string_view attributeValue(const KZNodeClass &element, std::u16string_view name) {
  NodeAttribute *entry = element.findAttributeNoCase(name, 0);
  return entry ? entry->valueView() : std::u16string_view();
}

} // namespace

void ElementIdIndex::add(KZNodeClass *element, std::u16string_view &id, std::u16string_view &anchorName) {
  id = attributeValue(*element, u"id");
  if (!id.empty()) byId_.try_emplace(std::u16string(id), element);
  anchorName = {};
  if (!values::equalsNoCase(element->elementNameView(), u"a")) return;
  anchorName = attributeValue(*element, u"name");
  if (!anchorName.empty()) anchorsByName_.try_emplace(std::u16string(anchorName), element);
}

KZNodeClass *ElementIdIndex::find(const StructureStore &tree, bool anchor, std::u16string_view key) {
  if (tree_ != &tree) *this = ElementIdIndex(), tree_ = &tree;
  const auto &map = anchor ? anchorsByName_ : byId_;
  if (const auto found = map.find(std::u16string(key)); found != map.end()) return found->second;
  // Every element up to last_ is indexed, in document order: the first one met from there with the key is the first
  // of the document.
  KZNodeClass *next = last_ ? nextElement(tree, last_) : tree.getNextChild(0, 1);
  std::u16string_view id, anchorName;
  while (next) {
    add(next, id, anchorName);
    last_ = next;
    if (!key.empty() && (anchor ? anchorName : id) == key) return next;
    next = nextElement(tree, next);
  }
  return nullptr;
}

KZNodeClass *ElementIdIndex::firstWithId(const StructureStore &tree, std::u16string_view id) {
  return find(tree, false, id);
}

KZNodeClass *ElementIdIndex::firstAnchorNamed(const StructureStore &tree, std::u16string_view name) {
  return find(tree, true, name);
}

} // namespace checks
