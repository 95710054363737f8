// checkTagContents called from end-tag programs in a whole validation run (job type 6) through the engine library,
// loaded with dlopen as a host loads it, with a small configuration compiled here. Every list's end tag runs the
// content model check over the whole tree (for the lists, and for the body that holds them all and is still open)
// and over the closed list alone; every item's end tag runs the phrasing-content rule. A flat document of 10,000 and
// of 100,000 elements: the time per element must stay the same (a whole-tree check walks only what is new since the
// last call, a fixed rule only the closed element's children). The same documents without the checks for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "cfg_source.h"
#include "engine_library.h"

namespace {

using benchengine::Engine;
using benchengine::utf16;

std::string tempPath(const std::string &name) { return benchengine::tempPath("content_models_bench", name); }

// The configuration with the checks (or, for comparison, the same vocabulary without them).
constexpr const char *checkFunctions =
    "  functions <<END\n"
    "function onEndTag_ul() {\n"
    "  checkTagContents(1, 1, 5, \"ul\", \"li\");\n"
    "  checkTagContents(1, 1, 6, \"body\", \"ul\", \"p\");\n"
    "  checkTagContents(1, 9, 7, \"ul\", \"li\");\n"
    "}\n"
    "function onEndTag_li() {\n  checkTagContents(3, 1);\n}\n"
    "END\n";
constexpr const char *vocabulary =
    "category Bench\n  active yes\n@category Bench\n"
    "tag html\ntag head\ntag title\ntag meta\n  attributes (ignore all)\n  end none\ntag body\ntag ul\ntag li\n"
    "tag p\ntag em\n";

// A document of about elements elements: lists of two items and paragraphs, side by side in the body.
std::string writeDocument(int64_t elements) {
  const std::string path = tempPath(std::to_string(elements)) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Lists</title>\n</head>\n<body>\n");
  for (int64_t made = 0; made < elements; made += 6)
    std::fprintf(out, "<ul><li>first <em>item</em></li><li>second item</li></ul>\n<p>A short paragraph.</p>\n");
  std::fprintf(out, "</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_ContentModels(benchmark::State &state) {
  static Engine engine;
  static bool loaded = engine.load();
  if (!loaded) {
    state.SkipWithError("the engine library cannot be loaded");
    return;
  }
  const std::string configurationFile = tempPath("configuration") + ".cfg";
  std::string error;
  const std::string source = std::string("config\n  version content models bench\n") +
                             (state.range(1) ? checkFunctions : "") + vocabulary;
  if (!cfgc::compileToFile({{"bench.cfgsrc", source}}, configurationFile, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::string path = writeDocument(state.range(0));
  const int64_t configuration = benchengine::loadConfiguration(engine, utf16(configurationFile));
  if (path.empty() || configuration < 0) {
    state.SkipWithError("no document or configuration");
    return;
  }
  int64_t errors = 0, warnings = 0;
  const std::u16string document = utf16(path);
  benchengine::runHtmlFile(engine, configuration, document, errors, warnings); // touches fresh heap pages once
  for (auto _ : state) benchengine::runHtmlFile(engine, configuration, document, errors, warnings);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["errors"] = static_cast<double>(errors);
  engine.freeHandle(configuration, 0);
  std::remove(path.c_str());
  std::remove(configurationFile.c_str());
}

} // namespace

BENCHMARK(BM_ContentModels)
    ->ArgNames({"elements", "checks"})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
