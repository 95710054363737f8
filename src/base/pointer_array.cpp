#include "base/pointer_array.h"

#include "base/error_ids.h"
#include "base/exception.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

namespace {

constexpr uint64_t kMaxSlots = std::numeric_limits<size_t>::max() / sizeof(void *);

// Blocks of up to pooledSlots slots (the first block of most child arrays) come from the block pool, always with room
// for pooledSlots; larger blocks from the C allocator. Which kind a block is follows from the slot count it was made
// for (allocated).
constexpr uint64_t pooledSlots = 4;
constexpr size_t pooledBytes = pooledSlots * sizeof(void *);

// Resizes a block made for old slots to n slots (n > 0); null on failure, the old block then stays valid.
void **reallocSlots(void **block, uint64_t old, uint64_t n) {
  if (n == 0 || n > kMaxSlots) return nullptr;
  const bool wasPooled = old <= pooledSlots;
  if (n <= pooledSlots) {
    if (block && wasPooled) return block;
    void **pooled = static_cast<void **>(blockpool::allocate(pooledBytes));
    if (block) {
      std::memcpy(pooled, block, static_cast<size_t>(std::min(old, n)) * sizeof(void *));
      std::free(block);
    }
    return pooled;
  }
  if (!block || !wasPooled) return static_cast<void **>(std::realloc(block, static_cast<size_t>(n) * sizeof(void *)));
  void **grown = static_cast<void **>(std::malloc(static_cast<size_t>(n) * sizeof(void *)));
  if (!grown) return nullptr;
  std::memcpy(grown, block, static_cast<size_t>(old) * sizeof(void *));
  blockpool::release(block, pooledBytes);
  return grown;
}

// Gives back a block made for allocated slots.
void freeSlots(void **block, uint64_t allocated) {
  if (!block) return;
  if (allocated <= pooledSlots) {
    blockpool::release(block, pooledBytes);
  } else {
    std::free(block);
  }
}

void moveSlots(void **to, void **from, uint64_t n) {
  if (n) std::memmove(to, from, static_cast<size_t>(n) * sizeof(void *));
}

// Deletes the non-null elements of slots 0 .. n - 1 and nulls those slots.
void destroySlots(void **data, uint64_t n, void (*destroy)(void *)) {
  for (uint64_t i = 0; i < n; ++i) {
    if (data[i]) destroy(data[i]);
    data[i] = nullptr;
  }
}

} // namespace

uint64_t PointerArrayCore::growthTarget(uint64_t count) {
  const double target = count < 999 ? (static_cast<double>(count) + 11) * 1.5
                                         : (static_cast<double>(count) + 1) * 1.2;
  if (target >= 18446744073709551615.0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(target);
}

void PointerArrayCore::reserve(uint64_t n) {
  try {
    if (allocated >= n) return;
    void **block = reallocSlots(data, allocated, n);
    if (!block) {
      throw EOutOfMemoryError(
          u16::formatString(u"PointerArrayManagerT<T>::reserve(): failed to allocate memory, expandto: %llu",
                            static_cast<unsigned long long>(n)));
    }
    data = block;
    std::memset(data + allocated, 0, static_cast<size_t>(n - allocated) * sizeof(void *));
    allocated = n;
  } catch (const std::exception &e) {
    rethrowWrapped(baseid::pointerArrayReserve, e);
  }
}

bool PointerArrayCore::shrinkArrayLength() {
  if (sparse) return false;
  if (allocated < inarray) throw Exception(u"PointerArrayManagerT<T>::shrinkArrayLength(): allocated<inarray");
  if (allocated == inarray) return false;
  if (inarray == 0) {
    freeSlots(data, allocated);
    data = nullptr;
  } else {
    void **block = reallocSlots(data, allocated, inarray);
    if (!block) throw EOutOfMemoryError(u"PointerArrayManagerT<T>::shrinkArrayLength()");
    data = block;
  }
  allocated = inarray;
  return true;
}

void PointerArrayCore::copyConstructSlots(const PointerArrayCore &other, DuplicateFn copy, DestroyFn destroy) {
  const uint64_t n = other.extent();
  uint64_t made = 0;
  try {
    inarray = other.inarray;
    sparse = other.sparse;
    reserve(n);
    for (; made < n; ++made) {
      void *element = other.data[made];
      data[made] = element && copy ? copy(nullptr, element) : element;
    }
  } catch (const std::exception &e) {
    // The constructor does not complete, so no destructor runs: give back what was made so far.
    if (copy && data) destroySlots(data, made, destroy);
    freeSlots(data, allocated);
    data = nullptr;
    allocated = inarray = 0;
    rethrowWrapped(baseid::pointerArrayCopy, e);
  }
}

void PointerArrayCore::releaseSlots(DestroyFn destroy) noexcept {
  if (!data) return;
  if (owning) destroySlots(data, extent(), destroy);
  freeSlots(data, allocated);
}

int64_t PointerArrayCore::addSlot(void *element, CompareFn compare, const void *context) {
  if (inarray == allocated) reserve(growthTarget(inarray));
  if (!compare) {
    data[inarray] = element;
    return static_cast<int64_t>(inarray++);
  }
  const int64_t position = findInsertSlot(element, compare, context);
  if (position < 0) return -1;
  insertSlot(element, static_cast<uint64_t>(position));
  return position;
}

bool PointerArrayCore::insertSlot(void *element, uint64_t index) {
  if (index > inarray) return false;
  reserve(growthTarget(inarray));
  moveSlots(data + index + 1, data + index, inarray - index);
  data[index] = element;
  ++inarray;
  return true;
}

int64_t PointerArrayCore::findInsertSlot(const void *element, CompareFn compare, const void *context) const {
  try {
    if (!element) return -1;
    if (inarray == 0) return 0;
    const uint64_t last = inarray - 1;
    uint64_t low = 0;
    uint64_t high = inarray;
    uint64_t probe = inarray / 2;
    for (;;) {
      const int order = compare(context, element, data[probe]);
      if (order == 0) return static_cast<int64_t>(probe);
      if (order > 0) {
        if (probe == last) return static_cast<int64_t>(inarray);
        low = probe + 1;
        const uint64_t next = (probe + high + 1) / 2;
        if (next == probe) return static_cast<int64_t>(probe + 1);
        probe = next;
      } else {
        if (probe == 0) return 0;
        high = probe - 1;
        probe = (low + probe - 1) / 2;
      }
    }
  } catch (const std::exception &e) {
    rethrowWrapped(baseid::pointerArrayInsertSlot, e);
  }
}

int64_t PointerArrayCore::findSortedSlot(const void *key, CompareFn compare, const void *context) const {
  try {
    const int64_t position = findInsertSlot(key, compare, context);
    if (position >= 0 && static_cast<uint64_t>(position) < inarray &&
        compare(context, key, data[position]) == 0)
      return position;
    return notFound;
  } catch (const std::exception &e) {
    rethrowWrapped(baseid::pointerArrayFindSlot, e);
  }
}

bool PointerArrayCore::setSlot(void *element, uint64_t index, bool grow, uint32_t flags, DestroyFn destroy) {
  try {
    if (!(flags & keepDense)) sparse = true;
    if (index >= allocated && !grow) return false;
    // index + 1 cannot be counted for the last index: ask for every slot, which fails as a growth.
    if (index >= allocated) reserve(index < std::numeric_limits<uint64_t>::max() ? index + 1 : index);
    void *old = data[index];
    // Storing the element a slot already holds must not delete it.
    if (owning && old && old != element) destroy(old);
    data[index] = element;
    return true;
  } catch (const std::exception &e) {
    rethrowWrapped(baseid::pointerArraySetSlot, e);
  }
}

bool PointerArrayCore::removeSlot(uint64_t index, DestroyFn destroy) {
  if (index >= inarray) return false;
  if (owning && data[index]) destroy(data[index]);
  moveSlots(data + index, data + index + 1, inarray - index - 1);
  --inarray;
  data[inarray] = nullptr;
  return true;
}

void PointerArrayCore::copySlots(const PointerArrayCore &other, DuplicateFn clone, const void *context,
                                 uint64_t maxCount, DestroyFn destroy) {
  try {
    if (&other == this) return; // clearing first would delete what is to be copied
    clearSlots(destroy);
    uint64_t k = other.extent();
    if (maxCount != 0 && maxCount < k) k = maxCount;
    // Never count more elements than the slots filled from the other array.
    inarray = other.inarray < k ? other.inarray : k;
    owning = other.owning;
    sparse = other.sparse;
    reserve(k);
    for (uint64_t j = 0; j < allocated; ++j) {
      void *element = j < k ? other.data[j] : nullptr;
      data[j] = element && clone ? clone(context, element) : element;
    }
  } catch (const std::exception &e) {
    rethrowWrapped(baseid::pointerArrayCopySlots, e);
  }
}

void PointerArrayCore::clearSlots(DestroyFn destroy) {
  if (data) {
    const uint64_t n = extent();
    if (owning) {
      destroySlots(data, n, destroy);
    } else {
      std::memset(data, 0, static_cast<size_t>(n) * sizeof(void *));
    }
  }
  sparse = false;
  inarray = 0;
}
