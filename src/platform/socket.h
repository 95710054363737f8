#pragma once
// Stream sockets as a server hands them to the program: the kind of an inherited descriptor, accepting connections,
// reading what has arrived and writing whole buffers. Descriptors are plain ints owned by the caller.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace net {

enum class SocketKind {
  none,      // not a stream socket (a file, a pipe, a terminal, a closed descriptor)
  listening, // a stream socket that accepts connections
  connected, // a stream socket of one connection
};
SocketKind socketKind(int fd);

// The next connection of a listening socket; -1 when the socket fails (interrupted calls are repeated).
int acceptConnection(int listeningFd);

// Gives reads and writes on the socket a time-out (milliseconds, 0 for none): a read that waits longer gives -1, a
// write that cannot go on for that long fails. False when the system refuses.
bool setTimeouts(int fd, int readTimeoutMs, int writeTimeoutMs);

// Reads up to size bytes, waiting until some arrive: the count, 0 at the end of the stream, -1 on an error (or when
// the read time-out passed).
int64_t readSome(int fd, void *buffer, size_t size);

// 1 when data (or the end of the stream) wait to be read, 0 when nothing waits within timeoutMs, -1 on an error.
int waitReadable(int fd, int timeoutMs);

// Waits until data (or the end of the stream, or an error) wait on any of the sockets, at most timeoutMs: readable
// receives one flag a socket, in their order. The count of sockets that are ready, 0 at the time-out (an
// interrupted wait counts as one), -1 on an error.
int waitAnyReadable(const std::vector<int> &fds, int timeoutMs, std::vector<uint8_t> &readable);

// 1 when the peer has ended the connection (what it sent before may still wait to be read), 0 when it has not
// within timeoutMs, -1 on an error.
int waitHangUp(int fd, int timeoutMs);

// Writes all bytes (a peer that went away gives false, never a signal).
bool writeAll(int fd, const void *bytes, size_t size);

// Writes what the peer takes of the bytes within timeoutMs, without waiting once some went: the count written, 0
// when the peer took nothing in that time, -1 when it went away or on an error (never a signal).
int64_t writeSome(int fd, const void *bytes, size_t size, int timeoutMs);

// The count of bytes that have arrived and wait to be read; 0 when none (or on an error).
size_t bytesWaiting(int fd);

void closeSocket(int fd);

// A connected pair of local stream sockets; false when none can be made.
bool socketPair(int fds[2]);

// A local stream socket listening at path (which must not exist yet); -1 with a failure.
int listenAt(const std::string &path);

// A TCP socket listening on the loopback address 127.0.0.1 at a free port, which is stored in port; -1 with a
// failure.
int listenLoopback(uint16_t &port);

// A connection to the local stream socket at path, or to 127.0.0.1 at port; -1 with a failure.
int connectTo(const std::string &path);
int connectLoopback(uint16_t port);

// The process at the other end of a local connection; -1 when it cannot be told.
int32_t peerProcessId(int fd);
// The user id of the process at the other end of a local connection; false when it cannot be told.
bool peerUserId(int fd, uint32_t &uid);

// Stops a listening socket: a wait for the next connection ends with a failure in every process that shares it.
void stopListening(int listeningFd);

// From now on a termination request (SIGTERM) to the process stops the listening socket as stopListening does, so
// that a server that ends when its socket stops ends the same graceful way: the connections it serves are served to
// their end.
void stopListeningAtTermination(int listeningFd);

// Ends both directions of a connection while its descriptor stays open: a wait or read on it (on any thread)
// returns the end of the stream, and a write fails.
void shutDown(int fd);

// Ends the sending direction only: the peer reads the end of the stream after what was sent, while what it still
// sends can be read.
void shutDownSending(int fd);

} // namespace net
