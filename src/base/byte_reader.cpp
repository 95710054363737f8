#include "base/byte_reader.h"

#include <algorithm>
#include <cstring>

bool ByteReader::readU32(uint32_t &value) {
  unsigned char b[4];
  if (!readBytes(b, 4)) return false;
  value = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
          static_cast<uint32_t>(b[3]) << 24;
  return true;
}

size_t MemoryByteReader::read(void *out, size_t n) {
  size_t take = std::min(n, remaining());
  if (take) std::memcpy(out, data_ + position_, take);
  position_ += take;
  return take;
}

size_t FileByteReader::read(void *out, size_t n) {
  if (!file_ || n == 0) return 0;
  return std::fread(out, 1, n, file_);
}
