#include "editor/app/windows/web_download_run.h"

#include <chrono>

#include "base/global_config.h"
#include "base/proxy_options.h"
#include "base/text_search.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "platform/text.h"
#include "wizard/core/web_request.h"

namespace webdl {

namespace {

constexpr const char16_t *failedTitle = u"Brindle: Open From The Web Failed";
constexpr const char16_t *noReason = u"[no reason given]";
constexpr const char16_t *networkHint = u"; You may want to check your network connection and proxy settings.";
constexpr const char16_t *footer404 =
    u"Check the URL to make sure it is correct. An HTTP 404 response code means that the client (in this case "
    u"Brindle) was able to make a request to the server but the server was not able to find what was requested or "
    u"was configured to not fulfill the request and could not reveal the reason why.";
constexpr const char16_t *footer410 =
    u"An HTTP 410 response code means that the client (in this case Brindle) was able to make a request to the "
    u"server but the requested resource was taken away and is not coming back (it's permanently gone).";
// The engine's query whether a media type names binary content.
constexpr int32_t binaryMediaTypeQuery = 25013;
// The configuration's proxy texts and its network flag word.
constexpr int32_t proxyHostText = 7002, proxyPortText = 7003, proxyUserText = 7006, proxyPasswordText = 7007;
constexpr int32_t networkFlagsInteger = 4003;

uint64_t steadyTicks() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

} // namespace

std::string engineCookiesFor(const EngineApi &engine, const std::string &url) {
  if (!engine.QNBGetCookies || !engine.QNBFreeObject) return {};
  const std::u16string address = u16::fromUtf8(url);
  QNBResultObject *cookies = engine.QNBGetCookies(address.c_str());
  if (!cookies) return {};
  std::string text = cookies->text ? u16::toUtf8(std::u16string_view(cookies->text, cookies->length)) : std::string();
  engine.QNBFreeObject(cookies);
  return text;
}

void engineStoreCookie(const EngineApi &engine, const std::string &url, std::string_view setCookie) {
  if (!engine.QNBSetCookie) return;
  const std::u16string cookie = u16::fromUtf8(setCookie), address = u16::fromUtf8(url);
  engine.QNBSetCookie(cookie.c_str(), address.c_str());
}

void takeEngineProxy(http::Request &request) {
  ProxyOptions proxy;
  readProxySettings(&request.settings, engineProxyOptions(editorEngine(), proxy) ? &proxy : nullptr,
                    StrStore(u16::fromUtf8(request.url).c_str()));
}

bool engineProxyOptions(const EngineApi &engine, ProxyOptions &out) {
  const int64_t handle = keptEditorConfigHandle();
  if (handle < 0 || !engine.QNBGetStringW || !engine.QNBGetInteger) return false;
  const auto text = [&](int32_t id, StrStore &into) {
    const char16_t *value = engine.QNBGetStringW(handle, id);
    into.setString(value ? value : u"");
  };
  text(proxyHostText, out.proxyHost);
  text(proxyPortText, out.proxyPort);
  text(proxyUserText, out.proxyUserName);
  text(proxyPasswordText, out.proxyPassword);
  int64_t flags = 0;
  if (engine.QNBGetInteger(handle, networkFlagsInteger, &flags) < 0) return false;
  out.networkFlags = static_cast<int32_t>(flags);
  return true;
}

bool engineIsBinaryMediaType(const EngineApi &engine, std::u16string_view mediaType) {
  if (!engine.QNBGetInteger5EZW) return false;
  const std::u16string text(mediaType);
  return engine.QNBGetInteger5EZW(binaryMediaTypeQuery, text.c_str()) == 1;
}

std::u16string failureText(int32_t status, std::u16string_view reason) {
  const std::u16string phrase = reason.empty() ? std::u16string(noReason) : std::u16string(reason);
  if (status == -1) return phrase;
  std::u16string text = u"Failed: " + u16::fromUtf8(std::to_string(status)) + u" " + phrase;
  switch (status) {
  case 400: case 401: case 403: case 404: case 405: case 410: break;
  default: text += networkHint;
  }
  return text;
}

std::u16string failureFooter(int32_t status, std::u16string_view reason, std::u16string_view tlsMessage) {
  if (status != 404 && status != 410) return {};
  if (StrStore(std::u16string(reason)).equalsNoCase(u"SSL handshake failed"))
    return u"More info: " + std::u16string(tlsMessage);
  return status == 404 ? footer404 : footer410;
}

WebDownloadRun::WebDownloadRun(WebRequestSettings &request, DownloadHost &host, uint32_t runMode)
    : ticks(steadyTicks), settings(request), mode(runMode), host_(host) {}

WebDownloadRun::~WebDownloadRun() {
  if (client_ && id_ != 0 && !ended()) client_->drop(id_);
}

bool WebDownloadRun::logging() const { return (settings.flags & WebRequestSettings::noLogging) == 0; }
bool WebDownloadRun::cookiesOn() const { return (settings.flags & WebRequestSettings::cookiesDisabled) == 0; }

void WebDownloadRun::addLog(std::u16string_view line) {
  if (!logging()) return;
  log.emplace_back(line);
  if (view_) view_->addLine(line);
}

void WebDownloadRun::addLog(std::string_view line) { addLog(std::u16string_view(u16::fromUtf8(line))); }

int32_t WebDownloadRun::start(ProgressView *view) {
  if (client_ && id_ != 0 && !ended()) return result = resultBusy;
  view_ = view;
  const std::u16string url(settings.enteredUrl.view());
  const bool https = viewBeginsWith(url, u"https:", true);
  if (https) settings.flags |= WebRequestSettings::httpsUrl;
  else settings.flags &= ~WebRequestSettings::httpsUrl;
  if (https && !http::httpsAvailable()) {
    const std::u16string text =
        u"HTTPS is supported with the required encryption libraries but the libraries do not appear to be available.";
    host_.statusText(text, true);
    host_.showError(failedTitle, u"Can't open HTTPS links.", text);
    mode |= modeEnded;
    return result = resultHttpsMissing;
  }
  result = resultOk;
  settings.flags &= ~WebRequestSettings::redirected;
  settings.resetResponse();
  location.clear();
  body.clear();
  headerLines.clear();
  log.clear();
  timedOut_ = false;
  const size_t hash = url.find(u'#');
  requestUrl = u16::toUtf8(url.substr(0, hash));

  request_ = std::make_unique<http::Request>();
  http::Request &r = *request_;
  r.url = requestUrl;
  r.get = true;
  r.bodyLimit = webBodyLimit;
  r.http11 = (settings.flags & WebRequestSettings::useHttp10) == 0;
  const std::u16string address = u16::fromUtf8(requestUrl);
  r.agent = u16::toUtf8(GlobalConfigClass::agentForRequest(settings.userAgent.view(), address.c_str()));
  r.acceptLanguage = u16::toUtf8(settings.acceptLanguage.view());
  r.referer = u16::toUtf8(settings.referer.view());
  if (settings.usesCredentials()) {
    r.userName = u16::toUtf8(settings.userName.view());
    r.password = u16::toUtf8(settings.password.view());
  }
  if (settings.postData) r.settings.sendStream = u16::toUtf8(settings.postData->view());
  method_ = settings.postData ? "POST" : "GET";
  // The proxy of the engine's options (or of the system's settings, when they say so).
  ProxyOptions proxy;
  readProxySettings(&r.settings, host_.proxyOptions(proxy) ? &proxy : nullptr, StrStore(address.c_str()));
  if (r.settings.proxy.empty()) addLog(std::u16string_view(u"Proxy> No proxy being used"));
  else
    addLog(u"Proxy> Using proxy '" + r.settings.proxy + u":" + r.settings.proxyPort + u"'");
  client_ = std::make_unique<http::Client>();
  startTick_ = lastActivity_ = ticks();
  id_ = client_->start(r, this);
  if (id_ == 0) {
    result = resultFailed;
    const std::u16string reason = u"The address is not an http or https address.";
    if (view_) view_->finish(true);
    host_.showError(failedTitle, u"Failed.", u"Failed: " + reason);
    mode |= modeEnded;
    return result;
  }
  addLog(std::string("Request> ") + method_ + " " + requestUrl + (r.http11 ? " HTTP/1.1" : " HTTP/1.0"));
  return result;
}

bool WebDownloadRun::pump(uint32_t waitMs) {
  if (ended() || !client_) return true;
  // A box shown from a report runs the window's timer again: the client is not pumped from inside its own pump.
  if (pumping_) return false;
  pumping_ = true;
  client_->pump(waitMs);
  if (!ended() && !timedOut_ && idleTimeoutMs > 0 && ticks() - lastActivity_ >= idleTimeoutMs) {
    timedOut_ = true;
    client_->abort(id_);
    client_->pump(0);
  }
  pumping_ = false;
  return ended();
}

void WebDownloadRun::cancel() {
  if (!client_ || id_ == 0 || ended()) return;
  mode |= modeCancelled;
  client_->abort(id_);
}

void WebDownloadRun::onHeaderLine(std::string_view line) {
  lastActivity_ = ticks();
  addLog(std::string("Response> ") + std::string(line));
  headerLines.emplace_back(line);
  constexpr std::string_view setCookie = "set-cookie:";
  if (line.size() > setCookie.size() &&
      StrStore(u16::fromUtf8(line.substr(0, setCookie.size()))).equalsNoCase(u"set-cookie:")) {
    std::string_view value = line.substr(setCookie.size());
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    addLog(std::string("Cookie> ") + std::string(value));
    if (!cookiesOn())
      addLog(std::u16string_view(u"Note> Cookie not stored because cookies are not enabled."));
    else
      host_.storeCookie(location.empty() ? requestUrl : location, value);
  }
}

void WebDownloadRun::onRedirect(int32_t status, std::string_view target) {
  lastActivity_ = ticks();
  settings.flags |= WebRequestSettings::redirected;
  location = std::string(target);
  body.clear();
  headerLines.clear();
  addLog("Location> Changing to: " + location);
  addLog(std::string("Request> ") + (method_ == "POST" && (status == 307 || status == 308) ? "POST" : "GET") + " " + location +
         (request_->http11 ? " HTTP/1.1" : " HTTP/1.0"));
}

void WebDownloadRun::onTlsHandshake(uint16_t error, std::string_view message) {
  lastActivity_ = ticks();
  tlsMessage = u16::fromUtf8(message);
  addLog("SslHandshakeErrCode> " + std::to_string(error) + " (0 if no error)");
  addLog(u"SslHandshakeRespMsg> " + tlsMessage);
}

void WebDownloadRun::onRedirectLimit(int32_t followed) {
  addLog("Note> Redirect limit of " + std::to_string(followed) + " reached.");
}

std::string WebDownloadRun::cookiesFor(const std::string &url) {
  return cookiesOn() ? host_.cookiesFor(url) : std::string();
}

void WebDownloadRun::onBody(std::string_view bytes) {
  lastActivity_ = ticks();
  body.append(bytes);
}

void WebDownloadRun::onDone(const http::Outcome &end) {
  outcome = end;
  if (timedOut_) outcome.reason = u16::toUtf8(idleTimeoutReason);
  const uint64_t now = ticks();
  addLog(std::u16string_view());
  addLog(std::u16string_view(u"-- Request Done --"));
  const bool cancelled = (mode & modeCancelled) != 0;
  const int32_t status = cancelled ? -1 : outcome.status;
  const std::u16string reason = u16::fromUtf8(outcome.reason);
  if (outcome.error != http::noError && !cancelled)
    addLog("ErrorCode    = " + std::to_string(outcome.error));
  if (status >= 0) addLog("StatusCode   = " + std::to_string(status));
  addLog(u"ReasonPhrase = " + reason);
  mode &= ~modeBinaryRefused;
  const bool success = outcome.error == http::noError && !timedOut_ && status >= 0 && status < 400 && status != 301;
  const std::u16string contentType = u16::fromUtf8(outcome.contentType);
  settings.setContentType(contentType);
  mediaType = settings.mediaType().view();
  charset = settings.charset().view();
  if (success) {
    if (!mediaType.empty() && host_.isBinaryMediaType(mediaType)) {
      mode |= modeBinaryRefused;
      host_.showError(u"Brindle: Open From The Web", u"Sorry, can't open \"" + mediaType + u"\" documents in the editor.",
                      u"This appears to be a media type that contains binary content. Such media types should not be "
                      u"edited or viewed in a text editor.");
    }
  } else {
    result = resultFailed;
    host_.showError(failedTitle, failureText(status, reason), failureFooter(status, reason, tlsMessage));
  }
  addLog("Time         = " + std::to_string(now - startTick_) + " ms");
  finishRequest();
  if (view_) view_->finish(result < 0);
}

void WebDownloadRun::finishRequest() {
  if (!location.empty()) settings.redirectedTo.setString(u16::fromUtf8(location).c_str());
  settings.headerLines.clear();
  for (const std::string &line : headerLines) settings.headerLines.push_back(u16::fromUtf8(line));
  const bool cancelled = (mode & modeCancelled) != 0;
  std::u16string status = u"Status: " + (cancelled ? std::u16string(u"-1") : u16::fromUtf8(std::to_string(outcome.status)));
  if (!outcome.reason.empty()) status += u", Reason: " + u16::fromUtf8(outcome.reason);
  if (!charset.empty()) status += u", Charset: " + charset;
  host_.statusText(status, outcome.status >= 400 && outcome.status <= 599);
  if (result >= 0 && (mode & (modeCallerWaits | modeCancelled | modeBinaryRefused)) == 0) {
    settings.content = std::make_unique<std::string>(body);
    mode |= modeEnded;
    host_.openDocument(*this);
    return;
  }
  mode |= modeEnded;
}

} // namespace webdl
