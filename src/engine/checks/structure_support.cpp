// What the checks of closed elements share.
#include "engine/checks/structure_support.h"

#include <string>
#include <string_view>

#include "base/kz_node.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"

namespace checks {

Location placeOf(const KZNodeClass *node) {
  Location where;
  if (node) node->getLocation(where);
  return where;
}

StrStore entryText(ChecksMessage message, std::initializer_list<std::u16string_view> args) {
  StrStore text;
  appendMessageText(checksMessage(message).text, args, text);
  return text;
}

void appendSentence(StrStore &text, ChecksSentence sentence, std::initializer_list<std::u16string_view> args) {
  appendMessageText(checksSentence(sentence), args, text);
}

// Any type other than typeError and typeWarning falls through to storeMessage.
uint32_t requestType(int8_t type) {
  return type == MsgRecord::typeError     ? program_messages::storeError
         : type == MsgRecord::typeWarning ? program_messages::storeWarning
                                          : program_messages::storeMessage;
}

int32_t send(InterpreterW &in, ChecksMessage message, const StrStore &text, const Location *where, int32_t flags,
             int32_t id, uint32_t type) {
  // A zero id or type means the table entry's own value, which is what the short overload of send
  // and sendAt rely on through the default arguments.
  const MessageEntry &entry = checksMessage(message);
  return program_messages::addMessage(in, flags, id ? id : entry.id, type ? type : requestType(entry.type),
                                      entry.category, text, where);
}

std::u16string_view currentTagName(InterpreterW &in) {
  const std::u16string_view name = in.getTagName().view();
  // Strips a single leading slash, so "/table" gives "table". The empty test has to come before
  // name[0] is read.
  return !name.empty() && name[0] == u'/' ? name.substr(1) : name;
}

bool extendedInfo(const InterpreterW &in) {
  return configurationFlag(in, settings::outputFlags, settings::showExtendedInfo);
}

// Needs in.engine to be set. A missing structure, a missing current node or one without children
// gives null, and the count test keeps childCount() - 1 from running below zero.
const KZNodeClass *closedElement(const InterpreterW &in) {
  const StructureStore *structure = in.engine->structure();
  const KZNodeClass *current = structure ? structure->currentNode : nullptr;
  if (!current || current->childCount() == 0) return nullptr;
  const KZNodeClass *last = current->childAt(current->childCount() - 1);
  return last && last->isElement ? last : nullptr;
}

const KZNodeClass *elementClosedAs(const InterpreterW &in, std::u16string_view name) {
  if (!in.engine || name.empty()) return nullptr;
  const KZNodeClass *closed = markupRunOf(*in.engine).tree.lastClosedElement;
  // The element closed last may bear another name than the tag, so it counts only when the names
  // match. Otherwise the structure is searched by name.
  if (closed && closed->isElement && markup::equalsNoCase(closed->elementNameView(), name)) return closed;
  StructureStore *structure = in.engine->structure();
  if (!structure) return nullptr;
  StrStore wanted;
  wanted.appendChars(name.data(), name.size());
  return structure->lastElementNamed(wanted, false);
}

void deliverDirect(InterpreterW &in, int32_t type, const StrStore &text, int32_t id, const Location &where) {
  reportMessage(*in.engine, MessageReport(type, text.c_str(), id, &where));
}

// Walks the subtree with a fixed stack and copies text only from the second piece on. With "ab"
// alone, out views the node's own text and joined is left untouched. When "cd" follows, joined
// becomes "ab", then "abcd". Callers must therefore read out, not joined, keep both the nodes and
// joined alive while using it, and ignore both after false.
bool textContentInPlace(const KZNodeClass &element, bool skipComments, std::u16string &joined,
                        std::u16string_view &out) {
  struct Step {
    const KZNodeClass *node;
    uint64_t next;
  };
  constexpr size_t deepest = 16;
  Step stack[deepest] = {{&element, 0}};
  size_t depth = 1, pieces = 0;
  out = {};
  while (depth > 0) {
    Step &top = stack[depth - 1];
    if (top.next >= top.node->childCount()) {
      --depth;
      continue;
    }
    // next moves on before a child is pushed, so the walk resumes at the following sibling once
    // that child's step is popped.
    const KZNodeClass *child = top.node->childAt(top.next++);
    if (!child || child->kind == KZNodeClass::kindTextLines) return false;
    if (child->isElement) {
      // The starting element takes the first of the 16 slots, leaving room for 15 nested levels
      // below it.
      if (depth == deepest) return false;
      stack[depth++] = {child, 0};
      continue;
    }
    // Comments are text nodes with the comment flag, so they join the result unless skipComments
    // is set. Other kinds add nothing.
    if (child->kind != KZNodeClass::kindText || (skipComments && (child->flags & KZNodeClass::comment))) continue;
    const std::u16string_view piece = child->rawTextView();
    if (pieces == 1) joined.assign(out);
    if (pieces >= 1)
      joined.append(piece);
    else
      out = piece;
    ++pieces;
  }
  if (pieces > 1) out = joined;
  return true;
}

// Decides by name alone, ignoring case. forEachDescendantElement uses it to prune whole subtrees.
bool isForeignSubtreeRoot(const KZNodeClass &element) {
  const std::u16string_view name = element.elementNameView();
  return markup::equalsNoCase(name, u"math") || markup::equalsNoCase(name, u"svg");
}

} // namespace checks
