// Fixed decimal texts of floating-point values.
#include "base/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

// The general conversion, for the values the integer steps do not take.
size_t formatOneDecimalSlow(char16_t *out, double value) {
  char digits[32];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1);
  const size_t n = written.ec == std::errc() ? static_cast<size_t>(written.ptr - digits) : 0;
  std::copy(digits, digits + n, out);
  return n;
}

} // namespace

size_t formatOneDecimal(char16_t *out, double value) {
  if (!(value >= 0) || std::signbit(value) || value >= 0x1p50) return formatOneDecimalSlow(out, value);
  // value is mantissa * 2^-shift exactly (mantissa below 2^53, shift at least 3): ten times it is the integer part
  // of 10 * mantissa >> shift and a remainder, which rounds it up past one half and at one half to an even count.
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent, fraction in [0.5, 1) or 0
  const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;
  uint64_t tenths = 0;
  // Below 2^57 (ten times a mantissa) is less than one half of 2^shift once shift reaches 58: the value rounds to 0.
  if (shift < 58) {
    const uint64_t scaled = mantissa * 10;
    const auto bits = static_cast<unsigned>(shift);
    tenths = scaled >> bits;
    const uint64_t rest = scaled & ((uint64_t{1} << bits) - 1), half = uint64_t{1} << (bits - 1);
    if (rest > half || (rest == half && (tenths & 1) != 0)) ++tenths;
  }
  // The whole part's digits, written backwards, then the decimal.
  char16_t whole[24];
  size_t count = 0;
  uint64_t part = tenths / 10;
  do {
    whole[count++] = static_cast<char16_t>(u'0' + part % 10);
    part /= 10;
  } while (part != 0);
  size_t n = 0;
  while (count > 0) out[n++] = whole[--count];
  out[n++] = u'.';
  out[n++] = static_cast<char16_t>(u'0' + tenths % 10);
  return n;
}
