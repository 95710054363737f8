#pragma once
// The items of the main window's menus as data/menu_items.txt lists them: menu (submenu captions without '&',
// joined by " > "), caption with its '&', and keys ("Ctrl+Shift+O"; empty: none given).
#include <string>
#include <vector>

namespace mainwin_test {

struct MenuItemRow {
  std::string menu;
  std::string caption;
  std::string keys;
};
// Every row of the file (comments and empty lines left out); a row that cannot be read fails the calling test.
std::vector<MenuItemRow> readMenuItems();

// The rows of menus the validation commands build at run time from the engine's modes.
inline constexpr const char *validationModesMenu = "Validate > modes";

} // namespace mainwin_test
