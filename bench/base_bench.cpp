// Appending to a string must cost amortised O(1) per unit.
#include "base/str_store.h"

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

} // namespace

BENCHMARK_MAIN();
