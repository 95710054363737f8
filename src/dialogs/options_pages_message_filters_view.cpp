#include "dialogs/options_pages_message_filters_view.h"

#include <QCheckBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dialogs {

namespace {

QString qt(const std::u16string &text) { return QString::fromStdU16String(text); }

} // namespace

MessageFiltersSheet::MessageFiltersSheet(QWidget *owner, MessageFilterPage &page)
    : page_(page), sheet_(new QWidget(owner)), list_(new QTableWidget(0, 4, sheet_)),
      disable_(new QCheckBox(QStringLiteral("&Disable message"), sheet_)), memo_(new QPlainTextEdit(sheet_)) {
  sheet_->setObjectName(QStringLiteral("MessageIDConfigSheet"));
  list_->setObjectName(QStringLiteral("MessageIDListView"));
  list_->setHorizontalHeaderLabels({QStringLiteral("Message ID"), QStringLiteral("Disable"),
                                    QStringLiteral("Msg Type"), QStringLiteral("Example Message (if available)")});
  list_->verticalHeader()->hide();
  list_->setShowGrid(true);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setWordWrap(false);
  // 75 pixels, or what the header's caption needs in the font in use.
  for (int column : {0, 2}) list_->setColumnWidth(column, std::max(75, list_->horizontalHeader()->sectionSizeHint(column)));
  list_->horizontalHeader()->setStretchLastSection(true);
  disable_->setObjectName(QStringLiteral("DisableMsgIDRowCheckBox"));
  disable_->setEnabled(false);
  memo_->setObjectName(QStringLiteral("MessageIDExampleMessageMemo"));
  memo_->setReadOnly(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setMaximumHeight(70);
  memo_->clear();
  auto *remove = new QPushButton(QStringLiteral("D&elete Selected Filter"), sheet_);
  remove->setObjectName(QStringLiteral("DeleteMsgIDRowBtn"));
  auto *reset = new QPushButton(QStringLiteral("&Reset Message Filters"), sheet_);
  reset->setObjectName(QStringLiteral("ResetMsgIDRowButton"));

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(disable_);
  buttons->addStretch(1);
  buttons->addWidget(remove);
  buttons->addWidget(reset);
  auto *layout = new QVBoxLayout(sheet_);
  layout->addWidget(list_, 1);
  layout->addWidget(memo_);
  layout->addLayout(buttons);

  QObject::connect(list_, &QTableWidget::itemSelectionChanged, [this] { selectionChanged(); });
  QObject::connect(disable_, &QCheckBox::clicked, [this](bool checked) { disableMsgIDRowCheckBoxClick(checked); });
  QObject::connect(remove, &QPushButton::clicked, [this] { deleteMsgIDRowBtnClick(); });
  QObject::connect(reset, &QPushButton::clicked, [this] { resetMessageFilters(false); });
  auto *deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), list_);
  deleteKey->setContext(Qt::WidgetShortcut);
  QObject::connect(deleteKey, &QShortcut::activated, [this] { deleteMsgIDRowBtnClick(); });
}

void MessageFiltersSheet::loadMessageFilterList() {
  page_.load();
  showRows();
}

void MessageFiltersSheet::showRows() {
  const QSignalBlocker quiet(list_);
  const std::vector<MessageFilterRow> &rows = page_.rows();
  list_->setRowCount(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    list_->setItem(row, 0, new QTableWidgetItem(qt(rows[i].id)));
    list_->setItem(row, 1, new QTableWidgetItem(qt(rows[i].disable)));
    list_->setItem(row, 2, new QTableWidgetItem(qt(rows[i].msgType)));
    list_->setItem(row, 3, new QTableWidgetItem(qt(rows[i].example)));
  }
  list_->clearSelection();
  if (page_.selected() >= 0) list_->selectRow(page_.selected());
  showSelection();
}

void MessageFiltersSheet::showSelection() {
  const QSignalBlocker quiet(disable_);
  disable_->setEnabled(page_.disableBoxEnabled());
  disable_->setChecked(page_.disableBoxChecked());
  memo_->setPlainText(qt(page_.memo()));
  memo_->moveCursor(QTextCursor::Start);
  const int32_t selected = page_.selected();
  if (selected >= 0 && selected < list_->rowCount()) {
    const MessageFilterRow &row = page_.rows()[static_cast<size_t>(selected)];
    list_->item(selected, 1)->setText(qt(row.disable));
  }
}

void MessageFiltersSheet::selectionChanged() {
  const QList<QTableWidgetItem *> items = list_->selectedItems();
  page_.select(items.isEmpty() ? -1 : items.front()->row());
  showSelection();
}

void MessageFiltersSheet::disableMsgIDRowCheckBoxClick(bool checked) {
  page_.setDisable(checked);
  showSelection();
}

void MessageFiltersSheet::deleteMsgIDRowBtnClick() {
  page_.deleteSelected();
  showRows();
}

void MessageFiltersSheet::resetMessageFilters(bool fromMenu) {
  page_.reset(fromMenu);
  showRows();
}

} // namespace dialogs
