#pragma once
// The kind and the time of file system entries on UTF-16 paths (converted to UTF-8 at this boundary). Empty paths and
// paths holding a NUL unit are refused.
#include <cstdint>
#include <string_view>

namespace fs {

// True when a folder exists at path (symbolic links followed).
bool isFolder(std::u16string_view path);

// The last-write time of the file at path (symbolic links followed; a folder is no file) in UTC: year, month 1 to
// 12, day, hour, minute and second. False when there is no such file or its time cannot be converted.
struct UtcTime {
  int32_t year = 1970;
  int32_t month = 1;
  int32_t day = 1;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};
bool fileWriteTimeUtc(std::u16string_view path, UtcTime &out);

} // namespace fs
