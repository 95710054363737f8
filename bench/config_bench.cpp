// The configuration's hot paths at two sizes each: lookups by name (an attribute among many through the table's
// name index, a tag through the name cache, an event function of a tag through its index) and building a
// configuration entry by entry. The cost per lookup or per added entry must not grow with the table.
#include "base/str_store.h"
#include "engine/config/cfg_store.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Names of mixed case ("Name-0042-Attr"), some with a non-ASCII letter, as a configuration holds them.
std::vector<std::u16string> makeNames(int count, const char16_t *stem) {
  std::vector<std::u16string> names;
  names.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::u16string name = stem;
    name += u16::formatString(u"-%04d-", i);
    name += (i % 7 == 0) ? u"\u00C9t\u00E9" : u"Attr";
    names.push_back(std::move(name));
  }
  return names;
}

// Adds the names in the given order, each with the first free id.
void fillTable(CfgStore &store, int table, const std::vector<std::u16string> &names) {
  for (const std::u16string &name : names) store.addEntryEx(table, name.c_str(), -1, 0, 0, 0, 0);
}

// The asked names differ in case from the stored ones, so every comparison folds.
std::vector<std::u16string> askedNames(const std::vector<std::u16string> &names) {
  std::vector<std::u16string> asked;
  for (const std::u16string &name : names) {
    std::u16string upper = name;
    for (char16_t &c : upper) c = u16::toUpper(c);
    asked.push_back(std::move(upper));
  }
  return asked;
}

// Every name of the table asked in turn (range 1 = 0), or 200 of them spread over the table (range 1 = 1), as a
// document asks a few dozen names again and again: the second form keeps the names touched the same at both sizes,
// so that what remains is the cost of the lookup itself, not that of the caches the first form runs out of.
void attributeLookup(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  CfgStore store;
  const std::vector<std::u16string> names = makeNames(count, u"data");
  fillTable(store, CfgStore::tableAttributes, names);
  const std::vector<std::u16string> asked = askedNames(names);
  std::vector<StrStore> keys;
  const size_t step = state.range(1) ? asked.size() / 200 : 1;
  for (size_t k = 0; k < asked.size(); k += step) keys.emplace_back(asked[k].c_str());
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.findFirstByName(CfgStore::tableAttributes, keys[i]));
    if (++i == keys.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(attributeLookup)->Args({200, 0})->Args({2000, 0})->Args({200, 1})->Args({2000, 1});

void tagLookup(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  CfgStore store;
  const std::vector<std::u16string> names = makeNames(count, u"tag");
  fillTable(store, CfgStore::tableTags, names);
  const std::vector<std::u16string> asked = askedNames(names);
  std::vector<StrStore> keys;
  for (const std::u16string &name : asked) keys.emplace_back(name.c_str());
  for (const StrStore &key : keys) store.findTagByName(key); // the cache holds every asked name
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.findTagByName(keys[i]));
    if (++i == keys.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(tagLookup)->Arg(100)->Arg(1000);

// The markup checker's lookup of a start tag's entries: every tag of count names has four entries (the names spelt
// in two cases, in the active category and in an inactive one), and each lookup empties the lists of the one before
// and fills them with the active entries and those spelt as asked.
void tagEntriesLookup(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  CfgStore store;
  const int64_t active = store.addEntryEx(CfgStore::tableCategories, u"active", -1, 0, -1, -1, 0);
  const int64_t inactive = store.addEntryEx(CfgStore::tableCategories, u"inactive", -1, 0, -1, -1, 0);
  store.addFlaggedPosition(active, nullptr);
  const std::vector<std::u16string> names = makeNames(count, u"tag");
  const std::vector<std::u16string> asked = askedNames(names);
  for (size_t i = 0; i < names.size(); ++i)
    for (const std::u16string *name : {&names[i], &asked[i]})
      for (const int64_t category : {active, inactive})
        store.addEntryEx(CfgStore::tableTags, name->c_str(), -1, 0, 0, -1, category);
  std::vector<StrStore> keys;
  for (const std::u16string &name : names) keys.emplace_back(name.c_str());
  PointerArrayManagerT<TagStore> all(false), exact(false);
  int64_t position = -1;
  for (const StrStore &key : keys) store.findTagsByName(position, all, &exact, key, true); // every name cached
  size_t i = 0;
  for (auto _ : state) {
    store.findTagsByName(position, all, &exact, keys[i], true);
    benchmark::DoNotOptimize(all.inarray + exact.inarray);
    if (++i == keys.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(tagEntriesLookup)->Arg(100)->Arg(1000);

// The start-tag event function of a tag among count such functions, asked in another case.
void tagEventFunctionLookup(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  CfgStore store;
  std::u16string functions;
  std::vector<StrStore> keys;
  for (int i = 0; i < count; ++i) {
    const std::u16string tag = u16::formatString(u"tag_%04d_x", i);
    functions += u"function onStartTag_" + tag + u"() { }\n";
    std::u16string asked = tag;
    for (char16_t &c : asked) c = u16::toUpper(c);
    keys.emplace_back(asked.c_str());
  }
  store.setNamedString(5, functions.c_str());
  store.getProgramText(9);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.findTagEventFunction(1, keys[i]));
    if (++i == keys.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(tagEventFunctionLookup)->Arg(100)->Arg(1000);

// Building a table of count attributes entry by entry with the first free id each, the names in sorted order
// (range 1 = 0) or shuffled (range 1 = 1), or shuffled and added in bulk, sorted once at the end (range 1 = 2:
// beginBuilding ... finishBuilding, also at 640,000 entries, some 10 MB of configuration source: one by one that size
// is quadratic and left out). Items: added entries.
void buildEntries(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::u16string> names = makeNames(count, u"data");
  std::sort(names.begin(), names.end(), [](const std::u16string &a, const std::u16string &b) {
    return CfgStore::compareNames(a.data(), static_cast<int64_t>(a.size()), b.data(),
                                  static_cast<int64_t>(b.size())) < 0;
  });
  if (state.range(1)) std::shuffle(names.begin(), names.end(), std::mt19937(20240611));
  for (auto _ : state) {
    CfgStore store;
    if (state.range(1) == 2) store.beginBuilding();
    fillTable(store, CfgStore::tableAttributes, names);
    store.finishBuilding();
    benchmark::DoNotOptimize(store.count(CfgStore::tableAttributes));
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(buildEntries)->Args({10000, 0})->Args({40000, 0})->Args({10000, 1})->Args({40000, 1})
    ->Args({10000, 2})->Args({40000, 2})->Args({640000, 2})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
