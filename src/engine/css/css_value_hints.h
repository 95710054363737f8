#pragma once
// The plain CSS name test of the selector checks.
#include <cstdint>
#include <string_view>

// Whether text is a simple CSS name: a letter, '_' or a valid escape, then letters, digits, '-', '_' or valid escapes
// (a valid escape: a backslash not followed by NUL, LF, FF, CR or the end). Flag 0x8: a name followed by '(' (a
// function name) counts too.
bool isCssSimpleName(std::u16string_view text, uint32_t flags);
