#pragma once
// Small Unicode helpers for the checkers: code points from UTF-16, normalisation form C, a UTF-16 byte-order guess,
// UTF-8 output into a reusable byte buffer and reverse look-ups in the table of named character references. The
// StrStore members of the same family (replaceUnassignedCodePoints, toAsciiHostName, convertWideCharToMultiByte,
// toUtf8Buffer) are declared in base/str_store.h.
//
// Reusable byte buffers: a buffer and its capacity in bytes are a pair that the caller keeps between calls (null
// and 0 at first) and frees with free(); a helper that finds the buffer too small frees it and makes a larger one
// from the C heap, so a writer that converts line after line allocates only when a line is longer than any before.
#include <cstdint>

class StrStore;

// The code point that begins at units: a high surrogate followed by a low surrogate gives the supplementary code
// point (count 2); any other unit, a lone surrogate included, is the code point itself (count 1). *count (when
// given) receives the number of units used. units must be terminated (the unit after a high surrogate is read).
// A null pointer gives 0 with count 0.
uint32_t decodeUtf16CodePoint(const char16_t *units, int32_t *count);

// True when text (length units; -1 measures to the terminator) is in normalisation form C; true for an empty
// text, false for a null one with a length or when the test cannot be made.
bool isNormalizedNfc(const char16_t *text, int64_t length);

// True when the unit 0x0020 (a space in UTF-16 little-endian) occurs among the first min(n, 1024) units; false
// for null or n = 0.
bool looksLikeUtf16LE(const char16_t *units, uint64_t n);

// Flags of the reusable-buffer helpers.
enum byteBufferFlags_t : uint32_t {
  byteBufferTight = 1, // a new buffer gets no slack beyond what the conversion needs
};

// Converts count units of text (-1: to the terminator) to UTF-8 (a lone surrogate becomes U+FFFD) into *buffer,
// followed by a 0 byte. A missing buffer, or one whose *capacity is below 4 x count + 1 bytes, is replaced by one
// of 4 x count + 1 bytes (byteBufferTight) or 4 x count + 1025 bytes, and *capacity is updated. Returns the number
// of bytes written without the 0 byte; -1 for a null text or a null buffer or capacity pointer. Raises
// EOutOfMemoryError "wideToUtf8Buffer()" when no buffer can be had.
int64_t wideToUtf8Buffer(const char16_t *text, char **buffer, uint64_t *capacity, int64_t count, uint32_t flags);

// The name of the first named character reference whose replacement text equals text; null when there is none or
// text is null.
const char16_t *findNamedCharacterReferenceName(const char16_t *text);

// Empties out, then lists every named character reference whose replacement equals text as "&name;" in double
// quotes, separated by ", " (a name is listed once even when the table repeats it). Returns the number listed.
int64_t listNamedCharacterReferences(StrStore &out, const char16_t *text);
