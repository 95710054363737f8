// The engine options window over its model and a configuration of the engine's handle table, offscreen: the page
// tree, the pages made from the rows, the header panel, the controls' round trip through OK, and the placement.
#include "dialogs/options_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/dialogs/options_dialog_model.h"
#include "platform/dialog.h"
#include "ui/qt/view_test_harness.h"

namespace {

using namespace optionsdialog;

// Runs the options window against a configuration that lives in the engine's handle table. SetUp
// starts the engine first, then makes a handle and looks up its configuration. A test puts a model
// over that configuration and a form over the model; a click changes model.working, and OK carries
// the values on into the configuration. Task boxes get their default answer, and their titles are
// kept for the tests to compare.
class OptionsFormTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(engineLazyInit());
    freeHandle(0, 1);
    handle = newHandle(newConfiguration | newNotDefault);
    configuration = static_cast<ConfigClass *>(engineHandleTable()->lookup(handle));
    // After a fatal failure in SetUp gtest skips the test body, so the tests can use the pointer
    // without checking it again.
    ASSERT_NE(configuration, nullptr);
    // Boxes are answered at once.
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      boxes.push_back(request.title);
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
  }
  void TearDown() override {
    dialog::setTaskPresenter({});
    freeHandle(0, 1);
  }
  // Searches the whole tree, not just the top level, for a node with exactly this text. Returns
  // null when there is none and the first one when there are several.
  QTreeWidgetItem *node(TValOptionsForm &form, const char16_t *text) {
    const auto found = form.tree()->findItems(QString::fromUtf16(text), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }

  int64_t handle = -1;
  // Borrowed from the handle table: the fixture never deletes it, and it is meant for use only
  // until TearDown frees the handles.
  ConfigClass *configuration = nullptr;
  std::vector<std::u16string> boxes;
};

TEST_F(OptionsFormTest, TheTreeThePagesAndTheirHeaders) {
  // With 0 the window opens on the blank page; the next test passes 0x100 and starts on a page.
  OptionsDialogModel model(*configuration, 0);
  TValOptionsForm form(model, nullptr);
  form.show();
  EXPECT_EQ(form.windowTitle(), "Vizavodod Uzazaz Options - Brindle 2026");
  EXPECT_EQ(form.tree()->topLevelItemCount(), 10);
  EXPECT_EQ(form.headerLabel()->text(), "Please select an options page");
  EXPECT_TRUE(form.pageWidget(PageId::blank)->isVisible());
  auto *panel = form.findChild<QFrame *>("VEOTopPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->palette().color(QPalette::Window), form.palette().color(QPalette::Highlight));
  EXPECT_FALSE(ui::screenshot(form, "options-blank").isEmpty());

  // Making the node current is enough to switch the page. The header then shows the path through
  // the tree, from the root over the parent to the page.
  form.tree()->setCurrentItem(node(form, u"WCAG"));
  EXPECT_EQ(form.headerLabel()->text(), "Vizavodod Uzazaz > Accessibility > WCAG");
  EXPECT_TRUE(form.pageWidget(PageId::wcag)->isVisible());
  auto *level = form.findChild<QRadioButton *>("WCAG20ConformanceLevelGroupItem1");
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->isChecked()) << "level AA by default";
  EXPECT_FALSE(form.findChild<QWidget *>("WCAGConformanceLevelGroup")->isEnabled()) << "WCAG 1.0 is off";
  EXPECT_FALSE(ui::screenshot(form, "options-wcag").isEmpty());

  form.tree()->setCurrentItem(node(form, u"Section 508"));
  // The header is not simply put together from the node texts: the node is called "Section 508",
  // while the header adds "(Deprecated)".
  EXPECT_EQ(form.headerLabel()->text(), "Vizavodod Uzazaz > Accessibility > Section 508 (Deprecated)");
  // On this page the panel drops the palette's highlight colour, checked above for the blank page,
  // for dark red with white text.
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0x80, 0, 0));
  EXPECT_EQ(form.headerLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_FALSE(ui::screenshot(form, "options-section508").isEmpty());

  form.tree()->setCurrentItem(node(form, u"JavaScript"));
  // The header goes back to the blank page's text and does not keep the path of the page before.
  EXPECT_EQ(form.headerLabel()->text(), "Please select an options page");
  form.reject();
}

TEST_F(OptionsFormTest, EveryRowHasItsWidgetAndOkAppliesWhatWasTyped) {
  OptionsDialogModel model(*configuration, 0x100); // "Spell Checking"
  TValOptionsForm form(model, nullptr);
  form.show();
  EXPECT_EQ(form.headerLabel()->text(), "Vizavodod Uzazaz > Spell Checking");
  for (const ControlRow *row : model.controlRows()) {
    // Custom rows are not looked up by name. Any other row needs a widget under its objectName, so
    // a row added to the model without one fails here and the message names it.
    if (row->kind == ControlKind::custom) continue;
    EXPECT_NE(form.widgetNamed(row->objectName), nullptr) << QString::fromUtf16(row->objectName).toStdString();
  }
  form.tree()->setCurrentItem(node(form, u"Message Output"));
  auto *maxErrors = form.findChild<QLineEdit *>("MaxErrorsEdit");
  ASSERT_NE(maxErrors, nullptr);
  EXPECT_EQ(maxErrors->text(), "20");
  EXPECT_EQ(maxErrors->maxLength(), 4);
  EXPECT_EQ(form.findChild<QLabel *>("MaxErrorsLabel")->buddy(), maxErrors) << "its mnemonic reaches the box";
  maxErrors->setText("25");
  auto *warnings = form.findChild<QCheckBox *>("ShowWarnings");
  ASSERT_NE(warnings, nullptr);
  warnings->click();
  // The click is in the working copy before OK is pressed. The 25 typed above is looked for only
  // after OK.
  EXPECT_FALSE(model.working.validator.outputFlags & 0x8);
  // Spelling off: its controls are disabled at once.
  form.tree()->setCurrentItem(node(form, u"Spell Checking"));
  // The edit box and its label are greyed together, without a reload of the page.
  form.findChild<QCheckBox *>("EnableSpellCheckingCheckBox")->click();
  EXPECT_FALSE(form.findChild<QLineEdit *>("SpellingMessageMaxWords")->isEnabled());
  EXPECT_FALSE(form.findChild<QLabel *>("SpellingMessageMaxWordsLabel")->isEnabled());
  // The 25 was typed on a page that is no longer open, so OK has to collect values from more than
  // the current page.
  form.findChild<QPushButton *>("OKBtn")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // The model reports 1 for OK; the placement test below gets 2 for Cancel.
  EXPECT_EQ(model.outcome().result, 1);
  EXPECT_EQ(configuration->validator.maximumErrors, 25);
  EXPECT_FALSE(configuration->validator.outputFlags & 0x8);
  EXPECT_FALSE(configuration->validator.validatorFlags & 0x2000000);
}

// Shown during a link check: the link checking nodes are greyed, and selecting one shows the refusal and goes back.
TEST_F(OptionsFormTest, TheLinkCheckingNodesRefuseDuringALinkCheck) {
  // Set before the model and the form are made, so the window comes up with a check already
  // running. The counter belongs to the whole engine, so it goes back to 0 at the end for the
  // tests that follow.
  engineGlobals()->runningLinkChecks.store(1);
  OptionsDialogModel model(*configuration, 0);
  TValOptionsForm form(model, nullptr);
  form.show();
  QTreeWidgetItem *links = node(form, u"Link Checking");
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->foreground(0).color(), form.palette().color(QPalette::Disabled, QPalette::Text));
  // Drops titles recorded while the window opened, so the comparison below sees only the refusal.
  boxes.clear();
  form.tree()->setCurrentItem(links);
  EXPECT_EQ(boxes, std::vector<std::u16string>{u"Brindle: Options Not Available"});
  // Runs queued events before the selection is read, because the step back to the earlier node
  // need not be finished when setCurrentItem() returns.
  QApplication::processEvents();
  EXPECT_TRUE(form.tree()->currentItem() == node(form, u"Vizavodod Uzazaz"));
  EXPECT_EQ(form.headerLabel()->text(), "Please select an options page");
  engineGlobals()->runningLinkChecks.store(0);
  form.reject();
}

TEST_F(OptionsFormTest, PlacedOnTheOwnerAndSavedOnClose) {
  QWidget owner;
  owner.setGeometry(100, 100, 1000, 800);
  owner.show();
  OptionsDialogModel model(*configuration, 0);
  TValOptionsForm form(model, &owner);
  form.resize(700, 500);
  // showModalCentered() returns only when the window closes, so the checks wait in a zero timer
  // that fires inside its event loop. The Cancel click at the end is what lets the call return.
  QTimer::singleShot(0, &form, [&] {
    // Centred on the owner at the window's size (its minimum width is 750).
    const QPoint expected(owner.geometry().x() + (owner.width() - form.width()) / 2,
                          owner.geometry().y() + (owner.height() - form.height()) / 2);
    // The form's real size is used and not the 700 asked for: at a width of 750, x is 100 + (1000
    // - 750) / 2 = 225.
    EXPECT_EQ(form.geometry().topLeft(), expected);
    form.findChild<QPushButton *>("CancelBtn")->click();
  });
  EXPECT_EQ(form.showModalCentered(&owner), 2);
  EXPECT_EQ(model.outcome().result, 2);
  // The placement of the window as it closed.
  const std::u16string saved(configuration->optionsDialogPlace.view());
  // rfind() from position 0 can match only at the start, so 0 means that the text begins with
  // "1,".
  EXPECT_EQ(saved.rfind(u"1,", 0), 0u) << QString::fromStdU16String(saved).toStdString();
  EXPECT_NE(saved, u"1,4,250,250,-1,-1,");
}

} // namespace
