#pragma once
// The growth of a hash table with open addressing: slots in a vector whose size is a power of two, each slot holding
// the hash of its key, probed linearly from hash & (size - 1).
#include <cstddef>
#include <vector>

// Makes slots a table of size slots (a power of two, larger than the number of used ones) holding the used slots it
// held, each placed again from its hash. used(slot) tells a used slot from a free one; a new slot is Slot().
template <class Slot, class Used> void regrowOpenSlots(std::vector<Slot> &slots, size_t size, Used used) {
  std::vector<Slot> old(size);
  old.swap(slots);
  const size_t mask = slots.size() - 1;
  for (const Slot &slot : old) {
    if (!used(slot)) continue;
    size_t at = slot.hash & mask;
    while (used(slots[at])) at = (at + 1) & mask;
    slots[at] = slot;
  }
}
