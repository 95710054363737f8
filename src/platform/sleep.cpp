/*
 * Pauses the calling thread, or hands the pause to a process-wide replacement held in an atomic
 * pointer.
 */
#include "platform/sleep.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace timing {
namespace {
std::atomic<Sleeper> installedSleeper{nullptr};
} // namespace

void sleepMilliseconds(uint32_t milliseconds) {
  if (milliseconds == 0) return;
  // Loaded once, so the pointer tested is the pointer called.
  if (Sleeper sleeper = installedSleeper.load(std::memory_order_acquire)) {
    sleeper(milliseconds);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void setSleeper(Sleeper sleeper) { installedSleeper.store(sleeper, std::memory_order_release); }

} // namespace timing
