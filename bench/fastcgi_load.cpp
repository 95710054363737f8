// A load run of the FastCGI responder (not a Google Benchmark and not part of the tests; bench/fastcgi-load runs
// it): promptworker serves a listening socket, and clients send requests that each post a small document to the
// engine library given (the fake engine of the tests, which measures the record layer and the request handling, or
// the real engine with the default configuration). With an nginx program given, the clients send HTTP requests to
// nginx, which passes them on to promptworker. Beside the clients, peers connected straight to promptworker's socket
// hold it all through the run: idle peers (as many as it serves connections at once), slow writers that send a
// request one byte a second and slow uploads that post nearly all one request may and then trickle; each connects
// again when promptworker closes it. Every reply is checked, the responder's resident memory is compared after a
// warm-up and at the end (once the peers have gone), and the requests per second are reported.
//
//   fastcgi_load PROMPTWORKER ENGINE_LIBRARY [REQUESTS] [CLIENTS] [NGINX [plain]]
//
// With plain, nginx opens a connection to promptworker for each request (fastcgi_pass alone, its default), and the
// run is another: for 64 idle peers that connect again whenever closed, then for 64 peers that send requests and
// never read their answers (also connecting again), three rounds of REQUESTS over CLIENTS clients at once alone,
// beside the peers and alone again; each run beside peers begins once they all have connected (the non-readers
// filled their connections) and 1.5 s more have passed, so that it measures them in their steady state and not their
// start-up; exit status 0 when for each kind the median of the rounds' rates beside peers is at least 80 % of the
// mean of the runs alone around each, and no reply was 502, 504 or wrong.
//
// REQUESTS (default 10000) are split: four fifths go over CLIENTS (default 8) clients at once, each sending its
// requests one after another (over one kept FastCGI connection, or one HTTP connection per request through nginx);
// the rest go one connection per request; the peers stay until their requests' deadline has passed, so that the
// count of the slow peers promptworker closed means something. The program works in a private folder below the
// temporary folder (HOME, the XDG folders and TMPDIR point there), so the user's settings are never touched. Exit
// status 0 when every reply was right, slow writers and uploads were closed, the responder did not crash and ended
// with status 0, and its memory did not grow by more than 4 MiB.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/registry_access.h"
#include "cmdline/fastcgi.h"
#include "platform/process.h"
#include "platform/socket.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace {

using Clock = std::chrono::steady_clock;

// The posted document: the fake engine answers "lines=20" with 20 result lines, the real engine reports the
// element that is not closed and the unknown one.
const std::string document = "<!DOCTYPE html>\n<html><head><title>load</title></head><body>\n<p>" +
                             std::string(900, 'x') + "<b></p><foo>lines=20 errors=1</foo>\n</body></html>\n";

std::string requestFor(uint16_t id, bool keepConnection, const std::string &posted) {
  const std::string begin = {0, static_cast<char>(fcgi::roleResponder), static_cast<char>(keepConnection ? 1 : 0),
                             0, 0, 0, 0, 0};
  std::string out = fcgi::encodeStream(fcgi::typeBeginRequest, id, begin);
  out += fcgi::encodeStream(fcgi::typeParams, id,
                            fcgi::encodeParams({{"CONTENT_TYPE", "text/html; charset=utf-8"}, {"REQUEST_METHOD", "POST"}}));
  out += fcgi::encodeStream(fcgi::typeParams, id, {});
  out += fcgi::encodeStream(fcgi::typeStdin, id, posted);
  out += fcgi::encodeStream(fcgi::typeStdin, id, {});
  return out;
}

std::string request(uint16_t id, bool keepConnection) { return requestFor(id, keepConnection, document); }

// The header block of a reply that succeeded.
constexpr std::string_view replyHeader = "Status: 200 OK\r\nContent-Type: text/plain; charset=utf-16le\r\n\r\n";

// Sends one request on fd and reads its reply: true when it ended completed with the header of success and result
// lines after it.
bool exchange(int fd, uint16_t id, bool keepConnection, std::string &buffer) {
  const std::string bytes = request(id, keepConnection);
  if (!net::writeAll(fd, bytes.data(), bytes.size())) return false;
  std::string output;
  std::vector<char> chunk(65536);
  for (;;) {
    std::vector<fcgi::Record> records;
    if (fcgi::parseRecords(buffer, records) != fcgi::ParseResult::ok) return false;
    for (const fcgi::Record &record : records) {
      if (record.requestId != id || record.type == fcgi::typeStderr) return false;
      if (record.type == fcgi::typeStdout) output += record.content;
      if (record.type == fcgi::typeEndRequest)
        return record.content.size() == 8 && record.content[4] == fcgi::requestComplete &&
               output.rfind(replyHeader, 0) == 0 && output.size() > replyHeader.size();
    }
    // A responder silent for 30 seconds fails the request, so that the run always ends by itself.
    if (net::waitReadable(fd, 30000) <= 0) return false;
    const int64_t n = net::readSome(fd, chunk.data(), chunk.size());
    if (n <= 0) return false;
    buffer.append(chunk.data(), static_cast<size_t>(n));
  }
}

// One HTTP/1.0 request to nginx at port, read to the end of the connection: true when the status is 200 and result
// lines follow the header. status gets the status code of the reply (0 when there was none).
bool httpExchange(uint16_t port, int *status = nullptr) {
  if (status) *status = 0;
  const int fd = net::connectLoopback(port);
  if (fd < 0) return false;
  const std::string bytes = "POST / HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: text/html; charset=utf-8\r\n"
                            "Content-Length: " + std::to_string(document.size()) + "\r\n\r\n" + document;
  std::string reply;
  std::vector<char> chunk(65536);
  bool ok = net::writeAll(fd, bytes.data(), bytes.size());
  while (ok) {
    if (net::waitReadable(fd, 30000) <= 0) {
      ok = false;
      break;
    }
    const int64_t n = net::readSome(fd, chunk.data(), chunk.size());
    if (n < 0) ok = false;
    if (n <= 0) break;
    reply.append(chunk.data(), static_cast<size_t>(n));
  }
  net::closeSocket(fd);
  if (status && reply.rfind("HTTP/1.1 ", 0) == 0) *status = std::atoi(reply.c_str() + 9);
  const size_t end = reply.find("\r\n\r\n");
  return ok && reply.rfind("HTTP/1.1 200", 0) == 0 && end != std::string::npos && reply.size() > end + 4;
}

// nginx on a loopback port passing every request to the FastCGI socket, with kept connections to it; its files in
// folder. Runs in the foreground as one process until stopped.
class Nginx {
public:
  // plain: a connection to the FastCGI socket per request (fastcgi_pass alone, nginx's default) instead of kept ones.
  Nginx(std::string program, std::filesystem::path folder, bool plain = false)
      : program_(std::move(program)), folder_(std::move(folder)), plain_(plain) {}
  ~Nginx() { stop(); }

  bool start(const std::string &fastCgiSocket) {
    const int probe = net::listenLoopback(port_);
    if (probe < 0) return false;
    net::closeSocket(probe);
    const std::string p = folder_.string() + "/";
    std::ofstream(p + "nginx.conf") << "daemon off;\nmaster_process off;\npid " << p << "nginx.pid;\n"
                                    << "error_log " << p << "error.log;\n"
                                    << "events { worker_connections 1024; }\n"
                                    << "http {\n  access_log off;\n"
                                    << "  client_body_temp_path " << p << "client_body;\n"
                                    << "  fastcgi_temp_path " << p << "fastcgi;\n  proxy_temp_path " << p << "proxy;\n"
                                    << "  uwsgi_temp_path " << p << "uwsgi;\n  scgi_temp_path " << p << "scgi;\n"
                                    << (plain_ ? "" : "  upstream promptworker { server unix:" + fastCgiSocket +
                                                          "; keepalive 8; }\n")
                                    << "  server {\n    listen 127.0.0.1:" << port_ << ";\n    location / {\n"
                                    << (plain_ ? "      fastcgi_pass unix:" + fastCgiSocket + ";\n"
                                               : std::string("      fastcgi_pass promptworker;\n      fastcgi_keep_conn on;\n"))
                                    << "      fastcgi_param REQUEST_METHOD $request_method;\n"
                                    << "      fastcgi_param CONTENT_TYPE $content_type;\n"
                                    << "      fastcgi_param CONTENT_LENGTH $content_length;\n    }\n  }\n}\n";
    thread_ = std::thread([this] {
      proc::RunOptions options;
      options.output = proc::Output::discard;
      proc::run(command({}), options);
    });
    for (int i = 0; i < 3000 && !std::filesystem::exists(folder_ / "nginx.pid"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(folder_ / "nginx.pid");
  }

  void stop() {
    if (!thread_.joinable()) return;
    proc::run(command({u"-s", u"stop"}), proc::RunOptions{});
    thread_.join();
  }

  uint16_t port() const { return port_; }

private:
  std::vector<std::u16string> command(std::vector<std::u16string> extra) const {
    const std::string p = folder_.string() + "/";
    std::vector<std::u16string> argv = {u16::fromUtf8(program_), u"-p", u16::fromUtf8(p),
                                        u"-c", u16::fromUtf8(p + "nginx.conf"), u"-e", u16::fromUtf8(p + "error.log")};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
  }

  std::string program_;
  std::filesystem::path folder_;
  bool plain_ = false;
  uint16_t port_ = 0;
  std::thread thread_;
};

// The resident memory of a process in KiB, from /proc; -1 when it cannot be read.
long residentKiB(int32_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// The process id of this program's child called name, from /proc; -1 when there is none.
int32_t childProcessId(const std::string &name) {
  const std::string parent = std::to_string(sysinfo::processId());
  std::error_code error;
  for (const auto &entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // "pid (name) state ppid ..."
    const size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || line.substr(open + 1, close - open - 1) != name)
      continue;
    std::istringstream rest(line.substr(close + 1));
    std::string state, ppid;
    rest >> state >> ppid;
    if (ppid == parent) return std::atoi(line.c_str());
  }
  return -1;
}

std::atomic<long> failures{0};

// The peers that hold connections to promptworker without a complete request, each kind on a thread of its own,
// until stopped; every wait is bounded, so that stopping ends them within a second.
class Peers {
public:
  explicit Peers(std::string socketPath) : socketPath_(std::move(socketPath)) {
    threads_.emplace_back([this] { hold(fcgi::maxConnections, 0, 0); });
    threads_.emplace_back([this] { hold(8, 1, 0); });
    threads_.emplace_back([this] { hold(4, 4096, fcgi::maxBodyBytes - 65536); });
  }
  ~Peers() { stop(); }
  void stop() {
    stop_ = true;
    for (std::thread &thread : threads_)
      if (thread.joinable()) thread.join();
  }
  // How often promptworker closed a peer of each kind.
  long dropped(int kind) const { return dropped_[kind]; }

private:
  // count peers that each first send head bytes of a request's document and then step bytes a second.
  void hold(int count, size_t step, size_t head) {
    const int kind = step == 0 ? 0 : head == 0 ? 1 : 2;
    const std::string begin = {0, static_cast<char>(fcgi::roleResponder), 0, 0, 0, 0, 0, 0};
    // What a slow writer or an upload sends first (an idle peer sends nothing).
    const std::string start = fcgi::encodeStream(fcgi::typeBeginRequest, 1, begin) +
                              fcgi::encodeStream(fcgi::typeParams, 1, {}) +
                              (head ? fcgi::encodeStream(fcgi::typeStdin, 1, std::string(head, 'x')) : std::string());
    const std::string more = fcgi::encodeStream(fcgi::typeStdin, 1, std::string(step, 'y'));
    std::vector<int> fds(count, -1);
    std::vector<size_t> sent(count, 0); // bytes sent on each
    while (!stop_) {
      for (int i = 0; i < count && !stop_; ++i) {
        if (fds[i] >= 0 && net::waitHangUp(fds[i], 0) != 0) {
          net::closeSocket(fds[i]);
          fds[i] = -1;
          ++dropped_[kind];
        }
        if (fds[i] < 0) {
          fds[i] = net::connectTo(socketPath_);
          sent[i] = 0;
          // An upload sends its start at once, a slow writer a byte at a time like the rest.
          if (fds[i] >= 0 && step > 1 && net::writeAll(fds[i], start.data(), start.size())) sent[i] = start.size();
        }
        if (fds[i] < 0 || step == 0) continue;
        const bool inStart = sent[i] < start.size();
        const std::string &bytes = inStart ? start : more;
        const size_t at = inStart ? sent[i] : (sent[i] - start.size()) % more.size();
        const size_t n = std::min(step, bytes.size() - at);
        if (net::writeAll(fds[i], bytes.data() + at, n)) sent[i] += n;
      }
      for (int t = 0; t < 10 && !stop_; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (int fd : fds) net::closeSocket(fd);
  }

  std::string socketPath_;
  std::atomic<bool> stop_{false};
  std::atomic<long> dropped_[3] = {0, 0, 0};
  std::vector<std::thread> threads_;
};

// One client sending count requests one after another: over one kept connection to promptworker, or through
// nginx (port not 0).
void client(const std::string &socketPath, uint16_t port, int count) {
  if (port != 0) {
    for (int i = 0; i < count; ++i)
      if (!httpExchange(port)) ++failures;
    return;
  }
  const int fd = net::connectTo(socketPath);
  if (fd < 0) {
    failures += count;
    return;
  }
  std::string buffer;
  for (int i = 0; i < count; ++i)
    if (!exchange(fd, static_cast<uint16_t>(1 + i % 60000), i + 1 < count, buffer)) ++failures;
  net::closeSocket(fd);
}

// count requests of one connection each.
void singleRequests(const std::string &socketPath, uint16_t port, int count) {
  for (int i = 0; i < count; ++i) {
    if (port != 0) {
      if (!httpExchange(port)) ++failures;
      continue;
    }
    const int fd = net::connectTo(socketPath);
    std::string buffer;
    if (fd < 0 || !exchange(fd, 1, false, buffer)) ++failures;
    net::closeSocket(fd);
  }
}

double perSecond(long count, Clock::duration elapsed) {
  return static_cast<double>(count) / std::chrono::duration<double>(elapsed).count();
}

// Peers beside plain fastcgi_pass, all of one kind, each connecting again whenever promptworker closes it: idle ones
// send nothing (and one of them leaves and connects again every 5 ms); non-readers send requests for long answers and never read them. On a thread of their own until
// stopped.
class ReconnectingPeers {
public:
  enum Kind { idle, nonReader };
  ReconnectingPeers(std::string socketPath, Kind kind, int count)
      : socketPath_(std::move(socketPath)), kind_(kind), fds_(count, -1) {
    thread_ = std::thread([this] { run(); });
  }
  ~ReconnectingPeers() { stop(); }
  void stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int &fd : fds_) net::closeSocket(std::exchange(fd, -1));
  }
  long connections() const { return connections_; }
  // Whether every peer has connected once (and a non-reader has sent its requests until its connection filled).
  bool settled() const { return settled_; }
  // How many of those connections of non-readers promptworker stopped reading, its answers filling them.
  long stalled() const { return stalled_; }

private:
  void run() {
    // A non-reader sends requests for long answers on a kept connection, one after another, until promptworker takes
    // no more of them because the answers it cannot send fill the connection: the fake engine answers each with
    // 20,000 lines, the real engine with the errors of the unknown elements.
    std::string longAnswer = "<!DOCTYPE html>\n<html><head><title>deaf</title></head><body>\n<p>lines=20000</p>\n";
    for (int i = 0; i < 500; ++i) longAnswer += "<foo>x</foo>\n";
    longAnswer += "</body></html>\n";
    std::vector<std::string> requests;
    for (uint16_t id = 1; id <= 64; ++id) requests.push_back(requestFor(id, true, longAnswer));
    // Idle peers also leave and come back by themselves, one every round, so that connections come and go all along.
    size_t leaving = 0;
    while (!stop_) {
      if (kind_ == idle) net::closeSocket(std::exchange(fds_[leaving++ % fds_.size()], -1));
      for (int &fd : fds_) {
        if (fd >= 0 && net::waitHangUp(fd, 0) != 0) net::closeSocket(std::exchange(fd, -1));
        if (fd >= 0) continue;
        fd = net::connectTo(socketPath_);
        if (fd < 0) continue;
        ++connections_;
        if (kind_ != nonReader) continue;
        for (const std::string &bytes : requests) {
          size_t sent = 0;
          for (int64_t n = 1; n > 0 && sent < bytes.size(); sent += static_cast<size_t>(std::max<int64_t>(n, 0)))
            n = net::writeSome(fd, bytes.data() + sent, bytes.size() - sent, 200);
          if (sent < bytes.size()) {
            ++stalled_;
            break;
          }
        }
      }
      settled_ = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  std::string socketPath_;
  Kind kind_;
  std::vector<int> fds_;
  std::atomic<bool> stop_{false};
  std::atomic<long> connections_{0};
  std::atomic<long> stalled_{0};
  std::atomic<bool> settled_{false};
  std::thread thread_;
};

// One run of requests through nginx over connections clients at once.
struct PlainRun {
  double perSecond = 0;
  long badGateway = 0; // 502
  long gatewayTimeout = 0; // 504
  long otherFailures = 0;
};

PlainRun plainRequests(uint16_t port, int requests, int connections) {
  std::atomic<long> status502{0}, status504{0}, failed{0};
  std::atomic<int> next{0};
  const Clock::time_point start = Clock::now();
  std::vector<std::thread> clients;
  for (int c = 0; c < connections; ++c)
    clients.emplace_back([&] {
      while (next++ < requests) {
        int status = 0;
        if (httpExchange(port, &status)) continue;
        if (status == 502) ++status502;
        else if (status == 504) ++status504;
        else ++failed;
      }
    });
  for (std::thread &running : clients) running.join();
  return {perSecond(requests, Clock::now() - start), status502, status504, failed};
}

// Through nginx with plain fastcgi_pass: for each kind of peers (64 idle peers that connect again whenever closed,
// then 64 peers that never read their answers), three rounds of the requests alone, beside the peers and alone again.
// A round's share is its rate beside the peers against the mean of the two runs alone around it (on a shared machine
// the rate alone drifts with the load, so the runs next to it are the fair measure); the median of a kind's three
// shares must be at least 80 %, with no reply of 502 or 504 and none wrong in any run. A run beside peers begins only
// once they all have connected and the non-readers have filled their connections, one after another, up to 200 ms
// each (about 13 s for 64), and 1.5 s more have passed: their start-up is no part of what is measured, their steady
// state (connections closed for others, connecting again and filling again) is.
bool plainRuns(const std::string &socketPath, uint16_t port, int requests, int connections) {
  constexpr int peerCount = 64;
  constexpr int rounds = 3;
  plainRequests(port, 200, connections); // warm-up
  std::printf("plain fastcgi_pass, %d requests over %d clients at once, %d rounds for each kind of peers\n", requests,
              connections, rounds);
  const auto report = [&](const char *label, const PlainRun &run, double alone, long peerConnections, long stalled) {
    std::printf("  %-34s %7.0f requests per second", label, run.perSecond);
    if (alone > 0) std::printf(" (%3.0f %%)", 100 * run.perSecond / alone);
    std::printf(", 502: %ld, 504: %ld, other failures: %ld", run.badGateway, run.gatewayTimeout, run.otherFailures);
    if (peerConnections >= 0) std::printf(", peer connections made during it: %ld", peerConnections);
    if (stalled >= 0) std::printf(" (%ld filled with answers)", stalled);
    std::printf("\n");
    return run.badGateway == 0 && run.gatewayTimeout == 0 && run.otherFailures == 0;
  };
  bool ok = true;
  for (const auto kind : {ReconnectingPeers::idle, ReconnectingPeers::nonReader}) {
    const bool isIdle = kind == ReconnectingPeers::idle;
    const char *label = isIdle ? "beside 64 reconnecting idle peers" : "beside 64 non-readers";
    std::vector<double> shares;
    PlainRun before = plainRequests(port, requests, connections);
    ok = report("alone", before, -1, -1, -1) && ok;
    for (int round = 0; round < rounds; ++round) {
      ReconnectingPeers peers(socketPath, kind, peerCount);
      const Clock::time_point begun = Clock::now();
      while (!peers.settled() && Clock::now() - begun < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const double settling = std::chrono::duration<double>(Clock::now() - begun).count();
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      const long connectionsBefore = peers.connections(), stalledBefore = peers.stalled();
      const PlainRun run = plainRequests(port, requests, connections);
      const long connectionsDuring = peers.connections() - connectionsBefore;
      const long stalledDuring = peers.stalled() - stalledBefore;
      peers.stop();
      const PlainRun after = plainRequests(port, requests, connections);
      const double alone = (before.perSecond + after.perSecond) / 2;
      shares.push_back(alone > 0 ? run.perSecond / alone : 0);
      ok = report(label, run, alone, connectionsDuring, isIdle ? -1 : stalledDuring) && peers.settled() && ok;
      std::printf("    (the peers took %.1f s to connect%s; the run began 1.5 s later; the share is against the mean "
                  "of the runs alone before and after it)\n",
                  settling, isIdle ? "" : " and fill their connections");
      ok = report("alone", after, -1, -1, -1) && ok;
      before = after;
    }
    std::sort(shares.begin(), shares.end());
    const double median = shares[shares.size() / 2];
    std::printf("  %-34s median share %3.0f %% (at least 80 %% needed)\n", label, 100 * median);
    ok = median >= 0.8 && ok;
  }
  return ok;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fastcgi_load PROMPTWORKER ENGINE_LIBRARY [REQUESTS] [CLIENTS] [NGINX [plain]]\n");
    return 2;
  }
  const std::string promptworker = std::filesystem::absolute(argv[1]).string();
  const std::string engine = std::filesystem::absolute(argv[2]).string();
  const int requests = argc > 3 ? std::atoi(argv[3]) : 10000;
  const int connections = argc > 4 ? std::atoi(argv[4]) : 8;
  const std::string nginxProgram = argc > 5 ? argv[5] : "";
  const bool plain = argc > 6 && std::string_view(argv[6]) == "plain";
  if (requests < 10 || connections < 1 || (plain && nginxProgram.empty())) return 2;

  // A private folder for the settings and temporary files of this run.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("brd-fastcgi-load-" + std::to_string(sysinfo::processId()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "tmp");
  for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
    setenv(name, root.c_str(), 1);
  setenv("TMPDIR", (root / "tmp").c_str(), 1);
  {
    RegistryAccess registry;
    const std::u16string key = std::u16string(u"\\") + productRegistryKey;
    registry.openKey(key, true);
    registry.writeString(u"ZazuverivEngineDLLV260-x64", u16::fromUtf8(engine).c_str());
    registry.openKey(key + u"\\Zazuveriv DLL\\Zazuveriv", true);
    registry.writeInteger(u"OutputFlags40", 0);
    registry.closeKeys();
  }

  const std::string socketPath = (root / "pw.sock").string();
  const int listening = net::listenAt(socketPath);
  if (listening < 0) return 2;
  proc::RunResult served;
  std::thread server([&] {
    proc::RunOptions options;
    options.inputDescriptor = listening;
    options.output = proc::Output::discard;
    served = proc::run({u16::fromUtf8(promptworker)}, options);
  });

  std::unique_ptr<Nginx> nginx;
  uint16_t port = 0;
  if (!nginxProgram.empty()) {
    nginx = std::make_unique<Nginx>(nginxProgram, root, plain);
    if (!nginx->start(socketPath)) {
      std::fprintf(stderr, "nginx did not start\n");
      return 2;
    }
    port = nginx->port();
  }

  if (plain) {
    const bool ok = plainRuns(socketPath, port, requests, connections);
    nginx->stop();
    net::stopListening(listening);
    server.join();
    net::closeSocket(listening);
    std::filesystem::remove_all(root);
    std::printf("promptworker ended: %s (status %d, signal %d)\n", served.exited ? "exited" : "killed",
                served.exitCode, served.signal);
    return ok && served.signal == 0 && served.exitCode == 0 ? 0 : 1;
  }

  // Warm-up: the library is loaded and the first requests have been served.
  const int fd = net::connectTo(socketPath);
  std::string buffer;
  for (int i = 0; i < 100; ++i)
    if (fd < 0 || !exchange(fd, 1, i + 1 < 100, buffer)) ++failures;
  net::closeSocket(fd);
  // Then as many clients at once as the run has, so that the threads' allocator arenas exist before the memory is
  // first taken.
  {
    std::vector<std::thread> warming;
    for (int c = 0; c < connections; ++c) warming.emplace_back(client, socketPath, port, 20);
    for (std::thread &running : warming) running.join();
  }
  const int32_t pid = childProcessId("promptworker"); // it has answered, so it runs
  const long rssBefore = residentKiB(pid);
  auto peers = std::make_unique<Peers>(socketPath);
  const Clock::time_point peersStart = Clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  const int kept = requests * 4 / 5;
  const Clock::time_point start = Clock::now();
  std::vector<std::thread> clients;
  for (int c = 0; c < connections; ++c)
    clients.emplace_back(client, socketPath, port, kept / connections + (c < kept % connections ? 1 : 0));
  for (std::thread &running : clients) running.join();
  const Clock::time_point keptEnd = Clock::now();
  singleRequests(socketPath, port, requests - kept);
  const Clock::time_point end = Clock::now();
  // The slow writers and uploads are closed at their requests' deadline: the peers stay until it has passed.
  const Clock::time_point deadlinesPassed = peersStart + std::chrono::milliseconds(fcgi::defaultRequestTimeoutMs + 2000);
  while (Clock::now() < deadlinesPassed) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  peers->stop();
  // The peers' connections end and their requests give their bytes back.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const long rssAfter = residentKiB(pid);

  if (nginx) nginx->stop();

  net::stopListening(listening);
  server.join();
  net::closeSocket(listening);
  std::filesystem::remove_all(root);

  std::printf("engine: %s%s\n", engine.c_str(), nginx ? ", through nginx" : "");
  std::printf("requests: %d (%d from %d clients at once, %d one per connection), failed: %ld\n", requests, kept,
              connections, requests - kept, failures.load());
  std::printf("peers closed by promptworker: %ld of %d idle, %ld of 8 slow writers, %ld of 4 slow uploads\n",
              peers->dropped(0), fcgi::maxConnections, peers->dropped(1), peers->dropped(2));
  std::printf("requests per second: %.0f overall, %.0f from the clients at once, %.0f one per connection\n",
              perSecond(requests, end - start), perSecond(kept, keptEnd - start),
              perSecond(requests - kept, end - keptEnd));
  std::printf("promptworker resident memory: %ld KiB after the warm-up, %ld KiB at the end\n", rssBefore, rssAfter);
  std::printf("promptworker ended: %s (status %d, signal %d)\n", served.exited ? "exited" : "killed",
              served.exitCode, served.signal);
  const bool crashed = served.signal != 0;
  const bool grew = rssBefore < 0 || rssAfter < 0 || rssAfter - rssBefore > 4096;
  const bool lateKept = peers->dropped(1) == 0 || peers->dropped(2) == 0;
  if (lateKept) std::printf("a slow writer or upload was never closed past its request's deadline\n");
  return failures == 0 && !crashed && !grew && !lateKept && served.exitCode == 0 ? 0 : 1;
}
