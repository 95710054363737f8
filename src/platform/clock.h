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

} // namespace sysclock
