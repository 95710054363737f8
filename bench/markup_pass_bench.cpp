// A whole validation run of an HTML document (job type 6) through the engine library, loaded with dlopen as a host
// loads it, with the build's default configuration: the document is loaded from its file, scanned, dispatched
// token by token and summarised. Two sizes, about 1 MB and about 20 MB, must run at a steady rate.
//
// The generated document is quiet (no message of the checks that are built), so the run never stops early at a
// message limit; the counters errors and warnings show it. MB/s counts the file's bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine_library.h"

namespace {

// One section of the body, about 1.2 KB: indented tags with attributes, text with references, a comment, a
// multi-line tag and a form.
const char kSection[] =
    "  <!-- section -->\n"
    "  <div class=\"section\" id=\"s1\" data-kind=\"menu\">\n"
    "    <h2 class=\"title\">Breakfast &amp; coffee</h2>\n"
    "    <p class=\"item\">Coffee with milk and a small cake: 4,50 &euro; <a href=\"/menu?id=1&amp;x=2\""
    " title=\"The menu\">menu</a></p>\n"
    "    <ul>\n      <li><a href=\"/a\">First item</a></li>\n      <li><a href=\"/b\">Second item</a></li>\n"
    "      <li><a href=\"/c\" class=\"last\">Third item</a></li>\n    </ul>\n"
    "    <img src=\"/img/photo.jpg\"\n         alt=\"A photo of the house\" width=\"640\" height=\"480\">\n"
    "    <p>Opening hours are from eight to six, every day except Sunday. Please ask for the daily special,\n"
    "    which changes with the season and the market.</p>\n"
    "    <form action=\"/order\" method=\"post\"><input type=\"text\" name=\"q\" value=\"\" required>"
    "<button type=\"submit\">Order</button></form>\n"
    "  </div>\n";

// Writes a document of about bytes bytes to a file of its own; returns its path (empty on failure).
std::string writeDocument(int64_t bytes) {
  const char *tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/markup_pass_bench_" + std::to_string(bytes) + "_" +
                     std::to_string(static_cast<long long>(getpid())) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  int64_t written = std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n  <meta charset=\"utf-8\">\n"
                                      "  <title>Menu &amp; prices</title>\n</head>\n<body>\n");
  while (written < bytes) written += std::fprintf(out, "%s", kSection);
  std::fprintf(out, "</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_MarkupPass(benchmark::State &state) {
  static benchengine::Engine engine;
  static bool loaded = engine.load();
  if (!loaded) {
    state.SkipWithError("the engine library cannot be loaded");
    return;
  }
  const std::string path = writeDocument(state.range(0));
  const int64_t configuration = engine.getNewHandle(0x21);
  engine.setString(configuration, 7010, benchengine::utf16(BRD_DEFAULT_CONFIGURATION).c_str());
  if (path.empty() || configuration < 0 || engine.configuration(0, configuration, 0x2000 | 0x800000) != 1) {
    state.SkipWithError("no document or configuration");
    return;
  }
  // One run before the timed ones: the first run of a size touches fresh heap pages, later runs reuse them.
  int64_t errors = 0, warnings = 0;
  benchengine::runHtmlFile(engine, configuration, benchengine::utf16(path), errors, warnings);
  for (auto _ : state) {
    state.PauseTiming();
    const int64_t job = engine.getNewHandle(2);
    engine.setString(job, 8000, benchengine::utf16(path).c_str());
    engine.setInteger(job, 5000, 1); // the document is the file of job string 8000
    engine.setInteger(job, 5001, 6);
    state.ResumeTiming();
    const int64_t result = engine.runJob(0, configuration, job, 0);
    state.PauseTiming();
    errors = engine.getIntegerEZ(result, 6000);
    warnings = engine.getIntegerEZ(result, 6001);
    engine.freeHandle(result, 0);
    engine.freeHandle(job, 0);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.counters["errors"] = static_cast<double>(errors);
  state.counters["warnings"] = static_cast<double>(warnings);
  engine.freeHandle(configuration, 0);
  std::remove(path.c_str());
}

} // namespace

BENCHMARK(BM_MarkupPass)->Arg(1 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
