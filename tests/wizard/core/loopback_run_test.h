#pragma once
// A test suite of Batch Wizard runs beside the loopback servers of tests/support: the servers serve the suite's
// folder (its "files" folder at /file/NAME), the engine library is loaded, and the local time is fixed at
// 2026-12-01 10:00:00 UTC.
#include "platform/clock.h"
#include "support/http_test_server.h"
#include "support/test_env.h"
#include "wizard/core/loaded_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace wizardtest {

class LoopbackRunTest : public ::testing::Test {
protected:
  static constexpr int64_t fixedSeconds = 1796119200; // 2026-12-01 10:00:00 UTC

  static sysclock::LocalTime fixedNow() {
    sysclock::LocalTime t;
    sysclock::localTimeOf(fixedSeconds, 0, t);
    return t;
  }
  // Called by the suite's SetUpTestSuite with the name of its folder.
  static void startServers(const char *name) {
    folder = new std::string(testenv::freshDir(name));
    std::filesystem::create_directories(*folder + "/files");
    server = new testhttp::HttpTestServer(*folder);
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
    delete folder;
    folder = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(loadedEngine().bound);
    setenv("TZ", "UTC", 1);
    tzset();
    sysclock::setLocalTimeSource(&fixedNow);
    server->reset();
  }
  void TearDown() override { sysclock::setLocalTimeSource(nullptr); }

  static inline std::string *folder = nullptr;
  static inline testhttp::HttpTestServer *server = nullptr;
};

} // namespace wizardtest
