/*
 * Cuts room by moving next_ through the newest chunk, and opens another chunk when the rest is too
 * small, leaving that rest unused. Recycled room forms one linked list per size, with the links
 * stored in the room itself, and allocateRecycled tries that list before cutting fresh room.
 */
#include "engine/css/style_arena.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/memory_poison.h"


namespace {

constexpr size_t maxChunkSize = 256 * 1024;

} // namespace

StyleArena::~StyleArena() {
  // The chunks are still owned here; their marks must go before the members' destruction returns
  // the memory to the heap.
  for (const Chunk &chunk : chunks_) poison::unmark(chunk.bytes.get(), chunk.size);
}

void StyleArena::retire(void *room, size_t size) noexcept {
  poison::mark(room, size);
}

// The slot is the exponent of the size: 16 bytes give slot 4, while 24, not a power of two, gives
// recycledSlots.
unsigned StyleArena::recycleSlot(size_t size) noexcept {
  if (size < sizeof(void *) || (size & (size - 1)) != 0) return recycledSlots;
  return std::min(static_cast<unsigned>(std::countr_zero(size)), recycledSlots);
}

void StyleArena::recycle(void *room, size_t size) noexcept {
  const unsigned slot = recycleSlot(size);
  if (slot == recycledSlots) {
    retire(room, size);
    return;
  }
  *static_cast<void **>(room) = recycled_[slot];
  recycled_[slot] = room;
  retire(room, size);
}

void *StyleArena::allocateRecycled(size_t size) {
  const unsigned slot = recycleSlot(size);
  if (slot == recycledSlots || !recycled_[slot]) return allocate(size, alignof(void *));
  void *room = recycled_[slot];
  // The link to the next room lies inside this one, so it may be read only after unmarking.
  poison::unmark(room, size);
  recycled_[slot] = *static_cast<void **>(room);
  return room;
}

void *StyleArena::allocate(size_t size, size_t align) {
  const auto address = reinterpret_cast<uintptr_t>(next_);
  const size_t pad = next_ ? (align - address % align) % align : 0;
  if (!next_ || static_cast<size_t>(end_ - next_) < pad + size) {
    const size_t bytes = std::max(chunkSize_, size);
    chunks_.push_back({std::make_unique_for_overwrite<std::byte[]>(bytes), bytes});
    next_ = chunks_.back().bytes.get();
    end_ = next_ + bytes;
    chunkSize_ = std::min(chunkSize_ * 2, maxChunkSize);
    std::byte *room = next_;
    next_ += size;
    return room;
  }
  std::byte *room = next_ + pad;
  next_ = room + size;
  return room;
}

void *StyleArena::allocateBehind(const void *object, size_t objectSize, size_t size) {
  if (!object || next_ != static_cast<const std::byte *>(object) + objectSize ||
      static_cast<size_t>(end_ - next_) < size)
    return nullptr;
  std::byte *room = next_;
  next_ += size;
  return room;
}
