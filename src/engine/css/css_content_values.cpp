// The content property after its keywords: the items (strings, attr(), quotes, leader(), images, the target and
// counter functions) and the alternative text after '/'; the string-or-attr() production the counters() arguments
// share; and one option of image-set(): an image or URL string with a unique resolution and a type().
#include <memory>

#include "engine/core/engine_links.h"
#include "engine/css/css_condition_steps.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_names.h"
#include "engine/values/message_notes.h"

using namespace css_conditions;

namespace {

constexpr const char16_t *quoteKeywords[] = {u"contents",      u"open-quote",     u"close-quote",
                                             u"no-open-quote", u"no-close-quote", u""};
constexpr const char16_t *targetFunctions[] = {u"target-counter", u"target-counters", u"target-text", u""};
constexpr const char16_t *counterFunctions[] = {u"counter", u"counters", u""};
constexpr const char16_t *altTextFunctions[] = {u"counter", u"counters", u"attr", u""};

bool matchContentItemElement(StyleObject &object) { return object.matchContentItem(); }

bool matchAltTextItemElement(StyleObject &object) { return object.matchAltTextItem(); }

// A space list of at least one element.
bool spaceList(StyleObject &object, ValueCheckCallback element) {
  return value_common::runList(object, 2, 1, 0, element, nullptr);
}

} // namespace

bool StyleObject::matchContentValue() {
  if (!tokenized()) tokenize();
  if (!StyleObject::matchImageValue(*this) && !spaceList(*this, matchContentItemElement)) return false;
  StyleToken *slash = peek(*this);
  CssRunContext *checker = runContext();
  if (isPunct(slash, u'/') && checker) {
    ++cursor;
    if (!isQuiet(*this) && checker->incrementCounter(CssCounter::css_content_alttextused_msgcount) <= 3) {
      StrStore message = cssMessageText(CssMessage::altTextSupport);
      appendCompatLink(message, u"content alternative");
      values::appendMessageLimitNote(message, 3);
      addCssEntry(*checker, 3, CssMessage::altTextSupport, message, at(*slash));
    }
    if (!spaceList(*this, matchAltTextItemElement)) {
      if (isQuiet(*this)) {
        --cursor;
      } else {
        addCssEntry(*checker, 3, CssMessage::altTextMissing, cssMessageText(CssMessage::altTextMissing), at(*slash));
      }
    }
  }
  syncTextPosition();
  return true;
}

bool StyleObject::matchContentItem() {
  if (matchStringOrAttr(1)) return true;
  StyleToken *token = peek(*this);
  if (!token) return false;
  for (const char16_t *const *w = quoteKeywords; **w; ++w)
    if (isWord(token, *w)) {
      ++cursor;
      return true;
    }
  if (!token->isQuoted() && !(token->tokenFlags & StyleToken::notFunctionCall) && isFunctionToken(token) &&
      token->isFunctionNamed(u"leader")) {
    if (StyleChecker *checker = getStyleChecker()) checker->checkFunctionToken(*this, *token, nullptr, 0);
    ++cursor;
    return true;
  }
  return StyleObject::matchImageValue(*this) || matchTargetFunction() || matchCounterFunction();
}

bool StyleObject::matchStringOrAttr(uint32_t options) {
  StyleChecker *checker = getStyleChecker();
  if (cursor < tokens.size()) {
    StyleToken &token = tokens[cursor];
    if (token.isQuoted()) {
      ++cursor;
      syncTextPosition();
      return true;
    }
    if ((options & 1) && isFunctionToken(&token) && token.isFunctionNamed(u"attr")) {
      if (checker) checker->checkFunctionToken(*this, token, nullptr, 0);
      ++cursor;
      syncTextPosition();
      return true;
    }
    if ((options & 2) && !isQuiet(*this) && checker)
      addCssEntry(*checker, 3, CssMessage::stringHere, cssMessageText(CssMessage::stringHere), at(token), true);
    return false;
  }
  if ((options & 2) && !isQuiet(*this) && checker && cursor > 0 && cursor <= tokens.size())
    addCssEntry(*checker, 3, CssMessage::stringAfter, cssMessageText(CssMessage::stringAfter), at(tokens[cursor - 1]),
                true);
  return false;
}

bool StyleObject::matchTargetFunction() { return matchFunctionIn(targetFunctions); }

bool StyleObject::matchCounterFunction() { return matchFunctionIn(counterFunctions); }

bool StyleObject::matchAltTextItem() {
  if (matchValue(nullptr, typeString, 0, nullptr)) return true;
  return matchFunctionIn(altTextFunctions);
}

bool StyleObject::matchImageSetOption(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  StyleToken *first = peek(object);
  StyleChecker *checker = object.getStyleChecker();
  if (!first || !checker) return false;
  if (!(first->tokenFlags & StyleToken::notFunctionCall) && isFunctionToken(first) &&
      first->isFunctionNamed(u"image-set")) {
    if (isQuiet(object)) return false;
    addCssEntry(*checker, 3, CssMessage::nestedImageSet, cssMessageText(CssMessage::nestedImageSet), at(*first));
    ++object.cursor;
  }
  StyleToken *image = peek(object);
  if (!image || !(image->isQuoted() || StyleObject::matchImageValue(object))) {
    object.cursor = start;
    return false;
  }
  if (image->isQuoted()) {
    ++object.cursor;
    object.syncTextPosition();
  }
  bool resolutionSeen = false, typeSeen = false;
  for (int pass = 0; pass < 2; ++pass) {
    StyleToken *token = peek(object);
    if (!token) break;
    uint32_t flags = 0;
    if (!resolutionSeen && !token->isQuoted() && checker->isStyleResolution(nullptr, *token, &flags, 0)) {
      resolutionSeen = true;
      ++object.cursor;
      if (std::vector<std::u16string> *seen = checker->imageSetResolutions) {
        StrStore key(std::u16string(token->text()));
        values::normalizeResolutionUnit(key);
        bool repeated = false;
        for (const std::u16string &known : *seen)
          if (known == key.view()) repeated = true;
        if (!repeated)
          seen->emplace_back(key.view());
        else if (!isQuiet(object)) {
          addCssEntry(*checker, 3, CssMessage::imageSetResolution,
                      cssMessageText(CssMessage::imageSetResolution, {token->text()}), at(*token));
        }
      }
      continue;
    }
    if (!typeSeen && object.matchFunction(u"type")) {
      typeSeen = true;
      continue;
    }
  }
  if (image->isQuoted() && !isQuiet(object)) {
    LinkArgs link;
    const StrStore linkText(std::u16string(image->text()));
    link.text = &linkText;
    link.typeText.setString(u"CSS image-set()");
    link.flags |= 0x200;
    css_run::addLink(checker->engine, link);
    checker->checkInsecureUrl(image->text(), *image);
  }
  object.syncTextPosition();
  return true;
}
