// URL targets of Batch Wizard runs without a window, downloaded from the loopback servers of tests/support and
// validated by the engine library that ./run loads with the compiled default configuration: the progress lines of
// requests, redirects, failures and retries, the counts against the same documents as files, and cookies.
#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/job_on_targets.h"
#include "wizard/core/job_run.h"
#include "wizard/core/loaded_engine.h"
#include "wizard/core/loopback_run_test.h"
#include "wizard/core/url_downloads.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/wizard_test_support.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using testhttp::HttpTestServer;
using wizardtest::JobOnTargets;
using wizardtest::LoopbackRunTest;
using wizardtest::loadedEngine;
using wizardtest::RecordingSink;
using wizardtest::ScriptedHooks;

// Each reading is the same, so a time span computed from two ticks comes out as 0 and does not
// vary between runs.
uint64_t fixedTick() { return 1000; }

std::u16string wide(const std::string &text) { return u16::fromUtf8(text); }
// The note that ends the lines of a request: a job's target names the list's target it was copied from.
std::u16string rootNote(const std::string &url) { return u" The original (root) target is \"" + wide(url) + u"\"."; }

// Has an unclosed i element, an obsolete align attribute and an unclosed table cell. The tests do
// not fix the number of findings; they compare the count with that of the same text validated as a
// file.
const char *const badPage =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Bad</title>\n"
    "</head>\n<body>\n<p>Unclosed <i>italic</p>\n<p align=\"center\">Aligned</p>\n"
    "<table><tr><td>x</tr></table>\n</body>\n</html>\n";
const char *const goodPage =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Good</title>\n"
    "</head>\n<body>\n<p>Fine.</p>\n</body>\n</html>\n";
// Holds an unknown property name and a margin with five values where CSS allows up to four.
const char *const badSheet = "p { colr: red; margin: 1px 2px 3px 4px 5px; }\n";

// The servers are started once for the suite and shared by its tests, while the fixed tick source
// is installed and removed around each test. Requests reach the server's log from whole runs, so
// tests pick out their own by path.
class UrlTargetsTest : public LoopbackRunTest {
protected:
  static void SetUpTestSuite() { startServers("url-targets"); }
  void SetUp() override {
    LoopbackRunTest::SetUp();
    sysclock::setTickSource(&fixedTick);
  }
  // Passing null takes the fixed source out again, otherwise the clock would stand still for tests
  // that run later in the same process.
  void TearDown() override {
    LoopbackRunTest::TearDown();
    sysclock::setTickSource(nullptr);
  }

  // Writes a file that the servers answer at /file/NAME and that a file target can name; its path.
  static std::string serve(const std::string &name, const std::string &content) {
    // Writing the same name again replaces the content, so several tests can serve their own
    // good.html.
    const std::string path = *folder + "/files/" + name;
    testenv::writeFile(path, content);
    return path;
  }

  // The errors and warnings of the files as file targets of one run.
  static std::vector<std::pair<int64_t, int64_t>> fileCounts(const std::vector<std::string> &paths) {
    // A separate run over local files supplies the expected numbers. The result follows the order
    // of the paths, and callers rely on that when they index it.
    JobOnTargets local;
    for (const std::string &path : paths) local.add(path, inserthow::file);
    local.run();
    std::vector<std::pair<int64_t, int64_t>> counts;
    for (const std::string &path : paths) {
      const BatchWizTargetClass *target = local.target(path);
      // -2 marks a path with no target in the list, which keeps it apart from the -1 that a target
      // holds when it was not validated.
      counts.emplace_back(target ? target->errors : -2, target ? target->warnings : -2);
    }
    return counts;
  }

};

TEST_F(UrlTargetsTest, DownloadedDocumentsAreValidatedAsTheirFilesAre) {
  const std::string badFile = serve("bad.html", badPage);
  const std::string spacedFile = serve("a b.html", badPage);
  const std::string goodFile = serve("good.html", goodPage);
  const std::string sheetFile = serve("sheet.css", badSheet);
  const std::string bad = server->url('a', "/file/bad.html");
  const std::string spaced = server->url('a', "/file/a b.html");
  const std::string sheet = server->url('a', "/file/sheet.css");
  const std::string good = server->url('b', "/file/good.html");
  const std::string moved =
      server->url('a', "/away/127.0.0.1:" + std::to_string(server->port('b')) + "/file/good.html");
  JobOnTargets web;
  web.options.flags2 &= ~bwflags2::verbosityMinimum;
  for (const std::string &url : {bad, spaced, sheet, moved}) ASSERT_NE(web.add(url, inserthow::url), nullptr) << url;
  web.run();
  const std::string transcript = web.sink.dump();

  EXPECT_TRUE(web.sink.has(u"Initiating HTTP/HTTPS downloads for URL targets...")) << transcript;
  EXPECT_TRUE(web.sink.has(u"Requested: \"" + wide(bad) + u"\".")) << transcript;
  // The job's copy of a target holds its address made normal, spaces encoded.
  EXPECT_TRUE(web.sink.has(u"Requested: \"" + wide(server->url('a', "/file/a%20b.html")) + u"\".")) << transcript;
  EXPECT_TRUE(web.sink.has(u"Initiated a total of 4 URL download(s).")) << transcript;
  EXPECT_TRUE(web.sink.has(u"Waiting for all (if any) HTTP/HTTPS downloads to finish...")) << transcript;
  EXPECT_TRUE(web.sink.has(u"The request for \"" + wide(moved) + u"\" was redirected to \"" + wide(good) + u"\"." +
                           rootNote(moved)))
      << transcript;
  EXPECT_TRUE(web.sink.has(u"Completed request for \"" + wide(bad) + u"\". Status: 200, Reason: OK.")) << transcript;
  EXPECT_TRUE(web.sink.has(u"4 target(s) validated.")) << transcript;

  // Each document counts as its file does, with the findings of its response's header lines (those of a clean
  // document of its media type from the same servers); the style sheet is validated as one by its media type.
  const auto files = fileCounts({badFile, spacedFile, sheetFile, goodFile});
  const std::string cleanPage = server->url('a', "/file/good.html");
  serve("clean.css", "p { color: red; }\n");
  const std::string cleanSheet = server->url('a', "/file/clean.css");
  // A run of its own, so that these two targets do not change the totals checked in the first
  // transcript.
  JobOnTargets clean;
  for (const std::string &url : {cleanPage, cleanSheet}) ASSERT_NE(clean.add(url, inserthow::url), nullptr) << url;
  clean.run();
  ASSERT_NE(clean.target(cleanPage), nullptr);
  ASSERT_NE(clean.target(cleanSheet), nullptr);
  // No errors on a clean page means that the header lines add warnings alone. That is why errors
  // are compared directly further down, while warnings get an allowance.
  EXPECT_EQ(clean.target(cleanPage)->errors, 0) << clean.sink.dump();
  EXPECT_EQ(clean.target(cleanSheet)->errors, 0) << clean.sink.dump();
  EXPECT_GT(clean.target(cleanPage)->warnings, 0) << clean.sink.dump();
  // The allowance for each entry of urls: the third is the style sheet and takes the clean sheet's
  // warnings, the others take the clean page's. If a file gave 3 warnings and the clean page 2,
  // the downloaded target would have to show 5.
  const int64_t headerWarnings[] = {clean.target(cleanPage)->warnings, clean.target(cleanPage)->warnings,
                                    clean.target(cleanSheet)->warnings, clean.target(cleanPage)->warnings};
  const std::string urls[] = {bad, spaced, sheet, moved};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(urls[i]);
    const BatchWizTargetClass *target = web.target(urls[i]);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(std::make_pair(target->errors, target->warnings),
              std::make_pair(files[i].first, files[i].second + headerWarnings[i]))
        << transcript;
  }
  // Without findings in the bad documents the comparison above could pass as 0 against 0.
  EXPECT_GT(files[0].first, 0);
  EXPECT_GT(files[2].first, 0);
  // The clean page must have no findings as a file, or its own warnings would be mistaken for
  // header warnings and counted twice.
  EXPECT_EQ(files[3], std::make_pair(int64_t{0}, int64_t{0}));
  // The same style text in an .html file gives a different count, so the match above could not
  // have come from validating the sheet as a page.
  EXPECT_NE(files[2], fileCounts({serve("sheet-as-page.html", badSheet)})[0]);
}

// A loopback port that nothing listens on: one the system gave a socket that is closed again.
int closedPort() {
  // The address is zeroed and its port left at 0, so bind lets the system choose a free port and
  // getsockname reads back which one. Since listen is not called and the socket is closed, a
  // connection to that port is refused. If a step fails, the initial 9 is returned.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 9;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

// A connection that nothing accepts is named in words, not by another system's error number.
TEST_F(UrlTargetsTest, ARefusedConnectionIsNamedInWords) {
  const int closed = closedPort();
  const std::string refused = "http://127.0.0.1:" + std::to_string(closed) + "/page.html";
  JobOnTargets web;
  ASSERT_NE(web.add(refused, inserthow::url), nullptr);
  web.run();
  bool named = false;
  // Each line is compared from its start up to "Reason: ", which leaves the wording of the reason
  // open.
  for (const std::u16string &line : web.sink.texts())
    named = named || (line.find(u"An error occurred for the request \"" + wide(refused) + u"\". Failed Count: 1, "
                                u"Error: connection refused, Status: 0, Reason: ") == 0);
  EXPECT_TRUE(named) << web.sink.dump();
  EXPECT_EQ(web.sink.dump().find("10061"), std::string::npos) << web.sink.dump();
}

TEST_F(UrlTargetsTest, FailedRequestsAreRetriedOnlyWhenWorthIt) {
  const std::string missing = server->url('a', "/s/404");
  const std::string broken = server->url('a', "/s/500");
  // One byte more than the limit of 25000000 that the failure line names.
  const std::string tooLarge = server->url('a', "/body/25000001");
  JobOnTargets web;
  for (const std::string &url : {missing, broken, tooLarge}) ASSERT_NE(web.add(url, inserthow::url), nullptr);
  web.run();
  const std::string transcript = web.sink.dump();

  EXPECT_TRUE(web.sink.has(u"An error occurred for the request \"" + wide(missing) +
                           u"\". Failed Count: 1, Error: 0, Status: 404, Reason: Not Found. This target will not be "
                           u"processed (tried 1 time)." +
                           rootNote(missing)))
      << transcript;
  // The first two failures announce a retry. The third, checked after the loop, reports that the
  // target is given up, so three tries are made in all.
  for (int attempt = 1; attempt <= 2; ++attempt)
    EXPECT_TRUE(web.sink.has(
        u"An error occurred for the request \"" + wide(broken) + u"\". Failed Count: " + wide(std::to_string(attempt)) +
        u", Error: 0, Status: 500, Reason: Internal Server Error. Will retry up to 3 times." + rootNote(broken)))
        << transcript;
  EXPECT_TRUE(web.sink.has(u"An error occurred for the request \"" + wide(broken) +
                           u"\". Failed Count: 3, Error: 0, Status: 500, Reason: Internal Server Error. This target "
                           u"will not be processed (tried 3 times)." +
                           rootNote(broken)))
      << transcript;
  EXPECT_TRUE(web.sink.has(u"Requested (Try #3): \"" + wide(broken) + u"\".")) << transcript;
  // The status is 200 because the server answered normally. The failure arises from the length of
  // the body, and it is final after one try, like the 404.
  EXPECT_TRUE(web.sink.has(u"An error occurred for the request \"" + wide(tooLarge) +
                           u"\". Failed Count: 1, Error: 20005, Status: 200, Reason: Response body longer than the "
                           u"limit of 25000000 bytes. This target will not be processed (tried 1 time)." +
                           rootNote(tooLarge)))
      << transcript;
  // Counts what really reached the server, since the progress lines alone could claim retries that
  // were not sent. Each comparison adds 0 or 1.
  size_t brokenRequests = 0;
  for (const testhttp::LoggedRequest &request : server->log()) brokenRequests += request.path == "/s/500";
  EXPECT_EQ(brokenRequests, 3u);
  for (const std::string &url : {missing, broken, tooLarge}) {
    const BatchWizTargetClass *target = web.target(url);
    ASSERT_NE(target, nullptr);
    // A target whose download failed keeps -1, which differs from 0, the count of a document
    // validated without errors.
    EXPECT_EQ(target->errors, -1) << url;
  }
  EXPECT_TRUE(web.sink.has(u"0 target(s) validated.")) << transcript;
}

TEST_F(UrlTargetsTest, CookiesGoThroughTheEngineAndTheUserFunctions) {
  // Each case makes two runs: the first receives a cookie named after the case, the second
  // requests a page, and the Cookie header of that second request is the result.
  struct Case {
    const char *name;
    std::function<void(HookVariables &)> received; // onCookieReceived; none: no function
    std::function<void(HookVariables &)> sending;  // onCookieSending
    std::string expected;                          // the Cookie header of the next request, "" for none
  };
  // "refused" drops the cookie on arrival and "withheld" when it is about to be sent, so both
  // expect an empty header. "changed" replaces the received data, and the next request must carry
  // the replacement and not the server's own cookie.
  const Case cases[] = {
      {"kept", nullptr, nullptr, "kept=1"},
      {"refused", [](HookVariables &v) { v.set(u"ocr_accept", HookValue::ofInteger(0)); }, nullptr, ""},
      {"changed", [](HookVariables &v) { v.set(u"ocr_data", HookValue::ofText(u"changed=2; Path=/")); }, nullptr,
       "changed=2"},
      {"withheld", nullptr, [](HookVariables &v) { v.set(u"ocs_accept", HookValue::ofInteger(0)); }, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Every cookie of the engine's store is forgotten first.
    loadedEngine().api.QNBSetCookie(nullptr, u"*");
    // Declared ahead of both jobs because they hold a plain pointer to it, and so it outlives
    // them.
    ScriptedHooks hooks;
    // A function is registered when the case has one, so the others run with no entry for that
    // name instead of an empty one.
    if (c.received) hooks.functions[u"onCookieReceived"] = c.received;
    if (c.sending) hooks.functions[u"onCookieSending"] = c.sending;
    JobOnTargets first;
    first.job.hooks = &hooks;
    first.job.functionsLoaded = true;
    first.add(server->url('a', std::string("/setcookie/") + c.name + "/1"), inserthow::url);
    first.run();
    // A new job with its own list, so the cookie can carry over through the engine's store and not
    // through anything in the first job.
    JobOnTargets second;
    second.job.hooks = &hooks;
    second.job.functionsLoaded = true;
    second.add(server->url('a', std::string("/file/good.html?") + c.name), inserthow::url);
    serve("good.html", goodPage);
    second.run();
    // Tells a request without a cookie, which yields "", from a page that was not requested at
    // all. If several requests match, the last one counts.
    std::string cookie = "(no request)";
    for (const testhttp::LoggedRequest &request : server->log())
      if (request.path.rfind("/file/good.html", 0) == 0) cookie = request.header("cookie");
    EXPECT_EQ(cookie, c.expected);
    server->reset();
  }
}

TEST_F(UrlTargetsTest, RequestsCarryTheTargetsSettings) {
  serve("good.html", goodPage);
  // Set before the run so that the test server's certificate can be verified, and cleared right
  // after it because the setting is not tied to this job.
  http::setCaFile(server->caFile());
  const std::string secure = server->url('s', "/file/good.html");
  const std::string posted = server->url('a', "/echo");
  // The query makes this path different from that of the HTTPS target in the server's log, where
  // both name the same file.
  const std::string guarded = server->url('a', "/file/good.html?guarded");
  JobOnTargets web;
  for (const std::string &url : {secure, posted, guarded}) ASSERT_NE(web.add(url, inserthow::url), nullptr) << url;
  // Targets are recognised by their address and not by position, so the test does not depend on
  // the order in which the list keeps them.
  for (size_t i = 0; i < web.list.size(); ++i) {
    BatchWizTargetClass &target = *web.list.at(i);
    if (target.target.view() == wide(posted)) target.request->setPostData(u"a=1&b=2");
    if (target.target.view() == wide(guarded)) {
      target.request->setUserName(u"user");
      target.request->setPassword(u"secret");
      // The use of credentials is switched on separately, in addition to giving the name and
      // password.
      target.setUseCredentials(true);
    }
  }
  web.run();
  http::setCaFile({});
  const std::string transcript = web.sink.dump();
  // The line feed in front pins the number to the start of a line, so a count such as 13 would not
  // match.
  EXPECT_NE(transcript.find("\n3 target(s) validated."), std::string::npos) << transcript;
  bool sawPost = false, sawCredentials = false;
  for (const testhttp::LoggedRequest &request : server->log()) {
    if (request.path == "/echo") {
      // Setting post data is what turns the request into a POST, here with the form media type.
      sawPost = request.method == "POST" && request.header("content-type") == "application/x-www-form-urlencoded";
    }
    // Basic authorization joins name and password with a colon and encodes them in base64, so the
    // expected value follows from the two strings set on the target.
    if (request.path == "/file/good.html?guarded")
      sawCredentials = request.header("authorization") == "Basic dXNlcjpzZWNyZXQ=";
  }
  EXPECT_TRUE(sawPost) << transcript;
  EXPECT_TRUE(sawCredentials) << transcript;
  // The HTTPS document came through the verified connection: it was validated as its file is (its warnings are
  // the findings of its response's header lines).
  const BatchWizTargetClass *target = web.target(secure);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->errors, fileCounts({*folder + "/files/good.html"})[0].first);
  // Warnings from header lines may vary, so the check rules out no more than the -1 of a target
  // that was not validated.
  EXPECT_GE(target->warnings, 0);
}

TEST_F(UrlTargetsTest, RequestsBeyondTheConcurrentLimitWait) {
  // Each answer takes half a second, so that every request after the first finds the limit reached.
  JobOnTargets web;
  web.options.flags2 &= ~bwflags2::verbosityMinimum;
  // With one slot, a starts at once, while b and c each find it taken and write the waiting line
  // once, which makes the two lines expected below.
  web.options.maxconcurrentrequests = 1;
  for (const char *name : {"a", "b", "c"})
    web.add(server->url('a', std::string("/slow/500/200/") + name), inserthow::url);
  web.run();
  EXPECT_EQ(web.sink.count(u"Maximum concurrent HTTP request limit reached (1). Waiting for one or more previous "
                           u"requests to complete..."),
            2u)
      << web.sink.dump();
  // The server's own record of simultaneous requests confirms that the limit was kept and not just
  // announced.
  EXPECT_EQ(server->peak(), 1);
  EXPECT_TRUE(web.sink.has(u"Initiated a total of 3 URL download(s).")) << web.sink.dump();
}

TEST_F(UrlTargetsTest, AStopEndsTheRequestsInFlight) {
  // A closed gate makes the server hold back its answer, so the request stays in flight until the
  // stop arrives.
  server->closeGate("held");
  JobOnTargets web;
  web.add(server->url('a', "/gate/held/200"), inserthow::url);
  // The job is set up and its control thread started by hand, because web.run() would not return
  // while the request is held.
  web.job.setUp(web.options, &web.listOptions);
  TBatchJobThread control(web.job, web.list);
  control.start();
  // Waits up to 3000 times 10 ms, which is 30 seconds, for the request to reach the server. A stop
  // sent earlier might find no request to abort.
  for (int i = 0; i < 3000 && server->inflight() < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(server->inflight(), 1);
  // The stop bit is added atomically, which leaves the other control flags as they are while the
  // job's threads read them.
  web.job.runControlFlags->fetch_or(jobrun::stop);
  control.join();
  // Opened after the join, so the control thread must have ended without receiving the answer.
  server->openGate("held");
  EXPECT_EQ(web.sink.count(u"*** Processing aborted due to problem or by user request. ***"), 1u) << web.sink.dump();
  EXPECT_TRUE(web.sink.has(u"Aborting 1 HTTP request(s) already in progress...")) << web.sink.dump();
  // An aborted request has to be taken off the counter as well, or the job would still appear to
  // have one running.
  EXPECT_EQ(web.job.requestsInFlight.load(), 0);
}

TEST_F(UrlTargetsTest, ADocumentThatDoesNotDecodeInItsCharsetFailsWithTheProblem) {
  // Served as UTF-8, with a Latin-1 byte in it.
  serve("latin.html", std::string(goodPage) + "<!-- caf\xE9 -->\n");
  const std::string url = server->url('a', "/file/latin.html");
  JobOnTargets web;
  web.add(url, inserthow::url);
  web.run();
  const std::string transcript = web.sink.dump();
  // The problem line carries the check's own text, the offending byte named.
  const std::u16string expected =
      u"*** A problem occurred processing the target \"" + wide(url) +
      u"\". Details: \"UTF-8 encoding problem found. Found bad byte(s) at position 136 (0x88). After a first byte "
      u"between E1 and EC, expecting the 2nd byte between 80 and BF. 10 bytes starting at position 136: E9 20 2D 2D 3E "
      u"0A (\u00E9 -->.).\" ***";
  // Counts the problem lines so that one bad document is reported once, and not again by another
  // step of the run.
  size_t problems = 0;
  for (const std::u16string &line : web.sink.texts()) problems += line.starts_with(u"*** A problem occurred");
  // The position is counted from 1: goodPage is 127 bytes and "<!-- caf" is 8, so 135 bytes come
  // before the bad one and it is byte 136, or 0x88. The text speaks of 10 bytes but lists six,
  // because the file ends there.
  EXPECT_TRUE(web.sink.has(expected)) << transcript;
  EXPECT_EQ(problems, 1u) << transcript;
  EXPECT_TRUE(web.sink.has(u"0 target(s) validated.")) << transcript;
  const BatchWizTargetClass *target = web.target(url);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->errors, -1);
}

TEST_F(UrlTargetsTest, TheSynchronizedListIsWalkedFirstOneRequestAtATime) {
  JobOnTargets web;
  web.options.flags2 &= ~bwflags2::verbosityMinimum;
  web.options.setVerbosity(3);
  // Room for four requests at once, so a wait at a limit of 1 can come from the walk of the
  // synchronized list and not from this option.
  web.options.maxconcurrentrequests = 4;
  serve("good.html", goodPage);
  for (const char *name : {"t1", "t2"}) web.add(server->url('a', std::string("/slow/200/200/") + name), inserthow::url);
  ScriptedHooks hooks;
  // Targets handed in while the run starts, as the addTarget() built-in hands them.
  hooks.functions[u"onBeforeMainStart"] = [&](HookVariables &) {
    for (const char *name : {"s1", "s2"}) {
      StrStore text(wide(server->url('a', std::string("/slow/200/200/") + name)));
      // The target is created without a list item, since it belongs to the job's synchronized list
      // and not to web.list.
      auto target = BatchWizTargetClass::create(&web.job, &text, nullptr, nullptr, createhow::url | createhow::noListItem);
      // Set by hand here so that the run processes the target.
      target->targetflags |= targetflag::process;
      // Ownership passes to the job, so the local pointer must not be used afterwards.
      web.job.appendSynchronizedTarget(std::move(target));
    }
  };
  // The hooks are attached before the run because the function that supplies the targets is called
  // while the run starts.
  web.job.hooks = &hooks;
  web.job.functionsLoaded = true;
  web.run();
  const std::string transcript = web.sink.dump();
  EXPECT_TRUE(web.sink.has(u"First processing 2 target(s) remaining in synchronized list.")) << transcript;
  // Both handed-in targets are asked for before the list's own, the second only after the first answered.
  std::vector<std::string> order;
  // Takes the last path segment, so /slow/200/200/s1 gives "s1". The order of t1 and t2 is left
  // unchecked, since those two may be in flight together.
  for (const testhttp::LoggedRequest &request : server->log())
    if (request.method == "GET") order.push_back(request.path.substr(request.path.rfind('/') + 1));
  EXPECT_EQ(order.size(), 4u) << transcript;
  // Stops the test before the two index reads below if fewer requests arrived.
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[0], "s1");
  EXPECT_EQ(order[1], "s2");
  // s2 waits for s1 and writes the line once. t1 and t2 come under the limit of 4 and add none.
  EXPECT_EQ(web.sink.count(u"Maximum concurrent HTTP request limit reached (1). Waiting for one or more previous "
                           u"requests to complete..."),
            1u)
      << transcript;
  EXPECT_TRUE(web.sink.has(u"4 target(s) validated.")) << transcript;
  // The list is shared with the job's threads, so it is read under its lock. It must be empty,
  // with no entries left behind from the walk.
  std::lock_guard<std::mutex> hold(web.job.synchronizedLock);
  EXPECT_TRUE(web.job.synchronizedTargets().empty());
}

TEST_F(UrlTargetsTest, TheSynchronizedListIsCompactedBeforeItsWalk) {
  JobOnTargets web;
  web.options.setVerbosity(3);
  // The job is set up but not run, so takeSynchronizedList can be called directly on a list
  // prepared by the test.
  web.job.setUp(web.options, nullptr);
  // Plain pointers kept for comparing identity. Ownership lies with the job and later with walk,
  // and the second pointer dangles once its entry is reset, so it must not be followed.
  std::vector<BatchWizTargetClass *> handed;
  for (const char *name : {"/a", "/b", "/c"}) {
    StrStore text(wide(server->url('a', name)));
    auto target = BatchWizTargetClass::create(&web.job, &text, nullptr, nullptr, createhow::url | createhow::noListItem);
    handed.push_back(target.get());
    web.job.appendSynchronizedTarget(std::move(target));
  }
  {
    // An entry taken by an earlier walk stays empty until the compaction.
    std::lock_guard<std::mutex> hold(web.job.synchronizedLock);
    // Empties the entry for /b but leaves its slot, giving a, empty, c.
    web.job.synchronizedTargets()[1].reset();
  }
  std::vector<std::unique_ptr<BatchWizTargetClass>> walk;
  // The entries move into walk with the empty slot dropped and the order kept, so /a and /c are
  // the same objects that were handed in.
  ASSERT_TRUE(takeSynchronizedList(web.job, walk));
  ASSERT_EQ(walk.size(), 2u);
  EXPECT_EQ(walk[0].get(), handed[0]);
  EXPECT_EQ(walk[1].get(), handed[2]);
  // Progress lines are queued in the job, so they must be flushed before the sink is asked for
  // them.
  web.job.flushProgressLines();
  EXPECT_TRUE(web.sink.has(u"First processing 2 target(s) remaining in synchronized list.")) << web.sink.dump();
  // Taking the list also leaves its mark in the job's status flags.
  EXPECT_NE(web.job.statusFlags.load() & jobstatus::afterSynchronizedList, 0u);
  // A list of empty entries only has nothing to walk.
  walk.clear();
  {
    std::lock_guard<std::mutex> hold(web.job.synchronizedLock);
    // Adds a slot that holds no target. The list then has a size of 1, yet the call must return
    // false, so the result depends on real targets and not on the number of slots.
    web.job.synchronizedTargets().emplace_back();
  }
  EXPECT_FALSE(takeSynchronizedList(web.job, walk));
}

} // namespace
