// The link text check (runProgram 0x1000) and the heading check (46) in whole validation runs (job type 6) through
// the engine library, loaded with dlopen as a host loads it, with a small configuration compiled here and
// accessibility, search engine and Common Look and Feel messages on. Documents of 5,000 and 50,000 links with 1,000
// distinct link texts (so every text repeats, and the earlier-text look-up answers from the array's index) and
// headings between them: the time per link of the large one must stay within 1.5x of the small one's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "cfg_source.h"
#include "engine_library.h"

namespace {

using benchengine::Engine;
using benchengine::utf16;

std::string tempPath(const std::string &name) { return benchengine::tempPath("page_checks_bench", name); }

constexpr const char *configurationSource =
    "config\n  version page checks bench\n  functions <<END\n"
    "function onStartTag_a() { runProgram(21); }\n"
    "function onEndTag_a() { runProgram(0x1000); }\n"
    "function heading() { $headingordermessage = 'skipped'; runProgram(46); }\n"
    "function onStartTag_h1() { heading(); }\nfunction onStartTag_h2() { heading(); }\n"
    "function onStartTag_h3() { heading(); }\n"
    "END\n"
    "category Bench\n  active yes\n@category Bench\n"
    "tag html\ntag head\ntag title\ntag meta\n  attributes (ignore all)\n  end none\ntag body\n"
    "tag p\n  end optional\ntag h1\ntag h2\ntag h3\ntag a\n  attributes href title\n"
    "attribute href\nattribute title\n";

constexpr int64_t distinctTexts = 1000;

// A document of links links, a heading every 20 links.
std::string writeDocument(int64_t links) {
  const std::string path = tempPath(std::to_string(links)) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>L</title>\n</head>\n<body>\n");
  for (int64_t i = 0; i < links; ++i) {
    if (i % 20 == 0) std::fprintf(out, "<h%d>Part %lld</h%d>\n", static_cast<int>(i / 20 % 3) + 1,
                                  static_cast<long long>(i), static_cast<int>(i / 20 % 3) + 1);
    const long long text = static_cast<long long>(i % distinctTexts);
    std::fprintf(out, "<p><a href=\"/page/%lld?n=%lld\">Topic number %lld</a></p>\n", text, static_cast<long long>(i),
                 text);
  }
  std::fprintf(out, "</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_LinkText(benchmark::State &state) {
  static Engine engine;
  static bool loaded = engine.load();
  if (!loaded) {
    state.SkipWithError("the engine library cannot be loaded");
    return;
  }
  const std::string configurationFile = tempPath("configuration") + ".cfg";
  std::string error;
  if (!cfgc::compileToFile({{"bench.cfgsrc", configurationSource}}, configurationFile, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::string path = writeDocument(state.range(0));
  const int64_t configuration = benchengine::loadConfiguration(engine, utf16(configurationFile));
  if (path.empty() || configuration < 0) {
    state.SkipWithError("no document or configuration");
    return;
  }
  engine.setFlag(configuration, 1021, 0x100000 | 0x20, 1); // accessibility, Common Look and Feel
  engine.setFlag(configuration, 1034, 0x20000, 1);         // search engine messages
  int64_t errors = 0, warnings = 0;
  const std::u16string document = utf16(path);
  benchengine::runHtmlFile(engine, configuration, document, errors, warnings); // touches fresh heap pages once
  for (auto _ : state) benchengine::runHtmlFile(engine, configuration, document, errors, warnings);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["warnings"] = static_cast<double>(warnings);
  engine.freeHandle(configuration, 0);
  std::remove(path.c_str());
  std::remove(configurationFile.c_str());
}

} // namespace

BENCHMARK(BM_LinkText)->ArgNames({"links"})->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
