// Dates, times, durations and weeks, with the exact sentences of their failures, and the HTTP date.
#include "engine/values/date_time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/error_info.h"
#include "base/str_store.h"
#include "platform/text.h"

namespace {

using Check = std::function<bool(const char16_t *, ErrorInfo *)>;

// Runs the date and time checkers over literal texts and compares both the verdict and the
// complete error sentence, so rewording a message in a checker breaks a row here. Tables with
// messages go through one helper; a lambda reduces each checker to a text and an error collector
// and fixes its other arguments. Direct calls after the tables cover what the rows cannot show:
// stored fields, end pointers and option flags. HTTP dates and month lengths have no messages and
// are compared directly.
struct Case {
  const char16_t *text;
  bool valid;
  // An invalid row may expect an empty text too: the offset "Zx" fails without a sentence.
  const char16_t *message; // the whole error text ("" when valid)
};

// Each row runs twice, with and without an error collector, because callers may pass null and the
// verdict must not depend on it.
void expectCases(const char *name, const Check &check, std::initializer_list<Case> cases) {
  for (const Case &c : cases) {
    // A new collector for each row keeps the message of an earlier failure out of the comparison.
    ErrorInfo errors;
    EXPECT_EQ(check(c.text, &errors), c.valid) << name << ": " << (c.text ? u16::toUtf8(c.text) : "null");
    StrStore text;
    errors.getText(text);
    // This is compared for valid rows too, so a checker that succeeds but leaves a message behind
    // fails the test.
    EXPECT_EQ(text.view(), c.message) << name << ": " << (c.text ? u16::toUtf8(c.text) : "null");
    EXPECT_EQ(check(c.text, nullptr), c.valid) << name << " without errors";
  }
}

TEST(Dates, DateStrings) {
  // With a null end pointer the whole text must be a date, which is why "2024-01-05x" fails. The
  // day limit follows month and leap year: 1900 is divisible by 100 but not by 400, so February
  // ends at 28, while in 2000 it ends at 29.
  expectCases("date", [](const char16_t *t, ErrorInfo *e) { return values::checkDateString(t, e, nullptr, nullptr); },
              {{u"2024-02-29", true, u""},
               {u"2023-02-29", false, u"bad day (must be between 1 and 28 inclusive)"},
               {u"1900-02-29", false, u"bad day (must be between 1 and 28 inclusive)"},
               {u"2000-02-29", true, u""},
               {u"2024-04-31", false, u"bad day (must be between 1 and 30 inclusive)"},
               {u"0000-01-01", false, u"bad year (cannot be 0)"},
               {u"12345-01-01", true, u""},
               {u"999-01-01", false, u"bad or missing year (must be 4 or more digits)"},
               {u"2024-1-05", false, u"bad or missing month (must be exactly 2 digits)"},
               {u"2024-011-05", false, u"bad or missing month (must be exactly 2 digits)"},
               {u"2024-13-05", false, u"bad month (must be between 1 and 12 inclusive)"},
               {u"2024/01/05", false, u"bad or missing month (missing hyphen after year)"},
               {u"2024-01", false, u"bad day (missing hyphen after month)"},
               {u"2024-01-5", false, u"bad day (must be exactly 2 digits)"},
               {u"2024-01-00", false, u"bad day (must be between 1 and 31 inclusive)"},
               {u"2024-01-05x", false, u"bad or extra characters after the date string"},
               {u"", false, u"date string is empty"},
               {nullptr, false, u"date string is empty"}});
  values::DateTimeFields fields;
  // A preset hour shows that the date checker writes only its own fields and leaves the time
  // fields alone; it is still 7 at the end.
  fields.hour = 7;
  const char16_t *end = nullptr;
  const char16_t text[] = u"2024-05-01T12:00";
  ASSERT_TRUE(values::checkDateString(text, nullptr, &end, &fields));
  // With an end pointer, text after the date is no error. The pointer stops at the 'T', ten
  // characters in, where a caller can go on with the time.
  EXPECT_EQ(end, text + 10);
  EXPECT_EQ(fields.year, 2024);
  EXPECT_EQ(fields.month, 5);
  EXPECT_EQ(fields.day, 1);
  EXPECT_EQ(fields.hour, 7);
}

TEST(Dates, MonthsYearlessAndWeeks) {
  expectCases("month",
              [](const char16_t *t, ErrorInfo *e) { return values::checkMonthString(t, e, nullptr, nullptr, nullptr); },
              {{u"2024-05", true, u""},
               {u"2024-05-", false, u"bad or extra characters after the month string"},
               {u"", false, u"month string is empty"}});
  // Without a year February may have 29 days, so 02-29 passes and 02-30 names 29 as the limit. The
  // leading hyphens are both present or both absent.
  expectCases("yearless",
              [](const char16_t *t, ErrorInfo *e) { return values::checkYearlessDateString(t, e, nullptr, nullptr); },
              {{u"--02-29", true, u""},
               {u"02-29", true, u""},
               {u"-02-29", false, u"a yearless date string must begin with exactly 0 or 2 hyphen/minus characters"},
               {u"02-30", false, u"bad day (must be between 1 and 29 inclusive)"},
               {u"13-01", false, u"bad month (must be between 1 and 12 inclusive)"},
               {u"02-01 ", false, u"bad or extra characters after the yearless date string"},
               {u"", false, u"yearless date string is empty"}});
  // The week limit is 53 for every year tested, with no look at how many weeks that year has. The
  // 'W' must be a capital.
  expectCases("week",
              [](const char16_t *t, ErrorInfo *e) { return values::checkWeekString(t, e, nullptr, nullptr, nullptr); },
              {{u"2024-W53", true, u""},
               {u"2023-W53", true, u""},
               {u"2024-w01", false, u"bad week (missing 'W' before the week)"},
               {u"2024-W54", false, u"bad week (must be between 1 and 53 inclusive)"},
               {u"2024-W1", false, u"bad week (must be exactly 2 digits)"},
               {u"0000-W01", false, u"bad year (cannot be 0)"},
               {u"24-W01", false, u"bad year (must be 4 or more digits)"},
               {u"2024W01", false, u"bad week (missing hyphen after year)"},
               {u"2024-W01x", false, u"bad or extra characters after the week string"},
               {u"", false, u"week string is empty"}});
  values::DateTimeFields fields;
  // The month 02 is valid and the failure comes only at the day, so this shows that fields are not
  // filled part by part.
  EXPECT_FALSE(values::checkYearlessDateString(u"02-30", nullptr, nullptr, &fields));
  EXPECT_EQ(fields.month, 0); // stored only on success
  int32_t year = 0, week = 0;
  EXPECT_TRUE(values::checkWeekString(u"2024-W07", nullptr, nullptr, &year, &week));
  EXPECT_EQ(year, 2024);
  EXPECT_EQ(week, 7);
}

TEST(Times, TimesAndOffsets) {
  // Too few digits and a value out of range give different sentences: "12:6" lacks a two digit
  // minute, while "12:60" has one that is too large. Seconds are optional, and so is their
  // fraction of 1 to 3 digits.
  expectCases("time",
              [](const char16_t *t, ErrorInfo *e) { return values::checkTimeString(t, e, nullptr, nullptr, 0); },
              {{u"12:30", true, u""},
               {u"12:30:45.123", true, u""},
               {u"12:30:45.1234", false, u"bad fraction of a second (must be 1 to 3 digits)"},
               {u"12:30:45.", false, u"bad fraction of a second (must be 1 to 3 digits)"},
               {u"12:30:45.5x", false, u"bad or extra characters after the time string"},
               {u"24:00", false, u"bad hour (must be between 0 and 23 inclusive)"},
               {u"1:00", false, u"missing valid two digit hour"},
               {u"12-00", false, u"missing colon after hour"},
               {u"12:6", false, u"missing valid two digit minute"},
               {u"12:60", false, u"bad minute (must be between 0 and 59 inclusive)"},
               {u"12:30:6", false, u"missing valid two digit second"},
               {u"12:30:60", false, u"bad second (must be between 0 and 59 inclusive)"},
               {u"", false, u"time string is empty"}});
  ErrorInfo errors;
  // The flag refuses a fraction that is well formed and that the table above accepts, and it has
  // its own sentence.
  EXPECT_FALSE(values::checkTimeString(u"12:30:45.5", &errors, nullptr, nullptr, values::timeNoFraction));
  StrStore text;
  errors.getText(text);
  EXPECT_EQ(text.view(), u"fraction of a second not valid here");
  values::DateTimeFields fields;
  EXPECT_TRUE(values::checkTimeString(u"01:02:03.5", nullptr, nullptr, &fields, 0));
  EXPECT_EQ(fields.hour, 1);
  EXPECT_EQ(fields.minute, 2);
  EXPECT_EQ(fields.second, 3);
  // The fraction is kept apart from the whole seconds, as a part of one second: ".5" is stored as
  // 0.5 beside second 3.
  EXPECT_DOUBLE_EQ(fields.fraction, 0.5);

  // This checker takes the error collector as its third argument, not its second, so the lambda
  // puts it in place. Text left over after a complete offset fails without a message, as in "Zx";
  // the date and time checker below reports the same case with a sentence of its own.
  expectCases("offset", [](const char16_t *t, ErrorInfo *e) { return values::checkTimeZone(t, nullptr, e, nullptr, 0); },
              {{u"+0530", true, u""},
               {u"-05:30", true, u""},
               {u"Z", true, u""},
               {u"+5:30", false, u"time zone hour must be 2 digits"},
               {u"+5", false, u"bad or missing time zone minute (missing colon after hour)"},
               {u"+05", false, u"bad or missing time zone minute (missing colon after hour)"},
               {u"+123", false, u"bad time zone format (must be HH:MM or HHMM)"},
               {u"z", false, u"bad time zone (must be 'Z' or start with '+' or '-')"},
               {u"+05:3", false, u"bad time zone minute (must be exactly 2 digits)"},
               {u"+2400", false, u"bad time zone hour (must be between 0 and 23 inclusive)"},
               {u"+0060", false, u"bad time zone minute (must be between 0 and 59 inclusive)"},
               {u"Zx", false, u""},
               {u"+05:30x", false, u""}});
  // The table above refuses the same text; the flag alone makes the one digit hour valid.
  EXPECT_TRUE(values::checkTimeZone(u"+5:30", nullptr, nullptr, &fields, values::timeZoneOneDigitHour));
  EXPECT_TRUE(values::checkTimeZone(u"-05:30", nullptr, nullptr, &fields, 0));
  EXPECT_EQ(fields.timeZoneHours, -5);
  // The sign applies to the minutes as well as the hours, so the two can simply be added: -5 * 60
  // + -30 gives -330 minutes.
  EXPECT_EQ(fields.timeZoneMinutes, -30);
}

TEST(Times, DatesWithTimes) {
  // Here a zone is required, and either a capital 'T' or a space may stand before the time. A
  // lowercase 't' gets its own message instead of the general one about the separator.
  expectCases("global",
              [](const char16_t *t, ErrorInfo *e) { return values::checkGlobalDateTimeString(t, e, nullptr, 0); },
              {{u"2024-05-01T12:00Z", true, u""},
               {u"2024-05-01 12:00+01:00", true, u""},
               {u"2024-05-01t12:00Z", false, u"a lowercase 't' was found where a capital letter 'T' was expected"},
               {u"2024-05-01", false,
                u"bad time (the time string must immediately follow the date and start with a 'T' or a space ' ')"},
               {u"2024-05-01T12:00", false, u"bad time zone (must be 'Z' or start with '+' or '-')"},
               {u"2024-05-01T12:00Zx", false, u"bad or extra characters after the date and time string"},
               {u"", false, u"date and time string is empty"}});
  // This variant takes a bare date, which the global checker above refuses for its missing time;
  // once a time follows, the full form with fraction and zone passes.
  EXPECT_TRUE(values::checkDateOrGlobalDateTimeString(u"2024-05-01", nullptr, nullptr));
  EXPECT_TRUE(values::checkDateOrGlobalDateTimeString(u"2024-05-01T12:00:30.25-08:00", nullptr, nullptr));
  // A local time has no zone, so the 'Z' that the global form needs counts as an extra character
  // here.
  expectCases("local", [](const char16_t *t, ErrorInfo *e) { return values::checkLocalDateTimeString(t, e, nullptr); },
              {{u"2024-05-01T12:00", true, u""},
               {u"2024-05-01 12:00:01.5", true, u""},
               {u"2024-05-01T12:00Z", false, u"bad or extra characters after the date and time string"}});
  // Time and zone are both optional here, and the zone hour may have one digit, as in "+1:00". In
  // return a space before the time and a fraction of a second are refused.
  expectCases("timestamp",
              [](const char16_t *t, ErrorInfo *e) { return values::checkDateTimestampString(t, e, nullptr); },
              {{u"2024-05-01", true, u""},
               {u"2024-05-01T12:00", true, u""},
               {u"2024-05-01T12:00:00.5", false, u"fraction of a second not valid here"},
               {u"2024-05-01T12:00+1:00", true, u""},
               {u"2024-05-01 12:00", false,
                u"bad time (the time string must immediately follow the date and start with a 'T')"},
               {u"2024-05-01t12:00", false, u"a lowercase 't' was found where a capital letter 'T' was expected"},
               {u"2024-05-01T12:00Zx", false, u"bad or extra characters after the date/timestamp"},
               {u"", false, u"date/timestamp is empty"}});
}

TEST(Durations, BothForms) {
  // Both the form with a leading 'P' and the plain list of numbers with units are accepted. Months
  // and years are refused by amount and not by letter: P0Y passes because its total is 0 months,
  // while P1Y does not. A fraction is valid only for seconds, so "1.5h" fails. The units may be
  // lowercase but the leading "PT" may not, and a number of 30 digits is still accepted.
  expectCases("duration", [](const char16_t *t, ErrorInfo *e) { return values::checkDurationString(t, e); },
              {{u"PT1H30M", true, u""},
               {u"P2D", true, u""},
               {u"1h 30m", true, u""},
               {u"P1DT2H", true, u""},
               {u"PT0.5S", true, u""},
               {u"P0Y", true, u""},
               {u"  P 1 D ", true, u""},
               {u"123456789012345678901234567890s", true, u""},
               {u"P1M", false, u"months is not 0 (months are not valid here)"},
               {u"P1Y", false, u"months is not 0 (months are not valid here)"},
               {u"PT", false, u"component count is 0"},
               {u"1.5h", false, u"missing required 'S' or 's' character"},
               {u"1 ", false, u"missing 'YyMmWwDdHhMmSs' character"},
               {u"1", false, u"missing required part after number"},
               {u"1.", false, u"missing number after '.'"},
               {u"1.5", false, u"missing required part after fraction"},
               {u"pt1h", false, u"bad or missing number where number expected"},
               {u"P1S1M", true, u""},
               {u"P0.5S1M", false, u"months is not 0 (months are not valid here)"},
               {u"  ", false, u"duration string is empty"},
               {nullptr, false, u"duration string is empty"}});
}

TEST(HttpDates, FixedForm) {
  // The text must have the exact form, including letter case, two digit days and GMT, with nothing
  // after it. The day is checked against a fixed range and not against the month: 00 and 31
  // February pass, 32 does not. The hour 24 is refused.
  const struct {
    const char16_t *text;
    bool valid;
  } cases[] = {{u"Sun, 06 Nov 1994 08:49:37 GMT", true},  {u"Sun, 06 Nov 1994 08:49:37 UTC", false},
               {u"Sun, 6 Nov 1994 08:49:37 GMT", false},  {u"sun, 06 Nov 1994 08:49:37 GMT", false},
               {u"Sun, 06 Nov 1994 08:49:37 GMT ", false}, {u"Mon, 31 Feb 2024 10:00:00 GMT", true},
               {u"Mon, 32 Feb 2024 10:00:00 GMT", false}, {u"Mon, 00 Feb 2024 24:00:00 GMT", false},
               {u"Mon, 00 Feb 2024 23:59:59 GMT", true},  {u"Mon, 01 Fab 2024 10:00:00 GMT", false},
               {u"", false}};
  for (const auto &c : cases) EXPECT_EQ(values::isHttpDate(StrStore(c.text)), c.valid) << u16::toUtf8(c.text);
}

TEST(Dates, DaysInMonth) {
  // Year 0 gives February 29 days, the same limit that yearless dates have. 2100 is a century not
  // divisible by 400 and gets 28, while 2000 keeps 29.
  EXPECT_EQ(values::daysInMonth(0, 2), 29);
  EXPECT_EQ(values::daysInMonth(2024, 2), 29);
  EXPECT_EQ(values::daysInMonth(2100, 2), 28);
  EXPECT_EQ(values::daysInMonth(2000, 2), 29);
  EXPECT_EQ(values::daysInMonth(2023, 11), 30);
  EXPECT_EQ(values::daysInMonth(2023, 12), 31);
}

} // namespace
