// Large blocks: a block keeps its bytes through every resize, whether it stays in the C heap, stays a mapping (grown
// or shrunk in place or moved) or changes its form at the threshold in either direction.
#include "base/large_block.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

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
