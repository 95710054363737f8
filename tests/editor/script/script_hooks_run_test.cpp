// The hooks of Batch Wizard runs whose list names a functions file, run by the editor's interpreter over the engine
// library that ./run loads: loading the file, the hook caches, errors that stay for the rest of the run, and the
// job variable's elements that the run reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/script/script_host.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/job_on_targets.h"
#include "wizard/core/job_run.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/user_functions.h"

namespace {

using wizardtest::JobOnTargets;

// A run over one small page with the functions text as its list's functions file.
struct HookedRun {
  JobOnTargets run;
  std::string folder;
  std::vector<std::u16string> handed; // what the run handed to the editor's command queue

  explicit HookedRun(const std::string &functions, bool writeFile = true) {
    editorscript::registerEditorScript();
    folder = testenv::freshDir("hooked-run");
    testenv::writeFile(folder + "/page.html",
                       "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body><p>x</p></body></html>\n");
    if (writeFile) testenv::writeFile(folder + "/functions.txt", functions);
    run.listOptions.functionsfilename.appendUnicodeString(u16::fromUtf8(folder + "/functions.txt"));
    run.add(folder + "/page.html", inserthow::file);
    run.job.queueEditorCommand = [this](const StrStore &command) { handed.emplace_back(command.view()); };
  }
  editorscript::ScriptHost *host() { return dynamic_cast<editorscript::ScriptHost *>(run.job.hooks); }
  size_t position(std::u16string_view text) const {
    for (size_t i = 0; i < run.sink.lines.size(); ++i)
      if (run.sink.lines[i].text.view().find(text) != std::u16string_view::npos) return i;
    return std::u16string_view::npos;
  }
  size_t count(std::u16string_view text) const {
    size_t n = 0;
    for (const ProgressLine &line : run.sink.lines) n += line.text.view().find(text) != std::u16string_view::npos;
    return n;
  }
  // The lines that begin with text (the repeat of the important lines at the end begins with their number).
  size_t countBeginning(std::u16string_view text) const {
    size_t n = 0;
    for (const ProgressLine &line : run.sink.lines) n += line.text.view().substr(0, text.size()) == text;
    return n;
  }
};

TEST(ScriptHooksRun, AFileWithoutHooksRunsNoneAndCachesEachAsMissing) {
  HookedRun hooked("function helper() { ProgressMessage(\"helper ran\"); }\n");
  hooked.run.run();
  ASSERT_NE(hooked.host(), nullptr);
  EXPECT_TRUE(hooked.run.job.functionsLoaded);
  EXPECT_EQ(hooked.count(u"helper ran"), 0u);
  EXPECT_NE(hooked.position(u"1 target(s) validated."), std::u16string_view::npos) << hooked.run.sink.dump();
  for (std::u16string_view name : {u"onFunctionsLoad", u"onBeforeMainStart", u"onTargetProcessed",
                                   u"onFinishedMainProcessing", u"onProcessingComplete"})
    EXPECT_EQ(hooked.host()->cachedHookIndex(name), -1) << std::string(name.begin(), name.end());
  for (std::u16string_view name : editorscript::ScriptHost::hookNames) {
    const int64_t cached = hooked.host()->cachedHookIndex(name);
    EXPECT_TRUE(cached == -1 || cached == -2) << std::string(name.begin(), name.end());
  }
}

TEST(ScriptHooksRun, AFailingHookNamesItselfAndLaterHooksRunNoBody) {
  HookedRun hooked("function onBeforeMainStart() { Message(1); }\n"
                   "function onTargetProcessed() { ProgressMessage(\"body ran\"); }\n"
                   "function onProcessingComplete() { ProgressMessage(\"body ran\"); }\n");
  hooked.run.run();
  EXPECT_EQ(hooked.count(u"body ran"), 0u) << hooked.run.sink.dump();
  const std::u16string error = u": 99121301: call to undefined function 'Message()'";
  EXPECT_EQ(hooked.countBeginning(u"An error occurred in the onBeforeMainStart() user function" + error), 1u);
  EXPECT_EQ(hooked.countBeginning(u"An error occurred in the onTargetProcessed() user function" + error), 1u);
  EXPECT_EQ(hooked.countBeginning(u"An error occurred in the onProcessingComplete() user function" + error), 1u);
  EXPECT_EQ(hooked.countBeginning(u"An error occurred in the "), 3u);
  EXPECT_NE(hooked.position(u"1 target(s) validated."), std::u16string_view::npos) << "the run goes on";
}

TEST(ScriptHooksRun, OnFunctionsLoadRunsOnceAfterTheLoadAndSetsWhatTheRunReads) {
  HookedRun hooked("function onFunctionsLoad() { ProgressMessage(\"loaded with \" + toString($_JOB[\"stdout_interval\"]));"
                   " $_JOB[\"report\"][\"jscripts\"] = \"a.js;;b.js \";"
                   " $_JOB[\"openineditor\"][0] = \"/tmp/one.html\"; $_JOB[\"openineditor\"][1] = \"/tmp/two.html\";"
                   " $_JOB[\"openineditor\"][2] = \"/tmp/three.html\"; }\n");
  hooked.run.options.flags |= bwflags::verbosityMaximum;
  hooked.run.run();
  EXPECT_EQ(hooked.count(u"loaded with 5000"), 1u) << hooked.run.sink.dump();
  const size_t loadedLine = hooked.position(u"Successfully loaded the functions file ");
  ASSERT_NE(loadedLine, std::u16string_view::npos);
  EXPECT_LT(loadedLine, hooked.position(u"Executing user function onFunctionsLoad()..."));
  EXPECT_LT(hooked.position(u"Executing user function onFunctionsLoad()..."), hooked.position(u"loaded with 5000"));
  EXPECT_EQ(reportScriptTags(hooked.run.job).view(),
            u"<script src=\"a.js\"></script>\n<script src=\"b.js\"></script>\n");
  EXPECT_EQ(hooked.handed, (std::vector<std::u16string>{u"\"/tmp/one.html\"", u"\"/tmp/two.html\"",
                                                         u"\"/tmp/three.html\""}));
}

TEST(ScriptHooksRun, AFunctionsFileThatDoesNotLoadStopsTheRun) {
  for (bool exists : {false, true}) {
    HookedRun hooked("function onFunctionsLoad() { $x = \"unterminated; }\n", exists);
    hooked.run.run();
    EXPECT_NE(hooked.position(u"Cannot properly initialize the user functions file(s) \""), std::u16string_view::npos)
        << hooked.run.sink.dump();
    EXPECT_NE(hooked.position(u"ERROR: "), std::u16string_view::npos);
    EXPECT_EQ(hooked.position(u"target(s) validated."), std::u16string_view::npos);
    EXPECT_FALSE(hooked.run.job.functionsLoaded);
    EXPECT_TRUE(hooked.run.job.runControlFlags->load() & jobrun::noReport);
  }
}

TEST(ScriptHooksRun, StdoutIntervalReadsFiveThousandByDefault) {
  BatchWizardJobClass job;
  EXPECT_EQ(jobValue(job, u"stdout_interval").integer, 5000);
}

TEST(ScriptHooksRun, TheScriptElementsOfTheReportPages) {
  struct Case {
    const char16_t *listScripts;
    const char16_t *defaults;
    uint32_t runFlags;
    std::u16string_view expected;
  };
  const Case cases[] = {
      {u"x.js; y.js", u"", 0, u"<script src=\"x.js\"></script>\n<script src=\"y.js\"></script>\n"},
      {u"(default)", u"d.js", 0, u"<script src=\"d.js\"></script>\n"},
      {u"(default)", u"d.js", 0x1, u"<script src=\"d.js\"></script>\n"}, // open documents: the defaults, not the list
      {u"a\"b.js", u"", 0, u"<script src=\"a&quot;b.js\"></script>\n"},
      {u"", u"", 0, u""},
  };
  for (const Case &c : cases) {
    BatchWizardJobClass job;
    job.runFlags = c.runFlags;
    job.listOptions.htmlreportscripts.setString(c.listScripts);
    job.options.defaultScripts.setString(c.defaults);
    EXPECT_EQ(reportScriptTags(job).view(), c.expected) << std::string(c.listScripts, c.listScripts + 3);
    EXPECT_EQ(&reportScriptTags(job), &job.scriptTags) << "made once";
  }
}

} // namespace
