#pragma once
// The command line processor run as a child process against the fake engine library (fake_engine.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/registry_access.h"
#include "cmdline/cmdline_state.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/test_env.h"

// Points the processor's settings at an engine library and keeps plain documents from going to the editor; the
// engine's other output flags (message types, warnings among them) keep their defaults.
inline void useEngineLibrary(const char *path) {
  RegistryAccess registry;
  std::u16string key = u"\\";
  key += productRegistryKey;
  registry.openKey(key, true);
  ASSERT_TRUE(registry.writeString(u"ZazuverivEngineDLLV260-x64", u16::fromUtf8(path).c_str()));
  registry.openKey(key + u"\\Zazuveriv DLL\\Zazuveriv", true);
  ASSERT_TRUE(registry.writeInteger(u"OutputFlags40", defaultOutputFlags & ~outputPlainDocumentsInEditor));
  registry.closeKeys();
}

struct ChildRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

class PromptworkerTest : public ::testing::Test {
protected:
  void SetUp() override {
    useEngineLibrary(BRD_FAKE_ENGINE);
    dir_ = testenv::freshDir("promptworker");
  }

  std::string file(const std::string &name, const std::string &content) {
    std::string path = dir_ + "/" + name;
    testenv::writeFile(path, content);
    return path;
  }

  // Runs the processor; inputDescriptor (when not -1) becomes its standard input.
  ChildRun run(const std::vector<std::string> &arguments, int inputDescriptor = -1) {
    std::vector<std::u16string> argv{u16::fromUtf8(BRD_PROMPTWORKER)};
    for (const std::string &a : arguments) argv.push_back(u16::fromUtf8(a));
    proc::RunOptions options;
    options.workingFolder = u16::fromUtf8(dir_);
    options.environment = environment_;
    options.environment.emplace_back(u"FAKE_ENGINE_LOG", u16::fromUtf8(dir_ + "/engine.log"));
    options.timeoutMs = 60000;
    options.inputDescriptor = inputDescriptor;
    proc::RunResult result = proc::run(argv, options);
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.exited) << "signal " << result.signal << (result.timedOut ? ", timed out" : "") << "\n"
                               << result.errorOutput.substr(0, 4000);
    return ChildRun{result.exitCode, result.output, result.errorOutput};
  }

  std::string dir_;
  // Variables set for the processor's runs.
  std::vector<std::pair<std::u16string, std::u16string>> environment_;
};

