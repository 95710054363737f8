#pragma once
// One set of operations over every text control of the suite: edit views (a view onto an edit document, with
// cursor and selection), edit documents, and memos. A control is an EditorControl; TextBuffer below is the back-end
// in memory, qt/text_controls.h holds the adapters over Qt's text widgets.
//
// Every offset and column counts UTF-16 units from the document's start or the line's start; a line break counts
// as one unit whatever the document's separator, so offsets agree between back-ends. Line indices are 0-based.
//
// The operations dispatched by kind raise base::Exception with their id (ui_ids.h) for a kind they do not serve and
// for a null control; the others answer a neutral value.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FileStore;
class StrStore;

namespace ui {

// How one line ends.
enum class LineEnd : uint8_t { none, lf, crlf, cr };
// The units of a line end ("" for none).
std::u16string_view lineEndText(LineEnd end);

// A text split at CR LF, CR and LF: the lines and how each ends. The last line ends with none (it is empty when the
// text ends with a break), so joining the lines with their ends gives the text back.
struct SplitText {
  std::vector<std::u16string> lines;
  std::vector<LineEnd> ends;
};
SplitText splitTextLines(std::u16string_view text);
// The lines joined with separator (none joins with LF); no break after the last line.
std::u16string joinTextLines(std::span<const std::u16string> lines, LineEnd separator);

// The editor commands that typeTextIntoView runs for control units.
enum class EditCommand { backspaceOrUnindent, tab, newLine };

class EditorControl {
public:
  enum class Kind { view, document, memo, other };
  virtual ~EditorControl() = default;
  virtual Kind kind() const = 0;
  // A view whose document is absent serves no text.
  virtual bool hasDocument() const { return true; }

  // --- text ---
  virtual int64_t lineCount() const = 0;
  virtual std::u16string lineText(int64_t line) const = 0; // empty outside the lines
  virtual int64_t lineStart(int64_t line) const = 0;       // -1 outside the lines
  virtual int64_t lineOfOffset(int64_t offset) const = 0;  // -1 outside the text
  virtual int64_t characterCount() const = 0;              // units, a break counting one
  virtual std::u16string textRange(int64_t first, int64_t end) const = 0; // breaks as LF
  // How a line ends as loaded; the separator that text leaving the control gets.
  virtual LineEnd lineEndOf(int64_t line) const = 0;
  virtual LineEnd separator() const = 0;
  virtual void setSeparator(LineEnd end) = 0;
  // Gives a line (not the last) its own end, as if it had been loaded so; nothing where ends are not kept.
  virtual void setLineEnd(int64_t /*line*/, LineEnd /*end*/) {}
  // Replaces the whole text (line ends as found), whether or not the control is read-only.
  virtual void setText(std::u16string_view text) = 0;
  // Where offset is shown: the screen row (wrapped rows counted) and the column in that row. False for an offset
  // outside the text. This default does not wrap: the row is the line.
  virtual bool scrollPosition(int64_t offset, int64_t &row, int64_t &column) const;

  // --- cursor and selection ---
  virtual int64_t cursorOffset() const = 0;
  virtual int64_t anchorOffset() const = 0;
  virtual void select(int64_t anchor, int64_t cursor) = 0;
  virtual bool blockSelection() const { return false; }
  virtual void scrollToCursor() {}
  // Puts the cursor at offset with an empty selection and shows it: a line that was outside the shown lines comes
  // into the middle of the view, one already shown leaves the view where it is.
  virtual void moveCursorIntoView(int64_t offset) {
    select(offset, offset);
    scrollToCursor();
  }
  virtual void scrollToTop() {}
  virtual void scrollToBottom() {}
  virtual void setTopLine(int64_t /*line*/) {}
  // Marks count units from offset (a view's passing highlight); nothing where there is no view.
  virtual void highlightRange(int64_t /*offset*/, int64_t /*count*/) {}
  virtual void clearHighlights() {}
  // The brief highlight of the line that holds offset (the focus line), where the view shows one.
  virtual void flashLine(int64_t /*offset*/) {}
  virtual void focus() {}

  // --- editing ---
  virtual void insertAtCursor(std::u16string_view text) = 0;
  virtual void runCommand(EditCommand command) = 0;
  virtual void appendLine(std::u16string_view text) = 0;
  virtual void clearLines() = 0;
  virtual void beginUpdate() {}
  virtual void endUpdate() {}
  // An undo group: the edits between begin and end are undone as one step (groups nest; the outermost counts).
  virtual void beginUndoGroup() {}
  virtual void endUndoGroup() {}
  virtual bool canUndo() const = 0;
  virtual bool canRedo() const = 0;
  virtual void undo() = 0;
  virtual void redo() = 0;
  virtual bool readOnly() const = 0;
  // Makes the text writable (false) or read-only; a control that cannot be switched stays as it is.
  virtual void setReadOnly(bool /*on*/) {}
  // The modified mark: set by every edit, cleared when the text was saved or loaded.
  virtual bool isModified() const { return false; }
  virtual void setModified(bool /*on*/) {}
  virtual void copySelection() = 0;
  virtual void cutSelection() = 0;
  virtual void paste() = 0;
  virtual void selectAll() = 0;

  // --- bookmarks: ten named places of the document (names 0 to 9) that move with the text ---
  static constexpr int32_t bookmarkCount = 10;
  virtual int64_t bookmarkOffset(int32_t /*name*/) const { return -1; } // -1: no such bookmark
  virtual void setBookmark(int32_t /*name*/, int64_t /*offset*/) {}
  virtual void deleteBookmark(int32_t /*name*/) {}

  // --- folds: the lines first + 1 to last hidden under line first (lines by index) ---
  virtual void fold(int64_t /*first*/, int64_t /*last*/) {}
  virtual void unfold(int64_t /*first*/) {} // shows the lines of the fold under first again
  virtual bool isFolded(int64_t /*first*/) const { return false; }

  // The text as it leaves the control: the lines joined with the separator.
  std::u16string savedText() const;
  // The text with each line's own end as loaded (a break made since then ends with the separator): an unedited
  // document of mixed line ends comes back unit for unit.
  std::u16string textWithLineEnds() const;
};

// The back-end in memory: lines with their ends, cursor and anchor, an undo list of whole texts, and a clipboard of
// its own. newLine breaks the line at the cursor and repeats the line's leading blanks (auto-indent).
class TextBuffer : public EditorControl {
public:
  explicit TextBuffer(Kind kind = Kind::view) : kind_(kind) { lines_.emplace_back(); ends_.push_back(LineEnd::none); }
  // Replaces the text (line ends as found); the cursor goes to 0, the undo list is emptied and the modified mark
  // cleared.
  void setText(std::u16string_view text) override;
  void setReadOnly(bool on) override { readOnly_ = on; }
  void setDocumentAbsent(bool absent) { documentAbsent_ = absent; }
  const std::u16string &clipboard() const { return clipboard_; }

  Kind kind() const override { return kind_; }
  bool hasDocument() const override { return !documentAbsent_; }
  int64_t lineCount() const override;
  std::u16string lineText(int64_t line) const override;
  int64_t lineStart(int64_t line) const override;
  int64_t lineOfOffset(int64_t offset) const override;
  int64_t characterCount() const override;
  std::u16string textRange(int64_t first, int64_t end) const override;
  LineEnd lineEndOf(int64_t line) const override;
  LineEnd separator() const override { return separator_; }
  void setSeparator(LineEnd end) override { separator_ = end; }
  void setLineEnd(int64_t line, LineEnd end) override;
  int64_t cursorOffset() const override { return cursor_; }
  int64_t anchorOffset() const override { return anchor_; }
  void select(int64_t anchor, int64_t cursor) override;
  void insertAtCursor(std::u16string_view text) override;
  void runCommand(EditCommand command) override;
  void appendLine(std::u16string_view text) override;
  void clearLines() override;
  bool canUndo() const override { return !undo_.empty(); }
  bool canRedo() const override { return !redo_.empty(); }
  void undo() override;
  void redo() override;
  bool readOnly() const override { return readOnly_; }
  bool isModified() const override { return modified_; }
  void setModified(bool on) override { modified_ = on; }
  void copySelection() override;
  void cutSelection() override;
  void paste() override;
  void selectAll() override { select(0, characterCount()); }
  void beginUndoGroup() override { ++groupDepth_; }
  void endUndoGroup() override;
  int64_t bookmarkOffset(int32_t name) const override;
  void setBookmark(int32_t name, int64_t offset) override;
  void deleteBookmark(int32_t name) override;
  void fold(int64_t first, int64_t last) override;
  void unfold(int64_t first) override;
  bool isFolded(int64_t first) const override;

private:
  std::u16string plainText() const; // breaks as LF
  void replaceRange(int64_t first, int64_t end, std::u16string_view text); // one undo step
  void restore(const std::u16string &text);

  Kind kind_;
  std::vector<std::u16string> lines_;
  std::vector<LineEnd> ends_;
  LineEnd separator_ = LineEnd::lf;
  int64_t cursor_ = 0, anchor_ = 0;
  bool readOnly_ = false, documentAbsent_ = false, modified_ = false;
  std::vector<std::u16string> undo_, redo_;
  std::u16string clipboard_;
  int32_t groupDepth_ = 0;
  bool groupSaved_ = false; // the open group's text before its first edit is on the undo list
  int64_t bookmarks_[bookmarkCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::vector<std::pair<int64_t, int64_t>> folds_; // first and last line
};

// A packed cursor position: the line in the high 32 bits, the column in the low 32.
constexpr int64_t packCursorPosition(int64_t line, int64_t column) {
  return static_cast<int64_t>((static_cast<uint64_t>(line) << 32) | static_cast<uint32_t>(column));
}
constexpr int64_t packedLine(int64_t packed) { return packed >> 32; }
constexpr int64_t packedColumn(int64_t packed) { return static_cast<int32_t>(packed & 0xFFFFFFFF); }

// --- dispatched by kind (errors of ui_ids.h) ---
void appendEditLine(EditorControl *control, std::u16string_view text);
void beginEditUpdate(EditorControl *control);
void endEditUpdate(EditorControl *control);
bool canUndoEdit(EditorControl *control);
bool canRedoEdit(EditorControl *control);
void undoEdit(EditorControl *control);
void redoEdit(EditorControl *control);
int64_t getCursorPosition(EditorControl *control);
std::u16string getEditLineText(EditorControl *control, int64_t line);
std::u16string getSelectedText(EditorControl *control);
// A view's document: the view itself, which serves the document operations over its own text (null without one).
EditorControl *getEditDocument(EditorControl *control);
bool isEditTextBlank(EditorControl *control); // true for a null control
bool isEditReadOnly(EditorControl *control);
bool editHasSelection(EditorControl *control);
void clearEditText(EditorControl *control);
void gotoLineColumn(EditorControl *control, int64_t line, int64_t column, uint32_t flags);
// Copy, cut, paste and select all: views, memos and any other control; nothing for a null control. A view's copy
// first repairs a selection that splits a surrogate pair.
void copyEditSelection(EditorControl *control);
void cutEditSelection(EditorControl *control);
void pasteIntoControl(EditorControl *control);
void selectAllInControl(EditorControl *control);

// --- views ---
// Flag of getEditSelectedText: only repair the selection (the text answered may be stale).
inline constexpr uint32_t selectionRepairOnly = 0x1;
// The selected text, the selection first widened so that it neither starts nor ends inside a surrogate pair.
std::u16string getEditSelectedText(EditorControl *view, uint32_t flags);
void repairSurrogateSelection(EditorControl *view);
// Copies the selection, repaired first (unless in block mode).
void copyViewSelection(EditorControl *view);
// A line's start plus column: a negative line is the cursor's line, a line at or past the count -1, a negative
// column the line's start, a column past the line's end the line's end.
int64_t lineColumnToOffset(EditorControl *view, int64_t line, int64_t column);
// The cursor's line (0 without view or document) and its packed position.
int64_t getCursorLineIndex(EditorControl *view);
int64_t getEditCursorPosition(EditorControl *view);
// Flags of typeTextIntoView.
inline constexpr uint32_t typeSpaceBefore = 0x80; // a space first unless the cursor follows white space
inline constexpr uint32_t typeSpaceAfter = 0x8;   // a space after when a letter follows
// Types text at the cursor: runs of plain units are inserted; backspace, tab and CR run the view's commands; a LF
// right after a CR is skipped.
void typeTextIntoView(EditorControl *view, std::u16string_view text, uint32_t flags);
// Flags of the goto operations.
inline constexpr uint32_t gotoHighlightLine = 0x1; // gotoEditOffset: the brief highlight of the target line
inline constexpr uint32_t gotoClearSelection = 0x2; // gotoEditOffset: cancel the selection; gotoLineColumn: no scroll
inline constexpr uint32_t gotoNoFocus = 0x4;
// Puts the cursor at offset (0 .. character count); false outside.
bool gotoEditOffset(EditorControl *view, int64_t offset, uint32_t flags);
void gotoViewLineColumn(EditorControl *view, int64_t line, int64_t column, uint32_t flags);
// 0 without view, else 1.
int32_t gotoCursorPosition(EditorControl *view, int64_t packed, uint32_t flags);
// After appending a line: the cursor at the start of the last line.
void moveCursorToLastLine(EditorControl *view);
// Flag of appendViewLine: then the cursor at the start of the last line.
inline constexpr uint32_t appendMoveCursor = 0x1;
// Appends a line to the view's document (nothing without document; a null StrStore is an empty text).
void appendViewLine(EditorControl *view, std::u16string_view text, uint32_t flags);
void appendViewLine(EditorControl *view, const StrStore *text, uint32_t flags);
// Where offset is shown, packed like a cursor position: the screen row high, the column low. An offset that has no
// place is taken as the one before it; 0 when that has none either.
int64_t offsetToScrollPos(EditorControl *view, int64_t offset);
// The cursor's line; -1 without view.
int64_t getCursorLine(EditorControl *view);
// Puts the cursor at offset (0 .. character count) with an empty selection and highlights count units there.
bool highlightEditRange(EditorControl *view, int64_t offset, int64_t count);
void viewScrollToTop(EditorControl *view);
// The first shown line; false for no view or a negative line.
bool setViewTopLine(EditorControl *view, int64_t line);

// --- documents ---
// The start offset of line; -1 for no document or a line outside the lines.
int64_t getLineStartOffset(EditorControl *document, int64_t line);
// Whether offset lies in a line (its start up to its end); lineStart gets that line's start.
bool isOffsetInLine(EditorControl *document, int64_t offset, int64_t *lineStart);
// The length of the longest line (0 without document).
int64_t maxEditLineLength(EditorControl *document);
// Takes the line end of the first lines (at most 100) as the separator when they all agree; otherwise leaves the
// separator and sets mixed.
void adoptLineSeparator(EditorControl *document, bool &mixed);
// Replaces the lines by the non-null entries, in one undo step.
void setEditDocumentLines(EditorControl *document, std::span<const char16_t *const> lines);

// Appends a line (nothing without document; a null StrStore is an empty text).
void appendDocumentLine(EditorControl *document, std::u16string_view text);
void appendDocumentLine(EditorControl *document, const StrStore *text);

// --- memos ---
// Goes to line and column: line 0, column 0 scrolls to the top unless gotoClearSelection; focus unless gotoNoFocus.
void gotoMemoLineColumn(EditorControl *memo, int64_t line, int64_t column, uint32_t flags);
// Sets line and column; with gotoClearSelection the selection is emptied. False without memo.
bool setMemoCursor(EditorControl *memo, int64_t line, int64_t column, uint32_t flags);
void memoScrollToTop(EditorControl *memo);
void memoScrollToBottom(EditorControl *memo);

// --- others ---
// True for no lines and for lines of white space only.
bool linesAreBlank(const EditorControl *control);
bool linesAreBlank(std::span<const std::u16string> lines);

// Replaces the control's lines by the entries, null entries as empty lines (nothing for a null control).
void setControlLines(EditorControl *control, std::span<const char16_t *const> lines);

// A record that a line-information source hands out for one line; the caller owns it.
struct LineInfo {
  virtual ~LineInfo() = default;
  int32_t value = 0;
};
class LineInfoSource {
public:
  virtual ~LineInfoSource() = default;
  // The record of line, or null when the line has none.
  virtual std::unique_ptr<LineInfo> lineInfo(int64_t line) const = 0;
};
// The value of line's record; 0 for no source or no record.
int32_t getLineInfoValue(const LineInfoSource *source, int64_t line);

// A document's text as a line list for the engine.
struct DocumentLineSource {
  // Flags.
  static constexpr uint32_t firstLinesOnly = 0x1; // 25 lines of a document of 26 or more
  static constexpr uint32_t selectionOnly = 0x2;  // the view's selection, kept at its line and column
  static constexpr int64_t firstLinesCount = 25;

  EditorControl *document = nullptr;
  EditorControl *view = nullptr;
  FileStore *lines = nullptr;
  int64_t firstLine = 0; // the line at which the selection starts
  uint32_t flags = 0;

  void collect();
};

} // namespace ui
