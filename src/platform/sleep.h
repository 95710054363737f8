#pragma once
// Pausing the calling thread (the waits between retries of file operations).
#include <cstdint>

namespace timing {

// Blocks the calling thread for at least the given number of milliseconds (0 returns at once).
void sleepMilliseconds(uint32_t milliseconds);

} // namespace timing
