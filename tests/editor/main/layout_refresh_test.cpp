/*
 * Checks how the window model turns its option words and the window's state into layout plans,
 * full-screen changes and a height for the results window. A test sets options or host fields,
 * calls updateLayout or a related method, and reads what the recording host was told. The host
 * also feeds state back: going full screen makes it report a maximised window, and showing the
 * results window changes the height it reports. Heights are stored in units of 96 per inch and
 * handed to the host in pixels.
 */
#include "editor/main/main_window_ids.h"
#include "main_window_fixture.h"

namespace mainwin_test {
namespace {

using namespace mainwin;

class LayoutRefresh : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // These tests call updateLayout without finishConstruction, the step after which the first
    // test finds layoutAllowed set, so the fixture sets it by hand.
    model.layoutAllowed = true;
  }
};

TEST_F(LayoutRefresh, FullScreenStoredAsOnQueuesItsTipOnce) {
  for (bool fullScreen : {false, true}) {
    // Each pass needs its own host and model, as finishConstruction acts on options set
    // beforehand. The host comes first because it holds the queue the model is given.
    RecordingHost h;
    MainWindowModel m(h, h.queue);
    m.options().flags40 = fullScreen ? uint32_t{f40FullScreen} : 0u;
    m.finishConstruction();
    EXPECT_TRUE(m.layoutAllowed);
    EXPECT_EQ(m.queue().size(), fullScreen ? 1u : 0u);
    EXPECT_EQ(m.queue().holds(cmdFullScreenTip), fullScreen);
    EXPECT_EQ(h.fullScreen, fullScreen);
  }
}

TEST_F(LayoutRefresh, AStyleChangeIsAnnouncedAndWaitsForTheNextStart) {
  model.style = 0;
  // Asking for another style than the current 0 returns false and leaves model.style at 0. The two
  // later calls return true and the dialog count stays at 1, so they announce nothing.
  EXPECT_FALSE(model.applyStyle(0, 1));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, u"Brindle: Program Restart Required");
  EXPECT_EQ(dialogs.shown[0].content, u"Please restart the program for style/theme changes to take effect.");
  EXPECT_EQ(model.style, 0);
  EXPECT_TRUE(model.applyStyle(0, 0));
  model.style = 1;
  EXPECT_TRUE(model.applyStyle(0x2, 0));
  EXPECT_EQ(dialogs.shown.size(), 1u);
  // With model.style now 1, success text has to come out in the colour #80FF80.
  model.status().setStatusBarText(u"Saved.", statusSuccess);
  EXPECT_EQ(host.panels.back(), u"<b><font color=\"#80FF80\">Saved.</font></b>");
}

TEST_F(LayoutRefresh, ARefreshAskedForInsideARefreshReturnsAtOnce) {
  // Makes applyLayout call updateLayout again from inside. The host records the plan before that
  // call, so one recorded plan proves the inner call stopped early; otherwise the two would call
  // each other without end.
  host.relayoutFromApply = true;
  model.updateLayout(0);
  EXPECT_EQ(host.layouts.size(), 1u);
  // The outer refresh has to allow layouts again when it finishes, or later refreshes would do
  // nothing.
  EXPECT_TRUE(model.layoutAllowed);
}

TEST_F(LayoutRefresh, ThePanelsFollowTheOptionWords) {
  model.options().flags40 = f40MainToolbar | f40StatusBar | f40SplitView | f40SplitStacked;
  model.options().flags3 = f3MessageWindowB | f3StructurePanel;
  model.updateLayout(0);
  ASSERT_EQ(host.layouts.size(), 1u);
  const LayoutPlan &plan = host.layouts[0];
  EXPECT_TRUE(plan.mainToolbar);
  EXPECT_FALSE(plan.fileToolbar);
  EXPECT_TRUE(plan.statusBar);
  EXPECT_TRUE(plan.splitView && plan.splitStacked);
  EXPECT_TRUE(plan.messagePanel && plan.structurePanel);
  // Only f3MessageWindowB was set above, so the refresh itself must have added f3MessageWindowA to
  // the stored options.
  EXPECT_NE(model.options().flags3 & f3MessageWindowA, 0u);
}

TEST_F(LayoutRefresh, AMinimisedWindowGetsOnlyItsViewSettings) {
  host.state = stateMinimised;
  model.options().flags40 = f40MainToolbar | f40WordWrap;
  model.updateLayout(0);
  ASSERT_EQ(host.layouts.size(), 1u);
  EXPECT_TRUE(host.layouts[0].viewsOnly);
  EXPECT_TRUE(host.layouts[0].wordWrap);
  // The toolbar bit is set, yet the plan leaves it off: while minimised, only view settings such
  // as word wrap are carried over.
  EXPECT_FALSE(host.layouts[0].mainToolbar);
}

TEST_F(LayoutRefresh, LeavingFullScreenRestoresTheStateBeforeIt) {
  model.options().flags40 = f40FullScreen | f40StatusBar;
  model.updateLayout(0);
  EXPECT_TRUE(host.fullScreen);
  // The status bar bit stays set during full screen and only the plan hides the bar, so leaving
  // full screen can bring it back from the options.
  EXPECT_FALSE(host.layouts.back().statusBar);
  // The host reports a maximised window by now. Saving the state again here would make the last
  // step restore maximised instead of normal.
  model.updateLayout(0); // entered twice: the full-screen state is not taken as the state to restore
  model.options().flags40 = f40StatusBar;
  model.updateLayout(0);
  EXPECT_FALSE(host.fullScreen);
  ASSERT_FALSE(host.statesSet.empty());
  EXPECT_EQ(host.statesSet.back(), stateNormal);
  EXPECT_TRUE(host.layouts.back().statusBar);
  EXPECT_EQ(model.fullScreenState, 0);
}

TEST_F(LayoutRefresh, TheResultsWindowKeepsItsHeightWithinBounds) {
  struct Case {
    // Stored heights are in units of 96 per inch. The bounds are 200 and 85 percent of the area,
    // 800 * 85 / 100 = 680. At 144 pixels per inch, 150 is first raised to 200 and then shown as
    // 200 * 144 / 96 = 300 pixels.
    int32_t stored;
    int32_t area;
    int32_t ppi;
    int32_t shownPx;
    int32_t storedAfter;
  } cases[] = {
      {150, 800, 96, 200, 200},   // below the least height
      {300, 800, 96, 300, 300},
      {1000, 800, 96, 680, 680},  // above 85 percent of the area
      {150, 800, 144, 300, 200},  // the least height at 144 pixels per inch
  };
  for (const Case &c : cases) {
    RecordingHost h;
    MainWindowModel m(h, h.queue);
    m.layoutAllowed = true;
    h.areaHeight = c.area;
    h.pixelsPerInch = c.ppi;
    m.options().horzSplit1Position = c.stored;
    m.options().flags40 = f40ResultsWindow;
    m.updateLayout(0);
    EXPECT_TRUE(h.resultsVisible);
    EXPECT_EQ(h.resultsHeightPx, c.shownPx) << c.stored << " at " << c.ppi;
    EXPECT_EQ(m.options().horzSplit1Position, c.storedAfter);
  }
}

TEST_F(LayoutRefresh, MovingTheResultsSplitterKeepsTheHeightWithinBounds) {
  const struct {
    int32_t dragged, stored; // 96-dpi units, of an area of 800
  } cases[] = {{150, 200}, {300, 300}, {760, 680}};
  for (const auto &c : cases) {
    RecordingHost h;
    MainWindowModel m(h, h.queue);
    h.areaHeight = 800;
    h.resultsVisible = true;
    h.resultsHeight = c.dragged;
    // The dragged height is read back from the host, limited, stored and sent to the window again,
    // so a drag to 760 snaps back to 680.
    m.resultsSplitterMoved();
    EXPECT_EQ(m.options().horzSplit1Position, c.stored) << c.dragged;
    EXPECT_EQ(h.resultsHeightPx, c.stored * h.pixelsPerInch / 96);
  }
  RecordingHost hidden;
  MainWindowModel m(hidden, hidden.queue);
  hidden.resultsHeight = 150;
  m.resultsSplitterMoved();
  // Without the check for visibility, the 150 reported by the host would be raised to 200 and
  // stored.
  EXPECT_EQ(m.options().horzSplit1Position, 0) << "a hidden results window keeps its stored height";
}

TEST_F(LayoutRefresh, HidingTheResultsWindowStoresItsHeight) {
  model.ready = true;
  model.options().flags40 = f40ResultsWindow;
  model.options().horzSplit1Position = 250;
  model.updateLayout(0);
  EXPECT_TRUE(model.queue().holds(cmdResultsTabTip));
  // Stands for a drag after the window was shown at 250. Hiding must store the height the host
  // reports now, 320, and not the one it was opened with.
  host.resultsHeight = 320;
  model.options().flags40 = 0;
  model.updateLayout(0);
  EXPECT_FALSE(host.resultsVisible);
  EXPECT_EQ(model.options().horzSplit1Position, 320);
}

} // namespace
} // namespace mainwin_test
