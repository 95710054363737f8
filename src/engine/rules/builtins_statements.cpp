// The builtins of the statements family: if / elseif / else, while, do ... while, for and function values. The
// evaluator reaches them through the builtin index; every one starts with the cursor after its keyword, works on that
// cursor and stops at the first error held in the interpreter's errorInfo.
#include <exception>
#include <memory>

#include "base/exception.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"

using namespace rules_ids;

namespace {

using interpreter_tokens::expectToken;
using interpreter_tokens::linkAfter;
using interpreter_tokens::moveTo;
using interpreter_tokens::peek;

// Passes over the next statement without running it: a braced block by its link, anything else up to and including
// the ';' that ends it. False when the end was not found (the error is then set).
bool skipNextStatement(KZProgramStore &cursor) {
  const uint64_t index = cursor.cursor;
  const ProgramToken *first = interpreter_tokens::peek(cursor);
  if (first) ++cursor.cursor;
  else first = cursor.nextToken(); // at the end: the no-more-tokens error
  if (!first) return false;
  if (first->opChar == u'{') {
    const int64_t close = linkAfter(*first, index, cursor.count);
    if (close >= 0) {
      moveTo(cursor, static_cast<uint64_t>(close) + 1);
      return true;
    }
  }
  return cursor.skipStatement(first);
}

} // namespace

// --- if ------------------------------------------------------------------------------------------------------------

void builtins::ifStatement(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  try {
    ScratchValue scratch(in);
    VarStore &local = *scratch; // the condition and the statements of the branches: their values go nowhere
    // One round per condition of the chain: if, then every elseif reached while the conditions are false.
    for (;;) {
      in.evaluate(local, cursor, InterpreterW::valueUsed | InterpreterW::integerReadingOnly);
      if (in.errorInfo.hasError()) return;
      const bool truth = local.isTrue();
      if (truth) {
        in.runStatement(local, cursor, 0);
      } else {
        skipNextStatement(cursor);
      }
      if (in.errorInfo.hasError() || cursor.returned) return;

      const ProgramToken *next = peek(cursor);
      if (!next) return;
      if (next->type == kw_else) {
        ++cursor.cursor;
        if (truth) {
          skipNextStatement(cursor);
        } else {
          in.runStatement(local, cursor, 0);
        }
        return;
      }
      if (next->type != kw_elseif) return;
      const uint64_t elseifIndex = cursor.cursor++;
      if (!truth) continue; // the elseif's own condition and statement
      // Taken branch: pass over the rest of the chain, up to the closing brace of its last block.
      const int64_t chainEnd = linkAfter(*next, elseifIndex, cursor.count);
      if (chainEnd >= 0) moveTo(cursor, static_cast<uint64_t>(chainEnd) + 1);
      return;
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapIf, e);
  }
}

// --- loops ---------------------------------------------------------------------------------------------------------

void builtins::whileStatement(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  try {
    const uint64_t conditionAt = cursor.cursor;
    int64_t condition = in.evaluateInt(cursor);
    while (!in.errorInfo.hasError() && condition != 0) {
      in.runStatementDiscard(cursor);
      if (in.errorInfo.hasError() || cursor.returned) return;
      moveTo(cursor, conditionAt);
      condition = in.evaluateInt(cursor);
    }
    if (in.errorInfo.hasError() || cursor.returned) return;
    skipNextStatement(cursor);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapWhile, e);
  }
}

namespace {

// do ... while: returns the last condition value.
int64_t runDoWhile(InterpreterW &in, KZProgramStore &cursor) {
  try {
    const uint64_t bodyAt = cursor.cursor;
    int64_t condition = 0;
    for (;;) {
      in.runStatementDiscard(cursor);
      if (in.errorInfo.hasError() || cursor.returned) return condition;
      const ProgramToken *keyword = cursor.nextToken();
      if (!keyword) return condition;
      if (keyword->type != kw_while) {
        ErrorInfo *holder = cursor.errorInfo ? cursor.errorInfo : &in.errorInfo;
        holder->setErrorFormat(errDoWithoutWhile, u"found token '%s' where while expected in do/while loop",
                               keyword->text.c_str(), nullptr, 0, 0);
        return condition;
      }
      condition = in.evaluateInt(cursor);
      if (in.errorInfo.hasError() || condition == 0) return condition;
      moveTo(cursor, bodyAt);
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapDoWhile, e);
  }
}

} // namespace

void builtins::doStatement(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  runDoWhile(in, cursor); // the last condition value is not the statement's value
}

void builtins::forStatement(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  try {
    if (in.errorInfo.hasError()) return;
    if (!expectToken(cursor, tokOpenParen, errLeftParenthesis, u"left parenthesis", u" for for loop")) return;

    const ProgramToken *next = peek(cursor);
    if (next && next->type == tokSemicolon) {
      ++cursor.cursor; // no initial statement
    } else {
      in.runStatementDiscard(cursor); // also takes the ';' after it
    }
    if (in.errorInfo.hasError()) return;

    const uint64_t conditionAt = cursor.cursor;
    int64_t condition = in.evaluateInt(cursor);
    if (in.errorInfo.hasError()) return;
    if (!expectToken(cursor, tokSemicolon, errForSemicolon, u"semicolon", u" for for loop")) return;

    bool hasStep = false;
    uint64_t stepAt = 0;
    next = peek(cursor);
    if (next && next->type == tokCloseParen) {
      ++cursor.cursor;
    } else {
      hasStep = true;
      stepAt = cursor.cursor;
      if (!cursor.skipBlock(u')', u'(')) return;
    }
    const uint64_t bodyAt = cursor.cursor;

    while (condition != 0) {
      in.runStatementDiscard(cursor);
      if (in.errorInfo.hasError()) return;
      if (hasStep) {
        moveTo(cursor, stepAt);
        in.runStatementDiscard(cursor);
        if (in.errorInfo.hasError()) return;
      }
      moveTo(cursor, conditionAt);
      condition = in.evaluateInt(cursor); // 0 once a return ran
      if (in.errorInfo.hasError()) return;
      moveTo(cursor, bodyAt);
    }
    if (cursor.returned) return;
    skipNextStatement(cursor);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapFor, e);
  }
}

// --- function values -----------------------------------------------------------------------------------------------

void builtins::functionValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  try {
    result.setUndefined();
    if (in.errorInfo.hasError()) return;
    if (!expectToken(cursor, tokOpenParen, errLeftParenthesis, u"left parenthesis", u" for function()")) return;
    if (!cursor.expectRightParenthesis(u" for function()")) return;

    KZProgramStore &body = *result.makeFunction();
    body.adoptTokens(std::make_unique<PointerArrayManagerT<ProgramToken>>());
    body.adoptErrorInfo(std::make_unique<ErrorInfo>());
    body.cursor = 0;
    body.count = 0;

    const uint64_t openIndex = cursor.cursor;
    const ProgramToken *open = cursor.nextToken();
    if (!open) return;
    const int64_t close = open->type == tokOpenBrace ? linkAfter(*open, openIndex, cursor.count) : -1;
    if (close < 0) {
      --cursor.cursor; // not a block: given back, the body stays empty
      return;
    }
    // The block with its braces; links are made relative to the copied '{'.
    const int64_t shift = static_cast<int64_t>(openIndex);
    body.tokens->reserve(static_cast<uint64_t>(close) - openIndex + 1);
    for (uint64_t i = openIndex; i <= static_cast<uint64_t>(close); ++i) {
      const ProgramToken *token = cursor.tokenAt(i);
      ProgramToken *copy = token ? new ProgramToken(*token) : new ProgramToken();
      if (copy->tokenFlags & ProgramToken::linked) copy->value -= shift;
      body.tokens->add(copy);
    }
    body.count = body.tokens->inarray;
    cursor.cursor = static_cast<uint64_t>(close) + 1;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapFunctionValue, e);
  }
}
