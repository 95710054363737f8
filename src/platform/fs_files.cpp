#include "platform/fs_files.h"

#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs {

namespace {

// The UTF-8 form of a path, or false (errno EINVAL) for an empty path or one holding a NUL unit.
bool nativePath(std::u16string_view path, std::string &native) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) {
    errno = EINVAL;
    return false;
  }
  native = u16::toUtf8(path);
  return true;
}

// Closes a descriptor without disturbing the error number of the failure being reported.
void closeKeepingError(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
}

bool writeAll(int fd, const char *data, size_t n) {
  while (n > 0) {
    const ssize_t done = ::write(fd, data, n);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += done;
    n -= static_cast<size_t>(done);
  }
  return true;
}

} // namespace

bool renameEntry(std::u16string_view oldPath, std::u16string_view newPath) {
  std::string from, to;
  if (!nativePath(oldPath, from) || !nativePath(newPath, to)) return false;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link refuses an existing name just as well.
  struct stat info;
  if (::lstat(from.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    if (::unlink(from.c_str()) != 0) {
      const int saved = errno;
      ::unlink(to.c_str());
      errno = saved;
      return false;
    }
    return true;
  }
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(std::u16string_view path) {
  std::string native;
  if (!nativePath(path, native)) return false;
  return ::unlink(native.c_str()) == 0;
}

bool entrySize(std::u16string_view path, uint64_t &size) {
  std::string native;
  if (!nativePath(path, native)) return false;
  struct stat info;
  if (::stat(native.c_str(), &info) != 0) return false;
  size = S_ISDIR(info.st_mode) ? 0 : static_cast<uint64_t>(info.st_size);
  return true;
}

bool lastWriteTime(std::u16string_view path, sysclock::LocalTime &when) {
  std::string native;
  if (!nativePath(path, native)) return false;
  struct stat info;
  if (::stat(native.c_str(), &info) != 0) return false;
  return sysclock::localTimeOf(info.st_mtim.tv_sec, static_cast<int32_t>(info.st_mtim.tv_nsec / 1000000), when);
}

bool copyFile(std::u16string_view source, std::u16string_view destination) {
  std::string from, to;
  if (!nativePath(source, from) || !nativePath(destination, to)) return false;
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat sourceInfo;
  if (::fstat(in, &sourceInfo) != 0) {
    closeKeepingError(in);
    return false;
  }
  if (!S_ISREG(sourceInfo.st_mode)) {
    ::close(in);
    errno = S_ISDIR(sourceInfo.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  // Not truncated at the open: when both names lead to the same file, truncating would destroy the source.
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, sourceInfo.st_mode & 0777);
  if (out < 0) {
    closeKeepingError(in);
    return false;
  }
  bool ok = false;
  struct stat destinationInfo;
  if (::fstat(out, &destinationInfo) != 0) {
    // reported below
  } else if (destinationInfo.st_dev == sourceInfo.st_dev && destinationInfo.st_ino == sourceInfo.st_ino) {
    errno = EINVAL;
  } else if (::ftruncate(out, 0) == 0) {
    ok = true;
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(in, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        ok = got == 0;
        break;
      }
      if (!writeAll(out, buffer, static_cast<size_t>(got))) {
        ok = false;
        break;
      }
    }
  }
  closeKeepingError(in);
  if (::close(out) != 0 && ok) return false;
  return ok;
}

std::vector<std::u16string> listFiles(std::u16string_view folder, std::u16string_view suffix) {
  std::vector<std::u16string> names;
  std::string native;
  if (!nativePath(folder, native)) return names;
  DIR *dir = ::opendir(native.c_str());
  if (!dir) return names;
  const std::string nativeSuffix = u16::toUtf8(suffix);
  std::vector<std::string> found;
  while (const dirent *entry = ::readdir(dir)) {
    std::string_view name(entry->d_name);
    if (name.size() < nativeSuffix.size() || name.substr(name.size() - nativeSuffix.size()) != nativeSuffix) continue;
    struct stat info;
    if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
    found.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end());
  for (const std::string &name : found) names.push_back(u16::fromUtf8(name));
  return names;
}

bool fileStamp(std::u16string_view path, FileStamp &out) {
  std::string native;
  if (!nativePath(path, native)) return false;
  struct stat info;
  if (::stat(native.c_str(), &info) != 0) return false;
  // Seconds from 1601-01-01 to 1970-01-01.
  constexpr int64_t epochDifference = 11644473600;
  const int64_t seconds = static_cast<int64_t>(info.st_mtim.tv_sec) + epochDifference;
  out.writeTime = seconds < 0 ? 0
                              : static_cast<uint64_t>(seconds) * 10000000u + static_cast<uint64_t>(info.st_mtim.tv_nsec / 100);
  out.writeTimeNs = static_cast<uint32_t>(info.st_mtim.tv_nsec);
  out.size = S_ISDIR(info.st_mode) ? 0 : static_cast<uint64_t>(info.st_size);
  return true;
}

bool createNewFile(std::u16string_view path, std::string_view bytes) {
  std::string native;
  if (!nativePath(path, native)) return false;
  const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = writeAll(fd, bytes.data(), bytes.size());
  if (::close(fd) != 0 || !written) {
    const int saved = errno;
    ::unlink(native.c_str());
    errno = saved;
    return false;
  }
  return true;
}

bool replaceFileContents(std::u16string_view path, std::string_view bytes) {
  std::string native;
  if (!nativePath(path, native)) return false;
  // A symbolic link stays a link: the file it names gets the new contents.
  if (char *resolved = ::realpath(native.c_str(), nullptr)) {
    native = resolved;
    ::free(resolved);
  }
  mode_t mode = 0;
  struct stat info;
  const bool existed = ::stat(native.c_str(), &info) == 0;
  if (existed) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const size_t slash = native.rfind('/');
  std::string temp = (slash == std::string::npos ? std::string() : native.substr(0, slash + 1)) + ".~brd_save_XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), native.c_str()) == 0) return true;
  const int saved = errno;
  ::unlink(temp.c_str());
  errno = saved;
  return false;
}

bool canCreateFileIn(std::u16string_view folder) {
  std::string native;
  if (!nativePath(folder, native)) return false;
  std::string name = native + "/.write-check-XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(name.c_str());
  return true;
}

bool canRewriteFile(std::u16string_view path) {
  std::string native;
  if (!nativePath(path, native)) return false;
  struct stat info;
  if (::stat(native.c_str(), &info) != 0) return false;
  if (!S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  if ((info.st_mode & 0222) == 0) {
    errno = EACCES;
    return false;
  }
  return ::access(native.c_str(), W_OK) == 0;
}

bool listFolderEntries(std::u16string_view folder, std::vector<FolderEntry> &out) {
  out.clear();
  std::string native;
  if (!nativePath(folder, native)) return false;
  DIR *dir = ::opendir(native.c_str());
  if (!dir) return false;
  while (const dirent *entry = ::readdir(dir)) {
    std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    FolderEntry one;
    one.name = u16::fromUtf8(name);
    struct stat info;
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) one.isLink = S_ISLNK(info.st_mode);
    if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0) {
      one.isFolder = S_ISDIR(info.st_mode);
      one.isFile = S_ISREG(info.st_mode);
    }
    out.push_back(std::move(one));
  }
  ::closedir(dir);
  return true;
}

} // namespace fs
