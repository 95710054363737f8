// Boolean expressions over a test (not, and, or and parenthesised groups; an and chain that goes on with or is an
// error), the position error after "at" that several functions share, the SVG font note, and the An+B notation of
// the :nth-*() pseudo-classes.
#include <string_view>

#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_scan.h"
#include "engine/values/message_notes.h"

using namespace style_scan;

namespace {

// Matches conditions by recursive descent over a value's tokens, and also holds two message
// helpers and a plain-text parser. matchBooleanExpr takes an optional not, one group and a chain
// of further groups; matchBooleanExprGroup takes a parenthesised expression, for which it calls
// matchBooleanExpr again, or hands over to the caller's test. Both work on the object's shared
// cursor and put it back when a parenthesised group or a whole expression fails. The An+B part
// reads text instead of tokens and only answers yes or no.
constexpr int32_t categoryParsing = 59;
constexpr CssCounter svgFontCounter = CssCounter::cssfontfaceformatsvgcompat_msgcount;

using value_common::isQuiet;

// "and" group [ "and" group ]* (or the same with "or"), with the error for a chain that goes on with the other word.
bool matchChain(StyleObject &object, ValueCheckCallback test, std::u16string_view word, std::u16string_view other,
                CssMessage message) {
  if (!object.matchKeyword(word)) return false;
  uint64_t groups = 0;
  for (;;) {
    if (!object.matchBooleanExprGroup(test)) {
      // Relies on the failed group having left the cursor where it started, so one step back is
      // the word itself. A trailing "and" without a group thus stays unconsumed for the caller.
      --object.cursor; // back onto the word just matched
      break;
    }
    ++groups;
    if (!object.matchKeyword(word)) break;
  }
  if (groups > 0 && !isQuiet(object)) {
    // Kept because matchKeyword moves the cursor on, while the message belongs at the mixed-in
    // word.
    const uint64_t at = object.cursor;
    if (object.matchKeyword(other)) {
      CssRunContext *checker = object.runContext();
      if (checker) {
        StrStore text = cssMessageText(message);
        if (checker->extraInformation()) text.appendWord(cssSentence(CssSentence::parenthesesOrder));
        addCssEntry(*checker, 3, message, text, StyleObject::messageLocationOf(object.tokens[at]), true);
      }
    }
  }
  // A lone word without a group is no chain, which lets matchBooleanExpr go on to try "or".
  if (groups == 0) return false;
  object.syncTextPosition();
  return true;
}

bool isAnPlusBSpace(char16_t c) { return c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

// --- boolean expressions -------------------------------------------------------------------------------------------

bool StyleObject::matchBooleanExpr(ValueCheckCallback test) {
  if (!tokenized()) tokenize();
  const uint64_t entry = cursor;
  const bool negated = matchKeyword(u"not");
  const bool group = matchBooleanExprGroup(test);
  if (!group) {
    // Also gives back a "not" that was matched without a group after it.
    cursor = entry;
    syncTextPosition();
    return false;
  }
  // A negated group takes no chain: in "not (a) and (b)" matching ends before "and". The chain
  // results are not needed, as a single group is already a full expression.
  if (!negated &&
      !matchChain(*this, test, u"and", u"or", CssMessage::chainAndInsteadOfOr))
    matchChain(*this, test, u"or", u"and", CssMessage::chainOrInsteadOfAnd);
  syncTextPosition();
  return true;
}

bool StyleObject::matchBooleanExprGroup(ValueCheckCallback test) {
  if (!tokenized()) tokenize();
  const uint64_t entry = cursor;
  if (matchKeyword(u"(")) {
    // Groups deeper than the nesting bound are taken unchecked, up to their ")".
    CssValuePhase *checker = valuePhase();
    if (checker && !checker->enterNesting(tokens[entry], isQuiet(*this))) {
      skipToGroupEnd();
      return true;
    }
    // Created only once enterNesting has accepted the group, so a refused group does not leave a
    // level it never entered.
    const NestingExit leave{checker};
    if (!matchBooleanExpr(test)) {
      cursor = entry;
      syncTextPosition();
      return false;
    }
    // With the ")" missing, a quiet run fails and rewinds, while a reporting run still counts the
    // group as matched, so callers do not back out of it.
    if (expectRightParen(1) || !isQuiet(*this)) {
      syncTextPosition();
      return true;
    }
    cursor = entry;
    syncTextPosition();
    return false;
  }
  return test && test(*this);
}

// --- shared function-argument messages -----------------------------------------------------------------------------

void StyleObject::reportExpectedPositionAfterAt(const StyleToken *atToken, int32_t messageId) {
  if (isQuiet(*this)) return;
  StyleToken *current = tokenAtCursor();
  // The message needs a place: the token at the cursor, or the "at" token when the arguments end
  // there.
  if (!current && !atToken) return;
  CssRunContext *checker = runContext();
  if (!checker) return;
  StrStore text;
  appendCssSentence(text, CssSentence::positionAfterAt, {current ? cssSentence(CssSentence::errorAroundHere) : u""});
  checker->addMessage(3, messageId, 16, categoryParsing, text, messageLocationOf(current ? *current : *atToken));
  contextFlags |= ArgumentErrorReported;
}

void StyleObject::noteSvgFont(const StyleToken &token) {
  if (isQuiet(*this) || !hasPlace(token)) return;
  CssRunContext *checker = runContext();
  // Only the first use gets the note; the count is handed back below when the low bit of
  // addCssEntry's result is set.
  if (!checker || checker->incrementCounter(svgFontCounter) > 1) return;
  StrStore text = cssMessageText(CssMessage::svgFontDeprecated);
  appendCompatLink(text, u"SVG fonts");
  values::appendMessageLimitNote(text, 1);
  if (addCssEntry(*checker, 3, CssMessage::svgFontDeprecated, text, messageLocationOf(token)) & 1)
    checker->giveBackCount(svgFontCounter);
}

// --- An+B ----------------------------------------------------------------------------------------------------------

bool StyleChecker::checkAnPlusB(std::u16string_view text, uint32_t flags) {
  size_t first = 0, last = text.size();
  while (first < last && isAnPlusBSpace(text[first])) ++first;
  while (last > first && isAnPlusBSpace(text[last - 1])) --last;
  return parseAnPlusB(text.substr(first, last - first), flags);
}

bool StyleChecker::parseAnPlusB(std::u16string_view text, uint32_t flags) {
  // Bit 0 of flags turns the two keywords off, leaving only the numeric notation.
  if (!(flags & 1) && (ascii_names::equalsNoCase(text, u"even") || ascii_names::equalsNoCase(text, u"odd")))
    return true;
  size_t i = 0;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
  if (i < text.size() && isDigit(text[i])) {
    while (i < text.size() && isDigit(text[i])) ++i;
    // Digits alone are a complete value, as in "5" or "-3".
    if (i == text.size()) return true;
  }
  // The digits before n are optional, so "n" and "-n" pass; an empty text or a bare sign ends
  // here.
  if (i >= text.size() || (text[i] != u'n' && text[i] != u'N')) return false;
  ++i;
  if (i == text.size()) return true;
  skipCssSpaceAndComments(text, i);
  if (i >= text.size() || (text[i] != u'-' && text[i] != u'+')) return false;
  ++i;
  skipCssSpaceAndComments(text, i);
  // The offset has exactly one sign: "2n + 1" passes, while "2n + -1" stops here at the second
  // sign.
  if (i >= text.size() || !isDigit(text[i])) return false;
  while (i < text.size() && isDigit(text[i])) ++i;
  skipCssSpaceAndComments(text, i);
  return i == text.size();
}
