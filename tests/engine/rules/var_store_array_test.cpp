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
  for (const char16_t *t : texts) v.arrayPushString(t);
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
  StrStore *text = record.arrayStringAt(StrStore(u"hello"), u"message", 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(utf8(*text), "hello");
  EXPECT_TRUE(record.setMemberInteger(u"line", 0, 12));
  EXPECT_EQ(record.arrayStringAt(u"again", u"message", 0), text);
  EXPECT_EQ(utf8(*text), "again");
  EXPECT_TRUE(record.findKey(StrStore(u"line"), index));
  EXPECT_EQ(record.arrayElement(index)->integer, 12);
  const VarStoreKey *key1 = findLocatedStringByKey(*record.array, 1);
  ASSERT_NE(key1, nullptr);
  EXPECT_EQ(utf8(key1->nameView()), "line");
  EXPECT_EQ(findLocatedStringByKey(*record.array, 2), nullptr);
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
  // Remove the last positions, looking names up right after each removal.
  for (int i = n - 1; i >= n - 50; --i) {
    ASSERT_TRUE(v.removeLastElement());
    int64_t index = -1;
    EXPECT_FALSE(v.findKey(StrStore(nameOf(i)), index)) << i;
    EXPECT_TRUE(v.findKey(StrStore(nameOf(i - 1)), index));
    EXPECT_EQ(index, i - 1);
    EXPECT_EQ(findLocatedStringByKey(*v.array, i), nullptr);
    ASSERT_NE(findLocatedStringByKey(*v.array, i - 1), nullptr);
  }
  EXPECT_EQ(v.arraySize(), n - 50);
  // A removed name comes back at the end.
  EXPECT_EQ(v.findOrAddKey(std::u16string_view(nameOf(n - 1))), n - 50);
  EXPECT_EQ(utf8(v.array->nameAt(v.array->nameCount() - 1).nameView()), utf8(nameOf(n - 1)));

  VarStore copy;
  copy = v;
  int64_t index = -1;
  EXPECT_TRUE(copy.findKey(StrStore(nameOf(12345)), index));
  EXPECT_EQ(index, 12345);
  EXPECT_EQ(copy.arrayElement(index)->integer, 12345);
  EXPECT_EQ(utf8(copy.array->nameAt(3).nameView()), utf8(nameOf(3)));
}

// The name index of a large array loses a key with each removal from the end: every name left stays findable by name
// and by element, every removed one is gone, and elements without a name between them find no key.
TEST(VarStoreArray, RemovalsLeaveTheNameIndexWhole) {
  constexpr int n = 3000;
  VarStore v;
  for (int i = 0; i < n; ++i) {
    if (i % 7 == 3) {
      v.arrayPushString(u"unnamed");
      continue;
    }
    v.arrayElementAt(v.findOrAddKey(std::u16string_view(nameOf(i)))).setInteger(i);
  }
  ASSERT_EQ(v.arraySize(), n);
  for (int size = n; size > 20; size -= 331) {
    while (v.arraySize() > size) ASSERT_TRUE(v.removeLastElement());
    for (int i = 0; i < n; ++i) {
      int64_t index = -1;
      const bool named = i % 7 != 3;
      EXPECT_EQ(v.findKey(StrStore(nameOf(i)), index), named && i < size) << i << " at size " << size;
      if (named && i < size) {
        EXPECT_EQ(index, i);
      }
      EXPECT_EQ(findLocatedStringByKey(*v.array, i) != nullptr, named && i < size) << i << " at size " << size;
    }
  }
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
  const auto pop = [&]() {
    ASSERT_TRUE(array.removeLast());
    expected.pop_back();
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
  pop();
  pop();
  check("named in order, then removals");
  pop();
  check("a removal after the lookups by element");
  unnamed();
  unnamed();
  name(u"late");
  check("a name after unnamed elements");
  name(u"later");
  pop();
  pop();
  unnamed();
  name(nameOf(7)); // known: nothing changes
  name(u"last");
  check("names and removals after the lookups by element");
  for (int i = 0; i < 100; ++i) EXPECT_EQ(array.findName(nameOf(i)) != nullptr, i < 97) << i;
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

  array.dropNameIndex();
  ASSERT_TRUE(array.removeLast());
  EXPECT_EQ(array.findName(u"new"), nullptr);
  EXPECT_EQ(indexOf(150), of150);
  EXPECT_EQ(array.nameCount(), 200u);
}

// The names' units lie in blocks of the array's own: names of every shape (empty, one unit, units after a NUL,
// longer than a block, enough of them for many blocks) keep their units exactly, in a small array (searched in turn)
// and a large one (through the name index), in a copy, and after removals from the end and names added again.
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
    // Removing down to the shapes and below, then the same names again at the same places.
    const size_t kept = 3;
    while (static_cast<size_t>(v.arraySize()) > kept) ASSERT_TRUE(v.removeLastElement());
    check(v, kept, "after removals");
    check(copy, expected.size(), "the copy after removals from its source");
    for (size_t i = kept; i < expected.size(); ++i) {
      ASSERT_EQ(v.findOrAddKey(std::u16string_view(expected[i])), static_cast<int64_t>(i));
      v.arrayElementAt(static_cast<int64_t>(i)).setInteger(static_cast<int64_t>(i));
    }
    check(v, expected.size(), "names added again");
  }
}

// Each removal takes its key out of the name index and leaves the other keys findable (keys probed after it move
// back into its slot): short names over a few doublings of the index, removed from the end one after the other,
// every name looked up after each removal.
TEST(VarStoreArray, RemovalsFromACrowdedNameIndex) {
  VarStoreArray array;
  constexpr int n = 40;
  for (int i = 0; i < n; ++i) array.findOrAddName(std::u16string(1 + i % 3, static_cast<char16_t>(u'a' + i / 3)));
  ASSERT_EQ(array.nameCount(), static_cast<uint64_t>(n));
  for (int last = n - 1; last >= 0; --last) {
    ASSERT_TRUE(array.removeLast());
    for (int i = 0; i < n; ++i) {
      const std::u16string name(1 + i % 3, static_cast<char16_t>(u'a' + i / 3));
      const VarStoreKey *key = array.findName(name);
      ASSERT_EQ(key != nullptr, i < last) << i << " after removing " << last;
      if (key) {
        EXPECT_EQ(key->index(), i);
      }
    }
  }
  EXPECT_EQ(array.nameCount(), 0u);
  EXPECT_EQ(array.findOrAddName(u"again"), 0);
}

TEST(VarStoreArray, ManyElementsAndPops) {
  VarStore v;
  for (int i = 0; i < 100000; ++i) v.arrayPushString(u"x");
  EXPECT_EQ(v.arraySize(), 100000);
  EXPECT_LT(v.array->elements.allocated, 200000u);
  v.findOrAddKey(StrStore(u"named"));
  EXPECT_TRUE(v.removeLastElement());
  int64_t index = -1;
  EXPECT_FALSE(v.findKey(StrStore(u"named"), index));
  EXPECT_EQ(v.array->nameCount(), 0u);
  VarStore empty;
  EXPECT_FALSE(empty.removeLastElement());
  empty.setType(VarStore::typeArray);
  EXPECT_FALSE(empty.removeLastElement());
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
  EXPECT_TRUE(mixed.hasValue(u"5", true));
  EXPECT_TRUE(mixed.hasValue(StrStore(u"X").c_str(), true));
  EXPECT_FALSE(mixed.hasValue(static_cast<const StrStore *>(nullptr), true));

  const char16_t *list[] = {u"none", u"5", u""};
  EXPECT_TRUE(mixed.isOneOf(list, true));
  const char16_t *missing[] = {u"none", u""};
  EXPECT_FALSE(mixed.isOneOf(missing, true));
  EXPECT_FALSE(mixed.isOneOf(nullptr, true));
  VarStore text;
  text.setString(u"5");
  EXPECT_FALSE(text.isOneOf(list, true));
  EXPECT_EQ(text.countMatchesNoCase(StrStore(u"5")), 1);
  EXPECT_EQ(text.arraySearch(u"5", 0, true), -1);
}

// --- splitting, trimming and list texts --------------------------------------------------------------------------------

TEST(VarStoreArray, SplitText) {
  struct Case {
    const char16_t *text;
    const char16_t *separator;
    std::string expected;
  };
  const Case cases[] = {
      {u"a,,b", u",", "a||b|"},   {u"a,b,", u",", "a|b||"},     {u"", u",", "|"},
      {u"a,b", u"", ""},          {u"a::b:::c", u"::", "a|b|:c|"}, {u"aaa", u"aa", "|a|"},
      {u"no separator", u";", "no separator|"},
  };
  for (const Case &c : cases) {
    VarStore v;
    v.setInteger(7);
    StrStore text(c.text);
    v.splitText(&text, StrStore(c.separator));
    EXPECT_EQ(v.type, VarStore::typeArray);
    EXPECT_EQ(elements(v), c.expected) << utf8(text);
  }
  VarStore nothing;
  nothing.splitText(nullptr, StrStore(u","));
  EXPECT_EQ(elements(nothing), "|");

  VarStore own;
  own.setString(u"x;y");
  own.splitText(own.text, StrStore(u";")); // the value's own text
  EXPECT_EQ(elements(own), "x|y|");
  VarStore nested = arrayOf({u"p-q"});
  nested.splitText(nested.arrayElement(0)->text, StrStore(u"-")); // a text inside the old array
  EXPECT_EQ(elements(nested), "p|q|");
}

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

TEST(VarStoreArray, ListTexts) {
  VarStore set;
  set.setType(VarStore::typeSetCase);
  for (const char16_t *t : {u"c", u"a", u"b"}) set.addToSet(StrStore(t));
  StrStore out;
  set.getText(out, VarStore::listAnd);
  EXPECT_EQ(utf8(out), "\"a\", \"b\", and \"c\"");

  VarStore xy = arrayOf({u"x", u"y"});
  xy.getText(out, VarStore::listOr);
  EXPECT_EQ(utf8(out), "\"x\" or \"y\"");
  xy.getText(out, VarStore::listOr | VarStore::listBare);
  EXPECT_EQ(utf8(out), "x or y");
  xy.getText(out, VarStore::listAppend | VarStore::listBare);
  EXPECT_EQ(utf8(out), "x or yx, y");

  VarStore around = arrayOf({u"a"});
  around.arrayElementAt(1).setInteger(7);
  around.arrayElementAt(2).setString(u"c");
  around.getText(out, VarStore::listAnd | VarStore::listBare);
  EXPECT_EQ(utf8(out), "a, and c");
  VarStore trailing = arrayOf({u"a", u"b"});
  trailing.arrayElementAt(2).setInteger(7);
  trailing.getText(out, VarStore::listAnd | VarStore::listBare);
  EXPECT_EQ(utf8(out), "a, b, ");

  VarStore skipFirst = arrayOf({u"head", u"q\"t", u"r"});
  skipFirst.getText(out, VarStore::listFromOne | VarStore::listJson | VarStore::listAnd);
  EXPECT_EQ(utf8(out), "\"q\\\"t\" and \"r\"");
  VarStore one = arrayOf({u"only"});
  one.getText(out, VarStore::listAnd);
  EXPECT_EQ(utf8(out), "\"only\"");

  VarStore scalar;
  scalar.setString(u"s");
  out.setString(u"old");
  scalar.getText(out, 0);
  EXPECT_EQ(utf8(out), "");
}

// --- sets ------------------------------------------------------------------------------------------------------------------

TEST(VarStoreSet, Deduplication) {
  VarStore noCase;
  noCase.setType(VarStore::typeSetNoCase);
  noCase.addToSet(StrStore(u"Foo"));
  noCase.addToSet(StrStore(u"foo"));
  noCase.addToSet(StrStore(u"FOO"));
  noCase.addToSet(StrStore(u""));
  ASSERT_EQ(noCase.setSize(), 1);
  EXPECT_EQ(utf8(*noCase.findInSet(StrStore(u"fOO"))), "Foo");

  VarStore exact;
  exact.setType(VarStore::typeSetCase);
  exact.addToSet(StrStore(u"Foo"));
  exact.addToSet(StrStore(u"foo"));
  exact.addToSet(StrStore(u"Foo"));
  EXPECT_EQ(exact.setSize(), 2);
  EXPECT_EQ(exact.findInSet(StrStore(u"FOO")), nullptr);
  StrStore out;
  exact.getText(out, VarStore::listBare);
  EXPECT_EQ(utf8(out), "Foo, foo"); // code-unit order: upper case first

  VarStore notASet;
  notASet.addToSet(StrStore(u"x"));
  EXPECT_EQ(notASet.type, VarStore::typeUndefined);
  EXPECT_EQ(notASet.findInSet(StrStore(u"x")), nullptr);
}

TEST(VarStoreSet, MembershipAndEscapes) {
  VarStore set;
  set.setType(VarStore::typeSetNoCase);
  set.addToSet(StrStore(u"a\\62 c"), 1); // backslash escapes decoded
  set.addToSet(StrStore(u"x\\y"), 0);
  EXPECT_NE(set.findInSet(StrStore(u"ABC")), nullptr);
  EXPECT_NE(set.findInSet(StrStore(u"x\\y")), nullptr);
  EXPECT_TRUE(set.hasValue(u"abc", true)); // the set's own order, not the flag
  EXPECT_FALSE(set.hasValue(static_cast<const StrStore *>(nullptr), true));
  StrStore empty(u"");
  EXPECT_FALSE(set.hasValue(&empty, false));
  const char16_t *list[] = {u"zzz", u"X\\Y", u""};
  EXPECT_TRUE(set.isOneOf(list, true));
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
  EXPECT_EQ(set.setSize(), 1);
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
// emptied and removed elements, for both cases, numbers, later starts and texts that are not in.
TEST(VarStoreArraySearch, LargeArraysGiveTheFirstIndexAScanGives) {
  VarStore v;
  for (int i = 0; i < 40; ++i) v.arrayPushString((u"Key" + u16::fromUtf8(std::to_string(i % 25))).c_str());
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
  v.arrayPushString(u"new");
  expectSameAnswers("appended after a search");
  v.arrayElementAt(2).setString(u"changed");
  expectSameAnswers("an element changed through arrayElementAt");
  v.arrayElement(1)->setString(u"KEY24");
  expectSameAnswers("an element changed through arrayElement");
  v.arrayElementAt(0).setUndefined();
  expectSameAnswers("an element emptied");
  while (v.arraySize() > 30) v.removeLastElement();
  expectSameAnswers("elements removed");
  v.arrayPushString(u"Key3");
  v.arrayPushString(u"7");
  expectSameAnswers("appended again");
  const VarStore copy(v);
  for (const std::u16string &needle : needles) {
    const StrStore text(needle.size() + 1, needle);
    EXPECT_EQ(copy.arraySearch(text.c_str(), 0, false), v.arraySearch(text.c_str(), 0, false)) << utf8(needle);
  }
}

} // namespace
