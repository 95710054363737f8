#pragma once
// Small token-cursor helpers shared by the interpreter's statements, variable references and evaluator (not a
// published header).
#include <cstdint>

#include "base/error_info.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"

namespace interpreter_tokens {

// KZProgramStore::tokenAt, inline: the evaluator reads every token through it.
inline ProgramToken *tokenAt(const KZProgramStore &cursor, uint64_t index) {
  if (!cursor.tokens || index >= cursor.count || index >= cursor.tokens->inarray) return nullptr;
  return (*cursor.tokens)[index];
}

// The token at the cursor, not taken; null at the end of the tokens.
inline const ProgramToken *peek(const KZProgramStore &cursor) { return tokenAt(cursor, cursor.cursor); }

// Moves the cursor to position when that is not beyond the tokens.
inline void moveTo(KZProgramStore &cursor, uint64_t position) {
  if (position <= cursor.count) cursor.cursor = position;
}

// The index a linked token at ownIndex points at, when it lies after ownIndex and inside the list; -1 otherwise (the
// tokens of a copied function body may point outside their list).
inline int64_t linkAfter(const ProgramToken &token, uint64_t ownIndex, uint64_t count) {
  if (!(token.tokenFlags & ProgramToken::linked)) return -1;
  if (token.value <= static_cast<int64_t>(ownIndex) || static_cast<uint64_t>(token.value) >= count) return -1;
  return token.value;
}

// Whether an evaluation that started at position ran no program code that could change variables: it took no token
// or one literal.
inline bool consumedOnlyLiteral(const KZProgramStore &cursor, uint64_t position) {
  if (cursor.cursor == position) return true;
  if (cursor.cursor != position + 1) return false;
  const ProgramToken *token = tokenAt(cursor, position);
  return token && (token->type == tokInteger || token->type == tokString || token->type == tokFloat);
}

// Takes the next token when it has type; otherwise leaves it and sets code for it with the misplaced-token error
// (expected and suffix as KZProgramStore::setMisplacedTokenError takes them).
inline bool expectToken(KZProgramStore &cursor, int32_t type, int32_t code, const char16_t *expected,
                        const char16_t *suffix) {
  const ProgramToken *token = peek(cursor);
  if (token && token->type == type) {
    ++cursor.cursor;
    return true;
  }
  cursor.setMisplacedTokenError(code, suffix, expected, 0);
  return false;
}

// KZProgramStore::expectRightParenthesis with its common case inline: when no error is held and the next token is ')',
// it is taken.
inline bool takeRightParenthesis(KZProgramStore &cursor, const char16_t *suffix) {
  const ProgramToken *next = peek(cursor);
  if (next && next->type == tokCloseParen && !(cursor.errorInfo && cursor.errorInfo->hasError())) {
    ++cursor.cursor;
    return true;
  }
  return cursor.expectRightParenthesis(suffix);
}

// Takes what calls a value: a '(' (returned), or a method dot followed by a call name (the name is returned). Null,
// taking nothing, otherwise.
inline const ProgramToken *takeCallOnValue(KZProgramStore &cursor) {
  const ProgramToken *next = peek(cursor);
  if (!next) return nullptr;
  if (next->type == tokOpenParen) {
    ++cursor.cursor;
    return next;
  }
  if (next->type == tokMethodDot && cursor.cursor + 1 < cursor.count) {
    const ProgramToken *name = tokenAt(cursor, cursor.cursor + 1);
    if (name && name->isCallName) {
      cursor.cursor += 2;
      return name;
    }
  }
  return nullptr;
}

// Whether the value that ends before the token at index is read as it stands: no binary operator or call on the
// value follows it.
inline bool nothingUsesValueAt(const KZProgramStore &cursor, uint64_t index) {
  const ProgramToken *next = tokenAt(cursor, index);
  return !next || !((next->tokenFlags & ProgramToken::binaryOperator) || next->type == tokOpenParen ||
                    next->type == tokMethodDot);
}

// The literal of type (tokInteger, tokString) at the cursor when it is a whole operand or argument: nothing after it
// calls it or applies an operator to it, so that its value is the literal's. Null, taking nothing, otherwise.
inline const ProgramToken *takeLoneLiteral(KZProgramStore &cursor, int32_t type) {
  const ProgramToken *next = peek(cursor);
  if (!next || next->type != type || !nothingUsesValueAt(cursor, cursor.cursor + 1)) return nullptr;
  ++cursor.cursor;
  return next;
}

} // namespace interpreter_tokens
