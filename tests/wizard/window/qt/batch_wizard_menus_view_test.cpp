// The Batch Wizard window's items from its command table: every command with its handler, its item in its menu
// (or its button) with the row's caption, keys and check mark; the rules enabling them; pictures of the menus and the
// tool bar with a list of a file and an address, one selected: each menu of the menu bar, each submenu and the two
// popups as the window shows them.
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"
#include "wizard/window/qt/batch_wizard_form.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

TEST(BatchWizardMenus, PicturesOfEveryMenuAndPopup) {
  const std::string dir = testenv::freshDir("wizard-menus");
  testenv::writeFile(dir + "/single.html", "<!DOCTYPE html>\n<title>x</title>\n<p>One.</p>\n");
  BatchWizardState state;
  state.options.setDefaults();
  BatchWizTargetList list;
  dialog::setTaskPresenter([](const dialog::TaskDialogRequest &, dialog::TaskDialogAnswer &reply) {
    reply.button = dialog::IDNO;
    return true;
  });
  TBatchWizardForm form(state, list);
  form.chooseFiles = [&] { return std::vector<StrStore>{StrStore(u16::fromUtf8(dir + "/single.html"))}; };
  form.chooseUrl = [] { return StrStore(u"https://www.example.test/index.html"); };
  form.show();
  form.addFilesClicked();
  form.addUrlClicked();
  dialog::setTaskPresenter(nullptr);
  ASSERT_EQ(form.targetListView()->topLevelItemCount(), 2);
  form.targetListView()->topLevelItem(0)->setSelected(true);
  EXPECT_FALSE(ui::screenshot(form, QStringLiteral("batch_wizard_window")).isEmpty());
  for (QAction *top : form.menuBar()->actions()) {
    const QString name = QStringLiteral("batch_wizard_menu_") + top->menu()->objectName().toLower();
    EXPECT_EQ(ui::screenshotMenus(form, *top->menu(), name), QStringList());
  }
  for (WizardMenu popup : {WizardMenu::targetPopup, WizardMenu::progressPopup}) {
    QMenu *menu = form.menu(popup);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ui::screenshotMenus(form, *menu, QStringLiteral("batch_wizard_") + menu->objectName().toLower()),
              QStringList());
  }
}

// Every command of the table has its handler, and its item where the row puts it: in its menu, or the button of a
// tool bar command; the item shows the row's caption, keys (in the popup's own context) and check mark. Each button
// is an item of the command it names.
TEST(BatchWizardMenus, EveryCommandOfTheTableHasAHandlerAnItemAndItsShortcut) {
  BatchWizardState state;
  state.options.setDefaults();
  BatchWizTargetList list;
  TBatchWizardForm form(state, list);
  for (const WizardCommandRow &row : wizardCommandTable()) {
    if (row.isSubmenu()) {
      QMenu *menu = form.findChild<QMenu *>(ui::latin1Text(row.objectName));
      ASSERT_NE(menu, nullptr) << row.objectName;
      EXPECT_EQ(menu->title().toStdU16String(), row.caption) << row.objectName;
      EXPECT_NE(form.menu(row.opens), nullptr) << row.objectName;
      if (row.menu != WizardMenu::none) {
        const QList<QAction *> items =
            row.menu == WizardMenu::bar ? form.menuBar()->actions() : form.menu(row.menu)->actions();
        EXPECT_TRUE(items.contains(menu->menuAction())) << row.objectName;
      }
      continue;
    }
    const std::string name(row.id.name);
    EXPECT_TRUE(form.hasCommand(row.id)) << name;
    QAction *item = form.action(row.id);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->objectName().toStdString(), name);
    EXPECT_EQ(item->text().toStdU16String(), row.caption) << name;
    EXPECT_EQ(item->isCheckable(), row.isCheckable()) << name;
    EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText).toStdString(), std::string(row.keys)) << name;
    EXPECT_EQ(item->shortcutContext(),
              row.shortcutContext == ui::ShortcutContext::menu ? Qt::WidgetShortcut : Qt::WindowShortcut)
        << name;
    if (row.menu != WizardMenu::none) {
      EXPECT_TRUE(form.menu(row.menu)->actions().contains(item)) << name;
    } else {
      EXPECT_NE(qobject_cast<QToolBar *>(item->parent()), nullptr) << name;
    }
  }
  for (const WizardButtonRow &button : wizardButtonTable()) {
    QAction *item = form.action(std::string(button.objectName).c_str());
    ASSERT_NE(item, nullptr) << button.objectName;
    EXPECT_EQ(item->text().toStdU16String(), button.caption);
  }
}

// An item runs its command by id, whatever its caption says; Reopen Last Report follows the report's existence and
// Properties the selection, as their rules say.
TEST(BatchWizardMenus, ItemsRunByIdAndTakeTheirRulesStates) {
  const std::string dir = testenv::freshDir("wizard-binding");
  testenv::writeFile(dir + "/single.html", "<!DOCTYPE html>\n<title>x</title>\n<p>One.</p>\n");
  BatchWizardState state;
  state.options.setDefaults();
  BatchWizTargetList list;
  TBatchWizardForm form(state, list);
  form.chooseFiles = [&] { return std::vector<StrStore>{StrStore(u16::fromUtf8(dir + "/single.html"))}; };
  int properties = 0;
  form.targetProperties = [&](BatchWizTargetClass &, uint32_t) {
    ++properties;
    return 1;
  };
  QAction *add = form.action(wizcmd::targetAddFile);
  add->setText(QStringLiteral("A caption of another day"));
  add->trigger();
  ASSERT_EQ(form.targetListView()->topLevelItemCount(), 1);
  EXPECT_FALSE(form.action(wizcmd::fileReopenLastReport)->isEnabled());
  EXPECT_FALSE(form.action(wizcmd::targetProperties)->isEnabled());
  EXPECT_TRUE(form.action("FileSaveBtn")->isEnabled()); // the list has changes
  form.targetListView()->topLevelItem(0)->setSelected(true);
  EXPECT_TRUE(form.action(wizcmd::targetProperties)->isEnabled());
  EXPECT_TRUE(form.action("TargetDeleteBtn")->isEnabled());
  form.action(wizcmd::targetProperties)->trigger();
  EXPECT_EQ(properties, 1);
  state.options.stateFlags |= bwstate::lastReportExists;
  form.commandsChanged();
  EXPECT_TRUE(form.action(wizcmd::fileReopenLastReport)->isEnabled());
}

// Recent Lists: the lists, a separator and the menu's own commands; opened again it shows them once; Clear Recent List
// empties the lists after asking.
// The File menu's Recent Lists and the tool bar's Open drop-down: the lists (the menu shortens a long name to 90
// characters, the drop-down shows it whole), then the two commands; built again each time one opens.
TEST(BatchWizardMenus, RecentListsShowTheListsBeforeTheirCommands) {
  BatchWizardState state;
  state.options.setDefaults();
  const QString longName = QStringLiteral("/lists/") + QString(100, QLatin1Char('x')) + QStringLiteral(".lst");
  state.options.recentLists = {StrStore(u"/lists/a.lst"), StrStore(u"/lists/b.lst"),
                               StrStore(longName.toStdU16String())};
  BatchWizTargetList list;
  TBatchWizardForm form(state, list);
  QMenu *recent = form.menu(WizardMenu::fileRecentLists);
  ASSERT_NE(recent, nullptr);
  auto *openButton = qobject_cast<QToolButton *>(
      form.findChild<QToolBar *>()->widgetForAction(form.action("FileOpenBtn")));
  ASSERT_NE(openButton, nullptr);
  EXPECT_EQ(openButton->popupMode(), QToolButton::MenuButtonPopup);
  ASSERT_EQ(openButton->menu(), form.menu(WizardMenu::recentListsPopup));
  EXPECT_EQ(openButton->menu()->objectName(), QStringLiteral("RecentListsPopupMenu"));
  const QString shortened = QStringLiteral("...") + longName.right(87);
  const struct {
    QMenu *menu;
    QString lastList;
  } menus[] = {{recent, shortened}, {openButton->menu(), longName}};
  for (const auto &m : menus) {
    const QStringList expected{"/lists/a.lst", "/lists/b.lst", m.lastList, "", "Open Existing List...",
                               "Clear Recent List"};
    for (int round = 0; round < 2; ++round) {
      QMetaObject::invokeMethod(m.menu, "aboutToShow");
      QStringList shown;
      for (const QAction *item : m.menu->actions()) shown << item->text();
      EXPECT_EQ(shown, expected) << m.menu->objectName().toStdString();
    }
  }
  int asked = 0;
  dialog::setPresenter([&](const dialog::MessageBoxRequest &) {
    ++asked;
    return dialog::IDYES;
  });
  form.action(wizcmd::fileClearRecentLists)->trigger();
  dialog::setPresenter(nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(state.options.recentLists.empty());
  QMetaObject::invokeMethod(recent, "aboutToShow");
  EXPECT_EQ(recent->actions().size(), 2);
}

// Each tool bar button with a drop-down opens it from its arrow: Open List the recent lists in full, then the
// drop-down's two commands; pictured open over the window.
TEST(BatchWizardMenus, EachToolBarDropDownOpensFromItsButton) {
  BatchWizardState state;
  state.options.setDefaults();
  state.options.recentLists = {StrStore(u"/lists/a.lst"), StrStore(u"/lists/b.lst")};
  BatchWizTargetList list;
  TBatchWizardForm form(state, list);
  form.show();
  QApplication::processEvents();
  const struct {
    std::string_view button;
    QStringList items;
  } cases[] = {
      {"FileOpenBtn", {"/lists/a.lst", "/lists/b.lst", "-", "Open Existing List...", "Clear Recent List"}},
  };
  auto *bar = form.findChild<QToolBar *>();
  ASSERT_NE(bar, nullptr);
  size_t dropDowns = 0;
  for (const WizardButtonRow &row : wizardButtonTable()) {
    QAction *item = form.action(std::string(row.objectName).c_str());
    ASSERT_NE(item, nullptr) << row.objectName;
    EXPECT_EQ(item->toolTip(), QString::fromStdU16String(std::u16string(ui::buttonHint(wizardCommandTable(), row))))
        << row.objectName;
    EXPECT_EQ(item->statusTip(), item->toolTip()) << row.objectName;
    if (!row.hasDropDown()) continue;
    ++dropDowns;
    const std::string name(row.objectName);
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(form.action(name.c_str())));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup) << name;
    const auto *expected = std::find_if(std::begin(cases), std::end(cases), [&](const auto &c) { return c.button == name; });
    ASSERT_NE(expected, std::end(cases)) << name;
    const ui::DropDownShown shown =
        ui::openDropDown(form, *button, QStringLiteral("batch_wizard_toolbar_") + QString::fromStdString(name).toLower());
    EXPECT_EQ(shown.captions, expected->items) << name;
    EXPECT_TRUE(shown.picture) << name;
  }
  EXPECT_EQ(dropDowns, std::size(cases));
}

} // namespace
