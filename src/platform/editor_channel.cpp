#include "platform/editor_channel.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/digest.h"
#include "platform/folders.h"
#include "platform/socket.h"
#include "platform/text.h"

namespace editorchannel {

namespace {

constexpr const char *folderName = "brindle";
constexpr char magic[] = {'B', 'R', 'D', 'Q'};
constexpr size_t magicBytes = sizeof magic;
constexpr size_t headerBytes = magicBytes + 8; // magic, message, payload length
constexpr size_t hashDigits = 16;
constexpr unsigned char takenByte = 1;

// The longest socket file name of an endpoint (the editor's class, "-" and the hash) and so the longest folder whose
// sockets still fit into a local socket address with its closing NUL.
constexpr size_t longestFileBytes = editorWindowClass.size() + 1 + hashDigits;
static_assert(optionsDialogClass.size() <= editorWindowClass.size() &&
              configurationEditorClass.size() <= editorWindowClass.size());
constexpr size_t longestFolderBytes = sizeof(sockaddr_un{}.sun_path) - 1 - 1 - longestFileBytes;

void putNumber(std::string &out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint32_t numberAt(const std::string &bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// Reads size bytes, waiting at most timeoutMs for each part.
bool readExactly(int fd, char *bytes, size_t size, int timeoutMs) {
  while (size > 0) {
    if (net::waitReadable(fd, timeoutMs) != 1) return false;
    const int64_t got = net::readSome(fd, bytes, size);
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

// The entries of a payload; false when it is malformed.
bool decodePayload(const std::string &payload, std::vector<Entry> &entries) {
  entries.clear();
  if (payload.size() < 4) return false;
  const uint32_t count = numberAt(payload, 0);
  size_t at = 4;
  const auto text = [&payload, &at](std::u16string &out) {
    if (payload.size() - at < 4) return false;
    const uint32_t length = numberAt(payload, at);
    at += 4;
    if (payload.size() - at < length) return false;
    out = u16::fromUtf8(std::string_view(payload).substr(at, length));
    at += length;
    return true;
  };
  for (uint32_t i = 0; i < count; ++i) {
    Entry entry;
    if (!text(entry.command) || !text(entry.argument)) return false;
    entries.push_back(std::move(entry));
  }
  return at == payload.size();
}

// Whether a socket's file name belongs to the address.
bool nameMatches(const std::string &file, const Address &address) {
  if (address.anyClass) {
    const std::string tail = endpointFileName(u"", address.caption); // "-" and the hash
    return file.size() > tail.size() && file.compare(file.size() - tail.size(), tail.size(), tail) == 0;
  }
  if (address.anyCaption) {
    const std::string head = u16::toUtf8(address.windowClass) + "-";
    return file.size() == head.size() + hashDigits && file.compare(0, head.size(), head) == 0;
  }
  return file == endpointFileName(address.windowClass, address.caption);
}

// Whether something listens on the socket at path.
bool answers(const std::string &path) {
  const int fd = net::connectTo(path);
  if (fd < 0) return false;
  net::closeSocket(fd);
  return true;
}

} // namespace

Address editorAddress(std::u16string_view caption, bool anyCaption) {
  Address address;
  address.windowClass = std::u16string(editorWindowClass);
  address.caption = std::u16string(caption.empty() ? defaultEditorCaption : caption);
  address.anyCaption = anyCaption;
  return address;
}

int32_t channelFolder(std::string &folder) {
  folder.clear();
  // The runtime folder, else the private temporary folder, else (when the sockets' paths in those would be too long
  // for a socket address) a folder of the user's own directly in /tmp.
  std::string base;
  const char *runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') base = std::string(runtime) + "/" + folderName;
  if (base.empty() || base.size() > longestFolderBytes) {
    base.clear();
    std::u16string temporary;
    if (u16::toUtf8(folders::privateTempFolderPath()).size() + 1 + std::char_traits<char>::length(folderName) <=
        longestFolderBytes) {
      if (!folders::privateTempFolder(temporary)) return folderMissing;
      base = u16::toUtf8(temporary) + "/" + folderName;
    }
  }
  if (base.empty() || base.size() > longestFolderBytes)
    base = std::string("/tmp/") + folderName + "-" + std::to_string(static_cast<unsigned long>(::geteuid()));
  if (::mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) return folderMissing;
  struct stat info {};
  if (::lstat(base.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      (info.st_mode & 07777) != 0700)
    return folderRefused;
  folder = base;
  return folderReady;
}

std::string endpointFileName(std::u16string_view windowClass, std::u16string_view caption) {
  return u16::toUtf8(windowClass) + "-" + digest::sha256Hex(u16::toUtf8(caption)).substr(0, hashDigits);
}

std::string findEndpoint(const Address &address, int32_t *folderStatus) {
  std::string folder;
  const int32_t status = channelFolder(folder);
  if (folderStatus) *folderStatus = status;
  if (status != folderReady) return {};
  if (!address.anyCaption && !address.anyClass) {
    const std::string path = folder + "/" + endpointFileName(address.windowClass, address.caption);
    if (answers(path)) return path;
    ::unlink(path.c_str()); // nobody answers: an endpoint that ended without removing its socket
    return {};
  }
  std::vector<std::string> names;
  if (DIR *dir = ::opendir(folder.c_str())) {
    while (const dirent *item = ::readdir(dir)) {
      if (nameMatches(item->d_name, address)) names.emplace_back(item->d_name);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  for (const std::string &name : names) {
    const std::string path = folder + "/" + name;
    if (answers(path)) return path;
    ::unlink(path.c_str());
  }
  return {};
}

bool endpointExists(const Address &address) { return !findEndpoint(address).empty(); }

std::string encodeFrame(uint32_t message, const std::vector<Entry> &entries) {
  std::string payload;
  putNumber(payload, static_cast<uint32_t>(entries.size()));
  for (const Entry &entry : entries) {
    for (const std::u16string *text : {&entry.command, &entry.argument}) {
      const std::string utf8 = u16::toUtf8(*text);
      putNumber(payload, static_cast<uint32_t>(utf8.size()));
      payload += utf8;
      if (payload.size() > maxFrameBytes) return {};
    }
  }
  std::string frame(magic, magicBytes);
  putNumber(frame, message);
  putNumber(frame, static_cast<uint32_t>(payload.size()));
  return frame + payload;
}

int32_t sendTo(const std::string &path, uint32_t message, const std::vector<Entry> &entries, int replyWaitMs) {
  const std::string frame = encodeFrame(message, entries);
  if (frame.empty()) return tooLong;
  const int fd = net::connectTo(path);
  if (fd < 0) return noEndpoint;
  bool taken = net::writeAll(fd, frame.data(), frame.size());
  if (taken) {
    char answer = 0;
    taken = readExactly(fd, &answer, 1, replyWaitMs) && static_cast<unsigned char>(answer) == takenByte;
  }
  net::closeSocket(fd);
  return taken ? sent : notTaken;
}

int32_t send(const Address &address, uint32_t message, const std::vector<Entry> &entries, int replyWaitMs) {
  if (encodeFrame(message, entries).empty()) return tooLong;
  int32_t status = folderReady;
  const std::string path = findEndpoint(address, &status);
  if (status == folderRefused) return refusedFolder;
  if (path.empty()) return noEndpoint;
  return sendTo(path, message, entries, replyWaitMs);
}

int listen(const Address &address) {
  std::string folder;
  if (channelFolder(folder) != folderReady) return -1;
  const std::string path = folder + "/" + endpointFileName(address.windowClass, address.caption);
  if (answers(path)) return -1;
  ::unlink(path.c_str()); // the socket of an endpoint that ended without removing it
  return net::listenAt(path);
}

void stopListening(int listeningFd, const Address &address) {
  if (listeningFd < 0) return;
  net::closeSocket(listeningFd);
  std::string folder;
  if (channelFolder(folder) == folderReady)
    ::unlink((folder + "/" + endpointFileName(address.windowClass, address.caption)).c_str());
}

int32_t serveOne(int listeningFd, uint32_t ownUid, int timeoutMs, const std::function<bool(const Received &)> &take) {
  if (net::waitReadable(listeningFd, timeoutMs) != 1) return noConnection;
  const int fd = net::acceptConnection(listeningFd);
  if (fd < 0) return noConnection;
  Received received;
  if (!net::peerUserId(fd, received.uid) || received.uid != ownUid) {
    net::closeSocket(fd);
    return otherUser;
  }
  std::string header(headerBytes, '\0');
  int32_t result = badFrame;
  if (net::waitReadable(fd, timeoutMs) == 1) {
    const int64_t got = net::readSome(fd, header.data(), 1);
    if (got == 0) {
      result = probe;
    } else if (got == 1 && readExactly(fd, header.data() + 1, headerBytes - 1, timeoutMs) &&
               std::equal(magic, magic + magicBytes, header.begin())) {
      received.message = numberAt(header, magicBytes);
      const uint32_t length = numberAt(header, magicBytes + 4);
      std::string payload(length, '\0');
      if (length <= maxFrameBytes && readExactly(fd, payload.data(), length, timeoutMs) &&
          decodePayload(payload, received.entries)) {
        result = served;
        if (take(received)) net::writeAll(fd, &takenByte, 1);
      }
    }
  }
  net::closeSocket(fd);
  return result;
}

} // namespace editorchannel
