#pragma once
// The character-level tests of CSS text: whether a text is an identifier (custom, dashed), whether it starts like
// one, and the cursors that step over an escape, a comment, a quoted string and white space.
//
// A cursor is an index into a view; reading at or past the end gives NUL, as in a terminated text, so the cursors
// work on a token's text and on a source up to the end of a StyleText alike. Nothing here allocates.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/css/style_text.h"

class StyleToken;

// Equal (or, for the second, beginning with word) ignoring case.
bool cssEqualsNoCase(std::u16string_view text, std::u16string_view word);
bool cssStartsWithNoCase(std::u16string_view text, std::u16string_view word);
// Whether text is an optional minus sign, digits and an optional fraction ("-1.5"; not "1.", ".5" or "1e3").
bool isPlainNumber(std::u16string_view text);
inline bool isAsciiLetter(char16_t c) { return c < 0x80 && (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// The unit at index, NUL at or past the end.
inline char16_t unitAt(std::u16string_view text, size_t index) { return index < text.size() ? text[index] : u'\0'; }
// CSS white space: space, TAB, LF, FF, CR.
inline bool isCssSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }
// A name character: an ASCII letter, a digit, '-', '_' or a unit above U+00A0.
bool isCssNameChar(char16_t c);
// A backslash at index that starts an escape (not before the end, LF, FF or CR).
inline bool isValidCssEscape(std::u16string_view text, size_t index) {
  if (unitAt(text, index) != u'\\') return false;
  const char16_t next = unitAt(text, index + 1);
  return next != u'\0' && next != u'\n' && next != u'\f' && next != u'\r';
}

// --- identifier tests on a token's current text (escapes need not be decoded) ---
bool isCssIdentifier(const StyleToken &token);
// flags 0x1: also refuse and, not, only, or and layer.
bool isCssCustomIdent(const StyleToken &token, uint32_t flags);
// Neither "default" nor a CSS-wide keyword.
bool isCssCustomIdentNotDefault(const StyleToken &token);
bool isCssDashedIdent(const StyleToken &token);

// --- tests on plain text ---
bool isCssIdentStart(std::u16string_view text);
// isCssIdentStart, and true for a valid escape of an allowed character at index.
bool isCssIdentStartEscaped(std::u16string_view text, size_t index);
// "--" and a non-digit, then name characters and escapes, then '('.
bool isCssDashedFunctionName(std::u16string_view text);
// A name character or a valid escape at index: true with index moved over it.
bool scanCssNameChar(std::u16string_view text, size_t &index);

// --- cursors ---
// At a backslash: over one escape (1 to 6 hex digits and one white space after them, or one other unit; onto the
// end when the end follows).
void skipCssEscape(std::u16string_view text, size_t &index);
// At a backslash: reads an escape as skipCssEscape steps over it and answers its code point (0 at the end).
uint32_t readCssEscape(std::u16string_view text, size_t &index);
// At '/': past it; when '*' follows, to just after the next "*/" (or the end).
void skipCssComment(std::u16string_view text, size_t &index);
// At a quotation mark: past the matching closing mark, stepping over escapes; at the end it stops.
void scanCssQuotedString(std::u16string_view text, size_t &index);
// Over white space and comments (an unclosed comment runs to the end).
void skipCssSpaceAndComments(std::u16string_view text, size_t &index);

// The text at the read position, after white space, begins with name (ignoring case), optional white space and '('.
bool isFunctionCallAt(const StyleText &text, std::u16string_view name);

// Appends a code point as UTF-16: nothing for 0, U+FFFD for a surrogate or a value above U+10FFFF.
void appendCodePointUnits(std::u16string &out, uint32_t codePoint);
