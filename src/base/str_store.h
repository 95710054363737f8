#pragma once
// StrStore: the system's one string type, a growable heap block of UTF-16 code units.
//
// Layout and invariants:
// - `length` units are held, not counting the terminator; `string` is the owned block or null; `capacity` is the
//   number of units the block holds, the terminator's place included.
// - A null block is the empty string (length 0, capacity 0). Every reader treats it as an empty text, so an empty
//   string may or may not own a block; both forms are equal.
// - When a block is held, string[length] is 0 and length + 1 <= capacity. Members that take a count may store NUL
//   units inside the text; members that measure a C string stop at the first NUL.
// - Blocks come from the C heap (malloc, realloc, free); adoptBuffer takes over a block from the same heap.
// - No sharing: every copy owns its block. A string has no lock: one thread at a time.
//
// Growth: text constructors take at least 32 units; appends that outgrow the block resize it to the new length plus
// a slack of 65 to 100001 units chosen by the old length (amortised O(1) appends); short texts (at most 126 units)
// stored into a block above 2048 units shrink it to 1024. Every failed allocation raises EOutOfMemoryError whose
// message is the failing member's signature, such as "StrStore::append()".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ErrorInfo;
class Exception;
class IntStore;

class StrStore {
public:
  // Construction flags.
  enum flags_t : uint32_t {
    none = 0,
    exact = 1, // capacity exactly the length plus one, without the minimum of 32
  };

  static constexpr size_t defaultCapacity = 32;
  static constexpr size_t shrinkThreshold = 2048; // a larger block is reduced when a short text is stored
  static constexpr size_t reducedCapacity = 1024;
  static constexpr size_t shortTextMax = 126;

  uint64_t length = 0;
  char16_t *string = nullptr;
  uint64_t capacity = 0;

  // --- construction (each constructor raises EOutOfMemoryError with its own signature) -----------------------

  StrStore();                                              // empty, block of 32 units
  StrStore(int unused, size_t n);                          // empty, block of n units (none for n = 0)
  StrStore(const char16_t *text);                          // copy; null is empty; capacity max(length + 1, 32)
  StrStore(const char16_t *text, flags_t flags);           // as above; exact: length + 1
  // The inclusive range start..end, re-measured to its first NUL; end before start gives an empty text, a null
  // start an empty string without block.
  StrStore(const char16_t *start, const char16_t *end, flags_t flags);
  StrStore(size_t n, const char16_t *text);                // capacity n (0 taken as 1), length + 1 if it does not fit
  StrStore(size_t n, std::u16string_view text);            // the same for a standard string
  explicit StrStore(const std::u16string &text);           // capacity length + 1
  explicit StrStore(char16_t unit);                        // that unit, capacity 32
  explicit StrStore(int32_t value);                        // "%d"
  explicit StrStore(uint32_t value);                       // "%u"
  explicit StrStore(int64_t value);                        // "%lld"
  explicit StrStore(uint64_t value);                       // "%llu"
  explicit StrStore(double value);                         // "%lf": six decimals with a point
  StrStore(const StrStore &other);                         // the source's capacity, or length + 1 when that is
                                                           // above twice the length; an empty source: no block
  StrStore(const StrStore *other, flags_t flags);          // null: empty with 32 units; exact: length + 1
  // A copy of a nullable string: null or a source without block gives an empty string without block; otherwise
  // capacity length + 1. Records that embed a StrStore (located strings, tree nodes) copy their string part so.
  explicit StrStore(const StrStore *other);
  StrStore(StrStore &&other) noexcept;                     // takes the fields; the source is left without block
  ~StrStore();

  StrStore &operator=(const StrStore &other);
  StrStore &operator=(StrStore &&other) noexcept;

  // --- reading -------------------------------------------------------------------------------------------------

  // The text, never null (an empty text for a string without block).
  const char16_t *c_str() const { return string ? string : u""; }
  std::u16string_view view() const { return std::u16string_view(c_str(), static_cast<size_t>(length)); }
  bool isEmpty() const { return length == 0; }

  // --- setting the text ----------------------------------------------------------------------------------------

  // The base setter. A null text empties the string and keeps the block; length -1 measures to the terminator.
  // Grows to exactly length + 1. A source inside the string's own text is first copied (measured to its
  // terminator). Applies the shrink rule.
  StrStore &setStringAndStringLength(const char16_t *text, int64_t length);
  StrStore &setString(const char16_t *text);                                // null is an empty text
  StrStore &setStringAndStringLength_NoTerminatingNull(const char16_t *text, size_t n);
  // The inclusive range start..end with trailing NULs dropped; empty for end before start, a null start or a start
  // at a NUL.
  StrStore &setStringRange(const char16_t *start, const char16_t *end);
  // Frees the block and takes over block (n units followed by a terminator, from the C heap): length n, capacity
  // n + 1. A null block empties the string instead.
  void adoptBuffer(char16_t *block, size_t n);

  // --- appending (all return the string itself) ---------------------------------------------------------------

  // The core appender: count -1 measures to the terminator; dropTrailingNuls removes trailing NUL units from a
  // positive count. A null text, or one whose first unit is 0, appends nothing. A source inside the string's own
  // text appends from there to the terminator, whatever the count.
  StrStore &append(const char16_t *text, int64_t count = -1, bool dropTrailingNuls = false);
  StrStore &appendText(const char16_t *text);                 // null appends nothing
  StrStore &appendChar(char16_t unit);                        // unit 0 appends nothing
  StrStore &appendChars(const char16_t *text, size_t n);      // exactly n units
  StrStore &appendStore(const StrStore &other);
  StrStore &appendUnicodeString(std::u16string_view text);
  StrStore &appendInt(int32_t value);                         // "%d"
  StrStore &appendUnsigned(uint32_t value);                   // "%u"
  StrStore &appendInt64(int64_t value);                       // "%lld"
  StrStore &appendUInt64(uint64_t value);                     // "%llu"
  StrStore &appendHex4(uint32_t value);                       // "%04X"
  StrStore &appendFormattedNumber(uint64_t value, const char16_t *format); // at most 128 units
  StrStore &appendIntList(const IntStore &list);              // "1,2," : every element followed by a comma
  StrStore &appendRepeated(char16_t unit, int64_t n);         // nothing for n <= 0
  StrStore &appendException(const Exception &e);              // class name, ": ", message
  // The source without its enclosing double quotes (the final quote is optional); as it stands when it does not
  // begin with one.
  StrStore &appendUnquoted(const StrStore &other);
  StrStore &appendError(const ErrorInfo *error);              // "(no error)" for null, else its text form

  // --- length and storage -------------------------------------------------------------------------------------

  // Makes the string hold size - 1 units (size counts the terminator; 0 does nothing), growing to exactly size.
  // With a fill unit every unit takes it; without one the units keep what the block holds.
  void setStringLength(size_t size, const char16_t *fill = nullptr);
  void reserve(size_t n);                 // grows to exactly n units; never shrinks
  void clearAndReserve(size_t n);
  void shrinkToFit();                     // exactly length + 1; an empty string releases its block
  size_t memoryUsed() const;              // 2 * capacity + the size of the record
  // When needed is below 128 and the block is above 2048 units: reduces it to 1024 and empties the string.
  void unAllocate(size_t needed);
  bool removeTrailingChar(char16_t unit); // removes the last unit when it equals the given one
  void clear();                           // empties the text, keeps the block

  // --- comparison, search and editing -------------------------------------------------------------------------

  // --- conversions, number texts and the binary string form --------------------------------------------------

  // --- search, comparison and list utilities ------------------------------------------------------------------

private:
  // Resizes the block to exactly n units (n > 0), keeping the text that fits. Raises EOutOfMemoryError with the
  // given message and leaves the string as it was on failure.
  void resizeBlock(size_t n, const char16_t *failure);
  // As resizeBlock, but a failure leaves the string empty without storage before raising.
  void resizeBlockOrEmpty(size_t n, const char16_t *failure);
  // Applies the shrink rule for a new text of n units that needs no growth.
  void shrinkForShortText(size_t n);
  bool insideOwnText(const char16_t *p) const { return string && p >= string && p <= string + length; }
  StrStore &appendSlow(const char16_t *text, size_t count);
  StrStore &appendFormatted(const char16_t *format, ...);
};

// A string that is sometimes borrowed and sometimes owned.
struct OwnedOrBorrowedStrStore {
  StrStore *str = nullptr;
  int32_t owned = 0;
};

// Frees the string (its block, then the object) when the pair owns it and the pointer is not null.
void releaseOwnedStrStore(OwnedOrBorrowedStrStore &pair);
