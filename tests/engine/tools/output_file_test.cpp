// The job output file of tool jobs and validations: the backup copy, the failures and their boxes.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "tool_run.h"

namespace toolrun {
namespace {

class OutputFile : public ToolRun {};

TEST_F(OutputFile, TheBackupStaysWithTheToolsOptionOnly) {
  // Leave .bak files (tools flag 1, on by default).
  ASSERT_EQ(api.getFlag(configuration, 1005, 1), 1);
  ASSERT_GE(runFile("<P>old</P>\r\n", 1), 0);
  EXPECT_EQ(output(), "<p>old</p>\r\n");
  EXPECT_EQ(testenv::readFile(folder + "/page.bak.html"), "<P>old</P>\r\n");
  // An older backup is replaced.
  ASSERT_GE(runFile("<B>new</B>\r\n", 1), 0);
  EXPECT_EQ(testenv::readFile(folder + "/page.bak.html"), "<B>new</B>\r\n");

  api.setFlag(configuration, 1005, 1, 0);
  ASSERT_GE(runFile("<P>x</P>\r\n", 1, "other.htm"), 0);
  EXPECT_EQ(output(), "<p>x</p>\r\n");
  EXPECT_FALSE(exists(folder + "/other.bak.htm"));
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(OutputFile, ANameWithoutExtensionGetsBakAppended) {
  ASSERT_GE(runFile("<P>\r\n", 1, "page"), 0);
  EXPECT_EQ(output(), "<p>\r\n");
  EXPECT_EQ(testenv::readFile(folder + "/page.bak"), "<P>\r\n");
}

TEST_F(OutputFile, AFolderOfTheBackupNameStaysAndTheOutputIsUntouched) {
  ASSERT_EQ(::mkdir((folder + "/page.bak.html").c_str(), 0700), 0);
  testenv::writeFile(folder + "/page.bak.html/inside", "kept");
  const int64_t result = runFile("<P>\r\n", 1);
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getFlag(result, 3000, resultOutputFailed), 1);
  EXPECT_EQ(output(), "<P>\r\n");
  EXPECT_EQ(testenv::readFile(folder + "/page.bak.html/inside"), "kept");
  const std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Error Deleting File");
  EXPECT_EQ(shown[0].mainInstruction, u"Can't delete file.");
  EXPECT_EQ(shown[0].content, u"An error occurred while attempting to delete the backup file \"" +
                                  u16::fromUtf8(folder) + u"/page.bak.html\". Brindle cannot continue with this operation.");
}

// A write that fails part way leaves the document as it was: the backup's contents are put back. The process may
// write no file longer than the document (the backup copy fits), and the line-end conversion (type 5) makes the new
// text one byte longer.
TEST_F(OutputFile, AFailedWriteRestoresTheOldContent) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  const std::string old = "<P>old</P>\nx";
  testenv::writeFile(folder + "/page.html", old);
  struct stat before {};
  ASSERT_EQ(::stat((folder + "/page.html").c_str(), &before), 0);
  rlimit small = saved;
  small.rlim_cur = old.size();
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  path = folder + "/page.html";
  const int64_t result = runPath(5);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getFlag(result, 3000, resultOutputFailed), 1);
  EXPECT_EQ(output(), old);
  struct stat after {};
  ASSERT_EQ(::stat((folder + "/page.html").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_FALSE(exists(folder + "/page.bak.html"));
  for (const apitest::ShownDialog &shown : dialogs.take()) ADD_FAILURE() << u16::toUtf8(shown.title) << ": " << u16::toUtf8(shown.content);
}

TEST_F(OutputFile, AMissingFolderGivesTheOpenMessageWithItsFooter) {
  // A validation writes its results to the output file named by the job (a plain write).
  const std::u16string missing = u16::fromUtf8(folder + "/missing/out.val");
  path = folder + "/page.html";
  testenv::writeFile(path, "<p>x</p>\n");
  api.setFlag(configuration, 1003, 1, 0); // one output file, not .val files
  api.setString(job, 8000, u16::fromUtf8(path).c_str());
  api.setString(job, 8001, missing.c_str());
  api.setInteger(job, 5000, 1);
  api.setInteger(job, 5001, 6);
  api.setFlag(job, 2000, jobFileJob, 1);
  const int64_t result = api.runJob(0, configuration, job, 0);
  results.push_back(result);
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getFlag(result, 3000, resultOutputFailed), 1);
  const std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Error Opening Output File");
  EXPECT_EQ(shown[0].mainInstruction, u"Can't open output file.");
  EXPECT_EQ(shown[0].content, u"There was an error opening the output file \"" + missing +
                                  u"\".\n\nBrindle cannot continue with this operation.");
  EXPECT_EQ(shown[0].footer, u"Check the write permissions and that the required folder(s) exist.");
}

} // namespace
} // namespace toolrun
