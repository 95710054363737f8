// The CSS checker's first pass through the engine library with the build's default configuration: style sheets of
// 5,000 and 50,000 rules, each with a comment, a selector list with combinators, pseudo-classes and an attribute
// selector, three declarations (one with !important) and a nested rule, checked as a style sheet document (job kind
// 10) and as the content of a style element of an HTML page (job kind 6). The time per rule must stay the same as
// the sheet grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

void writeRules(std::FILE *out, int64_t rules) {
  for (int64_t i = 0; i < rules; ++i) {
    const long long n = static_cast<long long>(i);
    std::fprintf(out,
                 "/* rule %lld */\n.item%lld > a:hover, ul li[data-x=\"%lld\"] + p::before {\n"
                 "  color: #%03llx; margin: 0 auto; /* note */ padding: %lldpx !important;\n"
                 "  & .inner:not(.x) { width: calc(100%% - %lldpx); }\n}\n",
                 n, n % 1000, n, n % 4096, n % 50, n % 20);
  }
}

std::string writeDocument(int64_t rules, bool page) {
  const std::string path = benchengine::tempPath("style_sheet_bench", std::to_string(rules)) + (page ? ".html" : ".css");
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  if (page) std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>Styles</title>\n<style>\n");
  writeRules(out, rules);
  if (page) std::fprintf(out, "</style>\n</head>\n<body>\n<p>text</p>\n</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void runSheet(benchmark::State &state, bool page) {
  benchengine::runStyleSheetBenchmark(
      state, [page](int64_t rules) { return writeDocument(rules, page); }, page ? 6 : 10);
}

void BM_StyleSheetDocument(benchmark::State &state) { runSheet(state, false); }
void BM_StyleElement(benchmark::State &state) { runSheet(state, true); }
BENCHMARK(BM_StyleSheetDocument)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleElement)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
