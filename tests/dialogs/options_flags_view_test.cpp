// The flag pages' view: 180 program flag boxes in a scroll box, their places, clicks and the help item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "base/global_config.h"
#include "dialogs/options_flags_view.h"
#include "engine/api/config_class.h"
#include "engine/api/option_groups.h"
#include "engine/config/cfg_store.h"
#include "ui/qt/view_test_harness.h"

namespace {

class FlagPageViews : public testing::Test {
protected:
  FlagPageViews() : configuration(global) { configuration.manageStores(ConfigClass::makeStore); }

  // Builds the page's boxes as the first showing does, the clicks going into the working copy.
  void build(optionsview::FlagPageView &view, FlagPage page) {
    view.build(
        buildFlagBoxes(page, &configuration, copy),
        [this](int32_t number, bool checked) { setFlagFromBox(copy, number, checked); },
        [this](int32_t number) { helpAsked.push_back(number); });
  }

  GlobalConfigClass global;
  ConfigClass configuration;
  ZazuverivOptionGroup copy;
  std::vector<int32_t> helpAsked;
};

TEST_F(FlagPageViews, OneHundredEightyBoxesScrollAndAClickSetsTheirBit) {
  configuration.store->setSlotString(1, u"Check the title");
  configuration.store->setSlotString(31, u"Check the headings");
  optionsview::FlagPageView view(FlagPage::program);
  view.resize(600, 400);
  EXPECT_FALSE(view.scrollBox()->isVisible());
  build(view, FlagPage::program);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  int boxes = 0;
  for (int32_t n = 1; n <= 180; ++n) boxes += view.box(n) ? 1 : 0;
  EXPECT_EQ(boxes, 180);
  EXPECT_TRUE(view.scrollBox()->verticalScrollBar()->maximum() > 0);
  EXPECT_FALSE(view.scrollBox()->horizontalScrollBar()->isVisible());
  QCheckBox *flag31 = view.box(31);
  ASSERT_NE(flag31, nullptr);
  EXPECT_EQ(flag31->text().toStdString(), "31 - Check the headings");
  EXPECT_EQ(flag31->property("tag").toInt(), 31);
  EXPECT_EQ(flag31->geometry().top(), 4 + 20 * 30);
  EXPECT_EQ(flag31->geometry().left(), 5);
  EXPECT_EQ(flag31->height(), 20);
  EXPECT_EQ(flag31->width(), view.scrollBox()->viewport()->width() - 5);
  EXPECT_TRUE(flag31->isChecked());

  view.scrollBox()->ensureWidgetVisible(flag31);
  QTest::mouseClick(flag31, Qt::LeftButton, {}, QPoint(8, flag31->height() / 2));
  EXPECT_FALSE(flag31->isChecked());
  EXPECT_EQ(copy.programFlags2 & 0x1u, 0u);
  QTest::mouseClick(flag31, Qt::LeftButton, {}, QPoint(8, flag31->height() / 2));
  EXPECT_EQ(copy.programFlags2 & 0x1u, 0x1u);

  // Wider page, wider boxes.
  view.resize(800, 400);
  QApplication::processEvents();
  EXPECT_EQ(flag31->width(), view.scrollBox()->viewport()->width() - 5);

  // "What Does this Flag do?" asks for the help of the box's flag.
  QAction *what = view.popupMenu()->findChild<QAction *>("WhatDoesFlagDoTBItem");
  ASSERT_NE(what, nullptr);
  EXPECT_EQ(what->text().toStdString(), "What Does this Flag do?");
  Q_EMIT flag31->customContextMenuRequested(QPoint(2, 2));
  view.popupMenu()->hide();
  what->trigger();
  ASSERT_EQ(helpAsked.size(), 1u);
  EXPECT_EQ(helpAsked[0], 31);

  // Built once.
  build(view, FlagPage::program);
  EXPECT_EQ(view.box(31), flag31);
}

TEST_F(FlagPageViews, ScreenshotsOfBothPages) {
  const char16_t *descriptions[] = {u"Check document title", u"(not used yet)", u"(not used)",
                                    u"Warn about empty paragraphs", u"Check heading order"};
  for (int32_t n = 1; n <= 5; ++n) configuration.store->setSlotString(n, descriptions[n - 1]);
  configuration.store->setSlotString(600, u"Report unknown properties");
  configuration.store->setSlotString(601, u"(not used)");
  configuration.store->setSlotString(602, u"Report vendor prefixes");
  optionsview::FlagPageView flags(FlagPage::program);
  flags.resize(560, 420);
  build(flags, FlagPage::program);
  EXPECT_EQ(flags.box(2), nullptr);
  EXPECT_EQ(flags.box(4)->geometry().top(), flags.box(1)->geometry().top() + 20);
  EXPECT_FALSE(ui::screenshot(flags, "options_flags").isEmpty());

  setFlagFromBox(copy, 602, false);
  optionsview::FlagPageView css(FlagPage::css);
  css.resize(560, 420);
  build(css, FlagPage::css);
  EXPECT_EQ(css.box(601), nullptr);
  EXPECT_FALSE(css.box(602)->isChecked());
  EXPECT_FALSE(ui::screenshot(css, "options_css_flags").isEmpty());
}

} // namespace
