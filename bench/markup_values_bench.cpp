// The value checks of attributes: checkAttributeValues over tags of many attributes (literal lists, six-digit
// colours, non-negative integers, boolean attributes, CSS named colours) at 1,000 and 100,000 attribute values, and
// the value syntax tests alone at the same sizes: the cost per value stays flat.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/config/cfg_store.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_values.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/named_colours.h"
#include "engine/markup/token_record.h"
#include "engine/markup/value_syntax.h"
#include "engine/values/named_colours.h"

namespace {

// Part i of the tag takes entry i % 10, so with 100 parts each text occurs ten times: part 1 gets
// "center", part 10 "#ff0000". The sixth entry has a letter O among its digits.
const char16_t *kValues[] = {u"#ff0000", u"center", u"12",     u"disabled", u"RebeccaPurple",
                             u"ff00O0",  u"+5",     u"5px",    u"RIGHT",    u"notacolour"};
constexpr int kParts = 100; // attribute parts per tag

// The engine keeps a plain pointer to the configuration member beside it, so an object of this
// type must stay at its address once built; the benchmark holds it through a unique_ptr.
struct ValueBench {
  ValEngine engine;
  CfgStore configuration;
  TagStore attribute;

  ValueBench() {
    // The returned index serves twice: it selects the active flag to set, and it is the category
    // passed with every value entry below.
    const int32_t category = static_cast<int32_t>(
        configuration.addEntryEx(CfgStore::tableCategories, u"Bench", -1, CfgStore::kindOrdinary, -1, -1, 0));
    configuration.activeFlags[category] = 1;
    // Adds one value entry of the given kind and returns its index, which is what the attribute's
    // list stores.
    const auto value = [&](uint32_t kind, const char16_t *name) {
      return static_cast<int32_t>(configuration.addEntryEx(CfgStore::tableValues, name, -1, kind, 7, 6, category));
    };
    for (const char16_t *literal : {u"left", u"center", u"right", u"justify", u"char"})
      attribute.lists[0].append(value(0, literal));
    attribute.lists[0].append(value(5, u"(six digit HEX)"));
    attribute.lists[0].append(value(28, u"(int-non-neg-html5)"));
    attribute.lists[0].append(value(23, u"(boolean-html5)"));
    attribute.lists[0].append(value(13, u"(Netscape color names)"));
    engine.configuration = &configuration;
    markupRunOf(engine).serverCode.serverSideMarkersOn = 0;
    markupRunOf(engine).currentToken->attachEngine(&engine);
    TagDisArray &parts = markupRunOf(engine).currentToken->tagParts;
    // Part 0 carries the tag's name and must be created before part0 is pointed at it; the
    // attributes follow from index 1.
    parts.create(0)->name.setString(u"td");
    parts.part0 = parts.part(0);
    for (int i = 1; i <= kParts; ++i) {
      TagDis *p = parts.create(i);
      p->name.setString(u"disabled");
      p->hasValue = 1;
      p->quoteKind = TagDis::doubleQuoted;
      p->value.setString(kValues[i % 10]);
      p->setValueText(kValues[i % 10]);
      p->flags |= TagDis::valueAsWritten;
    }
  }
};

void BM_CheckAttributeValues(benchmark::State &state) {
  auto bench = std::make_unique<ValueBench>();
  const int64_t n = state.range(0);
  TagDisArray &parts = markupRunOf(bench->engine).currentToken->tagParts;
  for (auto _ : state) {
    for (int64_t i = 0; i < n; ++i) {
      // The 1 + skips the tag name. At n = 1000 the 100 parts are visited ten times each, so a
      // larger n adds visits but no memory.
      TagDis &p = *parts.part(1 + i % kParts);
      // Parts are visited again and again, so the marks of the previous visit are cleared first.
      p.valueChecked = 0;
      p.reportedMessages.count = 0;
      markup::checkAttributeValues(markupRunOf(bench->engine), bench->engine, p, 1 + i % kParts, &bench->attribute);
    }
    benchmark::DoNotOptimize(parts.part(1)->valueChecked);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CheckAttributeValues)->Arg(1000)->Arg(100000);

void BM_ValueSyntaxTests(benchmark::State &state) {
  static const char16_t *samples[] = {u"#ff0000", u"  #abc", u"RebeccaPurple", u"lightgoldenrodyellow", u"3*",
                                      u"50%",     u"-.5em",  u"thinmathspace", u"1, 2 3.5",             u"notacolour"};
  const int64_t n = state.range(0);
  std::vector<std::u16string> all;
  // The strings are built before the timed loop, which leaves their allocation out of the measured
  // cost.
  for (int64_t i = 0; i < n; ++i) all.emplace_back(samples[i % 10]);
  for (auto _ : state) {
    int64_t accepted = 0;
    for (const std::u16string &v : all) {
      // The four tests run on each value whatever the earlier ones answered, so the work per value
      // does not depend on a match.
      accepted += markup::parseColorValue(v.c_str()) >= 0;
      accepted += values::isCssNamedColor(v);
      uint32_t flags = 0;
      accepted += markup::parseMathMLLength(v, &flags);
      accepted += markup::countNumberList(v, 0) > 0;
    }
    // Using the sum keeps the compiler from dropping the calls.
    benchmark::DoNotOptimize(accepted);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ValueSyntaxTests)->Arg(1000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
