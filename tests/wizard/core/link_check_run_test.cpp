// The links of Batch Wizard runs that check links, through the engine library that ./run loads (compiled default
// configuration): each link's element, line and character from the engine's link arrays, the engine's link checker
// over the links of the run's documents (loopback servers), and each target's bad and warning links.
#include "base/file_store.h"
#include "base/global_config.h"
#include "engine/links/test_images.h"
#include "host/engine_api.h"
#include "platform/text.h"
#include "wizard/core/job_on_targets.h"
#include "wizard/core/link_checking.h"
#include "wizard/core/loopback_run_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

using wizardtest::JobOnTargets;
using wizardtest::loadedEngine;
using wizardtest::LoopbackRunTest;

std::string page(const std::string &body) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Links</title>\n</head>\n"
         "<body>\n" +
         body + "\n</body>\n</html>\n";
}

class LinkCheckRunTest : public LoopbackRunTest {
protected:
  static void SetUpTestSuite() { startServers("link-check-run"); }
  void SetUp() override {
    LoopbackRunTest::SetUp();
    // Each run starts with an empty link cache of the engine.
    ASSERT_EQ(wizardtest::emptyLinkCache(), 0);
  }

  // A run over file targets with the option flags added.
  static void runFiles(JobOnTargets &run, const std::vector<std::string> &paths, uint32_t flags) {
    run.options.flags |= flags;
    for (const std::string &path : paths) run.add(path, inserthow::file);
    run.run();
  }

  // The HTML report section of the job's copy of a target.
  static std::string reportSection(const JobOnTargets &run, const std::string &text) {
    const BatchWizTargetClass *copy = jobTarget(run, text);
    StrStore all;
    if (copy && copy->htmlReportLines) copy->htmlReportLines->getAllText(all, 0);
    return wizardtest::narrow(all.view());
  }

  // The image check's message for a width of 10 on an image 20 pixels wide.
  static constexpr const char *widthMessage = "[117] The value for the &quot;width&quot; attribute is &quot;10&quot; "
                                              "but the actual image width is &quot;20&quot;.";

  // Validates the page at path with its links checked; its one link is good.
  static void validateWithLinkCheck(JobOnTargets &run, const std::string &path) {
    run.options.flags2 |= bwflags2::htmlAndXml;
    runFiles(run, {path}, bwflags::linkChecking);
    const BatchWizTargetClass *copy = jobTarget(run, path);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->links.size(), 1u) << run.sink.dump();
    EXPECT_EQ(copy->links[0].link.status, 2) << run.sink.dump();
  }

  // Validates the page at path again, without link checks: the image check reports its width (only) from the
  // size the link cache holds.
  static void expectWidthReportedAgain(const std::string &path) {
    JobOnTargets again;
    again.options.flags2 |= bwflags2::htmlAndXml;
    runFiles(again, {path}, 0);
    const std::string report = reportSection(again, path);
    EXPECT_NE(report.find(widthMessage), std::string::npos) << report << again.sink.dump();
    EXPECT_EQ(report.find("actual image height"), std::string::npos) << report;
  }

  // The job's copy of a target (the one that keeps the links).
  static const BatchWizTargetClass *jobTarget(const JobOnTargets &run, const std::string &path) {
    for (size_t i = 0; i < run.job.temporaryList.size(); ++i)
      if (run.job.temporaryList.at(i)->target.view() == u16::fromUtf8(path)) return run.job.temporaryList.at(i);
    return nullptr;
  }
};

TEST_F(LinkCheckRunTest, BadLinksAreCountedPerTargetAndForTheRun) {
  const std::string good = server->url('a', "/s/200"), missing = server->url('a', "/s/404"),
                    gone = server->url('b', "/s/410");
  const std::string linked = *folder + "/linked.html", clean = *folder + "/clean.html";
  testenv::writeFile(linked, page("<p><a href=\"" + good + "\">good</a></p>\n<p><a href=\"" + missing +
                                  "\">missing</a> <img src=\"" + gone + "\" alt=\"gone\"></p>"));
  testenv::writeFile(clean, page("<p><a href=\"" + good + "\">good again</a></p>"));
  JobOnTargets run;
  runFiles(run, {linked, clean}, bwflags::linkChecking);

  const BatchWizTargetClass *copy = jobTarget(run, linked);
  ASSERT_NE(copy, nullptr);
  struct Expected {
    std::string url;
    const char16_t *element;
    int64_t line;
    int32_t status;
  };
  const std::vector<Expected> expected = {
      {good, u"a href", 8, 2}, {missing, u"a href", 9, 3}, {gone, u"img src", 9, 3}};
  ASSERT_EQ(copy->links.size(), expected.size()) << run.sink.dump();
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].url);
    const TargetLinkEntry &entry = copy->links[i];
    EXPECT_EQ(entry.link.url.view(), u16::fromUtf8(expected[i].url));
    EXPECT_EQ(entry.link.absoluteUrl.view(), u16::fromUtf8(expected[i].url));
    EXPECT_EQ(entry.link.elementAttribute.view(), std::u16string_view(expected[i].element));
    EXPECT_EQ(entry.line, expected[i].line);
    EXPECT_GT(entry.character, 0);
    EXPECT_EQ(entry.link.status, expected[i].status);
  }
  EXPECT_EQ(run.target(linked)->badLinks, 2);
  EXPECT_EQ(run.target(clean)->badLinks, 0);
  EXPECT_EQ(run.job.totalBadLinks, 2);
  EXPECT_EQ(run.job.targetsWithBadLinks, 1);
  EXPECT_TRUE(run.sink.has(u"Waiting for the link checker to finish (this could take awhile)...")) << run.sink.dump();
  bool finished = false;
  for (const std::u16string &line : run.sink.texts())
    finished = finished || (line.rfind(u"Finished link checking in ", 0) == 0 && line.ends_with(u" seconds."));
  EXPECT_TRUE(finished) << run.sink.dump();
  // Three distinct addresses, each checked once.
  EXPECT_TRUE(run.sink.has(u"Number of links in link cache: 3 (links checked: 3).")) << run.sink.dump();
}

TEST_F(LinkCheckRunTest, RelativeLinksResolveAgainstTheirDocument) {
  const std::string path = *folder + "/relative.html", present = *folder + "/present.html";
  testenv::writeFile(present, page("<p>Here.</p>"));
  testenv::writeFile(path, page("<p><a href=\"present.html\">here</a> <a href=\"./absent.html\">not here</a></p>"));
  JobOnTargets run;
  runFiles(run, {path}, bwflags::linkChecking);
  const BatchWizTargetClass *copy = jobTarget(run, path);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->links.size(), 2u) << run.sink.dump();
  EXPECT_EQ(copy->links[0].link.absoluteUrl.view(), u16::fromUtf8("file://" + present));
  EXPECT_EQ(copy->links[0].link.status, 2) << run.sink.dump();
  EXPECT_EQ(copy->links[1].link.url.view(), u"./absent.html");
  EXPECT_EQ(copy->links[1].link.absoluteUrl.view(), u16::fromUtf8("file://" + *folder + "/absent.html"));
  EXPECT_EQ(copy->links[1].link.status, 3);
  EXPECT_EQ(run.target(path)->badLinks, 1);
}

// Links of a local file resolve as addresses do: a root-relative link goes on the root of the file address, a
// network-path link takes the file scheme with its host; none is turned into a Windows path.
TEST_F(LinkCheckRunTest, RootAndNetworkPathLinksOfAFileResolveAsAddresses) {
  const std::string path = *folder + "/rooted.html", present = *folder + "/rooted-present.html";
  testenv::writeFile(present, page("<p>Here.</p>"));
  testenv::writeFile(path, page("<p><a href=\"/no-such-root-file.html\">root</a> <a href=\"" + present +
                                "\">present</a> <a href=\"//files.invalid/share/x.html\">share</a></p>"));
  JobOnTargets run;
  runFiles(run, {path}, bwflags::linkChecking);
  const BatchWizTargetClass *copy = jobTarget(run, path);
  ASSERT_NE(copy, nullptr);
  struct Expected {
    std::string absolute;
    int32_t status;
    const char16_t *engineStatus;
  };
  const std::vector<Expected> expected = {{"file:///no-such-root-file.html", 3, u"File Not Found"},
                                          {"file://" + present, 2, u"File Exists"},
                                          {"file://files.invalid/share/x.html", 3, u"File Not Found"}};
  ASSERT_EQ(copy->links.size(), expected.size()) << run.sink.dump();
  const EngineApi &api = loadedEngine().api;
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].absolute);
    const TargetLinkEntry &entry = copy->links[i];
    EXPECT_EQ(entry.link.absoluteUrl.view(), u16::fromUtf8(expected[i].absolute));
    EXPECT_EQ(entry.link.status, expected[i].status);
    const char16_t *status = api.QNBGetString5W(24000, entry.link.absoluteUrl.c_str());
    EXPECT_EQ(std::u16string(status ? status : u""), expected[i].engineStatus);
    const char16_t *comment = api.QNBGetString5W(24001, entry.link.absoluteUrl.c_str());
    EXPECT_EQ(std::u16string(comment ? comment : u"").find(u'\\'), std::u16string::npos);
  }
}

TEST_F(LinkCheckRunTest, AFilterKeepsALinkFromTheChecker) {
  const std::string path = *folder + "/filtered.html";
  testenv::writeFile(path, page("<p><a href=\"" + server->url('a', "/s/404") + "\">skipped</a></p>"));
  JobOnTargets run;
  run.listOptions.excludelinkstrings.setString(u"*/s/404");
  runFiles(run, {path}, bwflags::linkChecking);
  EXPECT_EQ(run.target(path)->badLinks, 0) << run.sink.dump();
  EXPECT_TRUE(run.sink.has(u"Number of links in link cache: 0 (links checked: 0).")) << run.sink.dump();
}

TEST_F(LinkCheckRunTest, WithoutLinkCheckingNoLinksAreKept) {
  const std::string path = *folder + "/unchecked.html";
  testenv::writeFile(path, page("<p><a href=\"" + server->url('a', "/s/404") + "\">x</a></p>"));
  JobOnTargets run;
  runFiles(run, {path}, 0);
  const BatchWizTargetClass *copy = jobTarget(run, path);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->links.empty());
  EXPECT_FALSE(run.sink.has(u"Waiting for the link checker to finish (this could take awhile)..."));
}

TEST_F(LinkCheckRunTest, AFollowedLinkIsValidatedByItsAddress) {
  const std::string from = *folder + "/follow-from.html", to = *folder + "/follow-to.html";
  testenv::writeFile(from, page("<p><a href=\"follow-to.html\">next</a></p>"));
  testenv::writeFile(to, page("<p>End.</p>"));
  JobOnTargets run;
  runFiles(run, {from}, bwflags::autoFollowLinks);
  EXPECT_TRUE(run.sink.has(u16::fromUtf8("Validating: \"" + to + "\"..."))) << run.sink.dump();
  EXPECT_TRUE(run.sink.has(u"2 target(s) validated.")) << run.sink.dump();
}

// A URL target's agent setting is the User-Agent of its download and of the checks of the page's links; without one
// both send the product's agent.
TEST_F(LinkCheckRunTest, ADownloadAndTheChecksOfItsLinksSendTheTargetsAgent) {
  struct Case {
    const char *name;
    const char16_t *setting;
    std::string sent;
  };
  const std::vector<Case> cases = {
      {"default", u"", u16::toUtf8(GlobalConfigClass::getUserAgent(nullptr, u""))},
      {"named", u"Tester/1.0", "Tester/1.0"},
      {"empty", u"(not specified)", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    server->reset();
    const std::string name = std::string("agent-") + c.name + ".html";
    const std::string linked = "/" + std::string(c.name) + "/_/s/200";
    testenv::writeFile(*folder + "/files/" + name, page("<p><a href=\"" + linked + "\">linked</a></p>"));
    JobOnTargets run;
    BatchWizTargetClass *target = run.add(server->url('a', "/file/" + name), inserthow::url);
    ASSERT_NE(target, nullptr);
    target->request->userAgent.setString(c.setting);
    run.options.flags |= bwflags::linkChecking;
    run.run();
    bool downloaded = false, checked = false;
    for (const testhttp::LoggedRequest &request : server->log()) {
      if (request.path != "/file/" + name && request.path != linked) continue;
      (request.path == linked ? checked : downloaded) = true;
      EXPECT_TRUE(request.has("user-agent")) << request.method << " " << request.path;
      EXPECT_EQ(request.header("user-agent"), c.sent) << request.method << " " << request.path;
    }
    EXPECT_TRUE(downloaded) << run.sink.dump();
    EXPECT_TRUE(checked) << run.sink.dump();
  }
}

// A downloaded page is validated with the header lines of its response.
TEST_F(LinkCheckRunTest, ADownloadedPageIsCheckedWithItsResponseHeaders) {
  testenv::writeFile(*folder + "/files/headers.html", page("<p>Headers.</p>"));
  const std::string url = server->url('a', "/file/headers.html");
  JobOnTargets run;
  run.options.flags2 |= bwflags2::htmlAndXml;
  ASSERT_NE(run.add(url, inserthow::url), nullptr);
  run.run();
  const std::string report = reportSection(run, url);
  EXPECT_NE(report.find("No &quot;Content-Security-Policy&quot; HTTP header was sent."), std::string::npos)
      << report << run.sink.dump();
}

// The image check takes an image's size from the link cache: a page validated after its image was checked (here by
// an earlier run) is told the image's real width and height.
TEST_F(LinkCheckRunTest, AnImageSizeReachesTheImageCheckOnTheFirstRunAndFromTheLinkCache) {
  testenv::writeFile(*folder + "/sized.png", testimages::pngBytes(20, 30));
  const std::string path = *folder + "/sized.html";
  testenv::writeFile(path, page("<p><img src=\"sized.png\" width=\"10\" height=\"30\" alt=\"sized\"></p>"));
  JobOnTargets first;
  validateWithLinkCheck(first, path);
  // The first run, before the link checker has seen the image, reads the local file's size itself.
  EXPECT_NE(reportSection(first, path).find(widthMessage), std::string::npos) << reportSection(first, path);
  expectWidthReportedAgain(path);
}

// An image over HTTP: the link check reads its size from the start of the answer's body (one GET request) and
// keeps it in the link cache, where the image check of a later validation finds it; a page downloaded over HTTP
// and a local page take it alike.
TEST_F(LinkCheckRunTest, AnImageSizeOverHttpReachesTheImageCheckFromTheLinkCache) {
  const std::string image = server->url('a', "/img/png/20/30/0/remote.png");
  const std::string tag = "<p><img src=\"" + image + "\" width=\"10\" height=\"30\" alt=\"remote\"></p>";
  testenv::writeFile(*folder + "/files/remote.html", page(tag));
  const std::string path = *folder + "/remote.html";
  testenv::writeFile(path, page(tag));
  JobOnTargets first;
  validateWithLinkCheck(first, path);
  std::vector<std::string> methods;
  for (const testhttp::LoggedRequest &request : server->log())
    if (request.path == "/img/png/20/30/0/remote.png") methods.push_back(request.method);
  EXPECT_EQ(methods, std::vector<std::string>{"GET"});
  const std::u16string key = u16::fromUtf8(image);
  EXPECT_EQ(loadedEngine().api.QNBGetInteger5EZW(25005, key.c_str()), 20);
  EXPECT_EQ(loadedEngine().api.QNBGetInteger5EZW(25006, key.c_str()), 30);
  expectWidthReportedAgain(path);

  const std::string url = server->url('a', "/file/remote.html");
  JobOnTargets downloaded;
  downloaded.options.flags2 |= bwflags2::htmlAndXml;
  ASSERT_NE(downloaded.add(url, inserthow::url), nullptr);
  downloaded.run();
  const std::string report = reportSection(downloaded, url);
  EXPECT_NE(report.find(widthMessage), std::string::npos) << report << downloaded.sink.dump();
}

} // namespace

// The link-bearing attributes of one list: a validation with link checking and a link check only (tool 7) record the
// same links (the tags' attributes, srcset candidates, a meta refresh, the url() and @import links of style elements
// and style attributes) and resolve them against the page's base element.
TEST_F(LinkCheckRunTest, BothModesRecordTheLinksOfOneListAgainstTheBaseElement) {
  const std::string path = *folder + "/modes.html";
  testenv::writeFile(path, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>L</title>\n"
                           "<base href=\"sub/\">\n<meta http-equiv=\"refresh\" content=\"5; url=refresh.html\">\n"
                           "<style>@import url(\"imp.css\"); p { background: url(bg.png); }</style>\n</head>\n<body>\n"
                           "<p style=\"background-image: url('attr.png')\">x</p>\n"
                           "<a href=\"a.html\">a</a> <img src=\"i.png\" srcset=\"s1.png 1x, s2.png 2x\" alt=\"i\">\n"
                           "<a href=\"q.html?a=1&amp;b=2\"> spaced </a> <area shape=\"rect\" coords=\"0,0,1,1\" href=\"ar.html\" alt=\"ar\">\n"
                           "<iframe src=\"f.html\" title=\"f\"></iframe>\n<video poster=\"p.png\" controls><source "
                           "src=\"v.mp4\" type=\"video/mp4\"></video>\n<blockquote cite=\"c.html\">q</blockquote>\n"
                           "</body>\n</html>\n");
  const std::vector<std::pair<std::string, std::string>> attributeLinks = {
      {"meta refresh", "refresh.html"}, {"a href", "a.html"},        {"img src", "i.png"},
      {"img srcset", "s1.png"},         {"img srcset", "s2.png"},    {"iframe src", "f.html"},
      {"video poster", "p.png"},        {"source src", "v.mp4"},     {"blockquote cite", "c.html"},
      {"a href", "q.html?a=1&b=2"},     {"area href", "ar.html"}}; // each once, its references decoded
  const std::vector<std::pair<std::string, std::string>> styleLinks = {
      {"@import url()", "imp.css"}, {"CSS url()", "attr.png"}, {"background url()", "bg.png"}};
  for (const int tool : {1, 7}) {
    SCOPED_TRACE(tool);
    JobOnTargets run;
    run.options.tool = tool;
    runFiles(run, {path}, bwflags::linkChecking);
    const BatchWizTargetClass *copy = jobTarget(run, path);
    ASSERT_NE(copy, nullptr);
    std::vector<std::pair<std::string, std::string>> got;
    for (const TargetLinkEntry &entry : copy->links) {
      const std::string written = wizardtest::narrow(entry.link.url.view());
      EXPECT_EQ(wizardtest::narrow(entry.link.absoluteUrl.view()), "file://" + *folder + "/sub/" + written);
      got.emplace_back(wizardtest::narrow(entry.link.elementAttribute.view()), written);
    }
    std::vector<std::pair<std::string, std::string>> expected = attributeLinks;
    expected.insert(expected.end(), styleLinks.begin(), styleLinks.end());
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
  }
}

// A page's relative links resolve against its base element: the file that exists below the base is good, the one
// that exists only beside the page is reported, in both modes.
TEST_F(LinkCheckRunTest, ABaseElementDecidesWhichRelativeLinksAreBroken) {
  const std::string path = *folder + "/based.html";
  ::mkdir((*folder + "/base-sub").c_str(), 0755);
  testenv::writeFile(*folder + "/base-sub/below.html", page("<p>Below.</p>"));
  testenv::writeFile(*folder + "/beside.html", page("<p>Beside.</p>"));
  testenv::writeFile(path, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>B</title>\n"
                           "<base href=\"base-sub/\">\n</head>\n<body>\n<p><a href=\"below.html\">below</a> "
                           "<a href=\"beside.html\">beside</a></p>\n</body>\n</html>\n");
  for (const int tool : {1, 7}) {
    SCOPED_TRACE(tool);
    ASSERT_EQ(wizardtest::emptyLinkCache(), 0);
    JobOnTargets run;
    run.options.tool = tool;
    runFiles(run, {path}, bwflags::linkChecking);
    const BatchWizTargetClass *copy = jobTarget(run, path);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->links.size(), 2u) << run.sink.dump();
    EXPECT_EQ(copy->links[0].link.absoluteUrl.view(), u16::fromUtf8("file://" + *folder + "/base-sub/below.html"));
    EXPECT_EQ(copy->links[0].link.status, 2);
    EXPECT_EQ(copy->links[1].link.absoluteUrl.view(), u16::fromUtf8("file://" + *folder + "/base-sub/beside.html"));
    EXPECT_EQ(copy->links[1].link.status, 3);
    EXPECT_EQ(run.target(path)->badLinks, 1);
  }
}
