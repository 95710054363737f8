#pragma once
// Pausing the calling thread (the waits between retries of file operations), replaceable by tests.
#include <cstdint>

namespace timing {

// Blocks the calling thread for at least the given number of milliseconds (0 returns at once), or hands the pause
// to the installed sleeper.
void sleepMilliseconds(uint32_t milliseconds);

// A replacement for the pause: it receives every requested pause instead of the thread sleeping.
using Sleeper = void (*)(uint32_t milliseconds);

// Installs a sleeper for the whole process; null restores real pauses.
void setSleeper(Sleeper sleeper);

} // namespace timing
