// The Links tab's commands over a scripted engine: when checkLinks starts a job, the button states, the columns'
// option bits and copying links.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/link_check_commands.h"
#include "main_window_fixture.h"
#include "ui/editor_control_ops.h"

namespace {

using namespace mainwin;
using namespace mainwin_test;

// Each field is either an answer the test sets or a count it reads. No link is ever fetched, and a
// job "runs" until the test sets `running` back to 0.
struct ScriptedEngine : LinkCheckEngine {
  int64_t running = 0;
  bool recheckBad = false;
  int64_t unchecked = 0, bad = 0, links = 0;
  int32_t jobs = 0, reloads = 0;
  bool lastRecheckAll = false;
  int64_t runningChecks() override { return running; }
  bool recheckBadLinks() override { return recheckBad; }
  void reloadLinks(fileinfoclass &, bool recheckAll) override {
    ++reloads;
    lastRecheckAll = recheckAll;
  }
  void countLinks(fileinfoclass &, int64_t &u, int64_t &b) override {
    u = unchecked;
    b = bad;
  }
  int64_t startJob() override {
    ++jobs;
    // Later calls then find a check in progress, which is what blocks a second job.
    running = 1;
    return 0;
  }
  int64_t resultLinkCount(fileinfoclass &) override { return links; }
};

struct LinksHost : LinkCheckHost {
  fileinfoclass *document = nullptr;
  bool isClosing = false;
  int32_t tabForward = 0, buttonUpdates = 0;
  bool closing() const override { return isClosing; }
  fileinfoclass *currentLinkDocument() override { return document; }
  void bringLinksTabForward() override { ++tabForward; }
  void updateLinkCheckButtons() override { ++buttonUpdates; }
};

class LinkCheckCommandsTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    links.document = &document;
  }
  fileinfoclass document{nullptr};
  ScriptedEngine engine;
  LinksHost links;
  // Declared after the engine and the link host because it is built over them; tests script both
  // later through the same objects.
  LinkCheckCommands commands{model, links, engine};
};

// With no unchecked and no bad links an automatic start has nothing to do. One bad link changes
// that only once recheckBadLinks answers true; the force flag alone is not enough.
TEST_F(LinkCheckCommandsTest, ADocumentWithoutLinksKeepsCheckLinksOffAndTheAutomaticStartReturns3) {
  EXPECT_FALSE(commands.buttonStates(&document).check);
  EXPECT_EQ(commands.checkLinks(checklinks::keepTab | checklinks::automatic), checkLinksNothingToCheck);
  EXPECT_EQ(engine.jobs, 0);
  // A bad link is reason enough only when the configuration says so.
  engine.bad = 1;
  EXPECT_EQ(commands.checkLinks(checklinks::automatic | checklinks::force), checkLinksNothingToCheck);
  engine.recheckBad = true;
  EXPECT_EQ(commands.checkLinks(checklinks::automatic | checklinks::force), checkLinksStarted);
  EXPECT_EQ(engine.jobs, 1);
}

// Follows one document through an automatic start, a manual call during the job, a refused second
// automatic start and a manual restart. The steps build on each other through engine.running and
// the model's memory of the automatic start.
TEST_F(LinkCheckCommandsTest, OneAutomaticStartPerDocumentWhileTheManualOneAlwaysStarts) {
  engine.unchecked = 3;
  engine.links = 3;
  EXPECT_TRUE(commands.buttonStates(&document).check);
  EXPECT_EQ(commands.checkLinks(checklinks::keepTab | checklinks::automatic), checkLinksStarted);
  EXPECT_EQ(engine.jobs, 1);
  ASSERT_FALSE(host.linkPanels.empty());
  EXPECT_EQ(host.linkPanels.back(), u"Checking links...");
  EXPECT_FALSE(host.panelHolds(u"Checking links...")) << "the main panel keeps its text";
  // keepTab was passed, so an automatic check must not pull the user to the Links tab.
  EXPECT_EQ(links.tabForward, 0);
  // While it runs: only Stop is enabled, and no second job starts.
  EXPECT_FALSE(commands.buttonStates(&document).check);
  EXPECT_TRUE(commands.buttonStates(&document).stop);
  const int32_t updates = links.buttonUpdates;
  // A manual call during a job still returns checkLinksStarted, but it only refreshes the buttons
  // and brings the tab forward; the job count stays at 1.
  EXPECT_EQ(commands.checkLinks(checklinks::manual), checkLinksStarted);
  EXPECT_EQ(engine.jobs, 1);
  EXPECT_EQ(links.buttonUpdates, updates + 1);
  engine.running = 0;
  EXPECT_EQ(commands.checkLinks(checklinks::keepTab | checklinks::automatic), checkLinksAlreadyAuto);
  EXPECT_EQ(commands.checkLinks(checklinks::manual), checkLinksStarted);
  EXPECT_EQ(engine.jobs, 2);
  EXPECT_TRUE(engine.lastRecheckAll);
  // One comes from the manual call made during the first job, the other from the call that started
  // job 2.
  EXPECT_EQ(links.tabForward, 2); // the manual starts bring the tab forward
  links.isClosing = true;
  EXPECT_EQ(commands.checkLinks(checklinks::manual), checkLinksClosing);
}

TEST_F(LinkCheckCommandsTest, ColumnsFollowTheirBitsAndAZeroWidthHidesAColumn) {
  WindowOptions options;
  showDefaultLinkColumns(options);
  LinkColumnWidths widths{};
  widths = applyLinkColumnOptions(options, widths, 144);
  // Widths are scaled to the 144 pixels per inch passed in: column 4 is 150 here and 100 at 96.
  // Column 6 is not among the default columns, so it gets 0.
  EXPECT_EQ(widths, (LinkColumnWidths{75, 225, 300, 225, 150, 90, 0, 900}));
  // A column dragged to width 0 loses its bit; switched on again it gets its default width.
  widths[4] = 0;
  widths[1] = 400;
  // Saving turns widths into option bits, and a width of 0 clears the column's bit. That is why
  // column 4 stays at 0 on the next apply, until its bit is set again.
  saveLinkColumnOptions(options, widths);
  EXPECT_FALSE(linkColumnShown(options, 4));
  EXPECT_TRUE(linkColumnShown(options, 3)); // Status is always shown
  EXPECT_EQ(applyLinkColumnOptions(options, widths, 96)[4], 0);
  toggleLinkColumn(options, 4);
  showAllLinkColumns(options);
  widths = applyLinkColumnOptions(options, widths, 96);
  EXPECT_EQ(widths[4], 100);
  // The 400 is taken over as it is, although the widths were first made for 144 and are now
  // applied at 96.
  EXPECT_EQ(widths[1], 400); // a visible column keeps its width
  EXPECT_EQ(widths[6], 150);
}

TEST(LinkCopy, ThreeRowsOneRowAndNone) {
  const LinkCopy three = copyLinks({u"https://h/a%20b", u"https://h/x?q=a+b&amp;c", u"https://h/%C3%A9"});
  EXPECT_EQ(three.status, u"Copied 3 links.");
  // Percent codes are decoded as UTF-8 (%C3%A9 becomes one letter) and "&amp;" becomes "&", while
  // "+" stays a plus sign. Each link ends with a line break.
  EXPECT_EQ(three.clipboardText, u"https://h/a b\nhttps://h/x?q=a+b&c\nhttps://h/\u00e9\n");
  EXPECT_EQ(copyLinks({u"https://h/"}).status, u"Copied link: https://h/");
  const LinkCopy none = copyLinks({});
  EXPECT_EQ(none.status, u"Couldn't copy any links.");
  EXPECT_EQ(none.priority, 8u);
  EXPECT_TRUE(none.clipboardText.empty());
}

} // namespace
