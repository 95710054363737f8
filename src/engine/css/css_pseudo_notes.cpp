// The messages the pseudo-class and pseudo-element checkers hand off: unknown pseudo-class names with their
// suggestions and event program, pseudo-elements inside :not(), :is() and :where(), repeated pseudo parts, mutually
// exclusive state pseudo-classes, the CSS3 and level 4 compatibility notes and the focus, validity, interest and
// heading notes.
#include <optional>
#include <string_view>

#include "base/str_store.h"
#include "engine/core/message_table.h"
#include "engine/css/css_check_runner.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_pseudo_names.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_selector_support.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/style_calls.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_names.h"
#include "engine/values/message_notes.h"

using namespace css_selectors;
using ascii_names::beginsNoCase;
using ascii_names::equalsNoCase;
using std::u16string_view;

namespace {

// Shared by the :not() variant of pseudoElementInside and by the unknown-name message, which
// appends it when the enclosing list carries the NotArgument bit.
constexpr const char16_t *notAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/:not";
constexpr const char16_t *isAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/:is";
constexpr const char16_t *whereAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/:where";
constexpr const char16_t *indexAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference";

// The result can be null, so reportUnknownPseudoClass tests it before reading wordA.
const StyleDeclarationBlock *listOf(const StyleChecker::PseudoPack &pack) {
  return getSelectorNestingContext(pack.compound);
}

// Gate of the notes on widely supported names: css3Rows, level4Rows marked legacyOnly and the
// focus-visible support note stay silent while this is false.
bool legacy(const StyleChecker &c) { return markup::isLegacyEnabled(c.engine); }

} // namespace

// Builds the text in layers: the plain "unknown" sentence first, then a suggestion in front of it,
// then at most one addition or replacement from the second chain. The finished message goes
// through the event program instead of addCssEntry, with the name passed along as an extra string.
// Names inside a supports selector test are not reported, since such a test may ask for an unknown
// name on purpose.
void StyleChecker::reportUnknownPseudoClass(PseudoPack &pack, u16string_view name) {
  if (isInSupportsSelectorTest(pack)) return;
  EventMessage message;
  message.program = u"onUnknownCSSPseudoclassMessage";
  message.prefix = u"oucpc_";
  message.category = categoryGeneral;
  StrStore &text = message.text;
  appendCssSentence(text, CssSentence::unknownPseudoClass, {name});
  std::optional<CssSentence> suggestion;
  // Whole names are compared here, except for the nth case, which is a prefix match: both
  // "nthchild" and "nth-foo" lead to the nth-child suggestion. It stands last and overlaps none of
  // the other names.
  if (equalsNoCase(name, u"first")) suggestion = CssSentence::suggestFirstChild;
  else if (equalsNoCase(name, u"focus-ring")) suggestion = CssSentence::suggestFocusVisible;
  else if (equalsNoCase(name, u"full-screen")) suggestion = CssSentence::suggestFullscreen;
  else if (equalsNoCase(name, u"last")) suggestion = CssSentence::suggestLastChild;
  else if (beginsNoCase(name, u"nth")) suggestion = CssSentence::suggestNthChild;
  // For "matches" the replacement sentence takes the place of the whole text, so the unknown
  // sentence is dropped. No suggestion is set for that name above, hence the separate branch.
  if (equalsNoCase(name, u"matches")) {
    text = StrStore(cssSentence(CssSentence::suggestMatches));
  } else if (suggestion) {
    StrStore front(cssSentence(*suggestion));
    front.appendWord(text);
    text = front;
  }
  // A view need not end in a null character, but isKnownPseudoElementName receives a plain
  // pointer, so the name is first copied into a store.
  const StrStore terminated = storeOf(name);
  // Works on a copy because front is const, and writes back to message.text through the captured
  // reference. Text gathered so far is kept and ends up behind the new sentence.
  auto putInFront = [&](const StrStore &front) {
    StrStore joined(front);
    joined.appendWord(text);
    text = joined;
  };
  // One branch of this chain runs at most, so the order decides. A name with a leading hyphen is
  // treated as proprietary only in strict mode; otherwise it goes on to the pseudo-element test
  // and the later hints.
  if (equalsNoCase(name, u"visit")) {
    putInFront(StrStore(cssSentence(CssSentence::suggestVisited)));
  } else if (!name.empty() && name.front() == u'-' && strictCss()) {
    // Emptied first, because the strict sentence replaces the unknown one instead of following it.
    // The category changes with it, so the message is filed under standards rather than general.
    text = StrStore();
    appendCssSentence(text, CssSentence::proprietaryPseudoClassStrict, {name});
    message.category = categoryNotStandards;
  } else if (values::isKnownPseudoElementName(terminated.c_str(), values::pseudoNameInText)) {
    // Arguments are cut off for display: a name such as "slotted(p" is shown as "slotted()", while
    // one without a parenthesis is shown as written.
    StrStore shown;
    const size_t open = name.find(u'(');
    if (open != name.npos) shown.appendUnicodeString(name.substr(0, open)).appendText(u"()");
    else shown.appendUnicodeString(name);
    StrStore front;
    putInFront(appendCssSentence(front, CssSentence::suggestPseudoElement, {shown.view()}));
  } else if (listOf(pack) && (listOf(pack)->wordA & StyleDeclarationBlock::NotArgument)) {
    text.appendWord(cssSentence(CssSentence::notArgumentInvalidates));
    css_run::appendVisitForMoreInfo(engine, text, notAddress, 0);
  } else if (extraHints(*this)) {
    appendCssSentenceWord(text, CssSentence::pseudoIndex, {indexAddress});
  }
  message.extraStrings[0] = {u"name", name};
  message.where = pack.getMessageLocation();
  deliverThroughEventProgram(*this, message);
}

namespace {

// Common path of the three reporters below, which differ only in message and reference address.
// The message value serves both to fetch the sentence and to file the entry, so the two cannot
// drift apart. The final true is passed only here; the other addCssEntry calls in these methods
// leave that parameter at its default.
void pseudoElementInside(StyleChecker &c, const StyleChecker::PseudoPack &pack, u16string_view name, CssMessage message,
                         const char16_t *address) {
  StrStore text = cssMessageText(message, {name});
  css_run::appendVisitForMoreInfo(c.engine, text, address, 0);
  addCssEntry(c, 3, message, text, pack.getMessageLocation(), true);
}

} // namespace

void StyleChecker::reportPseudoElementInNot(PseudoPack &pack, u16string_view name) {
  pseudoElementInside(*this, pack, name, CssMessage::pseudoElementInNot, notAddress);
}

void StyleChecker::reportPseudoElementInIs(PseudoPack &pack, u16string_view name) {
  pseudoElementInside(*this, pack, name, CssMessage::pseudoElementInIs, isAddress);
}

void StyleChecker::reportPseudoElementInWhere(PseudoPack &pack, u16string_view name) {
  pseudoElementInside(*this, pack, name, CssMessage::pseudoElementInWhere, whereAddress);
}

// Prints one message for each repetition, placed at the repeated token and not at the first use.
// For hover, focus, HOVER, hover the first token reports the third and fourth; when the loop
// reaches the third, the look-back finds hover at index 0 and skips it. Fewer than two parts
// cannot hold a repetition.
void StyleChecker::reportDuplicatePseudos(PseudoPack &pack, std::span<const StyleToken> parts) {
  if (parts.size() < 2) return;
  // The message number depends on the colon form of the pack, so one call must hand over parts of
  // one form only.
  const int32_t number = pack.isTwoColon() ? 507 : 113;
  // A token whose name was met before is skipped: the first of each name reports all its repetitions. The lists of
  // one compound are short, so the handled names are found by looking back.
  for (size_t i = 0; i < parts.size(); ++i) {
    // Tested once per outer token, so the repetitions of one name are printed together before the
    // limit is looked at again.
    if (limitsReached()) return;
    const StyleToken &token = parts[i];
    bool handled = false;
    for (size_t k = 0; k < i && !handled; ++k)
      handled = parts[k].length() == token.length() && equalsNoCase(parts[k].text(), token.text());
    if (handled) continue;
    for (size_t j = i + 1; j < parts.size(); ++j) {
      const StyleToken &later = parts[j];
      if (later.length() != token.length() || !equalsNoCase(later.text(), token.text()) ||
          later.isQuoted() != token.isQuoted())
        continue;
      // A named copy is needed because printMessage2 takes the address of the location.
      const Location where = later.location();
      markup::style_calls::printMessage2(engine, 0, number, &where, storeOf(later.text()).c_str(), nullptr, 0, 0);
    }
  }
}

// Called once per pseudo-class with the same pack: stateWord gathers the names met so far, and a
// pair is reported by the call that completes it, in whichever order the two came. For "link" then
// "visited" the word becomes 0x100, then 0x300, which matches the fifth pair.
void StyleChecker::checkExclusivePseudoClasses(checkStyleSelectorSimpleP1ColonArgsClass &pack, u16string_view name) {
  // The position in this list is the bit number in stateWord, and the masks in pairs are written
  // against it. Inserting or moving a name means recomputing those masks; new names belong at the
  // end.
  static constexpr u16string_view stateNames[] = {u"valid",     u"invalid",    u"in-range", u"out-of-range",
                                                  u"required",  u"optional",   u"read-only", u"read-write",
                                                  u"link",      u"visited",    u"user-valid", u"user-invalid",
                                                  u"hover",     u"active"};
  for (size_t i = 0; i < std::size(stateNames); ++i)
    if (equalsNoCase(name, stateNames[i])) pack.stateWord |= 1u << i;
  // One exclusive pair: the mask of its two state bits, and the names as the message shows them,
  // in table spelling rather than as the style sheet wrote them.
  struct Pair {
    uint32_t bits;
    u16string_view first, second;
    CssMessage message;
  };
  static constexpr Pair pairs[] = {{0x3, u"valid", u"invalid", CssMessage::exclusiveValidInvalid},
                                   {0xc, u"in-range", u"out-of-range", CssMessage::exclusiveInOutOfRange},
                                   {0x30, u"required", u"optional", CssMessage::exclusiveRequiredOptional},
                                   {0xc0, u"read-only", u"read-write", CssMessage::exclusiveReadOnlyReadWrite},
                                   {0x300, u"link", u"visited", CssMessage::exclusiveLinkVisited},
                                   {0xc00, u"user-valid", u"user-invalid", CssMessage::exclusiveUserValidInvalid}};
  for (const Pair &pair : pairs)
    if ((pack.stateWord & pair.bits) == pair.bits) {
      // Clearing both bits keeps the next pseudo-class of the compound from reporting the same
      // pair again; both names must turn up anew for a second message. Returning at once loses
      // nothing, as a name belongs to one pair at most and so completes no more than one.
      pack.stateWord &= ~pair.bits;
      reportExclusivePair(pack, pair.first, pair.second, pair.message);
      return;
    }
}

void StyleChecker::reportExclusivePair(PseudoPack &pack, u16string_view first, u16string_view second,
                                       CssMessage message) {
  addCssEntry(*this, 3, message, cssMessageText(message, {first, second}), pack.getMessageLocation());
}

// Chooses the follow-up notes from the flag bits. The level notes need 0x2 together with 0x2000
// (CSS3) or 0x800 (level 4), and CSS3 wins when both are set. The two-colon note is decided
// separately, by 0x1 with either level bit or by 0x8000 alone. Flags 0x2003 therefore give the
// CSS3 note and the two-colon note, flags 0x802 only the level 4 note.
void StyleChecker::notePseudoClassTail(PseudoPack &pack, u16string_view name) {
  // Read once, so the second decision rests on the flags as they were on entry, whatever the first
  // note does to the pack.
  const uint32_t f = pack.flags;
  if ((f & 0x2002) == 0x2002) noteCss3PseudoClass(pack, name);
  else if ((f & 0x802) == 0x802) noteLevel4PseudoClass(pack, name);
  if ((f & 0x2001) == 0x2001 || (f & 0x801) == 0x801 || (f & 0x8000)) noteTwoColonSyntax(pack, name);
}

namespace {

// The CSS3 pseudo-class notes with a row of their own: the names, prefix match, counter, row, subject and example.
struct Css3Row {
  // Unfilled slots are empty views. The search must skip them, because every name begins with the
  // empty string and a prefix row would match anything.
  u16string_view names[3];
  bool prefix;
  CssCounter counter;
  CssMessage message;
  // Fills the closing "shown up to" sentence, so it should describe all the names of the row, not
  // just the one met.
  CssSentence subject;
  CssSentence example;
};
// Names in one row share its counter: two uses of "enabled" and one of "disabled" use up the three
// notes. No name fits two rows, which the search relies on, since it keeps the last match. The
// "nth-" and "not" rows match by prefix in order to take in whole families and names with
// arguments.
constexpr Css3Row css3Rows[] = {
    {{u"enabled", u"disabled"}, false, CssCounter::css3_disabled_enabled_pseudoclass_used_msgcount,
     CssMessage::css3EnabledDisabled, CssSentence::subjectEnabledDisabled,
     CssSentence::css3EnabledDisabledExample},
    {{u"empty"}, false, CssCounter::css3_empty_pseudoclass_used_msgcount, CssMessage::css3Empty,
     CssSentence::subjectEmpty, CssSentence::css3EmptyExample},
    {{u"default"}, false, CssCounter::css3_default_newpseudoclass_used_msgcount, CssMessage::css3Default,
     CssSentence::subjectDefault, CssSentence::css3DefaultExample},
    {{u"first-of-type", u"last-of-type", u"only-of-type"}, false,
     CssCounter::css3newfirstandlastandonly_of_typepseudoclass_used_msgcount, CssMessage::css3OfType,
     CssSentence::subjectOfType,
     CssSentence::css3OfTypeExample},
    {{u"only-child"}, false, CssCounter::css3newonly_childpseudoclass_used_msgcount, CssMessage::css3OnlyChild,
     CssSentence::subjectOnlyChild, CssSentence::css3OnlyChildExample},
    {{u"optional", u"required"}, false, CssCounter::css3newoptionalrequiredpseudoclass_used_msgcount,
     CssMessage::css3OptionalRequired, CssSentence::subjectOptionalRequired,
     CssSentence::css3OptionalRequiredExample},
    {{u"in-range", u"out-of-range"}, false, CssCounter::css3newoutin_of_rangepseudoclass_used_msgcount,
     CssMessage::css3InOutOfRange, CssSentence::subjectInOutOfRange,
     CssSentence::css3InOutOfRangeExample},
    {{u"indeterminate"}, false, CssCounter::css3_indeterminate_pseudoclass_used_msgcount, CssMessage::css3Indeterminate,
     CssSentence::subjectIndeterminate, CssSentence::css3IndeterminateExample},
    {{u"invalid", u"valid"}, false, CssCounter::css3newinvalidvalidpseudoclass_used_msgcount,
     CssMessage::css3InvalidValid, CssSentence::subjectInvalidValid,
     CssSentence::css3InvalidValidExample},
    {{u"last-child"}, false, CssCounter::css3_lastchild_newpseudoclass_used_msgcount, CssMessage::css3LastChild,
     CssSentence::subjectLastChild, CssSentence::css3LastChildExample},
    {{u"root"}, false, CssCounter::css3newrootpseudoclass_used_msgcount, CssMessage::css3Root,
     CssSentence::subjectRoot, CssSentence::css3RootExample},
    {{u"nth-"}, true, CssCounter::css3newnthpseudo_classused_msgcount, CssMessage::css3Nth, CssSentence::subjectNth,
     CssSentence::css3NthExample},
    {{u"not"}, true, CssCounter::css3newnotpseudo_classused_msgcount, CssMessage::css3Not,
     CssSentence::subjectNot, CssSentence::css3NotExample},
};

// The level 4 pseudo-class notes: the names, match (0 exact, 1 prefix), the name shown, legacy only, counter, row,
// limit, subject and example.
struct Level4Row {
  // As in Css3Row, empty slots are padding that the search skips.
  u16string_view names[3];
  uint8_t match; // 0 exact, 1 prefix
  // Replaces the written name in the message, so that arguments are not repeated; null means the
  // name is shown as it stands. Prefix rows set it.
  const char16_t *display;
  // When set, the note appears only with legacy support enabled, and otherwise the use is not even
  // counted.
  bool legacyOnly;
  CssCounter counter;
  CssMessage message;
  // Number of notes shown for the row's counter. Rows that share a counter must carry the same
  // limit, or the outcome would depend on which name came last.
  int64_t limit;
  // Without a subject the text ends in the general limit note instead of a sentence naming the
  // pseudo-classes.
  std::optional<CssSentence> subject;
  std::optional<CssSentence> example;
};
constexpr CssSentence anyLinkExample = CssSentence::level4SupportExample;
// The first matching row wins here. A plain name and its functional form have separate rows, as
// "current" and "current(", but share counter and message, so both draw on one limit. The
// parenthesis in prefixes such as "is(" and "has(" keeps longer names that merely start with the
// same letters from matching.
constexpr Level4Row level4Rows[] = {
    {{u"any-link"}, 0, {}, true, CssCounter::css_level4_anylink_newpseudoclass_used_msgcount,
     CssMessage::level4AnyLink, 3, {}, anyLinkExample},
    {{u"buffering", u"stalled"}, 0, {}, false,
     CssCounter::css_level4_new_buffering_stalled_pseudoclass_used_msgcount, CssMessage::level4BufferingStalled, 3,
     CssSentence::subjectBufferingStalled, {}},
    {{u"current"}, 0, {}, false, CssCounter::css_level4_new_current_pseudoclass_used_msgcount,
     CssMessage::level4Current, 3, CssSentence::subjectCurrent, {}},
    {{u"current("}, 1, u"current()", false, CssCounter::css_level4_new_current_pseudoclass_used_msgcount,
     CssMessage::level4Current, 3, CssSentence::subjectCurrent, {}},
    {{u"focus-within"}, 0, {}, true, CssCounter::css_level4_focuswithin_newpseudoclass_used_msgcount,
     CssMessage::level4FocusWithin, 3, CssSentence::subjectFocusWithin, anyLinkExample},
    {{u"focus-visible"}, 0, {}, true, CssCounter::css_level4_focusvisible_pseudoclass_used_msgcount,
     CssMessage::level4FocusVisible, 3, CssSentence::subjectFocusVisible, CssSentence::focusVisibleExample},
    {{u"future", u"past"}, 0, {}, false, CssCounter::css_level4_new_past_future_pseudoclass_used_msgcount,
     CssMessage::level4PastFuture, 2, CssSentence::subjectPastFuture, {}},
    {{u"future("}, 1, u"future()", false, CssCounter::css_level4_new_past_future_pseudoclass_used_msgcount,
     CssMessage::level4PastFuture, 2, CssSentence::subjectPastFuture, {}},
    {{u"past("}, 1, u"past()", false, CssCounter::css_level4_new_past_future_pseudoclass_used_msgcount,
     CssMessage::level4PastFuture, 2, CssSentence::subjectPastFuture, {}},
    {{u"has("}, 1, u"has()", true, CssCounter::css_level4_new_has_pseudoclass_used_msgcount, CssMessage::level4Has, 3,
     CssSentence::subjectHas, {}},
    {{u"is("}, 1, u"is()", true, CssCounter::css_level4_new_is_pseudoclass_used_msgcount, CssMessage::level4Is, 3,
     CssSentence::subjectIs, {}},
    {{u"local-link"}, 0, {}, false, CssCounter::css_level5_new_local_link_pseudoclass_used_msgcount,
     CssMessage::level5LocalLink, 3, {}, {}},
    {{u"muted", u"volume-locked"}, 0, {}, false,
     CssCounter::css_level4_muted_volume_locked_pseudoclass_used_msgcount, CssMessage::level4MutedVolumeLocked, 3,
     CssSentence::subjectMutedVolumeLocked, {}},
    {{u"nth-col"}, 1, u"nth-col()", false, CssCounter::css_level4_new_nth_col_pseudoclass_used_msgcount,
     CssMessage::level4NthCol, 3, CssSentence::subjectNthCol, {}},
    {{u"nth-last-col"}, 1, u"nth-last-col()", false, CssCounter::css_level4_new_nth_col_pseudoclass_used_msgcount,
     CssMessage::level4NthCol, 3, CssSentence::subjectNthCol, {}},
    {{u"open"}, 0, {}, false, CssCounter::css_level4_new_open_pseudoclass_used_msgcount, CssMessage::level4Open, 3,
     {}, {}},
    {{u"placeholder-shown"}, 0, {}, true, CssCounter::css_level4_placeholdershown_pseudoclass_used_msgcount,
     CssMessage::level4PlaceholderShown, 3, CssSentence::subjectPlaceholderShown,
     CssSentence::placeholderShownExample},
    {{u"playing", u"paused", u"seeking"}, 0, {}, false,
     CssCounter::css_level4_playing_paused_seeking_pseudoclass_used_msgcount, CssMessage::level4PlayingPausedSeeking, 3,
     CssSentence::subjectPlayingPausedSeeking, {}},
    {{u"read-only", u"read-write"}, 0, {}, true, CssCounter::css_level4_readonlywrite_newpseudoclass_used_msgcount,
     CssMessage::level4ReadOnlyWrite, 3, CssSentence::subjectReadOnlyWrite,
     CssSentence::readOnlyWriteExample},
    {{u"scope"}, 0, {}, true, CssCounter::css_level4_scope_newpseudoclass_used_msgcount, CssMessage::level4Scope,
     3, CssSentence::subjectScope, anyLinkExample},
    {{u"target-within"}, 0, {}, false, CssCounter::css_level4_new_target_within_pseudoclass_used_msgcount,
     CssMessage::level4TargetWithin, 3, {}, {}},
    {{u"user-invalid"}, 0, {}, true, CssCounter::css_level4_new_user_invalid_pseudoclass_used_msgcount,
     CssMessage::level4UserInvalid, 1, {}, {}},
    {{u"user-valid"}, 0, {}, true, CssCounter::css_level4_new_user_valid_pseudoclass_used_msgcount,
     CssMessage::level4UserValid, 1, {}, {}},
};

} // namespace

// Starts from the general counter, message and subject and replaces them when a row matches. Notes
// on accessibility and on range elements come first and have their own counters, so they can still
// appear after the compatibility note has reached its limit.
void StyleChecker::noteCss3PseudoClass(PseudoPack &pack, u16string_view name) {
  if (isInSupportsSelectorTest(pack)) return;
  CssCounter counter = CssCounter::css3_new_pseudoclass_used_msgcount;
  CssMessage message = CssMessage::css3PseudoClassNew;
  const char16_t *subject = u"pseudo-classes";
  const CssSentence *example = nullptr;
  const Css3Row *row = nullptr;
  for (const Css3Row &candidate : css3Rows)
    for (u16string_view match : candidate.names)
      if (!match.empty() && (candidate.prefix ? beginsNoCase(name, match) : equalsNoCase(name, match)))
        row = &candidate;
  const bool nth = beginsNoCase(name, u"nth-");
  // Names with a row, and "checked", are noted only with legacy support on; this return also ends
  // the name-specific checks further down. "checked" has no row and so keeps the general texts and
  // counter. Names outside both groups go on regardless of the setting.
  if (row || equalsNoCase(name, u"checked")) {
    if (!legacy(*this)) return;
    if (row) {
      counter = row->counter;
      message = row->message;
      subject = cssSentence(row->subject);
      example = &row->example;
    }
  }
  // withinLimit stands last in the condition, so it is evaluated only once the settings ask for
  // the note. The number given to it and the one given to appendMessageLimitNote must agree, or
  // the text would state a wrong limit.
  if (equalsNoCase(name, u"optional") || equalsNoCase(name, u"required")) {
    if (settingsFlag(checkerFlags, accessibilityChecks) && settingsFlag(wcagFlags, settings::checkWcag20) &&
        withinLimit(*this, CssCounter::css_optional_required_pseudoclass_access_msgcount, 1)) {
      StrStore text = cssMessageText(CssMessage::requiredInputs);
      css_run::appendVisitForMoreInfo(engine, text,
                                      u"https://developer.mozilla.org/en-US/docs/Web/CSS/:required#accessibility", 0);
      css_run::appendVisitForMoreInfo(engine, text,
                                      u"https://www.w3.org/TR/UNDERSTANDING-WCAG20/minimize-error-cues.html", 0);
      values::appendMessageLimitNote(text, 1);
      addCssEntry(*this, 0x8011, CssMessage::requiredInputs, text, pack.getMessageLocation());
    }
  } else if (equalsNoCase(name, u"in-range") || equalsNoCase(name, u"out-of-range")) {
    // An empty type selector text differs from "input" as well, so it takes the same path as
    // another element name.
    const u16string_view element = pack.compound.typeSelectorText();
    if (!equalsNoCase(element, u"input") &&
        withinLimit(*this, CssCounter::cssoutin_of_rangeappliestowarning_msgcount, 3)) {
      StrStore text = cssMessageText(CssMessage::rangeElements);
      values::appendMessageLimitNote(text, 3);
      addCssEntry(*this, 3, CssMessage::rangeElements, text, pack.getMessageLocation());
    }
  }
  // The counter is raised on every use that gets here, shown or not; the values 1, 2 and 3 pass.
  // The bound must stay in step with the "3" written into the closing sentence.
  if (incrementCounter(counter) >= 4) return;
  // Arguments of :not() are dropped, so "not(.a" is shown as "not()"; other names appear as
  // written.
  const u16string_view shown = beginsNoCase(name, u"not") ? u16string_view(u"not()") : name;
  // The second argument is filled for nth names only; the rest pass an empty string for that place
  // in the sentence.
  StrStore text = cssMessageText(message, {shown, nth ? cssSentence(CssSentence::otherNthPseudoClasses) : u""});
  if (example) text.appendWord(cssSentence(*example));
  if (extraHints(*this)) {
    StrStore hint(u":");
    hint.appendUnicodeString(shown);
    values::appendSupportHint(text, hint, 0);
    text.appendWord(cssSentence(CssSentence::unknownPseudoClassInvalidates));
  }
  appendCssSentence(text, CssSentence::pseudoClassShownUpTo, {subject, u"3"});
  addCssEntry(*this, 3, message, text, pack.getMessageLocation());
}

// Same plan as noteCss3PseudoClass, but limit, display name and closing sentence come from the
// row. A name without a row gets the general message, its own counter and a limit of 3.
void StyleChecker::noteLevel4PseudoClass(PseudoPack &pack, u16string_view name) {
  if (isInSupportsSelectorTest(pack)) return;
  const Level4Row *row = nullptr;
  // The test on row keeps the first match, although the loops run on to the end of the table.
  for (const Level4Row &candidate : level4Rows)
    for (u16string_view match : candidate.names)
      if (!row && !match.empty() && (candidate.match ? beginsNoCase(name, match) : equalsNoCase(name, match)))
        row = &candidate;
  // Leaves before the counter is raised, so silent uses do not eat into the limit.
  if (row && row->legacyOnly && !legacy(*this)) return;
  CssCounter counter = row ? row->counter : CssCounter::css_level4_newpseudoclass_used_msgcount;
  const int64_t limit = row ? row->limit : 3;
  const CssMessage message = row ? row->message : CssMessage::level4PseudoClassNew;
  // Raised before the comparison: with limit 1 the first use gives 1 and is shown, the second
  // gives 2 and is not.
  if (incrementCounter(counter) > limit) return;
  StrStore display;
  if (row && row->display)
    display = StrStore(row->display);
  else
    display.appendUnicodeString(name);
  StrStore text = cssMessageText(message, {display.view()});
  if (row && row->example) text.appendWord(cssSentence(*row->example));
  if (extraHints(*this)) {
    if (message == CssMessage::level4Is) text.appendWord(cssSentence(CssSentence::previouslyMatches));
    text.appendWord(cssSentence(CssSentence::unknownPseudoClassInvalidates));
    StrStore hint(u":");
    u16string_view shown = display.view();
    // The support hint wants selector text rather than the display name. "has()" loses one
    // character and becomes ":has(", while "current()", "past()" and "future()" lose both
    // parentheses and become ":current", ":past" and ":future", since these also exist without
    // arguments. Names without "()" stay whole.
    if (shown.ends_with(u"()")) {
      if (shown.starts_with(u"current") || shown.starts_with(u"past") || shown.starts_with(u"future"))
        shown.remove_suffix(2);
      else
        shown.remove_suffix(1);
    }
    hint.appendUnicodeString(shown);
    values::appendSupportHint(text, hint, 0);
  }
  // Three ways to state the limit. The sentence for names without a row has its 3 built in, so it
  // has to change along with the default limit above.
  if (!row) {
    text.appendText(cssSentence(CssSentence::level4ShownUpTo3));
  } else if (row->subject) {
    if (limit == 1)
      appendCssSentence(text, CssSentence::pseudoClassShownOnce, {cssSentence(*row->subject)});
    else
      appendCssSentence(text, CssSentence::pseudoClassShownUpTo, {cssSentence(*row->subject), NumberArg(limit)});
  } else {
    values::appendMessageLimitNote(text, static_cast<uint64_t>(limit));
  }
  addCssEntry(*this, 3, message, text, pack.getMessageLocation());
}

// Adds the focus notes and then hands on to notePseudoClassTail in every case. The supports test
// guards only the notes made here; the CSS3 and level 4 notes repeat that test themselves.
void StyleChecker::checkFocusPseudoClass(PseudoPack &pack, u16string_view name) {
  if (!isInSupportsSelectorTest(pack)) {
    // This counter is separate from the one in the focus-visible row of level4Rows, so the note
    // here does not use up that row's three.
    if (equalsNoCase(name, u"focus-visible") && legacy(*this) &&
        withinLimit(*this, CssCounter::css_focusvisible_pseudoclass_used_msgcount, 1)) {
      StrStore text = cssMessageText(CssMessage::focusVisibleSupport);
      if (extraHints(*this)) values::appendSupportHintText(text, u":focus-visible", 0);
      values::appendMessageLimitNote(text, 1);
      addCssEntry(*this, 3, CssMessage::focusVisibleSupport, text, pack.getMessageLocation());
    }
    // Applies to whichever name was passed in, not just focus-visible, and needs both the WCAG 2.0
    // and the level AA settings.
    if (settingsFlag(checkerFlags, accessibilityChecks) && settingsFlag(wcagFlags, settings::checkWcag20) && settingsFlag(wcagFlags, settings::wcag2LevelAA) &&
        withinLimit(*this, CssCounter::csspseudoclass_focus_or_focusvisible_acc_msgcount, 3)) {
      StrStore text = cssMessageText(CssMessage::focusIndicatorVisible);
      css_run::appendVisitForMoreInfo(engine, text, u"https://www.w3.org/TR/WCAG20-TECHS/G149.html", 0);
      values::appendMessageLimitNote(text, 3);
      addCssEntry(*this, 0x10011, CssMessage::focusIndicatorVisible, text, pack.getMessageLocation());
      // Nested on purpose of the count: the contrast note has no counter of its own and appears
      // only beside one of the three indicator notes, which is why it states the same limit.
      if (settingsFlag(wcagFlags, settings::checkWcag21)) {
        StrStore contrast = cssMessageText(CssMessage::focusIndicatorContrast);
        if (extraHints(*this)) contrast.appendWord(cssSentence(CssSentence::brightlyLit));
        css_run::appendVisitForMoreInfo(engine, contrast, u"https://www.sarasoueidan.com/blog/focus-indicators/", 0);
        values::appendMessageLimitNote(contrast, 3);
        addCssEntry(*this, 0x10011, CssMessage::focusIndicatorContrast, contrast, pack.getMessageLocation());
      }
    }
  }
  notePseudoClassTail(pack, name);
}

// The colour note needs accessibility checks, WCAG 2.0 and level A together. The tail call is
// outside that condition, so the compatibility notes do not depend on the accessibility settings.
void StyleChecker::checkValidityPseudoClass(PseudoPack &pack, u16string_view name) {
  if (!isInSupportsSelectorTest(pack) && settingsFlag(checkerFlags, accessibilityChecks) &&
      settingsFlag(wcagFlags, settings::checkWcag20) && settingsFlag(wcagFlags, settings::wcag2LevelA) &&
      withinLimit(*this, CssCounter::csspseudoclass_valid_invalid_acc_msgcount, 3)) {
    // Without extra hints the example's place in the sentence is filled with an empty string.
    StrStore text = cssMessageText(CssMessage::validityColourAlone,
                                   {extraHints(*this) ? cssSentence(CssSentence::validityColourExample) : u""});
    if (extraHints(*this)) {
      text.appendWord(cssSentence(CssSentence::validityIndicator));
      text.appendWord(cssSentence(CssSentence::validityMoreInformation));
    }
    text.appendWord(cssSentence(CssSentence::levelAColour));
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*this, 0x8011, CssMessage::validityColourAlone, text, pack.getMessageLocation());
  }
  notePseudoClassTail(pack, name);
}

// The supports test comes first in the condition, so a name met there never reaches withinLimit.
// No tail call follows: the one note is all this method adds.
void StyleChecker::noteInterestPseudoClass(PseudoPack &pack) {
  if (isInSupportsSelectorTest(pack) ||
      !withinLimit(*this, CssCounter::css_interest_source_target_pseudoclass_used_msgcount, 3))
    return;
  StrStore text = cssMessageText(CssMessage::interestSupport);
  values::appendMessageLimitNote(text, 3);
  addCssEntry(*this, 3, CssMessage::interestSupport, text, pack.getMessageLocation());
}

// Sets flag 0x2 before the early return, so the pack carries it even when no note is shown. That
// bit is half of what notePseudoClassTail requires for a level note; the tail is not called from
// here.
void StyleChecker::noteHeadingPseudoClass(PseudoPack &pack) {
  pack.flags |= 0x2;
  if (isInSupportsSelectorTest(pack) || !withinLimit(*this, CssCounter::css_heading_pseudoclass_used_msgcount, 3))
    return;
  StrStore text = cssMessageText(CssMessage::headingSupport);
  if (extraHints(*this)) values::appendSupportHintText(text, u":heading", 0);
  values::appendMessageLimitNote(text, 3);
  addCssEntry(*this, 3, CssMessage::headingSupport, text, pack.getMessageLocation());
}
