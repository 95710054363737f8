#include "platform/folders.h"

#include "platform/text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

namespace folders {

namespace {

// The variable's value when it is set to an absolute path.
const char *absoluteEnv(const char *name) {
  const char *value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

void setError(std::u16string *error, const char *what, const std::string &path, int code) {
  if (!error) return;
  std::string text = std::string(what) + " " + path;
  if (code) text += ": " + std::string(std::strerror(code));
  *error = u16::fromUtf8(text);
}

std::string homeUtf8() {
  if (const char *value = absoluteEnv("HOME")) return withoutTrailingSlash(value);
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd *found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return withoutTrailingSlash(found->pw_dir);
  return "/";
}

// home() + tail, or the variable when it holds an absolute path.
std::u16string xdgHome(const char *variable, const char *tail) {
  if (const char *value = absoluteEnv(variable)) return u16::fromUtf8(withoutTrailingSlash(value));
  std::string base = homeUtf8();
  return u16::fromUtf8((base == "/" ? "" : base) + tail);
}

// Checks that fd is a folder owned by this user and takes group and other permissions away.
bool checkOwnFolder(int fd, const std::string &path, std::u16string *error) {
  struct stat st;
  if (fstat(fd, &st) != 0) {
    setError(error, "cannot inspect the folder", path, errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    setError(error, "not a folder:", path, 0);
    return false;
  }
  if (st.st_uid != geteuid()) {
    setError(error, "the folder belongs to another user:", path, 0);
    return false;
  }
  if ((st.st_mode & 07777) != 0700 && fchmod(fd, 0700) != 0) {
    setError(error, "cannot restrict the folder", path, errno);
    return false;
  }
  return true;
}

bool makePrivateFolderUtf8(const std::string &path, std::u16string *error) {
  if (path.empty() || path[0] != '/') {
    setError(error, "not an absolute path:", path, 0);
    return false;
  }
  std::string target = withoutTrailingSlash(path);
  // Create the missing parts from the top; each new part is restricted to this user.
  for (size_t pos = 1; pos <= target.size(); ++pos) {
    if (pos < target.size() && target[pos] != '/') continue;
    std::string part = target.substr(0, pos);
    if (part.back() == '/') continue;
    if (mkdir(part.c_str(), 0700) == 0) {
      chmod(part.c_str(), 0700); // the process's umask may have taken bits away
    } else if (errno != EEXIST) {
      setError(error, "cannot create the folder", part, errno);
      return false;
    }
  }
  int fd = open(target.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    int code = errno;
    if (code == ELOOP || code == ENOTDIR)
      setError(error, "not a real folder:", target, 0);
    else
      setError(error, "cannot open the folder", target, code);
    return false;
  }
  bool ok = checkOwnFolder(fd, target, error);
  close(fd);
  return ok;
}

// Letters and digits for the unique part of a file name.
std::string uniquePart() {
  static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[10];
  size_t got = 0;
  while (got < sizeof random) {
    ssize_t n = getrandom(random + got, sizeof random - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    got += static_cast<size_t>(n);
  }
  if (got < sizeof random) { // no random source: the clock and the process id still differ between tries
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    unsigned long long mix = (static_cast<unsigned long long>(ts.tv_nsec) * 2654435761u) ^
                             (static_cast<unsigned long long>(getpid()) << 20) ^
                             static_cast<unsigned long long>(ts.tv_sec);
    for (unsigned char &b : random) {
      mix = mix * 6364136223846793005ull + 1442695040888963407ull;
      b = static_cast<unsigned char>(mix >> 33);
    }
  }
  std::string out;
  for (unsigned char b : random) out += alphabet[b % (sizeof alphabet - 1)];
  return out;
}

// $TMPDIR (when absolute, else "/tmp") + "/tarnwick-works-" + the user id.
std::string privateTempFolderUtf8() {
  const char *base = absoluteEnv("TMPDIR");
  std::string folder = withoutTrailingSlash(base ? base : "/tmp");
  if (folder == "/") folder.clear();
  return folder + "/" + u16::toUtf8(productFolderName) + "-" + std::to_string(static_cast<unsigned long>(geteuid()));
}

} // namespace

std::u16string home() { return u16::fromUtf8(homeUtf8()); }

std::u16string userConfig() { return xdgHome("XDG_CONFIG_HOME", "/.config"); }

std::u16string userData() { return xdgHome("XDG_DATA_HOME", "/.local/share"); }

std::u16string userCache() { return xdgHome("XDG_CACHE_HOME", "/.cache"); }

std::u16string systemConfig() {
  if (const char *value = std::getenv("XDG_CONFIG_DIRS")) {
    std::string list = value;
    size_t start = 0;
    while (start <= list.size()) {
      size_t end = list.find(':', start);
      if (end == std::string::npos) end = list.size();
      std::string entry = list.substr(start, end - start);
      if (!entry.empty() && entry[0] == '/') return u16::fromUtf8(withoutTrailingSlash(entry));
      start = end + 1;
    }
  }
  return u"/etc/xdg";
}

bool makePrivateFolder(std::u16string_view path, std::u16string *error) {
  if (path.find(u'\0') != std::u16string_view::npos) {
    setError(error, "a folder name may not contain a NUL", u16::toUtf8(path), 0);
    return false;
  }
  return makePrivateFolderUtf8(u16::toUtf8(path), error);
}

std::u16string privateTempFolderPath() { return u16::fromUtf8(privateTempFolderUtf8()); }

bool privateTempFolder(std::u16string &path, std::u16string *error) {
  std::string folder = privateTempFolderUtf8();
  if (!makePrivateFolderUtf8(folder, error)) return false;
  path = u16::fromUtf8(folder);
  return true;
}

bool createTempFile(std::u16string_view prefix, std::u16string_view extension, std::u16string &path,
                    std::u16string *error) {
  for (std::u16string_view part : {prefix, extension}) {
    if (part.find(u'/') != std::u16string_view::npos || part.find(u'\0') != std::u16string_view::npos) {
      setError(error, "a temporary file name may not contain a slash or a NUL:", u16::toUtf8(part), 0);
      return false;
    }
  }
  std::u16string folder;
  if (!privateTempFolder(folder, error)) return false;
  std::string base = u16::toUtf8(folder) + "/" + u16::toUtf8(prefix);
  std::string tail = u16::toUtf8(extension);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = base + uniquePart() + tail;
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      close(fd);
      path = u16::fromUtf8(name);
      return true;
    }
    if (errno != EEXIST) {
      setError(error, "cannot create the temporary file", name, errno);
      return false;
    }
  }
  setError(error, "no free name for a temporary file in", u16::toUtf8(folder), 0);
  return false;
}

bool createTempFileNamed(std::u16string_view name, std::u16string &path, std::u16string *error) {
  if (name.empty() || name == u"." || name == u".." || name.find(u'/') != std::u16string_view::npos ||
      name.find(u'\0') != std::u16string_view::npos) {
    setError(error, "not a plain file name:", u16::toUtf8(name), 0);
    return false;
  }
  std::u16string folder;
  if (!privateTempFolder(folder, error)) return false;
  std::string full = u16::toUtf8(folder) + "/" + u16::toUtf8(name);
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = open(full.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      close(fd);
      path = u16::fromUtf8(full);
      return true;
    }
    if (errno != EEXIST || attempt > 0) break;
    // A leftover of an earlier process: the folder is this user's alone, so the entry is ours to replace.
    struct stat st;
    if (lstat(full.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || unlink(full.c_str()) != 0) break;
  }
  setError(error, "cannot create the temporary file", full, errno);
  return false;
}

} // namespace folders
