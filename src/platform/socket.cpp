/*
 * Wraps the system's stream socket calls so that a descriptor or count comes back on success and a
 * negative value or false on failure. Sockets come from listenOn, connectOn, accept4 or
 * socketpair, all closed on exec; the caller then waits, reads, writes and at last closes them.
 * The single-socket waits share waitFor, which writeSome also uses when the send buffer is full.
 * No state is kept between calls except the one listening descriptor that the SIGTERM handler
 * shuts down.
 */
#include "platform/socket.h"

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace net {

SocketKind socketKind(int fd) {
  int type = 0;
  socklen_t length = sizeof type;
  // The type is asked first, because it also weeds out descriptors that are no sockets: getsockopt
  // fails on them.
  if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) return SocketKind::none;
  int accepting = 0;
  // getsockopt overwrites length with the size it stored, so it is set again before the second
  // call.
  length = sizeof accepting;
  if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &length) != 0) return SocketKind::none;
  return accepting ? SocketKind::listening : SocketKind::connected;
}

int acceptConnection(int listeningFd) {
  for (;;) {
    int fd = ::accept4(listeningFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) return fd;
    // ECONNABORTED concerns one client that gave up while queued, so the next is awaited; other
    // errors end the loop.
    if (errno != EINTR && errno != ECONNABORTED) return -1;
  }
}

namespace {

// Splits milliseconds into seconds and microseconds: 2500 becomes 2 s and 500000 us. Zero or a
// negative count leaves both fields zero, which the socket options read as no time-out.
timeval timeValue(int milliseconds) {
  timeval value{};
  if (milliseconds > 0) {
    value.tv_sec = milliseconds / 1000;
    value.tv_usec = (milliseconds % 1000) * 1000;
  }
  return value;
}

} // namespace

bool setTimeouts(int fd, int readTimeoutMs, int writeTimeoutMs) {
  const timeval readValue = timeValue(readTimeoutMs), writeValue = timeValue(writeTimeoutMs);
  // When the second option is refused, the read time-out already set stays in force.
  return ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &readValue, sizeof readValue) == 0 &&
         ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &writeValue, sizeof writeValue) == 0;
}

int64_t readSome(int fd, void *buffer, size_t size) {
  for (;;) {
    ssize_t n = ::read(fd, buffer, size);
    if (n >= 0) return n;
    if (errno != EINTR) return -1;
  }
}

namespace {

// Polls fd for events: 1 when one of them (or a hang-up) came, 0 at the time-out, -1 on an error.
int waitFor(int fd, short events, int timeoutMs) {
  pollfd p{fd, events, 0};
  for (;;) {
    int n = ::poll(&p, 1, timeoutMs);
    // poll reports errors and hang-ups even when not asked for. A hang-up counts as ready, since
    // the end of the stream can be read; an error alone gives -1.
    if (n > 0) return (p.revents & (events | POLLHUP)) ? 1 : -1;
    if (n == 0) return 0;
    if (errno != EINTR) return -1;
  }
}

} // namespace

int waitReadable(int fd, int timeoutMs) { return waitFor(fd, POLLIN, timeoutMs); }

int waitAnyReadable(const std::vector<int> &fds, int timeoutMs, std::vector<uint8_t> &readable) {
  std::vector<pollfd> polled(fds.size());
  for (size_t i = 0; i < fds.size(); ++i) polled[i] = pollfd{fds[i], POLLIN, 0};
  // Cleared before the wait, so that the flags are all 0 after a time-out, an interruption or an
  // error.
  readable.assign(fds.size(), 0);
  const int n = ::poll(polled.data(), polled.size(), timeoutMs);
  if (n < 0) return errno == EINTR ? 0 : -1;
  // Any event sets the flag, errors included, so the caller's next read on that socket meets the
  // failure.
  for (size_t i = 0; i < fds.size(); ++i) readable[i] = polled[i].revents != 0 ? 1 : 0;
  return n;
}

// Waits for POLLRDHUP alone, so unread data does not end the wait.
int waitHangUp(int fd, int timeoutMs) { return waitFor(fd, POLLRDHUP, timeoutMs); }

bool writeAll(int fd, const void *bytes, size_t size) {
  const char *p = static_cast<const char *>(bytes);
  while (size > 0) {
    // A send may take only part of the bytes, so the loop goes on from the first unsent one.
    ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

int64_t writeSome(int fd, const void *bytes, size_t size, int timeoutMs) {
  for (;;) {
    // MSG_DONTWAIT keeps this one send from blocking even on a blocking socket; the waiting is
    // left to waitFor, which knows the time limit.
    const ssize_t n = ::send(fd, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    const int ready = waitFor(fd, POLLOUT, timeoutMs);
    if (ready <= 0) return ready;
    timeoutMs = 0; // ready to take more: one more try, without waiting again
  }
}

size_t bytesWaiting(int fd) {
  int count = 0;
  return ::ioctl(fd, FIONREAD, &count) == 0 && count > 0 ? static_cast<size_t>(count) : 0;
}

void closeSocket(int fd) {
  if (fd >= 0) ::close(fd);
}

bool socketPair(int fds[2]) { return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0; }

namespace {

// The address of a local socket at path; false for a path that does not fit.
bool localAddress(const std::string &path, sockaddr_un &address) {
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  // One byte is kept for the closing zero: with a 108-byte sun_path the longest path is 107 bytes.
  // A zero inside the path would cut the name short.
  if (path.empty() || path.size() >= sizeof address.sun_path || path.find('\0') != std::string::npos) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

sockaddr_in loopbackAddress(uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A new stream socket of the family bound to address and listening; -1 with a failure.
template <class Address> int listenOn(int family, const Address &address) {
  int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

template <class Address> int connectOn(int family, const Address &address) {
  int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  for (;;) {
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) return fd;
    if (errno != EINTR) break;
  }
  ::close(fd);
  return -1;
}

} // namespace

int listenAt(const std::string &path) {
  sockaddr_un address;
  return localAddress(path, address) ? listenOn(AF_UNIX, address) : -1;
}

int listenLoopback(uint16_t &port) {
  // Port 0 lets the system pick a free port; getsockname then tells which, and port is written
  // only on success.
  int fd = listenOn(AF_INET, loopbackAddress(0));
  if (fd < 0) return -1;
  sockaddr_in bound{};
  socklen_t length = sizeof bound;
  if (::getsockname(fd, reinterpret_cast<sockaddr *>(&bound), &length) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(bound.sin_port);
  return fd;
}

int connectTo(const std::string &path) {
  sockaddr_un address;
  return localAddress(path, address) ? connectOn(AF_UNIX, address) : -1;
}

int connectLoopback(uint16_t port) { return connectOn(AF_INET, loopbackAddress(port)); }

int32_t peerProcessId(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || credentials.pid <= 0) return -1;
  return credentials.pid;
}

bool peerUserId(int fd, uint32_t &uid) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  // Without a positive process id there is no peer to name, so uid is left untouched.
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || credentials.pid <= 0) return false;
  uid = credentials.uid;
  return true;
}

void stopListening(int listeningFd) { shutDown(listeningFd); }

namespace {
// Of a type that a signal handler may read while the program runs; a negative value means no
// socket.
volatile sig_atomic_t g_listeningAtTermination = -1;

extern "C" void stopListeningForSignal(int) {
  // shutdown() is safe in a signal handler.
  if (g_listeningAtTermination >= 0) ::shutdown(g_listeningAtTermination, SHUT_RDWR);
}
} // namespace

void stopListeningAtTermination(int listeningFd) {
  // Stored before the handler is installed, so that a signal arriving at once finds the socket.
  g_listeningAtTermination = listeningFd;
  struct sigaction action {};
  action.sa_handler = stopListeningForSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted calls that can be restarted go on, so connections being served are not cut off by
  // the signal.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
}

// Acts on the connection itself, hence for every process sharing it; the descriptor must still be
// closed.
void shutDown(int fd) { ::shutdown(fd, SHUT_RDWR); }

void shutDownSending(int fd) { ::shutdown(fd, SHUT_WR); }

} // namespace net
