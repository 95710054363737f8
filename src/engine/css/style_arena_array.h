#pragma once
// StyleArenaArray: a list of the sheet model that is made once, whole, when its owner is parsed (the complex
// selectors of a rule, the compounds and combinators of a complex selector): its items lie in one exact array cut
// from the run's arena (style_arena.h), no heap block and no spare room, and are destroyed with the list. A list of
// one item no larger than a pointer (most rules have one selector, most selectors one compound) keeps it in the
// room of the array's address instead, taking nothing from the arena; a list of owning pointers to objects aligned
// to two or more keeps its count in the array too (as StyleArenaArrayPair does), so that the list is one word. It
// reads like a vector (begin, end, size, operator[], front, back); the parser gathers the items in a scratch list
// first and moves them in with assign. A list never moves (it cannot be copied or moved), so the one item kept in it
// stays where it is.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/css/style_arena.h"
#include "engine/css/style_index_iterator.h"

// StyleArenaList: a list of pointers of the sheet model that grows while its owner is parsed (the declarations of a
// rule, records of a StyleRecordList). Pointers to records that lie one after another in memory, each added after the
// one before (a rule's declarations as the parser makes them), are kept as the first and their count, taking no room;
// once an added pointer does not follow on from the last (declarations around a nested rule), the list keeps its
// pointers in room cut from the run's arena, the room doubling when full (the room left behind is recycled for the
// next list that needs room of its size: StyleArena::recycle), so a rule needs no heap block for them however many it
// has.
template <typename T> class StyleArenaList {
  static_assert(std::is_pointer_v<T>);
  using Record = std::remove_pointer_t<T>;

public:
  StyleArenaList() = default;
  StyleArenaList(const StyleArenaList &) = delete;
  StyleArenaList &operator=(const StyleArenaList &) = delete;

  void push_back(StyleArena &arena, T item) {
    const uint32_t count = size_ & countMask;
    if (count == 0) {
      room_.first = item;
      size_ = 1;
      return;
    }
    if (!listed()) {
      if (item == following(count)) {
        ++size_;
        return;
      }
      spread(arena, count);
    } else if ((count & (count - 1)) == 0) {
      grow(arena, count); // full: the room holds a power of two
    }
    room_.items[count] = item;
    ++size_;
  }

  size_t size() const { return size_ & countMask; }
  bool empty() const { return size() == 0; }
  T operator[](size_t index) const { return listed() ? room_.items[index] : following(index); }
  // The room of a list whose pointers do not follow on, or null.
  const T *room() const { return listed() ? room_.items : nullptr; }

  StyleIndexIterator<const StyleArenaList> begin() const { return {this, 0}; }
  StyleIndexIterator<const StyleArenaList> end() const { return {this, size()}; }

private:
  static constexpr uint32_t listedBit = 0x80000000u; // of size_: the pointers lie in room_.items
  static constexpr uint32_t countMask = ~listedBit;
  bool listed() const { return (size_ & listedBit) != 0; }
  // The pointer to the index-th record from the first (the records lie one after another).
  T following(size_t index) const {
    return reinterpret_cast<T>(reinterpret_cast<uintptr_t>(room_.first) + index * sizeof(Record));
  }
  // The list of count records that follow on from the first moves into room for one more: the size rounded up to a
  // power of two, as grow keeps it.
  void spread(StyleArena &arena, uint32_t count) {
    const uint32_t room = std::bit_ceil(count + 1);
    T *items = static_cast<T *>(arena.allocateRecycled(sizeof(T) * room));
    for (uint32_t i = 0; i < count; ++i) items[i] = following(i);
    room_.items = items;
    size_ |= listedBit;
  }
  void grow(StyleArena &arena, uint32_t count) {
    T *room = static_cast<T *>(arena.allocateRecycled(sizeof(T) * count * 2));
    std::memcpy(static_cast<void *>(room), static_cast<const void *>(room_.items), sizeof(T) * count);
    arena.recycle(room_.items, sizeof(T) * count);
    room_.items = room;
  }

  // The first record's address (the records follow on from it), or the room of the pointers.
  union Room {
    constexpr Room() : items(nullptr) {}
    T first;
    T *items;
  };
  Room room_;
  uint32_t size_ = 0;
};

// StyleArenaArrayPair: two lists of the sheet model made whole together when their owner is parsed (the compounds
// and the combinators of a complex selector): the counts of both, a header of H when the owner keeps one (a complex
// selector's text range), and then the items of both, those of the first list and then those of the second, lie in
// one exact array cut from the run's arena, so the owner keeps one word for all. A first list of one owning pointer
// (std::unique_ptr) to an object aligned to two or more with an empty second list (most complex selectors have one
// compound and no combinator) keeps the pointer in that word instead, taking nothing from the arena, unless the
// header must be kept: the word holds the array's address with its lowest bit set, the one pointer (that bit
// clear), or nothing. The lists are read as spans; the pair never moves (it cannot be copied or moved).
template <typename T> struct StyleArenaOwnsAligned : std::false_type {};
template <typename X>
struct StyleArenaOwnsAligned<std::unique_ptr<X>>
    : std::bool_constant<(alignof(X) >= 2 && sizeof(std::unique_ptr<X>) == sizeof(uintptr_t))> {};

// The header of a pair that keeps none.
struct StyleArenaNoHeader {};

template <typename T, typename U, typename H = StyleArenaNoHeader> class StyleArenaArrayPair {
  // The counts (and the header) are followed by the first list's items, whose multiple of T's size is aligned for U.
  struct Counts {
    uint32_t first;
    uint32_t second;
  };
  static constexpr size_t headerSize = std::is_empty_v<H> ? 0 : sizeof(H);
  static constexpr size_t itemsAt = sizeof(Counts) + headerSize;
  static_assert(alignof(U) <= alignof(T) && alignof(T) <= sizeof(Counts) && itemsAt % alignof(T) == 0);
  static_assert(alignof(H) <= alignof(Counts) && std::is_trivially_copyable_v<H>);
  static constexpr bool keepsOneInPlace = StyleArenaOwnsAligned<T>::value;
  static constexpr uintptr_t arrayBit = 1;

public:
  StyleArenaArrayPair() = default;
  StyleArenaArrayPair(const StyleArenaArrayPair &) = delete;
  StyleArenaArrayPair &operator=(const StyleArenaArrayPair &) = delete;
  ~StyleArenaArrayPair() {
    std::destroy_n(firstBegin(), firstSize());
    std::destroy_n(secondBegin(), secondSize());
  }

  // Moves the items of first and second into room of arena, or one owning pointer of first (not null) into the pair
  // itself when second is empty (the pair must be empty before; the spans keep moved-from items).
  void assign(StyleArena &arena, std::span<T> first, std::span<U> second) { place(arena, first, second, nullptr); }
  // The same, with header kept in the array (made for it also when both lists are empty, and never in the pair).
  void assign(StyleArena &arena, std::span<T> first, std::span<U> second, const H &header) {
    place(arena, first, second, &header);
  }

  std::span<T> first() { return {firstBegin(), firstSize()}; }
  std::span<const T> first() const { return {const_cast<StyleArenaArrayPair *>(this)->firstBegin(), firstSize()}; }
  std::span<U> second() { return {secondBegin(), secondSize()}; }
  std::span<const U> second() const { return {const_cast<StyleArenaArrayPair *>(this)->secondBegin(), secondSize()}; }
  // The header the array keeps (H{} when assign was given none), or null when nothing lies in the arena.
  const H *header() const {
    if constexpr (headerSize == 0)
      return nullptr;
    else
      return inArray() ? std::launder(reinterpret_cast<const H *>(array() + sizeof(Counts))) : nullptr;
  }

private:
  void place(StyleArena &arena, std::span<T> first, std::span<U> second, const H *header) {
    if (!header && first.empty() && second.empty()) return;
    if constexpr (keepsOneInPlace) {
      if (!header && first.size() == 1 && second.empty() && first[0]) {
        std::construct_at(reinterpret_cast<T *>(room_), std::move(first[0]));
        return;
      }
    }
    constexpr size_t align = alignof(T) > alignof(Counts) ? alignof(T) : alignof(Counts);
    auto *room =
        static_cast<std::byte *>(arena.allocate(itemsAt + sizeof(T) * first.size() + sizeof(U) * second.size(), align));
    std::construct_at(reinterpret_cast<Counts *>(room),
                      Counts{static_cast<uint32_t>(first.size()), static_cast<uint32_t>(second.size())});
    if constexpr (headerSize != 0)
      std::construct_at(reinterpret_cast<H *>(room + sizeof(Counts)), header ? *header : H{});
    const uintptr_t word = reinterpret_cast<uintptr_t>(room) | arrayBit;
    std::memcpy(room_, &word, sizeof word);
    std::uninitialized_move(first.begin(), first.end(), firstBegin());
    std::uninitialized_move(second.begin(), second.end(), secondBegin());
  }
  uintptr_t word() const {
    uintptr_t word;
    std::memcpy(&word, room_, sizeof word);
    return word;
  }
  bool inArray() const { return (word() & arrayBit) != 0; }
  std::byte *array() const { return reinterpret_cast<std::byte *>(word() & ~arrayBit); }
  const Counts &counts() const { return *std::launder(reinterpret_cast<const Counts *>(array())); }
  size_t firstSize() const { return inArray() ? counts().first : word() != 0 ? 1 : 0; }
  size_t secondSize() const { return inArray() ? counts().second : 0; }
  T *firstBegin() {
    return inArray() ? reinterpret_cast<T *>(array() + itemsAt) : std::launder(reinterpret_cast<T *>(room_));
  }
  U *secondBegin() {
    return inArray() ? reinterpret_cast<U *>(array() + itemsAt + sizeof(T) * counts().first) : nullptr;
  }
  // The array's address with arrayBit set, or (one owning pointer of the first list and none of the second) the
  // pointer itself, or 0.
  alignas(uintptr_t) std::byte room_[sizeof(uintptr_t)] = {};
};

template <typename T> class StyleArenaArray {
  // A list of owning pointers to objects aligned to two or more (the complex selectors of a rule) keeps one word:
  // that of a pair whose second list stays empty (its count and the items lie in the array, one pointer in the word).
  static constexpr bool keptAsPair = StyleArenaOwnsAligned<T>::value;
  static constexpr bool keepsOneInPlace = !keptAsPair && sizeof(T) <= sizeof(T *) && alignof(T) <= alignof(T *);

public:
  StyleArenaArray() = default;
  StyleArenaArray(const StyleArenaArray &) = delete;
  StyleArenaArray &operator=(const StyleArenaArray &) = delete;
  ~StyleArenaArray() {
    if constexpr (!keptAsPair) std::destroy_n(begin(), room_.size);
  }

  // Moves the items of from into room of arena, or one small item into the list itself (the list must be empty
  // before; from keeps moved-from items).
  void assign(StyleArena &arena, std::span<T> from) {
    if constexpr (keptAsPair) {
      room_.pair.assign(arena, from, std::span<T>());
    } else {
      if (from.empty()) return;
      if (keepsOneInPlace && from.size() == 1) {
        std::construct_at(reinterpret_cast<T *>(room_.one), std::move(from[0]));
        room_.size = 1;
        return;
      }
      T *room = static_cast<T *>(arena.allocate(sizeof(T) * from.size(), alignof(T)));
      std::uninitialized_move(from.begin(), from.end(), room);
      room_.items = room;
      room_.size = static_cast<uint32_t>(from.size());
    }
  }

  T *begin() { return const_cast<T *>(std::as_const(*this).begin()); }
  T *end() { return begin() + size(); }
  const T *begin() const {
    if constexpr (keptAsPair) return room_.pair.first().data();
    else return inPlace() ? std::launder(reinterpret_cast<const T *>(room_.one)) : room_.items;
  }
  const T *end() const { return begin() + size(); }
  size_t size() const {
    if constexpr (keptAsPair) return room_.pair.first().size();
    else return room_.size;
  }
  bool empty() const { return size() == 0; }
  T &operator[](size_t index) { return begin()[index]; }
  const T &operator[](size_t index) const { return begin()[index]; }
  T &front() { return *begin(); }
  const T &front() const { return *begin(); }
  T &back() { return begin()[size() - 1]; }
  const T &back() const { return begin()[size() - 1]; }

private:
  bool inPlace() const { return keepsOneInPlace && room_.size == 1; }
  // The array's address, or (a list of one small item) the item itself, and the count.
  struct Room {
    union {
      T *items = nullptr;
      alignas(T) std::byte one[sizeof(T *)];
    };
    uint32_t size = 0;
  };
  struct Pair {
    StyleArenaArrayPair<T, T> pair;
  };
  std::conditional_t<keptAsPair, Pair, Room> room_;
};
