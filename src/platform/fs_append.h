#pragma once
// Appending to shared files, such as logs that several threads and processes write at once.
#include <string_view>

namespace fs {

// Appends bytes to the end of the file at path, creating it (mode 0600) when missing, with a single write in append
// mode: a write of one call lands whole at the end of the file, so lines appended this way by several threads or
// processes at once never interleave. False when the path is empty or holds a NUL unit, or the file cannot be opened
// or written; a write the system cut short is completed by further writes.
bool appendBytes(std::u16string_view path, std::string_view bytes);

} // namespace fs
