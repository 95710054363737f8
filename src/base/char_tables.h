#pragma once
// Character tables: the HTML named character references and the code points that may appear in a document.
// The tables are generated data (tools/gen_char_tables.py); they are constant, so every function here may be called
// from any thread at any time.
#include <cstdint>
#include <span>
#include <string_view>

// One named character reference: its name without the final ';' and its replacement text (one or two code points).
struct NamedCharacterReference {
  const char16_t *name;
  const char16_t *text;
};

// An inclusive range of code points.
struct CodePointRange {
  uint32_t start;
  uint32_t end;
};

// The 2125 named character references of HTML, each name once, sorted by code unit ("AElig" before "AMP" before
// "Aacute"). Names are case-sensitive: "AMP" and "amp" are two entries.
std::span<const NamedCharacterReference> namedCharacterReferences();

// The 106 names that HTML also accepts without the final ';' ("amp", "AMP", "lt", "nbsp", "copy", "Aacute", ...),
// sorted by code unit.
std::span<const char16_t *const> legacyCharacterReferenceNames();

// The replacement text of the named reference whose name (without ';') is given; null when there is none or the
// name is null. The terminated form reads the name to its terminator.
const char16_t *lookupNamedCharacterReference(std::u16string_view name);
const char16_t *lookupNamedCharacterReference(const char16_t *name);

// The 736 ranges of the code points that may appear in a document, in ascending order: the characters assigned in
// Unicode 17.0.0 without the controls (TAB, LF, FF and CR are kept), surrogates, private use and noncharacters.
std::span<const CodePointRange> assignedCodePointRanges();

// True when the code point lies in one of the ranges of assignedCodePointRanges (so TAB, LF, FF and CR are true,
// the other controls and everything above U+10FFFF false).
bool isAssignedCodePoint(uint32_t codePoint);

// True for the code points of the three Private Use areas (U+E000 to U+F8FF, planes 15 and 16): HTML allows them in
// text and in character references, although assignedCodePointRanges leaves them out. The last two code points of
// planes 15 and 16 are noncharacters too.
constexpr bool isPrivateUseCodePoint(uint32_t codePoint) {
  return (codePoint >= 0xE000 && codePoint <= 0xF8FF) || (codePoint >= 0xF0000 && codePoint <= 0x10FFFF);
}

// True for the noncharacters: U+FDD0 to U+FDEF and the last two code points of each of the 17 planes (U+FFFE,
// U+FFFF, U+1FFFE, ... U+10FFFF). Larger values are not noncharacters.
bool isUnicodeNoncharacter(uint32_t codePoint);
