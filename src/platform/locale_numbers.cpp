#include "platform/locale_numbers.h"

#include "platform/text.h"

#include <unicode/unum.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace localenumbers {

namespace {

constexpr size_t kSeparatorMax = 8;

const char *environmentValue(const char *name) {
  const char *value = std::getenv(name);
  return value && *value ? value : nullptr;
}

struct FormatCloser {
  void operator()(UNumberFormat *format) const { unum_close(format); }
};

std::u16string symbol(const UNumberFormat *format, UNumberFormatSymbol which) {
  UChar buffer[64];
  UErrorCode status = U_ZERO_ERROR;
  int32_t n = unum_getSymbol(format, which, buffer, 64, &status);
  if (U_FAILURE(status) || n < 0) return {};
  return std::u16string(buffer, static_cast<size_t>(std::min(n, 64)));
}

std::u16string textAttribute(const UNumberFormat *format, UNumberFormatTextAttribute which) {
  UChar buffer[64];
  UErrorCode status = U_ZERO_ERROR;
  int32_t n = unum_getTextAttribute(format, which, buffer, 64, &status);
  if (U_FAILURE(status) || n < 0) return {};
  return std::u16string(buffer, static_cast<size_t>(std::min(n, 64)));
}

// The place of the sign, read from the affixes of the locale's negative pattern.
int32_t negativeOrder(const std::u16string &prefix, const std::u16string &suffix, const std::u16string &sign) {
  if (prefix.find(u'(') != std::u16string::npos && suffix.find(u')') != std::u16string::npos) return 0;
  if (!sign.empty()) {
    size_t at = suffix.find(sign);
    if (at != std::u16string::npos) return at > 0 && u16::isSpace(suffix[at - 1]) ? 4 : 3;
    at = prefix.find(sign);
    if (at != std::u16string::npos) {
      size_t behind = at + sign.size();
      return behind < prefix.size() && u16::isSpace(prefix[behind]) ? 2 : 1;
    }
  }
  return 1;
}

} // namespace

std::string userNumericLocale() {
  const char *value = environmentValue("LC_ALL");
  if (!value) value = environmentValue("LC_NUMERIC");
  if (!value) value = environmentValue("LANG");
  std::string name = value ? value : "";
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return "en_US";
  return name;
}

bool readNumberConventions(const std::string &locale, NumberConventions &out) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UNumberFormat, FormatCloser> format(
      unum_open(UNUM_DECIMAL, nullptr, 0, locale.c_str(), nullptr, &status));
  if (U_FAILURE(status) || !format) return false;

  NumberConventions data;
  data.leadingZero = unum_getAttribute(format.get(), UNUM_MIN_INTEGER_DIGITS) > 0;
  data.grouping = unum_getAttribute(format.get(), UNUM_GROUPING_USED)
                      ? std::max(0, unum_getAttribute(format.get(), UNUM_GROUPING_SIZE))
                      : 0;
  data.decimalSeparator = symbol(format.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL).substr(0, kSeparatorMax);
  data.thousandsSeparator = symbol(format.get(), UNUM_GROUPING_SEPARATOR_SYMBOL).substr(0, kSeparatorMax);
  std::u16string sign = symbol(format.get(), UNUM_MINUS_SIGN_SYMBOL);
  if (!sign.empty()) data.negativeSign = sign;
  data.negativeOrder = negativeOrder(textAttribute(format.get(), UNUM_NEGATIVE_PREFIX),
                                     textAttribute(format.get(), UNUM_NEGATIVE_SUFFIX), data.negativeSign);
  out = std::move(data);
  return true;
}

std::u16string formatInteger(int64_t value, const NumberConventions &conventions) {
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char16_t digits[20];
  size_t n = 0;
  do {
    digits[n++] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);

  std::u16string grouped;
  for (size_t i = n; i-- > 0;) {
    grouped.push_back(digits[i]);
    if (i > 0 && conventions.grouping > 0 && i % static_cast<size_t>(conventions.grouping) == 0) {
      grouped += conventions.thousandsSeparator;
    }
  }
  if (value >= 0) return grouped;

  const std::u16string &sign = conventions.negativeSign;
  switch (conventions.negativeOrder) {
  case 0: return u"(" + grouped + u")";
  case 2: return sign + u" " + grouped;
  case 3: return grouped + sign;
  case 4: return grouped + u" " + sign;
  default: return sign + grouped;
  }
}

} // namespace localenumbers
