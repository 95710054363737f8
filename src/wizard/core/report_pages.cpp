/*
 * Derives the file names of a report's pages and decides how many pages there are and which
 * targets get a section. A name grows from the job's report base path, a tail, number or
 * user-given name for the page, and the extension of the HTML or XML report file. The functions
 * read the job's options and counters at the time of the call, so a link and the file it leads to
 * agree as long as these stay unchanged between calls.
 */
#include "wizard/core/report_pages.h"

#include "wizard/core/batch_job.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/job_run.h"

#include <string_view>

namespace {

// A name of a user function for a page: a plain file name, nothing that leads out of the report's folder.
bool plainFileName(std::u16string_view name) {
  return !name.empty() && name != u"." && name != u".." && name.find(u'/') == std::u16string_view::npos &&
         name.find(u'\\') == std::u16string_view::npos;
}

} // namespace

StrStore makeReportPageFilename(BatchWizardJobClass &job, int64_t page, int32_t format, uint32_t bits) {
  static const struct {
    int64_t page;
    const char16_t *anchor;
    const char16_t *tail;
  } specials[] = {{-2, u"#masterlinkreport", u"_MLR"},
                  {-3, u"#importantmsgs", u"_imsgs"},
                  {-4, u"#duppagetitlereport", u"_DPT"},
                  {-5, u"#dupmetadescreport", u"_DMD"},
                  {-6, u"#bymessagereport", u"_bymsg"}};
  const char16_t *tail = nullptr;
  for (const auto &special : specials)
    if (special.page == page) {
      // An anchor needs no file, so it is given even when the job has no report path.
      if ((bits & reportname::anchors) && !(job.optionFlags & bwflags::multiplePageReport))
        return StrStore(special.anchor);
      tail = special.tail;
    }
  StrStore name;
  if (job.reportBasePath.isEmpty()) return name;
  const int64_t slash = job.reportBasePath.findLastChar(u'/');
  const std::u16string_view basePath = job.reportBasePath.view();
  const std::u16string_view base =
      (bits & reportname::withoutFolder) ? basePath.substr(static_cast<size_t>(slash + 1)) : basePath;
  const StrStore extension = extensionOf(format == reportname::xml ? job.xmlReportFileName : job.reportFileName);
  auto withExtension = [&extension](StrStore &text) -> StrStore & {
    if (!extension.isEmpty()) text.appendChar(u'.').appendStore(extension);
    return text;
  };
  name.appendUnicodeString(base);
  if (bits & reportname::pattern) return withExtension(name.appendChar(u'*'));
  if (page >= 1) {
    const HookValue names = jobValue(job, u"report.filenames");
    // The page number itself is the index: page 3 needs at least four elements, and element 0 is
    // not used.
    if (names.kind == HookValue::Kind::array && static_cast<uint64_t>(page) < names.elements.size()) {
      const HookValue &given = names.elements[static_cast<size_t>(page)];
      if (given.kind == HookValue::Kind::text && plainFileName(given.text)) {
        name.clear();
        if (!(bits & reportname::withoutFolder))
          name.appendUnicodeString(basePath.substr(0, static_cast<size_t>(slash + 1)));
        name.appendUnicodeString(given.text);
        return withExtension(name);
      }
    }
    // With the base path out/run, page 2 and the extension html, the name is out/run-2.html.
    return withExtension(name.appendChar(u'-').appendInt64(page));
  }
  if (page == -2 && !(linkChecking(job) && (job.optionFlags2 & bwflags2::masterLinkReport))) return StrStore();
  if (tail) name.appendText(tail);
  return withExtension(name);
}

int64_t countPages(const BatchWizardJobClass &job) {
  const int64_t perPage = job.options.reportsperpage > 0 ? job.options.reportsperpage : 1;
  if (job.reportPageCounter == 0) return 1;
  // Rounds up and adds the summary page: a counter of 11 with 5 per page gives 10 / 5 + 2 = 4, a
  // counter of 10 gives 9 / 5 + 2 = 3.
  return (static_cast<int64_t>(job.reportPageCounter) - 1) / perPage + 2;
}

bool isTargetReported(BatchWizardJobClass &job, const BatchWizTargetClass &target) {
  const bool problems = target.errors > 0 || target.warnings > 0 || target.badLinks > 0;
  if ((!(job.optionFlags & bwflags::reportOnlyWithProblems) || problems) &&
      !(target.targetflags2 & (targetflag2::dropFailedDownload | targetflag2::failed)))
    return true;
  // A target refused above, even a failed one, can still get a section through its spelling or
  // link results.
  if (job.tool == 8 && (target.misspellings > 0 || target.repeatedWords > 0)) return true;
  return !target.links.empty() && linkChecking(job) &&
         (target.badLinks > 0 || (job.optionFlags & bwflags::alwaysLinkReport));
}
