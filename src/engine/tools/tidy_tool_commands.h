/*
 * Gives the view constant tables that meet through one key, the TidyCommandId. A row of
 * tidytable::rows says where a command stands and how it looks, tidyButtons points the panel's
 * buttons at the same ids, and tidyFlagCommands ties check rows to bits of the flag word. The
 * enable rules read a TidyCommandContext instead of the window; tidyCommandContext copies the
 * value out, so a context describes the moment it was made and must be built again after a run. A
 * new command needs an id and a row, and a flag entry as well when it switches a bit.
 */
#pragma once
// The HTML Tidy tool window's commands: their ids, one row each in the window's command table (the menu bar and the
// editors' popup), the panel's buttons that run them, the check items of the HTML Tidy flag word, and the rules that
// enable them over the model's state (TidyToolWindow::commandContext). The view builds its menus from these rows and
// runs each command's handler by its id. Everything here is in this header, as the view lives in another library
// that links no engine code.
#include <array>
#include <cstdint>
#include <span>

#include "engine/tools/tidy_tool.h"
#include "ui/command_table.h"

namespace tools {

// A tag that serves as the template argument of the id type. It has no body because nothing here
// needs an object of it.
struct TidyToolCommands;
using TidyCommandId = ui::CommandIdOf<TidyToolCommands>;

namespace tidycmd {
// The quoted text is the key: findTidyCommand searches by id.name, not by the name of the
// constant. The two may differ, so code should use the constants and not spell the texts again.
inline constexpr TidyCommandId fileRefresh{"FileRefresh"};
inline constexpr TidyCommandId fileOK{"FileOK"};
inline constexpr TidyCommandId fileSaveAs{"FileSaveAs"};
inline constexpr TidyCommandId fileCancel{"FileCancel"};
inline constexpr TidyCommandId viewEditorGutter{"ViewEditorGutter"};
inline constexpr TidyCommandId viewEditorLineNumbers{"ViewEditorLineNumbers"};
inline constexpr TidyCommandId viewEditorRightMargin{"ViewEditorRightMargin"};
inline constexpr TidyCommandId viewEditorSpecialSymbols{"ViewEditorSpecialSymbols"};
inline constexpr TidyCommandId viewOptionsPanel{"ViewOptionsPanel"};
inline constexpr TidyCommandId viewStatusBar{"ViewStatusBar"};
inline constexpr TidyCommandId optionsWordWrap{"OptionsWordWrap"};
inline constexpr TidyCommandId optionsSyntaxHighlighting{"OptionsSyntaxHighlighting"};
inline constexpr TidyCommandId optionsHtmlTidy{"OptionsHTMLTidy"};
inline constexpr TidyCommandId optionsReloadProfiles{"OptionsReloadProfiles"};
// The text begins with "Option", without the s of the constant's name. Changing it changes the key
// that lookups by name use.
inline constexpr TidyCommandId optionsCommandLine{"OptionCommandLine"};
inline constexpr TidyCommandId useBelowOptions{"TidyOptionsUseBelowOptions"};
inline constexpr TidyCommandId addMetaGeneratorTag{"AddTidyMetaGenTag"};
inline constexpr TidyCommandId attributesUppercase{"AttributesUppercase"};
inline constexpr TidyCommandId dropEmptyElements{"DropEmptyElements"};
inline constexpr TidyCommandId dropEmptyParas{"DropEmptyParas"};
inline constexpr TidyCommandId hideComments{"HideComments"};
inline constexpr TidyCommandId hideEndTags{"HideEndTags"};
inline constexpr TidyCommandId logicalEmphasis{"LogicalEmphasis"};
inline constexpr TidyCommandId preserveEntities{"PreserveEntities"};
inline constexpr TidyCommandId tagsUppercase{"TagsUppercase"};
inline constexpr TidyCommandId wrapAttributeValues{"WrapAttributeValues"};
inline constexpr TidyCommandId moreOptions{"MoreOptions"};
inline constexpr TidyCommandId showWarnings{"ShowWarnings"};
inline constexpr TidyCommandId helpTidyHelp{"HelpTidyHelp"};
inline constexpr TidyCommandId helpAbout{"HelpAbout"};
// The popup has ids of its own although its captions equal those of the File menu, since an id may
// stand in one row only. A handler bound to fileOK is therefore not found under popupOK; both ids
// need one.
inline constexpr TidyCommandId popupOK{"TidyToolPopupOK"};
inline constexpr TidyCommandId popupCancel{"TidyToolPopupCancel"};
} // namespace tidycmd

// The window's menus; a submenu row in none is a popup.
enum class TidyMenu : uint8_t { none, bar, file, view, viewEditor, options, tidyOptions, diagnostics, help, popup };

// What the enable rules see.
struct TidyCommandContext {
  // False by default, so a context that nobody filled keeps the commands that need output
  // disabled.
  bool hasOutput = false; // HTML Tidy gave output: OK and Save As
};

using TidyCommandRow = ui::CommandRow<TidyCommandId, TidyMenu, TidyCommandContext>;

// A plain function, so that its address is a constant and can be stored in the constexpr rows. It
// must depend on the context alone.
inline bool tidyHasOutput(const TidyCommandContext &c) { return c.hasOutput; }

namespace tidytable {
using Row = TidyCommandRow;
using M = TidyMenu;
using ui::checkable;
using ui::enabledWhen;
using ui::withTip;
// Builds the command row first and then adds the tip. Empty keys mean that the command has no
// shortcut. It is constexpr because the table below is computed at compile time.
constexpr Row item(TidyCommandId id, std::u16string_view caption, M menu, uint8_t group, std::u16string_view tip,
                   std::string_view keys = {}) {
  return withTip(Row::command(id, caption, menu, group, keys), tip);
}
// An item that can also be checked; it goes through item so that both kinds of row get tip and
// keys in the same way. The row says only that a check mark is possible, not whether it is set.
constexpr Row check(TidyCommandId id, std::u16string_view caption, M menu, uint8_t group, std::u16string_view tip,
                    std::string_view keys = {}) {
  return checkable(item(id, caption, menu, group, tip, keys));
}
// A submenu row names the menu it opens first and its parent last: viewEditor hangs under view,
// and diagnostics under tidyOptions in group 2, beside More Options. Group numbers count within
// one menu, as in File, where Refresh, OK and Save As have 0 and Cancel/Exit has 1. The order of
// the rows matters, because tidyCommandTable hands them out as they stand here. to_array takes the
// size from the list, so a new row needs no count changed.
inline constexpr auto rows = std::to_array<Row>({
    Row::submenu(M::file, "FileSubmenu", u"&File", M::bar),
    item(tidycmd::fileRefresh, u"&Refresh", M::file, 0, u"Run HTML Tidy again.", "F5"),
    enabledWhen(item(tidycmd::fileOK, u"&OK (Accept)", M::file, 0, u"Accept the tidied HTML and close the window."),
                tidyHasOutput),
    enabledWhen(
        item(tidycmd::fileSaveAs, u"&Save Tidy Output As...", M::file, 0, u"Save the tidied HTML in a file.", "Ctrl+S"),
        tidyHasOutput),
    item(tidycmd::fileCancel, u"Cancel/E&xit", M::file, 1, u"Close the window without taking the tidied HTML."),

    Row::submenu(M::view, "ViewSubmenu", u"&View", M::bar),
    Row::submenu(M::viewEditor, "ViewEditor", u"&Editor", M::view),
    check(tidycmd::viewEditorGutter, u"&Gutter", M::viewEditor, 0, u"Show the gutter."),
    check(tidycmd::viewEditorLineNumbers, u"&Line Numbers", M::viewEditor, 0, u"Show line numbers in the editors."),
    check(tidycmd::viewEditorRightMargin, u"&Right Margin", M::viewEditor, 0,
          u"Show the right margin at the wrap column."),
    check(tidycmd::viewEditorSpecialSymbols, u"&Special Symbols", M::viewEditor, 0,
          u"Show spaces, tabs and line ends."),
    check(tidycmd::viewOptionsPanel, u"&Options Panel", M::view, 0, u"Show or hide the options panel.", "F9"),
    check(tidycmd::viewStatusBar, u"Status &Bar", M::view, 0, u"Show or hide the status bar."),

    Row::submenu(M::options, "OptionsSubmenu", u"&Options", M::bar),
    check(tidycmd::optionsWordWrap, u"&Word Wrap", M::options, 0, u"Wrap long lines in the editors."),
    check(tidycmd::optionsSyntaxHighlighting, u"&Syntax Highlighting", M::options, 0,
          u"Colour the HTML in the editors."),
    item(tidycmd::optionsHtmlTidy, u"&HTML Tidy Options...", M::options, 1,
         u"Open the HTML Tidy options of the validator."),
    item(tidycmd::optionsReloadProfiles, u"&Reload HTML Tidy Profiles", M::options, 1,
         u"Load the HTML Tidy profiles again from their file."),
    item(tidycmd::optionsCommandLine, u"&View Last Tidy Command Line", M::options, 1,
         u"Show how HTML Tidy was called the last time."),

    Row::submenu(M::tidyOptions, "TidyOptionsSubmenu", u"&Tidy Options", M::bar),
    check(tidycmd::useBelowOptions, u"&Use the Below Options", M::tidyOptions, 0,
          u"Let the options of this window change the profile's arguments."),
    check(tidycmd::addMetaGeneratorTag, u"Add Tidy &Meta Generator Tag", M::tidyOptions, 1,
          u"Add a meta element that names HTML Tidy as the generator."),
    check(tidycmd::attributesUppercase, u"&Attributes in Uppercase", M::tidyOptions, 1,
          u"Write attribute names in upper case."),
    check(tidycmd::dropEmptyElements, u"Drop Empty &Elements", M::tidyOptions, 1, u"Remove empty elements."),
    check(tidycmd::dropEmptyParas, u"Drop Empty &Paragraphs", M::tidyOptions, 1, u"Remove empty paragraphs."),
    check(tidycmd::hideComments, u"Hide &Comments", M::tidyOptions, 1, u"Leave the comments out of the output."),
    check(tidycmd::hideEndTags, u"Hide &Optional End Tags", M::tidyOptions, 1, u"Leave optional end tags out."),
    check(tidycmd::logicalEmphasis, u"&Logical Emphasis", M::tidyOptions, 1, u"Replace i and b by em and strong."),
    check(tidycmd::preserveEntities, u"P&reserve Entities", M::tidyOptions, 1,
          u"Keep character entities as they are written."),
    check(tidycmd::tagsUppercase, u"&Tags in Uppercase", M::tidyOptions, 1, u"Write element names in upper case."),
    check(tidycmd::wrapAttributeValues, u"&Wrap Attribute Values", M::tidyOptions, 1, u"Wrap long attribute values."),
    item(tidycmd::moreOptions, u"&More Options...", M::tidyOptions, 2, u"How to use more HTML Tidy options."),
    Row::submenu(M::diagnostics, "DiagnosticsOptions", u"&Diagnostics Options", M::tidyOptions, 2),
    check(tidycmd::showWarnings, u"Show &Warnings", M::diagnostics, 0,
          u"Let HTML Tidy report warnings as well as errors."),

    Row::submenu(M::help, "HelpSubmenu", u"&Help", M::bar),
    item(tidycmd::helpTidyHelp, u"&Help with HTML Tidy Tool", M::help, 0, u"Open the help of the HTML Tidy tool.",
         "F1"),
    item(tidycmd::helpAbout, u"&About", M::help, 0, u"About the validator."),

    // The editors' popup.
    Row::submenu(M::popup, "TidyToolPopup", u"", M::none),
    enabledWhen(Row::command(tidycmd::popupOK, u"&OK (Accept)", M::popup, 0), tidyHasOutput),
    Row::command(tidycmd::popupCancel, u"Cancel/E&xit", M::popup, 0),
});
// Stops the build when a row is copied and its id is left as it was. Without this, a search by id
// could reach only one of the two rows.
static_assert(ui::commandsAreUnique(std::span<const Row>(rows)), "two rows of the tidy table have the same id");
} // namespace tidytable

// The rows in menu order.
inline std::span<const TidyCommandRow> tidyCommandTable() { return tidytable::rows; }
// Searches the same rows that tidyCommandTable returns. They are constants that live as long as
// the program, so the caller has nothing to free.
inline const TidyCommandRow *findTidyCommand(TidyCommandId id) {
  return ui::findCommandRow(std::span<const TidyCommandRow>(tidytable::rows), id.name);
}

// The panel's buttons and the commands they run (OK is enabled by its command's rule).
struct TidyButtonRow {
  // Names the button in the panel; the text must match the name the panel gives it, since this row
  // holds no other link to the button.
  std::string_view objectName;
  // The same id as in the menu row, so a button and its menu item share one handler and one enable
  // rule: RefreshBtn does what F5 does.
  TidyCommandId command;
};
// Cancel uses fileCancel, not the popup's id. Save As has no button and is reached through the
// menu or its shortcut.
inline constexpr TidyButtonRow tidyButtons[] = {
    {"RefreshBtn", tidycmd::fileRefresh}, {"OKBtn", tidycmd::fileOK}, {"CancelBtn", tidycmd::fileCancel}};

// The check items of the HTML Tidy flag word: the bit each switches; editorView: the editors' view settings follow.
struct TidyFlagCommand {
  // Each command listed below has a row made with check, as its item must be able to show the
  // state of the bit.
  TidyCommandId command;
  // A mask for the flag word, not a bit number, so it can be tested and switched with the bit
  // operators directly.
  uint32_t flag;
  // Follows what the bit affects, not the menu it stands in: the status bar is in the View menu
  // but has false, while word wrap is in the Options menu and has true.
  bool editorView;
};
// The options panel is the one check row without an entry here, so its state can't be found
// through this table. A new flag command must be added here as well as to the rows.
inline constexpr TidyFlagCommand tidyFlagCommands[] = {
    {tidycmd::viewEditorGutter, tidyGutter, true},
    {tidycmd::viewEditorLineNumbers, tidyLineNumbers, true},
    {tidycmd::viewEditorRightMargin, tidyRightMargin, true},
    {tidycmd::viewEditorSpecialSymbols, tidySpecialSymbols, true},
    {tidycmd::viewStatusBar, tidyStatusBar, false},
    {tidycmd::optionsWordWrap, tidyWordWrap, true},
    {tidycmd::optionsSyntaxHighlighting, tidySyntaxHighlighting, true},
    {tidycmd::useBelowOptions, tidyOverride, false},
    {tidycmd::addMetaGeneratorTag, tidyMetaGenerator, false},
    {tidycmd::attributesUppercase, tidyUppercaseAttributes, false},
    {tidycmd::dropEmptyElements, tidyDropEmptyElements, false},
    {tidycmd::dropEmptyParas, tidyDropEmptyParas, false},
    {tidycmd::hideComments, tidyHideComments, false},
    {tidycmd::hideEndTags, tidyHideEndTags, false},
    {tidycmd::logicalEmphasis, tidyLogicalEmphasis, false},
    {tidycmd::preserveEntities, tidyPreserveEntities, false},
    {tidycmd::tagsUppercase, tidyUppercaseTags, false},
    {tidycmd::wrapAttributeValues, tidyWrapAttributes, false},
    {tidycmd::showWarnings, tidyShowWarnings, false},
};

// The context of the window's commands.
inline TidyCommandContext tidyCommandContext(const TidyToolWindow &window) { return {window.hasOutput()}; }

} // namespace tools
