#pragma once
// The body of the benchmarks that validate one generated document (state.range(0) units) with the build's default
// configuration through the engine library: the document is written once, the configuration loaded and set up by
// options, and each iteration is one whole run; the counters give the run's errors and warnings.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine_library.h"

namespace benchengine {

// writeDocument(units) -> the document's path (empty when it could not be written); options(engine, configuration);
// documentKind the job's document kind (6 HTML, 10 a style sheet).
template <class Write, class Options>
void runDocumentBenchmark(benchmark::State &state, Write writeDocument, Options options, int32_t documentKind = 6) {
  static Engine engine;
  static const bool loaded = engine.load();
  const std::string path = loaded ? writeDocument(state.range(0)) : std::string();
  const int64_t configuration = loaded ? loadConfiguration(engine, utf16(BRD_DEFAULT_CONFIGURATION)) : -1;
  if (path.empty() || configuration < 0) {
    state.SkipWithError("no engine library, document or configuration");
    return;
  }
  options(engine, configuration);
  int64_t errors = 0, warnings = 0;
  for (auto _ : state) {
    if (!runHtmlFile(engine, configuration, utf16(path), errors, warnings, documentKind)) {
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

// A document with CSS checking on and the message limits out of the way: a style sheet (documentKind 10) or an HTML
// page (6) whose styles are checked.
template <class Write>
void runStyleSheetBenchmark(benchmark::State &state, Write writeDocument, int32_t documentKind = 10) {
  runDocumentBenchmark(
      state, writeDocument,
      [](const Engine &engine, int64_t configuration) {
        engine.setFlag(configuration, 1022, 0x1, 1); // CSS checking
        engine.setInteger(configuration, 4001, 9999);
        engine.setInteger(configuration, 4002, 9999);
      },
      documentKind);
}

// Writes an HTML page of items units inside its main element: the head holds the title and head (more elements, or
// nothing), and unit i is what writeUnit(out, i) writes. The page's path under the name, empty when it could not be
// written.
template <class WriteUnit>
std::string writeHtmlPage(const char *name, int64_t items, const char *title, const char *head, WriteUnit writeUnit) {
  const std::string path = tempPath(name, std::to_string(items)) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>%s</title>\n%s"
                    "</head>\n<body>\n<main>\n", title, head);
  for (int64_t i = 0; i < items; ++i) writeUnit(out, static_cast<long long>(i));
  std::fprintf(out, "</main>\n</body>\n</html>\n");
  std::fclose(out);
  return path;
}

// Writes a style sheet of count declarations, ten to a rule (.rule0, .rule1, ...), declaration i being the text
// declaration(i) returns (without its ';'); the sheet's path under the name, empty when it could not be written.
template <class Declaration>
std::string writeDeclarationSheet(const char *name, int64_t count, Declaration declaration) {
  const std::string path = tempPath(name, std::to_string(count)) + ".css";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  for (int64_t i = 0; i < count; ++i) {
    if (i % 10 == 0) std::fprintf(out, "%s.rule%lld {\n", i ? "}\n" : "", static_cast<long long>(i / 10));
    std::fprintf(out, "  %s;\n", declaration(i));
  }
  if (count) std::fprintf(out, "}\n");
  std::fclose(out);
  return path;
}

} // namespace benchengine
