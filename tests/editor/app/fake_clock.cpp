#include "fake_clock.h"

#include <atomic>

#include "platform/clock.h"

namespace editortest {

namespace {

std::atomic<uint64_t> g_ticks{0};

uint64_t fakeTicks() { return g_ticks.load(); }

} // namespace

void setTicks(uint64_t ticks) {
  g_ticks = ticks;
  sysclock::setTickSource(fakeTicks);
}

FakeClock::~FakeClock() { sysclock::setTickSource(nullptr); }

} // namespace editortest
