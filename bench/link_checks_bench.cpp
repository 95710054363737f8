// The checks of links and images of the default configuration in whole validation runs through the engine library
// (link content 23, 33 and 75, the anchor inventory and its fragment references 79, new windows 52, images 41, 76,
// 98, 0x4000 and 0x100000), with accessibility, WCAG 1.0 and WCAG 2.0 messages on. Documents of 5,000 and 50,000
// items, each a link to an internal fragment (with a target), an image link with srcset candidates and the element
// the fragment names: the time per item of the large one must stay within 1.5x of the small one's (the fragment
// references are resolved through the ID index at the end, and the walks over the tree at the end are linear). And
// the link text check (0x1000) on links as documentation pages have them, at 5,000 and 50,000 items (BM_LinkTexts).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"

namespace {

using benchengine::Engine;

constexpr int64_t distinctImages = 100;

std::string writeDocument(int64_t items) {
  const std::string path = benchengine::tempPath("link_checks_bench", std::to_string(items)) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Sections</title>\n"
                    "</head>\n<body>\n<main>\n");
  for (int64_t i = 0; i < items; ++i) {
    const long long n = static_cast<long long>(i);
    const long long image = static_cast<long long>(i % distinctImages);
    std::fprintf(out,
                 "<p><a href=\"#s%lld\" target=\"_self\">Section %lld</a> | <a href=\"/p/%lld\"><img src=\"i%lld.png\" "
                 "srcset=\"i%lld-1.png 1x, i%lld-2.png 2x\" alt=\"Page %lld\" width=\"20\" height=\"20\"></a></p>\n"
                 "<p id=\"s%lld\">Text %lld</p>\n",
                 n, n, n, image, image, image, n, n, n);
  }
  std::fprintf(out, "</main>\n</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_LinkChecks(benchmark::State &state) {
  benchengine::runDocumentBenchmark(state, writeDocument, [](const Engine &engine, int64_t configuration) {
    engine.setFlag(configuration, 1021, 0x100000 | 0x200000, 1); // accessibility, WCAG 1.0 messages
    engine.setFlag(configuration, 1035, 0x1 | 0x2 | 0x8, 1);     // WCAG 2.0, levels A and AAA
  });
}
BENCHMARK(BM_LinkChecks)->ArgNames({"items"})->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The link text check at every a end tag as on a documentation page: texts of several pieces (code and words), one
// text used for a different target on every item, and WCAG 2 at levels A and AA only, so that the message of that
// reuse (level AAA) is not shown. Each link reads its text once, adds to the page's lists of texts, letters, targets
// and titles and finds its text among the earlier ones through their index: the time per item must stay the same
// as the document grows.
std::string writeLinkTexts(int64_t items) {
  return benchengine::writeHtmlPage("link_texts_bench", items, "Index", "", [](std::FILE *out, long long n) {
    std::fprintf(out,
                 "<p><a href=\"/lib/m%lld.html#f\" title=\"Module %lld\"><code>m%lld.read()</code> reads &amp; "
                 "<em>returns</em></a> (<a href=\"/src/m%lld.py\">Source code</a>)</p>\n",
                 n, n, n, n);
  });
}

void BM_LinkTexts(benchmark::State &state) {
  benchengine::runDocumentBenchmark(state, writeLinkTexts, [](const Engine &engine, int64_t configuration) {
    engine.setFlag(configuration, 1021, 0x100000, 1);        // accessibility checking
    engine.setFlag(configuration, 1035, 0x1 | 0x2 | 0x4, 1); // WCAG 2.0, levels A and AA
    engine.setFlag(configuration, 1035, 0x8, 0);             // level AAA not shown
  });
}
BENCHMARK(BM_LinkTexts)->ArgNames({"items"})->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
