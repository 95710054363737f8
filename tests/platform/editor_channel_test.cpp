// The channel between editor instances: frames in order, the sender's user id, the limits of a frame and of the
// private folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/editor_channel.h"
#include "platform/socket.h"
#include "support/test_env.h"

namespace {

class EditorChannel : public testing::Test {
 protected:
  void SetUp() override {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr);
    saved_ = runtime;
    folder_ = testenv::freshDir("editor_channel_run");
    ::chmod(folder_.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  }
  void TearDown() override { ::setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1); }

  std::string saved_;
  std::string folder_;
};

TEST_F(EditorChannel, FramesArriveInOrderWithTheSendersUserId) {
  EXPECT_FALSE(editorchannel::listenerExists(u""));
  EXPECT_EQ(editorchannel::sendTexts(u"", {u"a.html"}), editorchannel::noListener);
  const int fd = editorchannel::listen(u"");
  ASSERT_GE(fd, 0);
  struct stat info {};
  ASSERT_EQ(::stat((folder_ + "/brd260").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u) << "the folder is the user's alone";
  EXPECT_LT(editorchannel::listen(u""), 0) << "one listener per channel";
  std::vector<std::u16string> texts;
  uint32_t uid = 12345;
  ASSERT_TRUE(editorchannel::receive(fd, texts, uid, 2000)) << "the second listener's probe";
  EXPECT_TRUE(texts.empty());

  const std::u16string unicode = u"/tmp/d\u00e9j\u00e0 vu \"x\".html";
  ASSERT_EQ(editorchannel::sendTexts(u"", {u"a.html b.html", unicode, u"-BringToFront"}), editorchannel::sent);
  ASSERT_TRUE(editorchannel::receive(fd, texts, uid, 2000));
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"a.html b.html", unicode, u"-BringToFront"}));
  EXPECT_EQ(uid, ::geteuid());

  // Another channel name is another socket.
  EXPECT_FALSE(editorchannel::listenerExists(u"Second Window"));
  editorchannel::stopListening(fd, u"");
  EXPECT_FALSE(editorchannel::listenerExists(u""));
}

TEST_F(EditorChannel, ALineLongerThanAFrameIsNotSent) {
  const int fd = editorchannel::listen(u"");
  ASSERT_GE(fd, 0);
  EXPECT_EQ(editorchannel::sendTexts(u"", {std::u16string(100000, u'x')}), editorchannel::tooLong);
  EXPECT_EQ(editorchannel::sendTexts(u"", {std::u16string(editorchannel::maxFrameBytes, u'x')}), editorchannel::sent);
  std::vector<std::u16string> texts;
  uint32_t uid = 0;
  ASSERT_TRUE(editorchannel::receive(fd, texts, uid, 2000));
  EXPECT_TRUE(texts.empty()) << "the refused line left an empty connection";
  ASSERT_TRUE(editorchannel::receive(fd, texts, uid, 2000));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].size(), editorchannel::maxFrameBytes);
  editorchannel::stopListening(fd, u"");
}

TEST_F(EditorChannel, AStaleSocketIsReplacedAndAFolderOfWrongModeIsRefused) {
  const int first = editorchannel::listen(u"");
  ASSERT_GE(first, 0);
  net::closeSocket(first); // an editor that ended without removing its socket
  const int second = editorchannel::listen(u"");
  EXPECT_GE(second, 0);
  editorchannel::stopListening(second, u"");
  ASSERT_EQ(::chmod((folder_ + "/brd260").c_str(), 0755), 0);
  EXPECT_EQ(editorchannel::socketPath(u""), "");
  EXPECT_LT(editorchannel::listen(u""), 0);
}

TEST_F(EditorChannel, TheListenerSeesTheUserIdOfAnotherUsersClient) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a client of another user needs root";
  // A runtime folder that the other user can pass through (the test's own temporary folders are closed to it).
  char shared[] = "/tmp/brd-channel-XXXXXX";
  ASSERT_NE(::mkdtemp(shared), nullptr);
  ASSERT_EQ(::chmod(shared, 0711), 0);
  folder_ = shared;
  ::setenv("XDG_RUNTIME_DIR", shared, 1);
  const int fd = editorchannel::listen(u"");
  ASSERT_GE(fd, 0);
  const std::string path = editorchannel::socketPath(u"");
  // The folder's mode keeps other users out; opened here so that a client of another user can reach the socket.
  ASSERT_EQ(::chmod((folder_ + "/brd260").c_str(), 0711), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0777), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const int client = net::connectTo(path);
    if (client < 0) ::_exit(3);
    const char frame[] = {5, 0, 0, 0, '-', 'Q', 'u', 'i', 't'};
    ::_exit(net::writeAll(client, frame, sizeof frame) ? 0 : 4);
  }
  std::vector<std::u16string> texts;
  uint32_t uid = 0;
  const bool received = editorchannel::receive(fd, texts, uid, 5000);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(received);
  EXPECT_EQ(uid, 65534u);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"-Quit"}));
  ::chmod((folder_ + "/brd260").c_str(), 0700);
  editorchannel::stopListening(fd, u"");
  ::rmdir((folder_ + "/brd260").c_str());
  ::rmdir(shared);
}

} // namespace
