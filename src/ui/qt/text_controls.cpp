/*
 * Gives text documents and plain text edits one interface that speaks in lines and character
 * offsets. TextDocumentControl works on the QTextDocument through cursors, and
 * PlainTextEditControl adds the view: its cursor, scrolling, key handling and highlights. State
 * that must outlast a control or be shared by several of them hangs on Qt's objects: separator,
 * bookmarks and folds in a DocumentMarks child of the document, line ends in the user data of
 * blocks, and the timing of the focus line in properties of the edit. Inside the document lines
 * are plain blocks, so the original line ends are recorded beside the text. The memo functions at
 * the end set up simple edits without a control.
 */
#include "ui/qt/text_controls.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace ui {
namespace {

// The length is passed along because a view need not end in a zero unit, and zero units within the
// text are kept.
QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// How a block's line ended as loaded.
struct LineEndData : QTextBlockUserData {
  explicit LineEndData(LineEnd loaded) : end(loaded) {}
  LineEnd end;
};

} // namespace

TextDocumentControl::TextDocumentControl(QTextDocument *document, Kind kind)
    : document_(document), kind_(kind), cursor_(document ? QTextCursor(document) : QTextCursor()) {
  // Asking for the marks creates them, so the handler that moves line ends is connected before
  // this control makes its first edit.
  if (document_) DocumentMarks::of(document_);
}

// With a document the separator is shared by all controls on it; ownSeparator_ serves a control
// that has none.
LineEnd TextDocumentControl::separator() const {
  return document_ ? DocumentMarks::of(document_)->separator : ownSeparator_;
}

void TextDocumentControl::setSeparator(LineEnd end) {
  if (document_) DocumentMarks::of(document_)->separator = end;
  else ownSeparator_ = end;
}

void TextDocumentControl::setLineEnd(int64_t line, LineEnd end) {
  // The last line has no break after it and is refused: in a document of three lines, 0 and 1 can
  // be set but 2 cannot.
  if (!document_ || line < 0 || line + 1 >= lineCount() || end == LineEnd::none) return;
  document_->findBlockByNumber(static_cast<int>(line)).setUserData(new LineEndData(end));
}

DocumentMarks::DocumentMarks(QTextDocument *document) : QObject(document) {
  setObjectName(QStringLiteral("DocumentMarks"));
  // Breaks inserted into a line: the line's own end goes with its last part, the new breaks end with the separator.
  connect(document, &QTextDocument::contentsChange, this, [document](int position, int, int added) {
    if (added <= 0) return;
    // When a break is typed inside a line loaded with CR LF, position lies in the first part and
    // position + added in the second. The CR LF moves to the second part, whose break is the old
    // one, and the first part falls back to the separator.
    QTextBlock first = document->findBlock(position), last = document->findBlock(position + added);
    if (!first.isValid() || !last.isValid() || first == last || last.userData()) return;
    if (auto *loaded = dynamic_cast<LineEndData *>(first.userData())) {
      // The end is copied into a new object before the next line clears the first block's data, as
      // clearing deletes loaded.
      last.setUserData(new LineEndData(loaded->end));
      first.setUserData(nullptr);
    }
  });
}

DocumentMarks *DocumentMarks::of(QTextDocument *document) {
  // The marks are a child of the document, found again by name. Every caller for one document
  // therefore gets the same object, and it is deleted with the document.
  if (!document) return nullptr;
  auto *marks = document->findChild<DocumentMarks *>(QStringLiteral("DocumentMarks"), Qt::FindDirectChildrenOnly);
  return marks ? marks : new DocumentMarks(document);
}

void DocumentMarks::clear() {
  // Assigning a null cursor marks a bookmark as unset. The separator is left alone, so it carries
  // over when new text is loaded.
  for (QTextCursor &mark : bookmarks) mark = QTextCursor();
  messageLines.clear();
  folds.clear();
}

void TextDocumentControl::beginUndoGroup() {
  // Groups nest, and just the outermost one opens an edit block: begin, begin, end, end takes the
  // depth through 1, 2, 1, 0. Without a document the depth stays 0, so the matching endUndoGroup
  // returns at once.
  if (!document_ || groupDepth_++ > 0) return;
  groupCursor_ = QTextCursor(document_);
  groupCursor_.beginEditBlock();
}

void TextDocumentControl::endUndoGroup() {
  // An end without a begin is ignored. The block is closed on the cursor that opened it, and the
  // cursor is then dropped.
  if (groupDepth_ == 0 || --groupDepth_ > 0) return;
  groupCursor_.endEditBlock();
  groupCursor_ = QTextCursor();
}

int64_t TextDocumentControl::bookmarkOffset(int32_t name) const {
  if (!document_ || name < 0 || name >= bookmarkCount) return -1;
  const QTextCursor &mark = DocumentMarks::of(document_)->bookmarks[name];
  // Bookmarks are cursors, so Qt moves them with edits before them: a mark at 20 is found at 25
  // after five characters are inserted at the start. -1 means unset or a name out of range.
  return mark.isNull() ? -1 : mark.position();
}

void TextDocumentControl::setBookmark(int32_t name, int64_t offset) {
  if (!document_ || name < 0 || name >= bookmarkCount) return;
  QTextCursor mark(document_);
  // An offset outside the text is moved to its nearest end, because setPosition does not accept
  // it.
  mark.setPosition(static_cast<int>(std::clamp<int64_t>(offset, 0, characterCount())));
  DocumentMarks::of(document_)->bookmarks[name] = mark;
}

void TextDocumentControl::deleteBookmark(int32_t name) {
  if (document_ && name >= 0 && name < bookmarkCount) DocumentMarks::of(document_)->bookmarks[name] = QTextCursor();
}

namespace {

// Shows or hides the blocks of lines first to last and has the document laid out again there.
void setLinesVisible(QTextDocument *document, int first, int last, bool visible) {
  const QTextBlock start = document->findBlockByNumber(first), end = document->findBlockByNumber(last);
  if (!start.isValid() || !end.isValid()) return;
  for (QTextBlock block = start; block.isValid() && block.blockNumber() <= last; block = block.next())
    block.setVisible(visible);
  // Changing the visibility of a block does not lay the text out again by itself. The dirty range
  // runs from the start of the first block to the end of the last, its break included.
  document->markContentsDirty(start.position(), end.position() + end.length() - start.position());
}

} // namespace

void TextDocumentControl::fold(int64_t first, int64_t last) {
  // Line first stays visible as the head of the fold: fold(3, 6) hides 4, 5 and 6. The head also
  // names the fold, so a second one with the same first line is refused.
  if (!document_ || first < 0 || last <= first || last >= lineCount() || isFolded(first)) return;
  setLinesVisible(document_, static_cast<int>(first + 1), static_cast<int>(last), false);
  DocumentMarks::of(document_)->folds.push_back({static_cast<int>(first), static_cast<int>(last)});
}

void TextDocumentControl::unfold(int64_t first) {
  if (!document_) return;
  std::vector<DocumentMarks::Fold> &folds = DocumentMarks::of(document_)->folds;
  const auto found = std::find_if(folds.begin(), folds.end(), [first](const DocumentMarks::Fold &f) { return f.first == first; });
  if (found == folds.end()) return;
  // Copied because erase invalidates found, while its range is still needed to show the lines.
  const DocumentMarks::Fold opened = *found;
  folds.erase(found);
  setLinesVisible(document_, opened.first + 1, opened.last, true);
  // Lines of the folds still closed inside it stay hidden.
  for (const DocumentMarks::Fold &f : folds)
    if (f.first >= opened.first && f.last <= opened.last) setLinesVisible(document_, f.first + 1, f.last, false);
}

bool TextDocumentControl::isFolded(int64_t first) const {
  if (!document_) return false;
  const std::vector<DocumentMarks::Fold> &folds = DocumentMarks::of(document_)->folds;
  return std::any_of(folds.begin(), folds.end(), [first](const DocumentMarks::Fold &f) { return f.first == first; });
}

// The order matters: old bookmarks and folds refer to the text about to go, so they are cleared
// first, and line ends can be attached only once the new blocks exist. Joining with LF makes one
// block for each split line, so ends[i] belongs to block i. setPlainText also drops the undo
// history.
void TextDocumentControl::setText(std::u16string_view text) {
  if (!document_) return;
  DocumentMarks::of(document_)->clear();
  SplitText split = splitTextLines(text);
  document_->setPlainText(qtext(joinTextLines(split.lines, LineEnd::lf)));
  size_t line = 0;
  for (QTextBlock block = document_->begin(); block.isValid() && line < split.ends.size(); block = block.next())
    block.setUserData(new LineEndData(split.ends[line++]));
  select(0, 0);
}

int64_t TextDocumentControl::lineCount() const { return document_ ? document_->blockCount() : 0; }

std::u16string TextDocumentControl::lineText(int64_t line) const {
  if (line < 0 || line >= lineCount()) return {};
  return document_->findBlockByNumber(static_cast<int>(line)).text().toStdU16String();
}

int64_t TextDocumentControl::lineStart(int64_t line) const {
  if (line < 0 || line >= lineCount()) return -1;
  return document_->findBlockByNumber(static_cast<int>(line)).position();
}

int64_t TextDocumentControl::lineOfOffset(int64_t offset) const {
  // The offset just past the last character is valid and lies on the last line, since a cursor can
  // stand there.
  if (!document_ || offset < 0 || offset > characterCount()) return -1;
  return document_->findBlock(static_cast<int>(offset)).blockNumber();
}

// The document counts one more unit: the break after its last block.
int64_t TextDocumentControl::characterCount() const { return document_ ? document_->characterCount() - 1 : 0; }

std::u16string TextDocumentControl::textRange(int64_t first, int64_t end) const {
  if (!document_) return {};
  const int64_t count = characterCount();
  first = std::clamp<int64_t>(first, 0, count);
  // The end is clamped to first or later, so a reversed range gives an empty text. With 10
  // characters, (12, 3) becomes (10, 10).
  end = std::clamp<int64_t>(end, first, count);
  QTextCursor range(document_);
  range.setPosition(static_cast<int>(first));
  range.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
  // A selection shows each paragraph break as U+2029.
  return range.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')).toStdU16String();
}

LineEnd TextDocumentControl::lineEndOf(int64_t line) const {
  if (line < 0 || line >= lineCount()) return LineEnd::none;
  if (line + 1 == lineCount()) return LineEnd::none;
  const auto *loaded =
      dynamic_cast<const LineEndData *>(document_->findBlockByNumber(static_cast<int>(line)).userData());
  // A line added after loading has no recorded end and takes the document's separator. So does a
  // line recorded with LineEnd::none, because a line that has another after it must end somehow.
  return loaded && loaded->end != LineEnd::none ? loaded->end : DocumentMarks::of(document_)->separator;
}

void TextDocumentControl::select(int64_t anchor, int64_t cursor) {
  if (!document_) return;
  const int64_t count = characterCount();
  // textCursor and setTextCursor are replaced by the view's in PlainTextEditControl, so the same
  // code moves the visible caret there. The anchor is set first, and KeepAnchor then stretches the
  // selection to the cursor, which may lie before it.
  QTextCursor c = textCursor();
  c.setPosition(static_cast<int>(std::clamp<int64_t>(anchor, 0, count)));
  c.setPosition(static_cast<int>(std::clamp<int64_t>(cursor, 0, count)), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

void TextDocumentControl::insertAtCursor(std::u16string_view text) {
  if (!document_ || readOnly()) return;
  QTextCursor c = textCursor();
  // Text inserted through a cursor replaces its selection. The changed cursor is a copy, so it is
  // set back afterwards.
  c.insertText(qtext(text));
  setTextCursor(c);
}

// Without a view the commands edit the document directly. PlainTextEditControl overrides this with
// real key events.
void TextDocumentControl::runCommand(EditCommand command) {
  if (!document_ || readOnly()) return;
  QTextCursor c = textCursor();
  switch (command) {
  case EditCommand::newLine: c.insertBlock(); break;
  case EditCommand::tab: c.insertText(QStringLiteral("\t")); break;
  case EditCommand::backspaceOrUnindent: c.deletePreviousChar(); break;
  }
  setTextCursor(c);
}

// Uses a cursor of its own at the end of the document, so neither the selection nor the read-only
// state of a view matters. An empty document already has one block, which the first line fills
// instead of leaving a blank line above it.
void TextDocumentControl::appendLine(std::u16string_view text) {
  if (!document_) return;
  QTextCursor c(document_);
  c.movePosition(QTextCursor::End);
  if (!document_->isEmpty()) c.insertBlock();
  c.insertText(qtext(text));
}

void TextDocumentControl::clearLines() {
  if (!document_) return;
  QTextCursor c(document_);
  c.select(QTextCursor::Document);
  // Removal through a cursor can be undone, unlike the reset that setText makes.
  c.removeSelectedText();
  setTextCursor(c);
}

bool TextDocumentControl::canUndo() const { return document_ && document_->isUndoAvailable(); }
bool TextDocumentControl::canRedo() const { return document_ && document_->isRedoAvailable(); }
bool TextDocumentControl::isModified() const { return document_ && document_->isModified(); }
void TextDocumentControl::setModified(bool on) {
  if (document_) document_->setModified(on);
}
void TextDocumentControl::undo() {
  if (document_) document_->undo();
}
void TextDocumentControl::redo() {
  if (document_) document_->redo();
}

// --- PlainTextEditControl ------------------------------------------------------------------------------------------

PlainTextEditControl::PlainTextEditControl(QPlainTextEdit *edit, Kind kind)
    : TextDocumentControl(edit ? edit->document() : nullptr, kind), edit_(edit) {}

QTextCursor PlainTextEditControl::textCursor() const { return edit_ ? edit_->textCursor() : QTextCursor(); }
void PlainTextEditControl::setTextCursor(const QTextCursor &cursor) {
  if (edit_) edit_->setTextCursor(cursor);
}

// Sends the edit a key press instead of changing the text, so that the edit's own key handling and
// its event filters treat the command like typing.
void PlainTextEditControl::runCommand(EditCommand command) {
  if (!edit_ || readOnly()) return;
  const int key = command == EditCommand::newLine ? Qt::Key_Return
                  : command == EditCommand::tab   ? Qt::Key_Tab
                                                  : Qt::Key_Backspace;
  const QString text = command == EditCommand::newLine ? QStringLiteral("\r")
                       : command == EditCommand::tab   ? QStringLiteral("\t")
                                                       : QString(QChar(8));
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
  QCoreApplication::sendEvent(edit_, &press);
}

// The whole-line selections of a view (its caret line), which a range's highlight leaves in place.
static QList<QTextEdit::ExtraSelection> lineSelections(const QPlainTextEdit *edit) {
  QList<QTextEdit::ExtraSelection> lines;
  for (const QTextEdit::ExtraSelection &selection : edit->extraSelections())
    if (selection.format.property(QTextFormat::FullWidthSelection).toBool()) lines.push_back(selection);
  return lines;
}

bool PlainTextEditControl::readOnly() const { return edit_ && edit_->isReadOnly(); }

void PlainTextEditControl::setReadOnly(bool on) {
  if (edit_) edit_->setReadOnly(on);
}

// Without an edit the view operations below do nothing.
void PlainTextEditControl::copySelection() {
  if (edit_) edit_->copy();
}
void PlainTextEditControl::cutSelection() {
  if (edit_) edit_->cut();
}
void PlainTextEditControl::paste() {
  if (edit_) edit_->paste();
}
void PlainTextEditControl::beginUpdate() {
  if (edit_) edit_->setUpdatesEnabled(false);
}
void PlainTextEditControl::endUpdate() {
  if (edit_) edit_->setUpdatesEnabled(true);
}
void PlainTextEditControl::scrollToCursor() {
  if (edit_) edit_->ensureCursorVisible();
}

void PlainTextEditControl::moveCursorIntoView(int64_t offset) {
  if (!edit_) return;
  QTextCursor target(edit_->document());
  target.setPosition(static_cast<int>(std::clamp<int64_t>(offset, 0, characterCount())));
  // Measured before the cursor moves, as moving it can scroll the view. A place already in sight
  // leaves the view almost still; one out of sight is brought to the middle.
  const bool shown = edit_->viewport()->rect().contains(edit_->cursorRect(target));
  select(offset, offset);
  if (shown) edit_->ensureCursorVisible();
  else edit_->centerCursor();
}

void PlainTextEditControl::scrollToTop() {
  if (edit_) edit_->verticalScrollBar()->setValue(0);
}
void PlainTextEditControl::scrollToBottom() {
  if (edit_) edit_->verticalScrollBar()->setValue(edit_->verticalScrollBar()->maximum());
}
// A plain text edit scrolls by lines: the scroll value is the first shown line.
void PlainTextEditControl::setTopLine(int64_t line) {
  if (edit_) edit_->verticalScrollBar()->setValue(static_cast<int>(line));
}

void PlainTextEditControl::highlightRange(int64_t offset, int64_t count) {
  if (!edit_) return;
  QTextEdit::ExtraSelection mark;
  mark.cursor = QTextCursor(edit_->document());
  mark.cursor.setPosition(static_cast<int>(offset));
  // The end stops at the end of the text and a negative count selects nothing: in 12 characters,
  // offset 5 with count 10 marks 5 to 12.
  mark.cursor.setPosition(static_cast<int>(std::min(offset + std::max<int64_t>(0, count), characterCount())),
                          QTextCursor::KeepAnchor);
  // The view's marked-range colours when its styling gave it some, else its selection colours.
  const QColor background = edit_->property("markedRangeColor").value<QColor>();
  const QColor text = edit_->property("markedRangeTextColor").value<QColor>();
  mark.format.setBackground(background.isValid() ? background : edit_->palette().color(QPalette::Highlight));
  mark.format.setForeground(text.isValid() ? text : edit_->palette().color(QPalette::HighlightedText));
  // Starting from the whole-line selections drops the mark of an earlier call, so one range is
  // marked at a time. A focus line still being shown spans the full width too and stays.
  QList<QTextEdit::ExtraSelection> selections = lineSelections(edit_);
  selections.push_back(mark);
  edit_->setExtraSelections(selections);
}

void PlainTextEditControl::clearHighlights() {
  if (edit_) edit_->setExtraSelections(lineSelections(edit_));
}

namespace {
// Marks the focus line's selection among a view's extra selections.
constexpr int focusLineProperty = QTextFormat::UserProperty + 7;

QList<QTextEdit::ExtraSelection> withoutFocusLine(const QPlainTextEdit *edit) {
  QList<QTextEdit::ExtraSelection> kept;
  for (const QTextEdit::ExtraSelection &selection : edit->extraSelections())
    if (!selection.format.property(focusLineProperty).toBool()) kept.push_back(selection);
  return kept;
}
} // namespace

void PlainTextEditControl::flashLine(int64_t offset) {
  // The view has to opt in through its properties: focusLineShown must be true and focusLineColor
  // a valid colour, or nothing is shown.
  if (!edit_ || !edit_->property("focusLineShown").toBool()) return;
  const QColor colour = edit_->property("focusLineColor").value<QColor>();
  if (!colour.isValid()) return;
  QTextEdit::ExtraSelection line;
  line.cursor = QTextCursor(edit_->document()->findBlock(static_cast<int>(offset)));
  line.format.setBackground(colour);
  line.format.setForeground(QColor(Qt::white));
  // The cursor selects no text; this property makes the edit paint the whole width of its line.
  line.format.setProperty(QTextFormat::FullWidthSelection, true);
  line.format.setProperty(focusLineProperty, true);
  QList<QTextEdit::ExtraSelection> selections = withoutFocusLine(edit_);
  selections.push_back(line);
  edit_->setExtraSelections(selections);
  // The line goes when its time is up, unless a later one took its place.
  const int generation = edit_->property("focusLineGeneration").toInt() + 1;
  edit_->setProperty("focusLineGeneration", generation);
  const int time = edit_->property("focusLineTime").toInt();
  QPlainTextEdit *edit = edit_;
  // The edit is the timer's context object, so the call is dropped if the edit is destroyed first.
  // The lambda captures the edit and not the control, which may be gone by then. A time of zero or
  // less, or one not set, means 500 milliseconds.
  QTimer::singleShot(time > 0 ? time : 500, edit, [edit, generation] {
    if (edit->property("focusLineGeneration").toInt() == generation)
      edit->setExtraSelections(withoutFocusLine(edit));
  });
}

void PlainTextEditControl::focus() {
  // The focus is left alone during shutdown and for an edit that is hidden, disabled or does not
  // accept it.
  if (edit_ && !QCoreApplication::closingDown() && edit_->isVisible() && edit_->isEnabled() &&
      edit_->focusPolicy() != Qt::NoFocus)
    edit_->setFocus();
}

// Turns an offset into a row and column as displayed, counting wrapped rows. If the lines before
// take 3 rows and the target's second row starts at 20, offset 25 within that line gives row 3 + 1
// = 4 and column 25 - 20 = 5. On false, row and column are left as they were.
bool PlainTextEditControl::scrollPosition(int64_t offset, int64_t &row, int64_t &column) const {
  if (!edit_ || offset < 0 || offset > characterCount()) return false;
  QAbstractTextDocumentLayout *layout = document_->documentLayout();
  const QTextBlock target = document_->findBlock(static_cast<int>(offset));
  int64_t rows = 0;
  // Asking for a block's bounding rectangle lays it out, so that its line count is known.
  for (QTextBlock block = document_->begin(); block.isValid() && block != target; block = block.next()) {
    layout->blockBoundingRect(block);
    // A block that reports no rows is counted as one.
    rows += std::max(1, block.lineCount());
  }
  // The target needs its layout as well, since the loop stops before it.
  layout->blockBoundingRect(target);
  const int inBlock = static_cast<int>(offset) - target.position();
  const QTextLine line = target.layout() ? target.layout()->lineForTextPosition(inBlock) : QTextLine();
  row = rows + (line.isValid() ? line.lineNumber() : 0);
  column = inBlock - (line.isValid() ? line.textStart() : 0);
  return true;
}

// --- memos ---------------------------------------------------------------------------------------------------------

QString defaultMonospaceFont() {
  const QStringList families = QFontDatabase::families();
  // The names are tried in order of preference and the first one installed is used; Courier New is
  // returned without a check.
  for (const char *name : {"Consolas", "Noto Sans Mono", "Ubuntu Mono", "Noto Mono"})
    if (families.contains(QLatin1String(name), Qt::CaseInsensitive)) return QLatin1String(name);
  return QStringLiteral("Courier New");
}

void setMemoMonospaceFont(QPlainTextEdit *memo) {
  if (!memo) return;
  QFont font(defaultMonospaceFont(), 11);
  // If the named family is missing, the hint has Qt look for another font of fixed width.
  font.setStyleHint(QFont::Monospace);
  memo->setFont(font);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void styleTipMemo(QPlainTextEdit *memo) {
  if (!memo) return;
  setMemoMonospaceFont(memo);
  QPalette palette = memo->palette();
  // The memo's own palette may carry other selection colours; these two roles are taken from the
  // application and the rest stay.
  const QPalette system = QApplication::palette();
  palette.setColor(QPalette::Highlight, system.color(QPalette::Highlight));
  palette.setColor(QPalette::HighlightedText, system.color(QPalette::HighlightedText));
  memo->setPalette(palette);
}

void setMemoLines(QPlainTextEdit *memo, const std::vector<const char16_t *> &lines, uint32_t flags) {
  if (!memo) return;
  memo->setUpdatesEnabled(false);
  QStringList texts;
  // A null pointer becomes an empty line, so later lines keep their places. Other lines are read
  // up to their terminating zero.
  for (const char16_t *line : lines) texts.append(line ? QString::fromUtf16(line) : QString());
  memo->setPlainText(texts.join(QLatin1Char('\n')));
  memo->setUpdatesEnabled(true);
  // Done after the text is set, because the scroll range belongs to the new text by then.
  if (flags & memoScrollTop) memo->verticalScrollBar()->setValue(0);
}

} // namespace ui
