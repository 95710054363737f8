/*
 * Lays out, paints and hit-tests document tabs that either wrap into rows or stay on one scrolled
 * row. A change to the tab list, a caption, visibility, the selection, the row mode or the width
 * ends in relayout, which stores one rectangle per tab. Painting and mouse lookup read those
 * stored rectangles, so a tab with an empty one is neither drawn nor hit. The same layout pass,
 * run without storing, answers the height and row count questions. A changed selection is reported
 * only after the new rectangles are in place.
 */
#include "editor/main/qt/document_tab_row.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int padding = 10; // left and right of a caption
constexpr int gap = 4;      // between tabs, so that two frames do not touch

} // namespace

DocumentTabRow::DocumentTabRow(QWidget *parent) : QWidget(parent) {
  // The height follows from the width, because a narrower widget can need more rows. The policy
  // must say so, or a layout would not ask heightForWidth.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setMouseTracking(true);
}

int DocumentTabRow::tabHeight() const { return fontMetrics().height() + 8; }

int DocumentTabRow::addTab(const QString &caption, const QString &hint) {
  tabs_.push_back(Tab{caption, hint, QColor(), true, QRect()});
  relayout();
  return count() - 1;
}

// A selected tab behind the removed one keeps its selection silently, since only its index moves.
// Removing the selected tab selects its successor, or the new last tab, and reports it: with three
// tabs and index 2 selected, removing 2 selects min(2, 1) = 1. Removing the last remaining tab
// leaves -1 and reports nothing.
void DocumentTabRow::removeTab(int index) {
  if (index < 0 || index >= count()) return;
  tabs_.erase(tabs_.begin() + index);
  if (current_ > index) {
    --current_; // the same tab, one place lower
  } else if (current_ == index) {
    // Cleared first, because setCurrentIndex ignores an unchanged index and the successor usually
    // has the same one as the removed tab.
    current_ = -1;
    setCurrentIndex(std::min(index, count() - 1));
  }
  relayout();
}

void DocumentTabRow::clearTabs() {
  tabs_.clear();
  current_ = -1;
  relayout();
}

void DocumentTabRow::setTabText(int index, const QString &caption) {
  if (index < 0 || index >= count()) return;
  tabs_[static_cast<size_t>(index)].caption = caption;
  relayout();
}

QColor DocumentTabRow::tabColor(int index) const {
  return index < 0 || index >= count() ? QColor() : tabs_[static_cast<size_t>(index)].colour;
}

void DocumentTabRow::setTabColor(int index, const QColor &colour) {
  if (index < 0 || index >= count()) return;
  tabs_[static_cast<size_t>(index)].colour = colour;
  // A colour does not alter any width, so a repaint is enough.
  update();
}

void DocumentTabRow::setTabVisible(int index, bool visible) {
  if (index < 0 || index >= count()) return;
  tabs_[static_cast<size_t>(index)].visible = visible;
  relayout();
}

bool DocumentTabRow::isTabVisible(int index) const {
  return index >= 0 && index < count() && tabs_[static_cast<size_t>(index)].visible;
}

QString DocumentTabRow::tabText(int index) const {
  return index >= 0 && index < count() ? tabs_[static_cast<size_t>(index)].caption : QString();
}

QString DocumentTabRow::tabHint(int index) const {
  return index >= 0 && index < count() ? tabs_[static_cast<size_t>(index)].hint : QString();
}

void DocumentTabRow::setCurrentIndex(int index) {
  if (index < -1 || index >= count() || index == current_) return;
  current_ = index;
  // In single-row mode the first tab shown depends on the selection, so a repaint alone would not
  // do.
  relayout();
  if (onCurrentChanged) onCurrentChanged(index);
}

void DocumentTabRow::setMultiLine(bool on) {
  if (multiLine_ == on) return;
  multiLine_ = on;
  relayout();
}

// Bold metrics are used for unselected tabs too, so that selecting a tab does not change its width
// and shift its neighbours.
int DocumentTabRow::captionWidth(int index) const {
  if (index < 0 || index >= count()) return 0;
  QFont bold = font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(tabs_[static_cast<size_t>(index)].caption);
}

QRect DocumentTabRow::tabRect(int index) const {
  return index >= 0 && index < count() ? tabs_[static_cast<size_t>(index)].rect : QRect();
}

int DocumentTabRow::layoutTabs(int width, std::vector<QRect> *rects) const {
  const int height = tabHeight();
  width = std::max(width, 1);
  std::vector<QRect> placed(tabs_.size());
  // The first tab starts one pixel in, so that its frame is drawn whole.
  int x = 1, row = 0;
  // A single row starts at a tab that keeps the selected one in sight.
  size_t first = 0;
  // Walks back from the selected tab while whole tabs still fit. With width 200 and captions of
  // 60, each tab takes 60 + 20 + 4 = 84; from selected tab 3 the room goes 116, 32, -52, so the
  // row starts at tab 2.
  if (!multiLine_ && current_ >= 0) {
    int room = width;
    for (size_t i = static_cast<size_t>(current_) + 1; i-- > 0;) {
      if (!tabs_[i].visible) continue;
      room -= captionWidth(static_cast<int>(i)) + 2 * padding + gap;
      // The selected tab is accepted even when it is wider than the whole row, otherwise it would
      // not be shown.
      if (room < 0 && i != static_cast<size_t>(current_)) break;
      first = i;
    }
  }
  for (size_t i = first; i < tabs_.size(); ++i) {
    if (!tabs_[i].visible) continue;
    const int tabWidth = captionWidth(static_cast<int>(i)) + 2 * padding;
    // The test on x lets a tab too wide for the row stay at the row's start instead of wrapping
    // again. With width 200 and tabs 80 wide, tabs start at 1 and 85; the third would end at 249
    // and wraps.
    if (x > 1 && x + tabWidth > width) {
      // The tabs left over keep their empty rectangles.
      if (!multiLine_) break;
      x = 1;
      ++row;
    }
    placed[i] = QRect(x, row * height, tabWidth, height);
    x += tabWidth + gap;
  }
  if (rects) *rects = std::move(placed);
  return row + 1;
}

void DocumentTabRow::relayout() {
  std::vector<QRect> rects;
  layoutTabs(width(), &rects);
  for (size_t i = 0; i < tabs_.size(); ++i) tabs_[i].rect = rects[i];
  // The row count may have changed, so the parent layout has to ask for the height again.
  updateGeometry();
  update();
}

int DocumentTabRow::rowCount() const { return layoutTabs(width(), nullptr); }

// The two extra pixels leave room for the frame, which is drawn slightly below its tab's
// rectangle. Two rows of 23 give 48.
int DocumentTabRow::heightForWidth(int width) const { return layoutTabs(width, nullptr) * tabHeight() + 2; }

QSize DocumentTabRow::sizeHint() const { return QSize(400, heightForWidth(width() > 0 ? width() : 400)); }

QSize DocumentTabRow::minimumSizeHint() const { return QSize(50, tabHeight() + 2); }

int DocumentTabRow::tabAt(const QPoint &point) const {
  for (size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i].visible && tabs_[i].rect.contains(point)) return static_cast<int>(i);
  }
  return -1;
}

void DocumentTabRow::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette &colours = palette();
  for (size_t i = 0; i < tabs_.size(); ++i) {
    const Tab &tab = tabs_[i];
    if (!tab.visible || tab.rect.isEmpty()) continue;
    const bool selected = static_cast<int>(i) == current_;
    QColor fill = tab.colour.isValid() ? tab.colour : colours.color(QPalette::Button);
    if (selected) fill = tab.colour.isValid() ? tab.colour.lighter(115) : colours.color(QPalette::Base);
    painter.setPen(colours.color(QPalette::Mid));
    painter.setBrush(fill);
    // The half-pixel shift puts the one-pixel outline on pixel centres, which keeps it sharp under
    // antialiasing.
    painter.drawRoundedRect(QRectF(tab.rect).adjusted(0.5, 1.5, -0.5, 0.5), 3, 3);
    QFont font = painter.font();
    // Set for unselected tabs as well, because the painter's font carries over from the tab drawn
    // before.
    font.setBold(selected);
    painter.setFont(font);
    // Light text on a dark result colour; the caption keeps clear of the frame.
    QColor text = colours.color(QPalette::ButtonText);
    const bool darkFill = fill.lightness() < 128;
    // The text colour is replaced only when it and the tab's own colour fall on the same side of
    // 128. A fill of lightness 60 with black text gets white text.
    if (tab.colour.isValid() && darkFill == (text.lightness() < 128)) text = darkFill ? QColor(Qt::white) : QColor(Qt::black);
    painter.setPen(text);
    painter.drawText(tab.rect.adjusted(padding, 0, -padding, 0), Qt::AlignCenter | Qt::TextDontClip, tab.caption);
  }
}

void DocumentTabRow::mousePressEvent(QMouseEvent *event) {
  const int tab = tabAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && tab >= 0) {
    setCurrentIndex(tab);
  } else if (event->button() == Qt::MiddleButton && onMiddleClick) {
    onMiddleClick(tab);
  }
  QWidget::mousePressEvent(event);
}

bool DocumentTabRow::event(QEvent *event) {
  if (event->type() == QEvent::ToolTip) {
    auto *help = static_cast<QHelpEvent *>(event);
    // Outside the tabs the index is -1, for which tabHint gives an empty string, and that hides
    // the tip.
    const QString hint = tabHint(tabAt(help->pos()));
    if (hint.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), hint, this);
    }
    return true;
  }
  return QWidget::event(event);
}

void DocumentTabRow::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  relayout();
}
