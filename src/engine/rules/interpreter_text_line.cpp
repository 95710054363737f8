// The text expressions of the template tool: quoted strings and FileContents(file name) joined by '+', read from the
// raw line with the lexeme reader of the rule language. Every error is set in the caller's error holder and stops the
// evaluation; nothing of the interpreter's own state is used.
#include <exception>
#include <memory>
#include <string>

#include "base/exception.h"
#include "base/file_store.h"
#include "engine/program/program_ids.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/rules_ids.h"
#include "platform/fs.h"

namespace {

constexpr const char16_t *fileContentsSuffix = u" for FileContents()";

bool atEnd(const StrStoreEx &source) { return source.tag & ProgramToken::atEnd; }

// The lexeme reader as the reader of the token named in a misplaced-token message.
void readToken(StrStore &token, StrStoreEx &source, ErrorInfo *error) {
  KZProgramStore::readLexeme(token, nullptr, source, error, KZProgramStore::signedNumbers);
}

bool isSpace(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

// Passes over white space at the read cursor and takes the character c; otherwise sets code with the expected text.
bool takeCharacter(StrStoreEx &source, ErrorInfo &error, char16_t c, const char16_t *expected, int32_t code) {
  int64_t at = source.cursor;
  while (static_cast<uint64_t>(at) < source.length && isSpace(source.c_str()[at])) ++at;
  if (static_cast<uint64_t>(at) < source.length && source.c_str()[at] == c) {
    source.cursor = at + 1;
    return true;
  }
  source.cursor = at;
  StrStoreEx::reportUnexpectedToken(source, error, fileContentsSuffix, expected, code, StrStoreEx::tokenMisplaced,
                                    &readToken);
  return false;
}

} // namespace

void InterpreterW::evaluateTextLine(StrStore &out, StrStoreEx &source, ErrorInfo &error) {
  out.setString(u"");
  if (error.hasError()) return;
  try {
    if (source.runs || (source.stateFlags & StrStoreEx::hasStartLocation))
      source.getStringWithLoc(source, source.c_str(), source.c_str() + source.length,
                              StrStoreEx::trimEnd | StrStoreEx::trimStart);
    else
      source.trim();
    source.cursor = 0;
    source.tag = 0;
    evaluateTextExpression(out, source, error);
    if (!error.hasError() && !atEnd(source))
      error.setError(rules_ids::errTextLineLeftover, u"unrecognized text at end of line");
  } catch (const std::exception &caught) {
    rethrowWrapped(rules_ids::wrapEvaluateTextLine, caught);
  }
}

void InterpreterW::evaluateTextExpression(StrStore &out, StrStoreEx &source, ErrorInfo &error) {
  out.setString(u"");
  if (error.hasError()) return;
  try {
    // The terms joined by '+', one after the other (a line of any length takes no stack per term).
    StrStore term;
    for (;;) {
      StrStore lexeme;
      uint32_t flags = 0;
      if (!KZProgramStore::readLexeme(lexeme, &flags, source, &error, KZProgramStore::signedNumbers)) return;
      if (flags & ProgramToken::quoted) {
        lexeme.decodeEscapes(0);
        out.appendText(lexeme.c_str());
      } else if (lexeme.view() == u"FileContents") {
        FileContents(term, source, error);
        out.appendStore(term);
      } else {
        error.setErrorFormat(rules_ids::errTextUnknownFunction, u"unknown function name \"%s\"", lexeme.c_str(),
                             nullptr, 0, 0);
        return;
      }
      if (error.hasError() || atEnd(source)) return;
      const int64_t before = source.cursor;
      StrStore next;
      if (!KZProgramStore::readLexeme(next, &flags, source, &error, KZProgramStore::signedNumbers)) return;
      if (!(flags & ProgramToken::quoted) && next.view() == u"+") continue;
      if (source.cursor != before) source.tag &= ~static_cast<int32_t>(ProgramToken::atEnd);
      source.cursor = before;
      return;
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(rules_ids::wrapEvaluateTextExpression, caught);
  }
}

void InterpreterW::FileContents(StrStore &out, StrStoreEx &source, ErrorInfo &error) {
  out.setString(u"");
  if (error.hasError()) return;
  try {
    if (!takeCharacter(source, error, u'(', u"opening parenthesis", rules_ids::errLeftParenthesis)) return;
    // A file name built of further FileContents terms nests no deeper than the programs themselves.
    if (nestingDepth >= maxNestingDepth) {
      error.setError(errNestingTooDeep, nestingTooDeepText());
      return;
    }
    StrStore name;
    ++nestingDepth;
    try {
      evaluateTextExpression(name, source, error);
    } catch (...) {
      --nestingDepth;
      throw;
    }
    --nestingDepth;
    if (error.hasError()) return;
    auto file = std::make_unique<FileStore>();
    CodePageRequest request; // code page -1: the loader decides
    // Only a regular file: a pipe or a device would never end.
    if (!fs::isRegularFile(name.view()) || file->loadFile(name.c_str(), "rb", &request, 0) < 0) {
      StrStore text(u"cannot open file \"");
      text.appendStore(name).appendText(u"\" for reading (does it exist?)");
      error.setError(rules_ids::errTextFileOpen, text);
      return;
    }
    file->getAllText(out, FileStore::textCrLf);
    if (!error.hasError())
      takeCharacter(source, error, u')', u"closing parenthesis", program_ids::errRightParenthesis);
  } catch (const std::exception &caught) {
    rethrowWrapped(rules_ids::wrapFileContents, caught);
  }
}
