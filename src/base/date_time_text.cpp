/*
 * Turns a moment into text by walking a picture from left to right. Quoted text and ordinary
 * characters are copied, while a run of one pattern letter is counted and written as a single
 * field whose form depends on the run's length. Everything goes through appendLocalePicture: the
 * English variant supplies fixed names and both kinds of letters, and setDateTimeText calls that
 * variant twice for the current time. Output is appended to the caller's store, which only
 * setDateTimeText clears first.
 */
#include "base/date_time_text.h"

#include "base/str_store.h"
#include "platform/locale_dates.h"
#include "platform/text.h"

namespace {

// The number with at least the given count of digits (a negative number as 0).
void appendNumber(StrStore &out, int32_t value, int digits) {
  // Room for the ten digits of the largest value; digits, the padded width, must not exceed 16.
  char16_t text[16];
  int n = 0;
  uint32_t v = value < 0 ? 0u : static_cast<uint32_t>(value);
  // Digits are collected lowest first and written backwards: 7 with two digits is stored as "70"
  // and comes out as "07". The do loop gives zero its one digit.
  do {
    text[n++] = static_cast<char16_t>(u'0' + v % 10);
    v /= 10;
  } while (v > 0);
  while (n < digits) text[n++] = u'0';
  while (n > 0) out.appendChar(text[--n]);
}

void appendName(StrStore &out, const std::u16string &name) { out.appendChars(name.data(), name.size()); }

// Keeps a day or month outside its range from indexing past the name tables; month 0 gives the
// first name.
int32_t clampIndex(int32_t value, int32_t count) { return value < 0 ? 0 : value >= count ? count - 1 : value; }

// Writes one run of a pattern letter.
void appendField(StrStore &out, const sysclock::LocalTime &t, char16_t letter, int count,
                 const localedates::DateNames &names) {
  switch (letter) {
  case u'd':
    if (count <= 2) appendNumber(out, t.day, count);
    else appendName(out, (count >= 4 ? names.days : names.shortDays)[clampIndex(t.dayOfWeek, 7)]);
    break;
  case u'M':
    if (count <= 2) appendNumber(out, t.month, count);
    else appendName(out, (count >= 4 ? names.months : names.shortMonths)[clampIndex(t.month - 1, 12)]);
    break;
  case u'y':
    if (count <= 2) appendNumber(out, t.year % 100, count);
    else appendNumber(out, t.year, 4);
    break;
  case u'h': {
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int32_t hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
    appendNumber(out, hour, count >= 2 ? 2 : 1);
    break;
  }
  case u'H': appendNumber(out, t.hour, count >= 2 ? 2 : 1); break;
  case u'm': appendNumber(out, t.minute, count >= 2 ? 2 : 1); break;
  case u's': appendNumber(out, t.second, count >= 2 ? 2 : 1); break;
  case u't': {
    const std::u16string &half = t.hour < 12 ? names.am : names.pm;
    if (count >= 2) appendName(out, half);
    else if (!half.empty()) out.appendChar(half.front());
    break;
  }
  default: break;
  }
}

bool isPatternLetter(char16_t c, uint32_t letters) {
  // Case matters: M is the month and m the minute. A letter whose kind is not asked for is copied
  // like ordinary text.
  if ((letters & pictureDateLetters) && (c == u'd' || c == u'M' || c == u'y')) return true;
  return (letters & pictureTimeLetters) &&
         (c == u'h' || c == u'H' || c == u'm' || c == u's' || c == u't');
}

} // namespace

StrStore &appendDateTimePicture(StrStore &out, const sysclock::LocalTime &moment, const char16_t *picture) {
  return appendLocalePicture(out, moment, picture, localedates::englishDateNames(),
                             pictureDateLetters | pictureTimeLetters);
}

StrStore &appendLocalePicture(StrStore &out, const sysclock::LocalTime &moment, const char16_t *picture,
                              const localedates::DateNames &names, uint32_t letters) {
  if (!picture) return out;
  for (const char16_t *p = picture; *p;) {
    if (*p == u'\'') {
      // Reads up to the closing quote, so 'o''clock' gives o'clock. A quote that is never closed
      // takes the rest of the picture, and p then rests on the terminator, which ends the outer
      // loop.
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
    if (isPatternLetter(*p, letters)) {
      const char16_t letter = *p;
      int count = 0;
      // Ends at the terminator too, as letter is never zero.
      while (*p == letter) {
        ++count;
        ++p;
      }
      appendField(out, moment, letter, count, names);
      continue;
    }
    out.appendChar(*p++);
  }
  return out;
}

StrStore &setDateTimeText(StrStore &out, const char16_t *datePattern, const char16_t *timePattern) {
  // The clock is read once, so the date and the time belong to the same moment even around
  // midnight.
  const sysclock::LocalTime now = sysclock::localNow();
  out.clear();
  appendDateTimePicture(out, now, datePattern && *datePattern ? datePattern : defaultDatePattern);
  out.appendChar(u' ');
  appendDateTimePicture(out, now, timePattern && *timePattern ? timePattern : defaultTimePattern);
  return out;
}
