#include "base/date_time_text.h"

#include "base/str_store.h"
#include "platform/text.h"

namespace {

constexpr const char16_t *dayNames[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                         u"Thursday", u"Friday", u"Saturday"};
constexpr const char16_t *monthNames[12] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                            u"July",    u"August",   u"September", u"October", u"November", u"December"};

// The number with at least the given count of digits (a negative number as 0).
void appendNumber(StrStore &out, int32_t value, int digits) {
  char16_t text[16];
  int n = 0;
  uint32_t v = value < 0 ? 0u : static_cast<uint32_t>(value);
  do {
    text[n++] = static_cast<char16_t>(u'0' + v % 10);
    v /= 10;
  } while (v > 0);
  while (n < digits) text[n++] = u'0';
  while (n > 0) out.appendChar(text[--n]);
}

// A name, whole or as its first three letters.
void appendName(StrStore &out, const char16_t *name, bool full) {
  out.appendChars(name, full ? u16::length(name) : 3);
}

int32_t clampIndex(int32_t value, int32_t count) { return value < 0 ? 0 : value >= count ? count - 1 : value; }

// Writes one run of a pattern letter.
void appendField(StrStore &out, const sysclock::LocalTime &t, char16_t letter, int count) {
  switch (letter) {
  case u'd':
    if (count <= 2) appendNumber(out, t.day, count);
    else appendName(out, dayNames[clampIndex(t.dayOfWeek, 7)], count >= 4);
    break;
  case u'M':
    if (count <= 2) appendNumber(out, t.month, count);
    else appendName(out, monthNames[clampIndex(t.month - 1, 12)], count >= 4);
    break;
  case u'y':
    if (count <= 2) appendNumber(out, t.year % 100, count);
    else appendNumber(out, t.year, 4);
    break;
  case u'h': {
    const int32_t hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
    appendNumber(out, hour, count >= 2 ? 2 : 1);
    break;
  }
  case u'H': appendNumber(out, t.hour, count >= 2 ? 2 : 1); break;
  case u'm': appendNumber(out, t.minute, count >= 2 ? 2 : 1); break;
  case u's': appendNumber(out, t.second, count >= 2 ? 2 : 1); break;
  case u't':
    out.appendChar(t.hour < 12 ? u'A' : u'P');
    if (count >= 2) out.appendChar(u'M');
    break;
  default: break;
  }
}

bool isPatternLetter(char16_t c) {
  return c == u'd' || c == u'M' || c == u'y' || c == u'h' || c == u'H' || c == u'm' || c == u's' || c == u't';
}

} // namespace

StrStore &appendDateTimePicture(StrStore &out, const sysclock::LocalTime &moment, const char16_t *picture) {
  if (!picture) return out;
  for (const char16_t *p = picture; *p;) {
    if (*p == u'\'') {
      for (++p; *p; ++p) {
        if (*p != u'\'') {
          out.appendChar(*p);
        } else if (p[1] == u'\'') {
          out.appendChar(u'\'');
          ++p;
        } else {
          ++p;
          break;
        }
      }
      continue;
    }
    if (isPatternLetter(*p)) {
      const char16_t letter = *p;
      int count = 0;
      while (*p == letter) {
        ++count;
        ++p;
      }
      appendField(out, moment, letter, count);
      continue;
    }
    out.appendChar(*p++);
  }
  return out;
}

StrStore &setDateTimeText(StrStore &out, const char16_t *datePattern, const char16_t *timePattern) {
  const sysclock::LocalTime now = sysclock::localNow();
  out.clear();
  appendDateTimePicture(out, now, datePattern && *datePattern ? datePattern : defaultDatePattern);
  out.appendChar(u' ');
  appendDateTimePicture(out, now, timePattern && *timePattern ? timePattern : defaultTimePattern);
  return out;
}
