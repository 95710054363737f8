// The colour interpolation method, the colour-stop lists of the gradients, the direction part of the linear
// gradients and the arguments of the older prefixed radial gradients.
#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_notes.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

using namespace textnotes;

namespace {

// The split into rectangular and polar spaces decides what may follow the name:
// matchColorInterpolationMethod takes a hue method after a polar space and reports one after a
// rectangular space.
constexpr const char16_t *rectangularSpaces[] = {
    u"srgb",  u"srgb-linear", u"display-p3", u"display-p3-linear", u"a98-rgb", u"prophoto-rgb", u"rec2020", u"lab",
    u"oklab", u"xyz",         u"xyz-d50",    u"xyz-d65",           u""};
constexpr const char16_t *polarSpaces[] = {u"hsl", u"hwb", u"lch", u"oklch", u""};
constexpr const char16_t *hueKeywords[] = {u"shorter", u"longer", u"increasing", u"decreasing", u""};
constexpr const char16_t *sideWords[] = {u"bottom", u"left", u"right", u"top", u""};
constexpr const char16_t *linearNames[] = {u"linear-gradient", u"repeating-linear-gradient", u""};
// The two axes are kept apart so that matchSideOrCorner can demand the second word of a corner
// from the other axis than the first.
constexpr const char16_t *horizontalSides[] = {u"left", u"right", u""};
constexpr const char16_t *verticalSides[] = {u"top", u"bottom", u""};
constexpr const char16_t *radialSizes[] = {
    u"closest-corner", u"closest-side", u"farthest-corner", u"farthest-side", u"cover", u"contain", u""};

using value_common::isQuiet;

void appendInterpolationPage(StrStore &text, const StyleObject &object) {
  StrStore address(values::helpAddress(values::HelpAddress::cssReferenceValues));
  address.appendText(u"color-interpolation-method");
  appendVisit(text, object, address.c_str());
}

// An error of the message table (its id only while message ids are given); nothing while quiet.
void tableError(StyleObject &object, CssMessage message, const StrStore &text, const Location &where) {
  CssRunContext *checker = object.runContext();
  if (checker && !isQuiet(object)) addCssEntry(*checker, 3, message, text, where, true);
}

bool lengthPercentageElement(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeLength | StyleObject::typePercentage, 0, nullptr);
}

// Also serves as the hint of a conic stop list. An angle is tried first, then a percentage or a
// zero.
bool conicStopPosition(StyleObject &object) {
  return value_common::matchAngleToken(object, false, false) ||
         object.matchValue(nullptr, StyleObject::typePercentage | StyleObject::typeZero, 0, nullptr);
}

// The double-position note at the second position (before the cursor).
void doublePositionNote(StyleObject &object, CssCounter counter, CssMessage message, const char16_t *hint) {
  // The caller has just matched two positions, so the token before the cursor is the second one. A
  // token without a place returns before the counter is touched and so does not use up the single
  // message.
  StyleToken *second = object.tokenBeforeCursor();
  if (!second || !StyleObject::hasPlace(*second)) return;
  CssRunContext *checker = object.runContext();
  if (!checker || checker->incrementCounter(counter) > 1) return;
  StrStore note = cssMessageText(message);
  if (checker->extraInformation()) values::appendSupportHintText(note, hint, 0);
  values::appendMessageLimitNote(note, 1);
  addCssEntry(*checker, 3, message, note, atToken(*second));
}

// One or two positions of a stop, with the double-position note after two.
bool stopPositions(StyleObject &object, ValueCheckCallback element, CssCounter counter, CssMessage message,
                   const char16_t *hint) {
  // The list run counts the matched positions here. Only a count of two leads to the note: "red
  // 10% 20%" may get it, "red 10%" does not.
  uint64_t positions = 0;
  if (!runList(object, 2, 1, 2, element, nullptr, 0, &positions)) return false;
  if (legacyMessages(object) && positions == 2 && !isQuiet(object)) doublePositionNote(object, counter, message, hint);
  return true;
}

// One later item of a stop list: an optional hint with its comma, a colour, its optional positions.
bool colorStopItem(StyleObject &object, bool (*hint)(StyleObject &), bool (*positions)(StyleObject &)) {
  // A hint must be followed by a comma, but a missing hint is fine. "30%, blue" passes as hint and
  // colour, and "blue" passes alone. "30% blue" fails for want of the comma, and the cursor goes
  // back to "30%".
  const uint64_t entry = object.cursor;
  if ((hint(object) && !object.requireComma()) || !StyleObject::matchColor(object)) {
    object.cursor = entry;
    return false;
  }
  // The result is ignored because a colour without positions is a complete stop.
  positions(object);
  object.syncTextPosition();
  return true;
}

// The lambdas turn the member functions into the plain function pointers that colorStopItem takes.
bool linearColorStopItem(StyleObject &object) {
  return colorStopItem(
      object, [](StyleObject &o) { return o.matchLinearColorHint(); },
      [](StyleObject &o) { return o.matchLinearStopPositions(); });
}

bool conicColorStopItem(StyleObject &object) {
  return colorStopItem(object, conicStopPosition, [](StyleObject &o) { return o.matchConicStopPositions(); });
}

// Succeeds even when nothing matches, since the direction is optional. In the prefixed syntax a
// side stands without "to", as in "top, red, blue". A direction with no comma after it is given
// back, so the colour-stop check meets it and can report it.
bool legacyLinearDirection(StyleObject &object) {
  const uint64_t entry = object.cursor;
  if ((value_common::matchAngleToken(object, false, false) || object.matchSideOrCorner()) && !object.requireComma())
    object.cursor = entry;
  object.syncTextPosition();
  return true;
}

bool legacyRadialStop(StyleObject &object) {
  if (!StyleObject::matchColor(object)) return false;
  lengthPercentageElement(object);
  return true;
}

} // namespace

// --- the colour interpolation method ---

bool StyleObject::matchRectangularColorSpace() { return matchKeywordIn(rectangularSpaces); }
bool StyleObject::matchPolarColorSpace() { return matchKeywordIn(polarSpaces); }

// Takes a hue keyword followed by "hue", as in "longer hue". A quiet run is strict and restores
// the cursor on failure. A run with messages accepts two near misses after reporting them, so that
// the rest of the value is still checked.
bool StyleObject::matchHueInterpolationMethod() {
  const uint64_t entry = cursor;
  StyleToken *token = tokenAtCursor();
  if (!token) return false;
  if (isWordIn(*token, hueKeywords)) {
    ++cursor;
    syncTextPosition();
    if (matchKeyword(u"hue", 3)) return true;
    // The keyword stands without "hue". A quiet run has to answer no, because it could not report
    // the error that the other path adds before it accepts the keyword.
    if (isQuiet(*this)) {
      cursor = entry;
      return false;
    }
    tableError(*this, CssMessage::hueKeywordAfter, cssMessageText(CssMessage::hueKeywordAfter, {token->text()}),
               atToken(*token));
    return true;
  }
  // Some other word stands before "hue", as in "wider hue". Both tokens are consumed and the error
  // points at the first. The bound on cursor + 1 protects the read of the next token.
  if (!isQuiet(*this) && cursor + 1 < tokenCountOf() && isWord(tokens[cursor + 1], u"hue")) {
    cursor += 2;
    syncTextPosition();
    tableError(*this, CssMessage::hueKeywordsHere, cssMessageText(CssMessage::hueKeywordsHere), atToken(*token));
    return true;
  }
  cursor = entry;
  return false;
}

// Expects "in", then a colour space or a dashed identifier, with an optional hue method after a
// polar space. On failure the cursor is back on "in"; checkColorStopList relies on that to leave
// out a second message there.
bool StyleObject::matchColorInterpolationMethod() {
  const uint64_t entry = cursor;
  StyleToken *in = tokenAtCursor();
  if (!in || !isWord(*in, u"in")) return false;
  ++cursor;
  syncTextPosition();
  CssRunContext *checker = runContext();
  const std::u16string_view functionName = name.text();
  // The counter stands last in the condition, so it advances only for functions that can get the
  // note. color-mix and palette-mix never get it.
  if (!isQuiet(*this) && checker && legacyMessages(*this) && !ascii_names::equalsNoCase(functionName, u"color-mix") &&
      !ascii_names::equalsNoCase(functionName, u"palette-mix") &&
      checker->incrementCounter(CssCounter::css_color_interpolation_method_compat_msgcount) <= 1) {
    StrStore text = cssMessageText(CssMessage::interpolationMethod);
    appendCompatLink(text, u"interpolation color space");
    values::appendMessageLimitNote(text, 1);
    addCssEntry(*checker, 3, CssMessage::interpolationMethod, text, atToken(*in));
  }
  // Fetched before the match moves the cursor, because the message below quotes the name of the
  // space.
  StyleToken *space = tokenAtCursor();
  if (matchRectangularColorSpace()) {
    // Tried only when messages can be added. "in srgb longer hue" is then consumed whole and
    // reported, while a quiet run stops after "srgb" and leaves "longer hue" to the caller.
    if (!isQuiet(*this) && matchHueInterpolationMethod()) {
      StyleToken *last = tokenBeforeCursor();
      StrStore text = cssMessageText(CssMessage::hueMethodRectangular, {space->text()});
      appendInterpolationPage(text, *this);
      tableError(*this, CssMessage::hueMethodRectangular, text, atToken(*last));
    }
    return true;
  }
  if (matchPolarColorSpace()) {
    // The result is ignored because the hue method is optional, and a failed match restores the
    // cursor itself.
    matchHueInterpolationMethod();
    return true;
  }
  if (matchDashedIdent(0)) return true;
  if (!isQuiet(*this)) {
    // When the value ends right after "in" there is no token at the cursor, so the error is placed
    // on "in" itself.
    StyleToken *at = tokenAtCursor();
    if (!at) at = tokenBeforeCursor();
    StrStore text = cssMessageText(CssMessage::colourSpaceAfterIn);
    appendInterpolationPage(text, *this);
    if (at) tableError(*this, CssMessage::colourSpaceAfterIn, text, atToken(*at));
  }
  cursor = entry;
  return false;
}

// --- colour-stop lists ---

bool StyleObject::matchLinearColorHint() {
  if (!lengthPercentageElement(*this)) return false;
  StyleToken *hint = tokenBeforeCursor();
  CssRunContext *checker = runContext();
  if (legacyMessages(*this) && hint && !isQuiet(*this) && hasPlace(*hint) && checker &&
      checker->incrementCounter(CssCounter::css_linear_gradient_color_hint_compat_msgcount) <= 1) {
    StrStore text = cssMessageText(CssMessage::gradientHintSupport);
    if (checker->extraInformation()) values::appendSupportHintText(text, u"interpolation hints", 0);
    values::appendMessageLimitNote(text, 1);
    addCssEntry(*checker, 3, CssMessage::gradientHintSupport, text, atToken(*hint));
  }
  return true;
}

bool StyleObject::matchLinearStopPositions() {
  return stopPositions(*this, lengthPercentageElement, CssCounter::css_linear_gradient_multi_pos_compat_msgcount,
                       CssMessage::doublePositionStops,
                       u"double-position color");
}

bool StyleObject::matchConicStopPositions() {
  return stopPositions(*this, conicStopPosition, CssCounter::css_angular_gradient_multi_pos_compat_msgcount,
                       CssMessage::doublePositionConicStops,
                       u"conic double-position color");
}

// The colour alone decides the result; the positions are optional.
bool StyleObject::matchLinearColorStop() {
  if (!matchColor(*this)) return false;
  matchLinearStopPositions();
  return true;
}

bool StyleObject::matchConicColorStop() {
  if (!matchColor(*this)) return false;
  matchConicStopPositions();
  return true;
}

// The first item has to start with a colour, so a hint can only stand before a later one. Without
// a comma after the first stop the list ends there and counts as matched; tokens that remain are
// left to the caller.
bool StyleObject::matchLinearColorStopList() {
  if (!tokenized()) tokenize();
  if (!matchLinearColorStop()) return false;
  if (!expectComma(0)) return true;
  return runList(*this, 1, 1, 0, linearColorStopItem, nullptr);
}

// Unlike the linear list, this one needs a comma after the first stop. A single stop fails and the
// cursor returns to the start.
bool StyleObject::matchConicColorStopList() {
  if (!tokenized()) tokenize();
  const uint64_t entry = cursor;
  if (!matchConicColorStop()) return false;
  if (!requireComma()) {
    cursor = entry;
    return false;
  }
  return runList(*this, 1, 1, 0, conicColorStopItem, nullptr);
}

// Runs the linear stop list and explains a failure at the token where it stopped. No message is
// added in a quiet run, when checkVarUsage holds, or when that token is a math or substitution
// function.
bool StyleObject::checkColorStopList() {
  if (matchLinearColorStopList()) return true;
  StyleChecker *checker = getStyleChecker();
  if (isQuiet(*this) || !checker || checker->checkVarUsage(*this)) return false;
  StyleToken *at = tokenAtCursor();
  if (!at || isCssMathFunctionToken(*checker, nullptr, *at) || at->isSubstitutionFunction()) return false;
  // In "linear-gradient(top, red)" neither the direction nor the stop list consumes "top", so the
  // cursor is still 0 and the message about the missing "to" fits better than the general one.
  if (cursor == 0 && isWordIn(*at, sideWords) && textIn(name.text(), linearNames)) {
    addCssEntry(*checker, 3, CssMessage::toKeywordMissing, cssMessageText(CssMessage::toKeywordMissing), atToken(*at));
  } else if (!isWord(*at, u"in")) {
    StrStore text = cssMessageText(CssMessage::colorStopList);
    if (checker->extraInformation()) {
      text.appendWord(cssSentence(CssSentence::colorStopListSyntax));
      text.appendText(u".");
    }
    addCssEntry(*checker, 3, CssMessage::colorStopList, text, atToken(*at));
  }
  return false;
}

// --- linear gradient arguments ---

bool StyleObject::matchSideOrCorner() {
  StyleToken *first = tokenAtCursor();
  if (!first) return false;
  const bool horizontal = isWordIn(*first, horizontalSides);
  if (!horizontal && !isWordIn(*first, verticalSides)) return false;
  ++cursor;
  // The second word is optional and must come from the other axis. "left top" takes two tokens,
  // whereas "left right" takes only "left" and leaves "right" for the caller to judge.
  if (StyleToken *second = tokenAtCursor())
    if (isWordIn(*second, horizontal ? verticalSides : horizontalSides)) ++cursor;
  syncTextPosition();
  return true;
}

// Takes "to" with a side or corner, an angle, or a zero. A "to" without a side is given back, so a
// failure consumes nothing.
bool StyleObject::matchLinearDirection() {
  const uint64_t entry = cursor;
  if (matchKeyword(u"to")) {
    if (matchSideOrCorner()) return true;
    cursor = entry;
    return false;
  }
  return value_common::matchAngleToken(*this, false, false) || matchValue(nullptr, typeZero, 0, nullptr);
}

// Direction and interpolation method may come in either order and one of them is enough: "45deg in
// oklab," and "in oklab 45deg," both match. The closing comma belongs to the argument; without it
// everything is given back and the stop list starts at the first token.
bool StyleObject::matchLinearDirectionArg() {
  const uint64_t entry = cursor;
  if (matchLinearDirection()) {
    matchColorInterpolationMethod();
  } else {
    if (!matchColorInterpolationMethod()) return false;
    matchLinearDirection();
  }
  if (!requireComma()) {
    cursor = entry;
    return false;
  }
  return true;
}

bool StyleObject::checkLinearGradientArgs() {
  if (!tokenized()) tokenize();
  // The type is set before the arguments are checked, so the function token counts as an image
  // even if they turn out invalid.
  if (subValueCheck && subValueCheck->functionToken) setTokenValueType(*subValueCheck->functionToken, styleTypeImage);
  // These prefixes use the older direction syntax. In both branches the result is dropped, as the
  // direction is optional; the stop list alone decides whether the arguments are valid.
  if (prefixId == 4 || prefixId == 5 || prefixId == 6 || prefixId == 8)
    runList(*this, 2, 1, 1, legacyLinearDirection, nullptr);
  else
    matchLinearDirectionArg();
  return checkColorStopList();
}

bool StyleObject::checkLinearGradientFunction(StyleObject &object) { return object.checkLinearGradientArgs(); }

// Reads an optional position with its comma, then an optional shape, size or position with a
// comma, then the stops. In "center, circle cover, red, blue" the first step takes "center,", the
// second "circle cover," and the rest are stops.
bool StyleObject::matchLegacyRadialGradientArgs() {
  if (!tokenized()) tokenize();
  const uint64_t entry = cursor;
  // A <position>; a comma (or the end) starts none, so the position grammar is not tried there.
  const auto matchPositionHere = [this] {
    // A quoted token whose text is a comma is a string and not a separator, hence the test for
    // quotes.
    const StyleToken *token = tokenAtCursor();
    return token && (token->isQuoted() || token->text() != u",") && StyleObject::matchPosition(*this);
  };
  if (matchPositionHere()) {
    StyleToken *comma = takeToken();
    if (!comma || comma->isQuoted() || comma->text() != u",") {
      cursor = entry;
      return false;
    }
  }
  // Two tokens must remain, because both are read directly below.
  if (cursor + 2 > tokenCountOf()) return false;
  const StyleToken &first = tokens[cursor];
  const StyleToken &second = tokens[cursor + 1];
  // Shape and size may come in either order, so the shape is looked for in both tokens. If it is
  // the second, the first has to be a size: "cover circle" matches, "red circle" fails.
  const char16_t *shape = isWord(first, u"circle") || isWord(second, u"circle")     ? u"circle"
                          : isWord(first, u"ellipse") || isWord(second, u"ellipse") ? u"ellipse"
                                                                                    : nullptr;
  bool position = false;
  if (shape) {
    if (matchKeyword(shape))
      matchKeywordIn(radialSizes);
    else if (matchKeywordIn(radialSizes))
      matchKeyword(shape);
    else
      return false;
    matchPositionHere();
    position = true;
  } else if (matchKeywordIn(radialSizes)) {
    matchPositionHere();
    position = true;
  } else if (matchPositionHere()) {
    position = true;
  }
  // The comma is needed only if a shape, size or position was consumed. With "red, blue" nothing
  // was, and the stops begin at once.
  if (position && !requireComma()) return false;
  return runList(*this, 1, 2, 0, legacyRadialStop, nullptr);
}
