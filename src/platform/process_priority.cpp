#include "platform/process_priority.h"

#include <dirent.h>
#include <sys/resource.h>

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

} // namespace procpriority
