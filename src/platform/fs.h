#pragma once
// File system queries on UTF-16 paths (converted to UTF-8 at this boundary).
#include <string_view>

namespace fs {

// True when path names an existing file system entry of any kind (a dangling symbolic link counts). False for an
// empty path or one holding a NUL unit.
bool exists(std::u16string_view path);

// True when path names a regular file (symbolic links followed). False for an empty path or one holding a NUL unit.
bool isRegularFile(std::u16string_view path);

} // namespace fs
