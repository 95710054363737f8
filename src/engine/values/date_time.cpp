// Dates, times, durations and weeks, and the HTTP date.
#include "engine/values/date_time.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "base/error_info.h"
#include "base/str_store.h"
#include "platform/text.h"

namespace values {
namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isSpaceUnit(char16_t c) { return u16::isHtmlSpace(c); }

// Adds the text of the first failed rule; always false.
bool fail(ErrorInfo *errors, const char16_t *text) {
  // Without an ErrorInfo the checkers still give the same yes or no, only no text. The constant
  // false lets a caller write return fail(...) as its whole failure path.
  if (errors) errors->addError(ErrorInfo::textOnly, text);
  return false;
}

// Exactly two digits at p (a third digit counts as a failure).
bool exactlyTwoDigits(const char16_t *p) { return isDigit(p[0]) && isDigit(p[1]) && !isDigit(p[2]); }
// Unlike exactlyTwoDigits it does not look at a third digit; the time checker meets one in its
// next test, so "123:00" fails for the missing colon. The second unit is read only when the first
// is a digit, so the test never runs past the terminating zero.
bool twoDigits(const char16_t *p) { return isDigit(p[0]) && isDigit(p[1]); }
// Both units must already have passed one of the two-digit tests; nothing is checked here.
int32_t twoDigitValue(const char16_t *p) { return (p[0] - u'0') * 10 + (p[1] - u'0'); }

// The end of a checker's part: stored in *end, or the text must end there (else the message).
bool finish(const char16_t *p, const char16_t **end, ErrorInfo *errors, const char16_t *extra) {
  // With an end pointer the part is accepted whatever follows it, and judging the rest falls to
  // the caller. This is how the date, time and offset checkers are chained.
  if (end) {
    *end = p;
    return true;
  }
  return *p == 0 || fail(errors, extra);
}

// A year of four or more digits (saturating at the largest int32): the number of digits read, 0 for fewer than four.
size_t readYear(const char16_t *p, int32_t &year) {
  size_t n = 0;
  int64_t value = 0;
  // The digits go on being counted after the value has passed the int32 limit, so the caller can
  // still step over the whole year. The test before each multiplication keeps the int64 from
  // overflowing: "99999999999" gives 2147483647 and the count 11.
  for (; isDigit(p[n]); ++n)
    if (value < std::numeric_limits<int32_t>::max()) value = value * 10 + (p[n] - u'0');
  year = static_cast<int32_t>(value > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : value);
  // The year is written even when the count is too low: "123" stores 123 and returns 0, so callers
  // must test the count first.
  return n >= 4 ? n : 0;
}

// The message is built only when somebody wants it. For April it reads "bad day (must be between 1
// and 30 inclusive)".
bool dayRangeFailure(ErrorInfo *errors, int32_t days) {
  if (!errors) return false;
  StrStore text(u"bad day (must be between 1 and ");
  char16_t number[16];
  u16::format(number, 16, u"%d", days);
  text.appendText(number).appendText(u" inclusive)");
  return fail(errors, text.c_str());
}

// Turns null into an empty text, so that both take the same "is empty" path and the code after it
// can read units freely.
const char16_t *orEmpty(const char16_t *text) { return text ? text : u""; }

// Date, then 'T' or a space, time and (withOffset) an offset; the messages of the global and local forms.
bool checkDateThenTime(const char16_t *text, ErrorInfo *errors, DateTimeFields *fields, bool withOffset,
                       bool dateAlone) {
  text = orEmpty(text);
  if (!*text) return fail(errors, u"date and time string is empty");
  const char16_t *p = nullptr;
  // Passing &p makes the date checker stop after the day instead of demanding the end of the text;
  // the unit found there decides how to go on.
  if (!checkDateString(text, errors, &p, fields)) return false;
  if (*p == u' ' || *p == u'T') {
    // The same p receives the end of the time, so the offset check and the final test start where
    // the time stopped.
    if (!checkTimeString(p + 1, errors, &p, fields, 0)) return false;
    if (withOffset && !checkTimeZone(p, &p, errors, fields, 0)) return false;
    // Both part checkers were given an end pointer, so this is the only test for trailing units.
    // In the local form a "Z" after the time is refused here.
    return *p == 0 || fail(errors, u"bad or extra characters after the date and time string");
  }
  // Reached when neither a space nor 'T' follows the date. Without dateAlone, a text that ends
  // here gets the "bad time" message below.
  if (dateAlone && *p == 0) return true;
  if (*p == u't') return fail(errors, u"a lowercase 't' was found where a capital letter 'T' was expected");
  return fail(errors, u"bad time (the time string must immediately follow the date and start with a 'T' or a space ' ')");
}

} // namespace

// The month is not checked: a number outside 1 to 12 gives 31, so callers test the range first.
int32_t daysInMonth(int32_t year, int32_t month) {
  switch (month) {
  case 4: case 6: case 9: case 11: return 30;
  case 2:
    if (year == 0) return 29;
    if (year % 4 != 0) return 28;
    // Years divisible by four get here: 1900 is divisible by 100 but not by 400 and gives 28,
    // while 2000 gives 29.
    return year % 100 != 0 || year % 400 == 0 ? 29 : 28;
  default: return 31;
  }
}

bool checkMonthString(const char16_t *text, ErrorInfo *errors, const char16_t **end, int32_t *year, int32_t *month) {
  const char16_t *p = orEmpty(text);
  if (!*p) return fail(errors, u"month string is empty");
  int32_t y = 0;
  const size_t digits = readYear(p, y);
  if (!digits) return fail(errors, u"bad or missing year (must be 4 or more digits)");
  // Refusing year 0 also lets checkDateString use 0 as the sign that no year was read.
  if (y == 0) return fail(errors, u"bad year (cannot be 0)");
  // Stored before the month is looked at, so the caller has the year even when the month turns out
  // bad.
  if (year) *year = y;
  p += digits;
  if (*p != u'-') return fail(errors, u"bad or missing month (missing hyphen after year)");
  ++p;
  // A third digit is refused at this point, so "2024-123" fails as a bad month and not as extra
  // characters.
  if (!exactlyTwoDigits(p)) return fail(errors, u"bad or missing month (must be exactly 2 digits)");
  const int32_t m = twoDigitValue(p);
  if (m < 1 || m > 12) return fail(errors, u"bad month (must be between 1 and 12 inclusive)");
  if (month) *month = m;
  return finish(p + 2, end, errors, u"bad or extra characters after the month string");
}

bool checkMonthStringFields(const char16_t *text, ErrorInfo *errors, const char16_t **end, DateTimeFields *fields) {
  // The checker writes straight into the struct, so a bad month leaves the new year in it and the
  // old month untouched.
  return checkMonthString(text, errors, end, fields ? &fields->year : nullptr, fields ? &fields->month : nullptr);
}

bool checkDateString(const char16_t *text, ErrorInfo *errors, const char16_t **end, DateTimeFields *fields) {
  text = orEmpty(text);
  if (!*text) return fail(errors, u"date string is empty");
  // Stands in for the caller's struct when none is given, so the steps below can store without
  // testing for null.
  DateTimeFields scratch;
  DateTimeFields &out = fields ? *fields : scratch;
  const char16_t *p = nullptr;
  int32_t year = 0, month = 0;
  if (!checkMonthString(text, errors, &p, &year, &month)) {
    // The month checker stores its month just before it succeeds, so on failure only the year can
    // have been read. It is passed on; a year still 0 leaves the caller's value alone.
    if (year) out.year = year;
    return false;
  }
  out.year = year;
  out.month = month;
  if (*p != u'-') return fail(errors, u"bad day (missing hyphen after month)");
  ++p;
  if (!exactlyTwoDigits(p)) return fail(errors, u"bad day (must be exactly 2 digits)");
  // Stored before the range test, so "2023-02-30" returns false with 30 in the day field. Callers
  // must go by the result and not by the fields.
  out.day = twoDigitValue(p);
  // The limit depends on the year just read: "2024-02-29" passes, "2023-02-29" fails with a limit
  // of 28.
  const int32_t days = daysInMonth(year, month);
  if (out.day < 1 || out.day > days) return dayRangeFailure(errors, days);
  return finish(p + 2, end, errors, u"bad or extra characters after the date string");
}

bool checkYearlessDateString(const char16_t *text, ErrorInfo *errors, const char16_t **end, DateTimeFields *fields) {
  const char16_t *p = orEmpty(text);
  if (!*p) return fail(errors, u"yearless date string is empty");
  size_t hyphens = 0;
  while (p[hyphens] == u'-') ++hyphens;
  // The hyphens are counted as one run, so one or three of them fail here and are not mistaken for
  // a bad month.
  if (hyphens != 0 && hyphens != 2)
    return fail(errors, u"a yearless date string must begin with exactly 0 or 2 hyphen/minus characters");
  p += hyphens;
  if (!exactlyTwoDigits(p)) return fail(errors, u"bad month (must be exactly 2 digits)");
  const int32_t month = twoDigitValue(p);
  if (month < 1 || month > 12) return fail(errors, u"bad month (must be between 1 and 12 inclusive)");
  p += 2;
  if (*p != u'-') return fail(errors, u"bad day (missing hyphen after month)");
  ++p;
  if (!exactlyTwoDigits(p)) return fail(errors, u"bad day (must be exactly 2 digits)");
  const int32_t day = twoDigitValue(p);
  // Year 0 stands for no year and gives February 29 days, so "--02-29" is accepted.
  const int32_t days = daysInMonth(0, month);
  if (day < 1 || day > days) return dayRangeFailure(errors, days);
  // The fields are filled only after this last test, so a failure leaves them as they were, unlike
  // in checkDateString. The year field is not touched in either case.
  if (!finish(p + 2, end, errors, u"bad or extra characters after the yearless date string")) return false;
  if (fields) {
    fields->month = month;
    fields->day = day;
  }
  return true;
}

bool checkWeekString(const char16_t *text, ErrorInfo *errors, const char16_t **end, int32_t *year, int32_t *week) {
  const char16_t *p = orEmpty(text);
  if (!*p) return fail(errors, u"week string is empty");
  int32_t y = 0;
  const size_t digits = readYear(p, y);
  if (!digits) return fail(errors, u"bad year (must be 4 or more digits)");
  if (y == 0) return fail(errors, u"bad year (cannot be 0)");
  // As with months, the year is handed over before the week is checked, so it may be set although
  // the result is false.
  if (year) *year = y;
  p += digits;
  if (*p != u'-') return fail(errors, u"bad week (missing hyphen after year)");
  ++p;
  // Only a capital 'W' is accepted: "2024-W05" gives year 2024 and week 5, "2024-w05" fails.
  if (*p != u'W') return fail(errors, u"bad week (missing 'W' before the week)");
  ++p;
  if (!exactlyTwoDigits(p)) return fail(errors, u"bad week (must be exactly 2 digits)");
  const int32_t w = twoDigitValue(p);
  if (w < 1 || w > 53) return fail(errors, u"bad week (must be between 1 and 53 inclusive)");
  if (week) *week = w;
  return finish(p + 2, end, errors, u"bad or extra characters after the week string");
}

bool checkTimeString(const char16_t *text, ErrorInfo *errors, const char16_t **end, DateTimeFields *fields, int flags) {
  const char16_t *p = orEmpty(text);
  if (!*p) return fail(errors, u"time string is empty");
  DateTimeFields scratch;
  DateTimeFields &out = fields ? *fields : scratch;
  static constexpr const char16_t *extra = u"bad or extra characters after the time string";
  if (!twoDigits(p)) return fail(errors, u"missing valid two digit hour");
  const int32_t hour = twoDigitValue(p);
  if (hour > 23) return fail(errors, u"bad hour (must be between 0 and 23 inclusive)");
  // Each part is stored as soon as its range is checked, so a later failure leaves the earlier
  // parts in the caller's struct.
  out.hour = hour;
  p += 2;
  if (*p != u':') return fail(errors, u"missing colon after hour");
  ++p;
  if (!twoDigits(p)) return fail(errors, u"missing valid two digit minute");
  const int32_t minute = twoDigitValue(p);
  if (minute > 59) return fail(errors, u"bad minute (must be between 0 and 59 inclusive)");
  out.minute = minute;
  p += 2;
  // Seconds are optional. Without a second colon the time ends here and the second and fraction
  // fields keep their old values; for "10:30Z" with an end pointer, *end is left at the 'Z'.
  if (*p != u':') return finish(p, end, errors, extra);
  ++p;
  if (!twoDigits(p)) return fail(errors, u"missing valid two digit second");
  const int32_t second = twoDigitValue(p);
  if (second > 59) return fail(errors, u"bad second (must be between 0 and 59 inclusive)");
  out.second = second;
  p += 2;
  if (*p != u'.') return finish(p, end, errors, extra);
  // The point alone is enough to refuse the text when the flag is set, before a digit after it is
  // read.
  if (flags & timeNoFraction) return fail(errors, u"fraction of a second not valid here");
  ++p;
  size_t digits = 0;
  int32_t value = 0, scale = 1;
  // Reads up to four digits, one more than allowed, so that a fourth is noticed and refused below;
  // value and scale stay small enough for int32.
  for (; isDigit(p[digits]) && digits < 4; ++digits) {
    value = value * 10 + (p[digits] - u'0');
    scale *= 10;
  }
  if (digits < 1 || digits > 3) return fail(errors, u"bad fraction of a second (must be 1 to 3 digits)");
  // The scale is ten to the number of digits: ".25" gives 25 / 100 = 0.25 and ".050" gives 50 /
  // 1000 = 0.05.
  out.fraction = static_cast<double>(value) / scale;
  return finish(p + digits, end, errors, extra);
}

bool checkTimeZone(const char16_t *text, const char16_t **end, ErrorInfo *errors, DateTimeFields *fields, int flags) {
  const char16_t *p = orEmpty(text);
  // 'Z' stores nothing in the fields, so the offset keeps what the caller put there. When no end
  // pointer is given, units after the 'Z' fail without a message.
  if (*p == u'Z') return end ? (*end = p + 1, true) : p[1] == 0;
  if (*p != u'+' && *p != u'-') return fail(errors, u"bad time zone (must be 'Z' or start with '+' or '-')");
  const int32_t sign = *p == u'-' ? -1 : 1;
  ++p;
  // The length of the digit run picks the form: one or two digits need a colon and minutes, four
  // are hhmm, and other lengths are refused.
  size_t digits = 0;
  while (isDigit(p[digits])) ++digits;
  int32_t hour = 0, minute = 0;
  static constexpr const char16_t *missingColon = u"bad or missing time zone minute (missing colon after hour)";
  if (digits == 1 || digits == 2) {
    // The colon is tested before the one-digit rule, so "+5" is reported as a missing colon
    // whatever the flags are.
    if (p[digits] != u':') return fail(errors, missingColon);
    if (digits == 1 && !(flags & timeZoneOneDigitHour)) return fail(errors, u"time zone hour must be 2 digits");
    hour = digits == 1 ? p[0] - u'0' : twoDigitValue(p);
    p += digits + 1;
    if (!exactlyTwoDigits(p)) return fail(errors, u"bad time zone minute (must be exactly 2 digits)");
    minute = twoDigitValue(p);
    p += 2;
  } else if (digits == 4) {
    hour = twoDigitValue(p);
    minute = twoDigitValue(p + 2);
    p += 4;
  } else {
    return fail(errors, u"bad time zone format (must be HH:MM or HHMM)");
  }
  if (hour > 23) return fail(errors, u"bad time zone hour (must be between 0 and 23 inclusive)");
  if (minute > 59) return fail(errors, u"bad time zone minute (must be between 0 and 59 inclusive)");
  if (fields) {
    fields->timeZoneHours = sign * hour;
    // The sign goes on both numbers: "-05:30" gives -5 and -30. For "-00:30" the hours are 0 and
    // only the minutes show the direction.
    fields->timeZoneMinutes = sign * minute;
  }
  if (end) {
    *end = p;
    return true;
  }
  return *p == 0; // no message of its own for what follows an offset
}

bool checkGlobalDateTimeString(const char16_t *text, ErrorInfo *errors, DateTimeFields *fields, int flags) {
  return checkDateThenTime(text, errors, fields, true, (flags & globalDateAlone) != 0);
}

bool checkDateOrGlobalDateTimeString(const char16_t *text, ErrorInfo *errors, DateTimeFields *fields) {
  return checkGlobalDateTimeString(text, errors, fields, globalDateAlone);
}

bool checkLocalDateTimeString(const char16_t *text, ErrorInfo *errors, DateTimeFields *fields) {
  return checkDateThenTime(text, errors, fields, false, false);
}

bool checkDateTimestampString(const char16_t *text, ErrorInfo *errors, DateTimeFields *fields) {
  text = orEmpty(text);
  if (!*text) return fail(errors, u"date/timestamp is empty");
  const char16_t *p = nullptr;
  if (!checkDateString(text, errors, &p, fields)) return false;
  if (*p == 0) return true;
  if (*p == u't') return fail(errors, u"a lowercase 't' was found where a capital letter 'T' was expected");
  // Stricter than the global form: a space between date and time is refused here.
  if (*p != u'T') return fail(errors, u"bad time (the time string must immediately follow the date and start with a 'T')");
  if (!checkTimeString(p + 1, errors, &p, fields, timeNoFraction)) return false;
  // The offset may be left out, but what follows the time must then be one:
  // "2024-05-01T10:30+5:00" passes with the hour 5.
  if (*p == 0) return true;
  if (!checkTimeZone(p, &p, errors, fields, timeZoneOneDigitHour)) return false;
  return *p == 0 || fail(errors, u"bad or extra characters after the date/timestamp");
}

bool checkDurationString(const char16_t *text, ErrorInfo *errors) {
  if (!text) return fail(errors, u"duration string is empty");
  const char16_t *p = text;
  auto skipSpace = [&p] {
    while (isSpaceUnit(*p)) ++p;
  };
  skipSpace();
  if (!*p) return fail(errors, u"duration string is empty");
  enum { timeMode = 1, dateMode = 2 };
  // The mode settles what 'M' means: minutes in timeMode, months in dateMode. A text without 'P'
  // starts with minutes, so "30m" passes, while "P5M" counts five months and is refused at the
  // end.
  int mode = timeMode;
  if (*p == u'P') {
    mode = dateMode;
    ++p;
    skipSpace();
  }
  double months = 0;
  int64_t components = 0;
  for (;;) {
    // A 'T' turns 'M' back into minutes, so "PT5M" passes. It is not counted as a component, so
    // "PT" alone fails below.
    while (*p == u'T') {
      ++p;
      skipSpace();
      mode = timeMode;
    }
    if (!*p) break;
    if (!isDigit(*p) && *p != u'.') return fail(errors, u"bad or missing number where number expected");
    double value = 0;
    // The value is a double, so a long run of digits cannot overflow an integer. Only year and
    // month values are used later; for the other units just the form matters.
    for (; isDigit(*p); ++p) value = value * 10 + (*p - u'0');
    if (*p == u'.') {
      ++p;
      if (!isDigit(*p)) return fail(errors, u"missing number after '.'");
      double scale = 1;
      for (; isDigit(*p); ++p) value += (*p - u'0') / (scale *= 10);
      skipSpace();
      if (!*p) return fail(errors, u"missing required part after fraction");
      // A fraction is allowed on seconds only: "1.5s" and ".5s" pass, "1.5h" fails.
      if (*p != u'S' && *p != u's') return fail(errors, u"missing required 'S' or 's' character");
    } else {
      if (!*p) return fail(errors, u"missing required part after number");
      skipSpace();
      switch (*p) {
      case u'Y': case u'y':
        months += value * 12;
        // After years an 'M' means months even without a leading 'P': "1y 2m" adds up to 14
        // months.
        mode = dateMode;
        break;
      case u'M': case u'm':
        if (mode == dateMode) months += value;
        break;
      case u'W': case u'w': case u'D': case u'd': case u'H': case u'h': case u'S': case u's':
        // After weeks, days, hours or whole seconds an 'M' means minutes, which is what makes "1h
        // 30m" valid.
        mode = timeMode;
        break;
      default:
        return fail(errors, u"missing 'YyMmWwDdHhMmSs' character");
      }
    }
    ++p;
    ++components;
    skipSpace();
  }
  if (components == 0) return fail(errors, u"component count is 0");
  // The total is tested, not the use of the unit, so "P0M" passes.
  if (months != 0) return fail(errors, u"months is not 0 (months are not valid here)");
  return true;
}

bool isHttpDate(const StrStore &text) {
  const std::u16string_view s = text.view();
  // "Sun, 06 Nov 1994 08:49:37 GMT": 29 units.
  if (s.size() != 29) return false;
  // The names are packed three letters each and i moves by three, so only whole names match and
  // "onT" is not found in the weekday list.
  auto oneOf = [&s](size_t at, std::u16string_view names) {
    for (size_t i = 0; i + 3 <= names.size(); i += 3)
      if (s.substr(at, 3) == names.substr(i, 3)) return true;
    return false;
  };
  // The fixed positions used from here on rely on the length test above; without it s[at] could
  // read past the end.
  auto digit = [&s](size_t at, char16_t highest) { return s[at] >= u'0' && s[at] <= highest; };
  if (!oneOf(0, u"MonTueWedThuFriSatSun") || s.substr(3, 2) != u", ") return false;
  // The tens digit may be up to 3, and after a 3 the units may be at most 1: "31" passes, "32"
  // fails. The day is not compared with the month or the weekday.
  if (!digit(5, u'3') || !digit(6, u'9') || (s[5] == u'3' && s[6] > u'1')) return false;
  if (s[7] != u' ' || !oneOf(8, u"JanFebMarAprMayJunJulAugSepOctNovDec")) return false;
  if (s[11] != u' ' || !digit(12, u'9') || !digit(13, u'9') || !digit(14, u'9') || !digit(15, u'9')) return false;
  // The same pattern for the hour: "23" passes, "24" fails.
  if (s[16] != u' ' || !digit(17, u'2') || !digit(18, u'9') || (s[17] == u'2' && s[18] > u'3')) return false;
  if (s[19] != u':' || !digit(20, u'5') || !digit(21, u'9')) return false;
  if (s[22] != u':' || !digit(23, u'5') || !digit(24, u'9')) return false;
  return s.substr(25) == u" GMT";
}

} // namespace values
