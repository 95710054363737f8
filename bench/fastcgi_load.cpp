// A load run of the FastCGI responder (not a Google Benchmark and not part of the tests; bench/fastcgi-load runs
// it): promptworker serves a listening socket, and clients send requests that each post a small document to the
// engine library given. Every reply is checked, the responder's resident memory is compared after a warm-up and at
// the end, and the requests per second are reported.
//
//   fastcgi_load PROMPTWORKER ENGINE_LIBRARY [REQUESTS] [KEPT_CONNECTIONS]
//
// REQUESTS (default 10000) are split: four fifths go over KEPT_CONNECTIONS (default 8) connections opened at once,
// each sending its requests one after another with keep-connection; the rest go one connection per request. The
// program works in a private folder below the temporary folder (HOME, the XDG folders and TMPDIR point there), so
// the user's settings are never touched. Exit status 0 when every reply was right, the responder did not crash
// and its memory did not grow by more than 4 MiB.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/registry_access.h"
#include "cmdline/fastcgi.h"
#include "platform/process.h"
#include "platform/socket.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace {

using Clock = std::chrono::steady_clock;

// The posted document: the fake engine answers "lines=20" with 20 result lines.
const std::string document = "<!DOCTYPE html><title>load</title><p>" + std::string(900, 'x') + "</p> lines=20 errors=1";

std::string request(uint16_t id, bool keepConnection) {
  const std::string begin = {0, static_cast<char>(fcgi::roleResponder), static_cast<char>(keepConnection ? 1 : 0),
                             0, 0, 0, 0, 0};
  std::string out = fcgi::encodeStream(fcgi::typeBeginRequest, id, begin);
  out += fcgi::encodeStream(fcgi::typeParams, id,
                            fcgi::encodeParams({{"CONTENT_TYPE", "text/html; charset=utf-8"}, {"REQUEST_METHOD", "POST"}}));
  out += fcgi::encodeStream(fcgi::typeParams, id, {});
  out += fcgi::encodeStream(fcgi::typeStdin, id, document);
  out += fcgi::encodeStream(fcgi::typeStdin, id, {});
  return out;
}

// The bytes of standard output a reply carries: the header block and 20 lines of UTF-16.
size_t expectedOutput() {
  size_t units = 0;
  for (int i = 0; i < 20; ++i) units += std::string("fake result line ").size() + std::to_string(i).size() + 1;
  return std::string("Status: 200 OK\r\nContent-Type: text/plain; charset=utf-16le\r\n\r\n").size() + 2 * units;
}

// Sends one request on fd and reads its reply: true when it ended completed with the expected output.
bool exchange(int fd, uint16_t id, bool keepConnection, std::string &buffer) {
  const std::string bytes = request(id, keepConnection);
  if (!net::writeAll(fd, bytes.data(), bytes.size())) return false;
  size_t output = 0;
  std::vector<char> chunk(65536);
  for (;;) {
    std::vector<fcgi::Record> records;
    if (fcgi::parseRecords(buffer, records) != fcgi::ParseResult::ok) return false;
    for (const fcgi::Record &record : records) {
      if (record.requestId != id || record.type == fcgi::typeStderr) return false;
      if (record.type == fcgi::typeStdout) output += record.content.size();
      if (record.type == fcgi::typeEndRequest)
        return record.content.size() == 8 && record.content[4] == fcgi::requestComplete && output == expectedOutput();
    }
    // A responder silent for 30 seconds fails the request, so that the run always ends by itself.
    if (net::waitReadable(fd, 30000) <= 0) return false;
    const int64_t n = net::readSome(fd, chunk.data(), chunk.size());
    if (n <= 0) return false;
    buffer.append(chunk.data(), static_cast<size_t>(n));
  }
}

// The resident memory of a process in KiB, from /proc; -1 when it cannot be read.
long residentKiB(int32_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

std::atomic<long> failures{0};

// One connection carrying count requests, all but the last with keep-connection.
void keptConnection(const std::string &socketPath, int count) {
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

// count connections of one request each.
void singleRequests(const std::string &socketPath, int count) {
  for (int i = 0; i < count; ++i) {
    const int fd = net::connectTo(socketPath);
    std::string buffer;
    if (fd < 0 || !exchange(fd, 1, false, buffer)) ++failures;
    net::closeSocket(fd);
  }
}

double perSecond(long count, Clock::duration elapsed) {
  return static_cast<double>(count) / std::chrono::duration<double>(elapsed).count();
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fastcgi_load PROMPTWORKER ENGINE_LIBRARY [REQUESTS] [KEPT_CONNECTIONS]\n");
    return 2;
  }
  const std::string promptworker = std::filesystem::absolute(argv[1]).string();
  const std::string engine = std::filesystem::absolute(argv[2]).string();
  const int requests = argc > 3 ? std::atoi(argv[3]) : 10000;
  const int connections = argc > 4 ? std::atoi(argv[4]) : 8;
  if (requests < 10 || connections < 1) return 2;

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

  // Warm-up: the library is loaded and the first requests have been served.
  const int fd = net::connectTo(socketPath);
  const int32_t pid = fd >= 0 ? net::peerProcessId(fd) : -1;
  std::string buffer;
  for (int i = 0; i < 100; ++i)
    if (fd < 0 || !exchange(fd, 1, i + 1 < 100, buffer)) ++failures;
  net::closeSocket(fd);
  const long rssBefore = residentKiB(pid);

  const int kept = requests * 4 / 5;
  const Clock::time_point start = Clock::now();
  std::vector<std::thread> clients;
  for (int c = 0; c < connections; ++c)
    clients.emplace_back(keptConnection, socketPath, kept / connections + (c < kept % connections ? 1 : 0));
  for (std::thread &client : clients) client.join();
  const Clock::time_point keptEnd = Clock::now();
  singleRequests(socketPath, requests - kept);
  const Clock::time_point end = Clock::now();
  const long rssAfter = residentKiB(pid);

  net::stopListening(listening);
  server.join();
  net::closeSocket(listening);
  std::filesystem::remove_all(root);

  std::printf("requests: %d (%d over %d kept connections, %d one per connection), failed: %ld\n", requests, kept,
              connections, requests - kept, failures.load());
  std::printf("requests per second: %.0f overall, %.0f on kept connections, %.0f one per connection\n",
              perSecond(requests, end - start), perSecond(kept, keptEnd - start),
              perSecond(requests - kept, end - keptEnd));
  std::printf("promptworker resident memory: %ld KiB after the warm-up, %ld KiB at the end\n", rssBefore, rssAfter);
  std::printf("promptworker ended: %s (status %d, signal %d)\n", served.exited ? "exited" : "killed",
              served.exitCode, served.signal);
  const bool crashed = served.signal != 0;
  const bool grew = rssBefore < 0 || rssAfter < 0 || rssAfter - rssBefore > 4096;
  return failures == 0 && !crashed && !grew ? 0 : 1;
}
