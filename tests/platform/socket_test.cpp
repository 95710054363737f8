/*
 * Runs both ends of local and loopback connections in one thread, checking how descriptors are
 * classified, how bytes and the end of a stream arrive, and what failures return. Each wait or
 * read follows a write or close that settles its result, so no second thread is needed.
 */
#include "platform/socket.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/system_info.h"
#include "support/test_env.h"

namespace {

TEST(Socket, KindsOfDescriptorsAndAnAcceptedConnection) {
  const std::string dir = testenv::freshDir("socket");
  const int listening = net::listenAt(dir + "/listen.sock");
  ASSERT_GE(listening, 0);
  EXPECT_EQ(net::socketKind(listening), net::SocketKind::listening);
  int pair[2];
  ASSERT_TRUE(net::socketPair(pair));
  EXPECT_EQ(net::socketKind(pair[0]), net::SocketKind::connected);
  // Both ends of the pair were made here, so the peer is this very process.
  EXPECT_EQ(net::peerProcessId(pair[0]), static_cast<int32_t>(sysinfo::processId()));
  EXPECT_EQ(net::peerProcessId(-1), -1);
  EXPECT_EQ(net::socketKind(-1), net::SocketKind::none);
  EXPECT_EQ(net::listenAt(dir + "/listen.sock"), -1); // the path is taken

  ASSERT_TRUE(net::writeAll(pair[0], "abc", 3));
  EXPECT_EQ(net::waitReadable(pair[1], 1000), 1);
  char bytes[8];
  // Eight bytes are asked for and three returned: a read gives what has arrived without waiting to
  // fill the buffer.
  EXPECT_EQ(net::readSome(pair[1], bytes, sizeof bytes), 3);
  EXPECT_EQ(net::waitReadable(pair[1], 0), 0);
  net::closeSocket(pair[0]);
  EXPECT_EQ(net::readSome(pair[1], bytes, sizeof bytes), 0); // the end of the stream
  EXPECT_FALSE(net::writeAll(pair[1], "x", 1));              // the peer is gone: false, never a signal
  net::closeSocket(pair[1]);
  net::closeSocket(listening);
}

TEST(Socket, ConnectionsToLocalAndLoopbackListenersAndStoppedListening) {
  const std::string dir = testenv::freshDir("socket-connect");
  uint16_t port = 0;
  // listenLoopback reports the port it got through its argument, which connectLoopback needs
  // below.
  const int listeners[] = {net::listenAt(dir + "/listen.sock"), net::listenLoopback(port)};
  ASSERT_GE(listeners[0], 0);
  ASSERT_GE(listeners[1], 0);
  EXPECT_NE(port, 0);
  EXPECT_EQ(net::socketKind(listeners[1]), net::SocketKind::listening);
  // Both clients connect before anything is accepted; the connections wait in the listeners'
  // queues.
  const int clients[] = {net::connectTo(dir + "/listen.sock"), net::connectLoopback(port)};
  for (int i = 0; i < 2; ++i) {
    ASSERT_GE(clients[i], 0) << i;
    const int accepted = net::acceptConnection(listeners[i]);
    ASSERT_GE(accepted, 0) << i;
    ASSERT_TRUE(net::writeAll(clients[i], "hi", 2));
    char bytes[4];
    EXPECT_EQ(net::readSome(accepted, bytes, sizeof bytes), 2) << i;
    net::closeSocket(accepted);
    net::closeSocket(clients[i]);
    // A stopped listener accepts nothing more.
    net::stopListening(listeners[i]);
    // The descriptor is still open here, so the result comes from stopListening and not from a
    // closed socket.
    EXPECT_EQ(net::acceptConnection(listeners[i]), -1) << i;
    net::closeSocket(listeners[i]);
  }
  EXPECT_EQ(net::connectTo(dir + "/none.sock"), -1);
}

} // namespace
