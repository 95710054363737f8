// The short string: when it stays inline, how its block grows, copies and moves, the editing members and the
// reading of the binary string form.
#include "base/byte_reader.h"
#include "base/str_store_small.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

std::u16string text(const StrStoreSmall &s) { return std::u16string(s.view()); }

StrStoreSmall make(std::u16string_view t) {
  StrStoreSmall s;
  s.assign(t.data(), t.size());
  return s;
}

// Checks the layout invariants.
void expectSound(const StrStoreSmall &s) {
  EXPECT_EQ(s.units[s.length], 0);
  if (s.isInline()) {
    EXPECT_LE(s.length, 15);
  } else {
    EXPECT_GE(s.spare, 0);
  }
}

std::string le32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

std::string unitBytes(std::u16string_view units) {
  std::string s;
  for (char16_t u : units) {
    s.push_back(static_cast<char>(u & 0xFF));
    s.push_back(static_cast<char>(u >> 8));
  }
  return s;
}

const char16_t sixteen[] = u"0123456789abcdef";

TEST(StrStoreSmall, ConstructionStaysInlineForShortTexts) {
  struct Case {
    const char *name;
    StrStoreSmall s;
    std::u16string text;
    bool inlineForm;
  };
  Case cases[] = {
      {"default", StrStoreSmall(), u"", true},
      {"int min", StrStoreSmall(INT_MIN), u"-2147483648", true},
      {"int", StrStoreSmall(-7), u"-7", true},
      {"unsigned max", StrStoreSmall(UINT_MAX), u"4294967295", true},
      {"int64 small", StrStoreSmall(int64_t{123}), u"123", true},
      {"uint64 small", StrStoreSmall(uint64_t{0}), u"0", true},
      // Wider values keep all their digits; beyond 15 units they take a block.
      {"int64 wide", StrStoreSmall(int64_t{5000000000}), u"5000000000", true},
      {"int64 min", StrStoreSmall(INT64_MIN), u"-9223372036854775808", false},
      {"uint64 max", StrStoreSmall(UINT64_MAX), u"18446744073709551615", false},
      {"range 15", StrStoreSmall(sixteen, sixteen + 14), u"0123456789abcde", true},
      {"range 16", StrStoreSmall(sixteen, sixteen + 15), sixteen, false},
      {"range one", StrStoreSmall(sixteen, sixteen), u"0", true},
      {"range reversed", StrStoreSmall(sixteen + 1, sixteen), u"", true},
      {"range null", StrStoreSmall(nullptr, sixteen), u"", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text(c.s), c.text);
    EXPECT_EQ(c.s.isInline(), c.inlineForm);
    if (!c.s.isInline()) {
      EXPECT_EQ(c.s.spare, 0); // made to measure
    }
    expectSound(c.s);
  }
  StrStoreSmall fits(sixteen, sixteen + 14);
  EXPECT_EQ(fits.units, fits.inlineUnits);
  EXPECT_EQ(fits.capacity(), 15);
}

TEST(StrStoreSmall, AppendCharDoublesTheBlock) {
  StrStoreSmall s(sixteen, sixteen + 14); // 15 units inline
  s.appendChar(u'f');
  EXPECT_FALSE(s.isInline());
  EXPECT_EQ(s.spare, 14); // a block of 31 units
  EXPECT_EQ(s.capacity(), 30);
  const char16_t *block = s.units;
  for (int i = 0; i < 14; ++i) s.appendChar(u'x');
  EXPECT_EQ(s.units, block);
  EXPECT_EQ(s.spare, 0);
  s.appendChar(u'y'); // a block of 2 * 31 = 62 units
  EXPECT_EQ(s.length, 31);
  EXPECT_EQ(s.spare, 30);
  EXPECT_EQ(text(s), std::u16string(sixteen) + std::u16string(14, u'x') + u"y");
  expectSound(s);
}

TEST(StrStoreSmall, BlocksAreMadeToMeasure) {
  StrStoreSmall s(u"abc", u"abc" + 2);
  s.append(u"0123456789abcdefgh", 18);
  EXPECT_EQ(text(s), u"abc0123456789abcdefgh");
  EXPECT_EQ(s.spare, 0);
  s.append(u"", 0);
  EXPECT_EQ(s.length, 21);

  s.assign(u"short", 5); // in place: the spare room grows
  EXPECT_EQ(text(s), u"short");
  EXPECT_FALSE(s.isInline());
  EXPECT_EQ(s.capacity(), 21);
  s.append(u"-more", 5);
  EXPECT_EQ(s.spare, 11);
  s.setStringRange(sixteen, sixteen + 15);
  EXPECT_EQ(s.spare, 5);
  s.assign(u"0123456789012345678901", 22); // beyond the capacity: a new block of exactly 23 units
  EXPECT_EQ(s.spare, 0);
  s.appendRepeated(u'-', 3);
  EXPECT_EQ(text(s), u"0123456789012345678901---");
  EXPECT_EQ(s.spare, 0);
  s.appendRepeated(u'-', 0);
  s.appendRepeated(u'-', -2);
  EXPECT_EQ(s.length, 25);

  s.setString(u"x");
  EXPECT_EQ(text(s), u"x");
  s.setString(nullptr);
  EXPECT_EQ(text(s), u"");
  s.setString(u"abcdef", 3);
  EXPECT_EQ(text(s), u"abc");
  s.setString(u"abcdef", -1);
  EXPECT_EQ(text(s), u"abcdef");
  s.setString(nullptr, 4);
  EXPECT_EQ(text(s), u"");
  expectSound(s);
}

TEST(StrStoreSmall, AppendingFromItsOwnText) {
  StrStoreSmall s(u"abcdefghij", u"abcdefghij" + 9);
  s.append(s.units, static_cast<uint64_t>(s.length)); // 20 units: a new block, copied before the old is freed
  EXPECT_EQ(text(s), u"abcdefghijabcdefghij");
  s.appendWord(s.units + 15);
  EXPECT_EQ(text(s), u"abcdefghijabcdefghij fghij");
  StrStoreSmall t(u"ab", u"ab" + 1);
  t.appendWithSeparator(u';', t);
  t.appendCommaSeparated(t);
  t.appendWord(t);
  EXPECT_EQ(text(t), u"ab; ab, ab; ab ab; ab, ab; ab");
}

TEST(StrStoreSmall, CopiesAndMoves) {
  StrStoreSmall inlineSource(u"short", u"short" + 4);
  StrStoreSmall copy(inlineSource);
  EXPECT_TRUE(copy.isInline());
  EXPECT_EQ(text(copy), u"short");

  StrStoreSmall heapSource(sixteen, sixteen + 15);
  heapSource.appendChar(u'!'); // spare room
  StrStoreSmall heapCopy(heapSource);
  EXPECT_NE(heapCopy.units, heapSource.units);
  EXPECT_EQ(heapCopy.spare, 0);
  EXPECT_EQ(text(heapCopy), text(heapSource));

  copy = heapSource;
  EXPECT_EQ(text(copy), text(heapSource));
  EXPECT_EQ(copy.spare, 0);
  copy = inlineSource; // frees the block
  EXPECT_TRUE(copy.isInline());
  EXPECT_EQ(text(copy), u"short");
  StrStoreSmall &self = heapCopy;
  heapCopy = self;
  EXPECT_EQ(text(heapCopy), text(heapSource));

  const char16_t *block = heapSource.units;
  int64_t spare = heapSource.spare;
  StrStoreSmall moved(std::move(heapSource));
  EXPECT_EQ(moved.units, block);
  EXPECT_EQ(moved.spare, spare);
  EXPECT_TRUE(heapSource.isInline());
  EXPECT_EQ(text(heapSource), u"");

  StrStoreSmall movedInline(std::move(inlineSource));
  EXPECT_TRUE(movedInline.isInline());
  EXPECT_EQ(text(movedInline), u"short");
  EXPECT_EQ(text(inlineSource), u"");

  heapCopy = std::move(moved); // the target's own block is freed first
  EXPECT_EQ(heapCopy.units, block);
  EXPECT_TRUE(moved.isInline());
  heapCopy = std::move(movedInline);
  EXPECT_TRUE(heapCopy.isInline());
  EXPECT_EQ(text(heapCopy), u"short");
}

TEST(StrStoreSmall, ReservingAndMovingInline) {
  StrStoreSmall s(sixteen, sixteen + 15);
  s.append(u"0123456789abcd", 14); // 30 units, spare 0
  s.clearAndReserve(20);           // the block suffices
  EXPECT_FALSE(s.isInline());
  EXPECT_EQ(s.length, 0);
  EXPECT_EQ(s.spare, 30);
  s.clearAndReserve(40);
  EXPECT_EQ(s.spare, 40);
  s.clearAndReserve(15);
  EXPECT_TRUE(s.isInline());
  EXPECT_EQ(text(s), u"");

  StrStoreSmall m(sixteen, sixteen + 15);
  m.appendChar(u'g');
  m.moveToInline(); // 17 units with spare room: a block of exactly 18 units
  EXPECT_EQ(m.spare, 0);
  EXPECT_EQ(text(m), u"0123456789abcdefg");
  m.cutAtChar(u'7');
  m.moveToInline();
  EXPECT_TRUE(m.isInline());
  EXPECT_EQ(text(m), u"0123456");
  m.moveToInline();
  EXPECT_EQ(text(m), u"0123456");
  expectSound(m);
}

TEST(StrStoreSmall, JoiningTexts) {
  struct Case {
    const char *name;
    std::u16string start;
    std::u16string other;
    std::u16string separated; // appendWithSeparator(';')
    std::u16string commaSeparated;
    std::u16string word;
  };
  Case cases[] = {
      {"empty start", u"", u"b", u"b", u"b", u"b"},
      {"empty other", u"a", u"", u"a", u"a", u"a"},
      {"plain", u"a", u"b", u"a; b", u"a, b", u"a b"},
      {"ends with comma and blank", u"a, ", u"b", u"a, ; b", u"a, b", u"a, b"},
      {"ends with blank", u"a ", u"b", u"a ; b", u"a , b", u"a b"},
      {"one unit blank", u" ", u"b", u" ; b", u" , b", u" b"},
      {"ends with comma", u"a,", u"b", u"a,; b", u"a,, b", u"a, b"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StrStoreSmall other = make(c.other);
    StrStoreSmall s = make(c.start);
    s.appendWithSeparator(u';', other);
    EXPECT_EQ(text(s), c.separated);
    StrStoreSmall comma = make(c.start);
    comma.appendCommaSeparated(other);
    EXPECT_EQ(text(comma), c.commaSeparated);
    StrStoreSmall word = make(c.start);
    word.appendWord(c.other.c_str());
    EXPECT_EQ(text(word), c.word);
    StrStoreSmall word2 = make(c.start);
    word2.appendWord(other);
    EXPECT_EQ(text(word2), c.word);
  }
  StrStoreSmall s;
  s.appendWord(static_cast<const char16_t *>(nullptr));
  EXPECT_EQ(text(s), u"");
}

TEST(StrStoreSmall, Trimming) {
  struct Case {
    std::u16string input;
    std::u16string trimmed;
    std::u16string htmlTrimmed;
    std::u16string rightTrimmed;
  };
  Case cases[] = {
      {u"  a b  ", u"a b", u"a b", u"  a b"},
      {u"\t\r\n", u"", u"", u""},
      {u"", u"", u"", u""},
      {u"x", u"x", u"x", u"x"},
      {u"\u00A0x\u2003", u"x", u"\u00A0x\u2003", u"\u00A0x"}, // not HTML white space
      {u"\fword\f", u"word", u"word", u"\fword"},
      {u" a long text that lives on the heap ", u"a long text that lives on the heap",
       u"a long text that lives on the heap", u" a long text that lives on the heap"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.input.begin(), c.input.end()));
    StrStoreSmall a = make(c.input);
    int64_t capacity = a.capacity();
    a.trim();
    EXPECT_EQ(text(a), c.trimmed);
    EXPECT_EQ(a.capacity(), capacity); // trimmed in place
    expectSound(a);

    StrStoreSmall h = make(c.input);
    EXPECT_EQ(h.trimHtmlSpace(), c.htmlTrimmed != c.input);
    EXPECT_EQ(text(h), c.htmlTrimmed);

    StrStoreSmall r = make(c.input);
    int64_t expected = c.rightTrimmed != c.input ? static_cast<int64_t>(c.rightTrimmed.size()) : 0;
    EXPECT_EQ(r.trimRight(), expected);
    EXPECT_EQ(text(r), c.rightTrimmed);
  }
}

TEST(StrStoreSmall, CuttingAndRemoving) {
  StrStoreSmall s(u"key=value=x", u"key=value=x" + 10);
  EXPECT_EQ(s.cutAtChar(u'#'), -1);
  EXPECT_EQ(text(s), u"key=value=x");
  EXPECT_EQ(s.cutAtChar(u'='), 3);
  EXPECT_EQ(text(s), u"key");
  EXPECT_FALSE(s.removeLastCharIf(u'k'));
  EXPECT_TRUE(s.removeLastCharIf(u'y'));
  EXPECT_EQ(text(s), u"ke");
  StrStoreSmall empty;
  EXPECT_FALSE(empty.removeLastCharIf(0));
  EXPECT_EQ(empty.cutAtChar(0), -1);
}

TEST(StrStoreSmall, LoadReadsTheUtf16Form) {
  struct Case {
    const char *name;
    bool limit;
    bool withKind;
    std::string bytes;
    bool result;
    std::u16string after; // the string held "before" until then
    bool inlineForm;
  };
  std::u16string longText(40, u'z');
  Case cases[] = {
      {"with kind", true, true, le32(2) + le32(3) + unitBytes(u"a\u20ACb"), true, u"a\u20ACb", true},
      {"without kind", false, false, le32(2) + unitBytes(u"hi"), true, u"hi", true},
      {"empty", true, true, le32(2) + le32(0), true, u"", true},
      {"long", false, true, le32(2) + le32(40) + unitBytes(longText), true, longText, false},
      {"kind 1", false, true, le32(1) + le32(2) + "ab", false, u"before", true},
      {"short kind", false, true, std::string("\2", 1), false, u"before", true},
      {"no count", false, true, le32(2), false, u"before", true},
      {"above the limit", true, false, le32(500001), false, u"before", true},
      {"short units", false, false, le32(3) + unitBytes(u"ab"), false, u"", true},
      {"short long units", false, false, le32(20) + unitBytes(u"ab"), false, u"", true},
      {"count beyond the data", false, false, le32(0xFFFFFFFF) + unitBytes(u"abcd"), false, u"", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StrStoreSmall s(u"before", u"before" + 5);
    MemoryByteReader in(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(s.load(in, c.limit, c.withKind), c.result);
    EXPECT_EQ(text(s), c.after);
    EXPECT_EQ(s.isInline(), c.inlineForm);
    if (!s.isInline()) {
      EXPECT_EQ(s.spare, 0);
    }
    expectSound(s);
  }

  // A heap string with room enough keeps its block.
  StrStoreSmall big = make(std::u16string(40, u'q'));
  const char16_t *block = big.units;
  std::string bytes = le32(20) + unitBytes(std::u16string(20, u'r'));
  MemoryByteReader in(bytes.data(), bytes.size());
  EXPECT_TRUE(big.load(in, true, false));
  EXPECT_EQ(big.units, block);
  EXPECT_EQ(text(big), std::u16string(20, u'r'));
  EXPECT_EQ(big.spare, 20);
}

} // namespace
