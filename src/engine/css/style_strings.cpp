// The readers of quoted strings, escapes and numbers in style text (StyleLexer::c_str, checkBadEscape,
// scanNumber). Each works at the read position of a StyleText and moves it over what it read; the string and escape
// readers hand a lexical problem back to the caller (style_lexer.h), the number reader reports its notes.
#include <cfloat>
#include <cmath>
#include <string>

#include "base/exception.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "engine/markup/markup_helpers.h"
#include "platform/text.h"

// Reads one quoted string after optional white space. The read position moves only on success: for
// "ab" at 0 the token covers 1 up to 3 and the position becomes 4. status collects bits: 1
// unclosed, 2 empty, 4 when the closing mark ends the range, so an empty string at the end gives
// 6.
bool StyleLexer::c_str(StyleToken *out, StyleText &text, uint32_t *status, uint32_t mode, StyleLexProblem *problem) {
  if (status) *status = 0;
  if (problem) problem->error = StyleLexError::none;
  uint32_t p = text.position;
  while (isCssSpace(text.at(p))) ++p;
  if (p >= text.end || !text.source) return false;
  const char16_t mark = text.at(p);
  if (mark != u'"' && mark != u'\'') {
    if ((mode & 0x1) != 0) return false;
    throw Exception(u"StyleChecker::c_str(): 2010010700");
  }
  // Cut at the range's end but not at its start, so indexes stay those of the source and a closing
  // mark beyond the range does not close the string.
  const std::u16string_view units = text.source->text().substr(0, text.end);
  size_t i = p + 1;
  while (i < units.size() && units[i] != mark) {
    // An escape is stepped over whole, so an escaped quotation mark does not end the string.
    if (units[i] == u'\\') skipCssEscape(units, i);
    else ++i;
  }
  if (i >= units.size()) {
    if (problem) *problem = {StyleLexError::unclosedString, p + 1, 1};
    if (status) *status = 1;
    return false;
  }
  const auto close = static_cast<uint32_t>(i);
  if (out) {
    out->setText(*text.source, p + 1, close);
    out->textFlags = static_cast<uint8_t>(StyleToken::quotedString | (mark == u'"' ? StyleToken::doubleQuoted : 0));
  }
  text.position = close + 1;
  if (status) {
    if (close == p + 1) *status += 2;
    if (close + 1 >= text.end) *status += 4;
  }
  return true;
}

// Moves position past a valid escape and answers no problem. For a bad one the problem is placed
// at the old position, and position still advances by one, so a caller's loop makes progress.
StyleLexProblem checkBadEscape(const StyleText &text, uint32_t &position) {
  const std::u16string_view units = text.source ? text.source->text().substr(0, text.end) : std::u16string_view();
  if (isValidCssEscape(units, position)) {
    size_t at = position;
    skipCssEscape(units, at);
    position = static_cast<uint32_t>(at);
    return {};
  }
  return {StyleLexError::badEscape, position++, 1};
}

namespace {

// The value of a number text, read in the C convention without the locale; saturates at the largest doubles.
double numberValue(std::u16string_view number) {
  char16_t small[64];
  std::u16string large;
  const char16_t *terminated = small;
  // The size must stay below 64 to leave room for the terminating zero, which a view does not
  // supply; longer texts go through a string.
  if (number.size() < std::size(small)) {
    number.copy(small, number.size());
    small[number.size()] = 0;
  } else {
    large.assign(number);
    terminated = large.c_str();
  }
  double value = u16::toDouble(terminated, nullptr);
  // 1e999 becomes the largest double and -1e999 its negative, so range comparisons never meet an
  // infinity.
  if (std::isinf(value)) value = value > 0 ? DBL_MAX : -DBL_MAX;
  if (std::isnan(value)) value = 0;
  return value;
}

} // namespace

// Skips comments and white space, then reads sign, digits, fraction and exponent. A text that is
// no number answers false with flag 0x40, and the read position then stays after the skipped
// space. Flags that depend on the value are worked out only when value or flags is given.
bool StyleLexer::scanNumber(StyleToken *numberText, double *value, StyleText &text, uint64_t *flags,
                              uint32_t options) {
  uint64_t found = 0;
  const uint32_t before = text.position;
  for (;;) {
    const uint32_t at = text.position;
    // Stops as well when the position did not move, so the loop cannot run forever.
    if (!skipComments(nullptr, text, nullptr, 0) || text.position <= at) break;
  }
  while (isCssSpace(text.current())) ++text.position;
  if (text.position != before) found |= 0x1;

  const uint32_t first = text.position;
  uint32_t p = first;
  const char16_t c = text.at(p);
  const bool signedStart = (c == u'+' || c == u'-') && (u16::isAsciiDigit(text.at(p + 1)) || text.at(p + 1) == u'.');
  if (!u16::isAsciiDigit(c) && c != u'.' && !signedStart) {
    found |= 0x40;
    if (flags) *flags = found;
    return false;
  }
  bool negative = false;
  if (text.at(p) == u'-') {
    negative = true;
    ++p;
  }
  if (text.at(p) == u'+') ++p;
  const uint32_t integerStart = p;
  while (u16::isAsciiDigit(text.at(p))) ++p;
  const uint32_t integerEnd = p;
  uint32_t fractionStart = p;
  uint32_t fractionEnd = p;
  if (text.at(p) == u'.') {
    if (!u16::isAsciiDigit(text.at(p + 1))) {
      const Location where = text.locate(p, 1);
      css_run::printErrorArgs(run.engine, css_ids::decimalPointWithoutDigits, &where,
                              static_cast<const char16_t *>(nullptr), nullptr);
    }
    found |= 0x8;
    ++p;
    fractionStart = p;
    while (u16::isAsciiDigit(text.at(p))) ++p;
    fractionEnd = p;
  }
  if (negative) found |= 0x2;
  if (text.at(p) == u'e' || text.at(p) == u'E') {
    found |= 0x8000;
    uint32_t e = p + 1;
    if (text.at(e) == u'+' || text.at(e) == u'-') ++e;
    // The e is consumed only if digits follow: 1e3 is read whole, while 1em stops after the 1 and
    // leaves em as the unit.
    if (u16::isAsciiDigit(text.at(e))) {
      while (u16::isAsciiDigit(text.at(e))) ++e;
      p = e;
    }
  }
  const uint32_t last = p;

  if (value || flags) {
    const double number = numberValue(text.slice(first, last));
    if (value) *value = number;
    bool zero = true;
    // Zero is decided from the digits, not from the converted value: 0.00 and 0e5 are zero, 1e-999
    // is not.
    for (uint32_t i = integerStart; i < fractionEnd && zero; ++i)
      if (u16::isAsciiDigit(text.at(i)) && text.at(i) != u'0') zero = false;
    if (zero) {
      found |= 0x800;
    } else {
      uint64_t integer = 0;
      // Counting stops once past 760, so a long run of digits cannot overflow: 99999 stops at 999.
      // Fraction and exponent play no part, and 760.9 does not set the flag.
      for (uint32_t i = integerStart; i < integerEnd && integer <= 760; ++i)
        integer = integer * 10 + static_cast<uint64_t>(text.at(i) - u'0');
      if (integer > 760) found |= 0x2000;
    }
    if (last >= text.end) found |= 0x4;
    if (isCssSpace(text.at(last))) found |= 0x100;
    if (number > 1 || number < 0) found |= 0x1000;
    if (number >= 0 && number <= 100) found |= 0x4000;
    if ((options & 0x1) != 0) {
      uint32_t after = last;
      while (isCssSpace(text.at(after))) ++after;
      if (after < text.end) found |= 0x80;
    }
  }
  if (numberText) numberText->setText(*text.source, first, last);
  text.position = last;
  if ((options & 0x8) != 0 && text.source->hasPlaces()) {
    // Six digits on either side of the point pass; a seventh on one side gives that side's
    // warning. Leading zeros count too.
    if (integerEnd - integerStart > 6)
      markup::warnTooManyDigits(run.engine, 5, integerEnd - integerStart, css_ids::tooManyDigits,
                                text.locate(integerStart, integerEnd - integerStart), false);
    if (fractionEnd - fractionStart > 6)
      markup::warnTooManyDigits(run.engine, 5, fractionEnd - fractionStart, css_ids::tooManyDigitsAfterPoint,
                                text.locate(fractionStart, fractionEnd - fractionStart), true);
  }
  // A zero carries no sign, so -0 loses the negative flag set above.
  if ((found & 0x800) != 0) found &= ~uint64_t{0x2};
  if (flags) *flags = found;
  return true;
}
