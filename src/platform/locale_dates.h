#pragma once
// How the user's locale names days, months and the halves of the day. The locale is named by the environment (LC_ALL,
// else LC_TIME, else LANG), never by the process locale, which is neither read nor changed here.
#include <string>

namespace localedates {

struct DateNames {
  std::u16string days[7];        // Sunday first
  std::u16string shortDays[7];
  std::u16string months[12];     // January first
  std::u16string shortMonths[12];
  std::u16string am = u"AM";
  std::u16string pm = u"PM";
};

// The English names ("Sunday", "Sun", "January", "Jan", "AM", "PM").
const DateNames &englishDateNames();

// The locale name for dates taken from the environment: the first non-empty of LC_ALL, LC_TIME and LANG, without
// its ".codeset" and "@modifier" parts. "en_US" when none is set or the value is "C" or "POSIX".
std::string userTimeLocale();

// Reads the names of a locale ("de_DE", "fr_FR", ...; a name the locale data does not know gets the names of the
// nearest known locale). False, with out unchanged, when the locale data cannot be read.
bool readDateNames(const std::string &locale, DateNames &out);

} // namespace localedates
