/*
 * Turns options and the interface style into plain value structures that a caller applies to its
 * edit views and results trees, and carries out a few small operations on views, scratch pads and
 * list columns. The functions for colours and options touch no widget and keep no state, so the
 * same input gives the same result. The column functions are a pair: saving writes three leading
 * values and then the widths, and restoring counts on that layout, so a change to one needs the
 * same change in the other.
 */
#include "editor/app/documents/editor_controls.h"

#include <algorithm>
#include <cstdlib>

#include "editor/app/state/editor_options.h"
#include "editor/app/state/focus_line_timers.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace {

constexpr RoleColour fixed(int32_t bgr) { return RoleColour{ColourRole::fixed, bgr}; }
constexpr RoleColour window{ColourRole::window, 0};
constexpr RoleColour windowText{ColourRole::windowText, 0};

constexpr int32_t black = 0x000000, lime = 0x00FF00, gray = 0x808080, cream = 0xF0FBFF;
constexpr int32_t darkSelectedLine = 0x003030;
constexpr int32_t utf8CodePage = 65001;

// Sizes are given for 96 ppi and the division drops the fraction: 5 at 144 ppi gives 7. A ppi of 0
// or less leaves the value unscaled.
int32_t scaled(int32_t value, int32_t ppi) { return ppi > 0 ? value * ppi / 96 : value; }

} // namespace

EditViewColours editViewColours(const EditorViewSettings &settings, int32_t appStyle, uint32_t flags) {
  EditViewColours c;
  // The configured colours also apply whenever there is no interface style; the flag matters only
  // under a style.
  if ((flags & editColoursConfigured) != 0 || appStyle == 0) {
    c.font = fixed(static_cast<int32_t>(settings.editorFontColor));
    c.background = fixed(static_cast<int32_t>(settings.editorBackgroundColor));
    c.lineNumbers = fixed(static_cast<int32_t>(settings.editorLineNumberColor));
    c.bookmarkBar = fixed(bookmarkBarColour);
    c.lineNumberBar = c.foldBar = c.customBar = fixed(gutterBarColour);
    c.selectedLine = fixed(static_cast<int32_t>(settings.editorSelectedLineBgColor));
    c.markedBackground = fixed(black);
    c.markedText = fixed(lime);
    c.wrapRuler = fixed(gray);
    c.foldLines = fixed(black);
    return c;
  }
  c.background = c.bookmarkBar = c.lineNumberBar = c.foldBar = c.customBar = window;
  c.font = c.lineNumbers = windowText;
  c.markedBackground = fixed(lime);
  c.markedText = fixed(black);
  c.wrapRuler = fixed(cream);
  c.selectedLine = fixed(appStyle == 2 ? 0 : darkSelectedLine);
  c.foldLines = windowText;
  return c;
}

EditViewOptions editViewOptions(const EditorOptions &options, const EditorViewSettings &settings, int32_t kind) {
  using namespace editoptions;
  EditViewOptions o;
  // The range test relies on all being the smallest kind and tabWidth the largest. The returned
  // defaults have every "sets" field false, so nothing is applied.
  if (kind < all || kind > tabWidth) return o;
  if (kind == all || kind == gutterBars) {
    o.setsGutterBars = true;
    o.bookmarkBar = (options.flags4 & f4BookmarkBar) != 0;
    o.lineNumberBar = (options.flags40 & f40LineNumbers) != 0;
    o.foldBar = (options.flags4 & f4FoldBar) != 0;
    if (o.foldBar) o.lineNumberRightPadding = 0;
  }
  if (kind == all || kind == specialCharacters) {
    o.setsSpecialCharacters = true;
    o.whiteSpaceMarks = (options.flags2V45 & f2ShowWhiteSpace) != 0;
    o.wrapMarks = (options.flags3 & f3ShowWrapMarks) != 0;
  }
  o.setsTabWidth = kind == all || kind == tabWidth;
  o.setsIndentWidth = o.setsTabWidth;
  // The widths are filled in for every valid kind; only setsTabWidth and setsIndentWidth say
  // whether they are to be used.
  o.tabWidth = settings.tabWidth;
  o.indentWidth = settings.indentWidth;
  return o;
}

ResultsTreeColours resultsTreeColours(int32_t appStyle) {
  ResultsTreeColours c;
  if (appStyle < 1 || appStyle > 3) return c;
  c.styled = true;
  c.unfocusedBackground = appStyle == 3 ? 0xF0F0F0 : 0x696969;
  c.unfocusedText = appStyle == 3 ? 0x000000 : 0xFFFFFF;
  return c;
}

bool normalizeSelectionDirection(ui::EditorControl *view) {
  if (view == nullptr) return false;
  const int64_t anchor = view->anchorOffset(), cursor = view->cursorOffset();
  // An empty selection has both offsets equal and is left alone.
  if (cursor >= anchor) return false;
  // The edit views keep their caret at the selection's end, so a forward selection ends at the larger offset.
  view->select(cursor, anchor);
  return true;
}

bool flashEditLine(FocusLineTimerList *timers, ui::EditorControl *view, int64_t offset, int32_t colour) {
  if (timers == nullptr || view == nullptr) return false;
  return timers->add(view, offset, colour) != nullptr;
}

int32_t saveScratchPads(const EditorViewSettings &settings, bool shownThisRun, std::span<const ScratchPad> pads) {
  if ((settings.flags & f40KeepScratchPads) == 0 || !shownThisRun) return 0;
  int32_t saved = 0;
  for (const ScratchPad &pad : pads) {
    // A pad without a document, without changes or without a file name is passed over and not
    // counted.
    if (pad.document == nullptr || !pad.document->isModified() || pad.file.empty()) continue;
    // An exception from here ends the loop: pads before this one are already saved, later ones are
    // not, and no number is returned.
    KZSaveToFile(pad.document, pad.encoding, pad.file, utf8CodePage, true, nullptr);
    ++saved;
  }
  return saved;
}

bool restoreShellListColumns(std::u16string_view text, int32_t columnCount, int32_t ppi, ShellListColumns &out) {
  std::vector<int32_t> values;
  while (!text.empty()) {
    const size_t comma = text.find(u',');
    const std::string item = u16::toUtf8(std::u16string(text.substr(0, comma)));
    // An empty item is dropped rather than kept as 0, so the values behind it move up one place.
    // An item that does not start with a number counts as 0.
    if (!item.empty()) values.push_back(static_cast<int32_t>(std::strtol(item.c_str(), nullptr, 10)));
    if (comma == std::u16string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // Cleared before the checks, so a caller that gets false finds no sort column and no widths.
  out = ShellListColumns{};
  if (values.size() <= 4 || columnCount <= 3) return false;
  // The sign is kept and only the size is checked, so -2 is valid for a list of four columns.
  if (values[0] != 0 && std::abs(values[0]) <= columnCount) out.sortColumn = values[0];
  const int32_t low = scaled(5, ppi), high = scaled(1024, ppi);
  out.widths.assign(static_cast<size_t>(columnCount), -1);
  // The first width is the fourth value. At 96 ppi with four columns, "2,-1,-1,120,5,300" gives
  // sort column 2 and the widths 120, -1, 300, -1: the 5 is not above the lower limit, and the
  // last column has no value.
  for (size_t i = 3, column = 0; i < values.size() && column < out.widths.size(); ++i, ++column) {
    if (values[i] > low && values[i] < high) out.widths[column] = values[i];
  }
  return true;
}

std::u16string saveShellListColumns(int32_t sortColumn, std::span<const int32_t> widths) {
  // The two -1 fill the second and third places, which restoreShellListColumns skips.
  std::string text = std::to_string(sortColumn) + ",-1,-1";
  for (int32_t width : widths) text += "," + std::to_string(width);
  return u16::fromUtf8(text);
}
