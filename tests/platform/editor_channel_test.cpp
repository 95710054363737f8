// The channel between the editor and the programs that hand it work: entry frames, the sender's user id, endpoint
// names, the limits of a frame and of the private folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/editor_channel.h"
#include "platform/folders.h"
#include "platform/socket.h"
#include "platform/text.h"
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

using editorchannel::Entry;

// Serves the listener on a thread until a connection brings more than a probe (a sender's look whether the endpoint
// answers); the frame it took.
struct Server {
  Server(int fd, uint32_t ownUid, bool take = true, bool untilFrame = true)
      : thread([this, fd, ownUid, take, untilFrame] {
          do {
            result = editorchannel::serveOne(fd, ownUid, 5000, [this, take](const editorchannel::Received &r) {
              received = r;
              return take;
            });
          } while (untilFrame && result == editorchannel::probe);
        }) {}
  ~Server() {
    if (thread.joinable()) thread.join();
  }
  void join() { thread.join(); }
  editorchannel::Received received;
  int32_t result = -1;
  std::thread thread;
};

TEST_F(EditorChannel, EntriesArriveApartWithTheSendersUserId) {
  const editorchannel::Address address = editorchannel::editorAddress(u"");
  EXPECT_FALSE(editorchannel::endpointExists(address));
  EXPECT_EQ(editorchannel::send(address, editorchannel::commandMessage, {{u"-open", u"a.html"}}),
            editorchannel::noEndpoint);
  const int fd = editorchannel::listen(address);
  ASSERT_GE(fd, 0);
  struct stat info {};
  ASSERT_EQ(::stat((folder_ + "/brindle").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u) << "the folder is the user's alone";
  EXPECT_EQ(::access((folder_ + "/brindle/" +
                      editorchannel::endpointFileName(u"TQNBEditorMessageWindow", u"BRD Editor Message Window"))
                         .c_str(),
                     F_OK),
            0)
      << "the endpoint is named by its class and a hash of its caption";
  EXPECT_LT(editorchannel::listen(address), 0) << "one listener per endpoint";
  {
    Server probe(fd, ::geteuid(), true, false);
    EXPECT_TRUE(editorchannel::endpointExists(address));
    probe.join();
    EXPECT_EQ(probe.result, editorchannel::probe);
  }
  const std::u16string odd = u"/tmp/-x \"y\" d\u00e9j\u00e0.html";
  const std::vector<Entry> entries{{u"-open", odd}, {u"-b2x", u"/tmp/l.lst"}, {u"-BringToFront", u""}};
  {
    Server server(fd, ::geteuid());
    EXPECT_EQ(editorchannel::send(address, editorchannel::commandMessage, entries), editorchannel::sent);
    server.join();
    EXPECT_EQ(server.result, editorchannel::served);
    EXPECT_EQ(server.received.message, editorchannel::commandMessage);
    EXPECT_EQ(server.received.entries, entries);
    EXPECT_EQ(server.received.uid, ::geteuid());
  }
  {
    // A listener that does not take the frame sends no byte back.
    Server server(fd, ::geteuid(), false);
    EXPECT_EQ(editorchannel::send(address, editorchannel::commandMessage, entries), editorchannel::notTaken);
  }
  // Any caption of the class finds it; another caption does not.
  EXPECT_TRUE(editorchannel::endpointExists(editorchannel::editorAddress(u"", true)));
  EXPECT_FALSE(editorchannel::endpointExists(editorchannel::editorAddress(u"Second Window")));
  editorchannel::stopListening(fd, address);
  EXPECT_FALSE(editorchannel::endpointExists(address));
}

TEST_F(EditorChannel, ARuntimeFolderTooLongForASocketAddressGivesWayToThePrivateTemporaryFolder) {
  // A socket's path has to fit into 107 bytes: under this runtime folder the editor's would take 120 or more.
  const std::string runtime = folder_ + "/" + std::string(80, 'r');
  ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const std::string temporary = u16::toUtf8(folders::privateTempFolderPath()) + "/brindle";
  if (temporary.size() + 41 > 107) GTEST_SKIP() << "the tests' temporary folder is too long itself";
  std::string folder;
  ASSERT_EQ(editorchannel::channelFolder(folder), editorchannel::folderReady);
  EXPECT_EQ(folder, temporary);
  const editorchannel::Address address = editorchannel::editorAddress(u"");
  const int fd = editorchannel::listen(address);
  ASSERT_GE(fd, 0) << "the editor listens";
  EXPECT_EQ(::access((temporary + "/" + editorchannel::endpointFileName(address.windowClass, address.caption)).c_str(),
                     F_OK),
            0);
  {
    Server server(fd, ::geteuid());
    EXPECT_EQ(editorchannel::send(address, editorchannel::commandMessage, {{u"-open", u"a.html"}}),
              editorchannel::sent);
    server.join();
    EXPECT_EQ(server.result, editorchannel::served);
  }
  editorchannel::stopListening(fd, address);
  EXPECT_FALSE(editorchannel::endpointExists(address));
}

TEST_F(EditorChannel, AFrameLongerThanTheLimitIsNotSent) {
  const editorchannel::Address address = editorchannel::editorAddress(u"");
  const int fd = editorchannel::listen(address);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(editorchannel::send(address, editorchannel::commandMessage, {{u"-open", std::u16string(40 * 1024, u'x')}}),
            editorchannel::tooLong);
  EXPECT_EQ(editorchannel::send(address, editorchannel::commandMessage, {{u"-open", std::u16string(100000, u'x')}}),
            editorchannel::tooLong);
  // Just within the limit: the payload's count and two lengths, "-open" and the name.
  const std::u16string longest(editorchannel::maxFrameBytes - 12 - 5, u'x');
  {
    Server server(fd, ::geteuid());
    EXPECT_EQ(editorchannel::send(address, editorchannel::commandMessage, {{u"-open", longest}}), editorchannel::sent);
    server.join();
    ASSERT_EQ(server.received.entries.size(), 1u);
    EXPECT_EQ(server.received.entries[0].argument, longest);
  }
  editorchannel::stopListening(fd, address);
}

TEST_F(EditorChannel, AStaleSocketIsRemovedAndAFolderOfWrongModeIsRefused) {
  const editorchannel::Address address = editorchannel::editorAddress(u"Other");
  const int first = editorchannel::listen(address);
  ASSERT_GE(first, 0);
  net::closeSocket(first); // an editor that ended without removing its socket
  const std::string socket =
      folder_ + "/brindle/" + editorchannel::endpointFileName(u"TQNBEditorMessageWindow", u"Other");
  ASSERT_EQ(::access(socket.c_str(), F_OK), 0);
  EXPECT_TRUE(editorchannel::findEndpoint(editorchannel::editorAddress(u"", true)).empty());
  EXPECT_NE(::access(socket.c_str(), F_OK), 0) << "a socket nobody answers is removed";
  const int second = editorchannel::listen(address);
  EXPECT_GE(second, 0);
  editorchannel::stopListening(second, address);
  for (mode_t mode : {0755, 0777}) {
    ASSERT_EQ(::chmod((folder_ + "/brindle").c_str(), mode), 0);
    std::string folder;
    EXPECT_EQ(editorchannel::channelFolder(folder), editorchannel::folderRefused) << mode;
    EXPECT_LT(editorchannel::listen(address), 0);
    EXPECT_EQ(editorchannel::send(address, editorchannel::commandMessage, {{u"-Quit", u""}}),
              editorchannel::refusedFolder);
  }
}

TEST_F(EditorChannel, APeerOfAnotherUserIdIsClosedUnread) {
  const editorchannel::Address address = editorchannel::editorAddress(u"");
  const int fd = editorchannel::listen(address);
  ASSERT_GE(fd, 0);
  const std::string path =
      folder_ + "/brindle/" + editorchannel::endpointFileName(address.windowClass, address.caption);
  // The listener's own user id given as another one stands for a peer of another user.
  Server server(fd, ::geteuid() + 1);
  EXPECT_EQ(editorchannel::sendTo(path, editorchannel::commandMessage, {{u"-Quit", u""}}), editorchannel::notTaken);
  server.join();
  EXPECT_EQ(server.result, editorchannel::otherUser);
  EXPECT_TRUE(server.received.entries.empty());
  editorchannel::stopListening(fd, address);
}

TEST_F(EditorChannel, TheListenerSeesTheUserIdOfAnotherUsersClient) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a client of another user needs root";
  // A runtime folder that the other user can pass through (the test's own temporary folders are closed to it).
  char shared[] = "/tmp/brd-channel-XXXXXX";
  ASSERT_NE(::mkdtemp(shared), nullptr);
  ASSERT_EQ(::chmod(shared, 0711), 0);
  folder_ = shared;
  ::setenv("XDG_RUNTIME_DIR", shared, 1);
  const editorchannel::Address address = editorchannel::editorAddress(u"");
  const int fd = editorchannel::listen(address);
  ASSERT_GE(fd, 0);
  const std::string path = editorchannel::findEndpoint(address);
  // The folder's mode keeps other users out; opened here so that a client of another user can reach the socket.
  ASSERT_EQ(::chmod((folder_ + "/brindle").c_str(), 0711), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0777), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(editorchannel::sendTo(path, editorchannel::commandMessage, {{u"-Quit", u""}}) == editorchannel::notTaken
                ? 0
                : 4);
  }
  bool taken = false;
  int32_t result = editorchannel::probe;
  while (result == editorchannel::probe) // the parent's own look for the endpoint comes first
    result = editorchannel::serveOne(fd, ::geteuid(), 5000, [&taken](const editorchannel::Received &) {
      taken = true;
      return true;
    });
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the client got no byte back";
  EXPECT_EQ(result, editorchannel::otherUser);
  EXPECT_FALSE(taken);
  ::chmod((folder_ + "/brindle").c_str(), 0700);
  editorchannel::stopListening(fd, address);
  ::rmdir((folder_ + "/brindle").c_str());
  ::rmdir(shared);
}

} // namespace
