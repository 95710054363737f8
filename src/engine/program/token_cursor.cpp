// The token cursor: reading, error texts with the source location, and the skip operations.
#include <string>

#include "base/error_info.h"
#include "base/exception.h"
#include "engine/program/program_ids.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"

using namespace program_ids;

// --- reading -----------------------------------------------------------------------------------------------------

ProgramToken *KZProgramStore::nextToken() {
  // cursor is the index of the next token to read, so after a read the current token is at cursor
  // - 1. At the end the cursor stays where it is and the error is set.
  if (cursor < count) {
    ProgramToken *token = tokenAt(cursor);
    ++cursor;
    return token;
  }
  return setNoMoreTokensError();
}

ProgramToken *KZProgramStore::currentToken() const {
  if (count == 0 || cursor > count) return nullptr;
  // Before the first read this gives token 0, so that an error raised early still has a place in
  // the source.
  return tokenAt(cursor == 0 ? 0 : cursor - 1);
}

bool KZProgramStore::expectRightParenthesis(const char16_t *suffix) {
  // An error already recorded is kept, and no token is consumed.
  if (errorInfo && errorInfo->hasError()) return false;
  const ProgramToken *token = nextToken();
  if (token && token->type == tokCloseParen) return true;
  // Puts the wrong token back, because setMisplacedTokenError reports the token at cursor as the
  // one found.
  if (token) --cursor;
  setMisplacedTokenError(errRightParenthesis, suffix, u"right parenthesis", 0);
  return false;
}

bool KZProgramStore::expectComma(const char16_t *suffix) {
  if (errorInfo && errorInfo->hasError()) return false;
  const ProgramToken *token = nextToken();
  if (token && token->type == tokComma) return true;
  if (token) --cursor;
  setMisplacedTokenError(errExpectedComma, suffix, u"comma", 0);
  return false;
}

// --- errors ------------------------------------------------------------------------------------------------------

ProgramToken *KZProgramStore::setNoMoreTokensError() {
  if (errorInfo) errorInfo->setError(errNoMoreTokens, u"no more program tokens");
  return nullptr;
}

void KZProgramStore::getTokenLocationText(StrStore &out, const ProgramToken *token, uint32_t flags) const {
  out.clear();
  if (!source) return;
  if (!token) token = currentToken();
  if (!token) return;
  // The text is held without its quotes, so a quoted token covers two more units of the source:
  // 'abc' has length 3 but spans 5.
  int64_t length = static_cast<int64_t>(token->text.length) + ((token->lexFlags & ProgramToken::quoted) ? 2 : 0);
  StrStore excerpt;
  source->getMarkedExcerpt(excerpt, token->sourcePos, length);
  if (flags & wrapLocation) {
    out.appendText(u" (source: ...").appendStore(excerpt).appendText(u"...)");
  } else {
    out = std::move(excerpt);
  }
}

void KZProgramStore::setErrorAtToken(ErrorInfo *errorHolder, int32_t code, const char16_t *text) const {
  if (!errorHolder) return;
  StrStore message(text);
  StrStore location;
  // The null token selects the current token, that is, the last one read.
  getTokenLocationText(location, nullptr, wrapLocation);
  message.appendStore(location);
  errorHolder->setError(code, message);
}

void KZProgramStore::setMisplacedTokenError(int32_t code, const char16_t *suffix, const char16_t *expected,
                                            uint32_t flags) {
  if (!errorInfo) return;
  const ProgramToken *found = tokenAt(cursor);
  StrStore location;
  if (found) getTokenLocationText(location, found, wrapLocation);
  // In this mode suffix is the whole format and expected fills its %s, as in the call from
  // skipStatement; otherwise the sentence is built from its parts below.
  if (flags & suffixIsFormat) {
    // The location quotes program text: its '%' must print as itself, not start a conversion.
    std::u16string format = suffix ? suffix : u"";
    for (char16_t c : location.view()) {
      format += c;
      if (c == u'%') format += u'%';
    }
    errorInfo->setErrorFormat(code, format.c_str(), expected ? expected : u"", nullptr, 0, 0);
    return;
  }
  StrStore message(u"misplaced or missing ");
  message.appendText(expected)
      .appendText(u" where token '")
      .appendText(found ? found->text.c_str() : u"(na)")
      .appendText(u"' found")
      .appendText(suffix)
      .appendStore(location);
  errorInfo->setError(code, message);
}

// --- skipping ----------------------------------------------------------------------------------------------------

bool KZProgramStore::skipStatement(const ProgramToken *first) {
  try {
    if (first && first->type == tokString) {
      setMisplacedTokenError(errStatementBlock, u"found token '%s' where { expected to start a statement block",
                             first->text.c_str(), suffixIsFormat);
      return false;
    }
    uint64_t depth = 0;
    // first has already been read, so it is examined before anything is taken at cursor. On
    // success the cursor stands behind the ';'. A semicolon inside parentheses does not end the
    // statement.
    for (const ProgramToken *token = first; token;) {
      if (token->type == tokOpenParen) {
        ++depth;
      } else if (token->type == tokCloseParen) {
        // depth is unsigned; a surplus right parenthesis must not take it below zero, or no later
        // ';' would be accepted.
        if (depth > 0) --depth;
      } else if (token->type == tokSemicolon && depth == 0) {
        return true;
      }
      if (cursor >= count) break;
      token = tokenAt(cursor++);
    }
    if (errorInfo) {
      StrStore message(u"can't find end of skipped single statement; looking for ';'; inpar is ");
      message.appendUInt64(depth);
      errorInfo->setError(errSkipStatement, message);
    }
    return false;
  } catch (const std::exception &e) {
    rethrowWrapped(program_ids::wrapSkipStatement, e);
  }
}

bool KZProgramStore::skipBlock(char16_t close, char16_t open) {
  try {
    // The opening sign was consumed by the caller, hence 1. For a { b } } c the first '}' lowers
    // the depth from 2 to 1, the second ends the block, and the cursor then points at c.
    uint64_t depth = 1;
    while (cursor < count) {
      const ProgramToken *token = tokenAt(cursor++);
      if (!token || token->text.length != 1) continue;
      char16_t c = token->text.string[0];
      if (c == close) {
        if (--depth == 0) return true;
      } else if (c == open) {
        ++depth;
      }
    }
    if (errorInfo) {
      StrStore message(u"ran out of tokens trying to skip a block looking for '");
      message.appendChar(close).appendChar(u'\'');
      errorInfo->setError(errSkipBlock, message);
    }
    return false;
  } catch (const std::exception &e) {
    rethrowWrapped(program_ids::wrapSkipBlock, e);
  }
}

void KZProgramStore::getVariableSourceText(StrStore &out) const {
  out.clear();
  if (cursor == 0 || !source) return;
  const ProgramToken *current = currentToken();
  if (!current) return;
  const uint64_t currentIndex = cursor - 1;
  // The name starts at the token after the nearest '$' from the current token back to the second one.
  uint64_t nameIndex = 1;
  // Stopping at 1 keeps the unsigned index from wrapping. Token 0 needs no test: for $ a . b with
  // b current, nothing is found and the default index 1 already names a.
  for (uint64_t i = currentIndex; i >= 1; --i) {
    const ProgramToken *token = tokenAt(i);
    if (token && token->type == tokVariable) {
      nameIndex = i + 1;
      break;
    }
  }
  const ProgramToken *name = tokenAt(nameIndex);
  if (!name || current->text.length == 0) return;
  // The range is inclusive: a token at 10 with 3 units ends at 12.
  int64_t last = current->sourcePos + static_cast<int64_t>(current->text.length) - 1;
  // If the current token is the '$' itself, the name lies behind it; with '$' at 4 and the name at
  // 5, last is 4 and out stays empty.
  if (name->sourcePos < 0 || last < name->sourcePos) return;
  source->getRangePrintable(out, static_cast<uint64_t>(name->sourcePos), last);
}
