// Running programs and named functions: the entries into the interpreter and the statement runners below them.
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "base/exception.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/document_keywords.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"
#include "platform/clock.h"

using namespace rules_ids;

namespace {

using interpreter_tokens::expectToken;

// The interpreter's error holder becomes the cursor's; an error holder the cursor owned is freed first.
void useErrorHolder(KZProgramStore &cursor, ErrorInfo &holder) {
  if (cursor.errorInfo == &holder) return;
  cursor.borrowErrorInfo(&holder);
}

// One level of a depth counter (runs of whole programs, nesting) for the life of the object.
class DepthLevel {
public:
  explicit DepthLevel(uint32_t &depth) : depth_(depth) { ++depth_; }
  DepthLevel(const DepthLevel &) = delete;
  DepthLevel &operator=(const DepthLevel &) = delete;
  ~DepthLevel() { --depth_; }

private:
  uint32_t &depth_;
};

// Runs body as a statement of a whole program that the statement runner would have run through an evaluation: an
// exception on its way out is wrapped as the evaluation, the statement and the statement loop wrap it.
template <class Body> void runAsEvaluatedStatement(Body &&body) {
  try {
    try {
      try {
        body();
      } catch (const std::exception &e) {
        rethrowWrapped(wrapEvaluatePrimary, e);
      }
    } catch (const std::exception &e) {
      rethrowWrapped(wrapRunStatement, e);
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapRunStatements, e);
  }
}

// What the test of a program `if (DoctypeFlags & N) { ... }` (one statement and nothing more, recognised when it was
// tokenized) decides before the program runs. Such programs stand on most of the configuration's tags.
enum class DocTypeTest {
  none,     // not such a program, or the test is left to the run itself
  passOver, // none of the bits of N in the document type's flags: the run would evaluate the test and pass over
            // the block
  runBlock, // some of them: the run would evaluate the test and run the block
};

// The nesting levels the evaluation of the test of such a program takes beyond the statement's own: the test in
// parentheses, the keyword, and the operand. A run that starts that near the bound is left to the evaluator.
constexpr uint32_t docTypeTestLevels = 4;

// The flags of the document type as the keyword of a test at token at of program reads them into bits: false when
// the build has no body for the keyword or it answers no integer (the evaluator then decides). The keyword reads no
// argument, so the cursor it is given is not moved and its tokens are not read.
bool readDocTypeFlags(InterpreterW &in, const KZProgramStore &program, uint64_t at, KZProgramStore &cursor,
                      int64_t &bits) {
  const DocumentKeywordCall flags = documentKeyword(kw_DocTypeFlags);
  if (!flags) return false;
  const ProgramToken &keyword = *(*program.tokens)[at + 2];
  ScratchValue value(in);
  if (!flags(in, *value, cursor, keyword) || in.errorInfo.hasError() || value->type != VarStore::typeInteger)
    return false;
  bits = value->integer;
  return true;
}

// The test is read from the program's tokens before a cursor is pointed at them.
DocTypeTest testDocType(InterpreterW &in, const KZProgramStore &program, KZProgramStore &cursor) {
  if (!(program.flags & KZProgramStore::docTypeFlagTest)) return DocTypeTest::none;
  int64_t bits = 0;
  if (!readDocTypeFlags(in, program, 0, cursor, bits)) return DocTypeTest::none;
  if ((bits & (*program.tokens)[4]->value) == 0) return DocTypeTest::passOver;
  return in.nestingDepth + docTypeTestLevels < InterpreterW::maxNestingDepth ? DocTypeTest::runBlock
                                                                             : DocTypeTest::none;
}

// Runs the block of a program whose test testDocType found true, as the statement runner, the evaluation of `if`
// and its body would after the test: one nesting level for the evaluation of `if`, then the block as the statement
// at token 6, and an exception wrapped as each of those layers wraps it on its way out. The test itself is not
// evaluated again: the keyword reads nothing and changes nothing.
void runDocTypeBlock(InterpreterW &in, KZProgramStore &program) {
  constexpr uint64_t blockAt = 6; // if ( DoctypeFlags & N ) {
  runAsEvaluatedStatement([&] {
    try {
      const DepthLevel evaluation(in.nestingDepth);
      ScratchValue local(in); // the statements of the branch: their values go nowhere
      program.cursor = blockAt;
      in.runStatement(*local, program, 0);
    } catch (const std::exception &e) {
      rethrowWrapped(wrapIf, e);
    }
  });
}

// The runProgram(N, ...) token at the cursor when it is a whole statement there (nothing after it, or a ';') with
// every number folded into the token at tokenize time, so that the call reads nothing from the cursor, and the
// evaluation would reach its body (no return done, the nesting bound not reached). Such statements are most of the
// configuration's programs. Null otherwise.
const ProgramToken *foldedRunProgramAt(const InterpreterW &in, const KZProgramStore &cursor) {
  if (cursor.returned || in.nestingDepth >= InterpreterW::maxNestingDepth) return nullptr;
  const ProgramToken *call = interpreter_tokens::peek(cursor);
  if (!call || call->type != kw_runProgram || !(call->tokenFlags & ProgramToken::argsAbsorbed) || !call->extra ||
      !call->extra->intParams)
    return nullptr;
  const ProgramToken *next = interpreter_tokens::tokenAt(cursor, cursor.cursor + 1);
  return next && next->type != tokSemicolon ? nullptr : call;
}

// Runs the folded numbers of a runProgram() call whose whole argument list was folded, as the call's body does: in
// order until one leaves an error held, an exception of the class library wrapped as the body wraps it. The last
// one's result. Inline in its two callers: most programs run nothing else.
[[gnu::always_inline]] inline int32_t runFoldedNumbers(InterpreterW &in, const ProgramToken &call) {
  try {
    return runBuiltinProgramList(in, *call.extra->intParams);
  } catch (const Exception &caught) {
    rethrowWrapped(wrapRunProgram, caught);
  }
}

// Evaluates the call of foldedRunProgramAt as the evaluator and the call's body do: one nesting level, the token
// taken, the result 0 until the numbers have run and then the last one's result, and an exception wrapped as the
// evaluation wraps it. The body is not called: with every argument folded it reads nothing more. False, doing
// nothing, when the build has no body for the call (the evaluator then reports it).
bool evaluateFoldedRunProgram(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &call) {
  if (!documentKeyword(kw_runProgram)) return false;
  const InterpreterNestingGuard nesting(in, cursor);
  ++cursor.cursor;
  try {
    result.setInteger(0);
    result.setInteger(runFoldedNumbers(in, call));
  } catch (const std::exception &e) {
    rethrowWrapped(wrapEvaluatePrimary, e);
  }
  return true;
}

// Whether the whole program is statements in the form foldedRunProgramAt finds, one after the other (the last with
// or without its ';': the shape the tokenizer marked), the nesting bound is not reached and the build has a body for
// the call. Most of the configuration's programs are one or two such statements.
bool onlyFoldedRunPrograms(const InterpreterW &in, const KZProgramStore &program) {
  return (program.flags & KZProgramStore::foldedRunProgramsOnly) && in.nestingDepth < InterpreterW::maxNestingDepth &&
         documentKeyword(kw_runProgram) != nullptr;
}

// Runs the program of onlyFoldedRunPrograms as the statement runner, the evaluation and the call's body would run
// it, without a cursor, a result value or the statement loop: for each statement one nesting level and its folded
// numbers in order, until one leaves an error held; an exception wrapped as each of those layers wraps it on its way
// out.
void runFoldedRunPrograms(InterpreterW &in, const KZProgramStore &program) {
  runAsEvaluatedStatement([&] {
    for (uint64_t at = 0; at < program.count && !in.errorInfo.hasError(); at += 2) {
      const DepthLevel nesting(in.nestingDepth);
      runFoldedNumbers(in, *interpreter_tokens::tokenAt(program, at));
    }
  });
}

// Runs the block of a test `if (DoctypeFlags & N) { ... }` that holds, the block's runProgram() statements from
// token firstCall up to its '}' at close (the shape of docTypeBlockFoldedOnly), as the evaluation of `if`, the
// statement runner and the evaluation of the block and of each call would run it, without a cursor or a result value:
// one nesting level for the evaluation of `if`, one for the block's, then for each statement one level and its folded
// numbers in order, until one leaves an error held; an exception wrapped as each of those layers wraps it on its way
// out, up to the `if`.
void runFoldedBlockOfTest(InterpreterW &in, const KZProgramStore &program, uint64_t firstCall, uint64_t close) {
  try {
    const DepthLevel evaluation(in.nestingDepth);
    try {
      try {
        const DepthLevel block(in.nestingDepth);
        for (uint64_t at = firstCall; at < close && !in.errorInfo.hasError(); at += 2) {
          try {
            try {
              const DepthLevel call(in.nestingDepth);
              runFoldedNumbers(in, *interpreter_tokens::tokenAt(program, at));
            } catch (const std::exception &e) {
              rethrowWrapped(wrapEvaluatePrimary, e);
            }
          } catch (const std::exception &e) {
            rethrowWrapped(wrapRunStatement, e);
          }
        }
      } catch (const std::exception &e) {
        rethrowWrapped(wrapEvaluatePrimary, e);
      }
    } catch (const std::exception &e) {
      rethrowWrapped(wrapRunStatement, e);
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapIf, e);
  }
}

// Runs the block of a program whose test testDocType found true when the block is runProgram() statements only
// (docTypeBlockFoldedOnly), as runDocTypeBlock would: the program's one statement.
void runFoldedDocTypeBlock(InterpreterW &in, const KZProgramStore &program) {
  constexpr uint64_t firstCall = 7; // if ( DoctypeFlags & N ) { runProgram ; ... }
  runAsEvaluatedStatement([&] { runFoldedBlockOfTest(in, program, firstCall, program.count - 1); });
}

// Runs a program of the shape of foldedStatementSequence as the statement runner would, without a cursor or a result
// value: a runProgram() statement as runFoldedRunPrograms runs each of its statements, a test of the document type's
// flags read afresh when it is reached (a check may set flags) and its block, when the test holds, as
// runFoldedBlockOfTest runs it, until a statement leaves an error held; an exception wrapped as the layers of the
// statement wrap it on its way out. A test that starts too near the nesting bound for its evaluation, or whose
// keyword answers no integer, is not run: the index of its token is given back, for the statement runner to go on
// from there (the program's count when every statement was run or an error stopped the run).
uint64_t runFoldedStatementSequence(InterpreterW &in, const KZProgramStore &program, KZProgramStore &cursor) {
  uint64_t at = 0;
  runAsEvaluatedStatement([&] {
    while (at < program.count && !in.errorInfo.hasError()) {
      const ProgramToken &first = *interpreter_tokens::tokenAt(program, at);
      if (first.type == kw_runProgram) {
        const DepthLevel nesting(in.nestingDepth);
        runFoldedNumbers(in, first);
        at += 2; // the call and its ';'
        continue;
      }
      int64_t bits = 0;
      if (in.nestingDepth + docTypeTestLevels >= InterpreterW::maxNestingDepth ||
          !readDocTypeFlags(in, program, at, cursor, bits))
        return;
      const uint64_t close = static_cast<uint64_t>(interpreter_tokens::tokenAt(program, at + 6)->value);
      if (bits & interpreter_tokens::tokenAt(program, at + 4)->value) runFoldedBlockOfTest(in, program, at + 7, close);
      at = close + 1;
      if (at < program.count && interpreter_tokens::tokenAt(program, at)->type == tokSemicolon) ++at;
    }
    at = program.count;
  });
  return at;
}

// A statement took no token: the token at the cursor is taken and is the bad-token error, so that no runner repeats
// the statement for ever.
[[gnu::cold]] [[gnu::noinline]] void takeStuckToken(InterpreterW &in, KZProgramStore &cursor) {
  const ProgramToken *stuck = interpreter_tokens::peek(cursor);
  ++cursor.cursor; // the location names the token itself
  StrStore text(u"bad token '");
  if (stuck) text.appendStore(stuck->text);
  text.appendText(u"' where expression or function expected");
  cursor.setErrorAtToken(&in.errorInfo, errBadToken, text.c_str());
}

} // namespace

// --- whole programs ------------------------------------------------------------------------------------------------

bool InterpreterW::runTokenizedProgram(const KZProgramStore *program, uint32_t mask) {
  if (!program || program->count == 0) return false;
  try {
    programTypeMask = mask;
    if (errorInfo.hasError() || errorInfo.text) errorInfo.clear(); // (most runs begin with nothing held)
    ++runCount;
    // Most of the configuration's programs are runProgram(N) statements only: their checks are called directly.
    if (onlyFoldedRunPrograms(*this, *program)) {
      runFoldedRunPrograms(*this, *program);
      return true;
    }
    // The cursor of this level of runs, left by the last run at this level: it is pointed at the program's tokens
    // once the program is known to run a statement.
    if (runCursorDepth == runCursors.size()) runCursors.push_back(std::make_unique<KZProgramStore>());
    KZProgramStore &local = *runCursors[runCursorDepth];
    const DepthLevel level(runCursorDepth);
    const DocTypeTest test = testDocType(*this, *program, local);
    if (test == DocTypeTest::passOver) return true;
    // A block of runProgram() statements only (most of such programs): their checks are called directly, unless a
    // deadline is to be tested before each statement.
    if (test == DocTypeTest::runBlock && (program->flags & KZProgramStore::docTypeBlockFoldedOnly) && deadlineMs == 0 &&
        documentKeyword(kw_runProgram)) {
      runFoldedDocTypeBlock(*this, *program);
      return true;
    }
    // Plain runProgram() statements and such tests of runProgram() statements, one after the other (the next
    // commonest shape of the configuration's programs): run the same way, as far as each test allows it.
    uint64_t start = 0;
    if ((program->flags & KZProgramStore::foldedStatementSequence) && deadlineMs == 0 &&
        nestingDepth < maxNestingDepth && documentKeyword(kw_runProgram)) {
      start = runFoldedStatementSequence(*this, *program, local);
      if (start >= program->count) return true;
    }
    local.assignTokens(*program);
    local.cursor = start;
    local.returned = 0;
    local.errorInfo = &errorInfo; // borrowed: the store does not own it
    if (test == DocTypeTest::runBlock) {
      runDocTypeBlock(*this, local);
    } else {
      ScratchValue scratch(*this); // the statements' values go nowhere
      runStatements(*scratch, local, 0);
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapRunTokenizedProgram, e);
  }
  return true;
}

// --- named functions -----------------------------------------------------------------------------------------------

int InterpreterW::runFunction(VarStore &result, std::u16string_view name, int64_t start, uint32_t flags) {
  if (!functionCursor) return 2;
  KZProgramStore &cursor = *functionCursor;
  if (start == -1) start = cursor.findToken(name, 0);
  if (!(flags & keepState)) {
    errorInfo.clear();
    programTypeMask = programNamedFunction;
  }
  useErrorHolder(cursor, errorInfo);
  const uint32_t savedMask = programTypeMask;
  if (flags & elementContext) programTypeMask |= programFunctionElement;

  const uint64_t savedPosition = cursor.cursor;
  // Put back what the run changed in the shared cursor: its position and the returned byte.
  auto restoreCursor = [&]() {
    if (savedPosition <= cursor.count) cursor.cursor = savedPosition;
    cursor.returned = 0;
  };

  int64_t definitions = 0;
  bool failed = false;
  try {
    InterpreterNestingGuard nesting(*this, cursor);
    if (!nesting.entered()) failed = true;
    while (!failed && start >= 0) {
      if (!cursor.functions || static_cast<uint64_t>(start) >= cursor.functions->inarray) break;
      const ProgramFunctionEntry *entry = (*cursor.functions)[static_cast<uint64_t>(start)];
      if (!entry) break;
      if (entry->tokenIndex >= 0 && static_cast<uint64_t>(entry->tokenIndex) <= cursor.count) {
        cursor.cursor = static_cast<uint64_t>(entry->tokenIndex);
      }
      if (errorInfo.hasError()) {
        failed = true;
        break;
      }
      // Every definition runs: a return in an earlier one ends only that one.
      cursor.returned = 0;
      const ProgramToken *open = cursor.tokenAt(cursor.cursor);
      if (!open || open->type != tokOpenParen) {
        cursor.setMisplacedTokenError(errLeftParenthesis, u" for function definition", u"left parenthesis", 0);
        failed = true;
        break;
      }
      ++cursor.cursor;
      if (!cursor.expectRightParenthesis(u" for function definition")) {
        failed = true;
        break;
      }
      if (result.type != VarStore::typeUndefined) result.setUndefined();
      runStatement(result, cursor, 0);
      ++definitions;
      if (errorInfo.hasError()) {
        failed = true;
        break;
      }
      // The next definition of the name: its chain in the function table, when this entry is one of them.
      start = entry->name.view() == name ? entry->nextDefinition : cursor.findToken(name, start + 1);
    }
  } catch (const std::exception &e) {
    restoreCursor();
    rethrowWrapped(wrapRunFunction, e);
  }
  restoreCursor();
  if (failed) return 0;
  if (flags & elementContext) programTypeMask = savedMask;
  if (definitions > 0) return 0;
  if (flags & allowMissing) return 1;
  StrStore text(u"call to undefined function '");
  text.appendUnicodeString(name).appendText(u"()'");
  cursor.setErrorAtToken(&errorInfo, errUndefinedFunction, text.c_str());
  return 0;
}

// --- calls of function values and named user functions --------------------------------------------------------------

void InterpreterW::callFunctionValue(VarStore &result, KZProgramStore &cursor, VarStore &value) {
  if (errorInfo.hasError()) return;
  if (!cursor.expectRightParenthesis(u" for function call")) return;
  if (value.type != VarStore::typeFunction || !value.function || !*value.function) {
    cursor.setErrorAtToken(cursor.errorInfo ? cursor.errorInfo : &errorInfo, errCallOfNonFunction,
                           u"function call for non-function");
    result.setUndefined();
    return;
  }
  // A share of the body keeps its tokens alive while they run, even when the body replaces the value that holds
  // it (or result is that value).
  const VarStore::FunctionHandle body = *value.function;
  KZProgramStore local;
  local.assignTokens(*body);
  local.errorInfo = cursor.errorInfo ? cursor.errorInfo : &errorInfo; // borrowed: the store does not own it
  evaluate(result, local, 1);
  local.clear(0);
}

void InterpreterW::callUserFunction(VarStore &result, KZProgramStore &cursor, const ProgramToken &nameToken) {
  if (errorInfo.hasError()) return;
  try {
    // The function runs before its parentheses are read; user functions take no arguments.
    runFunction(result, nameToken.text.view(), -1, keepState);
    if (errorInfo.hasError()) return;
    if (!expectToken(cursor, tokOpenParen, errLeftParenthesis, u"left parenthesis", u" for function call")) return;
    cursor.expectRightParenthesis(u" for function call");
  } catch (const std::exception &e) {
    rethrowWrapped(wrapCallUserFunction, e);
  }
}

// --- statements ----------------------------------------------------------------------------------------------------

void InterpreterW::runStatements(VarStore &result, KZProgramStore &cursor, uint32_t flags) {
  try {
    const uint32_t evaluationFlags = (flags & asValues) ? 1 : 0;
    while (!cursor.returned && cursor.cursor < cursor.count && !errorInfo.hasError()) {
      runStatement(result, cursor, evaluationFlags);
      if (flags & oneStatement) break;
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapRunStatements, e);
  }
}

bool InterpreterW::withinDeadline() {
  return deadlineMs == 0 || sysclock::tickCountMs() <= deadlineMs || stopAtDeadline();
}

bool InterpreterW::stopAtDeadline() {
  if (!errorInfo.hasError()) errorInfo.setError(rules_ids::errTimeLimit, u"the time limit of the run was reached");
  return false;
}

void InterpreterW::runStatement(VarStore &result, KZProgramStore &cursor, uint32_t evaluationFlags) {
  if (errorInfo.hasError()) return;
  if (deadlineMs != 0 && !withinDeadline()) return;
  try {
    if (const ProgramToken *call = foldedRunProgramAt(*this, cursor);
        call && evaluateFoldedRunProgram(*this, result, cursor, *call)) {
      if (!errorInfo.hasError() && cursor.cursor < cursor.count) ++cursor.cursor; // the ';' after it
      return;
    }
    const uint64_t before = cursor.cursor;
    evaluate(result, cursor, evaluationFlags);
    if (errorInfo.hasError()) return;
    const ProgramToken *next = interpreter_tokens::peek(cursor);
    if (next && next->type == tokSemicolon) ++cursor.cursor;
    // A token that ends an expression without starting one (a stray ']') is left where it is by the evaluator; a
    // statement that takes nothing would be run again for ever, so it is the evaluator's bad-token error instead.
    if (cursor.cursor == before && !cursor.returned && cursor.cursor < cursor.count) takeStuckToken(*this, cursor);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapRunStatement, e);
  }
}

void InterpreterW::runStatementDiscard(KZProgramStore &cursor) {
  try {
    ScratchValue scratch(*this);
    runStatement(*scratch, cursor, 0);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapRunStatementDiscard, e);
  }
}

// --- argument evaluation -------------------------------------------------------------------------------------------

const ProgramToken *InterpreterW::takeLoneArgument(KZProgramStore &cursor, int32_t type) {
  if (cursor.returned || errorInfo.hasError() || nestingDepth >= maxNestingDepth) return nullptr;
  return interpreter_tokens::takeLoneLiteral(cursor, type);
}

void InterpreterW::evaluateString(StrStore &out, KZProgramStore &cursor) {
  if (const ProgramToken *literal = takeLoneArgument(cursor, tokString)) {
    out = literal->text;
    return;
  }
  // Evaluated into a scratch value whose text block is reused; the text is then copied into out's own block, or a
  // long one handed over whole (the scratch value keeps out's old block), so that it is not held twice.
  ScratchValue value(*this);
  evaluate(*value, cursor, 1);
  if (!value->isString()) value->convertToString();
  if (value->text && value->text->length >= StrStore::shrinkThreshold) {
    std::swap(out, *value->text);
    return;
  }
  const std::u16string_view text = value->stringView();
  if (text.empty()) out.clear();
  else out.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
}

namespace {

// evaluateInt of an argument that is not a lone integer literal. Out of line, so that a literal is read without the
// frame of an evaluation.
[[gnu::noinline]] int64_t evaluateIntArgument(InterpreterW &in, KZProgramStore &cursor) {
  ScratchValue value(in);
  in.evaluate(*value, cursor, InterpreterW::valueUsed | InterpreterW::integerReadingOnly);
  // The integer reading of a value is exactly this conversion: a string as a 32-bit decimal, a float truncated.
  return value->toInt();
}

} // namespace

int64_t InterpreterW::evaluateInt(KZProgramStore &cursor) {
  if (const ProgramToken *literal = takeLoneArgument(cursor, tokInteger)) return literal->value;
  return evaluateIntArgument(*this, cursor);
}
