// runProgram(70) and (71): the IDs of labelable elements, and once the document is read the attributes that name an
// element by its ID (menu of button, list of input, for of label, form of the form-associated elements,
// popovertarget) when no such element exists. The configuration's programs fill the other ID arrays; the checks
// only read them.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/checks_run.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/values/help_addresses.h"
#include "engine/values/value_text.h"

namespace checks {

namespace {

using namespace accessibility;

// One kind of reference: the elements that carry it, the attribute, the array of IDs it must name, the message.
struct ReferenceBlock {
  const char16_t *used;      // the variable that tells the attribute was used
  const char16_t *attribute; // the referring attribute
  const char16_t *ids;       // the array of IDs it must name
  ChecksMessage message;
  const char16_t *const *elements; // the referring elements (null-ended)
};

constexpr const char16_t *buttons[] = {u"button", nullptr};
constexpr const char16_t *inputs[] = {u"input", nullptr};
constexpr const char16_t *labels[] = {u"label", nullptr};
constexpr const char16_t *formAssociated[] = {u"input", u"textarea", u"label", u"fieldset", u"output", u"keygen",
                                              nullptr};

constexpr ReferenceBlock blocks[] = {
    {u"menuattused", u"menu", u"menuidarray", ChecksMessage::referenceMenu, buttons},
    {u"listattused", u"list", u"datalistidarray", ChecksMessage::referenceList, inputs},
    {u"labelforattused", u"for", u"labelableidarray", ChecksMessage::referenceLabel, labels},
    {u"formattused", u"form", u"formidarray", ChecksMessage::referenceForm, formAssociated},
};
constexpr int blockCount = static_cast<int>(std::size(blocks));

bool nameIn(View name, const char16_t *const *list) {
  for (; *list; ++list)
    if (values::equalsNoCase(name, *list)) return true;
  return false;
}

// What an element's name makes of it for the walk (ignoring case): a foreign root (svg, math), whose subtree is not
// entered, or bit 1 << b for each block b whose referring elements have the name.
constexpr uint32_t foreignRootRole = 1u << blockCount;
static_assert(blockCount < 31);

uint32_t referenceRoleOf(const KZNodeClass &element) {
  const View name = element.elementNameView();
  if (name.size() <= 4)
    return values::equalsNoCase(name, u"svg") || values::equalsNoCase(name, u"math") ? foreignRootRole : 0;
  if (name.size() > 8) return 0; // input, label, button, output, keygen, textarea, fieldset
  uint32_t role = 0;
  for (int b = 0; b < blockCount; ++b)
    if (nameIn(name, blocks[b].elements)) role |= 1u << b;
  return role;
}

// The elements of the structure tree in document order, not entering svg and math, with their roles (found once per
// name of the tree). Only elements go on the walk's stack (text and other nodes are passed over where they stand).
template <class Visit> void forEachHtmlElement(const StructureStore &tree, NameAnswers<uint8_t> &roles, Visit visit) {
  std::vector<const KZNodeClass *> stack;
  // The child elements go on in order and are then turned, so that the first is taken first.
  const auto pushChildren = [&stack](const KZNodeClass &parent) {
    const size_t first = stack.size();
    for (NodeChildren::Cursor at = parent.children.cursor(); !parent.children.atEnd(at);)
      if (const KZNodeClass *child = parent.children.take(at); child && child->isElement) stack.push_back(child);
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end());
  };
  pushChildren(tree);
  while (!stack.empty()) {
    const KZNodeClass *node = stack.back();
    stack.pop_back();
    const uint32_t role = roles.of(&tree, *node, referenceRoleOf);
    if (role & foreignRootRole) continue;
    if (role) visit(*node, role);
    if (!node->children.empty()) pushChildren(*node);
  }
}

class ReferenceCheck {
public:
  explicit ReferenceCheck(InterpreterW &in) : in_(in), engine_(*in.engine), extended_(extendedInfo(engine_)) {}

  void run() {
    const VarStore *ids[blockCount] = {};
    bool any = false;
    for (int b = 0; b < blockCount; ++b) {
      active_[b] = in_.variables.find(View(blocks[b].used)) != nullptr;
      if (!active_[b]) continue;
      any = true;
      ids[b] = in_.variables.find(View(blocks[b].ids));
    }
    const StructureStore *tree = engine_.structure();
    if (any && tree) {
      // Each block's references in document order, the blocks one after another.
      std::vector<Found> found;
      forEachHtmlElement(*tree, checksRunOf(engine_).referenceRoles, [&](const KZNodeClass &node, uint32_t role) {
        for (int b = 0; b < blockCount; ++b) {
          if (!active_[b] || !(role & (1u << b))) continue;
          NodeAttribute *attribute = node.findAttributeByText(blocks[b].attribute, -1, 0);
          if (!attribute || attribute->valueView().empty()) continue;
          found.push_back({b, &node, attribute});
        }
      });
      for (int b = 0; b < blockCount; ++b)
        for (const Found &f : found)
          if (f.block == b) judge(blocks[b], ids[b], *f.node, *f.attribute);
    }
    popovers();
  }

private:
  struct Found {
    int block;
    const KZNodeClass *node;
    NodeAttribute *attribute;
  };

  bool serverText(View value) const { return holdsServerSideCode(engine_, value); }

  void judge(const ReferenceBlock &block, const VarStore *ids, const KZNodeClass &node, NodeAttribute &attribute) {
    const char16_t *terminated = attribute.value();
    const View value = attribute.valueView();
    if (ids && ids->isArray() && ids->arraySearch(terminated, 0, true) >= 0) return;
    if (serverText(value)) return;
    StrStore text = entryText(block.message, {value, node.elementNameView()});
    if (extended_)
      appendSentence(text, block.message == ChecksMessage::referenceLabel ? ChecksSentence::referenceLabelNote
                                                                          : ChecksSentence::referenceCaseNote);
    const Location where = attribute.location();
    const MessageEntry &entry = checksMessage(block.message);
    program_messages::addMessage(in_, 0x1, entry.id, program_messages::storeError, 0, text, &where);
    if (block.message == ChecksMessage::referenceLabel && accessibilityOn(engine_)) labelAccessibility(text, where);
  }

  void labelAccessibility(const StrStore &plain, const Location &where) {
    if (!wcag20On(engine_)) {
      program_messages::addMessage(in_, 0x11, checks_ids::msgReferenceLabelAccessibility,
                                   program_messages::storeError, categoryWcag20OrGeneral, plain, &where);
      return;
    }
    StrStore text(plain);
    const bool wcag22 = engine_.settingsFlag(settings::validatorFlags3, settings::checkWcag22);
    appendSentence(text, ChecksSentence::referenceLabelWcag20,
                   {wcag22 ? View() : View(u" [A, 4.1.1; F17, F62]"), values::helpAddress(values::HelpAddress::techniqueF17),
                    values::helpAddress(values::HelpAddress::techniqueF62)});
    program_messages::addMessage(in_, 0x8011, checks_ids::msgReferenceLabelWcag20, program_messages::storeError,
                                 categoryWcag20OrGeneral, text, &where);
  }

  void popovers() {
    const VarStore *values = in_.variables.find(View(u"popovertarget_valuearray"));
    if (!values || !values->isArray() || values->arraySize() == 0) return;
    const VarStore *ids = in_.variables.find(View(u"popover_idarray"));
    const VarStore *nodes = in_.variables.find(View(u"popovertarget_nodearray"));
    for (int64_t i = 0; i < values->arraySize(); ++i) {
      const VarStore *value = values->arrayElement(i);
      if (!value || value->type != VarStore::typeString) continue;
      const StrStore target(value->text ? *value->text : StrStore());
      if (ids && ids->isArray() && ids->arraySearch(target.c_str(), 0, true) >= 0) continue;
      const VarStore *node = nodes && nodes->isArray() ? nodes->arrayElement(i) : nullptr;
      if (!node || node->type != VarStore::typeNode || !node->node) continue;
      NodeAttribute *attribute = node->node->findAttributeByText(u"popovertarget", 13, 0);
      if (!attribute) continue;
      StrStore text = entryText(ChecksMessage::referencePopover, {target.view()});
      if (extended_) appendSentence(text, ChecksSentence::referencePopoverNote, {target.view()});
      const Location where = attribute->location();
      program_messages::addMessage(in_, 0x1, checks_ids::msgReferencePopover, program_messages::storeError, 0, text,
                                   &where);
    }
  }

  InterpreterW &in_;
  ValEngine &engine_;
  bool extended_;
  bool active_[blockCount] = {};
};

} // namespace

void collectLabelableId(InterpreterW &in) {
  if (in.errorInfo.hasError()) return;
  const int64_t index = in.getAttIndex(u"id");
  if (in.errorInfo.hasError() || index <= 0) return;
  const StrStore &value = in.getAttValue(index);
  if (in.errorInfo.hasError() || value.isEmpty()) return;
  if (holdsServerSideCode(*in.engine, value.view())) return;
  VarStore *array = in.variables.findOrAdd(View(u"labelableidarray"));
  if (!array->isArray()) array->setType(VarStore::typeArray);
  array->arrayPushString(value);
}

void checkIdReferences(InterpreterW &in) {
  if (in.errorInfo.hasError() || !in.engine) return;
  ReferenceCheck(in).run();
}

} // namespace checks
