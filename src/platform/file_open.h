#pragma once
// Opening files named by UTF-16 paths with the C library's stdio modes. The path is converted to UTF-8 at this
// boundary; the stream is opened close-on-exec so that child processes never inherit it.
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace fileio {

// Opens path with the stdio mode ("rb", "r", "wb", "ab", ...). Returns the stream, or null with *error (when given)
// set to the system error number: EINVAL for an empty path, one holding a NUL unit or a bad mode, EISDIR for a
// folder opened for reading (a folder is never a document), otherwise the number the open failed with. On success
// *error is 0.
std::FILE *openFile(std::u16string_view path, const char *mode, int32_t *error);

// A write-only stream into memory: what is written lands in a buffer of the C library that *buffer and *size name
// after each flush and after closing (the caller frees *buffer with std::free once the stream is closed). Null with
// the system error number in *error (when given) when no stream can be made.
std::FILE *openMemoryStream(char **buffer, size_t *size, int32_t *error);

} // namespace fileio
