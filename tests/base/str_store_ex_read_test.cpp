// Located strings, second half: reading at the cursor, location queries and edits, percent escapes and character
// references decoded with their places kept, and server-side sections replaced while later columns stay right.
#include "base/location.h"
#include "base/pointer_array.h"
#include "base/str_store_ex.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using Triple = std::tuple<int64_t, int64_t, int64_t>; // length, line, column

Triple triple(const Location &l) { return {l.length, l.line, l.column}; }

// A text joined from located pieces, each with the place of its first character.
struct Piece {
  const char16_t *text;
  int64_t line;
  int64_t column;
};

StrStoreEx located(std::initializer_list<Piece> pieces) {
  StrStoreEx s;
  for (const Piece &p : pieces) {
    const std::u16string_view t(p.text);
    s.appendWithLocation(t.data(), t.data() + t.size() - 1, Location{-1, p.line, p.column});
  }
  return s;
}

StrStoreEx plain(const char16_t *text) {
  StrStoreEx s;
  s.appendText(text);
  return s;
}

std::pair<int64_t, int64_t> place(const StrStoreEx &s, int64_t index) {
  Location l;
  s.getLocation(l, index, StrStoreEx::locationOfRun);
  return {l.line, l.column};
}

std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

// --- reading at the cursor ------------------------------------------------------------------------------------------

TEST(StrStoreExRead, GetNextLine) {
  StrStoreEx s = plain(u"a\r\nb\rc");
  StrStore line;
  int32_t kind = 0;
  ASSERT_TRUE(s.getNextLine(line, &kind));
  EXPECT_EQ(text(line), u"a");
  EXPECT_EQ(kind, StrStoreEx::breakCrLf);
  ASSERT_TRUE(s.getNextLine(line, &kind));
  EXPECT_EQ(text(line), u"b");
  EXPECT_EQ(kind, StrStoreEx::breakCr);
  kind = 99;
  ASSERT_TRUE(s.getNextLine(line, &kind));
  EXPECT_EQ(text(line), u"c");
  EXPECT_EQ(kind, 99); // no break at the end: left alone
  EXPECT_FALSE(s.getNextLine(line, &kind));

  StrStoreEx blank = plain(u"\n\n");
  ASSERT_TRUE(blank.getNextLine(line, nullptr));
  EXPECT_EQ(text(line), u"");
  ASSERT_TRUE(blank.getNextLine(line, &kind));
  EXPECT_EQ(kind, StrStoreEx::breakLf);
  EXPECT_FALSE(blank.getNextLine(line, &kind));
  EXPECT_FALSE(StrStoreEx().getNextLine(line, &kind));
}

TEST(StrStoreExRead, ExpectChar) {
  struct Case {
    const char16_t *text;
    int64_t cursor;
    char16_t unit;
    uint32_t flags;
    bool result;
    int64_t cursorAfter;
  };
  const Case cases[] = {
      {u"  x  y", 0, u'x', 0, true, 5},
      {u" x", 0, u'x', StrStoreEx::noSkipBefore, false, 0}, // a blank before the x: nothing consumed
      {u"x  y", 0, u'x', StrStoreEx::noSkipAfter, true, 1},
      {u"x y", 0, u'x', 3, true, 1},
      {u"  z", 0, u'x', 0, false, 2}, // the leading white space stays skipped
      {u"a\u00A0 x", 1, u'x', 0, true, 4}, // the system's white space, not only HTML's
      {u"ab", 2, u'x', 0, false, 2},
      {u"ab", 5, u'x', 0, false, 5},
      {u"", 0, u'x', 0, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.text));
    StrStoreEx s = plain(c.text);
    s.cursor = c.cursor;
    EXPECT_EQ(s.expectChar(c.unit, c.flags), c.result);
    EXPECT_EQ(s.cursor, c.cursorAfter);
    if (c.flags == 0) {
      s.cursor = c.cursor;
      EXPECT_EQ(s.expectChar(c.unit), c.result);
    }
  }

  StrStoreEx s = located({{u"f ( a )", 7, 3}});
  int64_t index = -5;
  EXPECT_FALSE(s.expectCharAt(u')', index));
  EXPECT_EQ(index, -5);
  s.cursor = 1;
  EXPECT_TRUE(s.expectCharAt(u'(', index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(s.cursor, 4);
  Location where;
  EXPECT_TRUE(s.takeCharWithLocation(u'a', where));
  EXPECT_EQ(triple(where), Triple(1, 7, 7));
  EXPECT_EQ(s.cursor, 5); // nothing skipped after the a
  EXPECT_TRUE(s.expectCharWithLocation(u')', where));
  EXPECT_EQ(triple(where), Triple(1, 7, 9));
  EXPECT_EQ(s.cursor, 7);
}

TEST(StrStoreExRead, ReadingWhiteSpace) {
  StrStoreEx s = plain(u" \t\r\n\fx");
  s.stateFlags |= StrStoreEx::cursorMark;
  EXPECT_TRUE(s.nextNonWhiteIs(u'x'));
  EXPECT_EQ(s.cursor, 0);
  EXPECT_EQ(s.readNextNonWhiteChar(), u'\f'); // FF is not passed over
  EXPECT_EQ(s.cursor, 5);
  EXPECT_EQ(s.stateFlags & StrStoreEx::cursorMark, 0); // the cursor moved
  EXPECT_EQ(s.readNextNonWhiteChar(), u'x');
  EXPECT_EQ(s.readNextNonWhiteChar(), 0);
  EXPECT_EQ(s.cursor, 6);

  StrStoreEx t = plain(u"a \n");
  t.cursor = 1;
  EXPECT_EQ(t.readNextNonWhiteChar(), 0); // only white space left: the cursor goes to the end
  EXPECT_EQ(t.cursor, 3);

  StrStoreEx nbsp = plain(u"a \u00A0 ");
  nbsp.cursor = 1;
  EXPECT_TRUE(nbsp.restIsWhiteSpace());
  EXPECT_FALSE(nbsp.restIsHtmlWhiteSpace()); // U+00A0 is not HTML white space
  EXPECT_TRUE(nbsp.skipHtmlWhiteSpace());
  EXPECT_EQ(nbsp.cursor, 2);
  EXPECT_FALSE(nbsp.skipHtmlWhiteSpace());
  nbsp.cursor = 4;
  EXPECT_TRUE(nbsp.restIsHtmlWhiteSpace()); // nothing left
  nbsp.cursor = 0;
  EXPECT_FALSE(nbsp.restIsWhiteSpace());
  EXPECT_FALSE(nbsp.nextNonWhiteIs(u' '));

  StrStoreEx empty;
  EXPECT_FALSE(empty.restIsWhiteSpace());
  EXPECT_FALSE(empty.restIsHtmlWhiteSpace());
  EXPECT_FALSE(empty.skipHtmlWhiteSpace());
  EXPECT_EQ(empty.readNextNonWhiteChar(), 0);
  EXPECT_FALSE(empty.nextNonWhiteIs(0));
}

TEST(StrStoreExRead, FindCharOutsideQuotes) {
  StrStoreEx tag = plain(u"a=\"x>y\" b='>' >z>");
  int32_t state = 0;
  EXPECT_EQ(tag.findCharOutsideQuotes(u'>', state), 14);
  EXPECT_EQ(tag.cursor, 15);
  EXPECT_EQ(tag.findCharOutsideQuotes(u'>', state), 16);
  EXPECT_EQ(tag.findCharOutsideQuotes(u'>', state), -1);
  EXPECT_EQ(state, 0);

  // A quote left open at a line's end stays open on the next line.
  StrStoreEx first = plain(u"<p title=\"a>b");
  StrStoreEx second = plain(u"c>\" d='x'>");
  state = 0;
  EXPECT_EQ(first.findCharOutsideQuotes(u'>', state), -1);
  EXPECT_EQ(first.cursor, 13);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(second.findCharOutsideQuotes(u'>', state), 9);
  EXPECT_EQ(state, 0);

  StrStoreEx single = plain(u"it's > x' >");
  state = 0;
  EXPECT_EQ(single.findCharOutsideQuotes(u'>', state), 10);
  state = 0;
  single.cursor = 0;
  EXPECT_EQ(single.findCharOutsideQuotes(u'\'', state), 2); // the unit sought is found before it opens a quote
}

TEST(StrStoreExRead, AdvanceToNextLine) {
  // Line 1 "ab", a CR LF, line 2 "cd" from the same run (the break is in the text), then "ef" joined from line 5.
  StrStoreEx s = located({{u"ab\r\ncd", 1, 1}, {u"ef", 5, 3}});
  s.setLocationAt(4, Location{-1, 2, 1});
  int64_t next = 0;
  uint64_t width = 9;
  ASSERT_TRUE(s.advanceToNextLine(&next, width));
  EXPECT_EQ(width, 2u);
  EXPECT_EQ(s.cursor, 4);
  EXPECT_EQ(next, 2);
  ASSERT_TRUE(s.advanceToNextLine(&next, width));
  EXPECT_EQ(width, 0u); // the run of line 5 starts the next line
  EXPECT_EQ(s.cursor, 6);
  EXPECT_EQ(next, 5);
  ASSERT_TRUE(s.advanceToNextLine(&next, width));
  EXPECT_EQ(s.cursor, 8);
  EXPECT_EQ(next, -1);
  next = 0;
  EXPECT_TRUE(s.advanceToNextLine(&next, width)); // the end still has the place after the last character
  EXPECT_EQ(s.cursor, 8);
  EXPECT_EQ(next, -1);

  // By the runs alone the break is an ordinary character.
  s.cursor = 0;
  ASSERT_TRUE(s.advanceToNextSourceLine(&next));
  EXPECT_EQ(s.cursor, 4);
  EXPECT_EQ(next, 2);
  ASSERT_TRUE(s.advanceToNextSourceLine(&next));
  EXPECT_EQ(s.cursor, 6);
  ASSERT_TRUE(s.advanceToNextSourceLine(nullptr));
  EXPECT_EQ(s.cursor, 8);

  StrStoreEx unlocated = plain(u"a\nb");
  EXPECT_FALSE(unlocated.advanceToNextLine(&next, width));
  EXPECT_FALSE(unlocated.advanceToNextSourceLine(&next));
  EXPECT_EQ(unlocated.cursor, 0);
}

// --- location queries and edits -------------------------------------------------------------------------------------

TEST(StrStoreExRead, TrimmedLocation) {
  Location l;
  located({{u"  abc  ", 2, 4}}).getTrimmedLocation(l);
  EXPECT_EQ(triple(l), Triple(3, 2, 6));
  located({{u"  ab", 2, 4}, {u" cd ", 3, 1}}).getTrimmedLocation(l);
  EXPECT_EQ(triple(l), Triple(2, 2, 6)); // the span ends where the next line begins
  located({{u"   ", 2, 4}}).getTrimmedLocation(l);
  EXPECT_EQ(triple(l), Triple(3, 2, 4)); // white space only: the whole text from index 0
  plain(u" x ").getTrimmedLocation(l);
  EXPECT_EQ(triple(l), Triple(-1, -1, -1));
  StrStoreEx().getTrimmedLocation(l);
  EXPECT_EQ(triple(l), Triple(-1, -1, -1));
}

TEST(StrStoreExRead, ColumnBreaksAndStartColumn) {
  // Two runs that continue each other's columns, then one that jumps.
  StrStoreEx s = located({{u"abc", 1, 1}, {u"def", 1, 4}, {u"ghi", 1, 20}});
  EXPECT_FALSE(s.hasColumnBreak(s.string, s.string + 5));
  EXPECT_TRUE(s.hasColumnBreak(s.string, s.string + 6));
  EXPECT_TRUE(s.hasColumnBreak(s.string + 4, s.string + 8));
  EXPECT_FALSE(s.hasColumnBreak(s.string + 6, s.string + 8));
  EXPECT_FALSE(s.hasColumnBreak(s.string + 6, s.string + 2)); // end before start
  EXPECT_FALSE(s.hasColumnBreak(nullptr, s.string + 2));
  EXPECT_FALSE(located({{u"abcdef", 1, 1}}).hasColumnBreak(nullptr, nullptr));

  StrStoreEx t = located({{u"xyz", 3, 10}});
  t.shiftStartColumnLeft(4);
  EXPECT_EQ(place(t, 0), std::make_pair(int64_t{3}, int64_t{6}));
  t.shiftStartColumnLeft(6);
  EXPECT_EQ(place(t, 0), std::make_pair(int64_t{3}, int64_t{1}));
  t.shiftStartColumnLeft(0);
  EXPECT_EQ(place(t, 0), std::make_pair(int64_t{3}, int64_t{1}));
}

// --- decoding -------------------------------------------------------------------------------------------------------

TEST(StrStoreExRead, UrlDecodeKeepsLocations) {
  // "xx%41yy" whose escape stands at columns 10 to 12.
  StrStoreEx s = located({{u"xx%41yy", 4, 8}});
  s.urlDecodeKeepLocations();
  EXPECT_EQ(text(s), u"xxAyy");
  EXPECT_EQ(place(s, 0), std::make_pair(int64_t{4}, int64_t{8}));
  EXPECT_EQ(place(s, 2), std::make_pair(int64_t{4}, int64_t{12})); // the A, at the escape's last unit
  EXPECT_EQ(place(s, 3), std::make_pair(int64_t{4}, int64_t{13})); // the text after keeps its columns

  // A group of escapes is decoded as one piece: two bytes of UTF-8 give one character; '+' and a bad '%' stay.
  StrStoreEx t = located({{u"a%C3%A9+%zz%4", 1, 1}});
  t.urlDecodeKeepLocations();
  EXPECT_EQ(text(t), u"a\u00E9+%zz%4");
  EXPECT_EQ(place(t, 1), std::make_pair(int64_t{1}, int64_t{7}));
  EXPECT_EQ(place(t, 2), std::make_pair(int64_t{1}, int64_t{8}));
  EXPECT_EQ(place(t, 3), std::make_pair(int64_t{1}, int64_t{9}));

  StrStoreEx two = located({{u"%41%42", 2, 1}});
  two.urlDecodeKeepLocations();
  EXPECT_EQ(text(two), u"AB");
  EXPECT_EQ(place(two, 0), std::make_pair(int64_t{2}, int64_t{5}));
  EXPECT_EQ(place(two, 1), std::make_pair(int64_t{2}, int64_t{6}));

  StrStoreEx none = located({{u"100%", 1, 1}});
  none.tag = 7;
  none.urlDecodeKeepLocations();
  EXPECT_EQ(text(none), u"100%");
  EXPECT_EQ(none.tag, 7); // nothing decoded: untouched

  StrStoreEx unlocated = plain(u"a%20b");
  unlocated.urlDecodeKeepLocations();
  EXPECT_EQ(text(unlocated), u"a b");
  EXPECT_FALSE(unlocated.hasLocationData());

  EXPECT_EQ(lengthOfPercentEscapes(u"%41%4a%zz"), 6u);
  EXPECT_EQ(lengthOfPercentEscapes(u"%4"), 0u);
  EXPECT_EQ(lengthOfPercentEscapes(u"x%41"), 0u);
  EXPECT_EQ(lengthOfPercentEscapes(nullptr), 0u);
}

TEST(StrStoreExRead, DecodeCharacterReferencesKeepsLocations) {
  const StrStoreEx source = located({{u"a&amp;b&bogus;c &#x41;", 3, 1}});
  StrStoreEx out = plain(u"old");
  PointerArrayManagerT<UnknownReference> *list = nullptr;
  EXPECT_EQ(source.decodeCharacterReferences(out, &list, 2 | 4), 1); // one not decoded
  EXPECT_EQ(text(out), u"a&b&bogus;c A");
  Location l;
  out.getLocation(l, int64_t{1}, StrStoreEx::locationOfRun);
  EXPECT_EQ(triple(l), Triple(5, 3, 2)); // the decoded '&' has its reference's place and length
  EXPECT_EQ(place(out, 2), std::make_pair(int64_t{3}, int64_t{7}));
  EXPECT_EQ(place(out, 3), std::make_pair(int64_t{3}, int64_t{8})); // the undecoded reference as written
  out.getLocation(l, int64_t{12}, StrStoreEx::locationOfRun);
  EXPECT_EQ(triple(l), Triple(6, 3, 17));

  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->inarray, 1u);
  EXPECT_EQ(text((*list)[0]->text), u"&bogus;");
  EXPECT_EQ(triple((*list)[0]->location), Triple(7, 3, 8));
  delete list;

  // The counting flags, and a list that is not made without flag 4.
  list = nullptr;
  EXPECT_EQ(source.decodeCharacterReferences(out, &list, 0x10), 2);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(source.decodeCharacterReferences(out, nullptr, 0), 0);
  // Flag 0x20: only the five markup names.
  EXPECT_EQ(located({{u"&eacute;&lt;", 1, 1}}).decodeCharacterReferences(out, nullptr, 0x20 | 2), 1);
  EXPECT_EQ(text(out), u"&eacute;<");

  // No reference: a copy, result 1 without the counting flags.
  const StrStoreEx bare = located({{u"a & b", 2, 2}});
  EXPECT_EQ(bare.decodeCharacterReferences(out, nullptr, 0), 1);
  EXPECT_EQ(text(out), u"a & b");
  EXPECT_EQ(place(out, 4), std::make_pair(int64_t{2}, int64_t{6}));
  EXPECT_EQ(bare.decodeCharacterReferences(out, nullptr, 2), 0);

  // Into itself, into plain text, and from a text without locations.
  StrStoreEx self = located({{u"x&gt;y", 1, 1}});
  EXPECT_EQ(self.decodeCharacterReferences(self, nullptr, 0x10), 1);
  EXPECT_EQ(text(self), u"x>y");
  EXPECT_EQ(place(self, 2), std::make_pair(int64_t{1}, int64_t{6}));

  StrStore flat;
  list = new PointerArrayManagerT<UnknownReference>();
  EXPECT_EQ(source.decodeCharacterReferencesToText(flat, &list, 2), 1);
  EXPECT_EQ(text(flat), u"a&b&bogus;c A");
  ASSERT_EQ(list->inarray, 1u);
  EXPECT_EQ(triple((*list)[0]->location), Triple(7, 3, 8));
  delete list;

  StrStoreEx unlocated = plain(u"&lt;&nope;");
  EXPECT_EQ(unlocated.decodeCharacterReferences(out, nullptr, 2), 1);
  EXPECT_EQ(text(out), u"<&nope;");
  EXPECT_FALSE(out.hasLocationData());
}

// --- section replacement --------------------------------------------------------------------------------------------

struct SectionRow {
  const char16_t *open;
  const char16_t *close;
  const char16_t *replacement;
  uint32_t flags;
};
const SectionRow kPhp{u"<?", u"?>", u"!PHP!", 5};
const SectionRow kSsi{u"<!--#", u"-->", u"!SSI!", 5};
const SectionRow kMiva{u"&[", u"]", u"!MIVA!", 1};
const SectionRow kCf{u"#", u"#", u"!CF!", 11};
const SectionRow kAsp{u"<%", u"%>", u"!ASP!", 1};

int64_t replace(StrStoreEx &s, const SectionRow &row) {
  return s.replaceSections(row.open, u16::length(row.open), row.close, u16::length(row.close), row.replacement,
                           u16::length(row.replacement), row.flags);
}

TEST(StrStoreExRead, ReplaceSectionsKeepsLaterColumns) {
  struct Case {
    SectionRow row;
    const char16_t *source;
    const char16_t *result;
    int64_t count;
  };
  const Case cases[] = {
      {kPhp, u"<?xml version=\"1.0\"?><p><?php echo 1; ?>Z</p>", u"<?xml version=\"1.0\"?><p>!PHP!Z</p>", 1},
      {kPhp, u"<?\?>Z<?=$a?>Z", u"!PHP!Z!PHP!Z", 2},
      {kSsi, u"<!--#include file=\"a\" -->Z<!-- c -->", u"!SSI!Z<!-- c -->", 1},
      {kMiva, u"<b>&[name];</b>Z&[x]Z", u"<b>!MIVA!;</b>Z!MIVA!Z", 2},
      {kCf, u"#name# #1# ## #f(x)#Z#a.b[1]_c#Z", u"!CF! #1# ## !CF!Z!CF!Z", 3},
      {kCf, u"#x y# Z", u"#x y# Z", 0},
      {kAsp, u"<% a %>Z<%= b %>Z<% open", u"!ASP!Z!ASP!Z<% open", 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.source));
    // One line of the document, line 4 from column 11.
    StrStoreEx s = located({{c.source, 4, 11}});
    const StrStoreEx before(s);
    EXPECT_EQ(replace(s, c.row), c.count);
    EXPECT_EQ(text(s), c.result);
    // Every Z reports the column it had before.
    std::vector<int64_t> columnsBefore, columnsAfter;
    for (uint64_t i = 0; i < before.length; ++i)
      if (before.string[i] == u'Z') columnsBefore.push_back(place(before, static_cast<int64_t>(i)).second);
    for (uint64_t i = 0; i < s.length; ++i)
      if (s.string[i] == u'Z') columnsAfter.push_back(place(s, static_cast<int64_t>(i)).second);
    EXPECT_EQ(columnsAfter, columnsBefore);
  }
}

TEST(StrStoreExRead, ReplaceSectionsLocations) {
  // A section that spans lines: the replacement starts where the section started, its other characters have no
  // place, and what follows keeps its place.
  StrStoreEx s = located({{u"ab<?php", 2, 5}, {u"x ?>cd", 3, 1}, {u"ef", 4, 1}});
  EXPECT_EQ(replace(s, kPhp), 1);
  EXPECT_EQ(text(s), u"ab!PHP!cdef");
  EXPECT_EQ(place(s, 2), std::make_pair(int64_t{2}, int64_t{7}));
  EXPECT_EQ(place(s, 3), std::make_pair(int64_t{-1}, int64_t{-1}));
  EXPECT_EQ(place(s, 6), std::make_pair(int64_t{-1}, int64_t{-1}));
  EXPECT_EQ(place(s, 7), std::make_pair(int64_t{3}, int64_t{5}));
  EXPECT_EQ(place(s, 9), std::make_pair(int64_t{4}, int64_t{1}));

  // A section at the very start, and one that ends the text.
  StrStoreEx t = located({{u"<% a %>b<% c %>", 1, 1}});
  EXPECT_EQ(replace(t, kAsp), 2);
  EXPECT_EQ(text(t), u"!ASP!b!ASP!");
  EXPECT_EQ(place(t, 0), std::make_pair(int64_t{1}, int64_t{1}));
  EXPECT_EQ(place(t, 5), std::make_pair(int64_t{1}, int64_t{8}));
  EXPECT_EQ(place(t, 6), std::make_pair(int64_t{1}, int64_t{9}));

  // An empty replacement: the text after the section keeps its place.
  StrStoreEx u = located({{u"a<%x%>b", 1, 1}});
  EXPECT_EQ(u.replaceSections(u"<%", 2, u"%>", 2, u"", 0, 0), 1);
  EXPECT_EQ(text(u), u"ab");
  EXPECT_EQ(place(u, 1), std::make_pair(int64_t{1}, int64_t{7}));
  StrStoreEx v = located({{u"<%x%>b", 1, 1}});
  EXPECT_EQ(v.replaceSections(u"<%", 2, u"%>", 2, u"", 0, 0), 1);
  EXPECT_EQ(place(v, 0), std::make_pair(int64_t{1}, int64_t{6}));

  // Nothing to do.
  StrStoreEx w = plain(u"<% x %>");
  EXPECT_EQ(w.replaceSections(nullptr, 2, u"%>", 2, u"!", 1, 0), 0);
  EXPECT_EQ(w.replaceSections(u"<%", 0, u"%>", 2, u"!", 1, 0), 0);
  EXPECT_EQ(w.replaceSections(u"<%", 2, u"%>", 2, nullptr, 0, 0), 0);
  EXPECT_EQ(StrStoreEx().replaceSections(u"<%", 2, u"%>", 2, u"!", 1, 0), 0);
  EXPECT_EQ(w.replaceSections(u"<%", 2, u"%>", 2, u"!ASP!", 5, 1), 1);
  EXPECT_EQ(text(w), u"!ASP!");
  EXPECT_FALSE(w.hasLocationData());
}

TEST(StrStoreExRead, PointerText) {
  StrStore s(u"at ");
  s.appendPointerText(nullptr);
  EXPECT_EQ(text(s), u"at ptr:nullptr");
  const char16_t *p = reinterpret_cast<const char16_t *>(uintptr_t{4096});
  s.clear();
  s.appendPointerText(p);
  EXPECT_EQ(text(s), u"ptr:4096");
}

} // namespace
