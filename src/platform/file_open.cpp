#include "platform/file_open.h"

#include "platform/text.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace fileio {

namespace {

std::FILE *fail(int32_t code, int32_t *error) {
  if (error) *error = code;
  errno = code;
  return nullptr;
}

} // namespace

std::FILE *openFile(std::u16string_view path, const char *mode, int32_t *error) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos || !mode || !*mode || std::strlen(mode) > 8) {
    return fail(EINVAL, error);
  }
  const std::string native = u16::toUtf8(path);
  std::string nativeMode(mode);
  nativeMode += 'e'; // close-on-exec
  std::FILE *file = std::fopen(native.c_str(), nativeMode.c_str());
  if (!file) return fail(errno, error);
  // stdio opens a folder for reading without complaint; reading it then fails in odd ways.
  struct stat info;
  if (fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(file);
    return fail(EISDIR, error);
  }
  if (error) *error = 0;
  return file;
}

std::FILE *openMemoryStream(char **buffer, size_t *size, int32_t *error) {
  if (!buffer || !size) return fail(EINVAL, error);
  *buffer = nullptr;
  *size = 0;
  std::FILE *file = ::open_memstream(buffer, size);
  if (!file) return fail(errno, error);
  if (error) *error = 0;
  return file;
}

} // namespace fileio
