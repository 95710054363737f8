/*
 * An editor view over QPlainTextEdit with a painted gutter, coloured lines and its own handling of
 * Tab and Enter. Message lines, bookmarks and folds belong to the document through
 * ui::DocumentMarks, so views on one document draw the same marks, while bars, margins and
 * switches belong to the single view. A change of the marks ends in repaintViewsOf, which has the
 * views rebuild their cached message selections before they repaint. The left viewport margin
 * makes room for the gutter. The right margin narrows the text for the wrap column or for a
 * partner view that shares the document's layout.
 */
#include "editor/main/qt/source_edit_view.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

#include "ui/qt/text_controls.h"

namespace {

constexpr int bookmarkBarWidth = 16;
constexpr int foldBarWidth = 14;
constexpr int numberPadding = 6;
// The format property that tells the view's own line selections from the marked ranges of its text control.
constexpr int lineMarkProperty = QTextFormat::UserProperty + 0x1A;
// The current line under its colour, which lets the text show through.
constexpr int currentLineAlpha = 110;
const QColor messageMark(200, 30, 30);

// Whether line number is one of the document's message lines (kept sorted by line).
bool isMessageLine(const ui::DocumentMarks &marks, int number) {
  // The search gives the first entry not below the wanted line, so the equality test has to
  // follow. With entries 3, 7 and 9, number 7 finds its entry, while 8 lands on 9 and is refused.
  // Numbers count from 0, like block numbers.
  const auto message = std::lower_bound(marks.messageLines.begin(), marks.messageLines.end(), number,
                                        [](const auto &line, int wanted) { return line.line < wanted; });
  return message != marks.messageLines.end() && message->line == number;
}

bool isNavigationKey(int key) {
  switch (key) {
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down:
  case Qt::Key_Home:
  case Qt::Key_End:
  case Qt::Key_PageUp:
  case Qt::Key_PageDown:
  case Qt::Key_Insert: return true;
  default: return false;
  }
}

// Every view of the document paints its marks again.
void repaintViewsOf(QTextDocument *document) {
  // The document keeps no list of its views, so the application's widgets are searched. Plain
  // QPlainTextEdit views are repainted too, but only a SourceEditView caches message selections
  // that must be renewed first.
  for (QWidget *widget : QApplication::allWidgets()) {
    auto *view = dynamic_cast<QPlainTextEdit *>(widget);
    if (!view || view->document() != document) continue;
    if (auto *source = dynamic_cast<SourceEditView *>(view)) source->renewMessageLines();
    view->viewport()->update();
    // The gutter is a child of the view and not of the viewport, so the viewport's update does not
    // reach it. It is found by the object name its constructor sets.
    for (QWidget *child : view->findChildren<QWidget *>(QStringLiteral("EditGutter"), Qt::FindDirectChildrenOnly))
      child->update();
  }
}

} // namespace

// The strip in the view's left viewport margin. It keeps no state beyond its view and hands
// painting back to it, because the block geometry it needs comes from protected members of
// QPlainTextEdit. As a child widget it is destroyed with the view, so the pointer stays valid.
class SourceEditGutter : public QWidget {
 public:
  explicit SourceEditGutter(SourceEditView *view) : QWidget(view), view_(view) {
    setObjectName(QStringLiteral("EditGutter"));
  }
  QSize sizeHint() const override { return QSize(view_->gutterWidth(), 0); }

 protected:
  void paintEvent(QPaintEvent *event) override { view_->paintGutter(event); }

 private:
  SourceEditView *view_;
};

SourceEditView::SourceEditView(QWidget *parent) : QPlainTextEdit(parent), gutter_(new SourceEditGutter(this)) {
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { renewGutterWidth(); });
  connect(this, &QPlainTextEdit::updateRequest, this, &SourceEditView::updateGutter);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &SourceEditView::markCaretLine);
  // No signal has arrived yet, so the first margin is set by hand; the gutter's geometry follows
  // with the first resize or update request.
  setViewportMargins(gutterWidth(), 0, rightMargin_, 0);
  // The tint of paintEvent spans the whole block, more than Qt repaints for a caret move, so the
  // full viewport is updated; otherwise the line just left could keep its tint.
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (currentLine_) viewport()->update();
  });
}

void SourceEditView::setCurrentLineHighlight(bool on) {
  if (currentLine_ == on) return;
  currentLine_ = on;
  viewport()->update();
}

void SourceEditView::leaveKeysToWindow(const QList<QKeySequence> &keys) {
  // Only sequences of one key combination are kept, because a ShortcutOverride event carries just
  // one: F6 is taken, a two-step sequence is passed over. Repeated calls add to the list, without
  // duplicates.
  for (const QKeySequence &key : keys)
    if (key.count() == 1 && !windowKeys_.contains(key[0])) windowKeys_.append(key[0]);
}

bool SourceEditView::event(QEvent *event) {
  // Qt offers a key to the focused widget as ShortcutOverride before it tries the shortcuts. The
  // base class would accept editing keys here and so keep them from the window's actions.
  if (event->type() == QEvent::ShortcutOverride &&
      windowKeys_.contains(static_cast<QKeyEvent *>(event)->keyCombination())) {
    // Not overridden: the window's item takes the key.
    event->ignore();
    // True only ends the handling of this event; it is the ignored state that lets the shortcut
    // run.
    return true;
  }
  // The base class takes the new font first, as the gutter's width is measured from the font
  // metrics.
  if (event->type() == QEvent::FontChange) {
    const bool handled = QPlainTextEdit::event(event);
    renewGutterWidth();
    return handled;
  }
  if (event->type() == QEvent::DynamicPropertyChange) {
    const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
    if (name == "selectedLineColor") markCaretLine();
    if (name == "bookmarkBarColor") gutter_->update();
    if (name == "bookmarkBar" || name == "lineNumberBar" || name == "foldBar") {
      // A property that was never set leaves its bar as it is. Setting only "foldBar" to false
      // therefore hides the fold bar and keeps the other two, although setGutterBars takes all
      // three.
      const auto shown = [this](const char *bar, bool now) {
        const QVariant value = property(bar);
        return value.isValid() ? value.toBool() : now;
      };
      setGutterBars(shown("lineNumberBar", lineNumbers_), shown("bookmarkBar", bookmarks_), shown("foldBar", folds_));
    }
  }
  return QPlainTextEdit::event(event);
}

void SourceEditView::markCaretLine() {
  // After a change of document the cached selections still hold cursors into the old one.
  // renewMessageLines records the new document before it calls back here, so the detour happens
  // once and cannot recurse further.
  if (messagesOf_ != document()) {
    renewMessageLines();
    return;
  }
  // The order matters, as later selections are painted over earlier ones: the caret's line first,
  // then the message lines, then the ranges set by others.
  QList<QTextEdit::ExtraSelection> selections;
  const QColor colour = property("selectedLineColor").value<QColor>();
  if (colour.isValid()) {
    QTextEdit::ExtraSelection line;
    line.format.setBackground(colour);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.format.setProperty(lineMarkProperty, true);
    // A full-width selection needs only a position. With the selection cleared the colour marks
    // the caret's row; otherwise it would cover all the selected text.
    line.cursor = textCursor();
    line.cursor.clearSelection();
    selections.push_back(line);
  }
  if (messageLinesShown_) selections += messageSelections_;
  // setExtraSelections replaces the whole list, so selections without the line property are
  // carried over. Those with it are dropped, having just been built afresh.
  for (const QTextEdit::ExtraSelection &selection : extraSelections())
    if (!selection.format.property(lineMarkProperty).toBool()) selections.push_back(selection);
  setExtraSelections(selections);
}

void SourceEditView::renewMessageLines() {
  messagesOf_ = document();
  messageSelections_.clear();
  for (const ui::DocumentMarks::MessageLine &line : ui::DocumentMarks::of(document())->messageLines) {
    const QTextBlock block = document()->findBlockByNumber(line.line);
    // A message may name a line beyond the end of the present text; it gets no selection.
    if (!block.isValid()) continue;
    QTextEdit::ExtraSelection selection;
    // The whole block with its line end, so that each of its wrapped lines takes the colours up to the right edge
    // (a full-width selection reaches the edge only on a line whose end it covers).
    selection.cursor = QTextCursor(block);
    // The last block's length counts a final separator that no cursor can pass. For "ab" and "cd"
    // on two lines the character count is 6; the second block starts at 3 with length 3, and the
    // end is held to 5 instead of 6. Qt refuses a position out of range, which would leave the
    // last line uncoloured.
    selection.cursor.setPosition(std::min(block.position() + block.length(), document()->characterCount() - 1),
                                 QTextCursor::KeepAnchor);
    selection.format.setBackground(line.background);
    selection.format.setForeground(line.text);
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.format.setProperty(lineMarkProperty, true);
    messageSelections_.push_back(selection);
  }
  markCaretLine();
}

void SourceEditView::setGutterBars(bool lineNumbers, bool bookmarks, bool folds) {
  lineNumbers_ = lineNumbers;
  bookmarks_ = bookmarks;
  folds_ = folds;
  // With all three bars off the width is 0 and the gutter is hidden.
  gutter_->setVisible(gutterWidth() > 0);
  setViewportMargins(gutterWidth(), 0, rightMargin_, 0);
  gutter_->update();
}

int SourceEditView::gutterWidth() const {
  int width = 0;
  if (bookmarks_) width += bookmarkBarWidth;
  if (lineNumbers_) {
    int digits = 1;
    // Counts decimal digits: 1000 goes to 100, 10 and 1, giving 4. At least three are reserved, so
    // the text does not shift while a short document grows. With digits 8 pixels wide, 1000 lines
    // take 12 + 32 = 44 pixels, or 74 with both other bars.
    for (int count = std::max(1, blockCount()); count >= 10; count /= 10) ++digits;
    width += numberPadding * 2 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(3, digits);
  }
  if (folds_) width += foldBarWidth;
  return width;
}

void SourceEditView::renewGutterWidth() {
  const int width = gutterWidth();
  // Setting margins resizes the viewport, which leads back here through resizeEvent. Acting only
  // on a difference ends that circle and keeps the frequent calls from updateGutter cheap.
  if (viewportMargins().left() != width) setViewportMargins(width, 0, rightMargin_, 0);
  const QRect area = contentsRect();
  const QRect place(area.left(), area.top(), width, area.height());
  if (gutter_->geometry() != place) gutter_->setGeometry(place);
}

void SourceEditView::updateGutter(const QRect &rect, int dy) {
  // Another document (with more digits in its line numbers) or another font changes the width without a change of
  // the block count: the text starts right of the gutter whatever changed it.
  renewGutterWidth();
  // A non-zero dy means the text was scrolled, so the gutter's pixels move along with it.
  // Otherwise the strip beside the changed area is repainted; the y values agree because the
  // viewport has no top margin.
  if (dy) gutter_->scroll(0, dy);
  else gutter_->update(0, rect.y(), gutter_->width(), rect.height());
}

// The base class goes first, then the gutter's margin is settled, since shareWrapWidth measures
// the viewport that results from both.
void SourceEditView::resizeEvent(QResizeEvent *event) {
  QPlainTextEdit::resizeEvent(event);
  renewGutterWidth();
  shareWrapWidth();
}

// The views lay out through the one layout of their document, at their viewport's width, so each view's viewport
// gets the narrower width (the wider view keeps a blank band on its right).
void SourceEditView::shareWrapWidth() {
  const bool shared = partner_ && partner_->document() == document() && lineWrapMode() == WidgetWidth &&
                      partner_->lineWrapMode() == WidgetWidth && partner_->isVisible() && isVisible();
  // Adding the right margin back gives the width the view would have without it, so the result
  // does not depend on the margin now set. With 600 for this view and 500 for the partner, this
  // one gets a margin of 100 and the partner 0, and both lay out at 500.
  const int own = viewport()->width() + rightMargin_;
  const int partnerOwn = partner_ ? partner_->viewport()->width() + partner_->rightMargin_ : own;
  // Each view's margin is what its partner would give it too (the partner's own rule for itself), so that the two
  // views' resizes settle instead of setting each other's margins back and forth.
  const int margin = std::max(shared ? own - std::min(own, partnerOwn) : 0, wrapAtMarginMargin(own));
  const int partnerMargin =
      partner_ ? std::max(shared ? partnerOwn - std::min(own, partnerOwn) : 0, partner_->wrapAtMarginMargin(partnerOwn))
               : 0;
  // The field is stored before the margins are set, because the resize comes back into this
  // method. The inner call then finds the same sum and the same margin, and stops.
  if (margin != rightMargin_) {
    rightMargin_ = margin;
    setViewportMargins(gutterWidth(), 0, rightMargin_, 0);
  }
  // When sharing has ended, a partner that points back here is still updated, which takes away the
  // margin it had for sharing. One paired with another view is left alone.
  if (partner_ && partner_->rightMargin_ != partnerMargin && (shared || partner_->partner_ == this)) {
    partner_->rightMargin_ = partnerMargin;
    partner_->setViewportMargins(partner_->gutterWidth(), 0, partnerMargin, 0);
  }
}

int SourceEditView::wrapAtMarginMargin(int width) const {
  // Wrapping at the margin line: no wider than that many characters (and the document's own margins).
  if (wrapColumn_ <= 0 || lineWrapMode() != WidgetWidth) return 0;
  // For 80 columns of 8 pixels and a document margin of 4 the limit is 640 + 8 + 1 = 649. A width
  // of 800 gives a margin of 151, and a width of 600 gives 0.
  const int limit = wrapColumn_ * fontMetrics().horizontalAdvance(QLatin1Char('x')) +
                    2 * static_cast<int>(document()->documentMargin()) + 1;
  return std::max(0, width - limit);
}

void SourceEditView::setWrapColumn(int columns) {
  if (columns == wrapColumn_) return;
  wrapColumn_ = columns;
  shareWrapWidth();
}

void SourceEditView::setWrapSymbol(bool on) {
  if (on == wrapSymbol_) return;
  wrapSymbol_ = on;
  gutter_->update();
}

void SourceEditView::foldLines(int first, int last) {
  ui::PlainTextEditControl(this).fold(first, last);
  repaintViewsOf(document());
}

void SourceEditView::unfoldAll() {
  ui::PlainTextEditControl control(this);
  // The list is read again on each turn because unfold changes it. The loop relies on each call
  // removing at least one fold.
  while (!ui::DocumentMarks::of(document())->folds.empty())
    control.unfold(ui::DocumentMarks::of(document())->folds.back().first);
  repaintViewsOf(document());
}

void SourceEditView::setMessageLines(QTextDocument *document, std::vector<ui::DocumentMarks::MessageLine> lines) {
  if (!document) return;
  // isMessageLine searches by halves and needs this order. The new list replaces the old one, so
  // an empty list clears the marks.
  std::sort(lines.begin(), lines.end(), [](const auto &a, const auto &b) { return a.line < b.line; });
  ui::DocumentMarks::of(document)->messageLines = std::move(lines);
  repaintViewsOf(document);
}

// This switches the line colours of this view only. The cached selections stay, so showing them
// again needs no rebuild, and the gutter's message marks are drawn either way.
void SourceEditView::setMessageLinesShown(bool shown) {
  if (messageLinesShown_ == shown) return;
  messageLinesShown_ = shown;
  markCaretLine();
}

void SourceEditView::paintEvent(QPaintEvent *event) {
  QPlainTextEdit::paintEvent(event);
  QPainter painter(viewport());
  const QColor lineColour = property("selectedLineColor").value<QColor>();
  if (currentLine_ && lineColour.isValid()) {
    const QTextBlock block = textCursor().block();
    // A message line keeps its own colours: the tint would mix with them.
    const bool messageColours =
        messageLinesShown_ && isMessageLine(*ui::DocumentMarks::of(document()), block.blockNumber());
    if (block.isValid() && block.isVisible() && !messageColours) {
      QColor tint = lineColour;
      tint.setAlpha(currentLineAlpha);
      // The block's box takes in all its wrapped rows. The tint starts at 0 and not at the box's
      // left, so it fills the viewport's width even when the text is scrolled sideways.
      const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
      painter.fillRect(QRectF(0, box.top(), viewport()->width(), box.height()), tint);
    }
  }
}

void SourceEditView::paintGutter(QPaintEvent *event) {
  QPainter painter(gutter_);
  painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
  const ui::DocumentMarks *marks = ui::DocumentMarks::of(document());
  const int numberLeft = bookmarks_ ? bookmarkBarWidth : 0;
  const QColor bookmarkBar = property("bookmarkBarColor").value<QColor>();
  if (bookmarks_ && bookmarkBar.isValid())
    painter.fillRect(QRect(0, event->rect().top(), bookmarkBarWidth, event->rect().height()), bookmarkBar);
  const int foldLeft = gutterWidth() - (folds_ ? foldBarWidth : 0);
  const int lineHeight = fontMetrics().height();
  // Block boxes are in viewport coordinates, which serve for the gutter because both start at the
  // same top. The walk ends at the first block below the area to paint, so its cost follows the
  // visible lines and not the document's length.
  QTextBlock block = firstVisibleBlock();
  while (block.isValid()) {
    const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
    if (box.top() > event->rect().bottom()) break;
    if (block.isVisible() && box.bottom() >= event->rect().top()) {
      const int top = static_cast<int>(box.top());
      const int number = block.blockNumber();
      if (isMessageLine(*marks, number)) painter.fillRect(QRect(numberLeft, top, 3, lineHeight), messageMark);
      if (lineNumbers_) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(QRect(numberLeft, top, foldLeft - numberLeft - numberPadding, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(number + 1));
      }
      if (wrapSymbol_ && block.layout() != nullptr) {
        // The rows a wrap broke off: a small hooked arrow at the right of the number bar.
        painter.setPen(palette().color(QPalette::PlaceholderText));
        // Row 0 carries the line number, so the arrows start at row 1: a block wrapped into three
        // rows gets two. A row's y is relative to its block, hence the added top.
        const QTextLayout *layout = block.layout();
        for (int row = 1; row < layout->lineCount(); ++row) {
          const int rowTop = top + static_cast<int>(layout->lineAt(row).y());
          painter.drawText(QRect(numberLeft, rowTop, foldLeft - numberLeft - 2, lineHeight),
                           Qt::AlignRight | Qt::AlignVCenter, QString(QChar(0x21B3)));
        }
      }
      if (bookmarks_) {
        for (int name = 0; name < ui::EditorControl::bookmarkCount; ++name) {
          const QTextCursor &mark = marks->bookmarks[name];
          // A null cursor is a bookmark that is not set. The loop stops at the first match, so if
          // bookmarks 2 and 5 share a line, only 2 is drawn.
          if (mark.isNull() || mark.block().blockNumber() != number) continue;
          const QRect badge(2, top + 1, bookmarkBarWidth - 4, lineHeight - 2);
          painter.setPen(Qt::NoPen);
          painter.setBrush(QColor(40, 110, 200));
          painter.drawRoundedRect(badge, 3, 3);
          painter.setPen(Qt::white);
          painter.drawText(badge, Qt::AlignCenter, QString::number(name));
          break;
        }
      }
      if (folds_) {
        for (const ui::DocumentMarks::Fold &fold : marks->folds) {
          if (fold.first != number) continue;
          // With a line height of 18 the box is 10 pixels wide, set 2 in from the bar's left and 4
          // below the line's top. Smaller fonts shrink it.
          const int size = std::min(foldBarWidth - 4, lineHeight - 4);
          const QRect sign(foldLeft + (foldBarWidth - size) / 2, top + (lineHeight - size) / 2, size, size);
          painter.setPen(palette().color(QPalette::Text));
          painter.setBrush(palette().color(QPalette::Base));
          painter.drawRect(sign);
          painter.drawLine(sign.left() + 2, sign.center().y(), sign.right() - 2, sign.center().y());
          painter.drawLine(sign.center().x(), sign.top() + 2, sign.center().x(), sign.bottom() - 2);
        }
      }
    }
    block = block.next();
  }
}

void SourceEditView::indentSelection(bool unindent) {
  QTextCursor cursor = textCursor();
  const int low = std::min(cursor.anchor(), cursor.position()), high = std::max(cursor.anchor(), cursor.position());
  QTextBlock first = document()->findBlock(low), last = document()->findBlock(high);
  if (last.blockNumber() > first.blockNumber() && last.position() == high) last = last.previous();
  // The indent width of the view settings ("indentWidth"), two spaces while none is set.
  const QVariant indent = property("indentWidth");
  const int width = indent.isValid() ? std::max(1, indent.toInt()) : 2;
  // A separate cursor makes the edits, so the view's own selection is not replaced. The edit block
  // makes the whole change one undo step.
  QTextCursor edit(document());
  edit.beginEditBlock();
  for (QTextBlock block = first; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next()) {
    edit.setPosition(block.position());
    if (!unindent) {
      edit.insertText(QString(width, QLatin1Char(' ')));
      continue;
    }
    const QString text = block.text();
    // One leading tab or up to width spaces are removed. With width 2, three spaces leave one, and
    // a line without indent selects nothing and stays unchanged.
    int remove = 0;
    if (text.startsWith(QLatin1Char('\t'))) remove = 1;
    else
      while (remove < width && remove < text.size() && text[remove] == QLatin1Char(' ')) ++remove;
    edit.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, remove);
    edit.removeSelectedText();
  }
  edit.endEditBlock();
}

void SourceEditView::keyPressEvent(QKeyEvent *event) {
  using mainwin::ViewCommand;
  const auto after = [&](ViewCommand command, char16_t ch = 0) {
    if (afterCommand) afterCommand(command, ch);
  };
  const int key = event->key();
  const bool ctrl = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    ViewCommand command = key == Qt::Key_Backtab ? ViewCommand::unindent : ViewCommand::tab;
    const bool shift = key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    // The command starts as tab or unindent, so the indent cases below are reached only if
    // beforeCommand changes it. A false result means no edit is made here: the key is consumed and
    // afterCommand still hears of a tab.
    if (beforeCommand && !beforeCommand(command, shift)) {
      event->accept();
      after(ViewCommand::tab);
      return;
    }
    // A read-only view leaves the key to the base class, and afterCommand is not called.
    if (isReadOnly()) return QPlainTextEdit::keyPressEvent(event);
    switch (command) {
    case ViewCommand::indent:
    case ViewCommand::indentToPrevious: indentSelection(false); break;
    case ViewCommand::unindent:
    case ViewCommand::unindentToPrevious:
      if (textCursor().hasSelection()) indentSelection(true);
      break;
    default: QPlainTextEdit::keyPressEvent(event); break;
    }
    event->accept();
    after(ViewCommand::tab);
    return;
  }
  // Shift+Enter comes here as well and starts a real new block, where the base class would insert
  // a line separator inside the same one.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !ctrl && !isReadOnly()) {
    // A new line repeats the leading blanks of the caret's line.
    QTextCursor cursor = textCursor();
    // The text is read before the selection is removed, so the indent is that of the line the
    // caret stood on. The edit block joins removal, new line and indent into one undo step.
    const QString line = cursor.block().text();
    int indent = 0;
    while (indent < line.size() && (line[indent] == QLatin1Char(' ') || line[indent] == QLatin1Char('\t'))) ++indent;
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertBlock();
    cursor.insertText(line.left(indent));
    cursor.endEditBlock();
    // textCursor() returned a copy, so the view's caret moves only when it is set back.
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
    after(ViewCommand::textChange);
    return;
  }
  // The revision tells whether a key not named below, such as Delete or a paste, changed the text.
  // The tests run from special to general and each returns, so a key press reports at most one
  // command.
  const int revision = document()->revision();
  QPlainTextEdit::keyPressEvent(event);
  if (key == Qt::Key_Backspace) return after(ViewCommand::backspace);
  if (isNavigationKey(key) || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll))
    return after(ViewCommand::navigate);
  const QString text = event->text();
  if (!ctrl && text.size() == 1 && text[0].isPrint()) return after(ViewCommand::character, text[0].unicode());
  if (document()->revision() != revision) after(ViewCommand::textChange);
}
