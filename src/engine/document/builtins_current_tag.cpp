// The document keywords of the current tag and its element: the parts of the engine's current token, the attribute
// being checked (the tag position), and the current element of the document structure. The keywords without an
// argument list are values, read when they are evaluated; hasAtt, hasAttStartTag and getAttIndexForStartTag read an
// attached literal or their argument list.
#include <cinttypes>
#include <cstdio>

#include "base/kz_node.h"
#include "base/text_search.h"
#include "engine/config/cfg_store.h"
#include "engine/core/structure_store.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/call_frame.h"
#include "engine/document/current_element.h"
#include "engine/document/document_builtins.h"
#include "engine/document/document_ids.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace current_element {

// The programEndTag bit in the flags changes the answer from the current node to its last child:
// with three children that is childAt(2). A current node without children then gives null, not the
// current node itself.
KZNodeClass *elementNode(const ValEngine *engine, uint32_t flags) {
  const StructureStore *structure = engine ? engine->structure() : nullptr;
  KZNodeClass *node = structure ? structure->currentNode : nullptr;
  if (!node || !(flags & programEndTag)) return node;
  // The count is unsigned, so count - 1 would wrap round to a huge index at 0; the test on the
  // next line keeps that from reaching childAt().
  const uint64_t count = node->childCount();
  return count ? node->childAt(count - 1) : nullptr;
}

// Programs in programMaskCurrentElement get the current node itself, others the parent of the last
// node. The kind of the node is not looked at here, so a caller that needs an element goes through
// parentElementNode() instead. Null comes back without a structure, without a last node or when
// that node has no parent.
KZNodeClass *parentElement(const ValEngine *engine, uint32_t programTypeMask) {
  const StructureStore *structure = engine ? engine->structure() : nullptr;
  if (!structure) return nullptr;
  if (programTypeMask & programMaskCurrentElement) return structure->currentNode;
  return structure->lastNode ? structure->lastNode->parent : nullptr;
}

} // namespace current_element

namespace document_builtins {

namespace {

constexpr uint8_t selfClosedBit = 0x40; // the closing-form byte of the current token: written as "<name ... />"
constexpr int32_t impliedTagBit = 0x10; // the flags word of the current token: the tag is implied

// The return value is true whatever on is, so a keyword can end with "return answer(...)"; the yes
// or no travels in result only.
bool answer(VarStore &result, bool on) {
  result.setInteger(on ? 1 : 0);
  return true;
}

// The pointer leads into the current token itself, and null means that there is no engine, not
// that the tag has no parts.
const TagDisArray *tagParts(const InterpreterW &in) {
  return in.engine ? &markupRunOf(*in.engine).currentToken->tagParts : nullptr;
}

// The part at the engine's tag position (the attribute being checked), made when missing; null without an engine, for
// a negative position or one beyond the highest part a tag may have.
TagDis *currentAttribute(const InterpreterW &in) {
  if (!in.engine) return nullptr;
  const int64_t position = in.engine->tagPosition;
  // The range is tested before part() and create(), so a position outside it neither reads nor
  // adds a part. Position 0 passes: it is the part from which currentTagName() takes the tag's
  // name.
  if (position < 0 || position > TagDisArray::maxPart) return nullptr;
  TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  // Reading a keyword can therefore change the token: a position in range that has no part yet
  // gets one here, although the interpreter comes in as const.
  TagDis *part = parts.part(position);
  return part ? part : parts.create(position);
}

// The current element of the parent-tag keywords when it is an element node.
const KZNodeClass *parentElementNode(const InterpreterW &in) {
  const KZNodeClass *node = current_element::parentElement(in.engine, in.programTypeMask);
  return node && node->kind == KZNodeClass::kindElement ? node : nullptr;
}

// The line of an element's name; 0 when it is not above 0.
int64_t elementLine(const KZNodeClass &node) {
  const int64_t line = node.nameEntryLocation().line;
  return line > 0 ? line : 0;
}

// Null counts as not implied, which lets callers pass the result of parentElement() on without a
// test of their own.
bool isImplied(const KZNodeClass *node) { return node && (node->flags & KZNodeClass::implied); }

// The attached string literal of a keyword (token flags 0x12), or null.
const StrStore *attachedString(const ProgramToken &keyword) {
  // Both the flag and the sub-token are needed. The string stays part of the program's token, so
  // callers only read it.
  return (keyword.tokenFlags & ProgramToken::stringArg) && keyword.subToken ? &keyword.subToken->text : nullptr;
}

// The index of the attribute named name in the current tag (equalsNoCase), under mask 0x521.
int64_t attributeIndex(InterpreterW &in, const StrStore &name) {
  // A refused program type gives 0, the same number as an attribute that is not there, so callers
  // can't tell the two apart from the result.
  if (!in.checkProgramType(programMaskStartTagAtts, u"hasAtt()")) return 0;
  const TagDisArray *parts = tagParts(in);
  return parts ? parts->findAttributeStore(name) : 0;
}

} // namespace

bool currentAttHasEqual(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const TagDis *part = currentAttribute(in);
  // Without a part at the tag position the answer is 0, as for an attribute written without a
  // value.
  result.setInteger(part ? part->hasValue : 0);
  return true;
}

bool currentAttIndex(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // The position goes out as it stands: there is no range test as in currentAttribute(), and no
  // part is created.
  result.setInteger(in.engine ? in.engine->tagPosition : 0);
  return true;
}

bool currentAttName(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const TagDis *part = currentAttribute(in);
  // There are three outcomes: the part's name, an empty string when there is an engine but no
  // usable position, and undefined when there is no engine.
  if (part)
    result.setString(part->name);
  else if (in.engine)
    result.setString(u"");
  else
    result.setUndefined();
  return true;
}

// The text belongs to the part in the current token. Null covers both a missing engine and a
// position out of range, so currentAttValue() answers undefined in a case where currentAttName()
// answers an empty string.
const StrStore *currentAttValueText(InterpreterW &in) {
  const TagDis *part = currentAttribute(in);
  return part ? &part->value : nullptr;
}

bool currentAttValue(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  if (const StrStore *text = currentAttValueText(in))
    result.setString(*text);
  else
    result.setUndefined();
  return true;
}

bool currentAttValue2(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  currentAttValue(in, result, cursor, keyword);
  // The result may be undefined after currentAttValue(), and then there is no text to trim.
  if (result.type == VarStore::typeString && result.text) result.text->trim();
  return true;
}

bool currentElementNode(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // The program type mask serves as the flags of elementNode(), so an end-tag program sees the
  // last child of the current node, and the node set here may be null.
  result.setNode(current_element::elementNode(in.engine, in.programTypeMask));
  return true;
}

bool currentParentTagName(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const KZNodeClass *node = parentElementNode(in);
  // Without a parent element the name is an empty string, not undefined.
  result.setString(node ? node->elementNameView() : std::u16string_view());
  return true;
}

bool currentParentTagNameLine(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const KZNodeClass *node = parentElementNode(in);
  result.setInteger(node ? elementLine(*node) : 0);
  return true;
}

bool currentParentTagNameLineEx(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const KZNodeClass *node = parentElementNode(in);
  const int64_t line = node ? elementLine(*node) : 0;
  // The node is fetched again without the element filter, because the implied flag is asked of any
  // kind of node. No node at all counts as not implied and gives the integer 0.
  if (!isImplied(current_element::parentElement(in.engine, in.programTypeMask))) {
    result.setInteger(line);
    return true;
  }
  // The largest 64-bit number has 20 digits, so 24 characters hold it with its terminator.
  // elementLine() gives nothing below 0, so the cast to unsigned keeps the value.
  char digits[24];
  std::snprintf(digits, sizeof digits, "%" PRIu64, static_cast<uint64_t>(line));
  StrStore text(u16::fromUtf8(digits).c_str());
  text.appendText(u" [an implied tag]");
  result.setString(text);
  return true;
}

bool currentParentTagRequiresExplicitEndTag(InterpreterW &in, VarStore &result, KZProgramStore &,
                                            const ProgramToken &) {
  const KZNodeClass *node = current_element::parentElement(in.engine, in.programTypeMask);
  const StructureStore *structure = in.engine ? in.engine->structure() : nullptr;
  const StructureNode *record = node && structure ? structure->recordOf(node) : nullptr;
  // An implied parent answers 0 even when its first end-tag rule is endTagRequired, and so does a
  // node for which the structure has no record.
  return answer(result, record && record->endTagRules[0] == StructureItem::endTagRequired && !isImplied(node));
}

bool isCurrentParentTagImplied(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, isImplied(current_element::parentElement(in.engine, in.programTypeMask)));
}

bool isCurrentParentTagNotAMPElement(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const KZNodeClass *node = parentElementNode(in);
  const std::u16string_view name = node ? node->elementNameView() : std::u16string_view();
  // The size is tested first, so a name shorter than the prefix, such as "amp", is not an AMP
  // name, while "amp-img" is. Without a parent element the name is empty and the keyword answers
  // 1.
  const bool amp = name.size() >= 4 && viewEquals(name.substr(0, 4), u"amp-", true);
  return answer(result, !amp);
}

bool currentTagCategory(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const TokenRecord *token = in.engine ? markupRunOf(*in.engine).currentToken.get() : nullptr;
  // Only the first candidate counts, and inarray is tested before it is indexed. An empty list
  // gives the same -1 as a missing engine.
  const TagStore *entry = token && token->candidates.inarray ? token->candidates[0] : nullptr;
  result.setInteger(entry ? entry->category : -1);
  return true;
}

bool currentTagFlags(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // This is the whole flags word; isTagExplicit() tests one bit of the same word.
  result.setInteger(in.engine ? static_cast<int64_t>(markupRunOf(*in.engine).currentToken->tagWord) : 0);
  return true;
}

bool currentTagName(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  if (!in.engine) {
    result.setUndefined();
    return true;
  }
  // Part 0 carries the tag's own name and the attributes come after it. A token without part 0
  // gives an empty string, while a missing engine gives undefined.
  const TagDis *part = markupRunOf(*in.engine).currentToken->tagParts.part(0);
  result.setString(part ? part->name.c_str() : u"");
  return true;
}

bool isAttributeValueQuoted(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // Other program types are answered before currentAttribute() runs, so they can't add a part to
  // the token.
  if (!(in.programTypeMask & (programAttribute | programAttributeValue))) return answer(result, false);
  const TagDis *part = currentAttribute(in);
  // hasValue is tested along with the quote kind, so an attribute without a value answers 0 just
  // like an unquoted one.
  return answer(result, part && part->hasValue &&
                            (part->quoteKind == TagDis::doubleQuoted || part->quoteKind == TagDis::singleQuoted));
}

bool isCurrentTagSelfClosed(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, in.engine && (markupRunOf(*in.engine).currentToken->tagByte & selfClosedBit));
}

bool isTagExplicit(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // Without an engine the answer is 0 too, so 0 alone does not prove that the tag is implied.
  return answer(result, in.engine && !(markupRunOf(*in.engine).currentToken->tagWord & impliedTagBit));
}

bool numAttributes(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // Part 0 is the tag's name and is taken off: a tag with two attributes has three parts and
  // answers 2.
  result.setInteger(in.engine ? markupRunOf(*in.engine).currentToken->tagParts.partCount - 1 : -1);
  return true;
}

bool hasAtt(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  // The 0 is set first so that each early return below leaves a complete answer.
  result.setInteger(0);
  if (document_frame::held(in)) return true;
  if (const StrStore *name = attachedString(keyword)) {
    // The result is the attribute's index, not a plain 1, so a program may use it as a position as
    // well as a condition.
    result.setInteger(attributeIndex(in, *name));
    return true;
  }
  // The names in argument order; the first one present ends the call, and the rest of the list is passed over
  // without being evaluated.
  static constexpr const char16_t *suffix = u" for hasAtt()";
  ScratchString nameText(in); // a block kept from call to call
  StrStore &name = *nameText;
  // The first name has no comma before it, so it is evaluated ahead of the loop, which starts each
  // round at a comma.
  in.evaluateString(name, cursor);
  int64_t found = document_frame::held(in) ? 0 : attributeIndex(in, name);
  // For the names "id", "name", "class" on a tag that has only name, the first lookup gives 0, the
  // second gives an index and ends the loop, and "class" is never evaluated.
  while (!document_frame::held(in) && !found && builtin_arguments::commaFollows(cursor)) {
    ++cursor.cursor;
    in.evaluateString(name, cursor);
    // A run held during the evaluation may leave the name incomplete, so it is not looked up.
    if (!document_frame::held(in)) found = attributeIndex(in, name);
  }
  if (document_frame::held(in)) return true;
  // The depth keeps the parentheses of nested calls apart from the closing one: in ", f(x))" the
  // "(" raises it to 1, the first ")" brings it back to 0, and the second, met at depth 0, ends
  // the loop with the cursor still on it.
  for (int64_t depth = 0;; ++cursor.cursor) { // to the ')' that closes the list
    const ProgramToken *next = interpreter_tokens::peek(cursor);
    if (!next || (depth == 0 && next->type == tokCloseParen)) break;
    if (next->type == tokOpenParen) ++depth;
    if (next->type == tokCloseParen) --depth;
  }
  // The index is stored only once the closing parenthesis has been accepted; otherwise the 0 from
  // the start stands.
  if (cursor.expectRightParenthesis(suffix)) result.setInteger(found);
  return true;
}

bool getAttIndexForStartTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(0);
  if (document_frame::held(in)) return true;
  static constexpr const char16_t *suffix = u" for getAttIndexForStartTag()";
  if (!builtin_arguments::openParenthesis(cursor, suffix)) return true;
  VarStore name;
  in.evaluate(name, cursor, InterpreterW::valueUsed);
  // The hold is tested first, so an evaluation that was stopped is not also asked for its closing
  // parenthesis.
  if (document_frame::held(in) || !cursor.expectRightParenthesis(suffix)) return true;
  // The evaluated value is handed over without a test of its type; the lookup is left to the
  // interpreter's method of the same name.
  result.setInteger(in.getAttIndexForStartTag(name));
  return true;
}

bool hasAttStartTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setInteger(0);
  if (document_frame::held(in)) return true;
  if (const StrStore *name = attachedString(keyword)) {
    // The literal form is for end-tag programs only. With programEndTag in the mask, elementNode()
    // looks at the last child of the current node.
    if (!in.checkProgramType(programEndTag, u"hasAttStartTag()")) return true;
    const KZNodeClass *node = current_element::elementNode(in.engine, in.programTypeMask);
    // Unlike hasAtt(), this answers 1 or 0 and not the attribute's index.
    return answer(result, node && node->findAttributeNoCase(*name, 1));
  }
  // The argument form: the start tag of the current tag's element, found backwards from the last start tag, and the
  // first of the listed names it has.
  return document_frame::withId(document_ids::wrapHasAttForStartTag, [&] {
    static constexpr const char16_t *suffix = u" for hasAttForStartTag()";
    const StrStoreEx &tagName = in.getTagName();
    const StructureStore *structure = in.engine ? in.engine->structure() : nullptr;
    // The hold is tested after getTagName(), so a run held by that call does not start the search.
    // Without an element the loop below still moves through the list, and the answer is 0.
    const KZNodeClass *element = !document_frame::held(in) && structure && structure->lastNode
                                     ? KZNodeClass::findPrecedingElement(structure->lastNode, tagName, 0)
                                     : nullptr;
    bool found = false;
    while (!document_frame::held(in)) {
      const ProgramToken *next = interpreter_tokens::peek(cursor);
      // The tokens ran out before a ")", so the check for it is made here and the loop ends.
      if (!next) {
        cursor.expectRightParenthesis(suffix);
        break;
      }
      if (next->type == tokCloseParen) {
        ++cursor.cursor;
        break;
      }
      if (next->type == tokComma) {
        ++cursor.cursor;
        continue;
      }
      // Names after the first match are stepped over token by token and not evaluated, so their
      // side effects don't happen.
      if (found || !element) { // the rest of the list is passed over
        ++cursor.cursor;
        continue;
      }
      StrStore name;
      // A quoted literal that carries both marks is the whole argument, so its text is taken from
      // the token and one step moves past it. Anything else is evaluated as an expression, which
      // moves the cursor itself.
      if (next->lexFlags & ProgramToken::quoted && (next->tokenFlags & ProgramToken::stringBeforeEnd)) {
        name.setString(next->text.c_str());
        ++cursor.cursor;
      } else {
        in.evaluateString(name, cursor);
        if (document_frame::held(in)) break;
      }
      // This can't overwrite an earlier match, because once found is set the branch above skips
      // the remaining names.
      found = element->findAttributeNoCase(name, 1) != nullptr;
      const ProgramToken *after = interpreter_tokens::peek(cursor);
      // A name may be followed only by a comma or ")". When no token follows, the next round of
      // the loop deals with it.
      if (after && after->type != tokComma && after->type != tokCloseParen) {
        cursor.expectRightParenthesis(suffix);
        break;
      }
    }
    // A hold at any point turns the answer to 0, even when a name had already matched.
    return answer(result, found && !document_frame::held(in));
  });
}

} // namespace document_builtins
