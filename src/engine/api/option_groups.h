#pragma once
// The option groups of a configuration: plain records of engine options, each constructed with its defaults. A
// configuration (ConfigClass) holds them in a fixed order: validator, tools, general, network, (interface values),
// log, JSHint, JSLint, JavaScript Lint, link checking, nsgmls, PHP, mobile word, security word, search engine,
// HTML Tidy.
//
// Texts are StrStore values; numbers are 32-bit unless said otherwise; a flag word is an unsigned 32-bit set of
// independent bits. Default file names are built in the data folder of the global configuration
// (GlobalConfigClass::buildDataPath). A group belongs to its configuration; nothing here locks.
#include <cstdint>

#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/string_array.h"

class GlobalConfigClass;
class KZNodeClass;

// The validator group: sounds, allowed repeated words, the flag words of the checks and of the message output, the
// numbered program flags and the message limits.
struct ZazuverivOptionGroup {
  StrStore errorsOrWarningsSound;          // sound file played when a result has errors or warnings
  StrStore noErrorsOrWarningsSound;        // sound file played when it has neither
  StrStore repeatedWordsAllow;             // allowed repeated words, comma-separated
  StringArrayStore repeatedWordsList;      // the same words split (owning, no maximum); empty until first use
  uint32_t entityFlags = 0x3FFE000F;       // character references
  uint32_t outputFlags = 0x3DE0076B;
  int32_t lineLength = 70;
  uint32_t validatorFlags = 0x3B01C916;
  uint32_t validatorFlags2 = 0x3F8D8000;
  uint32_t validatorFlags3 = 0x0000FFF7;
  uint32_t styleCheckerFlags = 0x3FFF0001;
  int32_t maxMisspelledWordsInMessage = 50;
  uint32_t programFlags500 = 0x7FFFFFFF;   // program flags 500-529
  uint32_t programFlags1 = 0x7FFFFFFF;     // program flags 1-30
  uint32_t programFlags2 = 0x7FFFFFFF;     // 31-60
  uint32_t programFlags3 = 0x7FFFFFFF;     // 61-90
  uint32_t programFlags4 = 0x7FFFFFFF;     // 91-120
  uint32_t programFlags5 = 0x7FFFFFFF;     // 121-150
  uint32_t programFlags6 = 0x7FFFFFFF;     // 151-180
  uint32_t cssCheckerFlags = 0x00FFFB9F;   // program flags 600-629
  uint32_t cssCheckerFlags2 = 0x7FFFFFFF;  // 630-659
  uint32_t programFlags660 = 0x7FFFFFFF;   // 660-689
  uint32_t programFlags690 = 0x7FFFFFFF;   // 690-719
  uint32_t programFlags720 = 0x7FFFFFFF;   // 720-749
  uint32_t programFlags750 = 0x7FFFFFFF;   // 750-779
  uint32_t jsonCheckerFlags = 0x0000FFFF;
  int32_t doctypeHtml5 = 0;                // the HTML5 DOCTYPE choice of the options dialog
  int32_t maximumErrors = 20;
  int32_t maximumWarnings = 30;

  ZazuverivOptionGroup();
  ZazuverivOptionGroup(const ZazuverivOptionGroup &) = delete;
  ZazuverivOptionGroup &operator=(const ZazuverivOptionGroup &) = delete;

  // Every value of other, the word list copied entry by entry with its limit.
  void copyFrom(const ZazuverivOptionGroup &other);
};

// The document tools: the template tool's date and time formats, the convert tool's line ends, the tools flags.
struct ToolsOptionGroup {
  StrStore dateFormat{u"ddd',' MMM dd yyyy"};
  StrStore timeFormat{u"hh':'mm':'ss tt"};
  int32_t convertLineEnds = 1; // 2 CR, 3 LF, other values CR LF
  uint32_t flags = 0x00007FFF;
};

// File names and the user-function switches.
struct GeneralOptionGroup {
  uint32_t changedMarker = 0;       // bit 0: an import changed a file name
  uint32_t flags = 0x3FFC0005;
  StrStore defaultConfigurationFile; // data folder + "/brindleV260.cfg"
  StrStore outputViewer{u"notepad.exe"};
  StrStore outputFile;               // data folder + "/output.txt"
  StrStore text7010;                 // the text of value identifier 7010
  StrStore autoloadConfiguration;    // configuration file to load automatically
  StrStore messageFilterFile;        // data folder + "/msgidcfg.xml"
  StrStore lastImportFile;
  StrStore lastExportFile;
  StrStore userFunctionsFile1;
  StrStore userFunctionsFile2;
  uint32_t userFunctionSecurityFlags = 0;

  explicit GeneralOptionGroup(const GlobalConfigClass &global);
};

// The HTTP proxy of the configuration and the network flag word.
struct NetworkOptionGroup {
  StrStore proxyHost;
  StrStore proxyPort{u"80"};
  StrStore proxyUsername;
  StrStore proxyPassword;
  int32_t flags = 32766; // 0x1 proxy enabled, 0x4 the system's proxy settings, 0x20000 offline mode
};

// The log file and its flags.
struct LogOptionGroup {
  StrStore logFile; // data folder + "/log.txt"
  uint32_t flags = 0x0001FFF4;

  explicit LogOptionGroup(const GlobalConfigClass &global);
};

// JSHint or JSLint, run by the node program.
struct NodeLinterOptionGroup {
  StrStore options;
  uint32_t flags;
  int32_t timeoutSeconds = 20;

  NodeLinterOptionGroup(const char16_t *defaultOptions, uint32_t defaultFlags);
};

// JavaScript Lint.
struct JavaScriptLintOptionGroup {
  StrStore programPath;
  StrStore arguments{u"-nologo -nofilelisting -nocontext -output-format "
                     u"\"__FILE__(__LINE__:__COL__):__ERROR_PREFIX__: __ERROR_MSG__\" --process \"%FILE%\""};
  StrStore activeProfile{u"Default"};
  uint32_t flags = 0x3FFE0000;
  int32_t timeoutSeconds = 20;
};

// Link checking: filters, the path-map file and document, limits and response times.
struct LinkCheckOptionGroup {
  StrStore excludeFilter;
  StrStore alwaysBadFilter;
  StrStore alwaysGoodFilter;
  StrStore pathMapFile;                  // data folder + "/linkcheckercfg.xml"
  KZNodeClass *pathMapDocument = nullptr; // owned; the parsed path-map file, or null
  KZNodeClass *pathMapSet = nullptr;      // borrowed: its "pathmapcfgset" element, or null
  int64_t waitTime = 0;                  // between checks
  uint32_t flags = 0x00007FFF;
  uint32_t flags2 = 0;                   // value identifier 1041, not kept in the registry
  int32_t httpTimeoutSeconds = 30;
  int32_t maxDnsThreads = 15;
  int32_t maxHttpLinkChecks = 15;
  int32_t redirectMessageType = 2;
  int32_t responseTimeFastMs = 1000;
  int32_t responseTimeSlowMs = 3000;
  uint8_t pathMapState = 1;

  explicit LinkCheckOptionGroup(const GlobalConfigClass &global);
  LinkCheckOptionGroup(const LinkCheckOptionGroup &) = delete;
  LinkCheckOptionGroup &operator=(const LinkCheckOptionGroup &) = delete;
  // Destroys the path-map document.
  ~LinkCheckOptionGroup();
};

// nsgmls.
struct NsgmlsOptionGroup {
  StrStore programPath;
  StrStore arguments{u"-E20"};
  StrStore pubtextFolder;
  uint32_t flags = 0x3FFF0000;
  int32_t timeoutSeconds = 20;
  StrStore activeProfile{u"Default"};
};

// The PHP syntax check.
struct PhpOptionGroup {
  StrStore programPath;
  StrStore arguments{u"-l -d display_errors=on"};
  uint32_t flags = 0x3FFF0000;
  int32_t timeoutSeconds = 20;
};

// The search-engine messages and keyword statistics.
struct SearchEngineOptionGroup {
  StrStore keywordExcludeList; // the default list of common words
  int64_t keywordMaxWords = 20;
  uint32_t flags = 0x3FFF0000;

  SearchEngineOptionGroup();
};

// One HTML Tidy profile.
struct TidyProfile {
  StrStore name;
  StrStore arguments;
  StrStore hint;
};

// HTML Tidy: program, profiles, the flags of the validation run and the settings of the tool window.
struct TidyOptionGroup {
  StrStore programPath;
  StrStore profilesFile;
  StrStore toolActiveProfile{u"Default"};
  StrStore activeProfile{u"Default"};
  uint32_t flags = 0x0FFF0000;
  int32_t timeoutSeconds = 20;
  int32_t toolTop = 20;
  int32_t toolLeft = 20;
  int32_t toolWidth = 900;
  int32_t toolHeight = 700;
  int32_t toolIndent = 2;
  int32_t toolWrap = 128;
  StrStore toolForceOutput{u"-"};
  StrStore toolDoctype{u"auto"};
  StrStore toolLastSaveAsFolder;
  PointerArrayManagerT<TidyProfile> profiles; // owning
  bool profilesLoaded = false;

  TidyOptionGroup() = default;
  TidyOptionGroup(const TidyOptionGroup &) = delete;
  TidyOptionGroup &operator=(const TidyOptionGroup &) = delete;

  // Every value of other, the profiles copied one by one into new entries.
  void copyFrom(const TidyOptionGroup &other);
};

// The default words excluded from the keyword statistics.
extern const char16_t *const defaultKeywordExcludeList;
