#include "engine/checks/checks_run.h"

#include "base/kz_node.h"
#include "engine/core/structure_store.h"
#include "platform/text.h"

ChecksRun &makeChecksRun(ValEngine &engine) {
  engine.checksRun = makeAreaSlot<ChecksRun>();
  return *engine.checksRun;
}

namespace {

// The element after node in document order below root: its first child element, else the next element sibling of
// node or of its nearest ancestor that has one; null at the end. Iterative, whatever the depth.
KZNodeClass *nextElement(const KZNodeClass &root, KZNodeClass *node) {
  if (KZNodeClass *child = node->getNextChild(0, 1)) return child;
  for (KZNodeClass *at = node; at && at != &root; at = at->parent)
    if (KZNodeClass *sibling = at->getNextSibling(1)) return sibling;
  return nullptr;
}

bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (u16::toLower(a[i]) != u16::toLower(b[i])) return false;
  return true;
}

} // namespace

void ElementIdIndex::add(KZNodeClass *element) {
  if (const StrStore *id = element->getAttributeValueStr(u"id", 2); id && !id->isEmpty())
    byId_.try_emplace(std::u16string(id->view()), element);
  if (!equalsNoCase(element->elementNameView(), u"a")) return;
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
