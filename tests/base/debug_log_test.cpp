/*
 * Runs the debug log against real files in a temporary folder and compares the bytes written. The
 * fixture points TMPDIR at a fresh folder and fixes the clock, so a line's prefix is known in
 * advance; the path is worked out on first use and then kept in the config, which is why TMPDIR
 * has to be set before a config is used. Later tests let threads and forked processes write to one
 * log, then split it into lines and check that none is torn, lost or out of order. The last test
 * catches message boxes through a presenter instead of showing them.
 */
#include "base/debug_log.h"

#include "base/global_config.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A constant tick makes the start of a logged line predictable: "1234567", then the padded program
// tag.
uint64_t fixedTick() { return 1234567; }

// Gives every test its own temporary folder and a fixed clock, and restores both afterwards.
class DebugLogTest : public testing::Test {
protected:
  void SetUp() override {
    const char *value = std::getenv("TMPDIR");
    // Copied into a string at once, because the setenv below may invalidate the pointer that
    // getenv returned. An empty optional records that the variable was unset, which differs from
    // being set to an empty text.
    savedTmp_ = value ? std::optional<std::string>(value) : std::nullopt;
    tmpDir_ = testenv::freshDir("tmp");
    setenv("TMPDIR", tmpDir_.c_str(), 1);
    // The folder name ends in the numeric user id, so the expected path has to be put together at
    // run time.
    logFile_ = tmpDir_ + "/tarnwick-works-" + std::to_string(getuid()) + "/BRDDebugLog-V260.txt";
    sysclock::setTickSource(fixedTick);
  }
  void TearDown() override {
    // A null source gives the real clock back; TicksComeFromTheClock relies on the same call.
    sysclock::setTickSource(nullptr);
    if (savedTmp_)
      setenv("TMPDIR", savedTmp_->c_str(), 1);
    else
      unsetenv("TMPDIR");
    // The presenter set in DebuggingBoxes refers to a vector local to that test, so it must not
    // stay installed once the test body has returned.
    dialog::setPresenter(nullptr);
  }

  // Reads the file afresh on each call. A log that was never created reads as empty text, which
  // TextsAreWrittenAsTheyAre uses to show that nothing was written.
  std::string log() const { return testenv::readFile(logFile_); }

  std::string tmpDir_;
  std::string logFile_;

private:
  std::optional<std::string> savedTmp_;
};

// Splits the log into its lines; each must end with CR LF.
std::vector<std::string> lines(const std::string &bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF at the end of the log";
      break;
    }
    out.push_back(bytes.substr(start, end - start));
    // Steps over both CR and LF. For "ab\r\nc\r\n" the first end is 2, so the next line starts at
    // 4.
    start = end + 2;
  }
  return out;
}

TEST_F(DebugLogTest, PathIsInThePrivateTemporaryFolder) {
  GlobalConfigClass config;
  EXPECT_EQ(u16::toUtf8(getDebugLogPath(config)), logFile_);
  ASSERT_TRUE(config.debugLogPath);
  // Compares pointers, not texts: after TMPDIR changes, the same buffer must come back, so callers
  // can hold on to it while the config lives.
  const char16_t *first = getDebugLogPath(config);
  setenv("TMPDIR", testenv::freshDir("other").c_str(), 1);
  EXPECT_EQ(getDebugLogPath(config), first); // built once and kept

  setenv("TMPDIR", (tmpDir_ + "/").c_str(), 1);
  // Needs a config of its own, since the first one already keeps its path and would not look at
  // TMPDIR again.
  GlobalConfigClass slash;
  EXPECT_EQ(u16::toUtf8(getDebugLogPath(slash)), logFile_); // one slash only
}

TEST_F(DebugLogTest, LinesOfEachProgram) {
  // The tags are padded to a common width, nine characters from the tick to the closing bracket,
  // so the colons line up. The text U+00C4 must arrive as the two UTF-8 bytes C3 84.
  const struct {
    DebugLogTag tag;
    const char *expected;
  } cases[] = {
      {DebugLogTag::dll, "1234567    (DLL): \xC3\x84\r\n"},
      {DebugLogTag::editor, "1234567 (Editor): \xC3\x84\r\n"},
      {DebugLogTag::other, "1234567  (Other): \xC3\x84\r\n"},
  };
  std::string expected;
  for (const auto &c : cases) {
    // A new config on each pass still resolves to the same file, so the expected text grows by one
    // line each time.
    GlobalConfigClass config;
    config.debugLogTag = c.tag;
    DebugLog(config, u"\u00C4");
    expected += c.expected;
    EXPECT_EQ(log(), expected);
  }
}

TEST_F(DebugLogTest, TextsAreWrittenAsTheyAre) {
  GlobalConfigClass config;
  config.debugLogTag = DebugLogTag::editor;
  DebugLog(config, nullptr); // nothing, not even the file
  EXPECT_EQ(log(), "");
  DebugLog(config, u"");
  // The percent signs show that the text is not used as a format, the emoji that a surrogate pair
  // becomes one four-byte UTF-8 sequence, and the inner CR LF that line breaks in a text are kept.
  DebugLog(config, u"100% %s %n \U0001F600 a\r\nb");
  EXPECT_EQ(log(), "1234567 (Editor): \r\n"
                   "1234567 (Editor): 100% %s %n \xF0\x9F\x98\x80 a\r\nb\r\n");
}

TEST_F(DebugLogTest, AppendsToAnExistingLog) {
  GlobalConfigClass config;
  // Called for its side effect: it makes the folder in which the file is then placed.
  getDebugLogPath(config);
  testenv::writeFile(logFile_, "earlier\r\n");
  DebugLog(config, u"later");
  EXPECT_EQ(log(), "earlier\r\n1234567  (Other): later\r\n");
}

TEST_F(DebugLogTest, AFullLogIsMovedAsideAndBegunAnew) {
  GlobalConfigClass config;
  getDebugLogPath(config);
  const std::string oldFile = tmpDir_ + "/tarnwick-works-" + std::to_string(getuid()) + "/BRDDebugLog-V260.old.txt";
  testenv::writeFile(oldFile, "oldest\r\n");
  // This line is 21 bytes long. The log is filled to the limit less 21, so the first write ends
  // exactly at the limit and is still allowed, while the second would pass it by 21 bytes and
  // triggers the move.
  const std::string line = "1234567  (Other): x\r\n";
  // A line that still fits is appended.
  const std::string full(debugLogLimitBytes - line.size(), 'a');
  testenv::writeFile(logFile_, full);
  DebugLog(config, u"x");
  EXPECT_EQ(log().size(), debugLogLimitBytes);
  EXPECT_EQ(testenv::readFile(oldFile), "oldest\r\n");
  // The next one would not: the log replaces the older one and a new log begins.
  DebugLog(config, u"x");
  EXPECT_EQ(log(), line);
  EXPECT_EQ(testenv::readFile(oldFile).size(), debugLogLimitBytes);
}

TEST_F(DebugLogTest, TextThatCannotBeConvertedLeavesTheExceptionText) {
  GlobalConfigClass config;
  DebugLog(config, u"one");
  // A high surrogate followed by a plain letter has no UTF-8 form, so the conversion fails. The
  // replacement text carries no CR LF, hence "two" follows it directly; the failure does not stop
  // later writes.
  const char16_t broken[] = {u'a', 0xD800, u'b', 0};
  DebugLog(config, broken);
  DebugLog(config, u"two");
  EXPECT_EQ(log(), "1234567  (Other): one\r\n"
                   "*** DebugLog(): Exception 2022060600 ***"
                   "1234567  (Other): two\r\n");
}

TEST_F(DebugLogTest, WithoutATemporaryFolderTheLineIsLost) {
  // TMPDIR names a regular file here, so no folder can be made below it. The path then reads as
  // empty, the config keeps none, and the file itself must stay untouched.
  const std::string file = testenv::freshDir("notafolder") + "/file";
  testenv::writeFile(file, "x");
  setenv("TMPDIR", file.c_str(), 1);
  GlobalConfigClass config;
  DebugLog(config, u"lost");
  EXPECT_EQ(std::u16string(getDebugLogPath(config)), u"");
  EXPECT_FALSE(config.debugLogPath);
  EXPECT_EQ(testenv::readFile(file), "x");
}

TEST_F(DebugLogTest, TicksComeFromTheClock) {
  sysclock::setTickSource(nullptr);
  GlobalConfigClass config;
  // The two readings enclose the logged tick, so the test holds however long the write takes.
  uint64_t before = sysclock::tickCountMs();
  DebugLog(config, u"x");
  uint64_t after = sysclock::tickCountMs();
  std::string line = log();
  uint64_t tick = std::stoull(line.substr(0, line.find(' ')));
  EXPECT_LE(before, tick);
  EXPECT_LE(tick, after);
  EXPECT_EQ(line.substr(line.find(' ')), "  (Other): x\r\n");
}

// Writes count lines "<who> <n> <padding>" through config.
void writeLines(GlobalConfigClass &config, const std::string &who, int count) {
  // Long lines of known content make a write that was split or mixed with another one visible.
  const std::u16string padding(200, u'.');
  for (int n = 0; n < count; ++n) {
    std::u16string text = u16::fromUtf8(who + " " + std::to_string(n) + " ") + padding;
    DebugLog(config, text.c_str());
  }
}

// Checks that the log holds, for every writer, its lines whole and in order.
void expectWholeLines(const std::string &bytes, const std::map<std::string, int> &writers, const char *prefix) {
  const std::string padding(200, '.');
  // Holds the number expected next from each writer. A new name starts at 0, so lines from
  // different writers may mix freely while each writer's own numbers must rise by one: "A 0", "B
  // 0", "A 1" passes, "A 1" before "A 0" does not.
  std::map<std::string, int> next;
  size_t total = 0;
  for (const std::string &line : lines(bytes)) {
    ++total;
    ASSERT_EQ(line.compare(0, std::string(prefix).size(), prefix), 0) << line;
    std::string rest = line.substr(std::string(prefix).size());
    size_t blank = rest.find(' ');
    ASSERT_NE(blank, std::string::npos) << line;
    std::string who = rest.substr(0, blank);
    ASSERT_TRUE(writers.count(who)) << line;
    int &expected = next[who];
    EXPECT_EQ(rest.substr(blank + 1), std::to_string(expected) + " " + padding) << line;
    ++expected;
  }
  size_t wanted = 0;
  for (const auto &[who, count] : writers) {
    // A writer with no line at all gets 0 from the map here, and so fails against its count.
    EXPECT_EQ(next[who], count) << who;
    wanted += static_cast<size_t>(count);
  }
  EXPECT_EQ(total, wanted);
}

TEST_F(DebugLogTest, LinesOfSeveralThreadsStayWhole) {
  // Both threads share this one config, and its path is not built beforehand, so the first use of
  // the path is also exercised from two threads.
  GlobalConfigClass config;
  config.debugLogTag = DebugLogTag::editor;
  constexpr int count = 2000;
  std::thread a([&] { writeLines(config, "A", count); });
  std::thread b([&] { writeLines(config, "B", count); });
  a.join();
  b.join();
  expectWholeLines(log(), {{"A", count}, {"B", count}}, "1234567 (Editor): ");
}

TEST_F(DebugLogTest, LinesOfSeveralProcessesStayWhole) {
  constexpr int count = 1000;
  {
    GlobalConfigClass first; // makes the temporary folder before the processes start
    // Called just to create the folder; the config is dropped, and each process builds its own.
    getDebugLogPath(first);
  }
  std::vector<pid_t> children;
  for (const char *who : {"P1", "P2"}) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      GlobalConfigClass config;
      writeLines(config, who, count);
      // Ends the child without returning into the test runner, which would otherwise carry on with
      // the remaining tests in a second process, and without running exit handlers inherited from
      // the parent.
      _exit(0);
    }
    children.push_back(pid);
  }
  GlobalConfigClass config;
  writeLines(config, "P0", count);
  for (pid_t pid : children) {
    int status = 0;
    // The log may be read only after the children have ended, otherwise lines could still be
    // missing.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  expectWholeLines(log(), {{"P0", count}, {"P1", count}, {"P2", count}}, "1234567  (Other): ");
}

TEST_F(DebugLogTest, DebuggingBoxes) {
  std::vector<dialog::MessageBoxRequest> shown;
  dialog::setPresenter([&](const dialog::MessageBoxRequest &request) {
    shown.push_back(request);
    return dialog::IDOK;
  });
  int owner = 0;
  DebugInt(&owner, -42);
  DebugString(nullptr, u"abc");
  const std::u16string longText(400, u'x');
  DebugString(nullptr, longText.c_str());

  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].owner, &owner);
  EXPECT_EQ(shown[0].caption, u"DebugInt()");
  EXPECT_EQ(shown[0].text, u"DebugInt() reports -42.");
  EXPECT_EQ(shown[0].flags, dialog::MB_OK);
  EXPECT_EQ(shown[1].caption, u"DebugString()");
  EXPECT_EQ(shown[1].text, u"DebugString() reports \"abc\".");
  const std::u16string prefix = u"DebugString() reports \"";
  // The whole message is cut at 259 units. The prefix takes 23, which leaves 236 of the 400
  // letters, and the closing quote and full stop are lost.
  EXPECT_EQ(shown[2].text, prefix + longText.substr(0, 259 - prefix.size()));
}

} // namespace
