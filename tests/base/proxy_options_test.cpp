// Proxy options, proxy-server texts, the system's proxy variables and request bodies.
#include "base/proxy_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/str_store.h"
#include "platform/http_settings.h"
#include "platform/text.h"

namespace {

std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }

const char *const kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                       "ftp_proxy",  "FTP_PROXY",  "all_proxy",   "ALL_PROXY",
                                       "no_proxy",   "NO_PROXY",   "REQUEST_METHOD"};

// Every test starts without proxy variables; the variables of the process are restored afterwards.
class ProxyOptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char *name : kProxyVariables) {
      const char *value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(kProxyVariables); ++i) {
      if (saved_[i])
        setenv(kProxyVariables[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kProxyVariables[i]);
    }
  }

  static ProxyOptions options(int32_t flags, const char16_t *host, const char16_t *port, const char16_t *user,
                              const char16_t *password) {
    ProxyOptions o;
    o.reset();
    o.networkFlags = flags;
    o.proxyHost.setString(host);
    o.proxyPort.setString(port);
    o.proxyUserName.setString(user);
    o.proxyPassword.setString(password);
    return o;
  }

  // The proxy settings for a request to url.
  static http::HttpSettings settingsFor(const ProxyOptions &o, const char16_t *url) {
    http::HttpSettings client;
    readProxySettings(&client, &o, StrStore(url));
    return client;
  }

private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(ProxyOptionsTest, ParseProxyServerTable) {
  struct Case {
    const char16_t *server;
    const char16_t *url;
    bool chosen;
    const char *host;
    int32_t port;
    const char *scheme;
  } cases[] = {
      // One proxy for every scheme.
      {u"p1:8080", u"http://example.com/", true, "p1", 8080, ""},
      {u"p1:8080", u"", true, "p1", 8080, ""},
      {u"p1:8080", u"mailto:someone@example.com", true, "p1", 8080, ""},
      {u"p1", u"https://example.com/", true, "p1", -1, ""},
      {u"p1:", u"", true, "p1", 0, ""},
      {u"p1:x80", u"", true, "p1", 0, ""},
      {u"http://p1:3128", u"", true, "p1", 3128, "http"},
      {u"SOCKS5://p1:1080/", u"", true, "p1", 1080, "socks5"},
      {u"[::1]:8080", u"", true, "[::1]", 8080, ""},
      {u"http://[2001:db8::7]:3128", u"", true, "[2001:db8::7]", 3128, "http"},
      {u"[2001:db8::7]", u"", true, "[2001:db8::7]", -1, ""},
      {u"[::1", u"", false, "", -1, ""},
      {u"[::1]x:80", u"", false, "", -1, ""},
      {u"", u"", false, "", -1, ""},
      {u":8080", u"", false, "", -1, ""},
      // Entries per scheme, found ignoring case.
      {u"http=a:1;https=b:2", u"https://example.com/", true, "b", 2, ""},
      {u"http=a:1;https=b:2", u"http://example.com/", true, "a", 1, ""},
      {u"http=a:1;https=b:2", u"", true, "a", 1, ""},
      {u"http=a:1;https=b:2", u"HTTPS://EXAMPLE.COM/", true, "b", 2, ""},
      {u"http=a:1;https=b:2", u"ftp://example.com/", false, "", -1, ""},
      {u"HTTP=a:1;https=b:2", u"http://example.com/", true, "a", 1, ""},
      {u"http=[::1]:3128;https=b:2", u"http://example.com/", true, "[::1]", 3128, ""},
      {u"https=https://b:443", u"https://example.com/", true, "b", 443, "https"},
      // The first plain entry is the default proxy; other schemes never get one from a list.
      {u"http=a:1; c:3", u"ftp://example.com/", true, "c", 3, ""},
      {u"http=a:1; c:3", u"http://example.com/", true, "a", 1, ""},
      {u"http=a:1; c:3", u"mailto:someone@example.com", false, "", -1, ""},
      {u";; c:3 ;", u"mailto:someone@example.com", false, "", -1, ""},
      {u";; c:3 ;", u"https://example.com/", true, "c", 3, ""},
      {u"https=b:2", u"http://example.com/", false, "", -1, ""},
      // A scheme's entry that is invalid ends the search.
      {u"http=;c:3", u"http://example.com/", false, "", -1, ""},
      {u"http==a:1;c:3", u"http://example.com/", false, "", -1, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.server) + " for " + utf8(c.url));
    ProxyChoice choice;
    choice.host.setString(u"stale");
    EXPECT_EQ(parseProxyServer(StrStore(c.server), StrStore(c.url), choice), c.chosen);
    EXPECT_EQ(utf8(choice.host.view()), c.host);
    EXPECT_EQ(choice.port, c.port);
    EXPECT_EQ(utf8(choice.scheme.view()), c.scheme);
  }
}

TEST_F(ProxyOptionsTest, CredentialsInTheTextGoToTheirOwnFields) {
  ProxyChoice choice;
  ASSERT_TRUE(parseProxyServer(StrStore(u"http://jo%20e:s3cr%40t@proxy.example:3128"), StrStore(u""), choice));
  EXPECT_EQ(utf8(choice.host.view()), "proxy.example");
  EXPECT_EQ(choice.port, 3128);
  EXPECT_EQ(utf8(choice.userName.view()), "jo e");
  EXPECT_EQ(utf8(choice.password.view()), "s3cr@t");

  ASSERT_TRUE(readProxyHostAndPort(u"jo@p1:80;https=x:1", choice));
  EXPECT_EQ(utf8(choice.userName.view()), "jo");
  EXPECT_TRUE(choice.password.isEmpty());
  EXPECT_EQ(utf8(choice.host.view()), "p1");

  choice.clear();
  EXPECT_TRUE(choice.host.isEmpty() && choice.userName.isEmpty() && choice.password.isEmpty());
  EXPECT_EQ(choice.port, -1);
}

TEST_F(ProxyOptionsTest, ResetAndCopy) {
  ProxyOptions fresh;
  EXPECT_TRUE(fresh.proxyHost.isEmpty() && fresh.proxyPort.isEmpty() && fresh.proxyPassword.isEmpty());
  EXPECT_EQ(fresh.networkFlags, 0);

  ProxyOptions o;
  o.proxyHost.setString(u"proxy.example");
  o.proxyPort.setString(u"3128");
  o.networkFlags = 1;
  o.reset();
  EXPECT_EQ(utf8(o.proxyPort.view()), "80");
  EXPECT_EQ(o.networkFlags, 32766);
  EXPECT_EQ(utf8(o.proxyHost.view()), "proxy.example"); // reset leaves the other texts

  ProxyOptions source = options(1, u"h", u"81", u"user", u"pass");
  ProxyOptions target = options(4, u"other", u"82", u"x", u"a much longer old password");
  target = source;
  EXPECT_EQ(utf8(target.proxyHost.view()), "h");
  EXPECT_EQ(utf8(target.proxyPort.view()), "81");
  EXPECT_EQ(utf8(target.proxyUserName.view()), "user");
  EXPECT_EQ(utf8(target.proxyPassword.view()), "pass");
  EXPECT_EQ(target.networkFlags, 1);
  ProxyOptions &same = target;
  target = same;
  EXPECT_EQ(utf8(target.proxyPassword.view()), "pass");
  ProxyOptions copy(target);
  EXPECT_EQ(utf8(copy.proxyUserName.view()), "user");
}

TEST_F(ProxyOptionsTest, ExplicitProxyIsCopiedAsItIs) {
  http::HttpSettings client = settingsFor(options(1, u"proxy.example", u"not a port", u"user", u"pass"), u"");
  EXPECT_EQ(utf8(client.proxy), "proxy.example");
  EXPECT_EQ(utf8(client.proxyPort), "not a port");
  EXPECT_EQ(utf8(client.proxyUsername), "user");
  EXPECT_EQ(utf8(client.proxyPassword), "pass");
  EXPECT_FALSE(client.useSystemProxy);

  // An empty host means no proxy.
  EXPECT_TRUE(settingsFor(options(1, u"", u"80", u"", u""), u"").proxy.empty());
  // Neither bit: no proxy.
  EXPECT_TRUE(settingsFor(options(2, u"proxy.example", u"80", u"", u""), u"").proxy.empty());
}

TEST_F(ProxyOptionsTest, EarlierSettingsAreClearedFirst) {
  http::HttpSettings client;
  client.proxy = u"old";
  client.proxyPort = u"1";
  client.proxyUsername = u"u";
  client.proxyPassword = u"p";
  client.noProxy = u"localhost";
  client.contentTypePost = u"text/plain";
  readProxySettings(&client, nullptr, StrStore(u"http://example.com/"));
  EXPECT_TRUE(client.proxy.empty() && client.proxyPort.empty() && client.proxyUsername.empty() &&
              client.proxyPassword.empty() && client.noProxy.empty());
  EXPECT_EQ(utf8(client.contentTypePost), "text/plain");
  readProxySettings(nullptr, nullptr, StrStore(u"")); // nothing happens
}

TEST_F(ProxyOptionsTest, SystemSettingsComeFromTheEnvironment) {
  // The default flags take the system's settings; without variables there is no proxy, whatever the options say.
  const ProxyOptions defaults = options(32766, u"proxy.example", u"3128", u"user", u"pass");
  http::HttpSettings none = settingsFor(defaults, u"http://example.com/");
  EXPECT_TRUE(none.proxy.empty());
  EXPECT_TRUE(none.useSystemProxy);

  setenv("http_proxy", "http://hp.example:3128", 1);
  setenv("https_proxy", "sp.example:443", 1);
  setenv("all_proxy", "socks5://ap.example:1080", 1);
  setenv("no_proxy", "localhost,.internal", 1);
  struct Case {
    const char16_t *url;
    const char *proxy;
    const char *port;
  } cases[] = {
      {u"http://example.com/", "http://hp.example", "3128"},
      {u"", "http://hp.example", "3128"},
      {u"HTTPS://example.com/", "sp.example", "443"},
      {u"ftp://example.com/", "socks5://ap.example", "1080"}, // no ftp_proxy: the one for every scheme
      {u"gopher://example.com/", "socks5://ap.example", "1080"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.url));
    http::HttpSettings client = settingsFor(defaults, c.url);
    EXPECT_EQ(utf8(client.proxy), c.proxy);
    EXPECT_EQ(utf8(client.proxyPort), c.port);
    EXPECT_EQ(utf8(client.noProxy), "localhost,.internal");
    EXPECT_TRUE(client.proxyUsername.empty()); // the options' credentials are not used
    EXPECT_TRUE(client.proxyPassword.empty());
  }

  // The environment is read at each call.
  setenv("FTP_PROXY", "fp.example:21", 1);
  EXPECT_EQ(utf8(settingsFor(defaults, u"ftp://example.com/").proxy), "fp.example");
  unsetenv("all_proxy");
  EXPECT_TRUE(settingsFor(defaults, u"mailto:someone@example.com").proxy.empty());

  // A proxy without a port, or one that cannot be read, is no proxy.
  setenv("http_proxy", "http://hp.example", 1);
  EXPECT_TRUE(settingsFor(defaults, u"http://example.com/").proxy.empty());
  setenv("http_proxy", "http://:3128", 1);
  EXPECT_TRUE(settingsFor(defaults, u"http://example.com/").proxy.empty());
}

TEST_F(ProxyOptionsTest, UpperCaseHttpProxyIsIgnoredInCgiRequests) {
  const ProxyOptions defaults = options(32766, u"", u"80", u"", u"");
  setenv("HTTP_PROXY", "up.example:8080", 1);
  EXPECT_EQ(utf8(settingsFor(defaults, u"http://example.com/").proxy), "up.example");
  // In a CGI request HTTP_PROXY holds the request's "Proxy" header: it must not steer the engine's requests.
  setenv("REQUEST_METHOD", "GET", 1);
  EXPECT_TRUE(settingsFor(defaults, u"http://example.com/").proxy.empty());
  setenv("http_proxy", "lp.example:8080", 1);
  EXPECT_EQ(utf8(settingsFor(defaults, u"http://example.com/").proxy), "lp.example");
}

TEST_F(ProxyOptionsTest, PasswordStaysInThePasswordField) {
  const char *secret = "Zq9-secret";
  const ProxyOptions explicitProxy = options(1, u"proxy.example", u"3128", u"user", u"Zq9-secret");
  setenv("https_proxy", "https://user:Zq9-secret@sp.example:443", 1);
  setenv("http_proxy", "user:Zq9-secret@", 1); // no host: no proxy
  const ProxyOptions system = options(4, u"", u"80", u"", u"");

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  std::vector<http::HttpSettings> results;
  results.push_back(settingsFor(explicitProxy, u"https://example.com/"));
  results.push_back(settingsFor(system, u"https://example.com/"));
  results.push_back(settingsFor(system, u"http://example.com/"));
  ProxyChoice failed;
  EXPECT_FALSE(parseProxyServer(StrStore(u"http=user:Zq9-secret@;c:3"), StrStore(u"http://x/"), failed));
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.find(secret), std::string::npos);
  EXPECT_EQ(err.find(secret), std::string::npos);
  EXPECT_TRUE(failed.password.isEmpty());

  EXPECT_EQ(utf8(results[0].proxyPassword), secret);
  EXPECT_EQ(utf8(results[1].proxyPassword), secret);
  EXPECT_EQ(utf8(results[1].proxy), "https://sp.example");
  EXPECT_TRUE(results[2].proxy.empty() && results[2].proxyPassword.empty());
  for (const http::HttpSettings &r : results) {
    for (const std::u16string *text : {&r.proxy, &r.proxyPort, &r.proxyUsername, &r.noProxy, &r.contentTypePost})
      EXPECT_EQ(utf8(*text).find(secret), std::string::npos);
  }
}

TEST_F(ProxyOptionsTest, PostDataIsAnsiTextWithFormContentType) {
  http::HttpSettings client;
  setPostData(&client, u"a=\u00e9&b=\u20ac&c=\u4e2d", 0);
  ASSERT_TRUE(client.sendStream.has_value());
  EXPECT_EQ(*client.sendStream, "a=\xC3\xA9&b=\xE2\x82\xAC&c=\xE4\xB8\xAD"); // the ANSI code page is UTF-8
  EXPECT_EQ(utf8(client.contentTypePost), "application/x-www-form-urlencoded");

  // Flag 1 leaves the content type alone; an empty text is an empty body.
  client.contentTypePost = u"application/json";
  setPostData(&client, u"", 1);
  ASSERT_TRUE(client.sendStream.has_value());
  EXPECT_TRUE(client.sendStream->empty());
  EXPECT_EQ(utf8(client.contentTypePost), "application/json");

  // A null text removes the body.
  setPostData(&client, nullptr, 0);
  EXPECT_FALSE(client.sendStream.has_value());
  EXPECT_EQ(utf8(client.contentTypePost), "application/json");
  setPostData(nullptr, u"x", 0); // nothing happens
}

} // namespace
