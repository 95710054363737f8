#include "platform/fs_append.h"

#include "platform/text.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace fs {

bool appendBytes(std::u16string_view path, std::string_view bytes) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return false;
  std::string native = u16::toUtf8(path);
  int fd;
  do {
    fd = open(native.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  bool ok = true;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (close(fd) != 0 && errno != EINTR) ok = false;
  return ok;
}

} // namespace fs
