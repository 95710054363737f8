/*
 * Splits texts into lines with their ends, keeps an editable text in memory, and runs cursor,
 * selection and editing operations on any EditorControl. In TextBuffer, typed edits go through
 * insertAtCursor or runCommand to replaceRange, which saves the whole text for undo, edits an
 * LF-only copy and has restore split it again. lines_ and ends_ stay parallel and hold at least
 * one line, and offsets count one unit per break. The free functions work through the
 * EditorControl interface: those using served throw for a wrong kind, the others test for null or
 * a missing document and return quietly. Line and column are first turned into an offset, which
 * then goes to select.
 */
#include "ui/editor_control_ops.h"

#include <algorithm>

#include "base/exception.h"
#include "base/file_store.h"
#include "base/str_store.h"
#include "platform/text.h"
#include "ui/ui_ids.h"

namespace ui {
namespace {

using Kind = EditorControl::Kind;

// UTF-16 stores a character above U+FFFF as a high unit followed by a low one, for example U+1F600
// as D83D DE00. Cutting between the two leaves broken text, so selection and backspace test for
// it.
bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The control when its kind is one of kinds; else the operation's error.
EditorControl &served(EditorControl *control, const char16_t *error, std::initializer_list<Kind> kinds) {
  // Null and a kind not listed take the same exit, so callers can use the returned reference
  // without a check of their own.
  if (!control || std::find(kinds.begin(), kinds.end(), control->kind()) == kinds.end()) throw Exception(error);
  return *control;
}

// The quiet counterpart of served: it looks at no kind and is false for null as well as for a view
// without a document.
bool textReady(const EditorControl *control) { return control && control->hasDocument(); }

// The anchor may lie after the cursor, so the edges come from min and max: anchor 9 and cursor 4
// give the range 4 up to, but not including, 9.
int64_t selectionStart(const EditorControl &c) { return std::min(c.anchorOffset(), c.cursorOffset()); }
int64_t selectionEnd(const EditorControl &c) { return std::max(c.anchorOffset(), c.cursorOffset()); }

std::u16string selectedText(const EditorControl &c) { return c.textRange(selectionStart(c), selectionEnd(c)); }

// Moves the low or high edge of the selection, keeping its direction.
void moveSelectionEdge(EditorControl &c, bool lowEdge, int64_t to) {
  // select takes the anchor first, so a backward selection passes its high edge first. With anchor
  // 9 and cursor 4, moving the low edge to 3 calls select(9, 3), and the cursor stays at the low
  // end.
  const bool backwards = c.cursorOffset() < c.anchorOffset();
  int64_t lo = selectionStart(c), hi = selectionEnd(c);
  (lowEdge ? lo : hi) = to;
  if (backwards) {
    c.select(hi, lo);
  } else {
    c.select(lo, hi);
  }
}

} // namespace

std::u16string_view lineEndText(LineEnd end) {
  switch (end) {
  case LineEnd::lf: return u"\n";
  case LineEnd::crlf: return u"\r\n";
  case LineEnd::cr: return u"\r";
  case LineEnd::none: break;
  }
  return u"";
}

// Both vectors get one entry per line, and even an empty text gives one empty line. "a\r\nb\r"
// gives the lines "a", "b" and "" with the ends crlf, cr and none.
SplitText splitTextLines(std::u16string_view text) {
  SplitText out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    out.lines.emplace_back(text.substr(start, i - start));
    // CR LF is one break. Without stepping over the LF, it would be taken as a second break and
    // add an empty line.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      out.ends.push_back(LineEnd::crlf);
      ++i;
    } else {
      out.ends.push_back(c == u'\r' ? LineEnd::cr : LineEnd::lf);
    }
    start = i + 1;
  }
  out.lines.emplace_back(text.substr(start));
  out.ends.push_back(LineEnd::none);
  return out;
}

std::u16string joinTextLines(std::span<const std::u16string> lines, LineEnd separator) {
  // Joining with nothing would fuse neighbouring lines, so none falls back to LF here, unlike in
  // lineEndText.
  const std::u16string_view brk = separator == LineEnd::none ? u"\n" : lineEndText(separator);
  std::u16string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out.append(brk);
    out.append(lines[i]);
  }
  return out;
}

std::u16string EditorControl::savedText() const {
  std::vector<std::u16string> lines;
  for (int64_t i = 0; i < lineCount(); ++i) lines.push_back(lineText(i));
  return joinTextLines(lines, separator());
}

// Reads each line with its own end, where savedText uses one separator throughout. The last line
// adds no break because its end is none.
std::u16string EditorControl::textWithLineEnds() const {
  std::u16string text;
  for (int64_t i = 0; i < lineCount(); ++i) text.append(lineText(i)).append(lineEndText(lineEndOf(i)));
  return text;
}

bool EditorControl::scrollPosition(int64_t offset, int64_t &row, int64_t &column) const {
  const int64_t line = lineOfOffset(offset);
  if (line < 0) return false;
  row = line;
  column = offset - lineStart(line);
  return true;
}

// --- TextBuffer ----------------------------------------------------------------------------------------------------

void TextBuffer::setText(std::u16string_view text) {
  // The split goes into locals first, so text may even refer to a string held in lines_.
  // Separator, clipboard and read-only state stay as they were.
  SplitText split = splitTextLines(text);
  lines_ = std::move(split.lines);
  ends_ = std::move(split.ends);
  cursor_ = anchor_ = 0;
  undo_.clear();
  redo_.clear();
  modified_ = false;
  // Bookmarks are offsets and folds are line indices into the old text, so neither has a meaning
  // in the new one.
  std::fill(std::begin(bookmarks_), std::end(bookmarks_), -1);
  folds_.clear();
}

// An absent document reports no lines although lines_ keeps its content. The accessors that check
// against this count then answer with an empty text, none or -1.
int64_t TextBuffer::lineCount() const { return documentAbsent_ ? 0 : static_cast<int64_t>(lines_.size()); }

std::u16string TextBuffer::lineText(int64_t line) const {
  return line >= 0 && line < lineCount() ? lines_[static_cast<size_t>(line)] : std::u16string();
}

int64_t TextBuffer::lineStart(int64_t line) const {
  if (line < 0 || line >= lineCount()) return -1;
  int64_t offset = 0;
  for (int64_t i = 0; i < line; ++i) offset += static_cast<int64_t>(lines_[static_cast<size_t>(i)].size()) + 1;
  return offset;
}

int64_t TextBuffer::lineOfOffset(int64_t offset) const {
  if (offset < 0 || offset > characterCount()) return -1;
  int64_t start = 0;
  for (int64_t i = 0; i < lineCount(); ++i) {
    const int64_t end = start + static_cast<int64_t>(lines_[static_cast<size_t>(i)].size());
    if (offset <= end) return i;
    start = end + 1;
  }
  // Reached only when there are no lines: an absent document has character count 0, so offset 0
  // passes the first check and this gives -1.
  return lineCount() - 1;
}

// Builds the joined text to measure it, so the cost grows with the document. select, lineOfOffset
// and setBookmark all pay it.
int64_t TextBuffer::characterCount() const { return static_cast<int64_t>(plainText().size()); }

std::u16string TextBuffer::plainText() const { return documentAbsent_ ? std::u16string() : joinTextLines(lines_, LineEnd::lf); }

std::u16string TextBuffer::textRange(int64_t first, int64_t end) const {
  const std::u16string text = plainText();
  // first is clamped before end because it is the lower bound for end. A reversed range thus gives
  // an empty text instead of a negative length.
  first = std::clamp<int64_t>(first, 0, static_cast<int64_t>(text.size()));
  end = std::clamp<int64_t>(end, first, static_cast<int64_t>(text.size()));
  return text.substr(static_cast<size_t>(first), static_cast<size_t>(end - first));
}

LineEnd TextBuffer::lineEndOf(int64_t line) const {
  return line >= 0 && line < lineCount() ? ends_[static_cast<size_t>(line)] : LineEnd::none;
}

void TextBuffer::setLineEnd(int64_t line, LineEnd end) {
  // Refusing none and the last line keeps the rule that the last line, and no other, ends with
  // none.
  if (line >= 0 && line + 1 < lineCount() && end != LineEnd::none) ends_[static_cast<size_t>(line)] = end;
}

void TextBuffer::select(int64_t anchor, int64_t cursor) {
  const int64_t count = characterCount();
  anchor_ = std::clamp<int64_t>(anchor, 0, count);
  cursor_ = std::clamp<int64_t>(cursor, 0, count);
}

void TextBuffer::restore(const std::u16string &text) {
  SplitText split = splitTextLines(text);
  // A line keeps the end it had as loaded; a line that gained a break ends with the separator.
  for (size_t i = 0; i < split.ends.size(); ++i) {
    if (split.ends[i] == LineEnd::none) continue;
    split.ends[i] = i < ends_.size() && ends_[i] != LineEnd::none ? ends_[i] : separator_;
  }
  lines_ = std::move(split.lines);
  ends_ = std::move(split.ends);
  modified_ = true;
}

// Expects 0 <= first <= end <= character count; insertAtCursor and runCommand meet this because
// select clamps. It does not test for read-only, so callers must do that first.
void TextBuffer::replaceRange(int64_t first, int64_t end, std::u16string_view text) {
  std::u16string plain = plainText();
  // Outside a group every edit saves the text. Inside one, the first edit saves it and sets
  // groupSaved_, and later edits skip the push, so a single undo goes back to the state before the
  // group.
  if (groupDepth_ == 0 || !groupSaved_) undo_.push_back(plain);
  groupSaved_ = groupDepth_ > 0;
  // The redo texts followed from the state that this edit replaces, so they can no longer be
  // applied.
  redo_.clear();
  plain.replace(static_cast<size_t>(first), static_cast<size_t>(end - first), text);
  restore(plain);
  cursor_ = anchor_ = first + static_cast<int64_t>(text.size());
  // Bookmarks after the edit move with the text after it; those inside it go to its start.
  const auto removed = end - first, added = static_cast<int64_t>(text.size());
  // Replacing 4 to 6 with five units moves a mark at 10 to 13, pulls one at 5 back to 4 and leaves
  // one at 3 alone. For a pure insertion first equals end, so a mark exactly there moves behind
  // the new text.
  for (int64_t &mark : bookmarks_) {
    if (mark < 0 || mark < first) continue;
    mark = mark >= end ? mark - removed + added : first;
  }
}

void TextBuffer::endUndoGroup() {
  // Only the outermost end closes the group, and a surplus call is ignored, so the depth never
  // goes below zero.
  if (groupDepth_ > 0 && --groupDepth_ == 0) groupSaved_ = false;
}

int64_t TextBuffer::bookmarkOffset(int32_t name) const {
  return name >= 0 && name < bookmarkCount ? bookmarks_[name] : -1;
}

void TextBuffer::setBookmark(int32_t name, int64_t offset) {
  if (name >= 0 && name < bookmarkCount) bookmarks_[name] = std::clamp<int64_t>(offset, 0, characterCount());
}

void TextBuffer::deleteBookmark(int32_t name) {
  if (name >= 0 && name < bookmarkCount) bookmarks_[name] = -1;
}

void TextBuffer::fold(int64_t first, int64_t last) {
  // A fold must hide at least one existing line, and a line can head only one fold. unfold and
  // isFolded rely on this, as they search by the first line alone.
  if (first < 0 || last <= first || last >= lineCount() || isFolded(first)) return;
  folds_.emplace_back(first, last);
}

void TextBuffer::unfold(int64_t first) {
  std::erase_if(folds_, [first](const std::pair<int64_t, int64_t> &f) { return f.first == first; });
}

bool TextBuffer::isFolded(int64_t first) const {
  return std::any_of(folds_.begin(), folds_.end(), [first](const std::pair<int64_t, int64_t> &f) { return f.first == first; });
}

// The gate for typing, cut and paste: a read-only or absent document is left unchanged here. An
// empty text deletes the selection.
void TextBuffer::insertAtCursor(std::u16string_view text) {
  if (readOnly_ || documentAbsent_) return;
  replaceRange(selectionStart(*this), selectionEnd(*this), text);
}

void TextBuffer::runCommand(EditCommand command) {
  if (readOnly_ || documentAbsent_) return;
  switch (command) {
  case EditCommand::newLine: {
    // The indentation is read before the edit, while the cursor is still on the old line. For "\t
    // if" the inserted text is a break followed by "\t  ".
    const std::u16string line = lineText(lineOfOffset(cursor_));
    size_t indent = 0;
    while (indent < line.size() && (line[indent] == u' ' || line[indent] == u'\t')) ++indent;
    // The LF only marks the break; restore chooses the end that the line really gets.
    insertAtCursor(std::u16string(u"\n") + line.substr(0, indent));
    break;
  }
  case EditCommand::tab: insertAtCursor(u"\t"); break;
  case EditCommand::backspaceOrUnindent:
    if (anchor_ != cursor_) {
      insertAtCursor(u"");
    } else if (cursor_ > 0) {
      // Takes both units of a surrogate pair, since removing only the low one would leave a lone
      // high unit. The test for 2 comes first so that the unit two places back exists.
      const int64_t back = cursor_ >= 2 && isLowSurrogate(textRange(cursor_ - 1, cursor_)[0]) &&
                                   isHighSurrogate(textRange(cursor_ - 2, cursor_ - 1)[0])
                               ? 2
                               : 1;
      replaceRange(cursor_ - back, cursor_, u"");
    }
    break;
  }
}

// text must hold no break, because it is stored unsplit as one line. Cursor and selection stay
// where they are.
void TextBuffer::appendLine(std::u16string_view text) {
  if (documentAbsent_) return;
  modified_ = true;
  // An empty buffer still has one empty line, which is filled instead of followed. Appending "a"
  // and then "b" gives two lines, with no blank one before them.
  if (lines_.size() == 1 && lines_[0].empty() && ends_[0] == LineEnd::none) {
    lines_[0] = text;
  } else {
    // The former last line now needs a break, as only the last line may end with none.
    ends_.back() = separator_;
    lines_.emplace_back(text);
    ends_.push_back(LineEnd::none);
  }
}

void TextBuffer::clearLines() {
  if (documentAbsent_) return;
  undo_.push_back(plainText());
  // One empty line remains instead of none, which appendLine and the access to ends_.back() depend
  // on.
  lines_.assign(1, std::u16string());
  ends_.assign(1, LineEnd::none);
  cursor_ = anchor_ = 0;
  modified_ = true;
}

void TextBuffer::undo() {
  if (undo_.empty()) return;
  // The current text must be saved before restore overwrites it. The undo entry is popped only
  // after restore has read it, since it is passed by reference.
  redo_.push_back(plainText());
  restore(undo_.back());
  undo_.pop_back();
  // Undo texts carry no cursor, so the old offset is kept and clamped to the restored text, which
  // may be shorter. Any selection collapses.
  select(cursor_, cursor_);
}

// The mirror of undo: the current text goes back on the undo list, so the two can alternate
// without losing a state.
void TextBuffer::redo() {
  if (redo_.empty()) return;
  undo_.push_back(plainText());
  restore(redo_.back());
  redo_.pop_back();
  select(cursor_, cursor_);
}

void TextBuffer::copySelection() { clipboard_ = selectedText(*this); }

void TextBuffer::cutSelection() {
  // Must come before the deletion, which removes what is to be copied. With a read-only text the
  // copy still happens and the text stays.
  copySelection();
  insertAtCursor(u"");
}

void TextBuffer::paste() { insertAtCursor(clipboard_); }

// --- dispatched by kind --------------------------------------------------------------------------------------------

void appendEditLine(EditorControl *control, std::u16string_view text) {
  EditorControl &c = served(control, uiids::errorAppendEditLine, {Kind::view, Kind::document, Kind::memo});
  // An empty text adds a blank line to a memo but is dropped for views and documents.
  if (!c.hasDocument() || (text.empty() && c.kind() != Kind::memo)) return;
  c.appendLine(text);
}

void beginEditUpdate(EditorControl *control) {
  EditorControl &c = served(control, uiids::errorBeginEditUpdate, {Kind::view, Kind::document, Kind::memo});
  if (c.hasDocument()) c.beginUpdate();
}

void endEditUpdate(EditorControl *control) {
  EditorControl &c = served(control, uiids::errorEndEditUpdate, {Kind::view, Kind::document, Kind::memo});
  if (c.hasDocument()) c.endUpdate();
}

bool canUndoEdit(EditorControl *control) {
  return served(control, uiids::errorCanUndoEdit, {Kind::view, Kind::memo}).canUndo();
}

bool canRedoEdit(EditorControl *control) {
  return served(control, uiids::errorCanRedoEdit, {Kind::view, Kind::memo}).canRedo();
}

void undoEdit(EditorControl *control) { served(control, uiids::errorUndoEdit, {Kind::view, Kind::memo}).undo(); }

void redoEdit(EditorControl *control) { served(control, uiids::errorRedoEdit, {Kind::view, Kind::memo}).redo(); }

int64_t getCursorPosition(EditorControl *control) {
  return getEditCursorPosition(&served(control, uiids::errorGetCursorPosition, {Kind::view, Kind::memo}));
}

std::u16string getEditLineText(EditorControl *control, int64_t line) {
  return served(control, uiids::errorGetEditLineText, {Kind::view, Kind::memo}).lineText(line);
}

std::u16string getSelectedText(EditorControl *control) {
  // Reading can change the selection, because an edge that splits a surrogate pair is moved
  // outwards first.
  return getEditSelectedText(&served(control, uiids::errorGetSelectedText, {Kind::view}), 0);
}

EditorControl *getEditDocument(EditorControl *control) {
  EditorControl &c = served(control, uiids::errorGetEditDocument, {Kind::view});
  // The result is the control itself, not a new object, so the caller gains nothing to release.
  return c.hasDocument() ? &c : nullptr;
}

bool isEditTextBlank(EditorControl *control) {
  // Tested before served, which would throw for null.
  if (!control) return true;
  return linesAreBlank(&served(control, uiids::errorIsEditTextBlank, {Kind::view, Kind::memo}));
}

bool isEditReadOnly(EditorControl *control) {
  return served(control, uiids::errorIsEditReadOnly, {Kind::view, Kind::document, Kind::memo}).readOnly();
}

bool editHasSelection(EditorControl *control) {
  const EditorControl &c = served(control, uiids::errorEditHasSelection, {Kind::view, Kind::memo});
  return c.anchorOffset() != c.cursorOffset();
}

void clearEditText(EditorControl *control) {
  EditorControl &c = served(control, uiids::errorClearEditText, {Kind::view, Kind::document, Kind::memo});
  if (c.hasDocument()) c.clearLines();
}

void gotoLineColumn(EditorControl *control, int64_t line, int64_t column, uint32_t flags) {
  EditorControl &c = served(control, uiids::errorGotoLineColumn, {Kind::view, Kind::memo});
  if (c.kind() == Kind::memo) {
    gotoMemoLineColumn(&c, line, column, flags);
  } else {
    gotoViewLineColumn(&c, line, column, flags);
  }
}

void copyEditSelection(EditorControl *control) {
  // Null and documents are passed over without an error, unlike in the operations that use served.
  if (!control || control->kind() == Kind::document) return;
  if (control->kind() == Kind::view) {
    copyViewSelection(control);
  } else {
    control->copySelection();
  }
}

void cutEditSelection(EditorControl *control) {
  if (control && control->kind() != Kind::document) control->cutSelection();
}

void pasteIntoControl(EditorControl *control) {
  if (control && control->kind() != Kind::document) control->paste();
}

void selectAllInControl(EditorControl *control) {
  if (control && control->kind() != Kind::document) control->selectAll();
}

// --- views ---------------------------------------------------------------------------------------------------------

std::u16string getEditSelectedText(EditorControl *view, uint32_t flags) {
  if (!textReady(view)) return {};
  EditorControl &c = *view;
  std::u16string text = selectedText(c);
  // Block selections are returned without repair, and an empty text has to leave here because
  // front and back below need at least one unit.
  if (c.blockSelection() || text.empty()) return text;
  // A text starting with a low unit was cut inside a pair. If the pair fills offsets 1 and 2 and
  // the selection starts at 2, the low edge moves to 1.
  if (isLowSurrogate(text.front()) && selectionStart(c) >= 1) {
    moveSelectionEdge(c, true, selectionStart(c) - 1);
    text = selectedText(c);
  }
  if (isHighSurrogate(text.back())) {
    const int64_t end = selectionEnd(c);
    // Tries one unit more and keeps it if it is a surrogate. At the end of the text the range
    // cannot grow, which the size comparison catches, and the edge then goes back to where it was.
    moveSelectionEdge(c, false, end + 1);
    const std::u16string widened = selectedText(c);
    if (widened.size() > text.size() && isSurrogate(widened.back())) return widened;
    moveSelectionEdge(c, false, end);
    // The left edge may have moved as well, so the text is read again, unless the caller only
    // wants the repair and ignores the result.
    if (!(flags & selectionRepairOnly)) text = selectedText(c);
  }
  return text;
}

void repairSurrogateSelection(EditorControl *view) {
  // Called for its effect on the selection; the returned text is dropped.
  if (textReady(view) && !view->blockSelection()) getEditSelectedText(view, selectionRepairOnly);
}

void copyViewSelection(EditorControl *view) {
  if (!textReady(view)) return;
  // Repairing after the copy would be too late, as half a pair would already have been copied.
  repairSurrogateSelection(view);
  view->copySelection();
}

int64_t lineColumnToOffset(EditorControl *view, int64_t line, int64_t column) {
  if (!textReady(view)) return -1;
  // The lookup can itself give -1, so the range check comes after it.
  if (line < 0) line = view->lineOfOffset(view->cursorOffset());
  if (line < 0 || line >= view->lineCount()) return -1;
  const int64_t start = view->lineStart(line);
  if (column < 0) return start;
  const int64_t length = static_cast<int64_t>(view->lineText(line).size());
  // For a line "abc" starting at 10, column 7 gives 13 and column 2 gives 12, so the result never
  // runs into the next line.
  return start + std::min(column, length);
}

int64_t getCursorLineIndex(EditorControl *view) {
  if (!textReady(view)) return 0;
  return std::max<int64_t>(0, view->lineOfOffset(view->cursorOffset()));
}

int64_t getEditCursorPosition(EditorControl *view) {
  if (!textReady(view)) return 0;
  const int64_t line = getCursorLineIndex(view);
  return packCursorPosition(line, view->cursorOffset() - view->lineStart(line));
}

void typeTextIntoView(EditorControl *view, std::u16string_view text, uint32_t flags) {
  if (!textReady(view) || text.empty()) return;
  EditorControl &c = *view;
  if (flags & typeSpaceBefore) {
    const int64_t line = getCursorLineIndex(&c);
    const int64_t column = c.cursorOffset() - c.lineStart(line);
    const std::u16string lineText = c.lineText(line);
    // At the start of a line no space is added. The comparison with the line's size comes before
    // the lookup so that the index stays inside the line.
    if (column > 0 && (column > static_cast<int64_t>(lineText.size()) ||
                       !u16::isSpace(lineText[static_cast<size_t>(column - 1)])))
      c.insertAtCursor(u" ");
  }
  // Plain units gather from runStart and are inserted in one call. "a\r\nb\t" becomes: insert "a",
  // new line, skip the LF, insert "b", tab.
  size_t runStart = 0;
  const auto flush = [&](size_t end) {
    if (end > runStart) c.insertAtCursor(text.substr(runStart, end - runStart));
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // The CR has already made the new line and left the run empty, so moving runStart past the LF
    // drops it. A LF without a CR before it stays in the run as plain text.
    if (unit == u'\n' && i > 0 && text[i - 1] == u'\r') {
      runStart = i + 1;
      continue;
    }
    if (unit != 8 && unit != 9 && unit != 13) continue;
    // The pending run must go in before the command, or the command would act ahead of the text
    // typed before it.
    flush(i);
    c.runCommand(unit == 8 ? EditCommand::backspaceOrUnindent : unit == 9 ? EditCommand::tab : EditCommand::newLine);
    runStart = i + 1;
  }
  flush(text.size());
  if (flags & typeSpaceAfter) {
    const std::u16string next = c.textRange(c.cursorOffset(), c.cursorOffset() + 1);
    if (!next.empty() && u16::isAlpha(next[0])) {
      const int64_t at = c.cursorOffset();
      c.insertAtCursor(u" ");
      // Inserting the space moved the cursor behind it. Going back leaves the cursor right after
      // the typed text, so "foo" typed before "bar" gives "foo bar" with the cursor after "foo".
      c.select(at, at);
    }
  }
}

bool gotoEditOffset(EditorControl *view, int64_t offset, uint32_t flags) {
  if (!textReady(view) || offset < 0 || offset > view->characterCount()) return false;
  if (flags & gotoClearSelection) {
    view->select(offset, offset);
  } else {
    // Without gotoClearSelection the anchor stays, so the move extends the selection to offset.
    view->select(view->anchorOffset(), offset);
  }
  view->scrollToCursor();
  if (flags & gotoHighlightLine) view->flashLine(offset);
  return true;
}

void gotoViewLineColumn(EditorControl *view, int64_t line, int64_t column, uint32_t flags) {
  const int64_t offset = lineColumnToOffset(view, line, column);
  if (offset < 0) return;
  // gotoClearSelection is passed on whatever flags says, so this move always leaves an empty
  // selection.
  gotoEditOffset(view, offset, gotoClearSelection | (flags & gotoHighlightLine));
  if (!(flags & gotoClearSelection)) view->scrollToCursor();
  if (!(flags & gotoNoFocus)) view->focus();
}

int32_t gotoCursorPosition(EditorControl *view, int64_t packed, uint32_t flags) {
  if (!view) return 0;
  // The column is unpacked as a signed 32-bit value: low bits FFFFFFFF read as -1, which
  // lineColumnToOffset takes as the line's start.
  gotoViewLineColumn(view, packedLine(packed), packedColumn(packed), flags);
  return 1;
}

void moveCursorToLastLine(EditorControl *view) {
  if (!textReady(view)) return;
  // Without lines, lineStart(-1) gives -1, which is raised to 0.
  const int64_t start = std::max<int64_t>(0, view->lineStart(view->lineCount() - 1));
  view->select(start, start);
  view->scrollToCursor();
}

void appendViewLine(EditorControl *view, std::u16string_view text, uint32_t flags) {
  if (!textReady(view)) return;
  view->appendLine(text);
  if (flags & appendMoveCursor) moveCursorToLastLine(view);
}

void appendViewLine(EditorControl *view, const StrStore *text, uint32_t flags) {
  appendViewLine(view, text ? text->view() : std::u16string_view(), flags);
}

int64_t getCursorLine(EditorControl *view) {
  if (!view) return -1;
  return textReady(view) ? view->lineOfOffset(view->cursorOffset()) : -1;
}

bool highlightEditRange(EditorControl *view, int64_t offset, int64_t count) {
  if (!textReady(view) || offset < 0 || offset > view->characterCount()) return false;
  view->select(offset, offset);
  // Comes after the cursor move; count is handed to the control unchecked.
  view->highlightRange(offset, count);
  return true;
}

void viewScrollToTop(EditorControl *view) {
  if (view) view->scrollToTop();
}

bool setViewTopLine(EditorControl *view, int64_t line) {
  if (!view || line < 0) return false;
  view->setTopLine(line);
  return true;
}

// --- memos ---------------------------------------------------------------------------------------------------------

void gotoMemoLineColumn(EditorControl *memo, int64_t line, int64_t column, uint32_t flags) {
  // False comes back only for a null memo, so the uses of memo below need no further test.
  if (!setMemoCursor(memo, line, column, gotoClearSelection)) return;
  if (line == 0 && column == 0 && !(flags & gotoClearSelection)) memo->scrollToTop();
  if (!(flags & gotoNoFocus)) memo->focus();
}

bool setMemoCursor(EditorControl *memo, int64_t line, int64_t column, uint32_t flags) {
  if (!memo) return false;
  const int64_t offset = lineColumnToOffset(memo, std::max<int64_t>(0, line), column);
  // A line past the end leaves the cursor where it is and still counts as success; the result only
  // tells whether there was a memo.
  if (offset < 0) return true;
  memo->select((flags & gotoClearSelection) ? offset : memo->anchorOffset(), offset);
  memo->scrollToCursor();
  return true;
}

void memoScrollToTop(EditorControl *memo) {
  if (memo) memo->scrollToTop();
}

void memoScrollToBottom(EditorControl *memo) {
  if (memo) memo->scrollToBottom();
}

// --- documents -----------------------------------------------------------------------------------------------------

int64_t getLineStartOffset(EditorControl *document, int64_t line) {
  return textReady(document) ? document->lineStart(line) : -1;
}

bool isOffsetInLine(EditorControl *document, int64_t offset, int64_t *lineStart) {
  if (!textReady(document)) return false;
  const int64_t line = document->lineOfOffset(offset);
  if (line < 0) return false;
  // The out parameter is optional and is written only when the offset was found.
  if (lineStart) *lineStart = document->lineStart(line);
  return true;
}

int64_t maxEditLineLength(EditorControl *document) {
  if (!textReady(document)) return 0;
  int64_t longest = 0;
  for (int64_t i = 0; i < document->lineCount(); ++i)
    longest = std::max(longest, static_cast<int64_t>(document->lineText(i).size()));
  return longest;
}

// Ends crlf, crlf, none set the separator to crlf, while crlf, lf, none set mixed and leave the
// separator alone. A text of one line has no break to learn from, so its separator stays too.
void adoptLineSeparator(EditorControl *document, bool &mixed) {
  mixed = false;
  if (!textReady(document) || document->lineCount() == 0) return;
  const LineEnd first = document->lineEndOf(0);
  // The last line of a text ends with nothing; only breaks are compared.
  const int64_t n = std::min<int64_t>(document->lineCount(), 100);
  for (int64_t i = 1; i < n; ++i) {
    const LineEnd end = document->lineEndOf(i);
    if (end == LineEnd::none) continue;
    if (end != first) {
      mixed = true;
      return;
    }
  }
  if (first != LineEnd::none) document->setSeparator(first);
}

void appendDocumentLine(EditorControl *document, std::u16string_view text) {
  if (textReady(document)) document->appendLine(text);
}

void appendDocumentLine(EditorControl *document, const StrStore *text) {
  appendDocumentLine(document, text ? text->view() : std::u16string_view());
}

void setEditDocumentLines(EditorControl *document, std::span<const char16_t *const> lines) {
  if (!textReady(document)) return;
  std::u16string text;
  // Tells whether an entry was already added, which the index cannot, since null entries are
  // skipped: null, "a", "b" give "a\nb" without a leading break.
  bool any = false;
  for (const char16_t *line : lines) {
    if (!line) continue;
    if (any) text.push_back(u'\n');
    text.append(line);
    any = true;
  }
  // Replacing a full selection makes this an ordinary edit. In a TextBuffer it can be undone and
  // has no effect when read-only, unlike setText in setControlLines.
  document->select(0, document->characterCount());
  document->insertAtCursor(text);
}

int64_t offsetToScrollPos(EditorControl *view, int64_t offset) {
  if (!textReady(view)) return 0;
  int64_t row = 0, column = 0;
  // An offset one past the end has no place, so the one before it is tried. The result 0 can also
  // mean row 0, column 0.
  if (view->scrollPosition(offset, row, column) || view->scrollPosition(offset - 1, row, column))
    return packCursorPosition(row, column);
  return 0;
}

// --- others --------------------------------------------------------------------------------------------------------

bool linesAreBlank(std::span<const std::u16string> lines) {
  for (const std::u16string &line : lines)
    for (char16_t c : line)
      if (!u16::isSpace(c)) return false;
  return true;
}

bool linesAreBlank(const EditorControl *control) {
  if (!textReady(control)) return true;
  for (int64_t i = 0; i < control->lineCount(); ++i) {
    const std::u16string line = control->lineText(i);
    // Each line is wrapped as a span of one, so the scan stops at the first line with text without
    // collecting the others.
    if (!linesAreBlank(std::span<const std::u16string>(&line, 1))) return false;
  }
  return true;
}

void setControlLines(EditorControl *control, std::span<const char16_t *const> lines) {
  if (!textReady(control)) return;
  std::u16string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The break depends on the index, so a null entry keeps its place: "a", null, "b" give
    // "a\n\nb".
    if (i) text.push_back(u'\n');
    if (lines[i]) text.append(lines[i]);
  }
  control->setText(text);
}

int32_t getLineInfoValue(const LineInfoSource *source, int64_t line) {
  if (!source) return 0;
  // The record is owned here and freed on return, so only its value leaves the function.
  const std::unique_ptr<LineInfo> info = source->lineInfo(line);
  return info ? info->value : 0;
}

void DocumentLineSource::collect() {
  firstLine = 0;
  if (!lines) return;
  // Cleared before the document is tested, so a missing document leaves an empty list and not the
  // lines of an earlier call.
  lines->clear();
  if (!textReady(document)) return;
  // Without a usable view the selection flag has no effect, and the document's lines are collected
  // below.
  if ((flags & selectionOnly) && textReady(view)) {
    const int64_t offset = selectionStart(*view);
    const int64_t line = std::max<int64_t>(0, view->lineOfOffset(offset));
    const int64_t column = offset - view->lineStart(line);
    if (line >= 1) firstLine = line;
    // Line and column are handed over before the selected text, so that the text keeps its
    // position in the list.
    lines->setBlankLines(line, column);
    lines->addLineUnits(getEditSelectedText(view, 0), 0);
    return;
  }
  int64_t count = document->lineCount();
  if ((flags & firstLinesOnly) && count > firstLinesCount) count = firstLinesCount;
  for (int64_t i = 0; i < count; ++i) lines->addLineUnits(document->lineText(i), FileStore::addStartFresh);
}

} // namespace ui
