#include "platform/locale_dates.h"

#include <unicode/udat.h>

#include <cstdlib>
#include <memory>

namespace localedates {

namespace {

const DateNames englishNames = [] {
  DateNames names;
  const char16_t *days[7] = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
  const char16_t *months[12] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                u"July",    u"August",   u"September", u"October", u"November", u"December"};
  for (int i = 0; i < 7; ++i) {
    names.days[i] = days[i];
    names.shortDays[i] = names.days[i].substr(0, 3);
  }
  for (int i = 0; i < 12; ++i) {
    names.months[i] = months[i];
    names.shortMonths[i] = names.months[i].substr(0, 3);
  }
  return names;
}();

const char *environmentValue(const char *name) {
  const char *value = std::getenv(name);
  return value && *value ? value : nullptr;
}

struct FormatCloser {
  void operator()(UDateFormat *format) const { udat_close(format); }
};

bool symbol(const UDateFormat *format, UDateFormatSymbolType type, int32_t index, std::u16string &out) {
  UChar buffer[64];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = udat_getSymbols(format, type, index, buffer, 64, &status);
  if (U_FAILURE(status) || n <= 0 || n > 64) return false;
  out.assign(buffer, static_cast<size_t>(n));
  return true;
}

} // namespace

const DateNames &englishDateNames() { return englishNames; }

std::string userTimeLocale() {
  const char *value = environmentValue("LC_ALL");
  if (!value) value = environmentValue("LC_TIME");
  if (!value) value = environmentValue("LANG");
  std::string name = value ? value : "";
  const size_t cut = name.find_first_of(".@");
  if (cut != std::string::npos) name.resize(cut);
  if (name.empty() || name == "C" || name == "POSIX") return "en_US";
  return name;
}

bool readDateNames(const std::string &locale, DateNames &out) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UDateFormat, FormatCloser> format(
      udat_open(UDAT_DEFAULT, UDAT_DEFAULT, locale.c_str(), nullptr, 0, nullptr, 0, &status));
  if (U_FAILURE(status) || !format) return false;
  DateNames names;
  bool ok = true;
  for (int32_t i = 0; i < 7; ++i) {
    // ICU counts weekdays from 1 (Sunday).
    ok = ok && symbol(format.get(), UDAT_WEEKDAYS, i + 1, names.days[i]) &&
         symbol(format.get(), UDAT_SHORT_WEEKDAYS, i + 1, names.shortDays[i]);
  }
  for (int32_t i = 0; i < 12; ++i) {
    ok = ok && symbol(format.get(), UDAT_MONTHS, i, names.months[i]) &&
         symbol(format.get(), UDAT_SHORT_MONTHS, i, names.shortMonths[i]);
  }
  ok = ok && symbol(format.get(), UDAT_AM_PMS, 0, names.am) && symbol(format.get(), UDAT_AM_PMS, 1, names.pm);
  if (!ok) return false;
  out = std::move(names);
  return true;
}

} // namespace localedates
