#pragma once
// PointerArrayManagerT: the system's growable array of pointers to heap objects of one type.
//
// Layout and invariants:
// - `data` holds `allocated` slots from the C heap (null until the first growth); elements occupy slots
//   0 .. inarray - 1. Slots that were never set are null, so an array never used by index may be scanned over all
//   `allocated` slots.
// - An array used by index (setPointer without keepDense) is `sparse`: its extent is `allocated` and null slots
//   are holes. Walks over "all elements" (clear, destruction, copies) cover the extent and skip null slots.
// - An `owning` array deletes its elements when it is cleared, when one is removed or overwritten, and when it is
//   destroyed. A new array owns its elements.
// - Element access does not check the index: callers check it against inarray (or allocated when sparse).
//
// Growth: an append to a full array of count c grows it to growthTarget(c) slots, (c + 11) x 1.5 while c + 1 is
// below 1000, else (c + 1) x 1.2. The block only ever moves with realloc: growth copies pointers, never elements.
//
// Failures: several members run inside a handler that wraps any exception into a new Exception whose message is
// the member's id ("20120817124: " for reserve, and so on), the caught class name, ": " and the caught message;
// a failed growth thus reads "20120817124: EOutOfMemoryError: PointerArrayManagerT<T>::reserve(): failed to
// allocate memory, expandto: <n>", wrapped once more by the member that called reserve when that member has an id
// of its own. A failed growth leaves the array as it was.
//
// The part that does not depend on the element type lives in PointerArrayCore (pointer_array.cpp); the typed
// facade only adds the thunks that delete, copy and compare elements of its type.
#include <cstdint>

#include "base/block_pool.h"

class PointerArrayCore : public BlockPooled {
public:
  // Flags of setPointer.
  enum setFlags_t : uint32_t {
    none = 0,
    keepDense = 1, // do not mark the array as used by index
  };

  // The result of findSorted for a key that is not in the array.
  static constexpr int64_t notFound = -1000000001;

  void **data = nullptr;  // the slots
  uint64_t allocated = 0; // number of slots in data
  uint64_t inarray = 0;   // number of elements in use
  bool sparse = false;    // used by index: the extent is allocated, null slots are holes
  bool owning = true;     // the array deletes its elements

  // The number of slots an append grows a full array of count elements to.
  static uint64_t growthTarget(uint64_t count);

  // The number of slots that walks over all elements cover: allocated when sparse, else inarray.
  uint64_t extent() const { return sparse ? allocated : inarray; }

  // Grows data to exactly n slots when fewer are allocated; new slots are null. Never shrinks.
  void reserve(uint64_t n);

  // Gives back the slots beyond inarray; false for a sparse array or when there is nothing to give back.
  bool shrinkArrayLength();

protected:
  using DestroyFn = void (*)(void *element);
  using DuplicateFn = void *(*)(const void *context, const void *element);
  using CompareFn = int (*)(const void *context, const void *element, const void *other);

  explicit PointerArrayCore(bool owns) : owning(owns) {}
  PointerArrayCore(const PointerArrayCore &) = delete;
  PointerArrayCore &operator=(const PointerArrayCore &) = delete;
  ~PointerArrayCore() = default; // the facade releases the slots (it knows how to delete an element)

  // The untyped members behind the facade; each takes the thunks it needs.
  void copyConstructSlots(const PointerArrayCore &other, DuplicateFn copy, DestroyFn destroy);
  void releaseSlots(DestroyFn destroy) noexcept;
  int64_t addSlot(void *element, CompareFn compare, const void *context);
  bool insertSlot(void *element, uint64_t index);
  int64_t findInsertSlot(const void *element, CompareFn compare, const void *context) const;
  int64_t findSortedSlot(const void *key, CompareFn compare, const void *context) const;
  bool setSlot(void *element, uint64_t index, bool grow, uint32_t flags, DestroyFn destroy);
  bool removeSlot(uint64_t index, DestroyFn destroy);
  void copySlots(const PointerArrayCore &other, DuplicateFn clone, const void *context, uint64_t maxCount,
                 DestroyFn destroy);
  void clearSlots(DestroyFn destroy);
};

template <class T> class PointerArrayManagerT : public PointerArrayCore {
public:
  // Orders (new or key element, array element): negative when the first sorts before the second, 0 when equal.
  using Compare = int (*)(const T *element, const T *other);
  // Makes an independent copy of an element (never called for null slots).
  using Clone = T *(*)(const T *element);

  // An empty array that owns its elements.
  PointerArrayManagerT() : PointerArrayCore(true) {}
  // An empty array; a non-owning one never deletes what it holds.
  explicit PointerArrayManagerT(bool owns) : PointerArrayCore(owns) {}
  // The other's count, flags and slots over its extent: an owning array holds copies made with T's copy
  // constructor, a non-owning one the same pointers; null slots stay null. Failures wrap with "2014052802: ".
  PointerArrayManagerT(const PointerArrayManagerT &other) : PointerArrayCore(other.owning) {
    copyConstructSlots(other, owning ? &copyElement : nullptr, &destroyElement);
  }
  PointerArrayManagerT &operator=(const PointerArrayManagerT &) = delete;
  // Deletes the owned elements of the extent and frees the slots.
  ~PointerArrayManagerT() { releaseSlots(&destroyElement); }

  // The element in slot index (unchecked; null for an empty slot).
  T *operator[](uint64_t index) const { return static_cast<T *>(data[index]); }

  // Without a comparison appends the element and returns its index. With one inserts it where the order is kept
  // and returns that index, or -1 (nothing inserted) for a null element.
  int64_t add(T *element, Compare compare = nullptr) {
    // An append to an array with room is done here, without the call.
    if (!compare && inarray < allocated) {
      data[inarray] = element;
      return static_cast<int64_t>(inarray++);
    }
    return addSlot(element, compare ? &compareElements : nullptr, &compare);
  }
  // Inserts the element at index (0 .. inarray), moving the later ones up; first grows the array to the growth
  // target of inarray when it holds fewer slots, whether or not it is full. False (nothing done) beyond inarray.
  bool insertAt(T *element, uint64_t index) { return insertSlot(element, index); }
  // The index at which the element would be inserted to keep the order: -1 for null, 0 for an empty array.
  // Failures wrap with "20120817123: ".
  int64_t findInsertPosition(const T *element, Compare compare) const {
    return findInsertSlot(element, &compareElements, &compare);
  }
  // The index of an element equal to the key, or notFound (-1000000001). Failures wrap with "20120817128: ".
  int64_t findSorted(const T *key, Compare compare) const { return findSortedSlot(key, &compareElements, &compare); }
  // Stores the element (null allowed) in slot index, deleting an owned element held there; beyond allocated only
  // when grow is set (then the array grows to exactly index + 1 slots), else false. Never changes inarray; marks
  // the array sparse unless keepDense is given. Failures wrap with "20120817129: ".
  bool setPointer(T *element, uint64_t index, bool grow, uint32_t flags = none) {
    return setSlot(element, index, grow, flags, &destroyElement);
  }
  // Removes the element at index (deleting it when owned) and closes the gap; false when index >= inarray.
  bool removeAt(uint64_t index) { return removeSlot(index, &destroyElement); }
  // Replaces the contents by the other's flags and slots, over the other's extent or its first maxCount slots
  // (0 = all): clones with a clone function, else the same pointers; the count is the other's, at most the slots
  // copied. Copying an array from itself does nothing. Failures wrap with "20120817126: ".
  void copyFrom(const PointerArrayManagerT &other, Clone clone = nullptr, uint64_t maxCount = 0) {
    copySlots(other, clone ? &cloneElement : nullptr, &clone, maxCount, &destroyElement);
  }
  // Deletes the owned elements and empties the array (no longer sparse); the slots stay allocated. An empty array,
  // or a dense one of one element it does not own, is emptied here without the call.
  void clear() {
    if (!sparse && (inarray == 0 || (inarray == 1 && !owning))) {
      if (inarray) data[0] = nullptr;
      inarray = 0;
      return;
    }
    clearSlots(&destroyElement);
  }

private:
  static void destroyElement(void *element) { delete static_cast<T *>(element); }
  static void *copyElement(const void *, const void *element) { return new T(*static_cast<const T *>(element)); }
  static void *cloneElement(const void *context, const void *element) {
    return (*static_cast<const Clone *>(context))(static_cast<const T *>(element));
  }
  static int compareElements(const void *context, const void *element, const void *other) {
    return (*static_cast<const Compare *>(context))(static_cast<const T *>(element), static_cast<const T *>(other));
  }
};
