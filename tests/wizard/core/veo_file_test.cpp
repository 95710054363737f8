// A run's own engine configuration from the VEO file its target list names.
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/job_on_targets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string wide(const std::string &text) { return u16::fromUtf8(text); }

TEST(VeoFile, ARunUsesItsOwnConfigurationOrSaysWhyNot) {
  const std::string dir = testenv::freshDir("veo-file");
  const std::string page = dir + "/page.html", good = dir + "/options.veo", missing = dir + "/none.veo";
  testenv::writeFile(page, "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head><body><p>x</i></p>"
                           "</body></html>\n");
  // The root element is empty and sets no option, which is why a run using this file must find as
  // many errors as the plain run.
  testenv::writeFile(good, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qnbvalengineoptionsexport "
                           "versionexport=\"26.0200\"></qnbvalengineoptionsexport>\n");
  wizardtest::JobOnTargets plain;
  plain.add(page, inserthow::file);
  plain.run();
  const int64_t errors = plain.target(page)->errors;
  // With a count of 0 the comparison in the loop could also hold for a page that was never
  // validated.
  ASSERT_GT(errors, 0);
  struct Case {
    std::string veo;
    bool used;
  };
  for (const Case &c : {Case{good, true}, Case{missing, false}}) {
    SCOPED_TRACE(c.veo);
    wizardtest::JobOnTargets run;
    // The lines checked below are read from the run's output, so minimum verbosity is switched
    // off.
    run.options.flags2 &= ~bwflags2::verbosityMinimum;
    run.listOptions.veofilename.setString(wide(c.veo).c_str());
    run.add(page, inserthow::file);
    run.run();
    // This line is expected for the missing file too, so it doesn't show that loading worked. The
    // failure line and the handle tell the two cases apart.
    EXPECT_TRUE(run.sink.has(u"Using VEO (validator engine options) file \"" + wide(c.veo) + u"\"."))
        << run.sink.dump();
    EXPECT_EQ(run.sink.has(u"Failed to use/load VEO file \"" + wide(c.veo) + u"\" so not using it."), !c.used)
        << run.sink.dump();
    EXPECT_EQ(run.job.veoConfigHandle >= 0, c.used);
    // Either way the page is validated, with the same options here.
    EXPECT_EQ(run.target(page)->errors, errors) << run.sink.dump();
  }
}

} // namespace
