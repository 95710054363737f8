// The request options a URL target carries of its own (the array of the addTarget() built-in), HTTPS peers the test
// CA did not sign, servers that never answer, and answers that break the protocol: each fails its target with a line
// and the run goes on.
#include "platform/http_client.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"
#include "wizard/core/job_on_targets.h"
#include "wizard/core/loopback_run_test.h"
#include "wizard/core/request_options.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/wizard_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

using wizardtest::JobOnTargets;
using wizardtest::loadedEngine;
using wizardtest::ScriptedHooks;

// An options array of named members.
std::shared_ptr<const HookValue> options(std::vector<std::pair<std::u16string, HookValue>> members) {
  // Each name becomes the key of its value, and the order of the members is kept. The result is a
  // shared constant array, so a target can hold it after the caller's list is gone.
  std::vector<HookValue> elements;
  for (auto &[name, value] : members) {
    value.key = name;
    elements.push_back(std::move(value));
  }
  return std::make_shared<const HookValue>(HookValue::ofArray(std::move(elements)));
}

TEST(TargetRequestOptions, EachOptionSetsItsPartOfTheRequest) {
  BatchWizTargetClass target(nullptr);
  http::Request request;
  request.agent = "default agent";
  request.http11 = true;
  applyTargetRequestOptions(target, request); // no options: nothing changes
  EXPECT_EQ(request.agent, "default agent");
  EXPECT_FALSE(request.settings.sendStream);

  // The method is matched without regard to case, as "Post" shows. With no sendstring a POST still
  // gets a stream, an empty one, and the form content type as its default. The integer proxy port
  // 3128 arrives in the settings as the text "3128".
  target.requestOptions = options({{u"method", HookValue::ofText(u"Post")},
                                   {u"requestver", HookValue::ofText(u"1.0")},
                                   {u"useragent", HookValue::ofText(u"Checker/2")},
                                   {u"acceptlanguage", HookValue::ofText(u"de")},
                                   {u"proxy", HookValue::ofText(u"127.0.0.1")},
                                   {u"proxyport", HookValue::ofInteger(3128)},
                                   {u"proxyusername", HookValue::ofText(u"p")},
                                   {u"proxypassword", HookValue::ofText(u"q")}});
  applyTargetRequestOptions(target, request);
  // The stream is dereferenced on the next line, so the test has to stop here if there is none.
  ASSERT_TRUE(request.settings.sendStream);
  EXPECT_EQ(*request.settings.sendStream, "");
  EXPECT_EQ(request.settings.contentTypePost, u"application/x-www-form-urlencoded");
  EXPECT_FALSE(request.http11);
  EXPECT_EQ(request.agent, "Checker/2");
  EXPECT_EQ(request.acceptLanguage, "de");
  EXPECT_EQ(request.settings.proxy, u"127.0.0.1");
  EXPECT_EQ(request.settings.proxyPort, u"3128");
  EXPECT_EQ(request.settings.proxyUsername, u"p");
  EXPECT_EQ(request.settings.proxyPassword, u"q");

  http::Request sent;
  // With sendstring and postcontenttype given, both defaults of the POST above are replaced.
  target.requestOptions = options({{u"method", HookValue::ofText(u"POST")},
                                   {u"sendstring", HookValue::ofText(u"a=1")},
                                   {u"postcontenttype", HookValue::ofText(u"text/plain")},
                                   {u"requestver", HookValue::ofText(u"2")}});
  sent.http11 = true;
  applyTargetRequestOptions(target, sent);
  EXPECT_EQ(*sent.settings.sendStream, "a=1");
  EXPECT_EQ(sent.settings.contentTypePost, u"text/plain");
  EXPECT_TRUE(sent.http11) << "a version other than 1.0 and 1.1 leaves it";

  http::Request got;
  // A sendstring alone does not make a request a POST: with the method "get" it is dropped and no
  // stream is set.
  target.requestOptions = options({{u"method", HookValue::ofText(u"get")}, {u"sendstring", HookValue::ofText(u"x")}});
  applyTargetRequestOptions(target, got);
  EXPECT_FALSE(got.settings.sendStream);

  EXPECT_FALSE(targetRefusesDefaultCookies(target));
  target.requestOptions = options({{u"nodefaultcookies", HookValue::ofInteger(1)}});
  EXPECT_TRUE(targetRefusesDefaultCookies(target));
  target.requestOptions = options({{u"nodefaultcookies", HookValue::ofText(u"1")}});
  EXPECT_FALSE(targetRefusesDefaultCookies(target)) << "only an integer counts";
}

class RequestOptionsRun : public wizardtest::LoopbackRunTest {
protected:
  static void SetUpTestSuite() { startServers("request-options"); }
  // Whatever is written under files/ in the suite's folder is what the server gives out under
  // /file/, so "page.html" is fetched as /file/page.html.
  static std::string serve(const std::string &name, const std::string &content) {
    const std::string path = *folder + "/files/" + name;
    testenv::writeFile(path, content);
    return path;
  }
};

const char *const page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>P</title>\n"
                         "</head>\n<body>\n<p>Fine.</p>\n</body>\n</html>\n";

TEST_F(RequestOptionsRun, TheOptionsReachTheServer) {
  serve("page.html", page);
  loadedEngine().api.QNBSetCookie(nullptr, u"*");
  // A cookie of the server in the engine's store, for every request to it.
  const std::u16string cookieUrl = u16::fromUtf8(server->url('a', "/"));
  loadedEngine().api.QNBSetCookie(u"held=1; Path=/", cookieUrl.c_str());
  ScriptedHooks hooks;
  // The hook changes nothing and only counts, so the cookie header seen by the server is the one
  // the engine's store supplies.
  int sendingCalls = 0;
  hooks.functions[u"onCookieSending"] = [&](HookVariables &) { ++sendingCalls; };
  JobOnTargets run;
  run.job.hooks = &hooks;
  run.job.functionsLoaded = true;
  struct Case {
    std::string url;
    std::shared_ptr<const HookValue> options;
  };
  // The target's own address names port 1 of the loopback host, where this test starts nothing.
  // The target can therefore only be validated if its request really goes to the proxy, which is
  // the test server's 'b' port.
  const std::string direct = "http://127.0.0.1:1/through/the/proxy";
  // The query strings keep the requests for the same page apart in the server's log. The null
  // options are the control case, showing the default agent and the stored cookie. The proxy port
  // is given as text here, while the test above gives it as an integer.
  const Case cases[] = {
      {server->url('a', "/echo"), options({{u"method", HookValue::ofText(u"POST")}})},
      {server->url('a', "/file/page.html?agent"), options({{u"useragent", HookValue::ofText(u"Checker/2")}})},
      {server->url('a', "/file/page.html?plain"), nullptr},
      {server->url('a', "/file/page.html?nocookies"), options({{u"nodefaultcookies", HookValue::ofInteger(1)}})},
      {direct, options({{u"proxy", HookValue::ofText(u"127.0.0.1")},
                        {u"proxyport", HookValue::ofText(u16::fromUtf8(std::to_string(server->port('b'))))}})},
  };
  for (const Case &c : cases) {
    BatchWizTargetClass *target = run.add(c.url, inserthow::url);
    ASSERT_NE(target, nullptr) << c.url;
    // The options are attached after the target is added and before the run, which reads them when
    // it builds the request.
    target->requestOptions = c.options;
  }
  run.run();
  const std::string transcript = run.sink.dump();
  std::map<std::string, testhttp::LoggedRequest> seen;
  // The key is the server's letter followed by the request path, such as "a/echo". A later request
  // with the same key replaces the earlier one. A proxy is asked for the whole address, so that
  // request is found under "b" followed by the full http address.
  for (const testhttp::LoggedRequest &request : server->log()) seen[std::string(1, request.server) + request.path] = request;
  // The presence is checked first because operator[] below would create an empty entry for a
  // missing key.
  ASSERT_TRUE(seen.count("a/echo")) << transcript;
  EXPECT_EQ(seen["a/echo"].method, "POST");
  EXPECT_EQ(seen["a/echo"].header("content-type"), "application/x-www-form-urlencoded");
  // The empty stream of a POST without sendstring is announced as a body of length zero, not left
  // out.
  EXPECT_EQ(seen["a/echo"].header("content-length"), "0");
  EXPECT_EQ(seen["a/file/page.html?agent"].header("user-agent"), "Checker/2");
  EXPECT_FALSE(seen["a/file/page.html?plain"].header("user-agent").empty()) << "the default agent is never empty";
  EXPECT_EQ(seen["a/file/page.html?plain"].header("cookie"), "held=1");
  EXPECT_FALSE(seen["a/file/page.html?nocookies"].has("cookie")) << transcript;
  EXPECT_TRUE(seen.count("b" + direct)) << "the proxy got the request for the address\n" << transcript;
  // Five targets are requested and the one with nodefaultcookies skips the hook, which leaves 4.
  EXPECT_EQ(sendingCalls, 4) << "onCookieSending is not asked for the target without the engine's cookies";
  // The line break before the number keeps a count such as 15 from matching.
  EXPECT_NE(transcript.find("\n5 target(s) validated."), std::string::npos) << transcript;
}

// A clock that moves on 300 ms at each reading, so that the run's time-out passes without waiting for it.
std::atomic<uint64_t> g_ticks{0};
// Every call returns a new value, so four readings already cover 1200 ms. The counter is atomic,
// so readings on different threads never get the same value.
uint64_t hurriedTick() { return g_ticks += 300; }

TEST_F(RequestOptionsRun, HttpsPeersOfAnotherAuthorityAndSilentServersFailTheirTarget) {
  serve("page.html", page);
  // The test server's authority becomes the one that peers are checked against. The good address
  // passes that check, while the untrusted one presents a certificate of another authority.
  http::setCaFile(server->caFile());
  sysclock::setTickSource(&hurriedTick);
  // The gate has to be closed before the run starts, or the silent address would be answered.
  server->closeGate("silent");
  JobOnTargets run;
  run.options.urltimeout = 1;
  const std::string untrusted = server->url('u', "/file/page.html");
  const std::string silent = server->url('a', "/gate/silent/200");
  const std::string good = server->url('s', "/file/page.html");
  for (const std::string &url : {untrusted, silent, good}) ASSERT_NE(run.add(url, inserthow::url), nullptr);
  run.run();
  // The gate is opened and the clock and authority are put back before the checks below, because a
  // failing ASSERT leaves the test at once and these settings would carry over to later tests.
  server->openGate("silent");
  sysclock::setTickSource(nullptr);
  http::setCaFile({});
  const std::string transcript = run.sink.dump();
  // Only the good address counts as validated, which shows that the two failures did not end the
  // run.
  EXPECT_NE(transcript.find("\n1 target(s) validated."), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("A timeout occurred"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find(untrusted), std::string::npos);
  for (const std::string &url : {untrusted, silent}) {
    const BatchWizTargetClass *target = run.target(url);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->errors, -1) << url << " was not validated";
  }
}

TEST_F(RequestOptionsRun, AnswersThatBreakTheProtocolFailTheirTarget) {
  JobOnTargets run;
  // Each address makes the server answer in a different malformed way, and all of them go into one
  // run, so a failure that stopped the run would show in the targets after it.
  const std::vector<std::string> urls = {server->url('a', "/cut"), server->url('a', "/bighead/200000"),
                                         server->url('a', "/manyheads/20000"), server->url('a', "/badstatus")};
  for (const std::string &url : urls) ASSERT_NE(run.add(url, inserthow::url), nullptr) << url;
  run.run();
  const std::string transcript = run.sink.dump();
  for (const std::string &url : urls) {
    const BatchWizTargetClass *target = run.target(url);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->errors, -1) << url << "\n" << transcript;
  }
  // The closing line proves that the run reached its end, and the loop below that each failure was
  // reported with its own address.
  EXPECT_NE(transcript.find("Processing complete."), std::string::npos) << transcript;
  for (const std::string &url : urls)
    EXPECT_NE(transcript.find("An error occurred for the request \"" + url + "\""), std::string::npos) << url;
}

TEST(RequestOptionsAdding, AnAddressWithoutHostIsRefused) {
  BatchWizClass wizard;
  wizard.setDefaults();
  BatchWizTargetList list;
  // The upper-case scheme shows that it is recognised whatever its case. There is no job here, so
  // the options come from the wizard argument, and a refused address leaves the list untouched.
  for (const char16_t *text : {u"http://", u"https://", u"HTTP://"}) {
    StrStore address(text);
    EXPECT_EQ(insertTarget(nullptr, &list, &address, nullptr, inserthow::url, &wizard), nullptr)
        << u16::toUtf8(text);
  }
  EXPECT_EQ(list.size(), 0u);
}

} // namespace
