// The easing values through the engine library with the build's default configuration: style sheets of 10,000 and
// 100,000 declarations of the timing-function properties and the animation and transition shorthands (keywords,
// cubic-bezier() and steps() calls, lists, a few malformed calls), in rules of ten, checked as a style sheet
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
    "animation-timing-function: cubic-bezier(1.5, 0, 0.5, 1)",
    "animation-timing-function: steps((2)",
    "transition: opacity 1s cubic-bezier(0.25, 0.1, 0.25, 1) 0.5s",
    "animation: 2s steps(8, end) infinite slide",
    "transition-timing-function: linear(0, 0.25 75%, 1)",
    "animation-timing-function: 'ease'",
};

std::string writeDocument(int64_t count) {
  return benchengine::writeDeclarationSheet("css_easing_bench", count, [](int64_t i) {
    return declarations[static_cast<size_t>(i) % std::size(declarations)];
  });
}

void BM_Easing(benchmark::State &state) {
  benchengine::runDocumentBenchmark(
      state, writeDocument,
      [](const benchengine::Engine &engine, int64_t configuration) {
        engine.setFlag(configuration, 1022, 0x1, 1); // CSS checking
        engine.setInteger(configuration, 4001, 99999);
        engine.setInteger(configuration, 4002, 99999);
      },
      10);
}

BENCHMARK(BM_Easing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
