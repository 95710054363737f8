#pragma once
// Free operations on character references, backslash escapes, double-quoted literals, style-sheet escapes,
// hexadecimal colour digits and XML name characters. The StrStore members of the same family (decodeEntities,
// htmlEscape, ...) are declared in base/str_store.h; the table of named references is in base/char_tables.h.
//
// Texts are terminated; a NUL unit ends them.
#include <cstdint>

class StrStore;

// True for the controls that a numeric character reference may not stand for: 0 to 8, 11, 13 to 31 and 127 to
// 159 (TAB, LF and FF are allowed, CR is not).
bool isForbiddenReferenceControl(uint32_t codePoint);

// amp points at an '&'. True when it does not start a character reference; false when a run of ASCII letters and
// digits follows it and is ended by ';', when '#' follows it, or when the run begins with a letter, is longer than
// one unit and begins with one of the legacy names that HTML accepts without ';' (legacyCharacterReferenceNames).
// *end (when given) is set to the last unit of the run, or to amp when no letter or digit follows.
bool isBareAmpersand(const char16_t *amp, const char16_t **end);

// True when the text holds an '&' that starts a character reference (isBareAmpersand false); *at (when given) is
// then set to the first such '&'. False for a null text.
bool findCharacterReference(const char16_t *text, const char16_t **at);

// True when text begins with name followed by ';': then *length (when given) is the length of name plus 1 and
// *outUnit (when given) is unit. False for a null name or text.
bool matchEntityName(const char16_t *name, char16_t unit, const char16_t *text, uint64_t *length, char16_t *outUnit);

// Error flags of parseQuotedString.
constexpr uint32_t kQuotedStringBadUnit = 1;   // a control unit inside the quotes, or no closing quote
constexpr uint32_t kQuotedStringBadEscape = 2; // an unknown escape (strict), or \u without four hexadecimal digits

// Reads a double-quoted literal with backslash escapes at text: white space (u16::isSpace) is skipped, then a '"'
// must follow. The escapes \" \/ \\ \b \f \n \r \t and \u with four hexadecimal digits (\u0000 adds nothing) are
// decoded; units below U+0020 and U+007F..U+009F may not stand inside the quotes. Another escape fails when strict
// is set or out is null, and otherwise keeps its backslash. out (when given) is emptied first and receives the
// decoded text. Returns true with *end (when given) behind the closing quote. On failure *errors (when given) holds
// kQuotedStringBadUnit or kQuotedStringBadEscape and *end points at the unit or backslash that stopped the reading;
// both stay 0 and null when the text is null or no '"' opens it.
bool parseQuotedString(StrStore *out, const char16_t *text, const char16_t **end, uint32_t *errors, bool strict);

// True for a unit that may stand unescaped in such a literal: not '"' or '\', at least U+0020 and outside
// U+007F..U+009F.
bool isJsonPlainChar(char16_t unit);

// Reads the style-sheet escape whose backslash text points at and moves text behind it. A unit other than a
// hexadecimal digit is the result itself (a NUL gives U+FFFD and leaves text at the NUL); otherwise up to 6
// hexadecimal digits give the value, and one space, TAB, LF, FF or CR after them is skipped. The value is not
// checked: it may be 0, a surrogate or above U+10FFFF.
uint32_t readCssEscape(const char16_t *&text);
// The same with the position behind the escape returned in *end (when given).
uint32_t readCssEscapeAt(const char16_t *text, const char16_t **end);
// True when text is a backslash followed by something other than NUL, LF, FF or CR; *end (when given) is then set
// behind the escape.
bool isCssEscape(const char16_t *text, const char16_t **end);

// Kind bits of parseHexNumber.
constexpr uint32_t kHexNumberLetterO = 1; // the letter o or O stood in place of a digit
constexpr uint32_t kHexNumberHash = 2;    // a '#' (or "##") was in front

// Scans hexadecimal digits (colour values) at text. Flags: 4 the text must begin with "##" (then read as 0x100);
// 0x100 the caller already saw a '#'; 0x10 a '#' may stand in front, 0x200 it must; 1 the letter o is no digit
// (otherwise o and O count as digits and set kHexNumberLetterO). *count receives the number of units scanned
// (without the '#'), *kind the kind bits (both 0 first, both optional). False when nothing was scanned, and with
// flag 2 when something follows the digits, 8 when they are not 6, 0x20 when an o was taken, 0x40 when no '#'
// was seen, 0x80 when they are neither 3 nor 6.
bool parseHexNumber(const char16_t *text, int64_t *count, uint32_t *kind, uint32_t flags);

// True for a unit of the NameChar production of XML 1.0 (fifth edition) within the Basic Multilingual Plane:
// the name start units (ASCII letters, ':', '_' and the non-ASCII start ranges), '-', '.', 0 to 9, U+00B7,
// U+0300..U+036F and U+203F..U+2040. Surrogate units are not name characters.
bool isXmlNameChar(char16_t unit);
// True for the non-ASCII units of the NameStartChar production: U+00C0..U+00D6, U+00D8..U+00F6, U+00F8..U+02FF,
// U+0370..U+037D, U+037F..U+1FFF, U+200C..U+200D, U+2070..U+218F, U+2C00..U+2FEF, U+3001..U+D7FF, U+F900..U+FDCF
// and U+FDF0..U+FFFD.
bool isXmlNameStartCharNonAscii(char16_t unit);
// True when the text begins with an XML name followed by a space, TAB, LF or CR; false for a null text, a text
// that does not begin with a name start unit, and a name that reaches the end of the text.
bool isXmlNameFollowedBySpace(const char16_t *text);
