// The at-rule checks through the engine library with the build's default configuration: style sheets of 5,000 and
// 50,000 at-rules (statement at-rules, descriptor blocks, @media blocks with rules, unknown at-rules that are
// skipped), every block holding many declarations with duplicates among them. The time per at-rule and per
// declaration must stay the same as the sheet grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

constexpr int64_t declarationsPerBlock = 12;

void writeDeclarations(std::FILE *out, long long n) {
  for (int64_t d = 0; d < declarationsPerBlock; ++d)
    std::fprintf(out, "  --v%lld: %lld; color: #%03llx;\n", static_cast<long long>(d), n, (n + d) % 4096);
}

void writeAtRules(std::FILE *out, int64_t atRules) {
  std::fprintf(out, "@charset \"UTF-8\";\n@import url(a.css);\n@namespace svg url(http://example.invalid/svg);\n");
  for (int64_t i = 0; i < atRules; ++i) {
    const long long n = static_cast<long long>(i);
    switch (i % 6) {
    case 0:
      std::fprintf(out, "@font-face {\n  font-family: f%lld; src: url(f%lld.woff2);\n", n, n);
      writeDeclarations(out, n);
      std::fprintf(out, "}\n");
      break;
    case 1:
      std::fprintf(out, "@media screen and (min-width: %lldpx) {\n .m%lld {\n", n % 2000, n);
      writeDeclarations(out, n);
      std::fprintf(out, " }\n}\n");
      break;
    case 2: std::fprintf(out, "@layer l%lld;\n", n); break;
    case 3:
      std::fprintf(out, "@property --p%lld {\n  syntax: \"<length>\"; inherits: false; initial-value: 1px;\n", n);
      writeDeclarations(out, n);
      std::fprintf(out, "}\n");
      break;
    case 4: std::fprintf(out, "@foo%lld { a { b: c } }\n", n % 100); break;
    default:
      std::fprintf(out, "@keyframes k%lld {\n from {\n", n);
      writeDeclarations(out, n);
      std::fprintf(out, " }\n}\n");
      break;
    }
  }
}

std::string writeDocument(int64_t atRules) {
  const std::string path = benchengine::tempPath("at_rules_bench", std::to_string(atRules)) + ".css";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  writeAtRules(out, atRules);
  std::fclose(out);
  return path;
}

void BM_AtRules(benchmark::State &state) {
  benchengine::runStyleSheetBenchmark(state, writeDocument);
  state.counters["declarations"] = static_cast<double>(state.range(0) * 2 * declarationsPerBlock * 4 / 6);
}

BENCHMARK(BM_AtRules)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
