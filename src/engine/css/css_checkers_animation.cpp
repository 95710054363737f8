// The value checkers of the animation shorthand and its longhands, and the animation accessibility note of the
// dispatch.
#include "engine/api/settings_flags.h"
#include "engine/css/css_checker_notes.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

using css_checker_notes::isWord;
using css_checker_notes::ownCommaList;
using css_checker_notes::keywords;
using css_checker_notes::sendCounted;

// --- element productions ---------------------------------------------------------------------------------------------

bool StyleObject::matchTime(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  StyleChecker *checker = object.getStyleChecker();
  if (!token || !checker || token->isQuoted()) return false;
  uint32_t flags = 0;
  if (!checker->isStyleTime(&object, *token, &flags, (object.contextFlags & Quiet) ? 0 : 1, 0)) return false;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

namespace {

using values::knownCssPropertyId;

bool matchDirection(StyleObject &object) {
  return keywords(object, {u"normal", u"reverse", u"alternate", u"alternate-reverse"});
}
bool matchFillMode(StyleObject &object) { return keywords(object, {u"none", u"forwards", u"backwards", u"both"}); }
bool matchPlayState(StyleObject &object) { return keywords(object, {u"running", u"paused"}); }
bool matchIterationCount(StyleObject &object) {
  static constexpr const char16_t *infinite[] = {u"infinite", u""};
  return object.matchValue(infinite, StyleObject::typeKeywords | StyleObject::typeNumber, 0x1000000, nullptr);
}
bool matchDuration(StyleObject &object) { return object.matchKeyword(u"auto") || StyleObject::matchTime(object); }
// A delay may be negative: the animation starts part-way through its cycle.
bool matchDelay(StyleObject &object) { return value_common::matchTimeToken(object, true, true); }

// none, or a keyframes name: a string or a custom identifier.
bool matchAnimationName(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  if (object.matchValue(nullptr, StyleObject::typeString, 0, nullptr)) return true;
  return object.matchCustomIdent();
}

bool matchRangeBound(StyleObject &object) {
  if (object.matchKeyword(u"normal")) return true;
  if (object.matchValue(nullptr, StyleObject::typeLength | StyleObject::typePercentage, 0, nullptr)) return true;
  if (!StyleObject::matchTimelineRangeName(object)) return false;
  object.matchValue(nullptr, StyleObject::typeLength | StyleObject::typePercentage, 0, nullptr);
  return true;
}

bool matchTimeline(StyleObject &object) {
  if (keywords(object, {u"none", u"auto"})) return true;
  if (object.matchDashedIdent(0)) return true;
  return object.matchFunction(u"scroll") || object.matchFunction(u"view");
}

bool matchRangeList(StyleObject &object) { return ownCommaList(object, matchRangeBound, nullptr, nullptr); }

bool checkAnimationValue(StyleObject &object) {
  return ownCommaList(object, StyleObject::matchSingleAnimation, nullptr, u"<single-animation> value");
}
bool checkAnimationCompositionValue(StyleObject &object) {
  return ownCommaList(object, StyleObject::matchAnimationComposition, u"animation-composition",
                   u"\"replace | add | accumulate\" value");
}
bool checkAnimationDelayValue(StyleObject &object) {
  return ownCommaList(object, matchDelay, u"animation-delay", u"<time> value");
}
bool checkAnimationDirectionValue(StyleObject &object) {
  return ownCommaList(object, matchDirection, u"animation-direction", u"<single-animation-direction> value");
}
bool checkAnimationDurationValue(StyleObject &object) {
  if (!(object.contextFlags & StyleObject::Quiet) &&
      object.propertyIdValue() == knownCssPropertyId(u"animation-duration"))
    if (StyleToken *autoToken = object.findTokenInRange(u"auto", 0, 0, nullptr))
      if (!autoToken->isQuoted())
        object.addSupportNote(*autoToken, css_ids::msgAnimationDurationAutoSupport, nullptr, nullptr, 0);
  return ownCommaList(object, matchDuration, nullptr, nullptr);
}
bool checkAnimationFillModeValue(StyleObject &object) {
  return ownCommaList(object, matchFillMode, u"animation-fill-mode", u"<single-animation-fill-mode> value");
}
bool checkAnimationIterationCountValue(StyleObject &object) {
  return ownCommaList(object, matchIterationCount, u"animation-iteration-count",
                   u"\"infinite | <number [0,\u221e]>\" value");
}
bool checkAnimationNameValue(StyleObject &object) {
  return ownCommaList(object, matchAnimationName, u"animation-name", u"\"none | <keyframes-name>\" value");
}
bool checkAnimationPlayStateValue(StyleObject &object) {
  return ownCommaList(object, matchPlayState, u"animation-play-state", u"\"running | paused\" value");
}
bool checkAnimationRangeValue(StyleObject &object) {
  if (!matchRangeList(object)) return false;
  const uint64_t at = object.cursor;
  if (!matchRangeList(object)) object.cursor = at;
  return true;
}
bool checkAnimationRangeBoundValue(StyleObject &object) { return ownCommaList(object, matchRangeBound, nullptr, nullptr); }
bool checkAnimationTimelineValue(StyleObject &object) { return ownCommaList(object, matchTimeline, nullptr, nullptr); }
bool checkAnimationTimingFunctionValue(StyleObject &object) {
  return ownCommaList(object, StyleObject::matchEasingFunction, u"animation-timing-function", u"<easing-function> value");
}

constexpr css_checkers::Entry entries[] = {
    {u"animation", checkAnimationValue},
    {u"animation-composition", checkAnimationCompositionValue},
    {u"animation-delay", checkAnimationDelayValue},
    {u"animation-direction", checkAnimationDirectionValue},
    {u"animation-duration", checkAnimationDurationValue},
    {u"animation-fill-mode", checkAnimationFillModeValue},
    {u"animation-iteration-count", checkAnimationIterationCountValue},
    {u"animation-name", checkAnimationNameValue},
    {u"animation-play-state", checkAnimationPlayStateValue},
    {u"animation-range", checkAnimationRangeValue},
    {u"animation-range-start", checkAnimationRangeBoundValue},
    {u"animation-range-end", checkAnimationRangeBoundValue},
    {u"animation-timeline", checkAnimationTimelineValue},
    {u"animation-timing-function", checkAnimationTimingFunctionValue},
};

constexpr const char16_t *seizuresWcag21Address =
    u"https://www.w3.org/WAI/WCAG21/Understanding/seizures-and-physical-reactions";
constexpr const char16_t *seizuresWcag20Address = u"https://www.w3.org/TR/UNDERSTANDING-WCAG20/seizure.html";

} // namespace

css_checkers::List css_checkers::animationCheckers() { return listOf(entries); }

void css_notes::addAnimationAccessibilityNote(CssRunContext &run, StyleObject &object) {
  if (!run.isAccessibilityOn() || !run.isWcag20On()) return;
  if (object.contextFlags & StyleObject::Quiet) return;
  if (isWord(&object.value, u"none")) return;
  StrStore text = cssMessageText(CssMessage::accessAnimSeizureWCAG23);
  if (run.extraInformation()) text.appendWord(cssSentence(CssSentence::reducedMotionFeature));
  css_run::appendVisitForMoreInfo(run.engine, text,
                                  run.settingsFlag(settings::validatorFlags3, settings::checkWcag21)
                                      ? seizuresWcag21Address
                                      : seizuresWcag20Address,
                                  0);
  sendCounted(object, CssMessage::accessAnimSeizureWCAG23, 32785, 1, CssCounter::access_anim_seizure_WCAG23_msgcount, text,
              object.getOuterMessageLocation());
}
