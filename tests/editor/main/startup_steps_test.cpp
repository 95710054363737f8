/*
 * Drives the window model's idle calls the way a start does and checks which step does what:
 * reopening the last documents, splash texts, notices, tips and the toolbar lock. Most steps
 * depend on the number of idle calls made so far, on mode bits and on options, so tests set these
 * before the first runIdle. A RecordingHost collects the effects. The list of files and the marker
 * for an unfinished reopening live in the registry, where a second model in the same test finds
 * them.
 */
#include "base/registry_access.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/lifecycle/editor_startup.h"
#include "editor/main/main_window_ids.h"
#include "main_window_fixture.h"
#include "platform/text.h"

namespace mainwin_test {
namespace {

using namespace mainwin;

// Prepares the fixture's own model as a later start with reopening turned on. Models made inside a
// test do not get these settings and must set what they need.
class StartupSteps : public MainWindowTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before the model's options are touched.
    MainWindowTest::SetUp();
    model.options().optionsFlags40 |= opt40ReopenLastDocuments;
    model.mode |= modeSettingsRead;
  }
  // Reads the marker back from the registry and not from the model, since that is where the next
  // start will look. In these tests "1" means a reopening that did not finish, and "0" is left
  // behind after the first step.
  static std::u16string reopeningValue() {
    RegistryAccess access;
    StrStore value;
    access.openKey(std::u16string(productRegistryKey) + u"\\Editor", true);
    access.readString(valueReopeningLastDocs, value);
    return std::u16string(value.view());
  }
  // Runs idle calls up to and including the numbered one.
  void runIdleCalls(int n) {
    for (int i = 0; i < n; ++i) model.runIdle();
  }
};

// The first step tells the splash seam what it does: the reopening (only when there is a list to reopen by the
// option) and, at its end, "Finishing up...".
TEST_F(StartupSteps, TheFirstStepShowsItsSplashTexts) {
  // The list is empty and the splash text still appears. The second model below has the option off
  // and shows only the last text.
  storeLastOpenFiles({});
  model.runIdle();
  EXPECT_EQ(host.splashTexts,
            (std::vector<std::u16string>{u"Reopening last open documents...", u"Finishing up..."}));
  model.runIdle();
  EXPECT_EQ(host.splashTexts.size(), 2u) << "only the first step";

  RecordingHost other;
  MainWindowModel without(other, other.queue);
  without.runIdle();
  EXPECT_EQ(other.splashTexts, (std::vector<std::u16string>{u"Finishing up..."}));
}

TEST_F(StartupSteps, AnEmptyListSaysNothingAboutReopening) {
  model.runIdle();
  EXPECT_FALSE(host.panelHolds(u"Reopening"));
  EXPECT_FALSE(host.panelHolds(u"Done reopening documents."));
  // The marker must be cleared even when there was nothing to open, or the next start would take
  // it for a failed reopening.
  EXPECT_EQ(reopeningValue(), u"0");
}

// One document gives the singular wording. The cursor changes from the sixth on: five leave the
// record empty, and six record busy and then normal again.
TEST_F(StartupSteps, ReopeningShowsItsCountAndTheBusyCursorFromSixDocuments) {
  struct Case {
    size_t documents;
    bool busyCursor;
    std::u16string_view status;
  } cases[] = {
      {1, false, u"Reopening 1 last opened document..."},
      {2, false, u"Reopening 2 last opened documents..."},
      {5, false, u"Reopening 5 last opened documents..."},
      {6, true, u"Reopening 6 last opened documents..."},
  };
  for (const Case &c : cases) {
    RecordingHost h;
    MainWindowModel m(h, h.queue);
    m.options().optionsFlags40 |= opt40ReopenLastDocuments;
    std::vector<std::u16string> files;
    for (size_t i = 0; i < c.documents; ++i) files.push_back(u"/site/page" + std::u16string(1, static_cast<char16_t>(u'a' + i)) + u".html");
    storeLastOpenFiles(files);
    m.runIdle();
    EXPECT_EQ(h.opened.size(), c.documents);
    const std::vector<bool> cursor = c.busyCursor ? std::vector<bool>{true, false} : std::vector<bool>{};
    EXPECT_EQ(h.busyCursor, cursor);
    EXPECT_TRUE(h.panelHolds(c.status)) << c.documents;
    EXPECT_EQ(h.panels.back(), u"Done reopening documents.");
    // Each busy state must be ended again; a count above zero would mean that one was left open.
    EXPECT_EQ(m.busyCount(), 0);
  }
}

TEST_F(StartupSteps, AReopeningThatDidNotFinishIsNotRepeated) {
  storeLastOpenFiles({u"/site/crash.html"});
  RegistryAccess access;
  ASSERT_TRUE(access.openKey(std::u16string(productRegistryKey) + u"\\Editor", true));
  // Plays a start that ended in the middle of reopening by leaving its marker behind.
  ASSERT_TRUE(access.writeString(valueReopeningLastDocs, u"1"));
  model.runIdle();
  EXPECT_TRUE(host.opened.empty());
  EXPECT_TRUE(host.panelHolds(u"Not reopening documents because of a possible problem last time."));
  // The skipped start resets the marker but keeps the stored list, so the same file is opened by
  // the model below.
  EXPECT_EQ(reopeningValue(), u"0");
  // The start after that reopens again.
  RecordingHost next;
  MainWindowModel again(next, next.queue);
  again.options().optionsFlags40 |= opt40ReopenLastDocuments;
  again.runIdle();
  EXPECT_EQ(next.opened, std::vector<std::u16string>{u"/site/crash.html"});
}

// The start's command line reaches the window: "-quietstart" and "-minimize" become its mode, and a start after
// the first one has read its settings.
TEST_F(StartupSteps, TheCommandLinesStartFlagsBecomeTheWindowsMode) {
  struct Case {
    const char16_t *line;
    bool firstRun;
    uint32_t mode;
  };
  // A first run lacks the settings bit whatever the line says. The -b1 switch makes the start
  // quiet just as -quietstart does.
  static constexpr Case cases[] = {
      {u"page.html", false, modeSettingsRead},
      {u"page.html", true, 0},
      {u"-quietstart page.html", false, modeSettingsRead | modeQuietStart},
      {u"-b1 list.txt", false, modeSettingsRead | modeQuietStart},
      {u"-minimize page.html", true, modeStartMinimised},
  };
  for (const Case &c : cases) {
    EditorGlobals globals;
    globals.commandLine.setString(c.line);
    if (c.firstRun) globals.vol.stateFlags |= volatileclass::stateFirstRun;
    // The scan has to come before startModeOf, which works from what it left in the globals.
    prescanCommandLine(globals);
    EXPECT_EQ(startModeOf(globals), c.mode) << u16::toUtf8(c.line);
  }
}

// Both passes have the same reasons to navigate and to show a notice; only the quiet bit differs.
// Ten idle calls take the model past the steps concerned, so the zeros mean skipped and not merely
// late.
TEST_F(StartupSteps, AQuietStartShowsNoNoticesAndDoesNotNavigate) {
  for (bool quiet : {false, true}) {
    RecordingHost h;
    h.elevated = true;
    MainWindowModel m(h, h.queue);
    m.mode = modeSettingsRead | (quiet ? uint32_t{modeQuietStart} : 0u);
    m.options().flags40 |= f40BrowserEnabled;
    m.options().tipFlags2 = 0xFFFFFFFF;
    for (int i = 0; i < 10; ++i) m.runIdle();
    EXPECT_EQ(h.navigations, quiet ? 0 : 1);
    EXPECT_EQ(h.tips.size(), quiet ? 0u : 1u);
    EXPECT_EQ(h.panelHolds(u"Navigating to location with web browser..."), !quiet);
  }
}

// The notice is put off, not dropped: twelve calls pass with a modal window open, the first call
// after it closes shows the notice, and a further call adds no second one.
TEST_F(StartupSteps, TheAdministratorNoticeWaitsWhileAModalWindowIsOpen) {
  RecordingHost h;
  h.elevated = true;
  MainWindowModel m(h, h.queue);
  m.mode = modeSettingsRead;
  m.options().tipFlags2 = 0xFFFFFFFF;
  h.modalOpen = true;
  for (int i = 0; i < 12; ++i) m.runIdle();
  EXPECT_TRUE(h.tips.empty()) << "never a second modal window";
  h.modalOpen = false;
  m.runIdle();
  ASSERT_EQ(h.tips.size(), 1u);
  m.runIdle();
  EXPECT_EQ(h.tips.size(), 1u) << "once";
}

TEST_F(StartupSteps, OnlyAFirstRunQueuesTheStartupTips) {
  for (bool firstRun : {true, false}) {
    RecordingHost h;
    MainWindowModel m(h, h.queue);
    // A mode without the settings bit is what marks a first run here.
    m.mode = firstRun ? 0u : uint32_t{modeSettingsRead};
    m.runIdle();
    m.runIdle();
    m.runIdle();
    // The empty test comes first so that the first command is read only when there is one.
    const bool ran = !h.commands.empty() && h.commands[0].command == cmdShowStartupTips;
    EXPECT_EQ(ran, firstRun);
  }
}

TEST_F(StartupSteps, TheDynamicHelpButtonIsAddedOnce) {
  for (int i = 0; i < 3; ++i) model.goFirstTimeIdleStuff();
  EXPECT_EQ(host.dynamicHelpButtons, 1);
}

// The model counts its idle calls itself, so four calls and then one more reach the fifth. The
// settled bit must be off after the fourth and on after the fifth.
TEST_F(StartupSteps, TheToolbarLockAppliesFromTheFifthIdleCall) {
  model.options().flags4 |= f4LockToolbars;
  runIdleCalls(4);
  EXPECT_EQ(model.interfaceFlags & ifStartupSettled, 0u);
  runIdleCalls(1);
  EXPECT_NE(model.interfaceFlags & ifStartupSettled, 0u);
}

} // namespace
} // namespace mainwin_test
