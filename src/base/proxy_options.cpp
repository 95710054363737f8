// Proxy options, the proxy-server text and the request body of an HTTP request.
#include "base/proxy_options.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/string_array.h"
#include "base/text_search.h"
#include "platform/codepage.h"
#include "platform/http_settings.h"
#include "platform/text.h"

// ---------------------------------------------------------------------------------------------------------------
// ProxyOptions and ProxyChoice

ProxyOptions::ProxyOptions(const ProxyOptions &other)
    : proxyHost(other.proxyHost), proxyPort(other.proxyPort), proxyUserName(other.proxyUserName),
      proxyPassword(other.proxyPassword), networkFlags(other.networkFlags) {}

ProxyOptions &ProxyOptions::operator=(const ProxyOptions &other) {
  if (this == &other) return *this;
  proxyHost = other.proxyHost;
  proxyPort = other.proxyPort;
  proxyUserName = other.proxyUserName;
  // The old password is overwritten and released first, so that a resize cannot leave it behind in freed memory.
  proxyPassword.wipe();
  proxyPassword = other.proxyPassword;
  networkFlags = other.networkFlags;
  return *this;
}

ProxyOptions::~ProxyOptions() { proxyPassword.wipe(); }

void ProxyOptions::reset() {
  proxyPort.setString(u"80");
  networkFlags = defaultNetworkFlags;
}

ProxyChoice::~ProxyChoice() { password.wipe(); }

void ProxyChoice::clear() {
  host.clear();
  port = -1;
  scheme.clear();
  userName.clear();
  password.wipe();
}

// ---------------------------------------------------------------------------------------------------------------
// Reading proxy-server texts

namespace {

enum class RequestScheme { none, http, https, ftp };

// The scheme whose proxy serves a request to url: an empty url counts as http; addresses of other schemes have
// none.
RequestScheme requestScheme(const StrStore &url) {
  if (url.isEmpty() || url.beginsWithNoCase(u"http:")) return RequestScheme::http;
  if (url.beginsWithNoCase(u"https:")) return RequestScheme::https;
  if (url.beginsWithNoCase(u"ftp:")) return RequestScheme::ftp;
  return RequestScheme::none;
}

const char16_t *schemeName(RequestScheme scheme) {
  switch (scheme) {
  case RequestScheme::http: return u"http";
  case RequestScheme::https: return u"https";
  case RequestScheme::ftp: return u"ftp";
  case RequestScheme::none: break;
  }
  return nullptr;
}

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool isSchemeUnit(char16_t c) {
  return isAsciiLetter(c) || u16::isAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.';
}

// The end of a "scheme://" prefix at p (behind the slashes), or p when there is none before end.
const char16_t *skipSchemePrefix(const char16_t *p, const char16_t *end) {
  if (p == end || !isAsciiLetter(*p)) return p;
  const char16_t *q = p + 1;
  while (q < end && isSchemeUnit(*q)) ++q;
  if (end - q >= 3 && q[0] == u':' && q[1] == u'/' && q[2] == u'/') return q + 3;
  return p;
}

// target becomes the units begin..end with their percent escapes decoded.
void setDecoded(StrStore &target, const char16_t *begin, const char16_t *end) {
  target.setStringAndStringLength(begin, end - begin);
  target.urlDecode(1);
}

} // namespace

bool readProxyHostAndPort(const char16_t *text, ProxyChoice &choice) {
  choice.clear();
  if (!text) return false;
  const char16_t *end = text;
  while (*end && *end != u';') ++end;

  const char16_t *p = skipSchemePrefix(text, end);
  if (p != text) {
    choice.scheme.setStringAndStringLength(text, p - 3 - text);
    choice.scheme.toLowerCounting();
  }

  // Credentials end at the last '@' of the entry; the user name ends at their first ':'.
  const char16_t *at = nullptr;
  for (const char16_t *q = p; q < end; ++q)
    if (*q == u'@') at = q;
  if (at) {
    const char16_t *colon = p;
    while (colon < at && *colon != u':') ++colon;
    setDecoded(choice.userName, p, colon);
    if (colon < at) setDecoded(choice.password, colon + 1, at);
    p = at + 1;
  }

  const char16_t *hostEnd = p;
  if (*p == u'[') {
    while (hostEnd < end && *hostEnd != u']') ++hostEnd;
    if (hostEnd == end) {
      choice.clear();
      return false;
    }
    ++hostEnd;
    if (hostEnd < end && *hostEnd != u':') {
      choice.clear();
      return false;
    }
  } else {
    while (hostEnd < end && *hostEnd != u':') {
      if (*hostEnd == u'=') {
        choice.clear();
        return false;
      }
      ++hostEnd;
    }
  }
  if (hostEnd == p) {
    choice.clear();
    return false;
  }
  choice.host.setStringAndStringLength(p, hostEnd - p);
  if (hostEnd < end && *hostEnd == u':') choice.port = u16::toInt(hostEnd + 1);
  return true;
}

bool parseProxyServer(const StrStore &proxyServer, const StrStore &url, ProxyChoice &choice) {
  choice.clear();
  const char16_t *text = proxyServer.c_str();
  if (!proxyServer.containsChar(u';') && !proxyServer.containsChar(u'=')) return readProxyHostAndPort(text, choice);

  const char16_t *scheme = schemeName(requestScheme(url));
  if (!scheme) return false;
  StrStore key(scheme);
  key.appendChar(u'=');
  const int64_t entry = findNoCaseFrom(text, key, 0);
  if (entry >= 0) return readProxyHostAndPort(text + entry + key.length, choice);

  // The default proxy: the first entry without a scheme name.
  StringArrayStore pieces;
  pieces.addSplit(text, u';', 1 | 4);
  for (uint64_t i = 0; i < pieces.count(); ++i) {
    const StrStore &piece = pieces.textAt(i);
    if (!piece.containsChar(u'=')) return readProxyHostAndPort(piece.c_str(), choice);
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Applying the options to a request

namespace {

// The proxy of the system's settings for a request to url, when one with a port is set.
void applySystemProxy(http::HttpSettings &client, const StrStore &url) {
  http::SystemProxyEnvironment system;
  http::readSystemProxyEnvironment(system);
  const std::u16string *value = &system.all;
  const std::u16string *own = nullptr;
  switch (requestScheme(url)) {
  case RequestScheme::http: own = &system.http; break;
  case RequestScheme::https: own = &system.https; break;
  case RequestScheme::ftp: own = &system.ftp; break;
  case RequestScheme::none: break;
  }
  if (own && !own->empty()) value = own;
  if (value->empty()) return;

  ProxyChoice choice;
  if (!readProxyHostAndPort(value->c_str(), choice) || choice.port < 0) return;
  if (!choice.scheme.isEmpty()) {
    client.proxy.assign(choice.scheme.view());
    client.proxy += u"://";
  }
  client.proxy += choice.host.view();
  client.proxyPort = u16::formatString(u"%i", choice.port);
  client.proxyUsername.assign(choice.userName.view());
  client.proxyPassword.assign(choice.password.view());
  client.noProxy = system.noProxy;
}

} // namespace

void readProxySettings(http::HttpSettings *client, const ProxyOptions *options, const StrStore &url) {
  if (!client) return;
  client->clearProxy();
  if (!options) return;
  if (options->networkFlags & ProxyOptions::useSystemSettings) {
    client->useSystemProxy = true;
    applySystemProxy(*client, url);
  } else if (options->networkFlags & ProxyOptions::useProxyOptions) {
    client->proxy.assign(options->proxyHost.view());
    client->proxyPort.assign(options->proxyPort.view());
    client->proxyUsername.assign(options->proxyUserName.view());
    client->proxyPassword.assign(options->proxyPassword.view());
  }
}

void setPostData(http::HttpSettings *client, const char16_t *text, uint64_t flags) {
  if (!client) return;
  client->sendStream.reset();
  if (!text) return;
  std::string bytes;
  codepage::encode(codepage::ansi, std::u16string_view(text), bytes);
  client->sendStream = std::move(bytes);
  if (!(flags & 1)) client->contentTypePost = u"application/x-www-form-urlencoded";
}
