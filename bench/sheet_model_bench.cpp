// The sheet model and the value-level checks through the engine library with the build's default configuration:
// 1,000 and 100,000 rules with class, ID and type selectors and a url() in a background, checked as a style sheet
// document (job kind 10), and as many elements of an HTML page whose style attributes hold a url() (job kind 6,
// the end-of-document work included). The time per rule must stay the same as the sheet grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

std::string writeSheet(int64_t rules) {
  const std::string path = benchengine::tempPath("sheet_model_bench", std::to_string(rules)) + ".css";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  for (int64_t i = 0; i < rules; ++i) {
    const long long n = static_cast<long long>(i);
    std::fprintf(out,
                 ".c%lld #i%lld, div.k%lld > a:focus {\n  background: url(img%lld.png) no-repeat left top / cover;\n"
                 "  justify-content: safe center; display: block flow;\n}\n",
                 n, n, n % 100, n % 500);
  }
  std::fclose(out);
  return path;
}

std::string writePage(int64_t elements) {
  const std::string path = benchengine::tempPath("sheet_model_bench", std::to_string(elements)) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>Styles</title>\n<style>\n");
  for (int64_t i = 0; i < 100; ++i) std::fprintf(out, ".c%lld { color: red }\n", static_cast<long long>(i));
  std::fprintf(out, "</style>\n</head>\n<body>\n");
  for (int64_t i = 0; i < elements; ++i) {
    const long long n = static_cast<long long>(i);
    std::fprintf(out, "<p class=\"c%lld\" style=\"background: url(http://host/p%lld.png)\">x</p>\n", n % 100, n % 500);
  }
  std::fprintf(out, "</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_SheetWithSelectorsAndUrls(benchmark::State &state) {
  benchengine::runStyleSheetBenchmark(state, writeSheet, 10);
}
void BM_StyleAttributesWithUrls(benchmark::State &state) {
  benchengine::runStyleSheetBenchmark(state, writePage, 6);
}
BENCHMARK(BM_SheetWithSelectorsAndUrls)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleAttributesWithUrls)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
