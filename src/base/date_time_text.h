#pragma once
// Dates and times written as text by picture patterns, the system's date and time formats:
//   d dd ddd dddd   day of the month (1, 01), day name (Mon, Monday)
//   M MM MMM MMMM   month (3, 03), month name (Mar, March)
//   y yy yyyy       year (4, 04 for 2004; yyy and longer give the full year)
//   h hh H HH       hour on the 12-hour (h) and the 24-hour clock (H)
//   m mm s ss       minute and second
//   t tt            A or P, AM or PM
//   'text'          text as it stands ('' inside stands for one quote); every other character also stands as it is
// Names are the English ones whatever the locale, so that texts written here read the same everywhere.
#include <cstdint>

#include "platform/clock.h"

class StrStore;

// The patterns that setDateTimeText uses for a missing or empty pattern.
inline constexpr const char16_t *defaultDatePattern = u"yyyy'-'MM'-'dd";
inline constexpr const char16_t *defaultTimePattern = u"HH':'mm':'ss";

// Appends the moment written by the picture (null writes nothing).
StrStore &appendDateTimePicture(StrStore &out, const sysclock::LocalTime &moment, const char16_t *picture);

// out becomes the current local date (sysclock::localNow) written by datePattern, one space, and the current local
// time written by timePattern; a null or empty pattern is the default one ("2024-03-01 14:05:09").
StrStore &setDateTimeText(StrStore &out, const char16_t *datePattern = nullptr, const char16_t *timePattern = nullptr);
