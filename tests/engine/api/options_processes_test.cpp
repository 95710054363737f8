// The options a host saves through the library in one process are what a host of the same user reads in the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine_exports.h"
#include "library_host.h"
#include "platform/process.h"
#include "platform/text.h"

using apitest::EngineExports;

namespace {

// The environment variable that tells the writer below that it runs as the child of the reader's test.
constexpr const char *childVariable = "BRD_OPTIONS_WRITER_CONFIG_HOME";

std::string textOf(const char16_t *text) { return text ? u16::toUtf8(text) : "(null)"; }

// Runs only as the child: a host that changes options of every kind and saves them.
TEST(OptionsAcrossProcesses, DISABLED_Writer) {
  const char *configHome = std::getenv(childVariable);
  if (!configHome) GTEST_SKIP();
  setenv("XDG_CONFIG_HOME", configHome, 1); // the parent's user, before the library starts
  EngineExports api;
  int64_t configuration = api.getNewHandle(1 | 8);
  ASSERT_GE(configuration, 0);
  ASSERT_EQ(api.setFlag(configuration, 1008, 0, static_cast<int32_t>(0x81234567u)), 0);
  ASSERT_EQ(api.setFlag(configuration, 1007, 31, 0), 0);
  ASSERT_EQ(api.setInteger(configuration, 4001, 321), 0);
  ASSERT_EQ(api.setString(configuration, 7002, u"proxy.example"), 0);
  ASSERT_EQ(api.setString(configuration, 7007, u"Pw-from-the-writer"), 0);
  ASSERT_EQ(api.writeToRegistry(0, configuration, 0), configuration);
  api.freeHandle(configuration, 0);
}

TEST(OptionsAcrossProcesses, ASecondProcessReadsWhatTheFirstWrote) {
  EngineExports api;
  // This process saves program flag 31 on; the child switches it off.
  int64_t before = api.getNewHandle(1 | 8);
  ASSERT_GE(before, 0);
  ASSERT_EQ(api.setFlag(before, 1007, 31, 1), 0);
  ASSERT_EQ(api.writeToRegistry(0, before, 0), before);
  api.freeHandle(before, 0);

  proc::RunOptions options;
  options.environment.push_back({u16::fromUtf8(childVariable), u16::fromUtf8(std::getenv("XDG_CONFIG_HOME"))});
  options.timeoutMs = 120000;
  proc::RunResult child = proc::run({u"/proc/self/exe", u"--gtest_filter=OptionsAcrossProcesses.DISABLED_Writer",
                                     u"--gtest_also_run_disabled_tests"},
                                    options);
  ASSERT_TRUE(child.exited) << child.output << child.errorOutput;
  ASSERT_EQ(child.exitCode, 0) << child.output << child.errorOutput;
  ASSERT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;

  int64_t configuration = api.getNewHandle(1 | 8);
  ASSERT_GE(configuration, 0);
  EXPECT_EQ(static_cast<uint32_t>(api.getFlag(configuration, 1008, 0)), 0x81234567u);
  EXPECT_EQ(api.getFlag(configuration, 1007, 31), 0);
  int64_t maximumErrors = 0;
  EXPECT_EQ(api.getInteger(configuration, 4001, &maximumErrors), 0);
  EXPECT_EQ(maximumErrors, 321);
  EXPECT_EQ(textOf(api.getString(configuration, 7002)), "proxy.example");
  EXPECT_EQ(textOf(api.getString(configuration, 7007)), "Pw-from-the-writer");
  api.freeHandle(configuration, 0);
}

} // namespace
