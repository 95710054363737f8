// A run's report end to end: a folder of pages and a URL target of the loopback server through the engine library
// that ./run loads, the pages written and opened, each page valid by the command line processor, and a link check of
// the report folder finding every link between its pages.
#include "platform/text.h"
#include "wizard/core/command_line_counts.h"
#include "wizard/core/job_on_targets.h"
#include "wizard/core/loopback_run_test.h"
#include "wizard/core/report_compiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using wizardtest::JobOnTargets;
using wizardtest::LoopbackRunTest;

// Title and body go in as raw markup, so callers write references themselves where they need them.
// The frame has a doctype, language, charset and title, which leaves the body as the place for
// deliberate mistakes.
std::string page(const std::string &title, const std::string &body) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
         "</title>\n</head>\n<body>\n" + body + "\n</body>\n</html>\n";
}

// The servers start once for the whole suite, and its tests share them. The duplicate title test
// further down needs no server and so does without this fixture.
class ReportRunTest : public LoopbackRunTest {
protected:
  static void SetUpTestSuite() { startServers("report-run"); }
};

TEST_F(ReportRunTest, AFolderAndAUrlGiveAReportOfValidPagesThatLinkToOneAnother) {
  // The output folder is a sibling of the site, not inside it, so the report's pages cannot become
  // targets of the run that writes them.
  const std::string site = *folder + "/site", out = *folder + "/out";
  std::filesystem::create_directories(site);
  std::filesystem::create_directories(out);
  testenv::writeFile(site + "/clean.html", page("Clean", "<p>Fine.</p>"));
  testenv::writeFile(site + "/errors.html", page("Errors", "<p>Unclosed <i>italic</p>\n<p>\"&amp; <b>x</p>"));
  testenv::writeFile(site + "/obsolete.html", page("Obsolete", "<p align=\"center\">Aligned</p>"));
  // Written under the folder's "files" directory and fetched below as /file/remote.html, so this
  // page reaches the run as a URL and not as part of the site folder.
  testenv::writeFile(*folder + "/files/remote.html", page("Remote", "<p><b>Bold</p>"));

  JobOnTargets run;
  // The editor's default options: both formats, the report's style sheet that the build writes beside the
  // configuration, a report of several pages.
  run.options.flags2 |= bwflags2::htmlAndXml;
  run.options.reportsperpage = 2;
  run.options.externalcssfilename = StrStore(u16::fromUtf8(
      std::filesystem::path(BRD_DEFAULT_CONFIGURATION).parent_path().string() + "/batchreporttemplate.css"));
  run.listOptions.htmlreportfilename = StrStore(u16::fromUtf8(out + "/report.html"));
  std::vector<std::string> opened;
  // The callback records the path instead of opening anything. It holds a reference to the vector,
  // which is therefore declared before the compiler and outlives it.
  BatchReportCompiler compiler([&opened](const StrStore &path) { opened.push_back(u16::toUtf8(path.view())); });
  // The job gets the address of a local object, so the compiler must be attached before run.run()
  // and stay alive until it returns.
  run.job.reportCompiler = &compiler;
  ASSERT_NE(run.add(site, inserthow::folder), nullptr);
  ASSERT_NE(run.add(server->url('a', "/file/remote.html"), inserthow::url), nullptr);
  run.run();

  // One opening is expected, of the HTML summary, although the run writes several pages in two
  // formats.
  EXPECT_EQ(opened, std::vector<std::string>{out + "/report.html"}) << run.sink.dump();
  {
    // The messages are read under the job's own lock, and the block releases it before the slower
    // checks on the files.
    std::lock_guard<std::timed_mutex> hold(run.job.importantLock);
    EXPECT_TRUE(run.job.importantMessages.empty()) << run.sink.dump();
  }
  EXPECT_TRUE(std::filesystem::exists(out + "/report.css")) << run.sink.dump();
  std::vector<std::string> pages;
  for (const auto &entry : std::filesystem::directory_iterator(out)) pages.push_back(entry.path().string());
  // Directory iteration has no specified order; sorting keeps the order of reported failures the
  // same from run to run.
  std::sort(pages.begin(), pages.end());
  size_t html = 0;
  for (const std::string &path : pages) {
    SCOPED_TRACE(path);
    if (path.ends_with(".html")) {
      ++html;
      EXPECT_EQ(wizardtest::commandLineCounts(path).first, 0) << testenv::readFile(path);
    } else if (path.ends_with(".xml")) {
      proc::RunOptions options;
      options.timeoutMs = 60000;
      // With --noout xmllint prints no document, only its complaints, and exits with a non-zero
      // code when the file is not well-formed.
      const proc::RunResult parsed = proc::run({u"xmllint", u"--noout", u16::fromUtf8(path)}, options);
      EXPECT_EQ(parsed.exitCode, 0) << parsed.errorOutput;
    }
  }
  // Four documents at two a page: pages 1 and 2, the summary and the four special pages of a validation.
  EXPECT_EQ(html, 7u);
  // The summary has to name the URL target, and it links the style sheet by a relative name, which
  // works because report.css lies in the same folder.
  const std::string summary = testenv::readFile(out + "/report.html");
  EXPECT_NE(summary.find("remote.html"), std::string::npos);
  EXPECT_NE(summary.find("<link rel=\"stylesheet\" href=\"report.css\""), std::string::npos);

  // A link check of the report folder, over the links between its pages only.
  JobOnTargets check;
  // A separate job, so that neither the targets nor the options of the first run carry over into
  // the check.
  check.options.tool = 7;
  check.listOptions.checkonlylinkstrings = StrStore(u"report*");
  ASSERT_NE(check.add(out, inserthow::folder), nullptr);
  check.run();
  EXPECT_EQ(check.job.totalBadLinks, 0) << check.sink.dump();
  // Zero bad links would also be the result of a check that looked at no links, so the log must
  // hold a cache line whose number is not 0.
  bool checked = false;
  for (const std::u16string &line : check.sink.texts())
    checked = checked || (line.starts_with(u"Number of links in link cache: ") &&
                          !line.starts_with(u"Number of links in link cache: 0 "));
  EXPECT_TRUE(checked) << check.sink.dump();
}

TEST_F(ReportRunTest, LinkCheckingGivesLinkReportsTheMasterLinkReportAndTheDuplicateTitles) {
  const std::string site = *folder + "/linked", out = *folder + "/linked-out";
  std::filesystem::create_directories(site);
  std::filesystem::create_directories(out);
  // Written with references, so the source page keeps a well-formed title while the title's
  // characters are those of a closing tag and a script element. A report that decoded them without
  // escaping them again would contain a live script.
  const std::string hostileTitle = "&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;";
  // The last path segment decodes to an img tag with an onerror handler. It comes back as the text
  // after the 404 status, which the assertions on the pages look for.
  const std::string broken = server->url('a', "/s/404/%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E");
  // Here %22%3E%3C decodes to a quote, a closing and an opening angle bracket, so the content type
  // would end an attribute early if it were written unescaped.
  const std::string typed = server->url('a', "/type/text/html%22%3E%3Cb/x");
  testenv::writeFile(site + "/a.html", page(hostileTitle, "<p><a href=\"" + broken + "\">broken</a> <a href=\"" +
                                                              server->url('a', "/slow/300/200") + "\">slow</a> <a href=\"" +
                                                              typed + "\">typed</a></p>"));
  testenv::writeFile(site + "/b.html", page(hostileTitle, "<p><a href=\"" + broken + "\">broken again</a></p>"));
  // This has to come before the run: results left in the cache by earlier checks could otherwise
  // stand in for answers from the server.
  ASSERT_EQ(wizardtest::emptyLinkCache(), 0); // an empty link cache

  JobOnTargets run;
  run.options.flags |= bwflags::linkChecking | bwflags::listOkLinks;
  run.options.flags2 |= bwflags2::htmlAndXml;
  run.options.externalcssfilename = StrStore(u16::fromUtf8(
      std::filesystem::path(BRD_DEFAULT_CONFIGURATION).parent_path().string() + "/batchreporttemplate.css"));
  run.listOptions.htmlreportfilename = StrStore(u16::fromUtf8(out + "/report.html"));
  BatchReportCompiler compiler([](const StrStore &) {});
  run.job.reportCompiler = &compiler;
  ASSERT_NE(run.add(site, inserthow::folder), nullptr);
  run.run();

  const std::string mlr = testenv::readFile(out + "/report_MLR.html");
  EXPECT_NE(mlr.find("Bad Links (2)"), std::string::npos) << mlr;
  // The two searches belong together: the escaped form must be present and the raw tag absent. The
  // second alone would also pass on a page that left the text out.
  EXPECT_NE(mlr.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos) << mlr;
  EXPECT_EQ(mlr.find("<img src=x"), std::string::npos);
  const std::string titles = testenv::readFile(out + "/report_DPT.html");
  // The number counts titles, not pages: a.html and b.html share one title, which gives 1.
  EXPECT_NE(titles.find("Duplicate Page Titles (1)"), std::string::npos) << titles;
  // The title's characters (its references decoded), escaped once.
  EXPECT_NE(titles.find("&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos) << titles;
  // This sequence would appear if the title were escaped without first decoding its references.
  EXPECT_EQ(titles.find("&amp;lt;"), std::string::npos) << titles;
  EXPECT_EQ(titles.find("<script>alert"), std::string::npos);
  // The pages are joined so that the searches do not depend on which page holds which target. A
  // second page is optional, but with none at all the strings stay empty and the searches below
  // fail.
  std::string pages, xmlPages;
  for (const char *name : {"report-1", "report-2"})
    if (std::filesystem::exists(out + "/" + name + ".html")) {
      pages += testenv::readFile(out + "/" + name + ".html");
      xmlPages += testenv::readFile(out + "/" + name + ".xml");
    }
  EXPECT_NE(pages.find("<span class=\"linkstatus badlinkstatus\">"), std::string::npos) << pages;
  EXPECT_NE(pages.find("<span class=\"linkstatus badlinkstatus\">404 - &lt;img src=x onerror=alert(1)&gt;"),
            std::string::npos)
      << pages;
  // The server's Content-Type, written as an attribute.
  EXPECT_NE(xmlPages.find("contenttype=\"text/html&quot;&gt;&lt;b\""), std::string::npos) << xmlPages;
  // The markup carried in by titles, status text and content type must not break any page, so
  // every HTML and XML file in the folder is checked, not just those searched above.
  for (const auto &entry : std::filesystem::directory_iterator(out)) {
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    if (path.ends_with(".html")) {
      EXPECT_EQ(wizardtest::commandLineCounts(path).first, 0) << testenv::readFile(path);
    } else if (path.ends_with(".xml")) {
      proc::RunOptions options;
      options.timeoutMs = 60000;
      const proc::RunResult parsed = proc::run({u"xmllint", u"--noout", u16::fromUtf8(path)}, options);
      EXPECT_EQ(parsed.exitCode, 0) << parsed.errorOutput;
    }
  }
  // The report lists the broken address itself; the report* pattern limits this check to links
  // between the pages, so the expected count is still zero.
  JobOnTargets check;
  check.options.tool = 7;
  check.listOptions.checkonlylinkstrings = StrStore(u"report*");
  ASSERT_NE(check.add(out, inserthow::folder), nullptr);
  check.run();
  EXPECT_EQ(check.job.totalBadLinks, 0) << check.sink.dump();
}

// Titles and descriptions compare by their characters: a dash written as a named reference, as itself and as a
// numeric reference is one title, and a title is escaped once in the report.
TEST(DuplicateTitles, ReferencesAreDecodedBeforeTheyAreComparedAndEscapedOnce) {
  const std::string site = testenv::freshDir("dup-titles") + "/site";
  const std::string out = site + "-out";
  std::filesystem::create_directories(site);
  std::filesystem::create_directories(out);
  // All three spell U+2014: by name, as its three UTF-8 bytes, and as decimal 8212, which is
  // hexadecimal 2014. The space after \x94 ends the escape; a B directly behind it would be read
  // as another hexadecimal digit.
  const char *dashes[] = {"A &mdash; B", "A \xE2\x80\x94 B", "A &#8212; B"};
  for (int i = 0; i < 3; ++i)
    testenv::writeFile(site + "/dash" + std::to_string(i) + ".html",
                       "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                           std::string(dashes[i]) + "</title>\n<meta name=\"description\" content=\"Tom &amp; Jerry\">\n"
                           "</head>\n<body>\n<p>x</p>\n</body>\n</html>\n");
  JobOnTargets run;
  // Both duplicate checks are switched on by flag, and link checking is not set here.
  run.options.flags2 |= bwflags2::duplicateTitles | bwflags2::duplicateDescriptions;
  run.listOptions.htmlreportfilename = StrStore(u16::fromUtf8(out + "/report.html"));
  BatchReportCompiler compiler([](const StrStore &) {});
  run.job.reportCompiler = &compiler;
  ASSERT_NE(run.add(site, inserthow::folder), nullptr);
  run.run();
  const std::string titles = testenv::readFile(out + "/report_DPT.html");
  EXPECT_NE(titles.find("Duplicate Page Titles (1)"), std::string::npos) << titles;
  // Whatever the spelling in the source, the report shows the dash as the character itself.
  EXPECT_NE(titles.find("Title: \"A \xE2\x80\x94 B\""), std::string::npos) << titles;
  // One title in the count and all three file names on the page show that the spellings were taken
  // as a single group.
  for (int i = 0; i < 3; ++i) EXPECT_NE(titles.find("dash" + std::to_string(i) + ".html"), std::string::npos) << titles;
  const std::string descriptions = testenv::readFile(out + "/report_DMD.html");
  // The ampersand is decoded for comparison and escaped again on output, so it appears as one
  // reference; the next search rules out a doubled one.
  EXPECT_NE(descriptions.find("Description: \"Tom &amp; Jerry\""), std::string::npos) << descriptions;
  EXPECT_EQ(descriptions.find("&amp;amp;"), std::string::npos) << descriptions;
}

} // namespace
