#include "platform/process.h"

#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Args = std::vector<std::u16string>;

// Waits up to five seconds for a condition that another process brings about.
template <typename Condition> bool eventually(Condition condition) {
  for (int i = 0; i < 500; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

bool exists(const std::string &path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// True when the process is gone or only waits to be reaped.
bool processEnded(pid_t pid) {
  if (kill(pid, 0) != 0) return errno == ESRCH;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, state;
  stat >> pidText >> name >> state;
  return state == "Z" || state == "X";
}

TEST(Process, ChildThatHangsIsKilledAtItsTimeout) {
  proc::RunOptions options;
  options.timeoutMs = 300;
  const proc::RunResult result = proc::run({u"/bin/sleep", u"30"}, options);
  EXPECT_TRUE(result.started);
  EXPECT_TRUE(result.timedOut);
  EXPECT_FALSE(result.exited);
  EXPECT_EQ(result.signal, SIGKILL);
}

TEST(Process, TimeoutKillsTheWholeProcessGroup) {
  // The shell starts a grandchild, reports its id and waits: the kill must reach the grandchild too.
  proc::RunOptions options;
  options.timeoutMs = 300;
  const proc::RunResult result = proc::run({u"/bin/sh", u"-c", u"sleep 30 & echo $!; wait"}, options);
  ASSERT_TRUE(result.timedOut);
  const pid_t grandchild = static_cast<pid_t>(std::atoi(result.output.c_str()));
  ASSERT_GT(grandchild, 0) << result.output;
  EXPECT_TRUE(eventually([&] { return processEnded(grandchild); }));
}

TEST(Process, LargeOutputOnBothStreamsIsReadWhole) {
  const proc::RunResult result =
      proc::run({u"/bin/sh", u"-c", u"head -c 3000000 /dev/zero >&2; head -c 5000000 /dev/zero; echo end"}, {});
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output.size(), 5000004u);
  EXPECT_EQ(result.output.substr(result.output.size() - 4), "end\n");
  EXPECT_EQ(result.errorOutput.size(), 3000000u);
}

TEST(Process, LargeInputAndOutputAtOnce) {
  proc::RunOptions options;
  for (int i = 0; i < 400000; ++i) options.input += "0123456789";
  const proc::RunResult result = proc::run({u"cat"}, options);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.output.size(), options.input.size());
  EXPECT_TRUE(result.output == options.input);
}

TEST(Process, ChildThatStopsReadingItsInput) {
  proc::RunOptions options;
  options.input.assign(1 << 22, 'x');
  const proc::RunResult result = proc::run({u"head", u"-c", u"3"}, options);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.output, "xxx");
}

TEST(Process, ExitCodesAndStartFailures) {
  const struct {
    Args arguments;
    bool started;
    int32_t exitCode;
  } rows[] = {
      {{u"true"}, true, 0},
      {{u"false"}, true, 1},
      {{u"/bin/sh", u"-c", u"exit 3"}, true, 3},
      {{u"/bin/sh", u"-c", u"exit 255"}, true, 255},
      {{u"no-such-program-here"}, false, -1},
      {{u"/no/such/program"}, false, -1},
  };
  for (const auto &row : rows) {
    const proc::RunResult result = proc::run(row.arguments, {});
    EXPECT_EQ(result.started, row.started) << u16::toUtf8(row.arguments[0]);
    EXPECT_EQ(result.exitCode, row.exitCode) << u16::toUtf8(row.arguments[0]);
    if (!row.started) {
      EXPECT_EQ(result.errorCode, ENOENT);
      EXPECT_FALSE(result.errorText.empty());
    }
  }
  EXPECT_EQ(proc::run({}, {}).errorCode, EINVAL);
  EXPECT_EQ(proc::run({u""}, {}).errorCode, EINVAL);
  EXPECT_EQ(proc::run({u"echo", std::u16string(u"a\0b", 3)}, {}).errorCode, EINVAL);
}

TEST(Process, ArgumentsReachTheChildUnchanged) {
  const std::u16string tricky = u"a b \"c\" 'd' $HOME * ; `x` \\ \u00e9 \U0001F600";
  const proc::RunResult result = proc::run({u"printf", u"%s|", tricky, u"", u"-n"}, {});
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.output, u16::toUtf8(tricky) + "||-n|");
}

TEST(Process, EnvironmentAdditionsReachOnlyTheChild) {
  ASSERT_EQ(std::getenv("BRD_PROCESS_TEST"), nullptr);
  proc::RunOptions options;
  options.environment = {{u"BRD_PROCESS_TEST", u"first"}, {u"HOME", u"/elsewhere"},
                         {u"BRD_PROCESS_TEST", u"x y=z"}};
  const proc::RunResult result = proc::run({u"printenv", u"BRD_PROCESS_TEST", u"HOME"}, options);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.output, "x y=z\n/elsewhere\n");
  EXPECT_EQ(std::getenv("BRD_PROCESS_TEST"), nullptr);
  EXPECT_NE(std::string(std::getenv("HOME")), "/elsewhere");

  for (const std::u16string &bad : {std::u16string(), std::u16string(u"A=B")}) {
    options.environment = {{bad, u"v"}};
    const proc::RunResult refused = proc::run({u"true"}, options);
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(refused.errorCode, EINVAL);
  }
}

TEST(Process, WorkingFolderAndRelativeProgram) {
  const std::string dir = testenv::freshDir("cwd");
  char real[PATH_MAX];
  ASSERT_NE(realpath(dir.c_str(), real), nullptr);
  testenv::writeFile(dir + "/tool", "#!/bin/sh\npwd\n");
  chmod((dir + "/tool").c_str(), 0755);
  proc::RunOptions options;
  options.workingFolder = u16::fromUtf8(dir);
  const proc::RunResult result = proc::run({u"./tool"}, options);
  ASSERT_TRUE(result.exited) << u16::toUtf8(result.errorText);
  EXPECT_EQ(result.output, std::string(real) + "\n");
}

TEST(Process, InputAndDiscardedStreams) {
  proc::RunOptions options;
  options.input = "line one\nline two\n";
  options.error = proc::Output::discard;
  proc::RunResult result = proc::run({u"/bin/sh", u"-c", u"cat; echo oops >&2"}, options);
  EXPECT_EQ(result.output, options.input);
  EXPECT_EQ(result.errorOutput, "");
  // Without input bytes the child's input is empty, never the test's own.
  result = proc::run({u"cat"}, {});
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.output, "");
}

TEST(Process, OnlyTheStandardStreamsAreInherited) {
  const int fd = open("/dev/null", O_RDONLY); // not close-on-exec
  ASSERT_GE(fd, 0);
  ASSERT_EQ(dup2(fd, 57), 57);
  const proc::RunResult result = proc::run({u"/bin/sh", u"-c", u"ls /proc/$$/fd"}, {});
  close(57);
  close(fd);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.output.find("57"), std::string::npos) << result.output;
}

TEST(Process, ChildLeftRunningAtTheTimeout) {
  const std::string dir = testenv::freshDir("left");
  proc::RunOptions options;
  options.timeoutMs = 100;
  options.killAtTimeout = false;
  options.workingFolder = u16::fromUtf8(dir);
  const proc::RunResult result =
      proc::run({u"/bin/sh", u"-c", u"while [ ! -e go ]; do sleep 0.02; done; touch done"}, options);
  EXPECT_TRUE(result.timedOut);
  EXPECT_EQ(result.signal, 0);
  testenv::writeFile(dir + "/go", "");
  EXPECT_TRUE(eventually([&] { return exists(dir + "/done"); }));
}

TEST(Process, StartReturnsAtOnce) {
  const std::string dir = testenv::freshDir("start");
  proc::RunOptions options;
  options.workingFolder = u16::fromUtf8(dir);
  std::u16string error;
  int32_t code = -1;
  ASSERT_TRUE(proc::start({u"touch", u"made"}, options, &error, &code));
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(eventually([&] { return exists(dir + "/made"); }));
  EXPECT_FALSE(proc::start({u"no-such-program-here"}, options, &error, &code));
  EXPECT_EQ(code, ENOENT);
  EXPECT_FALSE(error.empty());
}

TEST(Process, SplitCommandLine) {
  const struct {
    std::u16string text;
    Args arguments;
  } rows[] = {
      {u"", {}},
      {u" \t\r\n ", {}},
      {u"prog", {u"prog"}},
      {u"  prog  a   b  ", {u"prog", u"a", u"b"}},
      {u"\"/opt/my tools/prog\" -x", {u"/opt/my tools/prog", u"-x"}},
      {u"a\"b c\"d", {u"ab cd"}},
      {u"\"\" x", {u"", u"x"}},
      {u"say \\\"hi\\\"", {u"say", u"\"hi\""}},
      {u"\"a \\\"q\\\" b\"", {u"a \"q\" b"}},
      {u"C:\\dir\\prog.exe", {u"C:\\dir\\prog.exe"}},
      {u"a\\\\\"b c\"", {u"a\\b c"}},
      {u"a\\\\\\\"b", {u"a\\\"b"}},
      {u"trail\\", {u"trail\\"}},
      {u"\"open to the end", {u"open to the end"}},
      {u"$HOME *.txt 'single quoted' a;b", {u"$HOME", u"*.txt", u"'single", u"quoted'", u"a;b"}},
  };
  for (const auto &row : rows) EXPECT_EQ(proc::splitCommandLine(row.text), row.arguments) << u16::toUtf8(row.text);
}

} // namespace

TEST(Process, StreamsBoundToFiles) {
  const std::string folder = testenv::freshDir("process-files");
  testenv::writeFile(folder + "/in.txt", "from the file\n");
  proc::StreamFile input, output, error;
  int32_t code = -1;
  ASSERT_TRUE(input.openForReading(u16::fromUtf8(folder + "/in.txt"), &code));
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(output.createAnew(u16::fromUtf8(folder + "/out.txt"), &code));
  ASSERT_TRUE(error.createAnew(u16::fromUtf8(folder + "/err.txt"), &code));
  EXPECT_GE(input.descriptor(), 3);
  proc::RunOptions options;
  options.inputDescriptor = input.descriptor();
  options.outputDescriptor = output.descriptor();
  options.errorDescriptor = error.descriptor();
  const proc::RunResult result = proc::run({u"/bin/sh", u"-c", u"cat; echo oops >&2"}, options);
  ASSERT_TRUE(result.exited);
  EXPECT_TRUE(result.output.empty());
  output.close();
  error.close();
  EXPECT_EQ(testenv::readFile(folder + "/out.txt"), "from the file\n");
  EXPECT_EQ(testenv::readFile(folder + "/err.txt"), "oops\n");

  // Made anew: an old file is replaced, a symbolic link is removed and never written through, a missing folder and a
  // folder of that name fail with the system's number.
  testenv::writeFile(folder + "/target.txt", "keep");
  ASSERT_EQ(symlink((folder + "/target.txt").c_str(), (folder + "/link.txt").c_str()), 0);
  proc::StreamFile again;
  ASSERT_TRUE(again.createAnew(u16::fromUtf8(folder + "/link.txt"), &code));
  EXPECT_EQ(write(again.descriptor(), "new", 3), 3);
  again.close();
  EXPECT_EQ(testenv::readFile(folder + "/target.txt"), "keep");
  EXPECT_EQ(testenv::readFile(folder + "/link.txt"), "new");
  ASSERT_TRUE(again.createAnew(u16::fromUtf8(folder + "/out.txt"), &code));
  again.close();
  EXPECT_EQ(testenv::readFile(folder + "/out.txt"), "");
  EXPECT_FALSE(again.createAnew(u16::fromUtf8(folder + "/missing/out.txt"), &code));
  EXPECT_EQ(code, ENOENT);
  EXPECT_FALSE(again.createAnew(u16::fromUtf8(folder), &code));
  EXPECT_NE(code, 0);
  EXPECT_FALSE(again.openForReading(u16::fromUtf8(folder + "/none.txt"), &code));
  EXPECT_EQ(code, ENOENT);
  EXPECT_EQ(again.descriptor(), -1);
}
