#pragma once
// BlockArray: records by index in blocks of a fixed power-of-two size, for tables that grow to one record per
// element of a document. A record never moves while more are made (an address or reference to it holds until the
// array is emptied), growth never copies records or holds two copies of the table, and an index finds its record
// with a shift and a mask. Emptying keeps the blocks for the next document.
#include <cstdint>
#include <memory>
#include <vector>

template <class T, unsigned BlockBits = 8> class BlockArray {
public:
  uint64_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The record at index (unchecked).
  T &operator[](uint64_t index) const { return blocks_[index >> BlockBits][index & (blockSize - 1)]; }
  // A new record with the default values, at index size().
  T &emplace_back() {
    const uint64_t block = count_ >> BlockBits;
    if (block == blocks_.size()) blocks_.push_back(std::make_unique<T[]>(blockSize));
    T &record = blocks_[block][count_ & (blockSize - 1)];
    record = T();
    ++count_;
    return record;
  }
  // Records with the default values up to size n (nothing when there are as many already).
  void growTo(uint64_t n) {
    while (count_ < n) emplace_back();
  }
  void clear() { count_ = 0; }
  // Frees the blocks that hold no record.
  void shrink_to_fit() {
    blocks_.resize((count_ + blockSize - 1) >> BlockBits);
    blocks_.shrink_to_fit();
  }

private:
  static constexpr uint64_t blockSize = uint64_t{1} << BlockBits;

  std::vector<std::unique_ptr<T[]>> blocks_;
  uint64_t count_ = 0;
};
