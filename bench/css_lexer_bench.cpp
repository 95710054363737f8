// The CSS lexer over whole style sheets of 100 KB and 10 MB (rules with selectors, values with function calls,
// strings, escapes and comments), in the value mode the tokenizer uses, quietly. The cost per token must not grow
// with the size, and no token allocates: the counter allocsPerToken stays 0.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/val_engine.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "heap_counter.h"

namespace {

std::u16string makeSheet(size_t units) {
  static constexpr std::u16string_view rule =
      u"/* block */ .nav > li a:hover, #main h1 {\n"
      u"  color: rgb(10, 20, 30); margin: 0 auto 1.5em -2px;\n"
      u"  background: url(\"img/a b.png\") no-repeat, linear-gradient(to right, #fff 0%, hsl(120 50% 50%) 100%);\n"
      u"  font-family: 'Open Sans', \\66 oo, sans-serif; width: calc(100% - (2 * 10px)) !important;\n"
      u"}\n";
  std::u16string text;
  text.reserve(units + rule.size());
  while (text.size() < units) text += rule;
  return text;
}

void lexSheet(benchmark::State &state) {
  const std::u16string sheet = makeSheet(static_cast<size_t>(state.range(0)) / 2);
  ValEngine engine;
  StyleChecker &checker = styleCheckerOf(engine);
  const StyleSource source = StyleSource::ofDocument(sheet);
  int64_t tokens = 0;
  int64_t allocations = 0;
  for (auto _ : state) {
    StyleText text(source);
    StyleToken token;
    StyleLexResult lexed;
    const int64_t before = heapAllocations.load(std::memory_order_relaxed);
    while (checker.lexer.getNextToken(token, text, &lexed, style_lex::quietValueTokens)) ++tokens;
    allocations += heapAllocations.load(std::memory_order_relaxed) - before;
    benchmark::DoNotOptimize(token);
  }
  state.SetItemsProcessed(tokens);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sheet.size() * 2));
  state.counters["nsPerToken"] = benchmark::Counter(static_cast<double>(tokens),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocsPerToken"] = tokens ? static_cast<double>(allocations) / static_cast<double>(tokens) : 0;
}
BENCHMARK(lexSheet)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
