#include "platform/fs_probe.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text.h"

namespace fs {

namespace {

bool askable(std::u16string_view path) { return !path.empty() && path.find(u'\0') == std::u16string_view::npos; }

bool present(const std::string &native) {
  struct stat info;
  return stat(native.c_str(), &info) == 0;
}

// The first entry of folder equal to name ignoring case; empty when none.
std::string matchIgnoringCase(const std::string &folder, const std::string &name) {
  DIR *dir = opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir) return {};
  const std::u16string wanted = u16::fromUtf8(name);
  std::string match;
  while (const dirent *entry = readdir(dir)) {
    const std::u16string candidate = u16::fromUtf8(entry->d_name);
    if (u16::compareNoCase(candidate.c_str(), wanted.c_str()) == 0) {
      match = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return match;
}

} // namespace

EntryInfo entryInfo(std::u16string_view path) {
  EntryInfo out;
  if (!askable(path)) return out;
  struct stat info;
  if (stat(u16::toUtf8(path).c_str(), &info) != 0) return out;
  if (S_ISREG(info.st_mode)) {
    out.kind = EntryKind::file;
    out.size = static_cast<uint64_t>(info.st_size);
  } else {
    out.kind = S_ISDIR(info.st_mode) ? EntryKind::folder : EntryKind::other;
    if (S_ISFIFO(info.st_mode)) out.other = OtherKind::fifo;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) out.other = OtherKind::device;
    if (S_ISSOCK(info.st_mode)) out.other = OtherKind::socket;
  }
  return out;
}

std::u16string storedPathName(std::u16string_view path) {
  if (!askable(path)) return {};
  const std::string native = u16::toUtf8(path);
  if (present(native)) return std::u16string(path);
  std::string stored;
  size_t start = 0;
  while (start <= native.size()) {
    size_t end = native.find('/', start);
    if (end == std::string::npos) end = native.size();
    const std::string name = native.substr(start, end - start);
    if (!name.empty()) {
      const std::string folder = stored;
      std::string next = folder + "/" + name;
      if (!present(next)) {
        const std::string match = matchIgnoringCase(folder, name);
        if (match.empty()) return {};
        next = folder + "/" + match;
      }
      stored = next;
    } else if (start == 0 && native[0] != '/') {
      return {};
    }
    if (end < native.size() && end + 1 == native.size()) stored += '/';
    start = end + 1;
  }
  return u16::fromUtf8(stored);
}

std::FILE *openRegularFile(std::u16string_view path) {
  if (!askable(path)) return nullptr;
  const int fd = open(u16::toUtf8(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return nullptr;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
  std::FILE *file = fdopen(fd, "rb");
  if (!file) close(fd);
  return file;
}

std::FILE *openBytesAsFile(const void *bytes, size_t size) {
  if (!bytes || size == 0) return nullptr;
  return fmemopen(const_cast<void *>(bytes), size, "rb");
}

} // namespace fs
