#include "base/byte_writer.h"

#include <algorithm>
#include <bit>

bool writeU32(std::FILE *file, uint32_t value) {
  if (!file) return false;
  const unsigned char b[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                              static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  return std::fwrite(b, 1, 4, file) == 4;
}

bool writeUnits16(std::FILE *file, const char16_t *units, uint32_t count) {
  if (!file) return false;
  if (count == 0) return true;
  if (!units) return false;
  if constexpr (std::endian::native == std::endian::little) {
    return std::fwrite(units, sizeof(char16_t), count, file) == count;
  } else {
    // Swapped through a small buffer, a piece at a time.
    unsigned char buffer[1024];
    for (uint32_t done = 0; done < count;) {
      const uint32_t n = std::min<uint32_t>(count - done, sizeof(buffer) / 2);
      for (uint32_t i = 0; i < n; ++i) {
        buffer[2 * i] = static_cast<unsigned char>(units[done + i]);
        buffer[2 * i + 1] = static_cast<unsigned char>(units[done + i] >> 8);
      }
      if (std::fwrite(buffer, 1, 2 * size_t{n}, file) != 2 * size_t{n}) return false;
      done += n;
    }
    return true;
  }
}

bool writeStringBinary(std::FILE *file, const char16_t *data, uint32_t count, bool withKind) {
  if (withKind && !writeU32(file, 2)) return false;
  if (!writeU32(file, count)) return false;
  return writeUnits16(file, data, count);
}
