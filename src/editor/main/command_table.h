#pragma once
// The main window's command table: one row per command with its id, caption, default shortcut, the menu and group
// it sits in, and the rule that enables it; rows of the submenus place them between the commands; the tool bars'
// buttons name the command they run. The view builds its menus, tool bars and shortcuts from these rows in their
// order (a separator where the group changes within a menu) and enables each command's items by its rule over a
// CommandContext, which is made from the documents without any widget.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "editor/main/command_ids.h"

class fileinfoclass;

namespace mainwin {

// The menus of the window; bar is the menu bar itself, none a command without a menu item (a shortcut only, or a
// button made elsewhere).
enum class MenuId : uint8_t {
  none,
  bar,
  file,
  fileTemplates,
  fileRecentFiles,
  fileRecentFolders,
  fileOpenDropDown, // the file tool bar's Open button: recent folders and files
  fileSaveToFolder,
  filePrintOptions,
  edit,
  editToggleBookmark,
  editGotoBookmark,
  editFold,
  editAdvanced,
  editSelection,
  search,
  view,
  viewEditor,
  viewToolbars,
  viewWindows,
  viewResultsTabs,
  viewOther,
  viewOtherStyle,
  viewMenus,
  tags,
  tagsEntities,
  tagsDates,
  // The element submenus of the Tags menu.
  tagsHeadings,
  tagsForms,
  tagsFrames,
  tagsLists,
  tagsMedia,
  tagsStructural,
  tagsTables,
  tagsText,
  tagsMeta,
  validate,
  tools,
  toolsTidyProfiles,
  toolsTidyDropDown, // the main tool bar's Pretty Print and Fix button: both tools, the profiles, the tool's help
  dragAndDrop,
  optionsLogging,
  options,
  optionsCheckers,
  optionsConfiguration,
  optionsConfigurationFiles,
  help,
  helpLinks,
};

using StandardKey = ui::StandardKey;
using ShortcutContext = ui::ShortcutContext;

// What a command's enable rule sees: the open documents and the edit view that commands act on.
struct CommandContext {
  bool anyModified = false; // some open document is modified
  bool shiftHeld = false;   // Shift is held while the states are renewed
  bool hasText = false;     // the current edit view's document has text
  bool selection = false;   // the current edit view has a selection
  bool writable = false;    // the current document can be edited (none: not)
  bool canUndo = false;     // the edit view can undo (its own steps, or the current document's major change)
  bool canRedo = false;
  bool canReload = false;   // the current document can be reloaded
  bool clipboardText = false; // the clipboard holds text
  int32_t pasteFailures = 0;  // pastes that failed in a row because the clipboard did not answer
};
// How many failed pastes in a row keep Paste enabled whatever the clipboard seems to hold.
inline constexpr int32_t pasteRetriesOffered = 3;
// The context over the open documents, the current one (may be null) and the current edit view's state.
CommandContext commandContext(std::span<fileinfoclass *const> documents, const fileinfoclass *current, bool hasText,
                              bool selection, bool shiftHeld);

using EnableRule = bool (*)(const CommandContext &);

using ui::commandCheckable;
using ui::commandOtherItem;
using ui::commandSubmenu;

using CommandSpec = ui::CommandRow<CommandId, MenuId, CommandContext>;

// The rows in menu order.
std::span<const CommandSpec> commandTable();
// The row of a command; null when it has none.
const CommandSpec *findCommand(CommandId id);
const CommandSpec *findCommand(std::string_view name);

// The tool bars and their buttons.
enum class ToolbarId : uint8_t { main, file, editor };
struct ToolbarSpec {
  ToolbarId id;
  std::u16string_view caption;
  std::string_view objectName;
};
using ButtonSpec = ui::ButtonRow<CommandId, ToolbarId, MenuId>;
// The rules of items that other tables make (the edit views' popup, the Selection submenu's line commands, the
// Tags menu), by the item's object name; applied with the commands' rules.
struct ItemRule {
  std::string_view objectName;
  EnableRule enabled;
};
std::span<const ItemRule> itemRuleTable();

std::span<const ToolbarSpec> toolbarTable();
std::span<const ButtonSpec> buttonTable();
// The hint a button shows: its own, else that of the menu item of its command (empty when neither has one).
std::u16string_view buttonHint(const ButtonSpec &button);

// The Dynamic Help button on the menu bar (shown by an option).
inline constexpr std::string_view dynamicHelpButtonName = "DynamicHelpBtn";
inline constexpr std::u16string_view dynamicHelpButtonTip = u"Go to online help page.";

} // namespace mainwin
