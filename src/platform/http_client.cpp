// The HTTP client on libcurl's multi interface (over OpenSSL): one easy handle per hop, redirects followed here.
#include "platform/http_client.h"

#include <curl/curl.h>

#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/text.h"

namespace http {

namespace {

std::mutex g_caMutex;
std::string g_caFile;

void curlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void wipe(std::string &text) {
  std::memset(text.data(), 0, text.size());
  text.clear();
}

bool beginsNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool isHttpUrl(std::string_view url) { return beginsNoCase(url, "http://") || beginsNoCase(url, "https://"); }

// scheme "://" host ":" port of url, lower case, the scheme's port when none is written; empty when unparsable.
std::string originOf(const std::string &url) {
  CURLU *parsed = curl_url();
  if (!parsed) return {};
  std::string origin;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char *scheme = nullptr;
    char *host = nullptr;
    char *port = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
      origin = std::string(scheme) + "://" + host + ":" + port;
      for (char &c : origin)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(parsed);
  return origin;
}

// The absolute form of location read against base; empty when there is none.
std::string resolve(const std::string &base, const std::string &location) {
  if (location.empty()) return {};
  CURLU *parsed = curl_url();
  if (!parsed) return {};
  std::string out;
  char *full = nullptr;
  if (curl_url_set(parsed, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
      curl_url_set(parsed, CURLUPART_URL, location.c_str(), CURLU_URLENCODE) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_URL, &full, 0) == CURLUE_OK)
    out = full;
  curl_free(full);
  curl_url_cleanup(parsed);
  return out;
}

std::string proxyOf(const HttpSettings &settings) {
  std::string proxy = u16::toUtf8(settings.proxy);
  if (!proxy.empty() && !settings.proxyPort.empty()) proxy += ":" + u16::toUtf8(settings.proxyPort);
  return proxy;
}

uint16_t errorOf(CURLcode code, bool headersEnded) {
  switch (code) {
  case CURLE_OK: return noError;
  case CURLE_COULDNT_RESOLVE_HOST:
  case CURLE_COULDNT_RESOLVE_PROXY: return hostNotFound;
  case CURLE_COULDNT_CONNECT: return connectionRefused;
  case CURLE_OPERATION_TIMEDOUT: return connectionTimedOut;
  case CURLE_PEER_FAILED_VERIFICATION:
  case CURLE_SSL_CACERT_BADFILE:
  case CURLE_SSL_CERTPROBLEM:
  case CURLE_SSL_ISSUER_ERROR:
  case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return certificateRejected;
  case CURLE_SSL_CONNECT_ERROR:
  case CURLE_SSL_CIPHER:
  case CURLE_SSL_ENGINE_NOTFOUND:
  case CURLE_SSL_ENGINE_SETFAILED:
  case CURLE_SSL_ENGINE_INITFAILED:
  case CURLE_SSL_SHUTDOWN_FAILED: return tlsFailed;
  case CURLE_URL_MALFORMAT: return badUrl;
  case CURLE_UNSUPPORTED_PROTOCOL: // only http and https are asked for: this is an answer without a status line
  case CURLE_WEIRD_SERVER_REPLY:
  case CURLE_GOT_NOTHING: return badResponse;
  case CURLE_SEND_ERROR:
  case CURLE_RECV_ERROR:
  case CURLE_PARTIAL_FILE: return headersEnded ? connectionAborted : connectionReset;
  default: return otherFailure;
  }
}

} // namespace

Request::~Request() { wipe(password); }

// One request: its current hop's easy handle and what the hops so far gave.
struct Transfer {
  uint64_t id = 0;
  Sink *sink = nullptr;
  CURL *easy = nullptr;
  curl_slist *headers = nullptr;
  std::string url;    // the current hop's
  std::string origin; // the first hop's: the credentials' only destination
  bool get = false;
  bool post = false; // this hop's: a redirect other than 307 and 308 turns a POST into a GET
  std::string postData;
  std::string postType;
  uint64_t bodyLimit = 0;
  bool http11 = false;
  std::string referer;
  std::string agent;
  std::string userName;
  std::string password;
  std::string acceptLanguage;
  std::string proxy;
  std::string proxyUserName;
  std::string proxyPassword;
  std::string noProxy;
  uint32_t connectTimeoutSeconds = 30;
  int32_t maxRedirects = 20;
  int32_t followed = 0;
  std::string lastLocation;
  // The current hop's response.
  bool statusLineSeen = false;
  bool headersEnded = false;
  bool stoppedAfterHeaders = false;
  enum class Body : uint8_t { undecided, read, skipped } body = Body::undecided;
  uint64_t bodyBytes = 0;
  bool bodyTooLarge = false;
  bool freshConnection = false; // the hop is sent again on a connection of its own
  bool tlsReported = false;     // the hop's TLS handshake was reported to the sink
  std::string reason;
  std::string location; // its Location header's value
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    wipe(password);
    wipe(proxyPassword);
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

class Client::Impl {
public:
  Impl() {
    curlOnce();
    multi_ = curl_multi_init();
  }
  ~Impl() {
    for (auto &entry : transfers_) detach(*entry.second);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
  }

  uint64_t start(Request &request, Sink *sink) {
    if (!multi_ || !sink || !isHttpUrl(request.url)) return 0;
    auto transfer = std::make_unique<Transfer>();
    transfer->id = ++lastId_;
    transfer->sink = sink;
    transfer->url = request.url;
    transfer->origin = originOf(request.url);
    transfer->post = request.settings.sendStream.has_value();
    transfer->get = request.get || transfer->post;
    if (transfer->post) {
      transfer->postData = *request.settings.sendStream;
      transfer->postType = request.settings.contentTypePost.empty() ? "application/x-www-form-urlencoded"
                                                                    : u16::toUtf8(request.settings.contentTypePost);
    }
    transfer->bodyLimit = request.bodyLimit;
    transfer->http11 = request.http11;
    transfer->referer = request.referer;
    transfer->agent = request.agent;
    transfer->userName = request.userName;
    transfer->password = request.password;
    transfer->acceptLanguage = request.acceptLanguage;
    transfer->proxy = proxyOf(request.settings);
    transfer->proxyUserName = u16::toUtf8(request.settings.proxyUsername);
    transfer->proxyPassword = u16::toUtf8(request.settings.proxyPassword);
    transfer->noProxy = u16::toUtf8(request.settings.noProxy);
    transfer->connectTimeoutSeconds = request.connectTimeoutSeconds;
    transfer->maxRedirects = request.maxRedirects;
    if (!startHop(*transfer)) return 0;
    const uint64_t id = transfer->id;
    byEasy_[transfer->easy] = transfer.get();
    transfers_[id] = std::move(transfer);
    return id;
  }

  void abort(uint64_t id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    Transfer &transfer = *found->second;
    Outcome outcome;
    outcome.error = connectionAborted;
    outcome.status = responseCode(transfer);
    outcome.reason = transfer.reason;
    outcome.location = transfer.lastLocation;
    Sink *sink = transfer.sink;
    detach(transfer);
    transfers_.erase(found);
    aborted_.emplace_back(sink, std::move(outcome));
  }

  void drop(uint64_t id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    detach(*found->second);
    transfers_.erase(found);
  }

  int32_t pump(uint32_t waitMs) {
    int32_t ended = deliverAborted();
    if (!multi_ || transfers_.empty()) return ended;
    int running = 0;
    curl_multi_perform(multi_, &running);
    ended += collect();
    if (ended == 0 && waitMs > 0 && !transfers_.empty()) {
      int ready = 0;
      curl_multi_poll(multi_, nullptr, 0, static_cast<int>(waitMs), &ready);
      curl_multi_perform(multi_, &running);
      ended += collect();
    }
    return ended + deliverAborted();
  }

  size_t running() const { return transfers_.size() + aborted_.size(); }

private:
  static size_t onHeader(char *data, size_t size, size_t count, void *user) {
    auto &transfer = *static_cast<Transfer *>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.substr(0, 5) == "HTTP/") {
      // An https hop whose first status line came has passed its handshake.
      if (!transfer.tlsReported && beginsNoCase(transfer.url, "https:") && transfer.sink) {
        transfer.tlsReported = true;
        try {
          transfer.sink->onTlsHandshake(noError, tlsHandshakeOk);
        } catch (...) {
        }
      }
      // A new response (a hop's, or an interim one): "HTTP/x.y NNN reason".
      transfer.statusLineSeen = true;
      transfer.headersEnded = false;
      transfer.reason.clear();
      transfer.location.clear();
      const size_t space = line.find(' ');
      if (space != std::string_view::npos && line.size() > space + 4) {
        std::string_view rest = line.substr(space + 4);
        if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        transfer.reason.assign(rest);
      }
    } else if (line.empty()) {
      transfer.headersEnded = true;
    } else {
      if (beginsNoCase(line, "location:")) {
        std::string_view value = line.substr(9);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        transfer.location.assign(value);
      }
      // Nothing may leave this callback through libcurl: a line the sink fails on stays unread.
      try {
        if (transfer.sink) transfer.sink->onHeaderLine(line);
      } catch (...) {
      }
    }
    return bytes;
  }

  // The body goes to the sink up to the limit; without a limit, and for a redirect that is followed, the first bytes
  // of it end the transfer.
  static size_t onBody(char *data, size_t size, size_t count, void *user) {
    auto &transfer = *static_cast<Transfer *>(user);
    const size_t bytes = size * count;
    if (bytes == 0) return 0;
    if (transfer.body == Transfer::Body::undecided)
      transfer.body =
          transfer.bodyLimit == 0 || !redirectTarget(transfer).empty() ? Transfer::Body::skipped : Transfer::Body::read;
    if (transfer.body == Transfer::Body::skipped) {
      transfer.stoppedAfterHeaders = true;
      return 0;
    }
    if (bytes > transfer.bodyLimit - transfer.bodyBytes) {
      transfer.bodyTooLarge = true;
      return 0;
    }
    transfer.bodyBytes += bytes;
    // As with the header lines, nothing may leave through libcurl.
    try {
      if (transfer.sink) transfer.sink->onBody(std::string_view(data, bytes));
      if (transfer.sink && !transfer.sink->moreBodyWanted()) {
        // The sink has what it needs: the transfer ends here as a success, like one stopped after its headers.
        transfer.stoppedAfterHeaders = true;
        return 0;
      }
    } catch (...) {
    }
    return bytes;
  }

  // The http or https URL that the current hop's response redirects to; empty when it is no such redirect.
  static std::string redirectTarget(const Transfer &transfer) {
    const int32_t status = responseCode(transfer);
    if (status < 300 || status > 399) return {};
    std::string next = resolve(transfer.url, transfer.location);
    if (!isHttpUrl(next)) return {};
    return next;
  }

  bool startHop(Transfer &transfer) {
    CURL *easy = curl_easy_init();
    if (!easy) return false;
    transfer.easy = easy;
    transfer.statusLineSeen = transfer.headersEnded = transfer.stoppedAfterHeaders = transfer.bodyTooLarge = false;
    transfer.tlsReported = false;
    transfer.body = Transfer::Body::undecided;
    transfer.bodyBytes = 0;
    transfer.reason.clear();
    transfer.location.clear();
    transfer.errorText[0] = 0;
    if (transfer.headers) {
      curl_slist_free_all(transfer.headers);
      transfer.headers = nullptr;
    }
    const std::string agentHeader = transfer.agent.empty() ? "User-Agent;" : "User-Agent: " + transfer.agent;
    transfer.headers = curl_slist_append(transfer.headers, agentHeader.c_str());
    if (!transfer.acceptLanguage.empty())
      transfer.headers = curl_slist_append(transfer.headers, ("Accept-Language: " + transfer.acceptLanguage).c_str());
    const std::string cookies = transfer.sink->cookiesFor(transfer.url);
    if (!cookies.empty()) transfer.headers = curl_slist_append(transfer.headers, ("Cookie: " + cookies).c_str());
    if (transfer.post) {
      transfer.headers = curl_slist_append(transfer.headers, ("Content-Type: " + transfer.postType).c_str());
      transfer.headers = curl_slist_append(transfer.headers, "Expect:"); // the body goes at once, unasked
    }
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION,
                     static_cast<long>(transfer.http11 ? CURL_HTTP_VERSION_1_1 : CURL_HTTP_VERSION_1_0));
    if (transfer.post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.postData.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.postData.data());
    } else {
      curl_easy_setopt(easy, CURLOPT_NOBODY, transfer.get ? 0L : 1L);
    }
    if (!transfer.referer.empty()) curl_easy_setopt(easy, CURLOPT_REFERER, transfer.referer.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (transfer.freshConnection) curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    {
      std::lock_guard<std::mutex> lock(g_caMutex);
      if (!g_caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, g_caFile.c_str());
    }
    // An empty proxy is a direct connection: the environment's proxy variables are not read here.
    curl_easy_setopt(easy, CURLOPT_PROXY, transfer.proxy.c_str());
    if (!transfer.proxy.empty()) {
      if (!transfer.proxyUserName.empty()) {
        curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, transfer.proxyUserName.c_str());
        curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, transfer.proxyPassword.c_str());
      }
      if (!transfer.noProxy.empty()) curl_easy_setopt(easy, CURLOPT_NOPROXY, transfer.noProxy.c_str());
    }
    if (!transfer.userName.empty() && originOf(transfer.url) == transfer.origin) {
      curl_easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
      curl_easy_setopt(easy, CURLOPT_USERNAME, transfer.userName.c_str());
      curl_easy_setopt(easy, CURLOPT_PASSWORD, transfer.password.c_str());
    }
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      transfer.easy = nullptr;
      return false;
    }
    return true;
  }

  static int32_t responseCode(const Transfer &transfer) {
    long code = 0;
    if (transfer.easy) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int32_t>(code);
  }

  void detach(Transfer &transfer) {
    if (!transfer.easy) return;
    byEasy_.erase(transfer.easy);
    curl_multi_remove_handle(multi_, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
  }

  // The hops that ended: each is followed to its redirect target or its request ends.
  int32_t collect() {
    int32_t ended = 0;
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto found = byEasy_.find(message->easy_handle);
      if (found == byEasy_.end()) continue;
      Transfer &transfer = *found->second;
      CURLcode code = message->data.result;
      if (code == CURLE_WRITE_ERROR && transfer.stoppedAfterHeaders) code = CURLE_OK;
      if (code == CURLE_OK && follow(transfer)) continue;
      if (code != CURLE_OK && resendOnFreshConnection(transfer, code)) continue;
      finish(transfer, code);
      ++ended;
    }
    return ended;
  }

  // A kept connection may hold what an earlier answer of its server left behind (a body sent after the headers of a
  // HEAD answer, say), which libcurl then reads as this hop's answer. A hop that failed on a reused connection before
  // any status line came is sent once more on a new connection, so that its result is its own; a POST is not sent
  // twice. libcurl closes the failed connection, so nothing uses it again.
  bool resendOnFreshConnection(Transfer &transfer, CURLcode code) {
    if (transfer.freshConnection || transfer.statusLineSeen || transfer.post || transfer.bodyTooLarge) return false;
    if (code != CURLE_UNSUPPORTED_PROTOCOL && code != CURLE_WEIRD_SERVER_REPLY && code != CURLE_GOT_NOTHING &&
        code != CURLE_RECV_ERROR && code != CURLE_SEND_ERROR)
      return false;
    // Reused: the request went out without a connection of its own (a failed connect sends nothing).
    long connects = 1, sent = 0;
    if (curl_easy_getinfo(transfer.easy, CURLINFO_NUM_CONNECTS, &connects) != CURLE_OK || connects != 0 ||
        curl_easy_getinfo(transfer.easy, CURLINFO_REQUEST_SIZE, &sent) != CURLE_OK || sent <= 0)
      return false;
    detach(transfer);
    transfer.freshConnection = true;
    if (!startHop(transfer)) return false;
    byEasy_[transfer.easy] = &transfer;
    return true;
  }

  // Starts the next hop when the response redirects to an http or https target within the limit.
  bool follow(Transfer &transfer) {
    const std::string next = redirectTarget(transfer);
    if (next.empty()) return false;
    const int32_t status = responseCode(transfer);
    if (transfer.followed >= transfer.maxRedirects) {
      transfer.sink->onRedirectLimit(transfer.followed);
      return false;
    }
    if (!transfer.sink->acceptRedirect(status, next)) return false;
    transfer.sink->onRedirect(status, next);
    ++transfer.followed;
    transfer.lastLocation = next;
    transfer.freshConnection = false;
    if (status != 307 && status != 308) transfer.post = false;
    detach(transfer);
    transfer.url = next;
    if (!startHop(transfer)) return false;
    byEasy_[transfer.easy] = &transfer;
    return true;
  }

  void finish(Transfer &transfer, CURLcode code) {
    Outcome outcome;
    outcome.error = transfer.bodyTooLarge ? static_cast<uint16_t>(bodyTooLarge) : errorOf(code, transfer.headersEnded);
    outcome.status = transfer.easy ? responseCode(transfer) : 0;
    if (outcome.error == bodyTooLarge)
      outcome.reason = "Response body longer than the limit of " + std::to_string(transfer.bodyLimit) + " bytes";
    else if (outcome.error == connectionTimedOut)
      outcome.reason = timedOutReason;
    else if (code == CURLE_OK || transfer.headersEnded)
      outcome.reason = transfer.reason;
    else if (code == CURLE_OUT_OF_MEMORY && transfer.statusLineSeen) {
      // libcurl refuses a header line longer than its buffer with no text of its own; it is the same failure as
      // too many header lines, which it names.
      outcome.error = connectionReset;
      outcome.reason = "Too large response headers (a header line is too long)";
    } else
      outcome.reason = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    // A failure before the end of the headers leaves no response, whatever its status line said.
    if (code != CURLE_OK && !transfer.headersEnded && outcome.error != bodyTooLarge) outcome.status = 0;
    if (transfer.easy) {
      curl_off_t length = -1;
      if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        outcome.contentLength = length;
      char *type = nullptr;
      if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        outcome.contentType = type;
    }
    outcome.location = transfer.lastLocation;
    Sink *sink = transfer.sink;
    const uint64_t id = transfer.id;
    const bool tlsFailure = !transfer.tlsReported && (outcome.error == certificateRejected || outcome.error == tlsFailed);
    detach(transfer);
    transfers_.erase(id);
    if (tlsFailure) sink->onTlsHandshake(outcome.error, outcome.reason);
    sink->onDone(outcome);
  }

  int32_t deliverAborted() {
    int32_t ended = 0;
    while (!aborted_.empty()) {
      auto [sink, outcome] = std::move(aborted_.front());
      aborted_.pop_front();
      sink->onDone(outcome);
      ++ended;
    }
    return ended;
  }

  CURLM *multi_ = nullptr;
  uint64_t lastId_ = 0;
  std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers_;
  std::unordered_map<CURL *, Transfer *> byEasy_;
  std::deque<std::pair<Sink *, Outcome>> aborted_;
};

Client::Client() : impl_(std::make_unique<Impl>()) {}
Client::~Client() = default;
uint64_t Client::start(Request &request, Sink *sink) { return impl_->start(request, sink); }
void Client::abort(uint64_t id) { impl_->abort(id); }
void Client::drop(uint64_t id) { impl_->drop(id); }
int32_t Client::pump(uint32_t waitMs) { return impl_->pump(waitMs); }
size_t Client::running() const { return impl_->running(); }

void setCaFile(const std::string &path) {
  std::lock_guard<std::mutex> lock(g_caMutex);
  g_caFile = path;
}

bool httpsAvailable() {
  curlOnce();
  const curl_version_info_data *info = curl_version_info(CURLVERSION_NOW);
  return info && (info->features & CURL_VERSION_SSL);
}

std::string transferLibraryVersion() {
  curlOnce();
  const curl_version_info_data *info = curl_version_info(CURLVERSION_NOW);
  return info && info->version ? std::string("libcurl/") + info->version : std::string();
}

std::string tlsLibraryVersion() {
  curlOnce();
  const curl_version_info_data *info = curl_version_info(CURLVERSION_NOW);
  return info && info->ssl_version ? std::string(info->ssl_version) : std::string();
}

} // namespace http
