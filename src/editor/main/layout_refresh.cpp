// The layout refresh: which bars and panels the option words show, full screen, and the results window's height.
#include "editor/main/editing_model.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "platform/dialog.h"
#include "ui/pixel_density.h"

namespace mainwin {

void MainWindowModel::finishConstruction() {
  // Must come first: updateLayout returns at once while layoutAllowed is false. The constructing
  // bit is cleared last, so the first layout still runs with it set.
  layoutAllowed = true;
  updateLayout(layoutDockPanels | layoutNoNavigate);
  if ((options_.flags40 & f40FullScreen) != 0) queue_.queueCommand(cmdFullScreenTip, u"", queueInternal);
  mode &= ~static_cast<uint32_t>(modeConstructing);
}

// Returns true only when the palette was applied. A different requestedStyle without styleAtOnce
// just shows the restart notice. requestedStyle is compared but never stored, and what gets
// applied is the style member.
bool MainWindowModel::applyStyle(uint32_t flags, int32_t requestedStyle) {
  if (shuttingDown) return false;
  if ((flags & styleAtOnce) == 0 && requestedStyle >= 0 && requestedStyle != style) {
    dialog::TaskDialogRequest request;
    request.title = u"Brindle: Program Restart Required";
    request.content = u"Please restart the program for style/theme changes to take effect.";
    request.footer = u"Non-standard styles are a BETA feature. You may encounter some bugs and issues with them. If "
                     u"needed, you can revert back to the normal (light) style at any time.";
    request.icon = dialog::TaskIcon::information;
    request.commonButtons = dialog::TDB_OK;
    request.foreground = true;
    dialog::TaskDialogAnswer answer;
    // The plain message box is the fallback for when the task dialog reports failure, so the
    // notice still appears.
    if (!dialog::taskDialog(request, answer)) {
      dialog::messageBox(nullptr, request.content, request.title, dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND);
    }
    return false;
  }
  status_.setStyle(style);
  host_.applyPalette(style);
  return true;
}

void MainWindowModel::updateLayout(uint32_t flags) {
  // A refresh that a handler of the refresh itself asks for returns here: the flag is clear while one runs.
  if (shuttingDown || !layoutAllowed) return;
  // A reference, not a copy, so a change made to options_ further down is visible through o as
  // well.
  const WindowOptions &o = options_;
  LayoutPlan plan;
  plan.wordWrap = (o.flags40 & f40WordWrap) != 0;
  plan.lineNumbers = (o.flags40 & f40LineNumbers) != 0;
  plan.gutter = (o.flags40 & f40Gutter) != 0;
  plan.wrapRuler = (o.flags40 & f40WrapRuler) != 0;
  plan.wrapAtMargin = (o.flags40 & f40WrapAtMargin) != 0;
  plan.wrapSymbol = (o.flags3 & f3WrapSymbol) != 0;
  plan.splitView = (o.flags40 & f40SplitView) != 0;
  plan.splitStacked = (o.flags40 & f40SplitStacked) != 0;
  // This path returns before layoutAllowed is cleared, so there is nothing to restore. A minimised
  // window gets only the view settings: its placement is not saved, and full screen and the
  // results window are left alone.
  if ((flags & layoutViewsOnly) != 0 || host_.windowState() == stateMinimised) {
    plan.viewsOnly = true;
    host_.applyLayout(plan);
    return;
  }
  // Blocks nested refreshes until the last line sets it again. A return added in between would
  // have to restore it, or later refreshes would do nothing.
  layoutAllowed = false;
  // Saved before the layout or full screen changes the window.
  if ((flags & layoutNoPlacement) == 0) host_.saveWindowPlacement();
  plan.mainToolbar = (o.flags40 & f40MainToolbar) != 0;
  plan.fileToolbar = (o.flags3 & f3FileToolbar) != 0;
  plan.editorToolbar = (o.flags2V45 & f2EditorToolbar) != 0;
  // Either bit shows the panel, and bit A is then set as well, so options holding only B end up
  // with both.
  if ((o.flags3 & (f3MessageWindowA | f3MessageWindowB)) != 0) {
    options_.flags3 |= f3MessageWindowA;
    plan.messagePanel = true;
  }
  plan.structurePanel = (o.flags3 & f3StructurePanel) != 0;
  plan.openDocumentsPanel = (o.flags3 & f3OpenDocumentsPanel) != 0;
  plan.shell1Panel = (o.flags4 & f4Shell1Panel) != 0;
  plan.shell2Panel = (o.flags4 & f4Shell2Panel) != 0;
  if ((o.flags40 & f40FullScreen) != 0) {
    // Recorded only on the way in from state 0. A refresh during full screen would otherwise
    // overwrite it with the full-screen window's own state, and leaving could not restore the
    // earlier one.
    if (fullScreenState == 0) windowStateBeforeFullScreen = host_.windowState();
    plan.fullScreen = true;
    plan.statusBar = false;
    plan.linksPanel = (o.flags2V45 & f2LinkInfoPanel) != 0;
    host_.applyLayout(plan);
    // Skipped when full screen is already on, so repeated refreshes update the bars without
    // switching the window again.
    if (fullScreenState != 1) {
      fullScreenState = 1;
      host_.setFullScreen(true);
    }
    // In full screen the results window needs both bits: its own and the one that permits it
    // there.
    const bool results = (o.flags40 & f40ResultsInFullScreen) != 0 && (o.flags40 & f40ResultsWindow) != 0;
    showResultsWindow(results ? 1 : 0, 0);
  } else {
    // Leaving goes in the opposite order to entering: the window gets its old state back first,
    // and the bars are laid out afterwards.
    if (fullScreenState == 1) {
      host_.setFullScreen(false);
      host_.setWindowState(windowStateBeforeFullScreen);
    }
    plan.linksPanel = (o.flags2V45 & f2LinkInfoPanel) != 0;
    plan.statusBar = (o.flags40 & f40StatusBar) != 0;
    host_.applyLayout(plan);
    showResultsWindow((o.flags40 & f40ResultsWindow) != 0 ? 1 : 0, 0);
    fullScreenState = 0;
  }
  layoutAllowed = true;
}

// Limits a stored height to the range from the minimum to a percentage of the area. A value under
// the minimum returns before the area is considered. The product is taken in 64 bits so that a
// large area cannot overflow.
int32_t MainWindowModel::resultsHeightFor(int32_t stored, int32_t areaHeight) {
  if (stored < resultsMinHeight) return resultsMinHeight;
  const int32_t most = static_cast<int32_t>(static_cast<int64_t>(areaHeight) * resultsMaxPercent / 100);
  return stored > most ? most : stored;
}

// A negative show keeps the present state, which does something only together with resultsForce.
// Without force, a request for the state that already holds returns without touching the stored
// height.
void MainWindowModel::showResultsWindow(int32_t show, uint32_t flags) {
  if (shuttingDown) return;
  const bool visible = host_.resultsWindowVisible();
  const bool force = (flags & resultsForce) != 0;
  if (show < 0) show = visible ? 1 : 0;
  if (show == 0) {
    if (visible || force) {
      // The height is read before the window is hidden, so that the next showing can start from
      // it.
      options_.horzSplit1Position = host_.resultsHeight96();
      host_.setResultsWindow(false, 0);
    }
    return;
  }
  if (visible && !force) return;
  // The stored height is limited again because the area may have changed since it was saved. It
  // stays in units of 96 per inch and is scaled only for the host.
  options_.horzSplit1Position = resultsHeightFor(options_.horzSplit1Position, host_.resultsAreaHeight96());
  host_.setResultsWindow(true, ui::scaleToPpi(options_.horzSplit1Position, host_.ppi()));
  // Queued only when the window goes from hidden to visible, so a forced refresh does not repeat
  // the tip.
  if (!visible && ready) queue_.queueCommand(cmdResultsTabTip, u"", queueInternal);
}

void MainWindowModel::resultsSplitterMoved() {
  if (shuttingDown || !host_.resultsWindowVisible()) return;
  // The limited height is both stored and sent back to the host, so a splitter dragged too far
  // returns to the limit.
  options_.horzSplit1Position = resultsHeightFor(host_.resultsHeight96(), host_.resultsAreaHeight96());
  host_.setResultsWindow(true, ui::scaleToPpi(options_.horzSplit1Position, host_.ppi()));
}

} // namespace mainwin
