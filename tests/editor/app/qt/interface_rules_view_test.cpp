// The tip window under the editor's rules: a tip asked for while the editor starts stays hidden unless forced, the
// same tip after the first idle step opens, and closing it with "Do not show this again" clears its bit.
#include <QApplication>
#include <QCheckBox>
#include <gtest/gtest.h>

#include <string>

#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/state/interface_rules.h"
#include "ui/qt/tip_view.h"
#include "ui/qt/view_test_harness.h"

namespace {

TEST(EditorTipRules, ATipWaitsForTheFirstIdleStep) {
  auto globals = editortest::makeGlobals();
  installEditorInterfaceRules();
  uint32_t flags = 0x1000000;
  globals->vol.firstIdleStepDone = 0;
  EXPECT_EQ(ui::showTipForm(nullptr, u"Hidden while the editor starts.", &flags, 0x1000000, 0), 0);
  EXPECT_EQ(ui::TipForm::current(), nullptr);

  globals->vol.firstIdleStepDone = 1;
  ASSERT_EQ(ui::showTipForm(nullptr,
                            u"Options files hold every setting of this dialog; import one to apply it to the next "
                            u"run of the Batch Wizard.",
                            &flags, 0x1000000, 0),
            1);
  ui::TipForm *tip = ui::TipForm::current();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  auto *box = tip->findChild<QCheckBox *>(QStringLiteral("NotAgainCheckBox"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QStringLiteral("&Do not show this again"));
  box->setChecked(true);
  EXPECT_FALSE(ui::screenshot(*tip, QStringLiteral("editor_tip_after_start")).isEmpty());
  tip->accept();
  QApplication::processEvents();
  EXPECT_EQ(flags & 0x1000000, 0u);
  removeEditorInterfaceRules();
}

} // namespace
