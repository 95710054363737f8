// The reports that look across a run's documents (By Message, Important Messages, duplicate page titles and meta
// descriptions, the Master Link Report) and each target's link report, in HTML and XML.
#include "wizard/core/report_compiler.h"

#include "base/domain_names.h"
#include "base/exception.h"
#include "base/file_url.h"
#include "base/link_markup.h"
#include "host/engine_api.h"
#include "platform/text.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/job_run.h"
#include "wizard/core/message_index.h"
#include "wizard/core/report_pages.h"
#include "wizard/core/val_results.h"
#include "wizard/core/wizard_ids.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace wl = wizardlinks;

// Entries of a master link list written between two flushes of the page buffers.
constexpr size_t chunkEntries = 200;
// A buffer may reach this many lines; flushIfLong acts on the next one.
constexpr size_t flushLines = 1000;
constexpr int32_t configFastResponse = 4017; // link checks faster than this many milliseconds are fast
constexpr int32_t configSlowResponse = 4018; // and this slow or slower are slow
constexpr int32_t linkSize = 25007;          // QNBGetInteger5W: a checked link's size in bytes
constexpr int32_t linkResponseTime = 25017;  // QNBGetInteger5W: its response time in milliseconds (-1 unknown)
constexpr int32_t linkStatusText = 24000;    // QNBGetString5W: its status text
constexpr int32_t linkContentType = 24004;   // QNBGetString5W: its Content-Type
constexpr const char16_t *f25Address = u"https://www.w3.org/WAI/WCAG22/Techniques/failures/F25";
constexpr const char16_t *blankTarget = u" target=\"_blank\"";

bool singlePage(const ReportRun &run) { return run.currentPage == reportpage::single; }
const char16_t *plural(int64_t n) { return n == 1 ? u"" : u"s"; }
void addLines(FileStore &buffer, const StrStore &text) { buffer.addLineText(text, 0); }
void addLines(FileStore &buffer, const char16_t *text) { buffer.addLineText(StrStore(text), 0); }

StrStore displayText(const BatchWizTargetClass &target, bool withoutQuotes) {
  StrStore name;
  target.displayName(name);
  return escapedText(name.view(), withoutQuotes);
}

// A message text for HTML: escaped, its addresses made links.
StrStore linkedText(const StrStore &text) {
  // Escaping has to come first: done after linkifyUrls, it would turn the new anchors into visible
  // text. Quotes can stay as they are because the result is used as element content, not inside an
  // attribute.
  StrStore out = escapedText(text.view(), true);
  linkifyUrls(out, 0);
  return out;
}

// One long buffer is enough to flush, and the flush empties both the HTML and the XML buffer.
void flushIfLong(ReportRun &run) {
  if (run.html.getLineCount() > flushLines || run.xml.getLineCount() > flushLines) flushReportPage(run);
}

} // namespace

// --- By Message -----------------------------------------------------------------------------------------------------

namespace {

// Appends one list item per message group of the wanted type (1 error, otherwise warning) to out
// and returns how many it wrote. The caller needs that number for the heading above the list,
// which is why the list goes into a text of its own and not straight into the page buffer.
int64_t byMessageHtmlList(ReportRun &run, int32_t mode, StrStore &out) {
  BatchWizardJobClass &job = run.job;
  const bool appendIds = (job.options.flags2 & bwflags2::appendMessageIds) != 0;
  const char16_t *kind = mode == 1 ? u"error" : u"warning";
  int64_t written = 0, number = 0;
  for (const MessageGroup &group : job.messageCollection->groups()) {
    // Counts the groups of both types, before the filter, so an id stays unique across the two
    // lists of the page. Groups of the types error, warning, error get ids that end in error1,
    // warning2 and error3.
    ++number;
    if (group.type != mode) continue;
    ++written;
    StrStore id(u"bymsg_doclist_for");
    id.appendText(kind).appendInt64(number);
    StrStore description;
    formatMessageDescription(description, group.text, group.id, appendIds);
    const int64_t n = static_cast<int64_t>(group.targets.size());
    out.appendText(u" <li class=\"").appendText(kind).appendText(u"\"><span>").appendStore(description);
    // The script flips the display style of the list with this id. Its "return false" keeps the
    // browser from following the empty href, which would load the page again.
    out.appendText(u"</span> <a href=\"\" onclick=\"var e=document.getElementById('").appendStore(id);
    out.appendText(u"').style; e.display=(e.display!=='none')?'none':''; return false;\">(show/hide ").appendInt64(n);
    out.appendText(u" document").appendText(plural(n)).appendText(u")</a>\n");
    out.appendText(u"  <ol id=\"").appendStore(id).appendText(u"\" class=\"bymsg_doclist bymsg_doclist_for");
    out.appendText(kind).appendText(u"\">\n");
    for (BatchWizTargetClass *target : group.targets) {
      out.appendText(u"   <li><a href=\"").appendStore(sectionLink(run, *target, run.currentPage, reportname::html));
      out.appendText(u"\">").appendStore(displayText(*target, true)).appendText(u"</a></li>\n");
    }
    // The group holds only part of its targets then, and extraCount is the rest: 50 stored and 7
    // extra read "first 50 of 57".
    if (group.extraCount != 0) {
      out.appendText(u"   <li>&#x26a0; Note: This list limited to the first ").appendInt64(n).appendText(u" of ");
      out.appendInt64(n + group.extraCount).appendText(u" targets.</li>\n");
    }
    out.appendText(u"  </ol>\n </li>\n");
  }
  return written;
}

} // namespace

void reports_CompileByMessage(ReportRun &run) {
  BatchWizardJobClass &job = run.job;
  // A job that collected no messages gets an empty collection, so the report is still written,
  // with headings that count 0.
  if (!job.messageCollection) job.messageCollection = std::make_unique<MessageCollection>();
  const MessageCollection &index = *job.messageCollection;
  if (job.xmlReport) {
    StrStore xml(u"<report name=\"By Message Report\"><messagelist>");
    for (const MessageGroup &group : index.groups()) {
      xml.appendText(u"\n<message");
      appendMessageTypeAttribute(xml, group.type);
      // A negative id means that the message has none, and the attribute is left out.
      if (group.id >= 0) xml.appendText(u" msgid=\"").appendInt64(group.id).appendChar(u'"');
      xml.appendText(u">\n<messagetext>").appendStore(escapedText(group.text.view(), true));
      xml.appendText(u"</messagetext>\n<targetlist>");
      for (BatchWizTargetClass *target : group.targets)
        xml.appendText(u"<target>").appendStore(displayText(*target, true)).appendText(u"</target>");
      xml.appendText(u"</targetlist>\n</message>");
    }
    addLines(run.xml, xml.appendText(u"\n</messagelist></report>"));
  }
  if (job.htmlReport) {
    if (singlePage(run))
      addLines(run.html, u"\n<section>\n<h1 class=\"title\"><a id=\"bymessagereport\">By Message Report</a></h1>\n");
    StrStore errors(u"<ol class=\"bymsg_errors\">\n");
    // The list is built before its heading is added, since the heading gives the number of groups
    // that the walk returns.
    const int64_t errorGroups = byMessageHtmlList(run, 1, errors);
    errors.appendText(u"</ol>\n");
    StrStore heading(u"\n<div class=\"note\"><p><strong>Note:</strong> The messages below are example messages and may "
                     u"contain details that don't apply to all of the listed targets.</p></div>\n\n<h2 "
                     u"class=\"bymsg_header\">Errors (");
    addLines(run.html, heading.appendInt64(errorGroups).appendText(u")</h2>\n\n"));
    addLines(run.html, errors);
    StrStore warnings(u"<ol class=\"bymsg_warnings\">\n");
    const int64_t warningGroups = byMessageHtmlList(run, 2, warnings);
    warnings.appendText(u"</ol>\n");
    heading.setString(u"\n<h2 class=\"bymsg_header\">Warnings (");
    addLines(run.html, heading.appendInt64(warningGroups).appendText(u")</h2>\n\n"));
    addLines(run.html, warnings);
    // On the single page the footer carries this report's link flag; on the report's own page it
    // is called with no flags.
    addSectionFooter(run, run.html, singlePage(run) ? sectionfooter::byMessage : 0);
    if (singlePage(run)) addLines(run.html, u"</section>\n");
  }
}

// --- Important Messages ---------------------------------------------------------------------------------------------

namespace {

// The important lines, taken after the pending progress lines went to the window (whose showing adds them).
std::vector<StrStore> importantLines(BatchWizardJobClass &job) {
  // The flush runs before the lock is taken: it can add to the very list that the lock guards, and
  // a std::timed_mutex must not be locked twice by one thread.
  job.flushProgressLines();
  std::lock_guard<std::timed_mutex> hold(job.importantLock);
  // The copy is made while the lock is still held, so callers can walk their lines without it, and
  // lines that arrive later don't disturb the loop.
  return job.importantMessages;
}

} // namespace

void reports_CompileImportantMessages_HTML(ReportRun &run) {
  BatchWizardJobClass &job = run.job;
  if (!job.htmlReport) return;
  try {
    if (singlePage(run))
      addLines(run.html, u"\n<section>\n<h1 class=\"title\"><a id=\"importantmsgs\">Important Messages/Errors From Job "
                         u"Run</a></h1>\n");
    // Taken before the heading, so that the number in the heading and the list below come from the
    // same copy, even if a message is added meanwhile.
    const std::vector<StrStore> lines = importantLines(job);
    StrStore heading(u"\n<h2 class=\"impmsgs_header\">Important Messages/Errors From Job Run (");
    addLines(run.html, heading.appendUInt64(lines.size()).appendText(u")</h2>\n"));
    if (!lines.empty()) {
      addLines(run.html, u"<ol class=\"importantmessages\">");
      for (const StrStore &text : lines) {
        if (text.isEmpty()) continue;
        StrStore item(u"<li>");
        addLines(run.html, item.appendStore(linkedText(text)).appendText(u"</li>"));
        // A run can leave very many lines; this keeps the buffer near flushLines instead of
        // letting it grow with the list.
        flushIfLong(run);
      }
      addLines(run.html, u"</ol>\n");
      addSectionFooter(run, run.html, singlePage(run) ? sectionfooter::importantMessages : 0);
    } else {
      addLines(run.html, u"\n<p>No important messages/errors to report.</p>\n");
    }
    if (singlePage(run)) addLines(run.html, u"</section>\n");
  } catch (const Exception &e) {
    StrStore line(u"2015090102 in reports_CompileImportantMessages_HTML(): ");
    // The exception ends here as a progress line, so the caller goes on with the compilation.
    // Lines added or flushed before it stay in the page, which may then lack its closing tags.
    job.progress_AddLine(line.appendException(e), 1, 131);
  }
}

void reports_CompileImportantMessages_XML(ReportRun &run) {
  BatchWizardJobClass &job = run.job;
  if (!job.xmlReport) return;
  try {
    const std::vector<StrStore> lines = importantLines(job);
    addLines(run.xml, u"\n<report name=\"Important Messages/Errors From Job Run\">");
    // Without lines the report element is still written but has no messagelist, so a reader of the
    // XML must allow for its absence.
    if (!lines.empty()) {
      addLines(run.xml, u"<messagelist>");
      for (const StrStore &text : lines) {
        if (text.isEmpty()) continue;
        StrStore item(u"<message><messagetext>");
        addLines(run.xml, item.appendStore(escapedText(text.view(), true)).appendText(u"</messagetext></message>"));
        flushIfLong(run);
      }
      addLines(run.xml, u"</messagelist>");
    }
    addLines(run.xml, u"</report>");
  } catch (const Exception &e) {
    StrStore line(u"2015090103 in reports_CompileImportantMessages_XML(): ");
    job.progress_AddLine(line.appendException(e), 1, 131);
  }
}

// --- duplicate titles and descriptions ------------------------------------------------------------------------------

namespace {

// The texts in which the two duplicate reports differ, so that one walk (reports_CompileDup_Work)
// and one group writer (dupGroup) serve both.
struct DupKind {
  bool titles;
  const char16_t *sectionHead;
  const char16_t *listOpen;
  const char16_t *xmlOpen;
  const char16_t *prefix;
  const char16_t *spanClass;
  const char16_t *listClass;
  const char16_t *xmlType;
  // Joined with the number of values and a plural ending when there are no groups. For one title
  // it reads "(out of 1 title extracted)"; the noun therefore brings its own leading space.
  const char16_t *noneStart;
  const char16_t *noun;
  const char16_t *heading;
  const char16_t *finished;
};

// The values follow the member order of DupKind. After the first member they all have the same
// type, so two swapped texts would still compile and show up only in the report.
constexpr DupKind titleKind{true,
                            u"\n<section>\n<h1 class=\"title\"><a id=\"duppagetitlereport\">Duplicate Page Titles</a></h1>\n",
                            u"<ol class=\"dpt_titles\">",
                            u"\n<report name=\"Duplicate Page Titles\">",
                            u"Title: ",
                            u"dpt_title",
                            u"dpt_targets",
                            u"dup_title",
                            u"<li>No duplicate page titles to report (out of ",
                            u" title",
                            u"\n<h2 class=\"dpt_header\">Duplicate Page Titles (",
                            u"Finished Duplicate Page Title report in "};
constexpr DupKind descriptionKind{
    false,
    u"\n<section>\n<h1 class=\"title\"><a id=\"dupmetadescreport\">Duplicate Meta Descriptions</a></h1>\n",
    u"<ol class=\"dmd_descriptions\">",
    u"\n<report name=\"Duplicate Meta Descriptions\">",
    u"Description: ",
    u"dmd_desc",
    u"dmd_targets",
    u"dup_metadesc",
    u"<li>No duplicate meta descriptions to report (out of ",
    u" description",
    u"\n<h2 class=\"dmd_header\">Duplicate Meta Descriptions (",
    u"Finished Duplicate Meta Description report in "};

// One document's value of a kind for the walk: its key (folded unless case counts), its text, whether it has one.
struct DupEntry {
  std::u16string key;
  // Points into job.titleRecords, so the records must not be sorted, erased or added to while
  // entries are in use. This is why dedupeRecords runs before the entries are built.
  const StrStore *value = nullptr;
  BatchWizTargetClass *target = nullptr;
};

// Both duplicate reports call this, and the status flag lets only the first call do the work. A
// document that was recorded twice would otherwise count as a duplicate of itself.
void dedupeRecords(ReportRun &run) {
  BatchWizardJobClass &job = run.job;
  if (job.statusFlags.load() & jobstatus::titlesDeduplicated) return;
  job.statusFlags.fetch_or(jobstatus::titlesDeduplicated);
  // A record without a target counts as having an empty address. Such records sort to the front
  // and shrink to at most one, which the walk then skips.
  auto address = [](const TitleRecord &record) { return record.target ? record.target->effectiveAddress().view() : u""; };
  // std::unique drops only neighbours that are equal, so the records must be sorted by address
  // first. The stable sort keeps the order of recording within an address, and the record that was
  // made first survives.
  std::stable_sort(job.titleRecords.begin(), job.titleRecords.end(),
                   [&](const TitleRecord &a, const TitleRecord &b) { return address(a) < address(b); });
  job.titleRecords.erase(std::unique(job.titleRecords.begin(), job.titleRecords.end(),
                                     [&](const TitleRecord &a, const TitleRecord &b) { return address(a) == address(b); }),
                         job.titleRecords.end());
}

// Writes one group, the count entries from first on, which must have equal keys. Both formats are
// filled whatever the options say; the caller decides which text is used. The group is headed by
// the value of its first entry: if "Home" and "HOME" match with case folded, the one whose
// document address sorts first is shown.
void dupGroup(ReportRun &run, const DupKind &kind, const std::vector<DupEntry> &entries, size_t first, size_t count,
              StrStore &html, StrStore &xml) {
  const StrStore &value = *entries[first].value;
  html.appendText(u"<li><span class=\"").appendText(kind.spanClass).appendText(u"\">").appendText(kind.prefix);
  html.appendChar(u'"').appendStore(escapedText(value.view(), true)).appendChar(u'"');
  // The value exists but is empty, so the quotes alone would look like a mistake in the report.
  if (value.isEmpty()) html.appendText(u" (empty/missing)");
  html.appendText(u"</span>\n<ol class=\"").appendText(kind.listClass).appendText(u"\">\n");
  xml.appendText(u"<targetlist type=\"").appendText(kind.xmlType).appendText(u"\" for=\"");
  // Here quotes are escaped too, because the value stands inside an attribute; the HTML above has
  // it as element content.
  xml.appendStore(escapedText(value.view())).appendText(u"\">\n");
  std::vector<std::u16string> htmlItems, xmlItems;
  for (size_t i = first; i < first + count; ++i) {
    const BatchWizTargetClass &target = *entries[i].target;
    StrStore name;
    target.displayName(name);
    const StrStore shown = escapedText(name.view());
    std::u16string url;
    StrStore address = shown;
    // A local path becomes a file address for the href while the text still shows the path. When
    // no file address can be made from the name, the escaped name itself is the href.
    if (fileUrlFromPath(name.view(), url) == FileUrlResult::made) address = escapedText(url);
    StrStore item(u"<li><a href=\"");
    htmlItems.emplace_back(item.appendStore(address).appendText(u"\">").appendStore(shown).appendText(u"</a></li>").view());
    StrStore element(u"<target>");
    xmlItems.emplace_back(element.appendStore(displayText(target, true)).appendText(u"</target>").view());
  }
  // The finished items are sorted. Their opening markup is the same, so the HTML order follows the
  // href and the XML order the displayed name, by code unit and therefore with regard to case.
  std::sort(htmlItems.begin(), htmlItems.end());
  std::sort(xmlItems.begin(), xmlItems.end());
  for (const std::u16string &item : htmlItems) html.appendUnicodeString(item).appendChar(u'\n');
  for (const std::u16string &item : xmlItems) xml.appendUnicodeString(item).appendChar(u'\n');
  html.appendText(u"</ol>\n</li>\n");
  xml.appendText(u"</targetlist>\n");
  (void)run;
}

} // namespace

void reports_CompileDup_Work(ReportRun &run, int32_t which) {
  // Checked before anything is changed, so a wrong mode leaves the records, the flag and the
  // buffers untouched.
  if (which != 1 && which != 2) throw Exception(u"BatchWizardJobClass::reports_CompileDup_Work(): bad mode");
  BatchWizardJobClass &job = run.job;
  const DupKind &kind = which == 1 ? titleKind : descriptionKind;
  dedupeRecords(run);
  // Case counts only for titles, and only when the user set the value: an absent one leaves
  // folding on, whatever decision() gives for it. Descriptions are compared folded in every case.
  const bool caseCounts = which == 1 && jobValue(job, u"report.dup_page_titles_case_sensitive").decision() &&
                          jobValue(job, u"report.dup_page_titles_case_sensitive").kind != HookValue::Kind::absent;
  std::vector<DupEntry> entries;
  entries.reserve(job.titleRecords.size());
  for (TitleRecord &record : job.titleRecords) {
    const bool has = which == 1 ? record.hasTitle : record.hasDescription;
    // A document without the value is left out and isn't counted in the "out of" number. One whose
    // value is present but empty stays in, so two such documents form a group.
    if (!has || !record.target) continue;
    const StrStore &value = which == 1 ? record.title : record.description;
    entries.push_back({caseCounts ? std::u16string(value.view()) : u16::lowered(value.view()), &value, record.target});
  }
  // Brings equal keys together for the walk. Being stable, it keeps the address order of the
  // records within a group, which decides whose text heads the group.
  std::stable_sort(entries.begin(), entries.end(), [](const DupEntry &a, const DupEntry &b) { return a.key < b.key; });
  if (singlePage(run) && job.htmlReport) addLines(run.html, kind.sectionHead);
  StrStore html(kind.listOpen), xml(kind.xmlOpen);
  html.appendChar(u'\n');
  int64_t groups = 0;
  const size_t walked = entries.size();
  // Goes from run to run of equal keys, i at the start of a run and j just past its end. The keys
  // a, a, b, c, c give the runs 0-2, 2-3 and 3-5, and so two groups; the run of one is passed
  // over.
  for (size_t i = 0; i < entries.size();) {
    size_t j = i + 1;
    while (j < entries.size() && entries[j].key == entries[i].key) ++j;
    if (j - i >= 2) {
      dupGroup(run, kind, entries, i, j - i, html, xml);
      ++groups;
    }
    i = j;
  }
  if (job.htmlReport) {
    // The list element is already open, so the message is written as its only item and the markup
    // stays valid.
    if (groups == 0) {
      html.appendText(kind.noneStart).appendUInt64(walked).appendText(kind.noun).appendText(plural(static_cast<int64_t>(walked)));
      html.appendText(u" extracted)</li>\n");
    }
    html.appendText(u"</ol>\n\n");
    if (which == 1 && groups > 0) {
      html.appendText(u"<div class=\"note\"><p><strong>Note:</strong> If page titles are the same then they cannot be "
                      u"used to distinguish pages. Consider changing the page titles so that every page has a unique "
                      u"title.</p><p>This is also a WCAG 2.0 Level A accessibility issue (see <a href=\"");
      html.appendText(f25Address).appendText(u"\">F25</a>) [A, 2.4.2; F25].</p></div>\n");
    }
  }
  (which == 1 ? run.dupTitleGroups : run.dupDescGroups) = groups;
  // The heading goes into the buffer ahead of the list, although its number is known only after
  // the walk; the list has waited in its own text until here.
  if (job.htmlReport) {
    StrStore heading(kind.heading);
    addLines(run.html, heading.appendInt64(groups).appendText(u")</h2>\n"));
  }
  if (job.xmlReport) addLines(run.xml, xml.appendText(u"</report>"));
  if (job.htmlReport) {
    addLines(run.html, html);
    addSectionFooter(run, run.html, 0);
    if (singlePage(run)) addLines(run.html, u"</section>\n");
  }
  if (!(job.options.flags2 & bwflags2::verbosityMinimum)) {
    StrStore line(kind.finished);
    // The start tick is only read here, so it must be set before the call for the time to be
    // right.
    const uint64_t start = which == 1 ? run.dupTitleStartTick : run.dupDescStartTick;
    appendFixed2(line, secondsSince(start)).appendText(u" seconds.");
    job.progress_AddLine(line, 2, 1);
  }
}

// --- the Master Link Report -----------------------------------------------------------------------------------------

namespace {

// The extra attribute of the report's links: report.link_extra_atts when it is a text (only the exact
// " target=\"_blank\"" passes), else the option to open links in a new window.
const char16_t *linkOpening(BatchWizardJobClass &job) {
  // A text from the user decides alone: one that differs from the exact attribute, even an empty
  // one, gives no attribute although the option is on. Since one of two fixed texts is returned,
  // the user's own text never gets into the markup.
  const HookValue extra = jobValue(job, u"report.link_extra_atts");
  if (extra.kind == HookValue::Kind::text) return extra.text == blankTarget ? blankTarget : u"";
  return (job.options.flags2 & bwflags2::linksNewWindow) ? blankTarget : u"";
}

// A link to an address or a local path (as its file address when asked); the texts are escaped already.
StrStore linkMarkup(const StrStore &escapedTarget, const std::u16string &raw, const char16_t *opening, bool localAsUrl) {
  // The raw text is needed beside the escaped one because a file address must be made from the
  // real path: with "a&b.htm" the escaped form would name a file "a&amp;b.htm". The address made
  // from it is then escaped in turn. The opening text brings its own leading space or is empty.
  StrStore address = escapedTarget;
  std::u16string url;
  if (localAsUrl && fileUrlFromPath(raw, url) == FileUrlResult::made) address = escapedText(url);
  StrStore out(u"<a");
  out.appendText(opening).appendText(u" href=\"").appendStore(address).appendText(u"\">").appendStore(escapedTarget);
  return out.appendText(u"</a>");
}

// Turns stored entries back into lines of the report. Each entry must have the form that
// addToMasterLinkReport gives it: status, link, document and occurrences, with CR LF between them.
// The lists hold only pointers to the stored entries, so stored must not change until the function
// returns.
void writeMasterLinkList(ReportRun &run, const std::vector<StrStore> &stored, bool bad, bool htmlMode) {
  BatchWizardJobClass &job = run.job;
  // In HTML the entries are sorted without regard to case: each folded once, then sorted by the folded texts.
  std::vector<std::pair<std::u16string, const StrStore *>> sorted;
  sorted.reserve(stored.size());
  // For XML the keys stay empty and no sort follows, so the entries keep the order in which they
  // were collected.
  for (const StrStore &entry : stored) sorted.emplace_back(htmlMode ? u16::lowered(entry.view()) : std::u16string(), &entry);
  if (htmlMode)
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
  std::vector<const StrStore *> entries;
  entries.reserve(sorted.size());
  for (const auto &[key, entry] : sorted) entries.push_back(entry);
  // Releases the folded copies of the texts before the writing starts; from here on the pointers
  // are enough.
  sorted.clear();
  const char16_t *opening = linkOpening(job);
  const bool local = (job.optionFlags & bwflags::linksAsLinks) != 0;
  FileStore &buffer = htmlMode ? run.html : run.xml;
  for (size_t at = 0; at < entries.size(); at += chunkEntries) {
    for (size_t i = at; i < entries.size() && i < at + chunkEntries; ++i) {
      const std::u16string_view entry = entries[i]->view();
      std::vector<std::u16string_view> parts;
      size_t from = 0;
      // Cuts at the first three separators. The size is tested before the next search, so after
      // the third part from stands just behind its separator and the rest of the entry is the
      // number of occurrences.
      for (size_t cut; parts.size() < 3 && (cut = entry.find(u"\r\n", from)) != std::u16string_view::npos; from = cut + 2)
        parts.push_back(entry.substr(from, cut - from));
      // An entry with fewer than three separators is passed over without a line.
      if (parts.size() < 3) continue;
      const std::u16string_view countText = entry.substr(from);
      const StrStore s = escapedText(parts[0]), k = escapedText(parts[1]), d = escapedText(parts[2]);
      int64_t count = 0;
      // Builds the number digit by digit and passes over other characters: "12" gives 1, then 1 *
      // 10 + 2 = 12. The value is used by the HTML branch; the XML writes the text as stored.
      for (char16_t unit : countText)
        if (unit >= u'0' && unit <= u'9') count = count * 10 + (unit - u'0');
      StrStore line;
      if (!htmlMode) {
        line.setString(bad ? u"<link statustype=\"bad\" statusstring=\"" : u"<link statustype=\"warning\" statusstring=\"");
        line.appendStore(s).appendText(u"\" linkedfrom=\"").appendStore(d).appendText(u"\" numtimes=\"");
        line.appendUnicodeString(countText).appendText(u"\">").appendStore(k).appendText(u"</link>");
      } else {
        // A link that starts with this marker is not a path, so no file address is tried for it.
        const bool linkLocal = local && !parts[1].starts_with(u"[error computing path]");
        line.setString(u"<li><span class=\"mlr_status\">");
        line.appendStore(s).appendText(u"</span>, ");
        line.appendStore(linkMarkup(k, std::u16string(parts[1]), opening, linkLocal));
        line.appendText(u"<span class=\"mlr_linkedfrom\"> (linked from ");
        // The linking document's link gets no opening attribute, so the option for a new window
        // affects the checked link alone.
        line.appendStore(linkMarkup(d, std::u16string(parts[2]), u"", local)).appendChar(u')');
        // The number is shown from two occurrences on, so a line without one stands for a single
        // occurrence.
        if (count > 1) line.appendText(u" (").appendInt64(count).appendChar(u')');
        line.appendText(u"</span></li>");
      }
      addLines(buffer, line);
    }
    // Flushing after each chunk keeps the lines of at most 200 entries in the buffer, however long
    // the list is.
    flushReportPage(run);
  }
}

} // namespace

// Must run after ProcessLinkReport has seen the targets, since that is what fills the lists. Bad
// and warning links share one linklist element and are told apart by their statustype.
void reports_CompileMasterLinkReport_XML(ReportRun &run) {
  BatchWizardJobClass &job = run.job;
  if (!job.xmlReport) return;
  try {
    addLines(run.xml, u"\n<report name=\"Master Link Report\"><linklist>");
    if (!run.masterLinks.bad.empty()) {
      flushReportPage(run);
      writeMasterLinkList(run, run.masterLinks.bad, true, false);
    }
    if (!run.masterLinks.warning.empty()) {
      flushReportPage(run);
      writeMasterLinkList(run, run.masterLinks.warning, false, false);
    }
    addLines(run.xml, u"</linklist>\n</report>");
  } catch (const Exception &e) {
    StrStore line(u"2015090101 in reports_CompileMasterLinkReport_XML(): ");
    job.progress_AddLine(line.appendException(e), 1, 131);
  }
}

void reports_CompileMasterLinkReport_HTML(ReportRun &run) {
  BatchWizardJobClass &job = run.job;
  if (!job.htmlReport) return;
  try {
    if (singlePage(run))
      addLines(run.html, u"\n<section>\n<h1 class=\"title\"><a id=\"masterlinkreport\">Master Link Report</a></h1>\n");
    addLines(run.html, u"\n<div class=\"note\"><p><strong>Note:</strong> One line listed per link per document.</p></div>\n");
    const uint32_t footer = singlePage(run) ? sectionfooter::masterLinks : 0;
    StrStore heading(u"\n<h2 class=\"mlr_header\"><a id=\"mlr_bad\">Bad Links (");
    // badCount grows with each entry stored in the bad list, so the heading and the number of
    // stored entries agree.
    addLines(run.html, heading.appendInt64(run.masterLinks.badCount).appendText(u")</a></h2>\n"));
    if (!run.masterLinks.bad.empty()) {
      addLines(run.html, u"\n<ol class=\"mlr_errors\">\n");
      flushReportPage(run);
      writeMasterLinkList(run, run.masterLinks.bad, true, true);
      addLines(run.html, u"</ol>\n");
      // The footer belongs to a list that has entries; the short "no bad links" note below goes
      // without one.
      addSectionFooter(run, run.html, footer);
    } else {
      addLines(run.html, u"\n<ul><li>No bad links to report.</li></ul>\n");
    }
    heading.setString(u"\n<h2><a class=\"mlr_header\" id=\"mlr_warning\">Warning Links (");
    addLines(run.html, heading.appendInt64(run.masterLinks.warningCount).appendText(u")</a></h2>\n"));
    if (!run.masterLinks.warning.empty()) {
      addLines(run.html, u"\n<ol class=\"mlr_warnings\">\n");
      flushReportPage(run);
      writeMasterLinkList(run, run.masterLinks.warning, false, true);
      addLines(run.html, u"</ol>\n");
      addSectionFooter(run, run.html, footer);
    } else {
      addLines(run.html, u"\n<ul><li>No warning links to report.</li></ul>\n");
    }
    if (singlePage(run)) addLines(run.html, u"</section>\n");
  } catch (const Exception &e) {
    StrStore line(u"2015090100 in reports_CompileMasterLinkReport_HTML(): ");
    job.progress_AddLine(line.appendException(e), 1, 131);
  }
}

// --- a target's link report -----------------------------------------------------------------------------------------

namespace {

// What the engine knows of a checked link, read by its address.
struct LinkFacts {
  StrStore statusText;
  StrStore contentType;
  // Stays 0 when the engine has no positive size for the link, which the report shows as a dash
  // and the XML leaves out.
  int64_t size = 0;
  int64_t responseTime = -1;
};

LinkFacts linkFacts(const EngineApi *api, const EditorLinkStore &link) {
  LinkFacts facts;
  // Without an engine the defaults stand: empty texts, size 0 and response time -1.
  if (!api) return facts;
  const char16_t *address = link.absoluteUrl.c_str();
  facts.statusText.setString(api->QNBGetString5W(linkStatusText, address));
  facts.contentType.setString(api->QNBGetString5W(linkContentType, address));
  int64_t value = -1;
  if (api->QNBGetInteger5W(linkSize, address, &value) == 0 && value > 0) facts.size = value;
  // Reset so that the size read above can't pass for a response time.
  value = -1;
  if (api->QNBGetInteger5W(linkResponseTime, address, &value) == 0) facts.responseTime = value;
  return facts;
}

// The options choose which statuses are listed: 1 not checked, 2 good, 3 bad, 4 warning. Another
// status is not listed under any option.
bool statusShown(const BatchWizardJobClass &job, int32_t status) {
  switch (status) {
  case 1: return (job.optionFlags & bwflags::listNotCheckedLinks) != 0;
  case 2: return (job.optionFlags & bwflags::listOkLinks) != 0;
  case 3: return (job.optionFlags & bwflags::listBadLinks) != 0;
  case 4: return (job.optionFlags & bwflags::listWarningLinks) != 0;
  default: return false;
  }
}

// Whether onLinkReportAdding keeps the link (a missing answer keeps it).
bool userKeepsLink(BatchWizardJobClass &job, const EditorLinkStore &link, const LinkFacts &facts) {
  if (!job.hasHook(u"onLinkReportAdding")) return true;
  HookVariables variables;
  // Set to 1 beforehand, so a user function that leaves the variable alone keeps the link.
  variables.set(u"olra_add", HookValue::ofInteger(1));
  variables.set(u"olra_link", HookValue::ofText(std::u16string(link.absoluteUrl.view())));
  // The type and status are set only when they have a text, so a user function must expect either
  // variable to be missing.
  if (!link.elementAttribute.isEmpty())
    variables.set(u"olra_linktype", HookValue::ofText(std::u16string(link.elementAttribute.view())));
  if (!facts.statusText.isEmpty())
    variables.set(u"olra_statusstring", HookValue::ofText(std::u16string(facts.statusText.view())));
  if (!job.runHook(u"onLinkReportAdding", variables)) return true;
  const HookValue &answer = variables.get(u"olra_add");
  if (answer.kind == HookValue::Kind::absent) return true;
  int64_t value = 0;
  // An answer that is there must be a number other than 0 to keep the link; one that can't be read
  // as an integer drops it.
  return jobIntegerValue(answer, value) && value != 0;
}

// Opens a span that the caller has to close after the status text. ProcessLinkReport lets only the
// statuses 1 to 4 through, so the default stands for 4.
const char16_t *statusClass(int32_t status) {
  switch (status) {
  case 1: return u"<span class=\"linkstatus notcheckedlinkstatus\">";
  case 2: return u"<span class=\"linkstatus oklinkstatus\">";
  case 3: return u"<span class=\"linkstatus badlinkstatus\">";
  default: return u"<span class=\"linkstatus warninglinkstatus\">";
  }
}

const char16_t *statusType(int32_t status) {
  switch (status) {
  case 1: return u" statustype=\"notchecked\"";
  case 2: return u" statustype=\"ok\"";
  case 3: return u" statustype=\"bad\"";
  default: return u" statustype=\"warning\"";
  }
}

// Collects the target's bad and warning links for the Master Link Report, one entry per address
// with its number of occurrences. It works on the target's whole list of links, so the display
// options and onLinkReportAdding, which shape the target's own table, have no effect here.
void addToMasterLinkReport(ReportRun &run, BatchWizTargetClass &target) {
  BatchWizardJobClass &job = run.job;
  if (!linkChecking(job) || !(job.optionFlags2 & bwflags2::masterLinkReport)) return;
  // Occurrences per distinct link record, bad ones first, in the order first met.
  std::map<std::u16string, std::pair<size_t, int64_t>> counts; // address -> (first entry, occurrences)
  std::vector<std::u16string> badOrder, warningOrder;
  for (size_t i = 0; i < target.links.size(); ++i) {
    const EditorLinkStore &link = target.links[i].link;
    if (link.status != 3 && link.status != 4) continue;
    // try_emplace leaves an existing element alone, so the index stays that of the first
    // occurrence while the count grows. A link at entries 0, 3 and 7 ends as (0, 3).
    auto [at, fresh] = counts.try_emplace(std::u16string(link.absoluteUrl.view()), i, 0);
    ++at->second.second;
    // An address is put in order once, and the status of its first occurrence decides which list
    // it goes to.
    if (fresh) (link.status == 3 ? badOrder : warningOrder).push_back(at->first);
  }
  // The linking document by its address (the final one of a download), which the entry's link leads to.
  const StrStore &document = target.effectiveAddress();
  // The map is ordered by address, so the two vectors are what keeps the order in which the links
  // were met.
  for (const auto *order : {&badOrder, &warningOrder}) {
    for (const std::u16string &address : *order) {
      const auto &[first, occurrences] = counts[address];
      const EditorLinkStore &link = target.links[first].link;
      const LinkFacts facts = linkFacts(job.engine.api, link);
      // writeMasterLinkList takes this text apart again, so the order of the parts and the
      // separators must match there. The whole text is also the key in seen: two targets with the
      // same final address, status text and count give the same text for a link, and it is stored
      // once.
      StrStore entry(facts.statusText);
      entry.appendText(u"\r\n").appendStore(link.absoluteUrl).appendText(u"\r\n").appendStore(document);
      entry.appendText(u"\r\n").appendInt64(occurrences);
      // The headings count the lines listed: one per link per document.
      if (run.masterLinks.seen.insert(std::u16string(entry.view())).second) {
        (link.status == 3 ? run.masterLinks.bad : run.masterLinks.warning).push_back(std::move(entry));
        (link.status == 3 ? run.masterLinks.badCount : run.masterLinks.warningCount) += 1;
      }
    }
  }
}

} // namespace

void ProcessLinkReport(ReportRun &run, BatchWizTargetClass &target) {
  BatchWizardJobClass &job = run.job;
  const bool always = (job.optionFlags & bwflags::alwaysLinkReport) != 0;
  // A target without links gets a report only when one is always wanted: its summary row (HTML only).
  if (!linkChecking(job) || (target.links.empty() && !always)) return;
  if (target.badLinks <= 0 && !always) return;
  // The section header has to be in place before the table is added to the target's lines at the
  // end.
  report_Prepare(target);
  addToMasterLinkReport(run, target);
  const uint32_t columns = job.options.flags2;
  const bool order = columns & bwflags2::linkOrderColumn, position = columns & bwflags2::linkPositions,
             bytes = columns & bwflags2::linkBytesColumn, time = columns & bwflags2::linkTimeColumn,
             type = columns & bwflags2::linkContentTypeColumn;
  // Without an engine both limits stay 0. They aren't used then, because linkFacts gives a
  // response time of -1 and the cell shows a dash.
  int64_t fast = 0, slow = 0;
  if (job.engine.api) {
    fast = job.engine.api->QNBGetIntegerEZ(job.runConfigHandle(), configFastResponse);
    slow = job.engine.api->QNBGetIntegerEZ(job.runConfigHandle(), configSlowResponse);
  }
  StrStore rows, elements;
  int64_t shown = 0, excluded = 0, good = 0, notChecked = 0;
  const bool asLinks = (job.optionFlags & bwflags::linksAsLinks) != 0;
  for (size_t i = 0; i < target.links.size(); ++i) {
    const TargetLinkEntry &entry = target.links[i];
    const EditorLinkStore &link = entry.link;
    // Good and unchecked links are counted before the filters, so the summary row covers the links
    // that the options hide as well.
    if (link.status == 2) ++good;
    if (link.status == 1) ++notChecked;
    // The status filter comes first, so excluded counts just those links that would have been
    // listed but can't be checked.
    if (link.status < 1 || link.status > 4 || !statusShown(job, link.status)) continue;
    if (!(link.flags & EditorLinkStore::checkable)) {
      ++excluded;
      continue;
    }
    const LinkFacts facts = linkFacts(job.engine.api, link);
    // A link that the user function drops is counted neither as shown nor as excluded.
    if (!userKeepsLink(job, link, facts)) continue;
    ++shown;
    const StrStore url = escapedText(link.absoluteUrl.view());
    const StrStore status = escapedText(facts.statusText.view()), linkType = escapedText(link.elementAttribute.view());
    const StrStore contentType = escapedText(facts.contentType.view());
    if (job.htmlReport) {
      rows.appendText(u"    <tr>");
      // The place among all of the target's links, not among the rows: if just the third and fifth
      // link are listed, the column reads 3 and 5. The XML order attribute follows the same rule.
      if (order) rows.appendText(u"<td class=\"linkordercell\">").appendUInt64(i + 1).appendText(u"</td>");
      if (position) {
        rows.appendText(u"<td class=\"linkloc\">");
        // A line of 0 or less means that the position is unknown. The XML below writes the number
        // as it is.
        if (entry.line <= 0)
          rows.appendText(u"&nbsp;");
        else
          rows.appendInt64(entry.line).appendChar(u':').appendInt64(entry.character);
        rows.appendText(u"</td>");
      }
      rows.appendText(u"<td>");
      // The address is used as the href unchanged, without a try for a file address. A text with
      // the marker for a failed path is shown as plain text.
      if (asLinks && !link.absoluteUrl.view().starts_with(u"[error computing path]"))
        rows.appendStore(linkMarkup(url, std::u16string(link.absoluteUrl.view()), linkOpening(job), false));
      else
        rows.appendStore(url);
      rows.appendText(u"</td><td>").appendText(statusClass(link.status)).appendStore(status);
      rows.appendText(u"</span></td><td>").appendStore(linkType).appendText(u"</td>");
      if (bytes) {
        rows.appendText(u"<td class=\"bytes\">");
        if (facts.size == 0)
          rows.appendChar(u'-');
        else
          rows.appendInt64(facts.size);
        rows.appendText(u"</td>");
      }
      if (time) {
        rows.appendText(u"<td class=\"rtime\">");
        if (facts.responseTime < 0) {
          rows.appendChar(u'-');
        } else {
          // With limits of 200 and 1000, a time of 199 is fast, 200 to 999 get the plain class,
          // and 1000 is slow.
          rows.appendText(facts.responseTime < fast    ? u"<span class=\"rtime rtime_fast\">"
                          : facts.responseTime >= slow ? u"<span class=\"rtime rtime_slow\">"
                                                       : u"<span class=\"rtime\">");
          rows.appendInt64(facts.responseTime).appendText(u"</span>");
        }
        rows.appendText(u"</td>");
      }
      if (type) rows.appendText(u"<td>").appendStore(contentType).appendText(u"</td>");
      // The empty cell belongs to the Comment column of the header; without it the row would be a
      // cell short.
      rows.appendText(u"<td></td></tr>\n");
    }
    if (job.xmlReport) {
      elements.appendText(u"<link order=\"").appendUInt64(i + 1).appendText(u"\" lineloc=\"").appendInt64(entry.line);
      elements.appendText(u"\" charloc=\"").appendInt64(entry.character).appendChar(u'"').appendText(statusType(link.status));
      elements.appendText(u" statusstring=\"").appendStore(status).appendText(u"\" linktype=\"").appendStore(linkType);
      elements.appendChar(u'"');
      // Unknown values are left out of the XML, whereas the HTML shows a dash so that its columns
      // stay in line.
      if (facts.size != 0) elements.appendText(u" bytes=\"").appendInt64(facts.size).appendChar(u'"');
      if (facts.responseTime >= 0) elements.appendText(u" restime=\"").appendInt64(facts.responseTime).appendChar(u'"');
      elements.appendText(u" contenttype=\"").appendStore(contentType).appendText(u"\" comment=\"\">");
      elements.appendStore(url).appendText(u"</link>\n");
    }
  }
  // The table is written without rows when a report is always wanted. Otherwise filters that hide
  // every link leave the target with its section header but no table.
  if (job.htmlReport && target.htmlReportLines && (shown > 0 || always)) {
    StrStore table(u"\n  <table class=\"linkcheck\">\n   <thead>\n    <tr>");
    if (order) table.appendText(u"<th scope=\"col\" style=\"min-width:3em\">Order</th>");
    if (position) table.appendText(u"<th scope=\"col\" style=\"min-width:5em\">Line:Char</th>");
    table.appendText(u"<th scope=\"col\">Absolute URL</th><th scope=\"col\" class=\"status\">Status</th><th "
                     u"scope=\"col\" style=\"min-width:6em\">Type</th>");
    if (bytes) table.appendText(u"<th scope=\"col\" class=\"bytes\">Bytes</th>");
    if (time) table.appendText(u"<th scope=\"col\" class=\"rtime\">Time (ms)</th>");
    if (type) table.appendText(u"<th scope=\"col\" style=\"min-width:10em\">Content-Type</th>");
    table.appendText(u"<th scope=\"col\">Comment</th></tr>\n   </thead>\n   <tbody>\n").appendStore(rows);
    // Four columns are fixed: Absolute URL, Status, Type and Comment. With Order and Bytes
    // switched on the span is 6. A new column has to be added here, in the header and in the rows.
    const int64_t span = 4 + (order ? 1 : 0) + (position ? 1 : 0) + (bytes ? 1 : 0) + (time ? 1 : 0) + (type ? 1 : 0);
    const int64_t extracted = static_cast<int64_t>(target.links.size());
    table.appendText(u"    <tr><td class=\"linksummary\" colspan=\"").appendInt64(span).appendText(u"\">");
    table.appendInt64(extracted).appendText(u" link").appendText(plural(extracted)).appendText(u" extracted; ");
    // The bad and warning numbers come from the target's own counters; the remaining ones were
    // counted in the loop above.
    table.appendInt64(target.badLinks).appendText(u" bad, ").appendInt64(target.warningLinks).appendText(u" warning, ");
    table.appendInt64(good).appendText(u" good, ").appendInt64(notChecked).appendText(u" not checked, ");
    table.appendInt64(excluded).appendText(u" excluded, ").appendInt64(shown).appendText(u" in this link report</td></tr>\n");
    table.appendText(u"   </tbody>\n  </table>\n");
    target.htmlReportLines->addLineText(table, 0);
  }
  // The XML has no summary row, so a target without links gets no element here even when a report
  // is always wanted.
  if (job.xmlReport && target.xmlReportLines && !target.links.empty() && (shown > 0 || always)) {
    StrStore report(u"<linkreport>\n");
    target.xmlReportLines->addLineText(report.appendStore(elements).appendText(u"</linkreport>"), 0);
  }
}
