#pragma once
// The system's clocks, replaceable by tests.
#include <cstdint>

namespace sysclock {

// Milliseconds since an unspecified, fixed moment (the system's start), never going backwards: the monotonic clock,
// or the installed tick source.
uint64_t tickCountMs();

// A replacement for the monotonic clock.
using TickSource = uint64_t (*)();

// Installs a tick source for the whole process (any thread may call tickCountMs at the same time); null restores
// the monotonic clock.
void setTickSource(TickSource source);

// A moment of the local calendar.
struct LocalTime {
  int32_t year = 1970;    // four digits
  int32_t month = 1;      // 1 to 12
  int32_t day = 1;        // 1 to 31
  int32_t dayOfWeek = 4;  // 0 Sunday to 6 Saturday
  int32_t hour = 0;       // 0 to 23
  int32_t minute = 0;     // 0 to 59
  int32_t second = 0;     // 0 to 60 (a leap second)
  int32_t millisecond = 0;
};

// The current date and time in the system's time zone, or what the installed local-time source gives.
LocalTime localNow();

// The moment seconds after the start of 1970 (UTC), with its millisecond, in the system's time zone; false when
// the system cannot convert it.
bool localTimeOf(int64_t seconds, int32_t millisecond, LocalTime &out);

// A replacement for the wall clock (tests fix the date with it).
using LocalTimeSource = LocalTime (*)();

// Installs a local-time source for the whole process; null restores the wall clock.
void setLocalTimeSource(LocalTimeSource source);

} // namespace sysclock
