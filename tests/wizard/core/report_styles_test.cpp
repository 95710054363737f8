// The report's copies of its style sheets, made when a run sets up its report files.
#include "platform/fs.h"
#include "platform/fs_files.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/job_on_targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using wizardtest::JobOnTargets;

std::u16string wide(const std::string &text) { return u16::fromUtf8(text); }

TEST(ReportStyles, TheStyleSheetsAreCopiedBesideTheReport) {
  const std::string dir = testenv::freshDir("report-styles");
  const std::string css = dir + "/mine.css", xsl = dir + "/mine.xsl", report = dir + "/out/report";
  testenv::writeFile(css, "p { color: red; }\n");
  testenv::writeFile(xsl, "<xsl:stylesheet/>\n");
  testenv::writeFile(dir + "/page.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head><body>"
                                         "<p>x</p></body></html>\n");
  std::filesystem::create_directories(dir + "/out");
  struct Case {
    const char *name;
    std::string css; // the external style sheet option
    bool xml;        // the XML report with its XSL style sheet too
    std::u16string line;
    const char *copiedName; // the name the report links to; "" for its own style
  };
  const Case cases[] = {
      {"copied", css, false,
       u"Successfully copied external CSS file \"" + wide(css) + u"\" to \"" + wide(report) +
           u".css\". Using this external stylesheet.",
       "report.css"},
      {"itself", report + ".css", false,
       u"Not copying external CSS file \"" + wide(report) +
           u".css\" to itself but still using this external "
           u"stylesheet.",
       "report.css"},
      {"missing", dir + "/none.css", false,
       u"External CSS file \"" + wide(dir) +
           u"/none.css\" cannot be accessed. Does it exist? Falling back to using the internal default CSS instead.",
       ""},
      {"unnamed", "", false, u"No external CSS file specified. Falling back to using the internal default CSS instead.",
       ""},
      {"xsl", css, true, u"Successfully copied the XSL file \"" + wide(xsl) + u"\" to \"" + wide(report) + u".xsl\".",
       "report.css"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one report path, so the copy left by the case before is deleted first.
    // Otherwise the existence check below could pass on an old file.
    fs::removeFile(wide(report + ".css"));
    // In this case source and destination are the same path, and the removal above has just
    // deleted it, so it is written again before the run.
    if (std::string(c.name) == "itself") testenv::writeFile(report + ".css", "p {}\n");
    JobOnTargets run;
    run.options.flags |= bwflags::verbosityMaximum;
    // The names of the copies derive from this one: out/report.html gives out/report.css and
    // out/report.xsl.
    run.options.htmlreportfilename.setString(wide(report + ".html").c_str());
    run.options.externalcssfilename.setString(wide(c.css).c_str());
    if (c.xml) {
      run.options.flags2 |= bwflags2::htmlAndXml | bwflags2::attachXsl;
      run.options.entxslstylesheet.setString(wide(xsl).c_str());
    }
    run.add(dir + "/page.html", inserthow::file);
    run.run();
    EXPECT_TRUE(run.sink.has(c.line)) << run.sink.dump();
    // The job keeps the bare file name rather than the path, since the sheet lies in the report's
    // own folder. It is empty when the run falls back to the internal style.
    EXPECT_EQ(u16::toUtf8(run.job.styleSheetName.view()), c.copiedName);
    if (*c.copiedName) {
      EXPECT_TRUE(fs::exists(wide(report + ".css")));
    }
    if (c.xml) {
      EXPECT_EQ(u16::toUtf8(run.job.xslSheetName.view()), "report.xsl");
      EXPECT_EQ(testenv::readFile(report + ".xsl"), "<xsl:stylesheet/>\n");
    }
  }
  // This reads what the last case left. That case copies mine.css again, so the text is that of
  // mine.css and not the "p {}" written for the "itself" case. A case added at the end must copy
  // mine.css too, or this line has to change.
  EXPECT_EQ(testenv::readFile(report + ".css"), "p { color: red; }\n");
}

} // namespace
