// The colour test over colour values of every form (hex, named, system and vendor colours, transparent, and each
// colour function in its legacy, modern and relative forms): the cost per value must stay flat from 10,000 values to
// 100,000, and named, hex and system colours must take no block from the heap.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/val_engine.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "heap_counter.h"

namespace {

// Order matters here: the plain run takes the entries from the front, so a form that may allocate
// belongs after currentcolor, and a new plain form before rgb() needs kPlainForms raised with it.
constexpr const char16_t *kColours[] = {u"#336",
                                        u"#33669980",
                                        u"red",
                                        u"LightGoldenRodYellow",
                                        u"rebeccapurple",
                                        u"GrayText",
                                        u"-webkit-link",
                                        u"transparent",
                                        u"currentcolor",
                                        u"rgb(255, 0, 0)",
                                        u"rgb(50% 50% 50% / 0.5)",
                                        u"rgba(0,128,0,0.3)",
                                        u"hsl(120, 100%, 50%)",
                                        u"hsl(120deg 50% 50% / 50%)",
                                        u"hwb(0 10% 20%)",
                                        u"lab(50% 40 -20)",
                                        u"lch(50 30 120)",
                                        u"color(display-p3 1 0.5 0)",
                                        u"oklab(0.5 0.1 -0.1)",
                                        u"oklch(0.6 0.2 30)",
                                        u"rgb(from red r g b)",
                                        u"light-dark(red, blue)"};
// The forms that must not allocate: the first nine.
constexpr size_t kPlainForms = 9;

// Appends to ranges the half-open offsets of each value, without its separator: "#336" gives 0 to
// 4, and after ";\n" the next value runs from 6 to 15. Offsets stay valid when text reallocates
// while growing, which pointers would not.
std::u16string makeValues(size_t count, bool plainOnly, std::vector<std::pair<uint32_t, uint32_t>> &ranges) {
  std::u16string text;
  const size_t forms = plainOnly ? kPlainForms : std::size(kColours);
  for (size_t i = 0; i < count; ++i) {
    // The forms take turns, so their mix hardly changes with count: 10,000 values over 22 forms
    // give the first twelve 455 uses and the others 454.
    const std::u16string_view colour = kColours[i % forms];
    const auto first = static_cast<uint32_t>(text.size());
    text += colour;
    ranges.emplace_back(first, static_cast<uint32_t>(text.size()));
    text += u";\n";
  }
  return text;
}

void colourValues(benchmark::State &state, bool plainOnly) {
  std::vector<std::pair<uint32_t, uint32_t>> ranges;
  const std::u16string text = makeValues(static_cast<size_t>(state.range(0)), plainOnly, ranges);
  const StyleSource source = StyleSource::ofDocument(text);
  ValEngine engine;
  StyleChecker &checker = styleCheckerOf(engine);
  StyleObject object(&engine);
  object.setName(u"color");
  object.contextFlags |= StyleObject::Quiet; // the checks run in full; their notes are not stored
  // Needs at least one range, so count must not be zero.
  object.setValue(source, ranges.front().first, ranges.front().second);
  // Reserved before the heap counter is first read, so that this block is not charged to the
  // values.
  object.tokens.reserve(8);
  int64_t allocations = 0;
  uint64_t values = 0, accepted = 0;
  for (auto _ : state) {
    const int64_t before = heapAllocations.load();
    for (const auto &[first, last] : ranges) {
      object.setValue(source, first, last);
      StyleToken *token = object.tokenAtCursor();
      uint32_t flags = 0;
      // A value without a token or one the checker refuses still counts in values, and so lowers
      // accepted_share.
      if (token && checker.isStyleColor(&object, *token, &flags, 0)) ++accepted;
      ++values;
    }
    allocations += heapAllocations.load() - before;
  }
  benchmark::DoNotOptimize(accepted);
  // values already sums all passes, so it is not multiplied by the iterations. The rate is
  // inverted to seconds per value: 1,000,000 values in 0.05 s give 50 ns.
  state.counters["ns_per_value"] =
      benchmark::Counter(static_cast<double>(values), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // An average over all passes: a single block in 100 passes of 10,000 values shows as 0.000001,
  // so only an exact 0 means that nothing was allocated.
  state.counters["allocations_per_value"] = static_cast<double>(allocations) / static_cast<double>(values);
  state.counters["accepted_share"] = static_cast<double>(accepted) / static_cast<double>(values);
}

void everyForm(benchmark::State &state) { colourValues(state, false); }
void namedHexAndSystem(benchmark::State &state) { colourValues(state, true); }

// Compare ns_per_value between the two sizes; the time per pass grows with the count.
BENCHMARK(everyForm)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(namedHexAndSystem)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
