// The checkers of the basic shapes circle(), ellipse(), inset() and polygon(), of the easing functions
// cubic-bezier() and linear(), of the sizing functions fit-content() and minmax(), and of the transform functions
// (matrix(), matrix3d(), rotate(), scale(), skew(), translate() with their axis and 3D forms, perspective()).
#include "engine/css/css_function_checkers.h"

#include <string>

#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_range.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/help_addresses.h"

namespace {

using namespace function_checks;

constexpr const char16_t *shapeRadii[] = {u"closest-side", u"farthest-side", u""};
constexpr const char16_t *breadthWords[] = {u"min-content", u"max-content", u"auto", u""};
constexpr const char16_t *prefixedBreadths[] = {u"-webkit-max-content", u"-webkit-min-content", u""};
constexpr const char16_t *fillRules[] = {u"nonzero", u"evenodd", u""};
constexpr uint32_t lengthPercentage = StyleObject::typeLength | StyleObject::typePercentage;

bool matchShapeRadius(StyleObject &object) { return matchNonNegative(object, lengthPercentage, shapeRadii); }

bool matchNonNegativeLengthPercentage(StyleObject &object) { return matchNonNegative(object, lengthPercentage); }

bool matchAngleOrZero(StyleObject &object) { return value_common::matchAngleToken(object, true, false); }

bool matchInflexibleBreadth(StyleObject &object) { return matchNonNegative(object, lengthPercentage, breadthWords); }

// Tries the non-negative sizes and breadth words first, then a flex value such as "1fr", and last
// the prefixed words.
bool matchTrackBreadth(StyleObject &object) {
  if (matchNonNegative(object, lengthPercentage, breadthWords)) return true;
  StyleToken *token = object.tokenAtCursor();
  StyleChecker *checker = object.getStyleChecker();
  if (token && checker && !token->isQuoted()) {
    const uint32_t start = 0;
    uint32_t flags = 0;
    const std::u16string_view text = token->text();
    // A token that starts with a minus sign and has more characters is not offered as a flex
    // value, so "-1fr" is refused here.
    if (!(text.size() > 1 && text[0] == u'-') && checker->isStyleFlex(&object, token, &start, &flags, 0)) {
      ++object.cursor;
      object.syncTextPosition();
      return true;
    }
  }
  // The prefixed words count only when the checker is present and not strict.
  return checker && !checker->strictCss() && object.matchKeywordIn(prefixedBreadths);
}

// <shape-radius part> [ at <position> ]? of circle() and ellipse().
bool shapeWithPosition(StyleObject &arguments, bool radius, int32_t positionId) {
  // With nothing left to read, the result is simply whether the radius part matched.
  if (arguments.cursor >= arguments.tokenCountOf()) return radius;
  const uint64_t afterRadius = arguments.cursor;
  if (StyleToken *at = arguments.tokenAtCursor(); at && isWord(*at, u"at")) {
    ++arguments.cursor;
    // A position is enough without a radius, so "circle(at center)" is accepted.
    if (function_seams::matchPosition(arguments)) return true;
    if (!isQuiet(arguments)) {
      arguments.reportExpectedPositionAfterAt(at, positionId);
      // Records on the arguments that the error has been reported, next to the message itself.
      arguments.contextFlags |= StyleObject::ArgumentErrorReported;
    }
  }
  // Whatever follows the radius and is not a valid "at" part stays unread, with the cursor back
  // behind the radius, and the radius decides the result.
  arguments.cursor = afterRadius;
  arguments.syncTextPosition();
  return radius;
}

// Minimum and maximum are the same, so the list must hold exactly count numbers.
bool numberList(StyleObject &arguments, uint64_t count) {
  return list(arguments, 1, count, static_cast<int64_t>(count), 2, matchNumberElement, u"<number>");
}

bool isSvgAttributeValue(const StyleObject &arguments) { return arguments.svgAttributeDepth() != 0; }

// [ round <'border-radius'> ]?: a trailing round is left for the caller.
void matchRoundRadius(StyleObject &arguments) {
  if (!arguments.matchKeyword(u"round")) return;
  // matchKeyword has already passed the word, so at the end of the arguments it is stepped back
  // over. In "inset(10px round)" the cursor goes from 2 back to 1 and "round" remains unread.
  if (arguments.cursor >= arguments.tokenCountOf())
    --arguments.cursor;
  else
    function_seams::matchBorderRadius(arguments);
  // Needed on both paths, since the cursor may have been moved by hand.
  arguments.syncTextPosition();
}

} // namespace

namespace function_checkers {

bool circle(StyleObject &arguments) {
  if (arguments.tokenCountOf() == 0) return false;
  // The radius is matched while the arguments of this call are evaluated, so the cursor is already
  // behind it when shapeWithPosition starts.
  return shapeWithPosition(arguments, matchShapeRadius(arguments), css_ids::msgCirclePositionAfterAt);
}

// Takes two radii or none. For "20px at center" the pair fails, the cursor returns to 20px, and
// since that is not "at" the whole check fails.
bool ellipse(StyleObject &arguments) {
  if (arguments.tokenCountOf() == 0) return false;
  const uint64_t entry = arguments.cursor;
  bool radii = list(arguments, 2, 2, 2, 0, matchShapeRadius, nullptr);
  // Without this reset "ellipse(at center)" could not be read, because the failed list may have
  // moved the cursor.
  if (!radii) arguments.cursor = entry;
  return shapeWithPosition(arguments, radii, css_ids::msgEllipsePositionAfterAt);
}

bool inset(StyleObject &arguments) {
  // One to four offsets, and the optional rounding after them, as in "inset(10px 20px round 5px)".
  if (!list(arguments, 2, 1, 4, 0, matchLengthPercentage, u"<length-percentage> value")) return false;
  matchRoundRadius(arguments);
  return true;
}

bool polygon(StyleObject &arguments) {
  if (!arguments.tokenized()) arguments.tokenize();
  // The comma is required only behind a fill rule. Without one the condition stops early and the
  // vertices start at once.
  if (arguments.matchKeywordIn(fillRules) && !arguments.requireComma()) return false;
  uint64_t vertices = 0;
  // At least one vertex is needed and there is no upper limit. The count comes back in vertices
  // for the test below.
  if (!list(arguments, 1, 1, 0, 0, StyleObject::matchPolygonVertex, u"\"<length-percentage> <length-percentage>\" value", &vertices))
    return false;
  // Too few vertices are reported but do not fail the check: "polygon(0 0, 100% 0)" counts 2, gets
  // the message and still returns true.
  if (vertices <= 2 && !isQuiet(arguments)) {
    if (CssRunContext *checker = arguments.runContext())
      addCssEntry(*checker, 3, CssMessage::polygonSpecifiesLessThanVertices,
                  cssMessageText(CssMessage::polygonSpecifiesLessThanVertices),
                  StyleObject::messageLocationOf(arguments.value));
  }
  return true;
}

bool matrix(StyleObject &arguments) { return numberList(arguments, 6); }

// The sixteen numbers are the cells of a 4 by 4 matrix.
bool matrix3d(StyleObject &arguments) { return numberList(arguments, 16); }

// Four numbers make two control points. The first and third are horizontal and must lie within the
// unit range, while the second and fourth are free: "0.1, 2, 0.9, -1" passes, and "1.5, 0, 1, 1"
// fails at its first number.
bool cubicBezier(StyleObject &arguments) {
  if (arguments.tokenCountOf() == 0) return false;
  StyleValueRange unit;
  unit.flags = StyleValueRange::hasMinimum | StyleValueRange::hasMaximum;
  unit.maximum = 1;
  const auto unitNumber = [&]() {
    const uint64_t entry = arguments.cursor;
    if (!arguments.matchValue(nullptr, StyleObject::typeNumber, 0, &unit)) return false;
    // matchValue leaves the number it read in unit.value, which is then tested against the limits.
    // An out-of-range number is given back.
    if (unit.contains(unit.value)) return true;
    arguments.cursor = entry;
    arguments.syncTextPosition();
    return false;
  };
  if (!unitNumber()) return false;
  for (int round = 1; round < 4; ++round) {
    if (!arguments.requireComma()) continue;
    // Round 2 reads the third number, the horizontal part of the second control point.
    const bool matched = round == 2 ? unitNumber() : matchNumberElement(arguments);
    if (!matched) return false;
  }
  arguments.syncTextPosition();
  return true;
}

bool linear(StyleObject &arguments) {
  CssRunContext *checker = arguments.runContext();
  if (checker && checker->legacyMessages()) {
    // The limit is asked for before the text and its link are built, so that work is skipped once
    // the note has been given.
    if (noteWanted(arguments, CssCounter::css_linear_func_compat_msgcount, 1)) {
      StrStore text = cssMessageText(CssMessage::linearCompat);
      arguments.appendCompatLink(text, u"linear()");
      note(arguments, CssMessage::linearCompat, CssCounter::css_linear_func_compat_msgcount, 1, text,
           nameLocation(arguments));
    }
  }
  return list(arguments, 1, 1, 0, 0, matchLinearStop, u"<linear-stop> value");
}

// Accepts one non-negative length-percentage. The rest only adds a compatibility note when the
// function stands directly in one of the listed sizing properties, and never changes the result.
bool fitContent(StyleObject &arguments) {
  struct Noted {
    std::u16string_view property;
    CssMessage message;
  };
  static constexpr Noted noted[] = {{u"height", CssMessage::fitContentInHeight},
                                    {u"min-height", CssMessage::fitContentInMinHeight},
                                    {u"max-height", CssMessage::fitContentInMaxHeight},
                                    {u"width", CssMessage::fitContentInWidth},
                                    {u"min-width", CssMessage::fitContentInMinWidth},
                                    {u"max-width", CssMessage::fitContentInMaxWidth},
                                    {u"block-size", CssMessage::fitContentInBlockSize},
                                    {u"max-block-size", CssMessage::fitContentInMaxBlockSize},
                                    {u"min-block-size", CssMessage::fitContentInMinBlockSize},
                                    {u"inline-size", CssMessage::fitContentInInlineSize},
                                    {u"max-inline-size", CssMessage::fitContentInMaxInlineSize},
                                    {u"min-inline-size", CssMessage::fitContentInMinInlineSize}};
  if (!matchNonNegativeLengthPercentage(arguments)) return false;
  // The note needs the property around the function, so a quiet check or arguments without a
  // parent are finished here.
  if (isQuiet(arguments) || !(arguments.contextFlags & StyleObject::Nested) || !arguments.parent) return true;
  const StyleObject &outer = *arguments.parent;
  for (const Noted &entry : noted) {
    const int32_t id = values::cssPropertyIdOf(entry.property);
    // An id of 0 means the name is not a known property. Skipping it keeps it from matching an
    // outer value that has no property id either.
    if (id == 0 || outer.propertyIdValue() != id) continue;
    // The property id is part of the counter name, so each property has its own limit of 3. An id
    // of 12 would give "css_fit_content_func_12_msgcount".
    StrStore counter(u"css_fit_content_func_");
    counter.appendInt(id);
    counter.appendText(u"_msgcount");
    StrStore text = cssMessageText(entry.message, {outer.name.text()});
    // The link key joins the property name as written and the function, for example "width
    // fit-content()".
    StrStore key(size_t{0}, outer.name.text());
    key.appendText(u" fit-content()");
    arguments.appendCompatLink(text, key.c_str());
    noteNamed(arguments, entry.message, counter.view(), 3, text, nameLocation(arguments));
    break;
  }
  return true;
}

// At least one side must be a plain length-percentage. "100px, 1fr" matches the first form; "auto,
// 200px" fails there and matches the second; "auto, 1fr" fails both.
bool fixedMinmax(StyleObject &arguments) {
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  if (matchNonNegativeLengthPercentage(arguments) && arguments.expectComma(1) && matchTrackBreadth(arguments))
    return true;
  // The first attempt may have consumed the minimum and the comma, so the second must start again
  // from the entry position.
  arguments.cursor = entry;
  arguments.syncTextPosition();
  if (matchInflexibleBreadth(arguments) && arguments.expectComma(1) && matchNonNegativeLengthPercentage(arguments))
    return true;
  arguments.cursor = entry;
  arguments.syncTextPosition();
  return false;
}

// The wider form, in which neither side has to be fixed: "auto, 1fr" is accepted. A flex value
// still fits only as the maximum.
bool trackMinmax(StyleObject &arguments) {
  const uint64_t entry = arguments.cursor;
  if (matchInflexibleBreadth(arguments) && arguments.expectComma(1) && matchTrackBreadth(arguments)) return true;
  arguments.cursor = entry;
  arguments.syncTextPosition();
  return false;
}

bool rotate(StyleObject &arguments) {
  // Inside an SVG attribute the angle is a bare number of degrees, with an optional centre point
  // behind it. Everywhere else the single angle at the end of this function applies.
  if (isSvgAttributeValue(arguments) && ascii_names::equalsNoCase(arguments.name.text(), u"rotate")) {
    if (!list(arguments, 1, 1, 1, 4, matchNumberElement, cssSentence(CssSentence::rotationDegreesExpected)))
      return false;
    // The comma before the centre point is optional, so it is passed over when present.
    if (StyleToken *comma = arguments.tokenAtCursor(); comma && comma->text() == u",") ++arguments.cursor;
    // The result is ignored because the point may be absent. For "45, 10, 20" the cursor stands on
    // 10 here and the list reads both coordinates.
    list(arguments, 1, 2, 2, 0x24, matchNumberElement, cssSentence(CssSentence::rotationPointExpected));
    return true;
  }
  return value_common::matchAngleToken(arguments, true, false);
}

bool rotate3d(StyleObject &arguments) {
  // Three numbers for the axis, then a comma and the angle, as in "0, 1, 0, 45deg". The steps are
  // chained, so the first failure ends the check.
  return list(arguments, 1, 3, 3, 0x22, matchNumberElement, u"<number>") && arguments.acceptComma() &&
         value_common::matchAngleToken(arguments, true, false);
}

bool scale(StyleObject &arguments) {
  // Runs before the arguments are read, so the note does not depend on whether they match. The
  // other two scale checkers do the same.
  arguments.addScaleAnimationNote();
  return list(arguments, 1, 1, 2, 2, StyleObject::matchScaleFactor, u"<number> or <percentage>");
}

bool scale3d(StyleObject &arguments) {
  arguments.addScaleAnimationNote();
  return list(arguments, 1, 3, 3, 0x22, StyleObject::matchScaleFactor, u"<number> or <percentage>");
}

bool scaleAxis(StyleObject &arguments) {
  arguments.addScaleAnimationNote();
  return list(arguments, 1, 1, 1, 2, StyleObject::matchScaleFactor, u"<number> or <percentage>");
}

// One or two angles. The axis forms take a single angle through skewAxis.
bool skew(StyleObject &arguments) { return list(arguments, 1, 1, 2, 2, matchAngleOrZero, u"<angle>"); }

bool skewAxis(StyleObject &arguments) { return value_common::matchAngleToken(arguments, true, false); }

bool translate(StyleObject &arguments) {
  return list(arguments, 1, 1, 2, 2, matchLengthPercentage, u"<length-percentage> value");
}

bool translate3d(StyleObject &arguments) {
  if (arguments.tokenCountOf() == 0) return false;
  // The first two offsets may be percentages, but the third must be a length: "10%, 20%, 5px"
  // matches and "10%, 20%, 30%" does not.
  return list(arguments, 1, 2, 2, 0x22, matchLengthPercentage, u"<length-percentage> value") &&
         arguments.expectComma(3) && matchLength(arguments);
}

bool translateAxis(StyleObject &arguments) { return matchLengthPercentage(arguments); }

// Movement along the z axis has no percentage form, so only a length is accepted.
bool translateZ(StyleObject &arguments) { return matchLength(arguments); }

bool perspective(StyleObject &arguments) {
  static constexpr const char16_t *none[] = {u"none", u""};
  // Negative lengths are refused; the word none is the alternative to a length.
  return matchNonNegative(arguments, StyleObject::typeLength, none);
}

} // namespace function_checkers

namespace {

// The gaining-support note of rect() and xywh(), with the browser-support page key.
void basicShapeNote(StyleObject &arguments, CssMessage message, CssCounter counter, const char16_t *page) {
  CssRunContext *checker = arguments.runContext();
  // No note without a run context, or when the run does not ask for this level of compatibility
  // messages.
  if (!checker || !checker->legacyUntil2027()) return;
  StrStore text = shorthandText(arguments, message);
  // The browser-support address is added only when extra information is on. It is the support
  // site, a slash and the page key.
  if (checker->extraInformation()) {
    std::u16string address(values::helpAddress(values::HelpAddress::supportSite));
    address += u"/";
    address += page;
    css_run::appendVisitForMoreInfo(checker->engine, text, address.c_str(), 0);
  }
  note(arguments, message, counter, 1, text, arguments.getOuterMessageLocation());
}

} // namespace

namespace function_checkers {

bool rect(StyleObject &arguments) {
  if (!arguments.tokenized()) arguments.tokenize();
  // A comma hints at the old form "rect(1px, 2px, 3px, 4px)"; the newer form separates its four
  // values by spaces.
  if (arguments.findToken(u",")) {
    const uint32_t flags = arguments.contextFlags;
    // The old syntax is first tried quietly, so that a failed trial leaves no messages behind. If
    // it fits, it is checked again with the original flags to give its own messages.
    arguments.contextFlags |= StyleObject::Quiet;
    const bool legacy = arguments.checkRectCommaSyntax();
    arguments.contextFlags = flags;
    // Both the second run and the newer syntax below must start at the first token, which the
    // trial may have passed.
    arguments.cursor = 0;
    arguments.syncTextPosition();
    if (legacy) return arguments.checkRectCommaSyntax();
  }
  if (!list(arguments, 2, 4, 4, 0, matchLengthPercentageOrAuto, u"\"<length-percentage> | auto\" value")) return false;
  // Reached only when the four space-separated values have matched, so the comma form gets no note
  // from here.
  basicShapeNote(arguments, CssMessage::rectCompat, CssCounter::css_rect_function_used_compat_msgcount,
                 u"mdn-css_types_basic-shape_rect");
  matchRoundRadius(arguments);
  return true;
}

// The position comes first and may be negative; the width and height behind it may not. "-5px 0
// 100px 50px" passes, while "0 0 -5px 50px" fails in the second list.
bool xywh(StyleObject &arguments) {
  // Unlike in rect(), the note comes before the arguments are read and so does not depend on their
  // being valid.
  basicShapeNote(arguments, CssMessage::xywhCompat, CssCounter::css_xywh_function_used_compat_msgcount,
                 u"mdn-css_types_basic-shape_xywh");
  if (!list(arguments, 2, 2, 2, 0x20, matchLengthPercentage, u"<length-percentage> value") ||
      !list(arguments, 2, 2, 2, 0x20, matchNonNegativeLengthPercentage, u"<length-percentage [0,∞]> value"))
    return false;
  matchRoundRadius(arguments);
  return true;
}

bool shape(StyleObject &arguments) {
  CssRunContext *checker = arguments.runContext();
  if (checker && checker->legacyUntil2027())
    hintedNote(arguments,
               {CssMessage::shapeCompat, CssCounter::css_shape_function_compat_msgcount, 1, u"shape()", true},
               arguments.getOuterMessageLocation());
  if (!arguments.tokenized()) arguments.tokenize();
  // The fill rule is optional, so its result is ignored. The starting point introduced by "from"
  // is required.
  StyleObject::matchFillRule(arguments);
  if (!arguments.expectKeyword(u"from", 4) || !function_seams::matchPosition(arguments)) return false;
  arguments.expectComma(1); // a missing comma is reported; the commands are read all the same
  // At least one command, separated by commas, with no upper limit. Each element is read by
  // matchShapeCommand, as in "line to 10px 10px, close".
  return list(arguments, 1, 1, 0, 0, StyleObject::matchShapeCommand, cssSentence(CssSentence::shapeCommandExpected));
}

// Angle, size, contain and position may come in any order, each at most once, and only the angle
// is required. "contain 45deg" passes, while "closest-side contain" puts the cursor back and
// fails.
bool ray(StyleObject &arguments) {
  CssRunContext *checker = arguments.runContext();
  if (checker && checker->legacyMessages()) {
    hintedNote(arguments,
               {CssMessage::rayCompat, CssCounter::css_ray_func_used_msgcount, 1, u"CSS ray()", true},
               nameLocation(arguments));
  }
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  bool angle = false, size = false, contain = false, position = false;
  for (int step = 0; step < 4; ++step) {
    if (!angle && value_common::matchAngleToken(arguments, false, false)) {
      angle = true;
    } else if (!size && arguments.matchRaySize()) {
      size = true;
    } else if (!contain && arguments.matchKeyword(u"contain")) {
      contain = true;
    } else if (!position && keywordAtCursor(arguments, u"at")) {
      // The "at" token is kept for the message, since the cursor has moved on by the time the
      // position fails.
      StyleToken *at = arguments.takeToken();
      // Set before the position is read, so a faulty one is reported once and a second "at" ends
      // the loop.
      position = true;
      if (!function_seams::matchPosition(arguments) && !isQuiet(arguments))
        arguments.reportExpectedPositionAfterAt(at, css_ids::msgRayPositionAfterAt);
    } else {
      // The first token that fits no open part ends the loop. It stays unread for the caller.
      break;
    }
  }
  if (angle) return true;
  arguments.cursor = entry;
  arguments.syncTextPosition();
  return false;
}

} // namespace function_checkers

// Answers which 3D function the given arguments would fit. For "translate" with "1px, 2px, 3px"
// the check of translate3d accepts all tokens, so that name is returned; otherwise the result is
// null.
const char16_t *suggestThreeDFunction(std::u16string_view name, StyleObject &arguments) {
  struct ThreeD {
    std::u16string_view twoD;
    const char16_t *threeD;
    ValueCheckCallback check;
  };
  static constexpr ThreeD forms[] = {{u"matrix", u"matrix3d", function_checkers::matrix3d},
                                     {u"rotate", u"rotate3d", function_checkers::rotate3d},
                                     {u"scale", u"scale3d", function_checkers::scale3d},
                                     {u"translate", u"translate3d", function_checkers::translate3d}};
  for (const ThreeD &form : forms) {
    if (!ascii_names::equalsNoCase(name, form.twoD)) continue;
    // The cursor, text position and flags are saved and put back, so the trial leaves these three
    // as the caller had them. Restoring the flags also drops any that the check itself set.
    const uint64_t cursor = arguments.cursor;
    const uint32_t text = arguments.textPosition;
    const uint32_t flags = arguments.contextFlags;
    arguments.contextFlags |= StyleObject::Quiet;
    arguments.cursor = 0;
    // Matching a leading part is not enough: every token must be consumed, or the suggestion would
    // not fit what was written.
    const bool accepted = form.check(arguments) && arguments.cursor >= arguments.tokenCountOf();
    arguments.cursor = cursor;
    arguments.textPosition = text;
    arguments.contextFlags = flags;
    return accepted ? form.threeD : nullptr;
  }
  return nullptr;
}

namespace function_checkers {

bool path(StyleObject &arguments) {
  StyleToken *first = arguments.takeToken();
  if (!first) return false;
  // A cursor of 1 after takeToken means that this token was the very first argument, the one place
  // where a fill rule may stand.
  if (!first->isQuoted() && arguments.cursor == 1 && (isWord(*first, u"nonzero") || isWord(*first, u"evenodd"))) {
    // The fill rule is accepted without a message only when path() is directly inside clip-path.
    const bool clipPath = (arguments.contextFlags & StyleObject::Nested) && arguments.parent &&
                          ascii_names::equalsNoCase(arguments.parent->name.text(), u"clip-path");
    if (!clipPath) {
      // In other properties a quiet check fails at the fill rule. A reporting check adds the
      // message and goes on to the path data.
      if (isQuiet(arguments)) return false;
      CssRunContext *checker = arguments.runContext();
      if (checker) {
        StrStore text = cssMessageText(CssMessage::valuesBasicShapePath);
        std::u16string address(values::helpAddress(values::HelpAddress::cssReferenceProperties));
        // The reference address is cut before its "/Properties/" part so that the page of the
        // path() value can be appended. If that part is not found, the address is extended as it
        // is.
        const size_t properties = address.rfind(u"/Properties/");
        if (properties != std::u16string::npos) address.resize(properties);
        address += u"/Values/basic-shape/path";
        css_run::appendVisitForMoreInfo(checker->engine, text, address.c_str(), 0);
        addCssEntry(*checker, 3, CssMessage::valuesBasicShapePath, text, StyleObject::messageLocationOf(*first), true);
      }
    }
    if (!arguments.expectComma(1)) return false;
    // From here on first is the token behind the comma, which must be the path string.
    first = arguments.takeToken();
    if (!first) return false;
  }
  // The path data: a string that the SVG path grammar reads.
  --arguments.cursor;
  // The cursor has just been stepped back onto this token, because matchSvgPathData reads the
  // string from the cursor. Anything but a quoted string fails and is left unread.
  if (!first->isQuoted()) return false;
  return StyleObject::matchSvgPathData(arguments);
}

} // namespace function_checkers
