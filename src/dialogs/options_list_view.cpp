/*
 * Makes a read-only table, fills it and wires its events for the options pages. A caller makes the
 * list, connects it once, since each connecting call adds handlers, and refills it when its rows
 * change. Refilling is silent, so the handlers do not hear of reloads.
 */
#include "dialogs/options_list_view.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTableWidget>

namespace dialogs {

QTableWidget *makeReportList(QWidget *parent, const QString &name, const QStringList &columns) {
  auto *list = new QTableWidget(0, static_cast<int>(columns.size()), parent);
  list->setObjectName(name);
  list->setHorizontalHeaderLabels(columns);
  list->verticalHeader()->hide();
  list->setShowGrid(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setWordWrap(false);
  return list;
}

void showReportRows(QTableWidget &list, const std::vector<optionsdialog::ListRowTexts> &rows, int32_t selected) {
  // Blocks the table's own signals until the function returns, so neither the clearing nor the new
  // selection reaches the connected handler.
  const QSignalBlocker quiet(&list);
  list.setRowCount(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t column = 0; column < rows[i].size() && static_cast<int>(column) < list.columnCount(); ++column)
      list.setItem(static_cast<int>(i), static_cast<int>(column),
                   new QTableWidgetItem(QString::fromStdU16String(rows[i][column])));
  list.clearSelection();
  // With 3 rows, a selected value of 3 or -1 leaves nothing selected.
  if (selected >= 0 && selected < list.rowCount()) list.selectRow(selected);
}

// selected and deleteKey must be callable, while activated may be empty.
void connectReportList(QTableWidget &list, std::function<void(int32_t)> selected, std::function<void()> activated,
                       std::function<void()> deleteKey) {
  QObject::connect(&list, &QTableWidget::itemSelectionChanged, &list, [&list, selected] {
    const QList<QTableWidgetItem *> items = list.selectedItems();
    selected(items.isEmpty() ? -1 : items.front()->row());
  });
  if (activated) QObject::connect(&list, &QTableWidget::cellDoubleClicked, &list, [activated](int, int) { activated(); });
  auto *key = new QShortcut(QKeySequence(Qt::Key_Delete), &list);
  // The shortcut acts only while the list itself has the focus, so Delete keeps its meaning in the
  // page's text fields.
  key->setContext(Qt::WidgetShortcut);
  QObject::connect(key, &QShortcut::activated, &list, [deleteKey] { deleteKey(); });
}

} // namespace dialogs
