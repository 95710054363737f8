// String lists: add and its flags (history lists, refused and folded duplicates), searching, splitting, duplicates,
// entry values and sorted lists.
#include "base/exception.h"
#include "base/int_store.h"
#include "base/string_array.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::u16string>;

Texts texts(const StringArrayStore &list) {
  Texts out;
  list.toStringArray(out);
  return out;
}

StringArrayStore listOf(const Texts &items) {
  StringArrayStore list;
  list.fromStringArray(items);
  return list;
}

TEST(StringArray, HistoryListKeepsTheNewestAndMovesARepeatToTheFront) {
  StringArrayStore history;
  history.maxEntries = 10;
  for (char16_t c = u'a'; c <= u'j'; ++c) history.add(std::u16string(1, c).c_str(), StringArrayStore::dropEqual);
  EXPECT_EQ(texts(history), (Texts{u"j", u"i", u"h", u"g", u"f", u"e", u"d", u"c", u"b", u"a"}));

  int64_t index = 99;
  EXPECT_TRUE(history.add(u"E", StringArrayStore::dropEqual, &index)); // equal ignoring case: folded
  EXPECT_EQ(index, 0);
  EXPECT_EQ(texts(history), (Texts{u"E", u"j", u"i", u"h", u"g", u"f", u"d", u"c", u"b", u"a"}));

  EXPECT_TRUE(history.add(u"k", StringArrayStore::dropEqual)); // the 11th distinct text pushes the oldest out
  EXPECT_EQ(texts(history), (Texts{u"k", u"E", u"j", u"i", u"h", u"g", u"f", u"d", u"c", u"b"}));

  // Case-sensitive folding keeps an entry that differs in case.
  history.add(u"e", StringArrayStore::dropEqual | StringArrayStore::caseSensitive);
  EXPECT_EQ(history.textAt(0).view(), u"e");
  EXPECT_EQ(history.find(u"E", 1), 1);
}

TEST(StringArray, FoldingUpToTheParenthesis) {
  StringArrayStore list = listOf({u"func(b)", u"other", u"funcX", u"FUNC(c)"});
  int64_t index = -5;
  list.add(u"func(a)", StringArrayStore::dropEqual | StringArrayStore::compareToParen | StringArrayStore::atEnd,
           &index);
  EXPECT_EQ(texts(list), (Texts{u"other", u"func(a)"}));
  EXPECT_EQ(index, 1); // follows the new entry as earlier entries go

  // Flag 16: the new entry takes over the text of the entry it folds.
  StringArrayStore recent = listOf({u"a", u"Docs/Index.html", u"b"});
  recent.add(u"docs/index.html", StringArrayStore::dropEqual | StringArrayStore::takeEqualText);
  EXPECT_EQ(texts(recent), (Texts{u"Docs/Index.html", u"a", u"b"}));
}

TEST(StringArray, AddFlags) {
  struct Case {
    const char *name;
    const char16_t *text;
    uint32_t flags;
    bool result;
    Texts after; // the list starts as {x, Y}
  };
  const Case cases[] = {
      {"front by default", u"n", 0, true, {u"n", u"x", u"Y"}},
      {"at the end", u"n", 32, true, {u"x", u"Y", u"n"}},
      {"null text", nullptr, 32 | 512, false, {u"x", u"Y"}},
      {"empty refused", u"", 32, false, {u"x", u"Y"}},
      {"empty refused, result 256", u"", 32 | 256, true, {u"x", u"Y"}},
      {"empty allowed", u"", 32 | 512, true, {u"x", u"Y", u""}},
      {"present ignoring case", u"y", 128, false, {u"x", u"Y"}},
      {"present, case-sensitive", u"y", 0x84, true, {u"y", u"x", u"Y"}},
      {"present exactly, case-sensitive", u"Y", 0x84, false, {u"x", u"Y"}},
      {"trimmed", u"  n\t", 32 | 1024, true, {u"x", u"Y", u"n"}},
      {"spaces collapsed", u"a  b \t c", 32 | 4096, true, {u"x", u"Y", u"a b c"}},
      {"trimmed and collapsed", u" a \n b ", 32 | 1024 | 4096, true, {u"x", u"Y", u"a b"}},
      {"white space not trimmed is not empty", u" ", 32, true, {u"x", u"Y", u" "}},
  };
  for (const Case &c : cases) {
    StringArrayStore list = listOf({u"x", u"Y"});
    int64_t index = 7;
    EXPECT_EQ(list.add(c.text, c.flags, &index), c.result) << c.name;
    EXPECT_EQ(texts(list), c.after) << c.name;
    if (!c.result || c.after.size() == 2) {
      EXPECT_EQ(index, -1) << c.name;
    }
  }
}

TEST(StringArray, AddTypesAndBuffers) {
  StringArrayStore list;
  StrStore source(u"taken");
  const char16_t *block = source.string;
  int64_t index = -1;
  EXPECT_TRUE(list.add(&source, StringArrayStore::strStore, &index, 0xA60));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(list.textAt(0).string, block); // the block moved into the entry
  EXPECT_EQ(source.string, nullptr);
  EXPECT_EQ(source.length, 0u);

  StrStore copied(u"copied");
  EXPECT_TRUE(list.add(copied, StringArrayStore::atEnd | StringArrayStore::takeBuffer)); // a const source is copied
  EXPECT_EQ(copied.view(), u"copied");
  EXPECT_TRUE(list.add(StrStore(u"moved"), StringArrayStore::atEnd));
  EXPECT_EQ(texts(list), (Texts{u"taken", u"copied", u"moved"}));

  try {
    list.add(u"x", 3, nullptr, 32);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"2015123100");
  }
}

TEST(StringArray, MaxEntriesTrimsFromTheEnd) {
  StringArrayStore list = listOf({u"a", u"b", u"c"});
  list.maxEntries = 3;
  EXPECT_TRUE(list.add(u"d", StringArrayStore::atEnd)); // the new entry itself falls off
  EXPECT_EQ(texts(list), (Texts{u"a", u"b", u"c"}));
  EXPECT_TRUE(list.add(u"d", StringArrayStore::atEnd | StringArrayStore::noTrim));
  EXPECT_EQ(texts(list), (Texts{u"a", u"b", u"c", u"d"}));
  list.add(u"z", 0);
  EXPECT_EQ(texts(list), (Texts{u"z", u"a", u"b"}));
}

TEST(StringArray, AFailedGrowthAddsNothing) {
  StringArrayStore list;
  // A count whose growth cannot be allocated (the slots are never touched before the growth).
  list.entries.inarray = list.entries.allocated = uint64_t{1} << 50;
  int64_t index = 3;
  EXPECT_FALSE(list.add(u"lost", StringArrayStore::atEnd, &index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(list.entries.data, nullptr);
  list.entries.inarray = list.entries.allocated = 0;
}

TEST(StringArray, Find) {
  StringArrayStore list = listOf({u"Alpha", u"abc", u"beta"});
  struct Case {
    const char16_t *text;
    uint32_t flags;
    int64_t result;
  };
  const Case cases[] = {
      {u"ALPHA", 0, 1},   {u"ALPHA", 1, 0},   {u"Alpha", 1, 1},     {u"beta", 4, 2},
      {u"gamma", 4, -1},  {u"gamma", 0, 0},   {u"xxabcxx", 2, 1},   {u"xxABCxx", 6, 1},
      {u"xxABCxx", 7, -1}, {u"xxbetaxx", 6, 2}, {u"xalphax", 6, 0}, {nullptr, 4, -1},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case &c = cases[i];
    EXPECT_EQ(list.find(c.text, c.flags), c.result) << "case " << i;
    if (c.text) {
      EXPECT_EQ(list.find(StrStore(c.text), c.flags), c.result) << "case " << i;
    }
  }
  // A string compares its whole length.
  StrStore withNul(u"abc");
  withNul.appendChars(u"\0d", 2);
  EXPECT_EQ(list.find(withNul, 4), -1);
  EXPECT_EQ(list.find(withNul.c_str(), 4), 1);

  EXPECT_EQ(list.findString(u"abc"), list.itemAt(1));
  EXPECT_EQ(list.findString(u"ABC"), nullptr);
  EXPECT_EQ(list.findString(StrStore(u"beta")), list.itemAt(2));
  EXPECT_EQ(list.countStringsNoCase(u"ALPHA"), 1);
  list.add(u"alpha", 0);
  EXPECT_EQ(list.countStringsNoCase(u"ALPHA"), 2);
  EXPECT_EQ(list.countStringsNoCase(nullptr), 0);

  const char16_t *hits[] = {u"none", u"BETA", nullptr};
  const char16_t *misses[] = {u"none", u"", nullptr};
  EXPECT_TRUE(list.containsAnyNoCase(hits));
  EXPECT_FALSE(list.containsAnyNoCase(misses));
  EXPECT_FALSE(list.containsAnyNoCase(nullptr));
}

TEST(StringArray, FindMatchIn) {
  StringArrayStore filters = listOf({u"*.css", u"*.htm*", u"docs*"});
  int64_t index = -1;
  EXPECT_TRUE(filters.findMatchIn(StrStore(u"page.html"), &index));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(filters.findMatchIn(StrStore(u"DOCS/a.txt"), &index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(filters.findMatchIn(StrStore(u"a.js"), nullptr));
}

TEST(StringArray, AddSplit) {
  struct Case {
    const char16_t *text;
    char16_t separator;
    uint32_t flags;
    Texts result;
  };
  const Case cases[] = {
      {u"a,,b", u',', 0, {u"a", u"", u"b"}},
      {u"a,,b", u',', 2, {u"a", u"b"}},
      {u"a,,b", u',', 1, {u"a", u"b"}},
      {u"a,", u',', 0, {u"a", u""}},
      {u"a,", u',', 2, {u"a", u""}},
      {u"", u',', 0, {u""}},
      {u"", u',', 1, {}},
      {u",,a", u',', 2, {u"a"}},
      {u" a , b ,", u',', 4, {u"a", u"b", u""}},
      {u" a , b ,", u',', 5, {u"a", u"b"}},
      {u"a b,c", 0, 0, {u"a b,c"}},
      {u"a  b\tc", u',', 8, {u"a", u"", u"b", u"c"}},
      {u"  a  b\n", u',', 8 | 2, {u"a", u"b", u""}},
      {u"  a  b\n", u',', 8 | 2 | 1, {u"a", u"b"}},
      {u"x.example.org", u'.', 0, {u"x", u"example", u"org"}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    StringArrayStore list;
    list.maxEntries = 1; // pieces are added without trimming the list
    list.addSplit(cases[i].text, cases[i].separator, cases[i].flags);
    EXPECT_EQ(texts(list), cases[i].result) << "case " << i;
  }

  StringArrayStore list = listOf({u"old"});
  list.addSplit(u"n", u',', 0);
  EXPECT_EQ(texts(list), (Texts{u"old", u"n"}));
  list.addSplit(u"n", u',', 16);
  EXPECT_EQ(texts(list), (Texts{u"n"}));
  list.addSplit(nullptr, u',', 16);
  EXPECT_EQ(list.count(), 0u);
}

TEST(StringArray, AddWordsAndAddSplitQuoted) {
  StringArrayStore words;
  words.addWords(u"\t one  two\r\nthree\f");
  EXPECT_EQ(texts(words), (Texts{u"one", u"two", u"three"}));
  words.addWords(nullptr);
  EXPECT_EQ(words.count(), 3u);

  struct Case {
    const char16_t *text;
    uint32_t flags;
    Texts result;
  };
  const Case cases[] = {
      {u" a , \"b,c\" ,, 'd,e' ", 0, {u"a", u"b,c", u"d,e"}},
      {u"\"b,c\",'d,e'", 4, {u"\"b,c\"", u"'d,e'"}},
      {u"it's,fine", 2, {u"it's", u"fine"}},
      {u"x=\"1,2\",y", 0, {u"x=\"1,2\"", u"y"}},
      {u"\"unclosed,rest", 0, {u"\"unclosed,rest"}},
      {u"\"\", ,", 0, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    StringArrayStore list;
    list.addSplitQuoted(cases[i].text, u',', cases[i].flags);
    EXPECT_EQ(texts(list), cases[i].result) << "case " << i;
  }
}

TEST(StringArray, AddingFromOtherListsAndTables) {
  StringArrayStore other;
  for (const char16_t *t : {u"a", u"", u"b"}) other.add(t, StringArrayStore::atEnd | StringArrayStore::allowEmpty);
  other.setValue(0, 0, 5);
  StringArrayStore list;
  list.addAll(other);
  EXPECT_EQ(texts(list), (Texts{u"a", u"b"}));
  EXPECT_EQ(list.getValue(0, 0), -1); // values are not copied
  list.addWithPrefix(other, StrStore(u"p-"));
  EXPECT_EQ(texts(list), (Texts{u"a", u"b", u"p-a", u"p-", u"p-b"}));

  const char16_t *emptyEnded[] = {u"x", u"y", u"", u"z", u""};
  const char16_t *nullEnded[] = {u"x", u"", u"y", nullptr};
  struct Case {
    const char16_t *const *list;
    int64_t start;
    uint32_t flags;
    Texts result;
  };
  const Case cases[] = {
      {emptyEnded, 0, 0, {u"x", u"y"}},   {emptyEnded, 1, 0, {u"y"}},
      {emptyEnded, 3, 0, {u"z"}},         {nullEnded, 0, 1 | 2, {u"x", u"y"}},
      {nullEnded, 0, 1, {u"x", u"y"}},    {nullEnded, 0, 0, {u"x"}},
      {nullptr, 0, 1, {}},
  };
  for (const Case &c : cases) {
    StringArrayStore l;
    l.addListFrom(c.list, c.start, c.flags);
    EXPECT_EQ(texts(l), c.result) << c.start << " " << c.flags;
  }
  StringArrayStore plain;
  plain.addList(emptyEnded);
  EXPECT_EQ(texts(plain), (Texts{u"x", u"y"}));
  EXPECT_EQ(countWideList(emptyEnded), 2);
  EXPECT_EQ(countWideList(nullEnded), 1);
  EXPECT_EQ(countWideList(nullptr), 0);

  const char16_t *table[] = {u"zero", u"one", u"two"};
  const int32_t indexes[] = {2, 0, 1, -1};
  StringArrayStore byIndex;
  byIndex.addByIndexList(table, indexes, 0);
  EXPECT_EQ(texts(byIndex), (Texts{u"two", u"zero", u"one"}));
  const int32_t fromOne[] = {1, 3, 0, -1}; // 0 names no entry when counting from 1
  StringArrayStore countedFromOne;
  countedFromOne.addByIndexList(table, fromOne, 1);
  EXPECT_EQ(texts(countedFromOne), (Texts{u"zero", u"two"}));
}

TEST(StringArray, SetListFromText) {
  StringArrayStore *list = nullptr;
  StringArrayStore::setListFromText(list, StrStore(u"a;b"), u';', 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(texts(*list), (Texts{u"a", u"b"}));
  StringArrayStore *same = list;
  StringArrayStore::setListFromText(list, StrStore(u"c"), u';', 0);
  EXPECT_EQ(list, same);
  EXPECT_EQ(texts(*list), (Texts{u"c"}));
  StringArrayStore::setListFromText(list, StrStore(u""), u';', 0);
  EXPECT_EQ(list, nullptr);
}

TEST(StringArray, Duplicates) {
  const Texts items{u"a", u"B", u"A", u"b", u"a", u"c", u"b"};
  StringArrayStore dups;
  listOf(items).getDuplicates(dups, false);
  EXPECT_EQ(texts(dups), (Texts{u"a", u"B"}));
  listOf(items).getDuplicates(dups, true);
  EXPECT_EQ(texts(dups), (Texts{u"a", u"b"}));

  StringArrayStore list = listOf(items);
  EXPECT_EQ(list.removeDuplicates(true), 2);
  EXPECT_EQ(texts(list), (Texts{u"a", u"B", u"A", u"b", u"c"}));
  EXPECT_FALSE(list.entries.sparse);
  EXPECT_EQ(list.entries[5], nullptr);
  EXPECT_EQ(list.removeDuplicates(false), 2);
  EXPECT_EQ(texts(list), (Texts{u"a", u"B", u"c"}));

  StringArrayStore remove = listOf({u"b", u"X"});
  list.removeAllOf(remove);
  EXPECT_EQ(texts(list), (Texts{u"a", u"c"}));
}

TEST(StringArray, EntryValuesAndEquality) {
  StringArrayStore list = listOf({u"name", u"other"});
  EXPECT_EQ(list.getValue(0, 0), -1);
  list.setValue(0, 2, 7);
  EXPECT_EQ(list.getValue(0, 0), -1);
  EXPECT_EQ(list.getValue(0, 2), 7);
  EXPECT_EQ(list.getValue(0, 3), -1);
  EXPECT_EQ(list.itemAt(0)->values->count, 3);
  list.setValue(5, 0, 1); // beyond the count: nothing
  EXPECT_EQ(list.getValue(5, 0), -1);
  EXPECT_EQ(list.getValue(-1, 0), -1);

  StringArrayItem copy(*list.itemAt(0));
  EXPECT_EQ(copy.text.capacity, copy.text.length + 1); // exact capacity
  EXPECT_TRUE(copy == *list.itemAt(0));
  (*copy.values)[2] = 8;
  EXPECT_FALSE(copy == *list.itemAt(0));

  StringArrayItem plain(u"name");
  plain.values = new IntStore; // an empty values array equals an absent one
  StringArrayItem bare(u"name");
  EXPECT_TRUE(plain == bare);
  bare.values = new IntStore(1, -1); // -1 fillers are values like any other
  EXPECT_FALSE(plain == bare);
  plain = *list.itemAt(1);
  EXPECT_EQ(plain.values, nullptr);
  EXPECT_EQ(plain.text.view(), u"other");

  StringArrayStore again = listOf({u"name", u"other"});
  EXPECT_FALSE(again == list);
  again.setValue(0, 2, 7);
  EXPECT_TRUE(again == list);
  again.add(u"more", StringArrayStore::atEnd);
  EXPECT_FALSE(again == list);

  StringArrayStore copied(list);
  EXPECT_TRUE(copied == list);
  EXPECT_NE(copied.itemAt(0), list.itemAt(0));
}

TEST(StringArray, EditingEntries) {
  StringArrayStore list = listOf({u" a ", u"b\t", u""});
  list.add(u"", StringArrayStore::atEnd | StringArrayStore::allowEmpty);
  list.trimAll();
  EXPECT_EQ(texts(list), (Texts{u"a", u"b", u""}));
  list.quoteAll();
  EXPECT_EQ(texts(list), (Texts{u"\"a\"", u"\"b\"", u"\"\""}));
  list.clear();
  EXPECT_EQ(list.count(), 0u);
}

TEST(StringArray, StringVectors) {
  StringArrayStore list;
  list.maxEntries = 2;
  list.fromStringArray({u"a", u"b", u"c"});
  EXPECT_EQ(texts(list), (Texts{u"a", u"b"}));

  Texts out{u"keep"};
  list.toStrings(&out, 0);
  EXPECT_EQ(out, (Texts{u"keep", u"a", u"b"}));
  list.toStrings(&out, 1);
  EXPECT_EQ(out, (Texts{u"a", u"b"}));
  list.toStrings(nullptr, 1);

  const Texts strings{u"x", u"", u"y", u"z"};
  list.fromStrings(&strings);
  EXPECT_EQ(texts(list), (Texts{u"x", u"y"})); // the empty string is not added, maxEntries trims
  list.fromStrings(nullptr);
  EXPECT_EQ(list.count(), 2u);
}

TEST(StringArray, SortedLists) {
  StringArrayStore list = listOf({u"pear", u"Apple", u"fig", u"apple", u"Banana"});
  list.sortNoCase();
  EXPECT_EQ(texts(list), (Texts{u"Apple", u"apple", u"Banana", u"fig", u"pear"}));
  EXPECT_TRUE(list.containsSortedNoCase(u"APPLE"));
  EXPECT_TRUE(list.containsSortedNoCase(u"pear"));
  EXPECT_FALSE(list.containsSortedNoCase(u"grape"));
  EXPECT_FALSE(list.containsSortedNoCase(nullptr));
  EXPECT_FALSE(StringArrayStore().containsSortedNoCase(u"x"));

  StringArrayStore sorted;
  for (const char16_t *w : {u"m", u"C", u"x", u"a"})
    sorted.entries.add(new StringArrayItem(w), StringArrayStore::compareNoCase);
  EXPECT_EQ(texts(sorted), (Texts{u"a", u"C", u"m", u"x"}));
}

} // namespace
