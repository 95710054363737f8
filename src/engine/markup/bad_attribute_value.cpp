// The bad-value report of one attribute part: the error that says what is wrong with the value and what was
// expected, which a configuration program named onInvalidAttValueMessage may rewrite or suppress ("oiavm_"
// variables), and the thinning of the expected value kinds that the "expected value" sentence names.
//
// Message texts hold the attribute's value as written; the results writers escape it for their forms.
#include <cstdint>
#include <string_view>

#include "base/int_store.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/config/value_types.h"
#include "engine/core/event_kinds.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_checks.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "platform/text.h"

namespace markup {

namespace {

constexpr int64_t quotedValueLimit = 140;
constexpr int64_t quotedValueKept = 137;
// Flag bits of the part.
constexpr uint32_t flagSkip = 0x40;
constexpr uint32_t flagBlank = 0x400;
constexpr uint32_t flagNegative = 0x1000;
constexpr uint32_t flagZero = 0x2000;
constexpr uint32_t flagBothListed = 0x4000;

constexpr const char16_t *emptyHrefCounter = u"href_value_empty_string_warn_msgcount";
constexpr const char16_t *programName = u"onInvalidAttValueMessage";

bool isHtmlSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

bool holdsHtmlSpace(std::u16string_view text) {
  for (char16_t c : text)
    if (isHtmlSpace(c)) return true;
  return false;
}

bool isBlank(std::u16string_view text) {
  for (char16_t c : text)
    if (!isHtmlSpace(c)) return false;
  return true;
}

// "#RRGGBB" for a value of three or six hexadecimal digits with an optional '#', else empty.
void sixDigitColour(std::u16string_view value, StrStore &out) {
  out.clear();
  if (!value.empty() && value[0] == u'#') value.remove_prefix(1);
  if (value.size() != 3 && value.size() != 6) return;
  bool upper = false;
  for (char16_t c : value) {
    if (!u16::isXDigit(c)) return;
    upper = upper || (c >= u'A' && c <= u'F');
  }
  out.appendChar(u'#');
  for (char16_t c : value) {
    const char16_t digit = upper ? c : static_cast<char16_t>(c >= u'A' && c <= u'F' ? c + 32 : c);
    out.appendChar(digit);
    if (value.size() == 3) out.appendChar(digit);
  }
}

// The identifying attributes of the current tag's element ("(with ...) "), or nothing.
void appendIdentifiers(MarkupRun &run, ValEngine &engine, StrStore &text) {
  KZNodeClass *element = run.currentToken->tagParts.structureElement;
  if (!element) return;
  // The identifying attributes are read from the element's node, which receives the tag's attributes first.
  addTagAttributesToNode(run, engine);
  StrStore identifiers;
  appendElementIdentifiers(identifiers, element, identifyAll);
  text.appendStore(identifiers);
}

// onInvalidAttValueMessage: a missing flags variable is -1 and an empty one suppresses; a number may stand as the
// prepended text. Its category variable is set before the program is looked up and read after it either way.
using rewording::ReadBack;
using rewording::Role;
constexpr rewording::HookVariable invalidValueVariables[] = {
    {u"oiavm_msgflags", Role::flags, ReadBack::flagsMissingIsMinusOneEmptySuppresses},
    {u"oiavm_msgid", Role::id, ReadBack::numberMissingIsMinusOne},
    {u"oiavm_msgtext", Role::text, ReadBack::textStringElseEmpty},
    {u"oiavm_msgtextprepend", Role::prepend, ReadBack::textStringOrNumberElseKeeps},
    {u"oiavm_msgtextappend", Role::append, ReadBack::textStringElseEmpty},
    {u"oiavm_msgtype", Role::type, ReadBack::numberMissingIsMinusOne},
};
constexpr rewording::RewordingHook invalidValueHook{programName, invalidValueVariables, rewording::Join::word};

} // namespace

void pruneExpectedValueKinds(ValEngine &engine, TagDis &part) {
  CfgStore &configuration = *engine.configuration;
  IntStore &ids = part.consideredValueIds;
  const bool xmlBased = engine.isXMLTypeDoc();
  bool urlSeen = false;
  bool again = true;
  while (again) {
    again = false;
    for (int64_t i = 0; i < ids.count;) {
      const int32_t id = ids[i];
      const int64_t kind = configuration.getItemKind(CfgStore::tableValues, CfgStore::byId, id);
      bool removeIt = false;
      for (int64_t j = i + 1; j < ids.count && !removeIt; ++j) removeIt = ids[j] == id;
      if ((kind == ValueType::uri || kind == ValueType::uriNonEmpty) && !urlSeen) {
        urlSeen = true;
        again = true;
      }
      if (urlSeen && (kind == ValueType::string || kind == ValueType::alphanumString)) removeIt = true;
      if (kind == ValueType::ignoreValue || kind == ValueType::cfSixDigitHex || kind == ValueType::coldFusionVariable ||
          kind == ValueType::notNegative || kind == ValueType::notZero || kind == ValueType::notZero2)
        removeIt = true;
      if (kind == ValueType::noValue && xmlBased) removeIt = true;
      if (!removeIt) {
        ++i;
        continue;
      }
      if (!ids.removeAt(i)) return;
    }
  }
}

void reportInvalidAttributeValue(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex) {
  if (part.flags & flagSkip) return;
  if (!engine.configuration) return;
  CfgStore &configuration = *engine.configuration;
  TagDisArray &parts = run.currentToken->tagParts;
  const StrStore &attributeName = partNameAsWritten(part);
  const char16_t *A = attributeName.c_str();
  const char16_t *E = parts.part0 ? parts.part0->name.c_str() : u"";
  const std::u16string_view a(A ? A : u""), e(E ? E : u"");
  const bool aria = attributeName.beginsWithNoCase(u"aria-");
  const bool extended = engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
  const std::u16string_view raw = part.value.view();
  int32_t msgid = -1;
  StrStore T;
  StrStore D;
  if (!raw.empty()) {
    const bool both = (part.flags & flagBothListed) != 0;
    if ((part.flags & flagNegative) && !both) {
      appendMarkupText(MarkupMessage::negativeValue, {a, e, part.value.view()}, T);
    } else if ((part.flags & (flagNegative | flagZero)) && both) {
      appendMarkupText(MarkupMessage::notPositiveValue, {a, e, part.value.view()}, T);
    } else if ((part.flags & flagZero) && !both) {
      appendMarkupText(MarkupMessage::zeroValue, {a, e, part.value.view()}, T);
    } else {
      if (attributeName.equalsTextNoCase(u"aria-label")) msgid = markupids::idAriaLabelBad;
      else if (attributeName.equalsTextNoCase(u"aria-modal")) msgid = markupids::idAriaModalBad;
      StrStore shown;
      if (static_cast<int64_t>(raw.size()) > quotedValueLimit)
        shown.appendChars(raw.data(), static_cast<size_t>(quotedValueKept)).appendText(u"...");
      else
        shown.appendStore(part.value);
      appendMarkupText(MarkupMessage::badValue, {shown.view(), a, e}, T);
      appendIdentifiers(run, engine, T);
      T.trimRight();
      if (viewEquals(std::u16string_view(E), u"li", true)) {
        const KZNodeClass *current = engine.getCurrentElementNode(0);
        appendMarkupText(MarkupSentence::withParentElement,
                         {current ? current->elementNameView() : std::u16string_view()}, T);
      }
      T.appendChar(u'.');
    }
    if (part.flags & flagBlank) T.appendWord(u"The value must not contain only whitespace.");
  } else {
    if (attributeName.equalsTextNoCase(u"aria-label")) msgid = markupids::idAriaLabelEmpty;
    else if (attributeName.equalsTextNoCase(u"aria-modal")) msgid = markupids::idAriaModalEmpty;
    appendMarkupText(MarkupMessage::attributeOfThisElement, {a, e}, T);
    appendIdentifiers(run, engine, T);
    T.appendText(markupSentence(part.hasValue ? MarkupSentence::emptyOrMissingValue : MarkupSentence::needsValue));
  }

  const IntStore fullIds(part.consideredValueIds);
  pruneExpectedValueKinds(engine, part);
  const int64_t n = part.consideredValueIds.count;
  uint32_t type = program_messages::storeError;
  int32_t category = 0;
  const char16_t *counter = nullptr;
  int32_t counterLimit = 0;
  const bool quoted = part.quoteKind == TagDis::doubleQuoted || part.quoteKind == TagDis::singleQuoted;
  const bool slashNote = !raw.empty() && raw.back() == u'/' && (!part.hasValue || !quoted) &&
                         partIndex == parts.partCount - 1;
  bool colourNoteAllowed = false;
  bool emptyUrl = false; // the empty string is a valid URL: no "needs a value" error beside the note
  int32_t described = 0;
  if (slashNote) {
    D.setString(markupSentence(MarkupSentence::missingSpaceBeforeSlash));
  } else {
    const int64_t kind =
        n == 1 ? configuration.getItemKind(CfgStore::tableValues, CfgStore::byId, part.consideredValueIds[0]) : -1;
    if (n == 1 && kind == ValueType::booleanHtml5 && extended) {
      D.setString(markupSentence(MarkupSentence::booleanAttribute));
      if (engine.isXMLTypeDoc()) {
        appendMarkupText(MarkupSentence::xmlBooleanValues, {a}, D);
        if (part.valueText().equalsTextNoCase(A) && part.valueText().view() != attributeName.view())
          appendMarkupText(MarkupSentence::caseSensitiveBooleanValue, {a}, D);
      } else {
        appendMarkupText(MarkupSentence::htmlBooleanValues, {a}, D);
      }
      if (part.hasValue && holdsHtmlSpace(part.valueText().view()))
        D.appendText(markupSentence(MarkupSentence::noSurroundingWhitespace));
      else
        D.appendText(markupSentence(MarkupSentence::noTrueFalseValues));
    } else if (n >= 2) {
      StrStore X;
      configuration.describeAllowedValues(CfgStore::tableValues, part.consideredValueIds, X, 2, 0, &described,
                                          &fullIds);
      if (X.view() == u"\"false\" or \"true\".") X.setString(u"\"true\" or \"false\".");
      if (X.equalsTextNoCase(u"a non-empty string.")) D.appendText(markupSentence(MarkupSentence::expectedNonEmpty));
      else appendMarkupText(MarkupSentence::expectedOneOf, {X.view()}, D);
      colourNoteAllowed = true;
    } else if (n == 1 && kind == ValueType::noValue) {
      if (!engine.isXMLTypeDoc()) {
        T.clear();
        appendMarkupText(MarkupMessage::attributeOfThisElement, {a, e}, T);
        appendIdentifiers(run, engine, T);
        T.appendText(markupSentence(MarkupSentence::shouldHaveNoValue));
        appendMarkupText(extended ? MarkupSentence::nameByItself : MarkupSentence::useNameOnly, {a}, D);
      }
    } else if (n == 1 && kind == ValueType::uri) {
      if (!part.hasValue || raw.empty() || isBlank(part.valueText().view())) {
        if (attributeName.equalsTextNoCase(u"href")) {
          if (run.currentToken->hasAttribute(u"onclick")) return;
          msgid = markupids::idEmptyHref;
          counter = emptyHrefCounter;
          counterLimit = markupids::emptyHrefLimit;
        } else if (attributeName.equalsTextNoCase(u"resource")) {
          msgid = markupids::idEmptyResource;
        } else if (attributeName.view() == u"xlink:href") {
          msgid = markupids::idEmptyXlinkHref;
        }
        D.appendText(markupSentence(MarkupSentence::emptyUrlNote));
        type = program_messages::storeWarning;
        category = markupids::categoryEmptyUrl;
        emptyUrl = true;
      }
    } else if (n == 1) {
      StrStore X;
      configuration.describeAllowedValues(CfgStore::tableValues, part.consideredValueIds, X, 2, 0, &described,
                                          &fullIds);
      D.appendWord(u"The expected value is ").appendStore(X);
      colourNoteAllowed = true;
    }
  }
  if (colourNoteAllowed && (described & CfgStore::describedHexColor)) {
    StrStore colour;
    sixDigitColour(part.valueText().view(), colour);
    if (colour.length > 0) {
      D.clear();
      appendMarkupText(MarkupSentence::shortColourForm, {colour.view()}, D);
    }
  }
  if (raw.empty() && !emptyUrl) part.noteReportedMessage(markupids::msgAttributeNeedsValue);
  part.flags |= TagDis::validatedMarkB;

  int64_t flags = program_messages::deliver;
  if (aria) {
    if (engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking))
      flags |= program_messages::fromAccessibility;
    category = markupids::categoryAria;
  }
  StrStore categoryName;
  if (category) program_messages::getCategoryName(*engine.interpreter, categoryName, category);
  if (counter) {
    appendMessageLimitNote(D, counterLimit);
    if (incrementCounter(engine, counter) > counterLimit) flags &= ~int64_t{program_messages::deliver};
  }

  InterpreterW &interpreter = *engine.interpreter;
  SymbolValueStore &variables = interpreter.variables;
  variables.setString(u"oiavm_msgcat", categoryName);
  rewording::HookMessage message;
  message.text = std::move(T);
  message.append = std::move(D);
  message.flags = flags;
  message.id = msgid;
  message.type = type;
  AttributeHookRunner runner(run, attributeName.view(), partIndex, EventKind::attributeValue);
  int64_t programIndex = run.events[MarkupEvent::invalidAttValueMessage];
  rewording::runRewordingHook(engine, invalidValueHook, message, runner, &programIndex);
  if (message.dropped || !(message.flags & program_messages::deliver)) return;
  Location where = part.hasValue && part.value.hasLocationData() ? part.getValueLocation() : partNameLocation(part);
  if (!(part.hasValue && part.value.hasLocationData())) where.length = static_cast<int64_t>(attributeName.length);
  const VarStore *categoryValue = variables.find(std::u16string_view(u"oiavm_msgcat"));
  program_messages::addMessageWithCategoryValue(interpreter, static_cast<int32_t>(message.flags),
                                                static_cast<int32_t>(message.id), static_cast<uint32_t>(message.type),
                                                categoryValue, message.text, &where);
}

} // namespace markup
