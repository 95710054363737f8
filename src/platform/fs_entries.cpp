#include "platform/fs_entries.h"

#include "platform/text.h"

#include <sys/stat.h>
#include <time.h>

namespace fs {

namespace {

bool statOf(std::u16string_view path, struct stat &info) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return false;
  const std::string native = u16::toUtf8(path);
  return stat(native.c_str(), &info) == 0;
}

} // namespace

bool isFolder(std::u16string_view path) {
  struct stat info;
  return statOf(path, info) && S_ISDIR(info.st_mode);
}

bool fileWriteTimeUtc(std::u16string_view path, UtcTime &out) {
  struct stat info;
  if (!statOf(path, info) || S_ISDIR(info.st_mode)) return false;
  struct tm parts;
  const time_t seconds = info.st_mtim.tv_sec;
  if (!gmtime_r(&seconds, &parts)) return false;
  out.year = parts.tm_year + 1900;
  out.month = parts.tm_mon + 1;
  out.day = parts.tm_mday;
  out.hour = parts.tm_hour;
  out.minute = parts.tm_min;
  out.second = parts.tm_sec;
  return true;
}

} // namespace fs
