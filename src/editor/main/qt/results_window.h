#pragma once
// The main window's validation and results window over Qt: the results pages (ResultsPane) in the form's results
// panel, the Message Window's text in its dock, the Validate menu's mode items, the results popup, the checker
// switches of the Options menu and the commands F6, Alt+F6, Alt+Down and Alt+Up. The logic is the models'
// (validation_commands.h, results_navigation.h, results_popup.h, checker_options.h); this class is their host and
// turns the views' selections, clicks and keys into their calls.
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "editor/main/checker_options.h"
#include "editor/main/results_navigation.h"
#include "editor/main/results_popup.h"
#include "editor/main/validation_commands.h"

class QMenu;
class QModelIndex;
class QPoint;
class QTreeView;
class ResultsPane;
class TBRDQEForm;

class ResultsWindow : public QObject,
                      public mainwin::ValidationHost,
                      public mainwin::ResultsHost,
                      public mainwin::PopupHost {
 public:
  // What the form tells of its documents.
  struct Documents {
    std::function<fileinfoclass *()> current;
    std::function<std::vector<fileinfoclass *>()> all;
    std::function<void(fileinfoclass *)> select;
    std::function<void()> openDialog;
  };
  ResultsWindow(TBRDQEForm &form, Documents documents);
  ~ResultsWindow() override;

  mainwin::ValidationCommands &validation() { return validation_; }
  mainwin::ResultsNavigation &navigation() { return navigation_; }
  mainwin::ResultsPopup &popup() { return popup_; }
  ResultsPane &pane() { return *pane_; }
  // A document is about to be destroyed or its results were cleared: the views that show its messages and links
  // are emptied, so that no row keeps one of them, and the message details box keeps only its separator.
  void forgetDocument(const fileinfoclass *document);
  // The results font of the options (name, size with "Use Larger Font") on the results pages.
  void applyResultsFont();
  // The results popup as it would open now (built afresh each time).
  QMenu *buildResultsPopup();

  // ValidationHost and ResultsHost.
  fileinfoclass *currentDocument() override;
  std::vector<fileinfoclass *> openDocuments() override;
  void selectDocument(fileinfoclass *document) override;
  void showOpenDialog() override;
  void refreshResults(fileinfoclass *document, uint32_t viewFlags, uint32_t gotoFlags) override;
  // Flag 2: every open document marks its message lines again and the edit views colour them by messageLinesShown.
  void updateAllDocumentViews(uint32_t flags) override;
  int32_t resultsPageInFront() const override;
  void bringResultsPageToFront(int32_t page) override;
  void startLinkCheck(uint32_t flags) override;
  void runBatchWizard(const std::vector<fileinfoclass *> &documents) override;
  void documentResultsChanged(fileinfoclass *document) override;
  void repaint() override;
  const void *ownerToken() const override;
  EditorGlobals *appState() const override;
  ResultsViews &views() override;
  bool isResultsTabVisible(int32_t page) const override;
  void setResultsTabVisible(int32_t page, bool visible) override;
  int32_t selectedRow(int32_t page) const override;
  void selectRow(int32_t page, int32_t row) override;
  void scrollToFirstRow(int32_t page) override;
  void focusEditor() override;
  void messageShown() override;

  // PopupHost.
  void showFilterChangeNote(std::u16string_view text) override;
  void openCheckerOptions(int32_t pageFlags) override;
  fileinfoclass *openExportDocument(int32_t kind, std::u16string_view name) override;
  void saveDocumentAs(fileinfoclass *document) override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void connectLinkCheckProgress();
  void linkCheckProgress(int32_t percent);
  static inline std::atomic<ResultsWindow *> progressWindow{nullptr};
  static constexpr int endPollMs = 50;
  static constexpr int maxEndPolls = 200; // 10 s
  int endPolls_ = 0; // the window the link-check progress goes to
  QTreeView *viewOf(int32_t page) const;
  int32_t pageOf(const QObject *view) const;
  int32_t rowOf(int32_t page, const QModelIndex &index) const;
  QModelIndex indexOf(int32_t page, int32_t row) const;
  void rebuildValidateMenu(QMenu *menu);
  void fillCheckerMenu(QMenu *menu);
  void fillMessageOptions(QMenu *menu, EditorMessage *message);
  // The popup's "Copy Messages to Clipboard" and "Save Messages to File" submenus.
  void addExportMenus(QMenu *menu, fileinfoclass *document);

  TBRDQEForm &form_;
  Documents documents_;
  ResultsPane *pane_ = nullptr;
  mainwin::ValidationCommands validation_;
  mainwin::ResultsNavigation navigation_;
  mainwin::ResultsPopup popup_;
  mainwin::CheckerOptions checkers_;
  std::vector<QAction *> modeActions_;
  bool selecting_ = false;
};
