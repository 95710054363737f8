#pragma once
// The Batch Wizard's two option records and the options file.
//
// BatchWizClass holds the wizard's own options (tool, option bit words, limits, report file names, window state);
// the editor keeps one for its whole run (BatchWizardState). batchwizclass2 holds the options of one target list and
// is saved inside the list file. Where a string exists in both, the list's value wins when it is not empty.
//
// Options files (BWO): an XML file whose root `Brindle` holds one `BatchWizardOptions` element. Number attributes
// are taken only when they are decimal digits alone (an empty text gives 0); the bit words `flags` and `flags2` are
// unsigned 32-bit, so every bit survives a read and a write.
#include "base/str_store.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class KZNodeClass;
class batchwizclass2;
struct WizardEngine;

// Bits of BatchWizClass::flags.
namespace bwflags {
inline constexpr uint32_t reportErrors = 0x1;
inline constexpr uint32_t reportWarnings = 0x2;
inline constexpr uint32_t reportMessages = 0x4;
inline constexpr uint32_t reportOnlyWithProblems = 0x8;
inline constexpr uint32_t multiplePageReport = 0x10;
inline constexpr uint32_t linkChecking = 0x20;
inline constexpr uint32_t listNotCheckedLinks = 0x40; // the link reports list links not checked
inline constexpr uint32_t listOkLinks = 0x80;
inline constexpr uint32_t alwaysLinkReport = 0x100; // targets with links and no problems still get a section
inline constexpr uint32_t verbosityMaximum = 0x200;
inline constexpr uint32_t autoFollowLinks = 0x400;
inline constexpr uint32_t autoSizeColumns = 0x40000;          // the columns are sized when a list is loaded
inline constexpr uint32_t openInEditorOnEnter = 0x200000;     // a double click opens a target in the editor
inline constexpr uint32_t includeSummary = 0x8000;            // the summary on each target page
inline constexpr uint32_t autoOpenReport = 0x10000;            // the report is opened when it is written
inline constexpr uint32_t processNoAfterValidating = 0x20000; // targets without problems get process 'No'
inline constexpr uint32_t goodDocumentsInSummary = 0x4000000;  // documents without problems are listed in summaries
inline constexpr uint32_t grandTotals = 0x8000000;             // the grand totals on the summary page
inline constexpr uint32_t listBadLinks = 0x80000;
inline constexpr uint32_t linksAsLinks = 0x100000; // the link reports make each address a link
inline constexpr uint32_t autoIncludeSubfolders = 0x400000;
inline constexpr uint32_t listWarningLinks = 0x1000000;
inline constexpr uint32_t defaults = 0x3DFD801F;
} // namespace bwflags

// Bits of BatchWizClass::flags2.
namespace bwflags2 {
inline constexpr uint32_t redirectsAsErrors = 0x1;
inline constexpr uint32_t linkBytesColumn = 0x2; // the Bytes column of the link reports
inline constexpr uint32_t deleteOldReports = 0x4; // the old report files go before a new report is written
inline constexpr uint32_t checkMemory = 0x8;      // the run stops when memory runs low
inline constexpr uint32_t importantMessagesReport = 0x10;
inline constexpr uint32_t masterLinkReport = 0x40;
inline constexpr uint32_t linkPositions = 0x200;         // the Line:Char column of the link reports
inline constexpr uint32_t linkOrderColumn = 0x400;
inline constexpr uint32_t linkTimeColumn = 0x2000;
inline constexpr uint32_t linkContentTypeColumn = 0x10000;
inline constexpr uint32_t duplicateTitles = 0x80;        // the duplicate page titles report
inline constexpr uint32_t duplicateDescriptions = 0x100; // the duplicate meta descriptions report
inline constexpr uint32_t combineSimilarMessages = 0x800;
inline constexpr uint32_t verbosityMinimum = 0x1000;
inline constexpr uint32_t byMessageReport = 0x4000;
inline constexpr uint32_t appendMessageIds = 0x20000; // " [MSGID:n]" after each message of a report
inline constexpr uint32_t attachXsl = 0x80000;         // the XML report names an XSL style sheet
inline constexpr uint32_t xmlOnly = 0x40000;
inline constexpr uint32_t htmlAndXml = 0x100000;
inline constexpr uint32_t timestampLines = 0x200000; // each progress line starts with the date and time
inline constexpr uint32_t linksNewWindow = 0x400000;
inline constexpr uint32_t defaults = 0x0000FFFE;
} // namespace bwflags2

// Bits of BatchWizClass::stateFlags.
namespace bwstate {
inline constexpr uint32_t lastReportExists = 0x1;
inline constexpr uint32_t settingsLoaded = 0x2;
inline constexpr uint32_t busy = 0x4; // the options dialog is open or the window is processing
} // namespace bwstate

// Bits of batchwizclass2::optionflags.
namespace listoptionflags {
inline constexpr uint32_t ignoreQueries = 0x1; // followed links keep a fragment behind a query
inline constexpr uint32_t noMediaTypeCheck = 0x10000;
inline constexpr uint32_t dontCrawlNoFollow = 0x20000;
inline constexpr uint32_t defaults = 0xFFFF; // never written
} // namespace listoptionflags

// Selectors of BatchWizClass::getOptionString.
namespace optionstring {
inline constexpr uint32_t reportFile = 0x1;
inline constexpr uint32_t effective = 0x2; // with 0x1, 0x8, 0x40 and 0x100: the list's string when it is not empty
inline constexpr uint32_t listReportFile = 0x4;
inline constexpr uint32_t styleSheet = 0x8;
inline constexpr uint32_t listStyleSheet = 0x10;
inline constexpr uint32_t listExclude = 0x20;
inline constexpr uint32_t footer = 0x40;
inline constexpr uint32_t lastReport = 0x80;
inline constexpr uint32_t caseInsensitive = 0x100;
inline constexpr uint32_t listCaseInsensitive = 0x200;
inline constexpr uint32_t listFooter = 0x400;
inline constexpr uint32_t listExcludeLinks = 0x800;
inline constexpr uint32_t listCheckOnlyLinks = 0x1000;
inline constexpr uint32_t listProcessOnly = 0x2000;
inline constexpr uint32_t xslStyleSheet = 0x4000;
} // namespace optionstring

// Selectors of BatchWizClass::setOptionString: every place a bit names takes the text.
namespace setoptionstring {
inline constexpr uint32_t reportFile = 0x1;
inline constexpr uint32_t listReportFile = 0x2;
inline constexpr uint32_t styleSheet = 0x4;
inline constexpr uint32_t listStyleSheet = 0x8;
inline constexpr uint32_t listExclude = 0x20;
inline constexpr uint32_t footer = 0x40;
inline constexpr uint32_t lastReport = 0x80;
inline constexpr uint32_t listCaseInsensitive = 0x100;
inline constexpr uint32_t caseInsensitive = 0x200;
inline constexpr uint32_t listFooter = 0x400;
inline constexpr uint32_t xslStyleSheet = 0x4000;
} // namespace setoptionstring

// Bits of BatchWizClass::refresh.
namespace optionsrefresh {
inline constexpr uint32_t reportLists = 0x1; // the report lists are emptied
inline constexpr uint32_t jobSubtype = 0x2;  // the job subtype's index is found again
} // namespace optionsrefresh

// Ranges the options dialog keeps its limits in; a job clamps values from any source into them when it starts.
namespace bwlimits {
inline constexpr int32_t maxConcurrentRequests = 100;
inline constexpr int32_t maxUrlTimeout = 1000;
inline constexpr int32_t maxWaitMs = 1000000;
inline constexpr int32_t maxSourceSpread = 5000;
inline constexpr int32_t defaultSourceSpread = 150;
} // namespace bwlimits

class BatchWizClass {
public:
  int32_t tool = 1;
  int32_t sortColumn = 4;
  int32_t sortAscending = 1;
  int32_t reportsperpage = 10;
  uint32_t flags = bwflags::defaults;
  uint32_t flags2 = bwflags2::defaults;
  uint32_t stateFlags = 0;
  int32_t maxconcurrentrequests = 10;
  StrStore currentListFile;
  StrStore lastOpenListFile;
  StrStore lastOpenDirectory;
  StrStore lastAddFilesDirectory;
  StrStore lastAddDirectory;
  StrStore jobsubtype;
  std::vector<StrStore> recentLists; // at most 15
  int64_t maxtargets = 2000;
  int64_t maxtargetsLimit = 30000;
  StrStore lastBWOExportFile;
  StrStore lastBWOImportFile;
  int32_t urltimeout = 60;
  int32_t urlwaittimems = 0;
  int32_t jobSubtypeIndex = -1;
  // The report compiler's two scratch line lists, made empty again before each report (refresh 1).
  std::vector<StrStore> reportLists[2];
  int32_t reportnavspread = 3;
  StrStore htmlreportfilename;
  StrStore defaultScripts; // no remote script unless the user names one
  StrStore externalcssfilename;
  StrStore externalhtmlfooterfilename;
  StrStore lastReportFile;
  StrStore defaultCIStrings;
  StrStore entxslstylesheet;
  StrStore defaulttargetext;
  StrStore defaultNoFollowExt;
  StrStore defaultMediaTypes;
  StrStore defaultFunctionsFile;
  int32_t sourcespread = 150;

  // The list options that getOptionString and setOptionString reach (none before the first target list). Not owned.
  batchwizclass2 *listOptions = nullptr;

  BatchWizClass();
  void setDefaults();
  // Copies every field but recentLists, defaultScripts, lastReportFile, defaultFunctionsFile and listOptions.
  void assign(const BatchWizClass &other);

  // One string by selector (table in the header comment of optionstring); raises Exception
  // wizardid::optionStringMissing for a list string without list options or a selector without a known bit.
  StrStore &getOptionString(uint32_t selector);
  // Stores text in every place the setoptionstring bits of selector name.
  void setOptionString(const StrStore &text, uint32_t selector);
  // Stores the name; stateFlags has bwstate::lastReportExists exactly when the name is not empty and the file exists.
  void setLastReportFile(const StrStore &name);
  StrStore toolName(bool withSubtype) const;
  void setReportFormat(int n); // 1 HTML only, 2 XML only, 3 both
  void setVerbosity(int n);    // 1 Minimum, 2 Moderate, 3 Maximum
  // 1 Minimum, 2 Moderate, 3 Maximum.
  int verbosity() const;

  // The attributes of a BatchWizardOptions element.
  void readBWO(const KZNodeClass &element);
  void writeBWO(KZNodeClass &element) const;
  // Brings the limits into the ranges of the options dialog (a job's copy at its start): reportsperpage,
  // maxconcurrentrequests and urltimeout at least 1, maxtargets 1 to maxtargetsLimit, and so on.
  void clampLimits();
  StrStore getDefaultScripts() const { return defaultScripts; }
  // What 1: both report lists become empty. What 2: jobSubtypeIndex becomes the index of the first of the engine configuration's job subtypes whose name
  // equals jobsubtype ignoring case, -1 when none does (or without an engine).
  void refresh(uint32_t what, const WizardEngine &engine);
  // The index of the first of the engine configuration's job subtypes whose name equals jobsubtype ignoring case;
  // -1 when none does, -2 without an engine to ask.
  int32_t findJobSubtype(const WizardEngine &engine) const;

private:
  // The defaults, without the list options pointer.
  explicit BatchWizClass(int);
};

class batchwizclass2 {
public:
  StrStore bwofilename;
  StrStore htmlreportfilename;       // 1
  StrStore htmlreportcssfilename;    // 2
  StrStore excludestrings;           // 3
  StrStore htmlreportfooterfilename; // 4
  StrStore cistrings;                // 5
  StrStore excludelinkstrings;       // 6
  StrStore checkonlylinkstrings;     // 7
  StrStore processonlystrings;       // 8
  StrStore functionsfilename;
  StrStore veofilename;
  StrStore htmlreportscripts;        // 9 (setter only)
  std::unique_ptr<KZNodeClass> optionsNode; // the options element as read, so that unknown attributes survive
  uint32_t optionflags = listoptionflags::defaults;
  // Set when a string changes through setString or a read changes the scripts (the list is then not saved).
  bool modified = false;

  batchwizclass2();
  ~batchwizclass2();
  batchwizclass2(const batchwizclass2 &) = delete;
  batchwizclass2 &operator=(const batchwizclass2 &) = delete;
  void init();
  void assign(const batchwizclass2 &other);
  // The string of selector 1 to 8; Exception wizardid::listStringBadSelector for another one.
  StrStore &c_str(int selector);
  // Selectors 1 to 9; a null text or an unknown selector does nothing.
  void setString(int selector, const char16_t *text);
  void readFromNode(const KZNodeClass &element);
  // Adds the options element under listElement.
  void writeToNode(KZNodeClass &listElement) const;
};

// What the editor keeps of the Batch Wizard: its one options record, the current list options and the BWO file
// named to be applied when the wizard is idle.
struct BatchWizardState {
  BatchWizClass options;
  std::unique_ptr<batchwizclass2> currentList;
  StrStore pendingBWO;
  // Whether the window reports a running job or processing (none: no window).
  std::function<bool()> windowBusy;
  // The editor's debug line writer (none: the debug log is off).
  std::function<void(std::u16string_view)> debugLine;
};

// Reads a BWO file into target: 0, -2 the file does not load as XML, -3 no Brindle element holding a
// BatchWizardOptions child. Unless quiet, a failure shows "Brindle: Import Error". target changes only on success.
int32_t importBWO(const void *owner, const StrStore &fileName, BatchWizClass &target, bool quiet);
// Writes options as a BWO file: 0, or -100 when the file cannot be written.
int32_t exportBWO(const BatchWizClass &options, const StrStore &fileName);
// Names a BWO file to apply and applies it when the wizard is idle.
void setBWOfile(BatchWizardState &state, const StrStore &fileName);
// Applies the pending BWO file when the options are loaded, no dialog is open and no job runs; the name is cleared
// whatever the result.
void applyPendingBWO(BatchWizardState &state);
