#pragma once
// What the accessibility checks (ARIA roles, attributes and names, text alternatives, scripts and event handlers,
// form control labels) share: the option tests, the texts of the message table with their arguments, and the parts
// of the current tag. Not a published header.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/checks_messages.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks::accessibility {

using View = std::u16string_view;

// Message categories of these checks.
inline constexpr int32_t categorySection508 = 1;
inline constexpr int32_t categoryWcag10 = 2;
inline constexpr int32_t categoryAccessTips = 3;
inline constexpr int32_t categoryGeneral = 4;      // GENACCESS
inline constexpr int32_t categorySearchEngine = 21;
inline constexpr int32_t categoryWcag20 = 23;
inline constexpr int32_t categoryWcag20OrGeneral = 29;
inline constexpr int32_t categoryAria = 31;        // WAIARIA
inline constexpr int32_t categoryAriaCompatibility = 62; // WAIARIAGENCOMPATCAT

// A copy of a text.
inline StrStore textOf(View text) { return StrStore(text.size() + 1, text); }

inline bool accessibilityOn(const ValEngine &engine) {
  return engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking);
}
inline bool extendedInfo(const ValEngine &engine) {
  return engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
}
inline bool wcag20On(const ValEngine &engine) {
  return engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20);
}
inline bool searchEngineOn(const ValEngine &engine) {
  return engine.settingsFlag(settings::searchEngineFlags, settings::searchEngineMessages);
}

// The text of a message entry with its arguments, and a sentence of the table appended to a text as it is
// (sentences that begin with a space bring it along) or as a word (one space between).
inline StrStore entryText(ChecksMessage message, std::initializer_list<View> args) {
  StrStore text;
  appendMessageText(checksMessage(message).text, args, text);
  return text;
}
inline void appendSentence(StrStore &text, ChecksSentence sentence, std::initializer_list<View> args = {}) {
  appendMessageText(checksSentence(sentence), args, text);
}
inline void appendSentenceWord(StrStore &text, ChecksSentence sentence, std::initializer_list<View> args = {}) {
  StrStore part;
  appendMessageText(checksSentence(sentence), args, part);
  text.appendWord(part);
}

// The parts of the current tag (part 0 the element name).
inline const TagDisArray &currentTag(const ValEngine &engine) { return markupRunOf(engine).currentToken->tagParts; }
inline TagDisArray &currentTag(ValEngine &engine) { return markupRunOf(engine).currentToken->tagParts; }
// The first attribute of the current tag named name (any case), or null.
inline const TagDis *findAttribute(const ValEngine &engine, View name) {
  return currentTag(engine).findAttribute(name.data(), static_cast<int64_t>(name.size()));
}
inline bool hasAttribute(const ValEngine &engine, View name) { return findAttribute(engine, name) != nullptr; }

inline bool isHtmlSpace(char16_t unit) {
  return unit == u'\t' || unit == u'\n' || unit == u'\f' || unit == u'\r' || unit == u' ';
}
// text without HTML white space at its ends.
inline View trimHtmlSpace(View text) {
  while (!text.empty() && isHtmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isHtmlSpace(text.back())) text.remove_suffix(1);
  return text;
}
// text without white space (u16::isSpace, as StrStore::trim removes it) at its ends.
inline View trimSpace(View text) {
  while (!text.empty() && u16::isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && u16::isSpace(text.back())) text.remove_suffix(1);
  return text;
}
// Whether an element of the structure tree has one of the attributes that give it an accessible name of its own,
// with more than white space in its value: aria-label and aria-labelledby, and title when withTitle.
inline bool hasNamingAttribute(const KZNodeClass &element, bool withTitle) {
  for (View attribute : {View(u"aria-label"), View(u"aria-labelledby"), View(u"title")}) {
    if (attribute == u"title" && !withTitle) continue;
    const StrStore *value =
        element.getAttributeStrStoreNoCase(attribute.data(), static_cast<int64_t>(attribute.size()));
    if (value && !trimHtmlSpace(value->view()).empty()) return true;
  }
  return false;
}
// Whether a form control of the structure tree takes its accessible name from a placeholder attribute with more than
// white space in its value: a textarea, or an input whose type shows a text field (no type is the text type).
inline bool namedByPlaceholder(const KZNodeClass &control) {
  const View name = control.elementNameView();
  const bool textarea = values::equalsNoCase(name, u"textarea");
  if (!textarea && !values::equalsNoCase(name, u"input")) return false;
  const StrStore *placeholder = control.getAttributeStrStoreNoCase(u"placeholder", 11);
  if (!placeholder || trimHtmlSpace(placeholder->view()).empty()) return false;
  if (textarea) return true;
  const StrStore *type = control.getAttributeStrStoreNoCase(u"type", 4);
  if (!type) return true;
  const View value = trimHtmlSpace(type->view());
  for (View field : {View(u"text"), View(u"search"), View(u"url"), View(u"tel"), View(u"email"), View(u"password"),
                     View(u"number")})
    if (values::equalsNoCase(value, field)) return true;
  return false;
}
// Whether a form control of the structure tree has an accessible name without a label element: aria-label,
// aria-labelledby, title or (for a text field) placeholder.
inline bool namedWithoutLabel(const KZNodeClass &control) {
  return hasNamingAttribute(control, true) || namedByPlaceholder(control);
}
// Whether an attribute's value, trimmed of white space, is word ignoring case.
inline bool valueIsNoCase(const TagDis *part, View word) {
  if (!part) return false;
  const View value = trimHtmlSpace(part->value.view());
  return value.size() == word.size() && u16::compareNoCaseN(value.data(), word.data(), word.size()) == 0;
}
// The place of attribute index's name (its first character), or none; of its value.
inline Location attributeNamePlace(InterpreterW &in, int64_t index) {
  Location out;
  in.getAttLocationByIndex(out, index, 0, nullptr);
  return out;
}
inline Location attributeValuePlace(const ValEngine &engine, int64_t index) {
  const TagDis *part = currentTag(engine).part(index);
  return part ? part->getValueLocation() : Location();
}

} // namespace checks::accessibility
