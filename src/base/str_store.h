#pragma once
// StrStore: the system's one string type, a growable heap block of UTF-16 code units.
//
// Layout and invariants:
// - `length` units are held, not counting the terminator; `string` is the owned block, null, or `lazyText`;
//   `capacity` is the number of units the block holds, the terminator's place included, and 0 exactly when the string
//   owns no block.
// - A string without block (capacity 0) is the empty string. Its `string` is null, or `lazyText` (a shared, read-only
//   empty text) for a string that holds the default block of 32 units in waiting: the default constructor and the
//   other constructors that would put an empty text in a block of 32 units allocate nothing. Such a string reads as
//   an empty, terminated text through `string` as well; it takes its block (32 units, or more when the first text
//   needs them, by the same growth rules as a held block of 32) when text arrives or storage is asked for (reserve,
//   setStringLength), so every capacity seen after that is the one a block of 32 would have given. Setting an empty
//   text keeps it waiting. A null `string` grows exactly. Every reader treats both as an empty text, so an empty
//   string may or may not own a block; all forms are equal.
// - When a block is held, string[length] is 0 and length + 1 <= capacity; nothing ever writes through `lazyText`. Members that take a count may store NUL
//   units inside the text; members that measure a C string stop at the first NUL.
// - Blocks come from the C heap (malloc, realloc, free); adoptBuffer takes over a block from the same heap.
// - No sharing: every copy owns its block. A string has no lock: one thread at a time.
//
// Growth: text constructors take at least 32 units (an empty text: the waiting block above); appends that outgrow the block resize it to the new length plus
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

  // The text of a string whose default block is still waiting: one NUL unit, never written.
  static const char16_t lazyText[1];

  uint64_t length = 0;
  char16_t *string = const_cast<char16_t *>(lazyText);
  uint64_t capacity = 0;

  // --- construction (each constructor raises EOutOfMemoryError with its own signature) -----------------------

  StrStore() = default;                                    // empty, its block of 32 units waiting (no allocation)
  StrStore(int unused, size_t n);                          // empty, block of n units (none for n = 0)
  StrStore(const char16_t *text);                          // copy; null is empty; capacity max(length + 1, 32)
                                                           // (an empty text: the block waits)
  StrStore(const char16_t *text, flags_t flags);           // as above; exact: length + 1
  // The inclusive range start..end, re-measured to its first NUL; end before start gives an empty text, a null
  // start an empty string without block.
  StrStore(const char16_t *start, const char16_t *end, flags_t flags);
  StrStore(size_t n, const char16_t *text);                // capacity n (0 taken as 1), length + 1 if it does not fit
  StrStore(size_t n, std::u16string_view text);            // the same for a standard string
  explicit StrStore(const std::u16string &text);           // capacity length + 1
  explicit StrStore(char16_t unit);                        // that unit, capacity 32 (unit 0: the block waits)
  explicit StrStore(int32_t value);                        // "%d"
  explicit StrStore(uint32_t value);                       // "%u"
  explicit StrStore(int64_t value);                        // "%lld"
  explicit StrStore(uint64_t value);                       // "%llu"
  explicit StrStore(double value);                         // "%lf": six decimals with a point
  StrStore(const StrStore &other);                         // the source's capacity, or length + 1 when that is
                                                           // above twice the length; an empty source: no block
  StrStore(const StrStore *other, flags_t flags);          // null: empty with 32 units (waiting); exact:
                                                           // length + 1; a source whose block waits: the same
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
  // Whether the string owns a block (a string whose default block waits owns none).
  bool hasBlock() const { return capacity != 0; }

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
  // Puts n units of text before the text, growing the block in place to exactly the new length (a large block is
  // moved by the allocator without a second copy alive); text must not lie inside this string's own block.
  StrStore &prependChars(const char16_t *text, size_t n);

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
  void clear() {                          // empties the text, keeps the block
    length = 0;
    if (capacity) string[0] = 0;
  }

  // --- comparison, search and editing -------------------------------------------------------------------------
  //
  // Shared rules: a null wide text reads as an empty one unless a comment says otherwise. "NoCase" compares unit by
  // unit after lower-casing both sides (u16::toLower). "White space" is the system class (u16::isSpace), "HTML white
  // space" is space, TAB, LF, FF and CR. Members that rebuild the text do it in a fresh block and raise
  // EOutOfMemoryError on failure with the string unchanged.

  // Comparison and tests (none changes the string).
  bool equalsNoCase(const StrStore &other) const;          // same length and equal ignoring case
  bool equalsTextNoCase(const char16_t *text) const;       // false for null; else equal ignoring case
  // True when the text equals one entry of list (ended by an empty text) ignoring case; false for a null list.
  bool equalsOneOfNoCase(const char16_t *const *list) const;
  bool beginsWithNoCase(const char16_t *prefix) const;     // false for null; an empty prefix gives true
  bool containsChar(char16_t unit) const;
  bool isAllWhitespace() const;                            // not empty and white space only
  bool isDoubleQuoted() const;                             // length above 1, '"' first and last
  bool isQuoted() const;                                   // length above 1, the same '"' or '\'' first and last
  // Points *first at the first and *last at the last unit that is not white space (HTML white space when htmlSpace
  // is set); a text without such a unit gives both at its terminator. Returns whether trimming would change the text.
  bool getTrimmedBounds(const char16_t **first, const char16_t **last, bool htmlSpace = false) const;

  // Replacement and insertion (each returns a count).
  // Replaces every occurrence of find by with, left to right without overlap, case-sensitive; returns the number of
  // replacements. Nothing when find is null or empty, the string is empty or with is null.
  int64_t replace(const char16_t *find, const char16_t *with);
  // As replace, ignoring case unless caseSensitive. Flag 1: only the first occurrence; flag 2: only the first two;
  // flag 4: the rebuilt text keeps the old capacity when that is larger than the estimate.
  int64_t replaceNoCase(const char16_t *find, const char16_t *with, bool caseSensitive = false, uint32_t flags = 0);
  // As replaceNoCase, searching from start on; nothing when start is at or beyond the length.
  int64_t replaceFrom(const StrStore &find, const StrStore &with, bool caseSensitive, uint64_t start, uint32_t flags);
  int64_t replaceFrom(const char16_t *find, const char16_t *with, bool caseSensitive, uint64_t start, uint32_t flags);
  // Replaces the last occurrence of find (ignoring case) by with (null reads as empty). Returns 1 when replaced, 0
  // when the string is empty or find does not occur, -1 when find is null or empty.
  int64_t replaceLastNoCase(const char16_t *find, const char16_t *with);
  int64_t replaceChar(char16_t from, char16_t to);         // every unit from becomes to; returns the count
  // Replaces every span from startMarker through the next endMarker (both included) by replacement; returns the
  // number of spans replaced. Nothing when an argument is null or a marker is empty.
  int64_t replaceMarkedSpans(const char16_t *startMarker, const char16_t *endMarker, const char16_t *replacement);
  // Inserts text before the unit at position (at the end when position is the length); nothing when position is
  // beyond the length. Returns the number of units inserted.
  int64_t insert(const char16_t *text, uint64_t position);
  // Inserts text behind the first occurrence of find (ignoring case); nothing when find is null, empty or absent.
  // Returns the number of units inserted.
  int64_t insertAfterNoCase(const char16_t *text, const char16_t *find);
  // Null for a null source; the source itself when it is empty or holds no '"'; otherwise this string becomes the
  // source with every '"' doubled and its text is returned.
  const char16_t *doubleQuotes(const char16_t *source);
  // Replaces every match of the regular expression pattern (Perl-compatible) by replacement, in which $1 or ${1}
  // stands for a group and $$ for a dollar sign. Flag 1 ignores case, 2 makes ^ and $ match at line ends, 4 lets
  // the dot match line breaks. Returns the number of replacements; a bad pattern or replacement raises Exception.
  int64_t regexReplace(const StrStore &pattern, const StrStore &replacement, uint32_t flags);

  // Substrings and cutting.
  // out becomes count units from start (see the rules below), NULs at its end dropped; newlineMode 2 turns CR LF,
  // then CR, then LF into one space each, 1 removes CR and LF, 0 keeps them. A negative start shortens a non-negative
  // count by as much and counts as 0 (nothing when the count becomes negative); a negative count takes the rest; a
  // start at or beyond the length gives nothing. out may be this string: with start 0 the text is then only cut to
  // count units (a negative count, or one at or beyond the length, keeps it all) and newlineMode is not applied.
  StrStore &getSubString(StrStore &out, int64_t start, int64_t count, int newlineMode) const;
  // out becomes the units first..last inclusive (a negative last: to the end), NULs at its end dropped; empty when
  // first is beyond the text or last is below first. out may be this string.
  StrStore &getRange(StrStore &out, uint64_t first, int64_t last) const;
  StrStore &getRangePrintable(StrStore &out, uint64_t first, int64_t last) const; // getRange without unprintables
  // out becomes the 40 units before start, " [[[ ", count units from start, " ]]] " and the 40 units after them,
  // line breaks as spaces (newline mode 2), then without unprintable units. out may be this string.
  StrStore &getMarkedExcerpt(StrStore &out, int64_t start, int64_t count) const;
  // Cuts a text longer than |n| units to |n| units: n >= 4 keeps the first n - 3 units and appends "..."; n <= -4
  // gives "..." and the last |n| - 3 units; -3 <= n <= 3 keeps the first |n| units.
  void shortenWithEllipsis(int64_t n);
  // Flag 4: removes the first n units (all of them when n reaches the length) into a fresh block; flag 1 without 4:
  // removes the last n units; flag 2 also removes the leading run of spaces and '|' unless the text holds nothing
  // else. Returns the number of units removed; 0 when n <= 0 or the string is empty.
  int64_t removeLeft(int64_t n, uint32_t flags);
  // Removes the first count units of prefix (count -1: all of it) when the text begins with them ignoring case;
  // returns the number removed.
  int64_t removePrefixNoCase(const char16_t *prefix, int64_t count);

  // Trimming and spacing.
  void trim();                                             // white space at both ends
  bool trimLeft();                                         // leading white space; whether any was removed
  uint64_t trimRight();                                    // trailing white space; the new length, 0 when nothing
                                                           // was removed or nothing is left
  bool trimHtmlSpace();                                    // HTML white space at both ends; whether any was removed
  bool trimRightHtmlSpace();                               // trailing HTML white space; whether any was removed
  void trimSpaceTab();                                     // spaces and TABs at both ends
  void trimRightSpaceTab();                                // spaces and TABs at the end
  // Trims white space at both ends when the text begins or ends with HTML white space; then, when a run of two or
  // more HTML white-space units is left inside, turns every run of HTML white space into one space.
  void normalizeSpace();
  void collapseHtmlSpace();                                // every run of HTML white space becomes one space
  // Every run of white space becomes one space; flag 2 removes the runs instead; flag 1 keeps quoted parts (from a
  // '"' or '\'' to the same quote or the end) as they are.
  void collapseSpaces(uint32_t flags);
  // When the text holds an LF: every pair of LFs becomes one space, then every other LF a space.
  void newlinesToSpaces();

  // Filters and case. "Letters" are u16::isAlpha; some filters also keep U+00C0..U+017F.
  void keepLetters();                                      // letters and U+00C0..U+017F
  void keepLettersDigits();                                // letters, digits (u16::isDigit) and U+00C0..U+017F
  void keepLettersEx(uint32_t flags);                      // letters; flag 1 also U+00C0..U+017F
  static bool isLetterEx(char16_t unit, uint32_t flags); // whether keepLettersEx(flags) keeps the unit
  void keepDigits();                                       // unless all units are digits: only 0 to 9 stay
  void removeNonPrintable();                               // only units that u16::isPrint accepts stay
  // Removes every tag: from '<' through the next '>' outside a quoted value (a '"' or '\'' opens a value that only
  // the same quote closes); an unterminated tag runs to the end. Returns the number of tags removed.
  int64_t stripTags();
  // Flag 1: upper-cases the first unit when it is a letter; otherwise upper-cases the first letter.
  void capitalizeFirst(uint32_t flags);
  // Every word (a run without white space) that begins with a letter gets that letter upper-cased and its other
  // letters lower-cased.
  void titleCase();
  // This string becomes the Unicode normalisation of source in the given form (1 C, 2 D, 5 KC, 6 KD; see
  // platform/unicode_norm.h). Returns whether it succeeded; on failure the string is empty.
  bool normalize(const StrStore &source, int form);

  // Quotes.
  // When the length is above 1, the first unit is '"' and another '"' follows: keeps the text between the first two
  // double quotes. Returns whether it did.
  bool extractQuoted();
  bool removeQuotes();                                     // when isQuoted(): keeps the text inside the quotes

  // Paths.
  // This string becomes the extension of source, trimmed of white space: the text behind the last '.', searched
  // backward from the end. Flag 1 stops the search at '\', flag 2 at '/' and '\'. Flag 4 reads source as a URL: a
  // data: URL gives nothing, the query goes, the last path segment is taken and its fragment dropped. Flag 8 passes
  // over a language suffix (html for index.html.en) when the rest has an extension. Empty when there is no '.'.
  StrStore &getFileExtension(const StrStore &source, uint32_t flags);
  // This string becomes path; when the last segment of path (after the last '/' or '\') has no extension and
  // extension is not empty, one trailing '.' is removed and '.' and extension appended, unless flag 1 is given and
  // path names an existing file system entry.
  StrStore &initWithDefaultExtension(const char16_t *path, const char16_t *extension, uint32_t flags);

  // Line wrapping.
  // The width of a candidate text, as measured by the caller (for instance in pixels).
  using MeasureText = int64_t (*)(void *context, const char16_t *text);
  // This string becomes the first line of source that fits width units: indent spaces, then source up to a break
  // at white space (or cut when there is none), white space at its end removed. Flag 1 takes the line's units off
  // source (source becomes the text behind the break). Empty when width <= 0 or source is empty. source must be
  // another string.
  StrStore &takeLine(StrStore &source, int64_t width, int64_t indent, uint32_t flags);
  // As takeLine, with widths measured by measure: the break is the rightmost white space (or the end) whose line
  // measures at most width minus the indent's width (100 when that is below 1).
  StrStore &takeLineMeasured(StrStore &source, int64_t width, int64_t indent, MeasureText measure, void *context,
                             uint32_t flags);

  // --- path and URL operations --------------------------------------------------------------------------------

  // This string becomes the last path segment of url: the text behind the last '/' before the last '?', up to that
  // '?' (a url ending in '/' gives its last folder name with the '/'); flag 2 also drops a '#' fragment of it. A url
  // without '/' is taken whole; a null or empty url empties the string.
  StrStore &setUrlFileName(const char16_t *url, uint32_t flags);
  // This string becomes url (null: empty) without its fragment (see chopFragment).
  StrStore &setStringWithoutFragment(const char16_t *url);
  // Removes the text from the last '#' on and returns the number of units removed (0 without '#'); removed (when
  // given) receives the removed part, '#' included.
  int64_t chopFragment(StrStore *removed);

  // --- conversions, number texts and the binary string form --------------------------------------------------
  //
  // 8-bit texts are in the system's ANSI code page, UTF-8; other code pages are named by their Windows
  // numbers (platform/codepage.h). The binary string form: an optional unsigned 32-bit kind (1: 8-bit text follows,
  // 2: UTF-16 follows), an unsigned 32-bit count, then the count bytes or UTF-16 units, all little-endian, no
  // terminator. The writer is writeStringBinary.

  // Flags of setStringFromCodePage.
  enum codePageFlags_t : uint32_t {
    codePageAppend = 1,      // append the decoded text instead of replacing the text
    codePageMarkSkipped = 2, // do not look for a UTF-8 byte-order mark at the start of the bytes
  };
  // The largest count of a binary string that load accepts when asked to enforce the limit.
  static constexpr uint32_t binaryStringLimit = 500000;

  // The 8-bit text converted from the ANSI code page, as setStringAndStringLength does it (a null or empty text
  // gives an empty string without block).
  explicit StrStore(const char *text);
  StrStore(std::nullptr_t) : StrStore(static_cast<const char16_t *>(nullptr)) {} // keeps StrStore(nullptr) wide

  // Sets the text to length bytes (-1: to the terminator) of 8-bit text converted from the ANSI code page, ended at
  // the first NUL of the converted text, through the wide setStringAndStringLength. A null or empty text empties
  // the string.
  StrStore &setStringAndStringLength(const char *text, int64_t length);
  // A null text of either width: the wide member's behaviour (empties the string, keeps the block).
  StrStore &setStringAndStringLength(std::nullptr_t, int64_t length);
  // Appends n bytes (-1: to the terminator) of 8-bit text converted from the ANSI code page, up to the first NUL of
  // the converted text. Nothing for a null or empty text.
  StrStore &appendA(const char *text, int64_t n = -1);
  // Empties the string, then appends the inclusive byte range start..end through appendA (a null end: to the
  // terminator; a null start or an end before start: nothing). The shrink rule applies first when the range is
  // empty or at most 126 bytes long.
  StrStore &setStringRangeA(const char *start, const char *end);

  // Decodes count bytes in the code page *codePage. Unless codePageMarkSkipped is given, bytes that begin with the
  // UTF-8 byte-order mark EF BB BF (and are more than 2) are decoded without it, whatever the code page. Null bytes
  // or count <= 0 decode to nothing: the text is emptied unless codePageAppend is given. Otherwise the decoded text
  // replaces the text (NUL units kept) or, with codePageAppend, is appended; invalid sequences become U+FFFD.
  // Returns the new length; -1 when the code page is unknown (or null), or nothing was decoded from the bytes: the
  // string is then emptied, also with codePageAppend. Raises EOutOfMemoryError "StrStore::setStringFromCodePage()".
  int64_t setStringFromCodePage(const void *bytes, int64_t count, const int32_t *codePage, uint32_t flags = 0);
  int64_t setStringFromCodePageValue(const void *bytes, int64_t count, int32_t codePage, uint32_t flags = 0);
  int64_t setStringFromUtf8(const void *bytes, int64_t count, uint32_t flags = 0); // code page 65001
  // The conversion flags that the system accepts for a code page, out of the requested ones (1: precomposed, 8:
  // invalid characters are errors): for 54936 and UTF-8 (65001, and the ANSI 0 and 3) only 8, when exactly 8 was
  // requested, else 0; 0 for 42, 50220 to 50229 except 50223, 50224, 50226 and 50228, 57002 to 57011 and 65000; the
  // requested flags otherwise.
  static uint32_t codePageConversionFlags(int32_t codePage, uint32_t requested);

  // Appends the number with the digit grouping, thousands separator and minus sign of the user's locale (read once
  // per process, platform/locale_numbers.h); the plain decimal text when those cannot be had.
  StrStore &appendGroupedNumber(int64_t value);
  // Sets the text to value formatted with format (u16::format, at most 63 units); a null format gives an empty text.
  StrStore &setFormattedDouble(double value, const char16_t *format);

  // Sets the text to the system's message for the error number, without a final CR LF; when the system has none,
  // to "StrStore::getErrorString(): FormatMessage() failed".
  StrStore &getErrorString(uint32_t code);
  // Appends "; " (when the text is not empty), "GetLastError() returned ", the calling thread's last system error
  // (errno) in decimal, ": " and the system's message for it (getErrorString) in double quotes.
  StrStore &appendLastError();

  // Reads one string in the binary string form: with header, the kind first (1 or 2, anything else fails); without
  // it the UTF-16 form. With limit, a count above binaryStringLimit fails and leaves the string unchanged; so does a
  // truncated kind or count. A count of 0 gives an empty string. A truncated text leaves the string empty. Returns
  // whether a string was read. The block grows with the data actually read, so a count that the input does not
  // hold never allocates its size. A failed allocation empties the string without storage and raises
  // EOutOfMemoryError "StrStore::load(): string is nullptr".
  bool load(class ByteReader &in, bool limit, bool header);

  // --- search, comparison and list utilities ------------------------------------------------------------------
  // (the free functions on wide C strings are in base/text_search.h; lists are arrays of texts ended by u"")

  // findEx on the text: index of the first occurrence of needle, -1 when absent or needle is null; flag 4 ignores
  // case, flag 2 counts only an occurrence that ends the text.
  int64_t find(const char16_t *needle, int flags) const;
  // For each entry of list in list order, its first case-insensitive occurrence at or after start; returns the
  // first such index found (of the earliest entry that occurs, not the earliest position), -1 when none occurs.
  int64_t findAnyNoCaseFrom(const char16_t *const *list, uint64_t start) const;
  // Index of the last occurrence of unit; -1 when absent or the text is empty.
  int64_t findLastChar(char16_t unit) const;
  // True when the text ends with ending (case-sensitive); false for null.
  bool endsWith(const char16_t *ending) const;
  // endsWith ignoring case.
  bool endsWithNoCase(const char16_t *ending) const;
  // True when the text begins, exact case, with the structured-data vocabulary's base URL (http or https form).
  bool isSchemaOrgUrl() const;
  // True when the text holds a '.' and ends, ignoring case, with .jpg .jpeg .gif .pdf .png .exe .htm or .html.
  bool looksLikeFileName() const;
  // True when the text equals an entry of list ignoring case; false for a null or empty list or an empty text.
  bool isInListNoCase(const char16_t *const *list) const;
  // True when an entry of list occurs in the text ignoring case.
  bool containsAnyNoCase(const char16_t *const *list) const;
  // True when the text without leading and trailing white space equals text ignoring case (null reads as empty).
  bool equalsNoCaseTrimmed(const char16_t *text) const;
  // True at the first of these tests that holds: flag 1 the first unit is HTML white space, flag 2 the last unit
  // is, flag 4 the text holds a space (32), flag 8 the text holds white space. False for an empty text.
  bool hasWhiteSpace(int flags) const;
  // kind 1: the first unit is HTML white space; 2: the last unit is; 3: the text holds a space (32); 4: the text
  // holds HTML white space; 5: HTML white space stands between two units that are not (inside the text, not only at
  // its ends). False for other kinds and an empty text.
  bool checkWhiteSpace(int kind) const;
  // True when the text holds one of A to Z.
  bool hasUpperCase() const;
  // True when the text holds unit a or unit b.
  bool containsEitherChar(char16_t a, char16_t b) const;
  // True when the text holds a double quote, '&', '<' or '>'.
  bool needsHtmlEscape() const;
  // Matches the text against a pattern with an optional '*' at its start and at its end (patternLength 0 or
  // negative: measured). A null or empty pattern matches only an empty text; "*" and "**" match every text; "*x"
  // asks for a text ending with x, "x*" for one beginning with it, "*x*" and (without flag 2) "x" for one holding
  // it; with flag 2 "x" asks for equality. Flag 1 makes the comparisons case-sensitive.
  bool matchPattern(const char16_t *pattern, int64_t patternLength, int flags) const;
  // True when the regular expression in pattern matches somewhere in the text with a match that is not empty.
  // A pattern that does not compile raises Exception with the compiler's message.
  bool matchesRegex(const StrStore &pattern) const;
  // True when the regular expression matches somewhere in the text (an empty match counts). Flags: 1 ignore case,
  // 2 multi-line (^ and $ at line breaks), 4 single-line (. matches line breaks). A bad pattern raises as above.
  bool matchesRegexEx(const StrStore &pattern, uint64_t flags) const;

  // --- number, value-syntax and charset utilities ---
  // (the scanners and integer readers: base/value_syntax.h; the charset table: base/charsets.h)

  // Reads a list written as "1," then the count n and n values, every number followed by a comma (white space
  // allowed before each number, nothing after the last comma). list is emptied first. Returns n, or -1 for an empty
  // text or any deviation (list then holds the values read so far).
  int64_t parseIntList(IntStore &list) const;
  // Reads numbers separated by commas and HTML white space into list (emptied first), up to the first unit that is
  // neither a digit nor a '-' before a digit. Returns the number read.
  int64_t parseIntListLoose(IntStore &list) const;
  // Sets the text to a size: below 1000 "%llu B"; else the size divided by 1024, and again while the quotient is
  // 1000 or more (up to GB), in single precision as "%.2f" with " KB", " MB" or " GB".
  StrStore &formatByteSize(uint64_t bytes);
  // Appends the location's line and column as "%lld:%lld" (base/location.h).
  StrStore &appendNumberPair(const struct Location &location);
  // Empties the string, then takes the run of letters, digits and '-' right behind the first "charset=" (any case)
  // of contentType (a quoted value gives an empty text). Nothing more for a null text or one without "charset=".
  StrStore &setCharsetFromContentType(const char16_t *contentType);
  // The text up to its first NUL in the code page (platform/codepage.h; characters it lacks become '?'), as a
  // terminated 8-bit text. An empty string gives a static empty text and leaves cache alone. Otherwise the result is
  // a C heap block that cache owns: a cached text equal to the new one is kept and returned, else the old block is
  // freed and cache takes the new one; the caller frees the last one with free(). Raises Exception
  // "StrStore::getStringA(): WideCharToMultiByte() failed" for an unknown code page.
  const char *getStringA(char *&cache, int32_t codePage) const;

  // --- encodings: base64, percent-encoding, escapes, binary writer ---
  // (free operations: base/text_encodings.h; the binary string writer: base/byte_writer.h)
  //
  // Errors are added to *errors (when errors is given) under code 2019052500 through ErrorInfo::addErrorText.

  // With flags bit 1 and a text that holds HTML white space: checks a copy without its white space (collapseSpaces
  // with flag 2) with flags bit 2 added; else checks the text itself (checkBase64). Returns whether it is base64.
  bool isValidBase64(ErrorInfo **errors, int flags) const;
  // True for base64: a length that is a multiple of 4, alphabet units, then at most a final "=" or "==" (an empty
  // text is valid). A wrong length adds "base64 string length is N but it must be a multiple of 4" (flags bit 2:
  // "base64 string length (excluding whitespace) is N ..."); any other fault adds "invalid base64 string".
  bool checkBase64(ErrorInfo **errors, int flags) const;
  // Decodes percent escapes in place. Flags: 1 a '+' is no escape (otherwise it decodes to a blank); 2 answer the
  // number of escapes decoded; 4 strict: a '%' without two hexadecimal digits or a unit above U+00FF fails; 8 every
  // decoded byte must be a base64 unit ('=' included), 16 (with 8) or HTML white space. The bytes of each run of
  // escapes are read as UTF-8 (invalid sequences become U+FFFD); every other unit stays as it is. A failure leaves
  // the text unchanged and answers 0. Otherwise: with flag 2 the number decoded; else with flag 4 1; else 1 only
  // when nothing was decoded.
  int64_t urlDecode(int flags);
  // The number of '%' not followed by two hexadecimal digits.
  int64_t countBadPercentEscapes() const;
  // Sets the text to the percent-encoded UTF-8 form of text: A-Z a-z 0-9 - . _ ~ stay, a blank becomes '+' (with
  // flags bit 1 "%20"), every other byte '%' and two upper-case hexadecimal digits. A null or empty text empties it.
  StrStore &urlEncode(const char16_t *text, int flags);
  // Decodes style-sheet escapes in place: a backslash before LF, FF, CR or the end stays a backslash; a backslash
  // and 1 to 6 hexadecimal digits (and one white-space unit after them) give that code point (appendCodePoint); a
  // backslash before any other unit gives that unit.
  void unescapeBackslashes();
  // Decodes script-string escapes in place: with flag 0 a backslash before '"', '\'', '\\', a, b, f, n, r or t
  // gives the unit of escapeLetterValue; with flag 1 only "\\" and "\'" are decoded. Any other backslash stays with
  // the unit after it; a final backslash stays. The text is rebuilt only when an escape was found.
  void decodeEscapes(int flag);
  // Appends text (null: an empty text) as a double-quoted literal: TAB, LF, CR, '"' and '\\' are written as \t,
  // \n, \r, \" and \\; every other unit is copied as it is.
  StrStore &appendJsonString(const char16_t *text);
  // Replaces the text by its protected form (platform/data_protect.h): a text that only this user's protection key
  // turns back. An empty text stays empty. False, with the text unchanged, when the protection is not available.
  bool scrambleText();
  // Turns a protected text (scrambleText) back into the original. An empty text stays empty. False, with the text
  // unchanged, for a text that is not a protected text or does not open with this user's key.
  bool unscramble();

  // --- character references, escapes and name characters ---
  // (free operations: base/char_refs.h; the table of named references: base/char_tables.h)

  // Replaces every character reference of the text (an '&' that starts one by isBareAmpersand) by its characters;
  // a reference that cannot be decoded stays as written. Flags: 8 a named reference to U+00A0 gives a space; 0x20
  // only quot, amp, apos, lt and gt are decoded; 2 the result is the number not decoded; 0x10 (without 2) the
  // number decoded. Without counting flags the result is 0, or 1 when the text holds no reference at all.
  int64_t decodeEntities(uint32_t flags);
  // Decodes the reference that begins at text (behind its '&') and ends at the ';' behind its run of ASCII letters,
  // digits and '#' (the text is read no further than the first other unit), and appends
  // its characters: '#' and decimal digits, "#x" or "#X" and hexadecimal digits (a value of at least 1), or a name
  // of the named-reference table. Flags: 1 only the names quot, amp, apos, lt and gt; 8 a named reference to U+00A0
  // gives a space; 0x40 refuses a numeric reference to a forbidden control (isForbiddenReferenceControl), a
  // noncharacter or a code point that is not assigned, and then sets *invalid (when given); 0x80 refuses "#X".
  // Returns whether it appended; then *length (when given) is the number of units from text through the ';'.
  bool decodeEntity(const char16_t *text, uint64_t *length, uint32_t flags, bool *invalid = nullptr);
  // Turns "&amp;" (flag 1), "&lt;" (flag 2), "&gt;" (flag 4) and "&quot;" (flag 8) of source back into their
  // characters, case-sensitive, replacing all of one kind before the next in that order. Flag 0x10: the target is
  // a new string (operator new) stored into *holder, owned by the caller; the pointer held before is not freed.
  // Otherwise *holder is the target and receives the source's text. Returns the target (null for a null holder or,
  // without 0x10, a null target).
  static StrStore *decodeBasicEntities(StrStore **holder, const StrStore &source, uint32_t flags);
  // The replacement text of the named reference name (without ';') into *text (when given); with flag 8 a text of
  // U+00A0 becomes a space. Returns whether the name is known.
  static bool lookupEntity(const StrStore &name, const char16_t **text, uint32_t flags);

  // Sets the string to source with '&' written as "&amp;", '<' as "&lt;" (unless flag 2 without flag 8), '>' as
  // "&gt;" (unless flag 2), '"' as "&quot;" (unless flag 4) and, with flag 0x10 and without flag 4, '\'' as "&#39;"
  // ("&apos;" with flag 0x20). *count (when given) receives the number of replacements.
  StrStore &htmlEscape(const StrStore &source, int64_t *count, uint32_t flags);
  // Sets the string to source with every unit written as a numeric reference "&#" decimal ";" ("&#x" lower-case
  // hexadecimal ";" with flag 2); a surrogate pair gives one reference for its code point; flag 1 keeps units below
  // 128 as they are. The string keeps a capacity of at least 2048 units. *count (when given) receives the number of
  // references written.
  StrStore &encodeNumericReferences(const StrStore &source, int64_t *count, uint32_t flags);
  // Appends one code point: nothing for 0, U+FFFD for a surrogate or a value above U+10FFFF, a surrogate pair above
  // U+FFFF.
  StrStore &appendCodePoint(uint32_t codePoint);
  // Writes backslash escapes into the text: backslash as two backslashes, U+0008, FF, LF, CR and TAB as \b, \f, \n,
  // \r and \t; mode 1 also BEL as \a; mode 0 also '"' and '/' as \" and \/. Other units stay as they are.
  StrStore &addEscapes(int mode);

  // --- encoding checks and Unicode helpers ---
  // (the free helpers: base/unicode_helpers.h and base/encoding_check.h)

  // Replaces by '?' every unit of the Basic Multilingual Plane that is not an assigned code point
  // (isAssignedCodePoint: this also covers the controls other than TAB, LF, FF and CR, private use and the
  // noncharacters) and every lone surrogate; a valid surrogate pair is kept as it is. Returns the number of units
  // replaced, also written to *count (when given).
  int64_t replaceUnassignedCodePoints(int64_t *count);
  // Replaces the text, a host name, by its ASCII form (platform/idn.h, toAscii; with strict the STD3 rules apply).
  // False, with the text unchanged, when the conversion fails or its result is longer than 1024 units.
  bool toAsciiHostName(bool strict);
  // Converts count units of text (-1: to the terminator) to the code page (platform/codepage.h; a character the
  // code page cannot hold becomes '?') into *buffer, followed by a 0 byte. A missing buffer, or one whose *capacity
  // is below the needed size + 2 bytes, is freed and replaced by one of needed + 2 bytes (flag 1) or needed + 1026
  // bytes from the C heap, and *capacity is updated. Returns the number of bytes converted (without the 0 byte); -4
  // for a negative code page, -1 for a null text or a null buffer or capacity pointer, -2 for a code page without
  // conversion. Raises EOutOfMemoryError "StrStore::convertWideCharToMultiByte()".
  static int64_t convertWideCharToMultiByte(const char16_t *text, char **buffer, int32_t codePage, uint64_t *capacity,
                                            int64_t count, uint32_t flags);
  // wideToUtf8Buffer (base/unicode_helpers.h) over the text and its length.
  int64_t toUtf8Buffer(char **buffer, uint64_t *capacity, uint32_t flags) const;

  // --- path operations ---
  // (resolving, normalising and the free questions on path texts: base/path_ops.h; the URL segment and fragment
  // setters are under "path and URL operations" above)

  // Removes the last segment of a path (mode 1: separated by '\', mode 2: by '/'): the text is trimmed, a final
  // separator goes, and the text is cut at its last separator. Returns 1 when a segment was removed; 0 when none
  // could be (an empty text, no separator, or the last separator is the second unit of the text's first doubled
  // separator, the root of "scheme://host" or of a network path); -1 for a mode without bit 1 or 2.
  int64_t removeLastPathSegment(int mode);
  // Unless the text begins with "http:" or "https:" (ignoring case), replaces it by its full path (fs::fullPathName,
  // platform/full_path.h) when that differs. Returns whether the text changed; false also when the full path cannot
  // be had (the text is unchanged then).
  bool makeFullPath();
  // As makeFullPath, with the file looked up along the search path (fs::searchFileOnPath).
  bool searchPathFile();
  // The text becomes "file:///" and the text with every '\' turned into '/' (an empty text: "file:///"). A local
  // path of this system ("/home/...") gets its file address (fileUrlFromPath, base/file_url.h) instead.
  StrStore &toFileUrl();
  // For a text that begins with "file:/" (ignoring case): "file:" and all slashes after it go and the other '/'
  // become '\' ("file:///C:/a/b" gives "C:\a\b", "file://server/share" gives "server\share"); an address of a local
  // path of this system (pathFromFileUrl gives a path beginning with '/') gives that path. Returns true; false and
  // no change for other texts.
  bool fileUrlToPath();
  // This string becomes the part of path after its last '/' or ':' (urlMode) or its last '\' or ':'; returns true.
  // Without any of them the whole path and false; a null path empties the string (false).
  bool setToFileName(const char16_t *path, bool urlMode);
  // The string is emptied, then takes from url: flag 1 the host of an FTP URL (after an optional "ftp://", ignoring
  // case, and after the first '@', up to the first '/' or ':'); else flag 32 the text after the last '/' (nothing
  // without '/'); else flag 16 the text between the first "//" and the last '/' (nothing when either is missing).
  StrStore &setFtpPart(const char16_t *url, int flags);
  // With flag 1: the host of a URL of the scheme, after "gopher:" ("mms:", "rtsp:", "telnet:") when present
  // (ignoring case) and any slashes, up to the first '/' or ':'. Without flag 1 the string is only emptied.
  StrStore &setGopherHost(const char16_t *url, int flags);
  StrStore &setMmsHost(const char16_t *url, int flags);
  StrStore &setRtspHost(const char16_t *url, int flags);
  StrStore &setTelnetHost(const char16_t *url, int flags);
  // Sets the text to url (null: empty) cut at its first '?'.
  StrStore &setStringCutAtQuery(const char16_t *url);
  // When the last '?' comes after the last '/' (or there is no '/'), cuts the text at that '?'. Returns whether it
  // did.
  bool removeQuery();
  // Appends extension when the last segment (after the last '\'; '/' does not count) has no '.'; an empty text stays
  // empty. Returns whether it appended.
  bool setDefaultExtension(const char16_t *extension);
  // Cuts the text at its last '\' (flag 1 removes the backslash too, else it stays). Returns whether there was one.
  bool cutAtLastBackslash(int flags);

  // --- editing and word utilities ---
  // (the free word and token functions: base/word_utils.h; "blank" is the space unit 32)

  // Appends text, first one blank when this string is not empty, does not end with a blank and text does not begin
  // with one. An empty (or null) text appends nothing.
  StrStore &appendWord(const char16_t *text);
  StrStore &appendWord(const StrStore &text);
  // Appends other, first unit (unless 0) and a blank when this string is not empty. Nothing for an empty other.
  StrStore &appendWithSeparator(char16_t unit, const StrStore &other);
  // Appends other, first ", " when this string is not empty and does not end with ", ". Nothing for an empty other.
  StrStore &appendCommaSeparated(const StrStore &other);
  // Puts text in front, in a new block holding both texts and 32 spare units. Nothing for a null or empty text.
  StrStore &prepend(const char16_t *text);
  // As prepend, with one blank between the texts when this string is not empty, does not begin with HTML white
  // space and text does not end with HTML white space. Nothing for a null or empty text.
  StrStore &prependWord(const char16_t *text);

  // Cuts the text at the first occurrence of unit; returns its index, -1 (no change) when absent.
  int64_t cutAtChar(char16_t unit);
  // As cutAtChar; flag 1 first passes over leading repeats of unit (the search starts behind them), flag 2 keeps the
  // unit (the cut falls behind it). Returns the unit's index in the whole text; -1 when absent or for unit 0.
  int64_t cutAtCharEx(char16_t unit, int flags);
  // When the text ends with the suffix ignoring case (a suffix of at least one unit), removes it and returns its
  // length; else 0. The counted form takes length units of suffix (-1: measured).
  int64_t removeSuffixNoCase(const char16_t *suffix);
  int64_t removeSuffixNoCase(const StrStore &suffix);
  int64_t removeSuffixNoCase(const char16_t *suffix, int64_t length);
  // Removes the units from first up to, not including, end (-1 or beyond the length: to the end). False (no change)
  // when first is beyond the length or end is below first; true without change when first is the length or end.
  bool eraseRange(uint64_t first, int64_t end);
  // This string becomes the units first..last (inclusive; -1: to the end) of source, which may be this string
  // (getRange).
  StrStore &setSubstring(const StrStore &source, uint64_t first, int64_t last);
  // This string becomes text up to, not including, its first CR or LF.
  StrStore &setFirstLine(const char16_t *text);
  // This string becomes the part of text before its first '('; empty for a text without '('.
  StrStore &initBeforeParen(const char16_t *text);
  // Finds startMarker (flag 1: ignoring case), then endMarker after it (case-sensitive); out becomes the units
  // between them. Returns whether both were found; out is empty otherwise.
  bool extractBetween(StrStore &out, const StrStore &startMarker, const StrStore &endMarker, int flags) const;
  // Removes one leading quote (' or ") and one trailing quote, which need not match; at least one must be there. A
  // text of one quote becomes empty. Returns whether the text changed.
  bool unquote();
  // Removes the enclosing quotes when the text has two units or more and begins and ends with the same quote unit
  // (removeQuotes). Returns whether it did.
  bool unquoteMatching();
  // Turns upper-case letters to lower case and lower-case ones to upper case; returns the number changed.
  int64_t swapCase();
  // Lower-cases the text (u16::toLower); returns the number of units that were upper case (u16::isUpper).
  int64_t toLowerCounting();
  // Upper-cases the text (u16::toUpper); returns the number of units that were lower case (u16::isLower).
  int64_t toUpperCounting();
  // Overwrites every unit of the block with random values (a generator seeded once per process), then frees it:
  // the string is empty without block. For texts that held secrets.
  void wipe();

  // This string becomes the first word of source without its surrounding white space: up to white space; flag 2
  // lets a double quote open a part in which blanks do not end the word, the next double quote closing it and the
  // word. Flag 4 reduces a word that begins with a double quote to the text between it and the next one. Flag 1
  // leaves in source the rest behind the word; without it source is not changed.
  StrStore &splitFirstWord(StrStore &source, int flags);
  // Finds keyword ignoring case, passes the rest of that word and the white space after it, and sets out to the
  // value there: a double-quoted value without its quotes, else the run up to white space. Returns whether the
  // keyword was found (out is empty otherwise).
  bool valueAfterKeywordNoCase(StrStore &out, const char16_t *keyword) const;
  // Removes an option from a text of names and values: the first occurrence of name (ignoring case, anywhere; a
  // double quote right before it goes too), the rest of its token and the white space after it, then (without flag
  // 1) the value: a double-quoted value through its closing quote, else up to white space; when nothing or white
  // space stands before the option, the white space after the removed part goes as well. Returns 2 when removed, 1
  // when name was not found.
  int removeOption(const char16_t *name, int flags);
  // Removes the option (removeOption, flags 0); returns 1 when value and defaultValue are both true, 2 when both are
  // false; otherwise appends a blank (when the text is not empty), name and " 1" or " 0" by value, and returns 3.
  int setOptionFlag(const char16_t *name, bool value, bool defaultValue);
  // Writes the text and a line end to standard output and flushes it (diagnostics).
  void printLine() const;
  // Writes the text and a line feed to standard error (diagnostics).
  void printLineNoFlush() const;

  // --- URL parts, domain names and file addresses ---
  // (the URL record and its parser: base/url_record.h; domain names and address links: base/domain_names.h; the
  // path and file-address mapping: base/file_url.h)

  // Appends host (append false: the text becomes host): a host that is an IPv6 address, with or without brackets,
  // in its serialized form in brackets ("[0:0:1::1]"); any other host as it is.
  StrStore &appendHost(const StrStore &host, bool append);
  // Appends '%' and the byte as two upper-case hexadecimal digits.
  StrStore &appendPercentByte(uint8_t byte);
  // True when the text begins, ignoring case, with one of the schemes http, https, ftp, file, gopher, ws and wss
  // followed by ':'.
  bool hasRelativeSchemePrefix() const;
  // True when other is not null and has the same length and the same units.
  bool equalsExactly(const StrStore *other) const;
  // Replaces a file address by the path it names (pathFromFileUrl). False, with the text unchanged, when the text
  // is not a file address that names a path.
  bool convertFileUrlToPath();
  // Sets the text to the file address of path (fileUrlFromPath); a text that already is an address is copied. False
  // with an empty text for a null path, a path without file address or a result that is too long.
  bool setFileUrlFromPath(const char16_t *path);

  // --- pointer texts for error messages ---

  // Appends "ptr:" and the pointer's value in decimal, or "ptr:nullptr" for null.
  StrStore &appendPointerText(const char16_t *pointer);

private:
  // Resizes the block to exactly n units (n > 0), keeping the text that fits. Raises EOutOfMemoryError with the
  // given message and leaves the string as it was on failure.
  void resizeBlock(size_t n, const char16_t *failure);
  // As resizeBlock, but a failure leaves the string empty without storage before raising.
  void resizeBlockOrEmpty(size_t n, const char16_t *failure);
  // Applies the shrink rule for a new text of n units that needs no growth.
  void shrinkForShortText(size_t n);
  bool insideOwnText(const char16_t *p) const { return capacity && p >= string && p <= string + length; }
  bool isLazy() const { return string == lazyText; }
  // The block to resize or free: null for a string without one.
  char16_t *ownedBlock() const { return capacity ? string : nullptr; }
  // The capacity an append that needs newLength + 1 units grows to.
  size_t growthTarget(uint64_t newLength) const;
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
