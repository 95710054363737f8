// Arrays with member names and sets of texts.
#include "engine/rules/var_store_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

namespace {

std::string utf8(const StrStore &s) { return u16::toUtf8(s.view()); }
std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

std::u16string nameOf(int i) { return u"member" + u16::fromUtf8(std::to_string(i)); }

VarStore arrayOf(std::initializer_list<const char16_t *> texts) {
  VarStore v;
  for (const char16_t *t : texts) v.arrayPushString(StrStore(t));
  return v;
}

// The string elements of an array as "a|b|" (empty slots as "-", other kinds as "?").
std::string elements(const VarStore &v) {
  std::string out;
  for (int64_t i = 0; i < v.arraySize(); ++i) {
    const VarStore *e = v.arrayElement(i);
    if (!e) out += "-";
    else if (e->type == VarStore::typeString) out += utf8(e->stringView());
    else out += "?";
    out += "|";
  }
  return out;
}

// --- elements and member names ---------------------------------------------------------------------------------------

TEST(VarStoreArray, ElementsAndSize) {
  VarStore v = arrayOf({});
  v.setType(VarStore::typeArray);
  v.arrayElementAt(5).setString(u"five");
  EXPECT_EQ(v.arraySize(), 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(v.arrayElement(i), nullptr);
  EXPECT_EQ(v.arraySearch(u"five", 0, true), 5);
  EXPECT_EQ(v.arrayElement(6), nullptr);
  EXPECT_EQ(v.arrayElement(-1), nullptr);
  EXPECT_EQ(v.elementAtCreate(-1), nullptr);
  EXPECT_EQ(v.elementAtCreate(2)->type, VarStore::typeUndefined);
  EXPECT_EQ(v.arraySize(), 6);

  VarStore s = VarStore();
  s.setString(u"text");
  EXPECT_EQ(s.arrayPushString(StrStore(u"x")), 0); // a string becomes an array
  EXPECT_EQ(elements(s), "x|");
}

TEST(VarStoreArray, MemberNames) {
  VarStore v = arrayOf({u"a", u"b", u"c"});
  EXPECT_EQ(v.findOrAddKey(StrStore(u"a")), 3);
  EXPECT_EQ(v.arraySize(), 4);
  EXPECT_EQ(v.findOrAddKey(StrStore(u"a")), 3);
  EXPECT_EQ(v.arraySize(), 4);
  int64_t index = -1;
  EXPECT_TRUE(v.indexOfKeyText(u"a", 0, index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(v.indexOfKeyText(u"A", 0, index));
  EXPECT_FALSE(v.indexOfKeyText(nullptr, 0, index));
  EXPECT_TRUE(v.indexOfKeyText(u"abc", 1, index)); // counted: the first unit only

  VarStore empty;
  EXPECT_EQ(empty.findOrAddKey(StrStore(u"")), 0); // the empty name is a name
  EXPECT_TRUE(empty.findKey(StrStore(u""), index));

  VarStore scalar;
  scalar.setInteger(1);
  EXPECT_FALSE(scalar.findKey(StrStore(u"a"), index));
  try {
    scalar.addKey(nullptr, 0);
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(utf8(e.message()), "2012052500");
  }
}

TEST(VarStoreArray, ElementForKeyAndNamedSetters) {
  VarStore v;
  VarStore key;
  key.setString(u"k");
  VarStore *e = v.elementForKey(key, 0);
  ASSERT_NE(e, nullptr);
  e->setInteger(3);
  EXPECT_EQ(v.elementForKey(key, 0), e);
  VarStore emptyKey;
  emptyKey.setString(u"");
  EXPECT_EQ(v.elementForKey(emptyKey, 0), nullptr);
  EXPECT_NE(v.elementForKey(emptyKey, VarStore::allowEmptyKey), nullptr);
  VarStore numberKey;
  numberKey.setInteger(0);
  EXPECT_EQ(v.elementForKey(numberKey, 0), nullptr);

  VarStore self;
  self.setString(u"own");
  VarStore *own = self.elementForKey(self, 0); // the key is the value that becomes the array
  ASSERT_NE(own, nullptr);
  int64_t index = -1;
  EXPECT_TRUE(self.findKey(StrStore(u"own"), index));

  VarStore record;
  StrStore *text = record.arrayStringAt(u"hello", u"message", 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(utf8(*text), "hello");
  EXPECT_TRUE(record.setMemberInteger(u"line", 0, 12));
  EXPECT_EQ(record.arrayStringAt(u"again", u"message", 0), text);
  EXPECT_EQ(utf8(*text), "again");
  EXPECT_TRUE(record.findKey(StrStore(u"line"), index));
  EXPECT_EQ(record.arrayElement(index)->integer, 12);
  const VarStoreKey *key1 = record.array->keyOfElement(1);
  ASSERT_NE(key1, nullptr);
  EXPECT_EQ(utf8(key1->nameView()), "line");
  EXPECT_EQ(record.array->keyOfElement(2), nullptr);
}

TEST(VarStoreArray, NamesKeepTheirOrder) {
  VarStore v;
  for (const char16_t *n : {u"zeta", u"alpha", u"mid", u"alpha"}) v.findOrAddKey(StrStore(n));
  ASSERT_EQ(v.array->nameCount(), 3u);
  EXPECT_EQ(utf8(v.array->nameAt(0).nameView()), "zeta");
  EXPECT_EQ(utf8(v.array->nameAt(1).nameView()), "alpha");
  EXPECT_EQ(utf8(v.array->nameAt(2).nameView()), "mid");
  EXPECT_EQ(v.arraySize(), 3);
}

TEST(VarStoreArray, ManyMembersKeepOrderAndStayFindable) {
  constexpr int n = 20000;
  VarStore v;
  for (int i = 0; i < n; ++i) {
    int64_t index = v.findOrAddKey(std::u16string_view(nameOf(i)));
    ASSERT_EQ(index, i);
    v.arrayElementAt(index).setInteger(i);
  }
  EXPECT_EQ(v.arraySize(), n);
  ASSERT_EQ(v.array->nameCount(), static_cast<uint64_t>(n));
  for (int i = 0; i < n; i += 997) EXPECT_EQ(utf8(v.array->nameAt(i).nameView()), utf8(nameOf(i)));
  EXPECT_EQ(v.findOrAddKey(std::u16string_view(nameOf(n - 1))), n - 1); // known: nothing added
  for (int i = 0; i < n; i += 499) {
    ASSERT_NE(v.array->keyOfElement(i), nullptr);
    EXPECT_EQ(utf8(v.array->keyOfElement(i)->nameView()), utf8(nameOf(i)));
  }

  VarStore copy;
  copy = v;
  int64_t index = -1;
  EXPECT_TRUE(copy.findKey(StrStore(nameOf(12345)), index));
  EXPECT_EQ(index, 12345);
  EXPECT_EQ(copy.arrayElement(index)->integer, 12345);
  EXPECT_EQ(utf8(copy.array->nameAt(3).nameView()), utf8(nameOf(3)));
}

// The key of each element, as the names say, through every order of steps: names in the elements' order (found by
// their place), removals before and after an element name stands out of that order, unnamed elements, names added
// after the lookups by element began.
TEST(VarStoreArray, KeysOfElementsFollowEveryChangeOfTheNames) {
  VarStoreArray array;
  std::vector<std::u16string> expected; // by element: its name, or empty
  const auto name = [&](std::u16string_view text) {
    const int64_t index = array.findOrAddName(text);
    if (expected.size() <= static_cast<size_t>(index)) expected.resize(static_cast<size_t>(index) + 1);
    expected[static_cast<size_t>(index)] = std::u16string(text);
  };
  const auto unnamed = [&]() {
    array.elementAt(array.size);
    expected.resize(static_cast<size_t>(array.size));
  };
  const auto check = [&](const char *step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(array.size, static_cast<int64_t>(expected.size()));
    // The elements first (in order, as a walk asks), then the places outside the array.
    std::vector<int64_t> places;
    for (int64_t n = 0; n < array.size; ++n) places.push_back(n);
    places.push_back(-1);
    places.push_back(array.size);
    for (const int64_t n : places) {
      const VarStoreKey *key = array.keyOfElement(n);
      const bool named = n >= 0 && n < array.size && !expected[static_cast<size_t>(n)].empty();
      ASSERT_EQ(key != nullptr, named) << n;
      if (named) {
        EXPECT_EQ(utf8(key->nameView()), utf8(expected[static_cast<size_t>(n)])) << n;
        EXPECT_EQ(key->index(), n);
      }
    }
  };
  for (int i = 0; i < 100; ++i) name(nameOf(i));
  check("named in order");
  unnamed();
  unnamed();
  name(u"late");
  check("a name after unnamed elements");
  name(u"later");
  unnamed();
  name(nameOf(7)); // known: nothing changes
  name(u"last");
  check("names after the lookups by element");
  for (int i = 0; i < 100; ++i) EXPECT_NE(array.findName(nameOf(i)), nullptr) << i;
}

// A dropped name index leaves every lookup whole: the next lookup by name, a new name or a removal makes it again
// from the names, each time it was dropped; a lookup by element needs none (the names follow their elements' order).
TEST(VarStoreArray, ADroppedNameIndexIsMadeAgain) {
  VarStoreArray array;
  for (int i = 0; i < 200; ++i) {
    if (i % 5 == 2) array.elementAt(array.size); // unnamed
    array.findOrAddName(nameOf(i));
  }
  const auto indexOf = [&](int i) {
    const VarStoreKey *key = array.findName(nameOf(i));
    return key ? key->index() : -1;
  };
  const int64_t of150 = indexOf(150);
  const int64_t size = array.size;
  array.dropNameIndex();
  EXPECT_EQ(indexOf(150), of150);
  ASSERT_NE(array.nameIndex, nullptr);
  for (int i = 0; i < 200; ++i) EXPECT_GE(indexOf(i), 0) << i;
  EXPECT_EQ(array.findName(u"missing"), nullptr);

  array.dropNameIndex();
  const VarStoreKey *key = array.keyOfElement(of150);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->nameView(), nameOf(150));
  EXPECT_EQ(array.nameIndex, nullptr);

  array.dropNameIndex();
  EXPECT_EQ(array.findOrAddName(nameOf(150)), of150); // known: nothing added
  EXPECT_EQ(array.findOrAddName(u"new"), size);
  EXPECT_EQ(array.findName(u"new")->index(), size);
  EXPECT_EQ(array.nameCount(), 201u);
}

// The names' units lie in blocks of the array's own: names of every shape (empty, one unit, units after a NUL,
// longer than a block, enough of them for many blocks) keep their units exactly, in a small array (searched in turn)
// and a large one (through the name index), in a copy, and with the names added again.
TEST(VarStoreArray, NamesOfEveryShapeKeepTheirUnits) {
  const std::u16string withNul(u"a\0b", 3);
  const std::u16string longName(40000, u'L');
  const std::u16string longer(70000, u'M');
  const std::u16string endingInNul(u"a\0", 2);
  const std::vector<std::u16string> shapes = {u"", u"x", withNul, u"a", longName, u"\u00e9\U0001F600",
                                              longer, endingInNul};
  struct Case {
    const char *what;
    int fillers; // names of nameOf(i) added after the shapes
  };
  const Case cases[] = {{"small", 0}, {"large", 3000}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    VarStore v;
    std::vector<std::u16string> expected = shapes;
    for (int i = 0; i < c.fillers; ++i) expected.push_back(nameOf(i));
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(v.findOrAddKey(std::u16string_view(expected[i])), static_cast<int64_t>(i));
      v.arrayElementAt(static_cast<int64_t>(i)).setInteger(static_cast<int64_t>(i));
    }
    const auto check = [&](const VarStore &array, size_t count, const char *step) {
      SCOPED_TRACE(step);
      ASSERT_EQ(array.array->nameCount(), count);
      ASSERT_EQ(array.arraySize(), static_cast<int64_t>(count));
      for (size_t i = 0; i < expected.size(); ++i) {
        const VarStoreKey *key = array.array->findName(expected[i]);
        ASSERT_EQ(key != nullptr, i < count) << i;
        if (i >= count) continue;
        EXPECT_EQ(key->index(), static_cast<int64_t>(i));
        EXPECT_TRUE(array.array->nameAt(i).nameView() == expected[i]) << i;
        EXPECT_EQ(array.array->keyOfElement(static_cast<int64_t>(i)), key);
        EXPECT_EQ(array.arrayElement(key->index())->integer, static_cast<int64_t>(i));
      }
      EXPECT_EQ(array.array->findName(std::u16string_view(u"a\0c", 3)), nullptr);
      EXPECT_EQ(array.array->findName(std::u16string(40001, u'L')), nullptr);
    };
    check(v, expected.size(), "as made");
    VarStore copy;
    copy = v;
    check(copy, expected.size(), "a copy");
    // The same names again: found at their places, nothing added.
    for (size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(v.findOrAddKey(std::u16string_view(expected[i])), static_cast<int64_t>(i));
    check(v, expected.size(), "names added again");
  }
}

TEST(VarStoreArray, ManyElements) {
  VarStore v;
  const StrStore x(u"x");
  for (int i = 0; i < 100000; ++i) v.arrayPushString(x);
  EXPECT_EQ(v.arraySize(), 100000);
  EXPECT_LT(v.array->elements.allocated, 200000u);
}

// Nesting a program can build (one level per index in a chain, or per loop round) is copied and freed without a
// stack frame per level.
TEST(VarStoreArray, DeepNestingIsCopiedAndFreedWithoutRecursion) {
  constexpr int depth = 100000;
  auto nested = std::make_unique<VarStore>();
  VarStore *level = nested.get();
  for (int i = 0; i < depth; ++i) {
    level->findOrAddKey(StrStore(u"k")); // names are copied along
    level = &level->arrayElementAt(1);
  }
  level->setInteger(7);

  VarStore copy(*nested);
  nested.reset(); // the copy is independent of the source
  const VarStore *walk = &copy;
  int levels = 0;
  for (; walk->isArray(); ++levels) {
    int64_t index = -1;
    ASSERT_TRUE(walk->findKey(StrStore(u"k"), index));
    ASSERT_EQ(index, 0);
    walk = walk->arrayElement(1);
  }
  EXPECT_EQ(levels, depth);
  EXPECT_EQ(walk->integer, 7);

  VarStore target;
  target.arrayElementAt(0).setInteger(1);
  target = copy; // assignment over an array
  EXPECT_EQ(target.arraySize(), 2);
  copy.setInteger(0); // freeing by a type change
  target.arrayElementAt(1).setString(u"x"); // freeing an element
  EXPECT_EQ(elements(target), "?|x|");
}

// --- searching ---------------------------------------------------------------------------------------------------------

TEST(VarStoreArray, Searches) {
  VarStore v = arrayOf({u"abc"});
  EXPECT_EQ(v.arraySearch(u"ABC", 0, false), 0);
  EXPECT_EQ(v.arraySearch(u"ABC", 0, true), -1);
  EXPECT_EQ(v.arraySearch(nullptr, 0, false), -1);

  VarStore mixed = arrayOf({u"x"});
  mixed.arrayElementAt(1).setInteger(5);
  mixed.arrayElementAt(2).setFloat(2.5);
  mixed.arrayElementAt(4).setString(u"X");
  mixed.arrayElementAt(5).setType(VarStore::typeArray);
  EXPECT_EQ(mixed.arraySearch(u"5", 0, true), 1);
  EXPECT_EQ(mixed.arraySearch(u"2.500000", 0, true), 2);
  EXPECT_EQ(mixed.arraySearch(u"x", 1, false), 4);
  EXPECT_EQ(mixed.arrayIndexOf(StrStore(u"X"), 0, true), 4);
  EXPECT_EQ(mixed.countMatches(StrStore(u"x"), 0, false), 2);
  EXPECT_EQ(mixed.countMatches(StrStore(u"x"), 1, true), 0);
  EXPECT_EQ(mixed.countMatchesNoCase(StrStore(u"X")), 2);
  const StrStore five(u"5");
  const StrStore upperX(u"X");
  EXPECT_TRUE(mixed.hasValue(&five, true));
  EXPECT_TRUE(mixed.hasValue(&upperX, true));
  EXPECT_FALSE(mixed.hasValue(static_cast<const StrStore *>(nullptr), true));
  VarStore text;
  text.setString(u"5");
  EXPECT_FALSE(text.hasValue(&five, true));
  EXPECT_EQ(text.countMatchesNoCase(StrStore(u"5")), 1);
  EXPECT_EQ(text.arraySearch(u"5", 0, true), -1);
}

// --- splitting, trimming and list texts --------------------------------------------------------------------------------

TEST(VarStoreArray, TrimElements) {
  VarStore v = arrayOf({u" a ", u"\u00a0b\u00a0"});
  VarStore inner = arrayOf({u"\tc\n"});
  v.arrayElementAt(2) = inner;
  VarStore html = v;
  v.trimElements(VarStore::trimWhiteSpace);
  EXPECT_EQ(elements(v), "a|b|?|");
  EXPECT_EQ(elements(*v.arrayElement(2)), "c|");
  html.trimElements(VarStore::trimHtmlSpace);
  EXPECT_EQ(elements(html), "a|\u00a0b\u00a0|?|");
  EXPECT_EQ(elements(*html.arrayElement(2)), "c|");
  VarStore other = arrayOf({u" z "});
  other.trimElements(3);
  EXPECT_EQ(elements(other), " z |");
}

// --- sets ------------------------------------------------------------------------------------------------------------------

TEST(VarStoreSet, Deduplication) {
  VarStore noCase;
  noCase.setType(VarStore::typeSetNoCase);
  noCase.addToSet(StrStore(u"Foo"));
  noCase.addToSet(StrStore(u"foo"));
  noCase.addToSet(StrStore(u"FOO"));
  noCase.addToSet(StrStore(u""));
  ASSERT_EQ(noCase.set->size(), 1u);
  EXPECT_EQ(utf8(*noCase.findInSet(StrStore(u"fOO"))), "Foo");

  VarStore exact;
  exact.setType(VarStore::typeSetCase);
  exact.addToSet(StrStore(u"Foo"));
  exact.addToSet(StrStore(u"foo"));
  exact.addToSet(StrStore(u"Foo"));
  EXPECT_EQ(exact.set->size(), 2u);
  EXPECT_EQ(exact.findInSet(StrStore(u"FOO")), nullptr);

  VarStore notASet;
  notASet.addToSet(StrStore(u"x"));
  EXPECT_EQ(notASet.type, VarStore::typeUndefined);
  EXPECT_EQ(notASet.findInSet(StrStore(u"x")), nullptr);
}

TEST(VarStoreSet, Membership) {
  VarStore set;
  set.setType(VarStore::typeSetNoCase);
  set.addToSet(StrStore(u"abc"));
  set.addToSet(StrStore(u"x\\y"));
  EXPECT_NE(set.findInSet(StrStore(u"ABC")), nullptr);
  EXPECT_NE(set.findInSet(StrStore(u"x\\y")), nullptr);
  const StrStore abc(u"abc");
  EXPECT_TRUE(set.hasValue(&abc, true)); // the set's own order, not the flag
  EXPECT_FALSE(set.hasValue(static_cast<const StrStore *>(nullptr), true));
  StrStore empty(u"");
  EXPECT_FALSE(set.hasValue(&empty, false));
  EXPECT_EQ(set.countMatchesNoCase(StrStore(u"ABC")), 1);
}

TEST(VarStoreSet, MoveIntoSet) {
  VarStore set;
  set.setType(VarStore::typeSetCase);
  VarStore operand;
  operand.setString(u"member");
  StrStore *block = operand.text;
  set.moveIntoSet(operand);
  EXPECT_EQ(operand.type, VarStore::typeUndefined);
  EXPECT_EQ(operand.text, nullptr);
  EXPECT_EQ(set.findInSet(StrStore(u"member")), block);

  VarStore again;
  again.setString(u"member");
  set.moveIntoSet(again);
  EXPECT_EQ(again.type, VarStore::typeString);
  VarStore empty;
  empty.setString(u"");
  set.moveIntoSet(empty);
  EXPECT_EQ(empty.type, VarStore::typeString);
  EXPECT_EQ(set.set->size(), 1u);
}

// --- searches by element text ----------------------------------------------------------------------------------------

// The first index from start whose element text equals needle, by a plain walk over the elements: what a search
// must answer however it finds it.
int64_t firstByScan(const VarStore &v, std::u16string_view needle, int64_t start, bool caseSensitive) {
  for (int64_t i = std::max<int64_t>(start, 0); i < v.arraySize(); ++i) {
    const VarStore *e = v.arrayElement(i);
    if (!e) continue;
    std::u16string text;
    if (e->type == VarStore::typeString) text = std::u16string(e->stringView());
    else if (e->type == VarStore::typeInteger) text = u16::fromUtf8(std::to_string(e->integer));
    else continue;
    if (text.size() != needle.size()) continue;
    bool same = true;
    for (size_t k = 0; k < text.size() && same; ++k)
      same = text[k] == needle[k] || (!caseSensitive && u16::toLower(text[k]) == u16::toLower(needle[k]));
    if (same) return i;
  }
  return -1;
}

// Large arrays are searched through their index: every answer equals the scan's, also after appends, changed,
// and emptied elements, for both cases, numbers, later starts and texts that are not in.
TEST(VarStoreArraySearch, LargeArraysGiveTheFirstIndexAScanGives) {
  VarStore v;
  for (int i = 0; i < 40; ++i) v.arrayPushString(StrStore((u"Key" + u16::fromUtf8(std::to_string(i % 25))).c_str()));
  v.arrayElementAt(40).setInteger(7);
  const std::vector<std::u16string> needles{u"key3", u"Key3", u"KEY24", u"Key24", u"7", u"new", u"changed", u"", u"Key0"};
  auto expectSameAnswers = [&](const char *step) {
    SCOPED_TRACE(step);
    for (const std::u16string &needle : needles)
      for (bool caseSensitive : {false, true})
        for (int64_t start : {0, 5, 30}) {
          const StrStore text(needle.size() + 1, needle);
          EXPECT_EQ(v.arraySearch(text.c_str(), start, caseSensitive), firstByScan(v, needle, start, caseSensitive))
              << utf8(needle) << " case " << caseSensitive << " from " << start;
        }
  };
  expectSameAnswers("filled");
  v.arrayPushString(StrStore(u"new"));
  expectSameAnswers("appended after a search");
  v.arrayElementAt(2).setString(u"changed");
  expectSameAnswers("an element changed through arrayElementAt");
  v.arrayElement(1)->setString(u"KEY24");
  expectSameAnswers("an element changed through arrayElement");
  v.arrayElementAt(0).setUndefined();
  expectSameAnswers("an element emptied");
  v.arrayPushString(StrStore(u"Key3"));
  v.arrayPushString(StrStore(u"7"));
  expectSameAnswers("appended again");
  const VarStore copy(v);
  for (const std::u16string &needle : needles) {
    const StrStore text(needle.size() + 1, needle);
    EXPECT_EQ(copy.arraySearch(text.c_str(), 0, false), v.arraySearch(text.c_str(), 0, false)) << utf8(needle);
  }
}

} // namespace
