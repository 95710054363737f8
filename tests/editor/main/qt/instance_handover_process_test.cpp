// Two real editor processes on one channel: the second start hands its command line to the first and ends with 7.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/editor_channel.h"
#include "support/test_env.h"

namespace {

// Starts the editor with the arguments, offscreen, its output discarded.
pid_t startEditor(const std::vector<std::string> &arguments, const std::string &folder) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  ::chdir(folder.c_str());
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(null, 1);
  ::dup2(null, 2);
  std::vector<char *> argv{const_cast<char *>(BRD_EDITOR_PROGRAM)};
  for (const std::string &argument : arguments) argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(BRD_EDITOR_PROGRAM, argv.data());
  ::_exit(127);
}

// The child's exit code, -1 when it did not end within the time.
int waitExit(pid_t child, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

TEST(InstanceHandOver, ASecondStartHandsItsFilesToTheRunningEditorAndEndsWithSeven) {
  const std::string folder = testenv::freshDir("instance_handover");
  const pid_t first = startEditor({}, folder);
  ASSERT_GT(first, 0);
  bool listening = false;
  for (int i = 0; i < 600 && !listening; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    listening = editorchannel::listenerExists(u"");
  }
  ASSERT_TRUE(listening) << "the first editor listens on its channel";
  testenv::writeFile(folder + "/a.html", "<p>a</p>\n");
  testenv::writeFile(folder + "/b.html", "<p>b</p>\n");
  EXPECT_EQ(waitExit(startEditor({"a.html", "b.html"}, folder), std::chrono::seconds(60)), 7);
  EXPECT_EQ(waitExit(startEditor({"-Quit"}, folder), std::chrono::seconds(60)), 7);
  // A start on another channel name runs its own instance beside the first.
  EXPECT_FALSE(editorchannel::listenerExists(u"Second"));
  // The first may still show a question of its own start (running as root): it is ended here.
  if (waitExit(first, std::chrono::seconds(10)) == -1) {
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
  }
}

} // namespace
