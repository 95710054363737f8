// The Grand Totals table of the summary page and the summaries of the report's documents by outcome, in HTML and XML.
#include "wizard/core/report_compiler.h"

#include "base/date_time_text.h"
#include "host/engine_api.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/job_run.h"
#include "wizard/core/report_pages.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int32_t toolValidate = 1;
constexpr int32_t toolLinkCheck = 7;
constexpr int32_t toolSpellCheck = 8;
constexpr int32_t configFlagWordSpelling = 1035; // the flag word whose bit 0x20 reports repeated words
constexpr int32_t repeatedWordsBit = 0x20;

// In time pictures of this style quoted characters are literal and a single h has no leading zero,
// giving text such as "9:05:07 AM".
constexpr const char16_t *timePicture = u"h':'mm':'ss tt";
constexpr const char16_t *longDatePicture = u"dddd', 'MMMM d', 'yyyy";

// Zero takes the plural as well: "0 documents", "1 document", "2 documents".
const char16_t *plural(int64_t n) { return n == 1 ? u"" : u"s"; }

// The share of processed documents, "%.1f"; none when nothing was processed.
StrStore percentage(const BatchWizardJobClass &job, int64_t with, bool html) {
  StrStore out;
  // Returning early keeps the division below from having a zero divisor. HTML then shows "-",
  // while the XML attribute stays empty.
  if (job.processedCount == 0) return html ? out.setString(u"-") : out;
  char text[64];
  // Both operands are converted to double before dividing, so no fraction is lost: 3 of 8
  // documents gives "37.5", and HTML adds the percent sign to make "37.5%".
  std::snprintf(text, sizeof text, "%.1f",
                static_cast<double>(with) / static_cast<double>(job.processedCount) * 100.0);
  out.appendA(text);
  if (html) out.appendChar(u'%');
  return out;
}

// Every tool number except the link and spelling ones counts as validating here. The summaries
// test for toolValidate itself, so another tool number would get the totals rows of a validator
// but no document lists.
bool isValidatingTool(const BatchWizardJobClass &job) {
  return job.tool != toolLinkCheck && job.tool != toolSpellCheck;
}

// One row of the totals, shared by the HTML table and the XML report so that both show the same
// figures under the same conditions.
struct TotalsRow {
  const char16_t *label;
  // The id of a heading that the HTML summary writes. The table links to it with "#", so the two
  // spellings have to be changed together.
  const char16_t *anchor;
  const char16_t *xmlFor;
  bool shown;
  int64_t documentsWith;
  int64_t total; // negative: "-"
};

// Builds the rows afresh from the job's counters, so the totals have to be complete before this is
// called. A validating tool shows the first three rows even at zero; other tools show errors or
// warnings only from 1 up, and the clean row only if some document was not clean. With 10
// processed and 10 clean a link check hides that row, with 9 clean it appears. Bad links depend on
// link checking or a count of at least 1.
std::vector<TotalsRow> totalsRows(BatchWizardJobClass &job) {
  const bool v = isValidatingTool(job);
  const bool links = linkChecking(job);
  return {
      {u"Errors", u"docswitherrors", u"errors", v || job.totalErrors >= 1, job.targetsWithErrors, job.totalErrors},
      {u"Warnings", u"docswithwarnings", u"warnings", v || job.totalWarnings >= 1, job.targetsWithWarnings,
       job.totalWarnings},
      {u"No errors or warnings", u"docswithnoerrorsorwarnings", u"noerrorsorwarnings",
       v || static_cast<int64_t>(job.processedCount) != job.cleanTargets, job.cleanTargets, -1},
      {u"Bad links", u"docswithbadlinks", u"badlinks", links || job.totalBadLinks >= 1, job.targetsWithBadLinks,
       job.totalBadLinks},
  };
}

// Both conditions are needed: the page is the summary or the single-page report, and the grand
// totals option is on. Otherwise the compile functions return an empty text.
bool hasTotals(const ReportRun &run, int64_t page) {
  return (page == reportpage::summary || page == reportpage::single) &&
         (run.job.options.flags & bwflags::grandTotals) != 0;
}

// A value set under this name in the job overrides the option flag in both directions, so a
// present value of false turns the list off even when the flag is on. The flag decides only when
// the value is absent.
bool goodDocumentsSwitch(BatchWizardJobClass &job) {
  const HookValue value = jobValue(job, u"report.list_good_docs_in_summary");
  if (value.kind == HookValue::Kind::absent) return (job.optionFlags & bwflags::goodDocumentsInSummary) != 0;
  return value.decision();
}

// Page 1 also counts as complete when the report has exactly 2 pages. With 3 or more, page 1 is
// partial like the other document pages.
bool completeSummary(const ReportRun &run) {
  const int64_t page = run.currentPage;
  return page == reportpage::summary || page == reportpage::single || (page == 1 && run.totalPages == 2);
}

// A current page of zero or below accepts targets of any page; from 1 up the target's own page
// number has to match.
bool belongsToPage(const ReportRun &run, const BatchWizTargetClass &target) {
  if (run.currentPage <= 0) return true;
  return target.reportPage == run.currentPage;
}

// A target has to pass three tests: right page, processed, and neither of the two failure flags
// set. Both summaries filter through this, so they agree on these conditions.
bool listed(const ReportRun &run, const BatchWizTargetClass &target) {
  return belongsToPage(run, target) && (target.targetflags & targetflag::processed) &&
         !(target.targetflags2 & (targetflag2::dropFailedDownload | targetflag2::failed));
}

// The result is already escaped for markup and is appended as it stands; escaping it again would
// show the entities as text.
StrStore targetName(const BatchWizTargetClass &target) {
  StrStore name;
  target.displayName(name);
  if (name.isEmpty()) name.setString(u"[Untitled]");
  return escapedText(name.view(), true);
}

// Turns a negative count into 0 for output, so that -1 is never printed as a number of findings.
int64_t counted(int64_t value) { return value < 0 ? 0 : value; }

void addLines(FileStore &buffer, const StrStore &text) { buffer.addLineText(text, 0); }

// An empty list writes nothing at all, not even its tags. The closing tag is fixed, so the opening
// text passed in has to be an ol element, with or without an id.
void writeList(StrStore &out, const char16_t *open, const std::vector<StrStore> &items) {
  if (items.empty()) return;
  out.appendText(open);
  for (const StrStore &item : items) out.appendStore(item).appendChar(u'\n');
  out.appendText(u"</ol>\n");
}

// The li element is left open on purpose: callers append a count such as " (3)" and then close it
// themselves.
StrStore linkedItem(const StrStore &link, const StrStore &name) {
  StrStore item(u"<li><a href=\"");
  return item.appendStore(link).appendText(u"\">").appendStore(name).appendText(u"</a>");
}

// Unlike linkedItem this returns a closed item. The plain form is for a document without a section
// of its own, where a link would lead nowhere.
StrStore plainOrLinkedItem(bool linked, const StrStore &link, const StrStore &name) {
  if (linked) return linkedItem(link, name).appendText(u"</li>");
  StrStore item(u"<li>");
  return item.appendStore(name).appendText(u"</li>");
}

} // namespace

// Besides returning the table this records the end of the run: it sets the job's end tick and the
// enddate and endtime variables. None of that happens when hasTotals is false, and the XML version
// does not do it.
StrStore reports_CompileGrandTotals_HTML(ReportRun &run, int64_t page) {
  StrStore out;
  if (!hasTotals(run, page)) return out;
  BatchWizardJobClass &job = run.job;
  out.setString(u"\n<h2><a id=\"grandtotalsreport\">Grand Totals Report</a></h2>\n\n<table class=\"grandtotal\">\n"
                u"<tr><th scope=\"col\">&nbsp;</th><th scope=\"col\"># of docs with</th><th scope=\"col\">% of docs "
                u"with</th><th scope=\"col\">Total number of</th></tr>\n");
  for (const TotalsRow &row : totalsRows(job)) {
    if (!row.shown) continue;
    out.appendText(u"<tr><td><a href=\"#").appendText(row.anchor).appendText(u"\">").appendText(row.label);
    out.appendText(u"</a></td><td class=\"grandtotaldata1\">").appendInt64(row.documentsWith);
    out.appendText(u"</td><td class=\"grandtotaldata1\">").appendStore(percentage(job, row.documentsWith, true));
    out.appendText(u"</td><td class=\"grandtotaldata1\">");
    // A negative total means the row has no total number, as for documents without errors or
    // warnings, so a dash stands in its cell.
    if (row.total < 0)
      out.appendChar(u'-');
    else
      out.appendInt64(row.total);
    out.appendText(u"</td></tr>\n");
  }
  // Taken before the duration is worked out below, which is end tick minus start tick in
  // milliseconds divided by 1000: a difference of 12500 gives 12.5 seconds.
  job.runEndTick = sysclock::tickCountMs();
  const sysclock::LocalTime now = sysclock::localNow();
  StrStore endDate, endTime;
  appendDateTimePicture(endDate, now, longDatePicture);
  appendDateTimePicture(endTime, now, timePicture);
  {
    // Guards only the two writes to the shared variables. The block ends before jobText is called
    // further down, so the lock is not held while that reads the job's values; a std::mutex must
    // not be locked twice by one thread.
    std::lock_guard<std::mutex> hold(job.jobVariablesLock);
    job.jobVariables.set(u"enddate", HookValue::ofText(std::u16string(endDate.view())));
    job.jobVariables.set(u"endtime", HookValue::ofText(std::u16string(endTime.view())));
  }
  out.appendText(u"<tr><td>Total documents processed</td><td class=\"grandtotaldata2\" colspan=\"3\">");
  out.appendUInt64(job.processedCount).appendText(u" document").appendText(plural(static_cast<int64_t>(job.processedCount)));
  out.appendText(u" in ");
  appendDuration(out, static_cast<double>(job.runEndTick - job.runStartTick) / 1000.0);
  out.appendText(u"</td></tr>\n<tr><td>Job start time</td><td class=\"grandtotaldata2\" colspan=\"3\">");
  out.appendStore(jobText(job, u"startdate", true)).appendText(u", ").appendStore(jobText(job, u"starttime", true));
  out.appendText(u"</td></tr>\n<tr><td>Job end time</td><td class=\"grandtotaldata2\" colspan=\"3\">");
  // Uses the local texts rather than reading the variables back, so the table shows exactly the
  // moment stored above. They are stored raw and escaped only here.
  out.appendStore(escapedText(endDate.view())).appendText(u", ").appendStore(escapedText(endTime.view()));
  return out.appendText(u"</td></tr>\n</table>\n");
}

StrStore reports_CompileGrandTotals_XML(ReportRun &run, int64_t page) {
  StrStore out;
  if (!hasTotals(run, page)) return out;
  BatchWizardJobClass &job = run.job;
  out.setString(u"<report name=\"Grand Totals Report\">\n<gtdata for=\"totalprocessed\" totalnumber=\"");
  out.appendUInt64(job.processedCount).appendText(u"\"/>");
  for (const TotalsRow &row : totalsRows(job)) {
    if (!row.shown) continue;
    out.appendText(u"\n<gtdata for=\"").appendText(row.xmlFor).appendText(u"\" totaldocswith=\"");
    out.appendInt64(row.documentsWith).appendText(u"\" percent=\"").appendStore(percentage(job, row.documentsWith, false));
    // A row without a total omits the attribute altogether, where the HTML table shows a dash. The
    // closing quote of percent is in this text or in the one below, so each path closes it once.
    if (row.total >= 0) out.appendText(u"\" totalnumber=\"").appendInt64(row.total);
    out.appendText(u"\"/>");
  }
  return out.appendText(u"\n</report>\n");
}

// Decides whether a summary may link to the target. With reportOnlyWithProblems off the answer is
// true for every target. With it on, a target with 0 errors and 0 warnings has a section only if
// links are being checked and the link report is always written.
bool hasOwnSection(ReportRun &run, const BatchWizTargetClass &target) {
  const BatchWizardJobClass &job = run.job;
  if (!(job.optionFlags & bwflags::reportOnlyWithProblems) || target.errors > 0 || target.warnings > 0) return true;
  return linkChecking(run.job) && (job.optionFlags & bwflags::alwaysLinkReport);
}

void reports_CompileSummary_XML(ReportRun &run) {
  BatchWizardJobClass &job = run.job;
  if (!job.xmlReport) return;
  const bool complete = completeSummary(run);
  const bool good = goodDocumentsSwitch(job);
  StrStore out(u"\n<report name=\"Summary Report\" summarytype=\"");
  out.appendText(complete ? u"complete" : u"partial").appendText(u"\">");
  // For other tools the report element is still written, with its summary type but without a
  // targetlist inside.
  const bool listsTargets = job.tool == toolValidate || job.tool == toolLinkCheck || job.tool == toolSpellCheck;
  if (listsTargets) {
    out.appendText(u"<targetlist type=\"").appendText(complete ? u"summary_complete" : u"summary_partial");
    out.appendText(u"\">");
  }
  for (BatchWizTargetClass *target : pageTargets(run, run.currentPage)) {
    if (!listsTargets) break;
    if (!target || !listed(run, *target)) continue;
    // Applies to the complete summary only: a target with no errors and no warnings needs the good
    // documents switch there, while a partial summary lists it regardless.
    if (complete && target->errors <= 0 && target->warnings <= 0 && !good) continue;
    out.appendText(u"<target");
    // The href is left out when the target has no section, so a reader of the XML has to treat the
    // attribute as optional.
    if (hasOwnSection(run, *target))
      out.appendText(u" href=\"").appendStore(sectionLink(run, *target, run.currentPage, reportname::xml)).appendChar(u'"');
    out.appendText(u" errors=\"").appendInt64(counted(target->errors)).appendText(u"\" warnings=\"");
    out.appendInt64(counted(target->warnings)).appendText(u"\" badlinks=\"").appendInt64(counted(target->badLinks));
    out.appendText(u"\" misspelled=\"").appendInt64(counted(target->misspellings)).appendText(u"\" rwords=\"");
    out.appendInt64(counted(target->repeatedWords)).appendText(u"\">").appendStore(targetName(*target));
    out.appendText(u"</target>");
  }
  if (listsTargets) out.appendText(u"</targetlist>");
  out.appendText(u"</report>");
  addLines(run.xml, out);
}

// Works in two passes: the loop sorts the page's targets into lists of finished items, then the
// part for the current tool writes its headings and lists. Collecting first lets a heading state
// the size of the list that follows it. Everything is gathered in one text and added to the HTML
// buffer at the end.
void reports_CompileSummary_HTML(ReportRun &run) {
  BatchWizardJobClass &job = run.job;
  if (!job.htmlReport) return;
  const bool complete = completeSummary(run);
  const bool good = goodDocumentsSwitch(job);
  const bool links = linkChecking(job);
  const int64_t page = run.currentPage;
  StrStore out;
  // Links to the other reports appear only with a complete summary, so the partial summaries of a
  // longer report do not repeat them.
  if (complete) {
    std::vector<StrStore> others;
    // Adds one finished link item for a special report page. The file name is made without its
    // folder, so the link is relative, and it is escaped before it goes into the attribute.
    auto other = [&](int64_t special, const StrStore &label) {
      StrStore item(u"<li><a href=\"");
      item.appendStore(escapedText(
          makeReportPageFilename(job, special, reportname::html, reportname::withoutFolder | reportname::anchors)
              .view()));
      others.push_back(item.appendText(u"\">").appendStore(label).appendText(u"</a></li>"));
    };
    const bool validate = job.tool == toolValidate;
    if (validate && (job.optionFlags2 & bwflags2::byMessageReport)) {
      StrStore label(u"By Message Report (");
      // Without a message collection the label shows 0 instead of following a null pointer.
      label.appendUInt64(job.messageCollection ? job.messageCollection->groups().size() : 0).appendChar(u')');
      other(reportpage::byMessage, label);
    }
    if (validate && (job.optionFlags2 & bwflags2::duplicateDescriptions)) {
      StrStore label(u"Duplicate Meta Descriptions Report");
      // A negative group count leaves the number out of the label; 0 is still shown as "(0)". The
      // titles report below does the same.
      if (run.dupDescGroups >= 0) label.appendText(u" (").appendInt64(run.dupDescGroups).appendChar(u')');
      other(reportpage::duplicateDescriptions, label);
    }
    if (validate && (job.optionFlags2 & bwflags2::duplicateTitles)) {
      StrStore label(u"Duplicate Page Titles Report");
      if (run.dupTitleGroups >= 0) label.appendText(u" (").appendInt64(run.dupTitleGroups).appendChar(u')');
      other(reportpage::duplicateTitles, label);
    }
    if (links && (job.optionFlags2 & bwflags2::masterLinkReport)) other(reportpage::masterLinks, StrStore(u"Master Link Report"));
    if (job.optionFlags2 & bwflags2::importantMessagesReport) {
      // Comes before the count is read, so that whatever the flush adds to the messages is
      // included in the number.
      job.flushProgressLines();
      size_t count = 0;
      {
        std::unique_lock<std::timed_mutex> hold(job.importantLock, std::chrono::milliseconds(250));
        count = job.importantMessages.size();
      }
      StrStore label(u"Important Messages/Errors From Job Run (");
      other(reportpage::importantMessages, label.appendUInt64(count).appendChar(u')'));
    }
    // The heading is written only if at least one report was added, which avoids an empty section.
    if (!others.empty()) {
      out.appendText(u"\n<h2><a id=\"otherreports\">Other Reports</a></h2>\n<ul>\n");
      for (const StrStore &item : others) out.appendStore(item).appendChar(u'\n');
      out.appendText(u"</ul>\n");
    }
  }
  out.appendText(u"\n<h2><a id=\"summaryreport\">Summary Report ").appendText(complete ? u"(Complete)" : u"(Partial)");
  out.appendText(u"</a></h2>\n\n");
  std::vector<StrStore> badLinks, errors, warnings, clean, misspelt, noMisspellings;
  int64_t notListed = 0;
  const bool alwaysLinks = (job.optionFlags & bwflags::alwaysLinkReport) != 0;
  for (BatchWizTargetClass *target : pageTargets(run, page)) {
    if (!target || !listed(run, *target) || target->isFolder()) continue;
    const StrStore name = targetName(*target);
    const StrStore link = sectionLink(run, *target, page, reportname::html);
    const bool section = hasOwnSection(run, *target);
    // Done before the choice by tool, so a document with bad links can stand in this list and also
    // in one of the lists below. The list is written for a link check, or for the other two tools
    // when links are checked.
    if (target->badLinks >= 1) {
      StrStore item = linkedItem(link, name);
      badLinks.push_back(item.appendText(u" (").appendInt64(target->badLinks).appendText(u")</li>"));
    }
    if (job.tool == toolLinkCheck) {
      // Already in the bad links list, so it must not reach the clean list or the count of
      // unlisted documents.
      if (target->badLinks >= 1) continue;
      if (good || (page >= 1 && alwaysLinks))
        clean.push_back(plainOrLinkedItem(alwaysLinks, link, name));
      else
        ++notListed;
    } else if (job.tool == toolSpellCheck) {
      // Either kind of finding puts the document in the first list. All others go to the second
      // one whatever the good documents switch says, so a spelling run has no unlisted documents
      // to count.
      if (target->misspellings >= 1 || target->repeatedWords >= 1) {
        StrStore item = linkedItem(link, name);
        item.appendText(u" (").appendInt64(counted(target->misspellings)).appendText(u" unique misspelling");
        item.appendText(plural(counted(target->misspellings)));
        // A negative count drops the part about repeated words, whereas 0 is printed: "(2 unique
        // misspellings, 0 repeated words)".
        if (target->repeatedWords >= 0)
          item.appendText(u", ").appendInt64(target->repeatedWords).appendText(u" repeated word").appendText(plural(target->repeatedWords));
        misspelt.push_back(item.appendText(u")</li>"));
      } else {
        noMisspellings.push_back(plainOrLinkedItem(section, link, name));
      }
    } else if (target->errors >= 1) {
      StrStore item = linkedItem(link, name);
      item.appendText(u" (").appendInt64(target->errors).appendText(u"), [and ").appendInt64(counted(target->warnings));
      errors.push_back(item.appendText(u" warning").appendText(plural(counted(target->warnings))).appendText(u"]</li>"));
    } else if (target->warnings >= 1) {
      StrStore item = linkedItem(link, name);
      warnings.push_back(item.appendText(u" (").appendInt64(target->warnings).appendText(u")</li>"));
    } else if (good || (page >= 1 && section)) {
      clean.push_back(plainOrLinkedItem(section, link, name));
    } else {
      ++notListed;
    }
  }
  // Makes the note from the final value of notListed, so call it after the loop. Callers skip it
  // at 0.
  auto notListedItem = [&]() {
    StrStore item(u"<li>");
    item.appendInt64(notListed).appendText(u" document").appendText(plural(notListed));
    return item.appendText(u" not listed here because the reporting option to do so was not enabled.</li>");
  };
  auto counts = [](const std::vector<StrStore> &items) {
    StrStore text(u" (");
    return text.appendUInt64(items.size()).appendText(u" listed)");
  };
  if (job.tool == toolLinkCheck) {
    out.appendText(u"<h3><a id=\"docswithbadlinks\">1. Documents with bad links").appendStore(counts(badLinks));
    out.appendText(u"</a></h3>\n");
    writeList(out, u"<ol>\n", badLinks);
    out.appendText(u"\n<h3><a id=\"docswithnobadlinks\">2. Documents that do not have bad links</a></h3>\n");
    // Joins the list as its last item, so the note appears even when no clean document was listed.
    if (notListed > 0) clean.push_back(notListedItem());
    writeList(out, u"<ol>\n", clean);
    out.appendChar(u'\n');
  } else if (job.tool == toolSpellCheck) {
    const EngineApi *api = job.engine.api;
    // The api pointer is tested first, so without an engine the shorter headings are used. The
    // flag changes only the wording of the headings; the lists were already filled from the
    // targets' counts.
    const bool repeated =
        api && api->QNBGetFlag(job.runConfigHandle(), configFlagWordSpelling, repeatedWordsBit) != 0;
    out.appendText(repeated ? u"<h3><a id=\"docswithwarnings\">1. Documents with possible misspellings or repeated "
                              u"words</a></h3>\n"
                            : u"<h3><a id=\"docswithwarnings\">1. Documents with possible misspellings</a></h3>\n");
    writeList(out, u"<ol>\n", misspelt);
    out.appendText(repeated ? u"\n<h3><a id=\"docswithnoerrorsorwarnings\">2. Documents with no found possible "
                              u"misspellings or repeated words</a></h3>\n"
                            : u"\n<h3><a id=\"docswithnoerrorsorwarnings\">2. Documents with no found possible "
                              u"misspellings</a></h3>\n");
    writeList(out, u"<ol>\n", noMisspellings);
    if (links) {
      out.appendText(u"\n<h3><a id=\"docswithbadlinks\">3. Documents with bad links</a></h3>\n");
      writeList(out, u"<ol>\n", badLinks);
      out.appendChar(u'\n');
    }
  } else if (job.tool == toolValidate) {
    out.appendText(u"<h3><a id=\"docswitherrors\">1. Documents with errors").appendStore(counts(errors));
    out.appendText(u"</a></h3>\n");
    writeList(out, u"<ol id=\"doclist_errors\">\n", errors);
    out.appendText(u"<h3><a id=\"docswithwarnings\">2. Documents with warnings").appendStore(counts(warnings));
    out.appendText(u"</a></h3>\n");
    writeList(out, u"<ol id=\"doclist_warnings\">\n", warnings);
    out.appendText(u"\n<h3><a id=\"docswithnoerrorsorwarnings\">3. Documents with no errors or warnings");
    // The size is taken before the note is added, so the note is not counted as a document: with 4
    // clean documents listed and 3 left out the heading says "(4 listed)" and the note follows as
    // item 5.
    out.appendStore(counts(clean)).appendText(u"</a></h3>\n");
    if (notListed > 0) clean.push_back(notListedItem());
    writeList(out, u"<ol id=\"doclist_noerrwarn\">\n", clean);
    if (links) {
      out.appendText(u"\n<h3><a id=\"docswithbadlinks\">4. Documents with bad links").appendStore(counts(badLinks));
      out.appendText(u"</a></h3>\n");
      writeList(out, u"<ol id=\"doclist_badlinks\">\n", badLinks);
    }
    out.appendChar(u'\n');
  }
  addLines(run.html, out);
}
