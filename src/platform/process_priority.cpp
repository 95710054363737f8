/*
 * Sets Linux nice values through setpriority, either for each thread listed in /proc/self/task or
 * one step up for the calling thread alone.
 */
#include "platform/process_priority.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>

namespace procpriority {

bool setProcessPriority(Priority priority) {
  const int nice = priority == Priority::idle ? 19 : priority == Priority::high ? -10 : 0;
  // On Linux the nice value belongs to each thread: every thread listed in /proc/self/task is set.
  DIR *tasks = opendir("/proc/self/task");
  if (!tasks) return setpriority(PRIO_PROCESS, 0, nice) == 0;
  bool all = true;
  while (const dirent *entry = readdir(tasks)) {
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    const auto thread = static_cast<id_t>(std::strtoul(entry->d_name, nullptr, 10));
    if (setpriority(PRIO_PROCESS, thread, nice) != 0) all = false;
  }
  closedir(tasks);
  return all;
}

bool lowerCurrentThreadPriority() {
  const auto self = static_cast<id_t>(gettid());
  // getpriority may return -1 as a real nice value, so errno is cleared first and tells that from
  // a failure.
  errno = 0;
  const int current = getpriority(PRIO_PROCESS, self);
  if (current == -1 && errno != 0) return false;
  // At 19, the highest nice value, nothing is changed and the call succeeds.
  return current >= 19 || setpriority(PRIO_PROCESS, self, current + 1) == 0;
}

} // namespace procpriority
