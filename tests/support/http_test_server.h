#pragma once
// The loopback HTTP and HTTPS servers of the tests (http_test_server.py, run with python3): two plain HTTP origins
// ('a' and 'b'), an HTTPS server whose certificate the test CA signed ('s') and one whose certificate nothing
// trusts ('u'). The routes are scripted by their paths (see the script's head); the servers log every request and
// count how many they handle at once, and their gates hold requests until a test opens them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testhttp {

// One request as a server received it.
struct LoggedRequest {
  char server = 0;                            // 'a', 'b', 's' or 'u'
  std::string method;                         // "HEAD", "GET", "POST"
  std::string path;                           // with its query
  std::map<std::string, std::string> headers; // by lower-case name

  bool has(const std::string &name) const { return headers.count(name) != 0; }
  std::string header(const std::string &name) const {
    auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
  }
};

class HttpTestServer {
public:
  // Starts the servers, their certificates made in folder (empty: a fresh folder of the test's private folder);
  // throws when they do not start.
  explicit HttpTestServer(const std::string &folder = {});
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer &) = delete;
  HttpTestServer &operator=(const HttpTestServer &) = delete;

  uint16_t port(char server) const;
  // "http://127.0.0.1:PORT" + path for 'a' and 'b', "https://..." for 's' and 'u'.
  std::string url(char server, const std::string &path) const;
  // The PEM file of the test CA.
  const std::string &caFile() const { return caFile_; }

  std::vector<LoggedRequest> log();
  // Forgets the log; the peak starts again from the requests handled now.
  void reset();
  int32_t peak();
  int32_t inflight();
  void closeGate(const std::string &name);
  void openGate(const std::string &name);

private:
  std::string command(const std::string &line);
  std::string readLine();

  int toServer_ = -1;
  int fromServer_ = -1;
  int pid_ = -1;
  std::string pending_;
  uint16_t ports_[4] = {};
  std::string caFile_;
};

} // namespace testhttp
