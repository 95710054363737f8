/*
 * Checks that a quit saves the text of modified documents as recovery copies and that the next
 * start offers them in a dialog. One model handles the quit, and the copies on disk then carry the
 * state over to fresh hosts and models that play the later starts.
 */
#include <sys/stat.h>

#include "editor/main/main_window_ids.h"
#include "main_window_fixture.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace mainwin_test {
namespace {

using namespace mainwin;

class QuitRecovery : public MainWindowTest {};

TEST_F(QuitRecovery, AQuitKeepsTheEditsAndTheNextStartOffersThem) {
  model.mode |= modeSettingsRead;
  model.runIdle();
  model.runIdle();
  host.documents = {{u"/site/index.html", 0, true, u"<p>edited\nindex</p>"},
                    {u"/site/unchanged.html", 0, false, u""},
                    {u"", 0, true, u"new document \u00e9"}};
  ASSERT_TRUE(model.receiveCommand({std::u16string(cmdQuit), u"", 0}, sysinfo::currentUserId()));
  // The close is expected from the timer, so the fixture's clock moves on by quitTimerMs before
  // the timer is called by hand.
  nowMs += quitTimerMs;
  model.timer1Timer();
  EXPECT_EQ(host.closes, 1);
  EXPECT_TRUE(host.lastCloseWasQuit);

  const std::vector<RecoveryDocument> copies = readRecoveryCopies();
  // Of the three documents the unmodified one gets no copy, while the untitled one gets a copy
  // with an empty file name.
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].fileName, u"/site/index.html");
  EXPECT_EQ(copies[0].text, u"<p>edited\nindex</p>");
  EXPECT_EQ(copies[1].fileName, u"");
  EXPECT_EQ(copies[1].text, u"new document \u00e9");
  for (const RecoveryDocument &copy : copies) {
    struct stat info {};
    ASSERT_EQ(stat(u16::toUtf8(copy.copyPath).c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets the owner alone read and write the saved text.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
  struct stat folder {};
  ASSERT_EQ(stat(u16::toUtf8(recoveryFolder()).c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);

  // The next start: "Not Now" keeps the copies, "Reopen" opens them and lets them go.
  for (int answer : {dialog::firstCustomButton + 1, dialog::firstCustomButton}) {
    RecordingHost next;
    MainWindowModel again(next, next.queue);
    // Declining has to run first, because reopening removes the copies that both passes need.
    dialogs.answer = answer;
    again.runIdle();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().title, u"Brindle: Recover Documents?");
    if (answer == dialog::firstCustomButton) {
      ASSERT_EQ(next.recovered.size(), 2u);
      EXPECT_EQ(next.recovered[0].text, u"<p>edited\nindex</p>");
      EXPECT_TRUE(readRecoveryCopies().empty());
    } else {
      EXPECT_TRUE(next.recovered.empty());
      EXPECT_EQ(readRecoveryCopies().size(), 2u);
    }
  }
}

TEST_F(QuitRecovery, AQuitWithNothingModifiedLeavesNoCopies) {
  host.documents = {{u"/site/index.html", 0, false, u""}};
  model.receiveCommand({std::u16string(cmdQuit), u"", 0}, sysinfo::currentUserId());
  model.runIdle();
  EXPECT_EQ(host.closes, 1);
  EXPECT_TRUE(readRecoveryCopies().empty());
  RecordingHost next;
  MainWindowModel again(next, next.queue);
  again.runIdle();
  EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
} // namespace mainwin_test
