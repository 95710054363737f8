// The checkers of the math and numeric functions: abs(), the trigonometric functions, atan2(), calc(),
// calc-size(), clamp(), exp(), hypot(), log(), max(), min(), mod(), pow(), progress(), random(), rem(), round(),
// sign(), sqrt(), sibling-count(), sibling-index(), steps() and superellipse(). The arithmetic is the <calc-sum>
// algebra of css_calc.cpp; these checkers combine sums, check their types and add the support notes.
#include "engine/css/css_function_checkers.h"

#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_notes.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"

namespace {

using namespace function_checks;

// The item text list() gets from sumList() and from the middle argument of clamp(). The clamp()
// bounds pass a text of their own, because they also take none.
constexpr const char16_t *sumText = u"<calc-sum> value";

// Without a run context the answer is false, so the notes that depend on it are skipped instead of
// failing on a null checker.
bool legacy(StyleObject &arguments) {
  CssRunContext *checker = arguments.runContext();
  return checker && checker->legacyMessages();
}

// The compatibility link of the function (extra information only).
void appendCompat(StyleObject &arguments, StrStore &text) { arguments.appendCompatLink(text, nullptr); }

// A note with the function's compatibility link at the whole function.
void compatNote(StyleObject &arguments, CssMessage message, CssCounter counter, uint32_t limit, StrStore text) {
  // The text comes in by value, so the link is added to this function's own copy, and it has to be
  // there before note() hands the text on.
  appendCompat(arguments, text);
  note(arguments, message, counter, limit, text, arguments.getOuterMessageLocation());
}

// Both gates are passed before the text is built, so a note that is switched off or used up costs
// no string work. noteWanted() and addCountedNote() must be given the same counter, or the limit
// of 1 would be tested against another count.
void gainingNote(StyleObject &arguments, CssMessage message, CssCounter counter) {
  if (!legacy(arguments) || !noteWanted(arguments, counter, 1)) return;
  StrStore text = cssMessageText(message);
  appendCompat(arguments, text);
  addCountedNote(arguments, cssNote(message, 3, 1), counter, text, arguments.getOuterMessageLocation());
}

// The same for a function whose text names it after the shorthand note.
void gainingShorthandNote(StyleObject &arguments, CssMessage message, CssCounter counter) {
  // Unlike abs() and sign(), which call compatNote() behind noteWanted() alone with a limit of 3,
  // the functions using this helper also need the legacy messages and stop at 1.
  if (!legacy(arguments) || !noteWanted(arguments, counter, 1)) return;
  compatNote(arguments, message, counter, 1, shorthandText(arguments, message));
}

// The function's name and the type provided in the message's text, at the whole function.
void reportArgumentType(StyleObject &arguments, int32_t type, CssMessage message) {
  // The order of the inserted texts is fixed: the function name first, then the name of the type
  // found.
  error(arguments, message, cssMessageText(message, {arguments.name.text(), valueTypeName(type)}),
        arguments.getOuterMessageLocation(), true);
}

// One <calc-sum> of the types accepted (unknown always); another type is an error that keeps the answer.
bool typedSum(StyleObject &arguments, bool angleAllowed, CssMessage message, int32_t functionType) {
  int32_t type = 0;
  if (!arguments.matchCalcSum(type)) return false;
  // Type 0 stands for a sum whose type is not known, and it passes. With angleAllowed, as for the
  // trigonometric functions, an angle sum fits; for sqrt() the same sum has type styleTypeAngle
  // and does not.
  const bool fits = type == 0 || type == styleTypeNumber || (angleAllowed && type == styleTypeAngle);
  if (!fits) {
    // A quiet trial has to fail here, since it cannot report the type. A loud run reports it and
    // carries on to true, so the mismatch is not followed by a second error about an unmatched
    // argument.
    if (isQuiet(arguments)) return false;
    reportArgumentType(arguments, type, message);
  }
  // What is stored is the type of the result, not of the argument: an angle given to a
  // trigonometric function still makes the function a number.
  setFunctionType(arguments, functionType);
  return true;
}

// The item matcher that log() and pow() give to list(). It either takes a whole sum and answers
// true, or leaves the cursor where it was, even if a sum was read and only its type was wrong.
bool matchNumberSum(StyleObject &object) {
  const uint64_t entry = object.cursor;
  int32_t type = 0;
  if (object.matchCalcSum(type) && (type == 0 || type == styleTypeNumber)) {
    // The text position has to follow the token cursor on both ways out, because later steps may
    // read the value by text instead of by token.
    object.syncTextPosition();
    return true;
  }
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

// A maximum of 0 cannot be a real limit beside a minimum of 1; hypot() and maxMin() pass it for
// their open-ended lists. The callers here pass the flag 0x20 just where minimum and maximum are
// equal.
bool sumList(StyleObject &arguments, uint64_t minimum, int64_t maximum, uint32_t flags) {
  return list(arguments, 1, minimum, maximum, flags, matchCalcSumItem, sumText);
}

// The first or third argument of clamp(): none (with its support note) or one <calc-sum>.
bool clampBound(StyleObject &arguments) {
  // The token is fetched first because a matched keyword moves the cursor past it, and the support
  // note still needs its place.
  StyleToken *token = arguments.tokenAtCursor();
  if (token && arguments.matchKeyword(u"none")) {
    arguments.addSupportNote(*token, css_ids::msgClampNoneCompat, nullptr, u"for clamp()", 0);
    return true;
  }
  // none has been ruled out by now, so a sum is the one form left, but the text names both forms
  // because both would have been accepted.
  return list(arguments, 1, 1, 1, 0x20, matchCalcSumItem, u"\"<calc-sum> | none\" value");
}

// Whether an enclosing value holds the arguments of a calc-size() (looked for while the values are nested).
bool insideOuterCalcSize(const StyleObject &arguments) {
  if ((arguments.contextFlags & StyleObject::Nested) == 0) return false;
  // The walk starts at the parent, so a calc-size() does not find itself. For calc-size() within
  // calc() within calc-size() it passes the arguments of calc() and stops with true at the outer
  // ones.
  for (const StyleObject *value = arguments.parent; value; value = value->parent) {
    if ((value->stateFlags & StyleObject::FunctionArguments) &&
        ascii_names::equalsNoCase(value->name.text(), u"calc-size"))
      return true;
    // This test comes after the name test so that the outermost value, which is not nested itself,
    // is still looked at before the walk ends.
    if ((value->contextFlags & StyleObject::Nested) == 0) break;
  }
  return false;
}

// The types of the first and the which <calc-sum> do not match.
void reportRandomTypes(StyleObject &arguments, int32_t a, int32_t b, const char16_t *which) {
  // The error is placed at the arguments as a whole, since it concerns two sums and not a single
  // token.
  error(arguments, CssMessage::randomTypesDiffer,
        cssMessageText(CssMessage::randomTypesDiffer, {valueTypeName(a), which, valueTypeName(b)}),
        StyleObject::messageLocationOf(arguments.value));
}

// An unknown type (0) or a percentage on either side is let through. A number beside an angle
// clashes; a percentage beside an angle does not.
bool typesClash(int32_t a, int32_t b) {
  return a != 0 && b != 0 && a != b && a != styleTypePercentage && b != styleTypePercentage;
}

} // namespace

namespace function_checkers {

bool abs(StyleObject &arguments) {
  if (noteWanted(arguments, CssCounter::css_abs_function_used_compat_msgcount, 3))
    compatNote(arguments, CssMessage::absFunctionCompat, CssCounter::css_abs_function_used_compat_msgcount, 3,
               shorthandText(arguments, CssMessage::absFunctionCompat));
  int32_t type = 0;
  if (!arguments.matchCalcSum(type)) return false;
  // The absolute value keeps the type of its argument, so an angle in gives an angle out, unlike
  // sign(), which turns its argument into a number.
  setFunctionType(arguments, type);
  return true;
}

bool trigonometric(StyleObject &arguments) {
  // Recorded before the argument is matched, so the use counts even when the argument turns out to
  // be wrong.
  arguments.noteTrigFunction();
  return typedSum(arguments, true, CssMessage::trigonometricArgumentType, styleTypeNumber);
}

// The mirror image of trigonometric(): an angle is refused as the argument, and the angle is the
// result.
bool inverseTrigonometric(StyleObject &arguments) {
  arguments.noteTrigFunction();
  return typedSum(arguments, false, CssMessage::inverseTrigonometricArgumentType, styleTypeAngle);
}

bool atan2(StyleObject &arguments) {
  arguments.noteTrigFunction();
  const bool matched = sumList(arguments, 2, 2, 0x20);
  // The result type is set after the match, so a failed list leaves the function type untouched.
  if (matched) setFunctionType(arguments, styleTypeAngle);
  return matched;
}

// A calc() has whatever type its sum has, which is how an enclosing sum learns the type of a
// nested one.
bool calc(StyleObject &arguments) {
  int32_t type = 0;
  if (arguments.matchCalcSum(type)) {
    // The font-size note needs a run context; without one the sum is still accepted, just without
    // the note.
    if (CssRunContext *run = arguments.runContext()) css_notes::addCalcFontSizeNote(*run, arguments);
    setFunctionType(arguments, type);
    return true;
  }
  // Reached when no sum matched. A quoted first token, as in calc("10px"), gets a message of its
  // own; other failures return false for the caller to deal with. The token count is tested before
  // tokens[0] is read.
  if (!isQuiet(arguments) && arguments.tokenCountOf() > 0 && arguments.tokens[0].isQuoted())
    error(arguments, CssMessage::calcOnStrings, cssMessageText(CssMessage::calcOnStrings),
          StyleObject::messageLocationOf(arguments.tokens[0]), true);
  return false;
}

bool calcSize(StyleObject &arguments) {
  // The tokens must exist before the cursor is saved, because both the way back and the token
  // ranges below count in tokens.
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  uint8_t basisFlags = 0;
  if (!arguments.matchCalcSizeBasis(basisFlags)) {
    arguments.cursor = entry;
    return false;
  }
  // The basis ends here and the comma has not been read yet. Both this bound and the last basis
  // token must be taken now, as expectComma() moves the cursor on.
  const uint64_t basisEnd = arguments.cursor;
  const StyleToken *last = arguments.tokenBeforeCursor();
  const bool any = last && isWord(*last, u"any");
  int32_t type = 0;
  if (!arguments.expectComma(1) || !arguments.matchCalcSum(type)) {
    // Basis, comma and sum stand or fall together: if the comma or the sum is missing, the cursor
    // goes back to before the basis.
    arguments.cursor = entry;
    arguments.syncTextPosition();
    return false;
  }
  // A calc-size() within another one gets no support note, so a nested use is not announced twice.
  if (!isQuiet(arguments) && !insideOuterCalcSize(arguments)) {
    hintedNote(arguments,
               {CssMessage::calcSizeCompat, CssCounter::css_calc_size_function_compat_msgcount, 3, u"calc-size()", true},
               nameLocation(arguments));
  }
  if (any) {
    // With the basis any, token 0 is the word and token 1 the comma, so the search for size starts
    // at token 2, the start of the sum. In calc-size(any, size * 2) it finds size at once.
    if (StyleToken *size = arguments.findTokenInRange(u"size", 2, arguments.tokenCountOf(), nullptr))
      error(arguments, CssMessage::sizeAfterAnyBasis, cssMessageText(CssMessage::sizeAfterAnyBasis),
            StyleObject::messageLocationOf(*size));
  } else if (basisFlags & 0x1) {
    // Here the search covers just the basis, from token 0 up to basisEnd, so a size in the second
    // argument, where it belongs, is not reported.
    if (StyleToken *size = arguments.findTokenInRange(u"size", 0, basisEnd, nullptr))
      error(arguments, CssMessage::sizeInBasisSum, cssMessageText(CssMessage::sizeInBasisSum),
            StyleObject::messageLocationOf(*size));
  }
  // A misplaced size has been reported by now, but the syntax did match, so the answer stays true.
  return true;
}

bool clamp(StyleObject &arguments) {
  // The note needs a name with a place in the source, and it is given before the arguments are
  // looked at.
  if (legacy(arguments) && StyleObject::hasPlace(arguments.name)) {
    hintedNote(arguments,
               {CssMessage::clampCompat, CssCounter::css_clamp_function_compat_msgcount, 1, u"clamp()", false},
               arguments.getOuterMessageLocation());
  }
  if (!clampBound(arguments)) return false;
  // The middle argument has to be a sum: clamp(none, 5vw, 20px) passes, while clamp(1px, none,
  // 20px) stops here.
  if (!arguments.expectComma(1) || !list(arguments, 1, 1, 1, 0x20, matchCalcSumItem, sumText) ||
      !arguments.expectComma(1))
    return false;
  return clampBound(arguments);
}

// The note about the function comes first and does not depend on whether the argument matches.
bool exp(StyleObject &arguments) {
  gainingNote(arguments, CssMessage::expFunctionUsedCompat, CssCounter::css_exp_function_used_compat_msgcount);
  return typedSum(arguments, false, CssMessage::expArgumentType, styleTypeNumber);
}

bool hypot(StyleObject &arguments) {
  gainingNote(arguments, CssMessage::hypotFunctionUsedCompat, CssCounter::css_hypot_function_used_compat_msgcount);
  return sumList(arguments, 1, 0, 0);
}

bool log(StyleObject &arguments) {
  gainingNote(arguments, CssMessage::logFunctionUsedCompat, CssCounter::css_log_function_used_compat_msgcount);
  // One number, or two when a base is given. matchNumberSum() is used instead of the general sum
  // matcher so that a length or an angle fails as an item.
  return list(arguments, 1, 1, 2, 0, matchNumberSum, cssSentence(CssSentence::numberSumExpected));
}

bool maxMin(StyleObject &arguments) {
  if (legacy(arguments)) {
    // max() and min() share this counter and its limit of 1, so a note for one of them also uses
    // up the note of the other.
    if (noteWanted(arguments, CssCounter::css_max_min_function_compat_msgcount, 1)) {
      StrStore text = cssMessageText(CssMessage::maxMinCompat);
      CssRunContext *checker = arguments.runContext();
      if (checker && checker->extraInformation()) {
        // The hint key is made from the name as written plus "()", which is how one checker serves
        // both functions.
        StrStore key(size_t{0}, arguments.name.text());
        key.appendText(u"()");
        values::appendSupportHint(text, key, 0);
      }
      note(arguments, CssMessage::maxMinCompat, CssCounter::css_max_min_function_compat_msgcount, 1, text,
           arguments.getOuterMessageLocation());
    }
  }
  return sumList(arguments, 1, 0, 0);
}

bool mod(StyleObject &arguments) {
  gainingShorthandNote(arguments, CssMessage::modCompat, CssCounter::css_mod_function_used_compat_msgcount);
  return sumList(arguments, 2, 2, 0x20);
}

bool pow(StyleObject &arguments) {
  gainingNote(arguments, CssMessage::powFunctionUsedCompat, CssCounter::css_pow_function_used_compat_msgcount);
  const bool matched = list(arguments, 1, 2, 2, 0x20, matchNumberSum, cssSentence(CssSentence::numberSumExpected));
  if (matched) setFunctionType(arguments, styleTypeNumber);
  return matched;
}

bool progress(StyleObject &arguments) {
  // Set before the list is matched, since the result is a number whatever the three sums are.
  setFunctionType(arguments, styleTypeNumber);
  hintedNote(arguments,
             {CssMessage::progressCompat, CssCounter::css_progress_exp_used_msgcount, 3, u"progress()", true},
             nameLocation(arguments));
  return sumList(arguments, 3, 3, 0x20);
}

bool random(StyleObject &arguments) {
  hintedNote(arguments,
             {CssMessage::randomCompat, CssCounter::css_random_func_used_msgcount, 3, u"random()", true},
             nameLocation(arguments));
  if (!arguments.tokenized()) arguments.tokenize();
  // The caching option: auto, or a dashed identifier, optionally with element-shared.
  const uint64_t entry = arguments.cursor;
  // If neither form of the option is there, the cursor is put back and the same tokens are read as
  // the first sum. Once an option has matched, the comma after it is required.
  if (arguments.matchKeyword(u"auto") || arguments.matchDashedIdent(1)) {
    // The result is ignored on purpose, as element-shared may be left out.
    arguments.matchKeyword(u"element-shared");
    if (!arguments.expectComma(1)) return false;
  } else {
    arguments.cursor = entry;
  }
  int32_t first = 0;
  if (!arguments.matchCalcSum(first)) return false;
  // The first sum decides the type of the whole function; the second and third are then held
  // against it.
  setFunctionType(arguments, first);
  if (!arguments.expectComma(1)) return false;
  int32_t second = 0;
  if (!arguments.matchCalcSum(second)) return false;
  if (typesClash(first, second)) {
    // The same split as in typedSum(): a quiet trial fails without a message, a loud run reports
    // the clash and goes on to the third sum.
    if (isQuiet(arguments)) return false;
    reportRandomTypes(arguments, first, second, u"second");
  }
  // The third sum is optional, so a missing comma here is a normal end. A comma that is there must
  // be followed by a sum.
  if (arguments.expectComma(0)) {
    // Kept before the sum is tried, because the error about a missing sum is placed at this comma.
    const StyleToken *comma = arguments.tokenBeforeCursor();
    int32_t third = 0;
    if (!arguments.matchCalcSum(third)) {
      if (!isQuiet(arguments) && comma)
        error(arguments, CssMessage::sumAfterComma, cssMessageText(CssMessage::sumAfterComma),
              StyleObject::messageLocationOf(*comma), true);
      return false;
    }
    if (typesClash(first, third)) {
      if (isQuiet(arguments)) return false;
      reportRandomTypes(arguments, first, third, u"third");
    }
  }
  return true;
}

bool rem(StyleObject &arguments) {
  gainingShorthandNote(arguments, CssMessage::remCompat, CssCounter::css_rem_function_used_compat_msgcount);
  return sumList(arguments, 2, 2, 0x20);
}

bool round(StyleObject &arguments) {
  static constexpr const char16_t *strategies[] = {u"nearest", u"up", u"down", u"to-zero", u""};
  gainingShorthandNote(arguments, CssMessage::roundCompat, CssCounter::css_round_function_used_compat_msgcount);
  if (!arguments.tokenized()) arguments.tokenize();
  // The comma is required just after a strategy: round(up, 7px, 2px) consumes "up," and leaves two
  // sums, while round(7px, 2px) starts with the sums directly.
  if (arguments.matchKeywordIn(strategies) && !arguments.expectComma(1)) return false;
  // The second sum may be left out, hence the range of one to two.
  return sumList(arguments, 1, 2, 0);
}

bool sign(StyleObject &arguments) {
  if (noteWanted(arguments, CssCounter::css_sign_function_used_compat_msgcount, 3))
    compatNote(arguments, CssMessage::signFunctionCompat, CssCounter::css_sign_function_used_compat_msgcount, 3,
               shorthandText(arguments, CssMessage::signFunctionCompat));
  int32_t type = 0;
  if (!arguments.matchCalcSum(type)) return false;
  // The sum may have whatever type it likes, since the sign of a length or an angle is a plain
  // number.
  setFunctionType(arguments, styleTypeNumber);
  return true;
}

bool sqrt(StyleObject &arguments) {
  gainingNote(arguments, CssMessage::sqrtFunctionUsedCompat, CssCounter::css_sqrt_function_used_compat_msgcount);
  return typedSum(arguments, false, CssMessage::sqrtArgumentType, styleTypeNumber);
}

// No argument is matched here; the checker just gives the function its number type.
bool siblingNumber(StyleObject &arguments) {
  setFunctionType(arguments, styleTypeNumber);
  return true;
}

bool steps(StyleObject &arguments) {
  if (arguments.tokenCountOf() == 0 || !matchPositiveInteger(arguments)) return false;
  // A step count alone is complete, so steps(4) ends here with true.
  if (!arguments.expectComma(0)) return true;
  if (function_seams::matchStepPosition(arguments)) return true;
  // expectComma() moved past the comma, so one step back puts the cursor on it again. This relies
  // on matchStepPosition() leaving the cursor alone when it fails.
  --arguments.cursor;
  arguments.syncTextPosition();
  return false;
}

bool superellipse(StyleObject &arguments) {
  static constexpr const char16_t *infinities[] = {u"infinity", u"-infinity", u""};
  return arguments.matchValue(infinities, StyleObject::typeKeywords | StyleObject::typeNumber, 0, nullptr);
}

} // namespace function_checkers
