// Expression evaluation: one primary, an optional call on its value, then at most one binary operator whose right
// side is the whole rest of the expression. There is no precedence (10 - 4 - 3 is 10 - (4 - 3)), no short-circuit,
// and unary '!' and '-' apply to the whole rest. Statements are expressions too: the keywords that make statements
// are dispatched from here by their token number.
#include <exception>
#include <utility>

#include "base/exception.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins.h"
#include "engine/rules/document_keywords.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"

using namespace rules_ids;

namespace {

using interpreter_tokens::consumedOnlyLiteral;
using interpreter_tokens::linkAfter;
using interpreter_tokens::moveTo;
using interpreter_tokens::nothingUsesValueAt;
using interpreter_tokens::peek;
using interpreter_tokens::takeCallOnValue;

constexpr int32_t firstGenericKeyword = 53;
constexpr int32_t lastGenericKeyword = 164;

// The comparison of an operator with the integer literal attached to it.
int64_t compareWithInteger(int32_t op, const VarStore &left, int64_t literal) {
  switch (op) {
  case tokEqual: return left.toInt() == literal;
  case tokNotEqual: return left.toInt() != literal;
  case tokGreater: return left.toInt() > literal;
  case tokGreaterEqual: return left.toInt() >= literal;
  case tokLess: return left.toInt() < literal;
  case tokLessEqual: return left.toInt() <= literal;
  case tokIdentical: return left.isInteger() && left.integer == literal;
  case tokNotIdentical: return !(left.isInteger() && left.integer == literal);
  default: throw Exception(failComparison);
  }
}

// The comparison of an operator with the string literal attached to it; left receives 1 or 0.
void compareWithText(int32_t op, VarStore &left, const StrStore &literal) {
  switch (op) {
  case tokEqual: left.equalsText(literal); break;
  case tokNotEqual: left.notEqualsText(literal); break;
  case tokIdentical: left.equalsTextStrict(literal); break;
  case tokNotIdentical: left.notEqualsTextStrict(literal); break;
  default: throw Exception(failComparison);
  }
}

// The value operation of a binary operator: left receives the outcome.
void applyOperator(int32_t op, VarStore &left, const VarStore &right, ErrorInfo *error) {
  switch (op) {
  case tokMultiply: left.multiplyBy(right); break;
  case tokBitAnd: left.bitAnd(right); break;
  case tokShiftLeft: left.shiftLeft(right); break;
  case tokBitOr: left.bitOr(right); break;
  case tokShiftRight: left.shiftRight(right); break;
  case tokXor: left.bitXor(right); break;
  case tokEqual: left.equals(right); break;
  case tokDivide: left.divideBy(right, error); break;
  case tokGreater: left.greater(right); break;
  case tokGreaterEqual: left.greaterOrEqual(right); break;
  case tokIdentical: left.equalsStrict(right); break;
  case tokNotIdentical: left.notEqualsStrict(right); break;
  case tokNotEqual: left.notEquals(right); break;
  case tokLess: left.less(right); break;
  case tokLessEqual: left.lessOrEqual(right); break;
  case tokAnd: left.logicalAnd(right); break; // both sides are evaluated: no short-circuit
  case tokOr: left.logicalOr(right); break;
  case tokMinus: left.subtract(right); break;
  case tokModulo: left.moduloBy(right, error); break;
  case tokPlus: left.add(right, error); break;
  default: throw Exception(failOperator); // '<<=', '>>=' and '!' carry the operator flag but are none
  }
}

// The right sides at least this long (units) that a '+' of two strings builds the joined text in.
constexpr uint64_t takeOverLength = StrStore::shrinkThreshold;

// left + right for a string left and a long string right that the caller owns (a scratch value): the joined text
// is built in right's block, which left then takes, so that a long text is not copied a second time beside itself
// (a message built as "text " + $details.member + "."). False, with nothing done, for other operands.
bool joinIntoRight(VarStore &left, VarStore &right) {
  if (left.type != VarStore::typeString || right.type != VarStore::typeString || !right.text) return false;
  const uint64_t leftLength = left.text ? left.text->length : 0;
  if (right.text->length < takeOverLength || right.text->length < leftLength) return false;
  if (leftLength) right.text->prependChars(left.text->string, static_cast<size_t>(leftLength));
  std::swap(left.text, right.text);
  return true;
}

// Sets the bad-token error for token (the current one).
[[gnu::cold]] [[gnu::noinline]] void setBadTokenError(InterpreterW &in, KZProgramStore &cursor,
                                                      const ProgramToken &token) {
  StrStore text(u"bad token '");
  text.appendStore(token.text).appendText(u"' where expression or function expected");
  cursor.setErrorAtToken(&in.errorInfo, errBadToken, text.c_str());
}

// Sets the error of a simple read of a variable that is missing or undefined; name is its name's token.
[[gnu::cold]] [[gnu::noinline]] void setUndefinedReadError(InterpreterW &in, KZProgramStore &cursor,
                                                           const ProgramToken &name) {
  StrStore text(u"undefined variable '$");
  text.appendStore(name.text).appendChar(u'\'');
  cursor.setErrorAtToken(&in.errorInfo, errUndefinedSimpleRead, text.c_str());
}

// Sets the error of a document keyword whose body this build lacks, unless an error is held.
[[gnu::cold]] [[gnu::noinline]] void setUnavailableKeywordError(InterpreterW &in, KZProgramStore &cursor,
                                                                const ProgramToken &token) {
  if (in.errorInfo.hasError()) return;
  StrStore text(u"unavailable function '");
  text.appendStore(token.text).appendText(u"()'");
  cursor.setErrorAtToken(&in.errorInfo, InterpreterW::errUnavailableBuiltin, text.c_str());
}

// The primary that begins with token (already taken). False when the evaluation ends with it: a ']' given back, or
// a token that cannot start an expression.
bool evaluatePrimary(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &token,
                     uint32_t valueWanted) {
  switch (token.type) {
  case tokInteger:
    result.setInteger(token.value);
    return true;
  case tokFloat:
    result.setFloat(token.extra ? token.extra->floatValue : 0.0);
    return true;
  case tokString:
    result.setString(token.text);
    return true;

  case tokOpenParen: {
    // The integer reading is all the caller reads of the inner value only when nothing after the ')' uses it.
    const int64_t close = linkAfter(token, cursor.cursor - 1, cursor.count);
    if (close < 0 || !nothingUsesValueAt(cursor, static_cast<uint64_t>(close) + 1))
      valueWanted &= ~uint32_t{InterpreterW::integerReadingOnly};
    in.evaluate(result, cursor, valueWanted);
    interpreter_tokens::takeRightParenthesis(cursor, u" for expression");
    return true;
  }
  case tokNot:
    in.evaluate(result, cursor, valueWanted);
    result.convertToInteger();
    result.setInteger(result.integer == 0 ? 1 : 0);
    return true;
  case tokMinus:
    in.evaluate(result, cursor, valueWanted);
    result.negate();
    return true;

  case tokOpenBrace: {
    const int64_t close = linkAfter(token, cursor.cursor - 1, cursor.count);
    if (close < 0) return true; // a brace without partner is passed over
    const uint64_t end = static_cast<uint64_t>(close);
    while (cursor.cursor < end && !in.errorInfo.hasError() && !cursor.returned) in.runStatement(result, cursor, 0);
    if (valueWanted && result.type != VarStore::typeUndefined) result.setUndefined(); // a block gives no value
    moveTo(cursor, end + 1);
    return true;
  }
  case tokCloseBrace:
  case tokSemicolon:
    return true;
  case tokCloseBracket:
    --cursor.cursor; // ends an index expression: left for the reader of the index
    return false;

  case tokVariable:
    in.processVariable(result, cursor, valueWanted);
    return true;
  case tokVariableRead: {
    const ProgramToken *name = cursor.nextToken();
    if (!name) return true;
    const ValueClass *variable = in.variables.findCached(name->text.view(), name->resolvedSlot, false);
    // A simple read is the whole expression: only the caller reads it.
    if ((valueWanted & InterpreterW::integerReadingOnly) && variable && variable->type > 100) result.setInteger(0);
    else result.assignVariable(variable);
    if (!variable || variable->type == VarStore::typeUndefined) setUndefinedReadError(in, cursor, *name);
    return true;
  }
  case tokVariableAssign: {
    const ProgramToken *name = cursor.nextToken();
    if (!name) return true;
    // The variable exists while its right side runs.
    ValueClass *variable = in.variables.findCached(name->text.view(), name->resolvedSlot, true);
    cursor.nextToken();                                                 // the '='
    const uint64_t rightAt = cursor.cursor;
    in.evaluate(result, cursor, 1);
    // Found again when the right side ran code: it may have removed the variable. Assigned also after an error.
    if (!consumedOnlyLiteral(cursor, rightAt))
      variable = in.variables.findCached(name->text.view(), name->resolvedSlot, true);
    *static_cast<VarStore *>(variable) = result;
    return true;
  }
  case kw_if:
    // The statement the configuration's programs use most, called without the builtin index.
    builtins::ifStatement(in, result, cursor, token);
    return true;
  case kw_return:
    result.setUndefined();
    in.evaluate(result, cursor, 1);
    cursor.returned = 1;
    return true;

  default:
    break;
  }

  if (token.type >= firstGenericKeyword && token.type <= lastGenericKeyword) {
    if (in.callGenericBuiltin(result, cursor, token)) return true;
  } else if (token.type >= firstDocumentKeyword && token.type <= lastDocumentKeyword) {
    // The document keywords: their bodies are registered by the document area.
    if (const DocumentKeywordCall call = documentKeyword(token.type)) return call(in, result, cursor, token);
    setUnavailableKeywordError(in, cursor, token);
    return false;
  } else if (token.type >= firstHostKeyword && token.type <= lastHostKeyword) {
    // The keywords of a host's dialect (document_keywords.h).
    if (const DocumentKeywordCall call = hostKeyword(token.type)) return call(in, result, cursor, token);
  }
  // A name, a keyword evaluated elsewhere or a stray operator: a call of a user function when a '(' follows.
  if (token.isCallName) {
    in.callUserFunction(result, cursor, token);
    return true;
  }
  setBadTokenError(in, cursor, token);
  return false;
}

} // namespace

void InterpreterW::evaluate(VarStore &result, KZProgramStore &cursor, uint32_t valueWanted) {
  if (cursor.returned || errorInfo.hasError()) return;
  if (cursor.cursor >= cursor.count) {
    cursor.setNoMoreTokensError();
    return;
  }
  InterpreterNestingGuard nesting(*this, cursor);
  if (!nesting.entered()) return;
  const ProgramToken *token = interpreter_tokens::tokenAt(cursor, cursor.cursor++);
  if (!token) {
    cursor.setNoMoreTokensError();
    return;
  }

  try {
    if (!evaluatePrimary(*this, result, cursor, *token, valueWanted)) return;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapEvaluatePrimary, e);
  }
  if (errorInfo.hasError()) return;

  try {
    const ProgramToken *op = peek(cursor);
    if (op && (op->type == tokOpenParen || op->type == tokMethodDot)) {
      if (const ProgramToken *call = takeCallOnValue(cursor)) {
        callMethodOnValue(result, cursor, result, *call);
        if (errorInfo.hasError()) return;
      }
      op = peek(cursor);
    }
    if (!op || !(op->tokenFlags & ProgramToken::binaryOperator)) return;
    ++cursor.cursor;
    applyBinaryOperator(result, cursor, *op, valueWanted);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapEvaluateOperator, e);
  }
}

void InterpreterW::applyBinaryOperator(VarStore &result, KZProgramStore &cursor, const ProgramToken &op,
                                       uint32_t valueWanted) {
  if (op.subToken && (op.tokenFlags & (ProgramToken::intArg | ProgramToken::stringArg))) {
    // A literal attached at tokenize time: compared without evaluating anything more.
    if (op.tokenFlags & ProgramToken::intArg) {
      result.setInteger(compareWithInteger(op.type, result, op.subToken->value));
    } else {
      compareWithText(op.type, result, op.subToken->text);
    }
    return;
  }
  ScratchValue right(*this);
  const ProgramToken *literal = nullptr;
  if (!cursor.returned && nestingDepth < maxNestingDepth &&
      (literal = interpreter_tokens::takeLoneLiteral(cursor, tokInteger))) {
    // The right side is one integer literal: its value, without a nested evaluation.
    right->setInteger(literal->value);
  } else {
    evaluate(*right, cursor, valueWanted & ~uint32_t{integerReadingOnly}); // the operator reads the whole value
    if (errorInfo.hasError()) return;
  }
  if (op.type == tokPlus && joinIntoRight(result, *right)) return;
  applyOperator(op.type, result, *right, cursor.errorInfo ? cursor.errorInfo : &errorInfo);
}
