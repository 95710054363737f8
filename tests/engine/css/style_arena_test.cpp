// The per-run room of the sheet model's objects: aligned, non-overlapping room for requests of any size, larger
// ones than a chunk included, kept until the arena goes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/css/style_arena.h"
#include "engine/css/style_arena_array.h"

#if defined(__SANITIZE_ADDRESS__)
#define ARENA_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARENA_TEST_ASAN 1
#endif
#endif

namespace {

TEST(StyleArena, GivesAlignedRoomThatNoLaterRequestOverwrites) {
  struct Piece {
    unsigned char *room;
    size_t size;
    unsigned char fill;
  };
  const struct {
    size_t size, align;
  } requests[] = {{1, 1}, {3, 2}, {8, 8}, {24, 8}, {5, 16}, {248, 8}, {256, 16}, {7, 4}, {100000, 16}, {40, 8}};
  StyleArena arena;
  std::vector<Piece> pieces;
  for (int round = 0; round < 200; ++round) {
    for (const auto &request : requests) {
      auto *room = static_cast<unsigned char *>(arena.allocate(request.size, request.align));
      ASSERT_NE(room, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(room) % request.align, 0u) << request.size << " " << request.align;
      const auto fill = static_cast<unsigned char>(pieces.size() * 7 + 1);
      std::memset(room, fill, request.size);
      pieces.push_back({room, request.size, fill});
    }
  }
  for (const Piece &piece : pieces)
    for (size_t i = 0; i < piece.size; ++i) ASSERT_EQ(piece.room[i], piece.fill);
}

// Room right behind an object is given only while that object is the last room the arena handed out and its chunk
// has the room; the room given then is no other request's.
TEST(StyleArena, GivesRoomBehindTheLastObjectOnlyWhileItIsLast) {
  StyleArena arena;
  auto *object = static_cast<std::byte *>(arena.allocate(24, 8));
  auto *behind = static_cast<std::byte *>(arena.allocateBehind(object, 24, 32));
  EXPECT_EQ(behind, object + 24);
  EXPECT_EQ(arena.allocateBehind(object, 24, 32), nullptr) << "the room behind it is taken";
  EXPECT_EQ(arena.allocateBehind(behind, 32, 8), behind + 32) << "behind the room given last";
  auto *later = static_cast<std::byte *>(arena.allocate(8, 8));
  EXPECT_TRUE(later >= behind + 40 || later + 8 <= object);
  EXPECT_EQ(arena.allocateBehind(nullptr, 0, 8), nullptr);
  const std::byte outside[24] = {};
  EXPECT_EQ(arena.allocateBehind(outside, sizeof outside, 8), nullptr);

  // An object that ends its chunk: nothing behind it, and the next room comes from a new chunk.
  StyleArena full;
  auto *first = static_cast<std::byte *>(full.allocate(8, 8));
  auto *last = static_cast<std::byte *>(full.allocate(4096 - 8 - 24, 8));
  auto *ending = static_cast<std::byte *>(full.allocate(24, 8));
  ASSERT_EQ(ending, first + 4096 - 24) << "the first chunk holds 4096 bytes";
  EXPECT_EQ(full.allocateBehind(ending, 24, 1), nullptr);
  EXPECT_NE(full.allocateBehind(last, 4096 - 8 - 24, 1), last + 4096 - 8 - 24) << "not the last room";
  auto *next = static_cast<std::byte *>(full.allocate(8, 8));
  EXPECT_TRUE(next >= first + 4096 || next + 8 <= first);
}

// An arena object that counts how many of its kind were destroyed.
struct Counted : StyleArenaObject {
  static inline int destroyed = 0;
  explicit Counted(int v) : value(v) {}
  ~Counted() { ++destroyed; }
  int value;
};

TEST(StyleArena, ObjectsAreMadeInItsRoomAndDestroyedByDelete) {
  Counted::destroyed = 0;
  StyleArena arena;
  {
    std::unique_ptr<Counted> first(new (arena) Counted(1));
    std::unique_ptr<Counted> second(new (arena) Counted(2));
    EXPECT_EQ(first->value + second->value, 3);
    EXPECT_NE(first.get(), second.get());
  }
  EXPECT_EQ(Counted::destroyed, 2);
}

#ifdef ARENA_TEST_ASAN
// The room of a destroyed object stays with the arena but is retired: the address sanitizer reports a use of it.
TEST(StyleArenaDeathTest, AUseOfADestroyedObjectIsReported) {
  struct Plain : StyleArenaObject { // whole 8-byte granules, as the model's objects
    int64_t value[8] = {7};
  };
  StyleArena arena;
  Plain *object = new (arena) Plain();
  delete object;
  EXPECT_DEATH({ [[maybe_unused]] volatile int64_t read = object->value[0]; }, "use-after-poison");
}
#endif

// Whether an item lies inside the list object itself.
template <typename List, typename Item> bool liesInList(const List &list, const Item &item) {
  const auto *at = reinterpret_cast<const std::byte *>(&item);
  const auto *from = reinterpret_cast<const std::byte *>(&list);
  return at >= from && at < from + sizeof(list);
}

TEST(StyleArenaArray, KeepsItsItemsInOrderAndDestroysEachOnce) {
  // Items of a pointer's size (a list of one keeps it in the list itself) and larger ones (always in the arena).
  struct Wide {
    uint32_t start, length, flags;
  };
  for (const size_t count : {size_t{0}, size_t{1}, size_t{2}, size_t{5}}) {
    SCOPED_TRACE(count);
    StyleArena arena;
    Counted::destroyed = 0;
    {
      std::vector<std::unique_ptr<Counted>> owned;
      std::vector<Wide> wide;
      for (size_t i = 0; i < count; ++i) {
        owned.emplace_back(new (arena) Counted(static_cast<int>(i) + 10));
        wide.push_back({static_cast<uint32_t>(i), 7, 9});
      }
      StyleArenaArray<std::unique_ptr<Counted>> pointers;
      StyleArenaArray<Wide> records;
      pointers.assign(arena, owned);
      records.assign(arena, wide);
      std::memset(arena.allocate(64, 8), 0xA5, 64); // later room of the arena overwrites neither
      ASSERT_EQ(pointers.size(), count);
      ASSERT_EQ(records.size(), count);
      EXPECT_EQ(pointers.empty(), count == 0);
      EXPECT_EQ(static_cast<size_t>(pointers.end() - pointers.begin()), count);
      for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(pointers[i]->value, static_cast<int>(i) + 10);
        EXPECT_EQ(records[i].start, i);
        EXPECT_EQ(records[i].flags, 9u);
        EXPECT_FALSE(liesInList(records, records[i]));
      }
      if (count > 0) {
        EXPECT_EQ(pointers.front()->value, 10);
        EXPECT_EQ(pointers.back()->value, static_cast<int>(count) + 9);
        EXPECT_EQ(liesInList(pointers, pointers.front()), count == 1);
      }
      EXPECT_EQ(Counted::destroyed, 0);
    }
    EXPECT_EQ(Counted::destroyed, static_cast<int>(count));
  }
}

// A list of owning pointers to aligned objects (a rule's complex selectors) is one word: its count lies in the array,
// its one pointer in the word unless it is null.
TEST(StyleArenaArray, AListOfOwningPointersIsOneWord) {
  static_assert(sizeof(StyleArenaArray<std::unique_ptr<Counted>>) == sizeof(void *));
  for (const bool null : {false, true}) {
    SCOPED_TRACE(null ? "null" : "not null");
    StyleArena arena;
    Counted::destroyed = 0;
    {
      std::unique_ptr<Counted> one[1];
      if (!null) one[0].reset(new (arena) Counted(3));
      StyleArenaArray<std::unique_ptr<Counted>> pointers;
      pointers.assign(arena, one);
      ASSERT_EQ(pointers.size(), 1u);
      EXPECT_EQ(pointers.front() == nullptr, null);
      EXPECT_EQ(liesInList(pointers, pointers.front()), !null);
      if (!null) {
        EXPECT_EQ(pointers[0]->value, 3);
      }
    }
    EXPECT_EQ(Counted::destroyed, null ? 0 : 1);
  }
}

// Two lists made together (a complex selector's compounds and combinators): both in order in one array of the
// arena with their counts, each item destroyed once; one pointer of the first list (not null) without any of the
// second lies in the pair.
TEST(StyleArenaArrayPair, KeepsBothListsInOrderAndDestroysEachItemOnce) {
  struct Range {
    uint32_t start, length;
  };
  struct Case {
    size_t first, second;
    bool firstNull; // the first list's first pointer is null
  };
  static constexpr Case cases[] = {{0, 0, false}, {1, 0, false}, {1, 1, false}, {0, 2, false},
                                   {2, 1, false}, {5, 4, false}, {1, 0, true},  {2, 0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " and " << c.second << (c.firstNull ? ", null first" : ""));
    StyleArena arena;
    Counted::destroyed = 0;
    {
      std::vector<std::unique_ptr<Counted>> owned;
      std::vector<Range> ranges;
      for (size_t i = 0; i < c.first; ++i)
        owned.emplace_back(c.firstNull && i == 0 ? nullptr : new (arena) Counted(static_cast<int>(i) + 10));
      for (size_t i = 0; i < c.second; ++i) ranges.push_back({static_cast<uint32_t>(i), 3});
      StyleArenaArrayPair<std::unique_ptr<Counted>, Range> pair;
      pair.assign(arena, owned, ranges);
      std::memset(arena.allocate(64, 8), 0xA5, 64); // later room of the arena overwrites neither list
      const auto &reader = pair;
      ASSERT_EQ(reader.first().size(), c.first);
      ASSERT_EQ(reader.second().size(), c.second);
      for (size_t i = 0; i < c.first; ++i) {
        if (c.firstNull && i == 0) EXPECT_EQ(reader.first()[i], nullptr);
        else EXPECT_EQ(reader.first()[i]->value, static_cast<int>(i) + 10);
        EXPECT_EQ(liesInList(pair, reader.first()[i]), c.first == 1 && c.second == 0 && !c.firstNull);
      }
      for (size_t i = 0; i < c.second; ++i) {
        EXPECT_EQ(reader.second()[i].start, i);
        EXPECT_EQ(reader.second()[i].length, 3u);
        EXPECT_FALSE(liesInList(pair, reader.second()[i]));
      }
      EXPECT_EQ(Counted::destroyed, 0);
    }
    EXPECT_EQ(Counted::destroyed, static_cast<int>(c.first) - (c.firstNull ? 1 : 0));
  }
}

// A pair given a header keeps it in its array with both lists, whatever their sizes (one pointer without a second
// list included, and no items at all); a pair given none answers an empty header when it has an array, else none.
TEST(StyleArenaArrayPair, KeepsTheHeaderItIsGivenInItsArray) {
  struct Range {
    uint32_t start, length;
  };
  struct Header {
    uint32_t begin, end;
  };
  static constexpr size_t sizes[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 2}, {3, 2}};
  for (const auto &size : sizes) {
    for (const bool withHeader : {true, false}) {
      SCOPED_TRACE(testing::Message() << size[0] << " and " << size[1] << (withHeader ? " with a header" : ""));
      StyleArena arena;
      Counted::destroyed = 0;
      {
        std::vector<std::unique_ptr<Counted>> owned;
        for (size_t i = 0; i < size[0]; ++i) owned.push_back(std::unique_ptr<Counted>(new (arena) Counted(int(i))));
        std::vector<Range> ranges;
        for (size_t i = 0; i < size[1]; ++i) ranges.push_back({static_cast<uint32_t>(i) + 5, 1});
        StyleArenaArrayPair<std::unique_ptr<Counted>, Range, Header> pair;
        if (withHeader)
          pair.assign(arena, owned, ranges, Header{7, 19});
        else
          pair.assign(arena, owned, ranges);
        std::memset(arena.allocate(64, 8), 0xA5, 64); // later room of the arena overwrites nothing of it
        ASSERT_EQ(pair.first().size(), size[0]);
        ASSERT_EQ(pair.second().size(), size[1]);
        for (size_t i = 0; i < size[0]; ++i) EXPECT_EQ(pair.first()[i]->value, static_cast<int>(i));
        for (size_t i = 0; i < size[1]; ++i) EXPECT_EQ(pair.second()[i].start, i + 5);
        if (withHeader) {
          ASSERT_NE(pair.header(), nullptr);
          EXPECT_EQ(pair.header()->begin, 7u);
          EXPECT_EQ(pair.header()->end, 19u);
        } else if (size[0] + size[1] == 0 || (size[0] == 1 && size[1] == 0)) {
          EXPECT_EQ(pair.header(), nullptr);
        } else {
          ASSERT_NE(pair.header(), nullptr);
          EXPECT_EQ(pair.header()->begin, 0u);
          EXPECT_EQ(pair.header()->end, 0u);
        }
      }
      EXPECT_EQ(Counted::destroyed, static_cast<int>(size[0]));
    }
  }
}

TEST(StyleArenaList, GrowsInTheArenaKeepingItsItemsInOrder) {
  // Two lists growing in turn in one arena (as the declarations of two rules whose records are made between them):
  // each keeps its own items in the order added, whatever the other and the arena's other requests take.
  StyleArena arena;
  StyleArenaList<const int *> first;
  StyleArenaList<const int *> second;
  std::vector<int> values(1000);
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = static_cast<int>(i);
    (i % 3 == 0 ? first : second).push_back(arena, &values[i]);
    std::memset(arena.allocate(24, 8), 0xA5, 24);
  }
  ASSERT_EQ(first.size(), 334u);
  ASSERT_EQ(second.size(), 666u);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(*first[i], static_cast<int>(i * 3)) << i;
  size_t next = 0;
  for (const int *item : second) {
    if (next % 3 == 0) ++next;
    EXPECT_EQ(*item, static_cast<int>(next)) << next;
    ++next;
  }
  const StyleArenaList<const int *> empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.begin(), empty.end());
}

TEST(StyleArenaList, PointersToRecordsThatFollowOnTakeNoRoomUntilOneDoesNot) {
  // Records one after another (as a run's declaration records): a list of pointers to them in order keeps the first
  // and the count; a pointer out of order (after the records of a nested rule) moves the list into room of the
  // arena, with every pointer as added.
  StyleArena arena;
  int records[12] = {};
  const struct {
    const char *name;
    std::vector<size_t> added; // the records' places, in the order added
    bool inRoom;
  } cases[] = {
      {"none", {}, false},
      {"one", {3}, false},
      {"in order", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
      {"a gap after one", {0, 2}, true},
      {"a gap after two", {0, 1, 3}, true},
      {"a gap after four", {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11}, true},
      {"back to an earlier one", {4, 5, 6, 4}, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    StyleArenaList<const int *> list;
    for (const size_t at : c.added) list.push_back(arena, &records[at]);
    EXPECT_EQ(list.room() != nullptr, c.inRoom);
    ASSERT_EQ(list.size(), c.added.size());
    EXPECT_EQ(list.empty(), c.added.empty());
    std::vector<const int *> read;
    for (const int *item : list) read.push_back(item);
    for (size_t i = 0; i < c.added.size(); ++i) {
      EXPECT_EQ(list[i], &records[c.added[i]]) << i;
      EXPECT_EQ(read[i], &records[c.added[i]]) << i;
    }
  }
}

TEST(StyleArenaList, TheRoomAListOutgrewGoesToTheNextListOfThatSize) {
  StyleArena arena;
  int values[14] = {};
  StyleArenaList<const int *> first;
  first.push_back(arena, &values[0]);
  EXPECT_EQ(first.room(), nullptr); // one item takes no room of the arena
  first.push_back(arena, &values[2]);
  ASSERT_NE(first.room(), nullptr);
  const void *firstRoom = first.room();
  first.push_back(arena, &values[4]); // outgrows the room of two items
  StyleArenaList<const int *> second;
  second.push_back(arena, &values[6]);
  second.push_back(arena, &values[8]);
  EXPECT_EQ(static_cast<const void *>(second.room()), firstRoom);
  StyleArenaList<const int *> third; // no room of two items is left over: new room
  third.push_back(arena, &values[10]);
  third.push_back(arena, &values[12]);
  EXPECT_NE(static_cast<const void *>(third.room()), firstRoom);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(first[i], &values[2 * i]);
  EXPECT_EQ(second[0], &values[6]);
  EXPECT_EQ(second[1], &values[8]);
  EXPECT_EQ(third[0], &values[10]);
  EXPECT_EQ(third[1], &values[12]);
  // Room of a size the arena does not keep is only retired.
  void *odd = arena.allocate(24, 8);
  arena.recycle(odd, 24);
  EXPECT_NE(arena.allocateRecycled(24), odd);
}

} // namespace
