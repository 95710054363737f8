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

std::string page(const std::string &title, const std::string &body) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
         "</title>\n</head>\n<body>\n" + body + "\n</body>\n</html>\n";
}

class ReportRunTest : public LoopbackRunTest {
protected:
  static void SetUpTestSuite() { startServers("report-run"); }
};

TEST_F(ReportRunTest, AFolderAndAUrlGiveAReportOfValidPagesThatLinkToOneAnother) {
  const std::string site = *folder + "/site", out = *folder + "/out";
  std::filesystem::create_directories(site);
  std::filesystem::create_directories(out);
  testenv::writeFile(site + "/clean.html", page("Clean", "<p>Fine.</p>"));
  testenv::writeFile(site + "/errors.html", page("Errors", "<p>Unclosed <i>italic</p>\n<p>\"&amp; <b>x</p>"));
  testenv::writeFile(site + "/obsolete.html", page("Obsolete", "<p align=\"center\">Aligned</p>"));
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
  BatchReportCompiler compiler([&opened](const StrStore &path) { opened.push_back(u16::toUtf8(path.view())); });
  run.job.reportCompiler = &compiler;
  ASSERT_NE(run.add(site, inserthow::folder), nullptr);
  ASSERT_NE(run.add(server->url('a', "/file/remote.html"), inserthow::url), nullptr);
  run.run();

  EXPECT_EQ(opened, std::vector<std::string>{out + "/report.html"}) << run.sink.dump();
  {
    std::lock_guard<std::timed_mutex> hold(run.job.importantLock);
    EXPECT_TRUE(run.job.importantMessages.empty()) << run.sink.dump();
  }
  EXPECT_TRUE(std::filesystem::exists(out + "/report.css")) << run.sink.dump();
  std::vector<std::string> pages;
  for (const auto &entry : std::filesystem::directory_iterator(out)) pages.push_back(entry.path().string());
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
      const proc::RunResult parsed = proc::run({u"xmllint", u"--noout", u16::fromUtf8(path)}, options);
      EXPECT_EQ(parsed.exitCode, 0) << parsed.errorOutput;
    }
  }
  // Four documents at two a page: pages 1 and 2, the summary and the four special pages of a validation.
  EXPECT_EQ(html, 7u);
  const std::string summary = testenv::readFile(out + "/report.html");
  EXPECT_NE(summary.find("remote.html"), std::string::npos);
  EXPECT_NE(summary.find("<link rel=\"stylesheet\" href=\"report.css\""), std::string::npos);

  // A link check of the report folder, over the links between its pages only.
  JobOnTargets check;
  check.options.tool = 7;
  check.listOptions.checkonlylinkstrings = StrStore(u"report*");
  ASSERT_NE(check.add(out, inserthow::folder), nullptr);
  check.run();
  EXPECT_EQ(check.job.totalBadLinks, 0) << check.sink.dump();
  bool checked = false;
  for (const std::u16string &line : check.sink.texts())
    checked = checked || (line.starts_with(u"Number of links in link cache: ") &&
                          !line.starts_with(u"Number of links in link cache: 0 "));
  EXPECT_TRUE(checked) << check.sink.dump();
}

} // namespace
