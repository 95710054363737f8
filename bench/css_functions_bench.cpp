// CSS function values checked through the dispatcher: declarations whose values nest calc() and var() (10,000 and
// 100,000 of them; the cost per token must stay flat), function values of every family of checkers (math,
// substitution, colours and images, shapes and transforms, the others; 10,000 and 100,000 of them, the cost per
// function must stay flat), and one calc() nested 10 and 1,000 levels deep (the cost per level; deeper than the
// nesting bound the levels are not checked, only read once by the lexer).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/val_engine.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "heap_counter.h"

namespace {

// Values with nested calc() and var(), written one after another; the declaration count picks from them in turn.
const char16_t *const kValues[] = {
    u"calc(100% - calc(2px + var(--gap, 1px)) * 2)",
    u"calc((1em + 2px) / 2) calc(var(--a) * 3)",
    u"calc(1px + 2%) 10px calc(90deg - 1rad)",
    u"calc(calc(calc(1px + 1px) * 2) + var(--x, calc(1px)))",
};

// One value of each family of function checkers, valid and invalid ones.
const char16_t *const kFamilyValues[] = {
    u"clamp(1px, 2vw + 1em, 3rem)",
    u"sin(45deg) mod(7px, 2px) random(1px, 5px)",
    u"anchor(--a top, 10px)",
    u"env(safe-area-inset-top, 0px) attr(data-x type(<length> | <percentage>), 1px)",
    u"blur(2px) hue-rotate(0) drop-shadow(2px 2px red)",
    u"color-mix(in srgb, red 40%, blue)",
    u"conic-gradient(from 45deg at center, red, blue)",
    u"image-set(\"a.png\" 1x, \"b.png\" 2x)",
    u"circle(50% at center) polygon(0 0, 10px 0, 5px 5px)",
    u"matrix(1, 0, 0, 1, 0, 0) rotate(45deg) translate3d(1px, 2px, 3px)",
    u"counter(chapter, upper-roman) var(--a, 10px)",
    u"steps(4, jump-end) cubic-bezier(0.25, 0.1, 0.25, 1)",
    u"url(a.png) format(woff2) tech(variations, color-COLRv1) font-format(foo)",
    u"shape(from 0 0, line to 10px 10px, arc to 1px 1px of 2px, close)",
    u"dynamic-range-limit-mix(standard 30%, no-limit 70%) contrast-color(red)",
    u"-webkit-radial-gradient(center, circle closest-side, red, blue) scale(2)",
};

struct Sheet {
  std::u16string text;
  std::vector<std::pair<uint32_t, uint32_t>> values;
};

template <size_t N> Sheet makeDeclarations(size_t count, const char16_t *const (&values)[N]) {
  Sheet sheet;
  for (size_t i = 0; i < count; ++i) {
    sheet.text += u"width: ";
    const uint32_t first = static_cast<uint32_t>(sheet.text.size());
    sheet.text += values[i % N];
    sheet.values.emplace_back(first, static_cast<uint32_t>(sheet.text.size()));
    sheet.text += u";\n";
  }
  return sheet;
}

// Checks every value of sheet once: the value tokenized and each function token dispatched (nested ones by the
// calc() checker). Answers the tokens of the values (the top level).
uint64_t checkValues(StyleChecker &checker, StyleObject &object, const StyleSource &source, const Sheet &sheet) {
  uint64_t tokens = 0;
  for (const auto &[first, last] : sheet.values) {
    object.setValue(source, first, last);
    object.tokenize();
    tokens += object.tokens.size();
    checker.checkFunctionTokens(object);
  }
  return tokens;
}

// Checks the declarations of values state.range(0) times over, with the cost per top-level token (per function for
// the families) and per declaration, the heap blocks per token and the text rate.
template <size_t N> void runDeclarations(benchmark::State &state, const char16_t *const (&values)[N]) {
  const Sheet sheet = makeDeclarations(static_cast<size_t>(state.range(0)), values);
  const StyleSource source = StyleSource::ofDocument(sheet.text);
  ValEngine engine;
  StyleChecker &checker = styleCheckerOf(engine);
  StyleObject object(&engine);
  object.setName(u"width");
  uint64_t tokens = 0;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = heapAllocations.load();
    tokens += checkValues(checker, object, source, sheet);
    allocations += heapAllocations.load() - before;
  }
  state.counters["allocations_per_token"] = static_cast<double>(allocations) / static_cast<double>(tokens);
  state.counters["declarations"] = static_cast<double>(sheet.values.size());
  state.counters["ns_per_token"] =
      benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["ns_per_declaration"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(sheet.values.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["MB_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(sheet.text.size() * 2) / 1e6,
                         benchmark::Counter::kIsRate);
}

void nestedDeclarations(benchmark::State &state) { runDeclarations(state, kValues); }

void functionFamilies(benchmark::State &state) { runDeclarations(state, kFamilyValues); }

void nestingDepth(benchmark::State &state) {
  const size_t depth = static_cast<size_t>(state.range(0));
  Sheet sheet;
  sheet.text = u"width: ";
  const uint32_t first = static_cast<uint32_t>(sheet.text.size());
  for (size_t i = 0; i < depth; ++i) sheet.text += u"calc(";
  sheet.text += u"1px";
  for (size_t i = 0; i < depth; ++i) sheet.text += u" + 1px)";
  sheet.values.emplace_back(first, static_cast<uint32_t>(sheet.text.size()));
  const StyleSource source = StyleSource::ofDocument(sheet.text);
  ValEngine engine;
  StyleChecker &checker = styleCheckerOf(engine);
  StyleObject object(&engine);
  object.setName(u"width");
  for (auto _ : state) benchmark::DoNotOptimize(checkValues(checker, object, source, sheet));
  state.counters["levels"] = static_cast<double>(depth);
  state.counters["ns_per_level"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(depth),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(nestedDeclarations)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(functionFamilies)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(nestingDepth)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
