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
  // Gives the lock up and removes the lock file; nothing when none is held.
  void release();
  bool held() const { return fd_ >= 0; }

private:
  int fd_ = -1;
  std::string path_;
};

} // namespace fs
