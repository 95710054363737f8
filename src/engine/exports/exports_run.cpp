// Running a job.
#include "engine/exports/export_guard.h"
#include "engine/exports/exports.h"
#include "engine/api/job_run.h"

BRD_EXPORT int64_t QNBRunJob(int64_t ownerWindow, int64_t configuration, int64_t job, int32_t flags) {
  // A run that ended in an exception counts as a failed run.
  return runExport(u"QNBRunJob", -7, [&] { return runJob(ownerWindow, configuration, job, flags); });
}
