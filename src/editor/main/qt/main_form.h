#pragma once
// TBRDQEForm: the editor's main window over Qt Widgets. The logic is the model's (editor/main/main_window_model.h);
// this view builds the widgets with the object names that tests and screenshot scripts use, carries out what the
// model decides, and feeds it the event loop's idle calls and its two timers.
//
// Commands: the menus, tool bars and shortcuts are built from the command table (editor/main/command_table.h); each
// menu item is named after its command's id and carries it in commandProperty, and runs the handler that a part of
// the editor set for that id (setHandler). The enable rules of the table are applied at idle time.
//
// Documents (form_documents.h): every document is a fileinfoclass of documents().documents(), opened through
// documents().opener() (FileTabRequest and AddNewFileTab), shown in both tab rows (documents().tabs()).
// currentFileInfo() is the document of the current edit view (currentEditView()); editViewOf() the edit view that
// shows a document, mainEditViewOf() that view behind the text control operations.
#include <QMainWindow>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/common/main_window_services.h"
#include "editor/main/command_table.h"
#include "editor/main/main_window_model.h"
#include "editor/main/open_documents_list.h"

class QAction;
class QMenu;
class QLabel;
class QPlainTextEdit;
class QSplitter;
class DocumentTabRow;
class MainFormEditing;
class FormTextServices;
class QDockWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QTextDocument;
class QTimer;
class fileinfoclass;
class EditorGlobals;
struct EngineApi;
class InserterToolbars;
class ResultsWindow;
class FormSearch;
class FormLinks;
class FormHelpCommands;
namespace mainwin {
class FormDocuments;
class FormDocumentCommands;
class FormInternalCommands;
class FormEditorOptions;
class FormPanels;
class FormTools;
class FormViewMenu;
}

class TBRDQEForm : public QMainWindow, public mainwin::MainWindowHost, public MainWindowServices {
 public:
  // Loads the engine library: its result, negative when the library cannot be loaded.
  using EngineLoader = std::function<int32_t()>;
  // Builds the window with the stored option words. With a loader, the engine library is loaded at the end of the
  // construction; when that fails the constructor throws std::runtime_error with the text "Cannot continue - cannot
  // load required DLL - please try reinstalling" and the window is gone.
  explicit TBRDQEForm(const mainwin::WindowOptions &options = {}, EngineLoader loadEngine = {},
                      QWidget *parent = nullptr);
  ~TBRDQEForm() override;

  mainwin::MainWindowModel &model() { return *model_; }
  // The application state the window was made in (null for a window made without one); its parts take it from here.
  EditorGlobals *appState() const { return appState_; }
  // The engine binding the window was made with (every export null until the library is bound); its parts call the
  // engine through it.
  const EngineApi &engine() const { return engine_; }
  // The editing commands of the edit views (Tags menu, matching, bookmarks, Go to Line, Repeat Last).
  MainFormEditing &editing() { return *editing_; }
  // The popup menu of the edit views, the clipboard commands, major-change undo, the clipboard watch, spelling.
  FormTextServices &textServices() { return *textServices_; }
  mainwin::FormDocuments &documents() { return *docs_; }
  // Validating and the results window (results_window.h).
  ResultsWindow &resultsWindow() { return *results_; }
  // The Search menu: find and replace (form_search.h).
  FormSearch &search() { return *search_; }
  // The Links tab's commands and link checks (form_links.h).
  FormLinks &links() { return *links_; }
  // The update checks and the program information of the Help menu (form_help_commands.h).
  FormHelpCommands &help() { return *help_; }
  // The results window shows the results of the document a tab change brought forward, and (unless silent) the
  // status bar its validation summary.
  void showDocumentResults(fileinfoclass *document, bool silent);
  // Saving, closing, reloading and printing.
  mainwin::FormDocumentCommands &documentCommands() { return *docCommands_; }
  // The document the current edit view shows, or null.
  fileinfoclass *currentFileInfo() const;
  // The edit view (LMDEdit1 or LMDEdit2) that shows the document, the current one first; null when none does.
  QPlainTextEdit *editViewOf(const fileinfoclass *document) const;

  // --- commands ---------------------------------------------------------------------------------------------------
  // Sets the handler of a command of the table; a later one replaces it.
  void setHandler(mainwin::CommandId id, std::function<void()> handler);
  // Runs a command (its menu item when it has one, so a check mark follows); false when it has no handler.
  bool runCommand(mainwin::CommandId id);
  // Runs a command by the name a queue or a repeated insertion hands over; false when none has that name.
  bool runCommand(const QString &name);
  // Whether a handler is set for the command.
  bool hasCommand(mainwin::CommandId id) const;
  bool hasCommand(const QString &name) const;
  // The property of an action that names the command it runs through the handlers.
  static constexpr const char *commandProperty = "brindleCommand";
  // The menu item of a command of the table (or of a command made from data, addDataCommand); null when it has none.
  QAction *action(mainwin::CommandId id) const;
  // Any action of the window by object name (for tests and scripts).
  QAction *action(const QString &objectName) const;
  // A menu of the table.
  QMenu *menu(mainwin::MenuId id) const;
  // A command made from another table's row (the generated tag and date items): an item in menu (before another
  // item, or at the end), named after the command, running handler.
  QAction *addDataCommand(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut,
                          std::function<void()> handler, QAction *before = nullptr);

  // The close query: answers whether the window may close (quit: a quit request, which asks nothing). Without
  // one the window closes.
  void setCloseQuery(std::function<bool(bool quit)> query) { closeQuery_ = std::move(query); }

  // The Editor Options dialog (form_editor_options.cpp), on its File Types page with flag 0x1, its Results Window
  // page with 0x2; after OK the settings are written and applied to the window. Nothing before the window is ready.
  void showEditorOptions(uint32_t flags);

  // Makes the style (0 normal, 1 dark, 2 slate gray, 3 glow) the current one and applies it at once.
  void applyStyle(int32_t style);

  // The timers' handlers (also for tests, which do not wait for them).
  void timer1Timer();
  void fiveMinuteTimerTimer();
  // Selects the previous (-1) or next (1) tab of the current tab row, wrapping around at both ends.
  void selectNeighbourTab(int32_t direction);

  // Opens a file into a new tab: 0 opened (or already open and selected), 1 not (a box or a status text says why).
  int32_t openFile(const QString &path);
  QPlainTextEdit *currentEditView() const { return currentEditView_; }
  // The empty document an edit view shows while its row has no document.
  QTextDocument *emptyDocument() const;
  // Renews the caption (once the window is ready).
  void renewCaption();
  // Shows one document's row of the Open Documents list again (adding it when it has none) and sorts the list once.
  void updateOpenedListItem(const fileinfoclass *document);
  void replaceOpenDocumentListItem(const fileinfoclass *old, fileinfoclass *replacement, uint32_t flags);
  // The open documents or their names changed: the Open Documents list and the caption follow.
  void documentsChanged();
  // A document is about to be destroyed: nothing of the window may show it afterwards.
  void documentClosing(const fileinfoclass *document);
  // The closing document has left the document list: the Open Documents list follows it again.
  void documentClosed();
  // Shows the Open Documents window and sets its option bit (Flags3), which the layout refresh follows.
  void showOpenDocumentsWindow();
  bool openDocumentsWindowShown() const;
  // The inserters' tool bars (form_inserters.cpp); null for a window built without the application state.
  InserterToolbars *inserters() const { return inserterBars_; }
  // The editor area's docks and pages, the integrated browser and the Shell windows (form_panels.h).
  mainwin::FormPanels *panels() const { return panels_.get(); }
  // The Tools menu (form_tools.h).
  mainwin::FormTools *tools() const { return tools_.get(); }

  // When the constructor began and ended loading the engine library.
  std::chrono::steady_clock::time_point bindStartTime;
  std::chrono::steady_clock::time_point bindEndTime;
  // Called once on the first idle step (the splash window closed) and once on the first paint of LMDEdit1.
  std::function<void()> onFirstIdle;
  std::function<void()> onFirstPaint;

  // --- MainWindowHost ------------------------------------------------------------------------------------------------
  void setStatusPanel(std::u16string_view html) override;
  void setLinkPanel(std::u16string_view html) override;
  void setCaption(std::u16string_view text) override;
  bool statusBarVisible() const override;
  void beep() override;
  void closeWindow(bool quit) override;
  void enableQuitTimer() override;
  void enableFiveMinuteTimer() override;
  void setBusyCursor(bool busy) override;
  void closeSplash() override;
  void setSplashStatus(std::u16string_view text) override;
  void checkFileChangedOnDisk(fileinfoclass *document, uint32_t mode) override;
  void saveScratchPads() override;
  void saveRecentLists() override;
  void addDynamicHelpButton() override;
  void showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) override;
  bool runningElevated() const override;
  bool modalWindowOpen() const override;
  void allowToolbarDragging(bool allowed) override;
  void updateCommandStates() override;
  void idleEveryFifth() override;
  void runCommand(const mainwin::QueuedCommand &command) override;
  int32_t openDocument(std::u16string_view fileName, int32_t codePage, uint32_t requestFlags) override;
  void openRecoveredDocument(const mainwin::RecoveryDocument &document) override;
  std::vector<mainwin::OpenDocumentInfo> firstRowDocuments() override;
  std::vector<mainwin::OpenDocumentInfo> modifiedDocuments() override;
  void selectFirstTabs() override;
  void updateTabControls() override;
  mainwin::TitleDocument titleDocument() override;
  int32_t windowState() const override;
  void setWindowState(int32_t state) override;
  void setFullScreen(bool on) override;
  void applyLayout(const mainwin::LayoutPlan &plan) override;
  bool resultsWindowVisible() const override;
  void setResultsWindow(bool visible, int32_t heightPx) override;
  int32_t resultsHeight96() const override;
  int32_t resultsAreaHeight96() const override;
  int32_t ppi() const override;
  void applyPalette(int32_t style) override;
  void runQuickUpdateCheck() override;
  void navigateBrowserStartPage() override;
  void saveWindowPlacement() override;
  void saveInterfacePositions() override;

  // --- MainWindowServices -------------------------------------------------------------------------------------------
  void setStatusBarText(std::u16string_view text, uint32_t flags) override;
  int32_t messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                     std::u16string_view mainInstruction, TaskDialogParams *params) override;
  fileinfoclass *getCurrentFileInfo() override { return currentFileInfo(); }
  void copyTextToClipboard(std::u16string_view text) override;
  bool isActiveForm() const override;
  ui::EditorControl *mainEditViewOf(fileinfoclass *document) override;
  int64_t windowToken() const override;
  void pumpEvents(uint32_t maxMs) override;
  // The exit's passes over the documents are the document commands' Close All (closeAllFlags_t).
  int32_t closeAllFiles(uint32_t flags) override;
  void saveLastOpenFiles() override;
  bool isVisibleNormal() const override;
  void hideWindow() override { hide(); }
  void shutdownWork(ShutdownWork work) override;
  int32_t screenCursor() const override { return screenCursor_; }
  void setScreenCursor(int32_t cursor) override;
  std::unique_ptr<fileinfoclass> exchangeDocumentState(fileinfoclass &old,
                                                       std::unique_ptr<fileinfoclass> replacement) override;
  // The results window's services (results_window.cpp).
  void showValidationSummary(fileinfoclass *document) override;
  ResultsViews *resultsViews() override;
  int32_t resultsPageInFront() const override;
  void bringResultsPageToFront(int32_t page) override;
  bool isResultsTabVisible(int32_t page) const override;
  void refreshResultsViews() override;
  void forgetResults(fileinfoclass *document) override;
  // The edit views of the document take its message lines in their colours (none once its results are cleared).
  void repaintDocumentViews(fileinfoclass *document) override;
  EditorMessage *getSelectedMessage(int32_t viewCode) override;
  void gotoMessage(const void *sender, uint32_t flags) override;
  void documentModifiedStateChanged(fileinfoclass *document) override { updateOpenedListItem(document); }
  void searchText(EditorMessage *message, std::u16string_view stateText, std::u16string_view pattern,
                  uint32_t searchFlags) override;
  void kindDetection(KindDetection &how) const override;
  void documentKindDecided(fileinfoclass *document) override;
  WaitedDownload downloadAndWait(std::u16string_view address) override;

 protected:
  void closeEvent(QCloseEvent *event) override;
  // Dropped files open in tabs of their own; dropped folders are skipped.
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildMenus();
  void buildToolbars();
  void buildCentre();
  void buildDocks();
  void buildStatusBar();
  // The items of a menu of the table, in the table's order (submenus built in place).
  void buildMenu(QMenu *menu, mainwin::MenuId id);
  QAction *commandAction(const mainwin::CommandSpec &spec);
  void runHandler(std::string_view name);
  void registerOwnCommands();
  // The inserters' tool bars and their items in the View menu, loaded from the user's data folder.
  void buildInserters();
  void toggleFlags40(uint32_t bit);
  void buildOpenDocumentsList(QDockWidget *dock);
  // Fills the Open Documents list anew in its sort order and renews its caption; while its panel is hidden only
  // the caption (the list is filled when the panel is shown again), unless flags holds openedRebuildHidden.
  static constexpr uint32_t openedRebuildHidden = 0x1;
  void rebuildOpenDocumentsList(uint32_t flags = 0);
  // The Open Documents window shown or hidden with its View check; a window newly shown fills its list.
  void showOpenDocumentsDock(bool shown);
  // The list follows the document list: the documents added since are inserted at their places.
  void syncOpenDocumentsList();
  // One document's item: inserted at its place, removed, or made to show another document state (flag 1 renews
  // its texts).
  void addOpenDocumentListItem(fileinfoclass *document);
  void removeOpenDocumentListItem(const fileinfoclass *document);
  // The list's sort state: the editor options' (OpenedFilesSortByV23) when the application state exists.
  mainwin::OpenDocumentsSort &openedSort();
  mainwin::OpenDocumentRow openedRow(fileinfoclass *document) const;
  void sortOpenDocumentsList();
  // True when the list is shown and up to date (a stale shown list is filled first and answers false).
  bool openedListShown();
  QTreeWidgetItem *makeOpenedItem(const mainwin::OpenDocumentRow &row);
  static void setOpenDocumentIcon(QTreeWidgetItem *item, const fileinfoclass *document);
  fileinfoclass *openedItemDocument(const QTreeWidgetItem *item) const;
  // The list's popup (OpenDocsPopup) and the document of its selected item, or null.
  void buildOpenDocumentsPopup();
  fileinfoclass *selectedOpenDocument() const;
  // The edit view that has the focus; its row becomes the current tab row.
  void setCurrentEditView(QPlainTextEdit *view);
  void onAboutToBlock();
  void runIdleCall();

  // The queue of a window built without the application state (the window's own tests); otherwise the model drains
  // the application's queue.
  EditorGlobals *const appState_;
  const EngineApi &engine_;
  mainwin::CommandQueue standaloneQueue_;
  std::unique_ptr<mainwin::MainWindowModel> model_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  // The items of each command: its menu item first, then its buttons.
  std::map<std::string, std::vector<QAction *>, std::less<>> actions_;
  std::map<mainwin::MenuId, QMenu *> menus_;
  std::map<mainwin::ToolbarId, QToolBar *> toolbars_;
  std::function<bool(bool)> closeQuery_;
  std::unique_ptr<mainwin::FormDocuments> docs_;
  ResultsWindow *results_ = nullptr; // a child of the window
  FormLinks *links_ = nullptr;       // a child of the window
  FormHelpCommands *help_ = nullptr; // a child of the window
  std::unique_ptr<mainwin::FormDocumentCommands> docCommands_;
  QDockWidget *openDocumentsDock_ = nullptr;
  QTreeWidget *openedList_ = nullptr;
  mainwin::OpenDocumentsSort openedSort_;
  mainwin::OpenDocumentsList opened_; // the rows the list shows, in its order
  bool openedListStale_ = false;      // changes were missed while the panel was hidden
  const fileinfoclass *openedClosing_ = nullptr; // a document closing: its item has gone, it still is in the list
  DocumentTabRow *tabControl1_ = nullptr;
  DocumentTabRow *tabControl2_ = nullptr;
  QPlainTextEdit *edit1_ = nullptr;
  QPlainTextEdit *edit2_ = nullptr;
  QPlainTextEdit *currentEditView_ = nullptr;
  QWidget *tabControl2Panel_ = nullptr;
  QSplitter *editsSplitter_ = nullptr;
  QSplitter *resultsSplitter_ = nullptr;
  QWidget *resultsPanel_ = nullptr;
  QLabel *mainText_ = nullptr;
  QLabel *linkText_ = nullptr; // the link check's panel beside the main text, hidden while empty
  QTimer *timer1_ = nullptr;
  QTimer *fiveMinuteTimer_ = nullptr;
  std::unique_ptr<QTextDocument> masterDocument_;
  std::unique_ptr<MainFormEditing> editing_;
  std::unique_ptr<FormSearch> search_;
  mainwin::FormViewMenu *viewMenu_ = nullptr; // a child of the window
  FormTextServices *textServices_ = nullptr; // a child of the window
  std::unique_ptr<mainwin::FormInternalCommands> internalCommands_;
  std::unique_ptr<mainwin::FormEditorOptions> editorOptions_;
  bool quitting_ = false;
  QTimer *idleTimer_ = nullptr; // the idle call, run once the loop has nothing else to do
  bool idleDone_ = false;
  bool inIdle_ = false;
  bool painted_ = false;
  int32_t screenCursor_ = 0;
  InserterToolbars *inserterBars_ = nullptr; // a child of the window
  std::unique_ptr<mainwin::FormPanels> panels_;
  std::unique_ptr<mainwin::FormTools> tools_;
};
