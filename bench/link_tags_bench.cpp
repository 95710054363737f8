// Start tags that carry links, and the walks at the end of a document over its elements, in whole validation runs
// (job type 6) through the engine library with the build's default configuration and accessibility checking on (as
// ./run checks). Two sizes each, 5,000 and 50,000 units: the time per unit must stay the same.
//
// BM_LinkTags: one unit is one start tag of the link-check program's list, whose link attributes (href, src, data,
// poster, action, formaction, cite) the tag's own checks record, so that the validation passes over the program for
// it; with the second argument 0 the same tags carry no link attribute, which the program's run looks at too. The
// difference between the two is the per-tag cost of the links and the test that passes over the program.
// BM_ElementWalks: one unit is a small subtree of eight elements (a division with a heading, a paragraph of a link
// around an image and an empty element, a label around a control) in sections; the checks at the end of the document (empty elements, form
// control labels, images in links, link texts) read the list of the tree's elements made once per state of the tree.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"

namespace {

using benchengine::Engine;

// The tags of a link unit, with and without their link attribute: "@" stands for the unit's number.
struct LinkTag {
  const char *withLink;
  const char *withoutLink;
};
constexpr LinkTag kLinkTags[] = {
    {"<a href=\"/page@.html\" class=\"link\">Page</a>\n", "<a class=\"link\" id=\"a@\">Page</a>\n"},
    {"<iframe src=\"/frames/f@.html\" title=\"A frame\"></iframe>\n", "<iframe id=\"i@\" title=\"A frame\"></iframe>\n"},
    {"<q cite=\"/quotes/@\">Quoted</q>\n", "<q id=\"q@\">Quoted</q>\n"},
    {"<video src=\"/v@.webm\" poster=\"/v.png\" controls></video>\n", "<video id=\"v@\" controls></video>\n"},
    {"<form action=\"/send@\"><button formaction=\"/other\">Send</button></form>\n",
     "<form id=\"f@\"><button type=\"submit\">Send</button></form>\n"},
    {"<blockquote cite=\"/said/@\">Said</blockquote>\n", "<blockquote id=\"b@\">Said</blockquote>\n"},
};
constexpr int64_t kLinkTagKinds = static_cast<int64_t>(sizeof kLinkTags / sizeof kLinkTags[0]);

std::string writeLinkDocument(int64_t units, bool links) {
  const std::string path = benchengine::tempPath("link_tags_bench", std::to_string(units) + (links ? "_l" : "_p")) +
                           ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Links</title>\n"
                    "</head>\n<body>\n<main>\n");
  for (int64_t i = 0; i < units; ++i) {
    if (i % 100 == 0) std::fprintf(out, "%s<section>\n<h2>Part %lld</h2>\n", i ? "</section>\n" : "",
                                   static_cast<long long>(i / 100));
    const LinkTag &tag = kLinkTags[i % kLinkTagKinds];
    std::string text = links ? tag.withLink : tag.withoutLink;
    text.replace(text.find('@'), 1, std::to_string(i));
    std::fputs(text.c_str(), out);
  }
  std::fprintf(out, "%s</main>\n</body>\n</html>\n", units ? "</section>\n" : "");
  std::fclose(out);
  return path;
}

void accessibilityOn(const Engine &engine, int64_t configuration) {
  engine.setFlag(configuration, 1021, 0x100000, 1);
  engine.setInteger(configuration, 4001, 9999);
  engine.setInteger(configuration, 4002, 9999);
}

void BM_LinkTags(benchmark::State &state) {
  const bool links = state.range(1) != 0;
  benchengine::runDocumentBenchmark(
      state, [links](int64_t units) { return writeLinkDocument(units, links); }, accessibilityOn);
}
BENCHMARK(BM_LinkTags)
    ->ArgNames({"tags", "links"})
    ->Args({5000, 1})
    ->Args({50000, 1})
    ->Args({5000, 0})
    ->Args({50000, 0})
    ->Unit(benchmark::kMillisecond);

std::string writeWalkDocument(int64_t units) {
  const std::string path = benchengine::tempPath("link_tags_bench", std::to_string(units) + "_w") + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Walks</title>\n"
                    "</head>\n<body>\n<main>\n");
  for (int64_t i = 0; i < units; ++i) {
    if (i % 50 == 0) std::fprintf(out, "%s<section>\n", i ? "</section>\n" : "");
    std::fprintf(out,
                 "<div class=\"entry\"><h3>Entry %lld</h3><p><a href=\"/e%lld\"><img src=\"/e.png\" alt=\"Entry\">"
                 "</a><span class=\"mark\"></span></p><label>Name <input name=\"n%lld\"></label></div>\n",
                 static_cast<long long>(i), static_cast<long long>(i), static_cast<long long>(i));
  }
  std::fprintf(out, "%s</main>\n</body>\n</html>\n", units ? "</section>\n" : "");
  std::fclose(out);
  return path;
}

void BM_ElementWalks(benchmark::State &state) {
  benchengine::runDocumentBenchmark(state, writeWalkDocument, accessibilityOn);
}
BENCHMARK(BM_ElementWalks)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
