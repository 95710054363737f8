#include "platform/shell_open.h"

#include "platform/process.h"
#include "platform/system_info.h"
#include "platform/text.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace shellopen {

namespace {

bool beginsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() &&
         u16::compareNoCaseN(std::u16string(text.substr(0, prefix.size())).c_str(), std::u16string(prefix).c_str(),
                             prefix.size()) == 0;
}

bool endsWithNoCase(std::u16string_view text, std::u16string_view suffix) {
  return text.size() >= suffix.size() &&
         u16::compareNoCase(std::u16string(text.substr(text.size() - suffix.size())).c_str(),
                            std::u16string(suffix).c_str()) == 0;
}

// Hands the target to the opener and reads its answer.
Outcome runOpener(const std::u16string &target) {
  const std::u16string opener = sysinfo::findProgram(u"xdg-open");
  if (opener.empty()) return Outcome::noOpener;
  proc::RunOptions options;
  options.output = proc::Output::discard;
  options.error = proc::Output::inherit;
  options.timeoutMs = openerWaitMs;
  options.killAtTimeout = false;
  const proc::RunResult result = proc::run({opener, target}, options);
  if (!result.started) return Outcome::failed;
  if (result.timedOut) return Outcome::opened;
  return result.exited && result.exitCode == 0 ? Outcome::opened : Outcome::failed;
}

} // namespace

Outcome openAddress(std::u16string_view url) {
  if (url.find(u'\0') != std::u16string_view::npos) return Outcome::refused;
  const size_t prefix = beginsWithNoCase(url, u"http://") ? 7 : beginsWithNoCase(url, u"https://") ? 8 : 0;
  if (prefix == 0 || url.size() == prefix) return Outcome::refused;
  return runOpener(std::u16string(url));
}

Outcome openDocument(std::u16string_view path, std::u16string_view address) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return Outcome::refused;
  if (!address.empty() &&
      (address.find(u'\0') != std::u16string_view::npos || !beginsWithNoCase(address, u"file:"))) {
    return Outcome::refused;
  }
  const std::string native = u16::toUtf8(path);
  char resolved[PATH_MAX];
  if (!::realpath(native.c_str(), resolved)) return Outcome::missing;
  struct stat info;
  if (::stat(resolved, &info) != 0) return Outcome::missing;
  const std::u16string absolute = u16::fromUtf8(resolved);
  if (!S_ISREG(info.st_mode) || (info.st_mode & 0111) != 0 || endsWithNoCase(path, u".desktop") ||
      endsWithNoCase(absolute, u".desktop")) {
    return Outcome::refused;
  }
  return runOpener(address.empty() ? absolute : std::u16string(address));
}

Outcome openFolder(std::u16string_view path) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return Outcome::refused;
  const std::string native = u16::toUtf8(path);
  char resolved[PATH_MAX];
  if (!::realpath(native.c_str(), resolved)) return Outcome::missing;
  struct stat info;
  if (::stat(resolved, &info) != 0) return Outcome::missing;
  if (!S_ISDIR(info.st_mode)) return Outcome::refused;
  return runOpener(u16::fromUtf8(resolved));
}

} // namespace shellopen
