// Two real editor processes on one channel: the second start hands its command line to the first and ends with 7.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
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
  const std::string sanitizer = testenv::childSanitizerOptions(); // made before the fork: the child only sets it
  const pid_t child = ::fork();
  if (child != 0) return child;
  ::chdir(folder.c_str());
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("ASAN_OPTIONS", sanitizer.c_str(), 1);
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

// Waits until an editor answers on the channel (of any caption).
bool waitForEditor() {
  for (int i = 0; i < 600; ++i) {
    if (editorchannel::endpointExists(editorchannel::editorAddress(u"", true))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// Each test has a runtime folder of its own.
class InstanceHandOver : public testing::Test {
protected:
  void SetUp() override {
    saved_ = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    const std::string runtime = testenv::freshDir("instance_handover_run");
    ::chmod(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  void TearDown() override { ::setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1); }
  std::string saved_;
};

TEST_F(InstanceHandOver, ASecondStartHandsItsFilesToTheRunningEditorAndEndsWithSevenAndQuitEndsTheFirst) {
  const std::string folder = testenv::freshDir("instance_handover");
  // A quiet start shows no start-up notice that would wait for a person.
  const pid_t first = startEditor({"-quietstart"}, folder);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(waitForEditor()) << "the first editor listens on its channel";
  testenv::writeFile(folder + "/a.html", "<p>a</p>\n");
  testenv::writeFile(folder + "/b.html", "<p>b</p>\n");
  EXPECT_EQ(waitExit(startEditor({"a.html", "b.html"}, folder), std::chrono::seconds(60)), 7);
  // A start on another channel name runs its own instance beside the first.
  EXPECT_FALSE(editorchannel::endpointExists(editorchannel::editorAddress(u"Second")));
  // "-Quit" from a second start ends the first, which asks nothing.
  EXPECT_EQ(waitExit(startEditor({"-Quit"}, folder), std::chrono::seconds(60)), 7);
  const int firstExit = waitExit(first, std::chrono::seconds(60));
  EXPECT_EQ(firstExit, 0) << "the first editor ended after -Quit";
  if (firstExit == -1) {
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
  }
  EXPECT_FALSE(editorchannel::endpointExists(editorchannel::editorAddress(u"", true))) << "its endpoint went with it";
}

TEST_F(InstanceHandOver, TheRunningEditorRefusesAClientOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a client as another user needs root";
  // A runtime folder the other user can pass through.
  char shared[] = "/tmp/brd-handover-XXXXXX";
  ASSERT_NE(::mkdtemp(shared), nullptr);
  ASSERT_EQ(::chmod(shared, 0711), 0);
  ::setenv("XDG_RUNTIME_DIR", shared, 1);
  const std::string folder = testenv::freshDir("instance_handover_uid");
  const pid_t first = startEditor({"-quietstart"}, folder);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(waitForEditor());
  const std::string path = editorchannel::findEndpoint(editorchannel::editorAddress(u""));
  ASSERT_FALSE(path.empty());
  ASSERT_EQ(::chmod((std::string(shared) + "/brindle").c_str(), 0711), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0777), 0);
  // The client: a program run by setpriv as the user "nobody", writing a "-Quit" frame and reading the answer.
  const std::string frame = editorchannel::encodeFrame(editorchannel::commandMessage, {{u"-Quit", u""}});
  const std::string frameFile = std::string(shared) + "/frame.bin";
  testenv::writeFile(frameFile, frame);
  ::chmod(frameFile.c_str(), 0644);
  const std::string client = std::string(shared) + "/client.py";
  testenv::writeFile(client, "import socket, sys\n"
                             "s = socket.socket(socket.AF_UNIX)\n"
                             "s.connect(sys.argv[1])\n"
                             "s.settimeout(10)\n"
                             "try:\n"
                             "    s.sendall(open(sys.argv[2], 'rb').read())\n"
                             "    answer = s.recv(1)\n"
                             "except (ConnectionResetError, BrokenPipeError):\n"
                             "    answer = b''\n"
                             "sys.exit(0 if answer == b'' else 3)\n");
  ::chmod(client.c_str(), 0644);
  const std::string command =
      "setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/python3 " + client + " " + path + " " + frameFile;
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the editor closed the other user's connection without taking it";
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_EQ(waitExit(first, std::chrono::milliseconds(100)), -1) << "the other user's -Quit was not obeyed";
  ::chmod((std::string(shared) + "/brindle").c_str(), 0700);
  EXPECT_EQ(editorchannel::send(editorchannel::editorAddress(u""), editorchannel::commandMessage, {{u"-Quit", u""}}),
            editorchannel::sent);
  if (waitExit(first, std::chrono::seconds(60)) == -1) {
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
  }
  std::system(("rm -rf " + std::string(shared)).c_str());
}

TEST_F(InstanceHandOver, TheEngineOptionsWindowOfTheRunningEditorHasAnEndpointWhileItShows) {
  const std::string folder = testenv::freshDir("instance_handover_options");
  const pid_t first = startEditor({"-quietstart"}, folder);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(waitForEditor());
  editorchannel::Address options;
  options.windowClass = std::u16string(editorchannel::optionsDialogClass);
  options.anyCaption = true;
  EXPECT_FALSE(editorchannel::endpointExists(options));
  EXPECT_EQ(editorchannel::send(editorchannel::editorAddress(u""), editorchannel::commandMessage, {{u"-1", u""}}),
            editorchannel::sent);
  bool open = false;
  for (int i = 0; i < 600 && !open; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    open = editorchannel::endpointExists(options);
  }
  EXPECT_TRUE(open) << "the options window registered its endpoint";
  if (open) { EXPECT_EQ(editorchannel::send(options, editorchannel::raiseMessage, {}), editorchannel::sent); }
  // The window waits for a person: the editor is ended here.
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
}

} // namespace
