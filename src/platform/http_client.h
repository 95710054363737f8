#pragma once
// The asynchronous HTTP and HTTPS client of the link checker and of document downloads: many requests at once on one
// thread, each driven by pump() on the thread that owns the client, which calls the request's sink there (never on
// another thread).
//
// A request is HEAD, GET or POST (of the settings' body), sent as HTTP/1.0 or HTTP/1.1. The body of the last response
// is read only up to the request's body limit (0, the default: it is not read at all and the transfer stops after the
// headers, as the link checker wants); its bytes go to the sink as they come, the sink may end the transfer once it
// has read enough (moreBodyWanted), and a body longer than the limit ends the request with bodyTooLarge. The body of a response that is followed as a redirect is never read. Redirects are
// followed by the client itself, one transfer per hop, at most maxRedirects in a row and only to http and https: each
// hop followed raises onRedirect, a hop past the limit raises onRedirectLimit and the request ends with that response,
// and so does a hop the sink refuses (acceptRedirect).
// Connections are kept for the next request to their server; a request that fails on a kept connection before any
// status line came is sent again on a new connection, so that what one answer left on a connection never becomes the
// next one's (a POST is not sent twice). TLS peers and host names are always verified (against the CA file set here, or the system's certificates). The Basic
// credentials of a request go only to the request URL's own origin (scheme, host and port), never to a redirect target
// elsewhere, and nothing here writes them anywhere. The cookies of each hop are asked of the sink for that hop's own
// URL.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/http_settings.h"

namespace http {

// The error numbers of a finished request ("[ERROR:n]" in the link checker's texts). The numbers of the socket
// failures are the system's socket error numbers the link checker has always reported; the others are this
// client's own.
enum TransferError : uint16_t {
  noError = 0,
  otherFailure = 20000,        // any failure not listed here
  certificateRejected = 20001, // the server's certificate or host name failed verification (or no CA file)
  tlsFailed = 20002,           // the TLS handshake failed for another reason
  badResponse = 20003,         // the server's answer was not an HTTP response (no status line), or nothing came
  badUrl = 20004,              // the URL is malformed or its scheme is not http or https
  bodyTooLarge = 20005,        // the response's body is longer than the request's body limit; the reason is
                               // "Response body longer than the limit of N bytes"
  connectionAborted = 10053,   // the request was aborted, or the connection failed after the response's headers
  connectionReset = 10054,     // sending or receiving failed before a whole response header arrived
  connectionTimedOut = 10060,  // connecting took longer than the request's connect time-out
  connectionRefused = 10061,   // nothing accepted the connection
  hostNotFound = 11001,        // the host name (or the proxy's) could not be resolved
};

// The message of a TLS handshake that succeeded (the peer's certificate and host name verified).
inline constexpr const char *tlsHandshakeOk = "TLS handshake OK, certificate verified";

// The reason phrase of a request whose connection timed out.
inline constexpr const char *timedOutReason = "Connection timed out (Error #10060)";

struct Request {
  std::string url;            // absolute http or https URL, UTF-8, already percent-encoded where needed
  bool get = false;           // GET; else HEAD
  uint64_t bodyLimit = 0;     // GET and POST: the most bytes of the last response's body read; 0: none read
  bool http11 = false;        // HTTP/1.1; else HTTP/1.0
  std::string referer;        // empty: no Referer header
  std::string agent;          // the User-Agent header's value; sent even when empty
  std::string userName;       // Basic credentials, sent to the request URL's origin only; empty: none
  std::string password;       // secret: overwritten when the request goes
  std::string acceptLanguage; // empty: no Accept-Language header
  uint32_t connectTimeoutSeconds = 30;
  int32_t maxRedirects = 20;
  // The proxy (empty: a direct connection, whatever the environment says) and the request body: with a sendStream
  // the request is a POST of it (Content-Type contentTypePost, "application/x-www-form-urlencoded" when empty), to
  // the request URL and to 307 and 308 targets; the other redirect targets get a GET.
  HttpSettings settings;

  Request() = default;
  Request(const Request &) = delete;
  Request &operator=(const Request &) = delete;
  ~Request();
};

// The end of a request: the last response (its status 0 and its reason the failure's text when none came, or when
// the request failed before the end of its headers).
struct Outcome {
  uint16_t error = noError;
  int32_t status = 0;
  std::string reason;         // from the status line; may be empty
  int64_t contentLength = -1; // the Content-Length of the last response, -1 when it had none
  std::string contentType;    // its Content-Type, empty when none
  std::string location;       // the last redirect target followed (absolute), empty when none
};

// What a request reports, on the thread that pumps its client.
class Sink {
public:
  virtual ~Sink() = default;
  // One header line of a response (status line and the empty line excluded), without its line end.
  virtual void onHeaderLine(std::string_view line) = 0;
  // Whether the response of status (300 to 399) may be followed to target (absolute); false: the request ends with
  // that response (its body unread). Asked before each hop; by default every hop is followed.
  virtual bool acceptRedirect(int32_t status, std::string_view target) {
    (void)status;
    (void)target;
    return true;
  }
  // The response of status (300 to 399) is followed to target (absolute).
  virtual void onRedirect(int32_t status, std::string_view target) = 0;
  // A response asked for one more redirect than the limit; the request ends with it.
  virtual void onRedirectLimit(int32_t followed) = 0;
  // The Cookie header's value for a request to url (empty: none).
  virtual std::string cookiesFor(const std::string &url) = 0;
  // The TLS handshake of an https hop ended: error noError (message tlsHandshakeOk) once its first status line came,
  // else certificateRejected or tlsFailed with the failure's text, just before onDone.
  virtual void onTlsHandshake(uint16_t error, std::string_view message) { (void)error, (void)message; }
  // The next bytes of the last response's body (only with a body limit), after all its header lines.
  virtual void onBody(std::string_view) {}
  // Asked after each onBody: false ends the transfer there, as a success (the rest of the body is not read; the
  // connection is not kept).
  virtual bool moreBodyWanted() const { return true; }
  // The request ended (also after an abort, with connectionAborted); the client forgets the sink after this.
  virtual void onDone(const Outcome &outcome) = 0;
};

class Client {
public:
  Client();
  ~Client(); // ends every request without calling its sink
  Client(const Client &) = delete;
  Client &operator=(const Client &) = delete;

  // Starts a request; its id (never 0), or 0 when it cannot start (nothing is reported then).
  uint64_t start(Request &request, Sink *sink);
  // Stops a request at once; its onDone (connectionAborted) comes at the next pump. Nothing for an unknown id.
  void abort(uint64_t id);
  // Forgets a request without reporting anything.
  void drop(uint64_t id);
  // Waits up to waitMs for any request to move (0: does not wait), moves them all and reports what happened.
  // Returns the number of requests that ended.
  int32_t pump(uint32_t waitMs);
  // Requests started and not yet reported done.
  size_t running() const;

  class Impl;

private:
  std::unique_ptr<Impl> impl_;
};

// The CA certificates that TLS peers are verified against: a PEM file, or empty for the system's certificates.
void setCaFile(const std::string &path);

// Whether the client can make HTTPS requests.
bool httpsAvailable();

// The versions of the transfer library and of its TLS library (such as "libcurl/7.88.1" and "OpenSSL/3.0.11");
// empty when the library cannot be loaded.
std::string transferLibraryVersion();
std::string tlsLibraryVersion();

} // namespace http
