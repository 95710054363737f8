#pragma once
// The named bits of the flag words of the text operations: StrStore::decodeEntities and StrStore::htmlEscape
// (base/str_store.h) and StringArrayStore::find (base/string_array.h). Their comments there say what each bit does.
#include <cstdint>

// StrStore::decodeEntities.
namespace decodeflag {
inline constexpr uint32_t countLeft = 0x2;    // the result is the number of references not decoded
inline constexpr uint32_t nbspAsSpace = 0x8;  // a named reference to U+00A0 gives a space
inline constexpr uint32_t countDecoded = 0x10; // (without countLeft) the result is the number decoded
inline constexpr uint32_t basicOnly = 0x20;   // only quot, amp, apos, lt and gt are decoded
} // namespace decodeflag

// StrStore::htmlEscape.
namespace escapeflag {
inline constexpr uint32_t keepAngles = 0x2;  // '<' (unless lessThan) and '>' stay as they are
inline constexpr uint32_t keepQuotes = 0x4;  // '"' stays as it is
inline constexpr uint32_t lessThan = 0x8;    // '<' is written as "&lt;" even with keepAngles
inline constexpr uint32_t apostrophe = 0x10; // (without keepQuotes) '\'' is written as "&#39;"
inline constexpr uint32_t aposName = 0x20;   // with apostrophe: as "&apos;"
} // namespace escapeflag

// StringArrayStore::find.
namespace findflag {
inline constexpr uint32_t caseSensitive = 0x1;
inline constexpr uint32_t inside = 0x2; // an entry's text occurs inside text
inline constexpr uint32_t index = 0x4;  // the index of the first hit or -1, not 1 or 0
} // namespace findflag
