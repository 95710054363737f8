// The typed tests of numbers, percentages and lengths, the length units, their notes, and the out-of-range wording.
#include <optional>
#include <string>

#include "base/exception.h"
#include "base/str_store_ex.h"
#include "engine/checks/doctype_checks.h"
#include "engine/core/message_table.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_run_context.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_value_notes.h"
#include "engine/css/style_value_range.h"
#include "engine/css/style_value_scan.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/style_calls.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"
#include "platform/text.h"

namespace ids = css_ids;
using namespace style_scan;

namespace {

// The length test's own bits of the scanned-number flags word.
constexpr uint64_t absoluteUnit = 0x400000;
constexpr uint64_t pxUnit = 0x800000;
constexpr uint64_t viewportUnit = 0x2000000;
constexpr uint64_t level4Unit = 0x4000000;
constexpr uint64_t viewportVariantUnit = 0x8000000;
constexpr uint64_t containerUnit = 0x10000000;
constexpr uint64_t viewportSizeUnit = 0x20000000;

// One of these bits is enough for isStyleLength to set knownUnit. viewportUnit and
// viewportSizeUnit are not in the mask, so a unit needs something more to count as known: "dvh"
// gets there by viewportVariantUnit and "vi" by level4Unit. A new family of units needs its bit
// here, or knownUnit in its own rows.
constexpr uint64_t recognisedUnitBits = 0x1dd00000;

// The marks of the three units with notes of their own.
enum class UnitMark : uint8_t { none, q, vm, mozmm };

// The bits are or-ed into the scanned flags as they stand and steer both the decision and the
// notes. The mark serves units whose notes the bits alone cannot pick, such as "q", which shares
// css3Unit with "rem" and "ch".
struct LengthUnit {
  std::u16string_view name;
  uint64_t bits;
  UnitMark mark = UnitMark::none;
};

// The units by first letter, in test order (a unit is a prefix of the letters; the longer forms come first).
constexpr LengthUnit unitsC[] = {{u"cm", absoluteUnit}, {u"ch", css3Unit}, {u"cap", level4Unit}};
constexpr LengthUnit unitsCq[] = {{u"cqmax", containerUnit}, {u"cqmin", containerUnit}, {u"cqb", containerUnit},
                                  {u"cqh", containerUnit},   {u"cqi", containerUnit},   {u"cqw", containerUnit}};
// "px" keeps absoluteUnit beside its own bit, so it is handled like "pt" and "pc" wherever
// absolute units are tested.
constexpr LengthUnit unitsP[] = {{u"px", absoluteUnit | pxUnit}, {u"pt", absoluteUnit}, {u"pc", absoluteUnit}};
// The variant rows leave out css3Unit and level4Unit, so addUnitNotes takes them to the variant
// note and to none of the other family notes.
constexpr uint64_t variant = viewportUnit | viewportVariantUnit;
constexpr LengthUnit unitsL[] = {{u"lvmax", variant}, {u"lvmin", variant}, {u"lvh", variant | viewportSizeUnit},
                                 {u"lvw", variant | viewportSizeUnit},     {u"lvb", variant}, {u"lvi", variant},
                                 {u"lh", level4Unit}};
constexpr LengthUnit unitsQ[] = {{u"q", css3Unit, UnitMark::q}};
constexpr LengthUnit unitsS[] = {{u"svmax", variant}, {u"svmin", variant}, {u"svh", variant | viewportSizeUnit},
                                 {u"svw", variant | viewportSizeUnit},     {u"svb", variant}, {u"svi", variant}};
constexpr uint64_t viewportSize = css3Unit | viewportUnit | viewportSizeUnit;
// "vm" has to stay behind "vmin" and "vmax": the first match wins, so placed earlier it would read
// "10vmin" as "vm" followed by the text "in". Its row carries knownUnit itself because
// recognisedUnitBits does not cover viewportUnit.
constexpr LengthUnit unitsV[] = {{u"vmin", viewportSize},
                                 {u"vmax", viewportSize},
                                 {u"vw", viewportSize},
                                 {u"vh", viewportSize},
                                 {u"vi", viewportUnit | level4Unit},
                                 {u"vb", viewportUnit | level4Unit},
                                 {u"vm", viewportUnit | knownUnit, UnitMark::vm}};
constexpr LengthUnit unitsD[] = {{u"dvmax", variant}, {u"dvmin", variant}, {u"dvh", variant | viewportSizeUnit},
                                 {u"dvw", variant | viewportSizeUnit},     {u"dvb", variant}, {u"dvi", variant}};
constexpr LengthUnit unitsM[] = {{u"mm", absoluteUnit}, {u"mozmm", knownUnit, UnitMark::mozmm}};
constexpr LengthUnit unitsE[] = {{u"em", knownUnit}, {u"ex", knownUnit}};
constexpr LengthUnit unitsI[] = {{u"in", absoluteUnit}, {u"ic", level4Unit}};
constexpr LengthUnit unitsR[] = {{u"rcap", level4Unit}, {u"rch", level4Unit}, {u"rem", css3Unit},
                                 {u"rex", level4Unit},  {u"ric", level4Unit}, {u"rlh", level4Unit}};

// Only the beginning of the letters is compared, ignoring case. "pxx" therefore matches "px", and
// isStyleLength then finds the second "x" as text after the unit. This is why the order of rows
// matters where one name begins another.
template <size_t N> const LengthUnit *matchUnitIn(const LengthUnit (&units)[N], std::u16string_view letters) {
  for (const LengthUnit &unit : units)
    if (letters.size() >= unit.name.size() && ascii_names::equalsNoCase(letters.substr(0, unit.name.size()), unit.name))
      return &unit;
  return nullptr;
}

// The unit that the letters begin with, or null.
const LengthUnit *recogniseUnit(std::u16string_view letters) {
  // A number with nothing behind it has no first letter to switch on, so the empty view is turned
  // away before letters[0] is read.
  if (letters.empty()) return nullptr;
  switch (ascii_names::lower(letters[0])) {
  case u'c':
    if (letters.size() > 1 && letters[1] == u'q') return matchUnitIn(unitsCq, letters);
    return matchUnitIn(unitsC, letters);
  case u'p': return matchUnitIn(unitsP, letters);
  case u'l': return matchUnitIn(unitsL, letters);
  case u'q': return matchUnitIn(unitsQ, letters);
  case u's': return matchUnitIn(unitsS, letters);
  case u'v': return matchUnitIn(unitsV, letters);
  case u'd': return matchUnitIn(unitsD, letters);
  case u'm': return matchUnitIn(unitsM, letters);
  case u'e': return matchUnitIn(unitsE, letters);
  case u'i': return matchUnitIn(unitsI, letters);
  case u'r': return matchUnitIn(unitsR, letters);
  default: return nullptr;
  }
}

// The units SVG attribute values allow, as written.
constexpr std::u16string_view svgUnits[] = {u"em", u"ex", u"px", u"in", u"cm", u"mm", u"pt", u"pc", u"%"};

// isStyleLength asks twice, first for the exact spelling and then ignoring case. That tells "PX",
// an SVG unit in the wrong case, from "rem", which SVG attributes do not have.
bool isSvgUnit(std::u16string_view unit, bool ignoreCase) {
  for (std::u16string_view known : svgUnits)
    if (ignoreCase ? ascii_names::equalsNoCase(unit, known) : unit == known) return true;
  return false;
}

// The elements the accessibility note on absolute units asks about.
constexpr const char16_t *formControls[] = {u"button", u"fieldset", u"form",   u"input", u"label",
                                            u"legend", u"option",   u"select", u"textarea", nullptr};

} // namespace

// --- numbers and percentages -------------------------------------------------------------------------------------

bool StyleChecker::isStyleNumber(StyleObject *object, StyleToken &token, double *value, uint32_t *flags,
                                 uint32_t options) {
  // The caller's flags are cleared first and filled in on each way out, so they never hold a value
  // from an earlier test.
  if (flags) *flags = 0;
  TokenScan scan(token, 0);
  uint64_t scanned = 0;
  // The scan leaves text.position behind the number, and the error text below is cut from there.
  // The notes about digits are asked for only when the object is not quiet.
  lexer.scanNumber(nullptr, value, scan.text, &scanned, scanTextAfter | (isQuiet(object) ? 0 : scanDigitNotes));
  int32_t error = 0;
  if (scanned & noNumber) {
    // A token without a number can still pass as a math function of the number type. noNumber is
    // then swapped for mathNumber, so the caller can tell that case from a written number.
    if (acceptsMathFunction(token, styleTypeNumber)) {
      if (flags) *flags = static_cast<uint32_t>((scanned & ~noNumber) | mathNumber);
      if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
      return true;
    }
    error = ids::errorNoNumber;
  } else if (scanned & textAfterNumber) {
    error = ids::errorNumberTextAfter;
  }
  // The flags are handed out before the result is decided, so a caller also gets them for a value
  // that fails.
  if (flags) *flags = static_cast<uint32_t>(scanned);
  if (error == 0) {
    if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
    return true;
  }
  // Without option bit 0 the method is a plain test: it answers false and leaves no error on the
  // object, just as Accepted is set only with that bit.
  if (object && (options & 1)) {
    // For trailing text the error carries the rest of the token from the end of the number:
    // "12abc" records "abc". The missing-number error passes null instead.
    const StrStoreEx after = error == ids::errorNumberTextAfter ? storeOf(scan.from(scan.text.position)) : StrStoreEx();
    recordError(object, options, error, error == ids::errorNumberTextAfter ? &after : nullptr, 1);
  }
  return false;
}

bool StyleChecker::isStylePercentage(StyleObject *object, StyleToken &token, double *value, uint64_t *flags,
                                     uint32_t options) {
  if (flags) *flags = 0;
  TokenScan scan(token, 0);
  uint64_t f = 0;
  lexer.scanNumber(nullptr, value, scan.text, &f, isQuiet(object) ? 0 : scanDigitNotes);
  // As in isStyleNumber, a math function stands in for the number, here of the percentage type and
  // marked with mathTyped.
  if ((f & noNumber) && acceptsMathFunction(token, styleTypePercentage)) {
    if (flags) *flags = (f & ~noNumber) | mathTyped;
    if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
    return true;
  }
  if (!(f & noNumber)) {
    const StyleText &text = scan.text;
    uint32_t at = text.position;
    // A bare number such as "50" ends here and is reported as having no sign. Zero gets no
    // exception, unlike in isStyleLength.
    if (text.at(at) == u'\0') f |= endsText;
    if (!(f & endsText)) {
      if (isCssWhite(text.at(at))) {
        while (isCssWhite(text.at(at))) ++at;
        f |= spaceBeforeUnit;
      }
      bool percentSuffix = false;
      if (text.at(at) == u'%') {
        const char16_t next = text.at(at + 1);
        percentSuffix = true;
        // "50%" reaches the end at once and "50% " only gains spaceAfterUnit, so both pass. "50%x"
        // and "50% x" get textAfterUnit and fail.
        if (next != u'\0' && !isCssWhite(next)) {
          f |= textAfterUnit;
        } else if (isCssWhite(next)) {
          at += 1;
          while (isCssWhite(text.at(at))) ++at;
          f |= spaceAfterUnit;
          if (text.at(at) != u'\0') f |= textAfterUnit;
        }
      } else {
        f |= textAfterUnit;
      }
      // endsText is used here for "no percent sign" as well, even when other text follows. "50px"
      // gets textAfterUnit and endsText, and since endsText is tested first below, it is reported
      // as a missing sign and not as trailing text.
      f |= percentSuffix ? knownUnit : endsText;
    }
  }
  if (flags) *flags = f;
  int32_t error = 0;
  // The first match decides. "50 %x" has both a space before the sign and text after it, and is
  // reported for the space.
  if (f & noNumber) error = ids::errorNoNumber;
  else if (f & endsText) error = ids::errorPercentNoSign;
  else if ((f & spaceBeforeUnit) && (f & knownUnit)) error = ids::errorPercentSpacedSign;
  else if (f & textAfterUnit) error = ids::errorPercentTextAfter;
  if (error == 0) {
    if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
    return true;
  }
  const StrStoreEx empty;
  // Only the missing-sign error passes a text, and that text is empty; the other errors pass null.
  recordError(object, options, error, error == ids::errorPercentNoSign ? &empty : nullptr, 1);
  return false;
}

// --- lengths -----------------------------------------------------------------------------------------------------

namespace {

// The notes a length unit earns (after the decision, whatever it was).
void addUnitNotes(StyleChecker &checker, StyleObject *object, const StyleToken &token, uint64_t f,
                  const LengthUnit &unit, std::u16string_view unitText) {
  // The notes below count and report on the object, so without one, or with a quiet one, no unit
  // note is given.
  if (isQuiet(object) || !object) return;
  ValEngine &engine = checker.engine;
  const Location where = checker.getTokenMessageLocation(object, token);
  const bool legacy = markup::isLegacyEnabled(engine);
  const bool extra = checker.extraInformation();
  // Puts the page name behind the support site's address and a slash, then adds the "visit"
  // sentence to the note's text.
  const auto visit = [&](StrStore &text, std::u16string_view page) {
    StrStore address;
    address.appendText(values::helpAddress(values::HelpAddress::supportSite));
    address.appendChar(u'/');
    address.appendChars(page.data(), page.size());
    css_run::appendVisitForMoreInfo(engine, text, address.c_str(), 0);
  };
  // The families form one chain, so a unit earns at most one of these notes. The page and
  // "vm"/"mozmm" notes further down are tested apart and can follow it.
  if (f & viewportVariantUnit) {
    if (legacy) {
      StrStore text = cssMessageText(CssMessage::viewportVariantUnits);
      visit(text, u"viewport-unit-variants");
      addCountedNote(*object, cssNote(CssMessage::viewportVariantUnits, 3, 1),
                     CssCounter::css_new_largesmalldyn_viewport_unit_used_msgcount, text, where);
    }
  } else if (f & css3Unit) {
    // Of the units with css3Unit only "q" has a note here; "rem", "ch" and "vw" pass through this
    // branch in silence.
    if (unit.mark == UnitMark::q && legacy) {
      StrStore text = cssMessageText(CssMessage::qUnit, {unitText});
      visit(text, u"mdn-css_types_length_q");
      addCountedNote(*object, cssNote(CssMessage::qUnit, 3, 3), CssCounter::css_new_q_length_unit_used_msgcount, text,
                     where);
    }
  } else if (f & containerUnit) {
    if (legacy) {
      const CssMessage message = extra ? CssMessage::containerUnitsExtra : CssMessage::containerUnits;
      StrStore text = cssMessageText(message);
      if (extra) values::appendSupportHintText(text, u"container units", 0);
      addCountedNote(*object, cssNote(message, 3, 1), CssCounter::css_new_container_query_length_unit_used_msgcount,
                     text, where);
    }
  } else if (f & level4Unit) {
    // The row names and the counter name use lower case, so "RLH" and "rlh" find the same row and
    // share one counter.
    std::u16string lower;
    for (char16_t c : unitText) lower.push_back(u16::toLower(c));
    struct Level4Row {
      std::u16string_view unit;
      bool needsLegacy;
      CssMessage message; // its text names the unit (in lower case)
    };
    static constexpr Level4Row rows[] = {
        {u"rcap", false, CssMessage::rcapUnit}, {u"cap", true, CssMessage::capUnit},
        {u"ic", true, CssMessage::icUnit},      {u"lh", true, CssMessage::lhUnit},
        {u"rch", false, CssMessage::rchUnit},   {u"rex", false, CssMessage::rexUnit},
        {u"ric", false, CssMessage::ricUnit},   {u"rlh", true, CssMessage::rlhUnit},
        {u"vb", true, CssMessage::vbViUnits},   {u"vi", true, CssMessage::vbViUnits},
    };
    // Each unit is counted under its own name: "rlh" uses
    // "css_level4_new_length_unit_rlh_used_msgcount". "vb" and "vi" share a message but not a
    // counter.
    std::u16string counter = u"css_level4_new_length_unit_" + lower + u"_used_msgcount";
    bool show = true;
    const Level4Row *row = nullptr;
    for (const Level4Row &candidate : rows)
      if (candidate.unit == lower) row = &candidate;
    // Units such as "rcap" and "rex" are noted whatever the legacy option says; "cap", "lh" and
    // the other rows marked true need it on.
    if (row) show = !row->needsLegacy || legacy;
    if (show) {
      // Each unit with level4Unit in the tables has a row. The general message is for unit text
      // that matches none, as when more letters follow the unit in "rlhx". A new level 4 unit
      // without a row would land here too.
      const CssMessage message = row ? row->message : CssMessage::newLengthUnit;
      StrStore text = cssMessageText(message, {row ? row->unit : unitText});
      if (extra) {
        StrStore key(u"length ");
        key.appendChars(unitText.data(), unitText.size());
        key.appendText(u" unit");
        values::appendSupportHint(text, key, 0);
      }
      addCountedNoteNamed(*object, cssNote(message, 3, 3), counter, text, where);
    } else {
      // A row that needs the legacy option still counts toward its limit.
      checker.incrementCounterNamed(counter);
    }
  }

  // The notes that follow the first one.
  const uint8_t kind = object->contextKind;
  // This test stands outside the chain above, so "10dvh" in a page context can earn the variant
  // note and this one. "vm" has viewportUnit as well and can get this note before its own.
  if ((f & viewportUnit) && isPageContextKind(kind)) {
    StrStore text = cssMessageText(CssMessage::viewportUnitInPage, {unitText});
    addCountedNote(*object, cssNote(CssMessage::viewportUnitInPage, 3, 5),
                   CssCounter::css_viewport_related_length_in_atpage_block_msgcount, text, where);
  }
  if (unit.mark == UnitMark::mozmm || unit.mark == UnitMark::vm) {
    const bool mozmm = unit.mark == UnitMark::mozmm;
    const bool standards = checks::doctype_checks::standardsMode(engine);
    const CssMessage message = mozmm ? (standards ? CssMessage::mozmmUnitStrict : CssMessage::mozmmUnit)
                                     : (standards ? CssMessage::vmUnitStrict : CssMessage::vmUnit);
    StrStore text = cssMessageText(message, {unitText});
    if (extra) values::appendSupportHintText(text, mozmm ? u"length mozmm" : u"vmin vm", 0);
    // In standards mode the strict wording is added as an entry with no counter named; otherwise
    // the milder wording goes through addCountedNote, with separate counters for "mozmm" and "vm".
    if (standards) {
      addCssEntry(checker, 3, message, text, where);
    } else {
      addCountedNote(*object, cssNote(message, 3, 3),
                     mozmm ? CssCounter::css_mozmm_length_unit_used_msgcount
                           : CssCounter::css_msie_vm_length_unit_used_msgcount,
                     text, where);
    }
  }
}

// The accessibility note on an absolute unit (message 129 of the markup checker), once per value.
void addAbsoluteUnitNote(StyleChecker &checker, StyleObject *object, const StyleToken &token,
                         std::u16string_view unitText) {
  ValEngine &engine = checker.engine;
  const Location where = StyleObject::messageLocationOf(token);
  if (object && !isQuiet(object)) {
    // The object remembers that it has had this note, so a value like "1px 2px" tested piece by
    // piece on one object reports only its first absolute unit. The mark is set after the warning
    // is printed.
    if (object->wasReported(ids::absoluteUnitNote)) return;
    const std::u16string_view name = object->name.text();
    // The last argument is 1 when the object has one of the form control names, which the message
    // can then take into account.
    markup::style_calls::printStyleWarning(engine, 0, ids::absoluteUnitNote, &where, unitText, name,
                                           object->hasAnyName(formControls) ? 1 : 0);
    object->addReportedMessage(ids::absoluteUnitNote);
    return;
  }
  // Without an object there is no name to pass and nowhere to remember the note, so repeats are
  // not held back on this path.
  markup::style_calls::printStyleWarning(engine, 0, ids::absoluteUnitNote, &where, unitText, u"", 0);
}

// Marks the object and then climbs to the parent as long as the current object is Nested. The
// first object that is not nested is marked too and ends the walk; a null object marks nothing.
void markViewportUnit(StyleObject *object) {
  for (StyleObject *at = object; at;
       at = (at->contextFlags & StyleObject::Nested) ? at->parent : nullptr)
    at->contextFlags |= StyleObject::ViewportUnitSeen;
}

} // namespace

bool StyleChecker::isStyleLength(StyleObject *object, StyleToken *token, uint32_t textStart, uint64_t *flags,
                                 uint32_t options) {
  if (flags) *flags = 0;
  // A token or an object is required. With an object alone, its whole value is tested as the
  // token.
  if (!token && !object) throw Exception(ids::lengthWithoutToken);
  if (!token) token = &object->value;
  // LengthTested is set before the outcome is known and whatever the options are, so it says that
  // a length test ran and not that it passed.
  if (object) object->stateFlags |= StyleObject::LengthTested;
  // Option bit 2 forces SVG rules. Otherwise the object's own depth decides, and the checker's
  // depth is used only when there is no object.
  const bool svg = (options & 4) || (object ? object->svgAttributeDepth() != 0 : svgContextDepth != 0);
  const bool quiet = isQuiet(object);

  TokenScan scan(*token, textStart);
  const StyleText &text = scan.text;
  uint64_t f = 0;
  lexer.scanNumber(nullptr, nullptr, scan.text, &f, quiet ? 0 : scanDigitNotes);
  // Under SVG rules a math function is not taken as a length, so such a token goes on to the
  // missing-number error.
  if ((f & noNumber) && !svg && acceptsMathFunction(*token, styleTypeLength)) {
    f = (f & ~noNumber) | mathTyped;
    if (flags) *flags = f;
    if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
    return true;
  }

  const LengthUnit *unit = nullptr;
  uint32_t unitStart = text.position;
  uint32_t afterUnit = text.position;
  if (!(f & noNumber) && !(f & endsText)) {
    uint32_t at = text.position;
    if (isCssWhite(text.at(at))) {
      while (isCssWhite(text.at(at))) ++at;
      f |= spaceBeforeUnit;
    }
    // White space with nothing behind it counts as having no unit: "0 " gets endsText and passes
    // as a zero, while "5 " fails like "5".
    if (text.at(at) == u'\0') {
      f |= endsText;
    } else {
      unitStart = at;
      unit = recogniseUnit(scan.from(at));
      if (unit) {
        f |= unit->bits;
        // This gives all unit families one common bit, so the spaced-unit test below need not know
        // them. For "px", absoluteUnit is in the mask and knownUnit is added.
        if (unit->bits & recognisedUnitBits) f |= knownUnit;
        at += static_cast<uint32_t>(unit->name.size());
        if (svg) {
          const std::u16string_view written = text.slice(unitStart, at);
          // In SVG, "12PX" differs from "px" only in case, so it earns a note and stays a unit.
          if (!isSvgUnit(written, false)) {
            if (isSvgUnit(written, true) && !quiet) {
              std::u16string lower;
              for (char16_t c : written) lower.push_back(u16::toLower(c));
              addCssEntry(*this, 1, CssMessage::svgUnitCase, cssMessageText(CssMessage::svgUnitCase, {lower, written}),
                          getTokenMessageLocation(object, *token));
            } else {
              // "10rem" under SVG rules ends here: the position goes back to the "r" and the unit
              // is dropped, so the block below reads "rem" as unknown letters. The other unit bits
              // stay in the flags, but unknownLetters is tested ahead of them.
              f &= ~knownUnit;
              at = unitStart;
              unit = nullptr;
            }
          }
        }
      }
      if (!unit) {
        f |= unknownLetters;
        // Control characters that are not white space are skipped together with the letters, so
        // they belong to the unknown unit and not to the text after it.
        while (text.at(at) != u'\0' && (u16::isAlpha(text.at(at)) || (text.at(at) < 32 && !isCssWhite(text.at(at)))))
          ++at;
      }
      // Kept before white space is skipped, so the text recorded for "10px solid" is " solid" with
      // its space.
      afterUnit = at;
      if (isCssWhite(text.at(at))) {
        f |= spaceAfterUnit;
        while (isCssWhite(text.at(at))) ++at;
      }
      if (text.at(at) != u'\0') f |= textAfterUnit;
    }
  }

  // The order of these tests is the order of importance: the first that matches names the error.
  // The two viewport and absolute branches at the end are reached only by a length without an
  // error, so neither changes the answer.
  int32_t error = 0;
  uint32_t errorTextStart = 0; // the recorded text starts there (an index of the source)
  bool withText = false;
  bool absoluteNote = false;
  if (f & noNumber) {
    error = ids::errorNoNumber;
  } else if (!svg && (f & endsText) && !(f & zeroValue)) {
    // Zero needs no unit, and under SVG rules no number does. "0" therefore passes and "12" fails
    // outside SVG.
    error = ids::errorLengthNoUnit;
    if (object) {
      const uint64_t count = object->tokenCountOf();
      uint64_t next = 0;
      for (uint64_t i = 0; i < count; ++i)
        if (&object->tokens[i] == token) next = i + 1;
      // If the next token is a unit name, the value was written as "10 px", and the error says so
      // instead of reporting a missing unit. The cursor then moves on by one, but not beyond the
      // token count, to pass over the separate unit.
      if (next < count && isUnitName(object->tokens[next])) {
        error = ids::errorLengthSpacedUnit;
        if (object->cursor < count) ++object->cursor;
      }
    }
  } else if (f & unknownLetters) {
    error = ids::errorLengthUnknownUnit;
    // For "10abc" the recorded text is "abc", from the first letter of the supposed unit.
    errorTextStart = unitStart;
    withText = true;
  } else if ((f & spaceBeforeUnit) && (f & knownUnit)) {
    // Here number and unit lie in one token with space between them; the branch for a missing unit
    // handles the same mistake split over two tokens.
    error = ids::errorLengthSpacedUnit;
  } else if (f & textAfterUnit) {
    error = ids::errorLengthTextAfter;
    errorTextStart = afterUnit;
    withText = true;
  } else if (f & viewportSizeUnit) {
    // The viewport mark is set only for an accepted length. Its units are "vw", "vh", "vmin",
    // "vmax" and the width and height variants such as "dvh"; "vi" and "vb" lack the bit.
    markViewportUnit(object);
  } else if (f & absoluteUnit) {
    absoluteNote = true;
  }
  if (unit) {
    // This mark and the unit notes depend on a recognised unit and not on success: "10 px" in one
    // token fails but still sets AbsoluteUnitSeen.
    if ((f & absoluteUnit) && object) object->stateFlags |= StyleObject::AbsoluteUnitSeen;
    addUnitNotes(*this, object, *token, f, *unit, scan.from(unitStart));
  }
  // The accessibility note, in contrast, needs an accepted length, because absoluteNote is set
  // only in the last branch above.
  if (absoluteNote) addAbsoluteUnitNote(*this, object, *token, scan.from(unitStart));

  if (flags) *flags = f;
  if (error == 0) {
    if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
    return true;
  }
  // The failure is recorded only for an object that is not quiet and only with option bit 0; in
  // other cases the answer and the flags are all the caller gets.
  if (!quiet && object && (options & 1)) {
    const StrStoreEx errorText = withText ? storeOf(scan.from(errorTextStart)) : StrStoreEx();
    recordError(object, options, error, withText ? &errorText : nullptr, 6);
  }
  return false;
}

// --- out-of-range wording ----------------------------------------------------------------------------------------

namespace {

// The bounds sentences of one kind of value: with both bounds, the minimum only and the maximum only ({1} the kind
// of value, then the bounds as whole numbers).
struct BoundSentences {
  CssSentence both;
  CssSentence minimumOnly;
  CssSentence maximumOnly;
};

void appendBounds(StrStore &out, const StyleValueRange &range, const BoundSentences &sentences, CssSentence kind) {
  // The cast drops any fraction, so a bound of 1.5 is worded as 1. Both bounds are converted, but
  // only those whose flag is set are put in the sentence.
  const NumberArg minimum(static_cast<int64_t>(range.minimum)), maximum(static_cast<int64_t>(range.maximum));
  const std::u16string_view kindText = cssSentence(kind);
  // The last branch takes it that there is a maximum when there is no minimum. Both callers keep
  // to that by returning early when neither flag is set.
  const bool low = range.flags & StyleValueRange::hasMinimum, high = range.flags & StyleValueRange::hasMaximum;
  if (low && high)
    appendCssSentence(out, sentences.both, {kindText, minimum, maximum});
  else if (low)
    appendCssSentence(out, sentences.minimumOnly, {kindText, minimum});
  else
    appendCssSentence(out, sentences.maximumOnly, {kindText, maximum});
}

} // namespace

void StyleValueRange::formatPercentageMessage(StrStore &out, const StyleToken &token) const {
  // The message replaces what out held before, and the bounds sentence is then appended to it. A
  // range of 0 to 100 uses the "between" sentence with 0 and 100.
  out = cssMessageText(CssMessage::valueOutOfRange, {token.text()});
  // With no bound on either side there is nothing to explain, so the message ends after the plain
  // out-of-range text.
  if (!(flags & (hasMinimum | hasMaximum))) return;
  appendBounds(out, *this, {CssSentence::percentBetween, CssSentence::percentAtLeast, CssSentence::percentAtMost},
               CssSentence::aPercentage);
}

void StyleValueRange::formatNumberMessage(StrStore &out, const StyleToken &token) const {
  out = cssMessageText(CssMessage::valueOutOfRange, {token.text()});
  if (!(flags & (hasMinimum | hasMaximum))) return;
  // integerOrFloat changes only the words for the kind of value; the bounds sentences are the same
  // for both kinds.
  const CssSentence kind = (flags & integerOrFloat) ? CssSentence::integerOrFloatNumber : CssSentence::aNumber;
  appendBounds(out, *this, {CssSentence::numberBetween, CssSentence::numberAtLeast, CssSentence::numberAtMost}, kind);
}
