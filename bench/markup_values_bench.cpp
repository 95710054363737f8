// The value tests of attribute values (colour texts and names, multi-lengths, MathML lengths, number lists) over
// documents of 1,000 and 100,000 attribute values: the cost per value stays flat.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/markup/named_colours.h"
#include "engine/markup/value_syntax.h"

namespace {

std::vector<std::u16string> values(int64_t n) {
  static const char16_t *samples[] = {u"#ff0000", u"  #abc", u"RebeccaPurple", u"lightgoldenrodyellow", u"3*",
                                      u"50%",     u"-.5em",  u"thinmathspace", u"1, 2 3.5",             u"notacolour"};
  std::vector<std::u16string> out;
  out.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) out.emplace_back(samples[i % 10]);
  return out;
}

void BM_AttributeValueTests(benchmark::State &state) {
  const std::vector<std::u16string> all = values(state.range(0));
  for (auto _ : state) {
    int64_t accepted = 0;
    for (const std::u16string &v : all) {
      accepted += markup::parseColorValue(v.c_str()) >= 0;
      accepted += markup::isCssNamedColor(v);
      accepted += markup::isMultiLength(v.c_str());
      uint32_t flags = 0;
      accepted += markup::parseMathMLLength(v, &flags);
      accepted += markup::countNumberList(v, 0) > 0;
    }
    benchmark::DoNotOptimize(accepted);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AttributeValueTests)->Arg(1000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
