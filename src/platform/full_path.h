#pragma once
// Full paths: a path made absolute against the current folder, and a file name looked up along the search path.
// Paths are UTF-16 here and UTF-8 towards the system. Drive ("C:\...") and UNC ("\\server\...") paths are texts
// written on another system: they name no file here and are refused.
#include <string>
#include <string_view>

namespace fs {

// The longest result, in units, that the functions below give (a buffer of 4096 units with its terminator).
constexpr size_t maxFullPath = 4095;

// Sets out to path made absolute: a relative path is put behind the current folder; then runs of '/' become one,
// "." segments go and ".." segments remove the segment before them (never above the root); a trailing '/' stays.
// The file system is not asked whether the path exists. False (out unchanged) for an empty path, one holding a NUL
// unit, a drive or UNC path, a failing current folder and a result longer than maxFullPath.
bool fullPathName(std::u16string_view path, std::u16string &out);

// Looks name up: a name holding '/' is taken as a path (relative to the current folder); any other name is looked
// for in the current folder, then in each folder of the PATH environment variable in order. Sets out to the full
// path (fullPathName) of the first existing entry and returns true; false (out unchanged) when none exists.
bool searchFileOnPath(std::u16string_view name, std::u16string &out);

} // namespace fs
