#pragma once
// The engine options file: a configuration's engine options saved as XML, so that a user can move them between
// machines and a host can apply a prepared set of options before a run.
//
// The file is UTF-8 with an XML declaration. Its root element "qnbvalengineoptionsexport" carries "versionexport"
// = "26.0200" and holds, in this order: "zazuveriv", "general" (only when general flag 0x100 or 0x200 asks for file
// names), "mobile", "searchengine", "security", "javascript", "jshint", "jslint", "nsgmls", "php", "tidy",
// "linkchecking" and, with general flag 0x00080000, the message filters ("msgidcfgset"). Each group element carries
// the attributes of its option group (engine/api/option_groups.h). The network group (the proxy and its password)
// is never written.
//
// The reader finds the first "qnbvalengineoptionsexport" element anywhere in the file and takes its child elements
// by exact name wherever they stand; unknown elements and attributes are ignored and a missing element leaves its
// group as it is.
#include <cstdint>
#include <memory>

#include "base/str_store.h"

class ConfigClass;
class KZNodeClass;

// The root element of the file and the version it carries.
inline constexpr const char16_t *optionsExportElement = u"qnbvalengineoptionsexport";
inline constexpr const char16_t *optionsExportVersion = u"26.0200";

// Flags of importEngineOptions.
enum : uint32_t {
  importAskFilters = 0x1,    // ask before replacing the message filters
  importNoFilters = 0x4,     // never import the message filters (without importAskFilters)
  importQuiet = 0x10,        // no error boxes (the question of importAskFilters is still asked)
  importNoReload = 0x20,     // do not reload the configuration file when the import changed its name
  // The file comes from outside the user's own settings (an options file named by a job, a command file or a
  // request): it never changes the switch of the rule language's destructive functions, program paths and command
  // arguments, the output viewer, the user function files or the files the engine writes (output, message filter
  // and path-map files); message filters it holds serve the configuration without being saved to the filter file.
  importFromOutside = 0x100,
};

// Loads an options file into tree and finds its root element: 0; -2 the file could not be loaded or read (tree's
// errors hold the reader's texts, when it gave any); -3 it holds no "qnbvalengineoptionsexport" element (root null).
int32_t loadEngineOptionsFile(const StrStore &path, KZNodeClass &tree, const KZNodeClass *&root);

// Applies the options file at path to the configuration (in memory; nothing is written to the registry). 0
// imported; -1 no configuration; -2 the file could not be loaded; -3 it holds no "qnbvalengineoptionsexport"
// element. Both failures leave the configuration unchanged and, unless quiet, show an error box owned by
// ownerWindow. When the "general" element changed the configuration file name, the file is loaded anew (unless
// importNoReload).
int32_t importEngineOptions(int64_t ownerWindow, const StrStore &path, ConfigClass *configuration, uint32_t flags);

// The options file named by a job (job text 8005): its options serve that job's run only. The constructor imports
// the file into the configuration as from outside (importFromOutside); the destructor, at the end of the run, puts
// back what the import changed: every option value it can reach (what the run itself set in the fields that an
// outside file never changes stays). A later registry write therefore stores the user's own settings.
//
// For a run in this thread (not valuesOnly) the configuration's message filter document is held aside while the run
// has other filters, and when the file names another configuration file, the database and the path-map document are
// held aside while that file (with its companion files) is loaded into a fresh database for the run; all of them
// come back at the end. A link-check job (valuesOnly) goes on after its start in another thread with its own
// snapshot of its options: only the option values are put back, and a database loaded for it stays.
class JobOptionsImport {
public:
  JobOptionsImport(int64_t ownerWindow, const StrStore &path, ConfigClass &configuration, bool valuesOnly);
  ~JobOptionsImport();
  JobOptionsImport(const JobOptionsImport &) = delete;
  JobOptionsImport &operator=(const JobOptionsImport &) = delete;

private:
  struct HeldAside;

  ConfigClass &configuration_;
  std::unique_ptr<ConfigClass> saved_; // the option values before the import
  std::unique_ptr<HeldAside> held_;    // what the run replaced (not valuesOnly)
};

// The parts of an export, for a record of option groups of its own (engine/api/options_file_groups.h writes the
// groups): the root element with its version, appended to document; a copy of the configuration's message filters
// appended to root (loaded first when they are not loaded yet), false when it has none.
KZNodeClass *addEngineOptionsRoot(KZNodeClass &document);
bool addMessageFilters(ConfigClass &filterSource, KZNodeClass &root);

