// The accessibility checks in a whole validation run (job type 6) through the engine library, loaded with dlopen as
// a host loads it, with the build's default configuration and accessibility checking (with WCAG 2.0 level AAA) on:
// documents of 5,000 and 50,000 units, each an image with alt text, a labelled control and an element with a role
// and an ARIA state. Every image runs the alt text checks, every role attribute the role, attribute and naming
// checks, and the label check at the end of the document walks every control and looks its id up in the array of
// label references; and headings whose permalinks the page's own style hides: the time per unit must stay the same
// as the document grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "document_run_bench.h"

namespace {

using benchengine::Engine;

// A new document file for the benchmark kind and size; path becomes its name.
std::FILE *openDocument(const char *kind, int64_t units, std::string &path) {
  const char *tmp = std::getenv("TMPDIR");
  path = std::string(tmp && *tmp ? tmp : "/tmp") + "/accessibility_checks_bench_" + kind + "_" + std::to_string(units) +
         "_" + std::to_string(static_cast<long long>(getpid())) + ".html";
  return std::fopen(path.c_str(), "wb");
}

std::string writeDocument(int64_t units) {
  std::string path;
  std::FILE *out = openDocument("controls", units, path);
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Gallery</title>\n"
                    "</head>\n<body>\n<main>\n<form action=\"/send\">\n");
  for (int64_t i = 0; i < units; ++i) {
    const long long n = static_cast<long long>(i);
    std::fprintf(out,
                 "<p><img src=\"p%lld.png\" alt=\"Harbor view number %lld\"> <label for=\"c%lld\">Note</label> "
                 "<input id=\"c%lld\" name=\"c%lld\"> <span role=\"checkbox\" aria-checked=\"false\" "
                 "aria-label=\"Keep %lld\">Keep</span></p>\n",
                 n, n, n, n, n, n);
  }
  std::fprintf(out, "</form>\n</main>\n</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_AccessibilityChecks(benchmark::State &state) {
  benchengine::runDocumentBenchmark(state, writeDocument, [](const Engine &engine, int64_t configuration) {
    engine.setFlag(configuration, 1021, 0x100000, 1); // accessibility checking
    engine.setFlag(configuration, 1035, 0x1, 1);      // WCAG 2.0
    engine.setFlag(configuration, 1035, 0x8, 1);      // level AAA: the labelled controls are reported too
  });
}
BENCHMARK(BM_AccessibilityChecks)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Headings with the permalinks that the page's own style sheet hides: each empty link asks whether it is hidden, and
// the style elements and the tree are read once for all of them.
std::string writeHiddenLinks(int64_t units) {
  std::string path;
  std::FILE *out = openDocument("hidden", units, path);
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Fields</title>\n"
                    "<style>.anchor{display:none} #top{visibility:hidden}</style>\n</head>\n<body>\n<main>\n");
  for (int64_t i = 0; i < units; ++i) {
    const long long n = static_cast<long long>(i);
    std::fprintf(out,
                 "<section class=\"field\"><h2 id=\"f%lld\">Field %lld<a href=\"#f%lld\" class=\"anchor\"></a>"
                 "</h2><p>Text of field %lld.</p></section>\n",
                 n, n, n, n);
  }
  std::fprintf(out, "</main>\n</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_HiddenPermalinks(benchmark::State &state) {
  benchengine::runDocumentBenchmark(state, writeHiddenLinks, [](const Engine &engine, int64_t configuration) {
    engine.setFlag(configuration, 1021, 0x100000, 1); // accessibility checking
    engine.setFlag(configuration, 1035, 0x1, 1);      // WCAG 2.0: the error of a link without text
  });
}
BENCHMARK(BM_HiddenPermalinks)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
