// calc() expressions: <calc-sum>, <calc-product> and <calc-value> over the tokens of a math function's arguments,
// the calc constants, the channel keywords of relative colours and the size keyword of calc-size(), and the type
// algebra that gives an expression its value type with the messages about invalid operations.
#include <string>

#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_scan.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

using namespace style_scan;

namespace {

// Parses math expressions by recursive descent and works out their value type on the way.
// matchCalcSum calls matchCalcProduct, which calls matchCalcValue, which returns to matchCalcSum
// for a parenthesised group; so products bind tighter than sums and chains are read from left to
// right. Each operator passes the types of its two sides to calcSumType or calcProductType. Type 0
// means unknown and silences further type messages, and a type error does not make the match fail.
// All steps share the object's cursor, and its Quiet flag suppresses messages.
constexpr CssCounter divisionCounter = CssCounter::css_calc_divide_withunit_compat_msgcount;

using value_common::isQuiet;

// An unquoted token whose whole text is the one character c.
bool isOperator(const StyleToken *token, char16_t c) {
  if (!token || token->isQuoted()) return false;
  const std::u16string_view text = token->text();
  return text.size() == 1 && text[0] == c;
}

// The dimension types share one inclusive range of codes; the type algebra counts numbers and
// percentages separately.
bool isDimension(int32_t type) { return type >= 100 && type <= 199; }

// A zero written as a number with an optional unit ("0", "-0.0", ".0", "0e5", "0px"); not "0%".
bool isZeroText(std::u16string_view text) {
  size_t i = 0;
  auto white = [&] {
    while (i < text.size() && isCssWhite(text[i])) ++i;
  };
  white();
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  size_t digits = 0;
  while (i < text.size() && text[i] == u'0') ++i, ++digits;
  if (i < text.size() && text[i] == u'.') {
    ++i;
    while (i < text.size() && text[i] == u'0') ++i, ++digits;
  }
  // At least one zero is required, so "." or "px" is not a zero.
  if (digits == 0) return false;
  // The exponent is taken only if digits follow the e. In "0e5" it is skipped as a whole, while in
  // "0em" the position stays at the e and the unit loop below consumes "em".
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    size_t j = i + 1;
    if (j < text.size() && text[j] == u'-') ++j;
    const size_t first = j;
    while (j < text.size() && ascii_names::isDigit(text[j])) ++j;
    if (j > first) i = j;
  }
  while (i < text.size() && ascii_names::isLetter(text[i])) ++i;
  white();
  // Whatever is left over decides: "0.5" stops at the 5 and "0%" at the percent sign, so neither
  // counts as zero.
  return i == text.size();
}

// Does not look at the Quiet flag, so callers must test it first. Without a run context the
// message is dropped.
void addError(StyleObject &object, CssMessage message, const StrStore &text, const StyleToken &at,
              bool idWhenFlagged = false) {
  CssRunContext *checker = object.runContext();
  if (checker) addCssEntry(*checker, 3, message, text, StyleObject::messageLocationOf(at), idWhenFlagged);
}

// The missing operand after the operator op: message located at the operator, or messageHere (the text that adds
// ", with possible error around here or after") located at the token that stands at the cursor.
void reportMissingOperand(StyleObject &object, CssMessage message, CssMessage messageHere, const StyleToken &op) {
  if (isQuiet(object)) return;
  // Expects the cursor where the operand should have begun. At the end of the tokens there is
  // nothing to point at, so the operator serves as the place.
  const StyleToken *at = object.cursor < object.tokens.size() ? &object.tokens[object.cursor] : nullptr;
  const CssMessage reported = at ? messageHere : message;
  addError(object, reported, cssMessageText(reported, {op.text()}), at ? *at : op, true);
}

// Whether the size keyword is allowed: this value, or one it is nested in, is the argument list of calc-size().
bool insideCalcSize(const StyleObject &object) {
  // Climbs through parent only while the value is marked Nested, so a keyword inside max() within
  // calc-size() is still found if each value on the way carries that mark.
  for (const StyleObject *value = &object; value; value = value->parent) {
    if ((value->stateFlags & StyleObject::FunctionArguments) &&
        ascii_names::equalsNoCase(value->name.text(), u"calc-size"))
      return true;
    if (!(value->contextFlags & StyleObject::Nested)) break;
  }
  return false;
}

bool equalsOneOfNoCase(const StyleToken &token, std::initializer_list<std::u16string_view> words) {
  if (token.isQuoted()) return false;
  for (std::u16string_view word : words)
    if (ascii_names::equalsNoCase(token.text(), word)) return true;
  return false;
}

// Ties a constant to its own counter, so that the limit of one note applies to each constant
// separately.
struct ConstantNote {
  CssCounter counter;
  CssMessage message;
  const char16_t *page;
};

constexpr ConstantNote noteE{CssCounter::css_calc_keyword_e_compat_msgcount, CssMessage::calcKeywordE,
                             u"/mdn-css_types_calc-keyword_e"};
constexpr ConstantNote notePi{CssCounter::css_calc_keyword_pi_compat_msgcount, CssMessage::calcKeywordPi,
                              u"/mdn-css_types_calc-keyword_pi"};
constexpr ConstantNote noteNaN{CssCounter::css_calc_keyword_NaN_compat_msgcount, CssMessage::calcKeywordNaN,
                               u"/mdn-css_types_calc-keyword_nan"};
constexpr ConstantNote noteInfinity{CssCounter::css_calc_keyword_infinity_compat_msgcount,
                                    CssMessage::calcKeywordInfinity, u"/mdn-css_types_calc-keyword_infinity"};

void addConstantNote(StyleObject &object, const StyleToken &token) {
  CssRunContext *checker = object.runContext();
  if (!checker || isQuiet(object) || !StyleObject::hasPlace(token) || !markup::isLegacyEnabled(checker->engine)) return;
  const std::u16string_view text = token.text();
  const ConstantNote *note = nullptr;
  if (ascii_names::equalsNoCase(text, u"e"))
    note = &noteE;
  else if (ascii_names::equalsNoCase(text, u"pi"))
    note = &notePi;
  else if (text == u"NaN")
    note = &noteNaN;
  else if (ascii_names::equalsNoCase(text, u"infinity") || ascii_names::equalsNoCase(text, u"-infinity"))
    note = &noteInfinity;
  // The counter is raised only after a constant was recognised, so other words do not use up its
  // single note.
  if (!note || checker->incrementCounter(note->counter) > 1) return;
  StrStore message = cssMessageText(note->message);
  std::u16string address(values::helpAddress(values::HelpAddress::supportSite));
  address += note->page;
  css_run::appendVisitForMoreInfo(checker->engine, message, address.c_str(), 0);
  values::appendMessageLimitNote(message, 1);
  if (addCssEntry(*checker, 3, note->message, message, StyleObject::messageLocationOf(token)) & 1)
    checker->giveBackCount(note->counter);
}

// The math and substitution functions an operand may be: checked as function values, read for their type (var(),
// env(), attr() and if() stay untyped).
constexpr const char16_t *operandFunctions[] = {
    u"calc",      u"-webkit-calc", u"-moz-calc",     u"clamp",         u"min",  u"max",   u"var", u"env", u"attr",
    u"sign",      u"abs",          u"round",         u"mod",           u"rem",  u"sin",   u"cos", u"tan", u"asin",
    u"acos",      u"atan",         u"atan2",         u"pow",           u"sqrt", u"hypot", u"log", u"exp", u"progress",
    u"calc-size", u"random",       u"sibling-count", u"sibling-index", u"if",   u""};

bool isOperandFunction(StyleToken &token) {
  if (token.isQuoted() || (token.tokenFlags & StyleToken::notFunctionCall)) return false;
  return token.isFunctionNamedOneOf(operandFunctions);
}

// The typed tests of one operand token, without messages: the value type it has, or -1 when no test accepts it.
int32_t operandType(StyleObject &object, StyleToken &token) {
  StyleChecker *checker = object.getStyleChecker();
  if (!checker) return -1;
  // A nested math function is checked as a function value of its own; its token carries the type it found.
  if (isOperandFunction(token)) {
    // The result may be 0 for a function whose type is unknown. That still counts as an accepted
    // operand, unlike -1.
    checker->checkFunctionToken(object, token, nullptr, 0);
    return token.valueType;
  }
  // The tests below are only probes: several may reject the token before one accepts it. They run
  // with Quiet set, and afterwards both flag words are restored and pending errors are cut back to
  // the earlier count, so that failed probes leave no trace there.
  const uint32_t saved = object.contextFlags;
  const uint32_t savedState = object.stateFlags;
  const size_t savedErrors = object.pendingErrorCount();
  object.contextFlags |= StyleObject::Quiet;
  int32_t type = -1;
  uint32_t flags = 0;
  uint64_t longFlags = 0;
  const uint32_t start = 0;
  // The first test that accepts the token decides, so the order matters: a token that passes as a
  // number is never tried as a length.
  if (checker->isStyleNumber(&object, token, nullptr, &flags, 0))
    type = styleTypeNumber;
  else if (checker->isStyleLength(&object, &token, 0, &longFlags, 0))
    type = styleTypeLength;
  else if (checker->isStylePercentage(&object, token, nullptr, &longFlags, 0))
    type = styleTypePercentage;
  else if (checker->isStyleAngle(&object, token, &start, &flags, 0))
    type = styleTypeAngle;
  else if (checker->isStyleTime(&object, token, &flags, 0, 1))
    type = styleTypeTime;
  else if (checker->isStyleFrequency(&object, token, &flags, 0))
    type = styleTypeFrequency;
  else if (checker->isStyleResolution(&object, token, &flags, 2))
    type = styleTypeResolution;
  object.contextFlags = saved;
  object.stateFlags = savedState;
  object.truncatePendingErrors(savedErrors);
  // A type already stored on the token is kept, though the caller still gets the one found here.
  if (type > 0 && token.valueType == 0) token.valueType = type;
  return type;
}

} // namespace

// --- the type algebra ----------------------------------------------------------------------------------------------

int32_t StyleObject::calcSumType(int32_t a, const StyleToken &op, int32_t b) {
  // An unknown side, such as a var() without a type, makes the sum unknown without a message,
  // since nothing can be said about its units.
  if (a == 0 || b == 0) return 0;
  const int nNum = (a == styleTypeNumber) + (b == styleTypeNumber);
  const int nDim = isDimension(a) + isDimension(b);
  const int nPct = (a == styleTypePercentage) + (b == styleTypePercentage);
  auto report = [&](CssMessage message) {
    if (isQuiet(*this)) return;
    addError(*this, message, cssMessageText(message, {valueTypeName(a), valueTypeName(b)}), op, true);
  };
  // A number cannot be added to a dimension or a percentage: "1 + 2px" is reported at the
  // operator. The result is 0, so later operators in the same chain do not report it again.
  if (nNum == 1) {
    const int32_t other = a == styleTypeNumber ? b : a;
    if (isDimension(other) || other == styleTypePercentage)
      report(CssMessage::calcOperandTypes);
    return 0;
  }
  // A percentage gives way to the dimension beside it, so "50% + 10px" has the type of 10px.
  if (nPct == 1 && nDim == 1) return isDimension(a) ? a : b;
  if (nNum == 2) return styleTypeNumber;
  if (nDim == 2) {
    if (a == b) return a;
    report(CssMessage::calcUnitMixing);
    return 0;
  }
  return 0;
}

int32_t StyleObject::calcProductType(int32_t a, const StyleToken &op, int32_t b) {
  // Leaves before the division note as well, so dividing by an operand of unknown type adds no
  // message.
  if (a == 0 || b == 0) return 0;
  const int nNum = (a == styleTypeNumber) + (b == styleTypeNumber);
  const int nDim = isDimension(a) + isDimension(b);
  const int nPct = (a == styleTypePercentage) + (b == styleTypePercentage);
  const bool divide = isOperator(&op, u'/');
  CssRunContext *checker = runContext();
  // Tests neither Quiet nor the run context; both uses below do that before calling it.
  auto reportOperation = [&](CssMessage message) {
    addError(*this, message, cssMessageText(message, {valueTypeName(a), op.text(), valueTypeName(b)}), op);
  };

  int32_t result = 0;
  bool valid = true;
  // Covers both operators and either order: "2 * 10px" and "10px / 2" take the type of 10px.
  if (nNum == 1 && nDim == 1) {
    result = isDimension(a) ? a : b;
  } else if (nNum == 2) {
    result = styleTypeNumber;
  } else if (nPct == 1 && nNum == 1) {
    // The algebra as it stands: a percentage times a number is a percentage, a number times a percentage unknown.
    result = a == styleTypePercentage ? styleTypePercentage : 0;
  } else if (divide && nDim == 2) {
    valid = a == b;
    result = valid ? styleTypeNumber : 0;
  } else if (divide) {
    result = a == styleTypePercentage && b == styleTypeLength ? styleTypeNumber : 0;
  } else {
    // Only multiplications get here. Without a number on either side, as in "2px * 3px", the
    // product is reported and its type becomes unknown.
    if (nNum == 0 && !isQuiet(*this) && checker) {
      reportOperation(CssMessage::calcProductUnitless);
    }
    return 0;
  }
  // Division by anything but a plain number gets a note, even when the types allow it. At most
  // three are added; the count is handed back when the low bit of addCssEntry's result is set.
  if (divide && b != styleTypeNumber && !isQuiet(*this) && checker) {
    if (checker->incrementCounter(divisionCounter) <= 3) {
      StrStore text = cssMessageText(CssMessage::divisionNote);
      if (checker->extraInformation()) values::appendSupportHintText(text, u"calc-size()", 0);
      values::appendMessageLimitNote(text, 3);
      if (addCssEntry(*checker, 3, CssMessage::divisionNote, text, messageLocationOf(op)) & 1)
        checker->giveBackCount(divisionCounter);
    }
  }
  if (!valid && !isQuiet(*this) && checker) {
    reportOperation(CssMessage::calcProductInvalid);
  }
  return result;
}

// --- the productions -----------------------------------------------------------------------------------------------

bool StyleObject::matchCalcSum(int32_t &type) {
  // In "1 + 2 * 3px" the first product yields a number and the second, read whole, a dimension.
  // calcSumType then reports the mix and returns 0, yet the sum still matches.
  if (!tokenized()) tokenize();
  int32_t running = 0;
  if (!matchCalcProduct(running)) return false;
  type = running;
  for (;;) {
    if (cursor >= tokens.size()) return true;
    const uint64_t at = cursor;
    StyleToken &op = tokens[cursor];
    if (!isOperator(&op, u'+') && !isOperator(&op, u'-')) {
      syncTextPosition();
      return true;
    }
    ++cursor;
    int32_t operand = 0;
    if (!matchCalcProduct(operand)) {
      reportMissingOperand(*this, CssMessage::calcSumOperand, CssMessage::calcSumOperandHere, op);
      // Rewinds to the operator, not to the start of the sum. When the very first product fails
      // there is no rewind here; a caller that needs one keeps its own start position, as
      // matchCalcValue does for groups.
      cursor = at;
      syncTextPosition();
      return false;
    }
    running = calcSumType(running, op, operand);
    type = running;
  }
}

bool StyleObject::matchCalcProduct(int32_t &type) {
  if (!matchCalcValue(type)) return false;
  for (;;) {
    if (cursor >= tokens.size()) return true;
    StyleToken &op = tokens[cursor];
    const bool divide = isOperator(&op, u'/');
    if (!divide && !isOperator(&op, u'*')) {
      syncTextPosition();
      return true;
    }
    ++cursor;
    // Looks ahead at the divisor's own text before it is parsed, so only a literal zero is caught;
    // a group such as "(0)" begins with a parenthesis and passes. Matching goes on after the
    // message.
    if (divide && !isQuiet(*this) && cursor < tokens.size()) {
      const StyleToken &divisor = tokens[cursor];
      if (!divisor.isQuoted() && isZeroText(divisor.text())) {
        CssRunContext *checker = runContext();
        if (checker)
          addError(*this, CssMessage::calcDivisionByZero, cssMessageText(CssMessage::calcDivisionByZero), divisor,
                   true);
      }
    }
    int32_t operand = 0;
    if (!matchCalcValue(operand)) {
      reportMissingOperand(*this, CssMessage::calcProductOperand, CssMessage::calcProductOperandHere, op);
      // The cursor is not moved back to the operator here. matchCalcSum then handles the failure
      // for its own operator, and matchCalcValue for its opening parenthesis.
      return false;
    }
    type = calcProductType(type, op, operand);
  }
}

bool StyleObject::matchCalcKeyword(int32_t &type) {
  if (!tokenized()) tokenize();
  if (cursor >= tokens.size()) return false;
  StyleToken &token = tokens[cursor];
  if (token.isQuoted()) return false;
  struct Channels {
    uint32_t bit;
    std::initializer_list<std::u16string_view> words;
  };
  // Each row opens its words only while its bit is set in contextFlags. A channel match leaves
  // type untouched; the callers here start from 0, so a channel counts as unknown and the type
  // algebra stays silent about it.
  const Channels channels[] = {{0x1000000, {u"h", u"s", u"l", u"alpha"}}, {0x8000000, {u"h", u"w", u"b", u"alpha"}},
                               {0x2000000, {u"l", u"a", u"b", u"alpha"}}, {0x4000000, {u"l", u"c", u"h", u"alpha"}},
                               {0x800000, {u"r", u"g", u"b", u"alpha"}},  {0x10000000, {u"x", u"y", u"z", u"alpha"}}};
  for (const Channels &c : channels) {
    if ((contextFlags & c.bit) && equalsOneOfNoCase(token, c.words)) {
      ++cursor;
      syncTextPosition();
      return true;
    }
  }
  if (equalsOneOfNoCase(token, {u"e", u"pi", u"infinity", u"-infinity", u"NaN"})) {
    ++cursor;
    syncTextPosition();
    setTokenValueType(token, styleTypeNumber);
    type = styleTypeNumber;
    const std::u16string_view text = token.text();
    // A different spelling such as "nan" is still accepted as a number; only its case is reported.
    if (ascii_names::equalsNoCase(text, u"NaN") && text != u"NaN" && !isQuiet(*this)) {
      CssRunContext *checker = runContext();
      if (checker)
        addError(*this, CssMessage::calcNaNCase, cssMessageText(CssMessage::calcNaNCase), token);
    }
    addConstantNote(*this, token);
    return true;
  }
  // Outside calc-size() the word is refused, and matchCalcValue goes on to test it as an ordinary
  // operand. Like the channels, it sets no type.
  if (insideCalcSize(*this) && equalsOneOfNoCase(token, {u"size"})) {
    ++cursor;
    syncTextPosition();
    return true;
  }
  return false;
}

bool StyleObject::matchCalcValue(int32_t &type) {
  if (!tokenized()) tokenize();
  if (matchCalcKeyword(type)) return true;
  if (cursor >= tokens.size()) return false;
  // The cursor steps past the token before it is known to fit, so failing paths that want the
  // operand's start restore it from here.
  const uint64_t at = cursor;
  StyleToken &token = tokens[cursor++];

  if (isOperator(&token, u'(')) {
    CssValuePhase *checker = valuePhase();
    // Groups deeper than the nesting bound are taken unchecked, up to their ")".
    if (checker && !checker->enterNesting(token, isQuiet(*this))) {
      skipToGroupEnd();
      // The contents were skipped, not read, so the type must be unknown.
      type = 0;
      return true;
    }
    // Covers every return below, including the failing ones, and is created only after the level
    // was entered.
    const NestingExit leave{checker};
    if (!matchCalcSum(type)) {
      if (!isQuiet(*this) && checker)
        addError(*this, CssMessage::calcGroupSum, cssMessageText(CssMessage::calcGroupSum), token, true);
      cursor = at;
      syncTextPosition();
      return false;
    }
    if (cursor >= tokens.size()) {
      if (!isQuiet(*this) && checker)
        addError(*this, CssMessage::calcRightParenthesisAfter, cssMessageText(CssMessage::calcRightParenthesisAfter),
                 tokens.back(), true);
      return false;
    }
    if (isOperator(&tokens[cursor], u')')) {
      ++cursor;
      syncTextPosition();
      return true;
    }
    if (!isQuiet(*this) && checker)
      addError(*this, CssMessage::calcRightParenthesisHere, cssMessageText(CssMessage::calcRightParenthesisHere),
               tokens[cursor], true);
    cursor = at;
    syncTextPosition();
    return false;
  }

  const int32_t found = operandType(*this, token);
  // Zero is included on purpose: an operand such as var() can be valid while its type is unknown.
  if (found >= 0) {
    type = found;
    syncTextPosition();
    return true;
  }
  // anchor() is checked as a function value of its own and read for its type.
  if ((token.tokenFlags & StyleToken::notFunctionCall) == 0 && token.isFunction() &&
      token.isFunctionNamed(u"anchor", nullptr)) {
    StyleChecker *checker = getStyleChecker();
    if (checker) checker->checkFunctionToken(*this, token, nullptr, 0);
    type = token.valueType;
    syncTextPosition();
    return true;
  }
  cursor = at;
  return false;
}

// Sets bit 0 of flags only when the basis is a calculation; keywords and a nested calc-size()
// leave flags as they were, so the caller can tell the two kinds apart.
bool StyleObject::matchCalcSizeBasis(uint8_t &flags) {
  if (!tokenized()) tokenize();
  if (cursor < tokens.size() && equalsOneOfNoCase(tokens[cursor], {u"any"})) {
    ++cursor;
    syncTextPosition();
    return true;
  }
  if (cursor < tokens.size() && equalsOneOfNoCase(tokens[cursor], {u"auto", u"content", u"fit-content", u"min-content",
                                                                   u"max-content", u"stretch"})) {
    ++cursor;
    syncTextPosition();
    return true;
  }
  // Must come before matchCalcSum, which also accepts calc-size() as an operand and would then set
  // the flag.
  if (cursor < tokens.size() && tokens[cursor].isFunctionNamed(u"calc-size", nullptr)) {
    StyleChecker *checker = getStyleChecker();
    if (checker) checker->checkFunctionToken(*this, tokens[cursor], nullptr, 0);
    ++cursor;
    syncTextPosition();
    return true;
  }
  // The sum's type is not passed on; callers learn only that a sum was matched.
  int32_t dropped = 0;
  const bool sum = matchCalcSum(dropped);
  if (sum) flags |= 0x1;
  return sum;
}
