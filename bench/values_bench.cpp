// The attribute value checkers on long values: SVG path data of 10 KB and 10 MB, and Content-Security-Policy texts
// of 100 and 100,000 directives (each directive's name is new, so the directive set and the findings grow with the
// text). The cost per unit must not grow with the size.
#include <benchmark/benchmark.h>

#include <string>

#include "base/str_store.h"
#include "engine/rules/var_store.h"
#include "engine/values/policy_checkers.h"
#include "engine/values/svg_path_data.h"

namespace {

using namespace values;

void parsePathData(benchmark::State &state) {
  std::u16string text = u"M0 0";
  while (text.size() * 2 < static_cast<size_t>(state.range(0)))
    text += u" L10.5,-20e1 c1 2 3 4 5 6 A10 10 0 1 1 20 20 h-.5 v.5 z m1,1";
  const StrStore path(text.c_str());
  for (auto _ : state) {
    SvgPathDataParser parser;
    benchmark::DoNotOptimize(parser.parse(path));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size() * 2));
}
BENCHMARK(parsePathData)->Arg(10 << 10)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);

void checkContentSecurityPolicy(benchmark::State &state) {
  std::u16string text = u"default-src 'self'";
  for (int64_t i = 0; i < state.range(0); ++i) {
    text += u"; d";
    for (char16_t c : std::to_string(i)) text += c;
    text += u"-src 'self' https://a.example 'sha256-YWJjZA==' https://a.example";
  }
  const StrStore policy(text.c_str());
  for (auto _ : state) {
    VarStore details;
    benchmark::DoNotOptimize(checkCspPolicyValue(&details, policy, 2));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(checkContentSecurityPolicy)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
