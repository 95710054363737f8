#pragma once
// The validation commands' tests: a window double that holds documents and the results views (it is the
// validation, results and popup host and the application layer's main window), a dialog recorder that also ticks
// check boxes, and the built engine library loaded once for the test program.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/state/editor_globals.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/common/message_views.h"
#include "editor/main/checker_options.h"
#include "editor/main/results_navigation.h"
#include "editor/main/results_popup.h"
#include "editor/main/validation_commands.h"
#include "main_window_fixture.h"
#include "platform/dialog.h"

namespace mainwin_test {

class ValidationWindow : public mainwin::ValidationHost,
                         public mainwin::ResultsHost,
                         public mainwin::PopupHost,
                         public MainWindowServices {
 public:
  ValidationWindow();
  ~ValidationWindow() override;

  // Opens a document with the text (kind 1, a page) and makes it current.
  fileinfoclass *open(std::u16string_view text, std::u16string name = u"page.html", int32_t kind = 1);
  // Opens a file of the tests' data folder.
  fileinfoclass *openFixture(const char *name);

  std::vector<std::unique_ptr<fileinfoclass>> documents;
  fileinfoclass *current = nullptr;
  ResultsViews resultViews;
  int32_t front = resultspage::main;
  std::vector<bool> tabVisible = std::vector<bool>(11, true);
  std::vector<int32_t> selected = std::vector<int32_t>(11, -1);
  mainwin::ResultsNavigation *navigation = nullptr; // told of selections, as a view tells it

  // Recorded.
  int32_t openDialogs = 0;
  int32_t focusCount = 0;
  int32_t refreshes = 0;
  std::vector<uint32_t> linkChecks;
  std::vector<std::vector<fileinfoclass *>> batchRuns;
  std::vector<std::u16string> notes;
  std::vector<std::u16string> exportTabs;
  int32_t saveAsCount = 0;
  bool saveAsConfirmed = false;
  std::u16string savedText; // what a confirmed Save As wrote
  std::u16string clipboard;

  // ValidationHost and ResultsHost.
  fileinfoclass *currentDocument() override { return current; }
  std::vector<fileinfoclass *> openDocuments() override;
  void selectDocument(fileinfoclass *document) override { current = document; }
  void showOpenDialog() override { ++openDialogs; }
  void refreshResults(fileinfoclass *document, uint32_t viewFlags, uint32_t gotoFlags) override;
  int32_t resultsPageInFront() const override { return front; }
  void bringResultsPageToFront(int32_t page) override { front = page; }
  void startLinkCheck(uint32_t flags) override { linkChecks.push_back(flags); }
  void runBatchWizard(const std::vector<fileinfoclass *> &list) override { batchRuns.push_back(list); }
  // The application state the test made, if any.
  EditorGlobals *appState() const override { return editorGlobals(); }
  ResultsViews &views() override { return resultViews; }
  bool isResultsTabVisible(int32_t page) const override { return tabVisible[static_cast<size_t>(page)]; }
  void setResultsTabVisible(int32_t page, bool visible) override { tabVisible[static_cast<size_t>(page)] = visible; }
  int32_t selectedRow(int32_t page) const override { return selected[static_cast<size_t>(page)]; }
  void selectRow(int32_t page, int32_t row) override;
  void focusEditor() override { ++focusCount; }

  // PopupHost.
  void showFilterChangeNote(std::u16string_view text) override { notes.emplace_back(text); }
  void openCheckerOptions(int32_t pageFlags) override { optionPages.push_back(pageFlags); }
  std::vector<int32_t> optionPages;
  fileinfoclass *openExportDocument(int32_t kind, std::u16string_view name) override;
  void saveDocumentAs(fileinfoclass *document) override;

  // MainWindowServices.
  void setStatusBarText(std::u16string_view, uint32_t) override {}
  int32_t messageBox(std::u16string_view, std::u16string_view, uint32_t, std::u16string_view,
                     TaskDialogParams *) override {
    return 0;
  }
  fileinfoclass *getCurrentFileInfo() override { return current; }
  void copyTextToClipboard(std::u16string_view text) override { clipboard = text; }
  bool isActiveForm() const override { return false; }
  ResultsViews *resultsViews() override { return &resultViews; }
  ui::EditorControl *mainEditViewOf(fileinfoclass *document) override {
    return document == current && document ? document->editDocument.get() : nullptr;
  }

  // The caret's 1-based line in the current document.
  int64_t caretLine() const;
};

// Every task dialog shown; answers and check-box states are scripted in order (then the default button, the box
// as it started).
struct TickingDialogs {
  std::vector<dialog::TaskDialogRequest> shown;
  std::deque<int> answers;
  std::deque<bool> ticks;
  TickingDialogs();
  ~TickingDialogs();
  bool any(std::u16string_view titleOrInstruction) const;
};

} // namespace mainwin_test
