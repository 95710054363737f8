// The editor's rules for the shared tip window and the help page links: tips wait for the first idle step, a series
// keeps its place in the settings, and the help pages open through the engine or, without it, the desktop's opener.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_options.h"
#include "editor/app/editor_utilities.h"
#include "editor/app/interface_rules.h"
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

} // namespace
