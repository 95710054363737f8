#pragma once
// The editor's provisional main window, until the main window of its own room stands behind MainWindowServices: a
// QMainWindow with File > Open, Validate and Exit, one source view and a message list. Its constructor binds the
// engine library (when it is not bound) and tells the engine its window and colour scheme; its idle handler runs
// the first idle step (the splash window closed) and drains the command queue ("-Quit" closes it, a file name opens
// the file); its close query is the editor's closing sequence.
#include <QMainWindow>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "editor/app/focus_line_timers.h"
#include "editor/app/main_window_services.h"

class EditLineMarks;
class EditorPrinter;
class ResultsPane;
class fileinfoclass;
class QAction;
class QLabel;
class QPlainTextEdit;
class QTreeWidget;

class ProvisionalMainWindow : public QMainWindow, public MainWindowServices {
 public:
  ProvisionalMainWindow();
  ~ProvisionalMainWindow() override;

  // Opens the file in the source view; false (with a box) when it cannot be read.
  bool openFile(const QString &path);
  // Validates the source view's text with the editor's configuration (validateDocument), imports the messages into
  // the document and lists them: their number, or -1 when the engine gave no result.
  int validate();
  // The printer object, made on first use.
  EditorPrinter &getPrinter();

  // When the constructor began and ended binding the engine library.
  std::chrono::steady_clock::time_point bindStartTime;
  std::chrono::steady_clock::time_point bindEndTime;
  // Called once on the first idle step and once on the first paint (the start-up benchmark listens).
  std::function<void()> onFirstIdle;
  std::function<void()> onFirstPaint;

  // MainWindowServices
  void setStatusBarText(std::u16string_view text, uint32_t flags) override;
  int32_t messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                     std::u16string_view mainInstruction, TaskDialogParams *params) override;
  fileinfoclass *getCurrentFileInfo() override { return document_.get(); }
  int32_t screenCursor() const override { return screenCursor_; }
  void setScreenCursor(int32_t cursor) override;
  std::unique_ptr<fileinfoclass> exchangeDocumentState(fileinfoclass &old,
                                                       std::unique_ptr<fileinfoclass> replacement) override;
  bool isActiveForm() const override;
  int64_t windowToken() const override;
  void pumpEvents(uint32_t maxMs) override;
  bool isVisibleNormal() const override;
  void hideWindow() override { hide(); }
  void shutdownWork(ShutdownWork work) override;
  ResultsViews *resultsViews() override;
  ui::EditorControl *mainEditViewOf(fileinfoclass *document) override;
  void repaintDocumentViews(fileinfoclass *document) override;
  void gotoEditOffset(ui::EditorControl *view, int64_t offset) override;
  int32_t resultsPageInFront() const override;
  void bringResultsPageToFront(int32_t page) override;
  bool isResultsTabVisible(int32_t page) const override;
  void refreshResultsViews() override;
  EditorMessage *getSelectedMessage(int32_t viewCode) override;
  // Selects the next message of the list that the flags name and goes to it.
  void gotoMessage(const void *sender, uint32_t flags) override;

  QAction *FileOpen = nullptr;
  QAction *Validate = nullptr;
  QAction *FileExit = nullptr;
  QPlainTextEdit *LMDEdit1 = nullptr;
  QTreeWidget *ResultsListView = nullptr;
  QLabel *StatusLabel = nullptr;
  // The results tabs of the document (until the main window's results pane stands in their place).
  ResultsPane *ResultsPanel = nullptr;
  FocusLineTimerList focusLines;
  EditLineMarks *lineMarks = nullptr;

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void onIdle();
  void chooseFile();

  // A fresh document state over the source view (its text just loaded).
  void newDocument();

  QString fileName_;
  // Shows the document state: its line marks over the source view and its results.
  void showDocument();

  std::unique_ptr<fileinfoclass> document_; // the open document's state over the source view
  int32_t screenCursor_ = 0;
  std::unique_ptr<EditorPrinter> printer_;
  int idleCalls_ = 0;
  bool painted_ = false;
  bool closing_ = false;
};
