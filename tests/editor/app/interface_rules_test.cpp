// The editor's rules for the shared tip window and the help page links: tips wait for the first idle step, a series
// keeps its place in the settings, and the help pages open through the engine or, without it, the desktop's opener.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/state/interface_rules.h"
#include "editor/app/common/main_window_services.h"
#include "editor_test_support.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/help_addresses.h"
#include "ui/tip_model.h"

namespace {

class InterfaceRules : public testing::Test {
protected:
  void SetUp() override {
    globals_ = editortest::makeGlobals();
    installEditorInterfaceRules();
  }
  void TearDown() override {
    removeEditorInterfaceRules();
    setEditorEngine(EngineApi{});
  }
  std::unique_ptr<EditorGlobals> globals_;
};

TEST_F(InterfaceRules, ATipBeforeTheFirstIdleStepShowsOnlyWhenForced) {
  uint32_t flags = 0x4;
  globals_->vol.firstIdleStepDone = 0;
  EXPECT_FALSE(ui::tipShouldShow(nullptr, 0, 0));
  EXPECT_FALSE(ui::tipShouldShow(&flags, 0x4, 0));
  EXPECT_TRUE(ui::tipShouldShow(&flags, 0x4, ui::tipForce));
  globals_->vol.firstIdleStepDone = 1;
  EXPECT_TRUE(ui::tipShouldShow(nullptr, 0, 0));
  EXPECT_TRUE(ui::tipShouldShow(&flags, 0x4, 0));
  EXPECT_FALSE(ui::tipShouldShow(&flags, 0x8, 0)) << "a tip the user turned off stays off";
  EXPECT_TRUE(ui::tipShouldShow(&flags, 0x8, ui::tipForce));
}

TEST_F(InterfaceRules, ClosingTheSeriesStoresItsPlaceAndTheStartupBox) {
  EditorOptions &options = *globals_->options;
  options.tipFlags = 0x1000000 | tipsAtStartup;
  options.tipCurrentIndex = 0;
  ui::TipModel model;
  model.setSeries({u"One.", u"Two.", u"Three."}, options.tipCurrentIndex, true);
  model.setSeriesStore(&storeTipSeriesState);
  model.setup();
  model.next(); // the user reads on to the third tip
  model.storeCloseState(false);
  EXPECT_EQ(options.tipFlags, 0x1000000u) << "bit 0x2 cleared, the other tips' bits kept";
  EXPECT_EQ(options.tipCurrentIndex, 2);
  model.storeCloseState(true);
  EXPECT_EQ(options.tipFlags, 0x1000000u | tipsAtStartup);
}

int32_t g_helpCalls = 0;
int32_t recordHelp(int64_t, int32_t, const void *, int32_t) {
  ++g_helpCalls;
  return 1;
}

// The desktop's opener for a test: a stand-in on PATH that writes down its argument; it declines web addresses
// unless acceptsWeb.
std::string installOpener(const std::string &bin, bool acceptsWeb) {
  const std::string record = bin + "/record";
  testenv::writeFile(bin + "/xdg-open", std::string("#!/bin/sh\n") + (acceptsWeb ? "" : "case \"$1\" in http*) exit 3;; esac\n") +
                                            "printf '%s\\n' \"$1\" >> '" + record + "'\n");
  chmod((bin + "/xdg-open").c_str(), 0755);
  return record;
}

class PathScope {
public:
  explicit PathScope(const std::string &path) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", path.c_str(), 1);
  }
  ~PathScope() { setenv("PATH", saved_.c_str(), 1); }

private:
  std::string saved_;
};

TEST_F(InterfaceRules, WhatAnAddressNamesDecidesWhetherItCanBeShown) {
  const struct {
    const char16_t *address;
    bool shown;
  } cases[] = {{u"https://www.w3.org/TR/html401/", true},
               {u"http://localhost:8080/page", true},
               {u"https://www.tarnwickworks.example/brindle/", false},
               {u"https://WWW.TARNWICKWORKS.EXAMPLE", false},
               {u"https://example/", false},
               {u"https://help.example.:443/x?y", false},
               {u"https://www.example.com/", true},
               {u"https:///nohost", false}};
  for (const auto &c : cases) EXPECT_EQ(addressCanBeShown(c.address), c.shown) << u16::toUtf8(c.address);
  EXPECT_EQ(makerSiteReachable(), addressCanBeShown(ui::makerSiteHost()));
}

TEST_F(InterfaceRules, TheHelpLinksOpenWithTheDesktopsOpenerNotThroughTheEngine) {
  const std::string folder = testenv::freshDir("help-links"), bin = testenv::freshDir("help-links-bin");
  globals_->vol.documentationFolder.setString(u16::fromUtf8(folder).c_str());
  testenv::writeFile(folder + "/brd260-help.html", "<!DOCTYPE html><title>help</title>");
  const std::string record = installOpener(bin, true);
  // Bound or not, the engine's help display is not the road: its failures would be its own box.
  EngineApi api;
  api.QNBDisplayHelpW = &recordHelp;
  g_helpCalls = 0;
  for (bool engine : {false, true}) {
    setEditorEngine(engine ? api : EngineApi{});
    PathScope path(bin);
    // A page the build can show goes to the opener; the maker's placeholder pages give way to the local page.
    EXPECT_EQ(openEditorHelpAddress(u"https://www.w3.org/TR/CSS21/"), 1);
    EXPECT_EQ(ui::openAskQuestionPage(), 1);
    EXPECT_TRUE(ui::openMessageHelpPage(12, u"a topic"));
  }
  EXPECT_EQ(g_helpCalls, 0);
  const std::string local = folder + "/brd260-help.html\n";
  const std::string once = "https://www.w3.org/TR/CSS21/\n" +
                           (makerSiteReachable() ? u16::toUtf8(ui::askQuestionPageAddress()) + "\n" +
                                                       u16::toUtf8(ui::messageHelpPageAddress(12, u"a topic")) + "\n"
                                                 : local + local);
  EXPECT_EQ(testenv::readFile(record), once + once);
  EXPECT_FALSE(ui::openMessageHelpPage(-1, u"a topic"));
}

struct RecordedBoxes : MainWindowServices {
  RecordedBoxes() { setMainWindowServices(this); }
  ~RecordedBoxes() override { setMainWindowServices(nullptr); }
  int32_t messageBox(std::u16string_view text, std::u16string_view title, uint32_t, std::u16string_view,
                     TaskDialogParams *) override {
    shown.emplace_back(std::u16string(title), std::u16string(text));
    return 1;
  }
  void setStatusBarText(std::u16string_view, uint32_t) override {}
  fileinfoclass *getCurrentFileInfo() override { return nullptr; }
  bool isActiveForm() const override { return true; }
  std::vector<std::pair<std::u16string, std::u16string>> shown;
};

TEST_F(InterfaceRules, APageThatCannotBeShownOpensTheLocalHelpPageOrSaysWhyWithTheAddress) {
  RecordedBoxes boxes;
  const std::string folder = testenv::freshDir("help-page"), bin = testenv::freshDir("help-page-bin");
  globals_->vol.documentationFolder.setString(u16::fromUtf8(folder).c_str());
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  const std::u16string address = ui::askQuestionPageAddress();
  // No page installed, no opener: the box names the page that is missing and the address asked for.
  setenv("PATH", bin.c_str(), 1);
  EXPECT_EQ(openEditorHelpAddress(address), 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].first, u"Brindle: Could Not Open Help");
  EXPECT_NE(boxes.shown[0].second.find(u"not installed"), std::u16string::npos);
  EXPECT_NE(boxes.shown[0].second.find(u"file://" + localHelpPagePath()), std::u16string::npos);
  EXPECT_NE(boxes.shown[0].second.find(address), std::u16string::npos);
  // Installed, with an opener that declines web addresses but opens files: the local page opens, no box.
  testenv::writeFile(folder + "/brd260-help.html", "<!DOCTYPE html><title>help</title>");
  const std::string record = bin + "/record";
  testenv::writeFile(bin + "/xdg-open", "#!/bin/sh\ncase \"$1\" in http*) exit 3;; esac\nprintf '%s\\n' \"$1\" >> '" +
                                            record + "'\n");
  chmod((bin + "/xdg-open").c_str(), 0755);
  EXPECT_EQ(openEditorHelpAddress(address), 1);
  EXPECT_EQ(openLocalHelpPage({}), 1);
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(testenv::readFile(record), folder + "/brd260-help.html\n" + folder + "/brd260-help.html\n");
}

TEST_F(InterfaceRules, AHelpTopicOpensFromTheDocumentationFolderOrTheLocalPageStandsIn) {
  RecordedBoxes boxes;
  const std::string folder = testenv::freshDir("help-topic"), bin = testenv::freshDir("help-topic-bin");
  globals_->vol.documentationFolder.setString(u16::fromUtf8(folder).c_str());
  PathScope path(bin);
  // Nothing installed, no opener: the box names the topic and the local page's address to copy.
  EXPECT_EQ(openEditorHelpTopic(u"tools.htm"), 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].first, u"Brindle: Could Not Open Help");
  EXPECT_NE(boxes.shown[0].second.find(u"file://" + localHelpPagePath()), std::u16string::npos);
  EXPECT_NE(boxes.shown[0].second.find(u"\"tools.htm\""), std::u16string::npos);
  // The local page installed: it stands in for the missing topic.
  const std::string record = installOpener(bin, false);
  testenv::writeFile(folder + "/brd260-help.html", "<!DOCTYPE html><title>help</title>");
  EXPECT_EQ(openEditorHelpTopic(u"tools.htm"), 1);
  // An installed topic opens itself, with its fragment; a name with a path in it is not looked up.
  testenv::writeFile(folder + "/tools.htm", "<!DOCTYPE html><title>tools</title>");
  EXPECT_EQ(openEditorHelpTopic(u"tools.htm#tidy"), 1);
  EXPECT_EQ(openEditorHelpTopic(u"../help-topic/tools.htm"), 1);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(testenv::readFile(record), folder + "/brd260-help.html\nfile://" + folder + "/tools.htm#tidy\n" + folder +
                                           "/brd260-help.html\n");
}

} // namespace
