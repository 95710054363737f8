#include "platform/clock.h"

#include <atomic>

#include <time.h>

namespace sysclock {

namespace {
std::atomic<TickSource> g_tickSource{nullptr};
} // namespace

uint64_t tickCountMs() {
  if (TickSource source = g_tickSource.load(std::memory_order_acquire)) return source();
  struct timespec ts;
  if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return 0;
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

void setTickSource(TickSource source) { g_tickSource.store(source, std::memory_order_release); }

} // namespace sysclock
