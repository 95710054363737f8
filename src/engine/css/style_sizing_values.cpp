// The size value of width, height and their logical relatives, float, and one image of the cursor property.
#include <string>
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

constexpr const char16_t *sizeKeywords[] = {
    u"min-content",         u"max-content",        u"fit-content",     u"-webkit-max-content",
    u"-moz-max-content",    u"-webkit-min-content", u"-moz-min-content", u"-moz-available",
    u"-webkit-fit-content", u"-moz-fit-content",   u"intrinsic",       u"fill-available",
    u"stretch",             u"-webkit-fill-available", u""};

bool isProperty(const StyleObject &object, std::u16string_view name) {
  return object.propertyIdValue() == values::cssPropertyIdOf(name);
}

// Gives the note for intrinsic, fill-available and stretch; the other size keywords pass without
// one. Only width and logical-width count as width here, so height and also inline-size take the
// other messages. A quiet object returns before a counter moves, so it does not use up the notes
// of later values.
void noteSizeKeyword(StyleObject &object, const StyleToken &token) {
  CssRunContext *checker = object.runContext();
  if (!checker || isQuiet(object)) return;
  const bool widthLike = isProperty(object, u"width") || isProperty(object, u"logical-width");
  const Location where = StyleObject::messageLocationOf(token);
  if (isWord(&token, u"intrinsic")) {
    // The counter moves before it is compared, so the first three uses are reported and the fourth
    // returns here.
    if (checker->incrementCounter(widthLike ? CssCounter::csswidthintrinsicvalues_msgcount
                                            : CssCounter::cssheightintrinsicvalues_msgcount) > 3)
      return;
    const CssMessage message = widthLike ? CssMessage::widthIntrinsic : CssMessage::heightIntrinsic;
    StrStore text = cssMessageText(message);
    if (widthLike) value_level::appendPropertyPage(object, text, u"width#max-content");
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*checker, 0x103, message, text, where);
  } else if (isWord(&token, u"fill-available")) {
    if (checker->incrementCounter(widthLike ? CssCounter::csswidthfillavailablevalues_msgcount
                                            : CssCounter::cssheightfillavailablevalues_msgcount) > 3)
      return;
    const CssMessage message = widthLike ? CssMessage::widthFillAvailable : CssMessage::heightFillAvailable;
    StrStore text = cssMessageText(message);
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*checker, 0x103, message, text, where);
  } else if (isWord(&token, u"stretch")) {
    // Stretch has one counter for both directions: two widths and one height use up the limit
    // together.
    if (checker->incrementCounter(CssCounter::cssheightwidth_stretch_valueused_msgcount) > 3) return;
    const CssMessage message = widthLike ? CssMessage::stretchWidthLike : CssMessage::stretchSize;
    StrStore text = cssMessageText(message);
    // The link key is the lower-case property name plus the word, such as "width stretch";
    // block-size and inline-size get the message without a link.
    if (!isProperty(object, u"block-size") && !isProperty(object, u"inline-size")) {
      std::u16string key(object.getLowerName());
      key += u" stretch";
      object.appendCompatLink(text, key.c_str());
    }
    values::appendMessageLimitNote(text, 3);
    // This note is placed at the object's outer location, while the two branches above point at
    // the keyword itself.
    addCssEntry(*checker, 3, message, text, object.getOuterMessageLocation());
  }
}

} // namespace

bool StyleObject::matchSizingValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (object.matchKeyword(u"auto")) return true;
  // Fetched before the match, since a matched keyword moves the cursor on and the note needs the
  // keyword's own place.
  StyleToken *token = object.tokenAtCursor();
  if (object.matchKeywordIn(sizeKeywords)) {
    noteSizeKeyword(object, *token);
    return true;
  }
  // The bit refuses negative amounts, so -10px falls through the matches below and ends in false.
  constexpr uint32_t nonNegative = 0x1000000;
  if (object.matchValue(nullptr, typePercentage, nonNegative, nullptr)) return true;
  if (object.matchValue(nullptr, typeLength, nonNegative, nullptr)) return true;
  if (object.matchFunction(u"fit-content")) return true;
  // anchor-size() is accepted in these four properties only; under another property name the same
  // function ends in false.
  if ((isProperty(object, u"width") || isProperty(object, u"inline-size") || isProperty(object, u"block-size") ||
       isProperty(object, u"height")) &&
      object.matchFunction(u"anchor-size"))
    return true;
  return false;
}

bool StyleObject::matchFloat(StyleObject &object) {
  static constexpr const char16_t *plain[] = {u"left", u"right", u"none", u"footnote", u""};
  static constexpr const char16_t *logical[] = {u"inline-start", u"inline-end", u""};
  if (object.matchKeywordIn(plain)) return true;
  // Kept from before the match, as the note points at the logical keyword; the plain keywords have
  // returned by now without a note.
  StyleToken *token = object.tokenAtCursor();
  if (!object.matchKeywordIn(logical)) return false;
  CssRunContext *checker = object.runContext();
  // The counter moves only when there is a run to report to and the object is not quiet. The first
  // logical keyword is reported, and the value matches either way.
  if (checker && !isQuiet(object) &&
      checker->incrementCounter(CssCounter::css_float_inline_values_compat_msgcount) == 1) {
    StrStore text = cssMessageText(CssMessage::floatInlineValues, {object.name.text()});
    object.appendCompatLink(text, u"float inline-");
    values::appendMessageLimitNote(text, 1);
    addCssEntry(*checker, 3, CssMessage::floatInlineValues, text, messageLocationOf(*token));
  }
  return true;
}
