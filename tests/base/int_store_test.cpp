// The integer array: its growth steps, sorted use under a comparison callback, failures and its binary form.
#include "base/byte_reader.h"
#include "base/exception.h"
#include "base/int_store.h"
#include "base/str_store.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<int32_t> elements(const IntStore &a) { return std::vector<int32_t>(a.data, a.data + a.count); }

IntStore makeStore(std::initializer_list<int32_t> values) {
  IntStore a;
  for (int32_t v : values) a.append(v);
  return a;
}

int ascending(int32_t value, int32_t element) { return value < element ? -1 : value > element ? 1 : 0; }
int descending(int32_t value, int32_t element) { return ascending(element, value); }

std::string le32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

TEST(IntStore, FillConstructorReservesThreeSpare) {
  IntStore five(5, 7);
  EXPECT_EQ(elements(five), std::vector<int32_t>(5, 7));
  EXPECT_EQ(five.capacity, 8);
  for (int64_t n : {0, -4}) {
    IntStore none(n, 7);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.capacity, 0);
    EXPECT_EQ(none.data, nullptr);
  }
}

TEST(IntStore, AppendGrowsByFour) {
  IntStore a;
  std::vector<int64_t> capacities;
  for (int32_t i = 0; i < 9; ++i) {
    a.append(i);
    capacities.push_back(a.capacity);
  }
  EXPECT_EQ(capacities, (std::vector<int64_t>{4, 4, 4, 4, 8, 8, 8, 8, 12}));
  EXPECT_EQ(elements(a), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

  IntStore b = makeStore({1, 2, 3, 4, 5});
  a.appendAll(b); // 9 + 5 > 12: exactly 9 + 5 + 3
  EXPECT_EQ(a.count, 14);
  EXPECT_EQ(a.capacity, 17);
  a.appendAll(a); // an array appended to itself
  EXPECT_EQ(a.count, 28);
  EXPECT_EQ(a.capacity, 31);
  EXPECT_EQ(a[27], 5);
  EXPECT_EQ(a[14], 0);

  IntStore r;
  r.resize(6, -1);
  EXPECT_EQ(elements(r), std::vector<int32_t>(6, -1));
  EXPECT_EQ(r.capacity, 9);
  r.resize(2, 5); // never shrinks
  EXPECT_EQ(r.count, 6);
  r.resize(8, 5); // fits: the block stays
  EXPECT_EQ(r.capacity, 9);
  EXPECT_EQ(elements(r), (std::vector<int32_t>{-1, -1, -1, -1, -1, -1, 5, 5}));
  r.shrinkToFit();
  EXPECT_EQ(r.capacity, 8);
  r.kzrealloc_exact_aux(3); // elements beyond the new block are dropped
  EXPECT_EQ(r.count, 3);
  r.kzrealloc_exact_aux(0);
  EXPECT_EQ(r.data, nullptr);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.capacity, 0);
}

TEST(IntStore, CopiesAndMoves) {
  IntStore source = makeStore({1, 2, 3, 4, 5}); // capacity 8
  IntStore copy(source);
  EXPECT_EQ(elements(copy), elements(source));
  EXPECT_EQ(copy.capacity, 5);
  EXPECT_NE(copy.data, source.data);

  IntStore emptyCopy{IntStore()};
  EXPECT_EQ(emptyCopy.data, nullptr);

  IntStore assigned = makeStore({9});
  assigned = source; // capacity 4 < 8: exactly the source's capacity
  EXPECT_EQ(elements(assigned), elements(source));
  EXPECT_EQ(assigned.capacity, 8);
  IntStore big(20, 0);
  const IntStore one = makeStore({1});
  big = one; // a large enough block is kept
  EXPECT_EQ(elements(big), std::vector<int32_t>{1});
  EXPECT_EQ(big.capacity, 23);
  IntStore &self = big;
  big = self;
  EXPECT_EQ(elements(big), std::vector<int32_t>{1});

  int32_t *block = source.data;
  IntStore moved(std::move(source));
  EXPECT_EQ(moved.data, block);
  EXPECT_EQ(moved.count, 5);
  EXPECT_EQ(moved.capacity, 8);
  EXPECT_EQ(source.data, nullptr);
  EXPECT_EQ(source.count, 0);
  EXPECT_EQ(source.capacity, 0);

  copy = std::move(moved);
  EXPECT_EQ(copy.data, block);
  EXPECT_EQ(moved.data, nullptr);
}

TEST(IntStore, BadIndexRaises) {
  IntStore a = makeStore({1, 2, 3});
  const IntStore &c = a;
  for (int64_t index : {int64_t{-1}, int64_t{3}, int64_t{1} << 40}) {
    SCOPED_TRACE(index);
    try {
      a[index] = 0;
      FAIL() << "no exception";
    } catch (const Exception &e) {
      EXPECT_EQ(e.message(), u"auto &IntStore::operator[]: bad index");
      EXPECT_EQ(std::u16string(e.className()), u"Exception");
    }
    EXPECT_THROW((void)c[index], Exception);
  }
  a[2] = 9;
  EXPECT_EQ(c[2], 9);
}

TEST(IntStore, FailedGrowthKeepsTheArray) {
  const int64_t huge = int64_t{1} << 60;
  IntStore a = makeStore({1, 2});
  for (auto grow : {+[](IntStore &s, int64_t n) { s.kzrealloc_exact_aux(n); },
                    +[](IntStore &s, int64_t n) { s.resize(n, 0); },
                    +[](IntStore &s, int64_t n) { s.kzrealloc_exact_aux(-n); }}) {
    try {
      grow(a, huge);
      FAIL() << "no exception";
    } catch (const Exception &e) {
      EXPECT_EQ(std::u16string(e.className()), u"Exception");
      EXPECT_EQ(e.message(), u"IntStore::kzrealloc_exact_aux(): can't allocate memory");
    }
    EXPECT_EQ(elements(a), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(a.capacity, 4);
  }
  EXPECT_THROW((void)IntStore(huge, 0), Exception);

  // A source whose count cannot be copied (only the count is faked: the copy fails before reading the elements).
  IntStore fake = makeStore({1});
  fake.count = huge;
  try {
    IntStore copy(fake);
    FAIL() << "no exception";
  } catch (const EOutOfMemoryError &e) {
    EXPECT_EQ(e.message(), u"IntStore::IntStore(const IntStore &)");
  }
  fake.count = 1;
}

TEST(IntStore, Queries) {
  const IntStore a = makeStore({4, 8, 15, 16});
  const IntStore empty;
  EXPECT_EQ(a.indexOf(15), 2);
  EXPECT_EQ(a.indexOf(99), 4);
  EXPECT_EQ(empty.indexOf(1), 0);
  EXPECT_TRUE(a.contains(16));
  EXPECT_FALSE(a.contains(5));
  EXPECT_TRUE(a.contains(16, ascending));
  EXPECT_FALSE(a.contains(5, ascending));
  EXPECT_FALSE(a.contains(99, ascending)); // the search yields the count
  EXPECT_FALSE(empty.contains(0, ascending));
  EXPECT_EQ(a.findInsertPosition(10), 4);
  EXPECT_EQ(a.findInsertPosition(10, ascending), 2);
  EXPECT_EQ(a.findInsertPosition(0, ascending), 0);
  EXPECT_EQ(a.findInsertPosition(20, ascending), 4);
  EXPECT_EQ(empty.findInsertPosition(3, ascending), 0);

  EXPECT_TRUE(a.equals(makeStore({4, 8, 15, 16})));
  EXPECT_FALSE(a.equals(makeStore({4, 8, 15})));
  EXPECT_FALSE(a.equals(makeStore({4, 8, 15, 17})));
  EXPECT_TRUE(empty.equals(IntStore(0, 1)));
  EXPECT_TRUE(IntStore(3, 2).isUniform());
  EXPECT_TRUE(makeStore({7}).isUniform());
  EXPECT_FALSE(a.isUniform());
  EXPECT_FALSE(empty.isUniform());
}

TEST(IntStore, InsertSortedPutsANewValueBeforeAnEqualOne) {
  IntStore a = makeStore({1, 3, 5, 7});
  a.insertSorted(5, ascending);
  EXPECT_EQ(elements(a), (std::vector<int32_t>{1, 3, 5, 5, 7}));
  EXPECT_EQ(a.capacity, 8);
  // The new element is the one at index 2: mark the array to tell equal values apart.
  IntStore b = makeStore({1, 3, 5, 7});
  b.insertSorted(5, ascending);
  b[3] = 50;
  EXPECT_EQ(elements(b), (std::vector<int32_t>{1, 3, 5, 50, 7}));

  IntStore e;
  e.insertSorted(42, ascending);
  EXPECT_EQ(elements(e), std::vector<int32_t>{42});

  IntStore d;
  for (int32_t v : {3, 9, 1, 7, 9}) d.insertSorted(v, descending);
  EXPECT_EQ(elements(d), (std::vector<int32_t>{9, 9, 7, 3, 1}));

  IntStore plain = makeStore({5, 1});
  plain.insertSorted(3); // without a callback: appended
  EXPECT_EQ(elements(plain), (std::vector<int32_t>{5, 1, 3}));
}

// A value is added once, at its place, whether it comes after the last element, before it or among the others.
TEST(IntStore, InsertSortedUniqueAddsEachValueOnceInOrder) {
  IntStore a;
  std::vector<bool> added;
  for (int32_t v : {4, 7, 7, 2, 9, 4, 5, 9, 1}) added.push_back(a.insertSortedUnique(v, ascending));
  EXPECT_EQ(elements(a), (std::vector<int32_t>{1, 2, 4, 5, 7, 9}));
  EXPECT_EQ(added, (std::vector<bool>{true, true, false, true, true, false, true, false, true}));
  IntStore d;
  for (int32_t v : {3, 9, 1, 9, 3}) d.insertSortedUnique(v, descending);
  EXPECT_EQ(elements(d), (std::vector<int32_t>{9, 3, 1}));
}

TEST(IntStore, SortedInsertsMatchAStandardSort) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 50; ++round) {
    IntStore a;
    std::vector<int32_t> expected;
    int n = static_cast<int>(random() % 60);
    for (int i = 0; i < n; ++i) {
      int32_t v = static_cast<int32_t>(random() % 20) - 10;
      int64_t at = a.findInsertPosition(v, ascending);
      // Everything before the position is not greater, everything from it on is not smaller.
      for (int64_t j = 0; j < a.count; ++j) {
        if (j < at) {
          ASSERT_LE(a[j], v);
        } else {
          ASSERT_GE(a[j], v);
        }
      }
      a.insertSorted(v, ascending);
      expected.push_back(v);
      EXPECT_TRUE(a.contains(v, ascending));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(elements(a), expected);
    for (int32_t v = -11; v <= 10; ++v) {
      EXPECT_EQ(a.contains(v, ascending), std::binary_search(expected.begin(), expected.end(), v));
    }
  }
}

TEST(IntStore, SearchStaysInsideAnUnorderedArray) {
  // A callback that does not order the array must not lead the search outside it or into an endless loop.
  // A plain function pointer cannot capture: the generator lives for the program, seeded for this test.
  static std::mt19937 answers;
  answers.seed(7);
  auto anyAnswer = +[](int32_t, int32_t) { return static_cast<int>(answers() % 3) - 1; };
  for (int n = 1; n <= 40; ++n) {
    IntStore a(n, 0);
    for (int round = 0; round < 200; ++round) {
      int64_t at = a.findInsertPosition(1, anyAnswer);
      ASSERT_GE(at, 0);
      ASSERT_LE(at, n);
    }
  }
}

TEST(IntStore, Removals) {
  IntStore a = makeStore({2, 1, 2, 2, 3});
  EXPECT_EQ(a.removeAll(2), 3);
  EXPECT_EQ(elements(a), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(a.removeAll(9), 0);

  IntStore b = makeStore({4, 5, 4});
  EXPECT_TRUE(b.removeValue(4));
  EXPECT_EQ(elements(b), (std::vector<int32_t>{5, 4}));
  EXPECT_FALSE(b.removeValue(6));
  b.replaceValue(4, 8);
  b.replaceValue(6, 1); // absent: nothing
  EXPECT_EQ(elements(b), (std::vector<int32_t>{5, 8}));

  IntStore c = makeStore({10, 20, 30});
  EXPECT_FALSE(c.removeAt(3));
  EXPECT_FALSE(c.removeAt(-1));
  EXPECT_TRUE(c.removeAt(0));
  EXPECT_EQ(elements(c), (std::vector<int32_t>{20, 30}));

  IntStore s = makeStore({1, 3, 5, 7});
  EXPECT_FALSE(s.removeSorted(4, ascending));
  EXPECT_FALSE(s.removeSorted(8, ascending));
  EXPECT_TRUE(s.removeSorted(5, ascending));
  EXPECT_EQ(elements(s), (std::vector<int32_t>{1, 3, 7}));
  EXPECT_TRUE(s.removeSorted(7)); // without a callback: the first equal element
  EXPECT_EQ(elements(s), (std::vector<int32_t>{1, 3}));

  IntStore u = makeStore({1, 2});
  u.appendUnique(makeStore({2, 3, 3, 1, 4}));
  EXPECT_EQ(elements(u), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(u.capacity, 4);
  u.appendUnique(u);
  EXPECT_EQ(elements(u), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST(IntStore, BinaryFormRoundTrip) {
  std::string path = testenv::freshDir("int_store") + "/list.bin";
  IntStore a = makeStore({1, -2, 2147483647});
  std::FILE *out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(a.write(out));
  EXPECT_TRUE(IntStore().write(out));
  std::fclose(out);
  std::string expected = le32(1) + le32(3) + le32(1) + le32(0xFFFFFFFE) + le32(0x7FFFFFFF) + le32(1) + le32(0);
  EXPECT_EQ(testenv::readFile(path), expected);

  std::FILE *file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  FileByteReader in(file);
  IntStore back = makeStore({9, 9, 9, 9, 9});
  EXPECT_TRUE(back.load(in));
  EXPECT_EQ(elements(back), elements(a));
  EXPECT_EQ(back.capacity, 8); // a large enough block is kept
  IntStore fresh;
  EXPECT_TRUE(fresh.load(in));
  EXPECT_EQ(fresh.count, 0);
  std::fclose(file);

  IntStore exact;
  std::string two = le32(1) + le32(2) + le32(5) + le32(6);
  MemoryByteReader twoIn(two.data(), two.size());
  EXPECT_TRUE(exact.load(twoIn));
  EXPECT_EQ(elements(exact), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(exact.capacity, 2);

  std::FILE *closed = nullptr;
  EXPECT_FALSE(a.write(closed));
}

TEST(IntStore, LoadRefusesBadInput) {
  struct Case {
    const char *name;
    std::string bytes;
    int64_t count; // the count afterwards, the array holding 7, 7 before
  };
  Case cases[] = {
      {"kind 2", le32(2) + le32(1) + le32(5), 2},
      {"short kind", std::string("\1\0", 2), 2},
      {"no count", le32(1), 2},
      {"short elements", le32(1) + le32(3) + le32(5) + le32(6), 0},
      {"count beyond the data", le32(1) + le32(0xFFFFFFFF) + le32(5), 0},
      {"large count, no data", le32(1) + le32(0x40000000), 0},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    IntStore a(2, 7);
    MemoryByteReader in(c.bytes.data(), c.bytes.size());
    EXPECT_FALSE(a.load(in));
    EXPECT_EQ(a.count, c.count);
    EXPECT_LE(a.capacity, 65536); // a count the data does not back claims no more memory than a step
  }
}

TEST(IntStore, PlainArrays) {
  const int32_t list[] = {3, 0, 5, -1, 8};
  EXPECT_TRUE(isIntInList(5, list));
  EXPECT_TRUE(isIntInList(0, list));
  EXPECT_FALSE(isIntInList(8, list)); // after the terminator
  EXPECT_FALSE(isIntInList(-1, list));
  EXPECT_FALSE(isIntInList(3, nullptr));

  const int32_t array[] = {4, 2, 4, 4};
  EXPECT_EQ(findInt(array, 4, 4), 0);
  EXPECT_EQ(findInt(array, 4, 2), 1);
  EXPECT_EQ(findInt(array, 4, 9), -1);
  EXPECT_EQ(findInt(array, 0, 4), -1);
  EXPECT_EQ(countInt(array, 4, 4), 3);
  EXPECT_EQ(countInt(array, 1, 2), 0);

  int32_t all[] = {1, -1, 2};
  resetToMinusOne(all, 3, 1);
  EXPECT_EQ(std::vector<int32_t>(all, all + 3), (std::vector<int32_t>{-1, -1, -1}));
  int32_t prefix[] = {1, 2, -1, 3};
  resetToMinusOne(prefix, 4, 0);
  EXPECT_EQ(std::vector<int32_t>(prefix, prefix + 4), (std::vector<int32_t>{-1, -1, -1, 3}));
}

TEST(IntStore, TextForm) {
  StrStore s(u"list:");
  s.appendIntList(makeStore({1, -20, 300}));
  EXPECT_EQ(std::u16string(s.view()), u"list:1,-20,300,");
  s.appendIntList(IntStore());
  EXPECT_EQ(std::u16string(s.view()), u"list:1,-20,300,");
}

} // namespace
