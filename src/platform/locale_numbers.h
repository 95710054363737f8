#pragma once
// How the user's locale writes numbers: digit grouping, separators and the place of the minus sign. The user's
// locale is named by the environment (LC_ALL, else LC_NUMERIC, else LANG), never by the process locale, which is
// neither read nor changed here.
#include <cstdint>
#include <string>

namespace localenumbers {

struct NumberConventions {
  bool leadingZero = true;                 // "0.5" rather than ".5"
  int32_t grouping = 3;                    // digits per group of the integer part (the first group size), 0: none
  std::u16string decimalSeparator = u".";  // at most 8 units
  std::u16string thousandsSeparator = u","; // at most 8 units
  std::u16string negativeSign = u"-";
  // Where the sign goes: 0 "(1)", 1 "-1", 2 "- 1", 3 "1-", 4 "1 -".
  int32_t negativeOrder = 1;
};

// The locale name for numbers taken from the environment: the first non-empty of LC_ALL, LC_NUMERIC and LANG,
// without its ".codeset" and "@modifier" parts ("de_DE.UTF-8" gives "de_DE"). "en_US" when none is set or the value
// is "C" or "POSIX".
std::string userNumericLocale();

// Reads the number conventions of a locale ("de_DE", "fr_CH", ...; a name the locale data does not know gets the
// conventions of the nearest known locale). False, with out unchanged, when the locale data cannot be read.
bool readNumberConventions(const std::string &locale, NumberConventions &out);

// The integer written with the conventions: decimal digits 0 to 9 in groups, no decimals.
std::u16string formatInteger(int64_t value, const NumberConventions &conventions);

} // namespace localenumbers
