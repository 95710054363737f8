#pragma once
// The named bits of the editor's flag words: the words of Editor\Interface (EditorOptions) and the Flags40 word of
// Editor\Options (EditorViewSettings::flags). The settings tables (editor_setting_tables.h) hold the words and their
// defaults; the options dialog's control table names its check boxes' bits from here.
#include <cstdint>

// Bits of the flag words of Editor\Interface (EditorOptions) that the application layer reads or the options dialog
// lists (the main window names further bits of the same words).
namespace editorflags {

// --- bits of Flags40 -------------------------------------------------------------------------------------------------

inline constexpr uint32_t lineNumbers = 0x80;
inline constexpr uint32_t cursorBoundToChars = 0x20000; // the caret passes through tabs and stops at the line end
inline constexpr uint32_t wrapAtMargin = 0x200000;      // with word wrap: wrap at the right margin
inline constexpr uint32_t autoIndent = 0x800000;        // Enter puts the caret under the previous line's text
inline constexpr uint32_t backUnindents = 0x4000000;    // Backspace goes back to the previous indentation level
inline constexpr uint32_t useTabCharacter = 0x20000000; // Tab inserts a tab character instead of spaces

// --- bits of Flags2V45 -----------------------------------------------------------------------------------------------

inline constexpr uint32_t sendCredentialsOnDomainMatch = 0x1; // link checks send user names when only domains match
inline constexpr uint32_t validateWhenOpened = 0x2;
inline constexpr uint32_t showWhiteSpace = 0x8;      // tabs, spaces and line ends are shown
inline constexpr uint32_t groupedInMainTab = 0x10;   // the Main tab includes the grouped messages
inline constexpr uint32_t sortMessagesByType = 0x20; // message lists start sorted by Type
inline constexpr uint32_t styleInMainTab = 0x40;     // the Main tab includes the CSS messages
inline constexpr uint32_t dynamicRefresh = 0x100;    // the shell windows refresh themselves
inline constexpr uint32_t accessibilityInMainTab = 0x1000;
inline constexpr uint32_t selectMessageText = 0x2000;     // going to a message selects its text
inline constexpr uint32_t autoRefreshPreview = 0x80000;   // the browser refreshes itself in preview mode
inline constexpr uint32_t autoValidateBrowse = 0x100000;  // the browser's source is validated in browse mode
inline constexpr uint32_t refreshWhenSaved = 0x200000;    // the preview is refreshed when its document is saved
inline constexpr uint32_t autoLinkCheck = 0x800000;       // links are checked in the background
inline constexpr uint32_t jumpToFirstMessage = 0x2000000; // go to the first error or warning after a validation
inline constexpr uint32_t newInstanceQuery = 0x10000000;  // ask before running a second instance
inline constexpr uint32_t revalidateOnReload = 0x20000000;

// --- bits of Flags3 --------------------------------------------------------------------------------------------------

inline constexpr uint32_t leaveTrailingSpaces = 0x1; // Enter keeps the white space at the end of the line
inline constexpr uint32_t forgetWebPasswords = 0x40; // the stored web passwords are deleted at exit
inline constexpr uint32_t liveSpelling = 0x80;       // misspelled words are underlined while editing
inline constexpr uint32_t wrapMarks = 0x100;         // wrapped lines are marked in the gutter
inline constexpr uint32_t autotypeEndTags = 0x400;   // typing a start tag types its end tag
inline constexpr uint32_t strongAndEm = 0x4000000;   // Ctrl+B and Ctrl+I insert <strong> and <em>

// --- bits of Flags4 --------------------------------------------------------------------------------------------------

inline constexpr uint32_t hideBrowserSourceTab = 0x20; // the browser source tab is hidden when not in use
inline constexpr uint32_t largerResultsFont = 0x40;    // the results font one point larger, rows 2 higher
inline constexpr uint32_t autoCorrect = 0x80;          // the editor's spell check corrects as it goes
inline constexpr uint32_t foldBar = 0x400;
inline constexpr uint32_t bookmarkBar = 0x800;
inline constexpr uint32_t onlyBadLinksAbove500 = 0x40000; // Show Only Bad Links When >500
inline constexpr uint32_t highlightCurrentLine = 0x100000;
inline constexpr uint32_t highlightFocusLine = 0x400000; // the line the caret moves to is highlighted a moment
inline constexpr uint32_t smartIndent = 0x4000000;
inline constexpr uint32_t autocompleteEndTags = 0x10000000; // typing "</" completes the end tag

// --- bits of Flags5 --------------------------------------------------------------------------------------------------

inline constexpr uint32_t splashScreen = 0x100;           // the splash and status window at start
inline constexpr uint32_t oneClickStructureFocus = 0x200; // one click in the structure window focuses the editor
inline constexpr uint32_t detailsListLine = 0x2000;       // the message details list the line's other messages
inline constexpr uint32_t multiLineTabs = 0x4000;
inline constexpr uint32_t checkAllOnFocus = 0x8000;          // every open document is checked for changes on focus
inline constexpr uint32_t messageLinesWithResults = 0x10000; // message lines only while the results window is shown
inline constexpr uint32_t colourTabsByResults = 0x20000;
inline constexpr uint32_t autoUpdate = 0x400000;        // updates are downloaded and run
inline constexpr uint32_t validateSelection = 0x800000; // the selected text alone can be validated
inline constexpr uint32_t keyPressSound = 0x4000000;    // play the key-press sound
inline constexpr uint32_t autotypeEndQuotes = 0x8000000;

// --- bits of Flags6 --------------------------------------------------------------------------------------------------

inline constexpr uint32_t firstRunTip = 0x40;           // cleared at the first start after installation
inline constexpr uint32_t newerVersionAvailable = 0x40; // the update check found a newer version (that bit)

// --- bits of TipFlags ------------------------------------------------------------------------------------------------

inline constexpr uint32_t startupTips = 0x2;
inline constexpr uint32_t tipManyLinks = 0x10000;  // the notice about more than 500 links
inline constexpr uint32_t tipFontColour = 0x80000; // the tip about font colours and the colour scheme

} // namespace editorflags

// Bits of EditorViewSettings::flags (the Flags40 word of Editor\Options).
namespace viewflags {
inline constexpr uint32_t upperCaseTags = 0x400;     // inserted HTML tags in uppercase
inline constexpr uint32_t autoSaveBeforeUse = 0x800; // saved without asking before an outside viewer gets it
inline constexpr uint32_t watchClipboard = 0x1000;   // a document copied to the clipboard opens a new tab
inline constexpr uint32_t validateFromClipboard = 0x2000;
inline constexpr uint32_t clipboardToForeground = 0x4000; // the window comes to the front for such a tab
inline constexpr uint32_t clipboardTaggedOnly = 0x8000;   // only documents that start with the <brdclip> tag
inline constexpr uint32_t markOtherMessageLines = 0x100000;
inline constexpr uint32_t reopenLastDocuments = 0x400000;
inline constexpr uint32_t loadScratchPads = 0x800000; // scratch pads loaded at start and saved at shutdown
inline constexpr uint32_t markErrorLines = 0x1000000;
inline constexpr uint32_t markWarningLines = 0x2000000;
inline constexpr uint32_t updateCheckAtStart = 0x8000000;
inline constexpr uint32_t markMessageLines = 0x20000000; // mark message lines in the editor at all
} // namespace viewflags
