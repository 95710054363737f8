// The selector checks through the engine library with the build's default configuration: style sheets of 10,000
// and 100,000 rules whose compound selectors carry classes, IDs, pseudo-classes (plain, functional with selector
// arguments, vendor-prefixed, one in a hundred unknown) and pseudo-elements, checked as a style sheet document. The time per
// selector must stay the same as the sheet grows. Beside them, one rule whose compound selector holds 10,000 or
// 100,000 classes (or IDs), one in a hundred repeating the name fifty before it: the time per name must stay the same
// as the compound grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

const char *const selectors[] = {
    "a.c%lld:hover",           "li:nth-child(2n+1)::marker", "input:valid:focus",
    "p:is(.x%lld, #y):first-child", "div:not(.a%lld) > span::before", "a:-moz-any-link",
    "tr:has(td:empty)",        "p::first-letter",            "a:any-link:active",
    "b:foo%lld",               "button::-moz-focus-inner",   "h1:where(.t%lld):focus-visible"};

std::string writeDocument(int64_t rules) {
  const std::string path = benchengine::tempPath("css_selectors_bench", std::to_string(rules)) + ".css";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  for (int64_t i = 0; i < rules; ++i) {
    // One rule in 100 has an unknown pseudo-class (an error), so that the message limits are not reached.
    const int64_t pick = i % 100 == 99 ? 9 : (i % 12 == 9 ? 0 : i % 12);
    std::fprintf(out, selectors[pick], static_cast<long long>(i));
    std::fprintf(out, " { color: red }\n");
  }
  std::fclose(out);
  return path;
}

void BM_Selectors(benchmark::State &state) { benchengine::runStyleSheetBenchmark(state, writeDocument); }

BENCHMARK(BM_Selectors)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One rule whose compound is names names, each after the mark ('.' or '#').
std::string writeCompound(int64_t names, char mark) {
  const std::string path =
      benchengine::tempPath("css_compound_bench", std::string(1, mark == '.' ? 'c' : 'i') + std::to_string(names)) +
      ".css";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  for (int64_t i = 0; i < names; ++i)
    std::fprintf(out, "%cn%lld", mark, static_cast<long long>(i % 100 == 99 ? i - 50 : i));
  std::fprintf(out, " { color: red }\n");
  std::fclose(out);
  return path;
}

void BM_CompoundNames(benchmark::State &state, char mark) {
  benchengine::runStyleSheetBenchmark(state, [mark](int64_t names) { return writeCompound(names, mark); });
}
BENCHMARK_CAPTURE(BM_CompoundNames, classes, '.')->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompoundNames, ids, '#')->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
