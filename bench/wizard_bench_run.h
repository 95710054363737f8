#pragma once
// What the Batch Wizard benchmarks share: the engine library loaded as the wizard's host loads it, with the build's
// default configuration, and one timed run of a job over a target list on the calling thread.
#include <chrono>
#include <cstdint>

#include "host/engine_api.h"
#include "platform/dynamic_library.h"
#include "platform/text.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/job_run.h"

namespace wizardbench {

// Loads the engine library into api and a configuration handle with the default configuration into config: 0, or 2
// when the library cannot be bound, 3 when the configuration does not load (the benchmarks' exit statuses).
inline int loadEngine(EngineApi &api, int64_t &config) {
  void *library = dynlib::open(u16::fromUtf8(BRD_ENGINE_SO));
  if (!library || resolveEngineExports(library, api) != 0) return 2;
  config = api.QNBGetNewHandle(0x21);
  api.QNBSetStringW(config, 7010, u16::fromUtf8(BRD_DEFAULT_CONFIGURATION).c_str());
  return api.QNBHTMLConfiguration(0, config, 0x2000 | 0x800000) == 1 ? 0 : 3;
}

// Sets the job up on the options and runs it over list; the seconds the run took.
inline double runTimed(BatchWizardJobClass &job, BatchWizTargetList &list, const BatchWizClass &options) {
  job.setUp(options, nullptr);
  const auto start = std::chrono::steady_clock::now();
  TBatchJobThread control(job, list);
  control.Execute();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace wizardbench
