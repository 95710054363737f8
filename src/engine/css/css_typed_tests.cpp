// The typed tests of angles, times, frequencies, resolutions and flex (a number and its unit read from one token,
// the pending error of a failure, the notes on the turn unit) and the image-function test.
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/exception.h"
#include "engine/core/message_table.h"
#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_scan.h"
#include "engine/css/style_value_text.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"
#include "platform/text.h"

using namespace style_scan;

namespace {

// This bit is merged into the same flags word as the bits of the number scan, so it must not
// coincide with one of them.
constexpr uint64_t newUnit = 0x1000000; // "turn", a unit new in CSS3

constexpr CssCounter turnCounter = CssCounter::css3newangle_turn_unitused_compat_msgcount;
constexpr CssCounter newAngleCounter = CssCounter::css3newangleunitused_compat_msgcount;

// Pending error numbers of the classic message list.
constexpr int32_t errNoNumber = 384;
constexpr int32_t errAngleUnit = 361, errAngleSpace = 362, errAngleAfter = 364, errAngleNoUnit = 365;
constexpr int32_t errTimeUnit = 366, errTimeSpace = 367, errTimeAfter = 369, errTimeNoUnit = 370, errTimeNegative = 371;
constexpr int32_t errFrequencyUnit = 372, errFrequencySpace = 373, errFrequencyAfter = 375, errFrequencyNoUnit = 376,
                  errFrequencyNegative = 377;

// The bits of a unit are added to the scan's flags when the unit is recognised, so a test can
// learn of a special unit without comparing names again.
struct Unit {
  std::u16string_view name;
  uint64_t bits;
};

// Units are matched by how the text begins, in table order. If a new name is the beginning of
// another one, the longer name has to come first or it will never be found.
constexpr Unit angleUnits[] = {{u"deg", 0}, {u"rad", 0}, {u"grad", 0}, {u"turn", newUnit}};
constexpr Unit timeUnits[] = {{u"ms", 0}, {u"s", 0}};
constexpr Unit frequencyUnits[] = {{u"kHz", 0}, {u"Hz", 0}};
constexpr Unit resolutionUnits[] = {{u"x", 0}, {u"dpi", 0}, {u"dpcm", 0}, {u"dppx", 0}};
constexpr Unit flexUnits[] = {{u"fr", 0}};

// What one scan of a number and its unit found.
struct DimensionScan {
  // Collects the bits of scanNumber and those that scanDimension adds about the unit and what
  // surrounds it. The tests derive their verdict from this word.
  uint64_t flags = 0;
  double value = 0;
  uint32_t unitStart = 0; // where the unit (or the unknown letters) begin, an index of the source
  uint32_t afterUnit = 0; // just behind them
  // Points into one of the constant unit tables, or is null if there was no unit or only unknown
  // letters.
  const Unit *unit = nullptr;
  bool mathFunction = false; // an accepted math function: no number, no unit
};

// Compares only the beginning and ignores case. For "5sec" the time table finds "s", and the rest
// "ec" is later treated as text after the unit, not as an unknown unit.
template <size_t N> const Unit *recognise(const Unit (&units)[N], std::u16string_view letters) {
  for (const Unit &unit : units)
    if (letters.size() >= unit.name.size() && ascii_names::equalsNoCase(letters.substr(0, unit.name.size()), unit.name))
      return &unit;
  return nullptr;
}

bool svgAttributeMode(const CssRunContext &run, const StyleObject *object) {
  // A given object decides alone; the depth kept by the run counts only when there is no object.
  if (object) return object->svgAttributeDepth() != 0;
  return run.svgContextDepth != 0;
}

// The number at the scan's read position and the unit after it (the common part of the tests).
template <size_t N>
DimensionScan scanDimension(StyleChecker &checker, StyleObject *object, StyleToken &token, TokenScan &scan,
                            const Unit (&units)[N], int32_t type) {
  // For "1.5turn" the result is value 1.5, unitStart 3 and afterUnit 7 when the token begins at
  // index 0. For "10 deg" it is unitStart 3 and afterUnit 6, with the bit for the space set.
  DimensionScan d;
  StyleText &text = scan.text;
  // In quiet mode the scan gets no permission for notes on digits, so that a trial does not write
  // messages.
  checker.lexer.scanNumber(nullptr, &d.value, text, &d.flags, isQuiet(object) ? 0 : scanDigitNotes);
  // Only a token without a leading number can be a math function such as calc(). It returns early,
  // with no unit and no positions filled in.
  if ((d.flags & noNumber) && acceptsMathFunction(token, type)) {
    d.mathFunction = true;
    return d;
  }
  // Both positions are set before the early return, so that they point just behind the number even
  // when no unit follows.
  d.unitStart = d.afterUnit = text.position;
  if ((d.flags & noNumber) || (d.flags & endsText)) return d;
  // A local index is used, and the scan's own position stays behind the number. The loops below
  // stop at the end because at() answers 0 there, which is neither blank nor letter.
  uint32_t at = text.position;
  if (isCssWhite(text.at(at))) {
    while (isCssWhite(text.at(at))) ++at;
    d.flags |= spaceBeforeUnit;
  }
  // A number with only blanks behind it, such as "10 ", carries both the space bit and endsText.
  // This is why the tests ask for knownUnit as well before they complain about a space.
  if (text.at(at) == u'\0') {
    d.flags |= endsText;
    return d;
  }
  d.unitStart = at;
  d.unit = recognise(units, scan.from(at));
  if (d.unit) {
    d.flags |= knownUnit | d.unit->bits;
    at += static_cast<uint32_t>(d.unit->name.size());
  } else {
    // The unknown part consists of letters and of control characters that are not blanks. It stops
    // at a digit, so in "10px2" read as an angle the 2 counts as text after the unit.
    d.flags |= unknownLetters;
    while (text.at(at) != u'\0' && (u16::isAlpha(text.at(at)) || (text.at(at) < 32 && !isCssWhite(text.at(at))))) ++at;
  }
  d.afterUnit = at;
  // Trailing blanks are skipped before the last check: "10deg " is complete, while "10deg 5" has
  // text after the unit.
  if (isCssWhite(text.at(at))) {
    d.flags |= spaceAfterUnit;
    while (isCssWhite(text.at(at))) ++at;
  }
  if (text.at(at) != u'\0') d.flags |= textAfterUnit;
  return d;
}

// An accepted math function: the flags word without "no number" and with the math bit.
bool acceptMath(StyleObject *object, const DimensionScan &d, uint32_t *flags, uint32_t options) {
  // The scan set noNumber because the token starts with a name. The bit is removed for the caller,
  // who would otherwise take the accepted function for a failure.
  if (flags) *flags = static_cast<uint32_t>((d.flags & ~noNumber) | mathNumber);
  if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
  return true;
}

// The decision of a test: 0 success, else the pending error number (with its text from textStart, or none).
bool finish(StyleObject *object, TokenScan &scan, uint32_t options, int32_t error, uint32_t textStart, bool withText) {
  // Bit 1 of options makes the result count: it marks the object as Accepted or records the
  // pending error. Without it the test only answers yes or no.
  if (error == 0) {
    if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
    return true;
  }
  if (object && (options & 1)) {
    // withText tells an error that has a text, even an empty one, from an error that has none. The
    // store is local, so its address is good only during the call.
    const StrStoreEx errorText = withText ? storeOf(scan.from(textStart)) : StrStoreEx();
    recordError(object, options, error, withText ? &errorText : nullptr, 6);
  }
  return false;
}

// A whole number of value times factor, truncated toward zero; a value out of range is clamped first.
int64_t wholeTimes(double value, double factor) {
  // NaN is dealt with first, because clamp would hand it on, and converting it to an integer is
  // undefined. The limit 9.2e18 lies just below the largest int64_t. For instance 0.33 times 360
  // is 118.8 and gives 118.
  double product = value * factor;
  if (std::isnan(product)) return 0;
  constexpr double top = 9.2e18;
  product = std::clamp(product, -top, top);
  return static_cast<int64_t>(product);
}

// The notes on the turn unit (legacy option only), also for a quiet value.
void addTurnNotes(StyleChecker &checker, StyleObject *object, const TokenScan &scan, const DimensionScan &d) {
  if (!(d.flags & newUnit) || !markup::isLegacyEnabled(checker.engine)) return;
  const Location where = object ? StyleObject::messageLocationOf(object->value) : Location();
  // This view begins at the unit and runs on behind it, so the comparison succeeds only if nothing
  // follows "turn". Other cases get the general note, which has its own counter.
  const std::u16string_view unit = scan.from(d.unitStart);
  if (ascii_names::equalsNoCase(unit, u"turn")) {
    if (checker.incrementCounter(turnCounter) > 3) return;
    // The note offers the same angle in degrees and in gradians: 0.5turn gives 180 and 200.
    StrStore text = cssMessageText(CssMessage::turnUnit, {unit, NumberArg(wholeTimes(d.value, 360)),
                                                          NumberArg(wholeTimes(d.value, 400))});
    appendMessageLimitNote(text, 3);
    // If bit 1 of the answer is set, the count taken above is returned, so this attempt does not
    // reduce the three notes allowed.
    if (addCssEntry(checker, 3, CssMessage::turnUnit, text, where) & 1) checker.giveBackCount(turnCounter);
    return;
  }
  if (checker.incrementCounter(newAngleCounter) > 3) return;
  StrStore text = cssMessageText(CssMessage::newAngleUnitNote, {unit});
  appendMessageLimitNote(text, 3);
  if (addCssEntry(checker, 3, CssMessage::newAngleUnitNote, text, where) & 1) checker.giveBackCount(newAngleCounter);
}

} // namespace

// Scans from *textStart, then picks at most one error and leaves the verdict to finish. Without a
// start position the answer is false, and no error is recorded.
bool StyleChecker::isStyleAngle(StyleObject *object, StyleToken &token, const uint32_t *textStart, uint32_t *flags,
                                uint32_t options) {
  if (flags) *flags = 0;
  if (!textStart) return false;
  TokenScan scan(token, *textStart);
  const DimensionScan d = scanDimension(*this, object, token, scan, angleUnits, styleTypeAngle);
  if (d.mathFunction) return acceptMath(object, d, flags, options);
  // In SVG attribute mode the rules turn around: a bare 45 is fine, and a unit gets an error
  // entry. That entry does not fail the test, so 45deg still matches as an angle.
  const bool svg = svgAttributeMode(*this, object);
  if (svg && d.unit) {
    addCssEntry(*this, 1, CssMessage::svgAngleUnit, cssMessageText(CssMessage::svgAngleUnit),
                getTokenMessageLocation(object, token), true);
  }
  int32_t error = 0;
  uint32_t errorText = 0;
  bool withText = false;
  // The first condition that holds wins. Outside SVG mode 45 gives 365, 45foo gives 361 with the
  // text from "foo" on, 45 deg gives 362 and 45degx gives 364 with the text "x".
  if (d.flags & noNumber)
    error = errNoNumber;
  else if (!svg && (d.flags & endsText))
    error = errAngleNoUnit;
  else if (d.flags & unknownLetters)
    error = errAngleUnit, errorText = d.unitStart, withText = true;
  else if ((d.flags & spaceBeforeUnit) && (d.flags & knownUnit))
    error = errAngleSpace;
  else if (d.flags & textAfterUnit)
    error = errAngleAfter, errorText = d.afterUnit, withText = true;
  // Called before the verdict, so the notes also appear for a turn value that fails, for instance
  // because of text behind the unit.
  addTurnNotes(*this, object, scan, d);
  return finish(object, scan, options, error, errorText, withText);
}

// Bit 1 of negative permits values below zero, as a delay needs. The answer and the pending error
// come from finish, as for angles.
bool StyleChecker::isStyleTime(StyleObject *object, StyleToken &token, uint32_t *flags, uint32_t options,
                               uint32_t negative) {
  if (flags) *flags = 0;
  TokenScan scan(token, 0);
  const DimensionScan d = scanDimension(*this, object, token, scan, timeUnits, styleTypeTime);
  if (d.mathFunction) return acceptMath(object, d, flags, options);
  // A unit not written in lower case is accepted with the capital-letters note.
  if (d.unit && (options & 1) && d.unitStart >= token.start() && token.source()) {
    // The spelling is read from the source, because the scan's positions are indexes of it.
    // recognise ignored case, so the exact comparison here is what finds "10MS". Subtracting
    // token.start() turns the index into an offset within the token.
    const std::u16string_view written = token.source()->text().substr(d.unitStart, d.unit->name.size());
    if (written != d.unit->name)
      addUnitCaseNote(object, token, d.unitStart - token.start(), d.unit->name,
                      d.unit->name == u"ms" ? CssMessage::millisecondsCase : CssMessage::secondsCase);
  }
  int32_t error = 0;
  uint32_t errorText = 0;
  bool withText = false;
  // The order decides between overlapping faults. If negatives are not permitted, -1 gives 370 for
  // the missing unit, and -1 s gives 371 for the sign, not 367 for the space.
  if (d.flags & noNumber)
    error = errNoNumber;
  else if (d.flags & endsText)
    error = errTimeNoUnit;
  else if (d.flags & unknownLetters)
    error = errTimeUnit, errorText = d.unitStart, withText = true;
  else if (!(negative & 1) && (d.flags & minusSign) && d.unit)
    error = errTimeNegative;
  else if ((d.flags & spaceBeforeUnit) && (d.flags & knownUnit))
    error = errTimeSpace;
  else if (d.flags & textAfterUnit)
    error = errTimeAfter, errorText = d.afterUnit, withText = true;
  return finish(object, scan, options, error, errorText, withText);
}

// Works like the time test, but a minus sign is always refused here: -5Hz gives 377. Spellings
// such as 5khz pass without a note, since recognise ignores case.
bool StyleChecker::isStyleFrequency(StyleObject *object, StyleToken &token, uint32_t *flags, uint32_t options) {
  if (flags) *flags = 0;
  TokenScan scan(token, 0);
  const DimensionScan d = scanDimension(*this, object, token, scan, frequencyUnits, styleTypeFrequency);
  if (d.mathFunction) return acceptMath(object, d, flags, options);
  int32_t error = 0;
  uint32_t errorText = 0;
  bool withText = false;
  if (d.flags & noNumber)
    error = errNoNumber;
  else if (d.flags & endsText)
    error = errFrequencyNoUnit;
  else if (d.flags & unknownLetters)
    error = errFrequencyUnit, errorText = d.unitStart, withText = true;
  else if ((d.flags & minusSign) && d.unit)
    error = errFrequencyNegative;
  else if ((d.flags & spaceBeforeUnit) && (d.flags & knownUnit))
    error = errFrequencySpace;
  else if (d.flags & textAfterUnit)
    error = errFrequencyAfter, errorText = d.afterUnit, withText = true;
  return finish(object, scan, options, error, errorText, withText);
}

// Unlike its neighbours this test records no pending error and does not mark the object as
// Accepted. A failure is a plain false.
bool StyleChecker::isStyleResolution(StyleObject *object, StyleToken &token, uint32_t *flags, uint32_t options) {
  if (flags) *flags = 0;
  TokenScan scan(token, 0);
  const DimensionScan d = scanDimension(*this, object, token, scan, resolutionUnits, styleTypeResolution);
  if (d.mathFunction) {
    if (flags) *flags = static_cast<uint32_t>((d.flags & ~noNumber) | mathNumber);
    return true;
  }
  // A missing number, a missing unit and an unknown unit are all refused together, so the checks
  // below can rely on a recognised unit.
  if (d.flags & (unknownLetters | noNumber | endsText)) return false;
  // Zero and negative resolutions such as 0dpi are refused silently for a quiet object. Otherwise
  // they get a message and still count as matched. Bit 2 of options skips this check.
  if (!(options & 2) && d.unit && (d.flags & (zeroValue | minusSign))) {
    if (isQuiet(object)) return false;
    addCssEntry(*this, 3, CssMessage::resolutionPositive, cssMessageText(CssMessage::resolutionPositive),
                getTokenMessageLocation(object, token));
    return true;
  }
  if ((d.flags & spaceBeforeUnit) && (d.flags & knownUnit)) return false;
  return !(d.flags & textAfterUnit);
}

// Unlike the other tests, this one hands the scan's flags to the caller for ordinary numbers and
// failures too, so the caller can see why a value did not match.
bool StyleChecker::isStyleFlex(StyleObject *object, StyleToken *token, const uint32_t *textStart, uint32_t *flags,
                               uint32_t options) {
  if (flags) *flags = 0;
  // A missing token is replaced by the object's whole value, unless option 0x400 forbids it or
  // there is no object either. Both of those cases leave as an exception with a common prefix.
  try {
    if (!token) {
      if (options & 0x400) throw Exception(u"StyleChecker::isStyleFlex(): don't do this");
      if (!object) throw Exception(u"StyleChecker::isStyleFlex(): so is nullptr");
      token = &object->value;
    }
  } catch (const Exception &e) {
    throw Exception(u"2018091204: Exception: " + e.message());
  }
  if (!textStart) return false;
  TokenScan scan(*token, *textStart);
  const DimensionScan d = scanDimension(*this, object, *token, scan, flexUnits, styleTypeFlex);
  if (flags) *flags = static_cast<uint32_t>(d.flags);
  if (d.mathFunction) {
    if (flags) *flags = static_cast<uint32_t>((d.flags & ~noNumber) | mathNumber);
    if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
    return true;
  }
  if (d.flags & noNumber) return false;
  if (d.flags & endsText) {
    // A number followed by a length unit of its own ("1 px"): the cursor steps over the unit.
    if (object) {
      const uint64_t count = object->tokenCountOf();
      uint64_t next = 0;
      // The token is found by its address and not by its text, because the same number may occur
      // several times in one value.
      for (uint64_t i = 0; i < count; ++i)
        if (&object->tokens[i] == token) next = i + 1;
      if (next < count && isUnitName(object->tokens[next]) && object->cursor < count) ++object->cursor;
    }
    // A number without a unit is never a flex value, even if the cursor has just moved over the
    // unit behind it.
    return false;
  }
  // Passes 1fr, but refuses 1 fr, 1px and 1frx. No pending error is recorded for them.
  if ((d.flags & unknownLetters) || ((d.flags & spaceBeforeUnit) && (d.flags & knownUnit)) || (d.flags & textAfterUnit))
    return false;
  if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
  return true;
}

// --- image functions ----------------------------------------------------------------------------------------------

bool StyleChecker::isStyleImageFunction(StyleObject &object, StyleToken &token, uint32_t options) {
  const std::u16string_view text = token.text();
  if (text.empty()) return false;
  // The prefix has to be split off first, since vendorPrefix and the unprefixed name are read
  // right after it.
  token.splitVendorPrefix();
  const int32_t prefix = token.vendorPrefix == StyleToken::prefixUnclassified ? 0 : token.vendorPrefix;
  // The flag follows from the prefix alone. It is set before a function name has been compared, so
  // it does not prove that the token is an image function.
  if (prefix != values::prefixNone) object.stateFlags |= StyleObject::PrefixedImageSeen;
  // For "-webkit-linear-gradient(...)" this is 8, the length of "-webkit-". Without a separate
  // unprefixed name it is 0.
  const uint32_t prefixLength =
      static_cast<uint32_t>(token.hasUnprefixedName() ? text.size() - token.unprefixedName().size() : 0);
  // The comparison starts at the function name behind the prefix. A token read straight from the
  // source counts from its place there, so one at index 20 with that prefix gives 28. Otherwise
  // counting starts at 0.
  const uint32_t start = (token.source() && !token.hasRawForm() ? token.start() : 0) + prefixLength;

  struct ImageName {
    const char16_t *name;
    uint32_t flags;
    bool gradient;
  };
  // The entries are tried from top to bottom, and the first accepted name ends the search. The
  // flags of an entry are added to the options of its own comparison only.
  static constexpr ImageName names[] = {{u"linear-gradient", 0, true},
                                        {u"radial-gradient", 0, true},
                                        {u"repeating-linear-gradient", 0, true},
                                        {u"repeating-radial-gradient", 0, true},
                                        {u"conic-gradient", 0, true},
                                        {u"repeating-conic-gradient", 0, true},
                                        {u"cross-fade", 0x10000, false},
                                        {u"element", 0, false},
                                        {u"image-set", 0x10000, false},
                                        {u"image", 0x10000, false},
                                        {u"paint", 0, false},
                                        {u"if", 0x10000, false}};
  // if() is considered only when it is the sole token of the value, and not within an attribute
  // value or function arguments.
  const bool ifAllowed = object.tokenCountOf() == 1 &&
                         !(object.stateFlags & (StyleObject::AttributeValue | StyleObject::FunctionArguments));
  for (const ImageName &image : names) {
    // Looking at two letters is enough while no other name in the table begins with "if". A new
    // entry that does would be skipped along with it.
    if (image.name[0] == u'i' && image.name[1] == u'f' && !ifAllowed) continue;
    if (!checkStyleValueText(object.engine, &object, token, image.name, &start, nullptr, nullptr, nullptr,
                             options | 0x1000 | image.flags))
      continue;
    if (image.gradient) object.stateFlags |= StyleObject::GradientSeen;
    // The arguments are examined only after the name has been accepted. The result of that check
    // does not alter the answer, which concerns the kind of function.
    SubValueCheck check(object, token);
    checkFunctionValue(check);
    return true;
  }
  // The form -webkit-gradient() is tried last and with this prefix only, as the table holds no
  // plain "gradient". It returns the comparison's answer directly, without the gradient flag or
  // the check of the arguments.
  if (prefix == values::prefixWebkit)
    return checkStyleValueText(nullptr, &object, token, u"gradient", &start, nullptr, nullptr, nullptr,
                               options | 0x1000);
  return false;
}
