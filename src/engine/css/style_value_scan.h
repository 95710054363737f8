#pragma once
// What the typed tests of one token share: the scanned-number flags word, the token's text as a text the number
// scanner reads, the math-function rule and the pending-error record.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/str_store_ex.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_object.h"
#include "engine/css/style_text.h"
#include "engine/css/style_token.h"
#include "engine/values/ascii_names.h"

namespace style_scan {

// --- the scanned-number flags word -------------------------------------------------------------------------------
inline constexpr uint64_t minusSign = 0x2;
inline constexpr uint64_t endsText = 0x4;
inline constexpr uint64_t noNumber = 0x40;
inline constexpr uint64_t textAfterNumber = 0x80;
inline constexpr uint64_t zeroValue = 0x800;
inline constexpr uint64_t spaceBeforeUnit = 0x20000;
inline constexpr uint64_t textAfterUnit = 0x40000;
inline constexpr uint64_t spaceAfterUnit = 0x80000;
inline constexpr uint64_t knownUnit = 0x100000;
inline constexpr uint64_t unknownLetters = 0x200000;
inline constexpr uint64_t mathNumber = 0x400000; // an accepted math function (the number test and the dimensions)
inline constexpr uint64_t css3Unit = 0x1000000;
inline constexpr uint64_t mathTyped = 0x40000000;

// Options of StyleLexer::scanNumber.
inline constexpr uint32_t scanTextAfter = 0x1;
inline constexpr uint32_t scanDigitNotes = 0x8;

inline bool isCssWhite(char16_t c) { return c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }

// The length unit names a number may have been separated from (a token of its own).
inline constexpr const char16_t *unitNames[] = {
    u"lvmax", u"lvmin", u"svmax", u"svmin", u"dvmax", u"dvmin", u"cqmax", u"cqmin", u"rcap", u"vmin",
    u"vmax",  u"rem",   u"rlh",   u"lvh",   u"lvw",   u"svh",   u"svw",   u"dvh",   u"dvw",  u"lvb",
    u"lvi",   u"svb",   u"svi",   u"dvb",   u"dvi",   u"cqw",   u"cqh",   u"cqi",   u"cqb",  u"cap",
    u"rch",   u"rex",   u"ric",   u"px",    u"ch",    u"em",    u"ex",    u"ic",    u"lh",   u"cm",
    u"in",    u"mm",    u"pc",    u"pt",    u"vh",    u"vw",    u"vi",    u"vb",    u"q",    u""};

inline bool isUnitName(const StyleToken &token) {
  if (token.isQuoted()) return false;
  for (const char16_t *const *name = unitNames; **name; ++name)
    if (ascii_names::equalsNoCase(token.text(), *name)) return true;
  return false;
}

inline constexpr const char16_t *mathFunctions[] = {u"calc", u"-webkit-calc", u"-moz-calc", u"min",  u"max",  u"clamp",
                                                    u"abs",  u"sign",         u"round",     u"mod",  u"rem",  u"sin",
                                                    u"cos",  u"tan",          u"asin",      u"acos", u"atan", u"atan2",
                                                    u"pow",  u"sqrt",         u"hypot",     u"log",  u"exp",  u""};

inline bool isCssMathFunctionToken(StyleToken &token) {
  if (token.isQuoted() || (token.tokenFlags & StyleToken::notFunctionCall)) return false;
  return token.isFunctionNamedOneOf(mathFunctions);
}

// The token's text as a text the scanner reads: its source range, or (for decoded units or a token without a
// source) an unplaced copy made for this test only.
class TokenScan {
public:
  TokenScan(const StyleToken &token, uint32_t from) {
    const std::u16string_view units = token.text();
    if (token.source() && !token.hasRawForm()) {
      text = StyleText(*token.source(), token.start(), token.start() + token.rawLength());
    } else {
      own_.emplace(StyleSource::unplaced(units));
      text = StyleText(*own_, 0, own_->size());
    }
    base = text.begin;
    text.position = text.begin + std::min<uint32_t>(from, text.length());
  }
  // The units from index on (an index of the source).
  std::u16string_view from(uint32_t index) const { return text.slice(index, text.end); }
  StyleText text;
  uint32_t base = 0;

private:
  std::optional<StyleSource> own_;
};

inline bool isQuiet(const StyleObject *object) { return object && value_common::isQuiet(*object); }

inline StrStoreEx storeOf(std::u16string_view units) {
  StrStoreEx out;
  out.setStringAndStringLength_NoTerminatingNull(units.data(), units.size());
  return out;
}

// An untyped math function (or one of the test's type) is accepted at once; one of another type takes the test's
// type into its own and the test fails as without a number.
inline bool acceptsMathFunction(StyleToken &token, int32_t type) {
  if (!isCssMathFunctionToken(token)) return false;
  if (token.valueType == 0 || token.valueType == type) return true;
  setTokenValueType(token, type);
  return false;
}

inline void recordError(StyleObject *object, uint32_t options, int32_t number, const StrStoreEx *text, uint32_t flags) {
  if (object && (options & 1)) object->addPendingError(number, text, 0, flags);
}

} // namespace style_scan
