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

// The colours of a line that carries messages, by its line marker value (0x00BBGGRR): 1 error, 2 warning (darker
// under visual styles 1 to 3), 3 message, any other positive value; coloured false for 0 and below (left as it is).
struct MessageLineColours {
  bool coloured = false;
  uint32_t background = 0;
  uint32_t text = 0;
};
MessageLineColours messageLineColours(int32_t markerValue, int32_t visualStyle);

struct TaskDialogParams;
// Inside a print command's exception handler: appends "\n\nError: " and the exception's message to the box text.
// False when the message says that no default printer is set (params then carry the footer that says what to do):
// the caller shows the box and keeps the exception. True otherwise, and for an exception without a message.
bool appendPrintErrorText(std::u16string_view exceptionMessage, std::u16string &text, TaskDialogParams &params);

// The day number of a date for the update check's message: year x 365.24 + month x 30.44 + day, rounded.
int64_t updateCheckDayNumber(int32_t year, int32_t month, int32_t day);
// The last message of the quick update check, emptied (and its day set to today) when it is more than 20 days old.
std::u16string getQuickUpdateCheckMessage(int64_t todayNumber);
