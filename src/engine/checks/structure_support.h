#pragma once
// What the checks of closed elements share: the place of a node, message texts of the checks' table, the one path a
// message of the table takes, the current tag's name and the element just closed. Not a published header.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "engine/checks/checks_messages.h"

class InterpreterW;

namespace checks {

// The place of a node's start (empty for a null node).
Location placeOf(const KZNodeClass *node);

// The text of a table entry with its arguments put in.
StrStore entryText(ChecksMessage message, std::initializer_list<std::u16string_view> args);
// A sentence of the table with its arguments, appended to text.
void appendSentence(StrStore &text, ChecksSentence sentence, std::initializer_list<std::u16string_view> args);

// The message type the program message path takes for a table entry's type.
uint32_t requestType(int8_t type);

// Sends an entry of the table through the program message path at where (null: the current place), with the entry's
// id, type and category unless given; the delivery's result.
int32_t send(InterpreterW &in, ChecksMessage message, const StrStore &text, const Location *where, int32_t flags = 1,
             int32_t id = 0, uint32_t type = 0);
inline int32_t send(InterpreterW &in, ChecksMessage message, const StrStore &text, const Location &where) {
  return send(in, message, text, &where);
}
// The same at a node's start.
inline int32_t sendAt(InterpreterW &in, ChecksMessage message, const StrStore &text, const KZNodeClass *at) {
  const Location where = placeOf(at);
  return send(in, message, text, &where);
}

// The current tag's name without the '/' of an end tag (empty, with the accessor's error recorded, in a program type
// without a tag).
std::u16string_view currentTagName(InterpreterW &in);

// Whether extended information is shown (configuration flag word 1001, bit 0x200).
bool extendedInfo(const InterpreterW &in);

// The element just closed: the last child of the structure's current node, when it is an element.
const KZNodeClass *closedElement(const InterpreterW &in);

// The element the current end tag closes, named name (ignoring case): the element the markup checker closed, else
// the element of that name made last; null when none.
const KZNodeClass *elementClosedAs(const InterpreterW &in, std::u16string_view name);

// A message handed straight to the message list (not through the program message path), without category: type is
// a MsgRecord type, id -1 for none.
void deliverDirect(InterpreterW &in, int32_t type, const StrStore &text, int32_t id, const Location &where);

// The texts below element in document order, as KZNodeClass::getTextContent collects them with option 1 (comments
// too) or, with skipComments, options 5, read in place: out views the one text there is, or joined, which then holds
// them all. False when the subtree holds text lines, a hole among the children or more than 16 levels of elements:
// the caller collects those with getTextContent.
bool textContentInPlace(const KZNodeClass &element, bool skipComments, std::u16string &joined,
                        std::u16string_view &out);

// Whether an element is the root of a math or svg subtree.
bool isForeignSubtreeRoot(const KZNodeClass &element);

// Visits the descendant elements of root in document order, without descending into math and svg elements (which
// are not visited either); visit(element) answers false to stop. True when every element was visited. The walk keeps
// its own stack: no recursion per level.
template <class Visit> bool forEachDescendantElement(const KZNodeClass &root, Visit &&visit) {
  struct Frame {
    const KZNodeClass *node;
    NodeChildren::Cursor children;
  };
  std::vector<Frame> stack{{&root, root.children.cursor()}};
  while (!stack.empty()) {
    Frame &top = stack.back();
    if (top.node->children.atEnd(top.children)) {
      stack.pop_back();
      continue;
    }
    const KZNodeClass *child = top.node->children.take(top.children);
    if (!child || !child->isElement || isForeignSubtreeRoot(*child)) continue;
    if (!visit(*child)) return false;
    stack.push_back({child, child->children.cursor()});
  }
  return true;
}

} // namespace checks
