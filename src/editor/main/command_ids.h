/*
 * Gives commands compile-time identities that are compared by their text. CommandId wraps a view
 * of a string literal, and the cmd namespace holds one constant for each command. Being inline
 * constexpr, a constant is a single object across all the sources that include it and can be used
 * in constant expressions. The compiler checks the spelling of a constant but not the string
 * inside it, nor that two strings differ. A changed string therefore still builds, while whatever
 * looks the menu item up by its old text no longer finds it.
 */
#pragma once
// The main window's command ids. A command is known by one typed constant; the window's actions, its handlers, the
// command table and the tests name it through that constant, so a renamed command is renamed everywhere or the build
// fails. The name inside is the object name of the command's menu item (what scripts and tests find it by).
#include <compare>
#include <string_view>

namespace mainwin {

// A small value to be passed by copy: it holds just a view. It is an aggregate, so braces around a
// name are enough to make one, and a default-made CommandId has an empty name.
struct CommandId {
  // Does not own its characters. The constants below point at literals, which live as long as the
  // program; an id made from a temporary string would be left dangling.
  std::string_view name;
  // Compares the characters, not the addresses, so an id built from text read at run time equals
  // the constant with the same text. Case counts: "filenew" is not fileNew.
  constexpr bool operator==(const CommandId &) const = default;
  // Orders by the text, which lets ids be keys of a sorted map or be searched in a sorted table.
  // EditCopy comes before EditCut because 'o' is less than 'u'. This is not the order of the
  // constants below.
  constexpr auto operator<=>(const CommandId &) const = default;
  // True for a default-made id, which can stand for no command. None of the constants in cmd is
  // empty.
  constexpr bool empty() const { return name.empty(); }
};

namespace cmd {
// File.
inline constexpr CommandId fileNew{"FileNew"};
// In the File group each string is the constant's name with a capital first letter. Other groups
// have exceptions, so do not derive one from the other in code.
inline constexpr CommandId fileOpen{"FileOpen"};
inline constexpr CommandId fileOpenWithEncoding{"FileOpenWithEncoding"};
inline constexpr CommandId fileOpenFromTheWeb{"FileOpenFromTheWeb"};
inline constexpr CommandId fileReload{"FileReload"};
inline constexpr CommandId fileReloadAll{"FileReloadAll"};
inline constexpr CommandId fileSave{"FileSave"};
inline constexpr CommandId fileSaveWithEncoding{"FileSaveWithEncoding"};
inline constexpr CommandId fileSaveAs{"FileSaveAs"};
inline constexpr CommandId fileSaveCopy{"FileSaveCopy"};
inline constexpr CommandId fileSaveAll{"FileSaveAll"};
inline constexpr CommandId fileClose{"FileClose"};
inline constexpr CommandId fileCloseAll{"FileCloseAll"};
inline constexpr CommandId fileCloseComplete{"FileCloseComplete"};
inline constexpr CommandId filePrint{"FilePrint"};
inline constexpr CommandId filePrintPreview{"FilePrintPreview"};
inline constexpr CommandId filePrintHiddenText{"FilePrintHiddenText"};
inline constexpr CommandId filePrintLineNumbers{"FilePrintLineNumbers"};
inline constexpr CommandId filePrintSpecialChars{"FilePrintSpecialChars"};
inline constexpr CommandId filePageSetup{"FilePageSetup"};
inline constexpr CommandId filePrinterSetup{"FilePrinterSetup"};
inline constexpr CommandId fileExit{"FileExit"};
inline constexpr CommandId fileCopyPathToClipboard{"FileCopyPathToClipboard"};
inline constexpr CommandId fileOpenFileLocation{"FileOpenFileLocation"};
// Edit.
inline constexpr CommandId editUndo{"EditUndo"};
inline constexpr CommandId editRedo{"EditRedo"};
inline constexpr CommandId editCut{"EditCut"};
inline constexpr CommandId editCopy{"EditCopy"};
inline constexpr CommandId editPaste{"EditPaste"};
inline constexpr CommandId editSelectAll{"EditSelectAll"};
inline constexpr CommandId editUndoLastMajorChange{"EditUndoLastMajorChange"};
inline constexpr CommandId editRedoLastMajorChange{"EditRedoLastMajorChange"};
inline constexpr CommandId editGoToLine{"EditGoToLine"};
// The strings of the fold commands carry an extra "Fold" after "Edit", which the constants leave
// out. Thus editFoldAll is "EditFoldFoldAll" and editUnfoldAll is "EditFoldUnfoldAll"; a text
// search for "EditFoldAll" finds neither.
inline constexpr CommandId editFoldAllTopFolds{"EditFoldFoldAllTopFolds"};
inline constexpr CommandId editFoldAll{"EditFoldFoldAll"};
inline constexpr CommandId editUnfoldAllTopFolds{"EditFoldUnfoldAllTopFolds"};
inline constexpr CommandId editUnfoldAll{"EditFoldUnfoldAll"};
// The "Here" commands and this one have strings close to those of the whole-document pair above.
// Check the ending when wiring a handler: "EditFoldFoldAll" and "EditFoldFoldAllHere" are
// different commands.
inline constexpr CommandId editFoldCurrentTop{"EditFoldFoldCurrentTop"};
inline constexpr CommandId editFoldAllHere{"EditFoldFoldAllHere"};
inline constexpr CommandId editFoldTopsHere{"EditFoldFoldTopsHere"};
inline constexpr CommandId editUnfoldAllHere{"EditFoldUnfoldAllHere"};
inline constexpr CommandId editUnfoldTopsHere{"EditFoldUnfoldTopsHere"};
inline constexpr CommandId editClearHighlights{"EditClearHighlights"};
inline constexpr CommandId editDeleteLine{"EditDeleteLine"};
inline constexpr CommandId editDeleteToEndOfLine{"EditDeleteToEndOfLine"};
inline constexpr CommandId editDeleteWordToLeft{"EditDeleteWordToLeft"};
inline constexpr CommandId editDeleteWordToRight{"EditDeleteWordToRight"};
inline constexpr CommandId editDuplicateLine{"EditDuplicateLine"};
inline constexpr CommandId editHiddenShiftPlusEnter{"EditHiddenShiftPlusEnter"};
// Search.
inline constexpr CommandId searchFind{"SearchFind"};
inline constexpr CommandId searchFindNext{"SearchFindNext"};
inline constexpr CommandId searchReplace{"SearchReplace"};
inline constexpr CommandId searchFindMatchingTag{"SearchFindMatchingTag"};
inline constexpr CommandId searchFindPrevious{"SearchFindPrevious"};
inline constexpr CommandId searchFindInAll{"SearchFindInAll"};
inline constexpr CommandId searchReplaceAllOpen{"SearchReplaceAllOpen"};
// Listed with the search commands, though its string starts with "View". The groups here are for
// reading only; nothing in an id records its group.
inline constexpr CommandId viewLastReplaceAllOpenResults{"ViewLastReplaceAllOpenResults"};
inline constexpr CommandId searchSearchContinues{"SearchSearchContinues"};
inline constexpr CommandId searchDisplayContinueMessage{"SearchDisplayContinueMessage"};
inline constexpr CommandId searchExcludeWBSource{"SearchExcludeWBSource"};
// Has no group prefix in either name, so code that sorts commands by prefix would not place it
// under Search.
inline constexpr CommandId clearFindReplaceHistory{"ClearFindReplaceHistory"};
// View.
inline constexpr CommandId viewLineNumbers{"ViewLineNumbers"};
// One of three ids in this group whose strings start with "Options", with optionsWrapAtMargin and
// optionsSyntaxHighlighting. Renaming them to match the group would change the text their menu
// items are found by.
inline constexpr CommandId optionsWordWrap{"OptionsWordWrap"};
inline constexpr CommandId viewSplitView{"ViewSplitView"};
inline constexpr CommandId viewHorzSplit{"ViewHorzSplit"};
inline constexpr CommandId viewFullScreen{"ViewFullScreen"};
inline constexpr CommandId viewNextDocument{"ViewNextDocument"};
inline constexpr CommandId viewPreviousDocument{"ViewPreviousDocument"};
inline constexpr CommandId viewFirstDocument{"ViewFirstDocument"};
// The string does not follow its neighbours: the first, next and previous document commands use
// "View" names, but this one is "LastTabBtn". Look it up by that text.
inline constexpr CommandId viewLastDocument{"LastTabBtn"};
inline constexpr CommandId viewMultiLineTabs{"ViewMultiLineTabs"};
inline constexpr CommandId viewOpenDocuments{"ViewOpenDocuments"};
inline constexpr CommandId viewNextMessage{"ViewNextMessage"};
inline constexpr CommandId viewPreviousMessage{"ViewPreviousMessage"};
inline constexpr CommandId viewMessage{"ViewMessage"};
inline constexpr CommandId viewResultsTabsAll{"ViewResultsTabsAll"};
inline constexpr CommandId viewResultsPagesWarnings{"ViewResultsPagesWarnings"};
inline constexpr CommandId viewResultsPagesLine{"ViewResultsPagesLine"};
inline constexpr CommandId viewResultsPagesGrouped{"ViewResultsPagesGrouped"};
inline constexpr CommandId viewResultsPagesAccessibility{"ViewResultsPagesAccessibility"};
inline constexpr CommandId viewResultsPagesStyles{"ViewResultsPagesStyles"};
inline constexpr CommandId viewResultsPagesLinks{"ViewResultsPagesLinks"};
inline constexpr CommandId viewResultsPagesStructure{"ViewResultsPagesStructure"};
inline constexpr CommandId viewResultsPagesScratch{"ViewResultsPagesScratch"};
inline constexpr CommandId viewNextResultsPage{"ViewNextResultsPage"};
inline constexpr CommandId viewPreviousResultsPage{"ViewPreviousResultsPage"};
inline constexpr CommandId viewWindowsResults{"ViewWindowsResults"};
inline constexpr CommandId viewFocusResultsWindow{"ViewFocusResultsWindow"};
inline constexpr CommandId viewStructure{"ViewStructure"};
inline constexpr CommandId viewEditorMainTabs{"ViewEditorMainTabs"};
inline constexpr CommandId viewWrapBookmark{"ViewWrapBookmark"};
inline constexpr CommandId optionsWrapAtMargin{"OptionsWrapAtMargin"};
inline constexpr CommandId optionsSyntaxHighlighting{"OptionsSyntaxHighlighting"};
inline constexpr CommandId viewLinkInfoPanel{"ViewLinkInfoPanel"};
inline constexpr CommandId viewRefreshMainWindow{"ViewRefreshMainWindow"};
inline constexpr CommandId viewRightMargin{"ViewRightMargin"};
inline constexpr CommandId viewFoldBar{"ViewFoldBar"};
inline constexpr CommandId viewBookmarkGutter{"ViewBookmarkGutter"};
inline constexpr CommandId viewAllGutterBars{"ViewAllGutterBars"};
inline constexpr CommandId viewGutter{"ViewGutter"};
inline constexpr CommandId lineHighlightButton{"LineHighlightButton"};
inline constexpr CommandId viewToolbarsLockToolbars{"ViewToolbarsLockToolbars"};
inline constexpr CommandId viewStatusBar{"ViewStatusBar"};
inline constexpr CommandId viewToolbarsMain{"ViewToolbarsMain"};
inline constexpr CommandId viewToolbarsFile{"ViewToolbarsFile"};
inline constexpr CommandId viewToolbarsEditor{"ViewToolbarsEditor"};
inline constexpr CommandId viewToolbarsAll{"ViewToolbarsAll"};
inline constexpr CommandId viewToolbarsNone{"ViewToolbarsNone"};
inline constexpr CommandId viewWebBrowser{"ViewWebBrowser"};
inline constexpr CommandId viewOtherWBControls{"ViewOtherWBControls"};
inline constexpr CommandId viewShell1{"ViewShell1"};
inline constexpr CommandId viewShell2{"ViewShell2"};
inline constexpr CommandId viewRefreshShellWindows{"ViewRefreshShellWindows"};
inline constexpr CommandId viewStyleNormal{"ViewStyleNormal"};
inline constexpr CommandId viewStyleDark{"ViewStyleDark"};
inline constexpr CommandId viewStyleSlateGray{"ViewStyleSlateGray"};
inline constexpr CommandId viewStyleGlow{"ViewStyleGlow"};
inline constexpr CommandId viewMenusDragAndDrop{"ViewMenusDragAndDrop"};
// The constant is plural and the string singular, "ViewMenusTag". The difference has to stay as
// long as the menu item bears that name.
inline constexpr CommandId viewMenusTags{"ViewMenusTag"};
inline constexpr CommandId viewMenusDynamicHelp{"ViewMenusDynamicHelp"};
// Tags.
inline constexpr CommandId tagsBold{"TagsBold"};
inline constexpr CommandId tagsItalic{"TagsItalic"};
inline constexpr CommandId tagsParagraph{"TagsParagraph"};
inline constexpr CommandId tagsBlockquote{"TagsBlockquote"};
inline constexpr CommandId tagsA{"TagsA"};
inline constexpr CommandId tagsBreak{"TagsBreak"};
inline constexpr CommandId tagsBreakAndNewline{"TagsBreakAndNewline"};
inline constexpr CommandId tagsHorizontalRule{"TagsHorizontalRule"};
inline constexpr CommandId tagsComment{"TagsComment"};
inline constexpr CommandId tagsStartTag{"TagsStartTag"};
inline constexpr CommandId tagsEndTag{"TagsEndTag"};
inline constexpr CommandId tagsHTML5{"TagsHTML5"};
inline constexpr CommandId tagsColor{"TagsColor"};
inline constexpr CommandId tagsEntitiesSpace{"TagsEntitiesSpace"};
inline constexpr CommandId tagsEntitiesDoubleQuote{"TagsEntitiesDoubleQuote"};
inline constexpr CommandId tagsEntitiesLessThan{"TagsEntitiesLessThan"};
inline constexpr CommandId tagsEntitiesGreaterThan{"TagsEntitiesGreaterThan"};
inline constexpr CommandId tagsEntitiesAmpersand{"TagsEntitiesAmpersand"};
inline constexpr CommandId tagsEntitiesCopyright{"TagsEntitiesCopyright"};
inline constexpr CommandId tagsEntitiesTrademark{"TagsEntitiesTrademark"};
inline constexpr CommandId tagsDateTimeSetFormat{"TagsDateTimeSetFormat"};
inline constexpr CommandId tagsInsertAutoEndTag{"TagsInsertAutoEndTag"};
inline constexpr CommandId tagsRepeatLast{"TagsRepeatLast"};
// A separate id from tagsRepeatLast. The two compare unequal, so a handler registered for one is
// not found under the other.
inline constexpr CommandId hiddenRepeatLastForShiftSupport{"HiddenRepeatLastForShiftSupport"};
// Validate.
inline constexpr CommandId validateIt{"ValidateIt"};
// The three "Tools" ids here belong with validation in this list, while the other "Tools" ids
// stand in the next group.
inline constexpr CommandId toolsValidateAll{"ToolsValidateAll"};
inline constexpr CommandId toolsValidateWithBatchWizard{"ToolsValidateWithBatchWizard"};
inline constexpr CommandId toolsValidateAllWithBatchWizard{"ToolsValidateAllWithBatchWizard"};
// The final 1 is part of the object name and is missing from the constant. Several option ids
// below also end in a digit that must be kept.
inline constexpr CommandId revalidateLastDocument{"RevalidateLastDocument1"};
// Tools, Options, Help.
inline constexpr CommandId toolsTidy{"ToolsTidy"};
inline constexpr CommandId toolsBatchWizard{"ToolsBatchWizard"};
inline constexpr CommandId toolsSpellCheck{"ToolsSpellCheck"};
inline constexpr CommandId toolsSpellCheckAll{"ToolsSpellCheckAll"};
inline constexpr CommandId toolsTidyNoDialog{"ToolsTidyNoDialog"};
inline constexpr CommandId toolsLowercase{"ToolsLowercase"};
inline constexpr CommandId toolsUppercase{"ToolsUppercase"};
inline constexpr CommandId toolsStrip{"ToolsStrip"};
inline constexpr CommandId toolsTemplate{"ToolsTemplate"};
inline constexpr CommandId toolsQuote{"ToolsQuote"};
inline constexpr CommandId toolsConvert{"ToolsConvert"};
inline constexpr CommandId toolsToolsOptions{"ToolsToolsOptions"};
inline constexpr CommandId editWithUltraEdit{"EditWithUltraEdit"};
// The string ends in "Btn", which the constant drops, so a lookup by "ViewExternal" fails.
inline constexpr CommandId viewExternal{"ViewExternalBtn"};
// Drag and Drop, logging.
inline constexpr CommandId dragDropViewWindow{"DragDropViewDragDropWindow"};
inline constexpr CommandId dragDropUseTool{"DragDropUseTool"};
// The constant and the string use different words here. Code should go through the constant, and
// only lookups by object name need the text.
inline constexpr CommandId dragDropUseValidator{"DragDropUseZazuveriv"};
inline constexpr CommandId dragDropOptions{"DragDropOptions"};
inline constexpr CommandId optionsLoggingEnable{"OptionsLoggingEnable"};
inline constexpr CommandId optionsLoggingView{"OptionsLoggingView"};
inline constexpr CommandId optionsLoggingDelete{"OptionsLoggingDelete"};
inline constexpr CommandId viewValidationLog{"ViewValidationLog"};
inline constexpr CommandId optionsEditor{"OptionsEditor"};
inline constexpr CommandId validateDisplayResultsMessage{"ValidateDisplayResultsMessage"};
// Differs only by the case of its first letter from the class CheckerOptions in the enclosing
// namespace. Writing cmd:: in front keeps the two apart for the reader.
inline constexpr CommandId checkerOptions{"OptionsZazuverivEngineOptions2"};
inline constexpr CommandId configurationEdit{"OptionsHTMLConfigurationEditor1"};
// The load, save, save-as, export and import ids share their names with the configurationCommand_t
// values in mainwin. Those are numeric flags for the engine, while these are menu commands. Keep
// the cmd:: prefix: with a using directive for cmd inside mainwin, the bare name would be
// ambiguous where both headers are included.
inline constexpr CommandId configurationLoad{"SettingsHTMLConfigLoad1"};
inline constexpr CommandId configurationSave{"SettingsHTMLConfigSave1"};
inline constexpr CommandId configurationSaveAs{"SettingsHTMLConfigSaveAs1"};
inline constexpr CommandId configurationShowAdvanced{"OptionsConfigurationShowAdvanced"};
inline constexpr CommandId configurationExportPrograms{"OptionsHTMLConfigExportPrograms"};
inline constexpr CommandId configurationImportPrograms{"OptionsHTMLConfigImportPrograms"};
// This id and the next start with "edit" but have "Options" strings, so they do not belong to the
// Edit group above.
inline constexpr CommandId editTidyProfiles{"OptionsZazuverivEngineOptionsEditHTMLTidyProfiles"};
inline constexpr CommandId editLinkCheckerConfig{"OptionsZazuverivEngineOptionsEditLinkCheckerConfig"};
// Offline mode has an id here, but the checker switches do not. Theirs, such as
// "OptionsEnableCSSChecking", are UTF-16 names in the table of checker_options.cpp, and a new
// switch is added there.
inline constexpr CommandId optionsOfflineMode{"OptionsOfflineMode"};
inline constexpr CommandId optionsLiveSpell{"OptionsLiveSpell"};
inline constexpr CommandId optionsSpellChecker{"OptionsSpellChecker"};
inline constexpr CommandId helpContents{"HelpContents"};
inline constexpr CommandId helpOnline{"HelpOnline"};
inline constexpr CommandId linksHomePage{"LinksQNBHome"};
inline constexpr CommandId helpStartupTips{"HelpStartupTips"};
inline constexpr CommandId linksRecommendedResources{"LinksRecommendedResources"};
inline constexpr CommandId linksSupportForum{"LinksSupportForum"};
inline constexpr CommandId linksSupport{"LinksSupport"};
inline constexpr CommandId linksWhatsNew{"LinksWhatsNew"};
inline constexpr CommandId toolsHelp{"ToolsHelp"};
// The one string that starts with a small letter. Comparison is by character code, so it sorts
// after all the others, and "OpenDynamicHelp" would not match it.
inline constexpr CommandId openDynamicHelp{"openDynamicHelp"};
inline constexpr CommandId helpCheckVersion{"HelpCheckVersion"};
inline constexpr CommandId copyProgramInfoToClipboard{"CopyProgramInfoToClipboard"};
inline constexpr CommandId helpAboutQNB{"HelpAboutQNB"};
} // namespace cmd

} // namespace mainwin
