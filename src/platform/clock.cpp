/*
 * Current-time queries answer from an atomic function pointer when one is set, else from the
 * system clock; release stores pair with acquire loads, so a source's earlier setup is visible to
 * its callers.
 */
#include "platform/clock.h"

#include <atomic>

#include <time.h>

namespace sysclock {

namespace {
std::atomic<TickSource> g_tickSource{nullptr};
std::atomic<LocalTimeSource> g_localTimeSource{nullptr};
} // namespace

uint64_t tickCountMs() {
  if (TickSource source = g_tickSource.load(std::memory_order_acquire)) return source();
  struct timespec ts;
  if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return 0;
  // The nanoseconds are cut to whole milliseconds: 2 s and 5,999,999 ns give 2005.
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

void setTickSource(TickSource source) { g_tickSource.store(source, std::memory_order_release); }

bool localTimeOf(int64_t seconds, int32_t millisecond, LocalTime &out) {
  const time_t when = static_cast<time_t>(seconds);
  struct tm parts;
  // On failure out stays untouched.
  if (!localtime_r(&when, &parts)) return false;
  // struct tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  out.year = parts.tm_year + 1900;
  out.month = parts.tm_mon + 1;
  out.day = parts.tm_mday;
  out.dayOfWeek = parts.tm_wday;
  out.hour = parts.tm_hour;
  out.minute = parts.tm_min;
  out.second = parts.tm_sec;
  out.millisecond = millisecond;
  return true;
}

LocalTime localNow() {
  if (LocalTimeSource source = g_localTimeSource.load(std::memory_order_acquire)) return source();
  // Returned with its defaults, 1 January 1970 at 00:00, if either step below fails.
  LocalTime now;
  struct timespec ts;
  if (clock_gettime(CLOCK_REALTIME, &ts) != 0) return now;
  LocalTime converted;
  if (!localTimeOf(ts.tv_sec, static_cast<int32_t>(ts.tv_nsec / 1000000), converted)) return now;
  return converted;
}

void setLocalTimeSource(LocalTimeSource source) { g_localTimeSource.store(source, std::memory_order_release); }

} // namespace sysclock
