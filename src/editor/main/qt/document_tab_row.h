#pragma once
// DocumentTabRow: the row of document tabs above an edit view. Unlike a plain tab bar it wraps its tabs into several
// rows (multi-line tabs), gives each tab a colour of its own (the colour of its document's last validation) and can
// hide single tabs. A left press selects the tab under the mouse; a middle press reports the tab under it (-1 outside
// every tab, which the window ignores).
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class DocumentTabRow : public QWidget {
 public:
  explicit DocumentTabRow(QWidget *parent = nullptr);

  int addTab(const QString &caption, const QString &hint = {});
  void removeTab(int index);
  // Removes every tab without reporting a change.
  void clearTabs();
  void setTabText(int index, const QString &caption);
  void setTabColor(int index, const QColor &colour); // an invalid colour: the window's
  void setTabVisible(int index, bool visible);
  bool isTabVisible(int index) const;
  QString tabText(int index) const;
  QString tabHint(int index) const;
  QColor tabColor(int index) const; // invalid: the window's
  int count() const { return static_cast<int>(tabs_.size()); }
  int currentIndex() const { return current_; }
  // Selects a tab (-1 none) and reports the change.
  void setCurrentIndex(int index);
  void setMultiLine(bool on);
  bool multiLine() const { return multiLine_; }
  // The tab under a point of the widget, or -1.
  int tabAt(const QPoint &point) const;
  // Where the tab is drawn (empty when it is not shown).
  QRect tabRect(int index) const;
  // The width of a tab's caption as it is drawn when the tab is selected (in bold), the widest it gets.
  int captionWidth(int index) const;
  // The number of rows the tabs take at the widget's width.
  int rowCount() const;

  std::function<void(int)> onCurrentChanged;
  std::function<void(int)> onMiddleClick;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  // The tab's hint (its document's full path or address) as the tool tip.
  bool event(QEvent *event) override;

 private:
  struct Tab {
    QString caption;
    QString hint;
    QColor colour;
    bool visible = true;
    QRect rect; // empty when not shown
  };
  // Places the tabs for a width; the number of rows.
  int layoutTabs(int width, std::vector<QRect> *rects) const;
  void relayout();
  int tabHeight() const;

  std::vector<Tab> tabs_;
  int current_ = -1;
  bool multiLine_ = true;
};
