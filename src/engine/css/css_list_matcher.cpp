// StyleListMatcher: a comma or space list of like elements at the cursor of a StyleObject.
#include <string_view>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_substitution.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"

namespace {

// Walks the tokens from the object's cursor and counts like elements, each tested by matchElement,
// until one fails, the tokens or separators run out, or maxCount is reached. match() drives the
// loop and hands a comma met in a space list to checkCommaInSpaceList. Both rely on
// afterLastElement, the cursor behind the last good element, so a separator with nothing usable
// after it stays unread for the caller. Trial matches set the Quiet flag and then put it back as
// it was.
bool isCommaToken(const StyleToken *token) { return token && !token->isQuoted() && token->text() == u","; }

// Whether the value is an SVG presentation attribute's.
bool svgAttributeActive(const StyleObject &object) { return (object.stateFlags & StyleObject::SvgAttribute) != 0; }

// The sentence after "Expected ... <time> value here." for a token that looks like a number without its unit.
void appendTimeHint(StrStore &text, const StyleToken &token) {
  if (token.isQuoted()) return;
  const std::u16string_view units = token.text();
  // Plain zeros such as "0" or "000" take the first hint; "0.0" holds a point and goes on to the
  // number test below.
  bool allZeros = !units.empty();
  for (char16_t c : units)
    if (c != u'0') allZeros = false;
  if (allZeros) {
    text.appendText(cssSentence(CssSentence::zeroSecondsUnit));
    return;
  }
  // The text must be an optional sign, then digits and points to its end, with at least one digit:
  // "+1.5" gets the note, "2x" stops at the x and gets none.
  bool digits = false;
  size_t i = 0;
  if (i < units.size() && (units[i] == u'+' || units[i] == u'-')) ++i;
  for (; i < units.size(); ++i) {
    if (units[i] >= u'0' && units[i] <= u'9') digits = true;
    else if (units[i] != u'.') break;
  }
  if (digits && i == units.size()) text.appendText(cssSentence(CssSentence::timeUnitNeededNote));
}

// The row of a list message whose category follows the value (StyleObject::getMessageKind): 16, 64 (a bad value), 0
// (an attribute's) or 70 (an SVG attribute's).
CssMessage rowOfKind(int32_t kind, CssMessage general, CssMessage badValue, CssMessage attribute, CssMessage svg) {
  switch (kind) {
  case 64: return badValue;
  case 0: return attribute;
  case 70: return svg;
  default: return general;
  }
}

} // namespace

// Odd modes separate by commas, even ones by spaces; modes 1 and 2 test with elementCheck, 3 and 4
// with the keywords and type flags. Success means at least minCount elements, not that the value
// is used up: tokens may remain behind the cursor. A maxCount of 0 sets no limit.
bool StyleListMatcher::match() {
  if (mode < 1 || mode > 4) throw Exception(u"2016051203: bad mode");
  StyleObject &object = *styleObject;
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  uint64_t count = 0;
  const bool commaList = (mode & 1) != 0;
  const bool svg = svgAttributeActive(object);
  bool ended = false;
  while (!ended) {
    if (!matchElement()) {
      // The element failed: say what was expected while the list is still short.
      StyleToken *at = object.tokenAtCursor();
      // Once minCount is reached a failed element just ends the list, so nothing is reported.
      // Without a token there is no place to point the message at.
      if (expectedText && !(object.contextFlags & StyleObject::Quiet) && count < minCount && at &&
          !isSubstitutionCall(*at)) {
        const std::u16string_view expected(expectedText);
        const bool quoted = !expected.empty() && expected.front() == u'"';
        const bool vowel = quoted && expected.size() > 2 && expected[1] == u'<' &&
                           (expected[2] == u'i' || expected[2] == u'o');
        StrStore what;
        appendCssSentence(what,
                          !quoted ? CssSentence::validExpected
                          : vowel ? CssSentence::anExpected
                                  : CssSentence::aExpected,
                          {expected});
        const bool comma = isCommaToken(at);
        const int32_t kind = object.getMessageKind(true);
        const CssMessage message =
            comma ? rowOfKind(kind, CssMessage::listCommaInstead, CssMessage::listCommaInsteadBadValue,
                              CssMessage::listCommaInsteadAttribute, CssMessage::listCommaInsteadSvg)
                  : rowOfKind(kind, CssMessage::listElementExpected, CssMessage::listElementExpectedBadValue,
                              CssMessage::listElementExpectedAttribute, CssMessage::listElementExpectedSvg);
        StrStore text = cssMessageText(message, {what.view()});
        if (!comma && expected == u"<time> value") appendTimeHint(text, *at);
        CssRunContext *checker = object.runContext();
        if (checker) {
          const uint32_t requestFlags = (flags & svgCommasOptional) && svg ? 1 : 3;
          addCssEntry(*checker, requestFlags, message, text, StyleObject::messageLocationOf(*at), true);
        }
      }
      // Gives back a comma already stepped over: for "1," read from cursor 0, the cursor returns
      // from 2 to 1.
      if (count > 0) object.cursor = afterLastElement;
      break;
    }
    ++count;
    if (maxCount > 0 && count == static_cast<uint64_t>(maxCount)) break;
    afterLastElement = object.cursor;
    if (commaList) {
      if (isCommaToken(object.tokenAtCursor())) {
        ++object.cursor;
        continue;
      }
      // The next element may follow directly. "1 2, 3" is four tokens and three elements: no comma
      // after 1, one skipped after 2, and the end of the tokens stops the loop after 3.
      if ((flags & commasOptional) || ((flags & svgCommasOptional) && svg)) {
        if (object.cursor < object.tokenCount()) continue;
        break;
      }
      if (object.cursor >= object.tokenCount()) break;
      if ((flags & expectComma) && count < minCount && !(object.contextFlags & StyleObject::Quiet)) {
        object.expectComma(1);
        break;
      }
      // A further element without its comma: the list ends here, marked as missing a comma.
      const uint32_t quiet = object.contextFlags & StyleObject::Quiet;
      // A quiet trial tells a missing comma from an unrelated token. MissingComma is raised only
      // if another element matches, and the cursor goes back either way, so that element isn't
      // counted.
      object.contextFlags |= StyleObject::Quiet;
      if (matchElement()) {
        object.contextFlags |= StyleObject::MissingComma;
        object.cursor = afterLastElement;
      }
      object.contextFlags = (object.contextFlags & ~StyleObject::Quiet) | quiet;
      object.cursor = afterLastElement;
      ended = true;
    } else {
      if ((flags & svgCommaSeparates) && svg && isCommaToken(object.tokenAtCursor())) {
        ++object.cursor;
        continue;
      }
      if ((flags & reportCommaInSpaceList) && !(object.contextFlags & StyleObject::Quiet)) checkCommaInSpaceList();
      if (object.cursor >= object.tokenCount()) break;
    }
  }
  if (count < minCount) {
    // With minCount 2 and one element found, the cursor returns to start and matchedCount becomes
    // 0; under keepPartial the cursor stays behind that element and matchedCount is 1.
    if (!(flags & keepPartial)) {
      object.cursor = start;
      if (matchedCount) *matchedCount = 0;
    } else if (matchedCount) {
      *matchedCount = count;
    }
    return false;
  }
  object.syncTextPosition();
  if (matchedCount) *matchedCount = count;
  return true;
}

bool StyleListMatcher::matchElement() {
  StyleObject &object = *styleObject;
  switch (mode) {
  case 1:
  case 2: return elementCheck && elementCheck(object);
  case 3:
  case 4: return object.matchValue(keywords, typeFlags, matchFlags, nullptr);
  default: throw Exception(u"2016051205: bad mode");
  }
}

// Expects the cursor at afterLastElement. The comma is skipped and reported only if an element
// follows it. That element is matched twice: here as a quiet trial, then again by match(), which
// counts it and lets it report its own messages.
void StyleListMatcher::checkCommaInSpaceList() {
  StyleObject &object = *styleObject;
  StyleToken *at = object.tokenAtCursor();
  if (!isCommaToken(at)) {
    object.cursor = afterLastElement;
    return;
  }
  const Location where = StyleObject::messageLocationOf(*at);
  const uint32_t quiet = object.contextFlags & StyleObject::Quiet;
  object.contextFlags |= StyleObject::Quiet;
  ++object.cursor;
  const bool follows = matchElement();
  object.contextFlags = (object.contextFlags & ~StyleObject::Quiet) | quiet;
  if (!follows) {
    object.cursor = afterLastElement;
    return;
  }
  object.cursor = afterLastElement + 1;
  CssRunContext *checker = object.runContext();
  if (!checker) return;
  const uint32_t requestFlags = (flags & svgCommasOptional) && svgAttributeActive(object) ? 1 : 3;
  const CssMessage message =
      rowOfKind(object.getMessageKind(false), CssMessage::commaInSpaceList, CssMessage::commaInSpaceList,
                CssMessage::commaInSpaceListAttribute, CssMessage::commaInSpaceListSvg);
  addCssEntry(*checker, requestFlags, message, cssMessageText(message), where, true);
}
