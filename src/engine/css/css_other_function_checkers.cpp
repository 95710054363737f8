// The checkers of the counter functions, the functional pseudo-classes and pseudo-elements that take an An+B text
// or identifiers (:nth-child() and its kin, ::part()), var(), the grid repeat() forms, type(), and the
// generated-content functions reversed(), running(), symbols() and target-counter() with its kin.
#include "engine/css/css_function_checkers.h"

#include "base/list_join.h"
#include "engine/checks/check_routines.h"
#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_range.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace {

using namespace function_checks;

// The argument text (all of it) as an An+B text; every token taken when it passes.
bool wholeAnPlusB(StyleObject &arguments, uint32_t flags) {
  // An empty argument list fails here, before the text is looked at. checkAnPlusB judges the whole
  // argument text at once and not token by token, so a pass has to be followed by acceptAny, which
  // takes the tokens the text check left alone.
  StyleChecker *checker = arguments.getStyleChecker();
  if (!checker || arguments.tokenCountOf() == 0) return false;
  if (!checker->checkAnPlusB(arguments.value.text(), flags)) return false;
  return acceptAny(arguments);
}

// The counter style after the comma of counter() and counters().
bool counterStyle(StyleObject &arguments) {
  // The style is optional: "counter(item)" has no token left at this point and passes. Once there
  // is one, a comma is required, then symbols() or an identifier. "counter(item, none)" fails,
  // since none is refused before matchCustomIdent is asked.
  if (arguments.cursor >= arguments.tokenCountOf()) return true;
  if (!arguments.expectComma(1)) return false;
  if (arguments.matchFunction(u"symbols")) return true;
  if (keywordAtCursor(arguments, u"none")) return false;
  return arguments.matchCustomIdent();
}

bool counterName(StyleObject &arguments) {
  if (!arguments.tokenized()) arguments.tokenize();
  if (keywordAtCursor(arguments, u"none")) return false;
  return arguments.matchCustomIdent();
}

// Takes optional line names and then a size. The result of matchLineNames is ignored because the
// names may be absent, but names without a size after them are no track, so the cursor goes back
// to where it stood before them. repeatOf depends on that rewind.
bool matchFixedRepeatTrack(StyleObject &object) {
  const uint64_t entry = object.cursor;
  function_seams::matchLineNames(object);
  if (function_seams::matchFixedSize(object)) return true;
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

// Tries the forms of a track size in turn after optional line names: the two functions, then
// keywords, lengths and percentages that aren't negative, then a flex value, then the prefixed
// words. If none fits, the cursor returns to its entry place, line names included.
bool matchRepeatTrack(StyleObject &object) {
  static constexpr const char16_t *trackWords[] = {u"min-content", u"max-content", u"auto", u""};
  static constexpr const char16_t *prefixedWords[] = {u"-webkit-max-content", u"-webkit-min-content", u""};
  const uint64_t entry = object.cursor;
  function_seams::matchLineNames(object);
  if (object.matchFunctionNamed(u"minmax") || object.matchFunctionNamed(u"fit-content")) {
    object.syncTextPosition();
    return true;
  }
  if (object.matchValue(trackWords, StyleObject::typeKeywords | StyleObject::typeLength | StyleObject::typePercentage,
                        typedmode::nonNegative, nullptr))
    return true;
  if (StyleToken *token = object.tokenAtCursor(); token && !token->isQuoted()) {
    StyleChecker *checker = object.getStyleChecker();
    const uint32_t start = 0;
    uint32_t flags = 0;
    // isStyleFlex is handed a token and not the cursor, so the cursor is moved on by hand after a
    // match. The flags it may fill in are not read here.
    if (checker && checker->isStyleFlex(&object, token, &start, &flags, 0)) {
      ++object.cursor;
      object.syncTextPosition();
      return true;
    }
    // The prefixed words are a last resort and count only when there is a checker and it isn't in
    // strict mode. In strict mode such a word fails the track.
    if (checker && !checker->strictCss() && object.matchKeywordIn(prefixedWords)) return true;
  }
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

// <integer [1,inf]> , tracks <line-names>? of the fixed and track repeat() forms (or a leading keyword of the
// auto form).
bool repeatOf(StyleObject &arguments, bool autoForm, ValueCheckCallback track, const char16_t *expected) {
  // The shared body of fixedRepeat, autoRepeat and trackRepeat. What comes before the comma is
  // either a positive integer or one of these keywords, never both, and track decides what may
  // follow. A failure at any point restores the cursor to its entry place, so a caller can try
  // another form on the same arguments.
  static constexpr const char16_t *autoWords[] = {u"auto-fill", u"auto-fit", u""};
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  const bool count = autoForm ? arguments.matchKeywordIn(autoWords) : matchPositiveInteger(arguments);
  if (count && arguments.expectComma(1) && list(arguments, 2, 1, 0, 0, track, expected)) {
    // The track callbacks take only the names in front of a size, so names after the last track
    // are left for this call. With "2, [a] 10px [b]" a track takes "[a] 10px"; another try would
    // take "[b]", find no size and rewind, and "[b]" is then taken here.
    function_seams::matchLineNames(arguments);
    arguments.syncTextPosition();
    return true;
  }
  arguments.cursor = entry;
  arguments.syncTextPosition();
  return false;
}

bool insideAttr(const StyleObject &arguments) {
  // The Nested flag and the parent pointer are both tested before the parent's name is read, so
  // arguments without an enclosing value give false and no null pointer is followed.
  return (arguments.contextFlags & StyleObject::Nested) && arguments.parent &&
         ascii_names::equalsNoCase(arguments.parent->name.text(), u"attr");
}

} // namespace

namespace function_checkers {

// Both steps move the same cursor, so their order is the order of the grammar: the name first,
// then the optional style. The && stops at a failing name, and the style is then not tried.
bool counter(StyleObject &arguments) { return counterName(arguments) && counterStyle(arguments); }

// Unlike counter(), a string is mandatory between name and style. For 'item, ".", decimal'
// counterName takes item, the comma and the string are taken here, and counterStyle takes the
// second comma and decimal.
bool counters(StyleObject &arguments) {
  return counterName(arguments) && arguments.expectComma(1) &&
         arguments.matchValue(nullptr, StyleObject::typeString, 0, nullptr) && counterStyle(arguments);
}

// Splits the arguments at the word "of". Without it the whole text must be An+B; with it the text
// before must be An+B and the tokens after it go to the selector list matcher.
bool nthChild(StyleObject &arguments) {
  StyleChecker *checker = arguments.getStyleChecker();
  if (!checker || arguments.tokenCountOf() == 0) return false;
  uint64_t of = 0;
  // The search starts at token 1 because something must stand before "of", which also leaves 0
  // free to mean that none was found. The first hit ends the loop, so a later "of" inside the
  // selector list isn't mistaken for the separator.
  for (uint64_t i = 1; i < arguments.tokenCountOf() && of == 0; ++i) {
    const StyleToken &token = arguments.tokens[i];
    if (token.isQuoted()) continue;
    const std::u16string_view text = token.text();
    // The second test covers a class selector written straight after the word, where "of.item"
    // arrives as one token. The length must exceed 3, so a bare "of." doesn't count.
    if (ascii_names::equalsNoCase(text, u"of") ||
        (text.size() > 3 && ascii_names::equalsNoCase(text.substr(0, 3), u"of.")))
      of = i;
  }
  if (of == 0) return wholeAnPlusB(arguments, 0);
  StyleToken &ofToken = arguments.tokens[of];
  const StyleToken &first = arguments.tokens[0];
  // The end is exclusive and drops the one character before "of". In "2n+1 of li" starting at 0,
  // "of" starts at 5, the end is 4 and the text is "2n+1". When "of" starts no more than one
  // character after the first token, the range is made empty, so the end can't fall before the
  // start.
  const uint32_t anbEnd = ofToken.start() > first.start() + 1 ? ofToken.start() - 1 : first.start();
  const StyleToken anb(*first.source(), first.start(), anbEnd);
  if (!checker->checkAnPlusB(anb.text(), 0)) return false;
  const Location ofPlace = ofToken.locationAt(0, 2);
  // The counter is raised last, after the other two tests have passed, so uses in a supports
  // condition or without legacy messages don't use up the limit. Only the first three counted uses
  // get the entry.
  if (checker->legacyMessages() && !(arguments.stateFlags & StyleObject::SupportsCondition) &&
      checker->incrementCounter(CssCounter::css_nth_of_selector_syntax_compat_msgcount) <= 3) {
    StrStore text = cssMessageText(CssMessage::nthOfSupport);
    if (checker->extraInformation()) {
      text.appendWord(cssSentence(CssSentence::olderBrowsersSyntax));
      values::appendSupportHintText(text, u"css-nth-child-of", 0);
    }
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*checker, 3, CssMessage::nthOfSupport, text, ofPlace);
  }
  // Normally the selectors begin at the token after "of". For a joined token such as "of.item"
  // they begin inside the same token, so the cursor is set to that one instead.
  arguments.cursor = of + 1;
  const bool joined = ofToken.text().size() > 2;
  if (joined) arguments.cursor = of;
  if (arguments.cursor < arguments.tokenCountOf() || isQuiet(arguments)) {
    // Rewrites the token in place, since ofToken refers to the entry in the arguments' own token
    // list. A token "of.item" at 5 with raw length 7 becomes the range 7 to 12, ".item", which is
    // what the selector matcher then reads. The length test above has to come before this, as the
    // text no longer holds "of" afterwards.
    if (joined) ofToken = StyleToken(*ofToken.source(), ofToken.start() + 2, ofToken.start() + ofToken.rawLength());
    return function_seams::matchSelectorList(arguments);
  }
  // Reached only when nothing follows "of" and the run isn't quiet. The error is reported here and
  // the arguments still count as matched; in a quiet run matchSelectorList is called on the empty
  // rest and decides the result.
  error(arguments, CssMessage::selectorListAfterOf, cssMessageText(CssMessage::selectorListAfterOf), ofPlace, true);
  arguments.syncTextPosition();
  return true;
}

bool nthOfType(StyleObject &arguments) { return wholeAnPlusB(arguments, 0); }

bool nthCol(StyleObject &arguments) { return wholeAnPlusB(arguments, 1); }

bool part(StyleObject &arguments) {
  // The flags are set before the list is matched so that they are already in place while its items
  // are checked. They are added to those present and not taken away again.
  arguments.stateFlags |= StyleObject::FunctionArguments | StyleObject::PseudoElementArguments;
  return list(
      arguments, 2, 1, 0, 0, [](StyleObject &object) { return object.matchIdentValue(); }, u"<ident> value");
}

// Looks at the first token itself so that a bad name gets its own message, then matches it
// properly. takeToken has moved the cursor, so each way on from here puts it back by one,
// including the good case, where matchDashedIdent must find the name again.
bool var(StyleObject &arguments) {
  StyleToken *token = arguments.takeToken();
  if (!token) return false;
  if (token->isQuoted()) {
    --arguments.cursor;
    return false;
  }
  const std::u16string_view text = token->text();
  if (!text.starts_with(u"--") || text == u"--") {
    // Two mistakes are told apart: "--" alone has the dashes but no name and gets varOnlyDashes,
    // while "main" lacks the dashes and gets varWithoutDashes. Both fail the function after the
    // message.
    const CssMessage message = text.starts_with(u"--") ? CssMessage::varOnlyDashes : CssMessage::varWithoutDashes;
    error(arguments, message, cssMessageText(message), StyleObject::messageLocationOf(*token));
    --arguments.cursor;
    return false;
  }
  --arguments.cursor;
  if (!arguments.matchDashedIdent(1)) return false;
  // The fallback is optional and may be empty. "--a" skips this block, "--a, red" hands red to
  // matchDeclarationValue, and "--a," has nothing after the comma and so drops through to the
  // successful return. A second token that isn't a comma fails.
  if (arguments.cursor < arguments.tokenCountOf()) {
    if (!arguments.expectComma(1)) return false;
    if (arguments.cursor < arguments.tokenCountOf()) return function_seams::matchDeclarationValue(arguments, false);
  }
  arguments.syncTextPosition();
  return true;
}

bool fixedRepeat(StyleObject &arguments) {
  return repeatOf(arguments, false, matchFixedRepeatTrack, u"\"<line-names>? <fixed-size>\" value");
}

// Differs from fixedRepeat only in what stands before the comma: auto-fill or auto-fit in place of
// a count. The tracks go through the same callback.
bool autoRepeat(StyleObject &arguments) {
  return repeatOf(arguments, true, matchFixedRepeatTrack, u"\"<line-names>? <fixed-size>\" value");
}

bool trackRepeat(StyleObject &arguments) {
  return repeatOf(arguments, false, matchRepeatTrack, u"\"<line-names>? <track-size>\" value");
}

// Doesn't go through repeatOf, because here a count and auto-fill are both allowed in the same
// place and the repeated items are line names themselves, with no size after them. auto-fit is not
// accepted. The rewind on failure is the same.
bool subgridRepeat(StyleObject &arguments) {
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  if ((matchPositiveInteger(arguments) || arguments.matchKeyword(u"auto-fill")) && arguments.expectComma(1) &&
      list(arguments, 2, 1, 0, 0, function_seams::matchLineNames, u"'[' <custom-ident>* ']' value"))
    return true;
  arguments.cursor = entry;
  arguments.syncTextPosition();
  return false;
}

bool type(StyleObject &arguments) {
  // Within attr() the same function name has another grammar, so this is settled first; the
  // compatibility note and the string check below are for the other uses only.
  if (insideAttr(arguments)) return matchAttrTypeSyntax(arguments);
  CssRunContext *checker = arguments.runContext();
  if (checker && checker->legacyMessages()) {
    if (noteWanted(arguments, CssCounter::css_type_func_compat_msgcount, 3)) {
      StrStore text = cssMessageText(CssMessage::typeFunctionCompat);
      arguments.appendCompatLink(text, u"image-set() type");
      note(arguments, CssMessage::typeFunctionCompat, CssCounter::css_type_func_compat_msgcount, 3, text,
           StyleObject::messageLocationOf(arguments.name));
    }
  }
  StyleToken *token = arguments.takeToken();
  if (!token || !token->isQuoted()) {
    // takeToken has already stepped past an unquoted token, so the step is undone before failing.
    // With no token there was no step, hence the test.
    if (token) --arguments.cursor;
    return false;
  }
  if (checker && !isQuiet(arguments)) {
    const StrStore mediaType(size_t{0}, token->text());
    // A result of 0 adds an entry about the media type but doesn't fail the function: any quoted
    // string is accepted as the argument, and the entry is left out in a quiet run.
    if (checks::checkStringExRP(checker->interpreter(), 0, 81, &mediaType, nullptr) == 0) {
      addCssEntry(*checker, 3, CssMessage::imageMediaType,
                  cssMessageText(CssMessage::imageMediaType, {mediaType.c_str()}),
                  StyleObject::messageLocationOf(*token));
    }
  }
  arguments.syncTextPosition();
  return true;
}

bool reversed(StyleObject &arguments) {
  hintedNote(arguments,
             {CssMessage::reversedCompat, CssCounter::css_reversed_func_exp_used_msgcount, 3, u"reversed()", true},
             nameLocation(arguments));
  if (!arguments.tokenized()) arguments.tokenize();
  if (keywordAtCursor(arguments, u"none")) return false;
  return arguments.matchCustomIdent();
}

// Unlike reversed(), this has no test of its own for none; what counts as a name is left wholly to
// matchCustomIdent.
bool running(StyleObject &arguments) {
  if (!arguments.tokenized()) arguments.tokenize();
  return arguments.matchCustomIdent();
}

bool symbols(StyleObject &arguments) {
  static constexpr const char16_t *symbolsTypes[] = {u"cyclic", u"numeric", u"alphabetic", u"symbolic", u"fixed", u""};
  if (noteWanted(arguments, CssCounter::css_symbols_func_compat_msgcount, 3)) {
    StrStore text = cssMessageText(CssMessage::symbolsCompat);
    arguments.appendCompatLink(text, u"list-style symbols");
    note(arguments, CssMessage::symbolsCompat, CssCounter::css_symbols_func_compat_msgcount, 3, text,
         StyleObject::messageLocationOf(arguments.name));
  }
  if (!arguments.tokenized()) arguments.tokenize();
  if (!arguments.matchKeywordIn(symbolsTypes)) return false;
  return list(
      arguments, 2, 1, 0, 0,
      [](StyleObject &object) {
        // The choice is made afresh for each item, so strings and images may be mixed in one list.
        // The string is tried first and the image matcher sees only what isn't one.
        return object.matchValue(nullptr, StyleObject::typeString, 0, nullptr) || StyleObject::matchImageValue(object);
      },
      u"\"<string> | <image>\" value");
}

bool targetFunction(StyleObject &arguments) {
  struct Target {
    std::u16string_view name;
    CssMessage message;
    CssCounter counter;
  };
  static constexpr Target targets[] = {
      {u"target-counter", CssMessage::targetCounterCompat, CssCounter::css_target_counter_compat_msgcount},
      {u"target-counters", CssMessage::targetCountersCompat, CssCounter::css_target_counters_compat_msgcount},
      {u"target-text", CssMessage::targetTextCompat, CssCounter::css_target_text_compat_msgcount}};
  for (const Target &target : targets) {
    // The three names differ, so at most one note is given even though the loop runs on after a
    // hit. The name picks only the note; the arguments are accepted as they are for each of the
    // functions.
    if (!ascii_names::equalsNoCase(arguments.name.text(), target.name)) continue;
    StrStore text = cssMessageText(target.message);
    note(arguments, target.message, target.counter, 3, text, StyleObject::messageLocationOf(arguments.name));
  }
  return acceptAny(arguments);
}

} // namespace function_checkers

// --- small identifier and keyword functions -------------------------------------------------------------------------

namespace {

// Takes exactly one unquoted identifier and leaves later tokens to the caller. On a token that
// doesn't fit the cursor is stepped back, so the token can still be tried as something else.
bool oneIdentifier(StyleObject &arguments) {
  StyleToken *token = arguments.takeToken();
  if (!token || token->isQuoted() || !isCssIdentifier(*token)) {
    if (token) --arguments.cursor;
    return false;
  }
  arguments.syncTextPosition();
  return true;
}

bool identList(StyleObject &arguments, int32_t mode) {
  return list(
      arguments, mode, 1, 0, 0, [](StyleObject &object) { return object.matchIdentValue(); }, nullptr);
}

} // namespace

namespace function_checkers {

bool add(StyleObject &arguments) { return arguments.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr); }

bool identifier(StyleObject &arguments) { return oneIdentifier(arguments); }

bool identifierList(StyleObject &arguments) { return identList(arguments, 1); }

bool leader(StyleObject &arguments) {
  static constexpr const char16_t *styles[] = {u"dotted", u"solid", u"space", u""};
  if (noteWanted(arguments, CssCounter::css_leader_func_compat_msgcount, 3)) {
    StrStore text = cssMessageText(CssMessage::leaderCompat);
    note(arguments, CssMessage::leaderCompat, CssCounter::css_leader_func_compat_msgcount, 3, text,
         nameLocation(arguments));
  }
  return arguments.matchValue(styles, StyleObject::typeKeywords | StyleObject::typeString, 0, nullptr);
}

bool local(StyleObject &arguments) {
  StyleToken *token = arguments.tokenAtCursor();
  if (!token) return false;
  if (token->isQuoted()) {
    // An empty quoted name is reported, but the token is still taken and the function returns
    // true, so the error above stands as the only result of this check.
    if (token->text().empty())
      error(arguments, CssMessage::emptyLocalFamily, cssMessageText(CssMessage::emptyLocalFamily),
            StyleObject::messageLocationOf(*token));
    ++arguments.cursor;
    arguments.syncTextPosition();
    return true;
  }
  // An unquoted family name can consist of several identifiers, as in "My Font", so a list is
  // matched here where the quoted form takes a single token.
  return list(
      arguments, 2, 1, 0, 0, [](StyleObject &object) { return object.matchCustomIdent(); }, nullptr);
}

bool dir(StyleObject &arguments) {
  static constexpr const char16_t *directions[] = {u"ltr", u"rtl", u""};
  if (!arguments.tokenized()) arguments.tokenize();
  return arguments.matchKeywordIn(directions);
}

bool heading(StyleObject &arguments) {
  return list(arguments, 1, 1, 0, 0x20, StyleObject::matchIntegerValue, u"<integer> value");
}

bool paint(StyleObject &arguments) {
  if (noteWanted(arguments, CssCounter::css_paint_func_compat_msgcount, 3)) {
    StrStore text = cssMessageText(CssMessage::paintCompat);
    arguments.appendCompatLink(text, u"paint()");
    note(arguments, CssMessage::paintCompat, CssCounter::css_paint_func_compat_msgcount, 3, text,
         StyleObject::messageLocationOf(arguments.name));
  }
  if (!oneIdentifier(arguments)) return false;
  // The name may stand alone, as in "paint(dots)". Anything more must begin with a comma, and the
  // tokens after it go to matchDeclarationValue without being checked against a paint-specific
  // grammar here.
  if (arguments.cursor >= arguments.tokenCountOf()) return true;
  return arguments.expectComma(1) && function_seams::matchDeclarationValue(arguments, false);
}

bool paletteMix(StyleObject &arguments) {
  if (StyleObject::hasPlace(arguments.name)) {
    hintedNote(arguments,
               {CssMessage::paletteMixCompat, CssCounter::css_palette_mix_function_compat_msgcount, 3, u"palette-mix()",
                true},
               nameLocation(arguments));
  }
  if (!arguments.tokenized()) arguments.tokenize();
  // The && chain keeps the order of the grammar: the interpolation method, a comma, then the
  // colour items. A missing part ends the match, and the cursor isn't put back here.
  return function_seams::matchColorInterpolationMethod(arguments) && arguments.expectComma(1) &&
         list(arguments, 1, 2, 2, 0x20, matchPaletteMixItem, cssSentence(CssSentence::paletteMixItemExpected));
}

bool picker(StyleObject &arguments) {
  arguments.stateFlags |= StyleObject::FunctionArguments | StyleObject::PseudoElementArguments;
  return list(
      arguments, 2, 1, 0, 0, [](StyleObject &object) { return object.matchKeyword(u"select"); },
      u"\"<form-control-identifier> = select\" value");
}

bool scroll(StyleObject &arguments) {
  static constexpr const char16_t *scrollers[] = {u"root", u"nearest", u"self", u""};
  static constexpr const char16_t *axes[] = {u"block", u"inline", u"x", u"y", u""};
  if (!arguments.tokenized()) arguments.tokenize();
  // Both parts are optional and come in either order. "root block" takes root and then block; for
  // "block root" the first try fails, block is taken as the axis, and only then is the scroller
  // tried again. The second try is skipped when a scroller was already found, so "root block
  // nearest" leaves nearest untaken. The result is true even for no arguments.
  const bool scroller = arguments.matchKeywordIn(scrollers);
  if (arguments.matchKeywordIn(axes) && !scroller) arguments.matchKeywordIn(scrollers);
  return true;
}

// * or a scroll-button direction.
bool scrollButton(StyleObject &arguments) {
  if (!arguments.tokenized()) arguments.tokenize();
  return arguments.matchKeyword(u"*") || StyleObject::matchScrollButtonDirection(arguments);
}

bool viewTransitionPseudo(StyleObject &arguments) {
  arguments.stateFlags |= StyleObject::FunctionArguments | StyleObject::PseudoElementArguments;
  StyleToken *token = arguments.tokenAtCursor();
  // The star is tested by hand, and only unquoted; everything else must pass as a custom
  // identifier.
  if (token && !token->isQuoted() && token->text() == u"*") {
    ++arguments.cursor;
    arguments.syncTextPosition();
    return true;
  }
  return arguments.matchCustomIdent();
}

} // namespace function_checkers

// --- selector arguments, layers, languages, view timelines ----------------------------------------------------------

namespace function_checkers {

bool selectorArgument(StyleObject &arguments) {
  const std::u16string_view name = arguments.name.text();
  // The flags tell the selector matcher what kind of function its list stands in, so they must be
  // set before it runs. Names other than the four tested here leave the flags as they were.
  if (ascii_names::equalsNoCase(name, u"slotted"))
    arguments.stateFlags |= StyleObject::FunctionArguments | StyleObject::PseudoElementArguments;
  else if (ascii_names::equalsNoCase(name, u"where") || ascii_names::equalsNoCase(name, u"host") ||
           ascii_names::equalsNoCase(name, u"host-context"))
    arguments.stateFlags |= StyleObject::FunctionArguments | StyleObject::PseudoClassArguments;
  return function_seams::matchSelectorList(arguments);
}

bool layer(StyleObject &arguments) {
  // Nothing is checked: putting the cursor at the token count marks all tokens as taken, and the
  // text position is then brought into line with it.
  arguments.cursor = arguments.tokenCountOf();
  arguments.syncTextPosition();
  return true;
}

bool lang(StyleObject &arguments) {
  uint64_t codes = 0;
  const bool matched =
      list(arguments, 1, 1, 0, 0x20, StyleObject::matchLanguageCode, u"<language-code> value", &codes);
  CssRunContext *checker = arguments.runContext();
  // The list matcher fills in codes, and the note concerns only lists of more than one language:
  // ":lang(en)" gets none, ":lang(en, fr)" may. The note has no effect on the result.
  if (matched && codes > 1 && checker) {
    if (noteWanted(arguments, CssCounter::css_lang_pseudo_more_than_1_compat_msgcount, 3)) {
      StrStore text = cssMessageText(CssMessage::langListCompat);
      if (checker->extraInformation()) {
        std::u16string address(values::helpAddress(values::HelpAddress::supportSite));
        address += u"/mdn-css_selectors_lang_argument_list";
        css_run::appendVisitForMoreInfo(checker->engine, text, address.c_str(), 0);
      }
      note(arguments, CssMessage::langListCompat, CssCounter::css_lang_pseudo_more_than_1_compat_msgcount, 3, text,
           arguments.getOuterMessageLocation());
    }
  }
  return matched;
}

bool view(StyleObject &arguments) {
  static constexpr const char16_t *axes[] = {u"block", u"inline", u"x", u"y", u""};
  if (!arguments.tokenized()) arguments.tokenize();
  const bool axis = arguments.matchKeywordIn(axes);
  // The axis may stand before or after the insets. "block 10px" takes the axis first; for "10px
  // block" the first try fails, the list takes 10px, and the axis is tried again. If the list
  // takes nothing, the second try is pointless, as the cursor's word has already failed as an
  // axis.
  if (list(arguments, 2, 1, 2, 0, matchLengthPercentageOrAuto, nullptr) && !axis) arguments.matchKeywordIn(axes);
  return true;
}

} // namespace function_checkers

// --- the functions of conditions ------------------------------------------------------------------------------------

namespace function_checkers {

bool style(StyleObject &arguments) { return arguments.matchStyleQuery(); }

bool supports(StyleObject &arguments) {
  StyleChecker *checker = arguments.getStyleChecker();
  if (!checker) return false;
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  if (checker->checkSupportsCondition(arguments)) return true;
  // The condition check may have moved the cursor before failing, so the declaration form has to
  // start again from the entry place. For "display: grid" it takes display and the colon, and
  // matchDeclarationValue gets the rest.
  arguments.cursor = entry;
  // The declaration form: a property name, a colon and its value.
  StyleToken *property = arguments.takeToken();
  StyleToken *colon = property ? arguments.takeToken() : nullptr;
  if (property && colon && !property->isQuoted() && isCssIdentifier(*property) && !colon->isQuoted() &&
      colon->text() == u":" && function_seams::matchDeclarationValue(arguments, false))
    return true;
  arguments.cursor = entry;
  arguments.syncTextPosition();
  return false;
}

bool selector(StyleObject &arguments) {
  CssRunContext *checker = arguments.runContext();
  if (checker && checker->legacyMessages() && !isQuiet(arguments)) {
    if (noteWanted(arguments, CssCounter::css_selector_func_used_compat_msgcount, 1)) {
      StrStore text = cssMessageText(CssMessage::selectorFunctionCompat);
      if (checker->extraInformation()) {
        text.appendWord(cssSentence(CssSentence::olderBrowsersSelector));
        values::appendSupportHintText(text, u"@supports selector", 0);
      }
      note(arguments, CssMessage::selectorFunctionCompat, CssCounter::css_selector_func_used_compat_msgcount, 1, text,
           StyleObject::messageLocationOf(arguments.name));
    }
  }
  return arguments.checkSelectorValue();
}

} // namespace function_checkers

// --- font formats and font technologies -----------------------------------------------------------------------------

namespace {

using value_common::isWordIn;

constexpr const char16_t *fontFormats[] = {u"collection", u"embedded-opentype", u"opentype", u"svg",
                                           u"truetype",   u"woff",              u"woff2",    u""};
// The format keywords older browsers know only as strings.
constexpr const char16_t *quotesAdvisedFormats[] = {u"woff2", u"woff", u"truetype", u"opentype", u"collection", u""};
constexpr const char16_t *formatStrings[] = {u"woff2",           u"woff",           u"truetype",
                                             u"opentype",        u"collection",     u"woff2-variations",
                                             u"woff-variations", u"truetype-variations", u"opentype-variations",
                                             u""};

bool textIn(std::u16string_view text, const char16_t *const *words) {
  // No length is passed, so the loop relies on an empty word at the end of the list; a list
  // without one would be read past its end.
  for (const char16_t *const *w = words; **w; ++w)
    if (ascii_names::equalsNoCase(text, *w)) return true;
  return false;
}

// The words each in double quotes, joined with ", " and "and" before the last one.
StrStore joinedWords(const char16_t *const *words) {
  StrStore joined;
  joinWordList(words, joined, WordList::conjunctionAnd);
  return joined;
}

// Returned by value, so a caller may pass its c_str() straight to a call, where the temporary
// lives until that call is over, but must not keep the pointer longer.
std::u16string supportPage(const char16_t *page) {
  std::u16string address(values::helpAddress(values::HelpAddress::supportSite));
  address += page;
  return address;
}

void takeToken(StyleObject &arguments) {
  ++arguments.cursor;
  arguments.syncTextPosition();
}

// Whether the arguments, or a value they are nested in, are the arguments of supports().
bool insideSupportsFunction(const StyleObject &arguments) {
  // Starts with the arguments' own name and climbs one parent at a time. The Nested flag is tested
  // before each climb, so the parent of a value that isn't nested is never consulted.
  for (const StyleObject *value = &arguments; value; value = value->parent) {
    if (ascii_names::equalsNoCase(value->name.text(), u"supports")) return true;
    if (!(value->contextFlags & StyleObject::Nested)) break;
  }
  return false;
}

} // namespace

namespace function_checkers {

bool fontFormat(StyleObject &arguments) {
  arguments.noteSupportsFontFunctions(supportPage(u"/mdn-css_at-rules_supports_font-format").c_str());
  StyleToken *token = arguments.tokenAtCursor();
  if (!token) return false;
  CssRunContext *checker = arguments.runContext();
  if (!token->isQuoted() && !isWordIn(*token, fontFormats) && checker && !isQuiet(arguments)) {
    // An unknown format is a warning: the function stays valid.
    StrStore text = cssMessageText(CssMessage::fontFormatUnknown, {token->text()});
    if (checker->extraInformation())
      appendCssSentence(text, CssSentence::expectedFontFormats, {joinedWords(fontFormats).view()});
    addCssEntry(*checker, 3, CssMessage::fontFormatUnknown, text, StyleObject::messageLocationOf(*token));
  }
  takeToken(arguments);
  return true;
}

bool format(StyleObject &arguments) {
  StyleToken *token = arguments.tokenAtCursor();
  if (!token) return false;
  const std::u16string_view text = token->text();
  if (ascii_names::equalsNoCase(text, u"svg")) arguments.noteSvgFont(*token);
  CssRunContext *checker = arguments.runContext();
  if (!token->isQuoted()) {
    // Here an unknown unquoted word fails the function, whereas fontFormat only warns about it.
    // The test comes before the token is taken, so the cursor hasn't moved on failure.
    if (!isWordIn(*token, fontFormats)) return false;
    if (isWordIn(*token, quotesAdvisedFormats) && checker &&
        noteWanted(arguments, CssCounter::css_format_func_keyword_quotes_compat_msgcount, 3)) {
      StrStore message = cssMessageText(CssMessage::formatKeywordQuotes, {text});
      if (checker->extraInformation()) appendCssSentence(message, CssSentence::formatQuotedInstead, {text});
      note(arguments, CssMessage::formatKeywordQuotes,
           CssCounter::css_format_func_keyword_quotes_compat_msgcount, 3, message,
           StyleObject::messageLocationOf(*token));
    }
  } else if (checker && !isQuiet(arguments) && !textIn(text, formatStrings)) {
    // Three outcomes for a quoted format: "woff2" is in formatStrings and passes silently; "svg"
    // isn't there but is a known keyword, so the advice is to drop the quotes; a word in neither
    // list gets the counted note with the recognised strings. All of them are accepted.
    if (textIn(text, fontFormats)) {
      addCssEntry(*checker, 3, CssMessage::formatUnquote, cssMessageText(CssMessage::formatUnquote, {text}),
                  StyleObject::messageLocationOf(*token));
    } else if (noteWanted(arguments, CssCounter::css_format_func_string_not_rec_msgcount, 3)) {
      StrStore message = cssMessageText(CssMessage::formatStringUnknown);
      if (checker->extraInformation())
        appendCssSentence(message, CssSentence::recognizedFormatStrings, {joinedWords(formatStrings).view()});
      note(arguments, CssMessage::formatStringUnknown, CssCounter::css_format_func_string_not_rec_msgcount, 3, message,
           StyleObject::messageLocationOf(*token));
    }
  }
  takeToken(arguments);
  return true;
}

bool tech(StyleObject &arguments) {
  CssRunContext *checker = arguments.runContext();
  // The flag and the climb through the parents cover different cases, a supports condition and a
  // value nested in supports(). In either one no note is given, and the list of technologies is
  // checked just the same.
  if (checker && checker->legacyMessages() && !(arguments.stateFlags & StyleObject::SupportsCondition) &&
      !insideSupportsFunction(arguments) &&
      noteWanted(arguments, CssCounter::css_font_face_tech_func_compat_msgcount, 1)) {
    StrStore text = cssMessageText(CssMessage::techCompat);
    if (ascii_names::equalsNoCase(arguments.name.text(), u"font-tech"))
      arguments.appendCompatLink(text, u"font-tech()");
    else
      css_run::appendVisitForMoreInfo(checker->engine, text,
                                      supportPage(u"/mdn-css_at-rules_font-face_src_tech_keyword").c_str(), 0);
    note(arguments, CssMessage::techCompat, CssCounter::css_font_face_tech_func_compat_msgcount, 1, text,
         StyleObject::messageLocationOf(arguments.name));
  }
  return list(arguments, 1, 1, 0, 0, StyleObject::matchFontTech, cssSentence(CssSentence::fontTechExpected));
}

} // namespace function_checkers
