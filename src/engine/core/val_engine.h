#pragma once
// ValEngine: the engine of one validation job. The job runner makes one per validating job, initialises it
// (Initialize(1)), runs it (go) and lets it hand the configuration back (restoreConfiguration); the result keeps it
// for the host's later questions. It holds the run's handles, the job's private settings, the configuration, the
// interpreter of the rule language, the run flags, the document-type state and the per-run lists; the checkers work
// through it.
//
// The members that only the markup checker uses are added with that checker.
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/error_info.h"
#include "base/int_store.h"
#include "base/location.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "engine/api/engine_records.h"
#include "engine/core/scanner_state.h"
#include "engine/core/token_record.h"

class CfgStore;
class ConfigClass;
class FileStore;
class InterpreterW;
class KZNodeClass;
class KZProgramStore;
class MsgRecord;
class MsgStore;
class SymbolValueStore;
class VarStore;

// A document queued by a run for a validation of its own (a data: address, a srcdoc text); nested_document.h.
struct NestedDocument;

// The argument record of the numbered-message builder (printError): the number, a count some texts use, the place
// (null: the engine's current place) and up to three argument texts.
struct ValArgs {
  int32_t number = 0;
  int32_t count = 0;
  int32_t value2 = 0;
  int32_t flags = 0;
  const Location *location = nullptr;
  const char16_t *text1 = nullptr;
  const char16_t *text2 = nullptr;
  const char16_t *text3 = nullptr;
};

class ValEngine {
public:
  // Run flags (runFlags).
  enum : uint32_t {
    runStandardsMode = 0x1,
    runTagHandler = 0x2,
    runStructureWritten = 0x4,
    runResultsWritten = 0x8,
    runTidy = 0x10,
    runNsgmlsPath = 0x20,
    runNsgmls = 0x40,
    runProgramFlag2 = 0x80,
    runAccessibility21 = 0x100,
    runJavaScriptLinters = 0x200,
    runPhpFound = 0x400,
    runSetting1032 = 0x800,
    runProgramFlag4 = 0x1000,
    runNsgmlsChosen = 0x2000,
    runCleared8000 = 0x8000,
    runAbort = 0x10000,
    runProgramFlag6 = 0x20000,
    runSpellingListEmpty = 0x40000,
    runAccessibilityOnly = 0x80000,
    runCleared100000 = 0x100000,
    runJavaScriptDocument = 0x200000,
    runWebApplication = 0x400000,
    runSummaryAdded = 0x800000,
    runMivaMacros = 0x20000000,
  };
  // Document kinds (the job type as refined at the start of a run).
  enum : int32_t {
    kindMarkup = 6,
    kindLinksOnly = 8,
    kindSpellingOnly = 9,
    kindStyleSheet = 10,
    kindJavaScript = 14,
    kindLinkList = 15,
    kindLinksInText = 17,
    kindCacheManifest = 18,
    kindJson = 19,
    kindRobotsTxt = 20,
    kindJsonLines = 21,
    kindNdjson = 22,
  };

  // The run's handle objects (copied in right after construction).
  JobRunContext run;
  // The job and the result the engine is bound to, as the handle objects see them: a job or result that goes away
  // first clears its entry here, so the engine never reaches back into a freed object (its destructor reads these).
  EngineRunLinks links;
  ErrorInfo errors;                       // the engine's own error; the job runner reports it after the run
  StrStore messageText;                   // text buffer of the message builders
  const KZProgramStore *startProgram = nullptr; // tokenized program 7 of the configuration, taken at set-up
  std::unique_ptr<InterpreterW> interpreter;
  uint8_t configurationStateSaved = 0;    // whether the configuration's state word was non-zero at set-up
  IntStore savedFlaggedPositions;         // the configuration's flagged positions at set-up
  ConfigClass *settings = nullptr;        // the options object of settingsHandle (not owned)
  int64_t settingsHandle = -1;            // private copy of the job's options; owned (freed with the engine)
  CfgStore *configuration = nullptr;      // not owned
  KZNodeClass *messageFilters = nullptr;  // not owned
  int32_t documentKind = -1;
  uint32_t runFlags = 0;
  uint32_t runFlags2 = 0;
  uint8_t httpHeadersGiven = 0;
  uint8_t html5Document = 1;
  PointerArrayManagerT<StrStoreEx> locatedTexts; // owning; link recording
  int64_t linkCount = 0;
  int32_t httpsRequested = -1;
  uint32_t docTypeFlags = 0x400;
  uint32_t documentMode = 0;
  StrStore docTypeText;
  uint8_t outputOptions = 0;
  int32_t eventKind = 0;
  int32_t messageHookState = 0;
  int64_t onMessageAddedIndex = -2;       // position of the onMessageAdded program: -2 not looked up, -1 none
  std::unique_ptr<PointerArrayManagerT<NestedDocument>> nestedDocuments; // owning; made on the first queued one
  StrStore interpreterErrorText;          // the interpreter's last error for message 460
  uint8_t configurationSaved = 0;         // 1 between set-up and restoreConfiguration
  uint8_t xhtmlAsXmlSettingsChanged = 0;
  uint8_t xmlDocument = 0;
  // The Internet media type the document was served with (empty when it was not served); taken from the last
  // Content-Type header line of the job when the job names none.
  StrStore servedMediaType;
  uint8_t scriptMarker = 0;               // the job is known to hold JavaScript (written back by detectDocumentKind)
  int32_t spellingChoice = -1;            // -1 the settings decide, 0 off, above 0 on
  StrStore keywordIgnoreText;             // words the keyword density leaves out (comma-separated)

  // How deep documents may nest (a document queued by a nested run of that depth is not validated).
  static constexpr int32_t maxNestedDocumentDepth = 8;
  std::unique_ptr<TokenRecord> currentToken = std::make_unique<TokenRecord>(); // the current markup token
  ScannerState scanner;                   // the markup scanner between two tokens

  ValEngine();
  // Frees the settings handle, then the owned members, then detaches from the run's job and result.
  ~ValEngine();
  ValEngine(const ValEngine &) = delete;
  ValEngine &operator=(const ValEngine &) = delete;

  // Set-up (val_engine.cpp). Flag 1 prepares a run, flag 4 resets the keyword-density word lists. 0, or -1 when the
  // result could not prepare itself, -2 without result or configuration handle object, -6 without job, or the
  // error box's negative code when the settings handle cannot be made.
  int32_t Initialize(uint32_t flags);
  void restoreConfiguration();
  bool isAccAndWCAG20Enabled() const;
  bool isWCAG21Enabled() const;
  bool isAccAndWCAG21Enabled() const;
  bool isWCAG22Enabled() const;
  // QNBGetFlag and QNBGetInteger on the settings handle.
  bool settingsFlag(int32_t id, uint32_t mask) const;
  // QNBSetFlag on the settings handle (the run's private copy of the options).
  void setSettingsFlag(int32_t id, uint32_t mask, bool on);
  int32_t settingsInteger(int32_t id) const;

  // The run (val_engine_run.cpp).
  int32_t go();
  int32_t go_Document();
  int32_t go_HTML();
  void go_CSS();
  void go_JavaScript();
  void go_Finish();
  // Joins the external checkers and turns their output into messages.
  void joinExternalCheckers();
  // The checkers of the core that are not built yet answer as a missing checker: nothing checked.
  void go_JSON(int32_t mode);
  void go_RobotsTxt();
  void go_CacheManifest();
  // Appends a record to the nested-document queue (ignored when null).
  void queueNestedDocument(std::unique_ptr<NestedDocument> record);
  // The depth of this run: 0 for a top-level run, 1 for a document nested in it, and so on.
  int32_t nestedDepth() const;
  // The document's message list (the result's), or null.
  MsgStore *messages() const;
  // Whether the message list reached a limit or the run was aborted.
  bool limitReachedOrAborted() const;
  // Runs an event program by name (a missing program is no error); an interpreter error prints message 460 with the
  // program's name and the error text. Returns whether the program ran without error.
  bool runEventProgram(const char16_t *name);
  // The same with the program's position (-1: looked up by name) and InterpreterW::runFunction's flags (the message
  // list's hook programs).
  bool runEventProgram(const StrStore &name, int64_t start, uint32_t flags);

  // Messages (val_engine_messages.cpp): the one road of the engine's own messages into the message list.
  // Adds a message (type 1 to 4) with a location (null: none), id and category; the record is made and handed to
  // MsgStore::add_TakesMessage. Returns that operation's result (1 without a message list).
  uint32_t addMessage(int32_t type, int32_t number, const char16_t *text, int32_t msgid, const Location *where,
                      uint32_t stateFlags = 0, uint32_t sourceFlags = 0);
  // The message id a message of the engine carries: msgid when engine-wide flag word 26000 has bit 0x2000, else -1.
  int32_t engineMessageId(int32_t msgid) const;
  // The onMessageAdded hook for a stored message.
  void onMessageAdded_Aux(MsgRecord &message);

  // Numbered messages (numbered_messages.cpp): builds the error of args.number and adds it to the message list.
  void printError(ValArgs &args);
  void printError(int32_t number, const char16_t *text1, const char16_t *text2 = nullptr);

  // Engine notes and links (engine_notes.cpp).
  // Request types of addRunMessage (the bits the program message sink uses for the message types).
  enum : int32_t { requestWarning = 8, requestError = 16, requestComment = 32, requestMessage = 64 };
  // Adds a message of a request type above (no location when where is null) with a message id and a message
  // category number (0: none; 16 General, 21 Search Engine, 60 HTTP Headers, 61 Program Tips, their display names
  // replaceable by program variables). Returns what MsgStore::add_TakesMessage answers (1 without a message list).
  uint32_t addRunMessage(int32_t requestType, const char16_t *text, int32_t msgid, const Location *where = nullptr,
                         int32_t category = 0);
  void addInfoMessage(int32_t kind, const char16_t *text, int32_t id);
  void appendVisitForMoreInfo(StrStore &text, const char16_t *address, int32_t force) const;
  uint32_t addLineMessage(int64_t lineIndex, int32_t id, const char16_t *text, uint32_t flags);
  void addRunSummaryMessages(uint32_t flags);

  // Document kind and served media type (document_kind.cpp).
  void readHttpHeaders();
  void detectDocumentKind(const StrStore &extension);
  int32_t checkDocumentType(const StrStore &extension);
  bool abortMisservedHtml(const StrStore &mediaType);
  void runStartOfValidation();
  void checkHttpCharset();

  // Results output (results_output.cpp). The writers do nothing without a result, a job or a valid settings handle.
  // Texts that come from the document or the job (its name, message texts and categories) never add lines of their
  // own: their line breaks are written as spaces, so that every line of the name=value form is one the writer
  // made; the JSON form escapes every control character and writes a lone surrogate as U+FFFD.
  int64_t linesReached = 0; // the number of the last line the checker reached (kept by the checkers)
  bool jsonResults = false; // the machine-readable results are in the JSON form (set by writeResults)
  // Once per run: the compact, text, name=value or JSON form into the result's lines, as the job's flags choose.
  void writeResults();
  void writeCompactResults();
  void writeResultsHeader();
  void writeResultsStatistics();
  void writeResultsMessages();
  void writeJsonMessages();
  void writeResultVariable(const char16_t *name, const char16_t *value, bool quoteValue, bool addComma);
  void writeResultVariable(const char16_t *name, int32_t value, bool quoteValue, bool addComma);
  bool writeSourceLines(FileStore &target, int64_t firstLine, int64_t lastLine);
  void writeStructureListing();
  int64_t getLinesChecked() const;
  // out becomes the job's document name as the results, the log and messages may show it: the file name or address
  // (job string 8000) with fileName, else the name or address as given (job string 8010). An address with a
  // password ("scheme://user:password@host/...") shows "****" in its place; line breaks become spaces.
  void getDocumentNameForOutput(StrStore &out, bool fileName) const;
  // The log file entry (log_file.cpp): appended when logging is on (settings group 1006 bit 8).
  void writeLogFile();

private:
  // Initialize(1) after the result prepared itself: the per-run state reset, the private settings handle made.
  int32_t prepareRun();
  int32_t startRun();
  void applyRunOptions();

  // Helpers of the results and the log (results_output.cpp).
  // Whether the run has a result, a job and a valid settings handle.
  bool canWriteOutput() const;
  // Adds text to the result's lines, closed or leaving the last line open.
  void addResultText(std::u16string_view text, bool keepOpen);
  // Counter index of the result (the exception of IntStore for a missing one); a counter of the structure store
  // (-1 when the store does not hold it).
  int32_t resultCounter(int64_t index) const;
  int64_t structureCounter(int32_t index) const;
  // MsgRecord::writeOutputLines for message, through a copy whose line breaks are spaces when its text or category
  // holds any.
  int32_t writeMessageLines(MsgRecord &message, FileStore *target, int32_t mode, int32_t width, bool withSource,
                            bool withCategories);
  // date and time become the current local date (long form) and time.
  static void getCurrentDateAndTime(StrStore &date, StrStore &time);
  // date and time become the last-write date and time of the file at path; false (both empty) when it has none.
  static bool getFileDateAndTime(const StrStore &path, StrStore &date, StrStore &time);
  // Writes the log entry to the settings' log file (appending); false when it cannot be written.
  bool appendLogEntry(FileStore &entry);
};

// The text (appended to out) and message id of a numbered message of printError; false for a number the builder
// does not know (nothing is added then).
bool numberedMessageText(const ValEngine &engine, const ValArgs &args, StrStore &out, int32_t &msgid);

// QNBGetFlag on a configuration's options: whether the bits of mask of flag word id are set (program flags by
// number); false for an identifier the configuration does not know.
bool configurationFlag(const ConfigClass &configuration, int32_t id, uint32_t mask);
