// The helpers the function checkers share (notes, lists, typed values that the value matcher has no type for) and
// the least forms of the productions of other parts of the checker that the function checkers call.
#include "engine/css/css_function_checkers.h"

#include "engine/css/css_functions.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_notes.h"
#include "engine/css/style_value_range.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"

namespace function_checks {


// Gives the function checkers one way to read tokens, match typed values and report, and forwards
// the productions of other parts to StyleObject and css_checkers. Reports go through the run
// context and are dropped for quiet arguments, so a checker can be run as a trial. Counted notes
// are made in steps: the counter is read, the text is built, and the note is then added against
// the same counter. Matchers share the object's cursor, and those that move it by hand sync the
// text position as well.
StyleToken *functionToken(StyleObject &arguments) {
  return arguments.subValueCheck ? arguments.subValueCheck->functionToken : nullptr;
}

void setFunctionType(StyleObject &arguments, int32_t type) {
  if (StyleToken *token = functionToken(arguments)) setTokenValueType(*token, type);
}

bool keywordAtCursor(StyleObject &object, std::u16string_view keyword) {
  StyleToken *token = object.tokenAtCursor();
  return isWord(token, keyword);
}

Location nameLocation(const StyleObject &arguments) {
  if (StyleObject::hasPlace(arguments.name)) return StyleObject::messageLocationOf(arguments.name);
  return StyleObject::messageLocationOf(arguments.value);
}

bool noteWanted(const StyleObject &arguments, CssCounter counter, uint32_t limit) {
  if (isQuiet(arguments)) return false;
  const CssRunContext *checker = arguments.runContext();
  if (!checker) return false;
  const std::optional<int64_t> count = checker->counterValue(counter);
  // A counter without a value yet is below the limit. With limit 3, counts 0 to 2 let the note
  // through and 3 stops it. Reading does not raise the counter; that is left to the call that adds
  // the note.
  return !count || *count < static_cast<int64_t>(limit);
}

bool note(StyleObject &arguments, CssMessage message, CssCounter counter, uint32_t limit, StrStore &text,
          const Location &where) {
  return addCountedNote(arguments, cssNote(message, 3, limit), counter, text, where);
}

bool noteNamed(StyleObject &arguments, CssMessage message, std::u16string_view counterName, uint32_t limit,
               StrStore &text, const Location &where) {
  return addCountedNoteNamed(arguments, cssNote(message, 3, limit), counterName, text, where);
}

// The shorthand note can be null, so a real string is put in its place before the field is filled.
StrStore shorthandText(const StyleObject &arguments, CssMessage message) {
  const char16_t *shorthand = arguments.getShorthandNote();
  return cssMessageText(message, {shorthand ? shorthand : u""});
}

void appendHint(StyleObject &arguments, StrStore &text, const char16_t *key) {
  CssRunContext *checker = arguments.runContext();
  if (checker && checker->extraInformation()) values::appendSupportHintText(text, key, 0);
}

void hintedNote(StyleObject &arguments, const HintedNote &hinted, const Location &where) {
  if (!noteWanted(arguments, hinted.counter, hinted.limit)) return;
  StrStore text = hinted.shorthand ? shorthandText(arguments, hinted.message) : cssMessageText(hinted.message);
  // The hint has to be added before the note call, which puts the limit sentence after the text it
  // is given.
  appendHint(arguments, text, hinted.hint);
  note(arguments, hinted.message, hinted.counter, hinted.limit, text, where);
}

// Unlike the notes, an error has no counter, so each call that is not quiet and has a run context
// makes an entry.
void error(StyleObject &object, CssMessage message, const StrStore &text, const Location &where, bool idWhenFlagged) {
  if (isQuiet(object)) return;
  if (CssRunContext *checker = object.runContext()) addCssEntry(*checker, 3, message, text, where, idWhenFlagged);
}

bool list(StyleObject &object, int32_t mode, uint64_t minimum, int64_t maximum, uint32_t flags,
          ValueCheckCallback element, const char16_t *expected, uint64_t *count) {
  // The runner takes the flags after the expected text, not before the element as this wrapper
  // does.
  return value_common::runList(object, mode, minimum, maximum, element, expected, flags, count);
}

namespace {

// Whether the token is a number written with a leading minus sign.
bool isNegativeNumber(const StyleToken &token) {
  const std::u16string_view text = token.text();
  if (token.isQuoted() || text.size() < 2 || text[0] != u'-') return false;
  // A digit or point after the sign tells -5px and -.5 from names such as -webkit-box or --gap.
  // The size test above makes the second character safe to read.
  return ascii_names::isDigit(text[1]) || text[1] == u'.';
}

} // namespace

// The sign is tested before the matcher runs, so a refused token causes no range message and the
// cursor stays where it was. Only the token's own text is read: calc(-5px) does not start with a
// minus and goes on to the matcher.
bool matchNonNegative(StyleObject &object, uint32_t types, const char16_t *const *keywords) {
  StyleToken *token = object.tokenAtCursor();
  if (!token || isNegativeNumber(*token)) return false;
  // The keyword type is added only when there is a keyword list to compare with.
  return object.matchValue(keywords, types | (keywords ? StyleObject::typeKeywords : 0), 0, nullptr);
}

bool matchPositiveInteger(StyleObject &object) {
  const uint64_t entry = object.cursor;
  StyleValueRange range;
  // Starts at 1 so that a match which stores no number still passes the test for at least 1 below.
  range.value = 1;
  if (!object.matchValue(nullptr, StyleObject::typeInteger, typedmode::numberNotNegative, &range)) return false;
  const StyleToken *token = object.tokenBeforeCursor();
  // Looks at the token just taken, as written: 2.0 and 1e3 are refused although their values are
  // whole.
  const bool fraction = token && token->text().find_first_of(u".eE") != std::u16string_view::npos;
  if (range.value >= 1 && !fraction) return true;
  // The matcher has already moved past the token, so a refused value such as 0 must be given back
  // by hand.
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

bool matchNonNegativeNumberOrPercentage(StyleObject &object) {
  return matchNonNegative(object, StyleObject::typeNumber | StyleObject::typePercentage);
}

bool matchNumberElement(StyleObject &object) { return object.matchValue(nullptr, StyleObject::typeNumber, 0, nullptr); }

bool matchLengthPercentage(StyleObject &object) { return StyleObject::matchLengthPercentageValue(object); }

bool matchLength(StyleObject &object) { return object.matchValue(nullptr, StyleObject::typeLength, 0, nullptr); }

// Moves the cursor to the end wherever it stood, so all tokens count as taken, not just the first.
// It fails only when there are no tokens at all.
bool acceptAny(StyleObject &object) {
  if (object.tokenCountOf() == 0) return false;
  object.cursor = object.tokenCountOf();
  object.syncTextPosition();
  return true;
}

} // namespace function_checks

namespace function_seams {

using value_common::isWord;

bool matchColor(StyleObject &object) { return StyleObject::matchColor(object); }

bool matchPosition(StyleObject &object) { return StyleObject::matchPosition(object); }

bool matchColorInterpolationMethod(StyleObject &object) { return object.matchColorInterpolationMethod(); }

bool matchColorStopList(StyleObject &object, bool angular) {
  return angular ? object.matchConicColorStopList() : object.checkColorStopList();
}

// The tokens must exist before the production runs, so they are made here if the object has none
// yet.
bool matchDeclarationValue(StyleObject &object, bool semicolonEnds) {
  if (!object.tokenized()) object.tokenize();
  return object.matchDeclarationValue(semicolonEnds ? 1 : 0);
}

bool matchLineNames(StyleObject &object) { return object.matchLineNames(); }

bool matchFixedSize(StyleObject &object) { return StyleObject::matchFixedSize(object); }

bool matchBorderRadius(StyleObject &object) { return css_checkers::matchBorderRadius(object); }

bool matchStepPosition(StyleObject &object) { return StyleObject::matchStepPosition(object); }

bool matchSelectorList(StyleObject &object) {
  // The argument of a functional pseudo-class or pseudo-element is a selector list of the part's own compound.
  StyleChecker *checker = object.getStyleChecker();
  // A quiet trial skips this branch and leaves the pack in place for the run that reports.
  if (checker && checker->pseudoArgumentPack && !function_checks::isQuiet(object)) {
    StyleChecker::PseudoPack &pack = *checker->pseudoArgumentPack;
    // Cleared before parsing so that a selector list met during the parse does not pick up the
    // same pack. The reference stays usable because only the checker's pointer is reset.
    checker->pseudoArgumentPack = nullptr;
    checker->parseUncheckedSelectorArgument(pack);
    // The pack is parsed apart from this cursor. Moving it to the end tells the caller that no
    // argument text is left over; the result is true whatever the parse found.
    object.cursor = object.tokenCountOf();
    object.syncTextPosition();
    return true;
  }
  return object.checkSelectorListArgument(0);
}

} // namespace function_seams
