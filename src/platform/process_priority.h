#pragma once
// The scheduling priority of the whole process (every thread of it).

namespace procpriority {

enum class Priority {
  idle,   // the lowest (nice 19)
  normal, // nice 0
  high,   // nice -10: needs privileges on Linux
};

// Gives every thread of the process the priority. False when the system refused it for any thread (raising the
// priority, or lowering a thread's nice value, needs privileges); the threads it could change keep their change.
bool setProcessPriority(Priority priority);

// Lowers the calling thread alone one step below its present priority (its nice value one higher). False when the
// system refused.
bool lowerCurrentThreadPriority();

} // namespace procpriority
