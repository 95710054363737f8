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
#include <vector>

#include "base/error_info.h"
#include "base/int_store.h"
#include "base/location.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_records.h"
#include "engine/core/area_slot.h"
#include "engine/core/configuration_changes.h"
#include "engine/core/engine_links.h"
#include "engine/core/event_kinds.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/vendor_names.h"
#include "engine/core/word_statistics.h"
#include "platform/clock.h"

namespace spell {
class Dictionary;
}

class CfgStore;
class ConfigClass;
class FileStore;
class InterpreterW;
class KZNodeClass;
class KZProgramStore;
class MsgRecord;
class MsgStore;
struct SourceMarkerPlace;
struct NodeAttribute;
class StructureStore;
class SymbolValueStore;
class TagStore;
class VarStore;

struct MarkupRun;   // engine/markup/markup_run.h
struct DocumentRun; // engine/document/document_run.h

namespace content_models {
struct ContentModelProgress; // engine/document/content_models.h
}

// A document queued by a run for a validation of its own (a data: address, a srcdoc text); nested_document.h.
struct NestedDocument;

namespace checks {
struct ChecksRun; // engine/checks/checks_run.h
}
class StyleChecker; // engine/css/style_checker.h
namespace tools {
struct ExternalCheckersRun; // engine/tools/external_process.h
}

// QNBGetFlag on a configuration's options: whether the bits of mask of flag word id are set (program flags by
// number); false for an identifier the configuration does not know.
bool configurationFlag(const ConfigClass &configuration, int32_t id, uint32_t mask);
// The bit words of the validator that the checks ask for per token and per attribute, which are read directly (they
// have no rule of their own: the flag identifier table maps them to these words with a bit test); null for another id.
inline const uint32_t *directFlagWord(const ConfigClass &configuration, int32_t id) {
  const ZazuverivOptionGroup &validator = configuration.validator;
  switch (id) {
  case 1000: return &validator.validatorFlags;
  case 1002: return &validator.entityFlags;
  case 1021: return &validator.validatorFlags2;
  case 1035: return &validator.validatorFlags3;
  default: return nullptr;
  }
}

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
    runPhpStarted = 0x1000000,
    runTidyStarted = 0x2000000,
    runJsHintStarted = 0x4000000,
    runJsLintStarted = 0x8000000,
    runCheckersJoined = 0x10000000,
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
  uint8_t limitNotesAdded = 0;            // the limits whose notes are in the list: 1 the error limit, 2 the warning one
  uint8_t html5Document = 1;
  PointerArrayManagerT<StrStoreEx> locatedTexts; // owning; link recording (the "#" links kept for the end checks)
  int64_t linkCount = 0;
  int32_t httpsRequested = -1;
  uint32_t docTypeFlags = 0x400;
  uint8_t docTypeChangeRunning = 0;        // the onDocTypeFlagsChange program runs (setDocTypeFlags)
  uint32_t documentMode = 0;
  StrStore docTypeText;
  uint8_t outputOptions = 0;
  EventKind eventKind = EventKind::none; // the point of the run that event programs fired now belong to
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

  // How deep documents may nest (a document queued by a nested run of that depth is not validated).
  static constexpr int32_t maxNestedDocumentDepth = 8;

  // The markup checker's run state (engine/markup/markup_run.h): made at its first need, freed through its area.
  AreaSlot<MarkupRun> markupRun{nullptr, nullptr};

  // --- Document builtins: attribute access, locations, checkAttributeValue, white-space and content checks ---
  // (end of the attribute access members)

  // --- Document builtins: attribute sets, presentational advice, setters and flags, categories ---
  // What the run's programs changed in the configuration (categories, host flags, tag flags, texts), put back by
  // restoreConfiguration so that the next document on the configuration is checked as configured.
  ConfigurationChanges configurationChanges;
  // Saved active-category lists of pushActiveCategories (owning), made on the first push; freed with the run state.
  std::unique_ptr<PointerArrayManagerT<IntStore>> savedActiveCategories;
  // (end of the attribute sets members)

  // The document builtins' run state (engine/document/document_run.h): made at its first need, freed through its
  // area.
  AreaSlot<DocumentRun> documentRun{nullptr, nullptr};
  // The built-in checks' run state (engine/checks/checks_run.h): the element summaries, the used IDs and class
  // names, the ID index; made at its first need, freed through its area.
  AreaSlot<checks::ChecksRun> checksRun{nullptr, nullptr};
  // The CSS checker's run state (engine/css/style_checker.h): the declarations of the first pass, the rule objects,
  // the per-document counters; made at its first need, freed through its area.
  AreaSlot<StyleChecker> styleChecker{nullptr, nullptr};
  // The contexts of the outside checkers that run on worker threads (engine/tools/external_process.h): made by the
  // first one started, freed through its area (the threads joined).
  AreaSlot<tools::ExternalCheckersRun> externalCheckersRun{nullptr, nullptr};

  // --- Document builtins: content models, special and element content rules ---
  // How far the whole-tree content model checks of the run have come (engine/document/content_models.h); made by the
  // first such check, freed through the document area.
  AreaSlot<content_models::ContentModelProgress> contentModelProgress{nullptr, nullptr};
  // (end of the content models members)

  // --- Markup checks and document builtins: link recording, end-of-document notes, references, addLink ---
  // (end of the links members)

  // --- Document builtins: nested documents, JSON and structured data, style and HTTP headers ---
  // (end of the nested documents members)

  // --- Built-in checks (src/engine/checks) ---
  // The local time of the run (the years that switch legacy behaviour, getValueInt 100-107): read from the clock
  // once, at the first question that needs it.
  mutable sysclock::LocalTime runLocalTime;
  mutable uint8_t runLocalTimeTaken = 0;
  const sysclock::LocalTime &localTimeOfRun() const {
    if (!runLocalTimeTaken) {
      runLocalTime = sysclock::localNow();
      runLocalTimeTaken = 1;
    }
    return runLocalTime;
  }
  // (end of the built-in checks members)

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
  // QNBGetFlag and QNBGetInteger on the settings handle. The direct bit words are read here (a call site's constant
  // id folds to one test).
  bool settingsFlag(int32_t id, uint32_t mask) const {
    if (!settings) return false;
    if (const uint32_t *word = directFlagWord(*settings, id)) return (*word & mask) != 0;
    return configurationFlag(*settings, id, mask);
  }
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
  // The JSON, robots.txt and cache manifest kinds (json_checker.cpp, robots_txt_checker.cpp,
  // cache_manifest_checker.cpp). go_JSON checks the job's document in a JSONChecker mode (0 JSON, 1 JSON Lines,
  // 2 NDJSON) and answers the checker's result flags; the kind's notes and summary are the dispatch's.
  int32_t go_JSON(int32_t mode);
  // The robots.txt note, the RobotsTxtChecker pass and the summary.
  void go_RobotsTxt();
  // The cache manifest: the header line, the section pass (when the header is right) and the summary.
  void checkCacheManifest();
  void checkCacheManifestSections();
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

  // --- Spelling word lists, vendor-prefixed names, recorded links and the link passes ---------------------------
  // (word_statistics.cpp, vendor_names.cpp, engine_links.cpp, link_passes.cpp)
  WordStatistics wordStatistics;          // words of the spelling, repeated-word and keyword-density passes
  PointerArrayManagerT<StringArrayStore> savedWordLists; // owning; spelling word lists by row, gaps allowed
  std::unique_ptr<StringArrayStore> currentWordList;     // the spelling word list in use, or null
  NoCaseWordSet currentWordIndex;         // views of the words of currentWordList (ignoring case)
  VendorNameTable vendorNames;            // the vendor-prefixed names met in the document
  LinkArrays linkArrays;                  // the nine program arrays of the recorded links, bound on the first link
  LinkIndex linkIndex;                    // recorded link text -> index in "links"
  TagLinkTexts tagLinkTexts;              // the links recorded for the current start tag (validations)
  bool fillingTagLinks = false;           // addLink passes over a link of tagLinkTexts (the link-check program runs)
  int64_t tagPosition = -1;               // index of the current tag part (the attribute being checked), -1 none

  // Frees the per-run lists of these members (Initialize(1)): the word statistics are reset, the saved and current
  // word lists, the vendor names, the link binding and its index are dropped.
  void resetCollectedLists();
  // Makes the saved list at row the current word list (the slot is emptied); nothing when there is none.
  void selectSpellingWordList(int64_t row);
  // Spell-checks the pending text run (the markup checker's spellCheckText, flags 0) and empties it.
  void flushPendingSpellingText();
  // Adds a word to the current word list (made when missing) unless it holds the word ignoring case; when run flag
  // 0x40000 was set, the pending text run is dropped unchecked and the flag cleared.
  void addSpellingWord(std::u16string_view word);
  // Makes the current word list when missing, empties it and sets run flag 0x40000.
  void clearSpellingWords();
  // Makes the spell checker's word list equal to list (membership ignoring case): words not in list are removed,
  // words of list it lacks are added. The engine's form reaches the host's spell checker through its callbacks.
  void syncSpellingWordList(const StringArrayStore &list, SpellWordList &checker);
  void syncSpellingWordList(const StringArrayStore &list);
  // syncSpellingWordList of the first saved list, when there is one (the end of go).
  void syncFirstSavedWordList();
  // Records a vendor-prefixed name under kind (0 "x-" attributes; 2, 3, 4 "-" CSS names): 1 when recorded (or
  // already there) and run flag 0x1 is clear; 0 when it is set or nothing was recorded.
  bool recordVendorPrefixedName(const StrStore &name, int32_t kind);
  void collectVendorPrefixedNames(StringArrayStore &out, int32_t kind) const;
  // Records a link: 0 recorded (or its status stored), 1 no text, 2 the text holds collapsed server-side code.
  int32_t addLink(LinkArgs &link);
  // The first recorded link with this text that has no local status yet (its "links_flags" element lacks bit 0x1),
  // -1 when none; with LinkArgs::statusFragment a text without a leading "#" is looked up with one.
  int64_t findLinkForStatus(std::u16string_view text, int32_t flags);
  // Records link.value: a string as one link (addLink's answer), every string of an array, arrays inside it too (3);
  // any other value or none records nothing (1). The link's flags, type text and place apply to every string.
  int32_t addLinkValues(LinkArgs &link);
  // The pass over a text list of links (kind 15).
  void go_LinkList();
  // The pass that detects links in the lines of a text: feedKind 0 plain text, 1 sitemap, 2 RSS feed, 4 sitemap
  // index, 8 Atom feed.
  void go_DetectableLinks(int32_t feedKind);
  // The pass over a markup document that is not validated (kinds 8 and 9): mode 1 records links, mode 3 records
  // links and checks spelling (bit 2). 0; -2 when the scanner left an error in the result (copied into errors); -4
  // after an internal failure (recorded in errors).
  int32_t go_LinkOrSpellCheckHTMLAux(int32_t mode);

  // Messages (val_engine_messages.cpp; the engine's own messages go into the message list through reportMessage and
  // its sisters, message_report.h).
  // The message id a message of the engine carries: msgid when engine-wide flag word 26000 has bit 0x2000, else -1.
  int32_t engineMessageId(int32_t msgid) const;
  // The onMessageAdded hook for a stored message.
  void onMessageAdded_Aux(MsgRecord &message);

  // --- The message builders (numbered_messages.cpp, second_messages.cpp) ------------------------------------------
  // The engine's current location for messages given without one (kept by the markup checker; all -1 until then).
  Location messageLocation;
  // Builds the error of args.number (the catalogue of numbered_message_table.cpp) and adds it to the message list;
  // nothing in a links-only run except number 317. Number 85 throws.
  void printError(ValArgs &args);
  void printError(int32_t number, const char16_t *text1, const char16_t *text2 = nullptr);
  // printError with the record built from the arguments; 0. The StrStore form passes an empty text for a missing or
  // empty text1.
  int32_t printErrorArgs(int32_t number, const Location *where, const char16_t *text1, const char16_t *text2,
                         int32_t count = 0, int32_t value2 = 0, const char16_t *text3 = nullptr);
  int32_t printErrorArgs(int32_t number, const Location *where, const StrStore *text1, const char16_t *text2,
                         int32_t count = 0, int32_t value2 = 0, const char16_t *text3 = nullptr);
  void printCssError(int32_t number, const StyleObjectView *styleObject, const Location *where,
                     const char16_t *text1, const char16_t *text2 = nullptr, int32_t count = 0, int32_t value2 = 0,
                     const char16_t *text3 = nullptr);
  // The second builder: warnings, messages and errors of its own numbers (second_messages.cpp). Exceptions come out
  // with the prefix "2011041166: ".
  void printMessage(ValArgs &args);
  // With accessibility checking and WCAG 2.0 on and WCAG 2.2 off: the WCAG 4.1.1 parsing-problem error about a
  // message text (" Details: " + text), at where.
  void addParsingProblemMessage(const StrStore &text, const Location *where);

  // Engine notes and links (engine_notes.cpp).
  // The request types of the program message sink (the bits it uses for the message types).
  enum : int32_t { requestWarning = 8, requestError = 16, requestComment = 32, requestMessage = 64 };
  void appendVisitForMoreInfo(StrStore &text, const char16_t *address, int32_t force) const;
  void addRunSummaryMessages(uint32_t flags);
  // The note of each message limit that the message list reached and that has no note yet (numbered messages 50 and
  // 90); a limit reached after the summary (by the end program or the end event programs) still gets its note.
  void addLimitNotes(uint32_t flags);

  // Document kind and served media type (document_kind.cpp).
  void readHttpHeaders();
  void detectDocumentKind(const StrStore &extension);
  int32_t checkDocumentType(const StrStore &extension);
  bool abortMisservedHtml(const StrStore &mediaType);
  // Refuses the document in the message "Cannot check documents of type ...", ends the run early; gives 1.
  int32_t refuseMediaType(const StrStore &mediaType);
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
  void writeResultVariable(const char16_t *name, std::u16string_view value, bool quoteValue, bool addComma);
  bool writeSourceLines(FileStore &target, int64_t firstLine, int64_t lastLine);
  void writeStructureListing();
  int64_t getLinesChecked() const;
  // out becomes the job's document name as the results, the log and messages may show it: the file name or address
  // (job string 8000) with fileName, else the name or address as given (job string 8010). An address with a
  // password ("scheme://user:password@host/...") shows "****" in its place; line breaks become spaces.
  void getDocumentNameForOutput(StrStore &out, bool fileName) const;
  // The log file entry (log_file.cpp): appended when logging is on (settings group 1006 bit 8).
  void writeLogFile();

  // Character references (char_references.cpp).
  // The decoders turn the character references of a text into their characters. Every ampersand that is not plain
  // (isPlainAmpersand) starts a reference candidate; a candidate that cannot be decoded stays as written and, unless
  // it names an entity the checker knows (isKnownEntityName), counts as unknown. A text without "&" costs one search
  // for "&" and the copy into the destination; named references are looked up in sorted tables.
  using UnknownReferenceList = PointerArrayManagerT<UnknownReference>;
  // Decoder flags.
  enum : uint32_t {
    decodeCountUnknown = 0x2,      // the result is the number of unknown references
    decodeCreateList = 0x4,        // create the unknown-reference list when the caller's pointer holds none
    decodeNbspAsSpace = 0x8,       // a named reference to U+00A0 gives a plain space
    decodeCountDecoded = 0x10,     // the result is the number of decoded references (without decodeCountUnknown)
    decodeXmlNamesOnly = 0x20,     // only quot, amp, apos, lt and gt are decoded by name
    decodeRefuseDisallowed = 0x40, // a numeric reference to a disallowed code point is neither decoded nor a name
    decodeLowercaseHexOnly = 0x80, // "&#X41;" is not decoded
  };
  // destination becomes source with its references decoded; every character keeps the location of the source
  // character it came from and a decoded reference the location of its "&" with the length of what followed the
  // "&" (through the ";"). Unknown references are appended to *list when list is given (the list is made under
  // decodeCreateList when *list is null); a record holds the text from the "&" to the end of the reference name and
  // its location. Result: the unknown count (decodeCountUnknown), else the decoded count (decodeCountDecoded), else
  // 0; a source without reference candidates gives 1 without either counting flag. destination may be source.
  int64_t decodeCharacterReferences(const StrStoreEx &source, StrStoreEx &destination,
                                    std::unique_ptr<UnknownReferenceList> *list, uint32_t flags) const;
  // The same into plain text. *noCandidate (when given) becomes 1 when the source holds no reference candidate (the
  // destination is then a plain copy), else 0. Unknown reference names are measured with the numeric forms that
  // begin with "x" or a digit also accepted.
  int64_t decodeCharacterReferencesToText(const StrStoreEx &source, StrStore &destination,
                                          std::unique_ptr<UnknownReferenceList> *list, uint8_t *noCandidate,
                                          uint32_t flags) const;
  // Hands each unknown reference of source to visit, in order, as decodeCharacterReferencesToText with the same
  // flags finds it: the units [start, start + length) of source, from the "&" to the end of the reference name. No
  // record and no decoded text are made: for a caller that keeps the places compactly.
  using UnknownReferenceVisitor = void (*)(void *context, uint64_t start, uint64_t length);
  void visitUnknownReferences(const StrStoreEx &source, uint32_t flags, UnknownReferenceVisitor visit,
                              void *context) const;
  // The location of the unknown reference [start, start + length) of source, as the decoders' records hold it (the
  // "&" with the reference's length; unknown when the source has no locations).
  static Location unknownReferenceLocation(const StrStoreEx &source, uint64_t start, uint64_t length);
  // The same on plain text in place: the text is replaced only when something was decoded; nothing is recorded and
  // decodeRefuseDisallowed has no effect.
  int64_t decodeCharacterReferencesInPlace(StrStore &text, uint32_t flags) const;
  // Whether the "&" at amp (in a terminated text) is plain text and no reference: only in an HTML5 document that is
  // not treated as XML, with no XML declaration counted and strict ampersands off (settings group 1002 bit 0x40).
  // *end (when given) receives what isBareAmpersand gives. A result with fewer than 18 counters raises the counters'
  // bad-index exception.
  bool isPlainAmpersand(const char16_t *amp, const char16_t **end) const;
  // Whether plain ampersands exist in this document (the conditions of isPlainAmpersand before the text).
  bool plainAmpersandsAllowed() const;
  // Whether name is an entity name the checker accepts: with the XHTML-as-XML settings changed only the five
  // predefined XML names; otherwise an entity of the configuration (table 4, exact case).
  bool isKnownEntityName(std::u16string_view name) const;
  // The number of XML declarations the result has counted (counter 17; 0 without a result).
  int32_t xmlDeclarationCount() const;

  // The document structure and the document type flags (structure_store.h, doctype_flags.cpp).
  // The options of the structure listing of the results (StructureStore::printStructure: 2 compact form, 8 line
  // numbers, 0x10 mark implied elements).
  uint32_t structurePrintFlags = 0;
  // The result's element-structure store, or null.
  StructureStore *structure() const;
  // Option of getCurrentElementNode: the last child of the current node instead of the node.
  static constexpr uint32_t currentNodeLastChild = 0x10;
  // The structure's current node (null without a structure); with currentNodeLastChild its last child of any kind
  // (null when it has none). The end-tag programs read the element an end tag closed this way.
  KZNodeClass *getCurrentElementNode(uint32_t flags) const;
  // Stores the document-type word and derives the XML and HTML5 bytes; with notify, a changed word first runs the
  // onDocTypeFlagsChange program (which may change the word again).
  void setDocTypeFlags(uint32_t flags, bool notify);
  // Keeps the DOCTYPE text, classifies it and sets the flags with notify.
  void setDocTypeFlagsFromDoctype(const StrStore &text);
  // Whether the document is treated as XML, or the result counted an XML declaration (result counter 17).
  bool isXMLTypeDoc() const;
  // Switch run flags 2 bit 0x10 (all HTML element categories active) and, for an HTML5 document whose document mode
  // has neither low bit, point the configuration's extra active categories at its HTML categories (or clear them).
  // enterAllHtmlCategoriesMode only switches on, and does nothing when the bit is already set.
  void setAllHtmlCategoriesActive(bool on);
  void enterAllHtmlCategoriesMode();

private:
  // Replaces the current word list and rebuilds its index.
  void setCurrentWordList(std::unique_ptr<StringArrayStore> list);
  // Initialize(1) after the result prepared itself: the per-run state reset, the private settings handle made.
  int32_t prepareRun();
  int32_t startRun();
  void applyRunOptions();
  // The spelling decision of a run (word_statistics.cpp): whether the job or the options ask for spelling, the spell
  // checker's start-up, and the word statistics' misspelled-word and repeated-word lists made or freed.
  void decideSpelling();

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
                            bool withCategories, const SourceMarkerPlace *marker = nullptr);
  // date and time become the current local date (long form) and time.
  static void getCurrentDateAndTime(StrStore &date, StrStore &time);
  // date and time become the last-write date and time of the file at path; false (both empty) when it has none.
  static bool getFileDateAndTime(const StrStore &path, StrStore &date, StrStore &time);
  // Writes the log entry to the settings' log file (appending); false when it cannot be written.
  bool appendLogEntry(FileStore &entry);
};

