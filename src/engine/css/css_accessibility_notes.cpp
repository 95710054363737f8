// The accessibility notes on values: each tied to the guideline level the user selected, with the message id,
// flags word and type of the selected guideline version.
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_value_common.h"
#include "engine/css/css_value_level.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

using values::HelpAddress;
using values::helpAddress;
using value_common::isQuiet;

namespace {

// The sentence "Visit <address> for more information." that is part of a note's own text.
void appendFixedVisit(StrStore &text, const char16_t *address) {
  // The sentence is put together here, without asking whether extra information is wanted, so it
  // belongs to the note in each case.
  std::u16string sentence(u"Visit ");
  sentence += address;
  sentence += u" for more information.";
  text.appendWord(sentence.c_str());
}

std::u16string successCriterion148() {
  std::u16string address(helpAddress(HelpAddress::successCriterionHelp));
  address += u"SC148";
  return address;
}

std::u16string referencePage(std::u16string_view path) {
  std::u16string address(helpAddress(HelpAddress::cssReferenceProperties));
  address += path;
  return address;
}

// The CSS reference site's values page: the properties address with "Values/" in place of "Properties/".
std::u16string valuesPage(std::u16string_view path) {
  std::u16string address(helpAddress(HelpAddress::cssReferenceProperties));
  const std::u16string_view properties = u"Properties/";
  // The cut goes by length alone and does not compare the text, so the properties address has to
  // end with "Properties/" for the result to be right. For calc#accessibility the last 11 units
  // give way to "Values/calc#accessibility".
  if (address.size() >= properties.size()) address.resize(address.size() - properties.size());
  address += u"Values/";
  address += path;
  return address;
}

// This and the two level tests below read only their own flag; whether WCAG checking is on at all
// is a separate question, which the callers put to isWcag20On().
bool wcag21(const CssRunContext &checker) {
  return checker.settingsFlag(settings::validatorFlags3, settings::checkWcag21);
}
bool levelAA(const CssRunContext &checker) {
  return checker.settingsFlag(settings::validatorFlags3, settings::wcag2LevelAA);
}
bool levelAAA(const CssRunContext &checker) {
  return checker.settingsFlag(settings::validatorFlags3, settings::wcag2LevelAAA);
}

} // namespace

void css_notes::addLineHeightNote(CssRunContext &run, StyleObject &value, const StyleToken &number) {
  if (isQuiet(value) || !run.isAccessibilityOn()) return;
  // Counts before the level is tested, so a small line height uses up the limit even when the
  // level then suppresses its note. The 3 must agree with the 3 given to appendMessageLimitNote,
  // which tells the user about the limit.
  if (run.incrementCounter(CssCounter::css_line_height_too_small_acc_msgcount) > 3) return;
  const bool wcag = run.isWcag20On();
  // Without WCAG the general note is made; with WCAG it appears only at level AAA, to which the
  // criterion belongs. A run at a lower WCAG level therefore gets no note here.
  if (wcag && !levelAAA(run)) return;
  StrStore text = cssMessageText(CssMessage::lineHeightSmall);
  if (wcag) text.appendWord(u"[AAA, 1.4.8].");
  css_run::appendVisitForMoreInfo(run.engine, text, successCriterion148().c_str(), 0);
  values::appendMessageLimitNote(text, 3);
  // The flags word and the message id are chosen by the same condition and have to change
  // together.
  addCssEntry(run, wcag ? 0x20011 : 0x11, wcag ? CssMessage::lineHeightSmallWcag : CssMessage::lineHeightSmall, text,
              StyleObject::messageLocationOf(number));
}

// The result tells the caller whether the case has been dealt with, not whether a note was
// written.
bool css_notes::addFocusOutlineNote(CssRunContext &run, const StyleToken &token) {
  if (!run.isAccessibilityOn()) return false;
  // Past the limit the answer is still true. With false, addOutlineNoneNote would go on and report
  // the same outline with its general note.
  if (run.incrementCounter(CssCounter::focusoutlinenonewithaccesschecking_msgcount) > 5) return true;
  StrStore text = cssMessageText(CssMessage::focusOutline);
  appendFixedVisit(text, helpAddress(HelpAddress::techniqueF78));
  const bool wcag = run.isWcag20On();
  std::u16string suffix;
  if (wcag) suffix += u" [AA, 2.4.7]";
  // The second criterion came with WCAG 2.1, so it needs that setting in addition. With both the
  // text ends in " [AA, 2.4.7] [AA, 1.4.11].", and without WCAG neither the references nor the
  // full stop are added.
  if (wcag && wcag21(run)) suffix += u" [AA, 1.4.11]";
  if (!suffix.empty()) text.appendUnicodeString(suffix).appendText(u".");
  values::appendMessageLimitNote(text, 5);
  addCssEntry(run, wcag ? 0x10011 : 0x11, wcag ? CssMessage::focusOutlineWcag : CssMessage::focusOutline, text,
              StyleObject::messageLocationOf(token));
  return true;
}

void StyleObject::addOutlineNoneNote(const StyleToken &token) {
  CssRunContext *checker = runContext();
  if (!checker || isQuiet(*this)) return;
  // A rule for :focus gets the stronger focus note and nothing else. When accessibility checking
  // is off that call returns false, and the rule falls through to the general note like the
  // others.
  if (blockUsesPseudoClass(u"focus") && css_notes::addFocusOutlineNote(*checker, token)) return;
  const std::u16string page = referencePage(u"outline#accessibility");
  StrStore text = cssMessageText(CssMessage::outlineNone);
  if (checker->isAccessibilityOn()) {
    // The two branches have counters and limits of their own: up to 5 with accessibility checking,
    // 1 without it.
    if (checker->incrementCounter(CssCounter::css_outline_none_with_access_checking_msgcount) > 5) return;
    const bool wcag = checker->isWcag20On();
    if (wcag) text.appendText(u" [AA, 2.4.7]").appendText(u".");
    // The visit sentence needs the engine; with a null engine the note is still written, only
    // without the address.
    if (engine) css_run::appendVisitForMoreInfo(*engine, text, page.c_str(), 0);
    values::appendMessageLimitNote(text, 5);
    addCssEntry(*checker, wcag ? 0x2010011 : 0x2000011,
                wcag ? CssMessage::outlineNoneAccessWcag : CssMessage::outlineNoneAccess, text,
                messageLocationOf(token));
    return;
  }
  if (checker->incrementCounter(CssCounter::css_outline_none_no_access_checking_msgcount) > 1) return;
  if (engine) css_run::appendVisitForMoreInfo(*engine, text, page.c_str(), 0);
  values::appendMessageLimitNote(text, 1);
  addCssEntry(*checker, 0x2000003, CssMessage::outlineNone, text, messageLocationOf(token));
}

// The three tests are independent, so one keyword can bring several notes: "fixed" can give the
// second and the third, "absolute" the first (with WCAG) and the second, "sticky" only the third.
// Other keywords give none.
void css_notes::addPositionNotes(CssRunContext &run, StyleObject &value, const StyleToken &keyword) {
  if (!run.isAccessibilityOn()) return;
  const std::u16string_view word = keyword.text();
  const bool absolute = ascii_names::equalsNoCase(word, u"absolute");
  const bool fixed = ascii_names::equalsNoCase(word, u"fixed");
  const bool sticky = ascii_names::equalsNoCase(word, u"sticky");
  const Location where = value.getOuterMessageLocation();
  const bool wcag = run.isWcag20On();
  // The counter stands last in the condition on purpose: it goes up only for an absolute position
  // under WCAG. Moved to the front, it would let other keywords use up the limit. The same holds
  // for the two conditions below.
  if (absolute && wcag && run.incrementCounter(CssCounter::numcsspositionabsoluteusedacc_msgcount) <= 3) {
    StrStore text = cssMessageText(CssMessage::absoluteOrder);
    appendFixedVisit(text, helpAddress(HelpAddress::techniqueC27));
    values::appendMessageLimitNote(text, 3);
    addCssEntry(run, 0x8011, CssMessage::absoluteOrder, text, where);
  }
  if ((absolute || fixed) && run.incrementCounter(CssCounter::numcsspositionabsorfixedusedacc_msgcount) <= 3) {
    StrStore text = cssMessageText(CssMessage::positionedObscure);
    // Unlike the line height note, this one is made at each level; AAA only adds the criterion
    // with its address and changes the flags word and message id.
    const bool aaa = wcag && levelAAA(run);
    if (aaa) {
      text.appendWord(u"[AAA, 1.4.8].");
      css_run::appendVisitForMoreInfo(run.engine, text, successCriterion148().c_str(), 0);
    }
    values::appendMessageLimitNote(text, 3);
    addCssEntry(run, aaa ? 0x20011 : 0x11, aaa ? CssMessage::positionedObscureAaa : CssMessage::positionedObscure, text,
                where);
  }
  if ((fixed || sticky) && run.incrementCounter(CssCounter::css_position_prop_sticky_fixed_usedacc_msgcount) <= 3) {
    StrStore text = cssMessageText(CssMessage::stickyRepainting);
    css_run::appendVisitForMoreInfo(run.engine, text, referencePage(u"position#performance_accessibility").c_str(), 0);
    values::appendMessageLimitNote(text, 3);
    addCssEntry(run, 0x11, CssMessage::stickyRepainting, text, where);
  }
}

void css_notes::addJustifiedTextNote(CssRunContext &run, const StyleToken &token) {
  // Counted before the level test, so justified text in a run below AAA counts too, though it
  // brings no note.
  if (run.incrementCounter(CssCounter::css_text_justified_acc_msgcount) > 3) return;
  const bool wcag = run.isWcag20On();
  // As with the line height: a general note without WCAG, a note with its criterion at AAA, and
  // none at the WCAG levels below.
  if (wcag && !levelAAA(run)) return;
  StrStore text = cssMessageText(CssMessage::justifiedText);
  if (wcag) text.appendWord(u"[AAA, 1.4.8; G169].");
  css_run::appendVisitForMoreInfo(run.engine, text, helpAddress(HelpAddress::techniqueG169), 0);
  values::appendMessageLimitNote(text, 3);
  addCssEntry(run, wcag ? 0x20011 : 0x11, wcag ? CssMessage::justifiedTextWcag : CssMessage::justifiedText, text,
              StyleObject::messageLocationOf(token));
}

void css_notes::addLinkUnderlineNote(CssRunContext &run, StyleObject &value) {
  // The rule must be one that may match an a element. This is asked before the counter goes up, so
  // that rules for other elements do not use up the limit.
  if (!run.isAccessibilityOn() || !run.isWcag20On() || !value.ruleMayMatchElement(u"a")) return;
  if (run.incrementCounter(CssCounter::numcsstldnounderlinefora_msgcount) > 3) return;
  StrStore text = cssMessageText(CssMessage::linkUnderline);
  css_run::appendVisitForMoreInfo(run.engine, text, helpAddress(HelpAddress::techniqueF73), 0);
  values::appendMessageLimitNote(text, 3);
  addCssEntry(run, 0x8011, CssMessage::linkUnderline, text, value.getOuterMessageLocation());
}

void css_notes::addAbsoluteUnitsNote(CssRunContext &run, StyleObject &value) {
  if (isQuiet(value) || !run.isAccessibilityOn() || !run.isWcag20On() || !levelAA(run)) return;
  static constexpr const char16_t *images[] = {u"img", u""};
  // A rule whose subjects are all img gets no note, and leaves before it is counted.
  if (value.ruleSubjectsAllNamed(images)) return;
  if (run.incrementCounter(CssCounter::numcssabsunitsforblock_msgcount) > 3) return;
  StrStore text = cssMessageText(CssMessage::absoluteUnitsText);
  // The two technique addresses are added only when extra information is wanted; the note itself
  // does not depend on it.
  if (run.extraInformation())
    markup::appendVisitForMoreInfo2(run.engine, text, helpAddress(HelpAddress::techniqueC28),
                                    helpAddress(HelpAddress::techniqueG146), 0);
  values::appendMessageLimitNote(text, 3);
  addCssEntry(run, 0x10011, CssMessage::absoluteUnitsText, text, value.getOuterMessageLocation());
}

void css_notes::addCalcFontSizeNote(CssRunContext &run, StyleObject &arguments) {
  if (!run.isAccessibilityOn() || isQuiet(arguments) || !wcag21(run) || !run.isWcag20On() || !levelAA(run)) return;
  // The arguments of calc() may lie inside other values, while the property name tested below
  // belongs to the outermost one.
  StyleObject &outer = value_level::outermost(arguments);
  if (outer.stateFlags & (StyleObject::AttributeValue | StyleObject::FunctionArguments)) return;
  const std::u16string_view name = outer.name.text();
  if (!ascii_names::equalsNoCase(name, u"font-size") && !ascii_names::equalsNoCase(name, u"font")) return;
  // Longer units stand before the shorter ones they contain, and the order matters. In "5lvmax"
  // the unit lvmax is found at 1, right after the digit. Were vmax sought first, it would be found
  // at 2 after the letter l, and the search would go on behind the unit.
  static constexpr const char16_t *units[] = {
      u"lvmax", u"lvmin", u"svmax", u"svmin", u"dvmax", u"dvmin", u"cqmax", u"cqmin", u"rcap", u"vmin", u"vmax",
      u"rem",   u"rlh",   u"lvh",   u"lvw",   u"svh",   u"svw",   u"dvh",   u"dvw",   u"lvb",  u"lvi",  u"svb",
      u"svi",   u"dvb",   u"dvi",   u"cqw",   u"cqh",   u"cqi",   u"cqb",   u"cap",   u"rch",  u"rex",  u"ric",
      u"ch",    u"em",    u"ex",    u"ic",    u"lh",    u"vh",    u"vw",    u"vi",    u"vb"};
  const std::u16string_view text = arguments.value.text();
  auto findNoCase = [&](std::u16string_view unit, size_t from) {
    // The bound is tested as a sum, so a unit longer than the remaining text ends the loop at
    // once, with no subtraction that could wrap around.
    for (size_t i = from; i + unit.size() <= text.size(); ++i)
      if (ascii_names::equalsNoCase(text.substr(i, unit.size()), unit)) return i;
    return std::u16string_view::npos;
  };
  size_t start = 0;
  for (;;) {
    size_t best = std::u16string_view::npos;
    // Takes the first unit in list order that occurs at or after start, which need not be the one
    // that lies first in the text.
    for (const char16_t *unit : units) {
      best = findNoCase(unit, start);
      if (best != std::u16string_view::npos) break;
    }
    if (best == std::u16string_view::npos) break;
    // Only a unit right after a digit counts as used, since the letters may also be part of a
    // name. In "1em + 2px" em follows the 1 and there is no note; in "var(--item)" em follows a t
    // and the search goes on.
    if (best > 0 && text[best - 1] >= u'0' && text[best - 1] <= u'9') return; // a relative unit is used
    // The shortest units have two letters, so the step stays within the text, and start grows on
    // each round, which makes the loop end.
    start = best + 2;
  }
  // Reached only when no unit of the list was found after a digit, as in "10px + 2px"; a calc()
  // with a relative unit is not counted.
  if (run.incrementCounter(CssCounter::css_calc_func_WCAG20_144_msgcount) > 3) return;
  StrStore message = cssMessageText(CssMessage::calcTextSize);
  css_run::appendVisitForMoreInfo(run.engine, message, valuesPage(u"calc#accessibility").c_str(), 0);
  values::appendMessageLimitNote(message, 3);
  addCssEntry(run, 0x10011, CssMessage::calcTextSize, message, arguments.getOuterMessageLocation());
}

void StyleObject::addScaleAnimationNote() {
  // The note needs all of these: accessibility checking, WCAG with its 2.1 criteria, and level
  // AAA. They are tested before the counter, so that a run without them counts nothing.
  CssRunContext *checker = runContext();
  if (!checker || isQuiet(*this) || !checker->isAccessibilityOn() || !wcag21(*checker) || !checker->isWcag20On() ||
      !levelAAA(*checker))
    return;
  if (checker->incrementCounter(CssCounter::css_scale_func_WCAG21_233_msgcount) > 3) return;
  StrStore text = cssMessageText(CssMessage::scalingAnimation);
  // The advice on reduced motion and the address that goes with it are added together or not at
  // all.
  if (checker->extraInformation()) {
    text.appendWord(cssSentence(CssSentence::reducedMotion));
    appendFixedVisit(text, referencePage(u"transform#accessibility").c_str());
  }
  values::appendMessageLimitNote(text, 3);
  // The note points at the name when that has a place in the source, and otherwise at the location
  // of the outer value.
  addCssEntry(*checker, 0x20011, CssMessage::scalingAnimation, text,
              hasPlace(name) ? messageLocationOf(name) : getOuterMessageLocation());
}
