#pragma once
// Digests and hashes of byte ranges: MD5 (RFC 1321) and the lookup3 hash ("hashlittle"), which the hash tables of
// the rule language's symbol store use.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class StrStore;

// Flag of md5HexDigest: append the digits to the text already in out.
inline constexpr uint32_t md5Append = 1;

// Sets the MD5 state words A, B, C and D (in that order) to their values after the n bytes, padded with a 1 bit,
// 0 bits up to 448 bits modulo 512 and the 64-bit little-endian count of message bits. Null bytes read as none.
void computeMd5(const void *bytes, size_t n, uint32_t state[4]);

// Empties out unless flags hold md5Append; then, unless bytes is null, appends the MD5 digest of the n bytes as 32
// lower-case hexadecimal digits: the four bytes of A, B, C and D each in memory (little-endian) order.
void md5HexDigest(StrStore &out, const void *bytes, size_t n, uint32_t flags);

// The 32-bit lookup3 hash (hashlittle) of the n bytes, started from initialValue. The bytes are read as
// little-endian words; the result does not depend on their address. Null bytes read as none.
uint32_t lookup3Hash(const void *bytes, size_t n, uint32_t initialValue);

// The four units at a as one word (any alignment).
inline uint64_t unitWord(const char16_t *at) {
  uint64_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Whether the n units at a and at b are the same: four units at a time, the last four overlapping, without a call.
// For the short names of the hash tables, where an out-of-line comparison costs more than the comparing.
inline bool sameUnits(const char16_t *a, const char16_t *b, size_t n) {
  if (n < 4) {
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  for (size_t i = 0; i + 4 < n; i += 4)
    if (unitWord(a + i) != unitWord(b + i)) return false;
  return unitWord(a + n - 4) == unitWord(b + n - 4);
}

// A 64-bit hash of units for a process's own hash tables (never stored): four units at a time, each word mixed in
// with a multiplication and a shift, so that every unit reaches the low bits a table's mask keeps.
inline uint64_t hashUnitWords(std::u16string_view units) {
  constexpr uint64_t factor = 0x9E3779B97F4A7C15ull;
  uint64_t hash = units.size() * factor;
  const char16_t *at = units.data();
  size_t n = units.size();
  for (; n >= 4; at += 4, n -= 4) {
    hash = (hash ^ unitWord(at)) * factor;
    hash ^= hash >> 29;
  }
  if (n) {
    uint64_t tail = 0;
    for (size_t i = 0; i < n; ++i) tail |= static_cast<uint64_t>(at[i]) << (16 * i);
    hash = (hash ^ tail) * factor;
    hash ^= hash >> 29;
  }
  return hash;
}
