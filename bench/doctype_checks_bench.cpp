// The document-type checks through the engine: documents of old markup (obsolete elements such as font and center,
// obsolete and presentational attributes on tables, cells, images and paragraphs, event handler attributes) of about
// 100 KB and 10 MB, under an HTML 4.01 Strict DOCTYPE and under the HTML5 DOCTYPE, validated as HTML (job type 6)
// with the build's default configuration through the engine library loaded with dlopen. Every obsolete element and
// attribute runs the checks of obsolete markup, which find their rows by element and attribute; the cost per MB must
// not grow with the size.
//
// MB/s counts the file's bytes; the counters errors and warnings show that the run went through to the end: the
// sections hold no fault but their old markup, whose messages have display limits, so both counts stay the same at
// 100 KB and 10 MB.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine_library.h"

namespace {

// One section of old markup, about 1 KB.
std::string section(int n) {
  const std::string i = std::to_string(n);
  return "<table summary=\"t" + i + "\" width=\"100%\" border=\"0\" cellpadding=\"2\" align=\"center\">\n"
         "<tr valign=\"top\"><td width=\"50%\" bgcolor=\"#eeeeee\" nowrap=\"nowrap\"><font face=\"Arial\" size=\"2\">cell " + i +
         "</font></td>\n<td align=\"right\"><img src=\"a" + i + ".png\" alt=\"a\" align=\"left\" border=\"0\" hspace=\"4\">"
         "</td></tr>\n</table>\n<center><a href=\"p" + i + ".html\" onclick=\"go(" + i + ")\">link</a></center>\n"
         "<p align=\"center\">centred</p>\n<br clear=\"all\">\n<div align=\"left\">text <b>bold</b> "
         "<i>italic</i> <tt>mono</tt> and <strike>old</strike> words.</div>\n<hr noshade=\"noshade\" size=\"1\" width=\"80%\">\n";
}

std::string writeDocument(int64_t bytes, bool html5) {
  const char *tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/doctype_checks_bench_" + std::to_string(bytes) +
                     (html5 ? "_5_" : "_4_") + std::to_string(static_cast<long long>(getpid())) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  const char *doctype = html5 ? "<!DOCTYPE html>\n"
                              : "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                "\"http://www.w3.org/TR/html4/strict.dtd\">\n";
  int64_t written = std::fprintf(out, "%s<html lang=\"en\">\n<head><title>old markup</title></head>\n<body>\n", doctype);
  for (int n = 0; written < bytes; ++n) written += std::fprintf(out, "%s", section(n).c_str());
  std::fprintf(out, "</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void run(benchmark::State &state, bool html5) {
  static benchengine::Engine engine;
  static bool loaded = engine.load();
  if (!loaded) {
    state.SkipWithError("the engine library cannot be loaded");
    return;
  }
  const std::string file = writeDocument(state.range(0), html5);
  const std::u16string path = benchengine::utf16(file);
  const int64_t configuration = engine.getNewHandle(0x21);
  engine.setString(configuration, 7010, benchengine::utf16(BRD_DEFAULT_CONFIGURATION).c_str());
  if (file.empty() || configuration < 0 || engine.configuration(0, configuration, 0x2000 | 0x800000) != 1) {
    state.SkipWithError("no document or configuration");
    return;
  }
  engine.setInteger(configuration, 4001, 9999); // the most errors and warnings a run reports before it stops
  engine.setInteger(configuration, 4002, 9999);
  // The strict-DOCTYPE notes of elements and attributes ([77], [84]) come with every use, without a display limit:
  // a 10 MB document of old markup would reach the limit of warnings long before its end. Off, so that the whole
  // document is validated; every other document-type check stays on.
  engine.setFlag(configuration, 1007, 77, 0);
  engine.setFlag(configuration, 1007, 84, 0);
  int64_t errors = 0, warnings = 0;
  benchengine::runHtmlFile(engine, configuration, path, errors, warnings); // warms the heap for this size
  for (auto _ : state) benchengine::runHtmlFile(engine, configuration, path, errors, warnings);
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.counters["errors"] = static_cast<double>(errors);
  state.counters["warnings"] = static_cast<double>(warnings);
  engine.freeHandle(configuration, 0);
  std::remove(file.c_str());
}

void BM_OldMarkupHtml401Strict(benchmark::State &state) { run(state, false); }
void BM_OldMarkupHtml5(benchmark::State &state) { run(state, true); }

} // namespace

BENCHMARK(BM_OldMarkupHtml401Strict)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OldMarkupHtml5)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
