// The lexeme reader of the rule language.
//
// Every read goes through unitAt, which answers 0 at and beyond the end of the text, so no scan runs past the text;
// a 0 unit inside the text ends it as well. Comments restart the scan in a loop, not by recursion.
#include "base/error_info.h"
#include "base/exception.h"
#include "base/str_store_ex.h"
#include "engine/program/program_ids.h"
#include "engine/program/program_store.h"
#include "engine/program/program_text.h"
#include "platform/text.h"

using namespace program_ids;

namespace {

bool isDigit09(char16_t c) { return c >= u'0' && c <= u'9'; }

class LexemeScanner {
public:
  LexemeScanner(const char16_t *text, uint64_t length) : text_(text), length_(length) {}

  char16_t unitAt(uint64_t i) const { return i < length_ ? text_[i] : 0; }

  // The end of a run of digits and '.' from i on.
  uint64_t skipDigitsAndPoints(uint64_t i) const {
    while (isDigit09(unitAt(i)) || unitAt(i) == u'.') ++i;
    return i;
  }

  // A decimal number from i on: digits and points, then once an exponent mark with an optional sign and again
  // digits and points.
  uint64_t scanDecimal(uint64_t i) const {
    i = skipDigitsAndPoints(i);
    if (unitAt(i) == u'e' || unitAt(i) == u'E') {
      ++i;
      if (unitAt(i) == u'+' || unitAt(i) == u'-') ++i;
      i = skipDigitsAndPoints(i);
    }
    return i;
  }

  // The end of a string whose opening quote is at start, or 0 when the text ends first.
  uint64_t scanString(uint64_t start, bool &hasBackslash) const {
    char16_t quote = text_[start];
    for (uint64_t i = start + 1;; ++i) {
      char16_t c = unitAt(i);
      if (c == 0) return 0;
      if (c == quote) return i;
      if (c == u'\\') {
        hasBackslash = true;
        if (unitAt(i + 1) == 0) return 0;
        ++i;
      }
    }
  }

  // The position after the first "*/" of a block comment that starts at start, or 0 when there is none.
  uint64_t scanBlockComment(uint64_t start) const {
    for (uint64_t i = start + 2; unitAt(i) != 0; ++i)
      if (text_[i] == u'*' && unitAt(i + 1) == u'/') return i + 2;
    return 0;
  }

  // The position after a line comment that starts at start (its LF or CR included).
  uint64_t skipLineComment(uint64_t start) const {
    uint64_t i = start + 2;
    while (true) {
      char16_t c = unitAt(i);
      if (c == 0) return i;
      ++i;
      if (c == u'\n' || c == u'\r') return i;
    }
  }

  // The end of the lexeme of an operator or punctuation unit c at i, 0 for a unit that starts none.
  uint64_t scanOperator(uint64_t i, char16_t c, int mode) const {
    char16_t n1 = unitAt(i + 1);
    char16_t n2 = unitAt(i + 2);
    switch (c) {
    case u'#': case u'$': case u'(': case u')': case u',': case u':': case u';': case u'@': case u'[': case u']':
    case u'{': case u'}':
      return i + 1;
    case u'%': case u'*': case u'^':
      return n1 == u'=' ? i + 2 : i + 1;
    case u'&': case u'|':
      return n1 == u'=' || n1 == c ? i + 2 : i + 1;
    case u'+': case u'-':
      if (n1 == u'=') return i + 2;
      if (mode & KZProgramStore::operatorSigns) return n1 == c ? i + 2 : i + 1;
      if (isDigit09(n1) || n1 == u'.') return scanDecimal(i + 1);
      return i + 1;
    case u'=':
      if (n1 == u'>') return i + 2;
      if (n1 == u'=') return n2 == u'=' ? i + 3 : i + 2;
      return i + 1;
    case u'!':
      if (n1 == u'=') return n2 == u'=' ? i + 3 : i + 2;
      return i + 1;
    case u'<':
      if (n1 == u'=' || n1 == u'>') return i + 2;
      if (n1 == u'<') return n2 == u'=' ? i + 3 : i + 2;
      return i + 1;
    case u'>':
      if (n1 == u'=') return i + 2;
      if (n1 == u'>') return n2 == u'=' ? i + 3 : i + 2;
      return i + 1;
    case u'/':
      return n1 == u'=' ? i + 2 : i + 1;
    case u'.':
      return isDigit09(n1) ? scanDecimal(i) : i + 1;
    default:
      return 0;
    }
  }

private:
  const char16_t *text_;
  uint64_t length_;
};

// Records an error when there is a holder.
void fail(ErrorInfo *errorInfo, int32_t code, const char16_t *text) {
  if (errorInfo) errorInfo->setError(code, text);
}

} // namespace

uint64_t skipProgramSpace(const StrStore &text, uint64_t position) {
  while (position < text.length && isProgramSpace(text.string[position])) ++position;
  return position;
}

bool KZProgramStore::readLexeme(StrStore &out, uint32_t *outFlags, StrStoreEx &source, ErrorInfo *errorInfo,
                                int mode) {
  try {
    uint32_t flags = 0;
    auto finish = [&](bool ok) {
      if (outFlags) *outFlags = flags;
      source.tag = static_cast<int32_t>(flags);
      return ok;
    };
    if (errorInfo && errorInfo->hasError()) {
      out.clear();
      return finish(false);
    }

    LexemeScanner scan(source.string, source.length);
    uint64_t pos = source.cursor < 0 ? 0 : static_cast<uint64_t>(source.cursor);
    uint64_t start = 0;
    uint64_t end = 0;
    while (true) {
      pos = skipProgramSpace(source, pos);
      source.cursor = static_cast<int64_t>(pos);
      start = pos;
      char16_t c = scan.unitAt(pos);
      if (c == u'/' && scan.unitAt(pos + 1) == u'/') {
        pos = scan.skipLineComment(pos);
        continue;
      }
      if (c == u'/' && scan.unitAt(pos + 1) == u'*') {
        pos = scan.scanBlockComment(pos);
        if (pos == 0) {
          fail(errorInfo, errCommentEnd, u"cannot find the end of a comment; looking for '*/'");
          return finish(false);
        }
        continue;
      }

      if (c == 0) {
        end = pos;
      } else if (u16::isAlpha(c) || c == u'_') {
        end = pos + 1;
        while (u16::isAlnum(scan.unitAt(end)) || scan.unitAt(end) == u'_') ++end;
      } else if (isDigit09(c)) {
        if (c == u'0' && (scan.unitAt(pos + 1) == u'x' || scan.unitAt(pos + 1) == u'X')) {
          end = pos + 2;
          while (u16::isXDigit(scan.unitAt(end))) ++end;
        } else {
          end = scan.scanDecimal(pos + 1);
        }
      } else if (c == u'"' || c == u'\'') {
        bool hasBackslash = false;
        flags = ProgramToken::quoted | (c == u'"' ? uint32_t{ProgramToken::doubleQuoted} : 0u);
        uint64_t close = scan.scanString(pos, hasBackslash);
        if (close == 0) {
          fail(errorInfo, errStringEnd, u"missing closing quotation mark for a string");
          return finish(false);
        }
        uint64_t after = skipProgramSpace(source, close + 1);
        source.cursor = static_cast<int64_t>(after);
        if (scan.unitAt(after) == 0) flags |= ProgramToken::atEnd;
        out.setStringAndStringLength(source.string + pos + 1, static_cast<int64_t>(close - pos - 1));
        if (hasBackslash) out.decodeEscapes(c == u'"' ? 0 : 1);
        return finish(true);
      } else {
        end = scan.scanOperator(pos, c, mode);
        if (end == 0) {
          StrStore excerpt;
          source.getMarkedExcerpt(excerpt, static_cast<int64_t>(pos), 1);
          StrStore text(u"cannot determine token type in source \"");
          text.appendStore(excerpt).appendChar(u'"');
          fail(errorInfo, errUnknownUnit, text.c_str());
          return finish(false);
        }
      }
      break;
    }

    uint64_t after = skipProgramSpace(source, end);
    source.cursor = static_cast<int64_t>(after);
    if (scan.unitAt(after) == 0) flags |= ProgramToken::atEnd;
    if (end > start)
      out.setStringAndStringLength(source.string + start, static_cast<int64_t>(end - start));
    else
      out.clear();
    return finish(true);
  } catch (const std::exception &e) {
    rethrowWrapped(program_ids::wrapReadLexeme, e);
  }
}
