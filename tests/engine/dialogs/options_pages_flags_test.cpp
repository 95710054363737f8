// The check boxes of the options dialog's flag pages, built from a configuration's flag descriptions.
#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "base/global_config.h"
#include "engine/api/config_class.h"
#include "engine/api/option_groups.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/options_pages_flags.h"
#include "platform/text.h"

namespace {

std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }

class FlagPages : public testing::Test {
protected:
  FlagPages() : configuration(global) {}
  void SetUp() override { configuration.manageStores(ConfigClass::makeStore); }

  const FlagBox *box(const std::vector<FlagBox> &boxes, int32_t number) {
    for (const FlagBox &b : boxes)
      if (b.number == number) return &b;
    return nullptr;
  }

  GlobalConfigClass global;
  ConfigClass configuration;
  ZazuverivOptionGroup copy;
};

TEST_F(FlagPages, NotUsedDescriptionsLeaveOutProgramFlagsButOnlyTheExactTextACssFlag) {
  CfgStore &store = *configuration.store;
  store.setSlotString(1, u"Check the first thing");
  store.setSlotString(2, u"(not used yet)");
  store.setSlotString(3, u"(not used)");
  store.setSlotString(4, u"Check the fourth thing");
  store.setSlotString(600, u"(not used yet)");
  store.setSlotString(601, u"(not used)");
  store.setSlotString(602, u"(not used) but described");

  const std::vector<FlagBox> flags = buildFlagBoxes(FlagPage::program, &configuration, copy);
  EXPECT_EQ(box(flags, 2), nullptr);
  EXPECT_EQ(box(flags, 3), nullptr);
  ASSERT_NE(box(flags, 1), nullptr);
  ASSERT_NE(box(flags, 4), nullptr);
  EXPECT_EQ(utf8(box(flags, 1)->caption), "1 - Check the first thing");
  // Stacked without gaps: flag 4 sits right below flag 1.
  EXPECT_EQ(box(flags, 1)->top, flagBoxFirstTop);
  EXPECT_EQ(box(flags, 4)->top, flagBoxFirstTop + flagBoxHeight);
  EXPECT_EQ(flags.size(), 178u);
  for (size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(flags[i].top, 4 + 20 * static_cast<int32_t>(i));

  const std::vector<FlagBox> css = buildFlagBoxes(FlagPage::css, &configuration, copy);
  ASSERT_NE(box(css, 600), nullptr);
  EXPECT_EQ(utf8(box(css, 600)->caption), "600 - (not used yet)");
  EXPECT_EQ(box(css, 601), nullptr);
  ASSERT_NE(box(css, 602), nullptr);
  EXPECT_EQ(css.size(), 59u);
  EXPECT_EQ(css.front().number, 600);
  EXPECT_EQ(css.back().number, 659);
}

TEST_F(FlagPages, WithoutAConfigurationFileEveryFlagSaysItHasNoDescription) {
  ConfigClass empty(global); // no database: nothing was loaded
  const std::vector<FlagBox> flags = buildFlagBoxes(FlagPage::program, &empty, copy);
  ASSERT_EQ(flags.size(), 180u);
  EXPECT_EQ(utf8(flags[0].caption), "1 - (not used or no description available)");
  EXPECT_EQ(utf8(flags[179].caption), "180 - (not used or no description available)");
  const std::vector<FlagBox> css = buildFlagBoxes(FlagPage::css, &configuration, copy); // a database, no texts
  ASSERT_EQ(css.size(), 60u);
  EXPECT_EQ(utf8(css[59].caption), "659 - (not used or no description available)");
}

TEST_F(FlagPages, AMissingConfigurationIsAnException) {
  struct Case {
    FlagPage page;
    const char *text;
  } cases[] = {{FlagPage::program, "2026123120: TValOptionsForm::FlagsSheetShow(): config is nullptr"},
               {FlagPage::css, "2026123121: TValOptionsForm::CSSSheetShow(): config is nullptr"}};
  for (const Case &c : cases) {
    try {
      buildFlagBoxes(c.page, nullptr, copy);
      ADD_FAILURE() << c.text;
    } catch (const Exception &e) {
      EXPECT_EQ(utf8(e.message()), c.text);
    }
  }
}

TEST_F(FlagPages, EachBoxOwnsTheBitOfItsFlag) {
  struct Case {
    int32_t number;
    uint32_t ZazuverivOptionGroup::*word;
    uint32_t bit;
  } cases[] = {{1, &ZazuverivOptionGroup::programFlags1, 0x1},
               {30, &ZazuverivOptionGroup::programFlags1, 0x20000000},
               {31, &ZazuverivOptionGroup::programFlags2, 0x1},
               {180, &ZazuverivOptionGroup::programFlags6, 0x20000000},
               {600, &ZazuverivOptionGroup::cssCheckerFlags, 0x1},
               {629, &ZazuverivOptionGroup::cssCheckerFlags, 0x20000000},
               {630, &ZazuverivOptionGroup::cssCheckerFlags2, 0x1}};
  for (const Case &c : cases) {
    const uint32_t before = copy.*c.word;
    ASSERT_TRUE(setFlagFromBox(copy, c.number, false)) << c.number;
    EXPECT_EQ(copy.*c.word, before & ~c.bit) << c.number;
    EXPECT_FALSE(buildFlagBoxes(c.number < 600 ? FlagPage::program : FlagPage::css, &configuration, copy)
                     [static_cast<size_t>(c.number - (c.number < 600 ? 1 : 600))]
                         .checked)
        << c.number;
    ASSERT_TRUE(setFlagFromBox(copy, c.number, true));
    EXPECT_EQ(copy.*c.word, before | c.bit) << c.number;
  }
  // The defaults: every program flag on; CSS flag 605 (bit 5 of 0x00FFFB9F) off.
  const std::vector<FlagBox> css = buildFlagBoxes(FlagPage::css, &configuration, ZazuverivOptionGroup());
  EXPECT_TRUE(css[0].checked);
  EXPECT_FALSE(css[5].checked);
  EXPECT_FALSE(setFlagFromBox(copy, 500, false)); // a flag word, but of no page
  EXPECT_FALSE(setFlagFromBox(copy, 181, false));
}

TEST_F(FlagPages, WhatDoesThisFlagDoAsksForTheHelpOfTheFlag) {
  EXPECT_EQ(flagHelpIdentifier, 35000);
  EXPECT_EQ(flagHelpTopic(31), 31);
  EXPECT_EQ(flagHelpTopic(629), 629);
  EXPECT_EQ(flagHelpTopic(0), 0);
}

} // namespace
