#pragma once
// Tool jobs and validations of files as a host runs them through the engine library with the default
// configuration: a document written into a fresh folder, the job's output file written back over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/run_host.h"
#include "support/test_env.h"

namespace toolrun {

// Bits of job flag word 2000 and result flag word 3000 that the tests use.
inline constexpr int32_t jobFileJob = 0x10;
inline constexpr int32_t resultUnchanged = 0x10;
inline constexpr int32_t resultOutputFailed = 0x4;

class ToolRun : public runhost::RunHost {
protected:
  void SetUp() override {
    runhost::RunHost::SetUp();
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    folder = testenv::freshDir("tools");
  }
  void TearDown() override {
    for (int64_t result : results) api.freeHandle(result, 0);
    runhost::RunHost::TearDown();
  }

  // Writes the document as page (in the test's folder) and runs a file job of the type over it; the result handle
  // (negative: the run's error).
  int64_t runFile(const std::string &bytes, int32_t type, const std::string &page = "page.html") {
    path = folder + "/" + page;
    testenv::writeFile(path, bytes);
    return runPath(type);
  }
  int64_t runPath(int32_t type) {
    api.setString(job, 8000, u16::fromUtf8(path).c_str());
    api.setString(job, 8001, u16::fromUtf8(path).c_str()); // a tool job's output file is its document
    api.setInteger(job, 5000, 1);
    api.setInteger(job, 5001, type);
    api.setFlag(job, 2000, jobFileJob, 1);
    const int64_t result = api.runJob(0, configuration, job, 0);
    if (result >= 0) results.push_back(result);
    return result;
  }
  std::string output() { return testenv::readFile(path); }
  bool exists(const std::string &file) { return ::access(file.c_str(), F_OK) == 0; }

  std::string folder;
  std::string path;
  std::vector<int64_t> results;
};

} // namespace toolrun
