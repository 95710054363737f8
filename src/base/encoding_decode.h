#pragma once
// Decoding a whole document of UTF-8 bytes (code page 65001, or 0 for the ANSI code page, which is UTF-8) straight
// into the one block of its text.
//
// The result is the one the code-page decoder gives for the whole text (StrStore::setStringFromCodePage without
// strict checking: every invalid sequence becomes one U+FFFD), but it is made without a second copy of the text:
// the block is sized for the largest result (never more units than bytes in UTF-8) and shrunk at the end. ASCII
// bytes and well-formed UTF-8 sequences are decoded here; each stretch of bytes that is not well formed, up to the
// next ASCII byte (where no UTF-8 sequence goes on), goes to the code-page decoder, which so sees the same sequences
// as in the whole text.
#include <cstdint>

class StrStore;

// Sets out to the n bytes decoded from codePage (65001, 0 or 3); an empty text for n = 0 or when nothing was decoded.
// False (out unchanged) for any other code page. Raises EOutOfMemoryError when the block cannot be had. wellFormed,
// when given, receives whether every byte was ASCII or part of a well-formed sequence (the bytes checkUtf8Sequence
// passes), so that a caller that checks the bytes needs no pass of its own over a well-formed text.
bool decodeDocumentBytes(const unsigned char *bytes, uint64_t n, int32_t codePage, StrStore &out,
                         bool *wellFormed = nullptr);
