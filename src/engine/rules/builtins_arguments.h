#pragma once
// The argument readers that the builtin families share, the generic ones here and the document builtins above: the
// parentheses and commas of a call, with the misplaced-token errors of the calling convention, and the candidate
// lists.
#include <cstdint>
#include <exception>

#include "base/exception.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"
#include "platform/regex16.h"

namespace builtin_arguments {

// Takes the '(' after a keyword; otherwise error 98012902 "left parenthesis" with the suffix (" for name()").
inline bool openParenthesis(KZProgramStore &cursor, const char16_t *suffix) {
  return interpreter_tokens::expectToken(cursor, tokOpenParen, rules_ids::errLeftParenthesis, u"left parenthesis",
                                         suffix);
}

// Takes the ',' between arguments; otherwise error 98081402 "comma" with the suffix.
inline bool comma(KZProgramStore &cursor, const char16_t *suffix) { return cursor.expectComma(suffix); }

// Takes the ')' after the last argument; otherwise error 98012903 "right parenthesis" with the suffix.
inline bool closeParenthesis(KZProgramStore &cursor, const char16_t *suffix) {
  return interpreter_tokens::takeRightParenthesis(cursor, suffix);
}

// One integer argument of a keyword whose lone literal the tokenizer folds into its token: that literal, or an
// expression and its ')' (the '(' was removed by the tokenizer). False after an error.
inline bool readSingleInt(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword, const char16_t *suffix,
                          int64_t &out) {
  constexpr uint32_t absorbed = ProgramToken::argsAbsorbed | ProgramToken::intArg;
  if ((keyword.tokenFlags & absorbed) == absorbed && keyword.subToken) {
    out = keyword.subToken->value;
    return true;
  }
  out = in.evaluateInt(cursor);
  return !in.errorInfo.hasError() && cursor.expectRightParenthesis(suffix);
}

// The head of a numbered check's arguments, "(flags, number," (checkArray(), checkArrayKeys()). False after an error.
inline bool readCheckHead(InterpreterW &in, KZProgramStore &cursor, const char16_t *suffix, int64_t &flags,
                          int64_t &number) {
  if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return false;
  flags = in.evaluateInt(cursor);
  if (in.errorInfo.hasError() || !comma(cursor, suffix)) return false;
  number = in.evaluateInt(cursor);
  return !in.errorInfo.hasError() && comma(cursor, suffix);
}

// Whether the next token is a ',' (not taken): an optional argument follows.
inline bool commaFollows(const KZProgramStore &cursor) {
  const ProgramToken *next = interpreter_tokens::peek(cursor);
  return next && next->type == tokComma;
}

// Takes a ',' that introduces an optional argument; false, taking nothing, when the next token is no ','.
inline bool takeOptionalComma(KZProgramStore &cursor) {
  if (!commaFollows(cursor)) return false;
  ++cursor.cursor;
  return true;
}

// The trailing arguments ", text ..." of a numbered check, each evaluated as a text and added to list (empty texts
// too). False after an error.
inline bool readTrailingTexts(InterpreterW &in, KZProgramStore &cursor, StringArrayStore &list) {
  StrStore text;
  while (takeOptionalComma(cursor)) {
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError()) return false;
    list.add(text, StringArrayStore::allowEmpty | StringArrayStore::atEnd);
  }
  return true;
}

// One text argument of a candidate list: a quoted string that ends its argument (followed by ',' or ')') is used as
// it stands, anything else is evaluated into scratch as a text (InterpreterW::evaluateString).
inline const StrStore &readCandidateText(InterpreterW &in, KZProgramStore &cursor, StrStore &scratch) {
  const ProgramToken *next = interpreter_tokens::peek(cursor);
  if (next && next->type == tokString && (next->tokenFlags & ProgramToken::stringBeforeEnd)) {
    ++cursor.cursor;
    return next->text;
  }
  in.evaluateString(scratch, cursor);
  return scratch;
}

// The loop of a candidate list, after the subject: while a ',' follows, reads the next candidate with read and
// tests it with test. The first candidate that passes ends the list (the rest is skipped up to and including the
// closing ')') and its 1-based number is returned; 0 when none passes (the ')' is then required) or on an error.
template <typename Read, typename Test>
int64_t firstPassingCandidate(InterpreterW &in, KZProgramStore &cursor, const char16_t *suffix, Read read, Test test) {
  int64_t number = 0;
  while (takeOptionalComma(cursor)) {
    ++number;
    auto &&candidate = read();
    if (in.errorInfo.hasError()) return 0;
    const bool passed = test(candidate);
    if (in.errorInfo.hasError()) return 0;
    if (passed) {
      cursor.skipBlock(u')', u'(');
      return number;
    }
  }
  closeParenthesis(cursor, suffix);
  return 0;
}

// The body of a value builtin that changes its one argument in place: the argument is evaluated into result and
// changed by Change, then ')' is required. The '(' is taken here when takesParenthesis (the tokenizer removed it
// otherwise). Exceptions are raised again with wrapId in front.
template <void (*Change)(VarStore &)>
void changeInPlace(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const char16_t *suffix,
                   bool takesParenthesis, const char16_t *wrapId) {
  try {
    if (in.errorInfo.hasError()) return;
    if (takesParenthesis && !openParenthesis(cursor, suffix)) return;
    in.evaluate(result, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError()) return;
    Change(result);
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapId, e);
  }
}

// The options of a regular expression of a program: flags bit 1 ignores case, 2 multi-line, 4 dot-all.
inline unsigned regexOptions(int64_t flags) {
  unsigned options = 0;
  if (flags & 1) options |= regex16::ignoreCase;
  if (flags & 2) options |= regex16::multiLine;
  if (flags & 4) options |= regex16::singleLine;
  return options;
}

// Records error 2026051503 for a regular expression of the builtin name (such as u"matchRegEx()") that stopped at
// a match or depth limit.
inline void setRegexLimitError(InterpreterW &in, KZProgramStore &cursor, const char16_t *name) {
  StrStore text(u"regular expression too complex (match or depth limit reached) in ");
  text.appendText(name);
  cursor.setErrorAtToken(&in.errorInfo, rules_ids::errRegexLimit, text.c_str());
}

} // namespace builtin_arguments
