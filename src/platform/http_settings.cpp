// The HTTP request settings record and the proxy environment variables.
#include "platform/http_settings.h"

#include <cstdlib>
#include <initializer_list>

#include <openssl/crypto.h>

#include "platform/text.h"

namespace http {

void wipeText(std::u16string &text) {
  // The whole block, not only the current text: an earlier, longer text may have left units behind it. Growing to
  // the capacity never moves the block.
  text.resize(text.capacity());
  OPENSSL_cleanse(text.data(), text.size() * sizeof(char16_t));
  text.clear();
}

HttpSettings &HttpSettings::operator=(const HttpSettings &other) {
  if (this == &other) return *this;
  wipeText(proxyPassword);
  proxy = other.proxy;
  proxyPort = other.proxyPort;
  proxyUsername = other.proxyUsername;
  proxyPassword = other.proxyPassword;
  noProxy = other.noProxy;
  useSystemProxy = other.useSystemProxy;
  sendStream = other.sendStream;
  contentTypePost = other.contentTypePost;
  return *this;
}

HttpSettings::~HttpSettings() { wipeText(proxyPassword); }

void HttpSettings::clearProxy() {
  proxy.clear();
  proxyPort.clear();
  proxyUsername.clear();
  wipeText(proxyPassword);
  noProxy.clear();
  useSystemProxy = false;
}

SystemProxyEnvironment::~SystemProxyEnvironment() {
  for (std::u16string *text : {&http, &https, &ftp, &all, &noProxy}) wipeText(*text);
}

namespace {

// The value of the first of the variables that is set and not empty.
std::u16string firstVariable(std::initializer_list<const char *> names) {
  for (const char *name : names) {
    const char *value = std::getenv(name);
    if (value && *value) return u16::fromUtf8(value);
  }
  return {};
}

} // namespace

void readSystemProxyEnvironment(SystemProxyEnvironment &out) {
  if (std::getenv("REQUEST_METHOD"))
    out.http = firstVariable({"http_proxy"});
  else
    out.http = firstVariable({"http_proxy", "HTTP_PROXY"});
  out.https = firstVariable({"https_proxy", "HTTPS_PROXY"});
  out.ftp = firstVariable({"ftp_proxy", "FTP_PROXY"});
  out.all = firstVariable({"all_proxy", "ALL_PROXY"});
  out.noProxy = firstVariable({"no_proxy", "NO_PROXY"});
}

} // namespace http
