#include "ui/tip_model.h"

#include <gtest/gtest.h>

namespace {

TEST(TipModelTest, ASingleTipAndItsBit) {
  uint32_t flags = 0x3FFFFFFF & ~0x8u;
  EXPECT_FALSE(ui::tipShouldShow(&flags, 0x8, 0));
  EXPECT_FALSE(ui::tipShouldShow(&flags, 0x8, ui::tipModal));
  EXPECT_TRUE(ui::tipShouldShow(&flags, 0x8, ui::tipForce));
  EXPECT_TRUE(ui::tipShouldShow(&flags, 0x2, 0));
  EXPECT_TRUE(ui::tipShouldShow(nullptr, 0x8, 0));

  ui::TipModel tip;
  tip.setSingle(u"Use forward slashes.", &flags, 0x2);
  tip.setup();
  EXPECT_EQ(tip.caption(), u"Tip");
  EXPECT_EQ(std::u16string_view(tip.checkBoxCaption()), u"&Do not show this again");
  EXPECT_FALSE(tip.checkBoxInitially());
  tip.storeCloseState(true);
  EXPECT_EQ(flags & 0x2, 0u);
  tip.storeCloseState(false);
  EXPECT_EQ(flags & 0x2, 0x2u);
  EXPECT_EQ(flags & 0x8, 0u);
}

TEST(TipModelTest, ASeriesWrapsBothWays) {
  struct Case {
    int32_t stored;
    int32_t first;
  } cases[] = {{-1, 0}, {0, 1}, {1, 2}, {2, 0}, {3, 0}, {40, 0}};
  for (const Case &c : cases) {
    ui::TipModel tips;
    tips.setSeries({u"one", u"two", u"three"}, c.stored, false);
    tips.setup();
    EXPECT_EQ(tips.index(), c.first) << c.stored;
  }
  ui::TipModel tips;
  tips.setSeries({u"one", u"two", u"three"}, 2, true);
  tips.setup();
  EXPECT_EQ(tips.text(), u"one");
  EXPECT_EQ(tips.caption(), u"Tip #1 of 3");
  EXPECT_EQ(std::u16string_view(tips.checkBoxCaption()), u"&Show tips at startup");
  EXPECT_TRUE(tips.checkBoxInitially());
  tips.previous();
  EXPECT_EQ(tips.caption(), u"Tip #3 of 3");
  tips.next();
  tips.next();
  EXPECT_EQ(tips.text(), u"two");
  tips.storeCloseState(false);
  EXPECT_FALSE(tips.showAtStartup());
  EXPECT_EQ(tips.index(), 1);
}

} // namespace
