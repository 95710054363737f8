// The pointer array: growth, sorted insertion, use by index, ownership and the wrapped failure texts.
#include "base/exception.h"
#include "base/pointer_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An element that counts the live instances, so tests can see what the array deletes and copies.
struct Tracked {
  static inline int alive = 0;
  static inline int copiesBeforeFailure = -1; // the copy constructor throws once this reaches 0
  int value;
  explicit Tracked(int v) : value(v) { ++alive; }
  Tracked(const Tracked &other) : value(other.value) {
    if (copiesBeforeFailure == 0) throw Exception(u"copy failed");
    if (copiesBeforeFailure > 0) --copiesBeforeFailure;
    ++alive;
  }
  ~Tracked() { --alive; }
};

class PointerArray : public ::testing::Test {
protected:
  void SetUp() override {
    Tracked::alive = 0;
    Tracked::copiesBeforeFailure = -1;
  }
  void TearDown() override { EXPECT_EQ(Tracked::alive, 0) << "an element leaked or was deleted twice"; }
};

int byValue(const Tracked *a, const Tracked *b) { return a->value < b->value ? -1 : a->value > b->value; }

Tracked *cloneTracked(const Tracked *t) { return new Tracked(t->value + 1000); }

std::vector<int> values(const PointerArrayManagerT<Tracked> &a) {
  std::vector<int> out;
  for (uint64_t i = 0; i < a.extent(); ++i) out.push_back(a[i] ? a[i]->value : -1);
  return out;
}

const std::u16string kReserveFailure =
    u"20120817124: EOutOfMemoryError: PointerArrayManagerT<T>::reserve(): failed to allocate memory, expandto: ";

TEST_F(PointerArray, GrowthTarget) {
  const std::pair<uint64_t, uint64_t> cases[] = {{0, 16},      {1, 18},      {10, 31},     {100, 166},
                                                 {998, 1513},  {999, 1200},  {1000, 1201}, {790, 1201},
                                                 {1201, 1442}, {1442, 1731}, {1731, 2078}};
  for (auto [count, target] : cases) EXPECT_EQ(PointerArrayCore::growthTarget(count), target) << count;
}

TEST_F(PointerArray, AppendsGrowOnlyWhenFull) {
  PointerArrayManagerT<Tracked> a;
  EXPECT_EQ(a.data, nullptr);
  std::vector<uint64_t> capacities;
  std::vector<int> triggers;
  for (int i = 0; i < 2000; ++i) {
    const uint64_t before = a.allocated;
    EXPECT_EQ(a.add(new Tracked(i)), i);
    if (a.allocated != before) {
      capacities.push_back(a.allocated);
      triggers.push_back(i + 1);
    }
  }
  EXPECT_EQ(capacities, (std::vector<uint64_t>{16, 40, 76, 130, 211, 333, 516, 790, 1201, 1442, 1731, 2078}));
  EXPECT_EQ(triggers, (std::vector<int>{1, 17, 41, 77, 131, 212, 334, 517, 791, 1202, 1443, 1732}));
  EXPECT_EQ(a.inarray, 2000u);
  EXPECT_EQ(a[2000], nullptr); // slots beyond the count are null
}

TEST_F(PointerArray, SortedInsertion) {
  PointerArrayManagerT<Tracked> a;
  for (int v : {5, 1, 9, 3, 7, 3}) a.add(new Tracked(v), byValue);
  EXPECT_EQ(values(a), (std::vector<int>{1, 3, 3, 5, 7, 9}));

  // An equal element goes before the equal one found.
  Tracked *first3 = a[1];
  Tracked *second3 = a[2];
  Tracked *another = new Tracked(3);
  const int64_t at = a.add(another, byValue);
  EXPECT_EQ(a[at], another);
  EXPECT_TRUE(a[at + 1] == first3 || a[at + 1] == second3);
  EXPECT_EQ(values(a), (std::vector<int>{1, 3, 3, 3, 5, 7, 9}));

  EXPECT_EQ(a.add(nullptr, byValue), -1);
  EXPECT_EQ(a.inarray, 7u);

  Tracked key(4);
  EXPECT_EQ(a.findInsertPosition(&key, byValue), 4);
  EXPECT_EQ(a.findInsertPosition(nullptr, byValue), -1);
  EXPECT_EQ(a.findSorted(&key, byValue), PointerArrayCore::notFound);
  key.value = 9;
  EXPECT_EQ(a.findSorted(&key, byValue), 6);
  key.value = 100;
  EXPECT_EQ(a.findInsertPosition(&key, byValue), 7);
  EXPECT_EQ(a.findSorted(&key, byValue), -1000000001);

  PointerArrayManagerT<Tracked> empty;
  EXPECT_EQ(empty.findInsertPosition(&key, byValue), 0);
  EXPECT_EQ(empty.findSorted(&key, byValue), -1000000001);
}

TEST_F(PointerArray, SortedInsertionRaisesCapacityToTheTargetOfTheCount) {
  PointerArrayManagerT<Tracked> plain, sorted;
  for (auto *a : {&plain, &sorted}) {
    a->reserve(20);
    for (int i = 0; i < 10; ++i) a->add(new Tracked(i));
  }
  plain.add(new Tracked(10));
  sorted.add(new Tracked(10), byValue);
  EXPECT_EQ(plain.allocated, 20u);
  EXPECT_EQ(sorted.allocated, 31u); // target(10)

  // Insertion at a given place grows the same way.
  EXPECT_TRUE(plain.insertAt(new Tracked(-1), 2));
  EXPECT_EQ(plain.allocated, 33u); // target(11)
  EXPECT_EQ(plain[2]->value, -1);
  EXPECT_EQ(plain[3]->value, 2);
  EXPECT_TRUE(plain.insertAt(new Tracked(-2), plain.inarray));
  EXPECT_FALSE(plain.insertAt(nullptr, plain.inarray + 1));
  EXPECT_EQ(plain.inarray, 13u);
}

TEST_F(PointerArray, SetPointerUsesTheArrayByIndex) {
  PointerArrayManagerT<Tracked> a;
  EXPECT_FALSE(a.setPointer(nullptr, 3, false));
  EXPECT_TRUE(a.sparse); // marked even though nothing was stored
  EXPECT_EQ(a.allocated, 0u);

  EXPECT_TRUE(a.setPointer(new Tracked(10), 10, true));
  EXPECT_EQ(a.allocated, 11u);
  EXPECT_EQ(a.inarray, 0u);
  EXPECT_TRUE(a.setPointer(new Tracked(2), 2, false));
  EXPECT_EQ(values(a), (std::vector<int>{-1, -1, 2, -1, -1, -1, -1, -1, -1, -1, 10}));

  // Overwriting deletes the owned element; storing the same pointer again keeps it.
  EXPECT_TRUE(a.setPointer(new Tracked(20), 2, false));
  EXPECT_TRUE(a.setPointer(a[2], 2, false));
  EXPECT_EQ(a[2]->value, 20);
  EXPECT_EQ(Tracked::alive, 2);

  a.clear(); // walks all 11 slots
  EXPECT_EQ(Tracked::alive, 0);
  EXPECT_FALSE(a.sparse);
  EXPECT_EQ(a.allocated, 11u);
  EXPECT_EQ(a[10], nullptr);

  PointerArrayManagerT<Tracked> dense;
  EXPECT_TRUE(dense.setPointer(new Tracked(1), 0, true, PointerArrayCore::keepDense));
  EXPECT_FALSE(dense.sparse);
  EXPECT_EQ(dense.inarray, 0u);
  dense.inarray = 1; // so that the destructor's walk reaches the element
}

TEST_F(PointerArray, RemoveAtClosesTheGap) {
  PointerArrayManagerT<Tracked> a;
  for (int i = 0; i < 4; ++i) a.add(new Tracked(i));
  EXPECT_FALSE(a.removeAt(4));
  EXPECT_EQ(values(a), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(a.removeAt(1));
  EXPECT_EQ(values(a), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(a[3], nullptr);
  EXPECT_EQ(Tracked::alive, 3);

  PointerArrayManagerT<Tracked> borrowed(false);
  Tracked kept(7);
  borrowed.add(&kept);
  EXPECT_TRUE(borrowed.removeAt(0));
  EXPECT_EQ(Tracked::alive, 4); // not deleted
}

TEST_F(PointerArray, CopyFromAndCopyConstruction) {
  PointerArrayManagerT<Tracked> source;
  for (int i = 0; i < 3; ++i) source.add(new Tracked(i));

  PointerArrayManagerT<Tracked> cloned;
  cloned.add(new Tracked(99));
  cloned.copyFrom(source, cloneTracked);
  EXPECT_EQ(values(cloned), (std::vector<int>{1000, 1001, 1002}));
  EXPECT_EQ(Tracked::alive, 6);

  PointerArrayManagerT<Tracked> limited;
  limited.copyFrom(source, cloneTracked, 2);
  EXPECT_EQ(values(limited), (std::vector<int>{1000, 1001}));
  EXPECT_EQ(limited.inarray, 2u); // never more than the slots copied

  PointerArrayManagerT<Tracked> shared(false);
  shared.copyFrom(source);
  EXPECT_EQ(shared[1], source[1]);
  shared.owning = false; // the copy took the owning flag; it must not delete the shared elements
  shared.clear();

  PointerArrayManagerT<Tracked> copy(source); // owning: copies made with the copy constructor
  EXPECT_EQ(values(copy), (std::vector<int>{0, 1, 2}));
  EXPECT_NE(copy[0], source[0]);

  PointerArrayManagerT<Tracked> holes;
  holes.setPointer(new Tracked(5), 4, true);
  PointerArrayManagerT<Tracked> holesCopy(holes);
  EXPECT_TRUE(holesCopy.sparse);
  EXPECT_EQ(values(holesCopy), (std::vector<int>{-1, -1, -1, -1, 5}));

  PointerArrayManagerT<Tracked> view(false);
  view.add(source[2]);
  PointerArrayManagerT<Tracked> viewCopy(view);
  EXPECT_EQ(viewCopy[0], source[2]);
  EXPECT_FALSE(viewCopy.owning);
}

TEST_F(PointerArray, ShrinkArrayLength) {
  PointerArrayManagerT<Tracked> a;
  EXPECT_FALSE(a.shrinkArrayLength());
  a.reserve(10);
  EXPECT_TRUE(a.shrinkArrayLength());
  EXPECT_EQ(a.data, nullptr);
  EXPECT_EQ(a.allocated, 0u);

  a.add(new Tracked(1));
  EXPECT_TRUE(a.shrinkArrayLength());
  EXPECT_EQ(a.allocated, 1u);
  EXPECT_FALSE(a.shrinkArrayLength());

  a.setPointer(nullptr, 5, true);
  EXPECT_FALSE(a.shrinkArrayLength()); // sparse arrays are left alone
  EXPECT_EQ(a.allocated, 6u);

  PointerArrayManagerT<Tracked> broken;
  broken.inarray = 1; // a count the slots cannot hold
  try {
    broken.shrinkArrayLength();
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"PointerArrayManagerT<T>::shrinkArrayLength(): allocated<inarray");
  }
  broken.inarray = 0;
}

TEST_F(PointerArray, FailedGrowthIsWrappedAndLeavesTheArrayAsItWas) {
  const uint64_t huge = uint64_t{1} << 50;
  PointerArrayManagerT<Tracked> a;
  a.add(new Tracked(1));
  try {
    a.reserve(huge);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(std::u16string(e.className()), u"Exception");
    EXPECT_EQ(e.message(), kReserveFailure + u"1125899906842624");
  }
  EXPECT_EQ(values(a), std::vector<int>{1});
  EXPECT_EQ(a.allocated, 16u);

  try {
    a.setPointer(nullptr, huge, true);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"20120817129: Exception: " + kReserveFailure + u"1125899906842625");
  }

  try {
    a.setPointer(nullptr, UINT64_MAX, true);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"20120817129: Exception: " + kReserveFailure + u"18446744073709551615");
  }
  EXPECT_EQ(a.allocated, 16u);
}

TEST_F(PointerArray, FailuresInsideCallbacksAreWrapped) {
  PointerArrayManagerT<Tracked> a;
  for (int i = 0; i < 3; ++i) a.add(new Tracked(i));
  Tracked key(1);
  auto throwing = [](const Tracked *, const Tracked *) -> int { throw Exception(u"boom"); };
  try {
    a.findSorted(&key, throwing);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"20120817128: Exception: 20120817123: Exception: boom");
  }

  auto throwingClone = [](const Tracked *) -> Tracked * { throw EOutOfMemoryError(u"clone"); };
  PointerArrayManagerT<Tracked> target;
  try {
    target.copyFrom(a, throwingClone);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"20120817126: EOutOfMemoryError: clone");
  }

  Tracked::copiesBeforeFailure = 2;
  try {
    PointerArrayManagerT<Tracked> copy(a);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"2014052802: Exception: copy failed");
  }
  EXPECT_EQ(Tracked::alive, 4); // the copies made before the failure were deleted (3 + the key)
}

} // namespace

// Small blocks and large ones are made differently: growing out of a small block, shrinking back into one and the
// copies of both keep every element.
TEST_F(PointerArray, ElementsSurviveMovesBetweenSmallAndLargeBlocks) {
  PointerArrayManagerT<Tracked> a;
  for (int i = 0; i < 3; ++i) a.add(new Tracked(i));
  for (int i = 3; i < 20; ++i) a.add(new Tracked(i));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a[static_cast<uint64_t>(i)]->value, i);
  while (a.inarray > 2) EXPECT_TRUE(a.removeAt(a.inarray - 1));
  EXPECT_TRUE(a.shrinkArrayLength());
  EXPECT_EQ(a.allocated, 2u);
  a.reserve(4);
  a.add(new Tracked(7));
  PointerArrayManagerT<Tracked> copy(a);
  EXPECT_EQ(copy.inarray, 3u);
  EXPECT_EQ(copy[2]->value, 7);
  EXPECT_EQ(a[0]->value, 0);
  EXPECT_EQ(a[1]->value, 1);
  EXPECT_EQ(a[2]->value, 7);
}
