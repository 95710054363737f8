#pragma once
// An index of the entries of constant tables of texts (views of static storage that outlive the index): open
// addressing over slots of one pointer each, at most half full, probed linearly. A lookup hashes the text once and
// compares it with the entries it meets; the index takes one block for all its entries, eight bytes a slot, where a
// node-based table took a node and an allocation for each. Filled once, then only read (from any thread).
//
//   ConstantViewIndex<NoCaseWordHash, NoCaseWordEqual> index;
//   index.reserve(std::size(table));
//   for (const std::u16string_view &entry : table) index.add(&entry);
//   const std::u16string_view *found = index.find(u"Text"); // null when no entry equals it
#include <cstddef>
#include <string_view>
#include <vector>

template <class Hash, class Equal> class ConstantViewIndex {
public:
  // Makes room for views entries in all without growing.
  void reserve(size_t views) {
    size_t size = slots_.empty() ? firstSlotCount : slots_.size();
    while (size < 2 * views) size *= 2;
    if (size <= slots_.size()) return;
    std::vector<const std::u16string_view *> old(size, nullptr);
    old.swap(slots_);
    for (const std::u16string_view *entry : old)
      if (entry) slots_[freeSlot(*entry)] = entry;
  }
  // Adds the entry unless an equal one is in (the first one stays).
  void add(const std::u16string_view *entry) {
    if (find(*entry)) return;
    if ((used_ + 1) * 2 > slots_.size()) reserve(used_ + 1);
    slots_[freeSlot(*entry)] = entry;
    ++used_;
  }
  // The entry equal to text, null when there is none.
  const std::u16string_view *find(std::u16string_view text) const {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t at = Hash()(text) & mask; slots_[at]; at = (at + 1) & mask)
      if (Equal()(*slots_[at], text)) return slots_[at];
    return nullptr;
  }
  size_t size() const { return used_; }

private:
  static constexpr size_t firstSlotCount = 16;
  // The first free slot of text's probe sequence.
  size_t freeSlot(std::u16string_view text) const {
    const size_t mask = slots_.size() - 1;
    size_t at = Hash()(text) & mask;
    while (slots_[at]) at = (at + 1) & mask;
    return at;
  }

  std::vector<const std::u16string_view *> slots_; // a power of two in size once anything is in
  size_t used_ = 0;
};
