#pragma once
// The View menu's panel and tool bar switches, the check marks of its submenus, the style menu's check, and which
// dock takes which panel at what size. Everything works on the window's option words; the layout refresh
// (MainWindowModel::updateLayout) then shows what they ask for.
#include <cstdint>

#include "editor/main/command_table.h"
#include "editor/main/main_window_model.h"

namespace mainwin {

// --- tool bars ------------------------------------------------------------------------------------------------------

// The option bit behind each tool bar: Main Flags40 0x4, File Flags3 0x4000, Editor Flags2V45 0x8000000.
bool toolbarShown(const WindowOptions &options, ToolbarId bar);
void setToolbarShown(WindowOptions &options, ToolbarId bar, bool shown);
// View > Toolbars > "&Main", "&File", "&Editor": flips the bar's bit.
void toggleToolbar(WindowOptions &options, ToolbarId bar);
// "&All" sets the three bits, "&None" clears them.
void setAllToolbars(WindowOptions &options, bool shown);

// The check marks of View > Toolbars when it opens.
struct ToolbarChecks {
  bool main = false, file = false, editor = false, lock = false;
  bool all = false;  // all three shown
  bool none = false; // none shown
};
ToolbarChecks toolbarChecks(const WindowOptions &options);

// The check marks of View > Windows when it opens.
struct WindowChecks {
  bool message = false, results = false, structure = false, openDocuments = false, shell1 = false, shell2 = false;
  bool webBrowser = false; // wanted visible
};
WindowChecks windowChecks(const WindowOptions &options);

// The check marks of View > Editor when it opens ("H&orizontal Split View" is enabled only in split view).
struct EditorChecks {
  bool allGutterBars = false, horizontalSplit = false, splitView = false, bookmarkBar = false, foldBar = false;
  bool messageLines = false, lineNumbers = false, multiLineTabs = false, rightMargin = false, topTabs = false;
  bool wordWrap = false, wrapAtMargin = false, wrapSymbol = false;
};
EditorChecks editorChecks(const WindowOptions &options);

// The check marks of View > Other when it opens. Full screen hides the status bar whatever its switch says: the mark
// shows the bar's state, and the item is offered only outside full screen, where it shows or hides the bar.
struct OtherChecks {
  bool linkInfoPanel = false, statusBar = false;
  bool statusBarOffered = true;
};
OtherChecks otherChecks(const WindowOptions &options);

// View > Editor > "Wrap S&ymbol": flips Flags3 0x100 (wrapped lines marked in the gutter); the views follow.
void toggleWrapSymbol(MainWindowModel &window);
// View > Other > "Lin&k Information Panel" and the panel's own "&Hide Link Information Panel": flips Flags2V45
// 0x10000; the layout follows.
void toggleLinkInfoPanel(MainWindowModel &window);
// View > Windows > "&Document Structure": once the window is ready, flips Flags3 0x2000000; the layout follows.
void toggleStructurePanel(MainWindowModel &window);
// The status bar's popup "&Hide Status Bar": clears Flags40 0x8; the layout follows.
void hideStatusBar(MainWindowModel &window);
// View > Editor > "Top &Tabs": flips the option that shows the Editor, Preview, Browser and split tabs above the
// editor (the integrated browser's controls, Flags5 0x40); the window then applies it.
void toggleTopTabs(MainWindowModel &window);

// The style menu: the item of the chosen style, or of the running one when none was chosen (negative); -1 when the
// value is outside 0 to 3 (nothing checked).
int32_t checkedStyle(int32_t chosen, int32_t running);

// --- docks -------------------------------------------------------------------------------------------------------

// The docks of the window: beside the menu bar, the Editor Toolbar's own, around the edit views, beside the results
// tabs, the Preview and Browser pages, the results' links bar; floating is no dock.
enum class DockSite : uint8_t {
  floating,
  menuBar,
  editorToolbar,
  editorLeft,
  editorRight,
  editorTop,
  editorBottom,
  resultsLeft,
  resultsRight,
  preview,
  browser,
  resultsLinksBar,
};

// What is being docked. The first six are dockable panels (they get a default docked size); the rest are tool bars.
enum class PanelId : uint8_t {
  webBrowser,
  messageWindow,
  structure,
  openDocuments,
  shell1,
  shell2,
  mainToolbar,
  fileToolbar,
  editorToolbar,
  resultsLinksToolbar,
};
bool isDockablePanel(PanelId panel);
bool isPageDock(DockSite site);

// The client sizes a dock request measures, in pixels, and the form's pixels per inch.
struct DockMeasures {
  int32_t formClientHeight = 0;
  int32_t editorsWidth = 0;  // client width of the editor area (EditorsAndWBPanel)
  int32_t editorsHeight = 0; // and its client height
  int32_t resultsWidth = 0;  // client width of the results panel
  int32_t ppi = 96;
};

struct DockDecision {
  bool accept = false;
  int32_t dockedSize = -1; // a dockable panel's width or height in that dock, pixels; -1: none given
};

// The OnRequestDock rules: whether site takes panel and, for a dockable panel, its size there.
DockDecision requestDock(DockSite site, PanelId panel, const DockMeasures &measures);

} // namespace mainwin
