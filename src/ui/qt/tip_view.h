#pragma once
// The tip window (the model: ui/tip_model.h): a single tip or a series, staying on top. One exists at a time in a
// process; a new tip replaces the open one. Controls: TipImage, RzLabel1, Panel1, TipTextBox, NotAgainCheckBox,
// PreviousTipButton, NextTipButton, OKBtn. Panel1's border is drawn in the active-border colour, and in the
// palette's highlight colour while the text box has the focus. A change of the screen's pixel density does nothing
// here: the window keeps the size and fonts it opened with.
#include <QDialog>
#include <QRgb>

#include "ui/form_placement.h"
#include "ui/tip_model.h"

class QCheckBox;
class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace ui {

// The colour of an active window's border, in which the tip panel is framed (Qt's palette has no role for it).
inline constexpr QRgb activeBorderColour = 0xB4B4B4;

class TipForm : public QDialog {
public:
  explicit TipForm(QWidget *owner);
  ~TipForm() override;

  TipModel &model() { return model_; }
  // Puts the model's state into the window (caption, text, buttons, check box) and centres it on its owner.
  void setupTips();
  void nextTip();
  void previousTip();
  // The flag word or series state from the check box, and the placement into the process's record.
  void storeCloseState();

  // The open tip window, or null.
  static TipForm *current();
  // The placement record the tip windows share for the process's life.
  static FormPlacementText &placementRecord();

protected:
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  TipModel model_;
  QPlainTextEdit *text_;
  QFrame *panel_;
  QCheckBox *checkBox_;
  QPushButton *previous_;
  QPushButton *next_;
  QWidget *owner_;
  void showCurrentTip();
  void setPanelBorder(const QColor &colour);
};

// Shows a single tip (see ui/tip_model.h for the mode bits). 0 when it is not shown; with an owner, or modal, the
// window's result after it has closed; modeless, 1 at once with the window left open.
int showTipForm(QWidget *owner, const std::u16string &text, uint32_t *flagWord, uint32_t bit, uint32_t modeBits);

} // namespace ui
