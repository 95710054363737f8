#pragma once
// Writers of the system's binary files (the binary string form, the configuration file, tag records, line lists):
// the counterpart of base/byte_reader.h. Numbers are written little-endian to an open stdio stream (binary mode).
//
// Each writer reports whether every byte was written; at the first short write it stops and answers false, and what
// was written stays in the stream. The caller decides what a failed write means (the configuration writer gives the
// file up).
#include <cstdint>
#include <cstdio>

// Writes an unsigned 32-bit number as 4 little-endian bytes; false for a null stream or a short write.
bool writeU32(std::FILE *file, uint32_t value);

// Writes count UTF-16 units little-endian; count 0 writes nothing and succeeds. False for a null stream, for null
// units with a count above 0, or a short write.
bool writeUnits16(std::FILE *file, const char16_t *units, uint32_t count);

// Writes one string in the binary string form that StrStore::load and StrStoreSmall::load read: with withKind the
// kind 2 (UTF-16) first, then the count, then count units without terminator (count 0 writes only the count word).
// The 8-bit form (kind 1) is never written. True when everything was written.
bool writeStringBinary(std::FILE *file, const char16_t *data, uint32_t count, bool withKind);
