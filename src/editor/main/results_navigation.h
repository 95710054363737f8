#pragma once
// The results window's logic without a window: which tabs are shown, going from a message of a list or tree to its
// place in the text (with the 750 ms rule that keeps a selection and the click after it from moving the caret
// twice), the next and previous message commands, hiding the whole window from its tab's close button, and the
// Message Window with its lock. The lists and trees are the document's ResultsViews (editor/app/common/message_views.h);
// a tree's rows are its nodes in order, each category followed by its messages. The window implements
// ResultsHost; tests record it.
#include <cstdint>
#include <vector>

class fileinfoclass;
struct EditorMessage;
struct ResultsViews;

namespace mainwin {

class MainWindowModel;
struct WindowOptions;
class ValidationCommands;

// The 750 ms rule.
inline constexpr uint64_t sameMessageMs = 750;
// The time set back when a text search of the message was started (it can be chosen again after 250 ms).
inline constexpr uint64_t searchSetBackMs = 500;

// Flags of showMessageInDocument.
enum showMessageFlags_t : uint32_t {
  smShowOnly = 0x8, // the Message Window only; the caret stays
};

// How a view was clicked.
inline constexpr int32_t clickSingle = 1;
inline constexpr int32_t clickDouble = 2;

class ResultsHost {
 public:
  virtual ~ResultsHost() = default;
  virtual fileinfoclass *currentDocument() = 0;
  // The lists and trees as the current document filled them.
  virtual ResultsViews &views() = 0;
  virtual int32_t resultsPageInFront() const = 0;
  virtual void bringResultsPageToFront(int32_t page) = 0;
  virtual bool isResultsTabVisible(int32_t page) const = 0;
  virtual void setResultsTabVisible(int32_t page, bool visible) = 0;
  // The selected row of a page's list or tree (-1 none), and selecting one (made visible; the window then reports
  // the new selection through ResultsNavigation::rowSelected as a view does).
  virtual int32_t selectedRow(int32_t page) const = 0;
  virtual void selectRow(int32_t page, int32_t row) = 0;
  virtual void scrollToFirstRow(int32_t page) { (void)page; }
  virtual void focusEditor() = 0;
  // A message was gone to: the Message Window shows its details.
  virtual void messageShown() {}
  // Shows a document's results in the results window (view flags and go-to flags of the results refresh).
  virtual void refreshResults(fileinfoclass *document, uint32_t viewFlags, uint32_t gotoFlags) = 0;
  virtual const void *ownerToken() const { return nullptr; }
};

// One row of a page: its message (none for a category or the "No messages for this line." item) and its level (0
// a category node, 1 a message node; list rows are level 1).
struct ResultsRow {
  EditorMessage *message = nullptr;
  int32_t level = 1;
};

// Whether a tab's option bit shows it (the tabs that are always shown: true), for the check marks of View >
// Windows > "Results Window &Tabs".
bool resultsTabShown(WindowOptions &options, int32_t page);

// The rows of a page's list or tree; empty for a page without one.
std::vector<ResultsRow> resultsRows(const ResultsViews &views, int32_t page);

class ResultsNavigation {
 public:
  ResultsNavigation(MainWindowModel &window, ResultsHost &host, ValidationCommands &validation)
      : window_(window), host_(host), validation_(validation) {}

  // Goes to a message in the current document (null: nothing), smShowOnly leaving the caret.
  void showMessageInDocument(EditorMessage *message, uint32_t flags);
  void showDocumentMessage(fileinfoclass *document, EditorMessage *message, uint32_t flags);
  // A row of a page became selected (arrow keys, a click, or selectRow).
  void rowSelected(int32_t page, int32_t row);
  // A click (clickSingle) or double click / Enter (clickDouble) on a page's view.
  void resultsViewClick(int32_t page, int32_t how);
  // The selected message of the page in front, or null.
  EditorMessage *getActivePageMessage();
  // The views were emptied: the last message gone to is no longer known.
  void forgetMessages() { lastMessage_ = nullptr; }

  // Next message (gotoflag bits of editor/app/common/message_views.h) and previous message.
  void gotoMessage(uint32_t flags);
  void gotoNextListMessage(int32_t page, uint32_t flags);
  void gotoPreviousListMessage(int32_t page);
  void previousMessage();

  // The tabs: shown by their option bits; a hidden tab that was in front gives way to Main.
  void updateResultsTabs();
  // Flips a tab's bit (Warnings, Line, Grouped, Access, CSS, Links, Structure, Scratch by its page) and updates.
  void toggleResultsTab(int32_t page);
  // "All &Tabs": every tab bit but Warnings'.
  void showAllTabs();
  // The tab close button: the tab stays, the whole results window is hidden.
  void resultsPageControlClose();
  // The results popup's "&Refresh View": once ready, the message lines read again from the document's marks, the
  // results shown again and the focus given to the edit view. "&Clear Results": the current document's results
  // cleared (and the views emptied), then the focus to the edit view.
  void refreshViewClick();
  void clearResultsClick();
  // "&Hide Results Window": once ready, hides the results window and gives the focus to the edit view.
  void hideResultsWindowClick();
  // "Next Results Window Tab" (direction 1) and "Previous Results Window Tab" (-1): once ready, the next shown tab
  // in the tabs' order, after the last the first; a hidden results window is shown instead.
  void stepResultsPage(int32_t direction);

  // The Message Window: whether it may close now (the lock asks), and its View command.
  bool canCloseMessageWindow();
  void viewMessageClick();
  // "Always Show Message Window (Lock)": flips the lock; turned on while the Message Window is hidden, it shows it.
  void alwaysShowMessageWindowClick();

 private:
  void noMessages();
  void gotoTreeMessage(int32_t page, uint32_t flags);
  bool acceptable(const EditorMessage *message, uint32_t flags) const;

  MainWindowModel &window_;
  ResultsHost &host_;
  ValidationCommands &validation_;
  const EditorMessage *lastMessage_ = nullptr;
  uint64_t lastMessageTick_ = 0;
};

} // namespace mainwin
