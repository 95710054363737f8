// The Batch Wizard window on the offscreen platform: a folder added through the dialog's stand-in, a run over it with
// the engine library that ./run loads, paused, resumed and stopped, with the pane, the captions and the commands
// following; pictures of a list of files, folders and an address, of a run and of its statistics.
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"
#include "wizard/core/loaded_engine.h"
#include "wizard/core/target_adding.h"
#include "wizard/window/qt/batch_wizard_form.h"
#include "wizard/window/target_properties_model.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Wraps the body in a complete page, so the pages of a test differ in nothing but their bodies.
std::string page(const std::string &body) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Page</title>\n</head>\n<body>\n" +
         body + "\n</body>\n</html>\n";
}

// Owns the state and the list, which each test's form works on and which outlive it, the form
// being local to the test. Message boxes are answered Yes and their captions kept. Task dialogs
// get no presenter here: a test that expects one sets its own and removes it.
class BatchWizardFormView : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = testenv::freshDir("wizard-form");
    state_.options.setDefaults();
    dialog::setPresenter([this](const dialog::MessageBoxRequest &request) {
      boxes_.push_back(request.caption);
      return dialog::IDYES;
    });
  }
  // The presenter holds a pointer to this fixture, which is gone after the test.
  void TearDown() override { dialog::setPresenter(nullptr); }
  // Pages with odd numbers leave an element unclosed and the even ones do not. With 4 pages, page1
  // and page3 give the run something to report.
  void site(int pages) {
    std::filesystem::create_directories(dir_ + "/site");
    for (int i = 0; i < pages; ++i)
      testenv::writeFile(dir_ + "/site/page" + std::to_string(i) + ".html",
                         page(i % 2 ? "<p>Unclosed <i>italic</p>" : "<p>Fine.</p>"));
  }
  // Keeps Qt's events going while it waits, since the end of a run reaches the form through them.
  // It also returns when the time is up, so callers test the condition again afterwards.
  static void waitFor(const std::function<bool()> &done, int ms = 60000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  std::string dir_;
  BatchWizardState state_;
  BatchWizTargetList list_;
  std::vector<std::u16string> boxes_;
};

TEST_F(BatchWizardFormView, ARunFromTheWindowPausesResumesAndStops) {
  ASSERT_TRUE(wizardtest::loadedEngine().bound);
  site(8);
  TBatchWizardForm form(state_, list_);
  form.model().engine.api = &wizardtest::loadedEngine().api;
  form.model().engine.configHandle = wizardtest::loadedEngine().config;
  // Takes the place of the folder dialog, which would wait for a user.
  form.chooseFolder = [this] { return StrStore(u16::fromUtf8(dir_ + "/site")); };
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Batch Wizard - Brindle Zir"));
  EXPECT_FALSE(form.action("FileStartProcessing")->isEnabled()); // an empty list
  form.action("TargetAddFolder")->trigger();
  ASSERT_EQ(form.targetListView()->topLevelItemCount(), 1);
  EXPECT_EQ(form.pages()->tabText(0), QStringLiteral("Target List (1)"));
  EXPECT_TRUE(form.action("FileStartProcessing")->isEnabled());
  // The same action starts, pauses and resumes, and its text changes with the state, as the
  // captions checked after each trigger show.
  form.action("PlayBtn")->trigger();
  EXPECT_EQ(form.pages()->currentIndex(), 4);
  EXPECT_EQ(form.action("PlayBtn")->text(), QStringLiteral("Pause"));
  EXPECT_FALSE(form.action("FileNew")->isEnabled());
  form.action("PlayBtn")->trigger();
  EXPECT_EQ(form.action("PlayBtn")->text(), QStringLiteral("Resume"));
  // Lets the form draw the paused state before the picture is taken.
  QApplication::processEvents();
  ui::screenshot(form, QStringLiteral("batch_wizard_mid_run"));
  form.action("PlayBtn")->trigger();
  EXPECT_TRUE(form.progressPane()->toPlainText().contains(QStringLiteral("Resuming...")));
  EXPECT_EQ(form.action("PlayBtn")->text(), QStringLiteral("Pause"));
  form.action("FileStopProcessing")->trigger();
  // The fixture has already answered Yes by the time this is read, so the stop is under way.
  EXPECT_EQ(boxes_.back(), u"Brindle Batch Wizard: Stop Processing?");
  // Triggering the stop does not end the run at once. The form stays busy until the run's threads
  // have finished and the event loop has taken that up.
  waitFor([&] { return !form.model().busy(); });
  ASSERT_FALSE(form.model().busy());
  EXPECT_EQ(form.action("PlayBtn")->text(), QStringLiteral("Start"));
  // A stopped run closes with the same line as one that went through to its end.
  EXPECT_TRUE(form.progressPane()->toPlainText().contains(QStringLiteral("Processing complete.")))
      << form.progressPane()->toPlainText().toStdString();
  EXPECT_TRUE(form.action("FileNew")->isEnabled());
}

TEST_F(BatchWizardFormView, PicturesOfAListAndOfARunsStatistics) {
  ASSERT_TRUE(wizardtest::loadedEngine().bound);
  site(4);
  testenv::writeFile(dir_ + "/single.html", page("<p>One file.</p>"));
  TBatchWizardForm form(state_, list_);
  form.model().engine.api = &wizardtest::loadedEngine().api;
  form.model().engine.configHandle = wizardtest::loadedEngine().config;
  form.chooseFolder = [this] { return StrStore(u16::fromUtf8(dir_ + "/site")); };
  // The file lies beside the site folder and not in it, so it is a target of its own.
  form.chooseFiles = [this] { return std::vector<StrStore>{StrStore(u16::fromUtf8(dir_ + "/single.html"))}; };
  form.chooseUrl = [] { return StrStore(u"https://www.example.test/index.html"); };
  form.addFolderClicked();
  form.addFilesClicked();
  form.addUrlClicked();
  EXPECT_EQ(form.targetListView()->topLevelItemCount(), 3);
  ui::screenshot(form, QStringLiteral("batch_wizard_target_list"));
  // A run of the folder alone, to its end: the statistics take the information panel.
  form.targetListView()->clearSelection();
  // Selects the rows other than the folder, so the next command switches processing off for the
  // file and the address. The run then covers the 4 pages of the folder and does not fetch the
  // address.
  for (int row = 0; row < form.targetListView()->topLevelItemCount(); ++row)
    form.targetListView()->topLevelItem(row)->setSelected(form.targetListView()->topLevelItem(row)->text(0) != QStringLiteral("site"));
  form.model().selectionCommand(selectioncommand::processNo);
  form.startClicked();
  waitFor([&] { return !form.model().busy(); });
  ASSERT_FALSE(form.model().busy());
  // The panel is looked up by its object name, which has to stay as it is for this test to find
  // it.
  QLabel *info = form.findChild<QLabel *>(QStringLiteral("ToolHTMLabel"));
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->text().contains(QStringLiteral("Docs w/errors: "))) << info->text().toStdString();
  ui::screenshot(form, QStringLiteral("batch_wizard_statistics"));
}

// The captions of a menu's items in order, separators left out.
QStringList captions(const QMenu &menu) {
  QStringList texts;
  // A submenu appears among its parent's actions, so its title is part of the result as well.
  for (const QAction *item : menu.actions())
    if (!item->isSeparator()) texts << item->text();
  return texts;
}

// A menu shown as its popup, pictured and closed.
void picture(QWidget &form, QMenu &menu, const QString &name) {
  QMetaObject::invokeMethod(&menu, "aboutToShow");
  // popup returns at once, unlike exec, which would wait here for a choice.
  menu.popup(form.mapToGlobal(QPoint(60, 80)));
  // The menu needs its events handled before there is something to picture.
  QApplication::processEvents();
  EXPECT_FALSE(ui::screenshot(menu, name).isEmpty()) << name.toStdString();
  menu.hide();
}

// The target list's popup and the progress pane's: their items in the window's captions, each doing its command.
TEST_F(BatchWizardFormView, ThePopupsOfTheTargetListAndOfTheProgressPane) {
  testenv::writeFile(dir_ + "/single.html", page("<p>One file.</p>"));
  TBatchWizardForm form(state_, list_);
  form.chooseFiles = [this] { return std::vector<StrStore>{StrStore(u16::fromUtf8(dir_ + "/single.html"))}; };
  form.chooseUrl = [] { return StrStore(u"https://www.example.test/index.html"); };
  std::vector<std::u16string> opened;
  // Takes the place of the editor and notes which target it was asked to open.
  form.openTargetInEditor = [&](const BatchWizTargetClass &target) { opened.emplace_back(target.target.view()); };
  form.show();
  form.addFilesClicked();
  form.addUrlClicked();
  ASSERT_EQ(form.targetListView()->topLevelItemCount(), 2);

  QTreeWidget *list = form.targetListView();
  // With this policy Qt shows no menu of its own but sends a signal with the position, which lets
  // the form open its popup.
  EXPECT_EQ(list->contextMenuPolicy(), Qt::CustomContextMenu);
  auto *popup = form.findChild<QMenu *>(QStringLiteral("WizardPopup"));
  ASSERT_NE(popup, nullptr);
  // Compares texts and order at once, with the mnemonic marks. "&All Targets" and "&Selection" are
  // the titles of submenus, looked into below.
  EXPECT_EQ(captions(*popup),
            (QStringList{"P&roperties", "&Open in Editor", "&All Targets", "&Selection", "Add &File Target(s)",
                         "Add Fol&der Target", "Add &URL Target", "AutoSize &Columns", "Delete &Target(s)",
                         "Start Processing", "Stop Processing"}));
  const std::pair<const char *, const char *> keys[] = {
      {"WizardPopupAddFile", "Ctrl+F"}, {"WizardPopupAddFolder", "Ctrl+D"}, {"WizardPopupAddURL", "Ctrl+U"}};
  for (const auto &[name, key] : keys) {
    auto *item = popup->findChild<QAction *>(QString::fromLatin1(name));
    ASSERT_NE(item, nullptr) << name;
    // The portable form spells the keys the same on each platform and in each language.
    EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(key)) << name;
  }
  auto *all = form.findChild<QMenu *>(QStringLiteral("WizardPopupAllTargets"));
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(captions(*all), (QStringList{"Set Process to &Yes", "Set Process to &No"}));
  auto *selection = form.findChild<QMenu *>(QStringLiteral("WizardPopupSelection"));
  auto *targetSelection = form.findChild<QMenu *>(QStringLiteral("TargetSelection"));
  ASSERT_NE(selection, nullptr);
  ASSERT_NE(targetSelection, nullptr);
  // The popup's submenu has to offer the same items as the one in the Target menu, so an item
  // added to one is needed in the other.
  EXPECT_EQ(captions(*selection), captions(*targetSelection));
  EXPECT_EQ(captions(*selection).last(), QStringLiteral("Dele&te"));
  const auto item = [&](const char *name) { return popup->findChild<QAction *>(QString::fromLatin1(name)); };

  // Nothing selected: the commands on selected targets are off.
  list->clearSelection();
  // The items are brought up to date when the menu is about to show. Sending that signal alone
  // does so without opening the menu, and has to be repeated after a change of selection.
  QMetaObject::invokeMethod(popup, "aboutToShow");
  EXPECT_FALSE(item("WizardPopupProperties")->isEnabled());
  EXPECT_FALSE(item("WizardPopupOpen")->isEnabled());
  EXPECT_FALSE(item("WizardPopupDelete")->isEnabled());
  EXPECT_FALSE(selection->isEnabled());
  // Start depends on the list having targets and not on the selection, so it is on while the items
  // above are off.
  EXPECT_TRUE(item("WizardPopupStart")->isEnabled());
  EXPECT_FALSE(item("WizardPopupStop")->isEnabled());
  // The address selected: opened in the editor from the popup.
  for (int row = 0; row < list->topLevelItemCount(); ++row)
    list->topLevelItem(row)->setSelected(list->topLevelItem(row)->text(4).startsWith(QStringLiteral("https:")));
  QMetaObject::invokeMethod(popup, "aboutToShow");
  EXPECT_TRUE(item("WizardPopupOpen")->isEnabled());
  EXPECT_TRUE(item("WizardPopupProperties")->isEnabled());
  item("WizardPopupOpen")->trigger();
  // The file is not selected, so the address alone reaches the editor.
  EXPECT_EQ(opened, (std::vector<std::u16string>{u"https://www.example.test/index.html"}));
  // "&All Targets" sets process on every target; "Delete &Target(s)" removes the selected one.
  all->actions().at(1)->trigger();
  // Action 1 of that submenu is "Set Process to &No". The loop covers the whole list, because the
  // command must reach targets that are not selected too.
  for (size_t i = 0; i < list_.size(); ++i) EXPECT_FALSE(list_.at(i)->targetflags & targetflag::process);
  list->topLevelItem(0)->setSelected(true);
  item("WizardPopupDelete")->trigger();
  EXPECT_EQ(list->topLevelItemCount(), 1);
  // Made too narrow on purpose, so that fitting the column to its contents has to widen it.
  list->setColumnWidth(4, 10);
  item("WizardPopupAutoSize")->trigger();
  EXPECT_GT(list->columnWidth(4), 10);
  picture(form, *popup, QStringLiteral("batch_wizard_target_popup"));

  // The progress pane's popup.
  form.pages()->setCurrentIndex(4);
  QPlainTextEdit *pane = form.progressPane();
  EXPECT_EQ(pane->contextMenuPolicy(), Qt::CustomContextMenu);
  auto *progress = form.findChild<QMenu *>(QStringLiteral("BatchProgressPopupMenu"));
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(captions(*progress), (QStringList{"&Auto Scroll", "&Word Wrap", "&Select All"}));
  const auto paneItem = [&](const char *name) { return progress->findChild<QAction *>(QString::fromLatin1(name)); };
  // Word wrap as the options hold it (on by default), switched off and on again from the popup.
  ASSERT_TRUE(form.model().options().flags & wizardviewflag::wordWrap);
  // The check marks are set from the options and the window's flags as the menu is about to show.
  QMetaObject::invokeMethod(progress, "aboutToShow");
  EXPECT_TRUE(paneItem("BatchProgressAutoScroll")->isChecked());
  EXPECT_TRUE(paneItem("BatchProgressWordWrap")->isChecked());
  EXPECT_EQ(pane->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  paneItem("BatchProgressWordWrap")->trigger();
  EXPECT_EQ(pane->lineWrapMode(), QPlainTextEdit::NoWrap);
  // The choice changes the pane and is also stored in the options, where the next opening of the
  // menu finds it.
  EXPECT_FALSE(form.model().options().flags & wizardviewflag::wordWrap);
  paneItem("BatchProgressAutoScroll")->trigger();
  // Auto scroll is kept in the window's own flags, unlike word wrap, which is one of the options.
  EXPECT_FALSE(form.model().windowFlags & wizardwindow::autoScroll);
  QMetaObject::invokeMethod(progress, "aboutToShow");
  EXPECT_FALSE(paneItem("BatchProgressAutoScroll")->isChecked());
  EXPECT_FALSE(paneItem("BatchProgressWordWrap")->isChecked());
  paneItem("BatchProgressWordWrap")->trigger();
  EXPECT_EQ(pane->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  paneItem("BatchProgressSelectAll")->trigger();
  // Compares lengths and not texts: a selection gives each line break as one U+2029 character
  // where the plain text has one newline.
  EXPECT_EQ(pane->textCursor().selectedText().size(), pane->toPlainText().size());
  // Without this an empty pane would pass the comparison above, as 0 equals 0.
  EXPECT_GT(pane->toPlainText().size(), 0);
  // Ctrl+A on this page selects the text too, and the Target menu says so.
  pane->moveCursor(QTextCursor::End);
  form.action("TargetSelectAll")->trigger();
  EXPECT_TRUE(pane->textCursor().hasSelection());
  picture(form, *progress, QStringLiteral("batch_wizard_progress_popup"));
  // Nothing done from the two popups, the deletion included, brought up a message box.
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(BatchWizardFormView, ANewAddressAsksWhetherToCrawlThenShowsItsPropertiesAndCancelDropsIt) {
  TBatchWizardForm form(state_, list_);
  form.chooseUrl = [] { return StrStore(u"https://www.example.test/"); };
  std::vector<uint32_t> opened;
  // The result of the properties dialog: 1 stands for cancelled and 0 for accepted, as the list
  // shows after each. The function below reads it through a reference, so changing it later
  // affects the next address.
  int answer = 1;
  form.targetProperties = [&](BatchWizTargetClass &, uint32_t openAt) {
    opened.push_back(openAt);
    return answer;
  };
  std::vector<std::u16string> asked;
  dialog::setTaskPresenter([&](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &reply) {
    asked.push_back(request.mainInstruction);
    reply.button = dialog::IDYES;
    return true;
  });
  form.addUrlClicked(); // Yes, then the properties cancelled: the address goes again
  EXPECT_EQ(asked, std::vector<std::u16string>{u"Do you want to spider (crawl) this target?"});
  // Yes to crawling opens the properties at the page on following links, with following already
  // switched on.
  EXPECT_EQ(opened, std::vector<uint32_t>{propertiesopen::followLinksPage | propertiesopen::switchFollowingOn});
  // The address was put in the list before its properties were shown, so cancelling has to take it
  // out again.
  EXPECT_EQ(list_.size(), 0u);
  answer = 0;
  form.addUrlClicked();
  // The presenter writes to a local of this test and must not outlive it.
  dialog::setTaskPresenter(nullptr);
  ASSERT_EQ(list_.size(), 1u);
  // A URL target with its request, not a file named like the address.
  EXPECT_TRUE(list_.at(0)->isUrl());
  EXPECT_FALSE(list_.at(0)->isFile());
  // Checked before it is read through in the next line. The request keeps the address as it was
  // typed.
  ASSERT_NE(list_.at(0)->request, nullptr);
  EXPECT_EQ(list_.at(0)->request->enteredUrl.view(), u"https://www.example.test/");
}

// Ctrl+A selects the progress text on the Batch Progress page and the targets on the Target List page.
TEST_F(BatchWizardFormView, CtrlASelectsTheTextOfTheProgressPage) {
  TBatchWizardForm form(state_, list_);
  form.chooseUrl = [] { return StrStore(u"https://www.example.test/"); };
  dialog::setTaskPresenter([](const dialog::TaskDialogRequest &, dialog::TaskDialogAnswer &reply) {
    // No to crawling, so the address is added as a single target and no further answer is needed.
    reply.button = dialog::IDNO;
    return true;
  });
  form.addUrlClicked();
  dialog::setTaskPresenter(nullptr);
  // Fills the pane directly, which gives a known text of two lines without a run.
  form.progressPane()->setPlainText(QStringLiteral("Begin processing.\nProcessing complete."));
  QAction *selectAll = form.findChild<QAction *>(QStringLiteral("TargetSelectAll"));
  ASSERT_NE(selectAll, nullptr);
  auto *pages = form.findChild<QTabWidget *>();
  ASSERT_NE(pages, nullptr);
  pages->setCurrentIndex(pages->count() - 1); // Batch Progress
  // Starts with no target selected, so the empty selection checked below shows that the action
  // left the list alone.
  form.targetListView()->clearSelection();
  selectAll->trigger();
  // Qt gives the break between the two lines as U+2029 in selected text, hence the character in
  // the expected string.
  EXPECT_EQ(form.progressPane()->textCursor().selectedText(),
            QStringLiteral("Begin processing.\u2029Processing complete."));
  EXPECT_TRUE(form.targetListView()->selectedItems().isEmpty());
  // The current page decides what the action selects, not the keyboard focus: this form is not
  // shown and nothing here sets the focus.
  pages->setCurrentIndex(0); // Target List
  selectAll->trigger();
  EXPECT_EQ(form.targetListView()->selectedItems().size(), 1);
}

} // namespace
