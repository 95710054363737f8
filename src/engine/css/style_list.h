#pragma once
// StyleList: the list type of the style sheet model's per-rule and per-compound parts. It reads like a vector
// (begin, end, size, operator[], push_back, emplace_back) but keeps its first Inline elements inside the object
// itself, and a list without inline room is a pointer and two counts (16 bytes) that allocates nothing while empty:
// a sheet of many small rules makes one object per rule and per compound, most of whose lists hold no element or
// one, and a heap block per list would cost more than the parts themselves.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace style_list_detail {

template <typename T, uint32_t N> struct InlineRoom {
  InlineRoom() {} // the room holds no element until the list makes one in it
  alignas(T) unsigned char bytes[N * sizeof(T)];
  T *get() { return reinterpret_cast<T *>(bytes); }
};
template <typename T> struct InlineRoom<T, 0> {
  T *get() { return nullptr; }
};

} // namespace style_list_detail

template <typename T, uint32_t Inline = 0> class StyleList {
public:
  using value_type = T;
  using size_type = size_t;
  using iterator = T *;
  using const_iterator = const T *;
  using reference = T &;
  using const_reference = const T &;

  StyleList() noexcept : data_(room_.get()) {}
  StyleList(const StyleList &other) : data_(room_.get()) {
    reserve(other.size_);
    for (const T &item : other) push_back(item);
  }
  StyleList(StyleList &&other) noexcept : data_(room_.get()) { takeFrom(other); }
  StyleList &operator=(const StyleList &other) {
    if (this != &other) {
      clear();
      reserve(other.size_);
      for (const T &item : other) push_back(item);
    }
    return *this;
  }
  StyleList &operator=(StyleList &&other) noexcept {
    if (this != &other) {
      release();
      takeFrom(other);
    }
    return *this;
  }
  ~StyleList() { release(); }

  iterator begin() { return data_; }
  iterator end() { return data_ + size_; }
  const_iterator begin() const { return data_; }
  const_iterator end() const { return data_ + size_; }
  T *data() { return data_; }
  const T *data() const { return data_; }
  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  T &operator[](size_t index) { return data_[index]; }
  const T &operator[](size_t index) const { return data_[index]; }
  T &front() { return data_[0]; }
  const T &front() const { return data_[0]; }
  T &back() { return data_[size_ - 1]; }
  const T &back() const { return data_[size_ - 1]; }

  void push_back(const T &item) { emplace_back(item); }
  void push_back(T &&item) { emplace_back(std::move(item)); }
  template <typename... Args> T &emplace_back(Args &&...args) {
    if (size_ < capacity_) {
      T *made = new (data_ + size_) T(std::forward<Args>(args)...);
      ++size_;
      return *made;
    }
    // The new element is made in the new block first: args may name an element of this list.
    const uint32_t grown = capacity_ == 0 ? 1 : capacity_ * 2;
    T *block = allocate(grown);
    T *made = new (block + size_) T(std::forward<Args>(args)...);
    moveInto(block);
    data_ = block;
    capacity_ = grown;
    ++size_;
    return *made;
  }
  void pop_back() {
    --size_;
    data_[size_].~T();
  }
  void reserve(size_t wanted) {
    if (wanted <= capacity_) return;
    T *block = allocate(static_cast<uint32_t>(wanted));
    moveInto(block);
    data_ = block;
    capacity_ = static_cast<uint32_t>(wanted);
  }
  void clear() {
    for (uint32_t i = size_; i > 0; --i) data_[i - 1].~T();
    size_ = 0;
  }

private:
  static T *allocate(uint32_t count) { return static_cast<T *>(::operator new(sizeof(T) * count)); }
  bool onHeap() const { return data_ != nullptr && capacity_ > Inline; }
  // Moves the elements into block and frees the old heap block (size_ stays).
  void moveInto(T *block) {
    for (uint32_t i = 0; i < size_; ++i) {
      new (block + i) T(std::move(data_[i]));
      data_[i].~T();
    }
    if (onHeap()) ::operator delete(data_);
  }
  void release() {
    clear();
    if (onHeap()) ::operator delete(data_);
    data_ = room_.get();
    capacity_ = Inline;
  }
  void takeFrom(StyleList &other) {
    if (other.onHeap()) {
      data_ = other.data_;
      size_ = other.size_;
      capacity_ = other.capacity_;
      other.data_ = other.room_.get();
      other.size_ = 0;
      other.capacity_ = Inline;
      return;
    }
    for (uint32_t i = 0; i < other.size_; ++i) new (data_ + i) T(std::move(other.data_[i]));
    size_ = other.size_;
    other.clear();
  }

  [[no_unique_address]] style_list_detail::InlineRoom<T, Inline> room_; // first: data_ is set from it
  T *data_;
  uint32_t size_ = 0;
  uint32_t capacity_ = Inline;
};
