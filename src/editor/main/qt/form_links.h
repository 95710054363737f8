#pragma once
// The Links tab's commands over Qt: its tool bar (Check Links, Stop Checking Links, Link Checking Options), the
// Links items of the results popup ("Show C&olumns", "Copy Li&nk to Clipboard", "Show Only Bad Links When >500"),
// the columns of the Links list kept in the option bits, and the link checks that the model (link_check_commands.h)
// starts. The check's progress comes back as the internal command "-LinkCheckMessage" (form_internal_commands.cpp).
#include <QObject>

#include "editor/main/link_check_commands.h"

class QAction;
class QMenu;
class QToolBar;
class TBRDQEForm;
class ResultsWindow;

class FormLinks : public QObject, public mainwin::LinkCheckHost {
public:
  FormLinks(TBRDQEForm &form, ResultsWindow &results);
  mainwin::LinkCheckCommands &commands() { return commands_; }
  int32_t checkLinks(uint32_t flags) { return commands_.checkLinks(flags); }

  // The window's status update: the buttons, and with automatic checking the one background check of a validated
  // document.
  void statusUpdate();
  // The columns from the option bits, and the bits from the columns' widths (a column of width 0 is hidden).
  void applyLinkColumnOptions();
  void saveLinkColumnOptions();
  // Copies the absolute URLs of the selected rows.
  void copySelectedLinks();
  // The Links submenu of the results popup.
  void addToResultsPopup(QMenu *popup);
  // Builds the "Show C&olumns" submenu into menu.
  void fillColumnsMenu(QMenu *menu);
  bool linksTabActive() const;
  // The Links list shows the current document's links again (refreshed from the engine).
  void refreshLinks();
  void stopChecking();
  void checkLinksClick();
  // A double-click on a row: its link as written is searched for in the current edit view (a "data:" address up to
  // its first space); a second double-click finds the next occurrence.
  void findLinkInSource(int row);
  // A row is selected: its comment goes to the Message Window and the links summary to the status bar.
  void linkSelected(int row);
  // "Clear (&Reset) Link Cache": the engine's link cache is emptied (it refuses while a check runs), the list shown
  // again.
  void resetLinkCache();

  QAction *checkAction = nullptr; // LinksPlayBtn
  QAction *stopAction = nullptr;  // LinksStopBtn

  // LinkCheckHost.
  bool closing() const override;
  fileinfoclass *currentLinkDocument() override;
  void bringLinksTabForward() override;
  void updateLinkCheckButtons() override;

private:
  TBRDQEForm &form_;
  ResultsWindow &results_;
  std::unique_ptr<mainwin::LinkCheckEngine> checks_; // the engine's side, through the window's binding
  mainwin::LinkCheckCommands commands_;
  QToolBar *toolbar_ = nullptr;
};
