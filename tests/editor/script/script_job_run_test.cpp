// A Batch Wizard run whose user functions are run by the editor's interpreter, over the engine library that ./run
// loads: a folder target validated with a configuration whose end-validation program leaves a value for the run,
// and a URL target that a function adds before the main processing, fetched from the loopback server.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cfg_source.h"
#include "editor/script/script_host.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/job_on_targets.h"
#include "wizard/core/loopback_run_test.h"
#include "wizard/core/target_adding.h"

namespace {

// A configuration handle of the loaded engine with a small HTML configuration whose end-validation program sets
// $_BatchWizard['ratio'] to 0.1; -1 when it does not load.
int64_t ratioConfiguration() {
  static const int64_t handle = [] {
    const std::string source = "category Test\n  active yes\n@category Test\ntag p\nconfig\n  version bw test\n"
                               "  end-validation <<END\n$_BatchWizard['ratio'] = 0.1;\nEND\n";
    const std::string file = testenv::freshDir("ratio-config") + "/ratio.cfg";
    std::string error;
    if (!cfgc::compileToFile({{"ratio.cfgsrc", source}}, file, error)) return int64_t{-1};
    const EngineApi &api = wizardtest::loadedEngine().api;
    const int64_t config = api.QNBGetNewHandle(9);
    if (config < 0) return int64_t{-1};
    if (api.QNBSetStringW(config, 7010, u16::fromUtf8(file).c_str()) != 0) return int64_t{-1};
    return api.QNBHTMLConfiguration(0, config, 0x2000 | 0x800000) == 1 ? config : int64_t{-1};
  }();
  return handle;
}

class ScriptJobRun : public wizardtest::LoopbackRunTest {
protected:
  static void SetUpTestSuite() { startServers("script-job-run"); }
};

TEST_F(ScriptJobRun, HooksReadTheEngineAndAddATarget) {
  const int64_t config = ratioConfiguration();
  ASSERT_GE(config, 0);
  testenv::writeFile(*folder + "/files/added.html", "<p>added</p>\n");
  const std::string pages = testenv::freshDir("script-pages");
  testenv::writeFile(pages + "/one.html", "<p>one</p>\n");

  wizardtest::JobOnTargets run;
  run.job.engine.configHandle = config;
  run.add(pages, inserthow::folder);
  editorscript::ScriptHost host(run.job);
  const std::u16string functions =
      u"function onBeforeMainStart() { $t[\"flags\"] = 0x20; $t[\"target\"] = \"" +
      u16::fromUtf8(server->url('a', "/file/added.html")) +
      u"\"; addTarget($t); }\n"
      u"function onTargetProcessed() { $r = getEngineVar(\"ratio\"); "
      u"ProgressMessage(\"ratio of \" + CurrentTarget + \": \" + toStringF($r, \"%.15f\")); }\n";
  StrStore text;
  text.appendUnicodeString(functions);
  ASSERT_TRUE(host.loadFunctions(text));
  run.job.hooks = &host;
  run.job.functionsLoaded = true;
  run.run();

  const std::string added = server->url('a', "/file/added.html");
  bool fetched = false;
  for (const testhttp::LoggedRequest &request : server->log())
    fetched = fetched || (request.method == "GET" && request.path == "/file/added.html");
  EXPECT_TRUE(fetched) << run.sink.dump();
  EXPECT_TRUE(run.sink.has(u"ratio of " + u16::fromUtf8(pages + "/one.html") + u": 0.100000001490116"))
      << run.sink.dump();
  EXPECT_TRUE(run.sink.has(u"ratio of " + u16::fromUtf8(added) + u": 0.100000001490116")) << run.sink.dump();
  EXPECT_EQ(host.interpreter.errorInfo.code, 0);
  if (getenv("BRD_SHOW_RUN")) std::fprintf(stderr, "%s", run.sink.dump().c_str());
}

} // namespace
