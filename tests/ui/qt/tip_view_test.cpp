/*
 * Checks the tip window in its two forms, a single tip tied to one bit of a caller's flags and a
 * series that can be paged through, and the rule that one tip replaces another. A form's model is
 * filled first, then setupTips() brings it into the widgets, and OK writes the check box back.
 * showTipForm() does all this in one call, and TipForm::current() is the shared pointer to the
 * open tip that the replacement tests follow.
 */
#include "ui/qt/tip_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/qt/view_test_harness.h"

namespace {

TEST(TipView, ASingleTipClearsItsBitWhenTicked) {
  uint32_t flags = 0x3FFFFFFF;
  // The order matters, as flags lives outside the loop: the ticked pass clears bit 0x8, leaving
  // 0x3FFFFFF7, and the unticked pass then has to set it again.
  for (bool tick : {true, false}) {
    ui::TipForm tip(nullptr);
    tip.model().setSingle(u"Use forward slashes in the paths of a path map.", &flags, 0x8);
    tip.setupTips();
    EXPECT_EQ(tip.windowTitle(), "Tip");
    // The form is not shown yet, so isVisible() would be false for any child; isVisibleTo() tells
    // whether the button would appear with the form.
    EXPECT_FALSE(tip.findChild<QPushButton *>("NextTipButton")->isVisibleTo(&tip));
    auto *box = tip.findChild<QCheckBox *>("NotAgainCheckBox");
    EXPECT_EQ(box->text(), "&Do not show this again");
    EXPECT_FALSE(box->isChecked());
    tip.show();
    if (tick) {
      EXPECT_FALSE(ui::screenshot(tip, "tip-single").isEmpty());
    }
    box->setChecked(tick);
    tip.findChild<QPushButton *>("OKBtn")->click();
    EXPECT_EQ(flags & 0x8, tick ? 0u : 0x8u);
  }
}

TEST(TipView, ASeriesShowsNumberAndCount) {
  ui::TipForm tip(nullptr);
  tip.model().setSeries({u"Press F6 to validate the document.", u"Double-click a message to go to its line.",
                         u"Drop files on the window to open them."},
                        2, true);
  tip.setupTips();
  // The index given is 2, the last of three, and the form opens on the one after it, wrapped round
  // to the first. Previous then wraps back to #3, and two steps forward pass #1 to reach #2.
  EXPECT_EQ(tip.windowTitle(), "Tip #1 of 3");
  EXPECT_EQ(tip.findChild<QCheckBox *>("NotAgainCheckBox")->text(), "&Show tips at startup");
  EXPECT_TRUE(tip.findChild<QCheckBox *>("NotAgainCheckBox")->isChecked());
  tip.findChild<QPushButton *>("PreviousTipButton")->click();
  EXPECT_EQ(tip.windowTitle(), "Tip #3 of 3");
  EXPECT_EQ(tip.findChild<QPlainTextEdit *>("TipTextBox")->toPlainText(), "Drop files on the window to open them.");
  tip.findChild<QPushButton *>("NextTipButton")->click();
  tip.findChild<QPushButton *>("NextTipButton")->click();
  EXPECT_EQ(tip.windowTitle(), "Tip #2 of 3");
  EXPECT_FALSE(ui::screenshot(tip, "tip-series").isEmpty());
  tip.findChild<QCheckBox *>("NotAgainCheckBox")->setChecked(false);
  tip.findChild<QPushButton *>("OKBtn")->click();
  // The index counts from 0, so 1 is "Tip #2". In a series the box has the opposite sense to a
  // single tip's: unticked means no more tips at startup.
  EXPECT_EQ(tip.model().index(), 1);
  EXPECT_FALSE(tip.model().showAtStartup());
}

TEST(TipView, ThePanelIsFramedInTheActiveBorderColourAndHighlightedWhileTheTextHasTheFocus) {
  ui::TipForm tip(nullptr);
  tip.model().setSingle(u"Use forward slashes in the paths of a path map.", nullptr, 0);
  tip.setupTips();
  tip.show();
  auto *panel = tip.findChild<QFrame *>("Panel1");
  auto *text = tip.findChild<QPlainTextEdit *>("TipTextBox");
  // The colour the panel's frame is drawn in, halfway down its left edge.
  auto border = [&] { return panel->grab().toImage().pixel(0, panel->height() / 2) & 0xFFFFFF; };
  // The focus moves as the window's events say (the window need not be the active one on the test's screen).
  auto focus = [&](QEvent::Type type, Qt::FocusReason reason) {
    QFocusEvent event(type, reason);
    QApplication::sendEvent(text, &event);
  };
  const QRgb highlight = tip.palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
  // With equal colours the checks below could not tell a focused panel from an unfocused one.
  ASSERT_NE(highlight, ui::activeBorderColour);
  EXPECT_EQ(border(), ui::activeBorderColour);
  focus(QEvent::FocusIn, Qt::TabFocusReason);
  EXPECT_EQ(border(), highlight);
  focus(QEvent::FocusOut, Qt::ActiveWindowFocusReason); // another window is activated: the text keeps its focus
  EXPECT_EQ(border(), highlight);
  focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  focus(QEvent::FocusOut, Qt::TabFocusReason);
  EXPECT_EQ(border(), ui::activeBorderColour);
}

TEST(TipView, ModelessTipsWithoutOwnerReplaceEachOther) {
  uint32_t flags = 0x3FFFFFFF & ~0x2u;
  // The bit is clear and nothing forces the tip, so the call returns 0 and makes no window.
  EXPECT_EQ(ui::showTipForm(nullptr, u"Hidden.", &flags, 0x2, 0), 0);
  EXPECT_EQ(ui::TipForm::current(), nullptr);

  // The caller goes on while the tip stays open.
  EXPECT_EQ(ui::showTipForm(nullptr, u"First.", &flags, 0x2, ui::tipForce), 1);
  // A QPointer turns null when its object is deleted, which lets the test see that the second call
  // destroyed the first tip before returning.
  QPointer<ui::TipForm> first = ui::TipForm::current();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
  // Replaced without closing: its unticked box still sets the bit.
  EXPECT_EQ(ui::showTipForm(nullptr, u"Second.", &flags, 0x2, ui::tipForce), 1);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(flags & 0x2, 0x2u);
  ASSERT_NE(ui::TipForm::current(), nullptr);
  EXPECT_EQ(ui::TipForm::current()->findChild<QPlainTextEdit *>("TipTextBox")->toPlainText(), "Second.");
  EXPECT_FALSE(ui::TipForm::placementRecord().view().empty());
  // A modeless tip outlives the call that opened it, so it is deleted here rather than left open
  // for the next test.
  delete ui::TipForm::current();
}

// A tip asked for while a modal tip with an owner waits replaces it; the waiting call then ends without touching
// the window that is gone.
TEST(TipView, AModalTipReplacedWhileItWaitsEndsCleanly) {
  QWidget owner;
  uint32_t flags = 0x3FFFFFFF;
  // The owner makes the outer call wait in an event loop, where this timer fires. The inner call
  // has no owner, so it returns at once, and the outer one then ends as rejected.
  QTimer::singleShot(0, [&] { ui::showTipForm(nullptr, u"Second.", &flags, 0x2, ui::tipForce); });
  EXPECT_EQ(ui::showTipForm(&owner, u"First.", &flags, 0x2, ui::tipForce), QDialog::Rejected);
  ASSERT_NE(ui::TipForm::current(), nullptr);
  EXPECT_EQ(ui::TipForm::current()->findChild<QPlainTextEdit *>("TipTextBox")->toPlainText(), "Second.");
  delete ui::TipForm::current();
}

} // namespace
