// The value checkers from shape-outside to zoom through the engine library with the build's default configuration:
// style sheets of 10,000 and 100,000 declarations that cycle through decorations, emphasis, text transforms,
// transforms, transform origins, transitions, touch actions, word and writing-mode values, zoom, and linear
// gradients with directions, interpolation methods and colour stops, in rules of ten, checked as a style sheet
// document with the legacy notes on. The time per declaration must stay the same as the sheet grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

const char *const declarations[] = {
    "text-decoration: underline wavy red 2px",
    "text-decoration-line: overline line-through",
    "text-emphasis: filled circle red",
    "text-emphasis-style: \"xy\"",
    "text-transform: uppercase full-width",
    "text-overflow: clip ellipsis",
    "text-indent: 2em hanging",
    "transform: rotate(45deg) scale(2) translate(1px, 2px)",
    "transform-origin: left top 5px",
    "transition: opacity 1s, color 2s",
    "transition-timing-function: ease-in, steps(4), linear",
    "touch-action: pan-left pan-y pinch-zoom",
    "word-spacing: 0.5em",
    "word-break: break-word",
    "writing-mode: tb-rl",
    "zoom: 150%",
    "shape-outside: linear-gradient(to right top, red 10% 20%, blue)",
    "shape-outside: linear-gradient(in oklch longer hue, red, 30%, blue 50%)",
    "shape-outside: linear-gradient(left, red, blue)",
    "stroke-dasharray: 5 10, 2",
};

std::string writeDocument(int64_t count) {
  return benchengine::writeDeclarationSheet("text_view_values_bench", count, [](int64_t i) {
    return declarations[static_cast<size_t>(i) % std::size(declarations)];
  });
}

void BM_TextViewValues(benchmark::State &state) {
  benchengine::runDocumentBenchmark(
      state, writeDocument,
      [](const benchengine::Engine &engine, int64_t configuration) {
        engine.setFlag(configuration, 1022, 0x1, 1);   // CSS checking
        engine.setFlag(configuration, 1001, 0x800, 1); // the legacy notes
        engine.setInteger(configuration, 4001, 99999);
        engine.setInteger(configuration, 4002, 99999);
      },
      10);
}

BENCHMARK(BM_TextViewValues)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
