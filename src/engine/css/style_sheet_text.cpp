/*
 * Steps over white space, escapes, strings and comments by index and answers where reading goes
 * on. The text comes in as a const reference, so the caller's read position stays put; the string
 * and comment steps set the position of a copy and let the checker's lexer move that. isBlank goes
 * through the checker's parser, and the remaining steps look at the units directly.
 */
#include "engine/css/style_sheet_text.h"

#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"

namespace style_sheet_text {

namespace {

bool isHexDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

bool isNameUnit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' ||
         c >= 0x80;
}

} // namespace

uint32_t skipWhite(const StyleText &text, uint32_t i) {
  while (i < text.end && isWhite(text.at(i))) ++i;
  return i;
}

uint32_t trimStart(const StyleText &text, uint32_t first, uint32_t last) {
  while (first < last && isWhite(text.at(first))) ++first;
  return first;
}

uint32_t trimEnd(const StyleText &text, uint32_t first, uint32_t last) {
  while (last > first && isWhite(text.at(last - 1))) --last;
  return last;
}

uint32_t skipEscape(const StyleText &text, uint32_t i) {
  ++i; // the backslash
  if (i >= text.end) return text.end;
  const char16_t c = text.at(i);
  if (isHexDigit(c)) {
    uint32_t n = 0;
    // At most six digits belong to the escape: in \0000411 the last 1 is already ordinary text.
    while (i < text.end && n < 6 && isHexDigit(text.at(i))) {
      ++i;
      ++n;
    }
    // A carriage return with its line feed counts as the one white space that ends the escape, so
    // both are passed.
    if (i < text.end && text.at(i) == u'\r' && text.at(i + 1) == u'\n') return i + 2;
    if (i < text.end && isWhite(text.at(i))) ++i;
    return i;
  }
  if (c == u'\n' || c == u'\f' || c == u'\r') return i;
  return i + 1;
}

uint32_t skipString(StyleChecker &checker, const StyleText &text, uint32_t i, uint32_t mode) {
  StyleText t = text;
  t.position = i;
  StyleToken read;
  StyleLexProblem unclosed;
  const bool closed = checker.lexer.c_str(&read, t, nullptr, mode & 0x1, &unclosed);
  if (unclosed && (mode & 0x4) == 0) reportStyleLexProblem(checker, t, unclosed);
  if (closed && t.position > i) return t.position;
  // With no string read the answer still moves one unit on, so a loop over the text cannot stall
  // on the mark.
  return i + 1;
}

uint32_t skipCommentsAt(StyleChecker &checker, const StyleText &text, uint32_t i, uint32_t flags) {
  StyleText t = text;
  t.position = i;
  bool skipped = false;
  while (checker.lexer.skipComments(t, flags)) skipped = true;
  return skipped ? t.position : i;
}

bool isBlank(StyleChecker &checker, const StyleText &text) {
  if (!text.source) return true;
  return checker.parser.skipSpaceAndComments(text, text.begin) >= text.end;
}

bool startsWithCustomPropertyDeclaration(const StyleText &text, uint32_t i) {
  if (text.at(i) != u'-' || text.at(i + 1) != u'-') return false;
  uint32_t j = i + 2;
  const uint32_t nameStart = j;
  while (j < text.end && (isNameUnit(text.at(j)) || text.at(j) == u'\\')) j = text.at(j) == u'\\' ? skipEscape(text, j) : j + 1;
  // A bare "--:" has no name and is refused.
  if (j == nameStart) return false;
  j = skipWhite(text, j);
  return text.at(j) == u':';
}

} // namespace style_sheet_text
