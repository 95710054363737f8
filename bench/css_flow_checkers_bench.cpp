// The value checkers from layout-flow to the scrollbars through the engine library with the build's default
// configuration: style sheets of 10,000 and 100,000 of their declarations (sizes, lists, outlines, overflow,
// positions, masks and scrollbars, some with their notes, some refused), in rules of ten, checked as a style sheet
// document with the legacy and accessibility options on so that every note's counter runs. The time per
// declaration must stay the same as the sheet grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

const char *const declarations[] = {
    "max-width: 100%",
    "min-height: none",
    "list-style: inside square",
    "list-style-type: ethiopic-numeric",
    "letter-spacing: -0.1em",
    "line-height: 20px",
    "outline: solid 1px blue",
    "outline-color: invert",
    "overflow: hidden auto",
    "overflow: -moz-scrollbars-none",
    "position: sticky",
    "position-area: center left",
    "resize: none",
    "mask: url(a.svg) no-repeat center / contain, url(b.svg)",
    "mask-clip: padding",
    "scrollbar-color: red blue",
    "scrollbar-width: thin",
    "scroll-snap-type: mandatory x",
    "quotes: '\"' '\"' '<' '>'",
    "ruby-position: under alternate",
};

std::string writeDocument(int64_t count) {
  return benchengine::writeDeclarationSheet("css_flow_checkers_bench", count, [](int64_t i) {
    return declarations[static_cast<size_t>(i) % std::size(declarations)];
  });
}

void BM_FlowCheckers(benchmark::State &state) {
  benchengine::runDocumentBenchmark(
      state, writeDocument,
      [](const benchengine::Engine &engine, int64_t configuration) {
        engine.setFlag(configuration, 1022, 0x1, 1);      // CSS checking
        engine.setFlag(configuration, 1001, 0x800, 1);    // the legacy messages
        engine.setFlag(configuration, 1021, 0x100000, 1); // accessibility checking
        engine.setInteger(configuration, 4001, 99999);
        engine.setInteger(configuration, 4002, 99999);
      },
      10);
}

BENCHMARK(BM_FlowCheckers)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
