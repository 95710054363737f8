/*
 * Implements the growable int32 array on a C heap block, its binary form, and a few helpers for
 * plain integer arrays. Each change of the block after construction goes through
 * kzrealloc_exact_aux, except that the move operations hand a whole block over. Callers add their
 * spare room before asking it for a size, and raise count only once the new elements are in place.
 * The sorted operations share one binary search, which relies on the array being ordered by the
 * same comparison on each call. Passing no comparison turns most of them into their unsorted
 * counterparts.
 */
#include "base/int_store.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/exception.h"
#include "base/str_store.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The smaller bound wins, so an accepted element count times 4 bytes fits size_t, and a count plus
// the few spare elements fits int64_t. Callers compare with this limit minus their spare room
// before they add it, so the sum itself cannot overflow.
constexpr int64_t kMaxElements = static_cast<int64_t>(
    std::min<uint64_t>(std::numeric_limits<size_t>::max() / sizeof(int32_t), std::numeric_limits<int64_t>::max() - 4));

// Elements read per step while loading, before the block is grown further: a count word that the stream does not
// back with data cannot claim more memory than the data read so far.
constexpr int64_t kLoadStep = 65536;

[[noreturn]] void cannotAllocate() { throw Exception(u"IntStore::kzrealloc_exact_aux(): can't allocate memory"); }

[[maybe_unused]] uint32_t swapBytes(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// memmove, because insertion and removal shift elements within one block, where the ranges
// overlap. The test of n keeps null pointers of empty arrays away from it.
inline void copyElements(int32_t *to, const int32_t *from, int64_t n) {
  if (n > 0) std::memmove(to, from, static_cast<size_t>(n) * sizeof(int32_t));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Construction

IntStore::IntStore(int64_t n, int32_t value) {
  if (n <= 0) return;
  if (n > kMaxElements - 3) cannotAllocate();
  kzrealloc_exact_aux(n + 3);
  std::fill_n(data, n, value);
  count = n;
}

IntStore::IntStore(const IntStore &other) {
  if (other.count <= 0) return;
  data = static_cast<int32_t *>(std::malloc(static_cast<size_t>(other.count) * sizeof(int32_t)));
  if (!data) {
    count = capacity = 0;
    throw EOutOfMemoryError(u"IntStore::IntStore(const IntStore &)");
  }
  copyElements(data, other.data, other.count);
  count = capacity = other.count;
}

// The source must lose its pointer, or both destructors would free the same block.
IntStore::IntStore(IntStore &&other) noexcept : data(other.data), count(other.count), capacity(other.capacity) {
  other.data = nullptr;
  other.count = other.capacity = 0;
}

IntStore::~IntStore() { std::free(data); }

IntStore &IntStore::operator=(const IntStore &other) {
  if (this == &other) return *this;
  // Compares capacities rather than counts, so the spare room of the source is reproduced too; a
  // larger block of this array is kept.
  if (capacity < other.capacity) kzrealloc_exact_aux(other.capacity);
  copyElements(data, other.data, other.count);
  count = other.count;
  return *this;
}

IntStore &IntStore::operator=(IntStore &&other) noexcept {
  if (this == &other) return *this;
  std::free(data);
  data = other.data;
  count = other.count;
  capacity = other.capacity;
  other.data = nullptr;
  other.count = other.capacity = 0;
  return *this;
}

// ---------------------------------------------------------------------------------------------------------------
// Size and storage

void IntStore::kzrealloc_exact_aux(int64_t n) {
  if (n < 0 || n > kMaxElements) cannotAllocate();
  // Zero is handled apart because realloc with size 0 has no portable result; here it means no
  // block and both sizes 0.
  if (n == 0) {
    std::free(data);
    data = nullptr;
    count = capacity = 0;
    return;
  }
  // The result goes to a local first: when realloc fails the old block is still valid and owned,
  // and data must keep pointing to it. A null data makes realloc act as malloc.
  auto *block = static_cast<int32_t *>(std::realloc(data, static_cast<size_t>(n) * sizeof(int32_t)));
  if (!block) cannotAllocate();
  data = block;
  capacity = n;
  if (count > n) count = n;
}

void IntStore::resize(int64_t n, int32_t value) {
  if (n <= count) return;
  if (capacity < n) {
    if (n > kMaxElements - 3) cannotAllocate();
    kzrealloc_exact_aux(n + 3);
  }
  std::fill(data + count, data + n, value);
  count = n;
}

void IntStore::shrinkToFit() {
  if (count >= capacity) return;
  try {
    kzrealloc_exact_aux(count);
  } catch (const Exception &) {
    // The old block stays; it is merely larger than needed.
  }
}

// Guarantees that data[count] exists. Appending one at a time to an empty array gives capacities
// 4, 8, 12 and so on, so a caller that knows its final size saves many reallocations by sizing the
// block first.
void IntStore::growForOne() {
  if (count < capacity) return;
  if (count > kMaxElements - 4) cannotAllocate();
  kzrealloc_exact_aux(count + 4);
}

// ---------------------------------------------------------------------------------------------------------------
// Element access and tests

void IntStore::throwBadIndex() { throw Exception(u"auto &IntStore::operator[]: bad index"); }

bool IntStore::equals(const IntStore &other) const {
  if (count != other.count) return false;
  // The count test comes first because data may be null in an empty array.
  return count == 0 || std::memcmp(data, other.data, static_cast<size_t>(count) * sizeof(int32_t)) == 0;
}

bool IntStore::isUniform() const {
  if (count == 0) return false;
  // With a single element the range is empty and the answer is true.
  return std::all_of(data + 1, data + count, [first = data[0]](int32_t v) { return v == first; });
}

int64_t IntStore::indexOf(int32_t value) const {
  for (int64_t i = 0; i < count; ++i) {
    if (data[i] == value) return i;
  }
  return count;
}

// Probes at the middle of low..high; each answer narrows the range and names the position to take when the next
// probe would repeat the current one. A value equal to an element goes before it.
int64_t IntStore::searchPosition(int32_t value, Compare compare) const {
  int64_t low = 0;
  int64_t high = count - 1;
  int64_t probe = high / 2;
  for (;;) {
    int result = compare(value, data[probe]);
    int64_t next;
    int64_t fallback;
    if (result < 0) {
      if (probe == 0) return 0;
      next = (probe + low - 1) / 2;
      high = probe - 1;
      fallback = probe;
    } else if (result == 0) {
      return probe;
    } else {
      if (probe == count - 1) return count;
      low = probe + 1;
      next = (probe + high + 1) / 2;
      fallback = probe + 1;
    }
    if (next == probe) return fallback;
    probe = next;
  }
}

int64_t IntStore::findInsertPosition(int32_t value, Compare compare) const {
  if (!compare) return count;
  if (count == 0) return 0;
  return searchPosition(value, compare);
}

bool IntStore::contains(int32_t value, Compare compare) const {
  if (!compare) return indexOf(value) < count;
  int64_t at = findInsertPosition(value, compare);
  // The position may be count, or hold an element that is different or merely ties under compare,
  // so both tests are needed.
  return at < count && data[at] == value;
}

// ---------------------------------------------------------------------------------------------------------------
// Changes

void IntStore::appendGrowing(int32_t value) {
  growForOne();
  data[count++] = value;
}

void IntStore::insertSorted(int32_t value, Compare compare) {
  if (!compare) {
    append(value);
    return;
  }
  // Room is made before the shift, which writes to data[count]. Only then does the tail move up by
  // one, and count rises last.
  growForOne();
  int64_t at = findInsertPosition(value, compare);
  copyElements(data + at + 1, data + at, count - at);
  data[at] = value;
  ++count;
}

bool IntStore::insertSortedUnique(int32_t value, Compare compare) {
  // Needs a compare as soon as the array has an element, unlike insertSorted. Values arriving in
  // ascending order cost one comparison each; others are searched twice, by contains and by
  // insertSorted.
  if (count == 0 || compare(value, data[count - 1]) > 0) {
    append(value);
    return true;
  }
  if (contains(value, compare)) return false;
  insertSorted(value, compare);
  return true;
}

void IntStore::appendAll(const IntStore &other) {
  int64_t n = other.count;
  if (n == 0) return;
  if (count + n > capacity) {
    if (n > kMaxElements - 3 - count) cannotAllocate();
    kzrealloc_exact_aux(count + n + 3);
  }
  copyElements(data + count, other.data, n); // other.data is read after the resize: other may be this array
  count += n;
}

// Duplicates within other are added once, since indexOf also sees the values just appended: {1, 2}
// with {2, 3, 3} becomes {1, 2, 3}. Each element costs a linear search.
void IntStore::appendUnique(const IntStore &other) {
  int64_t n = other.count; // this array itself adds nothing: every element is present
  for (int64_t i = 0; i < n; ++i) {
    int32_t v = other.data[i];
    if (indexOf(v) < count) continue;
    append(v);
  }
}

// The caller has checked 0 <= index < count. Removing the last element moves nothing, and the
// capacity stays.
void IntStore::removeAtUnchecked(int64_t index) {
  copyElements(data + index, data + index + 1, count - index - 1);
  --count;
}

bool IntStore::removeValue(int32_t value) {
  int64_t at = indexOf(value);
  if (at >= count) return false;
  removeAtUnchecked(at);
  return true;
}

bool IntStore::removeSorted(int32_t value, Compare compare) {
  if (!compare) return removeValue(value);
  int64_t at = findInsertPosition(value, compare);
  if (at >= count || data[at] != value) return false;
  removeAtUnchecked(at);
  return true;
}

bool IntStore::removeAt(int64_t index) {
  if (index < 0 || index >= count) return false;
  removeAtUnchecked(index);
  return true;
}

int64_t IntStore::removeAll(int32_t value) {
  int64_t kept = 0;
  for (int64_t i = 0; i < count; ++i) {
    // kept never passes i, so elements are overwritten only after they were read. Removing 5 from
    // {5, 7, 5, 8} leaves {7, 8} and returns 2.
    if (data[i] != value) data[kept++] = data[i];
  }
  int64_t removed = count - kept;
  count = kept;
  return removed;
}

void IntStore::replaceValue(int32_t value, int32_t newValue) {
  int64_t at = indexOf(value);
  if (at < count) data[at] = newValue;
}

// ---------------------------------------------------------------------------------------------------------------
// Binary form

bool IntStore::load(ByteReader &in) {
  uint32_t kind;
  uint32_t stored;
  if (!in.readU32(kind) || kind != 1) return false;
  if (!in.readU32(stored)) return false;
  // Set before the block is touched, so a short read or failed growth leaves an empty array rather
  // than a mix of old and new elements.
  count = 0;
  const int64_t n = stored;
  // The block grows with the data actually read, ending at exactly n elements when it was smaller.
  int64_t have = 0;
  while (have < n) {
    // For 200000 elements the steps end at 65536, 131072 and 200000. A block that is already large
    // enough is reused.
    int64_t next = std::min(n, std::max(have * 2, kLoadStep));
    if (capacity < next) kzrealloc_exact_aux(next);
    if (!in.readBytes(data + have, static_cast<size_t>(next - have) * sizeof(int32_t))) return false;
    if constexpr (std::endian::native == std::endian::big) {
      for (int64_t i = have; i < next; ++i) data[i] = static_cast<int32_t>(swapBytes(static_cast<uint32_t>(data[i])));
    }
    have = next;
  }
  count = n;
  return true;
}

// A failure after the first word leaves a partial record in the file; the caller learns of it only
// through the result.
bool IntStore::write(std::FILE *file) const {
  if (!file || count > static_cast<int64_t>(std::numeric_limits<uint32_t>::max())) return false;
  if (!writeU32(file, 1) || !writeU32(file, static_cast<uint32_t>(count))) return false;
  if constexpr (std::endian::native == std::endian::little) {
    const size_t n = static_cast<size_t>(count);
    return n == 0 || std::fwrite(data, sizeof(int32_t), n, file) == n;
  } else {
    for (int64_t i = 0; i < count; ++i) {
      if (!writeU32(file, static_cast<uint32_t>(data[i]))) return false;
    }
    return true;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Plain integer arrays

bool isIntInList(int32_t value, const int32_t *list) {
  // The value -1 ends the list, so it can never be found as an element.
  if (!list || value == -1) return false;
  for (; *list != -1; ++list) {
    if (*list == value) return true;
  }
  return false;
}

int64_t findInt(const int32_t *array, int64_t n, int32_t value) {
  for (int64_t i = 0; i < n; ++i) {
    if (array[i] == value) return i;
  }
  return -1;
}

int64_t countInt(const int32_t *array, int64_t n, int32_t value) {
  int64_t found = 0;
  for (int64_t i = 0; i < n; ++i) found += array[i] == value;
  return found;
}

void resetToMinusOne(int32_t *array, int64_t n, uint32_t flags) {
  for (int64_t i = 0; i < n; ++i) {
    // Without the flag the first -1 acts as the end of the used part: {4, 9, -1, 6} becomes {-1,
    // -1, -1, 6}, with the 6 untouched.
    if (!(flags & 1) && array[i] == -1) return;
    array[i] = -1;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// The text form of a list (a member of StrStore, kept beside the array it reads)

StrStore &StrStore::appendIntList(const IntStore &list) {
  for (int64_t i = 0; i < list.count; ++i) {
    appendInt(list.data[i]);
    appendChar(u',');
  }
  return *this;
}
