// What follows from a typed test's answer about one token: a negative value where none is allowed (465), a zero
// where none is allowed (504), a fraction or an exponent where an integer is due. The type still matches: these are
// the report, and the value checker goes on.
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"

namespace {
// These two bits live in the same stateFlags word as the flags declared in StyleObject, so a new
// flag there must not reuse 0x80 or 0x40.
constexpr uint32_t negativeSeen = 0x80; // state flags: a negative value was seen
constexpr uint32_t stringSeen = 0x40;   // state flags: a quoted string was accepted
} // namespace

namespace {

// A number outside 0 to 1: clamped for the opacity-like properties (a counted warning), an error for the others.
void noteOutsideZeroToOne(CssRunContext &checker, StyleObject &object, const StyleToken &token) {
  struct Clamped {
    std::u16string_view name;
    CssCounter counter;
    CssMessage message;
  };
  // Ties each clamped property to its own counter and message, so that many opacity notes do not
  // use up the allowance of fill-opacity. A property missing here falls through to the error
  // below.
  static constexpr Clamped clamped[] = {
      {u"opacity", CssCounter::css_opacity_valuenot0to1_msgcount, CssMessage::opacityClamped},
      {u"shape-image-threshold", CssCounter::css_shape_image_threshold_valuenot0to1_msgcount,
       CssMessage::shapeImageThresholdClamped},
      {u"stroke-opacity", CssCounter::css_stroke_opacity_valuenot0to1_msgcount, CssMessage::strokeOpacityClamped},
      {u"fill-opacity", CssCounter::css_fill_opacity_valuenot0to1_msgcount, CssMessage::fillOpacityClamped},
      {u"stop-opacity", CssCounter::css_stop_opacity_valuenot0to1_msgcount, CssMessage::stopOpacityClamped},
      {u"flood-opacity", CssCounter::css_flood_opacity_valuenot0to1_msgcount, CssMessage::floodOpacityClamped},
  };
  const std::u16string_view name = object.name.text();
  for (const Clamped &entry : clamped) {
    if (!ascii_names::equalsNoCase(name, entry.name)) continue;
    // From the fourth case on the function returns instead of breaking out of the loop, since
    // going on would report a merely clamped value as an error.
    if (checker.incrementCounter(entry.counter) > 3) return;
    StrStore text = cssMessageText(entry.message, {name});
    values::appendMessageLimitNote(text, 3);
    addCssEntry(checker, 3, entry.message, text, object.getOuterMessageLocation());
    return;
  }
  // Inside function arguments the property name says little about the number, so that message
  // carries only the token. Otherwise it carries the name and the token. Neither is counted, so
  // each occurrence is reported.
  const bool argument = (object.stateFlags & StyleObject::FunctionArguments) != 0;
  const CssMessage message = argument ? CssMessage::outsideZeroToOneArgument : CssMessage::outsideZeroToOne;
  const StrStore text =
      argument ? cssMessageText(message, {token.text()}) : cssMessageText(message, {name, token.text()});
  addCssEntry(checker, 3, message, text, StyleObject::messageLocationOf(token), true);
}

} // namespace

void noteStringValue(StyleObject &object, const StyleToken &token, uint32_t options) {
  // The flag is set before the quiet checks, so that a silent trial also leaves a record that a
  // string was accepted.
  object.stateFlags |= stringSeen;
  CssRunContext *checker = object.runContext();
  if (!checker || (options & typedmode::quiet) || (object.contextFlags & StyleObject::Quiet)) return;
  const Location where = StyleObject::messageLocationOf(token);
  // The decoded length counts here, not the written one, because an escape takes several
  // characters in the source and stands for one.
  if ((options & StyleObject::matchOneCharacter) && token.getDecodedLength() != 1)
    addCssEntry(*checker, 3, CssMessage::oneCharacter, cssMessageText(CssMessage::oneCharacter), where, true);
  const std::u16string_view text = token.text();
  const size_t amp = text.find(u'&');
  // A cheap test before the text is copied: an ampersand without a later semicolon, as in "a & b",
  // cannot be a complete reference and ends the check.
  if (amp == std::u16string_view::npos || text.find(u';', amp) == std::u16string_view::npos) return;
  // decodeEntities works in place, so a second, untouched store is needed for comparison. If both
  // are still equal, nothing was decoded and no warning is due.
  StrStore copy(size_t{0}, text);
  const StrStore before(size_t{0}, text);
  copy.decodeEntities(0);
  if (copy.view() == before.view()) return;
  // Counted only now, so strings that turned out to hold no reference do not use up the three
  // warnings.
  if (checker->incrementCounter(CssCounter::css_string_HTML_entitities_warning_msgcount) > 3) return;
  StrStore message = cssMessageText(CssMessage::characterReferences);
  values::appendMessageLimitNote(message, 3);
  addCssEntry(*checker, 3, CssMessage::characterReferences, message, where, true);
}

// The checks are independent of each other, so one token can lead to more than one report. Nothing
// is returned, and the verdict on the type is not changed here.
void reportTypedFollowUps(StyleObject &object, const StyleToken &token, uint32_t options, uint64_t testFlags,
                          TypedKind kind, double number) {
  CssRunContext *checker = object.runContext();
  if (!checker || !object.engine) return;
  const bool quiet = (options & typedmode::quiet) || (object.contextFlags & StyleObject::Quiet);
  // The bits of testFlags come from the number scan: 0x2 a negative value, 0x800 a zero, 0x8 a
  // fraction and 0x8000 an exponent.
  const bool negative = (testFlags & 0x2) != 0;
  const bool zero = (testFlags & 0x800) != 0;
  const Location where = StyleObject::messageLocationOf(token);
  // Copies are made because printCssError takes zero-terminated pointers, which a view does not
  // guarantee.
  const std::u16string tokenText(token.text());
  const std::u16string nameText(object.name.text());
  // The record is kept for quiet calls too, so this line has to stay in front of the return.
  if (negative) object.stateFlags |= negativeSeen;
  if (quiet) return;
  if (zero && (options & typedmode::notZero)) {
    // The last argument of the error is 1 only if all three options are set together. One or two
    // of them are not enough.
    const bool positive = (options & (typedmode::nonNegative | typedmode::notZero | typedmode::numberNotNegative)) ==
                          (typedmode::nonNegative | typedmode::notZero | typedmode::numberNotNegative);
    css_run::printCssError(*object.engine, css_ids::numZero, &object, &where, nameText.c_str(), tokenText.c_str(),
                           positive ? 1 : 0);
  }
  // A negative value is reported in three cases: nonNegative alone, reportNegative together with
  // report, or numberNotNegative for a plain number. So -3 is reported under the last option, but
  // -3px is not.
  const bool negativeReported = (options & typedmode::nonNegative) ||
                                ((options & typedmode::reportNegative) && (options & typedmode::report)) ||
                                (kind == TypedKind::number && (options & typedmode::numberNotNegative));
  if (negative && negativeReported)
    css_run::printCssError(*object.engine, css_ids::numNegative, &object, &where, nameText.c_str(), tokenText.c_str());
  const bool numeric = kind == TypedKind::number || kind == TypedKind::integerOnly;
  // The ends belong to the range: 0 and 1 pass, 1.5 and -0.2 are noted. Both options are needed,
  // and the test applies only to numbers without a unit.
  if (numeric && (options & typedmode::zeroToOneNotes) && (options & typedmode::report) && (number < 0 || number > 1))
    noteOutsideZeroToOne(*checker, object, token);
  // 1.5 and 1e3 both land here. If both bits are set, as a value like 1.5e3 may do, the wording
  // for the exponent wins.
  if (kind == TypedKind::integerOnly && (testFlags & (0x8 | 0x8000))) {
    const bool scientific = (testFlags & 0x8000) != 0;
    const std::u16string_view form =
        cssSentence(scientific ? CssSentence::scientificNotationForm : CssSentence::floatingPointForm);
    // The default serves an object that has no name and is not inside function arguments. The
    // branches below replace the message, and its texts take different arguments, so message and
    // text must be changed together.
    CssMessage message = CssMessage::integerValue;
    StrStore text;
    if (object.stateFlags & StyleObject::FunctionArguments) {
      message = CssMessage::integerArgument;
      text = cssMessageText(message, {tokenText, form});
    } else if (!nameText.empty()) {
      message = scientific ? CssMessage::integerPropertyScientific : CssMessage::integerPropertyFloatingPoint;
      text = cssMessageText(message, {nameText, object.getContextKindName(), tokenText});
    } else {
      text = cssMessageText(message, {tokenText, form});
    }
    addCssEntry(*checker, 3, message, text, where, true);
  }
}
