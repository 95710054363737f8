#pragma once
// IntStore: a growable array of signed 32-bit integers, used as a plain list, as a sorted set under a caller's
// comparison, and as a field of the system's binary files.
//
// Layout and invariants:
// - `data` is the owned block (C heap) or null, `count` the elements in use, `capacity` the elements the block
//   holds; count <= capacity, and a null block goes with capacity 0. Copies never share a block.
// - Growth is in small fixed steps: one append at a time grows the block to count + 4; the fill constructor and
//   resize add 3 spare elements; appendAll adds 3 beyond the combined count.
// - Failed growth raises Exception "IntStore::kzrealloc_exact_aux(): can't allocate memory" (the copy constructor
//   raises EOutOfMemoryError "IntStore::IntStore(const IntStore &)"); the array keeps its old block and count.
// - No lock: one thread at a time.
//
// Binary form (little-endian): the word 1, an unsigned 32-bit count, then count signed 32-bit elements.
#include <cstdint>
#include <cstdio>

class ByteReader;

class IntStore {
public:
  // Orders value (the one being placed or sought) against element: negative when value goes before element, 0 when
  // they are equal, positive otherwise.
  using Compare = int (*)(int32_t value, int32_t element);

  int32_t *data = nullptr;
  int64_t count = 0;
  int64_t capacity = 0;

  // --- construction ---------------------------------------------------------------------------------------------

  IntStore() = default;
  // n elements set to value in a block of exactly n + 3; n <= 0 gives an empty array without block.
  IntStore(int64_t n, int32_t value);
  // A block of exactly the source's count (none for an empty source).
  IntStore(const IntStore &other);
  // Takes the source's fields; the source is left empty without block.
  IntStore(IntStore &&other) noexcept;
  ~IntStore();

  // Takes the source's count and elements; the block grows to exactly the source's capacity when it is smaller.
  IntStore &operator=(const IntStore &other);
  // Frees the own block and takes the source's fields; the source is left empty without block.
  IntStore &operator=(IntStore &&other) noexcept;

  // --- size and storage -----------------------------------------------------------------------------------------

  // Grows to n elements, the new ones set to value (block of exactly n + 3 when it is too small); never shrinks.
  void resize(int64_t n, int32_t value);
  // Resizes the block to exactly n elements (0 releases it); elements beyond n are dropped.
  void kzrealloc_exact_aux(int64_t n);
  // Resizes the block to exactly count elements; a failure keeps the old block silently.
  void shrinkToFit();

  // --- element access and tests ---------------------------------------------------------------------------------

  // The element at index; an index outside 0..count-1 raises Exception "auto &IntStore::operator[]: bad index".
  int32_t &operator[](int64_t index) {
    if (index < 0 || index >= count) throwBadIndex();
    return data[index];
  }
  const int32_t &operator[](int64_t index) const {
    if (index < 0 || index >= count) throwBadIndex();
    return data[index];
  }

  // Equal counts and equal elements in order (two empty arrays are equal).
  bool equals(const IntStore &other) const;
  // Not empty and all elements equal.
  bool isUniform() const;
  // Index of the first element equal to value; count when there is none.
  int64_t indexOf(int32_t value) const;
  // Without compare a linear search; with it a binary search (the array must be ordered by compare) followed by a
  // test of the element found for exact equality.
  bool contains(int32_t value, Compare compare = nullptr) const;
  // Without compare: count. With it: where the binary search places value (before an equal element it meets).
  int64_t findInsertPosition(int32_t value, Compare compare = nullptr) const;

  // --- changes --------------------------------------------------------------------------------------------------

  // Adds value at the end (inline while the block has room).
  void append(int32_t value) {
    if (count < capacity) {
      data[count++] = value;
      return;
    }
    appendGrowing(value);
  }
  // Without compare: append. With it: inserts value at findInsertPosition, moving the rest up.
  void insertSorted(int32_t value, Compare compare = nullptr);
  // With compare, when value is not yet present: inserts it at its place (a value past the last element, the usual
  // case of values met in order, is appended without a search). Returns whether it was inserted.
  bool insertSortedUnique(int32_t value, Compare compare);
  // Appends all elements of other.
  void appendAll(const IntStore &other);
  // Appends, in order, each element of other that is not yet present.
  void appendUnique(const IntStore &other);
  // Removes the first element equal to value; returns whether there was one.
  bool removeValue(int32_t value);
  // Without compare: removeValue. With it: removes the element at the binary search's position when it equals
  // value exactly; returns whether one was removed.
  bool removeSorted(int32_t value, Compare compare = nullptr);
  // Removes the element at index when 0 <= index < count; returns whether it did.
  bool removeAt(int64_t index);
  // Removes every element equal to value, keeping the order of the rest; returns the number removed.
  int64_t removeAll(int32_t value);
  // Replaces the first element equal to value by newValue.
  void replaceValue(int32_t value, int32_t newValue);

  // --- binary form ----------------------------------------------------------------------------------------------

  // Reads the binary form from in. False for a kind other than 1, a short read, or a count the data does not back:
  // the count is then 0 (it is left alone when the kind or count word cannot be read or the kind is wrong). The
  // block grows with the data read, so a bad count claims no more memory than the input holds.
  bool load(ByteReader &in);
  // Writes the binary form; true when everything was written. An array of more than 4294967295 elements cannot be
  // written: false, nothing written.
  bool write(std::FILE *file) const;

private:
  // Raises the bad-index Exception of operator[].
  [[noreturn]] static void throwBadIndex();
  // The binary search under compare over a non-empty array.
  int64_t searchPosition(int32_t value, Compare compare) const;
  // Makes room for one more element (block to count + 4 when full).
  void growForOne();
  // append when the block is full.
  void appendGrowing(int32_t value);
  void removeAtUnchecked(int64_t index);
};

// --- plain integer arrays ---------------------------------------------------------------------------------------

// Whether value occurs in list before its terminator -1; false for a null list and for -1 itself.
bool isIntInList(int32_t value, const int32_t *list);
// Index of the first of the n elements equal to value, or -1.
int64_t findInt(const int32_t *array, int64_t n, int32_t value);
// Number of the n elements equal to value.
int64_t countInt(const int32_t *array, int64_t n, int32_t value);
// With flags & 1 sets all n elements to -1; otherwise sets them to -1 from the start up to the first one that
// already is -1.
void resetToMinusOne(int32_t *array, int64_t n, uint32_t flags);
