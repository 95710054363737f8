#pragma once
// FormViewMenu: the window's side of the View menu's editor, results and panel switches that the panels' and the
// results window's own classes do not hold: View > Editor (its check marks, "Top &Tabs", "Wrap S&ymbol"), the
// results window's commands of View > Windows (F9, Shift+F9, "Results Window &Tabs", Alt+Right and Alt+Left), the
// Link Information Panel with its popup, the status bar's popup, "Refresh Main Window", the Options menu's
// "&Syntax Highlighting" and "Wrap at Right &Margin Line", the results' "(F6 or click here)" prompts, and the
// Scratch tab's two scratch pads (loaded when the tab is first shown, kept by the five-minute timer and at exit).
#include <QObject>

#include "editor/main/main_window_model.h"

class QEvent;
class QMenu;
class QPlainTextEdit;
class QWidget;
class TBRDQEForm;

namespace mainwin {

class FormViewMenu : public QObject {
 public:
  explicit FormViewMenu(TBRDQEForm &form);
  ~FormViewMenu() override;

  // The parts of the layout this class shows: the Link Information Panel.
  void applyLayout(const LayoutPlan &plan);
  // Saves the scratch pads to their files when they are kept there, were loaded in this run and are modified.
  void saveScratchPads();
  // The Scratch tab was brought forward: the first time, its pads are set up and loaded from their files.
  void scratchShown();
  QPlainTextEdit *scratchPad(int pad) const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void registerCommands();
  void buildLinkInfoPopup();
  void buildStatusBarPopup();
  void renewEditorChecks();
  void renewResultsTabChecks();
  void renewOptionsChecks();

  TBRDQEForm &form_;
  QWidget *linksPanel_ = nullptr;
  QMenu *statusBarPopup_ = nullptr;
  bool scratchLoaded_ = false;
};

} // namespace mainwin
