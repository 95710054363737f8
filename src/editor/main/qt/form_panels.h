#pragma once
// The main window's panels beyond the edit views: the editor area as a window of its own whose sides take the Web
// Browser panel and the two Shell windows, the editor area's pages (Editor, Preview, Browser) with their top tabs,
// the integrated browser with its tool bar, address box and WB Source document, the Shell windows' folder tree and
// file list, the View menu's tool bar, panel and style switches, and the window's placement and bar layout kept in
// the editor's options. The decisions are the models' (editor/main/browser_panel.h, panel_layout.h).
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

#include "editor/main/browser_panel.h"

class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QMainWindow;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTimer;
class QToolBar;
class QVBoxLayout;
class QWidget;
class BrowserControl;
class TBRDQEForm;
class fileinfoclass;
class StrStore;

namespace mainwin {

class ShellWindow;

// Flags of FormPanels::documentComplete.
inline constexpr uint32_t completeLoaded = 0x1; // the page loaded: its address and source are taken
// Flags of FormPanels::wbSourceDocument.
inline constexpr uint32_t sourceFindOrCreate = 0x1;
inline constexpr uint32_t sourceFindOnly = 0x2;
// Flags of FormPanels::previewableDocument.
inline constexpr uint32_t previewByExtension = 0x1; // a named file has one of the preview extensions
inline constexpr uint32_t previewOwnText = 0x4;     // not the WB Source document, and not empty

class FormPanels : public QObject, public BrowserPanelHost {
 public:
  explicit FormPanels(TBRDQEForm &form);
  ~FormPanels() override;

  BrowserPanelModel &browser() { return browser_; }
  QMainWindow *editorArea() const { return editorArea_; }
  // The results window's own docks, beside its tabs: they hold the Message Window and nothing else.
  QMainWindow *resultsArea() const { return resultsArea_; }
  QDockWidget *browserPanel() const { return browserDock_; }
  QDockWidget *shellPanel(int which) const;
  BrowserControl *browserControl() const { return control_.get(); }

  // The layout refresh: Shell windows and the browser panel by their bits.
  void applyLayout();
  // The Message Window shown again takes its default size in its dock.
  void sizeMessageWindow();
  // A document tab was selected: the preview follows it.
  void documentShown(fileinfoclass *document);
  // A document is about to be closed.
  void documentClosing(const fileinfoclass *document);

  // The window's placement: restored before the first show (a place off every screen brought onto one), kept in
  // the stored placement while the window is in its normal state, and taken into the options when it closes.
  void restorePlacement();
  void keepPlacement();
  void takePlacement();
  // The bars' and docks' layout in the options, and back.
  void saveBarsLayout();
  void restoreBarsLayout();

  // --- the integrated browser (for the commands and tests) -----------------------------------------------------
  int32_t navigateBrowser(std::u16string_view text, uint32_t flags) override;
  void refresh();
  void goToAddress();
  // The page finished loading, and its source arrived.
  int32_t documentComplete(uint32_t flags);
  // Runs the script that gives the page's source: the one of the file "BrowserScriptGetSourceFile" names, or the
  // built-in one.
  void requestBrowserSource();
  void sourceReceived(const QString &result);
  // The WB Source document (flag 1 find or create, 2 find only).
  fileinfoclass *wbSourceDocument(uint32_t flags);
  // The automatic refresh's tick.
  void browserTimerTimer();
  QString addressText() const;
  void setAddressText(const QString &text);

  // --- BrowserPanelHost ------------------------------------------------------------------------------------------
  bool createBrowser() override;
  bool browserExists() const override;
  bool panelVisible() const override;
  void setPanelVisible(bool visible) override;
  DockSite panelSite() const override;
  void dockPanel(DockSite site) override;
  MainPage activePage() const override;
  void showPage(MainPage page) override;
  int32_t topTab() const override { return shownTab_; }
  void setTopTab(int32_t tab) override;
  void stopBrowser() override;
  void focusEditView() override;
  void autoRefreshPreview(bool force) override;
  void updateBrowserNavButtons() override;
  void updateDockPanels() override;
  void updateViewButtons() override;
  void hideWBSourceTab() override;
  void setBrowserChecks(bool checked) override;
  void queueBrowserTips() override;
  void maximisePanel() override;
  void queueMaximisePanel() override;

  // Shows the browser's command and the top tabs by the browser controls option (forced: even when they seem to
  // match it already).
  void updateBrowserAvailability(bool force);

 protected:
  // A dock's close button.
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildEditorArea();
  void buildResultsArea();
  void buildPages();
  void buildBrowserPanel();
  void buildShellPanels();
  // The Shell lists' "New Folder": in the list with the focus, a new folder whose name is then edited.
  void shellListNewFolder();
  // The lists' sort column and column widths from the options' text, and back.
  void restoreShellColumns(ShellWindow &window, const StrStore &text);
  void saveShellColumns();
  void registerCommands();
  void browserCreateFailed();
  void sizeDockedPanel(QDockWidget *dock, PanelId panel);
  // The browser panel's own status bar (floating, by its option) and its hiding while the program is inactive.
  void applyBrowserPanelBars();
  void applicationStateChanged(Qt::ApplicationState state);
  // The panel's new width in the status bars.
  void browserPanelResized();
  void panelClosed(QDockWidget *dock);
  void topTabClicked(int index);
  bool previewableDocument(const fileinfoclass *document, uint32_t flags) const;
  std::u16string previewExtensions() const;

  TBRDQEForm &form_;
  BrowserPanelModel browser_;
  QMainWindow *editorArea_ = nullptr;
  QMainWindow *resultsArea_ = nullptr;
  QDockWidget *messageDock_ = nullptr;
  QDockWidget *structureDock_ = nullptr;
  QDockWidget *openedDock_ = nullptr; // the Open Documents window
  QStackedWidget *pages_ = nullptr;
  QTabBar *topTabs_ = nullptr;
  QWidget *previewDock_ = nullptr;
  QWidget *browserDockPage_ = nullptr;
  QDockWidget *browserDock_ = nullptr;
  QWidget *wbMainPanel_ = nullptr;
  QVBoxLayout *wbBody_ = nullptr;
  QLabel *missingLabel_ = nullptr;
  QComboBox *address_ = nullptr;
  QToolBar *wbToolbar_ = nullptr;
  // The toolbar's Back, Forward and Stop buttons, which follow the mode and the browser's history.
  QAction *wbBack_ = nullptr;
  QAction *wbForward_ = nullptr;
  QAction *wbStop_ = nullptr;
  QStatusBar *wbStatus_ = nullptr;
  QTimer *browserTimer_ = nullptr;
  std::unique_ptr<BrowserControl> control_;
  bool createTried_ = false;
  bool hiddenInactive_ = false; // the floating panel hidden while the program is inactive
  bool messageSizePending_ = false; // the Message Window waits for the results window to be shown
  int keptMessageWidth_ = 0;        // the Message Window's width the kept layout gives it, 0 none
  bool createErrorShown_ = false;
  DockSite site_ = DockSite::editorRight;
  int32_t shownTab_ = tabEditor;
  bool syncingTab_ = false;
  fileinfoclass *previewed_ = nullptr; // the document the preview shows (WBMainPanel's tag)
  QString lastSource_;
  uint64_t lastSourceMs_ = 0;
  uint64_t lastRefreshMs_ = 0;
  bool refreshStarted_ = false;
  std::unique_ptr<ShellWindow> shells_[2];
  QAction *shellNewFolder_ = nullptr;
  QAction *shellRefresh_ = nullptr;
};

} // namespace mainwin
