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
class LinkCheckRunContext;
class LinksArrayControlClass;
class MsgStore;
class ResultClass;
class StructureStore;
class ValEngine;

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

struct ValidationServices {
  // The run links of an engine (never null for an engine). Without it no engine can exist.
  EngineRunLinks *(*runLinks)(ValEngine *engine) = nullptr;
  // Destroys an engine (its result owns it).
  void (*destroyEngine)(ValEngine *engine) = nullptr;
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
};

struct StructureServices {
  // A new, empty element-structure store for the engine.
  StructureStore *(*create)(ValEngine *engine) = nullptr;
  void (*destroy)(StructureStore *store) = nullptr;
  // Clears the tree and makes its root; false, with the reason in errors, when it cannot.
  bool (*reset)(StructureStore *store, ErrorInfo &errors) = nullptr;
  void (*compact)(StructureStore *store) = nullptr;
};

struct ConfigurationDatabaseServices {
  // A new, empty configuration database that reports its errors into errors. Without it a configuration never has
  // a database.
  CfgStore *(*create)(ErrorInfo &errors) = nullptr;
  void (*destroy)(CfgStore *store) = nullptr;
  // Index list 0 to 3 of the database (entry numbers in a table's order), or null.
  const IntStore *(*indexList)(const CfgStore *store, int list) = nullptr;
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
};

struct ToolServices {
  // Runs a document-tool job: 1 done, 0 nothing done, negative for a bad call.
  int32_t (*runToolJob)(JobRunContext &run) = nullptr;
};

struct OptionServices {
  // Reads the configuration's options from the settings registry; negative on failure. Without it nothing is read
  // and the configuration keeps its defaults (0).
  int32_t (*readFromRegistry)(ConfigClass &configuration) = nullptr;
  // Loads the configuration file of the configuration with that handle (no owner window, flag 1); negative on
  // failure. Without it nothing is loaded (0).
  int32_t (*loadConfigurationFile)(int64_t handle) = nullptr;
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
};

// The process's services: made by makeBuiltinServices on first use.
EngineServices &engineServices();

// The services of the areas that exist, filled into a fresh record.
EngineServices makeBuiltinServices();
