// Media queries through the engine library with the build's default configuration: 10,000 and 100,000 queries, as
// the preludes of @media rules in a style sheet document (job kind 10) and as the media attributes of link elements
// of an HTML page (job kind 6). Each query has a media type, a plain feature, a range feature and a second query
// after a comma. The time per query must stay the same as the count grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

const char *query(int64_t i) {
  static const char *const queries[] = {"screen and (min-width: %lldpx), print",
                                        "(width >= %lldpx) and (orientation: landscape)",
                                        "not print and (max-height: %lldpx)",
                                        "(%lldpx <= width <= 2000px), (aspect-ratio: 16/9)"};
  return queries[i % 4];
}

std::string writeDocument(int64_t queries, bool page) {
  const std::string path = benchengine::tempPath("media_query_bench", std::to_string(queries)) + (page ? ".html" : ".css");
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  if (page) std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>Media</title>\n");
  for (int64_t i = 0; i < queries; ++i) {
    const long long n = static_cast<long long>(100 + i % 900);
    if (page) {
      std::fprintf(out, "<link rel=\"stylesheet\" href=\"s%lld.css\" media=\"", static_cast<long long>(i));
      std::fprintf(out, query(i), n);
      std::fprintf(out, "\">\n");
    } else {
      std::fprintf(out, "@media ");
      std::fprintf(out, query(i), n);
      std::fprintf(out, " { .c%lld { color: red } }\n", static_cast<long long>(i));
    }
  }
  if (page) std::fprintf(out, "</head>\n<body>\n<p>text</p>\n</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void runSheet(benchmark::State &state, bool page) {
  benchengine::runStyleSheetBenchmark(
      state, [page](int64_t queries) { return writeDocument(queries, page); }, page ? 6 : 10);
}

void BM_MediaRules(benchmark::State &state) { runSheet(state, false); }
void BM_MediaAttributes(benchmark::State &state) { runSheet(state, true); }
BENCHMARK(BM_MediaRules)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MediaAttributes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
