#pragma once
// Shared parts of the fuzz targets: the start-up that isolates the process (LLVMFuzzerInitialize, in
// fuzz_support.cpp) and the reading of fuzz bytes as UTF-16 text.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The bytes as UTF-16 text: after a first byte 0xFE the rest are little-endian 16-bit units taken as they are (lone
// surrogates and 0 units included; an odd last byte is dropped); otherwise the bytes are UTF-8 (malformed sequences
// become U+FFFD). Seeds are plain UTF-8 files; the mutator reaches the raw form by changing the first byte.
std::u16string textOf(const uint8_t *data, size_t size);

// The bytes with two 0 bytes after them, the form the document decoder expects.
std::string withTwoZeros(const uint8_t *data, size_t size);

} // namespace fuzz
