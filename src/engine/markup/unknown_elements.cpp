// Unknown, inactive, custom and amp- elements: the reports of element names without an active tag entry, each with
// the event program that may rewrite or suppress it before it is stored.
#include <cstdint>
#include <string_view>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/text_search.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/event_kinds.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/placement_checks.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/email_address.h"
#include "platform/text.h"

namespace markup {

namespace {

constexpr int32_t impliedTagFlag = 0x10;
constexpr uint32_t secondFlagNamespaced = 0x1;
constexpr uint32_t secondFlagInsideAsp = 0x2;
constexpr uint32_t secondFlagUnknownCustom = 0x4000;
constexpr int32_t inactiveInHtml5Category = 8;

bool startsWith(std::u16string_view text, std::u16string_view prefix) { return viewBeginsWith(text, prefix, false); }

// Whether the current node or one of its element ancestors has a name that begins with prefix (ignoring case).
bool hasAncestorWithPrefix(const ValEngine &engine, std::u16string_view prefix) {
  const StructureStore *structure = engine.structure();
  for (const KZNodeClass *node = structure ? structure->currentNode : nullptr; node && node != structure;
       node = node->parent)
    if (node->isElement && viewBeginsWith(node->elementNameView(), prefix, true)) return true;
  return false;
}

// A number variable: missing -1; a string read as a base-10 number, a float truncated, an integer as it is, other
// kinds 0.
int64_t readNumber(InterpreterW &in, const char16_t *name) { return in.variables.getInteger(name); }

// A string variable's text (asText: other values converted to text; else they give the empty text).
void readText(InterpreterW &in, const char16_t *name, StrStore &out, bool asText) {
  out.clear();
  ValueClass *value = in.variables.find(std::u16string_view(name));
  if (!value) return;
  if (value->isString()) out.appendUnicodeString(value->stringView());
  else if (asText) out.appendStore(static_cast<VarStore &>(*value).toStrStore());
}

// The flags variable: missing -1; a string without text, and any type but string, integer and float, 0.
int64_t readFlags(InterpreterW &in, const char16_t *name) {
  ValueClass *value = in.variables.find(std::u16string_view(name));
  if (!value) return -1;
  if (value->isString() && value->stringView().empty()) return 0;
  if (!value->isString() && !value->isInteger() && !value->isFloat()) return 0;
  return value->toInt();
}

Location elementNameLocation(const MarkupRun &run) {
  Location where;
  const TagDis *part0 = run.currentToken->tagParts.part0;
  if (part0) part0->name.getStartLocation(where);
  return where;
}

// The hint of an unknown element's message (empty when none applies).
void unknownElementHint(MarkupRun &run, ValEngine &engine, const StrStore &name, int32_t callerKind, StrStore &hint) {
  hint.clear();
  if (!containsLetter(name.c_str())) return;
  const std::u16string_view text = name.view();
  if (engine.configuration && engine.configuration->findFirstByName(CfgStore::tableAttributes, name) >= 0) {
    hint.setString(u"Is this an attribute name (or maybe a class selector) being misused or misplaced as an element "
                   u"name?");
    return;
  }
  if (callerKind == unknownFromTypeSelector) {
    if (!text.empty() && text.back() == u'.') hint.setString(u"Is there a missing class selector after the period?");
    else
      hint.setString(u"Is this a misspelled element name? Is this a class selector that should be preceded by a "
                     u"period (.) character but the period is missing?");
    return;
  }
  if (!engine.settingsFlag(settings::validatorFlags, settings::xmlCompatibility)) {
    if (!text.empty() && text.back() == u'/' && run.currentToken->tagParts.partCount == 1) {
      hint.setString(emptyElementTipText());
      return;
    }
    if (text.empty()) return;
  }
  if (viewEquals(text, u"obj", true)) hint.setString(u"Should this be \"object\"?");
  else if (text.size() >= 2) hint.setString(u"Is it misspelled?");
}

} // namespace

void reportUnknownStartTag(MarkupRun &run, ValEngine &engine, const StrStore &name) {
  TokenRecord &token = *run.currentToken;
  token.unknownOrInactive = 1;
  token.endTagMode = 1;
  token.elementReported = 1;
  if (run.serverPlaceholderCount > 0 && containsServerSideCode(engine, name.view(), ServerCodePlace::atStart)) {
    token.endTagMode = 2;
    return;
  }
  int32_t flags = 1;
  const std::u16string_view text = name.view();
  if (engine.settingsFlag(settings::validatorFlags2, settings::ignoreTagsWithColons) && text.find(u':') != text.npos &&
      text.find(u'"') == text.npos && text.find(u'\'') == text.npos) {
    flags = 0;
    token.tagByte |= secondFlagNamespaced;
  }
  if (engine.settingsFlag(settings::validatorFlags2, settings::ignoreTagsInAsp) &&
      (hasAncestorWithPrefix(engine, u"asp:") || hasAncestorWithPrefix(engine, u"telerik:"))) {
    flags = 0;
    token.tagByte |= secondFlagInsideAsp;
  }
  if (token.tagWord & impliedTagFlag) flags = 0;
  reportUnknownElement(run, engine, name, flags, -1, program_messages::storeError, unknownFromStartTag);
}

void reportUnknownElement(MarkupRun &run, ValEngine &engine, const StrStore &name, int32_t &flags, int32_t msgid,
                          int32_t type, int32_t callerKind) {
  const std::u16string_view text = name.view();
  if ((engine.docTypeFlags & doctype::ampHtml) && !run.foreignDocument) {
    if (callerKind == unknownFromTypeSelector && startsWith(text, u"i-amp")) return;
    if (callerKind == unknownFromStartTag && startsWith(text, u"amp-") && runAmpElementEvent(engine)) return;
  }
  if (engine.settingsFlag(settings::validatorFlags2, settings::enableCustomElements) &&
      values::isValidCustomElementName(text)) {
    if (StructureStore *structure = engine.structure()) {
      const TagDis *part0 = run.currentToken->tagParts.part0;
      if (part0 && part0->name.view() == text) {
        structure->addCustomElement(part0->name);
      } else {
        StrStoreEx located;
        located.setString(name.c_str());
        structure->addCustomElement(located);
      }
    }
    reportUnknownCustomElement(run, engine, name, callerKind);
    return;
  }
  StrStore message;
  appendMarkupText(MarkupMessage::elementNotValid, {name.view()}, message);
  StrStore hint;
  unknownElementHint(run, engine, name, callerKind, hint);

  InterpreterW &in = *engine.interpreter;
  SymbolValueStore &vars = in.variables;
  vars.setString(u"ouem_element", name);
  vars.setString(u"ouem_msgtext", message);
  vars.setStringValue(u"ouem_msgtextprepend", u"");
  vars.setString(u"ouem_msgtextappend", hint);
  vars.setStringValue(u"ouem_msgcat", u"");
  vars.setInteger(u"ouem_msgflags", flags);
  vars.setInteger(u"ouem_msgid", msgid);
  vars.setInteger(u"ouem_msgtype", type);
  engine.runEventProgram(u"onUnknownElementMessage");
  flags = static_cast<int32_t>(readFlags(in, u"ouem_msgflags"));
  if (callerKind != unknownFromStartTag || !(flags & 1)) return;

  StrStore stored, part;
  readText(in, u"ouem_msgtextprepend", stored, true);
  readText(in, u"ouem_msgtext", part, false);
  stored.appendStore(part);
  readText(in, u"ouem_msgtextappend", part, true);
  if (!part.isEmpty()) {
    if (!stored.isEmpty() && stored.view().back() != u' ') stored.appendChar(u' ');
    stored.appendStore(part);
  }
  const Location where = elementNameLocation(run);
  program_messages::addMessageWithCategoryValue(in, flags, static_cast<int32_t>(readNumber(in, u"ouem_msgid")),
                                                static_cast<uint32_t>(readNumber(in, u"ouem_msgtype")),
                                                vars.find(std::u16string_view(u"ouem_msgcat")), stored, &where);
}

bool runAmpElementEvent(ValEngine &engine) {
  InterpreterW &in = *engine.interpreter;
  in.variables.setInteger(u"ouea_handled", 1);
  {
    const EventKindScope kind(engine, EventKind::startTag);
    fireEvent(engine, u"onUnknownElement_amp", -1, 5);
  }
  const ValueClass *handled = in.variables.find(std::u16string_view(u"ouea_handled"));
  return !handled || handled->toInt() != 0;
}

void reportUnknownCustomElement(MarkupRun &run, ValEngine &engine, const StrStore &name, int32_t callerKind) {
  if (callerKind == unknownFromStartTag) run.currentToken->tagByte |= secondFlagUnknownCustom;
  InterpreterW &in = *engine.interpreter;
  in.variables.setInteger(u"ouce_compatmsg", 1);
  in.variables.setString(u"ouce_element", name);
  engine.runEventProgram(u"onUnknownCustomElement");
  if (const ValueClass *compat = in.variables.find(std::u16string_view(u"ouce_compatmsg"))) {
    if (compat->isString() && compat->stringView().empty()) return;
    if (compat->toInt() == 0) return;
  }
  const StructureStore *structure = engine.structure();
  const int64_t index = structure ? structure->findCustomElement(name.view()) : -1;
  if (index < 0 || (*structure->customElements)[static_cast<size_t>(index)].useCount != 1) return;
  const int64_t count = incrementCounter(engine, u"HTML5_3customelement_compat_msgcount");
  if (count < 1 || count > markupids::customElementWarningLimit) return;

  const MarkupMessage message =
      callerKind == unknownFromStartTag ? MarkupMessage::unknownCustomElement : MarkupMessage::unknownCustomSelector;
  const MessageEntry &entry = markupMessage(message);
  StrStore text;
  appendMarkupText(message, {name.view()}, text);
  const Location where = elementNameLocation(run);
  const int32_t answer = program_messages::addMessage(in, program_messages::deliver, entry.id,
                                                      program_messages::storeWarning, entry.category, text, &where);
  if (answer & 1) decrementCounter(engine, u"HTML5_3customelement_compat_msgcount");
}

void reportInactiveElement(MarkupRun &run, ValEngine &engine) {
  TokenRecord &token = *run.currentToken;
  token.unknownOrInactive = 1;
  const StrStore &name = run.placementName;
  StrStore message;
  appendMarkupText(MarkupMessage::elementNotValidHere, {name.view()}, message);
  StrStore reason;
  if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
    const StructureStore *structure = engine.structure();
    const bool inSvg = structure && structure->isInSvg();
    const bool inMath = structure && structure->isInMath();
    MarkupSentence why = MarkupSentence::inactiveForeignNotEnded;
    if (inSvg) why = MarkupSentence::inactiveInSvg;
    else if (inMath) why = MarkupSentence::inactiveInMath;
    else if (engine.runFlags & ValEngine::runStandardsMode)
      why = MarkupSentence::inactiveStandardsMode;
    else if (!(engine.docTypeFlags & doctype::html5) || run.foreignDocument)
      why = MarkupSentence::inactiveDocumentType;
    else if (engine.configuration && engine.configuration->isCategoryActive(inactiveInHtml5Category))
      why = MarkupSentence::inactiveInHtml5;
    appendMarkupText(why, {name.view()}, reason);
  }
  InterpreterW &in = *engine.interpreter;
  SymbolValueStore &vars = in.variables;
  vars.setString(u"oiem_element", name);
  vars.setString(u"oiem_msgtext", message);
  vars.setStringValue(u"oiem_msgtextprepend", u"");
  vars.setString(u"oiem_msgtextappend", reason);
  vars.setStringValue(u"oiem_msgcat", u"");
  vars.setInteger(u"oiem_msgflags", 1);
  vars.setInteger(u"oiem_msgid", -1);
  vars.setInteger(u"oiem_msgtype", program_messages::storeError);
  engine.runEventProgram(u"onInactiveElementMessage");
  const int64_t flags = readFlags(in, u"oiem_msgflags");
  if (flags & 1) {
    StrStore stored, part;
    readText(in, u"oiem_msgtextprepend", stored, true);
    readText(in, u"oiem_msgtext", part, false);
    stored.appendStore(part);
    readText(in, u"oiem_msgtextappend", part, true);
    stored.appendStore(part);
    const Location where = elementNameLocation(run);
    program_messages::addMessageWithCategoryValue(in, static_cast<int32_t>(flags),
                                                  static_cast<int32_t>(readNumber(in, u"oiem_msgid")),
                                                  static_cast<uint32_t>(readNumber(in, u"oiem_msgtype")),
                                                  vars.find(std::u16string_view(u"oiem_msgcat")), stored, &where);
  }
  token.endTagMode = 1;
  token.elementReported = 1;
}

} // namespace markup
