#pragma once
// The private folder of one test program run. HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME,
// XDG_STATE_HOME, XDG_RUNTIME_DIR, XDG_CONFIG_DIRS, XDG_DATA_DIRS and TMPDIR point below it while the tests run; it is removed at the end.
#include <string>

namespace testenv {

// The root of the private folder (an absolute path without a trailing slash).
const std::string &root();

// A fresh, empty folder below the root, named after the tag.
std::string freshDir(const std::string &tag);

// The sanitizer options of a child program: the test program's own (ASAN_OPTIONS) with the leak check off.
std::string childSanitizerOptions();

// Reads and writes whole files as bytes.
std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &bytes);

// While it lives, no file of the process may grow beyond bytes (the soft file-size limit, which binds root too), and
// a write past it fails with EFBIG instead of raising SIGXFSZ. The limit and the signal's handling are restored at
// the end.
class FileSizeLimit {
public:
  explicit FileSizeLimit(unsigned long long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
  unsigned long long oldSoft_ = 0;
  bool set_ = false;
  void (*oldHandler_)(int) = nullptr;
};

} // namespace testenv
