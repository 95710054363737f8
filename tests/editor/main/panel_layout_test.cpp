// The panels and tool bars of the View menu, the dock rules and sizes, the browser panel's visibility, pages and
// modes, and the Shell windows' settings.
#include "editor/main/browser_panel.h"
#include "editor/main/editing_model.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/panel_layout.h"
#include "editor/main/shell_windows.h"
#include "main_window_fixture.h"
#include "platform/text.h"

namespace mainwin_test {
namespace {

using namespace mainwin;

// "All" and "none" describe the three bars together, so both are false for any mixture. The test
// goes from one bar to all, to none, then to two.
TEST(PanelSwitches, AllThenNoneHidesEveryToolbarAndTheChecksFollow) {
  WindowOptions o;
  setToolbarShown(o, ToolbarId::file, true);
  ToolbarChecks checks = toolbarChecks(o);
  EXPECT_FALSE(checks.all);
  EXPECT_FALSE(checks.none);
  setAllToolbars(o, true);
  checks = toolbarChecks(o);
  EXPECT_TRUE(checks.all && checks.main && checks.file && checks.editor);
  EXPECT_FALSE(checks.none);
  // The three bars keep their bits in three different option words, so a switch has to write to
  // the right word as well as the right bit.
  EXPECT_NE(o.flags40 & f40MainToolbar, 0u);
  EXPECT_NE(o.flags3 & f3FileToolbar, 0u);
  EXPECT_NE(o.flags2V45 & f2EditorToolbar, 0u);
  setAllToolbars(o, false);
  checks = toolbarChecks(o);
  EXPECT_TRUE(checks.none);
  EXPECT_FALSE(checks.all || checks.main || checks.file || checks.editor);
  // Two of three: neither.
  toggleToolbar(o, ToolbarId::main);
  toggleToolbar(o, ToolbarId::editor);
  checks = toolbarChecks(o);
  EXPECT_FALSE(checks.all || checks.none);
  // A close button copies the bar's visibility into its bit, leaving the other words alone.
  const uint32_t flags40 = o.flags40;
  // Hiding one bar must clear its bit in flags3 and leave flags40, where the main tool bar has its
  // bit, exactly as it was.
  setToolbarShown(o, ToolbarId::file, false);
  EXPECT_EQ(o.flags40, flags40);
  EXPECT_EQ(o.flags3 & f3FileToolbar, 0u);
}

// The check marks of View > Editor and View > Other, each from its own bit and from nothing else.
TEST(PanelSwitches, TheEditorAndOtherChecksFollowTheirBits) {
  // A row ties one bit of one option word to the check mark it drives. One of the two mark
  // pointers is set and the other is null, depending on which menu shows the mark.
  struct Case {
    uint32_t WindowOptions::*word;
    uint32_t bit;
    bool EditorChecks::*editor;
    bool OtherChecks::*other;
  } cases[] = {
      {&WindowOptions::flags40, f40SplitStacked, &EditorChecks::horizontalSplit, nullptr},
      {&WindowOptions::flags40, f40SplitView, &EditorChecks::splitView, nullptr},
      {&WindowOptions::flags4, f4BookmarkBar, &EditorChecks::bookmarkBar, nullptr},
      {&WindowOptions::flags4, f4FoldBar, &EditorChecks::foldBar, nullptr},
      {&WindowOptions::optionsFlags40, opt40MessageLines, &EditorChecks::messageLines, nullptr},
      {&WindowOptions::flags40, f40LineNumbers, &EditorChecks::lineNumbers, nullptr},
      {&WindowOptions::flags5, f5MultiLineTabs, &EditorChecks::multiLineTabs, nullptr},
      {&WindowOptions::flags40, f40WrapRuler, &EditorChecks::rightMargin, nullptr},
      {&WindowOptions::flags5, f5BrowserControls, &EditorChecks::topTabs, nullptr},
      {&WindowOptions::flags40, f40WordWrap, &EditorChecks::wordWrap, nullptr},
      {&WindowOptions::flags40, f40WrapAtMargin, &EditorChecks::wrapAtMargin, nullptr},
      {&WindowOptions::flags3, f3WrapSymbol, &EditorChecks::wrapSymbol, nullptr},
      {&WindowOptions::flags2V45, f2LinkInfoPanel, nullptr, &OtherChecks::linkInfoPanel},
      {&WindowOptions::flags40, f40StatusBar, nullptr, &OtherChecks::statusBar},
  };
  // Every row's bit is set alone and all the marks are then read, so a mark that reads a wrong
  // word, or shares a bit with another, fails in some pairing. The row itself is recognised by its
  // address.
  for (const Case &test : cases) {
    WindowOptions o;
    // The word is assigned, not or-ed, so bits it may hold by default cannot switch on a second
    // mark.
    o.*test.word = test.bit;
    const EditorChecks editor = editorChecks(o);
    const OtherChecks other = otherChecks(o);
    EXPECT_TRUE(other.statusBarOffered) << test.bit;
    for (const Case &mark : cases) {
      const bool expected = &mark == &test;
      if (mark.editor) { EXPECT_EQ(editor.*mark.editor, expected) << test.bit; }
      if (mark.other) { EXPECT_EQ(other.*mark.other, expected) << test.bit; }
    }
    // One bit is not enough for this mark, which needs line numbers, fold bar and bookmark bar
    // together.
    EXPECT_FALSE(editor.allGutterBars);
  }
  // Full screen hides the status bar whatever its switch says: the mark shows the hidden bar, and the item, which
  // could change nothing there, is not offered.
  {
    WindowOptions o;
    o.flags40 = f40StatusBar | f40FullScreen;
    EXPECT_FALSE(otherChecks(o).statusBar);
    EXPECT_FALSE(otherChecks(o).statusBarOffered);
  }
  // All Gutter Bars: the line numbers with both bars.
  WindowOptions o;
  // Two of the three bits leave the mark off; adding the bookmark bar completes the set.
  o.flags40 = f40LineNumbers;
  o.flags4 = f4FoldBar;
  EXPECT_FALSE(editorChecks(o).allGutterBars);
  o.flags4 |= f4BookmarkBar;
  EXPECT_TRUE(editorChecks(o).allGutterBars);
}

// "Wrap S&ymbol" refreshes only the views; the Link Information Panel, Hide Status Bar and Top Tabs the layout.
TEST_F(MainWindowTest, TheViewSwitchesFlipTheirBitsAndTheLayoutFollows) {
  // The host records every layout the model sends, and the checks read the latest one. A toggle
  // therefore has to change the option and send a layout that carries the new value.
  model.layoutAllowed = true;
  model.options().flags40 = f40StatusBar;
  toggleWrapSymbol(model);
  // An assertion rather than an expectation, because back() on an empty vector would be undefined.
  ASSERT_EQ(host.layouts.size(), 1u);
  EXPECT_TRUE(host.layouts.back().viewsOnly);
  EXPECT_TRUE(host.layouts.back().wrapSymbol);
  toggleWrapSymbol(model);
  EXPECT_FALSE(host.layouts.back().wrapSymbol);

  toggleLinkInfoPanel(model);
  EXPECT_FALSE(host.layouts.back().viewsOnly);
  EXPECT_TRUE(host.layouts.back().linksPanel);
  // The status bar bit was set at the start, so switching the links panel must pass it on
  // unchanged.
  EXPECT_TRUE(host.layouts.back().statusBar);
  toggleLinkInfoPanel(model);
  EXPECT_FALSE(host.layouts.back().linksPanel);

  hideStatusBar(model);
  EXPECT_FALSE(host.layouts.back().statusBar);
  EXPECT_EQ(model.options().flags40 & f40StatusBar, 0u);
  hideStatusBar(model);
  EXPECT_EQ(model.options().flags40 & f40StatusBar, 0u) << "hiding never shows it";

  // Counted from here, so the check is that this one switch sends exactly one layout.
  const size_t before = host.layouts.size();
  toggleTopTabs(model);
  EXPECT_NE(model.options().flags5 & f5BrowserControls, 0u);
  EXPECT_EQ(host.layouts.size(), before + 1);
  toggleTopTabs(model);
  EXPECT_EQ(model.options().flags5 & f5BrowserControls, 0u);

  // The Document Structure window: only once the window is ready.
  toggleStructurePanel(model);
  EXPECT_EQ(model.options().flags3 & f3StructurePanel, 0u);
  // The same call that was just ignored now takes effect; nothing of the earlier attempt may be
  // left over, or this toggle would switch the panel off.
  model.ready = true;
  toggleStructurePanel(model);
  EXPECT_TRUE(host.layouts.back().structurePanel);
  toggleStructurePanel(model);
  EXPECT_FALSE(host.layouts.back().structurePanel);

  // Wrapping at the margin line reaches the layout with word wrap.
  model.options().flags40 |= f40WordWrap | f40WrapAtMargin;
  // The bits were set directly and not through a toggle, so the layout has to be requested by
  // hand.
  model.updateLayout(0);
  EXPECT_TRUE(host.layouts.back().wordWrap && host.layouts.back().wrapAtMargin);
}

// The first argument is the chosen style, the second the running one. Only when nothing is chosen
// (-1) does the running style count: 7 with running style 0 gives -1, not 0. A running style
// outside the list, like 4, also leaves the menu without a check.
TEST(PanelSwitches, TheStyleMenuChecksTheChosenStyleElseTheRunningOne) {
  EXPECT_EQ(checkedStyle(2, 0), 2);
  EXPECT_EQ(checkedStyle(-1, 1), 1);
  EXPECT_EQ(checkedStyle(7, 0), -1);
  EXPECT_EQ(checkedStyle(-1, 4), -1);
}

// The shells fit beside the editor but not above or below it, the two pages take the browser
// alone, and a tool bar's dock refuses the other tool bars tried here. Both accepted and refused
// pairs are listed, so a rule that is too wide fails as well as one that is too narrow.
TEST(DockRules, EachDockTakesOnlyItsPanels) {
  struct Case {
    DockSite site;
    PanelId panel;
    bool accept;
  } cases[] = {
      {DockSite::editorTop, PanelId::shell1, false},      {DockSite::editorBottom, PanelId::shell2, false},
      {DockSite::editorBottom, PanelId::webBrowser, true}, {DockSite::editorLeft, PanelId::shell1, true},
      {DockSite::editorRight, PanelId::shell2, true},     {DockSite::menuBar, PanelId::webBrowser, false},
      {DockSite::menuBar, PanelId::messageWindow, true},  {DockSite::resultsRight, PanelId::messageWindow, true},
      {DockSite::resultsLeft, PanelId::structure, false}, {DockSite::resultsRight, PanelId::webBrowser, false},
      {DockSite::preview, PanelId::webBrowser, true},     {DockSite::browser, PanelId::webBrowser, true},
      {DockSite::preview, PanelId::messageWindow, false}, {DockSite::browser, PanelId::shell1, false},
      {DockSite::editorToolbar, PanelId::editorToolbar, true}, {DockSite::editorToolbar, PanelId::mainToolbar, false},
      {DockSite::resultsLinksBar, PanelId::resultsLinksToolbar, true},
      {DockSite::resultsLinksBar, PanelId::fileToolbar, false},
  };
  // One set of measures does for all rows, since the sizes have their own test below.
  const DockMeasures m{800, 1000, 600, 400, 96};
  for (const Case &c : cases) {
    EXPECT_EQ(requestDock(c.site, c.panel, m).accept, c.accept)
        << static_cast<int>(c.site) << " " << static_cast<int>(c.panel);
  }
}

// Beside or below the editor the browser gets half the extent (600 to 300, 1000 to 500), structure
// and shells a quarter (600 to 150, 1000 to 250). A quarter of 150 is 37.5 and is cut to 37. The
// least size is 100 at 96 ppi and doubles at 192, so the message window's 90 becomes 100 or 200.
TEST(DockRules, DefaultDockedSizesByPanelAreaAndDensity) {
  struct Case {
    DockSite site;
    PanelId panel;
    int32_t editorsHeight;
    int32_t ppi;
    int32_t size;
  } cases[] = {
      {DockSite::editorBottom, PanelId::webBrowser, 600, 96, 300},
      {DockSite::editorBottom, PanelId::structure, 600, 96, 150},
      {DockSite::editorBottom, PanelId::messageWindow, 600, 96, 100}, // 90 raised to the least
      {DockSite::editorTop, PanelId::openDocuments, 150, 96, 37},     // under 200: not raised
      {DockSite::editorBottom, PanelId::messageWindow, 600, 192, 200}, // the least is scaled
      {DockSite::editorLeft, PanelId::webBrowser, 600, 96, 500},
      {DockSite::editorRight, PanelId::shell1, 600, 96, 250},
      {DockSite::menuBar, PanelId::structure, 600, 96, 200},
      {DockSite::resultsRight, PanelId::messageWindow, 600, 96, 100},
      {DockSite::editorBottom, PanelId::fileToolbar, 600, 96, -1}, // tool bars get no size
  };
  for (const Case &c : cases) {
    // The editors' height and the density vary by row; the other three measures stay fixed, so a
    // size can be traced to its source.
    const DockMeasures m{800, 1000, c.editorsHeight, 400, c.ppi};
    EXPECT_EQ(requestDock(c.site, c.panel, m).dockedSize, c.size)
        << static_cast<int>(c.site) << " " << static_cast<int>(c.panel) << " " << c.editorsHeight;
  }
}

// A window of pages and docks as the browser model sees it.
struct RecordingBrowserHost : BrowserPanelHost {
  // Cleared to play a system where no browser control can be made.
  bool canCreate = true;
  bool exists = false;
  bool visible = false;
  DockSite site = DockSite::editorRight;
  MainPage page = MainPage::editor;
  // The tab index is kept apart from the page, so a test notices when the model changes one and
  // forgets the other. Both splits, for example, are tabs of their own on the editor page.
  int32_t tab = tabEditor;
  // Holds the flags of each navigation; the address is dropped.
  std::vector<uint32_t> navigations;
  int32_t refreshes = 0, stops = 0, focuses = 0, wbSourceHides = 0, tipQueues = 0;
  bool checks = false;

  bool createBrowser() override {
    // A browser once made stays made, even if canCreate is cleared later.
    exists = exists || canCreate;
    return exists;
  }
  bool browserExists() const override { return exists; }
  bool panelVisible() const override { return visible; }
  void setPanelVisible(bool on) override { visible = on; }
  DockSite panelSite() const override { return site; }
  void dockPanel(DockSite to) override { site = to; }
  MainPage activePage() const override { return page; }
  void showPage(MainPage to) override { page = to; }
  int32_t topTab() const override { return tab; }
  // The setters store the value and call nothing back, so a tab set by the model does not look
  // like a click. Clicks go through clickTab in the fixture.
  void setTopTab(int32_t to) override { tab = to; }
  int32_t navigateBrowser(std::u16string_view, uint32_t flags) override {
    // The flags are stored as the model passed them, so a navigation left to the mode shows up as
    // navByMode and not as the value it stands for. The answer reports a finished navigation.
    navigations.push_back(flags);
    return navDone;
  }
  void stopBrowser() override { ++stops; }
  void focusEditView() override { ++focuses; }
  void autoRefreshPreview(bool) override { ++refreshes; }
  void hideWBSourceTab() override { ++wbSourceHides; }
  void setBrowserChecks(bool on) override { checks = on; }
  void queueBrowserTips() override { ++tipQueues; }
};

class BrowserPanel : public MainWindowTest {
 protected:
  void SetUp() override {
    // The base class is set up first, then the model is marked ready, because toggleWebBrowser
    // ignores calls before that.
    MainWindowTest::SetUp();
    model.ready = true;
  }
  // A click on a top tab: the change before, the index, the change after.
  void clickTab(int32_t tab) {
    // The order is part of the contract: during the first call b.tab still holds the tab being
    // left, and by the last call it holds the new one, as with a real tab control.
    browser.mainTabControlChanging(tab);
    b.tab = tab;
    browser.mainTabControlChange(tab);
  }
  // The option bit that says the browser is wanted. The panel's real state is b.visible, and the
  // tests check the two side by side because they have to agree.
  bool wanted() { return (model.options().flags40 & f40BrowserEnabled) != 0; }
  bool preview() { return (model.options().flags2V45 & f2PreviewMode) != 0; }
  RecordingBrowserHost b;
  // Declared after b because it is built from it, and members are constructed in the order of
  // their declaration.
  BrowserPanelModel browser{model, b};
};

TEST_F(BrowserPanel, F8ShowsTheBrowserOnceAndNavigatesByTheMode) {
  browser.toggleWebBrowser(0);
  EXPECT_TRUE(wanted());
  EXPECT_TRUE(b.visible);
  ASSERT_EQ(b.navigations.size(), 1u);
  // The toggle passes the request to go by the mode; the two values further down are what it comes
  // to, 0xF for preview mode and 0x11 for browse mode.
  EXPECT_EQ(b.navigations[0], navByMode);
  EXPECT_EQ(b.tipQueues, 1);
  EXPECT_EQ(navigateFlagsByMode(true), 0xFu);
  EXPECT_EQ(navigateFlagsByMode(false), 0x11u);
  browser.toggleWebBrowser(0);
  EXPECT_FALSE(wanted());
  EXPECT_FALSE(b.visible);
  EXPECT_EQ(b.stops, 1);
  // With 0x4 the call shows the browser instead of toggling it, so the second one leaves it on; a
  // plain toggle would have hidden it again. The tips stay at the one queueing of the first
  // showing.
  browser.toggleWebBrowser(0x4);
  browser.toggleWebBrowser(0x4);
  EXPECT_TRUE(wanted());
  EXPECT_EQ(b.tipQueues, 1);
}

TEST_F(BrowserPanel, WithoutABrowserControlF8LeavesItHidden) {
  b.canCreate = false;
  browser.toggleWebBrowser(0);
  // The option must end up off too, or it would claim a browser that does not exist.
  EXPECT_FALSE(wanted());
  EXPECT_FALSE(b.visible);
  EXPECT_TRUE(b.navigations.empty());
  // The press still leaves its bit in the interface flags, although nothing was shown.
  EXPECT_NE(model.interfaceFlags & ifF8BeforeBrowser, 0u);
}

TEST_F(BrowserPanel, ATabTheBrowserCannotServeLeavesTheEditorAsItWas) {
  b.canCreate = false;
  for (int32_t tab : {tabPreview, tabBrowser, tabVerticalSplit, tabHorizontalSplit}) {
    SCOPED_TRACE(tab);
    const DockSite site = b.site;
    // clickTab moves b.tab to the clicked tab, as the control would, so finding tabEditor
    // afterwards proves that the model set it back. The site is compared as well, because a split
    // that docks the panel before it knows there is a browser would leave it moved.
    clickTab(tab);
    EXPECT_EQ(b.page, MainPage::editor);
    EXPECT_EQ(b.tab, tabEditor);
    EXPECT_EQ(b.site, site);
    EXPECT_FALSE(wanted());
    EXPECT_FALSE(b.visible);
    EXPECT_TRUE(b.navigations.empty());
  }
  // The browser made after all: the tab works as before.
  b.canCreate = true;
  model.options().flags2V45 |= f2PreviewMode;
  clickTab(tabPreview);
  EXPECT_EQ(b.page, MainPage::preview);
  EXPECT_EQ(b.site, DockSite::preview);
}

TEST_F(BrowserPanel, F8BeforeTheFirstIdleStepDoesNothing) {
  model.ready = false;
  browser.toggleWebBrowser(0);
  EXPECT_FALSE(wanted());
}

TEST_F(BrowserPanel, F8WithTheBrowserFillingTheActivePreviewPageBringsTheEditorBack) {
  model.options().flags2V45 |= f2PreviewMode;
  clickTab(tabPreview);
  EXPECT_EQ(b.site, DockSite::preview);
  EXPECT_EQ(b.page, MainPage::preview);
  EXPECT_TRUE(wanted());
  // The browser is shown, so F8 would normally hide it. Here it fills the active page, and F8 goes
  // back to the editor page while the browser stays wanted.
  browser.toggleWebBrowser(0);
  EXPECT_EQ(b.page, MainPage::editor);
  EXPECT_EQ(b.tab, tabEditor);
  EXPECT_TRUE(wanted());
  // Again from the Editor page: the page of the mode, refreshed once.
  const int32_t refreshes = b.refreshes;
  browser.toggleWebBrowser(0);
  EXPECT_EQ(b.page, MainPage::preview);
  EXPECT_EQ(b.tab, tabPreview);
  EXPECT_EQ(b.refreshes, refreshes + 1);
}

TEST_F(BrowserPanel, VerticalSplitWhileHiddenDocksItRightInPreviewModeWithTheMessage) {
  // The control exists but its panel is hidden, so the click has to show and dock it without
  // making it first.
  b.exists = true;
  clickTab(tabVerticalSplit);
  EXPECT_EQ(b.site, DockSite::editorRight);
  EXPECT_EQ(b.page, MainPage::editor);
  EXPECT_TRUE(wanted());
  // The split switches preview mode on by itself; the test did not set the bit.
  EXPECT_TRUE(preview());
  EXPECT_TRUE(b.visible);
  EXPECT_TRUE(host.panelHolds(previewModeMessage));
  EXPECT_TRUE(b.checks);
  // Back to the Editor tab: the browser docked by the split is hidden again.
  clickTab(tabEditor);
  EXPECT_FALSE(wanted());
  EXPECT_FALSE(b.visible);
}

TEST_F(BrowserPanel, ReturningFromHorizontalSplitHidesOnlyWhatTheSplitDocked) {
  clickTab(tabHorizontalSplit);
  EXPECT_EQ(b.site, DockSite::editorBottom);
  // Returning to the Editor tab hides the browser only while it is still where the split put it.
  // Moved from the bottom to the left, it counts as the user's own arrangement and stays.
  b.site = DockSite::editorLeft; // the user moved it
  clickTab(tabEditor);
  EXPECT_TRUE(wanted());
}

TEST_F(BrowserPanel, BrowseModeOnThePreviewPageMovesThePanelToTheBrowserPage) {
  model.options().flags2V45 |= f2PreviewMode;
  clickTab(tabPreview);
  ASSERT_EQ(b.site, DockSite::preview);
  // Page, tab, dock site and mode bit have to change together. If the panel stayed on the preview
  // page, the Browser tab would show a page without a browser.
  browser.browseModeClick();
  EXPECT_EQ(b.site, DockSite::browser);
  EXPECT_EQ(b.page, MainPage::browser);
  EXPECT_EQ(b.tab, tabBrowser);
  EXPECT_FALSE(preview());
  // And preview mode back from the Browser page.
  browser.previewModeClick();
  EXPECT_EQ(b.site, DockSite::preview);
  EXPECT_EQ(b.tab, tabPreview);
  EXPECT_TRUE(preview());
  // The last navigation carries the preview flags themselves, the same 0xF that
  // navigateFlagsByMode(true) gives.
  EXPECT_EQ(b.navigations.back(), 0xFu);
}

TEST_F(BrowserPanel, APanelSavedVisibleInAPageStartsHidden) {
  // Plays the start of the program: the saved options say the browser is visible, and its saved
  // dock is the Browser page while the editor page is active. The layout has to clear the option
  // as well as keep the panel hidden.
  model.mode |= modeConstructing;
  model.options().flags40 |= f40BrowserEnabled;
  b.site = DockSite::browser;
  browser.layoutWebBrowser(layoutBrowserNoNavigate);
  EXPECT_FALSE(wanted());
  EXPECT_FALSE(b.visible);
}

TEST_F(BrowserPanel, HidingTheWBSourceTabFollowsItsOption) {
  browser.toggleWebBrowser(0);
  EXPECT_EQ(b.wbSourceHides, 0);
  // Set between the two presses: the first shows the browser with the option off, the second hides
  // it with the option on, and the count rises at the second.
  model.options().flags4 |= f4HideWBSourceTab;
  browser.toggleWebBrowser(0);
  EXPECT_EQ(b.wbSourceHides, 1);
}

TEST_F(BrowserPanel, TheCloseButtonClearsTheSwitchAndUndockFromAPageShowsTheEditor) {
  model.options().flags2V45 |= f2PreviewMode;
  clickTab(tabPreview);
  // Taking the panel out of the active page would leave that page empty, so the editor page comes
  // forward while the browser stays wanted and shown.
  browser.quickDock(DockSite::floating);
  EXPECT_EQ(b.site, DockSite::floating);
  EXPECT_EQ(b.page, MainPage::editor);
  EXPECT_TRUE(wanted());
  EXPECT_TRUE(browser.isBrowserViewShown());
  // Reports that the panel was closed from outside the model, which has to clear the option
  // itself; otherwise the browser would still count as wanted.
  browser.panelHidden();
  EXPECT_FALSE(wanted());
  EXPECT_FALSE(browser.isBrowserViewShown());
}

// A visible panel docked right selects the vertical split tab, at the bottom the horizontal one,
// and on the left or floating the Editor tab. A panel inside its own page keeps that page and tab.
TEST_F(BrowserPanel, TheTopTabsFollowThePanelAfterItMoved) {
  struct Case {
    bool shown;
    DockSite site;
    MainPage page;
    int32_t tab;
    // The state expected after the call; the members above describe the one before it.
    MainPage wantedPage;
    int32_t wantedTab;
  } cases[] = {
      {true, DockSite::editorRight, MainPage::editor, tabEditor, MainPage::editor, tabVerticalSplit},
      {true, DockSite::editorBottom, MainPage::editor, tabVerticalSplit, MainPage::editor, tabHorizontalSplit},
      {true, DockSite::editorLeft, MainPage::editor, tabEditor, MainPage::editor, tabEditor},
      {true, DockSite::floating, MainPage::preview, tabPreview, MainPage::editor, tabEditor},
      // The Browser page without the panel in it goes back to the editor, but for a split tab.
      {true, DockSite::editorLeft, MainPage::browser, tabBrowser, MainPage::editor, tabEditor},
      {false, DockSite::browser, MainPage::browser, tabBrowser, MainPage::editor, tabEditor},
      {true, DockSite::editorRight, MainPage::browser, tabVerticalSplit, MainPage::browser, tabVerticalSplit},
      {true, DockSite::browser, MainPage::browser, tabBrowser, MainPage::browser, tabBrowser},
      // A hidden panel docked right chooses no split.
      {false, DockSite::editorRight, MainPage::editor, tabEditor, MainPage::editor, tabEditor},
  };
  for (const Case &c : cases) {
    // Shown means both the option bit and the panel, so the two are set together. A row sets
    // everything the checks depend on, which lets one model serve all rows.
    if (c.shown) {
      model.options().flags40 |= f40BrowserEnabled;
    } else {
      model.options().flags40 &= ~f40BrowserEnabled;
    }
    b.visible = c.shown;
    b.site = c.site;
    b.page = c.page;
    b.tab = c.tab;
    browser.viewTabsFollowPanel();
    EXPECT_EQ(b.page, c.wantedPage) << static_cast<int>(c.site) << " " << c.tab;
    EXPECT_EQ(b.tab, c.wantedTab) << static_cast<int>(c.site) << " " << c.tab;
  }
}

TEST(ShellWindows, FilterPatterns) {
  struct Case {
    std::u16string_view entry;
    // Empty optional and empty string differ: an entry without a closed pair of brackets has no
    // pattern, while "()" has one that is empty.
    std::optional<std::u16string> pattern;
  } cases[] = {
      {u"CSS Files (*.css)", u"*.css"},
      {u"HTML Files ( *.htm;*.html )", u"*.htm;*.html "}, // the parts are trimmed when split
      {u"No pattern", std::nullopt},
      {u"Broken (*.css", std::nullopt},
      {u"Empty ()", u""},
  };
  for (const Case &c : cases) EXPECT_EQ(shellFilterPattern(c.entry), c.pattern) << u16::toUtf8(c.entry);
  // Commas and semicolons both separate, blanks around a part are dropped, and the empty part
  // after the last semicolon yields nothing.
  EXPECT_EQ(shellFilterPatterns(u"*.xml,*.xsd; *.x ;"), (std::vector<std::u16string>{u"*.xml", u"*.xsd", u"*.x"}));
  EXPECT_EQ(shellObjectsStatus(u"Shell 1", false), u"Creating shell objects for 'Shell 1' window...");
  EXPECT_EQ(shellObjectsStatus(u"Shell 1", true), u"Done creating shell objects for 'Shell 1' window...");
}

TEST(ShellWindows, AMissingRememberedFolderIsCleared) {
  // Stands in for the test whether a folder exists, so no real folders are needed.
  const auto never = [](std::u16string_view) { return false; };
  const auto always = [](std::u16string_view) { return true; };
  EXPECT_EQ(shellStartFolder(u"/gone/folder", never), u"");
  EXPECT_EQ(shellStartFolder(u"/home/me", always), u"/home/me");
  // An empty folder stays empty even though the check would accept it.
  EXPECT_EQ(shellStartFolder(u"", always), u"");
}

TEST(ShellWindows, ANewFolderTakesTheFirstFreeName) {
  const auto none = [](std::u16string_view) { return false; };
  EXPECT_EQ(newShellFolderName(u"/tmp/x", none), u"New Folder");
  // "New Folder" and "New Folder (2)" are taken; the trailing slash of the folder does not double.
  const auto two = [](std::u16string_view path) {
    // The paths are compared exactly. A doubled slash, as in "/tmp/x//New Folder", would match
    // neither, and the name would wrongly seem free. Numbering starts at 2, so the first free name
    // here is 3.
    return path == u"/tmp/x/New Folder" || path == u"/tmp/x/New Folder (2)";
  };
  EXPECT_EQ(newShellFolderName(u"/tmp/x", two), u"New Folder (3)");
  EXPECT_EQ(newShellFolderName(u"/tmp/x/", two), u"New Folder (3)");
  EXPECT_EQ(newShellFolderFailedStatus(u"/ro"), u"Could not create a new folder in '/ro'.");
}

} // namespace
} // namespace mainwin_test

namespace mainwin_test {
namespace {

using namespace mainwin;

TEST(BrowserPreview, ExtensionsAddressesCopiesAndCaptions) {
  // Extension and address are judged apart: a folder or an http address can be previewed without a
  // matching extension, even one ending in .css, while a local .css file cannot. Letter case does
  // not matter, as INDEX.HTM shows.
  struct Case {
    std::u16string_view name;
    bool extension;
    bool address;
  } cases[] = {
      {u"/site/index.html", true, true},   {u"/site/INDEX.HTM", true, true},  {u"/site/style.css", false, false},
      {u"/site/", false, true},            {u"http://127.0.0.1/x.css", false, true},
      {u"/site/~brd_wb_style.css", false, false}, {u"/site/readme", false, false}, {u"page.php4", true, true},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(hasPreviewExtension(c.name, defaultPreviewExtensions), c.extension) << u16::toUtf8(c.name);
    EXPECT_EQ(isPreviewableAddress(c.name, defaultPreviewExtensions), c.address) << u16::toUtf8(c.name);
  }
  EXPECT_TRUE(isPreviewCopyName(u"~brd_wb_index.html"));
  // Digits may stand between "wb" and the next underscore; without "wb", as in the name after
  // this, it is no copy.
  EXPECT_TRUE(isPreviewCopyName(u"~brd_wb12_index.html"));
  EXPECT_FALSE(isPreviewCopyName(u"~brd__index.html"));
  EXPECT_FALSE(isPreviewCopyName(u"index.html"));
  // The ampersand is doubled because a single one in a caption marks an access key and would not
  // be displayed.
  EXPECT_EQ(browserPanelCaption(u"Tom & Jerry", true), u"Tom && Jerry - Brindle [Preview Mode]");
  // Without a page title the caption is a fixed text and leaves out the mode.
  EXPECT_EQ(browserPanelCaption(u"", false), u"Web Browser Window");
  EXPECT_EQ(browserPanelCaption(u"Page", false), u"Page - Brindle [Browse Mode]");
}

} // namespace
} // namespace mainwin_test
