#pragma once
// The main window's validation commands without a window: validating the current or a given document (ValidateIt),
// the validation-mode items of the Validate menu and the default-mode submenu, Validate All with its counters and
// report, handing documents to the Batch Wizard, and the validation summary of the status bar. The engine run
// itself is validateDocument (editor/app); the window (qt/) implements ValidationHost and builds its menus from the
// item lists; tests drive the commands with a recording host.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class EditorGlobals;
class fileinfoclass;
struct EngineApi;

namespace mainwin {

class MainWindowModel;

// Flags of ValidationCommands::ValidateIt.
enum validateItFlags_t : uint32_t {
  vcCurrent = 0x1,        // the current document, its results shown
  vcGiven = 0x2,          // the given document: results imported, no summary
  vcEvenIfCurrent = 0x8,  // with vcGiven: that road even for the current document
  vcKeepFocus = 0x40,     // the jump to the first error or warning leaves the focus where it is
  vcStoreMode = 0x100,    // the mode is stored in the document
  vcNoOpenQuestion = 0x200, // no "Open a document now?" question for an empty current document
};

// Results of ValidateIt.
inline constexpr int32_t validateRan = 0;
inline constexpr int32_t validateEmptyDocument = 1;
inline constexpr int32_t validateNoState = -2;

// Validation modes besides the configuration's own (0 .. n-1).
inline constexpr int32_t modeLinksOnly = -2;
inline constexpr int32_t modeDefault = -1;
inline constexpr int32_t modeFull = 0;

// The mode named so is offered only while JavaScript Lint messages are on (configuration flag 1032 bit 0x10000).
inline constexpr std::u16string_view javaScriptLintModeName = u"JavaScript Lint messages only";
inline constexpr std::u16string_view fullModeCaption = u"Full (all message types)";
// The command that the "No checkable documents" dialog queues to open the File Types options page.
inline constexpr std::u16string_view cmdOpenFileTypesPage = u"-EditorOptionsOpenFileTypesPage";

// One item of the validation-mode list or of the default-mode submenu.
struct ModeItem {
  enum Kind : uint8_t { mode, submenu, separator };
  Kind kind = mode;
  std::u16string caption;
  std::u16string hint;
  std::u16string shortcut; // "Alt+1" ...; empty none
  int32_t value = 0;       // the mode (Tag)
  bool radio = false;
  bool checked = false;
};

// The Validate All report's counters.
struct ValidateAllCounts {
  uint64_t validated = 0;
  uint64_t notCheckable = 0;
  uint64_t withErrors = 0;
  uint64_t withWarnings = 0;
  int64_t errors = 0;
  int64_t warnings = 0;
};

// What the commands ask of the window.
class ValidationHost {
 public:
  virtual ~ValidationHost() = default;
  // The document of the current edit view's tab row (its tab 0 selected first when none is), or null.
  virtual fileinfoclass *currentDocument() = 0;
  // The open documents in the application's order.
  virtual std::vector<fileinfoclass *> openDocuments() = 0;
  virtual void selectDocument(fileinfoclass *document) = 0;
  // The open-document dialog.
  virtual void showOpenDialog() = 0;
  // Shows a document's results in the results window (view flags and go-to flags of the results refresh).
  virtual void refreshResults(fileinfoclass *document, uint32_t viewFlags, uint32_t gotoFlags) = 0;
  // A document that is not the current one took a new result: its tab and its Open Documents row follow it.
  virtual void documentResultsChanged(fileinfoclass *document) { (void)document; }
  // Every open document's view is drawn again (message-line highlighting changed).
  virtual void updateAllDocumentViews(uint32_t flags) { (void)flags; }
  virtual int32_t resultsPageInFront() const = 0;
  virtual void bringResultsPageToFront(int32_t page) = 0;
  // Starts checking the links of the current document (flags of the link check start).
  virtual void startLinkCheck(uint32_t flags) = 0;
  // Shows the Batch Wizard and hands it the documents.
  virtual void runBatchWizard(const std::vector<fileinfoclass *> &documents) = 0;
  // Repaints the window (Validate All, every fifth document).
  virtual void repaint() {}
  // The window's token as the owner of dialogs.
  virtual const void *ownerToken() const { return nullptr; }
  // The application state the window was made in (null without one: nothing is validated).
  virtual EditorGlobals *appState() const = 0;
};

// Whether a document holds nothing but white space (or has no edit document).
bool isBlankDocument(const fileinfoclass *document);
// Whether Validate All and the Batch Wizard take the document: a checkable file type, or a result already.
bool isCheckableDocument(const fileinfoclass *document);

// The validation summary of a result: "[PARTIAL VALIDATION] " when partial, then the four counts.
std::u16string validationSummaryText(int64_t errors, int64_t warnings, int64_t messages, int64_t comments,
                                     bool partial);
// The Validate All report, one line per counter ("3 documents validated\n" ...).
std::u16string validateAllReport(const ValidateAllCounts &counts);
// The report as one status line: "Validate All Results: 3 documents validated, ...".
std::u16string validateAllStatusLine(std::u16string_view report);

class ValidationCommands {
 public:
  // engine: the bound exports the commands call (the editor's binding, or a test's table).
  ValidationCommands(MainWindowModel &window, ValidationHost &host, const EngineApi &engine)
      : window_(window), host_(host), engine_(engine) {}

  // The window or the application is shutting down.
  bool closing() const;

  // Validates the current document (vcCurrent) or a given one (vcGiven) in a mode: validateRan, also when the
  // engine run failed; validateEmptyDocument; validateNoState while closing. A given document that is null throws.
  int32_t ValidateIt(fileinfoclass *document, int32_t mode, uint32_t flags);
  // F6 and the other plain validate commands.
  int32_t validateCurrent();
  // Validate All; the counters of the run.
  ValidateAllCounts validateAllDocuments();
  // which 1: the current document, 2: all open documents; any other value throws "2019010700".
  void validateWithBatchWizard(int32_t which);

  // The items of the Validate menu above its fixed commands: item 1, the default-mode submenu, a separator, Full,
  // the configuration's modes and (configuration integer 4006 bit 0x1) "&Link check only".
  std::vector<ModeItem> validationModeItems();
  // The default-mode submenu: Full (-1) and the configuration's modes.
  std::vector<ModeItem> defaultModeItems();
  // A mode item chosen: validate in that mode and store it; -2 then starts the link check with the Links tab.
  void validationModeItemClick(int32_t value);
  // A default-mode item chosen: above 0 names that mode the default, else Full.
  void defaultModeItemClick(int32_t value);

  // The summary of the current document in the status bar.
  void showValidationSummary();
  // View > Windows > "Re&sults" (F9): once ready, shows or hides the results window, shows the current document's
  // results and renews the message lines when whether they show depends on the results window.
  void viewWindowsResultsClick();
  bool bulkReload = false;        // set while every document is reloaded
  bool messageLinesShown = false; // message lines are highlighted now
  // The outcome of the last engine run that ValidateIt or Validate All started (validateDocument's result).
  int32_t lastRun() const { return lastRun_; }

 private:
  // The configuration's modes 1 .. n-1 that are offered: (index, name).
  std::vector<std::pair<int32_t, std::u16string>> offeredModes();
  void validateCurrentDocument(int32_t mode, uint32_t flags, uint32_t engineFlags);
  void emptyDocument(uint32_t flags);
  // The results window shown or hidden (its layout renewed), and the message lines renewed when whether they show
  // changed: the two halves of viewWindowsResultsClick, around its refresh.
  void toggleResultsWindow();
  void updateMessageLines();

  MainWindowModel &window_;
  ValidationHost &host_;
  const EngineApi &engine_;
  int32_t lastRun_ = 0;
};

} // namespace mainwin
