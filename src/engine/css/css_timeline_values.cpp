// The scroll and timeline values, the view-transition selectors, the random() caching option, one transition, the
// step positions and will-change features, and the error about a number written without its time unit.
#include <cstdlib>
#include <string>

#include "engine/css/css_flow_values.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"

using namespace flow_values;

namespace {
// Length and percentage combined, for the scroll padding and timeline inset tests, which add the
// keyword "auto" to it.
constexpr uint32_t typeLP = StyleObject::typeLength | StyleObject::typePercentage;
constexpr const char16_t *autoWord[] = {u"auto", u""};
constexpr const char16_t *directions[] = {u"up",          u"down",      u"left",         u"right",
                                          u"block-start", u"block-end", u"inline-start", u"inline-end", u""};
constexpr const char16_t *snapAlignments[] = {u"none", u"start", u"end", u"center", u""};
constexpr const char16_t *timelineAxes[] = {u"block", u"inline", u"x", u"y", u""};
constexpr const char16_t *stepPositions[] = {u"jump-start", u"jump-end", u"jump-none", u"jump-both",
                                             u"start",      u"end",      u""};
constexpr const char16_t *behaviours[] = {u"normal", u"allow-discrete", u""};

// The second time form of a transition (the delay): negative times allowed.
bool matchDelay(StyleObject &object) { return value_common::matchTimeToken(object, true, true); }

} // namespace

// The words of the table pass silently. "next" and "prev" are kept out of it because each of them
// also calls for a support note.
bool StyleObject::matchScrollButtonDirection(StyleObject &object) {
  if (takeWordIn(object, directions)) return true;
  // The token is dereferenced only after isWord has recognised it, so the early return below also
  // protects the later uses of the pointer.
  StyleToken *token = object.tokenAtCursor();
  const bool next = isWord(token, u"next");
  if (!next && !isWord(token, u"prev")) return false;
  // isWord merely compares, so the cursor has to be moved by hand, unlike after takeWordIn.
  ++object.cursor;
  accept(object);
  if (!isQuiet(object)) {
    // The hint key is put together from the word found, for example "scroll-button() next". The
    // string has to outlive the call, since only its c_str() pointer is passed.
    std::u16string key(u"scroll-button() ");
    key.append(token->text());
    object.addSupportNote(*token, next ? css_ids::msgScrollButtonNext : css_ids::msgScrollButton, key.c_str(),
                          u"for ::scroll-button()", 0);
  }
  return true;
}

bool StyleObject::matchScrollPadding(StyleObject &object) {
  return object.matchValue(autoWord, typeKeywords | typeLP, 0x1000000, nullptr);
}

bool StyleObject::matchSnapAlignment(StyleObject &object) { return takeWordIn(object, snapAlignments); }

// Tries the keyword none first, then a dashed name such as --main, then the ident() function. The
// tokens are made on demand, because this matcher may be the first to look at the value.
bool StyleObject::matchTimelineName(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (object.matchKeyword(u"none")) return true;
  if (object.matchDashedIdent(0)) return true;
  return object.matchFunction(u"ident");
}

bool StyleObject::matchTimelineAxis(StyleObject &object) { return takeWordIn(object, timelineAxes); }

bool StyleObject::matchTimelineInsetPart(StyleObject &object) {
  return object.matchValue(autoWord, typeKeywords | typeLP, 0, nullptr);
}

namespace {
// Only the two name properties get a text for what was expected. For another property, such as the
// shorthand, the result is nullptr. The literals have static storage, so the pointer stays valid.
const char16_t *nameText(const StyleObject &object) {
  return propertyIs(object, u"scroll-timeline-name") || propertyIs(object, u"view-timeline-name")
             ? u"\"none | <dashed-ident>\" value"
             : nullptr;
}
const char16_t *axisText(const StyleObject &object) {
  return propertyIs(object, u"scroll-timeline-axis") || propertyIs(object, u"view-timeline-axis")
             ? cssSentence(CssSentence::timelineAxisExpected)
             : nullptr;
}
} // namespace

// The name is required and the axis is not: "--main inline" takes both parts, and "--main" alone
// is accepted too, because the result of the second list is ignored.
bool StyleObject::matchScrollTimeline(StyleObject &object) {
  if (!elementList(object, 1, matchTimelineName, 1, 0, nameText(object))) return false;
  elementList(object, 1, matchTimelineAxis, 1, 0, axisText(object));
  return accept(object);
}

// Each round fills one free slot, in whatever order the parts are written. For "opacity 1s ease
// 2s" the rounds give property, duration, easing and delay; the fifth finds nothing and ends the
// loop. Once a part has matched, the function ends in accept, so leftover tokens remain at the
// cursor for the caller.
bool StyleObject::matchSingleTransition(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t entry = object.cursor;
  bool var = false, property = false, easing = false, duration = false, delay = false, behaviour = false;
  bool any = false;
  for (int round = 0; round < 5; ++round) {
    // A var() fills no slot, but it uses up one of the five rounds.
    if (object.matchFunction(u"var")) {
      var = any = true;
      continue;
    }
    // While the property slot is free, a plain word is offered to it before the easing and
    // behaviour tests see it.
    if (!property) {
      if (object.matchKeyword(u"none")) {
        // The flag is never set for a match that is undone later, because from here on the
        // function can only succeed.
        object.stateFlags |= NoneTransitionSeen;
        property = any = true;
        continue;
      }
      if (matchTransitionProperty(object)) {
        property = any = true;
        continue;
      }
    }
    if (!easing && matchEasingFunction(object)) {
      easing = any = true;
      continue;
    }
    // The duration is tried before the delay, so the first non-negative time becomes the duration
    // and the next time the delay.
    if (!duration && value_common::matchTimeToken(object, false, true)) {
      duration = any = true;
      continue;
    }
    if (!delay && matchDelay(object)) {
      delay = any = true;
      continue;
    }
    if (!behaviour) {
      // The token is fetched before the match, since matching moves the cursor past it and the
      // note still needs it.
      StyleToken *token = object.tokenAtCursor();
      if (matchTransitionBehavior(object)) {
        behaviour = any = true;
        if (legacyMessages(object))
          object.addSupportNote(*token, css_ids::msgTransitionBehaviorCompat, u"transition-behavior value", nullptr, 5);
        continue;
      }
    }
    // With a var() among the parts it is unknown what the remaining tokens complete, so no missing
    // unit is reported.
    if (var) break;
    // No slot took the token at the cursor. In "opacity 1" that is the bare 1, which gets the
    // missing-unit note here. 0x40 is one of the two type bits that the note function lets
    // through.
    if (StyleChecker *checker = object.getStyleChecker())
      checker->addMissingTimeUnitNote(object, object.tokenAtCursor(), 0x40, css_ids::msgTimeUnitMissing);
    if (!any) return restore(object, entry);
    break;
  }
  return accept(object);
}

bool StyleObject::matchTransitionProperty(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (object.matchKeyword(u"all")) return true;
  return object.matchCustomIdent() && accept(object);
}

bool StyleObject::matchTransitionBehavior(StyleObject &object) { return takeWordIn(object, behaviours); }

bool StyleObject::matchStepPosition(StyleObject &object) { return takeWordIn(object, stepPositions); }

// Reports at most once per object: TimeUnitReported is tested at the start and set after the
// message. Quoted, empty or non-numeric tokens are passed over.
void StyleChecker::addMissingTimeUnitNote(StyleObject &object, const StyleToken *token, uint32_t types,
                                          int32_t messageId) {
  if (!token || token->isEmpty() || !(types & (0x40 | 0x20000)) || isQuiet(object)) return;
  if ((object.contextFlags & StyleObject::TimeUnitReported) || token->isQuoted()) return;
  const std::u16string_view t = token->text();
  if (!isPlainNumber(t)) return;
  // isPlainNumber has let the text through, so narrowing the characters to char is meant for
  // number characters only. The copy also gives strtod the terminating zero that a view lacks.
  const std::string digits(t.begin(), t.end());
  const double v = std::strtod(digits.c_str(), nullptr);
  StrStore text;
  // The first sentence depends on size, the second on zero: 200 is described as a possible
  // millisecond value, 0.5 is not, and both lack a unit. For 0 the second sentence says that the
  // unit is required.
  appendCssSentence(text, v > 1 ? CssSentence::timeValueLikeOrMs : CssSentence::timeValueLike, {t});
  appendCssSentence(text, v != 0 ? CssSentence::timeUnitMissing : CssSentence::timeUnitRequired, {});
  addMessage(3, messageId, 16, 16, text, atToken(*token));
  object.contextFlags |= StyleObject::TimeUnitReported;
}
