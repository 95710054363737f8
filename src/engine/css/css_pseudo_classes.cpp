// The pseudo-class checker: every part of a compound selector written with one colon, recognised by name (the
// functional pseudo-classes by their handlers, whose selector-list arguments are parsed again as selector lists and
// checked like any other list), classified by the name tables, and the notes of particular pseudo-classes. The name
// classification is shared with the pseudo-element checker.
#include <string_view>

#include "base/str_store.h"
#include "engine/core/message_sink.h"
#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_pseudo_names.h"
#include "engine/css/css_selector_support.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

using namespace css_selectors;
using ascii_names::beginsNoCase;
using ascii_names::equalsNoCase;
using std::u16string_view;

namespace {

using css_pseudo::bit;

// Pack flags.
constexpr uint32_t pseudoElementName = 0x1;
// Set by the handlers and by classifyPseudoName for names of the pseudo-class tables. The mixed
// literals below contain it: 0x2002, 0x802, 0x1002 and 0x402 all include this 0x2.
constexpr uint32_t pseudoClassName = 0x2;
// Marks the part as not valid. checkPseudoClass reads it after the name check, gives the general
// message unless reported is set too, and marks the whole compound invalid.
constexpr uint32_t invalidPart = 0x4;
// Set only by checkLangPseudoClass. notePseudoClass tests it before it compares names, so a
// language part never reaches the name comparisons there.
constexpr uint32_t languagePart = 0x8;
// Goes together with invalidPart when a handler has already given its own message. Without it
// checkPseudoClass would add the general message for the same part.
constexpr uint32_t reported = 0x80;
// Set by classifyPseudoName once the vendor prefix is recognised, even if the rest of the name is
// not. It selects the vendor-specific messages in reportInvalidPseudoClass; a name with an
// unrecognised prefix is reported as an unknown pseudo-class.
constexpr uint32_t knownVendor = 0x200;
// Set when a pseudo-element of the tables is written with one colon though it needs two. The names
// of css21PseudoElements do not get it, because CSS still accepts :before, :after, :first-line and
// :first-letter with one colon.
constexpr uint32_t needsTwoColons = 0x8000;

constexpr const char16_t *notAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/:not";
constexpr const char16_t *hasAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/:has";
constexpr const char16_t *hoverAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/:hover";
constexpr const char16_t *mozillaAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/Mozilla_Extensions";
constexpr const char16_t *webkitAddress =
    u"https://developer.mozilla.org/en-US/docs/Web/CSS/WebKit_Extensions#pseudo-classes";

// The selector list in which the part's compound stands. The callers treat null as possible: they
// test the pointer before they read its words or follow outerContext().
StyleDeclarationBlock *listOf(const StyleChecker::PseudoPack &pack) { return getSelectorNestingContext(pack.compound); }

// A note: its counter and limit, its row (id, kind, category and text), the support hint (given with extra hints;
// null: none) and the request flags.
struct Note {
  CssCounter counter;
  int64_t limit;
  CssMessage message;
  const char16_t *hint;
  // The default suits nearly all the notes here; a note that needs other request flags gives them
  // as the fifth value, as the one for picture-in-picture does.
  uint32_t flags = 3;
};

void giveNote(StyleChecker &c, const StyleChecker::PseudoPack &pack, const Note &note) {
  // The limit is asked before any text is built, so a note that has been shown often enough costs
  // no more than this test.
  if (!withinLimit(c, note.counter, note.limit)) return;
  StrStore text = cssMessageText(note.message);
  if (note.hint && extraHints(c)) values::appendSupportHintText(text, note.hint, 0);
  // The order of the text is fixed: the message, then the support hint, then the sentence about
  // the limit. The cast to unsigned is sound because the notes give limits of 1 or 3.
  values::appendMessageLimitNote(text, static_cast<uint64_t>(note.limit));
  addCssEntry(c, note.flags, note.message, text, pack.getMessageLocation());
}

// The general legacy option. The notes for :popover-open and :state() depend on isLegacyEnabled27
// instead, so the two tests are not interchangeable.
bool legacy(const StyleChecker &c) { return markup::isLegacyEnabled(c.engine); }

// The argument of a functional part as written: the units between its first '(' and its final ')' (empty when the
// part does not end with ')').
u16string_view argumentOf(const StyleToken &part, uint32_t *offset = nullptr) {
  // The raw text is used because offset has to be a position in the source: parsePseudoArgument
  // adds it to the part's start.
  const u16string_view raw = part.rawText();
  const size_t open = raw.find(u'(');
  // The size test keeps the subtraction below from wrapping. "not(" has 4 units with the
  // parenthesis at 3, so 4 < 5 returns empty, while "not()" has 5 and goes on to an argument of
  // length 0. On this early return offset is left untouched, so callers start it at 0.
  if (open == raw.npos || raw.size() < open + 2 || raw.back() != u')') return {};
  if (offset) *offset = static_cast<uint32_t>(open + 1);
  // For "not(.a)" the parenthesis is at 3 and the size is 7, so this takes 7 - 3 - 2 = 2 units
  // from position 4, which is ".a". A nested call keeps its own parentheses, since only the first
  // '(' and the final ')' are taken off.
  return raw.substr(open + 1, raw.size() - open - 2);
}

// True for an empty text as well. The units compared are the five that CSS counts as white space,
// so an argument holding only a comment is not blank here.
bool isBlank(u16string_view text) {
  for (const char16_t c : text)
    if (!(c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f')) return false;
  return true;
}

// The name without trailing text: the units after the last letter or ')' go to trailing.
u16string_view cutTrailing(u16string_view name, u16string_view &trailing) {
  // "hover*" becomes "hover" with "*" as trailing. A text without any letter or ')' leaves an
  // empty name and goes to trailing as a whole. Both results are views into the caller's text, so
  // nothing is copied.
  size_t end = name.size();
  while (end > 0 && !ascii_names::isLetter(name[end - 1]) && name[end - 1] != u')') --end;
  trailing = name.substr(end);
  return name.substr(0, end);
}

// The pseudo-classes with a check of their own; true for a name the general check takes.
[[gnu::always_inline]] inline bool dispatchPseudoClass(StyleChecker &c, StyleChecker::PseudoPack &pack,
                                                       u16string_view name) {
  // Names are sorted by their beginning. A prefix that includes '(' takes only the functional
  // form, so "state" without a parenthesis goes to the general check. A prefix without it, such as
  // "dir" or "nth-", takes the bare name too and leaves it to the handler to refuse it.
  if (!name.empty() && name.front() == u'-') {
    if (beginsNoCase(name, u"-webkit-any(") || beginsNoCase(name, u"-moz-any(")) {
      c.checkSelectorListPseudoClass(pack, name);
    } else {
      // The mobile note is an addition, not a check: the name still returns true and has to pass
      // the name tables like other prefixed names.
      if (equalsNoCase(name, u"-webkit-full-screen")) c.noteFullscreenMobile(pack);
      return true;
    }
  } else if (beginsNoCase(name, u"current(") || beginsNoCase(name, u"future(")) {
    c.checkSelectorListPseudoClass(pack, name);
  } else if (beginsNoCase(name, u"dir")) {
    c.checkDirPseudoClass(pack);
  } else if (!name.empty() && (name.front() == u'h' || name.front() == u'H')) {
    // The first letter is tested once for the whole group, and names that match none of the forms
    // below, such as "hover", must return true, or they would skip the name tables.
    if (beginsNoCase(name, u"has("))
      c.checkHasPseudoClass(pack);
    else if (beginsNoCase(name, u"heading(")) {
      // The note comes before the argument check here, so it is given whether or not the argument
      // turns out well.
      c.noteHeadingPseudoClass(pack);
      c.checkPseudoFunctionArgs(pack);
    } else if (equalsNoCase(name, u"heading"))
      c.noteHeadingPseudoClass(pack);
    else if (equalsNoCase(name, u"host"))
      c.checkHostPseudoClass(pack);
    else if (beginsNoCase(name, u"host("))
      c.checkHostFunctionPseudoClass(pack);
    else if (beginsNoCase(name, u"host-context("))
      c.checkHostContextPseudoClass(pack);
    else
      return true;
  } else if (beginsNoCase(name, u"is(") || beginsNoCase(name, u"matches(") || beginsNoCase(name, u"past(")) {
    c.checkSelectorListPseudoClass(pack, name);
  } else if (beginsNoCase(name, u"lang")) {
    c.checkLangPseudoClass(pack, name);
  } else if (beginsNoCase(name, u"not(")) {
    c.checkNotPseudoClass(pack, name);
  } else if (beginsNoCase(name, u"nth-")) {
    c.checkNthPseudoClass(pack, name);
  } else if (equalsNoCase(name, u"popover-open")) {
    c.checkPopoverOpenPseudoClass(pack);
  } else if (beginsNoCase(name, u"state(")) {
    c.checkStatePseudoClass(pack);
  } else if (beginsNoCase(name, u"target-after") || beginsNoCase(name, u"target-before")) {
    // These prefixes are longer than "target" on purpose: plain :target has no handler and goes on
    // to the general check, with its note in notePseudoClass.
    c.checkTargetBeforeAfterPseudoClass(pack, name);
  } else if (beginsNoCase(name, u"target-current")) {
    c.checkTargetCurrentPseudoClass(pack);
  } else if (beginsNoCase(name, u"where(")) {
    c.checkWherePseudoClass(pack);
  } else {
    return true;
  }
  // False means a handler has already set the pack's flags, so checkPseudoClass neither trims the
  // name nor looks it up in the tables.
  return false;
}

// An invalid pseudo-class name: a missing name, an unknown vendor-prefixed one or an unknown one (a scrollbar state
// of a scrollbar pseudo-element is valid).
void reportInvalidPseudoClass(StyleChecker &c, StyleChecker::PseudoPack &pack, const StyleToken &token,
                              u16string_view name) {
  // An empty name arises when nothing follows the colon, or when cutTrailing has moved the whole
  // text to trailing. In the second case checkPseudoClass reports the trailing text as well.
  if (name.empty()) {
    const Location where = token.location();
    css_run::printErrorArgs(c.engine, 451, &where, static_cast<const char16_t *>(nullptr), nullptr);
  } else if ((pack.flags & knownVendor) &&
             (beginsNoCase(name, u"-moz-") || beginsNoCase(name, u"-webkit-") || beginsNoCase(name, u"-ms-"))) {
    const bool sel = c.isInSupportsSelectorTest(pack);
    // The two words are looked for separately, so "-moz-full-screen" and "-webkit-fullscreen" both
    // get the extra sentence. The search is case-sensitive, unlike the prefix tests around it.
    const bool fullScreen = name.find(u"full") != name.npos && name.find(u"screen") != name.npos;
    const Location where = pack.getMessageLocation();
    if (beginsNoCase(name, u"-moz-")) {
      const CssMessage moz = sel ? CssMessage::mozPseudoClassUnknownSel : CssMessage::mozPseudoClassUnknown;
      StrStore text = cssMessageText(moz, {name});
      if (fullScreen) text.appendWord(cssSentence(CssSentence::mozFullScreen));
      css_run::appendVisitForMoreInfo(c.engine, text, mozillaAddress, 0);
      addCssEntry(c, 3, moz, text, where);
    } else if (beginsNoCase(name, u"-webkit-")) {
      // The WebKit category is named by its text.
      StrStore text;
      appendCssSentence(text, CssSentence::webkitPseudoClassUnknown, {name});
      if (fullScreen) text.appendWord(cssSentence(CssSentence::webkitFullScreen));
      css_run::appendVisitForMoreInfo(c.engine, text, webkitAddress, 0);
      // Inside a selector() test the entry has its own message id and is a warning instead of an
      // error, since such a test may name selectors that are not supported.
      const int32_t msgid = sel ? css_ids::msgShouldWebkitFullScreenSel : css_ids::msgShouldWebkitFullScreen;
      program_messages::addMessageWithCategoryText(c.interpreter(), 3, msgid, sel ? typeWarning : typeError,
                                                   categoryWebKit, text, &where);
    } else {
      const CssMessage ms = sel ? CssMessage::msPseudoClassUnknownSel : CssMessage::msPseudoClassUnknown;
      StrStore text = cssMessageText(ms, {name});
      if (equalsNoCase(name, u"-ms-full-screen")) {
        text.appendText(cssSentence(CssSentence::msFullscreen));
      } else {
        // Every other unknown -ms- name gets the known names listed from the table itself, so the
        // message follows the table when names are added to it.
        text.appendText(cssSentence(CssSentence::msPseudoClassesAre));
        css_pseudo::appendTableNames(text, css_pseudo::msPseudoClasses);
        text.appendText(u".");
      }
      addCssEntry(c, 3, ms, text, where);
    }
  } else {
    // The mask is a set of bits, one for each name table that contains the name. It is worked out
    // again here because classifyPseudoName does not keep it in the pack.
    const uint32_t mask = css_pseudo::tablesOf(name);
    bool scrollbarPart = false;
    if (mask & bit(css_pseudo::scrollbarStatePseudoClasses))
      for (const StyleSelectorPart &element : pack.compound.pseudoElements())
        if (css_pseudo::inTable(pack.compound.partText(element), css_pseudo::webkitScrollbarPseudoElements))
          scrollbarPart = true;
    // Clearing the flag matters beyond the missing message: checkPseudoClass tests invalidPart
    // again after this call and would otherwise mark the compound invalid. Without a scrollbar
    // pseudo-element in the same compound the name is reported as unknown.
    if (scrollbarPart)
      pack.flags &= ~invalidPart;
    else
      c.reportUnknownPseudoClass(pack, name);
  }
}

// The support, tip and accessibility notes of a pseudo-class.
[[gnu::always_inline]] inline void notePseudoClass(StyleChecker &c, StyleChecker::PseudoPack &pack, u16string_view name,
                                                   bool outside) {
  // This note depends only on the legacy option and does not look at outside, so it can also be
  // given within a selector() test.
  if (pack.flags & languagePart) {
    if (legacy(c))
      giveNote(c, pack, {CssCounter::css_lang_pseudoclass_used_msgcount, 1, CssMessage::langSupport, nullptr});
  } else if (equalsNoCase(name, u"autofill")) {
    if (legacy(c) && outside)
      giveNote(c, pack,
               {CssCounter::css_autofill_pseudoclass_used_msgcount, 1, CssMessage::autofillSupport, u":autofill"});
  } else if (equalsNoCase(name, u"blank")) {
    if (outside)
      giveNote(c, pack, {CssCounter::css_blank_pseudoclass_used_msgcount, 3, CssMessage::blankSupport, u":blank"});
  } else if (equalsNoCase(name, u"defined")) {
    if (outside && legacy(c))
      giveNote(c, pack,
               {CssCounter::css_defined_pseudoclass_used_msgcount, 1, CssMessage::definedSupport, u":defined"});
  } else if (!name.empty() && (name.front() == u'f' || name.front() == u'F')) {
    // Grouping by the first letter spares the later comparisons. Names with this letter that match
    // neither case must be passed to notePseudoClassTail here, because the final branch is not
    // reached from inside the group.
    if (equalsNoCase(name, u"focus") || equalsNoCase(name, u"focus-visible")) {
      c.checkFocusPseudoClass(pack, name);
    } else if (equalsNoCase(name, u"fullscreen")) {
      // Written out instead of using giveNote because a sentence stands between the message and
      // the support hint, and only when extra hints are on.
      if (outside && withinLimit(c, CssCounter::css_fullscreen_pseudoclass_used_msgcount, 1)) {
        StrStore text = cssMessageText(CssMessage::fullscreenPrefixes);
        if (extraHints(c)) {
          text.appendWord(cssSentence(CssSentence::fullscreenDash));
          values::appendSupportHintText(text, u":fullscreen", 0);
        }
        values::appendMessageLimitNote(text, 1);
        addCssEntry(c, 3, CssMessage::fullscreenPrefixes, text, pack.getMessageLocation());
      }
      // Outside the limit test above: the mobile note has its own counter and its own conditions,
      // so it can appear when the prefix note no longer does.
      c.noteFullscreenMobile(pack);
    } else {
      c.notePseudoClassTail(pack, name);
    }
  } else if (equalsNoCase(name, u"has-slotted")) {
    if (outside)
      giveNote(
          c, pack,
          {CssCounter::css_has_slotted_pseudoclass_used_msgcount, 3, CssMessage::hasSlottedSupport, u":has-slotted"});
  } else if (equalsNoCase(name, u"interest-source") || equalsNoCase(name, u"interest-target")) {
    c.noteInterestPseudoClass(pack);
  } else if (equalsNoCase(name, u"invalid") || equalsNoCase(name, u"user-invalid") ||
             equalsNoCase(name, u"user-valid") || equalsNoCase(name, u"valid")) {
    c.checkValidityPseudoClass(pack, name);
  } else if (equalsNoCase(name, u"link")) {
    giveNote(c, pack, {CssCounter::css_link_pseudoclass_tip_msgcount, 1, CssMessage::linkTip, nullptr});
  } else if (beginsNoCase(name, u"matches(")) {
    if (outside)
      giveNote(c, pack,
               {CssCounter::css_matches_pseudoclass_used_msgcount, 3, CssMessage::matchesRenamed, u":matches("});
  } else if (equalsNoCase(name, u"picture-in-picture")) {
    if (outside)
      giveNote(c, pack,
               {CssCounter::css_picture_in_picture_pseudoclass_used_msgcount, 1, CssMessage::pictureInPictureSupport,
                u":picture-in-picture", 0x4000003});
  } else if (equalsNoCase(name, u"target")) {
    if (legacy(c))
      giveNote(c, pack, {CssCounter::css_target_pseudoclass_used_msgcount, 1, CssMessage::targetSupport, nullptr});
  } else {
    c.notePseudoClassTail(pack, name);
  }
}

} // namespace

Location StyleChecker::checkStyleSelectorSimpleBaseArgsClass::getMessageLocation() const {
  // The location takes in the colons, one or two as the part is checked. Notes that should point
  // at the name alone use part->location() instead. Without a part the result is an empty
  // Location.
  return part ? partWithColons(*part, isTwoColon() ? 2 : 1) : Location();
}

bool StyleChecker::isInSupportsSelectorTest(const PseudoPack &pack) const {
  if (pack.compound.inSelectorFunctionArgument()) return true;
  // A selector list inside the argument of selector() (the argument of an :is() in it) stands in the test as well.
  const StyleDeclarationBlock *list = listOf(pack);
  // The walk starts one list further out than the compound's own; the compound itself was asked
  // above. For a part within :is() within selector(), the list of :is() is passed over and the one
  // around it carries the SupportsSelector mark.
  for (list = list ? list->outerContext() : nullptr; list; list = list->outerContext())
    if (list->wordA & StyleDeclarationBlock::SupportsSelector) return true;
  return false;
}

// Parses the part's argument as a selector list nested in the list the part stands in, and returns
// it. The result is null when there is no source text, when the argument is empty or when the
// nesting is too deep, so a caller that reads the list must test it.
StyleDeclarationBlock *StyleChecker::parsePseudoArgument(PseudoPack &pack, uint32_t requestFlags) {
  StyleDeclarationBlock *outer = listOf(pack);
  uint32_t offset = 0;
  const u16string_view argument = argumentOf(*pack.part, &offset);
  if (!pack.part->source() || argument.empty()) return nullptr;
  // The count is one for the new list plus one for each list around it. For a:is(b) in a plain
  // rule that makes 2. The parser's own depth is added below, so block nesting and selector
  // nesting share one limit.
  uint64_t depth = 1;
  for (const StyleDeclarationBlock *list = outer; list; list = list->outerContext()) ++depth;
  // The argument is given as a range of the original source, not as a copy, so places inside it
  // are still places in the style sheet. With "is(.a, b)" starting at 100, offset is 3 and the
  // range runs from 103 to 108.
  const uint32_t first = pack.part->start() + offset;
  const StyleText text(*pack.part->source(), first, first + static_cast<uint32_t>(argument.size()));
  // The test must come before addSelectorList: each level of nested functional pseudo-classes adds
  // a list, and this bound is what stops the nesting from growing with the input.
  if (depth + parser.depth() >= StyleSheetParser::maxNestingDepth) {
    parser.reportNestingTooDeep(text.locate(first, static_cast<int64_t>(argument.size())));
    return nullptr;
  }
  StyleDeclarationBlock *list = parser.addSelectorList(nullptr, outer, &text, requestFlags);
  // The argument's list takes over the kind of the list around it, so it is treated as belonging
  // to the same sort of rule.
  if (list && outer) list->kind = outer->kind;
  return list;
}

// Runs the part through the general function checker and returns whether it is a function call at
// all. True does not mean that the argument is valid, so callers use it only to decide whether
// their notes apply. False leaves invalidPart set without reported, and the general message
// follows.
bool StyleChecker::checkPseudoFunctionArgs(PseudoPack &pack) {
  // A copy, so that the dispatch's marks stay off the selector's own token (the part is checked once per pass).
  StyleToken part(*pack.part);
  // A decision already recorded on the token is reused; only when neither mark is present is
  // isFunction() asked, and that is done on the copy.
  const uint32_t known = pack.part->tokenFlags & (StyleToken::functionCall | StyleToken::notFunctionCall);
  const bool call = known ? (known & StyleToken::functionCall) != 0 : part.isFunction();
  if (!call) {
    pack.flags |= invalidPart;
    return false;
  }
  // The function stands in the compound's selector list; inside the selector() function of @supports it counts as
  // part of a supports condition (its faults are warnings there).
  StyleObject outer(&engine);
  outer.block = listOf(pack);
  if (isInSupportsSelectorTest(pack)) outer.stateFlags |= StyleObject::SupportsCondition;
  // The member tells the function checkers which part they are working for. It is saved first
  // because an argument can hold functional pseudo-classes itself, and checking those comes
  // through here again.
  PseudoPack *enclosing = pseudoArgumentPack;
  pseudoArgumentPack = &pack;
  checkFunctionToken(outer, part, nullptr, 0);
  // A null pointer after the call is the sign that the argument has been parsed on the way. It has
  // to be read before the next line puts the enclosing pack back.
  const bool parsed = pseudoArgumentPack == nullptr;
  pseudoArgumentPack = enclosing;
  // The fallback runs only if neither sign is there, the cleared pointer or the argumentsExamined
  // mark. Dropping either test could parse an argument twice and repeat its messages.
  if (!parsed && (part.tokenFlags & function_token::argumentsExamined) == 0) parseUncheckedSelectorArgument(pack);
  return true;
}

void StyleChecker::parseUncheckedSelectorArgument(PseudoPack &pack) {
  // The selector arguments of the functions that no registered checker examined are parsed here as selector lists.
  struct SelectorArgument {
    u16string_view prefix;
    uint32_t requestFlags;
  };
  // Each prefix ends with '(', so "host(" cannot match "host-context(" and the order of the rows
  // does not matter. The number beside it is passed unchanged to parsePseudoArgument.
  static constexpr SelectorArgument selectorArguments[] = {
      {u"has(", 0x80}, {u"where(", 0x100}, {u"host(", 0x10}, {u"host-context(", 0x8}, {u"slotted(", 0x4}, {u"cue(", 0}};
  const u16string_view name = pack.part->text();
  for (const SelectorArgument &argument : selectorArguments)
    if (beginsNoCase(name, argument.prefix)) {
      // A blank argument is neither parsed nor reported here, and a name not in the table is left
      // alone.
      if (!isBlank(argumentOf(*pack.part))) parsePseudoArgument(pack, argument.requestFlags);
      return;
    }
}

// Takes the one-colon parts of a compound in order. Each goes through the same steps: its own
// handler or the name tables, the message for an invalid part, the trailing text, then the notes.
// What a step finds passes to the next through pack.flags, so the order of the steps is part of
// the logic.
void StyleChecker::checkPseudoClass(checkStyleSelectorSimpleP1ColonArgsClass &pack) {
  PseudoPartTokens partTokens(pack.compound, pack.compound.pseudoClasses());
  const auto parts = partTokens.tokens();
  for (StyleToken &token : parts) {
    // Leaves the loop only: the duplicate check and keep() after it still run for the parts seen
    // so far.
    if (mustStop()) break;
    pack.setPart(&token);
    // The pack is shared by all the parts. Without this reset an invalid first part would make the
    // following ones invalid too.
    pack.flags = 0;
    u16string_view name = pseudoPartName(*this, token, markupids::idPseudoClassCharacters, pack);
    u16string_view trailing;
    const bool general = dispatchPseudoClass(*this, pack, name);
    if (general) {
      // From here on name is the trimmed one, so the tables, the messages and the notes see
      // "hover" for "hover*". For a part with its own handler trailing stays empty.
      name = cutTrailing(name, trailing);
      checkPseudoName(pack, name, true);
    }
    StyleDeclarationBlock *list = listOf(pack);
    if ((pack.flags & invalidPart) && !(pack.flags & reported)) {
      reportInvalidPseudoClass(*this, pack, token, name);
    } else if (pack.flags & pseudoElementName) {
      // A pseudo-element written with one colon is counted with the compound's pseudo-elements,
      // though it arrived among the pseudo-classes.
      pack.compound.countPseudoElement();
      // In this code classifyPseudoName sets 0x4000 for the names of css21PseudoElements only.
      // Such a part is not allowed in the argument of :not(), :is() or :where(). The tests form
      // one chain, so a single message is given.
      if ((pack.flags & 0x4000) && list) {
        if (list->wordA & StyleDeclarationBlock::NotArgument) {
          pack.flags |= invalidPart;
          reportPseudoElementInNot(pack, name);
        } else if (list->wordA & StyleDeclarationBlock::IsArgument) {
          pack.flags |= invalidPart;
          reportPseudoElementInIs(pack, name);
        } else if (list->wordB & StyleDeclarationBlock::WhereArgument) {
          pack.flags |= invalidPart;
          reportPseudoElementInWhere(pack, name);
        }
      }
    }
    // Done after both branches above, because the first may clear invalidPart for a scrollbar
    // state and the second may set it for a pseudo-element in an argument.
    if (pack.flags & invalidPart) pack.compound.markInvalid();
    if (!trailing.empty()) {
      // The trailing text begins where the trimmed name ends. For "hover*" the location starts 5
      // units into the token and covers 1.
      const Location where =
          token.locationAt(static_cast<uint32_t>(name.size()), static_cast<int64_t>(trailing.size()));
      const StrStore shown = storeOf(trailing);
      css_run::printErrorArgs(engine, 450, &where, &shown, nullptr);
    }
    const bool outside = !isInSupportsSelectorTest(pack);
    notePseudoClass(*this, pack, name, outside);
    checkExclusivePseudoClasses(pack, name);
  }
  if (parts.size() >= 2) reportDuplicatePseudos(pack, {parts.data(), parts.size()});
  partTokens.keep();
}

void StyleChecker::checkPseudoName(PseudoPack &pack, u16string_view name, bool oneColon) {
  // The classification has to come first: it makes the before and after marks on the compound that
  // the next condition reads.
  classifyPseudoName(pack, name, oneColon);
  // The compound's marks may come from another part, so the current part's text is compared as
  // well. withinLimit stands last so that it is asked only when the note would really be given.
  if (settingsFlag(checkerFlags, accessibilityChecks) && (pack.compound.usesBefore() || pack.compound.usesAfter()) &&
      pack.part && (equalsNoCase(pack.part->text(), u"before") || equalsNoCase(pack.part->text(), u"after")) &&
      withinLimit(*this, CssCounter::css_pseudo_element_before_after_genacc_msgcount, 1)) {
    StrStore text = cssMessageText(CssMessage::beforeAfterContent);
    values::appendMessageLimitNote(text, 1);
    addCssEntry(*this, 0x11, CssMessage::beforeAfterContent, text, pack.getMessageLocation());
  }
}

// Sets the pack's flags from the name tables and leaves the marks on the compound, such as visited
// or first-letter. The tables are tried in a fixed order, so a name listed in more than one takes
// the flags of the first that matches. No message about an unknown name is given here; invalidPart
// leaves that to the caller.
void StyleChecker::classifyPseudoName(PseudoPack &pack, u16string_view name, bool oneColon) {
  // A functional name of the tables is looked up as "name()".
  char16_t room[64];
  const size_t open = name.find(u'(');
  if (open != name.npos && open + 2 < std::size(room) &&
      (beginsNoCase(name, u"matches(") || beginsNoCase(name, u"-webkit-any(") || beginsNoCase(name, u"-moz-any("))) {
    // "-webkit-any(.a, .b)" has its parenthesis at 11 and becomes "-webkit-any()", 13 units long.
    // The new view points into the local buffer, so it must not be kept after the method returns.
    name.copy(room, open);
    room[open] = u'(';
    room[open + 1] = u')';
    name = u16string_view(room, open + 2);
  }
  const uint32_t mask = css_pseudo::tablesOf(name);
  using namespace css_pseudo;
  if (!name.empty() && name.front() == u'-') {
    if (values::vendorPrefixId(storeOf(name).c_str(), nullptr) == values::prefixUnknown ||
        !css_run::recordVendorPrefixedName(engine, storeOf(name), oneColon ? 4 : 2)) {
      // Returns before knownVendor is set, which is why such a name is later reported as an
      // unknown one and not with the text for its vendor.
      pack.flags |= invalidPart;
      return;
    }
    pack.flags |= knownVendor;
    // Starts as true because only the -moz-, -ms- and -webkit- names have tables to be checked
    // against. A name with another recognised prefix is accepted as it stands.
    bool known = true;
    if (beginsNoCase(name, u"-moz-")) {
      if (oneColon) {
        // With one colon the pseudo-element names are accepted too, and no pseudoElementName flag
        // is set for them. With two colons a pseudo-class name is refused.
        known = (mask & (bit(mozPseudoClasses) | bit(mozPseudoElements))) != 0;
      } else {
        known = (mask & bit(mozPseudoElements)) != 0;
        if (equalsNoCase(name, u"-moz-selection")) pack.compound.markSelection();
      }
    } else if (beginsNoCase(name, u"-ms-")) {
      known = (mask & (oneColon ? bit(msPseudoClasses) | bit(msPseudoElements) : bit(msPseudoElements))) != 0;
    } else if (beginsNoCase(name, u"-webkit-")) {
      if (oneColon) {
        if (mask & bit(webkitScrollbarPseudoElements)) {
          // This is needsTwoColons together with pseudoElementName, so checkPseudoClass counts the
          // part as a pseudo-element. Names from webkitPseudoElements have no such exception and
          // are unknown with one colon.
          pack.flags |= 0x8001;
          known = true;
        } else {
          known = (mask & bit(webkitPseudoClasses)) != 0;
        }
      } else {
        known = (mask & (bit(webkitPseudoElements) | bit(webkitScrollbarPseudoElements))) != 0;
      }
    }
    if (!known) pack.flags |= invalidPart;
    return;
  }
  // Zero for a name written with two colons, so the branches below can add it without asking again
  // how the part was written.
  const uint32_t twoColonHint = oneColon ? needsTwoColons : 0;
  if (mask & bit(classicPseudoClasses)) {
    pack.flags |= pseudoClassName;
    // A part is required because the note is located at it.
    if (equalsNoCase(name, u"hover") && pack.part) noteHoverMobileAccess(pack);
    if (equalsNoCase(name, u"visited")) pack.compound.markVisited();
  } else if (mask & bit(css3PseudoClasses)) {
    pack.flags |= 0x2002;
  } else if (mask & bit(level4PseudoClasses)) {
    pack.flags |= 0x802;
  } else if (mask & bit(experimentalPseudoClasses)) {
    pack.flags |= 0x100002;
  } else if (mask & bit(newerPseudoClasses)) {
    pack.flags |= 0x1002;
  } else if (mask & bit(css21PseudoElements)) {
    pack.flags |= 0x4001;
    if (equalsNoCase(name, u"first-letter")) pack.compound.markFirstLetter();
    else if (equalsNoCase(name, u"first-line")) pack.compound.markFirstLine();
    else if (equalsNoCase(name, u"after")) pack.compound.markAfter();
    else if (equalsNoCase(name, u"before")) pack.compound.markBefore();
  } else if (mask & bit(level4PseudoElements)) {
    pack.flags |= 0x801 | twoColonHint;
    if (equalsNoCase(name, u"selection")) pack.compound.markSelection();
    else if (equalsNoCase(name, u"marker")) pack.compound.markMarker();
  } else if (mask & bit(htmlPseudoClasses)) {
    pack.flags |= 0x402;
  } else if (mask & bit(newerPseudoElements)) {
    pack.flags |= 0x1001 | twoColonHint;
    if (equalsNoCase(name, u"backdrop")) pack.compound.markBackdrop();
  } else if (mask & bit(obsoletePseudoElements)) {
    pack.flags |= 0x80001 | twoColonHint;
    if (equalsNoCase(name, u"footnote-call")) pack.compound.markFootnoteCall();
    else if (equalsNoCase(name, u"footnote-marker")) pack.compound.markFootnoteMarker();
  } else {
    pack.flags |= invalidPart;
  }
}

// --- handlers ------------------------------------------------------------------------------------------------------

void StyleChecker::checkSelectorListPseudoClass(PseudoPack &pack, u16string_view name) {
  // Serves the names whose argument is parsed directly as a selector list, without the function
  // checker. The argument must be present and not blank; an unclosed one counts as empty, because
  // argumentOf then returns nothing.
  const bool is = beginsNoCase(name, u"is(");
  const bool matches = beginsNoCase(name, u"matches(");
  pack.flags |= pseudoClassName;
  if (is || beginsNoCase(name, u"past(") || beginsNoCase(name, u"current(") || beginsNoCase(name, u"future("))
    pack.flags |= 0x800;
  const u16string_view argument = argumentOf(*pack.part);
  if (!argument.empty() && !isBlank(argument)) {
    parsePseudoArgument(pack, is || matches ? 2 : 0);
    return;
  }
  // Both flags are needed: the first makes the compound invalid, the second keeps checkPseudoClass
  // from adding its general message to the one given below.
  pack.flags |= invalidPart | reported;
  const bool sel = isInSupportsSelectorTest(pack);
  StrStore shown;
  CssMessage message = CssMessage::complexListArgument;
  if (is) {
    shown.appendText(u":is()");
    message = CssMessage::complexListArgumentIs;
  } else if (matches) {
    shown.appendText(u":matches()");
    message = CssMessage::complexListArgumentMatches;
  } else if (beginsNoCase(name, u"past(")) {
    shown.appendText(u":past()");
    message = CssMessage::complexListArgumentPast;
  } else if (beginsNoCase(name, u"current(")) {
    shown.appendText(u":current()");
    message = CssMessage::complexListArgumentCurrent;
  } else if (beginsNoCase(name, u"future(")) {
    shown.appendText(u":future()");
    message = CssMessage::complexListArgumentFuture;
  } else {
    // Only the prefixed any() forms come this far. The name is rebuilt without its argument, so
    // "-moz-any( )" is shown as ":-moz-any()".
    shown.appendText(u":").appendUnicodeString(name.substr(0, name.find(u'('))).appendText(u"()");
  }
  // Replaces whichever message was chosen above: one message serves all the names in a selector()
  // test, and the name filled into its text tells them apart.
  if (sel) message = CssMessage::complexListArgumentSel;
  addCssEntry(*this, 3, message, cssMessageText(message, {shown.view()}), pack.getMessageLocation());
}

void StyleChecker::checkNotPseudoClass(PseudoPack &pack, u16string_view name) {
  pack.flags |= 0x2002;
  if (legacy(*this)) {
    // Looks through the lists around the part, starting with its own, so :not(:is(:not(a))) is
    // noticed although the two are not directly nested. The break gives one note however many
    // levels there are. The argument is still parsed afterwards.
    for (const StyleDeclarationBlock *list = listOf(pack); list; list = list->outerContext())
      if (list->wordA & StyleDeclarationBlock::NotArgument) {
        StrStore text = cssMessageText(CssMessage::notNested);
        css_run::appendVisitForMoreInfo(engine, text, notAddress, 0);
        addCssEntry(*this, 3, CssMessage::notNested, text, pack.getMessageLocation());
        break;
      }
  }
  uint32_t offset = 0;
  const u16string_view argument = argumentOf(*pack.part, &offset);
  // Points at the argument alone where there is one, and at the whole part with its colon
  // otherwise. A blank argument such as "( )" is not empty, so its message points between the
  // parentheses.
  const Location argumentWhere =
      argument.empty() || !pack.part->source()
          ? pack.getMessageLocation()
          : pack.part->source()->locate(pack.part->start() + offset, static_cast<int64_t>(argument.size()));
  if (name.size() > 3 && name[3] == u'(' && !argument.empty() && !isBlank(argument)) {
    StyleDeclarationBlock *list = parsePseudoArgument(pack, 0x40);
    // The list is null if the nesting was too deep. For :not(.a, .b) it holds 2 selectors, which
    // gives the note about selector lists; :not(.a) holds 1 and gives none.
    if (list && legacy(*this) && list->complexSelectors.size() != 1 &&
        withinLimit(*this, CssCounter::css_not_pseudoclass_used_msgcount, 1)) {
      StrStore text = cssMessageText(CssMessage::notSelectorList);
      if (extraHints(*this)) values::appendSupportHintText(text, u":not() list", 0);
      values::appendMessageLimitNote(text, 1);
      addCssEntry(*this, 3, CssMessage::notSelectorList, text, argumentWhere);
    }
    return;
  }
  pack.flags |= invalidPart | reported;
  const bool sel = isInSupportsSelectorTest(pack);
  const CssMessage notList = sel ? CssMessage::notArgumentSel : CssMessage::notArgument;
  StrStore text = cssMessageText(notList);
  if (extraHints(*this)) text.appendWord(cssSentence(CssSentence::notListContents));
  css_run::appendVisitForMoreInfo(engine, text, notAddress, 0);
  addCssEntry(*this, 3, notList, text, argumentWhere);
}

void StyleChecker::checkHasPseudoClass(PseudoPack &pack) {
  pack.flags |= 0x802;
  if (!checkPseudoFunctionArgs(pack)) return;
  // Begins with the list the part stands in, so a :has() directly inside another is found at the
  // first step and one inside a further function at a later one.
  for (const StyleDeclarationBlock *list = listOf(pack); list; list = list->outerContext())
    if (list->wordA & StyleDeclarationBlock::HasArgument) {
      StrStore text = cssMessageText(CssMessage::hasNested);
      css_run::appendVisitForMoreInfo(engine, text, hasAddress, 0);
      addCssEntry(*this, 3, CssMessage::hasNested, text, pack.getMessageLocation(), true);
      break;
    }
}

void StyleChecker::checkLangPseudoClass(PseudoPack &pack, u16string_view name) {
  pack.flags |= 0xa;
  // "lang" is matched by its first four letters, so position 4 shows whether an argument follows.
  // The size test comes first to keep the index within the name.
  if (name.size() > 4 && name[4] == u'(') {
    checkPseudoFunctionArgs(pack);
    return;
  }
  pack.flags |= invalidPart;
  addCssEntry(*this, 3, CssMessage::langArgument, cssMessageText(CssMessage::langArgument), pack.getMessageLocation(),
              true);
}

void StyleChecker::checkNthPseudoClass(PseudoPack &pack, u16string_view name) {
  if (beginsNoCase(name, u"nth-child") || beginsNoCase(name, u"nth-last-child") || beginsNoCase(name, u"nth-of-type") ||
      beginsNoCase(name, u"nth-last-of-type")) {
    pack.flags |= 0x2002;
  } else if (beginsNoCase(name, u"nth-col") || beginsNoCase(name, u"nth-last-col")) {
    pack.flags |= 0x802;
  } else {
    // An unknown nth- name returns without reported, so checkPseudoClass gives the general
    // message. A known one without parentheses passes the prefix tests and is refused by
    // checkPseudoFunctionArgs.
    pack.flags |= invalidPart;
    return;
  }
  checkPseudoFunctionArgs(pack);
}

void StyleChecker::checkDirPseudoClass(PseudoPack &pack) {
  pack.flags |= pseudoClassName;
  // The argument check stands first because it must run for every part. Behind the legacy test it
  // would be skipped whenever that option is off.
  if (checkPseudoFunctionArgs(pack) && legacy(*this) && !isInSupportsSelectorTest(pack))
    giveNote(*this, pack,
             {CssCounter::css_dir_pseudoclass_used_msgcount, 1, CssMessage::dirSupport, u":dir("});
}

namespace {

// The host notes are located at the name, without the colon.
void hostNote(StyleChecker &c, const StyleChecker::PseudoPack &pack, CssCounter counter, CssMessage note,
              const char16_t *hint) {
  // The limit is always 1 here, and again below in the sentence about it; the two must be changed
  // together.
  if (!withinLimit(c, counter, 1)) return;
  StrStore message = cssMessageText(note);
  if (extraHints(c)) {
    values::appendSupportHintText(message, hint, 0);
    message.appendWord(cssSentence(CssSentence::outsideShadowDom));
  }
  values::appendMessageLimitNote(message, 1);
  addCssEntry(c, 3, note, message, pack.part->location());
}

} // namespace

void StyleChecker::checkHostPseudoClass(PseudoPack &pack) {
  pack.flags |= pseudoClassName;
  if (!isInSupportsSelectorTest(pack) && legacy(*this))
    hostNote(*this, pack, CssCounter::css_host_pseudoclass_used_msgcount, CssMessage::hostSupport, u":host");
}

void StyleChecker::checkHostFunctionPseudoClass(PseudoPack &pack) {
  pack.flags |= pseudoClassName;
  // As with :dir(), the argument is checked before the conditions of the note are asked.
  if (checkPseudoFunctionArgs(pack) && !isInSupportsSelectorTest(pack) && legacy(*this))
    hostNote(*this, pack, CssCounter::css_hostfunc_pseudoclass_used_msgcount, CssMessage::hostFunctionSupport,
             u":host(");
}

void StyleChecker::checkHostContextPseudoClass(PseudoPack &pack) {
  pack.flags |= pseudoClassName;
  // Unlike the notes for :host and :host(), this one does not depend on the legacy option.
  if (checkPseudoFunctionArgs(pack) && !isInSupportsSelectorTest(pack))
    hostNote(*this, pack, CssCounter::css_hostcontext_pseudoclass_used_msgcount, CssMessage::hostContextSupport,
             u":host-context");
}

void StyleChecker::checkPopoverOpenPseudoClass(PseudoPack &pack) {
  pack.flags |= pseudoClassName;
  if (markup::isLegacyEnabled27(engine) && !isInSupportsSelectorTest(pack))
    giveNote(
        *this, pack,
        {CssCounter::css_popover_open_pseudoclass_used_msgcount, 1, CssMessage::popoverOpenSupport, u":popover-open"});
}

void StyleChecker::checkStatePseudoClass(PseudoPack &pack) {
  // The argument is not examined here: the handler accepts the name once its parenthesis is there
  // and only decides about the note.
  pack.flags |= pseudoClassName;
  if (markup::isLegacyEnabled27(engine) && !isInSupportsSelectorTest(pack))
    giveNote(*this, pack,
             {CssCounter::css_state_pseudoclass_used_msgcount, 1, CssMessage::stateSupport, u":state()"});
}

void StyleChecker::checkTargetBeforeAfterPseudoClass(PseudoPack &pack, u16string_view name) {
  pack.flags |= pseudoClassName;
  // The selector() test comes before withinLimit, so a part in such a test does not reach the
  // counter that later parts depend on.
  if (isInSupportsSelectorTest(pack) ||
      !withinLimit(*this, CssCounter::css_target_before_after_pseudoclass_used_msgcount, 3))
    return;
  StrStore text = cssMessageText(CssMessage::targetBeforeAfter);
  if (extraHints(*this)) {
    // The hint is built from the name as written because one handler serves both names; the others
    // can use a fixed text.
    StrStore hint(u":");
    hint.appendUnicodeString(name);
    values::appendSupportHint(text, hint, 0);
  }
  values::appendMessageLimitNote(text, 3);
  addCssEntry(*this, 3, CssMessage::targetBeforeAfter, text, pack.getMessageLocation());
}

void StyleChecker::checkTargetCurrentPseudoClass(PseudoPack &pack) {
  pack.flags |= pseudoClassName;
  if (!isInSupportsSelectorTest(pack))
    giveNote(*this, pack,
             {CssCounter::css_target_current_pseudoclass_used_msgcount, 3, CssMessage::targetCurrentSupport,
              u":target-current"});
}

void StyleChecker::checkWherePseudoClass(PseudoPack &pack) {
  pack.flags |= pseudoClassName;
  // The order matters here too: the argument is checked first, and only then may the legacy option
  // or a selector() test end the method.
  if (!checkPseudoFunctionArgs(pack) || !legacy(*this) || isInSupportsSelectorTest(pack)) return;
  if (!withinLimit(*this, CssCounter::css_where_pseudoclass_used_msgcount, 1)) return;
  StrStore text = cssMessageText(CssMessage::whereSupport);
  if (extraHints(*this)) values::appendSupportHintText(text, u":where(", 0);
  values::appendMessageLimitNote(text, 1);
  addCssEntry(*this, 3, CssMessage::whereSupport, text, pack.part->location());
}

void StyleChecker::noteFullscreenMobile(PseudoPack &pack) {
  // Reached both from the dispatch for -webkit-full-screen and from notePseudoClass for
  // :fullscreen. The two share one counter, so a sheet using both names gets the note once.
  if (isInSupportsSelectorTest(pack) || !settingsFlag(mobileFlags, mobileChecks)) return;
  giveNote(
      *this, pack,
      {CssCounter::css_fullscreen_pseudoclass_mobile_compat_msgcount, 1, CssMessage::fullscreenMobile, u":fullscreen"});
}

void StyleChecker::noteHoverMobileAccess(PseudoPack &pack) {
  const bool mobile = settingsFlag(mobileFlags, mobileChecks);
  const bool access = settingsFlag(checkerFlags, accessibilityChecks);
  // One counter stands for both entries. With both checks on, the first :hover gives a mobile
  // entry and an accessibility entry with the same text, and later ones give neither.
  if (!(mobile || access) || !withinLimit(*this, CssCounter::css_hover_pseudoclass_mobile_and_access_msgcount, 1))
    return;
  StrStore text = cssMessageText(CssMessage::hoverMobile);
  if (extraHints(*this)) text.appendText(cssSentence(CssSentence::hoverNeverMatch));
  css_run::appendVisitForMoreInfo(engine, text, hoverAddress, 0);
  values::appendMessageLimitNote(text, 1);
  if (mobile) addCssEntry(*this, 3, CssMessage::hoverMobile, text, pack.getMessageLocation());
  if (access) addCssEntry(*this, 0x11, CssMessage::hoverAccess, text, pack.getMessageLocation());
}

void StyleChecker::noteTwoColonSyntax(PseudoPack &pack, u16string_view name) {
  const bool sel = isInSupportsSelectorTest(pack);
  const CssMessage twoColons = sel ? CssMessage::twoColonSyntaxSel : CssMessage::twoColonSyntax;
  StrStore text = cssMessageText(twoColons, {name});
  if (extraHints(*this)) text.appendWord(cssSentence(CssSentence::twoColonsDifferentiate));
  // The last argument follows sel, so the entry in a selector() test differs from the ordinary one
  // in this as well as in its message.
  addCssEntry(*this, 3, twoColons, text, pack.getMessageLocation(), !sel);
}
