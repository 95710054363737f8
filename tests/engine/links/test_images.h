#pragma once
// The first bytes of small images for the link checks' tests.
#include <cstdint>
#include <string>

namespace testimages {

// A PNG image of width by height pixels: its signature and header chunk.
inline std::string pngBytes(uint32_t width, uint32_t height) {
  std::string out = "\x89PNG\r\n\x1a\n";
  out += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
  out += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
  return out;
}

} // namespace testimages
