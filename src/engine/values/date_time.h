#pragma once
// Dates, times, durations and weeks: the date and time microsyntaxes of HTML attribute values and the fixed HTTP
// date of response headers.
//
// Every checker takes the text first (null reads as empty) and answers yes or no. With an ErrorInfo it also explains
// the first rule that failed, as an error text without a number chained after earlier ones with "; ". With an end
// pointer it stops after its own part and stores where the next character is; without one its part must end the
// text. Parsed fields go into the caller's DateTimeFields as far as the checker gets. Digits are the ASCII digits;
// white space is space, tab, line feed, form feed and carriage return. The checkers read the text in place.
#include <cstdint>

class ErrorInfo;
class StrStore;

namespace values {

// The parsed parts of a date, time or offset; a field that a checker does not reach keeps what the caller put there.
struct DateTimeFields {
  int32_t year = 0;
  int32_t month = 0;  // 1 to 12
  int32_t day = 0;
  int32_t hour = 0;   // 0 to 23
  int32_t minute = 0; // 0 to 59
  int32_t second = 0; // 0 to 59
  int32_t timeZoneHours = 0;   // signed
  int32_t timeZoneMinutes = 0; // with the same sign
  double fraction = 0;         // of a second: the fraction digits over ten to the power of their count
};

// Flag of checkTimeString: a fraction of a second is refused.
constexpr int timeNoFraction = 0x1;
// Flag of checkTimeZone: a one-digit hour before a colon is admitted.
constexpr int timeZoneOneDigitHour = 0x1;
// Flag of checkGlobalDateTimeString: a date alone is accepted too.
constexpr int globalDateAlone = 0x1;

// The days of a month: 30 for April, June, September and November; February 29 in year 0 (no year) and in leap
// years of the Gregorian calendar, else 28; 31 for the others.
int32_t daysInMonth(int32_t year, int32_t month);

// A month string (yyyy-mm, four or more year digits).
bool checkMonthString(const char16_t *text, ErrorInfo *errors, const char16_t **end, int32_t *year, int32_t *month);
bool checkMonthStringFields(const char16_t *text, ErrorInfo *errors, const char16_t **end, DateTimeFields *fields);
// A date string (yyyy-mm-dd); stores year, month and day.
bool checkDateString(const char16_t *text, ErrorInfo *errors, const char16_t **end, DateTimeFields *fields);
// A yearless date (--mm-dd or mm-dd); stores month and day on success.
bool checkYearlessDateString(const char16_t *text, ErrorInfo *errors, const char16_t **end, DateTimeFields *fields);
// A week string (yyyy-Www, week 1 to 53 in every year).
bool checkWeekString(const char16_t *text, ErrorInfo *errors, const char16_t **end, int32_t *year, int32_t *week);
// A time (hh:mm, hh:mm:ss or hh:mm:ss.f with one to three fraction digits); stores hour, minute, second, fraction.
bool checkTimeString(const char16_t *text, ErrorInfo *errors, const char16_t **end, DateTimeFields *fields, int flags);
// A time-zone offset (Z, +hh:mm, +hhmm, or with timeZoneOneDigitHour +h:mm); stores the signed hours and minutes.
bool checkTimeZone(const char16_t *text, const char16_t **end, ErrorInfo *errors, DateTimeFields *fields, int flags);
// Date, 'T' or space, time and offset; with globalDateAlone a date alone passes too.
bool checkGlobalDateTimeString(const char16_t *text, ErrorInfo *errors, DateTimeFields *fields, int flags);
// A date with an optional time and offset.
bool checkDateOrGlobalDateTimeString(const char16_t *text, ErrorInfo *errors, DateTimeFields *fields);
// Date, 'T' or space, time; no offset.
bool checkLocalDateTimeString(const char16_t *text, ErrorInfo *errors, DateTimeFields *fields);
// A date, optionally followed by 'T', a time without fraction and an optional offset (one-digit hours admitted).
bool checkDateTimestampString(const char16_t *text, ErrorInfo *errors, DateTimeFields *fields);
// A duration: the form beginning with 'P' or a list of components such as "1h 30m"; no months.
bool checkDurationString(const char16_t *text, ErrorInfo *errors);
// The fixed-length HTTP date: "Sun, 06 Nov 1994 08:49:37 GMT", compared with case.
bool isHttpDate(const StrStore &text);

// Whether a is before b: year, month, day, hour, minute and second compared as unsigned numbers, then the fraction;
// the time-zone offset is not compared.
bool compareDateTime(const DateTimeFields &a, const DateTimeFields &b);

} // namespace values
