// The small productions of the text, quotes, rotate, scale and transform values, the experimental-value note and
// the touch-action notes.
#include <array>
#include <charconv>

#include "engine/css/css_messages.h"
#include "engine/css/css_text_notes.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/values/message_notes.h"

using namespace textnotes;

namespace {

// Each keyword table in this file closes with an empty string, and the calls pass no length beside
// the array. Keep that entry last and put new words in front of it.
constexpr const char16_t *edgeOver[] = {u"text", u"ideographic", u"ideographic-ink", u"cap", u"ex", u""};
constexpr const char16_t *edgeUnder[] = {u"text", u"ideographic", u"ideographic-ink", u"alphabetic", u""};
constexpr const char16_t *decorationSkips[] = {
    u"objects", u"spaces", u"leading-spaces", u"trailing-spaces", u"edges", u"box-decoration", u""};
constexpr const char16_t *webkitDecorationSkips[] = {u"objects",        u"spaces",          u"ink", u"edges",
                                                     u"box-decoration", u"trailing-spaces", u""};
constexpr const char16_t *spacingTrims[] = {u"space-all", u"normal", u"space-first", u"trim-start", u"trim-both",
                                            u"trim-all",  u""};
constexpr const char16_t *transformFunctions[] = {u"matrix",     u"translate",
                                                  u"translateX", u"translateY",
                                                  u"scale",      u"scaleX",
                                                  u"scaleY",     u"rotate",
                                                  u"skew",       u"skewX",
                                                  u"skewY",      u"perspective",
                                                  u"matrix3d",   u"translate3d",
                                                  u"translateZ", u"scale3d",
                                                  u"scaleZ",     u"rotate3d",
                                                  u"rotateX",    u"rotateY",
                                                  u"rotateZ",    u""};
constexpr const char16_t *rotateAxes[] = {u"x", u"y", u"z", u""};

// These three are plain functions with one signature because runList takes them as callbacks. This
// one passes no option bits, unlike the non-negative test below, so a shadow offset such as -2px
// is not held to that rule here.
bool lengthElement(StyleObject &object) { return object.matchValue(nullptr, StyleObject::typeLength, 0, nullptr); }
bool nonNegativeLengthElement(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeLength, typedmode::nonNegative, nullptr);
}
bool numberElement(StyleObject &object) { return object.matchValue(nullptr, StyleObject::typeNumber, 0, nullptr); }

// "css_msgid_" + id + "_msgcount" without a heap string.
class MessageIdCounter {
public:
  // The parts need at most 10 + 11 + 9 = 30 of the 48 units, since an int32_t prints as no more
  // than 11 characters with its minus sign. The id 465 gives css_msgid_465_msgcount, 22 units.
  // Nothing checks the bounds while writing, so longer fixed parts need a fresh count.
  explicit MessageIdCounter(int32_t id) {
    constexpr std::u16string_view head = u"css_msgid_";
    constexpr std::u16string_view tail = u"_msgcount";
    for (char16_t c : head) units_[n_++] = c;
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), id).ptr;
    for (const char *d = digits.data(); d != end; ++d) units_[n_++] = static_cast<char16_t>(*d);
    for (char16_t c : tail) units_[n_++] = c;
  }
  // The view points into this object and dies with it. Using it on a temporary is fine only within
  // the same full expression, as in the counter call further down.
  std::u16string_view view() const { return std::u16string_view(units_.data(), n_); }

private:
  std::array<char16_t, 48> units_{};
  size_t n_ = 0;
};

} // namespace

// The first word is looked up among the over edges and may be followed by an under edge: "cap
// alphabetic" takes both words, "cap" alone is enough. The last line matters for "alphabetic", the
// one under word that the over table lacks.
bool StyleObject::matchTextEdge(StyleObject &object) {
  if (object.matchKeywordIn(edgeOver)) {
    // The answer is dropped on purpose, because the second word is optional.
    object.matchKeywordIn(edgeUnder);
    return true;
  }
  return object.matchKeywordIn(edgeUnder);
}

bool StyleObject::matchDecorationSkip(StyleObject &object) {
  // The two tables differ in content, not just in order: "ink" is accepted only with prefixId 8,
  // "leading-spaces" only without it.
  return object.matchKeywordIn(object.prefixId == 8 ? webkitDecorationSkips : decorationSkips);
}

// Accepts clip, ellipsis or a quoted string as one side. Accepting paths end with
// syncTextPosition, while a token of another kind is given back by resetting the cursor, so that
// the caller can try something else on it.
bool StyleObject::matchTextOverflowSide(StyleObject &object) {
  const uint64_t entry = object.cursor;
  StyleToken *token = object.takeToken();
  if (!token) return false;
  if (!token->isQuoted()) {
    if (isWord(*token, u"clip") || isWord(*token, u"ellipsis")) {
      object.syncTextPosition();
      return true;
    }
    object.cursor = entry;
    return false;
  }
  object.syncTextPosition();
  // The counter stands last in the condition, so a quiet trial or an object without a checker does
  // not use up the single note allowed. The string is accepted whether or not the note appears.
  if (!(object.contextFlags & Quiet) && object.getStyleChecker() &&
      object.runContext()->incrementCounter(CssCounter::css_textoverflow_string_value_compat_msgcount) <= 1) {
    StrStore text = cssMessageText(CssMessage::textOverflowString, {object.name.text()});
    values::appendMessageLimitNote(text, 1);
    object.appendCompatLink(text, u"text-overflow string");
    message(object, 259, CssMessage::textOverflowString, text, atToken(*token));
  }
  return true;
}

// The colour may stand at either end. "2px 2px 4px red" matches in the first attempt: offsets,
// blur, colour. "red 2px 2px 4px" fails there and matches in the second one, which starts with the
// colour and looks for none at the end.
bool StyleObject::matchTextShadow(StyleObject &object) {
  const uint64_t entry = object.cursor;
  if (runList(object, 2, 2, 2, lengthElement, nullptr)) {
    // Blur and colour are optional, so their answers are ignored. The cursor checks keep the
    // matchers from being called when no token is left.
    if (object.cursor < object.tokenCountOf()) nonNegativeLengthElement(object);
    if (object.cursor < object.tokenCountOf()) matchColor(object);
    object.syncTextPosition();
    return true;
  }
  // The failed list may already have moved the cursor, so the second attempt has to start again
  // from the entry position.
  object.cursor = entry;
  if (!matchColor(object) || !runList(object, 2, 2, 2, lengthElement, nullptr)) {
    // The colour may have matched before the lengths failed, so it must be given back as well.
    object.cursor = entry;
    return false;
  }
  if (object.cursor < object.tokenCountOf()) nonNegativeLengthElement(object);
  object.syncTextPosition();
  return true;
}

bool StyleObject::matchSpacingTrim(StyleObject &object) { return object.matchKeywordIn(spacingTrims); }

bool StyleObject::matchQuotePair(StyleObject &object) {
  const uint64_t entry = object.cursor;
  StyleToken *first = object.takeToken();
  // The second token is taken only after a quoted first one. A lone string or a string followed by
  // a word therefore fails as a whole, and the cursor returns to the opening token.
  StyleToken *second = first && first->isQuoted() ? object.takeToken() : nullptr;
  if (!second || !second->isQuoted()) {
    object.cursor = entry;
    return false;
  }
  object.syncTextPosition();
  return true;
}

// An axis is either one of the letters x, y and z or a vector written as numbers, such as 0 1 0.
bool StyleObject::matchRotateAxis(StyleObject &object) {
  if (object.matchKeywordIn(rotateAxes)) return true;
  return runList(object, 2, 3, 3, numberElement, nullptr);
}

bool StyleObject::matchScaleFactor(StyleObject &object) {
  return object.matchValue(nullptr, typeNumber | typePercentage, 0, nullptr);
}

bool StyleObject::matchTransformFunction(StyleObject &object) {
  // An empty value is refused here, before the function names are compared with a token.
  if (object.tokenCountOf() == 0) return false;
  return object.matchFunctionIn(transformFunctions);
}

// Bit 1 of flags adds the "part of this" wording, and bit 2 turns counting off. A counted note
// appears once per message id, under a counter name built from that id.
void StyleObject::addExperimentalValueNote(const StyleToken &token, int32_t messageId, const char16_t *hintKey,
                                           uint32_t flags) {
  if (contextFlags & Quiet) return;
  CssRunContext *checker = runContext();
  if (!checker) return;
  // Without counting the note can appear again and again, and the sentence about the limit is left
  // out further down to agree with that.
  const bool counts = messageId > 0 && !(flags & 2);
  if (counts && checker->incrementCounterNamed(MessageIdCounter(messageId).view()) > 1) return;
  StrStore text;
  appendCssSentence(text, CssSentence::experimentalValue,
                    {token.text(), (flags & 1) ? cssSentence(CssSentence::partOfThis) : u""});
  if (hintKey && checker->extraInformation()) values::appendSupportHintText(text, hintKey, 0);
  if (counts) values::appendMessageLimitNote(text, 1);
  checker->addMessage(3, messageId, 8, 5, text, atToken(token));
}

// Does two separate things: it issues the notes chosen by noteFlags, whatever matched says, and
// then settles the cursor according to matched.
bool StyleObject::finishTouchAction(bool matched, uint64_t savedCursor, uint32_t noteFlags) {
  CssRunContext *checker = runContext();
  if (noteFlags != 0 && !(contextFlags & Quiet) && checker) {
    // The counter is raised only after the flag and the legacy option have passed, so runs without
    // that option leave it untouched. This note is limited to one, the pan note below to three.
    if ((noteFlags & 2) && legacyMessages(*this) &&
        checker->incrementCounter(CssCounter::css_touchactionnosafarisupport_msgcount) <= 1) {
      StrStore text = cssMessageText(CssMessage::touchActionIos);
      appendCompatLink(text, nullptr);
      values::appendMessageLimitNote(text, 1);
      addCssEntry(*checker, 3, CssMessage::touchActionIos, text, getOuterMessageLocation());
    }
    if ((noteFlags & 1) && checker->incrementCounter(CssCounter::csstouchaction_panvaluescompat_msgcount) <= 3) {
      StrStore text = cssMessageText(CssMessage::touchActionPan);
      appendCompatLink(text, u"touch-action pan");
      values::appendMessageLimitNote(text, 3);
      addCssEntry(*checker, 3, CssMessage::touchActionPan, text, getOuterMessageLocation());
    }
  }
  // A match keeps the cursor where the caller's matching left it. A failure returns it to
  // savedCursor, which the caller must have read before it took any token.
  if (matched)
    syncTextPosition();
  else
    cursor = savedCursor;
  return matched;
}
