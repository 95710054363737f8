// Copying the report's style sheets into the report's folder.
#include "wizard/core/report_styles.h"

#include <string>

#include "platform/fs.h"
#include "platform/fs_files.h"
#include "wizard/core/batch_job.h"

namespace {

// The texts of one kind of style sheet.
struct SheetTexts {
  const char16_t *extension;
  const char16_t *none;    // no source named
  const char16_t *missing; // + source + missingEnd
  const char16_t *missingEnd;
  const char16_t *itself; // + source + itselfEnd
  const char16_t *itselfEnd;
  const char16_t *failed; // + source + "\" to \"" + destination + failedEnd
  const char16_t *failedEnd;
  const char16_t *copied; // + source + "\" to \"" + destination + copiedEnd
  const char16_t *copiedEnd;
};

// The values fill SheetTexts by position, so their order has to follow the order of its fields. A
// new field needs a text at the same place in both tables.
constexpr SheetTexts cssTexts = {
    u".css",
    u"No external CSS file specified. Falling back to using the internal default CSS instead.",
    u"External CSS file \"",
    u"\" cannot be accessed. Does it exist? Falling back to using the internal default CSS instead.",
    u"Not copying external CSS file \"",
    u"\" to itself but still using this external stylesheet.",
    u"Failed to copy external CSS file \"",
    u"\". Falling back to using the internal default CSS instead.",
    u"Successfully copied external CSS file \"",
    u"\". Using this external stylesheet.",
};

constexpr SheetTexts xslTexts = {
    u".xsl",
    u"The option to use an XSL file is set, but no XSL file is specified.",
    u"The XSL file \"",
    u"\" cannot be accessed. Does it exist?",
    u"Not copying the XSL file \"",
    u"\" to itself but still using it.",
    u"Failed to copy the XSL file \"",
    u"\".",
    u"Successfully copied the XSL file \"",
    u"\".",
};

// The copy; the name the report links to (the destination without its folder), empty when it uses its own style.
StrStore copySheet(BatchWizardJobClass &job, const StrStore &source, const SheetTexts &texts) {
  // Governs only the two success messages; the failures below are reported whatever the verbosity.
  const bool verbose = (job.options.flags & bwflags::verbosityMaximum) != 0;
  // The copy takes the report's own base name, not the source's: base path "/out/site" with ".css"
  // gives "/out/site.css", whatever the source file is called.
  std::u16string destination(job.reportBasePath.view());
  destination += texts.extension;
  if (source.isEmpty()) {
    job.progress_AddLine(texts.none, 1, progressflag::error);
    return {};
  }
  const std::u16string from(source.view());
  if (!fs::exists(from)) {
    job.progress_AddLine(texts.missing + from + texts.missingEnd, 1, progressflag::error);
    return {};
  }
  // The paths are compared as text. Equal paths skip the copy but still go on to the return below,
  // so the report links to the file already in place.
  if (from == destination) {
    if (verbose) job.progress_AddLine(texts.itself + from + texts.itselfEnd, 3, progressflag::plain);
  } else if (!fs::copyFile(from, destination)) {
    job.progress_AddLine(texts.failed + from + u"\" to \"" + destination + texts.failedEnd, 1, progressflag::error);
    return {};
  } else if (verbose) {
    job.progress_AddLine(texts.copied + from + u"\" to \"" + destination + texts.copiedEnd, 3, progressflag::plain);
  }
  // "/out/site.css" becomes "site.css", a link relative to the report's folder. Without a slash
  // the whole destination is already the bare name.
  const size_t slash = destination.rfind(u'/');
  return StrStore(slash == std::u16string::npos ? destination : destination.substr(slash + 1));
}

} // namespace

// The result is assigned even on failure, so a name left from an earlier call is cleared to empty.
void copyReportStyleSheet(BatchWizardJobClass &job) {
  job.styleSheetName =
      copySheet(job,
                job.listOptions.htmlreportcssfilename.isEmpty() ? job.options.externalcssfilename
                                                                : job.listOptions.htmlreportcssfilename,
                cssTexts);
}

// No option is tested here, and an empty source is logged as an error, so call this only when an
// XSL style sheet is wanted.
void copyReportXslSheet(BatchWizardJobClass &job) {
  job.xslSheetName = copySheet(job, job.options.entxslstylesheet, xslTexts);
}
