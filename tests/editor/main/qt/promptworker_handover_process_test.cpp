// promptworker and the editor as real processes on one channel: -O starts the editor with the page, -W reaches the
// same editor, -Q ends it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/editor_channel.h"
#include "platform/process.h"
#include "platform/socket.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// promptworker is built beside the editor.
std::string promptworkerProgram() {
  return (std::filesystem::path(BRD_EDITOR_PROGRAM).parent_path() / "promptworker").string();
}

class PromptworkerHandOver : public testing::Test {
protected:
  void SetUp() override {
    saved_ = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    runtime_ = testenv::freshDir("promptworker_handover_run");
    ::chmod(runtime_.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    folder_ = testenv::freshDir("promptworker_handover");
  }
  void TearDown() override { ::setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1); }

  proc::RunResult run(const std::vector<std::string> &arguments) {
    std::vector<std::u16string> argv{u16::fromUtf8(promptworkerProgram())};
    for (const std::string &argument : arguments) argv.push_back(u16::fromUtf8(argument));
    proc::RunOptions options;
    options.workingFolder = u16::fromUtf8(folder_);
    // The editor it starts inherits these: offscreen, and no leak report of its own at the end.
    options.environment = {{u"QT_QPA_PLATFORM", u"offscreen"}, {u"ASAN_OPTIONS", u16::fromUtf8(testenv::childSanitizerOptions())}};
    options.timeoutMs = 180000;
    return proc::run(argv, options);
  }

  std::string saved_;
  std::string runtime_;
  std::string folder_;
};

TEST_F(PromptworkerHandOver, OpenStartsTheEditorWebReachesItAndQuitEndsIt) {
  testenv::writeFile(folder_ + "/page.html", "<!DOCTYPE html><title>p</title><p>page</p>\n");
  const editorchannel::Address anyEditor = editorchannel::editorAddress(u"", true);
  ASSERT_FALSE(editorchannel::endpointExists(anyEditor));
  const proc::RunResult open = run({"-O", "page.html"});
  ASSERT_TRUE(open.exited) << open.errorOutput;
  EXPECT_EQ(open.exitCode, 0) << open.errorOutput;
  EXPECT_TRUE(editorchannel::endpointExists(anyEditor)) << "promptworker started the editor, which listens";

  // A loopback web server that sees the editor's request for the address -W hands over, and answers it with a page.
  // (An address without a scheme would be asked for over https, which needs a certificate the editor trusts.)
  uint16_t port = 0;
  const int listening = net::listenLoopback(port);
  ASSERT_GE(listening, 0);
  std::string request;
  std::thread server([listening, &request] {
    if (net::waitReadable(listening, 60000) != 1) return;
    const int client = net::acceptConnection(listening);
    if (client < 0) return;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && net::waitReadable(client, 10000) == 1) {
      const int64_t got = net::readSome(client, buffer, sizeof buffer);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    const std::string page = "<!DOCTYPE html><title>x</title><p>from the web</p>\n";
    const std::string answer =
        "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(page.size()) + "\r\n\r\n" +
        page;
    net::writeAll(client, answer.data(), answer.size());
    net::closeSocket(client);
  });
  const proc::RunResult web = run({"-W", "HTTP://127.0.0.1:" + std::to_string(port) + "/x.html"});
  ASSERT_TRUE(web.exited);
  EXPECT_EQ(web.exitCode, 0) << web.errorOutput;
  server.join();
  net::closeSocket(listening);
  EXPECT_EQ(request.rfind("GET /x.html ", 0), 0u) << "the same editor asked for the address: " << request;
  std::this_thread::sleep_for(std::chrono::seconds(1));

  const auto start = std::chrono::steady_clock::now();
  const proc::RunResult quit = run({"-Q"});
  ASSERT_TRUE(quit.exited);
  EXPECT_EQ(quit.exitCode, 0) << quit.errorOutput;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120)) << "within the bound";
  EXPECT_FALSE(editorchannel::endpointExists(anyEditor)) << "the editor ended";
}

} // namespace
