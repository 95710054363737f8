/*
 * Reads the menu list into rows of three trimmed fields for the tests that compare menus. A bad
 * row is reported as a failure and skipped, so the rest is still read.
 */
#include "menu_items.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

namespace mainwin_test {

namespace {

std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // Text of spaces alone has no first character to cut from and gives an empty string.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

std::vector<MenuItemRow> readMenuItems() {
  std::vector<MenuItemRow> rows;
  std::ifstream file(BRD_TEST_DATA "/menu_items.txt");
  EXPECT_TRUE(file) << "menu_items.txt";
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The second separator is searched without a trailing space, so a row with empty keys may end
    // right at the bar: "File | &Close |" gives keys "".
    const size_t first = line.find(" | "), second = line.find(" |", first + 3);
    if (first == std::string::npos || second == std::string::npos) {
      ADD_FAILURE() << "not a row: " << line;
      continue;
    }
    rows.push_back({trimmed(std::string_view(line).substr(0, first)),
                    trimmed(std::string_view(line).substr(first + 3, second - first - 3)),
                    trimmed(std::string_view(line).substr(second + 2))});
  }
  return rows;
}

} // namespace mainwin_test
