// The document builtin checkJSON(): the JSON of an attribute value or of an element's content is checked by the
// engine's JSON checker, its errors placed in the document; with the structured-data flag a JSON-LD text that names
// the schema.org vocabulary as its "@context" is walked, and each property's value is tested against the kinds of
// value the vocabulary expects (values/schema_org.h).
#include <string_view>
#include <vector>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/value_syntax.h"
#include "engine/api/settings_flags.h"
#include "engine/core/engine_links.h"
#include "engine/core/json_checker.h"
#include "engine/core/message_sink.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_nested.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_builtins.h"
#include "engine/document/document_ids.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/markup.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store_array.h"
#include "engine/rules/var_store_json.h"
#include "engine/values/schema_org.h"
#include "platform/text.h"

namespace {

// Flags of checkJSON(): the structured-data checks.
constexpr int64_t structuredData = 0x1;
// Options of KZNodeClass::getTextContent for the JSON of an element: its text-like children.
constexpr uint32_t jsonTextOptions = 0x1;
// The message constants of the structured-data checks.
constexpr int32_t deliverFlags = program_messages::deliver;
constexpr int32_t sectionFlags = program_messages::deliver | program_messages::hasSections;
constexpr int32_t schemaOrgCategory = 72;
constexpr int32_t tipsCategory = 30;
constexpr const char16_t *tipCounter = u"structureddatagooglechecktip_msgcount";
constexpr const char16_t *structuredDataDocs = u"https://developers.google.com/search/docs/appearance/structured-data";
constexpr const char16_t *emailDetailsVariable = u"checkstring512details";
// parseNumberEx flags of an integer text and of a number text: white space at both ends, a minus sign, a fraction.
constexpr uint32_t integerText = numberSkipLeadingSpace | numberSkipTrailingSpace | numberMinusAllowed;
constexpr uint32_t numberText = integerText | numberFractionAllowed;

using values::SchemaOrgPropertyInfo;
using values::schemaOrgTypeBit;

// The value-type words of the kinds checked here.
constexpr uint64_t typeUrl = schemaOrgTypeBit(values::schemaUrl);
constexpr uint64_t typeText = schemaOrgTypeBit(values::schemaText);
constexpr uint64_t typeInteger = schemaOrgTypeBit(values::schemaInteger);
constexpr uint64_t typeNumber = schemaOrgTypeBit(values::schemaNumber);
constexpr uint64_t typeBoolean = schemaOrgTypeBit(values::schemaBoolean);

ValEngine &engineOf(InterpreterW &in) { return *in.engine; }

// Adds a structured-data message about the property name: the text and, with extended information, the sentence
// that points at the property's page.
void schemaMessage(InterpreterW &in, int32_t flags, int32_t id, StrStore &text, std::u16string_view name,
                   const Location *where) {
  markup::appendSchemaOrgVisit(engineOf(in), text, name, 0);
  program_messages::addMessage(in, flags, id, program_messages::storeWarning, schemaOrgCategory, text, where);
}

// "prefix" NAME "suffix".
StrStore quotedName(const char16_t *prefix, std::u16string_view name, const char16_t *suffix) {
  StrStore text(prefix);
  text.append(name.data(), static_cast<int64_t>(name.size())).append(suffix);
  return text;
}

bool beginsNoCase(const StrStore &text, const char16_t *prefix) { return text.beginsWithNoCase(prefix); }

// The flags of the e-mail test of structured-data values: checkString()'s e-mail bit with a leading "mailto:"
// removed.
constexpr int64_t structuredEmailFlags = 0x600;

void checkUrlPart(InterpreterW &in, const SchemaOrgPropertyInfo &property, const VarStore &value, const Location *where,
                  bool urlMixed, bool textMixed) {
  const std::u16string_view name = property.name;
  const bool isString = value.isString() && value.text;
  const bool webUrl = isString && (beginsNoCase(*value.text, u"http:") || beginsNoCase(*value.text, u"https:"));
  if (urlMixed && webUrl) return;
  if (property.types == typeUrl) {
    if (!isString) {
      StrStore text = quotedName(u"The value for \"", name, u"\" is expected to be a string that is a URL.");
      schemaMessage(in, deliverFlags, document_ids::msgSchemaUrlNotString, text, name, where);
    } else if (!webUrl) {
      // A relative address is a link of the document, checked like the others.
      LinkArgs link;
      link.text = value.text;
      const StrStore type = quotedName(u"JSON \"", name, u"\"");
      link.typeText.setString(type.c_str(), type.length);
      if (where && where->line > 0) link.setPlace(where->line, where->column);
      engineOf(in).addLink(link);
    }
    return;
  }
  bool spell = property.spellCheckValue;
  if (!(webUrl && !urlMixed) && textMixed) spell = true;
  if (spell && isString)
    markup::spellCheckText(markupRunOf(engineOf(in)), engineOf(in), value.text->view(), SpellText::fromProgram);
}

void checkEmail(InterpreterW &in, const SchemaOrgPropertyInfo &property, const VarStore &value, const Location *where) {
  const std::u16string_view name = property.name;
  if (!value.isString() || !value.text) {
    StrStore text = quotedName(u"Expected a string value for \"", name, u"\" that is a valid email address.");
    schemaMessage(in, deliverFlags, document_ids::msgSchemaEmailNotString, text, name, where);
    return;
  }
  if (builtinChecks().checkEmailList(in, structuredEmailFlags, *value.text) == 1) return;
  StrStore text = quotedName(u"Expected a valid email address for \"", name, u"\" but \"");
  text.append(value.text->c_str()).append(u"\" failed a syntax check.");
  const VarStore *details = in.variables.find(emailDetailsVariable);
  if (details && details->isString() && details->text && !details->text->isEmpty())
    text.append(u" Details: ").append(details->text->c_str()).append(u".");
  schemaMessage(in, deliverFlags, document_ids::msgSchemaEmailExpected, text, name, where);
}

void checkNumberKinds(InterpreterW &in, const SchemaOrgPropertyInfo &property, const VarStore &value,
                      const Location *where) {
  const std::u16string_view name = property.name;
  const bool isString = value.isString() && value.text;
  switch (property.types) {
  case typeInteger: {
    if (value.isInteger() || (isString && parseNumberEx(value.text->c_str(), integerText, nullptr) == 1)) return;
    StrStore text = quotedName(u"Expected a valid integer value for \"", name, u"\".");
    schemaMessage(in, deliverFlags, document_ids::msgSchemaIntegerExpected, text, name, where);
    return;
  }
  case typeNumber: {
    if (value.isInteger() || value.isFloat() || (isString && parseNumberEx(value.text->c_str(), numberText, nullptr) == 1))
      return;
    StrStore text = quotedName(u"Expected a valid number value for \"", name, u"\".");
    schemaMessage(in, deliverFlags, isString ? document_ids::msgSchemaNumberText : document_ids::msgSchemaNumberOther,
                  text, name, where);
    return;
  }
  case typeBoolean: {
    if (isString && (value.text->equalsNoCase(StrStore(u"true")) || value.text->equalsNoCase(StrStore(u"false")))) return;
    if (value.isInteger() && (value.integer == 0 || value.integer == 1)) return;
    StrStore text = quotedName(u"Expected a Boolean value for \"", name,
                               u"\"||, like \"True\", \"False\", true, or false. Note that Boolean values are "
                               u"case-insensitive||.");
    schemaMessage(in, sectionFlags, isString ? document_ids::msgSchemaBooleanText : document_ids::msgSchemaBooleanOther,
                  text, name, where);
    return;
  }
  default: return;
  }
}

// The value-type checks of one property's simple value.
void checkSchemaOrgValue(InterpreterW &in, const SchemaOrgPropertyInfo &property, const VarStore &value,
                         const Location *where) {
  const uint64_t word = property.types;
  const bool urlMixed = (word & typeUrl) && word != typeUrl;
  const bool textMixed = (word & typeText) && word != typeText;
  checkUrlPart(in, property, value, where, urlMixed, textMixed);
  if (property.emailValue) checkEmail(in, property, value, where);
  checkNumberKinds(in, property, value, where);
  if (property.note) {
    StrStore text(property.note);
    schemaMessage(in, deliverFlags, property.noteMessageId, text, property.name, where);
  }
}

// The tip that further checks of structured data exist, once per run, at the "@context" value.
void addStructuredDataTip(InterpreterW &in, const Location *where) {
  ValEngine &engine = engineOf(in);
  if (markup::incrementCounter(engine, tipCounter) > 1) return;
  StrStore text(u"[Tip] Perform more checks on your schema.org structured data at ");
  text.append(structuredDataDocs).append(u" .");
  markup::appendExtendedInfo(engine, text, u"This program only performs limited checks on structured data.");
  appendMessageLimitNote(text, 1);
  program_messages::addMessage(in, deliverFlags, document_ids::msgStructuredDataTip, program_messages::storeMessage,
                               tipsCategory, text, where);
}

// Walks the members of an array or object (depth 0: the whole text, which must name the vocabulary).
void checkJsonLdProperties(InterpreterW &in, const VarStore &value, int32_t depth) {
  if (!value.isArray() || !value.array) return;
  const VarStoreArray &members = *value.array;
  if (depth == 0) {
    const VarStoreKey *context = members.findName(u"@context");
    const VarStore *contextValue = context ? members.at(context->index()) : nullptr;
    if (!contextValue || !contextValue->isString() || !contextValue->text || !contextValue->text->isSchemaOrgUrl())
      return;
    addStructuredDataTip(in, members.locationAt(context->index()));
  }
  // The name of each element, found once (the names are kept in the order of adding).
  std::vector<const VarStoreKey *> names(static_cast<size_t>(members.size), nullptr);
  for (uint64_t i = 0; i < members.nameCount(); ++i) {
    const VarStoreKey &key = members.nameAt(i);
    if (key.index() >= 0 && key.index() < members.size) names[static_cast<size_t>(key.index())] = &key;
  }
  for (int64_t n = 0; n < members.size; ++n) {
    const VarStore *member = members.at(n);
    if (!member) continue;
    if (member->isArray()) {
      checkJsonLdProperties(in, *member, depth + 1);
      continue;
    }
    const VarStoreKey *key = names[static_cast<size_t>(n)];
    if (!key) continue;
    const Location *where = members.locationAt(n);
    SchemaOrgPropertyInfo property;
    property.key = key->nameView();
    if (values::isSchemaOrgPropertyName(property, 0)) {
      checkSchemaOrgValue(in, property, *member, where);
      continue;
    }
    if (!values::isSchemaOrgPropertyName(property, values::schemaOrgIgnoreCase)) continue;
    StrStore text = quotedName(u"Should the property name for this value be \"", property.name, u"\" instead of \"");
    // The name as its terminated form reads (up to a U+0000, when it holds one).
    const std::u16string_view written = property.key.substr(0, property.key.find(u'\0'));
    text.appendChars(written.data(), written.size()).append(u"\" (case mismatch)?");
    schemaMessage(in, deliverFlags, -1, text, property.name, where);
  }
}

// The JSON check of one located text; with the structured-data flag a valid text is walked.
void checkJsonText(InterpreterW &in, const StrStoreEx &text, int64_t flags) {
  ValEngine &engine = engineOf(in);
  if (!markupRunOf(engine).serverCode.keepServerCode) {
    uint64_t i = 0;
    while (i < text.length && u16::isHtmlSpace(text.c_str()[i])) ++i;
    if (text.view().substr(static_cast<size_t>(i)).starts_with(u"<?php")) return;
  }
  // The errors are always reported; the links of structured-data properties only with the structured-data checks.
  JSONChecker checker(engine, &text, JSONChecker::modeJson, (flags & structuredData) ? 0 : JSONChecker::resultNoLinks);
  checker.run();
  if ((flags & structuredData) && !(checker.resultFlags & JSONChecker::resultError)) in.checkJsonLdText(text);
}

void checkJsonBody(InterpreterW &in, int64_t flags) {
  if (!in.engine || !document_builtins::settingsFlagSet(in, settings::jsonCheckerFlags, settings::jsonChecking)) return;
  if (in.programTypeMask & (programAttribute | programAttributeValue)) {
    if (const StrStoreEx *value = nested_text::attributeValue(in, 0)) checkJsonText(in, *value, flags);
    return;
  }
  KZNodeClass *element = nested_text::closedElement(in, u"checkJSON()");
  if (!element) return;
  StrStoreEx text;
  KZNodeClass::getTextContent(element, &text, jsonTextOptions, nullptr);
  checkJsonText(in, text, flags);
}

} // namespace

void InterpreterW::checkJsonLdText(const StrStoreEx &text) {
  LocatedVarStore value;
  if (!value.parseJson(text)) return;
  if (value.isArray() && value.array && value.array->size > 0) checkJsonLdProperties(*this, value, 0);
}

namespace document_builtins {

bool checkJSON(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  document_frame::withId(document_ids::wrapCheckJSON, [&] {
    static constexpr const char16_t *suffix = u" for checkJSON()";
    if (document_frame::held(in) || !builtin_arguments::openParenthesis(cursor, suffix)) return;
    const ProgramToken *next = interpreter_tokens::peek(cursor);
    if (next && next->type == tokCloseParen) {
      ++cursor.cursor;
      checkJsonBody(in, 0);
      return;
    }
    const int64_t flags = in.evaluateInt(cursor) & 0xff;
    if (document_frame::held(in)) return;
    next = interpreter_tokens::peek(cursor);
    const bool closed = next && next->type == tokCloseParen;
    if (closed) ++cursor.cursor;
    checkJsonBody(in, flags);
    // A missing ")" is recorded after the check ran.
    if (!closed && !document_frame::held(in)) cursor.expectRightParenthesis(suffix);
  });
  return true;
}

} // namespace document_builtins
