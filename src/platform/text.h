#pragma once
// UTF-16 text helpers: the system's wide character is char16_t (a UTF-16 code unit; a character outside the Basic
// Multilingual Plane takes two units). These stand in for the C library's wide-character functions, whose meaning on
// this platform differs (32-bit wchar_t, a 64-bit long). Nothing here depends on the process locale: character
// classes and case mapping come from Unicode data, numbers are read and written in the C convention.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace u16 {

// Number of units before the terminator; 0 for a null pointer.
size_t length(const char16_t *s);

// Ordinal comparisons of terminated texts (a null pointer reads as an empty text); the result is negative, zero or
// positive. The N forms compare at most n units.
int compare(const char16_t *a, const char16_t *b);
int compareN(const char16_t *a, const char16_t *b, size_t n);

// Case-insensitive comparisons: each unit is lower-cased on its own (simple case mapping) before the ordinal compare.
int compareNoCase(const char16_t *a, const char16_t *b);
int compareNoCaseN(const char16_t *a, const char16_t *b, size_t n);

// The rest of the classes and mappings below, for units from 0x80 on (ICU's Unicode data); callers use the inline
// members, which answer ASCII themselves.
namespace detail {
char16_t toUpperOther(char16_t c);
char16_t toLowerOther(char16_t c);
bool isSpaceOther(char16_t c);
bool isAlphaOther(char16_t c);
bool isDigitOther(char16_t c);
bool isUpperOther(char16_t c);
bool isLowerOther(char16_t c);
bool isPunctOther(char16_t c);
} // namespace detail

// Simple case mapping of one unit; surrogate units and units without a single-unit mapping come back unchanged.
inline char16_t toUpper(char16_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? static_cast<char16_t>(c - 32) : c;
  return detail::toUpperOther(c);
}
inline char16_t toLower(char16_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? static_cast<char16_t>(c + 32) : c;
  return detail::toLowerOther(c);
}
// A copy of the text with toLower applied to each unit (the folding of comparisons that ignore case).
inline std::u16string lowered(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t &c : out) c = toLower(c);
  return out;
}

// Character classes of one unit. isSpace is the system's white-space class (the Unicode White_Space property: TAB to
// CR, space, NEL, NBSP, the Unicode spaces and separators); isHtmlSpace is HTML's (space, TAB, LF, FF, CR).
inline bool isSpace(char16_t c) {
  if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
  return detail::isSpaceOther(c);
}
inline bool isHtmlSpace(char16_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
// Letters of every script.
inline bool isAlpha(char16_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return detail::isAlphaOther(c);
}
// Unicode decimal digits (0 to 9 and the digits of other scripts).
inline bool isDigit(char16_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return detail::isDigitOther(c);
}
inline bool isAsciiDigit(char16_t c) { return c >= '0' && c <= '9'; } // 0 to 9 only
inline bool isXDigit(char16_t c) {                                     // 0 to 9, a to f, A to F
  return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}
inline bool isAlnum(char16_t c) { return isAlpha(c) || isDigit(c); }
inline bool isUpper(char16_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  return detail::isUpperOther(c);
}
inline bool isLower(char16_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z';
  return detail::isLowerOther(c);
}
inline bool isPunct(char16_t c) {
  if (c < 0x80) return c > 0x20 && c < 0x7F && !isAlnum(c);
  return detail::isPunctOther(c);
}
inline bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); } // C0 and C1 controls and DEL
// Everything but the controls (surrogate units count as printable).
inline bool isPrint(char16_t c) { return !isControl(c); }

// Number parsing in the C convention. White space (isSpace) is skipped first, then an optional sign; base 0 takes a
// "0x" prefix as hexadecimal and a leading 0 as octal; base 16 accepts an optional "0x". *end, when given, is set
// behind the last unit used (at s when no digit was read). Out-of-range values saturate at the type's limits.
// toLong has the range of a 32-bit long.
int32_t toLong(const char16_t *s, const char16_t **end, int base);
uint32_t toULong(const char16_t *s, const char16_t **end, int base);
int64_t toInt64(const char16_t *s, const char16_t **end, int base);
uint64_t toUInt64(const char16_t *s, const char16_t **end, int base);
double toDouble(const char16_t *s, const char16_t **end);
// The value of the leading decimal number (toLong with base 10), 0 when there is none; null reads as 0.
int32_t toInt(const char16_t *s);

// printf-style formatting into a buffer of cap units (the output is cut to cap - 1 units and always terminated when
// cap > 0). Returns the number of units the whole output needs, without the terminator.
// Conversions: d i u o x X c s e E f F g G a A p %, with flags, width, precision (also *), and the length modifiers
// hh h l ll L z j t and I64. %s and %ls take a const char16_t * (null prints "(null)"); %hs and %S a UTF-8 char *.
// %c takes a char16_t passed as int; %hc and %C a char. Floating-point texts always use a decimal point.
size_t vformat(char16_t *buf, size_t cap, const char16_t *fmt, va_list ap);
size_t format(char16_t *buf, size_t cap, const char16_t *fmt, ...);
std::u16string formatString(const char16_t *fmt, ...);

// UTF-8 at the boundaries (arguments, environment, file names): malformed input and lone surrogates become U+FFFD.
std::u16string fromUtf8(std::string_view utf8);
std::string toUtf8(std::u16string_view text);
std::string toUtf8(const char16_t *text); // null gives an empty text

} // namespace u16
