// The list type of the style sheet model: inline room, growth onto the heap, copies and moves, elements that own
// memory (checked by the sanitizers) and an element added from the list itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/css/style_list.h"

namespace {

// Drives StyleList through growth, copying, moving, shrinking and emptying with elements that own
// heap memory, so a slot that leaks or is destroyed twice comes to light. The second template
// argument is the inline room; left out, the list is expected to keep no element inside itself.
// The tests share no state.
TEST(StyleList, EmptyListsAreSmallAndHoldNothing) {
  // Checked at compile time, so a new field in the list breaks the build. Four inline pointers add
  // just their own bytes: 16 + 32 = 48 where a pointer takes 8.
  static_assert(sizeof(StyleList<std::string>) == 16);
  static_assert(sizeof(StyleList<void *, 4>) == 16 + 4 * sizeof(void *));
  StyleList<std::string> list;
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(list.begin(), list.end());
}

TEST(StyleList, GrowsPastItsInlineRoomKeepingOrder) {
  // 0 to 2 strings fit the inline room, 3 is the first count that leaves it, and 9 and 100 go far
  // past it.
  for (const size_t count : {0u, 1u, 2u, 3u, 9u, 100u}) {
    StyleList<std::string, 2> list;
    for (size_t i = 0; i < count; ++i) list.push_back(std::string(40, static_cast<char>('a' + i % 26)));
    ASSERT_EQ(list.size(), count);
    size_t i = 0;
    // The index advances inside the expected text, so its final value also proves that the
    // iteration visited exactly count elements.
    for (const std::string &item : list) EXPECT_EQ(item, std::string(40, static_cast<char>('a' + i++ % 26)));
    EXPECT_EQ(i, count);
  }
}

TEST(StyleList, CopiesAndMovesInlineAndHeapLists) {
  // One string stays inline, where a move has to move the element itself; five lie on the heap.
  for (const size_t count : {1u, 5u}) {
    StyleList<std::string, 2> list;
    for (size_t i = 0; i < count; ++i) list.emplace_back(30, static_cast<char>('k' + i));
    StyleList<std::string, 2> copy(list);
    EXPECT_EQ(copy.size(), count);
    EXPECT_EQ(copy.back(), list.back());
    StyleList<std::string, 2> moved(std::move(list));
    EXPECT_EQ(moved.size(), count);
    EXPECT_EQ(moved.front(), std::string(30, 'k'));
    EXPECT_TRUE(list.empty()); // NOLINT(bugprone-use-after-move): a moved-from list is empty
    list = copy;
    EXPECT_EQ(list.size(), count);
    copy = std::move(moved);
    EXPECT_EQ(copy[count - 1], std::string(30, static_cast<char>('k' + count - 1)));
  }
}

TEST(StyleList, OwningElementsAndAnElementOfTheListItself) {
  // A unique_ptr cannot be copied, so growing past the single inline slot has to move the
  // elements.
  StyleList<std::unique_ptr<int>, 1> owners;
  for (int i = 0; i < 5; ++i) owners.push_back(std::make_unique<int>(i));
  EXPECT_EQ(*owners[4], 4);
  owners.pop_back();
  EXPECT_EQ(owners.size(), 4u);

  StyleList<std::string> list;
  list.push_back(std::string(50, 'x'));
  // The new string must be built before the old block is emptied or freed, or it would copy a dead
  // one. 1 + 6 gives the 7 elements below.
  for (int i = 0; i < 6; ++i) list.push_back(list.back()); // the argument lives in the block being replaced
  EXPECT_EQ(list.size(), 7u);
  EXPECT_EQ(list[6], std::string(50, 'x'));
  list.reserve(20);
  EXPECT_GE(list.capacity(), 20u);
  EXPECT_EQ(list[0], std::string(50, 'x'));
  list.clear();
  EXPECT_TRUE(list.empty());
}

TEST(StyleList, ShrinksToItsElementsOrItsInlineRoom) {
  struct Case {
    size_t count;   // elements added
    size_t kept;    // elements left before the shrink
    size_t capacity; // after it (inline room 2)
  };
  // Three of three and five of nine get a heap block of exact size; two or none of them return to
  // the inline room, so the capacity never drops below 2.
  for (const Case c : {Case{0, 0, 2}, Case{2, 2, 2}, Case{3, 3, 3}, Case{9, 5, 5}, Case{9, 2, 2}, Case{5, 0, 2}}) {
    StyleList<std::string, 2> list;
    for (size_t i = 0; i < c.count; ++i) list.push_back(std::string(40, static_cast<char>('a' + i)));
    while (list.size() > c.kept) list.pop_back();
    list.shrinkToFit();
    EXPECT_EQ(list.capacity(), c.capacity) << c.count << " " << c.kept;
    ASSERT_EQ(list.size(), c.kept);
    for (size_t i = 0; i < c.kept; ++i) EXPECT_EQ(list[i], std::string(40, static_cast<char>('a' + i)));
    list.push_back(std::string(40, 'z')); // it grows again from there
    EXPECT_EQ(list.back(), std::string(40, 'z'));
  }
  // Without inline room the shrink after clear has nothing to fall back on: capacity 0 and a null
  // data pointer.
  StyleList<std::unique_ptr<int>> heapOnly;
  for (int i = 0; i < 3; ++i) heapOnly.push_back(std::make_unique<int>(i));
  heapOnly.shrinkToFit();
  EXPECT_EQ(heapOnly.capacity(), 3u);
  EXPECT_EQ(*heapOnly[2], 2);
  heapOnly.clear();
  heapOnly.shrinkToFit();
  EXPECT_EQ(heapOnly.capacity(), 0u);
  EXPECT_EQ(heapOnly.data(), nullptr);
}

} // namespace
