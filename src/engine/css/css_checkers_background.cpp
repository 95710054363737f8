// The value checkers of the background properties and the b-properties up to bookmark-state, the shared colour
// checker of color and background-color, and the background notes of the dispatch.
#include <cmath>

#include "engine/api/settings_flags.h"
#include "engine/css/css_checker_notes.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

using css_checker_notes::isWord;
using css_checker_notes::ownCommaList;
using css_checker_notes::sendCounted;

namespace {

using values::knownCssPropertyId;

constexpr const char16_t *wcagTextAlternativesAddress =
    u"https://www.w3.org/TR/UNDERSTANDING-WCAG20/text-equiv-all.html";

constexpr const char16_t *attachmentWords[] = {u"scroll", u"fixed", u"local", u""};
bool matchAttachment(StyleObject &object) { return object.matchKeywordIn(attachmentWords); }

bool checkBackgroundValue(StyleObject &object) {
  object.contextFlags &= ~StyleObject::FinalBgLayerSeen;
  return ownCommaList(object, StyleObject::matchBgLayer, nullptr, nullptr);
}

bool checkBackgroundAttachmentValue(StyleObject &object) {
  return ownCommaList(object, matchAttachment, u"background-attachment", u"\"scroll | fixed | local\" value");
}

bool checkBackgroundBlendModeValue(StyleObject &object) {
  return ownCommaList(object, StyleObject::matchBlendMode, u"background-blend-mode",
                   u"\"<blend-mode> | plus-darker | plus-lighter\" value");
}

bool checkBackgroundClipValue(StyleObject &object) {
  const bool matched = StyleObject::matchBackgroundClip(object);
  if (object.propertyIdValue() == knownCssPropertyId(u"background-clip") &&
      !(object.contextFlags & StyleObject::Quiet) && object.prefixId != 0 &&
      !(object.prefixId == 8 && isWord(&object.value, u"text"))) {
    if (CssRunContext *checker = object.runContext()) {
      StrStore hint;
      hint.appendText(cssSentence(CssSentence::unprefixedOnly));
      hint.appendText(cssSentence(CssSentence::webkitClipTextException));
      css_notes::addPrefixedPropertyNote(*checker, object, css_ids::msgPrefixedBackgroundClip, hint.c_str());
    }
  }
  return matched;
}

bool checkColorValue(StyleObject &object) {
  const int32_t id = object.propertyIdValue();
  const bool background = id == knownCssPropertyId(u"background-color") ||
                          id == knownCssPropertyId(u"layer-background-color") || id == knownCssPropertyId(u"background");
  const bool foreground = id == knownCssPropertyId(u"color");
  const uint32_t options = background ? 0x200000 : foreground ? 0x500000 : 0;
  if (object.matchColorWith(options)) return true;
  if (background || foreground)
    if (StyleToken *token = object.tokenAtCursor())
      if (id != knownCssPropertyId(u"background")) token->setExpectedValueType(styleTypeColor);
  return false;
}

bool checkBackgroundImageValue(StyleObject &object) {
  const bool own = object.propertyIdValue() == knownCssPropertyId(u"background-image");
  return ownCommaList(object, StyleObject::matchBgImage, u"background-image", u"\"<image> | none\" value",
                   own ? StyleListMatcher::expectComma : 0);
}

bool checkBackgroundOriginValue(StyleObject &object) {
  return ownCommaList(object, StyleObject::matchBgBox, u"background-origin",
                   u"\"content-box | padding-box | border-box\" value");
}

bool checkBackgroundPositionValue(StyleObject &object) {
  return ownCommaList(object, StyleObject::matchBgPosition, u"background-position", u"<bg-position> value");
}

bool checkBackgroundPositionXValue(StyleObject &object) {
  return ownCommaList(object, StyleObject::matchBgPositionAxis, u"background-position-x",
                   u"\"center | [ [ left | right | x-start | x-end ]? <length-percentage>? ]!\" value");
}

bool checkBackgroundPositionYValue(StyleObject &object) {
  return ownCommaList(object, StyleObject::matchBgPositionAxis, u"background-position-y",
                   u"\"center | [ [ top | bottom | y-start | y-end ]? <length-percentage>? ]!\" value");
}

bool checkBackgroundRepeatValue(StyleObject &object) {
  return ownCommaList(object, StyleObject::matchRepeatStyle, u"background-repeat",
                   u"\"repeat-x | repeat-y | [ repeat | space | round | no-repeat ]{1,2}\" value");
}

bool checkBackgroundSizeValue(StyleObject &object) {
  return ownCommaList(object, StyleObject::matchBgSize, u"background-size",
                   u"\"[ <length-percentage [0,\u221e]> | auto ]{1,2} | cover | contain\" value");
}

bool checkBackfaceVisibilityValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"visible", u"hidden", u""};
  return object.matchKeywordIn(words);
}

bool checkBaselineShiftValue(StyleObject &object) {
  if (!(object.contextFlags & StyleObject::Quiet)) {
    StrStore text = cssMessageText(CssMessage::baselineShiftCompat);
    sendCounted(object, CssMessage::baselineShiftCompat, 3, 1, CssCounter::css_baseline_shift_compat_msgcount, text,
                object.getOuterMessageLocation());
  }
  static constexpr const char16_t *words[] = {u"sub", u"super", u"top", u"center", u"bottom", u"baseline", u""};
  if (object.matchKeywordIn(words)) return true;
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  return object.matchValue(autoWord, StyleObject::typeKeywords | StyleObject::typeLength | StyleObject::typePercentage,
                           0, nullptr);
}

bool checkBaselineSourceValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"first", u"last", u""};
  return object.matchKeywordIn(words);
}

bool checkBlockProgressionValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"tb", u"rl", u"bt", u"lr", u""};
  return object.matchKeywordIn(words);
}

bool checkBookmarkLevelValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token || token->isQuoted() || token->text().empty()) return false;
  uint64_t value = 0;
  for (char16_t c : token->text()) {
    if (c < u'0' || c > u'9') return false;
    if (value < 1000000000) value = value * 10 + static_cast<uint64_t>(c - u'0');
  }
  if (value == 0) return false;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

bool checkBookmarkStateValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"open", u"closed", u""};
  return object.matchKeywordIn(words);
}

constexpr css_checkers::Entry entries[] = {
    {u"background", checkBackgroundValue},
    {u"background-attachment", checkBackgroundAttachmentValue},
    {u"background-blend-mode", checkBackgroundBlendModeValue},
    {u"background-clip", checkBackgroundClipValue},
    {u"background-color", checkColorValue},
    {u"color", checkColorValue},
    {u"layer-background-color", checkColorValue},
    {u"background-image", checkBackgroundImageValue},
    {u"layer-background-image", checkBackgroundImageValue},
    {u"background-origin", checkBackgroundOriginValue},
    {u"background-position", checkBackgroundPositionValue},
    {u"background-position-x", checkBackgroundPositionXValue},
    {u"background-position-y", checkBackgroundPositionYValue},
    {u"background-repeat", checkBackgroundRepeatValue},
    {u"background-size", checkBackgroundSizeValue},
    {u"backface-visibility", checkBackfaceVisibilityValue},
    {u"baseline-shift", checkBaselineShiftValue},
    {u"baseline-source", checkBaselineSourceValue},
    {u"block-progression", checkBlockProgressionValue},
    {u"bookmark-level", checkBookmarkLevelValue},
    {u"bookmark-state", checkBookmarkStateValue},
};

// The place of a note about the whole value: widened over the quotation marks of a quoted value.
Location valueLocation(const StyleObject &object) { return StyleObject::messageLocationOf(object.value); }

} // namespace

css_checkers::List css_checkers::backgroundCheckers() { return listOf(entries); }

// --- the dispatch's routines -----------------------------------------------------------------------------------------

void css_notes::addBackgroundImageNotes(CssRunContext &run, DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  if (object.contextFlags & StyleObject::Quiet) return;
  constexpr CssCounter mobileCounter = CssCounter::cssbackgroundimagemobile_msgcount;
  if (run.settingsFlag(settings::mobileFlags, settings::mobileChecking) && !run.counterValue(mobileCounter) &&
      object.hasFunctionNamed(u"url")) {
    StrStore text = cssMessageText(CssMessage::backgroundimagemobile);
    if (run.extraInformation()) text.appendText(cssSentence(CssSentence::backgroundImageAlternatives));
    sendCounted(object, CssMessage::backgroundimagemobile, 3, 1, mobileCounter, text, valueLocation(object));
  }
  if (run.isAccessibilityOn()) {
    StrStore text = cssMessageText(CssMessage::backgroundimageAccessibility);
    const bool wcag = run.isWcag20On();
    if (wcag) {
      if (run.extraInformation()) {
        text.appendText(u". Visit ");
        text.appendText(wcagTextAlternativesAddress);
        text.appendText(u" for more information");
      }
      text.appendWord(u"[A, 1.1.1].");
    } else {
      text.appendText(u".");
    }
    sendCounted(object, wcag ? CssMessage::backgroundimageAccessibilityWcag : CssMessage::backgroundimageAccessibility,
                wcag ? 0x8011 : 0x11, 3, CssCounter::cssbackgroundimage_accessibility_msgcount, text, valueLocation(object));
  }
}

void css_notes::noteBackgroundColorNone(CssRunContext &run, DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  if ((object.stateFlags & StyleObject::Accepted) || object.propertyIdValue() != knownCssPropertyId(u"background-color"))
    return;
  if (!isWord(&object.value, u"none")) return;
  StrStore text = cssMessageText(CssMessage::shouldPropertyBackgroundInsteadBackground);
  addCssEntry(run, 3, CssMessage::shouldPropertyBackgroundInsteadBackground, text, valueLocation(object));
}

void StyleChecker::checkBackgroundRepeatXY(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  static constexpr const char16_t *words[] = {u"no-repeat", u"repeat", u""};
  runPropertyStep(args, css_steps::Step{.op = css_steps::Op::typed, .types = 0x1000, .mode = 0x1, .words = words}, 0);
  StrStore text = cssMessageText(CssMessage::numcssbackgroundrepeatxOrY);
  sendCounted(object, CssMessage::numcssbackgroundrepeatxOrY, 0x4000103, 3, CssCounter::numcssbackgroundrepeatx_or_y_msgcount,
              text, object.getOuterMessageLocation());
}
