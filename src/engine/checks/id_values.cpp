// runProgram(40), (80) and (90): the id attribute's value against the ID rules of the document's HTML version, and
// whether an ID value is in use; collectValue, which keeps the document's used ID values and class names, and the
// body of the builtin setValueString(), which hands those two kinds to it.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/checks_run.h"
#include "engine/config/cfg_store.h"
#include "engine/core/configuration_changes.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_run.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"
#include "engine/values/message_notes.h"
#include "platform/text.h"

namespace checks {

namespace {

using View = std::u16string_view;

// The flag words of the messages: delivered, with bits 0x4 and 0x8; H4 also becomes an error in standards mode.
constexpr int32_t idFlags = 0xD;
constexpr int32_t idFlagsRaisable = 0x10D;
constexpr int64_t noteLimit = 3;

bool extendedInfo(const ValEngine &engine) {
  return engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
}

bool foreignDocument(const ValEngine &engine) { return markupRunOf(engine).tree.foreignDocument != 0; }

// HTML5 ID rules: a document without DOCTYPE (even a foreign one), or an HTML5 or later one that is not foreign.
bool html5Rules(const ValEngine &engine) {
  return (engine.docTypeFlags & doctype::notYetClassified) ||
         ((engine.docTypeFlags & doctype::html5Mask) && !foreignDocument(engine));
}

// The name test of an ID: outside standards mode a "_ctl" value; in an HTML5 document that is not foreign a value
// without HTML white space; otherwise a letter followed by letters, digits, '-', '.', ':' and '_'.
bool idNameAccepted(const ValEngine &engine, View value) {
  if (!(engine.runFlags & ValEngine::runStandardsMode) && value.starts_with(u"_ctl")) return true;
  if (!foreignDocument(engine) && (engine.docTypeFlags & (doctype::notYetClassified | doctype::html5Mask))) {
    for (char16_t unit : value)
      if (u16::isHtmlSpace(unit)) return false;
    return true;
  }
  if (value.empty() || !u16::isAlpha(value[0])) return false;
  for (char16_t unit : value.substr(1))
    if (!u16::isAlpha(unit) && !u16::isDigit(unit) && unit != u'-' && unit != u'.' && unit != u':' && unit != u'_')
      return false;
  return true;
}

bool stringCheck(InterpreterW &in, int32_t number, const StrStore &text) {
  return checkStringExRP(in, 0, number, &text, nullptr) != 0;
}

bool onlyHtmlSpace(View value) {
  for (char16_t unit : value)
    if (!u16::isHtmlSpace(unit)) return false;
  return true;
}

bool startsWithNoCase(View text, View prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (u16::toLower(text[i]) != prefix[i]) return false;
  return true;
}

StrStore entryText(ChecksMessage message, std::initializer_list<View> args) {
  StrStore text;
  appendMessageText(checksMessage(message).text, args, text);
  return text;
}

Location valuePlace(InterpreterW &in, int64_t index) {
  const TagDis *part = markupRunOf(*in.engine).currentToken->tagParts.part(index);
  return part ? part->getValueLocation() : Location();
}

bool tagIsInput(InterpreterW &in) {
  const StrStoreEx &name = in.getTagName();
  return !in.errorInfo.hasError() && name.length == 5 && startsWithNoCase(name.view(), u"input");
}

} // namespace

bool holdsServerSideCode(const ValEngine &engine, std::u16string_view value) {
  return markupRunOf(engine).serverCode.serverPlaceholderCount > 0 &&
         markup::containsServerSideCode(engine, value, ServerCodePlace::anywhere);
}

void checkIdPeriodsColons(InterpreterW &in, const StrStore &written, int64_t index) {
  // The ID is the value decoded: id="a&#46;b" is "a.b", and the message shows it so.
  StrStore decoded;
  if (written.view().find(u'&') != View::npos) {
    StrStoreEx source;
    source.setStringAndStringLength(written.view().data(), static_cast<int64_t>(written.view().size()));
    in.engine->decodeCharacterReferencesToText(source, decoded, nullptr, nullptr, 0);
  }
  const StrStore &value = decoded.isEmpty() ? written : decoded;
  if (value.view().find_first_of(u".:") == View::npos) return;
  if (incrementCounter(in, u"idattvalueperiodcolon_msgcount") > noteLimit) return;
  StrStore text = entryText(ChecksMessage::idPeriodsColons, {value.view()});
  if (extendedInfo(*in.engine)) text.appendWord(checksSentence(ChecksSentence::idPeriodsColonsAdvice));
  values::appendMessageLimitNote(text, noteLimit);
  const Location where = valuePlace(in, index);
  program_messages::addMessage(in, idFlags, checks_ids::msgIdPeriodsColons, program_messages::storeWarning,
                               checksMessage(ChecksMessage::idPeriodsColons).category, text, &where);
}

void checkIdAlphabeticStart(InterpreterW &in, const StrStore &value, int64_t index) {
  const View units = value.view();
  if (!units.empty() && units[0] < 0x80 && u16::isAlpha(units[0])) return;
  if ((units == u"__VIEWSTATE" || units == u"__EVENTVALIDATION" || units == u"__EVENTTARGET") && tagIsInput(in))
    return;
  if (in.errorInfo.hasError()) return;
  if (incrementCounter(in, u"idattvaluenostartswithalpha_msgcount") > noteLimit) return;
  StrStore text = entryText(ChecksMessage::idNotAlphabeticStart, {units});
  text.appendText(checksSentence(extendedInfo(*in.engine) ? ChecksSentence::idAlphabeticStartAdvice
                                                          : ChecksSentence::idAlphabeticStartShort));
  values::appendMessageLimitNote(text, noteLimit);
  const Location where = valuePlace(in, index);
  program_messages::addMessage(in, idFlags, checks_ids::msgIdNotAlphabeticStart, program_messages::storeWarning,
                               checksMessage(ChecksMessage::idNotAlphabeticStart).category, text, &where);
}

bool checkIdValueRules(InterpreterW &in, const StrStore &value, int64_t index) {
  ValEngine &engine = *in.engine;
  if (stringCheck(in, 36, value)) return true;
  if (idNameAccepted(engine, value.view())) {
    checkIdPeriodsColons(in, value, index);
    return true;
  }
  const Location where = valuePlace(in, index);
  if (html5Rules(engine)) {
    if (stringCheck(in, 35, value)) {
      checkIdPeriodsColons(in, value, index);
      checkIdAlphabeticStart(in, value, index);
      return true;
    }
    const StructureStore *tree = engine.structure();
    const ChecksMessage which = tree && tree->isInListedAncestor() ? ChecksMessage::idNoWhitespaceForeign
                                                                    : ChecksMessage::idInvalidHtml5;
    program_messages::addMessage(in, idFlags, -1, program_messages::storeError, 0, entryText(which, {value.view()}),
                                 &where);
    return false;
  }
  const View units = value.view();
  const StrStore &name = in.getAttNameStore(index);
  int32_t id = checks_ids::msgIdHtml401Rules;
  uint32_t type = program_messages::storeError;
  bool underscoreNote = false;
  if (!units.empty() && units[0] == u'_') {
    if (startsWithNoCase(units, u"__asp") || startsWithNoCase(units, u"_asp")) {
      id = checks_ids::msgIdHtml401RulesAsp;
      type = program_messages::storeWarning;
    } else {
      const size_t rest = units.find_first_not_of(u'_');
      underscoreNote = idNameAccepted(engine, rest == View::npos ? View() : units.substr(rest));
    }
  }
  if (underscoreNote) {
    program_messages::addMessage(in, idFlags, checks_ids::msgIdUnderscoreStart, program_messages::storeWarning, 0,
                                 entryText(ChecksMessage::idUnderscoreStart, {name.view()}), &where);
    return true;
  }
  StrStore text = entryText(ChecksMessage::idHtml401Rules, {name.view()});
  if (id == checks_ids::msgIdHtml401RulesAsp) text.appendWord(checksSentence(ChecksSentence::idAspNote));
  int32_t flags = idFlags;
  if (stringCheck(in, 35, value)) {
    flags = idFlagsRaisable;
    type = program_messages::storeWarning;
  }
  program_messages::addMessage(in, flags, id, type, 0, text, &where);
  return type == program_messages::storeWarning;
}

void checkIdAttribute(InterpreterW &in) {
  if (in.errorInfo.hasError()) return;
  const int64_t index = in.getAttIndex(u"id");
  if (in.errorInfo.hasError() || index <= 0) return;
  const StrStore value(in.getAttValue(index));
  if (in.errorInfo.hasError() || onlyHtmlSpace(value.view())) return;
  if (holdsServerSideCode(*in.engine, value.view())) return;
  if (checkIdValueRules(in, value, index)) collectValue(in, 24, value);
}

void checkIdUsed(InterpreterW &in) {
  // A value that is not a string is read as its number text; any other kind as no text.
  const StrStore *text = in.variables.getString(u"value");
  const VarStore *used = in.variables.find(std::u16string_view(u"idattusedarray"));
  const bool found = text && used && used->isArray() && used->arraySearch(text->c_str(), 0, false) >= 0;
  setIntegerVariable(in, u"idattused", found ? 1 : 0);
}

void checkIdInventory(InterpreterW &in) {
  // The place text exists from the first run on, so that a program may read it whatever the answer.
  if (!in.variables.find(std::u16string_view(u"idattused_extrainfo"))) setTextVariable(in, u"idattused_extrainfo", View());
  const VarStore *asked = in.variables.find(std::u16string_view(u"value"));
  if (!asked || asked->type != VarStore::typeString || !asked->text || asked->text->isEmpty()) {
    setIntegerVariable(in, u"idattusednocase", 0);
    setIntegerVariable(in, u"idattused", 0);
    return;
  }
  const StrStore value(*asked->text);
  const VarStore *noCase = in.variables.find(std::u16string_view(u"idattusedarraynocase"));
  const bool inNoCase = noCase && noCase->hasValue(&value, true);
  setIntegerVariable(in, u"idattusednocase", inNoCase ? 1 : 0);
  if (!inNoCase) {
    setIntegerVariable(in, u"idattused", 0);
    return;
  }
  const VarStore *withCase = in.variables.find(std::u16string_view(u"idattusedarraycase"));
  const bool inCase = withCase && withCase->hasValue(&value, true);
  setIntegerVariable(in, u"idattused", inCase ? 1 : 0);
  if (!inCase) return;
  ValEngine &engine = *in.engine;
  const StructureStore *tree = engine.structure();
  KZNodeClass *found = nullptr;
  if (tree) {
    ElementIdIndex &index = checksRunOf(engine).elementIds;
    found = index.firstWithId(*tree, value.view());
    if (in.programTypeMask & (programStartTag | programAttribute | programAttributeValue)) {
      const TagDisArray &parts = markupRunOf(engine).currentToken->tagParts;
      const KZNodeClass *current = parts.structureElement ? parts.structureElement : tree->currentNode;
      if (!found || found == current) {
        found = index.firstAnchorNamed(*tree, value.view());
        if (found == current) found = nullptr;
      }
    }
  }
  Location at;
  if (found) found->getLocation(at);
  StrStore extra;
  if (found && at.line > 0) {
    const View name = found->elementNameView();
    extra.appendText(!name.empty() && (name[0] == u'a' || name[0] == u'A') ? u" in an <" : u" in a <");
    extra.appendUnicodeString(name).appendText(u"> tag that starts in line ").appendInt64(at.line);
  }
  setTextVariable(in, u"idattused_extrainfo", extra.view());
}

void collectValue(InterpreterW &in, int64_t kind, const StrStore &value) {
  if (kind != 23 && kind != 24) {
    setValueString(in, kind, value);
    return;
  }
  if (!in.engine) return;
  ChecksRun &run = checksRunOf(*in.engine);
  View units = value.view();
  if (kind == 24) {
    while (!units.empty() && u16::isSpace(units.front())) units.remove_prefix(1);
    while (!units.empty() && u16::isSpace(units.back())) units.remove_suffix(1);
    if (!units.empty()) run.usedIdValues.insert(units);
    return;
  }
  // The pieces between spaces, empty ones skipped, not trimmed (as the list splitter's mode of tokens at a space
  // gives them), read in place.
  for (size_t start = 0; start < units.size();) {
    size_t end = units.find(u' ', start);
    if (end == View::npos) end = units.size();
    const View token = units.substr(start, end - start);
    if (!token.empty()) run.usedClassNames.insert(token);
    start = end + 1;
  }
}

void setValueString(InterpreterW &in, int64_t kind, const StrStore &text) {
  if (kind == 23 || kind == 24) {
    collectValue(in, kind, text);
    return;
  }
  if (kind < 1 || kind > 24) {
    StrStore message(u"bad index for setValueString(): ");
    message.appendInt64(kind);
    in.errorInfo.setError(checks_ids::errSetValueStringKind, message);
    return;
  }
  // The categories a message must have to be kept (names compared ignoring case, or patterns).
  if ((kind == 8 || kind == 16) && in.engine) {
    if (MsgStore *messages = in.engine->messages())
      (kind == 8 ? messages->keepCategories : messages->keepCategoryPatterns)
          .add(text.c_str(), StringArrayStore::atEnd | StringArrayStore::noTrim);
  }
  // The run's own advice on a missing space before the '/' of an empty-element tag.
  if (kind == 1 && in.engine) markupRunOf(*in.engine).slashSpaceAdvice.setString(text.c_str());
  // The ignored CSS property names: each once, compared ignoring case, in the order given.
  if (kind == 12 && in.engine)
    documentRunOf(*in.engine).programTexts.add(text, StringArrayStore::atEnd | StringArrayStore::noTrim |
                                                         StringArrayStore::allowEmpty |
                                                         StringArrayStore::refuseEqual);
  // While a document is validated the configuration is the engine's, and what the document's programs write into it
  // is put back after the document (the engine's notes); outside a document (the configuration's load program) the
  // change is for good.
  CfgStore *configuration = in.engine && in.engine->configuration ? in.engine->configuration : in.configuration;
  if (!configuration) return;
  ConfigurationChanges *changes = in.engine && configuration == in.engine->configuration
                                      ? &in.engine->configurationChanges
                                      : nullptr;
  if (const int source = programSourceOfKind(kind)) {
    if (changes) changes->noteProgramSource(*configuration, source);
    configuration->setProgramSource(source, text.c_str());
  } else if (kind == 20 || kind == 21) {
    if (changes) changes->noteExcludedKeywords(*configuration);
    if (kind == 20) configuration->excludedKeywords.setString(text.c_str());
    else configuration->appendExcludedKeyword(0, text.c_str());
  }
}

int programSourceOfKind(int64_t kind) {
  switch (kind) {
  case 2:
  case 3:
  case 4:
  case 5:
  case 6:
  case 7: return static_cast<int>(kind - 1);
  case 9: return 7;
  case 10:
  case 11:
  case 13:
  case 14:
  case 15:
  case 17:
  case 18:
  case 19: return static_cast<int>(kind);
  case 22: return 20;
  default: return 0;
  }
}

} // namespace checks
