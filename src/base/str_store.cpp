#include "base/str_store.h"

#include "base/error_info.h"
#include "base/exception.h"
#include "base/value_syntax.h"
#include "platform/text.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr size_t kMaxUnits = std::numeric_limits<size_t>::max() / sizeof(char16_t) - 1;

// Allocates or resizes a block of n units; null on failure (also when n units cannot be counted in bytes).
char16_t *reallocUnits(char16_t *block, size_t n) {
  if (n == 0 || n > kMaxUnits) return nullptr;
  return static_cast<char16_t *>(std::realloc(block, n * sizeof(char16_t)));
}

[[noreturn]] void outOfMemory(const char16_t *message) { throw EOutOfMemoryError(message); }

// Copies 1 to 8 units without a call: two pieces of a fixed size that may overlap, both read before either is
// written (so that the copy is right even where the two places overlap).
inline void copyFewUnits(char16_t *to, const char16_t *from, size_t n) {
  if (n >= 4) {
    uint64_t head, tail;
    std::memcpy(&head, from, sizeof head);
    std::memcpy(&tail, from + n - 4, sizeof tail);
    std::memcpy(to, &head, sizeof head);
    std::memcpy(to + n - 4, &tail, sizeof tail);
  } else if (n >= 2) {
    uint32_t head, tail;
    std::memcpy(&head, from, sizeof head);
    std::memcpy(&tail, from + n - 2, sizeof tail);
    std::memcpy(to, &head, sizeof head);
    std::memcpy(to + n - 2, &tail, sizeof tail);
  } else {
    to[0] = from[0];
  }
}

// Copies more than 8 units (the places may overlap). A call of its own that the optimiser neither inlines nor
// analyses across calls: inlined into callers that copy short literals, it would be checked against their sizes
// on a path it cannot see is never taken, and warn. (Clang, which has no such warning, knows only noinline.)
#if defined(__clang__)
[[gnu::noinline]]
#else
[[gnu::noipa]]
#endif
void moveUnits(char16_t *to, const char16_t *from, size_t n) {
  std::memmove(to, from, n * sizeof(char16_t));
}

// Copies n units (the places may overlap): up to 8 of them without a call.
inline void copyUnits(char16_t *to, const char16_t *from, size_t n) {
  if (n > 8)
    moveUnits(to, from, n);
  else if (n)
    copyFewUnits(to, from, n);
}

// The slack added to the new length when an append outgrows the block, chosen by the old length.
size_t appendSlack(uint64_t oldLength) {
  if (oldLength <= 100) return 65;
  if (oldLength <= 1000) return 201;
  if (oldLength <= 10000) return 1001;
  if (oldLength <= 100000) return 10001;
  return 100001;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Storage

const char16_t StrStore::lazyText[1] = {0};

// A waiting default block is taken at its size of 32 units, or larger when n asks for more: the capacities that
// follow are those a held block of 32 would have given.
void StrStore::resizeBlock(size_t n, const char16_t *failure) {
  if (isLazy()) n = std::max(n, defaultCapacity);
  char16_t *block = reallocUnits(ownedBlock(), n);
  if (!block) outOfMemory(failure);
  string = block;
  capacity = n;
  if (length + 1 > capacity) length = capacity - 1;
  string[length] = 0;
}

void StrStore::resizeBlockOrEmpty(size_t n, const char16_t *failure) {
  if (isLazy()) n = std::max(n, defaultCapacity);
  char16_t *block = reallocUnits(ownedBlock(), n);
  if (!block) {
    std::free(ownedBlock());
    string = nullptr;
    length = capacity = 0;
    outOfMemory(failure);
  }
  string = block;
  capacity = n;
  if (length + 1 > capacity) length = capacity - 1;
  string[length] = 0;
}

void StrStore::shrinkForShortText(size_t n) {
  if (n <= shortTextMax && capacity > shrinkThreshold) {
    length = 0;
    resizeBlockOrEmpty(reducedCapacity, u"StrStore::unAllocate()");
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Construction

namespace {

// Allocates a fresh block for a constructor; the string stays all zero on failure.
char16_t *newBlock(size_t n, const char16_t *failure) {
  char16_t *block = reallocUnits(nullptr, n);
  if (!block) outOfMemory(failure);
  return block;
}

} // namespace

StrStore::StrStore(int, size_t n) {
  if (n == 0) {
    string = nullptr;
    return;
  }
  string = newBlock(n, u"StrStore::StrStore(int, size_t)");
  string[0] = 0;
  capacity = n;
}

StrStore::StrStore(const char16_t *text) : StrStore(text, none) {}

StrStore::StrStore(const char16_t *text, flags_t flags) {
  size_t n = u16::length(text);
  if (n == 0 && !(flags & exact)) return; // the block waits
  size_t cap = (flags & exact) ? n + 1 : std::max(n + 1, defaultCapacity);
  string = newBlock(cap, flags == none ? u"StrStore::StrStore(const wchar_t *)"
                                       : u"StrStore::StrStore(const wchar_t *, flags_t)");
  copyUnits(string, text, n);
  string[n] = 0;
  length = n;
  capacity = cap;
}

StrStore::StrStore(const char16_t *start, const char16_t *end, flags_t flags) {
  if (!start) {
    string = nullptr;
    return;
  }
  size_t n = end < start ? 0 : static_cast<size_t>(end - start) + 1;
  if (!(flags & exact) && (n == 0 || !start[0]) && n < defaultCapacity) return; // the block waits
  size_t cap = (flags & exact) ? n + 1 : std::max(n + 1, defaultCapacity);
  string = newBlock(cap, u"StrStore::StrStore(const wchar_t *start, const wchar_t *end, flags_t)");
  copyUnits(string, start, n);
  string[n] = 0;
  capacity = cap;
  length = u16::length(string);
}

StrStore::StrStore(size_t n, const char16_t *text) : StrStore(n, std::u16string_view(text ? text : u"")) {}

StrStore::StrStore(size_t n, std::u16string_view text) {
  size_t cap = n ? n : 1;
  if (text.size() + 1 > cap) cap = text.size() + 1;
  string = newBlock(cap, u"StrStore::StrStore(size_t, const wchar_t *)");
  copyUnits(string, text.data(), text.size());
  string[text.size()] = 0;
  length = text.size();
  capacity = cap;
}

StrStore::StrStore(const std::u16string &text) {
  string = newBlock(text.size() + 1, u"StrStore::StrStore(const UnicodeString &)");
  copyUnits(string, text.data(), text.size());
  string[text.size()] = 0;
  length = text.size();
  capacity = text.size() + 1;
}

StrStore::StrStore(char16_t unit) {
  if (!unit) return; // the block waits
  string = newBlock(defaultCapacity, u"StrStore::StrStore(wchar_t)");
  string[0] = unit;
  string[1] = 0;
  length = unit ? 1 : 0;
  capacity = defaultCapacity;
}

namespace {

// Formats one number into a fresh block of 32 units (wider when the text needs it).
void formatNumber(StrStore &s, const char16_t *failure, const char16_t *format, ...) {
  va_list ap, ap2;
  va_start(ap, format);
  va_copy(ap2, ap);
  size_t need = u16::vformat(nullptr, 0, format, ap);
  va_end(ap);
  size_t cap = std::max(need + 1, StrStore::defaultCapacity);
  s.string = newBlock(cap, failure);
  s.capacity = cap;
  s.length = u16::vformat(s.string, cap, format, ap2);
  va_end(ap2);
}

} // namespace

StrStore::StrStore(int32_t value) { formatNumber(*this, u"StrStore::StrStore(int32_t)", u"%d", value); }
StrStore::StrStore(uint32_t value) { formatNumber(*this, u"StrStore::StrStore(uint32_t)", u"%u", value); }
StrStore::StrStore(int64_t value) {
  formatNumber(*this, u"StrStore::StrStore(int64_t)", u"%lld", static_cast<long long>(value));
}
StrStore::StrStore(uint64_t value) {
  formatNumber(*this, u"StrStore::StrStore(uint64_t)", u"%llu", static_cast<unsigned long long>(value));
}
// "%lf" of a large magnitude needs more than 32 units: the block is widened to hold the whole text.
StrStore::StrStore(double value) { formatNumber(*this, u"StrStore::StrStore(double)", u"%lf", value); }

StrStore::StrStore(const StrStore &other) {
  if (other.length == 0) {
    string = nullptr;
    return;
  }
  size_t cap = other.capacity > 2 * other.length ? other.length + 1 : other.capacity;
  char16_t *block = reallocUnits(nullptr, cap);
  if (!block) {
    outOfMemory(u16::formatString(u"StrStore::StrStore(const StrStore &) for %llu bytes",
                                  static_cast<unsigned long long>(cap * sizeof(char16_t)))
                    .c_str());
  }
  string = block;
  copyUnits(string, other.string, other.length);
  string[other.length] = 0;
  length = other.length;
  capacity = cap;
}

StrStore::StrStore(const StrStore *other, flags_t flags) {
  const char16_t *failure = u"StrStore::StrStore(const StrStore *, flags_t)";
  if (!other) return; // the block waits
  size_t cap = (flags & exact) ? (other->length ? other->length + 1 : 0) : other->capacity;
  if (cap == 0) {
    if (!other->isLazy() || (flags & exact)) string = nullptr; // a waiting block is copied as waiting
    return;
  }
  string = newBlock(cap, failure);
  copyUnits(string, other->string, other->length);
  string[other->length] = 0;
  length = other->length;
  capacity = cap;
}

StrStore::StrStore(const StrStore *other) {
  string = nullptr;
  if (other && other->string) setStringAndStringLength(other->string, static_cast<int64_t>(other->length));
}

StrStore::StrStore(StrStore &&other) noexcept
    : length(other.length), string(other.string), capacity(other.capacity) {
  other.length = other.capacity = 0;
  other.string = nullptr;
}

StrStore::~StrStore() { std::free(ownedBlock()); }

StrStore &StrStore::operator=(const StrStore &other) {
  if (this == &other) return *this;
  if (other.length < capacity) {
    copyUnits(string, other.string, other.length);
    string[other.length] = 0;
    length = other.length;
    return *this;
  }
  return setStringAndStringLength(other.string, static_cast<int64_t>(other.length));
}

StrStore &StrStore::operator=(StrStore &&other) noexcept {
  if (this == &other) return *this;
  std::free(ownedBlock());
  length = other.length;
  string = other.string;
  capacity = other.capacity;
  other.length = other.capacity = 0;
  other.string = nullptr;
  return *this;
}

// ---------------------------------------------------------------------------------------------------------------
// Setting the text

StrStore &StrStore::setStringAndStringLength(const char16_t *text, int64_t len) {
  if (!text) {
    clear();
    return *this;
  }
  if (insideOwnText(text)) {
    if (text == string && (len == -1 || static_cast<uint64_t>(len) == length)) return *this;
    // Copy first: the source would be overwritten by its own result.
    size_t n = u16::length(text);
    size_t cap = std::max(n + 1, defaultCapacity);
    char16_t *block = reallocUnits(nullptr, cap);
    if (!block) outOfMemory(u"StrStore::setStringAndStringLength()");
    copyUnits(block, text, n);
    block[n] = 0;
    std::free(string);
    string = block;
    length = n;
    capacity = cap;
    return *this;
  }
  size_t n = len < 0 ? u16::length(text) : static_cast<size_t>(len);
  if (n == 0 && isLazy()) return *this;
  if (n + 1 > capacity) {
    resizeBlock(n + 1, u"StrStore::setStringAndStringLength()");
  } else {
    shrinkForShortText(n);
  }
  // The terminator is written, not copied: a source must not be read beyond its n units.
  copyUnits(string, text, n);
  string[n] = 0;
  length = n;
  return *this;
}

StrStore &StrStore::setString(const char16_t *text) {
  if (!text) text = u"";
  if (insideOwnText(text)) return setStringAndStringLength(text, -1);
  size_t n = u16::length(text);
  if (n == 0 && isLazy()) return *this;
  if (n + 1 > capacity) {
    resizeBlock(n + 1, u"StrStore::setString()");
  } else {
    shrinkForShortText(n);
  }
  copyUnits(string, text, n);
  string[n] = 0;
  length = n;
  return *this;
}

StrStore &StrStore::setStringAndStringLength_NoTerminatingNull(const char16_t *text, size_t n) {
  if (!text) {
    clear();
    return *this;
  }
  if (n == 0 && isLazy()) return *this;
  if (n + 1 > capacity) {
    if (insideOwnText(text)) {
      // The resize could move the source: copy through a fresh block.
      StrStore copy(0, n + 1);
      copyUnits(copy.string, text, n);
      copy.string[n] = 0;
      copy.length = n;
      return *this = std::move(copy);
    }
    resizeBlockOrEmpty(n + 1, u"StrStore::setStringAndStringLength_NoTerminatingNull(): string is nullptr");
  }
  copyUnits(string, text, n);
  string[n] = 0;
  length = n;
  return *this;
}

StrStore &StrStore::setStringRange(const char16_t *start, const char16_t *end) {
  size_t n = (!start || end < start) ? 0 : static_cast<size_t>(end - start) + 1;
  if (n && string && start >= string && start < string + capacity) {
    // A range of the own block: take it out before the block is emptied or resized.
    StrStore range;
    range.append(start, static_cast<int64_t>(std::min<size_t>(n, string + capacity - start)), true);
    return setStringRange(range.string, range.string + range.length - 1);
  }
  clear();
  if (n <= shortTextMax) shrinkForShortText(n);
  if (n == 0 || !*start) return *this;
  return append(start, static_cast<int64_t>(n), true);
}

void StrStore::adoptBuffer(char16_t *block, size_t n) {
  if (!block) {
    clear();
    return;
  }
  std::free(ownedBlock());
  string = block;
  length = n;
  capacity = n + 1;
  string[n] = 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Appending

size_t StrStore::growthTarget(uint64_t newLength) const {
  if (isLazy()) {
    if (newLength < defaultCapacity) return defaultCapacity; // the waiting block holds it
  } else if (capacity == 0) {
    return newLength + 1;
  }
  size_t slack = appendSlack(length);
  return newLength > kMaxUnits - slack ? kMaxUnits + 1 : newLength + slack;
}

// The slow paths stay out of line, so that the appends that fit (nearly all) run without saving registers.
[[gnu::noinline]] StrStore &StrStore::appendSlow(const char16_t *text, size_t count) {
  uint64_t newLength = length + count;
  if (newLength + 1 > capacity) {
    size_t cap = growthTarget(newLength);
    // The source may lie inside the block that the resize moves: keep its offset.
    bool inside = insideOwnText(text);
    size_t offset = inside ? static_cast<size_t>(text - string) : 0;
    resizeBlock(cap, u"StrStore::append()");
    if (inside) text = string + offset;
  }
  copyUnits(string + length, text, count);
  length = newLength;
  string[length] = 0;
  return *this;
}

[[gnu::noinline]] StrStore &StrStore::append(const char16_t *text, int64_t count, bool dropTrailingNuls) {
  if (!text || !*text) return *this;
  size_t n;
  if (insideOwnText(text)) {
    // Appending a part of the own text appends from there to the terminator.
    n = static_cast<size_t>(string + length - text);
  } else if (count < 0) {
    n = u16::length(text);
  } else {
    n = static_cast<size_t>(count);
    if (dropTrailingNuls)
      while (n && !text[n - 1]) --n;
  }
  if (n == 0) return *this;
  return appendSlow(text, n);
}

StrStore &StrStore::appendText(const char16_t *text) {
  if (!text) return *this;
  size_t n = u16::length(text);
  if (n && length + n + 1 <= capacity && !insideOwnText(text)) {
    copyUnits(string + length, text, n);
    length += n;
    string[length] = 0;
    return *this;
  }
  return append(text, -1, false);
}

StrStore &StrStore::appendChar(char16_t unit) {
  if (!unit) return *this;
  if (length + 2 <= capacity) {
    string[length++] = unit;
    string[length] = 0;
    return *this;
  }
  return appendSlow(&unit, 1);
}

StrStore &StrStore::appendChars(const char16_t *text, size_t n) {
  if (!text || n == 0) return *this;
  if (length + n + 1 <= capacity && !insideOwnText(text)) {
    char16_t *to = string + length;
    copyUnits(to, text, n);
    length += n;
    to[n] = 0;
    return *this;
  }
  if (insideOwnText(text)) return append(text, static_cast<int64_t>(n), false);
  return appendSlow(text, n);
}

StrStore &StrStore::prependChars(const char16_t *text, size_t n) {
  if (!text || n == 0) return *this;
  if (insideOwnText(text)) {
    StrStore joined(0, static_cast<size_t>(length) + n + 1);
    joined.appendChars(text, n).appendStore(*this);
    return *this = std::move(joined);
  }
  if (length + n + 1 > capacity) {
    if (n > kMaxUnits - length - 1) outOfMemory(u"StrStore::prependChars()");
    resizeBlock(static_cast<size_t>(length) + n + 1, u"StrStore::prependChars()");
  }
  moveUnits(string + n, string, static_cast<size_t>(length));
  copyUnits(string, text, n);
  length += n;
  string[length] = 0;
  return *this;
}

StrStore &StrStore::appendStore(const StrStore &other) {
  if (other.length == 0) return *this;
  if (&other == this) return append(string, -1, false);
  if (length + other.length + 1 <= capacity) {
    copyUnits(string + length, other.string, other.length);
    length += other.length;
    string[length] = 0;
    return *this;
  }
  return appendSlow(other.string, other.length);
}

StrStore &StrStore::appendUnicodeString(std::u16string_view text) {
  if (text.empty()) return *this;
  return appendSlow(text.data(), text.size());
}

StrStore &StrStore::appendFormatted(const char16_t *format, ...) {
  char16_t buffer[128];
  va_list ap;
  va_start(ap, format);
  size_t n = u16::vformat(buffer, sizeof buffer / sizeof buffer[0], format, ap);
  va_end(ap);
  return appendChars(buffer, std::min(n, sizeof buffer / sizeof buffer[0] - 1));
}

StrStore &StrStore::appendInt(int32_t value) { return appendInt64(value); }
StrStore &StrStore::appendUnsigned(uint32_t value) { return appendUInt64(value); }
StrStore &StrStore::appendInt64(int64_t value) {
  char16_t units[kDecimalUnits];
  return appendChars(units, decimalUnits(value, units));
}
StrStore &StrStore::appendUInt64(uint64_t value) {
  char16_t units[kDecimalUnits];
  return appendChars(units, decimalUnits(value, units));
}
StrStore &StrStore::appendHex4(uint32_t value) {
  // At least four upper-case digits, more when the value needs them.
  char16_t units[8];
  size_t n = 0;
  for (int shift = 28; shift >= 0; shift -= 4) {
    const uint32_t digit = (value >> shift) & 15;
    if (n == 0 && digit == 0 && shift >= 16) continue;
    units[n++] = u"0123456789ABCDEF"[digit];
  }
  return appendChars(units, n);
}

StrStore &StrStore::appendFormattedNumber(uint64_t value, const char16_t *format) {
  if (!format) return *this;
  return appendFormatted(format, static_cast<unsigned long long>(value));
}

StrStore &StrStore::appendRepeated(char16_t unit, int64_t n) {
  if (n <= 0) return *this;
  size_t count = static_cast<size_t>(n);
  if (length + count + 1 > capacity) resizeBlock(growthTarget(length + count), u"StrStore::append()");
  for (size_t i = 0; i < count; ++i) string[length + i] = unit;
  length += count;
  string[length] = 0;
  return *this;
}

StrStore &StrStore::appendException(const Exception &e) {
  appendText(e.className());
  appendChars(u": ", 2);
  return appendUnicodeString(e.message());
}

StrStore &StrStore::appendUnquoted(const StrStore &other) {
  if (other.length == 0) return *this;
  if (other.string[0] != u'"') return appendStore(other);
  size_t n = other.length - 1;
  if (n && other.string[other.length - 1] == u'"') --n;
  StrStore inner(other.string + 1, other.string + n, exact); // copy: other may be this string
  return appendStore(inner);
}

StrStore &StrStore::appendError(const ErrorInfo *error) {
  if (!error) return appendText(u"(no error)");
  error->appendText(*this);
  return *this;
}

// ---------------------------------------------------------------------------------------------------------------
// Length and storage

void StrStore::setStringLength(size_t size, const char16_t *fill) {
  if (size == 0) return;
  if (capacity < size) resizeBlock(size, u"StrStore::setStringLength()");
  if (fill)
    for (size_t i = 0; i + 1 < size; ++i) string[i] = *fill;
  length = size - 1;
  string[length] = 0;
}

void StrStore::reserve(size_t n) {
  if (capacity >= n) return;
  resizeBlockOrEmpty(n, u"StrStore::reserve()");
}

void StrStore::clearAndReserve(size_t n) {
  clear();
  reserve(n);
}

void StrStore::shrinkToFit() {
  if (length == 0) {
    std::free(ownedBlock());
    string = nullptr;
    capacity = 0;
    return;
  }
  if (capacity != length + 1) resizeBlock(length + 1, u"StrStore::shrinkToFit()");
}

size_t StrStore::memoryUsed() const { return 2 * capacity + sizeof(StrStore); }

void StrStore::unAllocate(size_t needed) {
  if (needed < 128 && capacity > shrinkThreshold) {
    length = 0;
    resizeBlockOrEmpty(reducedCapacity, u"StrStore::unAllocate()");
  }
}

bool StrStore::removeTrailingChar(char16_t unit) {
  if (length == 0 || string[length - 1] != unit) return false;
  string[--length] = 0;
  return true;
}

void releaseOwnedStrStore(OwnedOrBorrowedStrStore &pair) {
  if (pair.owned && pair.str) {
    delete pair.str;
    pair.str = nullptr;
  }
}
