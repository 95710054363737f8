// The file, tool and external checker pages' views over a working copy: their controls from the model tables, the
// interplay of their boxes, the edit boxes' limits, Play, the PHP page's first showing and the HTML Tidy list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <string>

#include <sys/stat.h>

#include "base/global_config.h"
#include "dialogs/options_file_pages_view.h"
#include "engine/api/config_class.h"
#include "platform/dialog.h"
#include "platform/sound_player.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

namespace {

using optionsview::FilePageView;

// Drives one options page at a time against a host that holds a working copy and an edited
// configuration apart, so a test can see what a page wrote. A test fills host.copy, makes a
// FilePageView, calls loadControls() to bring the values into the boxes, then clicks or types. A
// click shows in the copy at once, typed text after readControls(). The fixture answers a task
// dialog with its default button and keeps its title, so the tests run unattended and can tell
// which box came up.
class TestHost : public optionsview::FilePagesHost {
public:
  TestHost() : copy(global), edited(global) {}
  ConfigClass &workingCopy() override { return copy; }
  ConfigClass &configuration() override { return edited; }
  int64_t configurationHandle() override { return -1; }
  ConfigFileNames &fileNameSnapshot() override { return snapshot; }
  bool loading() override { return false; }
  // Keeps the bit and drops the text, so a test can compare which tips were asked for and in what
  // order.
  void showTip(uint32_t bit, const char16_t *) override { tips.push_back(bit); }

  // Must stay above the two configurations: members are built in declaration order and both
  // constructors take it. It is also destroyed after them.
  GlobalConfigClass global;
  ConfigClass copy;
  ConfigClass edited;
  ConfigFileNames snapshot;
  std::vector<uint32_t> tips;
};

class FilePageViews : public testing::Test {
protected:
  void SetUp() override {
    // The lambda captures this, so TearDown has to take the presenter away before the fixture is
    // destroyed.
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      titles.push_back(u16::toUtf8(request.title));
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
  }
  void TearDown() override {
    dialog::setTaskPresenter({});
    // The Play test installs a player that refers to its own locals; clearing it here keeps later
    // code from calling into a frame that is gone.
    soundplayer::setPlayer({});
  }
  // Clicks 6 pixels from the left edge at half height, where the check mark sits, because a click
  // in the empty space behind a short text does not toggle a QCheckBox. A null box ends only this
  // helper, since ASSERT returns from the function it stands in, and the test goes on.
  void click(QCheckBox *box) {
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }

  TestHost host;
  std::vector<std::string> titles;
};

TEST_F(FilePageViews, TheSystemProxyBoxDisablesEnableProxyAndEveryProxyField) {
  FilePageView page(FilePage::httpProxy, host);
  host.copy.network.networkFlags = ProxyOptions::useProxyOptions; // proxy on, system settings off
  page.loadControls();
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  const char *fields[] = {"ProxyNameEdit", "ProxyPortEdit", "ProxyUsernameEdit", "ProxyPasswordEdit"};
  EXPECT_TRUE(page.checkBox("EnableProxy")->isEnabled());
  for (const char *field : fields) EXPECT_TRUE(page.edit(field)->isEnabled()) << field;

  click(page.checkBox("UseWindowsProxySettingsCheckBox"));
  EXPECT_TRUE(host.copy.network.networkFlags & ProxyOptions::useSystemSettings);
  EXPECT_FALSE(page.checkBox("EnableProxy")->isEnabled());
  // The box is greyed but keeps its check, so the user's own proxy choice is not lost while the
  // system settings are in use.
  EXPECT_TRUE(page.checkBox("EnableProxy")->isChecked());
  for (const char *field : fields) EXPECT_FALSE(page.edit(field)->isEnabled()) << field;

  // The password shows as dots and goes into the working copy's protected record only.
  EXPECT_EQ(page.edit("ProxyPasswordEdit")->echoMode(), QLineEdit::Password);
  QLineEdit *port = page.edit("ProxyPortEdit");
  port->clear();
  // The click above has disabled this field, and a disabled widget takes no key input, so it is
  // enabled by hand before typing.
  port->setEnabled(true);
  // Only digits get in, and at most five: 8 and 0 are taken, the letter is dropped, 8, 0 and 8
  // fill the box, and the last 0 no longer fits, which leaves 80808.
  QTest::keyClicks(port, "80a8080");
  EXPECT_EQ(port->text().toStdString(), "80808");
}

TEST_F(FilePageViews, ValFilesNeverOpenedDisableAlwaysOpenViewer) {
  FilePageView page(FilePage::classic, host);
  host.copy.general.flags &= ~0x3u; // neither .val files nor never open
  host.copy.general.flags |= 0x4u;
  page.loadControls();
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  click(page.checkBox("UseVALFiles"));
  click(page.checkBox("NeverOpenVALFiles"));
  // Both bits were cleared above, so 3 shows that each click reached the working copy without
  // readControls().
  EXPECT_EQ(host.copy.general.flags & 0x3u, 0x3u);
  // The two boxes take turns: while .val files are never opened, AlwaysOpenViewer is grey and
  // IfNoErrorsWarningsDontView is usable. The second click on NeverOpenVALFiles turns both round.
  EXPECT_FALSE(page.checkBox("AlwaysOpenViewer")->isEnabled());
  EXPECT_TRUE(page.checkBox("IfNoErrorsWarningsDontView")->isEnabled());
  click(page.checkBox("NeverOpenVALFiles"));
  EXPECT_TRUE(page.checkBox("AlwaysOpenViewer")->isEnabled());
  EXPECT_FALSE(page.checkBox("IfNoErrorsWarningsDontView")->isEnabled());

  // A line length of 5 is stored as 20; 12345 cannot be typed.
  QLineEdit *lineLength = page.edit("MaxLineLengthEdit");
  lineLength->clear();
  QTest::keyClicks(lineLength, "12345");
  EXPECT_EQ(lineLength->text().toStdString(), "1234");
  // The box itself accepts a 5; the raise to the minimum happens in readControls(), so the value
  // is checked only after that call.
  lineLength->setText("5");
  page.readControls();
  EXPECT_EQ(host.copy.validator.lineLength, 20);
}

TEST_F(FilePageViews, PlayPlaysTheEditedName) {
  const std::string folder = testenv::freshDir("sound_view");
  testenv::writeFile(folder + "/edited.wav", "RIFF");
  std::vector<std::string> played;
  // Stands in for the real player: it records the name and makes no sound.
  soundplayer::setPlayer([&](std::u16string_view file, bool) {
    played.push_back(u16::toUtf8(file));
    return true;
  });
  // The stored name differs from the one typed below, so hearing of /applied.wav would show that
  // the button used the stored value and not the edit box.
  host.copy.validator.errorsOrWarningsSound.setString(u"/applied.wav");
  FilePageView page(FilePage::sound, host);
  page.loadControls();
  page.edit("SoundErrorsOrWarningsEdit")->setText(QString::fromStdString(folder + "/edited.wav"));
  // click() works on a page that is not shown yet; the mouse click further down needs the shown
  // one.
  page.findChild<QPushButton *>("PlayErrorsOrWarningsSoundSpeedButton")->click();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0], folder + "/edited.wav");
  // No such file is written, so the button must stop before the player: the count stays at 1 and a
  // message title is recorded instead.
  page.edit("SoundNoErrorsOrWarningsEdit")->setText(QString::fromStdString(folder + "/missing.wav"));
  page.findChild<QPushButton *>("PlayNoErrorsOrWarningsSoundSpeedButton")->click();
  EXPECT_EQ(played.size(), 1u);
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0], "Brindle: Can't Play");

  // Sounds off: every other control of the page is disabled.
  page.show();
  click(page.checkBox("EnableSounds"));
  EXPECT_FALSE(page.edit("SoundErrorsOrWarningsEdit")->isEnabled());
  EXPECT_FALSE(page.checkBox("WarningsCauseFailure")->isEnabled());
  EXPECT_FALSE(page.findChild<QPushButton *>("PlayErrorsOrWarningsSoundSpeedButton")->isEnabled());
}

TEST_F(FilePageViews, ThePhpPageProposesThePhpOnThePathOnceAndAsksForAPathWhenCheckedWithout) {
  const char *path = std::getenv("PATH");
  // Copied at once, because a later setenv() may change the string that getenv() points to. An
  // unset PATH is kept as an empty string.
  const std::string saved = path ? path : "";
  const std::string folder = testenv::freshDir("php_view");
  testenv::writeFile(folder + "/php", "#!/bin/sh\n");
  // A file counts as a program on the PATH only with its execute bit set. PATH then names this
  // folder alone, so a PHP installed on the machine cannot be found instead.
  chmod((folder + "/php").c_str(), 0755);
  setenv("PATH", folder.c_str(), 1);
  FilePageView page(FilePage::php, host);
  page.loadControls();
  EXPECT_TRUE(page.edit("PHPPathEdit")->text().isEmpty());
  // The search belongs to pageShown(); loadControls() has left the box empty even though the
  // program was already on the PATH.
  page.pageShown();
  EXPECT_EQ(page.edit("PHPPathEdit")->text().toStdString(), folder + "/php");
  // Quotes around a path are accepted in the box and removed by readControls() before the path is
  // stored.
  page.edit("PHPPathEdit")->setText("\"/usr/bin/php\"");
  page.readControls();
  EXPECT_EQ(u16::toUtf8(host.copy.php.programPath.view()), "/usr/bin/php");
  // Emptied while PATH still leads to the test's php, so a path that stays empty after the next
  // pageShown() can only mean that the search was not repeated.
  host.copy.php.programPath.clear();
  page.pageShown(); // once per dialog
  EXPECT_TRUE(host.copy.php.programPath.isEmpty());
  // Only EXPECT checks stand between the change of PATH and this line, so a failed one still gets
  // here. An ASSERT there could return early and leave the changed PATH to later tests.
  setenv("PATH", saved.c_str(), 1);

  page.show();
  page.edit("PHPPathEdit")->clear();
  // With the path box empty the click both sets bit 0x1 and asks for a path; the default answer
  // leaves the bit set.
  click(page.checkBox("PHPEnableCheckBox"));
  EXPECT_EQ(host.copy.php.flags & 0x1u, 0x1u);
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0], "Brindle: Specify PHP Executable");
}

TEST_F(FilePageViews, NoProfilesFoundLeavesTheActiveProfile) {
  host.copy.tidy.activeProfile.setString(u"Strict");
  FilePageView page(FilePage::htmlTidy, host);
  page.loadControls(); // not prepared: nothing
  auto *profiles = page.findChild<QComboBox *>("TidyProfileComboBox");
  EXPECT_EQ(profiles->count(), 0);
  // The first showing fills the list and returns true. The second returns false and adds nothing,
  // so the count below is 1.
  EXPECT_TRUE(page.pageShown());
  EXPECT_FALSE(page.pageShown());
  ASSERT_EQ(profiles->count(), 1);
  EXPECT_EQ(profiles->itemText(0).toStdString(), "(no profiles found)");
  // The one item is a notice and not a profile. Storing its text would overwrite the user's
  // "Strict".
  page.readControls();
  EXPECT_EQ(u16::toUtf8(host.copy.tidy.activeProfile.view()), "Strict");
  EXPECT_EQ(page.findChild<QPlainTextEdit *>("ProfileHintMemo")->toPlainText().toStdString(),
            "Selected profile information is displayed here, if available.");
  page.show();
  click(page.checkBox("EnableHTMLTidy"));
  EXPECT_EQ(host.copy.tidy.flags & 0x1u, 0x1u);
  EXPECT_EQ(host.tips, std::vector<uint32_t>{0x1});
}

TEST_F(FilePageViews, Screenshots) {
  // The fields are filled so that the pictures show pages with content.
  host.copy.general.defaultConfigurationFile.setString(u"/home/user/.local/share/brindle/brindleV260.cfg");
  host.copy.network.proxyHost.setString(u"proxy.example");
  host.copy.network.proxyPassword.setString(u"secret");
  host.copy.network.networkFlags = ProxyOptions::useProxyOptions;
  host.copy.php.programPath.setString(u"/usr/bin/php");
  struct Shot {
    FilePage page;
    const char *name;
  } shots[] = {{FilePage::configFile, "options_config_file"},
               {FilePage::httpProxy, "options_http_proxy"},
               {FilePage::php, "options_php"},
               {FilePage::classic, "options_classic"},
               {FilePage::tools, "options_tools"},
               {FilePage::sound, "options_sound"}};
  for (const Shot &shot : shots) {
    // Each round makes a new page over the same host, so the values set above appear in every
    // picture that has a field for them.
    FilePageView page(shot.page, host);
    page.resize(620, 440);
    page.loadControls();
    EXPECT_FALSE(ui::screenshot(page, shot.name).isEmpty()) << shot.name;
  }
}

} // namespace
