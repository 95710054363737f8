// The block pool: size classes of 8 bytes and the class of cells, a free list per class in each thread, and one
// shared list per class behind a lock for what threads hand over; the slabs, and the return of wholly free ones.
#include "base/block_pool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "base/memory_poison.h"
#include "platform/pages.h"


namespace blockpool {

namespace {

// With the address sanitizer, a free block is poisoned but for its link, so that a use after free is reported.
void poisonFree(void *block, size_t size) {
  poison::mark(static_cast<char *>(block) + sizeof(void *), size - sizeof(void *));
}
void unpoison(void *block, size_t size) { poison::unmark(block, size); }

constexpr size_t granule = 8;
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ % 16 == 0, "slabs are aligned to 16 bytes");
constexpr size_t sizeClassCount = maxBlockSize / granule;
// The classes of cells and of cell pairs come after the size classes.
constexpr size_t cellClass = sizeClassCount;
constexpr size_t pairClass = sizeClassCount + 1;
constexpr size_t classCount = sizeClassCount + 2;
// Where a slab keeps its kind, after its number: nonzero for a slab of pairs; then the class of its blocks.
constexpr size_t pairSlabMark = sizeof(uint32_t);
constexpr size_t slabClassMark = pairSlabMark + 1;
static_assert(slabClassMark < cellSlabHeader && classCount <= 256);
static_assert(cellsPerSlab % 2 == 0, "a slab of pairs holds whole pairs");
static_assert(cellSlabHeader % 16 == 0, "the blocks after the header keep their alignment");
// A thread keeps at most this many free blocks of a class; past it, its list goes to the shared one.
constexpr size_t threadLimit = 8192;

// The class of a request of size bytes, and the size of the blocks of a class.
size_t classOf(size_t size) { return (size - 1) / granule; }
size_t blockSizeOf(size_t index) {
  if (index == cellClass) return cellSize;
  return index == pairClass ? cellPairSize : (index + 1) * granule;
}
// The blocks of a slab of class index.
size_t blocksPerSlab(size_t index) { return (cellSlabBytes - cellSlabHeader) / blockSizeOf(index); }

// The slab that holds block, and its number.
char *slabOf(const void *block) {
  return reinterpret_cast<char *>(reinterpret_cast<uintptr_t>(block) & ~(uintptr_t{cellSlabBytes} - 1));
}
uint32_t numberOf(const void *block) {
  uint32_t number;
  std::memcpy(&number, slabOf(block), sizeof number);
  return number;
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
  // The part of the newest slab of each class that no list has taken yet.
  struct Unused {
    char *next = nullptr;
    char *end = nullptr;
  };
  Unused unused[classCount];
  // The numbers of the slabs whose memory went back to the system, to be used again first.
  std::vector<uint32_t> spareSlabs;
  // The free bytes that the last pass of giveBack could not give back (their slabs hold blocks in use).
  size_t keptByLastPass = 0;
};

// The pool once made (null before its first slab is asked for): what asks only about it makes none.
constinit std::atomic<Shared *> madePool{nullptr};

Shared &shared() {
  static Shared *const instance = [] {
    Shared *made = new Shared();
    madePool.store(made, std::memory_order_release);
    return made;
  }();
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

// Makes the newest slab of class index (the pool's lock held): a spare slab when there is one, else a new one. Its
// blocks follow the header at multiples of their size, so that a block whose size is a multiple of 16 is aligned to
// 16.
void startSlab(Shared &pool, size_t index) {
  char *slab;
  if (!pool.spareSlabs.empty()) {
    slab = reinterpret_cast<char *>(detail::cellSlabs[pool.spareSlabs.back()] - cellSlabHeader);
    pool.spareSlabs.pop_back();
    unpoison(slab + cellSlabHeader, cellSlabBytes - cellSlabHeader);
  } else {
    if (pool.cellSlabCount == cellSlabLimit) throw std::bad_alloc();
    pool.slabs.reserve(pool.slabs.size() + 1);
    slab = static_cast<char *>(::operator new(cellSlabBytes, std::align_val_t{cellSlabBytes}));
    const uint32_t number = pool.cellSlabCount++;
    std::memcpy(slab, &number, sizeof number);
    detail::cellSlabs[number] = reinterpret_cast<uintptr_t>(slab + cellSlabHeader);
    pool.slabs.push_back(slab);
  }
  slab[pairSlabMark] = index == pairClass ? 1 : 0;
  slab[slabClassMark] = static_cast<char>(index);
  Shared::Unused &unused = pool.unused[index];
  unused.next = slab + cellSlabHeader;
  unused.end = unused.next + blocksPerSlab(index) * blockSizeOf(index);
}

// Fills list with free blocks of class index: the shared list's blocks when it has some, else blocks not yet handed
// out of the class's newest slab, from another slab when that one is used up.
void refill(size_t index, BlockList &list) {
  Shared &pool = shared();
  std::lock_guard<std::mutex> guard(pool.lock);
  if (pool.lists[index].head) {
    list.take(pool.lists[index]);
    return;
  }
  const size_t size = blockSizeOf(index);
  Shared::Unused &unused = pool.unused[index];
  if (static_cast<size_t>(unused.end - unused.next) < size) startSlab(pool, index);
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
  give(cell, slabOf(cell)[pairSlabMark] ? pairClass : cellClass);
}

void CellBatch::flush() noexcept {
  for (size_t i = 0; i < 2; ++i) {
    Gathered &gathered = gathered_[i];
    if (!gathered.head) continue;
    const size_t index = i ? pairClass : cellClass;
    BlockList list;
    list.head = static_cast<FreeBlock *>(gathered.head);
    list.tail = static_cast<FreeBlock *>(gathered.tail);
    list.length = gathered.count;
    gathered = Gathered();
#ifdef BRD_ADDRESS_SANITIZER
    for (FreeBlock *block = list.head; block;) {
      FreeBlock *next = block->next;
      poisonFree(block, blockSizeOf(index));
      block = next;
    }
#endif
    ThreadLists &mine = threadListsOf();
    if (mine.gone) {
      handOver(index, list);
      continue;
    }
    BlockList &kept = mine.lists[index];
    kept.take(list);
    if (kept.length > threadLimit) handOver(index, kept);
  }
}

void giveBack(size_t reserve) {
  Shared *made = madePool.load(std::memory_order_acquire);
  if (!made) return;
  Shared &pool = *made;
  ThreadLists *mine = threadLists;
  if (mine && mine->gone) mine = nullptr;
  std::lock_guard<std::mutex> guard(pool.lock);
  size_t freeBytes = 0;
  for (size_t i = 0; i < classCount; ++i)
    freeBytes += (pool.lists[i].length + (mine ? mine->lists[i].length : 0)) * blockSizeOf(i);
  // A pass is due when the free blocks beyond the reserve grew past what the last pass left (or the least seen since).
  const size_t excess = freeBytes > reserve ? freeBytes - reserve : 0;
  if (excess <= pool.keptByLastPass) {
    pool.keptByLastPass = excess;
    return;
  }
  // This thread's free blocks join the shared ones, so that the slabs they lie in can be found wholly free.
  if (mine)
    for (size_t i = 0; i < classCount; ++i) pool.lists[i].take(mine->lists[i]);
  std::vector<uint32_t> freeInSlab(pool.cellSlabCount, 0);
  for (const BlockList &list : pool.lists)
    for (const FreeBlock *block = list.head; block; block = block->next) ++freeInSlab[numberOf(block)];
  std::vector<bool> given(pool.cellSlabCount, false);
  std::vector<uint32_t> givenNumbers;
  bool classGiven[classCount] = {};
  for (uint32_t number = 1; number < pool.cellSlabCount && freeBytes > reserve; ++number) {
    if (freeInSlab[number] == 0) continue; // a spare slab, or one whose blocks are all in use
    char *slab = reinterpret_cast<char *>(detail::cellSlabs[number] - cellSlabHeader);
    const auto index = static_cast<size_t>(static_cast<unsigned char>(slab[slabClassMark]));
    if (freeInSlab[number] != blocksPerSlab(index)) continue;
    given[number] = true;
    givenNumbers.push_back(number);
    classGiven[index] = true;
    freeBytes -= blocksPerSlab(index) * blockSizeOf(index);
    // The newest slab of its class, all handed out: the next refill starts another.
    Shared::Unused &unused = pool.unused[index];
    if (unused.next && slabOf(unused.next - 1) == slab) unused = Shared::Unused();
  }
  for (size_t i = 0; i < classCount; ++i) {
    if (!classGiven[i]) continue;
    BlockList kept;
    for (FreeBlock *block = pool.lists[i].head; block;) {
      FreeBlock *next = block->next;
      if (!given[numberOf(block)]) kept.push(block);
      block = next;
    }
    pool.lists[i] = kept;
  }
  // The header (in the first page) stays: the slab keeps its number for when it is used again.
  for (uint32_t number : givenNumbers) {
    char *blocks = reinterpret_cast<char *>(detail::cellSlabs[number]);
    pages::discard(blocks, cellSlabBytes - cellSlabHeader);
    poison::mark(blocks, cellSlabBytes - cellSlabHeader); // no block of a spare slab is in use
    pool.spareSlabs.push_back(number);
  }
  pool.keptByLastPass = freeBytes > reserve ? freeBytes - reserve : 0;
  // The job that freed these blocks freed the heap blocks it held beside them too: those go back with them.
  if (!givenNumbers.empty()) pages::trimHeap();
}

size_t heldBytes() {
  Shared *made = madePool.load(std::memory_order_acquire);
  if (!made) return 0;
  Shared &pool = *made;
  std::lock_guard<std::mutex> guard(pool.lock);
  return (pool.cellSlabCount - 1 - pool.spareSlabs.size()) * cellSlabBytes;
}

} // namespace blockpool
