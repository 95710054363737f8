// MsgList: the blocked list of a message store's records (see msg_store_list.h).
#include "engine/core/msg_store_list.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/core/msg_record.h"
#include "engine/core/msg_store_order.h"

// A stored record with the copy of its order fields, side by side: a probe of the search reads one slot.
struct MsgList::Slot {
  MsgRecord *item;
  MsgOrderKey key;
  uint64_t listOrder; // item->listOrder, for the walks of MsgStore's relabelling
};

// A block's slots past its count hold nothing yet: they are left unwritten when the block is made (a message store
// makes one for every document, most of which have a handful of messages) and each is written whole when a record
// comes to it.
struct MsgList::Block {
  uint32_t count = 0;
  union {
    Slot items[blockCapacity];
  };
  Block() {}
};

MsgRecord *MsgList::iterator::operator*() const { return list_->blocks_[block_]->items[offset_].item; }

MsgList::iterator &MsgList::iterator::operator++() {
  if (++offset_ == list_->blocks_[block_]->count) {
    ++block_;
    offset_ = 0;
  }
  return *this;
}

MsgList::iterator &MsgList::iterator::operator--() {
  if (offset_ > 0) {
    --offset_;
  } else {
    --block_;
    offset_ = list_->blocks_[block_]->count - 1;
  }
  return *this;
}

MsgList::MsgList() = default;

MsgList::~MsgList() { clear(); }

size_t MsgList::blockOf(uint64_t index) const {
  const size_t last = starts_.size() - 1;
  if (index >= starts_[last]) return last;
  return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), index) - starts_.begin()) - 1;
}

MsgRecord *MsgList::operator[](uint64_t index) const {
  const size_t k = blockOf(index);
  return blocks_[k]->items[index - starts_[k]].item;
}

MsgList::iterator MsgList::at(uint64_t index) const {
  if (index >= count_) return end();
  const size_t k = blockOf(index);
  return iterator(this, k, static_cast<uint32_t>(index - starts_[k]));
}

void MsgList::orderFieldsChanged(const iterator &at) {
  Slot &slot = blocks_[at.block_]->items[at.offset_];
  slot.key = MsgOrderKey::of(*slot.item);
}

uint64_t MsgList::listOrder(const iterator &at) const { return blocks_[at.block_]->items[at.offset_].listOrder; }

void MsgList::setListOrder(const iterator &at, uint64_t label) {
  Slot &slot = blocks_[at.block_]->items[at.offset_];
  slot.listOrder = label;
  slot.item->listOrder = label;
}

bool MsgList::holds(size_t k, uint64_t index) const {
  return k < blocks_.size() && index >= starts_[k] && index - starts_[k] < blocks_[k]->count;
}

uint64_t MsgList::findInsertPosition(const MsgRecord &element) {
  if (count_ == 0) return 0;
  // The bisection of PointerArrayCore::findInsertSlot over the indexes of the whole list. Each probe is
  // compareMessageOrder(element, stored record) answered from the keys: the same template body on copies of the same
  // fields. The block of a probe is looked for in the block the previous search probed at the same depth (the first
  // probes of successive searches lie close together) and its successor, then in the block of this search's
  // previous probe, and only then in the block table.
  const MsgOrderKey key = MsgOrderKey::of(element);
  size_t current = blocks_.size() - 1;
  size_t depth = 0;
  auto compare = [&](uint64_t index) -> int32_t {
    size_t &remembered = probeBlocks_[depth < probeDepths ? depth : probeDepths - 1];
    ++depth;
    if (holds(remembered, index)) current = remembered;
    else if (holds(remembered + 1, index)) current = remembered + 1;
    else if (!holds(current, index)) current = blockOf(index);
    remembered = current;
    const Slot &slot = blocks_[current]->items[index - starts_[current]];
    if (slot.item == &element) return 0;
    return compareMessageOrder(key, slot.key);
  };
  const uint64_t last = count_ - 1;
  uint64_t low = 0;
  uint64_t high = count_;
  uint64_t probe = count_ / 2;
  for (;;) {
    const int32_t order = compare(probe);
    if (order == 0) return probe;
    if (order > 0) {
      if (probe == last) return count_;
      low = probe + 1;
      const uint64_t next = (probe + high + 1) / 2;
      if (next == probe) return probe + 1;
      probe = next;
    } else {
      if (probe == 0) return 0;
      high = probe - 1;
      probe = (low + probe - 1) / 2;
    }
  }
}

MsgList::Block *MsgList::addBlock(size_t k, uint64_t start) {
  starts_.reserve(starts_.size() + 1);
  auto block = std::make_unique<Block>();
  Block *made = block.get();
  blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(k), std::move(block));
  starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(k), start); // room reserved above: cannot fail
  return made;
}

MsgList::iterator MsgList::insertAt(uint64_t index, MsgRecord *record) {
  std::unique_ptr<MsgRecord> owned(record);
  if (index > count_) index = count_;
  size_t k = 0;
  uint32_t offset = 0;
  if (blocks_.empty()) {
    addBlock(0, 0);
  } else if (index == count_) {
    k = blocks_.size() - 1;
    offset = blocks_[k]->count;
  } else {
    k = blockOf(index);
    offset = static_cast<uint32_t>(index - starts_[k]);
  }
  if (blocks_[k]->count == blockCapacity) {
    if (offset == blockCapacity) {
      // Appending behind a full last block: a new block, so that a list filled in order keeps full blocks.
      addBlock(++k, count_);
      offset = 0;
    } else {
      constexpr uint32_t half = blockCapacity / 2;
      Block *second = addBlock(k + 1, starts_[k] + half);
      Block *first = blocks_[k].get();
      std::memcpy(second->items, first->items + half, (blockCapacity - half) * sizeof(Slot));
      second->count = blockCapacity - half;
      first->count = half;
      if (offset > half) {
        ++k;
        offset -= half;
      }
    }
  }
  Block &block = *blocks_[k];
  std::memmove(block.items + offset + 1, block.items + offset, (block.count - offset) * sizeof(Slot));
  const MsgOrderKey key = MsgOrderKey::of(*owned);
  const uint64_t listOrder = owned->listOrder;
  new (&block.items[offset]) Slot{owned.release(), key, listOrder};
  ++block.count;
  for (size_t j = k + 1; j < starts_.size(); ++j) ++starts_[j];
  ++count_;
  return iterator(this, k, offset);
}

std::vector<std::unique_ptr<MsgRecord>> MsgList::takeAll() {
  std::vector<std::unique_ptr<MsgRecord>> out;
  out.reserve(count_);
  for (const std::unique_ptr<Block> &block : blocks_)
    for (uint32_t i = 0; i < block->count; ++i) out.emplace_back(block->items[i].item);
  blocks_.clear();
  starts_.clear();
  count_ = 0;
  return out;
}

void MsgList::clear() {
  for (const std::unique_ptr<Block> &block : blocks_)
    for (uint32_t i = 0; i < block->count; ++i) delete block->items[i].item;
  blocks_.clear();
  starts_.clear();
  count_ = 0;
}

void MsgList::compact() {
  size_t filled = 0; // blocks already packed
  uint32_t used = 0;  // records in the block being filled
  uint64_t index = 0;
  // Records only move towards the front, so packing in place never overwrites one not yet moved.
  for (size_t k = 0; k < blocks_.size(); ++k) {
    Block &from = *blocks_[k];
    for (uint32_t i = 0; i < from.count; ++i) {
      if (used == blockCapacity) {
        blocks_[filled]->count = used;
        ++filled;
        used = 0;
      }
      Block &to = *blocks_[filled];
      if (used == 0) starts_[filled] = index;
      std::memmove(&to.items[used++], &from.items[i], sizeof(Slot));
      ++index;
    }
  }
  if (count_ == 0) return;
  blocks_[filled]->count = used;
  blocks_.resize(filled + 1);
  starts_.resize(filled + 1);
  blocks_.shrink_to_fit();
  starts_.shrink_to_fit();
}
