// Lists of font values and preludes through the engine library with the build's default configuration: one style
// sheet holding an @font-face unicode-range list, a feature-settings list, an @layer name list and a custom
// property value, each of 10 or 10,000 items, checked as a style sheet document. The time per item must stay the
// same as the lists grow.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

std::string writeDocument(int64_t items) {
  const std::string path = benchengine::tempPath("css_font_values_bench", std::to_string(items)) + ".css";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "@font-face {\n  font-family: \"Bench\";\n  src: local(Bench);\n  unicode-range: ");
  for (int64_t i = 0; i < items; ++i)
    std::fprintf(out, "%sU+%llX-%llX", i ? ", " : "", static_cast<unsigned long long>(i % 0xFFFF),
                 static_cast<unsigned long long>(i % 0xFFFF + 1));
  std::fprintf(out, ";\n  font-feature-settings: ");
  const char *const tags[] = {"kern", "ss01", "cv07", "aalt", "case"};
  for (int64_t i = 0; i < items; ++i) std::fprintf(out, "%s\"%s\" %lld", i ? ", " : "", tags[i % 5], static_cast<long long>(i % 2));
  std::fprintf(out, ";\n}\n@layer ");
  for (int64_t i = 0; i < items; ++i) std::fprintf(out, "%sbase%lld.part", i ? ", " : "", static_cast<long long>(i));
  std::fprintf(out, ";\n:root {\n  --bench: ");
  for (int64_t i = 0; i < items; ++i) std::fprintf(out, "(a%lld [b] c) ", static_cast<long long>(i));
  std::fprintf(out, ";\n}\n");
  std::fclose(out);
  return path;
}

void BM_FontValueLists(benchmark::State &state) {
  benchengine::runDocumentBenchmark(
      state, writeDocument,
      [](const benchengine::Engine &engine, int64_t configuration) {
        engine.setFlag(configuration, 1022, 0x1, 1); // CSS checking
        engine.setInteger(configuration, 4001, 99999);
        engine.setInteger(configuration, 4002, 99999);
      },
      10);
}

BENCHMARK(BM_FontValueLists)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
