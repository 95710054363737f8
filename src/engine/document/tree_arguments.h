#pragma once
// The argument reading that the element-tree builtins share (tag location, tree queries, ranges): lists of element
// names read one at a time until one matches, the rest of the list then passed over unevaluated, and the nodes of
// the document structure these builtins start from.
#include <cstdint>
#include <string_view>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/call_frame.h"
#include "engine/rules/interpreter.h"

namespace tree_arguments {

// The run's document structure, or null.
inline StructureStore *structureOf(const InterpreterW &in) { return in.engine ? in.engine->structure() : nullptr; }

// The element's name (empty for a node that is not an element, or null).
inline std::u16string_view nameOf(const KZNodeClass *node) {
  return node && node->isElement ? node->elementNameView() : std::u16string_view();
}

// Whether node is an element whose name equals name ignoring case.
bool isElementNamed(const KZNodeClass *node, std::u16string_view name);

// The place of the messages of the tag-location and range checks: the start of the text in a text program, else the
// start of the current tag's name; unknown without an engine.
void currentTagPlace(const InterpreterW &in, Location &out);

// The node the parent-tag questions start from: in programs whose mask has a bit of 0x4014 the structure's current
// node, otherwise the parent of the node last added. Null without one.
KZNodeClass *parentNode(const InterpreterW &in);
// The current node, or its parent when it is the node last added (the element of the start tag being handled).
KZNodeClass *currentOrParentOfAdded(const InterpreterW &in);

// Reads the next name argument into name: a quoted literal directly followed by ',' or ')' as written, anything else
// evaluated as a text. False when an error stopped it.
bool readName(InterpreterW &in, KZProgramStore &cursor, StrStore &name);

// Reads a list of names up to and including its ')' (the '(' was taken): each name in turn is given to test until
// test answers true; the rest of the list is then passed over unevaluated. Returns the 1-based position of the name
// that matched, 0 when none did or an error stopped the reading (a missing ',' or ')' is recorded with suffix).
template <class Test>
int64_t firstMatchingName(InterpreterW &in, KZProgramStore &cursor, const char16_t *suffix, Test test) {
  StrStore name;
  for (int64_t position = 1;; ++position) {
    if (!readName(in, cursor, name)) return 0;
    if (test(name)) {
      cursor.skipBlock(u')', u'(');
      return document_frame::held(in) ? 0 : position;
    }
    if (!builtin_arguments::commaFollows(cursor)) {
      cursor.expectRightParenthesis(suffix);
      return 0;
    }
    ++cursor.cursor;
  }
}

} // namespace tree_arguments
