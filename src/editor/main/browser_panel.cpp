// The Web Browser panel's visibility, the editor area's top tabs and the browser's modes.
#include "editor/main/browser_panel.h"

#include "editor/main/main_window_ids.h"
#include "base/no_case_words.h"

namespace mainwin {

bool hasPreviewExtension(std::u16string_view name, std::u16string_view extensions) {
  const size_t slash = name.rfind(u'/');
  const std::u16string_view leaf = slash == std::u16string_view::npos ? name : name.substr(slash + 1);
  const size_t dot = leaf.rfind(u'.');
  if (dot == std::u16string_view::npos) return false;
  const std::u16string_view extension = leaf.substr(dot + 1);
  size_t start = 0;
  // Each pass takes the item between two commas. With "htm,html" start goes 0, 4, then 9. The last
  // item sets comma to the size, 8, so start passes the end and the loop stops.
  while (start <= extensions.size()) {
    size_t comma = extensions.find(u',', start);
    if (comma == std::u16string_view::npos) comma = extensions.size();
    if (NoCaseWordEqual{}(extensions.substr(start, comma - start), extension)) return true;
    start = comma + 1;
  }
  return false;
}

// The extension is tried first, so "/site/a.html" passes as an absolute file. With the default
// list "/site/a.pdf" fails, while "/site/", "example" and an empty address pass because none of
// them is an absolute path that names a file.
bool isPreviewableAddress(std::u16string_view address, std::u16string_view extensions) {
  if (hasPreviewExtension(address, extensions)) return true;
  const bool absoluteFile = !address.empty() && address.front() == u'/' && address.back() != u'/';
  return !absoluteFile;
}

bool isPreviewCopyName(std::u16string_view leaf) {
  if (!leaf.starts_with(u"~brd_wb")) return false;
  // Seven is the length of "~brd_wb". What is left must be optional digits, an underscore and at
  // least one more character: "~brd_wb_a.htm" and "~brd_wb12_a.htm" match, "~brd_wb_" alone does
  // not.
  leaf.remove_prefix(7);
  while (!leaf.empty() && leaf.front() >= u'0' && leaf.front() <= u'9') leaf.remove_prefix(1);
  return leaf.size() > 1 && leaf.front() == u'_';
}

std::u16string browserPanelCaption(std::u16string_view title, bool previewMode) {
  std::u16string caption;
  if (title.empty()) {
    caption = u"Web Browser Window";
  } else {
    caption = std::u16string(title) + u" - Brindle [" + (previewMode ? u"Preview Mode" : u"Browse Mode") + u"]";
  }
  // The doubling runs over the finished caption, so the title "A & B" in preview mode gives "A &&
  // B - Brindle [Preview Mode]". Qt reads a lone '&' in many widget texts as a shortcut marker.
  std::u16string doubled;
  for (char16_t c : caption) {
    doubled += c;
    if (c == u'&') doubled += c;
  }
  return doubled;
}

uint32_t navigateFlagsByMode(bool previewMode) {
  return previewMode ? (navNoShow | navShowAddress | navRestartTimer | navPreview) : (navNoShow | navFromAddressBox);
}

// This is the wish, not the panel's state, which is host_.panelVisible(). The two may differ until
// layoutWebBrowser brings them together.
bool BrowserPanelModel::wantedVisible() const { return (window_.options().flags40 & f40BrowserEnabled) != 0; }

bool BrowserPanelModel::previewMode() const { return (window_.options().flags2V45 & f2PreviewMode) != 0; }

// Guards the methods that rewrite the wanted-visible flag. Without it, a panel hidden while the
// window closes would clear the flag through panelHidden.
bool BrowserPanelModel::mayChange() const {
  return !window_.shuttingDown && (window_.mode & modeConstructing) == 0;
}

// False for a floating or side-docked panel, which has no page of its own.
bool BrowserPanelModel::pageActive() const {
  const DockSite site = host_.panelSite();
  if (!isPageDock(site)) return false;
  return host_.activePage() == (site == DockSite::preview ? MainPage::preview : MainPage::browser);
}

// Brings the panel in line with the flag, so callers change the flag first. It can also clear the
// flag itself, and callers that need the browser must test browserExists afterwards.
void BrowserPanelModel::layoutWebBrowser(uint32_t flags) {
  WindowOptions &o = window_.options();
  // A panel saved as visible inside a page starts hidden.
  if ((window_.mode & modeConstructing) != 0 && isPageDock(host_.panelSite())) o.flags40 &= ~f40BrowserEnabled;
  if (wantedVisible()) {
    if (!host_.createBrowser()) {
      // Taking the wish back lets the next toggle try again instead of hiding a panel that was not
      // shown.
      o.flags40 &= ~f40BrowserEnabled;
      host_.updateViewButtons();
    } else {
      if (!tipsQueued_) {
        tipsQueued_ = true;
        host_.queueBrowserTips();
      }
      bool shown = false;
      if (!host_.panelVisible()) {
        host_.setPanelVisible(true);
        host_.updateDockPanels();
        shown = true;
      }
      // A panel shown again in preview mode is navigated anew, as the document may have changed.
      // In browse mode only the first layout navigates, so a page the user was reading stays when
      // the panel is hidden and shown.
      if ((flags & layoutBrowserNoNavigate) == 0 && ((shown && previewMode()) || !browserNavigated)) {
        // Set before the call and whatever its result, so a layout run during the navigation does
        // not start a second one.
        browserNavigated = true;
        host_.navigateBrowser(u"", navByMode);
      }
    }
  } else {
    if (host_.panelVisible()) {
      host_.stopBrowser();
      host_.setPanelVisible(false);
    }
    // Without the panel a split or a browser page would have nothing to show, so the editor takes
    // over.
    const int32_t tab = host_.topTab();
    if (tab == tabVerticalSplit || tab == tabHorizontalSplit || host_.activePage() != MainPage::editor)
      setMainPage(MainPage::editor);
  }
  if ((o.flags4 & f4HideWBSourceTab) != 0) host_.hideWBSourceTab();
  host_.layoutBrowserToolbar();
}

void BrowserPanelModel::toggleWebBrowser(uint32_t flags) {
  if (!window_.ready) return;
  // A panel that fills a page keeps its flag: the toggle only moves between that page and the
  // editor.
  if (wantedVisible() && isPageDock(host_.panelSite())) {
    if (host_.activePage() != MainPage::editor) {
      const int32_t tab = host_.topTab();
      if (tab != tabVerticalSplit && tab != tabHorizontalSplit) setMainPage(MainPage::editor);
    } else {
      host_.autoRefreshPreview(true);
      setMainPage(previewMode() ? MainPage::preview : MainPage::browser);
    }
    return;
  }
  // Must come before layoutWebBrowser, which can create the browser and so make this test false.
  if (!host_.browserExists()) window_.interfaceFlags |= ifF8BeforeBrowser;
  if (!mayChange()) return;
  if ((flags & browserSetVisible) != 0) {
    window_.options().flags40 |= f40BrowserEnabled;
  } else {
    window_.options().flags40 ^= f40BrowserEnabled;
  }
  layoutWebBrowser(0);
}

// The toggle is applied before the set, so both flags together end in visible. With neither, the
// panel is only laid out again.
void BrowserPanelModel::setWebBrowserVisible(uint32_t flags) {
  if (!mayChange()) return;
  if ((flags & browserToggle) != 0) window_.options().flags40 ^= f40BrowserEnabled;
  if ((flags & browserSetVisible) != 0) window_.options().flags40 |= f40BrowserEnabled;
  layoutWebBrowser((flags & browserNoNavigate) != 0 ? layoutBrowserNoNavigate : 0);
}

bool BrowserPanelModel::showWebBrowser(uint32_t flags) {
  if (!mayChange() || wantedVisible()) return false;
  // The mode is set before the layout, which reads it to choose how to navigate.
  if ((flags & showInPreviewMode) != 0) window_.options().flags2V45 |= f2PreviewMode;
  window_.options().flags40 |= f40BrowserEnabled;
  layoutWebBrowser(0);
  if ((flags & showModeMessage) != 0 && host_.browserExists()) statusModeMessage();
  return true;
}

void BrowserPanelModel::hideWebBrowser() {
  if (!mayChange() || !wantedVisible()) return;
  window_.options().flags40 &= ~f40BrowserEnabled;
  layoutWebBrowser(0);
}

bool BrowserPanelModel::isBrowserViewShown() const {
  return wantedVisible() && (!isPageDock(host_.panelSite()) || pageActive());
}

// Works because a page and its tab share one number, such as 1 for Preview. setTopTab does not run
// the tab change, so this cannot re-enter mainTabControlChange.
void BrowserPanelModel::setMainPage(MainPage page) {
  host_.showPage(page);
  host_.setTopTab(static_cast<int32_t>(page));
}

void BrowserPanelModel::statusModeMessage() {
  window_.status().setStatusBarText(previewMode() ? previewModeMessage : browseModeMessage, statusNotice);
}

// Runs while topTab still gives the tab being left, which is kept in previousTab_ for
// mainTabControlChange. The split tabs are docked later, by quickDock.
void BrowserPanelModel::mainTabControlChanging(int32_t newTab) {
  // A tab the browser serves moves the panel only when the browser can be made (a failure has said so).
  if (newTab != tabEditor && window_.ready && !window_.shuttingDown && !host_.createBrowser()) {
    previousTab_ = host_.topTab();
    return;
  }
  if (newTab == tabBrowser) host_.dockPanel(DockSite::browser);
  if (newTab == tabPreview) host_.dockPanel(DockSite::preview);
  previousTab_ = host_.topTab();
}

void BrowserPanelModel::mainTabControlChange(int32_t tab) {
  if (!window_.ready || window_.shuttingDown) return;
  if (tab != tabEditor && !host_.browserExists()) {
    // No browser to fill the page or the split: the editor stays as it was.
    host_.showPage(MainPage::editor);
    host_.setTopTab(tabEditor);
    host_.focusEditView();
    return;
  }
  WindowOptions &o = window_.options();
  switch (tab) {
  case tabBrowser:
    host_.showPage(MainPage::browser);
    if (wantedVisible()) {
      if (previewMode()) {
        // The panel has already been docked in the Browser page, so browseModeClick only changes
        // the mode and does not select the tab again.
        switchMode(false);
      } else {
        host_.autoRefreshPreview(true);
      }
    } else {
      // Preview mode goes off first because the layout navigates by mode. The flag is known to be
      // off here, so the toggle turns it on.
      o.flags2V45 &= ~f2PreviewMode;
      setWebBrowserVisible(browserToggle);
    }
    break;
  case tabPreview:
    host_.showPage(MainPage::preview);
    if (!wantedVisible()) {
      showWebBrowser(showInPreviewMode);
    } else if (previewMode()) {
      host_.autoRefreshPreview(true);
    } else {
      switchMode(true);
    }
    break;
  case tabVerticalSplit:
  case tabHorizontalSplit: {
    host_.showPage(MainPage::editor);
    const bool wasWanted = wantedVisible();
    quickDock(tab == tabVerticalSplit ? DockSite::editorRight : DockSite::editorBottom);
    if (!wasWanted) {
      showWebBrowser(showInPreviewMode | showModeMessage);
    } else {
      host_.focusEditView();
      if (previewMode()) host_.autoRefreshPreview(true);
    }
    break;
  }
  default: {
    host_.showPage(MainPage::editor);
    const DockSite site = host_.panelSite();
    // Leaving a split tab hides the browser only if the panel sits on that split's side. Going
    // from Vertical Split to Editor with the panel at editorRight hides it; coming from Preview
    // with the same dock leaves it shown.
    if (wantedVisible() && host_.panelVisible() && !isPageDock(site) &&
        ((previousTab_ == tabVerticalSplit && site == DockSite::editorRight) ||
         (previousTab_ == tabHorizontalSplit && site == DockSite::editorBottom)))
      hideWebBrowser();
    host_.focusEditView();
    break;
  }
  }
  host_.setBrowserChecks(wantedVisible() && (!isPageDock(host_.panelSite()) || pageActive()));
}

void BrowserPanelModel::switchMode(bool preview) {
  if (preview) {
    previewModeClick();
  } else {
    browseModeClick();
  }
}

namespace {
// Activates a top tab as a click does: the change before, the index, the change after.
void selectTopTab(BrowserPanelModel &model, BrowserPanelHost &host, int32_t tab) {
  // The order matters: the first call must still see the old index, and setTopTab runs no change
  // itself.
  model.mainTabControlChanging(tab);
  host.setTopTab(tab);
  model.mainTabControlChange(tab);
}
} // namespace

// With the panel in the Preview page, the Browser tab is selected instead. That moves the panel,
// and mainTabControlChange then comes back here through switchMode to clear the flag. No
// navigation follows, so the current page stays.
void BrowserPanelModel::browseModeClick() {
  if (!window_.ready) return;
  if (host_.panelSite() == DockSite::preview) {
    selectTopTab(*this, host_, tabBrowser);
    return;
  }
  window_.options().flags2V45 &= ~f2PreviewMode;
  host_.updateBrowserNavButtons();
}

// Mirrors browseModeClick for the Browser page, but also navigates, since the browser must now
// show the document.
void BrowserPanelModel::previewModeClick() {
  if (!window_.ready) return;
  if (host_.panelSite() == DockSite::browser) {
    selectTopTab(*this, host_, tabPreview);
    return;
  }
  window_.options().flags2V45 |= f2PreviewMode;
  host_.updateBrowserNavButtons();
  host_.navigateBrowser(u"", navNoShow | navShowAddress | navRestartTimer | navPreview);
}

void BrowserPanelModel::quickDock(DockSite site) {
  if (site != DockSite::floating) {
    host_.dockPanel(site);
    host_.maximisePanel();
    host_.queueMaximisePanel();
    return;
  }
  // Read before undocking, because afterwards the site no longer tells whether the panel filled a
  // page.
  const DockSite from = host_.panelSite();
  host_.dockPanel(DockSite::floating);
  if (wantedVisible() && isPageDock(from) && host_.activePage() != MainPage::editor) {
    const int32_t tab = host_.topTab();
    if (tab != tabVerticalSplit && tab != tabHorizontalSplit) setMainPage(MainPage::editor);
  }
}

void BrowserPanelModel::quickDockTab() {
  selectTopTab(*this, host_, previewMode() ? tabPreview : tabBrowser);
}

void BrowserPanelModel::viewTabsFollowPanel() {
  if (!mayChange()) return;
  const DockSite site = host_.panelSite();
  const int32_t tab = host_.topTab();
  if (host_.activePage() == MainPage::browser && !(wantedVisible() && isPageDock(site))) {
    if (tab != tabVerticalSplit && tab != tabHorizontalSplit) setMainPage(MainPage::editor);
    return;
  }
  if (site == DockSite::floating) {
    setMainPage(MainPage::editor);
    return;
  }
  // A hidden panel leaves the tabs alone: a split tab would show a split without the browser.
  if (!wantedVisible() || !host_.panelVisible()) return;
  // Only the index is set. Running the tab change would dock the panel again.
  if (site == DockSite::editorRight && tab != tabVerticalSplit) host_.setTopTab(tabVerticalSplit);
  if (site == DockSite::editorBottom && tab != tabHorizontalSplit) host_.setTopTab(tabHorizontalSplit);
}

// The panel may already be invisible here. layoutWebBrowser then skips stopping the browser but
// still returns the tabs to the editor.
void BrowserPanelModel::panelHidden() {
  if (!mayChange() || !wantedVisible()) return;
  window_.options().flags40 &= ~f40BrowserEnabled;
  layoutWebBrowser(0);
}

} // namespace mainwin
