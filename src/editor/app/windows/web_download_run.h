#pragma once
// One logged web download: runs a WebRequestSettings with the project's HTTP client, keeps the exchange as log lines
// ("Proxy> ", "Request> ", "SslHandshakeErrCode> ", "Response> ", "Location> Changing to: ", "Cookie> ", then the
// request-done block), the body (at
// most webBodyLimit bytes) and the outcome, and tells a progress view and a host what happened. Nothing here
// waits: the owner calls pump() (a timer of the window), cancel() aborts. Request headers are never logged, so the
// Authorization header and the cookies sent never reach a log; a password is kept only in the request record.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_client.h"

class ProxyOptions;
class WebRequestSettings;
struct EngineApi;

namespace webdl {

// Bits of WebDownloadRun::mode.
inline constexpr uint32_t modeNewTab = 0x1;        // open the document in a new tab when done
inline constexpr uint32_t modeCallerWaits = 0x4;   // the caller takes the document itself
inline constexpr uint32_t modeEnded = 0x8;         // the request has ended (set last)
inline constexpr uint32_t modeCancelled = 0x10;    // the user cancelled it
inline constexpr uint32_t modeBinaryRefused = 0x20; // a binary media type was refused

// Results of start() and of the finished run.
inline constexpr int32_t resultOk = 0, resultFailed = -1, resultHttpsMissing = -3, resultBusy = -4;

inline constexpr uint64_t webBodyLimit = 64ull << 20;
// A request on which nothing arrives for this long ends as failed.
inline constexpr uint64_t defaultIdleTimeoutMs = 60000;
inline constexpr const char16_t *idleTimeoutReason = u"No data received for 60 seconds (timed out)";

// The progress window as the download sees it.
class ProgressView {
public:
  virtual ~ProgressView() = default;
  virtual void addLine(std::u16string_view line) = 0;
  // The request ended; failed when its result is negative.
  virtual void finish(bool failed) = 0;
};

// What the download asks of its surroundings.
class DownloadHost {
public:
  virtual ~DownloadHost() = default;
  // An error box: main instruction, text (may be empty) and footer (may be empty), titled title.
  virtual void showError(std::u16string_view title, std::u16string_view instruction, std::u16string_view footer) = 0;
  virtual void statusText(std::u16string_view text, bool error) = 0;
  // The Cookie header for url (empty: none), and a received Set-Cookie value from url.
  virtual std::string cookiesFor(const std::string &url) = 0;
  virtual void storeCookie(const std::string &url, std::string_view setCookie) = 0;
  // Whether the media type names binary content.
  virtual bool isBinaryMediaType(std::u16string_view mediaType) = 0;
  // The proxy options the request goes by (false: none, a direct connection).
  virtual bool proxyOptions(ProxyOptions &out) {
    (void)out;
    return false;
  }
  // The finished run (not for modeCallerWaits, and not when cancelled or refused): open its document.
  virtual void openDocument(class WebDownloadRun &) {}
};

// The engine's answers through a host's binding of the engine library (cookies from its store, its binary test).
std::string engineCookiesFor(const EngineApi &engine, const std::string &url);
void engineStoreCookie(const EngineApi &engine, const std::string &url, std::string_view setCookie);
bool engineIsBinaryMediaType(const EngineApi &engine, std::u16string_view mediaType);
// The proxy options of the editor's engine configuration (false without a configuration handle).
bool engineProxyOptions(const EngineApi &engine, ProxyOptions &out);
// Gives the request (its url set) the proxy of the editor's engine configuration through the editor's binding; none
// without a configuration.
void takeEngineProxy(http::Request &request);

// The failure text of a finished request and its footer (empty when none).
std::u16string failureText(int32_t status, std::u16string_view reason);
std::u16string failureFooter(int32_t status, std::u16string_view reason, std::u16string_view tlsMessage);

class WebDownloadRun : public http::Sink {
public:
  WebDownloadRun(WebRequestSettings &settings, DownloadHost &host, uint32_t mode);
  ~WebDownloadRun() override;
  WebDownloadRun(const WebDownloadRun &) = delete;
  WebDownloadRun &operator=(const WebDownloadRun &) = delete;

  // Sends the request; resultOk when it went, else the failure (already reported).
  int32_t start(ProgressView *view);
  // Moves the request (waiting up to waitMs); true once it has ended.
  bool pump(uint32_t waitMs);
  void cancel();
  bool ended() const { return (mode & modeEnded) != 0; }
  // Inside pump (a report of the request is on the stack, perhaps showing a box).
  bool busy() const { return pumping_; }
  // The view goes away (its window closed); the run goes on without it.
  void forgetView() { view_ = nullptr; }

  // The tick source of the idle time-out (milliseconds) and the time-out itself.
  std::function<uint64_t()> ticks;
  uint64_t idleTimeoutMs = defaultIdleTimeoutMs;

  WebRequestSettings &settings;
  uint32_t mode;
  int32_t result = resultOk;
  std::string requestUrl;            // the URL asked for, without its fragment
  std::string location;              // the last redirect target
  std::string body;                  // the document received
  std::vector<std::u16string> log;   // the log lines (none with logging off)
  std::vector<std::string> headerLines; // of the last response
  http::Outcome outcome;
  std::u16string mediaType, charset;
  std::u16string tlsMessage;         // the last TLS handshake's message

  // http::Sink
  void onHeaderLine(std::string_view line) override;
  void onRedirect(int32_t status, std::string_view target) override;
  void onRedirectLimit(int32_t followed) override;
  void onTlsHandshake(uint16_t error, std::string_view message) override;
  std::string cookiesFor(const std::string &url) override;
  void onBody(std::string_view bytes) override;
  void onDone(const http::Outcome &end) override;

private:
  void addLog(std::u16string_view line);
  void addLog(std::string_view line);
  bool logging() const;
  bool cookiesOn() const;
  void finishRequest();

  DownloadHost &host_;
  ProgressView *view_ = nullptr;
  std::unique_ptr<http::Client> client_;
  std::unique_ptr<http::Request> request_;
  uint64_t id_ = 0;
  uint64_t startTick_ = 0;
  uint64_t lastActivity_ = 0;
  bool timedOut_ = false;
  bool pumping_ = false;
  std::string method_;
};

} // namespace webdl
