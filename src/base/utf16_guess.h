#pragma once
// A guess whether bytes without a byte-order mark are UTF-16, and in which byte order. It offers four tests, each
// of which may be asked for on its own; the result is the set of tests asked for that passed.
//
//   utf16Ascii        every unit, read little-endian, is a character from U+0001 to U+007F
//   utf16Statistics   read little-endian, the units look like text: the bytes are well-formed UTF-16 (surrogates in
//                     pairs), at least two units, and at least one unit in eight, have a zero high byte, and zero
//                     low bytes are at most a quarter as frequent as zero high bytes
//   utf16Reverse...   the same tests with the bytes read big-endian
//
// The statistics rest on the zero bytes that UTF-16 text of every script holds (white space, line breaks, markup
// and digits have a zero high byte) and that 8-bit text almost never holds; the asymmetry between the two byte
// positions tells the byte order. A text of CJK characters only, without white space or markup, is not recognised;
// an 8-bit text with scattered NUL bytes is not taken for UTF-16 (it needs zero bytes at one position only, at a
// rate of one unit in eight). An odd trailing byte is ignored.
#include <cstdint>

enum utf16Test_t : uint32_t {
  utf16Ascii = 0x1,
  utf16Statistics = 0x2,
  utf16ReverseAscii = 0x10,
  utf16ReverseStatistics = 0x20,
};

// Runs the tests asked for in tests (utf16Test_t bits) over n bytes; returns the bits of the tests that passed.
// Null bytes or fewer than 2 bytes pass nothing.
uint32_t guessUtf16(const unsigned char *bytes, uint64_t n, uint32_t tests);
