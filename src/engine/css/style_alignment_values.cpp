// The box-alignment productions: <baseline-position>, <content-position>, <self-position>, anchor-center and the
// self alignment of justify-items and justify-self. They explain the common slips (first without baseline, left and
// right where the property takes neither, a misplaced overflow position) instead of only failing.
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_common.h"
#include "engine/css/css_value_level.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

using value_level::isWord;
using value_common::isQuiet;

namespace {

constexpr const char16_t *contentPositions[] = {u"center", u"start", u"end", u"flex-start", u"flex-end", u""};
constexpr const char16_t *selfPositions[] = {u"center",    u"start",      u"end",      u"self-start",
                                             u"self-end",  u"flex-start", u"flex-end", u""};

bool propertyIs(const StyleObject &object, std::u16string_view name) {
  return object.propertyIdValue() == values::cssPropertyIdOf(name);
}

// "The "<property>" property does not take "<what>" values." with the link to the property's page.
void reportDoesNotTake(StyleObject &object, std::u16string_view property, CssMessage message,
                       const StyleToken &token) {
  // The property name fills the message and also picks the page that is linked, so callers pass
  // the same name they tested with propertyIs.
  StrStore text = cssMessageText(message, {property});
  value_level::appendPropertyPage(object, text, property);
  value_level::addValueMessage(object, message, text, StyleObject::messageLocationOf(token));
}

} // namespace

// Takes the two words in either order, each at most once: every pass accepts one word that has not
// been seen yet, or ends the loop. For "baseline last" the first pass sets baseline, and the
// second sets edge with baselineFirst true. For "first first" the second pass breaks, leaving edge
// without baseline.
bool StyleObject::matchBaselinePosition(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  const StyleToken *edge = nullptr; // first or last
  const StyleToken *baseline = nullptr;
  bool baselineFirst = false;
  for (int pass = 0; pass < 2; ++pass) {
    StyleToken *token = object.tokenAtCursor();
    if (!edge && (isWord(token, u"first") || isWord(token, u"last"))) {
      edge = token;
      baselineFirst = baseline != nullptr;
      ++object.cursor;
    } else if (!baseline && isWord(token, u"baseline")) {
      baseline = token;
      ++object.cursor;
    } else {
      break;
    }
  }
  // A lone first or last counts as matched once it has been reported, and the cursor stays behind
  // it. Under quiet matching the same input falls through to the next test and fails with the
  // cursor restored.
  if (edge && !baseline && !isQuiet(object)) {
    value_level::addValueMessage(object, CssMessage::baselineMissing,
                                 cssMessageText(CssMessage::baselineMissing, {edge->text()}), messageLocationOf(*edge));
    object.syncTextPosition();
    return true;
  }
  // An edge word may already have been consumed here, so the cursor goes back to where the caller
  // had it.
  if (!baseline) {
    object.cursor = start;
    return false;
  }
  // The counter is consulted last, so only values in the reversed order reach it.
  if (edge && baselineFirst &&
      value_level::countWithin(object, CssCounter::css_baseline_before_first_last_compat_msgcount, 3)) {
    StrStore text = cssMessageText(CssMessage::baselineBeforeFirstLast);
    values::appendMessageLimitNote(text, 3);
    value_level::addValueMessage(object, CssMessage::baselineBeforeFirstLast, text, messageLocationOf(*baseline));
  }
  object.syncTextPosition();
  return true;
}

// Unlike matchBaselinePosition, this does not tokenize first. A message added below only explains
// the failure: the result is still false, and the caller must treat the value as unmatched.
bool StyleObject::matchContentPosition(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (object.matchKeywordIn(contentPositions)) return true;
  if (!isQuiet(object)) {
    if (propertyIs(object, u"align-content") && (isWord(token, u"left") || isWord(token, u"right")))
      reportDoesNotTake(object, u"align-content", CssMessage::alignContentLeftRight, *token);
    else if (propertyIs(object, u"justify-content") && isWord(token, u"baseline"))
      reportDoesNotTake(object, u"justify-content", CssMessage::justifyContentBaseline, *token);
  }
  return false;
}

// The words left and right are in neither position list. matchJustifySelfAlignment therefore tries
// them itself before calling this, and the messages here concern only the two align properties.
bool StyleObject::matchSelfPosition(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (object.matchKeywordIn(selfPositions)) return true;
  if (!isQuiet(object) && (isWord(token, u"left") || isWord(token, u"right"))) {
    if (propertyIs(object, u"align-items"))
      reportDoesNotTake(object, u"align-items", CssMessage::alignItemsLeftRight, *token);
    else if (propertyIs(object, u"align-self"))
      reportDoesNotTake(object, u"align-self", CssMessage::alignSelfLeftRight, *token);
  }
  return false;
}

bool StyleObject::matchAnchorCenter(StyleObject &object) {
  // Fetched before the match, which moves the cursor on, so that the message can point at the
  // keyword itself.
  StyleToken *token = object.tokenAtCursor();
  if (!object.matchKeyword(u"anchor-center")) return false;
  if (value_level::legacyOrBefore2027(object) &&
      value_level::countWithin(object, CssCounter::css_anchor_center_value_compat_msgcount, 1)) {
    StrStore text = cssMessageText(CssMessage::anchorCenterSupport);
    if (value_level::extraInformation(object)) values::appendSupportHintText(text, u"anchor-center", 0);
    values::appendMessageLimitNote(text, 1);
    value_level::addValueMessage(object, CssMessage::anchorCenterSupport, text, messageLocationOf(*token));
  }
  return true;
}

// Reads an optional overflow position and then the required position. On failure the cursor is
// back at its start; on success it is behind everything that was accepted.
bool StyleObject::matchJustifySelfAlignment(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  // The cursor is an index into tokens, so this value serves both to rewind and to find the
  // overflow token again.
  const uint64_t start = object.cursor;
  const bool overflow = matchOverflowPosition(object);
  const StyleToken *overflowToken = overflow ? &object.tokens[start] : nullptr;
  const bool position =
      object.matchKeyword(u"left") || object.matchKeyword(u"right") || matchSelfPosition(object);
  // Quiet matching ends here, before a late overflow position is looked for: with "center safe" it
  // succeeds with the cursor still on safe.
  if (isQuiet(object)) {
    if (!position) object.cursor = start;
    return position;
  }
  // Any property other than justify-items is given the justify-self page.
  const std::u16string_view page = propertyIs(object, u"justify-items") ? u"justify-items" : u"justify-self";
  if (overflow && !position) {
    StrStore text = cssMessageText(CssMessage::selfPositionMissing, {overflowToken->text()});
    value_level::appendPropertyPage(object, text, page);
    value_level::addValueMessage(object, CssMessage::selfPositionMissing, text, messageLocationOf(*overflowToken));
    object.cursor = start;
    return false;
  }
  // An overflow position after the position is consumed and reported, yet the value still matches.
  // For "left safe" starting at token 0, after is 1, and tokens[1] is the word the message quotes.
  if (!overflow && position) {
    const uint64_t after = object.cursor;
    if (matchOverflowPosition(object)) {
      const StyleToken &late = object.tokens[after];
      StrStore text = cssMessageText(CssMessage::overflowPositionLate, {late.text()});
      value_level::appendPropertyPage(object, text, page);
      value_level::addValueMessage(object, CssMessage::overflowPositionLate, text, messageLocationOf(late));
    }
  }
  if (!position) {
    object.cursor = start;
    return false;
  }
  object.syncTextPosition();
  return true;
}

// When no token is left, this fails without a message, because there is no place to point at.
// Otherwise the message is located at the token found instead of the keyword.
bool StyleObject::expectKeyword(const char16_t *keyword, size_t length) {
  if (matchKeyword(keyword, length)) return true;
  StyleToken *token = tokenAtCursor();
  if (token && !isQuiet(*this)) {
    value_level::addValueMessage(*this, CssMessage::keywordExpected,
                                 cssMessageText(CssMessage::keywordExpected, {std::u16string_view(keyword, length)}),
                                 messageLocationOf(*token), true);
  }
  return false;
}

bool StyleObject::matchHyphenateLimit(StyleObject &object) {
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  // The type mask joins integers and the words of autoWord, so one call tries both forms.
  return object.matchValue(autoWord, typeInteger | typeKeywords, 0x1000000, nullptr);
}
