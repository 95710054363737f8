/*
 * Describes the main window's menus, shortcuts, toolbars and buttons as constant tables, and
 * decides from a snapshot of the editor's state when an item can be used. Rows name the menu they
 * sit in and, where needed, a rule: a plain function that reads only the CommandContext handed to
 * it. commandContext fills most of that snapshot from the documents and the caller's flags, so it
 * has to run before the rules are asked. Buttons refer to commands by id, and the lookups and
 * button hints search the same command table. Nothing here changes at run time, so the spans
 * handed out stay valid.
 */
#include "editor/main/command_table.h"

#include <array>

#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/document_commands.h"

namespace mainwin {

namespace {

// Shorthand for a command's row, so that the table reads as a list of menu items. Without keys the
// view is empty and the row names no shortcut, as for cmd::fileReloadAll. The group is a small
// number within the menu, 0 to 3 in this table. This function and submenu have to stay constexpr:
// the table is a constexpr object, so its rows are worked out during compilation, and a call that
// can only run later would stop the build.
constexpr CommandSpec command(CommandId id, std::u16string_view caption, MenuId menu, uint8_t group,
                              std::string_view keys = {}) {
  // The CommandSpec:: prefix is needed: a bare command(...) with these arguments would find this
  // function again and call itself without end.
  return CommandSpec::command(id, caption, menu, group, keys);
}

// Takes two menus of the same type, so swapping them still compiles: opens is the menu that
// unfolds, menu is the one the item sits in. For example, submenu(M::fileTemplates,
// "FileNewFromTemplateMenu", ..., M::file) puts an item into the File menu that opens the
// templates menu. With M::bar as the second menu the item belongs to the menu bar itself. A
// submenu has no command id to take a name from, so its object name is written out in the row.
constexpr CommandSpec submenu(MenuId opens, std::string_view objectName, std::u16string_view caption, MenuId menu,
                              uint8_t group = 0) {
  // Leaving out the group gives 0, so a submenu meant for a later group has to say so, as
  // "EditFoldSubmenu" does with 3.
  return CommandSpec::submenu(opens, objectName, caption, menu, group);
}

using ui::checkable;
using ui::enabledWhen;
using ui::otherItem;
using ui::withTip;

// The enable rules.
bool someDocumentModified(const CommandContext &c) { return c.anyModified || c.shiftHeld; }
// Asks nothing about writable, because copying leaves the document as it is: with a selection in a
// read-only document Copy is offered while Cut is not.
bool hasSelection(const CommandContext &c) { return c.selection; }
// Cutting removes the selected text, so both conditions must hold. The menu's Cut, the hidden
// Shift+Del item and the editor popup's Cut share this rule and therefore agree with one another;
// a change here reaches all three.
bool writableSelection(const CommandContext &c) { return c.selection && c.writable; }
// For commands that only read the text, such as printing, finding and validating. A read-only
// document passes, an empty one does not.
bool hasText(const CommandContext &c) { return c.hasText; }
// For commands that rewrite existing text, such as Replace, Quick Lowercase Tags and Pretty Print.
// An empty but writable document fails here although it passes writable, as there is nothing to
// work on.
bool writableText(const CommandContext &c) { return c.hasText && c.writable; }
// Does not look at the text or at whether the document was modified, so Save is offered for an
// empty or unchanged document. It is false when no document is current, because commandContext
// then sets the field to false.
bool writable(const CommandContext &c) { return c.writable; }
// Reads a field that commandContext does not set, so the answer is the field's starting value
// until something assigns it.
bool canUndo(const CommandContext &c) { return c.canUndo; }
// Shared by both Redo items, Ctrl+Y and Ctrl+Shift+Z, so that the two are enabled and disabled
// together. Like canUndo, it depends on a field that commandContext leaves alone.
bool canRedo(const CommandContext &c) { return c.canRedo; }
// Has the same name as a function that takes a document. Within this unnamed namespace the plain
// name means this rule, which is what the tables need when they pass it as a function; in
// commandContext the type of the argument picks the other one. Renaming either affects both uses.
bool canReload(const CommandContext &c) { return c.canReload; }
// Paste: text to paste into a writable view; after a paste that found the clipboard locked, Paste stays offered for
// the next tries.
bool canPaste(const CommandContext &c) {
  // The two halves are alternatives. The second one serves a clipboard that was locked, when
  // clipboardText cannot be counted on, and it holds only for a failure count from 1 to
  // pasteRetriesOffered - 1. Were the limit 3, counts 1 and 2 would keep Paste offered, while 0
  // and 3 would leave the decision to the first half alone. The upper bound keeps a clipboard that
  // stays locked from offering Paste for ever.
  return (c.clipboardText && c.writable) || (c.pasteFailures > 0 && c.pasteFailures < pasteRetriesOffered);
}

using M = MenuId;

// A submenu row and the rows inside it are tied only by MenuId, not by nesting, so an item moves
// by changing its menu argument. Groups need not ascend: cmd::toolsBatchWizard has group 0 but
// follows a row of group 3. M::none keeps an item out of the menus while its shortcut stays
// listed, as for Shift+Del. A second item for a command must be wrapped in otherItem with an
// object name of its own and come after the main row: cmd::optionsWordWrap appears under View,
// then under Options as "OptionsWordWrap2". In captions, & marks the access key. A row without
// enabledWhen carries no rule.
constexpr auto table = std::to_array<CommandSpec>({
    // The keys as the menus name them, not the platform's standard keys (which differ between platforms and may be
    // none).
    submenu(M::file, "FileMenu", u"&File", M::bar),
    command(cmd::fileNew, u"&New", M::file, 0, "Ctrl+N"),
    submenu(M::fileTemplates, "FileNewFromTemplateMenu", u"New from &Template", M::file),
    command(cmd::fileOpen, u"&Open...", M::file, 0, "Ctrl+O"),
    command(cmd::fileOpenWithEncoding, u"Open with Encoding...", M::file, 0),
    submenu(M::fileRecentFiles, "FileReopenMenu", u"Open Recent &File", M::file),
    submenu(M::fileRecentFolders, "FileOpenFromRecentFolderMenu", u"Open from Recent Fol&der...", M::file),
    command(cmd::fileOpenFromTheWeb, u"Open from the We&b...", M::file, 0, "Ctrl+Shift+O"),
    enabledWhen(command(cmd::fileReload, u"&Reload", M::file, 0, "Ctrl+Shift+R"), canReload),
    command(cmd::fileReloadAll, u"R&eload All", M::file, 0),
    enabledWhen(command(cmd::fileSave, u"&Save", M::file, 1, "Ctrl+S"), writable),
    command(cmd::fileSaveWithEncoding, u"Save with Encoding...", M::file, 1),
    command(cmd::fileSaveAs, u"Save &As...", M::file, 1, "Ctrl+Shift+S"),
    submenu(M::fileSaveToFolder, "FileSaveAsToRecentFolderMenu", u"Save As to Recent Folder...", M::file, 1),
    command(cmd::fileSaveCopy, u"Save Cop&y/Backup...", M::file, 1),
    enabledWhen(command(cmd::fileSaveAll, u"Save A&ll", M::file, 1), someDocumentModified),
    command(cmd::fileClose, u"&Close", M::file, 1, "Ctrl+W"),
    command(cmd::fileCloseAll, u"C&lose All", M::file, 1, "Ctrl+Shift+W"),
    withTip(command(cmd::fileCloseComplete, u"Close Co&mplete", M::file, 1, "Alt+W"),
            u"Close all validated documents with no errors or warnings."),
    enabledWhen(command(cmd::filePrint, u"&Print...", M::file, 2, "Ctrl+P"), hasText),
    command(cmd::filePrintPreview, u"Print Previe&w", M::file, 2),
    submenu(M::filePrintOptions, "FilePrintOptionsSubmenu", u"Pr&int Options", M::file, 2),
    checkable(command(cmd::filePrintHiddenText, u"Print &Hidden/Folded Text", M::filePrintOptions, 0)),
    checkable(command(cmd::filePrintLineNumbers, u"Print &Line Numbers", M::filePrintOptions, 0)),
    checkable(command(cmd::filePrintSpecialChars, u"Print &Special Symbols", M::filePrintOptions, 0)),
    command(cmd::filePageSetup, u"&Page Setup...", M::filePrintOptions, 0),
    command(cmd::filePrinterSetup, u"P&rinter Setup...", M::filePrintOptions, 0),
    withTip(command(cmd::fileCopyPathToClipboard, u"Copy File Path to Clipboard", M::file, 3),
            u"Copy full file/URL path to the clipboard for pasting elsewhere."),
    withTip(command(cmd::fileOpenFileLocation, u"Open File Location", M::file, 3),
            u"Open the current document's location."),
    command(cmd::fileExit, u"E&xit", M::file, 3),

    submenu(M::edit, "EditMenu", u"&Edit", M::bar),
    enabledWhen(withTip(command(cmd::editUndo, u"&Undo", M::edit, 0, "Ctrl+Z"), u"Undo. (Ctrl+Z)"), canUndo),
    enabledWhen(withTip(command(cmd::editRedo, u"&Redo", M::edit, 0, "Ctrl+Y"), u"Redo. (Ctrl+Y)"), canRedo),
    otherItem(enabledWhen(withTip(command(cmd::editRedo, u"Redo", M::edit, 0, "Ctrl+Shift+Z"), u"Redo. (Shift+Ctrl+Z)"),
                          canRedo),
              "EditRedo2"),
    withTip(command(cmd::editUndoLastMajorChange, u"Undo Last Major Change/Last Tool", M::edit, 0),
            u"Undo the last major change; usually a change by a tool."),
    withTip(command(cmd::editRedoLastMajorChange, u"Redo Last Major Change/Last Tool", M::edit, 0),
            u"Redo the last major change; usually a change by a tool."),
    enabledWhen(command(cmd::editCut, u"Cu&t", M::edit, 1, "Ctrl+X"), writableSelection),
    // Shift+Del cuts through the window's command (the edit views leave the key to it).
    otherItem(enabledWhen(command(cmd::editCut, u"Hidden Cut with Shift+Del", M::none, 1, "Shift+Del"),
                          writableSelection),
              "EditHiddenCut"),
    enabledWhen(command(cmd::editCopy, u"&Copy", M::edit, 1, "Ctrl+C"), hasSelection),
    enabledWhen(command(cmd::editPaste, u"&Paste", M::edit, 1, "Ctrl+V"), canPaste),
    enabledWhen(command(cmd::editSelectAll, u"Select &All", M::edit, 2, "Ctrl+A"), hasText),
    submenu(M::editSelection, "EditSelection", u"&Selection", M::edit, 2),
    command(cmd::editGoToLine, u"Go to Line/Char...", M::edit, 3, "Ctrl+G"),
    submenu(M::editToggleBookmark, "EditToggleBookmark", u"Toggle Bookmark", M::edit, 3),
    submenu(M::editGotoBookmark, "EditGotoBookmark", u"Goto Bookmark", M::edit, 3),
    submenu(M::editFold, "EditFoldSubmenu", u"Fold", M::edit, 3),
    command(cmd::editFoldAllTopFolds, u"Fold All Top Folds", M::editFold, 0),
    command(cmd::editFoldAll, u"Fold All", M::editFold, 0),
    command(cmd::editUnfoldAllTopFolds, u"Unfold All Top Folds", M::editFold, 0),
    command(cmd::editUnfoldAll, u"Unfold All", M::editFold, 0),
    command(cmd::editFoldCurrentTop, u"Fold Current Top", M::editFold, 0),
    command(cmd::editFoldAllHere, u"Fold All Here", M::editFold, 0),
    command(cmd::editFoldTopsHere, u"Fold Tops Here", M::editFold, 0),
    command(cmd::editUnfoldAllHere, u"Unfold All Here", M::editFold, 0),
    command(cmd::editUnfoldTopsHere, u"Unfold Tops Here", M::editFold, 0),
    command(cmd::editClearHighlights, u"Clear Highlights", M::edit, 3, "Ctrl+Shift+M"),
    submenu(M::editAdvanced, "EditAdvancedSubmenu", u"Advanced", M::edit, 3),
    command(cmd::editDeleteLine, u"Delete Entire Line", M::editAdvanced, 0, "Ctrl+Shift+Y"),
    command(cmd::editDeleteToEndOfLine, u"Delete to End of Line", M::editAdvanced, 0, "Ctrl+Shift+Del"),
    command(cmd::editDeleteWordToLeft, u"Delete Word to Left", M::editAdvanced, 0, "Ctrl+Backspace"),
    command(cmd::editDeleteWordToRight, u"Delete Word to Right", M::editAdvanced, 0, "Ctrl+Del"),
    command(cmd::editDuplicateLine, u"Duplicate Line", M::editAdvanced, 0, "Ctrl+D"),
    command(cmd::editHiddenShiftPlusEnter, u"Hidden Shift+Enter", M::editAdvanced, 0, "Shift+Return"),

    submenu(M::search, "SearchMenu", u"&Search", M::bar),
    enabledWhen(command(cmd::searchFind, u"&Find...", M::search, 0, "Ctrl+F"), hasText),
    enabledWhen(command(cmd::searchFindNext, u"Find &Next", M::search, 0, "F3"), hasText),
    enabledWhen(command(cmd::searchReplace, u"&Replace...", M::search, 0, "Ctrl+H"), writableText),
    otherItem(enabledWhen(command(cmd::searchReplace, u"Hidden Replace", M::none, 0, "Ctrl+R"), writableText),
              "HiddenSearchReplace"),
    enabledWhen(command(cmd::searchFindMatchingTag, u"Find &Matching Tag", M::search, 0, "Ctrl+M"), hasText),
    enabledWhen(command(cmd::searchFindPrevious, u"&Previous", M::search, 0, "Shift+F3"), hasText),
    enabledWhen(command(cmd::searchFindInAll, u"Fin&d in All Open Documents...", M::search, 1), hasText),
    command(cmd::searchReplaceAllOpen, u"Replace in &All Open Documents...", M::search, 1),
    command(cmd::viewLastReplaceAllOpenResults, u"&View Last Replace All Open Results", M::search, 1),
    checkable(command(cmd::searchSearchContinues, u"Search continues to &next document", M::search, 2)),
    checkable(command(cmd::searchDisplayContinueMessage, u"Replace displays &continue message", M::search, 2)),
    checkable(command(cmd::searchExcludeWBSource, u"Replace &excludes WB Source document", M::search, 2)),
    command(cmd::clearFindReplaceHistory, u"Clear Find and/or Replace &History", M::search, 2),

    submenu(M::view, "ViewMenu", u"&View", M::bar),
    submenu(M::viewEditor, "ViewEditorSubmenu", u"&Editor", M::view, 0),
    checkable(command(cmd::viewLineNumbers, u"&Line Numbers", M::viewEditor, 0)),
    checkable(command(cmd::optionsWordWrap, u"&Word Wrap", M::viewEditor, 0)),
    checkable(command(cmd::optionsWrapAtMargin, u"Wrap at Right &Margin Line", M::viewEditor, 0)),
    withTip(checkable(command(cmd::viewWrapBookmark, u"Wrap S&ymbol", M::viewEditor, 0)),
            u"Toggle whether a special symbol is drawn in the gutter for each line that has word-wrap breaks."),
    checkable(command(cmd::viewSplitView, u"&Split View", M::viewEditor, 1, "F10")),
    checkable(command(cmd::viewHorzSplit, u"H&orizontal Split View", M::viewEditor, 1)),
    checkable(command(cmd::viewMultiLineTabs, u"M&ulti-line Document Tabs", M::viewEditor, 1)),
    checkable(command(cmd::viewEditorMainTabs, u"Top &Tabs", M::viewEditor, 1)),
    checkable(command(cmd::viewRightMargin, u"&Right Margin Line", M::viewEditor, 2)),
    checkable(command(cmd::viewFoldBar, u"Code &Folding Gutter Bar", M::viewEditor, 2)),
    checkable(command(cmd::viewBookmarkGutter, u"&Bookmark Gutter Bar", M::viewEditor, 2)),
    checkable(command(cmd::viewAllGutterBars, u"&All Gutter Bars", M::viewEditor, 2)),
    command(cmd::viewGutter, u"Show/Hide Gutter", M::viewEditor, 2),
    checkable(command(cmd::lineHighlightButton, u"Message Line &Highlighting", M::viewEditor, 2)),
    checkable(command(cmd::viewFullScreen, u"&Full Screen", M::view, 0, "F11")),
    command(cmd::viewNextDocument, u"Ne&xt Document", M::view, 1, "Ctrl+Tab"),
    command(cmd::viewPreviousDocument, u"&Previous Document", M::view, 1, "Ctrl+Shift+Tab"),
    command(cmd::viewFirstDocument, u"Fi&rst Document", M::view, 1),
    command(cmd::viewLastDocument, u"&Last Document", M::view, 1),
    command(cmd::viewNextMessage, u"&Next Message", M::view, 2, "Alt+Down"),
    command(cmd::viewPreviousMessage, u"Previ&ous Message", M::view, 2, "Alt+Up"),
    command(cmd::viewNextResultsPage, u"Next Results Window Tab", M::view, 2, "Alt+Right"),
    command(cmd::viewPreviousResultsPage, u"Previous Results Window Tab", M::view, 2, "Alt+Left"),
    submenu(M::viewToolbars, "ViewToolbarsSubmenu", u"&Toolbars", M::view, 3),
    checkable(command(cmd::viewToolbarsLockToolbars, u"Loc&k", M::viewToolbars, 0)),
    checkable(command(cmd::viewToolbarsEditor, u"&Editor", M::viewToolbars, 1)),
    checkable(command(cmd::viewToolbarsFile, u"&File", M::viewToolbars, 1)),
    checkable(command(cmd::viewToolbarsMain, u"&Main", M::viewToolbars, 1)),
    checkable(command(cmd::viewToolbarsAll, u"&All", M::viewToolbars, 2)),
    checkable(command(cmd::viewToolbarsNone, u"&None", M::viewToolbars, 2)),
    submenu(M::viewWindows, "ViewWindowsSubmenu", u"&Windows", M::view, 3),
    checkable(command(cmd::viewMessage, u"&Message", M::viewWindows, 0)),
    checkable(command(cmd::viewWindowsResults, u"Re&sults", M::viewWindows, 0, "F9")),
    command(cmd::viewFocusResultsWindow, u"Results (w/&Keyboard Focus)", M::viewWindows, 0, "Shift+F9"),
    checkable(command(cmd::viewStructure, u"&Document Structure", M::viewWindows, 0)),
    submenu(M::viewResultsTabs, "ViewWindowsResultsWindowTabs", u"Results Window &Tabs", M::viewWindows, 0),
    checkable(command(cmd::viewResultsPagesWarnings, u"&Warnings", M::viewResultsTabs, 0)),
    checkable(command(cmd::viewResultsPagesLine, u"&Line", M::viewResultsTabs, 0)),
    checkable(command(cmd::viewResultsPagesGrouped, u"&Grouped", M::viewResultsTabs, 0)),
    checkable(command(cmd::viewResultsPagesAccessibility, u"&Accessibility", M::viewResultsTabs, 0)),
    checkable(command(cmd::viewResultsPagesStyles, u"C&SS", M::viewResultsTabs, 0)),
    checkable(command(cmd::viewResultsPagesLinks, u"Li&nks", M::viewResultsTabs, 0)),
    checkable(command(cmd::viewResultsPagesStructure, u"St&ructure", M::viewResultsTabs, 0)),
    checkable(command(cmd::viewResultsPagesScratch, u"S&cratch", M::viewResultsTabs, 0)),
    command(cmd::viewResultsTabsAll, u"All &Tabs", M::viewResultsTabs, 1),
    checkable(command(cmd::viewOpenDocuments, u"&Open Documents", M::viewWindows, 1)),
    checkable(command(cmd::viewShell1, u"Shell &1", M::viewWindows, 1, "Alt+F9")),
    checkable(command(cmd::viewShell2, u"Shell &2", M::viewWindows, 1)),
    checkable(command(cmd::viewWebBrowser, u"&Web Browser", M::viewWindows, 1, "F8")),
    command(cmd::viewRefreshShellWindows, u"Refresh Shell Windows", M::view, 3, "F5"),
    command(cmd::viewExternal, u"View with Browser/Extern&al Viewer", M::view, 3, "Alt+F8"),
    command(cmd::viewValidationLog, u"&View Validation Log", M::view, 3),
    command(cmd::viewRefreshMainWindow, u"Refresh Main Window", M::view, 3),
    submenu(M::viewMenus, "ViewMenusSubmenu", u"&Menus", M::view, 3),
    checkable(command(cmd::viewMenusDragAndDrop, u"&Drag and Drop", M::viewMenus, 0)),
    checkable(command(cmd::viewMenusTags, u"&Tags", M::viewMenus, 0)),
    checkable(command(cmd::viewMenusDynamicHelp, u"Dynamic &Help", M::viewMenus, 0)),
    submenu(M::viewOther, "ViewOtherSubmenu", u"Ot&her", M::view, 3),
    checkable(command(cmd::viewLinkInfoPanel, u"Lin&k Information Panel", M::viewOther, 0)),
    withTip(checkable(command(cmd::viewStatusBar, u"Status &Bar", M::viewOther, 0)),
            u"Toggle whether the status bar is visible."),
    submenu(M::viewOtherStyle, "ViewOtherStyleThemeSubmenu", u"&Style / Theme", M::viewOther, 1),
    checkable(command(cmd::viewStyleNormal, u"&Normal / Light", M::viewOtherStyle, 0)),
    checkable(command(cmd::viewStyleDark, u"&Dark (BETA)", M::viewOtherStyle, 0)),
    checkable(command(cmd::viewStyleSlateGray, u"&Slate Gray (BETA)", M::viewOtherStyle, 0)),
    checkable(command(cmd::viewStyleGlow, u"&Glow (BETA)", M::viewOtherStyle, 0)),
    checkable(command(cmd::viewOtherWBControls, u"Integrated &Web Browser Controls", M::viewOther, 0)),

    submenu(M::tags, "TagsMenu", u"T&ags", M::bar),
    command(cmd::tagsBold, u"&Bold", M::tags, 0, "Ctrl+B"),
    command(cmd::tagsItalic, u"&Italic", M::tags, 0, "Ctrl+I"),
    command(cmd::tagsParagraph, u"p", M::tags, 0, "Alt+P"),
    command(cmd::tagsBlockquote, u"blockquote", M::tags, 0, "Alt+Q"),
    command(cmd::tagsA, u"&a", M::tags, 0, "Ctrl+Shift+A"),
    command(cmd::tagsBreak, u"br", M::tags, 0, "Alt+B"),
    command(cmd::tagsBreakAndNewline, u"br+Ne&wline", M::tags, 0, "Ctrl+Return"),
    command(cmd::tagsHorizontalRule, u"hr", M::tags, 0, "Alt+R"),
    command(cmd::tagsComment, u"<!-- -->", M::tags, 0, "Alt+M"),
    command(cmd::tagsStartTag, u"&Start Tag <>", M::tags, 0, "Alt+,"),
    command(cmd::tagsEndTag, u"E&nd Tag </>", M::tags, 0, "Alt+."),
    command(cmd::tagsHTML5, u"HTML5 &DOCTYPE", M::tags, 0),
    command(cmd::tagsColor, u"Insert &Color", M::tags, 0, "Alt+I"),
    submenu(M::tagsEntities, "TagsEntitiesSubmenu", u"&Entities", M::tags),
    command(cmd::tagsEntitiesSpace, u"&Non-breaking Space", M::tagsEntities, 0, "Alt+Shift+N"),
    command(cmd::tagsEntitiesDoubleQuote, u"&Double Quote", M::tagsEntities, 0, "Alt+Shift+'"),
    command(cmd::tagsEntitiesLessThan, u"&Less Than", M::tagsEntities, 0, "Alt+Shift+,"),
    command(cmd::tagsEntitiesGreaterThan, u"&Greater Than", M::tagsEntities, 0, "Alt+Shift+."),
    command(cmd::tagsEntitiesAmpersand, u"&Ampersand", M::tagsEntities, 0, "Alt+Shift+7"),
    command(cmd::tagsEntitiesCopyright, u"&Copyright", M::tagsEntities, 0, "Alt+Shift+C"),
    command(cmd::tagsEntitiesTrademark, u"&Trademark", M::tagsEntities, 0, "Alt+Shift+T"),
    submenu(M::tagsDates, "TagsInsertTimeDateSubmenu", u"Insert Time&/Date", M::tags),
    command(cmd::tagsDateTimeSetFormat, u"Cu&stomize Time/Date Formats for Above Formats...", M::tagsDates, 0),
    // The element items of these submenus come from the Tags menu's tables (tag_commands.cpp).
    submenu(M::tagsHeadings, "TagsHeadingsSubmenu", u"Headings", M::tags),
    submenu(M::tagsForms, "TagsFormsSubmenu", u"Forms", M::tags),
    submenu(M::tagsFrames, "TagsFramesSubmenu", u"Frames", M::tags),
    submenu(M::tagsLists, "TagsListsSubmenu", u"Lists", M::tags),
    submenu(M::tagsMedia, "TagsMediaSubmenu", u"Media Embedding", M::tags),
    submenu(M::tagsStructural, "TagsStructuralSubmenu", u"Structural", M::tags),
    submenu(M::tagsTables, "TagsTablesSubmenu", u"Tables", M::tags),
    submenu(M::tagsText, "TagsTextSubmenu", u"Text Formatting", M::tags),
    submenu(M::tagsMeta, "TagsMetaSubmenu", u"Meta Tags", M::tags),
    command(cmd::tagsInsertAutoEndTag, u"Insert Aut&o End Tag", M::tags, 1, "Ctrl+."),
    command(cmd::tagsRepeatLast, u"Repeat Last", M::tags, 1, "F4"),
    command(cmd::hiddenRepeatLastForShiftSupport, u"Hidden Repeat Last for Shift Support", M::none, 0, "Shift+F4"),

    submenu(M::validate, "ValidateMenu", u"&Validate", M::bar),
    enabledWhen(command(cmd::validateIt, u"Validate &Current Document", M::validate, 0, "F6"), hasText),
    command(cmd::toolsValidateAll, u"Validate &All Open Documents", M::validate, 0, "Alt+F6"),
    enabledWhen(command(cmd::toolsValidateWithBatchWizard, u"Validate with Batch &Wizard", M::validate, 0, "Shift+F2"),
                hasText),
    command(cmd::toolsValidateAllWithBatchWizard, u"Validate All with Batch Wi&zard", M::validate, 0, "Alt+F2"),

    submenu(M::tools, "ToolsMenu", u"&Tools", M::bar),
    enabledWhen(command(cmd::toolsLowercase, u"Quick &Lowercase Tags", M::tools, 0, "Ctrl+F6"), writableText),
    enabledWhen(command(cmd::toolsUppercase, u"Quick &Uppercase Tags", M::tools, 0), writableText),
    enabledWhen(command(cmd::toolsStrip, u"Quick &Remove Tags/Extract Text", M::tools, 0, "Ctrl+F8"), writableText),
    enabledWhen(command(cmd::toolsQuote, u"Quick &Quote Attribute Values", M::tools, 0, "Ctrl+F10"), writableText),
    enabledWhen(command(cmd::toolsTemplate, u"&Template", M::tools, 0, "Ctrl+F7"), writableText),
    enabledWhen(command(cmd::toolsTidy, u"Pretty Print/Fix Dialog...", M::tools, 1, "Ctrl+F11"), writableText),
    enabledWhen(command(cmd::toolsTidyNoDialog, u"Pretty Print/Fix", M::tools, 1, "Ctrl+F12"), writableText),
    submenu(M::toolsTidyProfiles, "ToolsTidyProfilesSubmenu", u"Select Current Profile", M::tools, 1),
    command(cmd::toolsConvert, u"&Convert Text File Format...", M::tools, 2, "Ctrl+F9"),
    command(cmd::toolsToolsOptions, u"Tools &Options...", M::tools, 2),
    enabledWhen(command(cmd::editWithUltraEdit, u"Edit with UEStudio/UltraEdit", M::tools, 3), hasText),
    command(cmd::toolsBatchWizard, u"&Batch Wizard", M::tools, 0, "F2"),
    command(cmd::toolsHelp, u"&Help with Tools", M::tools, 3),
    enabledWhen(command(cmd::toolsSpellCheck, u"S&pell Check...", M::tools, 1, "F7"), writableText),
    command(cmd::toolsSpellCheckAll, u"Spell Check All...", M::tools, 1, "Shift+F7"),

    submenu(M::options, "OptionsMenu", u"&Options", M::bar),
    command(cmd::optionsEditor, u"&Editor Options...", M::options, 0, "Ctrl+F3"),
    submenu(M::optionsCheckers, "OptionsZazuverivEngineOptions", u"&Vizavodod Uzazaz Options", M::options),
    checkable(command(cmd::validateDisplayResultsMessage, u"&Display 'Validate All' Results Message",
                      M::optionsCheckers, 0)),
    command(cmd::checkerOptions, u"Vizavodod Uzazaz &Options...", M::optionsCheckers, 1, "Ctrl+F4"),
    submenu(M::optionsConfiguration, "OptionsHTMLConfigurationEditor", u"C&onfiguration Editor", M::options),
    command(cmd::configurationEdit, u"&Edit Configuration...", M::optionsConfiguration, 0, "Ctrl+F5"),
    command(cmd::configurationLoad, u"&Load...", M::optionsConfiguration, 1, "Ctrl+Alt+Shift+L"),
    command(cmd::configurationSave, u"&Save", M::optionsConfiguration, 1),
    command(cmd::configurationSaveAs, u"Save &As...", M::optionsConfiguration, 1),
    checkable(command(cmd::configurationShowAdvanced, u"Show Advanced Options", M::optionsConfiguration, 2)),
    command(cmd::configurationExportPrograms, u"Export programs to file", M::optionsConfiguration, 2),
    command(cmd::configurationImportPrograms, u"Import programs from file", M::optionsConfiguration, 2),
    submenu(M::optionsConfigurationFiles, "OptionsConfigurationFilesSubmenu", u"Edit Configuration &Files",
            M::options),
    command(cmd::editTidyProfiles, u"&HTML Tidy Profiles", M::optionsConfigurationFiles, 0),
    command(cmd::editLinkCheckerConfig, u"&Link Checker", M::optionsConfigurationFiles, 0),
    otherItem(checkable(command(cmd::optionsWordWrap, u"&Word Wrap", M::options, 0)), "OptionsWordWrap2"),
    otherItem(checkable(command(cmd::optionsWrapAtMargin, u"Wrap at Right &Margin Line", M::options, 0)),
              "OptionsWrapAtMargin2"),
    checkable(command(cmd::optionsSyntaxHighlighting, u"&Syntax Highlighting", M::options, 0)),
    checkable(command(cmd::optionsOfflineMode, u"O&ffline Mode", M::options, 0)),
    checkable(command(cmd::optionsLiveSpell, u"Live Spelling", M::options, 0)),
    command(cmd::optionsSpellChecker, u"S&pelling Options...", M::options, 0),

    submenu(M::optionsLogging, "OptionsLoggingSubmenu", u"&Logging", M::options, 3),
    checkable(command(cmd::optionsLoggingEnable, u"&Enable Logging", M::optionsLogging, 0, "Alt+F5")),
    command(cmd::optionsLoggingView, u"&View Log", M::optionsLogging, 0),
    command(cmd::optionsLoggingDelete, u"&Delete Log", M::optionsLogging, 0),

    submenu(M::dragAndDrop, "DragAndDropMenu", u"&Drag and Drop", M::bar),
    checkable(command(cmd::dragDropViewWindow, u"Vie&w Drag and Drop Window Icon", M::dragAndDrop, 0)),
    checkable(command(cmd::dragDropUseTool, u"Use Selected &Tool on Dropped Files", M::dragAndDrop, 0)),
    checkable(command(cmd::dragDropUseValidator, u"Use &Zazuveriv on Dropped Files", M::dragAndDrop, 0, "Ctrl+F2")),
    command(cmd::dragDropOptions, u"&Drag and Drop Options...", M::dragAndDrop, 1),
    withTip(command(cmd::revalidateLastDocument, u"&Revalidate Last Document", M::dragAndDrop, 2, "F12"),
            u"Revalidate the last document as if the Drag and Drop Window was used to validate it (classic style). "
            u"(F12)"),

    submenu(M::help, "HelpMenu", u"&Help", M::bar),
    command(cmd::helpContents, u"&Help", M::help, 0, "Ctrl+F1"),
    command(cmd::helpOnline, u"&Online Help", M::help, 0),
    command(cmd::linksHomePage, u"Ho&me Page", M::help, 0),
    command(cmd::helpStartupTips, u"Startup &Tips", M::help, 0),
    submenu(M::helpLinks, "HelpLinksSubmenu", u"&Links", M::help, 0),
    command(cmd::linksRecommendedResources, u"&Recommended Resources", M::helpLinks, 0),
    command(cmd::linksSupportForum, u"Support &Forum", M::helpLinks, 0),
    command(cmd::linksSupport, u"&Support Page", M::helpLinks, 0),
    command(cmd::linksWhatsNew, u"What's &New?", M::helpLinks, 0),
    withTip(command(cmd::helpCheckVersion, u"Check for &Updates", M::help, 1),
            u"Use to check to see if you are using the latest version of this product."),
    withTip(command(cmd::copyProgramInfoToClipboard, u"Copy Program Info to Clipboard", M::help, 1),
            u"Copy program version information and more to clipboard (for sending to Tarnwick Works)."),
    command(cmd::helpAboutQNB, u"&About Brindle", M::help, 2),
    // The menu bar's Dynamic Help button (dynamicHelpButtonName) runs it.
    command(cmd::openDynamicHelp, u"Dynamic Help", M::none, 0, "F1"),
});

// Each command has one row (its other items aside, which follow that row): checked as the table is compiled.
static_assert(ui::commandsAreUnique(std::span<const CommandSpec>(table)),
              "two rows of the command table have the same id");

// Rules for items known by object name, mostly ones that have no row in the command table, such as
// the editor popup's entries and the indent buttons. "TagsMenu" does have a row, but that row
// carries no rule, so the whole Tags menu gets its condition here. Reusing the functions from
// above keeps a popup entry in step with its menu item: "EditorPopupCut" and cmd::editCut both ask
// writableSelection. The names are plain strings that the compiler does not compare with anything,
// so renaming an item means changing its entry here by hand.
constexpr auto itemRules = std::to_array<ItemRule>({
    {"EditorPopupCut", writableSelection},
    {"EditorPopupCopy", hasSelection},
    {"EditorPopupSelection", hasSelection},
    {"EditorPopupReload", canReload},
    {"IndentBtn", writable},
    {"UnindentBtn", writable},
    {"TagsMenu", writable},
});

// Holds the id, the caption and the object name of a toolbar. The id is what ties buttons to it: a
// toolbar added here stays without entries in the button table until rows there carry its
// ToolbarId.
constexpr auto toolbars = std::to_array<ToolbarSpec>({
    {ToolbarId::main, u"Main", "MainToolbarSPX"},
    {ToolbarId::file, u"File", "FileToolbarSPX"},
    {ToolbarId::editor, u"Editor", "EditorToolbarSPX"},
});

// Shared by the two Validate buttons so that their wording cannot drift apart. The "(F6)" is part
// of the text and is not taken from the shortcut in the row of cmd::validateIt: if that key
// changes, this string has to be changed as well.
constexpr std::u16string_view validateTip = u"Validate (check syntax) current document. (F6)";

// A row gives the toolbar, object name, caption, command, tip and, for a button with a menu, the
// menu to drop down. An empty tip {} means that the row has no tip text of its own. The menu may
// be one that a submenu row also opens, as M::fileTemplates is for New, or one that no row of the
// command table opens, such as M::fileOpenDropDown. A button holds no enable rule, only the
// command id: "FileSaveBtn" names cmd::fileSave, and the rule writable stands in that command's
// row. Two buttons may run the same command, but under different object names.
constexpr auto buttons = std::to_array<ButtonSpec>({
    {ToolbarId::main, "ValidateBigBtn", u"Validate", cmd::validateIt, validateTip, MenuId::validate},
    {ToolbarId::main, "TidyBtn", u"Pretty Print and Fix", cmd::toolsTidy, {}, MenuId::toolsTidyDropDown},
    {ToolbarId::file, "FileNewBtn", u"New", cmd::fileNew, {}, MenuId::fileTemplates},
    {ToolbarId::file, "FileOpenBtn", u"Open", cmd::fileOpen, {}, MenuId::fileOpenDropDown},
    {ToolbarId::file, "FileSaveBtn", u"Save", cmd::fileSave, {}},
    {ToolbarId::file, "FileSaveAllBtn", u"Save All", cmd::fileSaveAll, {}},
    {ToolbarId::file, "FileCloseBtn", u"Close", cmd::fileClose, {}},
    {ToolbarId::file, "HelpContentsBtn", u"Help", cmd::helpContents, {}},
    {ToolbarId::editor, "EditUndoBtn", u"Undo", cmd::editUndo, {}},
    {ToolbarId::editor, "EditRedoBtn", u"Redo", cmd::editRedo, {}},
    {ToolbarId::editor, "EditCutBtn", u"Cut", cmd::editCut, {}},
    {ToolbarId::editor, "EditCopyBtn", u"Copy", cmd::editCopy, {}},
    {ToolbarId::editor, "EditPasteBtn", u"Paste", cmd::editPaste, {}},
    {ToolbarId::editor, "SearchFindBtn", u"Find", cmd::searchFind, {}},
    {ToolbarId::editor, "ValidateBtn", u"Validate", cmd::validateIt, validateTip},
});

} // namespace

// Takes the snapshot that the enable rules read. It holds plain values, so it does not follow
// later changes: after an edit, a save or a switch of document a new one has to be made. current
// may be null when no document is open, but the pointers in documents may not, since they are
// followed without a test. Whether current is also among the documents is not checked.
CommandContext commandContext(std::span<fileinfoclass *const> documents, const fileinfoclass *current, bool hasText,
                              bool selection, bool shiftHeld) {
  // The starting values matter: the loop below reads anyModified before it has been written, so
  // CommandContext has to begin with it false. Fields that are not assigned in this function keep
  // their starting values too.
  CommandContext context;
  // The null test comes first, so isEditable is not called without a document. With none current
  // the result is false, which turns off Save, Cut and the Tags menu through their rules.
  context.writable = current != nullptr && current->isEditable();
  // Calls the function that takes a document, not the enable rule of the same name, because the
  // argument is a fileinfoclass. The null test again has to stand before the dereference.
  context.canReload = current != nullptr && canReload(*current);
  // Gathers over all documents, not just the current one, because Save All concerns them all. With
  // one unmodified and then one modified document, the value goes from false to true; from there
  // on || skips the isModified call and the value stays true. An empty span leaves the starting
  // value.
  for (const fileinfoclass *document : documents) context.anyModified = context.anyModified || document->isModified();
  // Kept apart from anyModified, although someDocumentModified accepts either: holding Shift
  // offers Save All even when no document was modified, and the snapshot still tells the two cases
  // apart.
  context.shiftHeld = shiftHeld;
  // Taken as the caller gives it and not compared with current. A caller without a document
  // therefore has to pass false, or the rules that ask only for text, such as the one for Find,
  // would say yes.
  context.hasText = hasText;
  // Also taken unchecked. Copy depends on this value alone, while Cut is still held back by
  // writable when no document is current.
  context.selection = selection;
  // canUndo, canRedo, clipboardText and pasteFailures have not been assigned here. The rules for
  // Undo, Redo and Paste read them, so whoever asks those rules has to set the fields on the
  // returned object first.
  return context;
}

// The span refers to the constant table itself and copies nothing. It can be kept for as long as
// the program runs, and its rows come in the order they are written above, main rows before their
// other items.
std::span<const CommandSpec> commandTable() { return table; }

// Gives the hint as a view, not as a string of its own, so the caller does not own the characters.
std::u16string_view buttonHint(const ButtonSpec &button) {
  // The command table goes along because the button itself stores only a command id and perhaps an
  // empty tip; the caption, tip and shortcut of the command stand in its row.
  return ui::buttonHint(std::span<const CommandSpec>(table), button);
}

// The pointer leads into the constant table: it must not be deleted, it stays valid while the
// program runs, and the row behind it cannot be changed through it.
const CommandSpec *findCommand(std::string_view name) {
  return ui::findCommandRow(std::span<const CommandSpec>(table), name);
}

// Goes by the id's name rather than by a search of its own, so both overloads give the same row
// for the same command, and a change to the search by name applies here too.
const CommandSpec *findCommand(CommandId id) { return findCommand(id.name); }

// These rules are separate from those in the command rows, so code that updates enabled states has
// to go through both tables to cover the popup entries and the indent buttons.
std::span<const ItemRule> itemRuleTable() { return itemRules; }
// The order is main, file, editor, as written in the table.
std::span<const ToolbarSpec> toolbarTable() { return toolbars; }
// Buttons of one toolbar stand together and in sequence, but the toolbar is told by the row's
// ToolbarId, not by its position.
std::span<const ButtonSpec> buttonTable() { return buttons; }

} // namespace mainwin
