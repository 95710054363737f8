// Lookups in the CSS reference table: 10,000 and 100,000 questions over all 869 names (every row asked by its name,
// kind and function bit, in table order, round and round). The time per lookup must not grow with the count; a
// store costs no heap block per row.
#include <benchmark/benchmark.h>

#include "heap_counter.h"
#include "engine/css/css_ref_store.h"

namespace {

void lookupNames(benchmark::State &state) {
  CssRefStore store;
  store.fillFunctions();
  const int rows = cssRefRowCount();
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i) {
      const CssRefEntry &row = cssRefRows()[i % rows];
      benchmark::DoNotOptimize(store.findEntry(
          row.nameView(), row.kind,
          (row.flags & CSSREF_FUNCTION) ? CSSREF_SEARCH_FUNCTIONS_ONLY : CSSREF_SEARCH_NO_FUNCTIONS));
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(lookupNames)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void makeStore(benchmark::State &state) {
  const int64_t before = heapAllocations.load();
  for (auto _ : state) {
    CssRefStore store;
    store.fillFunctions();
    benchmark::DoNotOptimize(store.count());
  }
  state.counters["blocks_per_store"] =
      static_cast<double>(heapAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(makeStore);

} // namespace

BENCHMARK_MAIN();
