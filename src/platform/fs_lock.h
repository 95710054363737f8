#pragma once
// A lock on a file that several processes use to keep one another from working on the same files at once. The lock
// belongs to the holder and ends with it: when the holder is destroyed, and when its process ends in any way.
#include <string>
#include <string_view>

namespace fs {

class FileLock {
public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock &) = delete;
  FileLock &operator=(const FileLock &) = delete;

  // Takes the lock on the file at path without waiting, creating the file (mode 0600) when missing. False when
  // another holder has it, when the path is empty or holds a NUL unit, or when the file cannot be opened; a lock
  // held before is given up first.
  bool tryLock(std::u16string_view path);
  // Takes the lock on the file at path, waiting up to waitMs for other holders to give it up, creating the file
  // (mode 0600) when missing. The file stays when this lock is given up: each process that waits for it waits on the
  // one file. False when the wait ends first, or as tryLock; a lock held before is given up first.
  bool waitForLock(std::u16string_view path, int waitMs);
  // Gives the lock up and removes the lock file (one tryLock took); nothing when none is held.
  void release();
  bool held() const { return fd_ >= 0; }

private:
  // Opens the file at path and takes its lock: at once, or polled until waitMs have passed (-1: at once).
  bool take(std::u16string_view path, int waitMs);

  int fd_ = -1;
  std::string path_; // the file removed at release; empty when it stays
};

} // namespace fs
