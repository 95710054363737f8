#pragma once
// Small operations of the editor that need no window: sorting the lines of a selection, the whitespace glyphs that
// suit an editor font, and the title of the hidden message window. Their Qt sides are in qt/editor_utilities_qt.h.
#include <cstdint>
#include <string>
#include <string_view>

// Flags of sortSelectedLines.
namespace sortflags {
inline constexpr uint32_t caseSensitive = 0x1;
inline constexpr uint32_t descending = 0x2;
} // namespace sortflags

// The selected text with its lines sorted: lines end at CR, LF, CR LF or LF CR and are joined with CR LF; one final
// CR LF when the selection ended with one, none otherwise. lineCount receives the number of lines sorted. An empty
// text comes back empty.
std::u16string sortTextLines(std::u16string_view selection, uint32_t flags, int64_t &lineCount);

// The status text after sorting: "1 line sorted.", "3 lines sorted.".
std::u16string sortedLinesStatus(int64_t lineCount);

// The glyphs that show a tab (its tail and its head) and a space in an edit view.
struct WhitespaceGlyphs {
  char16_t tabTail;
  char16_t tabHead;
  char16_t space;
};

// The glyph rows by font name (case ignored); any other font takes the last row.
WhitespaceGlyphs whitespaceGlyphsForFont(std::u16string_view fontName);
// The row that every font with Latin-1 has ("\u00BB" tabs and "\u00B7" spaces).
inline constexpr WhitespaceGlyphs latinWhitespaceGlyphs{u'\u00BB', u'\u00BB', u'\u00B7'};

// Keeps title as the hidden message window's name unless it is empty or the default name; otherwise none is kept.
void setMessageWindowTitle(std::u16string_view title);
