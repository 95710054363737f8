// StrStore comparison, search and editing members, and the free text operations that go with them.
#include "base/exception.h"
#include "base/str_store.h"
#include "base/str_store_edit.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

// One edit of a string: the member call and the text it leaves.
struct EditCase {
  const char *name;
  const char16_t *input;
  std::function<void(StrStore &)> edit;
  std::u16string expected;
};

void runEdits(const std::vector<EditCase> &cases) {
  for (const EditCase &c : cases) {
    SCOPED_TRACE(c.name);
    StrStore s(c.input);
    c.edit(s);
    EXPECT_EQ(text(s), c.expected);
    EXPECT_EQ(s.length, c.expected.size());
    if (s.string) {
      EXPECT_EQ(s.string[s.length], 0);
    }
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Comparison and tests

TEST(StrStoreEdit, ComparisonsIgnoringCase) {
  StrStore s(u"Ünïcode");
  EXPECT_TRUE(s.equalsNoCase(StrStore(u"üNÏCODE")));
  EXPECT_FALSE(s.equalsNoCase(StrStore(u"üNÏCOD")));
  EXPECT_TRUE(StrStore(0, size_t{0}).equalsNoCase(StrStore(u""))); // a string without block reads as empty
  EXPECT_TRUE(s.equalsTextNoCase(u"ÜNÏCODE"));
  EXPECT_FALSE(s.equalsTextNoCase(u"ÜNÏCODEs"));
  EXPECT_FALSE(s.equalsTextNoCase(nullptr));
  EXPECT_TRUE(StrStore(u"").equalsTextNoCase(u""));

  const char16_t *const list[] = {u"left", u"CENTER", u""};
  const char16_t *const emptyFirst[] = {u"", u"a"};
  EXPECT_TRUE(StrStore(u"center").equalsOneOfNoCase(list));
  EXPECT_FALSE(StrStore(u"right").equalsOneOfNoCase(list));
  EXPECT_FALSE(StrStore(u"a").equalsOneOfNoCase(emptyFirst));
  EXPECT_FALSE(StrStore(u"").equalsOneOfNoCase(emptyFirst));
  EXPECT_FALSE(StrStore(u"a").equalsOneOfNoCase(nullptr));

  StrStore h(u"Hello");
  EXPECT_TRUE(h.beginsWithNoCase(u"hEL"));
  EXPECT_TRUE(h.beginsWithNoCase(u""));
  EXPECT_FALSE(h.beginsWithNoCase(u"hello!"));
  EXPECT_FALSE(h.beginsWithNoCase(nullptr));
}

TEST(StrStoreEdit, CharacterAndQuoteTests) {
  EXPECT_TRUE(StrStore(u"abc").containsChar(u'c'));
  EXPECT_FALSE(StrStore(u"abc").containsChar(u'd'));
  EXPECT_FALSE(StrStore(0, size_t{0}).containsChar(0));

  EXPECT_FALSE(StrStore(u"").isAllWhitespace());
  EXPECT_TRUE(StrStore(u" \t\u00A0\u2003").isAllWhitespace());
  EXPECT_FALSE(StrStore(u" x ").isAllWhitespace());

  struct Case {
    const char16_t *text;
    bool doubleQuoted;
    bool quoted;
  };
  const Case cases[] = {{u"\"", false, false},     {u"\"\"", true, true},   {u"\"a\"", true, true},
                        {u"'a'", false, true},      {u"'a\"", false, false}, {u"\"a'", false, false},
                        {u"a", false, false},       {u"", false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
    EXPECT_EQ(StrStore(c.text).isDoubleQuoted(), c.doubleQuoted);
    EXPECT_EQ(StrStore(c.text).isQuoted(), c.quoted);
  }

  EXPECT_FALSE(isAllDigits(nullptr));
  EXPECT_TRUE(isAllDigits(u""));
  EXPECT_TRUE(isAllDigits(u"0\u0661\u0662")); // Arabic-Indic digits count
  EXPECT_FALSE(isAllDigits(u"12a"));
}

TEST(StrStoreEdit, TrimmedBounds) {
  struct Case {
    const char16_t *text;
    bool html;
    size_t first, last; // offsets; both the length when nothing is left
    bool changes;
  };
  const Case cases[] = {
      {u"  ab \n", false, 2, 3, true}, {u"ab", false, 0, 1, false},        {u"   ", false, 3, 3, true},
      {u"", false, 0, 0, false},       {u"\u00A0ab", false, 1, 2, true},   {u"\u00A0ab", true, 0, 2, false},
      {u"\tab\f", true, 1, 2, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore s(c.text);
    const char16_t *first = nullptr, *last = nullptr;
    EXPECT_EQ(s.getTrimmedBounds(&first, &last, c.html), c.changes);
    EXPECT_EQ(static_cast<size_t>(first - s.c_str()), c.first);
    EXPECT_EQ(static_cast<size_t>(last - s.c_str()), c.last);
  }
}

TEST(StrStoreEdit, FreeSearches) {
  const char16_t *const list[] = {u"http:", u"https:", u"ftp:", u""};
  int64_t index = 99;
  EXPECT_TRUE(findPrefixInList(u"https://x", list, &index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(findPrefixInList(u"HTTP://x", list, &index)); // case-sensitive
  EXPECT_EQ(index, -1);
  EXPECT_FALSE(findPrefixInList(nullptr, list, &index));
  EXPECT_FALSE(findPrefixInList(u"x", nullptr, nullptr));

  struct Case {
    const char16_t *text, *needle;
    int flags;
    int64_t expected;
  };
  const Case cases[] = {
      {u"abcABC", u"bc", 0, 4}, {u"abcABC", u"bc", 2, 1}, {u"abcABC", u"x", 0, -1}, {u"abc", u"", 0, -1},
      {u"", u"a", 0, -1},       {nullptr, u"a", 0, -1},   {u"a", nullptr, 0, -1},   {u"ab", u"abc", 0, -1},
      {u"aaa", u"aa", 2, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(findLast(c.text, c.needle, c.flags), c.expected);
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Replacement and insertion

TEST(StrStoreEdit, Replace) {
  struct Case {
    const char *name;
    const char16_t *input, *find, *with;
    bool caseSensitive;
    uint32_t flags;
    int64_t count;
    std::u16string expected;
  };
  const Case cases[] = {
      {"every occurrence", u"a-b-c", u"-", u"+", true, 0, 2, u"a+b+c"},
      {"without overlap", u"aaaa", u"aa", u"b", true, 0, 2, u"bb"},
      {"longer replacement", u"x.y", u".", u"::", true, 0, 1, u"x::y"},
      {"removal", u"a--b", u"-", u"", true, 0, 2, u"ab"},
      {"null with", u"abc", u"b", nullptr, true, 0, 0, u"abc"},
      {"empty find", u"abc", u"", u"x", true, 0, 0, u"abc"},
      {"null find", u"abc", nullptr, u"x", true, 0, 0, u"abc"},
      {"empty string", u"", u"a", u"x", true, 0, 0, u""},
      {"not found", u"abc", u"d", u"x", true, 0, 0, u"abc"},
      {"ignoring case", u"xAx ax AX", u"a", u"b", false, 0, 3, u"xbx bx bX"},
      {"case-sensitive", u"xAx ax AX", u"a", u"b", true, 0, 1, u"xAx bx AX"},
      {"flag 1: first only", u"xAx ax AX", u"a", u"b", false, 1, 1, u"xbx ax AX"},
      {"flag 2: first two", u"xAx ax AX", u"a", u"b", false, 2, 2, u"xbx bx AX"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StrStore s(c.input);
    EXPECT_EQ(s.replaceNoCase(c.find, c.with, c.caseSensitive, c.flags), c.count);
    EXPECT_EQ(text(s), c.expected);
    if (c.caseSensitive && c.flags == 0) {
      StrStore t(c.input);
      EXPECT_EQ(t.replace(c.find, c.with), c.count);
      EXPECT_EQ(text(t), c.expected);
    }
  }
}

TEST(StrStoreEdit, ReplaceCapacity) {
  StrStore s(0, size_t{100});
  s.setString(u"abc");
  EXPECT_EQ(s.replace(u"b", u"x"), 1);
  EXPECT_EQ(s.capacity, 4u); // the estimate: length + length(with) - length(find) + 1
  StrStore t(0, size_t{100});
  t.setString(u"abc");
  EXPECT_EQ(t.replaceNoCase(u"b", u"x", true, 4), 1);
  EXPECT_EQ(t.capacity, 100u); // flag 4 keeps the larger old capacity
  StrStore u(u"abc");
  EXPECT_EQ(u.replace(u"b", u"xyzxyz"), 1); // outgrowing the estimate follows the append rule
  EXPECT_EQ(text(u), u"axyzxyzc");
}

TEST(StrStoreEdit, ReplaceFromAndLast) {
  StrStore s(u"abab");
  EXPECT_EQ(s.replaceFrom(StrStore(u"AB"), StrStore(u"x"), false, 1, 0), 1);
  EXPECT_EQ(text(s), u"abx");
  EXPECT_EQ(s.replaceFrom(StrStore(u"AB"), StrStore(u"x"), true, 0, 0), 0); // case-sensitive: no match
  EXPECT_EQ(s.replaceFrom(u"x", u"y", true, 3, 0), 0);                        // start at the length
  EXPECT_EQ(s.replaceFrom(StrStore(u""), StrStore(u"y"), true, 0, 0), 0);
  EXPECT_EQ(s.replaceFrom(u"b", nullptr, true, 0, 0), 0);
  EXPECT_EQ(text(s), u"abx");

  struct Case {
    const char16_t *input, *find, *with;
    int64_t result;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"aXbxc", u"x", u"-", 1, u"aXb-c"}, {u"aXbc", u"x", u"--", 1, u"a--bc"}, {u"abc", u"", u"-", -1, u"abc"},
      {u"abc", nullptr, u"-", -1, u"abc"}, {u"", u"a", u"-", 0, u""},           {u"abc", u"d", u"-", 0, u"abc"},
      {u"abcb", u"B", nullptr, 1, u"abc"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore t(c.input);
    EXPECT_EQ(t.replaceLastNoCase(c.find, c.with), c.result);
    EXPECT_EQ(text(t), c.expected);
  }
}

TEST(StrStoreEdit, CharsSpansAndInsertion) {
  StrStore s(u"a.b.c");
  EXPECT_EQ(s.replaceChar(u'.', u'/'), 2);
  EXPECT_EQ(text(s), u"a/b/c");

  StrStore m(u"a[[x]]b[[y]]c[[z");
  EXPECT_EQ(m.replaceMarkedSpans(u"[[", u"]]", u"#"), 2);
  EXPECT_EQ(text(m), u"a#b#c[[z"); // a start marker without an end marker stays
  EXPECT_EQ(m.replaceMarkedSpans(u"[[", nullptr, u"#"), 0);
  EXPECT_EQ(m.replaceMarkedSpans(u"", u"]]", u"#"), 0);
  StrStore nested(u"<<a<<b>>c>>");
  EXPECT_EQ(nested.replaceMarkedSpans(u"<<", u">>", u""), 1);
  EXPECT_EQ(text(nested), u"c>>");

  StrStore i(u"ac");
  EXPECT_EQ(i.insert(u"b", 1), 1);
  EXPECT_EQ(text(i), u"abc");
  EXPECT_EQ(i.insert(u"!", 3), 1);
  EXPECT_EQ(text(i), u"abc!");
  EXPECT_EQ(i.insert(u"?", 5), 0);
  EXPECT_EQ(i.insert(nullptr, 0), 0);
  EXPECT_EQ(text(i), u"abc!");

  StrStore w(u"Hello World, world");
  EXPECT_EQ(w.insertAfterNoCase(u"!", u"WORLD"), 1);
  EXPECT_EQ(text(w), u"Hello World!, world");
  EXPECT_EQ(w.insertAfterNoCase(u"!", u"planet"), 0);
  EXPECT_EQ(w.insertAfterNoCase(u"!", nullptr), 0);
}

TEST(StrStoreEdit, DoubleQuotes) {
  StrStore target(u"old");
  EXPECT_EQ(target.doubleQuotes(nullptr), nullptr);
  const char16_t *plain = u"no quotes";
  EXPECT_EQ(target.doubleQuotes(plain), plain);
  const char16_t *empty = u"";
  EXPECT_EQ(target.doubleQuotes(empty), empty);
  EXPECT_EQ(text(target), u"old");
  const char16_t *result = target.doubleQuotes(u"say \"hi\"");
  EXPECT_EQ(result, target.c_str());
  EXPECT_EQ(text(target), u"say \"\"hi\"\"");
  target.doubleQuotes(target.c_str()); // the source may be the target's own text
  EXPECT_EQ(text(target), u"say \"\"\"\"hi\"\"\"\"");
}

TEST(StrStoreEdit, RegexReplace) {
  struct Case {
    const char16_t *input, *pattern, *replacement;
    uint32_t flags;
    int64_t count;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"a1b22c", u"\\d+", u"#", 0, 2, u"a#b#c"},   {u"ABC", u"b", u"-", 0, 0, u"ABC"},
      {u"ABC", u"b", u"-", 1, 1, u"A-C"},           {u"x\ny", u"^y", u"Y", 0, 0, u"x\ny"},
      {u"x\ny", u"^y", u"Y", 2, 1, u"x\nY"},        {u"a\nb", u"a.b", u"X", 0, 0, u"a\nb"},
      {u"a\nb", u"a.b", u"X", 4, 1, u"X"},          {u"key=value", u"(\\w+)=(\\w+)", u"$2=$1", 0, 1, u"value=key"},
      {u"aaa", u"a", u"", 0, 3, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore s(c.input);
    EXPECT_EQ(s.regexReplace(StrStore(c.pattern), StrStore(c.replacement), c.flags), c.count);
    EXPECT_EQ(text(s), c.expected);
  }
  StrStore s(u"abc");
  EXPECT_THROW(s.regexReplace(StrStore(u"(unclosed"), StrStore(u"x"), 0), Exception);
  EXPECT_EQ(text(s), u"abc");
}

// ---------------------------------------------------------------------------------------------------------------
// Substrings and cutting

TEST(StrStoreEdit, GetSubString) {
  struct Case {
    int64_t start, count;
    std::u16string expected;
  };
  const Case cases[] = {
      {-5, 10, u"01234"}, {12, 3, u""},        {10, 1, u""},  {3, -1, u"3456789"}, {8, 5, u"89"},
      {-5, 3, u""},       {-5, -1, u"0123456789"}, {2, 0, u""}, {0, 10, u"0123456789"},
  };
  StrStore s(u"0123456789");
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " count " << c.count);
    StrStore out(u"previous");
    s.getSubString(out, c.start, c.count, 0);
    EXPECT_EQ(text(out), c.expected);
  }

  StrStore lines(u"a\r\nb\rc\nd\n\re");
  StrStore out;
  EXPECT_EQ(text(lines.getSubString(out, 0, -1, 0)), u"a\r\nb\rc\nd\n\re");
  EXPECT_EQ(text(lines.getSubString(out, 0, -1, 1)), u"abcde");
  EXPECT_EQ(text(lines.getSubString(out, 0, -1, 2)), u"a b c d  e");

  StrStore nuls;
  nuls.setStringAndStringLength_NoTerminatingNull(u"ab\0\0", 4);
  EXPECT_EQ(text(nuls.getSubString(out, 0, 4, 0)), u"ab"); // trailing NULs dropped
}

TEST(StrStoreEdit, GetSubStringInPlace) {
  struct Case {
    int64_t start, count;
    int mode;
    std::u16string expected;
  };
  const Case cases[] = {
      {0, 4, 2, u"ab\nc"},      // start 0 only cuts: no newline mode
      {0, -1, 2, u"ab\ncdef"},  {0, 50, 2, u"ab\ncdef"}, {0, 0, 2, u""},
      {2, 3, 2, u" cd"},        {2, -1, 1, u"cdef"},     {-1, 3, 0, u"ab"},
      {7, 3, 0, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " count " << c.count);
    StrStore s(u"ab\ncdef");
    EXPECT_EQ(&s.getSubString(s, c.start, c.count, c.mode), &s);
    EXPECT_EQ(text(s), c.expected);
    EXPECT_EQ(s.string[s.length], 0);
  }
}

TEST(StrStoreEdit, GetRange) {
  struct Case {
    uint64_t first;
    int64_t last;
    std::u16string expected;
  };
  const Case cases[] = {{1, 3, u"bcd"}, {2, -1, u"cdef"}, {4, 100, u"ef"}, {6, 9, u""}, {3, 1, u""}, {0, 0, u"a"}};
  StrStore s(u"abcdef");
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
    StrStore out(u"previous");
    EXPECT_EQ(text(s.getRange(out, c.first, c.last)), c.expected);
    StrStore self(u"abcdef");
    EXPECT_EQ(text(self.getRange(self, c.first, c.last)), c.expected);
  }
  StrStore mixed(u"a\u0001b\u007Fc\td");
  StrStore out;
  EXPECT_EQ(text(mixed.getRangePrintable(out, 0, -1)), u"abcd");
  EXPECT_EQ(text(mixed.getRangePrintable(out, 1, 2)), u"b");
}

TEST(StrStoreEdit, MarkedExcerpt) {
  std::u16string before(50, u'a'), after(50, u'b');
  StrStore s((before + u"XY\n" + after).c_str());
  StrStore out;
  s.getMarkedExcerpt(out, 50, 2);
  EXPECT_EQ(text(out), std::u16string(40, u'a') + u" [[[ XY ]]]  " + std::u16string(39, u'b'));
  s.getMarkedExcerpt(out, 3, 1); // fewer than 40 units before the start
  EXPECT_EQ(text(out), u"aaa [[[ a ]]] " + std::u16string(40, u'a'));

  StrStore ctl(u"x\u0001y\r\nz");
  ctl.getMarkedExcerpt(ctl, 2, 1); // into the string itself; unprintable units go
  EXPECT_EQ(text(ctl), u"x [[[ y ]]]  z");
}

TEST(StrStoreEdit, ShortenWithEllipsis) {
  struct Case {
    int64_t n;
    std::u16string expected;
  };
  const Case cases[] = {{6, u"012..."}, {-6, u"...789"}, {-2, u"01"},  {3, u"012"},         {4, u"0..."},
                        {-4, u"...9"},  {0, u""},        {-1, u"0"}, {10, u"0123456789"}, {-10, u"0123456789"},
                        {11, u"0123456789"}, {INT64_MIN, u"0123456789"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    StrStore s(u"0123456789");
    s.shortenWithEllipsis(c.n);
    EXPECT_EQ(text(s), c.expected);
  }
}

TEST(StrStoreEdit, RemoveLeft) {
  struct Case {
    const char16_t *input;
    int64_t n;
    uint32_t flags;
    int64_t removed;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"abcdef", 2, 4, 2, u"cdef"},  {u"abcdef", 6, 4, 6, u""},      {u"abcdef", 10, 4, 6, u""},
      {u"abcdef", 2, 1, 2, u"abcd"},  {u"abcdef", 9, 1, 6, u""},      {u"abcdef", 2, 5, 2, u"cdef"},
      {u"abcdef", 0, 4, 0, u"abcdef"}, {u"abcdef", -1, 4, 0, u"abcdef"}, {u"", 2, 4, 0, u""},
      {u" | x", 1, 2, 3, u"x"},        {u" | ", 1, 2, 0, u" | "},       {u"- |x", 1, 6, 3, u"x"},
      {u"abcdef", 2, 0, 0, u"abcdef"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore s(c.input);
    EXPECT_EQ(s.removeLeft(c.n, c.flags), c.removed);
    EXPECT_EQ(text(s), c.expected);
  }
  std::u16string longText(140, u'a');
  StrStore s(longText.c_str());
  s.removeLeft(10, 4);
  EXPECT_EQ(s.capacity, 131u); // a fresh block of max(rest + 1, 32)
  StrStore t(u"abcdef");
  t.removeLeft(2, 4);
  EXPECT_EQ(t.capacity, 32u);
}

TEST(StrStoreEdit, RemovePrefixNoCase) {
  struct Case {
    const char16_t *input, *prefix;
    int64_t count, removed;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"HTTP://x", u"http://", -1, 7, u"x"}, {u"HTTP://x", u"http://", 4, 4, u"://x"},
      {u"HTTP://x", u"ftp://", -1, 0, u"HTTP://x"}, {u"ab", u"abc", -1, 0, u"ab"},
      {u"abc", u"ab", 9, 2, u"c"},               {u"abc", nullptr, -1, 0, u"abc"},
      {u"abc", u"ab", 0, 0, u"abc"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore s(c.input);
    EXPECT_EQ(s.removePrefixNoCase(c.prefix, c.count), c.removed);
    EXPECT_EQ(text(s), c.expected);
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Trimming and spacing

TEST(StrStoreEdit, Trimming) {
  runEdits({
      {"trim system space", u"\u00A0 a b \u2003\n", [](StrStore &s) { s.trim(); }, u"a b"},
      {"trim all space", u" \t ", [](StrStore &s) { s.trim(); }, u""},
      {"trimLeft", u"\v a ", [](StrStore &s) { EXPECT_TRUE(s.trimLeft()); }, u"a "},
      {"trimLeft nothing", u"a ", [](StrStore &s) { EXPECT_FALSE(s.trimLeft()); }, u"a "},
      {"trimRight", u" ab  ", [](StrStore &s) { EXPECT_EQ(s.trimRight(), 3u); }, u" ab"},
      {"trimRight nothing", u"ab", [](StrStore &s) { EXPECT_EQ(s.trimRight(), 0u); }, u"ab"},
      {"trimRight to empty", u"   ", [](StrStore &s) { EXPECT_EQ(s.trimRight(), 0u); }, u""},
      {"trimHtmlSpace keeps NBSP", u"\u00A0ab \r", [](StrStore &s) { EXPECT_TRUE(s.trimHtmlSpace()); }, u"\u00A0ab"},
      {"trimHtmlSpace nothing", u"ab", [](StrStore &s) { EXPECT_FALSE(s.trimHtmlSpace()); }, u"ab"},
      {"trimRightHtmlSpace", u" ab\r\n\f", [](StrStore &s) { EXPECT_TRUE(s.trimRightHtmlSpace()); }, u" ab"},
      {"trimRightHtmlSpace VT stays", u"ab\v", [](StrStore &s) { EXPECT_FALSE(s.trimRightHtmlSpace()); }, u"ab\v"},
      {"trimSpaceTab", u"\t ab\n \t", [](StrStore &s) { s.trimSpaceTab(); }, u"ab\n"},
      {"trimRightSpaceTab", u"\tab \t", [](StrStore &s) { s.trimRightSpaceTab(); }, u"\tab"},
  });
}

TEST(StrStoreEdit, Spacing) {
  runEdits({
      {"normalizeSpace single TAB stays", u"a\tb", [](StrStore &s) { s.normalizeSpace(); }, u"a\tb"},
      {"normalizeSpace trims only", u" a\tb ", [](StrStore &s) { s.normalizeSpace(); }, u"a\tb"},
      {"normalizeSpace run", u" a  b\tc\n", [](StrStore &s) { s.normalizeSpace(); }, u"a b c"},
      {"normalizeSpace NBSP is no HTML space", u"\u00A0a  b", [](StrStore &s) { s.normalizeSpace(); },
       u"\u00A0a b"},
      {"normalizeSpace NBSP run stays", u"a\u00A0\u00A0b", [](StrStore &s) { s.normalizeSpace(); },
       u"a\u00A0\u00A0b"},
      {"collapseHtmlSpace", u" a \t\n b ", [](StrStore &s) { s.collapseHtmlSpace(); }, u" a b "},
      {"collapseSpaces", u"a  \u00A0 b\n", [](StrStore &s) { s.collapseSpaces(0); }, u"a b "},
      {"collapseSpaces removes", u" a  \u00A0 b\n", [](StrStore &s) { s.collapseSpaces(2); }, u"ab"},
      {"collapseSpaces quoted", u"a  'x  y'  \"p  q\" b", [](StrStore &s) { s.collapseSpaces(1); },
       u"a 'x  y' \"p  q\" b"},
      {"collapseSpaces unterminated quote", u"a  \"x  y", [](StrStore &s) { s.collapseSpaces(3); }, u"a\"x  y"},
      {"newlinesToSpaces", u"a\n\nb\nc", [](StrStore &s) { s.newlinesToSpaces(); }, u"a b c"},
      {"newlinesToSpaces three", u"a\n\n\nb", [](StrStore &s) { s.newlinesToSpaces(); }, u"a  b"},
      {"newlinesToSpaces CR stays", u"a\r\nb", [](StrStore &s) { s.newlinesToSpaces(); }, u"a\r b"},
  });
}

// ---------------------------------------------------------------------------------------------------------------
// Filters, case and quotes

TEST(StrStoreEdit, Filters) {
  runEdits({
      {"keepLetters", u"a1 é-Ω_×ž", [](StrStore &s) { s.keepLetters(); }, u"aéΩ×ž"},
      {"keepLettersDigits", u"a1×\u0663!", [](StrStore &s) { s.keepLettersDigits(); }, u"a1×\u0663"},
      {"keepLettersEx", u"a1 é×÷Ω", [](StrStore &s) { s.keepLettersEx(0); }, u"aéΩ"},
      {"keepLettersEx latin", u"a1 é×÷Ω", [](StrStore &s) { s.keepLettersEx(1); }, u"aé×÷Ω"},
      {"keepDigits", u"1-2a3", [](StrStore &s) { s.keepDigits(); }, u"123"},
      {"keepDigits all digits", u"\u0661\u0662", [](StrStore &s) { s.keepDigits(); }, u"\u0661\u0662"},
      {"keepDigits mixed", u"\u0661a2", [](StrStore &s) { s.keepDigits(); }, u"2"},
      {"removeNonPrintable", u"a\tb\u0001c\u0085d", [](StrStore &s) { s.removeNonPrintable(); }, u"abcd"},
      {"capitalizeFirst any", u"1abc", [](StrStore &s) { s.capitalizeFirst(0); }, u"1Abc"},
      {"capitalizeFirst flag 1", u"1abc", [](StrStore &s) { s.capitalizeFirst(1); }, u"1abc"},
      {"capitalizeFirst letter", u"ébc", [](StrStore &s) { s.capitalizeFirst(1); }, u"Ébc"},
      {"titleCase", u"hELLO  wORLD 1st x-RAY", [](StrStore &s) { s.titleCase(); }, u"Hello  World 1st X-ray"},
      {"extractQuoted", u"\"ab\"cd\"", [](StrStore &s) { EXPECT_TRUE(s.extractQuoted()); }, u"ab"},
      {"extractQuoted empty", u"\"\"x", [](StrStore &s) { EXPECT_TRUE(s.extractQuoted()); }, u""},
      {"extractQuoted unclosed", u"\"ab", [](StrStore &s) { EXPECT_FALSE(s.extractQuoted()); }, u"\"ab"},
      {"extractQuoted single quotes", u"'ab'", [](StrStore &s) { EXPECT_FALSE(s.extractQuoted()); }, u"'ab'"},
      {"removeQuotes", u"'ab'", [](StrStore &s) { EXPECT_TRUE(s.removeQuotes()); }, u"ab"},
      {"removeQuotes mixed", u"\"ab'", [](StrStore &s) { EXPECT_FALSE(s.removeQuotes()); }, u"\"ab'"},
      {"removeQuotes empty", u"\"\"", [](StrStore &s) { EXPECT_TRUE(s.removeQuotes()); }, u""},
  });
}

TEST(StrStoreEdit, StripTags) {
  struct Case {
    const char16_t *input;
    int64_t tags;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"<a href=\"x>y\">link</a> text", 2, u"link text"}, // '>' inside a quoted value
      {u"a <b c='>' d>e", 1, u"a e"},
      {u"a<b", 1, u"a"}, // an unterminated tag runs to the end
      {u"no tags", 0, u"no tags"},
      {u"<p title=it's>x", 1, u""}, // an unclosed quote keeps the tag open
      {u"<a title='x\"'>y", 1, u"y"},
      {u"1 > 0 <br>", 1, u"1 > 0 "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore s(c.input);
    EXPECT_EQ(s.stripTags(), c.tags);
    EXPECT_EQ(text(s), c.expected);
  }
}

TEST(StrStoreEdit, Normalize) {
  struct Case {
    const char16_t *input;
    int form;
    bool ok;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"e\u0301", 1, true, u"\u00E9"},  {u"\u00E9", 2, true, u"e\u0301"}, {u"\uFB01", 5, true, u"fi"},
      {u"\uFB01", 1, true, u"\uFB01"},   {u"\u00E9", 6, true, u"e\u0301"}, {u"", 1, true, u""},
      {u"abc", 3, false, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore out(u"previous");
    EXPECT_EQ(out.normalize(StrStore(c.input), c.form), c.ok);
    EXPECT_EQ(text(out), c.expected);
  }
  StrStore self(u"A\u030A");
  EXPECT_TRUE(self.normalize(self, 1));
  EXPECT_EQ(text(self), u"\u00C5");
}

// Every member accepts a string without block as an empty text.
TEST(StrStoreEdit, StringWithoutBlock) {
  StrStore s(0, size_t{0});
  s.trim();
  s.collapseSpaces(1);
  EXPECT_EQ(s.stripTags(), 0);
  EXPECT_EQ(s.replace(u"a", u"b"), 0);
  StrStore out(u"x");
  EXPECT_EQ(text(s.getSubString(out, 0, -1, 2)), u"");
  EXPECT_EQ(text(s.getRange(out, 0, -1)), u"");
  s.getSubString(s, 0, 3, 0);
  s.shortenWithEllipsis(5);
  s.titleCase();
  s.keepDigits();
  s.newlinesToSpaces();
  s.normalizeSpace();
  EXPECT_EQ(s.removeLeft(3, 4), 0);
  EXPECT_EQ(s.removePrefixNoCase(u"a", -1), 0);
  EXPECT_EQ(s.chopFragment(&out), 0);
  EXPECT_FALSE(s.extractQuoted());
  EXPECT_FALSE(s.removeQuotes());
  EXPECT_EQ(s.replaceLastNoCase(u"a", u"b"), 0);
  EXPECT_EQ(s.regexReplace(StrStore(u"x"), StrStore(u"y"), 0), 0);
  EXPECT_EQ(s.string, nullptr);
  EXPECT_EQ(s.length, 0u);
  EXPECT_EQ(s.insert(u"ab", 0), 2);
  EXPECT_EQ(text(s), u"ab");
}

// ---------------------------------------------------------------------------------------------------------------
// Markup

TEST(StrStoreEdit, ParseAttribute) {
  const char16_t *p = u" a = \"1\"\tb='x y'  c=\"\"> rest";
  StrStore name, value;
  bool end = true;
  ASSERT_TRUE(parseAttribute(&p, name, value, &end));
  EXPECT_FALSE(end);
  EXPECT_EQ(text(name), u"a");
  EXPECT_EQ(text(value), u"1");
  ASSERT_TRUE(parseAttribute(&p, name, value, &end));
  EXPECT_EQ(text(name), u"b");
  EXPECT_EQ(text(value), u"x y");
  ASSERT_TRUE(parseAttribute(&p, name, value, &end));
  EXPECT_EQ(text(name), u"c");
  EXPECT_EQ(text(value), u"");
  EXPECT_FALSE(parseAttribute(&p, name, value, &end));
  EXPECT_TRUE(end);
  EXPECT_EQ(std::u16string(p), u" rest");

  struct Case {
    const char16_t *input;
    size_t stop; // where the pointer stays
  };
  const Case failures[] = {{u"a=1>", 2}, {u"a b='1'", 2}, {u"a=\"x", 4}, {u"", 0}, {u"  ", 2}, {u"a", 1}};
  for (const Case &c : failures) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - failures));
    const char16_t *q = c.input;
    EXPECT_FALSE(parseAttribute(&q, name, value, &end));
    EXPECT_FALSE(end);
    EXPECT_EQ(static_cast<size_t>(q - c.input), c.stop);
  }
  const char16_t *null = nullptr;
  EXPECT_FALSE(parseAttribute(&null, name, value, &end));
  EXPECT_FALSE(parseAttribute(nullptr, name, value, nullptr));
}

// Runs the stripper over pieces and returns what is left of each.
std::vector<std::u16string> stripPieces(MarkupStripState &state, const std::vector<std::u16string> &pieces) {
  std::vector<std::u16string> result;
  for (std::u16string piece : pieces) {
    state.pos = piece.data();
    state.strip();
    std::u16string left(piece.c_str());
    EXPECT_EQ(state.pos, piece.data() + left.size());
    result.push_back(left);
  }
  return result;
}

TEST(StrStoreEdit, MarkupStripState) {
  struct Case {
    const char *name;
    std::vector<std::u16string> pieces, expected;
    bool changed;
  };
  const Case cases[] = {
      {"tags and a comment", {u"a<b>c<!-- x > y -->d"}, {u"acd"}, true},
      {"quoted '>'", {u"x<a title='>'>y"}, {u"xy"}, true},
      {"tag over two pieces", {u"a<div", u"class=x>b"}, {u"a", u"b"}, true},
      {"comment over three pieces", {u"c<!-- one", u"two", u"three -->d"}, {u"c", u"", u"d"}, true},
      {"quote over two pieces", {u"p<a t='x", u"y>z'>q"}, {u"p", u"q"}, true},
      {"quotes inside a comment", {u"<!-- ' -->x"}, {u"x"}, true},
      {"'<' inside a tag", {u"a<b <c>d"}, {u"ad"}, true},
      {"only an open tag", {u"text <unfinished"}, {u"text "}, false},
      {"plain text", {u"1 > 0", u"no tags"}, {u"1 > 0", u"no tags"}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MarkupStripState state;
    EXPECT_EQ(stripPieces(state, c.pieces), c.expected);
    EXPECT_EQ(state.changed, c.changed);
  }
  MarkupStripState state;
  state.strip(); // no text: nothing happens
  EXPECT_FALSE(state.changed);
}

// ---------------------------------------------------------------------------------------------------------------
// Paths and URLs

TEST(StrStoreEdit, GetFileExtension) {
  struct Case {
    const char16_t *source;
    uint32_t flags;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"index.html.en", 8, u"html"},
      {u"index.html.EN", 8, u"html"},
      {u"index.html.pt-br", 8, u"html"},
      {u"index.en", 8, u"en"},
      {u"index.html.en", 0, u"en"},
      {u"index.html.xx", 8, u"xx"},
      {u"data:text/html,a.b", 4, u""},
      {u" DATA:x.png", 4, u""},
      {u"http://h/a/b.png?x=1.2#f", 4, u"png"},
      {u"http://h/a/b.png#frag.x", 4, u"png"},
      {u"http://h/a.d/page.html.fr?x", 12, u"html"},
      {u"http://h/dir.d/file", 2, u""},
      {u"http://h/dir.d/file", 0, u"d/file"},
      {u"c:\\dir.d\\file", 1, u""},
      {u"c:\\dir.d\\file", 2, u""},
      {u"c:\\dir.d\\file", 0, u"d\\file"},
      {u"a.b/c", 1, u"b/c"},
      {u"  name.txt \n", 0, u"txt"},
      {u"noext", 0, u""},
      {u"trailing.", 0, u""},
      {u"", 15, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore ext(u"previous");
    ext.getFileExtension(StrStore(c.source), c.flags);
    EXPECT_EQ(text(ext), c.expected);
  }
  StrStore self(u"a/b.tar.gz");
  self.getFileExtension(self, 2);
  EXPECT_EQ(text(self), u"gz");
}

TEST(StrStoreEdit, InitWithDefaultExtension) {
  struct Case {
    const char16_t *path, *extension;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"report", u"txt", u"report.txt"},        {u"report.", u"txt", u"report.txt"},
      {u"a.b\\report", u"txt", u"a.b\\report.txt"}, {u"report.csv", u"txt", u"report.csv"},
      {u"report", u"", u"report"},               {u"report", nullptr, u"report"},
      {u"/home/a.b/report", u"txt", u"/home/a.b/report.txt"}, // a '.' in a folder name does not count
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore s;
    s.initWithDefaultExtension(c.path, c.extension, 0);
    EXPECT_EQ(text(s), c.expected);
  }

  std::string dir = testenv::freshDir("default-extension");
  testenv::writeFile(dir + "/existing", "x");
  std::u16string existing = std::u16string(dir.begin(), dir.end()) + u"/existing";
  std::u16string missing = std::u16string(dir.begin(), dir.end()) + u"/missing";
  StrStore s;
  EXPECT_EQ(text(s.initWithDefaultExtension(existing.c_str(), u"cfg", 1)), existing);
  EXPECT_EQ(text(s.initWithDefaultExtension(existing.c_str(), u"cfg", 0)), existing + u".cfg");
  EXPECT_EQ(text(s.initWithDefaultExtension(missing.c_str(), u"cfg", 1)), missing + u".cfg");
}

TEST(StrStoreEdit, UrlFileNameAndFragment) {
  struct Case {
    const char16_t *url;
    uint32_t flags;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"http://h/a/dir/", 0, u"dir/"},          {u"http://h/dir/?q=1", 0, u"dir/"},
      {u"http://h/a/b.htm?x=/y", 0, u"b.htm"},   {u"http://h/a/b.htm#f", 0, u"b.htm#f"},
      {u"http://h/a/b.htm#f", 2, u"b.htm"},      {u"page.htm?x", 0, u"page.htm?x"},
      {u"dir/", 0, u"dir/"},                     {u"", 0, u""},
      {nullptr, 0, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore s(u"previous");
    s.setUrlFileName(c.url, c.flags);
    EXPECT_EQ(text(s), c.expected);
  }

  StrStore s;
  EXPECT_EQ(text(s.setStringWithoutFragment(u"a#b#c")), u"a#b");
  EXPECT_EQ(text(s.setStringWithoutFragment(nullptr)), u"");
  StrStore removed(u"old");
  StrStore page(u"page#top");
  EXPECT_EQ(page.chopFragment(&removed), 4);
  EXPECT_EQ(text(page), u"page");
  EXPECT_EQ(text(removed), u"#top");
  EXPECT_EQ(page.chopFragment(&removed), 0);
  EXPECT_EQ(text(removed), u"");
  StrStore hashOnly(u"#x");
  EXPECT_EQ(hashOnly.chopFragment(nullptr), 2);
  EXPECT_EQ(text(hashOnly), u"");
}

// ---------------------------------------------------------------------------------------------------------------
// Line wrapping

TEST(StrStoreEdit, TakeLine) {
  struct Case {
    const char16_t *source;
    int64_t width, indent;
    uint32_t flags;
    std::u16string line, rest;
  };
  const Case cases[] = {
      {u"abcd efgh ijkl", 10, 2, 1, u"  abcd", u"efgh ijkl"},
      {u"abcd efgh ijkl", 10, 0, 1, u"abcd efgh", u"ijkl"},
      {u"ijkl", 10, 0, 1, u"ijkl", u""},
      {u"abcdefghijkl", 5, 0, 1, u"abcde", u"fghijkl"},
      {u"abcdefghijklmno", 3, 5, 1, u"     abcdefghij", u"klmno"}, // no room: the limit is 9
      {u"ab", 10, 0, 0, u"ab", u"ab"},
      {u"ab", 0, 0, 1, u"", u"ab"},
      {u"", 10, 0, 1, u"", u""},
      {u"abcd efghi", 10, 0, 1, u"abcd", u"efghi"}, // ten units do not fit a width of 10
      {u"   x", 3, 2, 1, u"", u"  x"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore source(c.source);
    StrStore line(u"previous");
    line.takeLine(source, c.width, c.indent, c.flags);
    EXPECT_EQ(text(line), c.line);
    EXPECT_EQ(text(source), c.rest);
  }
}

// Two width units per text unit.
int64_t measureDouble(void *context, const char16_t *text) {
  ++*static_cast<int *>(context);
  return 2 * static_cast<int64_t>(std::char_traits<char16_t>::length(text));
}

TEST(StrStoreEdit, TakeLineMeasured) {
  struct Case {
    const char16_t *source;
    int64_t width, indent;
    std::u16string line, rest;
  };
  const Case cases[] = {
      {u"abcd efgh ijkl", 20, 2, u"  abcd", u"efgh ijkl"}, // 16 left after the indent
      {u"abcd efgh ijkl", 30, 0, u"abcd efgh ijkl", u""},
      {u"abcdefghij", 5, 0, u"abcde", u"fghij"},            // nothing fits: cut at remaining - 1
      {u"abcd efgh", 2, 2, u"  abcd efgh", u""},            // nothing left after the indent: 100
      {u"", 10, 0, u"", u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    StrStore source(c.source);
    StrStore line;
    int calls = 0;
    line.takeLineMeasured(source, c.width, c.indent, measureDouble, &calls, 1);
    EXPECT_EQ(text(line), c.line);
    EXPECT_EQ(text(source), c.rest);
  }
  StrStore source(u"abc");
  StrStore line;
  line.takeLineMeasured(source, 10, 0, nullptr, nullptr, 1);
  EXPECT_EQ(text(line), u"");
  EXPECT_EQ(text(source), u"abc");
}

} // namespace
