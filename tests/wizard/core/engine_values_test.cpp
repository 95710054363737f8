// What the Batch Wizard's options and targets ask of the engine library that ./run loads (with the compiled default
// configuration): the index of the Validate tool's job subtype, and the job and result handles a target keeps after
// its run.
#include "support/test_env.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/loaded_engine.h"
#include "wizard/core/wizard_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using wizardtest::loadedEngine;
using wizardtest::LoadedEngine;

namespace {

WizardEngine engineOf(LoadedEngine &loaded) {
  WizardEngine engine;
  engine.api = &loaded.api;
  engine.configHandle = loaded.config;
  return engine;
}

// Validates a small page with errors and keeps the job and result handles on the target, as a run leaves them.
void runKeepingHandles(BatchWizTargetClass &target, const std::string &path) {
  const EngineApi &api = *target.job->engine.api;
  testenv::writeFile(path, "<!DOCTYPE html><html><head><title>t</title></head><body><p><b>x</p></body></html>\n");
  target.target = StrStore(u16::fromUtf8(path));
  target.jobHandle = api.QNBGetNewHandle(2);
  ASSERT_GE(target.jobHandle, 0);
  ASSERT_EQ(api.QNBSetInteger(target.jobHandle, 5001, 6), 0);
  ASSERT_EQ(api.QNBSetStringW(target.jobHandle, 8000, target.target.c_str()), 0);
  ASSERT_EQ(api.QNBSetInteger(target.jobHandle, 5000, 1), 0);
  ASSERT_EQ(api.QNBSetFlag(target.jobHandle, 2000, 0x2, 1), 0);
  target.resultHandle = api.QNBRunJob(0, target.job->engine.configHandle, target.jobHandle, 0);
  ASSERT_GE(target.resultHandle, 0);
}

} // namespace

TEST(BatchWizardEngineValues, JobSubtypeIndex) {
  LoadedEngine &loaded = loadedEngine();
  ASSERT_TRUE(loaded.bound);
  const WizardEngine engine = engineOf(loaded);
  struct Case {
    const char16_t *subtype;
    int32_t index;
  } cases[] = {
      {u"full (ALL message types)", 0}, // the default configuration's one subtype, in another case
      {u"Errors only", -1},             // the options' default, which that configuration does not list
      {u"", -1},
  };
  for (const Case &c : cases) {
    BatchWizClass options;
    options.jobSubtypeIndex = 5;
    options.jobsubtype = StrStore(c.subtype);
    options.refresh(optionsrefresh::jobSubtype, engine);
    EXPECT_EQ(options.jobSubtypeIndex, c.index) << wizardtest::narrow(c.subtype);
  }
  BatchWizClass options;
  options.jobsubtype = StrStore(u"Full (all message types)");
  options.refresh(optionsrefresh::jobSubtype, engine);
  EXPECT_EQ(options.jobSubtypeIndex, 0);
  options.refresh(optionsrefresh::jobSubtype, WizardEngine());
  EXPECT_EQ(options.jobSubtypeIndex, -1);

  // What 1 empties the report lists and leaves the index alone; 3 does both.
  options.reportLists[0].push_back(StrStore(u"<tr>"));
  options.reportLists[1].push_back(StrStore(u"<li>"));
  options.jobSubtypeIndex = 7;
  options.refresh(optionsrefresh::reportLists, engine);
  EXPECT_TRUE(options.reportLists[0].empty());
  EXPECT_TRUE(options.reportLists[1].empty());
  EXPECT_EQ(options.jobSubtypeIndex, 7);
  options.reportLists[0].push_back(StrStore(u"<tr>"));
  options.refresh(optionsrefresh::reportLists | optionsrefresh::jobSubtype, engine);
  EXPECT_TRUE(options.reportLists[0].empty());
  EXPECT_EQ(options.jobSubtypeIndex, 0);
}

// After its run a target has the engine shrink its job and result, which stay readable; releasing the target frees
// its handles once, and the target's own destruction frees nothing more.
TEST(BatchWizardEngineValues, CompactAndReleaseTheHandlesOfARun) {
  LoadedEngine &loaded = loadedEngine();
  ASSERT_TRUE(loaded.bound);
  BatchWizardJobClass job;
  job.engine = engineOf(loaded);
  const EngineApi &api = loaded.api;
  const int64_t before = api.QNBGetNumberOfHandles();
  {
    auto target = std::make_unique<BatchWizTargetClass>(&job);
    target->targetflags |= targetflag::file;
    runKeepingHandles(*target, testenv::freshDir("compact") + "/page.html");
    const int64_t errors = api.QNBGetIntegerEZ(target->resultHandle, 6000);
    ASSERT_GT(errors, 0);
    const int64_t held = api.QNBGetNumberOfHandles();
    EXPECT_GT(held, before);

    target->compactAfterRun();
    EXPECT_EQ(api.QNBGetNumberOfHandles(), held);
    EXPECT_EQ(api.QNBGetIntegerEZ(target->resultHandle, 6000), errors);

    target->release();
    EXPECT_EQ(target->jobHandle, -1);
    EXPECT_EQ(target->resultHandle, -1);
    EXPECT_EQ(api.QNBGetNumberOfHandles(), before);
  }
  EXPECT_EQ(api.QNBGetNumberOfHandles(), before);
}

namespace {

// An engine that records the integers set on its handles and the handles freed.
std::vector<std::string> engineCalls;
EngineApi recordingEngine() {
  EngineApi api;
  api.QNBSetInteger = [](int64_t handle, int32_t id, int32_t value) -> int32_t {
    engineCalls.push_back("set " + std::to_string(handle) + " " + std::to_string(id) + "=" + std::to_string(value));
    return 0;
  };
  api.QNBFreeHandle = [](int64_t handle, int32_t) -> int64_t {
    engineCalls.push_back("free " + std::to_string(handle));
    return handle;
  };
  return api;
}

} // namespace

// The job handle is shrunk as a job and the result handle as a result; a target without handles asks nothing; only
// release frees them, releaseWork keeps them.
TEST(BatchWizardEngineValues, WhichHandleGetsWhichValue) {
  const EngineApi api = recordingEngine();
  BatchWizardJobClass job;
  job.engine.api = &api;
  engineCalls.clear();
  {
    BatchWizTargetClass none(&job);
    none.compactAfterRun();
  }
  EXPECT_TRUE(engineCalls.empty());
  BatchWizTargetClass target(&job);
  target.jobHandle = 11;
  target.resultHandle = 12;
  target.compactAfterRun();
  target.releaseWork();
  target.release();
  target.release();
  const std::vector<std::string> expected = {"set 11 5009=1", "set 12 6021=1", "free 11", "free 12"};
  EXPECT_EQ(engineCalls, expected);
}
