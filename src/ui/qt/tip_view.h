#pragma once
// The tip window (the model: ui/tip_model.h): a single tip or a series, staying on top. One exists at a time in a
// process; a new tip replaces the open one. Controls: TipImage, RzLabel1, Panel1, TipTextBox, NotAgainCheckBox,
// PreviousTipButton, NextTipButton, OKBtn.
#include <QDialog>

#include "ui/form_placement.h"
#include "ui/tip_model.h"

class QCheckBox;
class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace ui {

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

private:
  TipModel model_;
  QPlainTextEdit *text_;
  QCheckBox *checkBox_;
  QPushButton *previous_;
  QPushButton *next_;
  QWidget *owner_;
  void showCurrentTip();
};

// Shows a single tip (see ui/tip_model.h for the mode bits). 0 when it is not shown; with an owner, or modal, the
// window's result after it has closed; modeless, 1 at once with the window left open.
int showTipForm(QWidget *owner, const std::u16string &text, uint32_t *flagWord, uint32_t bit, uint32_t modeBits);

} // namespace ui
