// The places of the current tag's attributes: of an attribute's name or value in the current tag, or of an entry of
// the element an end tag closes (its node keeps one place per entry). The body of the four location builtins and of
// InterpreterW::getAttLocationByIndex.
#include "base/kz_node.h"
#include "base/location.h"
#include "engine/core/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_attributes.h"
#include "engine/document/call_frame.h"
#include "engine/document/current_element.h"
#include "engine/document/document_ids.h"
#include "engine/rules/interpreter.h"

namespace {

enum Kind : int { nameInTag = 0, valueInTag = 1, nameInStartTag = 2, valueInStartTag = 3 };

constexpr const char16_t *kindNames[] = {u"getAttLocation()", u"getAttValueLocation()",
                                         u"getAttLocationForStartTag()", u"getAttValueLocationForStartTag()"};
constexpr int32_t kindCodes[] = {document_ids::errAttLocationRange, document_ids::errAttLocationRange,
                                 document_ids::errStartTagAttLocationRange,
                                 document_ids::errStartTagAttValueLocationRange};

// Records the range error of kind for attribute number n, at the cursor's token when there is one.
void rangeError(InterpreterW &in, int kind, int64_t n, KZProgramStore *cursor) {
  StrStore text(u"attribute number ");
  text.appendInt64(n).appendText(u" out of range for ").appendText(kindNames[kind]);
  if (cursor)
    cursor->setErrorAtToken(&in.errorInfo, kindCodes[kind], text.c_str());
  else
    in.errorInfo.setError(kindCodes[kind], text);
}

TagDis *partOf(InterpreterW &in, int64_t n) {
  TagDisArray &parts = in.engine->currentToken->tagParts;
  TagDis *part = parts.part(n);
  return part ? part : parts.create(n);
}

// The place of a part's name: where it starts, as long as the name (-1 for an empty name).
void nameLocation(const TagDis &part, Location &out) {
  part.name.getStartLocation(out);
  if (out.line > 0 || out.column > 0) out.length = part.name.length > 0 ? static_cast<int64_t>(part.name.length) : -1;
}

// Kinds 0 and 1 for part n of the current tag.
void locateInTag(InterpreterW &in, Location &out, int64_t n, int kind, KZProgramStore *cursor) {
  if (!in.engine || static_cast<uint64_t>(n) >= static_cast<uint64_t>(in.engine->currentToken->tagParts.partCount)) {
    rangeError(in, kind, n, cursor);
    return;
  }
  const TagDis &part = *partOf(in, n);
  if (kind == nameInTag)
    nameLocation(part, out);
  else
    out = part.getValueLocation(); // the name's place for an attribute without a value
}

// Kinds 2 and 3: entry n of the closed element in an end tag program; elsewhere kinds 0 and 1.
void locateInStartTag(InterpreterW &in, Location &out, int64_t n, int kind, KZProgramStore *cursor) {
  if (!(in.programTypeMask & programEndTag)) {
    locateInTag(in, out, n < 0 ? 0 : n, kind - 2, cursor);
    return;
  }
  const KZNodeClass *node = current_element::elementNode(in.engine, programEndTag);
  if (!node) return;
  if (n >= 0 && static_cast<uint64_t>(n) < node->attributeCount()) {
    out = node->attributeAt(static_cast<uint64_t>(n))->location();
    return;
  }
  if (n != 0 || kind == valueInStartTag) {
    rangeError(in, kind, n, cursor);
    return;
  }
  nameLocation(*partOf(in, 0), out);
}

// The body of one location builtin: the "att" argument, ')' and the place into a location result.
bool locationBuiltin(InterpreterW &in, VarStore &result, KZProgramStore &cursor, int kind) {
  Location &out = *result.makeLocation();
  out.setUnknown();
  if (document_frame::held(in)) return true;
  VarStore att;
  in.evaluate(att, cursor, InterpreterW::valueUsed);
  if (document_frame::held(in) || !cursor.expectRightParenthesis(u" for getAtt[Value]Location[ForStartTag]()"))
    return true;
  attribute_access::getAttOrValueLocation(in, out, att, kind, &cursor);
  return true;
}

} // namespace

namespace attribute_access {

void getAttOrValueLocation(InterpreterW &in, Location &out, const VarStore &att, int kind, KZProgramStore *cursor) {
  out.setUnknown();
  if (!in.checkProgramType(programMaskCurrentTag, u"getAtt[Value]Location()")) return;
  int64_t n = 0;
  if (att.type == VarStore::typeInteger)
    n = att.integer < 0 ? 0 : att.integer;
  else if (kind < nameInStartTag && att.type == VarStore::typeString && att.text)
    n = in.getAttIndex(*att.text);
  if (document_frame::held(in)) return;
  if (kind < nameInStartTag)
    locateInTag(in, out, n, kind, cursor);
  else
    locateInStartTag(in, out, n, kind, cursor);
}

} // namespace attribute_access

void InterpreterW::getAttLocationByIndex(Location &out, int64_t n, int kind, KZProgramStore *cursor) {
  VarStore att;
  att.setInteger(n);
  attribute_access::getAttOrValueLocation(*this, out, att, kind, cursor);
}

void InterpreterW::getAttLocationByIndex(Location &out, int64_t n) { getAttLocationByIndex(out, n, valueInTag, nullptr); }

namespace document_builtins {

bool getAttLocation(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  return locationBuiltin(in, result, cursor, nameInTag);
}

bool getAttValueLocation(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  return locationBuiltin(in, result, cursor, valueInTag);
}

bool getAttLocationForStartTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  return locationBuiltin(in, result, cursor, nameInStartTag);
}

bool getAttValueLocationForStartTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                    const ProgramToken &) {
  return locationBuiltin(in, result, cursor, valueInStartTag);
}

} // namespace document_builtins
