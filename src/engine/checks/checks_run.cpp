// The run state of the built-in checks and the summaries of closed elements.
#include "engine/checks/checks_run.h"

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
  run.summaries.growTo(index + 1);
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
  if (const ElementSummary *kept = slotOf(run, element); kept && kept->made) return *kept;
  struct Frame {
    const KZNodeClass *node;
    uint64_t next;
    ElementSummary sum;
  };
  const auto start = [](const KZNodeClass *node) {
    return Frame{node, 0, {0, (node->flags & KZNodeClass::significant) != 0, true}};
  };
  std::vector<Frame> stack{start(&element)};
  ElementSummary answer;
  while (!stack.empty()) {
    Frame &top = stack.back();
    if (top.next < top.node->childCount()) {
      const KZNodeClass *child = top.node->childAt(top.next++);
      if (!child) continue;
      if (!child->isElement) {
        if (!top.sum.holdsText && child->hasTextContent(3)) top.sum.holdsText = true;
        continue;
      }
      top.sum.blockNames |= blockLevelBit(*child);
      if (const ElementSummary *kept = slotOf(run, *child); kept && kept->made) {
        top.sum.blockNames |= kept->blockNames;
        top.sum.holdsText = top.sum.holdsText || kept->holdsText;
        continue;
      }
      stack.push_back(start(child));
      continue;
    }
    const ElementSummary done = top.sum;
    const KZNodeClass *doneNode = top.node;
    stack.pop_back();
    if (ElementSummary *slot = slotOf(run, *doneNode)) *slot = done;
    if (stack.empty()) {
      answer = done;
    } else {
      stack.back().sum.blockNames |= done.blockNames;
      stack.back().sum.holdsText = stack.back().sum.holdsText || done.holdsText;
    }
  }
  return answer;
}

// The run state with summaries of the engine's present structure tree (those of an earlier tree are dropped).
ChecksRun &runWithSummaries(ValEngine &engine) {
  ChecksRun &run = checksRunOf(engine);
  const StructureStore *tree = engine.structure();
  const uint64_t generation = tree ? tree->generation() : 0;
  if (run.summariesGeneration != generation) {
    run.summaries.clear();
    run.summariesGeneration = generation;
  }
  return run;
}

} // namespace

uint32_t blockNamesBelow(ValEngine &engine, const KZNodeClass &element) {
  return summaryOf(runWithSummaries(engine), element).blockNames;
}

bool holdsTextContent(ValEngine &engine, const KZNodeClass &element) {
  return summaryOf(runWithSummaries(engine), element).holdsText;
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

void ElementIdIndex::add(KZNodeClass *element) {
  if (const StrStore *id = element->getAttributeValueStr(u"id", 2); id && !id->isEmpty())
    byId_.try_emplace(std::u16string(id->view()), element);
  if (!values::equalsNoCase(element->elementNameView(), u"a")) return;
  if (const StrStore *name = element->getAttributeValueStr(u"name", 2); name && !name->isEmpty())
    anchorsByName_.try_emplace(std::u16string(name->view()), element);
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
