#pragma once
// The Links list of the results window over Qt: one row per shown link (the rows fileinfoclass::updateLinksResults
// picks), eight columns, the status image of each link's class.
#include <QAbstractTableModel>

#include <cstddef>
#include <cstdint>
#include <vector>

struct EditorLinkList;

class LinksListModel : public QAbstractTableModel {
public:
  explicit LinksListModel(QObject *parent = nullptr);
  // Shows rows (positions in links) of links (null: no rows).
  void setRows(const EditorLinkList *links, std::vector<size_t> rows);
  // When the list shows these rows of these links already: renews in place the rows that were shown not checked
  // and are checked now, and answers true; false (nothing done) for other rows.
  bool renewCheckedRows(const EditorLinkList *links, const std::vector<size_t> &rows);
  const EditorLinkList *links() const { return links_; }
  // The link position of a row, or -1.
  int64_t slotAt(int row) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  const EditorLinkList *links_ = nullptr;
  std::vector<size_t> rows_;
  std::vector<uint8_t> shownNotChecked_; // per row: shown while its link was not checked
};

// The column widths of the Links list (the Order column keeps the default).
int linksColumnWidth(int column);
