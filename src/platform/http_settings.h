#pragma once
// The settings an HTTP request is made with: the proxy to go through and the request body. The engine fills a
// record before each request (base/proxy_options.h); the HTTP client takes it as it is and never looks for a proxy
// of its own (it does not read the proxy environment variables itself), so an empty proxy means a direct connection.
//
// The proxy password is a secret: it is held only in memory, its units are overwritten when the record lets go of
// it, and nothing here writes it anywhere.
#include <optional>
#include <string>

namespace http {

struct HttpSettings {
  // The proxy: a host name, an address (an IPv6 address in brackets) or, when the proxy has a scheme of its own
  // ("socks5", "https", ...), that scheme, "://" and the host. Empty: no proxy.
  std::u16string proxy;
  // The proxy's port as a decimal text.
  std::u16string proxyPort;
  std::u16string proxyUsername;
  std::u16string proxyPassword; // secret
  // Hosts reached without the proxy, as the system's proxy settings list them (comma-separated names, domain
  // suffixes and addresses; "*" for every host). Empty: the proxy serves every host.
  std::u16string noProxy;
  // True when the system's proxy settings were consulted: the proxy fields are then theirs (empty when they give
  // no proxy for the request), not those of the engine options.
  bool useSystemProxy = false;
  // The request body; none for a request without body.
  std::optional<std::string> sendStream;
  // The content type sent with a request body.
  std::u16string contentTypePost;

  HttpSettings() = default;
  HttpSettings(const HttpSettings &other) = default;
  HttpSettings &operator=(const HttpSettings &other);
  // Overwrites the password before its memory is released.
  ~HttpSettings();

  // Empties the proxy, its port, user name, password (overwritten first) and "no proxy" list, and clears
  // useSystemProxy. The body and its content type stay.
  void clearProxy();
};

// Overwrites the units of text with zeros, then empties it. For texts that held secrets.
void wipeText(std::u16string &text);

// The system's proxy settings: on this system the proxy environment variables, read anew at each call. Each text
// is the variable's value as written, empty when the variable is unset or empty. The texts may carry credentials
// ("user:password@host"): the record overwrites them when it lets go of them.
struct SystemProxyEnvironment {
  std::u16string http;    // http_proxy; HTTP_PROXY when that is unset, unless the process serves a CGI request
  std::u16string https;   // https_proxy, else HTTPS_PROXY
  std::u16string ftp;     // ftp_proxy, else FTP_PROXY
  std::u16string all;     // all_proxy, else ALL_PROXY: the proxy for every scheme without a variable of its own
  std::u16string noProxy; // no_proxy, else NO_PROXY

  SystemProxyEnvironment() = default;
  SystemProxyEnvironment(const SystemProxyEnvironment &) = delete;
  SystemProxyEnvironment &operator=(const SystemProxyEnvironment &) = delete;
  ~SystemProxyEnvironment();
};

// Reads the proxy environment variables into out. HTTP_PROXY (upper case) is ignored while REQUEST_METHOD is set:
// in a CGI request the variables named HTTP_* come from the request's headers, not from the user.
void readSystemProxyEnvironment(SystemProxyEnvironment &out);

} // namespace http
