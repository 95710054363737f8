// HTTP and HTTPS links checked by link-check jobs of the engine library, as a host runs them, against the loopback
// servers of tests/support: the requests the servers see, the results, notes and warnings the host reads back, the
// pool's bound, a stop, time-outs and the user program. The library's clock runs from the real one at a chosen
// speed (the time-outs and slow answers pass in a tenth of their time), its pauses return at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "base/global_config.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_exports.h"
#include "engine/api/library_host.h"
#include "engine/core/json_run_support.h"
#include "engine/exports/test_hook/test_hook.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"

using apitest::EngineExports;
using testhttp::HttpTestServer;
using testhttp::LoggedRequest;

namespace {

using TestHook = int64_t (*)(int32_t, void *, void *);

constexpr int64_t recheckFlag = 0x40000000;
constexpr const char16_t *httpWarning = u"SECURITY WARNING: Link is http (instead of https).";

// The library's clock: the real one times g_speed from the test's start, plus g_jump.
std::atomic<int64_t> g_speed{1};
std::atomic<uint64_t> g_jump{0};
const auto g_start = std::chrono::steady_clock::now();

uint64_t tick() {
  const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_start);
  return 10000000 + static_cast<uint64_t>(real.count() * g_speed.load()) + g_jump.load();
}

void noPause(uint32_t) {}

size_t count(const std::u16string &text, const std::u16string &part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Waits (in real time, for an event of the servers, never for a timer of the library) until done() holds.
template <typename Condition> bool waitFor(Condition done) {
  for (int i = 0; i < 3000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class HttpLinkCheck : public testing::Test {
protected:
  static void SetUpTestSuite() { server = new HttpTestServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(hook, nullptr);
    for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTPS_PROXY", "ALL_PROXY", "no_proxy"})
      unsetenv(name);
    g_speed = 1;
    g_jump = 0;
    hook(BRDTestSetSleeper, reinterpret_cast<void *>(noPause), nullptr);
    hook(BRDTestSetTickSource, reinterpret_cast<void *>(tick), nullptr);
    hook(BRDTestSetHttpCaFile, nullptr, const_cast<char *>(server->caFile().c_str()));
    ASSERT_EQ(api.setInteger3(16001, 0), 0);
    api.setCookie(nullptr, u"*");
    configuration = api.getNewHandle(0x21);
    ASSERT_GE(configuration, 0);
    config = apitest::libraryHandleObject<ConfigClass>(configuration);
    ASSERT_NE(config, nullptr);
    server->reset();
    dialogs.take();
  }
  void TearDown() override {
    server->openGate("g");
    api.setFlag2(26000, 0x1, 0);
    api.getInteger3EZ(16007);
    api.setInteger3(16001, 0);
    api.freeHandle(configuration, 0);
    hook(BRDTestSetHttpCaFile, nullptr, nullptr);
    hook(BRDTestSetTickSource, nullptr, nullptr);
  }

  static std::u16string link(char which, const std::string &path) { return u16::fromUtf8(server->url(which, path)); }
  void add(const std::u16string &text) { ASSERT_EQ(api.setString3(17002, text.c_str()), 0); }
  int64_t job() {
    const int64_t handle = api.getNewHandle(2);
    api.setInteger(handle, 5001, 7);
    return handle;
  }
  // Runs a link-check job and waits for its end.
  void run() {
    ASSERT_EQ(api.runJob(0, configuration, job(), 1), 0);
    ASSERT_EQ(api.getInteger3EZ(16002), 0);
  }
  // Loads the default configuration file into the configuration handle.
  void loadDefaultConfiguration() {
    ASSERT_EQ(api.setString(configuration, 7010, u16::fromUtf8(BRD_DEFAULT_CONFIGURATION).c_str()), 0);
    ASSERT_EQ(api.configuration(0, configuration, 0x2000 | 0x800000), 1);
  }
  int64_t kind(const std::u16string &text) { return api.getInteger5EZW(25000, text.c_str()); }
  int64_t flags(const std::u16string &text) { return api.getInteger5EZW(25026, text.c_str()); }
  std::u16string status(const std::u16string &text) {
    const char16_t *got = api.getString5(24000, text.c_str());
    return got ? got : u"(none)";
  }
  std::u16string comment(const std::u16string &text) {
    const char16_t *got = api.getString5(24001, text.c_str());
    return got ? got : u"";
  }
  // The methods of the requests for path, in their order.
  std::vector<std::string> methods(const std::string &path, char which = 'a') {
    std::vector<std::string> out;
    for (const LoggedRequest &request : server->log())
      if (request.path == path && request.server == which) out.push_back(request.method);
    return out;
  }
  LoggedRequest first(const std::string &path) {
    for (const LoggedRequest &request : server->log())
      if (request.path == path) return request;
    return {};
  }

  static HttpTestServer *server;
  TestHook hook = apitest::engineExport<TestHook>("BRDTestHook");
  EngineExports api;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
  ConfigClass *config = nullptr;
};

HttpTestServer *HttpLinkCheck::server = nullptr;

TEST_F(HttpLinkCheck, Requests) {
  const struct {
    const char *path;
    int64_t kind;
    const char16_t *status;
    std::vector<std::string> methods;
  } cases[] = {
      {"/s/404", 5, u"404 - Not Found", {"HEAD", "GET"}},  {"/s/410", 5, u"410 - Gone", {"HEAD"}},
      {"/s/301", 5, u"301 - Moved Permanently", {"HEAD"}}, {"/s/200/-", 4, u"200 - [no reason]", {"HEAD"}},
      {"/s/204", 4, u"204 - No Content", {"HEAD"}},
  };
  for (const auto &c : cases) add(link('a', c.path));
  // The same key twice: one record, one request.
  add(link('a', "/s/204#again"));
  run();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    const std::u16string text = link('a', c.path);
    EXPECT_EQ(kind(text), c.kind);
    EXPECT_EQ(status(text), c.status);
    EXPECT_EQ(methods(c.path), c.methods);
  }
  EXPECT_NE(comment(link('a', "/s/410"))
                .find(u"Resource has been permanently removed. There is no forwarding "
                      u"address."),
            std::u16string::npos);
  // A good http link gets the security warning, once; a bad one gets no warnings.
  EXPECT_EQ(comment(link('a', "/s/204")), httpWarning);
  EXPECT_EQ(count(comment(link('a', "/s/404")), httpWarning), 0u);
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(HttpLinkCheck, RequestsAreHttp11AndATooManyRequestsAnswerIsRateLimitedNotBroken) {
  const std::u16string modern = link('a', "/http11/204");
  const std::u16string limited = link('a', "/s/429");
  // A host name that ends in a dot (the DNS root) is a host name like any other.
  const std::u16string rooted = u16::fromUtf8("http://localhost.:" + std::to_string(server->port('a')) + "/s/200");
  for (const auto &text : {modern, limited, rooted}) add(text);
  run();
  EXPECT_EQ(kind(modern), 4) << u16::toUtf8(status(modern));
  EXPECT_EQ(methods("/http11/204"), std::vector<std::string>{"HEAD"});

  // Rate limited: no GET right after, a good kind with the rate-limited flag, shown as a warning (class 4, or
  // good when hosts show three classes), never bad.
  EXPECT_EQ(kind(limited), 4);
  EXPECT_EQ(status(limited), u"429 - Too Many Requests");
  EXPECT_NE(comment(limited).find(u"WARNING: Rate limited: the server answered 429 (Too Many Requests), so the link "
                                  u"could not be checked now. Check it again later."),
            std::u16string::npos)
      << u16::toUtf8(comment(limited));
  EXPECT_NE(flags(limited) & (int64_t{1} << 31), 0);
  EXPECT_NE(api.getInteger5EZW(25001, limited.c_str()), 3);
  EXPECT_EQ(methods("/s/429"), std::vector<std::string>{"HEAD"});

  // It reaches the HTTP check (kinds 4 and 5; whether the system's resolver knows "localhost." is its own affair),
  // never the syntax check's "Parse Error" (kind 23).
  EXPECT_NE(status(rooted), u"Parse Error");
  EXPECT_TRUE(kind(rooted) == 4 || kind(rooted) == 5) << u16::toUtf8(status(rooted));
}

TEST_F(HttpLinkCheck, Redirects) {
  const std::u16string chain = link('a', "/r/301.302/end");
  const std::u16string tooMany = link('a', "/n/21/302");
  const std::string socialPath = "/" + u16::toUtf8(browserAgentSiteHost) + "/_/n/21/302";
  const std::u16string social = link('a', socialPath);
  const std::u16string to404 = link('a', "/r/301/x/404.html");
  const std::u16string to1404 = link('a', "/r/301/x/1404.html");
  for (const auto &text : {chain, tooMany, social, to404, to1404}) add(text);
  run();

  EXPECT_EQ(kind(chain), 4);
  EXPECT_EQ(status(chain), u"200 - OK [redirected]");
  EXPECT_EQ(comment(chain), std::u16string(u"2 redirections to: \"/r/302/end\" (301 - 'Moved Permanently' redirect), "
                                           u"\"/r/-/end\" (302 - 'Found' temporary redirect). ") +
                                httpWarning);
  EXPECT_EQ(methods("/r/301.302/end"), std::vector<std::string>{"HEAD"});
  EXPECT_EQ(methods("/r/-/end"), std::vector<std::string>{"HEAD"});

  EXPECT_EQ(kind(tooMany), 5);
  EXPECT_EQ(status(tooMany), u"[too many redirects]");
  const std::u16string notes = comment(tooMany);
  EXPECT_EQ(notes.rfind(u"20 redirections (too many) to: \"/n/20/302\" (302 - 'Found' temporary redirect), ", 0), 0u);
  EXPECT_TRUE(notes.ends_with(u"\"/n/1/302\" (302 - 'Found' temporary redirect)."));
  EXPECT_EQ(methods("/n/21/302"), (std::vector<std::string>{"HEAD", "GET"}));
  EXPECT_TRUE(methods("/n/0/302").empty()); // the 21st redirect is not followed

  EXPECT_EQ(kind(social), 4);
  EXPECT_EQ(status(social), u"302 - Found");
  EXPECT_EQ(comment(social).find(u"redirection"), std::u16string::npos);
  EXPECT_EQ(methods(socialPath), std::vector<std::string>{"HEAD"});

  const std::u16string warning = u"WARNING: Redirected to what appears to be a 404 error page but the response status "
                                 u"code of 200 does not indicate an error.";
  EXPECT_EQ(kind(to404), 4);
  EXPECT_NE(comment(to404).find(warning), std::u16string::npos);
  EXPECT_NE(flags(to404) & (1 << 27), 0);
  EXPECT_EQ(kind(to1404), 4);
  EXPECT_EQ(comment(to1404).find(u"WARNING: Redirected"), std::u16string::npos);
}

TEST_F(HttpLinkCheck, NotesByStatusAndLink) {
  const std::u16string xmlrpc = link('a', "/xmlrpc.php/_/s/405");
  const std::u16string embed = link('a', "/wp-json/oembed/1.0/embed/_/s/400");
  const std::u16string auth = link('a', "/s/401");
  for (const auto &text : {xmlrpc, embed, auth}) add(text);
  ASSERT_EQ(api.setString7(28000, 2, u"alice"), 0);
  ASSERT_EQ(api.setString7(28001, 2, u"secret"), 0);
  run();
  EXPECT_EQ(kind(xmlrpc), 4);
  EXPECT_NE(comment(xmlrpc).find(u"Status 405 is expected for xmlrpc.php."), std::u16string::npos);
  EXPECT_EQ(kind(embed), 4);
  EXPECT_NE(comment(embed).find(u"Status 400 is expected for /wp-json/oembed/1.0/embed."), std::u16string::npos);
  EXPECT_EQ(kind(auth), 5);
  EXPECT_EQ(status(auth), u"401 - Unauthorized");
  EXPECT_EQ(comment(auth), u"The server may require valid authorization (via a username and password) to access "
                           u"this document. Note: The username \"alice\" was used with this request.");
  EXPECT_EQ(first("/s/401").header("authorization"), "Basic YWxpY2U6c2VjcmV0");
}

TEST_F(HttpLinkCheck, AConnectionLostAfterTheHeadersOfA200IsIgnoredAndNoted) {
  const std::u16string cut = link('a', "/cut");
  add(cut);
  run();
  EXPECT_EQ(methods("/cut"), (std::vector<std::string>{"HEAD", "GET"}));
  EXPECT_EQ(kind(cut), 4);
  EXPECT_EQ(status(cut), u"200 - OK");
  EXPECT_NE(comment(cut).find(u"Ignoring error 10053."), std::u16string::npos);
}

// A server that sends a body after the headers of its HEAD answer leaves it on the kept connection; the next link
// on that server, checked over the same pool slot right after, gets its own answer all the same.
TEST_F(HttpLinkCheck, WhatOneAnswerLeftOnItsConnectionNeverDecidesTheNextLink) {
  config->linkChecking.maxHttpLinkChecks = 1;
  const std::u16string hostile = link('a', "/headbody/300"), next = link('a', "/next/_/s/200");
  add(hostile);
  add(next);
  run();
  EXPECT_EQ(kind(hostile), 4) << u16::toUtf8(status(hostile));
  EXPECT_EQ(kind(next), 4) << u16::toUtf8(status(next));
  EXPECT_EQ(status(next), u"200 - OK");
  // Its HEAD answer was good: no GET followed.
  for (const std::string &method : methods("/next/_/s/200")) EXPECT_EQ(method, "HEAD");
}

// An answer that fails inside its headers after a good status line is a failure, named by its reason.
TEST_F(HttpLinkCheck, AFailureAfterTheStatusLineIsNoSuccess) {
  const std::u16string longLine = link('a', "/bighead/1048576"), manyLines = link('a', "/manyheads/50000");
  add(longLine);
  add(manyLines);
  run();
  for (const std::u16string &text : {longLine, manyLines}) {
    SCOPED_TRACE(u16::toUtf8(text));
    EXPECT_EQ(kind(text), 5);
    EXPECT_EQ(api.getInteger5EZW(25001, text.c_str()), 3); // bad
    EXPECT_EQ(status(text).rfind(u"[ERROR:10054] 0 - Too large response headers", 0), 0u) << u16::toUtf8(status(text));
  }
}

TEST_F(HttpLinkCheck, ASpaceInTheLinkIsSentEncodedAndNoted) {
  const std::u16string spaced = link('a', "/s/200/a b");
  add(spaced);
  run();
  EXPECT_EQ(kind(spaced), 4);
  EXPECT_EQ(methods("/s/200/a%20b"), std::vector<std::string>{"HEAD"});
  EXPECT_NE(comment(spaced).find(u"WARNING: URL contains one or more unencoded space characters."),
            std::u16string::npos);
  EXPECT_EQ(api.getInteger5EZW(25001, spaced.c_str()), 4); // good, with a note
}

TEST_F(HttpLinkCheck, SlowAnswersAreNotedAboveTheThreshold) {
  g_speed = 10; // 400 ms of the server are 4 s of the library's clock
  const std::u16string slow = link('a', "/slow/400/200/first");
  add(slow);
  run();
  const std::u16string notes = comment(slow);
  const size_t at = notes.find(u"WARNING: Response time of ");
  ASSERT_NE(at, std::u16string::npos) << u16::toUtf8(notes);
  const int64_t took = std::stoll(u16::toUtf8(notes.substr(at + 26)));
  EXPECT_GE(took, 4000);
  EXPECT_LT(took, 30000);
  EXPECT_NE(notes.find(u" ms is >=3000 ms."), std::u16string::npos);
  // A threshold of 0 switches the warning off.
  config->linkChecking.responseTimeSlowMs = 0;
  const std::u16string second = link('a', "/slow/400/200/second");
  add(second);
  run();
  EXPECT_EQ(kind(second), 4);
  EXPECT_EQ(comment(second).find(u"Response time"), std::u16string::npos);
}

TEST_F(HttpLinkCheck, ARequestPastItsTimeOutIsAbortedAndTriedOnceAsGet) {
  g_speed = 10;
  config->linkChecking.httpTimeoutSeconds = 1;
  server->closeGate("g");
  const std::u16string held = link('a', "/gate/g/200");
  add(held);
  run();
  EXPECT_EQ(kind(held), 5);
  const std::u16string text = status(held);
  ASSERT_EQ(text.rfind(u"timed out in ", 0), 0u) << u16::toUtf8(text);
  const double seconds = std::stod(u16::toUtf8(text.substr(13)));
  EXPECT_GT(seconds, 1.0);
  EXPECT_LT(seconds, 2.6);
  EXPECT_TRUE(text.ends_with(u"s"));
  EXPECT_EQ(methods("/gate/g/200"), (std::vector<std::string>{"HEAD", "GET"}));
}

TEST_F(HttpLinkCheck, AJobWhoseRequestsNeverEndGivesUpAfterItsIdleLimit) {
  server->closeGate("g");
  const std::u16string held = link('a', "/gate/g/200/idle");
  add(held);
  ASSERT_EQ(api.runJob(0, configuration, job(), 0), 0);
  ASSERT_TRUE(waitFor([&] { return !methods("/gate/g/200/idle").empty(); }));
  // The clock passes the idle limit (30 s x 3000 + 5000 ms) at once: the job drops its requests and ends.
  g_jump = 100000;
  api.getInteger3EZ(16007);
  EXPECT_EQ(api.getInteger3EZ(16002), 0);
  EXPECT_EQ(kind(held), 1);
  EXPECT_EQ(status(held), u"[not checked]");
  EXPECT_EQ(methods("/gate/g/200/idle"), std::vector<std::string>{"HEAD"});
  // The next job starts and checks.
  server->openGate("g");
  const std::u16string next = link('a', "/next/_/s/200");
  add(next);
  run();
  EXPECT_EQ(kind(next), 4);
}

TEST_F(HttpLinkCheck, CertificatesCredentialsAndRequestHeaders) {
  const std::u16string trusted = link('s', "/s/200");
  const std::u16string untrusted = link('u', "/s/200");
  // The other origin is server b under another name, so that the cookie store tells the two apart.
  const std::string away = "/away/localhost:" + std::to_string(server->port('b')) + "/s/200";
  const std::u16string elsewhere = link('a', away);
  const std::u16string plain = link('a', "/s/200/plain");
  const std::u16string anonymous = link('a', "/s/200/anonymous");
  for (const auto &text : {trusted, untrusted, elsewhere, plain, anonymous}) add(text);
  ASSERT_EQ(api.setString7(28000, 2, u"bob"), 0);
  ASSERT_EQ(api.setString7(28001, 2, u"hunter2"), 0);
  ASSERT_EQ(api.setString7(28003, 3, u"de-CH"), 0);
  ASSERT_EQ(api.setString7(28002, 4, u""), 0);
  ASSERT_EQ(api.setCookie(u"flavour=oat; Path=/", link('a', "/").c_str()), 0);
  const std::u16string otherOrigin = u16::fromUtf8("http://localhost:" + std::to_string(server->port('b')) + "/");
  ASSERT_EQ(api.setCookie(u"hop=b; Path=/", otherOrigin.c_str()), 0);
  run();

  EXPECT_EQ(kind(trusted), 4);
  EXPECT_EQ(status(trusted), u"200 - OK");
  EXPECT_EQ(comment(trusted), u"");
  EXPECT_EQ(kind(untrusted), 5);
  EXPECT_EQ(status(untrusted).rfind(u"[ERROR:20001] 0 - SSL certificate problem", 0), 0u)
      << u16::toUtf8(status(untrusted));
  const auto log = server->log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const LoggedRequest &r) { return r.server == 'u'; }), 0);

  // The credentials go to the link's own origin only.
  EXPECT_EQ(kind(elsewhere), 4);
  EXPECT_TRUE(first(away).has("authorization"));
  ASSERT_EQ(methods("/s/200", 'b'), std::vector<std::string>{"HEAD"});
  // Each hop gets the cookies of its own URL.
  EXPECT_EQ(first(away).header("cookie"), "flavour=oat");
  for (const LoggedRequest &request : log)
    if (request.server == 'b') {
      EXPECT_FALSE(request.has("authorization"));
      EXPECT_EQ(request.header("cookie"), "hop=b");
    }

  const LoggedRequest sent = first("/s/200/plain");
  EXPECT_EQ(sent.header("accept-language"), "de-CH");
  EXPECT_EQ(sent.header("cookie"), "flavour=oat");
  EXPECT_EQ(sent.header("user-agent"), "Brindle/26.0200 (+https://www.tarnwickworks.example/)");
  const LoggedRequest unnamed = first("/s/200/anonymous");
  EXPECT_TRUE(unnamed.has("user-agent"));
  EXPECT_EQ(unnamed.header("user-agent"), "");
}

TEST_F(HttpLinkCheck, ThePoolBoundsTheRequestsAndAStopAbortsThem) {
  config->linkChecking.maxHttpLinkChecks = 15;
  server->closeGate("g");
  std::vector<std::u16string> links;
  for (int i = 0; i < 40; ++i) links.push_back(link('a', "/gate/g/200/" + std::to_string(i)));
  for (const auto &text : links) add(text);
  ASSERT_EQ(api.runJob(0, configuration, job(), 0), 0);
  ASSERT_TRUE(waitFor([&] { return server->inflight() == 15; }));
  ASSERT_EQ(api.setFlag2(26000, 0x1, 1), 0);
  api.getInteger3EZ(16007);
  EXPECT_EQ(api.getInteger3EZ(16002), 0);
  EXPECT_EQ(server->peak(), 15);
  int aborted = 0;
  for (const auto &text : links) {
    EXPECT_EQ(kind(text), 1);
    if (flags(text) & recheckFlag) ++aborted;
  }
  EXPECT_EQ(aborted, 40 - 1); // the link that waited for a slot went back to the queue
  // The next job checks them all, never more than 15 at once. The server counts the aborted requests until their
  // answers are written: the second job's peak starts when they are gone.
  server->openGate("g");
  ASSERT_TRUE(waitFor([&] { return server->inflight() == 0; }));
  server->reset();
  ASSERT_EQ(api.setFlag2(26000, 0x1, 0), 0);
  for (const auto &text : links) add(text);
  run();
  for (const auto &text : links) EXPECT_EQ(kind(text), 4) << u16::toUtf8(text);
  EXPECT_LE(server->peak(), 15);
}

TEST_F(HttpLinkCheck, AGoodResponseIsJudgedByTheMediaTypeItDelivered) {
  constexpr uint32_t usedAsScript = 1u << 13; // set by the host on the link
  const struct {
    const char *path;
    bool script;
    int64_t kind;
    const char16_t *status;
    const char16_t *note; // first in the comment; empty: none
  } cases[] = {
      {"/type/text/plain/app.js", true, 5, u"Bad Media Type",
       u"Expected a JavaScript media type like \"text/javascript\" but got \"text/plain\" instead (link was used as a "
       u"JavaScript source)."},
      {"/type/text/javascript/app.js", true, 4, u"200 - OK", u""},
      {"/type/application/octet-stream/x.js", false, 4, u"Check Media Type",
       u"Expected a JavaScript media type like \"text/javascript\" but got \"application/octet-stream\" instead."},
      {"/type/application/octet-stream/font.woff2", false, 4, u"Check Media Type",
       u"Expected media type \"font/woff2\" (recommended) or \"application/font-woff2\" but got "
       u"\"application/octet-stream\" instead."},
      {"/type/image/jpg/photo.jpg", false, 5, u"Bad Media Type",
       u"Media type \"image/jpg\" is incorrect, use \"image/jpeg\" instead."},
      {"/type/text/json/data.json", false, 4, u"Unofficial Media Type",
       u"Media type \"text/json\" is unofficial, \"application/json\" is recommended instead."},
      {"/type/application/javascript/lib.js", false, 4, u"200 - OK",
       u"HTML5 recommends media type \"text/javascript\" instead of \"application/javascript\"."},
  };
  for (const auto &c : cases) {
    const int64_t index = api.getInteger3EZ(16001);
    add(link('a', c.path));
    if (c.script) {
      ASSERT_EQ(api.setFlag6(39000, index, usedAsScript, 1), 0);
    }
  }
  run();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    const std::u16string text = link('a', c.path);
    EXPECT_EQ(kind(text), c.kind);
    EXPECT_EQ(status(text), c.status);
    // The note leads the comment; a bad result gets no warnings after it, a good one the http warning.
    const std::u16string note = c.note;
    const std::u16string expected = c.kind == 5 ? note : note.empty() ? httpWarning : note + u" " + httpWarning;
    EXPECT_EQ(comment(text), expected);
    // A bad media type is no reason to ask again: one request, a GET for the image (read for its size).
    const bool image = std::string(c.path).ends_with(".jpg");
    EXPECT_EQ(methods(c.path), std::vector<std::string>{image ? "GET" : "HEAD"});
  }
}

// An image link is checked with one GET request whose body is read only as far as the image's header needs: a good
// answer gives the link its pixel size, which the host reads back by the link's address (25004 to 25006).
TEST_F(HttpLinkCheck, AnImageLinkGetsItsPixelSizeFromTheStartOfItsBody) {
  const struct {
    const char *path;
    int64_t width, height; // -1: none known
    const char *method;
  } cases[] = {
      {"/img/png/20/30/0/a.png", 20, 30, "GET"},
      {"/img/gif/7/9/0/a.gif", 7, 9, "GET"},
      {"/img/webp/640/480/0/a.webp", 640, 480, "GET"},
      {"/img/jpeg/300/200/0/a.jpg", 300, 200, "GET"},
      // The frame header of a JPEG file behind 100 KB of metadata: read over several pieces of the body.
      {"/img/jpeg/30/40/100000/b.jpeg", 30, 40, "GET"},
      // Behind 1 MB of metadata it lies past what is read: no size, and the link is still good.
      {"/img/jpeg/31/41/1000000/c.jpg", -1, -1, "GET"},
      // The root element of an SVG document, in pixels, also behind 100 KB of prologue.
      {"/img/svg/120/80/0/a.svg", 120, 80, "GET"},
      {"/img/svg/121/81/100000/b.svg", 121, 81, "GET"},
      // A header followed by 20 MB: the transfer ends after the header.
      {"/img/png/50/60/20000000/long.png", 50, 60, "GET"},
      // A 404 image: bad at once, not asked again.
      {"/s/404/x.png", -1, -1, "GET"},
      // An image whose address names no image file is checked with HEAD, and its size stays unknown.
      {"/img/png/20/30/0/image", -1, -1, "HEAD"},
  };
  for (const auto &c : cases) add(link('a', c.path));
  run();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    const std::u16string text = link('a', c.path);
    EXPECT_EQ(kind(text), c.path[1] == 's' ? 5 : 4) << u16::toUtf8(status(text));
    EXPECT_EQ(api.getInteger5EZW(25004, text.c_str()), c.width >= 0 ? 1 : 0);
    EXPECT_EQ(api.getInteger5EZW(25005, text.c_str()), c.width);
    EXPECT_EQ(api.getInteger5EZW(25006, text.c_str()), c.height);
    EXPECT_EQ(methods(c.path), std::vector<std::string>{c.method});
  }
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(HttpLinkCheck, TheLinksOfALinkHeaderAreRecordedByAValidationAndCheckedByALaterJob) {
  loadDefaultConfiguration();
  const std::u16string preload = link('a', "/preload/_/s/200");
  const std::u16string next = link('a', "/next/_/s/204");
  const int64_t validation = api.getNewHandle(2);
  ASSERT_GE(validation, 0);
  const std::u16string header = u"Link: <" + preload + u">; rel=\"preload\", <" + next + u">; rel=\"next\"";
  ASSERT_EQ(api.setString(validation, 8009, header.c_str()), 0);
  for (const char16_t *line : {u"<!DOCTYPE html>", u"<html lang=\"en\">", u"<head><title>Page</title></head>",
                               u"<body><p>Text.</p></body>", u"</html>"})
    api.setString(validation, 8002, line);
  api.setInteger(validation, 5001, 6);
  const int64_t result = api.runJob(0, configuration, validation, 0);
  ASSERT_GE(result, 0);
  const std::vector<std::u16string> recorded = textcheck::linkArray(api, result, u"links");
  EXPECT_EQ(recorded, (std::vector<std::u16string>{preload, next}));
  EXPECT_EQ(textcheck::linkArray(api, result, u"linkstypes"),
            (std::vector<std::u16string>{u"HTTP Link Header", u"HTTP Link Header"}));
  api.freeHandle(result, 0);
  api.freeHandle(validation, 0);
  // The host hands the recorded links to a link-check job.
  for (const std::u16string &text : recorded) add(text);
  run();
  EXPECT_EQ(methods("/preload/_/s/200"), std::vector<std::string>{"HEAD"});
  EXPECT_EQ(methods("/next/_/s/204"), std::vector<std::string>{"HEAD"});
  EXPECT_EQ(kind(preload), 4);
  EXPECT_EQ(status(preload), u"200 - OK");
  EXPECT_EQ(kind(next), 4);
  EXPECT_EQ(status(next), u"204 - No Content");
}

TEST_F(HttpLinkCheck, OfflineModeSendsNothing) {
  config->network.networkFlags |= 0x20000;
  const std::u16string text = link('a', "/s/200/offline");
  add(text);
  run();
  EXPECT_EQ(comment(text), u"In offline mode.");
  EXPECT_EQ(kind(text), 1);
  EXPECT_NE(flags(text) & (1 << 18), 0);
  EXPECT_TRUE(server->log().empty());
}

TEST_F(HttpLinkCheck, TheUserProgramMayChangeTheResult) {
  const struct {
    const char *program;
    int64_t kind;
    const char16_t *status;
  } cases[] = {
      {"$olc_statusint = \"5\"; $olc_statusstring = \"Refused by policy\";", 5, u"Refused by policy"},
      {"unset($olc_statusint); $olc_statusstring = \"Looked at\";", 4, u"Looked at"},
  };
  int n = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.program);
    const std::string folder = testenv::freshDir("program");
    const std::string functions = folder + "/functions.txt";
    testenv::writeFile(functions, std::string("function onLinkChecked_HTTP() { ") + c.program + " }\n");
    ASSERT_EQ(api.setString(configuration, 7100, u16::fromUtf8(functions).c_str()), 0);
    loadDefaultConfiguration();
    const std::u16string text = link('a', "/s/200/program" + std::to_string(n++));
    add(text);
    run();
    EXPECT_EQ(kind(text), c.kind);
    EXPECT_EQ(status(text), c.status);
  }
}

} // namespace
