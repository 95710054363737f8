// The option files of a run: the BWO file that $_JOB names and the VEO file of its target list.
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/job_on_targets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string wide(const std::string &text) { return u16::fromUtf8(text); }

TEST(VeoFile, ARunUsesItsOwnConfigurationOrSaysWhyNot) {
  const std::string dir = testenv::freshDir("veo-file");
  const std::string page = dir + "/page.html", good = dir + "/options.veo", missing = dir + "/none.veo";
  // The paragraph is closed by a wrong end tag on purpose, so that the page has errors to count.
  testenv::writeFile(page, "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head><body><p>x</i></p>"
                           "</body></html>\n");
  // This options file is well formed but holds no settings, so loading it must not alter the error
  // count.
  testenv::writeFile(good, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qnbvalengineoptionsexport "
                           "versionexport=\"26.0200\"></qnbvalengineoptionsexport>\n");
  // A run without any VEO file gives the count that both cases are compared with. It must be above
  // zero, or equal counts would prove little.
  wizardtest::JobOnTargets plain;
  plain.add(page, inserthow::file);
  plain.run();
  const int64_t errors = plain.target(page)->errors;
  ASSERT_GT(errors, 0);
  struct Case {
    std::string veo;
    bool used;
  };
  for (const Case &c : {Case{good, true}, Case{missing, false}}) {
    SCOPED_TRACE(c.veo);
    wizardtest::JobOnTargets run;
    // The checks look for progress lines, so the run must not be at minimum verbosity.
    run.options.flags2 &= ~bwflags2::verbosityMinimum;
    run.listOptions.veofilename.setString(wide(c.veo).c_str());
    run.add(page, inserthow::file);
    run.run();
    EXPECT_TRUE(run.sink.has(u"Using VEO (validator engine options) file \"" + wide(c.veo) + u"\"."))
        << run.sink.dump();
    EXPECT_EQ(run.sink.has(u"Failed to use/load VEO file \"" + wide(c.veo) + u"\" so not using it."), !c.used)
        << run.sink.dump();
    // The handle is zero or more only when a configuration was loaded. For the missing file it
    // stays negative, and the run goes on with the engine's usual one.
    EXPECT_EQ(run.job.veoConfigHandle >= 0, c.used);
    // Either way the page is validated, with the same options here.
    EXPECT_EQ(run.target(page)->errors, errors) << run.sink.dump();
  }
}

TEST(BwoFile, ItsOptionsRuleTheRunOrItSaysWhyNot) {
  const std::string dir = testenv::freshDir("bwo-file");
  const std::string page = dir + "/page.html", good = dir + "/spell.bwo", missing = dir + "/none.bwo";
  testenv::writeFile(page, "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head><body><p>x</p>"
                           "</body></html>\n");
  // The file is written by the program's own export, so the test reads back the real format. The
  // tool is the one setting that differs from the defaults.
  BatchWizClass spelling;
  spelling.setDefaults();
  spelling.tool = 8;
  ASSERT_EQ(exportBWO(spelling, StrStore(wide(good))), 0);
  struct Case {
    std::string bwo;
    bool used;
  };
  for (const Case &c : {Case{good, true}, Case{missing, false}}) {
    SCOPED_TRACE(c.bwo);
    wizardtest::JobOnTargets run;
    run.options.flags2 &= ~bwflags2::verbosityMinimum;
    // The name is set as a job variable before the run, the way a script would do it through
    // $_JOB.
    run.job.jobVariables.set(u"bwofile", HookValue::ofText(wide(c.bwo)));
    run.add(page, inserthow::file);
    run.run();
    EXPECT_TRUE(run.sink.has(u"Using BWO (Batch Wizard options) file \"" + wide(c.bwo) + u"\".")) << run.sink.dump();
    EXPECT_EQ(run.sink.has(u"Failed to use/load BWO file \"" + wide(c.bwo) + u"\" so not using it."), !c.used)
        << run.sink.dump();
    // The file's tool is the run's.
    EXPECT_EQ(run.sink.has(u"Spell checking \"" + wide(page) + u"\"..."), c.used) << run.sink.dump();
  }
}

} // namespace
