// The pseudo-element checker: every part of a compound selector written with two colons, the functional and
// special pseudo-elements by name, all others through the shared name classification; the count of valid
// pseudo-elements, pseudo-classes written with two colons, unknown and vendor pseudo-elements (the unknown one
// through the configuration's event program) and the compatibility notes.
#include <string_view>

#include "base/str_store.h"
#include "engine/checks/check_routines.h"
#include "engine/core/message_sink.h"
#include "engine/css/css_check_runner.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_pseudo_names.h"
#include "engine/css/css_selector_support.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

using namespace css_selectors;
using ascii_names::beginsNoCase;
using ascii_names::equalsNoCase;
using std::u16string_view;

namespace {

// These bits live in pack.flags, which the main loop clears for each part before the name checks
// fill it. invalidPart is tested before pseudoClassName, so a part carrying both is reported as
// invalid and nothing else. Higher bits are tested as literals together with pseudoElementName, as
// in 0x4001, 0x801 and 0x1001. They are unrelated to the table masks of css_pseudo::tablesOf,
// where 0x1 is the bit of classicPc.
constexpr uint32_t pseudoElementName = 0x1;
constexpr uint32_t pseudoClassName = 0x2;
constexpr uint32_t invalidPart = 0x4;
// Matters only together with invalidPart: the pair leads to the vendor messages, provided the name
// also begins with -moz-, -webkit- or -ms-. An invalid name without this bit goes to the unknown
// pseudo-element report instead.
constexpr uint32_t knownVendor = 0x200;

constexpr const char16_t *placeholderAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::placeholder";
constexpr const char16_t *notAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/:not";
constexpr const char16_t *indexAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference";
constexpr const char16_t *mozillaAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/Mozilla_Extensions";
constexpr const char16_t *webkitAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/WebKit_Extensions";
constexpr const char16_t *selectionAddress =
    u"https://developer.mozilla.org/en-US/docs/Web/CSS/::selection#accessibility";

// The opening parenthesis is part of each prefix, so only the functional forms match.
// view-transition-old(root) is taken here, while view-transition-old without an argument falls
// through to the shared classification. The plain view-transition is compared separately.
constexpr u16string_view viewTransitionPrefixes[] = {u"view-transition-new(", u"view-transition-old(",
                                                     u"view-transition-group(", u"view-transition-image-pair("};

// The result may be null, so callers test it before reading wordA or wordB.
StyleDeclarationBlock *listOf(const StyleChecker::PseudoPack &pack) { return getSelectorNestingContext(pack.compound); }

bool legacy(const StyleChecker &c) { return markup::isLegacyEnabled(c.engine); }

// A note located at the part with its two colons: counter and limit, its row (id, kind, category and text; {1} the
// name where the text names it), support hint (extra hints).
void elementNote(StyleChecker &c, const StyleChecker::PseudoPack &pack, CssCounter counter, int64_t limit,
                 CssMessage note, u16string_view name, const char16_t *hint, bool limitNote = true) {
  // The limit is checked before any text is built. The same number is later printed by the limit
  // note, so the text agrees with the limit that was applied.
  if (!withinLimit(c, counter, limit)) return;
  StrStore message = cssMessageText(note, {name});
  // A null hint means the note has no support hint, whatever the configuration says. The hint goes
  // in ahead of the limit note.
  if (hint && extraHints(c)) values::appendSupportHintText(message, hint, 0);
  if (limitNote) values::appendMessageLimitNote(message, static_cast<uint64_t>(limit));
  addCssEntry(c, 3, note, message, pack.getMessageLocation());
}

// Splits off whatever follows the last letter or closing parenthesis. For before12 the result is
// before and trailing is 12; nth-fragment(2) stays whole because it ends in a parenthesis. A name
// with neither character comes back empty, with all of it in trailing. Both views point into the
// caller's characters, so they live no longer than the original name.
u16string_view cutTrailing(u16string_view name, u16string_view &trailing) {
  size_t end = name.size();
  while (end > 0 && !ascii_names::isLetter(name[end - 1]) && name[end - 1] != u')') --end;
  trailing = name.substr(end);
  return name.substr(0, end);
}

// The pseudo-elements with a note or an argument check of their own (::cue(), ::part(), ::view-transition...);
// false for any other name.
bool noteNamedPseudoElement(StyleChecker &c, StyleChecker::PseudoPack &pack, u16string_view name, bool outside) {
  // Returning true means the name was recognised, not that a note was written or that the argument
  // was valid; the caller then skips both the trimming and the shared classification. The zero for
  // an empty name keeps front() from being called on an empty view and matches none of the letters
  // tested below.
  const char16_t first = name.empty() ? 0 : ascii_names::lower(name.front());
  // The test asks for cue( or exactly cue, not just for names beginning with cue. Otherwise
  // cue-region would be caught here and never reach its own branch.
  if (first == u'c' && (beginsNoCase(name, u"cue(") || equalsNoCase(name, u"cue"))) {
    pack.flags |= pseudoElementName;
    if (equalsNoCase(name, u"cue")) {
      pack.compound.markCueNoArgument();
      if (legacy(c) && outside)
        elementNote(c, pack, CssCounter::css_cue_no_arg_pseudoelement_used_msgcount, 1, CssMessage::cueSupport, {},
                    u"::cue");
    } else {
      // The compound is marked before the argument is checked, so a ::cue() with a bad argument
      // still counts as present.
      pack.compound.markCueWithArgument();
      // The argument check stands first in the condition so that it runs whatever the engine
      // setting and also inside a supports test. Moving it behind the other operands would skip
      // the check of the argument, not just the note.
      if (c.checkPseudoFunctionArgs(pack) && markup::isLegacyEnabled27(c.engine) && outside)
        elementNote(c, pack, CssCounter::css_cue_with_arg_pseudoelement_used_msgcount, 1,
                    CssMessage::cueArgumentSupport, {}, u"::cue(");
    }
  } else if (first == u'c' && (beginsNoCase(name, u"cue-region(") || equalsNoCase(name, u"cue-region"))) {
    pack.flags |= pseudoElementName;
    if (outside) {
      // The two forms have separate counters, so a note for one does not use up the limit of the
      // other. Neither text gets a support hint or a limit note, and no argument check is made
      // here for the functional form.
      if (equalsNoCase(name, u"cue-region"))
        elementNote(c, pack, CssCounter::css_cueregion_pseudoelement_used_msgcount, 1, CssMessage::cueRegionSupport, {},
                    nullptr, false);
      else
        elementNote(c, pack, CssCounter::css_cueregion_func_pseudoelement_used_msgcount, 1,
                    CssMessage::cueRegionFunctionSupport, {}, nullptr, false);
    }
  } else if (beginsNoCase(name, u"highlight(")) {
    pack.flags |= pseudoElementName;
    pack.compound.markHighlight();
    if (c.checkPseudoFunctionArgs(pack) && outside)
      elementNote(c, pack, CssCounter::css_highlight_pseudoelement_used_msgcount, 1, CssMessage::highlightSupport, {},
                  u"::highlight");
  } else if (beginsNoCase(name, u"part(")) {
    // Only the form with a parenthesis is taken here. A bare part goes on to the shared
    // classification, whose newerPe table lists it without parentheses. The same holds for picker(
    // and scroll-button( below.
    pack.flags |= pseudoElementName;
    if (c.checkPseudoFunctionArgs(pack) && legacy(c) && outside)
      elementNote(c, pack, CssCounter::css_part_pseudoelement_used_msgcount, 1, CssMessage::partSupport, {}, u"::part");
  } else if (beginsNoCase(name, u"picker(")) {
    pack.flags |= pseudoElementName;
    if (c.checkPseudoFunctionArgs(pack) && outside)
      elementNote(c, pack, CssCounter::css_picker_pseudoelement_used_msgcount, 3, CssMessage::pickerSupport, {},
                  u"::picker()");
  } else if (beginsNoCase(name, u"scroll-button(")) {
    pack.flags |= pseudoElementName;
    if (c.checkPseudoFunctionArgs(pack) && outside)
      elementNote(c, pack, CssCounter::css_scroll_button_pseudoelement_used_msgcount, 3,
                  CssMessage::scrollButtonSupport, {}, u"::scroll-button()");
  } else if (beginsNoCase(name, u"slotted(")) {
    pack.flags |= pseudoElementName;
    if (c.checkPseudoFunctionArgs(pack) && legacy(c) && outside)
      elementNote(c, pack, CssCounter::css_slotted_pseudoelement_used_msgcount, 1, CssMessage::slottedSupport, {},
                  u"::slotted");
  } else if (first == u'v' && (equalsNoCase(name, u"view-transition") || [&] {
               for (u16string_view prefix : viewTransitionPrefixes)
                 if (beginsNoCase(name, prefix)) return true;
               return false;
             }())) {
    pack.flags |= pseudoElementName;
    // The plain view-transition has no parenthesis and therefore no argument to check. The result
    // is ignored, so a rejected argument does not hold back the support note.
    if (name.find(u'(') != name.npos) c.checkPseudoFunctionArgs(pack);
    // Has to follow the argument check, since it drops an invalid mark that check may have left.
    // The part is then counted as a valid pseudo-element and does not enter the invalid-name
    // report as well.
    pack.flags &= ~invalidPart;
    if (outside)
      elementNote(c, pack, CssCounter::css_view_transition_pseudoelement_used_msgcount, 3,
                  CssMessage::viewTransitionPseudoSupport, {}, u"::view");
  } else {
    return false;
  }
  return true;
}

// An invalid pseudo-element name: a missing name, an unknown vendor-prefixed one or an unknown one.
void reportInvalidPseudoElement(StyleChecker &c, StyleChecker::PseudoPack &pack, const StyleToken &token,
                                u16string_view name, bool outside) {
  // An empty name can also come from the trimming: when a part holds no letter or closing
  // parenthesis, everything moves to trailing. Error 451 is then located at the token itself, and
  // the caller still reports the trailing characters with error 450.
  if (name.empty()) {
    const Location where = token.location();
    css_run::printErrorArgs(c.engine, 451, &where, static_cast<const char16_t *>(nullptr), nullptr);
  } else if ((pack.flags & knownVendor) &&
             (beginsNoCase(name, u"-moz-") || beginsNoCase(name, u"-webkit-") || beginsNoCase(name, u"-ms-"))) {
    // Inside a supports selector test the vendor messages are still written, but with their Sel
    // variants, and the WebKit one drops from error to warning. The unknown-name report at the end
    // is silent there instead.
    const bool sel = !outside;
    const uint32_t type = sel ? typeWarning : typeError;
    // The mask tells whether the name also exists as a pseudo-class of the same vendor. For
    // -moz-focusring the mozPc bit is set, so the text opens with the one-colon sentence; a name
    // in no table gives 0 and gets no such sentence. The hint must be added first because the main
    // sentence is appended to the same store.
    const uint32_t mask = css_pseudo::tablesOf(name);
    const Location where = pack.getMessageLocation();
    StrStore text;
    auto oneColonHint = [&](css_pseudo::Table table) {
      if (mask & css_pseudo::bit(table)) appendCssSentence(text, CssSentence::oneColonInstead, {name});
    };
    if (beginsNoCase(name, u"-moz-")) {
      oneColonHint(css_pseudo::mozPseudoClasses);
      const CssMessage mozName = sel ? CssMessage::mozPseudoElementSel : CssMessage::mozPseudoElement;
      text.appendStore(cssMessageText(mozName, {name}));
      css_run::appendVisitForMoreInfo(c.engine, text, mozillaAddress, 0);
      addCssEntry(c, 3, mozName, text, where);
    } else if (beginsNoCase(name, u"-webkit-")) {
      oneColonHint(css_pseudo::webkitPseudoClasses);
      appendCssSentence(text, CssSentence::webkitPseudoElementUnknown, {name});
      // Tests the same bit as the opening hint, so a WebKit pseudo-class gets a sentence on both
      // sides of the main one.
      if (mask & css_pseudo::bit(css_pseudo::webkitPseudoClasses))
        text.appendWord(cssSentence(CssSentence::pseudoClassInstead));
      css_run::appendVisitForMoreInfo(c.engine, text, webkitAddress, 0);
      program_messages::addMessageWithCategoryText(
          c.interpreter(), 3, sel ? css_ids::msgWebkitPseudoElementUnknownSel : css_ids::msgWebkitPseudoElementUnknown,
          type, categoryWebKit, text, &where);
    } else {
      oneColonHint(css_pseudo::msPseudoClasses);
      const CssMessage msName = sel ? CssMessage::msPseudoElementSel : CssMessage::msPseudoElement;
      text.appendStore(cssMessageText(msName, {name}));
      // An empty table would leave the sentence below with nothing to list, so that case has its
      // own wording. Otherwise the names are printed in table order, and the closing full stop is
      // added here because appendTableNames writes none.
      if (css_pseudo::tableNames(css_pseudo::msPseudoElements).empty()) {
        text.appendText(cssSentence(CssSentence::noMsPseudoElements));
      } else {
        text.appendText(cssSentence(CssSentence::msPseudoElementsAre));
        css_pseudo::appendTableNames(text, css_pseudo::msPseudoElements);
        text.appendText(u".");
      }
      addCssEntry(c, 3, msName, text, where);
    }
  } else {
    c.reportUnknownPseudoElement(pack, name);
  }
}

// The support notes of the level 4 pseudo-elements.
void noteLevel4PseudoElement(StyleChecker &c, StyleChecker::PseudoPack &pack, u16string_view name) {
  // Reached only for parts that have both the 0x800 bit and the pseudo-element bit and stand
  // outside a supports test. Names with a branch of their own never reach the general note at the
  // end, even when their branch writes nothing.
  if (equalsNoCase(name, u"details-content")) {
    elementNote(c, pack, CssCounter::css_level4_details_content_pseudoelement_msgcount, 3,
                CssMessage::detailsContentSupport, name, u"::details-content");
  } else if (equalsNoCase(name, u"file-selector-button")) {
    // The legacy test sits inside the branch on purpose of the chain: joined to the name test with
    // &&, it would let file-selector-button fall through to the general new pseudo-element note
    // whenever legacy support is off. marker and placeholder depend on the same nesting.
    if (legacy(c))
      elementNote(c, pack, CssCounter::css_level4_file_selector_button_pseudoelement_msgcount, 1,
                  CssMessage::fileSelectorButtonSupport, name, u"::file-selector-button");
  } else if (equalsNoCase(name, u"grammar-error")) {
    elementNote(c, pack, CssCounter::css_level4_grammar_error_pseudoelement_msgcount, 1,
                CssMessage::grammarErrorSupport, name, u"::grammar-error");
  } else if (equalsNoCase(name, u"marker")) {
    if (legacy(c))
      elementNote(c, pack, CssCounter::css_marker_pseudoelement_used_msgcount, 1, CssMessage::markerSupport, {},
                  u"::marker");
  } else if (equalsNoCase(name, u"placeholder")) {
    if (legacy(c))
      elementNote(c, pack, CssCounter::css_placeholder_pseudoelement_used_msgcount, 1, CssMessage::placeholderSupport,
                  {}, u"::placeholder");
  } else if (equalsNoCase(name, u"selection")) {
    // Two independent notes follow, each with its own counter and limit of 1. Having reached the
    // first limit does not suppress the accessibility note.
    if (withinLimit(c, CssCounter::css_selection_pseudoelement_used_msgcount, 1)) {
      StrStore text = cssMessageText(CssMessage::selectionIos);
      if (extraHints(c)) values::appendSupportHintText(text, u"::selection", 0);
      values::appendMessageLimitNote(text, 1);
      addCssEntry(c, 3, CssMessage::selectionIos, text, pack.getMessageLocation());
    }
    if (c.settingsFlag(checkerFlags, accessibilityChecks) &&
        withinLimit(c, CssCounter::css_selection_pseudo_element_genacc_msgcount, 1)) {
      StrStore text = cssMessageText(CssMessage::selectionStyles);
      // The success criterion has to go in before the full stop, which is why the stop is appended
      // separately afterwards.
      if (c.settingsFlag(wcagFlags, settings::checkWcag20)) text.appendText(u" [AA, 1.4.3]");
      text.appendText(u".");
      css_run::appendVisitForMoreInfo(c.engine, text, selectionAddress, 0);
      values::appendMessageLimitNote(text, 1);
      addCssEntry(c, 0x11, CssMessage::selectionStyles, text, pack.getMessageLocation());
    }
  } else if (equalsNoCase(name, u"spelling-error")) {
    elementNote(c, pack, CssCounter::css_level4_spelling_error_pseudoelement_msgcount, 1,
                CssMessage::spellingErrorSupport, name, u"::spelling-error");
  } else if (equalsNoCase(name, u"target-text")) {
    elementNote(c, pack, CssCounter::css_level4_target_text_pseudoelement_msgcount, 1, CssMessage::targetTextSupport,
                name, u"::target-text");
  } else if (withinLimit(c, CssCounter::css_level4_new_pseudoelement_used_msgcount, 3)) {
    StrStore text = cssMessageText(CssMessage::newPseudoElement, {name});
    if (extraHints(c)) {
      StrStore hint(u"::");
      hint.appendUnicodeString(name);
      values::appendSupportHint(text, hint, 0);
    }
    addCssEntry(c, 3, CssMessage::newPseudoElement, text, pack.getMessageLocation());
  }
}

// The support notes of the newer pseudo-elements (::backdrop, ::checkmark, ::picker-icon, ::scroll-marker).
void noteNewerPseudoElement(StyleChecker &c, StyleChecker::PseudoPack &pack, u16string_view name) {
  // There is no fallback here, unlike in the level 4 notes: a name without a branch, such as a
  // bare picker, gets no note from this function.
  if (equalsNoCase(name, u"backdrop")) {
    if (legacy(c))
      elementNote(c, pack, CssCounter::css_backdrop_pseudoelement_used_msgcount, 1, CssMessage::backdropSupport, {},
                  u"::backdrop");
  } else if (equalsNoCase(name, u"checkmark")) {
    elementNote(c, pack, CssCounter::css_checkmark_pseudoelement_used_msgcount, 3, CssMessage::checkmarkSupport, {},
                u"::checkmark");
  } else if (equalsNoCase(name, u"picker-icon")) {
    elementNote(c, pack, CssCounter::css_picker_icon_pseudoelement_used_msgcount, 3, CssMessage::pickerIconSupport, {},
                u"::picker-icon");
  } else if (equalsNoCase(name, u"scroll-marker") || equalsNoCase(name, u"scroll-marker-group")) {
    elementNote(c, pack, CssCounter::css_scroll_marker_pseudoelement_used_msgcount, 3, CssMessage::scrollMarkerSupport,
                {}, u"::scroll-marker");
  }
}

} // namespace

// Takes the parts in source order. Each one is first checked against the enclosing :not(), :is()
// or :where(), then classified, then either reported as invalid, reported as a pseudo-class with
// two colons, or counted. Compatibility notes come last because they depend on the bits the
// classification left in pack.flags. Duplicates are looked for after the loop, over all parts at
// once.
void StyleChecker::checkPseudoElement(checkStyleSelectorSimpleP2ColonArgsClass &pack) {
  // The enclosing list belongs to the compound, so it is read once before the loop. Without a list
  // all three conditions are false. If several hold, only one report is made, in the order :not(),
  // :is(), :where().
  StyleDeclarationBlock *list = listOf(pack);
  const bool inNot = list && (list->wordA & StyleDeclarationBlock::NotArgument);
  const bool inIs = list && (list->wordA & StyleDeclarationBlock::IsArgument);
  const bool inWhere = list && (list->wordB & StyleDeclarationBlock::WhereArgument);
  PseudoPartTokens partTokens(pack.compound, pack.compound.pseudoElements());
  const auto parts = partTokens.tokens();
  for (StyleToken &token : parts) {
    // Leaves the loop only. The duplicate report and keep() below still run, and they cover parts
    // that were not visited.
    if (mustStop()) break;
    // The part must be set and the flags cleared before the name is read, because the calls below
    // work on the pack. Bits left from the previous part would otherwise give this one a wrong
    // report or note.
    pack.setPart(&token);
    pack.flags = 0;
    u16string_view name = pseudoPartName(*this, token, markupids::idPseudoElementCharacters, pack);
    if (inNot) reportPseudoElementInNot(pack, name);
    else if (inIs) reportPseudoElementInIs(pack, name);
    else if (inWhere) reportPseudoElementInWhere(pack, name);
    u16string_view trailing;
    const bool outside = !isInSupportsSelectorTest(pack);
    // For a recognised name the trimming is skipped and trailing stays empty, so no
    // stray-character error can follow for it. For other names, name is replaced by the trimmed
    // view, and all later messages show that shorter form.
    if (!noteNamedPseudoElement(*this, pack, name, outside)) {
      name = cutTrailing(name, trailing);
      checkPseudoName(pack, name, false);
    }
    if (pack.flags & invalidPart) {
      reportInvalidPseudoElement(*this, pack, token, name, outside);
    } else if (pack.flags & pseudoClassName) {
      const bool sel = !outside;
      const CssMessage oneColon = sel ? CssMessage::oneColonSyntaxSel : CssMessage::oneColonSyntax;
      addCssEntry(*this, 3, oneColon, cssMessageText(oneColon, {name}), pack.getMessageLocation(), !sel);
      // A pseudo-class written with two colons is neither counted as a pseudo-element nor marked
      // as invalid. Skipping the rest also leaves out its trailing-character error and its
      // compatibility notes.
      continue;
    }
    if (pack.flags & invalidPart) pack.compound.markInvalid();
    else pack.compound.countPseudoElement();
    // Invalid parts get here too, so a misspelt name with stray characters gives two messages. The
    // trimmed length is the offset of the stray text: for before12 the location starts at 6 and
    // spans 2 characters.
    if (!trailing.empty()) {
      const Location where =
          token.locationAt(static_cast<uint32_t>(name.size()), static_cast<int64_t>(trailing.size()));
      const StrStore shown = storeOf(trailing);
      css_run::printErrorArgs(engine, 450, &where, &shown, nullptr);
    }
    const uint32_t flags = pack.flags;
    // Comparing with the full mask requires both bits; a plain test for non-zero would be true
    // with either one alone. withinLimit comes last, so the counter is consulted only for parts
    // that can really get the note.
    if ((flags & 0x4001) == 0x4001 && legacy(*this) && outside &&
        withinLimit(*this, CssCounter::css2_pseudoelement_used_two_colon_msgcount, 3)) {
      addCssEntry(*this, 3, CssMessage::css21TwoColons, cssMessageText(CssMessage::css21TwoColons, {name}),
                  pack.getMessageLocation());
    }
    if ((flags & 0x801) == 0x801 && outside) {
      noteLevel4PseudoElement(*this, pack, name);
    } else if ((flags & 0x1001) == 0x1001 && outside) {
      noteNewerPseudoElement(*this, pack, name);
    }
    if ((flags & 0x80000) && outside) {
      // The counter name contains the pseudo-element name, so each obsolete one has its own limit
      // of 3. For region it is css_region_pseudoelement_obsolete_msgcount, and using that up
      // leaves footnote-call unaffected.
      if (checks::incrementNamedCounter(interpreter(), u"css_", name, u"_pseudoelement_obsolete_msgcount") <= 3) {
        StrStore text = cssMessageText(CssMessage::pseudoElementObsolete, {name});
        values::appendMessageLimitNote(text, 3);
        addCssEntry(*this, 0x4000103, CssMessage::pseudoElementObsolete, text, pack.getMessageLocation());
      }
    }
  }
  // Works on the complete token list, including parts the loop left early with continue.
  if (parts.size() >= 2) reportDuplicatePseudos(pack, {parts.data(), parts.size()});
  partTokens.keep();
}

void StyleChecker::reportUnknownPseudoElement(PseudoPack &pack, u16string_view name) {
  // Unknown names are what a supports test exists to probe, so nothing is reported there.
  if (isInSupportsSelectorTest(pack)) return;
  EventMessage message;
  message.program = u"onUnknownCSSPseudoelementMessage";
  message.prefix = u"oucpe_";
  message.category = categoryGeneral;
  // A reference into the message, so replacing the text further down also replaces what is
  // delivered.
  StrStore &text = message.text;
  appendCssSentence(text, CssSentence::unknownPseudoElement, {name});
  // The lookups below take a plain character pointer and need a terminated string, which a view
  // does not guarantee.
  const StrStore terminated = storeOf(name);
  const StyleDeclarationBlock *list = listOf(pack);
  // The branches run from the most specific advice to the most general, and only the first match
  // applies. A misspelt name inside :not() that is also a known pseudo-class, for instance, gets
  // the pseudo-class suggestion and not the :not() sentence.
  if (equalsNoCase(name, u"input-placeholder")) {
    text.appendWord(cssSentence(CssSentence::suggestPlaceholder));
    css_run::appendVisitForMoreInfo(engine, text, placeholderAddress, 0);
  } else if (!name.empty() && name.front() == u'-' && strictCss() &&
             values::vendorPrefixIdNoDash(terminated.c_str()) != values::prefixUnknown) {
    // Discards the opening sentence written above, because the strict wording replaces it; the
    // other branches append to it. The category changes along with the text.
    text = StrStore();
    appendCssSentence(text, CssSentence::proprietaryPseudoElementStrict, {name});
    message.category = categoryNotStandards;
  } else if (values::isKnownPseudoClassName(terminated.c_str(), values::pseudoNameInText)) {
    StrStore shown;
    // The argument is dropped from the suggestion: nth-child(2n+1) is shown as nth-child(), and a
    // name without a parenthesis is shown as it is.
    const size_t open = name.find(u'(');
    if (open != name.npos) shown.appendUnicodeString(name.substr(0, open)).appendText(u"()");
    else shown.appendUnicodeString(name);
    appendCssSentenceWord(text, CssSentence::suggestPseudoClass, {shown.view()});
  } else if (list && (list->wordA & StyleDeclarationBlock::NotArgument)) {
    text.appendWord(cssSentence(CssSentence::notArgumentInvalidates));
    css_run::appendVisitForMoreInfo(engine, text, notAddress, 0);
  } else if (extraHints(*this)) {
    appendCssSentenceWord(text, CssSentence::pseudoIndex, {indexAddress});
  }
  // Independent of the chain above, so this sentence can follow any of its results, including the
  // strict vendor text.
  if (extraHints(*this))
    text.appendWord(cssSentence(CssSentence::doubleColonOnlyElements));
  // The event program receives the name as written, with its argument, not the shortened form used
  // in the suggestion.
  message.extraStrings[0] = {u"name", name};
  message.where = pack.getMessageLocation();
  deliverThroughEventProgram(*this, message);
}
