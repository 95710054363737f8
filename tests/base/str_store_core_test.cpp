// The string's layout rules: capacities, growth, shrinking and failures are relied on by every other type.
#include "base/exception.h"
#include "base/str_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Pins the storage rules of StrStore by exact numbers: which capacity each way of building,
// copying, growing and shrinking a string produces. Capacity counts units including the
// terminator, and a string without a block either has a null pointer or points to the shared empty
// text while its block waits. Other tests pass a string parts of its own text, where the source
// may move or be overwritten during the call. The last ones make allocations fail and check what
// is left of the string.
std::u16string text(const StrStore &s) { return std::u16string(s.view()); }


TEST(StrStoreCore, ConstructorsChooseTheirCapacity) {
  struct Case {
    const char *name;
    // The strings are built directly in the table, with no copy in between. A copy would spoil the
    // check, since copying "abc" from a block of 32 gives a capacity of 4.
    StrStore s;
    std::u16string text;
    uint64_t capacity;
    // False both for a null pointer and for a string whose block is still waiting.
    bool block;
  };
  const char16_t longText[] = u"0123456789012345678901234567890123456789"; // 40 units
  const char16_t range[] = u"abc\0ef";
  // Without the exact flag a short text gets 32 units and a longer one its length plus terminator,
  // so 40 units give 41. Range ends are inclusive: the range with a NUL spans six units and gets a
  // capacity of 7, although its text stops after three. A given size is a minimum: 2 is raised to
  // 4 for "abc", and 0 to 1 for the terminator.
  Case cases[] = {
      {"default", StrStore(), u"", 0, false},
      {"int,size_t 0", StrStore(0, size_t{0}), u"", 0, false},
      {"int,size_t 10", StrStore(0, size_t{10}), u"", 10, true},
      {"text", StrStore(u"abc"), u"abc", 32, true},
      {"null text", StrStore(static_cast<const char16_t *>(nullptr)), u"", 0, false},
      {"long text", StrStore(longText), longText, 41, true},
      {"exact", StrStore(u"abc", StrStore::exact), u"abc", 4, true},
      {"range", StrStore(range, range + 1, StrStore::none), u"ab", 32, true},
      {"range one", StrStore(range, range, StrStore::exact), u"a", 2, true},
      {"range reversed", StrStore(range + 1, range, StrStore::none), u"", 0, false},
      {"range with NUL", StrStore(range, range + 5, StrStore::exact), u"abc", 7, true},
      {"range null start", StrStore(static_cast<const char16_t *>(nullptr), range, StrStore::none), u"", 0, false},
      {"size,text fits", StrStore(size_t{10}, u"abc"), u"abc", 10, true},
      {"size,text too long", StrStore(size_t{2}, u"abc"), u"abc", 4, true},
      {"size 0,empty", StrStore(size_t{0}, u""), u"", 1, true},
      {"u16string", StrStore(std::u16string(u"xyz")), u"xyz", 4, true},
      {"unit", StrStore(u'q'), u"q", 32, true},
      {"int32", StrStore(int32_t{-42}), u"-42", 32, true},
      {"uint32", StrStore(uint32_t{4000000000u}), u"4000000000", 32, true},
      {"int64", StrStore(int64_t{-9000000000LL}), u"-9000000000", 32, true},
      {"uint64", StrStore(uint64_t{18446744073709551615ULL}), u"18446744073709551615", 32, true},
      {"double", StrStore(1.5), u"1.500000", 32, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text(c.s), c.text);
    EXPECT_EQ(c.s.length, c.text.size());
    EXPECT_EQ(c.s.capacity, c.capacity);
    EXPECT_EQ(c.s.hasBlock(), c.block);
    if (c.s.string) {
      EXPECT_EQ(c.s.string[c.s.length], 0);
    }
  }
}

// An empty string allocates nothing; its block of 32 units is taken when text arrives, and from then on every
// capacity is the one a block of 32 made by the constructor would have given.
TEST(StrStoreCore, EmptyStringsTakeTheirBlockWhenTextArrives) {
  struct Case {
    const char *name;
    // A plain function pointer is enough because the lambdas capture nothing. That is also why the
    // long text below is static.
    void (*grow)(StrStore &);
    std::u16string text;
    uint64_t capacity;
  };
  static const std::u16string kLong(40, u'y');
  // 31 units and the terminator just fill the block of 32. With 32 units the block must grow, to
  // the new length plus a slack of 65, which is 97. The length given to setStringLength() includes
  // the terminator, so 4 yields three units. Assigning from a tight string still takes the full
  // 32.
  const Case cases[] = {
      {"appendChar", [](StrStore &s) { s.appendChar(u'x'); }, u"x", 32},
      {"append 31", [](StrStore &s) { s.appendRepeated(u'x', 31); }, std::u16string(31, u'x'), 32},
      {"append 32", [](StrStore &s) { s.appendRepeated(u'x', 32); }, std::u16string(32, u'x'), 32 + 65},
      {"setString", [](StrStore &s) { s.setString(u"abc"); }, u"abc", 32},
      {"setString long", [](StrStore &s) { s.setString(kLong.c_str()); }, kLong, 41},
      {"reserve", [](StrStore &s) { s.reserve(10); }, u"", 32},
      {"reserve large", [](StrStore &s) { s.reserve(100); }, u"", 100},
      {"setStringLength", [](StrStore &s) { s.setStringLength(4, u"z"); }, u"zzz", 32},
      {"copy assignment", [](StrStore &s) { const StrStore ab(u"ab", StrStore::exact); s = ab; }, u"ab", 32},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Four ways to make an empty string, from no argument, an empty literal, a NUL unit and a null
    // source, must all start in the same waiting state.
    for (int maker = 0; maker < 4; ++maker) {
      StrStore s = maker == 0   ? StrStore()
                   : maker == 1 ? StrStore(u"")
                   : maker == 2 ? StrStore(u'\0')
                                : StrStore(static_cast<const StrStore *>(nullptr), StrStore::none);
      EXPECT_FALSE(s.hasBlock());
      EXPECT_EQ(s.string, StrStore::lazyText); // reads as an empty, terminated text
      // The shared empty text belongs to no string, so it is not counted as memory in use.
      EXPECT_EQ(s.memoryUsed(), sizeof(StrStore));
      c.grow(s);
      EXPECT_EQ(text(s), c.text);
      EXPECT_EQ(s.capacity, c.capacity);
    }
  }
  StrStore waiting;
  EXPECT_EQ(StrStore(&waiting, StrStore::none).string, StrStore::lazyText); // a waiting block is copied as waiting
  EXPECT_EQ(StrStore(waiting).string, nullptr);                             // as every empty copy: no block

  // Setting or clearing an empty text keeps the block waiting; shrinking drops it.
  StrStore s;
  s.setString(u"");
  // The count of 0 makes this an empty text too, although the pointer leads to "abc".
  s.setStringAndStringLength(u"abc", 0);
  s.clear();
  s.append(u"");
  EXPECT_FALSE(s.hasBlock());
  // Shrinking moves the string from the waiting state to a null pointer, and the two grow
  // differently: one appended unit would have given 32 before and gives 2 now.
  s.shrinkToFit();
  EXPECT_EQ(s.string, nullptr);
  s.appendChar(u'x'); // a string without waiting block grows exactly
  EXPECT_EQ(s.capacity, 2u);
}

TEST(StrStoreCore, CopiesAndMoves) {
  StrStore empty;
  StrStore copyOfEmpty(empty);
  EXPECT_EQ(copyOfEmpty.string, nullptr);
  // Capacity 0 grows exactly.
  copyOfEmpty.appendChar(u'x');
  EXPECT_EQ(copyOfEmpty.capacity, 2u);

  StrStore small(u"abc"); // capacity 32 is above twice the length: the copy is tight
  EXPECT_EQ(StrStore(small).capacity, 4u);
  StrStore full(0, 5);
  full.setString(u"abc"); // capacity 5 is not above 6: the copy keeps it
  EXPECT_EQ(StrStore(full).capacity, 5u);

  // The exact flag gives a tight block, while none applies the same minimum of 32 as building from
  // a text. For a null source the flag decides as well: with none a block waits, without a flag
  // there is no storage.
  EXPECT_EQ(StrStore(&small, StrStore::exact).capacity, 4u);
  EXPECT_EQ(StrStore(&small, StrStore::none).capacity, 32u);
  EXPECT_EQ(StrStore(static_cast<const StrStore *>(nullptr), StrStore::none).string, StrStore::lazyText);
  EXPECT_EQ(StrStore(static_cast<const StrStore *>(nullptr)).string, nullptr);
  EXPECT_EQ(StrStore(&small).capacity, 4u);

  // The source must give up both its pointer and its length, otherwise two strings would own and
  // free the same block.
  StrStore moved(std::move(small));
  EXPECT_EQ(text(moved), u"abc");
  EXPECT_EQ(small.string, nullptr);
  EXPECT_EQ(small.length, 0u);

  StrStore target(u"a much longer text than abc");
  uint64_t cap = target.capacity;
  // Assignment reuses a block that is large enough, so its capacity stays that of the old, longer
  // text and does not follow the source.
  target = moved; // fits: copied in place
  EXPECT_EQ(text(target), u"abc");
  EXPECT_EQ(target.capacity, cap);
  // Assigning a string to itself must not clear or free the text before it is read.
  target = target;
  EXPECT_EQ(text(target), u"abc");
}

TEST(StrStoreCore, AppendGrowsByTheSlackOfTheOldLength) {
  struct Case {
    size_t oldLength;
    // The rows sit on both sides of the steps: the slack goes from 65 at an old length of 100 to
    // 201 at 101, and from 201 at 1000 to 1001 at 1001. For 101 the new length 102 plus 201 makes
    // 303.
    uint64_t expectedCapacity;
  };
  // Appending one unit to a full block: new length + slack(old length).
  Case cases[] = {{100, 101 + 65}, {101, 102 + 201}, {1000, 1001 + 201}, {1001, 1002 + 1001},
                  {10001, 10002 + 10001}, {100001, 100002 + 100001}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.oldLength);
    // One unit more than the text leaves room for the terminator only, so the next unit has to
    // grow the block.
    StrStore s(0, c.oldLength + 1);
    s.appendRepeated(u'a', static_cast<int64_t>(c.oldLength));
    // Filling must not have grown the block already, or the capacity checked below would come from
    // a different old length.
    ASSERT_EQ(s.capacity, c.oldLength + 1);
    s.append(u"b", 1);
    EXPECT_EQ(s.capacity, c.expectedCapacity);
    EXPECT_EQ(s.length, c.oldLength + 1);
    EXPECT_EQ(s.string[s.length - 1], u'b');
  }
}

TEST(StrStoreCore, AppendCountsAndNuls) {
  StrStore s(u"x");
  s.append(u"\0abcd", 5);
  EXPECT_EQ(text(s), u"x"); // first unit 0: nothing, whatever the count
  const char16_t withNuls[] = {u'a', u'b', 0, 0};
  // With true as the third argument the copy stops at the first NUL, so only two of the four units
  // arrive.
  s.append(withNuls, 4, true);
  EXPECT_EQ(text(s), u"xab");
  // Here three units are taken, the last of them a NUL. The length goes from 3 to 6, and the unit
  // at index 5 is data, not the terminator.
  s.append(withNuls, 3, false); // NULs inside the count are kept
  EXPECT_EQ(s.length, 6u);
  EXPECT_EQ(s.string[5], 0);
  StrStore t(u"q");
  // Each call in this chain must do nothing and still return the string. A negative count means
  // none for appendRepeated(), while for append() below -1 means measure.
  t.append(u"abc", 0).append(nullptr, 3).appendText(nullptr).appendChar(0).appendRepeated(u'z', -1);
  EXPECT_EQ(text(t), u"q");
  t.append(u"abc", -1).appendChars(u"defg", 2).appendRepeated(u'z', 3);
  EXPECT_EQ(text(t), u"qabcdezzz");
}

// Appends and sets of every short length, in a block with room and in one that must grow, read back unit for unit:
// each unit of the source and nothing past it, the terminator right behind.
TEST(StrStoreCore, ShortRunsAreCopiedWhole) {
  // All units differ and there are more of them than the longest run, so a copy that goes too far
  // or shifts by one shows up as a wrong letter.
  const std::u16string source = u"ABCDEFGHIJKLMNOPQRSTU";
  for (size_t before = 0; before <= 9; ++before) {
    for (size_t n = 1; n <= 18; ++n) {
      SCOPED_TRACE(std::to_string(before) + " + " + std::to_string(n));
      const std::u16string start = std::u16string(u"0123456789").substr(0, before);
      const std::u16string expected = start + source.substr(0, n);
      // 64 units hold even the longest case, 9 + 18 and the terminator, so this string never has
      // to grow.
      StrStore roomy(0, 64);
      roomy.setString(start.c_str());
      roomy.appendChars(source.c_str(), n);
      EXPECT_EQ(text(roomy), expected);
      EXPECT_EQ(roomy.string[roomy.length], 0);
      StrStore tight(start); // room for its own units only
      const StrStore part(source.substr(0, n));
      tight.appendStore(part);
      EXPECT_EQ(text(tight), expected);
      StrStore set;
      set.setStringAndStringLength(source.c_str(), static_cast<int64_t>(n));
      EXPECT_EQ(text(set), source.substr(0, n));
    }
  }
}

TEST(StrStoreCore, AppendOwnText) {
  StrStore s(u"abc");
  // The length to copy must be fixed before writing starts, because the text being read grows
  // during the append.
  s.appendStore(s);
  EXPECT_EQ(text(s), u"abcabc");
  s.append(s.string + 4, 1); // from there to the terminator, whatever the count
  EXPECT_EQ(text(s), u"abcabcbc");
  // A self-append that must grow the block reads its source from the moved block.
  StrStore big(0, 9);
  // Eight units and the terminator fill the block of 9 completely, which forces the move. A source
  // pointer kept from before it would point into the old block.
  big.setString(u"12345678");
  big.append(big.string, -1);
  EXPECT_EQ(text(big), u"1234567812345678");
}

TEST(StrStoreCore, PrependGrowsToTheExactLength) {
  struct Case {
    const char *name;
    // Held by value and changed by the loop, so each row prepends to its own string.
    StrStore start;
    std::u16string front;
    std::u16string expected;
    uint64_t capacity; // 0: not checked
  };
  const std::u16string longText(5000, u'x');
  // Unlike append, prepend adds no slack: two units before two units need 5 with the terminator,
  // and 5000 before two need 5003. An empty front changes nothing, not even the capacity.
  Case cases[] = {
      {"into a waiting block", StrStore(), u"ab", u"ab", StrStore::defaultCapacity},
      {"into a block of room", StrStore(0, size_t{10}), u"ab", u"ab", 10},
      {"before a text that fits", StrStore(10, std::u16string_view(u"cd")), u"ab", u"abcd", 10},
      {"before a text that must grow", StrStore(3, std::u16string_view(u"cd")), u"ab", u"abcd", 5},
      {"a long front", StrStore(3, std::u16string_view(u"cd")), longText, longText + u"cd", 5003},
      {"nothing", StrStore(3, std::u16string_view(u"cd")), u"", u"cd", 3},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.start.prependChars(c.front.data(), c.front.size());
    EXPECT_EQ(text(c.start), c.expected);
    EXPECT_EQ(c.start.string[c.start.length], u'\0');
    if (c.capacity) { EXPECT_EQ(c.start.capacity, c.capacity); }
  }
  // A front inside the string's own text is read before the block changes.
  StrStore own(0, size_t{6});
  own.setString(u"abcd");
  // Six units in all need a capacity of 7, so the block of 6 must grow while the front still
  // points into it. Moving the old text first would also overwrite the two units to be copied.
  own.prependChars(own.string + 2, 2);
  EXPECT_EQ(text(own), u"cdabcd");
}

// A block shrinks to 1024 units only when it is oversized and the new text is short. 4096 units
// count as oversized, 2048 do not.
TEST(StrStoreCore, ShrinkRule) {
  StrStore s = StrStore(0, size_t{4096});
  s.setString(u"a");
  EXPECT_EQ(s.capacity, 1024u);
  EXPECT_EQ(text(s), u"a");
  StrStore t = StrStore(0, size_t{2048});
  t.setString(u"a");
  EXPECT_EQ(t.capacity, 2048u);
  StrStore u = StrStore(0, size_t{4096});
  std::u16string text127(127, u'x');
  u.setString(text127.c_str()); // 127 units is not short: the block stays
  EXPECT_EQ(u.capacity, 4096u);
  StrStore r = StrStore(0, size_t{4096});
  const char16_t *range = u"hello";
  // The end is inclusive, so range + 4 takes all five letters. This setter follows the same
  // shrinking rule as setString().
  r.setStringRange(range, range + 4);
  EXPECT_EQ(r.capacity, 1024u);
  EXPECT_EQ(text(r), u"hello");
  StrStore a = StrStore(0, size_t{4096});
  a.reserve(10);
  a.append(u"x");
  EXPECT_EQ(a.capacity, 4096u); // reserve and append never shrink
  // 127 is short enough here, while setting a text of 127 units above was not: with its terminator
  // that text needs 128. The call also empties the string.
  a.unAllocate(127);
  EXPECT_EQ(a.capacity, 1024u);
  EXPECT_EQ(a.length, 0u);
}

TEST(StrStoreCore, SettersAndStorage) {
  StrStore s;
  // The number includes the terminator, so 1 leaves no units and 4 gives three. A length of 0
  // would not even hold the terminator and changes nothing.
  s.setStringLength(1, u"z");
  EXPECT_EQ(text(s), u"");
  s.setStringLength(4, u"z");
  EXPECT_EQ(text(s), u"zzz");
  s.setStringLength(0, u"y");
  EXPECT_EQ(text(s), u"zzz");

  StrStore five(u"12345");
  // The block of 32 already has room for 10 and stays. The request for 100 below replaces it by
  // one of exactly that size.
  five.clearAndReserve(10);
  EXPECT_EQ(text(five), u"");
  EXPECT_EQ(five.capacity, 32u);
  five.clearAndReserve(100);
  EXPECT_EQ(five.capacity, 100u);
  StrStore kept(u"12345");
  kept.reserve(100);
  EXPECT_EQ(text(kept), u"12345");
  EXPECT_EQ(kept.capacity, 100u);
  // Five units and the terminator remain of the 100. Once the text is empty, shrinking gives up
  // the block altogether and leaves a null pointer.
  kept.shrinkToFit();
  EXPECT_EQ(kept.capacity, 6u);
  kept.clear();
  kept.shrinkToFit();
  EXPECT_EQ(kept.string, nullptr);
  EXPECT_EQ(kept.memoryUsed(), sizeof(StrStore));

  StrStore own(u"hello world");
  own.setStringAndStringLength(own.string + 6, 3); // inside the own text: measured to the terminator
  EXPECT_EQ(text(own), u"world");
  // The string's whole text is set to itself, so it must not be cut off before it has been
  // measured and copied.
  own.setStringAndStringLength(own.string, -1);
  EXPECT_EQ(text(own), u"world");
  // Null empties the text whatever the count says, but the string keeps storage.
  own.setStringAndStringLength(nullptr, 4);
  EXPECT_EQ(text(own), u"");
  EXPECT_NE(own.string, nullptr);
  // Takes three units from the middle of a longer text, so the unit after the count need not be a
  // terminator.
  own.setStringAndStringLength_NoTerminatingNull(u"abcdef", 3);
  EXPECT_EQ(text(own), u"abc");
  // Source and target overlap in the same block: "bc" moves one place to the front, which calls
  // for a copy that tolerates overlap.
  own.setStringRange(own.string + 1, own.string + 2);
  EXPECT_EQ(text(own), u"bc");
  // One matching unit is removed per call. The second call finds b at the end, returns false and
  // changes nothing.
  EXPECT_TRUE(own.removeTrailingChar(u'c'));
  EXPECT_FALSE(own.removeTrailingChar(u'c'));
  EXPECT_EQ(text(own), u"b");

  // The string takes over this block and frees it later, so it has to come from malloc() and is
  // not freed here. Three units are announced, and the capacity becomes 4 to include the
  // terminator.
  char16_t *block = static_cast<char16_t *>(std::malloc(4 * sizeof(char16_t)));
  std::memcpy(block, u"xyz", 4 * sizeof(char16_t));
  own.adoptBuffer(block, 3);
  EXPECT_EQ(text(own), u"xyz");
  EXPECT_EQ(own.capacity, 4u);
}

TEST(StrStoreCore, AppendWrappers) {
  StrStore s;
  s.appendInt(-7).appendChar(u' ').appendUnsigned(7).appendChar(u' ').appendInt64(-8000000000LL);
  // appendHex4() pads to at least four upper-case digits but never cuts: 0xab gives 00AB, while
  // 0x12345 keeps its five digits.
  s.appendChar(u' ').appendUInt64(8000000000ULL).appendChar(u' ').appendHex4(0xab).appendChar(u' ');
  s.appendHex4(0x12345).appendChar(u' ').appendFormattedNumber(255, u"%llx").appendChar(u' ');
  s.appendUnicodeString(u"view");
  EXPECT_EQ(text(s), u"-7 7 -8000000000 8000000000 00AB 12345 ff view");

  struct Unquoted {
    const char16_t *source, *result;
  } unquoted[] = {{u"\"abc\"", u"abc"}, {u"\"abc", u"abc"}, {u"abc\"", u"abc\""}, {u"\"", u""}, {u"", u""}};
  for (const auto &c : unquoted) {
    StrStore t;
    t.appendUnquoted(StrStore(c.source));
    EXPECT_EQ(text(t), c.result) << std::string(c.source, c.source + 0);
  }

  StrStore e;
  // The text is the class name, a colon and a space, and the message.
  e.appendException(EOutOfMemoryError(u"StrStore::append()"));
  EXPECT_EQ(text(e), u"EOutOfMemoryError: StrStore::append()");
}

TEST(StrStoreCore, NumberAppendsMatchPrintf) {
  // Each value appended after a prefix, so that the digits land behind existing text and the block grows.
  const int64_t signedValues[] = {0,           1,          -1,         9,          10,        -10,
                                  99,          100,        -999999,    2147483647, -2147483648LL,
                                  4294967296LL, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
  for (int64_t value : signedValues) {
    StrStore s(u"n=");
    s.appendInt64(value);
    const std::string expected = "n=" + std::to_string(value);
    EXPECT_EQ(text(s), std::u16string(expected.begin(), expected.end())) << value;
    // Only values that fit 32 bits are passed to the narrower function, because the cast would
    // change the others. Both functions must then produce the same digits.
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
      StrStore t(u"n=");
      t.appendInt(static_cast<int32_t>(value));
      EXPECT_EQ(text(t), text(s)) << value;
    }
  }
  const uint64_t unsignedValues[] = {0, 7, 4294967295ULL, 9999999999999999999ULL, 10000000000000000000ULL,
                                     std::numeric_limits<uint64_t>::max()};
  // The two values around ten to the nineteenth have 19 and 20 digits and lie above the signed
  // range, so a detour through int64_t would print them as negative numbers.
  for (uint64_t value : unsignedValues) {
    StrStore s(u"n=");
    s.appendUInt64(value);
    const std::string expected = "n=" + std::to_string(value);
    EXPECT_EQ(text(s), std::u16string(expected.begin(), expected.end())) << value;
    if (value <= std::numeric_limits<uint32_t>::max()) {
      StrStore t(u"n=");
      t.appendUnsigned(static_cast<uint32_t>(value));
      EXPECT_EQ(text(t), text(s)) << value;
    }
  }
  // Padding applies below 0x1000, and from 0x10000 on the number simply gets longer. Zeros inside
  // a number must survive, as in A0B0C.
  const std::pair<uint32_t, const char16_t *> hex[] = {{0, u"0000"},         {0xF, u"000F"},      {0x1000, u"1000"},
                                                       {0xFFFF, u"FFFF"},    {0x10000, u"10000"}, {0xA0B0C, u"A0B0C"},
                                                       {0x80000000, u"80000000"}, {0xFFFFFFFF, u"FFFFFFFF"}};
  for (auto [value, expected] : hex) {
    StrStore s;
    s.appendHex4(value);
    EXPECT_EQ(text(s), expected) << value;
  }
  // Many appends to one string: each lands after the last, across block growth.
  StrStore many;
  std::string expected;
  // The steps run from -300 to 295, so the sign and the number of digits change along the way.
  for (int i = -300; i <= 300; i += 7) {
    many.appendInt(i).appendChar(u',');
    expected += std::to_string(i) + ",";
  }
  EXPECT_EQ(text(many), std::u16string(expected.begin(), expected.end()));
}

TEST(StrStoreCore, FailedAllocationsRaiseWithTheMemberSignature) {
  // At two bytes a unit this is 2 to the 63rd bytes. The product still fits size_t, so it cannot
  // wrap round to a small size, yet no allocation of that size can succeed.
  const size_t huge = size_t{1} << 62;
  StrStore s(u"keep");
  try {
    // The successful append first changes the text, so the check after the failure proves that the
    // latest state is kept, not the initial one.
    s.append(u"x", 1);
    s.setStringLength(huge);
    FAIL() << "no exception";
  } catch (const EOutOfMemoryError &e) {
    EXPECT_EQ(e.message(), u"StrStore::setStringLength()");
  }
  EXPECT_EQ(text(s), u"keepx"); // a failed growth leaves the string as it was

  try {
    // This failure is harsher than the one above: reserve() loses the text as well as the block.
    s.reserve(huge);
    FAIL() << "no exception";
  } catch (const EOutOfMemoryError &e) {
    EXPECT_EQ(e.message(), u"StrStore::reserve()");
  }
  EXPECT_EQ(s.string, nullptr); // a failed reserve leaves the string empty without storage
  EXPECT_EQ(s.capacity, 0u);

  try {
    // The constructor raises, so no string comes into being. The message reaches the handler both
    // as UTF-16 and, through what(), as 8-bit text.
    StrStore t(0, huge);
    FAIL() << "no exception";
  } catch (const EOutOfMemoryError &e) {
    EXPECT_EQ(e.message(), u"StrStore::StrStore(int, size_t)");
    EXPECT_STREQ(e.what(), "StrStore::StrStore(int, size_t)");
  }

  StrStore grown(u"abc");
  try {
    // The failure is reported under the name of append(), not of the function called here.
    grown.appendRepeated(u'a', static_cast<int64_t>(huge));
    FAIL() << "no exception";
  } catch (const Exception &e) {
    // Caught through the base class, the exception still reports the name of its own type.
    EXPECT_EQ(std::u16string(e.className()), u"EOutOfMemoryError");
    EXPECT_EQ(e.message(), u"StrStore::append()");
  }
  EXPECT_EQ(text(grown), u"abc");
}

TEST(StrStoreCore, OwnedOrBorrowedPair) {
  StrStore borrowed(u"b");
  // The second member tells who owns the string: with 0 the release leaves the pointer and the
  // string alone. This one lives on the stack and must not be deleted.
  OwnedOrBorrowedStrStore pair{&borrowed, 0};
  releaseOwnedStrStore(pair);
  EXPECT_EQ(pair.str, &borrowed);
  OwnedOrBorrowedStrStore owned{new StrStore(u"o"), 1};
  releaseOwnedStrStore(owned); // the sanitizer reports a leak if this does not free
  // The pointer is cleared after the delete, so it cannot be used or freed again by mistake.
  EXPECT_EQ(owned.str, nullptr);
}

} // namespace
