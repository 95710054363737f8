// Media queries through the engine library with the build's default configuration: 10,000 and 100,000 queries, as
// the preludes of @media rules in a style sheet document (job kind 10) and as the media attributes of link elements
// of an HTML page (job kind 6). Each query has a media type, a plain feature, a range feature and a second query
// after a comma. The time per query must stay the same as the count grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine_library.h"

namespace {

using benchengine::Engine;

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
  static Engine engine;
  static const bool loaded = engine.load();
  const std::string path = loaded ? writeDocument(state.range(0), page) : std::string();
  const int64_t configuration =
      loaded ? benchengine::loadConfiguration(engine, benchengine::utf16(BRD_DEFAULT_CONFIGURATION)) : -1;
  if (path.empty() || configuration < 0) {
    state.SkipWithError("no engine library, document or configuration");
    return;
  }
  engine.setFlag(configuration, 1022, 0x1, 1); // CSS checking
  engine.setInteger(configuration, 4001, 9999);
  engine.setInteger(configuration, 4002, 9999);
  const std::u16string file = benchengine::utf16(path);
  int64_t errors = 0, warnings = 0;
  for (auto _ : state) {
    const int64_t job = engine.getNewHandle(2);
    engine.setString(job, 8000, file.c_str());
    engine.setInteger(job, 5000, 1);
    engine.setInteger(job, 5001, page ? 6 : 10);
    const int64_t result = engine.runJob(0, configuration, job, 0);
    errors = engine.getIntegerEZ(result, 6000);
    warnings = engine.getIntegerEZ(result, 6001);
    engine.freeHandle(result, 0);
    engine.freeHandle(job, 0);
    if (result < 0) {
      state.SkipWithError("the run gave no result");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["errors"] = static_cast<double>(errors);
  state.counters["warnings"] = static_cast<double>(warnings);
  engine.freeHandle(configuration, 0);
  std::remove(path.c_str());
}

void BM_MediaRules(benchmark::State &state) { runSheet(state, false); }
void BM_MediaAttributes(benchmark::State &state) { runSheet(state, true); }
BENCHMARK(BM_MediaRules)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MediaAttributes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
