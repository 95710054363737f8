// promptworker as a web server runs it: on a listening socket handed to it as standard input, serving connection
// after connection, with a FastCGI client of the tests, with cgi-fcgi (Debian libfcgi-bin) and behind nginx, which
// is reached over HTTP with curl. The programs of other packages are installed by tools/install-deps; a test skips
// only when its program is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cmdline/fastcgi_client.h"
#include "cmdline/promptworker_fixture.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/socket.h"
#include "platform/system_info.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

using namespace fcgitest;

// The path of an installed program: found in PATH, or in the system folders a user's PATH may lack. Empty when
// missing.
std::string installedProgram(const char *name) {
  std::u16string found = sysinfo::findProgram(u16::fromUtf8(name));
  if (!found.empty()) return u16::toUtf8(found);
  for (const char *folder : {"/usr/sbin/", "/usr/bin/", "/sbin/"}) {
    const std::string path = std::string(folder) + name;
    if (fs::isRegularFile(u16::fromUtf8(path))) return path;
  }
  return {};
}

// The lines the fake engine gives for "lines=N".
std::u16string fakeLines(int n) {
  std::u16string text;
  for (int i = 0; i < n; ++i) text += u"fake result line " + u16::fromUtf8(std::to_string(i)) + u"\n";
  return text;
}

size_t countLines(const std::string &text) {
  size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

class FastCgiServerTest : public PromptworkerTest {
protected:
  // Starts promptworker on the listening socket.
  void serve(int listening) {
    listening_ = listening;
    server_ = std::thread([this] { served_ = run({}, listening_); });
  }
  // Stops the listening socket, which ends promptworker, and gives its run.
  ChildRun stopServing() {
    net::stopListening(listening_);
    server_.join();
    net::closeSocket(listening_);
    return served_;
  }
  void TearDown() override {
    if (server_.joinable()) stopServing();
  }

  // Sends the bytes on a connection and reads the replies of endings requests, by request id (room for the ids up to
  // 15 whether or not their replies came, so that a missing reply fails the test instead of ending it).
  static std::vector<Reply> exchangeOn(int fd, const std::string &bytes, int endings) {
    EXPECT_TRUE(net::writeAll(fd, bytes.data(), bytes.size()));
    std::vector<Reply> replies(16);
    EXPECT_EQ(readReplies(fd, endings, replies), endings);
    return replies;
  }
  // Whether the server ended the connection (nothing more than the end of the stream arrives).
  static bool closedByServer(int fd) {
    char byte;
    return net::waitReadable(fd, 30000) > 0 && net::readSome(fd, &byte, 1) == 0;
  }

  // Listens at a socket in the test's folder and starts promptworker on it; the socket's path.
  std::string serveAtSocket() {
    const std::string path = dir_ + "/pw.sock";
    const int listening = net::listenAt(path);
    EXPECT_GE(listening, 0);
    serve(listening);
    return path;
  }
  // Sends the bytes on a connection of their own and reads the replies of one request.
  static std::vector<Reply> exchangeAlone(const std::string &socketPath, const std::string &bytes) {
    const int fd = net::connectTo(socketPath);
    EXPECT_GE(fd, 0);
    std::vector<Reply> replies = exchangeOn(fd, bytes, 1);
    net::closeSocket(fd);
    return replies;
  }

  int listening_ = -1;
  std::thread server_;
  ChildRun served_;
};

TEST_F(FastCgiServerTest, ListeningSocketServesConnectionAfterConnection) {
  const std::string socketPath = dir_ + "/pw.sock";
  const int listening = net::listenAt(socketPath);
  ASSERT_GE(listening, 0);
  serve(listening);

  // Without keep-connection: one request, then the server closes the connection.
  int fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(body(exchangeOn(fd, request(1, {}, "lines=1"), 1)[1]), fakeLines(1));
  EXPECT_TRUE(closedByServer(fd));
  net::closeSocket(fd);

  // With keep-connection: requests one after another on the same connection, until one without it.
  fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(body(exchangeOn(fd, request(1, {}, "lines=2", true), 1)[1]), fakeLines(2));
  EXPECT_EQ(body(exchangeOn(fd, request(2, {}, "lines=3", true), 1)[2]), fakeLines(3));
  EXPECT_EQ(body(exchangeOn(fd, request(1, {}, "lines=1"), 1)[1]), fakeLines(1));
  EXPECT_TRUE(closedByServer(fd));
  net::closeSocket(fd);

  // A client that leaves a kept connection, and one whose connection breaks off inside a record: the next
  // connections are served all the same.
  fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(body(exchangeOn(fd, request(1, {}, "lines=1", true), 1)[1]), fakeLines(1));
  net::closeSocket(fd);
  fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  const std::string cut = request(1, {}, "lines=1").substr(0, 13);
  ASSERT_TRUE(net::writeAll(fd, cut.data(), cut.size()));
  net::closeSocket(fd);
  fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(body(exchangeOn(fd, request(7, {}, "lines=2"), 1)[7]), fakeLines(2));
  net::closeSocket(fd);

  const ChildRun run = stopServing();
  EXPECT_EQ(run.exitCode, 0) << run.err; // the stopped listening socket is the normal end of the responder
  EXPECT_EQ(countLines(testenv::readFile(dir_ + "/engine.log")), 6u);
}

// Reads until the server ends the connection: the bytes read, or -1 when it stays open for 30 seconds.
int64_t bytesUntilClosed(int fd) {
  int64_t total = 0;
  std::vector<char> bytes(65536);
  while (net::waitReadable(fd, 30000) > 0) {
    const int64_t n = net::readSome(fd, bytes.data(), bytes.size());
    if (n <= 0) return total;
    total += n;
  }
  return -1;
}

TEST_F(FastCgiServerTest, SilentSlowAndNonReadingPeersHoldNoOtherClient) {
  environment_ = {{u"PROMPTWORKER_WRITE_TIMEOUT_MS", u"300"}};
  const std::string socketPath = dir_ + "/pw.sock";
  const int listening = net::listenAt(socketPath);
  ASSERT_GE(listening, 0);
  serve(listening);

  // A peer that sends nothing, one that sends a request a byte at a time and one that never reads its long answer.
  const int idle = net::connectTo(socketPath);
  const int slow = net::connectTo(socketPath);
  const int deaf = net::connectTo(socketPath);
  ASSERT_GE(idle, 0);
  ASSERT_GE(slow, 0);
  ASSERT_GE(deaf, 0);
  const std::string slowRequest = request(1, {}, "lines=1");
  ASSERT_TRUE(net::writeAll(slow, slowRequest.data(), 1));
  const std::string longAnswer = request(1, {}, "lines=200000", true);
  ASSERT_TRUE(net::writeAll(deaf, longAnswer.data(), longAnswer.size()));

  for (uint16_t id = 1; id <= 2; ++id) {
    const int fd = net::connectTo(socketPath);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(body(exchangeOn(fd, request(id, {}, "lines=2"), 1)[id]), fakeLines(2));
    net::closeSocket(fd);
    ASSERT_TRUE(net::writeAll(slow, slowRequest.data() + id, 1));
  }
  // The peer that never read was dropped after its write time-out: its stream ends before the whole answer.
  EXPECT_EQ(net::waitHangUp(deaf, 30000), 1);
  const int64_t received = bytesUntilClosed(deaf);
  EXPECT_GE(received, 0);
  EXPECT_LT(received, 200000 * 40);
  // The slow peer's request is answered once it is complete.
  ASSERT_TRUE(net::writeAll(slow, slowRequest.data() + 3, slowRequest.size() - 3));
  std::vector<Reply> replies(2);
  EXPECT_EQ(readReplies(slow, 1, replies), 1);
  EXPECT_EQ(body(replies[1]), fakeLines(1));
  for (int fd : {idle, slow, deaf}) net::closeSocket(fd);
  const ChildRun run = stopServing();
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

// The bytes of the fake engine's answer to "lines=N" (header block and UTF-16LE lines) and the records around them.
size_t answerBytes(int lines) { return std::string(replyHeader).size() + fakeLines(lines).size() * 2; }

TEST_F(FastCgiServerTest, TheWriteTimeOutBoundsTheWholeAnswer) {
  environment_ = {{u"PROMPTWORKER_WRITE_TIMEOUT_MS", u"500"}};
  const std::string socketPath = dir_ + "/pw.sock";
  const int listening = net::listenAt(socketPath);
  ASSERT_GE(listening, 0);
  serve(listening);
  // A peer that takes its long answer a little at a time: each write goes on, but the whole answer takes far longer
  // than the time-out, so the connection ends before it all arrived.
  const int fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  const std::string bytes = request(1, {}, "lines=100000");
  ASSERT_TRUE(net::writeAll(fd, bytes.data(), bytes.size()));
  int64_t received = 0;
  bool ended = false;
  std::vector<char> chunk(16384);
  for (int i = 0; i < 1200 && !ended; ++i) {
    if (net::waitReadable(fd, 30000) <= 0) break;
    const int64_t n = net::readSome(fd, chunk.data(), chunk.size());
    ended = n <= 0;
    received += std::max<int64_t>(n, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(ended);
  EXPECT_LT(static_cast<size_t>(received), answerBytes(100000));
  net::closeSocket(fd);
  // The responder goes on.
  const int next = net::connectTo(socketPath);
  ASSERT_GE(next, 0);
  EXPECT_EQ(body(exchangeOn(next, request(2, {}, "lines=2"), 1)[2]), fakeLines(2));
  net::closeSocket(next);
}

TEST_F(FastCgiServerTest, PeersThatNeverReadLoseTheirSlotsToAWaitingPeer) {
  // The write time-out is far off: only closing the peers that read nothing lets the last request in.
  environment_ = {{u"PROMPTWORKER_WRITE_TIMEOUT_MS", u"120000"}};
  const std::string socketPath = dir_ + "/pw.sock";
  const int listening = net::listenAt(socketPath);
  ASSERT_GE(listening, 0);
  serve(listening);
  std::vector<int> deaf;
  const std::string longAnswer = request(1, {}, "lines=60000", true);
  for (int i = 0; i < fcgi::maxConnections; ++i) {
    const int fd = net::connectTo(socketPath);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(net::writeAll(fd, longAnswer.data(), longAnswer.size()));
    deaf.push_back(fd);
  }
  const int fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(body(exchangeOn(fd, request(5, {}, "lines=2"), 1)[5]), fakeLines(2));
  net::closeSocket(fd);
  // One of the peers that read nothing was closed for it: its stream ends before its whole answer.
  int closed = 0;
  for (int peer : deaf) {
    if (net::waitHangUp(peer, 0) == 1) {
      const int64_t received = bytesUntilClosed(peer);
      EXPECT_GE(received, 0);
      EXPECT_LT(static_cast<size_t>(received), answerBytes(60000));
      ++closed;
    }
    net::closeSocket(peer);
  }
  EXPECT_GE(closed, 1);
}

TEST_F(FastCgiServerTest, AnIdlePeerIsDroppedAfterTheReadTimeOut) {
  environment_ = {{u"PROMPTWORKER_READ_TIMEOUT_MS", u"300"}};
  const std::string socketPath = dir_ + "/pw.sock";
  const int listening = net::listenAt(socketPath);
  ASSERT_GE(listening, 0);
  serve(listening);
  int fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(body(exchangeOn(fd, request(1, {}, "lines=1", true), 1)[1]), fakeLines(1));
  EXPECT_TRUE(closedByServer(fd)); // kept, then silent
  net::closeSocket(fd);
  fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  const std::string cut = request(1, {}, "lines=1").substr(0, 20);
  ASSERT_TRUE(net::writeAll(fd, cut.data(), cut.size()));
  EXPECT_TRUE(closedByServer(fd)); // silent inside a request
  net::closeSocket(fd);
  fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(body(exchangeOn(fd, request(2, {}, "lines=2"), 1)[2]), fakeLines(2));
  net::closeSocket(fd);
}

TEST_F(FastCgiServerTest, OpenRequestsAndHeldBytesOfAConnectionAreBounded) {
  const std::string socketPath = dir_ + "/pw.sock";
  const int listening = net::listenAt(socketPath);
  ASSERT_GE(listening, 0);
  serve(listening);

  // 100 requests opened on one connection, each with its parameters and part of its document: those beyond the
  // bound are refused at once, the others stay open and are answered when their documents end.
  int fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  std::string opened;
  for (uint16_t id = 1; id <= 100; ++id) {
    opened += beginRequest(id, fcgi::roleResponder, true);
    opened += fcgi::encodeStream(fcgi::typeParams, id, {});
    opened += fcgi::encodeStream(fcgi::typeStdin, id, "lines=1 " + std::string(1000, ' '));
  }
  ASSERT_TRUE(net::writeAll(fd, opened.data(), opened.size()));
  const size_t refused = 100 - fcgi::maxOpenRequests;
  std::vector<Reply> replies(101);
  EXPECT_EQ(readReplies(fd, static_cast<int>(refused), replies), static_cast<int>(refused));
  for (uint16_t id = 1; id <= 100; ++id) {
    if (id <= fcgi::maxOpenRequests) {
      EXPECT_EQ(replies[id].endings, 0) << id;
      continue;
    }
    EXPECT_EQ(failure(replies[id]), (Failure{"503 Service Unavailable",
                                             "Too many requests are open on this connection; the request is "
                                             "refused.\n"}))
        << id;
  }
  EXPECT_EQ(body(exchangeOn(fd, fcgi::encodeStream(fcgi::typeStdin, 1, {}), 1)[1]), fakeLines(1));
  net::closeSocket(fd);

  // Two open requests whose documents together pass what a connection may hold: the second is refused.
  fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  const std::string half(fcgi::maxConnectionBytes / 2 + 1024, 'x');
  std::string both = beginRequest(1, fcgi::roleResponder, true) + fcgi::encodeStream(fcgi::typeParams, 1, {}) +
                     fcgi::encodeStream(fcgi::typeStdin, 1, "lines=1 " + half);
  both += beginRequest(2, fcgi::roleResponder, true) + fcgi::encodeStream(fcgi::typeParams, 2, {}) +
          fcgi::encodeStream(fcgi::typeStdin, 2, half) + fcgi::encodeStream(fcgi::typeStdin, 2, {});
  replies = exchangeOn(fd, both, 1);
  EXPECT_EQ(failure(replies[2]).status, "503 Service Unavailable");
  EXPECT_EQ(body(exchangeOn(fd, fcgi::encodeStream(fcgi::typeStdin, 1, {}), 1)[1]), fakeLines(1));
  net::closeSocket(fd);

  // The process lives on.
  fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(body(exchangeOn(fd, request(3, {}, "lines=3"), 1)[3]), fakeLines(3));
  net::closeSocket(fd);
}

TEST_F(FastCgiServerTest, ARequestSentWhileAnotherRunsIsAnswered) {
  const std::string socketPath = dir_ + "/pw.sock";
  const int listening = net::listenAt(socketPath);
  ASSERT_GE(listening, 0);
  serve(listening);
  const int fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  const std::string first = request(1, {}, "sleep=300 lines=1", true);
  const std::string second = request(2, {}, "lines=2", true);
  ASSERT_TRUE(net::writeAll(fd, first.data(), first.size()));
  ASSERT_TRUE(net::writeAll(fd, second.data(), second.size()));
  std::vector<Reply> replies(3);
  EXPECT_EQ(readReplies(fd, 2, replies), 2);
  EXPECT_EQ(body(replies[1]), fakeLines(1));
  EXPECT_EQ(body(replies[2]), fakeLines(2));
  net::closeSocket(fd);
}

TEST_F(FastCgiServerTest, CgiFcgiPostsADocumentAndGetsTheResultLines) {
  const std::string cgiFcgi = installedProgram("cgi-fcgi");
  if (cgiFcgi.empty()) GTEST_SKIP() << "cgi-fcgi is not installed (Debian package libfcgi-bin; tools/install-deps)";
  uint16_t port = 0;
  const int listening = net::listenLoopback(port);
  ASSERT_GE(listening, 0);
  serve(listening);

  for (const char *document : {"errors=2 lines=3", "lines=1"}) {
    proc::RunOptions options;
    options.input = document;
    options.environment = {{u"REQUEST_METHOD", u"POST"},
                           {u"CONTENT_TYPE", u"text/html; charset=utf-8"},
                           {u"CONTENT_LENGTH", u16::fromUtf8(std::to_string(options.input.size()))}};
    options.timeoutMs = 60000;
    const proc::RunResult result =
        proc::run({u16::fromUtf8(cgiFcgi), u"-bind", u"-connect", u16::fromUtf8("127.0.0.1:" + std::to_string(port))},
                  options);
    ASSERT_TRUE(result.exited) << result.errorOutput;
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(resultText(result.output), fakeLines(document[0] == 'e' ? 3 : 1)) << result.errorOutput;
  }
  stopServing();
  const std::string log = testenv::readFile(dir_ + "/engine.log");
  EXPECT_EQ(countLines(log), 2u);
  EXPECT_NE(log.find("text=errors=2 lines=3 "), std::string::npos) << log;
}

// nginx on a free loopback port, with its configuration, pid file, logs and temporary folders in one folder, run in
// the foreground as a single process and stopped at the end.
class NginxServer {
public:
  NginxServer(std::string program, std::string prefix) : program_(std::move(program)), prefix_(std::move(prefix)) {}
  ~NginxServer() { stop(); }

  // Starts nginx passing every request to the FastCGI socket; false when it does not come up.
  bool start(const std::string &fastCgiSocket) {
    // The free port is found by listening on it; another program may take it before nginx does, so a start that
    // fails is tried again with another port.
    for (int attempt = 0; attempt < 5; ++attempt) {
      const int probe = net::listenLoopback(port_);
      if (probe < 0) return false;
      net::closeSocket(probe);
      writeConfiguration(fastCgiSocket);
      ended_ = false;
      thread_ = std::thread([this] {
        proc::RunOptions options;
        options.timeoutMs = 300000;
        result_ = proc::run(command({}), options);
        ended_ = true;
      });
      // The pid file is written once the listening socket is open.
      for (int i = 0; i < 3000 && !ended_ && !fs::exists(u16::fromUtf8(prefix_ + "/nginx.pid")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!ended_ && fs::exists(u16::fromUtf8(prefix_ + "/nginx.pid"))) return true;
      stop();
    }
    return false;
  }

  void stop() {
    if (!thread_.joinable()) return;
    if (!ended_) proc::run(command({u"-s", u"stop"}), proc::RunOptions{});
    thread_.join();
  }

  uint16_t port() const { return port_; }
  std::string errorLog() const { return testenv::readFile(prefix_ + "/error.log") + result_.errorOutput; }

private:
  std::vector<std::u16string> command(std::vector<std::u16string> extra) const {
    std::vector<std::u16string> argv = {u16::fromUtf8(program_), u"-p", u16::fromUtf8(prefix_ + "/"),
                                        u"-c", u16::fromUtf8(prefix_ + "/nginx.conf"),
                                        u"-e", u16::fromUtf8(prefix_ + "/error.log")};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
  }

  void writeConfiguration(const std::string &fastCgiSocket) const {
    const std::string p = prefix_ + "/";
    testenv::writeFile(p + "nginx.conf",
                       "daemon off;\n"
                       "master_process off;\n"
                       "pid " + p + "nginx.pid;\n"
                       "error_log " + p + "error.log info;\n"
                       "events { worker_connections 64; }\n"
                       "http {\n"
                       "  access_log " + p + "access.log;\n"
                       "  client_max_body_size 32m;\n"
                       "  client_body_temp_path " + p + "client_body;\n"
                       "  fastcgi_temp_path " + p + "fastcgi;\n"
                       "  proxy_temp_path " + p + "proxy;\n"
                       "  uwsgi_temp_path " + p + "uwsgi;\n"
                       "  scgi_temp_path " + p + "scgi;\n"
                       "  server {\n"
                       "    listen 127.0.0.1:" + std::to_string(port_) + ";\n"
                       "    location / {\n"
                       "      fastcgi_pass unix:" + fastCgiSocket + ";\n"
                       "      fastcgi_param REQUEST_METHOD $request_method;\n"
                       "      fastcgi_param CONTENT_TYPE $content_type;\n"
                       "      fastcgi_param CONTENT_LENGTH $content_length;\n"
                       "    }\n"
                       "  }\n"
                       "}\n");
  }

  std::string program_;
  std::string prefix_;
  uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> ended_{false};
  proc::RunResult result_;
};

TEST_F(FastCgiServerTest, NginxInFrontAnswersAPostedDocumentOverHttp) {
  const std::string nginx = installedProgram("nginx");
  const std::string curl = installedProgram("curl");
  if (nginx.empty()) GTEST_SKIP() << "nginx is not installed (Debian package nginx; tools/install-deps)";
  if (curl.empty()) GTEST_SKIP() << "curl is not installed (Debian package curl; tools/install-deps)";
  const std::string socketPath = dir_ + "/pw.sock";
  const int listening = net::listenAt(socketPath);
  ASSERT_GE(listening, 0);
  serve(listening);
  const std::string prefix = testenv::freshDir("nginx");
  NginxServer server(nginx, prefix);
  ASSERT_TRUE(server.start(socketPath)) << server.errorLog();
  // A peer that connected first and sends nothing holds no request of nginx.
  const int idle = net::connectTo(socketPath);
  ASSERT_GE(idle, 0);

  // Two requests: nginx opens a connection for each.
  const std::string documents[] = {file("page.html", "<p>caf\xc3\xa9</p> errors=1 lines=2"), file("b.html", "lines=4")};
  const int expectedLines[] = {2, 4};
  for (int i = 0; i < 2; ++i) {
    proc::RunOptions options;
    options.timeoutMs = 60000;
    const proc::RunResult result = proc::run(
        {u16::fromUtf8(curl), u"-sS", u"-i", u"--data-binary", u16::fromUtf8("@" + documents[i]), u"-H",
         u"Content-Type: text/html; charset=utf-8", u16::fromUtf8("http://127.0.0.1:" + std::to_string(server.port()) + "/")},
        options);
    ASSERT_TRUE(result.exited) << result.errorOutput;
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput << server.errorLog();
    EXPECT_EQ(result.output.rfind("HTTP/1.1 200", 0), 0u) << result.output;
    EXPECT_NE(result.output.find("Content-Type: text/plain; charset=utf-16le\r\n"), std::string::npos)
        << result.output;
    const size_t bodyStart = result.output.find("\r\n\r\n");
    ASSERT_NE(bodyStart, std::string::npos);
    EXPECT_EQ(fromUtf16le(result.output.substr(bodyStart + 4)), fakeLines(expectedLines[i]));
  }
  // A failed request reaches the HTTP client with its status and reason.
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const proc::RunResult refused = proc::run(
      {u16::fromUtf8(curl), u"-sS", u"-i", u"--data-binary", u"lines=1", u"-H", u"Content-Type: text/html; charset=x-none",
       u16::fromUtf8("http://127.0.0.1:" + std::to_string(server.port()) + "/")},
      options);
  ASSERT_TRUE(refused.exited) << refused.errorOutput;
  EXPECT_EQ(refused.output.rfind("HTTP/1.1 415", 0), 0u) << refused.output;
  EXPECT_NE(refused.output.find("\r\n\r\nThe charset \"x-none\" of the posted document is not supported.\n"),
            std::string::npos)
      << refused.output;
  net::closeSocket(idle);
  server.stop();
  stopServing();
  const std::string log = testenv::readFile(dir_ + "/engine.log");
  EXPECT_EQ(countLines(log), 2u);
  EXPECT_NE(log.find("text=<p>caf\\u00e9</p> errors=1 lines=2 "), std::string::npos) << log;
}

// An HTTP client's POST of a file through nginx: the whole answer (status line, headers and body), or the reason
// curl gave. maxTimeS bounds the request.
struct HttpAnswer {
  bool answered = false;
  std::string text;
  std::string status() const { return text.substr(0, text.find("\r\n")); }
  std::string body() const {
    const size_t end = text.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : text.substr(end + 4);
  }
};

class NginxFrontTest : public FastCgiServerTest {
protected:
  void SetUp() override {
    FastCgiServerTest::SetUp();
    nginx_ = installedProgram("nginx");
    curl_ = installedProgram("curl");
    if (nginx_.empty()) GTEST_SKIP() << "nginx is not installed (Debian package nginx; tools/install-deps)";
    if (curl_.empty()) GTEST_SKIP() << "curl is not installed (Debian package curl; tools/install-deps)";
    socketPath_ = dir_ + "/pw.sock";
  }
  // promptworker on the socket, nginx in front of it.
  void start() {
    const int listening = net::listenAt(socketPath_);
    ASSERT_GE(listening, 0);
    serve(listening);
    server_ = std::make_unique<NginxServer>(nginx_, testenv::freshDir("nginx"));
    ASSERT_TRUE(server_->start(socketPath_)) << server_->errorLog();
  }
  void TearDown() override {
    for (int fd : peers_) net::closeSocket(fd);
    if (server_) server_->stop();
    FastCgiServerTest::TearDown();
  }
  HttpAnswer post(const std::string &path, int maxTimeS, const char *contentType = "text/html; charset=utf-8") {
    proc::RunOptions options;
    options.timeoutMs = (maxTimeS + 30) * 1000;
    const proc::RunResult result =
        proc::run({u16::fromUtf8(curl_), u"-sS", u"-i", u"--max-time", u16::fromUtf8(std::to_string(maxTimeS)),
                   u"-H", u"Expect:", u"--data-binary", u16::fromUtf8("@" + path), u"-H", u"Content-Type: " + u16::fromUtf8(contentType),
                   u16::fromUtf8("http://127.0.0.1:" + std::to_string(server_->port()) + "/")},
                  options);
    return HttpAnswer{result.exited && result.exitCode == 0, result.exited && result.exitCode == 0
                                                                 ? result.output
                                                                 : result.errorOutput + server_->errorLog()};
  }
  // A peer connected straight to the FastCGI socket that has sent bytes (perhaps none) and stays.
  int peer(const std::string &sent) {
    const int fd = net::connectTo(socketPath_);
    EXPECT_GE(fd, 0);
    if (fd < 0) return fd;
    EXPECT_TRUE(net::writeAll(fd, sent.data(), sent.size()));
    peers_.push_back(fd);
    return fd;
  }
  void closePeers() {
    for (int fd : peers_) net::closeSocket(fd);
    peers_.clear();
  }
  // The start of a request whose document never ends.
  static std::string begun(uint16_t id, const std::string &part) {
    return beginRequest(id, fcgi::roleResponder, false) + fcgi::encodeStream(fcgi::typeParams, id, {}) +
           fcgi::encodeStream(fcgi::typeStdin, id, part);
  }

  std::string nginx_, curl_, socketPath_;
  std::unique_ptr<NginxServer> server_;
  std::vector<int> peers_;
};

TEST_F(NginxFrontTest, PeersThatSendNothingOrTrickleLeaveRoomForRequests) {
  // The deadline is far off: only the closing of idle connections and the slots kept for new peers can let the
  // requests through in time.
  environment_ = {{u"PROMPTWORKER_REQUEST_TIMEOUT_MS", u"120000"}};
  start();
  const std::string page = file("page.html", "lines=2");
  struct Case {
    const char *name;
    std::string sent;
  };
  const Case cases[] = {{"idle peers", ""}, {"peers inside a request", begun(1, "lines=1 ")}};
  for (const Case &c : cases) {
    for (int i = 0; i < fcgi::maxConnections + 8; ++i) peer(c.sent);
    for (int i = 0; i < 3; ++i) {
      const HttpAnswer answer = post(page, 20);
      ASSERT_TRUE(answer.answered) << c.name << ": " << answer.text;
      EXPECT_EQ(answer.status(), "HTTP/1.1 200 OK") << c.name << ": " << answer.text;
      EXPECT_EQ(fromUtf16le(answer.body()), fakeLines(2)) << c.name;
    }
    closePeers();
  }
}

TEST_F(NginxFrontTest, ARequestThatDoesNotArriveInTimeIsAnsweredAndClosed) {
  environment_ = {{u"PROMPTWORKER_REQUEST_TIMEOUT_MS", u"400"}};
  start();
  // A peer that sends a byte of its document now and then: it is refused at the deadline, however often it sends.
  const int slow = peer(begun(3, "l"));
  std::vector<Reply> replies(4);
  // The answer may come between the look for it and the next byte: a write that fails then is the server's close.
  for (int i = 0; i < 20 && net::waitReadable(slow, 100) == 0; ++i) {
    const std::string more = fcgi::encodeStream(fcgi::typeStdin, 3, "i");
    if (!net::writeAll(slow, more.data(), more.size())) break;
  }
  EXPECT_EQ(readReplies(slow, 1, replies), 1);
  EXPECT_EQ(failure(replies[3]), (Failure{"408 Request Timeout", "The request did not arrive in whole within its "
                                                                 "time limit; it is refused.\n"}));
  EXPECT_TRUE(closedByServer(slow));
  // A peer that sent half a record.
  const int cut = peer(begun(1, "x").substr(0, 12));
  EXPECT_TRUE(closedByServer(cut));
  const HttpAnswer answer = post(file("page.html", "lines=1"), 20);
  EXPECT_EQ(answer.status(), "HTTP/1.1 200 OK") << answer.text;
}

TEST_F(NginxFrontTest, RequestsArriveWhilePeersTakeEveryConnection) {
  // Slow writers that connect again whenever they are closed keep every slot taken: a connection whose request
  // waits in its buffer, not yet read, is never the one closed for them.
  environment_ = {{u"PROMPTWORKER_REQUEST_TIMEOUT_MS", u"120000"}};
  start();
  std::atomic<bool> stop{false};
  std::thread writers([&] {
    const std::string slow = begun(1, "lines=1 ");
    std::vector<int> fds(fcgi::maxConnections, -1);
    while (!stop) {
      for (int &fd : fds) {
        if (fd >= 0 && net::waitHangUp(fd, 0) != 0) {
          net::closeSocket(fd);
          fd = -1;
        }
        if (fd < 0) fd = net::connectTo(socketPath_);
        if (fd >= 0) net::writeAll(fd, slow.data(), 1);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (int fd : fds) net::closeSocket(fd);
  });
  const std::string page = file("page.html", "lines=1");
  int answered = 0;
  for (int i = 0; i < 100; ++i) {
    const HttpAnswer answer = post(page, 20);
    EXPECT_EQ(answer.status(), "HTTP/1.1 200 OK") << i << ": " << answer.text.substr(0, 500);
    answered += answer.status() == "HTTP/1.1 200 OK";
  }
  stop = true;
  writers.join();
  EXPECT_EQ(answered, 100);
}

TEST_F(NginxFrontTest, SlowUploadsLeaveRoomForOtherDocuments) {
  environment_ = {{u"PROMPTWORKER_REQUEST_TIMEOUT_MS", u"120000"}};
  start();
  // Four uploads each holding nearly all that one request may post, never ending.
  const std::string upload(fcgi::maxBodyBytes - 4096, 'x');
  for (uint16_t i = 0; i < 4; ++i) peer(begun(1, "lines=1 " + upload));
  // The time limit only guards against a hang: on a loaded machine the four uploads take a while to be read.
  const HttpAnswer answer = post(file("page.html", "lines=3 " + std::string(300 << 10, ' ')), 90);
  EXPECT_EQ(answer.status(), "HTTP/1.1 200 OK") << answer.text.substr(0, 2000);
  EXPECT_EQ(fromUtf16le(answer.body()), fakeLines(3));
}

TEST_F(NginxFrontTest, ADocumentTooLargeIsAnsweredWithItsReason) {
  // nginx keeps no connection to the responder here, and waits for the connection's end after the answer: the
  // deadline is far off, so only ending the connection once the answer is written gives the answer in time.
  environment_ = {{u"PROMPTWORKER_REQUEST_TIMEOUT_MS", u"120000"}};
  start();
  const HttpAnswer answer = post(file("big.html", std::string(fcgi::maxBodyBytes + 1, 'x')), 30);
  ASSERT_TRUE(answer.answered) << answer.text;
  EXPECT_EQ(answer.status(), "HTTP/1.1 413 Content Too Large") << answer.text;
  EXPECT_EQ(answer.body(), "The posted document is too large.\n");
}

TEST_F(FastCgiServerTest, ADocumentTooLargeIsAnsweredWholeWhileItIsStillSent) {
  // Over TCP a connection closed with bytes still unread is reset, and the answer in flight is lost with it.
  uint16_t port = 0;
  const int listening = net::listenLoopback(port);
  ASSERT_GE(listening, 0);
  serve(listening);
  const int fd = net::connectLoopback(port);
  ASSERT_GE(fd, 0);
  const std::string big = request(1, {}, std::string(fcgi::maxBodyBytes + (1 << 20), 'x'));
  std::thread writer([&] { net::writeAll(fd, big.data(), big.size()); });
  std::vector<Reply> replies(2);
  EXPECT_EQ(readReplies(fd, 1, replies), 1);
  writer.join();
  EXPECT_EQ(failure(replies[1]), (Failure{"413 Content Too Large", "The posted document is too large.\n"}));
  EXPECT_TRUE(closedByServer(fd));
  net::closeSocket(fd);
}

// With the engine library that ./run loads: posted text that is no UTF-8 is refused, naming the bad byte, and the
// responder ends cleanly after requests ran.
TEST_F(FastCgiServerTest, TheEngineLibraryAnswersAndTheResponderEndsCleanly) {
  useEngineLibrary(BRD_ENGINE_LIBRARY);
  const std::string socketPath = dir_ + "/pw.sock";
  const int listening = net::listenAt(socketPath);
  ASSERT_GE(listening, 0);
  serve(listening);
  const std::string page = "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body><p>caf\xe9</p>"
                           "</body></html>";
  const Pairs utf8 = {{"CONTENT_TYPE", "text/html; charset=utf-8"}};
  int fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  const Failure refused = failure(exchangeOn(fd, request(1, utf8, page), 1)[1]);
  net::closeSocket(fd);
  EXPECT_EQ(refused.status, "400 Bad Request");
  EXPECT_EQ(refused.text.rfind("UTF-8 encoding problem found. Found bad byte(s) at position 73 (0x49).", 0), 0u)
      << refused.text;
  fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  const std::u16string results =
      body(exchangeOn(fd, request(2, {{"CONTENT_TYPE", "text/html; charset=iso-8859-1"}}, page), 1)[2]);
  net::closeSocket(fd);
  EXPECT_NE(results.find(u"ENDOFFILE=YES"), std::u16string::npos) << u16::toUtf8(results);
  const ChildRun run = stopServing();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

// The processes whose environment holds the variable assignment tag ("NAME=value").
std::vector<pid_t> processesTagged(const std::string &tag) {
  std::vector<pid_t> found;
  std::error_code ec;
  for (const auto &entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string environ = testenv::readFile(entry.path().string() + "/environ");
    size_t at = 0;
    while (at < environ.size()) {
      const size_t end = environ.find('\0', at);
      const std::string_view one(environ.data() + at, (end == std::string::npos ? environ.size() : end) - at);
      if (one == tag) {
        found.push_back(static_cast<pid_t>(std::stol(name)));
        break;
      }
      if (end == std::string::npos) break;
      at = end + 1;
    }
  }
  return found;
}

// Started by the next test only: a responder serving, then this test process waits to be killed.
TEST_F(FastCgiServerTest, DISABLED_KilledWhileServing) {
  const char *probe = std::getenv("BRD_PROBE_DIR");
  ASSERT_NE(probe, nullptr);
  environment_.emplace_back(u"BRD_CHILD_TAG", u16::fromUtf8(probe));
  const std::string socketPath = serveAtSocket();
  const int fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(body(exchangeOn(fd, request(1, {}, "lines=1"), 1)[1]), fakeLines(1));
  testenv::writeFile(std::string(probe) + "/pid.tmp", std::to_string(::getpid()));
  std::filesystem::rename(std::string(probe) + "/pid.tmp", std::string(probe) + "/pid");
  for (;;) ::pause();
}

// A test process killed while its responder runs leaves no responder behind: the test programs' supervisor ends it.
TEST_F(FastCgiServerTest, AKilledTestProcessLeavesNoResponderRunning) {
  const std::string probe = testenv::freshDir("probe");
  const std::string tag = "BRD_CHILD_TAG=" + probe;
  proc::RunResult outcome;
  std::thread tests([&] {
    proc::RunOptions options;
    options.environment = {{u"BRD_PROBE_DIR", u16::fromUtf8(probe)}, {u"BRD_TEST_SUPERVISED", u"0"}};
    options.timeoutMs = 120000;
    outcome = proc::run({u16::fromUtf8(std::filesystem::read_symlink("/proc/self/exe").string()),
                         u"--gtest_also_run_disabled_tests",
                         u"--gtest_filter=FastCgiServerTest.DISABLED_KilledWhileServing"},
                        options);
  });
  // The probe writes its pid once its responder has answered; the wait is bounded.
  std::string pid;
  for (int i = 0; i < 12000 && pid.empty(); ++i) {
    pid = testenv::readFile(probe + "/pid");
    if (pid.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const size_t before = processesTagged(tag).size();
  if (!pid.empty()) ::kill(std::stoi(pid), SIGKILL);
  tests.join();
  ASSERT_FALSE(pid.empty()) << outcome.output << outcome.errorOutput;
  EXPECT_EQ(before, 1u);
  EXPECT_EQ(outcome.signal, SIGKILL) << outcome.output << outcome.errorOutput;
  EXPECT_EQ(processesTagged(tag).size(), 0u);
}

// A termination request stops the responder as a stop of its listening socket does: the request in flight on a
// connection it serves is answered, and the responder ends with 0.
TEST_F(FastCgiServerTest, ATerminationRequestEndsTheResponderAfterTheRequestsInFlight) {
  environment_.emplace_back(u"BRD_CHILD_TAG", u16::fromUtf8(dir_));
  const std::string socketPath = serveAtSocket();
  const int fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  // The connection is served (its first answer came) before the request that is in flight at the signal.
  EXPECT_EQ(body(exchangeOn(fd, request(1, {}, "lines=1", true), 1)[1]), fakeLines(1));
  const std::vector<pid_t> responder = processesTagged("BRD_CHILD_TAG=" + dir_);
  ASSERT_EQ(responder.size(), 1u);
  const std::string slow = request(2, {}, "lines=2 sleep=300");
  ASSERT_TRUE(net::writeAll(fd, slow.data(), slow.size()));
  ASSERT_EQ(::kill(responder[0], SIGTERM), 0);
  std::vector<Reply> replies(4);
  EXPECT_EQ(readReplies(fd, 1, replies), 1);
  EXPECT_EQ(body(replies[2]), fakeLines(2));
  net::closeSocket(fd);
  server_.join();
  net::closeSocket(listening_);
  EXPECT_EQ(served_.exitCode, 0) << served_.err;
}

// Management records (request id 0) are answered: FCGI_GET_VALUES with the values the responder knows among those
// asked for, any other type with FCGI_UNKNOWN_TYPE naming it.
TEST_F(FastCgiServerTest, ManagementRecordsAreAnswered) {
  const std::string socketPath = serveAtSocket();
  const int fd = net::connectTo(socketPath);
  ASSERT_GE(fd, 0);
  const std::string asked =
      fcgi::encodeStream(fcgi::typeGetValues, 0,
                         fcgi::encodeParams({{"FCGI_MAX_CONNS", ""}, {"FCGI_MPXS_CONNS", ""}, {"X_UNKNOWN", ""}})) +
      fcgi::encodeStream(42, 0, std::string(8, '\0'));
  ASSERT_TRUE(net::writeAll(fd, asked.data(), asked.size()));
  std::string buffer;
  std::vector<fcgi::Record> records;
  char bytes[4096];
  while (records.size() < 2 && net::waitReadable(fd, 30000) > 0) {
    const int64_t n = net::readSome(fd, bytes, sizeof bytes);
    if (n <= 0) break;
    buffer.append(bytes, static_cast<size_t>(n));
    ASSERT_EQ(fcgi::parseRecords(buffer, records), fcgi::ParseResult::ok);
  }
  net::closeSocket(fd);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].type, fcgi::typeGetValuesResult);
  EXPECT_EQ(records[0].requestId, 0);
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(fcgi::decodeParams(records[0].content), (Pairs{{"FCGI_MAX_CONNS", "32"}, {"FCGI_MPXS_CONNS", "1"}}));
  EXPECT_EQ(records[1].type, fcgi::typeUnknownType);
  ASSERT_EQ(records[1].content.size(), 8u);
  EXPECT_EQ(static_cast<unsigned char>(records[1].content[0]), 42u);
  EXPECT_EQ(stopServing().exitCode, 0);
}

// Without a charset in the posted content type the page's own declaration decodes it (a meta element here); a page
// that declares none is read as UTF-8, so a byte that is not refuses it.
TEST_F(FastCgiServerTest, WithoutAPostedCharsetThePagesOwnDeclarationDecodesIt) {
  const std::string socketPath = serveAtSocket();
  const Pairs html = {{"CONTENT_TYPE", "text/html"}};
  const std::string declared = "<!DOCTYPE html><html><head><meta charset=\"windows-1252\"><title>caf\xe9</title></head>"
                               "<body>lines=1</body></html>";
  EXPECT_EQ(body(exchangeAlone(socketPath, request(1, html, declared))[1]), fakeLines(1));
  const std::string undeclared = "<!DOCTYPE html><html><head><title>caf\xe9</title></head><body>lines=1</body></html>";
  EXPECT_EQ(failure(exchangeAlone(socketPath, request(1, html, undeclared))[1]).status, "400 Bad Request");
  EXPECT_EQ(stopServing().exitCode, 0);
}

// The choice of connections to close when peers wait for a slot, on slots written as letters, slot i of each kind
// older the higher i: S a writer whose peer has taken nothing for 1.5 s (stalled), r one whose peer took bytes
// 0.999 s ago (a slow reader), W one running a request, I idle for 2 s whose peer never sent anything, K idle for
// 3 s between requests of a kept connection, i idle for 0.1 s (just accepted), P idle for 2 s whose peer sends now,
// R receiving a request begun 1 s ago, C a stalled one already closing.
constexpr uint64_t slotsNowMs = 100000;

std::vector<fcgi::Slot> slotsOf(const std::string &kinds, uint64_t nowMs = slotsNowMs) {
  std::vector<fcgi::Slot> slots(kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) {
    fcgi::Slot &slot = slots[i];
    const uint64_t older = i;
    switch (kinds[i]) {
    case 'S':
    case 'C':
      slot.state = fcgi::Slot::writing;
      slot.sinceMs = nowMs - 1500 - older;
      slot.closing = kinds[i] == 'C';
      break;
    case 'r':
      slot.state = fcgi::Slot::writing;
      slot.sinceMs = nowMs - (fcgi::stalledWriteMs - 1);
      break;
    case 'W': slot.state = fcgi::Slot::working; break;
    case 'I':
    case 'P':
      slot.state = fcgi::Slot::idle;
      slot.sinceMs = nowMs - 2000 - older;
      slot.fd = kinds[i] == 'P' ? 1 : -1;
      break;
    case 'K':
      slot.state = fcgi::Slot::idle;
      slot.sinceMs = nowMs - 3000 - older;
      slot.sentBytes = true;
      break;
    case 'i':
      slot.state = fcgi::Slot::idle;
      slot.sinceMs = nowMs - 100;
      break;
    case 'R':
      slot.state = fcgi::Slot::receiving;
      slot.sinceMs = nowMs - 1000 - older;
      break;
    default: ADD_FAILURE() << kinds[i];
    }
  }
  return slots;
}

// The indexes of the slots chosen to close, in ascending order.
std::vector<size_t> closedOf(std::vector<fcgi::Slot> &slots, size_t waiting, uint64_t nowMs = slotsNowMs) {
  std::vector<fcgi::Slot *> pointers;
  for (fcgi::Slot &slot : slots) pointers.push_back(&slot);
  const auto peerSending = [](const fcgi::Slot &slot) { return slot.fd == 1; };
  std::vector<size_t> closed;
  for (fcgi::Slot *chosen : fcgi::chooseToClose(pointers, waiting, nowMs, peerSending))
    closed.push_back(static_cast<size_t>(chosen - slots.data()));
  std::sort(closed.begin(), closed.end());
  return closed;
}

std::vector<size_t> range(size_t from, size_t to) {
  std::vector<size_t> indexes;
  for (size_t i = from; i < to; ++i) indexes.push_back(i);
  return indexes;
}

std::string times(size_t n, char kind) { return std::string(n, kind); }

TEST(FastCgiSlots, EachWaitingPeerGetsAConnectionClosedAndFewStalledOnesKeepTheirSlots) {
  ASSERT_EQ(fcgi::maxStalledConnections, 8);
  ASSERT_EQ(fcgi::maxConnections - fcgi::reservedConnections, 24);
  struct Case {
    const char *what;
    std::string kinds;
    size_t waiting;
    std::vector<size_t> closed;
  };
  const Case cases[] = {
      {"every slot held by stalled writers: the longest stalled beyond those that may keep their slots go at once, "
       "so a new peer finds a slot",
       times(32, 'S'), 1, range(8, 32)},
      {"the same with no peer waiting", times(32, 'S'), 0, range(8, 32)},
      {"stalled writers that may keep their slots stay while no peer waits", times(8, 'S') + times(24, 'W'), 0, {}},
      {"one each for three waiting peers, the longest stalled first", times(8, 'S') + times(24, 'W'), 3, range(5, 8)},
      {"a slow reader and the running requests stay however many wait", times(8, 'S') + "r" + times(23, 'W'), 40,
       range(0, 8)},
      {"a slow reader stays beside more stalled writers than may keep their slots", "r" + times(31, 'S'), 0,
       range(9, 32)},
      {"connections closing already neither count nor are chosen again", times(8, 'S') + times(24, 'C'), 0, {}},
      {"a stalled writer goes before an idle connection", "I" + times(30, 'W') + "S", 1, {31}},
      {"and the idle one for a second waiting peer", "I" + times(30, 'W') + "S", 2, {0, 31}},
      {"then the idle whose peer never sent anything before a kept one idle longer", "KI" + times(30, 'W'), 1, {1}},
      {"then the kept one", "KI" + times(30, 'W'), 2, {0, 1}},
      {"neither one just accepted nor one whose peer sends now", "iP" + times(30, 'W'), 2, {}},
      {"receiving ones only down to the unreserved slots, the oldest first", times(32, 'R'), 10, range(24, 32)},
      {"no receiving one while they are within the unreserved slots", times(24, 'R') + times(8, 'W'), 5, {}},
  };
  for (const Case &c : cases) {
    std::vector<fcgi::Slot> slots = slotsOf(c.kinds);
    EXPECT_EQ(closedOf(slots, c.waiting), c.closed) << c.what;
  }
}

// The tick clock of the process, set by the tests below.
std::atomic<uint64_t> fakeNowMs{0};
uint64_t fakeTicks() { return fakeNowMs.load(); }

struct FakeTicks {
  FakeTicks() {
    fakeNowMs = 1000000;
    sysclock::setTickSource(fakeTicks);
  }
  ~FakeTicks() { sysclock::setTickSource(nullptr); }
};

// An answer written to a peer that reads it slowly, a little each tenth of a second (of the tick clock), all the
// while beside 31 stalled writers with peers waiting for a slot: the writer is never chosen to close, however long
// the answer takes, and the peer gets all of it. A peer that reads nothing is chosen for a waiting peer once it has
// taken nothing for stalledWriteMs.
TEST(FastCgiSlots, ASlowReaderGetsItsWholeAnswerWhileAPeerThatReadsNothingIsClosed) {
  const FakeTicks ticks;
  const std::string answer = fcgi::encodeStream(fcgi::typeStdout, 1, std::string(size_t{3} << 20, 'a'));
  for (const bool reads : {true, false}) {
    int fds[2];
    ASSERT_TRUE(net::socketPair(fds));
    // The slow reader beside writers stalled for 1.5 s at each moment (it would be the first to close if it counted
    // as stalled for longer), the one that reads nothing beside running requests only, so that it is the one to
    // close once it counts as stalled.
    const std::string kinds = reads ? "W" + times(31, 'S') : times(32, 'W');
    std::vector<fcgi::Slot> slots;
    std::string received;
    std::vector<char> chunk(16384);
    const uint64_t start = fakeNowMs;
    uint64_t closedAt = 0;
    const bool whole = fcgi::writeAnswer(fds[0], answer, start + 600000, 0, [&](uint64_t tookMs) {
      fakeNowMs += 100;
      if (reads && net::waitReadable(fds[1], 0) > 0) {
        const int64_t n = net::readSome(fds[1], chunk.data(), chunk.size());
        if (n > 0) received.append(chunk.data(), static_cast<size_t>(n));
      }
      slots = slotsOf(kinds, fakeNowMs);
      slots[0].state = fcgi::Slot::writing;
      slots[0].sinceMs = tookMs;
      for (size_t index : closedOf(slots, 4, fakeNowMs))
        if (index == 0) closedAt = fakeNowMs;
      return closedAt == 0;
    });
    if (reads) {
      EXPECT_TRUE(whole);
      EXPECT_EQ(closedAt, 0u);
      net::shutDownSending(fds[0]);
      for (int64_t n = 1; n > 0;) {
        n = net::readSome(fds[1], chunk.data(), chunk.size());
        if (n > 0) received.append(chunk.data(), static_cast<size_t>(n));
      }
      EXPECT_EQ(received, answer);
      EXPECT_GT(fakeNowMs - start, uint64_t{10} * fcgi::stalledWriteMs); // it took long indeed
    } else {
      EXPECT_FALSE(whole);
      EXPECT_GE(closedAt - start, static_cast<uint64_t>(fcgi::stalledWriteMs));
      EXPECT_LE(closedAt - start, static_cast<uint64_t>(fcgi::stalledWriteMs) + 200);
    }
    net::closeSocket(fds[0]);
    net::closeSocket(fds[1]);
  }
}

// Peers that connect and send nothing hold no slot, however many come and however often they come back: with more of
// them than the responder serves connections at once, requests are answered and none of the silent peers is closed
// for them.
TEST_F(FastCgiServerTest, SilentPeersHoldNoSlotHoweverManyReconnect) {
  const std::string socketPath = serveAtSocket();
  std::vector<int> silent;
  for (int i = 0; i < 2 * fcgi::maxConnections; ++i) {
    const int fd = net::connectTo(socketPath);
    ASSERT_GE(fd, 0);
    silent.push_back(fd);
  }
  for (uint16_t id = 1; id <= 40; ++id) {
    // A silent peer that leaves and comes back at once, as a reconnecting one does.
    net::closeSocket(silent[id % silent.size()]);
    silent[id % silent.size()] = net::connectTo(socketPath);
    const uint16_t requestId = static_cast<uint16_t>(id % 15 + 1);
    EXPECT_EQ(body(exchangeAlone(socketPath, request(requestId, {}, "lines=1"))[requestId]), fakeLines(1)) << id;
  }
  for (int fd : silent) {
    EXPECT_EQ(net::waitHangUp(fd, 0), 0);
    net::closeSocket(fd);
  }
  EXPECT_EQ(stopServing().exitCode, 0);
}

// The marks "peer=NAME" of the documents the engine ran, in the order it ran them.
std::vector<std::string> peersRun(const std::string &log) {
  std::vector<std::string> peers;
  for (size_t at = log.find("peer="); at != std::string::npos; at = log.find("peer=", at + 1))
    peers.push_back(log.substr(at + 5, log.find_first_of(" \n", at) - at - 5));
  return peers;
}

// A peer that sends requests on a kept connection and takes none of their answers gets its next request run only
// once the answer before it has been written: one run while the first answer waits for it (the answer is far larger
// than the connection's buffers), however many it sent; another peer is served meanwhile, and the rest run once it
// reads.
TEST_F(FastCgiServerTest, APeerThatTakesNoAnswerGetsNoMoreOfItsRequestsRun) {
  environment_ = {{u"PROMPTWORKER_WRITE_TIMEOUT_MS", u"120000"}};
  const std::string socketPath = serveAtSocket();
  const int deaf = net::connectTo(socketPath);
  ASSERT_GE(deaf, 0);
  std::string requests;
  for (uint16_t id = 1; id <= 4; ++id) requests += request(id, {}, "lines=20000 peer=deaf", true);
  ASSERT_TRUE(net::writeAll(deaf, requests.data(), requests.size()));
  // The first answer is on its way.
  ASSERT_EQ(net::waitReadable(deaf, 30000), 1);
  EXPECT_EQ(body(exchangeAlone(socketPath, request(1, {}, "lines=1 peer=fresh"))[1]), fakeLines(1));
  EXPECT_EQ(peersRun(testenv::readFile(dir_ + "/engine.log")), (std::vector<std::string>{"deaf", "fresh"}));
  std::vector<Reply> replies(5);
  EXPECT_EQ(readReplies(deaf, 4, replies), 4);
  for (uint16_t id = 1; id <= 4; ++id) EXPECT_EQ(body(replies[id]), fakeLines(20000)) << id;
  net::closeSocket(deaf);
  EXPECT_EQ(stopServing().exitCode, 0);
}

// A peer that sent several requests in a row gets its next one run only after the request another peer sent while
// the first ran, not all of its own before it.
TEST_F(FastCgiServerTest, ARequestOfAnotherPeerRunsBeforeTheNextOfAPeerWithManyInARow) {
  const std::string socketPath = serveAtSocket();
  const int busy = net::connectTo(socketPath);
  ASSERT_GE(busy, 0);
  // Served already, so that its next requests are read as soon as they come.
  EXPECT_EQ(body(exchangeOn(busy, request(1, {}, "lines=1 peer=busy1", true), 1)[1]), fakeLines(1));
  std::string inARow = request(2, {}, "lines=1 sleep=500 peer=busy2", true);
  for (uint16_t id = 3; id <= 5; ++id) inARow += request(id, {}, "lines=1 peer=busy" + std::to_string(id), true);
  ASSERT_TRUE(net::writeAll(busy, inARow.data(), inARow.size()));
  // The other peer sends its request while busy2 runs: once the engine has begun it (a bounded wait).
  bool begun = false;
  for (int i = 0; i < 12000 && !begun; ++i) {
    begun = testenv::readFile(dir_ + "/engine.log.started").find("peer=busy2\n") != std::string::npos;
    if (!begun) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(begun);
  EXPECT_EQ(body(exchangeAlone(socketPath, request(1, {}, "lines=2 peer=other"))[1]), fakeLines(2));
  std::vector<Reply> replies(6);
  EXPECT_EQ(readReplies(busy, 4, replies), 4);
  EXPECT_EQ(peersRun(testenv::readFile(dir_ + "/engine.log")),
            (std::vector<std::string>{"busy1", "busy2", "other", "busy3", "busy4", "busy5"}));
  net::closeSocket(busy);
  EXPECT_EQ(stopServing().exitCode, 0);
}

} // namespace
