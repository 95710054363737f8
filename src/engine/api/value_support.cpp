/*
 * Resolves handles to engine objects and applies or reads the job values that need more than a
 * plain copy, so that the value exports share one rule for each.
 */
#include "engine/api/value_support.h"

#include "base/encoding_detect.h"
#include "base/string_array.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"

ZazuverivBaseClass *lookupHandleObject(int64_t handle) {
  if (!engineLazyInit()) return nullptr;
  // The table is tested on its own, because a successful start does not by itself promise one.
  HandleTable *table = engineHandleTable();
  return table ? table->lookup(handle) : nullptr;
}

void setJobCodePage(JobClass &job, int32_t codePage) {
  job.settings.value5008 = codePage;
  if (isUnicodeCodePage(codePage))
    job.settings.jobFlags |= settings::jobUnicodeDocument;
  else
    job.settings.jobFlags &= ~settings::jobUnicodeDocument;
}

void setJobBomKind(JobClass &job, int32_t value) {
  uint32_t &flags = job.settings.jobFlags3;
  flags &= ~uint32_t{1 | 2 | 4};
  // The lowest bit wins: value 6 sets 2 and leaves 4 clear.
  if (value & 1)
    flags |= 1;
  else if (value & 2)
    flags |= 2;
  else if (value & 4)
    flags |= 4;
  else if (value & 8)
    flags |= 8;
}

void getJobErrorText(const JobClass &job, StrStore &out) {
  out.clear();
  if (job.settings.errors.hasError()) job.settings.errors.appendText(out);
  if (!job.errorList) return;
  for (uint64_t i = 0; i < job.errorList->count(); ++i) {
    const StrStore &entry = job.errorList->textAt(i);
    // Skipped before the separator is added, so empty entries leave no doubled "; ".
    if (entry.isEmpty()) continue;
    if (!out.isEmpty()) out.appendText(u"; ");
    out.appendStore(entry);
  }
}
