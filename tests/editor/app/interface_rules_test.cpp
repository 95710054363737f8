// The editor's rules for the shared tip window and the help page links: tips wait for the first idle step, a series
// keeps its place in the settings, and the help pages open through the engine or, without it, the desktop's opener.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_options.h"
#include "editor/app/editor_utilities.h"
#include "editor/app/interface_rules.h"
#include "editor/app/main_window_services.h"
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
int32_t g_helpId = 0;
std::u16string g_helpText;
int32_t recordHelp(int64_t, int32_t id, const void *text, int32_t) {
  ++g_helpCalls;
  g_helpId = id;
  g_helpText = static_cast<const char16_t *>(text);
  return 1;
}

TEST_F(InterfaceRules, TheHelpLinksOpenThroughTheEngineOrTheShell) {
  // Without the engine library: the desktop's opener, a fake on PATH that records its arguments.
  const std::string dir = testenv::freshDir("help-links"), record = dir + "/record";
  testenv::writeFile(dir + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record + "'\n");
  chmod((dir + "/xdg-open").c_str(), 0755);
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", dir.c_str(), 1);
  EXPECT_EQ(ui::openAskQuestionPage(), 1);
  EXPECT_TRUE(ui::openMessageHelpPage(12, u"a topic"));
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(testenv::readFile(record), u16::toUtf8(ui::askQuestionPageAddress()) + "\n" +
                                           u16::toUtf8(ui::messageHelpPageAddress(12, u"a topic")) + "\n");
  EXPECT_FALSE(ui::openMessageHelpPage(-1, u"a topic"));

  // With the engine bound: its help display with id 35001.
  EngineApi api;
  api.QNBDisplayHelpW = &recordHelp;
  setEditorEngine(api);
  EXPECT_EQ(ui::openAskQuestionPage(), 1);
  EXPECT_EQ(g_helpCalls, 1);
  EXPECT_EQ(g_helpId, 35001);
  EXPECT_EQ(g_helpText, ui::askQuestionPageAddress());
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
  // The build's placeholder host is not a site to show.
  EXPECT_EQ(makerSiteReachable(), !ui::makerSiteHost().ends_with(u".example"));
}

} // namespace
