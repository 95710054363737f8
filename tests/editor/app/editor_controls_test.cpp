// The colours of the edit views by interface style, a selection made to run forward, a line's brief highlight, the
// scratch pads saved only when they were shown, the column text of a file list, and a floating panel kept on the
// desktop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/app/documents/editor_controls.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/focus_line_timers.h"
#include "editor_test_support.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"
#include "ui/form_placement.h"

namespace {

// The twelve colour bytes all differ, so a swapped field or a turned byte order shows in the
// comparisons.
EditorViewSettings configured() {
  EditorViewSettings settings;
  settings.editorBackgroundColor = 0x102030;
  settings.editorFontColor = 0x405060;
  settings.editorLineNumberColor = 0x708090;
  settings.editorSelectedLineBgColor = 0xA0B0C0;
  return settings;
}

// Style 0 takes the configured colours. Styles 1 to 3 give the window and text roles, with a fixed
// selected line of 0 under style 2 and 0x003030 under 1 and 3. The flag editColoursConfigured
// brings the configured colours back under style 2. The line number bar is then 0xF4F4F4, a value
// that none of the settings made here holds.
TEST(EditViewColours, ConfiguredWithoutAStyleStyledUnderOne) {
  const EditorViewSettings settings = configured();
  constexpr RoleColour window{ColourRole::window, 0}, text{ColourRole::windowText, 0};
  const struct {
    int32_t style;
    uint32_t flags;
    RoleColour background, lineNumberBar, selectedLine, font;
  } cases[] = {
      {0, 0, {ColourRole::fixed, 0x102030}, {ColourRole::fixed, 0xF4F4F4}, {ColourRole::fixed, 0xA0B0C0},
       {ColourRole::fixed, 0x405060}},
      {2, 0, window, window, {ColourRole::fixed, 0}, text},
      {1, 0, window, window, {ColourRole::fixed, 0x003030}, text},
      {3, 0, window, window, {ColourRole::fixed, 0x003030}, text},
      {2, editColoursConfigured, {ColourRole::fixed, 0x102030}, {ColourRole::fixed, 0xF4F4F4},
       {ColourRole::fixed, 0xA0B0C0}, {ColourRole::fixed, 0x405060}},
  };
  for (const auto &c : cases) {
    const EditViewColours colours = editViewColours(settings, c.style, c.flags);
    EXPECT_EQ(colours.background, c.background) << c.style;
    EXPECT_EQ(colours.lineNumberBar, c.lineNumberBar) << c.style;
    EXPECT_EQ(colours.selectedLine, c.selectedLine) << c.style;
    EXPECT_EQ(colours.font, c.font) << c.style;
  }
  EXPECT_EQ(editViewColours(settings, 0, 0).bookmarkBar.bgr, 0xD8E9EC);
}

// Kind 0 sets the three groups, 1 the gutter bars, 2 the special characters and 3 the widths; 4
// and -1 lie outside and set none.
TEST(EditViewOptions, EachKindSetsItsPartOfTheOptions) {
  auto globals = editortest::makeGlobals();
  EditorOptions &options = *globals->options;
  options.flags4 = editoptions::f4BookmarkBar | editoptions::f4FoldBar;
  options.flags40 = editoptions::f40LineNumbers;
  options.flags2V45 = editoptions::f2ShowWhiteSpace;
  options.flags3 = 0;
  EditorViewSettings settings;
  settings.tabWidth = 3;
  settings.indentWidth = 2;
  const struct {
    int32_t kind;
    bool bars, specials, tabWidth;
  } cases[] = {{0, true, true, true}, {1, true, false, false}, {2, false, true, false},
               {3, false, false, true}, {4, false, false, false}, {-1, false, false, false}};
  for (const auto &c : cases) {
    const EditViewOptions o = editViewOptions(options, settings, c.kind);
    EXPECT_EQ(o.setsGutterBars, c.bars) << c.kind;
    EXPECT_EQ(o.setsSpecialCharacters, c.specials) << c.kind;
    EXPECT_EQ(o.setsTabWidth, c.tabWidth) << c.kind;
    EXPECT_EQ(o.setsIndentWidth, c.tabWidth) << c.kind;
  }
  const EditViewOptions all = editViewOptions(options, settings, editoptions::all);
  EXPECT_TRUE(all.bookmarkBar && all.lineNumberBar && all.foldBar && all.whiteSpaceMarks);
  EXPECT_FALSE(all.wrapMarks);
  EXPECT_EQ(all.lineNumberRightPadding, 0); // beside the fold bar
  EXPECT_EQ(all.tabWidth, 3);
  EXPECT_EQ(all.indentWidth, 2);
  // Clears the fold bar's bit, and the padding right of the line numbers goes from 0 to 7.
  options.flags4 = 0;
  EXPECT_EQ(editViewOptions(options, settings, editoptions::gutterBars).lineNumberRightPadding, 7);
}

// A colour of 0 does not mark the unstyled case, since style 3 has 0x000000 as its text colour;
// the styled field does.
TEST(EditViewOptions, ResultsTreeColoursByStyle) {
  const struct {
    int32_t style;
    bool styled;
    int32_t background, text;
  } cases[] = {{0, false, 0, 0}, {1, true, 0x696969, 0xFFFFFF}, {2, true, 0x696969, 0xFFFFFF},
               {3, true, 0xF0F0F0, 0x000000}, {4, false, 0, 0}};
  for (const auto &c : cases) {
    const ResultsTreeColours colours = resultsTreeColours(c.style);
    EXPECT_EQ(colours.styled, c.styled) << c.style;
    EXPECT_EQ(colours.unfocusedBackground, c.background) << c.style;
    EXPECT_EQ(colours.unfocusedText, c.text) << c.style;
  }
}

TEST(EditTextOperations, ABackwardSelectionTurnsForwardAForwardOneStays) {
  ui::TextBuffer view;
  view.setText(u"one two three");
  // The anchor comes first and the cursor second, so 7 to 4 covers offsets 4 to 7 from its end to
  // its start.
  view.select(7, 4); // "two" dragged backwards
  EXPECT_TRUE(normalizeSelectionDirection(&view));
  EXPECT_EQ(view.anchorOffset(), 4);
  EXPECT_EQ(view.cursorOffset(), 7);
  // A second call finds anchor 4 before cursor 7, changes nothing and reports false, so the result
  // tells whether the ends were swapped.
  EXPECT_FALSE(normalizeSelectionDirection(&view));
  EXPECT_EQ(view.anchorOffset(), 4);
  EXPECT_EQ(view.cursorOffset(), 7);
  EXPECT_FALSE(normalizeSelectionDirection(nullptr));
}

TEST(EditTextOperations, FlashingALineNeedsAViewAndAList) {
  FocusLineTimerList timers;
  ui::TextBuffer view;
  EXPECT_FALSE(flashEditLine(nullptr, &view, 0, 0xFF));
  EXPECT_FALSE(flashEditLine(&timers, nullptr, 0, 0xFF));
  EXPECT_TRUE(flashEditLine(&timers, &view, 3, 0xFF));
  FocusLineTimer *record = timers.findByOffset(&view, 3);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->backgroundColour, 0xFF);
  EXPECT_EQ(record->textColour, 0xFFFFFF);
}

// The keep flag, the shown argument and the pad's modified mark must all hold. The first pad stays
// modified through the two refused saves, so the 1 from the third also shows that a refusal does
// not clear the mark.
TEST(EditTextOperations, ScratchPadsAreSavedOnlyWhenKeptShownAndModified) {
  const std::string folder = testenv::freshDir("scratch-pads");
  ui::TextBuffer first, second;
  first.setText(u"notes");
  first.setModified(true);
  second.setText(u"unchanged");
  const ScratchPad pads[] = {{&first, {}, u16::fromUtf8(folder + "/scratchpad1.txt")},
                             {&second, {}, u16::fromUtf8(folder + "/scratchpad2.txt")}};
  EditorViewSettings settings;
  settings.flags |= f40KeepScratchPads;
  EXPECT_EQ(saveScratchPads(settings, false, pads), 0); // never shown in this run
  EXPECT_FALSE(std::filesystem::exists(folder + "/scratchpad1.txt"));
  settings.flags &= ~f40KeepScratchPads;
  EXPECT_EQ(saveScratchPads(settings, true, pads), 0); // not kept in files
  settings.flags |= f40KeepScratchPads;
  EXPECT_EQ(saveScratchPads(settings, true, pads), 1);
  // The file starts with the UTF-8 byte order mark. The last escape ends at the n, which is no hex
  // digit; a text starting with a digit or with a to f would be read into it.
  EXPECT_EQ(testenv::readFile(folder + "/scratchpad1.txt"), "\xEF\xBB\xBFnotes");
  EXPECT_FALSE(std::filesystem::exists(folder + "/scratchpad2.txt"));
}

// The text holds the sort column, two values of -1 and then the widths in column order. Of 120, 3,
// 2000 and 80, the second and third are dropped and their places stay -1, so 80 still lands in the
// fourth column.
TEST(ShellListColumnText, SortColumnAndWidthsWithinTheLimits) {
  ShellListColumns columns;
  ASSERT_TRUE(restoreShellListColumns(u"2,-1,-1,120,3,2000,80", 4, 96, columns));
  EXPECT_EQ(columns.sortColumn, 2);
  EXPECT_EQ(columns.widths, (std::vector<int32_t>{120, -1, -1, 80})); // 3 and 2000 are ignored
  ASSERT_TRUE(restoreShellListColumns(u"0,-1,-1,120,90", 4, 96, columns));
  EXPECT_EQ(columns.sortColumn, 0); // 0 leaves the sort column alone
  ASSERT_TRUE(restoreShellListColumns(u"-9,-1,-1,120,90", 4, 96, columns));
  EXPECT_EQ(columns.sortColumn, 0); // beyond the columns
  // One width is too few for four columns, and two widths, enough for four columns above, are
  // refused for three.
  EXPECT_FALSE(restoreShellListColumns(u"1,-1,-1,120", 4, 96, columns));
  EXPECT_FALSE(restoreShellListColumns(u"1,-1,-1,120,90", 3, 96, columns));
  const int32_t widths[] = {120, 90};
  EXPECT_EQ(saveShellListColumns(-2, widths), u"-2,-1,-1,120,90");
}

// On a desktop of 1000 by 800 an oversized panel comes down to nine tenths: 1200 and 1100 become
// 900, and 900 becomes 720. A first value of 60 grows to 200 while the 150 beside it stays.
// Positions of -50 and 900 both return to 0.
TEST(FloatingPanel, SmallPanelsGrowLargeOnesShrinkToTheDesktop) {
  const ui::Rect desktop{0, 0, 1000, 800};
  const struct {
    ui::FloatingPanelBounds in, out;
  } cases[] = {
      {{60, 150, 300, 300, 10, 10}, {200, 150, 300, 300, 10, 10}},
      {{1200, 900, 1100, 900, 10, 10}, {900, 720, 900, 720, 10, 10}},
      {{300, 300, 300, 300, -50, 900}, {300, 300, 300, 300, 0, 0}},
  };
  for (const auto &c : cases) {
    // Fitted in place, so the table's const entry is copied first.
    ui::FloatingPanelBounds panel = c.in;
    ui::fitFloatingPanelToScreen(panel, desktop);
    EXPECT_EQ(panel.floatingWidth, c.out.floatingWidth);
    EXPECT_EQ(panel.floatingHeight, c.out.floatingHeight);
    EXPECT_EQ(panel.dockedWidth, c.out.dockedWidth);
    EXPECT_EQ(panel.dockedHeight, c.out.dockedHeight);
    EXPECT_EQ(panel.left, c.out.left);
    EXPECT_EQ(panel.top, c.out.top);
  }
}

} // namespace
