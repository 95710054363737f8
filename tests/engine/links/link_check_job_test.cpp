// The link-check job of the engine library, run as a host runs it (QNBRunJob with the link-check job type): its
// progress messages, its failures, a stop, and what hosts may do while it runs. The library's clock, pauses and
// progress messages are replaced through its test hook, so no test waits for the job's timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/api/config_class.h"
#include "engine/api/host_services.h"
#include "engine/exports/test_hook/test_hook.h"
#include "engine/api/engine_exports.h"
#include "engine/api/library_host.h"

using apitest::EngineExports;

namespace {

using TestHook = int64_t (*)(int32_t, void *, void *);

struct Posted {
  int64_t window;
  int32_t message;
  int32_t percent;
  std::u16string text;
};

std::mutex g_mutex;
std::vector<Posted> g_posted;
std::vector<std::u16string> g_dispatched; // links the fault probe was asked about
std::u16string g_failingLink;             // its dispatch fails
bool g_failJob = false;                   // the job body fails
bool g_holdJob = false;                   // the job body waits until released
std::condition_variable g_released;
std::atomic<uint64_t> g_now{5000000};

void recordPost(int64_t window, int32_t message, int32_t percent, const char16_t *text) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_posted.push_back({window, message, percent, text});
}

int32_t probe(const char16_t *link, int32_t step) {
  std::unique_lock<std::mutex> lock(g_mutex);
  if (step == 1) {
    g_released.wait(lock, [] { return !g_holdJob; });
    return g_failJob ? 1 : 0;
  }
  g_dispatched.emplace_back(link);
  return g_failingLink == link ? 1 : 0;
}

// Every reading of the clock is a second later.
uint64_t tick() { return g_now.fetch_add(1000); }

void noPause(uint32_t) {}

std::vector<uint32_t> g_pauses;
void recordPause(uint32_t milliseconds) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_pauses.push_back(milliseconds);
}

class LinkCheckJob : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(hook, nullptr);
    HostServices *services = nullptr;
    ASSERT_EQ(hook(BRDTestHostServices, nullptr, &services), 0);
    host = services;
    saved = *host;
    host->postLinkCheckMessage = recordPost;
    hook(BRDTestSetSleeper, reinterpret_cast<void *>(noPause), nullptr);
    hook(BRDTestSetTickSource, reinterpret_cast<void *>(tick), nullptr);
    hook(BRDTestSetLinkFaultProbe, reinterpret_cast<void *>(probe), nullptr);
    {
      std::lock_guard<std::mutex> lock(g_mutex);
      g_posted.clear();
      g_dispatched.clear();
      g_failingLink.clear();
      g_failJob = g_holdJob = false;
    }
    ASSERT_EQ(api.setInteger3(16001, 0), 0);
    configuration = api.getNewHandle(0x21);
    ASSERT_GE(configuration, 0);
    // Offline: the job takes and dispatches its links, and no request leaves the machine.
    auto *config = apitest::libraryHandleObject<ConfigClass>(configuration);
    ASSERT_NE(config, nullptr);
    config->network.networkFlags |= 0x20000;
    dialogs.take();
  }
  void TearDown() override {
    release();
    api.setFlag2(26000, 0x1, 0);
    api.setInteger3(16001, 0);
    api.freeHandle(configuration, 0);
    hook(BRDTestSetLinkFaultProbe, nullptr, nullptr);
    hook(BRDTestSetTickSource, nullptr, nullptr);
    hook(BRDTestSetSleeper, reinterpret_cast<void *>(noPause), nullptr);
    *host = saved;
  }

  // A link-check job with its host window and message number as the job's first two lines (none when empty).
  int64_t linkCheckJob(const char16_t *window, const char16_t *message) {
    const int64_t job = api.getNewHandle(2);
    api.setInteger(job, 5001, 7);
    if (window) api.setString(job, 8002, window);
    if (message) api.setString(job, 8002, message);
    return job;
  }
  // Runs a job and waits until it ended.
  void runToTheEnd(const char16_t *window = u"4242", const char16_t *message = u"1025") {
    ASSERT_EQ(api.runJob(0, configuration, linkCheckJob(window, message), 1), 0);
    EXPECT_EQ(api.getInteger3EZ(16002), 0);
  }
  void release() {
    {
      std::lock_guard<std::mutex> lock(g_mutex);
      g_holdJob = false;
    }
    g_released.notify_all();
    api.getInteger3EZ(16007); // waits for the job's end
  }
  std::vector<int32_t> percents() {
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<int32_t> out;
    for (const Posted &p : g_posted) out.push_back(p.percent);
    return out;
  }

  TestHook hook = apitest::engineExport<TestHook>("BRDTestHook");
  HostServices *host = nullptr;
  HostServices saved;
  EngineExports api;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
};

TEST_F(LinkCheckJob, AnEmptyQueuePostsItsLastPercentAndTheEnd) {
  runToTheEnd();
  std::lock_guard<std::mutex> lock(g_mutex);
  ASSERT_EQ(g_posted.size(), 2u);
  EXPECT_EQ(g_posted[0].percent, 99);
  EXPECT_EQ(g_posted[0].text, u"-LinkCheckMessage 99");
  EXPECT_EQ(g_posted[1].percent, 101);
  EXPECT_EQ(g_posted[1].text, u"-LinkCheckMessage 101");
  EXPECT_EQ(g_posted[1].window, 4242);
  EXPECT_EQ(g_posted[1].message, 1025);
}

TEST_F(LinkCheckJob, ProgressFollowsTheLinksTakenAndNeverReaches100) {
  for (const char16_t *link : {u"http://example.com/1", u"http://example.com/2", u"http://example.com/3",
                               u"http://example.com/4"})
    ASSERT_EQ(api.setString3(17002, link), 0);
  runToTheEnd();
  EXPECT_EQ(percents(), (std::vector<int32_t>{25, 50, 75, 99, 101}));
  std::lock_guard<std::mutex> lock(g_mutex);
  EXPECT_EQ(g_dispatched.size(), 4u);
}

TEST_F(LinkCheckJob, WithoutAHostWindowNothingIsPosted) {
  ASSERT_EQ(api.setString3(17002, u"http://example.com/1"), 0);
  runToTheEnd(nullptr, nullptr);
  EXPECT_TRUE(percents().empty());
  std::lock_guard<std::mutex> lock(g_mutex);
  EXPECT_EQ(g_dispatched.size(), 1u);
}

TEST_F(LinkCheckJob, AFailedDispatchIsShownAndTheJobGoesOn) {
  for (const char16_t *link : {u"http://example.com/1", u"http://example.com/2", u"http://example.com/3"})
    ASSERT_EQ(api.setString3(17002, link), 0);
  g_failingLink = u"http://example.com/2";
  runToTheEnd();
  const auto shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Link Checker Exception in DLL");
  EXPECT_EQ(shown[0].content.rfind(u"Exception 2012111603 (v26.0200): ", 0), 0u);
  std::lock_guard<std::mutex> lock(g_mutex);
  EXPECT_EQ(g_dispatched.size(), 3u);
}

TEST_F(LinkCheckJob, AJobWhoseThreadFailsStillEndsAndTheNextOneRuns) {
  g_failJob = true;
  runToTheEnd();
  auto shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].content.rfind(u"Exception 2011031503 (v26.0200): ", 0), 0u);
  EXPECT_EQ(percents(), std::vector<int32_t>{101});
  g_failJob = false;
  ASSERT_EQ(api.setString3(17002, u"http://example.com/after"), 0);
  runToTheEnd();
  std::lock_guard<std::mutex> lock(g_mutex);
  EXPECT_EQ(g_dispatched, std::vector<std::u16string>{u"http://example.com/after"});
}

TEST_F(LinkCheckJob, WhileAJobRuns) {
  ASSERT_EQ(api.setString3(17002, u"http://example.com/waiting1"), 0);
  ASSERT_EQ(api.setString3(17002, u"http://example.com/waiting2"), 0);
  g_holdJob = true;
  ASSERT_EQ(api.runJob(0, configuration, linkCheckJob(u"4242", u"1025"), 0), 0);
  EXPECT_EQ(api.getInteger3EZ(16002), 1);
  // Only held links may be added; the set cannot be emptied.
  EXPECT_EQ(api.setString3(17002, u"http://example.com/new"), -3);
  EXPECT_EQ(api.setString3(17005, u"http://example.com/new"), -3);
  auto shown = dialogs.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].content, apitest::dllErrorContent(u"QNBSetString3W", u"cannot add a link while link check is "
                                                                           u"running unless \"EX\" commands are used"));
  EXPECT_EQ(api.setInteger3(16001, 0), -5);
  dialogs.take();
  EXPECT_EQ(api.getInteger3EZ(16012), 0); // two links, both waiting
  EXPECT_GE(api.setString3(17008, u"http://example.com/held"), 0); // a held link answers its index
  EXPECT_NE(api.getInteger5EZW(25026, u"http://example.com/held") & 0x800, 0);
  EXPECT_EQ(api.getInteger3EZ(16012), 1);
  // Released, the held link waits too; the count of links done does not go down.
  ASSERT_EQ(api.setFlag6(39000, 2, 0x800, 0), 0);
  EXPECT_EQ(api.getInteger3EZ(16012), 1);
  // The settings of another configuration do not replace the running job's.
  const int64_t other = api.getNewHandle(0x21);
  EXPECT_EQ(api.setInteger(other, 4016, 1), 0);
  // A stop: the waiting links leave the queue, to be checked again by a later job.
  ASSERT_EQ(api.setFlag2(26000, 0x1, 1), 0);
  release();
  EXPECT_EQ(api.getInteger3EZ(16002), 0);
  api.freeHandle(other, 0);
  for (const char16_t *link : {u"http://example.com/waiting1", u"http://example.com/held"}) {
    const int64_t flags = api.getInteger5EZW(25026, link);
    EXPECT_NE(flags & 0x40000000, 0); // recheck
    EXPECT_EQ(flags & 0x20000, 0);    // no longer queued
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  EXPECT_TRUE(g_dispatched.empty());
}

TEST_F(LinkCheckJob, HttpsLinksWhileHttpsCheckingIsOff) {
  auto *config = apitest::libraryHandleObject<ConfigClass>(configuration);
  ASSERT_NE(config, nullptr);
  const std::u16string off = u"HTTPS link checking not enabled in Vizavodod Uzazaz Options.";
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    ASSERT_EQ(api.setInteger3(16001, 0), 0);
    if (on) config->linkChecking.flags |= 0x8;
    else config->linkChecking.flags &= ~0x8u;
    ASSERT_EQ(api.setString3(17002, u"https://example.com/s"), 0);
    runToTheEnd();
    const char16_t *note = api.getString5(24001, u"https://example.com/s");
    EXPECT_EQ(note && off == note, !on);
    EXPECT_EQ(api.getInteger5EZW(25000, u"https://example.com/s"), 1);
    EXPECT_EQ(std::u16string(api.getString5(24000, u"https://example.com/s")), u"[not checked]");
  }
}

TEST_F(LinkCheckJob, TheWaitTimeIsAPauseAfterEachLinkTaken) {
  auto *config = apitest::libraryHandleObject<ConfigClass>(configuration);
  ASSERT_NE(config, nullptr);
  config->linkChecking.waitTime = 1000;
  ASSERT_EQ(api.setString3(17002, u"http://example.com/1"), 0);
  ASSERT_EQ(api.setString3(17002, u"http://example.com/2"), 0);
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_pauses.clear();
  }
  hook(BRDTestSetSleeper, reinterpret_cast<void *>(recordPause), nullptr);
  runToTheEnd();
  hook(BRDTestSetSleeper, reinterpret_cast<void *>(noPause), nullptr);
  std::lock_guard<std::mutex> lock(g_mutex);
  EXPECT_EQ(std::count(g_pauses.begin(), g_pauses.end(), 1000u), 2);
}

} // namespace
