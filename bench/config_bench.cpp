// Lookups by name in the configuration: an attribute among many (a bisection over the sorted table) and a tag
// through the name cache. The cost per lookup may grow with the logarithm of the table, never with its size.
#include "base/str_store.h"
#include "engine/config/cfg_store.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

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

void attributeLookup(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  CfgStore store;
  const std::vector<std::u16string> names = makeNames(count, u"data");
  fillTable(store, CfgStore::tableAttributes, names);
  const std::vector<std::u16string> asked = askedNames(names);
  std::vector<StrStore> keys;
  for (const std::u16string &name : asked) keys.emplace_back(name.c_str());
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.findFirstByName(CfgStore::tableAttributes, keys[i]));
    if (++i == keys.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(attributeLookup)->Arg(200)->Arg(2000);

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

} // namespace

BENCHMARK_MAIN();
