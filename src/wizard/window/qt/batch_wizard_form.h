#pragma once
// The Batch Wizard window over Qt Widgets (TBatchWizardForm): the view of BatchWizardWindow. A main window with the
// target list, the list's option pages, the progress pane with its bar, the information panel and the status bar;
// a 750 ms timer brings a run's lines and requests in.
#include "ui/qt/command_menus.h"
#include "wizard/window/batch_wizard_window.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QKeySequence;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
namespace ui {
class ListEditorForm;
}

// Work handed to the thread of the application's windows, which the caller waits for (the job's drains).
class QtMainThread : public MainThread {
public:
  void runSynchronously(const std::function<void()> &work) override;
};

class TBatchWizardForm : public QMainWindow, public BatchWizardView {
public:
  TBatchWizardForm(BatchWizardState &state, BatchWizTargetList &list, QWidget *owner = nullptr);
  ~TBatchWizardForm() override;

  BatchWizardWindow &model() { return *model_; }
  // Where the window asks its owner for what lies outside the wizard (each may be left empty).
  std::function<void(const BatchWizTargetClass &)> openTargetInEditor;
  std::function<bool(uint32_t openAt)> showOptions;
  std::function<void(const std::u16string &topic)> openHelpTopic;
  // The Target Properties dialog for a target, opened with the dialog's propertiesopen bits: 0 changed, 1 cancelled
  // (none: not available).
  std::function<int(BatchWizTargetClass &, uint32_t openAt)> targetProperties;
  // The main window's commands the wizard's menus repeat (none: not available here, said in a box).
  std::function<void()> toggleOfflineMode;
  std::function<bool()> offlineMode;
  std::function<void()> showAbout;
  void showTargetProperties();
  // The dialogs for adding targets (tests give answers here): files, a folder, an address.
  std::function<std::vector<StrStore>()> chooseFiles;
  std::function<StrStore()> chooseFolder;
  std::function<StrStore()> chooseUrl;

  // The window's commands (menus, tool bar and tests).
  void addFilesClicked();
  void addFolderClicked();
  void addUrlClicked();
  // "Add what target?" (firstUse: also the list and help choices of a first window).
  void addTargetPrompt(bool firstUse);
  void startClicked() { model_->startClicked(true); }
  // An item by its object name (a menu item, a button), and a command's own item (its menu item, else its button).
  QAction *action(const char *name) const;
  QAction *action(WizardCommandId id) const;
  // Whether the command has its handler.
  bool hasCommand(WizardCommandId id) const;
  // The menu of the command table.
  QMenu *menu(WizardMenu id) const { return commands_.menu(id); }
  QTreeWidget *targetListView() const { return listView_; }
  QPlainTextEdit *progressPane() const { return pane_; }
  QToolButton *playButton() const { return playButton_; }
  QTabWidget *pages() const { return pages_; }

  // BatchWizardView.
  void setCaption(const std::u16string &caption) override;
  void setStatusText(const std::u16string &text) override;
  void setInfoPanel(const std::u16string &html, bool changeButton) override;
  void setProgressBar(int position, bool paused) override;
  void showPage(int page) override;
  void setTargetListCaption(const std::u16string &caption) override;
  void paneChanged(size_t removedAtStart, bool lastReplaced, size_t added) override;
  void scrollPaneToEnd() override;
  void commandsChanged() override;
  void rowsChanged() override;
  std::vector<BatchWizTargetClass *> selectedTargets() override;
  void selectRow(size_t row) override;
  void showListOptions(const ListOptionsPage &page) override;
  ListOptionsPage readListOptions() override;
  void openInEditor(const BatchWizTargetClass &target) override;
  bool showOptionsDialog(uint32_t openAt) override;
  bool shiftHeld() const override;
  void setProgressTimer(bool running) override;

protected:
  void closeEvent(QCloseEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  // The menus, the popups (WizardPopup, BatchProgressPopupMenu) and the tool bar from the command table.
  void buildMenus();
  // The handlers of the commands.
  void bindCommands();
  ui::CommandMenus<WizardCommandRow> commands_;
  void setPaneWordWrap(bool wrap);
  void autoSizeColumns();
  // "&Select All": the progress text on its page, an edit's text with the focus, else every target.
  void selectAllClicked();
  QMenu *wizardPopup_ = nullptr;
  QMenu *progressPopup_ = nullptr;
  void openHelp(const std::u16string &topic);
  // Fills a menu of the recent lists before the recent lists' own two commands (shortened: the names as the File
  // menu shows them, at most 90 characters).
  void buildRecentMenu(class QMenu *menu, bool shortened);
  class QMenu *recentMenu_ = nullptr;
  class QMenu *recentPopup_ = nullptr;
  QWidget *buildOptionsPage();
  QWidget *buildExclusionsPage();
  QWidget *buildAdvancedPage();
  QLineEdit *addEdit(QWidget *page, class QFormLayout *form, const char *name, const QString &label);
  void addBrowseButton(QLineEdit *edit, const char *name, const std::function<void()> &run);
  void browseFile(QLineEdit *edit, const char16_t *typeName, const char16_t *mask, const char16_t *extension,
                  const char16_t *title, bool several);
  void editList(QLineEdit *edit);
  ui::ListEditorForm *listEditor_ = nullptr;

  QtMainThread mainThread_;
  std::unique_ptr<BatchWizardWindow> model_;
  QTabWidget *pages_ = nullptr;
  QTreeWidget *listView_ = nullptr;
  QPlainTextEdit *pane_ = nullptr;
  QProgressBar *bar_ = nullptr;
  QLabel *info_ = nullptr;
  QPushButton *changeButton_ = nullptr;
  QToolButton *playButton_ = nullptr;
  QTimer *timer_ = nullptr;
  QTimer *statsTimer_ = nullptr;
  std::vector<BatchWizTargetClass *> rows_; // the targets of the rows, in list order
  QLineEdit *reportFile_ = nullptr, *reportScripts_ = nullptr, *styleSheet_ = nullptr, *functions_ = nullptr,
            *bwo_ = nullptr, *veo_ = nullptr, *footer_ = nullptr, *caseInsensitive_ = nullptr, *processOnly_ = nullptr,
            *checkOnlyLinks_ = nullptr, *exclude_ = nullptr, *excludeLinks_ = nullptr;
  QCheckBox *noMediaTypeCheck_ = nullptr, *ignoreQueries_ = nullptr, *dontCrawlNoFollow_ = nullptr;
  bool loadingOptions_ = false;
};
