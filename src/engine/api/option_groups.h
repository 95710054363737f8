#pragma once
// The option groups of a configuration: plain records of engine options. A configuration (ConfigClass) holds them in
// a fixed order: validator, tools, general, network, (interface values), log, JSHint, JSLint, JavaScript Lint, link
// checking, nsgmls, PHP, mobile word, security word, search engine, HTML Tidy.
//
// Texts are StrStore values; numbers are 32-bit unless said otherwise; a flag word is an unsigned 32-bit set of
// independent bits. Default file names are built in the data folder of the global configuration
// (GlobalConfigClass::buildDataPath). A group belongs to its configuration; nothing here locks.
//
// Each group's fields are listed once, in its descriptor table (engine/api/option_descriptors.h, the tables in the
// group's file and declared at the end here): registry value, XML attribute, default and reading rules. What the
// groups share:
// - reset(mask): the mask holds reasons (OptionReset): 1 and 2 are given at construction, 4 by the user's reset to
//   defaults. A group without a distinction of its own treats any of 2 and 4 as a request for all its defaults.
// - readXml(element): applies the attributes of one element by the rules of engine/api/option_xml.h; an attribute
//   "resettodefault" first restores the group's defaults; an absent attribute leaves its field as it is.
// - writeXml(element): sets the group's attributes on the element, adding each one when missing.
// - readRegistry(registry) / writeRegistry(registry): the group's values in the key that the registry accessor has
//   open (the group's own subkey of the configuration's key; engine/api/options_registry.h opens it). Readers write
//   the values that are missing back as options_registry.h says; both answer false when a value could not be read
//   or written (the other values are still handled).
#include <cstdint>
#include <functional>
#include <memory>

#include "base/pointer_array.h"
#include "base/proxy_options.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/api/api_ids.h"
#include "engine/api/option_descriptors.h"

class ErrorInfo;
class GlobalConfigClass;
class KZNodeClass;
class RegistryAccess;

// The reasons of a reset (bits of its mask). Some groups give bits a meaning of their own; see their reset.
struct OptionReset {
  enum : uint32_t {
    created = 1,  // construction
    defaults = 2, // construction: every default
    byUser = 4,   // the user's reset to defaults
  };
};

// The validator group: sounds, allowed repeated words, the flag words of the checks and of the message output, the
// numbered program flags and the message limits. Registry key "Zazuveriv", export element "zazuveriv".
struct ZazuverivOptionGroup {
  // Output flag set after every registry read; validator flag 2 cleared after every registry read.
  static constexpr uint32_t outputFlagAfterRead = 0x01000000;
  static constexpr uint32_t validatorFlag2ClearedAfterRead = 0x00000010;

  StrStore errorsOrWarningsSound;          // sound file played when a result has errors or warnings
  StrStore noErrorsOrWarningsSound;        // sound file played when it has neither
  StrStore repeatedWordsAllow;             // allowed repeated words, comma-separated
  StringArrayStore repeatedWordsList;      // the same words split (owning, no maximum); empty until first use
  uint32_t entityFlags = 0;                // character references
  uint32_t outputFlags = 0;
  int32_t lineLength = 0;
  uint32_t validatorFlags = 0;
  uint32_t validatorFlags2 = 0;
  uint32_t validatorFlags3 = 0;
  uint32_t styleCheckerFlags = 0;
  int32_t maxMisspelledWordsInMessage = 0;
  uint32_t programFlags500 = 0;            // program flags 500-529
  uint32_t programFlags1 = 0;              // program flags 1-30
  uint32_t programFlags2 = 0;              // 31-60
  uint32_t programFlags3 = 0;              // 61-90
  uint32_t programFlags4 = 0;              // 91-120
  uint32_t programFlags5 = 0;              // 121-150
  uint32_t programFlags6 = 0;              // 151-180
  uint32_t cssCheckerFlags = 0;            // program flags 600-629
  uint32_t cssCheckerFlags2 = 0;           // 630-659
  uint32_t programFlags660 = 0;            // 660-689 (not kept in the registry or exported)
  uint32_t programFlags690 = 0;            // 690-719
  uint32_t programFlags720 = 0;            // 720-749
  uint32_t programFlags750 = 0;            // 750-779
  uint32_t jsonCheckerFlags = 0;
  int32_t doctypeHtml5 = 0;                // the HTML5 DOCTYPE choice of the options dialog
  int32_t maximumErrors = 0;
  int32_t maximumWarnings = 0;

  // The defaults (reset 1); both sounds empty.
  ZazuverivOptionGroup();
  ZazuverivOptionGroup(const ZazuverivOptionGroup &) = delete;
  ZazuverivOptionGroup &operator=(const ZazuverivOptionGroup &) = delete;

  // Every value of other, the word list copied entry by entry with its limit.
  void copyFrom(const ZazuverivOptionGroup &other);
  // With any of 1, 2 and 4: every flag word, number and limit returns to its default and the allowed words (text and
  // list) are emptied; the two sounds stay. Another mask changes nothing.
  void reset(uint32_t mask);
  // Reads "errorsorwarningssound", "noerrorsorwarningssound", "repeatedwordsallow" (which also empties the list),
  // the flag words, "linelength", "maximumerrors" and "maximumwarnings" (each taken only from 1 to 9999) and
  // "doctype_html5" (any value: its leading signed decimal number, 0 when there is none).
  void readXml(const KZNodeClass &element);
  // Writes the flag words, the limits, "doctype_html5" and "repeatedwordsallow"; not the sounds, the line length or
  // the misspelled-words maximum.
  void writeXml(KZNodeClass &element) const;
  // The state of a numbered program flag: 1-180 program flags 1 to 6 (30 per word), 500-529 program flags 500,
  // 600-659 the CSS checker words, 660-779 the four words from 660 on; bit (number - first number of its word). Any
  // other number answers true.
  bool getProgramFlag(uint32_t number) const;
  // The word of a numbered program flag and, in bit, its bit; null (bit 0) when the number names no program flag.
  uint32_t *programFlagWord(uint32_t number, uint32_t &bit);
  // Whether word is an allowed repeated word (ignoring case). Splits the text into the list first when the list is
  // empty.
  bool isRepeatedWordAllowed(const StrStore &word);

  // The registry values (key "Zazuveriv"). Reading sets output flag 0x01000000, clears validator flag 2 0x10 and
  // gives an empty sound the desktop's sound for the event when it has one (not written back).
  bool readRegistry(RegistryAccess &registry);
  bool writeRegistry(RegistryAccess &registry) const;
};

// The document tools: the template tool's date and time formats, the convert tool's line ends, the tools flags.
// Registry key "Tools"; not exported.
struct ToolsOptionGroup {
  StrStore dateFormat;
  StrStore timeFormat;
  int32_t convertLineEnds = 0; // 2 CR, 3 LF, other values CR LF
  uint32_t flags = 0;          // 0x1 .bak backups, 0x2 combine blank lines, 0x4 references to characters

  // The defaults.
  ToolsOptionGroup();

  // The line end that convertLineEnds names: "\r", "\n" or "\r\n".
  const char16_t *lineEndText() const;

  bool readRegistry(RegistryAccess &registry);
  bool writeRegistry(RegistryAccess &registry) const;
};

// File names and the user-function switches. Registry key "General", export element "general".
struct GeneralOptionGroup {
  // Bit of changedMarker.
  static constexpr uint32_t fileNameChanged = 1;
  // Flags of writeXml.
  enum : uint32_t {
    writeConfigurationFile = 1, // "defaultconfigurationfilename"
    writeAutoload = 2,          // "autoloadconfig"
    writeUserFunctions = 4,     // "userfunctionsfilename1" and "userfunctionsfilename2"
  };
  // The default viewer of the output file: the desktop's opener of documents.
  static constexpr const char16_t *defaultOutputViewer = u"xdg-open";

  uint32_t changedMarker = 0;       // fileNameChanged: an import changed a file name
  uint32_t flags = 0;
  StrStore defaultConfigurationFile; // data folder + "/brindleV260.cfg"
  StrStore outputViewer;             // defaultOutputViewer
  StrStore outputFile;               // data folder + "/output.txt"
  StrStore text7010;                 // the text of value identifier 7010
  StrStore autoloadConfiguration;    // configuration file to load automatically
  StrStore messageFilterFile;        // data folder + "/msgidcfg.xml"
  StrStore lastImportFile;
  StrStore lastExportFile;
  StrStore userFunctionsFile1;
  StrStore userFunctionsFile2;
  uint32_t userFunctionSecurityFlags = 0;
  const GlobalConfigClass *global;   // where the default file names are built (not owned)

  // The defaults, the three file names in the data folder of global.
  explicit GeneralOptionGroup(const GlobalConfigClass &global);

  // out becomes the default of the output file, the configuration file or the message filter file.
  void getDefaultOutputFile(StrStore &out) const;
  void getDefaultConfigurationFile(StrStore &out) const;
  void getDefaultMessageFilterFile(StrStore &out) const;
  // Reads "defaultconfigurationfilename", "defaultmsgidconfigurationfilename", "userfunctionsfilename1" and "2",
  // "flags", "ufsecurityflags", "outputfile", "outputviewer"; then "autoloadconfig" present makes the autoload name a
  // copy of the configuration file name, absent empties it. A configuration or user-function file name that differs
  // (exactly) from the one held counts as a change: changedMarker gets fileNameChanged and *changed (when given) is
  // set to whether there was one. No "resettodefault".
  void readXml(const KZNodeClass &element, bool *changed);
  // Writes, by the flags: "autoloadconfig" (its value the text "autoloadconfig"), "defaultconfigurationfilename",
  // "userfunctionsfilename1" and "userfunctionsfilename2".
  void writeXml(KZNodeClass &element, uint32_t which) const;

  // The registry values (key "General"); globalFlags is the engine's flag word 26002 ("GlobalFlagsV260"). Reading
  // gives an empty configuration or message filter file name its default and puts the data folder in front of a
  // configuration file name that begins with one backslash.
  bool readRegistry(RegistryAccess &registry, uint32_t &globalFlags);
  bool writeRegistry(RegistryAccess &registry, uint32_t globalFlags) const;
  // Writes "DefaultConfigurationFileNameV260", "UserFunctionsConfigFile" and "UserFunctions2ConfigFile".
  bool writeFileNamesToRegistry(RegistryAccess &registry) const;
};

// The HTTP proxy of the configuration and the network flag word. Registry key "Network"; not exported. The user
// name and the password are stored only in protected form; the password is overwritten when the record lets go of it.
struct NetworkOptionGroup : ProxyOptions {
  // The defaults: port "80", flags 32766 (0x1 proxy enabled, 0x4 the system's proxy settings, 0x20000 offline mode).
  // The password is a secret: never written into an export, a log, a result or a message.
  NetworkOptionGroup() { reset(); }

  bool readRegistry(RegistryAccess &registry);
  bool writeRegistry(RegistryAccess &registry) const;
};

// The log file and its flags. Registry key "Logging"; not exported.
struct LogOptionGroup {
  StrStore logFile;            // data folder + "/log.txt"
  uint32_t flags = 0;          // 0x1 errors, 0x2 warnings, 0x4 source lines, 0x8 logging enabled
  const GlobalConfigClass *global; // where the default file name is built (not owned)

  explicit LogOptionGroup(const GlobalConfigClass &global);

  // out becomes the default log file.
  void getDefaultLogFile(StrStore &out) const;
  // The flags and the path of other.
  void copyFrom(const LogOptionGroup &other);

  bool readRegistry(RegistryAccess &registry);
  bool writeRegistry(RegistryAccess &registry) const;
};

// JSHint or JSLint, run by the node program. Registry key "JSHint" or "JSLint", export element "jshint" or "jslint".
struct NodeLinterOptionGroup {
  StrStore options;
  uint32_t flags;
  int32_t timeoutSeconds = 0;
  const char16_t *defaultOptions; // the defaults of this linter
  uint32_t defaultFlags;
  const char16_t *xmlName;        // "jshint" or "jslint": the export element and its attribute names

  // The linter's defaults; xmlName names the linter.
  NodeLinterOptionGroup(const char16_t *defaultOptions, uint32_t defaultFlags, const char16_t *xmlName);

  // Any of 2 and 4: options, flags and time-out return to their defaults.
  void reset(uint32_t mask);
  // Reads xmlName + "options", xmlName + "flags" (for JSLint "jslineflags" when "jslintflags" is absent), "timeout".
  void readXml(const KZNodeClass &element);
  // Writes xmlName + "options", xmlName + "flags", "timeout".
  void writeXml(KZNodeClass &element) const;

  bool readRegistry(RegistryAccess &registry);
  bool writeRegistry(RegistryAccess &registry) const;
};

// JavaScript Lint. Registry key "JavaScript", export element "javascript".
struct JavaScriptLintOptionGroup {
  StrStore programPath;
  StrStore arguments;
  StrStore activeProfile;
  uint32_t flags = 0;
  int32_t timeoutSeconds = 0;

  // The defaults (reset 2); no program path.
  JavaScriptLintOptionGroup();

  // Any of 2 and 4: flags, active profile, time-out and arguments return to their defaults.
  void reset(uint32_t mask);
  // Reads "activeprofile", "commandargs", "jsflags", "timeout".
  void readXml(const KZNodeClass &element);
  // Writes "commandargs", "jsflags", "timeout".
  void writeXml(KZNodeClass &element) const;

  // Reading gives an empty program path the program "jsl" found on PATH (or none) and turns every " -process " of
  // the arguments into " --process ".
  bool readRegistry(RegistryAccess &registry);
  bool writeRegistry(RegistryAccess &registry) const;
};

// Link checking: filters, the path-map file and document, limits and response times. Registry key "Link Checking",
// export element "linkchecking".
struct LinkCheckOptionGroup {
  // Flags of reset.
  enum : uint32_t {
    resetValues = 2,       // flags, time-out, maxima, filters, wait time, second flag word, redirect type, times
    resetPathMapFile = 4,  // pathMapFile
    dropPathMapDocument = 8, // the document is destroyed
  };
  static constexpr int32_t maxDnsThreadsLimit = 50; // the registry read clamps maxDnsThreads to 0..50
  // Codes of the errors of loadPathMapDocument.
  static constexpr int32_t errorNoLinkCheckerElement = apiids::noLinkCheckerElement;
  static constexpr int32_t errorNoPathMapSetElement = apiids::noPathMapSetElement;

  StrStore excludeFilter;
  StrStore alwaysBadFilter;
  StrStore alwaysGoodFilter;
  StrStore pathMapFile;                   // data folder + "/linkcheckercfg.xml"
  std::unique_ptr<KZNodeClass> pathMapDocument; // the parsed path-map file, or null
  KZNodeClass *pathMapSet = nullptr;      // borrowed: its "pathmapcfgset" element, or null
  int64_t waitTime = 0;                   // between checks
  uint32_t flags = 0;
  uint32_t flags2 = 0;                    // value identifier 1041, not kept in the registry
  int32_t httpTimeoutSeconds = 0;
  int32_t maxDnsThreads = 0;
  int32_t maxHttpLinkChecks = 0;
  int32_t redirectMessageType = 0;
  int32_t responseTimeFastMs = 0;
  int32_t responseTimeSlowMs = 0;
  uint8_t pathMapState = 1;
  const GlobalConfigClass *global;        // where the default file name is built (not owned)

  // The defaults (reset 2 and 4), no document.
  explicit LinkCheckOptionGroup(const GlobalConfigClass &global);
  LinkCheckOptionGroup(const LinkCheckOptionGroup &) = delete;
  LinkCheckOptionGroup &operator=(const LinkCheckOptionGroup &) = delete;
  // Destroys the path-map document.
  ~LinkCheckOptionGroup();

  // resetValues, resetPathMapFile and dropPathMapDocument, as above.
  void reset(uint32_t which);
  // "resettodefault" applies reset 2. Reads "flags", the three filters, "linkcheckwaittime" (64-bit),
  // "httptimeout", "nummaxdnsthreads", "nummaxhttplinkchecks", "redirlinkstype", "responsetime_fast",
  // "responsetime_slow" and "defaultlinkcheckerconfigurationfilename".
  void readXml(const KZNodeClass &element);
  // Writes "flags", the filters, "linkcheckwaittime", "httptimeout", "nummaxdnsthreads", "nummaxhttplinkchecks",
  // "redirlinkstype", "responsetime_fast", "responsetime_slow"; not the file name.
  void writeXml(KZNodeClass &element) const;
  // out becomes the default path-map file.
  void getDefaultPathMapFile(StrStore &out) const;
  // Copies the filters, the path-map set pointer (the same element), the wait time, both flag words, the time-out,
  // the maxima, the redirect type and the response times of from; not the file name, the document or the state.
  void copyOptions(const LinkCheckOptionGroup &from);

  // Asks the configuration to offer the default file of a kind (5: the path-map file) in place of a missing one;
  // answers 1 when the file name now names the default file.
  using FileFixer = std::function<int32_t(int32_t which)>;
  // Loads pathMapFile into the document (made or cleared first), copying the loader's errors into errors (cleared
  // first; may be null). A failed load asks fixFile (when given) once and loads again when it answers 1. When the
  // file still does not load: -2 with no document when it exists; when it does not exist, the document gets an empty
  // "linkcheckercfg" element holding an empty "pathmapcfgset" and the answer is 0. A loaded document missing either
  // element gets it added (errors errorNoLinkCheckerElement, errorNoPathMapSetElement). pathMapSet then names the
  // "pathmapcfgset" element and pathMapState becomes 1.
  int32_t loadPathMapDocument(ErrorInfo *errors, const FileFixer &fixFile);
  // Writes the document to pathMapFile as UTF-8; pathMapState becomes 1. A failed write shows the error box
  // "Brindle: Save Error"; nothing happens without a document.
  void savePathMapDocument();
  // Replaces the document's first "pathmapcfgset" element by a copy of element (or of its child "pathmapcfgset" when
  // element has another name), points pathMapSet at it and saves the document (unless save is false: the caller
  // saves it later). 0 done; -1 no element; -2 no document; -3 no "pathmapcfgset" to take; -4 the document holds none
  // and pathMapSet is null.
  int32_t setPathMapSet(const KZNodeClass *element, bool save = true);

  // Reading gives an empty path-map file name its default and clamps maxDnsThreads to 0..50 (the registry keeps its
  // value). The wait time is written as a 64-bit value.
  bool readRegistry(RegistryAccess &registry);
  bool writeRegistry(RegistryAccess &registry) const;
};

// An outside checker's program: the name looked for on PATH when its registry path is empty, and the Debian package
// that installs it.
struct OutsideProgram {
  const char16_t *name;
  const char16_t *package;
};
inline constexpr OutsideProgram tidyProgram{u"tidy", u"tidy"};
inline constexpr OutsideProgram nsgmlsProgram{u"onsgmls", u"opensp"};
inline constexpr OutsideProgram phpProgram{u"php", u"php-cli"};
inline constexpr OutsideProgram nodeProgram{u"node", u"nodejs"}; // runs JSHint and JSLint

// nsgmls (the onsgmls program). Registry key "Nsgmls", export element "nsgmls".
struct NsgmlsOptionGroup {
  StrStore programPath;
  StrStore arguments;
  StrStore pubtextFolder; // no trailing slash
  uint32_t flags = 0;
  int32_t timeoutSeconds = 0;
  StrStore activeProfile;

  // The defaults (reset 2); no program path or pubtext folder.
  NsgmlsOptionGroup();

  // Any of 2 and 4: flags, active profile, time-out and arguments return to their defaults.
  void reset(uint32_t mask);
  // Reads "activeprofile", "commandargs", "nsgmlsflags", "timeout".
  void readXml(const KZNodeClass &element);
  // Writes "commandargs", "nsgmlsflags", "timeout".
  void writeXml(KZNodeClass &element) const;

  // Reading gives an empty program path the program "onsgmls" found on PATH (or none), an empty pubtext folder the
  // folder of default files (first_run.h) + "/pubtext", and removes one trailing slash (or backslash) from the
  // folder.
  bool readRegistry(RegistryAccess &registry, const GlobalConfigClass &global);
  bool writeRegistry(RegistryAccess &registry) const;
};

// The PHP syntax check. Registry key "PHP", export element "php".
struct PhpOptionGroup {
  StrStore programPath;
  StrStore arguments;
  uint32_t flags = 0;
  int32_t timeoutSeconds = 0;

  // The defaults (reset 2); no program path.
  PhpOptionGroup();

  // Any of 2 and 4: flags, time-out and arguments return to their defaults.
  void reset(uint32_t mask);
  // Reads "commandargs", "exepath" (only while programPath is empty), "phpflags", "timeout".
  void readXml(const KZNodeClass &element);
  // Writes "commandargs", "exepath", "phpflags", "timeout".
  void writeXml(KZNodeClass &element) const;

  bool readRegistry(RegistryAccess &registry);
  bool writeRegistry(RegistryAccess &registry) const;
};

// The mobile and security words: one flag word each, kept by the configuration (ConfigClass::mobileFlags and
// securityFlags); 0x10000 switches the general messages of the topic. Registry value "Flags" of the keys "Mobile"
// and "Security"; export elements "mobile" and "security" with the attributes "mobileflags" and "securityflags".
inline constexpr uint32_t defaultTopicFlags = 0x3FFF0000;
// Any of 2 and 4: the word returns to its default.
void resetTopicFlags(int32_t &flags, uint32_t mask);
// "resettodefault" first applies the default; then the attribute (a flag word).
void readTopicFlagsXml(int32_t &flags, const KZNodeClass &element, const char16_t *attribute);
void writeTopicFlagsXml(int32_t flags, KZNodeClass &element, const char16_t *attribute);

// The search-engine messages and keyword statistics. Registry key "Search Engine", export element "searchengine".
struct SearchEngineOptionGroup {
  StrStore keywordExcludeList; // the default list of common words
  int64_t keywordMaxWords = 0;
  uint32_t flags = 0;

  // The defaults (reset 2).
  SearchEngineOptionGroup();

  // Any of 2 and 4: flags, word limit and list return to their defaults.
  void reset(uint32_t mask);
  // Reads "seflags", "keywordexcludelist", "keywordmaxwords" (64-bit).
  void readXml(const KZNodeClass &element);
  // Writes "seflags", "keywordexcludelist", "keywordmaxwords".
  void writeXml(KZNodeClass &element) const;

  // The word limit is written as a 64-bit value.
  bool readRegistry(RegistryAccess &registry);
  bool writeRegistry(RegistryAccess &registry) const;
};

// One HTML Tidy profile.
struct TidyProfile {
  StrStore name;
  StrStore arguments;
  StrStore hint;
};

// HTML Tidy: program, profiles, the flags of the validation run and the settings of the tool window. Registry key
// "Tidy", export element "tidy".
struct TidyOptionGroup {
  // Flags of reset.
  enum : uint32_t {
    resetAll = 2,         // profiles emptied and not loaded; every default of the texts, numbers and window place
    resetByUser = 4,      // the defaults of the texts and numbers; the window place stays
    keepValues = 8,       // with resetAll: only the profiles
  };
  // Flags of loadTidyProfiles.
  enum : uint32_t {
    loadIfNeeded = 1,     // nothing to do when the profiles are loaded
    noRetry = 2,          // a failure marks the profiles loaded without asking to reset the path
  };
  // Fields of getProfileField.
  enum : int32_t { profileName = 1, profileArguments = 2, profileHint = 3 };

  StrStore programPath;
  StrStore profilesFile;
  StrStore toolActiveProfile;
  StrStore activeProfile;
  uint32_t flags = 0;
  int32_t timeoutSeconds = 0;
  int32_t toolTop = 0;
  int32_t toolLeft = 0;
  int32_t toolWidth = 0;
  int32_t toolHeight = 0;
  int32_t toolIndent = 0;
  int32_t toolWrap = 0;
  StrStore toolForceOutput;
  StrStore toolDoctype;
  StrStore toolLastSaveAsFolder;
  PointerArrayManagerT<TidyProfile> profiles; // owning
  bool profilesLoaded = false;
  const GlobalConfigClass *global;            // the folders of the default profiles file (not owned)

  // The defaults, no profiles.
  explicit TidyOptionGroup(const GlobalConfigClass &global);
  TidyOptionGroup(const TidyOptionGroup &) = delete;
  TidyOptionGroup &operator=(const TidyOptionGroup &) = delete;

  // Every value of other, the profiles copied one by one into new entries.
  void copyFrom(const TidyOptionGroup &other);
  // resetAll, resetByUser and keepValues, as above.
  void reset(uint32_t which);
  // "resettodefault" applies the defaults of the texts and numbers with the window place. Reads "activeprofile",
  // "tidyflags", "timeout", "toolactiveprofile", "tooldoctype", "toolforceoutput", "toolindent", "toolwrap".
  void readXml(const KZNodeClass &element);
  // Writes "tidyflags", "timeout", "tooldoctype", "toolforceoutput", "toolindent", "toolwrap".
  void writeXml(KZNodeClass &element) const;
  // out becomes the default profiles file: "tidyprofiles.xml" in the data folder when the global configuration has
  // one, else in the program folder.
  void defaultProfilesPath(StrStore &out) const;
  // Loads the profiles of profilesFile (element "tidyprofiles" under the root, its "profile" children with "name",
  // "args" and "hint"; a profile without a name is called "Unknown " + its number among the unnamed ones). 2 already
  // loaded (with loadIfNeeded); 1 no profiles file; 0 loaded; -2 failed: an error box is shown, and unless noRetry is
  // given or the file is the default one, the user may reset the file to the default and try again.
  int32_t loadTidyProfiles(uint32_t loadFlags);
  // The index of the first profile named exactly name, or -1 (the profiles are loaded first when needed).
  int64_t findProfileIndex(const StrStore &name);
  // A text of the profile at index (profileName, profileArguments, profileHint), or null (the profiles are loaded
  // first when needed).
  const StrStore *getProfileField(int64_t index, int32_t field);

  // Reading gives an empty program path the program "tidy" found on PATH (or none) and an empty profiles file the
  // default path, which is written to the registry at once.
  bool readRegistry(RegistryAccess &registry);
  bool writeRegistry(RegistryAccess &registry) const;

private:
  // The defaults of the texts and numbers; with windowPlace also top, left, width and height.
  void applyDefaults(bool windowPlace);
};

// The default words excluded from the keyword statistics.
extern const char16_t *const defaultKeywordExcludeList;

// The descriptor tables of the groups, in registry order.
extern const OptionTable<ZazuverivOptionGroup> validatorOptionFields;
extern const OptionTable<ToolsOptionGroup> toolsOptionFields;
extern const OptionTable<GeneralOptionGroup> generalOptionFields;
extern const OptionTable<NetworkOptionGroup> networkOptionFields;
extern const OptionTable<LogOptionGroup> logOptionFields;
extern const OptionTable<NodeLinterOptionGroup> nodeLinterOptionFields;
extern const OptionTable<JavaScriptLintOptionGroup> javaScriptLintOptionFields;
extern const OptionTable<LinkCheckOptionGroup> linkCheckOptionFields;
extern const OptionTable<NsgmlsOptionGroup> nsgmlsOptionFields;
extern const OptionTable<PhpOptionGroup> phpOptionFields;
extern const OptionTable<SearchEngineOptionGroup> searchEngineOptionFields;
extern const OptionTable<TidyOptionGroup> tidyOptionFields;
