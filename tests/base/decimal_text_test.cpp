// formatOneDecimal against the general conversion ("%.1f"), ties and the edges of its integer steps included.
#include "base/decimal_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string fast(double value) {
  char16_t out[32];
  const size_t n = formatOneDecimal(out, value);
  return std::string(out, out + n);
}

std::string general(double value) {
  char digits[32];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1);
  return std::string(digits, written.ptr);
}

TEST(DecimalText, OneDecimalAsTheGeneralConversion) {
  struct Case {
    double value;
    const char *text;
  };
  // Exact ties go to the even digit; values just beside a tie round by the binary value, not by its short decimal.
  const Case cases[] = {
      {0.0, "0.0"},      {-0.0, "-0.0"},     {6.25, "6.2"},       {6.75, "6.8"},        {0.25, "0.2"},
      {0.75, "0.8"},     {0.05, "0.1"},      {0.15, "0.1"},       {0.35, "0.3"},        {2.675, "2.7"},
      {100.0, "100.0"},  {99.95, "100.0"},   {1e-300, "0.0"},     {0.03125, "0.0"},     {0.046875, "0.0"},
      {0.0625, "0.1"},   {12.5, "12.5"},     {1234567.85, "1234567.9"}, {0x1p50, "1125899906842624.0"},
      {0x1p50 - 0.5, "1125899906842623.5"}, {-2.25, "-2.2"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(fast(c.value), c.text) << c.value;
    EXPECT_EQ(fast(c.value), general(c.value)) << c.value;
  }
  EXPECT_EQ(fast(1e20), general(1e20));
  EXPECT_EQ(fast(std::nan("")), general(std::nan("")));
}

TEST(DecimalText, EveryShareOfSmallCountsAsTheGeneralConversion) {
  // The keyword shares: count * 100 / total for every count up to total.
  for (int total = 1; total <= 700; ++total)
    for (int count = 0; count <= total; ++count) {
      const double share = static_cast<double>(count) * 100.0 / static_cast<double>(total);
      ASSERT_EQ(fast(share), general(share)) << count << " of " << total;
    }
}

} // namespace
