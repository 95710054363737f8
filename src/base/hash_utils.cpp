#include "base/hash_utils.h"

#include "base/str_store.h"

#include <cstring>

namespace {

// --- MD5 ---------------------------------------------------------------------------------------------------------

uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

uint32_t loadLE32(const unsigned char *p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// The sine-derived constants T[1..64] of the four rounds.
constexpr uint32_t md5Constants[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// The rotation amounts, four per round.
constexpr int md5Shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

void md5Block(uint32_t state[4], const unsigned char *block) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) x[i] = loadLE32(block + 4 * i);
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (int i = 0; i < 64; ++i) {
    const int round = i / 16;
    uint32_t f;
    int k;
    switch (round) {
    case 0:
      f = (b & c) | (~b & d);
      k = i;
      break;
    case 1:
      f = (b & d) | (c & ~d);
      k = (5 * i + 1) % 16;
      break;
    case 2:
      f = b ^ c ^ d;
      k = (3 * i + 5) % 16;
      break;
    default:
      f = c ^ (b | ~d);
      k = (7 * i) % 16;
      break;
    }
    const uint32_t rotated = b + rotl(a + f + x[k] + md5Constants[i], md5Shifts[round][i % 4]);
    a = d;
    d = c;
    c = b;
    b = rotated;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

// --- lookup3 -----------------------------------------------------------------------------------------------------

void lookup3Mix(uint32_t &a, uint32_t &b, uint32_t &c) {
  a -= c; a ^= rotl(c, 4);  c += b;
  b -= a; b ^= rotl(a, 6);  a += c;
  c -= b; c ^= rotl(b, 8);  b += a;
  a -= c; a ^= rotl(c, 16); c += b;
  b -= a; b ^= rotl(a, 19); a += c;
  c -= b; c ^= rotl(b, 4);  b += a;
}

void lookup3Final(uint32_t &a, uint32_t &b, uint32_t &c) {
  c ^= b; c -= rotl(b, 14);
  a ^= c; a -= rotl(c, 11);
  b ^= a; b -= rotl(a, 25);
  c ^= b; c -= rotl(b, 16);
  a ^= c; a -= rotl(c, 4);
  b ^= a; b -= rotl(a, 14);
  c ^= b; c -= rotl(b, 24);
}

} // namespace

void computeMd5(const void *bytes, size_t n, uint32_t state[4]) {
  state[0] = 0x67452301;
  state[1] = 0xefcdab89;
  state[2] = 0x98badcfe;
  state[3] = 0x10325476;
  const unsigned char *p = static_cast<const unsigned char *>(bytes);
  if (!p) n = 0;
  const uint64_t bitCount = static_cast<uint64_t>(n) * 8u;
  size_t left = n;
  for (; left >= 64; left -= 64, p += 64) md5Block(state, p);
  // The tail, the 1 bit, the 0 bits and the length fill one or two more blocks.
  unsigned char tail[128] = {};
  if (left > 0) std::memcpy(tail, p, left);
  tail[left] = 0x80;
  const size_t tailSize = left < 56 ? 64 : 128;
  for (int i = 0; i < 8; ++i) tail[tailSize - 8 + i] = static_cast<unsigned char>(bitCount >> (8 * i));
  md5Block(state, tail);
  if (tailSize == 128) md5Block(state, tail + 64);
}

void md5HexDigest(StrStore &out, const void *bytes, size_t n, uint32_t flags) {
  if (!(flags & md5Append)) out.clear();
  if (!bytes) return;
  uint32_t state[4];
  computeMd5(bytes, n, state);
  static constexpr char16_t digits[] = u"0123456789abcdef";
  char16_t text[32];
  for (int word = 0; word < 4; ++word) {
    for (int byte = 0; byte < 4; ++byte) {
      const unsigned value = (state[word] >> (8 * byte)) & 0xffu;
      text[word * 8 + byte * 2] = digits[value >> 4];
      text[word * 8 + byte * 2 + 1] = digits[value & 0xfu];
    }
  }
  out.appendChars(text, 32);
}

uint32_t lookup3Hash(const void *bytes, size_t n, uint32_t initialValue) {
  const unsigned char *k = static_cast<const unsigned char *>(bytes);
  if (!k) n = 0;
  uint32_t a, b, c;
  a = b = c = 0xdeadbeefu + static_cast<uint32_t>(n) + initialValue;
  // Whole words are read as little-endian numbers, which is what a word read from an aligned address gives on this
  // platform; the last block is read byte by byte, never beyond its end.
  while (n > 12) {
    a += loadLE32(k);
    b += loadLE32(k + 4);
    c += loadLE32(k + 8);
    lookup3Mix(a, b, c);
    n -= 12;
    k += 12;
  }
  switch (n) {
  case 12: c += static_cast<uint32_t>(k[11]) << 24; [[fallthrough]];
  case 11: c += static_cast<uint32_t>(k[10]) << 16; [[fallthrough]];
  case 10: c += static_cast<uint32_t>(k[9]) << 8; [[fallthrough]];
  case 9: c += k[8]; [[fallthrough]];
  case 8: b += static_cast<uint32_t>(k[7]) << 24; [[fallthrough]];
  case 7: b += static_cast<uint32_t>(k[6]) << 16; [[fallthrough]];
  case 6: b += static_cast<uint32_t>(k[5]) << 8; [[fallthrough]];
  case 5: b += k[4]; [[fallthrough]];
  case 4: a += static_cast<uint32_t>(k[3]) << 24; [[fallthrough]];
  case 3: a += static_cast<uint32_t>(k[2]) << 16; [[fallthrough]];
  case 2: a += static_cast<uint32_t>(k[1]) << 8; [[fallthrough]];
  case 1: a += k[0]; break;
  case 0: return c; // nothing left to mix
  }
  lookup3Final(a, b, c);
  return c;
}
