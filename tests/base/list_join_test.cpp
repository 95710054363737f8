// Lists joined into running English, and the plain separated join of a string list.
#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

// A list of the texts in order; a null text leaves an empty slot.
void fill(StringArrayStore &list, const std::vector<const char16_t *> &texts) {
  for (const char16_t *t : texts) {
    if (t)
      list.add(t, StringArrayStore::atEnd | StringArrayStore::allowEmpty);
    else
      list.entries.add(nullptr);
  }
}

TEST(ListJoin, JoinList) {
  struct Case {
    const char *name;
    std::vector<const char16_t *> entries;
    int flags;
    const char16_t *expected;
  };
  const std::vector<Case> cases = {
      {"quoted", {u"a", u"b", u"c"}, 0, u"\"a\", \"b\", \"c\""},
      {"and", {u"a", u"b", u"c"}, 4, u"\"a\", \"b\", and \"c\""},
      {"or bare", {u"a", u"b", u"c"}, 1 | 16, u"a, b, or c"},
      {"and wins over or", {u"a", u"b", u"c"}, 1 | 4 | 16, u"a, b, and c"},
      {"angle quotes", {u"a", u"b", u"c"}, 64, u"<a>, <b>, <c>"},
      {"two with and", {u"a", u"b"}, 1 | 4, u"a and b"},
      {"two without conjunction", {u"a", u"b"}, 1, u"a, b"},
      {"one", {u"a"}, 1 | 4, u"a"},
      {"first left out", {u"x", u"a", u"b"}, 2 | 4, u"\"a\" and \"b\""},
      {"first left out, one left", {u"x", u"a"}, 2 | 4, u"\"a\""},
      {"first left out, none left", {u"x"}, 2 | 4, u""},
      {"empty list", {}, 4, u""},
      {"space stays bare", {u"b", u"x y"}, 32, u"\"b\", x y"},
      {"space without flag 32", {u"b", u"x y"}, 0, u"\"b\", \"x y\""},
      {"empty slot", {u"a", nullptr, u"b"}, 1, u"a, b"},
      {"empty slot last", {u"a", u"b", nullptr}, 1 | 16, u"a, b, "},
      {"empty text", {u"a", u"", u"b"}, 0, u"\"a\", \"\", \"b\""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StringArrayStore list;
    fill(list, c.entries);
    StrStore out(u"old");
    EXPECT_EQ(text(joinList(list, out, c.flags)), c.expected);
    StrStore appended(u"Use ");
    joinList(list, appended, c.flags | 8);
    EXPECT_EQ(text(appended), u"Use " + std::u16string(c.expected));
  }
}

TEST(ListJoin, WordList) {
  struct Case {
    std::vector<const char16_t *> words;
    int flags;
    int64_t count;
    const char16_t *expected;
  };
  const std::vector<Case> cases = {
      {{u"a", u"b", u"c"}, 0, 3, u"a, b, or c"},
      {{u"a", u"b", u"c"}, 2, 3, u"a, b, and c"},
      {{u"a", u"b"}, 2, 2, u"a and b"},
      {{u"a", u"b"}, 0, 2, u"a or b"},
      {{u"a"}, 2, 1, u"a"},
      {{}, 0, 0, u""},
  };
  for (const Case &c : cases) {
    WordList list;
    for (const char16_t *w : c.words) list.add(w, 0);
    StrStore out(u"old");
    EXPECT_EQ(list.join(out, c.flags), c.count);
    EXPECT_EQ(text(out), c.expected);
  }

  WordList list;
  list.add(u"red", WordList::quoted);
  list.add(nullptr, 0);
  list.add(u"", 0);
  list.add(u"blue", 0);
  StrStore out;
  EXPECT_EQ(list.join(out, 0), 3);
  EXPECT_EQ(text(out), u"\"red\", , or blue"); // separators also for an empty word

  const char16_t *const colours[] = {u"red", u"blue", u"", u"green"};
  EXPECT_EQ(joinWordList(colours, out, 2), 2);
  EXPECT_EQ(text(out), u"\"red\" and \"blue\"");
  const char16_t *const nullEnded[] = {u"red", u"blue", u"green", nullptr};
  EXPECT_EQ(joinWordList(nullEnded, out, 0), 3);
  EXPECT_EQ(text(out), u"\"red\", \"blue\", or \"green\"");
  EXPECT_EQ(joinWordList(nullptr, out, 0), 0);
  EXPECT_EQ(text(out), u"");
}

TEST(ListJoin, JoinWithChar) {
  StringArrayStore list;
  fill(list, {u"a", u"", u"b"});
  StrStore out(u"old");
  EXPECT_EQ(text(list.joinWithChar(out, u';')), u"a;;b");
  EXPECT_EQ(text(list.joinWithChar(out, 0)), u"ab");

  StringArrayStore holes;
  fill(holes, {u"a", nullptr, u"b", nullptr});
  EXPECT_EQ(text(holes.joinWithChar(out, u',')), u"a,b,");

  StringArrayStore empty;
  EXPECT_EQ(text(empty.joinWithChar(out, u',')), u"");
}

} // namespace
