// The report compilation at the end of a run: which pages are made and in what order, which targets land on which
// page, the report hooks, the guards around each page, and the opening of the report.
#include "wizard/core/report_compiler.h"

#include "base/exception.h"
#include "platform/fs_files.h"
#include "platform/shell_open.h"
#include "platform/text.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/job_run.h"
#include "wizard/core/report_pages.h"
#include "wizard/core/target_adding.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int32_t toolValidate = 1;
constexpr int32_t toolLinkCheck = 7;
constexpr int32_t toolSpellCheck = 8;
// A page whose line buffer holds more lines than this after a target is encoded and its lines
// dropped, so a long page is not kept as lines until its end.
constexpr size_t flushLines = 1000;

void addLines(FileStore &buffer, const char16_t *text) { buffer.addLineText(StrStore(text), 0); }

void masterLinkReport(ReportRun &run) {
  reports_CompileMasterLinkReport_XML(run);
  reports_CompileMasterLinkReport_HTML(run);
}

void importantMessagesReport(ReportRun &run) {
  reports_CompileImportantMessages_HTML(run);
  reports_CompileImportantMessages_XML(run);
}

// Code page 65001 is UTF-8. The encoded lines go behind what earlier flushes left, so a page
// flushed in parts keeps its order.
void appendBytes(FileStore &buffer, std::string &bytes) {
  if (buffer.getLineCount() == 0) return;
  std::string more;
  buffer.writeToBytes(more, 65001, 0, nullptr, FileStore::writeDeleteLines);
  bytes += more;
}

// Three of these pages need the validation tool, while the important messages page goes by its
// option alone. The master link page gives false here; masterLinkPage decides on it.
bool specialPagesOf(const BatchWizardJobClass &job, int64_t page) {
  const bool validate = job.tool == toolValidate;
  switch (page) {
  case reportpage::byMessage: return validate && (job.optionFlags2 & bwflags2::byMessageReport);
  case reportpage::duplicateDescriptions: return validate && (job.optionFlags2 & bwflags2::duplicateDescriptions);
  case reportpage::duplicateTitles: return validate && (job.optionFlags2 & bwflags2::duplicateTitles);
  case reportpage::importantMessages: return (job.optionFlags2 & bwflags2::importantMessagesReport) != 0;
  default: return false;
  }
}

bool masterLinkPage(BatchWizardJobClass &job) {
  return linkChecking(job) && (job.optionFlags2 & bwflags2::masterLinkReport);
}

// Both runHook calls below are made only when this holds; hasHook alone is not enough.
bool userFunctionsEnabled(const BatchWizardJobClass &job) { return job.hooks != nullptr && job.functionsLoaded; }

// The page's texts and buffers made fresh.
void startPage(ReportRun &run) {
  // Counted afresh for each page, so a loop over the pages must keep its own copy of the number,
  // as reports_Compile2 does.
  run.totalPages = countPages(run.job);
  run.html.clear();
  run.xml.clear();
  run.htmlBytes.clear();
  run.xmlBytes.clear();
  run.titlePrefix.clear();
  run.navBarText.clear();
  run.pageTitle.clear();
  run.headingId.clear();
  run.pageHeadWritten = false;
}

void setPageNames(ReportRun &run, int64_t page) {
  BatchWizardJobClass &job = run.job;
  job.htmlPageFile = makeReportPageFilename(job, page, reportname::html, 0);
  job.xmlPageFile = makeReportPageFilename(job, page, reportname::xml, 0);
}

// writeReportPage writes no file for an empty name, so a page left without names cannot overwrite
// the page before it.
void clearPageNames(BatchWizardJobClass &job) {
  job.htmlPageFile.clear();
  job.xmlPageFile.clear();
}

// The exception lines of a page's guard.
struct Guard {
  // Goes in front of the exception's own text, while otherLine is the whole line for any other
  // std::exception.
  const char16_t *exceptionId;
  const char16_t *otherLine;
};

// The page loop of reports_Compile2 ends on other but goes on with the next page after exception.
// For the special pages the outcome is not looked at.
enum class PageOutcome { written, exception, other };

// Turns a failed page into a progress line, so that the caller can go on. What the page had
// gathered stays in the buffers until startPage clears them for the next one.
PageOutcome guardedPage(ReportRun &run, const Guard &guard) {
  try {
    compileReportPage(run);
    return PageOutcome::written;
  } catch (const Exception &e) {
    StrStore line(guard.exceptionId);
    run.job.progress_AddLine(line.appendException(e), 1, 131);
    return PageOutcome::exception;
  } catch (const std::exception &) {
    run.job.progress_AddLine(guard.otherLine, 1, 3);
    return PageOutcome::other;
  }
}

// The names are set here because compileReportPage sets them itself only for the summary and the
// numbered pages.
PageOutcome specialPage(ReportRun &run, int64_t page, const Guard &guard) {
  run.currentPage = page;
  setPageNames(run, page);
  return guardedPage(run, guard);
}

constexpr Guard dupDescGuard{u"2011120606: ", u"reports_Compile2() failed on the duplicate meta descriptions report, "
                                              u"aborting further report compilation."};
constexpr Guard dupTitleGuard{u"2011120607: ", u"reports_Compile2() failed on the duplicate page title report, "
                                               u"aborting further report compilation."};
constexpr Guard pageGuard{u"2011020700: ", u"reports_Compile2() failed, aborting further report compilation."};
constexpr Guard byMessageGuard{u"2018021400: ", u"reports_Compile2() failed on the 'by message' report, aborting "
                                                u"further report compilation."};
constexpr Guard importantGuard{u"2011040400: ", u"reports_Compile2() failed on the important messages report, "
                                                u"aborting further report compilation."};
constexpr Guard masterLinkGuard{u"2011020702: ", u"reports_Compile2() failed on the master link report, aborting "
                                                 u"further report compilation."};

// The name without folder of the target list in use (the list's own file name), for titles and footers.
void setTargetListName(ReportRun &run) {
  const StrStore &list = run.job.options.currentListFile;
  const int64_t slash = list.findLastChar(u'/');
  run.targetListName.clear();
  // For lists/site.txt the slash is at 5, so the name starts at 6 and gives site.txt.
  run.targetListName.appendUnicodeString(list.view().substr(static_cast<size_t>(slash + 1)));
  run.targetListNameEscaped = escapedText(run.targetListName.view());
}

// Runs the hook once for each numbered page that holds a processed and reported target, however
// many such targets share the page. It needs run.totalPages to be counted already, since that
// sizes the list of pages done.
void runReportNameHooks(ReportRun &run) {
  BatchWizardJobClass &job = run.job;
  if (!job.hasHook(u"onGetReportFilename")) return;
  std::vector<bool> done(static_cast<size_t>(run.totalPages), false);
  for (size_t i = 0; i < job.temporaryList.size(); ++i) {
    BatchWizTargetClass *target = job.temporaryList.at(i);
    if (!target || !(target->targetflags & targetflag::processed) || !isTargetReported(job, *target)) continue;
    const int64_t p = target->reportPage;
    // Keeps the index inside done and leaves out targets without a numbered page: with 4 pages in
    // total, only 1 to 3 pass.
    if (p < 1 || p >= run.totalPages || done[static_cast<size_t>(p)]) continue;
    done[static_cast<size_t>(p)] = true;
    HookVariables variables;
    variables.set(u"ogrf_page", HookValue::ofInteger(p));
    if (userFunctionsEnabled(job)) job.runHook(u"onGetReportFilename", variables);
  }
}

void sectionHeading(ReportRun &run) {
  switch (run.job.tool) {
  case toolSpellCheck: addLines(run.html, u"\n<h2><a id=\"spellcheckreports\">Spell Check Reports</a></h2>\n\n"); break;
  case toolLinkCheck: addLines(run.html, u"\n<h2><a id=\"linkreports\">Link Reports</a></h2>\n\n"); break;
  case toolValidate: addLines(run.html, u"\n<h2><a id=\"validationreports\">Validation Reports</a></h2>\n\n"); break;
  default: break;
  }
}

void summaries(ReportRun &run) {
  reports_CompileSummary_XML(run);
  reports_CompileSummary_HTML(run);
}

} // namespace

ReportOpener desktopReportOpener() {
  return [](const StrStore &path) { shellopen::openDocument(path.view()); };
}

bool multiplePageReport(const BatchWizardJobClass &job) {
  return (job.optionFlags & bwflags::multiplePageReport) != 0;
}

// For page 0 or below the result refers to one list per thread, which the next such call on that
// thread refills; a caller that walks it while other code may call this must copy it first. A page
// number that the job does not know gives an empty list.
const std::vector<BatchWizTargetClass *> &pageTargets(ReportRun &run, int64_t page) {
  static const std::vector<BatchWizTargetClass *> none;
  BatchWizardJobClass &job = run.job;
  if (page <= 0) {
    // The job's whole working list, in its order.
    static thread_local std::vector<BatchWizTargetClass *> all;
    all.clear();
    for (size_t i = 0; i < job.temporaryList.size(); ++i) all.push_back(job.temporaryList.at(i));
    return all;
  }
  auto found = job.reportPages.find(page);
  return found == job.reportPages.end() ? none : found->second;
}

// Both line buffers are emptied even when only one format is made, so lines added for a format
// that is off are dropped here.
void flushReportPage(ReportRun &run) {
  if (run.job.htmlReport) appendBytes(run.html, run.htmlBytes);
  if (run.job.xmlReport) appendBytes(run.xml, run.xmlBytes);
  run.html.clear();
  run.xml.clear();
}

void writeReportPage(ReportRun &run) {
  flushReportPage(run);
  BatchWizardJobClass &job = run.job;
  auto put = [&job](const StrStore &name, const std::string &bytes) {
    // An empty name means that the page has no file in this format, which is not reported as an
    // error.
    if (name.isEmpty()) return;
    // A failed write is reported as a progress line and nothing is thrown, so a failing HTML file
    // does not keep the XML file from being written.
    if (fs::replaceFileContents(name.view(), bytes)) return;
    StrStore line(u"*** Error writing report file \"");
    job.progress_AddLine(line.appendStore(name).appendText(u"\". ***"), 1, 2);
  };
  if (job.htmlReport) put(job.htmlPageFile, run.htmlBytes);
  if (job.xmlReport) put(job.xmlPageFile, run.xmlBytes);
  run.htmlBytes.clear();
  run.xmlBytes.clear();
}

// Builds the page in run.currentPage and writes it. The caller sets that number first, and also
// the file names for the special pages and for the single page. Special pages have one fixed body;
// the default case walks the targets of the page, flushing on the way. The pages then share the
// closing lines and the write at the end.
void compileReportPage(ReportRun &run) {
  BatchWizardJobClass &job = run.job;
  startPage(run);
  const int64_t c = run.currentPage;
  switch (c) {
  case reportpage::summary:
    // The summary takes the file names of page 0.
    setPageNames(run, 0);
    beginReportPage(run);
    summaries(run);
    break;
  case reportpage::masterLinks:
    beginReportPage(run);
    masterLinkReport(run);
    break;
  case reportpage::importantMessages:
    beginReportPage(run);
    importantMessagesReport(run);
    break;
  case reportpage::duplicateTitles:
    beginReportPage(run);
    run.dupTitleStartTick = sysclock::tickCountMs();
    reports_CompileDup_Work(run, 1);
    break;
  case reportpage::duplicateDescriptions:
    beginReportPage(run);
    run.dupDescStartTick = sysclock::tickCountMs();
    reports_CompileDup_Work(run, 2);
    break;
  case reportpage::byMessage:
    beginReportPage(run);
    reports_CompileByMessage(run);
    break;
  default: {
    bool first = true;
    // The page's list is copied: the parts may add targets' pages while it is walked.
    const std::vector<BatchWizTargetClass *> targets = pageTargets(run, c);
    for (BatchWizTargetClass *target : targets) {
      if (job.aborted()) break; // a stop ends the walk; the page is closed with what it holds
      if (!target) continue;
      if (c >= 1 && target->reportPage != c) continue;
      if (!(target->targetflags & targetflag::processed)) continue;
      // Counted before the test for being reported, so a run whose targets were processed without
      // anything to report still differs from one that processed none. reports_Compile2 uses the
      // count for its last lines.
      ++run.processedTargetsSeen;
      if (isTargetReported(job, *target)) {
        run.currentTarget = target;
        report_Prepare(*target); // a target reported for its links alone gets its header here
        // The first reported target opens the page, so names, head, summary and section heading
        // come once, and a page without such a target gets none of them.
        if (first) {
          first = false;
          if (c >= 1) setPageNames(run, c);
          beginReportPage(run);
          if (job.optionFlags & bwflags::includeSummary) summaries(run);
          if (job.htmlReport) sectionHeading(run);
          flushReportPage(run);
        }
        if (job.htmlReport) {
          // A target may come without HTML lines of its own; it gets an empty store so that the
          // blank line and its section have a place.
          if (!target->htmlReportLines) target->htmlReportLines = std::make_unique<FileStore>();
          target->htmlReportLines->addLineText(StrStore(), 0);
        }
        // Runs before the target's lines are copied to the page and released, so lines that it
        // adds to them still get there.
        if (linkChecking(job)) ProcessLinkReport(run, *target);
        if (job.htmlReport && target->htmlReportLines) {
          run.html.addLines(target->htmlReportLines->lines);
          addSectionFooter(run, run.html, 0);
        }
        if (job.xmlReport && target->xmlReportLines) {
          run.xml.addLines(target->xmlReportLines->lines);
          addLines(run.xml, u"</report>");
        }
        // The page has its copy now, so the target's lines are given up to free memory. A later
        // pass over the same target would find none, which makes this walk the one use of them.
        target->htmlReportLines.reset();
        target->xmlReportLines.reset();
      }
      if ((job.htmlReport && run.html.getLineCount() > flushLines) ||
          (job.xmlReport && run.xml.getLineCount() > flushLines))
        flushReportPage(run);
    }
    if (c == reportpage::single && !job.aborted()) {
      // Read before beginReportPage, which opens the page even when no target was reported. The
      // summary was already written with the first reported target, so it is added below only when
      // there was none.
      const bool anyReported = run.pageHeadWritten;
      beginReportPage(run);
      if (!anyReported && (job.optionFlags & bwflags::includeSummary)) summaries(run);
      // With a single page there are no separate files for these reports; they follow the targets
      // on the same page, each under the same condition as its own page would have.
      if (specialPagesOf(job, reportpage::byMessage)) reports_CompileByMessage(run);
      if (masterLinkPage(job)) masterLinkReport(run);
      if (specialPagesOf(job, reportpage::duplicateDescriptions)) {
        if (!run.dupDescStartTick) run.dupDescStartTick = sysclock::tickCountMs();
        reports_CompileDup_Work(run, 2);
      }
      if (specialPagesOf(job, reportpage::duplicateTitles)) {
        if (!run.dupTitleStartTick) run.dupTitleStartTick = sysclock::tickCountMs();
        reports_CompileDup_Work(run, 1);
      }
      if (specialPagesOf(job, reportpage::importantMessages)) importantMessagesReport(run);
    }
    // Leaves before the closing lines and the write; this also covers a stop that came ahead of
    // the first reported target.
    if (!run.pageHeadWritten) return; // a page without reported targets is not written
  }
  }
  if (job.htmlReport) {
    addLines(run.html, u"</main>\n");
    writeHtmlPageFooter(run);
  }
  if (job.xmlReport) addLines(run.xml, u"\n</body>\n</qnbbatchwizardreportpage>");
  writeReportPage(run);
}

// The option decides whether to open the report, and the hook may overrule it in either direction.
// With both formats made, the HTML file is the one opened.
void reports_Open(ReportRun &run, const ReportOpener &opener) {
  BatchWizardJobClass &job = run.job;
  bool open = (job.optionFlags & bwflags::autoOpenReport) != 0;
  if (job.hasHook(u"onBeforeReportOpen")) {
    HookVariables variables;
    variables.set(u"obro_open", HookValue::ofInteger(open ? 1 : 0));
    // When the hook does not run or returns false, the option's choice stands.
    if (userFunctionsEnabled(job) && job.runHook(u"onBeforeReportOpen", variables)) {
      int64_t value = -1;
      // A value that does not read as an integer counts as -1, which is not 0, so the report is
      // opened.
      if (!jobIntegerValue(variables.get(u"obro_open"), value)) value = -1;
      open = value != 0;
    }
  }
  if (!open) {
    job.progress_AddLine(u"Report file(s) successfully written. The option to automatically open the report is not "
                         u"enabled.",
                         1, 1);
    return;
  }
  if (!(job.options.flags2 & bwflags2::verbosityMinimum))
    job.progress_AddLine(job.htmlReport ? u"Opening HTML report file..." : u"Opening XML report file...", 2, 1);
  StrStore file = jobText(job, job.htmlReport ? u"report.filename" : u"report.xmlfilename", false);
  // The job's text value goes first; the file name kept in the job serves when that is empty.
  if (file.isEmpty()) file = job.htmlReport ? job.reportFileName : job.xmlReportFileName;
  if (file.isEmpty()) return;
  // Stored ahead of the opener, so the last report is remembered even when there is no opener.
  job.options.setLastReportFile(file);
  if (opener) opener(file);
}

BatchReportCompiler::BatchReportCompiler(ReportOpener opener) : opener_(std::move(opener)) {}

// Compiles the whole report of a finished run: pages for link reports are assigned, then either
// one page takes everything or the pages are made one by one, and last the report is opened. The
// bad links must be counted before this is called, as runLinkCheckPhase does, because they decide
// which targets get a page.
void BatchReportCompiler::reports_Compile2(BatchWizardJobClass &job) {
  if (job.reportBasePath.isEmpty()) return; // no report file was set up
  ReportRun run(job);
  setTargetListName(run);
  job.state.fetch_or(jobstate::reportCompiling);
  job.progress_AddLine(u"Creating report (this could take awhile for large jobs)...", 1, 385);
  run.reportStartTick = sysclock::tickCountMs();
  if (linkChecking(job))
    for (size_t i = 0; i < job.temporaryList.size(); ++i) {
      BatchWizTargetClass *target = job.temporaryList.at(i);
      // Done ahead of countPages, so that pages assigned for links alone are there when the pages
      // are counted. Targets without bad links get one only when the option asks for link reports
      // in all cases.
      if (target && !target->links.empty() &&
          (target->badLinks > 0 || (job.optionFlags & bwflags::alwaysLinkReport)))
        assignReportPage(*target);
    }
  if (!multiplePageReport(job)) {
    run.currentPage = reportpage::single;
    job.htmlPageFile = jobText(job, u"report.filename", false);
    if (job.htmlPageFile.isEmpty()) job.htmlPageFile = job.htmlReport ? job.reportFileName : StrStore();
    job.xmlPageFile = jobText(job, u"report.xmlfilename", false);
    if (job.xmlPageFile.isEmpty()) job.xmlPageFile = job.xmlReportFileName;
    compileReportPage(run);
  } else {
    run.totalPages = countPages(job);
    runReportNameHooks(run);
    // A stop ends the compilation at the next page: no further page is written and the report is not opened.
    const auto stopped = [&job] { return job.aborted(); };
    if (job.tool == toolValidate) {
      if ((job.optionFlags2 & bwflags2::duplicateDescriptions) && !stopped())
        specialPage(run, reportpage::duplicateDescriptions, dupDescGuard);
      if ((job.optionFlags2 & bwflags2::duplicateTitles) && !stopped())
        specialPage(run, reportpage::duplicateTitles, dupTitleGuard);
    }
    // A copy, because startPage sets run.totalPages again for each page while the loop and the
    // percentages need a fixed number.
    const int64_t pages = run.totalPages;
    int64_t enabled = 0;
    for (int64_t special : {reportpage::byMessage, reportpage::duplicateDescriptions, reportpage::duplicateTitles,
                            reportpage::importantMessages})
      enabled += specialPagesOf(job, special) ? 1 : 0;
    enabled += masterLinkPage(job) ? 1 : 0;
    // From 100 pages on, a progress line comes every 10 pages instead of every 5. With 2 special
    // pages and 8 others, lines come at i = 0, 5 and 7 and show 30.0, 80.0 and 100.0 percent,
    // since the special pages are counted in from the start.
    const int64_t step = enabled + pages >= 100 ? 10 : 5;
    for (int64_t i = 0; i < pages && !stopped(); ++i) {
      // A pause takes effect between pages, once the worker has paused too or is no longer
      // running.
      if ((job.runControlFlags->load() & jobrun::pause) &&
          ((job.state.load() & jobstate::workerPaused) || !job.workerRunning()))
        job.pauseControlThread();
      // Page 0 is made last: 4 pages come in the order 1, 2, 3, 0.
      const int64_t page = i == pages - 1 ? 0 : i + 1;
      run.currentPage = page;
      // The names are set again when the page meets its first reported target; until then those of
      // the page before must not remain.
      if (page >= 1) clearPageNames(job);
      const PageOutcome outcome = guardedPage(run, pageGuard);
      if (i % step == 0 || i == pages - 1) {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.1f",
                      static_cast<double>(enabled + i + 1) / static_cast<double>(enabled + pages) * 100.0);
        StrStore line(u"Report pages are ");
        line.appendA(percent).appendText(u"% complete [").appendInt64(i + 1).appendText(u"<>").appendInt64(pages);
        job.progress_AddLine(line.appendText(u"]..."), 1, 25);
      }
      if (outcome == PageOutcome::other) break;
    }
    // These pages come after the loop even when it ended early on a failed page; only a stop keeps
    // them from being made.
    if (specialPagesOf(job, reportpage::byMessage) && !stopped())
      specialPage(run, reportpage::byMessage, byMessageGuard);
    if (specialPagesOf(job, reportpage::importantMessages) && !stopped())
      specialPage(run, reportpage::importantMessages, importantGuard);
    if (masterLinkPage(job) && !stopped()) specialPage(run, reportpage::masterLinks, masterLinkGuard);
  }
  if (job.aborted()) {
    job.state.fetch_and(~jobstate::reportCompiling);
    return;
  }
  // The time taken is shown only when a target was processed; otherwise the line after the opening
  // step says that there was none.
  if (run.processedTargetsSeen != 0) {
    StrStore line(u"Report created in ");
    appendDuration(line, static_cast<double>(sysclock::tickCountMs() - run.reportStartTick) / 1000.0);
    job.progress_AddLine(line.appendChar(u'.'), 1, 1);
  }
  reports_Open(run, opener_);
  if (run.processedTargetsSeen == 0) job.progress_AddLine(u"No targets were processed.", 1, 1);
  job.state.fetch_and(~jobstate::reportCompiling);
}
