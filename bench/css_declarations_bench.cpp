// The CSS checker's second pass through the engine library with the build's default configuration: style sheets of
// 10,000 and 100,000 declarations (rules of ten), a tenth of them with names no table knows (so that each gets the
// unknown-property message with its suggestion), checked as a style sheet document. Shorthands with their longhands
// and colours without backgrounds give the rule checks work too. The time per declaration must stay the same as the
// sheet grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

const char *const knownDeclarations[] = {"color: red",       "margin: 0 auto", "margin-top: 2px",
                                         "padding: 1px",     "border: 1px solid", "border-width: 2px",
                                         "background: white", "font-size: 12px", "line-height: 1.2"};
const char *const unknownNames[] = {"colr", "fontt-size", "backgroud-color", "marginn", "bordr-width",
                                    "text-algn", "widht", "heigth", "paddin-left", "zindex"};

std::string writeDocument(int64_t declarations) {
  const std::string path = benchengine::tempPath("css_declarations_bench", std::to_string(declarations)) + ".css";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  for (int64_t i = 0; i < declarations; ++i) {
    if (i % 10 == 0) std::fprintf(out, "%s.rule%lld {\n", i ? "}\n" : "", static_cast<long long>(i / 10));
    if (i % 10 == 9) std::fprintf(out, "  %s%lld: 1px;\n", unknownNames[(i / 10) % 10], static_cast<long long>(i % 7));
    else std::fprintf(out, "  %s;\n", knownDeclarations[i % 10]);
  }
  if (declarations) std::fprintf(out, "}\n");
  std::fclose(out);
  return path;
}

void BM_Declarations(benchmark::State &state) {
  benchengine::runDocumentBenchmark(
      state, writeDocument,
      [](const benchengine::Engine &engine, int64_t configuration) {
        engine.setFlag(configuration, 1022, 0x1, 1); // CSS checking
        engine.setInteger(configuration, 4001, 9999);
        engine.setInteger(configuration, 4002, 9999);
      },
      10);
}

BENCHMARK(BM_Declarations)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
