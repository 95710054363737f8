#pragma once
// Transport forms of text: base64 (the standard alphabet A-Z a-z 0-9 + / with '=' padding, no line length),
// percent escapes and backslash escapes. The StrStore members of the same family (checkBase64, urlDecode,
// urlEncode, decodeEscapes, appendJsonString, scrambleText, ...) are declared in base/str_store.h; the writer of the
// binary string form is in base/byte_writer.h.
//
// Nothing here keeps state: the base64 decoding table is constant data, safe to use from any thread.
#include <cstddef>
#include <cstdint>
#include <string>

// --- base64 -----------------------------------------------------------------------------------------------------

// True for a unit of the base64 alphabet (not the padding '=').
bool isBase64Char(char16_t unit);

// Decodes length bytes of base64: a new block from the C heap (the caller frees it with free()) holding the decoded
// bytes, their number in *size (when given; 0 on failure). Null when the length is not a multiple of 4, when data
// is null and length is not 0, or when the block cannot be had. The size is length / 4 * 3, less one for a final
// '=' and one more for a '=' before it. Callers check the text first (StrStore::checkBase64): a byte outside the
// alphabet decodes as 0.
unsigned char *base64Decode(const char *data, uint64_t length, uint64_t *size);

// Releases the base64 decoding table at the library's shutdown. The table is constant data here, so there is nothing
// to release; decoding stays possible afterwards.
void freeBase64Table();

// The base64 form of n bytes, with '=' padding.
std::string base64Encode(const void *data, size_t n);

// --- percent escapes --------------------------------------------------------------------------------------------

// At a '%' followed by two hexadecimal digits (either case): the byte value, *consumed (when given) 2. At a '+': a
// blank (32), *consumed 0. Otherwise 0 with *consumed 0 (no escape). A null pointer is no escape.
uint32_t decodePercentByte(const char16_t *unit, uint64_t *consumed);

// --- backslash escapes ------------------------------------------------------------------------------------------

// The unit that a backslash followed by unit stands for in a script string: '"', '\'' and '\\' stand for
// themselves, a b f n r t for BEL, BS, FF, LF, CR and TAB. 0 for any other unit.
char16_t escapeLetterValue(char16_t unit);
