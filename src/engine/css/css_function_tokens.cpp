// Function-token productions (a function with a given name at the cursor, its arguments checked by the dispatcher),
// the note about white space between a function name and its parenthesis, <dashed-ident> with its ident() fallback,
// the plain custom identifier, and the token pass after a value check: function tokens no production checked, and
// tokens whose type is not the type the grammar expected.
#include <string>
#include <string_view>

#include "engine/css/css_functions.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_scan.h"

using namespace style_scan;

namespace {


using value_common::isQuiet;

// Takes function tokens in two stages. While a value is matched, a production accepts the token at
// the cursor by its name and sends it to the StyleChecker, which checks the arguments. Afterwards
// a pass over all tokens checks the functions not yet examined and notes types that differ from
// the expected ones. The flags and value types stored on each token link the stages, so the pass
// has to run after the productions.
bool isFunctionToken(StyleToken &token) {
  if (token.isQuoted() || (token.tokenFlags & StyleToken::notFunctionCall) != 0) return false;
  return (token.tokenFlags & StyleToken::functionCall) != 0 || token.isFunction();
}

// A function token at the cursor that passes nameTest is taken and its arguments checked.
template <typename NameTest> bool matchFunctionToken(StyleObject &object, NameTest nameTest) {
  if (!object.tokenized()) object.tokenize();
  if (object.cursor >= object.tokens.size()) return false;
  StyleToken &token = object.tokens[object.cursor];
  if (!isFunctionToken(token)) return false;
  // The cursor is already behind the token while its arguments are checked; a name that does not
  // fit moves it back by one.
  ++object.cursor;
  if (nameTest(token)) {
    if (StyleChecker *checker = object.getStyleChecker()) checker->checkFunctionToken(object, token, nullptr, 0);
    object.syncTextPosition();
    return true;
  }
  --object.cursor;
  return false;
}

// A zero for the <time> hint: an optional sign, zeros with an optional fraction of zeros and an exponent.
bool isPlainZero(std::u16string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  size_t zeros = 0;
  while (i < text.size() && text[i] == u'0') ++i, ++zeros;
  if (i < text.size() && text[i] == u'.') {
    ++i;
    while (i < text.size() && text[i] == u'0') ++i, ++zeros;
  }
  // At least one zero is needed on either side of the point, so a lone sign or point is refused.
  if (zeros == 0) return false;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    const size_t first = i;
    while (i < text.size() && ascii_names::isDigit(text[i])) ++i;
    // An exponent needs a digit: 0e is refused, while +.0e3 passes with one zero after the point
    // and 3 as its exponent.
    if (i == first) return false;
  }
  // Anything left over means it was not a plain zero: for 0s the scan stops at the s.
  return i == text.size();
}

} // namespace

bool StyleObject::matchFunction(std::u16string_view functionName) {
  return matchFunctionToken(*this, [&](StyleToken &token) { return token.isFunctionNamed(functionName, nullptr); });
}

bool StyleObject::matchFunctionIn(const char16_t *const *names) {
  return matchFunctionToken(*this, [&](StyleToken &token) { return token.isFunctionNamedOneOf(names); });
}

void StyleObject::noteSpaceBeforeParenthesis(const StyleToken *token, std::u16string_view functionName,
                                             uint32_t flags) {
  if (!token || isQuiet(*this) || token->isQuoted() || !ascii_names::equalsNoCase(token->text(), functionName)) return;
  // Without bit 1 the cursor must stand on the token after the name, and that token must be an
  // unquoted opening parenthesis. With the bit set the caller answers for this.
  if (!(flags & 1)) {
    const StyleToken *next = cursor < tokens.size() ? &tokens[cursor] : nullptr;
    if (!next || next->isQuoted() || next->text() != u"(") return;
  }
  CssRunContext *checker = runContext();
  if (!checker) return;
  std::u16string lowered(token->text());
  for (char16_t &c : lowered) c = ascii_names::lower(c);
  Location where = messageLocationOf(*token);
  // Widens the marked place over one space and the parenthesis: for rgb ( the length goes from 3
  // to 5. A place without a length is left as it is.
  if (where.length > 0) where.length += 2;
  addCssEntry(*checker, 3, CssMessage::spaceBeforeParenthesis,
              cssMessageText(CssMessage::spaceBeforeParenthesis, {lowered}), where, true);
}

// Bit 1 of the flags refuses a bare --. When the token is no dashed identifier, an ident() call is
// taken instead, and the name it would build is not tested for its dashes here.
bool StyleObject::matchDashedIdent(uint32_t flags) {
  if (!tokenized()) tokenize();
  if (cursor >= tokens.size()) return false;
  StyleToken &token = tokens[cursor];
  if ((flags & 1) && !token.isQuoted() && token.text() == u"--") return false;
  if (isCssDashedIdent(token)) {
    ++cursor;
    syncTextPosition();
    return true;
  }
  return matchFunction(u"ident");
}

bool StyleObject::matchDashedIdentValue(StyleObject &object) { return object.matchDashedIdent(0); }

// --- the token pass after a value check ----------------------------------------------------------------------------

void checkRemainingFunctionToken(StyleObject &value, StyleToken &token) {
  // Keeps a function from being checked or reported twice. The runner sets the examined flag only
  // outside quiet runs, so a function seen just in a trial is still checked here.
  if (token.tokenFlags & (function_token::argumentsExamined | function_token::invalidReported)) return;
  StyleChecker *checker = value.getStyleChecker();
  // The productions pass no options; only this late pass asks for unknown functions to be
  // reported.
  if (checker) checker->checkFunctionToken(value, token, nullptr, SubValueCheck::ReportUnknownFunction);
}

// Expects a token whose expected type is set, which the caller tests. A token with no value type
// of its own, or with a conflict flag, gets no note.
void addValueTypeMismatchNote(StyleObject &value, StyleToken &token) {
  if (token.tokenFlags & (StyleToken::expectedTypeConflict | StyleToken::valueTypeConflict)) return;
  if (token.valueType == 0 || token.valueType == token.expectedValueType || isQuiet(value)) return;
  CssRunContext *checker = value.runContext();
  if (!checker) return;
  const bool function = (token.tokenFlags & StyleToken::notFunctionCall) == 0 &&
                        ((token.tokenFlags & StyleToken::functionCall) != 0 || token.isFunction());
  const CssMessage message = function ? CssMessage::functionTypeMismatch : CssMessage::valueTypeMismatch;
  StrStore text =
      cssMessageText(message, {valueTypeName(token.expectedValueType), valueTypeName(token.valueType)});
  // A bare 0 where a time is expected gets an extra sentence, since CSS wants a unit on a zero
  // time.
  if (token.expectedValueType == styleTypeTime && !token.isQuoted() && isPlainZero(token.text()))
    text.appendWord(cssSentence(CssSentence::zeroSeconds));
  addCssEntry(*checker, 3, message, text, StyleObject::messageLocationOf(token), true);
}

void StyleChecker::checkFunctionTokens(StyleObject &object) {
  const uint64_t count = object.tokenCountOf();
  for (uint64_t i = 0; i < count; ++i) {
    StyleToken &token = object.tokens[i];
    // The function check goes first because it can set the token's value type, which the mismatch
    // test then compares.
    if (isFunctionToken(token)) checkRemainingFunctionToken(object, token);
    if (token.expectedValueType != 0) addValueTypeMismatchNote(object, token);
  }
}

// A narrower pass than the one above: only math functions not yet dispatched are checked, and
// types are not compared.
void StyleChecker::checkMathFunctionTokens(StyleObject &object) {
  const uint64_t count = object.tokenCountOf();
  for (uint64_t i = 0; i < count; ++i) {
    StyleToken &token = object.tokens[i];
    if ((token.tokenFlags & function_token::dispatched) || !style_scan::isCssMathFunctionToken(token)) continue;
    // An unclosed call has its own message already.
    int64_t depth = 0;
    // Adds 1 for each opening and takes 1 for each closing parenthesis. The text calc((1px) ends
    // at 1 and is skipped; calc((1px)) ends at 0 and is checked.
    for (const char16_t unit : token.rawText()) depth += unit == u'(' ? 1 : unit == u')' ? -1 : 0;
    if (depth == 0) checkRemainingFunctionToken(object, token);
  }
}
