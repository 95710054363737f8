#pragma once
// A Batch Wizard job over a list of targets, run on the calling thread with the engine library that ./run loads and
// the compiled default configuration; its progress lines are recorded.
#include "platform/text.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/job_run.h"
#include "wizard/core/loaded_engine.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/wizard_test_support.h"

#include <string>

namespace wizardtest {

struct JobOnTargets {
  BatchWizClass options;
  batchwizclass2 listOptions;
  BatchWizTargetList list;
  BatchWizardJobClass job;
  RecordingSink sink;

  JobOnTargets() {
    options.setDefaults();
    job.progressSink = &sink;
    job.engine.api = &loadedEngine().api;
    job.engine.configHandle = loadedEngine().config;
  }
  BatchWizTargetClass *add(const std::string &text, uint16_t how) {
    StrStore target;
    target.appendUnicodeString(::u16::fromUtf8(text));
    return insertTarget(nullptr, &list, &target, nullptr, how, &options);
  }
  void run() {
    job.setUp(options, &listOptions);
    TBatchJobThread control(job, list);
    control.Execute();
  }
  const BatchWizTargetClass *target(const std::string &text) const {
    for (size_t i = 0; i < list.size(); ++i)
      if (list.at(i)->target.view() == ::u16::fromUtf8(text)) return list.at(i);
    return nullptr;
  }
};

} // namespace wizardtest
