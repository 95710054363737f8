// Appending to a string must cost amortised O(1) per unit; short strings must not touch the heap.
#include "base/str_store.h"
#include "base/str_store_small.h"
#include "base/string_array.h"

#include <benchmark/benchmark.h>

namespace {

void appendTenMillionUnits(benchmark::State &state) {
  for (auto _ : state) {
    StrStore s;
    for (int i = 0; i < 10'000'000; ++i) s.appendChar(static_cast<char16_t>(u'a' + i % 26));
    benchmark::DoNotOptimize(s.string);
  }
  state.SetItemsProcessed(state.iterations() * 10'000'000);
}
BENCHMARK(appendTenMillionUnits)->Unit(benchmark::kMillisecond);

// Appends 100 000 distinct entries one by one, as a word list or a split text is built.
void buildHundredThousandEntryList(benchmark::State &state) {
  constexpr int kEntries = 100'000;
  for (auto _ : state) {
    StringArrayStore list;
    for (int i = 0; i < kEntries; ++i) {
      StrStore text(u"entry ");
      text.appendInt(i);
      list.add(std::move(text), StringArrayStore::atEnd);
    }
    benchmark::DoNotOptimize(list.entries.data);
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(buildHundredThousandEntryList)->Unit(benchmark::kMillisecond);

// The short string doubles its block only in appendChar, the member used in unit-at-a-time loops.
void smallAppendTenMillionUnits(benchmark::State &state) {
  for (auto _ : state) {
    StrStoreSmall s;
    for (int i = 0; i < 10'000'000; ++i) s.appendChar(static_cast<char16_t>(u'a' + i % 26));
    benchmark::DoNotOptimize(s.units);
  }
  state.SetItemsProcessed(state.iterations() * 10'000'000);
}
BENCHMARK(smallAppendTenMillionUnits)->Unit(benchmark::kMillisecond);

// Short tokens stay inside the object: setting, extending and copying a million of them costs no allocation.
void smallShortTexts(benchmark::State &state) {
  static const char16_t *const tokens[] = {u"div", u"class", u"href", u"0.5em"};
  for (auto _ : state) {
    for (int i = 0; i < 1'000'000; ++i) {
      const char16_t *token = tokens[i % 4];
      StrStoreSmall s;
      s.setString(token);
      s.appendChar(u'=');
      StrStoreSmall copy(s);
      benchmark::DoNotOptimize(copy.units);
    }
  }
  state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(smallShortTexts)->Unit(benchmark::kMillisecond);

// An empty string holds no block: making and dropping many costs no allocation.
void emptyStrings(benchmark::State &state) {
  const int64_t count = state.range(0);
  for (auto _ : state) {
    for (int64_t i = 0; i < count; ++i) {
      StrStore s;
      benchmark::DoNotOptimize(s.string);
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(emptyStrings)->Arg(1'000)->Arg(100'000);

// Short tokens built unit by unit in a fresh string: one block per token, made when its first unit arrives.
void shortAppends(benchmark::State &state) {
  const int64_t count = state.range(0);
  static const char16_t token[] = u"class=x";
  for (auto _ : state) {
    for (int64_t i = 0; i < count; ++i) {
      StrStore s;
      for (const char16_t *p = token; *p; ++p) s.appendChar(*p);
      s.appendText(u"-y");
      benchmark::DoNotOptimize(s.string);
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(shortAppends)->Arg(1'000)->Arg(100'000);

} // namespace

BENCHMARK_MAIN();
