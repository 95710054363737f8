// The options window's flag, file, tool and external checker pages in the window over its real model, offscreen:
// the flag boxes, the proxy and line-length controls, the PHP path through OK, and the pictures of the pages.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdio>

#include "dialogs/options_flags_view.h"
#include "dialogs/options_form.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/options_dialog_model.h"
#include "platform/dialog.h"
#include "platform/sound_player.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/task_dialog_view.h"
#include "ui/qt/view_test_harness.h"

namespace {

using namespace optionsdialog;

class FilePagesForm : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(engineLazyInit());
    freeHandle(0, 1);
    handle = newHandle(newConfiguration | newNotDefault);
    // The handle table hands out this pointer and the fixture merely borrows it; tests must not
    // delete it.
    configuration = static_cast<ConfigClass *>(engineHandleTable()->lookup(handle));
    ASSERT_NE(configuration, nullptr);
    // The stores have to be made first, since the descriptions below are written through
    // configuration->store.
    configuration->manageStores(ConfigClass::makeStore);
    // The texts in brackets matter: flags 2 and 3 are marked as not used and get no box on the
    // Flags page, which the count in the first test relies on.
    const char16_t *descriptions[] = {u"Check the document title", u"(not used yet)", u"(not used)",
                                      u"Warn about empty paragraphs", u"Check the heading order"};
    // Slot numbers equal flag numbers and start at 1, while the array starts at 0: slot 4 gets
    // descriptions[3], "Warn about empty paragraphs".
    for (int n = 1; n <= 5; ++n) configuration->store->setSlotString(n, descriptions[n - 1]);
    configuration->store->setSlotString(31, u"Check the headings");
    configuration->store->setSlotString(600, u"Report unknown properties");
    // Marks a flag in the CSS range as not used, so that the CSS page has a gap to test.
    configuration->store->setSlotString(601, u"(not used)");
    configuration->store->setSlotString(602, u"Report vendor prefixes");
    // Message boxes are answered at once with their default button, so none of them blocks a test;
    // their titles are kept in boxes for the checks.
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      boxes.push_back(request.title);
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
  }
  void TearDown() override {
    // The presenter captures this fixture, so it is taken out before the fixture is destroyed.
    dialog::setTaskPresenter({});
    freeHandle(0, 1);
  }
  void open(TValOptionsForm &form, const char16_t *text) {
    // The recursive search also finds pages nested under other tree items; without it only the top
    // level would be looked at. Making the item current is what brings up its page.
    const auto found = form.tree()->findItems(QString::fromUtf16(text), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty());
    form.tree()->setCurrentItem(found.first());
  }
  template <class W> W *widget(TValOptionsForm &form, const char *name) {
    W *found = form.findChild<W *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  int64_t handle = -1;
  ConfigClass *configuration = nullptr;
  std::vector<std::u16string> boxes;
};

TEST_F(FilePagesForm, OneHundredEightyFlagBoxesScrollAndAClickSetsTheirBit) {
  OptionsDialogModel model(*configuration, 0x40); // "Flags"
  TValOptionsForm form(model, nullptr);
  form.resize(900, 600);
  form.show();
  // Positions and the scroll range are compared below, so the window has to be laid out and
  // exposed first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto *scroll = widget<optionsview::FlagScrollBox>(form, "ProgramFlagsScrollBox");
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->built());
  EXPECT_TRUE(model.marks & DialogMarks::programFlagBoxes);
  int count = 0;
  for (int32_t n = 1; n <= 180; ++n) count += scroll->box(n) ? 1 : 0;
  // Of 180 flags just 2 and 3 are marked as not used, which leaves 178. Flags without any
  // description, such as 5 + 1 = 6, still get a box.
  EXPECT_EQ(count, 178);
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  // Flags 2 and 3 leave no empty rows behind: box 4 stands directly under box 1, one row of 20
  // pixels lower.
  EXPECT_EQ(scroll->box(4)->geometry().top(), scroll->box(1)->geometry().top() + 20);
  QCheckBox *flag31 = scroll->box(31);
  EXPECT_EQ(flag31->text().toStdString(), "31 - Check the headings");
  scroll->ensureWidgetVisible(flag31);
  flag31->click();
  // Flag 31 is bit 0 of programFlags2. The box started checked, and the click clears the bit in
  // the working copy at once, before OK.
  EXPECT_EQ(model.working.validator.programFlags2 & 0x1u, 0u);
  EXPECT_FALSE(ui::screenshot(form, "options-flags").isEmpty());

  open(form, u"CSS Flags");
  auto *css = widget<optionsview::FlagScrollBox>(form, "CSSCheckerFlagsScrollBox");
  ASSERT_NE(css, nullptr);
  EXPECT_TRUE(css->built());
  // Flag 601 is described as not used, so asking for its box gives null, as it does for the unused
  // program flags.
  EXPECT_EQ(css->box(601), nullptr);
  ASSERT_NE(css->box(629), nullptr);
  css->ensureWidgetVisible(css->box(629));
  EXPECT_FALSE(css->box(629)->isChecked()); // bit 29 of 0x00FFFB9F is clear
  css->box(629)->click();
  // CSS flags count from 600, so flag 629 is bit 629 - 600 = 29, which is the mask 0x20000000.
  EXPECT_EQ(model.working.validator.cssCheckerFlags & 0x20000000u, 0x20000000u);
  EXPECT_FALSE(ui::screenshot(form, "options-css-flags").isEmpty());

  // A change of the working copy (an import of options) leaves the boxes as they are until the window opens again.
  model.working.validator.programFlags2 |= 0x1u;
  // The bit is now set in the working copy while the box is still clear; reloading the controls
  // must not bring the two together.
  model.loadControls(form);
  EXPECT_FALSE(flag31->isChecked());

  form.findChild<QPushButton *>("OKBtn")->click();
  // OK copies the working copy and does not read the boxes again: the bit arrives set although box
  // 31 is unchecked. Reading the boxes at OK would lose an import of options.
  EXPECT_EQ(configuration->validator.programFlags2 & 0x1u, 0x1u);
}

TEST_F(FilePagesForm, ProxyLineLengthAndThePhpPathThroughOk) {
  // This assignment replaces the whole set of flags, so the system proxy settings are off at the
  // start and the proxy fields are enabled.
  configuration->network.networkFlags = ProxyOptions::useProxyOptions;
  configuration->network.proxyHost.setString(u"proxy.example");
  configuration->network.proxyPassword.setString(u"secret");
  OptionsDialogModel model(*configuration, 0x1); // "HTTP Proxy"
  TValOptionsForm form(model, nullptr);
  form.resize(900, 600);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto *password = widget<QLineEdit>(form, "ProxyPasswordEdit");
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(password->isEnabled());
  EXPECT_FALSE(ui::screenshot(form, "options-http-proxy").isEmpty());
  // The system settings take over from the window's own proxy data, so the enabling box and its
  // four fields are greyed out together.
  widget<QCheckBox>(form, "UseWindowsProxySettingsCheckBox")->click();
  EXPECT_FALSE(widget<QCheckBox>(form, "EnableProxy")->isEnabled());
  for (const char *field : {"ProxyNameEdit", "ProxyPortEdit", "ProxyUsernameEdit", "ProxyPasswordEdit"})
    EXPECT_FALSE(widget<QLineEdit>(form, field)->isEnabled()) << field;

  open(form, u"Classic");
  auto *lineLength = widget<QLineEdit>(form, "MaxLineLengthEdit");
  // The field is emptied first so that its old digits do not use up the limit of four characters;
  // of the five typed, the 5 is then refused.
  lineLength->clear();
  QTest::keyClicks(lineLength, "12345");
  EXPECT_EQ(lineLength->text().toStdString(), "1234");
  // A value of 5 is too small and comes out of OK as 20, which is checked at the end.
  lineLength->setText("5");

  open(form, u"PHP Checker");
  // The path is entered with quotation marks around it, and OK stores it without them.
  widget<QLineEdit>(form, "PHPPathEdit")->setText("\"/usr/bin/php\"");
  EXPECT_FALSE(ui::screenshot(form, "options-php").isEmpty());
  open(form, u"Config File");
  EXPECT_FALSE(ui::screenshot(form, "options-config-file").isEmpty());
  form.findChild<QPushButton *>("OKBtn")->click();
  EXPECT_EQ(configuration->validator.lineLength, 20);
  EXPECT_EQ(QString::fromUtf16(configuration->php.programPath.c_str()).toStdString(), "/usr/bin/php");
  EXPECT_TRUE(configuration->network.networkFlags & ProxyOptions::useSystemSettings);
}

} // namespace

namespace {

// The browse buttons and the labels that browse fill their edit boxes with the chosen file; a cancelled dialog
// changes nothing.
TEST_F(FilePagesForm, BrowsingFillsTheEditBox) {
  std::vector<ui::FileDialogSetup> dialogs;
  std::u16string answer = u"/opt/sounds/fail.wav";
  // The presenter refers to the two locals above, so changing answer later changes what the next
  // dialog returns. An empty answer stands for a cancelled dialog.
  ui::setFileDialogPresenter([&](const ui::FileDialogSetup &setup, ui::FileDialogChoice &choice) {
    dialogs.push_back(setup);
    if (answer.empty()) return false;
    choice.files = {answer};
    return true;
  });
  OptionsDialogModel model(*configuration, 0);
  TValOptionsForm form(model, nullptr);
  form.show();
  open(form, u"Sound");
  widget<QPushButton>(form, "BrowseErrorsOrWarningsSoundSpeedButton")->click();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(QString::fromStdU16String(dialogs[0].title).toStdString(), "Specify Sound File");
  EXPECT_EQ(widget<QLineEdit>(form, "SoundErrorsOrWarningsEdit")->text().toStdString(), "/opt/sounds/fail.wav");

  open(form, u"PHP Checker");
  answer = u"/usr/local/bin/php";
  // The label acts like the browse button beside it. A QLabel has no click() of its own, so a
  // mouse click is sent to it.
  QTest::mouseClick(widget<QLabel>(form, "PHPPathLabel"), Qt::LeftButton);
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(QString::fromStdU16String(dialogs[1].title).toStdString(), "Specify PHP CLI Executable and Click Open");
  EXPECT_EQ(widget<QLineEdit>(form, "PHPPathEdit")->text().toStdString(), "/usr/local/bin/php");
  // From here on the dialog is cancelled, and the path chosen through the label has to remain.
  answer.clear();
  widget<QPushButton>(form, "PHPPathButton")->click();
  EXPECT_EQ(widget<QLineEdit>(form, "PHPPathEdit")->text().toStdString(), "/usr/local/bin/php");
  // Taken out while the locals it refers to still exist.
  ui::setFileDialogPresenter({});
  form.findChild<QPushButton *>("OKBtn")->click();
  EXPECT_EQ(QString::fromUtf16(configuration->validator.errorsOrWarningsSound.c_str()).toStdString(),
            "/opt/sounds/fail.wav");
  EXPECT_EQ(QString::fromUtf16(configuration->php.programPath.c_str()).toStdString(), "/usr/local/bin/php");
}

// Play on the Sound page: the typed file goes to the player; a player without a sound device plays nothing and the
// window says that there is none.
TEST_F(FilePagesForm, PlayGivesTheTypedFileToThePlayerOrSaysThatNoSoundDeviceIsThere) {
  const std::string file = testing::TempDir() + "/play-sound-fail.wav";
  std::FILE *out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  // Four bytes make no playable sound, but the file need only exist under this name: the player
  // set below just notes the name.
  std::fputs("RIFF", out);
  std::fclose(out);
  std::vector<std::u16string> played;
  soundplayer::setPlayer([&](std::u16string_view name, bool) {
    // The name arrives as a view, so its text is copied to outlast the call.
    played.emplace_back(name);
    return true;
  });
  OptionsDialogModel model(*configuration, 0);
  TValOptionsForm form(model, nullptr);
  form.show();
  open(form, u"Sound");
  widget<QCheckBox>(form, "EnableSounds")->setChecked(true);
  widget<QLineEdit>(form, "SoundErrorsOrWarningsEdit")->setText(QString::fromStdString(file));
  auto *play = widget<QPushButton>(form, "PlayErrorsOrWarningsSoundSpeedButton");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->text(), QStringLiteral("Play"));
  play->click();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(QString::fromStdU16String(played[0]).toStdString(), file);
  EXPECT_TRUE(boxes.empty());

  // No sound device: the box says so, shown as the window shows it.
  soundplayer::setDeviceCheck([] { return false; });
  // The real window takes the place of the fixture's presenter, so this box is shown on screen and
  // is not noted in boxes.
  dialog::setTaskPresenter(&ui::showTaskDialog);
  QString title, instruction, picture;
  // The timer is set before the click because the click does not return while the modal box is
  // open. It fires in the box's event loop, copies the texts and presses OK; without that press
  // the test would hang.
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    instruction = box->findChild<QLabel *>("MainInstructionLbl")->text();
    picture = ui::screenshot(*box, "options-sound-no-device");
    box->findChild<QPushButton *>("OKBtn")->click();
  });
  play->click();
  dialog::setTaskPresenter({});
  soundplayer::setPlayer({});
  // The count is still 1 from the first click: without a device the player is not called at all.
  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(title, QStringLiteral("Brindle: Can't Play"));
  EXPECT_EQ(instruction, QStringLiteral("No sound device."));
  EXPECT_FALSE(picture.isEmpty());
  EXPECT_FALSE(ui::screenshot(form, "options-sound").isEmpty());
}

// A second request for the open window brings it in front of the window that became active meanwhile.
TEST_F(FilePagesForm, RaisingTheOpenWindowActivatesIt) {
  OptionsDialogModel model(*configuration, 0);
  TValOptionsForm form(model, nullptr);
  form.show();
  QWidget other;
  other.show();
  other.activateWindow();
  // Changes of the active window arrive as events, so they are delivered before the state is read,
  // here and after the raise.
  QApplication::processEvents();
  // Makes sure that the other window really took over; otherwise the last check would hold even if
  // raising did nothing.
  ASSERT_FALSE(form.isActiveWindow());
  // The call takes no argument and finds the open window by itself.
  raiseOptionsForm();
  QApplication::processEvents();
  EXPECT_TRUE(form.isActiveWindow());
}

} // namespace
