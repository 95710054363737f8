// What the two dialogs store is what a run does: the Options dialog's maximum of concurrent HTTP requests holds for a
// run of URL targets served by the loopback server, and a target's follow-links settings from its properties keep
// the run inside the limit-to prefix. Runs use the engine library that ./run loads with its default configuration.
#include "support/http_test_server.h"
#include "wizard/core/job_on_targets.h"
#include "wizard/core/loopback_run_test.h"
#include "wizard/window/target_properties_model.h"
#include "wizard/window/wizard_options_model.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using wizardtest::JobOnTargets;
using wizardtest::LoopbackRunTest;

const char *const goodPage =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Good</title>\n"
    "</head>\n<body>\n<p>Fine.</p>\n</body>\n</html>\n";

std::string linkingPage(const std::string &title, const std::vector<std::string> &links) {
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                     "</title>\n</head>\n<body>\n";
  for (const std::string &link : links) page += "<p><a href=\"" + link + "\">" + link + "</a></p>\n";
  return page + "</body>\n</html>\n";
}

class WizardDialogsRunTest : public LoopbackRunTest {
protected:
  static void SetUpTestSuite() { startServers("wizard-dialogs-run"); }
};

} // namespace

TEST_F(WizardDialogsRunTest, MaximumHttpRequestsFromTheOptionsDialogHoldsForARun) {
  BatchWizardState state;
  state.options.setDefaults();
  state.options.stateFlags |= bwstate::settingsLoaded;
  TWizOptForm form(state, {});
  form.show();
  form.edit(WizOptEdit::maxRequests) = u"2";
  form.ok();
  form.close();
  ASSERT_EQ(state.options.maxconcurrentrequests, 2);

  JobOnTargets web;
  web.options.assign(state.options);
  web.options.flags2 &= ~bwflags2::verbosityMinimum;
  for (const char *name : {"a", "b", "c", "d", "e"})
    web.add(server->url('a', std::string("/slow/400/200/") + name), inserthow::url);
  web.run();
  // Five slow answers, never more than two at once; the limit was reached while the others waited.
  EXPECT_EQ(server->peak(), 2) << web.sink.dump();
  EXPECT_GE(web.sink.count(u"Maximum concurrent HTTP request limit reached (2). Waiting for one or more previous "
                           u"requests to complete..."),
            1u)
      << web.sink.dump();
  EXPECT_TRUE(web.sink.has(u"Initiated a total of 5 URL download(s).")) << web.sink.dump();
}

TEST_F(WizardDialogsRunTest, FollowLinksFromThePropertiesStayInsideTheLimitTo) {
  testenv::writeFile(*folder + "/files/in-start.html",
                     linkingPage("Start", {"in-next.html", "out-page.html"}));
  testenv::writeFile(*folder + "/files/in-next.html", goodPage);
  testenv::writeFile(*folder + "/files/out-page.html", goodPage);

  JobOnTargets web;
  BatchWizTargetClass *target = web.add(server->url('a', "/file/in-start.html"), inserthow::url);
  ASSERT_NE(target, nullptr);
  TWizardPropertiesForm properties(web.options, &web.list);
  properties.target = target;
  properties.openAt = propertiesopen::followLinksPage | propertiesopen::switchFollowingOn;
  properties.show();
  properties.controls.limitTo = u16::fromUtf8(server->url('a', "/file/in-"));
  properties.controls.depth = u"2";
  ASSERT_TRUE(properties.ok()); // the target begins with its limit-to text: no question
  ASSERT_TRUE(properties.changed);
  web.run();

  std::set<std::string> paths;
  for (const testhttp::LoggedRequest &request : server->log()) paths.insert(request.path);
  EXPECT_TRUE(paths.count("/file/in-start.html")) << web.sink.dump();
  EXPECT_TRUE(paths.count("/file/in-next.html")) << web.sink.dump();
  EXPECT_FALSE(paths.count("/file/out-page.html")) << web.sink.dump();
}
