// Decoding a whole UTF-8 document into one block (see base/encoding_decode.h).
#include "base/encoding_decode.h"

#include "base/exception.h"
#include "base/str_store.h"
#include "platform/codepage.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// True when the eight bytes at p are all ASCII.
bool isAsciiWord(const unsigned char *p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at p (2 to 4 bytes, at most left bytes), 0 when there is none.
uint64_t wellFormedLength(const unsigned char *p, uint64_t left) {
  const unsigned char lead = p[0];
  if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && isContinuation(p[1]) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3 || !isContinuation(p[2])) return 0;
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return p[1] >= low && p[1] <= high ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4 || !isContinuation(p[2]) || !isContinuation(p[3])) return 0;
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return p[1] >= low && p[1] <= high ? 4 : 0;
  }
  return 0;
}

// Writes the units of the well-formed sequence of length bytes at p to out; returns the number written.
uint64_t decodeSequence(const unsigned char *p, uint64_t length, char16_t *out) {
  if (length == 2) {
    out[0] = static_cast<char16_t>((p[0] & 0x1F) << 6 | (p[1] & 0x3F));
    return 1;
  }
  if (length == 3) {
    out[0] = static_cast<char16_t>((p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
    return 1;
  }
  const uint32_t c = static_cast<uint32_t>(p[0] & 0x07) << 18 | static_cast<uint32_t>(p[1] & 0x3F) << 12 |
                     static_cast<uint32_t>(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
  out[0] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
  out[1] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  return 2;
}

// The block being filled: units from the C heap, grown when a decoded stretch needs more room than was planned.
class Block {
public:
  explicit Block(uint64_t capacity) : capacity_(capacity) { grow(capacity); }
  Block(const Block &) = delete;
  Block &operator=(const Block &) = delete;
  ~Block() { std::free(units_); }

  char16_t *at(uint64_t index) { return units_ + index; }
  // Makes room for n more units behind used.
  void reserve(uint64_t used, uint64_t n) {
    if (used + n + 1 > capacity_) grow((used + n + 1) * 2);
  }
  // Gives up the block, shrunk to used units and a terminator.
  char16_t *release(uint64_t used) {
    units_[used] = 0;
    if (used + 1 < capacity_) {
      if (auto *shrunk = static_cast<char16_t *>(std::realloc(units_, (used + 1) * sizeof(char16_t)))) {
        units_ = shrunk;
      }
    }
    return std::exchange(units_, nullptr);
  }

private:
  void grow(uint64_t capacity) {
    if (capacity >= SIZE_MAX / sizeof(char16_t)) throw EOutOfMemoryError(u"decodeDocumentBytes()");
    auto *grown = static_cast<char16_t *>(std::realloc(units_, static_cast<size_t>(capacity) * sizeof(char16_t)));
    if (!grown) throw EOutOfMemoryError(u"decodeDocumentBytes()");
    units_ = grown;
    capacity_ = capacity;
  }

  char16_t *units_ = nullptr;
  uint64_t capacity_ = 0;
};

} // namespace

bool decodeDocumentBytes(const unsigned char *bytes, uint64_t n, int32_t codePage, StrStore &out, bool *wellFormed) {
  if (codepage::resolve(codePage) != 65001) return false;
  if (wellFormed) *wellFormed = true;
  if (!bytes || n == 0) {
    out.clear();
    return true;
  }
  Block block(n + 1);
  uint64_t used = 0;
  std::u16string stretch;
  uint64_t pos = 0;
  while (pos < n) {
    // ASCII, the common case.
    block.reserve(used, n - pos);
    char16_t *to = block.at(used);
    const uint64_t start = pos;
#if defined(__SSE2__)
    // Sixteen ASCII bytes at a time, each widened to its unit by interleaving it with a zero byte.
    for (const __m128i zero = _mm_setzero_si128(); pos + 16 <= n; pos += 16, to += 16) {
      const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + pos));
      if (_mm_movemask_epi8(sixteen) != 0) break;
      _mm_storeu_si128(reinterpret_cast<__m128i *>(to), _mm_unpacklo_epi8(sixteen, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i *>(to + 8), _mm_unpackhi_epi8(sixteen, zero));
    }
#endif
    while (pos + 8 <= n && isAsciiWord(bytes + pos)) { // eight bytes at a time
      for (int i = 0; i < 8; ++i) to[i] = bytes[pos + i];
      to += 8;
      pos += 8;
    }
    while (pos < n && bytes[pos] < 0x80) *to++ = bytes[pos++];
    used += pos - start;
    if (pos == n) break;

    if (const uint64_t length = wellFormedLength(bytes + pos, n - pos)) {
      block.reserve(used, 2);
      used += decodeSequence(bytes + pos, length, block.at(used));
      pos += length;
      continue;
    }

    // A stretch that is not well formed, up to the next ASCII byte: the decoder's replacement rules decide.
    if (wellFormed) *wellFormed = false;
    uint64_t end = pos + 1;
    while (end < n && bytes[end] >= 0x80) ++end;
    try {
      codepage::decode(65001, bytes + pos, static_cast<size_t>(end - pos), stretch);
    } catch (const std::bad_alloc &) {
      throw EOutOfMemoryError(u"decodeDocumentBytes()");
    }
    block.reserve(used, stretch.size());
    if (!stretch.empty()) std::memcpy(block.at(used), stretch.data(), stretch.size() * sizeof(char16_t));
    used += stretch.size();
    pos = end;
  }
  if (used == 0) {
    out.clear();
    return true;
  }
  out.adoptBuffer(block.release(used), static_cast<size_t>(used));
  return true;
}
