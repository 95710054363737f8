#pragma once
// The counts of a document as the command line processor reports them, with the engine library that ./run loads:
// the Batch Wizard's runs are compared with it.
#include "base/registry_access.h"
#include "platform/process.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace wizardtest {

// The processor's output flags for these runs: the default ones without 0x8000000, which sends a plain document to
// the editor. The engine of the processor reads the same stored value as its output flags, so any other bit left
// out would change the messages (without 0x8 no warning is given and no word is spell-checked).
inline constexpr int32_t commandLineOutputFlags = 0x3DE0076B & ~0x8000000;

// The counts of one file as the command line processor reports them in its exit status (-R1 errors, -R2 errors and
// warnings), with the engine library that ./run loads.
inline std::pair<int64_t, int64_t> commandLineCounts(const std::string &path) {
  RegistryAccess registry;
  std::u16string key = u"\\";
  key += productRegistryKey;
  registry.openKey(key, true);
  registry.writeString(u"ZazuverivEngineDLLV260-x64", u16::fromUtf8(BRD_ENGINE_LIBRARY).c_str());
  registry.openKey(key + u"\\Zazuveriv DLL\\Zazuveriv", true);
  registry.writeInteger(u"OutputFlags40", commandLineOutputFlags);
  registry.closeKeys();
  auto status = [&](const char16_t *mode) {
    proc::RunOptions options;
    options.timeoutMs = 60000;
    const proc::RunResult result = proc::run({u16::fromUtf8(BRD_PROMPTWORKER), mode, u16::fromUtf8(path)}, options);
    EXPECT_TRUE(result.exited) << result.errorOutput;
    return static_cast<int64_t>(result.exitCode);
  };
  const int64_t errors = status(u"-R1");
  return {errors, status(u"-R2") - errors};
}

} // namespace wizardtest
