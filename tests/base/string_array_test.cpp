// String lists: add and its flags (history lists, refused and folded duplicates), searching, splitting, duplicates,
// entry values, sorted lists and the registry form.
#include "base/exception.h"
#include "base/int_store.h"
#include "base/registry_access.h"
#include "base/string_array.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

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
  std::unique_ptr<StringArrayStore> list;
  StringArrayStore::setListFromText(list, StrStore(u"a;b"), u';', 0);
  ASSERT_NE(list.get(), nullptr);
  EXPECT_EQ(texts(*list), (Texts{u"a", u"b"}));
  const StringArrayStore *same = list.get();
  StringArrayStore::setListFromText(list, StrStore(u"c"), u';', 0);
  EXPECT_EQ(list.get(), same);
  EXPECT_EQ(texts(*list), (Texts{u"c"}));
  StringArrayStore::setListFromText(list, StrStore(u""), u';', 0);
  EXPECT_EQ(list.get(), nullptr);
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
  plain.values = std::make_unique<IntStore>(); // an empty values array equals an absent one
  StringArrayItem bare(u"name");
  EXPECT_TRUE(plain == bare);
  bare.values = std::make_unique<IntStore>(1, -1); // -1 fillers are values like any other
  EXPECT_FALSE(plain == bare);
  plain = *list.itemAt(1);
  EXPECT_EQ(plain.values.get(), nullptr);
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

// --- the registry form ---------------------------------------------------------------------------------------------

using registry::Root;
using registry::Status;
using registry::Value;

const std::u16string kListKey = std::u16string(productRegistryKey) + u"\\Recent Files";

// Every test gets a fresh user registry and a default-user registry it can fill; the environment is restored after.
class StringArrayRegistry : public testing::Test {
protected:
  void SetUp() override {
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
      const char *value = std::getenv(name);
      saved_.push_back({name, value ? value : "", value != nullptr});
    }
    setenv("XDG_CONFIG_HOME", testenv::freshDir("list-config").c_str(), 1);
    systemDir_ = testenv::freshDir("list-xdg");
    setenv("XDG_CONFIG_DIRS", systemDir_.c_str(), 1);
  }
  void TearDown() override {
    for (const Saved &s : saved_) {
      if (s.set)
        setenv(s.name, s.value.c_str(), 1);
      else
        unsetenv(s.name);
    }
  }

  // Stores a value of the current user, or of the default user, directly.
  static void setUser(std::u16string_view name, const Value &value) {
    registry::Store store;
    ASSERT_EQ(store.openKey(Root::currentUser, kListKey, true), Status::ok);
    ASSERT_EQ(store.writeValue(Root::currentUser, kListKey, name, value), Status::ok);
  }
  void setDefaultUser(std::u16string_view name, const Value &value) {
    mkdir((systemDir_ + "/tarnwick-works").c_str(), 0755);
    registry::Store writer(systemDir_ + "/tarnwick-works/registry-default-user.sqlite");
    ASSERT_EQ(writer.openKey(Root::currentUser, kListKey, true), Status::ok) << writer.lastError();
    ASSERT_EQ(writer.writeValue(Root::currentUser, kListKey, name, value), Status::ok);
  }
  // The current user's value, or "(none)".
  static std::u16string userText(std::u16string_view name) {
    registry::Store store;
    Value v;
    if (store.readValue(Root::currentUser, kListKey, name, v) != Status::ok) return u"(none)";
    if (v.type == registry::ValueType::int32)
      return u"int:" + std::u16string(StrStore(static_cast<int32_t>(v.number)).view());
    return v.text;
  }

private:
  struct Saved {
    const char *name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved_;
  std::string systemDir_;
};

TEST_F(StringArrayRegistry, RoundTripOfAllEntries) {
  StringArrayStore list = listOf({u"index.html", u"name", u"styles/site.css"});
  list.setValue(1, 0, 5);
  list.setValue(1, 1, 7);
  list.setValue(2, 1, -1); // a values array of -1 only is not stored
  list.version = 12;

  RegistryAccess access;
  ASSERT_TRUE(list.writeRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::allEntries, 0));
  EXPECT_EQ(userText(u"NumberOfStrings"), u"int:3");
  EXPECT_EQ(userText(u"Version"), u"int:12");
  EXPECT_EQ(userText(u"FormatVersion"), u"int:1");
  EXPECT_EQ(userText(u"String0"), u"index.html");
  EXPECT_EQ(userText(u"String1"), u"::2,5,7::name");
  EXPECT_EQ(userText(u"String2"), u"styles/site.css");
  EXPECT_EQ(userText(u"String3"), u"(none)");

  StringArrayStore read = listOf({u"stale"});
  read.maxEntries = 1; // a count from "NumberOfStrings" is not cut to maxEntries
  ASSERT_TRUE(read.readRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::allEntries, 0));
  EXPECT_EQ(texts(read), (Texts{u"index.html", u"name", u"styles/site.css"}));
  EXPECT_EQ(read.version, 12);
  EXPECT_EQ(read.getValue(1, 0), 5);
  EXPECT_EQ(read.getValue(1, 1), 7);
  EXPECT_EQ(read.itemAt(2)->values.get(), nullptr);

  // The same access writes a shorter list with an explicit count: only that many values are written.
  StringArrayStore shorter = listOf({u"only"});
  ASSERT_TRUE(shorter.writeRegistry(&access, RegistryRoot::currentUser, kListKey, 1, 0));
  EXPECT_EQ(userText(u"String0"), u"only");
  EXPECT_EQ(userText(u"String1"), u"::2,5,7::name");
  EXPECT_EQ(userText(u"NumberOfStrings"), u"int:3");
}

TEST_F(StringArrayRegistry, HistoryListWithMaxEntries) {
  StringArrayStore history;
  history.maxEntries = 5;
  for (const char16_t *t : {u"a", u"b", u"c", u"d", u"e"}) history.add(t, StringArrayStore::dropEqual);
  RegistryAccess access;
  ASSERT_TRUE(history.writeRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::upToMaxEntries,
                                    0));
  EXPECT_EQ(userText(u"String4"), u"a");
  EXPECT_EQ(userText(u"NumberOfStrings"), u"(none)"); // only written for all entries

  // Three entries written with count -1: String3 and String4 are deleted.
  StringArrayStore shorter = listOf({u"x", u"y", u"z"});
  shorter.maxEntries = 5;
  ASSERT_TRUE(shorter.writeRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::upToMaxEntries,
                                    0));
  EXPECT_EQ(userText(u"String2"), u"z");
  EXPECT_EQ(userText(u"String3"), u"(none)");
  EXPECT_EQ(userText(u"String4"), u"(none)");

  // Reading maxEntries values finds two missing: the others are read, the result is false.
  StringArrayStore read;
  read.maxEntries = 5;
  EXPECT_FALSE(read.readRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::upToMaxEntries, 0));
  EXPECT_EQ(texts(read), (Texts{u"x", u"y", u"z"}));

  // A list read with an explicit count is cut to maxEntries from the end.
  history.maxEntries = -1;
  for (const char16_t *t : {u"f", u"g"}) history.add(t, StringArrayStore::dropEqual);
  ASSERT_TRUE(history.writeRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::allEntries, 0));
  read.maxEntries = 4;
  EXPECT_TRUE(read.readRegistry(&access, RegistryRoot::currentUser, kListKey, 7, 0));
  EXPECT_EQ(texts(read), (Texts{u"g", u"f", u"e", u"d"}));
  // An unlimited list read with count -1 reads nothing.
  read.maxEntries = -1;
  EXPECT_TRUE(read.readRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::upToMaxEntries, 0));
  EXPECT_EQ(read.count(), 0u);
}

TEST_F(StringArrayRegistry, ProtectedEntries) {
  StringArrayStore list = listOf({u"https://user:secret@example.org/", u"second"});
  list.setValue(1, 0, 3);
  RegistryAccess access;
  ASSERT_TRUE(list.writeRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::allEntries,
                                 StringArrayStore::protectedEntries));
  for (const char16_t *name : {u"String0", u"String1"}) {
    const std::u16string stored = userText(name);
    EXPECT_EQ(stored.find(u"secret"), std::u16string::npos);
    EXPECT_EQ(stored.find(u"second"), std::u16string::npos);
    EXPECT_EQ(stored.find(u"::"), std::u16string::npos); // the values are protected with the text
  }

  StringArrayStore read;
  ASSERT_TRUE(read.readRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::allEntries,
                                StringArrayStore::protectedEntries));
  EXPECT_TRUE(read == list);

  // A text stored in the clear is not a protected text: it is not read, and the result says so.
  setUser(u"String1", Value::ofText(u"clear"));
  EXPECT_FALSE(read.readRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::allEntries,
                                 StringArrayStore::protectedEntries));
  EXPECT_EQ(texts(read), (Texts{u"https://user:secret@example.org/"}));

  // A long entry survives the protection and is then cut to 1023 units like any other.
  StringArrayStore longList = listOf({std::u16string(1500, u'q')});
  ASSERT_TRUE(longList.writeRegistry(&access, RegistryRoot::currentUser, kListKey, 1,
                                     StringArrayStore::protectedEntries));
  ASSERT_TRUE(read.readRegistry(&access, RegistryRoot::currentUser, kListKey, 1, StringArrayStore::protectedEntries));
  EXPECT_EQ(read.textAt(0).view(), std::u16string(1023, u'q'));
}

TEST(StringArray, StoredTextForms) {
  struct Case {
    const char16_t *stored;
    const char16_t *text;
    std::vector<int32_t> values;
  };
  const Case cases[] = {
      {u"plain", u"plain", {}},
      {u"::2,5,7::name", u"name", {5, 7}},
      {u"::1,-3::", u"", {-3}},
      {u"::3,1,2,3::a::b", u"a::b", {1, 2, 3}},
      {u"no::prefix", u"no::prefix", {}},
      // Malformed prefixes: the text after the last "::" with the values read before the fault.
      {u"::2,5::x", u"x", {}},
      {u"::2,5,7", u"2,5,7", {5}},
      {u"::0,::x", u"x", {}},
      {u"::-1,4::x", u"x", {}},
      {u"::abc", u"abc", {}},
      {u"::", u"", {}},
      {u"::2;5,7::x", u"x", {}},
      {u"::2,5,,::x", u"x", {5}},
      {u"::99999999999999999999,1::z", u"z", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.stored));
    std::unique_ptr<StringArrayItem> item(StringArrayStore::parseStoredText(c.stored));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(std::u16string(item->text.view()), c.text);
    std::vector<int32_t> values;
    for (int64_t i = 0; item->values && i < item->values->count; ++i) values.push_back((*item->values)[i]);
    EXPECT_EQ(values, c.values);
  }

  StringArrayItem item(u"t");
  EXPECT_EQ(StringArrayStore::storedText(item).view(), u"t");
  item.values = std::make_unique<IntStore>();
  EXPECT_EQ(StringArrayStore::storedText(item).view(), u"t"); // no values
  item.values->append(-1);
  item.values->append(-1);
  EXPECT_EQ(StringArrayStore::storedText(item).view(), u"t"); // -1 only
  item.values->append(0);
  EXPECT_EQ(StringArrayStore::storedText(item).view(), u"::3,-1,-1,0::t");
}

TEST_F(StringArrayRegistry, ReadingOddValues) {
  setUser(u"String0", Value::ofText(u"first"));
  setUser(u"String2", Value::ofText(u"::2,5::x"));
  setUser(u"String3", Value::ofText(u""));            // skipped, no failure
  setUser(u"String4", Value::ofInt32(9));             // not a text: a failure
  setUser(u"String5", Value::ofText(std::u16string(1500, u'w')));
  RegistryAccess access;
  StringArrayStore list;

  // String1 is missing: the other two are read and the result is false.
  EXPECT_FALSE(list.readRegistry(&access, RegistryRoot::currentUser, kListKey, 3, 0));
  EXPECT_EQ(texts(list), (Texts{u"first", u"x"}));
  EXPECT_EQ(list.itemAt(1)->values, nullptr);

  EXPECT_FALSE(list.readRegistry(&access, RegistryRoot::currentUser, kListKey, 6, 0));
  ASSERT_EQ(list.count(), 3u);
  EXPECT_EQ(list.textAt(2).length, 1023u); // a value is read into 1024 units

  // Reading stops after 100 failures.
  setUser(u"String150", Value::ofText(u"far"));
  EXPECT_FALSE(list.readRegistry(&access, RegistryRoot::currentUser, kListKey, 1000, 0));
  EXPECT_EQ(list.find(u"far", 0), 0);
  setUser(u"String90", Value::ofText(u"near"));
  EXPECT_FALSE(list.readRegistry(&access, RegistryRoot::currentUser, kListKey, 1000, 0));
  EXPECT_EQ(list.find(u"near", 0), 1);
  EXPECT_EQ(list.find(u"far", 0), 0);

  // A missing key or access: false, the list emptied.
  const std::u16string missingKey = kListKey + u"\\Nothing";
  EXPECT_FALSE(list.readRegistry(&access, RegistryRoot::currentUser, missingKey, 3, 0));
  EXPECT_EQ(list.count(), 0u);
  list.add(u"kept", 0);
  EXPECT_FALSE(list.readRegistry(nullptr, RegistryRoot::currentUser, kListKey, 3, 0));
  EXPECT_EQ(list.count(), 0u);
  EXPECT_FALSE(list.writeRegistry(nullptr, RegistryRoot::currentUser, kListKey, 3, 0));

  // The machine's settings cannot be written.
  EXPECT_FALSE(listOf({u"a"}).writeRegistry(&access, RegistryRoot::localMachine, kListKey, 1, 0));
}

TEST_F(StringArrayRegistry, ValuesMissingForTheUserComeFromTheDefaultUser) {
  setDefaultUser(u"NumberOfStrings", Value::ofInt32(2));
  setDefaultUser(u"Version", Value::ofInt32(4));
  setDefaultUser(u"String0", Value::ofText(u"default one"));
  setDefaultUser(u"String1", Value::ofText(u"::1,8::default two"));
  RegistryAccess access;
  StringArrayStore list;
  ASSERT_TRUE(list.readRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::allEntries, 0));
  EXPECT_EQ(texts(list), (Texts{u"default one", u"default two"}));
  EXPECT_EQ(list.getValue(1, 0), 8);
  EXPECT_EQ(list.version, 4);
  EXPECT_EQ(userText(u"String0"), u"(none)"); // nothing is copied to the user

  // The user's own value wins.
  setUser(u"String0", Value::ofText(u"mine"));
  ASSERT_TRUE(list.readRegistry(&access, RegistryRoot::currentUser, kListKey, StringArrayStore::allEntries, 0));
  EXPECT_EQ(texts(list), (Texts{u"mine", u"default two"}));
}

} // namespace
