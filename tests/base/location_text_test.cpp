// Location in words, merging and moving locations, the read cursor and the misplaced-token message.
#include "base/error_info.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

Location at(int64_t length, int64_t line, int64_t column) {
  Location l;
  l.length = length;
  l.line = line;
  l.column = column;
  return l;
}

TEST(LocationText, FormatLineColumn) {
  StrStore out(u"Error");
  at(1, 3, 7).formatLineColumn(out, 0);
  EXPECT_EQ(text(out), u"Error on line 3, column 7");
  out.clear();
  at(1, 3, 0).formatLineColumn(out, 1);
  EXPECT_EQ(text(out), u" at line 3");
  out.clear();
  at(1, -1, 5).formatLineColumn(out, 0);
  EXPECT_EQ(text(out), u"");
}

TEST(LocationText, MergeAndSkip) {
  Location out;
  Location::mergeSameLine(out, at(3, 2, 10), at(2, 2, 4));
  EXPECT_EQ(out, at(10 - 4 - 1 + 2 + 3, 2, 4)); // b comes first; its length grows to cover a
  Location::mergeSameLine(out, at(3, 2, 4), at(2, 2, 4));
  EXPECT_EQ(out, at(-1 + 3 + 2, 2, 4)); // equal columns: a
  Location::mergeSameLine(out, at(0, 2, 4), at(2, 2, 9));
  EXPECT_EQ(out, at(0, 2, 4)); // a length of 0 stays
  Location::mergeSameLine(out, at(3, 2, 4), at(2, 5, 1));
  EXPECT_EQ(out, at(3, 2, 4)); // different lines: a unchanged
  Location::mergeSameLine(out, at(3, 2, 0), at(2, 2, 1));
  EXPECT_EQ(out, at(3, 2, 0));
  Location a = at(3, 2, 4);
  Location::mergeSameLine(a, a, at(1, 2, 6)); // out may be a
  EXPECT_EQ(a, at(6 - 4 - 1 + 3 + 1, 2, 4));

  Location l = at(3, 1, 10);
  EXPECT_EQ(l.skipColumns(4), 7);
  EXPECT_EQ(l, at(7, 1, 6));
  EXPECT_EQ(l.skipColumns(6), 0); // not below the column: unchanged
  EXPECT_EQ(l, at(7, 1, 6));
  Location unknownLength = at(-1, 1, 10);
  EXPECT_EQ(unknownLength.skipColumns(2), -1);
  EXPECT_EQ(unknownLength, at(-1, 1, 8));
}

TEST(LocationText, SetReadPosition) {
  StrStoreEx s;
  s.setString(u"abcdef");
  s.stateFlags |= StrStoreEx::cursorMark;
  EXPECT_EQ(s.setReadPosition(0), 0);
  EXPECT_TRUE(s.stateFlags & StrStoreEx::cursorMark); // no move
  EXPECT_EQ(s.setReadPosition(4), 0);
  EXPECT_EQ(s.cursor, 4);
  EXPECT_FALSE(s.stateFlags & StrStoreEx::cursorMark);
  s.stateFlags |= StrStoreEx::cursorMark;
  EXPECT_EQ(s.setReadPosition(7), 4); // beyond the text
  EXPECT_EQ(s.cursor, 4);
  EXPECT_TRUE(s.stateFlags & StrStoreEx::cursorMark);
  EXPECT_EQ(s.setReadPosition(6), 4); // the end of the text
  EXPECT_EQ(s.cursor, 6);
}

// A stand-in for the rule language's reader: the run of units up to a blank, LF or the end.
void readWord(StrStore &token, StrStoreEx &source, ErrorInfo *) {
  const char16_t *begin = source.c_str() + source.cursor;
  const char16_t *end = begin;
  while (*end && *end != u' ' && *end != u'\n') ++end;
  token.setStringAndStringLength(begin, end - begin);
  source.cursor += end - begin;
}

TEST(LocationText, ReportUnexpectedToken) {
  StrStoreEx source;
  source.setString(u"include \"a.cfg\";\r\n  }  else { x = 100% }");
  source.cursor = 19; // behind the blank before '}'
  ErrorInfo error;
  EXPECT_EQ(StrStoreEx::reportUnexpectedToken(source, error, u" in the include list", u"';'", 2021010100, 1,
                                              &readWord),
            0);
  StrStore message;
  error.appendText(message);
  EXPECT_EQ(text(message), u"2021010100: misplaced or missing ';' where token '}' found in the include list at "
                           u"location 20 (...include \"a.cfg\";  }  else { x = 100% }...)");

  // At the very start the snippet begins with the source's first unit; without a reader the token is empty.
  source.cursor = 0;
  ErrorInfo second;
  StrStoreEx::reportUnexpectedToken(source, second, u"", u"x", 5, 1, nullptr);
  message.clear();
  second.appendText(message);
  EXPECT_EQ(text(message),
            u"5: misplaced or missing x where token '' found at location 0 (...include \"a.cfg\";  }...)");

  // The format form: the extra text is the format of the expected text; the source's '%' stays a '%'.
  source.cursor = 36;
  ErrorInfo third;
  StrStoreEx::reportUnexpectedToken(source, third, u"expected %s", u"a number", 7, 2, &readWord);
  message.clear();
  third.appendText(message);
  EXPECT_EQ(text(message), u"7: expected a number (...;  }  else { x = 100% }...)");

  ErrorInfo none;
  StrStoreEx::reportUnexpectedToken(source, none, u"x", u"y", 7, 0, &readWord);
  EXPECT_EQ(none.code, 0);
}

} // namespace
