/*
 * Starts real child processes through runExternalProcess and compares the return value, the error
 * text, the command line handed back and the files that the child wrote. The fixture makes a fresh
 * folder for scripts and output and replaces the sleeper with one that only records, so waits
 * between retries can be counted without being spent. A test writes a script, starts it with
 * runProgram and then reads the out file, the error and the command line, which hold the last run
 * only. The closing test works without a child process and follows the context of a checker thread
 * from its creation to its join.
 */
#include "engine/tools/external_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sleep.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// Global because the sleeper is a plain function without a context to write to. SetUp empties it,
// so a test sees only its own pauses.
std::vector<uint32_t> g_pauses;
// Returns at once, so the five pauses of 500 ms in a failed opening cost no test time.
void recordPause(uint32_t milliseconds) { g_pauses.push_back(milliseconds); }

bool exists(const std::string &path) { return ::access(path.c_str(), F_OK) == 0; }

// True when the process only waits to be reaped (by whoever took the orphan over).
bool endedOnly(pid_t pid) {
  // The line reads like "123 (sleep) S 1 ...". The name in parentheses may itself hold blanks or a
  // ")", so the state letter is looked for after the last one.
  const std::string stat = testenv::readFile("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');
  // No ")" at all means that the entry was empty or gone, which counts as ended. Z is a process
  // that has ended but is not yet reaped, X one that is dead.
  return close == std::string::npos || stat.compare(close, 3, ") Z") == 0 || stat.compare(close, 3, ") X") == 0;
}

// Writes an executable shell script.
void writeScript(const std::string &path, const std::string &body) {
  testenv::writeFile(path, "#!/bin/sh\n" + body);
  ::chmod(path.c_str(), 0755);
}

std::u16string u(const std::string &text) { return u16::fromUtf8(text); }

// Resolves symbolic links, since "pwd -P" in a script prints the physical path and the temporary
// folder may be reached through a link. A path that cannot be resolved is returned unchanged;
// realpath allocates the buffer, so it is freed here.
std::string real(const std::string &path) {
  char *resolved = ::realpath(path.c_str(), nullptr);
  std::string text = resolved ? resolved : path;
  std::free(resolved);
  return text;
}

class ExternalProcess : public ::testing::Test {
protected:
  void SetUp() override {
    // The blank in the folder name is wanted: every script path and output path then has one, and
    // a start that split paths at blanks would fail throughout.
    folder = testenv::freshDir("external process");
    ::mkdir((folder + "/sub").c_str(), 0755);
    out = folder + "/out.txt";
    err = folder + "/err.txt";
    g_pauses.clear();
    timing::setSleeper(recordPause);
  }
  // The sleeper is shared by the whole test program. Left in place, later tests would record their
  // pauses instead of waiting.
  void TearDown() override { timing::setSleeper(nullptr); }

  // Runs program with the argument text; the output and error files are out and err unless told otherwise.
  int32_t runProgram(const std::string &program, const std::u16string &arguments, uint32_t flags = 0x8C,
                     int32_t timeout = 20, const char16_t *file = nullptr, const std::string *workingFolder = nullptr,
                     const char16_t *input = nullptr, const char16_t *output = nullptr) {
    // Tests call this several times; without clearing, an error of an earlier run would still be
    // there in the next check.
    error.clear();
    // Named variables keep the texts alive during the call, which gets plain pointers into them.
    const std::u16string outName = u(out), errName = u(err);
    // Without a folder a null pointer is passed below, not the empty text, so "none given" stays
    // distinct from a folder with an empty name.
    StrStore folderText(workingFolder ? u(*workingFolder) : std::u16string());
    return tools::runExternalProcess(error, StrStore(arguments), StrStore(u(program)), input,
                                     output ? output : outName.c_str(), errName.c_str(), timeout, &commandLine,
                                     workingFolder ? &folderText : nullptr, flags, file);
  }

  std::string errorText() const {
    StrStore text;
    error.getText(text);
    return u16::toUtf8(std::u16string(text.view()));
  }

  std::string folder, out, err;
  ErrorInfo error;
  StrStore commandLine;
};

TEST_F(ExternalProcess, ProgramsAndTheirArguments) {
  const std::string spaced = folder + "/with blanks/print args";
  ::mkdir((folder + "/with blanks").c_str(), 0755);
  // Prints each argument in brackets on its own line, which makes the splitting visible: -a  "b c"
  // must give [-a] and [b c], although the reported command line keeps both blanks and the quotes.
  writeScript(spaced, "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n");
  writeScript(folder + "/exit3", "echo done; exit 3\n");
  // An empty commandLine is not compared. In the %FILE% row the name has quotes and blanks, yet it
  // arrives as one argument even where the placeholder stands unquoted, so it must be put in after
  // the arguments have been split.
  const struct {
    std::string program;
    std::u16string arguments;
    const char16_t *file;
    std::string output;
    std::string commandLine;
  } rows[] = {
      // A path with blanks is one program; no arguments give the quoted path alone.
      {spaced, u"", nullptr, "", "\"" + spaced + "\""},
      {spaced, u"-a  \"b c\"", nullptr, "[-a]\n[b c]\n", "\"" + spaced + "\" -a  \"b c\""},
      // Shell syntax and quotes in an argument or in the document file reach the program as they are.
      {spaced, u"\"$(touch x); \\\"q\\\"\" ; `touch y`", nullptr, "[$(touch x); \"q\"]\n[;]\n[`touch]\n[y`]\n", ""},
      {spaced, u"--process \"%FILE%\" --file=%FILE%", u"my \"doc\" $(touch x); 'a'.js",
       "[--process]\n[my \"doc\" $(touch x); 'a'.js]\n[--file=my \"doc\" $(touch x); 'a'.js]\n",
       "\"" + spaced + "\" --process \"my \"doc\" $(touch x); 'a'.js\" --file=my \"doc\" $(touch x); 'a'.js"},
      // The child's exit code is not a failure.
      {folder + "/exit3", u"", nullptr, "done\n", "\"" + folder + "/exit3\""},
  };
  for (const auto &row : rows) {
    EXPECT_EQ(runProgram(row.program, row.arguments, 0x8C, 20, row.file), tools::processStarted) << errorText();
    EXPECT_EQ(testenv::readFile(out), row.output) << u16::toUtf8(row.arguments);
    if (!row.commandLine.empty()) {
      EXPECT_EQ(u16::toUtf8(std::u16string(commandLine.view())), row.commandLine);
    }
    EXPECT_FALSE(error.hasError());
  }
  // A shell on the way would have run the touch commands. Their files are looked for in the
  // program's folder, in the test folder and in the current folder of the test program.
  EXPECT_FALSE(exists(folder + "/with blanks/x"));
  EXPECT_FALSE(exists(folder + "/x"));
  EXPECT_FALSE(exists("x"));
  EXPECT_FALSE(exists(folder + "/with blanks/y"));
}

TEST_F(ExternalProcess, FilesThatCannotBeOpenedOrMade) {
  writeScript(folder + "/cat", "cat\n");
  const std::u16string missingInput = u(folder + "/none.html");
  EXPECT_EQ(runProgram(folder + "/cat", u"", 0x8C, 20, nullptr, nullptr, missingInput.c_str()),
            tools::inputFileFailed);
  EXPECT_EQ(error.code, 2005052000);
  EXPECT_EQ(errorText(), "2005052000: can't open inputfile \"" + folder +
                             "/none.html\"; GetLastError() returned 2: \"No such file or directory\"");
  // The input is opened before the output files are made, so a missing document leaves neither
  // behind. It is not retried either, as the empty list of pauses shows.
  EXPECT_FALSE(exists(out));
  EXPECT_FALSE(exists(err));
  EXPECT_TRUE(g_pauses.empty());

  // An output file in a missing folder is tried six times, 500 ms apart; the error file is not made.
  const std::u16string badOutput = u(folder + "/missing/out.txt");
  EXPECT_EQ(runProgram(folder + "/cat", u"", 0x8C, 20, nullptr, nullptr, nullptr, badOutput.c_str()),
            tools::outputFileFailed);
  EXPECT_EQ(error.code, 2005052001);
  EXPECT_EQ(errorText(), "2005052001: can't open outputfile \"" + folder +
                             "/missing/out.txt\"; GetLastError() returned 2: \"No such file or directory\"");
  // Six tries have five gaps. The run before recorded nothing, so the whole list belongs to this
  // one.
  EXPECT_EQ(g_pauses, (std::vector<uint32_t>{500, 500, 500, 500, 500}));
  EXPECT_FALSE(exists(err));

  // A program that does not exist.
  EXPECT_EQ(runProgram(folder + "/no such program", u"-x"), tools::processNotCreated);
  EXPECT_EQ(errorText(), "2005052003: CreateProcess() failed for \"" + folder +
                             "/no such program\" -x; GetLastError() returned 2: \"No such file or directory\"");
}

TEST_F(ExternalProcess, TimeOutKillsTheProcessGroup) {
  // The script starts a child of its own, writes that child's process number to the file named by
  // its argument and waits. Ending only the script would leave the sleep running for 30 seconds.
  writeScript(folder + "/hang", "sleep 30 &\necho $! > \"$1\"\nwait\n");
  const std::string pidFile = folder + "/grandchild";
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(runProgram(folder + "/hang", u("\"" + pidFile + "\""), 0x8C, 1), tools::processTimedOut);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));
  EXPECT_EQ(errorText(), "2005052004: The JavaScript linter timed out. Therefore, the JavaScript linter results will "
                         "not be available. The timeout is currently set to 1 seconds.");
  const pid_t grandchild = static_cast<pid_t>(std::atoi(testenv::readFile(pidFile).c_str()));
  // An unreadable number becomes 0, and kill with 0 addresses the test's own process group, so the
  // test would look at the wrong processes.
  ASSERT_GT(grandchild, 0);
  bool gone = false;
  for (int i = 0; i < 500 && !gone; ++i) {
    // Signal 0 sends nothing and only asks whether the process exists. An ended one that nobody
    // has reaped still exists, hence the second question. The loop allows about 5 seconds, as the
    // end is not immediate.
    gone = ::kill(grandchild, 0) != 0 || endedOnly(grandchild);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone);

  // The words of each tool; a time-out of 0 ends at the first look at a running child.
  const struct {
    uint32_t flags;
    const char *words;
  } rows[] = {
      {0x2C, "HTML Tidy timed out. Therefore, HTML Tidy results will not be available."},
      {0x4C, "The PHP syntax checker timed out. Therefore, PHP syntax results will not be available."},
      {0x20C, "JSLint timed out. Therefore, JSLint results will not be available."},
      {0x0C, "The command timed out."},
  };
  for (const auto &row : rows) {
    EXPECT_EQ(runProgram("/bin/sleep", u"30", row.flags, 0), tools::processTimedOut);
    EXPECT_EQ(errorText(), std::string("2005052004: ") + row.words + " The timeout is currently set to 0 seconds.");
  }
}

TEST_F(ExternalProcess, WorkingFolderAndNoWait) {
  writeScript(folder + "/sub/where", "pwd -P\n");
  const std::string sub = real(folder + "/sub");
  // Flag 0x400 makes the given folder itself the working folder. The same call without it, next,
  // runs in the parent of that folder.
  EXPECT_EQ(runProgram(sub + "/where", u"", 0x48C, 20, nullptr, &sub), tools::processStarted);
  EXPECT_EQ(testenv::readFile(out), sub + "\n");
  EXPECT_EQ(runProgram(sub + "/where", u"", 0x8C, 20, nullptr, &sub), tools::processStarted);
  EXPECT_EQ(testenv::readFile(out), real(folder) + "\n");
  // Without a working folder the program's own folder.
  EXPECT_EQ(runProgram(sub + "/where", u"", 0x8C), tools::processStarted);
  EXPECT_EQ(testenv::readFile(out), sub + "\n");

  // Without waiting: started is all that counts, also for a child that runs on or fails at once.
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(runProgram("/bin/sleep", u"5", 0x4), tools::processStarted);
  // The child sleeps for 5 seconds, so returning in under 4 proves that its end was not awaited.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
  EXPECT_EQ(runProgram("/bin/false", u"", 0x4), tools::processStarted);
  EXPECT_FALSE(error.hasError());
}

TEST(ExternalCheckerContexts, MadeOncePerRunAndJoined) {
  std::unique_ptr<tools::ExternalCheckerContext> slot;
  tools::ExternalCheckerContext &context = tools::createCheckerContext(slot, u"2017100601", StrStore(u"prog"));
  EXPECT_EQ(u16::toUtf8(std::u16string(context.programPath.view())), "prog");
  // A slot that already holds a context refuses a second one, and the first stays usable, as the
  // rest of the test shows.
  EXPECT_THROW(tools::createCheckerContext(slot, u"2017100601", StrStore()), std::exception);
  EXPECT_FALSE(tools::joinWorker(nullptr));
  EXPECT_FALSE(tools::joinWorker(slot.get()));
  // The worker writes to the context from its own thread, so processResult may be read only after
  // joinWorker. Before this start, joining answers false; after it, true, even when repeated.
  tools::startWorker(context, [](tools::ExternalCheckerContext &own) { own.processResult = 7; });
  EXPECT_TRUE(tools::joinWorker(slot.get()));
  EXPECT_EQ(context.processResult, 7);
  EXPECT_TRUE(tools::joinWorker(slot.get()));
}

} // namespace
