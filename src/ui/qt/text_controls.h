#pragma once
// The text control operations (ui/editor_control_ops.h) over Qt's text widgets: TextDocumentControl over a
// QTextDocument (an edit document), PlainTextEditControl over a QPlainTextEdit (an edit view or a memo).
//
// QString is UTF-16, so document positions and the operations' offsets are the same units. A QTextDocument keeps one
// paragraph break per line and forgets CR LF: the line ends of the loaded text and the document's separator are
// kept beside it, and savedText() puts the separator back when text leaves the view.
#include <QColor>
#include <QObject>
#include <QTextCursor>

#include <string_view>
#include <vector>

#include "ui/editor_control_ops.h"

class QFont;
class QPlainTextEdit;
class QTextDocument;

namespace ui {

// What the views of one document share beside its text: the bookmarks (cursors, so that they move with the text)
// and the lines that carry validator messages. Owned by the document; made on first use.
class DocumentMarks : public QObject {
public:
  static DocumentMarks *of(QTextDocument *document);
  // The cursor of a bookmark; null cursor: none.
  QTextCursor bookmarks[EditorControl::bookmarkCount];
  // A line that carries validator messages, in its colours.
  struct MessageLine {
    int line; // block number
    QColor background, text;
  };
  std::vector<MessageLine> messageLines; // by line, ascending
  // Folded lines: the first line stays shown, the lines after it up to last are hidden.
  struct Fold {
    int first, last;
  };
  std::vector<Fold> folds;
  // The separator of text leaving the document; each line's end as loaded rides on its block (user data), so that
  // it stays with its line when lines are inserted or removed before it.
  LineEnd separator = LineEnd::lf;
  void clear();

private:
  explicit DocumentMarks(QTextDocument *document);
};

class TextDocumentControl : public EditorControl {
public:
  explicit TextDocumentControl(QTextDocument *document, Kind kind = Kind::document);
  // Replaces the document's text, keeping the line ends as found.
  void setText(std::u16string_view text) override;
  void setReadOnly(bool on) override { readOnly_ = on; }

  Kind kind() const override { return kind_; }
  bool hasDocument() const override { return document_ != nullptr; }
  int64_t lineCount() const override;
  std::u16string lineText(int64_t line) const override;
  int64_t lineStart(int64_t line) const override;
  int64_t lineOfOffset(int64_t offset) const override;
  int64_t characterCount() const override;
  std::u16string textRange(int64_t first, int64_t end) const override;
  LineEnd lineEndOf(int64_t line) const override;
  LineEnd separator() const override;
  void setSeparator(LineEnd end) override;
  void setLineEnd(int64_t line, LineEnd end) override;
  int64_t cursorOffset() const override { return textCursor().position(); }
  int64_t anchorOffset() const override { return textCursor().anchor(); }
  void select(int64_t anchor, int64_t cursor) override;
  void insertAtCursor(std::u16string_view text) override;
  void runCommand(EditCommand command) override;
  void appendLine(std::u16string_view text) override;
  void clearLines() override;
  bool canUndo() const override;
  bool canRedo() const override;
  void undo() override;
  void redo() override;
  bool readOnly() const override { return readOnly_; }
  bool isModified() const override;
  void setModified(bool on) override;
  void copySelection() override {}
  void cutSelection() override {}
  void paste() override {}
  void selectAll() override { select(0, characterCount()); }
  void beginUndoGroup() override;
  void endUndoGroup() override;
  int64_t bookmarkOffset(int32_t name) const override;
  void setBookmark(int32_t name, int64_t offset) override;
  void deleteBookmark(int32_t name) override;
  // Folds hide their lines' blocks; the views of the document lay it out again.
  void fold(int64_t first, int64_t last) override;
  void unfold(int64_t first) override;
  bool isFolded(int64_t first) const override;

protected:
  virtual QTextCursor textCursor() const { return cursor_; }
  virtual void setTextCursor(const QTextCursor &cursor) { cursor_ = cursor; }

  QTextDocument *document_;

private:
  Kind kind_;
  QTextCursor cursor_;
  LineEnd ownSeparator_ = LineEnd::lf; // without a document
  bool readOnly_ = false;
  QTextCursor groupCursor_; // holds the document's open edit block
  int32_t groupDepth_ = 0;
};

class PlainTextEditControl : public TextDocumentControl {
public:
  explicit PlainTextEditControl(QPlainTextEdit *edit, Kind kind = Kind::view);

  // Backspace, tab and new line go to the view as their keys, so that the view's own actions (auto-indent of an
  // editor view included) run.
  void runCommand(EditCommand command) override;
  bool readOnly() const override;
  void setReadOnly(bool on) override;
  void copySelection() override;
  void cutSelection() override;
  void paste() override;
  void beginUpdate() override;
  void endUpdate() override;
  void scrollToCursor() override;
  void moveCursorIntoView(int64_t offset) override;
  void scrollToTop() override;
  void scrollToBottom() override;
  void setTopLine(int64_t line) override;
  // One passing highlight at a time, drawn in the palette's highlight colour.
  void highlightRange(int64_t offset, int64_t count) override;
  void clearHighlights() override;
  // While the edit's "focusLineShown" property is true: its line in the "focusLineColor" (white text) for
  // "focusLineTime" ms (500 when not set).
  void flashLine(int64_t offset) override;
  void focus() override;
  // Rows as the edit lays them out, wrapped lines counting a row each.
  bool scrollPosition(int64_t offset, int64_t &row, int64_t &column) const override;

protected:
  QTextCursor textCursor() const override;
  void setTextCursor(const QTextCursor &cursor) override;

private:
  QPlainTextEdit *edit_;
};

// The first installed of the monospace families the windows prefer, else "Courier New".
QString defaultMonospaceFont();
// A memo in that font at 11 points with word wrap.
void setMemoMonospaceFont(QPlainTextEdit *memo);
// The tip window's memo: that font at 11 points, the palette's selection colours, word wrap.
void styleTipMemo(QPlainTextEdit *memo);
// Flag of setMemoLines: scroll to the top afterwards.
inline constexpr uint32_t memoScrollTop = 0x2;
// Replaces a memo's lines (null entries as empty lines).
void setMemoLines(QPlainTextEdit *memo, const std::vector<const char16_t *> &lines, uint32_t flags);

} // namespace ui
