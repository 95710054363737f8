// The engine's character-reference decoding of attribute values at two sizes (about 10 KB and 1 MB of values in
// all), for values without references (the fast path) and values with named, numeric and unknown references: the
// value text of every value (decodeCharacterReferencesToText, as TagDis::computeValueText calls it) and the located
// decoded value (decodeCharacterReferences). The cost per byte must not grow with the size.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/core/val_engine.h"

namespace {

// Values of an HTML5 document: short ones like class names and long ones like titles and URLs.
std::vector<StrStoreEx> makeValues(size_t totalUnits, bool withReferences) {
  static const char16_t *const plainWords[] = {u"main", u"navigation", u"https://example.org/a/b?c=1", u"x",
                                               u"AT&T and B & C", u"content-box", u"The title of a page"};
  static const char16_t *const referenceWords[] = {u"&amp;", u"&copy;", u"&#233;", u"&#x41;", u"&nbsp;",
                                                   u"&bogus;", u"&#128512;", u"&lt;b&gt;"};
  std::mt19937 random(4711);
  std::vector<StrStoreEx> values;
  size_t units = 0;
  int64_t line = 1;
  while (units < totalUnits) {
    std::u16string text;
    const size_t words = 1 + random() % 6;
    for (size_t w = 0; w < words; ++w) {
      if (!text.empty()) text += u' ';
      text += plainWords[random() % std::size(plainWords)];
      if (withReferences && random() % 2) text += referenceWords[random() % std::size(referenceWords)];
    }
    StrStoreEx value;
    value.appendWithLocation(text.data(), text.data() + text.size() - 1, Location{-1, line++, 12});
    units += text.size();
    values.push_back(std::move(value));
  }
  return values;
}

class Engine {
public:
  Engine() {
    engineLazyInit();
    engine.settingsHandle = newHandle(newConfiguration | newNotDefault);
    engine.settings = static_cast<ConfigClass *>(engineHandleTable()->lookup(engine.settingsHandle));
  }
  ValEngine engine;
};

size_t unitsOf(const std::vector<StrStoreEx> &values) {
  size_t n = 0;
  for (const StrStoreEx &v : values) n += v.length;
  return n;
}

void valueTexts(benchmark::State &state, bool withReferences) {
  static Engine shared;
  const std::vector<StrStoreEx> values = makeValues(static_cast<size_t>(state.range(0)) / 2, withReferences);
  StrStore text;
  std::unique_ptr<ValEngine::UnknownReferenceList> list;
  for (auto _ : state) {
    int64_t unknown = 0;
    for (const StrStoreEx &value : values) {
      uint8_t noCandidate = 0;
      if (list) list->clear();
      unknown += shared.engine.decodeCharacterReferencesToText(value, text, &list, &noCandidate, 0x46);
    }
    benchmark::DoNotOptimize(unknown);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * unitsOf(values) * sizeof(char16_t)));
}

void decodedValues(benchmark::State &state, bool withReferences) {
  static Engine shared;
  const std::vector<StrStoreEx> values = makeValues(static_cast<size_t>(state.range(0)) / 2, withReferences);
  StrStoreEx decoded;
  for (auto _ : state) {
    for (const StrStoreEx &value : values) shared.engine.decodeCharacterReferences(value, decoded, nullptr, 0x1);
    benchmark::DoNotOptimize(decoded.length);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * unitsOf(values) * sizeof(char16_t)));
}

void BM_ValueTextsPlain(benchmark::State &state) { valueTexts(state, false); }
void BM_ValueTextsWithReferences(benchmark::State &state) { valueTexts(state, true); }
void BM_DecodedValuesPlain(benchmark::State &state) { decodedValues(state, false); }
void BM_DecodedValuesWithReferences(benchmark::State &state) { decodedValues(state, true); }

} // namespace

// The argument is the size of the values in bytes (UTF-16).
BENCHMARK(BM_ValueTextsPlain)->Arg(10 << 10)->Arg(1 << 20);
BENCHMARK(BM_ValueTextsWithReferences)->Arg(10 << 10)->Arg(1 << 20);
BENCHMARK(BM_DecodedValuesPlain)->Arg(10 << 10)->Arg(1 << 20);
BENCHMARK(BM_DecodedValuesWithReferences)->Arg(10 << 10)->Arg(1 << 20);
BENCHMARK_MAIN();
