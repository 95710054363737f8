// The report of a run: its pages and their order, the navigation bar, the page frame, the summaries and grand
// totals, the By Message index, the opening of the report, hostile texts, and a write that fails; over canned
// targets and a canned engine result, then over a real run.
#include "base/file_store.h"
#include "host/engine_api.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/job_run.h"
#include "wizard/core/message_index.h"
#include "wizard/core/report_compiler.h"
#include "wizard/core/report_pages.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/val_results.h"
#include "wizard/core/wizard_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds jobs by hand, lets the compiler write their report into a fresh folder, then searches the
// written HTML and XML as text. The base fixture pins clock and ticks and fills the job's targets,
// counts and flags; a second fixture lets the code under test make the sections from a table of
// engine functions that answer from a global result; a third adds links to the targets. Options,
// hooks and variables must be set before the step that reads them, which is either the making of a
// target or the compilation. A test may compile the same job again after changing it, and then
// reads the rewritten pages.
constexpr int64_t fixedSeconds = 1796119200; // 2026-12-01 10:00:00 UTC
sysclock::LocalTime fixedNow() {
  sysclock::LocalTime t;
  sysclock::localTimeOf(fixedSeconds, 0, t);
  return t;
}
// A constant tick makes durations exact: with the run started at tick 1000 in SetUp, 5000 gives
// 4000 ms, which the summary prints as "4.00 seconds".
uint64_t fixedTick() { return 5000; }

bool exists(const std::string &path) { return std::filesystem::exists(path); }

// Well-formedness is judged by xmllint, which prints no document under --noout and exits with 0
// only for a file it could read and parse, so a missing page fails here too. A process that did
// not exit by itself counts as a failure whatever its exit code holds. The parser's complaint goes
// to why, when given, for the test's message.
bool xmlParses(const std::string &path, std::string *why = nullptr) {
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const proc::RunResult result = proc::run({u"xmllint", u"--noout", u16::fromUtf8(path)}, options);
  if (why) *why = result.errorOutput;
  return result.exited && result.exitCode == 0;
}

// A job whose targets are made here, with their counts and sections, and a report in a fresh folder.
class CannedReport : public ::testing::Test {
protected:
  // The folder is made before the three report paths that are built from it, and the flags are
  // copied last, once setDefaults has filled the options. Tests change the job only after this.
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    sysclock::setLocalTimeSource(&fixedNow);
    sysclock::setTickSource(&fixedTick);
    dir_ = testenv::freshDir("report");
    job_.progressSink = &sink_;
    job_.options.setDefaults();
    job_.tool = 1;
    job_.htmlReport = true;
    job_.xmlReport = true;
    job_.reportBasePath = StrStore(u16::fromUtf8(dir_ + "/report"));
    job_.reportFileName = StrStore(u16::fromUtf8(dir_ + "/report.html"));
    job_.xmlReportFileName = StrStore(u16::fromUtf8(dir_ + "/report.xml"));
    job_.runStartTick = 1000;
    // The start of the run is given as ready texts, in words for the HTML pages and in ISO form
    // for the XML ones. They agree with fixedSeconds, so a change of that time has to be made here
    // as well.
    for (const auto &[name, value] : std::map<std::u16string, std::u16string>{
             {u"startdate", u"Tuesday, December 1, 2026"},
             {u"starttime", u"10:00:00 AM"},
             {u"xmlstartdate", u"2026-12-01"},
             {u"xmlstarttime", u"10:00:00"}})
      job_.jobVariables.set(name, HookValue::ofText(value));
    // Link checking is off by default; the link fixture turns it on after this SetUp has run.
    job_.jobVariables.set(u"linkcheck", HookValue::ofInteger(0));
    syncOptions();
  }
  // The time sources are set through free functions and outlive the fixture, so they are taken
  // back here; otherwise later tests in the same process would go on with the fixed time.
  void TearDown() override {
    sysclock::setLocalTimeSource(nullptr);
    sysclock::setTickSource(nullptr);
  }
  // The job keeps its own copy of the option flags beside the options. A test that changes only
  // one of the two leaves the other as it was, which is why some tests below clear a flag in both
  // places.
  void syncOptions() {
    job_.optionFlags = job_.options.flags;
    job_.optionFlags2 = job_.options.flags2;
  }

  // A processed file target with its counts; one with a section gets its header and a line of its own.
  BatchWizTargetClass &target(const std::string &name, int64_t errors, int64_t warnings) {
    auto made = std::make_unique<BatchWizTargetClass>(&job_);
    made->target = StrStore(u16::fromUtf8(dir_ + "/" + name));
    made->targetflags = targetflag::file | targetflag::processed;
    made->errors = errors;
    made->warnings = warnings;
    made->misspellings = 0;
    made->repeatedWords = 0;
    // The job's totals are kept by hand because no run has counted them. A target with 2 errors
    // and 1 warning adds one to targetsWithErrors and to targetsWithWarnings, 2 to totalErrors and
    // 1 to totalWarnings; only a target with neither is counted as clean.
    ++job_.processedCount;
    if (errors > 0) ++job_.targetsWithErrors, job_.totalErrors += errors;
    if (warnings > 0) ++job_.targetsWithWarnings, job_.totalWarnings += warnings;
    if (errors <= 0 && warnings <= 0) ++job_.cleanTargets;
    // The list takes ownership and decides the position, so an index into temporaryList follows
    // the sort order and not the order of the calls. The returned reference is to the object in
    // the list.
    BatchWizTargetClass &added = *job_.temporaryList.insertSorted(std::move(made));
    if (!(job_.optionFlags & bwflags::reportOnlyWithProblems) || errors > 0 || warnings > 0) {
      // The two lines after this one write into the target's line stores, which this function
      // never creates itself, so the preparation has to come first. Under reportOnlyWithProblems a
      // target without errors and warnings skips all three and gets no section.
      report_Prepare(added);
      added.htmlReportLines->addLineText(StrStore(u"<p class=\"section\">section</p>"), 0);
      added.xmlReportLines->addLineText(StrStore(u"<messagelist></messagelist>"), 0);
    }
    return added;
  }
  void compile() { compiler_.reports_Compile2(job_); }
  std::string read(const std::string &name) { return testenv::readFile(dir_ + "/" + name); }
  // Compares the whole text of a line. Lines that end in a duration or a path are looked for by
  // their beginning instead, with the next function.
  bool hasLine(const std::u16string &text) const {
    for (const ProgressLine &line : sink_.lines)
      if (line.text.view() == text) return true;
    return false;
  }
  bool hasLineStarting(const std::u16string &text) const {
    for (const ProgressLine &line : sink_.lines)
      if (line.text.view().starts_with(text)) return true;
    return false;
  }

  std::string dir_;
  BatchWizardJobClass job_;
  wizardtest::RecordingSink sink_;
  // Paths the compiler asked to open, in order. The callback below only records them, so no test
  // starts a browser, and the size of this list tells how often a report was opened.
  std::vector<std::string> opened_;
  BatchReportCompiler compiler_{[this](const StrStore &path) { opened_.push_back(u16::toUtf8(path.view())); }};
};

// No page size is set, so the default applies: 25 targets fill two pages of ten and a third with
// five, and the summary is a fourth page in the count.
TEST_F(CannedReport, TwentyFiveTargetsMakeThreeNumberedPagesThenTheSummary) {
  for (int i = 1; i <= 25; ++i) {
    char name[16];
    // Two digits with a leading zero keep the text order equal to the numeric order, so the target
    // at index 10 is t11.html.
    std::snprintf(name, sizeof name, "t%02d.html", i);
    target(name, 1, 0);
  }
  job_.options.setVerbosity(2);
  compile();
  // Hands any progress lines still queued to the sink before it is searched.
  job_.flushProgressLines();
  for (const char *page : {"report.html", "report-1.html", "report-2.html", "report-3.html", "report_bymsg.html",
                           "report_imsgs.html", "report_DPT.html", "report_DMD.html"}) {
    EXPECT_TRUE(exists(dir_ + "/" + page)) << page;
    std::string xml(page);
    // Every HTML page has an XML twin of the same base name. Only the last four characters are
    // replaced, so "report-1.html" becomes "report-1.xml".
    xml.replace(xml.size() - 4, 4, "xml");
    std::string why;
    EXPECT_TRUE(xmlParses(dir_ + "/" + xml, &why)) << xml << ": " << why;
  }
  EXPECT_FALSE(exists(dir_ + "/report-4.html"));
  EXPECT_FALSE(exists(dir_ + "/report_MLR.html")); // no link checking
  // Four special pages and four of targets and summary: the first pass is at 5 of 8, the last, the summary, at 8.
  EXPECT_TRUE(hasLine(u"Report pages are 62.5% complete [1<>4]...")) << sink_.dump();
  EXPECT_TRUE(hasLine(u"Report pages are 100.0% complete [4<>4]...")) << sink_.dump();
  EXPECT_TRUE(hasLineStarting(u"Report created in ")) << sink_.dump();
  EXPECT_TRUE(hasLine(u"Opening HTML report file...")) << sink_.dump();
  // Comparing the whole list shows that one file was opened, the HTML summary, and neither a
  // numbered page nor an XML file.
  EXPECT_EQ(opened_, std::vector<std::string>{dir_ + "/report.html"});
  // Page 2 holds targets 11 to 20, each ended by its section footer.
  const std::string second = read("report-2.html");
  EXPECT_NE(second.find("<title>Batch Wizard Report by Brindle</title>"), std::string::npos);
  EXPECT_NE(second.find("[Page 2] Batch Wizard Report"), std::string::npos);
  // Indexes start at 0: index 10 is the eleventh target, the first of page 2, and index 9 is the
  // last of page 1. The check for absence looks for the id attribute and not for the bare id,
  // which could also turn up inside other text.
  EXPECT_NE(second.find(u16::toUtf8(job_.temporaryList.at(10)->id.view())), std::string::npos);
  EXPECT_EQ(second.find(u16::toUtf8((u"id=\"" + std::u16string(job_.temporaryList.at(9)->id.view()) + u"\""))),
            std::string::npos);
  EXPECT_NE(second.find("<h2><a id=\"validationreports\">Validation Reports</a></h2>"), std::string::npos);
  EXPECT_NE(second.find("Summary Report (Partial)"), std::string::npos);
  EXPECT_NE(second.find("[ <a href=\"report.html#top\">Summary</a> ] [ <a href=\"#top\">To the top</a> ]</p>"),
            std::string::npos);
  EXPECT_NE(second.find("\r\n</main>\r\n"), std::string::npos);
  // The summary page, made last, lists every target by its page and anchor and knows the By Message groups.
  const std::string summary = read("report.html");
  // Index 24 is the 25th target, so its link in the summary has to lead to page 3.
  const BatchWizTargetClass &last = *job_.temporaryList.at(24);
  EXPECT_NE(summary.find("<li><a href=\"report-3.html#" + u16::toUtf8(last.id.view()) + "\">"), std::string::npos)
      << summary;
  EXPECT_NE(summary.find("1. Documents with errors (25 listed)"), std::string::npos);
  // The targets of this fixture bring no messages with them, so the By Message page exists but its
  // count is 0 in spite of the 25 errors.
  EXPECT_NE(summary.find("<li><a href=\"report_bymsg.html\">By Message Report (0)</a></li>"), std::string::npos);
  // The row holds documents with errors, their share of the processed documents and the sum of
  // errors: 25 of 25 is 100.0%, and one error in each makes 25 again.
  EXPECT_NE(summary.find("<tr><td><a href=\"#docswitherrors\">Errors</a></td><td class=\"grandtotaldata1\">25</td>"
                         "<td class=\"grandtotaldata1\">100.0%</td><td class=\"grandtotaldata1\">25</td></tr>"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("Total documents processed</td><td class=\"grandtotaldata2\" colspan=\"3\">25 documents in "
                         "4.00 seconds</td>"),
            std::string::npos)
      << summary;
  const std::string summaryXml = read("report.xml");
  // The summary has page number 0, and totalpages counts it along with the three pages of targets.
  EXPECT_NE(summaryXml.find("<qnbbatchwizardreportpage type=\"summary\" pagenumber=\"0\" totalpages=\"4\">"),
            std::string::npos);
  EXPECT_NE(summaryXml.find("<gtdata for=\"errors\" totaldocswith=\"25\" percent=\"100.0\" totalnumber=\"25\"/>"),
            std::string::npos);
}

// A stop while the report is compiled (here from the first page-name function) ends it: no further page is written,
// the report is not opened and no "Report created" line follows.
TEST_F(CannedReport, AStopDuringTheCompilationEndsIt) {
  for (int i = 1; i <= 25; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "t%02d.html", i);
    target(name, 1, 0);
  }
  wizardtest::ScriptedHooks hooks;
  // The hook runs inside the compilation and sets the stop bit with an atomic OR, so other bits of
  // the control flags stay as they are.
  hooks.functions[u"onGetReportFilename"] = [this](HookVariables &) { job_.runControlFlags->fetch_or(jobrun::stop); };
  job_.hooks = &hooks;
  job_.functionsLoaded = true;
  // Opening is asked for explicitly, so the empty list of opened files below is the result of the
  // stop and not of a switched-off option.
  job_.optionFlags |= bwflags::autoOpenReport;
  compile();
  job_.flushProgressLines();
  // This line shows that the compilation did begin; without it the missing pages could also mean
  // that nothing was started.
  EXPECT_TRUE(hasLine(u"Creating report (this could take awhile for large jobs)...")) << sink_.dump();
  for (const char *page : {"report.html", "report-1.html", "report-2.html", "report-3.html", "report_bymsg.html",
                           "report_imsgs.html", "report_DPT.html", "report_DMD.html"})
    EXPECT_FALSE(exists(dir_ + "/" + page)) << page;
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(hasLineStarting(u"Report created in ")) << sink_.dump();
  EXPECT_FALSE(hasLineStarting(u"Report pages are ")) << sink_.dump();
  // The bit that marks a report in the making must be cleared on the way out of a stopped
  // compilation too.
  EXPECT_FALSE(job_.state.load() & jobstate::reportCompiling);
}

// No target is added, so processedCount stays 0 and there is nothing to divide the totals by. The
// summary is still written, and its bar has a sentence in place of links.
TEST_F(CannedReport, WithoutReportedTargetsOnlyTheSummaryAndTheSpecialPages) {
  compile();
  job_.flushProgressLines();
  EXPECT_TRUE(exists(dir_ + "/report.html"));
  EXPECT_TRUE(exists(dir_ + "/report_imsgs.html"));
  EXPECT_FALSE(exists(dir_ + "/report-1.html"));
  const std::string summary = read("report.html");
  EXPECT_NE(summary.find("<p class=\"navbar\">0 page report (summary page only)</p>"), std::string::npos) << summary;
  // Nothing processed: every percentage is "-" in HTML and empty in XML.
  EXPECT_NE(summary.find("<td class=\"grandtotaldata1\">0</td><td class=\"grandtotaldata1\">-</td>"),
            std::string::npos)
      << summary;
  EXPECT_NE(read("report.xml").find("<gtdata for=\"errors\" totaldocswith=\"0\" percent=\"\" totalnumber=\"0\"/>"),
            std::string::npos);
  EXPECT_TRUE(hasLine(u"No targets were processed."));
  // The page files exist, yet the line with the duration is left out when no target was processed.
  EXPECT_FALSE(hasLineStarting(u"Report created in "));
}

// With one target a page, a failed target leaves its page without content. The page is skipped but
// its number is not given to the next one: a is on page 1, b would be on 2, c stays on 3.
TEST_F(CannedReport, APageWhoseTargetsAreAllUnreportedIsNotWritten) {
  job_.options.reportsperpage = 1;
  target("a.html", 1, 0);
  // The flag is set after target() has already given b its section, so it is the flag and not a
  // lack of lines that keeps the page away.
  target("b.html", 2, 0).targetflags2 |= targetflag2::failed;
  target("c.html", 3, 0);
  compile();
  EXPECT_TRUE(exists(dir_ + "/report-1.html"));
  EXPECT_FALSE(exists(dir_ + "/report-2.html"));
  EXPECT_TRUE(exists(dir_ + "/report-3.html"));
}

// An answer of the function outweighs the option in both directions: option on with answer 0 does
// not open, option off with answer 1 does. The option decides alone when no such function exists.
TEST_F(CannedReport, TheReportOpensOnlyWhenTheOptionAndTheFunctionsSaySo) {
  wizardtest::ScriptedHooks hooks;
  struct Case {
    bool option;
    int hookAnswer; // -1: no function
    bool opens;
  } cases[] = {{true, -1, true}, {false, -1, false}, {true, 0, false}, {false, 1, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.hookAnswer));
    // All cases share one job, sink and hook object, so what the case before left behind is
    // removed first; a function still registered would turn a "no function" case into another one.
    sink_.lines.clear();
    opened_.clear();
    hooks.functions.clear();
    if (c.hookAnswer >= 0)
      hooks.functions[u"onBeforeReportOpen"] = [answer = c.hookAnswer](HookVariables &variables) {
        variables.set(u"obro_open", HookValue::ofInteger(answer));
      };
    job_.hooks = &hooks;
    job_.functionsLoaded = true;
    if (c.option)
      job_.optionFlags |= bwflags::autoOpenReport;
    else
      job_.optionFlags &= ~bwflags::autoOpenReport;
    compile();
    job_.flushProgressLines();
    EXPECT_EQ(!opened_.empty(), c.opens);
    // The sentence appears whenever the report is not opened, so also when the option is on and
    // the function refused.
    EXPECT_EQ(hasLine(u"Report file(s) successfully written. The option to automatically open the report is not "
                      u"enabled."),
              !c.opens);
  }
}

TEST_F(CannedReport, TheNavigationBar) {
  job_.options.reportsperpage = 10;
  // At ten a page, 191 fill 19 pages and begin a 20th; with the summary that makes T = 21. The bar
  // itself counts the 20 pages of targets only.
  job_.reportPageCounter = 191; // T = 21
  // One run object serves the whole test. The spread, the counter and the flag are changed in the
  // job afterwards, and each later bar is expected to follow them.
  ReportRun run(job_);
  auto link = [](const std::string &page, const std::string &text) {
    return "<a href=\"" + page + "\"><span class=\"navbarlink\">" + text + "</span></a>";
  };
  auto plain = [](const std::string &text) { return "<span class=\"navbarnolink\">" + text + "</span>"; };
  const std::string s = "&#x2009;&bull;&#x2009;";
  std::string pageZero = "<nav><p class=\"navbar\">20 page report: " + plain("&laquo;&nbsp;Prev") + s +
                         plain("Summary") + s + link("report-1.html", "First") + s;
  // With a spread of 3 the window is seven pages wide and is pushed inward at the ends, so page 0
  // shows 1 to 7. The middle links expected in this test fit half of window end plus T: (7 + 21) /
  // 2 = 14 here, (13 + 21) / 2 = 17 on page 10, (1 + 21) / 2 = 11 without a spread. On the left of
  // page 10, 7 / 2 gives 3.
  for (int i = 1; i <= 7; ++i) pageZero += link("report-" + std::to_string(i) + ".html", std::to_string(i)) + s;
  pageZero += link("report-14.html", "14") + s + link("report-20.html", "Last&nbsp;(20)") + s +
              link("report-1.html", "Next&nbsp;&raquo;") + "</p></nav>";
  EXPECT_EQ(u16::toUtf8(buildNavBar(run, 0).view()), pageZero);
  // Page 10: the window 7 to 13 with a middle link on each side.
  const std::string ten = u16::toUtf8(buildNavBar(run, 10).view());
  EXPECT_NE(ten.find(link("report-3.html", "3") + s + link("report-7.html", "7")), std::string::npos) << ten;
  EXPECT_NE(ten.find(plain("10")), std::string::npos);
  EXPECT_NE(ten.find(link("report-13.html", "13") + s + link("report-17.html", "17") + s), std::string::npos);
  // A spread of 0 shows only the current page; page 0 shows page 1.
  job_.options.reportnavspread = 0;
  const std::string spreadless = u16::toUtf8(buildNavBar(run, 0).view());
  EXPECT_NE(spreadless.find(link("report-1.html", "First") + s + link("report-1.html", "1") + s +
                            link("report-11.html", "11")),
            std::string::npos)
      << spreadless;
  // T = 2 on page 1.
  job_.options.reportnavspread = 3;
  job_.reportPageCounter = 1;
  // On the only page of targets First, the number, Last and Next are plain text because they lead
  // nowhere else, while Prev and Summary both go to the summary, the latter to its top anchor.
  EXPECT_EQ(u16::toUtf8(buildNavBar(run, 1).view()),
            "<nav><p class=\"navbar\">1 page report: " + link("report.html", "&laquo;&nbsp;Prev") + s +
                link("report.html#top", "Summary") + s + plain("First") + s + plain("1") + s +
                plain("Last&nbsp;(1)") + s + plain("Next&nbsp;&raquo;") + "</p></nav>");
  // A single-page report has none.
  job_.optionFlags &= ~bwflags::multiplePageReport;
  EXPECT_TRUE(buildNavBar(run, 0).isEmpty());
}

// The list's name is shown without its folder and with markup characters escaped. This test covers
// the report on a single page as well, so links to the sections are anchors within the same file.
TEST_F(CannedReport, AListNameIsEscapedAndAnExternalStyleSheetReplacesTheOwnOne) {
  job_.options.currentListFile = StrStore(u"/lists/a&b<c>.lst");
  // The flag is cleared in the job's copy and in the options, so that both say the same when the
  // report is compiled.
  job_.optionFlags &= ~bwflags::multiplePageReport;
  job_.options.flags &= ~bwflags::multiplePageReport;
  target("page.html", 1, 0);
  compile();
  const std::string html = read("report.html");
  EXPECT_NE(html.find("<title>a&amp;b&lt;c&gt;.lst - Batch Wizard Report by Brindle</title>"), std::string::npos);
  EXPECT_NE(html.find("  Target list: a&amp;b&lt;c&gt;.lst<br>"), std::string::npos);
  EXPECT_NE(html.find("<style type=\"text/css\">"), std::string::npos);
  EXPECT_NE(html.find("span[class=\"mlr_status\"] { font-weight: bold }"), std::string::npos);
  EXPECT_NE(html.find("<li><a href=\"#" + u16::toUtf8(job_.temporaryList.at(0)->id.view()) + "\">"), std::string::npos);
  const std::string xml = read("report.xml");
  EXPECT_NE(xml.find("<targetlistfilename>a&amp;b&lt;c&gt;.lst</targetlistfilename>"), std::string::npos);
  // A report on one page has the type "singlepage" and the page number -1, and its totalpages is
  // still 2, the one page of targets and the summary.
  EXPECT_NE(xml.find("type=\"singlepage\" pagenumber=\"-1\" totalpages=\"2\""), std::string::npos) << xml;
  EXPECT_TRUE(xmlParses(dir_ + "/report.xml"));

  // The second compilation overwrites the first report. With a style sheet named, the page must
  // link to it and hold no style element; the search for "<style" does not match the link, where
  // "stylesheet" follows a quote.
  job_.styleSheetName = StrStore(u"report.css");
  compile();
  const std::string linked = read("report.html");
  EXPECT_NE(linked.find("<link rel=\"stylesheet\" href=\"report.css\" type=\"text/css\">"), std::string::npos);
  EXPECT_EQ(linked.find("<style"), std::string::npos);
}

// One target has problems and two have none. With the option off the third list stays empty, and a
// sentence gives the number left out so that the totals can still be understood.
TEST_F(CannedReport, GoodDocumentsNotListedAreCounted) {
  job_.optionFlags &= ~bwflags::goodDocumentsInSummary;
  target("bad.html", 2, 1);
  target("good1.html", 0, 0);
  target("good2.html", 0, 0);
  compile();
  const std::string summary = read("report.html");
  EXPECT_NE(summary.find("3. Documents with no errors or warnings (0 listed)"), std::string::npos) << summary;
  EXPECT_NE(summary.find("<li>2 documents not listed here because the reporting option to do so was not "
                         "enabled.</li>"),
            std::string::npos);
  EXPECT_NE(summary.find("</a> (2), [and 1 warning]</li>"), std::string::npos);
  // The XML summary leaves the good documents out of a complete summary.
  const std::string xml = read("report.xml");
  EXPECT_NE(xml.find("errors=\"2\" warnings=\"1\""), std::string::npos);
  EXPECT_EQ(xml.find("good1.html"), std::string::npos) << xml;
  // With the switch of the job's variable on, they are listed.
  job_.jobVariables.set(u"report.list_good_docs_in_summary", HookValue::ofInteger(1));
  compile();
  EXPECT_NE(read("report.html").find("3. Documents with no errors or warnings (2 listed)"), std::string::npos);
}

// The name holds a quote, a tag and an ampersand. In element text the last two must be escaped
// while the quote may stay. The summary lists the name and page 1 shows it in the section's
// header, so both are searched.
TEST_F(CannedReport, HostileNamesAreEscapedInEveryPage) {
  target("a\"<b>&c.html", 1, 0);
  compile();
  for (const char *page : {"report.html", "report-1.html"}) {
    const std::string html = read(page);
    EXPECT_EQ(html.find("<b>&c"), std::string::npos) << page;
    EXPECT_NE(html.find("a\"&lt;b&gt;&amp;c.html"), std::string::npos) << page; // names keep their quotes
  }
  EXPECT_NE(read("report-1.html").find("href=\"file://"), std::string::npos);
  for (const char *page : {"report.xml", "report-1.xml"}) {
    std::string why;
    EXPECT_TRUE(xmlParses(dir_ + "/" + page, &why)) << page << why;
  }
}

// Both flags are cleared to get a report on one page, so the file that was there before is the
// very one the compiler tries to replace.
TEST_F(CannedReport, AFailedWriteKeepsTheOldPageWhole) {
  job_.optionFlags &= ~bwflags::multiplePageReport;
  job_.options.flags &= ~bwflags::multiplePageReport;
  testenv::writeFile(dir_ + "/report.html", "old page");
  target("page.html", 1, 0);
  {
    // The limit is held by a block of its own and ends with it, before the messages are flushed
    // and the file is read. Had the page been written straight over the old one, a cut-off page
    // would be found instead of the old text.
    testenv::FileSizeLimit limit(2000); // the page's style sheet alone is larger
    compile();
  }
  job_.flushProgressLines();
  EXPECT_EQ(read("report.html"), "old page");
  EXPECT_TRUE(hasLineStarting(u"*** Error writing report file \"")) << sink_.dump();
}

// The index stores plain pointers to targets, so the vector has to keep them alive to the end. No
// job is needed for grouping.
TEST(MessageCollection, GroupsByIdOrByTypeAndTextAndCountsTheTargetsBeyondAHundred) {
  MessageCollection index;
  std::vector<std::unique_ptr<BatchWizTargetClass>> targets;
  for (int i = 0; i < 102; ++i) targets.push_back(std::make_unique<BatchWizTargetClass>(nullptr));
  index.add(1, 7, u"first text", targets[0].get());
  index.add(2, 7, u"another text", targets[0].get()); // the same id: the same group, the first text kept
  index.add(1, -1, u"no id", targets[0].get());
  index.add(2, -1, u"no id", targets[0].get()); // same text, another type: a group of its own
  index.add(3, -1, u"a comment", targets[0].get());
  // The five calls leave three groups: id 7, "no id" as type 1 and "no id" as type 2. The message
  // of type 3 makes none. Group 7 keeps the type it was begun with, so countOfType(2) sees one
  // group only.
  ASSERT_EQ(index.groups().size(), 3u);
  EXPECT_EQ(index.groups()[0].text.view(), u"first text");
  EXPECT_EQ(index.groups()[0].targets.size(), 1u);
  EXPECT_EQ(index.countOfType(2), 1u);
  // Targets 0 to 99 fill the hundred places, 100 and 101 are only counted. Each is added twice,
  // and the repeat must be noticed beyond the hundredth as well, otherwise extraCount would be 4.
  for (int i = 1; i < 102; ++i) {
    index.add(1, 7, u"first text", targets[i].get());
    index.add(1, 7, u"first text", targets[i].get()); // twice in a row counts once
  }
  EXPECT_EQ(index.groups()[0].targets.size(), 100u);
  EXPECT_EQ(index.groups()[0].extraCount, 2);
  EXPECT_EQ(index.groups()[0].lastExtraTarget, targets[101].get());
}

// --- sections over a canned engine result ----------------------------------------------------------------------------

struct CannedMessage {
  // In repeats stands the number of further occurrences, so 2 is shown as "x3". An id of -1 means
  // that the message has none and is grouped by its type and text.
  int64_t type, subtype, line, character, length, repeats, id;
  std::u16string text, subtypeName;
};
struct CannedResult {
  // The four counts are what the engine reports as totals. Nothing ties them to the messages
  // below, so a test has to keep them in step itself.
  int64_t errors = 0, warnings = 0, misspellings = 0, repeated = 0;
  std::vector<CannedMessage> messages;
};
// The engine's functions are plain function pointers and their lambdas can capture nothing, so the
// result they answer from is reached through this global. It must point to a living result before
// a function that reads it is called.
CannedResult *canned = nullptr;

// The table starts with null pointers and only the functions needed here are filled in. Code that
// comes to call another engine function needs an entry for it first.
EngineApi cannedApi() {
  EngineApi api{};
  api.QNBGetIntegerEZ = [](int64_t, int32_t id) -> int64_t {
    switch (id) {
    case 4017: return 100;  // fast below
    case 4018: return 2000; // slow from
    case 6000: return canned->errors;
    case 6001: return canned->warnings;
    case 6003: return static_cast<int64_t>(canned->messages.size());
    case 6009: return canned->misspellings;
    case 6020: return canned->repeated;
    default: return 0;
    }
  };
  api.QNBGetInteger2EZ = [](int64_t, int32_t id, int64_t i) -> int64_t {
    // Messages are numbered from 1 on the engine's side and from 0 in the vector. A number of 0 or
    // beyond the count given under 6003 would read outside the vector.
    const CannedMessage &m = canned->messages[static_cast<size_t>(i - 1)];
    switch (id) {
    case 15000: return m.type;
    case 15013: return m.subtype;
    case 15001: return m.line;
    case 15002: return m.character;
    case 15003: return m.length;
    case 15018: return m.repeats;
    case 15015: return m.id;
    default: return 0;
    }
  };
  api.QNBGetString2W = [](int64_t, int32_t id, int64_t i) -> const char16_t * {
    // For this id the number is that of a source line and not of a message, so it is answered
    // before the vector is touched. The text holds quotes, an ampersand and a tag to test the
    // escaping.
    if (id == 10000) return u"<p>A \"quoted\" & <b>line</b></p>";
    const CannedMessage &m = canned->messages[static_cast<size_t>(i - 1)];
    return id == 12001 || id == 12008 ? m.text.c_str() : u"";
  };
  api.QNBGetString6W = [](int32_t id, int32_t number) -> const char16_t * {
    if (id == 27000) return number == 1 ? u"Error" : u"Warning";
    // The name of a subtype is found through the first message that has this number, so messages
    // sharing a subtype should carry the same name.
    for (const CannedMessage &m : canned->messages)
      if (m.subtype == number) return m.subtypeName.c_str();
    return u"";
  };
  api.QNBGetStringW = [](int64_t, int32_t) -> const char16_t * { return u""; };
  api.QNBGetInteger4EZW = [](int64_t, int32_t, const char16_t *) -> int64_t { return -1; };
  api.QNBSetInteger = [](int64_t, int32_t, int32_t) -> int32_t { return 0; };
  api.QNBFreeHandle = [](int64_t, int32_t) -> int64_t { return 0; };
  // Link facts by address: "slow" answers in 2000 ms (the slow threshold), the others in 5.
  api.QNBGetString5W = [](int32_t id, const char16_t *address) -> const char16_t * {
    // The status text of a bad link and the content type of every link contain markup on purpose:
    // both come from a server and must reach the report escaped.
    if (id == 24000) return std::u16string_view(address).ends_with(u"bad") ? u"<img src=x onerror=alert(1)>" : u"200 OK";
    return id == 24004 ? u"text/html\"><b" : u"";
  };
  api.QNBGetInteger5W = [](int32_t id, const char16_t *address, int64_t *out) -> int32_t {
    *out = id == 25017 ? (std::u16string_view(address).ends_with(u"slow") ? 2000 : 5) : (id == 25007 ? 1234 : -1);
    return 0;
  };
  return api;
}

class CannedSection : public CannedReport {
protected:
  // Unlike target(), this lets processValResults read counts and messages from the engine and
  // write the section itself. The result is kept by address only, so the caller's object must live
  // as long as the engine is asked. Options that affect the section have to be set before the
  // call.
  BatchWizTargetClass &validated(CannedResult &result) {
    canned = &result;
    job_.engine.api = &api_;
    auto made = std::make_unique<BatchWizTargetClass>(&job_);
    made->target = StrStore(u16::fromUtf8(dir_ + "/page.html"));
    made->targetflags = targetflag::file | targetflag::processed;
    // The handles only need to look valid; the canned functions ignore them.
    made->resultHandle = 1;
    made->jobHandle = 2;
    BatchWizTargetClass &target = *job_.temporaryList.insertSorted(std::move(made));
    processValResults(target);
    return target;
  }
  // A target without a section has a null store, which gives an empty string here, so a test then
  // fails on the missing text.
  static std::string text(const std::unique_ptr<FileStore> &part) {
    StrStore all;
    if (part) part->getAllText(all, 0);
    return u16::toUtf8(all.view());
  }
  EngineApi api_ = cannedApi();
};

TEST_F(CannedSection, MessagesOfASectionInBothFormats) {
  CannedResult result;
  result.errors = 2;
  result.messages = {{1, 5, 1, 4, 1, 2, 12, u"Quote \"&<>\" seen", u"Access"},
                     {1, 6, 1, 0, 0, 0, -1, u"Plain", u"Details"}};
  BatchWizTargetClass &target = validated(result);
  const std::string html = text(target.htmlReportLines);
  // Searching backwards from position 0 can match at the start only, so this checks that the
  // section begins with the header and the target's anchor.
  EXPECT_EQ(html.rfind("  <h3 class=\"target\"><a class=\"target\" id=\"" + u16::toUtf8(target.id.view()), 0), 0u)
      << html;
  // The first message occurred once and was repeated twice, hence x3. The second has no repeats
  // and gets no count.
  EXPECT_NE(html.find("Access&nbsp;Error&nbsp;(x3)</span>"), std::string::npos) << html;
  EXPECT_NE(html.find("Details Error</span>"), std::string::npos) << html;
  // In message texts quotes are escaped too, unlike in the names of documents.
  EXPECT_NE(html.find("Quote &quot;&amp;&lt;&gt;&quot; seen"), std::string::npos) << html;
  EXPECT_NE(html.find("&lt;b&gt;line"), std::string::npos) << html;
  const std::string xml = text(target.xmlReportLines);
  // The XML keeps the engine's number of repeats, 2, where the HTML shows the 3 occurrences.
  EXPECT_NE(xml.find("<message repeatcount=\"2\" linenum=\"1\" charnum=\"4\" charlength=\"1\" type=\"error\" "
                     "subtype=\"Access\" msgid=\"12\">"),
            std::string::npos)
      << xml;
  ASSERT_NE(job_.messageCollection, nullptr);
  // The test never creates the index, so processing the section has to do it. One message is
  // grouped by its id 12, the other by its text.
  EXPECT_EQ(job_.messageCollection->groups().size(), 2u);
  // The whole report of it parses.
  compile();
  EXPECT_TRUE(xmlParses(dir_ + "/report-1.xml"));
}

// Errors and warnings are both 0 here, so under the switch for problems only it is the 2
// misspellings that must earn the target its section. Tool and switch are set first because
// validated() processes the target at once.
TEST_F(CannedSection, ASpellCheckWithMisspellingsButNoErrorsGetsASection) {
  job_.tool = 8;
  job_.optionFlags |= bwflags::reportOnlyWithProblems;
  CannedResult result;
  result.misspellings = 2;
  result.messages = {{3, 0, 1, 1, 4, 0, -1, u"Possibly misspelled word: \"teh\"", u""}};
  BatchWizTargetClass &target = validated(result);
  EXPECT_NE(text(target.htmlReportLines).find("<table class=\"validatormsgs\">"), std::string::npos);
}

// --- the reports across documents ------------------------------------------------------------------------------------

TEST_F(CannedReport, ByMessageGroupsListAHundredDocumentsAndNumberGroupsOverBothTypes) {
  job_.options.setVerbosity(2);
  std::vector<BatchWizTargetClass *> targets;
  for (int i = 0; i < 150; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "d%03d.html", i);
    targets.push_back(&target(name, 1, 1));
  }
  // The index is filled by hand because targets made by target() never pass through the processing
  // that collects messages.
  job_.messageCollection = std::make_unique<MessageCollection>();
  MessageCollection &index = *job_.messageCollection;
  for (BatchWizTargetClass *t : targets) index.add(1, 5, u"Common <error>", t);
  index.add(1, 6, u"Second error", targets[0]);
  index.add(2, -1, u"A warning", targets[1]);
  compile();
  const std::string page = read("report_bymsg.html");
  EXPECT_NE(page.find("<h2 class=\"bymsg_header\">Errors (2)</h2>"), std::string::npos);
  EXPECT_NE(page.find("Common &lt;error&gt;</span>"), std::string::npos);
  EXPECT_NE(page.find("(show/hide 100 documents)"), std::string::npos);
  EXPECT_NE(page.find("<li>&#x26a0; Note: This list limited to the first 100 of 150 targets.</li>"), std::string::npos);
  // Group numbers run on from the errors to the warnings: the two error groups take 1 and 2, so
  // the only warning is 3. Beginning again at 1 would give two lists on one page the same id.
  EXPECT_NE(page.find("<ol id=\"bymsg_doclist_forwarning3\" class=\"bymsg_doclist bymsg_doclist_forwarning\">"),
            std::string::npos)
      << page;
  // The listed documents link to their sections on their pages; the 101st is not listed.
  EXPECT_NE(page.find("<a href=\"report-1.html#" + u16::toUtf8(targets[0]->id.view()) + "\">"), std::string::npos);
  // Index 100 is the 101st document, one of the 50 that are counted but not listed. The closing
  // quote in the search keeps a longer id with the same beginning from matching.
  EXPECT_EQ(page.find("#" + u16::toUtf8(targets[100]->id.view()) + "\""), std::string::npos);
  const std::string xml = read("report_bymsg.xml");
  EXPECT_NE(xml.find("<message type=\"error\" msgid=\"5\">\r\n<messagetext>Common &lt;error&gt;</messagetext>"),
            std::string::npos)
      << xml.substr(0, 2000);
  EXPECT_TRUE(xmlParses(dir_ + "/report_bymsg.xml"));
  EXPECT_NE(read("report.html").find("By Message Report (3)"), std::string::npos);
}

// One thread adds lines while another empties the progress queue. The important ones are also kept
// for the report, and draining the queue must neither lose nor reorder them.
TEST_F(CannedReport, ImportantMessagesWrittenWhileThePaneDrainsAllAppearInOrder) {
  std::atomic<bool> done{false};
  std::thread drain([&] {
    while (!done.load()) job_.flushProgressLines();
  });
  std::thread worker([&] {
    for (int i = 1; i <= 40; ++i) job_.progress_AddLine(u16::fromUtf8("Important line " + std::to_string(i)), 1, progressflag::important);
  });
  // The writer is joined first, so the drain runs for as long as lines are added; only then is it
  // told to end. After both joins the job belongs to this thread alone and can be changed without
  // a lock.
  worker.join();
  done.store(true);
  drain.join();
  job_.importantMessages.emplace_back(); // an empty one is counted, not listed
  compile();
  const std::string page = read("report_imsgs.html");
  EXPECT_NE(page.find("Important Messages/Errors From Job Run (41)</h2>"), std::string::npos) << page;
  size_t at = 0;
  for (int i = 1; i <= 40; ++i) {
    const size_t next = page.find("<li>Important line " + std::to_string(i) + "</li>", at);
    ASSERT_NE(next, std::string::npos) << i;
    at = next;
  }
  EXPECT_EQ(page.find("<li></li>"), std::string::npos);
  // None: the sentence, and no message list in XML.
  job_.importantMessages.clear();
  compile();
  EXPECT_NE(read("report_imsgs.html").find("<p>No important messages/errors to report.</p>"), std::string::npos);
  EXPECT_EQ(read("report_imsgs.xml").find("<messagelist>"), std::string::npos);
}

std::u16string wide(const std::string &text) { return u16::fromUtf8(text); }

TEST_F(CannedReport, DuplicateTitlesAndDescriptions) {
  job_.options.setVerbosity(2);
  // A null pointer means that the document has no such element, an empty string that it has one
  // without text. The two must stay apart in the records, as the groups below depend on it.
  auto record = [&](BatchWizTargetClass &t, const char16_t *title, const char16_t *description) {
    TitleRecord r;
    r.target = &t;
    if (title) r.title = StrStore(title), r.hasTitle = true;
    if (description) r.description = StrStore(description), r.hasDescription = true;
    job_.titleRecords.push_back(std::move(r));
  };
  BatchWizTargetClass &a = target("a.html", 1, 0), &b = target("b.html", 1, 0), &c = target("c.html", 1, 0),
                      &d = target("d.html", 1, 0), &e = target("e.html", 1, 0);
  record(a, u"Home", u"About us");
  record(b, u"home", u"ABOUT US");
  record(a, u"Home", nullptr); // the same document reached twice counts once
  record(c, u"", u"");
  record(d, u"", nullptr);
  record(e, nullptr, u"Unique");
  compile();
  const std::string titles = read("report_DPT.html");
  // Titles are compared without regard to case: a and b share "Home", c and d the empty title. The
  // target e has no title at all and joins neither.
  EXPECT_NE(titles.find("Duplicate Page Titles (2)</h2>"), std::string::npos) << titles;
  EXPECT_NE(titles.find("<li><span class=\"dpt_title\">Title: \"Home\"</span>"), std::string::npos) << titles;
  EXPECT_NE(titles.find("Title: \"\" (empty/missing)</span>"), std::string::npos);
  EXPECT_NE(titles.find(">F25</a>) [A, 2.4.2; F25]."), std::string::npos);
  const std::string descriptions = read("report_DMD.html");
  // Only a and b share a description. c has an empty one and d none; were a missing one taken for
  // an empty one, those two would make a second group.
  EXPECT_NE(descriptions.find("Duplicate Meta Descriptions (1)</h2>"), std::string::npos) << descriptions;
  EXPECT_NE(read("report.html").find("Duplicate Page Titles Report (2)"), std::string::npos);
  EXPECT_TRUE(xmlParses(dir_ + "/report_DPT.xml"));
  EXPECT_TRUE(hasLineStarting(u"Finished Duplicate Page Title report in "));
  // With the case switch on, "Home" and "home" stand apart.
  job_.jobVariables.set(u"report.dup_page_titles_case_sensitive", HookValue::ofInteger(1));
  compile();
  // "home" now stands alone, and "Home" belongs to a single document recorded twice, which is no
  // duplicate. Only the pair with empty titles is left.
  EXPECT_NE(read("report_DPT.html").find("Duplicate Page Titles (1)</h2>"), std::string::npos);
  // One titled document: nothing to report, the count in words.
  job_.titleRecords.clear();
  // The records were replaced, so the status bit that marks them as already deduplicated is taken
  // back with them.
  job_.statusFlags.fetch_and(~jobstatus::titlesDeduplicated);
  record(a, u"Only", nullptr);
  compile();
  EXPECT_NE(read("report_DPT.html").find("<li>No duplicate page titles to report (out of 1 title extracted)</li>"),
            std::string::npos);
}

class CannedLinks : public CannedSection {
protected:
  void SetUp() override {
    // The base fixture has to run first because it sets "linkcheck" to 0. The engine is attached
    // here since targets of this fixture are not made through validated(), which would do it.
    CannedSection::SetUp();
    job_.engine.api = &api_;
    job_.jobVariables.set(u"linkcheck", HookValue::ofInteger(1));
  }
  // A target with links of the addresses and statuses given, at line 0 for the first and 7 for the others.
  BatchWizTargetClass &linked(const std::string &name, const std::vector<std::pair<std::string, int32_t>> &links) {
    // The one error makes the target a reported one whatever its links are, so the tests can vary
    // the links alone.
    BatchWizTargetClass &t = target(name, 1, 0);
    int64_t line = 0;
    for (const auto &[address, status] : links) {
      TargetLinkEntry entry;
      entry.link.url = StrStore(wide(address));
      entry.link.absoluteUrl = StrStore(wide(address));
      entry.link.elementAttribute = StrStore(u"a href");
      entry.link.flags = EditorLinkStore::checkable | EditorLinkStore::decided;
      entry.link.status = status;
      entry.line = line;
      entry.character = line ? 3 : 0;
      line = 7;
      t.links.push_back(entry);
      // The counts of bad (3) and warning (4) links are kept by hand as no link check runs. A
      // status of 2 is a good link and needs no count here.
      if (status == 3) ++t.badLinks;
      if (status == 4) ++t.warningLinks;
    }
    return t;
  }
};

TEST_F(CannedLinks, TheLinkReportOfATarget) {
  job_.options.flags2 |= bwflags2::linkOrderColumn | bwflags2::linkPositions | bwflags2::linkBytesColumn |
                         bwflags2::linkTimeColumn | bwflags2::linkContentTypeColumn;
  // Good links are listed only with this switch. Without it the report of page.html would hold the
  // bad link alone and not all three.
  job_.optionFlags |= bwflags::listOkLinks;
  BatchWizTargetClass &t = linked("page.html", {{"http://x/bad", 3}, {"http://x/slow", 2}, {"http://x/ok", 2}});
  linked("clean.html", {{"http://x/ok", 2}}); // only good links: no link report
  compile();
  const std::string page = read("report-1.html");
  EXPECT_NE(page.find("<td class=\"linkordercell\">1</td><td class=\"linkloc\">&nbsp;</td>"), std::string::npos)
      << page;
  EXPECT_NE(page.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
  EXPECT_EQ(page.find("<img src=x"), std::string::npos);
  EXPECT_NE(page.find("text/html&quot;&gt;&lt;b"), std::string::npos);
  // The thresholds of the canned engine are 100 and 2000 ms. The value 2000 lies exactly on the
  // upper one and must already count as slow, while 5 is below the lower one.
  EXPECT_NE(page.find("<span class=\"rtime rtime_slow\">2000</span>"), std::string::npos);
  EXPECT_NE(page.find("<span class=\"rtime rtime_fast\">5</span>"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"linksummary\" colspan=\"9\">3 links extracted; 1 bad, 0 warning, 2 good, 0 not "
                      "checked, 0 excluded, 3 in this link report</td>"),
            std::string::npos)
      << page;
  // One link table: the page with good links only has none.
  EXPECT_NE(page.find("table class=\"linkcheck\""), std::string::npos);
  // The first and the last match are at the same place, so the page holds a single table although
  // two targets with links are on it.
  EXPECT_EQ(page.find("table class=\"linkcheck\""), page.rfind("table class=\"linkcheck\""));
  EXPECT_NE(page.find(u16::toUtf8(t.id.view())), std::string::npos);
  const std::string xml = read("report-1.xml");
  EXPECT_NE(xml.find("<link order=\"1\" lineloc=\"0\" charloc=\"0\" statustype=\"bad\" statusstring=\"&lt;img"),
            std::string::npos)
      << xml;
  std::string why;
  EXPECT_TRUE(xmlParses(dir_ + "/report-1.xml", &why)) << why;
}

TEST_F(CannedLinks, AlwaysAReportEvenWithoutLinksOrWhenTheFunctionsRefuseEveryLink) {
  job_.optionFlags |= bwflags::alwaysLinkReport;
  linked("none.html", {});
  wizardtest::ScriptedHooks hooks;
  // The function is asked about a link before it is added to the report, and the answer 0 keeps it
  // out.
  hooks.functions[u"onLinkReportAdding"] = [](HookVariables &v) { v.set(u"olra_add", HookValue::ofInteger(0)); };
  job_.hooks = &hooks;
  job_.functionsLoaded = true;
  linked("refused.html", {{"http://x/bad", 3}});
  compile();
  const std::string page = read("report-1.html");
  EXPECT_NE(page.find("0 links extracted; 0 bad, 0 warning, 0 good, 0 not checked, 0 excluded, 0 in this link report"),
            std::string::npos)
      << page;
  // A refused link stays in the counts of extracted and bad links; only the last number, the links
  // in this report, falls to 0.
  EXPECT_NE(page.find("1 link extracted; 1 bad, 0 warning, 0 good, 0 not checked, 0 excluded, 0 in this link report"),
            std::string::npos);
  const std::string xml = read("report-1.xml");
  // The refused target's XML has an empty link report; the one without links none.
  EXPECT_NE(xml.find("<linkreport>\r\n</linkreport>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<linkreport>"), xml.rfind("<linkreport>"));
  // Without the switch neither has a link report.
  job_.optionFlags &= ~bwflags::alwaysLinkReport;
  compile();
  EXPECT_EQ(read("report-2.html").find("linksummary"), std::string::npos);
}

// One line per link per linking document, its occurrences in parentheses; the headings count the lines listed.
TEST_F(CannedLinks, TheMasterLinkReportCountsEachLinkOnceWhateverTheFormats) {
  job_.optionFlags2 |= bwflags2::masterLinkReport;
  // The same bad address three times in one document makes one line with "(3)", and its use in
  // other.html a second line without a number. So the heading says 2, not 4 for the occurrences or
  // 1 for the address.
  linked("page.html", {{"http://x/bad", 3}, {"http://x/bad", 3}, {"http://x/bad", 3}, {"http://y/warn", 4}});
  linked("other.html", {{"http://x/bad", 3}});
  compile();
  const std::string page = read("report_MLR.html");
  EXPECT_NE(page.find("Bad Links (2)</a></h2>"), std::string::npos) << page;
  EXPECT_NE(page.find("Warning Links (1)</a></h2>"), std::string::npos);
  EXPECT_NE(page.find("page.html</a>) (3)</span></li>"), std::string::npos) << page;
  EXPECT_NE(page.find("other.html</a>)</span></li>"), std::string::npos);
  EXPECT_NE(read("report_MLR.xml").find("numtimes=\"3\""), std::string::npos);
  EXPECT_TRUE(xmlParses(dir_ + "/report_MLR.xml"));
}

// A local link's entry names the page that holds it, by the page's address, not the link itself.
TEST_F(CannedLinks, TheMasterLinkReportNamesThePageOfALocalLink) {
  job_.optionFlags2 |= bwflags2::masterLinkReport;
  // The link is the address of a local file, as the page's own address is, so a mix-up of the two
  // would show in the entry.
  const std::string missing = "file://" + dir_ + "/missing.png";
  linked("page.html", {{missing, 3}});
  compile();
  const std::string page = read("report_MLR.html");
  EXPECT_NE(page.find("Bad Links (1)</a></h2>"), std::string::npos) << page;
  EXPECT_NE(page.find("(linked from <a href=\"file://" + dir_ + "/page.html\">" + dir_ + "/page.html</a>)"),
            std::string::npos)
      << page;
  EXPECT_NE(read("report_MLR.xml").find("linkedfrom=\"" + dir_ + "/page.html\""), std::string::npos);
}

} // namespace
