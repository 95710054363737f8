#pragma once
// Small blocks for the objects that trees make and free by the hundred thousand for each document (nodes, their kind
// data, their child arrays): a free list per size class and thread, refilled from slabs. Taking and giving back a
// block is a few instructions and touches no shared state, and a freed tree costs the ordinary allocator nothing.
//
// A block may be given back on any thread. Blocks are kept for reuse: the pool holds as many blocks of a class as were
// in use at once, until giveBack (called when a job's objects are gone) returns the memory of the slabs whose blocks
// are all free, beyond a working reserve, to the system. A thread that gathers more than it uses hands the surplus to
// a shared list, and so does a thread that ends. With the address sanitizer a free block is poisoned (all but the word
// that links it), so that a use of a freed object is still reported.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace blockpool {

// The largest request the pool serves; larger ones go to the ordinary allocator.
inline constexpr size_t maxBlockSize = 256;

// A block of at least size bytes. A block of the pool is aligned to 16 bytes when its size (size rounded up to a
// multiple of 8) is a multiple of 16, else to 8: enough for any object of that size, as an object's size is a multiple
// of its alignment. A larger request is aligned as operator new aligns.
void *allocate(size_t size);
// Gives back a block that allocate(size) made.
void release(void *block, size_t size) noexcept;

// The bytes of free blocks that giveBack leaves the pool by default: what the next documents of an ordinary size use.
inline constexpr size_t workingReserve = size_t{8} << 20;
// Returns the memory of slabs whose blocks are all free (on the shared lists or this thread's) to the system until at
// most reserve bytes of free blocks are left; the slabs keep their addresses and numbers and are used again, before
// any new one, when blocks run short. A slab with a block in use, or free on another thread's list, stays. Costs
// next to nothing while the free blocks stay within reserve (beyond what the last pass could not give back), else a
// pass over the free blocks. A pass that gives slabs back also gives the heap's free pages back (the job that freed
// the slabs' blocks freed its heap blocks too).
void giveBack(size_t reserve = workingReserve);
// The bytes of the slabs that hold memory: those made, less those whose memory giveBack returned.
size_t heldBytes();

// Cells: blocks of exactly cellSize bytes, each named by a 32-bit link, for the objects a tree links to by number
// (its nodes, the headers of their child lists). A cell lies in a slab of cellSlabBytes, aligned to its size, whose
// first cellSlabHeader bytes hold the slab's number; the cells follow. (Every slab of the pool has this form, the
// blocks of a size class following the header as the cells do, and takes its number from the same range.) The link of a cell is its slab's number above
// cellSlotBits bits and its place in the slab below (a slab's header also tells whether it holds pairs); slab 0 is never made, so link 0 names no cell and cellAt(0) is
// null. Links stay below 2^31: the top bit is left to the users of links. Cells are taken and given back as the
// blocks above (per-thread lists, surplus to a shared list, poisoned while free under the address sanitizer).
inline constexpr size_t cellSize = 24;
inline constexpr uint32_t cellSlotBits = 14;
inline constexpr size_t cellSlabBytes = size_t{1} << 18;
inline constexpr size_t cellSlabHeader = 64;
inline constexpr uint32_t cellsPerSlab = static_cast<uint32_t>((cellSlabBytes - cellSlabHeader) / cellSize);
inline constexpr uint32_t cellSlabLimit = uint32_t{1} << (31 - cellSlotBits);
static_assert(cellsPerSlab <= (uint32_t{1} << cellSlotBits), "a slab's places fit below its number");

// A free cell (throws std::bad_alloc when every slab number is taken).
void *allocateCell();
// Two adjacent free cells as one block of cellPairSize bytes, for an object that lives in a cell and keeps more data
// right after it: the first cell's link names the pair (the second's is never used). Pairs lie in slabs of their own,
// so that giving back tells a pair from a single cell by its slab.
inline constexpr size_t cellPairSize = 2 * cellSize;
void *allocateCellPair();
// Gives back a cell that allocateCell made, or a pair that allocateCellPair made (on any thread).
void releaseCell(void *cell) noexcept;

// Cells and pairs given back together, as a walk that frees a whole tree gives them: gathered in two lists (linked
// through their first words) and handed to this thread's lists in one step each, when the batch ends (or at
// once, as releaseCell does, when the thread has handed its lists over).
class CellBatch {
public:
  CellBatch() = default;
  CellBatch(const CellBatch &) = delete;
  CellBatch &operator=(const CellBatch &) = delete;
  ~CellBatch() { flush(); }
  // Adds a cell that allocateCell made (pair false) or a pair that allocateCellPair made (pair true).
  void add(void *cell, bool pair) noexcept {
    Gathered &list = gathered_[pair ? 1 : 0];
    std::memcpy(cell, &list.head, sizeof list.head);
    if (!list.head) list.tail = cell;
    list.head = cell;
    ++list.count;
  }
  // Hands what was gathered over now.
  void flush() noexcept;

private:
  struct Gathered {
    void *head = nullptr;
    void *tail = nullptr;
    size_t count = 0;
  };
  Gathered gathered_[2]; // cells, pairs
};

namespace detail {
// The start of the cells of each slab, by number; entry 0 stays null. An entry is written once, before any cell of
// its slab is handed out, and never changes.
extern uintptr_t cellSlabs[cellSlabLimit];
} // namespace detail

// The cell named by link (null for 0).
inline void *cellAt(uint32_t link) {
  return reinterpret_cast<void *>(detail::cellSlabs[link >> cellSlotBits] +
                                  (link & ((uint32_t{1} << cellSlotBits) - 1)) * cellSize);
}
// The link of a cell that allocateCell made.
inline uint32_t cellLink(const void *cell) {
  const uintptr_t address = reinterpret_cast<uintptr_t>(cell);
  const uintptr_t slab = address & ~(uintptr_t{cellSlabBytes} - 1);
  uint32_t number;
  std::memcpy(&number, reinterpret_cast<const void *>(slab), sizeof number);
  return number << cellSlotBits | static_cast<uint32_t>((address - slab - cellSlabHeader) / cellSize);
}

} // namespace blockpool

// A base that gives a class the pool's allocation: its objects (and those of classes derived from it) made with new
// come from the pool. Arrays of them (new[]) do not.
struct BlockPooled {
  static void *operator new(size_t size) { return blockpool::allocate(size); }
  static void operator delete(void *block, size_t size) noexcept { blockpool::release(block, size); }
};
