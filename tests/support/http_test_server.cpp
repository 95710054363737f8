#include "support/http_test_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

#include "support/test_env.h"

namespace testhttp {

namespace {

int indexOf(char server) {
  switch (server) {
  case 'a': return 0;
  case 'b': return 1;
  case 's': return 2;
  case 'u': return 3;
  default: throw std::invalid_argument("no such test server");
  }
}

} // namespace

HttpTestServer::HttpTestServer(const std::string &given) {
  const std::string folder = given.empty() ? testenv::freshDir("http-server") : given;
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes for the test server");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start the test server");
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execlp("python3", "python3", BRD_TEST_SUPPORT_DIR "/http_test_server.py", folder.c_str(), nullptr);
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  toServer_ = in[1];
  fromServer_ = out[0];
  std::istringstream words(readLine());
  std::string tag;
  words >> tag >> ports_[0] >> ports_[1] >> ports_[2] >> ports_[3] >> caFile_;
  if (tag != "ports" || caFile_.empty()) throw std::runtime_error("the test server did not start");
}

HttpTestServer::~HttpTestServer() {
  if (toServer_ >= 0) {
    const char quit[] = "quit\n";
    (void)!write(toServer_, quit, sizeof quit - 1);
    close(toServer_);
  }
  if (fromServer_ >= 0) close(fromServer_);
  if (pid_ > 0) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, &status, 0);
    }
  }
}

std::string HttpTestServer::readLine() {
  for (;;) {
    const size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    char buffer[4096];
    const ssize_t got = read(fromServer_, buffer, sizeof buffer);
    if (got <= 0) throw std::runtime_error("the test server went away");
    pending_.append(buffer, static_cast<size_t>(got));
  }
}

std::string HttpTestServer::command(const std::string &line) {
  const std::string text = line + "\n";
  if (write(toServer_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    throw std::runtime_error("the test server went away");
  return readLine();
}

uint16_t HttpTestServer::port(char server) const { return ports_[indexOf(server)]; }

std::string HttpTestServer::url(char server, const std::string &path) const {
  const bool tls = server == 's' || server == 'u';
  return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port(server)) + path;
}

std::vector<LoggedRequest> HttpTestServer::log() {
  std::vector<LoggedRequest> requests;
  for (std::string line = command("log"); line != "end"; line = readLine()) {
    LoggedRequest request;
    std::istringstream fields(line);
    std::string field;
    std::getline(fields, field, '\t');
    request.server = field.empty() ? 0 : field[0];
    std::getline(fields, request.method, '\t');
    std::getline(fields, request.path, '\t');
    while (std::getline(fields, field, '\t')) {
      const size_t colon = field.find(": ");
      std::string name = field.substr(0, colon);
      for (char &c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      request.headers[name] = colon == std::string::npos ? std::string() : field.substr(colon + 2);
    }
    requests.push_back(std::move(request));
  }
  return requests;
}

void HttpTestServer::reset() { command("reset"); }
int32_t HttpTestServer::peak() { return std::stoi(command("peak")); }
int32_t HttpTestServer::inflight() { return std::stoi(command("inflight")); }
void HttpTestServer::closeGate(const std::string &name) { command("close " + name); }
void HttpTestServer::openGate(const std::string &name) { command("open " + name); }

} // namespace testhttp
