// The CSS checker's per-property dispatch through the engine library with the build's default configuration: style
// sheets of 10,000 and 100,000 declarations that walk all 812 property names in turn (rules of ten, with vendor
// prefixed forms now and then, so that the alternatives and equivalents notes read their blocks' forms), checked as a
// style sheet document. Every value is "inherit", which every property takes, so the run is the dispatch, its notes
// and their counters rather than value messages. The time per declaration must stay the same as the sheet grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "document_run_bench.h"
#include "engine_library.h"

namespace bench_names {
using CssPropertyId = int32_t;
struct CssPropertyName {
  std::u16string_view name;
  CssPropertyId id;
};
#include "engine/values/css_property_names_data.inc"
} // namespace bench_names

namespace {

std::string narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

const char *const prefixes[] = {"", "", "", "-webkit-", "", "-moz-", "", "", "-ms-", ""};

std::string writeDocument(int64_t declarations) {
  const std::string path = benchengine::tempPath("css_dispatch_bench", std::to_string(declarations)) + ".css";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  const size_t names = std::size(bench_names::propertyNames);
  for (int64_t i = 0; i < declarations; ++i) {
    if (i % 10 == 0) std::fprintf(out, "%s.rule%lld {\n", i ? "}\n" : "", static_cast<long long>(i / 10));
    const std::string name = narrow(bench_names::propertyNames[static_cast<size_t>(i) % names].name);
    std::fprintf(out, "  %s%s: inherit;\n", prefixes[(i / 7) % 10], name.c_str());
  }
  if (declarations) std::fprintf(out, "}\n");
  std::fclose(out);
  return path;
}

void BM_Dispatch(benchmark::State &state) {
  benchengine::runDocumentBenchmark(
      state, writeDocument,
      [](const benchengine::Engine &engine, int64_t configuration) {
        engine.setFlag(configuration, 1022, 0x1, 1); // CSS checking
        engine.setFlag(configuration, 1001, 0x800, 1); // the legacy messages: every note step runs
        engine.setInteger(configuration, 4001, 99999);
        engine.setInteger(configuration, 4002, 99999);
      },
      10);
}

BENCHMARK(BM_Dispatch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
