// The FileStore text cursor: peeking, matching, white space, tokens and reading up to a unit or a text across lines.
#include "base/file_store.h"
#include "base/str_store_ex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string str(const StrStore &s) { return std::u16string(s.view()); }
std::u16string str(const FileStoreLine &line) { return std::u16string(line.view()); }

void fill(FileStore &store, const char16_t *text) {
  StrStore *copy = new StrStore(text);
  store.addLine(&copy, 0);
  store.setPosition(1, 1);
}

std::vector<std::u16string> lines(const FileStore &store) {
  std::vector<std::u16string> out;
  for (uint64_t i = 0; i < store.lines.inarray; ++i) out.push_back(str(*store.lines[i]));
  return out;
}

TEST(FileStoreCursor, Tokens) {
  struct Case {
    const char16_t *text;
    int mode;
    std::vector<std::u16string> tokens;
  };
  const Case cases[] = {
      {u"id=\"x1\"", 0, {u"id", u"=", u"x1", u""}},
      {u"h1>", 1, {u"h1", u">", u""}},
      {u"h1>", 0, {u"h1", u">"}},
      {u"  a-b.c=", 0, {u"a-b", u".c", u"="}},
      {u"xml-stylesheet", 1, {u"xml-stylesheet"}},
      {u"!DOCTYPE x", 1, {u"!", u"DOCTYPE", u"x"}},
      {u"1abc", 1, {u"1", u"abc"}},
      {u"\n\n  'one\ntwo' /", 0, {u"one two", u"/"}},
      {u"< / a >", 1, {u"<", u"/", u"a", u">"}},
  };
  for (const Case &c : cases) {
    FileStore store;
    fill(store, c.text);
    StrStore token;
    for (const std::u16string &expected : c.tokens) {
      EXPECT_EQ(store.readToken(token, c.mode), 0);
      EXPECT_EQ(str(token), expected);
    }
  }

  FileStore open;
  fill(open, u"a=\"never\nclosed");
  StrStore token;
  open.readToken(token, 0);
  open.readToken(token, 0);
  EXPECT_EQ(open.readToken(token, 0), -1);
  EXPECT_EQ(str(token), u"never closed");
  EXPECT_TRUE(open.isAtEnd());
}

TEST(FileStoreCursor, PeekMatchAndWhiteSpace) {
  FileStore store;
  fill(store, u"ab\n\n   <x  /y");
  EXPECT_EQ(store.currentChar(), u'a');
  EXPECT_EQ(store.peekChar(0), u'b');
  EXPECT_FALSE(store.isAtEnd());
  store.setPosition(1, 3); // at the end of line 1
  EXPECT_EQ(store.peekChar(0), 0);
  store.skipWhitespace();
  EXPECT_EQ(store.position.line, 3);
  EXPECT_EQ(store.position.column, 4);
  EXPECT_TRUE(store.matchAt(u"<x", 0));
  EXPECT_FALSE(store.matchAt(u"x", 0));
  EXPECT_EQ(store.peekChar(1), u'x');
  store.setPosition(0, 6);
  EXPECT_EQ(store.position.line, 3); // a line below 1 is not set
  EXPECT_EQ(store.peekChar(1), u'/');
  EXPECT_TRUE(store.matchAt(u"/y", 1 | 2));
  EXPECT_EQ(store.position.column, 10);
  EXPECT_TRUE(store.isAtEnd());
  store.setPosition(3, 8);
  EXPECT_FALSE(store.isAtEnd()); // before the last units of the last line
  EXPECT_TRUE(store.findCharOnLine(u'y', 1));
  EXPECT_FALSE(store.findCharOnLine(u'y', 0));
  EXPECT_FALSE(store.containsOnLine(u"/y", 1)); // the text must begin after the cursor
}

TEST(FileStoreCursor, ReadingUpToAUnit) {
  FileStore store;
  fill(store, u"text <b>\nline two\nend</b>");
  store.setPosition(1, 2);
  StrStoreEx out;
  store.readUntilChar(out, u'<', 1);
  EXPECT_EQ(str(out), u"ext <");
  EXPECT_EQ(store.position.column, 6);
  Location at;
  out.getLocation(at, int64_t{1}, StrStoreEx::locationOfRun);
  EXPECT_EQ(at.line, 1);
  EXPECT_EQ(at.column, 3);

  store.setPosition(1, 9);
  FileStore target;
  store.readUntilCharInto(&target, u'<', 1);
  EXPECT_EQ(lines(target), (std::vector<std::u16string>{u"", u"line two", u"end"}));
  EXPECT_TRUE(target.isLastLineOpen());
  EXPECT_EQ(store.position.line, 3);
  EXPECT_EQ(store.position.column, 4);

  store.setPosition(1, 1);
  store.readUntilCharInto(nullptr, u'#', 1); // only the cursor moves, to the end
  EXPECT_TRUE(store.isAtEnd());
}

TEST(FileStoreCursor, ReadingUpToAText) {
  FileStore store;
  fill(store, u"<!-- a\nb --> after");
  store.setPosition(1, 5);
  FileStore target;
  EXPECT_EQ(store.readUntilTextInto(&target, u"-->", 1), 0);
  EXPECT_EQ(lines(target), (std::vector<std::u16string>{u" a", u"b "}));
  EXPECT_EQ(store.position.line, 2);
  EXPECT_EQ(store.position.column, 6);
  EXPECT_EQ(store.readUntilTextInto(&target, u"-->", 1), -3);
  EXPECT_EQ(lines(target), (std::vector<std::u16string>{u" after"}));
  EXPECT_TRUE(store.isAtEnd());
  EXPECT_EQ(store.readUntilTextInto(nullptr, u"x", 1), -1);
  EXPECT_EQ(store.readUntilTextInto(&target, nullptr, 1), -2);
  EXPECT_EQ(store.readUntilTextInto(&target, u"x", 0), 0);
}

TEST(FileStoreCursor, TextWithLocations) {
  FileStore store;
  fill(store, u"ab\ncd");
  StrStoreEx out;
  store.getTextWithLoc(out, 0);
  EXPECT_EQ(str(out), u"abcd");
  Location at;
  out.getLocation(at, int64_t{3}, StrStoreEx::locationOfRun);
  EXPECT_EQ(at.line, 2);
  EXPECT_EQ(at.column, 2);
  store.getTextWithLoc(out, 2);
  EXPECT_EQ(str(out), u"ab cd");
  out.getLocation(at, int64_t{3}, StrStoreEx::locationOfRun);
  EXPECT_EQ(at.line, 2);
  EXPECT_EQ(at.column, 1);
}

} // namespace
