#pragma once
// The options dialog's Message Filters page (MessageIDConfigSheet) over its model
// (engine/dialogs/options_pages_message_filters.h). Controls by object name: MessageIDListView, DeleteMsgIDRowBtn,
// ResetMsgIDRowButton, DisableMsgIDRowCheckBox, MessageIDExampleMessageMemo.
#include <QWidget>

#include "engine/dialogs/options_pages_message_filters.h"

class QCheckBox;
class QPlainTextEdit;
class QTableWidget;

namespace dialogs {

class MessageFiltersSheet {
public:
  MessageFiltersSheet(QWidget *owner, MessageFilterPage &page);

  QWidget *sheet() const { return sheet_; }
  // The page became active (or the controls were loaded while it is): the model loads its list once.
  void loadMessageFilterList();
  // The handlers (also the tests' way in); fromMenu: the Options menu's reset, which shows the result box.
  void disableMsgIDRowCheckBoxClick(bool checked);
  void deleteMsgIDRowBtnClick();
  void resetMessageFilters(bool fromMenu);

private:
  MessageFilterPage &page_;
  QWidget *sheet_;
  QTableWidget *list_;
  QCheckBox *disable_;
  QPlainTextEdit *memo_;

  void showRows();
  void showSelection();
  void selectionChanged();
};

} // namespace dialogs
