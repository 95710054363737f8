/*
 * Runs dnsmasq as a child process on a free loopback port, answering from the records passed to
 * start(), and holds a second UDP socket that is bound but never read, which acts as a server that
 * stays silent. start() chooses both ports, spawns the child and reports success once a query gets
 * a definite answer. The destructor ends the child and closes the silent socket.
 */
#include "test_dns_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/resolver.h"

extern char **environ;

namespace {

// A UDP socket bound to a free port of 127.0.0.1; -1 when none.
int boundSocket(uint16_t &port) {
  // Close-on-exec keeps the sockets out of the spawned server.
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // The port stays zero, which makes bind() pick a free one; getsockname() then reads it back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
    close(fd);
    return -1;
  }
  port = ntohs(address.sin_port);
  return fd;
}

} // namespace

bool TestDnsServer::start(const std::vector<std::string> &records) {
  silent_ = boundSocket(silentPort);
  const int probe = boundSocket(port);
  if (silent_ < 0 || probe < 0) return false;
  // dnsmasq could not bind the port while the probe holds it. Both sockets were open together, so
  // the two ports differ.
  close(probe);
  std::vector<std::string> arguments = {"/usr/sbin/dnsmasq",
                                        "--keep-in-foreground",
                                        "--conf-file=/dev/null",
                                        "--no-resolv",
                                        "--no-hosts",
                                        "--local=/test/",
                                        "--local=/org/",
                                        "--listen-address=127.0.0.1",
                                        "--bind-interfaces",
                                        "--pid-file=",

                                        "--port=" + std::to_string(port)};
  arguments.insert(arguments.end(), records.begin(), records.end());
  bool logged = false; // the records may name a log of the server's own
  for (const std::string &record : records) logged = logged || record.rfind("--log-facility=", 0) == 0;
  if (!logged) arguments.push_back("--log-facility=/dev/null");
  std::vector<char *> argv;
  // The pointers lead into the strings of arguments, which must not change from here until the
  // spawn.
  for (std::string &argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    pid_ = -1;
    return false;
  }
  // Ready when it answers; the test program's own resolver asks it, the library's is set by the tests.
  resolver::Settings settings;
  settings.server = "127.0.0.1";
  settings.port = port;
  settings.timeoutMs = 200;
  resolver::setSettings(settings);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // No record is needed for this name: "not found" is an answer too and proves the server is up.
    const int32_t status = resolver::query(u"ready.test", resolver::RecordType::a);
    if (status == resolver::nameNotFound || status == resolver::found) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TestDnsServer::~TestDnsServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    // Collects the ended child, so that no zombie process is left.
    waitpid(pid_, &status, 0);
  }
  if (silent_ >= 0) close(silent_);
}
