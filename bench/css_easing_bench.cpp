// The easing values through the engine library with the build's default configuration: style sheets of 10,000 and
// 100,000 declarations of the timing-function properties and the animation and transition shorthands (keywords,
// cubic-bezier() and steps() calls, lists, one malformed call in a hundred), in rules of ten, checked as a style sheet
// document. The time per declaration must stay the same as the sheet grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

const char *const declarations[] = {
    "transition-timing-function: ease-in-out",
    "transition-timing-function: cubic-bezier(0.1, 0.7, 1, 0.1)",
    "transition-timing-function: steps(4, jump-end), ease, step-start",
    "animation-timing-function: CUBIC-BEZIER(0,0,1,1), steps(2)",
    "transition: opacity 1s cubic-bezier(0.25, 0.1, 0.25, 1) 0.5s",
    "animation: 2s steps(8, end) infinite slide",
    "transition-timing-function: linear",
    "animation-timing-function: ease-out, cubic-bezier(0, 0, 0.58, 1)",
    "transition-timing-function: steps(3, start)",
    "animation-timing-function: step-end",
    "transition: color 2s ease-in, background-color 1s steps(5)",
    "animation-timing-function: cubic-bezier(0.42, 0, 1, 1)",
    "transition-timing-function: ease",
    "animation: 1s cubic-bezier(0.5, 0, 0.5, 1) 2 alternate fade",
    "transition-timing-function: steps(10, jump-none)",
    "animation-timing-function: ease-in",
    "transition-timing-function: cubic-bezier(0, 0, 1, 1), steps(1, jump-both)",
    "transition: width 0.5s ease-out",
    "animation-timing-function: step-start, ease",
};

// One declaration in a hundred is a malformed call (four errors), so that the message limits are not reached.
const char *const malformed = "animation-timing-function: steps((2)";

std::string writeDocument(int64_t count) {
  return benchengine::writeDeclarationSheet("css_easing_bench", count, [](int64_t i) {
    return i % 100 == 99 ? malformed : declarations[static_cast<size_t>(i) % std::size(declarations)];
  });
}

void BM_Easing(benchmark::State &state) { benchengine::runStyleSheetBenchmark(state, writeDocument); }

BENCHMARK(BM_Easing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
