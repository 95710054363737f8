#pragma once
// Dates and times written as text by picture patterns, the system's date and time formats:
//   d dd ddd dddd   day of the month (1, 01), day name (Mon, Monday)
//   M MM MMM MMMM   month (3, 03), month name (Mar, March)
//   y yy yyyy       year (4, 04 for 2004; yyy and longer give the full year)
//   h hh H HH       hour on the 12-hour (h) and the 24-hour clock (H)
//   m mm s ss       minute and second
//   t tt            A or P, AM or PM
//   'text'          text as it stands ('' inside stands for one quote); every other character also stands as it is
// appendDateTimePicture writes the English names whatever the locale, so that its texts read the same everywhere;
// appendLocalePicture writes the names it is given.
#include <cstdint>

#include "platform/clock.h"

class StrStore;
namespace localedates {
struct DateNames;
}

// The patterns that setDateTimeText uses for a missing or empty pattern.
inline constexpr const char16_t *defaultDatePattern = u"yyyy'-'MM'-'dd";
inline constexpr const char16_t *defaultTimePattern = u"HH':'mm':'ss";

// Appends the moment written by the picture (null writes nothing).
StrStore &appendDateTimePicture(StrStore &out, const sysclock::LocalTime &moment, const char16_t *picture);

// The letters a picture of appendLocalePicture reads; the letters of the other kind stand as they are.
enum PictureLetters : uint32_t {
  pictureDateLetters = 0x1, // d M y
  pictureTimeLetters = 0x2, // h H m s t
};

// Appends the moment written by the picture with the names given (the locale's names: platform/locale_dates.h),
// reading the letters of the kinds in letters (PictureLetters). A null picture writes nothing.
StrStore &appendLocalePicture(StrStore &out, const sysclock::LocalTime &moment, const char16_t *picture,
                              const localedates::DateNames &names, uint32_t letters);

// out becomes the current local date (sysclock::localNow) written by datePattern, one space, and the current local
// time written by timePattern; a null or empty pattern is the default one ("2024-03-01 14:05:09").
StrStore &setDateTimeText(StrStore &out, const char16_t *datePattern = nullptr, const char16_t *timePattern = nullptr);
