#include "base/str_store_small.h"

#include "base/byte_reader.h"
#include "platform/text.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace {

// The most units a block may hold besides its terminator.
constexpr uint64_t kMaxUnits = std::min<uint64_t>(std::numeric_limits<size_t>::max() / sizeof(char16_t),
                                                  std::numeric_limits<int64_t>::max()) - 1;

// Units read per step while loading into a new block, before it is grown further: a count word that the stream
// does not back with data cannot claim more memory than the data read so far.
constexpr uint64_t kLoadStep = 65536;

// A block of size units (the terminator's place included).
char16_t *newBlock(uint64_t size) {
  if (size == 0 || size > kMaxUnits + 1) throw std::bad_alloc();
  auto *block = static_cast<char16_t *>(std::malloc(static_cast<size_t>(size) * sizeof(char16_t)));
  if (!block) throw std::bad_alloc();
  return block;
}

inline void copyUnits(char16_t *to, const char16_t *from, uint64_t n) {
  if (n) std::memmove(to, from, static_cast<size_t>(n) * sizeof(char16_t));
}

// Reads n little-endian UTF-16 units.
bool readUnits(ByteReader &in, char16_t *to, uint64_t n) {
  if (!in.readBytes(to, static_cast<size_t>(n) * sizeof(char16_t))) return false;
  if constexpr (std::endian::native == std::endian::big) {
    for (uint64_t i = 0; i < n; ++i) to[i] = static_cast<char16_t>(to[i] << 8 | to[i] >> 8);
  }
  return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Storage helpers

void StrStoreSmall::freeBlock() noexcept {
  if (!isInline()) std::free(units);
}

void StrStoreSmall::becomeEmptyInline() noexcept {
  units = inlineUnits;
  length = 0;
  inlineUnits[0] = 0;
}

void StrStoreSmall::adoptBlock(char16_t *block, int64_t n, int64_t spareUnits) noexcept {
  freeBlock();
  units = block;
  length = n;
  spare = spareUnits;
  units[n] = 0;
}

void StrStoreSmall::setLengthInPlace(int64_t n) noexcept {
  if (!isInline()) spare += length - n;
  length = n;
  units[n] = 0;
}

void StrStoreSmall::growBlock(uint64_t size) {
  if (size == 0 || size > kMaxUnits + 1) throw std::bad_alloc();
  if (isInline()) {
    char16_t *block = newBlock(size);
    copyUnits(block, inlineUnits, static_cast<uint64_t>(length) + 1);
    units = block;
  } else {
    // realloc keeps the old block when it fails, and moves large blocks without copying them.
    auto *block = static_cast<char16_t *>(std::realloc(units, static_cast<size_t>(size) * sizeof(char16_t)));
    if (!block) throw std::bad_alloc();
    units = block;
  }
  spare = static_cast<int64_t>(size) - length - 1;
}

void StrStoreSmall::growForAppend(uint64_t n) {
  if (n <= static_cast<uint64_t>(capacity() - length)) return;
  if (n > kMaxUnits - static_cast<uint64_t>(length)) throw std::bad_alloc();
  growBlock(static_cast<uint64_t>(length) + n + 1);
}

bool StrStoreSmall::insideOwnStorage(const char16_t *p) const {
  // Compared as addresses: p usually points elsewhere, into another object.
  auto at = reinterpret_cast<uintptr_t>(p);
  auto begin = reinterpret_cast<uintptr_t>(units);
  return at >= begin && at <= begin + static_cast<uintptr_t>(capacity()) * sizeof(char16_t);
}

// ---------------------------------------------------------------------------------------------------------------
// Construction

StrStoreSmall::StrStoreSmall() noexcept : units(inlineUnits) { inlineUnits[0] = 0; }

StrStoreSmall::StrStoreSmall(const char16_t *start, const char16_t *end) : StrStoreSmall() {
  setStringRange(start, end);
}

StrStoreSmall::StrStoreSmall(int value) : StrStoreSmall() { setSigned(value); }
StrStoreSmall::StrStoreSmall(long value) : StrStoreSmall() { setSigned(value); }
StrStoreSmall::StrStoreSmall(long long value) : StrStoreSmall() { setSigned(value); }
StrStoreSmall::StrStoreSmall(unsigned value) : StrStoreSmall() { setUnsigned(value); }
StrStoreSmall::StrStoreSmall(unsigned long value) : StrStoreSmall() { setUnsigned(value); }
StrStoreSmall::StrStoreSmall(unsigned long long value) : StrStoreSmall() { setUnsigned(value); }

// A 32-bit value takes at most 11 units and is formatted straight into the inline array; a wider one may need up
// to 20 and takes a block when it does not fit.
void StrStoreSmall::setSigned(long long value) {
  char16_t buffer[24];
  size_t n = u16::format(buffer, sizeof buffer / sizeof buffer[0], u"%lld", value);
  assign(buffer, n);
}

void StrStoreSmall::setUnsigned(unsigned long long value) {
  char16_t buffer[24];
  size_t n = u16::format(buffer, sizeof buffer / sizeof buffer[0], u"%llu", value);
  assign(buffer, n);
}

StrStoreSmall::StrStoreSmall(const StrStoreSmall &other) : length(other.length) {
  if (other.isInline()) {
    units = inlineUnits;
    std::memcpy(inlineUnits, other.inlineUnits, sizeof inlineUnits);
    return;
  }
  units = newBlock(static_cast<uint64_t>(other.length) + 1);
  copyUnits(units, other.units, static_cast<uint64_t>(other.length) + 1);
  spare = 0;
}

StrStoreSmall::StrStoreSmall(StrStoreSmall &&other) noexcept : length(other.length) {
  if (other.isInline()) {
    units = inlineUnits;
    std::memcpy(inlineUnits, other.inlineUnits, sizeof inlineUnits);
  } else {
    units = other.units;
    spare = other.spare;
  }
  other.becomeEmptyInline();
}

StrStoreSmall::~StrStoreSmall() { freeBlock(); }

StrStoreSmall &StrStoreSmall::operator=(const StrStoreSmall &other) {
  if (this == &other) return *this;
  if (other.isInline()) {
    freeBlock();
    units = inlineUnits;
    std::memcpy(inlineUnits, other.inlineUnits, sizeof inlineUnits);
    length = other.length;
    return *this;
  }
  char16_t *block = newBlock(static_cast<uint64_t>(other.length) + 1);
  copyUnits(block, other.units, static_cast<uint64_t>(other.length));
  adoptBlock(block, other.length, 0);
  return *this;
}

StrStoreSmall &StrStoreSmall::operator=(StrStoreSmall &&other) noexcept {
  if (this == &other) return *this;
  freeBlock();
  length = other.length;
  if (other.isInline()) {
    units = inlineUnits;
    std::memcpy(inlineUnits, other.inlineUnits, sizeof inlineUnits);
  } else {
    units = other.units;
    spare = other.spare;
  }
  other.becomeEmptyInline();
  return *this;
}

// ---------------------------------------------------------------------------------------------------------------
// Setting the text

void StrStoreSmall::assign(const char16_t *text, uint64_t n) {
  if (!text) n = 0;
  if (n > static_cast<uint64_t>(capacity())) {
    char16_t *block = newBlock(n + 1);
    copyUnits(block, text, n);
    adoptBlock(block, static_cast<int64_t>(n), 0);
    return;
  }
  copyUnits(units, text, n);
  setLengthInPlace(static_cast<int64_t>(n));
}

void StrStoreSmall::setString(const char16_t *text) { assign(text, u16::length(text)); }

void StrStoreSmall::setString(const char16_t *text, int64_t n) {
  assign(text, n < 0 ? u16::length(text) : static_cast<uint64_t>(n));
}

void StrStoreSmall::setStringRange(const char16_t *start, const char16_t *end) {
  if (!start || end < start) {
    setLengthInPlace(0);
    return;
  }
  assign(start, static_cast<uint64_t>(end - start) + 1);
}

void StrStoreSmall::clearAndReserve(uint64_t n) {
  if (n <= static_cast<uint64_t>(inlineCapacity)) {
    freeBlock();
    becomeEmptyInline();
    return;
  }
  if (!isInline() && static_cast<uint64_t>(capacity()) >= n) {
    int64_t room = capacity();
    length = 0;
    units[0] = 0;
    spare = room;
    return;
  }
  if (n > kMaxUnits) throw std::bad_alloc();
  adoptBlock(newBlock(n + 1), 0, static_cast<int64_t>(n));
}

void StrStoreSmall::moveToInline() {
  if (isInline()) return;
  if (length <= inlineCapacity) {
    char16_t *block = units;
    copyUnits(inlineUnits, block, static_cast<uint64_t>(length) + 1); // overwrites spare
    units = inlineUnits;
    std::free(block);
    return;
  }
  if (spare == 0) return;
  auto *block = static_cast<char16_t *>(std::realloc(units, static_cast<size_t>(length + 1) * sizeof(char16_t)));
  if (!block) throw std::bad_alloc();
  units = block;
  spare = 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Appending

void StrStoreSmall::append(const char16_t *text, uint64_t n) {
  if (n == 0 || !text) return;
  if (n > static_cast<uint64_t>(capacity() - length)) {
    if (n > kMaxUnits - static_cast<uint64_t>(length)) throw std::bad_alloc();
    uint64_t total = static_cast<uint64_t>(length) + n;
    if (!insideOwnStorage(text)) {
      growBlock(total + 1);
    } else {
      // The text lies in the old block, which is freed only after the copy.
      char16_t *block = newBlock(total + 1);
      copyUnits(block, units, static_cast<uint64_t>(length));
      copyUnits(block + length, text, n);
      adoptBlock(block, static_cast<int64_t>(total), 0);
      return;
    }
  }
  copyUnits(units + length, text, n);
  setLengthInPlace(length + static_cast<int64_t>(n));
}

void StrStoreSmall::appendChar(char16_t unit) {
  if (isInline() && length < inlineCapacity) {
    inlineUnits[length++] = unit;
    inlineUnits[length] = 0;
    return;
  }
  if (isInline()) {
    growBlock(2 * (inlineCapacity + 1) - 1);
  } else if (spare == 0) {
    if (static_cast<uint64_t>(length) >= kMaxUnits / 2) throw std::bad_alloc();
    growBlock(2 * (static_cast<uint64_t>(length) + 1));
  }
  units[length++] = unit;
  units[length] = 0;
  --spare;
}

void StrStoreSmall::appendRepeated(char16_t unit, int64_t n) {
  if (n <= 0) return;
  growForAppend(static_cast<uint64_t>(n));
  std::fill_n(units + length, n, unit);
  setLengthInPlace(length + n);
}

void StrStoreSmall::appendWithSeparator(char16_t unit, const StrStoreSmall &other) {
  if (other.length == 0) return;
  if (&other == this) {
    StrStoreSmall copy(other);
    appendWithSeparator(unit, copy);
    return;
  }
  const char16_t separator[2] = {unit, u' '};
  uint64_t n = length > 0 ? 2 : 0;
  growForAppend(n + static_cast<uint64_t>(other.length));
  append(separator, n);
  append(other.units, static_cast<uint64_t>(other.length));
}

void StrStoreSmall::appendCommaSeparated(const StrStoreSmall &other) {
  if (other.length == 0) return;
  if (&other == this) {
    StrStoreSmall copy(other);
    appendCommaSeparated(copy);
    return;
  }
  bool endsWithSeparator = length >= 2 && units[length - 2] == u',' && units[length - 1] == u' ';
  uint64_t n = length > 0 && !endsWithSeparator ? 2 : 0;
  growForAppend(n + static_cast<uint64_t>(other.length));
  append(u", ", n);
  append(other.units, static_cast<uint64_t>(other.length));
}

void StrStoreSmall::appendWordUnits(const char16_t *text, int64_t n) {
  if (n <= 0) return;
  if (insideOwnStorage(text)) {
    std::u16string copy(text, static_cast<size_t>(n));
    appendWordUnits(copy.data(), n);
    return;
  }
  bool blank = length > 0 && units[length - 1] != u' ';
  growForAppend(static_cast<uint64_t>(n) + (blank ? 1 : 0));
  if (blank) append(u" ", 1);
  append(text, static_cast<uint64_t>(n));
}

void StrStoreSmall::appendWord(const char16_t *text) {
  appendWordUnits(text, static_cast<int64_t>(u16::length(text)));
}

void StrStoreSmall::appendWord(const StrStoreSmall &other) { appendWordUnits(other.units, other.length); }

// ---------------------------------------------------------------------------------------------------------------
// Editing

namespace {

// The text's bounds once leading and trailing units of the class are dropped.
template <typename IsSpace>
void trimmedBounds(const char16_t *units, int64_t length, IsSpace isSpace, int64_t &start, int64_t &end) {
  end = length;
  while (end > 0 && isSpace(units[end - 1])) --end;
  start = 0;
  while (start < end && isSpace(units[start])) ++start;
}

} // namespace

void StrStoreSmall::trim() {
  int64_t start;
  int64_t end;
  trimmedBounds(units, length, u16::isSpace, start, end);
  if (start > 0) copyUnits(units, units + start, static_cast<uint64_t>(end - start));
  if (start > 0 || end < length) setLengthInPlace(end - start);
}

bool StrStoreSmall::trimHtmlSpace() {
  int64_t start;
  int64_t end;
  trimmedBounds(units, length, u16::isHtmlSpace, start, end);
  if (start == 0 && end == length) return false;
  if (start > 0) copyUnits(units, units + start, static_cast<uint64_t>(end - start));
  setLengthInPlace(end - start);
  return true;
}

int64_t StrStoreSmall::trimRight() {
  int64_t end = length;
  while (end > 0 && u16::isSpace(units[end - 1])) --end;
  if (end == length) return 0;
  setLengthInPlace(end);
  return end;
}

int64_t StrStoreSmall::cutAtChar(char16_t unit) {
  for (int64_t i = 0; i < length; ++i) {
    if (units[i] == unit) {
      setLengthInPlace(i);
      return i;
    }
  }
  return -1;
}

bool StrStoreSmall::removeLastCharIf(char16_t unit) {
  if (length == 0 || units[length - 1] != unit) return false;
  setLengthInPlace(length - 1);
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Binary form

bool StrStoreSmall::load(ByteReader &in, bool limit, bool withKind) {
  uint32_t kind;
  uint32_t stored;
  if (withKind && (!in.readU32(kind) || kind != 2)) return false;
  if (!in.readU32(stored)) return false;
  if (limit && stored > 500000) return false;
  const uint64_t n = stored;
  if (n == 0) {
    setLengthInPlace(0);
    return true;
  }
  if (n <= static_cast<uint64_t>(inlineCapacity) || (!isInline() && static_cast<uint64_t>(capacity()) >= n)) {
    clearAndReserve(n);
    if (!readUnits(in, units, n)) {
      setLengthInPlace(0);
      return false;
    }
    setLengthInPlace(static_cast<int64_t>(n));
    return true;
  }
  // A new block, grown with the data actually read and ending at exactly n + 1 units.
  char16_t *block = nullptr;
  uint64_t have = 0;
  while (have < n) {
    uint64_t next = std::min(n, std::max(have * 2, kLoadStep));
    auto *grown = static_cast<char16_t *>(std::realloc(block, static_cast<size_t>(next + 1) * sizeof(char16_t)));
    if (!grown) {
      std::free(block);
      throw std::bad_alloc();
    }
    block = grown;
    if (!readUnits(in, block + have, next - have)) {
      std::free(block);
      setLengthInPlace(0);
      return false;
    }
    have = next;
  }
  adoptBlock(block, static_cast<int64_t>(n), 0);
  return true;
}
