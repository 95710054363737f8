// The View menu's panel and tool bar switches and the dock acceptance rules.
#include "editor/main/panel_layout.h"

#include "editor/main/editing_model.h"
#include "editor/main/main_window_ids.h"
#include "ui/pixel_density.h"

namespace mainwin {

namespace {

// A pointer to the option word plus a mask, so that reading, setting and flipping share one table
// although the bars' bits lie in different words.
struct ToolbarBit {
  uint32_t WindowOptions::*word;
  uint32_t bit;
};

// The editor bar leaves the switch and takes the final return, which also gives every path a
// value.
ToolbarBit toolbarBit(ToolbarId bar) {
  switch (bar) {
  case ToolbarId::main: return {&WindowOptions::flags40, f40MainToolbar};
  case ToolbarId::file: return {&WindowOptions::flags3, f3FileToolbar};
  case ToolbarId::editor: break;
  }
  return {&WindowOptions::flags2V45, f2EditorToolbar};
}

constexpr ToolbarId allToolbars[] = {ToolbarId::main, ToolbarId::file, ToolbarId::editor};

} // namespace

bool toolbarShown(const WindowOptions &options, ToolbarId bar) {
  const ToolbarBit b = toolbarBit(bar);
  return (options.*b.word & b.bit) != 0;
}

// Changes the option word and nothing else; unlike the window toggles further down, the tool bar
// functions do not refresh the layout.
void setToolbarShown(WindowOptions &options, ToolbarId bar, bool shown) {
  const ToolbarBit b = toolbarBit(bar);
  if (shown) {
    options.*b.word |= b.bit;
  } else {
    options.*b.word &= ~b.bit;
  }
}

void toggleToolbar(WindowOptions &options, ToolbarId bar) {
  const ToolbarBit b = toolbarBit(bar);
  // The exclusive or flips this one bit and leaves the other options in the shared word untouched.
  options.*b.word ^= b.bit;
}

void setAllToolbars(WindowOptions &options, bool shown) {
  for (ToolbarId bar : allToolbars) setToolbarShown(options, bar, shown);
}

ToolbarChecks toolbarChecks(const WindowOptions &options) {
  ToolbarChecks checks;
  checks.main = toolbarShown(options, ToolbarId::main);
  checks.file = toolbarShown(options, ToolbarId::file);
  checks.editor = toolbarShown(options, ToolbarId::editor);
  checks.lock = (options.flags4 & f4LockToolbars) != 0;
  // With main and editor shown and file hidden, both all and none are false. The lock mark has no
  // part in either.
  checks.all = checks.main && checks.file && checks.editor;
  checks.none = !checks.main && !checks.file && !checks.editor;
  return checks;
}

WindowChecks windowChecks(const WindowOptions &options) {
  WindowChecks checks;
  checks.message = (options.flags3 & f3MessageWindowA) != 0;
  checks.results = (options.flags40 & f40ResultsWindow) != 0;
  checks.structure = (options.flags3 & f3StructurePanel) != 0;
  checks.openDocuments = (options.flags3 & f3OpenDocumentsPanel) != 0;
  checks.shell1 = (options.flags4 & f4Shell1Panel) != 0;
  checks.shell2 = (options.flags4 & f4Shell2Panel) != 0;
  // Reads whether the browser is enabled in the options, not whether it is visible at the moment.
  checks.webBrowser = (options.flags40 & f40BrowserEnabled) != 0;
  return checks;
}

EditorChecks editorChecks(const WindowOptions &options) {
  EditorChecks checks;
  // Needs line numbers and every bit of the f4AllGutterBars mask; comparing with the whole mask
  // matters, since a test for non-zero would pass with a single bar on.
  checks.allGutterBars = (options.flags40 & f40LineNumbers) != 0 && (options.flags4 & f4AllGutterBars) == f4AllGutterBars;
  checks.horizontalSplit = (options.flags40 & f40SplitStacked) != 0;
  checks.splitView = (options.flags40 & f40SplitView) != 0;
  checks.bookmarkBar = (options.flags4 & f4BookmarkBar) != 0;
  checks.foldBar = (options.flags4 & f4FoldBar) != 0;
  checks.messageLines = (options.optionsFlags40 & opt40MessageLines) != 0;
  checks.lineNumbers = (options.flags40 & f40LineNumbers) != 0;
  checks.multiLineTabs = (options.flags5 & f5MultiLineTabs) != 0;
  checks.rightMargin = (options.flags40 & f40WrapRuler) != 0;
  // The top tabs have no bit of their own: this is the browser controls bit that toggleTopTabs
  // flips.
  checks.topTabs = (options.flags5 & f5BrowserControls) != 0;
  checks.wordWrap = (options.flags40 & f40WordWrap) != 0;
  checks.wrapAtMargin = (options.flags40 & f40WrapAtMargin) != 0;
  checks.wrapSymbol = (options.flags3 & f3WrapSymbol) != 0;
  return checks;
}

// Full screen overrides the mark without clearing the option: with the status bar bit set, full
// screen gives false for both the mark and the offer, and leaving it brings the mark back. The
// values are listed in the order of the fields of OtherChecks.
OtherChecks otherChecks(const WindowOptions &options) {
  const bool fullScreen = (options.flags40 & f40FullScreen) != 0;
  return {(options.flags2V45 & f2LinkInfoPanel) != 0, (options.flags40 & f40StatusBar) != 0 && !fullScreen,
          !fullScreen};
}

// As in the toggles that follow, the option changes before updateLayout, because the layout shows
// what the option words ask for.
void toggleWrapSymbol(MainWindowModel &window) {
  window.options().flags3 ^= f3WrapSymbol;
  window.updateLayout(layoutViewsOnly);
}

void toggleLinkInfoPanel(MainWindowModel &window) {
  window.options().flags2V45 ^= f2LinkInfoPanel;
  window.updateLayout(0);
}

void toggleStructurePanel(MainWindowModel &window) {
  // A call before the window is ready is dropped, not postponed: the bit stays as it was.
  if (!window.ready) return;
  window.options().flags3 ^= f3StructurePanel;
  window.updateLayout(0);
}

void hideStatusBar(MainWindowModel &window) {
  // Clears the bit instead of flipping it, so a repeated call leaves the bar hidden.
  window.options().flags40 &= ~f40StatusBar;
  window.updateLayout(0);
}

void toggleTopTabs(MainWindowModel &window) {
  window.options().flags5 ^= f5BrowserControls;
  window.updateLayout(0);
}

// Zero counts as a chosen style. (-1, 2) gives 2 and (0, 2) gives 0, while (7, 2) gives -1: a
// chosen value out of range does not fall back to the running style.
int32_t checkedStyle(int32_t chosen, int32_t running) {
  const int32_t style = chosen >= 0 ? chosen : running;
  return style >= 0 && style <= 3 ? style : -1;
}

// requestDock withholds a docked size from whatever is not listed here, so a new panel needs its
// case to get one.
bool isDockablePanel(PanelId panel) {
  switch (panel) {
  case PanelId::webBrowser:
  case PanelId::messageWindow:
  case PanelId::structure:
  case PanelId::openDocuments:
  case PanelId::shell1:
  case PanelId::shell2: return true;
  default: return false;
  }
}

// These two docks take the web browser panel alone, and requestDock gives no size for them.
bool isPageDock(DockSite site) { return site == DockSite::preview || site == DockSite::browser; }

// Acceptance and size are worked out separately, so a refused panel can still carry a size: the
// browser at the menu bar gets accept false and a quarter of the form's height. Callers must look
// at accept before they use dockedSize.
DockDecision requestDock(DockSite site, PanelId panel, const DockMeasures &m) {
  DockDecision decision;
  const bool browser = panel == PanelId::webBrowser;
  const auto scaled = [&m](int32_t n) { return ui::scaleToPpi(n, m.ppi); };
  switch (site) {
  case DockSite::menuBar:
    decision.accept = !browser;
    decision.dockedSize = static_cast<int32_t>(m.formClientHeight * 0.25);
    break;
  case DockSite::editorToolbar: decision.accept = panel == PanelId::editorToolbar; break;
  case DockSite::editorLeft:
  case DockSite::editorRight:
    // The sides take everything, tool bars included, though those lose the size at the end. At an
    // editor width of 1200 the browser gets 600 and another dockable panel 300.
    decision.accept = true;
    decision.dockedSize = static_cast<int32_t>(m.editorsWidth * (browser ? 0.5 : 0.25));
    break;
  case DockSite::editorTop:
  case DockSite::editorBottom: {
    // The two shells are refused above and below the editor but accepted at its sides.
    decision.accept = panel != PanelId::shell1 && panel != PanelId::shell2;
    const double factor = browser ? 0.5 : panel == PanelId::messageWindow ? 0.15 : 0.25;
    int32_t height = static_cast<int32_t>(m.editorsHeight * factor);
    // Lifts a low panel to a usable minimum, but only where the editor area is at least twice that
    // high. If the scaled limits are 100 and 200, a quarter of 300 is 75 and becomes 100, while a
    // quarter of 180 stays 45, so that the panel does not take over a small window.
    if (height < scaled(100) && m.editorsHeight >= scaled(200)) height = scaled(100);
    decision.dockedSize = height;
    break;
  }
  case DockSite::resultsLeft:
  case DockSite::resultsRight:
    decision.accept = panel == PanelId::messageWindow;
    decision.dockedSize = static_cast<int32_t>(m.resultsWidth * 0.25);
    break;
  case DockSite::preview:
  case DockSite::browser: decision.accept = browser; break;
  case DockSite::resultsLinksBar: decision.accept = panel == PanelId::resultsLinksToolbar; break;
  case DockSite::floating: decision.accept = true; break;
  }
  // Has to come after the switch, because the cases compute a size without asking whether the
  // panel is dockable; a tool bar at the editor's left ends with -1 here.
  if (!isDockablePanel(panel)) decision.dockedSize = -1;
  return decision;
}

} // namespace mainwin
