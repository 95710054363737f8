#pragma once
// The main window's logic without a window: the idle dispatcher that spreads the start-up over the first idle calls
// and works off the command queue, the two timers, the layout refresh's decisions and the results window's height.
// The view (qt/) implements MainWindowHost and calls runIdle() when the event loop goes idle, timer1Timer() and
// fiveMinuteTimerTimer() from its timers; tests call them directly with a fixed clock (sysclock).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/string_array.h"
#include "editor/app/common/command_queue.h"
#include "editor/main/recovery_copies.h"
#include "editor/main/status_text.h"

class EditorGlobals;
class fileinfoclass;

namespace mainwin {

// The window drains the application's command queue.
using editor::CommandQueue;
using editor::QueuedCommand;
using editor::cmdOpen;
using editor::cmdQuit;
using editor::isCommand;
using editor::queueInternal;

// Names of the commands the window itself runs.
inline constexpr std::u16string_view cmdShowStartupTips = u"-ShowStartupTips";
// The TipFlags2 bit of the start-up notice for a program run with administrator rights (root).
inline constexpr uint32_t tipElevated = 0x20;
inline constexpr std::u16string_view cmdResultsTabTip = u"-IFACETIPFLAGRESULTSMESSAGETAB";
inline constexpr std::u16string_view cmdFullScreenTip = u"-IFACETIPFLAGFULLSCREEN";
inline constexpr std::u16string_view cmdBrowserTips = u"-IFACETIPFLAGINTEGRATEDBROWSER";
inline constexpr std::u16string_view cmdMaximiseBrowserPanel = u"-MaximizeWebBrowserPanelSPX";
inline constexpr std::u16string_view cmdCheckFileTimes = u"-CheckForFileTimeChangeEx";

// The option words the window reads (fields of the editor's settings records).
struct WindowOptions {
  uint32_t flags40 = 0;        // Editor\Interface Flags40
  uint32_t flags2V45 = 0;
  uint32_t flags3 = 0;
  uint32_t flags4 = 0;
  uint32_t flags5 = 0;
  uint32_t flags6 = 0;
  uint32_t tipFlags = 0;
  uint32_t tipFlags2 = 0;
  uint32_t optionsFlags40 = 0; // Editor\Options Flags40
  int32_t horzSplit1Position = 0; // height of the results window, 96-dpi units
};

// The window's option words from the editor's settings records, and back into them (before the shutdown writes the
// settings): the window works on its own copy while it lives.
WindowOptions windowOptionsOf(const EditorGlobals &globals);
void keepWindowOptions(const WindowOptions &options, EditorGlobals &globals);
// The window keeps its own copy of the option words; a switch that code outside the window reads from the stored
// record changes the copy and the record (when there is one) alike, so that neither overwrites the other when the
// settings are written.
inline void setBoth(uint32_t &copy, uint32_t *stored, uint32_t bit, bool on) {
  copy = on ? copy | bit : copy & ~bit;
  if (stored) *stored = on ? *stored | bit : *stored & ~bit;
}
// Whether the edit views colour the lines that carry messages: message-line highlighting is on, the window is not
// closing, and the lines show also while the results window is hidden unless the option asks for it to be shown.
bool messageLinesActive(const WindowOptions &options, bool closing);
// The mode bits that the application state gives the window at start (modeSettingsRead, modeQuietStart,
// modeStartMinimised).
uint32_t startModeOf(const EditorGlobals &globals);

// A document of the first tab row, as the five-minute save and the quit's recovery copies see it.
struct OpenDocumentInfo {
  std::u16string fileName; // empty: never saved
  int32_t codePage = 0;
  bool modified = false;
  std::u16string text;     // read only for modified documents
};

// What the layout refresh shows: the panels, bars and view settings that the option words ask for.
struct LayoutPlan {
  bool viewsOnly = false; // only the edit-view settings and the view buttons
  bool wordWrap = false;
  bool lineNumbers = false;
  bool gutter = false;
  bool wrapRuler = false;
  bool wrapAtMargin = false; // with word wrap, at the right margin line
  bool wrapSymbol = false;   // wrapped lines marked in the gutter
  bool mainToolbar = false;
  bool fileToolbar = false;
  bool editorToolbar = false;
  bool messagePanel = false;
  bool structurePanel = false;
  bool openDocumentsPanel = false;
  bool shell1Panel = false;
  bool shell2Panel = false;
  bool linksPanel = false;
  bool statusBar = false;
  bool splitView = false;
  bool splitStacked = false;
  bool fullScreen = false;
};

// Window states.
enum windowState_t : int32_t { stateNormal = 0, stateMinimised = 1, stateMaximised = 2 };

// What the model asks of the window.
class MainWindowHost : public StatusSink {
 public:
  // The close query (the editor's exit routine decides); quit: closing on a quit request, which asks nothing.
  virtual void closeWindow(bool quit) = 0;
  virtual void enableQuitTimer() = 0;
  virtual void enableFiveMinuteTimer() = 0;
  virtual void setBusyCursor(bool busy) = 0;
  virtual void setSplashStatus(std::u16string_view) {}
  virtual void closeSplash() {}
  // The dynamic-help button at the end of the menu bar.
  virtual void addDynamicHelpButton() = 0;
  // A one-time tip: shown when the bit is set in the word; the tip may clear it.
  virtual void showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) = 0;
  virtual bool runningElevated() const = 0;
  // A modal window (a box, a dialog, a tip) is open: a notice of the idle steps waits until it has closed.
  virtual bool modalWindowOpen() const { return false; }
  virtual void navigateBrowserStartPage() {}
  virtual void minimiseApplication() {}
  virtual void allowToolbarDragging(bool) {}
  virtual void saveWindowPlacement() {}
  virtual void runQuickUpdateCheck() {}
  // The recent lists and the tool-bar layout of the five-minute save.
  virtual void saveRecentLists() {}
  // Saves the scratch pads when they are kept in files, were loaded in this run and are modified.
  virtual void saveScratchPads() {}
  virtual void saveInterfacePositions() {}
  // Gives the window the palette and colours of a style (0 normal, 1 dark, 2 slate gray, 3 glow).
  virtual void applyPalette(int32_t) {}
  // Renews the enabled state of the commands (at most every 600 ms).
  virtual void updateCommandStates() = 0;
  // Every fifth idle call: renews the caret panel when a caret move waited for it.
  virtual void idleEveryFifth() {}
  // Whether input of any kind waits in the thread's queue (an idle call of the window's event loop comes only when
  // the loop is about to wait, so none does).
  virtual bool inputPending() const { return false; }
  // Checks one document for changes on disk (checkFileChangedOnDisk's modes).
  virtual void checkFileChangedOnDisk(fileinfoclass *document, uint32_t mode) { (void)document, (void)mode; }
  // A queued command that the window model does not run itself.
  virtual void runCommand(const QueuedCommand &command) = 0;

  // Documents.
  // Opens a document in a tab (the document-tab request): 0 opened, 2 or 5 stop, others skip this one.
  virtual int32_t openDocument(std::u16string_view fileName, int32_t codePage, uint32_t requestFlags) = 0;
  // Opens a recovery copy as a modified document that keeps the copy's file name.
  virtual void openRecoveredDocument(const RecoveryDocument &document) = 0;
  // The documents of the first tab row in tab order.
  virtual std::vector<OpenDocumentInfo> firstRowDocuments() = 0;
  // Every open modified document, with its text.
  virtual std::vector<OpenDocumentInfo> modifiedDocuments() = 0;
  virtual void selectFirstTabs() {}
  // A tab row without tabs gets a blank document.
  virtual void updateTabControls() {}
  virtual TitleDocument titleDocument() = 0;

  // Layout.
  virtual int32_t windowState() const = 0;
  virtual void setWindowState(int32_t state) = 0;
  virtual void setFullScreen(bool on) = 0;
  virtual void applyLayout(const LayoutPlan &plan) = 0;
  virtual bool resultsWindowVisible() const = 0;
  // Shows the results window with the height in pixels, or hides it (height 0).
  virtual void setResultsWindow(bool visible, int32_t heightPx) = 0;
  // The results window's height and the height of its area, in 96-dpi units.
  virtual int32_t resultsHeight96() const = 0;
  virtual int32_t resultsAreaHeight96() const = 0;
  // The window's pixels per inch.
  virtual int32_t ppi() const = 0;
};

// The registry keys the model reads and writes, below the product's key.
inline constexpr std::u16string_view keyLastOpenFiles = u"Editor\\LastOpenFiles";
inline constexpr std::u16string_view keySearchStrings = u"Editor\\SearchStrings";
inline constexpr std::u16string_view keyReplaceStrings = u"Editor\\ReplaceStrings";
inline constexpr std::u16string_view keyEditor = u"Editor";
inline constexpr std::u16string_view valueReopeningLastDocs = u"ReopeningLastDocs";

class MainWindowModel {
 public:
  // queue: the application's command queue, which the window drains and adds its own commands to.
  MainWindowModel(MainWindowHost &host, CommandQueue &queue);
  ~MainWindowModel();

  MainWindowHost &host() { return host_; }
  StatusBarModel &status() { return status_; }
  CommandQueue &queue() { return queue_; }
  WindowOptions &options() { return options_; }

  // The application state the window reads.
  uint32_t mode = 0;          // modeFlags_t
  bool ready = false;         // set by the first idle step
  bool shuttingDown = false;  // set by the exit routine
  bool layoutAllowed = false; // set at the end of construction
  int32_t fullScreenState = 0;
  int32_t windowStateBeforeFullScreen = stateNormal;
  int32_t style = 0;

  // A command from another instance of this user's editor: "-Quit" sets the quit flag at once, every other command
  // waits in the queue. senderUid is the user id the channel saw at its end; another user's command is refused
  // (false).
  bool receiveCommand(const QueuedCommand &command, uint32_t senderUid);

  // The end of the window's construction: the layout is allowed and refreshed in full (without navigating the
  // browser), and with full screen stored as on the full-screen tip is queued.
  void finishConstruction();

  // Applies the current style (flag 2: at once). Without flag 2 a requested style (not negative) that differs from
  // the current one is only announced: it takes effect at the next start. True when the style was applied.
  bool applyStyle(uint32_t flags, int32_t requestedStyle);

  // --- idle work and timers --------------------------------------------------------------------------------------
  void runIdle();
  void timer1Timer();
  void fiveMinuteTimerTimer();
  // Works off the waiting commands. While the Batch Wizard is busy, every entry goes to its own queue.
  void processQueuedCommands();
  // Called by a command while the queue is worked off: the rest waits for the next idle call.
  void stopDraining() { stopDraining_ = true; }
  uint64_t idleCount() const { return idleCount_; }
  // The documents still to be checked for changes on disk, one per idle call while no input waits, the last first
  // ("-CheckForFileTimeChangeEx" fills the list); a document that closes leaves it.
  void queueDiskChecks(std::vector<fileinfoclass *> documents) { diskChecks_ = std::move(documents); }
  void forgetDiskCheck(const fileinfoclass *document);
  size_t pendingDiskChecks() const { return diskChecks_.size(); }
  uint64_t fiveMinuteTicks() const { return fiveMinuteTicks_; }
  uint32_t interfaceFlags = 0; // windowFlags_t

  // --- start-up steps ---------------------------------------------------------------------------------------------
  void goFirstTimeIdleStuff();
  void goSecondTimeIdleStuff();
  void goThirdTimeIdleStuff();
  void go5TimeIdleStuff();
  void go10TimeIdleStuff();
  // The notice of a run with administrator rights, once no modal window is open.
  void showElevatedNoticeWhenFree();
  // The tick count (ms) at the end of the first idle step: moves and resizes soon after it come from restoring the
  // layout.
  uint64_t startTick() const { return startTick_; }
  // The status and the busy count of the reopening.
  int64_t busyCount() const { return busyCount_; }
  // Long operations over many documents and modal dialogs raise it (1) and lower it (-1) again.
  void changeBusy(int32_t delta) { busyCount_ += delta; }
  // When the close query has accepted: the busy count stays at 100.
  void closingAccepted() { busyCount_ = 100; }

  // --- lists --------------------------------------------------------------------------------------------------------
  void saveLastOpenFiles(uint32_t flags);
  void loadSearchHistory();
  void saveSearchHistory(uint32_t flags);
  StringArrayStore searchHistory;
  StringArrayStore replaceHistory;

  // --- layout --------------------------------------------------------------------------------------------------------
  void updateLayout(uint32_t flags);
  // show: -1 keep, 0 hide, 1 show; force: flag 1.
  void showResultsWindow(int32_t show, uint32_t flags);
  // The splitter above the results window was moved: the results height kept within its bounds (stored at 96 dpi)
  // and shown so. Nothing while closing or while the results window is hidden.
  void resultsSplitterMoved();
  // The results height to show for a stored one (96-dpi units): at least 200, and above that at most 85 percent of
  // the area.
  static int32_t resultsHeightFor(int32_t stored, int32_t areaHeight);

  // --- title ---------------------------------------------------------------------------------------------------------
  std::u16string buildTitleBarText();
  void updateCaption(uint32_t flags);

  // --- quitting ---------------------------------------------------------------------------------------------------
  // The quit's close: every modified document is copied first, then the window closes without asking.
  void closeForQuit();
  // Offers the copies left by a quit; called by the first idle step.
  void offerRecoveryCopies();

 private:
  void reopenLastDocuments();
  void updateCommandStatesThrottled();

  MainWindowHost &host_;
  StatusBarModel status_;
  CommandQueue &queue_;
  WindowOptions options_;
  uint64_t idleCount_ = 0;
  std::vector<fileinfoclass *> diskChecks_;
  bool stopDraining_ = false;
  uint64_t fiveMinuteTicks_ = 0;
  uint64_t startTick_ = 0;
  uint64_t lastCommandStates_ = 0;
  bool commandStatesRan_ = false;
  bool elevatedNoticePending_ = false;
  int64_t busyCount_ = 0;
  bool dynamicHelpAdded_ = false;
  std::unique_ptr<StringArrayStore> lastSavedOpenFiles_;
};

} // namespace mainwin
