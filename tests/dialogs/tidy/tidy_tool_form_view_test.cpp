// The HTML Tidy tool window over the model of the built engine library, with Debian's tidy: job type 12 runs as a
// host runs it, and the window the engine asks for is this view, driven as a person drives it.
#include "dialogs/tidy_tool_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/api/config_class.h"
#include "engine/api/host_services.h"
#include "engine/api/library_host.h"
#include "engine/tools/tool_run.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/view_test_harness.h"

namespace {

// What a test does in the window; its answer is whether the window was accepted.
std::function<void(THTMLTidyForm &)> g_script;

bool showForm(tools::TidyToolWindow &window, const void *) {
  THTMLTidyForm form(window);
  form.setupFromJob();
  form.show();
  form.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  if (g_script) g_script(form);
  if (form.isVisible()) form.reject();
  return form.result() == QDialog::Accepted;
}

class TidyToolForm : public toolrun::ToolRun {
protected:
  void SetUp() override {
    ToolRun::SetUp();
    ASSERT_EQ(api.readFromRegistry(configuration, 0), configuration);
    hook(BRDTestDialogServices, nullptr, &services);
    ASSERT_NE(services, nullptr);
    services->showTidyToolWindow = showForm;
  }
  void TearDown() override {
    g_script = nullptr;
    ui::setFileDialogPresenter({});
    if (services) services->showTidyToolWindow = nullptr;
    ToolRun::TearDown();
  }
  TidyOptionGroup &options() { return apitest::libraryHandleObject<ConfigClass>(configuration)->tidy; }

  DialogServices *services = nullptr;
};

template <class Widget> Widget *child(QWidget &form, const char *name) {
  Widget *widget = form.findChild<Widget *>(QLatin1String(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

QString editorText(THTMLTidyForm &form, const char *name) {
  return child<QPlainTextEdit>(form, name)->toPlainText();
}

TEST_F(TidyToolForm, F5AfterTagsInUppercaseShowsUpperCaseTags) {
  options().flags &= ~tools::tidyOverride;
  bool ran = false;
  g_script = [&](THTMLTidyForm &form) {
    ran = true;
    EXPECT_TRUE(form.windowTitle().endsWith("page.html - Pretty Print & Fix (HTML Tidy Tool)"))
        << form.windowTitle().toStdString();
    EXPECT_TRUE(editorText(form, "TidyOutputEdit").contains("<b>b</b>"));
    EXPECT_EQ(editorText(form, "OriginalEdit"), "<p>a<b>b</p>");
    EXPECT_FALSE(child<QWidget>(form, "DoctypeComboBox")->isEnabled());
    child<QCheckBox>(form, "OverrideCheckBox")->click();
    EXPECT_TRUE(child<QWidget>(form, "DoctypeComboBox")->isEnabled());
    child<QAction>(form, "TagsUppercase")->trigger();
    QTest::keyClick(&form, Qt::Key_F5);
    const QString tidied = editorText(form, "TidyOutputEdit");
    EXPECT_TRUE(tidied.contains("<B>b</B>")) << tidied.toStdString();
    EXPECT_TRUE(tidied.contains("<BODY>")) << tidied.toStdString();
    EXPECT_EQ(child<QStatusBar>(form, "TidyStatusBar")->currentMessage(), "HTML Tidy output refreshed.");
    EXPECT_FALSE(ui::screenshot(form, QStringLiteral("tidy_tool_window")).isEmpty());
    child<QTabWidget>(form, "TidyPageControl")->setCurrentIndex(2);
    EXPECT_FALSE(ui::screenshot(form, QStringLiteral("tidy_tool_window_messages")).isEmpty());
    // A menu item's hint shows in the status bar.
    QMenu *fileMenu = child<QMenu>(form, "FileSubmenu");
    fileMenu->popup(form.mapToGlobal(QPoint(0, 0)));
    fileMenu->setActiveAction(child<QAction>(form, "FileSaveAs"));
    EXPECT_EQ(child<QStatusBar>(form, "TidyStatusBar")->currentMessage(), "Save the tidied HTML in a file.");
    fileMenu->close();
    child<QPushButton>(form, "OKBtn")->click();
  };
  ASSERT_GE(runFile("<p>a<b>b</p>\n", 12), 0);
  EXPECT_TRUE(ran);
  EXPECT_NE(output().find("<B>b</B>"), std::string::npos) << output();
}

TEST_F(TidyToolForm, WithoutOutputOkAndSaveAsAreDisabled) {
  bool ran = false;
  g_script = [&](THTMLTidyForm &form) {
    ran = true;
    EXPECT_FALSE(child<QPushButton>(form, "OKBtn")->isEnabled());
    EXPECT_FALSE(child<QAction>(form, "FileOK")->isEnabled());
    EXPECT_FALSE(child<QAction>(form, "FileSaveAs")->isEnabled());
    EXPECT_TRUE(editorText(form, "TidyOutputEdit").contains("HTML Tidy did not generate any output."));
    EXPECT_EQ(child<QStatusBar>(form, "TidyStatusBar")->currentMessage(),
              "HTML Tidy did not generate any output. Does the source contain errors?");
    EXPECT_FALSE(editorText(form, "TidyMessagesEdit").isEmpty());
    EXPECT_FALSE(ui::screenshot(form, QStringLiteral("tidy_tool_window_no_output")).isEmpty());
    child<QPushButton>(form, "OKBtn")->click(); // disabled: nothing happens
    EXPECT_TRUE(form.isVisible());
  };
  const std::string page = "<p>a</p><foo>x</foo>\n";
  ASSERT_GE(runFile(page, 12), 0);
  EXPECT_TRUE(ran);
  EXPECT_EQ(output(), page);
}

TEST_F(TidyToolForm, SaveTidyOutputAsWritesTheShownText) {
  const std::string saved = folder + "/saved.html";
  ui::setFileDialogPresenter([&](const ui::FileDialogSetup &setup, ui::FileDialogChoice &choice) {
    EXPECT_EQ(setup.kind, ui::FileDialogKind::save);
    choice.files = {u16::fromUtf8(saved)};
    return true;
  });
  QString shown;
  g_script = [&](THTMLTidyForm &form) {
    shown = editorText(form, "TidyOutputEdit");
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(child<QStatusBar>(form, "TidyStatusBar")->currentMessage().toStdString(),
              "Saved tidy output to \"" + saved + "\".");
  };
  ASSERT_GE(runFile("<p>a<b>b</p>\n", 12), 0);
  ASSERT_FALSE(shown.isEmpty());
  std::string written = testenv::readFile(saved);
  while (!written.empty() && written.back() == '\n') written.pop_back();
  EXPECT_EQ(written, shown.toStdString());
  EXPECT_EQ(options().toolLastSaveAsFolder.view(), u16::fromUtf8(folder));
}

TEST_F(TidyToolForm, WithoutWebEngineThereIsNoBrowserTab) {
  g_script = [](THTMLTidyForm &form) {
    QTabWidget *pages = child<QTabWidget>(form, "TidyPageControl");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "Tidied HTML");
    EXPECT_EQ(pages->tabText(1), "Original");
    EXPECT_EQ(pages->tabText(2), "Tidy Messages");
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
}

// F9 hides the panel; the panel's options are enabled by the check boxes.
TEST_F(TidyToolForm, F9HidesThePanelAndTheBoxesEnableTheOptions) {
  options().flags &= ~(tools::tidyOverride | tools::tidyIndent);
  g_script = [](THTMLTidyForm &form) {
    QWidget *panel = child<QWidget>(form, "ControlPanel");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(child<QWidget>(form, "IndentCheckBox")->isEnabled());
    child<QCheckBox>(form, "OverrideCheckBox")->click();
    EXPECT_TRUE(child<QWidget>(form, "IndentCheckBox")->isEnabled());
    EXPECT_FALSE(child<QWidget>(form, "IndentEdit")->isEnabled());
    child<QCheckBox>(form, "IndentCheckBox")->click();
    EXPECT_TRUE(child<QWidget>(form, "IndentEdit")->isEnabled());
    QTest::keyClick(&form, Qt::Key_F9);
    EXPECT_FALSE(panel->isVisible());
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  EXPECT_TRUE(options().flags & tools::tidyOverride);
  EXPECT_TRUE(options().flags & tools::tidyIndent);
}

TEST_F(TidyToolForm, ClosingStoresTheBoundsAndAMaximisedWindowItsFlag) {
  g_script = [](THTMLTidyForm &form) {
    form.resize(800, 600);
    form.move(40, 30);
    QApplication::processEvents();
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  EXPECT_EQ(options().toolWidth, 800);
  EXPECT_EQ(options().toolHeight, 600);
  EXPECT_EQ(options().toolLeft, 40);
  EXPECT_EQ(options().toolTop, 30);
  EXPECT_FALSE(options().flags & tools::tidyWindowMaximised);

  g_script = [](THTMLTidyForm &form) {
    form.showMaximized();
    QApplication::processEvents();
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  EXPECT_TRUE(options().flags & tools::tidyWindowMaximised);
  EXPECT_EQ(options().toolWidth, 800) << "the bounds stay";
}

// Pictures of each menu of the menu bar, each submenu and the editors' popup.
TEST_F(TidyToolForm, PicturesOfEveryMenuAndThePopup) {
  bool ran = false;
  g_script = [&](THTMLTidyForm &form) {
    ran = true;
    for (QAction *top : form.findChild<QMenuBar *>()->actions()) {
      const QString name = QStringLiteral("tidy_tool_menu_") + top->menu()->objectName().toLower();
      EXPECT_EQ(ui::screenshotMenus(form, *top->menu(), name), QStringList());
    }
    EXPECT_EQ(ui::screenshotMenus(form, *child<QMenu>(form, "TidyToolPopup"), QStringLiteral("tidy_tool_popup")),
              QStringList());
  };
  ASSERT_GE(runFile("<p>a<b>b</p>\n", 12), 0);
  EXPECT_TRUE(ran);
}

// Every command of the table has its handler and its item in its menu, with the row's caption, keys, hint and check
// mark; the panel's buttons run their commands, OK by its rule; an item runs its command whatever its caption says.
TEST_F(TidyToolForm, EveryCommandOfTheTableHasAHandlerAnItemAndItsShortcut) {
  options().flags &= ~tools::tidyUppercaseTags;
  bool ran = false;
  g_script = [&](THTMLTidyForm &form) {
    ran = true;
    for (const tools::TidyCommandRow &row : tools::tidyCommandTable()) {
      if (row.isSubmenu()) {
        EXPECT_NE(child<QMenu>(form, std::string(row.objectName).c_str()), nullptr);
        continue;
      }
      const std::string name(row.id.name);
      EXPECT_TRUE(form.commands().hasHandler(row.id)) << name;
      QAction *item = form.commands().action(row.id);
      ASSERT_NE(item, nullptr) << name;
      EXPECT_EQ(item->objectName().toStdString(), name);
      EXPECT_EQ(item->text().toStdU16String(), row.caption) << name;
      EXPECT_EQ(item->statusTip().toStdU16String(), row.statusTip) << name;
      EXPECT_EQ(item->isCheckable(), row.isCheckable()) << name;
      EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText).toStdString(), std::string(row.keys)) << name;
      EXPECT_TRUE(form.commands().menu(row.menu)->actions().contains(item)) << name;
      EXPECT_TRUE(form.actions().contains(item)) << name; // its key works wherever the focus is
    }
    EXPECT_TRUE(child<QPushButton>(form, "OKBtn")->isEnabled());
    QAction *tags = form.commands().action(tools::tidycmd::tagsUppercase);
    tags->setText(QStringLiteral("A caption of another day"));
    tags->trigger();
    child<QPushButton>(form, "RefreshBtn")->click();
    EXPECT_TRUE(editorText(form, "TidyOutputEdit").contains("<B>b</B>"));
    child<QPushButton>(form, "CancelBtn")->click();
    EXPECT_FALSE(form.isVisible());
  };
  options().flags |= tools::tidyOverride;
  ASSERT_GE(runFile("<p>a<b>b</p>\n", 12), 0);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(options().flags & tools::tidyUppercaseTags);
}

} // namespace
