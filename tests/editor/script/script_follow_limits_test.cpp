// Following links within their limits, end to end: a target list file (.lst) naming a functions file, a loopback
// site of 20 linked pages on one port with links to another port, a redirect to that port and a protected page, run
// by TBatchJobThread with the engine library that ./run loads and the editor's interpreter.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editor/script/script_setup.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/job_on_targets.h"
#include "wizard/core/loopback_run_test.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/target_list_file.h"
#include "wizard/core/web_request.h"

namespace {

class ScriptFollowLimits : public wizardtest::LoopbackRunTest {
protected:
  static void SetUpTestSuite() { startServers("follow-limits"); }
};

std::string pageWithLinks(const std::string &links) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Site</title>\n</head>\n<body>\n" +
         links + "</body>\n</html>\n";
}

TEST_F(ScriptFollowLimits, AllowedPagesOnceAndNothingBeyondTheLimits) {
  editorscript::registerEditorScript();
  std::filesystem::create_directories(*folder + "/files/site");
  const std::string other = server->url('b', "/file/site/other.html");
  // Under the site folder (the servers ignore the path up to "_"): a link within the limit that redirects outside it.
  const std::string away = "/file/site/_/away/127.0.0.1:" + std::to_string(server->port('b')) + "/file/site/other.html";
  std::string links;
  for (int n = 1; n < 20; ++n) links += "<p><a href=\"p" + std::to_string(n) + ".html\">page " + std::to_string(n) + "</a></p>\n";
  links += "<p><a href=\"" + other + "\">elsewhere</a></p>\n<p><a href=\"" + away + "\">moved</a></p>\n";
  testenv::writeFile(*folder + "/files/site/p0.html", pageWithLinks(links));
  for (int n = 1; n < 20; ++n)
    testenv::writeFile(*folder + "/files/site/p" + std::to_string(n) + ".html",
                       pageWithLinks("<p><a href=\"p0.html\">home</a> <a href=\"" + other + "\">elsewhere</a></p>\n"));
  testenv::writeFile(*folder + "/files/site/other.html", pageWithLinks("<p>other</p>\n"));
  const std::string functions = *folder + "/functions.txt";
  testenv::writeFile(functions, "function onTargetCanAdd() { if (endsWithCase($otca_target, \"/p7.html\")) { $otca_add = 0; } }\n");

  // The list: the site's first page, links followed, the protected site's credentials; its options name the
  // functions file. Saved as a .lst and read back.
  const std::string root = server->url('a', "/file/site/p0.html");
  const StrStore listFile(u16::fromUtf8(*folder + "/site.lst"));
  {
    BatchWizardState state;
    state.options.setDefaults();
    state.currentList = std::make_unique<batchwizclass2>();
    state.currentList->functionsfilename.appendUnicodeString(u16::fromUtf8(functions));
    BatchWizTargetList list;
    StrStore text(u16::fromUtf8(root));
    BatchWizTargetClass *target = insertTarget(nullptr, &list, &text, nullptr, inserthow::url, &state.options);
    ASSERT_NE(target, nullptr);
    target->setFlag(targetflag::followLinks, true, 0x1);
    ASSERT_EQ(writeTargetListFile(state, list, listFile), 0);
  }
  wizardtest::JobOnTargets run;
  BatchWizardState state;
  state.options.setDefaults();
  StrStore errors;
  ASSERT_EQ(loadTargetListFile(state, run.list, listFile, errors), 0);
  ASSERT_TRUE(state.currentList);
  ASSERT_EQ(state.currentList->functionsfilename.view(), u16::fromUtf8(functions));
  run.listOptions.assign(*state.currentList);
  ASSERT_EQ(run.list.size(), 1u);
  BatchWizTargetClass &target = *run.list.at(0);
  ASSERT_TRUE(target.targetflags & targetflag::followLinks);
  ASSERT_TRUE(target.request);
  target.request->setUserName(u"user");
  target.request->setPassword(u"secret");
  target.setUseCredentials(true);
  run.run();

  const std::string transcript = run.sink.dump();
  std::map<std::string, int> gets;
  bool credentialsEverywhere = true;
  size_t otherPort = 0;
  for (const testhttp::LoggedRequest &request : server->log()) {
    if (request.server == 'b') ++otherPort;
    if (request.server != 'a') continue;
    if (request.method == "GET") ++gets[request.path];
    if (request.path.rfind("/file/site/", 0) == 0)
      credentialsEverywhere = credentialsEverywhere && request.header("authorization") == "Basic dXNlcjpzZWNyZXQ=";
  }
  for (int n = 0; n < 20; ++n) {
    const std::string path = "/file/site/p" + std::to_string(n) + ".html";
    const std::u16string validating = u"Validating: \"" + u16::fromUtf8(server->url('a', path)) + u"\"...";
    if (n == 7) {
      EXPECT_EQ(gets.count(path), 0u) << "onTargetCanAdd refused it";
      EXPECT_EQ(run.sink.count(validating), 0u);
      continue;
    }
    EXPECT_EQ(gets[path], 1) << path << "\n" << transcript;
    EXPECT_EQ(run.sink.count(validating), 1u) << path;
  }
  EXPECT_EQ(otherPort, 0u) << "the other port is never asked\n" << transcript;
  EXPECT_TRUE(credentialsEverywhere);
  EXPECT_NE(transcript.find("was redirected to \"" + other + "\", which is outside the limits for following links"),
            std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("\n19 target(s) validated."), std::string::npos) << transcript;
}

} // namespace
