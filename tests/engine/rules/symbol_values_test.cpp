// Named variables: lists by first letter, the lookup cache, handles and the by-name accessors.
#include "engine/rules/symbol_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/exception.h"
#include "engine/rules/var_store_array.h"
#include "platform/text.h"

namespace {

std::string utf8(const StrStore &s) { return u16::toUtf8(s.view()); }
std::u16string numbered(const char *prefix, int i) { return u16::fromUtf8(prefix + std::to_string(i)); }

TEST(SymbolValueStore, ListsByFirstLetter) {
  struct Case {
    const char16_t *name;
    int list;
  };
  const Case cases[] = {{u"apple", 0}, {u"Apple", 0}, {u"zebra", 25}, {u"Zed", 25},
                        {u"_x", 25},   {u"9", 25},    {u"", 25},      {u"\u00e9t\u00e9", 25}, {u"middle", 12}};
  for (const Case &c : cases) EXPECT_EQ(SymbolValueStore::listOf(c.name), c.list) << u16::toUtf8(c.name);

  SymbolValueStore store;
  store.findOrAdd(u"apple", 0)->setInteger(1);
  store.findOrAdd(u"Apple", 0)->setInteger(2);
  store.findOrAdd(u"", 0)->setInteger(3);
  EXPECT_EQ(store.lists[0].inarray, 2u);
  EXPECT_EQ(utf8(StrStore(store.lists[0][0]->name.c_str())), "Apple"); // sorted by code units
  EXPECT_EQ(store.getInteger(u"apple"), 1);
  EXPECT_EQ(store.getInteger(u"Apple"), 2);
  EXPECT_EQ(store.find(std::u16string_view())->integer, 3);
}

TEST(SymbolValueStore, FindAndFindOrAdd) {
  SymbolValueStore store;
  EXPECT_EQ(store.find(u"missing", 0), nullptr);
  EXPECT_EQ(store.lists[12].inarray, 0u);
  ValueClass *added = store.findOrAdd(u"missing", 0);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->type, VarStore::typeUndefined);
  EXPECT_EQ(store.findOrAdd(StrStore(u"missing")), added);
  EXPECT_EQ(store.find(StrStore(u"missing").c_str(), 0), added);
  StrStore name(u"missing");
  EXPECT_EQ(store.find(&name), added);
  EXPECT_EQ(store.find(static_cast<const StrStore *>(nullptr)), nullptr);
  EXPECT_EQ(store.find(nullptr, 0), nullptr);
  EXPECT_EQ(store.findOrAdd(u"missingTail", 7), added); // counted names

  int list = -1;
  int64_t position = 0;
  EXPECT_TRUE(store.findPosition(u"missing", list, position));
  EXPECT_EQ(list, 12);
  EXPECT_EQ(position, 0);
  EXPECT_FALSE(store.findPosition(u"other", list, position));
  EXPECT_EQ(position, SymbolValueStore::notFound);
  list = 99;
  EXPECT_FALSE(store.findPosition(nullptr, list, position));
  EXPECT_EQ(list, 99);

  try {
    store.findOrAdd(nullptr, 0);
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(u16::toUtf8(e.message()), "2011041209: Exception: 2012051808");
  }
}

TEST(SymbolValueStore, CacheCollisionsStayFindable) {
  // Find two names that share a cache slot.
  std::map<uint32_t, std::u16string> seen;
  std::u16string first, second;
  for (int i = 0; first.empty(); ++i) {
    std::u16string name = numbered("v", i);
    auto [at, inserted] = seen.emplace(SymbolValueStore::cacheSlotOf(name), name);
    if (!inserted) {
      first = at->second;
      second = name;
    }
  }
  SymbolValueStore store;
  store.findOrAdd(std::u16string_view(first))->setInteger(1);
  store.findOrAdd(std::u16string_view(second))->setInteger(2);
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(store.getInteger(first.c_str()), 1);
    EXPECT_EQ(store.getInteger(second.c_str()), 2);
  }
  store.remove(first.c_str());
  EXPECT_EQ(store.find(std::u16string_view(first)), nullptr);
  EXPECT_EQ(store.getInteger(second.c_str()), 2);
  store.remove(second.c_str());
  EXPECT_EQ(store.find(std::u16string_view(second)), nullptr);
  for (uint32_t slot = 0; slot < SymbolValueStore::cacheSlots; ++slot) EXPECT_EQ(store.cachedAt(slot), nullptr);
}

TEST(SymbolValueStore, ManyNamesRemoveAndClear) {
  SymbolValueStore store;
  for (int i = 0; i < 5000; ++i) store.setInteger(numbered("n", i).c_str(), i);
  for (int i = 0; i < 5000; i += 2) store.remove(numbered("n", i).c_str());
  for (int i = 0; i < 5000; ++i) {
    ValueClass *v = store.find(std::u16string_view(numbered("n", i)));
    if (i % 2) {
      ASSERT_NE(v, nullptr) << i;
      EXPECT_EQ(v->integer, i);
    } else {
      EXPECT_EQ(v, nullptr) << i;
    }
  }
  const PointerArrayManagerT<ValueClass> &list = store.lists[SymbolValueStore::listOf(u"n")];
  for (uint64_t i = 1; i < list.inarray; ++i) EXPECT_LT(list[i - 1]->name.view(), list[i]->name.view());
  store.remove(u"absent");
  store.remove(nullptr);
  store.clear();
  EXPECT_EQ(store.find(u"n1", 0), nullptr);
  EXPECT_EQ(store.getInteger(u"n1"), -1);
}

// Cleared again and again, with and without lookups in between: a name is found only while it exists, and then as
// the variable made last (a slot of the lookup cache never outlives its entry).
TEST(SymbolValueStore, ClearedRepeatedly) {
  SymbolValueStore store;
  store.clear();
  EXPECT_EQ(store.find(u"a"), nullptr);
  for (int round = 0; round < 3; ++round) {
    store.setInteger(u"a", round);
    ASSERT_NE(store.find(u"a"), nullptr);
    EXPECT_EQ(store.find(u"a")->integer, round);
    store.clear();
    EXPECT_EQ(store.find(u"a"), nullptr);
    store.clear();
    EXPECT_EQ(store.find(u"a"), nullptr);
    EXPECT_EQ(store.getInteger(u"a"), -1);
  }
}

// A new store is made over memory that still holds old data: its lookup cache reads only the slots it has set since,
// so a name is found only once it exists, and as its own variable.
TEST(SymbolValueStore, NewStoreOverUsedMemoryReadsNoOldCacheSlot) {
  auto memory = std::make_unique<unsigned char[]>(sizeof(SymbolValueStore) + alignof(SymbolValueStore));
  void *at = memory.get();
  size_t room = sizeof(SymbolValueStore) + alignof(SymbolValueStore);
  at = std::align(alignof(SymbolValueStore), sizeof(SymbolValueStore), at, room);
  std::memset(at, 0xA5, sizeof(SymbolValueStore));
  auto *store = new (at) SymbolValueStore;
  for (const char16_t *name : {u"a", u"b1", u"z", u"_x"}) EXPECT_EQ(store->find(std::u16string_view(name)), nullptr);
  store->setInteger(u"b1", 7);
  ASSERT_NE(store->find(u"b1"), nullptr);
  EXPECT_EQ(store->find(u"b1")->integer, 7);
  EXPECT_EQ(store->find(u"a"), nullptr);
  store->clear();
  EXPECT_EQ(store->find(u"b1"), nullptr);
  store->~SymbolValueStore();
}

TEST(SymbolValueStore, ByNameAccessors) {
  SymbolValueStore store;
  store.setString(u"s", StrStore(u"text"));
  store.setStringValue(u"w", u"wide");
  store.setStringValue(u"nothing", nullptr);
  store.setInteger(u"i", 42);
  store.setInteger(u"j", -5);
  store.findOrAdd(u"f", 0)->setFloat(2.5);

  EXPECT_EQ(utf8(*store.getString(u"s")), "text");
  EXPECT_EQ(u16::toUtf8(store.getStringValue(u"w")), "wide");
  EXPECT_EQ(store.find(u"nothing", 0), nullptr);
  EXPECT_EQ(utf8(*store.getString(u"i")), "42");
  EXPECT_EQ(utf8(*store.getString(u"f")), "2.500000");
  EXPECT_EQ(store.getString(u"absent"), nullptr);
  store.findOrAdd(u"arr", 0)->arrayPushString(StrStore(u"x"));
  EXPECT_EQ(store.getString(u"arr"), nullptr);
  EXPECT_EQ(store.getInteger(u"j"), -5);
  EXPECT_EQ(store.getInteger(u"f"), 2);
  EXPECT_EQ(store.getInteger(u"s"), 0);
  EXPECT_EQ(store.getInteger(u"absent"), -1);

  StrStore moved(u"moved text");
  store.setStringTaking(u"m", moved);
  EXPECT_TRUE(moved.isEmpty());
  EXPECT_EQ(utf8(*store.getString(u"m")), "moved text");
}

TEST(SymbolValueStore, TakeString) {
  SymbolValueStore store;
  store.setString(u"s", StrStore(u"payload"));
  const char16_t *block = store.find(u"s", 0)->text->string;
  StrStore target(u"old");
  store.takeString(u"s", target);
  EXPECT_EQ(utf8(target), "payload");
  EXPECT_EQ(target.string, block);
  ValueClass *s = store.find(u"s", 0);
  EXPECT_EQ(s->type, VarStore::typeString);
  EXPECT_TRUE(s->stringView().empty());

  store.setInteger(u"i", 3);
  target.setString(u"keep block");
  const char16_t *targetBlock = target.string;
  store.takeString(u"i", target);
  EXPECT_TRUE(target.isEmpty());
  EXPECT_EQ(target.string, targetBlock);
  EXPECT_EQ(store.find(u"i", 0)->integer, 3);
  store.takeString(u"absent", target);
  EXPECT_EQ(store.find(u"absent", 0), nullptr);
}

TEST(SymbolValueStore, EmptyValues) {
  SymbolValueStore store;
  store.setString(u"emptyText", StrStore(u""));
  store.setInteger(u"zero", 0);
  store.findOrAdd(u"zeroFloat", 0)->setFloat(0.0);
  store.findOrAdd(u"emptyArray", 0)->setType(VarStore::typeArray);
  store.findOrAdd(u"emptySet", 0)->setType(VarStore::typeSetCase);
  store.findOrAdd(u"node", 0)->setNode(nullptr);
  store.findOrAdd(u"undefined", 0);
  store.setString(u"text", StrStore(u"x"));
  store.findOrAdd(u"half", 0)->setFloat(0.5);

  for (const char16_t *name : {u"absent", u"emptyText", u"zero", u"zeroFloat", u"emptyArray", u"undefined"}) {
    EXPECT_TRUE(store.isEmptyValue(name)) << u16::toUtf8(name);
  }
  for (const char16_t *name : {u"emptySet", u"node", u"text", u"half"}) {
    EXPECT_FALSE(store.isEmptyValue(name)) << u16::toUtf8(name);
  }
  EXPECT_TRUE(store.isEmptyValue(StrStore(u"zero")));
}

TEST(SymbolValueStore, Handles) {
  SymbolValueStore store;
  store.findOrAdd(u"alpha", 0)->setInteger(7);
  ValueClass *list = store.findOrAdd(u"list", 0);
  list->arrayPushString(StrStore(u"12abc"));
  list->arrayElementAt(1).setFloat(-2.7);
  list->arrayElementAt(3).setInteger(99999999999);
  store.findOrAdd(u"undef", 0);

  int32_t alpha = store.getHandle(u"alpha");
  int32_t lists = store.getHandle(u"list");
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(lists, 11 * 0x1000000);
  EXPECT_EQ(store.getHandle(u"absent"), -1);
  EXPECT_EQ(store.getHandle(nullptr), -1);

  EXPECT_EQ(store.getArrayCountByHandle(alpha), 0);
  EXPECT_EQ(store.getArrayCountByHandle(lists), 4);
  EXPECT_EQ(store.getArrayCountByHandle(26 * 0x1000000), -1);
  EXPECT_EQ(store.getArrayCountByHandle(-1), -1);
  EXPECT_EQ(store.getArrayCountByHandle(lists + 5000), -1);

  int64_t wide = 0;
  int32_t narrow = 0;
  EXPECT_TRUE(store.getElementIntegerByHandle(lists, 0, wide));
  EXPECT_EQ(wide, 12);
  EXPECT_TRUE(store.getElementIntegerByHandle(lists, 1, wide));
  EXPECT_EQ(wide, -2);
  EXPECT_FALSE(store.getElementIntegerByHandle(lists, 2, wide)); // empty slot
  EXPECT_TRUE(store.getElementIntegerByHandle(lists, 3, wide));
  EXPECT_EQ(wide, 99999999999);
  EXPECT_FALSE(store.getElementIntegerByHandle(lists, 4, narrow));
  EXPECT_TRUE(store.getElementIntegerByHandle(alpha, 0, narrow));
  EXPECT_EQ(narrow, 7);
  EXPECT_FALSE(store.getElementIntegerByHandle(alpha, 1, narrow));
  EXPECT_FALSE(store.getElementIntegerByHandle(store.getHandle(u"undef"), 0, narrow));
  EXPECT_FALSE(store.getElementIntegerByHandle(26 * 0x1000000, 0, narrow));

  EXPECT_EQ(utf8(*store.getElementTextByHandle(lists, 0)), "12abc");
  EXPECT_EQ(utf8(*store.getElementTextByHandle(lists, 1)), "-2.700000");
  EXPECT_EQ(store.getElementTextByHandle(lists, 2), nullptr);
  EXPECT_EQ(utf8(*store.getElementTextByHandle(alpha, 0)), "7");
}

TEST(SymbolValueStore, CopyMergeAndCompact) {
  SymbolValueStore store;
  store.setString(u"name", StrStore(u"value"));
  store.findOrAdd(u"arr", 0)->arrayPushString(StrStore(u"x"));
  SymbolValueStore copy(store);
  copy.findOrAdd(u"arr", 0)->arrayElementAt(0).setString(u"changed");
  EXPECT_EQ(utf8(*store.find(u"arr", 0)->arrayElement(0)->text), "x");
  EXPECT_EQ(utf8(*copy.getString(u"name")), "value");

  SymbolValueStore other;
  other.setInteger(u"name", 5);
  other.setInteger(u"extra", 6);
  store.merge(other);
  EXPECT_EQ(store.getInteger(u"name"), 5);
  EXPECT_EQ(store.getInteger(u"extra"), 6);
  store.merge(store);

  StrStore wide(0, size_t{500});
  wide.setString(u"short");
  store.setString(u"roomy", wide);
  store.find(u"roomy", 0)->text->reserve(500);
  store.compact();
  const StrStore *text = store.find(u"roomy", 0)->text;
  EXPECT_EQ(text->capacity, text->length + 1);
  EXPECT_EQ(store.lists[SymbolValueStore::listOf(u"roomy")].allocated,
            store.lists[SymbolValueStore::listOf(u"roomy")].inarray);
}

} // namespace

// --- memos of program tokens -------------------------------------------------------------------------------------------

TEST(SymbolValueStore, MemoFindsTheVariableAgainAndNeverAStaleOne) {
  SymbolValueStore store;
  std::atomic<uint64_t> memo{0};
  EXPECT_EQ(store.findCached(u"x", memo, false), nullptr); // missing without create: no memo
  EXPECT_EQ(memo.load(), 0u);
  ValueClass *x = store.findCached(u"x", memo, true);
  ASSERT_NE(x, nullptr);
  EXPECT_NE(memo.load(), 0u);
  EXPECT_EQ(store.findCached(u"x", memo, false), x);
  EXPECT_EQ(store.find(u"x"), x);

  // Removed and made again: the memo's slot is empty, the new variable is found by name.
  store.remove(u"x");
  EXPECT_EQ(store.findCached(u"x", memo, false), nullptr);
  ValueClass *again = store.findCached(u"x", memo, true);
  EXPECT_EQ(again, store.find(u"x"));

  // Cleared: the memo's slot is gone; the memo is not taken for a hit.
  store.clear();
  EXPECT_EQ(store.findCached(u"x", memo, false), nullptr);

  // A memo of one store is no hit in another, nor for another name.
  SymbolValueStore other;
  other.setInteger(u"y", 1);
  store.setInteger(u"x", 2);
  std::atomic<uint64_t> shared{0};
  EXPECT_EQ(store.findCached(u"x", shared, false)->toInt(), 2);
  EXPECT_EQ(other.findCached(u"x", shared, false), nullptr);
  EXPECT_EQ(other.findCached(u"y", shared, false)->toInt(), 1);
  EXPECT_EQ(store.findCached(u"y", shared, false), nullptr);
}

// A memo made in one store is a hint for the next store the same programs fill (the next job's): where that store
// numbered the name the same way the memo gives that store's own variable, and where it numbered the names in
// another order the memo's slot holds another name and the variable is found by name.
TEST(SymbolValueStore, MemoOfAnotherStoreGivesThatStoresOwnVariable) {
  SymbolValueStore first;
  first.setInteger(u"a", 1);
  first.setInteger(u"b", 2);
  std::atomic<uint64_t> a{0};
  std::atomic<uint64_t> b{0};
  ASSERT_EQ(first.findCached(u"a", a, false)->toInt(), 1);
  ASSERT_EQ(first.findCached(u"b", b, false)->toInt(), 2);

  SymbolValueStore same; // the same names in the same order
  same.setInteger(u"a", 10);
  same.setInteger(u"b", 20);
  EXPECT_EQ(same.findCached(u"a", a, false), same.find(u"a"));
  EXPECT_EQ(same.findCached(u"b", b, false)->toInt(), 20);

  SymbolValueStore swapped; // the other order: each memo's slot holds the other name
  swapped.setInteger(u"b", 200);
  swapped.setInteger(u"a", 100);
  EXPECT_EQ(swapped.findCached(u"a", a, false)->toInt(), 100);
  EXPECT_EQ(swapped.findCached(u"b", b, false)->toInt(), 200);
  EXPECT_EQ(first.findCached(u"a", a, false)->toInt(), 1);

  SymbolValueStore shorter; // fewer slots than the memo names
  std::atomic<uint64_t> beyond{b.load()};
  EXPECT_EQ(shorter.findCached(u"b", beyond, false), nullptr);
  const ValueClass *made = shorter.findCached(u"b", beyond, true);
  EXPECT_EQ(made, shorter.find(u"b"));
  EXPECT_EQ(same.findCached(u"b", beyond, false)->toInt(), 20);
}

// A name findPlaced did not find is added at the place it gave, also when names were added or removed since: next
// to the place on either side, elsewhere in the list, in another list. The list stays sorted, every name is found,
// and a name added meanwhile is not added twice.
TEST(SymbolValueStore, AddAtThePlaceAFindLeft) {
  struct Case {
    const char *what;
    std::vector<std::u16string> added;   // after findPlaced
    std::vector<std::u16string> removed; // after findPlaced
  };
  const Case cases[] = {
      {"nothing between", {}, {}},
      {"just before", {u"m_b"}, {}},
      {"just after", {u"m_d"}, {}},
      {"at the list's start", {u"m_0"}, {}},
      {"at the list's end", {u"m_z"}, {}},
      {"the name itself", {u"m_c"}, {}},
      {"another list", {u"x_c"}, {}},
      {"the neighbour before removed", {}, {u"m_a"}},
      {"the neighbour after removed", {}, {u"m_e"}},
      {"both neighbours replaced", {u"m_bb", u"m_cc"}, {u"m_a", u"m_e"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SymbolValueStore store;
    for (const char16_t *name : {u"m_a", u"m_e", u"x_a"}) store.setInteger(name, 1);
    SymbolValueStore::NamePlace place;
    ASSERT_EQ(store.findPlaced(u"m_c", place), nullptr);
    for (const std::u16string &name : c.added) store.setInteger(name.c_str(), 2);
    for (const std::u16string &name : c.removed) store.remove(name.c_str());
    ValueClass *added = store.addAt(u"m_c", place);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(store.find(u"m_c"), added);
    const PointerArrayManagerT<ValueClass> &list = store.lists[SymbolValueStore::listOf(u"m_c")];
    for (uint64_t i = 1; i < list.inarray; ++i) EXPECT_LT(list[i - 1]->name.view(), list[i]->name.view());
    for (const std::u16string &name : c.added) EXPECT_NE(store.find(name), nullptr);
    std::atomic<uint64_t> memo{0};
    EXPECT_EQ(store.findCached(u"m_c", memo, false), added);
  }
  // A name that was found leaves no place: addAt then finds it.
  SymbolValueStore store;
  store.setInteger(u"m_c", 3);
  SymbolValueStore::NamePlace place;
  ValueClass *found = store.findPlaced(u"m_c", place);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(place.list, -1);
  EXPECT_EQ(store.addAt(u"m_c", place), found);
}

// A memo made for one name is no hit for another name of the same length, whichever unit differs.
TEST(SymbolValueStore, MemoOfANameIsNoHitForAnotherOfTheSameLength) {
  const std::pair<std::u16string_view, std::u16string_view> pairs[] = {
      {u"a", u"b"},       {u"ab", u"ac"},         {u"abcd", u"abce"},           {u"abcd", u"xbcd"},
      {u"abcde", u"abcdf"}, {u"abcde", u"abxde"}, {u"classattusedcount", u"classattusedcounu"},
      {u"classattusedcount", u"dlassattusedcount"}, {u"classattusedcount", u"classattusxdcount"},
  };
  for (const auto &[first, second] : pairs) {
    SymbolValueStore store;
    store.setInteger(std::u16string(first).c_str(), 1);
    store.setInteger(std::u16string(second).c_str(), 2);
    std::atomic<uint64_t> memo{0};
    ASSERT_EQ(store.findCached(first, memo, false)->toInt(), 1) << u16::toUtf8(first);
    EXPECT_EQ(store.findCached(second, memo, false)->toInt(), 2) << u16::toUtf8(second);
    EXPECT_EQ(store.findCached(first, memo, false)->toInt(), 1) << u16::toUtf8(first);
    // The same name in another buffer is a hit all the same.
    const std::u16string copy(first);
    EXPECT_EQ(store.findCached(copy, memo, false)->toInt(), 1) << u16::toUtf8(first);
  }
}

TEST(SymbolValueStore, MemosStayRightWhenTheSlotTableIsCompacted) {
  SymbolValueStore store;
  std::atomic<uint64_t> memo{0};
  store.setInteger(u"kept", 7);
  for (int i = 0; i < 500; ++i) store.setInteger(u16::fromUtf8("v" + std::to_string(i)).c_str(), i);
  ASSERT_EQ(store.findCached(u"kept", memo, false)->toInt(), 7);
  for (int i = 0; i < 500; ++i) store.remove(u16::fromUtf8("v" + std::to_string(i)).c_str());
  EXPECT_EQ(store.findCached(u"kept", memo, false)->toInt(), 7);
  EXPECT_EQ(store.findCached(u"v3", memo, false), nullptr);
}

// A name asked for again with the same text (the same address) is found again; an address that now holds another
// name, a removed variable and a cleared store are never taken for a hit.
TEST(SymbolValueStore, LookupsByTheSameTextStayRight) {
  SymbolValueStore store;
  store.setInteger(u"alpha", 1);
  store.setInteger(u"beta", 2);
  char16_t buffer[8] = u"alpha";
  const std::u16string_view name(buffer, 5);
  ASSERT_NE(store.find(name), nullptr);
  EXPECT_EQ(store.find(name)->toInt(), 1);
  std::copy_n(u"beta", 5, buffer); // the same address, another name
  ASSERT_NE(store.find(std::u16string_view(buffer, 4)), nullptr);
  EXPECT_EQ(store.find(std::u16string_view(buffer, 4))->toInt(), 2);
  std::copy_n(u"gamma", 6, buffer);
  EXPECT_EQ(store.find(std::u16string_view(buffer, 5)), nullptr);
  EXPECT_EQ(store.findOrAdd(std::u16string_view(buffer, 5))->type, VarStore::typeUndefined);

  const char16_t *literal = u"beta";
  EXPECT_EQ(store.find(std::u16string_view(literal))->toInt(), 2);
  store.remove(u"beta");
  EXPECT_EQ(store.find(std::u16string_view(literal)), nullptr);
  store.setInteger(u"beta", 3);
  EXPECT_EQ(store.find(std::u16string_view(literal))->toInt(), 3);
  store.clear();
  EXPECT_EQ(store.find(std::u16string_view(literal)), nullptr);
}

namespace {

// An owner of pending values that appends its pending number to the array "held" when settled.
class HeldNumbers final : public PendingValues {
public:
  // Makes "held" an empty array.
  explicit HeldNumbers(SymbolValueStore &into) : store(into), held(into.findOrAdd(u"held", 0)) {
    held->setType(VarStore::typeArray);
  }
  // Keeps number pending for "held".
  void hold(int64_t number) {
    held->pending = true;
    waiting.push_back(number);
    store.setPending(this);
  }
  void settle() override {
    held->pending = false;
    held = store.find(u"held", 0);
    for (int64_t number : waiting) held->array->elementAt(held->array->size).setInteger(number);
    waiting.clear();
    ++settled;
  }
  void drop() override {
    waiting.clear();
    ++dropped;
  }
  SymbolValueStore &store;
  ValueClass *held; // while it is pending
  std::vector<int64_t> waiting;
  int settled = 0;
  int dropped = 0;
};

// Every way to reach a pending variable has its values written in first; a variable that is not pending, and the
// position of a name, do not.
TEST(SymbolValueStore, PendingValuesAreWrittenInBeforeAnyReaderSeesThem) {
  const struct {
    const char *way;
    std::function<int64_t(SymbolValueStore &)> read; // the size of "held" as that way sees it
  } ways[] = {
      {"find", [](SymbolValueStore &s) { return s.find(u"held", 0)->arraySize(); }},
      {"find by text", [](SymbolValueStore &s) { return s.find(std::u16string_view(u"held"))->arraySize(); }},
      {"findOrAdd", [](SymbolValueStore &s) { return s.findOrAdd(u"held", 0)->arraySize(); }},
      {"memo",
       [](SymbolValueStore &s) {
         std::atomic<uint64_t> memo{0};
         s.findCached(u"held", memo, false);
         s.find(u"other", 0); // another variable: nothing to write in
         return s.findCached(u"held", memo, false)->arraySize();
       }},
      {"handle", [](SymbolValueStore &s) { return s.getArrayCountByHandle(s.getHandle(u"held")); }},
      {"element by handle",
       [](SymbolValueStore &s) {
         int64_t out = -1;
         return s.getElementIntegerByHandle(s.getHandle(u"held"), 1, out) ? out : -1;
       }},
      {"copy", [](SymbolValueStore &s) { return SymbolValueStore(s).find(u"held", 0)->arraySize(); }},
      {"merge",
       [](SymbolValueStore &s) {
         SymbolValueStore into;
         into.merge(s);
         return into.find(u"held", 0)->arraySize();
       }},
      {"compact",
       [](SymbolValueStore &s) {
         s.compact();
         ValueClass *held = s.lists[SymbolValueStore::listOf(u"held")][0];
         return held->arraySize();
       }},
  };
  for (const auto &way : ways) {
    SCOPED_TRACE(way.way);
    SymbolValueStore store;
    store.findOrAdd(u"other", 0)->setInteger(1);
    HeldNumbers owner(store);
    owner.hold(10);
    owner.hold(20);
    int list = 0;
    int64_t position = 0;
    EXPECT_TRUE(store.findPosition(u"held", list, position));
    EXPECT_EQ(store.find(u"other", 0)->integer, 1);
    EXPECT_EQ(owner.settled, 0);
    EXPECT_EQ(way.read(store), way.way == std::string("element by handle") ? 20 : 2);
    EXPECT_EQ(owner.settled, 1);
    EXPECT_EQ(store.pendingOwner(), nullptr);
    EXPECT_FALSE(store.find(u"held", 0)->pending);
    EXPECT_EQ(store.find(u"held", 0)->arraySize(), 2); // written in once
  }
}

// Removing a pending variable writes its values in first; clearing or destroying the store forgets them.
TEST(SymbolValueStore, PendingValuesOfARemovedVariableGoWithItAndAClearedStoreDropsThem) {
  SymbolValueStore store;
  HeldNumbers owner(store);
  owner.hold(1);
  store.remove(u"held");
  EXPECT_EQ(owner.settled, 1);
  EXPECT_EQ(store.find(u"held", 0), nullptr);

  HeldNumbers again(store);
  again.hold(2);
  store.clear();
  EXPECT_EQ(again.settled, 0);
  EXPECT_EQ(again.dropped, 1);
  EXPECT_EQ(store.pendingOwner(), nullptr);
  EXPECT_EQ(store.find(u"held", 0), nullptr);

  auto gone = std::make_unique<SymbolValueStore>();
  HeldNumbers other(*gone);
  other.hold(3);
  gone.reset();
  EXPECT_EQ(other.settled, 0);
  EXPECT_EQ(other.dropped, 1);
}

} // namespace
