#pragma once
// The frame every document builtin shares: reading its parenthesised arguments from the token cursor, the errors of
// a malformed call, and the id that an exception passing through a builtin gets in front of its text.
#include <cstdint>
#include <exception>

#include "base/exception.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"

namespace document_frame {

// Whether the interpreter holds an error: a builtin then gives its neutral result at once.
inline bool held(const InterpreterW &in) { return in.errorInfo.hasError(); }

// Takes a '(' (error 98012902 "left parenthesis" with the builtin's suffix, such as " for Message()", when the next
// token is another one; that token is not taken).
inline bool expectLeftParenthesis(KZProgramStore &cursor, const char16_t *suffix) {
  return interpreter_tokens::expectToken(cursor, tokOpenParen, rules_ids::errLeftParenthesis, u"left parenthesis",
                                         suffix);
}

// Whether the next token is a ',' (not taken): an optional argument follows.
inline bool commaFollows(const KZProgramStore &cursor) {
  const ProgramToken *next = interpreter_tokens::peek(cursor);
  return next && next->type == tokComma;
}

// Runs body; an exception of the class library that passes through it comes out as a new one whose text begins with
// prefix (the builtin's ten-digit id and ": "); any other exception passes unchanged.
template <class Body> auto withId(const char16_t *prefix, Body body) -> decltype(body()) {
  try {
    return body();
  } catch (const Exception &caught) {
    rethrowWrapped(prefix, caught);
  }
}

} // namespace document_frame
