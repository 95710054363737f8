// The check runner: one value checker applied to the whole value of a StyleObject, with everything every property
// shares around it (CSS-wide keywords, quoted keywords, text left over, substitution functions, the invalid-value
// message, a guard against a failing checker). Also the trailing-text check of a value, the CSS-wide keyword test,
// the '#' hint of bare hexadecimal colours and the event programs that may rewrite a message before it goes out.
#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>

#include "base/debug_log.h"
#include "base/global_config.h"
#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_sink.h"
#include "engine/css/css_check_runner.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_ref_store.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"

namespace {

// A program variable's integer as the event programs leave it: a string by base-10 parsing, a real truncated, an
// integer as it is, anything else 0; fallback when the variable is missing.
int64_t variableInteger(InterpreterW &in, std::u16string_view name, int64_t fallback) {
  const VarStore *variable = in.variables.find(name);
  if (!variable) return fallback;
  if (variable->isInteger() || variable->isFloat()) return variable->toInt();
  if (variable->isString()) {
    VarStore copy(*variable);
    copy.convertToInteger();
    return copy.toInt();
  }
  return 0;
}

// The value text of an object as a range of its source, read from its textPosition.
StyleText valueTextOf(const StyleObject &object) {
  StyleText text;
  const StyleSource *source = object.value.source();
  if (!source) return text;
  text = StyleText(*source, object.value.start(), object.value.start() + object.value.rawLength());
  text.position = std::clamp(object.textPosition, text.begin, text.end);
  return text;
}

} // namespace

// --- event programs of messages ------------------------------------------------------------------------------------

bool deliverThroughEventProgram(StyleChecker &checker, EventMessage &message) {
  InterpreterW &in = checker.interpreter();
  auto setString = [&](const char16_t *suffix, std::u16string_view value) {
    StrStore name(message.prefix);
    name.appendText(suffix);
    in.variables.findOrAdd(name)->setString(value);
  };
  auto setInteger = [&](const char16_t *suffix, int64_t value) {
    StrStore name(message.prefix);
    name.appendText(suffix);
    in.variables.findOrAdd(name)->setInteger(value);
  };
  StrStore categoryName;
  program_messages::getCategoryName(in, categoryName, message.category);
  setString(u"msgcat", categoryName.view());
  for (const auto &[suffix, value] : message.extraStrings)
    if (suffix) setString(suffix, value);
  setString(u"msgtext", message.text.view());
  setInteger(u"msgflags", message.flags);
  setInteger(u"msgid", message.msgid);
  setInteger(u"msgtype", message.type);
  checker.runEventProgram(StrStore(message.program), -1, InterpreterW::allowMissing);
  auto read = [&](const char16_t *suffix, int64_t fallback) {
    StrStore name(message.prefix);
    name.appendText(suffix);
    return variableInteger(in, name.view(), fallback);
  };
  message.flags = static_cast<int32_t>(read(u"msgflags", message.missingFlags));
  message.msgid = static_cast<int32_t>(read(u"msgid", message.missingMsgid));
  message.type = static_cast<uint32_t>(read(u"msgtype", message.missingType));
  StrStore textName(message.prefix);
  textName.appendText(u"msgtext");
  const VarStore *text = in.variables.find(textName.view());
  message.text = StrStore();
  if (text && text->isString()) message.text.appendUnicodeString(text->stringView());
  if (message.dropWhenEven ? !(message.flags & 1) : message.flags == 0) return false;
  StrStore categoryVariable(message.prefix);
  categoryVariable.appendText(u"msgcat");
  const VarStore *category = in.variables.find(categoryVariable.view());
  program_messages::addMessageWithCategoryValue(in, message.flags, message.msgid, message.type, category,
                                                message.text, &message.where);
  return true;
}

// --- CSS-wide keywords ---------------------------------------------------------------------------------------------

bool StyleChecker::checkCssWideKeyword(const StyleToken &token, uint32_t flags) {
  const std::u16string_view text = token.text();
  if (text.size() < 5 || text.size() > 12) return false;
  if (token.isQuoted() && !(flags & 0x1)) return false;
  struct Keyword {
    std::u16string_view word;
    std::optional<CssCounter> counter; // none: no note
    int32_t limit;
    CssMessage message;
    const char16_t *hint;
  };
  static constexpr Keyword keywords[] = {
      {u"inherit", {}, 0, CssMessage::unsetSupport, nullptr},
      {u"unset", CssCounter::csswide_unset_keyword_used_msgcount, 1, CssMessage::unsetSupport, u"unset value"},
      {u"initial", CssCounter::csswide_initial_keyword_used_msgcount, 1, CssMessage::initialSupport,
       u"initial value"},
      {u"revert", CssCounter::csswide_revert_keyword_used_msgcount, 3, CssMessage::revertSupport, u"revert value"},
      {u"revert-layer", CssCounter::csswide_revert_layer_keyword_used_msgcount, 3, CssMessage::revertLayerSupport,
       u"revert-layer"},
  };
  for (const Keyword &keyword : keywords) {
    if (!ascii_names::equalsNoCase(text, keyword.word)) continue;
    if (!keyword.counter || (flags & 0x2) || !markup::isLegacyEnabled(engine)) return true;
    const Location where = StyleObject::messageLocationOf(token);
    if (where.line < 0 && where.column < 0) return true; // a keyword the checker made itself
    if (incrementCounter(*keyword.counter) > keyword.limit) return true;
    StrStore message = cssMessageText(keyword.message);
    if (extraInformation()) values::appendSupportHintText(message, keyword.hint, 0);
    values::appendMessageLimitNote(message, static_cast<uint64_t>(keyword.limit));
    addCssEntry(*this, 3, keyword.message, message, where);
    return true;
  }
  return false;
}

// --- the runner ----------------------------------------------------------------------------------------------------

namespace {

// The checker, run so that an exception inside it is reported once and counts as a failed check.
bool runGuarded(StyleChecker &checker, StyleObject &object, const ValueCheckRef &check) {
  try {
    return check(object);
  } catch (const std::exception &) {
  } catch (...) {
  }
  const StrStore text = cssMessageText(CssMessage::checkerFailed, {object.name.text()});
  addCssEntry(checker, 1027, CssMessage::checkerFailed, text, object.getOuterMessageLocation(), true);
  // The same line for whoever reads the debug log (never standard output: it may carry FastCGI records).
  if (EngineGlobals *globals = engineGlobals(); globals && (globals->debugLogFlags & GlobalConfigClass::debugLogOn))
    DebugLog(*globals, text.c_str());
  return false;
}

// A value that calls a substitution function anywhere is known only in the browser, so its grammar is not run; the
// functions it calls are still checked, each with its own arguments. A custom property's value is any balanced token
// sequence whatever it calls, and keeps its check. Answers whether the value was settled so.
bool settleSubstitutedValue(StyleChecker &checker, StyleObject &object) {
  if (object.name.text().starts_with(u"--") || !checker.checkVarUsage(object)) return false;
  checker.explainInvalidTokens(object);
  object.stateFlags |= StyleObject::Accepted;
  return true;
}

} // namespace

void StyleChecker::runCheckFunc(StyleObject &object, ValueCheckRef check, int32_t flags) {
  if (!object.tokenized()) object.tokenize();
  const bool quiet = (object.contextFlags & StyleObject::Quiet) != 0;
  bool ok = false;
  StyleToken *first = object.tokens.empty() ? nullptr : &object.tokens.front();
  if (first) {
    if ((flags & 0x4) && checkCssWideKeyword(*first, 0)) {
      if (quiet) return;
      StrStore text = cssMessageText(CssMessage::wideKeywordNotAllowed, {object.getContextKindName(), first->text()});
      appendValueReferenceNote(*this, object, text, 2);
      if (text.view().ends_with(u' ')) text = StrStore(size_t{0}, text.view().substr(0, text.view().size() - 1));
      addCssEntry(*this, 3, CssMessage::wideKeywordNotAllowed, text, object.getOuterMessageLocation(), true);
      return;
    }
    bool failedQuoted = false;
    if (checkCssWideKeyword(*first, 1)) {
      if (first->isQuoted()) {
        ok = runGuarded(*this, object, check);
        if (!ok) {
          failedQuoted = true;
          if (!quiet) {
            addCssEntry(*this, 3, CssMessage::quotedWideKeyword,
                        cssMessageText(CssMessage::quotedWideKeyword, {first->text()}),
                        StyleObject::messageLocationOf(*first));
          }
        }
      } else {
        ++object.cursor;
        ok = true;
      }
    } else if (settleSubstitutedValue(*this, object)) {
      return;
    } else {
      ok = runGuarded(*this, object, check);
    }
    if (ok && !failedQuoted) {
      if (!(object.stateFlags & StyleObject::NotCheckable)) {
        object.syncTextPosition();
        StyleText text = valueTextOf(object);
        if (lexer.checkNoExtraText(&object, text, nullptr, nullptr, 0xF) != 0) ok = false;
      }
      if (ok) {
        object.stateFlags |= StyleObject::Accepted;
        if (!quiet) checkMathFunctionTokens(object);
        return;
      }
    }
  }
  // The value failed.
  explainInvalidTokens(object);
  if (checkVarUsage(object)) {
    object.stateFlags |= StyleObject::Accepted;
    return;
  }
  if (((object.stateFlags & StyleObject::EmptyAccepted) && object.tokens.empty()) ||
      (object.stateFlags & StyleObject::NotCheckable)) {
    object.stateFlags |= StyleObject::Accepted;
    return;
  }
  if (quiet) return;
  if (!(object.contextFlags & StyleObject::NoInvalidMessage))
    reportInvalidValue(*this, object, object.getOuterMessageLocation(), -1, nullptr);
  suggestHashForColor(object);
}

void StyleChecker::explainInvalidTokens(StyleObject &object) {
  // Only messages come of it: a quiet trial learns nothing more from a second look at its functions.
  if (object.contextFlags & StyleObject::Quiet) return;
  // Functions whose arguments were examined already (or were reported) are passed over, so a function met while
  // its own arguments are under check is not dispatched again.
  checkFunctionTokens(object);
}

void StyleChecker::suggestHashForColor(StyleObject &object) {
  const std::u16string_view name = object.name.text();
  bool colour = false;
  for (size_t i = 0; i + 5 <= name.size() && !colour; ++i) colour = ascii_names::equalsNoCase(name.substr(i, 5), u"color");
  if (!colour) return;
  std::u16string_view value = object.value.text();
  if (ascii_names::equalsNoCase(value, u"auto")) return;
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.size() != 3 && value.size() != 4 && value.size() != 6 && value.size() != 8) return;
  for (char16_t c : value) {
    const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    if (!hex) return;
  }
  addCssEntry(*this, 3, CssMessage::hexColourHint, cssMessageText(CssMessage::hexColourHint, {value}),
              object.getOuterMessageLocation());
}

// --- the invalid-value message -------------------------------------------------------------------------------------

void fillValueNoteSubject(CssRunContext &checker, StyleObject &object, CssRefNoteSubject &subject) {
  subject.name = object.name.text();
  if (object.name.hasUnprefixedName()) subject.unprefixedName = object.name.unprefixedName();
  subject.namePrefixId = object.prefixId;
  subject.valueText = object.value.text();
  const uint8_t kind = object.effectiveContextKind();
  subject.contextKind = kind ? kind : 1;
  subject.atRulePrefixId = object.contextPrefixId;
  subject.propertyId = object.propertyIdValue();
  subject.functionValue = (object.stateFlags & StyleObject::FunctionArguments) != 0;
  subject.lengthTested = (object.stateFlags & StyleObject::LengthTested) != 0;
  subject.kindWord = object.getContextKindName();
  subject.engine = &checker.engine;
  subject.context = &object;
  subject.invalidValueMessage = [](void *context, StrStore &text) {
    int32_t result = 0;
    static_cast<StyleObject *>(context)->formatInvalidValueMessage(text, true, nullptr, false, &result);
    return result == 3 ? 2 : result; // 1: the missing-number hint spoke; 2: another property was suggested
  };
  subject.missingNumberHint = [](void *context, StrStore &text) {
    StyleObject &value = *static_cast<StyleObject *>(context);
    if (StyleChecker *owner = value.getStyleChecker()) owner->lexer.appendMissingNumberHint(text, value.value.text());
  };
}

bool hasValueReferenceEntry(CssRunContext &checker, StyleObject &object) {
  CssRefStore *store = cssRefStoreOf(checker.configuration());
  if (!store) return false;
  CssRefNoteSubject subject;
  fillValueNoteSubject(checker, object, subject);
  return store->findEntryForObject(subject) != nullptr;
}

void appendValueReferenceNote(CssRunContext &checker, StyleObject &object, StrStore &out, int32_t mode) {
  CssRefStore *store = cssRefStoreOf(checker.configuration());
  if (!store) {
    // Without a reference the invalid value's own sentence stands alone.
    if ((mode & CSSREF_NOTE_MISSING_VALUE) && !(object.stateFlags & StyleObject::FunctionArguments))
      object.formatInvalidValueMessage(out, true, nullptr, false, nullptr);
    return;
  }
  CssRefNoteSubject subject;
  fillValueNoteSubject(checker, object, subject);
  StrStore note;
  store->appendValueNote(note, subject, mode);
  out.appendStore(note);
}

void reportInvalidValue(StyleChecker &checker, StyleObject &object, const Location &where, int32_t msgid,
                        const StrStore *text) {
  if (checker.documentKind() == 8 || checker.checkVarUsage(object)) return;
  StrStore note;
  if (!text) appendValueReferenceNote(checker, object, note, checker.extraInformation() ? 16 : 80);
  addInvalidValueMessage(checker, object, text ? *text : note, where, msgid, 64);
}

void addInvalidValueMessage(StyleChecker &checker, StyleObject &object, const StrStore &text, const Location &where,
                            int32_t msgid, int32_t category) {
  EventMessage message;
  message.program = u"onCSSInvalidValueMessage";
  message.prefix = u"oicvm_";
  message.text = text;
  message.category = category;
  message.msgid = msgid < 0 ? -1 : msgid;
  message.where = where;
  message.missingFlags = -1;
  message.dropWhenEven = true;
  message.extraStrings[0] = {u"property", object.name.text()};
  message.extraStrings[1] = {u"value", object.value.text()};
  deliverThroughEventProgram(checker, message);
}

void DeclarationArgs::runValueCheck(ValueCheckRef check) { runValueCheck(check, 0); }

void DeclarationArgs::runValueCheck(ValueCheckRef check, int32_t flags) {
  if (StyleChecker *checker = styleObject ? styleObject->getStyleChecker() : nullptr)
    checker->runCheckFunc(*styleObject, check, flags);
}
