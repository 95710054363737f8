// The engine state, the handle operations inside the engine and the engine's life (start-up and shutdown).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "api_test_support.h"
#include "base/registry_access.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/first_run.h"
#include "engine/api/host_services.h"
#include "engine/api/handle_table.h"
#include "engine/api/link_check_context.h"
#include "engine/api/upper_areas.h"
#include "engine/config/cfg_store.h"
#include "engine/values/value_sets.h"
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
  EXPECT_STREQ(globals().keepAnsiText(u"caf\u00e9 \u20ac \u4e00"), "caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\x80"); // UTF-8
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

// A link checker whose array is a number; it counts the aborts.
struct FakeLinkChecks : LinkCheckArea {
  std::atomic<int> aborts{0};
  LinksArrayControlClass *createLinkArray() override { return reinterpret_cast<LinksArrayControlClass *>(new int(0)); }
  void destroyLinkArray(LinksArrayControlClass *links) override { delete reinterpret_cast<int *>(links); }
  void abortAll(LinksArrayControlClass *) override { ++aborts; }
};

// Waiting for link checks: the host's pump runs between the polls, and the end of the last check ends the wait.
TEST(EngineGlobalsWaitTest, WaitingForLinkChecksPumpsMessages) {
  apitest::AreasGuard guard;
  static std::atomic<int> pumped{0};
  pumped = 0;
  hostServices().pumpMessages = [] { ++pumped; };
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

  apitest::AreasGuard guard;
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
  EXPECT_EQ(globals().getDefaultCfgStore(), nullptr);
  int64_t handle = newHandle(newConfiguration);
  EXPECT_EQ(globals().getDefaultCfgStore(), nullptr);
  config(handle)->manageStores(ConfigClass::makeStore);
  ASSERT_NE(config(handle)->store, nullptr);
  EXPECT_EQ(globals().getDefaultCfgStore(), config(handle)->store.get());
}

TEST_F(EngineHandlesTest, RegistryReadAndConfigurationLoad) {
  // Without the registry a read fails: a handle made while it is away shows whether the registry was read.
  std::unique_ptr<RegistryAccess> registry = std::move(globals().registry);
  auto restoreRegistry = [&] { globals().registry = std::move(registry); };
  const int64_t neither = newHandle(newConfiguration | newLoadConfiguration); // 0x11: neither
  ASSERT_GE(neither, 0);
  EXPECT_EQ(config(neither)->store, nullptr); // not loaded
  EXPECT_GE(newHandle(newJob | newReadRegistry | newLoadConfiguration), 0); // not a configuration
  EXPECT_TRUE(recorder.tasks.empty());

  const int64_t live = numberOfHandles();
  EXPECT_EQ(newHandle(newConfiguration | newReadRegistry | newLoadConfiguration), -4);
  EXPECT_EQ(numberOfHandles(), live); // the new handle was freed again
  ASSERT_EQ(recorder.tasks.size(), 1u);
  EXPECT_EQ(utf8(recorder.tasks[0].content),
            "Brindle Professional v26.0200 DLL error in QNBGetNewHandle():\n\nQNBReadFromRegistry() failed");
  restoreRegistry();

  // Read, not loaded.
  const int64_t read = newHandle(newConfiguration | newReadRegistry);
  ASSERT_GE(read, 0);
  EXPECT_EQ(config(read)->store, nullptr);
  // Read and loaded: the configuration file the options name.
  const std::string file = utf8(config(read)->general.defaultConfigurationFile.view());
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  apitest::writeConfigurationFile(file);
  const int64_t loaded = newHandle(newConfiguration | newReadRegistry | newLoadConfiguration);
  ASSERT_GE(loaded, 0);
  ASSERT_NE(config(loaded)->store, nullptr);
  EXPECT_TRUE(config(loaded)->store->loaded);
  EXPECT_EQ(utf8(config(loaded)->store->fileName.view()), file);
  EXPECT_EQ(recorder.tasks.size(), 1u);

  // A file that is no configuration: the load fails.
  testenv::writeFile(file, "not a configuration");
  const int64_t before = numberOfHandles();
  EXPECT_EQ(newHandle(newConfiguration | newReadRegistry | newLoadConfiguration), -5);
  EXPECT_EQ(numberOfHandles(), before);
  ASSERT_EQ(recorder.tasks.size(), 2u);
  EXPECT_EQ(utf8(recorder.tasks[1].content), "Brindle Professional v26.0200 DLL error in QNBGetNewHandle():\n\n"
                                             "QNBHTMLConfiguration() failed loading configuration file");
  std::filesystem::remove(file);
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
  int64_t kept = newHandle(newConfiguration);
  int64_t gone = newHandle(newConfiguration);
  globals().linkCheckRunContext = makeLinkCheckRunContext(*config(kept), nullptr, false);
  freeHandle(gone, 0);
  EXPECT_NE(globals().linkCheckRunContext, nullptr); // made for another configuration
  freeHandle(kept, 0);
  EXPECT_EQ(globals().linkCheckRunContext, nullptr); // destroyed with its configuration
}

// --- start-up and shutdown (each in a process of its own) ------------------------------------------------------------

// Whether the value checkers' lookup sets were filled in this process.
bool lookupSetsFilled() { return values::valueLookupSetsFilled.load(); }

class EngineLifeTest : public testing::Test {
protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(EngineLifeTest, ShutdownWaitsForRunningLinkChecks) {
  EXPECT_EXIT(
      {
        static std::atomic<int> pumped{0};
        static FakeLinkChecks links;
        hostServices().pumpMessages = [] { ++pumped; };
        registerUpperAreas(UpperAreas{nullptr, nullptr, nullptr, &links});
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
        if (links.aborts.load() != 1) faults |= 2;
        if (pumped.load() < 2) faults |= 4;
        if (engineGlobals() || engineHandleTable()) faults |= 8;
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
        static FakeLinkChecks links;
        registerUpperAreas(UpperAreas{nullptr, nullptr, nullptr, &links});
        int faults = 0;
        if (!engineLazyInit()) faults |= 1;
        engineGlobals()->engineFlags |= EngineGlobals::shutdownNoWait;
        engineGlobals()->linkCheckStarted(); // never ends
        engineShutdown();
        if (links.aborts.load() != 0) faults |= 2;
        if (engineGlobals()) faults |= 4;
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(EngineLifeTest, StartupRunsItsStepsOnce) {
  EXPECT_EXIT(
      {
        int faults = 0;
        if (!engineLazyInit() || !engineLazyInit()) faults |= 1;
        if (!lookupSetsFilled()) faults |= 2;
        if (engineDocumentationFolder().isEmpty()) faults |= 2; // the first-run setup ran
        if (!engineGlobals() || engineGlobals()->mainThread == 0) faults |= 4;
        if (newHandle(newConfiguration) != 0) faults |= 8;
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(EngineLifeTest, ShutdownOfAnEngineThatNeverStarted) {
  EXPECT_EXIT(
      {
        engineShutdown();
        int faults = 0;
        if (lookupSetsFilled() || !engineDocumentationFolder().isEmpty()) faults |= 1; // nothing was started
        if (engineLazyInit()) faults |= 2;
        apitest::DialogRecorder recorder;
        if (newHandle(newJob) != -3 || recorder.tasks.size() != 1) faults |= 4;
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
}

} // namespace
