// The log file entry of a run, appended with the local clock fixed, and what happens when the log cannot be
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/text.h"
#include "results_test_support.h"
#include "support/test_env.h"

namespace {

using coretest::EngineRun;

// Settings group 1006 bits.
constexpr uint32_t logErrors = 0x1, logWarnings = 0x2, logSourceLines = 0x4, logEnabled = 0x8;

// Records the task dialogs shown while it lives, answering each with a chosen button.
class DialogLog {
public:
  explicit DialogLog(int answer) {
    dialog::setTaskPresenter([this, answer](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &out) {
      titles.push_back(request.title);
      out.button = answer;
      return true;
    });
  }
  ~DialogLog() { dialog::setTaskPresenter(nullptr); }
  DialogLog(const DialogLog &) = delete;
  DialogLog &operator=(const DialogLog &) = delete;

  std::vector<std::u16string> titles;
};

// A run of a two-line document with two errors in line 2, a warning, a comment and a message; its document file
// does not exist and its output file is named.
struct LoggedRun : EngineRun {
  explicit LoggedRun(const std::string &logPath) {
    setDocument({u"<p>", u"<b>\tx"});
    job->settings.sourceName.setString(u"/nowhere/page.html");
    job->settings.outputFile.setString(u"/nowhere/page.html.val");
    settings->log.logFile.setString(u16::fromUtf8(logPath).c_str());
    addMessage(MsgRecord::typeError, u"First error.", 2, 1, 3);
    addMessage(MsgRecord::typeError, u"Second error.", 2, 4, 1);
    addMessage(MsgRecord::typeWarning, u"A warning.", 1);
    addMessage(MsgRecord::typeComment, u"A comment.", 1);
    addMessage(MsgRecord::typeMessage, u"A message.", 0);
  }
};

std::vector<std::string> fileLines(const std::string &path) {
  std::vector<std::string> lines;
  std::string text = testenv::readFile(path), line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

const std::vector<std::string> summary = {"",
                                          "--------------------------------------------------",
                                          "",
                                          "*** This document contains errors and/or warnings. ***",
                                          "",
                                          "Val Date: Monday, March 1, 2027",
                                          "Val Time: 2:05:09 PM",
                                          "Document: /nowhere/page.html",
                                          "  Output: /nowhere/page.html.val",
                                          "   Lines: 2",
                                          "  Errors: 2",
                                          "Warnings: 1",
                                          "Comments: 1",
                                          "Messages: 1"};

TEST(LogFile, NothingIsWrittenWhileLoggingIsOff) {
  const std::string path = testenv::freshDir("log-off") + "/log.txt";
  LoggedRun run(path);
  run.settings->log.flags = logErrors | logWarnings;
  run.engine->writeLogFile();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(LogFile, EntriesWithoutChosenMessagesHoldTheSummaryAndAreAppended) {
  const std::string path = testenv::freshDir("log-summary") + "/log.txt";
  LoggedRun run(path);
  run.settings->log.flags = logEnabled | logSourceLines;
  run.engine->writeLogFile();
  EXPECT_EQ(fileLines(path), summary);
  run.engine->writeLogFile();
  std::vector<std::string> twice = summary;
  twice.insert(twice.end(), summary.begin(), summary.end());
  EXPECT_EQ(fileLines(path), twice);
}

TEST(LogFile, ChosenErrorsComeWithTheirSourceLineOnce) {
  const std::string path = testenv::freshDir("log-errors") + "/log.txt";
  LoggedRun run(path);
  run.settings->log.flags = logEnabled | logErrors | logSourceLines;
  run.engine->writeLogFile();
  const std::vector<std::string> lines = fileLines(path);
  ASSERT_GT(lines.size(), summary.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + summary.size()), summary);
  const std::vector<std::string> rest(lines.begin() + summary.size(), lines.end());
  EXPECT_EQ(std::count(rest.begin(), rest.end(), "   2: <b> x"), 1);
  EXPECT_EQ(rest.front(), "");
  EXPECT_EQ(rest[1], "   2: <b> x");
  const auto first = std::find(rest.begin(), rest.end(), "First error.");
  const auto second = std::find(rest.begin(), rest.end(), "Second error.");
  EXPECT_NE(first, rest.end());
  EXPECT_LT(first, second);
  EXPECT_EQ(std::count(rest.begin(), rest.end(), "A warning."), 0);
  EXPECT_EQ(std::count(rest.begin(), rest.end(), "A comment."), 0);
  EXPECT_EQ(run.messages->cursor, 5);
}

TEST(LogFile, TheAddressPasswordNeverReachesTheLog) {
  const std::string path = testenv::freshDir("log-password") + "/log.txt";
  LoggedRun run(path);
  run.settings->log.flags = logEnabled;
  run.job->settings.sourceName.setString(u"https://ann:s3cret@example.com/page.html");
  run.engine->writeLogFile();
  const std::string text = testenv::readFile(path);
  EXPECT_EQ(text.find("s3cret"), std::string::npos);
  EXPECT_NE(text.find("Document: https://ann:****@example.com/page.html"), std::string::npos);
}

TEST(LogFile, AnUnwritableLogShowsTheErrorBoxWithoutWaiting) {
  const std::string path = testenv::freshDir("log-missing") + "/no-such-folder/log.txt";
  LoggedRun run(path);
  run.settings->log.flags = logEnabled;
  run.configuration->log.logFile = run.settings->log.logFile;
  DialogLog dialogs(dialog::IDNO);
  run.engine->writeLogFile();
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_FALSE(dialogs.titles.empty());
  EXPECT_EQ(dialogs.titles.back(), u"Brindle: Error Opening Log File");
}

TEST(LogFile, AcceptedRepairWritesToTheDefaultLogFile) {
  const std::string missing = testenv::freshDir("log-repair") + "/no-such-folder/log.txt";
  LoggedRun run(missing);
  run.settings->log.flags = logEnabled;
  run.configuration->log.logFile = run.settings->log.logFile;
  StrStore defaultLog;
  run.configuration->log.getDefaultLogFile(defaultLog);
  const std::string defaultPath = u16::toUtf8(defaultLog.view());
  std::filesystem::create_directories(std::filesystem::path(defaultPath).parent_path());
  testenv::writeFile(defaultPath, "");
  DialogLog dialogs(dialog::IDYES);
  run.engine->writeLogFile();
  EXPECT_EQ(fileLines(defaultPath), summary);
  EXPECT_EQ(std::u16string(run.settings->log.logFile.view()), std::u16string(defaultLog.view()));
  ASSERT_EQ(dialogs.titles.size(), 1u);
  EXPECT_NE(dialogs.titles.front(), u"Brindle: Error Opening Log File");
  std::filesystem::remove(defaultPath);
}

} // namespace
