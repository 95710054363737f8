#include "platform/editor_channel.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/socket.h"
#include "platform/text.h"

namespace editorchannel {

namespace {

constexpr const char *folderName = "brd260";
constexpr const char *defaultName = "editor";
constexpr size_t lengthBytes = 4;

// The private folder, made when missing; empty when it is not the user's own with mode 0700.
std::string privateFolder() {
  const char *runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] != '/') return {};
  const std::string folder = std::string(runtime) + "/" + folderName;
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      (info.st_mode & 0777) != 0700)
    return {};
  return folder;
}

// A channel name as a file name: letters and digits kept, every other unit as '_'.
std::string fileNameOf(std::u16string_view name) {
  if (name.empty()) return defaultName;
  std::string file = "editor-";
  for (char16_t c : name) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    file += plain ? static_cast<char>(c) : '_';
  }
  return file;
}

bool readExactly(int fd, void *buffer, size_t size, int timeoutMs) {
  auto *bytes = static_cast<char *>(buffer);
  while (size > 0) {
    if (net::waitReadable(fd, timeoutMs) != 1) return false;
    const int64_t got = net::readSome(fd, bytes, size);
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

} // namespace

std::string socketPath(std::u16string_view name) {
  const std::string folder = privateFolder();
  return folder.empty() ? std::string() : folder + "/" + fileNameOf(name);
}

int32_t sendTexts(std::u16string_view name, const std::vector<std::u16string> &texts) {
  const std::string path = socketPath(name);
  if (path.empty()) return noListener;
  const int fd = net::connectTo(path);
  if (fd < 0) return noListener;
  std::string frames;
  for (const std::u16string &text : texts) {
    const std::string utf8 = u16::toUtf8(text);
    if (utf8.size() > maxFrameBytes) {
      net::closeSocket(fd); // the listener reads an empty connection
      return tooLong;
    }
    for (size_t i = 0; i < lengthBytes; ++i) frames += static_cast<char>((utf8.size() >> (8 * i)) & 0xFF);
    frames += utf8;
  }
  const bool written = net::writeAll(fd, frames.data(), frames.size());
  net::closeSocket(fd);
  return written ? sent : sendFailed;
}

bool listenerExists(std::u16string_view name) {
  const std::string path = socketPath(name);
  if (path.empty()) return false;
  const int fd = net::connectTo(path);
  if (fd < 0) return false;
  net::closeSocket(fd);
  return true;
}

int listen(std::u16string_view name) {
  const std::string path = socketPath(name);
  if (path.empty()) return -1;
  if (listenerExists(name)) return -1;
  ::unlink(path.c_str()); // the socket of an editor that ended without removing it
  return net::listenAt(path);
}

void stopListening(int listeningFd, std::u16string_view name) {
  if (listeningFd < 0) return;
  net::closeSocket(listeningFd);
  const std::string path = socketPath(name);
  if (!path.empty()) ::unlink(path.c_str());
}

bool receive(int listeningFd, std::vector<std::u16string> &texts, uint32_t &uid, int timeoutMs) {
  texts.clear();
  if (net::waitReadable(listeningFd, timeoutMs) != 1) return false;
  const int fd = net::acceptConnection(listeningFd);
  if (fd < 0) return false;
  bool ok = net::peerUserId(fd, uid);
  while (ok) {
    unsigned char length[lengthBytes];
    if (net::waitReadable(fd, timeoutMs) != 1) {
      ok = false;
      break;
    }
    const int64_t got = net::readSome(fd, length, 1);
    if (got == 0) break; // the sender closed after its last frame
    if (got < 0 || !readExactly(fd, length + 1, lengthBytes - 1, timeoutMs)) {
      ok = false;
      break;
    }
    size_t size = 0;
    for (size_t i = 0; i < lengthBytes; ++i) size |= static_cast<size_t>(length[i]) << (8 * i);
    if (size > maxFrameBytes) {
      ok = false;
      break;
    }
    std::string utf8(size, '\0');
    if (size > 0 && !readExactly(fd, utf8.data(), size, timeoutMs)) {
      ok = false;
      break;
    }
    texts.push_back(u16::fromUtf8(utf8));
  }
  net::closeSocket(fd);
  return ok;
}

} // namespace editorchannel
