#pragma once
// What the editor's application layer uses of the main window: its status bar, its message box, the current
// document and its close query. The main window installs itself here when it is built and removes itself when it
// goes; model tests install a recording double. Callers check for null: before the window exists (start-up) and
// after it has gone (shutdown) there is none.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "editor/app/common/window_flags.h"

struct TaskDialogParams;
struct EditorMessage;
struct ResultsViews;
struct KindDetection;
class fileinfoclass;

namespace ui {
class EditorControl;
}

class MainWindowServices {
 public:
  virtual ~MainWindowServices() = default;

  // Shows a text in the status bar (the status flags of windowflags).
  virtual void setStatusBarText(std::u16string_view text, uint32_t flags) = 0;
  // The main window's message box (the box flags of windowflags): the answer of the pressed button. params may be
  // null.
  virtual int32_t messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                             std::u16string_view mainInstruction, TaskDialogParams *params) = 0;
  // The document of the active tab, or null.
  virtual fileinfoclass *getCurrentFileInfo() = 0;
  // Whether the main window is the application's active window (boxes are then shown through messageBox).
  virtual bool isActiveForm() const = 0;
  // With flag 1 tells the user that no messages are available.
  virtual void showNotAvailable(uint32_t /*flags*/) {}
  // Puts a text on the clipboard.
  virtual void copyTextToClipboard(std::u16string_view text) { (void)text; }
  // Raises (delta 1) or lowers (delta -1) the window's two busy counters together: they are raised while a modal
  // engine dialog or the exit query is open.
  virtual void changeBusyCounters(int32_t delta) { (void)delta; }
  // The point size of the window's font, and the pixels per inch of its results panel.
  static constexpr int32_t defaultFontPointSize = 9;
  virtual int32_t fontPointSize() const { return defaultFontPointSize; }
  virtual int32_t resultsPanelPpi() const { return 96; }

  // --- start-up, idle and closing (defaults do nothing, so a double overrides only what its test needs) ---------

  // The main window's token as the owner of engine dialogs and boxes.
  virtual int64_t windowToken() const { return 0; }
  // Waits up to maxMs for input and processes the pending events (the link-check wait at shutdown keeps the
  // interface alive with it; it never sleeps past an event).
  virtual void pumpEvents(uint32_t maxMs) { (void)maxMs; }
  // Closes all documents: 1 when the user cancelled (flags 24 normal close, 26 quit without questions, 11 second
  // pass).
  virtual int32_t closeAllFiles(uint32_t flags) {
    (void)flags;
    return 0;
  }
  // Writes the list of open documents.
  virtual void saveLastOpenFiles() {}
  // Whether the window is shown in its normal state (neither maximised, minimised nor full screen).
  virtual bool isVisibleNormal() const { return false; }
  // Hides the window.
  virtual void hideWindow() {}
  // The main window's own work at a step of the closing sequence.
  enum class ShutdownWork {
    closeTipWindow,           // the tip window, when open
    freeDownloads,            // the pending update-check and document downloads
    takeEditorFont,           // the current editor font into the view settings
    takePlacement,            // its placement into the stored placement (when visible in its normal state)
    saveToolBars,             // the tool bar layout; its pending timer and one auxiliary object freed
    savePanelStates,          // panel states, search and replace histories
    destroyDeferredDocuments, // the deferred documents; the printer options stored
    detachDocuments,          // event handling detached from the documents; the Editor Options dialog freed
    saveViews,                // link columns, shell list widths, focus-line timers, result objects, scratch pads
    keepLayout,               // results panel height, main window placement, drag-and-drop window, shell folders
    saveRecentLists,          // recent documents and folders
    keepSplitters,            // splitter positions; the inserter records emptied
    destroyDocumentStates,    // every document state destroyed
  };
  virtual void shutdownWork(ShutdownWork work) { (void)work; }

  // --- validating and tools (defaults: no cursor, no summary, no main edit view, no replacement) -----------------

  // The screen cursor by the class library's numbers (0 the default, -11 the hourglass).
  static constexpr int32_t hourglassCursor = -11;
  virtual int32_t screenCursor() const { return 0; }
  virtual void setScreenCursor(int32_t cursor) { (void)cursor; }
  // Shows the summary of document's last validation.
  virtual void showValidationSummary(fileinfoclass *document) { (void)document; }
  // The main edit view when it shows document, else null.
  virtual ui::EditorControl *mainEditViewOf(fileinfoclass *document) {
    (void)document;
    return nullptr;
  }
  // A tool's new version of a document: the window puts replacement into old's tab, selects it and hands old back
  // to the caller. Null when the window keeps no such document (replacement is then destroyed).
  virtual std::unique_ptr<fileinfoclass> exchangeDocumentState(fileinfoclass &old,
                                                               std::unique_ptr<fileinfoclass> replacement);

  // --- results views (defaults: none) ---------------------------------------------------------------------------

  // The views of the results window that the document fills write to, or null.
  virtual ResultsViews *resultsViews() { return nullptr; }
  // Repaints every edit view that shows document (its line styles changed).
  virtual void repaintDocumentViews(fileinfoclass *document) { (void)document; }
  // The document's results were cleared: the results views that show them (lists, trees, the Links list) are
  // emptied and the message details box keeps only its separator.
  virtual void forgetResults(fileinfoclass *document) { (void)document; }
  // Brings the editors page to the front.
  virtual void showEditorsPage() {}
  // Moves view's caret to offset and shows it: a line outside the shown ones comes into the middle of the view.
  virtual void gotoEditOffset(ui::EditorControl *view, int64_t offset);
  // Searches the active document for pattern (a regular expression) with the search flags, message being the
  // search's message and stateText its state.
  virtual void searchText(EditorMessage *message, std::u16string_view stateText, std::u16string_view pattern,
                          uint32_t searchFlags) {
    (void)message, (void)stateText, (void)pattern, (void)searchFlags;
  }
  // The page of the results page control in front (resultspage in message_views.h), and bringing one forward.
  virtual int32_t resultsPageInFront() const { return -1; }
  virtual void bringResultsPageToFront(int32_t page) { (void)page; }
  // Whether a results page's tab is shown.
  virtual bool isResultsTabVisible(int32_t page) const {
    (void)page;
    return true;
  }
  // Whether the editors page is in front (or the document tab control is in one of its special modes).
  virtual bool isEditorsPageInFront() const { return true; }
  // The results views show their contents again after a fill.
  virtual void refreshResultsViews() {}
  // The message selected in a results view, by its view code (viewcode in message_views.h), or null.
  virtual EditorMessage *getSelectedMessage(int32_t viewCode) {
    (void)viewCode;
    return nullptr;
  }
  // Goes to the next message of a results list (gotoflag in message_views.h); sender is the control that asks.
  virtual void gotoMessage(const void *sender, uint32_t flags) { (void)sender, (void)flags; }
  // The document's saved state changed: its tab and its Open Documents row are shown again.
  virtual void documentModifiedStateChanged(fileinfoclass *document) { (void)document; }

  // --- document kinds (defaults: no file-type table, nothing to renew) ------------------------------------------

  // Fills how with the window's file-type table and the key of the editor's default parser.
  virtual void kindDetection(KindDetection &how) const { (void)how; }
  // A document's kind was decided (fileinfoclass::detectKind): its edit document takes the kind's syntax and colour
  // schemes (the dark ones under the interface styles 1 to 3) and the longest line to parse, and its Open Documents
  // row, its tab and the views that show it (its message lines) are renewed.
  virtual void documentKindDecided(fileinfoclass *document) { (void)document; }

  // --- downloads -------------------------------------------------------------------------------------------------

  // What a download the caller waits for brought back.
  struct WaitedDownload {
    int32_t result = -1;          // 0 the request succeeded, negative a failure (already reported)
    std::string body;             // the document
    std::u16string charset;       // of the answer's Content-Type
    std::u16string mediaType;
    std::u16string responseText;  // the answer's header lines, one a line
  };
  // Downloads address in the progress window and waits for the end (the window and the Batch Wizard window
  // disabled meanwhile, the events processed every 100 ms). Without a window nothing is downloaded (result -1).
  virtual WaitedDownload downloadAndWait(std::u16string_view address) {
    (void)address;
    return {};
  }
};

// The installed main window, or null.
MainWindowServices *mainWindowServices();
void setMainWindowServices(MainWindowServices *window);

// Says in the main window's box that a command cannot run because what it needs is not built in this version
// (what: "the Find dialog"). Nothing is shown without a main window.
void showNotBuiltBox(std::u16string_view what);
