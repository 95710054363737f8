#include "platform/fs.h"

#include "platform/text.h"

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
