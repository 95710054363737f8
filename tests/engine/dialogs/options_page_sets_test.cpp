// The page sets "files" and "flags" of the options window: their rows against a fresh configuration, and their
// hooks over a fake of the window's controls.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <sys/stat.h>

#include "base/global_config.h"
#include "engine/api/config_class.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_pages_files.h"
#include "engine/dialogs/options_pages_flags.h"
#include "engine/config/cfg_store.h"
#include "fake_controls.h"
#include "platform/dialog.h"
#include "platform/sound_player.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using namespace optionsdialog;
using dialogtest::FakeControls;

std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }

class PageSets : public testing::Test {
protected:
  PageSets() : configuration(global), model(configuration, 0) {}
  void SetUp() override {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      titles.push_back(utf8(request.title));
      answer.button = answers.empty() ? dialog::defaultTaskAnswer(request) : answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      return true;
    });
  }
  void TearDown() override {
    dialog::setTaskPresenter({});
    soundplayer::setPlayer({});
  }
  OptionsPageSet &set(const char16_t *name) { return *model.pageSet(name); }
  std::vector<const ControlRow *> rows() {
    std::vector<const ControlRow *> out;
    for (const char16_t *name : {u"files", u"flags"})
      for (const ControlRow &row : set(name).rows()) out.push_back(&row);
    return out;
  }

  GlobalConfigClass global;
  ConfigClass configuration;
  OptionsDialogModel model;
  FakeControls controls;
  std::vector<std::string> titles;
  std::vector<int> answers;
};

// The boxes whose captions state no default, with the defaults of the Classic page.
const std::map<std::string, bool> classicDefaults = {
    {"UseVALFiles", true},           {"OpenViewerMaximized", false}, {"NeverOpenVALFiles", false},
    {"AlwaysOpenViewer", true},      {"IfNoErrorsWarningsDontView", false}, {"ShowMessagesAtBottom", false},
    {"IncludeHTML", true},           {"XMLOutput", false},           {"EnableShiftCheckBox", true},
    {"ShowDocumentStructure", true}, {"UseCompactForm", false},      {"ShowLineNumbers", true},
    {"MarkImplied", true},           {"OpenInEditorInstead", true},
};

TEST_F(PageSets, EveryStatedDefaultAgreesWithAFreshConfigurationButJsHints) {
  ConfigClass fresh(global);
  model.working.takeFrom(fresh, true);
  std::set<std::string> names, contradicted;
  int boxes = 0;
  for (const ControlRow *row : rows()) {
    const std::string name = utf8(row->objectName);
    EXPECT_TRUE(names.insert(name).second) << name;
    if (row->labelName) { EXPECT_TRUE(names.insert(utf8(row->labelName)).second) << utf8(row->labelName); }
    if (row->group != Group::none && row->word) {
      EXPECT_TRUE(model.field(row->group, row->word).found) << name << " names no field";
    }
    if (row->kind != ControlKind::checkBox) continue;
    ++boxes;
    bool checked = model.bitSet(row->group, row->word, row->bit);
    if (row->rules & ControlRule::checkedWhileClear) checked = !checked;
    const std::string caption = utf8(row->caption);
    if (!caption.ends_with("(default: checked)") && !caption.ends_with("(default: unchecked)")) {
      ASSERT_TRUE(classicDefaults.count(name)) << name << " states no default";
      EXPECT_EQ(checked, classicDefaults.at(name)) << name;
      continue;
    }
    if (checked != caption.ends_with("(default: checked)")) contradicted.insert(name);
  }
  EXPECT_EQ(boxes, 42);
  EXPECT_EQ(contradicted, std::set<std::string>{"EnableJSHintMessagesCheckBox"});
}

TEST_F(PageSets, ViewerAndProxyInterplay) {
  model.working.general.flags |= 0x1 | 0x2 | 0x4;
  EXPECT_TRUE(set(u"flags").controlChanged(u"NeverOpenVALFiles", controls));
  EXPECT_FALSE(controls.isEnabled(u"AlwaysOpenViewer"));
  EXPECT_TRUE(controls.isEnabled(u"IfNoErrorsWarningsDontView"));
  model.working.general.flags &= ~0x2u;
  set(u"flags").controlChanged(u"NeverOpenVALFiles", controls);
  EXPECT_TRUE(controls.isEnabled(u"AlwaysOpenViewer"));
  EXPECT_FALSE(controls.isEnabled(u"IfNoErrorsWarningsDontView"));

  model.working.network.networkFlags = ProxyOptions::useProxyOptions | ProxyOptions::useSystemSettings;
  set(u"files").controlChanged(u"UseWindowsProxySettingsCheckBox", controls);
  EXPECT_FALSE(controls.isEnabled(u"EnableProxy"));
  for (const char16_t *field : {u"ProxyNameEdit", u"ProxyPortEdit", u"ProxyUsernameEdit", u"ProxyPasswordEdit",
                                u"ProxyPasswordLabel"})
    EXPECT_FALSE(controls.isEnabled(field)) << utf8(field);
  model.working.network.networkFlags = ProxyOptions::useProxyOptions;
  set(u"files").controlChanged(u"EnableProxy", controls);
  EXPECT_TRUE(controls.isEnabled(u"EnableProxy"));
  EXPECT_TRUE(controls.isEnabled(u"ProxyPasswordEdit"));
  // The password is a password field.
  for (const ControlRow &row : set(u"files").rows())
    if (std::u16string_view(row.objectName) == u"ProxyPasswordEdit") {
      EXPECT_TRUE(row.rules & ControlRule::passwordEcho);
    }
}

TEST_F(PageSets, ReadingClampsTheLineLengthAndUnquotesThePhpPath) {
  struct Case {
    const char16_t *lineLength, *php;
    int32_t storedLength;
    const char *storedPhp;
  } cases[] = {{u"5", u"\"/usr/bin/php\"", 20, "/usr/bin/php"},
               {u"9999", u"\"/usr/bin/php", 9999, "\"/usr/bin/php"},
               {u"", u"/usr/bin/php", 9999, "/usr/bin/php"},
               {u"80", u"'/opt/php 8/php'", 80, "/opt/php 8/php"}};
  for (const Case &c : cases) {
    controls[u"MaxLineLengthEdit"].text = c.lineLength;
    controls[u"PHPPathEdit"].text = c.php;
    model.readControls(controls);
    EXPECT_EQ(model.working.validator.lineLength, c.storedLength);
    EXPECT_EQ(utf8(model.working.php.programPath.view()), c.storedPhp);
  }
  for (const ControlRow &row : set(u"flags").rows())
    if (std::u16string_view(row.objectName) == u"MaxLineLengthEdit") {
      EXPECT_EQ(row.maxLength, 4); // 12345 cannot be typed
      EXPECT_TRUE(row.rules & ControlRule::digitsOnly);
    }
  for (const ControlRow &row : set(u"files").rows())
    if (std::u16string_view(row.objectName) == u"ProxyPortEdit") { EXPECT_EQ(row.maxLength, 5); }

  // The outside checkers' time-outs, which no value identifier sets: 1..9999 seconds.
  struct Timeout {
    const char16_t *edit, *typed;
    int32_t stored;
  } timeouts[] = {{u"JSHintTimeoutEdit", u"7", 7},  {u"JSLintTimeoutEdit", u"0", 1},
                  {u"PHPTimeoutEdit", u"45", 45},   {u"NsgmlsTimeoutEdit", u"", 20},
                  {u"JSTimeoutEdit", u"9999", 9999}, {u"TidyTimeoutEdit", u"3", 3}};
  for (const Timeout &t : timeouts) controls[t.edit].text = t.typed;
  model.readControls(controls);
  const int32_t stored[] = {model.working.jshint.timeoutSeconds, model.working.jslint.timeoutSeconds,
                            model.working.php.timeoutSeconds,    model.working.nsgmls.timeoutSeconds,
                            model.working.javaScriptLint.timeoutSeconds, model.working.tidy.timeoutSeconds};
  for (size_t i = 0; i < std::size(timeouts); ++i) EXPECT_EQ(stored[i], timeouts[i].stored) << utf8(timeouts[i].edit);
}

TEST_F(PageSets, PlayPlaysTheEditedNameAndSoundsOffDisableThePage) {
  const std::string folder = testenv::freshDir("page_sets_sound");
  testenv::writeFile(folder + "/edited.wav", "RIFF");
  std::vector<std::string> played;
  soundplayer::setPlayer([&](std::u16string_view file, bool) {
    played.push_back(utf8(file));
    return true;
  });
  model.working.validator.errorsOrWarningsSound.setString(u"/applied.wav");
  controls[u"SoundErrorsOrWarningsEdit"].text = u16::fromUtf8(folder + "/edited.wav");
  set(u"files").controlChanged(u"PlayErrorsOrWarningsSoundSpeedButton", controls);
  EXPECT_EQ(played, std::vector<std::string>{folder + "/edited.wav"});
  controls[u"SoundNoErrorsOrWarningsEdit"].text = u"/nowhere/missing.wav";
  set(u"files").controlChanged(u"PlayNoErrorsOrWarningsSoundSpeedButton", controls);
  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(titles, std::vector<std::string>{"Brindle: Can't Play"});

  model.working.general.flags &= ~GeneralFlagBits::enableSounds;
  set(u"files").controlChanged(u"EnableSounds", controls);
  for (const char16_t *name : {u"WarningsCauseFailure", u"SoundErrorsOrWarningsEdit",
                               u"BrowseNoErrorsOrWarningsSoundSpeedButton", u"PlayNoErrorsOrWarningsSoundSpeedButton"})
    EXPECT_FALSE(controls.isEnabled(name)) << utf8(name);
  // WarningsCauseFailure is checked while its bit is clear.
  controls[u"WarningsCauseFailure"].checked = true;
  model.controlChanged(u"WarningsCauseFailure", controls);
  EXPECT_EQ(model.working.general.flags & GeneralFlagBits::warningsNoFailureSound, 0u);
}

TEST_F(PageSets, TheDestructiveFunctionsBoxAsksAndTheTidyBoxShowsItsTip) {
  controls.setChecked(u"EnableDestructiveFunctionsCheckBox", true);
  answers = {dialog::IDNO};
  set(u"files").controlChanged(u"EnableDestructiveFunctionsCheckBox", controls);
  EXPECT_FALSE(controls.checked(u"EnableDestructiveFunctionsCheckBox"));
  EXPECT_EQ(model.working.general.userFunctionSecurityFlags, 0u);
  controls.setChecked(u"EnableDestructiveFunctionsCheckBox", true);
  answers = {dialog::IDYES};
  set(u"files").controlChanged(u"EnableDestructiveFunctionsCheckBox", controls);
  EXPECT_TRUE(controls.checked(u"EnableDestructiveFunctionsCheckBox"));
  EXPECT_EQ(model.working.general.userFunctionSecurityFlags, 1u);
  EXPECT_EQ(titles.size(), 2u);

  controls.setChecked(u"EnableHTMLTidy", true);
  set(u"files").controlChanged(u"EnableHTMLTidy", controls);
  EXPECT_EQ(model.working.tidy.flags & 0x1u, 0x1u);
  ASSERT_EQ(controls.tips.size(), 1u);
  EXPECT_EQ(utf8(controls.tips[0]).rfind("By enabling this option, HTML Tidy messages", 0), 0u);
}

TEST_F(PageSets, TheTidyPageIsPreparedOnceAShowingAndNoProfilesFoundKeepsTheActiveProfile) {
  model.working.tidy.activeProfile.setString(u"Strict");
  model.working.tidy.programPath.setString(u"/usr/bin/tidy");
  set(u"files").pageShown(PageId::tidy, true, true, controls);
  EXPECT_TRUE(model.marks & DialogMarks::tidyPagePrepared);
  EXPECT_EQ(utf8(controls.text(u"TidyPathEdit")), "/usr/bin/tidy");
  ASSERT_EQ(controls[u"TidyProfileComboBox"].items.size(), 1u);
  EXPECT_EQ(utf8(controls.text(u"TidyProfileComboBox")), "(no profiles found)");
  EXPECT_EQ(utf8(controls.text(u"ProfileHintMemo")), "Selected profile information is displayed here, if available.");
  set(u"files").controlChanged(u"TidyProfileComboBox", controls);
  set(u"files").read(controls);
  EXPECT_EQ(utf8(model.working.tidy.activeProfile.view()), "Strict");
  model.show(controls); // a new showing prepares the page again
  EXPECT_FALSE(model.marks & DialogMarks::tidyPagePrepared);
}

TEST_F(PageSets, ThePhpPageProposesThePhpOnThePathOnceAndAsksForAPathWhenCheckedWithout) {
  const char *path = std::getenv("PATH");
  const std::string saved = path ? path : "";
  const std::string folder = testenv::freshDir("page_sets_php");
  testenv::writeFile(folder + "/php", "#!/bin/sh\n");
  chmod((folder + "/php").c_str(), 0755);
  setenv("PATH", folder.c_str(), 1);
  set(u"files").pageShown(PageId::php, true, true, controls);
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(utf8(controls.text(u"PHPPathEdit")), folder + "/php");
  EXPECT_FALSE(model.phpPagePending);

  controls[u"PHPPathEdit"].text = u"";
  controls.setChecked(u"PHPEnableCheckBox", true);
  set(u"files").controlChanged(u"PHPEnableCheckBox", controls);
  EXPECT_EQ(model.working.php.flags & phpCheckingEnabled, phpCheckingEnabled);
  EXPECT_EQ(titles, std::vector<std::string>{"Brindle: Specify PHP Executable"});
}

TEST_F(PageSets, TheFlagPagesMakeTheirBoxesAndTheClicksSetTheBits) {
  configuration.manageStores(ConfigClass::makeStore);
  configuration.store->setSlotString(2, u"(not used yet)");
  auto &calls = static_cast<FlagPagesCalls &>(set(u"flags"));
  EXPECT_EQ(calls.makeFlagBoxes(FlagPage::program).size(), 179u);
  EXPECT_TRUE(model.marks & DialogMarks::programFlagBoxes);
  EXPECT_EQ(calls.makeFlagBoxes(FlagPage::css).size(), 60u);
  EXPECT_TRUE(model.marks & DialogMarks::cssFlagBoxes);
  calls.flagClicked(31, false);
  EXPECT_EQ(model.working.validator.programFlags2 & 0x1u, 0u);
  calls.flagClicked(629, false);
  EXPECT_EQ(model.working.validator.cssCheckerFlags & 0x20000000u, 0u);
  EXPECT_EQ(configuration.validator.programFlags2 & 0x1u, 0x1u); // the working copy only
}

} // namespace
