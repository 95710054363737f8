#pragma once
// A DNS server for the link checks' tests: dnsmasq on 127.0.0.1 at a free high port, answering only from the
// records given on its command line (no upstream servers, no hosts file), and a UDP port beside it that never
// answers. The server ends with the object.
#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>

class TestDnsServer {
public:
  // Starts dnsmasq with the extra arguments (records such as "--mx-host=one.org,mail.one.org", or a log such as
  // "--log-facility=FILE"; without one it logs nothing); false when it could not be started or does not answer.
  bool start(const std::vector<std::string> &records);
  ~TestDnsServer();

  uint16_t port = 0;       // the server's
  uint16_t silentPort = 0; // a bound UDP port that is never read

private:
  pid_t pid_ = -1;
  int silent_ = -1;
};
