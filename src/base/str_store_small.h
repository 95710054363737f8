#pragma once
// StrStoreSmall: a short UTF-16 string that keeps up to 15 units inside the object and moves to a heap block only
// when it grows beyond that. For the many short, short-lived texts of a run (names, tokens, numbers, parts of
// addresses). A plain value type.
//
// Layout and invariants:
// - `length` units are held, not counting the terminator; units[length] is always 0.
// - Inline form: `units` points at `inlineUnits` (at most 15 units and the terminator); the capacity is 15. The
//   empty string is inline.
// - Heap form: `units` is an owned block of length + 1 + `spare` units; the capacity is length + spare. The block
//   goes back to the heap when the object is destroyed, when a new block replaces it and when the text moves
//   inline. Copies never share a block.
// - Blocks made by assign, setStringRange and append are exactly as large as the text; only appendChar doubles.
// - A failed allocation raises std::bad_alloc; the string keeps its old text.
#include <cstdint>
#include <string_view>

class ByteReader;

class StrStoreSmall {
public:
  static constexpr int64_t inlineCapacity = 15;

  int64_t length = 0;
  char16_t *units;
  union {
    int64_t spare;                               // heap form: free units beyond the text and its terminator
    char16_t inlineUnits[inlineCapacity + 1];    // inline form: the text and its terminator
  };

  // --- construction ---------------------------------------------------------------------------------------------

  // Empty, inline.
  StrStoreSmall() noexcept;
  // The inclusive range start..end, as setStringRange.
  StrStoreSmall(const char16_t *start, const char16_t *end);
  // The value in decimal. Values of 32 bits and less always stay inline (at most 11 units).
  explicit StrStoreSmall(int value);
  explicit StrStoreSmall(long value);
  explicit StrStoreSmall(long long value);
  explicit StrStoreSmall(unsigned value);
  explicit StrStoreSmall(unsigned long value);
  explicit StrStoreSmall(unsigned long long value);
  // An inline source is copied whole; a heap source gets a new block of exactly length + 1 units.
  StrStoreSmall(const StrStoreSmall &other);
  // Takes a heap source's block; the source is left empty and inline.
  StrStoreSmall(StrStoreSmall &&other) noexcept;
  ~StrStoreSmall();

  // As the copy constructor; nothing for self-assignment.
  StrStoreSmall &operator=(const StrStoreSmall &other);
  // Frees the own block, then as the move constructor.
  StrStoreSmall &operator=(StrStoreSmall &&other) noexcept;

  // --- reading --------------------------------------------------------------------------------------------------

  const char16_t *c_str() const { return units; }
  std::u16string_view view() const { return std::u16string_view(units, static_cast<size_t>(length)); }
  bool isEmpty() const { return length == 0; }
  bool isInline() const { return units == inlineUnits; }
  // Units the text may take without a new block: 15 inline, length + spare on the heap.
  int64_t capacity() const { return isInline() ? inlineCapacity : length + spare; }

  // --- setting the text -----------------------------------------------------------------------------------------

  // Sets the n units at text (null is an empty text). Within the capacity they are copied in place; beyond it a new
  // block of exactly n + 1 units replaces the old one.
  void assign(const char16_t *text, uint64_t n);
  // A null or empty text empties the string; otherwise assign with the measured length.
  void setString(const char16_t *text);
  // A negative length measures the text to its terminator; a null text empties the string; otherwise assign.
  void setString(const char16_t *text, int64_t length);
  // The inclusive range start..end (end - start + 1 units), as assign; a null start or an end before start empties
  // the string.
  void setStringRange(const char16_t *start, const char16_t *end);
  // Empties the string and makes room for n units: up to 15 inline (a heap block is freed); above 15 the heap block
  // is kept when it is large enough, else a new block of exactly n + 1 units.
  void clearAndReserve(uint64_t n);
  // A heap text of up to 15 units moves inline; a longer one with spare room gets a block of exactly its size.
  void moveToInline();

  // --- appending ------------------------------------------------------------------------------------------------

  // Appends the n units at text; beyond the capacity a new block of exactly the combined length + 1 units.
  void append(const char16_t *text, uint64_t n);
  // Appends one unit. A full string doubles its block (a full inline string moves to a block of 31 units).
  void appendChar(char16_t unit);
  // Appends n copies of unit; nothing for n <= 0.
  void appendRepeated(char16_t unit, int64_t n);
  // Appends other's text, preceded by unit and a blank when this string is not empty; nothing for an empty other.
  void appendWithSeparator(char16_t unit, const StrStoreSmall &other);
  // Appends other's text, preceded by ", " when this string is not empty and does not already end with ", ";
  // nothing for an empty other.
  void appendCommaSeparated(const StrStoreSmall &other);
  // Appends the text, preceded by a blank when this string is not empty and does not end with one; nothing for an
  // empty (or null) text.
  void appendWord(const char16_t *text);
  void appendWord(const StrStoreSmall &other);

  // --- editing --------------------------------------------------------------------------------------------------

  // Removes leading and trailing white space (u16::isSpace).
  void trim();
  // Removes leading and trailing HTML white space (TAB, LF, FF, CR, space); returns whether the text changed.
  bool trimHtmlSpace();
  // Removes trailing white space (u16::isSpace); returns the new length when something was removed, else 0.
  int64_t trimRight();
  // Cuts the text at the first occurrence of unit and returns its index; -1 (text unchanged) when absent.
  int64_t cutAtChar(char16_t unit);
  // Removes the last unit when it equals unit; returns whether it did.
  bool removeLastCharIf(char16_t unit);

  // --- binary form ----------------------------------------------------------------------------------------------

  // Reads one string in the binary string form: with withKind a kind word that must be 2 (UTF-16), then a 32-bit
  // unit count (with limit at most 500000), then the units. False on a bad kind, a refused count or a short read;
  // a short read of the units leaves the string empty, an earlier failure leaves it unchanged.
  bool load(ByteReader &in, bool limit, bool withKind);

private:
  void setSigned(long long value);
  void setUnsigned(unsigned long long value);
  // Frees the heap block, if any (the fields are left for the caller to set).
  void freeBlock() noexcept;
  // Makes the string the empty inline text without freeing anything.
  void becomeEmptyInline() noexcept;
  // Frees the old block and takes block, which holds n units, a terminator and spareUnits more.
  void adoptBlock(char16_t *block, int64_t n, int64_t spareUnits) noexcept;
  // Sets the length to n (within the capacity) and stores the terminator; the capacity stays.
  void setLengthInPlace(int64_t n) noexcept;
  // Moves the text into a block of size units (more than length), resizing the heap block in place when it can.
  void growBlock(uint64_t size);
  // Makes room for n more units (a block of exactly length + n + 1 units when they do not fit).
  void growForAppend(uint64_t n);
  // Whether p points into the string's own storage.
  bool insideOwnStorage(const char16_t *p) const;
  void appendWordUnits(const char16_t *text, int64_t n);
};
