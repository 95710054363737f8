#include "ui/command_table.h"

#include <gtest/gtest.h>

#include <array>

namespace {

enum class Menu : uint8_t { none, bar, file };
struct Context {
  bool on = false;
};
struct TestWindow;
using Id = ui::CommandIdOf<TestWindow>;
using Row = ui::CommandRow<Id, Menu, Context>;

constexpr Id first{"First"}, second{"Second"};
bool whenOn(const Context &c) { return c.on; }

// The check that a table runs as it compiles: one row per command, another item after its command's row, no row
// without an id.
TEST(CommandRows, UniqueIdsAreCheckedAsTheTableCompiles) {
  constexpr auto good = std::to_array<Row>({
      Row::submenu(Menu::file, "FileMenu", u"&File", Menu::bar),
      Row::command(first, u"&First", Menu::file, 0, "Ctrl+1"),
      Row::command(second, u"&Second", Menu::file, 1),
      ui::otherItem(Row::command(first, u"First &Again", Menu::file, 1), "FirstAgain"),
  });
  static_assert(ui::commandsAreUnique(std::span<const Row>(good)));
  constexpr auto twice =
      std::to_array<Row>({Row::command(first, u"A", Menu::file, 0), Row::command(first, u"B", Menu::file, 0)});
  static_assert(!ui::commandsAreUnique(std::span<const Row>(twice)));
  constexpr auto otherFirst = std::to_array<Row>(
      {ui::otherItem(Row::command(first, u"A", Menu::file, 0), "A2"), Row::command(first, u"B", Menu::file, 0)});
  static_assert(!ui::commandsAreUnique(std::span<const Row>(otherFirst)));
  constexpr auto noId = std::to_array<Row>({Row::command(Id{}, u"A", Menu::file, 0)});
  static_assert(!ui::commandsAreUnique(std::span<const Row>(noId)));

  // The lookup finds a command's own row, never another item; the item names are the submenu's and the other
  // item's own.
  EXPECT_EQ(ui::findCommandRow(std::span<const Row>(good), "First"), &good[1]);
  EXPECT_EQ(ui::findCommandRow(std::span<const Row>(good), "FirstAgain"), nullptr);
  EXPECT_EQ(good[0].itemName(), "FileMenu");
  EXPECT_EQ(good[1].itemName(), "First");
  EXPECT_EQ(good[3].itemName(), "FirstAgain");
}

TEST(CommandRows, TheHelpersSetWhatTheyName) {
  constexpr Row plain = Row::command(first, u"&First", Menu::file, 2, "Ctrl+F");
  constexpr Row row = ui::menuKeys(ui::withTip(ui::enabledWhen(ui::checkable(plain), whenOn), u"Runs the first."));
  EXPECT_TRUE(row.isCheckable());
  EXPECT_FALSE(row.isSubmenu());
  EXPECT_TRUE(row.hasShortcut());
  EXPECT_EQ(row.shortcutContext, ui::ShortcutContext::menu);
  EXPECT_EQ(row.statusTip, u"Runs the first.");
  EXPECT_EQ(row.group, 2);
  ASSERT_NE(row.enabled, nullptr);
  EXPECT_TRUE(row.enabled(Context{true}));
  EXPECT_FALSE(row.enabled(Context{false}));
  EXPECT_FALSE(Row::command(second, u"S", Menu::file, 0).hasShortcut());
  EXPECT_EQ(Row::command(second, u"S", Menu::file, 0, ui::StandardKey::copy).standardKey, ui::StandardKey::copy);
}

} // namespace
