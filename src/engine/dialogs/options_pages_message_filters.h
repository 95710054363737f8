#pragma once
// The options dialog's Message Filters page without its widgets: the list of the filter copy (a deep copy of the
// configuration's "msgidcfgset" tree, made when the page is first shown), the selected row with its Disable box and
// memo, the box's toggle, deleting a filter and the reset question. The view is in src/dialogs/.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/dialogs/options_dialog_model.h"

class ConfigClass;
class KZNodeClass;

namespace dialogs {

using optionsdialog::DialogMarks;

// The columns' texts of one filter.
struct MessageFilterRow {
  KZNodeClass *element = nullptr; // in the filter copy
  std::u16string id;              // "id", "(NA)" when missing
  std::u16string disable;         // "disable" as written, "false" when missing
  std::u16string msgType;         // "msgtype", "default" when missing
  std::u16string example;         // "TEXT MATCH: " + "textmatch", else "examplemsg", else "(NA)"
};

inline constexpr const char16_t *messageFilterResetDone = u"The message filters were reset.";
inline constexpr const char16_t *messageFilterResetNotDone = u"The message filters were not reset.";

class MessageFilterPage {
public:
  // configuration: whose filter tree is copied; copy: where the dialog keeps the filter copy; marks: the dialog's
  // marks word. None is owned.
  MessageFilterPage(ConfigClass &configuration, std::unique_ptr<KZNodeClass> &copy, uint32_t &marks);
  ~MessageFilterPage();

  // The filter copy (null until the page was shown, or a reset or import made one). Dropped by a new showing.
  std::unique_ptr<KZNodeClass> &copy;

  // Loading (when the page becomes active, and after each full load of the controls while it is active): nothing
  // once the list is loaded; the box is disabled and unchecked; without a configuration tree nothing more; the copy
  // is made unless one exists, and a copy whose top is "msgidcfgset" is listed (children "msgidcfg" ignoring case).
  void load();
  // A new showing of the dialog: the copy and the list are dropped.
  void dropCopy();

  const std::vector<MessageFilterRow> &rows() const { return rows_; }
  // The selected row (-1: none); selecting enables the box and shows the row's state; -1 disables it.
  void select(int32_t row);
  int32_t selected() const { return selected_; }
  bool disableBoxEnabled() const { return boxEnabled_; }
  bool disableBoxChecked() const { return boxChecked_; }
  const std::u16string &memo() const { return memo_; }

  // The box was clicked into state checked: the selected filter's "disable" becomes "true" or "false" (added when
  // missing); with no row, the box "Brindle: Select Row".
  void setDisable(bool checked);
  // Deletes the selected filter from the list and the copy; with no row, the box "Brindle: Select Row".
  void deleteSelected();
  // Asks "Brindle: Reset Message Filters?"; Yes replaces the copy by an empty "msgidcfgset". The result text ("The
  // message filters were reset." or "... were not reset."), shown in "Brindle: Result" when fromMenu. The list is
  // loaded again.
  std::u16string reset(bool fromMenu);


private:
  ConfigClass &configuration_;
  uint32_t &marks_;
  std::vector<MessageFilterRow> rows_;
  int32_t selected_ = -1;
  bool boxEnabled_ = false;
  bool boxChecked_ = false;
  std::u16string memo_;

  void showRow(int32_t row, bool asSelected);
};

// The columns of a filter element.
MessageFilterRow messageFilterRow(KZNodeClass &element);

} // namespace dialogs
