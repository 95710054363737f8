#include "base/date_time_text.h"

#include "base/str_store.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

sysclock::LocalTime moment(int32_t year, int32_t month, int32_t day, int32_t dayOfWeek, int32_t hour, int32_t minute,
                           int32_t second) {
  sysclock::LocalTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.dayOfWeek = dayOfWeek;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

sysclock::LocalTime fixedNow() { return moment(2027, 1, 2, 6, 3, 4, 5); }

TEST(DateTimeText, Pictures) {
  const sysclock::LocalTime afternoon = moment(2024, 3, 1, 5, 14, 5, 9);
  const sysclock::LocalTime midnight = moment(2007, 12, 31, 1, 0, 0, 0);
  const struct {
    sysclock::LocalTime t;
    const char16_t *picture;
    const char16_t *text;
  } rows[] = {
      {afternoon, u"yyyy'-'MM'-'dd", u"2024-03-01"},
      {afternoon, u"HH':'mm':'ss", u"14:05:09"},
      {afternoon, u"ddd',' MMM dd yyyy", u"Fri, Mar 01 2024"},
      {afternoon, u"hh':'mm':'ss tt", u"02:05:09 PM"},
      {afternoon, u"dddd d MMMM M y yy h H m s t", u"Friday 1 March 3 24 24 2 14 5 9 P"},
      {midnight, u"hh:mm tt, yy", u"12:00 AM, 07"},
      {midnight, u"'It''s' d.M.", u"It's 31.12."},
      {midnight, u"'open", u"open"},
      {midnight, u"", u""},
  };
  for (const auto &row : rows) {
    StrStore out;
    appendDateTimePicture(out, row.t, row.picture);
    EXPECT_EQ(out.view(), row.text) << std::u16string(row.picture).size();
  }
}

TEST(DateTimeText, CurrentDateAndTime) {
  sysclock::setLocalTimeSource(&fixedNow);
  StrStore out(u"old text");
  setDateTimeText(out);
  EXPECT_EQ(out.view(), u"2027-01-02 03:04:05");
  setDateTimeText(out, u"", u"");
  EXPECT_EQ(out.view(), u"2027-01-02 03:04:05");
  setDateTimeText(out, u"dd/MM/yyyy", u"h:mm tt");
  EXPECT_EQ(out.view(), u"02/01/2027 3:04 AM");
  sysclock::setLocalTimeSource(nullptr);
}

} // namespace
