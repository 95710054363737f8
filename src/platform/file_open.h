#pragma once
// Opening files named by UTF-16 paths with the C library's stdio modes. The path is converted to UTF-8 at this
// boundary; the stream is opened close-on-exec so that child processes never inherit it.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace fileio {

// Opens path with the stdio mode ("rb", "r", "wb", "ab", ...). Returns the stream, or null with *error (when given)
// set to the system error number: EINVAL for an empty path, one holding a NUL unit or a bad mode, EISDIR for a
// folder opened for reading (a folder is never a document), otherwise the number the open failed with. On success
// *error is 0.
std::FILE *openFile(std::u16string_view path, const char *mode, int32_t *error);

// A stream that writes into memory, for a writer that takes a stdio stream when the bytes must be complete before a
// file is replaced (fs::replaceFileContents).
class MemoryStream {
public:
  MemoryStream();
  ~MemoryStream();
  MemoryStream(const MemoryStream &) = delete;
  MemoryStream &operator=(const MemoryStream &) = delete;
  // The stream, or null when it could not be made.
  std::FILE *file() const { return file_; }
  // Closes the stream; bytes becomes everything written. False when there was no stream or closing failed.
  bool finish(std::string &bytes);

private:
  std::FILE *file_ = nullptr;
  char *buffer_ = nullptr;
  size_t size_ = 0;
};

} // namespace fileio
