/*
 * Shows the tip window and remembers how it was left. showTipForm asks tipShouldShow first,
 * deletes the open tip, builds a TipForm, fills its model and calls setupTips, which copies the
 * model into the widgets. nextTip and previousTip move the model and copy its text again. OK, the
 * close button and deletion lead to storeCloseState, which hands the check box to the model and
 * the placement to a record the tip windows share. The model has to be filled before setupTips
 * runs.
 */
#include "ui/qt/tip_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/qt/form_geometry.h"
#include "ui/qt/screens.h"
#include "ui/qt/text_controls.h"

namespace ui {

namespace {

// A QPointer clears itself when its window is destroyed, so this reads null once a tip is deleted.
QPointer<TipForm> &currentTip() {
  static QPointer<TipForm> tip;
  return tip;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption) {
  auto *b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  return b;
}

} // namespace

TipForm *TipForm::current() { return currentTip().data(); }

FormPlacementText &TipForm::placementRecord() {
  static FormPlacementText record;
  return record;
}

// text_ and checkBox_ start without a parent; the panel's layout and setParent give them one, so
// they are deleted with the window.
TipForm::TipForm(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      text_(new QPlainTextEdit), panel_(new QFrame(this)), checkBox_(new QCheckBox(QString::fromStdU16String(tipNotAgainCaption))),
      previous_(button(this, "PreviousTipButton", "&Previous Tip")),
      next_(button(this, "NextTipButton", "&Next Tip")), owner_(owner) {
  setObjectName(QStringLiteral("KZTipForm"));
  setWindowTitle(QString::fromStdU16String(tipCaption));
  setMinimumSize(500, 200);
  resize(534, scaleToFormDpi(this, 325));

  auto *image = new QLabel(this);
  image->setObjectName(QStringLiteral("TipImage"));
  image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  auto *tips = new QLabel(QStringLiteral("T\nI\nP\nS"), this);
  tips->setObjectName(QStringLiteral("RzLabel1"));
  QFont large = tips->font();
  large.setPointSize(large.pointSize() + 6);
  large.setBold(true);
  tips->setFont(large);
  tips->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setFrameShape(QFrame::Box);
  panel_->setFrameShadow(QFrame::Plain);
  panel_->setLineWidth(1);
  panel_->setBackgroundRole(QPalette::Base);
  panel_->setForegroundRole(QPalette::WindowText);
  panel_->setAutoFillBackground(true);
  setPanelBorder(QColor(activeBorderColour));
  text_->setObjectName(QStringLiteral("TipTextBox"));
  text_->setReadOnly(true);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  styleTipMemo(text_);
  text_->installEventFilter(this);
  auto *panelLayout = new QVBoxLayout(panel_);
  panelLayout->setContentsMargins(4, 4, 4, 4);
  panelLayout->addWidget(text_);

  checkBox_->setObjectName(QStringLiteral("NotAgainCheckBox"));
  checkBox_->setParent(this);
  QPushButton *ok = button(this, "OKBtn", "OK");
  ok->setDefault(true);

  auto *left = new QVBoxLayout;
  left->addWidget(image, 0, Qt::AlignHCenter);
  left->addWidget(tips, 1);
  auto *top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(panel_, 1);
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(checkBox_);
  bottom->addStretch(1);
  bottom->addWidget(previous_);
  bottom->addWidget(next_);
  bottom->addWidget(ok);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(next_, &QPushButton::clicked, this, &TipForm::nextTip);
  connect(previous_, &QPushButton::clicked, this, &TipForm::previousTip);
  currentTip() = this;
}

TipForm::~TipForm() {
  // A window that goes without closing (replaced by a new tip) updates the flag word all the same.
  storeCloseState();
}

void TipForm::setPanelBorder(const QColor &colour) {
  // A plain frame draws its lines in the foreground colour.
  QPalette palette = panel_->palette();
  palette.setColor(QPalette::WindowText, colour);
  panel_->setPalette(palette);
}

// Watches without handling: the base class still gets the event. A context menu over the text
// takes the focus with PopupFocusReason, so the highlight colour stays while it is open.
bool TipForm::eventFilter(QObject *watched, QEvent *event) {
  if (watched == text_) {
    if (event->type() == QEvent::FocusIn) setPanelBorder(palette().color(QPalette::Highlight));
    // Leaving the text box for another control of the window; the window itself losing the focus changes nothing.
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        setPanelBorder(QColor(activeBorderColour));
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TipForm::showCurrentTip() {
  text_->setPlainText(QString::fromStdU16String(model_.text()));
  text_->moveCursor(QTextCursor::Start);
  text_->ensureCursorVisible();
  setWindowTitle(QString::fromStdU16String(model_.caption()));
}

void TipForm::setupTips() {
  model_.setup();
  showCurrentTip();
  previous_->setVisible(model_.isSeries());
  next_->setVisible(model_.isSeries());
  checkBox_->setText(QString::fromStdU16String(model_.checkBoxCaption()));
  checkBox_->setChecked(model_.checkBoxInitially());
  WidgetPlacement placement(*this);
  // length is 0 until a first tip has stored its placement; the constructor's size stands then.
  if (placementRecord().length) restoreFormPlacement(placementRecord(), placement);
  // Comes after the restore, so that the owner decides the position. An owner at left 100, 800
  // wide, and a tip 534 wide give 100 + (800 - 534) / 2 = 233.
  if (owner_) {
    QRect o = owner_->frameGeometry();
    move(o.left() + (o.width() - width()) / 2, o.top() + (o.height() - height()) / 2);
  }
}

void TipForm::nextTip() {
  model_.next();
  if (model_.isSeries()) showCurrentTip();
}

void TipForm::previousTip() {
  model_.previous();
  if (model_.isSeries()) showCurrentTip();
}

// Can run several times for one window: from closeEvent, from done (QDialog's close handling
// rejects the dialog) and from the destructor, so storing must be repeatable. The check box still
// exists in the destructor, as QWidget deletes the children after that body.
void TipForm::storeCloseState() {
  model_.storeCloseState(checkBox_->isChecked());
  WidgetPlacement placement(*this);
  // With an owner the position is left out, since setupTips centres such a window anyway.
  saveFormPlacement(placementRecord(), placement, owner_ ? uint32_t(saveWithoutPosition) : 0u);
}

void TipForm::closeEvent(QCloseEvent *event) {
  storeCloseState();
  QDialog::closeEvent(event);
}

// OK comes here through accept(), without a close event. The state is stored before the base call,
// which ends exec() and may have the window deleted.
void TipForm::done(int result) {
  storeCloseState();
  QDialog::done(result);
}

// flagWord has to outlive the window, which updates it when it goes; a modeless window outlives
// this call.
int showTipForm(QWidget *owner, const std::u16string &text, uint32_t *flagWord, uint32_t bit, uint32_t modeBits) {
  if (!tipShouldShow(flagWord, bit, modeBits)) return 0;
  // Must precede the construction, which overwrites currentTip(). The old window's destructor
  // stores its placement, so the new one can restore it.
  delete currentTip().data();
  auto *tip = new TipForm(owner);
  tip->model().setSingle(text, flagWord, bit);
  tip->setupTips();
  if (!owner && !(modeBits & tipModal)) {
    tip->setAttribute(Qt::WA_DeleteOnClose);
    tip->show();
    return 1;
  }
  // A tip asked for while this one waits (the owner's timers run meanwhile) replaces it: it is gone by then.
  const QPointer<TipForm> shown(tip);
  int result = tip->exec();
  // shown is null when a newer tip has replaced this window, and deleting null does nothing; tip
  // itself would dangle.
  if (owner) delete shown.data();
  return result;
}

} // namespace ui
