#pragma once
// StyleArenaArray: a list of the sheet model that is made once, whole, when its owner is parsed (the complex
// selectors of a rule, the compounds and combinators of a complex selector): its items lie in one exact array cut
// from the run's arena (style_arena.h), no heap block and no spare room, and are destroyed with the list. A list of
// one item no larger than a pointer (most rules have one selector, most selectors one compound) keeps it in the
// room of the array's address instead, taking nothing from the arena. It reads like a vector (begin, end, size,
// operator[], front, back); the parser gathers the items in a scratch list first and moves them in with assign.
// A list never moves (it cannot be copied or moved), so the one item kept in it stays where it is.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

#include "engine/css/style_arena.h"

template <typename T> class StyleArenaArray {
  static constexpr bool keepsOneInPlace = sizeof(T) <= sizeof(T *) && alignof(T) <= alignof(T *);

public:
  StyleArenaArray() = default;
  StyleArenaArray(const StyleArenaArray &) = delete;
  StyleArenaArray &operator=(const StyleArenaArray &) = delete;
  ~StyleArenaArray() { std::destroy_n(begin(), size_); }

  // Moves the items of from into room of arena, or one small item into the list itself (the list must be empty
  // before; from keeps moved-from items).
  void assign(StyleArena &arena, std::span<T> from) {
    if (from.empty()) return;
    if (keepsOneInPlace && from.size() == 1) {
      std::construct_at(reinterpret_cast<T *>(room_.one), std::move(from[0]));
      size_ = 1;
      return;
    }
    T *room = static_cast<T *>(arena.allocate(sizeof(T) * from.size(), alignof(T)));
    std::uninitialized_move(from.begin(), from.end(), room);
    room_.items = room;
    size_ = static_cast<uint32_t>(from.size());
  }

  T *begin() { return inPlace() ? std::launder(reinterpret_cast<T *>(room_.one)) : room_.items; }
  T *end() { return begin() + size_; }
  const T *begin() const { return inPlace() ? std::launder(reinterpret_cast<const T *>(room_.one)) : room_.items; }
  const T *end() const { return begin() + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T &operator[](size_t index) { return begin()[index]; }
  const T &operator[](size_t index) const { return begin()[index]; }
  T &front() { return *begin(); }
  const T &front() const { return *begin(); }
  T &back() { return begin()[size_ - 1]; }
  const T &back() const { return begin()[size_ - 1]; }

private:
  bool inPlace() const { return keepsOneInPlace && size_ == 1; }
  // The array's address, or (a list of one small item) the item itself.
  union Room {
    constexpr Room() : items(nullptr) {}
    T *items;
    alignas(T) std::byte one[sizeof(T *)];
  };
  Room room_;
  uint32_t size_ = 0;
};

// StyleArenaList: a list of the sheet model that grows while its owner is parsed (the declarations of a rule): its
// items lie in room cut from the run's arena, the room doubling when full (the room left behind is recycled for the
// next list that needs room of its size: StyleArena::recycle), so a rule needs no heap block for them however many
// it has. A list of one item no larger than a pointer (a rule of one declaration) keeps it in the room of the
// array's address, as StyleArenaArray does. For items that are copied as bytes (pointers).
template <typename T> class StyleArenaList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  static_assert(alignof(T) <= alignof(void *));
  static constexpr bool keepsOneInPlace = sizeof(T) <= sizeof(T *);

public:
  StyleArenaList() = default;
  StyleArenaList(const StyleArenaList &) = delete;
  StyleArenaList &operator=(const StyleArenaList &) = delete;

  void push_back(StyleArena &arena, const T &item) {
    if (keepsOneInPlace && size_ == 0) {
      std::memcpy(static_cast<void *>(room_.one), static_cast<const void *>(&item), sizeof(T));
      size_ = 1;
      return;
    }
    if ((size_ & (size_ - 1)) == 0) grow(arena); // full: none yet, or a power of two
    room_.items[size_++] = item;
  }

  T *begin() { return data(); }
  T *end() { return data() + size_; }
  const T *begin() const { return data(); }
  const T *end() const { return data() + size_; }
  T *data() { return inPlace() ? std::launder(reinterpret_cast<T *>(room_.one)) : room_.items; }
  const T *data() const { return inPlace() ? std::launder(reinterpret_cast<const T *>(room_.one)) : room_.items; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T &operator[](size_t index) { return data()[index]; }
  const T &operator[](size_t index) const { return data()[index]; }

private:
  bool inPlace() const { return keepsOneInPlace && size_ == 1; }
  // The room holds the size rounded up to a power of two (it doubles from one item when full; a list that keeps
  // its first item in place moves it into room of two).
  void grow(StyleArena &arena) {
    const uint32_t grown = size_ == 0 ? 1 : size_ * 2;
    T *room = static_cast<T *>(arena.allocateRecycled(sizeof(T) * grown));
    if (size_ != 0) std::memcpy(static_cast<void *>(room), static_cast<const void *>(data()), sizeof(T) * size_);
    if (!inPlace() && room_.items) arena.recycle(room_.items, sizeof(T) * size_);
    room_.items = room;
  }

  // The array's address, or (a list of one small item) the item itself.
  union Room {
    constexpr Room() : items(nullptr) {}
    T *items;
    alignas(T) std::byte one[sizeof(T *)];
  };
  Room room_;
  uint32_t size_ = 0;
};
