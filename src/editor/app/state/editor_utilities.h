#pragma once
// Small operations of the editor that need no window: sorting the lines of a selection, the whitespace glyphs that
// suit an editor font, and the title of the hidden message window. Their Qt sides are in qt/editor_utilities_qt.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The charset name of a code page ("windows-1252"), or "code page N" for a number without one.
std::u16string codePageName(int32_t codePage);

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

// Flags of bringFormToFront, applied in the order restoreApplication, restoreForm, show, foreground, focus, activate.
namespace frontflag {
inline constexpr uint32_t all = 0x1;                // show, focus, foreground, restoreForm and restoreApplication
inline constexpr uint32_t show = 0x2;
inline constexpr uint32_t focus = 0x4;
inline constexpr uint32_t foreground = 0x8;
inline constexpr uint32_t activate = 0x10;
inline constexpr uint32_t restoreForm = 0x20;       // not while the editor is closing
inline constexpr uint32_t restoreApplication = 0x40;
inline constexpr uint32_t keepApplication = 0x80;   // with all: activate kept, the application not restored
} // namespace frontflag

// The steps that bringFormToFront's flags ask for: all becomes show, focus, foreground, restoreForm and
// restoreApplication; with keepApplication the first four and a given activate.
uint32_t bringToFrontSteps(uint32_t flags);

// The named line marks of an edit view: a mark "line" followed by the line number is kept as its line, with its kind;
// sorted by line.
using LineMarks = std::vector<std::pair<int64_t, int32_t>>;
// Replaces the mark of line by one of kind.
void setLineMark(LineMarks &marks, int64_t line, int32_t kind);
// The kind of the mark of line, 0 when it has none.
int32_t lineMarkKind(const LineMarks &marks, int64_t line);

// Inserts into list (kept in order of the names, case ignored) the name of every regular file that pattern (a folder
// and a name with an optional "*" at either end) finds whose name ends in ".txt"; "robots.txt" (case ignored) is
// listed once.
void listTextTemplates(std::vector<std::u16string> &list, std::u16string_view pattern);

// Flags of showStartupTip.
namespace tipflag {
inline constexpr uint32_t always = 0x1;    // shown even when tips at start are switched off
inline constexpr uint32_t activated = 0x2; // shown activated
} // namespace tipflag
// The bit of TipFlags that shows the tips at start.
inline constexpr uint32_t tipsAtStartup = 0x2;
// Whether the start-up tips are shown: with tipflag::always, else when tips at start are on and the editor did not
// start quietly.
bool startupTipWanted(uint32_t flags);

// The visual styles by number: 0 none (the platform's own look), 1 Dark, 2 Slate Gray, 3 Glow.
inline constexpr int32_t visualStyleCount = 4;

// The line that names the program in an export.
std::u16string generatorBanner();
