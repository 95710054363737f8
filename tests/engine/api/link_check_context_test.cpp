// The link-check run context, the binding of an engine's run links by handle numbers and the start of a link check.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>

#include "api_test_support.h"
#include "base/exception.h"
#include "base/string_array.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/job_run.h"
#include "engine/api/link_check_context.h"
#include "engine/api/result_class.h"

namespace {

class LinkCheckContextTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(engineLazyInit());
    freeHandle(0, 1);
    configurationHandle = newHandle(newConfiguration | newNotDefault);
    jobHandle = newHandle(newJob);
    configuration = static_cast<ConfigClass *>(engineHandleTable()->lookup(configurationHandle));
    job = static_cast<JobClass *>(engineHandleTable()->lookup(jobHandle));
    ASSERT_NE(job, nullptr);
  }
  void TearDown() override {
    EngineGlobals &globals = *engineGlobals();
    globals.linkCheckRunContext.reset();
    globals.runningLinkChecks.store(0);
    freeHandle(0, 1);
  }

  apitest::AreasGuard guard;
  int64_t configurationHandle = -1;
  int64_t jobHandle = -1;
  ConfigClass *configuration = nullptr;
  JobClass *job = nullptr;
};

TEST_F(LinkCheckContextTest, FiltersAreSplitOnlyWhenTheyAreOn) {
  configuration->linkChecking.excludeFilter.setString(u"a;;b;");
  configuration->linkChecking.alwaysBadFilter.setString(u"bad");
  configuration->linkChecking.flags &= ~0x4u;
  std::unique_ptr<LinkCheckRunContext> context = makeLinkCheckRunContext(*configuration, nullptr, false);
  EXPECT_EQ(context->excludeFilters, nullptr);
  EXPECT_EQ(context->alwaysBadFilters, nullptr);
  EXPECT_EQ(context->alwaysGoodFilters, nullptr);
  context.reset();

  configuration->linkChecking.flags |= 0x4;
  configuration->linkChecking.waitTime = 250;
  configuration->linkChecking.httpTimeoutSeconds = 12;
  context = makeLinkCheckRunContext(*configuration, nullptr, false);
  ASSERT_NE(context->excludeFilters, nullptr);
  EXPECT_EQ(context->excludeFilters->count(), 2u);
  EXPECT_EQ(apitest::utf8(context->excludeFilters->textAt(1).view()), "b");
  EXPECT_EQ(context->alwaysBadFilters->count(), 1u);
  EXPECT_EQ(context->alwaysGoodFilters->count(), 0u);
  EXPECT_EQ(context->waitTime, 250);
  EXPECT_EQ(context->httpTimeoutSeconds, 12);
  EXPECT_EQ(context->responseTimeFastMs, 1000);
  EXPECT_EQ(context->eventTokenIndex, -2); // no configuration database
  EXPECT_EQ(configuration->lockCount.load(), 0); // made without lock
  context.reset();
}

TEST_F(LinkCheckContextTest, TheConfigurationGivesTheSwitchesAndIsLockedOnce) {
  configuration->linkChecking.flags = 0x10; // DNS records, no recheck
  configuration->network.networkFlags = 0x20000;    // offline
  configuration->linkChecking.maxDnsThreads = 3;
  configuration->linkChecking.flags2 = 0x77;
  LinkCheckRunContext context;
  context.attachConfiguration(configuration, true);
  context.attachConfiguration(configuration, true); // the same again: nothing
  EXPECT_EQ(configuration->lockCount.load(), 1);
  EXPECT_FALSE(context.recheckBadLinks);
  EXPECT_TRUE(context.dnsRecordChecks);
  EXPECT_TRUE(context.offlineMode);
  EXPECT_EQ(context.maxDnsThreads, 3);
  EXPECT_EQ(context.linkFlags2, 0x77u);
  EXPECT_EQ(context.configurationHandle(), configurationHandle);

  context.attachConfiguration(nullptr, false);
  EXPECT_EQ(configuration->lockCount.load(), 0);
  EXPECT_EQ(context.configurationHandle(), -1);
}

TEST_F(LinkCheckContextTest, TheJobGivesItsNumbersAndTheContextOwnsIt) {
  job->document.addLineText(StrStore(u"12345678901"), 0);
  job->document.addLineText(StrStore(u"42"), 0);
  job->settings.jobFlags = 0x10000; // this job does not recheck bad links
  configuration->linkChecking.flags = 0x20;
  std::unique_ptr<LinkCheckRunContext> context = makeLinkCheckRunContext(*configuration, job, true);
  EXPECT_EQ(context->firstJobNumber, 12345678901);
  EXPECT_EQ(context->secondJobNumber, 42);
  EXPECT_FALSE(context->recheckBadLinks);
  EXPECT_EQ(job->lockCount.load(), 1);

  // The host asks for the job to be freed while the context holds it: the free waits for the release.
  EXPECT_EQ(freeHandle(jobHandle, 0), jobHandle);
  EXPECT_NE(engineHandleTable()->lookup(jobHandle), nullptr);
  context.reset();
  EXPECT_EQ(engineHandleTable()->lookup(jobHandle), nullptr);
  EXPECT_EQ(configuration->lockCount.load(), 0);
}

TEST_F(LinkCheckContextTest, ReplacingKeepsTheContextOfTheSameConfiguration) {
  EngineGlobals &globals = *engineGlobals();
  replaceLinkCheckRunContext(configuration);
  LinkCheckRunContext *first = globals.linkCheckRunContext.get();
  ASSERT_NE(first, nullptr);
  replaceLinkCheckRunContext(configuration);
  EXPECT_EQ(globals.linkCheckRunContext.get(), first);
  first->runFlags |= LinkCheckRunContext::rebuild;
  replaceLinkCheckRunContext(configuration);
  EXPECT_NE(globals.linkCheckRunContext, nullptr);
  EXPECT_EQ(globals.linkCheckRunContext->runFlags & LinkCheckRunContext::rebuild, 0u);
  replaceLinkCheckRunContext(nullptr);
  EXPECT_EQ(globals.linkCheckRunContext, nullptr);

  // A context goes with its configuration.
  replaceLinkCheckRunContext(configuration);
  freeHandle(configurationHandle, 0);
  EXPECT_EQ(globals.linkCheckRunContext, nullptr);
}

// --- starting a link check ---------------------------------------------------------------------------------------

// A link checker whose threads start (with the answer given) and are not run; it remembers the last context.
struct StartingLinkChecks : LinkCheckArea {
  explicit StartingLinkChecks(bool starts) : starts(starts) {}
  bool startLinkCheck(LinkCheckRunContext *context) override {
    started = context;
    return starts;
  }
  bool starts;
  LinkCheckRunContext *started = nullptr;
};

TEST_F(LinkCheckContextTest, ALinkCheckStartsOnItsThread) {
  EngineGlobals &globals = *engineGlobals();
  static StartingLinkChecks links(true); // registered until the fixture's guard goes
  links.started = nullptr;
  guard.use(links);
  LinkCheckRunContext *const &g_started = links.started;
  globals.engineFlags.fetch_or(EngineGlobals::abortLinkChecks);
  EXPECT_EQ(runJobCheckLinks(configuration, jobHandle, 0), 0);
  EXPECT_EQ(g_started, globals.linkCheckRunContext.get());
  ASSERT_NE(g_started, nullptr);
  EXPECT_EQ(g_started->job, job);
  EXPECT_EQ(job->lockCount.load(), 1);
  EXPECT_EQ(configuration->lockCount.load(), 1);
  EXPECT_EQ(globals.runningLinkChecks.load(), 1);
  EXPECT_EQ(globals.engineFlags.load() & EngineGlobals::abortLinkChecks, 0u);

  // While it runs, a second link-check job is given back freed.
  const int64_t second = newHandle(newJob);
  EXPECT_EQ(runJobCheckLinks(configuration, second, 0), 1);
  EXPECT_EQ(engineHandleTable()->lookup(second), nullptr);
}

TEST_F(LinkCheckContextTest, ALinkCheckThatCannotStartFreesItsJob) {
  EngineGlobals &globals = *engineGlobals();
  static StartingLinkChecks links(false); // registered until the fixture's guard goes
  guard.use(links);
  EXPECT_THROW(runJobCheckLinks(configuration, jobHandle, 0), Exception);
  EXPECT_EQ(globals.runningLinkChecks.load(), 0);
  EXPECT_EQ(globals.linkCheckRunContext, nullptr);
  EXPECT_EQ(engineHandleTable()->lookup(jobHandle), nullptr);

  // A context left over from before is an error.
  const int64_t another = newHandle(newJob);
  globals.linkCheckRunContext = makeLinkCheckRunContext(*configuration, nullptr, false);
  EXPECT_THROW(runJobCheckLinks(configuration, another, 0), Exception);
}

TEST_F(LinkCheckContextTest, ABusyLinkCacheStartsNothingAndLeavesTheJob) {
  EngineGlobals &globals = *engineGlobals();
  std::unique_lock<std::timed_mutex> busy(globals.linkCacheLock);
  int32_t answer = 5;
  std::thread caller([&] { answer = runJobCheckLinks(configuration, jobHandle, 0); });
  caller.join();
  EXPECT_EQ(answer, 0);
  EXPECT_NE(engineHandleTable()->lookup(jobHandle), nullptr);
  EXPECT_EQ(globals.linkCheckRunContext, nullptr);
  busy.unlock();

  // Without a configuration the job is freed and -1 returned.
  EXPECT_EQ(runJobCheckLinks(nullptr, jobHandle, 0), -1);
  EXPECT_EQ(engineHandleTable()->lookup(jobHandle), nullptr);
}

// The shutdown frees the handles in slot order: a job that goes before the configuration whose context holds it is
// not touched again when the context goes with the configuration. Runs in a process of its own.
TEST(LinkCheckContextShutdown, TheContextOutlivesNoneOfItsHandles) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static StartingLinkChecks links(true);
        registerUpperAreas(UpperAreas{nullptr, nullptr, nullptr, &links});
        if (!engineLazyInit()) std::exit(1);
        freeHandle(0, 1);
        const int64_t job = newHandle(newJob);
        const int64_t configuration = newHandle(newConfiguration);
        auto *object = static_cast<ConfigClass *>(engineHandleTable()->lookup(configuration));
        if (runJobCheckLinks(object, job, 0) != 0) std::exit(2);
        engineShutdown(ShutdownWait::never);
        std::exit(engineHandleTable() ? 3 : 0);
      },
      testing::ExitedWithCode(0), "");
}

} // namespace
