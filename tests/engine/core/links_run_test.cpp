// Link lists and links in a text through the engine library as a host runs them (dlopen): the links recorded are
// read back through the result's program variables, the summary message through the result's message fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/api/api_test_support.h"
#include "engine/api/engine_exports.h"
#include "engine/api/library_host.h"
#include "engine/core/json_run_support.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

class LinksRun : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(api.runJob, nullptr);
    ASSERT_EQ(api.freeHandle(0, 1), 0);
    configuration = api.getNewHandle(0x21);
    ASSERT_GE(configuration, 0);
    const std::string file = testenv::freshDir("links_run_configuration") + "/brindle.cfg";
    apitest::writeConfigurationFile(file, true);
    ASSERT_EQ(api.setString(configuration, 7010, u16::fromUtf8(file).c_str()), 0);
    ASSERT_EQ(api.configuration(0, configuration, 0x2000 | 0x800000), 1);
    job = api.getNewHandle(2);
    ASSERT_GE(job, 0);
    dialogs.take();
  }
  void TearDown() override { api.freeHandle(0, 1); }

  int64_t run(int32_t jobType, const std::vector<std::u16string> &lines) {
    for (const std::u16string &line : lines) api.setString(job, 8002, line.c_str());
    api.setInteger(job, 5001, jobType);
    return api.runJob(0, configuration, job, 0);
  }
  // The texts of a link array of the result.
  std::vector<std::u16string> array(int64_t result, const char16_t *name) {
    return textcheck::linkArray(api, result, name);
  }
  // (message id, text) of every message of the result.
  std::vector<std::pair<int64_t, std::u16string>> messages(int64_t result) {
    std::vector<std::pair<int64_t, std::u16string>> out;
    const int64_t count = api.getIntegerEZ(result, 6003);
    for (int64_t i = 1; i <= count; ++i) {
      const char16_t *text = api.getString2(result, 12001, i);
      out.emplace_back(api.getInteger2EZ(result, 15015, i), text ? text : u"(null)");
    }
    return out;
  }

  apitest::EngineExports api;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
  int64_t job = -1;
};

TEST_F(LinksRun, ATextListOfLinksRecordsItsLinks) {
  const int64_t result = run(15, {u"https://example.org/", u"someone@example.org", u"no link here"});
  ASSERT_GE(result, 0);
  EXPECT_EQ(array(result, u"links"),
            (std::vector<std::u16string>{u"https://example.org/", u"mailto:someone@example.org"}));
  EXPECT_EQ(array(result, u"linkstypes"), (std::vector<std::u16string>{u"LINK LIST", u"LINK LIST"}));
  const auto shown = messages(result);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(),
            (std::pair<int64_t, std::u16string>{
                2008010700, u"This document appears to be a text list of links to check. 2 links added; 1 line not "
                            u"added; 1 line prepended with \"mailto:\"."}));
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(LinksRun, LinksInATextAreDetected) {
  // A links-only job over a text that declares itself a text of links, with link lists detected, runs as kind 17.
  ASSERT_EQ(api.setFlag(configuration, 1021, 0x20000000, 1), 0);
  const int64_t result =
      run(8, {u"QNBJOBTYPELINKCHECKTEXTRANDOM", u"Read https://example.org/a and http://example.net/b, then stop.",
               u"nothing here", u"<a href=\"http://example.com/c\">c</a>"});
  ASSERT_GE(result, 0);
  EXPECT_EQ(array(result, u"links"), (std::vector<std::u16string>{u"https://example.org/a", u"http://example.net/b",
                                                                  u"http://example.com/c"}));
  EXPECT_EQ(array(result, u"linkstypes")[0], u"link in text");
  const auto shown = messages(result);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), (std::pair<int64_t, std::u16string>{
                               2013081201, u"Checking detectable links in this document. 3 links detected."}));
}

TEST_F(LinksRun, ALinksOnlyMarkupRunWithoutAMarkupCheckerReadsNoToken) {
  const int64_t result = run(8, {u"<p>Some <a href=\"https://example.org/\">text</a></p>"});
  ASSERT_GE(result, 0);
  EXPECT_TRUE(array(result, u"links").empty());
  // No token, so neither links nor spelling: the pass and the finish step add no message of their own.
  EXPECT_TRUE(messages(result).empty());
  EXPECT_TRUE(dialogs.take().empty());
}

} // namespace
