#pragma once
// A window's command table: one row per command with its typed id, caption, default shortcut, the menu and group it
// sits in and the rule that enables it; rows of the submenus place them between the commands; tool bar buttons name
// the command they run. A view builds its menus and shortcuts from the rows in their order (a separator where the
// group changes within a menu) and enables each command's items by its rule over a context of the window's own,
// which its model makes without any widget.
//
// Each window has its own ids (CommandIdOf with a tag of its own, so that one window's id does not compile where
// another's is asked for), its own menus (an enum whose value 0 is "none") and its own context. The name inside an
// id is the object name of the command's menu item, what scripts and tests find it by.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

template <class Window> struct CommandIdOf {
  std::string_view name;
  constexpr bool operator==(const CommandIdOf &) const = default;
  constexpr auto operator<=>(const CommandIdOf &) const = default;
  constexpr bool empty() const { return name.empty(); }
};

// The platform's standard key bindings a command takes instead of a fixed shortcut (one or more keys each).
enum class StandardKey : uint8_t {
  none,
  newDocument,
  open,
  save,
  print,
  undo,
  redo,
  cut,
  copy,
  paste,
  selectAll,
  find,
  findNext,
  replace
};

// Where a command's shortcut works: in the whole window, or only while the menu of its item is open (a popup whose
// keys the window's menus hold as well). No two commands of one context share a key.
enum class ShortcutContext : uint8_t { window, menu };

enum commandFlags_t : uint8_t {
  commandCheckable = 0x1, // a check mark follows the command's state
  commandSubmenu = 0x2,   // the row is a submenu (opens) in its menu, not a command
  commandOtherItem = 0x4, // another item (named objectName) of a command that an earlier row has
};

template <class IdType, class MenuType, class ContextType> struct CommandRow {
  using Id = IdType;
  using Menu = MenuType;
  using Context = ContextType;
  using Rule = bool (*)(const Context &);

  Id id;                       // empty for a submenu
  std::u16string_view caption; // with its accelerator '&'
  Menu menu{};                 // where its item sits
  uint8_t group = 0;           // a separator comes before the first row of another group in the same menu
  std::string_view keys;       // the default shortcut in portable text ("Ctrl+Shift+O"); empty: none
  StandardKey standardKey = StandardKey::none;
  uint8_t flags = 0;
  Rule enabled = nullptr; // null: always enabled
  std::u16string_view statusTip;
  Menu opens{};                // a submenu: the menu it opens
  std::string_view objectName; // a submenu or another item of a command: its object name
  ShortcutContext shortcutContext = ShortcutContext::window;

  constexpr bool isSubmenu() const { return (flags & commandSubmenu) != 0; }
  constexpr bool isOtherItem() const { return (flags & commandOtherItem) != 0; }
  constexpr bool isCheckable() const { return (flags & commandCheckable) != 0; }
  constexpr bool hasShortcut() const { return !keys.empty() || standardKey != StandardKey::none; }
  // The object name of the row's item: another item's own, else the command's.
  constexpr std::string_view itemName() const { return isSubmenu() || isOtherItem() ? objectName : id.name; }

  static constexpr CommandRow command(Id id, std::u16string_view caption, Menu menu, uint8_t group,
                                      std::string_view keys = {}) {
    CommandRow row;
    row.id = id;
    row.caption = caption;
    row.menu = menu;
    row.group = group;
    row.keys = keys;
    return row;
  }
  static constexpr CommandRow command(Id id, std::u16string_view caption, Menu menu, uint8_t group, StandardKey key) {
    CommandRow row = command(id, caption, menu, group);
    row.standardKey = key;
    return row;
  }
  static constexpr CommandRow submenu(Menu opens, std::string_view objectName, std::u16string_view caption, Menu menu,
                                      uint8_t group = 0) {
    CommandRow row;
    row.caption = caption;
    row.menu = menu;
    row.group = group;
    row.flags = commandSubmenu;
    row.opens = opens;
    row.objectName = objectName;
    return row;
  }
};

template <class Row> constexpr Row checkable(Row row) {
  row.flags |= commandCheckable;
  return row;
}

template <class Row> constexpr Row enabledWhen(Row row, typename Row::Rule rule) {
  row.enabled = rule;
  return row;
}

// Another item of a command: the command runs as from its own row.
template <class Row> constexpr Row otherItem(Row row, std::string_view objectName) {
  row.flags |= commandOtherItem;
  row.objectName = objectName;
  return row;
}

template <class Row> constexpr Row withTip(Row row, std::u16string_view tip) {
  row.statusTip = tip;
  return row;
}

// The shortcut works only while the item's menu is open.
template <class Row> constexpr Row menuKeys(Row row) {
  row.shortcutContext = ShortcutContext::menu;
  return row;
}

// Each command has one row (its other items aside, which follow that row): a table runs this in a static_assert.
template <class Row> constexpr bool commandsAreUnique(std::span<const Row> rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].isSubmenu()) continue;
    if (rows[i].id.empty()) return false;
    bool earlier = false;
    for (size_t j = 0; j < i; ++j)
      if (!rows[j].isSubmenu() && !rows[j].isOtherItem() && rows[j].id == rows[i].id) earlier = true;
    if (earlier != rows[i].isOtherItem()) return false;
  }
  return true;
}

// The row of a command (not one of its other items); null when it has none.
template <class Row> constexpr const Row *findCommandRow(std::span<const Row> rows, std::string_view name) {
  for (const Row &row : rows)
    if (!row.isSubmenu() && !row.isOtherItem() && row.id.name == name) return &row;
  return nullptr;
}

// What holds a tool bar button's drop-down. Either way a click on the button runs its command and the arrow beside it
// opens the menu.
enum class DropDownHolder : uint8_t {
  item,   // the button's item: whatever shows the item offers the menu with it
  button, // the tool button alone: its item stays a plain item of its command
};

// A tool bar button: the command it runs, which enables it by its rule.
template <class Id, class Bar, class Menu> struct ButtonRow {
  Bar bar;
  std::string_view objectName;
  std::u16string_view caption;
  Id command;
  std::u16string_view toolTip; // its own hint; empty: its command's
  Menu dropDown{};             // the menu its arrow opens (a click still runs the command); none: no arrow
  uint8_t group = 0;           // a separator comes before the first button of another group in the same bar
  DropDownHolder dropDownHolder = DropDownHolder::item;

  constexpr bool hasDropDown() const { return dropDown != Menu{}; }
};

// A button's hint: its own, else its command's.
template <class Row, class Button>
constexpr std::u16string_view buttonHint(std::span<const Row> rows, const Button &button) {
  if (!button.toolTip.empty()) return button.toolTip;
  const Row *command = findCommandRow(rows, button.command.name);
  return command != nullptr ? command->statusTip : std::u16string_view{};
}

} // namespace ui
