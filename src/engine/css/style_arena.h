#pragma once
// StyleArena: the room of the rule objects and their complex and compound selectors for one run. A sheet makes a
// few such objects for every rule and keeps them all until the run ends, so they are cut one after another from
// chunks that the arena frees together when it goes: no heap block per object, and the objects of neighbouring rules
// lie next to each other in memory, each run afresh.
//
// A class takes its room from an arena by deriving from StyleArenaObject: its objects are made with
// new (arena) T(...) only, and deleting one runs its destructor and gives nothing back (the arena frees the chunk).
// Its room is aligned for a pointer (StyleArenaObject::alignment), so the objects lie packed: a class that needs a
// wider alignment must not derive (the sheet model asserts it of its classes). Every object must be destroyed before
// its arena.
#include <cstddef>
#include <memory>
#include <vector>

class StyleArena {
public:
  StyleArena() = default;
  StyleArena(const StyleArena &) = delete;
  StyleArena &operator=(const StyleArena &) = delete;
  ~StyleArena();

  // Room for size bytes aligned to align (a power of two, at most the alignment of max_align_t).
  void *allocate(size_t size, size_t align);
  // Room for size bytes right behind the object of objectSize bytes at object, when that is the last room allocate
  // handed out and its chunk has size bytes more; else null (the caller then asks allocate).
  void *allocateBehind(const void *object, size_t objectSize, size_t size);

  // Marks the room of a destroyed object as no longer in use (with the address sanitizer, a later use of it is
  // reported; otherwise nothing).
  static void retire(void *room, size_t size) noexcept;

  // Room that a growing list gives back (StyleArenaList) is kept for the next list that asks for room of that size:
  // recycle takes room of size bytes back, allocateRecycled hands out room of size bytes, aligned for a pointer,
  // recycled room of that size when there is some. Only sizes of a power of two from a pointer's size up are kept;
  // other room is retired.
  void recycle(void *room, size_t size) noexcept;
  void *allocateRecycled(size_t size);

private:
  static constexpr unsigned recycledSlots = 32;
  // The slot of recycled room of size bytes (recycledSlots when such room is not kept).
  static unsigned recycleSlot(size_t size) noexcept;
  void *recycled_[recycledSlots] = {}; // per slot the first recycled room; each holds the next of its slot
  struct Chunk {
    std::unique_ptr<std::byte[]> bytes;
    size_t size;
  };
  std::vector<Chunk> chunks_;
  std::byte *next_ = nullptr;
  std::byte *end_ = nullptr;
  size_t chunkSize_ = 4096; // the size of the next chunk (it doubles up to a bound)
};

struct StyleArenaObject {
  static constexpr size_t alignment = alignof(void *);
  static void *operator new(size_t size, StyleArena &arena) { return arena.allocate(size, alignment); }
  // Called when a constructor throws: the room stays with the arena.
  static void operator delete(void *, StyleArena &) noexcept {}
  static void *operator new(size_t) = delete;
  static void *operator new[](size_t) = delete;
  // A delete runs the destructor; the room stays with the arena, retired.
  static void operator delete(void *room, size_t size) noexcept { StyleArena::retire(room, size); }
};
