#pragma once
// The main window's document commands without a window: saving (one document, Save As, copies, Save All with one
// encoding for every document), closing (one document, all of them, the complete ones), and the documents' life on
// disk (the changed-on-disk questions, reloading, the document panels of the status bar).
//
// Documents are addressed by identity (their fileinfoclass), never by their place in the document array; a tab row
// is a row number of DocumentTabs (-1: the current row). Questions are task dialogs of the dialog service; the save
// and the encoding dialog are the window's (the host's), so tests script all of them. Times come from sysclock.
//
// Writing goes through fileinfoclass: a new file in the target folder renamed over the old one, with the old one's
// mode; a failed write leaves the old file whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/app/documents/fileinfoclass.h"

namespace mainwin {

class DocumentTabs;

// Flags of saveFileTab.
enum saveFlags_t : uint32_t {
  saveAs = 0x1,              // always ask for a name
  saveIfNeeded = 0x2,        // skip a named, unmodified document (unless a Save All encoding is in force)
  saveNoDiskCheck = 0x4,     // no changed-on-disk question
  saveSkipReadOnly = 0x8,    // skip read-only documents
  saveCopy = 0x10,           // Save Copy/Backup: ask for a second name, write a copy
  saveCopyNow = 0x20,        // write the copy to the stored copy name
  saveWithEncoding = 0x40,   // show the encoding dialog
  saveAfterNaming = 0x80,    // the write that follows a name choice
  saveAllOneEncoding = 0x100, // Save All with one encoding
};

// Results of saveFileTab.
enum saveResult_t : int32_t {
  saveDone = 0,
  saveCancelled = 1,
  saveNoDocument = -1,
  saveTabNotUpdated = -2,
  saveNoRow = -3,
  saveNotReady = -5,
  saveWriteFailed = -6,
  saveNotInRow = -7,
};

// Flags of closeFileTab.
enum closeFlags_t : uint32_t {
  closeOfferCancel = 0x1,
  closeNoQuestion = 0x2,     // changes are lost
  closeNoStatus = 0x4,
  closeNoNeighbour = 0x10,   // no selection flag 2 before asking, no reselection afterwards
  closeNoPreview = 0x20,
  closeNoRefresh = 0x40,
  closeSilent = 0x1000,
  closeQuietSelect = 0x2000,
  closeSaveFirst = 0x4000,   // save without asking, then close
  closeOfferAll = 0x8000,    // "Save &All" and "Save N&one"
  closeKeepOpen = 0x10000,   // ask and save only
};

// Results of closeFileTab.
enum closeResult_t : int32_t {
  closeClosed = 0,
  closeCancelled = 1,
  closeNotReady = 2,
  closeSavedAll = 3,         // "Save &All"
  closeSavedNone = 4,        // a confirmed "Save N&one"
  closeNoRow = -1,
  closeNoDocument = -2,
  closeSaveFailed = -3,
  closeNoIndex = -7,
  closeException = -9,
};

// Flags of closeAllTabFiles.
enum closeTabsFlags_t : uint32_t {
  closeTabsNoRefresh = 0x1,  // the tab controls are not renewed afterwards
  closeTabsNoQuestion = 0x4, // changes are lost
  closeTabsKeepOpen = 0x10,  // ask and save only
};

// Flags of closeAllFiles.
enum closeAllFlags_t : uint32_t {
  closeAllNoQuestion = 0x2,
  closeAllNoRefresh = 0x8,
  closeAllKeepOpen = 0x10,
};

// Whether File > Reload can reload the document: it has a file (or a web address) to load from.
bool canReload(const fileinfoclass &document);

// Modes of checkFileChangedOnDisk.
enum diskCheckMode_t : uint32_t {
  diskOnlyCheck = 0x1,
  diskOfferReloadAll = 0x2,
  diskWalkAfterReloadAll = 0x4,
  diskOfferCancel = 0x10,
  diskOfferNoPrompts = 0x20,
  diskAllDocuments = 0x40,
};

// Bits of the changed-flags word of checkFileChangedOnDisk.
enum diskWord_t : uint32_t {
  diskReloadAll = 0x1,   // in: reload without asking; out: "Reload &All" chosen
  diskAcceptTime = 0x2,  // in: accept the file's new time
  diskCancelled = 0x4,
  diskReloaded = 0x8,
  diskNoPrompts = 0x10,
};

// Results of checkFileChangedOnDisk.
enum diskResult_t : int32_t {
  diskNothing = 0,
  diskChanged = 1,
  diskReloadedDocument = 2,
  diskEditorClosing = 3,
};

// Flags of reloadDocument.
enum reloadFlags_t : uint32_t {
  reloadOfferCancel = 0x1, // the "lose changes" question offers Cancel
  reloadNoSummary = 0x8,   // the revalidation after the reload shows no results and no summary, even when current
};

// Results of reloadDocument.
enum reloadResult_t : int32_t {
  reloadDone = 0,
  reloadNoDocument = 1,
  reloadRefused = 2,
  reloadDeclined = 3,
  reloadCancelled = 4,
  reloadFromBrowser = 5,
  reloadFailed = 6,          // the reload failed (its box was shown); the document is as it was
};

// Flags of reloadAllDocuments.
enum reloadAllFlags_t : uint32_t {
  reloadChangedOnly = 0x1,
  reloadCountOneMore = 0x2,
  reloadAskEach = 0x4,
  reloadNoReselect = 0x8,
};

// Flags of updateDocumentStatus.
enum documentStatusFlags_t : uint32_t {
  statusShowChanged = 0x1,
  statusShowUnchanged = 0x2,
  statusChoose = 0x4,
  statusInsertMode = 0x8,
  statusPosition = 0x10,
  statusShowReadOnly = 0x20,
  statusCurrentDocument = 0x40,
  statusEmpty = 0x80,
  statusGone = 0x100,
  statusShowGone = 0x200,
  statusDocumentPanels = statusChoose | statusInsertMode | statusPosition,
};

// The status bar's panels of the document.
inline constexpr int32_t panelPosition = 0;
inline constexpr int32_t panelInsertMode = 1;
inline constexpr int32_t panelDocumentState = 2;

// Values of DocChangeAction.
inline constexpr int32_t docChangePrompt = 1;
inline constexpr int32_t docChangeReload = 2;

// The most documents that the check of all documents looks at.
inline constexpr size_t diskCheckAllLimit = 30;
// The least time between two "no longer accessible" warnings of one document.
inline constexpr uint64_t goneWarningMs = 180000;
// The least time between two renewals of the caret panel.
inline constexpr uint64_t caretPanelMs = 500;
// The code page proposed when nothing else is known.
inline constexpr int32_t codePageUtf8 = 65001;

// The save dialog as saveFileTab fills it and the window answers it.
struct SaveDialogState {
  fileinfoclass *document = nullptr;
  std::u16string title;
  std::u16string folder;    // the folder it opens on
  std::u16string fileName;  // in: the proposed name (no folder); out: the chosen path
  int32_t filterIndex = 0;  // in and out
};

// The file-encoding dialog.
struct EncodingDialogState {
  std::u16string caption;
  std::u16string path;      // in and out: the path field
  int32_t codePage = codePageUtf8;
  bool signature = false;
};

// What the commands ask of the window.
class DocumentCommandsHost {
 public:
  virtual ~DocumentCommandsHost() = default;
  virtual void setStatusBarText(std::u16string_view text, uint32_t flags) = 0;
  // The save dialog and the encoding dialog: false when cancelled.
  virtual bool runSaveDialog(SaveDialogState &state) = 0;
  virtual bool runEncodingDialog(EncodingDialogState &state) {
    (void)state;
    return false;
  }
  // Whether the Shift key is down now.
  virtual bool shiftDown() const { return false; }
  // The document's tab caption and colour in every row changed.
  virtual void updateTab(fileinfoclass *document) { (void)document; }
  // The recent files (and its folder the recent folders) receive a saved file.
  virtual void addRecentFile(std::u16string_view path, int32_t codePage) { (void)path, (void)codePage; }
  // A saved document has a new name: its type follows it.
  virtual void documentRenamed(fileinfoclass *document) { (void)document; }
  virtual void renewCaption() {}
  virtual void setStatusPanel(int32_t panel, std::u16string_view text) { (void)panel, (void)text; }
  virtual bool overwriteMode() const { return false; }
  // A caret panel held back by its half second is to be renewed in ms milliseconds, whether or not anything else
  // happens by then (updatePositionPanel again).
  virtual void renewPositionPanelIn(uint64_t ms) { (void)ms; }
  // The caret of the current edit view (0-based line and column): false without a document.
  virtual bool caretPosition(int64_t &line, int64_t &column) const {
    (void)line, (void)column;
    return false;
  }
  // Validates a reloaded document again (flags of ValidationCommands::ValidateIt: vcGiven, with reloadNoSummary also
  // vcEvenIfCurrent).
  virtual void revalidate(fileinfoclass *document, uint32_t flags) { (void)document, (void)flags; }
  virtual void updateTabControls() {}
  // The Open Documents window renews its count.
  virtual void openDocumentsChanged() {}
  // The main window's busy count (delta 1 or -1).
  virtual void changeBusy(int32_t delta) { (void)delta; }
  // Close All begins: a visible results window shows its first page.
  virtual void showResultsFirstPage() {}
  // Close All pauses the dynamic-help timer: true when it was running (resumeDynamicHelp then starts it again).
  virtual bool pauseDynamicHelp() { return false; }
  virtual void resumeDynamicHelp() {}
  // Takes a closed document's tabs out and destroys it (deleteTabFlags_t; the window first detaches its views).
  virtual void removeDocument(DocumentTabs &tabs, fileinfoclass *document, uint32_t flags);
};

// Raises the host's busy count for its own lifetime (every way out lowers it again).
class HostBusy {
 public:
  explicit HostBusy(DocumentCommandsHost &host) : host_(host) { host_.changeBusy(1); }
  ~HostBusy() { host_.changeBusy(-1); }
  HostBusy(const HostBusy &) = delete;
  HostBusy &operator=(const HostBusy &) = delete;

 private:
  DocumentCommandsHost &host_;
};

// The names a document goes by: the full path (the display name) or "[Untitled]", and the name without folder.
std::u16string displayName(const fileinfoclass &document);
std::u16string nameOnly(const fileinfoclass &document);
// Gives the document a file name (an empty one takes it away) and forgets its last changed-on-disk check.
void setFileName(fileinfoclass &document, std::u16string_view name);
bool hasFileName(const fileinfoclass &document);
// The notes after a saved or reloaded name: " [charset] [line end]."
std::u16string lineEndNotes(const fileinfoclass &document, int32_t codePage);

class DocumentCommands {
 public:
  DocumentCommands(DocumentCommandsHost &host, DocumentTabs &tabs);

  bool ready = true;     // the editor is ready
  bool closing = false;  // the editor is closing or the application terminating

  // Options and state the commands read and keep.
  std::u16string lastSaveFolder;
  std::u16string defaultExtension = u"html";
  int32_t docChangeAction = docChangePrompt;
  bool checkAllOnFocus = true;     // check every open document when the editor regains the focus
  bool revalidateOnReload = true;  // revalidate a validated document when it is reloaded

  // --- saving (document_saving.cpp) -------------------------------------------------------------------------------
  // Saves one document of a row (null: the row's selected one) by the flags (saveFlags_t): saveResult_t.
  int32_t saveFileTab(int32_t row, fileinfoclass *document, const std::u16string *folder, uint32_t flags);
  // Save All: every changed document of every row; with Shift held, every document in one encoding.
  int32_t saveAllFiles();
  // Saves each document of one row in tab order: 0, 1 at the first cancel, -3 at the first failure, -4 closing.
  int32_t saveAllTabFiles(int32_t row, uint32_t flags);
  // Marks the document saved or changed (null: the current one; none throws).
  void setFileSaved(fileinfoclass *document);
  void setFileChanged(fileinfoclass *document);
  bool saveAllEncodingInForce() const { return saveAllEncoding_.has_value(); }

  // --- closing (document_closing.cpp) -----------------------------------------------------------------------------
  // Closes one document (closeFlags_t): closeResult_t.
  int32_t closeFileTab(int32_t row, fileinfoclass *document, uint32_t flags);
  // By tab index (negative: the selected tab); exceptions become a status text and -9.
  int32_t closeFileTabAt(int32_t row, int32_t index, uint32_t flags);
  // Closes the row's documents from the last tab to the first (closeTabsFlags_t): 0, 1 cancelled, -3 a save
  // failed, 2 not ready.
  int32_t closeAllTabFiles(int32_t row, uint32_t flags);
  // Close All (closeAllFlags_t): 0 all handled, 1 stopped, 2 not ready.
  int32_t closeAllFiles(uint32_t flags);
  // Close Complete: every validated document without errors or warnings.
  void closeComplete();

  // --- changes on disk and status (disk_changes.cpp) --------------------------------------------------------------
  // The changed-on-disk question of one document (null: the current one) or, with diskAllDocuments, of all.
  int32_t checkFileChangedOnDisk(fileinfoclass *document, uint32_t mode, uint32_t *word);
  // reloadResult_t; flags: reloadFlags_t.
  int32_t reloadDocument(fileinfoclass *document, uint32_t flags);
  void reloadAllDocuments(uint32_t flags);
  void updateDocumentStatus(uint32_t flags, bool notModified, bool readOnly);
  void updatePositionPanel();
  // The modified state of the current document changed.
  void documentStatusChanged(fileinfoclass *document);
  // Panels 2 for the document: 0x1C with its gone mark, modified and read-only flags.
  void showDocumentStatus(fileinfoclass *document);

  bool bulkReload() const { return bulkReload_; }
  bool caretPanelPending() const { return caretPanelPending_; }

 private:
  fileinfoclass *currentDocument(int32_t row);
  int32_t naming(int32_t row, fileinfoclass *document, const std::u16string *folder, uint32_t flags,
                 bool withEncodingDialog);
  int32_t plainSave(fileinfoclass *document);
  // Before a write in a code page that would lose characters or contradict the declared charset: asks whether to
  // save as UTF-8, with character references (markup kinds) or not at all. saveDone to write (the encoding or the
  // text changed as chosen), saveCancelled when the user cancelled.
  int32_t confirmSaveEncoding(fileinfoclass *document, bool copy);
  void finishCloseFileTab(int32_t row, fileinfoclass *document, int32_t rememberedIndex, uint32_t flags,
                          uint32_t selectFlags);
  int32_t askSaveChanges(fileinfoclass *document, uint32_t flags, bool changedOnDisk);
  void warnGone(fileinfoclass *document);

  DocumentCommandsHost &host_;
  DocumentTabs &tabs_;
  std::optional<EditDocumentEncoding> saveAllEncoding_;
  uint32_t panelMarks_ = 0;
  uint64_t caretPanelTick_ = 0;
  bool caretPanelPending_ = false;
  bool bulkReload_ = false;
};

} // namespace mainwin
