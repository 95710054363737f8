/*
 * Reads whole numbers digit by digit against a limit and doubles through std::from_chars, giving
 * no value rather than a partial one; the signed and 32-bit readers build on digitsOnly.
 */
#include "wizard/core/option_numbers.h"

#include <charconv>
#include <string>

namespace optionnumber {

std::optional<uint64_t> digitsOnly(std::u16string_view text, uint64_t max) {
  uint64_t value = 0;
  for (char16_t unit : text) {
    if (unit < u'0' || unit > u'9') return std::nullopt;
    const auto digit = static_cast<uint64_t>(unit - u'0');
    // The limit is tested before the multiplication, since a result past 64 bits would wrap and
    // look small. With max 255 and value 25, digit 5 passes because (255 - 5) / 10 is 25, while
    // digit 6 gives 24 and the text is refused.
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<int64_t> signedDecimal(std::u16string_view text, int64_t min, int64_t max) {
  bool negative = false;
  if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  // A lone sign stops here, since digitsOnly would read the empty rest as 0.
  if (text.empty()) return std::nullopt;
  // Unsigned negation gives the size of min even for INT64_MIN, whose negative does not fit
  // int64_t; INT32_MIN gives 2147483648.
  const uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(min) : static_cast<uint64_t>(max);
  std::optional<uint64_t> magnitude = digitsOnly(text, limit);
  if (!magnitude) return std::nullopt;
  return negative ? static_cast<int64_t>(uint64_t{0} - *magnitude) : static_cast<int64_t>(*magnitude);
}

std::optional<uint32_t> bitWord(std::u16string_view text) {
  if (!text.empty() && text.front() == u'-') {
    std::optional<int64_t> value = signedDecimal(text, INT32_MIN, INT32_MAX);
    if (!value) return std::nullopt;
    return static_cast<uint32_t>(static_cast<int32_t>(*value));
  }
  if (text.empty()) return std::nullopt;
  std::optional<uint64_t> value = digitsOnly(text, UINT32_MAX);
  if (!value) return std::nullopt;
  return static_cast<uint32_t>(*value);
}

std::optional<double> floating(std::u16string_view text) {
  std::string narrow;
  for (char16_t unit : text) {
    // Refused before the cast, which would cut U+0131 down to the digit 1.
    if (unit > 0x7F) return std::nullopt;
    narrow.push_back(static_cast<char>(unit));
  }
  if (narrow.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  // from_chars stops at the first character it cannot read, so 1.5x is refused by where the
  // reading ended.
  if (error != std::errc() || end != narrow.data() + narrow.size()) return std::nullopt;
  return value;
}

StrStore formatDouble(double value) {
  char buffer[40];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  StrStore out;
  if (error != std::errc()) return out;
  for (const char *p = buffer; p != end; ++p) out.appendChar(static_cast<char16_t>(*p));
  return out;
}

} // namespace optionnumber
