#pragma once
// Opening documents without a window: every document enters through one request (FileTabRequest) and one road
// (DocumentOpener::AddNewFileTab): the checks that may refuse or redirect it (already open, the file type, a Batch
// Wizard target list), the document state and its load with the retry box, the document array, the tabs of both
// rows (document_tabs.h), and the start-up blank document giving way to the first document opened.
//
// File names are compared as the file system tells them apart: "a.html" and "A.html" are two documents; a name is
// resolved (the folder made absolute, links followed) before it is compared with the open documents.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/common/command_queue.h"

class fileinfoclass;
struct EngineApi;
namespace ui {
class EditorControl;
}

namespace mainwin {

class DocumentTabs;

// Flags of FileTabRequest::flags.
enum fileTabFlags_t : uint32_t {
  openUntitled = 0x1,          // the file's text is loaded but the document gets no file name
  openType1 = 0x2,             // document type 1
  openSkipTypeCheck = 0x8,     // no file-type check
  openWebNames = 0x10,         // a name beginning "http:" or "https:" (any case) is opened from the web
  openJustCreated = 0x40,      // the file was just created empty: no validation after opening
  openSelectQuiet = 0x80,      // the tab is selected quietly (selectQuiet)
  openSelectNoPreview = 0x100, // the tab is selected without a preview refresh (selectNoPreview)
  openNoSelect = 0x200,        // the new tab is not selected (more documents follow)
  openNoRecent = 0x400,        // the file does not go into the recent lists
  openCountsUnchanged = 0x800, // with openUntitled: the new document counts as unchanged
  openQuiet = 0x1000,          // no status-bar messages
  openBlank = 0x2000,          // a blank document that the first document opened replaces
  openNoFocus = 0x4000,        // the window is not brought forward after opening
  openFromRecent = 0x8000,     // the name comes from the recent files list
  openSeveral = 0x10000,       // one of several documents opened together
  openType13 = 0x20000,        // document type 13
};
// Request flags of a reopened document.
inline constexpr uint32_t reopenRequestFlags =
    openSkipTypeCheck | openJustCreated | openSelectNoPreview | openNoSelect | openNoRecent | openSeveral;

// Results of AddNewFileTab.
enum fileTabResult_t : int32_t {
  openOpened = 0,          // opened, or already open and selected
  openDeclined = 1,        // refused by the file-type check, or the user declined
  openToBatchWizard = 3,   // handed to the Batch Wizard as a target list
  openCancelAll = 5,       // the user cancelled opening the remaining documents
  openNoState = -1,
  openSelectFailed = -3,   // the new tab could not be selected (the document stays open)
  openLoadFailed = -6,     // the file could not be loaded
  openWebFailed = -9,      // the document could not be fetched from the web
  openClosing = -10,       // the editor is closing
};

// The command that hands a target list to the Batch Wizard; its argument is the list's path.
inline constexpr std::u16string_view cmdBatchWizardTargets = u"-b0x";
// The command that opens the "File Types" page of the Editor Options.
inline constexpr std::u16string_view cmdFileTypesPage = u"-EditorOptionsOpenFileTypesPage";

struct FileTabRequest {
  std::u16string message;      // the text shown in the status bar at the end
  int32_t row = -1;            // the target tab row; -1 the current one
  int32_t codePage = -1;       // -1: detected
  uint32_t flags = 0;          // fileTabFlags_t
  bool hasFileName = false;    // a file is opened (else a new document)
  std::u16string fileName;
  std::u16string initialText;  // the text of a new document without a name
  int32_t documentType = 0;    // 0: from the name
  int32_t fileTypeIndex = 0;   // the file type chosen in the Open dialog (counted from 1), kept by the document
  fileinfoclass *openedFileinfo = nullptr; // the new document state when the result is 0
  int32_t retryCodePage = -1;  // set by the failure box: the next try reads the file in this code page
  int32_t result = 0;
};

// What opening asks of the window and the editor around it.
class DocumentOpenerHost {
 public:
  virtual ~DocumentOpenerHost() = default;
  // The edit document of a new document state; null: a text buffer of its own.
  virtual std::unique_ptr<ui::EditorControl> newEditDocument();
  // The document type of a name in the editor's file-type table: -1 unknown, dockind::noExtension
  // without extension.
  virtual int32_t fileTypeOfName(std::u16string_view name) = 0;
  // Decides the kind of a document just loaded or made (its name, web answer or text) and colours it by the kind;
  // by default the kind its name has in the file-type table.
  virtual void applyDocumentType(fileinfoclass &document);
  // Whether the editor names a file type for files without an extension.
  virtual bool hasTypeForNamesWithoutExtension() { return false; }
  virtual void setStatusBarText(std::u16string_view text, uint32_t flags) = 0;
  // The recent files list (the name with its code page goes in; its folder goes into the recent folders).
  virtual void addRecentFile(std::u16string_view, int32_t) {}
  virtual bool recentFilesHold(std::u16string_view) { return false; }
  virtual void removeRecentFile(std::u16string_view) {}
  // Closes a document as its tab's close command does.
  virtual void closeDocument(fileinfoclass *document, uint32_t closeFlags) = 0;
  // The progress of dropped files, as the window caption and in the status bar.
  virtual void showProgress(std::u16string_view) {}
  // The advice about many open documents (a tip window).
  virtual void showManyDocumentsAdvice(std::u16string_view) {}
  // Switches the Open Documents window on; whether it is on.
  virtual void showOpenDocumentsWindow() {}
  virtual bool openDocumentsWindowShown() const { return false; }
  // Opens a web address (openWebNames) in a new tab: openOpened, or openWebFailed when it could not be fetched.
  virtual int32_t openUrlInNewTab(std::u16string_view) { return openWebFailed; }
};

class DocumentOpener {
 public:
  // engine: the binding the opened documents are made with (the editor's binding, or a test's table).
  DocumentOpener(DocumentOpenerHost &host, DocumentTabs &tabs, editor::CommandQueue &queue, const EngineApi &engine);

  bool closing = false;      // the editor is closing: nothing opens
  bool unattended = false;   // driven by the command line's batch or quit commands: no failure box for several files

  // Opens the request's document (see fileTabResult_t); the result is also kept in request.result.
  int32_t AddNewFileTab(FileTabRequest &request);
  // A request for one file with the detected code page and no flags; an empty name gives -5.
  int32_t openFileByName(std::u16string_view fileName);

  // Opens the files chosen in the Open dialog, in order (only the last one selected): a name without extension that
  // does not exist gets defaultExtension; a missing file is offered to be created. fromRecent: names of the recent
  // files list. Then checkManyOpenDocuments.
  void openChosenFiles(const std::vector<std::u16string> &names, int32_t codePage, bool fromRecent);
  // Opens dropped files (folders skipped), asking first when there are more than 50.
  void openDroppedFiles(const std::vector<std::u16string> &names);
  // Restyles the tab rows and, once per run, switches the Open Documents window on and gives the advice about many
  // documents.
  void checkManyOpenDocuments();

  // Options and state the commands read.
  std::u16string lastOpenFolder;
  int32_t fileTypeIndex = 0; // the file type of the Open dialog that chose the files of openChosenFiles
  std::u16string defaultExtension = u"html";
  bool multiLineTabs = true;
  uint32_t singleRowLimit = 100;
  // The code page of the settings that a file its own encoding cannot decode is offered in; -1 none.
  int32_t fallbackCodePage = -1;
  bool ready = true;

  // The open document whose file is the name, or null.
  fileinfoclass *findOpenDocument(std::u16string_view name) const;
  // The blank document that the first document opened replaces, or null.
  fileinfoclass *blankDocument() const { return blank_; }
  // The document is no longer the blank one (it was saved): it stays when another document opens.
  void keepDocument(const fileinfoclass *document) {
    if (blank_ == document) blank_ = nullptr;
  }

 private:
  bool checkFileTypeBeforeOpening(FileTabRequest &request, std::u16string_view name);
  int32_t showAlreadyOpened(FileTabRequest &request, fileinfoclass *document, uint32_t selectFlags);
  // Loads the file, with the retry box on failure: true when loaded; on false the state is gone.
  bool loadNewTabDocument(FileTabRequest &request, fileinfoclass *&state, std::u16string_view name);
  // The failure box: true to try again.
  bool reportOpenFailure(FileTabRequest &request, const fileinfoclass &state, std::u16string_view name);
  void replaceBlankDocument(int32_t row, uint32_t flags);

  DocumentOpenerHost &host_;
  DocumentTabs &tabs_;
  editor::CommandQueue &queue_;
  const EngineApi &engine_;
  fileinfoclass *blank_ = nullptr;
  bool openDocumentsShownForMany_ = false;
  bool adviceShown_ = false;
};

} // namespace mainwin
