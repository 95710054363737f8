#include "base/memory_stream.h"

#include "base/exception.h"
#include "platform/file_open.h"

#include <cstdio>
#include <cstring>
#include <new>

void MemoryStream::write(const void *bytes, size_t n) {
  if (!bytes || n == 0) return;
  try {
    if (position_ + n > bytes_.size()) bytes_.resize(position_ + n);
  } catch (const std::bad_alloc &) {
    throw EOutOfMemoryError(u"MemoryStream::write()");
  }
  std::memcpy(bytes_.data() + position_, bytes, n);
  position_ += n;
}

size_t MemoryStream::read(void *out, size_t n) {
  const uint64_t available = bytes_.size() - position_;
  if (n > available) n = static_cast<size_t>(available);
  if (n == 0 || !out) return 0;
  std::memcpy(out, bytes_.data() + position_, n);
  position_ += n;
  return n;
}

void MemoryStream::clear() {
  bytes_.clear();
  position_ = 0;
}

bool MemoryStream::loadFromFile(std::u16string_view path) {
  clear();
  std::FILE *file = fileio::openFile(path, "rb", nullptr);
  if (!file) return false;
  bool ok = true;
  unsigned char chunk[65536];
  try {
    for (;;) {
      const size_t got = std::fread(chunk, 1, sizeof chunk, file);
      bytes_.insert(bytes_.end(), chunk, chunk + got);
      if (got < sizeof chunk) {
        ok = !std::ferror(file);
        break;
      }
    }
  } catch (const std::bad_alloc &) {
    std::fclose(file);
    clear();
    throw EOutOfMemoryError(u"MemoryStream::loadFromFile()");
  }
  std::fclose(file);
  if (!ok) clear();
  return ok;
}
