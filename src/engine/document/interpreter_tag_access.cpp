// The interpreter's accessors of the current tag: the parts of the engine's current token (part 0 the element name,
// parts 1 and up the attributes) and, for an end tag program, the attributes of the element the end tag closes.
// Each refuses to run in a program that has no current tag (error 2013070200 with the accessor's name).
#include "base/kz_node.h"
#include "engine/core/structure_store.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/current_element.h"
#include "engine/document/document_ids.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

TagDisArray *tagParts(const InterpreterW &in) {
  return in.engine ? &markupRunOf(*in.engine).currentToken->tagParts : nullptr;
}

// Part n of the current tag, made when the array holds a gap there (n is below the part count).
TagDis &partAt(TagDisArray &parts, int64_t n) {
  TagDis *part = parts.part(n);
  return part ? *part : *parts.create(n);
}

// Whether n is a part number of the tag; otherwise error 98081603 with text.
bool inRange(InterpreterW &in, const TagDisArray &parts, int64_t n, const char16_t *text) {
  if (static_cast<uint64_t>(n) < static_cast<uint64_t>(parts.partCount)) return true;
  in.errorInfo.setError(document_ids::errAttributeNumberRange, text);
  return false;
}

constexpr const char16_t *attIndexName = u"getAttIndex()";
constexpr const char16_t *startTagIndexName = u"getAttIndex(ForStartTag)";

} // namespace

const StrStoreEx &InterpreterW::getTagName() {
  if (!checkProgramType(programMaskCurrentTag, u"getTagName()")) return emptyLocatedText;
  TagDisArray *parts = tagParts(*this);
  if (!parts || parts->partCount < 1) return emptyLocatedText;
  return partAt(*parts, 0).name;
}

const char16_t *InterpreterW::getTagNameText() {
  if (!checkProgramType(programMaskCurrentTag, u"getTagName()")) return nullptr;
  TagDisArray *parts = tagParts(*this);
  if (!parts || parts->partCount < 1) return nullptr;
  return partAt(*parts, 0).name.c_str();
}

int64_t InterpreterW::getAttIndex(const char16_t *name) {
  if (!checkProgramType(programMaskCurrentTag, attIndexName) || !name) return 0;
  const TagDisArray *parts = tagParts(*this);
  if (!parts) return 0;
  const TagDis *found = parts->findAttribute(name, static_cast<int64_t>(std::char_traits<char16_t>::length(name)));
  return found ? found->partNumber : 0;
}

int64_t InterpreterW::getAttIndex(const StrStore &name) {
  if (!checkProgramType(programMaskCurrentTag, attIndexName)) return 0;
  const TagDisArray *parts = tagParts(*this);
  return parts ? parts->findAttributeStore(name) : 0;
}

int64_t InterpreterW::getAttIndexForStartTag(VarStore &value) {
  if (value.type == VarStore::typeInteger) return value.integer;
  const StrStore &name = value.type == VarStore::typeString && value.text ? *value.text : value.toStrStore();
  if (!(programTypeMask & programEndTag)) {
    if (!checkProgramType(programMaskCurrentTag, startTagIndexName)) return 0;
    const TagDisArray *parts = tagParts(*this);
    return parts ? parts->findAttributeStore(name) : 0;
  }
  if (!checkProgramType(programMaskCurrentTag, startTagIndexName)) return 0;
  const KZNodeClass *node = current_element::elementNode(engine, programEndTag);
  int64_t index = 0;
  return node && node->getAttributeIndex(name, index) ? index : 0;
}

const StrStore &InterpreterW::getAttValue(int64_t n) {
  TagDisArray *parts = tagParts(*this);
  if (!parts || n < 0 || errorInfo.hasError()) return emptyText;
  if (!checkProgramType(programMaskCurrentTag, u"getAttValue()")) return emptyText;
  if (!inRange(*this, *parts, n, u"attribute number out of range for getAttValue()")) return emptyText;
  return partAt(*parts, n).value;
}

const StrStore &InterpreterW::getAttNameStore(int64_t n) {
  TagDisArray *parts = tagParts(*this);
  if (!parts || !checkProgramType(programMaskCurrentTag, u"getAttName()")) return emptyText;
  if (!inRange(*this, *parts, n, u"attribute number out of range for getAttName()")) return emptyText;
  return partAt(*parts, n).name;
}

const char16_t *InterpreterW::getAttName(int64_t n) {
  TagDisArray *parts = tagParts(*this);
  if (!parts || !checkProgramType(programMaskCurrentTag, u"getAttName()")) return nullptr;
  if (!inRange(*this, *parts, n, u"attribute number out of range for getAttName()")) return nullptr;
  return partAt(*parts, n).name.c_str();
}
