// Large blocks: a block keeps its bytes through every resize, whether it stays in the C heap, stays a mapping (grown
// or shrunk in place or moved) or changes its form at the threshold in either direction.
#include "base/large_block.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr size_t kMapped = largeblock::mappedFrom;

// Whether the first n bytes of block hold the pattern fill gave them.
void fill(unsigned char *block, size_t n) {
  for (size_t i = 0; i < n; ++i) block[i] = static_cast<unsigned char>(i * 7 + i / 4096);
}
bool holdsPattern(const unsigned char *block, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (block[i] != static_cast<unsigned char>(i * 7 + i / 4096)) return false;
  return true;
}

TEST(LargeBlock, ResizesKeepTheBytesInEveryForm) {
  EXPECT_FALSE(largeblock::isMapped(kMapped - 1));
  EXPECT_TRUE(largeblock::isMapped(kMapped));
  struct Step {
    size_t from;
    size_t to;
  };
  const Step steps[] = {
      {100, 5000},                          // in the heap
      {kMapped - 1, kMapped},               // into a mapping at the threshold
      {kMapped, 3 * kMapped + 17},          // a mapping grown
      {3 * kMapped + 17, kMapped + 1},      // and shrunk
      {kMapped + 1, kMapped + 2},           // within its last page
      {kMapped, kMapped - 1},               // back into the heap
      {40 * kMapped, 200},                  // from a large mapping to a small block
  };
  for (const Step &step : steps) {
    auto *block = static_cast<unsigned char *>(largeblock::allocate(step.from));
    ASSERT_NE(block, nullptr) << step.from;
    fill(block, step.from);
    auto *resized = static_cast<unsigned char *>(largeblock::resize(block, step.from, step.to));
    ASSERT_NE(resized, nullptr) << step.from << " to " << step.to;
    EXPECT_TRUE(holdsPattern(resized, step.from < step.to ? step.from : step.to)) << step.from << " to " << step.to;
    // The whole new size is usable.
    std::memset(resized, 0x5a, step.to);
    largeblock::release(resized, step.to);
  }
}

TEST(LargeBlock, NullBlocksAndNewMappings) {
  // A resize of no block makes one; a release of none does nothing.
  for (size_t size : {size_t{64}, kMapped, 5 * kMapped}) {
    auto *block = static_cast<unsigned char *>(largeblock::resize(nullptr, 0, size));
    ASSERT_NE(block, nullptr) << size;
    fill(block, size);
    EXPECT_TRUE(holdsPattern(block, size));
    largeblock::release(block, size);
  }
  largeblock::release(nullptr, kMapped);
  largeblock::release(nullptr, 10);

  // A mapping starts zero-filled.
  auto *mapped = static_cast<unsigned char *>(largeblock::allocate(2 * kMapped));
  ASSERT_NE(mapped, nullptr);
  bool zero = true;
  for (size_t i = 0; i < 2 * kMapped; ++i) zero = zero && mapped[i] == 0;
  EXPECT_TRUE(zero);
  largeblock::release(mapped, 2 * kMapped);
}

} // namespace

namespace {

// The array against a std::vector model, across the size at which its block becomes a mapping.
TEST(LargeArray, GrowsLikeAVectorAndKeepsItsRecords) {
  struct Record {
    uint32_t a;
    uint32_t b;
  };
  constexpr size_t kMappedRecords = largeblock::mappedFrom / sizeof(Record);
  LargeArray<Record> array;
  std::vector<Record> model;
  const auto same = [&] {
    if (array.size() != model.size() || array.capacity() != model.capacity()) return false;
    for (size_t i = 0; i < model.size(); ++i)
      if (array[i].a != model[i].a || array[i].b != model[i].b) return false;
    return true;
  };
  for (size_t i = 0; i < 3 * kMappedRecords; ++i) {
    const Record record{static_cast<uint32_t>(i), static_cast<uint32_t>(i * 3)};
    array.push_back(record);
    model.push_back(record);
    if (i % 4099 == 0 || i == kMappedRecords - 1 || i == kMappedRecords) {
      ASSERT_TRUE(same()) << i;
    }
  }
  EXPECT_TRUE(same());
  // Inserting at the front, in the middle and at the end moves the later records up.
  for (size_t at : {size_t{0}, model.size() / 2, model.size()}) {
    array.insert(at, Record{7, 7});
    model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), Record{7, 7});
  }
  EXPECT_TRUE(same());
  // Shrinking back below the threshold and to nothing; reserve gives exactly the room asked for.
  while (model.size() > kMappedRecords / 2) {
    array.pop_back();
    model.pop_back();
  }
  array.shrink_to_fit();
  model.shrink_to_fit();
  EXPECT_TRUE(same());
  array.reserve(kMappedRecords + 1);
  model.reserve(kMappedRecords + 1);
  EXPECT_TRUE(same());

  LargeArray<Record> moved(std::move(array));
  EXPECT_EQ(array.size(), 0u);
  EXPECT_EQ(moved.size(), model.size());
  array = std::move(moved);
  EXPECT_TRUE(same());
  LargeArray<Record> other;
  other.push_back(Record{1, 2});
  other.swap(array);
  EXPECT_EQ(array.size(), 1u);
  EXPECT_EQ(array[0].b, 2u);
  array.clear();
  EXPECT_TRUE(array.empty());
  array.shrink_to_fit();
  EXPECT_EQ(array.capacity(), 0u);
}

} // namespace
