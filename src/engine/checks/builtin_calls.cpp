// Argument readers of the checks area's builtin bodies.
#include "engine/checks/builtin_calls.h"

#include "base/int_store.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"

namespace builtin_calls {

bool readIntList(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword, const char16_t *suffix,
                 std::vector<int64_t> &out) {
  // Literals collected earlier come first in out, so the order of the list is kept when the rest
  // is evaluated from the cursor. Values are appended; what out held before stays.
  if (keyword.extra && keyword.extra->intParams) {
    const IntStore &literals = *keyword.extra->intParams;
    for (int64_t i = 0; i < literals.count; ++i) out.push_back(literals[i]);
  }
  // With the whole list absorbed there is no parenthesis left at the cursor, and looking for one
  // would fail.
  if (keyword.tokenFlags & ProgramToken::argsAbsorbed) return true;
  if (!interpreter_tokens::expectToken(cursor, tokOpenParen, rules_ids::errLeftParenthesis, u"left parenthesis",
                                       suffix))
    return false;
  // An empty "()" is accepted here, because the loop below evaluates at least one argument.
  const ProgramToken *next = interpreter_tokens::peek(cursor);
  if (next && next->type == tokCloseParen) {
    ++cursor.cursor;
    return true;
  }
  while (true) {
    out.push_back(in.evaluateInt(cursor));
    if (in.errorInfo.hasError()) return false;
    next = interpreter_tokens::peek(cursor);
    // The end of the program or any token but a comma ends the list; whether it is the ')' is
    // tested after the loop.
    if (!next || next->type != tokComma) break;
    ++cursor.cursor;
  }
  return cursor.expectRightParenthesis(suffix);
}

} // namespace builtin_calls
