// The destructive built-ins of the editor's build: off without the configuration's switch, and with it a program
// started with its argument vector.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/text.h"
#include "script_support.h"
#include "support/test_env.h"

using scripttest::ScriptedJob;

namespace {

// QNBGetFlag of a configuration whose flag word 1039 has the destructive functions switch on.
int32_t switchOn(int64_t handle, int32_t id, int32_t) { return handle == 5 && id == 1039 ? 1 : 0; }

const EngineApi &switchedApi() {
  static const EngineApi api = [] {
    EngineApi a;
    a.QNBGetFlag = &switchOn;
    return a;
  }();
  return api;
}

std::u16string quoted(const std::string &path) { return u"\"" + u16::fromUtf8(path) + u"\""; }

TEST(ScriptDestructive, OffWithoutTheSwitchAndOnWithIt) {
  const std::string folder = testenv::freshDir("destructive");
  const std::string written = folder + "/written.txt";
  const std::u16string functions = u"function onTest() { $out = writeFile(" + quoted(written) +
                                   u", \"text\", 0); } function onSwitch() { $out = isDestructiveFunctionsEnabled; }";
  {
    ScriptedJob off(functions); // no configuration: the switch reads 0
    const HookValue out = off.call(u"onTest");
    EXPECT_EQ(off.errorCode(), 0) << off.errorNote();
    EXPECT_EQ(out.integer, 3); // refused
    EXPECT_EQ(off.call(u"onSwitch").integer, 0);
    struct stat info {};
    EXPECT_NE(::stat(written.c_str(), &info), 0);
  }
  ScriptedJob on(u"", &switchedApi());
  on.job.engine.configHandle = 5;
  on.host->interpreter.setDestructiveFunctionsFlag(on.job.runConfigHandle());
  ASSERT_TRUE(on.host->loadFunctions(scripttest::text(functions)));
  const HookValue out = on.call(u"onTest");
  EXPECT_EQ(on.errorCode(), 0) << on.errorNote();
  EXPECT_EQ(out.integer, 0);
  EXPECT_EQ(on.call(u"onSwitch").integer, 1);
  EXPECT_EQ(testenv::readFile(written), "text\n");
}

TEST(ScriptDestructive, AProgramGetsItsArgumentsUnchanged) {
  const std::string folder = testenv::freshDir("recording");
  const std::string script = folder + "/record.sh", record = folder + "/arguments.txt";
  testenv::writeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" + record + ".part'\nmv '" +
                                 record + ".part' '" + record + "'\n");
  ::chmod(script.c_str(), 0755);
  ScriptedJob run(u"", &switchedApi());
  run.job.engine.configHandle = 5;
  run.host->interpreter.setDestructiveFunctionsFlag(run.job.runConfigHandle());
  const std::u16string functions =
      u"function onTest() { $p[\"File\"] = " + quoted(script) +
      u"; $p[\"Parameters\"] = \"\\\"one two\\\" 'three' \\\"say \\\\\\\"hi\\\\\\\"\\\"\"; $out = ShellExecute($p); }";
  ASSERT_TRUE(run.host->loadFunctions(scripttest::text(functions))) << run.errorNote();
  const HookValue out = run.call(u"onTest");
  EXPECT_EQ(run.errorCode(), 0) << run.errorNote();
  EXPECT_EQ(out.integer, 1);
  struct stat info {};
  for (int i = 0; i < 200 && ::stat(record.c_str(), &info) != 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(testenv::readFile(record), "[one two]\n['three']\n[say \"hi\"]\n");
}

} // namespace
