// The update checks of the main window: the full check's guard, limit and end over a scripted host, the quick check's
// answer, its schedule by calendar days, and its request against the loopback HTTPS servers.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/update_commands.h"
#include "main_window_fixture.h"
#include "platform/http_client.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"

namespace {

using namespace mainwin;
using namespace mainwin_test;

// Counts and notes the calls and starts no request. Nothing calls back from here, so a test plays
// the end of a full check itself with updateCheckDone or updateCheckTimeout.
struct ScriptedUpdates : UpdateCommandsHost {
  bool startsOk = true;
  int32_t fullStarts = 0, finishes = 0, drops = 0;
  bool timerOn = false;
  std::vector<std::u16string> opened;
  std::vector<std::string> quickUrls;
  bool startFullCheck(uint32_t) override {
    ++fullStarts;
    return startsOk;
  }
  void finishFullCheck() override { ++finishes; }
  void dropFullCheck() override { ++drops; }
  // A timer armed with any other delay reads as off, so timerOn checks the length of the limit as
  // well.
  void armUpdateTimer(uint32_t ms) override { timerOn = ms == fullCheckTimeoutMs; }
  void stopUpdateTimer() override { timerOn = false; }
  void openAddress(std::u16string_view address) override { opened.emplace_back(address); }
  bool startQuickCheck(const std::string &url) override {
    quickUrls.push_back(url);
    return true;
  }
};

class UpdateCommandsTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The base set-up runs first, then the date is fixed: the day numbers in these tests are all
    // reckoned from 3 February 2026.
    today = sysclock::LocalTime{2026, 2, 3, 2, 12, 0, 0, 0};
    updates.origin = u"https://127.0.0.1:1";
  }
  // Compares the main instruction exactly, over every box recorded so far, so a box from an
  // earlier step of the same test also counts.
  bool shown(std::u16string_view instruction) const {
    for (const auto &box : dialogs.shown)
      if (box.mainInstruction == instruction) return true;
    return false;
  }
  // Declared before updates, which is built with a reference to it; members are destroyed in
  // reverse, so the script also outlives its user.
  ScriptedUpdates script;
  UpdateCommands updates{model, script};
};

TEST_F(UpdateCommandsTest, ASecondClickSaysAlreadyCheckingAndA500EndsTheCheckButTheLimitReportsIt) {
  updates.checkForUpdates(0, true);
  EXPECT_TRUE(updates.checkingForUpdates);
  EXPECT_TRUE(script.timerOn);
  EXPECT_TRUE(host.panelHolds(u"Checking for updates..."));
  // The guard set by the first call is still up, so this one only writes its line and starts
  // nothing: fullStarts stays at 1.
  updates.checkForUpdates(0, true);
  EXPECT_TRUE(host.panelHolds(u"Already checking for updates."));
  EXPECT_EQ(script.fullStarts, 1);
  // A failed answer lowers the guard but shows no dialog and leaves the timer running. The report
  // comes from the timeout, which also drops the request.
  updates.updateCheckDone(500);
  EXPECT_FALSE(updates.checkingForUpdates);
  EXPECT_TRUE(script.timerOn); // the limit still runs
  EXPECT_TRUE(dialogs.shown.empty());
  updates.updateCheckTimeout();
  EXPECT_TRUE(shown(u"A problem occurred checking for updates."));
  EXPECT_EQ(script.drops, 1);
  // A good answer stops the limit and is carried out (once the failure's red text has had its time).
  nowMs += 3000;
  updates.checkForUpdates(0, true);
  updates.updateCheckDone(200);
  EXPECT_FALSE(script.timerOn);
  // One for the 200 answer; neither the 500 nor the timeout was carried out as a finished check.
  EXPECT_EQ(script.finishes, 1);
  EXPECT_TRUE(host.panelHolds(u"Update check complete."));
  // A start that fails leaves no flag set.
  script.startsOk = false;
  // The guard has to come down again when the start fails, or each later click would be told that
  // a check is running.
  updates.checkForUpdates(0, true);
  EXPECT_FALSE(updates.checkingForUpdates);
  EXPECT_FALSE(script.timerOn);
}

TEST_F(UpdateCommandsTest, WithoutAnUpdateHostNoRequestIsMade) {
  updates.origin.clear();
  updates.checkForUpdates(0, true);
  EXPECT_EQ(script.fullStarts, 0);
  EXPECT_TRUE(shown(u"Update checks are not available."));
  model.options().flags4 |= f4QuickUpdateCheck;
  // With the option on and days at 0 a check would be due, so the false result can only come from
  // the cleared origin. Unlike the full check, the quick one returns false instead of explaining
  // itself in a dialog.
  updates.schedule.days = 0;
  EXPECT_FALSE(updates.goQuickUpdateCheck());
  EXPECT_TRUE(script.quickUrls.empty());
}

TEST_F(UpdateCommandsTest, UpToDateClearsTheBitShowsTheSentenceAndOpensNoDialogTheNextTime) {
  // Set beforehand, so that the answer visibly has to clear it.
  model.options().flags6 |= f6OutOfDate;
  updates.processQuickUpdateAnswer(u":UPTODATE::All is well.");
  EXPECT_EQ(model.options().flags6 & f6OutOfDate, 0u);
  EXPECT_TRUE(host.panelHolds(u"All is well."));
  EXPECT_EQ(updates.schedule.lastDay, calendarDayNumber(2026, 2, 3));
  // The next start: the remembered message comes from the options, and the same answer with :MSGBOX: opens nothing.
  auto globals = std::make_unique<EditorGlobals>();
  ASSERT_TRUE(globals->options);
  // Carries the remembered message over to the second model: keep writes it into the globals and
  // load reads it from there, which is why the two need this order.
  updates.keep(*globals);
  MainWindowModel next(host, host.queue);
  ScriptedUpdates nextScript;
  UpdateCommands again(next, nextScript);
  again.load(*globals);
  // The heads of the two answers differ and the sentence is the same, so it is the text after the
  // head that is compared with the memory.
  again.processQuickUpdateAnswer(u":MSGBOX:UPTODATE::All is well.");
  EXPECT_TRUE(dialogs.shown.empty());
  again.processQuickUpdateAnswer(u":MSGBOX::Something new.");
  EXPECT_TRUE(shown(u"Something new."));
}

TEST_F(UpdateCommandsTest, ARememberedMessageDatedFarAheadIsForgottenLikeAnOldOne) {
  // A day stored by another count (or with the clock set back) lies ahead of today: it is as far away as behind.
  model.status().updateMemory() = UpdateMessageMemory{u"Same text.", calendarDayNumber(2026, 2, 3) + 400};
  updates.processQuickUpdateAnswer(u":MSGBOX::Same text.");
  EXPECT_TRUE(shown(u"Same text."));
  EXPECT_EQ(model.status().updateMemory().day, calendarDayNumber(2026, 2, 3));
}

TEST_F(UpdateCommandsTest, TheHeadEndsAtTheFirstDoubledColonAndHttpsAddressesOpen) {
  // An empty opened means that no address may be opened; shown is the text expected in a panel.
  struct Case {
    std::u16string_view answer;
    uint32_t flags5, flags6;
    std::u16string_view opened, shown;
  } cases[] = {
      {u":FREEUPDATEAVAIL:UPTODATE::Free", f5FreeUpdate, 0, {}, u"Free"},
      {u":UPTODATE::OUTOFDATE: later", 0, 0, {}, u"OUTOFDATE: later"},
      {u":OUTOFDATE::https://h/x Note", 0, f6OutOfDate, u"https://h/x", u"Note"},
      {u":UPTODATE::HTTPS://h/x Note", 0, 0, {}, u"HTTPS://h/x Note"},
  };
  for (const Case &c : cases) {
    // Narrows character by character, which works because the answers are plain ASCII.
    SCOPED_TRACE(std::string(c.answer.begin(), c.answer.end()));
    model.options().flags5 = 0;
    model.options().flags6 = 0;
    script.opened.clear();
    // Emptied for each row, or a panel left by an earlier answer could satisfy the check below.
    host.panels.clear();
    // In the second row OUTOFDATE stands after the first doubled colon and is plain text, so its
    // bit stays clear. In the third the address is opened and removed, leaving "Note"; the capital
    // HTTPS of the last row is not taken for an address and stays in the text.
    updates.processQuickUpdateAnswer(c.answer);
    EXPECT_EQ(model.options().flags5, c.flags5);
    EXPECT_EQ(model.options().flags6 & f6OutOfDate, c.flags6);
    if (c.opened.empty())
      EXPECT_TRUE(script.opened.empty());
    else
      EXPECT_EQ(script.opened, (std::vector<std::u16string>{std::u16string(c.opened)}));
    EXPECT_TRUE(host.panelHolds(c.shown));
  }
  // No doubled colon: nothing changes, not even the day.
  updates.schedule.lastDay = 5;
  updates.processQuickUpdateAnswer(u":OUTOFDATE: no head");
  EXPECT_EQ(updates.schedule.lastDay, 5);
}

TEST(QuickUpdateAnswer, OnlyTheFirst512BytesCountAndAFinalCharacterIsNotCut) {
  const std::string pad(510, ' ');
  // 510 bytes and the two of é make exactly 512, so the character is kept.
  EXPECT_EQ(readQuickUpdateAnswer(pad + "\xC3\xA9"), u16::fromUtf8(pad + "\xC3\xA9"));
  // One byte more in front puts the second byte of é at 513. The whole character is dropped, not
  // left as a broken half.
  EXPECT_EQ(readQuickUpdateAnswer(pad + "a\xC3\xA9"), u16::fromUtf8(pad + "a"));         // é would be cut
  EXPECT_EQ(readQuickUpdateAnswer(pad + "\xE2\x82\xAC"), u16::fromUtf8(pad));            // so would €
  EXPECT_EQ(readQuickUpdateAnswer(std::string(512, 'x') + ":OUTOFDATE::").size(), 512u); // codes past 512
}

TEST_F(UpdateCommandsTest, TheScheduleCountsCalendarDaysAcrossAMonthEnd) {
  model.options().flags4 |= f4QuickUpdateCheck;
  updates.schedule.days = 7;
  // Read as days of the month, 28 to 3 would run backwards; counted as calendar days it is six,
  // one short of the seven required.
  updates.schedule.lastDay = calendarDayNumber(2026, 1, 28); // six days before 3 February
  EXPECT_FALSE(updates.goQuickUpdateCheck());
  // One day earlier makes exactly seven, which is enough.
  updates.schedule.lastDay = calendarDayNumber(2026, 1, 27);
  EXPECT_TRUE(updates.goQuickUpdateCheck());
  // One address and not two: the call that was not yet due made no request.
  ASSERT_EQ(script.quickUrls.size(), 1u);
  EXPECT_EQ(script.quickUrls[0], "https://127.0.0.1:1/php/quickupdatecheck.php?majorv=V260&minorv=260200&r=0&f=131072"
                                 "&f2=133248");
  // A clock set back counts as far as one set forward; days 0 checks at every start; a quiet start never does.
  updates.schedule.lastDay = calendarDayNumber(2026, 2, 10);
  EXPECT_TRUE(updates.goQuickUpdateCheck());
  // A negative number acts like 0: the last check was today, and another one is still made.
  updates.schedule.days = -3;
  updates.schedule.lastDay = calendarDayNumber(2026, 2, 3);
  EXPECT_TRUE(updates.goQuickUpdateCheck());
  model.mode |= modeQuietStart;
  EXPECT_FALSE(updates.goQuickUpdateCheck());
  // Taken away again, so that the refusal below comes from the option alone.
  model.mode &= ~modeQuietStart;
  model.options().flags4 &= ~f4QuickUpdateCheck;
  EXPECT_FALSE(updates.goQuickUpdateCheck());
}

class QuickCheckServer : public UpdateCommandsTest {
protected:
  void SetUp() override {
    UpdateCommandsTest::SetUp();
    folder_ = testenv::freshDir("quick-update-server");
    std::filesystem::create_directories(folder_ + "/files/php");
    // The folder must exist before the server is started on it, and the CA file comes from the
    // running server, so the order is fixed.
    server_ = std::make_unique<testhttp::HttpTestServer>(folder_);
    http::setCaFile(server_->caFile());
  }
  void TearDown() override {
    // The CA file is set through a free function and not on one request, so it is cleared here to
    // keep it from reaching later tests.
    http::setCaFile({});
    server_.reset();
    UpdateCommandsTest::TearDown();
  }
  void answer(const std::string &text) {
    // Replaces the previous answer. The temporary stream closes at the end of the statement, so
    // the text is on disk before a request asks for it; binary mode keeps the bytes as given.
    std::ofstream(folder_ + "/files/php/quickupdatecheck.php", std::ios::binary) << text;
  }
  // Makes the request to server ('s' trusted, 'u' untrusted) and hands its end to the model.
  int32_t run(char server) {
    QuickCheckRequest request;
    EXPECT_TRUE(request.start(quickUpdateCheckUrl(u16::fromUtf8(server_->url(server, "/file")))));
    // Stops after 500 rounds at the latest, so a request that hangs fails the check of done below
    // instead of blocking the run.
    for (int i = 0; i < 500 && !request.pump(20); ++i) {
    }
    EXPECT_TRUE(request.done());
    updates.quickUpdateCheckDone(request.status(), request.body());
    return request.status();
  }
  std::string folder_;
  std::unique_ptr<testhttp::HttpTestServer> server_;
};

TEST_F(QuickCheckServer, TheRequestAndItsAnswerOverVerifiedHttps) {
  model.options().flags6 |= f6OutOfDate;
  answer(":UPTODATE::All is well.");
  EXPECT_EQ(run('s'), 200);
  EXPECT_EQ(model.options().flags6 & f6OutOfDate, 0u);
  EXPECT_TRUE(host.panelHolds(u"All is well."));
  const std::vector<testhttp::LoggedRequest> log = server_->log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().method, "GET");
  // The base address has a path of its own, /file, and the request is appended to it, not put in
  // its place.
  EXPECT_EQ(log.back().path, "/file/php/quickupdatecheck.php?majorv=V260&minorv=260200&r=0&f=131072&f2=133248");
  EXPECT_EQ(log.back().header("user-agent"), "Brindle Update Check");
  // Codes past the first 512 bytes are never seen.
  model.options().flags6 = 0;
  // 600 bytes of filler put the code wholly past the 512 that are read, so the bit cleared above
  // must stay clear.
  answer(std::string(600, 'x') + ":OUTOFDATE::late");
  run('s');
  EXPECT_EQ(model.options().flags6 & f6OutOfDate, 0u);
}

TEST_F(QuickCheckServer, AnUntrustedCertificateFails) {
  answer(":OUTOFDATE::Should not be seen.");
  // Without a verified certificate there is no HTTP status, and 0 is what reaches the model. The
  // answer would set the bit and show its sentence, so either one would reveal that the body had
  // been used.
  EXPECT_EQ(run('u'), 0);
  EXPECT_EQ(model.options().flags6 & f6OutOfDate, 0u);
  EXPECT_FALSE(host.panelHolds(u"Should not be seen."));
}

} // namespace
