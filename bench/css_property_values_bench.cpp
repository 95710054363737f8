// The property value checkers from accelerator to hyphenate-character through the engine library with the build's
// default configuration: style sheets of 10,000 and 100,000 declarations that cycle through a fixed set of values of
// these properties (valid values, values with notes, shorthands whose components are tried in turn, and a few
// invalid ones), in rules of ten, checked as a style sheet document. The time per declaration must stay the same as
// the sheet grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

const char *const declarations[] = {
    "align-content: last baseline",
    "align-items: safe center",
    "alignment-baseline: hanging",
    "appearance: meterbar",
    "aspect-ratio: 16 / 9",
    "anchor-name: --a, --b",
    "animation: 1s ease-in 2s infinite alternate both running slide",
    "animation-duration: 1s, 2s",
    "background: url(a.png) no-repeat left top / cover, red",
    "background-color: #123456",
    "background-position: left 10px top 20px",
    "border: 1px solid red",
    "border: solid solid",
    "border-radius: 10px 5px / 20px",
    "border-image: url(a.png) 30 / 1 / 2 round",
    "border-color: red green blue yellow",
    "width: 100vw",
    "height: 10em",
    "top: auto",
    "caption-side: top-outside",
    "caret: bar manual red",
    "color-scheme: light dark only",
    "columns: 12em 3",
    "contain: size layout paint style",
    "cursor: url(a.cur) 4 12, pointer",
    "direction: rtl",
    "filter: blur(2px) brightness(1.2)",
    "flex: 1 0 auto",
    "flex-flow: row wrap",
    "fill-opacity: 50%",
    "font-family: \"Times New Roman\", Arial, sans-serif",
    "font-family: Ariel Black",
    "font-variant-numeric: lining-nums tabular-nums slashed-zero",
    "font-width: 80%",
    "grid-area: a / b / a",
    "grid-row: 2 / 2",
    "grid-template-columns: [a] 1fr minmax(10px, 1fr) [b]",
    "gap: 1px 2px",
    "hanging-punctuation: first allow-end last",
    "bookmark-level: 0",
};

std::string writeDocument(int64_t count) {
  return benchengine::writeDeclarationSheet("css_property_values_bench", count, [](int64_t i) {
    return declarations[static_cast<size_t>(i) % std::size(declarations)];
  });
}

void BM_PropertyValues(benchmark::State &state) {
  benchengine::runDocumentBenchmark(
      state, writeDocument,
      [](const benchengine::Engine &engine, int64_t configuration) {
        engine.setFlag(configuration, 1022, 0x1, 1);   // CSS checking
        engine.setFlag(configuration, 1001, 0x800, 1); // the legacy messages: every note runs
        engine.setInteger(configuration, 4001, 99999);
        engine.setInteger(configuration, 4002, 99999);
      },
      10);
}

BENCHMARK(BM_PropertyValues)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
