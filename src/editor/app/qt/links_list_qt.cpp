// The Links list model over a document's link table.
#include "editor/app/qt/links_list_qt.h"

#include <QIcon>

#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/qt/severity_icons_qt.h"

namespace {

const char *const captions[] = {"Order", "Link", "Absolute URL", "Status", "Type", "Bytes", "Content-Type", "Comment"};
const int widths[] = {0, 150, 200, 150, 100, 60, 150, 600};

QString qtext(const std::u16string &text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

int linksColumnWidth(int column) { return column >= 0 && column < 8 ? widths[column] : 0; }

LinksListModel::LinksListModel(QObject *parent) : QAbstractTableModel(parent) {}

void LinksListModel::setRows(const EditorLinkList *links, std::vector<size_t> rows) {
  beginResetModel();
  links_ = links;
  rows_ = links ? std::move(rows) : std::vector<size_t>{};
  shownNotChecked_.assign(rows_.size(), 0);
  for (size_t row = 0; row < rows_.size(); ++row) {
    const size_t slot = rows_[row];
    shownNotChecked_[row] = slot < links_->entries.size() && links_->entries[slot] &&
                            links_->entries[slot]->link.statusClass == editor::linkstatus::notChecked;
  }
  endResetModel();
}

bool LinksListModel::renewCheckedRows(const EditorLinkList *links, const std::vector<size_t> &rows) {
  if (!links || links != links_ || rows != rows_) return false;
  for (const size_t row : editor::rowsLeavingNotChecked(*links, rows_, shownNotChecked_)) {
    const int at = static_cast<int>(row);
    emit dataChanged(index(at, 0), index(at, editor::linkslist::columnCount - 1));
  }
  return true;
}

int64_t LinksListModel::slotAt(int row) const {
  return row >= 0 && static_cast<size_t>(row) < rows_.size() ? static_cast<int64_t>(rows_[static_cast<size_t>(row)]) : -1;
}

int LinksListModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LinksListModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : editor::linkslist::columnCount;
}

QVariant LinksListModel::data(const QModelIndex &index, int role) const {
  const int64_t slot = slotAt(index.row());
  if (!links_ || slot < 0 || static_cast<size_t>(slot) >= links_->entries.size()) return {};
  if (role == Qt::DisplayRole) return qtext(editor::linkCellText(*links_, static_cast<size_t>(slot), index.column()));
  if (role == Qt::DecorationRole && index.column() == 0)
    return severityIcon(editor::linkStatusImage(links_->entries[static_cast<size_t>(slot)]->link.statusClass));
  return {};
}

QVariant LinksListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 8) return {};
  return QString::fromLatin1(captions[section]);
}
