// Long lists in one document, validated (job type 6) with the build's default configuration through the engine
// library: the addresses of one e-mail input that takes several (type="email" multiple), the width candidates and the
// density candidates of one srcset, and custom elements nested as deep as the list is long (then closed), each at
// 10,000 and 100,000 items. Every list is valid, so that the run reads it to the end; the time per item must stay the
// same at both sizes (no item looks through the items before it or through the rest of the list).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"

namespace {

enum Shape {
  emailAddresses = 0,
  srcsetWidths = 1,
  srcsetDensities = 2,
  nestedCustomElements = 3,
};

// Writes the document of items items of the shape; its path, empty on failure.
std::string writeDocument(int64_t items, int64_t shape) {
  const std::string path =
      benchengine::tempPath("list_items_bench", std::to_string(shape) + "_" + std::to_string(items)) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Lists</title>\n"
                    "</head>\n<body>\n");
  const auto n = static_cast<long long>(items);
  switch (shape) {
  case emailAddresses:
    std::fprintf(out, "<form action=\"/send\"><input type=\"email\" name=\"to\" multiple title=\"To\" value=\"");
    for (long long i = 0; i < n; ++i) std::fprintf(out, "%su%lld@h.example", i ? "," : "", i);
    std::fprintf(out, "\"></form>\n");
    break;
  case srcsetWidths:
  case srcsetDensities:
    std::fprintf(out, "<p><img src=\"/a.png\" alt=\"\" width=\"10\" height=\"10\"%s srcset=\"",
                 shape == srcsetWidths ? " sizes=\"100vw\"" : "");
    for (long long i = 0; i < n; ++i)
      std::fprintf(out, "%s/i%lld.png %lld%c", i ? ", " : "", i % 100, i + 1, shape == srcsetWidths ? 'w' : 'x');
    std::fprintf(out, "\"></p>\n");
    break;
  default:
    std::fprintf(out, "<div>\n");
    for (long long i = 0; i < n; ++i) std::fprintf(out, "<x-a>\n");
    for (long long i = 0; i < n; ++i) std::fprintf(out, "</x-a>\n");
    std::fprintf(out, "</div>\n");
    break;
  }
  std::fprintf(out, "</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_ListItems(benchmark::State &state) {
  const int64_t shape = state.range(1);
  benchengine::runDocumentBenchmark(
      state, [shape](int64_t items) { return writeDocument(items, shape); },
      [](const benchengine::Engine &, int64_t) {});
}

} // namespace

BENCHMARK(BM_ListItems)
    ->ArgNames({"items", "shape"})
    ->ArgsProduct({{10000, 100000}, {emailAddresses, srcsetWidths, srcsetDensities, nestedCustomElements}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
