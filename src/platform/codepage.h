#pragma once
// Conversions between bytes in a Windows code page and UTF-16 text. Code pages are named by their Windows numbers
// (1252, 932, 65001, ...), as the system's files, options and charset tables store them. The numbers 0 and 3 stand
// for the system's 8-bit ("ANSI") code page, which is UTF-8 as on a Linux locale; 1 for the OEM code page 437 and 2
// for the Macintosh code page 10000. Windows-1252 and the others are had by their numbers.
//
// A failed conversion sets the calling thread's last system error (platform/system_error.h): EINVAL for an unknown
// code page, EILSEQ for an invalid sequence or a character that cannot be encoded.
//
// Byte-order marks are data here: decode keeps a leading mark as U+FEFF (the UTF-16 and UTF-32 numbers name one byte
// order each) and encode writes none; callers skip or add marks themselves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace codepage {

// The code page of the system's 8-bit texts: UTF-8.
inline constexpr int32_t ansi = 65001;

// The code page that a number stands for: ansi for the ANSI numbers 0 and 3, any other number itself.
constexpr int32_t resolve(int32_t codePage) { return codePage == 0 || codePage == 3 ? ansi : codePage; }

// True when the code page number has a conversion here.
bool isKnown(int32_t codePage);

// The name of the converter behind a code page number, null when the number is unknown (for messages and tests).
const char *converterName(int32_t codePage);

struct DecodeResult {
  bool ok = false;        // false: unknown code page, or (strict) an invalid sequence was found
  bool replaced = false;  // (not strict) at least one invalid or unmapped sequence became U+FFFD
  size_t errorOffset = 0; // (strict failure) byte offset of the first invalid or unmapped sequence
};

// Sets out to the n bytes decoded from the code page (null bytes read as none). Without strict, every byte sequence that is invalid or has no
// character in the code page becomes one U+FFFD (a sequence cut off by the end of the bytes too) and the decode
// succeeds. With strict, the first such sequence fails the decode, out is emptied and errorOffset tells where it
// begins. An unknown code page fails with out empty. May raise std::bad_alloc.
DecodeResult decode(int32_t codePage, const void *bytes, size_t n, std::u16string &out, bool strict = false);

struct EncodeResult {
  bool ok = false;              // false: unknown code page, or (strict) a unit could not be encoded
  bool usedDefaultChar = false; // (not strict) at least one character was replaced
  size_t errorOffset = 0;       // (strict failure) unit offset of the first character that could not be encoded
};

// Sets out to text encoded in the code page. Without strict, a character the code page cannot represent becomes its
// default character '?' and usedDefaultChar is set; in the Unicode encodings (UTF-8, UTF-16, UTF-32) only a lone
// surrogate unit is replaced, by U+FFFD. With strict, the first such unit fails the encode, out is emptied and
// errorOffset tells where it is. An unknown code page fails with out empty. May raise std::bad_alloc.
EncodeResult encode(int32_t codePage, std::u16string_view text, std::string &out, bool strict = false);

} // namespace codepage
