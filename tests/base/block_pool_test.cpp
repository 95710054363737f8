// The block pool: blocks of every class are distinct and hold what is written to them; blocks freed on another thread
// or left by an ended thread are used again; requests beyond the largest class go to the ordinary allocator; wholly
// free slabs go back to the system beyond a reserve.
#include "base/block_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Taken {
  unsigned char *block;
  size_t size;
};

// Takes count blocks of each size and fills each with a byte of its own.
std::vector<Taken> takeBlocks(const std::vector<size_t> &sizes, size_t count) {
  std::vector<Taken> taken;
  for (size_t size : sizes)
    for (size_t i = 0; i < count; ++i) {
      auto *block = static_cast<unsigned char *>(blockpool::allocate(size));
      std::memset(block, static_cast<int>(taken.size() % 251), size);
      taken.push_back({block, size});
    }
  return taken;
}

// Whether every block still holds its byte; then gives them back.
bool checkAndRelease(const std::vector<Taken> &taken) {
  bool intact = true;
  for (size_t n = 0; n < taken.size(); ++n) {
    for (size_t i = 0; i < taken[n].size; ++i) intact = intact && taken[n].block[i] == n % 251;
    blockpool::release(taken[n].block, taken[n].size);
  }
  return intact;
}

TEST(BlockPool, BlocksOfEveryClassAreDistinctAndKeepTheirBytes) {
  const std::vector<size_t> sizes = {1, 8, 16, 17, 24, 32, 72, 80, 176, 255, 256, 257, 4096};
  for (int round = 0; round < 3; ++round) { // later rounds take the blocks the first gave back
    const std::vector<Taken> taken = takeBlocks(sizes, 3000);
    std::set<unsigned char *> distinct;
    for (const Taken &t : taken) distinct.insert(t.block);
    EXPECT_EQ(distinct.size(), taken.size());
    // Aligned to 16 when the block's size (the request rounded up to 8) is a multiple of 16, else to 8.
    for (const Taken &t : taken)
      EXPECT_EQ(reinterpret_cast<uintptr_t>(t.block) % ((t.size + 7) / 8 % 2 == 0 ? 16 : 8), 0u) << t.size;
    EXPECT_TRUE(checkAndRelease(taken));
  }
  blockpool::release(nullptr, 32); // nothing happens
}

TEST(BlockPool, BlocksCrossThreadsAndOutliveTheirThreads) {
  const std::vector<size_t> sizes = {32, 80, 176};
  // Made on one thread, freed on another (more than a thread keeps, so the surplus is handed over).
  std::vector<Taken> taken;
  std::thread maker([&] { taken = takeBlocks(sizes, 10000); });
  maker.join();
  EXPECT_TRUE(checkAndRelease(taken));
  // Several threads taking and giving back at once, each ending with blocks on its lists.
  std::vector<std::thread> workers;
  std::vector<int> intact(4, 0);
  for (size_t w = 0; w < intact.size(); ++w)
    workers.emplace_back([&, w] {
      bool ok = true;
      for (int round = 0; round < 20; ++round) ok = checkAndRelease(takeBlocks(sizes, 500)) && ok;
      const std::vector<Taken> left = takeBlocks(sizes, 10);
      ok = checkAndRelease(left) && ok;
      intact[w] = ok ? 1 : 0;
    });
  for (std::thread &worker : workers) worker.join();
  EXPECT_EQ(intact, std::vector<int>(4, 1));
  // The blocks the ended threads left are used again.
  EXPECT_TRUE(checkAndRelease(takeBlocks(sizes, 20000)));
}

// Cells and cell pairs taken in turn, over several slabs of each: all distinct, their links name them, a pair's 48
// bytes hold what is written to them, and a pair given back (one by one, or in a batch handed over in parts and at
// its end) is taken again as a pair, never as a cell (and the reverse), also on another thread.
TEST(BlockPool, CellPairsAndCellsKeepApart) {
  struct Taken {
    unsigned char *block;
    size_t size;
  };
  const size_t perKind = 3 * blockpool::cellsPerSlab; // more than a slab of either kind
  auto takeBoth = [&] {
    std::vector<Taken> taken;
    for (size_t i = 0; i < perKind; ++i) {
      taken.push_back({static_cast<unsigned char *>(blockpool::allocateCell()), blockpool::cellSize});
      taken.push_back({static_cast<unsigned char *>(blockpool::allocateCellPair()), blockpool::cellPairSize});
    }
    for (size_t n = 0; n < taken.size(); ++n) std::memset(taken[n].block, static_cast<int>(n % 251), taken[n].size);
    return taken;
  };
  for (int round = 0; round < 3; ++round) { // each round after the first takes what the one before gave back
    std::vector<Taken> taken;
    std::thread maker([&] { taken = takeBoth(); });
    maker.join();
    std::set<unsigned char *> cells, pairs;
    for (const Taken &t : taken) (t.size == blockpool::cellSize ? cells : pairs).insert(t.block);
    ASSERT_EQ(cells.size(), perKind);
    ASSERT_EQ(pairs.size(), perKind);
    for (const Taken &t : taken) {
      ASSERT_EQ(reinterpret_cast<uintptr_t>(t.block) % 8, 0u);
      const uint32_t link = blockpool::cellLink(t.block);
      ASSERT_NE(link, 0u);
      ASSERT_EQ(link & (uint32_t{1} << 31), 0u);
      ASSERT_EQ(blockpool::cellAt(link), t.block);
    }
    // No cell lies in a pair (nor in the cell after a pair's first).
    for (unsigned char *pair : pairs) {
      ASSERT_EQ(cells.count(pair), 0u);
      ASSERT_EQ(cells.count(pair + blockpool::cellSize), 0u);
    }
    bool intact = true;
    for (size_t n = 0; n < taken.size(); ++n)
      for (size_t i = 0; i < taken[n].size; ++i) intact = intact && taken[n].block[i] == n % 251;
    EXPECT_TRUE(intact);
    if (round == 1) {
      blockpool::CellBatch batch;
      for (size_t n = 0; n < taken.size(); ++n) {
        batch.add(taken[n].block, taken[n].size == blockpool::cellPairSize);
        if (n == taken.size() / 2) batch.flush();
      }
    } else {
      for (const Taken &t : taken) blockpool::releaseCell(t.block); // on this thread, not the maker's
    }
  }
  blockpool::releaseCell(nullptr); // nothing happens
}

// After a large job the slabs whose blocks are all free go back beyond the reserve; a block in use keeps its slab and
// its bytes, and the slabs given back serve the next large job.
TEST(BlockPool, WhollyFreeSlabsGoBackBeyondTheReserve) {
  constexpr size_t reserve = size_t{1} << 20;
  constexpr size_t slab = blockpool::cellSlabBytes;
  blockpool::giveBack(reserve);
  const size_t before = blockpool::heldBytes();
  for (int round = 0; round < 2; ++round) { // the second round takes the slabs the first gave back
    SCOPED_TRACE(round);
    std::vector<Taken> cells;
    for (size_t i = 0; i < 20 * size_t{blockpool::cellsPerSlab}; ++i) {
      auto *cell = static_cast<unsigned char *>(blockpool::allocateCell());
      std::memset(cell, static_cast<int>(cells.size() % 251), blockpool::cellSize);
      cells.push_back({cell, blockpool::cellSize});
    }
    std::vector<Taken> blocks = takeBlocks({80, 200}, 30000);
    const size_t large = blockpool::heldBytes();
    EXPECT_GE(large, before + 20 * slab); // at least the cells' slabs are new or taken back
    // One cell in the middle stays in use; the rest is freed.
    const size_t keptAt = cells.size() / 2;
    unsigned char *kept = cells[keptAt].block;
    const uint32_t keptLink = blockpool::cellLink(kept);
    for (size_t n = 0; n < cells.size(); ++n)
      if (n != keptAt) blockpool::releaseCell(cells[n].block);
    EXPECT_TRUE(checkAndRelease(blocks));
    blockpool::giveBack(reserve);
    const size_t after = blockpool::heldBytes();
    // Within the reserve, the kept cell's slab and the newest slab of each class the test used.
    EXPECT_LE(after, before + reserve + 8 * slab) << "before " << before << " large " << large;
    EXPECT_EQ(blockpool::cellAt(keptLink), kept);
    bool intact = true;
    for (size_t i = 0; i < blockpool::cellSize; ++i) intact = intact && kept[i] == keptAt % 251;
    EXPECT_TRUE(intact);
    // Nothing beyond the reserve is free now: another call gives nothing back.
    blockpool::giveBack(reserve);
    EXPECT_EQ(blockpool::heldBytes(), after);
    blockpool::releaseCell(kept);
  }
}

// Objects of a class with the pool's operators come from the pool and are destroyed as usual.
struct Pooled : BlockPooled {
  explicit Pooled(int v) : value(v) {}
  int value;
  char room[60] = {};
};

TEST(BlockPool, PooledClassesAllocateThroughThePool) {
  std::vector<Pooled *> objects;
  for (int i = 0; i < 5000; ++i) objects.push_back(new Pooled(i));
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(objects[static_cast<size_t>(i)]->value, i);
  for (Pooled *object : objects) delete object;
}

} // namespace
