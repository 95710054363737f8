#pragma once
// The Web Browser panel's visibility, the editor area's pages and top tabs, the browser's two modes and its quick
// docking, without a window. The panel is wanted visible by Flags40 0x100000 (F8); it sits in a side or bottom dock
// of the editor area, floats, or fills the Preview or Browser page. The top tabs are 0 Editor, 1 Preview,
// 2 Browser, 3 Vertical Split, 4 Horizontal Split. The view implements BrowserPanelHost; tests record it.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/main/main_window_model.h"
#include "editor/main/panel_layout.h"

namespace mainwin {

enum class MainPage : int32_t { editor = 0, preview = 1, browser = 2 };
enum topTab_t : int32_t { tabEditor = 0, tabPreview = 1, tabBrowser = 2, tabVerticalSplit = 3, tabHorizontalSplit = 4 };

// Flags of navigateBrowser.
enum navigateFlags_t : uint32_t {
  navNoShow = 0x1,         // do not make the panel visible
  navShowAddress = 0x2,    // write the address into the address box afterwards
  navRestartTimer = 0x4,   // restart the browser timer
  navPreview = 0x8,        // preview the current document
  navFromAddressBox = 0x10, // take the address from the address box
  navProgramFile = 0x20,   // the text is a file name in the program folder
  navByMode = 0x40,        // preview mode: 1|2|4|8; browse mode: 1|0x10 (the text is ignored)
  navNoStop = 0x80,        // do not stop the browser first
  navUnlessShown = 0x100,  // with navPreview: not when the browser already shows this document's copy
};
// Results of navigateBrowser.
inline constexpr int32_t navNothing = -1;
inline constexpr int32_t navDone = 0;
inline constexpr int32_t navNotPreviewable = 1;
inline constexpr int32_t navBrowserGone = 2;
inline constexpr int32_t navAlreadyShown = 3;

// The flags a mode gives navByMode.
uint32_t navigateFlagsByMode(bool previewMode);

// Flags of layoutWebBrowser.
inline constexpr uint32_t layoutBrowserNoNavigate = 0x8;
// Flags of toggleWebBrowser and setWebBrowserVisible.
inline constexpr uint32_t browserToggle = 0x1;     // switch the wanted-visible state
inline constexpr uint32_t browserNoNavigate = 0x2; // lay the panel out without navigating
inline constexpr uint32_t browserSetVisible = 0x4; // make it wanted visible (instead of switching)
// Flags of showWebBrowser.
inline constexpr uint32_t showInPreviewMode = 0x1;
inline constexpr uint32_t showModeMessage = 0x2;

// The mode messages of the split tabs and showWebBrowser.
inline constexpr std::u16string_view previewModeMessage =
    u"The browser is in preview mode; change to browse mode to browse the Internet while checking the source.";
inline constexpr std::u16string_view browseModeMessage =
    u"The browser is in browse mode; change to preview mode to preview the current document.";

// The preview extensions when none are set ("BrowserPreviewExtensions").
inline constexpr std::u16string_view defaultPreviewExtensions = u"htm,html,cfm,cfml,php,php3,php4,shtm,shtml,txt,xhtml";
// Whether a file name's extension is one of the comma-separated extensions, ignoring case.
bool hasPreviewExtension(std::u16string_view name, std::u16string_view extensions);
// Whether the browser may be sent to an address: one with a preview extension, or anything but an absolute file
// path that names a file (a folder path ends in '/').
bool isPreviewableAddress(std::u16string_view address, std::u16string_view extensions);
// The name of a document's preview copy beside it: "~brd_wb_" + name, or with a number after "wb" when taken.
bool isPreviewCopyName(std::u16string_view leaf);

// The Web Browser panel's texts.
inline constexpr std::u16string_view browserCreateFailed = u"Cannot create browser. Is Qt WebEngine installed?";
inline constexpr std::u16string_view browserLoading = u"Browser loading, please wait...";
inline constexpr std::u16string_view browserNavigationFailed = u"Browser navigation failed.";
inline constexpr std::u16string_view defaultSourceScript = u"encodeURIComponent(document.documentElement.outerHTML)";
// The panel caption: title + " - Brindle [Preview Mode]" (or Browse Mode), "Web Browser Window" for an empty
// title, every '&' doubled.
std::u16string browserPanelCaption(std::u16string_view title, bool previewMode);

// What the browser model asks of the window.
class BrowserPanelHost {
 public:
  virtual ~BrowserPanelHost() = default;
  // Creates the browser on first use; true when it exists (a failure has said so already).
  virtual bool createBrowser() = 0;
  virtual bool browserExists() const = 0;
  virtual bool panelVisible() const = 0;
  virtual void setPanelVisible(bool visible) = 0;
  // Where the panel is, and moves it (floating: undocked).
  virtual DockSite panelSite() const = 0;
  virtual void dockPanel(DockSite site) = 0;
  virtual MainPage activePage() const = 0;
  // Activates a page of the editor area.
  virtual void showPage(MainPage page) = 0;
  virtual int32_t topTab() const = 0;
  // Sets the top tab bar's index without running its change.
  virtual void setTopTab(int32_t tab) = 0;
  virtual int32_t navigateBrowser(std::u16string_view text, uint32_t flags) = 0;
  virtual void stopBrowser() = 0;
  virtual void focusEditView() = 0;
  // The automatic preview refresh (forced or by its own rules).
  virtual void autoRefreshPreview(bool force) = 0;
  // Back and Forward follow the mode.
  virtual void updateBrowserNavButtons() {}
  virtual void updateDockPanels() {}
  virtual void layoutBrowserToolbar() {}
  virtual void updateViewButtons() {}
  // Hides the WB Source document's tab unless it is the current document.
  virtual void hideWBSourceTab() {}
  // "&Web Browser" and "Show/Hide Web Browser (F8)" checked.
  virtual void setBrowserChecks(bool checked) { (void)checked; }
  // The first show of a run queues the browser tips.
  virtual void queueBrowserTips() {}
  // Gives the docked panel the whole length of its dock beside the other panels there; queueMaximisePanel asks for
  // that once more when the queued commands next run, after the dock layout has settled.
  virtual void maximisePanel() {}
  virtual void queueMaximisePanel() {}
};

class BrowserPanelModel {
 public:
  BrowserPanelModel(MainWindowModel &window, BrowserPanelHost &host) : window_(window), host_(host) {}

  bool wantedVisible() const;
  bool previewMode() const;
  // The window is built, not closing: the switch may change.
  bool mayChange() const;

  // Shows or hides the panel after the wanted-visible switch changed (flag 8: no navigation).
  void layoutWebBrowser(uint32_t flags);
  // F8; flag 4 makes it visible instead of toggling.
  void toggleWebBrowser(uint32_t flags);
  // flags: 1 toggle, 4 set; flag 2 passed on as do-not-navigate.
  void setWebBrowserVisible(uint32_t flags);
  // flag 1 sets preview mode; flag 2 shows the mode message. False when nothing was done.
  bool showWebBrowser(uint32_t flags);
  void hideWebBrowser();
  // Wanted visible, and when it fills a page, that page is active.
  bool isBrowserViewShown() const;
  // Activates a page and sets the top tab to match.
  void setMainPage(MainPage page);

  // The top tabs: before (docks the panel into a page's dock) and after a change.
  void mainTabControlChanging(int32_t newTab);
  void mainTabControlChange(int32_t tab);

  // The Options menu's modes.
  void browseModeClick();
  void previewModeClick();
  // Quick docking; the Tab item activates the page of the mode.
  void quickDock(DockSite site);
  void quickDockTab();
  // The panel was hidden (its close button).
  void panelHidden();
  // The top tabs follow the panel after it moved or was shown: the Browser page without the panel in a page's dock
  // goes back to the editor (unless a split tab is chosen); a shown panel docked right of or below the edit views
  // chooses the Vertical or Horizontal Split tab; a floating one the editor's tab.
  void viewTabsFollowPanel();

  // Set once the browser was first shown or navigated; gates Refresh and the timer.
  bool browserNavigated = false;

 private:
  void switchMode(bool preview);
  void statusModeMessage();
  bool pageActive() const;

  MainWindowModel &window_;
  BrowserPanelHost &host_;
  bool tipsQueued_ = false;
  int32_t previousTab_ = tabEditor;
};

} // namespace mainwin
