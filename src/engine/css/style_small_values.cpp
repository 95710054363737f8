// Small productions: <alpha-value> with its range and compatibility notes, and the language code of :lang().
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "base/value_syntax.h"
#include "engine/checks/check_routines.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/css_value_level.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/rules/interpreter.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

using value_common::isQuiet;

namespace {

// A plain number text (sign, digits, fraction, exponent, nothing else); value receives it.
bool plainNumber(std::u16string_view text, double &value, bool percent) {
  // With percent the percent sign is mandatory, so 50% fails the plain call and 50 fails the
  // percent call; a text fits at most one of the two.
  const uint32_t flags = numberMinusAllowed | numberPlusAllowed | numberFractionAllowed | numberExponent |
                         (percent ? static_cast<uint32_t>(numberPercentRequired) : 0u);
  return value_level::numberOfText(text, flags, value);
}

std::u16string supportPage(std::u16string_view path) {
  std::u16string address(values::helpAddress(values::HelpAddress::supportSite));
  address += path;
  return address;
}

} // namespace

// Accepts a number, a percentage or a math function and moves the cursor only then. The range is a
// matter for messages, not for matching: 1.5 and 150% are accepted and merely noted. Quoted tokens
// skip both number branches and are refused in the last one.
bool StyleObject::matchAlphaValue(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  double value = 0;
  const Location where = token->isQuoted() ? Location() : messageLocationOf(*token);
  if (!token->isQuoted() && plainNumber(token->text(), value, false)) {
    // The counter comes last in the condition, so a value in range does not use up one of the
    // three notes.
    if (!isQuiet(object) && (value < 0 || value > 1) &&
        value_level::countWithin(object, CssCounter::css_alpha_value_num_0to1_msgcount, 3)) {
      StrStore text = cssMessageText(CssMessage::alphaNumberClamped);
      values::appendMessageLimitNote(text, 3);
      value_level::addValueMessage(object, CssMessage::alphaNumberClamped, text, where);
    }
  } else if (!token->isQuoted() && plainNumber(token->text(), value, true)) {
    if (!isQuiet(object)) {
      // The support note and the range note below have counters of their own, so 150% can give
      // both.
      if (value_level::legacyNotes(object) &&
          value_level::countWithin(object, CssCounter::css_alpha_value_percent_compat_msgcount, 3)) {
        StrStore text = cssMessageText(CssMessage::alphaPercentSupport);
        value_level::appendReferencePage(object, text, supportPage(u"/mdn-css_properties_opacity_percentages"));
        values::appendMessageLimitNote(text, 3);
        value_level::addValueMessage(object, CssMessage::alphaPercentSupport, text, where);
      }
      if ((value < 0 || value > 100) &&
          value_level::countWithin(object, CssCounter::css_alpha_value_percent_0to100_msgcount, 3)) {
        StrStore text = cssMessageText(CssMessage::alphaPercentMapped);
        values::appendMessageLimitNote(text, 3);
        value_level::addValueMessage(object, CssMessage::alphaPercentMapped, text, where);
      }
    }
  } else {
    StyleChecker *checker = object.getStyleChecker();
    // A math function is accepted by its token alone; no value is computed, so it gets no range
    // note.
    if (token->isQuoted() || !checker || !isCssMathFunctionToken(*checker, &object, *token)) return false;
  }
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

// Consumes a token that is not empty and answers true even for a code that fails the check; a bad
// code shows only as a message, so the caller's parse goes on. False means there was no token or
// an empty one, with the cursor unmoved.
bool StyleObject::matchLanguageCode(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token || token->isEmpty()) return false;
  ++object.cursor;
  object.syncTextPosition();
  CssRunContext *checker = object.runContext();
  // The cursor has moved by now, so a quiet pass consumes the same tokens as a reporting one.
  if (isQuiet(object) || !checker) return true;
  InterpreterW &in = checker->interpreter();
  const StrStore code{std::u16string(token->text())};
  const bool valid = checks::checkStringExRP(in, 0, 3, &code, nullptr) != 0;
  const Location where = messageLocationOf(*token);
  if (valid) {
    if (token->isQuoted() &&
        checker->incrementCounter(CssCounter::css_lang_pseudo_quoted_lang_code_compat_msgcount) <= 1) {
      StrStore text = cssMessageText(CssMessage::quotedLangCode);
      if (checker->extraInformation()) {
        text.appendWord(cssSentence(CssSentence::oneUnquotedLangCode));
        values::appendSupportHintText(text, u":lang()", 0);
      }
      values::appendMessageLimitNote(text, 1);
      addCssEntry(*checker, 3, CssMessage::quotedLangCode, text, where);
    }
    return true;
  }
  const bool supports = (object.stateFlags & SupportsCondition) != 0;
  // A code with * that failed the check gets a support note, given once, in place of the invalid
  // message. Inside a supports condition it passes without a note and without moving the counter.
  if (token->text().find(u'*') != std::u16string_view::npos) {
    if (!supports && checker->incrementCounter(CssCounter::css_lang_pseudo_wildcard_lang_code_compat_msgcount) <= 1) {
      StrStore text = cssMessageText(CssMessage::wildcardLangCode, {token->text()});
      value_level::appendReferencePage(object, text, supportPage(u"/mdn-css_selectors_lang_wildcards"));
      values::appendMessageLimitNote(text, 1);
      addCssEntry(*checker, 3, CssMessage::wildcardLangCode, text, where);
    }
    return true;
  }
  const CssMessage message = supports ? CssMessage::langCodeInSupports : CssMessage::langCodeInvalid;
  StrStore text = cssMessageText(message, {token->text()});
  // Read after the check above; its text, when there is any, is added to the message. Unlike the
  // notes above, this message has no limit.
  const VarStore *append = in.variables.find(std::u16string_view(u"checkstringex3append"));
  if (append && !append->stringView().empty()) text.appendWord(std::u16string(append->stringView()).c_str());
  addCssEntry(*checker, 3, message, text, where);
  return true;
}

namespace {

constexpr const char16_t *pageSizes[] = {u"A5", u"A4", u"A3", u"B5", u"B4", u"JIS-B5", u"JIS-B4",
                                         u"letter", u"legal", u"ledger", u""};
constexpr const char16_t *pageOrientations[] = {u"portrait", u"landscape", u""};

bool matchNonNegativeLength(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeLength, 0x1000000, nullptr);
}

} // namespace

bool StyleObject::matchPageSize(StyleObject &object) { return object.matchKeywordIn(pageSizes); }

// Matches auto, lengths, or a page size and an orientation in either order with the second word
// optional: "A4 landscape", "landscape A4" and "A4" match. For "A4 red" it answers true with the
// cursor on red, which is left to the caller.
bool StyleObject::matchPageSizeValue(StyleObject &object) {
  if (object.matchKeyword(u"auto")) return true;
  const uint64_t start = object.cursor;
  StyleToken *first = object.tokenAtCursor();
  // Lengths are tried only when the first word is neither a size nor an orientation. A list that
  // fails may already have moved the cursor, so it is put back.
  if (first && !value_level::isWordIn(first, pageSizes) && !value_level::isWordIn(first, pageOrientations)) {
    if (value_level::runCallbackList(object, 2, matchNonNegativeLength, 1, 2, nullptr)) return true;
    object.cursor = start;
    return false;
  }
  if (matchPageSize(object)) {
    object.matchKeywordIn(pageOrientations);
    return true;
  }
  if (object.matchKeywordIn(pageOrientations)) {
    matchPageSize(object);
    return true;
  }
  return false;
}

bool StyleObject::matchOffsetRotateKeyword(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"reverse", u""};
  return object.matchKeywordIn(words);
}

bool StyleObject::matchPointerEventsKeyword(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto",    u"none", u"bounding-box", u"visiblePainted",
                                              u"visibleFill", u"visibleStroke", u"visible", u"painted",
                                              u"fill",    u"stroke", u"all", u""};
  return object.matchKeywordIn(words);
}

// Matches two to four lengths. The third must not be negative, and the fourth is tried only after
// a third: "1px 2px 3px -4px" takes all four, while "1px 2px -3px" stops after two and still
// answers true.
bool StyleObject::matchShadowLengths(StyleObject &object) {
  const uint64_t start = object.cursor;
  for (int i = 0; i < 2; ++i) {
    if (!object.matchValue(nullptr, typeLength, 0, nullptr)) {
      // One length alone is no match, but it has moved the cursor, which goes back so that the
      // caller can try something else.
      object.cursor = start;
      return false;
    }
  }
  if (object.matchValue(nullptr, typeLength, 0x1000000, nullptr)) object.matchValue(nullptr, typeLength, 0, nullptr);
  return true;
}
