#include "platform/fs.h"

#include "platform/text.h"

#include <sys/stat.h>

namespace fs {

bool exists(std::u16string_view path) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return false;
  std::string native = u16::toUtf8(path);
  struct stat info;
  return lstat(native.c_str(), &info) == 0;
}

} // namespace fs
