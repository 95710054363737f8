// The Batch Wizard's lines in the editor's debug log: the run's start and end, and the progress lines of level 1 or
// with a flag that the log always takes.
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/job_on_targets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RecordingLog {
  std::vector<std::u16string> lines;
  bool has(std::u16string_view line) const {
    for (const std::u16string &held : lines)
      if (held == line) return true;
    return false;
  }
};

TEST(BatchDebugLog, TheRunAndItsImportantLinesAreLogged) {
  const std::string dir = testenv::freshDir("debug-log");
  testenv::writeFile(dir + "/page.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head><body>"
                                         "<p>x</p></body></html>\n");
  RecordingLog log;
  wizardtest::JobOnTargets run;
  run.options.flags2 &= ~bwflags2::verbosityMinimum;
  run.job.debugLine = [&log](std::u16string_view line) { log.lines.emplace_back(line); };
  run.add(dir + "/page.html", inserthow::file);
  run.run();
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.front(), u"Batch Wizard: enter TBatchJobThread::Execute()");
  EXPECT_EQ(log.lines.back(), u"Batch Wizard: exit TBatchJobThread::Execute()");
  EXPECT_TRUE(log.has(u"progress_AddLine(): 1, 1: 1 initial target to process."));
  // A level-2 line goes to the pane only; one with the debug-log flag goes to the log too.
  EXPECT_TRUE(run.sink.has(u"1 active target added to the temporary list.")) << run.sink.dump();
  EXPECT_FALSE(log.has(u"progress_AddLine(): 2, 1: 1 active target added to the temporary list."));
  bool processedLine = false;
  for (const std::u16string &line : log.lines)
    processedLine = processedLine || line.rfind(u"progress_AddLine(): 2, 8193: Target processed in ", 0) == 0;
  EXPECT_TRUE(processedLine);
}

} // namespace
