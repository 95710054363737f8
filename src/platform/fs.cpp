#include "platform/fs.h"

#include "platform/text.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace fs {

namespace {

// A path the system can be asked about: not empty and without a NUL unit.
bool askable(std::u16string_view path) { return !path.empty() && path.find(u'\0') == std::u16string_view::npos; }

} // namespace

bool exists(std::u16string_view path) {
  if (!askable(path)) return false;
  std::string native = u16::toUtf8(path);
  struct stat info;
  return lstat(native.c_str(), &info) == 0;
}

bool isRegularFile(std::u16string_view path) {
  if (!askable(path)) return false;
  std::string native = u16::toUtf8(path);
  struct stat info;
  return stat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace fs

namespace fs {

bool resolvedPath(std::u16string_view path, std::u16string &out) {
  if (!askable(path)) return false;
  const std::string native = u16::toUtf8(path);
  if (char *resolved = realpath(native.c_str(), nullptr)) {
    out = u16::fromUtf8(resolved);
    free(resolved);
    return true;
  }
  const size_t cut = native.find_last_of('/');
  if (cut == std::string::npos || cut + 1 >= native.size()) return false;
  const std::string name = native.substr(cut + 1);
  if (name == "." || name == "..") return false;
  const std::string folder = cut == 0 ? std::string("/") : native.substr(0, cut);
  char *resolved = realpath(folder.c_str(), nullptr);
  if (!resolved) return false;
  std::string joined(resolved);
  free(resolved);
  if (joined.empty() || joined.back() != '/') joined.push_back('/');
  out = u16::fromUtf8(joined + name);
  return true;
}

} // namespace fs
