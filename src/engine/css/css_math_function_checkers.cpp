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

constexpr int32_t categoryGeneral = 16;
constexpr int32_t categoryParsing = 59;

constexpr const char16_t *sumText = u"<calc-sum> value";
constexpr const char16_t *numberSumText = u"<calc-sum> value that resolves to a <number>";

bool legacy(StyleObject &arguments) {
  CssRunContext *checker = arguments.runContext();
  return checker && checker->legacyMessages();
}

int32_t idWhenEnabled(StyleObject &arguments, int32_t id) {
  CssRunContext *checker = arguments.runContext();
  return checker ? checker->messageId(id) : -1;
}

// The compatibility link of the function (extra information only).
void appendCompat(StyleObject &arguments, StrStore &text) { arguments.appendCompatLink(text, nullptr); }

// A note with the function's compatibility link at the whole function.
void compatNote(StyleObject &arguments, int32_t id, CssCounter counter, uint32_t limit, StrStore text) {
  appendCompat(arguments, text);
  note(arguments, id, counter, limit, text, arguments.getOuterMessageLocation());
}

void gainingNote(StyleObject &arguments, CssMessage message, CssCounter counter) {
  if (!legacy(arguments) || !noteWanted(arguments, counter, 1)) return;
  StrStore text = cssMessageText(message);
  appendCompat(arguments, text);
  addCountedNote(arguments, cssNote(message, 3, 1), counter, text, arguments.getOuterMessageLocation());
}

// The same for a function whose text names it after the shorthand note.
void gainingShorthandNote(StyleObject &arguments, int32_t id, CssCounter counter, const char16_t *rest) {
  if (!legacy(arguments) || !noteWanted(arguments, counter, 1)) return;
  compatNote(arguments, id, counter, 1, shorthandText(arguments, rest));
}

// "The <name>() function requires a <number>[ or <angle>] but a <type> was provided." at the whole function.
void reportArgumentType(StyleObject &arguments, bool angleAllowed, int32_t type, int32_t id) {
  StrStore text(u"The ");
  const std::u16string_view name = arguments.name.text();
  text.appendChars(name.data(), name.size());
  text.appendText(angleAllowed ? u"() function requires a <number> or <angle> but a "
                               : u"() function requires a <number> but a ");
  text.appendText(valueTypeName(type));
  text.appendText(u" was provided.");
  error(arguments, text, idWhenEnabled(arguments, id), categoryGeneral, arguments.getOuterMessageLocation());
}

// One <calc-sum> of the types accepted (unknown always); another type is an error that keeps the answer.
bool typedSum(StyleObject &arguments, bool angleAllowed, int32_t id, int32_t functionType) {
  int32_t type = 0;
  if (!arguments.matchCalcSum(type)) return false;
  const bool fits = type == 0 || type == styleTypeNumber || (angleAllowed && type == styleTypeAngle);
  if (!fits) {
    if (isQuiet(arguments)) return false;
    reportArgumentType(arguments, angleAllowed, type, id);
  }
  setFunctionType(arguments, functionType);
  return true;
}

bool matchNumberSum(StyleObject &object) {
  const uint64_t entry = object.cursor;
  int32_t type = 0;
  if (object.matchCalcSum(type) && (type == 0 || type == styleTypeNumber)) {
    object.syncTextPosition();
    return true;
  }
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

bool sumList(StyleObject &arguments, uint64_t minimum, int64_t maximum, uint32_t flags) {
  return list(arguments, 1, minimum, maximum, flags, matchCalcSumItem, sumText);
}

// The first or third argument of clamp(): none (with its support note) or one <calc-sum>.
bool clampBound(StyleObject &arguments) {
  StyleToken *token = arguments.tokenAtCursor();
  if (token && arguments.matchKeyword(u"none")) {
    arguments.addSupportNote(*token, 2025051600, nullptr, u"for clamp()", 0);
    return true;
  }
  return list(arguments, 1, 1, 1, 0x20, matchCalcSumItem, u"\"<calc-sum> | none\" value");
}

// Whether an enclosing value holds the arguments of a calc-size() (looked for while the values are nested).
bool insideOuterCalcSize(const StyleObject &arguments) {
  if ((arguments.contextFlags & StyleObject::Nested) == 0) return false;
  for (const StyleObject *value = arguments.parent; value; value = value->parent) {
    if ((value->stateFlags & StyleObject::FunctionArguments) &&
        ascii_names::equalsNoCase(value->name.text(), u"calc-size"))
      return true;
    if ((value->contextFlags & StyleObject::Nested) == 0) break;
  }
  return false;
}

// The text of "The type of the first <calc-sum> (A) does not match the type of the <which> <calc-sum> (B)."
void reportRandomTypes(StyleObject &arguments, int32_t a, int32_t b, const char16_t *which) {
  StrStore text(u"The type of the first <calc-sum> (");
  text.appendText(valueTypeName(a));
  text.appendText(u") does not match the type of the ");
  text.appendText(which);
  text.appendText(u" <calc-sum> (");
  text.appendText(valueTypeName(b));
  text.appendText(u").");
  error(arguments, text, -1, categoryGeneral, StyleObject::messageLocationOf(arguments.value));
}

bool typesClash(int32_t a, int32_t b) {
  return a != 0 && b != 0 && a != b && a != styleTypePercentage && b != styleTypePercentage;
}

} // namespace

namespace function_checkers {

bool abs(StyleObject &arguments) {
  if (noteWanted(arguments, CssCounter::css_abs_function_used_compat_msgcount, 3))
    compatNote(arguments, css_ids::msgCssAbsFunctionUsedCompat, CssCounter::css_abs_function_used_compat_msgcount, 3,
               shorthandText(arguments, u"abs() function has limited support."));
  int32_t type = 0;
  if (!arguments.matchCalcSum(type)) return false;
  setFunctionType(arguments, type);
  return true;
}

bool trigonometric(StyleObject &arguments) { return typedSum(arguments, true, 2025061001, styleTypeNumber); }

bool inverseTrigonometric(StyleObject &arguments) { return typedSum(arguments, false, 2025061002, styleTypeAngle); }

bool atan2(StyleObject &arguments) {
  const bool matched = sumList(arguments, 2, 2, 0x20);
  if (matched) setFunctionType(arguments, styleTypeAngle);
  return matched;
}

bool calc(StyleObject &arguments) {
  int32_t type = 0;
  if (arguments.matchCalcSum(type)) {
    if (CssRunContext *run = arguments.runContext()) css_notes::addCalcFontSizeNote(*run, arguments);
    setFunctionType(arguments, type);
    return true;
  }
  if (!isQuiet(arguments) && arguments.tokenCountOf() > 0 && arguments.tokens[0].isQuoted())
    error(arguments, StrStore(u"The calc() function is numbers-based and does not operate on strings."),
          idWhenEnabled(arguments, css_ids::msgCalcFunctionNumbersBasedDoes), 0,
          StyleObject::messageLocationOf(arguments.tokens[0]));
  return false;
}

bool calcSize(StyleObject &arguments) {
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  uint8_t basisFlags = 0;
  if (!arguments.matchCalcSizeBasis(basisFlags)) {
    arguments.cursor = entry;
    return false;
  }
  const uint64_t basisEnd = arguments.cursor;
  const StyleToken *last = arguments.tokenBeforeCursor();
  const bool any = last && isWord(*last, u"any");
  int32_t type = 0;
  if (!arguments.expectComma(1) || !arguments.matchCalcSum(type)) {
    arguments.cursor = entry;
    arguments.syncTextPosition();
    return false;
  }
  if (!isQuiet(arguments) && !insideOuterCalcSize(arguments)) {
    hintedNote(arguments,
               {css_ids::msgCssCalcSizeFunctionCompat, CssCounter::css_calc_size_function_compat_msgcount, 3,
                u"\"calc-size()\" function has limited support.", u"calc-size()", true},
               nameLocation(arguments));
  }
  if (any) {
    if (StyleToken *size = arguments.findTokenInRange(u"size", 2, arguments.tokenCountOf(), nullptr))
      error(arguments,
            StrStore(u"Cannot use the \"size\" keyword here because \"any\" was used for <calc-size-basis> in the "
                     u"first calc-size() argument."),
            css_ids::msgCannotUseSizeKeywordHere, categoryGeneral, StyleObject::messageLocationOf(*size));
  } else if (basisFlags & 0x1) {
    if (StyleToken *size = arguments.findTokenInRange(u"size", 0, basisEnd, nullptr))
      error(arguments,
            StrStore(u"Cannot use the \"size\" keyword in a <calc-sum> here (when <calc-sum> is the first calc-size() "
                     u"argument)."),
            css_ids::msgCannotUseSizeKeywordCalc, categoryGeneral, StyleObject::messageLocationOf(*size));
  }
  return true;
}

bool clamp(StyleObject &arguments) {
  if (legacy(arguments) && StyleObject::hasPlace(arguments.name)) {
    hintedNote(arguments,
               {css_ids::msgCssClampFunctionCompat, CssCounter::css_clamp_function_compat_msgcount, 1,
                u"The clamp() function is gaining support but may not yet be widely supported.", u"clamp()", false},
               arguments.getOuterMessageLocation());
  }
  if (!clampBound(arguments)) return false;
  if (!arguments.expectComma(1) || !list(arguments, 1, 1, 1, 0x20, matchCalcSumItem, sumText) ||
      !arguments.expectComma(1))
    return false;
  return clampBound(arguments);
}

bool exp(StyleObject &arguments) {
  gainingNote(arguments, CssMessage::expFunctionUsedCompat, CssCounter::css_exp_function_used_compat_msgcount);
  return typedSum(arguments, false, 2025061004, styleTypeNumber);
}

bool hypot(StyleObject &arguments) {
  gainingNote(arguments, CssMessage::hypotFunctionUsedCompat, CssCounter::css_hypot_function_used_compat_msgcount);
  return sumList(arguments, 1, 0, 0);
}

bool log(StyleObject &arguments) {
  gainingNote(arguments, CssMessage::logFunctionUsedCompat, CssCounter::css_log_function_used_compat_msgcount);
  return list(arguments, 1, 1, 2, 0, matchNumberSum, numberSumText);
}

bool maxMin(StyleObject &arguments) {
  if (legacy(arguments)) {
    if (noteWanted(arguments, CssCounter::css_max_min_function_compat_msgcount, 1)) {
      StrStore text(u"The max() and min() functions are gaining support but may not yet be widely supported.");
      CssRunContext *checker = arguments.runContext();
      if (checker && checker->extraInformation()) {
        StrStore key(size_t{0}, arguments.name.text());
        key.appendText(u"()");
        values::appendSupportHint(text, key, 0);
      }
      note(arguments, css_ids::msgCssMaxMinFunctionCompat, CssCounter::css_max_min_function_compat_msgcount, 1, text,
           arguments.getOuterMessageLocation());
    }
  }
  return sumList(arguments, 1, 0, 0);
}

bool mod(StyleObject &arguments) {
  gainingShorthandNote(arguments, css_ids::msgCssModFunctionUsedCompat,
                       CssCounter::css_mod_function_used_compat_msgcount,
                       u"mod() function is gaining support but may not yet be widely supported.");
  return sumList(arguments, 2, 2, 0x20);
}

bool pow(StyleObject &arguments) {
  gainingNote(arguments, CssMessage::powFunctionUsedCompat, CssCounter::css_pow_function_used_compat_msgcount);
  const bool matched = list(arguments, 1, 2, 2, 0x20, matchNumberSum, numberSumText);
  if (matched) setFunctionType(arguments, styleTypeNumber);
  return matched;
}

bool progress(StyleObject &arguments) {
  setFunctionType(arguments, styleTypeNumber);
  hintedNote(arguments,
             {css_ids::msgCssProgressExpUsed, CssCounter::css_progress_exp_used_msgcount, 3,
              u"\"progress()\" feature has limited support.", u"progress()", true},
             nameLocation(arguments));
  return sumList(arguments, 3, 3, 0x20);
}

bool random(StyleObject &arguments) {
  hintedNote(arguments,
             {css_ids::msgCssRandomFuncUsed, CssCounter::css_random_func_used_msgcount, 3,
              u"random() function has limited support.", u"random()", true},
             nameLocation(arguments));
  if (!arguments.tokenized()) arguments.tokenize();
  // The caching option: auto, or a dashed identifier, optionally with element-shared.
  const uint64_t entry = arguments.cursor;
  if (arguments.matchKeyword(u"auto") || arguments.matchDashedIdent(1)) {
    arguments.matchKeyword(u"element-shared");
    if (!arguments.expectComma(1)) return false;
  } else {
    arguments.cursor = entry;
  }
  int32_t first = 0;
  if (!arguments.matchCalcSum(first)) return false;
  setFunctionType(arguments, first);
  if (!arguments.expectComma(1)) return false;
  int32_t second = 0;
  if (!arguments.matchCalcSum(second)) return false;
  if (typesClash(first, second)) {
    if (isQuiet(arguments)) return false;
    reportRandomTypes(arguments, first, second, u"second");
  }
  if (arguments.expectComma(0)) {
    const StyleToken *comma = arguments.tokenBeforeCursor();
    int32_t third = 0;
    if (!arguments.matchCalcSum(third)) {
      if (!isQuiet(arguments) && comma)
        error(arguments, StrStore(u"Expected <calc-sum> value after comma."),
              idWhenEnabled(arguments, css_ids::msgExpectedCalcSumValueAfter), categoryParsing,
              StyleObject::messageLocationOf(*comma));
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
  gainingShorthandNote(arguments, css_ids::msgCssRemFunctionUsedCompat,
                       CssCounter::css_rem_function_used_compat_msgcount,
                       u"rem() function is gaining support but may not yet be widely supported.");
  return sumList(arguments, 2, 2, 0x20);
}

bool round(StyleObject &arguments) {
  static constexpr const char16_t *strategies[] = {u"nearest", u"up", u"down", u"to-zero", u""};
  gainingShorthandNote(arguments, css_ids::msgCssRoundFunctionUsedCompat,
                       CssCounter::css_round_function_used_compat_msgcount,
                       u"round() function is gaining support but may not yet be widely supported.");
  if (!arguments.tokenized()) arguments.tokenize();
  if (arguments.matchKeywordIn(strategies) && !arguments.expectComma(1)) return false;
  return sumList(arguments, 1, 2, 0);
}

bool sign(StyleObject &arguments) {
  if (noteWanted(arguments, CssCounter::css_sign_function_used_compat_msgcount, 3))
    compatNote(arguments, css_ids::msgCssSignFunctionUsedCompat, CssCounter::css_sign_function_used_compat_msgcount, 3,
               shorthandText(arguments, u"sign() function has limited support."));
  int32_t type = 0;
  if (!arguments.matchCalcSum(type)) return false;
  setFunctionType(arguments, styleTypeNumber);
  return true;
}

bool sqrt(StyleObject &arguments) {
  gainingNote(arguments, CssMessage::sqrtFunctionUsedCompat, CssCounter::css_sqrt_function_used_compat_msgcount);
  return typedSum(arguments, false, 2025061003, styleTypeNumber);
}

bool siblingNumber(StyleObject &arguments) {
  setFunctionType(arguments, styleTypeNumber);
  return true;
}

bool steps(StyleObject &arguments) {
  if (arguments.tokenCountOf() == 0 || !matchPositiveInteger(arguments)) return false;
  if (!arguments.expectComma(0)) return true;
  if (function_seams::matchStepPosition(arguments)) return true;
  --arguments.cursor;
  arguments.syncTextPosition();
  return false;
}

bool superellipse(StyleObject &arguments) {
  static constexpr const char16_t *infinities[] = {u"infinity", u"-infinity", u""};
  return arguments.matchValue(infinities, StyleObject::typeKeywords | StyleObject::typeNumber, 0, nullptr);
}

} // namespace function_checkers
