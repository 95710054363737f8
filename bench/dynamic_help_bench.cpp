// One dynamic-help tick on a one-line style sheet of 100 KB and 1 MB (the minified case) with the caret in the middle
// of a run that names nothing: the search is bounded, so a tick costs the same at both sizes.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/main/dynamic_help.h"

namespace {

std::u16string oneLineSheet(size_t bytes) {
  std::u16string line;
  while (line.size() < bytes) line += u".a{margin:0 auto;padding:1px}.b{content:\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"}";
  return line;
}

void DynamicHelpTick(benchmark::State &state) {
  const std::u16string line = oneLineSheet(static_cast<size_t>(state.range(0)));
  // Every lookup asks the "engine"; none knows a name here except margin and padding.
  const mainwin::HelpQuery query = [](int32_t id, std::u16string_view name) {
    return id == mainwin::helpquery::cssProperty && (name == u"margin" || name == u"padding");
  };
  // The caret in a quoted run far from any name.
  const size_t caret = line.find(u"xxxxxxxxxx", line.size() / 2) + 5;
  for (auto _ : state) {
    mainwin::HelpKey key;
    benchmark::DoNotOptimize(mainwin::findHelpKey(line, caret, query, key));
  }
}
BENCHMARK(DynamicHelpTick)->Arg(100 * 1024)->Arg(1024 * 1024);

} // namespace

BENCHMARK_MAIN();
