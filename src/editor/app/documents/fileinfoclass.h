#pragma once
// fileinfoclass: the state of one open document (a tab of the main window, or an earlier version kept for undoing a
// major change). It owns the edit document that holds the text, remembers where the text came from and how it was
// encoded, owns the engine result handle of the last validation and what the editor made of it, and keeps the undo
// chain of versions that tool runs leave.
//
// The edit document is a text control of ui/editor_control_ops.h: an in-memory TextBuffer in tests, the QTextDocument
// adapter in the editor. Its encoding (the code page it reads and writes with, and whether it writes a byte-order
// mark) and its modified mark live beside it here, in editEncoding and the control.
//
// Engine texts are copied at once; the result handle is freed through the editor's engine table, once per handle.
// Everything runs on the editor's main thread.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/int_store.h"
#include "editor/app/common/document_lists.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/common/message_bookmarks.h"
#include "editor/app/common/message_views.h"

class MemoryStream;
class fileinfoclass;
struct EngineApi;
namespace ui {
class ParserSchemeTable;
}
class tabinfoclass;

namespace ui {
class EditorControl;
class ParserSchemeTable;
}

// Flags of fileinfoclass::getNameString, applied in this order (a later step replaces what an earlier one made).
namespace namestring {
inline constexpr uint32_t folder = 0x800;        // the folder of the path
inline constexpr uint32_t noName = 0x200;        // the flags become path and address (no file name or caption)
inline constexpr uint32_t trimmedNoQuery = 0x80; // the path trimmed, without its query
inline constexpr uint32_t previewName = 0x40;    // the file, or the name of its browser preview copy
inline constexpr uint32_t fileName = 0x1;        // the name without folder (of a web address with address)
inline constexpr uint32_t path = 0x2;            // the path, "[Untitled]" without one (unless noUntitled)
inline constexpr uint32_t address = 0x8;         // a web document's address, the browser source's base address
inline constexpr uint32_t caption = 0x10;        // the tab caption ("**" appended while modified)
inline constexpr uint32_t redirected = 0x20;     // with address: the address after redirection
inline constexpr uint32_t noModifiedMark = 0x100;
inline constexpr uint32_t noUntitled = 0x400;
inline constexpr uint32_t fullName = path | address; // the path, or a web document's address
} // namespace namestring

// Flags of fileinfoclass::getLineEndText.
namespace lineendtext {
inline constexpr uint32_t encoding = 0x1;     // " [" the code page's name "]"
inline constexpr uint32_t append = 0x2;       // the text is not emptied first
inline constexpr uint32_t copyEncoding = 0x4; // the code page of the copies
inline constexpr uint32_t fullStop = 0x8;
inline constexpr uint32_t lineEnd = 0x10;     // " [CRLF]", " [LF/Unix]", " [CR]" or " [mixed EOL]"
} // namespace lineendtext

// What fileinfoclass::detectKind looks the kind up in: the file-type table (none: a name decides nothing) and the
// key of the editor's default parser.
struct KindDetection {
  const ui::ParserSchemeTable *fileTypes = nullptr;
  std::u16string_view defaultParserKey;
};

// The encoding of an edit document: the code page it was read with and is written with (0: not decided, the ANSI
// code page, which is UTF-8), and whether it writes a byte-order mark.
struct EditDocumentEncoding {
  int32_t codePage = 0;
  bool writesSignature = false;
};

// What writing a document's text in a code page would do to it.
struct SaveEncodingCheck {
  int32_t codePage = 0;           // the code page written (0 and the ANSI numbers resolved: UTF-8 is 65001)
  std::vector<char32_t> lost;     // the characters it cannot represent, each once, in the order of the text
  int64_t firstLostLine = 0;      // the line (from 1) of the first of them; 0 when none is lost
  int32_t declaredCodePage = -1;  // the code page of the charset the text declares, -1 none
  bool declarationMismatch = false; // the declared charset would not read the written bytes back as the text
  bool lossless() const { return lost.empty() && !declarationMismatch; }
};

// The messages of the last validation: the summary counts and the loaded flag (1 once the messages of the current
// result have been imported). The message records come with the import of results.
struct EditorMessageList {
  std::vector<std::unique_ptr<EditorMessage>> items; // in the engine's order
  IntStore summary{23, 0};
  uint8_t loaded = 0;
};

// What the loader is asked to do: fields in the order the loader reads them.
struct DocumentLoadRequest {
  ui::EditorControl *target = nullptr;      // the document to fill
  EditDocumentEncoding *targetEncoding = nullptr; // receives the encoding the text was read with (may be null)
  std::u16string *errorText = nullptr;      // where the loader appends the text of an error (not owned)
  fileinfoclass *owner = nullptr;           // the document state that receives the encoding results, or null
  std::u16string fileName;                  // the file to read, or empty
  const MemoryStream *stream = nullptr;     // the data to read when there is no file name
  int32_t codePage = -1;                    // the code page to read with; -1 detect
  int32_t detected = 0;                     // reset to 0 whenever codePage is changed
};

// Loads a file or stream into request.target with encoding detection: 0 loaded, -1 an error was raised (its text
// appended to errorText), -2 no target, -3 the file does not exist, -4 the document check found an encoding problem
// (the owner's flag 0x40 is then set and the problem described in its loadErrorText).
int32_t loadIntoEditDocument(DocumentLoadRequest &request);

// Writes document to path with code page (negative: the document's own encoding) and a byte-order mark when
// usePreamble is set. *bomKind (when given) receives the kind of mark written: 1 UTF-8, 2 UTF-16 big-endian, 4
// UTF-16 little-endian, 0 none. The file is replaced as a whole (a new file beside it, renamed over it); a failure
// leaves the previous file as it was and raises base::Exception with the reason. A null document raises too.
void KZSaveToFile(const ui::EditorControl *document, const EditDocumentEncoding &own, std::u16string_view path,
                  int32_t codePage, bool usePreamble, int32_t *bomKind);

// The file behind a document and how its text is encoded on disk. time, timeNs and size describe the file at the
// last look only while timeValid is set; only a document whose path names a file of this machine (isLocalFile) is
// looked at on disk. codePage -1 is "not decided"; copyCodePage -1 is "not decided yet" (the first detection or
// save decides it); byteOrderMark is the kind of mark last read or written (1 UTF-8, 2 UTF-16 big-endian, 4 UTF-16
// little-endian, 0 none).
struct DocumentFileState {
  std::u16string path;
  std::u16string baseAddress;
  std::u16string responseText; // the answer's header lines when the text came from the web
  uint8_t isLocalFile = 0;
  uint64_t time = 0;   // 100 ns units since 1601
  uint32_t timeNs = 0; // the nanoseconds within its second (the change test compares them too)
  uint64_t size = 0;   // the size in bytes at the last look (the change test compares it)
  uint8_t timeValid = 0;
  int32_t codePage = -1;
  uint8_t signature = 0;
  int32_t byteOrderMark = 0;
  int32_t copyCodePage = -1;
  uint8_t copySignature = 0;
  std::u16string loadErrorText; // the reason the last load found an encoding problem
  // The temporary copies made from the text (deleted with the document) and the name a copy was last saved to.
  std::u16string tempCopyPath;
  std::u16string tempPreviewPath;
  std::u16string copyPath;
  // A web document's request: the address it was downloaded from (empty: not a web document), the address after
  // redirection and the answer's media type.
  std::u16string webAddress;
  std::u16string webFinalAddress;
  std::u16string webMediaType;
};

// What editing has done to the text since it was read: the description of the last major change (undoable through
// undoState), the long-line test's answer (hasLongLines -1: not computed) and the longest line, the count of the
// last find or replace (-1 none) and the modified mark last shown (-1 none shown yet). A new version of the document
// (takeOver) carries them on.
struct DocumentEditState {
  std::u16string majorChangeText;
  uint64_t longestLine = 0;
  int32_t hasLongLines = -1;
  int32_t findReplaceCount = -1;
  int32_t modifiedShown = -1;
  std::u16string spareText;
  std::u16string scratchText;
};

// The last validation: the engine's result handle (-1 none; freed once, through the engine table) and what the
// editor made of it. messages and links are imported from the handle at most once per handle; stale is set
// while the views do not show the handle's results. The views' state (the message gone to, the bookmarks placed
// for the messages and the line markers) belongs to these messages and is cleared with them;
// messageLinesRevision counts up whenever a message line changes.
struct DocumentResultState {
  int64_t handle = -1;
  int32_t resultFlags = 0;
  uint8_t stale = 1;
  EditorMessageList messages;
  std::vector<std::unique_ptr<MessageCategory>> categories; // sorted by name, case ignored
  std::unique_ptr<EditorLinkList> links;
  std::unique_ptr<editor::LinkTextPool> linkTextPool;
  int64_t linkCount = 0;
  int32_t lineListLine = -1;
  int64_t lineCountAtListFill = -1;
  std::u16string messageSearchText;
  EditorMessage *currentMessage = nullptr;
  MessageBookmarks messageBookmarks;
  LineMarks lineMarkers;             // (line, state) by line
  std::u16string structureText;      // the result's structure text, one line a line (stateResultText once read)
  uint64_t messageLinesRevision = 0; // counts up whenever message lines change
  uint32_t importCalls = 0;          // importResults calls since the handle was taken
};

// The options a document keeps for itself: its kind (documentKind, and defaultKind the one it was given at the
// start), the parser (-1 the kind's own), the filter its file dialog showed, the tab colour (0 the window's own)
// and the view settings carried to a new version of the document.
struct DocumentOptions {
  int32_t documentKind = 0;
  int32_t defaultKind = 0;
  int32_t parserType = -1;
  int32_t fileDialogFilter = 0;
  int32_t tabColour = 0;
  int32_t viewSetting1 = 0;
  int32_t viewSetting2 = 0;
  int32_t viewSetting3 = 1;
  int32_t viewSetting4 = 0;
  int32_t viewSetting5 = 1;
  int32_t viewSetting6 = 3;
};

// The throttles of the on-disk check: the tick of the last look and its answer, and of the last reminder shown.
struct DocumentTimers {
  uint64_t lastDiskCheckTick = 0;
  int32_t lastDiskCheck = 0;
  uint64_t lastDiskReminderTick = 0;
};

class fileinfoclass {
public:
  // Bits of stateBits.
  static constexpr uint32_t stateXhtmlDoctype = 0x1;
  static constexpr uint32_t stateResultText = 0x2;
  static constexpr uint32_t stateMixedLineEnds = 0x4;

  // Bits of flags.
  static constexpr uint32_t flagOpenRequest = 0x1;
  static constexpr uint32_t flagBrowserSource = 0x2;
  static constexpr uint32_t flagKeepKind = 0x4;
  static constexpr uint32_t flagNoLocation = 0x8;
  static constexpr uint32_t flagDetectOnce = 0x10;
  static constexpr uint32_t flagViewUpdatePending = 0x20;
  static constexpr uint32_t flagEncodingProblem = 0x40;
  static constexpr uint32_t flagConverted = 0x80;
  static constexpr uint32_t flagFixedBase = 0x100;
  static constexpr uint32_t flagHttps = 0x200;
  static constexpr uint32_t flagSelectionOnly = 0x400;
  static constexpr uint32_t flagCountsFinds = 0x800;
  static constexpr uint32_t flagChangedSinceValidation = 0x1000;
  static constexpr uint32_t flagResultFlag4 = 0x2000;
  static constexpr uint32_t flagLongLines = 0x4000;
  static constexpr uint32_t flagMissingOnDisk = 0x8000;
  static constexpr uint32_t flagRecheckLinks = 0x10000;

  // Flags of clearResults.
  static constexpr uint32_t clearClear = 0x1;
  static constexpr uint32_t clearShow = 0x2; // the results shown again afterwards (showResults)
  static constexpr uint32_t clearKeepHandle = 0x8;
  static constexpr uint32_t clearShowOwnListOnly = 0x10; // with clearShow: not when a results list shows another

  // Flags of takeOver.
  static constexpr uint32_t takeOverNoTab = 0x4;
  static constexpr uint32_t takeOverKeepResults = 0x2;

  // Modes of saveToFile.
  static constexpr uint32_t saveOwnFile = 0;
  static constexpr uint32_t saveTempCopy = 1;
  static constexpr uint32_t saveCopyAs = 2;
  static constexpr uint32_t savePreviewCopy = 4;

  // Flag of checkFileChangedOnDisk: a missing file counts only when the document had one.
  static constexpr uint32_t diskCheckMissingIfKnown = 0x1;

  // The throttle of the on-disk check: a check runs at most every 500 ms, and 3500 ms after a failure.
  static constexpr uint64_t diskCheckInterval = 500;
  static constexpr uint64_t diskCheckFailurePause = 3000;

  // Builds the state with its initial values around editDocument (a TextBuffer document when null), shown in the
  // tab tabInfo (may be null). engine: the bound exports the document's results and jobs go through (the editor's
  // binding, or a test's table).
  fileinfoclass(const EngineApi &engine, tabinfoclass *tabInfo,
                std::unique_ptr<ui::EditorControl> editDocument = nullptr);
  // The same over the editor's binding (editor_engine.h).
  explicit fileinfoclass(tabinfoclass *tabInfo, std::unique_ptr<ui::EditorControl> editDocument = nullptr);
  fileinfoclass(const fileinfoclass &) = delete;
  fileinfoclass &operator=(const fileinfoclass &) = delete;
  // Destroys the version chain, clears the results (freeing the handle), deletes the temporary copies.
  ~fileinfoclass();

  // The engine binding the document was made with.
  const EngineApi &engine() const { return engine_; }

  // --- versions -------------------------------------------------------------------------------------------------

  // Carries on the source's document settings in this new object (a tool replaced the source's text). Without
  // takeOverKeepResults the result handle moves here and the source shows no results; with it the handle stays
  // with the source. takeOverNoTab leaves this object without a tab.
  void takeOver(fileinfoclass &source, uint32_t flags);
  // Makes earlier the state before this one (taking ownership); at most three earlier states are kept.
  void setUndoState(std::unique_ptr<fileinfoclass> earlier, const std::u16string *description);
  // Makes later the state that an undo of a major change replaced (taking ownership).
  void setRedoState(std::unique_ptr<fileinfoclass> later);

  // --- results --------------------------------------------------------------------------------------------------

  // Takes a new result handle (nothing for a negative one). With handleKeepOld and a handle present the new handle is
  // freed and the old one kept; the same handle again changes nothing. handleSelectionOnly is kept in flags as
  // flagResultFlag4. The views hear
  // of it once, after the document holds the new handle (forgetResults); they read the new result when shown.
  void setResultHandle(int64_t handle, uint32_t flags);
  static constexpr uint32_t handleKeepOld = 0x2, handleSelectionOnly = 0x4;
  // clearClear clears the results (freeing the handle unless clearKeepHandle); then the views let go of them.
  // clearShow then shows the results again, with clearShowOwnListOnly only while the results list shows this document
  // (or there is none).
  void clearResults(uint32_t flags);
  // importLinks imports the links (importLinksOnce: only when not imported yet; importRecountLinks: recount their
  // statistics afterwards); importQueueLinkChecks hands the links not yet handed over to the engine's link check;
  // importMessageList imports the messages, 3 when they were imported already. Returns 0 otherwise.
  int32_t importResults(uint32_t flags);
  static constexpr uint32_t importLinks = 0x1, importQueueLinkChecks = 0x2, importMessageList = 0x8,
                            importLinksOnce = 0x10, importRecountLinks = 0x20;
  // The text relative links are resolved against: the fixed base, the result's base element, the browser source's
  // address or the file; empty for none.
  std::u16string getBaseForLinks();
  // Whether the links of the result handle are imported.
  bool linksImported() const;
  // What the Links list shows for this document: 0 filled, 1 not validated (the prompt is shown instead). Flag 2
  // refreshes every link from the engine first. The rows are sorted by the document's links sort state.
  struct LinksShown {
    int32_t result = 1;
    editor::LinksListFill fill;
    std::u16string summary; // the links summary for the status bar
    int32_t tabImage = 4;   // 0 bad, 1 warning, 2 not checked, 3 good, 4 nothing
  };
  LinksShown updateLinksResults(uint32_t flags);
  // Reads the messages of the result handle into messages and categories, once per result (result_import.cpp).
  void importMessages();
  // The message export (exportDocumentMessages, message_export.h) into target's edit document, or without a target
  // onto the clipboard (its lines joined with CR LF); false when nothing was exported.
  bool copyMessagesToClipboard(fileinfoclass *target, uint32_t flags);

  // --- message views (message_views.cpp) -------------------------------------------------------------------------

  // Fill the views of the results window; 0 filled, 1 not validated, 2 unchanged, -1 no view or no edit document,
  // -7 an unknown tree kind (flags of fillflag).
  int32_t fillMessageList(MessageListView *view, uint32_t flags);
  int32_t fillLineMessageList(MessageListView *view, uint32_t flags);
  int32_t fillMessageTree(MessageTreeView *tree, int32_t kind, uint32_t flags);
  // Shows the view, or the validate prompt in its place when there is no result handle.
  void showListOrValidatePrompt(bool &showsPrompt) const;
  ResultsTabCaptions updateResultsTabCaptions() const;
  // Sorts a list by the document's sort state; with flag 1 column is a clicked column.
  void sortMessageList(MessageListView *view, int32_t column, uint32_t flags);
  // Places the message bookmarks in the edit document (at most 10001) and applies the line styles.
  void placeMessageBookmarks(uint32_t clearFlags);
  // Takes each message's line from its bookmark and tells the engine (15001) of every moved or lost line.
  void updateMessageLinesFromBookmarks();
  void applyMessageLineStyles();
  // Summary entry index, -1 without summary counts (an index past the end throws).
  int64_t getSummaryCount(int64_t index) const;
  // The tab's colour (0x00BBGGRR; 0: the row's own, styled, colour) under the interface style appStyle: with
  // colourByResults and the text unchanged since the validation, by the result's errors, else warnings, else
  // neither (light colours with no style, dark ones under styles 1 to 3); else tabColour with no style.
  int32_t getTabColor(bool colourByResults, int32_t appStyle) const;
  // Errors and warnings of the Main list, the Grouped, CSS and Access trees: 0 not validated, -2 no counts.
  int64_t getErrorWarningCount() const;
  int64_t getGroupedErrorWarningCount();
  int64_t getCssErrorWarningCount();
  int64_t getAccessibilityErrorWarningCount();
  void clearMessageList();
  // The messages of a 1-based line in list order (an index by line, rebuilt when the messages or lines changed).
  const std::vector<EditorMessage *> &messagesOfLine(int64_t line);

  // --- showing results (results_display.cpp) ---------------------------------------------------------------

  // Refreshes the view of the results page in front (showflag; 0x1 and 0x2 go on to the fills) and updates the tab
  // captions. Nothing while the editor shuts down.
  ResultsShown showResults(uint32_t flags);
  // Brings the results page forward that suits the messages.
  void chooseResultsPage();
  // Asks the main window to go to the first message of the list in front, and clears flagViewUpdatePending.
  void goToFirstMessage(const void *sender, uint32_t flags);

  // --- going to a message (message_views.cpp) ----------------------------------------------------------------

  // The details box text of a message: its text, "---", with Flags5 0x2000 the other messages of its line and the
  // count line.
  std::u16string messageDetailsText(const EditorMessage &message);
  void showMessageDetails(const EditorMessage &message);
  // Flag 1 shows the message without moving the caret.
  void goToMessage(EditorMessage *message, uint32_t flags);
  // True when the message is gone to by searching (the search was started, or it names nothing to search).
  bool startMessageSearch(EditorMessage &message);
  void removeBookmark(int32_t number) { results.messageBookmarks.remove(number); }
  // The 1-based line of a bookmark, -1 when there is none or it is not valid.
  int64_t getBookmarkLine(const ui::EditorControl *document, int32_t number) const;
  void setLineMarker(int64_t line, int32_t value);
  int32_t getLineMarkerValue(int64_t line) const;
  // Flag 1 also removes the highlights of the main window's edit views of this document.
  void clearLineMarkers(uint32_t flags);

  // --- the Open Documents list, the Structure and Response tabs (document_lists.cpp) ---------------------------

  // The Results column (getStatusText below) and the Parser column: the name of the document's kind (getFileType;
  // fileTypes gives the descriptions of the other kinds).
  std::u16string getStatusText() const {
    std::u16string text;
    return getStatusText(text);
  }
  std::u16string getKindName(const ui::ParserSchemeTable &fileTypes) const {
    return getKindName(fileTypes, getFileType());
  }
  // Stores the longest line's length and sets flagLongLines when it is above longLineLimit.
  void measureLongestLine();
  // Tells the main window when the edit document's saved state differs from the one last shown; true when it did.
  bool updateModifiedState();
  // Fills the element count list from the result: 0 filled, 1 not validated, 2 unchanged, -1 no list; flag 2
  // forces.
  int32_t fillTagCountList(TagCountList *view, uint32_t flags);
  // Reads the result's structure text into results.structureText once per result: 0 read (empty without a
  // result), -1 a line could not be read, -2 the line count could not.
  int32_t readStructureText();
  // Sorts the list by the document's sort state (viewSetting4 column, viewSetting3 direction); with flag 1 column
  // is a clicked column.
  void sortTagCountList(TagCountList *view, int32_t column, uint32_t flags);
  // Shows the response of the document's web request (file.responseText), or noResponseText: 0 shown, 2
  // unchanged, -1 no view; flag 2 forces.
  int32_t showResponse(ResponseView *view, uint32_t flags);

  // --- queries --------------------------------------------------------------------------------------------------

  // The integer asked for by code (see the .cpp for the table); an unknown code shows an error box and gives -1.
  int64_t getInteger(int64_t code);
  int32_t getParserType() const { return documentOptions.parserType; }
  void setParserType(int32_t value) {
    if (value != documentOptions.parserType) documentOptions.parserType = value;
  }
  bool hasLocation() const;
  bool isEditable() const;
  bool hasText() const;
  const std::u16string &getAddressText() const { return file.path; }
  // The job integer 5011 that goes with the document's text.
  static int32_t getJobTextMode() { return 3; }
  bool isUnicodeCodePage() const;
  bool isModified() const;

  // --- names and kinds (document_names.cpp) ----------------------------------------------------------------

  // A document downloaded from the web (not a local file, with a request address).
  bool isWebDocument() const;
  // The name the flags ask for (namestring bits), in out, which is returned.
  std::u16string &getNameString(std::u16string &out, uint32_t flags) const;
  // The name in prompts: "\"caption\" [address]" for a web document, else the quoted file name.
  std::u16string &getDisplayName(std::u16string &out) const;
  // The encoding and line-end texts of the status bar (lineendtext bits), in out.
  std::u16string &getLineEndText(std::u16string &out, uint32_t flags) const;
  // The Results column of the Open Documents list: "02e,00w", "05 finds" or "012 repl."; empty without a result.
  std::u16string &getStatusText(std::u16string &out) const;
  // The effective kind: documentKind, or defaultKind while documentKind is -1.
  int32_t getFileType() const;
  // The name of a kind ("JSON Lines", the file-type table's description, "JSON", "Unknown").
  static std::u16string getKindName(const ui::ParserSchemeTable &table, int32_t kind);
  // The extension a save proposes: the kind's own, else (HTML, no extension) editorDefault.
  std::u16string getDefaultExtension(std::u16string_view editorDefault) const;
  bool isHtmlLikeKind() const;
  // A kind the engine checks, or a document with a result.
  bool isValidatableKind() const;
  // Decides documentKind: browser source, the web answer's media type, the file name, then the text. The main
  // window (when there is one) then colours the edit document by the kind and renews the document's Open Documents
  // row, its tab and its message lines.
  int32_t detectKind(const KindDetection &how);
  // detectKind with the main window's file-type table and default parser (none without a main window).
  int32_t applyDocumentType();
  // The browser-source tab colour (0x00BBGGRR).
  static constexpr int32_t browserSourceTabColour = 0xFFE5CC;
  // Switches the browser-source mode: on, the flag, (with no interface style) the tab colour of its own and a
  // writable edit document; off, the plain tab colour again and the kind decided anew. True when the mode changed (the caller renews the tab).
  bool setBrowserSource(bool on, int32_t appStyle, const KindDetection &how);
  // The long-lines flag: lines longer than maxLineLength; measured (and the longest line and its 1-based number)
  // only when it was not known yet.
  static constexpr uint64_t longLineLimit = 34700; // a longer line sets flagLongLines
  bool measureLines(bool &measured, uint64_t &longest, int64_t &lineNumber, uint64_t maxLineLength);

  // --- files and encodings --------------------------------------------------------------------------------------

  // Loads the request's file or stream into the edit document and takes over its encoding: 0, or -1.
  int32_t loadFile(DocumentLoadRequest &request);
  // Reads the file's time and size; a failure shows a box and leaves no valid time. Nothing for an empty name.
  void setFileTime(std::u16string_view name);
  // Clears (true) or sets (false) the edit document's modified mark.
  void setSaved(bool saved);
  // 1 reloaded from the local file, 2 reloaded from the web (its address downloaded in the progress window, the
  // caller waiting), 0 nothing to reload (the results are still cleared), -1 the load failed, -2 the download
  // failed (the results stay).
  int32_t reload();
  int32_t reloadFromWeb();
  static constexpr int32_t reloadDownloadFailed = -2;
  // 0 saved, -1 an error, -2 no edit document, -3 mode saveCopyAs without a name (see the .cpp).
  int32_t saveToFile(const std::u16string *name, int32_t codePage, bool signature, uint32_t mode);
  // Saves to file.path in the document's own encoding.
  int32_t save();
  // -1 cannot tell, 0 unchanged, 1 changed, 2 missing; at most one look at the disk every 500 ms.
  int32_t checkFileChangedOnDisk(uint32_t flags);
  // The code page the text declares (only while codePage is -1 and the file was not converted); false when none.
  bool detectCodePageFromText(int32_t &codePageOut, int32_t &detail);
  // What saveToFile in the code page (-1: the one it would choose) would do to the text.
  SaveEncodingCheck checkSaveEncoding(int32_t page);
  // Whether the document's kind reads character references ("&#x200B;") as the characters: markup kinds.
  bool acceptsCharacterReferences() const;
  // Writes every character that the code page cannot represent as a hexadecimal character reference, in one undo
  // step of the edit document; the number of characters replaced.
  int64_t writeUnencodableAsReferences(int32_t page);
  // Whether the text declares a charset (meta element, XML declaration or "@charset" rule) at a place that
  // writeDeclaredCharset can rewrite.
  bool canWriteDeclaredCharset() const;
  // Rewrites the name of the charset the text declares as the code page's name, in one undo step of the edit
  // document; false when the text declares none or the code page has no name.
  bool writeDeclaredCharset(int32_t page);
  void applyDetectedCodePage(int32_t *codePageOut);
  void setCodePage(int32_t value, bool force);
  void setEncoding(int32_t page, bool withSignature, bool forCopies);
  void defaultCopyEncoding();
  // Hands the encoding settings to a job (nothing for a negative handle).
  void setJobSettings(int64_t job) const;
  // The path the temporary copies are named after: the file, or a name of its own in the temporary folder.
  std::u16string previewNameSource() const;

  // --- fields ---------------------------------------------------------------------------------------------------

  // The document's own text and its versions.
  std::unique_ptr<ui::EditorControl> editDocument;
  EditDocumentEncoding editEncoding; // how editDocument was read and is written
  tabinfoclass *tabInfo = nullptr; // owned by the main window
  std::unique_ptr<fileinfoclass> undoState;
  std::unique_ptr<fileinfoclass> redoState;
  uint32_t stateBits = 0; // state* bits
  uint32_t flags = 0;     // flag* bits

  DocumentFileState file;
  DocumentEditState edit;
  DocumentResultState results;
  DocumentOptions documentOptions;
  DocumentTimers timers;

private:
  const EngineApi &engine_;
  // A result integer of the document's result, -1 without a result or engine.
  int64_t resultInteger(int32_t id) const;
  // The number that names the document's file in the temporary folder when it has no path of its own.
  uint64_t documentNumber_ = 0;

  // Drops the results in the model alone (clearResults without the views); true when message line marks went.
  bool dropResults(uint32_t clearFlags);
  // The one change the views hear of dropped results: they let go of them (and repaint the lines when marked).
  void resultsDropped(bool marked);

  // Reads a link statistics entry for getInteger: the links are imported first when they are not, and a store that
  // an import left short is recounted first.
  int64_t linkStatistic(int64_t entry);
  // Writes a copy of the text (modes 1, 2 and 4): to the given name, or in modes 1 and 4 without one to the first
  // temporary name beside the document that is free, created exclusively. written receives the name. False after
  // the error box.
  bool writeCopy(const std::u16string *givenName, uint32_t mode, int32_t page, bool withSignature,
                 std::u16string &written);
  void deleteTemporaryCopies();

  // The messages by line (messagesOfLine): built for one import and one revision of the lines.
  struct LineIndex {
    const EditorMessage *first = nullptr;
    size_t count = 0;
    uint64_t revision = ~uint64_t{0};
    std::vector<std::pair<int64_t, std::vector<EditorMessage *>>> lines; // sorted by line
  } lineIndex_;
  // The bookmark revision and message lines that updateMessageLinesFromBookmarks last looked at.
  uint64_t bookmarksSeen_ = ~uint64_t{0};
  uint64_t bookmarksSeenFor_ = ~uint64_t{0};
};

// Asks through the main window's box whether a document whose file changed on disk is to be reloaded ("&Yes" and
// "&No"), when the disk check finds it changed. 2 reloaded; 0 unchanged, or not reloaded (the file's new time is then
// taken, so that the question does not come again for the same change); -1 the reload failed; 3 no main window.
int32_t offerReloadOfChangedDocument(fileinfoclass &document);

// The kind the content of the first 25 lines shows: 1 markup, 11 style sheet, 38 JSON, 13 script, 8 a link list,
// else -1.
int32_t detectKindFromText(const ui::EditorControl *document);
// The kind of a web answer's media type: 1, 11, 41, the engine's JSON classes 38, 42, 43; 0 for any other.
int32_t kindOfMediaType(const EngineApi &engine, std::u16string_view mediaType);

// True when no edit document of the states is modified.
bool allDocumentsSaved(std::span<fileinfoclass *const> documents);
// Destroys the undo and redo states of every state.
void discardVersionsOfAll(std::span<fileinfoclass *const> documents);
// The first state whose edit document is document, and its index; null (-1) when none.
fileinfoclass *findDocumentByEditDocument(std::span<fileinfoclass *const> documents,
                                          const ui::EditorControl *document);
int64_t findDocumentIndexByEditDocument(std::span<fileinfoclass *const> documents, const ui::EditorControl *document);
