#pragma once
// The pages of a run's report: the file name of each page (the root page, the numbered target pages, and the
// special pages: -2 Master Link Report, -3 Important Messages, -4 Duplicate Page Titles, -5 Duplicate Meta
// Descriptions, -6 By Message), the names that user functions give numbered pages ($_JOB report.filenames), the
// number of pages and which targets get a section.
#include <cstdint>

#include "base/str_store.h"

class BatchWizardJobClass;
class BatchWizTargetClass;

namespace reportname {
inline constexpr int32_t html = 1;
inline constexpr int32_t xml = 2;
inline constexpr uint32_t withoutFolder = 0x1;
inline constexpr uint32_t pattern = 0x2; // the pattern of all pages ("base*.ext")
inline constexpr uint32_t anchors = 0x4; // a special page of a single-page report is an anchor in the root page
} // namespace reportname

// The file name of a page in a format (reportname::html or xml) with the bits of reportname. A name that user
// functions give a numbered page is taken only as a plain file name in the report's folder (no folder of its own,
// not "." or ".."); another falls back to the page's own name.
StrStore makeReportPageFilename(BatchWizardJobClass &job, int64_t page, int32_t format, uint32_t bits);
// The pages of a multiple-page report with the summary page (1 when no target has a page).
int64_t countPages(const BatchWizardJobClass &job);
// Whether a processed target gets a section in the report.
bool isTargetReported(BatchWizardJobClass &job, const BatchWizTargetClass &target);
