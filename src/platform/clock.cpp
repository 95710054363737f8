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
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

void setTickSource(TickSource source) { g_tickSource.store(source, std::memory_order_release); }

LocalTime localNow() {
  if (LocalTimeSource source = g_localTimeSource.load(std::memory_order_acquire)) return source();
  LocalTime now;
  struct timespec ts;
  if (clock_gettime(CLOCK_REALTIME, &ts) != 0) return now;
  struct tm parts;
  if (!localtime_r(&ts.tv_sec, &parts)) return now;
  now.year = parts.tm_year + 1900;
  now.month = parts.tm_mon + 1;
  now.day = parts.tm_mday;
  now.dayOfWeek = parts.tm_wday;
  now.hour = parts.tm_hour;
  now.minute = parts.tm_min;
  now.second = parts.tm_sec;
  now.millisecond = static_cast<int32_t>(ts.tv_nsec / 1000000);
  return now;
}

void setLocalTimeSource(LocalTimeSource source) { g_localTimeSource.store(source, std::memory_order_release); }

} // namespace sysclock
