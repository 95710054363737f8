// The run state of the built-in checks and the summaries of closed elements.
#include "engine/checks/checks_run.h"

#include <functional>
#include <string_view>

#include "base/kz_node.h"
#include "base/no_case_words.h"
#include "engine/core/area_slot.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/values/value_text.h"

namespace checks {

namespace {

struct NamedBit {
  std::u16string_view name;
  uint32_t bit;
};

// blockLevelNames sorted, with their bits.
constexpr NamedBit sortedBlockNames[] = {
    {u"address", 1u << 0}, {u"blockquote", 1u << 1}, {u"center", 1u << 2}, {u"dir", 1u << 3},
    {u"div", 1u << 4},     {u"dl", 1u << 5},         {u"fieldset", 1u << 6}, {u"form", 1u << 7},
    {u"h1", 1u << 8},      {u"h2", 1u << 9},         {u"h3", 1u << 10},    {u"h4", 1u << 11},
    {u"h5", 1u << 12},     {u"h6", 1u << 13},        {u"isindex", 1u << 14}, {u"menu", 1u << 15},
    {u"noframes", 1u << 16}, {u"noscript", 1u << 17}, {u"ol", 1u << 18},    {u"p", 1u << 19},
    {u"pre", 1u << 20},    {u"table", 1u << 21},     {u"ul", 1u << 22}};
static_assert(std::size(sortedBlockNames) == std::size(blockLevelNames));

ElementSummary *slotOf(ChecksRun &run, const KZNodeClass &element) {
  const int32_t reserved = element.reservedIndex();
  if (reserved < 0) return nullptr;
  const auto index = static_cast<size_t>(reserved);
  if (index >= run.summaries.size()) run.summaries.resize(index + 1);
  return &run.summaries[index];
}

// The element after node in document order below root: its first child element, else the next element sibling of
// node or of its nearest ancestor that has one; null at the end. Iterative, whatever the depth.
KZNodeClass *nextElement(const KZNodeClass &root, KZNodeClass *node) {
  if (KZNodeClass *child = node->getNextChild(0, 1)) return child;
  for (KZNodeClass *at = node; at && at != &root; at = at->parent)
    if (KZNodeClass *sibling = at->getNextSibling(1)) return sibling;
  return nullptr;
}

} // namespace

bool TextSet::contains(std::u16string_view text) const {
  if (slots_.empty()) return false;
  return slots_[slotOf(text, std::hash<std::u16string_view>()(text))] != 0;
}

bool TextSet::insert(std::u16string_view text) {
  if ((entries_.size() + 1) * 4 > slots_.size() * 3) grow();
  const size_t hash = std::hash<std::u16string_view>()(text);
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
    if (entry.hash == hash && member(held - 1) == text) return slot;
  }
}

void TextSet::grow() {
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

uint32_t blockLevelBit(const KZNodeClass &node) {
  if (!node.isElement) return 0;
  const auto end = std::end(sortedBlockNames);
  const auto found = findFoldedName(std::begin(sortedBlockNames), end, node.elementNameView());
  return found == end ? 0 : found->bit;
}

namespace {

// The summary of element, made from its children's (each made and kept on the way).
ElementSummary summaryOf(ChecksRun &run, const KZNodeClass &element) {
  if (const ElementSummary *kept = slotOf(run, element); kept && kept->node == &element) return *kept;
  const auto start = [](const KZNodeClass *node) {
    return SummaryFrame{node, 0, {node, 0, (node->flags & KZNodeClass::significant) != 0}};
  };
  std::vector<SummaryFrame> &stack = run.summaryStack;
  stack.clear();
  stack.push_back(start(&element));
  ElementSummary answer;
  while (!stack.empty()) {
    SummaryFrame &top = stack.back();
    if (top.next < top.node->childCount()) {
      const KZNodeClass *child = top.node->childAt(top.next++);
      if (!child) continue;
      if (!child->isElement) {
        if (!top.sum.holdsText && child->hasTextContent(3)) top.sum.holdsText = true;
        continue;
      }
      top.sum.blockNames |= blockLevelBit(*child);
      if (const ElementSummary *kept = slotOf(run, *child); kept && kept->node == child) {
        top.sum.blockNames |= kept->blockNames;
        top.sum.holdsText = top.sum.holdsText || kept->holdsText;
        continue;
      }
      stack.push_back(start(child));
      continue;
    }
    const ElementSummary done = top.sum;
    stack.pop_back();
    if (ElementSummary *slot = slotOf(run, *done.node)) *slot = done;
    if (stack.empty()) {
      answer = done;
    } else {
      stack.back().sum.blockNames |= done.blockNames;
      stack.back().sum.holdsText = stack.back().sum.holdsText || done.holdsText;
    }
  }
  return answer;
}

} // namespace

uint32_t blockNamesBelow(ValEngine &engine, const KZNodeClass &element) {
  return summaryOf(checksRunOf(engine), element).blockNames;
}

bool holdsTextContent(ValEngine &engine, const KZNodeClass &element) {
  return summaryOf(checksRunOf(engine), element).holdsText;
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

void ElementIdIndex::add(KZNodeClass *element) {
  if (const std::u16string_view id = attributeValue(*element, u"id"); !id.empty())
    byId_.try_emplace(std::u16string(id), element);
  if (!values::equalsNoCase(element->elementNameView(), u"a")) return;
  if (const std::u16string_view name = attributeValue(*element, u"name"); !name.empty())
    anchorsByName_.try_emplace(std::u16string(name), element);
}

void ElementIdIndex::catchUp(const StructureStore &tree) {
  if (tree_ != &tree) *this = ElementIdIndex(), tree_ = &tree;
  KZNodeClass *next = last_ ? nextElement(tree, last_) : tree.getNextChild(0, 1);
  while (next) {
    add(next);
    last_ = next;
    next = nextElement(tree, next);
  }
}

KZNodeClass *ElementIdIndex::firstWithId(const StructureStore &tree, std::u16string_view id) {
  catchUp(tree);
  const auto found = byId_.find(std::u16string(id));
  return found == byId_.end() ? nullptr : found->second;
}

KZNodeClass *ElementIdIndex::firstAnchorNamed(const StructureStore &tree, std::u16string_view name) {
  catchUp(tree);
  const auto found = anchorsByName_.find(std::u16string(name));
  return found == anchorsByName_.end() ? nullptr : found->second;
}

} // namespace checks
