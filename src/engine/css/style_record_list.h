#pragma once
// StyleRecordList: records of one kind kept in the order they were made, each where it was made until the list
// goes (a pointer to one stays good), read by index. The records lie in chunks, the first of firstChunk records and
// each one after it twice the one before up to maxChunk records, so a list needs no pointer per record and never
// copies a record to grow; the room of a chunk is taken as it is filled.
//
// A record is made in two steps: prepare() constructs it in the place after the last record, append() makes it the
// list's last. A record prepared and not appended (its maker gave up) is destroyed by the next prepare() or by the
// list, and is never read through the list.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "engine/css/style_index_iterator.h"

template <typename T> class StyleRecordList {
public:
  StyleRecordList() = default;
  StyleRecordList(const StyleRecordList &) = delete;
  StyleRecordList &operator=(const StyleRecordList &) = delete;
  ~StyleRecordList() {
    for (size_t i = 0; i < size_ + (prepared_ ? 1 : 0); ++i) std::destroy_at(&(*this)[i]);
  }

  // A new record (value-initialized) in the place after the last one.
  T &prepare() {
    if (prepared_) {
      std::destroy_at(&(*this)[size_]);
      prepared_ = false;
    }
    const Place place = placeOf(size_);
    if (place.chunk == chunks_.size())
      chunks_.push_back(std::make_unique_for_overwrite<Room[]>(chunkCapacity(place.chunk)));
    T *record = std::construct_at(reinterpret_cast<T *>(&chunks_[place.chunk][place.offset]));
    prepared_ = true;
    return *record;
  }
  // The record prepare() made last becomes the last of the list.
  void append() {
    if (!prepared_) return;
    prepared_ = false;
    ++size_;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T &operator[](size_t index) {
    const Place place = placeOf(index);
    return *std::launder(reinterpret_cast<T *>(&chunks_[place.chunk][place.offset]));
  }
  const T &operator[](size_t index) const { return const_cast<StyleRecordList &>(*this)[index]; }
  T &back() { return (*this)[size_ - 1]; }

  // The records in order.
  StyleIndexIterator<StyleRecordList> begin() { return {this, 0}; }
  StyleIndexIterator<StyleRecordList> end() { return {this, size_}; }

private:
  static constexpr size_t firstChunk = 32;
  static constexpr size_t maxChunk = firstChunk << 8; // 8192 records
  static constexpr size_t doublingChunks = 9;         // the chunks of firstChunk << 0 .. firstChunk << 8 records
  static constexpr size_t doublingRecords = firstChunk * ((size_t{1} << doublingChunks) - 1);
  struct Room {
    alignas(T) std::byte bytes[sizeof(T)];
  };
  struct Place {
    size_t chunk;
    size_t offset;
  };
  static size_t chunkCapacity(size_t chunk) {
    return chunk < doublingChunks ? firstChunk << chunk : maxChunk;
  }
  // The chunk of the record at index and its place in it.
  static Place placeOf(size_t index) {
    if (index >= doublingRecords)
      return {doublingChunks + (index - doublingRecords) / maxChunk, (index - doublingRecords) % maxChunk};
    const size_t chunk = static_cast<size_t>(std::bit_width(index / firstChunk + 1)) - 1;
    return {chunk, index - firstChunk * ((size_t{1} << chunk) - 1)};
  }

  std::vector<std::unique_ptr<Room[]>> chunks_;
  size_t size_ = 0;
  bool prepared_ = false;
};
