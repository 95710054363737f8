#include "platform/system_info.h"

#include "platform/pages.h"

#include "platform/text.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <malloc.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace sysinfo {

std::u16string executablePath() {
  std::string buffer(256, '\0');
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<size_t>(n));
      break;
    }
    if (buffer.size() >= (1u << 20)) return {};
    buffer.resize(buffer.size() * 2);
  }
  if (buffer.empty() || buffer[0] != '/') return {};
  return u16::fromUtf8(buffer);
}

std::u16string kernelRelease() {
  struct utsname names;
  if (uname(&names) != 0) return {};
  return u16::fromUtf8(names.release);
}

std::u16string osName(const char *releaseFile) {
  const char *const files[] = {"/etc/os-release", "/usr/lib/os-release"};
  for (const char *name : files) {
    if (releaseFile) name = releaseFile;
    std::ifstream in(name);
    std::string line;
    while (in && std::getline(in, line)) {
      if (!line.starts_with("PRETTY_NAME=")) continue;
      std::string value = line.substr(12);
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
      return u16::fromUtf8(value);
    }
    if (releaseFile) break;
  }
  return {};
}

std::u16string hostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return u16::fromUtf8(name);
}

bool hasNetworkInterface() {
  struct ifaddrs *list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const struct ifaddrs *entry = list; entry && !found; entry = entry->ifa_next)
    found = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return found;
}

bool isElevated() { return geteuid() == 0; }

uint32_t currentUserId() { return static_cast<uint32_t>(getuid()); }

std::u16string userLocale() {
  for (const char *name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char *value = std::getenv(name);
    if (value && *value) return u16::fromUtf8(value);
  }
  return u"C";
}

std::u16string findProgram(std::u16string_view name) {
  if (name.empty() || name.find(u'/') != std::u16string_view::npos || name.find(u'\0') != std::u16string_view::npos)
    return {};
  std::string file = u16::toUtf8(name);
  std::string path;
  if (const char *value = std::getenv("PATH")) {
    path = value;
  } else {
    size_t n = confstr(_CS_PATH, nullptr, 0);
    if (n > 0) {
      path.assign(n, '\0');
      confstr(_CS_PATH, path.data(), n);
      path.resize(n - 1);
    }
  }
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string folder = path.substr(start, end - start);
    start = end + 1;
    if (folder.empty() || folder[0] != '/') continue;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string candidate = (folder == "/" ? "" : folder) + "/" + file;
    struct stat info;
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
      return u16::fromUtf8(candidate);
  }
  return {};
}

std::u16string modulePath(const void *address) {
  Dl_info info;
  if (!address || dladdr(address, &info) == 0 || !info.dli_fname || info.dli_fname[0] != '/') return {};
  return u16::fromUtf8(info.dli_fname);
}

std::u16string environmentValue(const char *name) {
  const char *value = std::getenv(name);
  return value ? u16::fromUtf8(value) : std::u16string();
}

void returnFreeMemory() { pages::trimHeap(); }

void returnLargeBlocksWhenFreed(size_t bytes) {
  if (pages::cLibraryHeap) ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
}

uint32_t processId() { return static_cast<uint32_t>(getpid()); }

} // namespace sysinfo
