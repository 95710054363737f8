// The animation values: the components of <single-animation> in their fixed order, the keyframes names with their
// warnings about names that read as keywords, the easing functions, timelines and ranges.
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_text_notes.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_text.h"
#include "engine/values/help_addresses.h"

using namespace textnotes;

namespace {

constexpr const char16_t *animationKeywords[] = {
    u"auto",      u"linear",    u"infinite",    u"normal",     u"reverse",  u"alternate",  u"alternate-reverse",
    u"none",      u"forwards",  u"backwards",   u"both",       u"running",  u"paused",     u"ease",
    u"ease-in",   u"ease-out",  u"ease-in-out", u"step-start", u"step-end", u"jump-start", u"jump-end",
    u"jump-none", u"jump-both", u"start",       u"end",        u""};
constexpr const char16_t *directions[] = {u"normal", u"reverse", u"alternate", u"alternate-reverse", u""};
constexpr const char16_t *fillModes[] = {u"none", u"forwards", u"backwards", u"both", u""};
constexpr const char16_t *playStates[] = {u"running", u"paused", u""};
constexpr const char16_t *cubicKeywords[] = {u"ease", u"ease-in", u"ease-out", u"ease-in-out", u""};
constexpr const char16_t *stepKeywords[] = {u"step-start", u"step-end", u""};

// A keyword of the list taken without a sync (the callers sync).
bool takeKeyword(StyleObject &object, const char16_t *const *words) { return takeWordIn(object, words) != nullptr; }

// The warning about a keyframes name that reads as an animation keyword: before, the name, after, the page of
// animation.
void keywordNameWarning(StyleObject &object, const StyleToken &token, CssMessage row) {
  StrStore text = cssMessageText(row, {token.text()});
  appendReferencePage(text, object, u"animation", nullptr);
  message(object, 3, row, text, atToken(token));
}

} // namespace

bool StyleObject::matchAnimationDirection(StyleObject &object) { return takeKeyword(object, directions); }
bool StyleObject::matchAnimationFillMode(StyleObject &object) { return takeKeyword(object, fillModes); }
bool StyleObject::matchAnimationPlayState(StyleObject &object) { return takeKeyword(object, playStates); }

bool StyleObject::matchIterationCount(StyleObject &object) {
  if (object.matchKeyword(u"infinite")) return true;
  return object.matchValue(nullptr, typeNumber, typedmode::nonNegative, nullptr);
}

bool StyleObject::matchKeyframesName() {
  StyleToken *token = tokenAtCursor();
  if (token && token->isQuoted()) {
    if (!matchValue(nullptr, typeString, 0, nullptr)) return false;
    if (!(contextFlags & Quiet) && textIn(token->text(), animationKeywords)) {
      keywordNameWarning(*this, *token, CssMessage::keyframesStringKeyword);
    }
    return true;
  }
  return matchCustomIdent();
}

bool StyleObject::matchSingleAnimationName() {
  StyleToken *token = tokenAtCursor();
  if (!token) return false;
  if (isWord(*token, u"none")) {
    ++cursor;
    return true;
  }
  if (!(contextFlags & Quiet) && !token->isQuoted() && isCssCustomIdentNotDefault(*token) &&
      isWordIn(*token, animationKeywords)) {
    keywordNameWarning(*this, *token, CssMessage::keyframesIdentKeyword);
  }
  return matchKeyframesName();
}

namespace {

// A keyword of the easing form, or a call of its function: the function text check, kept quiet, must find the call
// at the token and its parentheses in order; the function dispatcher then checks the arguments. A quoted string is
// never the call, whatever its text.
bool matchEasingForm(StyleObject &object, const char16_t *const *keywords, const char16_t *functionName) {
  if (!object.tokenized()) object.tokenize();
  if (object.matchKeywordIn(keywords)) return true;
  if (object.cursor >= object.tokens.size()) return false;
  StyleToken &token = object.tokens[object.cursor];
  if (token.isQuoted() || !checkStyleValueText(nullptr, &object, token, functionName, nullptr, nullptr, nullptr, nullptr,
                           StyleValueTextCheck::quiet))
    return false;
  ++object.cursor;
  if (StyleChecker *checker = object.getStyleChecker()) checker->checkFunctionToken(object, token, nullptr, 0);
  object.syncTextPosition();
  return true;
}

} // namespace

bool StyleObject::matchCubicBezierEasing() { return matchEasingForm(*this, cubicKeywords, u"cubic-bezier"); }

bool StyleObject::matchStepsEasing() { return matchEasingForm(*this, stepKeywords, u"steps"); }

bool StyleObject::matchEasingFunction(StyleObject &object) {
  return object.matchKeyword(u"linear") || object.matchFunction(u"linear") || object.matchCubicBezierEasing() ||
         object.matchStepsEasing();
}

bool StyleObject::matchSingleAnimation(StyleObject &object) {
  enum : uint32_t { duration = 1, easing = 2, delay = 4, direction = 8, play = 16, fill = 32, count = 64, name = 128 };
  const uint64_t entry = object.cursor;
  uint32_t found = 0;
  for (int pass = 0; pass < 8; ++pass) {
    if (!(found & duration) && value_common::matchTimeToken(object, false, false))
      found |= duration;
    else if (!(found & easing) && matchEasingFunction(object))
      found |= easing;
    else if (!(found & delay) && value_common::matchTimeToken(object, true, false))
      found |= delay;
    else if (!(found & direction) && matchAnimationDirection(object))
      found |= direction;
    else if (!(found & play) && matchAnimationPlayState(object))
      found |= play;
    else if (!(found & fill) && matchAnimationFillMode(object))
      found |= fill;
    else if (!(found & count) && matchIterationCount(object))
      found |= count;
    else if (!(found & name) && object.matchSingleAnimationName())
      found |= name;
    else
      break;
  }
  if (found == 0) {
    object.cursor = entry;
    return false;
  }
  object.syncTextPosition();
  return true;
}
