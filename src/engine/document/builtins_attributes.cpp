// The attribute builtins of the current tag: names, values and numbers of its attributes, whether one is present,
// has a value, is empty or equals a text, and the marks that tell the markup checker to leave an attribute alone.
// The values of the element an end tag closes come from its node in the document structure.
#include "base/kz_node.h"
#include "base/text_search.h"
#include "engine/core/structure_store.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_attributes.h"
#include "engine/document/call_frame.h"
#include "engine/document/current_element.h"
#include "engine/document/document_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

using document_frame::held;

TagDisArray *tagParts(const InterpreterW &in) {
  return in.engine ? &markupRunOf(*in.engine).currentToken->tagParts : nullptr;
}

// Part n (below the part count) of the current tag, made when the array holds a gap there.
TagDis &partAt(TagDisArray &parts, int64_t n) {
  TagDis *part = parts.part(n);
  return part ? *part : *parts.create(n);
}

void copyText(StrStore &out, const StrStore &from) { out.setStringAndStringLength(from.c_str(), from.length); }

bool below(int64_t n, int64_t count) { return static_cast<uint64_t>(n) < static_cast<uint64_t>(count); }

// The value of the attribute whose value program runs (the attribute under check); null when there is none.
const StrStore *valueUnderCheck(const InterpreterW &in) {
  if (!in.engine) return nullptr;
  if (markupRunOf(*in.engine).currentAttributeValue) return markupRunOf(*in.engine).currentAttributeValue;
  TagDisArray *parts = tagParts(in);
  const int64_t position = in.engine->tagPosition;
  return parts && position > 0 && position < parts->partCount ? &partAt(*parts, position).value : nullptr;
}

// The text flags of the value builtins, in their order.
void applyTextFlags(StrStore &text, uint32_t flags) {
  if (flags & attribute_access::trimSpace) text.trim();
  if (flags & attribute_access::trimHtmlSpace) text.trimHtmlSpace();
  if (flags & attribute_access::removeSpace) text.collapseSpaces(2);
}

// The element an end tag closes: the last child of the current structure node; null elsewhere or when none.
const KZNodeClass *closedElement(const InterpreterW &in) {
  return current_element::elementNode(in.engine, programEndTag);
}

// The current structure node (the engine keeps no reported node of its own).
const KZNodeClass *currentElement(const InterpreterW &in) {
  const StructureStore *structure = in.engine ? in.engine->structure() : nullptr;
  return structure ? structure->currentNode : nullptr;
}

// Where the inherited lookup of getAttValueForStartTag starts: the closed element in an end tag program (none when
// there is none), else the current structure node.
const KZNodeClass *startTagLookupStart(const InterpreterW &in) {
  return (in.programTypeMask & programEndTag) ? closedElement(in) : currentElement(in);
}

// The decoded value of the nearest element from node upwards with an attribute of that name (from entry first).
const char16_t *inheritedValue(const KZNodeClass *node, const StrStore &name, uint32_t first) {
  for (; node; node = node->parent) {
    if (node->kind != KZNodeClass::kindElement) continue;
    if (NodeAttribute *entry = node->findAttributeNoCase(name, first)) {
      const char16_t *value = entry->value();
      return value ? value : u"";
    }
  }
  return nullptr;
}

// The integer an "att" argument gives when it is no string: an integer, a float truncated, any other value 0.
int64_t numberOf(const VarStore &value) {
  if (value.type == VarStore::typeInteger) return value.integer;
  if (value.type == VarStore::typeFloat) return static_cast<int64_t>(value.number);
  return 0;
}

const StrStore *nameOf(const VarStore &value) {
  return value.type == VarStore::typeString && value.text ? value.text : nullptr;
}

// Reads "(" when the tokenizer left it; false after an error.
bool openCall(KZProgramStore &cursor, const char16_t *suffix) {
  return builtin_arguments::openParenthesis(cursor, suffix);
}

// Reads an integer argument; false after an error.
bool readInt(InterpreterW &in, KZProgramStore &cursor, int64_t &out) {
  out = in.evaluateInt(cursor);
  return !held(in);
}

// Reads a value argument; false after an error.
bool readValue(InterpreterW &in, KZProgramStore &cursor, VarStore &out) {
  in.evaluate(out, cursor, InterpreterW::valueUsed);
  return !held(in);
}

bool answer(VarStore &result, bool on) {
  result.setInteger(on ? 1 : 0);
  return true;
}

// getAttValueEx with a read "att" value: the index path or the by-name path into out.
void attValueEx(InterpreterW &in, StrStore &out, const VarStore &att, uint32_t flags) {
  if (const StrStore *name = nameOf(att))
    attribute_access::getAttValueExByName(in, out, *name, flags);
  else
    attribute_access::copyAttValueEx(in, out, numberOf(att), flags);
}

constexpr const char16_t *valueExName = u"getAttValueEx()";

} // namespace

namespace attribute_access {

const StrStore &getAttValueEx(InterpreterW &in, int64_t index, uint32_t flags) {
  if (held(in)) return in.emptyText;
  if (index == -1 && (in.programTypeMask & programAttributeValue)) {
    const StrStore *value = valueUnderCheck(in);
    return value ? *value : in.emptyText;
  }
  if (!in.checkProgramType(programMaskCurrentTag, valueExName)) return in.emptyText;
  TagDisArray *parts = tagParts(in);
  if (!parts || !below(index, parts->partCount)) {
    if (!(flags & noRangeError))
      in.errorInfo.setError(document_ids::errAttValueExIndex, u"attribute index out of range for getAttValueEx()");
    return in.emptyText;
  }
  return partAt(*parts, index).value; // the located value and the value as written are the same text
}

void copyAttValueEx(InterpreterW &in, StrStore &out, int64_t index, uint32_t flags) {
  copyText(out, getAttValueEx(in, index, flags));
  applyTextFlags(out, flags);
}

void getAttValueExByName(InterpreterW &in, StrStore &out, const StrStore &name, uint32_t flags) {
  out.clear();
  if (held(in)) return;
  if (flags & inherited) {
    if (const char16_t *value = inheritedValue(currentElement(in), name, 1)) out.setString(value);
    applyTextFlags(out, flags);
    return;
  }
  if (!in.checkProgramType(programMaskCurrentTag, valueExName)) return;
  TagDisArray *parts = tagParts(in);
  const int64_t index = parts ? parts->findAttributeStore(name) : 0;
  if (index > 0) {
    copyText(out, partAt(*parts, index).value);
  } else if (in.programTypeMask & programAttributeValue) {
    if (const StrStore *value = valueUnderCheck(in)) copyText(out, *value);
  } else if (!(flags & noRangeError)) {
    StrStore text(u"attribute index (0 for \"");
    text.appendStore(name).appendText(u"\") out of range for getAttValueEx()");
    in.errorInfo.setError(document_ids::errAttValueExName, text);
  }
  applyTextFlags(out, flags);
}

void getAttValueForStartTag(InterpreterW &in, StrStore &out, int64_t index, uint32_t flags) {
  out.clear();
  if (held(in) || index == 0) return;
  if (!(in.programTypeMask & programEndTag)) {
    copyText(out, getAttValueEx(in, index, valueAsWritten));
    return;
  }
  if (!in.checkProgramType(programMaskCurrentTag, u"getAttValueForStartTag()")) return;
  const KZNodeClass *node = closedElement(in);
  if (node && below(index, static_cast<int64_t>(node->attributeCount()))) {
    if (const char16_t *value = node->attributeAt(static_cast<uint64_t>(index))->value()) out.setString(value);
  }
  if (flags & trimSpace) out.trim();
}

void getAttValueForStartTagByName(InterpreterW &in, StrStore &out, const StrStore &name, uint32_t flags) {
  out.clear();
  if (held(in)) return;
  if (!(flags & inherited)) {
    VarStore value;
    value.setString(name);
    getAttValueForStartTag(in, out, in.getAttIndexForStartTag(value), flags);
    return;
  }
  if (const char16_t *value = inheritedValue(startTagLookupStart(in), name, 0))
    out.setString(value);
  else if (flags & trimHtmlSpace)
    out.setString(notFoundText);
  if (flags & trimSpace) out.trim();
}

bool hasAttWithStringValue(InterpreterW &in, const StrStore &name, const StrStore &text, uint32_t flags) {
  if (held(in) || !in.checkProgramType(programMaskStartTagAtts & ~programLinkCheck, u"hasAttWithStringValue()"))
    return false;
  TagDisArray *parts = tagParts(in);
  const int64_t index = parts ? parts->findAttributeStore(name) : 0;
  if (index < 1) return false;
  const TagDis &part = partAt(*parts, index);
  if (!part.hasValue) return false;
  StrStore value(part.value);
  value.trim();
  if (!(flags & 0x1)) return value.equalsNoCase(text);
  if (findNoCase(value.c_str(), text.c_str()) < 0) return false;
  const char16_t *p = value.c_str();
  const char16_t *end = p + value.length;
  while (p < end) {
    while (p < end && u16::isHtmlSpace(*p)) ++p;
    const char16_t *word = p;
    while (p < end && !u16::isHtmlSpace(*p)) ++p;
    if (p > word && static_cast<uint64_t>(p - word) == text.length &&
        u16::compareNoCaseN(word, text.c_str(), text.length) == 0)
      return true;
  }
  return false;
}

} // namespace attribute_access

namespace document_builtins {

bool getAttName(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  StrStore &out = InterpreterW::textResult(result);
  out.clear();
  if (held(in)) return true;
  static constexpr const char16_t *suffix = u" for getAttName()";
  int64_t n = 0;
  if (!openCall(cursor, suffix) || !readInt(in, cursor, n) || !cursor.expectRightParenthesis(suffix)) return true;
  if (!in.checkProgramType(programMaskCurrentTag, u"getAttName()") || n < 0) return true;
  copyText(out, in.getAttNameStore(n)); // error 98081603 beyond the parts
  return true;
}

bool getAttValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  StrStore &out = InterpreterW::textResult(result);
  out.clear();
  if (held(in)) return true;
  ScratchValue att(in); // its text object is kept from call to call
  if (!readValue(in, cursor, *att) || !cursor.expectRightParenthesis(u" for getAttValue()")) return true;
  attValueEx(in, out, *att, attribute_access::valueAsWritten);
  return true;
}

bool getAttValueEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  StrStore &out = InterpreterW::textResult(result);
  out.clear();
  if (held(in)) return true;
  static constexpr const char16_t *suffix = u" for getAttValueEx()";
  ScratchValue att(in); // its text object is kept from call to call
  int64_t flags = 0;
  if (!readValue(in, cursor, *att) || !cursor.expectComma(suffix) || !readInt(in, cursor, flags) ||
      !cursor.expectRightParenthesis(suffix))
    return true;
  attValueEx(in, out, *att, static_cast<uint32_t>(flags));
  return true;
}

bool getAttValueExLiteral(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  StrStore &out = InterpreterW::textResult(result);
  out.clear();
  if (held(in)) return true;
  const ProgramToken *literal = cursor.nextToken(); // the name, carrying the flags
  if (!literal) return true;
  attribute_access::getAttValueExByName(in, out, literal->text, static_cast<uint32_t>(literal->value));
  return true;
}

bool getAttValueForStartTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  StrStore &out = InterpreterW::textResult(result);
  out.clear();
  if (held(in)) return true;
  static constexpr const char16_t *suffix = u" for getAttValueForStartTag()";
  VarStore att;
  int64_t flags = 0;
  if (!openCall(cursor, suffix) || !readValue(in, cursor, att)) return true;
  if (builtin_arguments::commaFollows(cursor)) {
    ++cursor.cursor;
    if (!readInt(in, cursor, flags)) return true;
  }
  if (!cursor.expectRightParenthesis(suffix)) return true;
  if (!in.checkProgramType(programMaskCurrentTag, u"getAttValueForStartTag()")) return true;
  const uint32_t f = static_cast<uint32_t>(flags);
  if (const StrStore *name = nameOf(att))
    attribute_access::getAttValueForStartTagByName(in, out, *name, f);
  else if (att.type == VarStore::typeInteger)
    attribute_access::getAttValueForStartTag(in, out, att.integer, f);
  else
    attribute_access::getAttValueForStartTag(in, out, in.getAttIndexForStartTag(att), f);
  return true;
}

bool getNumAttributes(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(0);
  if (held(in) || !in.checkProgramType(programMaskCurrentTag, u"getNumAttributes()")) return true;
  static constexpr const char16_t *suffix = u" for getNumAttributes()";
  if (!openCall(cursor, suffix) || !cursor.expectRightParenthesis(suffix)) return true;
  const TagDisArray *parts = tagParts(in);
  result.setInteger(parts && parts->partCount > 1 ? parts->partCount - 1 : 0);
  return true;
}

bool hasAttWithStringValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(0);
  if (held(in)) return true;
  static constexpr const char16_t *suffix = u" for hasAttWithStringValue()";
  StrStore name, text;
  int64_t flags = 0;
  if (!openCall(cursor, suffix)) return true;
  in.evaluateString(name, cursor);
  if (held(in) || !cursor.expectComma(suffix)) return true;
  in.evaluateString(text, cursor);
  if (held(in)) return true;
  if (builtin_arguments::commaFollows(cursor)) {
    ++cursor.cursor;
    if (!readInt(in, cursor, flags)) return true;
  }
  if (!cursor.expectRightParenthesis(suffix)) return true;
  return answer(result, attribute_access::hasAttWithStringValue(in, name, text, static_cast<uint32_t>(flags)));
}

bool hasEqual(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(0);
  if (held(in)) return true;
  int64_t n = 0;
  if (!readInt(in, cursor, n) || !cursor.expectRightParenthesis(u" for hasEqual()")) return true;
  if (!in.checkProgramType(programMaskCurrentTag, u"hasEqual()")) return true;
  TagDisArray *parts = tagParts(in);
  if (!parts || !below(n, parts->partCount)) {
    in.errorInfo.setError(document_ids::errHasEqualRange, u"attribute number out of range for hasEqual()");
    return true;
  }
  return answer(result, partAt(*parts, n).hasValue != 0);
}

bool isAttValueEmpty(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(0);
  if (held(in)) return true;
  static constexpr const char16_t *suffix = u" for isAttValueEmpty()";
  int64_t n = 0;
  if (!openCall(cursor, suffix) || !readInt(in, cursor, n) || !cursor.expectRightParenthesis(suffix)) return true;
  if (!in.checkProgramType(programMaskCurrentTag, u"isAttValueEmpty()")) return true;
  TagDisArray *parts = tagParts(in);
  if (!parts || !below(n, parts->partCount)) {
    in.errorInfo.setError(document_ids::errAttValueEmptyRange, u"attribute number out of range for isAttValueEmpty()");
    return true;
  }
  return answer(result, partAt(*parts, n).isBlankValue());
}

bool setValidated(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  if (held(in)) return true;
  static constexpr const char16_t *suffix = u" for setValidated()";
  int64_t n = 0;
  if (!openCall(cursor, suffix) || !readInt(in, cursor, n)) return true;
  if (!in.checkProgramType(programMaskCurrentTag & ~programLinkCheck, u"setValidated()")) return true;
  TagDisArray *parts = tagParts(in);
  if (!parts || (n != -1 && (n < 1 || n >= parts->partCount))) {
    in.errorInfo.setError(document_ids::errSetValidatedRange,
                          u"attribute value number out of range for setValidated()");
    return true;
  }
  int64_t flags = 0;
  if (!cursor.expectComma(suffix) || !readInt(in, cursor, flags) || !cursor.expectRightParenthesis(suffix))
    return true;
  constexpr uint32_t marks = TagDis::markValidated | TagDis::markValueChecked | TagDis::markFlagA | TagDis::markFlagB;
  const uint32_t set = static_cast<uint32_t>(flags) & marks;
  const int64_t first = n == -1 ? 1 : n;
  const int64_t last = n == -1 ? parts->partCount - 1 : n;
  for (int64_t i = first; i <= last; ++i) partAt(*parts, i).setValidated(set);
  (void)result;
  return true;
}

void getAttIndex(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setInteger(0);
  if (held(in)) return;
  if ((keyword.tokenFlags & ProgramToken::stringArg) && keyword.subToken) {
    result.setInteger(in.getAttIndex(keyword.subToken->text));
    return;
  }
  StrStore name;
  in.evaluateString(name, cursor);
  if (held(in) || !cursor.expectRightParenthesis(u" for getAttIndex()")) return;
  result.setInteger(in.getAttIndex(name));
}

} // namespace document_builtins
