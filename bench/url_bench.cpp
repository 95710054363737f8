// Parsing addresses that collect many validation messages, and host names full of characters that Nameprep removes:
// the cost per unit must not grow with the size.
#include "base/str_store.h"
#include "base/url_record.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A path of n bad percent sequences: one message each, chained into the record's errors.
void parseAddressWithManyMessages(benchmark::State &state) {
  std::u16string text = u"http://h/";
  for (int64_t i = 0; i < state.range(0); ++i) text += u"%zz";
  for (auto _ : state) {
    UrlRecord url;
    benchmark::DoNotOptimize(url.parse(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(parseAddressWithManyMessages)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// A host of n soft hyphens around a short name.
void parseHostWithRemovedCharacters(benchmark::State &state) {
  std::u16string text = u"http://a";
  text.append(static_cast<size_t>(state.range(0)), u'\u00AD');
  text += u".com/";
  for (auto _ : state) {
    UrlRecord url;
    benchmark::DoNotOptimize(url.parse(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(parseHostWithRemovedCharacters)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
