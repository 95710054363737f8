#pragma once
// Scanners that judge the exact written form of numbers and short values (leading zeros, signs, fractions, units,
// percent signs, over-long digit runs), the integer readers and the number writers. The StrStore members of the same
// family (parseIntList, formatByteSize, ...) are declared in base/str_store.h; the charset table is in
// base/charsets.h.
//
// Conventions of every function here unless its comment says otherwise:
// - Texts are terminated UTF-16; a null text reads as an empty one.
// - HTML white space is TAB, LF, FF, CR and space; "white space" alone is the system class (u16::isSpace).
// - The digits of a number are 0 to 9; "letters" are u16::isAlpha and, outside numbers, "digits" u16::isDigit.
// - Out-flag words are optional (null: not wanted) and are set to 0 before the scan; a scanner reports the flags it
//   found also when it answers false. Flag kLongDigitRun means the measured digit run is six units or longer.
// - Nothing raises and nothing allocates (unless a comment says so).
#include <cstddef>
#include <cstdint>

class StrStore;

// The out-flag of a digit run of six units or more.
constexpr int32_t kLongDigitRun = 128;

// --- integer readers --------------------------------------------------------------------------------------------

// Skips HTML white space, takes one optional '+' or '-' and needs a digit (else false). *value (when given) receives
// the digit run in base 10, saturating at the 64-bit limits, negated for '-'. Flags: 1 a '+' was given, 4 a '-' was
// given, 2 something follows the digit run, kLongDigitRun. Returns whether a number began.
bool parseInt64(int64_t *value, const char16_t *text, int32_t *flags);

// Skips HTML white space; takes a '+' only when flags is given, a '-' never; needs a digit. *value (when given)
// receives the digit run (saturating) and *end (when given) the unit after it; *end is null when no digit was found.
// Flags: 1 a '+' was given, 2 text follows the run (with options bit 1 trailing HTML white space up to the end does
// not count), kLongDigitRun. Without flags and end the result is true only for a plain unsigned integer with
// nothing after it; with either of them it is true once a digit was found.
bool parseNumber(int64_t *value, const char16_t *text, int32_t *flags, const char16_t **end, int options);

// Skips white space and returns the decimal number that follows (a sign allowed; saturating; 0 when none). *end
// (when given) receives the unit after the optional sign and the digits (null for a null text).
int64_t parseLeadingInt(const char16_t *text, const char16_t **end);

// An optional '+' or '-' at text, then a digit run. Without options bit 1 the run must be followed by more text (a
// bare number is refused). On success *value (when given) receives the signed number (saturating) and *end (when
// given) the unit after the run; *end is null on failure.
bool parseSignedIntWithSuffix(int64_t *value, const char16_t *text, const char16_t **end, int options);

// --- number and value-syntax tests ------------------------------------------------------------------------------

// True when the whole text is a zero value. Options: 1 any count of zero digits (else exactly one zero digit, those
// of a fraction counted); 2 a leading '+' or '-'; 4 leading and trailing HTML white space; 8 a '.' followed by one
// or more zeros; 32 an exponent 'e' or 'E' with an optional '-' and digits; 64 a unit of letters; 16 stands for 1, 2,
// 4, 8 and 32 together. Flags: kLongDigitRun when two or more zeros lead the number.
bool isZeroNumber(const char16_t *text, int options, int32_t *flags);

// True for a '+' or '-' followed only by digits whose value is not zero (leading zeros allowed). Options: 1 the value
// must lie between 1 and 6. Flags: 1 leading zeros, kLongDigitRun (leading zeros counted).
bool parseSignedNumberText(const char16_t *text, int options, int32_t *flags);

// True for an unsigned integer that is not zero (leading zeros allowed). Options: 1 the value must lie between 1 and
// 7 (then flag 2 is set); 2 leading zeros make the text invalid; 4 a style-sheet length unit (em ex px in cm mm pt
// pc, any case) may follow the digits: the result is then false, flag 4 is set and *unit (when given) receives the
// unit. Flags: 1 leading zeros, 2 the value is within 1..7 (option 1), 4 a unit followed, kLongDigitRun (only on
// success).
bool parseNumberText(const char16_t *text, int options, int32_t *flags, StrStore *unit = nullptr);

// True for a text ending in '%' whose number is an integer or a zero value; digits with one '.' followed by a digit
// are true only with options bit 1. Options: 1 a fraction is acceptable; 2 a leading '-' is required; 4 a leading
// '-' is allowed. Flags: 1 the number has a fraction, 2 the integer part has 4 or more digits after its leading
// zeros.
bool checkPercentage(const char16_t *text, int options, int32_t *flags);

// True for a text ending in '*': the '*' alone, or a non-zero unsigned integer before it. Flags: 1 leading zeros,
// kLongDigitRun.
bool isMultiLength(const char16_t *text, int32_t *flags);

// True when, after HTML white space, a '-' stands whose rest is not a zero value (isZeroNumber with options 1, 8,
// 32 and 64: any count of zeros, a fraction of zeros, an exponent, a unit).
bool isNegativeNumber(const char16_t *text);

// True for a non-empty text of letters, digits, '-', '.', ':' and '_' only; with options bit 1 it must be exactly one
// unit long.
bool isNameTokenText(const char16_t *text, int options);

// True for a non-empty text without HTML white space, '"', '\'', '<', '=', '>' and '`'; with options bit 1 it must
// be exactly one unit long.
bool isUnquotedValueText(const char16_t *text, int options);

// True for a '#', then a letter, with '#' as the last unit.
bool isHashDelimitedName(const char16_t *text);

// True for at least two units whose first is '\'' or '"' and whose last is the same unit.
bool isMatchingQuoted(const char16_t *text);

// True for a string of 3 or 4 units that, without its trailing white space, still holds at least 3 units, all of them
// 'A' to 'Z'.
bool isUpperCaseCode(const StrStore &s);

// True for 1 to 6 hexadecimal digits; exactly 6 digits must stay below 110000 hexadecimal. With options bit 1 the
// digits (0 to 5 of them) may be followed by '?' up to 6 units in all (at most 5 '?'), and with 5 '?' a leading
// digit must be 0 or 1. False for an empty text.
bool isUnicodeRangeHex(const char16_t *text, int options);

// Kind 1: true when the text is NOT a name (a letter followed by letters, digits and '-'); 2: true when the text
// holds digits only (an empty text included); 3: as 1 with HTML white space also allowed after the first unit;
// 4: true when the text is NOT a list of such names separated by runs of HTML white space (white space at the start
// or the end breaks the list). False for any other kind.
bool checkTextKind(const char16_t *text, int kind);

// --- the configurable number scanner ----------------------------------------------------------------------------

// Flag bits of parseNumberEx.
enum numberExFlags_t : uint32_t {
  numberSkipLeadingSpace = 1,   // skip leading HTML white space
  numberSkipTrailingSpace = 2,  // skip trailing HTML white space
  numberMinusAllowed = 4,       // a leading '-' is allowed
  numberMinusRequired = 8,      // a leading '-' is required
  numberFractionAllowed = 16,   // one '.' is allowed, followed by a digit
  numberFractionRequired = 32,  // a fraction is required
  numberPercentAllowed = 64,    // a '%' may follow the number
  numberPercentRequired = 128,  // a '%' must follow the number
  numberErrorCodes = 256,       // answer with the codes below instead of true and false
  numberReportAbove100 = 512,   // with a '%', a value above 100 answers numberAbove100
  numberTextAfter = 1024,       // text after the number is allowed
  numberPlusAllowed = 2048,     // a leading '+' is allowed
  numberExponent = 4096,        // an exponent ('e' or 'E', an optional sign, digits) may follow
};

// Answers of parseNumberEx with numberErrorCodes.
enum numberExCode_t : int32_t {
  numberValid = 0,
  numberAbove100 = 1,            // valid, a percentage above 100 (numberReportAbove100)
  numberInvalid = -1,            // invalid for a reason not listed below
  numberMisplacedMinus = -2,     // a '-' after digits, a sign or a '.'
  numberSecondPoint = -3,        // a second '.'
  numberMissingMinus = -4,       // the required '-' is missing
  numberMissingFraction = -5,    // the required fraction is missing
  numberMissingPercent = -6,     // the required '%' is missing
  numberTextFollows = -7,        // text follows and numberTextAfter is not set
  numberNoDigit = -8,            // no digit
  numberNullText = -9,           // null text
  numberMisplacedPlus = -10,     // a '+' after digits, a sign or a '.'
  numberPointWithoutDigit = -11, // a '.' not followed by a digit
};

// Scans a number at text as the flags (numberExFlags_t) allow. Without numberErrorCodes the answer is 1 (valid) or
// 0; with it numberValid, numberAbove100 or a negative numberExCode_t. *end (when given) receives the unit after the
// number (after the '%' and the trailing white space when skipped), or null when the text is invalid.
int32_t parseNumberEx(const char16_t *text, uint32_t flags, const char16_t **end);

// --- number texts -----------------------------------------------------------------------------------------------

// The size of the buffers of formatInt64 and formatUInt64, in units.
constexpr size_t kNumberBufferUnits = 64;

// Write the value in decimal ("%lld", "%llu") into buffer, which holds kNumberBufferUnits units; return buffer.
char16_t *formatInt64(int64_t value, char16_t *buffer);
char16_t *formatUInt64(uint64_t value, char16_t *buffer);

// The most units decimalUnits writes: a sign and 19 digits, or 20 digits.
constexpr size_t kDecimalUnits = 20;

// Writes the value in decimal ("%lld", "%llu": a '-' before a negative value, no other sign, no leading zeros) into
// out, which holds kDecimalUnits units, without a terminator; returns the number of units.
inline size_t decimalUnits(uint64_t value, char16_t *out) {
  char digits[kDecimalUnits];
  size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value);
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<char16_t>(digits[n - 1 - i]);
  return n;
}
inline size_t decimalUnits(int64_t value, char16_t *out) {
  if (value >= 0) return decimalUnits(static_cast<uint64_t>(value), out);
  out[0] = u'-';
  return 1 + decimalUnits(uint64_t{0} - static_cast<uint64_t>(value), out + 1); // INT64_MIN too
}

// The number of units of a line break of the given kind: 0 for kind 0, 2 for kind 3 (CR LF), 1 for any other kind.
int lineBreakLength(int kind);
