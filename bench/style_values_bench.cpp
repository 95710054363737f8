// The values of a style sheet made into value objects, tokenized and walked (each token taken, a keyword test and,
// for a token that starts with a digit, the length test): the cost per token must stay flat from a sheet of about
// 100 KB to one of about 10 MB, and no token may take a block from the heap (the value object and its token list are
// reused from value to value, as the checker reuses them).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "heap_counter.h"
#include "engine/core/val_engine.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"

namespace {

// One rule; about 300 units with eight declarations.
const char16_t kRule[] =
    u".item > a, h2.title {\n"
    u"  color: #336;\n"
    u"  margin: 0 auto 10px 2em;\n"
    u"  font: italic bold 14px/1.4 \"Open Sans\", sans-serif;\n"
    u"  background: url(/img/a.png) no-repeat left top;\n"
    u"  width: calc(100% - 2px);\n"
    u"  border: 1px solid rgb(0, 0, 0);\n"
    u"  transition: opacity 0.3s ease-in-out;\n"
    u"  padding: 1.5em 5%;\n"
    u"}\n";

std::u16string makeSheet(size_t units) {
  std::u16string sheet;
  while (sheet.size() < units) sheet += kRule;
  return sheet;
}

// The ranges of the declaration values (after the colon up to the semicolon).
std::vector<std::pair<uint32_t, uint32_t>> valueRanges(std::u16string_view sheet) {
  std::vector<std::pair<uint32_t, uint32_t>> out;
  size_t at = 0;
  while ((at = sheet.find(u": ", at)) != std::u16string_view::npos) {
    const size_t end = sheet.find(u';', at);
    if (end == std::u16string_view::npos) break;
    out.emplace_back(static_cast<uint32_t>(at + 2), static_cast<uint32_t>(end));
    at = end;
  }
  return out;
}

void tokenizeAndWalkValues(benchmark::State &state) {
  const std::u16string sheet = makeSheet(static_cast<size_t>(state.range(0)));
  const StyleSource source = StyleSource::ofDocument(sheet);
  const auto ranges = valueRanges(sheet);
  ValEngine engine;
  StyleChecker &checker = styleCheckerOf(engine);
  StyleObject object(&engine);
  object.setName(u"margin");
  // The object's token list grows to its size once, before the measurement.
  object.setValue(source, ranges.front().first, ranges.front().second);
  object.tokens.reserve(64);
  uint64_t tokens = 0;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = heapAllocations.load();
    for (const auto &[first, last] : ranges) {
      object.setValue(source, first, last);
      object.tokenize();
      while (StyleToken *token = object.tokenAtCursor()) {
        ++tokens;
        if (!token->isEmpty() && token->text()[0] >= u'0' && token->text()[0] <= u'9') {
          uint64_t flags = 0;
          benchmark::DoNotOptimize(checker.isStyleLength(nullptr, token, 0, &flags, 0));
          ++object.cursor;
        } else if (!object.matchKeyword(u"auto")) {
          ++object.cursor;
        }
      }
      object.syncTextPosition();
    }
    allocations += heapAllocations.load() - before;
  }
  state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
  state.counters["ns_per_token"] =
      benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_token"] = static_cast<double>(allocations) / static_cast<double>(tokens);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sheet.size()));
}

BENCHMARK(tokenizeAndWalkValues)->Arg(100 * 1024)->Arg(10 * 1024 * 1024)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
