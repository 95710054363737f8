#include "platform/fs_lock.h"

#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs {

FileLock::~FileLock() { release(); }

bool FileLock::tryLock(std::u16string_view path) {
  if (!take(path, -1)) return false;
  path_ = u16::toUtf8(path);
  return true;
}

bool FileLock::waitForLock(std::u16string_view path, int waitMs) { return take(path, std::max(waitMs, 0)); }

bool FileLock::take(std::u16string_view path, int waitMs) {
  release();
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return false;
  const std::string native = u16::toUtf8(path);
  int fd;
  do {
    fd = open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  // flock has no time limit: the lock is asked without blocking, every pollMs until the wait ends.
  constexpr int pollMs = 2;
  for (int waited = 0;; waited += pollMs) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || waited >= waitMs) {
      close(fd);
      return false;
    }
    const timespec pause{0, pollMs * 1000000L};
    nanosleep(&pause, nullptr);
  }
  fd_ = fd;
  return true;
}

void FileLock::release() {
  if (fd_ < 0) return;
  // Removed while still held, so that no other process takes a lock on a file that is about to go.
  if (!path_.empty()) unlink(path_.c_str());
  close(fd_);
  fd_ = -1;
  path_.clear();
}

} // namespace fs
