#pragma once
// File system queries on UTF-16 paths (converted to UTF-8 at this boundary).
#include <string>
#include <string_view>

namespace fs {

// True when path names an existing file system entry of any kind (a dangling symbolic link counts). False for an
// empty path or one holding a NUL unit.
bool exists(std::u16string_view path);

// True when path names a regular file (symbolic links followed). False for an empty path or one holding a NUL unit.
bool isRegularFile(std::u16string_view path);

} // namespace fs

namespace fs {

// Sets out to the absolute path that path names once every symbolic link and every "." and ".." segment are
// resolved (the entry must exist; a path whose last name does not exist is resolved through its folder). False (out
// unchanged) when no existing folder of the path can be resolved.
bool resolvedPath(std::u16string_view path, std::u16string &out);

} // namespace fs
