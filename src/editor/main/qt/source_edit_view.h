#pragma once
// SourceEditView: the main window's edit view, a QPlainTextEdit with a gutter of our own (bookmarks, line numbers,
// folds), message lines coloured, auto-indent on Enter, and hooks before and after each of its commands (the editing
// model's beforeCommand and afterCommand). The bookmarks and message lines are the document's (ui::DocumentMarks),
// so two views of one document show the same.
#include <QKeySequence>
#include <QPlainTextEdit>

#include <functional>
#include <vector>

#include "editor/main/editing_model.h"
#include "ui/qt/text_controls.h"

class SourceEditGutter;

class SourceEditView : public QPlainTextEdit {
 public:
  explicit SourceEditView(QWidget *parent = nullptr);

  // Before a command: may change it; false stops the view's own command.
  std::function<bool(mainwin::ViewCommand &command, bool shiftDown)> beforeCommand;
  // After a command; the character of a typed one.
  std::function<void(mainwin::ViewCommand command, char16_t ch)> afterCommand;

  // The gutter's bars.
  void setGutterBars(bool lineNumbers, bool bookmarks, bool folds);
  bool showsLineNumbers() const { return lineNumbers_; }

  // Folds lines first + 1 to last under line first (block numbers); unfold shows them again.
  void foldLines(int first, int last);
  void unfoldAll();
  // The lines of a document that carry messages: shown in their colours and marked in the gutter by every view of
  // the document.
  static void setMessageLines(QTextDocument *document, std::vector<ui::DocumentMarks::MessageLine> lines);
  void setMessageLines(std::vector<ui::DocumentMarks::MessageLine> lines) { setMessageLines(document(), std::move(lines)); }
  // Whether the message lines are coloured (the marks in the gutter stay).
  void setMessageLinesShown(bool shown);
  bool showsMessageLines() const { return messageLinesShown_; }
  // Takes the message lines of the document the view shows now (after it was given another document).
  void renewMessageLines();

  // The line of the cursor tinted in the view's "selectedLineColor".
  void setCurrentLineHighlight(bool on);
  bool highlightsCurrentLine() const { return currentLine_; }

  // The other view of a split: while both show one document with word wrap to the window, the document's one
  // layout wraps at the narrower of the two views' widths, so that neither view cuts lines off.
  void setSplitPartner(SourceEditView *partner) { partner_ = partner; }
  void shareWrapWidth();
  // Word wrap at the right margin line: the text wraps at that many characters (0: at the window's edge).
  void setWrapColumn(int columns);
  // Each wrapped row after a line's first gets a mark in the gutter.
  void setWrapSymbol(bool on);

  // The view's own block indent or unindent of the selected lines (the indent width, or a TAB with the option).
  void indentSelection(bool unindent);

  int gutterWidth() const;
  void paintGutter(QPaintEvent *event);

  // Keys the view would take for itself that items of the window bind: the items run (a disabled item leaves the
  // key to the view).
  void leaveKeysToWindow(const QList<QKeySequence> &keys);

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  // The properties the editor's styling sets: "selectedLineColor" paints the caret's line, "bookmarkBar",
  // "lineNumberBar" and "foldBar" show the gutter's bars.
  bool event(QEvent *event) override;

 private:
  // The view's extra selections: the caret's line in the "selectedLineColor" (none while it is not set), then the
  // message lines, then the marked ranges the text control set.
  void markCaretLine();
  void updateGutter(const QRect &rect, int dy);
  // The viewport's left margin and the gutter's place follow the gutter's width.
  void renewGutterWidth();

  SourceEditGutter *gutter_;
  bool lineNumbers_ = true, bookmarks_ = true, folds_ = true;
  bool messageLinesShown_ = true;
  // The message lines' selections, made once per change of the document's lines.
  QList<QTextEdit::ExtraSelection> messageSelections_;
  const QTextDocument *messagesOf_ = nullptr;
  bool currentLine_ = false;
  SourceEditView *partner_ = nullptr;
  // The right margin that wrapping at the margin line needs at a viewport width (with the margin) of width.
  int wrapAtMarginMargin(int width) const;
  int rightMargin_ = 0; // the blank band that gives the viewport the split's narrower width
  int wrapColumn_ = 0;
  bool wrapSymbol_ = false;
  QList<QKeyCombination> windowKeys_;
};
