#pragma once
// Small blocks for the objects that trees make and free by the hundred thousand for each document (nodes, their kind
// data, their child arrays): a free list per size class and thread, refilled from slabs. Taking and giving back a
// block is a few instructions and touches no shared state, and a freed tree costs the ordinary allocator nothing.
//
// A block may be given back on any thread. Blocks are kept for reuse, never returned to the system: the pool holds as
// many blocks of a class as were ever in use at once. A thread that gathers more than it uses hands the surplus to a
// shared list, and so does a thread that ends. With the address sanitizer a free block is poisoned (all but the word
// that links it), so that a use of a freed object is still reported.
#include <cstddef>

namespace blockpool {

// The largest request the pool serves; larger ones go to the ordinary allocator.
inline constexpr size_t maxBlockSize = 256;

// A block of at least size bytes. A block of the pool is aligned to 16 bytes when its size (size rounded up to a
// multiple of 8) is a multiple of 16, else to 8: enough for any object of that size, as an object's size is a multiple
// of its alignment. A larger request is aligned as operator new aligns.
void *allocate(size_t size);
// Gives back a block that allocate(size) made.
void release(void *block, size_t size) noexcept;

} // namespace blockpool

// A base that gives a class the pool's allocation: its objects (and those of classes derived from it) made with new
// come from the pool. Arrays of them (new[]) do not.
struct BlockPooled {
  static void *operator new(size_t size) { return blockpool::allocate(size); }
  static void operator delete(void *block, size_t size) noexcept { blockpool::release(block, size); }
};
