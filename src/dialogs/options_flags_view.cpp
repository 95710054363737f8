// The flag pages' scroll box: check boxes stacked at the places the model gives.
#include "dialogs/options_flags_view.h"

#include <QCheckBox>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>

namespace optionsview {

// Makes the empty scroll area and its menu; the check boxes wait for build() at the first showing.
// Each of the three callbacks may be empty and is tested before use.
FlagScrollBox::FlagScrollBox(FlagPage page, BoxSource source, BoxClicked clicked, HelpAsked help, QWidget *parent)
    : QScrollArea(parent), page_(page), source_(std::move(source)), clicked_(std::move(clicked)),
      help_(std::move(help)) {
  setObjectName(QString::fromUtf16(page == FlagPage::program ? optionsdialog::programFlagsScrollBox
                                                             : optionsdialog::cssFlagsScrollBox));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidgetResizable(false);
  setMinimumHeight(280);
  menu_ = new QMenu(this);
  menu_->setObjectName("FlagPopupMenu");
  QAction *what = menu_->addAction(QStringLiteral("What Does this Flag do?"));
  what->setObjectName("WhatDoesFlagDoTBItem");
  connect(what, &QAction::triggered, this, [this] {
    // Flags without a help topic, those for which the lookup gives 0 or less, do nothing here.
    if (help_ && flagHelpTopic(menuFlag_) > 0) help_(menuFlag_);
  });
  // One slot per flag number of the page; a number that gets no box keeps null.
  boxes_.assign(static_cast<size_t>(flagSlotCount(page)), nullptr);
}

// Asks the source once. Without a source built_ stays false, so a later showing comes back here.
void FlagScrollBox::build() {
  if (built_ || !source_) return;
  built_ = true;
  const std::vector<FlagBox> boxes = source_();
  content_ = new QWidget;
  content_->setObjectName(page_ == FlagPage::program ? "ProgramFlagsBoxes" : "CSSCheckerFlagsBoxes");
  const int32_t first = firstFlagOf(page_);
  int32_t bottom = flagBoxFirstTop;
  for (const FlagBox &model : boxes) {
    auto *box = new QCheckBox(QString::fromStdU16String(model.caption), content_);
    box->setObjectName(QStringLiteral("Flag%1CheckBox").arg(model.number));
    box->setProperty("tag", model.number);
    box->setChecked(model.checked);
    // The width of 100 is provisional; resizeBoxes sets the real one at the end.
    box->setGeometry(flagBoxLeft, model.top, 100, flagBoxHeight);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    const int32_t number = model.number;
    connect(box, &QCheckBox::clicked, this, [this, number](bool checked) {
      if (clicked_) clicked_(number, checked);
    });
    connect(box, &QCheckBox::customContextMenuRequested, this, [this, box, number](const QPoint &at) {
      // popup() returns at once, so the flag number is kept in a member for the menu item to read
      // later.
      menuFlag_ = number;
      menu_->popup(box->mapToGlobal(at));
    });
    // The model's numbers must lie within the page's range: the first flag goes to slot 0, the
    // next to slot 1.
    boxes_[static_cast<size_t>(number - first)] = box;
    // The last box decides the content height, so the model must list the boxes from top to
    // bottom.
    bottom = model.top + flagBoxHeight;
  }
  content_->resize(viewport()->width(), bottom + flagBoxFirstTop);
  setWidget(content_);
  resizeBoxes();
}

// Null for a number outside the page, for a flag without a box, and before build(). The 64-bit
// subtraction cannot overflow.
QCheckBox *FlagScrollBox::box(int32_t number) const {
  const int64_t slot = int64_t{number} - firstFlagOf(page_);
  return slot >= 0 && slot < static_cast<int64_t>(boxes_.size()) ? boxes_[static_cast<size_t>(slot)] : nullptr;
}

void FlagScrollBox::showEvent(QShowEvent *event) {
  QScrollArea::showEvent(event);
  build();
}

void FlagScrollBox::resizeEvent(QResizeEvent *event) {
  QScrollArea::resizeEvent(event);
  resizeBoxes();
}

// Anchored left, top and right: each box spans the scroll box's client width less its left margin.
void FlagScrollBox::resizeBoxes() {
  // Resize events can arrive before the first showing, when there is no content yet.
  if (!content_) return;
  const int width = viewport()->width();
  // Only the width follows the viewport; the height stays as build() set it.
  content_->resize(width, content_->height());
  for (QCheckBox *box : boxes_)
    if (box) box->setGeometry(flagBoxLeft, box->y(), width - flagBoxLeft, flagBoxHeight);
}

} // namespace optionsview
