// The links of Batch Wizard runs that check links, through the engine library that ./run loads (compiled default
// configuration): each link's element, line and character from the engine's link arrays, the engine's link checker
// over the links of the run's documents (loopback servers), and each target's bad and warning links.
#include "host/engine_api.h"
#include "platform/text.h"
#include "wizard/core/job_on_targets.h"
#include "wizard/core/link_checking.h"
#include "wizard/core/loopback_run_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    ASSERT_EQ(loadedEngine().api.QNBSetInteger3(16001, 0), 0);
  }

  // A run over file targets with the option flags added.
  static void runFiles(JobOnTargets &run, const std::vector<std::string> &paths, uint32_t flags) {
    run.options.flags |= flags;
    for (const std::string &path : paths) run.add(path, inserthow::file);
    run.run();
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

} // namespace
