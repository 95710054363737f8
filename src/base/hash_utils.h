#pragma once
// Digests and hashes of byte ranges: MD5 (RFC 1321) and the lookup3 hash ("hashlittle"), which the hash tables of
// the rule language's symbol store use.
#include <cstddef>
#include <cstdint>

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
