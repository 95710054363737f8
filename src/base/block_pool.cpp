// The block pool: size classes of 8 bytes and the class of cells, a free list per class in each thread, and one
// shared list per class behind a lock for what threads hand over.
#include "base/block_pool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define BRD_BLOCK_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRD_BLOCK_POOL_ASAN 1
#endif
#endif
#ifdef BRD_BLOCK_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace blockpool {

namespace {

// With the address sanitizer, a free block is poisoned but for its link, so that a use after free is reported.
void poisonFree(void *block, size_t size) {
#ifdef BRD_BLOCK_POOL_ASAN
  ASAN_POISON_MEMORY_REGION(static_cast<char *>(block) + sizeof(void *), size - sizeof(void *));
#else
  (void)block;
  (void)size;
#endif
}
void unpoison(void *block, size_t size) {
#ifdef BRD_BLOCK_POOL_ASAN
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

constexpr size_t granule = 8;
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ % 16 == 0, "slabs are aligned to 16 bytes");
constexpr size_t sizeClassCount = maxBlockSize / granule;
// The classes of cells and of cell pairs come after the size classes.
constexpr size_t cellClass = sizeClassCount;
constexpr size_t pairClass = sizeClassCount + 1;
constexpr size_t classCount = sizeClassCount + 2;
// Where a slab of cells keeps its kind, after its number: nonzero for a slab of pairs.
constexpr size_t pairSlabMark = sizeof(uint32_t);
static_assert(pairSlabMark < cellSlabHeader);
static_assert(cellsPerSlab % 2 == 0, "a slab of pairs holds whole pairs");
constexpr size_t slabBytes = 64 * 1024;
// A thread keeps at most this many free blocks of a class; past it, its list goes to the shared one.
constexpr size_t threadLimit = 8192;

// The class of a request of size bytes, and the size of the blocks of a class.
size_t classOf(size_t size) { return (size - 1) / granule; }
size_t blockSizeOf(size_t index) {
  if (index == cellClass) return cellSize;
  return index == pairClass ? cellPairSize : (index + 1) * granule;
}

struct FreeBlock {
  FreeBlock *next;
};

// A list of free blocks with its last block and length, so that whole lists move in one step.
struct BlockList {
  FreeBlock *head = nullptr;
  FreeBlock *tail = nullptr;
  size_t length = 0;

  void push(FreeBlock *block) {
    block->next = head;
    head = block;
    if (!tail) tail = block;
    ++length;
  }
  // The next block is fetched into the cache ahead of its use: free blocks lie scattered, and reading a block's link
  // is otherwise a wait for memory on every allocation.
  FreeBlock *pop() {
    FreeBlock *block = head;
    head = block->next;
    if (head) {
      __builtin_prefetch(head, 1);
    } else {
      tail = nullptr;
    }
    --length;
    return block;
  }
  // Moves every block of other to the front of this list.
  void take(BlockList &other) {
    if (!other.head) return;
    other.tail->next = head;
    if (!tail) tail = other.tail;
    head = other.head;
    length += other.length;
    other = BlockList();
  }
};

// The lists threads hand over and the slabs (kept reachable for the life of the process). Made once and never
// destroyed: objects freed while the process ends still find it.
struct Shared {
  std::mutex lock;
  BlockList lists[classCount];
  std::vector<void *> slabs;
  uint32_t cellSlabCount = 1; // slab numbers in use (0 is never made)
  // The part of the newest slab of cells, and of pairs, that no list has taken yet.
  struct Unused {
    char *next = nullptr;
    char *end = nullptr;
  };
  Unused cells;
  Unused pairs;
  Unused blocks[sizeClassCount]; // the newest slab of each size class
};

Shared &shared() {
  static Shared *const instance = new Shared();
  return *instance;
}

// The most bytes of blocks (or cells) a list takes from a slab at once: the rest of the slab stays untouched until it
// is needed, so that a process that makes few blocks of a size does not write to a whole slab (a document of a few
// hundred kilobytes uses a score of sizes, each with a slab of its own).
constexpr size_t batchBytes = 8 * 1024;

// Puts at most batchBytes of blocks of size bytes that no list has taken yet from unused on list, front first.
void takeUnused(Shared::Unused &unused, BlockList &list, size_t size) {
  const size_t count = std::min<size_t>(std::max<size_t>(batchBytes / size, 1), (unused.end - unused.next) / size);
  for (size_t i = count; i > 0; --i) {
    char *block = unused.next + (i - 1) * size;
    list.push(reinterpret_cast<FreeBlock *>(block));
    poisonFree(block, size);
  }
  unused.next += count * size;
}

// Puts cells (or pairs) that no list has taken yet on list (the pool's lock held), from a new slab when the newest is
// used up.
void takeNewCells(Shared &pool, BlockList &list, bool pairs) {
  Shared::Unused &unused = pairs ? pool.pairs : pool.cells;
  const size_t size = pairs ? cellPairSize : cellSize;
  if (unused.next == unused.end) {
    if (pool.cellSlabCount == cellSlabLimit) throw std::bad_alloc();
    char *slab = static_cast<char *>(::operator new(cellSlabBytes, std::align_val_t{cellSlabBytes}));
    const uint32_t number = pool.cellSlabCount++;
    std::memcpy(slab, &number, sizeof number);
    slab[pairSlabMark] = pairs ? 1 : 0;
    detail::cellSlabs[number] = reinterpret_cast<uintptr_t>(slab + cellSlabHeader);
    pool.slabs.push_back(slab);
    unused.next = slab + cellSlabHeader;
    unused.end = unused.next + size_t{cellsPerSlab} * cellSize;
  }
  takeUnused(unused, list, size);
}

// Fills list with free blocks of class index: the shared list's blocks when it has some, else blocks not yet handed
// out of the class's newest slab, from a new slab when that one is used up.
void refill(size_t index, BlockList &list) {
  Shared &pool = shared();
  std::lock_guard<std::mutex> guard(pool.lock);
  if (pool.lists[index].head) {
    list.take(pool.lists[index]);
    return;
  }
  if (index == cellClass || index == pairClass) {
    takeNewCells(pool, list, index == pairClass);
    return;
  }
  // A slab is aligned to 16 bytes and its blocks lie at multiples of their size, so that a block whose size is a
  // multiple of 16 is aligned to 16.
  const size_t size = blockSizeOf(index);
  Shared::Unused &unused = pool.blocks[index];
  if (static_cast<size_t>(unused.end - unused.next) < size) {
    char *slab = static_cast<char *>(::operator new(slabBytes));
    pool.slabs.push_back(slab);
    unused.next = slab;
    unused.end = slab + slabBytes / size * size;
  }
  takeUnused(unused, list, size);
}

void handOver(size_t index, BlockList &list) {
  Shared &pool = shared();
  std::lock_guard<std::mutex> guard(pool.lock);
  pool.lists[index].take(list);
}

// This thread's lists, made by its first allocation and reached through one pointer. The pointer has the
// initial-exec TLS model, so that reading it is one load from the thread's block instead of a call into the dynamic
// loader (the pool is asked on every node and small block); it takes 8 bytes of the loader's static TLS reserve,
// which a library loaded later still finds. gone tells that the lists were handed over at the thread's end: the
// pointer then names goneLists, so blocks freed after that (by later thread-exit destructors) go to the shared lists.
struct ThreadLists {
  BlockList lists[classCount];
  bool gone = false;
};
constinit ThreadLists goneLists{{}, true};
[[gnu::tls_model("initial-exec")]] constinit thread_local ThreadLists *threadLists = nullptr;

// Hands the thread's lists over and frees them when the thread ends; made with them.
struct ThreadExit {
  ~ThreadExit() {
    ThreadLists *mine = threadLists;
    threadLists = &goneLists;
    if (!mine || mine == &goneLists) return;
    for (size_t i = 0; i < classCount; ++i) handOver(i, mine->lists[i]);
    delete mine;
  }
};

[[gnu::noinline]] ThreadLists &makeThreadLists() {
  threadLists = new ThreadLists();
  static thread_local ThreadExit handOverAtExit;
  (void)handOverAtExit;
  return *threadLists;
}

[[gnu::always_inline]] inline ThreadLists &threadListsOf() {
  ThreadLists *mine = threadLists;
  return mine ? *mine : makeThreadLists();
}

// A block of class index from this thread's list.
[[gnu::always_inline]] inline void *take(size_t index) {
  ThreadLists &mine = threadListsOf();
  if (mine.gone) {
    BlockList one;
    refill(index, one);
    FreeBlock *block = one.pop();
    handOver(index, one);
    unpoison(block, blockSizeOf(index));
    return block;
  }
  BlockList &list = mine.lists[index];
  if (!list.head) refill(index, list);
  FreeBlock *block = list.pop();
  unpoison(block, blockSizeOf(index));
  return block;
}

// Gives block back to this thread's list of class index.
[[gnu::always_inline]] inline void give(void *block, size_t index) noexcept {
  poisonFree(block, blockSizeOf(index));
  ThreadLists &mine = threadListsOf();
  if (mine.gone) {
    BlockList one;
    one.push(static_cast<FreeBlock *>(block));
    handOver(index, one);
    return;
  }
  BlockList &list = mine.lists[index];
  list.push(static_cast<FreeBlock *>(block));
  if (list.length > threadLimit) handOver(index, list);
}

} // namespace

namespace detail {
uintptr_t cellSlabs[cellSlabLimit];
} // namespace detail

void *allocate(size_t size) {
  if (size == 0 || size > maxBlockSize) return ::operator new(size);
  return take(classOf(size));
}

void release(void *block, size_t size) noexcept {
  if (!block) return;
  if (size == 0 || size > maxBlockSize) {
    ::operator delete(block);
    return;
  }
  give(block, classOf(size));
}

void *allocateCell() { return take(cellClass); }

void *allocateCellPair() { return take(pairClass); }

void releaseCell(void *cell) noexcept {
  if (!cell) return;
  const uintptr_t slab = reinterpret_cast<uintptr_t>(cell) & ~(uintptr_t{cellSlabBytes} - 1);
  give(cell, reinterpret_cast<const char *>(slab)[pairSlabMark] ? pairClass : cellClass);
}

} // namespace blockpool
