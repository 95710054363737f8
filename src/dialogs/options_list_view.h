#pragma once
// The report lists of the options window's pages (the path map list, the message filter list): read-only tables with
// grid lines and whole-row selection, filled from their page set's row texts.
#include <QString>

#include <functional>
#include <vector>

#include "engine/dialogs/options_page_calls.h"

class QTableWidget;
class QWidget;

namespace dialogs {

// A list named name with the given column captions.
QTableWidget *makeReportList(QWidget *parent, const QString &name, const QStringList &columns);
// Shows the rows (the texts of each row's columns) and selects the selected one (-1 none), without raising the
// selection's change.
void showReportRows(QTableWidget &list, const std::vector<optionsdialog::ListRowTexts> &rows, int32_t selected);
// Calls selected with the selected row (-1 none) when the selection changes, activated on a double-click and
// deleteKey on the Delete key without modifiers.
void connectReportList(QTableWidget &list, std::function<void(int32_t)> selected, std::function<void()> activated,
                       std::function<void()> deleteKey);

} // namespace dialogs
