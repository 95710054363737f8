// The Help menu's update check and program information in the main window: the quick check of the start-up and
// "Check for &Updates" against the loopback HTTPS servers, and the report on the clipboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/app/editor_test_support.h"
#include "editor/main/command_ids.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_help_commands.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/update_commands.h"
#include "platform/http_client.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"

namespace {

using namespace mainwin;

// Runs the main window against a local HTTPS server. A test puts a canned reply in the server's
// folder with answer(), starts a command, turns the event loop with pumpUntil(), then reads the
// status bar, the recorded boxes or the server's log.
class HelpForm : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = testenv::freshDir("help-form-server");
    std::filesystem::create_directories(folder_ + "/files/php");
    server_ = std::make_unique<testhttp::HttpTestServer>(folder_);
    // Set before the window exists, so that every request it makes can verify the server's
    // certificate. The setting outlives the fixture object, so TearDown empties it again.
    http::setCaFile(server_->caFile());
    WindowOptions options;
    options.flags40 = f40StatusBar;
    form = std::make_unique<TBRDQEForm>(options);
    form->model().runIdle();
    form->model().ready = true;
    // Requests append their own path to this origin: /file plus /php/quickupdatecheck.php is
    // served from files/php/quickupdatecheck.php in the folder.
    form->help().updates().origin = u16::fromUtf8(server_->url('s', "/file"));
  }
  void TearDown() override {
    // The window goes before the server, so that no timer or request of its own is left to reach a
    // server already destroyed.
    form.reset();
    http::setCaFile({});
    server_.reset();
  }
  void answer(const std::string &name, const std::string &text) {
    // The temporary stream closes at the end of the statement, so the reply is complete on disk
    // before a request can ask for it.
    std::ofstream(folder_ + "/files/php/" + name, std::ios::binary) << text;
  }
  // Lets the window's timers move the requests until done says so (at most ms).
  template <typename Done> void pumpUntil(Done done, int ms = 20000) {
    // Counts 20 ms a turn, so the default of 20000 allows 1000 turns. Running out of turns is not
    // reported, which is why callers test their condition again afterwards.
    for (int waited = 0; waited < ms && !done(); waited += 20) {
      QEventLoop loop;
      QTimer::singleShot(20, &loop, &QEventLoop::quit);
      loop.exec();
    }
  }
  QString status() const { return form->findChild<QLabel *>(QStringLiteral("StatusBar_MainText"))->text(); }

  editortest::BoxRecorder boxes;
  std::string folder_;
  std::unique_ptr<testhttp::HttpTestServer> server_;
  std::unique_ptr<TBRDQEForm> form;
};

TEST_F(HelpForm, TheQuickCheckOfTheStartUpReadsItsAnswerOverVerifiedHttps) {
  answer("quickupdatecheck.php", ":UPTODATE::All is well.");
  form->model().options().flags4 |= f4QuickUpdateCheck;
  // Set beforehand so that finding it cleared below shows that the up-to-date answer was acted on.
  form->model().options().flags6 |= f6OutOfDate;
  form->help().updates().schedule.days = 0;
  form->runQuickUpdateCheck();
  pumpUntil([&] { return status().contains(QStringLiteral("All is well.")); });
  EXPECT_TRUE(status().contains(QStringLiteral("All is well."))) << status().toStdString();
  EXPECT_EQ(form->model().options().flags6 & f6OutOfDate, 0u);
  const auto log = server_->log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().path, "/file/php/quickupdatecheck.php?majorv=V260&minorv=260200&r=0&f=131072&f2=133248");
  EXPECT_EQ(log.back().header("user-agent"), "Brindle Update Check");
}

TEST_F(HelpForm, CheckForUpdatesGuardsASecondClickAndA500EndsTheCheckAtOnce) {
  form->help().updates().origin = u16::fromUtf8(server_->url('s', "/_/s/500"));
  QAction *item = form->action(cmd::helpCheckVersion);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Check for &Updates"));
  item->trigger();
  EXPECT_TRUE(form->help().updates().checkingForUpdates);
  // No event loop runs between the two triggers, so the first check is still pending and the
  // second click only changes the status text.
  item->trigger();
  EXPECT_TRUE(status().contains(QStringLiteral("Already checking for updates."))) << status().toStdString();
  pumpUntil([&] { return !form->help().updates().checkingForUpdates; });
  EXPECT_FALSE(form->help().updates().checkingForUpdates);
  // The failure waits for the 20-second limit.
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(form->help().updateTimer()->isActive());
  // Stopping the timer and calling its handler directly gives the report without the wait, and
  // keeps a later timeout from adding a second box to the count.
  form->help().updateTimer()->stop();
  form->help().updates().updateCheckTimeout();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"A problem occurred checking for updates.");
}

TEST_F(HelpForm, AnUntrustedUpdateServerFails) {
  // With a reply ready to be served, an empty box list shows that the connection was refused, not
  // that there was nothing to show.
  answer("updatecheck.php3", "DISPLAYINFOMESSAGE=Should not be seen.\n");
  form->help().updates().origin = u16::fromUtf8(server_->url('u', "/file"));
  form->runCommand(cmd::helpCheckVersion);
  pumpUntil([&] { return !form->help().updates().checkingForUpdates; });
  // Nothing of the answer is carried out; the limit reports the failure.
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_TRUE(form->help().updateTimer()->isActive());
  form->help().updateTimer()->stop();
  form->help().updates().updateCheckTimeout();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Update Check Failed");
}

TEST_F(HelpForm, CopyProgramInfoPutsTheReportOnTheClipboard) {
  ASSERT_TRUE(form->runCommand(cmd::copyProgramInfoToClipboard));
  const QString report = QApplication::clipboard()->text();
  // Only the first and last lines are matched at fixed places; what lies between depends on the
  // machine.
  EXPECT_TRUE(report.startsWith(QStringLiteral("PROGRAM NAME: Brindle\n")));
  EXPECT_TRUE(report.endsWith(QStringLiteral("DEBUG LOG FILENAME: (not enabled)\n")));
  EXPECT_TRUE(report.contains(QStringLiteral("\nTLS library: ")));
  EXPECT_FALSE(report.contains(QStringLiteral("Wine")));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Information Copied");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Program information has been copied.");
}

} // namespace
