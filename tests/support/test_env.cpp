#include "support/test_env.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <csignal>
#include <sys/resource.h>

#include "platform/sleep.h"

namespace testenv {

namespace {
std::string g_root;
int g_counter = 0;
} // namespace

void setUp() {
  const char *base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/brdtest.XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create the test folder");
  g_root = pattern;
  auto sub = [](const char *name) {
    std::string dir = g_root + "/" + name;
    std::filesystem::create_directories(dir);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    return dir;
  };
  setenv("HOME", sub("home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", sub("home/.config").c_str(), 1);
  setenv("XDG_DATA_HOME", sub("home/.local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", sub("home/.cache").c_str(), 1);
  setenv("XDG_STATE_HOME", sub("home/.local/state").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", sub("run").c_str(), 1);
  setenv("TMPDIR", sub("tmp").c_str(), 1);
  // The system-wide configuration folders hold the read-only default-user settings.
  setenv("XDG_CONFIG_DIRS", sub("etc-xdg").c_str(), 1);
  setenv("XDG_DATA_DIRS", sub("usr-share").c_str(), 1);
  // The pauses between retries of file operations return at once: no test waits in real time.
  timing::setSleeper([](uint32_t) {});
}

void tearDown() {
  if (g_root.empty() || std::getenv("BRD_KEEP_TEST_DIR")) return;
  std::error_code ec;
  std::filesystem::remove_all(g_root, ec);
}

const std::string &root() { return g_root; }

std::string freshDir(const std::string &tag) {
  std::string dir = g_root + "/t" + std::to_string(++g_counter) + "-" + tag;
  std::filesystem::create_directories(dir);
  return dir;
}

std::string childSanitizerOptions() {
  const char *own = std::getenv("ASAN_OPTIONS");
  return own && *own ? std::string(own) + ":detect_leaks=0" : std::string("detect_leaks=0");
}

std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit;
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
  oldSoft_ = limit.rlim_cur;
  limit.rlim_cur = bytes;
  set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  if (set_) {
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0) {
      limit.rlim_cur = oldSoft_;
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
  }
  std::signal(SIGXFSZ, oldHandler_ == SIG_ERR ? SIG_DFL : oldHandler_);
}

} // namespace testenv
