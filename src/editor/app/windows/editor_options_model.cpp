/*
 * Describes the options pages and their controls as constant tables and keeps the working copy of
 * the settings behind them. The constructor ties the controls to one working value per settings
 * row, so check boxes of the same flag word edit the same number. load() fills those values from
 * the globals, the view reads and changes them by control index, and apply() writes them back.
 * Live spelling is the exception: it is switched in the host at once, so cancel() has to put it
 * back. Control names double as lookup keys for the special cases in the methods.
 */
#include "editor/app/windows/editor_options_model.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_setting_fields.h"
#include "editor/app/state/editor_settings.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "ui/parser_scheme_table.h"

namespace edopt {

namespace {

using K = Kind;
using R = Record;

// panelCaption() and helpTopic() use a page identifier directly as an index here, so the rows must
// stand in the order of the identifiers. The second field is the page above this one in the tree,
// with -1 for a top page.
constexpr PageSpec pageTable[] = {
    {pageClipboard, -1, u"Clipboard", "ClipboardSheet", u"editor_clipboard_node.htm"},
    {pageEditor, -1, u"Editor", "BlankSheet", u"editor_options.htm"},
    {pageDocumentTabs, pageEditor, u"Document Tabs", "DocTabsSheet", u"editor_document_tabs_node.htm"},
    {pageFontsAndColors, pageEditor, u"Fonts and Colors", "EditorFontsAndColorsSheet",
     u"editor_fonts_and_colors_node.htm"},
    {pageHtml, pageEditor, u"HTML/Autotype", "EditorHTMLSheet", u"editor_html_node.htm"},
    {pageLineHighlighting, pageEditor, u"Line Highlighting", "LineHighlightingSheet",
     u"editor_line_highlighting_node.htm"},
    {pageOtherEditor, pageEditor, u"Other Editor", "EditorOtherSheet", u"editor_other_editor_node.htm"},
    {pageSpelling, pageEditor, u"Spell Checking", "EditorSpellingSheet", u"editor_spell_checking_node.htm"},
    {pageFiles, -1, u"Files", "BlankSheet", u"editor_options.htm"},
    {pageFileOptions, pageFiles, u"File Options", "FileOptionsSheet", u"editor_file_options_node.htm"},
    {pageFileTypes, pageFiles, u"File Types", "FileTypesSheet", u"editor_file_types_node.htm"},
    {pageLinkChecking, -1, u"Link Checking", "LinkCheckingSheet", u"editor_link_checking_node.htm"},
    {pageMiscellaneous, -1, u"Miscellaneous", "MiscellaneousSheet", u"editor_miscellaneous_node.htm"},
    {pageResults, -1, u"Results Window", "ResultsSheet", u"editor_results_window_node.htm"},
    {pageStartup, -1, u"Startup", "StartupSheet", u"editor_startup_node.htm"},
    {pageStyleTheme, -1, u"Style / Theme", "StyleThemeSheet", u"editor_styletheme_node.htm"},
    {pageUpdates, -1, u"Updates", "UpdatesSheet", u"editor_updates_node.htm"},
    {pageWebBrowser, -1, u"Web Browser", "IWBSheet", u"editor_web_browser_node.htm"},
};
// Compares the number of rows with the number of pages, so a page added without its row stops the
// build. The order of the rows is not part of this check.
static_assert(std::size(pageTable) == pageCount);

// A check box of a flag word.
constexpr ControlSpec check(int8_t page, const char *name, const char16_t *caption, Record record,
                            const char16_t *word, uint32_t bit) {
  return {page, K::check, name, caption, record, word, bit};
}
constexpr ControlSpec number(int8_t page, const char *name, const char16_t *label, Record record,
                             const char16_t *value, Rule rule, int32_t limit) {
  // The 0 fills the place of the bit, which a number box does not use, so that the rule and its
  // limit land in their own fields.
  return {page, K::number, name, label, record, value, 0, rule, limit};
}
constexpr ControlSpec textEdit(int8_t page, const char *name, const char16_t *label, Record record,
                               const char16_t *value) {
  return {page, K::text, name, label, record, value};
}
constexpr ControlSpec shown(int8_t page, Kind kind, const char *name, const char16_t *caption) {
  return {page, kind, name, caption};
}
constexpr ControlSpec button(int8_t page, const char *name, const char16_t *caption, Action action) {
  // The action is set by name because the fields between the caption and it do not concern a
  // button and keep their defaults.
  ControlSpec spec{page, K::button, name, caption};
  spec.action = action;
  return spec;
}
constexpr ControlSpec colourButton(int8_t page, const char *name, const char16_t *caption, const char16_t *value) {
  // Colours are kept in the view settings, so the record is fixed here and the callers give just
  // the value's name.
  return {page, K::colour, name, caption, R::view, value};
}
constexpr ControlSpec choiceOf(int8_t page, Kind kind, const char *name, const char16_t *label, Record record,
                               const char16_t *value, const char16_t *items) {
  ControlSpec spec{page, kind, name, label, record, value};
  spec.items = items;
  return spec;
}
// Wraps a finished row and returns a copy marked as disabled. enabled() tests that mark before any
// other condition, so such a control stays disabled whatever the other boxes say.
constexpr ControlSpec disabledOne(ControlSpec spec) {
  spec.disabled = true;
  return spec;
}

constexpr Record O = R::options, V = R::view;

// A control's place in this table is its index throughout the model, and pageControls() lists the
// controls of a page in this order. The record and the value name together select a settings row:
// "Flags40" with O is the options word that holds auto indent, while "Flags40" with V is the view
// word that holds the clipboard watch. A control without a value name, such as a label, gets no
// working value.
constexpr ControlSpec controlTable[] = {
    // Clipboard
    shown(pageClipboard, K::label, "ClipboardInfoLabel",
          u"Use this feature to quickly check documents simply by copying them to the clipboard from other "
          u"applications. Brindle will open a new document tab and optionally validate the document automatically."),
    check(pageClipboard, "ClipboardWatchCheckBox",
          u"&Watch the clipboard for HTML documents and open a new tab when detected (default: unchecked)", V,
          u"Flags40", viewflags::watchClipboard),
    check(pageClipboard, "ClipboardAutoValidateCheckBox",
          u"Auto &validate documents from the clipboard (default: unchecked)", V, u"Flags40",
          viewflags::validateFromClipboard),
    check(pageClipboard, "ClipboardSetFocusCheckBox",
          u"Bring application to &foreground when opening a new document tab (default: unchecked)", V, u"Flags40",
          viewflags::clipboardToForeground),
    check(pageClipboard, "ClipboardLimitToBrdclip",
          u"Limit to only documents starting with the special <&brdclip> tag", V, u"Flags40",
          viewflags::clipboardTaggedOnly),
    textEdit(pageClipboard, "ClipboardWatchTags", u"Watch for these &start tags", V, u"ClipboardWatchTags"),
    shown(pageClipboard, K::label, "ClipboardMoreLabel", u"See the documentation for more information."),
    // Document Tabs
    check(pageDocumentTabs, "MultilineTabsCheckBox", u"Use &multi-line tabs (default: checked)", O, u"Flags5",
          editorflags::multiLineTabs),
    number(pageDocumentTabs, "MaxDocsBeforeSingleLineTabsEdit",
           u"Max &documents open before switching to single-line tabs (default: 100)", O,
           u"MaxDocsWithMultilineTabs", Rule::maxDocuments, 5),
    check(pageDocumentTabs, "ColorTabsErrorsWarningsCheckBox",
          u"&Color tabs based on validation errors and warnings (default: checked)", O, u"Flags5",
          editorflags::colourTabsByResults),
    // Fonts and Colors
    shown(pageFontsAndColors, K::font, "ChangeFontBtn", u"Choose &Font..."),
    colourButton(pageFontsAndColors, "ChangeColorBtn", u"Font &Color...", u"EditorFontColor"),
    colourButton(pageFontsAndColors, "BackgroundColorBtn", u"&Background Color...", u"EditorBackgroundColor"),
    colourButton(pageFontsAndColors, "LineNumberColorBtn", u"&Line Number Color...", u"EditorLineNumberColor"),
    colourButton(pageFontsAndColors, "HighlightColorBtn", u"&Highlight Color...", u"EditorSelectedLineBgColor"),
    colourButton(pageFontsAndColors, "FocusColorBtn", u"Focu&s Color...", u"EditorFocusLineBgColor"),
    button(pageFontsAndColors, "FocusTestBtn", u"Test", Action::focusTest),
    choiceOf(pageFontsAndColors, K::choice, "ColorSchemeComboBox", u"Colo&r Scheme", R::globals,
             u"EditorColorScheme", colourSchemeItems),
    shown(pageFontsAndColors, K::preview, "LMDEditView1", nullptr),
    shown(pageFontsAndColors, K::label, "SampleEditableLabel", u"The sample editor is editable."),
    shown(pageFontsAndColors, K::label, "StylesOverrideLabel", u"Styles/themes may override color selections."),
    // HTML/Autotype
    check(pageHtml, "InsertHTMLUppercase",
          u"&Insert HTML tags in uppercase (may not change case in XHTML documents) (default: unchecked)", V,
          u"Flags40", viewflags::upperCaseTags),
    check(pageHtml, "UseStrongAndEmCheckBox",
          u"&Use Ctrl+B for <strong> (instead of <b>) and Ctrl+I for <em> (instead of <i>) (default: checked)", O,
          u"Flags3", editorflags::strongAndEm),
    shown(pageHtml, K::heading, "EndTagCompletionLabel", u"End tag completion:"),
    check(pageHtml, "EndTagCompletionCheckBox",
          u"&Autotype end tags (typing </p> after <p> is typed) (default: unchecked)", O, u"Flags3",
          editorflags::autotypeEndTags),
    check(pageHtml, "EndTagCompletion2CheckBox",
          u"Auto&complete end tags (typing p> after </ is typed) (default: checked)", O, u"Flags4",
          editorflags::autocompleteEndTags),
    shown(pageHtml, K::heading, "MoreAutotypeLabel", u"More autotype options:"),
    check(pageHtml, "AutotypeSoundCheckBox",
          u"Play a &sound when autotyping or using a text insertion command (default: checked)", O, u"Flags5",
          editorflags::keyPressSound),
    check(pageHtml, "AutotypeEndQuotesCheckBox", u"Autotype &end quotes (default: checked)", O, u"Flags5",
          editorflags::autotypeEndQuotes),
    // Line Highlighting
    check(pageLineHighlighting, "HighlightCurrentLineCheckBox",
          u"C&urrent line - highlight line that cursor is on (default: checked)", O, u"Flags4",
          editorflags::highlightCurrentLine),
    check(pageLineHighlighting, "HighlightFocusLineCheckBox",
          u"F&ocus line - highlight line that cursor is moving to (makes the line easier to find) (default: checked)",
          O, u"Flags4", editorflags::highlightFocusLine),
    number(pageLineHighlighting, "FocusTimeEdit", u"Focus line &time in milliseconds (default: 500)", V,
           u"EditorFocusTime", Rule::takenFrom, 1),
    check(pageLineHighlighting, "HighlightMessageLinesCheckBox",
          u"&Message (not errors or warnings) lines in blue (default: checked)", V, u"Flags40",
          viewflags::markOtherMessageLines),
    check(pageLineHighlighting, "HighlightWarningLinesCheckBox", u"&Warnings lines in yellow (default: checked)", V,
          u"Flags40", viewflags::markWarningLines),
    check(pageLineHighlighting, "HighlightErrorLinesCheckBox", u"&Error lines in maroon (default: checked)", V,
          u"Flags40", viewflags::markErrorLines),
    check(pageLineHighlighting, "HighlightLinesWithResultsWindowCheckBox",
          u"&Highlight validator message lines only when showing the Results Window (default: checked)", O,
          u"Flags5", editorflags::messageLinesWithResults),
    // Other Editor
    check(pageOtherEditor, "AutoIndentCheckBox",
          u"&Auto Indent - ENTER puts cursor under first non-whitespace char in previous line (default: checked)", O,
          u"Flags40", editorflags::autoIndent),
    check(pageOtherEditor, "SmartIndentCheckBox",
          u"&Smart Indent/Unindent - consider previous lines when indenting or unindenting (default: checked)", O,
          u"Flags4", editorflags::smartIndent),
    check(pageOtherEditor, "BackUnindentsCheckBox",
          u"&Back Unindents - BACKSPACE aligns the cursor to the previous indentation level (default: checked)", O,
          u"Flags40", editorflags::backUnindents),
    check(pageOtherEditor, "UseTabCharacterCheckBox",
          u"&Use Tab Character - TAB uses the actual tab character instead of spaces (default: unchecked)", O,
          u"Flags40", editorflags::useTabCharacter),
    check(pageOtherEditor, "LeaveTrailingSpacesCheckBox",
          u"L&eave Trailing Spaces - ENTER keeps whitespace at the end of the line (default: checked)", O, u"Flags3",
          editorflags::leaveTrailingSpaces),
    check(pageOtherEditor, "CursorBountToCharsCheckBox",
          u"Cursor B&ound to Chars - cursor passes through tabs and can't go past end of line (default: checked)", O,
          u"Flags40", editorflags::cursorBoundToChars),
    check(pageOtherEditor, "WrapAtMarginCheckBox",
          u"&Wrap at Margin - if word wrap is on, wrap at the right margin (default: unchecked)", O, u"Flags40",
          editorflags::wrapAtMargin),
    number(pageOtherEditor, "RightMarginEdit", u"&Right margin (default: 80)", V, u"RightMargin", Rule::takenFrom, 2),
    number(pageOtherEditor, "TabWidthEdit", u"&Tab width (default: 4)", V, u"TabWidth", Rule::takenFrom, 1),
    number(pageOtherEditor, "IndentWidthEdit", u"I&ndent width (default: 1)", V, u"IndentWidth", Rule::takenFrom, 1),
    number(pageOtherEditor, "MaxLineLengthEdit", u"Ma&ximum line length to parse (default: 2000)", O,
           u"EditorMaxLineLengthToParse", Rule::raisedTo, 256),
    // Spell Checking
    check(pageSpelling, "LiveSpellingCheckBox",
          u"&Live Spelling - underline misspelled words with a squiggly red line (default: checked)", O, u"Flags3",
          editorflags::liveSpelling),
    check(pageSpelling, "EnableAutoCorrectCheckBox",
          u"Enable &auto-correct during editor spell check (default: unchecked)", O, u"Flags4",
          editorflags::autoCorrect),
    shown(pageSpelling, K::label, "EngineSpellingLabel",
          u"Press the 'Zazuveriv Spelling Options' button for spelling options that affect spell checking during "
          u"validations, including the spell checking message that is generated during a validation."),
    button(pageSpelling, "VEOSpellingOptionsButton", u"Zazuveriv Spelling Options", Action::engineSpellingOptions),
    shown(pageSpelling, K::label, "MoreSpellingLabel",
          u"Press the 'More Spelling Options' button for more spelling options, including language and custom "
          u"dictionary options."),
    button(pageSpelling, "MoreSpellingOptionsButton", u"More Spelling Options", Action::spellingOptions),
    // File Options
    choiceOf(pageFileOptions, K::radio, "DocumentChangesRadioGroup",
             u"If the Document Being Edited Changes on Disk (default: Prompt)", V, u"DocChangeAction",
             u"&Prompt to reload from disk|&Automatically reload from disk without prompting|"
             u"Do not prompt and do &not reload from disk"),
    choiceOf(pageFileOptions, K::radio, "SaveFileFormatRadioGroup", u"Save File Format (default: DOS / Windows)",
             R::none, nullptr, u"&DOS / Windows (CR+LF)|Old &Mac (CR)|UNI&X / Mac OS X (LF)"),
    check(pageFileOptions, "AutoSaveBeforeViewingCheckBox",
          u"&Save documents (don't ask to save) before viewing them with an external viewer (default: unchecked)", V,
          u"Flags40", viewflags::autoSaveBeforeUse),
    check(pageFileOptions, "AutoValidateWhenOpenedCheckBox",
          u"&Validate documents when opened (recognized document types only) (default: unchecked)", O,
          u"Flags2V45", editorflags::validateWhenOpened),
    check(pageFileOptions, "AutoValidateOnReload", u"&Revalidate documents when reloaded (default: checked)", O,
          u"Flags2V45", editorflags::revalidateOnReload),
    check(pageFileOptions, "OnFocusCheckAllCheckBox",
          u"&Check ALL opened documents for changes on disk when receiving focus (default: checked)", O, u"Flags5",
          editorflags::checkAllOnFocus),
    // File Types
    textEdit(pageFileTypes, "DefaultExtEdit", u"&Default file extension", V, u"DefaultFileExtension"),
    choiceOf(pageFileTypes, K::fileTypeChoice, "NoExtensionFileTypeComboBox",
             u"If a file has no extension, &assume that it is of this type", V, u"NoExtensionFileTypeID", nullptr),
    shown(pageFileTypes, K::fileTypesList, "FileTypesListView", nullptr),
    button(pageFileTypes, "EditRowBtn", u"&Edit Selected Row", Action::editRow),
    shown(pageFileTypes, K::associations, "FileAssociationsLabel", u"Extensions associated with Brindle:"),
    button(pageFileTypes, "RegisterAssociationsBtn", u"Re&gister Associations", Action::registerAssociations),
    button(pageFileTypes, "RemoveAssociationsBtn", u"Re&move Associations", Action::unregisterAssociations),
    // Link Checking
    check(pageLinkChecking, "SendUPDomainMatchOnlyCheckBox",
          u"&Send usernames and passwords when only domains match (default: unchecked)", O, u"Flags2V45",
          editorflags::sendCredentialsOnDomainMatch),
    check(pageLinkChecking, "AutoLinkCheckCheckBox",
          u"&Automatically check links in the background (default: checked)", O, u"Flags2V45",
          editorflags::autoLinkCheck),
    button(pageLinkChecking, "MoreLinkCheckingOptionsBtn", u"More Link Checking Options",
           Action::linkCheckingOptions),
    // Miscellaneous
    check(pageMiscellaneous, "EnableDynamicRefreshCheckBox",
          u"Enable &dynamic refresh in the Shell Windows (default: unchecked)", O, u"Flags2V45",
          editorflags::dynamicRefresh),
    check(pageMiscellaneous, "EnablePasswordSecurityCheckBox",
          u"Enable &password security (don't store passwords) (default: checked)", O, u"Flags3",
          editorflags::forgetWebPasswords),
    check(pageMiscellaneous, "EnableOneClickStructureCheckBox",
          u"Enable &one-click focus on editor in Structure Window (hold Ctrl to reverse behavior) (default: checked)",
          O, u"Flags5", editorflags::oneClickStructureFocus),
    check(pageMiscellaneous, "EnableValidationOfSelectionCheckBox",
          u"Enable &validation of only selected text (partial validation) (default: unchecked)", O, u"Flags5",
          editorflags::validateSelection),
    // Results Window
    choiceOf(pageResults, K::fontChoice, "ResultsFontComboBox", u"&Font to use in Results Window (default: Segoe UI)",
             O, u"ResultsWindowFontName", nullptr),
    shown(pageResults, K::heading, "IncludeInMainLabel", u"Include in Main tab:"),
    check(pageResults, "IncludeGroupedMessagesCheckBox", u"&Grouped messages (default: unchecked)", O, u"Flags2V45",
          editorflags::groupedInMainTab),
    check(pageResults, "IncludeStyleMessagesCheckBox", u"C&SS messages (default: unchecked)", O, u"Flags2V45",
          editorflags::styleInMainTab),
    check(pageResults, "IncludeAccessibilityCheckBox", u"&Accessibility messages (default: unchecked)", O,
          u"Flags2V45", editorflags::accessibilityInMainTab),
    check(pageResults, "SortByTypeCheckBox", u"So&rt messages in the Main tab by message type (default: unchecked)",
          O, u"Flags2V45", editorflags::sortMessagesByType),
    check(pageResults, "AutoJumpCheckBox",
          u"Automatically &jump to the first error or warning message after validating (default: checked)", O,
          u"Flags2V45", editorflags::jumpToFirstMessage),
    check(pageResults, "UseLargerFontSizeCheckBox", u"&Use a larger font size (default: checked)", O, u"Flags4",
          editorflags::largerResultsFont),
    // Startup
    check(pageStartup, "OpenLastCheckBox",
          u"Re&open documents that were open at the last shutdown (default: checked)", V, u"Flags40",
          viewflags::reopenLastDocuments),
    check(pageStartup, "LoadScratchPadsCheckBox",
          u"&Load scratch pads at startup (and save them at shutdown) (default: checked)", V, u"Flags40",
          viewflags::loadScratchPads),
    check(pageStartup, "NewInstanceQueryCheckBox",
          u"&If an instance is already running then ask to run a separate instance (default: checked)", O,
          u"Flags2V45", editorflags::newInstanceQuery),
    check(pageStartup, "SplashScreenCheckBox",
          u"Show &splash/status window (disabling may slightly decrease startup time) (default: checked)", O,
          u"Flags5", editorflags::splashScreen),
    check(pageStartup, "StartUpTipsCheckBox", u"Show startup &tips (default: checked)", O, u"TipFlags",
          editorflags::startupTips),
    // Style / Theme
    shown(pageStyleTheme, K::notice, "StyleBetaLabel", u"NOTE: Style / theme support is considered a BETA feature."),
    choiceOf(pageStyleTheme, K::choice, "StyleThemeComboBox", u"Style / theme (BETA)", R::globals, u"AppStyle",
             styleItems),
    shown(pageStyleTheme, K::label, "StyleRestartLabel",
          u"A program restart is required for changes to the style/theme to take effect."),
    shown(pageStyleTheme, K::label, "StyleMoreLabel", u"See the documentation for limitations and for more information."),
    // Updates
    check(pageUpdates, "AutoUpdateCheckBox",
          u"Enable auto &update (updates are downloaded and ran by Brindle) (default: checked)", O, u"Flags5",
          editorflags::autoUpdate),
    check(pageUpdates, "NewVersionCheckBox", u"&Periodically check for an update at startup (default: checked)", V,
          u"Flags40", viewflags::updateCheckAtStart),
    disabledOne(textEdit(pageUpdates, "DownloadFolderEdit", u"&Download updates to folder (optional):", R::none,
                         nullptr)),
    disabledOne(button(pageUpdates, "DownloadFolderBtn", u"...", Action::downloadFolder)),
    // Web Browser
    shown(pageWebBrowser, K::heading, "PreviewModeLabel", u"When in preview mode:"),
    check(pageWebBrowser, "WBAutoRefreshCheckBox", u"&Automatically refresh the web browser (default: unchecked)", O,
          u"Flags2V45", editorflags::autoRefreshPreview),
    check(pageWebBrowser, "WBRefreshWhenSavedCheckBox", u"&Refresh browser when document is saved (default: checked)",
          O, u"Flags2V45", editorflags::refreshWhenSaved),
    check(pageWebBrowser, "WBAutoValidateCheckBox",
          u"When not in preview mode, automatically &validate the web browser source (default: checked)", O,
          u"Flags2V45", editorflags::autoValidateBrowse),
    check(pageWebBrowser, "WBHideWBSourceTabCheckBox", u"&Hide WB Source tab when not in use (default: unchecked)", O,
          u"Flags4", editorflags::hideBrowserSourceTab),
    textEdit(pageWebBrowser, "PreviewExtensionsEdit", u"E&xtensions to preview:", V, u"BrowserPreviewExtensions"),
};

// Each check box has one bit of its word, and no two check boxes of one word share a bit.
constexpr bool checkBitsDistinct() {
  // Runs while compiling, through the assertion below it. Two boxes on one bit would tick and
  // clear each other, since they share the working word.
  for (size_t i = 0; i < std::size(controlTable); ++i) {
    const ControlSpec &a = controlTable[i];
    if (a.kind != K::check) continue;
    // A number with a single set bit has nothing in common with the number below it: 8 & 7 is 0
    // and passes, while 6 & 5 is 4 and fails. Zero is tested apart, because it has no bit at all.
    if (a.bit == 0 || (a.bit & (a.bit - 1)) != 0) return false;
    // Starting after i compares each pair once; the earlier rows have already been compared with
    // this one.
    for (size_t j = i + 1; j < std::size(controlTable); ++j) {
      const ControlSpec &b = controlTable[j];
      // The string view on the left makes this compare the names' text. Two equal literals need
      // not share an address, so comparing the pointers could miss a clash. The same bit in
      // different records or words is allowed.
      if (b.kind == K::check && b.record == a.record && std::u16string_view(b.value) == a.value && b.bit == a.bit)
        return false;
    }
  }
  return true;
}
static_assert(checkBitsDistinct());

// The rows of the font button.
constexpr const char16_t *fontName = u"EditorFontName";
constexpr const char16_t *fontSize = u"EditorFontSize";
constexpr const char16_t *fontStyle = u"EditorFontStyle";
// Both ends belong to the range: load() marks the styles 1, 2 and 3 as dark, and 0 or 4 as not
// dark.
constexpr int32_t darkStyleLow = 1, darkStyleHigh = 3;
constexpr const char *autoUpdateBox = "AutoUpdateCheckBox";
// The first item of the no-extension list. It has no entry behind it, which is why the items after
// it are shifted by one in choice() and setChoice().
constexpr const char16_t *unrecognised = u"Unrecognized";

// The index of a row of a table by its value name.
template <class T> int32_t rowIndex(SettingTable<T> table, std::u16string_view name) {
  // The names are compared exactly, including case. A misspelled value name in the control table
  // therefore ends in -1, and its control is left without a value.
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].name == name) return static_cast<int32_t>(i);
  return -1;
}

// A control without a record gives -1 just like an unknown name, so the callers have a single
// failure to test for.
int32_t rowIndexOf(Record record, std::u16string_view name) {
  switch (record) {
  case R::options: return rowIndex<EditorOptions>(editorOptionsSettings(), name);
  case R::view: return rowIndex<EditorViewSettings>(editorViewSettings(), name);
  case R::globals: return rowIndex<EditorGlobals>(editorGlobalSettings(), name);
  case R::none: break;
  }
  return -1;
}

// The row is used without a range check, so it must come from rowIndexOf() for the same record.
// Null is returned for R::none.
const SettingDescriptor *descriptorOf(Record record, size_t row) {
  switch (record) {
  case R::options: return &editorOptionsSettings()[row];
  case R::view: return &editorViewSettings()[row];
  case R::globals: return &editorGlobalSettings()[row];
  case R::none: break;
  }
  return nullptr;
}

// Reads through the first pointer that is set, widened to 64 bits so that signed and unsigned
// settings fit the same working number. The sign is kept as the setting has it: an unsigned
// 0xFFFFFFFF comes back as 4294967295, not as -1. A slot without a number gives 0.
int64_t numberIn(const SettingSlot &slot) {
  if (slot.uint32) return *slot.uint32;
  if (slot.int32) return *slot.int32;
  if (slot.int64) return *slot.int64;
  return 0;
}

// The counterpart of numberIn(). Narrowing keeps the low 32 bits, so a working number of
// 4294967295 is stored as 0xFFFFFFFF in an unsigned setting and as -1 in a signed one.
void setNumberIn(const SettingSlot &slot, int64_t number) {
  if (slot.uint32) *slot.uint32 = static_cast<uint32_t>(number);
  if (slot.int32) *slot.int32 = static_cast<int32_t>(number);
  if (slot.int64) *slot.int64 = number;
}

// A whole number (an optional sign, then digits) within 32 bits, or nothing.
bool wholeNumber(std::u16string_view text, int64_t &out) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  // The spaces at both ends are gone by now, so " +80 " is read as 80, while a space inside, as in
  // "8 0", fails at the digit test.
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  // Nothing is left after the optional sign, so an empty box, a box of spaces and a lone "-" are
  // refused instead of being read as 0.
  if (i == text.size()) return false;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!u16::isAsciiDigit(text[i])) return false;
    value = value * 10 + (text[i] - u'0');
    // Leaving the loop as soon as the value passes 32 bits keeps the next multiplication far
    // inside 64 bits, however many digits were typed.
    if (value > 0xFFFFFFFFLL) return false;
  }
  out = negative ? -value : value;
  // The accepted range covers signed and unsigned settings alike, from -2147483648 to 4294967295.
  // The output may already be written when this fails, so the caller must not use it unless the
  // result is true.
  return out >= INT32_MIN && out <= 0xFFFFFFFFLL;
}

std::u16string numberText(int64_t value) { return u16::fromUtf8(std::to_string(value)); }

} // namespace

// The three lines inside the comment give previewLineColours() one sample each of an error, a
// warning and a message line. Rewording them would leave the preview without marked lines, as no
// other line here contains " line".
const char16_t *const previewDocument =
    u"<!DOCTYPE html>\n"
    u"<!--\n"
    u" error line\n"
    u" warning line\n"
    u" message line\n"
    u"-->\n"
    u"<html lang=\"en\">\n"
    u"<head>\n"
    u"<title>Sample document</title>\n"
    u"<style>\n"
    u"p { margin: 1em; }\n"
    u"</style>\n"
    u"<script>\n"
    u"var sample = \"text\";\n"
    u"</script>\n"
    u"</head>\n"
    u"<body>\n"
    u"<p>Sample paragraph.</p>\n"
    u"</body>\n"
    u"</html>\n";

// Gives the colours of a marked line in the sample text, found by its wording. A line that matches
// nothing comes back with the default LineColours, and the caller looks at found to tell the two
// apart.
LineColours previewLineColours(std::u16string_view line) {
  LineColours colours;
  // The word has to follow a space and be in lower case. "errorline" and "Error Line" therefore
  // get no colours, although their packed form would match below.
  if (line.find(u" line") == std::u16string_view::npos) return colours;
  std::u16string packed;
  // Dropping the spaces and the case lets one search word match differently spaced text: " Error
  // line" becomes "errorline".
  for (char16_t c : line)
    if (c != u' ') packed += u16::toLower(c);
  struct Kind {
    const char16_t *word;
    uint32_t background, text;
  };
  // The colours carry blue in the high byte and red in the low one, so 0x000080 is maroon,
  // 0x00FFFF is yellow and 0x800000 is blue, as the captions of the Line Highlighting page have
  // them.
  static constexpr Kind kinds[] = {
      {u"errorline", 0x000080, 0xFFFFFF}, {u"warningline", 0x00FFFF, 0x000000}, {u"messageline", 0x800000, 0xFFFFFF}};
  // The first match ends the search, so a line that holds both words gets the error colours,
  // because that row comes first.
  for (const Kind &kind : kinds) {
    if (packed.find(kind.word) == std::u16string::npos) continue;
    colours.found = true;
    colours.background = kind.background;
    colours.text = kind.text;
    break;
  }
  return colours;
}

// A limit that is negative when read as signed means no limit: -1 is stored as 4294967295 and
// answers true for any count. With a limit of 5, the fifth document still keeps several rows of
// tabs and the sixth gives them up.
bool keepsMultiLineTabs(uint32_t maxDocuments, uint64_t documents) {
  if (static_cast<int32_t>(maxDocuments) < 0) return true;
  return documents <= maxDocuments;
}

std::span<const PageSpec> pages() { return pageTable; }

// Expects the caption as the table has it. The text of panelCaption() does not work for the style
// page, because "Style / Theme (BETA)" matches no row and gives -1.
int32_t pageByCaption(std::u16string_view caption) {
  for (const PageSpec &page : pageTable)
    if (caption == page.caption) return page.id;
  return -1;
}

std::u16string panelCaption(int32_t page) {
  if (page < 0 || page >= pageCount) return {};
  std::u16string caption = pageTable[page].caption;
  // The note is added for the panel alone; the table keeps the plain caption, which
  // pageByCaption() compares with.
  if (page == pageStyleTheme) caption += u" (BETA)";
  return caption;
}

const char16_t *helpTopic(int32_t page) {
  // With no valid page, for example -1, help still opens at the general options topic.
  if (page < 0 || page >= pageCount) return u"editor_options.htm";
  return pageTable[page].helpTopic;
}

std::span<const ControlSpec> controls() { return controlTable; }

// Finds a control by its name, or gives -1. Several methods below pass the result straight on as a
// table index, so renaming a control means changing the name in those methods as well.
int32_t controlIndex(std::string_view name) {
  for (size_t i = 0; i < std::size(controlTable); ++i)
    if (name == controlTable[i].name) return static_cast<int32_t>(i);
  return -1;
}

// Null means either that the control has no setting, as with a label or the save format, or that
// its value name is not in the record's table.
const SettingDescriptor *settingRow(const ControlSpec &control) {
  if (control.value == nullptr) return nullptr;
  const int32_t row = rowIndexOf(control.record, control.value);
  return row < 0 ? nullptr : descriptorOf(control.record, static_cast<size_t>(row));
}

// Cuts the item text at the bars, so "A|B|C" gives three items whose positions are the numbers
// that choice() and setChoice() use. A text without a bar gives one item. A control without item
// text gives an empty list, as with the file type and font lists.
std::vector<std::u16string> itemsOf(const ControlSpec &control) {
  std::vector<std::u16string> items;
  if (control.items == nullptr) return items;
  std::u16string_view rest = control.items;
  while (true) {
    const size_t bar = rest.find(u'|');
    // When no bar is left, bar is npos and substr() takes the whole remainder, so the last item is
    // added before the loop ends.
    items.emplace_back(rest.substr(0, bar));
    if (bar == std::u16string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return items;
}

namespace {
// One object for the whole program, not owned here: whoever installs it must keep it alive while
// it is set. It starts as null, and associationsText() and runAction() have an answer for that
// case.
FileAssociations *installedAssociations = nullptr;
} // namespace

FileAssociations *fileAssociations() { return installedAssociations; }
void setFileAssociations(FileAssociations *associations) { installedAssociations = associations; }

// --- the model ----------------------------------------------------------------------------------------------------

EditorOptionsModel::EditorOptionsModel(EditorGlobals &globals, EditorOptionsHost &host,
                                       const ui::ParserSchemeTable *fileTypes, bool webBrowserPage)
    : globals_(globals), host_(host), fileTypes_(fileTypes), webBrowserPage_(webBrowserPage) {
  // One working value per settings row, shared by the boxes of one word; the font button's three rows too.
  auto addValue = [this](Record record, std::u16string_view name) -> int32_t {
    // A row that is already held is used again, which is what lets the view's "Flags40" check
    // boxes change one word together. With a value each, apply() would write the word several
    // times and the last write would undo the others.
    const int32_t existing = valueIndexOf(name, record);
    if (existing >= 0) return existing;
    const int32_t row = rowIndexOf(record, name);
    // An unknown name adds no value and returns -1, so the control is treated as one without a
    // setting.
    if (row < 0) return -1;
    Value value;
    value.record = record;
    value.row = static_cast<size_t>(row);
    // The setting's type is looked up once, here, and decides from then on whether the text or the
    // number of the value is the one in use.
    value.isText = descriptorOf(record, value.row)->type == SettingType::text;
    values_.push_back(value);
    return static_cast<int32_t>(values_.size() - 1);
  };
  // The font button's row in the control table has no value name, so its three settings would be
  // missed by the loop that follows. font() and setFont() find them by name.
  for (const char16_t *name : {fontName, fontSize, fontStyle}) addValue(R::view, name);
  // One entry is added per control, -1 included, so that a control index fits this list and the
  // control table alike.
  for (const ControlSpec &control : controlTable)
    valueOfControl_.push_back(control.value ? addValue(control.record, control.value) : -1);
}

// The record is part of the search because the same name can occur in two records, as "Flags40"
// does.
int32_t EditorOptionsModel::valueIndexOf(std::u16string_view name, Record record) const {
  for (size_t i = 0; i < values_.size(); ++i)
    if (values_[i].record == record && descriptorOf(record, values_[i].row)->name == name)
      return static_cast<int32_t>(i);
  return -1;
}

// For a control without a value the stored -1 turns into a huge index, and at() throws. Methods
// that accept such controls test valueOfControl_ first.
EditorOptionsModel::Value &EditorOptionsModel::valueOf(int32_t control) {
  return values_.at(static_cast<size_t>(valueOfControl_.at(static_cast<size_t>(control))));
}
const EditorOptionsModel::Value &EditorOptionsModel::valueOf(int32_t control) const {
  return values_.at(static_cast<size_t>(valueOfControl_.at(static_cast<size_t>(control))));
}

std::vector<int32_t> EditorOptionsModel::visiblePages() const {
  std::vector<int32_t> shownPages;
  for (const PageSpec &page : pageTable)
    if (pageVisible(page.id)) shownPages.push_back(page.id);
  return shownPages;
}

// Also serves as the range check for a page number. The web browser page depends on the flag given
// to the constructor, so its visibility does not change during the model's life.
bool EditorOptionsModel::pageVisible(int32_t page) const {
  return page >= 0 && page < pageCount && (page != pageWebBrowser || webBrowserPage_);
}

// Does not ask whether the page is visible. A page without controls of its own, such as the Editor
// or Files page, gives an empty list.
std::vector<int32_t> EditorOptionsModel::pageControls(int32_t page) const {
  std::vector<int32_t> list;
  for (size_t i = 0; i < std::size(controlTable); ++i)
    if (controlTable[i].page == page) list.push_back(static_cast<int32_t>(i));
  return list;
}

// Must run before the controls are read and before apply(), since apply() writes the options and
// view values back whether or not they were touched. Running it again drops edits that were not
// applied.
void EditorOptionsModel::load() {
  for (Value &value : values_) {
    SettingSlot slot;
    switch (value.record) {
    case R::options: slot = editorOptionsSettings()[value.row].slot(*globals_.options); break;
    case R::view: slot = editorViewSettings()[value.row].slot(*globals_.viewSettings); break;
    case R::globals: slot = editorGlobalSettings()[value.row].slot(globals_); break;
    case R::none: break;
    }
    // The text is copied, so typing in a box does not reach the settings before apply().
    if (value.isText) value.text = slot.text ? std::u16string(slot.text->view()) : std::u16string();
    else value.number = numberIn(slot);
  }
  // The style shown is the one chosen for the next start, else the one in use.
  const int32_t style = valueIndexOf(u"AppStyle", R::globals);
  // Zero is a style number too, so the test is for zero or more, and -1 stands for no style
  // waiting. With style 2 in use and 0 waiting, the box shows 0.
  if (style >= 0 && globals_.nextAppStyle >= 0) values_[static_cast<size_t>(style)].number = globals_.nextAppStyle;
  const int32_t resultsFont = controlIndex("ResultsFontComboBox");
  // Replaces the raw text read by the loop with the name the options report for the results font.
  // An untouched box therefore hands that name to apply().
  valueOf(resultsFont).text = globals_.options->getResultsFontName(0);
  darkStyleActive_ = globals_.appStyle >= darkStyleLow && globals_.appStyle <= darkStyleHigh;
  // Kept for cancel(), because setChecked() and the engine's dialogs switch live spelling while
  // the options are still open.
  liveSpellingAtShow_ = host_.liveSpelling();
  autoUpdateTicked_ = false;
  // Clearing the chosen marks makes apply() leave the style and the colour scheme alone unless
  // they are picked after this load. Clearing the filled mark makes the next fileTypeRows() read
  // the table again.
  fileTypesFilled_ = schemeChosen_ = styleChosen_ = styleChanged_ = false;
  // Empties the list that fileTypeRows() hands out by reference, so rows taken from it before this
  // point must not be used afterwards.
  fileTypeRows_.clear();
  noExtensionEntries_.clear();
}

// The file types win when both flags are set. Flags with neither bit clear an earlier request.
void EditorOptionsModel::setPageToOpen(uint32_t flags) {
  if (flags & openFileTypes) pageToOpen_ = pageFileTypes;
  else if (flags & openResultsWindow) pageToOpen_ = pageResults;
  else pageToOpen_ = -1;
}

// Reading the page also forgets it, so one request opens its page once and the next call gives -1.
int32_t EditorOptionsModel::takePageToOpen() {
  const int32_t page = pageToOpen_;
  pageToOpen_ = -1;
  return page;
}

// The control index is used without a range check. A control that is not a check box answers
// false, and this keeps valueOf() from being called for labels, which have no value.
bool EditorOptionsModel::checked(int32_t control) const {
  const ControlSpec &spec = controlTable[control];
  if (spec.kind != K::check) return false;
  // The automatic update is never offered ticked, whatever its bit (nothing is downloaded or run).
  if (std::string_view(spec.name) == autoUpdateBox) return autoUpdateTicked_;
  // Looks at this box's own bit of the shared word: with a word of 6, the box of bit 2 is ticked
  // and the box of bit 1 is not.
  return (static_cast<uint32_t>(valueOf(control).number) & spec.bit) != 0;
}

void EditorOptionsModel::setChecked(int32_t control, bool on) {
  const ControlSpec &spec = controlTable[control];
  if (spec.kind != K::check) return;
  Value &value = valueOf(control);
  uint32_t word = static_cast<uint32_t>(value.number);
  // The bits of the other boxes stay as they are. With a word of 6, ticking bit 1 gives 7, and
  // clearing bit 2 gives 4.
  word = on ? word | spec.bit : word & ~spec.bit;
  if (std::string_view(spec.name) == "LiveSpellingCheckBox") {
    // Live spelling takes effect at once, not at apply(). The bit then follows what the host
    // reports, not what was asked for, so the box does not stay ticked when the host could not
    // switch it on.
    host_.setLiveSpelling(on);
    word = host_.liveSpelling() ? word | editorflags::liveSpelling : word & ~editorflags::liveSpelling;
  }
  // The tick shown and the bit in the word are kept apart. load() clears just the tick, so a box
  // that is not touched leaves the stored bit as it was, while a click sets both.
  if (std::string_view(spec.name) == autoUpdateBox) autoUpdateTicked_ = on;
  value.number = word;
}

bool EditorOptionsModel::enabled(int32_t control) const {
  const ControlSpec &spec = controlTable[control];
  if (spec.disabled) return false;
  const std::string_view name = spec.name;
  // Reads the working value, so ticking or clearing the watch box changes the answer before
  // anything is applied. The view has to ask again for the dependent controls after such a click.
  const bool watch = checked(controlIndex("ClipboardWatchCheckBox"));
  if (name == "ClipboardAutoValidateCheckBox" || name == "ClipboardSetFocusCheckBox") return watch;
  // The tag list is of use when the watch is on and not limited to the special tag. With both
  // boxes ticked it is disabled, while the other two boxes stay enabled.
  if (name == "ClipboardWatchTags") return watch && !checked(controlIndex("ClipboardLimitToBrdclip"));
  return true;
}

std::u16string EditorOptionsModel::text(int32_t control) const {
  const ControlSpec &spec = controlTable[control];
  // Labels, buttons and the save format have no value and show an empty text; valueOf() would
  // throw for them.
  if (valueOfControl_[control] < 0) return {};
  const Value &value = valueOf(control);
  if (value.isText) return value.text;
  // The document limit is stored unsigned and shown signed, so that -1 (no limit) reads as typed.
  if (spec.rule == Rule::maxDocuments) return numberText(static_cast<int32_t>(static_cast<uint32_t>(value.number)));
  return numberText(value.number);
}

// Takes what was typed into the working value. The stored number can differ from the typed one, or
// stay as it was, so the view should read text() again to show what is really kept.
void EditorOptionsModel::setText(int32_t control, std::u16string_view text) {
  const ControlSpec &spec = controlTable[control];
  if (valueOfControl_[control] < 0) return;
  Value &value = valueOf(control);
  if (value.isText) {
    value.text = text;
    return;
  }
  int64_t number = 0;
  // Text that is not a whole number leaves the earlier value in place, without a message.
  if (!wholeNumber(text, number)) return;
  switch (spec.rule) {
  case Rule::takenFrom:
    // A number below the limit is ignored. The right margin has a limit of 2, so typing 1 over 80
    // keeps 80.
    if (number < spec.limit) return;
    break;
  // Here a small number is lifted to the limit instead of being refused: a line length of 100
  // becomes 256.
  case Rule::raisedTo: number = std::max<int64_t>(number, spec.limit); break;
  case Rule::maxDocuments:
    // Numbers from 0 up to the limit become the limit, so 3 is kept as 5. Negative numbers pass
    // through, because they stand for no limit.
    if (number >= 0 && number <= spec.limit) number = spec.limit;
    // Brings the number to the unsigned form the setting is stored in, so -1 becomes 4294967295.
    // text() turns it back into -1 for display.
    number = static_cast<uint32_t>(static_cast<int32_t>(number));
    break;
  case Rule::none: break;
  }
  value.number = number;
}

int32_t EditorOptionsModel::choice(int32_t control) const {
  const ControlSpec &spec = controlTable[control];
  if (spec.kind == K::fileTypeChoice) {
    // The entry whose identifier is the stored one, ignoring case; else "Unrecognized".
    const std::u16string stored = u16::lowered(valueOf(control).text);
    // Item 0 is "Unrecognized", so entry i is item i + 1. The entries are filled by fileTypeRows()
    // or noExtensionChoices(); before one of them has run, the answer is 0 whatever is stored. An
    // empty stored key does not match an entry.
    for (size_t i = 0; i < noExtensionEntries_.size(); ++i)
      if (!stored.empty() && u16::lowered(noExtensionEntries_[i]->key.view()) == stored)
        return static_cast<int32_t>(i + 1);
    return 0;
  }
  if (valueOfControl_[control] < 0) return 0; // the save format: always its first item
  const int64_t number = valueOf(control).number;
  // The setting counts from 1 and the radio items from 0, so a stored 2 selects item 1. A number
  // outside 1 to 3, such as 0 or 7, falls back to the first item, which prompts.
  if (std::string_view(spec.name) == "DocumentChangesRadioGroup") return number >= 1 && number <= 3 ? static_cast<int32_t>(number - 1) : 0;
  return static_cast<int32_t>(number);
}

void EditorOptionsModel::setChoice(int32_t control, int32_t item) {
  const ControlSpec &spec = controlTable[control];
  // A negative item, as a list without a selection would give, changes nothing, and neither does
  // the save format, which has no value.
  if (valueOfControl_[control] < 0 || item < 0) return;
  Value &value = valueOf(control);
  const std::string_view name = spec.name;
  if (spec.kind == K::fileTypeChoice) {
    // "Unrecognized" is stored as an empty text. Item 1 stores the key of the first entry, and an
    // item past the end of the list is ignored.
    if (item == 0) value.text.clear();
    else if (static_cast<size_t>(item) <= noExtensionEntries_.size())
      value.text = noExtensionEntries_[static_cast<size_t>(item - 1)]->key.view();
    return;
  }
  // Undoes the shift that choice() makes: item 0 is stored as 1 and item 2 as 3.
  if (name == "DocumentChangesRadioGroup") value.number = item + 1;
  else value.number = item;
  // The marks are set by the act of choosing, even when the same item is picked again. apply()
  // leaves the scheme and the style untouched without them.
  if (name == "ColorSchemeComboBox") schemeChosen_ = true;
  if (name == "StyleThemeComboBox") styleChosen_ = true;
}

uint32_t EditorOptionsModel::colour(int32_t control) const {
  return static_cast<uint32_t>(valueOf(control).number);
}

// Stores the colour first, so it is kept whatever is answered to the questions below. The result
// tells the view whether the preview takes the colours.
bool EditorOptionsModel::setColour(int32_t control, uint32_t bgr) {
  valueOf(control).number = bgr;
  const std::string_view name = controlTable[control].name;
  if (name == "ChangeColorBtn") {
    host_.showTip(u"Please note that the font color setting has a different effect depending on whether or not syntax "
                  u"highlighting is being used.\n\nIf syntax highlighting is not being used, then the entire document "
                  u"text will be the font color.\n\nIf syntax highlighting is being used, then only certain portions "
                  u"of the document text may be affected by the font color setting.",
                  &globals_.options->tipFlags, editorflags::tipFontColour);
  }
  // The question appears when the colour would have no visible use because its highlighting is
  // off. It looks at the working value, so a box ticked a moment ago counts as on.
  if (name == "HighlightColorBtn" && !checked(controlIndex("HighlightCurrentLineCheckBox"))) {
    askToEnable(u"For highlighting to work, the 'highlight current line' option must be enabled. This option is "
                u"currently disabled.\n\nDo you want to enable this option now?",
                u"Brindle: Enable Current Line Highlighting?", "HighlightCurrentLineCheckBox");
  }
  if (name == "FocusColorBtn" && !checked(controlIndex("HighlightFocusLineCheckBox"))) {
    askToEnable(u"For focus highlighting to work, the 'highlight focus line' option must be enabled. This option is "
                u"currently disabled.\n\nDo you want to enable this option now?",
                u"Brindle: Enable Focus Line Highlighting?", "HighlightFocusLineCheckBox");
  }
  return previewTakesColours();
}

void EditorOptionsModel::askToEnable(std::u16string_view text, std::u16string_view title, const char *box) {
  // The views are copied into strings because the message box needs text that ends in a zero,
  // which a string view does not promise.
  const int32_t answer = KZTaskDialogMBW(host_.owner(), std::u16string(text).c_str(), std::u16string(title).c_str(),
                                         dialog::MB_YESNO | dialog::MB_ICONQUESTION, nullptr, nullptr);
  // A yes ticks the box in the working copy, so it still needs apply() to reach the settings. The
  // view has to show the box again afterwards.
  if (answer == dialog::IDYES) setChecked(controlIndex(box), true);
}

// Puts the font together from the working values, so it includes changes that have not been
// applied yet. The lookups are not tested for -1, so the three row names must exist in the view
// settings.
EditorFont EditorOptionsModel::font() const {
  EditorFont font;
  font.name.setString(values_[static_cast<size_t>(valueIndexOf(fontName, R::view))].text.c_str());
  font.size = static_cast<int32_t>(values_[static_cast<size_t>(valueIndexOf(fontSize, R::view))].number);
  font.style = static_cast<int32_t>(values_[static_cast<size_t>(valueIndexOf(fontStyle, R::view))].number);
  // The colour belongs to the colour button's value and not to the three font rows, so a change
  // made through setColour() shows up here.
  font.color = colour(controlIndex("ChangeColorBtn"));
  return font;
}

// Takes the name, the size and the style. The colour in the given font is not taken over; it is
// changed through setColour().
void EditorOptionsModel::setFont(const EditorFont &font) {
  values_[static_cast<size_t>(valueIndexOf(fontName, R::view))].text = font.name.view();
  values_[static_cast<size_t>(valueIndexOf(fontSize, R::view))].number = font.size;
  values_[static_cast<size_t>(valueIndexOf(fontStyle, R::view))].number = font.style;
}

// Builds a text such as "Font: Segoe UI, 10pt". The style and the colour are left out.
std::u16string EditorOptionsModel::fontLabel() const {
  const EditorFont current = font();
  return u"Font: " + std::u16string(current.name.view()) + u", " + numberText(current.size) + u"pt";
}

namespace {
// Overwrites the whole row, so it serves for new rows and for a row whose entry has just been
// edited. The row keeps a pointer to the entry, so the scheme table must outlive the rows.
void fillFileTypeRow(FileTypeRow &row, const ui::ParserSchemeEntry &entry) {
  row.description = entry.description.view();
  row.highlighting = (entry.parserFlags & ui::ParserSchemeEntry::highlighting) != 0 ? u"On" : u"Off";
  row.extensions = entry.fileExtensions.view();
  row.entry = &entry;
}
} // namespace

const std::vector<FileTypeRow> &EditorOptionsModel::fileTypeRows() {
  // Filled once after each load(); later calls return the same list, which keeps row numbers
  // steady while the page is in use. Without a scheme table the list stays empty.
  if (fileTypesFilled_ || fileTypes_ == nullptr) return fileTypeRows_;
  fileTypesFilled_ = true;
  using E = ui::ParserSchemeEntry;
  for (size_t i = 0; i < fileTypes_->size(); ++i) {
    const E &entry = fileTypes_->at(i);
    // Entries that hold a colour scheme or carry the noExtensionPick flag get no row in the list.
    if ((entry.parserFlags & (E::colorScheme | E::noExtensionPick)) == 0) {
      fileTypeRows_.emplace_back();
      fillFileTypeRow(fileTypeRows_.back(), entry);
    }
    // The second list has a different condition: an entry with noExtensionPick can be chosen here
    // although it has no row above, while one without a description is left out because it would
    // be a blank item.
    if ((entry.parserFlags & E::colorScheme) == 0 && !entry.description.isEmpty())
      noExtensionEntries_.push_back(&entry);
  }
  // The list is sorted by its text.
  std::stable_sort(fileTypeRows_.begin(), fileTypeRows_.end(), [](const FileTypeRow &a, const FileTypeRow &b) {
    // Case is ignored, and the stable sort leaves rows with equal descriptions in table order.
    // noExtensionEntries_ is not sorted, so a row number and an item number do not refer to the
    // same entry.
    return u16::lowered(a.description) < u16::lowered(b.description);
  });
  return fileTypeRows_;
}

std::vector<std::u16string> EditorOptionsModel::noExtensionChoices() {
  // Called for its side effect of filling noExtensionEntries_, which the loop below and later
  // calls of choice() depend on.
  fileTypeRows();
  std::vector<std::u16string> choices{unrecognised};
  for (const ui::ParserSchemeEntry *entry : noExtensionEntries_) choices.emplace_back(entry->description.view());
  return choices;
}

// The row counts in the sorted list. A row outside it, such as -1 when nothing is selected, gives
// null.
const ui::ParserSchemeEntry *EditorOptionsModel::fileTypeEntry(int32_t row) {
  const std::vector<FileTypeRow> &rows = fileTypeRows();
  if (row < 0 || static_cast<size_t>(row) >= rows.size()) return nullptr;
  return rows[static_cast<size_t>(row)].entry;
}

bool EditorOptionsModel::editRow(int32_t row) {
  const ui::ParserSchemeEntry *entry = fileTypeEntry(row);
  if (entry == nullptr) {
    KZTaskDialogMBW(host_.owner(), u"Please select a row to edit.", u"Brindle: Select Row",
                    dialog::MB_ICONINFORMATION, nullptr, nullptr);
    return false;
  }
  // False from the host leaves the row as it is, and the caller is told there is nothing to show
  // again.
  if (!host_.editParserEntry(*entry)) return false;
  // Reads the same entry again to show its new contents. The rows are not sorted again, so the
  // edited row keeps its number even when its description would now belong elsewhere.
  fillFileTypeRow(fileTypeRows_[static_cast<size_t>(row)], *entry);
  return true;
}

// Tells three cases apart: no associations object installed, an object with no extensions, and a
// list joined with commas, where the two extensions "a" and "b" give "a, b".
std::u16string EditorOptionsModel::associationsText() const {
  const FileAssociations *associations = fileAssociations();
  if (associations == nullptr) return u"(file associations are not available in this build)";
  std::u16string text;
  for (const std::u16string &extension : associations->extensions()) {
    // The separator goes before each extension but the first, so none is left over at the end.
    if (!text.empty()) text += u", ";
    text += extension;
  }
  return text.empty() ? u"(none)" : text;
}

void EditorOptionsModel::withLiveSpelling(int32_t pageFlags, bool spellingDialog) {
  const int32_t box = controlIndex("LiveSpellingCheckBox");
  // The host is brought in line with the box before the dialog opens, so that dialog starts from
  // the state the user sees.
  host_.setLiveSpelling(checked(box));
  if (spellingDialog) host_.openSpellingOptions();
  else host_.openEngineOptions(pageFlags);
  // The engine's dialog may have switched live spelling: the copy and the options follow.
  const bool on = host_.liveSpelling();
  // The working value must follow the host. With the old bit left here, apply() would later write
  // it over the result of the dialog.
  Value &value = valueOf(box);
  value.number = on ? static_cast<uint32_t>(value.number) | editorflags::liveSpelling
                    : static_cast<uint32_t>(value.number) & ~editorflags::liveSpelling;
  // The live options are updated at once as well, without waiting for apply(). Just the live
  // spelling bit changes; edits to other boxes of this word stay in the working copy.
  globals_.options->flags3 =
      on ? globals_.options->flags3 | editorflags::liveSpelling : globals_.options->flags3 & ~editorflags::liveSpelling;
}

void EditorOptionsModel::runAction(Action action) {
  switch (action) {
  case Action::engineOptions: withLiveSpelling(enginePagesGeneral, false); break;
  case Action::linkCheckingOptions: withLiveSpelling(enginePagesLinks, false); break;
  case Action::spellingOptions: withLiveSpelling(0, true); break;
  // Opens the engine's spelling pages directly, without passing live spelling to the host before
  // or reading it back after.
  case Action::engineSpellingOptions: host_.openEngineOptions(enginePagesSpelling); break;
  case Action::registerAssociations:
  case Action::unregisterAssociations:
    // Both actions go to the installed object and start at once, so cancel() does not undo them.
    // Without an object, the user gets a message instead.
    if (FileAssociations *associations = fileAssociations()) {
      if (action == Action::registerAssociations) associations->registerAssociations(host_.owner());
      else associations->unregisterAssociations(host_.owner());
    } else {
      KZTaskDialogMBW(host_.owner(), u"This feature is not yet implemented: the desktop's file associations.",
                      u"Brindle: Feature Not Available", dialog::MB_ICONINFORMATION, u"Feature not yet available.",
                      nullptr);
    }
    break;
  // The view carries these out itself (the preview, the list's selection).
  case Action::focusTest:
  case Action::editRow:
  case Action::downloadFolder:
  case Action::none: break;
  }
}

bool EditorOptionsModel::showHelp(int32_t page) {
  const char16_t *topic = helpTopic(page);
  // The help call is not made when there is no topic. A failure is reported and returned as false,
  // and the options stay as they were.
  if (topic == nullptr || !host_.displayHelp(helpContext, topic)) {
    reportFunctionCallError(0, u"HelpBtnClick", u"can't get help file");
    return false;
  }
  return true;
}

// The style in the working copy, which can differ from the one in use until apply() and a restart.
int32_t EditorOptionsModel::chosenStyle() const {
  return static_cast<int32_t>(values_[static_cast<size_t>(valueIndexOf(u"AppStyle", R::globals))].number);
}

// Writes the options values straight into the live options, but collects the view values in a copy
// that is assigned in one step after the loop. The style, the colour scheme and the stored
// passwords follow, since they need more than a plain write.
void EditorOptionsModel::apply() {
  EditorViewSettings view = *globals_.viewSettings;
  for (const Value &value : values_) {
    SettingSlot slot;
    switch (value.record) {
    case R::options: slot = editorOptionsSettings()[value.row].slot(*globals_.options); break;
    case R::view: slot = editorViewSettings()[value.row].slot(view); break;
    case R::globals: continue; // the style and the colour scheme below
    case R::none: continue;
    }
    if (value.isText) {
      // The length is taken from the terminating zero here, so the working text is stored up to
      // its first zero character.
      if (slot.text) slot.text->setString(value.text.c_str());
    } else {
      setNumberIn(slot, value.number);
    }
  }
  // The copy as a whole: a changed tag list drops the parsed one.
  *globals_.viewSettings = view;
  // A style is noted for the next start only when it differs from the one in use.
  if (styleChosen_) {
    const int32_t style = chosenStyle();
    // With style 1 in use, choosing 2 notes 2 for the next start. Choosing 1 again notes -1, which
    // also withdraws a style that was waiting from an earlier visit.
    globals_.nextAppStyle = style != globals_.appStyle ? style : -1;
    styleChanged_ = style != globals_.appStyle;
  }
  if (schemeChosen_) {
    // The scheme goes to the globals and to the engine together, so the two agree without a
    // restart.
    const uint32_t scheme = static_cast<uint32_t>(choice(controlIndex("ColorSchemeComboBox")));
    globals_.editorColorScheme = scheme;
    host_.setEngineColourScheme(scheme);
  }
  // Comes after the loop because it reads the flag just written: ticking password security deletes
  // the stored passwords in the same apply(). It runs again at later calls while the flag stays
  // on.
  if ((globals_.options->flags3 & editorflags::forgetWebPasswords) != 0)
    deleteStoredWebCredentials(globals_.config.registry.get(), host_.owner(), 2, 0);
}

void EditorOptionsModel::cancel() {
  // Switches the host back only if the state differs from the one load() found. The other edits
  // sit in the working copy and need no undoing, because the next load() overwrites them.
  if (host_.liveSpelling() != liveSpellingAtShow_) host_.setLiveSpelling(liveSpellingAtShow_);
}

} // namespace edopt
