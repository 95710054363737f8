#pragma once
// Blocks for the tables of a run that may grow to megabytes (the child slots of a parent with many children, the
// bytes of a loaded file). A block below mappedFrom bytes comes from the C allocator; a larger one is a mapping of
// its own (platform/pages.h), which grows in place or is moved by the system without a copy and goes back to the
// system when it is freed, so that a table that grows leaves no old copies in the heap and one that is freed leaves
// no resident hole. The caller keeps the block's size: it decides the form, and resize and release take it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace largeblock {

// The smallest block that is a mapping of its own.
inline constexpr size_t mappedFrom = size_t{1} << 17;

// Whether a block of that many bytes is a mapping.
inline bool isMapped(size_t bytes) { return bytes >= mappedFrom; }
// A block of bytes (above 0) bytes, or null when there is no room. A mapping is zero-filled; a smaller block is not.
void *allocate(size_t bytes);
// The block of oldBytes at block (null: none, oldBytes 0) resized to newBytes (above 0), keeping its first
// min(oldBytes, newBytes) bytes; null when there is no room, the old block then staying as it was.
void *resize(void *block, size_t oldBytes, size_t newBytes);
// Gives back a block of bytes bytes; nothing for null.
void release(void *block, size_t bytes) noexcept;

} // namespace largeblock

// An array of trivially copyable records in one large block: it grows as a std::vector does (doubling when full,
// exactly to the size asked for by reserve), but once its block is a mapping it grows in place or is moved without a
// copy, and its pages beyond the last record written stay untouched. Growth throws std::bad_alloc when there is no
// room, the array staying as it was.
template <class T> class LargeArray {
  static_assert(std::is_trivially_copyable_v<T>, "records are moved as bytes");

public:
  LargeArray() = default;
  LargeArray(const LargeArray &) = delete;
  LargeArray &operator=(const LargeArray &) = delete;
  LargeArray(LargeArray &&other) noexcept { swap(other); }
  LargeArray &operator=(LargeArray &&other) noexcept {
    LargeArray gone(std::move(*this)); // (leaves this empty)
    swap(other);
    return *this;
  }
  ~LargeArray() { largeblock::release(data_, capacity_ * sizeof(T)); }

  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  T &operator[](size_t index) { return data_[index]; }
  const T &operator[](size_t index) const { return data_[index]; }
  T *begin() { return data_; }
  T *end() { return data_ + size_; }
  const T *begin() const { return data_; }
  const T *end() const { return data_ + size_; }

  void push_back(const T &record) {
    if (size_ == capacity_) setCapacity(grownCapacity());
    data_[size_++] = record;
  }
  void pop_back() { --size_; }
  // The record at index (at most size()) comes before the records from there on.
  void insert(size_t index, const T &record) {
    if (size_ == capacity_) setCapacity(grownCapacity());
    std::memmove(static_cast<void *>(data_ + index + 1), data_ + index, (size_ - index) * sizeof(T));
    data_[index] = record;
    ++size_;
  }
  // Room for n records (nothing when there is room already).
  void reserve(size_t n) {
    if (n > capacity_) setCapacity(n);
  }
  // Forgets the records; the room stays.
  void clear() { size_ = 0; }
  // Gives back the room beyond the records.
  void shrink_to_fit() {
    if (size_ < capacity_) setCapacity(size_);
  }
  void swap(LargeArray &other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

private:
  size_t grownCapacity() const { return capacity_ ? 2 * capacity_ : 1; }
  void setCapacity(size_t n) {
    if (n > SIZE_MAX / 2 / sizeof(T)) throw std::bad_alloc();
    if (n == 0) {
      largeblock::release(data_, capacity_ * sizeof(T));
      data_ = nullptr;
      capacity_ = 0;
      return;
    }
    void *block = largeblock::resize(data_, capacity_ * sizeof(T), n * sizeof(T));
    if (!block) throw std::bad_alloc();
    data_ = static_cast<T *>(block);
    capacity_ = n;
  }

  T *data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};
