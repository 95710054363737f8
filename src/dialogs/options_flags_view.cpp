// The flag pages' view: check boxes stacked in a scroll box at the places the model gives.
#include "dialogs/options_flags_view.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

namespace optionsview {

namespace {

constexpr const char *flagsNote =
    "Zazuveriv flags are like switches that can control how a document is validated. For example, certain messages "
    "(and message groups) can be disabled (turned off) by disabling certain flags. Click the Help button or use the "
    "flag's context (popup) menu to learn what the flags do.";
constexpr const char *cssFlagsNote =
    "CSS syntax checker flags are like switches that control how CSS is checked. For example, certain messages (and "
    "message groups) can be disabled (turned off) by disabling certain flags. Click the Help button or use the "
    "flag's context (popup) menu to learn what the flags do.";

} // namespace

FlagPageView::FlagPageView(FlagPage page, QWidget *parent) : QWidget(parent), page_(page) {
  const bool program = page == FlagPage::program;
  setObjectName(program ? "FlagsSheet" : "CSSFlagsSheet");
  auto *layout = new QVBoxLayout(this);
  note_ = new QLabel(QString::fromLatin1(program ? flagsNote : cssFlagsNote), this);
  note_->setObjectName(program ? "FlagsLabel" : "CSSFlagsNoteLabel");
  note_->setWordWrap(true);
  layout->addWidget(note_);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(program ? "ProgramFlagsScrollBox" : "CSSCheckerFlagsScrollBox");
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->setWidgetResizable(false);
  scroll_->viewport()->installEventFilter(this);
  scroll_->hide();
  layout->addWidget(scroll_, 1);
  menu_ = new QMenu(this);
  menu_->setObjectName("FlagPopupMenu");
  QAction *what = menu_->addAction(QStringLiteral("What Does this Flag do?"));
  what->setObjectName("WhatDoesFlagDoTBItem");
  connect(what, &QAction::triggered, this, [this] {
    if (help_ && flagHelpTopic(menuFlag_) > 0) help_(menuFlag_);
  });
  slots_.assign(static_cast<size_t>(flagSlotCount(page)), nullptr);
}

void FlagPageView::build(const std::vector<FlagBox> &boxes, BoxClicked clicked, HelpAsked help) {
  if (built_) return;
  built_ = true;
  help_ = std::move(help);
  scroll_->hide();
  content_ = new QWidget;
  content_->setObjectName(page_ == FlagPage::program ? "ProgramFlagsBoxes" : "CSSCheckerFlagsBoxes");
  const int32_t first = firstFlagOf(page_);
  int32_t bottom = flagBoxFirstTop;
  for (const FlagBox &model : boxes) {
    auto *box = new QCheckBox(QString::fromStdU16String(model.caption), content_);
    box->setObjectName(QStringLiteral("Flag%1CheckBox").arg(model.number));
    box->setProperty("tag", model.number);
    box->setChecked(model.checked);
    box->setGeometry(flagBoxLeft, model.top, 100, flagBoxHeight);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    const int32_t number = model.number;
    connect(box, &QCheckBox::clicked, this, [clicked, number](bool checked) {
      if (clicked) clicked(number, checked);
    });
    connect(box, &QCheckBox::customContextMenuRequested, this, [this, box, number](const QPoint &at) {
      menuFlag_ = number;
      menu_->popup(box->mapToGlobal(at));
    });
    slots_[static_cast<size_t>(number - first)] = box;
    bottom = model.top + flagBoxHeight;
  }
  content_->resize(scroll_->viewport()->width(), bottom + flagBoxFirstTop);
  scroll_->setWidget(content_);
  resizeBoxes();
  scroll_->show();
}

QCheckBox *FlagPageView::box(int32_t number) const {
  const int64_t slot = int64_t{number} - firstFlagOf(page_);
  return slot >= 0 && slot < static_cast<int64_t>(slots_.size()) ? slots_[static_cast<size_t>(slot)] : nullptr;
}

// Anchored left, top and right: each box spans the scroll box's client width less its left margin.
void FlagPageView::resizeBoxes() {
  if (!content_) return;
  const int width = scroll_->viewport()->width();
  content_->resize(width, content_->height());
  for (QCheckBox *box : slots_)
    if (box) box->setGeometry(flagBoxLeft, box->y(), width - flagBoxLeft, flagBoxHeight);
}

bool FlagPageView::eventFilter(QObject *watched, QEvent *event) {
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize) resizeBoxes();
  return QWidget::eventFilter(watched, event);
}

} // namespace optionsview
