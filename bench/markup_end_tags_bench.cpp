// End tags and the element structure in a whole validation run (job type 6) through the engine library, loaded with
// dlopen as a host loads it, with the build's default configuration. Two documents: one nested as deep as its size
// allows (every end tag closes the innermost of a long chain of open elements), and one of many sibling paragraphs
// and list items whose end tags close the open item implicitly. Each at about 100 KB and about 10 MB: the time per
// MB must stay the same (no end tag searches the subtree it closes or the chain above it).
//
// Then the hostile documents, each at about 100 KB and about 10 MB, whose time per MB must also stay the same: a
// chain of open elements closed by one end tag (one nesting error per element, reported up to the error limit), stray
// end tags among many siblings (errors switched off, so that the run goes to the end), a text of '<' and a paragraph
// of unknown references (errors far past the limit: the heap counter, read while the result lives, must stay flat), and
// many references in one attribute value and in one paragraph. Last, elements nested and never closed, 10,000 and
// 100,000 of them with the error limit at its maximum: the time per element must stay the same.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "bench_memory.h"
#include "engine_library.h"

namespace {

using benchengine::Engine;
using benchengine::utf16;

enum Shape {
  deepNesting = 0,
  siblings = 1,
  chainClosedAtOnce = 2,
  strayEndTags = 3,
  lessThanSigns = 4,
  unknownReferences = 5,
  referencesInValue = 6,
  referencesInParagraph = 7,
  unclosedNested = 8, // the size is the number of elements
};

// Writes text until the file holds about bytes bytes; written counts the bytes.
void fill(std::FILE *out, int64_t &written, int64_t bytes, const char *text) {
  while (written < bytes) written += std::fprintf(out, "%s", text);
}

// Writes a document of about bytes bytes to a file of its own; returns its path (empty on failure).
std::string writeDocument(int64_t bytes, int64_t shape) {
  const char *tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/markup_end_tags_bench_" + std::to_string(shape) +
                     "_" + std::to_string(bytes) + "_" + std::to_string(static_cast<long long>(getpid())) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  int64_t written = std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n  <meta charset=\"utf-8\">\n"
                                      "  <title>End tags</title>\n</head>\n<body>\n");
  if (shape == deepNesting) {
    // Half of the document opens the chain, the other half closes it.
    const char open[] = "<div><section><span>x\n";
    const char close[] = "</span></section></div>\n";
    int64_t levels = 0;
    while (written < bytes / 2) {
      written += std::fprintf(out, "%s", open);
      ++levels;
    }
    for (int64_t i = 0; i < levels; ++i) std::fprintf(out, "%s", close);
  } else if (shape == chainClosedAtOnce) {
    fill(out, written, bytes, "<div>\n");
  } else if (shape == strayEndTags) {
    fill(out, written, bytes, "<p>x</p></b>\n");
  } else if (shape == lessThanSigns) {
    fill(out, written, bytes, "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<");
  } else if (shape == unknownReferences) {
    written += std::fprintf(out, "<p>");
    fill(out, written, bytes, "&nosuch;&alsonot;&#xzz;&unknown;");
    std::fprintf(out, "</p>\n");
  } else if (shape == referencesInValue || shape == referencesInParagraph) {
    // An unknown reference in the value, a known one without its ';' in the paragraph: each is measured.
    written += std::fprintf(out, shape == referencesInValue ? "<p><a href=\"/x?" : "<p>");
    fill(out, written, bytes, shape == referencesInValue ? "&nosuch;" : "&amp ");
    std::fprintf(out, shape == referencesInValue ? "\">link</a></p>\n" : "</p>\n");
  } else if (shape == unclosedNested) {
    for (int64_t i = 0; i < bytes; ++i) std::fprintf(out, "<div>\n");
    std::fclose(out);
    return path;
  } else {
    const char block[] = "<div>\n<p>A paragraph of plain words about the house and the garden.\n"
                         "<p>Another one, a little longer, with <em>one</em> word in italics.\n"
                         "<ul><li>first item<li>second item<li>third item</ul>\n</div>\n";
    while (written < bytes) written += std::fprintf(out, "%s", block);
  }
  std::fprintf(out, "</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_EndTags(benchmark::State &state) {
  static Engine engine;
  static bool loaded = engine.load();
  if (!loaded) {
    state.SkipWithError("the engine library cannot be loaded");
    return;
  }
  const std::string path = writeDocument(state.range(0), state.range(1));
  const int64_t configuration = engine.getNewHandle(0x21);
  engine.setString(configuration, 7010, utf16(BRD_DEFAULT_CONFIGURATION).c_str());
  if (path.empty() || configuration < 0 || engine.configuration(0, configuration, 0x2000 | 0x800000) != 1) {
    state.SkipWithError("no document or configuration");
    return;
  }
  if (state.range(1) == strayEndTags) engine.setFlag(configuration, 1001, 0x1000000, 0); // errors off
  if (state.range(1) == unclosedNested) engine.setInteger(configuration, 4001, 9999);   // the largest error limit
  int64_t errors = 0, warnings = 0, heap = 0;
  const auto runOnce = [&](bool timed) {
    if (timed) state.PauseTiming();
    const int64_t job = engine.getNewHandle(2);
    engine.setString(job, 8000, utf16(path).c_str());
    engine.setInteger(job, 5000, 1); // the document is the file of job string 8000
    engine.setInteger(job, 5001, 6);
    if (timed) state.ResumeTiming();
    const int64_t result = engine.runJob(0, configuration, job, 0);
    if (timed) state.PauseTiming();
    errors = engine.getIntegerEZ(result, 6000);
    warnings = engine.getIntegerEZ(result, 6001);
    heap = heapInUse();
    engine.freeHandle(result, 0);
    engine.freeHandle(job, 0);
    if (timed) state.ResumeTiming();
  };
  runOnce(false); // the first run of a size touches fresh heap pages, later runs reuse them
  for (auto _ : state) runOnce(true);
  if (state.range(1) == unclosedNested)
    state.SetItemsProcessed(state.iterations() * state.range(0));
  else
    state.SetBytesProcessed(state.iterations() * state.range(0));
  state.counters["errors"] = static_cast<double>(errors);
  state.counters["heapMB"] = static_cast<double>(heap) / (1 << 20);
  state.counters["warnings"] = static_cast<double>(warnings);
  engine.freeHandle(configuration, 0);
  std::remove(path.c_str());
}

} // namespace

BENCHMARK(BM_EndTags)
    ->ArgNames({"bytes", "shape"})
    ->Args({100 << 10, deepNesting})
    ->Args({10 << 20, deepNesting})
    ->Args({100 << 10, siblings})
    ->Args({10 << 20, siblings})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_EndTags)
    ->ArgNames({"bytes", "shape"})
    ->ArgsProduct({{100 << 10, 10 << 20},
                   {chainClosedAtOnce, strayEndTags, lessThanSigns, unknownReferences, referencesInValue,
                    referencesInParagraph}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The text of '<' at 1 MB too: past the error limit each '<' costs the same as in the 100 KB page.
BENCHMARK(BM_EndTags)
    ->ArgNames({"bytes", "shape"})
    ->Args({1 << 20, lessThanSigns})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_EndTags)
    ->ArgNames({"elements", "shape"})
    ->Args({10000, unclosedNested})
    ->Args({100000, unclosedNested})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
