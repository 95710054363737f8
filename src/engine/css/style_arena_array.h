#pragma once
// StyleArenaArray: a list of the sheet model that is made once, whole, when its owner is parsed (the complex
// selectors of a rule, the compounds and combinators of a complex selector): its items lie in one exact array cut
// from the run's arena (style_arena.h), no heap block and no spare room, and are destroyed with the list. It reads
// like a vector (begin, end, size, operator[], front, back); the parser gathers the items in a scratch list first and
// moves them in with assign.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

#include "engine/css/style_arena.h"

template <typename T> class StyleArenaArray {
public:
  StyleArenaArray() = default;
  StyleArenaArray(const StyleArenaArray &) = delete;
  StyleArenaArray &operator=(const StyleArenaArray &) = delete;
  ~StyleArenaArray() { std::destroy_n(items_, size_); }

  // Moves the items of from into room of arena (the list must be empty before; from keeps moved-from items).
  void assign(StyleArena &arena, std::span<T> from) {
    if (from.empty()) return;
    T *room = static_cast<T *>(arena.allocate(sizeof(T) * from.size(), alignof(T)));
    std::uninitialized_move(from.begin(), from.end(), room);
    items_ = room;
    size_ = static_cast<uint32_t>(from.size());
  }

  T *begin() { return items_; }
  T *end() { return items_ + size_; }
  const T *begin() const { return items_; }
  const T *end() const { return items_ + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T &operator[](size_t index) { return items_[index]; }
  const T &operator[](size_t index) const { return items_[index]; }
  T &front() { return items_[0]; }
  const T &front() const { return items_[0]; }
  T &back() { return items_[size_ - 1]; }
  const T &back() const { return items_[size_ - 1]; }

private:
  T *items_ = nullptr;
  uint32_t size_ = 0;
};

// StyleArenaList: a list of the sheet model that grows while its owner is parsed (the declarations of a rule): its
// items lie in room cut from the run's arena, the room doubling when full (the room left behind is recycled for the
// next list that needs room of its size: StyleArena::recycle), so a rule needs no heap block for them however many
// it has. For items that are copied as bytes (pointers).
template <typename T> class StyleArenaList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  static_assert(alignof(T) <= alignof(void *));

public:
  StyleArenaList() = default;
  StyleArenaList(const StyleArenaList &) = delete;
  StyleArenaList &operator=(const StyleArenaList &) = delete;

  void push_back(StyleArena &arena, const T &item) {
    if ((size_ & (size_ - 1)) == 0) grow(arena); // full: none yet, or a power of two
    items_[size_++] = item;
  }

  T *begin() { return items_; }
  T *end() { return items_ + size_; }
  const T *begin() const { return items_; }
  const T *end() const { return items_ + size_; }
  T *data() { return items_; }
  const T *data() const { return items_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T &operator[](size_t index) { return items_[index]; }
  const T &operator[](size_t index) const { return items_[index]; }

private:
  // The room holds the size rounded up to a power of two (it doubles from one item when full).
  void grow(StyleArena &arena) {
    const uint32_t grown = size_ == 0 ? 1 : size_ * 2;
    T *room = static_cast<T *>(arena.allocateRecycled(sizeof(T) * grown));
    if (size_ != 0) std::memcpy(static_cast<void *>(room), static_cast<const void *>(items_), sizeof(T) * size_);
    if (items_) arena.recycle(items_, sizeof(T) * size_);
    items_ = room;
  }

  T *items_ = nullptr;
  uint32_t size_ = 0;
};
