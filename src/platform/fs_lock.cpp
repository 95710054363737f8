#include "platform/fs_lock.h"

#include "platform/text.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs {

FileLock::~FileLock() { release(); }

bool FileLock::tryLock(std::u16string_view path) {
  release();
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return false;
  std::string native = u16::toUtf8(path);
  int fd;
  do {
    fd = open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  int locked;
  do {
    locked = flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  path_ = std::move(native);
  return true;
}

void FileLock::release() {
  if (fd_ < 0) return;
  // Removed while still held, so that no other process takes a lock on a file that is about to go.
  unlink(path_.c_str());
  close(fd_);
  fd_ = -1;
  path_.clear();
}

} // namespace fs
