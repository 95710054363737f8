// Interim bodies of the lexer and token members, so that the sheet parser links and runs before the lexer lands;
// removed when the lexer's own files are merged.
#include "engine/css/style_checker.h"
#include "engine/css/style_token.h"

namespace {
bool white(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }
} // namespace

// White space is consumed even when no comment follows, so false does not mean that the position
// stayed put. One call takes at most one comment, so a caller that wants them all gone has to
// loop.
bool StyleChecker::skipComments(StyleText &text, uint32_t) {
  while (!text.atEnd() && white(text.current())) ++text.position;
  if (text.current() == u'/' && text.at(text.position + 1) == u'*') {
    uint32_t i = text.position + 2;
    while (i < text.end && !(text.at(i) == u'*' && text.at(i + 1) == u'/')) ++i;
    // An unclosed comment takes the rest of the text.
    text.position = i < text.end ? i + 2 : text.end;
    return true;
  }
  return false;
}

// The position moves and out is written only when the string is closed; after false both are as
// before.
bool StyleChecker::c_str(StyleText &text, StyleToken *out, uint32_t) {
  const char16_t quote = text.current();
  if (quote != u'"' && quote != u'\'') return false;
  uint32_t i = text.position + 1;
  while (i < text.end) {
    const char16_t c = text.at(i);
    if (c == u'\\') {
      // An escaped quotation mark must not close the string. This step can pass text.end, which
      // the test after the loop catches.
      i += 2;
      continue;
    }
    if (c == quote || c == u'\n' || c == u'\r' || c == u'\f') break;
    ++i;
  }
  if (i >= text.end || text.at(i) != quote) return false;
  // With the opening mark at 10 and the closing one at 13, the token covers 11 to 13 (end
  // excluded) and reading goes on at 14.
  if (out) *out = StyleToken(*text.source, text.position + 1, i);
  text.position = i + 1;
  return true;
}

bool StyleChecker::getNextToken(StyleToken &token, StyleText &text, int32_t *kind, uint32_t) {
  // The last call, which answers false, has still skipped white space, so the token starts on a
  // unit that is not white and at least one unit is read.
  while (skipComments(text, 0)) {
  }
  if (kind) *kind = 0;
  if (text.atEnd()) return false;
  const uint32_t first = text.position;
  while (!text.atEnd() && !white(text.current())) ++text.position;
  token = StyleToken(*text.source, first, text.position);
  return true;
}

bool StyleToken::hasRawForm() const { return false; }
bool StyleToken::isDashedFunction() { return false; }
bool StyleToken::isFunction() { return false; }
bool StyleToken::isFunctionNamed(std::u16string_view, FunctionNameOptions *) { return false; }
bool StyleToken::isFunctionNamedOneOf(const char16_t *const *) { return false; }
Location StyleToken::location() const { return source_ ? source_->locate(start_, rawLength_) : Location(); }
Location StyleToken::locationAt(uint32_t index, int64_t length) const {
  return source_ ? source_->locate(start_ + index, length) : Location();
}
std::u16string_view StyleToken::rawText() const { return text(); }
void StyleToken::setText(const StyleSource &source, uint32_t first, uint32_t last) {
  source_ = &source;
  start_ = first;
  // Unsigned lengths would wrap if last lay before first; such a range becomes empty.
  rawLength_ = last > first ? last - first : 0;
  vendorPrefix = prefixUnclassified;
  valueType = 0;
  tokenFlags = 0;
}
void StyleToken::splitVendorPrefix() { vendorPrefix = 0; }
void StyleToken::unescape() {}
std::u16string_view StyleToken::unprefixedName() const { return text(); }
