#pragma once
// The services that the engine's boundary (handles, engine state, exports) takes from the engine's other areas: the
// validation engine and its message and structure stores, the configuration database, the link checker, the spell
// checker, the document tools and the persistence of options.
//
// The boundary knows those areas only by the names declared here and by the function pointers of EngineServices.
// Each area fills its part in makeBuiltinServices (engine_services.cpp) when it exists; until then a pointer stays
// null and the boundary does what the comment of that pointer says (mostly nothing). Tests replace single pointers
// by doubles before the engine starts. The pointers are set before the engine starts and only read afterwards.
#include <cstdint>

class CfgStore;
class ConfigClass;
class ErrorInfo;
class FileStore;
class IntStore;
class JobClass;
class KZNodeClass;
class KZProgramStore;
class LinkCheckRunContext;
class LinksArrayControlClass;
class MsgStore;
class ResultClass;
class StrStore;
class StructureStore;
class SymbolValueStore;
class ValEngine;
class VarStore;

// An object that an area makes on first need and the engine state or a handle object keeps: the object and the
// function that destroys it. Both null when there is no object.
struct OwnedResource {
  void *object = nullptr;
  void (*destroy)(void *object) = nullptr;

  // Destroys the object (when there is one) and forgets it.
  void release() noexcept;
};

// The handle objects a validation engine works on during a run. The engine keeps one record of this type among its
// first fields; the job and the result point back to the engine while it works on them.
struct EngineRunLinks {
  ConfigClass *configuration = nullptr;
  JobClass *job = nullptr;
  ResultClass *result = nullptr;
};

// The objects of one job run, as the job runner hands them to the document tools and the output writer.
struct JobRunContext {
  ConfigClass *configuration = nullptr;
  JobClass *job = nullptr;
  ResultClass *result = nullptr;
  int64_t ownerWindow = 0; // an opaque owner-window token of the host, 0 for none
};

// The counts of a message store that the result integers read.
enum class MessageCount : int32_t {
  errors,
  warnings,
  all,           // every message of the list
  messages,      // messages of type message
  comments,
  groupErrors,   // errors, warnings, messages and comments among the messages whose group word has bit 8
  groupWarnings,
  groupMessages,
  groupComments,
  cssErrors,     // errors whose group word has bit 1
};

// The fields of a message record that the result integers read.
enum class MessageField : int32_t {
  type,        // 1 error, 2 warning, 3 comment, 4 message; -2 when the record's type is negative
  line,
  character,
  length,      // of the marked text
  further1,    // the three further 32-bit fields of the record
  further2,
  further3,
  group,       // the group word (bit 1 CSS, bit 2 accessibility)
  number,      // the message number
  flags,
  repeatCount,
};

// The texts of a message record.
enum class MessageText : int32_t { text, category, second, third };

// One entry of the tag count table of a structure store; the name stays the store's.
struct TagCountEntry {
  const char16_t *name = nullptr;
  int64_t opening = 0;
  int64_t closing = 0;
  int64_t used = 0;
};

// The texts of a link that the engine-wide text getters read.
enum class LinkText : int32_t { status, form4, redirects, contentType };

// The request settings of a link that a host sets.
enum class LinkSetting : int32_t { userName, password, userAgent, acceptLanguage, use, expectedMediaType };

// What the engine-wide integers read of one link.
struct LinkFacts {
  int32_t statusKind = 1;      // 1 not checked, even kinds good, odd kinds bad
  int32_t statusClass = 1;     // 1 not checked, 2 good, 3 bad, 4 good with a note
  int64_t imageWidth = -1;     // -1 when unknown
  int64_t imageHeight = -1;
  int64_t size = -1;           // bytes of the linked file or resource
  int64_t startTick = 0;       // of its request
  int64_t endTick = 0;
  uint32_t flags = 0;          // the link's flag word
};

// The texts of an entry of the CSS reference database.
enum class CssReferenceText : int32_t {
  note,
  firstListText,       // the first text of the entry's list (function entries included)
  secondText,
  secondTextFunction,  // looked up in the function context
  description,         // the formatted description
  descriptionFunction,
};

struct ValidationServices {
  // The run links of an engine (never null for an engine). Without it no engine can exist.
  EngineRunLinks *(*runLinks)(ValEngine *engine) = nullptr;
  // Destroys an engine (its result owns it).
  void (*destroyEngine)(ValEngine *engine) = nullptr;
  // A new engine for one run. Without it no validation runs.
  ValEngine *(*create)() = nullptr;
  // Copies the run context (configuration, job, result, owner window) into the engine.
  void (*copyRunContext)(ValEngine *engine, const JobRunContext &run) = nullptr;
  // Prepares the engine for its run (flag 1); negative on failure.
  int32_t (*initialize)(ValEngine *engine, int32_t flags) = nullptr;
  // Runs the job; negative on failure.
  int32_t (*go)(ValEngine *engine) = nullptr;
  // The finishing step after go.
  void (*finishRun)(ValEngine *engine) = nullptr;
  // The engine's error holder, or null.
  const ErrorInfo *(*errors)(ValEngine *engine) = nullptr;
  // Writes the result lines, and the structure text into the result's second text, once each.
  void (*writeResults)(ValEngine *engine) = nullptr;
  void (*writeStructureText)(ValEngine *engine) = nullptr;
  // The numbers of distinct possibly misspelled and possibly repeated words of the end-of-document lists; negative
  // when the engine has none to report.
  int64_t (*misspelledWordCount)(ValEngine *engine) = nullptr;
  int64_t (*repeatedWordCount)(ValEngine *engine) = nullptr;
  // The engine's program variables, or null.
  SymbolValueStore *(*symbols)(ValEngine *engine) = nullptr;
  // The engine's program variable "_BatchWizard" (looked up once per engine and remembered), or null.
  VarStore *(*batchWizardVariable)(ValEngine *engine) = nullptr;
};

struct MessageServices {
  // A new, empty message store bound to the engine (excerpt width 150).
  MsgStore *(*create)(ValEngine *engine) = nullptr;
  void (*destroy)(MsgStore *store) = nullptr;
  // Sets or clears the store's flag bit 0: repeated messages get their repeat texts when the store is finished.
  void (*setRepeatTexts)(MsgStore *store, bool on) = nullptr;
  // The end-of-run step of the store (done once).
  void (*finish)(MsgStore *store) = nullptr;
  // Adds the "messagelist" element with the messages under element.
  void (*writeXml)(MsgStore *store, KZNodeClass &element) = nullptr;
  // Appends the messages as CSV lines (with their header line) to lines.
  void (*writeCsv)(MsgStore *store, FileStore &lines) = nullptr;
  // The width of the source excerpt of the "docsource" field, and its setter.
  int32_t (*excerptWidth)(const MsgStore *store) = nullptr;
  void (*setExcerptWidth)(MsgStore *store, int32_t width) = nullptr;
  // Shrinks the store's texts and lists to their lengths.
  void (*compact)(MsgStore *store) = nullptr;
  // A count of the store.
  int64_t (*count)(const MsgStore *store, MessageCount which) = nullptr;
  // A field of message number (1-based); false for a bad number.
  bool (*field)(const MsgStore *store, int64_t number, MessageField which, int64_t &value) = nullptr;
  // A text of message number (1-based), kept by the store; null for a bad number.
  const char16_t *(*text)(MsgStore *store, int64_t number, MessageText which) = nullptr;
  // Sets the line number of message number (1-based).
  void (*setLine)(MsgStore *store, int64_t number, int64_t line) = nullptr;
  // out becomes format with its %name% variables replaced by the values of message number (1-based); false for a
  // bad number.
  bool (*expandTemplate)(MsgStore *store, int64_t number, const char16_t *format, StrStore &out) = nullptr;
  // The constant name of a message's source checker from its flag bits.
  const char16_t *(*sourceName)(int32_t flags) = nullptr;
};

struct StructureServices {
  // A new, empty element-structure store for the engine.
  StructureStore *(*create)(ValEngine *engine) = nullptr;
  void (*destroy)(StructureStore *store) = nullptr;
  // Clears the tree and makes its root; false, with the reason in errors, when it cannot.
  bool (*reset)(StructureStore *store, ErrorInfo &errors) = nullptr;
  void (*compact)(StructureStore *store) = nullptr;
  // The number of entries of the tag count table.
  int64_t (*tagCountSize)(const StructureStore *store) = nullptr;
  // Entry index (0-based) of the tag count table; false for a bad index.
  bool (*tagCountEntry)(StructureStore *store, int64_t index, TagCountEntry &out) = nullptr;
  // The first and second number of entry index (0-based) of the structure's entry list; false for a bad index.
  bool (*entryNumbers)(const StructureStore *store, int64_t index, int64_t &first, int64_t &second) = nullptr;
};

struct ConfigurationDatabaseServices {
  // A new, empty configuration database that reports its errors into errors. Without it a configuration never has
  // a database.
  CfgStore *(*create)(ErrorInfo &errors) = nullptr;
  void (*destroy)(CfgStore *store) = nullptr;
  // Index list 0 to 3 of the database (entry numbers in a table's order), or null.
  const IntStore *(*indexList)(const CfgStore *store, int list) = nullptr;
  // Whether a configuration file is loaded into the database.
  bool (*isLoaded)(const CfgStore *store) = nullptr;
  // Whether the tag table holds a name that is not a built-in one.
  bool (*hasUserTagNames)(const CfgStore *store) = nullptr;
  // The name of validation mode position (0-based), or null.
  const char16_t *(*validationModeName)(const CfgStore *store, int64_t position) = nullptr;
  // The number of validation modes.
  int64_t (*validationModeCount)(const CfgStore *store) = nullptr;
  // The database's state word, which hosts read and extend, or null.
  int32_t *(*stateWord)(CfgStore *store) = nullptr;
  // The file name of the loaded configuration, kept by the database.
  const char16_t *(*fileName)(const CfgStore *store) = nullptr;
  // Slot string id (1-180, 600-660) of the database, or null.
  const char16_t *(*slotString)(const CfgStore *store, int32_t id) = nullptr;
  // Program type 0 to 9 of the database, built on first request and kept by the database; null when there is none.
  KZProgramStore *(*program)(CfgStore *store, int type) = nullptr;
  // The index of the first token at or after start whose text equals text exactly; -1 when none.
  int64_t (*findToken)(const KZProgramStore *program, const char16_t *text, int64_t start) = nullptr;
  // Loads the configuration file with the two user function files for the configuration with that handle: 0
  // loaded, -1 the name is empty or the file cannot be opened for reading, -2 not a valid configuration file;
  // userFunctionsFailed becomes true when a user function file could not be used (its box was shown). Without it
  // nothing can be loaded (-1).
  int32_t (*loadFile)(CfgStore *store, const StrStore &fileName, const StrStore &userFunctions1,
                      const StrStore &userFunctions2, int64_t handle, bool &userFunctionsFailed) = nullptr;
  // Empties the database to an empty configuration; false on failure.
  bool (*reset)(CfgStore *store) = nullptr;
  // Restores the built-in entries; negative on failure.
  int64_t (*addBuiltInEntries)(CfgStore *store) = nullptr;
  // Cleans the database of names in undefined categories (asking first and reporting in a box).
  void (*clean)(CfgStore *store, const void *owner) = nullptr;
  // Asks for a file and exports the user programs as XML (reporting in a box).
  void (*exportPrograms)(CfgStore *store, const void *owner) = nullptr;
  // Asks for a file and imports user programs from it: 1 when the user cancelled; any other result ends the
  // import, errors holding the reasons when it failed. fileName becomes the file imported from. Without it: 1.
  int32_t (*importPrograms)(CfgStore *store, ErrorInfo &errors, StrStore &fileName) = nullptr;
  // Whether the database holds no unsaved change (true without it).
  bool (*isUnchanged)(const CfgStore *store) = nullptr;
};

struct LinkCheckServices {
  // The link array of the engine state, made with the state and destroyed with it. Without it the state has none.
  LinksArrayControlClass *(*createLinkArray)() = nullptr;
  void (*destroyLinkArray)(LinksArrayControlClass *links) = nullptr;
  // Aborts every running link check.
  void (*abortAll)(LinksArrayControlClass *links) = nullptr;
  // The number of links in work (the link array's first counter).
  int64_t (*linksInWork)(const LinksArrayControlClass *links) = nullptr;
  // The number of links waiting in the queues (flag 1: also the requests in progress).
  int64_t (*pendingCount)(LinksArrayControlClass *links, uint32_t flags) = nullptr;
  // The configuration handle a link-check run context was made for, and its destruction (which releases the
  // handles it holds).
  int64_t (*runContextConfiguration)(const LinkCheckRunContext *context) = nullptr;
  void (*destroyRunContext)(LinkCheckRunContext *context) = nullptr;
  // Adds a link to the link list under the list's lock: form 0 the text as written, 1 as its processed URL, 2 as
  // its third URL form; marked as added by an EX command when exMark is set; the link starts as not checked. Then,
  // with queue, the link is handed to the queue of links to check. 0 when added, else the list's code.
  int32_t (*addLink)(LinksArrayControlClass *links, const char16_t *text, int32_t form, bool exMark, bool queue) =
      nullptr;
  // out becomes a text of the link recorded under url; false when there is no such link.
  bool (*linkText)(LinksArrayControlClass *links, const char16_t *url, LinkText which, StrStore &out) = nullptr;
  // Sets a request setting of the link with that index in the link list (text not null); false when there is no
  // such link.
  bool (*setLinkSetting)(LinksArrayControlClass *links, int64_t index, LinkSetting which, const char16_t *text) =
      nullptr;
  // The last reported link-check progress becomes -5, so that the first report of a new check is posted.
  void (*resetProgress)() = nullptr;
  // Lets the link array settle its queues (options) when a link check starts.
  void (*settleQueues)(LinksArrayControlClass *links, uint32_t options) = nullptr;
  // Makes the link-check thread of the context, records it as the context's worker and starts it; false when it
  // cannot be made. The thread lowers the running link-check count when it ends.
  bool (*startLinkCheck)(LinkCheckRunContext *context) = nullptr;
  // Destroys the timer of a link-check worker.
  void (*destroyWorkerTimer)(void *worker) = nullptr;
  // The next link check resets the status of every link before it starts (the offline mode was switched off).
  void (*resetStatusesAtNextCheck)(LinksArrayControlClass *links) = nullptr;
  // Sets (set true) or clears the mask bits of the flag word of the link with that index; the link is found under
  // the link list's lock and its word changed after releasing it. When the mask is exactly 0x800, bits were cleared
  // and the link now has bit 0x100000 without bit 0x40000000 and status class 3 (bad), its status is reset when
  // recheckBadLinks is true, and either way it is handed back to the list to be queued again. False when there is
  // no link with that index.
  bool (*setLinkFlags)(LinksArrayControlClass *links, int64_t index, uint32_t mask, bool set,
                       bool recheckBadLinks) = nullptr;
  // The engine-wide link integers (global integers and link values by URL or index). Without them the link list
  // counts as empty and no link is found.
  // The number of links in the link list.
  int64_t (*linkCount)(LinksArrayControlClass *links) = nullptr;
  // The number of links finished, queued or being checked (for the count of unfinished links).
  int64_t (*settledLinkCount)(LinksArrayControlClass *links) = nullptr;
  // out becomes the facts of the link recorded under url (form 0 as written, 1 as its processed URL), looked up
  // under the list's lock; false when there is no such link.
  bool (*linkFacts)(LinksArrayControlClass *links, const char16_t *url, int32_t form, LinkFacts &out) = nullptr;
  // The facts of the link with that index (0-based); false for a bad index.
  bool (*linkFactsAt)(LinksArrayControlClass *links, int64_t index, LinkFacts &out) = nullptr;
  // Resets the status of the link with that index under the list's lock, so that it is checked again; false for a
  // bad index.
  bool (*recheckLinkAt)(LinksArrayControlClass *links, int64_t index) = nullptr;
  // Empties the link list under its own lock.
  void (*emptyLinks)(LinksArrayControlClass *links) = nullptr;
};

struct ToolServices {
  // Runs a document-tool job: 1 done, 0 nothing done, negative for a bad call.
  int32_t (*runToolJob)(JobRunContext &run) = nullptr;
  // Writes the output file of a run (mode 1, or 2 for a file job that is not a tool job); negative when it cannot
  // be written. Without it nothing is written (0).
  int32_t (*writeJobOutputFile)(JobRunContext &run, int32_t mode) = nullptr;
  // Shows the completion box of a validation run.
  void (*showValidationComplete)(ValEngine *engine) = nullptr;
};

struct OptionServices {
  // Reads the configuration's options from the settings registry; negative on failure. Without it nothing is read
  // and the configuration keeps its defaults (0).
  int32_t (*readFromRegistry)(ConfigClass &configuration) = nullptr;
  // Loads the configuration file of the configuration with that handle (no owner window, flag 1); negative on
  // failure. Without it nothing is loaded (0).
  int32_t (*loadConfigurationFile)(int64_t handle) = nullptr;
  // Imports engine options from the XML file into the configuration (owner-window token, flags); negative on
  // failure. Without it nothing is imported (0).
  int32_t (*importEngineOptions)(ConfigClass &configuration, const char16_t *file, int64_t ownerWindow,
                                 uint32_t flags) = nullptr;
  // Offers the user to repair a file name of the configuration (which: 4 the output file): 1 fixed, else not.
  // Without it nothing is fixed (0).
  int32_t (*tryToFixFile)(ConfigClass &configuration, int32_t which) = nullptr;
};

struct CssServices {
  // out becomes a text of the entry for name in the CSS reference database of the default configuration; false
  // when there is none.
  bool (*referenceText)(const char16_t *name, CssReferenceText which, StrStore &out) = nullptr;
  // The constant hexadecimal RGB text of a CSS named colour ("aliceblue": "F0F8FF"), or null.
  const char16_t *(*namedColorHex)(const char16_t *name) = nullptr;
};

struct ValueQueryServices {
  // The answer of a configuration's text-keyed query 21000 to 21015 for the text (media types, tag, CSS, ARIA, PHP,
  // at-rule and htmx names), except 21004 and 21011, which the boundary answers itself. Without it: 0.
  int64_t (*configurationTextQuery)(ConfigClass &configuration, int32_t id, const char16_t *text) = nullptr;
  // Whether the text is a known font family name. Without it: false.
  bool (*isKnownFontFamilyName)(const char16_t *text) = nullptr;
  // Whether the text is a well-formed media type. Without it: false.
  bool (*isWellFormedMediaType)(const char16_t *text) = nullptr;
  // The number the image media-type classifier gives the text. Without it: 0.
  int32_t (*classifyImageMediaType)(const char16_t *text) = nullptr;
};

struct LifecycleServices {
  // Start-up: copies the default files into the user's data folder after a new installation or version.
  void (*firstRunSetup)() = nullptr;
  // Start-up: fills the process-wide lookup sets of the value checkers.
  void (*fillValueLookupSets)() = nullptr;
  // Shutdown: empties the process-wide pool of shared style-sheet texts.
  void (*clearCssTextPool)() = nullptr;
};

struct HostServices {
  // Lets the host handle its pending window messages (called between the polls of waits on the calling thread).
  void (*pumpMessages)() = nullptr;
};

// What the engine options dialog reports when it closes.
struct OptionsDialogOutcome {
  int32_t result = 0;               // 1 OK, 2 the dialog's second way out, anything else cancelled
  bool messageFiltersChanged = false;
  bool pathMapChanged = false;
};

// The engine's windows (the options dialog, the configuration editor, the file dialogs and the questions about the
// configuration database), loaded when a GUI host has asked for windows. Without them the engine is headless: each
// pointer's comment says what happens then, and nothing ever waits for a person.
struct DialogServices {
  // Shows the options dialog of the configuration modally (owner window token, first page selector) and fills
  // outcome; false when the dialog cannot be created (so without it).
  bool (*showOptionsDialog)(ConfigClass &configuration, const void *owner, int32_t page,
                            OptionsDialogOutcome &outcome) = nullptr;
  // Runs the configuration editor modally for the current configuration; its result (0 and -1 are failures).
  // Without it: -1.
  int32_t (*runConfigurationEditor)(const void *owner) = nullptr;
  // Asks whether unsaved changes of the current configuration's database may be lost (mode 0 before a load, 1
  // before a reset); true when they may. Without it: true only when there is nothing unsaved.
  bool (*confirmDiscardChanges)(const void *owner, int32_t mode) = nullptr;
  // Saves the current configuration's database under fileName (with showBoxes its success box); false when not
  // saved. Without it: false.
  bool (*saveConfiguration)(const void *owner, const StrStore &fileName, bool showBoxes) = nullptr;
  // Lets the user choose a name and saves the current configuration's database there; false when cancelled or not
  // saved. Without it: false.
  bool (*saveConfigurationAs)(const void *owner) = nullptr;
  // Lets the user choose an existing configuration file (starting at the current name); false when cancelled.
  // Without it: false.
  bool (*chooseConfigurationFile)(const void *owner, const StrStore &current, StrStore &chosen) = nullptr;
};

// Every service, by area.
struct EngineServices {
  ValidationServices validation;
  MessageServices messages;
  StructureServices structure;
  ConfigurationDatabaseServices configurationDatabase;
  LinkCheckServices linkChecks;
  ToolServices tools;
  OptionServices options;
  LifecycleServices lifecycle;
  HostServices host;
  CssServices css;
  ValueQueryServices queries;
  DialogServices dialogs;
};

// The process's services: made by makeBuiltinServices on first use.
EngineServices &engineServices();

// The services of the areas that exist, filled into a fresh record.
EngineServices makeBuiltinServices();
