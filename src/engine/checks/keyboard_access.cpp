// runProgram(19) and (31): the accesskey attribute (its use, its tokens, keys repeated within the value and across
// the document, several keys in one value) and the tabindex attribute (zero on interactive elements, positive and
// negative values, an order that goes backwards, values used twice).
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "base/value_syntax.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/array_checks.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/checks_run.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/content_kinds.h"
#include "engine/document/document_run.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/values/message_notes.h"
#include "platform/text.h"

namespace checks {

namespace {

using View = std::u16string_view;

// The help links of the messages.
constexpr const char16_t *accesskeyTutorialAddress = u"https://webaim.org/techniques/keyboard/accesskey#spec";
constexpr const char16_t *tabindexHelp1 = u"https://www.tarnwickworks.example/brindle/help/index.html?ti1.htm";
constexpr const char16_t *tabindexHelp2 = u"https://www.tarnwickworks.example/brindle/help/index.html?ti2.htm";
constexpr const char16_t *tabindexHelp3 = u"https://www.tarnwickworks.example/brindle/help/index.html?ti3.htm";
constexpr const char16_t *techniqueF44Address = u"https://www.w3.org/TR/WCAG20-TECHS/F44.html";

// Message flags: delivered, and delivered as an accessibility message.
constexpr int32_t plain = program_messages::deliver;
constexpr int32_t accessibility = program_messages::deliver | program_messages::fromAccessibility;
constexpr int32_t generalAccessibilityCategory = 4;  // GENACCESS
constexpr int32_t html5CompatibilityCategory = 25;   // GENCOMPATHTML5
constexpr int32_t tabOrderCategory = 29;             // WCAG 2.0 or general accessibility
constexpr int32_t mayNotBeIntendedCategory = 46;     // MAYNOTBEINTENDEDCAT

constexpr int64_t repeatedKeyLimit = 3;
constexpr int64_t multipleKeysLimit = 3;
constexpr int64_t tabindexLimit = 3;

bool accessibilityOn(const ValEngine &engine) {
  return engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking);
}

bool extendedInfo(const ValEngine &engine) {
  return engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
}

bool isHtmlSpace(char16_t unit) {
  return unit == u'\t' || unit == u'\n' || unit == u'\f' || unit == u'\r' || unit == u' ';
}

// As StrStore::appendWord, with the sentence's length known: a space between two words when neither side has one.
void appendSentence(StrStore &text, ChecksSentence sentence) {
  const View words = checksSentenceView(sentence);
  if (words.empty()) return;
  if (!text.isEmpty() && words.front() != u' ' && text.view().back() != u' ') text.appendChar(u' ');
  text.appendUnicodeString(words);
}

// The text of a message entry with its arguments.
StrStore entryText(ChecksMessage message, std::initializer_list<View> args) {
  StrStore text;
  appendMessageText(checksMessage(message).text, args, text);
  return text;
}

// The place of a message about attribute index: its value, or the attribute when it has none.
Location attributePlace(InterpreterW &in, int64_t index) {
  const TagDis *part = markupRunOf(*in.engine).currentToken->tagParts.part(index);
  return part ? part->getValueLocation() : Location();
}

// The element guard of both checks: false when there is no element node or the node is the one the variable holds
// (it was handled); otherwise the variable takes the node.
bool firstCallForElement(InterpreterW &in, const char16_t *variableName) {
  KZNodeClass *node = currentElementNode(in);
  if (!node) return false;
  ValueClass *last = in.variables.findOrAdd(std::u16string_view(variableName));
  if (last->type == VarStore::typeNode && last->node == node) return false;
  last->setNode(node);
  return true;
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The length in units of the code point at the start of text (a surrogate pair is one code point).
size_t codePointLength(View text) {
  return text.size() >= 2 && isHighSurrogate(text[0]) && isLowSurrogate(text[1]) ? 2 : 1;
}

// --- accesskey -------------------------------------------------------------------------------------------------------

void checkDuplicateAccesskey(InterpreterW &in, int64_t attributeIndex, View key) {
  ValEngine &engine = *in.engine;
  // A key of a surrogate pair lies above U+FFFF and is never counted; a single unit is upper-cased without regard
  // to the process locale.
  const char32_t upper = key.size() == 2 ? 0x10000 : u16::toUpper(key[0]);
  int32_t uses = 0;
  if (upper >= 1 && upper <= 255) {
    uses = ++documentRunOf(engine).accessKeyCounts[upper];
    if (uses == 1) return;
  } else {
    // Keys outside 1 to 255 are listed, compared ignoring case as the counted ones are.
    VarStore *used = in.variables.findOrAdd(std::u16string_view(u"accesskeyusedarray"));
    const StrStore keyText(key.size() + 1, key);
    if (!used->isArray() || used->arraySearch(keyText.c_str(), 0, false) < 0) {
      used->arrayPushString(keyText);
      return;
    }
  }
  if (incrementNamedCounter(in, u"accesskeyusederrormsgdisplayedfor_", key, u"_msgcount") > repeatedKeyLimit) return;
  StrStore useNumber;
  if (uses > 0) useNumber.appendText(u" (this is use #").appendInt64(uses).appendText(u")");
  StrStore text = entryText(ChecksMessage::accesskeyRepeated, {key, useNumber.view()});
  if (extendedInfo(engine)) appendSentence(text, ChecksSentence::accesskeyCaseNote);
  appendSentence(text, ChecksSentence::accesskeyLimit);
  const Location where = attributePlace(in, attributeIndex);
  if (accessibilityOn(engine))
    program_messages::addMessage(in, accessibility, checks_ids::msgAccesskeyRepeatedAcc, program_messages::storeWarning,
                                 generalAccessibilityCategory, text, &where);
  else
    program_messages::addMessage(in, plain, checks_ids::msgAccesskeyRepeated, program_messages::storeWarning, 0, text,
                                 &where);
}

// The notice that the document uses accesskeys, once per document.
void noticeAccesskeys(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  StrStore text(checksSentence(ChecksSentence::accesskeysUsed));
  if (extendedInfo(engine)) appendSentence(text, ChecksSentence::accesskeyProblems);
  engine.appendVisitForMoreInfo(text, accesskeyTutorialAddress, 1);
  if (accessibilityOn(engine))
    program_messages::addMessage(in, accessibility, checks_ids::msgAccesskeysUsedAcc, program_messages::storeComment,
                                 generalAccessibilityCategory, text, nullptr);
  else
    program_messages::addMessage(in, plain, checks_ids::msgAccesskeysUsed, program_messages::storeComment, 0, text,
                                 nullptr);
}

// The value split at spaces into an array, empty pieces left out.
void splitAtSpaces(View value, VarStore &array) {
  array.setType(VarStore::typeArray);
  size_t start = 0;
  while (start <= value.size()) {
    size_t end = value.find(u' ', start);
    if (end == View::npos) end = value.size();
    if (end > start) {
      const View piece = value.substr(start, end - start);
      array.arrayPushString(StrStore(piece.size() + 1, piece));
    }
    start = end + 1;
  }
}

void reportMultipleKeys(InterpreterW &in, const StrStore &attribute, const Location &where) {
  ValEngine &engine = *in.engine;
  StrStore text = entryText(ChecksMessage::accesskeyMultipleKeys, {attribute.view()});
  engine.appendVisitForMoreInfo(text, accesskeyTutorialAddress, 0);
  const bool html5 = !markupRunOf(engine).tree.foreignDocument &&
                     (engine.docTypeFlags & (doctype::notYetClassified | doctype::html5Mask));
  int32_t id = checks_ids::msgAccesskeyMultipleHtml5;
  uint32_t type = program_messages::storeWarning;
  if (!html5) {
    appendSentence(text, ChecksSentence::accesskeyPreHtml5);
    if (engine.runFlags & ValEngine::runStandardsMode) {
      program_messages::addMessage(in, plain, checks_ids::msgAccesskeyMultipleStandards, program_messages::storeError,
                                   html5CompatibilityCategory, text, &where);
      return;
    }
    id = checks_ids::msgAccesskeyMultiplePreHtml5;
  }
  if (incrementCounter(in, u"accesskeyhtml5multikey_msgcount") > multipleKeysLimit) return;
  values::appendMessageLimitNote(text, multipleKeysLimit);
  program_messages::addMessage(in, plain, id, type, html5CompatibilityCategory, text, &where);
}

// Whether the element is an item of a composite widget whose roles take the roving tab stop of the ARIA authoring
// practices (tabs, radio buttons, menu items, options, tree items, grid cells): tabindex="-1" on the items that are
// not the current one is how the pattern is written.
bool rovingTabStopItem(InterpreterW &in) {
  const int64_t index = in.getAttIndex(u"role");
  if (in.errorInfo.hasError() || index <= 0) return false;
  const StrStore role(in.getAttValue(index));
  if (in.errorInfo.hasError()) return false;
  View value = role.view();
  while (!value.empty() && u16::isHtmlSpace(value.front())) value.remove_prefix(1);
  size_t end = 0;
  while (end < value.size() && !u16::isHtmlSpace(value[end])) ++end;
  const View first = value.substr(0, end);
  for (View item : {View(u"tab"), View(u"radio"), View(u"menuitem"), View(u"menuitemcheckbox"),
                    View(u"menuitemradio"), View(u"option"), View(u"treeitem"), View(u"gridcell")})
    if (markup::equalsNoCase(first, item)) return true;
  return false;
}

} // namespace

void checkAccesskey(InterpreterW &in) {
  if (incrementCounter(in, u"accesskeyused_msgcount") == 1) noticeAccesskeys(in);
  if (in.errorInfo.hasError()) return;
  const int64_t index = in.getAttIndex(u"accesskey");
  if (in.errorInfo.hasError() || index <= 0) return;
  if (!firstCallForElement(in, u"accesskeyattprogram_lastnodeprocessed")) return;
  const StrStore &name = in.getAttNameStore(index);
  const StrStore value(in.getAttValue(index));
  if (in.errorInfo.hasError()) return;
  const View units = value.view();
  if (units.empty()) return;
  const Location where = attributePlace(in, index);
  const bool leadingSpace = isHtmlSpace(units.front());
  int64_t keys = 0;
  View lastKey;
  for (size_t at = 0; at < units.size();) {
    if (isHtmlSpace(units[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < units.size() && !isHtmlSpace(units[end])) ++end;
    const View token = units.substr(at, end - at);
    if (codePointLength(token) == token.size()) {
      ++keys;
      lastKey = token;
    } else {
      const StrStore text = entryText(ChecksMessage::accesskeyTokenTooLong, {token, name.view()});
      program_messages::addMessage(in, plain, checks_ids::msgAccesskeyTokenTooLong, program_messages::storeError, 0,
                                   text, &where);
    }
    at = end;
  }
  if (keys == 1) {
    checkDuplicateAccesskey(in, index, lastKey);
  } else if (keys >= 2) {
    VarStore tokens;
    splitAtSpaces(units, tokens);
    if (array_checks::checkArrayRP(in, 1, array_checks::repeatedValues, tokens, nullptr) == 0) {
      const StrStore *list = in.variables.getString(u"checkarray1duplist");
      const StrStore text =
          entryText(ChecksMessage::accesskeyDuplicateTokens, {name.view(), list ? list->view() : View()});
      if (accessibilityOn(*in.engine))
        program_messages::addMessage(in, accessibility, checks_ids::msgAccesskeyDuplicateTokensAcc,
                                     program_messages::storeError, generalAccessibilityCategory, text, &where);
      else
        program_messages::addMessage(in, plain, checks_ids::msgAccesskeyDuplicateTokens, program_messages::storeError,
                                     0, text, &where);
    }
  }
  if (leadingSpace) {
    StrStore text = entryText(ChecksMessage::accesskeyLeadingSpace, {name.view()});
    if (keys == 0) appendSentence(text, ChecksSentence::accesskeyNoValidKeys);
    program_messages::addMessage(in, plain,
                                 keys == 0 ? checks_ids::msgAccesskeyOnlySpace : checks_ids::msgAccesskeyLeadingSpace,
                                 program_messages::storeError, 0, text, &where);
  }
  if (keys >= 2) reportMultipleKeys(in, name, where);
}

void checkTabindex(InterpreterW &in) {
  if (in.errorInfo.hasError()) return;
  const int64_t index = in.getAttIndex(u"tabindex");
  if (in.errorInfo.hasError() || index <= 0) return;
  if (!firstCallForElement(in, u"tabindexattprogram_lastnodeprocessed")) return;
  const StrStore value(in.getAttValue(index));
  if (in.errorInfo.hasError()) return;
  int64_t number = 0;
  if (!parseInt64(&number, value.c_str(), nullptr)) return;
  ValEngine &engine = *in.engine;
  const Location where = attributePlace(in, index);
  const bool accessible = accessibilityOn(engine);
  auto report = [&](int32_t flags, int32_t id, int32_t category, const StrStore &text) {
    program_messages::addMessage(in, flags, id, program_messages::storeWarning, category, text, &where);
  };
  if (number == 0 && accessible) {
    if (content_kinds::isInteractiveContent(currentElementNode(in), 2)) {
      if (incrementCounter(in, u"tabindex_value_zero_with_interact_acc_msgcount") > tabindexLimit) return;
      StrStore text = entryText(ChecksMessage::tabindexZeroInteractive, {});
      if (extendedInfo(engine)) appendSentence(text, ChecksSentence::tabindexZeroAdvice);
      values::appendMessageLimitNote(text, tabindexLimit);
      report(accessibility, checks_ids::msgTabindexZeroInteractive, generalAccessibilityCategory, text);
      return;
    }
  }
  if (accessible) {
    if (number > 0 && incrementCounter(in, u"tabindex_value_1_or_greater_acc_msgcount") <= tabindexLimit) {
      StrStore text = entryText(ChecksMessage::tabindexPositive, {});
      markup::appendVisitForMoreInfo2(engine, text, tabindexHelp2, tabindexHelp3, 0);
      values::appendMessageLimitNote(text, tabindexLimit);
      report(accessibility, checks_ids::msgTabindexPositive, generalAccessibilityCategory, text);
    }
    if (number < 0) {
      // A negative value takes an element out of the tab order: a loss only for an element that is focusable by
      // itself. On any other element (a focus target for scripts or skip links) it makes it focusable by script only.
      if (content_kinds::isInteractiveContent(currentElementNode(in), 2) && !rovingTabStopItem(in) &&
          incrementCounter(in, u"tabindex_value_neg_1_acc_msgcount") == 1) {
        StrStore text = entryText(ChecksMessage::tabindexNegative, {});
        if (extendedInfo(engine)) appendSentence(text, ChecksSentence::tabindexNegativeAdvice);
        engine.appendVisitForMoreInfo(text, tabindexHelp1, 0);
        values::appendMessageLimitNote(text, 1);
        report(accessibility, checks_ids::msgTabindexNegative, generalAccessibilityCategory, text);
      }
      return;
    }
    const ValueClass *lastVariable = in.variables.find(std::u16string_view(u"last_tabindex_value"));
    const int64_t last = lastVariable ? lastVariable->toInt() : 0;
    if (number < last) {
      const bool wcag20 = engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20);
      StrStore text = entryText(ChecksMessage::tabindexOutOfOrder,
                                {wcag20 ? View(u" [A, 2.4.3; F44]. ") : View(u". "), NumberArg(last)});
      engine.appendVisitForMoreInfo(text, techniqueF44Address, 0);
      if (wcag20)
        report(accessibility | program_messages::wcag2LevelA, checks_ids::msgTabindexOutOfOrderWcag20,
               tabOrderCategory, text);
      else
        report(accessibility, checks_ids::msgTabindexOutOfOrder, tabOrderCategory, text);
    }
    setIntegerVariable(in, u"last_tabindex_value", number);
  }
  if (number <= 0) return;
  VarStore *used = in.variables.findOrAdd(std::u16string_view(u"tabindexusedarray"));
  if (!used->isArray() || used->arraySearch(value.c_str(), 0, true) < 0) {
    used->arrayPushString(value);
    return;
  }
  if (incrementNamedCounter(in, u"tabindex_used_msg_for_", value.view(), u"_msgcount") != 1) return;
  StrStore text = entryText(ChecksMessage::tabindexRepeated, {value.view()});
  appendSentence(text, ChecksSentence::tabindexRepeatedLimit);
  report(plain, checks_ids::msgTabindexRepeated, mayNotBeIntendedCategory, text);
}

} // namespace checks
