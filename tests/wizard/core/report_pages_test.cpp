// The file names of a report's pages, with the names that user functions give numbered pages, the number of pages
// and which targets get a section.
#include "platform/text.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/report_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Base path and file names agree on the folder /r and the stem "report", so the expected names
// below can be read off them: stem, page suffix, extension. Each test builds its own instance and
// changes its flags freely.
struct PagesJob {
  BatchWizardJobClass job;
  PagesJob() {
    job.reportBasePath.setString(u"/r/report");
    job.reportFileName.setString(u"/r/report.html");
    job.xmlReportFileName.setString(u"/r/report.xml");
    job.optionFlags |= bwflags::multiplePageReport;
  }
};

TEST(ReportPages, EachPageHasItsFileName) {
  PagesJob pages;
  // The array index is the page number. Page 1 takes "one", while "zero" is not used, since page 0
  // keeps the report's own file name.
  pages.job.jobVariables.set(
      u"report.filenames",
      HookValue::ofArray({HookValue::ofText(u"zero"), HookValue::ofText(u"one"), HookValue::ofText(u"../out"),
                          HookValue::ofText(u"a/b"), HookValue::ofInteger(4)}));
  struct Case {
    int64_t page;
    int32_t format;
    uint32_t bits;
    const char16_t *name;
  };
  // Page 12 lies past the five entries of the array and falls back to the numbered form, as do
  // pages 2 to 4, whose entries are refused.
  const Case cases[] = {
      {0, reportname::html, 0, u"/r/report.html"},
      {-1, reportname::html, 0, u"/r/report.html"},
      {0, reportname::xml, 0, u"/r/report.xml"},
      {1, reportname::html, 0, u"/r/one.html"}, // named by a user function, in the report's folder
      {1, reportname::html, reportname::withoutFolder, u"one.html"},
      {2, reportname::html, 0, u"/r/report-2.html"}, // a name that leaves the folder is not taken
      {3, reportname::xml, 0, u"/r/report-3.xml"},
      {4, reportname::html, 0, u"/r/report-4.html"}, // not a text
      {12, reportname::html, reportname::withoutFolder, u"report-12.html"},
      {-2, reportname::html, 0, u""}, // no Master Link Report without link checking
      {-3, reportname::html, 0, u"/r/report_imsgs.html"},
      {-4, reportname::html, 0, u"/r/report_DPT.html"},
      {-5, reportname::xml, 0, u"/r/report_DMD.xml"},
      {-6, reportname::html, 0, u"/r/report_bymsg.html"},
      {-6, reportname::html, reportname::anchors, u"/r/report_bymsg.html"}, // a multiple-page report: its own page
      {0, reportname::html, reportname::pattern, u"/r/report*.html"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.name) + " page " + std::to_string(c.page));
    EXPECT_EQ(makeReportPageFilename(pages.job, c.page, c.format, c.bits).view(), std::u16string_view(c.name));
  }
  // The table above expected an empty name for page -2; with the variable and the flag both set,
  // it gets one.
  pages.job.jobVariables.set(u"linkcheck", HookValue::ofInteger(1));
  pages.job.optionFlags2 |= bwflags2::masterLinkReport;
  EXPECT_EQ(makeReportPageFilename(pages.job, -2, reportname::html, 0).view(), u"/r/report_MLR.html");
  // The anchors bit matters only once the report is a single page: the section is then a fragment
  // of that page instead of a file.
  pages.job.optionFlags &= ~bwflags::multiplePageReport;
  EXPECT_EQ(makeReportPageFilename(pages.job, -3, reportname::html, reportname::anchors).view(), u"#importantmsgs");
  pages.job.reportBasePath.clear();
  EXPECT_EQ(makeReportPageFilename(pages.job, 1, reportname::html, 0).view(), u"");
}

TEST(ReportPages, ThePagesOfAMultiplePageReport) {
  PagesJob pages;
  // One summary page plus the reported targets divided by ten, rounded up: 25 gives 1 + 3 = 4, and
  // 10 still fits on one page, giving 2.
  pages.job.options.reportsperpage = 10;
  const struct {
    uint64_t reported;
    int64_t pages;
  } cases[] = {{0, 1}, {1, 2}, {10, 2}, {11, 3}, {25, 4}};
  for (const auto &c : cases) {
    pages.job.reportPageCounter = c.reported;
    EXPECT_EQ(countPages(pages.job), c.pages) << c.reported;
  }
}

TEST(ReportPages, WhichTargetsGetASection) {
  PagesJob pages;
  const StrStore name(u"/r/page.html");
  std::unique_ptr<BatchWizTargetClass> made =
      BatchWizTargetClass::create(nullptr, &name, nullptr, nullptr, createhow::noListItem);
  ASSERT_NE(made, nullptr);
  BatchWizTargetClass &target = *made;
  target.errors = target.warnings = 0;
  EXPECT_TRUE(isTargetReported(pages.job, target));
  pages.job.optionFlags |= bwflags::reportOnlyWithProblems;
  EXPECT_FALSE(isTargetReported(pages.job, target));
  // A bad link is a problem by itself, with errors and warnings at zero. It is reset afterwards so
  // that the next result does not depend on it.
  target.badLinks = 1;
  EXPECT_TRUE(isTargetReported(pages.job, target));
  target.badLinks = 0;
  // The two warnings do not earn a section while the failed flag is set. Both stay set to the end
  // of the test, so the later sections come from the misspelling and from the link report flag.
  target.warnings = 2;
  target.targetflags2 |= targetflag2::failed;
  EXPECT_FALSE(isTargetReported(pages.job, target));
  // A spell check reports its misspellings; link checking the links of a target without bad links when asked.
  pages.job.tool = 8;
  target.misspellings = 1;
  EXPECT_TRUE(isTargetReported(pages.job, target));
  // The misspelling is still counted on the target but no longer matters under this tool. The
  // target has one link and no bad ones, so only alwaysLinkReport brings its section back.
  pages.job.tool = 1;
  target.links.emplace_back();
  pages.job.jobVariables.set(u"linkcheck", HookValue::ofInteger(1));
  EXPECT_FALSE(isTargetReported(pages.job, target));
  pages.job.optionFlags |= bwflags::alwaysLinkReport;
  EXPECT_TRUE(isTargetReported(pages.job, target));
}

} // namespace
