// The structure checks of closed elements in whole validation runs (job type 6) through the engine library, loaded
// with dlopen as a host loads it, with a small configuration compiled here: the table model (runProgram 34 and 87)
// over one table whose cells all have rowspan=0, the list and description-list checks (81, 82) over many small
// lists, and the checks of closed elements' text and nesting (2, 42, 0x2000 at their tags; 35 and 38 at the end)
// over spans nested 10,000 levels deep and over paragraphs (about 200,000 in the large document). Documents of about
// 100 KB and 10 MB: the time per MB of the large one must stay within 1.5x of the small one's (a cell costs the same
// whatever its rowspan; a list check reads only the closed list's children; an end tag reads the summaries of its
// element's children, never the whole subtree).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "cfg_source.h"
#include "engine_library.h"

namespace {

using benchengine::Engine;
using benchengine::utf16;

std::string tempPath(const std::string &name) { return benchengine::tempPath("structure_checks_bench", name); }

constexpr const char *configurationSource =
    "config\n  version structure checks bench\n  functions <<END\n"
    "function onStartTag_td() { runProgram(21); }\n"
    "function onEndTag_table() { runProgram(34, 87); }\n"
    "function onEndTag_ul() { runProgram(81); }\n"
    "function onEndTag_dl() { runProgram(82); }\n"
    "function onStartTag_a() { runProgram(0x2000); }\n"
    "function onEndTag_a() { runProgram(42); }\n"
    "function onEndTag_span() { runProgram(42); }\n"
    "function onEndTag_p() { runProgram(2, 42); }\n"
    "END\n"
    "  end-validation <<END\nrunProgram(35, 38);\nEND\n"
    "category Bench\n  active yes\n@category Bench\n"
    "tag html\ntag head\ntag title\ntag meta\n  attributes (ignore all)\n  end none\ntag body\n"
    "tag table\ntag tbody\n  end optional\ntag tr\n  end optional\ntag td\n  end optional\n"
    "  attributes rowspan headers\nattribute rowspan\nattribute headers\n"
    "tag ul\ntag li\n  end optional\ntag dl\ntag dt\n  end optional\ntag dd\n  end optional\n"
    "tag div\ntag p\ntag span\ntag b\ntag a\n  attributes href\nattribute href\n";

enum Kind : int64_t { spanningTable = 0, lists = 1, nesting = 2, paragraphs = 3 };

// Spans nested up to this many levels, each with text that begins with white space and a link.
constexpr int64_t nestingLevels = 10000;
constexpr const char *nestingOpen = "<span> a <a href=\"#x\">b</a>";
constexpr const char *nestingClose = "</span>";

// A document of about bytes bytes of the kind.
std::string writeDocument(int64_t kind, int64_t bytes) {
  const std::string path = tempPath(std::to_string(kind) + "_" + std::to_string(bytes)) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>S</title>\n</head>\n<body>\n");
  if (kind == spanningTable) std::fputs("<table><tbody>\n", out);
  if (kind == nesting) {
    // Nests of nestingLevels levels (fewer when the document is smaller than one) until the size is reached.
    const int64_t perLevel = static_cast<int64_t>(std::string(nestingOpen).size() + std::string(nestingClose).size());
    for (int64_t written = 0; written < bytes;) {
      const int64_t levels = std::min(nestingLevels, (bytes - written) / perLevel + 1);
      std::fputs("<div>", out);
      for (int64_t i = 0; i < levels; ++i) std::fputs(nestingOpen, out);
      for (int64_t i = 0; i < levels; ++i) std::fputs(nestingClose, out);
      std::fputs("</div>\n", out);
      written += levels * perLevel + 12;
    }
  }
  for (int64_t written = kind == nesting ? bytes : 0; written < bytes;) {
    const char *part = kind == spanningTable
                           ? "<tr><td rowspan=\"0\">a</td><td rowspan=\"0\">b</td><td rowspan=\"0\">c</td>"
                             "<td rowspan=\"0\">d</td></tr>\n"
                       : kind == lists ? "<ul><li>one</li><li>two</li></ul>\n<dl><dt>term</dt><dd>value</dd></dl>\n"
                                       : "<p> Some text with <b>bold</b> <a href=\"#p\"> words</a>. </p>\n";
    std::fputs(part, out);
    written += static_cast<int64_t>(std::string(part).size());
  }
  if (kind == spanningTable) std::fputs("</tbody></table>\n", out);
  std::fprintf(out, "</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_StructureChecks(benchmark::State &state) {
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
  const std::string path = writeDocument(state.range(0), state.range(1));
  const int64_t configuration = benchengine::loadConfiguration(engine, utf16(configurationFile));
  if (path.empty() || configuration < 0) {
    state.SkipWithError("no document or configuration");
    return;
  }
  int64_t errors = 0, warnings = 0;
  const std::u16string document = utf16(path);
  benchengine::runHtmlFile(engine, configuration, document, errors, warnings); // touches fresh heap pages once
  for (auto _ : state) benchengine::runHtmlFile(engine, configuration, document, errors, warnings);
  state.SetBytesProcessed(state.iterations() * state.range(1));
  state.counters["warnings"] = static_cast<double>(warnings);
  engine.freeHandle(configuration, 0);
  std::remove(path.c_str());
  std::remove(configurationFile.c_str());
}

} // namespace

BENCHMARK(BM_StructureChecks)
    ->ArgNames({"kind", "bytes"})
    ->Args({spanningTable, 100000})
    ->Args({spanningTable, 10000000})
    ->Args({lists, 100000})
    ->Args({lists, 10000000})
    ->Args({nesting, 100000})
    ->Args({nesting, 10000000})
    ->Args({paragraphs, 100000})
    ->Args({paragraphs, 10000000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
