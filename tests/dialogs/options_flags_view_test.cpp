// The flag pages' view: 180 program flag boxes in a scroll box, their places, clicks and the help item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "base/global_config.h"
#include "dialogs/options_flags_view.h"
#include "engine/api/config_class.h"
#include "engine/api/option_groups.h"
#include "engine/config/cfg_store.h"
#include "ui/qt/view_test_harness.h"

namespace {

// Tests a scroll box that gets its check boxes from a callback when it is first shown or built,
// and reports clicks and help requests by flag number through two more. The fixture supplies all
// three: the builder takes the texts from the configuration's store and the states from copy, a
// click is written to copy, and a help request is added to helpAsked. Texts and states must be set
// before show() or build(), because the boxes are made once and kept.
class FlagPageViews : public testing::Test {
protected:
  FlagPageViews() : configuration(global) { configuration.manageStores(ConfigClass::makeStore); }

  // The scroll box of a page whose boxes come from the configuration at its first showing, the clicks going into
  // the working copy.
  std::unique_ptr<optionsview::FlagScrollBox> scrollBox(FlagPage page) {
    // The callbacks hold this, so the scroll box must not outlive the fixture. page is captured by
    // value because the parameter is gone when the builder runs.
    return std::make_unique<optionsview::FlagScrollBox>(
        page, [this, page] { return buildFlagBoxes(page, &configuration, copy); },
        [this](int32_t number, bool checked) { setFlagFromBox(copy, number, checked); },
        [this](int32_t number) { helpAsked.push_back(number); });
  }

  // Comes before configuration, which is constructed from it.
  GlobalConfigClass global;
  ConfigClass configuration;
  ZazuverivOptionGroup copy;
  std::vector<int32_t> helpAsked;
};

TEST_F(FlagPageViews, OneHundredEightyBoxesScrollAndAClickSetsTheirBit) {
  // The slot number is the flag number, so slot 31 gives the text of box 31.
  configuration.store->setSlotString(1, u"Check the title");
  configuration.store->setSlotString(31, u"Check the headings");
  auto scroll = scrollBox(FlagPage::program);
  optionsview::FlagScrollBox &view = *scroll;
  view.resize(600, 400);
  EXPECT_FALSE(view.built());
  EXPECT_EQ(view.objectName().toStdString(), "ProgramFlagsScrollBox");
  view.show(); // the first showing builds the boxes
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_TRUE(view.built());

  int boxes = 0;
  // box() gives null for a number without a box. Flags that were given no description here count
  // too, so all 180 are expected.
  for (int32_t n = 1; n <= 180; ++n) boxes += view.box(n) ? 1 : 0;
  EXPECT_EQ(boxes, 180);
  EXPECT_TRUE(view.verticalScrollBar()->maximum() > 0);
  EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
  QCheckBox *flag31 = view.box(31);
  ASSERT_NE(flag31, nullptr);
  EXPECT_EQ(flag31->text().toStdString(), "31 - Check the headings");
  EXPECT_EQ(flag31->property("tag").toInt(), 31);
  // Rows are 20 pixels high below a margin of 4 and count from 0, so flag 31 is row 30 and starts
  // at 4 + 600 = 604.
  EXPECT_EQ(flag31->geometry().top(), 4 + 20 * 30);
  EXPECT_EQ(flag31->geometry().left(), 5);
  EXPECT_EQ(flag31->height(), 20);
  EXPECT_EQ(flag31->width(), view.viewport()->width() - 5);
  EXPECT_TRUE(flag31->isChecked());

  // At 604 the box lies below a view 400 pixels high, so it has to be scrolled into sight before
  // the mouse is used on it.
  view.ensureWidgetVisible(flag31);
  QTest::mouseClick(flag31, Qt::LeftButton, {}, QPoint(8, flag31->height() / 2));
  EXPECT_FALSE(flag31->isChecked());
  // Flag 31 is bit 0 of programFlags2. The two clicks check both directions, cleared and set
  // again.
  EXPECT_EQ(copy.programFlags2 & 0x1u, 0u);
  QTest::mouseClick(flag31, Qt::LeftButton, {}, QPoint(8, flag31->height() / 2));
  EXPECT_EQ(copy.programFlags2 & 0x1u, 0x1u);

  // Wider page, wider boxes.
  view.resize(800, 400);
  // Lets pending layout work finish before the new width is read.
  QApplication::processEvents();
  EXPECT_EQ(flag31->width(), view.viewport()->width() - 5);

  // "What Does this Flag do?" asks for the help of the box's flag.
  QAction *what = view.popupMenu()->findChild<QAction *>("WhatDoesFlagDoTBItem");
  ASSERT_NE(what, nullptr);
  EXPECT_EQ(what->text().toStdString(), "What Does this Flag do?");
  // Emitted by hand in place of a right click. It tells the view which box the menu belongs to,
  // and that is how trigger() can report 31 afterwards.
  Q_EMIT flag31->customContextMenuRequested(QPoint(2, 2));
  view.popupMenu()->hide();
  what->trigger();
  ASSERT_EQ(helpAsked.size(), 1u);
  EXPECT_EQ(helpAsked[0], 31);

  // Built once.
  view.build();
  // The same address shows that the second build() kept the old boxes instead of making new ones.
  EXPECT_EQ(view.box(31), flag31);
}

TEST_F(FlagPageViews, ScreenshotsOfBothPages) {
  const char16_t *descriptions[] = {u"Check document title", u"(not used yet)", u"(not used)",
                                    u"Warn about empty paragraphs", u"Check heading order"};
  // Flag n takes entry n - 1, so flags 2 and 3 get the two "not used" texts.
  for (int32_t n = 1; n <= 5; ++n) configuration.store->setSlotString(n, descriptions[n - 1]);
  configuration.store->setSlotString(600, u"Report unknown properties");
  configuration.store->setSlotString(601, u"(not used)");
  configuration.store->setSlotString(602, u"Report vendor prefixes");
  auto flags = scrollBox(FlagPage::program);
  flags->resize(560, 420);
  flags->build();
  EXPECT_EQ(flags->box(2), nullptr);
  // Flags 2 and 3 get no box and leave no gap: flag 4 moves up to the second row, 20 pixels below
  // flag 1.
  EXPECT_EQ(flags->box(4)->geometry().top(), flags->box(1)->geometry().top() + 20);
  EXPECT_FALSE(ui::screenshot(*flags, "options_flags_box").isEmpty());

  // Cleared before the boxes are built, so the unchecked box below must have taken its state from
  // copy.
  setFlagFromBox(copy, 602, false);
  auto css = scrollBox(FlagPage::css);
  css->resize(560, 420);
  css->build();
  EXPECT_EQ(css->box(601), nullptr);
  EXPECT_FALSE(css->box(602)->isChecked());
  EXPECT_FALSE(ui::screenshot(*css, "options_css_flags_box").isEmpty());
}

} // namespace
