#pragma once
// The main window's named bits and numbers: status and box flags, the application's mode bits, the option bits that
// the window's layout and start-up read, and its timers.
#include <cstdint>

#include "editor/app/common/editor_flags.h"
#include "editor/app/common/window_flags.h"
#include "engine/api/settings_flags.h"

namespace mainwin {

// Flags of setStatusBarText and messageBox (window_flags.h).
using enum windowflags::statusFlags_t;
using enum windowflags::boxFlags_t;

// Mode bits of the application state.
enum modeFlags_t : uint32_t {
  modeSettingsRead = 1u << 0,   // the settings were read at start: not a first run
  modeQuit = 1u << 3,           // quit requested
  modeConstructing = 1u << 4,   // the main window is being built
  modeQuietStart = 1u << 6,     // quiet start or batch command line
  modeCloseAfterQueue = 1u << 8, // close the window once the queued commands are done
  modeStartMinimised = 1u << 9,
};

// Bits of the Editor\Interface word Flags40.
enum interfaceFlags40_t : uint32_t {
  f40ResultsInFullScreen = 1u << 0,
  f40WordWrap = 1u << 1,
  f40MainToolbar = 1u << 2,
  f40StatusBar = 1u << 3,
  f40LineNumbers = editorflags::lineNumbers,
  f40Gutter = 1u << 8,
  f40WrapRuler = 1u << 9,
  f40ResultsWindow = 1u << 10,
  f40FullScreen = 1u << 11,
  f40Maximised = 1u << 14,
  f40SplitView = 1u << 15,
  f40BrowserEnabled = 1u << 20,
  f40SplitStacked = 1u << 22,
};

// Bits of Flags2V45, Flags3 and Flags4 of Editor\Interface.
enum interfaceFlagsOther_t : uint32_t {
  f2LinkInfoPanel = 1u << 16,
  f2EditorToolbar = 1u << 27,
  f2RevalidateOnReload = editorflags::revalidateOnReload, // "&Revalidate documents when reloaded"
  f3MessageWindowA = 1u << 5,
  f3MessageWindowB = 1u << 11,
  f3WrapSymbol = editorflags::wrapMarks, // wrapped lines are marked in the gutter
  f3FileToolbar = 1u << 14,
  f3StructurePanel = 1u << 25,
  f4LockToolbars = 1u << 2,
  f4Shell2Panel = 1u << 4,
  f4FoldBar = editorflags::foldBar,
  f4AllGutterBars = editorflags::foldBar | editorflags::bookmarkBar,
  f4BookmarkBar = editorflags::bookmarkBar,
  f4CurrentLine = editorflags::highlightCurrentLine, // "C&urrent line - highlight line that cursor is on"
  f4Shell1Panel = 1u << 24,
  f5MultiLineTabs = editorflags::multiLineTabs, // "Use &multi-line tabs"
  // "&Check ALL opened documents for changes on disk when receiving focus"
  f5CheckAllOnFocus = editorflags::checkAllOnFocus,
  f5ColourTabsByResults = editorflags::colourTabsByResults, // "&Color tabs based on validation errors and warnings"
};

// Bits of the panels and of the integrated browser (Editor\Interface words).
enum panelFlags_t : uint32_t {
  f2PreviewMode = 1u << 18,          // Flags2V45: the browser previews the current document (clear: browse mode)
  f2AutoRefreshPreview = editorflags::autoRefreshPreview, // Flags2V45: "Auto &Refresh in Preview Mode"
  f2AutoValidateBrowse = editorflags::autoValidateBrowse, // Flags2V45: "Auto &Validate in Browse Mode"
  f2RefreshWhenSaved = editorflags::refreshWhenSaved, // Flags2V45: the preview is refreshed when its document is saved
  f3OpenDocumentsPanel = 1u << 27,   // Flags3: the Open Documents window
  f3BrowserUndockedStatus = 1u << 28, // Flags3: "View Undocked S&tatus Bar"
  f3BrowserHideInactive = 1u << 29,  // Flags3: "Hide When Inactive"
  f4DragDropMenu = 1u << 0,          // Flags4: the Drag and Drop menu is shown
  f4TagsMenu = 1u << 27,             // Flags4: the Tags menu is shown
  f5DynamicHelp = 1u << 12,          // Flags5: the Dynamic Help item on the menu bar
  f4HideWBSourceTab = editorflags::hideBrowserSourceTab, // Flags4: "Hide WB Source tab when not in use"
  f5BrowserSilent = 1u << 0,         // Flags5: "Silent Mode"
  f5BrowserControls = 1u << 6,       // Flags5: "Integrated &Web Browser Controls"
  f5PathMapping = 1u << 10,          // Flags5: "Enable Path &Mapping"
  f5MapNavigatedOnly = 1u << 11,     // Flags5: "Map Navigated URL Only" (clear: "Map Internal Links")
  f5BrowserStatusBar = 1u << 24,     // Flags5: "View Browser St&atus Bar"
};

// Bits of the Editor\Options word Flags40.
enum optionsFlags40_t : uint32_t {
  // save without asking before the outside editor or viewer gets the file
  opt40AutoSaveBeforeUse = viewflags::autoSaveBeforeUse,
  opt40ReopenLastDocuments = viewflags::reopenLastDocuments,
  opt40MessageLines = viewflags::markMessageLines, // message lines highlighted
  opt40SyntaxHighlighting = 1u << 21, // the edit views colour the documents by their syntax
};

// Bits of the window's interfaceFlags.
enum windowFlags_t : uint32_t {
  ifSearchHistoryLoaded = 1u << 0,
  ifToolsMenuPrepared = 1u << 2, // the Tools menu looked for the outside editor
  ifStartupSettled = 1u << 9,
  ifToolbarLayoutChanged = 1u << 11,
  ifF8BeforeBrowser = 1u << 12, // F8 was used before the browser existed
};

// Flags of updateLayout.
enum layoutFlags_t : uint32_t {
  layoutNoPlacement = 0x1,
  layoutDockPanels = 0x2,
  layoutViewsOnly = 0x4,
  layoutNoNavigate = 0x8,
};

// Flags of showResultsWindow.
enum resultsWindowFlags_t : uint32_t {
  resultsForce = 0x1, // hide or show even when it already is so
};

// Flags of applyStyle.
enum styleFlags_t : uint32_t {
  styleAtOnce = 0x2, // apply the current style now
};

// Flags of saveSearchHistory.
enum searchHistoryFlags_t : uint32_t {
  historyFind = 0x1,
  historyReplace = 0x2,
};

// Flags of updateCaption.
enum captionFlags_t : uint32_t {
  captionKeep = 0x2, // the caption stays as it is
};

// Errors of the delimiter scanner: a pair asked of an empty place.
inline constexpr const char16_t *matcherEmptyOpenPosition = u"2023101602";
inline constexpr const char16_t *matcherEmptyClosePosition = u"2023101604";

// Results of openDocument (the document-tab request's answers that stop reopening).
inline constexpr int32_t openStopped = 2;
inline constexpr int32_t openCancelled = 5;

// Timers and throttles, in milliseconds.
inline constexpr uint64_t quitTimerMs = 2000;
inline constexpr uint64_t fiveMinuteTimerMs = 300000;
inline constexpr uint64_t commandStatesMs = 600;
inline constexpr uint64_t statusHoldMs = 2000;
// Days an update message is remembered.
inline constexpr int64_t updateMessageDays = 20;
// From this many documents on, reopening shows the busy cursor.
inline constexpr uint64_t busyCursorDocuments = 6;
// Results window: the least height, and the most as a percentage of its area (96-dpi units).
inline constexpr int32_t resultsMinHeight = 200;
inline constexpr int32_t resultsMaxPercent = 85;
// Entries of the recent lists and of the find histories.
inline constexpr int64_t recentEntries = 15;

// --- validating, the results window and the checker options -----------------------------------------------------

// Option bits of validating and of the results window.
enum resultsOptionBits_t : uint32_t {
  f2SingleClickFocus = 1u << 9,        // Flags2V45: a single click on a message focuses the editor
  f2SelectText = editorflags::selectMessageText, // Flags2V45: going to a message selects its text
  f2AdvancedConfiguration = 1u << 14,  // Flags2V45: the advanced configuration items are shown
  f2AutoLinkCheck = editorflags::autoLinkCheck, // Flags2V45: links are checked in the background
  f2JumpToFirst = editorflags::jumpToFirstMessage, // Flags2V45: go to the first error or warning after a validation
  f3ScratchTab = 1u << 16,
  f3StructureTab = 1u << 17,
  f3LinksTab = 1u << 18,
  f3CssTab = 1u << 19,
  f3AccessibilityTab = 1u << 20,
  f3GroupedTab = 1u << 21,
  f3AllTabs = 0x3F0000u,               // the six tab bits of Flags3
  f4LineTab = 1u << 9,
  f4ValidateAllDialog = 1u << 23,      // Flags4: Validate All shows its results in a dialog
  // Flags5: message lines only while the results window is shown
  f5MessageLinesWithResults = editorflags::messageLinesWithResults,
  f5WarningsTab = 1u << 21,
};

// Engine values the validation commands, the results popup and the checker options read and set.
namespace engineid {
inline constexpr int32_t validationModeCount = 4005; // configuration integer: modes including Full
inline constexpr int32_t configurationState = 4006;  // configuration integer: bit 0x1 offers the link check mode
inline constexpr int32_t configurationStateLinkMode = 0x1;
inline constexpr int32_t messageFiltersLoaded = 4008; // configuration integer: 1 when the filters are loaded
inline constexpr int32_t messageTypeOverride = 13000; // configuration integer by message id
inline constexpr int32_t messageIdEnabled = 13001;    // configuration integer by message id
inline constexpr int32_t messageTextEnabled = 21004;  // configuration integer by message text
inline constexpr int32_t tagProgramFlag = settings::programFlag; // configuration flag by flag number
inline constexpr int32_t tagProgramFlagText = 11004;  // configuration string by flag number
inline constexpr int32_t javaScriptLintFlag = settings::javaScriptLintFlags; // configuration flag word
inline constexpr int32_t javaScriptLintBit = settings::javaScriptLintChecking;
inline constexpr int32_t offlineFlag = settings::networkFlags; // configuration flag word
inline constexpr int32_t offlineBit = 0x20000;
inline constexpr int32_t messageFlagsWord = settings::outputFlags; // extended messages and message filters
inline constexpr int32_t tidyProfilesFile = 7080;     // configuration string
inline constexpr int32_t linkCheckerFile = 7073;      // configuration string
inline constexpr int32_t flagHelpContext = 35000;     // QNBDisplayHelp: the help of a flag
inline constexpr int32_t filterHelpMessage = 34000;   // QNBDisplayMessage: the message filters explained
} // namespace engineid

} // namespace mainwin
