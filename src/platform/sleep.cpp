#include "platform/sleep.h"

#include <chrono>
#include <thread>

namespace timing {

void sleepMilliseconds(uint32_t milliseconds) {
  if (milliseconds == 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace timing
