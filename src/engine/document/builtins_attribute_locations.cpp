// The places of the current tag's attributes: of an attribute's name or value in the current tag, or of an entry of
// the element an end tag closes (its node keeps one place per entry). The body of the four location builtins and of
// InterpreterW::getAttLocationByIndex; and the places that depend on what the engine is checking, which the program
// message sink and the location builtin ask for: the default place of a program message and the numbered location
// kinds.
#include <algorithm>

#include "base/kz_node.h"
#include "base/location.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_attributes.h"
#include "engine/document/call_frame.h"
#include "engine/document/current_element.h"
#include "engine/document/document_ids.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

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
  TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  TagDis *part = parts.part(n);
  return part ? part : parts.create(n);
}

// The place of a name: where it starts, as long as the name (-1 for an empty name).
void nameLocation(const StrStoreEx &name, Location &out) {
  name.getStartLocation(out);
  if (out.line > 0 || out.column > 0) out.length = name.length > 0 ? static_cast<int64_t>(name.length) : -1;
}
void nameLocation(const TagDis &part, Location &out) { nameLocation(part.name, out); }

// Kinds 0 and 1 for part n of the current tag.
void locateInTag(InterpreterW &in, Location &out, int64_t n, int kind, KZProgramStore *cursor) {
  if (!in.engine ||
      static_cast<uint64_t>(n) >= static_cast<uint64_t>(markupRunOf(*in.engine).currentToken->tagParts.partCount)) {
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

// --- places that depend on what the engine is checking ------------------------------------------------------------

namespace {

constexpr uint32_t locatedTypes = program_messages::storeWarning | program_messages::storeError |
                                  program_messages::storeMessage;
constexpr uint32_t locatedPrograms = 0xd35; // start and end tag, text, attribute, link check, value, comment

// The start of a located text, its length taken from the text when the place has none (-1 for an empty text).
void textStart(const StrStoreEx &text, Location &out) {
  text.getStartLocation(out);
  if (out.length < 1) out.length = text.length > 0 ? static_cast<int64_t>(text.length) : -1;
}

// The part whose attribute or value program runs (the attribute under check); null when there is none.
TagDis *partUnderCheck(InterpreterW &in) {
  const int64_t position = in.engine->tagPosition;
  const TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  return position > 0 && position < parts.partCount ? partOf(in, position) : nullptr;
}

// The name's place of the attribute under check (its name as written when the name was rewritten).
void underCheckName(const TagDis &part, Location &out) {
  nameLocation((part.flags & TagDis::nameRewritten) && part.nameAsWritten ? *part.nameAsWritten : part.name, out);
}

// Kind 8 and the kinds without a place of their own: the start tag of the current element's last element child when
// it has a place, else the element name of the current tag.
void lastChildOrTagName(InterpreterW &in, Location &out) {
  const StructureStore *structure = in.engine->structure();
  const KZNodeClass *node = structure ? structure->currentNode : nullptr;
  for (uint64_t i = node ? node->childCount() : 0; i > 0; --i) {
    const KZNodeClass *child = node->childAt(i - 1);
    if (!child || child->kind != KZNodeClass::kindElement) continue;
    child->getLocation(out);
    if (out.line > 0) return;
    break;
  }
  out.setUnknown();
  if (markupRunOf(*in.engine).currentToken->tagParts.partCount > 0) nameLocation(*partOf(in, 0), out);
}

void defaultLocation(InterpreterW &in, Location &out, uint32_t type) {
  attribute_access::getDefaultMessageLocation(in, out, type);
}

void locationByKind(InterpreterW &in, Location &out, int32_t kind, int64_t index) {
  attribute_access::getLocationByKind(in, out, kind, index);
}

} // namespace

void getDefaultMessageLocation(InterpreterW &in, Location &out, uint32_t type) {
  out.setUnknown();
  if (!in.engine || !(type & locatedTypes) || !(in.programTypeMask & locatedPrograms)) return;
  const TokenRecord &token = *markupRunOf(*in.engine).currentToken;
  if (in.programTypeMask & (programText | programComment)) {
    if (token.text.hasLocationData()) textStart(token.text, out);
  } else if (in.programTypeMask & programAttribute) {
    if (const TagDis *part = partUnderCheck(in)) underCheckName(*part, out);
  } else if (in.programTypeMask & programAttributeValue) {
    if (const TagDis *part = partUnderCheck(in)) out = part->getValueLocation();
  } else if (token.tagParts.partCount > 0) {
    nameLocation(*partOf(in, 0), out);
  }
}

void getLocationByKind(InterpreterW &in, Location &out, int32_t kind, int64_t index) {
  out.setUnknown();
  if (kind == 6) {
    if (index > 0) {
      out.line = index;
      out.length = 1;
    }
    return;
  }
  if (kind == 3) {
    out = in.location;
    return;
  }
  if (!in.engine || kind < 2 || kind > 14) return;
  const StrStoreEx &text = markupRunOf(*in.engine).currentToken->text;
  switch (kind) {
  case 2:
    if (index == 1) {
      text.getLocation(out, int64_t{0}, StrStoreEx::locationOfRun);
    } else if (index == 2) {
      int64_t end = static_cast<int64_t>(text.length);
      while (end > 0 && u16::isSpace(text.c_str()[end - 1])) --end;
      text.getLocation(out, end, StrStoreEx::locationOfRun);
    } else {
      textStart(text, out);
    }
    return;
  case 4: {
    const KZNodeClass *closed = current_element::elementNode(in.engine, programEndTag);
    if (closed) closed->getLocation(out);
    if (!closed || out.line <= 0) lastChildOrTagName(in, out);
    return;
  }
  case 7: { // the places of the comment under check, else the token's text
    const MarkupRun &run = markupRunOf(*in.engine);
    const Location *kept = index == 0   ? &run.comments.hyphenLocation
                           : index == 1 ? &run.comments.nestedLocation
                                        : nullptr;
    if (kept && kept->line > 0) {
      out = *kept;
      return;
    }
    textStart(text, out);
    return;
  }
  case 10: {
    const int64_t length = static_cast<int64_t>(text.length);
    text.getLocation(out, std::clamp(length - index, int64_t{0}, length), StrStoreEx::locationOfRun);
    return;
  }
  case 13: {
    const KZNodeClass *closed = current_element::elementNode(in.engine, programEndTag);
    if (closed && index >= 1 && static_cast<uint64_t>(index - 1) < closed->attributeCount())
      out = closed->attributeAt(static_cast<uint64_t>(index - 1))->location();
    return;
  }
  case 14: {
    const ScannerState &scanner = markupRunOf(*in.engine).scanner;
    if (scanner.lineLocation.line > 0) {
      out.line = scanner.lineLocation.line;
      out.length = scanner.currentLine ? static_cast<int64_t>(scanner.lineLength) + 1 : 1;
    }
    return;
  }
  case 5:
  case 9:
  case 11:
  case 12:
    return; // places this engine does not keep
  default:
    lastChildOrTagName(in, out);
  }
}

void registerMessageLocations() { program_messages::registerMessageLocations(&defaultLocation, &locationByKind); }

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
