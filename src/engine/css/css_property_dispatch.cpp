// The per-property dispatch: a declaration of a known property runs the steps of its row of the step table
// (css_property_steps.h, written in tools/css_properties/property-steps.txt) in order: its value check (the
// property's checker through the check runner, a typed keyword match or a routine of its own) and its notes. The
// choice is one indexed lookup on the property number; six properties have steps of their own here.
#include <string>
#include <string_view>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/checks/check_routines.h"
#include "engine/core/message_table.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_notes.h"
#include "engine/css/css_property_steps.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

namespace {

using css_steps::Op;
using css_steps::Routine;
using css_steps::Step;

// These four numbers are worked out at compile time from the names, so the comparisons in
// checkPropertyValue are plain integer tests. Together with the two constants
// values::cssPropertyMso and values::cssPropertyVar they select the branches for rows of kind own.
constexpr values::CssPropertyId tabStopsId = values::knownCssPropertyId(u"tab-stops");
constexpr values::CssPropertyId textSizeAdjustId = values::knownCssPropertyId(u"text-size-adjust");
constexpr values::CssPropertyId userSelectId = values::knownCssPropertyId(u"user-select");
constexpr values::CssPropertyId verticalAlignId = values::knownCssPropertyId(u"vertical-align");

using property_notes::namePrefix;

// The value check of a typed step: one token of the step's types (the colours, url() values and angles that the
// typed test does not take, by their own productions).
bool matchTypedStep(StyleObject &object, const Step &step) {
  // The step is const and may sit in the shared table, so the type set is widened in a copy.
  uint32_t types = step.types;
  // A step that lists words admits keywords even when its row does not set the keyword bit itself.
  if (step.words) types |= StyleObject::typeKeywords;
  // The general one-token test gets the whole type set first. The productions below are fallbacks,
  // each tried only when the step asks for its type, so a step without typeColor still refuses a
  // colour here.
  if (object.matchValue(step.words, types, step.mode, nullptr)) return true;
  if ((types & StyleObject::typeColor) && StyleObject::matchColor(object)) return true;
  if ((types & StyleObject::typeUrl) && StyleObject::matchUrlValue(object)) return true;
  return (types & StyleObject::typeAngle) && value_common::matchAngleToken(object, true, true);
}

// These lists are handed on without a count, so the empty string at the end is what marks their
// end. A new word goes before it.
constexpr const char16_t *msSelectWords[] = {u"auto", u"none", u"element", u"text", u""};
constexpr const char16_t *mozSelectWords[] = {u"auto", u"none", u"text", u"all", u"element", u"-moz-none", u""};
constexpr const char16_t *otherSelectWords[] = {u"auto", u"none", u"text", u"all", u"element", u""};
constexpr const char16_t *verticalAlignWords[] = {u"baseline", u"sub",    u"super",       u"top", u"text-top",
                                                  u"middle",   u"bottom", u"text-bottom", u""};

// A configuration variable that was not found counts as false, the same as one that is found but
// not true.
bool metaViewportUsed(InterpreterW &in) {
  const ValueClass *variable = in.variables.find(std::u16string_view(u"metaviewportused"));
  return variable && variable->isTrue();
}

} // namespace

namespace {

// Runs one typed step through the check runner.
void runTypedStep(DeclarationArgs &args, const Step &step) {
  // The lambda holds the step by reference, and checkPropertyValue passes temporary steps. They
  // live until the call's full expression ends, so the callback must not be kept for use after
  // runValueCheck returns.
  args.runValueCheck([&step](StyleObject &object) { return matchTypedStep(object, step); });
}

// Whether the step's condition holds for the declaration.
bool stepApplies(const StyleChecker &checker, const Step &step, uint8_t prefix, values::CssPropertyId id) {
  // The conditions are joined by "and", and a zero field sets no condition. For legacy, 1 wants
  // the legacy messages on and 2 wants them off.
  if (step.legacy == 1 && !checker.legacyMessages()) return false;
  if (step.legacy == 2 && checker.legacyMessages()) return false;
  if (step.legacy27 && !checker.legacyUntil2027()) return false;
  // Bit n of this mask stands for prefix number n, and bit 0 for the unprefixed name. A mask of
  // 0x11 therefore admits the plain name and prefix 4. This is not the numbering of the prefix
  // masks given to addVendorAlternativesNote, where 0x8 is -moz-.
  if (step.prefixes && !(step.prefixes & (1u << prefix))) return false;
  // A positive number keeps the step for that one property and a negative number takes that
  // property out. With 40 the step runs for property 40 alone; with -40 it runs for the others.
  if (step.only > 0 && step.only != id) return false;
  if (step.only < 0 && -step.only == id) return false;
  return true;
}

} // namespace

// Runs everything a declaration's property calls for. The order is the vendor prefix notes, then
// the property's row, then either its steps or one of the branches at the end. The caller must
// have set args.styleObject, with its name already resolved to a property number.
void StyleChecker::checkPropertyValue(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  const uint8_t prefix = namePrefix(object);
  // This comes before the range test because a prefixed name without a property number must get
  // its note as well; checkVendorPrefixedProperty sorts out known and unknown names itself.
  if (prefix != 0) checkVendorPrefixedProperty(args);
  const values::CssPropertyId id = object.propertyIdValue();
  // The number is checked before it is used as an index. An unknown name has number 0 and would
  // otherwise read before the start of the rows.
  if (id <= 0 || id > values::cssPropertyLast) {
    checkInternalProperty(args);
    return;
  }
  // Property numbers start at 1 and rows at 0, so property 1 has row 0.
  const css_steps::Row &row = css_steps::rows[id - 1];
  switch (row.kind) {
  case css_steps::RowKind::noCase: checkInternalProperty(args); return;
  // A property of this kind is marked accepted without its value being looked at.
  case css_steps::RowKind::empty: object.stateFlags |= StyleObject::Accepted; return;
  case css_steps::RowKind::own: break;
  case css_steps::RowKind::steps:
    // The steps of a row lie side by side in one array: first 12 and count 3 runs steps 12, 13 and
    // 14. A step whose condition fails is skipped and the following ones still run.
    for (uint32_t n = 0; n < row.count; ++n) {
      const Step &step = css_steps::steps[row.first + n];
      if (stepApplies(*this, step, prefix, id)) runPropertyStep(args, step, row.checker);
    }
    return;
  }

  // The properties with steps of their own.
  const Location where = StyleObject::messageLocationOf(object.name);
  // The name is a view of the object's own text, not a copy, so it is good only while the object
  // keeps that name.
  const std::u16string_view name = object.name.text();
  if (id == values::cssPropertyMso) {
    // The counter goes up for each such declaration, and just the first is reported. The mso,
    // tab-stops and var branches report on the property itself and run no value check.
    if (incrementCounter(CssCounter::msofficemsoproprietary_msgcount) > 1) return;
    StrStore text = cssMessageText(CssMessage::msoProperty, {name});
    values::appendMessageLimitNote(text, 1);
    addCssEntry(*this, 3, CssMessage::msoProperty, text, where);
    return;
  }
  if (id == tabStopsId) {
    // The counter is the second operand on purpose: without the legacy messages the declaration is
    // not counted. The obsolete note below does not depend on this test and has a count of its
    // own.
    if (legacyMessages() && incrementCounter(CssCounter::msofficetabstopsproprietary_msgcount) <= 1) {
      StrStore text = cssMessageText(CssMessage::tabStopsProperty, {name});
      values::appendMessageLimitNote(text, 1);
      addCssEntry(*this, 3, CssMessage::tabStopsProperty, text, where);
    }
    css_notes::addObsoletePropertyNote(*this, object, css_ids::msgTabStopsObsolete, css_ids::msgTabStopsObsoleteStrict,
                                       css_steps::obsolete_flags::unprefixedOnly |
                                           css_steps::obsolete_flags::noBrowserSupports);
    return;
  }
  // Picks one of three messages. A vendor prefix decides before strict checking does, so a
  // prefixed name in strict mode still gets the vendor text and its limit of three.
  if (id == values::cssPropertyVar) {
    CssMessage varName = CssMessage::varPrefix;
    int64_t limit = 3;
    if (prefix != 0) {
      varName = CssMessage::varPrefixVendor;
    } else if (strictCss()) {
      varName = CssMessage::varPrefixStrict;
      // Zero means no limit here: the counting and the limit note are both passed over, so each
      // strict case is reported.
      limit = 0;
    }
    if (limit) {
      // The counter is named after the message number, so the vendor and the plain variant are
      // counted apart. The fourth report of either one is dropped.
      StrStore counter(u"msgid");
      counter.appendInt(cssEntry(varName).id).appendText(u"_msgcount");
      if (incrementCounterNamed(counter.view()) > limit) return;
    }
    StrStore text = cssMessageText(varName, {name});
    if (limit) values::appendMessageLimitNote(text, static_cast<uint64_t>(limit));
    addCssEntry(*this, 3, varName, text, where);
    return;
  }
  if (id == textSizeAdjustId) {
    // The value check runs through the same code as a table step, with a step made on the spot.
    // The notes on support and alternatives follow it.
    runPropertyStep(args, Step{.op = Op::check}, row.checker);
    css_notes::addExperimentalPropertyNote(*this, object, css_ids::msgTextSizeAdjustExperimental);
    const bool legacy = legacyMessages();
    const bool viewport = metaViewportUsed(interpreter());
    // The mask uses the bits of prefixForms: 0x41 is the plain name and -webkit-. Legacy messages
    // add -moz- (0x08), and also -ms- (0x10) when no viewport meta tag was seen, which gives 0x49
    // with the tag and 0x59 without it.
    uint32_t mask = 0x41;
    if (legacy) mask |= viewport ? 0x08 : 0x18;
    addVendorAlternativesNote(object, mask,
                              viewport ? css_ids::msgNoteIfViewportMetaTagViewport : css_ids::msgNoteIfViewportMetaTag,
                              legacy ? cssSentence(CssSentence::viewportTextSizeAdjust) : nullptr,
                              0);
    return;
  }
  if (id == userSelectId) {
    // The unprefixed name is checked by the property's checker. A prefixed one is matched against
    // the words of its own prefix instead, 5 being -ms- and 4 -moz-; the remaining prefixes share
    // the third list.
    if (prefix == 0) {
      runPropertyStep(args, Step{.op = Op::check}, row.checker);
    } else {
      const char16_t *const *words = prefix == 5 ? msSelectWords : prefix == 4 ? mozSelectWords : otherSelectWords;
      runTypedStep(args,
                   Step{.op = Op::typed, .types = StyleObject::typeCssWide, .mode = typedmode::report, .words = words});
    }
    css_notes::addPropertySupportNote(*this, object, css_ids::msgUserSelectSupport,
                                       css_steps::support_flags::mayNotYetBeSupported);
    // The legacy mask 0x59 asks for the plain, -moz-, -ms- and -webkit- forms, the other one just
    // for the plain and -webkit- forms.
    if (legacyMessages()) addVendorAlternativesNote(object, 0x59, css_ids::msgUserSelectAlternativesLegacy, nullptr, 0);
    else addVendorAlternativesNote(object, 0x41, css_ids::msgUserSelectAlternatives, nullptr, 0);
    return;
  }
  if (id == verticalAlignId) {
    const StyleToken &value = object.value;
    // An unquoted auto under a name written with a hack prefix ends here without a value check,
    // since auto is not in verticalAlignWords and would be refused.
    if ((object.stateFlags & StyleObject::HackPrefixedName) && !value.isQuoted() &&
        ascii_names::equalsNoCase(value.text(), u"auto"))
      return;
    // This is the last branch. A row newly given the kind own needs a branch of its own in this
    // chain, because a number that matches none of them falls through to the end with nothing
    // done.
    runTypedStep(args, Step{.op = Op::typed,
                            .types = StyleObject::typeCssWide | StyleObject::typeLength | StyleObject::typePercentage,
                            .mode = typedmode::report,
                            .words = verticalAlignWords});
  }
}

// Carries out one step. The meaning of the shared fields depends on the operation: forms is a mask
// of prefix bits for noEffect and alts, and flags is read against the flag set of the note it is
// passed to. checkerId matters to the two check operations alone.
void StyleChecker::runPropertyStep(DeclarationArgs &args, const css_steps::Step &step, int32_t checkerId) {
  StyleObject &object = *args.styleObject;
  switch (step.op) {
  case Op::check:
  case Op::checkNoWideKeyword: {
    const ValueCheckCallback check = propertyValueChecker(checkerId);
    // Every check step has its checker (the step table's test sees to it); a missing one is an internal error, not
    // a value taken unchecked.
    if (!check) throw Exception(css_ids::noValueChecker);
    // The two check operations differ just in this flag: 4 for checkNoWideKeyword and 0 for a
    // plain check.
    args.runValueCheck(check, step.op == Op::checkNoWideKeyword ? 4 : 0);
    break;
  }
  case Op::typed: runTypedStep(args, step); break;
  case Op::routine: runPropertyRoutine(args, step.routine); break;
  case Op::support: css_notes::addPropertySupportNote(*this, object, step.id, step.flags); break;
  case Op::noEffect: css_notes::addNoEffectNote(*this, object, step.forms, step.id); break;
  case Op::prefixed: css_notes::addPrefixedPropertyNote(*this, object, step.id, step.text); break;
  case Op::alts: addVendorAlternativesNote(object, step.forms, step.id, nullptr, step.flags); break;
  case Op::obsolete: css_notes::addObsoletePropertyNote(*this, object, step.id, step.id2, step.flags); break;
  case Op::experimental: css_notes::addExperimentalPropertyNote(*this, object, step.id); break;
  case Op::nonStandard:
    css_notes::addNonStandardPropertyNote(*this, object, step.id, step.id2, step.text, step.flags);
    break;
  case Op::equivalents: addEquivalentNamesNote(object, step.words, step.id, nullptr, step.flags); break;
  case Op::warning:
    // This note takes a single word, so the first of the step's list is passed on, or null when
    // the step has no list.
    css_notes::addPropertyWarningNote(*this, object, step.id, step.id2, step.category, step.text,
                                      step.words ? step.words[0] : nullptr);
    break;
  case Op::deprecated:
    css_notes::addDeprecatedPropertyNote(*this, object, step.id, step.id2, step.text, step.flags);
    break;
  case Op::suggest: suggestValueFix(object); break;
  case Op::flexboxNotes: css_notes::addFlexboxNotes(*this, object); break;
  case Op::animationNote: css_notes::addAnimationAccessibilityNote(*this, object); break;
  }
}

// The routines of their own that rows name: the ones that replace the value check and the ones that follow (or
// precede) it.
void StyleChecker::runPropertyRoutine(DeclarationArgs &args, css_steps::Routine routine) {
  // The switch names its routines without a default, so a compiler that warns about unhandled
  // enumerators can point out a new one that was not added here.
  switch (routine) {
  case Routine::none: break;
  case Routine::checkAllProperty: checkAllProperty(args); break;
  case Routine::checkBackgroundRepeatXY: checkBackgroundRepeatXY(args); break;
  case Routine::checkSizeProperty: checkSizeProperty(args); break;
  case Routine::checkDisplay: checkDisplay(args); break;
  case Routine::checkFloat: checkFloat(args); break;
  case Routine::checkFontFeatureSettings: checkFontFeatureSettings(args); break;
  case Routine::checkFontVariationSettings: checkFontVariationSettings(args); break;
  case Routine::checkHeightProperty: checkHeightProperty(args); break;
  case Routine::checkMaxHeight: checkMaxHeight(args); break;
  case Routine::checkMaxWidth: checkMaxWidth(args); break;
  case Routine::checkPointerEvents: checkPointerEvents(args); break;
  case Routine::addBackgroundImageNotes: css_notes::addBackgroundImageNotes(*this, args); break;
  case Routine::noteBackgroundColorNone: css_notes::noteBackgroundColorNone(*this, args); break;
  case Routine::addFontWeightNotes: css_notes::addFontWeightNotes(args); break;
  case Routine::noteMozOutlineRadius: css_notes::noteMozOutlineRadius(*this, args); break;
  case Routine::addIeScrollbarNote: css_notes::addIeScrollbarNote(*this, args); break;
  case Routine::addScrollbarColorNote: css_notes::addScrollbarColorNote(args); break;
  case Routine::addShapeSupportNote: css_notes::addShapeSupportNote(*this, args); break;
  case Routine::addHiddenContentNotes: css_notes::addHiddenContentNotes(*this, args); break;
  }
}

// Runs a property's normal dispatch on an attribute's value, through a temporary object, and
// answers whether the value was accepted.
bool StyleChecker::checkAttributePropertyValue(std::u16string_view property, const StyleSource &source,
                                               uint32_t contextFlags) {
  StyleObject object(&engine);
  object.setName(property);
  // The value is the whole of the source, from its start to its size.
  object.setValue(source, 0, source.size());
  // Bits 0x1 and 0x4 (an attribute's value: quiet, its caller reports) are the object's own context bits.
  object.contextFlags |= contextFlags & (0x1 | StyleObject::Quiet);
  // Bit 0x8 is not a context bit of the object; it is translated to a state flag. Caller bits
  // other than 0x1, 0x4 and 0x8 are dropped.
  if (contextFlags & 0x8) object.stateFlags |= StyleObject::SvgAttribute;
  // The arguments point into the local object, so nothing that receives them may keep these
  // pointers once this method has returned.
  DeclarationArgs args;
  args.value = &object.value;
  args.name = &object.name;
  args.styleObject = &object;
  checkPropertyValue(args);
  // All three have to agree: the accepted answer in the arguments, the accepted mark on the
  // object, and no failure noted while the object was quiet.
  return args.accepted && (object.stateFlags & StyleObject::Accepted) &&
         !(object.contextFlags & StyleObject::QuietFailure);
}
