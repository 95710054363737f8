// The <position> and <bg-position> grammar trees, their matcher, and the position productions that match them.
#include <memory>
#include <string>

#include "base/exception.h"
#include "engine/css/css_grammar_tree.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/values/ascii_names.h"

namespace {

using Node = std::unique_ptr<GrammarNode>;

Node word(const char16_t *keyword) {
  auto node = std::make_unique<GrammarNode>();
  node->kind = GrammarNode::keywordKind;
  node->keyword = std::make_unique<std::u16string>(keyword);
  return node;
}

Node typed(int32_t kind) {
  auto node = std::make_unique<GrammarNode>();
  node->kind = kind;
  return node;
}

// Takes ownership of both subtrees, so a node passed in is gone for the caller; the whole tree is
// freed through its root.
Node join(int32_t kind, Node left, Node right) {
  auto node = std::make_unique<GrammarNode>();
  node->kind = kind;
  node->left = std::move(left);
  node->right = std::move(right);
  return node;
}

Node either(Node a, Node b) { return join(GrammarNode::alternatives, std::move(a), std::move(b)); }
// Nests to the right, as a | (b | c). The order counts only for ties, since the matcher prefers
// the alternative that goes further.
Node either(Node a, Node b, Node c) { return either(std::move(a), either(std::move(b), std::move(c))); }
Node then(Node a, Node b) { return join(GrammarNode::juxtaposition, std::move(a), std::move(b)); }

// With minCount 0 matchGrammarNode succeeds on zero matches and leaves the cursor where it was, so
// a missing offset does not fail the sequence around it.
Node optional(Node node) {
  node->minCount = 0;
  return node;
}

Node lengthOrPercentage() { return either(typed(GrammarNode::percentage), typed(GrammarNode::length)); }

// [ center | [ first | second ] [ <percentage> | <length> ]? ]
Node edgeWithOffset(const char16_t *first, const char16_t *second) {
  return either(word(u"center"), then(either(word(first), word(second)), optional(lengthOrPercentage())));
}

} // namespace

// Builds the tree for one <bg-position>. The member bgPositionTree owns it and the returned
// pointer is borrowed. The three forms overlap ("left" fits more than one), which is harmless
// because alternatives are chosen by how far they match.
GrammarNode *CssValuePhase::buildBgPositionTree() {
  Node one = either(either(typed(GrammarNode::length), typed(GrammarNode::percentage)),
                    either(word(u"bottom"), word(u"top"), word(u"right")), either(word(u"left"), word(u"center")));
  // Both sides are required, in either order, but an offset is optional on each: "right 10px top"
  // and "top right 10px" both match here. "center" takes no offset.
  Node threeOrFour =
      join(GrammarNode::bothAnyOrder, edgeWithOffset(u"left", u"right"), edgeWithOffset(u"top", u"bottom"));
  Node two = then(either(lengthOrPercentage(), word(u"left"), either(word(u"center"), word(u"right"))),
                  either(lengthOrPercentage(), word(u"top"), either(word(u"center"), word(u"bottom"))));
  bgPositionTree = either(std::move(one), std::move(threeOrFour), std::move(two));
  return bgPositionTree.get();
}

// Differs from the bg-position tree in that the four-part form needs an offset on both edges.
// "left 10px top 20%" matches it whole; for "left 10px top" only the last alternative fits, and it
// stops after 10px.
GrammarNode *CssValuePhase::buildPositionTree() {
  Node four = join(GrammarNode::bothAnyOrder, then(either(word(u"left"), word(u"right")), lengthOrPercentage()),
                   then(either(word(u"top"), word(u"bottom")), lengthOrPercentage()));
  Node keywords = join(GrammarNode::oneOrBoth, either(word(u"left"), word(u"center"), word(u"right")),
                       either(word(u"top"), word(u"center"), word(u"bottom")));
  Node oneOrTwo =
      then(either(either(word(u"left"), word(u"center"), word(u"right")), lengthOrPercentage()),
           optional(either(either(word(u"top"), word(u"center"), word(u"bottom")), lengthOrPercentage())));
  positionTree = either(std::move(four), std::move(keywords), std::move(oneOrTwo));
  return positionTree.get();
}

void CssValuePhase::ensurePositionTrees() {
  if (bgPositionTree) return;
  try {
    buildBgPositionTree();
    buildPositionTree();
  } catch (const Exception &caught) {
    throw Exception(u"2014112501: " + caught.message());
  }
}

// Consumes one unquoted token equal to the keyword without regard to case. On failure the cursor
// is not moved, so the next alternative can be tried from the same place.
bool StyleObject::matchKeywordString(const std::u16string &keyword) {
  StyleToken *token = tokenAtCursor();
  if (!token || token->isQuoted() || token->length() != keyword.size() ||
      !ascii_names::equalsNoCase(token->text(), keyword))
    return false;
  ++cursor;
  syncTextPosition();
  return true;
}

// Applies the node's repeat counts around matchGrammarNodeOnce: up to maxCount times, or without
// limit when it is -1. Too few matches put the cursor back to the start. Success does not mean
// that the tokens are used up; the cursor tells how far the match went.
bool StyleObject::matchGrammarNode(const GrammarNode &node) {
  if (!tokenized()) tokenize();
  const uint64_t start = cursor;
  int32_t count = 0;
  if (node.maxCount > 0 || node.maxCount == -1) {
    while (matchGrammarNodeOnce(node)) {
      ++count;
      if (count == node.maxCount) break;
    }
  }
  if (count < node.minCount) {
    cursor = start;
    return false;
  }
  syncTextPosition();
  return true;
}

bool StyleObject::matchGrammarNodeOnce(const GrammarNode &node) {
  const uint64_t s = cursor;
  const uint64_t end = tokenCount();
  auto back = [&](bool result) {
    if (!result) cursor = s;
    return result;
  };
  switch (node.kind) {
  case GrammarNode::length:
    return back(matchValue(nullptr, typeLength, 0, nullptr));
  case GrammarNode::percentage:
    return back(matchValue(nullptr, typePercentage, 0, nullptr));
  case GrammarNode::keywordKind:
    return back(node.keyword && matchKeywordString(*node.keyword));
  // The left side is matched once, as far as it goes, and is not retried shorter if the right side
  // then fails.
  case GrammarNode::juxtaposition: {
    if (!matchGrammarNode(*node.left)) return back(false);
    syncTextPosition();
    return back(matchGrammarNode(*node.right));
  }
  // The longer match wins and a tie goes to the left. For "10px 20px" in the bg-position tree the
  // single-value form stops after 10px, the two-value form reaches the end and is taken. A left
  // side that reaches the end is accepted without trying the right.
  case GrammarNode::alternatives: {
    const bool left = matchGrammarNode(*node.left);
    if (left && cursor == end) {
      syncTextPosition();
      return true;
    }
    const uint64_t l = cursor;
    cursor = s;
    if (!matchGrammarNode(*node.right)) {
      cursor = s;
      if (!left) return false;
      return matchGrammarNode(*node.left);
    }
    const uint64_t r = cursor;
    if (r == end || !left) {
      syncTextPosition();
      return true;
    }
    // The cursor stands where the right side ended, so the winner is matched again from the start
    // to leave the cursor at its own end.
    cursor = s;
    return matchGrammarNode(l < r ? *node.right : *node.left);
  }
  case GrammarNode::oneOrBoth:
  case GrammarNode::bothAnyOrder: {
    const bool both = node.kind == GrammarNode::bothAnyOrder;
    const bool left = matchGrammarNode(*node.left);
    // Nothing is left for the other side: enough for oneOrBoth, a failure for bothAnyOrder.
    if (left && cursor == end) return both ? back(false) : true;
    const uint64_t l = cursor;
    cursor = s;
    if (!matchGrammarNode(*node.right)) {
      cursor = s;
      if (!left) return false;
      matchGrammarNode(*node.left);
      const bool right = matchGrammarNode(*node.right);
      return both ? back(right) : true;
    }
    const uint64_t r = cursor;
    if (r == end) return both ? back(false) : true;
    cursor = s;
    if (!left || l < r) {
      matchGrammarNode(*node.right);
      const bool second = matchGrammarNode(*node.left);
      return both ? back(second) : true;
    }
    // A tie: the order that goes further wins.
    matchGrammarNode(*node.left);
    // In "center left" both sides of the bg-position form match "center". Left first then fails on
    // "left"; right first takes "center" as the vertical part and "left" as the horizontal one,
    // and reaches the end. "center top" already succeeds in the first order.
    bool second = matchGrammarNode(*node.right);
    const uint64_t e1 = cursor;
    if (e1 == end && (!both || second)) return true;
    cursor = s;
    matchGrammarNode(*node.right);
    second = matchGrammarNode(*node.left);
    const uint64_t e2 = cursor;
    if ((e2 == end || e1 < e2) && (!both || second)) return true;
    // Neither order was accepted above, so left first is matched again and decides the result and
    // the final cursor.
    cursor = s;
    matchGrammarNode(*node.left);
    second = matchGrammarNode(*node.right);
    return both ? back(second) : true;
  }
  default:
    return back(false);
  }
}

// False when the object has no value phase. The trees are made on demand, so ensurePositionTrees
// must run before positionTree is dereferenced. True may leave tokens after the position.
bool StyleObject::matchPosition(StyleObject &object) {
  CssValuePhase *checker = object.valuePhase();
  if (!checker) return false;
  checker->ensurePositionTrees();
  return object.matchGrammarNode(*checker->positionTree);
}

bool StyleObject::matchBgPosition(StyleObject &object) {
  CssValuePhase *checker = object.valuePhase();
  if (!checker) return false;
  checker->ensurePositionTrees();
  return object.matchGrammarNode(*checker->bgPositionTree);
}
