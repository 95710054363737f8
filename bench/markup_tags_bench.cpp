// Start tags through the engine: documents made almost only of start tags with several attributes (quoted, unquoted,
// single-quoted, without value, self-closing, framework prefixes, one wide tag of 200 attributes per section), of
// about 100 KB and 10 MB, validated as HTML (job type 6) with the build's default configuration through the engine
// library loaded with dlopen. Every start tag is dissected, its element checked and entered into the structure and
// its programs run; the cost per MB must not grow with the size.
//
// MB/s counts the file's bytes; the counters errors and warnings show that the run went through to the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine_library.h"

namespace {

// One section, about 1.9 KB of markup: start tags with attributes of every quoting form.
std::string section() {
  std::string s =
      "<div class=\"row\" id=\"r\" title='a row' data-kind=\"list\" hidden>\n"
      "<span class=\"a b c\" lang=en dir=ltr title=\"t\" tabindex=\"0\">x</span>\n"
      "<img src=\"/img/a.png\" alt=\"\" width=\"10\" height=\"10\" loading=lazy decoding=\"async\"/>\n"
      "<a href=\"/next?a=1&amp;b=2\" rel=\"next\" target=_blank title=\"Next page\" hreflang=en>next</a>\n"
      "<input type=\"checkbox\" name=\"c\" value=\"1\" checked disabled aria-label=\"Choose\">\n"
      "<p class=note style=\"color: red\" x-data=\"{}\" data-hx-get=\"/x\">y</p>\n<span";
  for (int i = 0; i < 200; ++i) s += " data-a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  s += ">z</span>\n</div>\n";
  return s;
}

// Writes a document of about bytes bytes to a file of its own; returns its path (empty on failure).
std::string writeDocument(int64_t bytes) {
  const char *tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/markup_tags_bench_" + std::to_string(bytes) + "_" +
                     std::to_string(static_cast<long long>(getpid())) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  const std::string body = section();
  int64_t written = std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>tags</title></head>\n<body>\n");
  while (written < bytes) written += std::fprintf(out, "%s", body.c_str());
  std::fprintf(out, "</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_StartTags(benchmark::State &state) {
  static benchengine::Engine engine;
  static bool loaded = engine.load();
  if (!loaded) {
    state.SkipWithError("the engine library cannot be loaded");
    return;
  }
  const std::string file = writeDocument(state.range(0));
  const std::u16string path = benchengine::utf16(file);
  const int64_t configuration = engine.getNewHandle(0x21);
  engine.setString(configuration, 7010, benchengine::utf16(BRD_DEFAULT_CONFIGURATION).c_str());
  if (file.empty() || configuration < 0 || engine.configuration(0, configuration, 0x2000 | 0x800000) != 1) {
    state.SkipWithError("no document or configuration");
    return;
  }
  int64_t errors = 0, warnings = 0;
  benchengine::runHtmlFile(engine, configuration, path, errors, warnings); // warms the heap for this size
  for (auto _ : state) benchengine::runHtmlFile(engine, configuration, path, errors, warnings);
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.counters["errors"] = static_cast<double>(errors);
  state.counters["warnings"] = static_cast<double>(warnings);
  engine.freeHandle(configuration, 0);
  std::remove(file.c_str());
}

} // namespace

BENCHMARK(BM_StartTags)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
