#pragma once
// MsgList: the owning list of a message store's records, in the store's sort order. The records sit in blocks of at
// most blockCapacity pointers, with a table of the index each block starts at. Reaching the record at an index is a
// search over that table; an insertion shifts the tail of one block and the starts of the blocks after it, and a
// full block is split in two (or, at the end of the list, followed by a new one). Messages mostly arrive in document
// order, at or near the end, so an insertion rarely touches more than the last block.
//
// The list is sorted by the message order (compareMessageOrder, msg_store_order.h). The insertion place is the one a
// plain bisection over the whole list finds (the same probes in the same order as
// PointerArrayManagerT::findInsertPosition), so the order does not depend on the blocks even where the comparison is
// not transitive. Beside each record a block keeps a copy of the fields the order reads (MsgOrderKey): a search reads those, next to each other, instead of the
// records. Whoever changes one of those fields of a stored record tells the list (orderFieldsChanged).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

class MsgRecord;

class MsgList {
  struct Slot;
  struct Block;

public:
  static constexpr uint32_t blockCapacity = 256;

  // In list order; stays valid while the list is not changed.
  class iterator {
  public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = MsgRecord *;
    using difference_type = std::ptrdiff_t;
    using pointer = MsgRecord *const *;
    using reference = MsgRecord *;

    iterator() = default;
    MsgRecord *operator*() const;
    iterator &operator++();
    iterator &operator--();
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    iterator operator--(int) {
      iterator before = *this;
      --*this;
      return before;
    }
    bool operator==(const iterator &other) const { return block_ == other.block_ && offset_ == other.offset_; }

  private:
    friend class MsgList;
    iterator(const MsgList *list, size_t block, uint32_t offset) : list_(list), block_(block), offset_(offset) {}
    const MsgList *list_ = nullptr;
    size_t block_ = 0;
    uint32_t offset_ = 0;
  };

  MsgList();
  // Deletes the records.
  ~MsgList();
  MsgList(const MsgList &) = delete;
  MsgList &operator=(const MsgList &) = delete;

  uint64_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The record at a 0-based index (unchecked).
  MsgRecord *operator[](uint64_t index) const;
  iterator begin() const { return iterator(this, 0, 0); }
  iterator end() const { return iterator(this, blocks_.size(), 0); }
  // The iterator to the record at a 0-based index (at most size(); size() gives end()).
  iterator at(uint64_t index) const;

  // The index at which a plain bisection over the list with compareMessageOrder inserts element: before a stored
  // record that compares equal. Reads only the stored order keys; remembers the blocks it probed for the next search.
  uint64_t findInsertPosition(const MsgRecord &element);
  // The record at (not end()) had a field the order reads changed (stateFlags, type, ordinal, location): its key
  // follows. The record keeps its place.
  void orderFieldsChanged(const iterator &at);
  // The list-order label of the record at (not end()), MsgRecord::listOrder, read from the list's copy beside the
  // record; setListOrder writes both.
  uint64_t listOrder(const iterator &at) const;
  void setListOrder(const iterator &at, uint64_t label);
  // Takes ownership of record and puts it at index (at most size()); the iterator to it. When the list cannot make
  // room the record is deleted and the failure passed on.
  iterator insertAt(uint64_t index, MsgRecord *record);
  // Appends a record whose place is the end (the caller keeps the order); takes ownership as insertAt.
  void append(MsgRecord *record) { insertAt(count_, record); }
  // Hands every record over in list order and leaves the list empty.
  std::vector<std::unique_ptr<MsgRecord>> takeAll();
  // Deletes the records.
  void clear();
  // Packs the records into full blocks.
  void compact();

private:
  // The block holding index (< size()).
  size_t blockOf(uint64_t index) const;
  // Whether block k exists and holds index.
  bool holds(size_t k, uint64_t index) const;
  // A new block at position k of the block table, starting at index start.
  Block *addBlock(size_t k, uint64_t start);

  std::vector<std::unique_ptr<Block>> blocks_; // none empty
  std::vector<uint64_t> starts_;                // the index of each block's first record
  uint64_t count_ = 0;
  // The block of findInsertPosition's probe at each depth in its last search (possibly gone or moved: checked).
  static constexpr size_t probeDepths = 64;
  size_t probeBlocks_[probeDepths] = {};
};
