// Small argument productions of CSS functions: the comma form of rect() with its deprecation note and the
// elements of both rect() forms, the ray() size, the two items of palette-mix(), the stops of linear(), and a
// nested function value taken by name.
#include <string>

#include "engine/css/css_functions.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_run_context.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_range.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace {

// Matches short argument grammars by moving the cursor of a StyleObject over its tokens. A
// production returns true with the cursor behind what it took; those that read several parts save
// the cursor first and, on failure, put it back and sync the text position, so that the caller can
// try another form. Items are built from smaller matchers, and nested function values are passed
// to the StyleChecker for their own arguments.
constexpr CssCounter rectCounter = CssCounter::css_rect_old_deprecated_syntax_compat_msgcount;

constexpr const char16_t *autoWord[] = {u"auto", u""};
constexpr const char16_t *raySizes[] = {u"closest-corner", u"closest-side", u"farthest-corner",
                                        u"farthest-side",  u"sides",        u""};
constexpr const char16_t *paletteWords[] = {u"normal", u"light", u"dark", u""};

bool matchPercentage(StyleObject &object, StyleValueRange *range) {
  return object.matchValue(nullptr, StyleObject::typePercentage, 0, range);
}

bool matchNumber(StyleObject &object) { return object.matchValue(nullptr, StyleObject::typeNumber, 0, nullptr); }

} // namespace

bool matchLengthOrAuto(StyleObject &object) {
  return object.matchValue(autoWord, StyleObject::typeKeywords | StyleObject::typeLength, 0, nullptr);
}

bool matchLengthPercentageOrAuto(StyleObject &object) {
  return object.matchValue(autoWord, StyleObject::typeKeywords | StyleObject::typeLength | StyleObject::typePercentage,
                           0, nullptr);
}

// Needs four values with a comma before each but the first. For 0 auto 10px 0 the first value
// matches, the comma test fails at i = 1 and the cursor returns to the start, which leaves the
// space form open to the caller. Text after the fourth value is not looked at here.
bool StyleObject::checkRectCommaSyntax() {
  if (!tokenized()) tokenize();
  const uint64_t entry = cursor;
  for (int i = 0; i < 4; ++i) {
    if ((i > 0 && !acceptComma()) || !matchLengthOrAuto(*this)) {
      cursor = entry;
      syncTextPosition();
      return false;
    }
  }
  CssRunContext *checker = runContext();
  // The quiet test comes before the increment, so a trial run does not use up one of the three
  // notes.
  if (checker && !(contextFlags & Quiet) && checker->incrementCounter(rectCounter) <= 3) {
    StrStore text = cssMessageText(CssMessage::rectCommas);
    std::u16string address(values::helpAddress(values::HelpAddress::cssReferenceProperties));
    // The reference site's pages: the value pages lie beside the property pages.
    const size_t properties = address.rfind(u"/Properties/");
    // Cuts the address at the last such segment before the value path is added; an address without
    // it is kept whole.
    if (properties != std::u16string::npos) address.resize(properties);
    address += u"/Values/basic-shape/rect";
    css_run::appendVisitForMoreInfo(checker->engine, text, address.c_str(), 0);
    values::appendMessageLimitNote(text, 3);
    // The count was raised before the entry was added, so it is handed back when the result has
    // bit 1 set.
    if (addCssEntry(*checker, 3, CssMessage::rectCommas, text, getOuterMessageLocation()) & 1)
      checker->giveBackCount(rectCounter);
  }
  syncTextPosition();
  return true;
}

bool StyleObject::matchRaySize() {
  if (!tokenized()) tokenize();
  return matchKeywordIn(raySizes);
}

bool StyleObject::matchPaletteMixPalette() {
  if (!tokenized()) tokenize();
  if (matchKeywordIn(paletteWords)) return true;
  if (matchDashedIdent(0)) return true;
  return matchFunction(u"palette-mix");
}

// Takes a palette with an optional percentage on either side: light, light 30% and 30% light
// match, while 30% alone fails and is rewound.
bool matchPaletteMixItem(StyleObject &object) {
  StyleValueRange range;
  range.flags = StyleValueRange::hasMinimum | StyleValueRange::hasMaximum;
  range.minimum = 0;
  range.maximum = 100;
  const uint64_t entry = object.cursor;
  const bool palette = object.matchPaletteMixPalette();
  uint64_t beforePercentage = object.cursor;
  bool percentage = matchPercentage(object, &range);
  // For 120% dark the ranged match fails without moving the cursor. This second look has no range,
  // so the percentage is stepped over and dark can still be read as the palette.
  if (!percentage && object.cursor == beforePercentage && object.cursor < object.tokens.size()) {
    // A percentage outside its range is still taken (the range error has been given).
    double found = 0;
    uint64_t flags = 0;
    StyleChecker *checker = object.getStyleChecker();
    StyleToken &token = object.tokens[object.cursor];
    const uint32_t saved = object.contextFlags;
    // Silences the second look, as the first has reported already; the caller's flags are restored
    // right after it.
    object.contextFlags |= StyleObject::Quiet;
    const bool isPercent = checker && checker->isStylePercentage(&object, token, &found, &flags, 0);
    object.contextFlags = saved;
    if (isPercent) {
      ++object.cursor;
      object.syncTextPosition();
      percentage = true;
    }
  }
  if (palette) return true;
  if (percentage && object.matchPaletteMixPalette()) return true;
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

// Takes one or two percentages: the result of the second match is ignored because 10% and 10% 30%
// are both complete.
bool StyleObject::matchLinearStopLength() {
  if (!tokenized()) tokenize();
  if (!matchPercentage(*this, nullptr)) return false;
  matchPercentage(*this, nullptr);
  return true;
}

// The number may stand before or after the percentages, as in 0.5 10% 30% or 10% 30% 0.5. With the
// number first the percentages are optional; a lone 25% has no number, so the cursor moves back
// over it.
bool matchLinearStop(StyleObject &object) {
  const uint64_t entry = object.cursor;
  if (matchNumber(object)) {
    object.matchLinearStopLength();
  } else if (!object.matchLinearStopLength() || !matchNumber(object)) {
    object.cursor = entry;
    object.syncTextPosition();
    return false;
  }
  object.syncTextPosition();
  return true;
}

// The answer rests on the name alone. What the argument check finds does not change it.
bool StyleObject::matchFunctionNamed(std::u16string_view functionName) {
  if (!tokenized()) tokenize();
  if (cursor >= tokens.size()) return false;
  StyleToken &token = tokens[cursor];
  if (token.tokenFlags & StyleToken::notFunctionCall) return false;
  if (!token.isFunctionNamed(functionName, nullptr)) return false;
  ++cursor;
  if (StyleChecker *checker = getStyleChecker()) checker->checkFunctionToken(*this, token, nullptr, 0);
  return true;
}
