// The checkers of the filter functions (blur(), brightness(), contrast(), drop-shadow(), grayscale(), hue-rotate(),
// invert(), opacity(), saturate(), sepia()), of the colour functions color-contrast(), color-mix(),
// contrast-color(), device-cmyk() and light-dark(), of the conic and radial gradients and of the image functions
// cross-fade(), dynamic-range-limit-mix(), element(), image() and image-set().
#include "engine/css/css_function_checkers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_notes.h"
#include "engine/css/style_value_range.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"

namespace {

using namespace function_checks;

// Compared with the prefixId of the arguments below; an unprefixed function has the prefixId 0
// there.
constexpr uint8_t mozPrefixId = 4;    // the vendor prefix id of -moz-
constexpr uint8_t webkitPrefixId = 8; // and of -webkit-

// One <percentage [0,100]>; one outside the range is reported.
bool matchPercentageTo100(StyleObject &object) {
  // Only the maximum is assigned, so the lower bound is whatever a new StyleValueRange starts
  // with. The flags switch on both bounds, and the range must outlive the matchValue() call that
  // gets its address.
  StyleValueRange range;
  range.flags = StyleValueRange::hasMinimum | StyleValueRange::hasMaximum;
  range.maximum = 100;
  return object.matchValue(nullptr, StyleObject::typePercentage, StyleObject::matchReport, &range);
}

// The accessibility note of contrast-color(): given also while the arguments are checked quietly.
void contrastColorAccessibilityNote(StyleObject &arguments) {
  CssRunContext *checker = arguments.runContext();
  // The run context can be null, so it is tested before the counter is read through it.
  if (!checker || !value_common::accessibilityOn(arguments)) return;
  constexpr CssCounter counter = CssCounter::css_contrast_color_function_access_msgcount;
  const std::optional<int64_t> count = checker->counterValue(counter);
  // Checked before the text is built, so that no message is put together once three have been
  // counted. A counter without a value does not stop the note. The 3 agrees with the limit handed
  // to cssNote() below.
  if (count && *count >= 3) return;
  StrStore text = cssMessageText(CssMessage::contrastColorAccess);
  std::u16string address(values::helpAddress(values::HelpAddress::cssReferenceValues));
  address += u"color_value/contrast-color#description";
  css_run::appendVisitForMoreInfo(checker->engine, text, address.c_str(), 0);
  addCountedNoteEvenIfQuiet(arguments, cssNote(CssMessage::contrastColorAccess, 17, 3), counter, text,
                            arguments.getOuterMessageLocation());
}

// <'dynamic-range-limit'> && <percentage [0,100]>, in either order.
bool matchDynamicRangeLimitItem(StyleObject &object) {
  // The first branch takes "standard 20%", the second "20% standard". A keyword without its
  // percentage falls out of the first branch and reaches the restore below, so a half-matched item
  // never leaves the cursor moved.
  const uint64_t entry = object.cursor;
  if (StyleObject::matchDynamicRangeLimit(object)) {
    if (matchPercentageTo100(object)) return true;
  } else if (matchPercentageTo100(object) && StyleObject::matchDynamicRangeLimit(object)) {
    return true;
  }
  // The cursor counts tokens and the text position has to follow it, so the two are put back
  // together wherever this file rewinds.
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

// True at once for an empty argument list, which is how the filter functions below accept being
// called without arguments.
bool nothingLeft(StyleObject &arguments) { return arguments.cursor >= arguments.tokenCountOf(); }

// "Expected a valid <position> after 'at'" for the at token just taken, with the arguments marked as reported.
void positionError(StyleObject &arguments, const StyleToken &at, int32_t id) {
  // A quiet check leaves the flag alone as well as the message: ArgumentErrorReported is set only
  // when an error really was given.
  if (isQuiet(arguments)) return;
  arguments.reportExpectedPositionAfterAt(&at, id);
  arguments.contextFlags |= StyleObject::ArgumentErrorReported;
}

// [ at <position> ]? at the cursor: 1 matched, 0 nothing there, -1 at without a position (reported).
int32_t atPosition(StyleObject &arguments, int32_t id) {
  // The token is kept from before the cursor moves on, because the error has to point at the "at"
  // itself. On -1 the cursor stays behind "at"; the gradient checkers then return false without
  // rewinding.
  StyleToken *at = arguments.tokenAtCursor();
  if (!at || !isWord(*at, u"at")) return 0;
  ++arguments.cursor;
  if (function_seams::matchPosition(arguments)) return 1;
  positionError(arguments, *at, id);
  return -1;
}

// <color> && <percentage [0,100]>?, in either order.
bool matchColorMixItem(StyleObject &object) {
  const uint64_t entry = object.cursor;
  // Both parts are tried in turn before anything is decided. "red 30%" matches colour and then
  // percentage, "red" alone passes with percentage false, and "30% red" fails the first colour,
  // takes the percentage and then needs the second matchColor() call. A percentage alone is given
  // back.
  const bool colour = function_seams::matchColor(object);
  const bool percentage = matchPercentageTo100(object);
  if (colour || (percentage && function_seams::matchColor(object))) return true;
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

// <length>{2,3}, the third (the blur radius) not negative.
bool matchShadowLengths(StyleObject &object) {
  const uint64_t entry = object.cursor;
  if (!matchLength(object) || !matchLength(object)) {
    object.cursor = entry;
    object.syncTextPosition();
    return false;
  }
  // The result is ignored because the blur radius may be missing: in "2px 3px red" the two offsets
  // are enough, and the colour is left for dropShadow().
  object.matchValue(nullptr, StyleObject::typeLength, typedmode::nonNegative, nullptr);
  object.syncTextPosition();
  return true;
}

} // namespace

namespace function_checkers {

bool blur(StyleObject &arguments) {
  if (nothingLeft(arguments)) return true;
  return matchNonNegative(arguments, StyleObject::typeLength);
}

// An empty list is accepted; otherwise one non-negative number or percentage is needed.
bool filterAmount(StyleObject &arguments) {
  if (nothingLeft(arguments)) return true;
  return matchNonNegativeNumberOrPercentage(arguments);
}

bool hueRotate(StyleObject &arguments) {
  if (nothingLeft(arguments)) return true;
  return value_common::matchAngleToken(arguments, true, false);
}

// The colour may stand on either side of the lengths, or be missing. matchShadowLengths() rewinds
// by itself when it fails, so the second attempt, for "red 2px 3px", starts from the same token as
// the first.
bool dropShadow(StyleObject &arguments) {
  const uint64_t entry = arguments.cursor;
  if (matchShadowLengths(arguments)) {
    // The result does not matter here, as the lengths alone already make a valid shadow.
    function_seams::matchColor(arguments);
    return true;
  }
  if (function_seams::matchColor(arguments) && matchShadowLengths(arguments)) return true;
  // Needed for input such as "red 2px", where the colour has been taken before the lengths fail.
  arguments.cursor = entry;
  arguments.syncTextPosition();
  return false;
}

// No grammar is applied here: the note is given when wanted, and the arguments go to acceptAny().
bool colorContrast(StyleObject &arguments) {
  if (noteWanted(arguments, CssCounter::css_color_contrast_function_compat_msgcount, 3)) {
    StrStore text = shorthandText(arguments, CssMessage::colorContrastRenamed);
    note(arguments, CssMessage::colorContrastRenamed, CssCounter::css_color_contrast_function_compat_msgcount, 3, text,
         arguments.getOuterMessageLocation());
  }
  return acceptAny(arguments);
}

bool colorMix(StyleObject &arguments) {
  CssRunContext *checker = arguments.runContext();
  if (checker && checker->legacyMessages()) {
    hintedNote(arguments,
               {CssMessage::colorMixCompat, CssCounter::css_color_mix_function_compat_msgcount, 1, u"color-mix()", true},
               arguments.getOuterMessageLocation());
  }
  // The cursor is an index into the tokens, so they must exist before the entry position is saved
  // and the matching starts.
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  // The short circuit fixes the order: interpolation method, comma, then the items. In "in srgb,
  // red 30%, blue" the method takes "in srgb" and matchColorMixItem() sees "red 30%" and "blue". A
  // failure at any stage ends in the same rewind below.
  if (function_seams::matchColorInterpolationMethod(arguments) && arguments.expectComma(1) &&
      list(arguments, 1, 2, 2, 0x20, matchColorMixItem, cssSentence(CssSentence::colorMixItemExpected))) {
    arguments.syncTextPosition();
    return true;
  }
  arguments.cursor = entry;
  arguments.syncTextPosition();
  return false;
}

bool contrastColor(StyleObject &arguments) {
  // The type and both notes come before the match, so they do not depend on whether the argument
  // turns out to be a colour.
  setFunctionType(arguments, styleTypeColor);
  hintedNote(arguments,
             {CssMessage::contrastColorCompat, CssCounter::css_contrast_color_function_compat_msgcount, 3,
              u"contrast-color()", true},
             arguments.getOuterMessageLocation());
  contrastColorAccessibilityNote(arguments);
  return function_seams::matchColor(arguments);
}

bool deviceCmyk(StyleObject &arguments) {
  // The note is placed at the function name, so it is left out when the name has no place. The
  // arguments are accepted either way.
  if (StyleObject::hasPlace(arguments.name)) {
    if (noteWanted(arguments, CssCounter::css_device_cmyk_function_compat_msgcount, 3)) {
      StrStore text = cssMessageText(CssMessage::deviceCmykCompat);
      note(arguments, CssMessage::deviceCmykCompat, CssCounter::css_device_cmyk_function_compat_msgcount, 3, text,
           StyleObject::messageLocationOf(arguments.name));
    }
  }
  // Moves past every token without looking at one: with seven tokens the cursor becomes 7, and
  // nothing counts as left over.
  arguments.cursor = arguments.tokenCountOf();
  arguments.syncTextPosition();
  return true;
}

bool lightDark(StyleObject &arguments) {
  CssRunContext *checker = arguments.runContext();
  if (checker && checker->legacyMessages()) {
    if (noteWanted(arguments, CssCounter::css_color_light_dark_func_compat_msgcount, 1)) {
      StrStore text = cssMessageText(CssMessage::lightDarkCompat);
      arguments.appendCompatLink(text, u"light-dark()");
      note(arguments, CssMessage::lightDarkCompat, CssCounter::css_color_light_dark_func_compat_msgcount, 1, text,
           nameLocation(arguments));
    }
  }
  const uint64_t entry = arguments.cursor;
  // Each item is a plain colour, with no percentage as in color-mix().
  if (list(arguments, 1, 2, 2, 0x20, function_seams::matchColor, u"<color> value")) return true;
  arguments.cursor = entry;
  arguments.syncTextPosition();
  return false;
}

bool conicGradient(StyleObject &arguments) {
  setFunctionType(arguments, styleTypeImage);
  if (!arguments.tokenized()) arguments.tokenize();
  // The prefixed forms keep the older syntax.
  if (arguments.prefixId == mozPrefixId || arguments.prefixId == webkitPrefixId)
    return arguments.matchLegacyRadialGradientArgs();
  // Remembered because the interpolation method may stand before or after the "from" and "at"
  // parts, but is looked for a second time only if it was not found here.
  const bool methodFirst = function_seams::matchColorInterpolationMethod(arguments);
  // Tells whether anything came before the colour stops, and so whether a comma must follow. "from
  // 45deg at center, red, blue" sets it and needs the comma; "red, blue" leaves it false and goes
  // straight to the stops.
  bool matched = methodFirst;
  if (StyleToken *from = arguments.tokenAtCursor(); from && isWord(*from, u"from")) {
    ++arguments.cursor;
    if (!value_common::matchAngleToken(arguments, false, false)) {
      if (!isQuiet(arguments)) {
        StyleToken *after = arguments.tokenAtCursor();
        // With a token after "from", the error points at that token; when "from" is the last one,
        // it points at "from" and uses the other message.
        const CssMessage message = after ? CssMessage::angleAfterFromHere : CssMessage::angleAfterFrom;
        error(arguments, message, cssMessageText(message), StyleObject::messageLocationOf(after ? *after : *from));
        arguments.contextFlags |= StyleObject::ArgumentErrorReported;
      }
      return false;
    }
    matched = true;
  }
  const int32_t at = atPosition(arguments, css_ids::msgConicPositionAfterAt);
  // atPosition() has already dealt with the error, so nothing more is said here.
  if (at < 0) return false;
  matched = matched || at > 0;
  if (!methodFirst && function_seams::matchColorInterpolationMethod(arguments)) matched = true;
  if (matched && !arguments.expectComma(1)) {
    if (!isQuiet(arguments) && arguments.tokenBeforeCursor())
      arguments.contextFlags |= StyleObject::ArgumentErrorReported;
    if (arguments.cursor > 0) --arguments.cursor;
    return false;
  }
  return function_seams::matchColorStopList(arguments, true);
}

bool radialGradient(StyleObject &arguments) {
  static constexpr const char16_t *extents[] = {u"closest-corner", u"closest-side", u"farthest-corner",
                                                u"farthest-side", u""};
  setFunctionType(arguments, styleTypeImage);
  if (!arguments.tokenized()) arguments.tokenize();
  // The prefixed forms keep the older syntax.
  if (arguments.prefixId == mozPrefixId || arguments.prefixId == webkitPrefixId)
    return arguments.matchLegacyRadialGradientArgs();
  const bool methodFirst = function_seams::matchColorInterpolationMethod(arguments);
  // Counted after the method has been taken, so its tokens do not help to reach the three.
  if (arguments.tokenCountOf() - arguments.cursor < 3) return false;
  // The look-ahead below is relative to this point, behind a leading method: in "in oklab circle
  // at center" index start is "circle".
  const uint64_t start = arguments.cursor;
  bool matched = methodFirst;
  // The bound is tested first, since start + 1 and start + 2 may lie beyond the last token.
  const auto isAt = [&](uint64_t index, std::u16string_view word) {
    return index < arguments.tokenCountOf() && isWord(arguments.tokens[index], word);
  };
  // Used for the radii of an ellipse, which may mix lengths and percentages; the radius given with
  // "circle" has to be a length.
  const uint32_t lengths = StyleObject::typeLength | StyleObject::typePercentage;
  // The word is looked for in two places because the size may come first, as in "5px circle". The
  // two passes below then take shape and size in either order, and a pass that finds nothing does
  // no harm.
  if (isAt(start, u"circle") || isAt(start + 1, u"circle")) {
    for (int part = 0; part < 2; ++part) {
      if (arguments.matchKeyword(u"circle") || arguments.matchKeywordIn(extents) ||
          matchNonNegative(arguments, StyleObject::typeLength))
        matched = true;
    }
  } else if (isAt(start, u"ellipse") || isAt(start + 1, u"ellipse") || isAt(start + 2, u"ellipse")) {
    // Each flag lets its part match once. For "20px 30% ellipse" the first pass takes both radii
    // as the size and the second the shape. The first pass must find something; the second may
    // find nothing, because the size is optional.
    bool shape = false, size = false;
    for (int part = 0; part < 2; ++part) {
      if (!shape && arguments.matchKeyword(u"ellipse")) {
        shape = true;
      } else if (!size && (arguments.matchKeywordIn(extents) ||
                           (matchNonNegative(arguments, lengths) && matchNonNegative(arguments, lengths)))) {
        size = true;
      } else if (part == 0) {
        return false;
      }
    }
    matched = true;
  } else if (arguments.matchKeywordIn(extents)) {
    matched = true;
  } else if (matchNonNegative(arguments, StyleObject::typeLength)) {
    // The second radius is optional after a length: "20px" alone is a complete size, and so is
    // "20px 30%".
    matchNonNegative(arguments, lengths);
    matched = true;
  } else if (matchNonNegative(arguments, StyleObject::typePercentage)) {
    // A single percentage is no size, so a second radius is required: "30% 20px" goes on, "30%"
    // alone fails.
    if (!matchNonNegative(arguments, lengths)) return false;
    matched = true;
  }
  const int32_t at = atPosition(arguments, css_ids::msgRadialPositionAfterAt);
  if (at < 0) return false;
  matched = matched || at > 0;
  if (!methodFirst && function_seams::matchColorInterpolationMethod(arguments)) matched = true;
  // As in conicGradient(), the comma is required only when something stood before the stops.
  if (matched && !arguments.requireComma()) return false;
  return function_seams::matchColorStopList(arguments, false);
}

bool crossFade(StyleObject &arguments) {
  setFunctionType(arguments, styleTypeImage);
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  // The first attempt may change the flags, so they are saved with the cursor and both are put
  // back before the newer form is tried. Without that, the second attempt would start with what
  // the failed one left behind.
  const uint32_t saved = arguments.contextFlags;
  const bool noPrefix = arguments.prefixId == 0;
  // The older form: two images and a percentage.
  if (list(arguments, 1, 2, 2, 0, StyleObject::matchImageValue, nullptr) && arguments.expectComma(0) &&
      arguments.matchValue(nullptr, StyleObject::typePercentage, 0, nullptr)) {
    if (noPrefix) {
      if (noteWanted(arguments, CssCounter::css_cross_fade_old_function_compat_msgcount, 1)) {
        StrStore text = cssMessageText(CssMessage::crossFadeOldCompat);
        arguments.appendCompatLink(text, nullptr);
        note(arguments, CssMessage::crossFadeOldCompat,
             CssCounter::css_cross_fade_old_function_compat_msgcount, 1, text, arguments.getOuterMessageLocation());
      }
    }
    return true;
  }
  arguments.contextFlags = saved;
  arguments.cursor = entry;
  arguments.syncTextPosition();
  if (!list(arguments, 1, 1, 0, 0, StyleObject::matchColorOrImageWithPercentage,
            cssSentence(CssSentence::crossFadeImageExpected)))
    return false;
  if (noPrefix) {
    if (noteWanted(arguments, CssCounter::css_cross_fade_spec_function_compat_msgcount, 3)) {
      StrStore text = cssMessageText(CssMessage::crossFadeSpecCompat);
      CssRunContext *checker = arguments.runContext();
      if (checker && checker->extraInformation()) text.appendWord(cssSentence(CssSentence::crossFadeDualImage));
      arguments.appendCompatLink(text, nullptr);
      note(arguments, CssMessage::crossFadeSpecCompat,
           CssCounter::css_cross_fade_spec_function_compat_msgcount, 3, text, arguments.getOuterMessageLocation());
    }
  }
  return true;
}

bool element(StyleObject &arguments) {
  setFunctionType(arguments, styleTypeImage);
  if (arguments.prefixId != mozPrefixId) {
    hintedNote(arguments,
               {CssMessage::elementCompat, CssCounter::css_element_func_compat_msgcount, 3, u"element()", true},
               nameLocation(arguments));
  }
  StyleToken *token = arguments.takeToken();
  // The argument has to be an unquoted token beginning with "#": "#pane" written bare passes, the
  // same text in quotes does not.
  if (!token || token->isQuoted() || !token->text().starts_with(u"#")) {
    // The step back undoes takeToken(), so it is made only when a token was really taken.
    if (token) --arguments.cursor;
    return false;
  }
  arguments.syncTextPosition();
  return true;
}

bool image(StyleObject &arguments) {
  setFunctionType(arguments, styleTypeImage);
  hintedNote(arguments,
             {CssMessage::imageCompat, CssCounter::css_image_func_compat_msgcount, 3, u"image()", false},
             nameLocation(arguments));
  // As with color-contrast(), the arguments are not matched against a grammar here.
  return acceptAny(arguments);
}

bool imageSet(StyleObject &arguments) {
  setFunctionType(arguments, styleTypeImage);
  CssValuePhase *checker = arguments.valuePhase();
  // The set of resolutions is kept in the value phase, so without one the function fails before
  // any option is read.
  if (!checker) return false;
  if (checker->legacyMessages() && arguments.prefixId == 0) {
    hintedNote(arguments,
               {CssMessage::imageSetCompat, CssCounter::css_image_set_function_compat_msgcount, 1, u"image-set()",
                false},
               StyleObject::messageLocationOf(arguments.name));
  }
  // Each image-set() compares its own resolutions; an enclosing one gets its set back afterwards.
  std::vector<std::u16string> resolutions;
  std::vector<std::u16string> *enclosing = checker->imageSetResolutions;
  // The phase now points at a local vector, or at nothing during a quiet check, in which case no
  // resolutions are gathered.
  checker->imageSetResolutions = isQuiet(arguments) ? nullptr : &resolutions;
  // The result is stored instead of returned at once, so that the enclosing pointer is put back
  // after a failure too. Otherwise the phase would keep the address of a vector that ends with
  // this call.
  const bool matched = list(arguments, 1, 1, 0, 0x20, StyleObject::matchImageSetOption, u"<image-set-option> value");
  checker->imageSetResolutions = enclosing;
  return matched;
}

} // namespace function_checkers

namespace function_checkers {

bool dynamicRangeLimitMix(StyleObject &arguments) {
  if (noteWanted(arguments, CssCounter::css_dynamic_range_limit_max_function_compat_msgcount, 3)) {
    StrStore text = shorthandText(arguments, CssMessage::dynamicRangeLimitMixCompat);
    arguments.appendCompatLink(text, nullptr);
    note(arguments, CssMessage::dynamicRangeLimitMixCompat,
         CssCounter::css_dynamic_range_limit_max_function_compat_msgcount, 3, text,
         arguments.getOuterMessageLocation());
  }
  // Each item is checked by itself, so "standard 20%, 80% no-limit" may use a different order in
  // each. The note above is given before the list is read and does not depend on its result.
  return list(arguments, 1, 2, 0, 0, matchDynamicRangeLimitItem,
              u"\"<'dynamic-range-limit'> && <percentage [0,100]>\" value");
}

} // namespace function_checkers
