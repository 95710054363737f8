// The engine state, the handle operations inside the engine and the engine's life (start-up and shutdown).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "api_test_support.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;

namespace {

// --- returned texts -----------------------------------------------------------------------------------------------

class EngineGlobalsTest : public testing::Test {
protected:
  static void SetUpTestSuite() { ASSERT_TRUE(engineLazyInit()); }
  EngineGlobals &globals() { return *engineGlobals(); }
};

TEST_F(EngineGlobalsTest, TheRingsKeepTheLast1024Texts) {
  EngineGlobals &g = globals();
  EXPECT_EQ(g.keepText(nullptr), nullptr);
  EXPECT_EQ(g.keepAnsiText(nullptr), nullptr);
  const char16_t *empty = g.keepText(u"");
  EXPECT_EQ(empty, g.keepStore(StrStore()));
  EXPECT_EQ(empty[0], 0);
  EXPECT_STREQ(g.keepAnsiText(u""), "");

  const uint64_t start = g.wideRingPosition;
  std::vector<const char16_t *> kept;
  for (int i = 0; i < 1025; ++i) {
    std::u16string text = u"text " + u16::fromUtf8(std::to_string(i));
    kept.push_back(g.keepText(text.c_str()));
  }
  EXPECT_EQ(g.wideRingPosition, (start + 1025) % EngineGlobals::ringSize);
  // The slot of the first text now holds the 1025th; the second is still valid.
  EXPECT_EQ(g.wideRing[start % EngineGlobals::ringSize], kept[1024]);
  EXPECT_EQ(utf8(kept[1]), "text 1");
  EXPECT_EQ(utf8(kept[1024]), "text 1024");
  EXPECT_EQ(g.wideRingPosition, (start + 1025) % EngineGlobals::ringSize); // empty texts took no slot
}

TEST_F(EngineGlobalsTest, AnsiTextsUseTheAnsiCodePage) {
  EXPECT_STREQ(globals().keepAnsiText(u"caf\u00e9 \u20ac \u4e00"), "caf\xe9 \x80 ?");
  StrStore store(u"store");
  EXPECT_EQ(utf8(globals().keepStore(store)), "store");
}

TEST_F(EngineGlobalsTest, CookieRequests) {
  EngineGlobals &g = globals();
  StrStore out;
  g.setCookie(u"a=1", u"http://example.com/");
  g.getCookies(u"http://example.com/page", out);
  EXPECT_EQ(utf8(out.view()), "a=1");
  g.setCookie(nullptr, u"x");        // nothing
  g.setCookie(u"b=2", nullptr);      // nothing
  g.getRequestCookies(u"http://example.com/", out);
  EXPECT_EQ(utf8(out.view()), "a=1");
  g.getCookies(nullptr, out);
  EXPECT_TRUE(out.isEmpty());
  g.setCookie(nullptr, u"*");        // forgets every cookie
  g.getCookies(u"http://example.com/", out);
  EXPECT_TRUE(out.isEmpty());
}

TEST_F(EngineGlobalsTest, BrowserPathIsLookedUpOnce) {
  EngineGlobals &g = globals();
  const StrStore &path = g.getBrowserPath();
  EXPECT_EQ(&path, &g.browserPath);
  if (!path.isEmpty()) {
    EXPECT_EQ(path.c_str()[0], u'/');
  }
}

// Waiting for link checks: the host's pump runs between the polls, and the end of the last check ends the wait.
TEST(EngineGlobalsWaitTest, WaitingForLinkChecksPumpsMessages) {
  apitest::ServicesGuard guard;
  static std::atomic<int> pumped{0};
  pumped = 0;
  engineServices().host.pumpMessages = [] { ++pumped; };
  EngineGlobals globals;
  globals.linkCheckStarted();
  globals.linkCheckStarted();
  std::thread checks([&] {
    while (pumped.load() < 2) std::this_thread::yield();
    globals.linkCheckEnded();
    while (pumped.load() < 3) std::this_thread::yield();
    globals.linkCheckEnded();
  });
  globals.waitForLinkChecks();
  checks.join();
  EXPECT_EQ(globals.runningLinkChecks.load(), 0);
  EXPECT_GE(pumped.load(), 3);
  globals.waitForLinkChecks(); // nothing runs: returns at once
}

TEST(EngineGlobalsWaitTest, IdleLinkChecking) {
  apitest::ServicesGuard guard;
  static int64_t inWork = 0;
  static int64_t pending = 0;
  engineServices().linkChecks.createLinkArray = [] { return reinterpret_cast<LinksArrayControlClass *>(new int(0)); };
  engineServices().linkChecks.destroyLinkArray = [](LinksArrayControlClass *links) {
    delete reinterpret_cast<int *>(links);
  };
  engineServices().linkChecks.linksInWork = [](const LinksArrayControlClass *) { return inWork; };
  engineServices().linkChecks.pendingCount = [](LinksArrayControlClass *, uint32_t) { return pending; };
  EngineGlobals globals;
  ASSERT_NE(globals.linkArray, nullptr);
  EXPECT_TRUE(globals.isLinkCheckIdle());
  globals.linkWorkCount = 1;
  EXPECT_FALSE(globals.isLinkCheckIdle());
  globals.linkWorkCount = 0;
  inWork = 2;
  EXPECT_FALSE(globals.isLinkCheckIdle());
  inWork = 0;
  pending = 1;
  EXPECT_FALSE(globals.isLinkCheckIdle());
  pending = 0;
}

// A temporary folder that cannot be had is said once, when the state is made; the engine goes on with its name.
TEST(EngineGlobalsTempTest, AMissingTemporaryFolderIsReported) {
  std::string blocker = testenv::freshDir("notemp") + "/file";
  testenv::writeFile(blocker, "x");
  std::string saved = std::getenv("TMPDIR");
  setenv("TMPDIR", (blocker + "/tmp").c_str(), 1);
  {
    apitest::DialogRecorder recorder;
    EngineGlobals globals;
    ASSERT_EQ(recorder.tasks.size(), 1u);
    const dialog::TaskDialogRequest &box = recorder.tasks[0];
    EXPECT_EQ(box.title, u"Brindle: Temporary Folder Does Not Exist");
    EXPECT_EQ(box.mainInstruction, u"This may cause miscellaneous problems and should be fixed.");
    std::string folder = utf8(folders::privateTempFolderPath());
    EXPECT_EQ(utf8(box.content), "The temporary folder \"" + folder + "\" does not exist.");
    EXPECT_EQ(box.icon, dialog::TaskIcon::error);
    EXPECT_EQ(utf8(globals.tempFolder.view()), folder);
  }
  setenv("TMPDIR", saved.c_str(), 1);
  apitest::DialogRecorder recorder;
  EngineGlobals globals;
  EXPECT_TRUE(recorder.tasks.empty());
  EXPECT_EQ(utf8(globals.tempFolder.view()), utf8(folders::privateTempFolderPath()));
}

// --- handles inside the engine ----------------------------------------------------------------------------------

class EngineHandlesTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(engineLazyInit());
    freeHandle(0, 1);
    ASSERT_EQ(numberOfHandles(), 0);
  }
  void TearDown() override { freeHandle(0, 1); }

  EngineGlobals &globals() { return *engineGlobals(); }
  ConfigClass *config(int64_t handle) {
    return static_cast<ConfigClass *>(engineHandleTable()->lookup(handle, ZazuverivBaseClass::kindConfiguration));
  }

  apitest::ServicesGuard guard;
  apitest::DialogRecorder recorder;
};

TEST_F(EngineHandlesTest, TheFirstConfigurationBecomesTheDefault) {
  int64_t notDefault = newHandle(newConfiguration | newNotDefault);
  EXPECT_EQ(globals().defaultConfigurationHandle, -1);
  EXPECT_TRUE(config(notDefault)->isNotDefault());
  int64_t first = newHandle(newConfiguration);
  int64_t second = newHandle(newConfiguration);
  EXPECT_EQ(globals().defaultConfigurationHandle, first);
  EXPECT_EQ(globals().defaultConfiguration, config(first));
  EXPECT_EQ(globals().linkCheckConfiguration, config(first));
  EXPECT_FALSE(config(second)->isNotDefault());

  freeHandle(first, 0);
  EXPECT_EQ(globals().defaultConfigurationHandle, -1);
  EXPECT_EQ(globals().linkCheckConfiguration, nullptr);
  int64_t third = newHandle(newConfiguration);
  EXPECT_EQ(third, first); // the freed slot
  EXPECT_EQ(globals().defaultConfigurationHandle, third);
  EXPECT_TRUE(recorder.tasks.empty());
}

TEST_F(EngineHandlesTest, DefaultConfigurationStore) {
  engineServices().configurationDatabase.create = [](ErrorInfo &) { return reinterpret_cast<CfgStore *>(new int(1)); };
  engineServices().configurationDatabase.destroy = [](CfgStore *store) { delete reinterpret_cast<int *>(store); };
  EXPECT_EQ(globals().getDefaultCfgStore(), nullptr);
  int64_t handle = newHandle(newConfiguration);
  EXPECT_EQ(globals().getDefaultCfgStore(), nullptr);
  config(handle)->manageStores(ConfigClass::makeStore);
  EXPECT_EQ(globals().getDefaultCfgStore(), config(handle)->store);
}

TEST_F(EngineHandlesTest, RegistryReadAndConfigurationLoad) {
  static int reads = 0;
  static int loads = 0;
  static int32_t readResult = 0;
  static int32_t loadResult = 0;
  reads = loads = 0;
  readResult = loadResult = 0;
  engineServices().options.readFromRegistry = [](ConfigClass &) {
    ++reads;
    return readResult;
  };
  engineServices().options.loadConfigurationFile = [](int64_t) {
    ++loads;
    return loadResult;
  };
  EXPECT_GE(newHandle(newConfiguration | newLoadConfiguration), 0); // 0x11: neither
  EXPECT_EQ(reads + loads, 0);
  EXPECT_GE(newHandle(newJob | newReadRegistry | newLoadConfiguration), 0); // not a configuration
  EXPECT_EQ(reads + loads, 0);
  EXPECT_GE(newHandle(newConfiguration | newReadRegistry), 0);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(loads, 0);
  EXPECT_GE(newHandle(newConfiguration | newReadRegistry | newLoadConfiguration), 0);
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(recorder.tasks.empty());

  const int64_t live = numberOfHandles();
  readResult = -1;
  EXPECT_EQ(newHandle(newConfiguration | newReadRegistry | newLoadConfiguration), -4);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(numberOfHandles(), live); // the new handle was freed again
  ASSERT_EQ(recorder.tasks.size(), 1u);
  EXPECT_EQ(utf8(recorder.tasks[0].content),
            "Brindle Professional v26.0200 DLL error in QNBGetNewHandle():\n\nQNBReadFromRegistry() failed");

  readResult = 0;
  loadResult = -2;
  EXPECT_EQ(newHandle(newConfiguration | newReadRegistry | newLoadConfiguration), -5);
  EXPECT_EQ(numberOfHandles(), live);
  ASSERT_EQ(recorder.tasks.size(), 2u);
  EXPECT_EQ(utf8(recorder.tasks[1].content), "Brindle Professional v26.0200 DLL error in QNBGetNewHandle():\n\n"
                                             "QNBHTMLConfiguration() failed loading configuration file");
}

TEST_F(EngineHandlesTest, HandleOperationCopiesOptions) {
  int64_t from = newHandle(newConfiguration);
  int64_t to = newHandle(newConfiguration | newNotDefault);
  int64_t job = newHandle(newJob);
  config(from)->validator.maximumErrors = 99;
  EXPECT_EQ(QNBHandleOperation(from, to, 0), 0);
  EXPECT_EQ(config(to)->validator.maximumErrors, 20);
  EXPECT_EQ(QNBHandleOperation(from, to, 1), 0);
  EXPECT_EQ(config(to)->validator.maximumErrors, 99);
  EXPECT_TRUE(recorder.tasks.empty());
  for (auto [a, b] : {std::pair<int64_t, int64_t>{from, job}, {job, to}, {-1, to}, {from, 500}}) {
    recorder.tasks.clear();
    EXPECT_EQ(QNBHandleOperation(a, b, 1), -1);
    ASSERT_EQ(recorder.tasks.size(), 1u);
    EXPECT_EQ(utf8(recorder.tasks[0].content),
              "Brindle Professional v26.0200 DLL error in QNBHandleOperation():\n\nbad handle");
  }
}

TEST_F(EngineHandlesTest, AConfigurationTakesItsRunContextWithIt) {
  static int destroyed = 0;
  destroyed = 0;
  engineServices().linkChecks.runContextConfiguration = [](const LinkCheckRunContext *context) {
    return *reinterpret_cast<const int64_t *>(context);
  };
  engineServices().linkChecks.destroyRunContext = [](LinkCheckRunContext *context) {
    ++destroyed;
    delete reinterpret_cast<int64_t *>(context);
  };
  int64_t kept = newHandle(newConfiguration);
  int64_t gone = newHandle(newConfiguration);
  globals().linkCheckRunContext = reinterpret_cast<LinkCheckRunContext *>(new int64_t(kept));
  freeHandle(gone, 0);
  EXPECT_EQ(destroyed, 0);
  freeHandle(kept, 0);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(globals().linkCheckRunContext, nullptr);
}

// --- start-up and shutdown (each in a process of its own) ------------------------------------------------------------

class EngineLifeTest : public testing::Test {
protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(EngineLifeTest, ShutdownWaitsForRunningLinkChecks) {
  EXPECT_EXIT(
      {
        static std::atomic<int> pumped{0};
        static std::atomic<int> aborts{0};
        engineServices().host.pumpMessages = [] { ++pumped; };
        engineServices().linkChecks.createLinkArray = [] {
          return reinterpret_cast<LinksArrayControlClass *>(new int(0));
        };
        engineServices().linkChecks.destroyLinkArray = [](LinksArrayControlClass *links) {
          delete reinterpret_cast<int *>(links);
        };
        engineServices().linkChecks.abortAll = [](LinksArrayControlClass *) { ++aborts; };
        int faults = 0;
        if (!engineLazyInit()) faults |= 1;
        EngineGlobals *globals = engineGlobals();
        globals->linkCheckStarted();
        newHandle(newJob);
        std::thread check([globals] {
          while (pumped.load() < 2) std::this_thread::yield();
          globals->linkCheckEnded();
        });
        engineShutdown();
        check.join();
        if (aborts.load() != 1) faults |= 2;
        if (pumped.load() < 2) faults |= 4;
        if (engineGlobals() || engineHandleTable() || !engineIsShutDown()) faults |= 8;
        if (engineLazyInit()) faults |= 16;
        if (numberOfHandles() != 0 || freeHandle(4, 0) != 4 || lockHandle(4, 1) != 4) faults |= 32;
        engineShutdown(); // once per process
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(EngineLifeTest, Bit40MeansNoWait) {
  EXPECT_EXIT(
      {
        static std::atomic<int> aborts{0};
        engineServices().linkChecks.abortAll = [](LinksArrayControlClass *) { ++aborts; };
        int faults = 0;
        if (!engineLazyInit()) faults |= 1;
        engineGlobals()->engineFlags |= EngineGlobals::shutdownNoWait;
        engineGlobals()->linkCheckStarted(); // never ends
        engineShutdown();
        if (aborts.load() != 0) faults |= 2;
        if (engineGlobals()) faults |= 4;
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(EngineLifeTest, StartupRunsItsStepsOnce) {
  EXPECT_EXIT(
      {
        static int setups = 0;
        static int lookups = 0;
        static int reentered = 0;
        engineServices().lifecycle.firstRunSetup = [] {
          ++setups;
          if (engineLazyInit()) ++reentered; // an export called during the start-up finds the engine started
        };
        engineServices().lifecycle.fillValueLookupSets = [] { ++lookups; };
        int faults = 0;
        if (!engineLazyInit() || !engineLazyInit()) faults |= 1;
        if (setups != 1 || lookups != 1 || reentered != 1) faults |= 2;
        if (!engineGlobals() || engineGlobals()->mainThread == 0) faults |= 4;
        if (newHandle(newConfiguration) != 0) faults |= 8;
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(EngineLifeTest, ShutdownOfAnEngineThatNeverStarted) {
  EXPECT_EXIT(
      {
        static int setups = 0;
        engineServices().lifecycle.firstRunSetup = [] { ++setups; };
        engineShutdown();
        int faults = 0;
        if (setups != 0) faults |= 1; // nothing was started to be shut down
        if (!engineIsShutDown() || engineLazyInit()) faults |= 2;
        apitest::DialogRecorder recorder;
        if (newHandle(newJob) != -3 || recorder.tasks.size() != 1) faults |= 4;
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
}

} // namespace
