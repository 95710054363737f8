// The document builtins that ask about the element tree around the current tag (children, descendants, siblings,
// parents, ancestors, child positions and counts, the node's path) and the three that change the tree or the run's
// state: endCurrentElement, setClosed and setTagProperty. Also the shared argument reading of the tree builtins
// (tree_arguments.h).
#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/core/structure_store.h"
#include "engine/document/document_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_tag_location.h"
#include "engine/document/call_frame.h"
#include "engine/document/current_element.h"
#include "engine/document/document_ids.h"
#include "engine/document/tree_arguments.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/markup.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"

namespace tree_arguments {

// Null and nodes that are not elements give false, so callers can pass a parent or a childAt
// result without testing it. Case is ignored.
bool isElementNamed(const KZNodeClass *node, std::u16string_view name) {
  return node && node->isElement && markup::equalsNoCase(node->elementNameView(), name);
}

void currentTagPlace(const InterpreterW &in, Location &out) {
  // Set first, so the caller gets a defined place even without an engine or when the tag has no
  // name part.
  out.setUnknown();
  if (!in.engine) return;
  const TokenRecord &token = *markupRunOf(*in.engine).currentToken;
  // A text program has no tag name to point to, so the start of the token's text is used instead.
  if (in.programTypeMask & programText) {
    token.text.getStartLocation(out);
    return;
  }
  const TagDis *part0 = token.tagParts.partCount > 0 ? token.tagParts.part(0) : nullptr;
  if (part0) part0->name.getStartLocation(out);
}

KZNodeClass *parentNode(const InterpreterW &in) {
  return current_element::parentElement(in.engine, in.programTypeMask);
}

KZNodeClass *currentOrParentOfAdded(const InterpreterW &in) {
  const StructureStore *structure = structureOf(in);
  KZNodeClass *node = structure ? structure->currentNode : nullptr;
  // When the current node is also the node last added, it is the tag's own element, and the
  // question about what surrounds it must start one level up. For a new <a> inside <p> the result
  // is the p, so a search for an ancestor "a" does not find the tag itself.
  if (node && node == structure->lastNode) node = node->parent;
  return node;
}

bool readName(InterpreterW &in, KZProgramStore &cursor, StrStore &name) {
  const StrStore &text = builtin_arguments::readCandidateText(in, cursor, name);
  // The returned reference tells which way the text came: if it is name itself, an expression was
  // evaluated into it and may have left an error; otherwise it is another store, whose text is
  // copied below.
  if (&text == &name) return !document_frame::held(in); // evaluated
  name.setString(text.c_str());
  return true;
}

} // namespace tree_arguments

namespace document_builtins {

namespace {

using tree_arguments::isElementNamed;
using tree_arguments::structureOf;

constexpr uint32_t maskEndTag = programEndTag;                 // 0x10
constexpr uint32_t maskStartTagAtts = programMaskStartTagAtts; // 0x421
// This is maskStartTagAtts (0x421) with the end-tag bit 0x10 added.
constexpr uint32_t maskTreeChange = 0x431;                     // start tag, end tag, attribute, attribute value
constexpr uint32_t maskDescendant = 0x1c35;                    // ... text, comment, raw-text start tag
constexpr uint32_t maskSetClosed = 0xc35;
constexpr uint32_t maskTagProperty = 0x11;

// The attached string literal of a keyword (its single argument read by the tokenizer), or null.
const StrStore *attachedName(const ProgramToken &keyword) {
  // Both the flag and the sub-token are needed. Null tells the caller that the names still have to
  // be read from the cursor.
  return (keyword.tokenFlags & ProgramToken::stringArg) && keyword.subToken ? &keyword.subToken->text : nullptr;
}

// The element whose end tag is being processed: the last child of the current node.
KZNodeClass *completedElement(const InterpreterW &in) { return current_element::elementNode(in.engine, programEndTag); }

// The 1-based position among all children of node of its first child element named name, 0 when none.
int64_t childPosition(const KZNodeClass *node, std::u16string_view name) {
  // The position counts children of every kind, not just elements: with text, <dt> and <dd> as
  // children, asking for "dd" gives 3. A null node gives 0.
  if (!node) return 0;
  const uint64_t count = node->childCount();
  for (uint64_t i = 0; i < count; ++i)
    if (isElementNamed(node->childAt(i), name)) return static_cast<int64_t>(i) + 1;
  return 0;
}

// The names of a name-list builtin whose '(' is gone (or whose single literal is attached): the value of the first
// name that test answers (a number above 0), else 0.
template <class Test>
int64_t nameListValue(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword, const char16_t *suffix,
                      Test test) {
  // The attached literal is the whole argument list, so the cursor is not touched in this form.
  if (const StrStore *name = attachedName(keyword)) return test(*name);
  int64_t value = 0;
  // The order of the arguments decides, not the order in the tree: if the first name is answered
  // with 3 and the second would be with 1, the value is 3 and the second is not tested.
  tree_arguments::firstMatchingName(in, cursor, suffix, [&](const StrStore &name) {
    value = test(name);
    return value > 0;
  });
  // An error while a name was read overrides a value.
  return document_frame::held(in) ? 0 : value;
}

// A builtin whose body gives an integer: the program type first (none for mask 0), then the body, with the builtin's
// exception id in front of an exception that passes through it (wrap null: none).
template <class Body>
bool integerBuiltin(InterpreterW &in, VarStore &result, uint32_t mask, const char16_t *name, const char16_t *wrap,
                    Body body) {
  // The answer is 0 until the body has finished, so an early exit, a wrong program type or an
  // exception thrown by the body leaves 0 in result.
  result.setInteger(0);
  if (document_frame::held(in)) return true;
  if (mask && !in.checkProgramType(mask, name)) return true;
  result.setInteger(wrap ? document_frame::withId(wrap, body) : body());
  return true;
}

// The tag's own structure node: the node the current token refers to, else the node last added.
KZNodeClass *ownNode(const InterpreterW &in) {
  if (!in.engine) return nullptr;
  // The token's own reference is preferred; lastNode serves only when the token refers to no node.
  if (KZNodeClass *element = markupRunOf(*in.engine).currentToken->tagParts.structureElement) return element;
  const StructureStore *structure = structureOf(in);
  return structure ? structure->lastNode : nullptr;
}

// Reads "n [, flags] )" after the removed '(' of an integer builtin (or takes the attached literal, flags 0).
bool readNumberAndFlags(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword, const char16_t *suffix,
                        int64_t &n, int64_t &flags) {
  // Cleared here for the attached form, which has room for one number and no flags.
  flags = 0;
  if ((keyword.tokenFlags & ProgramToken::intArg) && keyword.subToken) {
    n = keyword.subToken->value;
    return true;
  }
  n = in.evaluateInt(cursor);
  if (document_frame::held(in)) return false;
  if (builtin_arguments::commaFollows(cursor)) {
    ++cursor.cursor;
    flags = in.evaluateInt(cursor);
    if (document_frame::held(in)) return false;
  }
  // A missing ')' makes the whole read fail, although n and flags may have been set by then;
  // callers must not use them after false.
  return cursor.expectRightParenthesis(suffix);
}

// Takes "(" and, unless ')' follows at once, one integer; then ")". False when the call was malformed.
bool readOptionalInteger(InterpreterW &in, KZProgramStore &cursor, const char16_t *suffix, int64_t &value) {
  value = 0;
  if (!builtin_arguments::openParenthesis(cursor, suffix)) return false;
  // The next token is only looked at, so the ')' of an empty "()" is still there for the check at
  // the end and the value stays 0.
  const ProgramToken *next = interpreter_tokens::peek(cursor);
  if (!(next && next->type == tokCloseParen)) {
    value = in.evaluateInt(cursor);
    if (document_frame::held(in)) return false;
  }
  return cursor.expectRightParenthesis(suffix);
}

} // namespace

bool hasChildElement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  return integerBuiltin(in, result, maskEndTag, u"hasChildElement()", document_ids::wrapHasChildElement, [&] {
    // An end-tag program runs when the element is already the last child of the current node, so
    // its children can be searched as a whole.
    const KZNodeClass *element = completedElement(in);
    // The answer is the position of the child, not just 1: a match in third place gives 3.
    return nameListValue(in, cursor, keyword, u" for hasChildElement()",
                         [&](const StrStore &name) { return childPosition(element, name.view()); });
  });
}

bool hasDescendantElement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  return integerBuiltin(in, result, maskEndTag, u"hasDescendantElement()", document_ids::wrapHasDescendantElement,
                        [&]() -> int64_t {
                          static constexpr const char16_t *suffix = u" for hasDescendantElement()";
                          // Takes the '(' itself, because nameListValue expects it to be gone.
                          if (!builtin_arguments::openParenthesis(cursor, suffix)) return 0;
                          const KZNodeClass *element = completedElement(in);
                          return nameListValue(in, cursor, keyword, suffix, [&](const StrStore &name) -> int64_t {
                            // Looks at all levels below the element and answers 1 or 0, without a
                            // position.
                            return element && element->findDescendantElementNoCase(name.c_str()) ? 1 : 0;
                          });
                        });
}

bool hasSiblingElement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  return integerBuiltin(in, result, maskStartTagAtts, u"hasSiblingElement()", document_ids::wrapHasSiblingElement, [&] {
    const KZNodeClass *own = ownNode(in);
    // Siblings are looked up as children of the parent, so the answer is a position in the
    // parent's list and not a distance from the tag. Without a parent, childPosition gets null and
    // gives 0.
    const KZNodeClass *parent = own ? own->parent : nullptr;
    return nameListValue(in, cursor, keyword, u" for hasSiblingElement()",
                         [&](const StrStore &name) { return childPosition(parent, name.view()); });
  });
}

bool isChildOf(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  return integerBuiltin(in, result, maskTreeChange, u"isChildOf()", document_ids::wrapIsChildOf, [&] {
    // Only this one node is compared with the names; more distant ancestors are the matter of
    // isDescendantOf.
    const KZNodeClass *node = tree_arguments::parentNode(in);
    return nameListValue(in, cursor, keyword, u" for isChildOf()",
                         [&](const StrStore &name) -> int64_t { return isElementNamed(node, name.view()) ? 1 : 0; });
  });
}

bool isDescendantOf(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  return integerBuiltin(in, result, maskDescendant, u"isDescendantOf()", document_ids::wrapIsDescendantOf, [&] {
    // Starts above a tag that was just added, so the tag does not count as its own ancestor.
    const KZNodeClass *node = tree_arguments::currentOrParentOfAdded(in);
    return nameListValue(in, cursor, keyword, u" for isDescendantOf()", [&](const StrStore &name) -> int64_t {
      return node && node->findAncestorOrSelf(name, 0) ? 1 : 0;
    });
  });
}

// Counts through the parent's children to the nth one that counts and asks whether it is the node
// last added; the answer is n itself or 0. Flag 1 lets text count too, flag 2 leaves out script
// and template. For the children <script> and <li>, with <li> added last, n = 1 gives 0 with flags
// 0, as script is the first, and 1 with flags 2.
bool isNChildTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  return integerBuiltin(
      in, result, maskStartTagAtts, u"isNChildTag()", document_ids::wrapIsNChildTag, [&]() -> int64_t {
        int64_t n = 0, flags = 0;
        if (!readNumberAndFlags(in, cursor, keyword, u" for isNChildTag()", n, flags)) return 0;
        const StructureStore *structure = structureOf(in);
        const KZNodeClass *parent = structure ? structure->currentNode : nullptr;
        // A current node without children cannot be the parent of the added tag, so the count is
        // made one level higher.
        if (parent && parent->childCount() == 0) parent = parent->parent;
        // Positions start at 1; with n at 0 or below, no child could ever match.
        if (!parent || n <= 0) return 0;
        int64_t counted = 0;
        const uint64_t count = parent->childCount();
        for (uint64_t i = 0; i < count; ++i) {
          const KZNodeClass *child = parent->childAt(i);
          if (!child) continue;
          bool counts = child->isElement != 0;
          // Only nodes that are not elements get here, and they count only if they have text
          // content.
          if (!counts && (flags & 1)) counts = child->kind != KZNodeClass::kindElement && child->hasTextContent(0);
          if (counts && (flags & 2) && (isElementNamed(child, u"script") || isElementNamed(child, u"template")))
            counts = false;
          // The count rises only for a child that counts, and the loop ends at the nth one whether
          // or not it is the tag.
          if (counts && ++counted == n) return child == structure->lastNode ? n : 0;
        }
        // Fewer than n children count.
        return 0;
      });
}

bool getNumChildElements(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  return integerBuiltin(in, result, maskEndTag, u"getNumChildElements()", document_ids::wrapGetNumChildElements,
                        [&]() -> int64_t {
                          static constexpr const char16_t *suffix = u" for getNumChildElements()";
                          if (!builtin_arguments::openParenthesis(cursor, suffix)) return 0;
                          StrStore name;
                          // The name and the ')' are both read before the tree is asked, so a
                          // malformed call gives 0 without a count.
                          if (!tree_arguments::readName(in, cursor, name) || !cursor.expectRightParenthesis(suffix))
                            return 0;
                          const KZNodeClass *element = completedElement(in);
                          return element ? element->countChildElements(name) : 0;
                        });
}

bool getNumAncestorElements(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  // Mask 0 skips the program type check, so the body has to cope with each kind of program.
  return integerBuiltin(in, result, 0, nullptr, document_ids::wrapGetNumAncestorElements, [&]() -> int64_t {
    int64_t flags = 0;
    if (!readOptionalInteger(in, cursor, u" for getNumAncestorElements()", flags)) return 0;
    const StructureStore *structure = structureOf(in);
    // In an end-tag program the element asked about is a child of the current node, so starting at
    // the current node would be one level too high.
    const KZNodeClass *node = (in.programTypeMask & programEndTag) ? completedElement(in)
                              : structure                          ? structure->currentNode
                                                                   : nullptr;
    // The structure object is the root itself and has no ancestors to count.
    if (!node || node == structure) return 0;
    constexpr uint32_t leaveOutImplied = 1, leaveOutRoot = 2;
    // The root is left out in every case; flag 1 of the builtin also leaves out implied elements.
    return node->getDepth(leaveOutRoot | ((flags & 1) ? leaveOutImplied : 0));
  });
}

// The result is a text, so this does not go through integerBuiltin and makes its own checks. No
// program type is asked for.
bool getCurrentNodePath(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  StrStore &out = InterpreterW::textResult(result);
  // Cleared before anything can fail, so each early exit gives an empty path.
  out.clear();
  if (document_frame::held(in)) return true;
  document_frame::withId(document_ids::wrapGetCurrentNodePath, [&] {
    int64_t flags = 0;
    if (!readOptionalInteger(in, cursor, u" for getCurrentNodePath()", flags)) return;
    const StructureStore *structure = structureOf(in);
    const KZNodeClass *node = structure ? structure->currentNode : nullptr;
    if (!node || node == structure) return;
    node->getXPath(out, (flags & 1) ? 1 : 0);
    // In attribute programs the attribute is added to the path of its element: for an attribute
    // class, "/@class" is put at the end. Nothing is added while no attribute name is known.
    constexpr uint32_t attributePrograms = programAttribute | programAttributeValue;
    if ((in.programTypeMask & attributePrograms) && !markupRunOf(*in.engine).currentAttributeName.isEmpty())
      out.appendText(u"/@").appendUnicodeString(markupRunOf(*in.engine).currentAttributeName.view());
  });
  return true;
}

bool endCurrentElement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  // The null wrap means that an exception passing through gets no id from this builtin.
  return integerBuiltin(in, result, maskTreeChange, u"endCurrentElement()", nullptr, [&]() -> int64_t {
    static constexpr const char16_t *suffix = u" for endCurrentElement()";
    if (!builtin_arguments::openParenthesis(cursor, suffix) || !cursor.expectRightParenthesis(suffix)) return 0;
    StructureStore *structure = structureOf(in);
    const KZNodeClass *element = structure ? structure->currentNode : nullptr;
    // The implied end tag runs the element's end-tag programs again: a call from one of them would end the element
    // (and then the elements around it) again and again, so a call made while one is ending an element ends nothing.
    if (!element || element == structure || documentRunOf(*in.engine).endingCurrentElement) return 0;
    using markup::ImpliedEndCause;
    // Tells closeImpliedElement which kind of tag caused the end; attribute and attribute-value
    // programs pass none.
    const ImpliedEndCause kind = (in.programTypeMask & programStartTag) ? ImpliedEndCause::startTag
                                 : (in.programTypeMask & programEndTag) ? ImpliedEndCause::endTag
                                                                        : ImpliedEndCause::none;
    const TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
    const TagDis *part0 = parts.partCount > 0 ? parts.part(0) : nullptr;
    // Holds the flag at 1 while the element is being closed. The destructor resets it even if
    // closeImpliedElement throws; otherwise each later call would end nothing.
    struct Ending {
      uint8_t &flag;
      explicit Ending(uint8_t &f) : flag(f) { flag = 1; }
      ~Ending() { flag = 0; }
      Ending(const Ending &) = delete;
      Ending &operator=(const Ending &) = delete;
    } ending(documentRunOf(*in.engine).endingCurrentElement);
    markup::closeImpliedElement(markupRunOf(*in.engine), *in.engine, part0 ? &part0->name : nullptr, kind);
    // Read again, because closing the element runs programs and changes the tree.
    structure = structureOf(in);
    // The answer is 1 only if the current node has really moved on. element is just compared here,
    // not read, so it does not matter what became of the node.
    return structure && structure->currentNode != element ? 1 : 0;
  });
}

bool setClosed(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  return integerBuiltin(in, result, maskSetClosed, u"setClosed()", document_ids::wrapSetClosed, [&]() -> int64_t {
    static constexpr const char16_t *suffix = u" for setClosed()";
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return 0;
    // Evaluated so that the cursor passes the argument and its errors show up; the value is
    // dropped.
    in.evaluateInt(cursor);
    // After an error the ')' is not asked for, so no second message about the same call can arise.
    if (!document_frame::held(in)) cursor.expectRightParenthesis(suffix);
    return 0;
  });
}

bool setTagProperty(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  return integerBuiltin(in, result, maskTagProperty, u"setTagProperty()", document_ids::wrapSetTagProperty,
                        [&]() -> int64_t {
                          int64_t flags = 0, unused = 0;
                          // The builtin's flags are read as the first number. A second argument is
                          // accepted and ignored.
                          if (!readNumberAndFlags(in, cursor, keyword, u" for setTagProperty()", flags, unused))
                            return 0;
                          StructureStore *structure = structureOf(in);
                          // Only bit 1 has an effect. It is or-ed into the node last added, so the
                          // node's other flags stay, and no call of this builtin can take the mark
                          // away again.
                          if ((flags & 1) && structure && structure->lastNode)
                            structure->lastNode->flags |= StructureStore::mustBeEmpty;
                          return 0;
                        });
}

} // namespace document_builtins
