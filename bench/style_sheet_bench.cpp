// The CSS checker's first pass through the engine library with the build's default configuration: style sheets of
// 5,000 and 50,000 rules, each with a comment, a selector list with combinators, pseudo-classes and an attribute
// selector, three declarations (one with !important) and a nested rule, checked as a style sheet document (job kind
// 10) and as the content of a style element of an HTML page (job kind 6). The time per rule must stay the same as
// the sheet grows. Beside them, single values of 10,000 and 100,000 items whose tokens the colour test refuses (a
// list of background layers, of box and text shadows, a border of repeated widths, background layers in a style
// attribute): the time per item must stay the same as the value grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document_run_bench.h"
#include "engine_library.h"

namespace {

void writeRules(std::FILE *out, int64_t rules) {
  for (int64_t i = 0; i < rules; ++i) {
    const long long n = static_cast<long long>(i);
    std::fprintf(out,
                 "/* rule %lld */\n.item%lld > a:hover, ul li[data-x=\"%lld\"] + p::before {\n"
                 "  color: #%03llx; margin: 0 auto; /* note */ padding: %lldpx !important;\n"
                 "  & .inner:not(.x) { width: calc(100%% - %lldpx); }\n}\n",
                 n, n % 1000, n, n % 4096, n % 50, n % 20);
  }
}

std::string writeDocument(int64_t rules, bool page) {
  const std::string path = benchengine::tempPath("style_sheet_bench", std::to_string(rules)) + (page ? ".html" : ".css");
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  if (page) std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>Styles</title>\n<style>\n");
  writeRules(out, rules);
  if (page) std::fprintf(out, "</style>\n</head>\n<body>\n<p>text</p>\n</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void runSheet(benchmark::State &state, bool page) {
  benchengine::runStyleSheetBenchmark(
      state, [page](int64_t rules) { return writeDocument(rules, page); }, page ? 6 : 10);
}

void BM_StyleSheetDocument(benchmark::State &state) { runSheet(state, false); }
void BM_StyleElement(benchmark::State &state) { runSheet(state, true); }
// A value of many items that no colour matches: the property, the text before the items, an item (%lld its number)
// and what separates two.
struct ColourListShape {
  const char *property;
  const char *before;
  const char *item;
  const char *separator;
};
constexpr ColourListShape backgroundLayers{"background", "", "url(a%lld.png) no-repeat", ", "};
constexpr ColourListShape boxShadows{"box-shadow", "", "%lldpx 1px 2px inset", ", "};
constexpr ColourListShape textShadows{"text-shadow", "", "%lldpx 1px 2px", ", "};
constexpr ColourListShape borderWidths{"border", "solid ", "%lldpx", " "};

// One rule holding the value of items items, as a sheet, or in the style attribute of a paragraph of a page.
std::string writeColourList(const ColourListShape &shape, int64_t items, bool attribute) {
  const std::string path =
      benchengine::tempPath("colour_list_bench", std::string(shape.property) + "-" + std::to_string(items)) +
      (attribute ? ".html" : ".css");
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  if (attribute)
    std::fprintf(out,
                 "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>Styles</title>\n</head>\n<body>\n"
                 "<p style=\"%s: %s",
                 shape.property, shape.before);
  else
    std::fprintf(out, ".list {\n  %s: %s", shape.property, shape.before);
  for (int64_t i = 0; i < items; ++i) {
    if (i) std::fputs(shape.separator, out);
    std::fprintf(out, shape.item, static_cast<long long>(i));
  }
  if (attribute)
    std::fprintf(out, "\">text</p>\n</body>\n</html>\n");
  else
    std::fprintf(out, ";\n}\n");
  std::fclose(out);
  return path;
}

void BM_ColourList(benchmark::State &state, const ColourListShape &shape, bool attribute) {
  benchengine::runStyleSheetBenchmark(
      state, [&shape, attribute](int64_t items) { return writeColourList(shape, items, attribute); },
      attribute ? 6 : 10);
}
BENCHMARK_CAPTURE(BM_ColourList, background, backgroundLayers, false)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColourList, box_shadow, boxShadows, false)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColourList, text_shadow, textShadows, false)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColourList, border, borderWidths, false)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColourList, style_attribute, backgroundLayers, true)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_StyleSheetDocument)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleElement)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
