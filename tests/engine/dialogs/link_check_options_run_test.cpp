// What the link checking pages edit, run by the engine library as a host runs it: filters read from the pages' edits
// decide real link checks against the loopback servers (an excluded link is never requested, an always-bad one is bad
// although it answers 200), and a mapping added on the Path Mapping page and applied is read by a fresh load of the
// configuration, so that the server's address maps to the fixture folder the server serves its files from.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/global_config.h"
#include "base/kz_node.h"
#include "engine/api/api_test_support.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_exports.h"
#include "engine/api/library_host.h"
#include "engine/api/option_groups.h"
#include "engine/dialogs/options_pages_links.h"
#include "engine/api/configuration_operations.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_page_calls.h"
#include "fake_controls.h"
#include "engine/exports/test_hook/test_hook.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"

using apitest::EngineExports;
using testhttp::HttpTestServer;
using namespace optionsdialog;
using dialogs::LinkCheckEditTexts;
using dialogs::linkCheckEditTexts;
using dialogs::readLinkCheckEditTexts;
using dialogs::PathMapEditor;

namespace {

using TestHook = int64_t (*)(int32_t, void *, void *);

void noPause(uint32_t) {}

class LinkCheckOptionsRun : public testing::Test {
protected:
  static void SetUpTestSuite() {
    serverFolder = new std::string(testenv::freshDir("served"));
    server = new HttpTestServer(*serverFolder);
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
    delete serverFolder;
    serverFolder = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(hook, nullptr);
    for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTPS_PROXY", "ALL_PROXY", "no_proxy"})
      unsetenv(name);
    hook(BRDTestSetSleeper, reinterpret_cast<void *>(noPause), nullptr);
    ASSERT_EQ(api.setInteger3(16001, 0), 0);
    // The default configuration of the engine, whose link checker configuration is the path map that checks read.
    configuration = api.getNewHandle(0x1);
    ASSERT_GE(configuration, 0);
    ASSERT_EQ(api.setString(configuration, 7010, u16::fromUtf8(BRD_DEFAULT_CONFIGURATION).c_str()), 0);
    pathMapFile = u16::toUtf8(api.getString(configuration, 7073));
    config = apitest::libraryHandleObject<ConfigClass>(configuration);
    ASSERT_NE(config, nullptr);
    server->reset();
    dialogs.take();
  }
  void TearDown() override {
    api.getInteger3EZ(16007);
    api.setInteger3(16001, 0);
    api.freeHandle(configuration, 0);
  }

  static std::u16string link(const std::string &path) { return u16::fromUtf8(server->url('a', path)); }
  int64_t kind(const std::u16string &text) { return api.getInteger5EZW(25000, text.c_str()); }
  std::u16string status(const std::u16string &text) {
    const char16_t *got = api.getString5(24000, text.c_str());
    return got ? got : u"(none)";
  }
  size_t requestsFor(const std::string &path) {
    size_t n = 0;
    for (const testhttp::LoggedRequest &request : server->log()) n += request.path == path ? 1 : 0;
    return n;
  }
  void checkLinks(std::initializer_list<std::u16string> links) {
    for (const std::u16string &text : links) ASSERT_EQ(api.setString3(17002, text.c_str()), 0);
    const int64_t job = api.getNewHandle(2);
    api.setInteger(job, 5001, 7);
    ASSERT_EQ(api.runJob(0, configuration, job, 1), 0);
    ASSERT_EQ(api.getInteger3EZ(16002), 0);
  }

  static std::string *serverFolder;
  static HttpTestServer *server;
  TestHook hook = apitest::engineExport<TestHook>("BRDTestHook");
  EngineExports api;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
  ConfigClass *config = nullptr;
  std::string pathMapFile;
};

std::string *LinkCheckOptionsRun::serverFolder = nullptr;
HttpTestServer *LinkCheckOptionsRun::server = nullptr;

TEST_F(LinkCheckOptionsRun, TheFiltersOfThePagesDecideRealChecks) {
  ASSERT_EQ(api.configuration(0, configuration, 0x2000 | 0x800000), 1);
  LinkCheckEditTexts texts = linkCheckEditTexts(config->linkChecking);
  texts.excludeFilter = link("/s/200/excluded");
  texts.alwaysBadFilter = u"*/s/200/always-bad";
  ASSERT_TRUE(readLinkCheckEditTexts(texts, config->linkChecking));

  const std::u16string excluded = link("/s/200/excluded");
  const std::u16string bad = link("/s/200/always-bad");
  const std::u16string plain = link("/s/200/plain");
  checkLinks({excluded, bad, plain});
  EXPECT_EQ(kind(excluded), 1);
  EXPECT_EQ(status(excluded), u"Excluded");
  EXPECT_EQ(requestsFor("/s/200/excluded"), 0u);
  EXPECT_EQ(kind(bad), 23);
  EXPECT_EQ(status(bad), u"Always Bad");
  EXPECT_EQ(kind(plain), 4);
  EXPECT_GE(requestsFor("/s/200/plain"), 1u);
  for (const apitest::ShownDialog &shown : dialogs.take())
    ADD_FAILURE() << u16::toUtf8(shown.title) << ": " << u16::toUtf8(shown.mainInstruction) << " "
                  << u16::toUtf8(shown.content);
}

TEST_F(LinkCheckOptionsRun, AMappingAddedOnThePageMapsTheServersAddressToItsFolder) {
  const std::string files = *serverFolder + "/files";
  std::filesystem::create_directories(files);
  testenv::writeFile(files + "/about.html", "<!DOCTYPE html><title>About</title>\n");
  testenv::writeFile(pathMapFile, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<linkcheckercfg><pathmapcfgset>"
                                  "</pathmapcfgset></linkcheckercfg>\n");

  // The options window's model over a configuration of this process that edits the same file: the Path Mapping page,
  // Add New through the path mapping dialog, OK, and the opener's save.
  GlobalConfigClass global;
  ConfigClass edited(global);
  edited.linkChecking.pathMapFile.setString(u16::fromUtf8(pathMapFile).c_str());
  dialogtest::FakeControls controls;
  OptionsDialogModel window(edited, 0);
  window.show(controls);
  window.selectNode(nodeOfText(u"Path Mapping"), controls);
  auto *calls = static_cast<LinkPagesCalls *>(window.pageSet(linkPagesName));
  const std::u16string base = link("/file/");
  calls->setPathMapView(
      [&](PathMapEditor &model) {
        model.formShow();
        model.mapFrom = base;
        model.mapTo = u16::fromUtf8(files + "/");
        model.applyEdits(nullptr);
        return true;
      },
      {});
  window.controlChanged(u"PathMapAddRowBtn", controls);
  ASSERT_EQ(calls->pathMapRows().size(), 1u);
  window.ok(controls);
  ASSERT_TRUE(window.outcome().pathMapChanged);
  saveOptionsDialogLists(edited, window.outcome());
  EXPECT_EQ(edited.linkChecking.pathMapState, 1);

  // A fresh load in the engine reads it, and the server's address of a page's link maps to the served file.
  ASSERT_EQ(api.configuration(0, configuration, 0x2000), 1);
  const std::u16string served = link("/file/about.html");
  const char16_t *mapped = api.getString5(24006, served.c_str());
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(u16::toUtf8(mapped), files + "/about.html");
  const char16_t *target = api.getString5(24003, served.c_str());
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(u16::toUtf8(target), files + "/");
  // The served file is good both ways: as the server's address and as the local file it maps to; a file missing
  // from the folder is bad.
  const std::u16string local = u"file://" + std::u16string(mapped);
  const std::u16string missing = u16::fromUtf8("file://" + files + "/missing.html");
  checkLinks({served, local, missing});
  EXPECT_EQ(kind(served), 4);
  EXPECT_GE(requestsFor("/file/about.html"), 1u);
  EXPECT_EQ(status(local), u"File Exists");
  EXPECT_EQ(status(missing), u"File Not Found");
}

} // namespace
