#pragma once
// The editor's colours of its edit views from the options and the interface style, as rules
// without widgets, and its own text operations on edit views and documents: a selection made to run forward, a
// brief highlight of a line, the scratch pads saved, and the column widths of a file list read back.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/common/editor_flags.h"
#include "editor/app/documents/fileinfoclass.h"

class EditorOptions;
class EditorViewSettings;
class FocusLineTimerList;

namespace ui {
class EditorControl;
}

// A colour of an edit view: fixed (0x00BBGGRR), or the interface style's window or window-text colour.
enum class ColourRole : uint8_t { fixed, window, windowText };
struct RoleColour {
  ColourRole role = ColourRole::fixed;
  int32_t bgr = 0;
  bool operator==(const RoleColour &) const = default;
};

struct EditViewColours {
  RoleColour font, background, lineNumbers;
  RoleColour bookmarkBar, lineNumberBar, foldBar, customBar;
  RoleColour selectedLine, markedBackground, markedText, wrapRuler, foldLines;
};

// Flag of editViewColours and styleEditViewColors: the configured colours even under an interface style.
inline constexpr uint32_t editColoursConfigured = 0x40;
// The gutter bars' background with no interface style (bookmarks have their own).
inline constexpr int32_t gutterBarColour = 0xF4F4F4;
inline constexpr int32_t bookmarkBarColour = 0xD8E9EC;

// The colours of an edit view under interface style appStyle (0 none).
EditViewColours editViewColours(const EditorViewSettings &settings, int32_t appStyle, uint32_t flags);

// What updateEditViewOptions sets on an edit view for a kind: 1 the gutter's bars, 2 the special-character marks, 3
// the tab width; 0 all of them; 0 and 3 also the indent width. Any other kind sets nothing.
namespace editoptions {
inline constexpr int32_t all = 0;
inline constexpr int32_t gutterBars = 1;
inline constexpr int32_t specialCharacters = 2;
inline constexpr int32_t tabWidth = 3;
// The option bits read.
inline constexpr uint32_t f40LineNumbers = editorflags::lineNumbers;
inline constexpr uint32_t f2ShowWhiteSpace = editorflags::showWhiteSpace;
inline constexpr uint32_t f3ShowWrapMarks = editorflags::wrapMarks;
inline constexpr uint32_t f4FoldBar = editorflags::foldBar;
inline constexpr uint32_t f4BookmarkBar = editorflags::bookmarkBar;
} // namespace editoptions
struct EditViewOptions {
  bool setsGutterBars = false, bookmarkBar = false, lineNumberBar = false, foldBar = false;
  int32_t lineNumberLeftPadding = 4, lineNumberRightPadding = 7; // right 0 beside a fold bar
  bool setsSpecialCharacters = false, whiteSpaceMarks = false, wrapMarks = false;
  bool setsTabWidth = false, setsIndentWidth = false;
  int32_t tabWidth = 4, indentWidth = 1;
};
EditViewOptions editViewOptions(const EditorOptions &options, const EditorViewSettings &settings, int32_t kind);

// The selection colours of the results trees (0x00BBGGRR or a role): under the interface styles 1 to 3 the
// style's highlight colours with an unfocused selection of 0xF0F0F0 and black text under style 3, 0x696969 and white
// text otherwise; without a style the trees keep their own (styled false).
struct ResultsTreeColours {
  bool styled = false;
  int32_t unfocusedBackground = 0, unfocusedText = 0;
};
ResultsTreeColours resultsTreeColours(int32_t appStyle);
// The text colour of the plain (Courier New) results lists: the style's window text under a style, else navy.
inline constexpr int32_t plainResultsNavy = 0x800000;

// A selection whose end lies before its start becomes the same range from the smaller offset to the larger (the
// caret, which is the selection's end, goes to the larger); true when it was turned.
bool normalizeSelectionDirection(ui::EditorControl *view);

// Starts a brief highlight of the line at offset in colour (0x00BBGGRR): false without a view or a list.
bool flashEditLine(FocusLineTimerList *timers, ui::EditorControl *view, int64_t offset, int32_t colour);

// A scratch pad: its document and the file it is kept in.
struct ScratchPad {
  const ui::EditorControl *document = nullptr;
  EditDocumentEncoding encoding;
  std::u16string file;
};
// Keeps the scratch pads in settings bit of the view settings' Flags40.
inline constexpr uint32_t f40KeepScratchPads = 0x800000;
// Saves every modified scratch pad to its file in UTF-8 with a byte-order mark, only when they are kept in files and
// were shown in this run (shownThisRun). The number saved; a failed save raises base::Exception.
int32_t saveScratchPads(const EditorViewSettings &settings, bool shownThisRun, std::span<const ScratchPad> pads);

// The column text of a file list: the sort column when the first value is not 0 and at most the column count (its
// absolute value), and from the fourth value on the width of each column when it lies strictly between the 96-ppi
// limits 5 and 1024 scaled to ppi (-1: keep the column's width). False when the text has too few values or the
// list too few columns.
struct ShellListColumns {
  int32_t sortColumn = 0; // 0: unchanged
  std::vector<int32_t> widths;
};
bool restoreShellListColumns(std::u16string_view text, int32_t columnCount, int32_t ppi, ShellListColumns &out);
// The text saveShellListColumns writes: the sort column, -1, -1, then every column's width.
std::u16string saveShellListColumns(int32_t sortColumn, std::span<const int32_t> widths);
