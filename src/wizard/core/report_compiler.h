#pragma once
// The report of a run: its HTML and XML pages compiled from the targets' sections and the run's totals when the run
// has processed its targets, then opened for a person to read.
//
// A multiple-page report has a summary page (0), numbered target pages (1 to T-1) and a page for each special
// report; a single-page report (-1) holds everything. Each page is built in memory and put in place whole
// (fs::replaceFileContents), so a run that stops, or a write that fails, never leaves half a page; page names come
// from makeReportPageFilename and stay inside the report's folder. Every text that comes from a document, a server
// or the user is escaped for HTML and for XML.
#include "base/file_store.h"
#include "base/str_store.h"
#include "wizard/core/batch_job.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

class BatchWizTargetClass;

// Page numbers of the report.
namespace reportpage {
inline constexpr int64_t summary = 0;
inline constexpr int64_t single = -1;
inline constexpr int64_t masterLinks = -2;
inline constexpr int64_t importantMessages = -3;
inline constexpr int64_t duplicateTitles = -4;
inline constexpr int64_t duplicateDescriptions = -5;
inline constexpr int64_t byMessage = -6;
} // namespace reportpage

// Link flags of addSectionFooter.
namespace sectionfooter {
inline constexpr uint32_t masterLinks = 0x1;
inline constexpr uint32_t importantMessages = 0x2;
inline constexpr uint32_t byMessage = 0x4;
} // namespace sectionfooter

// Opens a written report file for a person to read.
using ReportOpener = std::function<void(const StrStore &path)>;
// The desktop's handler for the file's type (platform/shell_open.h).
ReportOpener desktopReportOpener();

// The Master Link Report's entries of a compilation: one text per distinct link and linking document (status,
// link, document and occurrences, separated by CR LF), each stored once, and the number of entries of each list (one
// per link per linking document, as the report's headings give them).
struct MasterLinkLists {
  std::vector<StrStore> bad;
  std::vector<StrStore> warning;
  std::unordered_set<std::u16string> seen;
  int64_t badCount = 0;
  int64_t warningCount = 0;
};

// One compilation: the page being written with its buffers and texts, and what the pages tell one another.
struct ReportRun {
  explicit ReportRun(BatchWizardJobClass &owner) : job(owner) {}
  BatchWizardJobClass &job;
  int64_t currentPage = 0;
  int64_t totalPages = 1;
  // The page buffers: lines added by the page's parts, moved into the page's bytes at each flush.
  FileStore html;
  FileStore xml;
  std::string htmlBytes;
  std::string xmlBytes;
  bool pageHeadWritten = false;
  StrStore titlePrefix;
  StrStore navBarText;
  StrStore pageTitle;
  StrStore headingId;
  uint64_t processedTargetsSeen = 0;
  uint64_t reportStartTick = 0;
  uint64_t dupTitleStartTick = 0;
  uint64_t dupDescStartTick = 0;
  int64_t dupTitleGroups = -1; // groups of the duplicate reports; -1 until that report was compiled
  int64_t dupDescGroups = -1;
  StrStore targetListName;        // the target list file's name without folder; empty without one
  StrStore targetListNameEscaped; // and HTML-escaped
  BatchWizTargetClass *currentTarget = nullptr;
  MasterLinkLists masterLinks;
};

// The report compiler that a job is given where it is made.
class BatchReportCompiler : public ReportCompiler {
public:
  explicit BatchReportCompiler(ReportOpener opener = desktopReportOpener());
  void reports_Compile2(BatchWizardJobClass &job) override;

private:
  ReportOpener opener_;
};

// --- the compilation's steps (report_compiler.cpp) ------------------------------------------------------------------

// The pages of the current page number into its files.
void compileReportPage(ReportRun &run);
// The targets of a page: the job's whole list for page 0 or less, else the page's own list.
const std::vector<BatchWizTargetClass *> &pageTargets(ReportRun &run, int64_t page);
// Runs onBeforeReportOpen and opens the report (or says why not).
void reports_Open(ReportRun &run, const ReportOpener &opener);
// Moves the page buffers into the page's bytes (the buffers are emptied).
void flushReportPage(ReportRun &run);
// Puts the page's bytes in place as its files (a page without a name is not written).
void writeReportPage(ReportRun &run);
// Whether the run's report has more than one page.
bool multiplePageReport(const BatchWizardJobClass &job);

// --- the page frame (report_frame.cpp) ------------------------------------------------------------------------------

// The rules of the report's own style sheet, one per line, with an empty line between groups (the text of
// batchreporttemplate.css, and of the style element of a page without an external style sheet).
std::u16string reportStyleSheetRules();
// The page head, once per page: the per-page texts, the HTML and XML heads with the navigation bar and the grand
// totals.
void beginReportPage(ReportRun &run);
// The navigation bar of a page of a multiple-page HTML report (empty otherwise).
StrStore buildNavBar(ReportRun &run, int64_t page);
// Adds the line that ends a section (HTML only): the summary link on a multiple-page report, the links of the flags,
// and the link to the top.
void addSectionFooter(ReportRun &run, FileStore &buffer, uint32_t linkFlags);
// Appends the footer and the end of the document to the HTML page buffer.
void writeHtmlPageFooter(ReportRun &run);
// The target's section header: the HTML heading with its anchor, the XML report element and onReportPrepare's HTML;
// once per target, which gets its report page then.
void report_Prepare(BatchWizTargetClass &target);
// The address of a target's section seen from a page: "#" and its anchor on its own page or the single page, else
// its page's file name (without folder) before that.
StrStore sectionLink(ReportRun &run, const BatchWizTargetClass &target, int64_t page, int32_t format);
// The text escaped for HTML and XML: '&', '<', '>' and, unless withoutQuotes, '"'.
StrStore escapedText(std::u16string_view text, bool withoutQuotes = false);
// A $_JOB text element ("report.footer"), escaped when asked; empty when it is missing or not a text.
StrStore jobText(BatchWizardJobClass &job, std::u16string_view name, bool escape);

// --- summaries and grand totals (report_summary.cpp) ----------------------------------------------------------------

// The grand totals table (HTML) or element (XML) of pages 0 and -1 when the option asks for them; empty otherwise.
StrStore reports_CompileGrandTotals_HTML(ReportRun &run, int64_t page);
StrStore reports_CompileGrandTotals_XML(ReportRun &run, int64_t page);
// The summary of the current page appended to the HTML or XML page buffer.
void reports_CompileSummary_HTML(ReportRun &run);
void reports_CompileSummary_XML(ReportRun &run);
// Whether a target has a section of its own (a link to it leads somewhere).
bool hasOwnSection(ReportRun &run, const BatchWizTargetClass &target);

// --- the reports across documents and each target's link report (report_sections.cpp) ------------------------------

// The By Message report of the current page (its own page or the single page).
void reports_CompileByMessage(ReportRun &run);
// The Important Messages report: the important progress lines of the run, after the pending lines were shown.
void reports_CompileImportantMessages_HTML(ReportRun &run);
void reports_CompileImportantMessages_XML(ReportRun &run);
// The duplicate page titles (1) or meta descriptions (2) report; the records are de-duplicated by document address
// once per run.
void reports_CompileDup_Work(ReportRun &run, int32_t which);
// The Master Link Report from the entries the link reports collected.
void reports_CompileMasterLinkReport_XML(ReportRun &run);
void reports_CompileMasterLinkReport_HTML(ReportRun &run);
// The target's link report (when the run checked links and the target has bad links or the option asks for one),
// which also adds its bad and warning links to the Master Link Report once.
void ProcessLinkReport(ReportRun &run, BatchWizTargetClass &target);
