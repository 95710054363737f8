#include "dialogs/path_map_edit_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/qt/file_dialogs.h"
#include "ui/qt/tip_view.h"

namespace dialogs {

TEditPathMapForm::TEditPathMapForm(QWidget *owner, PathMapEditor &model)
    : QDialog(owner), model_(model), mapFrom_(new QLineEdit(this)), mapTo_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("EditPathMapForm"));
  setWindowTitle(QString::fromStdU16String(editPathMapCaption));
  resize(584, 170);
  setMinimumSize(500, 170);
  setMaximumHeight(170);
  mapFrom_->setObjectName(QStringLiteral("MapFromEdit"));
  mapTo_->setObjectName(QStringLiteral("MapToEdit"));

  auto *group = new QGroupBox(QStringLiteral("Path Mapping Options"), this);
  auto *fromLabel = new QLabel(QStringLiteral("Map &From:"), group);
  auto *toLabel = new QLabel(QStringLiteral("Map &To:"), group);
  fromLabel->setBuddy(mapFrom_);
  toLabel->setBuddy(mapTo_);
  auto *browse = new QToolButton(group);
  browse->setObjectName(QStringLiteral("BrowseHTMLReportFilenameSpeedBtn"));
  browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  browse->setToolTip(QStringLiteral("Select Folder to Map From"));
  auto *grid = new QGridLayout(group);
  grid->addWidget(fromLabel, 0, 0);
  grid->addWidget(mapFrom_, 0, 1);
  grid->addWidget(browse, 0, 2);
  grid->addWidget(toLabel, 1, 0);
  grid->addWidget(mapTo_, 1, 1, 1, 2);
  grid->setColumnStretch(1, 1);

  auto *ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &TEditPathMapForm::okBtnClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(browse, &QToolButton::clicked, this, &TEditPathMapForm::browseHTMLReportFilenameSpeedBtnClick);
}

void TEditPathMapForm::prepare() {
  model_.formShow();
  setWindowTitle(QString::fromStdU16String(model_.caption));
  mapFrom_->setText(QString::fromStdU16String(model_.mapFrom));
  mapTo_->setText(QString::fromStdU16String(model_.mapTo));
  mapFrom_->setFocus();
}

bool TEditPathMapForm::edit() {
  prepare();
  if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
  return exec() == QDialog::Accepted;
}

void TEditPathMapForm::okBtnClick() {
  model_.mapFrom = mapFrom_->text().toStdU16String();
  model_.mapTo = mapTo_->text().toStdU16String();
  model_.applyEdits([this](const std::u16string &text, uint32_t *flagWord, uint32_t bit) {
    ui::showTipForm(this, text, flagWord, bit, ui::tipModal);
  });
  mapFrom_->setText(QString::fromStdU16String(model_.mapFrom));
  mapTo_->setText(QString::fromStdU16String(model_.mapTo));
  accept();
}

void TEditPathMapForm::browseHTMLReportFilenameSpeedBtnClick() {
  model_.mapFrom = mapFrom_->text().toStdU16String();
  std::u16string chosen;
  if (!ui::runFileDialog(this, model_.browseSetup(), chosen)) return;
  model_.takeBrowsedFolder(chosen);
  mapFrom_->setText(QString::fromStdU16String(model_.mapFrom));
}

PathMapDialogRunner pathMapDialogRunner(QWidget *owner, TEditPathMapForm *&form) {
  return [owner, &form](PathMapEditor &model) {
    if (!form) form = new TEditPathMapForm(owner, model);
    return form->edit();
  };
}

} // namespace dialogs
