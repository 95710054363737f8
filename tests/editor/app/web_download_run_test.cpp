// Logged web downloads against the loopback servers: the log lines of redirects, failures and their explanations,
// cancelling, logging off, the idle time-out, cookies and secrets kept out of the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/proxy_options.h"
#include "editor/app/windows/web_download_run.h"
#include "platform/http_client.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "wizard/core/web_request.h"

namespace {

using testhttp::HttpTestServer;

// Download host without a window: it keeps what the run reports so that a test can read it
// afterwards. It gives no proxyOptions of its own, so runs with it use the base class's answer.
class RecordingHost : public webdl::DownloadHost {
public:
  void showError(std::u16string_view, std::u16string_view instruction, std::u16string_view footer) override {
    // Both lists grow by one at each call, an empty footer included, so errors[i] and footers[i]
    // belong to the same message.
    errors.emplace_back(instruction);
    footers.emplace_back(footer);
  }
  void statusText(std::u16string_view text, bool) override { status = std::u16string(text); }
  std::string cookiesFor(const std::string &) override { return cookie; }
  void storeCookie(const std::string &, std::string_view value) override { stored.emplace_back(value); }
  // Tests the first six characters only: "image/png" counts as binary, "text/html" does not. A
  // shorter type just compares unequal, since substr from 0 cannot throw.
  bool isBinaryMediaType(std::u16string_view type) override { return type.substr(0, 6) == u"image/"; }
  void openDocument(webdl::WebDownloadRun &) override { ++opened; }

  std::vector<std::u16string> errors, footers;
  std::u16string status;
  // Offered for every address, so a request without a cookie header shows that the run held it
  // back, not that there was none.
  std::string cookie = "session=abc";
  std::vector<std::string> stored;
  int opened = 0;
};

class RecordingView : public webdl::ProgressView {
public:
  void addLine(std::u16string_view line) override { lines.emplace_back(line); }
  void finish(bool f) override {
    finished = true;
    failed = f;
  }
  std::vector<std::u16string> lines;
  bool finished = false, failed = false;
};

// One server serves the whole suite, while host and view are new for each test because gtest
// builds a fresh fixture object every time.
class WebDownloadRunTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    server = new HttpTestServer();
    // The CA file comes from the server, so the server has to exist first. The https test needs
    // this setting to accept origin 's'.
    http::setCaFile(server->caFile());
  }
  static void TearDownTestSuite() {
    http::setCaFile({});
    delete server;
    server = nullptr;
  }
  // Tests count the entries of the shared server's log, so requests left from an earlier test
  // would break those counts.
  void SetUp() override { server->reset(); }

  // Pumps until the run says it is done, at most 2000 times. Reaching the limit is not reported
  // here: the caller's own checks on the result then have to fail.
  static void run(webdl::WebDownloadRun &download) {
    for (int i = 0; i < 2000 && !download.pump(10); ++i) {
    }
  }
  // Looks for the text within single lines, so a text that spans two log lines is not found.
  static bool logHas(const webdl::WebDownloadRun &download, std::u16string_view text) {
    for (const std::u16string &line : download.log)
      if (line.find(text) != std::u16string::npos) return true;
    return false;
  }
  static std::u16string wholeLog(const webdl::WebDownloadRun &download) {
    std::u16string text;
    for (const std::u16string &line : download.log) text += line + u"\n";
    return text;
  }
  // The origin letter picks the server address: 'a' is plain http, 's' has a certificate that the
  // CA file covers, 'u' one that it does not.
  static WebRequestSettings request(char origin, const std::string &path) {
    WebRequestSettings settings;
    settings.setUrl(StrStore(u16::fromUtf8(server->url(origin, path))));
    return settings;
  }

  static HttpTestServer *server;
  RecordingHost host;
  RecordingView view;
};

HttpTestServer *WebDownloadRunTest::server = nullptr;

TEST_F(WebDownloadRunTest, RedirectChainLogsEachLocationAndCookiesOffSendsNone) {
  // Each hop takes one code off the path: /r/302.301/ leads to /r/301/, that to /r/-/, which
  // answers 200. That makes three requests.
  WebRequestSettings settings = request('a', "/r/302.301/page.html");
  settings.flags |= WebRequestSettings::cookiesDisabled;
  webdl::WebDownloadRun download(settings, host, webdl::modeNewTab);
  ASSERT_EQ(download.start(&view), webdl::resultOk);
  run(download);
  EXPECT_EQ(download.result, 0);
  EXPECT_EQ(host.opened, 1);
  EXPECT_TRUE(logHas(download, u"Location> Changing to: " + u16::fromUtf8(server->url('a', "/r/301/page.html"))));
  EXPECT_TRUE(logHas(download, u"Location> Changing to: " + u16::fromUtf8(server->url('a', "/r/-/page.html"))));
  EXPECT_TRUE(logHas(download, u"StatusCode   = 200"));
  // The run sets this flag in the caller's own settings object, not in a copy, so the settings
  // must outlive the run.
  EXPECT_TRUE(settings.flags & WebRequestSettings::redirected);
  EXPECT_EQ(view.lines, download.log);
  const auto requests = server->log();
  // The exact count also keeps the loop below from passing on an empty list.
  ASSERT_EQ(requests.size(), 3u);
  for (const auto &r : requests) EXPECT_FALSE(r.has("cookie")) << r.path;
}

TEST_F(WebDownloadRunTest, CookiesOnAreSentAndReceivedOnesStored) {
  WebRequestSettings settings = request('a', "/setcookie/n/v");
  webdl::WebDownloadRun download(settings, host, webdl::modeNewTab);
  ASSERT_EQ(download.start(&view), 0);
  run(download);
  const auto requests = server->log();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].header("cookie"), "session=abc");
  ASSERT_EQ(host.stored.size(), 1u);
  // Only the start is compared, so attributes after the name and value do not matter.
  EXPECT_EQ(host.stored[0].substr(0, 3), "n=v");
  EXPECT_TRUE(logHas(download, u"Cookie> n=v"));
  // The cookie sent is not in the log.
  EXPECT_EQ(wholeLog(download).find(u"session=abc"), std::u16string::npos);
}

// An answer that ends the download gives the result resultFailed and one message built from status
// and reason. Only some codes add the network hint or a footer. A 301 from /s/ is such a failure,
// unlike those from /r/, which are followed.
TEST_F(WebDownloadRunTest, FailuresGiveTheirExplanations) {
  struct Case {
    std::string path;
    std::u16string text;
    bool footer;
  };
  const Case cases[] = {
      {"/s/404", u"Failed: 404 Not Found", true},
      {"/s/410", u"Failed: 410 Gone", true},
      {"/s/500", u"Failed: 500 Internal Server Error; You may want to check your network connection and proxy settings.",
       false},
      {"/s/401", u"Failed: 401 Unauthorized", false},
      {"/s/301", u"Failed: 301 Moved Permanently; You may want to check your network connection and proxy settings.",
       false},
  };
  for (const Case &c : cases) {
    // A host for each case, so that errors[0] and footers[0] are this case's and not the first
    // case's.
    RecordingHost failing;
    WebRequestSettings settings = request('a', c.path);
    webdl::WebDownloadRun download(settings, failing, webdl::modeNewTab);
    ASSERT_EQ(download.start(nullptr), 0);
    run(download);
    EXPECT_EQ(download.result, webdl::resultFailed) << c.path;
    // Must stop the test on a mismatch, since the next lines index the lists.
    ASSERT_EQ(failing.errors.size(), 1u) << c.path;
    EXPECT_EQ(failing.errors[0], c.text);
    EXPECT_EQ(!failing.footers[0].empty(), c.footer) << c.path;
    EXPECT_EQ(failing.opened, 0);
  }
  // The reason outweighs the status: with the same 404, a handshake failure gives the detail text
  // instead of the advice about the URL.
  EXPECT_EQ(webdl::failureFooter(404, u"SSL handshake failed", u"bad cert"), u"More info: bad cert");
  EXPECT_EQ(webdl::failureFooter(404, u"Not Found", {}).substr(0, 28), u"Check the URL to make sure i");
}

TEST_F(WebDownloadRunTest, BinaryTypeIsRefusedAndPostBodyIsFormEncoded) {
  {
    WebRequestSettings settings = request('a', "/type/image/png/x.png");
    webdl::WebDownloadRun download(settings, host, webdl::modeNewTab);
    ASSERT_EQ(download.start(nullptr), 0);
    run(download);
    // A refused type is not a failed download: the result stays 0, and the refusal shows in the
    // mode bit that the run adds, in the message and in the document not being opened.
    EXPECT_EQ(download.result, 0);
    EXPECT_TRUE(download.mode & webdl::modeBinaryRefused);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0], u"Sorry, can't open \"image/png\" documents in the editor.");
    EXPECT_EQ(host.opened, 0);
  }
  WebRequestSettings settings = request('a', "/echo");
  settings.setPostData(u"a=1&b=2");
  webdl::WebDownloadRun download(settings, host, webdl::modeCallerWaits);
  ASSERT_EQ(download.start(nullptr), 0);
  run(download);
  // The body holds the request as the server echoes it, so method, content type and data can all
  // be checked in it.
  EXPECT_EQ(download.body.substr(0, 5), "POST ");
  EXPECT_NE(download.body.find("application/x-www-form-urlencoded"), std::string::npos);
  EXPECT_NE(download.body.find("a=1&b=2"), std::string::npos);
}

TEST_F(WebDownloadRunTest, CancelLogsNoStatusAndReportsTheBareReason) {
  WebRequestSettings settings = request('a', "/slow/3000/200");
  webdl::WebDownloadRun download(settings, host, webdl::modeNewTab);
  ASSERT_EQ(download.start(&view), 0);
  // One pump gets the request under way, so the cancel meets a running download whose answer has
  // not come yet.
  download.pump(50);
  download.cancel();
  // Pumping goes on after the cancel, until the run has reported its end to host and view.
  run(download);
  EXPECT_EQ(download.result, webdl::resultFailed);
  EXPECT_FALSE(logHas(download, u"StatusCode"));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0].find(u"Failed: "), std::u16string::npos);
  EXPECT_TRUE(view.failed);
}

TEST_F(WebDownloadRunTest, LoggingOffKeepsNoLines) {
  // A redirect would normally add Location lines, so an empty log here is due to the flag. The
  // view still gets its finish call.
  WebRequestSettings settings = request('a', "/r/302/x");
  settings.flags |= WebRequestSettings::noLogging;
  webdl::WebDownloadRun download(settings, host, webdl::modeNewTab);
  ASSERT_EQ(download.start(&view), 0);
  run(download);
  EXPECT_TRUE(download.log.empty());
  EXPECT_TRUE(view.lines.empty());
  EXPECT_TRUE(view.finished);
}

TEST_F(WebDownloadRunTest, UntrustedCertificateFailsAndTrustedOneWorks) {
  WebRequestSettings bad = request('u', "/x");
  webdl::WebDownloadRun failing(bad, host, webdl::modeNewTab);
  ASSERT_EQ(failing.start(nullptr), 0);
  run(failing);
  EXPECT_EQ(failing.result, webdl::resultFailed);
  WebRequestSettings good = request('s', "/x");
  webdl::WebDownloadRun working(good, host, webdl::modeNewTab);
  ASSERT_EQ(working.start(nullptr), 0);
  run(working);
  EXPECT_EQ(working.result, 0);
  // request() does not set this flag itself: it follows from the address.
  EXPECT_TRUE(good.flags & WebRequestSettings::httpsUrl);
  // Each handshake is logged: the failed one with its code and the client's text, the good one with 0.
  EXPECT_TRUE(logHas(failing, u"SslHandshakeErrCode> 20001 (0 if no error)")) << u16::toUtf8(wholeLog(failing));
  // Compared with the run's own reason instead of a fixed text, as the wording is the client's.
  EXPECT_TRUE(logHas(failing, u"SslHandshakeRespMsg> " + u16::fromUtf8(failing.outcome.reason)));
  EXPECT_TRUE(logHas(working, u"SslHandshakeErrCode> 0 (0 if no error)")) << u16::toUtf8(wholeLog(working));
  EXPECT_TRUE(logHas(working, u"SslHandshakeRespMsg> " + u16::fromUtf8(http::tlsHandshakeOk)));
  // A plain http request has no handshake.
  WebRequestSettings plain = request('a', "/x");
  webdl::WebDownloadRun direct(plain, host, webdl::modeNewTab);
  ASSERT_EQ(direct.start(nullptr), 0);
  run(direct);
  EXPECT_FALSE(logHas(direct, u"SslHandshake"));
}

// A host whose engine options name a proxy: the loopback server 'b' stands in for it.
class ProxiedHost : public RecordingHost {
public:
  explicit ProxiedHost(uint16_t port) : port_(port) {}
  // Fills in the options and returns true to say that there are some. The port is passed as text,
  // like the host.
  bool proxyOptions(ProxyOptions &out) override {
    out.proxyHost.setString(u"127.0.0.1");
    out.proxyPort.setString(u16::fromUtf8(std::to_string(port_)).c_str());
    out.networkFlags = ProxyOptions::useProxyOptions;
    return true;
  }

private:
  uint16_t port_;
};

TEST_F(WebDownloadRunTest, TheEnginesProxyIsLoggedAndTheRequestGoesThroughIt) {
  WebRequestSettings direct = request('a', "/x");
  webdl::WebDownloadRun withoutProxy(direct, host, webdl::modeNewTab);
  ASSERT_EQ(withoutProxy.start(nullptr), 0);
  run(withoutProxy);
  EXPECT_TRUE(logHas(withoutProxy, u"Proxy> No proxy being used"));
  // Drops the direct request from the server's log, so that the search below sees the second run's
  // requests only.
  server->reset();

  ProxiedHost proxied(server->port('b'));
  const std::string target = server->url('a', "/x");
  WebRequestSettings settings = request('a', "/x");
  webdl::WebDownloadRun download(settings, proxied, webdl::modeNewTab);
  ASSERT_EQ(download.start(nullptr), 0);
  run(download);
  EXPECT_TRUE(logHas(download, u"Proxy> Using proxy '127.0.0.1:" + u16::fromUtf8(std::to_string(server->port('b'))) +
                                   u"'"))
      << u16::toUtf8(wholeLog(download));
  // The proxy ('b') received the request for the address of 'a' in its absolute form.
  bool throughProxy = false;
  // A client sends a proxy the whole address as request target, but an origin server only the path
  // "/x". Equality with the full URL at 'b' therefore proves the detour.
  for (const auto &r : server->log()) throughProxy = throughProxy || (r.server == 'b' && r.path == target);
  EXPECT_TRUE(throughProxy);
}

TEST_F(WebDownloadRunTest, IdleServerEndsWithTheTimeOut) {
  uint64_t now = 1000;
  WebRequestSettings settings = request('a', "/slow/5000/200");
  webdl::WebDownloadRun download(settings, host, webdl::modeNewTab);
  // The run reads its time from this variable, captured by reference, so the test moves the clock
  // without waiting. It is set before start() so that no real time gets mixed in.
  download.ticks = [&now] { return now; };
  ASSERT_EQ(download.start(nullptr), 0);
  download.pump(20);
  // Moves the clock from 1000 to 1000 plus the limit, so the idle time equals the limit exactly
  // and that must already end the run.
  now += webdl::defaultIdleTimeoutMs;
  run(download);
  EXPECT_EQ(download.result, webdl::resultFailed);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find(webdl::idleTimeoutReason), std::u16string::npos);
}

TEST_F(WebDownloadRunTest, BasicPasswordNeverReachesTheLog) {
  WebRequestSettings settings = request('a', "/x");
  settings.setUserName(u"someone");
  settings.setPassword(u"s3cret-pw");
  settings.flags |= WebRequestSettings::sendCredentials;
  webdl::WebDownloadRun download(settings, host, webdl::modeNewTab);
  ASSERT_EQ(download.start(&view), 0);
  run(download);
  const auto requests = server->log();
  ASSERT_EQ(requests.size(), 1u);
  // Shows that the credentials really were sent; without this, their absence from the log would
  // prove nothing.
  EXPECT_TRUE(requests[0].has("authorization"));
  EXPECT_EQ(wholeLog(download).find(u"s3cret"), std::u16string::npos);
  // Basic authentication sends the password in base64, which a search for the plain text cannot
  // find, so the header's name must be absent as well.
  EXPECT_EQ(wholeLog(download).find(u"Authorization"), std::u16string::npos);
}

} // namespace
