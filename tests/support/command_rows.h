#pragma once
// What the tests of the windows' command tables share: the items a window is to have, held against its rows.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace testrows {

inline std::string narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out += static_cast<char>(c < 0x80 ? c : '?');
  return out;
}

// An item as the window is to have it: its menu, its caption with the '&' and its keys (empty: none).
template <class Row> struct MenuItem {
  typename Row::Menu menu;
  const char *caption;
  const char *keys;
};

// Each item is a command row of its menu with its caption and keys, and the rows have no command the items leave
// out. The rows found, for further checks.
template <class Row>
std::set<const Row *> expectMenuItems(std::span<const Row> rows,
                                      std::type_identity_t<std::span<const MenuItem<Row>>> items) {
  std::set<const Row *> found;
  for (const MenuItem<Row> &item : items) {
    const Row *match = nullptr;
    for (const Row &row : rows)
      if (!row.isSubmenu() && row.menu == item.menu && narrow(row.caption) == item.caption) match = &row;
    if (match == nullptr) {
      ADD_FAILURE() << "no item \"" << item.caption << "\" in menu " << static_cast<int>(item.menu);
      continue;
    }
    found.insert(match);
    EXPECT_EQ(match->keys, item.keys) << item.caption;
  }
  size_t commands = 0;
  for (const Row &row : rows) commands += row.isSubmenu() ? 0 : 1;
  EXPECT_EQ(found.size(), commands);
  return found;
}

} // namespace testrows
